// Return form B, page 1: the other amounts below the tax computation, the
// extension of payment (dialog D3320), the account into which a refund is
// paid, the amended return and the e-Tax notice sentence, with the page's
// print copies of them.
//
// The account is taken from the basic information and shown only while the
// return ends in a refund (9104 holds a value) and the registered public-fund
// account is not used (166): its texts are null and its boxes FALSE
// otherwise. The tax to pay before an amendment (9106) is reset to its
// initial value whenever the return is not an amended one.
#include "DataModel/forms/returns/SISB/RvSISBRules.h"
#include "DataModel/forms/returns/SISX/RvReturnPage1.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"
#include "idlib/BrelIDHelper.h"

namespace {

const CCmxIsValueBCD kZero(0);

// --- other amounts ------------------------------------------------------------------------------

// Item 9113: the spouse's total income while the spouse's first code 9038 is
// 1 and the spouse deduction box is above 0, else null.
class CRvSISB_100_01000 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9113;
    static constexpr int kReads[] = {9038, 9042, 87, -1};
    explicit CRvSISB_100_01000(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(9038) == CCmxIsValueBCD("1") && Num(9042) > kZero)
            m_Value = Num(87);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_01000_Prn, CRvGatedCopy<CIDCalcNumber>, 9114, (679, 9113));
RV_ITEM(CRvSISB_100_01010, CRvCopy<CIDCalcNumber>, 9115, (9465));  // family employees' salaries (page 2)
RV_ITEM(CRvSISB_100_01010_Prn, CRvGatedCopy<CIDCalcNumber>, 9116, (680, 9115));

// Item 9117: the blue-return special deductions of the three dialogs on a
// blue return, else null.
class CRvSISB_100_01020 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9117;
    static constexpr int kReads[] = {9, 2960, 2971, 2982, -1};
    explicit CRvSISB_100_01020(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxGetAosiroKubun() == RvAosiroKubunAoiro)
            m_Value = Num(2960) + Num(2971) + Num(2982);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_01020_Prn, CRvGatedCopy<CIDCalcNumber>, 9118, (681, 9117));

// Item 9119: the tax withheld of the income-detail dialogs (their GensenUp
// items) of pensions, miscellaneous, occasional, retirement and share
// incomes; 3252, 3198 and 3206 count only while page 3 or page 4 is filed.
class CRvSISB_100_01030 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9119;
    static constexpr int kReads[] = {3021, 3031, 3040, 3074, 3252, 375, 371, 3198, 3206, -1};
    explicit CRvSISB_100_01030(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Num(3021) + Num(3031) + Num(3040) + Num(3074);
        if (RvAxChkSinkokusyoKubun(50) == 1 || RvAxChkSinkokusyoKubun(60) == 1)
            m_Value = m_Value + Num(3252) + Num(3198) + Num(3206);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_01030_Prn, CRvGatedCopy<CIDCalcNumber>, 9120, (682, 9119));
RV_ITEM(CRvSISB_100_01040, CRvCopy<CIDCalcNumber>, 9121, (9301));  // unpaid withheld tax (page 2)
RV_ITEM(CRvSISB_100_01040_Prn, CRvGatedCopy<CIDCalcNumber>, 9122, (683, 9121));

// Item 9124: the carried-forward losses deducted this year; null with page 4.
class CRvSISB_100_01050_Disable : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9124;
    static constexpr int kReads[] = {375, 371, 8398, 8401, 8402, 8403, 8404, 8405, 8399, 8400, -1};
    explicit CRvSISB_100_01050_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(60) == 1)
            return 1;
        for (int id : {8398, 8401, 8402, 8403, 8404, 8405, 8399, 8400})
            m_Value = m_Value + Num(id);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_01050_Prn, CRvGatedCopy<CIDCalcNumber>, 9125, (684, 9123));
RV_ITEM(CRvSISB_100_01060, CRvCopy<CIDInputCalcNumber>, 9126, (10835));  // subject to averaging
RV_ITEM(CRvSISB_100_01060_Prn, CRvGatedCopy<CIDCalcNumber>, 9127, (685, 9126));

