// The page controls of the forms kit, each over a small page of test IDs
// (60400 and up, which no family has), run as scenario tables through the
// kit's fixture. The scenarios are worked out by hand from the rules of the
// controls; the plain inputs stand in for the basic information, the detail
// rows and the printed items of a statement page.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/tax/RvIryouTokurei.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "DataModel/tests/fixtures/ViewQueueKit.h"
#include "fields/IDModeScope.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace kittest;

namespace {

// Kinds of the kind map for the plain inputs of the tests.
constexpr int kAmount = 4, kText = 6, kFlag = 10, kAmountRows = 42, kTextRows = 43, kDateRows = 44, kFlagRows = 54;

// The value a scenario expects of a text item at a row that does not exist.
constexpr const char* kNoRow = "<no item>";

class KitControls : public CRvKitTest {};

// --- family employees ---------------------------------------------------------------------------------
// The basic information: the spouse's name, relation position, flag for the
// statement, age and amount (60401-60405, and 60406 the flag for another
// statement); the dependants' rows in group 60419: name, relation, flag,
// age, amount (60411-60415, 60416 the other statement's flag). The list: group
// 60429 over name, age and amount (60421-60423), rebuilt by 60430. The page
// prints four lines: name 60441, age 60442, amount 60443 (group 60449), and
// the total 60450 of the printed amounts.

inline constexpr RvFamilySource kFamilySources[] = {
    {60421, 60401, 60411}, {60422, 60404, 60414}, {60423, 60405, 60415}, {-1, -1, -1}};
inline constexpr RvFamilyList kFamily = {60429, 60401, 60402, 60403, 60419, 60411, 60412, 60413, kFamilySources};

// A second statement's copy: its page items move by 1000, and it reads the
// other statement's flags of the same persons.
RV_OFFSET_COPY(Other, CTestFam_, CTestFamS_, RV_SHIFT(60420, 60459, 1000),
               RV_MOVE(60403, 60406) RV_MOVE(60413, 60416), );

RV_GROUP(CTestFam_Dependants, 60419, (60411, 60412, 60413, 60414, 60415, 60416));
RV_GROUP(CTestFam_List, 60429, (60421, 60422, 60423));
RV_ITEM(CTestFam_Ctrl, CRvFamilyList<CCmxIDCtrl>, 60430,
        (60401, 60402, 60403, 60404, 60405, 60411, 60412, 60413, 60414, 60415, 60419), kFamily);
RV_ITEM(CTestFam_Name, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 60441, (60421, 60430), 4, RvFamilyColumn::Others,
        kRvCalcFixed);
RV_ITEM(CTestFam_Age, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 60442, (60422, 60430), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CTestFam_Amount, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 60443, (60423, 60430), 4, RvFamilyColumn::SumRest,
        kRvCalcFixed);
RV_GROUP(CTestFam_Lines, 60449, (60441, 60442, 60443));
RV_ITEM(CTestFam_Total, CRvRowSum, 60450, (60443));

// The copy's classes, as the build writes them into a family's items file.
#define TEST_COPY(Name)                                       \
    class CTestFamS_##Name : public CTestFam_##Name {         \
    public:                                                   \
        CTestFamS_##Name() : CTestFam_##Name(kRvMap_Other) {} \
    }
TEST_COPY(List);
TEST_COPY(Ctrl);
TEST_COPY(Name);
TEST_COPY(Age);
TEST_COPY(Amount);
TEST_COPY(Lines);
#undef TEST_COPY

class KitFamily : public CRvKitTest {
protected:
    void MakeBasicInformation()
    {
        Input(60401, kText);
        Input(60402, kAmount);
        Input(60403, kFlag);
        Input(60404, kAmount);
        Input(60405, kAmount);
        Input(60406, kFlag);
        Input(60411, kTextRows);
        Input(60412, kAmountRows);
        Input(60413, kFlagRows);
        Input(60414, kAmountRows);
        Input(60415, kAmountRows);
        Input(60416, kFlagRows);
        Keep(new CTestFam_Dependants);
    }
    void MakePage()
    {
        Input(60421, kTextRows);
        Input(60422, kAmountRows);
        Input(60423, kAmountRows);
        Keep(new CTestFam_List);
        Keep(new CTestFam_Ctrl);
        Keep(new CTestFam_Name);
        Keep(new CTestFam_Age);
        Keep(new CTestFam_Amount);
        Keep(new CTestFam_Lines);
        Keep(new CTestFam_Total);
        CIDObject::zSetArraySize(60449, 4);
    }
};

// A spouse who counts: named, relation "専従者" (position 1), flag TRUE.
std::vector<RvCell> Spouse(const char* amount)
{
    return {{60401, 0, "配偶者"}, {60402, 0, "1"}, {60403, 0, "TRUE"}, {60404, 0, "45"}, {60405, 0, amount}};
}

// Dependant row i who counts, with an amount.
std::vector<RvCell> Dependant(int row, const char* name, const char* amount)
{
    return {{60411, row, name}, {60412, row, "1"}, {60413, row, "TRUE"}, {60414, row, "20"}, {60415, row, amount}};
}

TEST_F(KitFamily, TheListGathersTheFamilyEmployeesAndTheLinesFoldTheRest)
{
    auto make = [this] {
        MakeBasicInformation();
        MakePage();
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "six persons: lines 0 to 2 one each, line 3 the other three",
         Join({Spouse("100"), Dependant(0, "子一", "10"), Dependant(1, "子二", "20"), Dependant(2, "子三", "30"),
               Dependant(3, "子四", "40"), Dependant(4, "子五", "50")}),
         {{60421, 0, "配偶者"}, {60421, 5, "子五"}, {60423, 0, "100"}, {60422, 1, "20"},
          {60441, 0, "配偶者"}, {60441, 1, "子一"}, {60441, 2, "子二"}, {60441, 3, "その他3名"},
          {60442, 2, "20"}, {60442, 3, RV_NULL}, {60443, 2, "20"}, {60443, 3, "120"}, {60450, 0, "250"}},
         {{{{60413, 4, "FALSE"}},  // one person fewer: five, line 3 the last two
           {{60441, 3, "その他2名"}, {60443, 3, "70"}, {60450, 0, "200"}, {60421, 5, kNoRow}}},
          {{{60413, 3, "FALSE"}},  // four: one per line
           {{60441, 3, "子三"}, {60442, 3, "20"}, {60443, 3, "30"}, {60450, 0, "160"}}}}},
        {__LINE__, "four persons print one per line",
         Join({Spouse("100"), Dependant(0, "子一", "10"), Dependant(1, "子二", "20"), Dependant(2, "子三", "30")}),
         {{60441, 3, "子三"}, {60442, 3, "20"}, {60443, 3, "30"}, {60450, 0, "160"}}},
        {__LINE__, "a spouse whose relation is not 専従者 is left out; the dependants start at row 0",
         Join({Spouse("100"), {{60402, 0, "0"}}, Dependant(0, "子一", "10"), Dependant(1, "子二", "20")}),
         {{60421, 0, "子一"}, {60421, 1, "子二"}, {60421, 2, kNoRow}, {60441, 0, "子一"}, {60441, 2, RV_NULL},
          {60443, 2, RV_NULL}, {60443, 3, RV_NULL}, {60450, 0, "30"}}},
        {__LINE__, "the statement's flags: a FALSE flag leaves the person out",
         Join({Spouse("100"), {{60403, 0, "FALSE"}}, Dependant(0, "子一", "10"), {{60413, 0, "FALSE"}},
               Dependant(1, "子二", "20")}),
         {{60421, 0, "子二"}, {60421, 1, kNoRow}, {60441, 0, "子二"}, {60441, 1, RV_NULL}}},
        {__LINE__, "a spouse without a name does not count, whatever else is set",
         Join({Spouse("100"), {{60401, 0, RV_NULL}}, Dependant(0, "子一", "10")}),
         {{60421, 0, "子一"}, {60441, 0, "子一"}, {60450, 0, "10"}}},
        {__LINE__, "nobody counts: no list rows and every line empty", Join({Spouse("100"), {{60402, 0, "2"}}}),
         {{60421, 0, kNoRow}, {60441, 0, RV_NULL}, {60443, 0, RV_NULL}, {60450, 0, RV_NULL}},
         {{Dependant(0, "子一", "10"), {{60441, 0, "子一"}, {60450, 0, "10"}}}}},
    });
    // clang-format on
}

