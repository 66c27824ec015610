// Depreciation calculators of the asset rows. See the header for the layout;
// every calculator reads the slots it needs at the time of the call.
#include "DataModel/helpers/engines/RvGenkaCalc.h"

#include "DataModel/tables/RvGenkaRituTable.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "fields/IDObject.h"

namespace {

using Slot = RvxCalcGenkaSlot;

// The item IDs of the dialog family. The business family's are 3590 to 3625
// with the two bracket items 3607 and 3615 skipped; the other statement
// families repeat that block every 36 IDs.
constexpr int kDialogIDs[RVX_GENKA_SLOT_COUNT] = {
    3770, 3771, 3772, 3773, 3774, 3775, 3776, 3777, 3778, 3779, 3780, 3782, 3783, 3784, 3785, 3786, -1,
    3787, 3788, 3789, 3790, 3791, 3792, -1,   -1,   3793, 3794, 3795, 3796, 3797, 3798, 3799, -1,   -1,
};
// Offsets of the slots within a statement family's block of 36 IDs.
constexpr int kStatementOffsets[RVX_GENKA_SLOT_COUNT] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
    18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
};
constexpr int kStatementFirstID = 3590;
constexpr int kStatementBlock = 36;
constexpr int kRituKakkoOffset = 17;
constexpr int kHutuuKakkoOffset = 25;

// The old table when 0, the new methods' tables otherwise.
constexpr int kOldMethods = 0;
constexpr int kNewMethods = 1;

// A bound far above the yearly steps of a 100-year life, so that a rate text
// edited into a tiny rate cannot keep the revised-cost loop running.
constexpr int kKaiteiLoopMax = 1000;

// The item IDs of a family, or nothing for an unknown family.
class Row {
public:
    Row(RvxCalcGenkaIDKind family, int row) : m_family(family), m_row(row) {}

    bool Valid() const { return m_family >= RVX_GENKA_ID_DIALOG && m_family <= RVX_GENKA_ID_ZATU; }
    int ID(Slot slot) const { return RvxCalcGenkaSlotID(m_family, slot); }
    int RowIndex() const { return m_row; }

    CCmxIsValueBCD Amount(Slot slot) const
    {
        const int id = ID(slot);
        return id < 0 ? CCmxIsValueBCD() : CIDObject::zGetBCDValue(id, m_row);
    }
    CCmxIsValueString Text(Slot slot) const
    {
        const int id = ID(slot);
        return id < 0 ? CCmxIsValueString() : CIDObject::zGetStringValue(id, m_row);
    }
    // Slot 9 when it has a value, else the acquisition cost.
    CCmxIsValueBCD Start() const
    {
        CCmxIsValueBCD kisyu = Amount(RVX_GENKA_SLOT_KISYU);
        return kisyu.IsNull() ? Amount(RVX_GENKA_SLOT_SYUTOKU) : kisyu;
    }
    // Depreciation before adjustment below the guaranteed amount: the
    // declining balance has switched to the revised rate.
    bool BelowGuarantee() const { return Amount(RVX_GENKA_SLOT_CHOUSEI_MAE) < Amount(RVX_GENKA_SLOT_HOSYOUGAKU); }
    const TRvxGenkaRituData* Rates(int newMethods) const
    {
        const int dateID = ID(RVX_GENKA_SLOT_DATE);
        const int flagID = ID(RVX_GENKA_SLOT_250);
        return RvGetGenkaRituData(dateID < 0 ? CCmxIsValueFmDate() : CIDObject::zGetDateValue(dateID, m_row),
                                  flagID < 0 ? CCmxIsValueBOOL() : CIDObject::zGetBOOLValue(flagID, m_row),
                                  Amount(RVX_GENKA_SLOT_TAIYOU), newMethods);
    }

private:
    RvxCalcGenkaIDKind m_family;
    int m_row;
};

CCmxIsValueBCD RoundBy(const CCmxIsValueBCD& amount, int settingCode)
{
    if (settingCode < CMX_ROUND_DOWN || settingCode > CMX_ROUND_HALF)
        return amount;
    return CmxRoundBCD(amount, 0, static_cast<CmxRoundType>(settingCode));
}

