// The national income tax sheet (FS_2100): the income-tax computation of the
// return restated as English lines, each taken from return form A or form B
// by the return kind. On form B the taxable income, the separately taxed
// amounts and the tax come from page 3 (separate taxation) or page 4 (loss
// return) when they are selected, else from the averaging statement or the
// income-tax table. Everything is calculated; nothing rounds here.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvSokusanhyo.h"

// What the 2024 fixed-amount reduction of form A reads (RvReductionAmount of
// form A's deduction switch 8601, with the persons' reads that
// DataModel/helpers/tax/RvFixedReduction.h names).
#define RV_READS_REDUCTION_A                                                                                      \
    15, 7625, 8601, 96, 333, 284, 375, 371, 17593, 24140, 24141, 24142, 24143, 24144, 24145, 24146, 24147,   \
        24148, 24149, 24150, 24151

namespace {

// The sum of the reads from position `first` to `last`, left to right (null
// only when every one is null).
class CRvFS21Base : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS21Base(const CRvIdMap& map) : CRvCalc(map) {}
    CCmxIsValueBCD Sum(int first, int last)
    {
        CCmxIsValueBCD sum;
        for (int i = first; i <= last; ++i)
            sum = sum + GetBCDValue(ReadAt(i), nullptr);
        return sum;
    }
    CCmxIsValueBCD At(int position) { return GetBCDValue(ReadAt(position), nullptr); }
    // The return kind stands first in every read list: position 0 of it is form A.
    bool FormA() { return RvxGetSinkokuKubunSentaku(ReadAt(0), 0) == 0; }
};

// Reads (kind, form-A flag, form-A amount, form-B flag, form-B amount): the
// spouse amount of the form in this line or null. The spouse special
// deduction line takes it while the form's class flag equals 1, the spouse
// deduction line otherwise (a null flag is not 1).
class CRvFS21Spouse : public CRvFS21Base {
protected:
    CRvFS21Spouse(const CRvIdMap& map, int id, const int* reads, bool special) : CRvFS21Base(map), m_Special(special)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int flag = FormA() ? 1 : 3;
        if ((At(flag) == CCmxIsValueBCD(1)) == m_Special)
            m_Value = At(flag + 1);
        return 1;
    }
    bool m_Special;
};

// Reads (kind, form-A taxable income, 375, 371, page-3 taxable income,
// form-B taxable income): form A's line; on form B page 3's while page 3 is
// selected, else form B's.
class CRvFS21Taxable : public CRvFS21Base {
protected:
    CRvFS21Taxable(const CRvIdMap& map, int id, const int* reads) : CRvFS21Base(map) { Register(id, reads); }
    int Calc() override
    {
        if (FormA())
            m_Value = At(1);
        else
            m_Value = At(RvAxChkSinkokusyoKubun(50) == 1 ? 4 : 5);
        return 1;
    }
};

// Reads (kind, 375, 371, the seven page-3 amounts, then the page-4 amounts
// from position 10 to `page4Last`): null on form A; on form B the page-3 sum
// while page 3 is selected, else the page-4 sum while page 4 is, else null.
// The separately taxed amounts read the eight taxable amounts of the
// separately taxed kinds of the tax calculation on page 4, the separately
// taxed tax reads the form-B tax alone.
class CRvFS21Separate : public CRvFS21Base {
protected:
    CRvFS21Separate(const CRvIdMap& map, int id, const int* reads, int page4Last)
        : CRvFS21Base(map), m_Page4Last(page4Last)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (FormA())
            return 1;
        if (RvAxChkSinkokusyoKubun(50) == 1)
            m_Value = Sum(3, 9);
        else if (RvAxChkSinkokusyoKubun(60) == 1)
            m_Value = Sum(10, m_Page4Last);
        return 1;
    }
    int m_Page4Last;
};

// Reads (kind, 375, 371, form-A tax, page-3 tax, averaging tax, form-B
// taxable income): form A's tax; on form B, in this order, page 3's tax
// while page 3 is selected, null while page 4 is, the averaging statement's
// tax while it is selected, else the income tax of the quick-calculation
// table on the taxable income (null for a null income).
class CRvFS21Tax : public CRvFS21Base {
protected:
    CRvFS21Tax(const CRvIdMap& map, int id, const int* reads) : CRvFS21Base(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (FormA()) {
            m_Value = At(3);
            return 1;
        }
        if (RvAxChkSinkokusyoKubun(50) == 1)
            m_Value = At(4);
        else if (RvAxChkSinkokusyoKubun(60) == 1)
            return 1;
        else if (RvAxChkSinkokusyoKubun(180) == 1)
            m_Value = At(5);
        else if (!At(6).IsNull())
            m_Value = RvxGetSyotokuZeigakuAfterH27(At(6));
        return 1;
    }
};

// Where a balance line finds its figures in its reads.
struct RvFS21BalanceAt {
    int refundA, payableA;
    int refundB;  // -1: form B copies its payable item as it stands
    int payableB;
};

// A balance, a refund shown as a negative amount: on each form the negation
// of the refund while it holds a value, else the tax payable (null
// included).
class CRvFS21Balance : public CRvFS21Base {
protected:
    CRvFS21Balance(const CRvIdMap& map, int id, const int* reads, RvFS21BalanceAt at) : CRvFS21Base(map), m_At(at)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const bool formA = FormA();
        const int refund = formA ? m_At.refundA : m_At.refundB;
        const int payable = formA ? m_At.payableA : m_At.payableB;
        if (refund >= 0 && !At(refund).IsNull())
            m_Value = CCmxIsValueBCD(0) - At(refund);
        else
            m_Value = At(payable);
        return 1;
    }
    RvFS21BalanceAt m_At;
};

// --- income --------------------------------------------------------------------------------------