TEST_F(KitFamily, AnOffsetCopyRebuildsItsOwnListFromItsOwnFlags)
{
    EXPECT_EQ(kRvMap_Other(60429), 61429);
    EXPECT_EQ(kRvMap_Other(60413), 60416);
    EXPECT_EQ(kRvMap_Other(60411), 60411);  // the basic information is the same for both
    auto make = [this] {
        MakeBasicInformation();
        MakePage();
        Input(61421, kTextRows);
        Input(61422, kAmountRows);
        Input(61423, kAmountRows);
        Keep(new CTestFamS_List);
        Keep(new CTestFamS_Ctrl);
        Keep(new CTestFamS_Name);
        Keep(new CTestFamS_Age);
        Keep(new CTestFamS_Amount);
        Keep(new CTestFamS_Lines);
        CIDObject::zSetArraySize(61449, 4);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "the spouse counts on the first statement, a dependant on the second",
         Join({Spouse("100"), Dependant(0, "子一", "10"), {{60413, 0, "FALSE"}, {60416, 0, "TRUE"}}}),
         {{60421, 0, "配偶者"}, {60421, 1, kNoRow}, {61421, 0, "子一"}, {61421, 1, kNoRow}, {61423, 0, "10"},
          {60441, 0, "配偶者"}, {61441, 0, "子一"}, {61441, 1, RV_NULL}, {61443, 0, "10"}},
         {{{{60406, 0, "TRUE"}}, {{61421, 0, "配偶者"}, {61421, 1, "子一"}, {61441, 1, "子一"}}}}},
    });
    // clang-format on
}

// --- depreciation lines and the depreciation separate sheet ------------------------------------------------
// Detail rows, group 60519: name, cost, month, life, upper rate line, rate,
// ordinary depreciation, method choice, method name (60501-60509) and the
// spreading test's answer (60510). The page prints four lines (group 60539):
// name, cost, month, life, upper rate, rate, ordinary, method text, source row
// (60521-60529), written by 60530 under the choice 60540; the sheet (group
// 60569, rows 60551-60559 likewise) is rebuilt by 60560, and its totals are
// 60541 (the ordinary depreciation of the rows not kept) and 60542 (the
// sheet's cost column). The page keeps 4 rows under code 0, 3 under code 1.

CCmxIsValueBOOL TestSpreading(RvxCalcGenkaIDKind, int row) { return CIDObject::zGetBOOLValue(60510, row); }

inline constexpr RvColumn kDeprLines[] = {{60521, 60501, RvTextColumn},          {60522, 60502, RvAmountColumn, 60542},
                                          {60523, 60503, RvAmountColumn},        {60524, 60504, RvAmountColumn},
                                          {60525, 60505, RvTextColumn},          {60526, 60506, RvTextColumn},
                                          {60527, 60507, RvAmountColumn, 60541}, {-1, -1, 0}};
inline constexpr RvMethodColumn kDeprLineMethod = {60508,        60509, 60528, 60523, {60528, 60524, 60526, -1},
                                                   TestSpreading};
inline constexpr RvPageLines kDeprPage = {kDeprLines, 4, 60540, 60521, 60529, &kDeprLineMethod};

inline constexpr RvColumn kDeprSheetColumns[] = {{60551, 60501, RvTextColumn},   {60552, 60502, RvAmountColumn},
                                                 {60553, 60503, RvAmountColumn}, {60554, 60504, RvAmountColumn},
                                                 {60555, 60505, RvTextColumn},   {60556, 60506, RvTextColumn},
                                                 {60557, 60507, RvAmountColumn}, {-1, -1, 0}};
inline constexpr RvMethodColumn kDeprSheetMethod = {60508,        60509, 60558, 60553, {60558, 60554, 60556, -1},
                                                    TestSpreading};
inline constexpr RvKeptRows kDeprKept = {4, 3, 0};
inline constexpr RvSheetRows kDeprSheet = {kDeprSheetColumns, 60519, 60569, 60540, kDeprKept, 60559, &kDeprSheetMethod};

RV_GROUP(CTestDeprRows, 60519, (60501, 60502, 60503, 60504, 60505, 60506, 60507, 60508, 60509, 60510));
RV_GROUP(CTestDeprLines, 60539, (60521, 60522, 60523, 60524, 60525, 60526, 60527, 60528, 60529));
RV_GROUP(CTestDeprSheet, 60569, (60551, 60552, 60553, 60554, 60555, 60556, 60557, 60558, 60559));
RV_ITEM(CTestDeprView, CRvPageLines<CCmxIDCtrl>, 60530,
        (60501, 60502, 60503, 60504, 60505, 60506, 60507, 60508, 60509, 60510, 60540, 60541, 60542), kDeprPage);
RV_ITEM(CTestDeprSheetCtrl, CRvSheetRows<CCmxIDCtrl>, 60560,
        (60501, 60502, 60503, 60504, 60505, 60506, 60507, 60508, 60509, 60510, 60519, 60540), kDeprSheet);
RV_ITEM(CTestDeprOrdinary, CRvRowsNotKept<CIDCalcNumber>, 60541, (60540, 60507), kDeprKept);
RV_ITEM(CTestDeprCost, CRvRowSum, 60542, (60552));

class KitDepreciation : public CRvKitTest {
protected:
    void MakePage()
    {
        for (int id : {60501, 60505, 60506, 60509})
            Input(id, kTextRows);
        for (int id : {60502, 60503, 60504, 60507, 60508})
            Input(id, kAmountRows);
        Input(60510, kFlagRows);
        Keep(new CTestDeprRows);
        for (int id : {60521, 60525, 60526, 60528, 60551, 60555, 60556, 60558})
            Input(id, kTextRows);
        for (int id : {60522, 60523, 60524, 60527, 60529, 60552, 60553, 60554, 60557, 60559})
            Input(id, kAmountRows);
        Keep(new CTestDeprLines);
        Keep(new CTestDeprSheet);
        CIDObject::zSetArraySize(60539, 4);
        Input(60540, kAmount);
        Keep(new CTestDeprOrdinary);
        Keep(new CTestDeprCost);
        Keep(new CTestDeprView);
        Keep(new CTestDeprSheetCtrl);
    }
};

// Detail row r: name, cost, month, life, rates, ordinary depreciation and the
// method position (1 定額法 with a method name).
std::vector<RvCell> Asset(int row, const char* name, const char* cost, const char* ordinary)
{
    return {{60501, row, name},     {60502, row, cost},   {60503, row, "4"},
            {60504, row, "10"},     {60505, row, "上段"}, {60506, row, "0.100"},
            {60507, row, ordinary}, {60508, row, "1"},    {60509, row, "旧定額法"}};
}

std::vector<RvCell> Assets(int count)
{
    static const char* const kNames[] = {"資産0", "資産1", "資産2", "資産3", "資産4", "資産5"};
    static const char* const kCosts[] = {"1000", "2000", "3000", "4000", "5000", "6000"};
    static const char* const kOrdinary[] = {"100", "200", "300", "400", "500", "600"};
    std::vector<RvCell> all;
    for (int r = 0; r < count; ++r) {
        const auto a = Asset(r, kNames[r], kCosts[r], kOrdinary[r]);
        all.insert(all.end(), a.begin(), a.end());
    }
    return all;
}