// Item 9128: the kind of the fluctuating and temporary income: 3 for 10845
// (while 10820 is null or not above 0), 2 for 10846 (while 10829 is), 1 for
// 10847; the first that holds a value decides.
class CRvSISB_100_01070 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9128;
    static constexpr int kReads[] = {10845, 10820, 10846, 10829, 10847, -1};
    explicit CRvSISB_100_01070(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!NumAt(10845, 0).IsNull()) {
            if (NumAt(10820, 0).IsNull() || NumAt(10820, 0) <= kZero)
                m_Value = CCmxIsValueBCD("3");
        } else if (!NumAt(10846, 0).IsNull()) {
            if (NumAt(10829, 0).IsNull() || NumAt(10829, 0) <= kZero)
                m_Value = CCmxIsValueBCD("2");
        } else if (!NumAt(10847, 0).IsNull()) {
            m_Value = CCmxIsValueBCD("1");
        }
        return 1;
    }
};

RV_ITEM(CRvSISB_100_01070_Prn, CRvGatedCopy<CIDCalcNumber>, 9129, (686, 9128));
RV_ITEM(CRvSISB_100_01080, CRvChain<CIDInputCalcNumber>, 9130, (10845, 10846, 10847), "+++");
RV_ITEM(CRvSISB_100_01080_Prn, CRvGatedCopy<CIDCalcNumber>, 9131, (686, 9130));
RV_ITEM(CRvSISB_100_01090, CRvCopy<CIDCalcNumber>, 9132, (9192));  // paid by the deadline
RV_ITEM(CRvSISB_100_01090_View, CRvSISBView, 9133, (), 9132, 2);
RV_ITEM(CRvSISB_100_01090_Prn, CRvGatedCopy<CIDCalcNumber>, 9134, (687, 9133));

// --- the extension of payment (the rules form A shares) --------------------------------------

RV_ITEM(CRvSISB_100_D3320_Sentaku1, CRvInput<CIDInputBOOL>, 9191, (), RvxGetEnnouInitValue);
RV_ITEM(CRvSISB_100_D3320_Noufu, CRvPaidByDeadline, 9192, (9101, 9193, 9191));
RV_ITEM(CRvSISB_100_D3320_Ennou, CRvDeferredAmount, 9193, (9101, 9191));
RV_ITEM(CRvSISB_100_01100, CRvCopy<CIDCalcNumber>, 9135, (9193));  // deferred
RV_ITEM(CRvSISB_100_01100_View, CRvSISBView, 9136, (), 9135, 3);
RV_ITEM(CRvSISB_100_01100_Prn, CRvGatedCopy<CIDCalcNumber>, 9137, (687, 9136));

// --- the refund account (the rules form A shares) --------------------------------------------

