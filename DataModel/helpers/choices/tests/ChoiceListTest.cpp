// The generic operations of the choice lists, over small lists of the test's
// own: first match on duplicates, blank rows, positions out of row order, a
// list's own end, item reads at the edges, storing a code and filling rows.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DataModel/helpers/choices/RvChoiceList.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

// Blank first row, a duplicate code (10), a duplicate position (1), a
// position out of row order (5) and a text with a localisation key.
constexpr TRvxSentakuTbl kMixed[] = {
    {"", "", 0, 0},  {"TEST_ONE", "一つ", 1, 10}, {"", "二つ", 2, 10}, {"", "後ろ", 1, 30}, {"", "前", 5, 5},
    RVX_SENTAKU_END,
};
static_assert(RvxSentakuIsWellFormed(kMixed));
static_assert(!RvxSentakuPositionsAreRows(kMixed));

// Two lists one after the other in memory.
constexpr TRvxSentakuTbl kBackToBack[] = {
    {"", "甲", 0, 0},
    RVX_SENTAKU_END,
    {"", "乙", 1, 1},
    RVX_SENTAKU_END,
};

// A list that fills rows: positions 0, 1, 2, the last one blank.
constexpr TRvxSentakuTbl kFill[] = {
    {"", "甲", 0, 0},
    {"", "乙", 1, 1},
    {"", "", 2, 2},
    RVX_SENTAKU_END,
};
static_assert(RvxSentakuPositionsAreRows(kFill));

// A row with a null text before the end, or no terminator, is refused when
// the list is compiled.
constexpr TRvxSentakuTbl kCutShort[] = {{"", nullptr, 0, 0}, {"", "甲", 1, 1}, RVX_SENTAKU_END};
constexpr TRvxSentakuTbl kUnended[] = {{"", "甲", 0, 0}};
static_assert(!RvxSentakuIsWellFormed(kCutShort));
static_assert(!RvxSentakuIsWellFormed(kUnended));

TEST(ChoiceList, LookupsTakeTheFirstMatchingRowAndStopAtTheListsOwnEnd)
{
    EXPECT_EQ(RvxSentakuCount(kMixed), 5);
    EXPECT_EQ(RvxSentakuCount(kBackToBack), 1);

    struct Case {
        const char* what;
        std::function<int()> got;
        int want;
    };
    const Case ints[] = {
        {"select of a duplicate code gives the first row", [] { return RvxSentakuSelect(kMixed, 10); }, 1},
        {"select of a code no row has", [] { return RvxSentakuSelect(kMixed, 2); }, -1},
        {"select of code 0 finds the blank row", [] { return RvxSentakuSelect(kMixed, 0); }, 0},
        {"select of the later row's code", [] { return RvxSentakuSelect(kMixed, 30); }, 1},
        {"value of a duplicate position gives the first row", [] { return RvxSentakuValue(kMixed, 1); }, 10},
        {"value of a position out of row order", [] { return RvxSentakuValue(kMixed, 5); }, 5},
        {"value of a position no row has", [] { return RvxSentakuValue(kMixed, 3); }, -1},
        {"value of -1", [] { return RvxSentakuValue(kMixed, -1); }, -1},
        {"the next list in memory is not read", [] { return RvxSentakuValue(kBackToBack, 1); }, -1},
        {"nor its codes", [] { return RvxSentakuSelect(kBackToBack, 1); }, -1},
    };
    for (const Case& c : ints)
        EXPECT_EQ(c.got(), c.want) << c.what;

    struct TextCase {
        const char* what;
        std::function<CString()> got;
        std::string want;
    };
    const TextCase texts[] = {
        {"text of a duplicate position", [] { return RvxSentakuString(kMixed, 1); }, "一つ"},
        {"text of the blank row", [] { return RvxSentakuString(kMixed, 0); }, ""},
        {"text of a position no row has", [] { return RvxSentakuString(kMixed, 4); }, ""},
        {"text of a duplicate code", [] { return RvxSentakuStringFromValue(kMixed, 10); }, "一つ"},
        {"text of the later row's code", [] { return RvxSentakuStringFromValue(kMixed, 30); }, "後ろ"},
        {"text of a code no row has", [] { return RvxSentakuStringFromValue(kMixed, 1); }, ""},
        {"text beyond the list's end", [] { return RvxSentakuString(kBackToBack, 1); }, ""},
    };
    for (const TextCase& c : texts)
        EXPECT_EQ(S(c.got()), c.want) << c.what;
}