TEST_F(KitDepreciation, TheChoiceSharesTheDetailRowsBetweenThePageAndTheSheet)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "code 0 with two rows: two lines shown, the others empty with an empty method text",
         Join({{{60540, 0, "0"}}, Assets(2)}),
         {{60521, 0, "資産0"}, {60522, 1, "2000"}, {60523, 0, "4"}, {60528, 0, "旧定額法"}, {60529, 0, "0"},
          {60529, 1, "1"}, {60521, 2, RV_NULL}, {60522, 2, RV_NULL}, {60528, 2, ""}, {60528, 3, ""},
          {60529, 2, "2"}, {60529, 3, "3"}, {60551, 0, kNoRow}, {60541, 0, RV_NULL}}},
        {__LINE__, "code 0 with six rows: four lines, the sheet the last two with their detail rows",
         Join({{{60540, 0, "0"}}, Assets(6)}),
         {{60521, 3, "資産3"}, {60529, 3, "3"}, {60551, 0, "資産4"}, {60551, 1, "資産5"}, {60551, 2, kNoRow},
          {60559, 0, "4"}, {60559, 1, "5"}, {60558, 1, "旧定額法"}, {60541, 0, "1100"}, {60542, 0, "11000"}}},
        {__LINE__, "code 1 with six rows: three lines and the sheet's totals in the last",
         Join({{{60540, 0, "1"}}, Assets(6)}),
         {{60521, 2, "資産2"}, {60521, 3, "別紙合計"}, {60522, 3, "15000"}, {60527, 3, "1500"},
          {60523, 3, RV_NULL}, {60524, 3, RV_NULL}, {60525, 3, RV_NULL}, {60528, 3, RV_NULL}, {60529, 3, "-1"},
          {60551, 0, "資産3"}, {60551, 2, "資産5"}, {60559, 0, "3"}, {60541, 0, "1500"}}},
        {__LINE__, "code 2: every line empty but the pointer, every row on the sheet",
         Join({{{60540, 0, "2"}}, Assets(3)}),
         {{60521, 0, "別紙参照"}, {60521, 1, RV_NULL}, {60522, 0, RV_NULL}, {60528, 0, RV_NULL},
          {60528, 3, RV_NULL}, {60529, 0, "-1"}, {60529, 3, "-1"}, {60551, 0, "資産0"}, {60559, 2, "2"},
          {60541, 0, "600"}},
         {{{{60540, 0, "0"}},  // back to code 0: every line refilled, the sheet empty
           {{60521, 0, "資産0"}, {60522, 0, "1000"}, {60528, 0, "旧定額法"}, {60529, 0, "0"}, {60551, 0, kNoRow}}}}},
        {__LINE__, "no listed choice: the lines keep what they show, the sheet takes every row",
         Join({{{60540, 0, "0"}}, Assets(2)}), {{60521, 0, "資産0"}, {60551, 0, kNoRow}},
         {{{{60540, 0, "7"}, {60501, 0, "改名"}},
           {{60521, 0, "資産0"}, {60551, 0, "改名"}, {60551, 1, "資産1"}, {60541, 0, "300"}}}}},
    });
    // clang-format on
}

TEST_F(KitDepreciation, FewerDetailRowsThanLinesReadAsNullEvenInExceptionMode)
{
    // The registry's exception mode (on in the whole-catalogue check) makes a
    // read of a missing row throw; the lines read the missing detail rows as
    // null all the same, and a recalculation goes through.
    RunOn([this] { MakePage(); }, {{__LINE__, "two rows", Join({{{60540, 0, "0"}}, Assets(2)}), {}}});
    CIDObject::zSetIDExceptionMode(1);
    EXPECT_NO_THROW({
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        CIDObject::zSetBCDValue(60502, 1, CCmxIsValueBCD(2500));
    });
    CIDObject::zSetIDExceptionMode(0);
    EXPECT_EQ(ValueText(60522, 1), "2500");
    EXPECT_EQ(ValueText(60521, 3), "<null>");
    EXPECT_EQ(ValueText(60528, 3), "");
    EXPECT_EQ(ValueText(60529, 3), "3");
}

TEST_F(KitDepreciation, MethodTextsLumpSumsAndEqualSpreading)
{
    // Line 0 under code 0; where a step follows, sheet row 0 under code 2
    // (the page keeps nothing then, so the sheet shows detail row 0).
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "定額法: the row's method name", Join({{{60540, 0, "0"}}, Assets(1)}),
         {{60528, 0, "旧定額法"}, {60523, 0, "4"}}},
        {__LINE__, "no method (position 0): no text", Join({{{60540, 0, "0"}}, Assets(1), {{60508, 0, "0"}}}),
         {{60528, 0, RV_NULL}}},
        {__LINE__, "lump sum: its short text, the month cleared, the year kept",
         Join({{{60540, 0, "0"}}, Assets(1), {{60508, 0, "3"}}}),
         {{60528, 0, "一括"}, {60523, 0, RV_NULL}, {60524, 0, "10"}},
         {{{{60540, 0, "2"}}, {{60558, 0, "一括"}, {60553, 0, RV_NULL}, {60554, 0, "10"}}}}},
        {__LINE__, "均等償却 and 一時償却: their short texts",
         Join({{{60540, 0, "0"}}, Assets(2), {{60508, 0, "4"}, {60508, 1, "5"}}}),
         {{60528, 0, "均等"}, {60528, 1, "一時"}}},
        {__LINE__, "その他: the row's method name",
         Join({{{60540, 0, "0"}}, Assets(1), {{60508, 0, "6"}, {60509, 0, "特別"}}}),
         {{60528, 0, "特別"}}},
        {__LINE__, "an unlisted method: an empty text, and no spreading clears",
         Join({{{60540, 0, "0"}}, Assets(1), {{60508, 0, "9"}, {60510, 0, "TRUE"}}}),
         {{60528, 0, ""}, {60524, 0, "10"}, {60526, 0, "0.100"}}},
        {__LINE__, "equal spreading: method text, life and rate cleared, the upper rate line kept",
         Join({{{60540, 0, "0"}}, Assets(1), {{60510, 0, "TRUE"}}}),
         {{60528, 0, RV_NULL}, {60524, 0, RV_NULL}, {60526, 0, RV_NULL}, {60525, 0, "上段"}, {60522, 0, "1000"}},
         {{{{60540, 0, "2"}}, {{60558, 0, RV_NULL}, {60554, 0, RV_NULL}, {60556, 0, RV_NULL}, {60555, 0, "上段"}}}}},
    });
    // clang-format on
}

// The lines exist before they are written: a page of three lines whose
// items have no rows yet (a record that never stored them). Detail rows,
// group 60589: name, cost (60581, 60582). Lines: name 60591 and source row
// 60593 without a group, cost 60592 in the group 60599, and the print copy
// 60594 of the cost, a further item of the lines; choice 60590, view 60595.
inline constexpr RvColumn kBareLines[] = {{60591, 60581, RvTextColumn}, {60592, 60582, RvAmountColumn}, {-1, -1, 0}};
inline constexpr int kBareLineItems[] = {60594, -1};
inline constexpr RvPageLines kBarePage = {kBareLines, 3, 60590, 60591, 60593, nullptr, nullptr, kBareLineItems};

RV_GROUP(CTestBareRows, 60589, (60581, 60582));
RV_GROUP(CTestBareCostLines, 60599, (60592));
RV_ITEM(CTestBareCopy, CRvCopy<CRvRows<CIDCalcNumber>>, 60594, (60592));
RV_ITEM(CTestBareView, CRvPageLines<CCmxIDCtrl>, 60595, (60581, 60582, 60590), kBarePage);

TEST_F(KitControls, ThePageLinesGetTheirRowsBeforeTheyAreWritten)
{
    auto make = [this] {
        Input(60581, kTextRows);
        Input(60582, kAmountRows);
        Keep(new CTestBareRows);
        Input(60591, kTextRows);
        Input(60592, kAmountRows);
        Input(60593, kAmountRows);
        Keep(new CTestBareCostLines);
        Keep(new CTestBareCopy);
        Input(60590, kAmount);
        Keep(new CTestBareView);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "code 0 with two detail rows: three lines, the third empty",
         {{60590, 0, "0"}, {60581, 0, "資産0"}, {60582, 0, "100"}, {60581, 1, "資産1"}, {60582, 1, "200"}},
         {{60591, 0, "資産0"}, {60591, 2, RV_NULL}, {60591, 3, kNoRow}, {60592, 1, "200"}, {60592, 2, RV_NULL},
          {60593, 2, "2"}, {60594, 1, "200"}, {60594, 2, RV_NULL}}},
        {__LINE__, "no listed choice: the lines are there, and nothing is written into them",
         {{60590, 0, "7"}, {60581, 0, "資産0"}, {60582, 0, "100"}},
         {{60591, 0, RV_NULL}, {60591, 2, RV_NULL}, {60592, 2, RV_NULL}, {60593, 0, RV_NULL}, {60594, 2, RV_NULL}}},
    });
    // clang-format on
}

