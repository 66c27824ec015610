// Page 1 of the land and building transfer breakdown, made through the kit's
// fixture: the properties as rows of the property row group, their row codes,
// the header from the basic information and the print copy of one property.
// Expected values are worked out by hand from the page's rules.
#include "DataModel/forms/attachments/SITE_JY/SITE_JY1_PrintPairs.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"
#include "idlib/Tosvik.h"

#include <map>
#include <set>

using namespace kittest;

namespace {

class LandBuildingPage1 : public CRvKitTest {
protected:
    // The joined telephones and the tax accountants' lines are calculated in
    // the basic information; the scenarios give them by hand.
    LandBuildingPage1() { m_StandInFirst = {37, 53, 182, 191, 192, 193}; }
};

const char* Code(int counter)
{
    return Stored("00000023001" + std::string(9 - std::to_string(counter).size(), '0') + std::to_string(counter));
}

// --- properties, row codes, the disable flag ------------------------------------------------------------

TEST_F(LandBuildingPage1, PropertiesGetTheirRowCodesInRowOrderAndNoCodeTwice)
{
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "no property: the header is disabled and the counter stays",
         {},
         {{12711, 0, "0"}, {12736, 0, "TRUE"}, {12708, 0, "0"}, {12710, 0, "0"}}},
        {__LINE__, "one property with the counter at 0",
         {{12746, 0, RV_ROWS}},
         {{12711, 0, "1"}, {12736, 0, "FALSE"}, {12710, 0, "1"}, {12742, 0, Code(1)},
          {12708, 0, "1"}}},
        {__LINE__, "three properties at once: the counters 1, 2, 3 in row order",
         {{12746, 2, RV_ROWS}},
         {{12711, 0, "3"}, {12742, 0, Code(1)}, {12742, 1, Code(2)}, {12742, 2, Code(3)}, {12708, 0, "3"}},
         {{{{12742, 1, RV_NULL}, {12746, 3, RV_ROWS}},
           {{12742, 0, Code(1)}, {12742, 1, Code(4)}, {12742, 2, Code(3)}, {12742, 3, Code(5)}, {12708, 0, "5"}}}}},
        {__LINE__, "a counter carried in from earlier codes goes on",
         {{12708, 0, "41"}, {12746, 1, RV_ROWS}},
         {{12742, 0, Code(42)}, {12742, 1, Code(43)}, {12708, 0, "43"}}},
        {__LINE__, "a code entered is kept",
         {{12746, 0, RV_ROWS}, {12742, 0, "00000023001000000777"}, {12746, 1, RV_ROWS}},
         {{12742, 0, "00000023001000000777"}, {12742, 1, Code(2)}, {12708, 0, "2"}}},
    });
    // clang-format on
}

// Row N of every page is property N: a property added through the property
// rows gives the registration rows and the row groups of pages 2 to 4 a row.
TEST_F(LandBuildingPage1, APropertyIsARowOfEveryPage)
{
    MakeFamilies({"SITE_JY"});
    CIDObject::zSetArraySize(12746, 3);
    CIDObject::zCalcAll();
    for (int id : {12746, 12745, 12744, 12737, 12742, 12743, 12835, 12750, 12792, 12793, 12889, 12842, 12846, 12986,
                   12893, 12898, 13033, 13029, 13111, 13049, 13242, 13116, 13240, 13327, 13283, 13325})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 3) << "item " << id;
    CIDObject::zRemoveIDObject(12746, 1);
    CIDObject::zCalcAll();
    for (int id : {12744, 12742, 12835, 12750, 12889, 12842, 12986, 12975, 13111, 13059, 13242, 13327, 13311})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << "item " << id;
    EXPECT_EQ(ValueText(12711, 0), "2");
}

TEST_F(LandBuildingPage1, TheRegistrationRowsCheckItemAndNumbers)
{
    // Row numbers count from 1; the number shown is the number of 12740, whose
    // word 1 adds one more.
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "a new row: the check FALSE, its numbers by the row",
         {{12746, 1, RV_ROWS}},
         {{12737, 0, "FALSE"}, {12737, 1, "FALSE"}, {12743, 0, "1"}, {12743, 1, "2"}, {12740, 1, "3"},
          {12739, 1, "3"}}},
    });
    // clang-format on
}

