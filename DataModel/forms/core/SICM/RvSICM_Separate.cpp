// The separately taxed categories of a loss return (the return page 4 is
// selected): the carry-forward figures of page 4, the category amounts and
// special deductions of the five land-and-building categories with the
// deduction base, the carried-forward loss spread over those categories, and
// the four stock and futures categories after their carried-forward losses.
// The remaining incomes (P, Q, R to U) go on to the deduction excess and the
// category taxes (RvSICM_SeparateTax.cpp).
#include "DataModel/forms/core/SICM/RvSICM_SeparateRules.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvIncomeAfterDeduction.h"

namespace {

// --- the carry-forward figures of page 4 ---------------------------------------------------------

// The page-4 annex (its kind 65) replaces page 4 (二) as the source of the
// carry-forward figures while it is selected.
bool AnnexSelected()
{
    return RvAxChkSinkokusyoKubun(65) == 1;
}

// Reads (375, 371, the page-4 item, the annex item): a copy of the annex
// item while the annex is selected, else of the page-4 item, null included.
class CRvSICMPage4Figure : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMPage4Figure(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(AnnexSelected() ? 3 : 2));
        return 1;
    }
};

// Item 7716: the total of the carried-forward loss rows, the 21 rows of
// page 4 (二) or, with the annex, its 39 rows; null when every summed row is
// null. Neither rounded nor floored.
class CRvSICM_05062_wSonsitu : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7716;
    static constexpr int kReads[] = {
        375,   371,
        // page 4 (二)
        10114, 10116, 10118, 10120, 10122, 10124, 10126, 10134, 10137, 10140, 10143, 10146, 10149, 10152, 10161,
        10164, 10167, 10170, 10173, 10176, 10179,
        // annex (二)
        10396, 10398, 10400, 10408, 10411, 10414, 10423, 10425, 10427, 10429, 10431, 10433, 10436, 10439, 10441,
        10443,
        // annex (三)
        10464, 10467, 10470, 10473, 10476, 10479, 10482, 10485, 10488, 10491, 10500, 10503, 10506, 10509, 10512,
        10515, 10518, 10521, 10524, 10527, 10530, 10533, 10536, -1};
    explicit CRvSICM_05062_wSonsitu(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    static constexpr int kFirstPage4 = 2;
    static constexpr int kPage4Rows = 21;
    static constexpr int kAnnexRows = 39;

    int Calc() override
    {
        const bool annex = AnnexSelected();
        const int first = annex ? kFirstPage4 + kPage4Rows : kFirstPage4;
        const int count = annex ? kAnnexRows : kPage4Rows;
        CCmxIsValueBCD total;
        for (int i = first; i < first + count; ++i)
            total = total + Num(kReads[i]);
        m_Value = total;
        return 1;
    }
};

RV_ITEM(CRvSICM_05062_wKabu, CRvSICMPage4Figure, 7717, (375, 371, 10181, 10538));
RV_ITEM(CRvSICM_05062_wJkabu, CRvSICMPage4Figure, 7718, (375, 371, 10182, 10539));
RV_ITEM(CRvSICM_05062_wSaki, CRvSICMPage4Figure, 7719, (375, 371, 10183, 10540));
RV_ITEM(CRvSICM_05062_wSouSyotoku, CRvSICMPage4Figure, 7720, (375, 371, 10184, 10541));

// The total tax of the separately taxed categories: X1 + X2 + X4X + X5 + X6.
RV_ITEM(CRvSICM_05060, CRvChain<CIDCalcNumber>, 7630, (7707, 7711, 7712, 7713, 7714), "+++++");

// Item 7715: TRUE when some income of at least 1 is left after the
// carried-forward losses: a separately taxed category (P, Q, R, S, T, U in
// this order) or the aggregate income (3482, what the deduction of the
// carried-forward losses leaves of it); never null. Page 1 of a loss return
// shows its deductions and its tax while it is TRUE.
class CRvSICM_05061 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 7715;
    static constexpr int kReads[] = {7675, 7679, 7680, 7681, 7682, 7683, 3482, -1};
    explicit CRvSICM_05061(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        const CCmxIsValueBCD one(1);
        for (int i = 0; kReads[i] != -1; ++i) {
            const CCmxIsValueBCD remaining = Num(kReads[i]);
            if (!remaining.IsNull() && one <= remaining) {
                m_Value = CCmxIsValueBOOL(1);
                break;
            }
        }
        return 1;
    }
};

// --- deduction base and land-and-building category amounts -------------------------------------

