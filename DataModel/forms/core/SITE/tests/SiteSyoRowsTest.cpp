// The operations of CRvSITE_SYOCalc on breakdown rows: the linkage lists in
// the record's context, the captions, the re-sorting of statement rows, the
// page lists, the row layouts and their modes, and dialog D4530 over a real
// statement.
#include "DataModel/forms/core/SITE/tests/SiteSyoFixture.h"
#include "DataModel/forms/kit/RvKit.h"
#include "idlib/BrelIDHelper.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace sitesyotest;

namespace {

constexpr int kAmountRows = 42, kTextRows = 43;

// Writes the cells whether or not the item holds the value already (the
// context items start with values of their own); the row must exist or the
// item repeat.
void Put(const std::vector<RvCell>& cells)
{
    for (const RvCell& c : cells) {
        CIDObject* o = CIDObject::zGetGrowIDObject(c.id);
        if (!o)
            o = CIDObject::zGetIDObject(c.id, 0);
        ASSERT_NE(o, nullptr) << "item " << c.id << " is not made";
        if (CIDObject::zIsGrowType(c.id) && c.row >= CIDObject::zGetArraySize(c.id))
            CIDObject::zSetArraySize(c.id, c.row + 1);
        switch (o->GetDataType()) {
        case CMX_VALUE_STRING:
            CIDObject::zSetStringValue(c.id, c.row,
                                       c.value ? CCmxIsValueString(CString(c.value)) : CCmxIsValueString());
            break;
        case CMX_VALUE_BOOL:
            CIDObject::zSetBOOLValue(
                c.id, c.row, c.value ? CCmxIsValueBOOL(std::string(c.value) == "TRUE" ? 1 : 0) : CCmxIsValueBOOL());
            break;
        default: CIDObject::zSetBCDValue(c.id, c.row, c.value ? CCmxIsValueBCD(c.value) : CCmxIsValueBCD()); break;
        }
        EXPECT_EQ(ValueText(c.id, c.row), c.value ? std::string(c.value) : "<null>") << "item " << c.id;
    }
}

// --- linkage lists ------------------------------------------------------------------------------

// The record's context of the linkage lists.
struct Context {
    const char* aosiro = "0";         // item 9: position 0 blue, 1 white
    bool annualReport = false;        // form kind 3091 selected
    const char* kozaHaito = "FALSE";  // item 174
    const char* taisyoku = RV_NULL;   // item 17634
};

struct ListCase {
    int line;
    std::vector<int> kinds;
    Context context;
    std::vector<int> links;  // the linkage at positions 0, 1, ...; empty for no list
};

class SiteSyoRows : public CSiteSyoTest {
protected:
    // The context items, made or stood in, and a position item 61820.
    void GivenContext(const Context& c)
    {
        m_StandInFirst = {174, 17634, 18166, 18279, 18298};
        Given({9, 375, 371}, {}, [&] { Input(61820, kAmountRows); });
        Put({{9, 0, c.aosiro}, {174, 0, c.kozaHaito}, {17634, 0, c.taisyoku}});
        if (c.annualReport)
            Set(Selected({"3091"}));
    }
};

TEST_F(SiteSyoRows, EachKindHasTheLinkageListOfItsContext)
{
    Context white;
    white.aosiro = "1";
    Context noKind;
    noKind.aosiro = RV_NULL;
    Context otherKind;
    otherKind.aosiro = "2";
    Context report;
    report.annualReport = true;
    Context otherPayers;
    otherPayers.taisyoku = "2";
    Context onePayer;
    onePayer.taisyoku = "1";
    Context koza;
    koza.kozaHaito = "TRUE";
    Context kozaNull;
    kozaNull.kozaHaito = RV_NULL;
    // clang-format off
    const ListCase cases[] = {
        {__LINE__, {0}, {}, {0}},
        {__LINE__, {2, 3, 4, 5}, {}, {0, 2, 1}},
        {__LINE__, {2, 3, 4, 5}, white, {0, 3, 1}},
        {__LINE__, {2, 3, 4, 5}, noKind, {}},
        {__LINE__, {2, 3, 4, 5}, otherKind, {}},
        {__LINE__, {29}, {}, {0, 3, 1}},
        {__LINE__, {29}, white, {0, 3, 1}},
        {__LINE__, {6, 10, 13, 24}, {}, {0, 1}},
        {__LINE__, {7}, {}, {0, 4, 5, 6, 7, 8, 1}},
        {__LINE__, {8, 9}, {}, {0, 9, 1}},
        {__LINE__, {11, 12}, {}, {0, 10, 1}},
        {__LINE__, {14, 15, 16, 17, 18}, {}, {0, 11, 1}},
        {__LINE__, {21}, {}, {0, 13, 1}},
        {__LINE__, {22}, report, {0, 4, 13, 1}},
        {__LINE__, {22}, {}, {0, 12, 13, 1}},
        {__LINE__, {23}, {}, {0, 14, 15, 16, 1}},
        {__LINE__, {25}, {}, {0, 9, 1}},
        {__LINE__, {25}, onePayer, {0, 9, 1}},
        {__LINE__, {25}, otherPayers, {0, 9, 19, 1}},
        {__LINE__, {26}, koza, {0, 4, 5, 6, 7, 1}},
        {__LINE__, {26}, {}, {0, 17, 1}},
        {__LINE__, {26}, kozaNull, {0, 17, 1}},
        {__LINE__, {28}, {}, {0, 18}},
        {__LINE__, {1, 19, 20, 27, 30}, {}, {}},
    };
    // clang-format on
    for (const ListCase& c : cases) {
        GivenContext(c.context);
        for (int kind : c.kinds) {
            SCOPED_TRACE(testing::Message() << "case at line " << c.line << ", kind " << kind);
            const RvSyotokuSyurui k = Kind(kind);
            const int n = static_cast<int>(c.links.size());
            EXPECT_EQ(CRvSITE_SYOCalc::GetRendoCount(k), n);
            if (n == 0) {
                EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(k, 0), 0);
                EXPECT_EQ(CRvSITE_SYOCalc::GetRendoSelect(k, 1), 0);
                Put({{61820, 0, "1"}});
                EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(k, 61820, 0), 0);
                CRvSITE_SYOCalc::SetRendoValue(k, 61820, 0, 1);
                EXPECT_EQ(ValueText(61820, 0), "1") << "nothing written";
                continue;
            }
            for (int p = 0; p < n; ++p) {
                EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(k, p), c.links[p]) << "position " << p;
                EXPECT_EQ(CRvSITE_SYOCalc::GetRendoSelect(k, c.links[p]), p) << "linkage " << c.links[p];
                Put({{61820, 0, Stored(std::to_string(p))}});
                EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(k, 61820, 0), c.links[p]) << "item at position " << p;
                Put({{61820, 0, RV_NULL}});
                CRvSITE_SYOCalc::SetRendoValue(k, 61820, 0, c.links[p]);
                EXPECT_EQ(ValueText(61820, 0), std::to_string(p)) << "linkage " << c.links[p] << " stored";
            }
            EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(k, n), -1);
            EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(k, -1), -1);
            EXPECT_EQ(CRvSITE_SYOCalc::GetRendoSelect(k, 99), -1);
            Put({{61820, 0, Stored(std::to_string(n))}});
            EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(k, 61820, 0), -1) << "a position past the list";
            Put({{61820, 0, RV_NULL}});
            EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(k, 61820, 0), -1) << "an empty item";
            Put({{61820, 0, "0"}});
            CRvSITE_SYOCalc::SetRendoValue(k, 61820, 0, 99);
            EXPECT_EQ(ValueText(61820, 0), "<null>") << "a linkage the list lacks";
        }
    }
}

