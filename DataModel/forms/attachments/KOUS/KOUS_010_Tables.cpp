// The three income tables of the request for correction, rebuilt from the
// return on every calculation of their controls:
//   table 1 (rows 20329): the aggregate-taxation incomes of the first page of
//     return form B, one row per income line that holds an amount (0
//     included), in the fixed order of the page;
//   table 2 (rows 20332): the separately taxed incomes, one row per kind
//     present, with its text and amount, from the third page of the return,
//     or on a loss return from the fourth page;
//   table 3 (rows 20337): for the same kinds a pair of amounts each, two
//     kinds to a row (left, right).
// Each control removes every row of its table first, so that no row of an
// earlier run, nor one the user added by hand, outlives the next run. The
// third page wins when both the third and the fourth page are selected; with
// neither, tables 2 and 3 stay without rows.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include <vector>

namespace {

CCmxIsValueBCD Amount(int id) { return CIDObject::zGetBCDValue(id, 0); }
// Item first, or item second when first is null.
CCmxIsValueBCD FirstElse(int first, int second)
{
    const CCmxIsValueBCD a = Amount(first);
    return a.IsNull() ? Amount(second) : a;
}

// --- table 1 ---------------------------------------------------------------------------------------

struct RvKousIncomeLine {
    int amount;
    const char* text;
    int companion;  // -1 for a line without a companion text
};

inline constexpr RvKousIncomeLine kKousIncomeLines[] = {
    {9003, "事業 営業等", 9002}, {9005, "事業 農業", 9004},    {9007, "不動産", 9006},      {9008, "利子", -1},
    {9009, "配当", -1},          {9011, "給与", -1},           {9012, "雑 公的年金等", -1}, {9014, "雑 業務", 9013},
    {9016, "雑 その他", 9015},   {9018, "総合譲渡・一時", -1},
};

RV_GROUP(CRvKOUS_010_Meisai1_Struct, 20329, (20326, 20327, 20328));

class CRvKOUS_010_Meisai1_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 20221;
    static constexpr int kReads[] = {9003, 9005, 9007, 9008, 9009, 9011, 9012, 9014,
                                     9016, 9018, 9002, 9004, 9006, 9013, 9015, -1};
    explicit CRvKOUS_010_Meisai1_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CRvListBuilder list(20329);
        for (const RvKousIncomeLine& line : kKousIncomeLines) {
            const CCmxIsValueBCD amount = Amount(line.amount);
            if (amount.IsNull())
                continue;
            const int r = list.Append();
            if (r < 0)
                return 1;
            list.Text(20326, r, CCmxIsValueString(line.text));
            if (line.companion != -1)
                list.Copy(20327, r, line.companion, 0);
            list.Amount(20328, r, amount);
        }
        return 1;
    }
};

// --- the separately taxed kinds of tables 2 and 3 ----------------------------------------------------

// Which page of the return the separately taxed kinds come from.
enum class RvKousPage { None, Third, Fourth };

// The third page (kind 50) wins over the fourth (kind 60).
RvKousPage KousPage()
{
    if (RvAxChkSinkokusyoKubun(50) == 1)
        return RvKousPage::Third;
    if (RvAxChkSinkokusyoKubun(60) == 1)
        return RvKousPage::Fourth;
    return RvKousPage::None;
}

inline constexpr int kKousSteps = 7;

// The step's amount of table 2 and its text: null when the kind is absent.
// Reads only the items that tell whether a kind is present.
CCmxIsValueBCD KousStepAmount(RvKousPage page, int step, const char** text)
{
    static const char* const kTexts[kKousSteps] = {
        "分離短期譲渡所得",       "分離長期譲渡所得", nullptr,    "上場株式等の分離配当所得等",
        "先物取引の分離雑所得等", "山林所得",         "退職所得",
    };
    const bool third = page == RvKousPage::Third;
    *text = kTexts[step];
    switch (step) {
    case 0: return third ? Amount(9730) + Amount(9731) : Amount(7633);
    case 1: return third ? Amount(9732) + Amount(9733) + Amount(9734) : Amount(7637);
    case 2: {
        const CCmxIsValueBCD general = third ? FirstElse(9735, 9736) : Amount(7638);
        const CCmxIsValueBCD listed = third ? FirstElse(9739, 9740) : Amount(7639);
        if (!general.IsNull() && !listed.IsNull())
            *text = "一般・上場株式の譲渡所得等";
        else if (!general.IsNull())
            *text = "一般株式等の譲渡所得等";
        else
            *text = "上場株式等の譲渡所得等";
        return general + listed;
    }
    case 3: return third ? FirstElse(9743, 9744) : Amount(7640);
    case 4: return third ? FirstElse(9747, 9748) : Amount(7641);
    case 5: return third ? FirstElse(9751, 9752) : Amount(9920);
    default: return third ? FirstElse(9755, 9756) : Amount(9933);
    }
}

// --- table 2 ---------------------------------------------------------------------------------------

RV_GROUP(CRvKOUS_010_Meisai2_Struct, 20332, (20330, 20331));

