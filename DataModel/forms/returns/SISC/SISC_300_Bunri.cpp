// Return page 3, separate taxation: the list of the separate land and
// building transfers. The builder fills two groups of lines, a first group of
// two and a second of four, either from the five transfer kinds of the income
// by kind or from the rows the user typed; the lines from the fourth on of
// five or more are summed into one line "その他所得 合計". The totals of the
// differences and of the special deductions and the lock of the typed rows
// belong with it.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/engines/RvSonekiTuusan.h"
#include "fields/IDModeScope.h"
#include "idlib/CmxIDFunctions.h"

#include <vector>

// The items of one transfer kind, in the order of the builder's read list:
// kind text, place, expenses, carried-forward loss, difference after the
// offset, difference after the carried-forward loss, difference, special
// deduction, income.
#define RV_READS_TANKI_IPPAN 7983, 7984, 7986, 7995, 7990, 7996, 7989, 7991, 7993
#define RV_READS_TANKI_KEIGEN 7997, 7998, 8000, 8009, 8004, 8010, 8003, 8005, 8007
#define RV_READS_CHOKI_IPPAN 8020, 8021, 8023, 8040, 8032, 8041, 8031, 8037, 8038
#define RV_READS_CHOKI_TOKUTEI 8056, 8057, 8059, 8076, 8068, 8077, 8067, 8073, 8074
#define RV_READS_CHOKI_KEIKA 8092, 8093, 8095, 8112, 8104, 8113, 8103, 8109, 8110
// What the loss-offset test (RvAxSonekiSyoriUmuHantei) reads.
#define RV_READS_SONEKI 7915, 7941, 7977, 7619, 7620, 8286, 8318, 8016, 375, 371
// The typed rows: kind text, first and second place text, expenses, adjusted
// difference, difference, special deduction.
#define RV_READS_HAND 9836, 9837, 9838, 9839, 9841, 9840, 9842

namespace {

// The five kinds of the automatic method, in the order of their lines.
struct RvBunriSource {
    int syurui, basyo, keihi, kurikosi, sasihikiGoTuusan, sasihikiGoKurikosi, sasihiki, koujo, syotoku;
};
inline constexpr RvBunriSource kSources[] = {
    {RV_READS_TANKI_IPPAN},    // "短期・一般"
    {RV_READS_TANKI_KEIGEN},   // "短期・軽減"
    {RV_READS_CHOKI_IPPAN},    // "長期・一般"
    {RV_READS_CHOKI_TOKUTEI},  // "長期・特定"
    {RV_READS_CHOKI_KEIKA},    // "長期・軽課"
};

// The seven items of a group of lines, in the order of the line's fields.
inline constexpr int kFirstGroup[] = {9804, 9805, 9806, 9807, 9808, 9809, 9810};
inline constexpr int kSecondGroup[] = {9811, 9812, 9813, 9814, 9815, 9816, 9817};
// The typed rows: kind text, first and second place text, expenses,
// difference, adjusted difference, special deduction.
inline constexpr int kHandKind = 9836, kHandPlace1 = 9837, kHandPlace2 = 9838, kHandExpenses = 9839,
                     kHandDifference = 9840, kHandAdjusted = 9841, kHandDeduction = 9842;

// The bracket printed around a difference that an adjusted one stands beside.
const char* const kBracket = "(               )";
const char* const kOthersTotal = "その他所得 合計";
// The lines the two groups show; more lines are summed from the fourth on.
constexpr int kSecondGroupLines = 4;

// One line of the list.
struct _SISC_300_Syotoku_Tag {
    CCmxIsValueString Syurui;   // kind text
    CCmxIsValueString Basyo;    // place text
    CCmxIsValueBCD Keihi;       // expenses
    CCmxIsValueBCD SasihikiGo;  // adjusted difference (after a carried-forward loss or the offset)
    CCmxIsValueBCD Sasihiki;    // difference of revenue and expenses
    CCmxIsValueString Kakko;    // bracket text
    CCmxIsValueBCD Koujo;       // special deduction
};
using RvBunriLines = std::vector<_SISC_300_Syotoku_Tag>;

// Item 9818: builds the list from nothing on every run; the lines live only
// for the run (nothing reads them between runs).
class CRvSISC_300_Bunri_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9818;
    static constexpr int kReads[] = {9830,
                                     RV_READS_TANKI_IPPAN,
                                     RV_READS_TANKI_KEIGEN,
                                     RV_READS_CHOKI_IPPAN,
                                     RV_READS_CHOKI_TOKUTEI,
                                     RV_READS_CHOKI_KEIKA,
                                     RV_READS_SONEKI,
                                     RV_READS_HAND,
                                     7601,
                                     -1};
    explicit CRvSISC_300_Bunri_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        ClearGroup(kFirstGroup);
        ClearGroup(kSecondGroup);
        RvBunriLines lines;
        switch (RvxGetBunriSentaku(Id(9830), 0)) {
        case 0: FromTheIncomes(lines); break;
        case 1: FromTheTypedRows(lines); break;
        default: break;
        }
        Place(lines);
        return 1;
    }