TEST(ChoiceList, VectorsHoldEveryRowWithNullsForBlankRows)
{
    const std::vector<CCmxIsValueString> texts = RvxSentakuStringList(kMixed);
    const std::vector<CCmxIsValueBCD> codes = RvxSentakuValueList(kMixed);
    const std::vector<std::string> wantTexts = {"<null>", "一つ", "二つ", "後ろ", "前"};
    const std::vector<std::string> wantCodes = {"<null>", "10", "10", "30", "5"};
    ASSERT_EQ(texts.size(), wantTexts.size());
    ASSERT_EQ(codes.size(), wantCodes.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(fieldtest::Str(texts[i]), wantTexts[i]) << "row " << i;
        EXPECT_EQ(fieldtest::Str(codes[i]), wantCodes[i]) << "row " << i;
    }
}

TEST(ChoiceList, TextsAreTheNamedTextsOfTheirKeys)
{
    InstalledCatalogue catalogue(U8(u8"key TEST_ONE = \"One\"\nkey TEST_NONE = \"unused\"\n"));
    EXPECT_EQ(S(RvxSentakuString(kMixed, 1)), "One");
    EXPECT_EQ(S(RvxSentakuStringFromValue(kMixed, 10)), "One");
    EXPECT_EQ(fieldtest::Str(RvxSentakuStringList(kMixed)[1]), "One");
    // A row without a key keeps its default text.
    EXPECT_EQ(S(RvxSentakuString(kMixed, 2)), "二つ");
}

class ChoiceItems : public Items {};

// What a stored value reads as: a null, missing or non-whole value names no
// entry; a whole value is looked up as it stands.
TEST_F(ChoiceItems, AnItemReadsAsAnEntryOnlyWhenItHoldsAWholeNumber)
{
    struct Case {
        const char* stored;    // nullptr: null value; "missing": no item at all
        int valueItem;         // code of the stored position
        int selectItem;        // position of the stored code
        std::string text;      // text of the stored position
        std::string codeText;  // text of the stored code, a null counting as 0
    };
    const Case cases[] = {
        {"1", 10, -1, "一つ", ""}, {"5", 5, 5, "前", "前"},   {"10", -1, 1, "", "一つ"},
        {"0", 0, 0, "", ""},       {nullptr, -1, -1, "", ""}, {"missing", -1, -1, "", ""},
        {"1.5", -1, -1, "", ""},   {"-1", -1, -1, "", ""},    {"4294967296", -1, -1, "", ""},
    };
    const int id = 500;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        const bool missing = c.stored && std::string(c.stored) == "missing";
        if (!missing)
            Number(id, c.stored);
        const std::string what = c.stored ? c.stored : "null";
        EXPECT_EQ(RvxSentakuValueFromItem(kMixed, id, 0), c.valueItem) << what;
        EXPECT_EQ(RvxSentakuSelectFromItem(kMixed, id, 0), c.selectItem) << what;
        EXPECT_EQ(S(RvxSentakuStringFromItem(kMixed, id, 0)), c.text) << what;
        EXPECT_EQ(S(RvxSentakuStringFromItemValue(kMixed, id, 0)), c.codeText) << what;
        // A row the item does not have reads like a missing item.
        EXPECT_EQ(RvxSentakuValueFromItem(kMixed, id, 1), -1) << what;
    }
}

TEST_F(ChoiceItems, StoringACodeWritesItsFirstPositionOrNull)
{
    const int id = 501;
    Number(id, "2");
    EXPECT_EQ(RvxSetSentakuValue(kMixed, id, 0, 10), 1);
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(id, 0)), "1");
    EXPECT_EQ(RvxSetSentakuValue(kMixed, id, 0, 10), 0) << "unchanged";
    EXPECT_EQ(RvxSetSentakuValue(kMixed, id, 0, 30), 0) << "code 30 is at position 1 too";
    EXPECT_EQ(RvxSetSentakuValue(kMixed, id, 0, 77), 1);
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(id, 0)), "<null>");
    EXPECT_EQ(RvxSetSentakuValue(kMixed, id, 1, 10), 0) << "no such row";
    EXPECT_EQ(RvxSetSentakuValue(kMixed, id + 1, 0, 10), 0) << "no such item";
}