// Page lines that no stored table gave rows (a page whose lines are rebuilt on
// every run): the control gives them the rows it prints, and the detail rows
// beyond the last read as null even while the registry throws on a missing
// row.
TEST_F(KitDepreciation, LinesWithoutRowsGetTheirRowsAndMissingDetailRowsReadNull)
{
    Fresh();
    {
        CIDModeScope opening(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
        MakePage();
        CIDObject::zSetArraySize(60539, 0);
    }
    ASSERT_EQ(CIDObject::zGetArraySize(60521), 0);
    for (const RvCell& c : Join({{{60540, 0, "0"}}, Assets(2)})) {
        std::string why;
        ASSERT_TRUE(SetValue(c, why)) << why;
    }
    CIDObject::zSetIDExceptionMode(1);
    EXPECT_NO_THROW({
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    });
    CIDObject::zSetIDExceptionMode(0);
    EXPECT_EQ(CIDObject::zGetArraySize(60521), 4);
    EXPECT_EQ(ValueText(60521, 1), "資産1");
    EXPECT_EQ(ValueText(60521, 3), "<null>");
    EXPECT_EQ(ValueText(60528, 3), "");
    EXPECT_EQ(ValueText(60529, 3), "3");
}

// A separate sheet of the tests: its row group, its members first to last
// and its control.
struct TestSheet {
    int group;
    int first;
    int last;
    int control;
};
constexpr TestSheet kTestDeprSheet = {60569, 60551, 60559, 60560};

// Every member of the separate sheet's rows, row by row, as its text.
std::vector<std::string> SheetCells(const TestSheet& sheet = kTestDeprSheet)
{
    std::vector<std::string> cells;
    for (int row = 0; row < RvRowCount(sheet.group); ++row)
        for (int id = sheet.first; id <= sheet.last; ++id)
            cells.push_back(std::to_string(id) + " row " + std::to_string(row) + ": " + ValueText(id, row));
    return cells;
}

// The sheet as a rebuild from nothing leaves it: every row removed, then the
// control run again.
std::vector<std::string> RebuiltSheetCells(const TestSheet& sheet = kTestDeprSheet)
{
    CIDObject::zRemoveIDObject(sheet.group, -1);
    CIDObject::zSetNonFixed(sheet.control, 0);
    CIDObject::zCalcAll();
    return SheetCells(sheet);
}

TEST_F(KitDepreciation, TheSheetWrittenOverEndsAsARebuildWouldAndTellsTheViewOfWhatDiffers)
{
    // Nine detail rows under code 0: the page keeps rows 0 to 3, the sheet
    // shows rows 4 to 8 as its rows 0 to 4. Each edit runs the control on
    // the sheet it left (the one the rebuild of the step before left); the
    // cells the view is told of are checked where one row or one column
    // changes, and the sheet then against a rebuild from nothing.
    Fresh();
    MakePage();
    std::vector<RvCell> nine = {{60540, 0, "0"}};
    for (int r = 0; r < 9; ++r)
        nine = Join(nine, Asset(r, Stored("資産" + std::to_string(r)), Stored(std::to_string(1000 * (r + 1))),
                                Stored(std::to_string(100 * (r + 1)))));
    std::string why;
    for (const RvCell& c : nine)
        ASSERT_TRUE(SetValue(c, why)) << why;
    ASSERT_EQ(RvRowCount(60569), 5);
    CIDModeScope queued(CIDModeScope::UpdateView, 0);
    using Cells = std::set<std::pair<int, int>>;
    struct Edit {
        int line;
        const char* what;
        std::function<void()> edit;
        std::optional<Cells> told;  // of the sheet's members; unset: not checked
        int rows;                   // the sheet's rows after it
    };
    auto set = [](RvCell c) {
        return [c] {
            std::string why;
            ASSERT_TRUE(SetValue(c, why)) << why;
        };
    };
    // clang-format off
    const std::vector<Edit> edits = {
        {__LINE__, "a cost in a row the sheet shows: that cell alone", set({60502, 6, "6500"}), Cells{{60552, 2}}, 5},
        {__LINE__, "a cost in a row the page keeps: nothing", set({60502, 1, "2500"}), Cells{}, 5},
        {__LINE__, "a lump sum: the row's month cleared and its method text", set({60508, 7, "3"}),
         Cells{{60553, 3}, {60558, 3}}, 5},
        {__LINE__, "back to straight line: the month and the text back", set({60508, 7, "1"}),
         Cells{{60553, 3}, {60558, 3}}, 5},
        {__LINE__, "equal spreading: method text, life and rate cleared", set({60510, 8, "TRUE"}),
         Cells{{60558, 4}, {60554, 4}, {60556, 4}}, 5},
        {__LINE__, "a value typed into the sheet, then a cost: the run writes the typed cell back",
         [&set] {
             set({60557, 0, "999"})();
             EXPECT_EQ(ValueText(60557, 0), "999");
             set({60502, 5, "5500"})();
         },
         Cells{{60557, 0}, {60552, 1}}, 5},
        {__LINE__, "a whole recalculation, as at an opening: nothing on the sheet changes",
         [] {
             CIDObject::zSetNonFixedAll();
             CIDObject::zCalcAll();
         },
         Cells{}, 5},
        {__LINE__, "a value typed into the sheet, then a whole recalculation: the typed cell written back",
         [&set] {
             set({60552, 1, "1"})();
             EXPECT_EQ(ValueText(60552, 1), "1");
             CIDObject::zSetNonFixedAll();
             CIDObject::zCalcAll();
         },
         Cells{{60552, 1}}, 5},
        {__LINE__, "a row removed in the middle: the rows after it move up, the last goes",
         [] { CIDObject::zRemoveIDObject(60519, 5); }, std::nullopt, 4},
        {__LINE__, "a row added at the end: a new last row", [] { CIDObject::zAddIDObject(60519); }, std::nullopt, 5},
        {__LINE__, "the new row named", set({60501, 8, "追加"}), Cells{{60551, 4}}, 5},
        {__LINE__, "a row moved from the sheet onto the page", [] { CIDObject::zMoveIDObject(60519, 7, 0); },
         std::nullopt, 5},
        {__LINE__, "code 1: the page keeps a row less, which joins the sheet", set({60540, 0, "1"}), std::nullopt, 6},
        {__LINE__, "code 2: every row on the sheet", set({60540, 0, "2"}), std::nullopt, 9},
        {__LINE__, "code 0: the rows the page keeps leave it", set({60540, 0, "0"}), std::nullopt, 5},
        {__LINE__, "four rows left: the sheet empty", [] { CIDObject::zSetArraySize(60519, 4); }, std::nullopt, 0},
        {__LINE__, "six rows again: two sheet rows", [] { CIDObject::zSetArraySize(60519, 6); }, std::nullopt, 2},
    };
    // clang-format on
    for (const Edit& e : edits) {
        SCOPED_TRACE(testing::Message() << "edit at line " << e.line << " (" << e.what << ")");
        CIDObject::zClearUpdateViewData();
        e.edit();
        if (e.told) {
            EXPECT_EQ(QueuedForView(60551, 60559), *e.told);
        }
        EXPECT_EQ(RvRowCount(60569), e.rows);
        const std::vector<std::string> written = SheetCells();
        EXPECT_EQ(written, RebuiltSheetCells());
    }
}

// --- page numbers of a separate sheet ------------------------------------------------------------------

RV_ITEM(CTestPageCount, CRvPageCount<CCmxIDCtrl>, 60572, (60571), 60573);
RV_ITEM(CTestPageNumber, CRvPageNumber<CRvRows<CIDCalcString>>, 60573, (), 60571);

TEST_F(KitControls, PageNumbersOnePerPageFromTwoPagesOn)
{
    auto make = [this] {
        Input(60571, kAmount);
        Keep(new CTestPageNumber);
        Keep(new CTestPageCount);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "three pages", {{60571, 0, "3"}}, {{60573, 0, "1/3"}, {60573, 1, "2/3"}, {60573, 2, "3/3"}},
         {{{{60571, 0, "2"}}, {{60573, 0, "1/2"}, {60573, 1, "2/2"}, {60573, 2, kNoRow}}},
          {{{60571, 0, "1"}}, {{60573, 0, kNoRow}}}}},
        {__LINE__, "no page count", {}, {{60573, 0, kNoRow}}},
        {__LINE__, "a negative count is refused", {Refused(60571, 0, "-4")}, {{60571, 0, RV_NULL}, {60573, 0, kNoRow}}},
    });
    // clang-format on
}

