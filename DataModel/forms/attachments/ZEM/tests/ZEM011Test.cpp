// The power of attorney for tax representation, as scenarios worked out by
// hand from the sheet's rules: the print copies, the document date and its
// texts, the addressee, the agent, the taxpayer (with the heirs' rows of a
// deceased person's return), the tax-item blocks with their designations,
// barred inputs, entered flags and period texts, the notices and the scope.
// The heirs' rows and the deceased's name stand in as plain inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class PowerOfAttorney : public CRvKitTest {
protected:
    PowerOfAttorney()
    {
        m_StandInFirst = {11817, {11880, {11825, 11821, 11822, 11841, 11842, 11843}}};
        m_PrintOptionsOff = true;
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"ZEM"}, scenarios); }
};

// The text form of an item at row 0 ("<null>" for none).
std::string TextOf(int id)
{
    const CCmxIsValueString v = CIDObject::zGetStringValue(id, 0);
    return v.IsNull() ? "<null>" : std::string(v.GetString());
}

// 1 when the item's row 0 is barred from entry.
int Barred(int id)
{
    auto* state = dynamic_cast<CCmxIDDisableInputState*>(CIDObject::zGetIDObject(id, 0));
    return state ? state->IsDisableInput() : -1;
}

TEST_F(PowerOfAttorney, PrintCopiesFollowTheirOptions)
{
    // clang-format off
    Run({
        {__LINE__, "options off: every copy empty",
         {{16598, 0, "A-12"}, {4, 0, "山田太郎"}, {16757, 0, "依頼者"}, {16759, 0, "受付"}},
         {{16599, 0, N}, {16630, 0, N}, {16758, 0, N}, {16760, 0, N}}},
        {__LINE__, "options on: the sources",
         {{988, 0, "TRUE"}, {989, 0, "TRUE"}, {992, 0, "TRUE"}, {993, 0, "TRUE"},
          {16598, 0, "A-12"}, {4, 0, "山田太郎"}, {16757, 0, "依頼者"}, {16759, 0, "受付"}, {16767, 0, "番号"}},
         {{16599, 0, "A-12"}, {16630, 0, "山田太郎"}, {16758, 0, "依頼者"}, {16760, 0, "受付"}, {16768, 0, "番号"}},
         {{{{988, 0, "FALSE"}}, {{16599, 0, N}}}}},
    });
    // clang-format on
}

TEST_F(PowerOfAttorney, Addressee)
{
    // clang-format off
    Run({
        {__LINE__, "a short name gets the suffix", {{16, 0, "麹町"}}, {{16604, 0, "麹町税務署長"}}},
        {__LINE__, "22 bytes still get it", {{16, 0, "千代田千代田千代田千代"}},
         {{16604, 0, "千代田千代田千代田千代税務署長"}}},
        {__LINE__, "23 bytes are taken as they stand", {{16, 0, "千代田千代田千代田千代A"}},
         {{16604, 0, "千代田千代田千代田千代A"}}},
        {__LINE__, "no name, no addressee", {}, {{16604, 0, N}}},
    });
    // clang-format on
}

TEST_F(PowerOfAttorney, DocumentDateAndItsTexts)
{
    Run({
        {__LINE__,
         "the common date",
         {{2926, 0, "5"}, {2927, 0, "5"}, {2928, 0, "12"}, {2929, 0, "1"}},
         {{16600, 0, "5"}, {16601, 0, "5"}, {16602, 0, "12"}, {16603, 0, "1"}}},
    });
    MakeFamilies({"ZEM"});
    CIDObject::zSetBCDValue(2926, 0, CCmxIsValueBCD(5));
    CIDObject::zSetBCDValue(2927, 0, CCmxIsValueBCD(5));
    CIDObject::zSetBCDValue(2929, 0, CCmxIsValueBCD(31));
    CIDObject::zCalcAll();
    EXPECT_EQ(TextOf(16600), "令和");
    EXPECT_EQ(TextOf(16601), "05");
    EXPECT_EQ(TextOf(16602), "<null>");  // no month: no text
    EXPECT_EQ(TextOf(16603), "31");
}