TEST_F(SiteSyoRows, TheContextIsReadAtEveryCall)
{
    GivenContext({});
    EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(Kind(2), 1), 2);
    Put({{9, 0, "1"}});
    EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(Kind(2), 1), 3);
    EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(Kind(22), 1), 12);
    Set(Selected({"3091"}));
    EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(Kind(22), 1), 4);
    EXPECT_EQ(CRvSITE_SYOCalc::GetRendoCount(Kind(26)), 3);
    Put({{174, 0, "TRUE"}});
    EXPECT_EQ(CRvSITE_SYOCalc::GetRendoCount(Kind(26)), 6);
    EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(Kind(25), 2), 1);
    Put({{17634, 0, "2"}});
    EXPECT_EQ(CRvSITE_SYOCalc::GetRendoValue(Kind(25), 2), 19);
}

TEST_F(SiteSyoRows, TheLinkageItemTakesTheTextsOfTheList)
{
    GivenContext({});
    Input(61821, kTextRows);
    CRvSITE_SYOCalc::InitRendoList(Kind(2), 61821);
    EXPECT_EQ(CIDObject::zGetArraySize(61821), 3);
    EXPECT_EQ(ValueText(61821, 1), "青色申告決算書より転記");
    EXPECT_EQ(ValueText(61821, 2), "手入力");
    Put({{9, 0, "1"}});
    CRvSITE_SYOCalc::InitRendoList(Kind(2), 61821);
    EXPECT_EQ(ValueText(61821, 1), "収支内訳書より転記");
    CRvSITE_SYOCalc::InitRendoList(Kind(28), 61821);
    EXPECT_EQ(CIDObject::zGetArraySize(61821), 2);
    EXPECT_EQ(ValueText(61821, 1), "分配時調整外国税額相当額控除の明細書より転記");
}