// --- rental lines, the rental separate sheet and the ordinary-row sums -------------------------------------
// Rental rows, group 60619: text, lease start, annual rent, key money, row
// attribute (60601-60605; position 1 is a subtotal row). The page prints
// three lines (group 60629): text, date, rent, key money (60621-60624), the
// key-money mark 60625 and the source row 60626, written by 60630 under the
// choice 60640. The sheet (group 60659): text, date, rent, key money, source
// row (60651-60655) and the key-money marks 60656, 60657, rebuilt by 60660;
// its rent total 60661 counts ordinary rows only, and so does the page's
// total 60671 of rent and key money. The page keeps 3 rows under code 0, 2
// under code 1; without a listed choice the sheet is left as it is.

inline constexpr RvOrdinaryRows kSheetOrdinary = {60659, 60655, 60605};
inline constexpr RvOrdinaryRows kRentalOrdinary = {60619, -1, 60605};
inline constexpr int kRentAndKeyMoney[] = {60603, 60604, -1};
inline constexpr int kSheetRent[] = {60653, -1};

inline constexpr RvColumn kRentalLines[] = {{60621, 60601, RvTextColumn},
                                            {60622, 60602, RvDateColumn},
                                            {60623, 60603, RvAmountColumn, 60661},
                                            {60624, 60604, RvAmountColumn, 60654, true},
                                            {-1, -1, 0}};
inline constexpr RvPageLines kRentalPage = {kRentalLines, 3, 60640, 60621, 60626, nullptr, &kSheetOrdinary};

inline constexpr RvColumn kRentalSheetColumns[] = {{60651, 60601, RvTextColumn},
                                                   {60652, 60602, RvDateColumn},
                                                   {60653, 60603, RvAmountColumn},
                                                   {60654, 60604, RvAmountColumn},
                                                   {-1, -1, 0}};
inline constexpr RvSheetRows kRentalSheet = {kRentalSheetColumns, 60619, 60659, 60640, {3, 2, -1}, 60655};

RV_GROUP(CTestRentalRows, 60619, (60601, 60602, 60603, 60604, 60605));
RV_ITEM(CTestRentalMark, CRvLineMark<CRvRows<CIDCalcBOOL>>, 60625, (60640, 60624), 3);
RV_GROUP(CTestRentalLines, 60629, (60621, 60622, 60623, 60624, 60625, 60626));
RV_ITEM(CTestRentalView, CRvPageLines<CCmxIDCtrl>, 60630,
        (60601, 60602, 60603, 60604, 60605, 60640, 60661, 60654, 60655, 60659), kRentalPage);
RV_ITEM(CTestSheetKeyFlag, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 60656, (60654), RvTest::NotEmpty);
RV_ITEM(CTestSheetKeyMark, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 60657, (60656));
RV_GROUP(CTestRentalSheet, 60659, (60651, 60652, 60653, 60654, 60655, 60656, 60657));
RV_ITEM(CTestRentalSheetCtrl, CRvSheetRows<CCmxIDCtrl>, 60660, (60601, 60602, 60603, 60604, 60619, 60640),
        kRentalSheet);
RV_ITEM(CTestSheetRent, CRvOrdinarySum<CIDCalcNumber>, 60661, (60659, 60605, 60655, 60653), kSheetOrdinary, kSheetRent);
RV_ITEM(CTestRentalTotal, CRvOrdinarySum<CIDCalcNumber>, 60671, (60619, 60605, 60603, 60604), kRentalOrdinary,
        kRentAndKeyMoney);

class KitRental : public CRvKitTest {
protected:
    void MakePage()
    {
        Input(60601, kTextRows);
        Input(60602, kDateRows);
        for (int id : {60603, 60604, 60605})
            Input(id, kAmountRows);
        Keep(new CTestRentalRows);
        Input(60621, kTextRows);
        Input(60622, kDateRows);
        for (int id : {60623, 60624, 60626})
            Input(id, kAmountRows);
        Keep(new CTestRentalMark);
        Keep(new CTestRentalLines);
        CIDObject::zSetArraySize(60629, 3);
        Input(60651, kTextRows);
        Input(60652, kDateRows);
        for (int id : {60653, 60654, 60655})
            Input(id, kAmountRows);
        Keep(new CTestSheetKeyFlag);
        Keep(new CTestSheetKeyMark);
        Keep(new CTestRentalSheet);
        Input(60640, kAmount);
        Keep(new CTestSheetRent);
        Keep(new CTestRentalTotal);
        Keep(new CTestRentalSheetCtrl);
        Keep(new CTestRentalView);
    }
};

// Five rental rows; row 3 is a subtotal row. Rent 100 to 500, key money on
// rows 1 and 4 (0 on row 4: an amount all the same).
std::vector<RvCell> RentalRows()
{
    return {{60601, 0, "貸家0"},    {60602, 0, "20240101"}, {60603, 0, "100"},  {60605, 0, "0"},   {60601, 1, "貸家1"},
            {60602, 1, "20240201"}, {60603, 1, "200"},      {60604, 1, "30"},   {60605, 1, "0"},   {60601, 2, "貸家2"},
            {60603, 2, "300"},      {60605, 2, "0"},        {60601, 3, "小計"}, {60603, 3, "600"}, {60604, 3, "30"},
            {60605, 3, "1"},        {60601, 4, "貸家4"},    {60603, 4, "500"},  {60604, 4, "0"},   {60605, 4, "0"}};
}