TEST_F(PowerOfAttorney, AgentKind)
{
    // clang-format off
    Run({
        {__LINE__, "tax accountant corporation", {{16615, 0, "2"}}, {{16617, 0, "TRUE"}, {16618, 0, "FALSE"}}},
        {__LINE__, "tax accountant", {{16615, 0, "1"}}, {{16617, 0, "FALSE"}, {16618, 0, "TRUE"}}},
        {__LINE__, "none", {{16615, 0, "1"}, {16615, 0, "0"}}, {{16617, 0, "FALSE"}, {16618, 0, "FALSE"}}},
        {__LINE__, "a position the list does not hold keeps the flags", {{16615, 0, "2"}, {16615, 0, "5"}},
         {{16617, 0, "TRUE"}, {16618, 0, "FALSE"}}},
        {__LINE__, "second agent: tax accountant", {{16752, 0, "1"}}, {{16753, 0, "税理士"}}},
        {__LINE__, "second agent: corporation", {{16752, 0, "2"}}, {{16753, 0, "税理士法人"}}},
        {__LINE__, "second agent: none", {{16752, 0, "2"}, {16752, 0, "0"}}, {{16753, 0, N}}},
        {__LINE__, "the agent list, one text a row", {{16616, 2, RV_ROWS}},
         {{16616, 0, "該当なし"}, {16616, 1, "税理士"}, {16616, 2, "税理士法人"}}},
    });
    // clang-format on
}

// The heirs' rows: 佐藤花子 and 山田太郎.
const std::vector<RvCell> kHeirs = {
    {11825, 0, "佐藤花子"}, {11821, 0, "大阪市北区"},     {11841, 0, "06"},
    {11825, 1, "山田太郎"}, {11821, 1, "東京都千代田区"}, {11822, 1, "一丁目1"},
    {11841, 1, "03"},       {11842, 1, "1234"},           {11843, 1, "5678"},
};
// The basic information's two places.
const std::vector<RvCell> kPlaces = {
    {4, 0, "山田太郎"}, {29, 0, "札幌市"}, {30, 0, "中央区"}, {38, 0, "011"}, {39, 0, "111"},  {40, 0, "2222"},
    {51, 0, "仙台市"},  {52, 0, "青葉区"}, {54, 0, "022"},    {55, 0, "333"}, {56, 0, "4444"},
};

TEST_F(PowerOfAttorney, Taxpayer)
{
    // clang-format off
    Run({
        {__LINE__, "deceased: the heir row of the same name, blanks aside",
         Join({Selected({"410"}), kHeirs, kPlaces, {{11817, 0, "山田　太郎"}}}),
         {{16629, 0, "山田　太郎"}, {16631, 0, "東京都千代田区一丁目1"}, {16633, 0, "03"}, {16635, 0, "1234"},
          {16637, 0, "5678"}}},
        {__LINE__, "deceased: no heir row of that name leaves every part empty",
         Join({Selected({"410"}), kHeirs, kPlaces, {{11817, 0, "山田次郎"}}}),
         {{16629, 0, "山田次郎"}, {16631, 0, N}, {16633, 0, N}, {16635, 0, N}, {16637, 0, N}}},
        {__LINE__, "domicile", Join({kPlaces, kHeirs, {{19, 0, "0"}, {11817, 0, "佐藤花子"}}}),
         {{16629, 0, "山田太郎"}, {16631, 0, "札幌市中央区"}, {16633, 0, "011"}, {16635, 0, "111"}, {16637, 0, "2222"}}},
        {__LINE__, "residence: the other place", Join({kPlaces, {{19, 0, "1"}}}),
         {{16631, 0, "仙台市青葉区"}, {16633, 0, "022"}, {16635, 0, "333"}, {16637, 0, "4444"}}},
        {__LINE__, "place of business", Join({kPlaces, {{19, 0, "2"}}}), {{16631, 0, "仙台市青葉区"}, {16633, 0, "022"}}},
        {__LINE__, "no listed jurisdiction: the other place", Join({kPlaces, {{19, 0, "7"}}}),
         {{16631, 0, "仙台市青葉区"}, {16637, 0, "4444"}}},
        {__LINE__, "one line of an address", {{19, 0, "0"}, {29, 0, "札幌市"}}, {{16631, 0, "札幌市"}}},
        {__LINE__, "the print copies", Join({kPlaces, {{19, 0, "0"}, {990, 0, "TRUE"}, {991, 0, "TRUE"}}}),
         {{16632, 0, "札幌市中央区"}, {16634, 0, "011"}, {16636, 0, "111"}, {16638, 0, "2222"}, {16630, 0, N}}},
    });
    // clang-format on
}