RV_ITEM(CRvSICM_05060_A, CRvCopy<CIDCalcNumber>, 7664, (9063));
RV_ITEM(CRvSICM_05060_B, CRvCopy<CIDCalcNumber>, 7665, (7720));
RV_ITEM(CRvSICM_05060_C, CRvChain<CIDCalcNumber>, 7666, (7659, 7663), "++");
// The deduction base: page-4 total income less the special deductions less
// the income deductions, never below 0.
RV_ITEM(CRvSICM_05060_D, CRvChain<CCmxIDCalcPlusNumber>, 7667, (7665, 7666, 7664), "+--");

// Category amounts before the special deduction; the group totals E and F are
// never below 0, the category amounts keep their signs.
RV_ITEM(CRvSICM_05060_EI, CRvCopy<CIDCalcNumber>, 7631, (8205));
RV_ITEM(CRvSICM_05060_EK, CRvCopy<CIDCalcNumber>, 7632, (8215));
RV_ITEM(CRvSICM_05060_E, CRvChain<CCmxIDCalcPlusNumber>, 7633, (7631, 7632), "++");
RV_ITEM(CRvSICM_05060_FI, CRvCopy<CIDCalcNumber>, 7634, (8225));
RV_ITEM(CRvSICM_05060_FT, CRvCopy<CIDCalcNumber>, 7635, (8240));
RV_ITEM(CRvSICM_05060_FK, CRvCopy<CIDCalcNumber>, 7636, (8255));
RV_ITEM(CRvSICM_05060_F, CRvChain<CCmxIDCalcPlusNumber>, 7637, (7634, 7635, 7636), "+++");

// Special deductions by category and their totals.
RV_ITEM(CRvSICM_05060_L2I, CRvCopy<CIDCalcNumber>, 7657, (8202));
RV_ITEM(CRvSICM_05060_L2K, CRvCopy<CIDCalcNumber>, 7658, (8213));
RV_ITEM(CRvSICM_05060_L2, CRvChain<CIDCalcNumber>, 7659, (7657, 7658), "++");
RV_ITEM(CRvSICM_05060_L3I, CRvCopy<CIDCalcNumber>, 7660, (8224));
RV_ITEM(CRvSICM_05060_L3T, CRvCopy<CIDCalcNumber>, 7661, (8239));
RV_ITEM(CRvSICM_05060_L3K, CRvCopy<CIDCalcNumber>, 7662, (8254));
RV_ITEM(CRvSICM_05060_L3, CRvChain<CIDCalcNumber>, 7663, (7660, 7661, 7662), "+++");
RV_ITEM(CRvSICM_05060_L1, CRvChain<CIDCalcNumber>, 7656, (7659, 7663), "++");

// --- the carried-forward loss over the land-and-building categories -------------------------------

// The loss pool K1: the loss rows of page 4 less the page-4 (一) total, less
// the stock loss not set against the stock statements' figures, less the
// futures loss not taken by the futures dialog; never below 0.
RV_ITEM(CRvSICM_05060_K1A, CRvCopy<CIDCalcNumber>, 7642, (7716));
RV_ITEM(CRvSICM_05060_K1B, CRvChain<CCmxIDCalcPlusNumber>, 7643, (9999), "+");
RV_ITEM(CRvSICM_05060_K1CM, CRvChain<CIDCalcNumber>, 7644, (8266, 8267), "+-");
RV_ITEM(CRvSICM_05060_K1CJ, CRvChain<CIDCalcNumber>, 7645, (8330, 8334), "+-");
RV_ITEM(CRvSICM_05060_K1C, CRvChain<CIDCalcNumber>, 7646, (7717, 7644, 7645), "+--");
RV_ITEM(CRvSICM_05060_K1D, CRvChain<CIDCalcNumber>, 7647, (7719, 3223), "+-");
RV_ITEM(CRvSICM_05060_K1, CRvChain<CCmxIDCalcPlusNumber>, 7648, (7642, 7643, 7646, 7647), "+---");

// A share of the pool: reads (the pool, the earlier shares..., the category
// amount, its special deduction). The pool is set against the category's
// income, its amount less its special deduction (taken only up to the
// amount), not against the amount before the deduction: a category its
// deduction covers takes nothing, and the pool goes on to the next. A
// category amount of 0 or below is its own cap, as before.
class CRvSICMLandShare : public CRvSICMShare {
public:
    using CRvSICMShare::CRvSICMShare;

protected:
    int Calc() override
    {
        const int amount = ReadCount() - 2;
        const CCmxIsValueBCD income =
            RvxGetIncomeAfterSpecialDeduction(GetBCDValue(ReadAt(amount)), GetBCDValue(ReadAt(amount + 1)));
        m_Value = RvxGetSmalKingaku(PoolLeft(amount), income);
        return 1;
    }
};