// --- captions -----------------------------------------------------------------------------------

struct CaptionCase {
    int line;
    int kind;
    int link;
    const char* key;
    std::vector<RvCell> cells;
    const char* caption;
};

TEST_F(SiteSyoRows, TheCaptionFollowsTheKindAndTheLinkage)
{
    // The listed-share payment notices: row codes 18298, kind codes 18279.
    const std::vector<RvCell> notices = {{18298, 0, "N0"}, {18279, 0, "1"}, {18298, 1, "N1"}, {18279, 1, "2"}};
    // clang-format off
    const CaptionCase cases[] = {
        {__LINE__, 2, 0, "", {}, RV_NULL},
        {__LINE__, 26, 0, "", {}, RV_NULL},
        {__LINE__, 2, 2, "", {}, "営業"},
        {__LINE__, 2, 1, "", {}, "営業"},
        {__LINE__, 3, 3, "", {}, "その他事業"},
        {__LINE__, 9, 9, "", {}, "雑(年金等)"},
        {__LINE__, 21, 13, "", {}, "株式(一般)"},
        {__LINE__, 23, 14, "", {}, "先物取引"},
        {__LINE__, 25, 19, "", {}, "退職"},
        {__LINE__, 29, 3, "", {}, "雑(業務)"},
        {__LINE__, 19, 2, "", {}, RV_NULL},
        {__LINE__, 27, 1, "", {}, RV_NULL},
        {__LINE__, 1, 1, "", {}, RV_NULL},
        {__LINE__, 26, 4, "", {{18166, 0, "0"}}, "利子"},
        {__LINE__, 26, 4, "", {{18166, 0, RV_NULL}}, "利子"},
        {__LINE__, 26, 4, "", {{18166, 0, "1"}}, "(配当)・利子"},
        {__LINE__, 26, 5, "N1", notices, "利子"},
        {__LINE__, 26, 5, "N0", notices, "(配当)"},
        {__LINE__, 26, 5, "N9", notices, "(配当)"},
        {__LINE__, 26, 5, "", notices, "(配当)"},
        {__LINE__, 26, 6, "N1", notices, "(配当)"},
        {__LINE__, 26, 17, "", {{18166, 0, "0"}}, "(配当)"},
        {__LINE__, 7, 4, "", {{18166, 0, "0"}}, "配当"},
        {__LINE__, 28, 18, "", {}, "(配当等)"},
    };
    // clang-format on
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line);
        GivenContext({});
        Put(c.cells);
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetSyotokuSyuruiViewString(Kind(c.kind), c.link, c.key)), Show(c.caption));
    }
    // By row: the caption of a pair with a calculator, null without one.
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_001(Kind(2), 2, 0)), "営業");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_001(Kind(2), 1, 0)), "<null>");
}

// --- the statement rows -------------------------------------------------------------------------

// The column items of a statement row: input-or-calculated rows, made in
// entry, that keep what they hold while calculating.
template <class B>
class CTestColumn : public B {
public:
    CTestColumn(int id, IDC_IC_MODE mode) : B(-1, mode), m_Mode(mode)
    {
        this->IDEntry(id, nullptr);
        this->SetInitialValue(mode);
    }

protected:
    int SetIsGrowType() override { return 1; }
    int Calc() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CTestColumn(this->GetID(), m_Mode); }
    IDC_IC_MODE m_Mode;
};

// The statement's row group over its row attribute, key, kind, linkage and
// the column items.
constexpr int kSheetMembers[] = {10584, 10585, 10586, 10587, 10588, 10590, 10592, 10594, 10597, 10599, 10601,
                                 10603, 10605, 10609, 10613, 10617, 10619, 10625, 10627, 10629, 10631, -1};
