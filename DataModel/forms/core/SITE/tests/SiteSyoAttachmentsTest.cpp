// The source calculators over the transfer breakdowns, the share transfer
// statement, its loss annex, the futures statement and the distribution-time
// foreign tax statement, through CRvSITE_SYOCalc.
#include "DataModel/forms/core/SITE/tests/SiteSyoFixture.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"

#include <string>
#include <vector>

using namespace sitesyotest;

namespace {

const std::vector<int> kSelection = {375, 371};
constexpr int kTextRows = 43;

// The choice position that the pattern gives the income kind, as a cell text.
const char* Position(int pattern, int kind)
{
    return Stored(std::to_string(RvxGetSyotokuSyuruiSentakuIti(pattern, Kind(kind))));
}

std::vector<std::string> Texts(int id)
{
    std::vector<std::string> texts;
    for (int row = 0; row < CIDObject::zGetArraySize(id); ++row)
        texts.push_back(ValueText(id, row));
    return texts;
}

class SiteSyoAttachments : public CSiteSyoTest {};

// --- land and buildings -----------------------------------------------------------------------

const RvStandIn kRegistration = {
    12744, {12742, 13035, 13049, 13060, 13074, 13085, 13099, 13246, 13282, 13269, 13298, 12750, 12751, 12752, 12792}};

TEST_F(SiteSyoAttachments, LandAndBuildingsAddTheColumnsOfTheirKind)
{
    // Row 0: the first column (13035) and the first column of page 4 (13246)
    // both of kind 14, the second column (13060) of kind 15. Row 1: nothing
    // chosen.
    m_StandInFirst = {kRegistration};
    Given(kSelection, {{12742, 0, "T0"},
                       {13035, 0, Position(6, 14)},
                       {13049, 0, "1000000"},
                       {13246, 0, Position(6, 14)},
                       {13282, 0, "500000"},
                       {13060, 0, Position(6, 15)},
                       {13074, 0, "70"},
                       {12750, 0, "東京都"},
                       {12751, 0, "港区"},
                       {12742, 1, "T1"},
                       {13049, 1, "5"}});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(14), 11, "T0")), "1500000");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(14), 11, "T0")), "東京都港区");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(15), 11, "T0")), "70");
    for (int kind : {16, 17, 18}) {
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(kind), 11, "T0")), "<null>") << kind;
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(kind), 11, "T0")), "<null>") << kind;
        EXPECT_TRUE(CRvSITE_SYOCalc::GetItem0009(Kind(kind), 11, "T0").IsNull()) << kind;
    }
    // Every registration row is offered, the one without a match too.
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(16), 11), (std::vector<int>{0, 1}));
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(14), 11, "T1")), "<null>");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(14), 11, "T1")), "<null>");

    // The place text 12752 wins over the two parts.
    Set({{12752, 0, "大阪"}});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(14), 11, "T0")), "大阪");

    Input(61830, kTextRows);
    Input(61831, kTextRows);
    CRvSITE_SYOCalc::InitRendoPageList(Kind(14), 11, 61830, 61831);
    EXPECT_EQ(Texts(61830), (std::vector<std::string>{"1取引目", "2取引目"}));
    EXPECT_EQ(Texts(61831), (std::vector<std::string>{"T0", "T1"}));
}

TEST_F(SiteSyoAttachments, LandAndBuildingsWithoutRowsHoldNoData)
{
    m_StandInFirst = {kRegistration};
    Given(kSelection, {});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(14), 11), 0);
    Set({{12742, 0, "T0"}});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(14), 11), 1);
}

// --- general transfers ------------------------------------------------------------------------