// The chain of the pool, in its order: short-term "一般分" and "軽減分" (their
// total K2 stands for both in the later steps), long-term "一般分", "特定分"
// and "軽課分".
RV_ITEM(CRvSICM_05060_K2I, CRvSICMLandShare, 7649, (7648, 7631, 7657));
RV_ITEM(CRvSICM_05060_K2K, CRvSICMLandShare, 7650, (7648, 7649, 7632, 7658));
RV_ITEM(CRvSICM_05060_K2, CRvChain<CIDCalcNumber>, 7651, (7649, 7650), "++");
RV_ITEM(CRvSICM_05060_K3I, CRvSICMLandShare, 7652, (7648, 7651, 7634, 7660));
RV_ITEM(CRvSICM_05060_K3T, CRvSICMLandShare, 7653, (7648, 7651, 7652, 7635, 7661));
RV_ITEM(CRvSICM_05060_K3K, CRvSICMLandShare, 7654, (7648, 7651, 7652, 7653, 7636, 7662));
RV_ITEM(CRvSICM_05060_K3, CRvChain<CIDCalcNumber>, 7655, (7652, 7653, 7654), "+++");

// Remaining separate income: the category amount less its share of the pool
// less its special deduction.
RV_ITEM(CRvSICM_05060_PI, CRvChain<CIDCalcNumber>, 7673, (7631, 7649, 7657), "+--");
RV_ITEM(CRvSICM_05060_PK, CRvChain<CIDCalcNumber>, 7674, (7632, 7650, 7658), "+--");
RV_ITEM(CRvSICM_05060_P, CRvChain<CIDCalcNumber>, 7675, (7673, 7674), "++");
RV_ITEM(CRvSICM_05060_QI, CRvChain<CIDCalcNumber>, 7676, (7634, 7652, 7660), "+--");
RV_ITEM(CRvSICM_05060_QT, CRvChain<CIDCalcNumber>, 7677, (7635, 7653, 7661), "+--");
RV_ITEM(CRvSICM_05060_QK, CRvChain<CIDCalcNumber>, 7678, (7636, 7654, 7662), "+--");
RV_ITEM(CRvSICM_05060_Q, CRvChain<CIDCalcNumber>, 7679, (7676, 7677, 7678), "+++");

// --- the stock and futures categories -------------------------------------------------------------

// Incomes of page 4 (一), never below 0.
RV_ITEM(CRvSICM_05060_G, CRvChain<CCmxIDCalcPlusNumber>, 7638, (9935), "+");
RV_ITEM(CRvSICM_05060_H, CRvChain<CCmxIDCalcPlusNumber>, 7639, (9937), "+");
RV_ITEM(CRvSICM_05060_I, CRvChain<CCmxIDCalcPlusNumber>, 7640, (9943), "+");
RV_ITEM(CRvSICM_05060_J, CRvChain<CCmxIDCalcPlusNumber>, 7641, (9945), "+");

// The stock loss M1 spread over general-stock then listed-stock transfers;
// what they do not take is set against nothing (not the dividends).
RV_ITEM(CRvSICM_05060_M1, CRvCopy<CIDCalcNumber>, 7668, (7717));
RV_ITEM(CRvSICM_05060_M2, CRvSICMShare, 7669, (7668, 7638));
RV_ITEM(CRvSICM_05060_M3, CRvSICMShare, 7670, (7668, 7669, 7639));
RV_ITEM(CRvSICM_05060_N, CRvCopy<CIDCalcNumber>, 7671, (7718));
RV_ITEM(CRvSICM_05060_O, CRvCopy<CIDCalcNumber>, 7672, (7719));

// Remaining incomes, not floored: the whole listed-stock loss and futures loss
// come off the dividends and the futures.
RV_ITEM(CRvSICM_05060_R, CRvChain<CIDCalcNumber>, 7680, (7638, 7669), "+-");
RV_ITEM(CRvSICM_05060_S, CRvChain<CIDCalcNumber>, 7681, (7639, 7670), "+-");
RV_ITEM(CRvSICM_05060_T, CRvChain<CIDCalcNumber>, 7682, (7640, 7671), "+-");
RV_ITEM(CRvSICM_05060_U, CRvChain<CIDCalcNumber>, 7683, (7641, 7672), "+-");

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_Separate.items.inc"