class CTestSheetRows : public CRvGroup {
public:
    CTestSheetRows() : CRvGroup(kRvSameIds, 10634, kSheetMembers) {}
    explicit CTestSheetRows(int) : CRvGroup(kRvSameIds, 10634, kNoMembers) {}

private:
    static constexpr int kNoMembers[] = {-1};
    CIDObject* CreateIDObject() override { return new CTestSheetRows(0); }
};

class SiteSyoSheet : public SiteSyoRows {
protected:
    // The statement's rows (until the statement comes), the return, the
    // context and a document row 18298.
    void GivenSheet(const std::vector<RvCell>& cells)
    {
        m_StandInFirst = {174, 17634, 18166, 18279, 18298};
        Given({5, 9, 375, 371}, {}, [&] {
            Input(10584, kAmountRows);
            Input(10585, kTextRows);
            Input(10586, kAmountRows);
            Input(10587, kAmountRows);
            for (int id : {10588, 10590, 10592, 10594, 10597, 10599, 10601, 10605})
                Keep(new CTestColumn<CIDInputCalcString>(id, IDC_IC_INPUT));
            for (int id : {10603, 10609, 10613, 10617, 10625, 10627, 10629, 10631})
                Keep(new CTestColumn<CIDInputCalcNumber>(id, IDC_IC_INPUT));
            Keep(new CTestColumn<CIDInputCalcDate>(10619, IDC_IC_INPUT));
            Keep(new CTestSheetRows);
        });
        CIDObject::zSetArraySize(10634, 2);
        Put(cells);
    }
};

// Form B with page 3 selected (kind pattern 3: kind 7 at position 6, 26 at
// 21, and no kind 19); statement rows 0 and 1 keyed "K" and "L", both kind 7
// with linkage 8 (position 5) or 6 (position 3); the document row "K".
std::vector<RvCell> SheetRows(const char* link0 = "5")
{
    return Join({{{5, 0, "1"}},
                 Selected({"50"}),
                 {{18298, 0, "K"},
                  {10585, 0, "K"},
                  {10586, 0, "6"},
                  {10587, 0, link0},
                  {10609, 0, "100"},
                  {10585, 1, "L"},
                  {10586, 1, "6"},
                  {10587, 1, "5"},
                  {10609, 1, "200"}}});
}

struct NormalizeCase {
    int line;
    const char* name;
    std::vector<RvCell> cells;
    std::function<RvSyotokuSyurui(RvSyotokuSyurui)> mapping;
    std::vector<RvCell> expects;
};

RvSyotokuSyurui Identity(RvSyotokuSyurui k) { return k; }

std::function<RvSyotokuSyurui(RvSyotokuSyurui)> Map(int from, int to)
{
    return [from, to](RvSyotokuSyurui k) { return k == from ? Kind(to) : k; };
}

TEST_F(SiteSyoSheet, ARowKeyedByTheDocumentRowTakesItsNewKind)
{
    const std::vector<RvCell> row1 = {{10585, 1, "L"}, {10586, 1, "6"}, {10587, 1, "5"}, {10609, 1, "200"}};
    // clang-format off
    const NormalizeCase cases[] = {
        {__LINE__, "7 to 26: the list of 26 offers no linkage 8", SheetRows(), Map(7, 26),
         Join({{{10585, 0, "K"}, {10586, 0, "21"}, {10587, 0, RV_NULL}, {10609, 0, "100"}}, row1})},
        {__LINE__, "7 to 26 with item 174 true: linkage 6 is at position 3 of the list of 26",
         Join({SheetRows("3"), {{174, 0, "TRUE"}}}), Map(7, 26),
         Join({{{10586, 0, "21"}, {10587, 0, "3"}}, row1})},
        {__LINE__, "7 to 26, item 174 false: linkage 6 is not in the list of 26", SheetRows("3"), Map(7, 26),
         Join({{{10586, 0, "21"}, {10587, 0, RV_NULL}}, row1})},
        {__LINE__, "the same kind: unchanged", SheetRows(), Identity,
         Join({{{10585, 0, "K"}, {10586, 0, "6"}, {10587, 0, "5"}, {10609, 0, "100"}}, row1})},
        {__LINE__, "to 0: the whole row is reset, its key too", SheetRows(), [](RvSyotokuSyurui) { return Kind(0); },
         Join({{{10585, 0, RV_NULL}, {10586, 0, RV_NULL}, {10587, 0, RV_NULL}, {10609, 0, RV_NULL}}, row1})},
        {__LINE__, "to a kind the pattern lacks: position -1; kind 19 has no linkage list", SheetRows(), Map(7, 19),
         Join({{{10585, 0, "K"}, {10586, 0, "-1"}, {10587, 0, "5"}}, row1})},
        {__LINE__, "a null key changes nothing", Join({SheetRows(), {{18298, 0, RV_NULL}}}), Map(7, 26),
         Join({{{10586, 0, "6"}, {10587, 0, "5"}}, row1})},
        {__LINE__, "a key no row has changes nothing", Join({SheetRows(), {{18298, 0, "Z"}}}), Map(7, 26),
         Join({{{10586, 0, "6"}, {10587, 0, "5"}}, row1})},
    };
    // clang-format on
    for (const NormalizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line << " (" << c.name << ")");
        GivenSheet(c.cells);
        CRvSITE_SYOCalc::SyuruiNormalize(18298, 0, c.mapping);
        for (const RvCell& e : c.expects)
            EXPECT_EQ(ValueText(e.id, e.row), Show(e.value)) << "item " << e.id << " row " << e.row;
        EXPECT_EQ(CBrelIDObjectTransaction::GetDepth(), 0);
    }
}

