// The source calculators of the blue and white statements through
// CRvSITE_SYOCalc: which pair has which calculator, what each column reads,
// the length rules of the keyed reads, the answers without a calculator, and
// the name of the real-estate properties.
#include "DataModel/forms/core/SITE/tests/SiteSyoFixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace sitesyotest;

namespace {

// Every item the nine statement calculators read, standing in as plain inputs
// (several are calculated on their statements).
const std::vector<RvStandIn> kStatementItems = {
    3879, 3880, 3897, 3902, 3934, 3941, 3942, 3948, 3955, 3956,  // KUAI_010
    6227, 6228, 6245, 6250, 6282, 6289, 6290, 6296, 6303, 6304,  // KUAI_S_010
    4568, 4569, 4590, 4622, 4629, 4630, 4636, 4643,              // KUAN_010
    4292, 4311, 4313, 4320, 4322,                                // KUAF_010
    4996, 4997, 5018, 5023, 5054, 5056, 5061,                    // KUSI_010
    6623, 6624, 6645, 6650, 6681, 6683, 6688,                    // KUSI_S_010
    5410, 5411, 5432, 5465, 5467,                                // KUSN_010
    5214, 5227, 5229, 5235,                                      // KUSF_010
    5644, 5645, 5666, 5671, 5702,                                // KUSIZ_010
};

// The form-selection rows.
const std::vector<int> kSelection = {375, 371};

class SiteSyoSources : public CSiteSyoTest {};

// --- source selection -------------------------------------------------------------------------

struct StatementPair {
    int line;
    int kind;
    int link;
    const char* formKind;  // the statement's form kind
};

// The nine pairs with a calculator over a statement, and the statement's form
// kind.
const StatementPair kStatementPairs[] = {
    {__LINE__, 2, 2, "70"},  {__LINE__, 2, 3, "110"}, {__LINE__, 3, 2, "80"},
    {__LINE__, 3, 3, "120"}, {__LINE__, 4, 2, "100"}, {__LINE__, 4, 3, "140"},
    {__LINE__, 5, 2, "90"},  {__LINE__, 5, 3, "130"}, {__LINE__, 29, 3, "145"},
};

// The other 29 pairs with a calculator, over the payer documents and the
// attachments, each with whether its source has pages (all but the
// distribution-time foreign tax statement).
struct SourcePair {
    int line;
    int kind;
    int link;
    int pages;
};
const SourcePair kOtherPairs[] = {
    {__LINE__, 7, 4, 1},   {__LINE__, 7, 5, 1},   {__LINE__, 7, 6, 1},   {__LINE__, 7, 7, 1},
    {__LINE__, 7, 8, 1},   {__LINE__, 8, 9, 1},   {__LINE__, 9, 9, 1},   {__LINE__, 25, 9, 1},
    {__LINE__, 25, 19, 1}, {__LINE__, 26, 4, 1},  {__LINE__, 26, 5, 1},  {__LINE__, 26, 6, 1},
    {__LINE__, 26, 7, 1},  {__LINE__, 26, 17, 1}, {__LINE__, 22, 4, 1},  {__LINE__, 22, 12, 1},
    {__LINE__, 22, 13, 1}, {__LINE__, 21, 13, 1}, {__LINE__, 11, 10, 1}, {__LINE__, 12, 10, 1},
    {__LINE__, 14, 11, 1}, {__LINE__, 15, 11, 1}, {__LINE__, 16, 11, 1}, {__LINE__, 17, 11, 1},
    {__LINE__, 18, 11, 1}, {__LINE__, 23, 14, 1}, {__LINE__, 23, 15, 1}, {__LINE__, 23, 16, 1},
    {__LINE__, 28, 18, 0},
};

TEST_F(SiteSyoSources, OnlyTheThirtyEightPairsOfTheSourceTableHaveACalculator)
{
    // Nothing selected and no source rows: a calculator says its source holds
    // no data; a pair without a calculator says 1 (the rows are kept). Only
    // the documents and attachments with rows have pages.
    Given(kSelection, {});
    for (int kind = 0; kind <= 30; ++kind)
        for (int link = -1; link <= 20; ++link) {
            bool statement = false;
            for (const StatementPair& p : kStatementPairs)
                statement = statement || (p.kind == kind && p.link == link);
            const SourcePair* other = nullptr;
            for (const SourcePair& p : kOtherPairs)
                if (p.kind == kind && p.link == link)
                    other = &p;
            EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(kind), link), statement || other ? 0 : 1)
                << "kind " << kind << ", linkage " << link;
            EXPECT_EQ(CRvSITE_SYOCalc::PageExists(Kind(kind), link), other ? other->pages : 0)
                << "kind " << kind << ", linkage " << link;
        }
}

