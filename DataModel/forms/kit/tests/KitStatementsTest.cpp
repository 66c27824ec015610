// The statements' rule bases of the forms kit (RvKitStatements.h), each over
// a few items of test IDs (63300 and up, which no family has), run as
// scenario tables through the kit's fixture. Expected values are worked out
// by hand from each base's rule.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/Tosvik.h"

using namespace kittest;

namespace {

constexpr int kAmount = 4, kText = 6, kDate = 9, kAmountRows = 42, kFlagRows = 54;

class KitStatements : public CRvKitTest {
protected:
    // The document's rows, the list taken over from them and its controls.
    void MakeLinkedList();
};

// --- texts ------------------------------------------------------------------------------------------

RV_ITEM(CTestOpen, CRvFixedText<CIDCalcString>, 63301, (63300), "(");
RV_ITEM(CTestFrame, CRvFixedText<CIDCalcString>, 63302, (63300), "(          )");
RV_ITEM(CTestPhone, CRvPhoneJoin<CIDCalcString>, 63312, (63310, 63311));
RV_ITEM(CTestEra, CRvEraText<CIDCalcString>, 63321, (63320));

TEST_F(KitStatements, FixedTextsJoinedPhonesAndEraTexts)
{
    auto make = [this] {
        Input(63300, kAmount);
        Input(63310, kText);
        Input(63311, kText);
        Keep(new CCmxIDInputGengo(63320, 0));
        Keep(new CTestOpen);
        Keep(new CTestFrame);
        Keep(new CTestPhone);
        Keep(new CTestEra);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "an amount of 0 holds a value", {{63300, 0, "0"}}, {{63301, 0, "("}, {63302, 0, "(          )"}}},
        {__LINE__, "no amount: no text", {}, {{63301, 0, RV_NULL}, {63302, 0, RV_NULL}}},
        {__LINE__, "both parts", {{63310, 0, "03"}, {63311, 0, "1234"}}, {{63312, 0, "03-1234"}}},
        {__LINE__, "the first part alone", {{63310, 0, "03"}}, {{63312, 0, "03-"}}},
        {__LINE__, "the second part alone", {{63311, 0, "1234"}}, {{63312, 0, "-1234"}}},
        {__LINE__, "no parts", {}, {{63312, 0, RV_NULL}}},
        {__LINE__, "an era", {{63320, 0, "4"}}, {{63321, 0, "平成"}}},
        {__LINE__, "no era", {}, {{63321, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- amounts ------------------------------------------------------------------------------------------

RV_ITEM(CTestSmaller, CRvSmallerOf<CIDCalcNumber>, 63333, (63330, 63331, 63332), 0, 1, 2);
RV_ITEM(CTestSmallerFloored, CRvSmallerOf<CIDCalcNumber>, 63334, (63331, 63332), -1, 0, 1, RvFloorAtZero);
RV_ITEM(CTestUnless, CRvChainUnless<CIDCalcNumber>, 63343, (63340, 63341, 63342), 0, "+--");
RV_ITEM(CTestUnlessPlus, CRvChainUnless<CCmxIDCalcPlusNumber>, 63344, (63340, 63341), 1, "-+");

TEST_F(KitStatements, SmallerOfAndChainsWithAGuard)
{
    auto make = [this] {
        for (int id : {63330, 63331, 63332, 63340, 63341, 63342})
            Input(id, kAmount);
        Keep(new CTestSmaller);
        Keep(new CTestSmallerFloored);
        Keep(new CTestUnless);
        Keep(new CTestUnlessPlus);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "the smaller", {{63330, 0, "1"}, {63331, 0, "300"}, {63332, 0, "200"}}, {{63333, 0, "200"}}},
        {__LINE__, "the guard empty: empty", {{63331, 0, "300"}, {63332, 0, "200"}}, {{63333, 0, RV_NULL}}},
        {__LINE__, "an empty first amount counts 0 and is taken as it is",
         {{63330, 0, "1"}, {63332, 0, "500"}}, {{63333, 0, RV_NULL}, {63334, 0, RV_NULL}}},
        {__LINE__, "a negative smaller amount floored", {{63331, 0, "-5"}, {63332, 0, "10"}},
         {{63334, 0, "0"}}},
        {__LINE__, "the chain", {{63340, 0, "100"}, {63341, 0, "30"}}, {{63343, 0, "70"}, {63344, 0, "0"}}},
        {__LINE__, "the chain keeps a negative result", {{63340, 0, "10"}, {63341, 0, "30"}, {63342, 0, "5"}},
         {{63343, 0, "-25"}, {63344, 0, "20"}}},
        {__LINE__, "the guard empty: empty whatever the others",
         {{63341, 0, "30"}, {63342, 0, "5"}}, {{63343, 0, RV_NULL}, {63344, 0, "30"}}},
        {__LINE__, "the second guard empty", {{63340, 0, "30"}}, {{63343, 0, "30"}, {63344, 0, RV_NULL}}},
    });
    // clang-format on
}

inline constexpr RvProportion kProduct = {RvProportionOrder::ProductFirst, nullptr, 0, CMX_ROUND_DOWN};
inline constexpr RvProportion kRaised = {RvProportionOrder::ProductFirst, nullptr, 0, CMX_ROUND_UP};
inline constexpr RvProportion kByRate = {RvProportionOrder::ByRate, "0.2", 0, CMX_ROUND_UP};
inline constexpr RvProportion kFlooredThousands = {RvProportionOrder::ProductFirst, nullptr, 3, CMX_ROUND_DOWN,
                                                   RvFloorAtZero};
RV_ITEM(CTestProduct, CRvProportion<CIDCalcNumber>, 63353, (63350, 63351, 63352), kProduct);
RV_ITEM(CTestRaised, CRvProportion<CIDCalcNumber>, 63354, (63350, 63351, 63352), kRaised);
RV_ITEM(CTestByRate, CRvProportion<CIDCalcNumber>, 63355, (63350), kByRate);
RV_ITEM(CTestFloored, CRvProportion<CIDCalcNumber>, 63356, (63350, 63351, 63352), kFlooredThousands);

TEST_F(KitStatements, ProportionsRoundOnceAtTheEnd)
{
    auto make = [this] {
        for (int id : {63350, 63351, 63352})
            Input(id, kAmount);
        Keep(new CTestProduct);
        Keep(new CTestRaised);
        Keep(new CTestByRate);
        Keep(new CTestFloored);
    };
    // clang-format off
    RunOn(make, {
        // The exact share: (12 ÷ 7) × 7,000,000 at twelve places gave 11,999,999.
        {__LINE__, "12 × 7,000,000 ÷ 7, cut and raised alike",
         {{63350, 0, "12"}, {63351, 0, "7000000"}, {63352, 0, "7"}},
         {{63353, 0, "12000000"}, {63354, 0, "12000000"}, {63356, 0, "12000000"}}},
        {__LINE__, "a remainder: cut, or raised to the next unit",
         {{63350, 0, "1000000"}, {63351, 0, "1"}, {63352, 0, "3"}}, {{63353, 0, "333333"}, {63354, 0, "333334"}}},
        {__LINE__, "a remainder far below the twelfth place still raises",
         {{63350, 0, "1"}, {63351, 0, "1"}, {63352, 0, "3000000000000"}}, {{63353, 0, "0"}, {63354, 0, "1"}}},
        {__LINE__, "divisor 3", {{63350, 0, "12"}, {63351, 0, "7000000"}, {63352, 0, "3"}},
         {{63353, 0, "28000000"}, {63354, 0, "28000000"}}},
        {__LINE__, "divisor 0", {{63350, 0, "12"}, {63351, 0, "7000000"}, {63352, 0, "0"}},
         {{63353, 0, RV_NULL}, {63354, 0, RV_NULL}}},
        {__LINE__, "no divisor", {{63350, 0, "12"}, {63351, 0, "7000000"}}, {{63353, 0, RV_NULL}, {63354, 0, RV_NULL}}},
        {__LINE__, "by rate, rounded up", {{63350, 0, "12"}}, {{63355, 0, "3"}}},
        {__LINE__, "by rate without an amount", {}, {{63355, 0, RV_NULL}}},
        {__LINE__, "to thousands, a negative result floored", {{63350, 0, "-5"}, {63351, 0, "1000"}, {63352, 0, "3"}},
         {{63356, 0, "0"}, {63353, 0, "-1666"}}},
        {__LINE__, "to thousands", {{63350, 0, "5"}, {63351, 0, "1000"}, {63352, 0, "3"}}, {{63356, 0, "1000"}}},
    });
    // clang-format on
}

// Detail kind 225 has three lines on a page.
RV_ITEM(CTestPageSum, CRvPageRangeSum<CRvRows<CIDCalcNumber>>, 63361, (63360), 225);
RV_ITEM(CTestPageOfRow, CRvPageOfRow<CRvRows<CIDCalcNumber>>, 63362, (), 225);
RV_ITEM(CTestNoLines, CRvPageOfRow<CRvRows<CIDCalcNumber>>, 63363, (), 226);

TEST_F(KitStatements, PageTotalsAndPagesOfRows)
{
    auto make = [this] {
        Input(63360, kAmountRows);
        Keep(new CTestPageSum);
        Keep(new CTestPageOfRow);
        Keep(new CTestNoLines);
    };
    std::vector<RvCell> detail;
    const char* values[] = {"1", "2", "4", "8", "16", "32", "64"};
    for (int r = 0; r < 7; ++r)
        detail.push_back({63360, r, values[r]});
    // clang-format off
    RunOn(make, {
        {__LINE__, "three pages of three lines",
         Join({detail, {{63361, 3, RV_ROWS}, {63362, 6, RV_ROWS}, {63363, 1, RV_ROWS}}}),
         {{63361, 0, "7"}, {63361, 1, "56"}, {63361, 2, "64"}, {63361, 3, RV_NULL},
          {63362, 0, "0"}, {63362, 2, "0"}, {63362, 3, "1"}, {63362, 5, "1"}, {63362, 6, "2"},
          {63363, 1, RV_NULL}}},
    });
    // clang-format on
}

RV_GROUP(CTestMarkedRows, 63370, (63371, 63372));
RV_ITEM(CTestMarkTotal, CRvMarkTotal<CIDCalcNumber>, 63373, (63370, 63371, 63372));

TEST_F(KitStatements, TotalOverTheMarkedRows)
{
    auto make = [this] {
        Input(63371, kFlagRows);
        Input(63372, kAmountRows);
        Keep(new CTestMarkedRows);
        Keep(new CTestMarkTotal);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "rows 0 and 2 marked",
         {{63371, 0, "TRUE"}, {63372, 0, "10"}, {63372, 1, "20"}, {63371, 2, "TRUE"}, {63372, 2, "30"},
          {63371, 3, "FALSE"}, {63372, 3, "40"}},
         {{63373, 0, "40"}}},
        {__LINE__, "a marked row without an amount adds nothing", {{63371, 0, "TRUE"}, {63372, 1, "20"}},
         {{63373, 0, RV_NULL}}},
        {__LINE__, "no rows", {}, {{63373, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- dates ----------------------------------------------------------------------------------------------

RV_ITEM(CTestYearBefore, CRvYearBefore<CCmxIDCalcGroupDate>, 63385, (63380), 1, 63381, 63382, 63383, 63384);

TEST_F(KitStatements, YearBefore)
{
    auto make = [this] {
        Input(63380, kDate);
        Keep(new CCmxIDInputGengo(63381, 0));
        Keep(new CCmxIDInputNen(63382));
        Keep(new CCmxIDInputTuki(63383));
        Keep(new CCmxIDInputHi(63384));
        Keep(new CTestYearBefore);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "2019 is the first year of the new era", {{63380, 0, "20200315"}},
         {{63385, 0, "20190101"}, {63381, 0, "5"}, {63382, 0, "1"}}},
        {__LINE__, "2018 stays in its era", {{63380, 0, "20190601"}},
         {{63385, 0, "20180101"}, {63381, 0, "4"}, {63382, 0, "30"}, {63383, 0, "1"}, {63384, 0, "1"}}},
        {__LINE__, "no date", {}, {{63385, 0, RV_NULL}}},
    });
    // clang-format on
}

// A row date and its parts, members of one row group.
RV_GROUP(CTestDatedRows, 63400, (63401, 63402, 63403, 63404, 63405));
RV_ITEM(CTestRowDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 63401, (), 63402, 63403, 63404, 63405);
RV_ITEM(CTestRowEra, CRvRowDatePart<CRvRows<CCmxIDInputGengo>>, 63402, (), 1);
RV_ITEM(CTestRowYear, CRvRowDatePart<CRvRows<CCmxIDInputNen>>, 63403, ());
RV_ITEM(CTestRowMonth, CRvRowDatePart<CRvRows<CCmxIDInputTuki>>, 63404, ());
RV_ITEM(CTestRowDay, CRvRowDatePart<CRvRows<CCmxIDInputHi>>, 63405, ());

TEST_F(KitStatements, RowDatesKeepTheirPartsInStep)
{
    auto make = [this] {
        Keep(new CTestDatedRows);
        Keep(new CTestRowDate);
        Keep(new CTestRowEra);
        Keep(new CTestRowYear);
        Keep(new CTestRowMonth);
        Keep(new CTestRowDay);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "a date written at row 1 shows in the parts of row 1", {{63401, 1, "20230310"}},
         {{63402, 1, "5"}, {63403, 1, "5"}, {63404, 1, "3"}, {63405, 1, "10"}, {63402, 0, RV_NULL},
          {63401, 0, RV_NULL}}},
        {__LINE__, "parts make the date of their row",
         {{63402, 0, "4"}, {63403, 0, "30"}, {63404, 0, "4"}, {63405, 0, "30"}},
         {{63401, 0, "20180430"}}},
        {__LINE__, "a day outside the era's month is refused: no date, the day empty",
         {{63402, 0, "4"}, {63403, 0, "30"}, {63404, 0, "2"}, Refused(63405, 0, "30")},
         {{63401, 0, RV_NULL}, {63405, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- lists taken over from a document ------------------------------------------------------------------

// The document's rows (group 63390: amount 63391, text 63392) and the list
// (group 63395: its linked amount 63396 and text 63397, starting in mode 1).
inline constexpr RvLinkPair kPairs[] = {{63396, 63391}, {63397, 63392}, {-1, -1}};
inline constexpr RvLinkedList kLink = {3091, 63395, 63390, 63391, kPairs};
inline constexpr RvIC kEntry = {IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED};
RV_GROUP(CTestDocumentRows, 63390, (63391, 63392));
RV_ITEM(CTestLinkedAmount, CRvKeep<CRvRows<CIDInputCalcNumber>>, 63396, (), kEntry);
RV_ITEM(CTestLinkedText, CRvKeep<CRvRows<CIDInputCalcString>>, 63397, (), kEntry);
RV_GROUP(CTestLinkedList, 63395, (63396, 63397));
RV_ITEM(CTestLinkedRows, CRvLinkedRows<CCmxIDCtrl>, 63398, (375, 371, 63391, 63392, 63390), kLink);
// The mode control of the kit's mode switch: mode 2 while linked, else 1
// with the initial value.
int LinkState(const int*) { return RvAxChkSinkokusyoKubun(3091) != 0 ? 0 : 1; }
inline constexpr RvModeTarget kLinkTargets[] = {
    {63396, {IDC_IC_INPUT, IDC_IC_INPUT_FIXED, 0}}, {63397, {IDC_IC_INPUT, IDC_IC_INPUT_FIXED, 0}}, {-1, {0, 0, 0}}};
inline constexpr RvModeSwitch kLinkModes = {LinkState, kLinkTargets, RvModeRule::Force, RvOnInput::Initialize,
                                            RvModeRows::Every};
RV_ITEM(CTestLinkedModes, CRvModeSwitch<CCmxIDCtrl>, 63399, (375, 371), kLinkModes);
RV_ITEM(CTestLock, CRvSheetLock<CIDCalcBOOL>, 63389, (375, 371), 3091);

void KitStatements::MakeLinkedList()
{
    Input(375, kAmountRows);
    Input(371, kFlagRows);
    Input(63391, kAmountRows);
    Input(63392, 43);
    Keep(new CTestDocumentRows);
    Keep(new CTestLinkedList);
    Keep(new CTestLinkedAmount);
    Keep(new CTestLinkedText);
    Keep(new CTestLinkedRows);
    Keep(new CTestLinkedModes);
}

TEST_F(KitStatements, ListTakenOverFromADocument)
{
    auto make = [this] {
        MakeLinkedList();
        Keep(new CTestLock);
    };
    const std::vector<RvCell> document = {
        {63391, 0, "10"}, {63392, 0, "甲"}, {63392, 1, "乙"}, {63391, 2, "30"}, {63392, 2, "丙"}};
    // clang-format off
    RunOn(make, {
        {__LINE__, "selected: a row per document row with an amount, typed rows gone",
         Join({{{63396, 0, "99"}, {63396, 3, "1"}}, document, Selected({"3091"})}),
         {{63389, 0, "TRUE"}, {63396, 0, "10"}, {63397, 0, "甲"}, {63396, 1, "30"}, {63397, 1, "丙"},
          {63396, 2, "<no item>"}},
         {{{{371, 0, "FALSE"}},
           {{63389, 0, "FALSE"}, {63396, 0, RV_NULL}, {63397, 0, RV_NULL}, {63396, 1, RV_NULL}, {63397, 1, RV_NULL},
            {63396, 2, "<no item>"}}}}},
        {__LINE__, "not selected: the typed rows stay", Join({{{63396, 0, "99"}}, document}),
         {{63389, 0, "FALSE"}, {63396, 0, "99"}, {63396, 1, "<no item>"}}},
    });
    // clang-format on
}

TEST_F(KitStatements, LinkedItemsTakeTheModeOfTheLink)
{
    MakeFamilies({});
    MakeLinkedList();
    CIDObject::zCalcAll();
    for (const RvCell& c : Join({{{63391, 0, "10"}, {63391, 1, "20"}}, Selected({"3091"})})) {
        std::string why;
        ASSERT_TRUE(SetValue(c, why)) << why;
    }
    CIDObject::zCalcAll();
    ExpectModes({{__LINE__, 63396, 0, IDC_IC_INPUT},
                 {__LINE__, 63397, 0, IDC_IC_INPUT},
                 {__LINE__, 63396, 1, IDC_IC_INPUT},
                 {__LINE__, 63397, 1, IDC_IC_INPUT}});
    std::string why;
    ASSERT_TRUE(SetValue({371, 0, "FALSE"}, why)) << why;
    CIDObject::zCalcAll();
    ExpectModes({{__LINE__, 63396, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 63397, 1, IDC_IC_INPUT_FIXED}});
    EXPECT_EQ(ValueText(63396, 1), "<null>");
}

// --- print copies -----------------------------------------------------------------------------------------

// A header pair (63410 from 63400, row 0) and entry pairs of each value kind
// (63411 to 63414 from 63401 to 63404) and every second source (63415, 63416
// from 63405 and 63407), read at the row of the entry to print (63409).
inline constexpr RvPrintPairs kTestHeader[] = {{63410, 63410, 63400, 1}, {-1, -1, -1, 0}};
inline constexpr RvPrintPairs kTestEntry[] = {{63411, 63414, 63401, 1}, {63415, 63416, 63405, 2}, {-1, -1, -1, 0}};
inline constexpr RvPrintCopy kTestCopy = {kTestHeader, kTestEntry};
RV_ITEM(CTestPrintCopy, CRvPrintCopy<CCmxIDCtrl>, 63419, (63409), kTestCopy);

TEST_F(KitStatements, APrintCopyTakesTheChosenEntryInEachTargetsKind)
{
    auto make = [this] {
        Input(63400, kText);
        Input(63401, kAmountRows);
        Input(63402, 43);
        Input(63403, 44);
        Input(63404, kFlagRows);
        Input(63405, kAmountRows);
        Input(63406, kAmountRows);
        Input(63407, 43);
        Input(63409, kAmount);
        Input(63410, kText);
        Input(63411, kAmount);
        Input(63412, kText);
        Input(63413, kDate);
        Input(63414, 10);
        Input(63415, kAmount);
        Input(63416, kAmount);  // a number from a text
        Keep(new CTestPrintCopy);
    };
    const std::vector<RvCell> entries = {{63400, 0, "head"},     {63401, 0, "10"},      {63401, 1, "20"},
                                         {63402, 1, "second"},   {63403, 1, "20240102"}, {63404, 1, "TRUE"},
                                         {63405, 1, "7"},        {63406, 1, "8"},        {63407, 1, "9"}};
    const std::vector<RvCell> cleared = {{63410, 0, RV_NULL}, {63411, 0, RV_NULL}, {63412, 0, RV_NULL},
                                         {63413, 0, RV_NULL}, {63414, 0, RV_NULL}, {63415, 0, RV_NULL},
                                         {63416, 0, RV_NULL}};
    // clang-format off
    RunOn(make, {
        {__LINE__, "entry 2", Join({entries, {{63409, 0, "2"}}}),
         {{63410, 0, "head"}, {63411, 0, "20"}, {63412, 0, "second"}, {63413, 0, "20240102"}, {63414, 0, "TRUE"},
          {63415, 0, "7"}, {63416, 0, "9"}},
         {{{{63409, 0, "1"}}, {{63410, 0, "head"}, {63411, 0, "10"}, {63412, 0, RV_NULL}, {63414, 0, RV_NULL}}},
          {{{63409, 0, "0"}}, cleared}}},
        {__LINE__, "an entry beyond the rows: the entry's targets null",
         Join({entries, {{63409, 0, "3"}}}), {{63410, 0, "head"}, {63411, 0, RV_NULL}, {63412, 0, RV_NULL}}},
        {__LINE__, "no number", entries, cleared},
        {__LINE__, "a negative number", Join({entries, {{63409, 0, "-2"}}}), cleared},
    });
    // clang-format on
}

}  // namespace
