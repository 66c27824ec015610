// The rule bases of the forms kit, each over a few items of test IDs (60000
// and up, which no family has), run as scenario tables through the kit's
// fixture: the inputs set one by one with automatic recalculation on, then
// everything recalculated again.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "idlib/BrelIDHelper.h"

using namespace kittest;

namespace {

// Kinds of the kind map for the plain inputs of the tests.
constexpr int kAmount = 4, kText = 6, kFlag = 10, kAmountRows = 42, kTextRows = 43;

class KitRules : public CRvKitTest {};

// --- chains ---------------------------------------------------------------------------------------

RV_ITEM(CTestGuardedChain, CRvChain<CIDCalcNumber>, 60010, (60001, 60002, 60003, 60004), "G+-S", RvFloorAtZero);
RV_ITEM(CTestFloorChain, CRvChain<CIDCalcNumber>, 60011, (60002, 60003, 60005), "++-", RvFloorAtZero);
RV_ITEM(CTestPlainChain, CRvChain<CIDCalcNumber>, 60012, (60002, 60005), "+-");

TEST_F(KitRules, ChainsAddSubtractSumRowsFloorAndGuard)
{
    auto make = [this] {
        Input(60001, kFlag);
        Input(60002, kAmount);
        Input(60003, kAmount);
        Input(60004, kAmountRows);
        Input(60005, kAmount);
        Keep(new CTestGuardedChain);
        Keep(new CTestFloorChain);
        Keep(new CTestPlainChain);
    };
    RunOn(make, {
        {__LINE__, "a null read adds nothing", {{60002, 0, "100"}, {60005, 0, "30"}}, {{60011, 0, "70"}, {60010, 0, "100"}}},
        {__LINE__, "subtracted", {{60002, 0, "100"}, {60003, 0, "30"}}, {{60010, 0, "70"}}},
        {__LINE__, "rows summed, null rows add nothing",
         {{60002, 0, "100"}, {60003, 0, "30"}, {60004, 0, RV_NULL}, {60004, 1, "10"}, {60004, 2, RV_NULL}},
         {{60010, 0, "80"}}},
        {__LINE__, "every operand null gives null", {}, {{60010, 0, RV_NULL}, {60011, 0, RV_NULL}, {60012, 0, RV_NULL}}},
        {__LINE__, "a result below 0 floors at 0", {{60002, 0, "100"}, {60005, 0, "300"}},
         {{60011, 0, "0"}, {60012, 0, "-200"}}},
        {__LINE__, "a negative result floors, only a chain with the option", {{60003, 0, "200"}},
         {{60010, 0, "0"}}},
        {__LINE__, "the guard clears the value while TRUE", {{60002, 0, "100"}, {60001, 0, "TRUE"}},
         {{60010, 0, RV_NULL}},
         {{{{60001, 0, "FALSE"}}, {{60010, 0, "100"}}}, {{{60001, 0, RV_NULL}, {60003, 0, "0.5"}}, {{60010, 0, "99.5"}}}}},
    });
}

// --- copies -----------------------------------------------------------------------------------------

RV_ITEM(CTestGated, CRvGatedCopy<CIDCalcNumber>, 60022, (60020, 60021));
RV_ITEM(CTestGatedInverted, CRvGatedCopy<CIDCalcNumber>, 60023, (60020, 60021), RvGate::WhenNotTrue);
RV_ITEM(CTestGatedText, CRvGatedCopy<CIDCalcString>, 60025, (60020, 60024));

TEST_F(KitRules, GatedCopiesCopyOnlyWhileTheOptionIsTrue)
{
    auto make = [this] {
        Input(60020, kFlag);
        Input(60021, kAmount);
        Input(60024, kText);
        Keep(new CTestGated);
        Keep(new CTestGatedInverted);
        Keep(new CTestGatedText);
    };
    RunOn(make, {
        {__LINE__, "a null option is not TRUE", {{60021, 0, "500"}, {60024, 0, "名前"}},
         {{60022, 0, RV_NULL}, {60023, 0, "500"}, {60025, 0, RV_NULL}}},
        {__LINE__, "FALSE", {{60020, 0, "FALSE"}, {60021, 0, "500"}}, {{60022, 0, RV_NULL}, {60023, 0, "500"}}},
        {__LINE__, "TRUE", {{60020, 0, "TRUE"}, {60021, 0, "500"}, {60024, 0, "名前"}},
         {{60022, 0, "500"}, {60023, 0, RV_NULL}, {60025, 0, "名前"}},
         {{{{60020, 0, "FALSE"}}, {{60022, 0, RV_NULL}, {60025, 0, RV_NULL}}}}},
    });
}

// A repeating copy of a repeating source (the same row) and of a single
// source (row 0 for every row), in one row group with the source.
RV_ITEM(CTestRowCopy, CRvCopy<CRvRows<CIDCalcNumber>>, 60042, (60040));
RV_ITEM(CTestRowCopyOfSingle, CRvCopy<CRvRows<CIDCalcNumber>>, 60043, (60041));
RV_GROUP(CTestCopyGroup, 60049, (60040, 60042, 60043));
RV_ITEM(CTestTextCopy, CRvCopy<CIDInputCalcString>, 60044, (60045));

TEST_F(KitRules, CopiesReadByTheRowRuleAndKeepWhatTheUserTyped)
{
    auto make = [this] {
        Input(60040, kAmountRows);
        Input(60041, kAmount);
        Input(60045, kText);
        Keep(new CTestRowCopy);
        Keep(new CTestRowCopyOfSingle);
        Keep(new CTestCopyGroup);
        Keep(new CTestTextCopy);
    };
    RunOn(make, {
        {__LINE__, "the own row, or row 0 of a single item",
         {{60040, 0, "1"}, {60040, 1, "2"}, {60041, 0, "9"}},
         {{60042, 0, "1"}, {60042, 1, "2"}, {60043, 0, "9"}, {60043, 1, "9"}}},
        {__LINE__, "an input-or-calculated copy follows its source until switched to input",
         {{60045, 0, "元"}}, {{60044, 0, "元"}},
         {{{{60044, 0, "自分", IDC_IC_INPUT}, {60045, 0, "新"}}, {{60044, 0, "自分"}}}}},
    });
}

// --- texts ------------------------------------------------------------------------------------------

RV_ITEM(CTestYear, CRvFormat<CIDCalcString>, 60051, (60050), "%02d");
RV_ITEM(CTestPeriod, CRvConst<CIDInputCalcString>, 60060, (), "12");
RV_ITEM(CTestUnlabelled, CRvByLabel<CIDCalcNumber>, 60072, (60070, 60071), RvLabel::WhenEmpty);
RV_ITEM(CTestLabelled, CRvByLabel<CIDCalcNumber>, 60073, (60070, 60071), RvLabel::WhenSet);
RV_ITEM(CTestRates, CRvListText<CRvRows<CIDCalcString>>, 60080, (), RvxGetKasidaoreString);
RV_ITEM(CTestTrim, CRvETaxText<CIDCalcString>, 60102, (60100), RvETax::Trim);
RV_ITEM(CTestJoin, CRvETaxText<CIDCalcString>, 60103, (60100, 60101), RvETax::Join);

TEST_F(KitRules, TextsFormatsLabelsListsAndETaxTexts)
{
    auto make = [this] {
        Input(60050, kAmount);
        Input(60070, kAmount);
        Input(60071, kText);
        Input(60100, kText);
        Input(60101, kText);
        Keep(new CTestYear);
        Keep(new CTestPeriod);
        Keep(new CTestUnlabelled);
        Keep(new CTestLabelled);
        Keep(new CTestRates);
        CIDObject::zSetArraySize(60080, 2);
        Keep(new CTestTrim);
        Keep(new CTestJoin);
    };
    RunOn(make, {
        {__LINE__, "two digits", {{60050, 0, "6"}}, {{60051, 0, "06"}}},
        {__LINE__, "two digits of 12", {{60050, 0, "12"}}, {{60051, 0, "12"}}},
        {__LINE__, "no year, no text", {}, {{60051, 0, RV_NULL}}},
        {__LINE__, "a constant while calculated, the user's text once input", {}, {{60060, 0, "12"}},
         {{{{60060, 0, "2", IDC_IC_INPUT}}, {{60060, 0, "2"}}}}},
        {__LINE__, "no label: the plain line", {{60070, 0, "300"}}, {{60072, 0, "300"}, {60073, 0, RV_NULL}},
         {{{{60071, 0, "別の行"}}, {{60072, 0, RV_NULL}, {60073, 0, "300"}}},
          {{{60071, 0, RV_NULL}}, {{60072, 0, "300"}, {60073, 0, RV_NULL}}}}},
        {__LINE__, "the list's text at each row's position", {}, {{60080, 0, "5.5%"}, {60080, 1, "3.3%"}}},
        {__LINE__, "blanks and full-width blanks trimmed", {{60100, 0, " 山田　太郎 "}}, {{60102, 0, "山田太郎"}}},
        {__LINE__, "two texts joined", {{60100, 0, "上の行"}, {60101, 0, "下の行"}}, {{60103, 0, "上の行下の行"}}},
        {__LINE__, "a join is null only when both are", {{60101, 0, "下"}}, {{60103, 0, "下"}, {60102, 0, RV_NULL}}},
        {__LINE__, "both null", {}, {{60103, 0, RV_NULL}}},
    });
}

// --- flags and codes --------------------------------------------------------------------------------

const int kLockCodes[] = {1, 2, -1};
RV_ITEM(CTestIsTrue, CRvFlagOf<CIDCalcBOOL>, 60093, (60090), RvTest::IsTrue);
RV_ITEM(CTestNotEmpty, CRvFlagOf<CIDCalcBOOL>, 60094, (60091), RvTest::NotEmpty);
RV_ITEM(CTestIsZero, CRvFlagOf<CIDCalcBOOL>, 60095, (60092), RvTest::IsZero);
RV_ITEM(CTestCodeIn, CRvFlagOf<CIDCalcBOOL>, 60096, (60092), RvxGetAoKisaiHouhouSentaku, kLockCodes);
RV_ITEM(CTestIsNotTrue, CRvFlagOf<CIDCalcBOOL>, 60097, (60090), RvTest::IsTrue, true);

TEST_F(KitRules, FlagsAreTrueOrFalseNeverNull)
{
    auto make = [this] {
        Input(60090, kFlag);
        Input(60091, kText);
        Input(60092, kAmount);
        Keep(new CTestIsTrue);
        Keep(new CTestNotEmpty);
        Keep(new CTestIsZero);
        Keep(new CTestCodeIn);
        Keep(new CTestIsNotTrue);
    };
    RunOn(make, {
        {__LINE__, "null sources",
         {},
         {{60093, 0, "FALSE"}, {60094, 0, "FALSE"}, {60095, 0, "TRUE"}, {60096, 0, "FALSE"}, {60097, 0, "TRUE"}}},
        {__LINE__, "set sources",
         {{60090, 0, "TRUE"}, {60091, 0, "x"}, {60092, 0, "2"}},
         {{60093, 0, "TRUE"}, {60094, 0, "TRUE"}, {60095, 0, "FALSE"}, {60096, 0, "TRUE"}, {60097, 0, "FALSE"}}},
        {__LINE__, "a code outside the set", {{60092, 0, "0"}}, {{60096, 0, "FALSE"}, {60095, 0, "TRUE"}}},
        {__LINE__, "an empty text is empty", {{60091, 0, ""}}, {{60094, 0, "FALSE"}}},
        {__LINE__, "a fraction below 1 is a whole number 0", {{60092, 0, "0.5"}}, {{60095, 0, "TRUE"}}},
    });
}

const RvPick kDeductionPicks[] = {{1, 1}, {2, 1}, {3, 2}, {-1, 0}};
RV_ITEM(CTestByCode, CRvByCode<CIDCalcNumber>, 60113, (60110, 60111, 60112), RvxGetAoiroTokubetuKoujyoValue,
        kDeductionPicks);
RV_ITEM(CTestCap, CRvCap<CIDCalcNumber>, 60122, (60120, 60121));

TEST_F(KitRules, ByCodeAndCap)
{
    auto make = [this] {
        Input(60110, kAmount);
        Input(60111, kAmount);
        Input(60112, kAmount);
        Input(60120, kAmount);
        Input(60121, kAmount);
        Keep(new CTestByCode);
        Keep(new CTestCap);
    };
    RunOn(make, {
        {__LINE__, "code 1 takes the first", {{60110, 0, "1"}, {60111, 0, "450000"}, {60112, 0, "5"}}, {{60113, 0, "450000"}}},
        {__LINE__, "code 3 takes the second", {{60110, 0, "3"}, {60111, 0, "450000"}, {60112, 0, "5"}}, {{60113, 0, "5"}}},
        {__LINE__, "code 0 takes none", {{60110, 0, "0"}, {60111, 0, "450000"}}, {{60113, 0, RV_NULL}}},
        {__LINE__, "no choice takes none", {{60111, 0, "450000"}}, {{60113, 0, RV_NULL}}},
        {__LINE__, "the smaller", {{60120, 0, "200"}, {60121, 0, "650000"}}, {{60122, 0, "200"}}},
        {__LINE__, "floored at zero", {{60120, 0, "-5"}, {60121, 0, "10"}}, {{60122, 0, "0"}}},
        {__LINE__, "both null", {}, {{60122, 0, RV_NULL}}},
    });
}

// --- lines by the return layout ------------------------------------------------------------------------

// Form A: the first amount; form B: the second plus the third.
RV_ITEM(CTestByFormSum, CRvByForm<CIDCalcNumber>, 60133, (5, 60130, 60131, 60132), ".+", "..++");
// Null on form A, the first amount less the second on form B; input or
// calculated, starting in calculation.
RV_ITEM(CTestByFormOnlyB, CRvByForm<CIDInputCalcNumber>, 60134, (60130, 5, 60131), nullptr, "+.-");

TEST_F(KitRules, ByFormTakesFormAOnlyAtCodeZero)
{
    auto make = [this] {
        Input(5, kAmount);
        Input(60130, kAmount);
        Input(60131, kAmount);
        Input(60132, kAmount);
        Keep(new CTestByFormSum);
        Keep(new CTestByFormOnlyB);
    };
    const std::vector<RvCell> amounts = {{60130, 0, "700"}, {60131, 0, "100"}, {60132, 0, "20"}};
    RunOn(make, {
        {__LINE__, "position 0 is form A", Join(amounts, {{5, 0, "0"}}), {{60133, 0, "700"}, {60134, 0, RV_NULL}}},
        {__LINE__, "position 1 is form B", Join(amounts, {{5, 0, "1"}}), {{60133, 0, "120"}, {60134, 0, "600"}}},
        {__LINE__, "an empty choice is form B", amounts, {{60133, 0, "120"}, {60134, 0, "600"}},
         {{{{5, 0, "0"}}, {{60133, 0, "700"}, {60134, 0, RV_NULL}}}, {{{5, 0, RV_NULL}}, {{60133, 0, "120"}}}}},
        {__LINE__, "a position outside the list is form B", Join(amounts, {{5, 0, "7"}}), {{60133, 0, "120"}}},
        {__LINE__, "form B with one operand null", {{60132, 0, "20"}, {60130, 0, "5"}},
         {{60133, 0, "20"}, {60134, 0, "5"}}},
        {__LINE__, "form B, every operand null", {{60130, 0, "5"}, {5, 0, "1"}}, {{60133, 0, RV_NULL}}},
        {__LINE__, "typed over, the entry stands", Join(amounts, {{60134, 0, "9", IDC_IC_INPUT}}), {{60134, 0, "9"}},
         {{{{5, 0, "0"}}, {{60134, 0, "9"}, {60133, 0, "700"}}}}},
    });
}

// --- the two-digit text form ---------------------------------------------------------------------------

RV_ITEM(CTestTwoDigits, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 63101, (63100));

std::string TextOf(int id)
{
    const CCmxIsValueString v = CIDObject::zGetStringValue(id, 0);
    return v.IsNull() ? "<null>" : std::string(v.GetString());
}

// The text is the integer part with at least two digits; the amount itself
// is the source's, and a typed amount is written the same way.
TEST_F(KitRules, TwoDigitTextOfAnAmount)
{
    Input(63100, kAmount);
    Keep(new CTestTwoDigits);
    CIDObject::zCalcAll();
    const struct {
        int line;
        const char* source;
        const char* text;
        const char* amount;
    } cases[] = {
        {__LINE__, "5", "05", "5"}, {__LINE__, "0", "00", "0"}, {__LINE__, "123", "123", "123"},
        {__LINE__, "9.7", "09", "9.7"}, {__LINE__, nullptr, "<null>", "<null>"},
    };
    for (const auto& c : cases) {
        CIDObject::zSetBCDValue(63100, 0, c.source ? CCmxIsValueBCD(c.source) : CCmxIsValueBCD());
        CIDObject::zCalcAll();
        EXPECT_EQ(TextOf(63101), c.text) << "line " << c.line;
        EXPECT_EQ(ValueText(63101, 0), c.amount) << "line " << c.line;
    }
    CBrelIDHelper::SetICMode(63101, 0, IDC_IC_INPUT);
    CIDObject::zSetBCDValue(63101, 0, CCmxIsValueBCD("3"));
    EXPECT_EQ(TextOf(63101), "03");
}

// --- row codes -----------------------------------------------------------------------------------------

// A list of two members and its codes (17620 is an item with row codes of
// sheet kind 3011, sequence 1; its code is "%09ld%02ld%09ld").
RV_GROUP(CTestCodedRows, 63200, (63201, 63202, 17620));
RV_ITEM(CTestRowCodesByKind, CRvRowCodeCtrl<CCmxIDCtrl>, 63204, (63201, 63202, 63200), 63200, 17620, 63203,
        RvRowTest::ByKind);

// A filled row gets the next code once; a row that is emptied loses its
// code; the counter keeps the last number given.
TEST_F(KitRules, RowCodesOfFilledRows)
{
    auto make = [this] {
        Input(63201, kAmountRows);
        Input(63202, kTextRows);
        Input(17620, kTextRows);
        Input(63203, kAmount);
        Keep(new CTestCodedRows);
        Keep(new CTestRowCodesByKind);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "rows 0 and 2 filled, row 1 empty",
         {{63201, 0, "5"}, {63202, 2, "x"}},
         {{17620, 0, "00000301101000000001"}, {17620, 1, RV_NULL}, {17620, 2, "00000301101000000002"},
          {63203, 0, "2"}},
         {{{{63201, 0, RV_NULL}, {63201, 1, "7"}},
           {{17620, 0, RV_NULL}, {17620, 1, "00000301101000000003"}, {17620, 2, "00000301101000000002"},
            {63203, 0, "3"}}}}},
        {__LINE__, "no rows: no codes", {}, {{63203, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- inputs, helpers, sums and groups ----------------------------------------------------------------

int Seven() { return 7; }
CCmxIsValueBCD TenTimesPlusRow(int argument, int row) { return CCmxIsValueBCD(argument * 10 + row); }

RV_ITEM(CTestZeroInput, CRvInput<CIDInputNumber>, 60140, (), "0");
RV_ITEM(CTestFunctionInput, CRvInput<CIDInputNumber>, 60141, (), Seven);
RV_ITEM(CTestFlagInput, CRvInput<CRvRows<CIDInputBOOL>>, 60142, (), RvInitial(true));
RV_ITEM(CTestHelper, CRvHelper<CRvRows<CIDCalcNumber>>, 60143, (), TenTimesPlusRow, 4);
RV_ITEM(CTestRowSum, CRvRowSum, 60031, (60030));
RV_GROUP(CTestGroup, 60149, (60142, 60143));

TEST_F(KitRules, InputsHelpersSumsAndGroups)
{
    auto make = [this] {
        Keep(new CTestZeroInput);
        Keep(new CTestFunctionInput);
        Keep(new CTestFlagInput);
        Keep(new CTestHelper);
        Keep(new CTestGroup);
        Input(60030, kAmountRows);
        Keep(new CTestRowSum);
        CIDObject::zSetArraySize(60149, 3);
    };
    RunOn(make, {
        {__LINE__, "initial values", {},
         {{60140, 0, "0"}, {60141, 0, "7"}, {60142, 0, "TRUE"}, {60142, 2, "TRUE"}}},
        {__LINE__, "the helper at each row", {}, {{60143, 0, "40"}, {60143, 1, "41"}, {60143, 2, "42"}}},
        {__LINE__, "a sum of rows with a value", {{60030, 0, RV_NULL}, {60030, 1, "10"}, {60030, 2, RV_NULL}},
         {{60031, 0, "10"}}},
        {__LINE__, "a sum of null rows is null", {{60030, 0, RV_NULL}, {60030, 1, RV_NULL}}, {{60031, 0, RV_NULL}}},
        {__LINE__, "a sum of no rows is null", {}, {{60031, 0, RV_NULL}}},
    });
}

TEST_F(KitRules, AGroupsRowsAreObjectsOfTheMembersClasses)
{
    Fresh();
    Keep(new CTestFlagInput);
    Keep(new CTestHelper);
    Keep(new CTestGroup);
    ASSERT_EQ(CIDObject::zSetArraySize(60149, 2), 1);
    ASSERT_NE(CIDObject::zAddIDObject(60149), nullptr);
    for (int id : {60142, 60143})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 3) << id;
    EXPECT_NE(dynamic_cast<CTestHelper*>(CIDObject::zGetIDObject(60143, 2)), nullptr);
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(60143, 2), "42");
    EXPECT_EQ(ValueText(60142, 2), "TRUE");
}

// --- offset copies --------------------------------------------------------------------------------------

// The page items 60200-60299 move by 1000, the options 60300-60309 by 10; one
// item reads the other copy (60250 moves to 60251's twin of the first copy).
RV_OFFSET_COPY(Test, CTestCopy_, CTestCopyS_, RV_SHIFT(60200, 60299, 1000) RV_SHIFT(60300, 60309, 10),
               RV_MOVE(60250, 60251), );

RV_ITEM(CTestCopy_Sum, CRvChain<CIDCalcNumber>, 60210, (60201, 60202, 60250, 60500), "++++");
RV_ITEM(CTestCopy_Print, CRvGatedCopy<CIDCalcNumber>, 60211, (60300, 60210));
CCmxIsValueBCD AmountOfItem(int id, int) { return CIDObject::zGetBCDValue(id, 0); }
RV_ITEM(CTestCopy_Helper, CRvHelper<CIDCalcNumber>, 60212, (60201), AmountOfItem, RvItemArg(60201));

// The classes of the copy, as the build writes them into a family's items file.
class CTestCopyS_Sum : public CTestCopy_Sum {
public:
    static constexpr int kId = 61210;
    CTestCopyS_Sum() : CTestCopy_Sum(kRvMap_Test) {}
};
class CTestCopyS_Print : public CTestCopy_Print {
public:
    static constexpr int kId = 61211;
    CTestCopyS_Print() : CTestCopy_Print(kRvMap_Test) {}
};
class CTestCopyS_Helper : public CTestCopy_Helper {
public:
    static constexpr int kId = 61212;
    CTestCopyS_Helper() : CTestCopy_Helper(kRvMap_Test) {}
};

TEST_F(KitRules, AnOffsetCopyRegistersTheSameRulesUnderMovedIds)
{
    EXPECT_EQ(kRvMap_Test(60201), 61201);
    EXPECT_EQ(kRvMap_Test(60305), 60315);
    EXPECT_EQ(kRvMap_Test(60250), 60251);  // a move wins over the shift
    EXPECT_EQ(kRvMap_Test(60500), 60500);  // outside every range: the same item
    EXPECT_EQ(kRvMap_Test(-1), -1);
    auto make = [this] {
        for (int id : {60201, 60202, 60250, 60251, 60500, 61201, 61202})
            Input(id, kAmount);
        for (int id : {60300, 60310})
            Input(id, kFlag);
        Keep(new CTestCopy_Sum);
        Keep(new CTestCopy_Print);
        Keep(new CTestCopyS_Sum);
        Keep(new CTestCopyS_Print);
        Keep(new CTestCopy_Helper);
        Keep(new CTestCopyS_Helper);
    };
    RunOn(make, {
        {__LINE__, "both copies side by side, each over its own items",
         {{60201, 0, "1"}, {60202, 0, "2"}, {61201, 0, "10"}, {61202, 0, "20"}, {60250, 0, "100"}, {60251, 0, "1000"},
          {60500, 0, "5"}, {60310, 0, "TRUE"}},
         {{60210, 0, "108"}, {61210, 0, "1035"}, {60211, 0, RV_NULL}, {61211, 0, "1035"},
          {60212, 0, "1"}, {61212, 0, "10"}}},  // a helper's item argument moves too
    });
    // The copy registered its own read list, moved.
    CIDObject* copy = CIDObject::zGetIDObject(61210, 0);
    ASSERT_NE(copy, nullptr);
    const CWordArray* reads = copy->GetRelation();
    ASSERT_NE(reads, nullptr);
    std::vector<int> ids;
    for (INT_PTR i = 0; i < reads->GetSize(); ++i)
        ids.push_back((*reads)[i]);
    EXPECT_EQ(ids, (std::vector<int>{61201, 61202, 60251, 60500}));
}

// A copy whose items repeat: the single items 60400-60409 of one person
// become the rows 60410-60419 of a list of persons (a row group of the test),
// each row read at its own row, a single item of both read at row 0.
RV_OFFSET_COPY_ROWS(TestRows, CTestOne_, CTestRow_, RV_SHIFT(60400, 60409, 10), , );

RV_ITEM(CTestOne_Total, CRvChain<CIDCalcNumber>, 60402, (60400, 60401, 60500), "++-");
RV_ITEM(CTestOne_Typed, CRvCopy<CIDInputCalcNumber>, 60403, (60402));

class CTestRow_Total : public CTestOne_Total {
public:
    static constexpr int kId = 60412;
    CTestRow_Total() : CTestOne_Total(kRvMap_TestRows) {}

private:
    CIDObject* CreateIDObject() override { return new CTestRow_Total; }
};
class CTestRow_Typed : public CTestOne_Typed {
public:
    static constexpr int kId = 60413;
    CTestRow_Typed() : CTestOne_Typed(kRvMap_TestRows) {}

private:
    CIDObject* CreateIDObject() override { return new CTestRow_Typed; }
};
RV_GROUP(CTestRowsGroup, 60419, (60410, 60411, 60412, 60413));

TEST_F(KitRules, ACopyWithRowsMakesTheSingleItemsRepeat)
{
    auto make = [this] {
        for (int id : {60400, 60401, 60500})
            Input(id, kAmount);
        for (int id : {60410, 60411})
            Input(id, kAmountRows);
        Keep(new CTestOne_Total);
        Keep(new CTestOne_Typed);
        Keep(new CTestRow_Total);
        Keep(new CTestRow_Typed);
        Keep(new CTestRowsGroup);
    };
    RunOn(
        make,
        {
            {__LINE__,
             "the single items and each row on its own",
             {{60400, 0, "1"}, {60401, 0, "2"}, {60500, 0, "1"}, {60410, 0, "10"}, {60410, 1, "20"}, {60411, 2, "300"}},
             {{60402, 0, "2"},
              {60403, 0, "2"},
              {60412, 0, "9"},
              {60412, 1, "19"},
              {60412, 2, "299"},
              {60413, 1, "19"},
              {60413, 2, "299"}},
             {{{{60413, 1, "5", IDC_IC_INPUT}, {60410, 1, "40"}},
               {{60412, 1, "39"}, {60413, 1, "5"}, {60413, 2, "299"}}}}},
        });
    // The single items stay single; the copy's items are row types whose rows
    // are objects of the copy's class.
    EXPECT_EQ(CIDObject::zIsGrowType(60402), 0);
    EXPECT_EQ(CIDObject::zIsGrowType(60412), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(60413), 3);
    EXPECT_NE(dynamic_cast<CTestRow_Typed*>(CIDObject::zGetIDObject(60413, 2)), nullptr);
    ASSERT_EQ(CIDObject::zRemoveIDObject(60419, 0), 1);
    EXPECT_EQ(ValueText(60412, 0), "39");
}

// --- parts of row dates -------------------------------------------------------------------------

// A row date (60160) in a row group (60169) with its parts, which are no
// members of the group: they follow the date's rows. The era gives its
// one-kanji name.
RV_ITEM(CTestDateEra, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 60161, (), 60160, 1);
RV_ITEM(CTestDateYear, CRvDatePart<CRvRows<CCmxIDInputNen>>, 60162, (), 60160);
RV_ITEM(CTestDateMonth, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 60163, (), 60160);
RV_ITEM(CTestDateDay, CRvDatePart<CRvRows<CCmxIDInputHi>>, 60164, (), 60160);
RV_GROUP(CTestDateRows, 60169, (60165, 60160));

TEST_F(KitRules, TheDatePartsOfARowFollowTheRowsOfTheirDate)
{
    auto make = [this] {
        // The parts before their date, as a factory may make them.
        Keep(new CTestDateEra);
        Keep(new CTestDateYear);
        Keep(new CTestDateMonth);
        Keep(new CTestDateDay);
        Keep(new CCmxIDGrowGroupDate(60160, 60161, 60162, 60163, 60164));
        Input(60165, kTextRows);
        Keep(new CTestDateRows);
    };
    // Era 5 is Reiwa; Reiwa 5 is 2023.
    // clang-format off
    RunOn(make, {
        {__LINE__, "rows through the group; a date written into row 1 goes into row 1's parts",
         {{60165, 2, "c"}, {60160, 1, "20230415"}},
         {{60161, 1, "5"}, {60162, 1, "5"}, {60163, 1, "4"}, {60164, 1, "15"}, {60161, 0, RV_NULL},
          {60163, 2, RV_NULL}, {60160, 0, RV_NULL}, {60160, 2, RV_NULL}},
         {{{{60161, 2, "5"}, {60162, 2, "5"}, {60163, 2, "6"}, {60164, 2, "1"}},
           {{60160, 2, "20230601"}, {60160, 1, "20230415"}, {60160, 0, RV_NULL}}}}},
    });
    // clang-format on
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(60161, 1).GetString()), "令");
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(60161, 2).GetString()), "令");
    // A row removed through the group takes its parts with it.
    ASSERT_EQ(CIDObject::zRemoveIDObject(60169, 0), 1);
    for (int part : {60161, 60162, 60163, 60164})
        EXPECT_EQ(CIDObject::zGetArraySize(part), 2) << part;
    EXPECT_EQ(ValueText(60163, 0), "4");
    EXPECT_EQ(ValueText(60160, 0), "20230415");
    EXPECT_EQ(ValueText(60160, 1), "20230601");
}