// Depreciation amounts, rounded in the mode of item 167.
CCmxIsValueBCD RvxCalcGenkaRound(const CCmxIsValueBCD& amount)
{
    return RoundBy(amount, RvxGetSetteiGenkaSyokyakuSentaku(RVX_GENKA_ID_ROUND, 0));
}

// Residual values, rounded in the mode of item 168.
CCmxIsValueBCD RvxCalcGenkaRoundZanzon(const CCmxIsValueBCD& amount)
{
    return RoundBy(amount, RvxGetSetteiGenkaZanzonSentaku(RVX_GENKA_ID_ROUND_ZANZON, 0));
}

CCmxIsValueBCD RvxCalcGenkaNullIfZero(const CCmxIsValueBCD& amount)
{
    return !amount.IsNull() && amount == CCmxIsValueBCD(0) ? CCmxIsValueBCD() : amount;
}

CCmxIsValueBCD RvxCalcGenkaNullIfNotPositive(const CCmxIsValueBCD& amount)
{
    return !amount.IsNull() && amount <= CCmxIsValueBCD(0) ? CCmxIsValueBCD() : amount;
}

bool Set(const CCmxIsValueBCD& v) { return !v.IsNull(); }

// The return's year date on or after the first day of Heisei 20 (2008).
bool AfterH20()
{
    return RvxAfterDateCheck(RVX_GENKA_ID_NENBUN_DATE, 0, CCmxIsValueFmDate(CMX_GENGO_HEISEI, 20, FMDATE_FLAG_NONE)) !=
           0;
}

// Five percent of the cost, rounded as a residual value.
CCmxIsValueBCD FivePercent(const CCmxIsValueBCD& cost)
{
    return RvxCalcGenkaRoundZanzon(cost * CCmxIsValueBCD("0.05"));
}

// round(base x rate x months / 12), null when all three are null.
CCmxIsValueBCD ProRata(const CCmxIsValueBCD& base, const CCmxIsValueBCD& rate, const CCmxIsValueBCD& months)
{
    if (base.IsNull() && rate.IsNull() && months.IsNull())
        return CCmxIsValueBCD();
    return RvxCalcGenkaRound(base * rate * months / CCmxIsValueBCD(12));
}

// The depreciation o while one yen stays: o when the start value exceeds it,
// else the start value less one yen.
CCmxIsValueBCD KeepOneYen(const CCmxIsValueBCD& start, const CCmxIsValueBCD& o)
{
    return start > o ? o : start - CCmxIsValueBCD(1);
}

// Lump-sum and equal spreading: o while the start value covers it, else what
// is left of the start value. An asset with nothing left (start value 0 or
// below) depreciates nothing; without that check a null floor would let the
// whole yearly amount through again.
CCmxIsValueBCD UpToStart(const CCmxIsValueBCD& start, const CCmxIsValueBCD& o)
{
    if (!(start > CCmxIsValueBCD(0)))
        return CCmxIsValueBCD();
    const CCmxIsValueBCD t(0);
    if (start - o >= t)
        return o;
    return RvxCalcGenkaNullIfZero(start - t);
}

CCmxIsValueString Text(const char* text)
{
    CCmxIsValueString value;
    value = text;
    return value;
}

CCmxIsValueString RateText(const TRvxGenkaRituData* rates, int column, short decimals)
{
    if (!rates || (*rates)[column].IsNull())
        return CCmxIsValueString();
    return CCmxIsValueString((*rates)[column].GetString(4, -1, 1, decimals, 0));
}

bool IsKind(RvxCalcGenkaHouhouKind kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (kind == k)
            return true;
    return false;
}

}  // namespace

int RvxCalcGenkaSlotID(RvxCalcGenkaIDKind family, int slot)
{
    if (slot < 0 || slot >= RVX_GENKA_SLOT_COUNT)
        return -1;
    if (family == RVX_GENKA_ID_DIALOG)
        return kDialogIDs[slot];
    if (family < RVX_GENKA_ID_JIGYOU || family > RVX_GENKA_ID_ZATU)
        return -1;
    return kStatementFirstID + (family - RVX_GENKA_ID_JIGYOU) * kStatementBlock + kStatementOffsets[slot];
}