RV_ITEM(CRvSISB_100_01130, CRvRefundText, 9138, (166, 147, 9104), kRvRefundFormB);  // institution name
RV_ITEM(CRvSISB_100_01130_Prn, CRvGatedCopy<CIDCalcString>, 9139, (688, 9138));
RV_ITEM(CRvSISB_100_01140, CRvRefundBox, 9140, (166, 148, 9104), 1, kRvRefundFormB);  // bank
RV_ITEM(CRvSISB_100_01140_Prn, CRvGatedFlag<CIDCalcBOOL>, 9141, (688, 9140));
RV_ITEM(CRvSISB_100_01150, CRvRefundBox, 9142, (166, 148, 9104), 2, kRvRefundFormB);  // shinkin bank
RV_ITEM(CRvSISB_100_01150_Prn, CRvGatedFlag<CIDCalcBOOL>, 9143, (688, 9142));
RV_ITEM(CRvSISB_100_01160, CRvRefundBox, 9144, (166, 148, 9104), 3, kRvRefundFormB);  // cooperative
RV_ITEM(CRvSISB_100_01160_Prn, CRvGatedFlag<CIDCalcBOOL>, 9145, (688, 9144));
RV_ITEM(CRvSISB_100_01170, CRvRefundBox, 9146, (166, 148, 9104), 4, kRvRefundFormB);  // agricultural cooperative
RV_ITEM(CRvSISB_100_01170_Prn, CRvGatedFlag<CIDCalcBOOL>, 9147, (688, 9146));
RV_ITEM(CRvSISB_100_01180, CRvRefundBox, 9148, (166, 148, 9104), 5, kRvRefundFormB);  // fishery cooperative
RV_ITEM(CRvSISB_100_01180_Prn, CRvGatedFlag<CIDCalcBOOL>, 9149, (688, 9148));
RV_ITEM(CRvSISB_100_01190, CRvRefundText, 9150, (166, 149, 9104), kRvRefundFormB);  // branch name
RV_ITEM(CRvSISB_100_01190_Prn, CRvGatedCopy<CIDCalcString>, 9151, (688, 9150));
RV_ITEM(CRvSISB_100_01200, CRvRefundBox, 9152, (166, 150, 9104), 1, kRvRefundFormB);  // head office
RV_ITEM(CRvSISB_100_01200_Prn, CRvGatedFlag<CIDCalcBOOL>, 9153, (688, 9152));
RV_ITEM(CRvSISB_100_01210, CRvRefundBox, 9154, (166, 150, 9104), 2, kRvRefundFormB);  // branch
RV_ITEM(CRvSISB_100_01210_Prn, CRvGatedFlag<CIDCalcBOOL>, 9155, (688, 9154));
RV_ITEM(CRvSISB_100_01215, CRvRefundBox, 9156, (166, 150, 9104), 3, kRvRefundFormB);  // sub-branch
RV_ITEM(CRvSISB_100_01215_Prn, CRvGatedFlag<CIDCalcBOOL>, 9157, (688, 9156));
RV_ITEM(CRvSISB_100_01220, CRvRefundBox, 9158, (166, 150, 9104), 4, kRvRefundFormB);  // main office
RV_ITEM(CRvSISB_100_01220_Prn, CRvGatedFlag<CIDCalcBOOL>, 9159, (688, 9158));
RV_ITEM(CRvSISB_100_01230, CRvRefundBox, 9160, (166, 150, 9104), 5, kRvRefundFormB);  // local office
RV_ITEM(CRvSISB_100_01230_Prn, CRvGatedFlag<CIDCalcBOOL>, 9161, (688, 9160));
RV_ITEM(CRvSISB_100_01240, CRvRefundText, 9162, (166, 153, 9104), kRvRefundFormB);  // post-office name
RV_ITEM(CRvSISB_100_01240_Prn, CRvGatedCopy<CIDCalcString>, 9163, (688, 9162));
RV_ITEM(CRvSISB_100_01250, CRvRefundBox, 9164, (166, 151, 9104), 1, kRvRefundFormB);  // ordinary deposit
RV_ITEM(CRvSISB_100_01250_Prn, CRvGatedFlag<CIDCalcBOOL>, 9165, (688, 9164));
RV_ITEM(CRvSISB_100_01260, CRvRefundBox, 9166, (166, 151, 9104), 2, kRvRefundFormB);  // current deposit
RV_ITEM(CRvSISB_100_01260_Prn, CRvGatedFlag<CIDCalcBOOL>, 9167, (688, 9166));
RV_ITEM(CRvSISB_100_01270, CRvRefundBox, 9168, (166, 151, 9104), 3, kRvRefundFormB);  // tax-payment reserve
RV_ITEM(CRvSISB_100_01270_Prn, CRvGatedFlag<CIDCalcBOOL>, 9169, (688, 9168));
RV_ITEM(CRvSISB_100_01280, CRvRefundBox, 9170, (166, 151, 9104), 4, kRvRefundFormB);  // savings deposit
RV_ITEM(CRvSISB_100_01280_Prn, CRvGatedFlag<CIDCalcBOOL>, 9171, (688, 9170));
RV_ITEM(CRvSISB_100_01290, CRvRefundBox, 9172, (166, 151, 9104), 5, kRvRefundFormB);  // other deposit
RV_ITEM(CRvSISB_100_01290_Prn, CRvGatedFlag<CIDCalcBOOL>, 9173, (688, 9172));
RV_ITEM(CRvSISB_100_01300, CRvRefundText, 9174, (166, 152, 9104), kRvRefundFormB);  // account number
RV_ITEM(CRvSISB_100_01300_Prn, CRvGatedCopy<CIDCalcString>, 9175, (688, 9174));
RV_ITEM(CRvSISB_100_01310, CRvRefundText, 9176, (166, 154, 9104), kRvRefundFormB);
RV_ITEM(CRvSISB_100_01310_Prn, CRvGatedCopy<CIDCalcString>, 9177, (688, 9176));