TEST_F(SiteSyoSheet, AnEmptyMappingThrowsAndEndsTheTransaction)
{
    GivenSheet(SheetRows());
    EXPECT_THROW(CRvSITE_SYOCalc::SyuruiNormalize(18298, 0, nullptr), std::bad_function_call);
    EXPECT_EQ(CBrelIDObjectTransaction::GetDepth(), 0);
    EXPECT_EQ(ValueText(10586, 0), "6");
    // A following re-sort works.
    CRvSITE_SYOCalc::SyuruiNormalize(18298, 0, Map(7, 26));
    EXPECT_EQ(ValueText(10586, 0), "21");
    EXPECT_EQ(ValueText(10586, 1), "6");
    EXPECT_EQ(CBrelIDObjectTransaction::GetDepth(), 0);
}

TEST_F(SiteSyoRows, AStatementSourceListsNoPages)
{
    // The text and code items of a page list, with two rows of values.
    GivenContext({});
    Input(61830, kTextRows);
    Input(61831, kTextRows);
    Put({{61830, 0, "a"}, {61830, 1, "b"}, {61831, 0, "A"}, {61831, 1, "B"}});
    for (const std::pair<int, int>& pair : {std::pair{2, 1}, std::pair{7, 1}}) {
        CRvSITE_SYOCalc::InitRendoPageList(Kind(pair.first), pair.second, 61830, 61831);
        EXPECT_EQ(CIDObject::zGetArraySize(61830), 2) << "no calculator: nothing changes";
        EXPECT_EQ(ValueText(61831, 1), "B");
    }
    CRvSITE_SYOCalc::InitRendoPageList(Kind(2), 2, 61830, 61831);
    EXPECT_EQ(CIDObject::zGetArraySize(61830), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(61831), 1);
    EXPECT_EQ(ValueText(61830, 0), "<null>");
    EXPECT_EQ(ValueText(61831, 0), "<null>");
    EXPECT_EQ(CBrelIDObjectTransaction::GetDepth(), 0);
}

// A source with pages: rows keyed by the row codes of item 61810 (its row
// group too), page unit "枚目", every row but row 1 offered; it holds data
// while item 61812 holds 1.
class CPagedSource : public CRvSITE_SYOCalcItem {
public:
    int GetRowCodeID() override { return 61810; }
    int GetStructID() override { return 61810; }
    CString GetPageUnit() override { return "枚目"; }
    int DataExists() override { return CIDObject::zGetBCDValue(61812, 0) == CCmxIsValueBCD(1) ? 1 : 0; }
    CCmxIsValueString GetItem0001(int row) override { return CIDObject::zGetStringValue(61811, row); }
    int IsTargetIndex(int row) override { return row != 1; }
};

// The test calculator of a pair whose operations use the paged source.
class CPagedPair : public CRvSITE_SYOTestCalculator {
public:
    using CRvSITE_SYOTestCalculator::CRvSITE_SYOTestCalculator;
    CRvSITE_SYOCalcItem* Source() override { return &m_Source; }

private:
    CPagedSource m_Source;
};