TEST_F(SiteSyoAttachments, GeneralTransfersReadTheSectionsOfTheirKind)
{
    // The first section's choice (pattern 7) at kind 11, the second section's
    // (pattern 9) at kind 12.
    m_StandInFirst = {{13893,
                       {13891, 14053, 14074, 14177, 14196, 13915, 13925, 14063, 14065, 14067, 14084, 14086, 14088,
                        14185, 14187, 14189, 14204, 14206, 14208}}};
    Given(kSelection, {{13891, 0, "S"},
                       {13915, 0, "家財"},
                       {14053, 0, Position(7, 11)},
                       {14177, 0, Position(9, 12)},
                       {14063, 0, "1000"},
                       {14065, 0, "10"},
                       {14067, 0, "20"},
                       {14185, 0, "2000"},
                       {14187, 0, "30"},
                       {14189, 0, "40"},
                       {14204, 0, "9"},
                       {14084, 0, "8"}});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(11), 10, "S")), "1000");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0010(Kind(11), 10, "S")), "30");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(12), 10, "S")), "2000");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0010(Kind(12), 10, "S")), "70");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(12), 10, "S")), "家財");
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(11), 10), std::vector<int>{0});

    // Neither choice at kind 11: all null for the short-term class.
    Set({{14053, 0, Position(7, 0)}});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(11), 10, "S")), "<null>");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0010(Kind(11), 10, "S")), "<null>");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(11), 10, "S")), "<null>");
}

// --- share transfer statement -----------------------------------------------------------------

const std::vector<RvStandIn> kShareRows = {
    {12023, {12021, 11990, 11991, 12001, 12002, 12003, 12004}},
    {12339, {12337, 12306, 12307, 12317, 12318, 12319, 12320}},
};

TEST_F(SiteSyoAttachments, ShareStatementReadsTheRightsVersionWhileItIsSelected)
{
    m_StandInFirst = kShareRows;
    const std::vector<RvCell> rows = {{12021, 0, "K"},   {11990, 0, "1"},  {12001, 0, "甲"}, {12002, 0, "乙"},
                                      {12004, 0, "100"}, {12337, 0, "K"},  {12306, 0, "0"},  {12317, 0, "丙"},
                                      {12320, 0, "200"}, {12337, 1, "K2"}, {12306, 1, "1"},  {12320, 1, "300"}};
    Given(kSelection, rows);
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(21), 13, "K")), "100");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0002(Kind(21), 13, "K")), "甲乙");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_002(Kind(21), 13, 0)), "甲乙");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(21), 13, 0)), "株式の譲渡");
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(21), 13), std::vector<int>{0});

    Given(kSelection, Join({Selected({"300"}), rows}));
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(21), 13, "K")), "200");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0002(Kind(21), 13, "K")), "丙");
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(21), 13), std::vector<int>{1});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetRowCode(Kind(21), 13, 1)), "K2");
}

TEST_F(SiteSyoAttachments, ShareStatementHoldsDataWhenEitherVersionHasAMarkedRow)
{
    struct Case {
        int line;
        int flag;
        int kind;
    };
    // The general-share mark counts for kind 21 only, the listed-share mark
    // for kind 22 (linkage 13) only, in either version.
    const Case cases[] = {{__LINE__, 11990, 21}, {__LINE__, 12306, 21}, {__LINE__, 11991, 22}, {__LINE__, 12307, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        m_StandInFirst = kShareRows;
        Given(kSelection, {{c.flag, 0, "1"}});
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(21), 13), c.kind == 21 ? 1 : 0);
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(22), 13), c.kind == 22 ? 1 : 0);
    }
}

struct NameCase {
    int line;
    const char* kind;        // counterparty kind position (11968)
    const char* kindText;    // 11972
    const char* branchKind;  // 11974
    const char* branchText;  // 11979
    const char* name;
};

TEST_F(SiteSyoAttachments, SpecifiedAccountRowsNameTheCounterparty)
{
    // clang-format off
    const NameCase cases[] = {
        {__LINE__, "1", "証券", "2", RV_NULL,  "甲証券会社乙支店"},
        {__LINE__, "3", "信託", "2", RV_NULL,  "甲信託乙支店"},
        {__LINE__, "2", RV_NULL, "4", "営業部", "甲銀行乙営業部"},
        {__LINE__, "0", RV_NULL, "0", RV_NULL,  "甲乙"},
    };
    // clang-format on
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        m_StandInFirst = {{11986, {11984, 11985, 11967, 11968, 11972, 11973, 11974, 11979, 11980, 11983}}};
        std::vector<RvCell> cells = {{11984, 0, "M"},          {11967, 0, "甲"}, {11968, 0, c.kind}, {11973, 0, "乙"},
                                     {11974, 0, c.branchKind}, {11980, 0, "50"}, {11983, 0, "5"}};
        if (c.kindText)
            cells.push_back({11972, 0, c.kindText});
        if (c.branchText)
            cells.push_back({11979, 0, c.branchText});
        Given(kSelection, cells);
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0002(Kind(22), 12, "M")), c.name);
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(22), 12, "M")), "50");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0008(Kind(22), 12, "M")), "5");
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(22), 12), 1);
        EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(22), 12), std::vector<int>{0});
    }
}