// Items 9178 and 9179: the public-fund account boxes, TRUE while a refund
// exists and the basic information's flag (165 registered, 166 used) is on.
class CRvSISBPublicFundBox : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBPublicFundBox(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const bool on = !CIDObject::zIsEmpty(ReadAt(0), 0) &&
                        CIDObject::zGetBOOLValue(ReadAt(1), 0) == CCmxIsValueBOOL(1);
        m_Value = CCmxIsValueBOOL(on ? 1 : 0);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_02120, CRvSISBPublicFundBox, 9178, (9104, 165));
RV_ITEM(CRvSISB_100_02130, CRvSISBPublicFundBox, 9179, (9104, 166));

// --- the amended return -------------------------------------------------------------------------

bool NotAmended() { return CIDObject::zGetBCDValue(6, 0) != CCmxIsValueBCD(1); }

RV_ITEM(CRvSISB_100_02100_Prn, CRvGatedCopy<CIDCalcNumber>, 9107, (675, 9106));

// Item 9108: on an amended return the tax to pay less the refund less the
// tax to pay before the amendment, in whole hundreds; null otherwise.
class CRvSISB_100_02110 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9108;
    static constexpr int kReads[] = {6, 9101, 9104, 9106, -1};
    explicit CRvSISB_100_02110(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!NotAmended())
            m_Value = CmxRoundBCD((Num(9101) - Num(9104)) - Num(9106), 2, CMX_ROUND_DOWN);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_02110_Prn, CRvGatedCopy<CIDCalcNumber>, 9110, (676, 9109));

// Item 9204: while the return is not an amended one, the tax to pay before
// the amendment (9106) goes back to its initial value.
class CRvSISB_100_Kakutei_Disable_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9204;
    static constexpr int kReads[] = {6, -1};
    explicit CRvSISB_100_Kakutei_Disable_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        // Reset when the choice changes; at a whole recalculation what the
        // record holds stands (RvxIsWholeRecalc).
        if (NotAmended() && !RvxIsWholeRecalc())
            CBrelIDHelper::InitializeValue(Id(9106), 0);
        return 1;
    }
};

// Item 9205: TRUE while the return is not an amended one (item 6 null
// included), else FALSE.
class CRvSISB_100_Kakutei_Disable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 9205;
    static constexpr int kReads[] = {6, -1};
    explicit CRvSISB_100_Kakutei_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(NotAmended() ? 1 : 0);
        return 1;
    }
};

// --- the e-Tax notice ---------------------------------------------------------------------------

// Item 9195: the sentence asking for notices by e-Tax while one of the common
// data's flags 2933 to 2935 is on, else null.
class CRvSISB_100_02050 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 9195;
    static constexpr int kReads[] = {2933, 2934, 2935, -1};
    explicit CRvSISB_100_02050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        for (int id : {2933, 2934, 2935})
            if (FlagAt(id, 0) == CCmxIsValueBOOL(1)) {
                m_Value = "この申告書に係る通知等がある場合、e-Taxによる通知を希望します。"
                          "(□ 加算税　□ 予定納税　□ 還付金振込)";
                break;
            }
        return 1;
    }
};

}  // namespace

// The visible box of the carried-forward loss, switched by the control 9194.
RV_MAKE(9123, CCmxIDDisable, RV_ID(9194), RV_ID(9124), 1)
// The printed figure of the increase by the amendment.
RV_MAKE(9109, CCmxIDMaskNumber, RV_ID(9108), 2, 0)

#include "DataModel/forms/returns/SISB/SISB_100_Refund.items.inc"