class CRvKOUS_010_Meisai2_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 20222;
    static constexpr int kReads[] = {375,  371,  9730, 9731, 9732, 9733, 9734, 9735, 9736, 9739, 9740, 9743, 9744, 9747,
                                     9748, 9751, 9752, 9755, 9756, 7633, 7637, 7638, 7639, 7640, 7641, 9920, 9933, -1};
    explicit CRvKOUS_010_Meisai2_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CRvListBuilder list(20332);
        m_Built = 0;
        m_Texts.clear();
        m_Amounts.clear();
        const RvKousPage page = KousPage();
        if (page != RvKousPage::None) {
            for (int step = 0; step < kKousSteps; ++step) {
                const char* text = nullptr;
                const CCmxIsValueBCD amount = KousStepAmount(page, step, &text);
                if (amount.IsNull())
                    continue;
                m_Texts.emplace_back(CString(text));
                m_Amounts.push_back(amount);
            }
            m_Built = 1;
        }
        if (m_Built != 1)
            return 1;
        const int n = static_cast<int>(m_Texts.size());
        list.Size(n);
        for (int i = 0; i < n; ++i) {
            list.Text(20330, i, m_Texts[i]);
            list.Amount(20331, i, m_Amounts[i]);
        }
        return 1;
    }

private:
    // The kinds of the last run: texts and amounts, always of equal length.
    std::vector<CCmxIsValueString> m_Texts;
    std::vector<CCmxIsValueBCD> m_Amounts;
    int m_Built = 0;
};

// --- table 3 ---------------------------------------------------------------------------------------

RV_GROUP(CRvKOUS_010_Meisai3_Struct, 20337, (20333, 20334, 20335, 20336));

// The pairs of a step: the first and second amount on the third page and,
// on the fourth page, the items added up for the first amount (-1 ended;
// none for forestry and retirement, whose first amount stays null) and the
// second amount (-1: the constant 0).
struct RvKousPair {
    int third[2];
    int fourthFirst[4];
    int fourthSecond;
};

inline constexpr RvKousPair kKousPairs[kKousSteps] = {
    {{9767, 9796}, {7695, 7696, -1}, 7707},
    {{9775, 9797}, {7697, 7698, 7699, -1}, 7711},
    {{9781, 9798}, {7702, -1}, 7712},
    {{9784, 9799}, {7703, -1}, 7713},
    {{9787, 9800}, {7704, -1}, 7714},
    {{9790, 9801}, {-1}, -1},
    {{9793, 9802}, {-1}, -1},
};

class CRvKOUS_010_Meisai3_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 20223;
    static constexpr int kReads[] = {375,  371,  9730, 9731, 9767, 9796, 9732, 9733, 9734, 9775, 9797, 9735, 9736, 9739,
                                     9740, 9781, 9798, 9743, 9744, 9784, 9799, 9747, 9748, 9787, 9800, 9751, 9752, 9790,
                                     9801, 9755, 9756, 9793, 9802, 7633, 7695, 7696, 7707, 7637, 7697, 7698, 7699, 7711,
                                     7638, 7639, 7702, 7712, 7640, 7703, 7713, 7641, 7704, 7714, 9920, 9933, -1};
    explicit CRvKOUS_010_Meisai3_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CRvListBuilder list(20337);
        m_Built = 0;
        m_Firsts.clear();
        m_Seconds.clear();
        const RvKousPage page = KousPage();
        if (page != RvKousPage::None) {
            for (int step = 0; step < kKousSteps; ++step) {
                const char* text = nullptr;
                if (KousStepAmount(page, step, &text).IsNull())
                    continue;
                const RvKousPair& pair = kKousPairs[step];
                if (page == RvKousPage::Third) {
                    m_Firsts.push_back(Amount(pair.third[0]));
                    m_Seconds.push_back(Amount(pair.third[1]));
                    continue;
                }
                CCmxIsValueBCD first;
                for (const int* id = pair.fourthFirst; *id != -1; ++id)
                    first = first + Amount(*id);
                m_Firsts.push_back(first);
                m_Seconds.push_back(pair.fourthSecond == -1 ? CCmxIsValueBCD(0) : Amount(pair.fourthSecond));
            }
            m_Built = 1;
        }
        if (m_Built != 1)
            return 1;
        // The table gets a row per pair, although only the first half of
        // them receive values, two pairs to a row.
        const int n = static_cast<int>(m_Firsts.size());
        list.Size(n);
        int left = 0;
        int right = 0;
        for (int i = 0; i < n; ++i) {
            if (i % 2 == 0) {
                list.Amount(20333, left, m_Firsts[i]);
                list.Amount(20335, left, m_Seconds[i]);
                ++left;
            } else {
                list.Amount(20334, right, m_Firsts[i]);
                list.Amount(20336, right, m_Seconds[i]);
                ++right;
            }
        }
        return 1;
    }

private:
    // The pairs of the last run: first and second amounts, always of equal
    // length.
    std::vector<CCmxIsValueBCD> m_Firsts;
    std::vector<CCmxIsValueBCD> m_Seconds;
    int m_Built = 0;
};

}  // namespace

#include "DataModel/forms/attachments/KOUS/KOUS_010_Tables.items.inc"
