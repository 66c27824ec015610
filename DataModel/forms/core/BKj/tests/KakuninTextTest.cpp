// The printed confirmation questions: the texts 3320 and 3321 start from the
// office's stored wording or the built-in text; the control 3322 cuts them
// into the checklists' rows; the cut itself, case by case.
#include "DataModel/forms/core/BKj/RvKakuninText.h"
#include "DataModel/helpers/records/RvUserSettings.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <deque>
#include <string>
#include <vector>

using namespace kittest;

namespace {

std::string Str(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

std::vector<std::string> Split(const std::string& text, int maxLines, int width)
{
    CStringArray lines;
    lines.Add("stale");
    SplitKakuninText(CString(text.data(), static_cast<int>(text.size())), maxLines, width, lines);
    std::vector<std::string> out;
    for (int i = 0; i < lines.GetSize(); ++i)
        out.push_back(Str(lines[i]));
    return out;
}

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// Short paragraphs "P1" to "Pn" joined by CR LF.
std::string Paragraphs(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "\r\n" : "") + std::string("P") + std::to_string(i);
    return text;
}

std::vector<std::string> Shorts(int n)
{
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back("P" + std::to_string(i));
    return out;
}

template <class V, class... T>
std::vector<V> Join(std::vector<V> a, const T&... more)
{
    (a.insert(a.end(), more.begin(), more.end()), ...);
    return a;
}

TEST(KakuninText, CutIntoPrintedLines)
{
    const std::string wide = "あ";  // two bytes
    struct Case {
        int line;
        const char* name;
        std::string text;
        int maxLines, width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {__LINE__, "nothing", "", 10, 120, {}},
        {__LINE__,
         "250 single-byte characters",
         Repeat('a', 250),
         10,
         120,
         {Repeat('a', 120), Repeat('a', 120), Repeat('a', 10)}},
        {__LINE__,
         "a double-byte character on bytes 120 and 121",
         Repeat('a', 119) + wide + "bc",
         10,
         120,
         {Repeat('a', 119), wide + "bc"}},
        {__LINE__,
         "a double-byte character on bytes 119 and 120 fits",
         Repeat('a', 118) + wide + "bc",
         10,
         120,
         {Repeat('a', 118) + wide, "bc"}},
        {__LINE__, "exactly the width", Repeat('a', 120), 10, 120, {Repeat('a', 120)}},
        {__LINE__, "a blank line vanishes", "A\r\n\r\nB", 10, 120, {"A", "B"}},
        {__LINE__, "a line break at the end gives no line", "A\r\n", 10, 120, {"A"}},
        {__LINE__, "only line breaks", "\r\n\r\n", 10, 120, {}},
        {__LINE__, "a lone CR and a lone LF stay in their line", "A\rB\r\nC\nD", 10, 120, {"A\rB", "C\nD"}},
        {__LINE__, "11 short paragraphs for 10 lines", Paragraphs(11), 10, 120, Shorts(10)},
        {__LINE__, "the paragraph begun below the limit is taken whole", Paragraphs(9) + "\r\n" + Repeat('x', 300), 10,
         120, Join(Shorts(9), std::vector<std::string>{Repeat('x', 120), Repeat('x', 120), Repeat('x', 60)})},
        {__LINE__, "no paragraph after the limit", Paragraphs(9) + "\r\n" + Repeat('x', 300) + "\r\nQ", 10, 120,
         Join(Shorts(9), std::vector<std::string>{Repeat('x', 120), Repeat('x', 120), Repeat('x', 60)})},
        {__LINE__, "no lines wanted", "A", 0, 120, {}},
        // A byte that is no character does not make a longer line: every line keeps to the width.
        {__LINE__,
         "an invalid byte behind the width",
         Repeat('a', 120) + "\xFF" + Repeat('b', 130),
         10,
         120,
         {Repeat('a', 120), "\xFF" + Repeat('b', 119), Repeat('b', 11)}},
        // Every line takes a character, even where the width holds none.
        {__LINE__, "a width of one byte", wide + "a" + wide, 10, 1, {wide, "a", wide}},
        {__LINE__, "a width of none", "ab", 10, 0, {"a", "b"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Split(c.text, c.maxLines, c.width);
        EXPECT_EQ(lines, c.lines) << "line " << c.line << " (" << c.name << ")";
        for (const std::string& l : lines)
            EXPECT_LE(static_cast<int>(l.size()), std::max(c.width, 2)) << "line " << c.line;
    }
}

// The built-in wordings, line by line as the checklists print them.
const std::vector<std::string> kBuiltInHoken = {
    "1. "
    "社会保険料(国民健康保険料)の年間支払額を確認しましたか。・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "2. "
    "国民年金保険料の年間支払額を確認しましたか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "   (国民年金保険料及び国民年金基金の掛金については、控除証明書等を添付します。)",
    "3. "
    "小規模企業共済等掛金の年間支払額を確認しましたか。(支払った掛金額の証明書を添付します。)・・・・・・・("
    "はい・いいえ)",
    "4. "
    "生命保険料の年間支払額を確認しましたか。(保険料控除証明書を添付します。)・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "5. "
    "地震保険料及び旧長期損害保険料の年間支払額を確認しましたか。(保険料控除証明書を添付します。)・・・・・("
    "はい・いいえ)",
    "6. "
    "本年中に支払った医療費、または特定一般用医薬品等購入費を集計しましたか。・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "   (支払った医療費等が一定額以上の場合は医療費控除が受けられます。)",
    "7. "
    "支払った医療費等から控除される補填金がありますか。・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
};
const std::vector<std::string> kBuiltInSyotoku = {
    "1. "
    "年の途中で引っ越し(住所変更)をしていますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "2. "
    "還付を受ける金融機関に登録・変更がありますか。(還付がない場合でも登録することができます。)・・・・・・("
    "はい・いいえ)",
    "3. "
    "寡婦、ひとり親に該当するか検討しましたか。(適用要件については事務所にお問い合わせください。)・・・・・("
    "はい・いいえ)",
    "4. "
    "配偶者の収入に変動がありますか。(収入がある場合は、その種類及び金額を備考欄に記載してください。)・・・("
    "はい・いいえ)",
    "5. "
    "各親族の収入に変動がありますか。(収入がある場合は、その種類及び金額を備考欄に記載してください。)・・・("
    "はい・いいえ)",
    "6. "
    "本年中に生まれた子供がいますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "7. "
    "本年中に学校等を卒業し、就職した親族がいますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "   (収入がある場合は、その種類及び金額を備考欄に記載してください。)",
    "8. "
    "本年から納税者又は配偶者の両親のうち生計を一にした方はいますか。・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "9. "
    "本年から配偶者や親族のうち別居、障害者又は満70歳以上となった方はいますか。・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "10.前年の途中で死亡した配偶者や親族はいますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "11.本年の途中で死亡した配偶者や親族はいますか。・・・・・・・・・・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
    "12.本年から配偶者又は扶養親族のうち事業専従者とした方はいますか。・・・・・・・・・・・・・・・・・・・・("
    "はい・いいえ)",
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

TEST(KakuninText, BuiltInWordings)
{
    const std::string hoken = Str(RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_HKN().Text());
    const std::string syotoku = Str(RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_SNK().Text());
    EXPECT_EQ(hoken.size(), 995u);
    EXPECT_EQ(syotoku.size(), 1519u);
    EXPECT_EQ(helpertest::Hex(hoken), helpertest::Hex(Joined(kBuiltInHoken)));
    EXPECT_EQ(helpertest::Hex(syotoku), helpertest::Hex(Joined(kBuiltInSyotoku)));
    // Each built-in text fits its sheet: 10 and 15 lines of 120 bytes.
    EXPECT_EQ(Split(hoken, 10, 120), kBuiltInHoken);
    EXPECT_EQ(Split(syotoku, 15, 120), kBuiltInSyotoku);
}

const char kProductKey[] = "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt\"\n";

// The confirmation items over the sheets' rows: 15 rows of 14892 and 10 of
// 14937 (the two confirmation sheets' plain row texts), as a record brings
// them.
class KakuninItems : public CRvKitTest {
protected:
    void MakeWithRows(int snkRows, int hknRows)
    {
        m_Factory->MakeFamilies({"BKj"});
        m_Factory->Make(14892);
        m_Factory->Make(14937);
        CIDObject::zSetArraySize(14892, snkRows);
        CIDObject::zSetArraySize(14937, hknRows);
    }
    void Runs(const std::vector<RvScenario>& scenarios, int snkRows = 15, int hknRows = 10)
    {
        RunOn([&] { MakeWithRows(snkRows, hknRows); }, scenarios);
    }
};

// Cells of rows 0 to rows - 1: the lines from row 0, null after them. The
// texts are kept for the cells to point to.
std::vector<RvCell> RowsHold(int id, const std::vector<std::string>& lines, int rows)
{
    static std::deque<std::string> kept;
    std::vector<RvCell> cells;
    for (int r = 0; r < rows; ++r) {
        const char* value = RV_NULL;
        if (r < static_cast<int>(lines.size())) {
            kept.push_back(lines[static_cast<std::size_t>(r)]);
            value = kept.back().c_str();
        }
        cells.push_back({id, r, value});
    }
    return cells;
}

TEST_F(KakuninItems, WithoutStoredWordingTheBuiltInTextIsPrinted)
{
    helpertest::SettingsFolder settings;
    const std::string hoken = Joined(kBuiltInHoken), syotoku = Joined(kBuiltInSyotoku);
    std::vector<RvCell> expects = Join(RowsHold(14937, kBuiltInHoken, 10), RowsHold(14892, kBuiltInSyotoku, 15));
    expects.push_back({3321, 0, hoken.c_str()});
    expects.push_back({3320, 0, syotoku.c_str()});
    Runs({
        {__LINE__, "the built-in lines from row 0, the other rows empty", {}, expects},
    });
    EXPECT_EQ(ValueText(14937, 2).substr(0, 4), "   (");
    EXPECT_EQ(CIDObject::zGetArraySize(14937), 10);
    EXPECT_EQ(CIDObject::zGetArraySize(14892), 15);
}

TEST_F(KakuninItems, AnEmptyStoredWordingPrintsNothing)
{
    helpertest::SettingsFolder settings;
    settings.Machine(kProductKey);
    RvxSetKakuninjikouSyotoku(CCmxIsValueString());
    const std::string hoken = Joined(kBuiltInHoken);
    Runs({
        {__LINE__,
         "the returns' questions stored empty",
         {},
         Join(RowsHold(14892, {}, 15), std::vector<RvCell>{{3320, 0, RV_NULL}, {3321, 0, hoken.c_str()}})},
        {__LINE__,
         "a row left over from before is emptied when the text changes",
         {{14892, 3, "old"}, {3320, 0, "Q"}},
         {{14892, 0, "Q"}, {14892, 3, RV_NULL}},
         {{{{3320, 0, RV_NULL}}, RowsHold(14892, {}, 15)}}},
    });
}

TEST_F(KakuninItems, TheStoredWordingAndTheRecordsText)
{
    helpertest::SettingsFolder settings;
    settings.Machine(kProductKey);
    RvxSetKakuninjikouHoken(CCmxIsValueString("1. 確認しましたか。\r\n\r\n2. はい"));
    Runs({
        {__LINE__,
         "the office's wording",
         {},
         {{3321, 0, "1. 確認しましたか。\r\n\r\n2. はい"},
          {14937, 0, "1. 確認しましたか。"},
          {14937, 1, "2. はい"},
          {14937, 2, RV_NULL}}},
        {__LINE__,
         "the text stored with the return replaces it",
         {{3321, 0, "A\r\nB\r\nC"}},
         {{14937, 0, "A"}, {14937, 1, "B"}, {14937, 2, "C"}},
         {{{{3321, 0, "D"}}, {{14937, 0, "D"}, {14937, 1, RV_NULL}, {14937, 2, RV_NULL}}}}},
    });
}

TEST_F(KakuninItems, LinesWithoutARowAreDropped)
{
    helpertest::SettingsFolder settings;
    const std::string text = Paragraphs(9) + "\r\n" + Repeat('x', 300);
    const std::vector<RvCell> expects =
        RowsHold(14937, Join(Shorts(9), std::vector<std::string>{Repeat('x', 120)}), 10);
    Runs({{__LINE__, "12 lines for 10 rows", {{3321, 0, text.c_str()}}, expects}});
    EXPECT_EQ(CIDObject::zGetArraySize(14937), 10);
    // With fewer rows the sheet keeps its count as well.
    Runs({{__LINE__,
           "9 lines for 3 rows",
           {},
           {{14937, 0, kBuiltInHoken[0].c_str()}, {14937, 2, kBuiltInHoken[2].c_str()}}}},
         15, 3);
    EXPECT_EQ(CIDObject::zGetArraySize(14937), 3);
}

TEST_F(KakuninItems, RestoringTheInitialValueEmptiesTheText)
{
    helpertest::SettingsFolder settings;
    Fresh();
    MakeWithRows(15, 10);
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    ASSERT_EQ(ValueText(14937, 0), kBuiltInHoken[0]);
    CIDObject::zInitializeValue(3321, 0);
    EXPECT_EQ(ValueText(3321, 0), "<null>");
    EXPECT_EQ(ValueText(14937, 0), "<null>");
    EXPECT_EQ(ValueText(14892, 0), kBuiltInSyotoku[0]);
}

}  // namespace