int RvxCalcGenkaRituKakkoID(RvxCalcGenkaIDKind family)
{
    if (family < RVX_GENKA_ID_JIGYOU || family > RVX_GENKA_ID_ZATU)
        return -1;
    return kStatementFirstID + (family - RVX_GENKA_ID_JIGYOU) * kStatementBlock + kRituKakkoOffset;
}

int RvxCalcGenkaHutuuKakkoID(RvxCalcGenkaIDKind family)
{
    if (family < RVX_GENKA_ID_JIGYOU || family > RVX_GENKA_ID_ZATU)
        return -1;
    return kStatementFirstID + (family - RVX_GENKA_ID_JIGYOU) * kStatementBlock + kHutuuKakkoOffset;
}

RvxCalcGenkaHouhouKind RvxCalcGenkaGetGenkaHouhouKind(RvxCalcGenkaIDKind family, int row)
{
    const Row r(family, row);
    if (!r.Valid())
        return RVX_GENKA_HOUHOU_NONE;
    const bool newMethods = RvxAfterH190401(r.ID(RVX_GENKA_SLOT_DATE), row) != 0;
    switch (RvxGetSyoukyakuSentaku(r.ID(RVX_GENKA_SLOT_HOUHOU), row)) {
    case 0: return RVX_GENKA_HOUHOU_UNSELECTED;
    case 1: return newMethods ? RVX_GENKA_HOUHOU_TEIGAKU : RVX_GENKA_HOUHOU_TEIGAKU_OLD;
    case 2: return newMethods ? RVX_GENKA_HOUHOU_TEIRITU : RVX_GENKA_HOUHOU_TEIRITU_OLD;
    case 3: return RVX_GENKA_HOUHOU_IKKATU;
    case 4: return RVX_GENKA_HOUHOU_KINTOU;
    case 5: return RVX_GENKA_HOUHOU_ITIJI;
    case 6: return RVX_GENKA_HOUHOU_SONOTA;
    default: return RVX_GENKA_HOUHOU_NONE;
    }
}

CCmxIsValueFmDate RvxCalcGenkaGetDate(RvxCalcGenkaIDKind family, int row)
{
    const Row r(family, row);
    if (!r.Valid())
        return CCmxIsValueFmDate();
    const CCmxIsValueBCD era = r.Amount(RVX_GENKA_SLOT_GENGO);
    const CCmxIsValueBCD eraYear = r.Amount(RVX_GENKA_SLOT_YEAR);
    const CCmxIsValueBCD month = r.Amount(RVX_GENKA_SLOT_MONTH);
    // A part not entered gives no date rather than a date built from zeros.
    if (era.IsNull() || eraYear.IsNull() || month.IsNull())
        return CCmxIsValueFmDate();
    const long eraStart = CmxGetGengoStartDate(static_cast<CmxGENGO>(era.GetInt()));
    if (eraStart <= 0)
        return CCmxIsValueFmDate();
    // A date that is not valid (month 13) comes out null.
    return CCmxIsValueFmDate(static_cast<int>(eraStart / 10000) + eraYear.GetInt() - 1, month.GetInt(), 1);
}

CCmxIsValueBCD RvxCalcGenkaGetKikan(RvxCalcGenkaIDKind family, int row)
{
    const RvxCalcGenkaHouhouKind kind = RvxCalcGenkaGetGenkaHouhouKind(family, row);
    if (!IsKind(kind, {RVX_GENKA_HOUHOU_TEIGAKU, RVX_GENKA_HOUHOU_TEIGAKU_OLD, RVX_GENKA_HOUHOU_TEIRITU,
                       RVX_GENKA_HOUHOU_TEIRITU_OLD, RVX_GENKA_HOUHOU_KINTOU}))
        return CCmxIsValueBCD();
    const Row r(family, row);
    const CCmxIsValueBCD era = r.Amount(RVX_GENKA_SLOT_GENGO);
    const CCmxIsValueBCD eraYear = r.Amount(RVX_GENKA_SLOT_YEAR);
    const CCmxIsValueBCD month = r.Amount(RVX_GENKA_SLOT_MONTH);
    if (era.GetInt() == 0 || eraYear.IsNull() || month.IsNull())
        return CCmxIsValueBCD(12);
    const long eraStart = CmxGetGengoStartDate(static_cast<CmxGENGO>(era.GetInt()));
    const CCmxIsValueBCD acquired(eraStart / 10000 + eraYear.GetLong() - 1);
    const CCmxIsValueBCD returnYear = CIDObject::zGetBCDValue(RVX_GENKA_ID_NENBUN, 0);
    if (returnYear > acquired)
        return CCmxIsValueBCD(12);
    if (returnYear == acquired)
        return CCmxIsValueBCD(13) - month;
    return CCmxIsValueBCD();
}