TEST_F(SiteSyoAttachments, SpecifiedAccountRowWithOnlyItsNumberIsEmpty)
{
    m_StandInFirst = {{11986, {11984, 11985, 11980}}, {12301, {12299, 12300, 12295}}};
    Given(kSelection, {{11985, 0, "1"}});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(22), 12), 0);
    // A row of the rights version alone holds data, whichever is selected.
    Set({{12295, 0, "9"}});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(22), 12), 1);
    EXPECT_TRUE(CRvSITE_SYOCalc::GetIndexes(Kind(22), 12).empty());
}

// --- loss annex -------------------------------------------------------------------------------

TEST_F(SiteSyoAttachments, LossAnnexOffersItsFilledRows)
{
    m_StandInFirst = {{12462, {12460, 12461, 12453, 12454}}};
    Given(kSelection, {{12461, 0, "1"}, {12460, 1, "F"}, {12453, 1, "甲社"}, {12454, 1, "120"}});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(26), 17), 1);
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(26), 17), std::vector<int>{1});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_002(Kind(26), 17, 1)), "甲社");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(26), 17, 1)), "株式の配当");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(26), 17, "F")), "120");
}

// --- futures statement ------------------------------------------------------------------------

const RvStandIn kFutures = {12537, {12535, 12514, 12536, 12515, 12526, 12516}};

TEST_F(SiteSyoAttachments, FuturesObjectsTakeTheRowsOfTheirDivision)
{
    // Rows 0, 1, 2 of divisions 1, 2, 1, all filled.
    m_StandInFirst = {kFutures};
    Given(kSelection, {{12535, 0, "F0"},
                       {12514, 0, "1"},
                       {12526, 0, "10"},
                       {12535, 1, "F1"},
                       {12514, 1, "2"},
                       {12526, 1, "20"},
                       {12535, 2, "F2"},
                       {12514, 2, "1"},
                       {12526, 2, "30"},
                       {12515, 2, "日経"}});
    Input(61830, kTextRows);
    Input(61831, kTextRows);
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(23), 14), (std::vector<int>{0, 2}));
    CRvSITE_SYOCalc::InitRendoPageList(Kind(23), 14, 61830, 61831);
    EXPECT_EQ(Texts(61830), (std::vector<std::string>{"1明細目", "2明細目"}));
    EXPECT_EQ(Texts(61831), (std::vector<std::string>{"F0", "F2"}));
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_002(Kind(23), 14, 2)), "日経");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(23), 14, "F2")), "30");

    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(23), 15), std::vector<int>{1});
    CRvSITE_SYOCalc::InitRendoPageList(Kind(23), 15, 61830, 61831);
    EXPECT_EQ(Texts(61830), (std::vector<std::string>{"1明細目"}));

    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(23), 16), 0);
    EXPECT_TRUE(CRvSITE_SYOCalc::GetIndexes(Kind(23), 16).empty());
}

TEST_F(SiteSyoAttachments, FuturesRowWithOnlyItsDivisionCodeAndNumberIsEmpty)
{
    m_StandInFirst = {kFutures};
    Given(kSelection, {{12535, 0, "F0"}, {12514, 0, "3"}, {12536, 0, "1"}});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(23), 16), 0);
    Set({{12526, 0, "1"}});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(23), 16), 1);
}

// --- distribution-time foreign tax statement --------------------------------------------------

