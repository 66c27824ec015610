// The loss that a return that is not blue carries forward from page 4, and
// the short-term and long-term total-transfer amounts of the income-by-kind
// sheet adjusted by the transfer-income statement.
#include "DataModel/forms/core/SICM/RvSICM_DeductionRules.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/engines/RvSonekiTuusan.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// The loss carried forward on a return that is not blue: the losses of page
// 4 (二) (or its annex) set against the incomes of page 1 of form B, and the
// losses of page 4 (一) less the carried amount; the one nearer to 0. A loss
// is negative; the item is null where nothing is carried.
class CRvSICM_05350 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7764;
    static constexpr int kReads[] = {375, 371, 9, 9003, 10084, 10094, 10106, 10334, 10348, 10363, 10365, 9881, 9005, 9007, 9894, 9904, 9911, 9916, 9920, 9933, 9889, 9895, 9905, 9912, 9917, 10364, 10366, -1};
    explicit CRvSICM_05350(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const bool annex = RvAxChkSinkokusyoKubun(65) == 1;
        const CCmxIsValueBCD f = Num(annex ? 10334 : 10084);
        const CCmxIsValueBCD g = Num(annex ? 10348 : 10094);
        const CCmxIsValueBCD e =
            annex ? ((Num(10363) + Num(10364)) + Num(10365)) + Num(10366) : Num(10106);
        if (RvAxGetAosiroKubun() == 0)
            return 1;
        if (f.IsNull() && g.IsNull())
            return 1;
        CCmxIsValueBCD a1, a2, a3, a4;
        if (!f.IsNull()) {
            a1 = GetMinusValue(-f);
            a2 = GetMaxValue(a1, GetMinusValue(9003), 1);
            a3 = GetMaxValue(GetMinusValue(a1 - a2), GetMinusValue(9005), 1);
        }
        if (!g.IsNull())
            a4 = GetMaxValue(GetMinusValue(-g), GetMinusValue(9007), 1);
        const CCmxIsValueBCD b = GetMaxValue((a2 + a3) + a4, GetMinusValue(9881), 0);
        const CCmxIsValueBCD s = Num(9881) + Num(9889) + Pair(9894, 9895) + Pair(9904, 9905) + Pair(9911, 9912) +
                                 Pair(9916, 9917) + Num(9920) + Num(9933);
        const CCmxIsValueBCD c = GetMinusValue(s - e);
        m_Value = GetMaxValue(b, c, 0);
        return 1;
    }

private:
    // The amount when it is below 0, else null.
    static CCmxIsValueBCD GetMinusValue(const CCmxIsValueBCD& v)
    {
        return !v.IsNull() && v < CCmxIsValueBCD(0) ? v : CCmxIsValueBCD();
    }
    CCmxIsValueBCD GetMinusValue(int id) { return GetMinusValue(Num(id)); }
    // The larger of two amounts (a on a tie); with a null one: null when
    // nullIfMissing is set, else the one that is present.
    static CCmxIsValueBCD GetMaxValue(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b, int nullIfMissing)
    {
        if (!a.IsNull() && !b.IsNull())
            return a < b ? b : a;
        if (nullIfMissing)
            return CCmxIsValueBCD();
        return !a.IsNull() ? a : b;
    }
    CCmxIsValueBCD Pair(int first, int second) { return RvxGetSonekiTuusanValue(Id(first), Id(second), 0, 0); }
};

// One adjusted total-transfer amount: the section's short-term and long-term
// amounts, the amount it starts from, the income kind of the statement rows,
// the pattern and item of column 1's kind, its flag and amount, and the
// dialog amount.
struct RvSICMAdjustedTransfer {
    int shortTerm;
    int longTerm;
    int base;
    RvSyotokuSyurui kind;
    int kindPattern;
    int kindItem;
    int flag;
    int amount;
    int dialog;
};

// While both amounts of the section are 0 or more, the base; else the base
// raised by the shortfall of the statement's losses (column 1, flagged, of
// the kind), its gains (columns 1 to 3, of the kind) and the dialog amount
// (not below 0).
class CRvSICMAdjustedTransferItem : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMAdjustedTransferItem(const CRvIdMap& map, int id, const int* reads, const RvSICMAdjustedTransfer& rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const RvSICMAdjustedTransfer& r = m_Rule;
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD base = NumAt(r.base, 0);
        if (NumAt(r.shortTerm, 0) >= zero && NumAt(r.longTerm, 0) >= zero) {
            m_Value = base;
            return 1;
        }
        CCmxIsValueBCD losses, gains;
        const int n = CIDObject::zGetArraySize(Id(13885));
        for (int i = 0; i < n; ++i) {
            const bool first = RvxGetSyotokuSyuruiSentaku(r.kindPattern, Id(r.kindItem), i) == r.kind;
            const bool second = RvxGetSyotokuSyuruiSentaku(9, Id(14177), i) == r.kind;
            const bool third = RvxGetSyotokuSyuruiSentaku(10, Id(14196), i) == r.kind;
            const CCmxIsValueBCD amount = NumAt(r.amount, i);
            const CCmxIsValueBOOL flag = FlagAt(r.flag, i);
            if (first && !flag.IsNull() && flag == 1 && !amount.IsNull() && amount < zero)
                losses += amount;
            if (first && amount >= zero)
                gains += amount;
            if (second && NumAt(14191, i) >= zero)
                gains += NumAt(14191, i);
            if (third && NumAt(14210, i) >= zero)
                gains += NumAt(14210, i);
        }
        CCmxIsValueBCD dialog = NumAt(r.dialog, 0);
        if (!dialog.IsNull() && dialog < zero)
            dialog = zero;
        const CCmxIsValueBCD z = (losses + gains) + dialog;
        m_Value = z >= zero ? base : base - z;
        return 1;
    }

private:
    const RvSICMAdjustedTransfer& m_Rule;
};

constexpr RvSICMAdjustedTransfer kShortB{7916, 7942, 7916, RvSyotokuSyuruiSougouTanki, 7, 14053, 14054, 14069, 7941};
constexpr RvSICMAdjustedTransfer kShortD{8145, 8175, 8145, RvSyotokuSyuruiSougouTanki, 7, 14053, 14054, 14069, 8174};
constexpr RvSICMAdjustedTransfer kLongB{7916, 7942, 7942, RvSyotokuSyuruiSougouCyouki, 8, 14074, 14075, 14090, 7915};
constexpr RvSICMAdjustedTransfer kLongD{8145, 8175, 8175, RvSyotokuSyuruiSougouCyouki, 8, 14074, 14075, 14090, 8144};

RV_ITEM(CRvSICM_05370_B, CRvSICMAdjustedTransferItem, 7773, (7916, 7942, 13885, 14053, 14177, 14196, 14054, 14069, 14191, 14210, 7941), kShortB);
RV_ITEM(CRvSICM_05370_D, CRvSICMAdjustedTransferItem, 7774, (8145, 8175, 13885, 14053, 14177, 14196, 14054, 14069, 14191, 14210, 8174), kShortD);
RV_ITEM(CRvSICM_05380_B, CRvSICMAdjustedTransferItem, 7775, (7916, 7942, 13885, 14074, 14177, 14196, 14075, 14090, 14191, 14210, 7915), kLongB);
RV_ITEM(CRvSICM_05380_D, CRvSICMAdjustedTransferItem, 7776, (8145, 8175, 13885, 14074, 14177, 14196, 14075, 14090, 14191, 14210, 8144), kLongD);

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_LossAndTransfer.items.inc"