TEST_F(SiteSyoSources, EachPairReadsItsOwnStatement)
{
    // A statement holds data when its form kind is selected, whatever its
    // values; the other statements stay without data.
    for (const StatementPair& selected : kStatementPairs) {
        SCOPED_TRACE(testing::Message() << "form kind " << selected.formKind << " selected, line " << selected.line);
        Given(kSelection, Selected({selected.formKind}));
        for (const StatementPair& p : kStatementPairs)
            EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(p.kind), p.link), &p == &selected ? 1 : 0)
                << "pair at line " << p.line;
    }
}

TEST_F(SiteSyoSources, APairWithoutCalculatorGivesTheEmptyAnswers)
{
    // Kind 2 entered by hand (linkage 1), and kind 7 from the annual report,
    // whose calculator is not among the statements.
    m_StandInFirst = kStatementItems;
    Given(kSelection, Join({Selected({"70"}), {{3879, 0, "東京"}, {3897, 0, "100"}}}));
    for (const std::pair<int, int>& pair : {std::pair{2, 1}, std::pair{2, 0}, std::pair{7, 1}}) {
        const RvSyotokuSyurui k = Kind(pair.first);
        const int l = pair.second;
        SCOPED_TRACE(testing::Message() << "kind " << pair.first << ", linkage " << l);
        for (const auto& text :
             {CRvSITE_SYOCalc::GetItem0001, CRvSITE_SYOCalc::GetItem0002, CRvSITE_SYOCalc::GetItem0003_1,
              CRvSITE_SYOCalc::GetItem0003_2, CRvSITE_SYOCalc::GetItem0003_3, CRvSITE_SYOCalc::GetItem0005,
              CRvSITE_SYOCalc::GetItem0014})
            EXPECT_EQ(Show(text(k, l, "")), "<null>");
        for (const auto& amount :
             {CRvSITE_SYOCalc::GetItem0004, CRvSITE_SYOCalc::GetItem0006, CRvSITE_SYOCalc::GetItem0007,
              CRvSITE_SYOCalc::GetItem0008, CRvSITE_SYOCalc::GetItem0010, CRvSITE_SYOCalc::GetItem0011,
              CRvSITE_SYOCalc::GetItem0012, CRvSITE_SYOCalc::GetItem0013})
            EXPECT_EQ(Show(amount(k, l, "")), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0009(k, l, "")), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_001(k, l, 0)), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_002(k, l, 0)), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_003(k, l, 0)), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_004(k, l, 0)), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_005(k, l, 0)), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(k, l, 0)), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetRowCode(k, l, 0)), "<null>");
        EXPECT_TRUE(CRvSITE_SYOCalc::GetIndexes(k, l).empty());
        EXPECT_EQ(CRvSITE_SYOCalc::PageExists(k, l), 0);
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(k, l), 1);
    }
    // The same statement through its own pair.
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(2), 2, "")), "東京");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(2), 2, "")), "100");
}

// --- the statement columns ----------------------------------------------------------------------

struct ColumnCase {
    int line;
    int kind;
    int link;
    // Columns 0001, 0006, 0010, 0011, 0012, 0013 with every amount item
    // holding its own ID and every text item the text of its ID.
    const char* c0001;
    const char* c0006;
    const char* c0010;
    const char* c0011;
    const char* c0012;
    const char* c0013;
};