private:
    // Every row of the group's items emptied; the rows stay.
    void ClearGroup(const int (&group)[7])
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        const int rows = RvRowCount(Id(group[0]));
        for (int r = 0; r < rows; ++r)
            for (int id : group)
                CIDObject::zClearValue(Id(id), r);
    }

    // One line per kind that has an income, in the order of the kinds. The
    // adjusted difference is the one after the carried-forward loss where a
    // loss was carried (the loss deducted an amount other than 0); a
    // deduction of 0 alone carries nothing, and the line then follows the
    // rule of no deduction, so that no bracket stands beside a difference no
    // carried loss reduced.
    void FromTheIncomes(RvBunriLines& lines)
    {
        const bool offsetHere = RvAxSonekiSyoriUmuHantei() == 1;
        const CCmxIsValueBCD zero(0);
        for (const RvBunriSource& s : kSources) {
            if (NumAt(s.syotoku, 0).IsNull())
                continue;
            _SISC_300_Syotoku_Tag line;
            line.Sasihiki = NumAt(s.sasihiki, 0);
            const CCmxIsValueBCD carried = NumAt(s.kurikosi, 0);
            if (!carried.IsNull() && carried != zero)
                line.SasihikiGo = NumAt(s.sasihikiGoKurikosi, 0);
            else if (!offsetHere && NumAt(s.sasihikiGoTuusan, 0) != line.Sasihiki)
                line.SasihikiGo = NumAt(s.sasihikiGoTuusan, 0);
            line.Syurui = TextAt(s.syurui, 0);
            line.Basyo = TextAt(s.basyo, 0);
            line.Keihi = NumAt(s.keihi, 0);
            line.Koujo = NumAt(s.koujo, 0);
            if (!offsetHere && !line.SasihikiGo.IsNull() && !line.Sasihiki.IsNull())
                line.Kakko = CCmxIsValueString(kBracket);
            lines.push_back(line);
        }
    }

    // One line per typed row that holds anything; the place is the first
    // place text right-aligned in 24 characters (24 blanks for an empty one)
    // followed by the second.
    void FromTheTypedRows(RvBunriLines& lines)
    {
        const int rows = RvRowCount(Id(kHandKind));
        for (int i = 0; i < rows; ++i) {
            _SISC_300_Syotoku_Tag line;
            line.Syurui = TextAt(kHandKind, i);
            if (!TextAt(kHandPlace1, i).IsNull() || !TextAt(kHandPlace2, i).IsNull())
                line.Basyo = CCmxIsValueString(CmxFormatString("%24s", Id(kHandPlace1), i)) + TextAt(kHandPlace2, i);
            line.Keihi = NumAt(kHandExpenses, i);
            line.SasihikiGo = NumAt(kHandAdjusted, i);
            line.Sasihiki = NumAt(kHandDifference, i);
            line.Koujo = NumAt(kHandDeduction, i);
            if (!line.SasihikiGo.IsNull() && !line.Sasihiki.IsNull())
                line.Kakko = CCmxIsValueString(kBracket);
            if (!line.Syurui.IsNull() || !line.Basyo.IsNull() || !line.Keihi.IsNull() || !line.SasihikiGo.IsNull() ||
                !line.Sasihiki.IsNull() || !line.Koujo.IsNull())
                lines.push_back(line);
        }
    }

    // Two lines or fewer go to the first group; three put the first line
    // there and the other two on the second group's last rows; four fill the
    // second group; five or more are cut to three and their total.
    void Place(RvBunriLines& lines)
    {
        const int n = static_cast<int>(lines.size());
        if (n <= 2) {
            for (int r = 0; r < n; ++r)
                Write(kFirstGroup, r, lines[r]);
            return;
        }
        if (n == 3) {
            Write(kFirstGroup, 0, lines[0]);
            Write(kSecondGroup, 2, lines[1]);
            Write(kSecondGroup, 3, lines[2]);
            return;
        }
        if (n > kSecondGroupLines) {
            const _SISC_300_Syotoku_Tag total = Total(lines, kSecondGroupLines - 1);
            lines.resize(kSecondGroupLines - 1);
            lines.push_back(total);
        }
        for (int r = 0; r < kSecondGroupLines; ++r)
            Write(kSecondGroup, r, lines[r]);
    }

    // The summary of the lines from the first given on: the expenses, the
    // differences (the adjusted one where a line has it) and the special
    // deductions summed, each null only when every line's is.
    static _SISC_300_Syotoku_Tag Total(const RvBunriLines& lines, int first)
    {
        _SISC_300_Syotoku_Tag total;
        total.Basyo = CCmxIsValueString(kOthersTotal);
        for (std::size_t i = static_cast<std::size_t>(first); i < lines.size(); ++i) {
            const _SISC_300_Syotoku_Tag& line = lines[i];
            total.Keihi += line.Keihi;
            total.Sasihiki += line.SasihikiGo.IsNull() ? line.Sasihiki : line.SasihikiGo;
            total.Koujo += line.Koujo;
        }
        return total;
    }

    // A line's seven fields into the group's seven items at the row (a row
    // the items lack takes nothing).
    void Write(const int (&group)[7], int row, const _SISC_300_Syotoku_Tag& line)
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        CIDObject::zSetStringValue(Id(group[0]), row, line.Syurui);
        CIDObject::zSetStringValue(Id(group[1]), row, line.Basyo);
        CIDObject::zSetBCDValue(Id(group[2]), row, line.Keihi);
        CIDObject::zSetBCDValue(Id(group[3]), row, line.SasihikiGo);
        CIDObject::zSetBCDValue(Id(group[4]), row, line.Sasihiki);
        CIDObject::zSetStringValue(Id(group[5]), row, line.Kakko);
        CIDObject::zSetBCDValue(Id(group[6]), row, line.Koujo);
    }
};