TEST_F(SiteSyoAttachments, ForeignTaxStatementNamesItselfAndReadsRowZero)
{
    m_StandInFirst = {11726, 11727};
    Given(kSelection, {});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(28), 18), 0);
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(28), 18, "any")), "明細書のとおり");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0002(Kind(28), 18, "")), "分配時調整外国税額相当額控除の");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(28), 18, "x")), "<null>");
    // The fixed texts are CP932 bytes: 明 is 0x96 0xBE.
    const CCmxIsValueString text = CRvSITE_SYOCalc::GetItem0001(Kind(28), 18, "");
    ASSERT_GE(text.GetLength(), 2);
    EXPECT_EQ(static_cast<unsigned char>(text.GetString()[0]), 0x96);
    EXPECT_EQ(static_cast<unsigned char>(text.GetString()[1]), 0xBE);

    Given(kSelection, Join({Selected({"490"}), {{11726, 0, "1200"}, {11727, 0, "300"}}}));
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(28), 18), 1);
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(28), 18, "x")), "1200");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0008(Kind(28), 18, "y")), "300");
    EXPECT_EQ(CRvSITE_SYOCalc::PageExists(Kind(28), 18), 0);
}

}  // namespace

namespace {

TEST_F(SiteSyoAttachments, ShareStatementOverTheStatementsOwnItems)
{
    // The ordinary version's page-2 rows as the statement makes them: a row
    // of the listed-share kind (code 2) carries the listed mark 11991.
    const char* listed = Stored(std::to_string(RvxGetKabushikiKubunSelect(2)));
    Given({375, 371, 12023, 12021, 12019, 11990, 11991, 12001, 12002, 12003, 12004},
          {{12021, 0, "K"}, {12019, 0, listed}, {12001, 0, "甲"}, {12003, 0, "丙"}, {12004, 0, "100"}});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(21), 13), 0);
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(22), 13), 1);
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(22), 13), std::vector<int>{0});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0002(Kind(22), 13, "K")), "甲丙");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(22), 13, "K")), "100");
}

}  // namespace

namespace {

TEST_F(SiteSyoAttachments, SpecifiedAccountRowsOfTheRightsVersionWhileItIsSelected)
{
    // Both versions hold a row keyed "M"; with form kind 300 selected the
    // name and amounts come from the rights version's items.
    m_StandInFirst = {{11986, {11984, 11985, 11967, 11968, 11973, 11974, 11980, 11983}},
                      {12301, {12299, 12300, 12282, 12283, 12287, 12288, 12289, 12294, 12295, 12298}}};
    const std::vector<RvCell> rows = {{11984, 0, "M"},  {11967, 0, "甲"}, {11968, 0, "1"},  {11980, 0, "50"},
                                      {12299, 0, "M"},  {12282, 0, "丁"}, {12283, 0, "3"},  {12287, 0, "信託"},
                                      {12288, 0, "戊"}, {12289, 0, "1"},  {12295, 0, "70"}, {12298, 0, "7"}};
    Given(kSelection, rows);
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0002(Kind(22), 12, "M")), "甲証券会社");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(22), 12, "M")), "50");
    Given(kSelection, Join({Selected({"300"}), rows}));
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0002(Kind(22), 12, "M")), "丁信託戊本店");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(22), 12, "M")), "70");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0008(Kind(22), 12, "M")), "7");
}

TEST_F(SiteSyoAttachments, GeneralTransfersThirdSectionServesBothKinds)
{
    // The third section's choice (pattern 10) at kind 11, then at kind 12.
    m_StandInFirst = {{13893, {13891, 14053, 14074, 14177, 14196, 13915, 14063, 14084, 14185, 14204, 14206, 14208}}};
    for (int kind : {11, 12}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        Given(kSelection,
              {{13891, 0, "S"}, {14196, 0, Position(10, kind)}, {14204, 0, "600"}, {14206, 0, "6"}, {14208, 0, "60"}});
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(kind), 10, "S")), "600");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0010(Kind(kind), 10, "S")), "66");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(23 - kind), 10, "S")), "<null>");
    }
}

}  // namespace