CCmxIsValueBCD RvxCalcGenkaGetKiso(RvxCalcGenkaIDKind family, int row)
{
    const Row r(family, row);
    const CCmxIsValueBCD cost = r.Amount(RVX_GENKA_SLOT_SYUTOKU);
    switch (RvxCalcGenkaGetGenkaHouhouKind(family, row)) {
    case RVX_GENKA_HOUHOU_TEIGAKU:
    case RVX_GENKA_HOUHOU_IKKATU:
    case RVX_GENKA_HOUHOU_KINTOU: return cost;
    case RVX_GENKA_HOUHOU_TEIGAKU_OLD: {
        CCmxIsValueBCD five, ninety;
        if (Set(cost)) {
            five = FivePercent(cost);
            ninety = cost - RvxCalcGenkaRoundZanzon(cost * CCmxIsValueBCD("0.1"));
        }
        return AfterH20() && r.Start() <= five ? five : ninety;
    }
    case RVX_GENKA_HOUHOU_TEIRITU: return r.BelowGuarantee() ? r.Amount(RVX_GENKA_SLOT_KAITEI_SYUTOKU) : r.Start();
    case RVX_GENKA_HOUHOU_TEIRITU_OLD: {
        if (AfterH20() && Set(cost)) {
            const CCmxIsValueBCD five = FivePercent(cost);
            if (r.Start() <= five)
                return five;
        }
        return r.Start();
    }
    case RVX_GENKA_HOUHOU_ITIJI: return r.Start();
    default: return CCmxIsValueBCD();
    }
}

CCmxIsValueBCD RvxCalcGenkaGetChouseiMae(RvxCalcGenkaIDKind family, int row)
{
    if (RvxCalcGenkaGetGenkaHouhouKind(family, row) != RVX_GENKA_HOUHOU_TEIRITU)
        return CCmxIsValueBCD();
    const Row r(family, row);
    const CCmxIsValueBCD start = r.Start();
    const CCmxIsValueBCD rate = r.Amount(RVX_GENKA_SLOT_RITU);
    if (!Set(start) || !Set(rate))
        return CCmxIsValueBCD();
    return RvxCalcGenkaNullIfNotPositive(RvxCalcGenkaRound(start * rate));
}

CCmxIsValueBCD RvxCalcGenkaGetHosyougaku(RvxCalcGenkaIDKind family, int row)
{
    if (RvxCalcGenkaGetGenkaHouhouKind(family, row) != RVX_GENKA_HOUHOU_TEIRITU)
        return CCmxIsValueBCD();
    const Row r(family, row);
    const CCmxIsValueBCD cost = r.Amount(RVX_GENKA_SLOT_SYUTOKU);
    const CCmxIsValueBCD rate = r.Amount(RVX_GENKA_SLOT_HOSYOU_RITU);
    if (!Set(cost) || !Set(rate))
        return CCmxIsValueBCD();
    return RvxCalcGenkaRound(cost * rate);
}