TEST_F(SiteSyoRows, ASourceWithPagesListsItsRowsAsPages)
{
    CPagedPair pair(Kind(26), 5);
    GivenContext({});
    Input(61810, kTextRows);
    Input(61811, kTextRows);
    Input(61812, kAmountRows);
    Input(61840, kTextRows);
    Input(61841, kTextRows);
    Put({{61810, 0, "N0"},
         {61810, 1, "N1"},
         {61810, 2, "N2"},
         {61811, 0, "零"},
         {61811, 2, "二"},
         {18298, 0, "N2"},
         {18279, 0, "2"},
         {61840, 3, "old"}});
    // Without data no page is offered: one cleared row each.
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(26), 5), 0);
    EXPECT_EQ(CRvSITE_SYOCalc::PageExists(Kind(26), 5), 1);
    CRvSITE_SYOCalc::InitRendoPageList(Kind(26), 5, 61840, 61841);
    EXPECT_EQ(CIDObject::zGetArraySize(61840), 1);
    EXPECT_EQ(ValueText(61840, 0), "<null>");
    // With data: rows 0 and 2, numbered from 1, with their row codes.
    Put({{61812, 0, "1"}});
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(26), 5), (std::vector<int>{0, 2}));
    CRvSITE_SYOCalc::InitRendoPageList(Kind(26), 5, 61840, 61841);
    EXPECT_EQ(CIDObject::zGetArraySize(61840), 2);
    EXPECT_EQ(CIDObject::zGetArraySize(61841), 2);
    EXPECT_EQ(ValueText(61840, 0), "1枚目");
    EXPECT_EQ(ValueText(61840, 1), "3枚目");
    EXPECT_EQ(ValueText(61841, 0), "N0");
    EXPECT_EQ(ValueText(61841, 1), "N2");
    EXPECT_EQ(CBrelIDObjectTransaction::GetDepth(), 0);
    // The keyed reads and the caption by row use the row codes: row 2 is the
    // listed-share notice "N2" of kind code 2 (interest).
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(26), 5, "N2")), "二");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(26), 5, "N9")), "<null>");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetRowCode(Kind(26), 5, 2)), "N2");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_001(Kind(26), 5, 2)), "利子");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_001(Kind(26), 5, 0)), "(配当)");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_002(Kind(26), 5, 0)), "零");
}

// --- layouts ------------------------------------------------------------------------------------

struct PatternCase {
    int line;
    int rowKind;
    int kind;
    std::vector<int> links;
    int method;
    int pattern;
};