RV_ITEM(CRvFS_2100_00030, CRvByForm<CIDCalcNumber>, 25052, (5, 8448, 8973), ".+", "..+");
RV_ITEM(CRvFS_2100_00040, CRvChain<CIDCalcNumber>, 25053, (25052, 25054), "+-");
RV_ITEM(CRvFS_2100_00050, CRvByForm<CIDCalcNumber>, 25054, (5, 8458, 9011), ".+", "..+");
RV_ITEM(CRvFS_2100_00060, CRvByForm<CIDCalcNumber>, 25055, (5, 9007), nullptr, ".+");
RV_ITEM(CRvFS_2100_00070, CRvByForm<CIDCalcNumber>, 25056, (5, 9008), nullptr, ".+");
RV_ITEM(CRvFS_2100_00080, CRvByForm<CIDCalcNumber>, 25057, (5, 8465, 9009), ".+", "..+");
RV_ITEM(CRvFS_2100_00090, CRvByForm<CIDCalcNumber>, 25058, (5, 8464, 9017), ".+", "..+");
RV_ITEM(CRvFS_2100_00100, CRvByForm<CIDCalcNumber>, 25059, (5, 8466, 9003, 9005, 9018), ".+", "..+++");
RV_ITEM(CRvFS_2100_00110, CRvByForm<CIDCalcNumber>, 25060, (5, 8467, 9020), ".+", "..+");

// --- deductions ----------------------------------------------------------------------------------

RV_ITEM(CRvFS_2100_00120, CRvByForm<CIDCalcNumber>, 25061, (5, 8496, 9050), ".+", "..+");
RV_ITEM(CRvFS_2100_00130, CRvFS21Spouse, 25062, (5, 8484, 8488, 9038, 9042), false);
RV_ITEM(CRvFS_2100_00140, CRvFS21Spouse, 25063, (5, 8484, 8488, 9038, 9042), true);
RV_ITEM(CRvFS_2100_00150, CRvByForm<CIDCalcNumber>, 25064, (5, 8493, 9047), ".+", "..+");
RV_ITEM(CRvFS_2100_00160, CRvByForm<CIDCalcNumber>, 25065, (5, 8468, 9022), ".+", "..+");
RV_ITEM(CRvFS_2100_00170, CRvByForm<CIDCalcNumber>, 25066, (5, 8474, 9028), ".+", "..+");
RV_ITEM(CRvFS_2100_00180, CRvByForm<CIDCalcNumber>, 25067, (5, 8472, 9026), ".+", "..+");
RV_ITEM(CRvFS_2100_00190, CRvByForm<CIDCalcNumber>, 25068, (5, 8507, 9061), ".+", "..+");
RV_ITEM(CRvFS_2100_00200, CRvByForm<CIDCalcNumber>, 25069, (5, 8470, 8478, 8481, 8502, 8508, 9056, 9024, 9062, 9032, 9035),
        ".+++++", "......+++++");
RV_ITEM(CRvFS_2100_00210, CRvByForm<CIDCalcNumber>, 25070, (5, 8509, 9063), ".+", "..+");

// --- taxable income and tax ----------------------------------------------------------------------

RV_ITEM(CRvFS_2100_00220, CRvFS21Taxable, 25071, (5, 8510, 375, 371, 9761, 9064));
RV_ITEM(CRvFS_2100_00230, CRvFS21Separate, 25072,
        (5, 375, 371, 9767, 9775, 9781, 9784, 9787, 9790, 9793, 7695, 7696, 7697, 7698, 7699, 7702, 7703, 7704), 17);
RV_ITEM(CRvFS_2100_00240, CRvFS21Tax, 25073, (5, 375, 371, 8512, 9795, 10844, 9064));
RV_ITEM(CRvFS_2100_00250, CRvFS21Separate, 25074, (5, 375, 371, 9796, 9797, 9798, 9799, 9800, 9801, 9802, 9066), 10);
// The credits and reductions; on form A the 2024 fixed-amount reduction too,
// which form A's 8529 takes off within, as form B's line has its 9089.
RV_ITEM(CRvFS_2100_00260, CRvByFormReduced, 25075,
        (5, 8513, 8516, 8518, 8523, 8528, 9067, 9070, 9073, 9075, 9081, 9086, 9089, RV_READS_REDUCTION_A),
        ".+++++", "......+++++++", '+');
RV_ITEM(CRvFS_2100_00340, CRvByForm<CIDCalcNumber>, 25076, (5, 8529, 9087), ".+", "..+");
RV_ITEM(CRvFS_2100_00350, CRvByForm<CIDCalcNumber>, 25077, (5, 8530, 9093), ".+", "..+");
RV_ITEM(CRvFS_2100_00360, CRvByForm<CIDCalcNumber>, 25078, (5, 8531, 9094), ".+", "..+");
RV_ITEM(CRvFS_2100_00280, CRvByForm<CIDCalcNumber>, 25079, (5, 8533, 9096), ".+", "..+");
RV_ITEM(CRvFS_2100_00300, CRvByForm<CIDCalcNumber>, 25080, (5, 8534, 9097), ".+", "..+");

// --- the balance ---------------------------------------------------------------------------------

RV_ITEM(CRvFS_2100_00310, CRvFS21Balance, 25081, (5, 9098, 8537, 8535), RvFS21BalanceAt{2, 3, -1, 1});
RV_ITEM(CRvFS_2100_00320, CRvByForm<CIDCalcNumber>, 25082, (5, 9099), nullptr, ".+");
RV_ITEM(CRvFS_2100_00330, CRvFS21Balance, 25083, (5, 8537, 8535, 9104, 9101), RvFS21BalanceAt{1, 2, 3, 4});

}  // namespace

#include "DataModel/forms/foreign/FS/FS_2100.items.inc"