TEST_F(SiteSyoSources, EachCalculatorReadsTheItemsOfItsColumns)
{
    // Worked by hand, for example KUAI 0010: (3902 + 3934 - 3941) + (3948 -
    // 3942) + 3956 = 3895 + 6 + 3956 = 7857; KUAN 0010: (4622 - 4629) + (4636 -
    // 4630) = -7 + 6 = -1. The real-estate names have no name rows here.
    // clang-format off
    const ColumnCase cases[] = {
        {__LINE__, 2, 2, "38793880", "3897", "7857", "3942", "3955", RV_NULL},
        {__LINE__, 3, 2, "62276228", "6245", "12553", "6290", "6303", RV_NULL},
        {__LINE__, 4, 2, "45684569", "4590", "-1", "4630", "4643", RV_NULL},
        {__LINE__, 5, 2, RV_NULL, "4292", "4311", "4313", "4320", "4322"},
        {__LINE__, 2, 3, "49964997", "5018", "15138", "5056", RV_NULL, RV_NULL},
        {__LINE__, 3, 3, "66236624", "6645", "20019", "6683", RV_NULL, RV_NULL},
        {__LINE__, 4, 3, "54105411", "5432", "5465", "5467", RV_NULL, RV_NULL},
        {__LINE__, 5, 3, RV_NULL, "5214", "5227", "5229", RV_NULL, "5235"},
        {__LINE__, 29, 3, "56445645", "5666", "11373", RV_NULL, RV_NULL, RV_NULL},
    };
    // clang-format on
    m_StandInFirst = kStatementItems;
    std::vector<RvCell> cells;
    for (const RvStandIn& s : kStatementItems)
        cells.push_back({s.id, 0, Stored(std::to_string(s.id))});
    Given(kSelection, cells);
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line);
        const RvSyotokuSyurui k = Kind(c.kind);
        // Any key names the statement's one row.
        for (const char* key : {"", "K", "anything"}) {
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(k, c.link, key)), Show(c.c0001));
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(k, c.link, key)), Show(c.c0006));
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0010(k, c.link, key)), Show(c.c0010));
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0011(k, c.link, key)), Show(c.c0011));
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0012(k, c.link, key)), Show(c.c0012));
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0013(k, c.link, key)), Show(c.c0013));
        }
        // The columns no statement fills.
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0002(k, c.link, "")), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0003_1(k, c.link, "")), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0004(k, c.link, "")), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0005(k, c.link, "")), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0007(k, c.link, "")), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0008(k, c.link, "")), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0009(k, c.link, "")), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0014(k, c.link, "")), "<null>");
        // The screens' columns by row: 0001 and 0006, and the caption for the
        // linkage; a statement has no row codes and no pages.
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_002(k, c.link, 0)), Show(c.c0001));
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_004(k, c.link, 0)), Show(c.c0006));
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_005(k, c.link, 0)), "<null>");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetRowCode(k, c.link, 0)), "<null>");
        EXPECT_EQ(CRvSITE_SYOCalc::PageExists(k, c.link), 0);
        EXPECT_TRUE(CRvSITE_SYOCalc::GetIndexes(k, c.link).empty());
        // Not selected: no data, while the columns still read the values.
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(k, c.link), 0);
    }
}

struct AmountCase {
    int line;
    const char* name;
    std::vector<RvCell> cells;
    const char* expected;
};

TEST_F(SiteSyoSources, NecessaryExpensesTakeTheOperandsInTheWrittenOrder)
{
    // clang-format off
    const std::vector<AmountCase> kuai = {
        {__LINE__, "1,150,000 + 200,000 + 20,000",
         {{3902, 0, "1000000"}, {3934, 0, "200000"}, {3941, 0, "50000"}, {3948, 0, "300000"},
          {3942, 0, "100000"}, {3956, 0, "20000"}}, "1370000"},
        {__LINE__, "every item null", {}, RV_NULL},
        {__LINE__, "only the subtracted item: 0 - 50,000", {{3941, 0, "50000"}}, "-50000"},
    };
    const std::vector<AmountCase> kuan = {
        {__LINE__, "all four null", {}, RV_NULL},
        {__LINE__, "only 4636", {{4636, 0, "5000"}}, "5000"},
        {__LINE__, "(800 - 300) + (5,000 - 1,000)",
         {{4622, 0, "800"}, {4629, 0, "300"}, {4636, 0, "5000"}, {4630, 0, "1000"}}, "4500"},
    };
    // clang-format on
    m_StandInFirst = kStatementItems;
    for (const auto& [kind, cases] : {std::pair{2, kuai}, std::pair{4, kuan}})
        for (const AmountCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "case at line " << c.line << " (" << c.name << ")");
            Given(kSelection, c.cells);
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0010(Kind(kind), 2, "")), Show(c.expected));
        }
}

// --- keyed reads --------------------------------------------------------------------------------

struct CutCase {
    int line;
    std::string first;   // 3879, "" for null
    std::string second;  // 3880, "" for null
    const char* expected;
};

TEST_F(SiteSyoSources, ColumnTextsAreCutToThirtyBytesWithoutSplittingACharacter)
{
    const std::string a31(31, 'A'), a30(30, 'A'), a29(29, 'A'), a28(28, 'A');
    // clang-format off
    const CutCase cases[] = {
        {__LINE__, a31, "", Stored(a30)},
        {__LINE__, a30, "", Stored(a30)},
        {__LINE__, a29, "あ", Stored(a29)},           // byte 30 would split あ
        {__LINE__, a28, "あ", Stored(a28 + "あ")},    // 30 bytes, whole
        {__LINE__, "", "", RV_NULL},
        {__LINE__, "", "東京", "東京"},
    };
    // clang-format on
    m_StandInFirst = kStatementItems;
    for (const CutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line);
        std::vector<RvCell> cells = Selected({"70"});
        if (!c.first.empty())
            cells.push_back({3879, 0, Stored(c.first)});
        if (!c.second.empty())
            cells.push_back({3880, 0, Stored(c.second)});
        Given(kSelection, cells);
        for (const char* key : {"", "X"})
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(2), 2, key)), Show(c.expected));
        // By row, the screens' column is not cut.
        EXPECT_EQ(CRvSITE_SYOCalc::GetD4570_002(Kind(2), 2, 0).GetLength(),
                  static_cast<int>(c.first.size() + c.second.size()));
    }
}