// An input whose initial text comes from a function (the settings' texts);
// a null text leaves the input null.
CCmxIsValueString OfficeName()
{
    CCmxIsValueString v;
    v = "事務所";
    return v;
}
CCmxIsValueString NoText() { return CCmxIsValueString(); }
RV_ITEM(CTestTextInitial, CRvInput<CIDInputString>, 60150, (), OfficeName);
RV_ITEM(CTestNoTextInitial, CRvInput<CIDInputString>, 60151, (), NoText);

TEST_F(KitRules, AnInputTakesItsInitialTextFromAFunction)
{
    auto make = [this] {
        Keep(new CTestTextInitial);
        Keep(new CTestNoTextInitial);
    };
    RunOn(make, {
                    {__LINE__, "initial texts", {}, {{60150, 0, "事務所"}, {60151, 0, RV_NULL}}},
                    {__LINE__, "typed over", {{60150, 0, "別"}}, {{60150, 0, "別"}}},
                });
}

// --- row codes --------------------------------------------------------------------------------------

// A row table of a payer document: two input columns, the row code (17620, the
// salary slips' row-code item, which the row-code table lists under sheet kind
// 3011 and table number 01) and the group; a second code column that the
// row-code table does not list, with a control of its own.
RV_GROUP(CTestCodeRows, 61109, (61100, 61101, 17620, 61103));
RV_ITEM(CTestRowCodes, CRvRowCodeCtrl<CCmxIDCtrl>, 61110, (61100, 61101, 61109), 61109, 17620, 61105);
RV_ITEM(CTestUnlistedCodes, CRvRowCodeCtrl<CCmxIDCtrl>, 61111, (61100, 61101, 61109), 61109, 61103, 61106);