CCmxIsValueBCD RvxCalcGenkaGetKaiteiSyutoku(RvxCalcGenkaIDKind family, int row)
{
    if (RvxCalcGenkaGetGenkaHouhouKind(family, row) != RVX_GENKA_HOUHOU_TEIRITU)
        return CCmxIsValueBCD();
    const Row r(family, row);
    const CCmxIsValueBCD life = r.Amount(RVX_GENKA_SLOT_TAIYOU);
    if (!Set(life) || life <= CCmxIsValueBCD(2))
        return CCmxIsValueBCD();
    const CCmxIsValueBCD cost = r.Amount(RVX_GENKA_SLOT_SYUTOKU);
    const CCmxIsValueBCD rate = r.Amount(RVX_GENKA_SLOT_RITU);
    const CCmxIsValueBCD guaranteed = r.Amount(RVX_GENKA_SLOT_HOSYOUGAKU);
    // The first year runs from the month of acquisition and is never compared
    // with the guaranteed amount.
    CCmxIsValueBCD g =
        RvxCalcGenkaRound(cost * rate * (CCmxIsValueBCD(13) - r.Amount(RVX_GENKA_SLOT_MONTH)) / CCmxIsValueBCD(12));
    CCmxIsValueBCD f = cost - g;
    if (!Set(f) || !(g > CCmxIsValueBCD(0)))
        return CCmxIsValueBCD();
    for (int year = 0; year < kKaiteiLoopMax; ++year) {
        const CCmxIsValueBCD e = f;
        g = RvxCalcGenkaRound(e * rate);
        f = e - g;
        if (g <= CCmxIsValueBCD(0) || f <= CCmxIsValueBCD(0))
            return CCmxIsValueBCD();
        if (g < guaranteed)
            return e;
    }
    return CCmxIsValueBCD();
}

CCmxIsValueBCD RvxCalcGenkaGetHutuu(RvxCalcGenkaIDKind family, int row)
{
    const Row r(family, row);
    const RvxCalcGenkaHouhouKind kind = RvxCalcGenkaGetGenkaHouhouKind(family, row);
    const CCmxIsValueBCD start = r.Start();
    const CCmxIsValueBCD base = r.Amount(RVX_GENKA_SLOT_KISO);
    const CCmxIsValueBCD months = r.Amount(RVX_GENKA_SLOT_KIKAN);
    CCmxIsValueBCD result;
    switch (kind) {
    case RVX_GENKA_HOUHOU_TEIGAKU:
        result = KeepOneYen(start, ProRata(base, r.Amount(RVX_GENKA_SLOT_RITU), months));
        break;
    case RVX_GENKA_HOUHOU_TEIRITU:
        if (r.BelowGuarantee())
            result = KeepOneYen(start, ProRata(base, r.Amount(RVX_GENKA_SLOT_KAITEI_RITU), months));
        else
            result = KeepOneYen(start, ProRata(base, r.Amount(RVX_GENKA_SLOT_RITU), months));
        break;
    case RVX_GENKA_HOUHOU_TEIGAKU_OLD:
    case RVX_GENKA_HOUHOU_TEIRITU_OLD: {
        const CCmxIsValueBCD cost = r.Amount(RVX_GENKA_SLOT_SYUTOKU);
        // The yearly fifth of the last five percent less one yen.
        CCmxIsValueBCD o, m;
        if (Set(cost) || Set(months))
            o = RvxCalcGenkaRound((RvxCalcGenkaRoundZanzon(cost - cost * CCmxIsValueBCD("0.95")) - CCmxIsValueBCD(1)) *
                                  months / CCmxIsValueBCD(5) / CCmxIsValueBCD(12));
        if (Set(cost))
            m = FivePercent(cost);
        const CCmxIsValueBCD l = ProRata(base, r.Amount(RVX_GENKA_SLOT_RITU), months);
        if (AfterH20()) {
            if (start <= o)
                result = start - CCmxIsValueBCD(1);
            else if (start <= m)
                result = o;
            else if (start - l <= m)
                result = start - m;
            else
                result = l;
        } else {
            result = start - l <= m ? start - m : l;
        }
        break;
    }
    case RVX_GENKA_HOUHOU_IKKATU: {
        CCmxIsValueBCD o;
        if (Set(base))
            o = RvxCalcGenkaRound(base / CCmxIsValueBCD(3));
        return UpToStart(start, o);
    }
    case RVX_GENKA_HOUHOU_KINTOU: {
        const CCmxIsValueBCD life = r.Amount(RVX_GENKA_SLOT_TAIYOU);
        CCmxIsValueBCD o;
        if (Set(life) && life != CCmxIsValueBCD(0))
            o = RvxCalcGenkaRound(base * months / (CCmxIsValueBCD(12) * life));
        return UpToStart(start, o);
    }
    case RVX_GENKA_HOUHOU_ITIJI: return RvxCalcGenkaNullIfZero(base);
    default: return CCmxIsValueBCD();
    }
    return RvxCalcGenkaNullIfNotPositive(result);
}