// Item 9819: the typed rows are locked unless the typed method is chosen.
inline constexpr int kByHand[] = {1, -1};
RV_ITEM(CRvSISC_300_Bunri_Lock, CRvFlagOf<CIDCalcBOOL>, 9819, (9830), RvxGetBunriSentaku, kByHand, true);

// Item 9820: the differences of every line of both groups, the adjusted one
// where a line has it; null only when every line's is.
class CRvSISC_300_00650 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9820;
    static constexpr int kReads[] = {9807, 9814, 9808, 9815, -1};
    explicit CRvSISC_300_00650(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        AddGroup(9807, 9808);
        AddGroup(9814, 9815);
        return 1;
    }

private:
    void AddGroup(int adjusted, int difference)
    {
        const int rows = RvRowCount(Id(adjusted));
        for (int r = 0; r < rows; ++r) {
            const CCmxIsValueBCD a = NumAt(adjusted, r);
            m_Value += a.IsNull() ? NumAt(difference, r) : a;
        }
    }
};

RV_ITEM(CRvSISC_300_00880, CRvChain<CIDCalcNumber>, 9821, (9810, 9817), "SS");

RV_ITEM(CRvSISC_300_D3430_Sentaku, CRvInput<CIDInputNumber>, 9830, (), RvxGetBunriInitValue);

}  // namespace

// The typed rows' row number.
RV_MAKE(9843, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/returns/SISC/SISC_300_Bunri.items.inc"
