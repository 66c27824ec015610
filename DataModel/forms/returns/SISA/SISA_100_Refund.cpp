// Return form A, page 1: the other figures (the spouse's total income, a
// withheld-tax figure of the income-detail dialogs, a figure of page 2), the
// two amounts of an extension of payment as printed, and the account into
// which a refund is paid, with their print copies on the page and on the
// taxpayer's copy.
//
// The account is taken from the basic information and shown only while the
// return ends in a refund (8537 holds a value): its texts are null and its
// boxes FALSE otherwise, whatever the basic information holds.
#include "DataModel/forms/returns/SISA/RvSISARules.h"
#include "DataModel/forms/returns/SISX/RvReturnPage1.h"

namespace {

// --- other figures and the extension of payment ----------------------------------------------------

// Item 8539: the spouse's total income while the spouse mark 8484 is 1 and
// the spouse deduction line is above 0, else null.
class CRvSISA_100_00690 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 8539;
    static constexpr int kReads[] = {8484, 8488, 87, -1};
    explicit CRvSISA_100_00690(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(8484) == CCmxIsValueBCD("1") && Num(8488) > CCmxIsValueBCD(0))
            m_Value = Num(87);
        return 1;
    }
};

// The tax withheld (the GensenUp items) of the four income-detail dialogs of
// pensions, miscellaneous and occasional incomes.
RV_ITEM(CRvSISA_100_00700, CRvChain<CIDInputCalcNumber>, 8540, (3021, 3031, 3040, 3074), "++++");
RV_ITEM(CRvSISA_100_00710, CRvCopy<CIDCalcNumber>, 8541, (8686));
RV_ITEM(CRvSISA_100_00720, CRvCopy<CIDCalcNumber>, 8542, (8599));  // paid by the deadline
RV_ITEM(CRvSISA_100_00720_View, CRvSISAView, 8543, (), 8542, 2);
RV_ITEM(CRvSISA_100_00720_Prn, CRvGatedCopy<CIDCalcNumber>, 8544, (622, 8543));
RV_ITEM(CRvSISA_100_00730, CRvCopy<CIDCalcNumber>, 8545, (8600));  // deferred
RV_ITEM(CRvSISA_100_00730_View, CRvSISAView, 8546, (), 8545, 3);
RV_ITEM(CRvSISA_100_00730_Prn, CRvGatedCopy<CIDCalcNumber>, 8547, (622, 8546));

// --- the refund account ----------------------------------------------------------------------------