CCmxIsValueBCD RvxCalcGenkaGetHutuuUp(RvxCalcGenkaIDKind family, int row)
{
    const RvxCalcGenkaHouhouKind kind = RvxCalcGenkaGetGenkaHouhouKind(family, row);
    const Row r(family, row);
    if (IsKind(kind, {RVX_GENKA_HOUHOU_TEIRITU, RVX_GENKA_HOUHOU_SONOTA}) && r.BelowGuarantee())
        return r.Amount(RVX_GENKA_SLOT_HUTUU);
    return CCmxIsValueBCD();
}

CCmxIsValueBCD RvxCalcGenkaGetHutuuDown(RvxCalcGenkaIDKind family, int row)
{
    const RvxCalcGenkaHouhouKind kind = RvxCalcGenkaGetGenkaHouhouKind(family, row);
    const Row r(family, row);
    if (IsKind(kind, {RVX_GENKA_HOUHOU_TEIRITU, RVX_GENKA_HOUHOU_SONOTA}) && r.BelowGuarantee())
        return r.Amount(RVX_GENKA_SLOT_CHOUSEI_MAE);
    if (kind == RVX_GENKA_HOUHOU_NONE)
        return CCmxIsValueBCD();
    return r.Amount(RVX_GENKA_SLOT_HUTUU);
}

namespace {
bool CountsTotal(RvxCalcGenkaIDKind family, int row)
{
    return RvxCalcGenkaGetGenkaHouhouKind(family, row) >= RVX_GENKA_HOUHOU_TEIGAKU;
}
}  // namespace

CCmxIsValueBCD RvxCalcGenkaGetKei(RvxCalcGenkaIDKind family, int row)
{
    if (!CountsTotal(family, row))
        return CCmxIsValueBCD();
    const Row r(family, row);
    return r.Amount(RVX_GENKA_SLOT_HUTUU) + r.Amount(RVX_GENKA_SLOT_TOKUBETU);
}

CCmxIsValueBCD RvxCalcGenkaGetHituyou(RvxCalcGenkaIDKind family, int row)
{
    if (!CountsTotal(family, row))
        return CCmxIsValueBCD();
    const Row r(family, row);
    const CCmxIsValueBCD total = r.Amount(RVX_GENKA_SLOT_KEI);
    const CCmxIsValueBCD ratio = r.Amount(RVX_GENKA_SLOT_WARIAI);
    if (ratio.IsNull() || total.IsNull())
        return total;
    return RvxCalcGenkaRound(total * ratio / CCmxIsValueBCD(100));
}

CCmxIsValueBCD RvxCalcGenkaGetZandaka(RvxCalcGenkaIDKind family, int row)
{
    if (!CountsTotal(family, row))
        return CCmxIsValueBCD();
    const Row r(family, row);
    return r.Start() - r.Amount(RVX_GENKA_SLOT_KEI);
}

CCmxIsValueBOOL RvxCalcGenkaGetKintouHantei(RvxCalcGenkaIDKind family, int row)
{
    const RvxCalcGenkaHouhouKind kind = RvxCalcGenkaGetGenkaHouhouKind(family, row);
    if (!IsKind(kind, {RVX_GENKA_HOUHOU_TEIGAKU_OLD, RVX_GENKA_HOUHOU_TEIRITU_OLD}) || !AfterH20())
        return CCmxIsValueBOOL(0);
    const Row r(family, row);
    const CCmxIsValueBCD cost = r.Amount(RVX_GENKA_SLOT_SYUTOKU);
    const CCmxIsValueBCD five = RvxCalcGenkaNullIfNotPositive(FivePercent(cost));
    const CCmxIsValueBCD start = r.Start();
    // A row without a cost or a start value has not reached anything.
    if (five.IsNull() || start.IsNull())
        return CCmxIsValueBOOL(0);
    return CCmxIsValueBOOL(start <= five ? 1 : 0);
}