// --- header ---------------------------------------------------------------------------------------------

const std::vector<RvCell> kBasic = {{29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"},   {37, 0, "03-1111-2222"},
                                    {51, 0, "大阪市北区"},     {52, 0, "二丁目2番"},   {53, 0, "06-3333-4444"},
                                    {3, 0, "ﾔﾏﾀﾞ ﾀﾛｳ"},        {4, 0, "山田太郎"},     {44, 0, "会社員"},
                                    {191, 0, "税理士 甲"},     {192, 0, "東京都港区"}, {193, 0, "03-5555-6666"},
                                    {182, 0, "03-7777-8888"}};

TEST_F(LandBuildingPage1, TheAddressAndTelephoneByTheJurisdictionBasis)
{
    const std::vector<RvCell> domicile = {{12713, 0, "東京都千代田区"}, {12715, 0, "一丁目1番"}, {12719, 0, "03-1111-2222"}};
    const std::vector<RvCell> elsewhere = {{12713, 0, "大阪市北区"}, {12715, 0, "二丁目2番"}, {12719, 0, "06-3333-4444"}};
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "住所", Join({kBasic, {{19, 0, "0"}}}), domicile},
        {__LINE__, "居所", Join({kBasic, {{19, 0, "1"}}}), elsewhere},
        {__LINE__, "事業所等", Join({kBasic, {{19, 0, "2"}}}), elsewhere},
        {__LINE__, "no basis", Join({kBasic, {{19, 0, RV_NULL}}}), elsewhere},
        {__LINE__, "a position not listed", Join({kBasic, {{19, 0, "7"}}}), elsewhere},
        {__LINE__, "an address typed in keeps its text",
         Join({kBasic, {{19, 0, "0"}, {12713, 0, "京都市", IDC_IC_INPUT}}}),
         {{12713, 0, "京都市"}, {12715, 0, "一丁目1番"}}},
    });
    // clang-format on
}