// The account's texts and boxes (the rules both forms share), shown while
// the refund 8537 holds a value.
RV_ITEM(CRvSISA_100_00740, CRvRefundText, 8548, (147, 8537), kRvRefundFormA);  // institution name
RV_ITEM(CRvSISA_100_00740_Prn, CRvGatedCopy<CIDCalcString>, 8549, (623, 8548));
RV_ITEM(CRvSISA_100_00750, CRvRefundBox, 8550, (148, 8537), 1, kRvRefundFormA);  // bank
RV_ITEM(CRvSISA_100_00750_Prn, CRvGatedFlag<CIDCalcBOOL>, 8551, (623, 8550));
RV_ITEM(CRvSISA_100_00760, CRvRefundBox, 8552, (148, 8537), 2, kRvRefundFormA);  // shinkin bank
RV_ITEM(CRvSISA_100_00760_Prn, CRvGatedFlag<CIDCalcBOOL>, 8553, (623, 8552));
RV_ITEM(CRvSISA_100_00770, CRvRefundBox, 8554, (148, 8537), 3, kRvRefundFormA);  // cooperative
RV_ITEM(CRvSISA_100_00770_Prn, CRvGatedFlag<CIDCalcBOOL>, 8555, (623, 8554));
RV_ITEM(CRvSISA_100_00780, CRvRefundBox, 8556, (148, 8537), 4, kRvRefundFormA);  // agricultural cooperative
RV_ITEM(CRvSISA_100_00780_Prn, CRvGatedFlag<CIDCalcBOOL>, 8557, (623, 8556));
RV_ITEM(CRvSISA_100_00790, CRvRefundBox, 8558, (148, 8537), 5, kRvRefundFormA);  // fishery cooperative
RV_ITEM(CRvSISA_100_00790_Prn, CRvGatedFlag<CIDCalcBOOL>, 8559, (623, 8558));
RV_ITEM(CRvSISA_100_00800, CRvRefundText, 8560, (149, 8537), kRvRefundFormA);  // branch name
RV_ITEM(CRvSISA_100_00800_Prn, CRvGatedCopy<CIDCalcString>, 8561, (623, 8560));
RV_ITEM(CRvSISA_100_00810, CRvRefundBox, 8562, (150, 8537), 1, kRvRefundFormA);  // head office
RV_ITEM(CRvSISA_100_00810_Prn, CRvGatedFlag<CIDCalcBOOL>, 8563, (623, 8562));
RV_ITEM(CRvSISA_100_00820, CRvRefundBox, 8564, (150, 8537), 2, kRvRefundFormA);  // branch
RV_ITEM(CRvSISA_100_00820_Prn, CRvGatedFlag<CIDCalcBOOL>, 8565, (623, 8564));
RV_ITEM(CRvSISA_100_00825, CRvRefundBox, 8566, (150, 8537), 3, kRvRefundFormA);  // sub-branch
RV_ITEM(CRvSISA_100_00825_Prn, CRvGatedFlag<CIDCalcBOOL>, 8567, (623, 8566));
RV_ITEM(CRvSISA_100_00830, CRvRefundBox, 8568, (150, 8537), 4, kRvRefundFormA);  // main office
RV_ITEM(CRvSISA_100_00830_Prn, CRvGatedFlag<CIDCalcBOOL>, 8569, (623, 8568));
RV_ITEM(CRvSISA_100_00840, CRvRefundBox, 8570, (150, 8537), 5, kRvRefundFormA);  // local office
RV_ITEM(CRvSISA_100_00840_Prn, CRvGatedFlag<CIDCalcBOOL>, 8571, (623, 8570));
RV_ITEM(CRvSISA_100_00850, CRvRefundText, 8572, (153, 8537), kRvRefundFormA);  // post-office name
RV_ITEM(CRvSISA_100_00850_Prn, CRvGatedCopy<CIDCalcString>, 8573, (623, 8572));
RV_ITEM(CRvSISA_100_00860, CRvRefundBox, 8574, (151, 8537), 1, kRvRefundFormA);  // ordinary deposit
RV_ITEM(CRvSISA_100_00860_Prn, CRvGatedFlag<CIDCalcBOOL>, 8575, (623, 8574));
RV_ITEM(CRvSISA_100_00870, CRvRefundBox, 8576, (151, 8537), 2, kRvRefundFormA);  // current deposit
RV_ITEM(CRvSISA_100_00870_Prn, CRvGatedFlag<CIDCalcBOOL>, 8577, (623, 8576));
RV_ITEM(CRvSISA_100_00880, CRvRefundBox, 8578, (151, 8537), 3, kRvRefundFormA);  // tax-payment reserve deposit
RV_ITEM(CRvSISA_100_00880_Prn, CRvGatedFlag<CIDCalcBOOL>, 8579, (623, 8578));
RV_ITEM(CRvSISA_100_00890, CRvRefundBox, 8580, (151, 8537), 4, kRvRefundFormA);  // savings deposit
RV_ITEM(CRvSISA_100_00890_Prn, CRvGatedFlag<CIDCalcBOOL>, 8581, (623, 8580));
RV_ITEM(CRvSISA_100_00900, CRvRefundBox, 8582, (151, 8537), 5, kRvRefundFormA);  // other deposit
RV_ITEM(CRvSISA_100_00900_Prn, CRvGatedFlag<CIDCalcBOOL>, 8583, (623, 8582));
RV_ITEM(CRvSISA_100_00910, CRvRefundText, 8584, (152, 8537), kRvRefundFormA);  // other deposit kind
RV_ITEM(CRvSISA_100_00910_Prn, CRvGatedCopy<CIDCalcString>, 8585, (623, 8584));
RV_ITEM(CRvSISA_100_00920, CRvRefundText, 8586, (154, 8537), kRvRefundFormA);  // account number
RV_ITEM(CRvSISA_100_00920_Prn, CRvGatedCopy<CIDCalcString>, 8587, (623, 8586));