TEST_F(KitRules, ARowGetsItsCodeWhenItFirstHoldsInputAndNoCodeIsGivenTwice)
{
    auto make = [this] {
        Input(61100, kAmountRows);
        Input(61101, kTextRows);
        Input(17620, kTextRows);
        Input(61103, kTextRows);
        Input(61105, kAmount);
        Input(61106, kAmount);
        Keep(new CTestCodeRows);
        Keep(new CTestRowCodes);
        Keep(new CTestUnlistedCodes);
    };
    const char* first = "00000301101000000001";
    const char* second = "00000301101000000002";
    const char* third = "00000301101000000003";
    // clang-format off
    RunOn(make, {
        {__LINE__, "rows without input get no code and the counter stays",
         {{61109, 2, RV_ROWS}},
         {{17620, 0, RV_NULL}, {17620, 1, RV_NULL}, {17620, 2, RV_NULL}, {61105, 0, RV_NULL}}},
        {__LINE__, "codes in the order the rows first hold input; either column counts",
         {{61109, 1, RV_ROWS}, {61101, 1, "a"}, {61100, 0, "5"}},
         {{17620, 1, first}, {17620, 0, second}, {61105, 0, "2"}},
         {{{{61100, 0, "7"}, {61101, 1, "b"}}, {{17620, 1, first}, {17620, 0, second}, {61105, 0, "2"}}},
          {{{61100, 0, RV_NULL}}, {{17620, 0, RV_NULL}, {17620, 1, first}, {61105, 0, "2"}}},
          {{{61101, 0, "c"}}, {{17620, 0, third}, {17620, 1, first}, {61105, 0, "3"}}}}},
        {__LINE__, "an amount of 0 is input",
         {{61100, 0, "0"}}, {{17620, 0, first}, {61105, 0, "1"}}},
        {__LINE__, "a code item the row-code table does not list gets no code",
         {{61100, 0, "5"}}, {{61103, 0, RV_NULL}, {61106, 0, RV_NULL}, {17620, 0, first}}},
    });
    // clang-format on
}