TEST_F(PowerOfAttorney, ReturnDate)
{
    Run({
        {__LINE__,
         "the return date",
         {{10, 0, "20250315"}},
         {{16640, 0, "20250315"}, {16641, 0, "5"}, {16642, 0, "7"}, {16643, 0, "3"}, {16644, 0, "15"}}},
    });
}

// A tax-item block by its offset from block 1.
struct Block {
    int offset;
    int Id(int blockOneId) const { return blockOneId + offset; }
};

TEST_F(PowerOfAttorney, TaxItemChoosesTheDesignationAndTheOpenInputs)
{
    struct Case {
        int line;
        int tax;
        int before;
        int after;
        int from, to, freeText, otherName;  // 1 barred
    };
    // clang-format off
    const Case cases[] = {
        {__LINE__, 1, 2, 4, 0, 1, 1, 1},    // 相続税: date designation
        {__LINE__, 14, 0, 1, 0, 0, 1, 0},   // その他入力: business year at first
        {__LINE__, 14, 3, 3, 0, 1, 1, 0},   // its designation kept
        {__LINE__, 14, 5, 5, 1, 1, 0, 0},   // free period text
        {__LINE__, 5, 1, 3, 0, 1, 1, 1},    // 揮発油税 (月分申告): year and month
        {__LINE__, 2, 0, 2, 0, 1, 1, 1},    // 贈与税: year
        {__LINE__, 0, 4, 0, 1, 1, 1, 1},    // no tax: nothing open
        {__LINE__, 13, 2, 0, 1, 1, 1, 1},   // 納税証明書の交付請求: no period
        {__LINE__, 1, 9, 4, 0, 1, 1, 1},    // not in the list: 0 first, then the tax's own
    };
    // clang-format on
    for (const Block b : {Block{0}, Block{18}, Block{36}}) {
        for (const Case& c : cases) {
            MakeFamilies({"ZEM"});
            CIDObject::zSetBCDValue(b.Id(16679), 0, CCmxIsValueBCD(c.tax));
            CIDObject::zSetBCDValue(b.Id(16682), 0, CCmxIsValueBCD(c.before));
            CIDObject::zCalcAll();
            const std::string at = "line " + std::to_string(c.line) + ", block at +" + std::to_string(b.offset);
            EXPECT_EQ(ValueText(b.Id(16682), 0), std::to_string(c.after)) << at;
            EXPECT_EQ(Barred(b.Id(16685)), c.from) << at;
            EXPECT_EQ(Barred(b.Id(16684)), c.from) << at;
            EXPECT_EQ(Barred(b.Id(16690)), c.to) << at;
            EXPECT_EQ(Barred(b.Id(16693)), c.freeText) << at;
            EXPECT_EQ(Barred(b.Id(16680)), c.otherName) << at;
            // the other blocks keep their designation
            for (const int other : {0, 18, 36}) {
                if (other != b.offset) {
                    EXPECT_EQ(ValueText(16682 + other, 0), "0") << at << ", block at +" << other;
                }
            }
        }
    }
}

TEST_F(PowerOfAttorney, TaxItemText)
{
    // clang-format off
    Run({
        {__LINE__, "a listed tax", {{16679, 0, "1"}}, {{16681, 0, "相続税"}}},
        {__LINE__, "other: the name entered", {{16679, 0, "14"}, {16680, 0, "自動車重量税"}},
         {{16681, 0, "自動車重量税"}}},
        {__LINE__, "block 3", {{16715, 0, "12"}}, {{16717, 0, "法定調書"}}},
    });
    // clang-format on
}

// The from date 令和 6 年 3 月 15 日 of block 1.
const std::vector<RvCell> kFrom = {{16684, 0, "5"}, {16685, 0, "6"}, {16686, 0, "3"}, {16687, 0, "15"}};