// The two texts printed under the account-transfer option.
RV_ITEM(CRvSISA_100_00930_Prn, CRvGatedCopy<CIDCalcString>, 8589, (624, 8588));
RV_ITEM(CRvSISA_100_00940_Prn, CRvGatedCopy<CIDCalcString>, 8591, (624, 8590));

// --- the taxpayer's copy ---------------------------------------------------------------------------

RV_ITEM(CRvSISA_10P_00720_Prn, CRvGatedCopy<CIDCalcNumber>, 8637, (637, 8543));
RV_ITEM(CRvSISA_10P_00730_Prn, CRvGatedCopy<CIDCalcNumber>, 8638, (637, 8546));
RV_ITEM(CRvSISA_10P_00740_Prn, CRvGatedCopy<CIDCalcString>, 8639, (638, 8548));
RV_ITEM(CRvSISA_10P_00750_Prn, CRvGatedFlag<CIDCalcBOOL>, 8640, (638, 8550));
RV_ITEM(CRvSISA_10P_00760_Prn, CRvGatedFlag<CIDCalcBOOL>, 8641, (638, 8552));
RV_ITEM(CRvSISA_10P_00770_Prn, CRvGatedFlag<CIDCalcBOOL>, 8642, (638, 8554));
RV_ITEM(CRvSISA_10P_00780_Prn, CRvGatedFlag<CIDCalcBOOL>, 8643, (638, 8556));
RV_ITEM(CRvSISA_10P_00790_Prn, CRvGatedFlag<CIDCalcBOOL>, 8644, (638, 8558));
RV_ITEM(CRvSISA_10P_00800_Prn, CRvGatedCopy<CIDCalcString>, 8645, (638, 8560));
RV_ITEM(CRvSISA_10P_00810_Prn, CRvGatedFlag<CIDCalcBOOL>, 8646, (638, 8562));
RV_ITEM(CRvSISA_10P_00820_Prn, CRvGatedFlag<CIDCalcBOOL>, 8647, (638, 8564));
RV_ITEM(CRvSISA_10P_00825_Prn, CRvGatedFlag<CIDCalcBOOL>, 8648, (638, 8566));
RV_ITEM(CRvSISA_10P_00830_Prn, CRvGatedFlag<CIDCalcBOOL>, 8649, (638, 8568));
RV_ITEM(CRvSISA_10P_00840_Prn, CRvGatedFlag<CIDCalcBOOL>, 8650, (638, 8570));
RV_ITEM(CRvSISA_10P_00850_Prn, CRvGatedCopy<CIDCalcString>, 8651, (638, 8572));
RV_ITEM(CRvSISA_10P_00860_Prn, CRvGatedFlag<CIDCalcBOOL>, 8652, (638, 8574));
RV_ITEM(CRvSISA_10P_00870_Prn, CRvGatedFlag<CIDCalcBOOL>, 8653, (638, 8576));
RV_ITEM(CRvSISA_10P_00880_Prn, CRvGatedFlag<CIDCalcBOOL>, 8654, (638, 8578));
RV_ITEM(CRvSISA_10P_00890_Prn, CRvGatedFlag<CIDCalcBOOL>, 8655, (638, 8580));
RV_ITEM(CRvSISA_10P_00900_Prn, CRvGatedFlag<CIDCalcBOOL>, 8656, (638, 8582));
RV_ITEM(CRvSISA_10P_00910_Prn, CRvGatedCopy<CIDCalcString>, 8657, (638, 8584));
RV_ITEM(CRvSISA_10P_00920_Prn, CRvGatedCopy<CIDCalcString>, 8658, (638, 8586));
RV_ITEM(CRvSISA_10P_00930_Prn, CRvGatedCopy<CIDCalcString>, 8659, (639, 8588));
RV_ITEM(CRvSISA_10P_00940_Prn, CRvGatedCopy<CIDCalcString>, 8660, (639, 8590));
// The copy's margin text, which the page does not print.
RV_ITEM(CRvSISA_10P_00960_Prn, CRvGatedCopy<CIDCalcString>, 8661, (642, 8592));

}  // namespace

#include "DataModel/forms/returns/SISA/SISA_100_Refund.items.inc"