// A source of the tests: rows of its own items, keyed by row code 61810 when
// it has row codes; columns 0001 and 0002 read text item 61811, column 0004
// amount item 61812, all at the row.
class CTestSource : public CRvSITE_SYOCalcItem {
public:
    explicit CTestSource(bool rowCodes, const char* unit = "") : m_RowCodes(rowCodes), m_Unit(unit) {}
    int GetRowCodeID() override { return m_RowCodes ? 61810 : -1; }
    int GetStructID() override { return m_RowCodes ? 61810 : -1; }
    CString GetPageUnit() override { return m_Unit; }
    int DataExists() override { return 1; }
    CCmxIsValueString GetItem0001(int row) override { return CIDObject::zGetStringValue(61811, row); }
    CCmxIsValueString GetItem0002(int row) override { return CIDObject::zGetStringValue(61811, row); }
    CCmxIsValueBCD GetItem0004(int row) override { return CIDObject::zGetBCDValue(61812, row); }
    int IsTargetIndex(int row) override { return row != 1; }

private:
    bool m_RowCodes;
    CString m_Unit;
};

constexpr int kTextRows = 43, kAmountRows = 42;

struct Column4Case {
    int line;
    const char* amount;
    const char* expected;
};

TEST_F(SiteSyoSources, ColumnFourTakesWholeYenOfAtMostSixCharacters)
{
    // clang-format off
    const Column4Case cases[] = {
        {__LINE__, "999999", "999999"},
        {__LINE__, "1000000", RV_NULL},
        {__LINE__, "999999.9", "999999"},
        {__LINE__, "-99999", "-99999"},
        {__LINE__, "-999999", RV_NULL},     // "-999999" has 7 characters
        {__LINE__, "-99999.5", "-99999"},
        {__LINE__, "0.4", "0"},
        {__LINE__, RV_NULL, RV_NULL},
    };
    // clang-format on
    CTestSource source(false);
    for (const Column4Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line);
        Given({}, {}, [&] { Input(61812, kAmountRows); });
        if (c.amount)
            Set({{61812, 0, c.amount}});
        CRvSITE_SYOCalcItem& item = source;
        EXPECT_EQ(Show(item.GetItem0004(CString("any"))), Show(c.expected));
    }
    EXPECT_EQ(CRvSITE_SYOCalcItem::Item0001Length, 30);
    EXPECT_EQ(CRvSITE_SYOCalcItem::Item0002Length, 30);
    EXPECT_EQ(CRvSITE_SYOCalcItem::Item0004Length, 6);
}