TEST_F(PowerOfAttorney, PeriodTexts)
{
    // clang-format off
    Run({
        {__LINE__, "inheritance: date of the start", Join({{{16679, 0, "1"}}, kFrom}),
         {{16682, 0, "4"}, {16695, 0, "令和 6年 3月15日相続開始"}}},
        {__LINE__, "another tax by date", Join({{{16679, 0, "4"}}, kFrom}),
         {{16682, 0, "4"}, {16695, 0, "令和 6年 3月15日分"}}},
        {__LINE__, "year", Join({{{16679, 0, "2"}}, kFrom}), {{16682, 0, "2"}, {16695, 0, "令和 6年分"}}},
        {__LINE__, "year and month", Join({{{16679, 0, "3"}}, kFrom}), {{16682, 0, "3"}, {16695, 0, "令和 6年 3月分"}}},
        {__LINE__, "free text", Join({{{16679, 0, "14"}, {16682, 0, "5"}, {16693, 0, "平成30年分ほか"}}, kFrom}),
         {{16695, 0, "平成30年分ほか"}}},
        {__LINE__, "nothing designated", kFrom, {{16682, 0, "0"}, {16695, 0, N}}},
        {__LINE__, "business year with no end: the end prints 0",
         Join({{{16679, 0, "14"}}, kFrom}),
         {{16682, 0, "1"}, {16695, 0, "自 令和 6年 3月15日      至    0年 0月 0日"}}},
        {__LINE__, "business year",
         Join({{{16679, 0, "14"}, {16689, 0, "5"}, {16690, 0, "7"}, {16691, 0, "3"}, {16692, 0, "14"}}, kFrom}),
         {{16695, 0, "自 令和 6年 3月15日      至 令和 7年 3月14日"}}},
        {__LINE__, "block 2 on its own items",
         {{16697, 0, "2"}, {16702, 0, "4"}, {16703, 0, "31"}},
         {{16700, 0, "2"}, {16713, 0, "平成31年分"}, {16695, 0, N}, {16731, 0, N}}},
    });
    // clang-format on
}

TEST_F(PowerOfAttorney, EnteredFlag)
{
    // clang-format off
    Run({
        {__LINE__, "nothing entered", {}, {{16694, 0, "FALSE"}, {16712, 0, "FALSE"}, {16730, 0, "FALSE"}}},
        {__LINE__, "only a to date", {{16690, 0, "7"}}, {{16694, 0, "TRUE"}, {16712, 0, "FALSE"}}},
        {__LINE__, "a tax item in block 3", {{16715, 0, "2"}}, {{16730, 0, "TRUE"}, {16694, 0, "FALSE"}}},
        {__LINE__, "the free text of block 2", {{16711, 0, "自由"}}, {{16712, 0, "TRUE"}}},
    });
    // clang-format on
}

constexpr const char* kNotice1 = "更正の請求に係る更正通知・更正の請求に係る更正の理由がない旨の通知";
constexpr const char* kNotice3 = "予定納税額の通知";

TEST_F(PowerOfAttorney, NoticesAndScope)
{
    const std::string oneAndThree = std::string(kNotice1) + "," + kNotice3;
    // clang-format off
    Run({
        {__LINE__, "notices 1 and 3", {{16732, 0, "TRUE"}, {16734, 0, "TRUE"}},
         {{16743, 0, Stored(oneAndThree)}, {16606, 0, "利用者識別番号 "}}},
        {__LINE__, "only the further notices", {{16737, 0, "TRUE"}, {16738, 0, "通知A"}, {16741, 0, "TRUE"},
          {16742, 0, "通知C"}, {16740, 0, "通知B"}},
         {{16743, 0, "通知A,通知C"}, {16606, 0, N}}},
        {__LINE__, "notice 2 with the identification number", {{16733, 0, "TRUE"}, {190, 0, "0123456789012345"}},
         {{16606, 0, "利用者識別番号 0123456789012345"},
          {16743, 0, "期限後申告書・修正申告書の提出、更正の請求に係る更正があった場合に課する加算税に係る賦課決定通知"}}},
        {__LINE__, "notice 5 and a further one", {{16736, 0, "TRUE"}, {16739, 0, "TRUE"}, {16740, 0, "通知B"}},
         {{16743, 0, "適格請求書発行事業者の登録通知,通知B"}}},
        {__LINE__, "nothing ticked", {{190, 0, "0123456789012345"}}, {{16606, 0, N}, {16743, 0, N}}},
        {__LINE__, "scope: every authority", {{16754, 0, "1"}, {16755, 0, "独自"}},
         {{16756, 0, "納税証明書の交付請求に記載した証明書における一切の権限"}}},
        {__LINE__, "scope: other", {{16754, 0, "2"}, {16755, 0, "独自の範囲"}}, {{16756, 0, "独自の範囲"}}},
        {__LINE__, "scope: none", {{16755, 0, "独自の範囲"}}, {{16756, 0, N}}},
    });
    // clang-format on
}

}  // namespace