// Filling an item's rows: the row count follows the list, both registry
// modes come back as they were, and the readers of the item are calculated
// once, only when something changed and automatic recalculation was on.
TEST_F(ChoiceItems, FillingRowsRestoresTheModesAndRecalculatesOnce)
{
    struct Case {
        int rowsBefore;
        bool autoCalc;
        bool viewUpdates;
    };
    const Case cases[] = {
        {5, true, true}, {1, true, true}, {0, true, false}, {5, false, true}, {1, false, false},
    };
    const int id = 600;
    const int reader = 601;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Texts(id);
        CIDObject::zSetArraySize(id, c.rowsBefore);
        for (int r = 0; r < c.rowsBefore; ++r)
            CIDObject::zSetStringValue(id, r, fieldtest::Text("old"));
        fieldtest::CalcItem* calc = Calc(reader, fieldtest::Reads{{id}});
        CIDObject::zCalcAll();
        fieldtest::RecordingListener listener;
        CCmxMessageL::m_pMsg = &listener;
        CIDObject::zClearUpdateViewData();
        CIDObject::zSetAutoCalc(c.autoCalc ? 1 : 0);
        CIDObject::zSetUpdateViewMode(c.viewUpdates ? 1 : 0);
        const int calcsBefore = calc->calcCount;

        RvxInitSentakuList(kFill, id);

        const std::string what = "rows " + std::to_string(c.rowsBefore) + " calc " + std::to_string(c.autoCalc) +
                                 " view " + std::to_string(c.viewUpdates);
        ASSERT_EQ(CIDObject::zGetArraySize(id), 3) << what;
        EXPECT_EQ(TextAt(id, 0), "甲") << what;
        EXPECT_EQ(TextAt(id, 1), "乙") << what;
        EXPECT_EQ(TextAt(id, 2), "") << what << ": a blank entry is an empty text";
        EXPECT_EQ(CIDObject::zIsAutoCalc(), c.autoCalc ? 1 : 0) << what;
        EXPECT_EQ(CIDObject::zGetUpdateViewMode(), c.viewUpdates ? 1 : 0) << what;
        EXPECT_EQ(calc->calcCount - calcsBefore, c.autoCalc ? 1 : 0) << what;
        EXPECT_EQ(listener.values.size(), c.viewUpdates ? 1u : 0u) << what;
        CCmxMessageL::m_pMsg = nullptr;
    }
}

TEST_F(ChoiceItems, FillingRowsThatAlreadyHoldTheListChangesNothing)
{
    const int id = 610;
    Texts(id);
    fieldtest::CalcItem* calc = Calc(611, fieldtest::Reads{{id}});
    RvxInitSentakuList(kFill, id);
    CIDObject::zCalcAll();
    const int calcs = calc->calcCount;
    fieldtest::RecordingListener listener;
    CCmxMessageL::m_pMsg = &listener;

    RvxInitSentakuList(kFill, id);

    EXPECT_EQ(calc->calcCount, calcs);
    EXPECT_TRUE(listener.values.empty());
    CCmxMessageL::m_pMsg = nullptr;

    // An item that does not exist gets nothing and keeps the modes.
    RvxInitSentakuList(kFill, 612);
    EXPECT_EQ(CIDObject::zGetArraySize(612), -1);
    EXPECT_EQ(CIDObject::zIsAutoCalc(), 1);
    EXPECT_EQ(CIDObject::zGetUpdateViewMode(), 1);
}

TEST_F(ChoiceItems, FillingRowsRestoresTheModesWhenARecalculationThrows)
{
    const int id = 620;
    Texts(id);
    Calc(621, fieldtest::Reads{{id}},
         [](fieldtest::CalcItem&) -> CCmxIsValueBCD { throw std::runtime_error("calculation failed"); });
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetUpdateViewMode(1);
    EXPECT_THROW(RvxInitSentakuList(kFill, id), std::runtime_error);
    EXPECT_EQ(CIDObject::zIsAutoCalc(), 1);
    EXPECT_EQ(CIDObject::zGetUpdateViewMode(), 1);
}

}  // namespace