TEST_F(KitRental, TheSheetWrittenOverEndsAsARebuildWouldAndItsSumsFollowTheRowsKinds)
{
    // Code 2: every rental row on the sheet; the rent total 60661 counts the
    // ordinary rows (rows 0, 1, 2 and 4: 100 + 200 + 300 + 500). Each edit is
    // checked against a rebuild from nothing, and the total by hand.
    const TestSheet sheet = {60659, 60651, 60657, 60660};
    Fresh();
    MakePage();
    std::string why;
    for (const RvCell& c : Join({{{60640, 0, "2"}}, RentalRows()}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    ASSERT_EQ(ValueText(60661, 0), "1100");
    CIDModeScope queued(CIDModeScope::UpdateView, 0);
    auto set = [](std::vector<RvCell> cells) {
        return [cells] {
            std::string why;
            for (const RvCell& c : cells)
                ASSERT_TRUE(SetValue(c, why)) << why;
        };
    };
    struct Edit {
        int line;
        const char* what;
        std::function<void()> edit;
        int rows;          // the sheet's rows after it
        const char* rent;  // the rent total after it
    };
    // clang-format off
    const std::vector<Edit> edits = {
        {__LINE__, "row 2 becomes a subtotal row: it leaves the total", set({{60605, 2, "1"}}), 5, "800"},
        {__LINE__, "and an ordinary row again: it joins it", set({{60605, 2, "0"}}), 5, "1100"},
        {__LINE__, "the subtotal row 3 removed: the rows after it move up",
         [] { CIDObject::zRemoveIDObject(60619, 3); }, 4, "1100"},
        {__LINE__, "a new last row with a date and a rent", set({{60601, 4, "貸家5"}, {60602, 4, "20240301"},
                                                               {60603, 4, "70"}, {60605, 4, "0"}}), 5, "1170"},
        {__LINE__, "the last row moved to the top", [] { CIDObject::zMoveIDObject(60619, 4, 0); }, 5, "1170"},
        {__LINE__, "key money on row 0: its marks", set({{60604, 0, "10"}}), 5, "1170"},
        {__LINE__, "code 0: the page keeps three rows, two stay on the sheet", set({{60640, 0, "0"}}), 2, "800"},
    };
    // clang-format on
    for (const Edit& e : edits) {
        SCOPED_TRACE(testing::Message() << "edit at line " << e.line << " (" << e.what << ")");
        e.edit();
        EXPECT_EQ(RvRowCount(60659), e.rows);
        EXPECT_EQ(ValueText(60661, 0), e.rent);
        const std::vector<std::string> written = SheetCells(sheet);
        EXPECT_EQ(written, RebuiltSheetCells(sheet));
        EXPECT_EQ(ValueText(60661, 0), e.rent);
    }
}

TEST_F(KitRental, TheLinesTheSheetAndTheTotalsOfOrdinaryRows)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "code 0: three lines, the sheet the subtotal and the last row, sums of ordinary rows only",
         Join({{{60640, 0, "0"}}, RentalRows()}),
         {{60621, 0, "貸家0"}, {60622, 1, "20240201"}, {60623, 2, "300"}, {60626, 2, "2"}, {60625, 1, "TRUE"},
          {60625, 0, "FALSE"}, {60651, 0, "小計"}, {60651, 1, "貸家4"}, {60651, 2, kNoRow}, {60655, 0, "3"},
          {60655, 1, "4"}, {60661, 0, "500"}, {60671, 0, "1130"}}},
        {__LINE__, "code 1: two lines and the totals line; key money summed over the sheet's ordinary rows",
         Join({{{60640, 0, "1"}}, RentalRows()}),
         {{60621, 1, "貸家1"}, {60621, 2, "別紙合計"}, {60622, 2, RV_NULL}, {60623, 2, "800"}, {60624, 2, "0"},
          {60626, 2, "-1"}, {60625, 2, "FALSE"}, {60625, 1, "TRUE"}, {60651, 0, "貸家2"}, {60655, 2, "4"},
          {60661, 0, "800"}}},
        {__LINE__, "code 2: every line empty but the pointer, no marks, every row on the sheet",
         Join({{{60640, 0, "2"}}, RentalRows()}),
         {{60621, 0, "別紙参照"}, {60621, 1, RV_NULL}, {60623, 0, RV_NULL}, {60626, 0, "-1"}, {60626, 2, "-1"},
          {60625, 1, "FALSE"}, {60651, 0, "貸家0"}, {60655, 4, "4"}, {60661, 0, "1100"}}},
        {__LINE__, "no listed choice: the sheet keeps the rows it had; a row without an attribute counts nowhere",
         Join({{{60640, 0, "0"}}, RentalRows()}), {{60651, 1, "貸家4"}},
         {{{{60640, 0, "5"}, {60601, 5, "貸家5"}, {60603, 5, "50"}},
           {{60651, 1, "貸家4"}, {60651, 2, kNoRow}, {60621, 0, "貸家0"}, {60671, 0, "1130"}}},
          {{{60605, 5, "0"}}, {{60671, 0, "1180"}, {60651, 2, kNoRow}}}}},
        {__LINE__, "the sheet's marks: key money 0 is a value, a null amount none",
         Join({{{60640, 0, "2"}}, RentalRows()}),
         {{60656, 1, "TRUE"}, {60657, 1, "TRUE"}, {60656, 4, "TRUE"}, {60657, 4, "TRUE"}, {60656, 0, "FALSE"},
          {60657, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- the balance sheet ----------------------------------------------------------------------------------
// The switch 60702 over the input flag 60701; the clear control 60703 over
// the list below: two amounts, an amount with rows, the input-or-calculated
// income 60714 (a copy of 60715 while calculated), an input with an initial
// value, and an ID without an item. The guarded total 60720; the cost
// section 60717 and its total 60721, which the switch leaves alone. The
// heading: the year 60741, the period's end month and day texts 60742, 60743
// copied into 60733, 60734, the closing era 60731 and era year 60732, with
// the return's era 60744 and era-year text 60745 to fall back on.

inline constexpr int kClearList[] = {60711, 60712, 60713, 60714, 60716, 60799, -1};

RV_ITEM(CTestBsSwitch, CRvFlagOf<CIDCalcBOOL>, 60702, (60701), RvTest::IsTrue);
RV_ITEM(CTestBsClear, CRvClearList<CCmxIDCtrl>, 60703, (60702), kClearList);
RV_ITEM(CTestBsIncome, CRvGatedCopy<CIDInputCalcNumber>, 60714, (60702, 60715), RvGate::WhenNotTrue);
RV_ITEM(CTestBsFive, CRvInput<CIDInputNumber>, 60716, (), "5");
RV_ITEM(CTestBsTotal, CRvChain<CIDCalcNumber>, 60720, (60702, 60711, 60712, 60713, 60714), "G++S+");
RV_ITEM(CTestBsCost, CRvChain<CIDCalcNumber>, 60721, (60717), "+");
RV_ITEM(CTestBsMonth, CRvGatedCopy<CIDCalcString>, 60733, (60702, 60742), RvGate::WhenNotTrue);
RV_ITEM(CTestBsDay, CRvGatedCopy<CIDCalcString>, 60734, (60702, 60743), RvGate::WhenNotTrue);
RV_ITEM(CTestBsEra, CRvClosingDate<CIDCalcNumber>, 60731, (60702, 60741, 60733, 60734, 60744));
RV_ITEM(CTestBsEraYear, CRvClosingDate<CIDCalcString>, 60732, (60702, 60741, 60733, 60734, 60745));

class KitBalanceSheet : public CRvKitTest {
protected:
    void MakePage()
    {
        Input(60701, kFlag);
        for (int id : {60711, 60712, 60715, 60717, 60741, 60744})
            Input(id, kAmount);
        Input(60713, kAmountRows);
        for (int id : {60742, 60743, 60745})
            Input(id, kText);
        Keep(new CTestBsSwitch);
        Keep(new CTestBsIncome);
        Keep(new CTestBsFive);
        Keep(new CTestBsTotal);
        Keep(new CTestBsCost);
        Keep(new CTestBsMonth);
        Keep(new CTestBsDay);
        Keep(new CTestBsEra);
        Keep(new CTestBsEraYear);
        Keep(new CTestBsClear);
    }
};

TEST_F(KitBalanceSheet, TheSwitchResetsTheListedInputsAndEmptiesTheGuardedItems)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "switched off: every listed row reset, the guarded items null; back on, nothing returns",
         {{60711, 0, "100"}, {60712, 0, "200"}, {60713, 0, "1"}, {60713, 2, "3"}, {60715, 0, "1000"},
          {60714, 0, "50", IDC_IC_INPUT}, {60716, 0, "9"}, {60717, 0, "7"}, {60741, 0, "2024"}, {60742, 0, "12"},
          {60743, 0, "31"}},
         {{60720, 0, "354"}, {60714, 0, "50"}, {60721, 0, "7"}, {60733, 0, "12"}, {60731, 0, "5"}},
         {{{{60701, 0, "TRUE"}},
           {{60702, 0, "TRUE"}, {60711, 0, RV_NULL}, {60712, 0, RV_NULL}, {60713, 0, RV_NULL}, {60713, 2, RV_NULL},
            {60714, 0, RV_NULL}, {60716, 0, "5"}, {60720, 0, RV_NULL}, {60733, 0, RV_NULL}, {60734, 0, RV_NULL},
            {60731, 0, RV_NULL}, {60732, 0, RV_NULL}, {60721, 0, "7"}, {60742, 0, "12"}}},
          {{{60701, 0, "FALSE"}},
           {{60702, 0, "FALSE"}, {60711, 0, RV_NULL}, {60713, 2, RV_NULL}, {60716, 0, "5"}, {60714, 0, "1000"},
            {60720, 0, "1000"}, {60733, 0, "12"}, {60731, 0, "5"}, {60732, 0, "06"}}}}},
        {__LINE__, "the switch never null", {}, {{60702, 0, "FALSE"}}},
        {__LINE__, "31 December 2024: Reiwa 6", {{60741, 0, "2024"}, {60742, 0, "12"}, {60743, 0, "31"}},
         {{60731, 0, "5"}, {60732, 0, "06"}}},
        {__LINE__, "30 April 2019 is still Heisei 31", {{60741, 0, "2019"}, {60742, 0, "4"}, {60743, 0, "30"}},
         {{60731, 0, "4"}, {60732, 0, "31"}}},
        {__LINE__, "30 February is no date: the return's era and era year",
         {{60741, 0, "2024"}, {60742, 0, "2"}, {60743, 0, "30"}, {60744, 0, "4"}, {60745, 0, "元"}},
         {{60731, 0, "4"}, {60732, 0, "元"}}},
        {__LINE__, "a day text that is no number reads 0: no date",
         {{60741, 0, "2024"}, {60742, 0, "12"}, {60743, 0, "末日"}, {60744, 0, "5"}, {60745, 0, "6"}},
         {{60731, 0, "5"}, {60732, 0, "6"}}},
        {__LINE__, "no year: no date, and nothing to fall back on", {{60742, 0, "12"}, {60743, 0, "31"}},
         {{60731, 0, RV_NULL}, {60732, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(KitBalanceSheet, TheEraBoxPrintsTheEraName)
{
    RunOn([this] { MakePage(); }, {{__LINE__, "Reiwa", {{60741, 0, "2024"}, {60742, 0, "12"}, {60743, 0, "31"}}, {}}});
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(60731, 0).GetString()), "令和");
    CIDObject::zSetBOOLValue(60701, 0, CCmxIsValueBOOL(1));
    EXPECT_TRUE(CIDObject::zGetStringValue(60731, 0).IsNull());
    // The year box keeps its own text.
    EXPECT_TRUE(CIDObject::zGetStringValue(60732, 0).IsNull());
}

// --- the statements in the print-selection lists ------------------------------------------------------------
// The lists of the dialog: statements (group 60801: title, kind), OCR
// (60804: title, kind) and a statement's pages (60807: selected, name, page
// code, variant code). A depreciation-like sheet continues the detail rows of
// group 60821 (an amount, a text, a calculated member and an ignored input,
// 60822-60825) from the detail rows that its source rows 60826 name; a
// second sheet continues the rows of group 60831 (an amount 60832) by its
// source rows 60836. The control 60840 rebuilds the lists for the statement
// kind that 60839 holds and keeps the answer in 60841; 60860 holds the last
// used row of the first sheet. The page view 60856 shows, in group 60851
// (selected, name, page code, variant code: 60852-60855), the pages of the
// statement at the row of the statement list that 60850 chooses.

inline constexpr RvStatementPages kListedStatements[] = {
    {90,
     4,
     {60801, 60802, 60803},
     {60804, 60805, 60806},
     {60807, 60809, 60810, 60811},
     {510, 10, 500},
     {{60821, 60826, {60825, -1}, 260, 130}, {60831, 60836, {-1}, 270, 300}}},
    {130,
     2,
     {60801, 60802, 60803},
     {60804, 60805, 60806},
     {60807, 60809, 60810, 60811},
     {-1, 0, 0},
     {{-1, -1, {-1}, 0, 0}, {-1, -1, {-1}, 0, 0}}},
    {999,
     4,
     {60801, 60802, 60803},
     {60804, 60805, 60806},
     {60807, 60809, 60810, 60811},
     {-1, 0, 0},
     {{-1, -1, {-1}, 0, 0}, {-1, -1, {-1}, 0, 0}}},
};
inline constexpr int kFirstSheetIgnored[] = {60825, -1};

// The dialog's own control, as a dialog family writes it: the chosen
// statement listed over the lists' rows.
class CTestListBuilder : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 60840;
    static constexpr int kReads[] = {60822, 60823, 60825, 60826, 60832, 60836, 60839, -1};
    CTestListBuilder() : CRvCalc(kRvSameIds) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CRvKeptLists lists({60801, 60804, 60807});
        const int kind = CIDObject::zGetBCDValue(60839, 0).GetInt();
        for (const RvStatementPages& s : kListedStatements)
            if (s.kind == kind)
                CIDObject::zSetBCDValue(60841, 0, CCmxIsValueBCD(RvListStatementPages(s, lists)));
        lists.End();
        return 1;
    }
};

class CTestLastUsedRow : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 60860;
    static constexpr int kReads[] = {60821, 60822, 60823, 60824, 60825, 60826, -1};
    CTestLastUsedRow() : CRvCalc(kRvSameIds) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(RvLastUsedSheetRow(60821, 60826, kFirstSheetIgnored));
        return 1;
    }
};