// The header fields read through their wrappers give their fields' values,
// also while the header is disabled (no property).
TEST_F(LandBuildingPage1, TheHeaderFieldsReadThroughTheirWrappers)
{
    const std::vector<RvCell> shown = {{12712, 0, "東京都千代田区"}, {12714, 0, "一丁目1番"}, {12716, 0, "甲"},
                                       {12718, 0, "03-1111-2222"},   {12720, 0, "乙"},        {12722, 0, "ﾔﾏﾀﾞ ﾀﾛｳ"},
                                       {12724, 0, "山田太郎"},       {12726, 0, "会社員"},    {12728, 0, "税理士 甲"},
                                       {12730, 0, "東京都港区"},     {12732, 0, "03-5555-6666"},
                                       {12734, 0, "03-7777-8888"},   {12723, 0, "ﾔﾏﾀﾞ ﾀﾛｳ"},  {12725, 0, "山田太郎"},
                                       {12727, 0, "会社員"},         {12729, 0, "税理士 甲"}, {12731, 0, "東京都港区"},
                                       {12733, 0, "03-5555-6666"},   {12735, 0, "03-7777-8888"}};
    const std::vector<RvCell> typed = {{12717, 0, "甲"}, {12721, 0, "乙"}, {19, 0, "0"}};
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "no property: disabled, the values read all the same",
         Join({kBasic, typed}), Join({{{12736, 0, "TRUE"}, {12710, 0, "0"}}, shown})},
        {__LINE__, "one property",
         Join({kBasic, typed, {{12746, 0, RV_ROWS}}}), Join({{{12736, 0, "FALSE"}, {12710, 0, "1"}}, shown})},
        {__LINE__, "empty basic items give empty copies",
         {},
         {{12723, 0, RV_NULL}, {12725, 0, RV_NULL}, {12735, 0, RV_NULL}, {12724, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- print copy -----------------------------------------------------------------------------------------

// Every pair of a run, in order.
std::vector<std::pair<int, int>> PairsOf(const RvPrintPairs* runs)
{
    std::vector<std::pair<int, int>> pairs;
    for (const RvPrintPairs* p = runs; p->target != -1; ++p)
        for (int k = 0; k <= p->last - p->target; ++k)
            pairs.push_back({p->target + k, p->source + k * p->step});
    return pairs;
}

// The print items are 13333 to 13750, each filled once; the header's sources
// are single items of page 1 or of the basic information, the property's are
// row items of pages 1 to 4.
TEST(LandBuildingPrintPairs, EveryPrintItemIsFilledOnceFromAnItemOfTheForm)
{
    const auto header = PairsOf(kRvJY1PrintHeader);
    const auto property = PairsOf(kRvJY1PrintProperty);
    EXPECT_EQ(header.size(), 15u);
    EXPECT_EQ(property.size(), 403u);
    std::multiset<int> targets;
    for (const auto& pairs : {header, property})
        for (const auto& [target, source] : pairs)
            targets.insert(target);
    EXPECT_EQ(targets.size(), 418u);
    for (int id = 13333; id <= 13750; ++id)
        EXPECT_EQ(targets.count(id), 1u) << "print item " << id;

    const CItemCatalogue& catalogue = InstalledCatalogue();
    for (const auto& [target, source] : header) {
        const bool basic = source == 11 || source == 12;
        EXPECT_TRUE(basic || (source >= 12710 && source <= 12734)) << "header source " << source;
        const CItemCatalogueEntry* line = catalogue.FindId(source);
        ASSERT_NE(line, nullptr) << "header source " << source;
        EXPECT_FALSE(line->repeating) << "header source " << source;
    }
    for (const auto& [target, source] : property) {
        EXPECT_TRUE(source >= 12737 && source <= 13330 && source != 12744 && source != 12746)
            << "property source " << source << " of " << target;
        // Every source is a repeating item of the form.
        {
            const CItemCatalogueEntry* line = catalogue.FindId(source);
            ASSERT_NE(line, nullptr) << "property source " << source;
            EXPECT_TRUE(line->repeating) << "property source " << source;
            EXPECT_NE(line->type, CatValueType::None) << "property source " << source;
        }
    }
}

class LandBuildingPrint : public CRvKitTest {
protected:
    void MakeForm()
    {
        m_Factory->MakeFamilies({"SITE_JY"});
        // The print items and the plain items of pages 1 to 4, as the opening
        // of a record makes every item of the form's tables; the basic
        // information's era and year.
        m_Factory->MakeModels({"RvSITE_JY1", "RvSITE_JY1_Touroku", "RvSITE_JY1_Print", "RvSITE_JY2_Meisai1",
                               "RvSITE_JY2_Meisai2", "RvSITE_JY3_Meisai1", "RvSITE_JY3_Meisai2",
                               "RvSITE_JY3_Meisai3", "RvSITE_JY4_Meisai1", "RvSITE_JY4_Meisai2"});
        for (int id : {4, 11, 12})
            m_Factory->Make(id);
    }
};

TEST_F(LandBuildingPrint, ThePropertyChosenIsCopiedIntoThePrintItems)
{
    m_StandInFirst = {37, 53, 182, 191, 192, 193};
    const std::vector<RvCell> twoProperties = {
        {12746, 1, RV_ROWS},  {4, 0, "山田太郎"},    {12, 0, "6"},          {12750, 0, "甲市"},     {12750, 1, "乙市"},
        {12817, 1, "TRUE"},   {12842, 0, "1000000"}, {12842, 1, "30000000"}, {12843, 1, "abc"},     {12792, 1, "20240315"},
        {12882, 1, "備考"},   {12893, 1, "p3 text"}, {12939, 1, "10000000"}, {12972, 1, "0.031"},   {13035, 1, "1"},
        {13281, 1, "26000000"}, {13246, 1, "3"}, {13269, 1, "3"}, {13325, 1, "0"}};
    const std::vector<RvCell> secondCopied = {
        {13333, 0, "2"},        {13346, 0, "3"},        {13347, 0, "令和"},     {13348, 0, "6"},
        {13340, 0, "山田太郎"}, {13349, 0, "FALSE"},    {13350, 0, "乙市"},     {13353, 0, "TRUE"},
        {13354, 0, "FALSE"},    {13417, 0, "30000000"}, {13418, 0, "abc"},      {13419, 0, "(          )"},
        {13387, 0, "5"},        {13388, 0, "6"},        {13389, 0, "3"},        {13390, 0, "15"},
        {13453, 0, "備考"},     {13454, 0, "p3 text"},  {13518, 0, "10000000"}, {13521, 0, "0.031"},
        {13570, 0, "TRUE"},     {13714, 0, "26000000"}, {13715, 0, "30000000"}, {13747, 0, "TRUE"},
        {13748, 0, "10％"},     {13749, 0, RV_NULL},    {13750, 0, RV_NULL}};
    std::vector<RvCell> allCleared;
    for (int id = 13333; id <= 13750; ++id)
        allCleared.push_back({id, 0, RV_NULL});
    auto make = [this] { MakeForm(); };
    // clang-format off
    RunOn(make, {
        {__LINE__, "property 2: the header at row 0, the rows at row 1",
         Join({twoProperties, {{13331, 0, "2"}}}), secondCopied},
        {__LINE__, "property 1",
         Join({twoProperties, {{13331, 0, "1"}}}),
         {{13333, 0, "2"}, {13346, 0, "2"}, {13350, 0, "甲市"}, {13353, 0, "FALSE"}, {13417, 0, "1000000"},
          {13418, 0, RV_NULL}, {13419, 0, RV_NULL}, {13454, 0, RV_NULL}}},
        {__LINE__, "no number: every print item is cleared",
         Join({twoProperties, {{13331, 0, "2"}}}), secondCopied,
         {{{{13331, 0, RV_NULL}}, allCleared}}},
        {__LINE__, "number 0 clears", Join({twoProperties, {{13331, 0, "2"}}}), secondCopied,
         {{{{13331, 0, "0"}}, allCleared}}},
        {__LINE__, "a negative number clears", Join({twoProperties, {{13331, 0, "-1"}}}), allCleared},
        {__LINE__, "a number beyond the properties: the rows read null, the header is copied",
         Join({twoProperties, {{13331, 0, "5"}}}),
         {{13333, 0, "2"}, {13340, 0, "山田太郎"}, {13346, 0, RV_NULL}, {13350, 0, RV_NULL}, {13417, 0, RV_NULL},
          {13714, 0, RV_NULL}}},
    });
    // clang-format on
}

// The print items keep the copy of the last change of the number: a source
// that changes by itself leaves them as they were until the number changes.
TEST_F(LandBuildingPrint, ThePrintItemsKeepTheirCopyUntilTheNumberChanges)
{
    m_StandInFirst = {37, 53, 182, 191, 192, 193};
    Fresh();
    {
        CIDModeScope opening(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
        GivenByHand();
        MakeForm();
    }
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    std::string why;
    ASSERT_TRUE(SetValue({12746, 1, RV_ROWS}, why)) << why;
    ASSERT_TRUE(SetValue({12750, 1, "乙市"}, why)) << why;
    ASSERT_TRUE(SetValue({13331, 0, "2"}, why)) << why;
    EXPECT_EQ(ValueText(13350, 0), "乙市");
    ASSERT_TRUE(SetValue({12750, 1, "丙市"}, why)) << why;
    EXPECT_EQ(ValueText(13350, 0), "乙市");
    ASSERT_TRUE(SetValue({13331, 0, "1"}, why)) << why;
    ASSERT_TRUE(SetValue({13331, 0, "2"}, why)) << why;
    EXPECT_EQ(ValueText(13350, 0), "丙市");
}

}  // namespace