CCmxIsValueString RvxCalcGenkaGetHouMei(RvxCalcGenkaIDKind family, int row)
{
    switch (RvxCalcGenkaGetGenkaHouhouKind(family, row)) {
    case RVX_GENKA_HOUHOU_TEIGAKU: return CCmxIsValueString(RvDxGetNamedText("D6040_SYK_Name_TEIGAKU", "定額"));
    case RVX_GENKA_HOUHOU_TEIGAKU_OLD:
        return CCmxIsValueString(RvDxGetNamedText("D6040_SYK_Name_TEIGAKU_OLD", "旧定額"));
    case RVX_GENKA_HOUHOU_TEIRITU: return CCmxIsValueString(RvDxGetNamedText("D6040_SYK_Name_TEIRITU", "定率"));
    case RVX_GENKA_HOUHOU_TEIRITU_OLD:
        return CCmxIsValueString(RvDxGetNamedText("D6040_SYK_Name_TEIRITU_OLD", "旧定率"));
    default: return CCmxIsValueString();
    }
}

CCmxIsValueString RvxCalcGenkaGetRitu(RvxCalcGenkaIDKind family, int row)
{
    const Row r(family, row);
    switch (RvxCalcGenkaGetGenkaHouhouKind(family, row)) {
    case RVX_GENKA_HOUHOU_TEIGAKU: return RateText(r.Rates(kNewMethods), 0, 3);
    case RVX_GENKA_HOUHOU_TEIGAKU_OLD: return RateText(r.Rates(kOldMethods), 0, 3);
    case RVX_GENKA_HOUHOU_TEIRITU: return RateText(r.Rates(kNewMethods), 1, 3);
    case RVX_GENKA_HOUHOU_TEIRITU_OLD: return RateText(r.Rates(kOldMethods), 1, 3);
    case RVX_GENKA_HOUHOU_IKKATU: return Text("1／3");
    default: return CCmxIsValueString();
    }
}

CCmxIsValueString RvxCalcGenkaGetKaiteiRitu(RvxCalcGenkaIDKind family, int row)
{
    const Row r(family, row);
    if (RvxCalcGenkaGetGenkaHouhouKind(family, row) != RVX_GENKA_HOUHOU_TEIRITU || !r.BelowGuarantee())
        return CCmxIsValueString();
    return RateText(r.Rates(kNewMethods), 2, 3);
}

CCmxIsValueString RvxCalcGenkaGetHosyouRitu(RvxCalcGenkaIDKind family, int row)
{
    const Row r(family, row);
    if (RvxCalcGenkaGetGenkaHouhouKind(family, row) != RVX_GENKA_HOUHOU_TEIRITU)
        return CCmxIsValueString();
    return RateText(r.Rates(kNewMethods), 3, 5);
}

CCmxIsValueString RvxCalcGenkaGetRituUp(RvxCalcGenkaIDKind family, int row)
{
    const RvxCalcGenkaHouhouKind kind = RvxCalcGenkaGetGenkaHouhouKind(family, row);
    const Row r(family, row);
    if (IsKind(kind, {RVX_GENKA_HOUHOU_TEIRITU, RVX_GENKA_HOUHOU_SONOTA}) && r.BelowGuarantee())
        return r.Text(RVX_GENKA_SLOT_KAITEI_RITU);
    return CCmxIsValueString();
}

CCmxIsValueString RvxCalcGenkaGetRituDownKakko(RvxCalcGenkaIDKind family, int row)
{
    const Row r(family, row);
    if (RvxCalcGenkaGetGenkaHouhouKind(family, row) == RVX_GENKA_HOUHOU_NONE)
        return CCmxIsValueString();
    if (r.Text(RVX_GENKA_SLOT_RITU_UP).IsNull() || r.Text(RVX_GENKA_SLOT_RITU).IsNull())
        return CCmxIsValueString();
    return Text("(     )");
}

CCmxIsValueString RvxCalcGenkaGetHutuuDownKakko(RvxCalcGenkaIDKind family, int row)
{
    const Row r(family, row);
    if (RvxCalcGenkaGetGenkaHouhouKind(family, row) == RVX_GENKA_HOUHOU_NONE)
        return CCmxIsValueString();
    if (r.Amount(RVX_GENKA_SLOT_HUTUU_UP).IsNull() || r.Amount(RVX_GENKA_SLOT_HUTUU_DOWN).IsNull())
        return CCmxIsValueString();
    return Text("(             )");
}