inline constexpr RvPageListSource kPageLists[] = {{90, 60807, 60808, 60809, 60810, 60811}, {-1, -1, -1, -1, -1, -1}};
inline constexpr RvPageListView kPageView = {60850, 60803, 60851, 60852, 60853, 60854, 60855, kPageLists};

RV_GROUP(CTestStatementList, 60801, (60802, 60803));
RV_GROUP(CTestOcrList, 60804, (60805, 60806));
RV_ITEM(CTestPageSelected, CRvInput<CRvRows<CIDInputBOOL>>, 60808, (), RvInitial(true));
RV_GROUP(CTestPageList, 60807, (60808, 60809, 60810, 60811));
RV_ITEM(CTestCalculatedMember, CRvConst<CRvRows<CIDCalcNumber>>, 60824, (), "7");
RV_GROUP(CTestSheetDetail, 60821, (60822, 60823, 60824, 60825));
RV_GROUP(CTestRentalDetail, 60831, (60832));
RV_GROUP(CTestPageView, 60851, (60852, 60853, 60854, 60855));
// Besides the choice and the list control, the view reads the statement
// kinds, so that it follows the rebuilt lists.
RV_ITEM(CTestPageViewCtrl, CRvPageListViewCtrl<CCmxIDCtrl>, 60856, (60850, 60840, 60803), kPageView);

class KitPrintLists : public CRvKitTest {
protected:
    void MakeDialog()
    {
        for (int id : {60802, 60805, 60809, 60823, 60853})
            Input(id, kTextRows);
        for (int id : {60803, 60806, 60810, 60811, 60822, 60825, 60826, 60832, 60836, 60854, 60855})
            Input(id, kAmountRows);
        Input(60852, kFlagRows);
        for (int id : {60839, 60841, 60850})
            Input(id, kAmount);
        Keep(new CTestStatementList);
        Keep(new CTestOcrList);
        Keep(new CTestPageSelected);
        Keep(new CTestPageList);
        Keep(new CTestCalculatedMember);
        Keep(new CTestSheetDetail);
        Keep(new CTestRentalDetail);
        Keep(new CTestListBuilder);
        Keep(new CTestLastUsedRow);
        Keep(new CTestPageView);
        Keep(new CTestPageViewCtrl);
    }
};

TEST_F(KitPrintLists, AStatementIsListedWithItsPagesAnnexAndUsedSeparateSheets)
{
    // clang-format off
    RunOn([this] { MakeDialog(); }, {
        {__LINE__, "the blue real-estate statement: four pages and its annex, no sheet in use", {{60839, 0, "90"}},
         {{60841, 0, "1"}, {60802, 0, "青色申告決算書(不動産所得用)"}, {60803, 0, "90"},
          {60805, 0, "青色申告決算書(不動産所得用)"}, {60806, 0, "90"}, {60809, 0, "１ページ (控用)"},
          {60809, 3, "４ページ (控用)"}, {60810, 3, "40"}, {60811, 3, "10"}, {60808, 3, "TRUE"},
          {60809, 4, "付表(国外中古建物の特例)"}, {60810, 4, "10"}, {60811, 4, "500"}, {60809, 5, kNoRow}},
         {{{{60826, 0, "4"}, {60826, 1, "5"}, {60823, 5, "機械"}},  // the sheet shows detail rows 4 and 5; row 5 used
           {{60860, 0, "1"}, {60809, 5, "減価償却費の計算(別紙)"}, {60810, 5, "10"}, {60811, 5, "130"},
            {60809, 6, kNoRow}}},
          {{{60836, 0, "0"}, {60832, 0, "10"}},  // the rental sheet in use too
           {{60809, 6, "不動産所得の収入の内訳(別紙)"}, {60811, 6, "300"}}}}},
        {__LINE__, "the white real-estate statement: two pages", {{60839, 0, "130"}},
         {{60841, 0, "1"}, {60809, 1, "２ページ (控用)"}, {60810, 1, "20"}, {60809, 2, kNoRow}}},
        {__LINE__, "a kind without a title lists nothing", {{60839, 0, "999"}},
         {{60841, 0, "0"}, {60802, 0, kNoRow}, {60809, 0, kNoRow}}},
    });
    // clang-format on
}