// The row codes of a list of entries that holds a code for every row, filled
// or not: the control reads its row group only (12742, the land and building
// breakdown's row-code item, which the row-code table lists under sheet kind
// 230 and table number 01).
RV_GROUP(CTestEntryRows, 61129, (61120, 12742));
RV_ITEM(CTestEntryCodes, CRvRowCodeCtrl<CCmxIDCtrl>, 61130, (61129), 61129, 12742, 61125, RvRowTest::Missing);

TEST_F(KitRules, EveryRowWithoutACodeGetsOneWhateverItHolds)
{
    auto make = [this] {
        Input(61120, kAmountRows);
        Input(12742, kTextRows);
        Input(61125, kAmount);
        Keep(new CTestEntryRows);
        Keep(new CTestEntryCodes);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "no rows: no code, the counter stays", {}, {{61125, 0, RV_NULL}}},
        {__LINE__, "empty rows get codes in row order",
         {{61129, 1, RV_ROWS}},
         {{12742, 0, "00000023001000000001"}, {12742, 1, "00000023001000000002"}, {61125, 0, "2"}},
         {{{{12742, 0, RV_NULL}, {61129, 2, RV_ROWS}},
           {{12742, 0, "00000023001000000003"}, {12742, 1, "00000023001000000002"},
            {12742, 2, "00000023001000000004"}, {61125, 0, "4"}}}}},
        {__LINE__, "a row's input clears no code",
         {{61129, 0, RV_ROWS}, {61120, 0, "5"}},
         {{12742, 0, "00000023001000000001"}},
         {{{{61120, 0, RV_NULL}}, {{12742, 0, "00000023001000000001"}, {61125, 0, "1"}}}}},
    });
    // clang-format on
}

}  // namespace