TEST_F(SiteSyoRows, EachRowHasTheLayoutOfItsKindAndLinkage)
{
    // clang-format off
    const PatternCase cases[] = {
        {__LINE__, 1, 7, {4}, 1, 1},
        {__LINE__, 1, 0, {0}, 2, 2},
        {__LINE__, 1, 2, {2}, 0, 0},
        {__LINE__, 1, 2, {2}, -1, 0},
        {__LINE__, 1, 2, {2}, 3, 0},
        {__LINE__, 0, 0, {0, 1, 2}, 1, 3},
        {__LINE__, 2, 0, {0}, 1, 3},          // only 1 is a subtotal row
        {__LINE__, 0, 2, {2, 3}, 0, 14},
        {__LINE__, 0, 3, {2, 3}, 0, 14},
        {__LINE__, 0, 4, {2, 3}, 0, 14},
        {__LINE__, 0, 2, {0, 1, 4}, 0, 13},
        {__LINE__, 0, 5, {2, 3}, 0, 16},
        {__LINE__, 0, 5, {0, 1}, 0, 15},
        {__LINE__, 0, 29, {3}, 0, 17},
        {__LINE__, 0, 29, {0, 1, 2}, 0, 11},
        {__LINE__, 0, 7, {4}, 0, 19},
        {__LINE__, 0, 7, {5, 6, 7}, 0, 20},
        {__LINE__, 0, 7, {8}, 0, 21},
        {__LINE__, 0, 7, {0, 1, 17}, 0, 18},
        {__LINE__, 0, 26, {4}, 0, 19},
        {__LINE__, 0, 26, {5, 6, 7}, 0, 20},
        {__LINE__, 0, 26, {17}, 0, 22},
        {__LINE__, 0, 26, {0, 1, 8}, 0, 18},
        {__LINE__, 0, 8, {9}, 0, 5},
        {__LINE__, 0, 9, {9}, 0, 5},
        {__LINE__, 0, 8, {0, 1, 19}, 0, 4},
        {__LINE__, 0, 25, {9}, 0, 6},
        {__LINE__, 0, 25, {19}, 0, 10},
        {__LINE__, 0, 25, {0, 1}, 0, 4},
        {__LINE__, 0, 10, {0, 1, 9}, 0, 11},
        {__LINE__, 0, 13, {1}, 0, 11},
        {__LINE__, 0, 11, {10}, 0, 12},
        {__LINE__, 0, 12, {10}, 0, 12},
        {__LINE__, 0, 12, {0, 1, 11}, 0, 11},
        {__LINE__, 0, 14, {11}, 0, 7},
        {__LINE__, 0, 18, {11}, 0, 7},
        {__LINE__, 0, 16, {0, 1, 10}, 0, 4},
        {__LINE__, 0, 21, {13}, 0, 8},
        {__LINE__, 0, 21, {0, 1, 12}, 0, 4},
        {__LINE__, 0, 22, {4}, 0, 24},
        {__LINE__, 0, 22, {12}, 0, 25},
        {__LINE__, 0, 22, {13}, 0, 26},
        {__LINE__, 0, 22, {0, 1}, 0, 23},
        {__LINE__, 0, 23, {14, 15, 16}, 0, 8},
        {__LINE__, 0, 23, {0, 1}, 0, 4},
        {__LINE__, 0, 28, {18}, 0, 9},
        {__LINE__, 0, 28, {0, 1}, 0, 4},
        {__LINE__, 0, 1, {0, 1}, 0, 4},
        {__LINE__, 0, 6, {1}, 0, 4},
        {__LINE__, 0, 19, {1}, 0, 4},
        {__LINE__, 0, 20, {1}, 0, 4},
        {__LINE__, 0, 24, {1}, 0, 4},
        {__LINE__, 0, 27, {1}, 0, 4},
        {__LINE__, 0, 30, {1}, 0, 4},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        for (int link : c.links)
            EXPECT_EQ(CRvSITE_SYOCalc::GetPattern(c.rowKind, Kind(c.kind), link, c.method), c.pattern)
                << "case at line " << c.line << ", linkage " << link;
}

struct ModeCase {
    int line;
    int pattern;
    std::vector<std::pair<int, int>> modes;  // item, mode
};

TEST_F(SiteSyoSheet, AStatementRowTakesTheModesOfItsLayout)
{
    // clang-format off
    const ModeCase cases[] = {
        {__LINE__, 1, {{10588, 3}, {10590, 1}, {10594, 3}, {10592, 3}, {10597, 4}, {10601, 4}, {10603, 4},
                       {10605, 4}, {10609, 4}, {10613, 4}, {10617, 3}, {10619, 3}, {10625, 3}, {10627, 4},
                       {10629, 4}, {10631, 4}}},
        {__LINE__, 2, {{10590, 1}, {10588, 3}}},
        {__LINE__, 0, {{10590, 1}}},
        {__LINE__, 3, {{10588, 2}, {10590, 1}, {10594, 2}, {10609, 1}, {10617, 2}, {10631, 1}}},
        {__LINE__, 4, {{10588, 3}, {10590, 1}, {10609, 1}, {10613, 1}, {10617, 2}}},
        {__LINE__, 14, {{10609, 4}, {10627, 4}, {10629, 4}, {10625, 3}, {10631, 1}, {10594, 3}, {10592, 2}}},
        {__LINE__, 16, {{10631, 4}}},
        {__LINE__, 21, {{10597, 4}, {10599, 4}, {10601, 4}, {10603, 4}, {10605, 4}, {10613, 4}}},
    };
    // clang-format on
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line << ", layout " << c.pattern);
        GivenSheet({});
        CRvSITE_SYOCalc::UpdateSheetID(c.pattern, 1);
        for (const auto& [id, mode] : c.modes) {
            EXPECT_EQ(Mode(id, 1), mode) << "item " << id << " row 1";
            EXPECT_EQ(Mode(id, 0), IDC_IC_INPUT) << "item " << id << " row 0 keeps its mode";
        }
    }
    // A layout outside 0 to 26, and a row the statement does not have, change
    // nothing.
    GivenSheet({});
    for (int pattern : {27, -1})
        CRvSITE_SYOCalc::UpdateSheetID(pattern, 0);
    CRvSITE_SYOCalc::UpdateSheetID(4, 5);
    for (int id : {10588, 10590, 10609, 10631})
        EXPECT_EQ(Mode(id, 0), IDC_IC_INPUT) << "item " << id;
}