TEST_F(KitPrintLists, TheLastUsedRowOfASeparateSheet)
{
    // The sheet shows detail rows 2 to 4 (its source rows); the row found is
    // counted from detail row 2.
    const std::vector<RvCell> shows2to4 = {{60826, 0, "2"}, {60826, 1, "3"}, {60826, 2, "4"}};
    // clang-format off
    RunOn([this] { MakeDialog(); }, {
        {__LINE__, "a sheet without rows", {{60822, 3, "1"}}, {{60860, 0, "-1"}}},
        {__LINE__, "a changed input in the last row shown", Join({shows2to4, {{60822, 4, "1"}}}), {{60860, 0, "2"}}},
        {__LINE__, "the last used row counts, not the first", Join({shows2to4, {{60823, 2, "a"}, {60823, 3, "b"}}}),
         {{60860, 0, "1"}}},
        {__LINE__, "only ignored and calculated members set, and a row before the sheet's first",
         Join({shows2to4, {{60825, 4, "9"}, {60822, 1, "5"}}}), {{60860, 0, "-1"}}},
        {__LINE__, "fewer detail rows than the sheet names: the search starts at the last detail row",
         {{60826, 0, "2"}, {60826, 1, "9"}, {60822, 3, "5"}}, {{60860, 0, "1"}}},
        {__LINE__, "the sheet starts beyond the detail rows", {{60826, 0, "7"}, {60822, 3, "5"}}, {{60860, 0, "-1"}}},
    });
    // clang-format on
}

TEST_F(KitPrintLists, ThePageViewShowsTheChosenStatementsPages)
{
    // clang-format off
    RunOn([this] { MakeDialog(); }, {
        {__LINE__, "the first statement chosen", {{60839, 0, "90"}, {60850, 0, "0"}},
         {{60853, 0, "１ページ (控用)"}, {60854, 3, "40"}, {60853, 4, "付表(国外中古建物の特例)"}, {60855, 4, "500"},
          {60852, 0, "TRUE"}, {60853, 5, kNoRow}},
         {{{{60850, 0, "1"}}, {{60853, 0, kNoRow}}},  // no such statement row: an empty view
          {{{60850, 0, "0"}, {60839, 0, "130"}}, {{60853, 0, kNoRow}}}}},  // the lists rebuilt for another kind
        {__LINE__, "a statement kind without a page list", {{60839, 0, "130"}, {60850, 0, "0"}},
         {{60853, 0, kNoRow}}},
    });
    // clang-format on
}

// --- the medical-practice attachments ---------------------------------------------------------------------
// The expenses 60901, the amount taken out 60902 and the amount added 60903;
// the ratio method 60904 (position 0 days, 1 revenue) and the shares of both
// methods 60905, 60906. The share 60910 for the expenses and their free-care
// part 60911 (input or calculated); a salary 60907 with its share 60913 and
// part 60912. The fees 60920, the total revenue 60921, the bracket's rate
// 60922 and addition 60923, and the deemed expenses 60924.

RV_ITEM(CTestShare, CRvRatioShare<CIDCalcNumber>, 60910, (60901, 60904, 60905, 60906), 60901, 60904, 60905, 60906);
RV_ITEM(CTestFreeCare, CRvShareOfAmount<CIDInputCalcNumber>, 60911, (60901, 60902, 60910, 60903), 60901, 60902, 60910,
        60903);
RV_ITEM(CTestSalaryShare, CRvRatioShare<CIDCalcNumber>, 60913, (60907, 60904, 60905, 60906), 60907, 60904, 60905,
        60906);
RV_ITEM(CTestSalaryPart, CRvShareOfAmount<CIDCalcNumber>, 60912, (60907, 60913), 60907, -1, 60913, -1);
RV_ITEM(CTestRate, CRvHelper<CIDCalcNumber>, 60922, (60920), RvxGetIryouTokureiRitu, 60920);
RV_ITEM(CTestAddition, CRvHelper<CIDCalcNumber>, 60923, (60920), RvxGetIryouTokureiKasangaku, 60920);
RV_ITEM(CTestDeemed, CRvDeemedExpenses<CIDInputCalcNumber>, 60924, (60920, 60921, 60922, 60923), 60920, 60921, 60922,
        60923);

TEST_F(KitControls, TheFreeCareShareAndTheDeemedExpensesOfTheFees)
{
    auto make = [this] {
        for (int id : {60901, 60902, 60903, 60904, 60905, 60906, 60907, 60920, 60921})
            Input(id, kAmount);
        Keep(new CTestShare);
        Keep(new CTestFreeCare);
        Keep(new CTestSalaryShare);
        Keep(new CTestSalaryPart);
        Keep(new CTestRate);
        Keep(new CTestAddition);
        Keep(new CTestDeemed);
    };
    const std::vector<RvCell> shares = {{60905, 0, "10"}, {60906, 0, "12.34"}};
    // clang-format off
    RunOn(make, {
        {__LINE__, "days method: 12,000,000 less 1,000,000 at 10 % plus 300,000",
         Join({shares, {{60904, 0, "0"}, {60901, 0, "12000000"}, {60902, 0, "1000000"}, {60903, 0, "300000"}}}),
         {{60910, 0, "10"}, {60911, 0, "1400000"}},
         {{{{60911, 0, "900000", IDC_IC_INPUT}, {60902, 0, "0"}}, {{60911, 0, "900000"}}}}},
        {__LINE__, "revenue method: a share with decimals rounds up",
         Join({shares, {{60904, 0, "1"}, {60907, 0, "1000001"}}}), {{60913, 0, "12.34"}, {60912, 0, "123401"}}},
        {__LINE__, "no ratio method counts as the revenue method", Join({shares, {{60907, 0, "100"}}}),
         {{60913, 0, "12.34"}, {60912, 0, "13"}}},
        {__LINE__, "no expenses: no share; the added amount alone",
         Join({shares, {{60904, 0, "0"}, {60903, 0, "300000"}}}), {{60910, 0, RV_NULL}, {60911, 0, "300000"},
          {60912, 0, RV_NULL}}},
        {__LINE__, "nothing at all", {}, {{60911, 0, RV_NULL}, {60924, 0, RV_NULL}, {60922, 0, RV_NULL}}},
        {__LINE__, "fees 50,000,000 and revenue 70,000,000: the limits pass",
         {{60920, 0, "50000000"}, {60921, 0, "70000000"}}, {{60922, 0, "57"}, {60923, 0, "4900000"},
          {60924, 0, "33400000"}}},
        {__LINE__, "fees above 50,000,000", {{60920, 0, "50000001"}}, {{60924, 0, RV_NULL}}},
        {__LINE__, "revenue above 70,000,000", {{60920, 0, "10000000"}, {60921, 0, "70000001"}},
         {{60924, 0, RV_NULL}}},
        {__LINE__, "25,000,000 takes the lower bracket", {{60920, 0, "25000000"}},
         {{60922, 0, "72"}, {60923, 0, RV_NULL}, {60924, 0, "18000000"}}},
        {__LINE__, "25,000,001: 70 % and 500,000, rounded up", {{60920, 0, "25000001"}}, {{60924, 0, "18000001"}}},
        {__LINE__, "12,345,678 at 72 % rounds up", {{60920, 0, "12345678"}}, {{60924, 0, "8888889"}}},
        {__LINE__, "negative fees: no rate, the expenses 0", {{60920, 0, "-5"}}, {{60922, 0, RV_NULL},
          {60924, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