TEST_F(SiteSyoSources, AKeyNamesTheFirstRowWithItsCode)
{
    // Rows "R0", "R1", "R0" (a repeated code names its first row).
    CTestSource source(true, "枚目");
    Given({}, {}, [&] {
        Input(61810, kTextRows);
        Input(61811, kTextRows);
        Input(61812, kAmountRows);
    });
    Set({{61810, 0, "R0"},
         {61810, 1, "R1"},
         {61810, 2, "R0"},
         {61811, 0, "零"},
         {61811, 1, Stored(std::string(31, 'B'))},
         {61811, 2, "二"},
         {61812, 1, "12345"}});
    CRvSITE_SYOCalcItem& item = source;
    EXPECT_EQ(Show(item.GetItem0001(CString("R0"))), "零");
    EXPECT_EQ(Show(item.GetItem0002(CString("R1"))), std::string(30, 'B'));
    EXPECT_EQ(Show(item.GetItem0004(CString("R1"))), "12345");
    for (const char* none : {"R2", "", "r0"}) {
        EXPECT_EQ(Show(item.GetItem0001(CString(none))), "<null>") << "key \"" << none << "\"";
        EXPECT_EQ(Show(item.GetItem0004(CString(none))), "<null>") << "key \"" << none << "\"";
    }
    EXPECT_EQ(Show(item.GetRowCode(1)), "R1");
    EXPECT_EQ(Show(item.GetRowCode(5)), "<null>");
    // Pages: the rows the source takes (not row 1), numbered from 1.
    EXPECT_EQ(item.GetPageExists(), 1);
    EXPECT_EQ(item.GetIndexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(std::string(item.GetPageText(2).GetString()), "3枚目");
    // Without a page unit there are no pages.
    CTestSource plain(true);
    CRvSITE_SYOCalcItem& noPages = plain;
    EXPECT_EQ(noPages.GetPageExists(), 0);
    EXPECT_TRUE(noPages.GetIndexes().empty());
}

// --- real-estate names --------------------------------------------------------------------------

struct NameRow {
    const char* attribute;  // 3800: "0" a detail row, "1" a subtotal row
    const char* first;      // 3803
    const char* second;     // 3804
    const char* rent;       // 3818
};

struct NameCase {
    int line;
    const char* name;
    std::vector<NameRow> rows;
    const char* expected;
};

TEST_F(SiteSyoSources, RealEstateNamesNameTheFirstPropertyAndCountTheOthers)
{
    const std::string a30(30, 'A'), a24(24, 'A');
    // clang-format off
    const NameCase cases[] = {
        {__LINE__, "two detail rows around a subtotal row",
         {{"0", "東京", "A棟", RV_NULL}, {"1", "小計", RV_NULL, RV_NULL}, {"0", "大阪", "", RV_NULL}}, "東京A棟 他1件"},
        {__LINE__, "one detail row", {{"0", "東京", "A棟", RV_NULL}}, "東京A棟"},
        {__LINE__, "a first name of 30 bytes: the joined text would be longer", 
         {{"0", Stored(a30), RV_NULL, RV_NULL}, {"0", "大阪", RV_NULL, RV_NULL}}, Stored(a30)},
        {__LINE__, "24 bytes and \" 他1件\" make 30",
         {{"0", Stored(a24), RV_NULL, RV_NULL}, {"0", "大阪", RV_NULL, RV_NULL}}, Stored(a24 + " 他1件")},
        {__LINE__, "25 bytes and \" 他1件\" make 31",
         {{"0", Stored(a24 + "B"), RV_NULL, RV_NULL}, {"0", "大阪", RV_NULL, RV_NULL}}, Stored(a24 + "B")},
        {__LINE__, "a counted first row without names leaves the name to the next",
         {{"0", RV_NULL, RV_NULL, "50000"}, {"0", "大阪", "B", RV_NULL}}, "大阪B 他1件"},
        {__LINE__, "a row of initial values only does not count",
         {{"0", "東京", RV_NULL, RV_NULL}, {"0", RV_NULL, RV_NULL, RV_NULL}, {"0", "京都", RV_NULL, RV_NULL}},
         "東京 他1件"},
        {__LINE__, "subtotal rows neither count nor name",
         {{"1", "小計", "x", RV_NULL}, {"0", "名古屋", RV_NULL, RV_NULL}, {"1", "合計", RV_NULL, RV_NULL}}, "名古屋"},
        {__LINE__, "no rows", {}, RV_NULL},
    };
    // clang-format on
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line << " (" << c.name << ")");
        std::vector<RvCell> cells = Selected({"90", "130"});
        for (int j = 0; j < static_cast<int>(c.rows.size()); ++j) {
            const NameRow& r = c.rows[j];
            cells.push_back({3839, j, RV_ROWS});
            if (std::string(r.attribute) != "0")  // a new row is a detail row
                cells.push_back({3800, j, r.attribute});
            if (r.first)
                cells.push_back({3803, j, r.first});
            if (r.second)
                cells.push_back({3804, j, r.second});
            if (r.rent)
                cells.push_back({3818, j, r.rent});
        }
        Given({375, 371, 3838}, cells);
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(5), 2, "")), Show(c.expected));
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(5), 3, "")), Show(c.expected));
    }
}

TEST_F(SiteSyoSources, RealEstateNamesCountAtMostAThousandRows)
{
    for (const auto& [rows, expected] : {std::pair{1000, "東京 他999件"}, std::pair{1001, "東京"}}) {
        SCOPED_TRACE(testing::Message() << rows << " detail rows");
        Given({375, 371, 3838}, Selected({"90"}));
        CIDObject::zSetArraySize(3838, rows);
        {
            CIDModeScope quiet(CIDModeScope::AutoCalc, 0);
            for (int j = 0; j < rows; ++j) {
                CIDObject::zSetStringValue(3803, j, CCmxIsValueString(CString(j == 0 ? "東京" : "他")));
            }
        }
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(5), 2, "")), expected);
    }
}

}  // namespace