TEST_F(SiteSyoRows, TheDialogTakesTheModesOfTheLayout)
{
    // The dialog's kind text takes the table's mode on subtotal layouts too.
    MakeFamilies({"DLG"});
    CRvSITE_SYOCalc::UpdateD4530ID(1);
    EXPECT_EQ(Mode(2246), IDC_IC_CALC_FIXED);
    EXPECT_EQ(Mode(2268), IDC_IC_CALC);
    CRvSITE_SYOCalc::UpdateD4530ID(2);
    EXPECT_EQ(Mode(2268), IDC_IC_INPUT);
    // clang-format off
    CRvSITE_SYOCalc::UpdateD4530ID(4);
    ExpectModes({{__LINE__, 2254, 0, 1}, {__LINE__, 2255, 0, 1}, {__LINE__, 2256, 0, 2}, {__LINE__, 2245, 0, 3},
                 {__LINE__, 2246, 0, 1}, {__LINE__, 2248, 0, 2}, {__LINE__, 2257, 0, 2}, {__LINE__, 2268, 0, 3}});
    CRvSITE_SYOCalc::UpdateD4530ID(14);
    ExpectModes({{__LINE__, 2254, 0, 4}, {__LINE__, 2263, 0, 4}, {__LINE__, 2264, 0, 4}, {__LINE__, 2262, 0, 3},
                 {__LINE__, 2248, 0, 3}, {__LINE__, 2247, 0, 2}, {__LINE__, 2265, 0, 1}});
    // clang-format on
    // Layout 27 changes nothing.
    CRvSITE_SYOCalc::UpdateD4530ID(27);
    ExpectModes({{__LINE__, 2254, 0, 4}, {__LINE__, 2262, 0, 3}, {__LINE__, 2265, 0, 1}});
}

TEST_F(SiteSyoRows, AModeTheItemHasIsNotSetAgain)
{
    // A typed value in the input field 0008 of layout 4 stays when the layout
    // is applied again; a layout that makes the field calculate recalculates
    // it (without a source: null).
    MakeFamilies({"DLG"});
    CRvSITE_SYOCalc::UpdateD4530ID(4);
    Set({{2256, 0, "500"}});
    CRvSITE_SYOCalc::UpdateD4530ID(4);
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(2256, 0), "500");
    EXPECT_EQ(Mode(2256), IDC_IC_INPUT);
    CRvSITE_SYOCalc::UpdateD4530ID(5);
    CIDObject::zCalcAll();
    EXPECT_EQ(Mode(2256), IDC_IC_CALC);
    EXPECT_EQ(ValueText(2256, 0), "<null>");
}

// --- the dialog over a statement ----------------------------------------------------------------

TEST_F(SiteSyoRows, TheDialogShowsTheBlueBusinessStatement)
{
    // Form B of a general return (kind pattern 5: kind 2 at position 1),
    // form kind 70 selected, a blue return (linkage 2 at position 1).
    m_StandInFirst = {3879, 3880, 3897, 3902, 3934, 3941, 3948, 3942, 3956, 3955};
    MakeFamilies({"DLG"});
    Put({{9, 0, "0"}, {5, 0, "1"}});
    Set(Join({Selected({"70"}),
              {{2237, 0, "1"},
               {2240, 0, "1"},
               {3879, 0, "東京都"},
               {3880, 0, "千代田区"},
               {3897, 0, "5000000"},
               {3902, 0, "1000000"},
               {3942, 0, "300000"},
               {3955, 0, "650000"}}}));
    CRvSITE_SYOCalc::UpdateD4530ID(14);
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(2245, 0), "営業");
    EXPECT_EQ(ValueText(2248, 0), "東京都千代田区");
    EXPECT_EQ(ValueText(2254, 0), "5000000");
    // 0010: 1,000,000 - 300,000 (the part of 3948 - 3942).
    EXPECT_EQ(ValueText(2262, 0), "700000");
    EXPECT_EQ(ValueText(2263, 0), "300000");
    EXPECT_EQ(ValueText(2264, 0), "650000");
    // A changed statement value reaches the dialog.
    Set({{3897, 0, "4000000"}});
    EXPECT_EQ(ValueText(2254, 0), "4000000");
    // A white return: position 1 is linkage 3, the white statement, which is
    // empty here.
    Put({{9, 0, "1"}});
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(2248, 0), "<null>");
    EXPECT_EQ(ValueText(2245, 0), "営業");
}

}  // namespace
