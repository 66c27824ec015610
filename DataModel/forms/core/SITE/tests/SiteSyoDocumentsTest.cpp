// The source calculators over the withholding slips, the annual report of the
// specified account and the dividend payment notices, through
// CRvSITE_SYOCalc: which rows are offered, whether the document holds data,
// and what each column reads.
#include "DataModel/forms/core/SITE/tests/SiteSyoFixture.h"

#include <string>
#include <vector>

using namespace sitesyotest;

namespace {

// The form-selection rows.
const std::vector<int> kSelection = {375, 371};
constexpr int kTextRows = 43;

std::vector<std::string> Texts(int id)
{
    std::vector<std::string> texts;
    for (int row = 0; row < CIDObject::zGetArraySize(id); ++row)
        texts.push_back(ValueText(id, row));
    return texts;
}

class SiteSyoDocuments : public CSiteSyoTest {};

// --- withholding slips ----------------------------------------------------------------------

// Salary slip rows with row codes "A", empty and "C", and the amount paid of
// the last row.
const std::vector<RvCell> kSalaryRows = {{17620, 0, "A"}, {17620, 2, "C"}, {17581, 2, "300"}};
const std::vector<int> kSalaryItems = {375, 371, 17622, 17620, 17581};

TEST_F(SiteSyoDocuments, SalarySlipOffersTheRowsWithARowCode)
{
    Given(kSalaryItems, Join({Selected({"3011"}), kSalaryRows}));
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(8), 9), 1);
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(8), 9), (std::vector<int>{0, 2}));

    // The page list: the k-th offered row's page text and its row code.
    Input(61830, kTextRows);
    Input(61831, kTextRows);
    CRvSITE_SYOCalc::InitRendoPageList(Kind(8), 9, 61830, 61831);
    EXPECT_EQ(Texts(61830), (std::vector<std::string>{"1ページ目", "3ページ目"}));
    EXPECT_EQ(Texts(61831), (std::vector<std::string>{"A", "C"}));
}

TEST_F(SiteSyoDocuments, SalarySlipNotSelectedHoldsNoDataButAnswersKeys)
{
    Given(kSalaryItems, kSalaryRows);
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(8), 9), 0);
    EXPECT_TRUE(CRvSITE_SYOCalc::GetIndexes(Kind(8), 9).empty());
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(8), 9, "C")), "300");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(8), 9, "B")), "<null>");
}

TEST_F(SiteSyoDocuments, SalarySlipSelectedWithoutRowCodesHoldsNoData)
{
    Given(kSalaryItems, Join({Selected({"3011"}), {{17581, 0, "300"}}}));
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(8), 9), 0);
}

struct PensionCase {
    int line;
    const char* payer1;  // 17778
    const char* payer2;  // 17779
    const char* c0001;
};

TEST_F(SiteSyoDocuments, PensionSlipTakesItsSecondPayerTextOnlyWhenTheFirstIsNull)
{
    const PensionCase cases[] = {
        {__LINE__, RV_NULL, "X", "X"},
        {__LINE__, "Y", "X", "Y"},
        {__LINE__, RV_NULL, RV_NULL, RV_NULL},
    };
    for (const PensionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        std::vector<RvCell> cells = {{17784, 0, "P"}};
        if (c.payer1)
            cells.push_back({17778, 0, c.payer1});
        if (c.payer2)
            cells.push_back({17779, 0, c.payer2});
        Given({17786, 17784, 17778, 17779}, cells);
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(9), 9, "P")), Show(c.c0001));
    }
}

TEST_F(SiteSyoDocuments, PensionSlipAddsItsFourLines)
{
    // Amounts 100 + null + 50 + null; the withholding lines are all null.
    Given({17786, 17784, 17764, 17767, 17770, 17773, 17765, 17768, 17771, 17774},
          {{17784, 0, "P"}, {17764, 0, "100"}, {17770, 0, "50"}});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(9), 9, "P")), "150");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0007(Kind(9), 9, "P")), "<null>");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_004(Kind(9), 9, 0)), "150");
}

TEST_F(SiteSyoDocuments, OtherPayersRetirementSlipsCountOnlyForKindTwo)
{
    // 17634 is the kind of the retirement slip; the payers' rows count as a
    // source of their own only when it is 2.
    for (const char* slipKind : {"1", "2"}) {
        SCOPED_TRACE(testing::Message() << "17634 = " << slipKind);
        Given(
            {375, 371, 17634, 17717, 17715, 17704, 17705},
            Join({Selected({"3021"}), {{17634, 0, slipKind}, {17715, 0, "R"}, {17704, 0, "甲社"}, {17705, 0, "900"}}}));
        const int two = std::string(slipKind) == "2";
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(25), 19), two ? 1 : 0);
        EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(25), 19), two ? std::vector<int>{0} : std::vector<int>{});
        // The screens' text column is the payer text (0002); page unit 明細目.
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_002(Kind(25), 19, 0)), "甲社");
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(25), 19, "R")), "900");
        // The slip's own rows hold no row code.
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(25), 9), 0);
    }
}

// --- annual report of the specified account ---------------------------------------------------

// The annual report's rows: the choice 18194, the first dividend block
// (18196 to 18207), the second (18210 to 18221), the cap 18226, the row code.
std::vector<RvStandIn> AnnualReport()
{
    std::vector<int> members = {18194, 18226, 18254, 18253};
    for (int id = 18178; id <= 18191; ++id)
        members.push_back(id);
    for (int id = 18196; id <= 18207; ++id)
        members.push_back(id);
    for (int id = 18210; id <= 18221; ++id)
        members.push_back(id);
    return {18166, {18258, members}};
}

struct ReportCase {
    int line;
    const char* haitou;    // 18166
    const char* withheld;  // 18207
    const char* choice;    // 18194
    // Kind 7: offered, 0006, 0008; kind 26: offered, 0006, 0008, item kind.
    bool sh;
    const char* sh0006;
    const char* sh0008;
    bool bh;
    const char* bh0006;
    const char* bh0008;
    const char* bhKind;
};

TEST_F(SiteSyoDocuments, AnnualReportSplitsTheDividendsByTheirTaxation)
{
    // One row: 18196 set, 18206 = 50,000, 18220 = 20,000, 18226 = 10,000.
    // 18166 = 0: kind 7 takes 18206 and the smaller of 18207 and 18226; kind
    // 26 takes 18220 and what 18226 holds beyond 18207 (10,000 - 3,000).
    // 18166 = 1: kind 26 alone, with 18206 + 18220 and the whole of 18226.
    // clang-format off
    const ReportCase cases[] = {
        {__LINE__, "0", "3000",  "0", true,  "50000", "3000",  true,  "20000", "7000",  "公社債の利子"},
        {__LINE__, "0", "12000", "0", true,  "50000", "10000", true,  "20000", "0",     "公社債の利子"},
        {__LINE__, "0", RV_NULL, "0", true,  "50000", RV_NULL, true,  "20000", "10000", "公社債の利子"},
        {__LINE__, "1", "3000",  "0", false, "",      "",      true,  "70000", "10000", "株式の配当"},
        {__LINE__, "2", "3000",  "0", false, "",      "",      false, "",      "",      ""},
        {__LINE__, "0", "3000",  "1", false, "",      "",      false, "",      "",      ""},
    };
    // clang-format on
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        m_StandInFirst = AnnualReport();
        std::vector<RvCell> cells = {{18166, 0, c.haitou}, {18254, 0, "K"},     {18194, 0, c.choice}, {18196, 0, "1"},
                                     {18206, 0, "50000"},  {18220, 0, "20000"}, {18226, 0, "10000"}};
        if (c.withheld)
            cells.push_back({18207, 0, c.withheld});
        Given(kSelection, Join({Selected({"3091"}), cells}));
        EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(7), 4), c.sh ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(7), 4), c.sh ? 1 : 0);
        if (c.sh) {
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(7), 4, "K")), c.sh0006);
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0008(Kind(7), 4, "K")), Show(c.sh0008));
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(7), 4, 0)), "株式の配当");
        }
        EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(26), 4), c.bh ? std::vector<int>{0} : std::vector<int>{});
        if (c.bh) {
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(26), 4, "K")), c.bh0006);
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0008(Kind(26), 4, "K")), c.bh0008);
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(26), 4, 0)), c.bhKind);
        }
    }
}

TEST_F(SiteSyoDocuments, AnnualReportRowWithOnlyTheSecondBlockIsNoKindSevenRow)
{
    // 18166 = 0 and only 18215 set: a kind-26 row, not a kind-7 one; the
    // transfers (kind 22) need their own block.
    m_StandInFirst = AnnualReport();
    Given(kSelection, Join({Selected({"3091"}), {{18166, 0, "0"}, {18215, 0, "5"}}}));
    EXPECT_TRUE(CRvSITE_SYOCalc::GetIndexes(Kind(7), 4).empty());
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(26), 4), std::vector<int>{0});
    EXPECT_TRUE(CRvSITE_SYOCalc::GetIndexes(Kind(22), 4).empty());

    // A transfer row; without the report selected nothing is offered.
    Given(kSelection, Join({Selected({"3091"}), {{18253, 0, "J"}, {18189, 0, "800"}, {18178, 0, "40"}}}));
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(22), 4), std::vector<int>{0});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(22), 4, "J")), "800");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0008(Kind(22), 4, "J")), "40");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(22), 4, 0)), "株式の譲渡");
    Given(kSelection, {{18253, 0, "J"}, {18189, 0, "800"}});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(22), 4), 0);
}

TEST_F(SiteSyoDocuments, AnnualReportTextColumns)
{
    // 0001: 18251, or 18239 when 18251 is null; 0002: 18243 then 18247.
    m_StandInFirst = {{18258, {18254, 18196, 18251, 18239, 18243, 18247, 18248}}};
    Given(kSelection, {{18254, 0, "K"}, {18239, 0, "乙"}, {18243, 0, "丙"}, {18247, 0, "丁"}, {18248, 0, "03"}});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(7), 4, "K")), "乙");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0002(Kind(26), 4, "K")), "丙丁");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0003_1(Kind(22), 4, "")), "<null>");  // kind 22 keys by 18253
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0003_1(Kind(7), 4, "K")), "03");
    Set({{18251, 0, "甲"}});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(7), 4, "K")), "甲");
}

// --- payment notices --------------------------------------------------------------------------

struct ListedCase {
    int line;
    const char* haitou;  // 18166
    const char* code;    // 18279
    const char* choice;  // 18294
    bool sh;
    bool bh;
    const char* bhKind;
};

TEST_F(SiteSyoDocuments, ListedShareNoticeRowsByKindCodeAndTaxation)
{
    // clang-format off
    const ListedCase cases[] = {
        {__LINE__, "0", "2", "0", false, true,  "公社債の利子"},
        {__LINE__, "1", "2", "0", false, true,  "公社債の利子"},
        {__LINE__, "0", "1", "0", true,  false, ""},
        {__LINE__, "1", "1", "0", false, true,  "株式の配当"},
        {__LINE__, "2", "1", "0", false, false, ""},
        {__LINE__, "0", "2", "1", false, false, ""},
        {__LINE__, "0", "1", "1", false, false, ""},
    };
    // clang-format on
    for (const ListedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        m_StandInFirst = {18166, {18300, {18298, 18279, 18294, 18276}}};
        Given(kSelection, Join({Selected({"3101"}),
                                {{18166, 0, c.haitou},
                                 {18298, 0, "L"},
                                 {18279, 0, c.code},
                                 {18294, 0, c.choice},
                                 {18276, 0, "4000"}}}));
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(7), 5), c.sh ? 1 : 0);
        EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(7), 5), c.sh ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(26), 5), c.bh ? 1 : 0);
        EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(26), 5), c.bh ? std::vector<int>{0} : std::vector<int>{});
        if (c.bh)
            EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(26), 5, 0)), c.bhKind);
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(26), 5, "L")), "4000");
    }
}

TEST_F(SiteSyoDocuments, ListedShareNoticeDividendAndInterestRowsSplit)
{
    // Row 0 dividends, row 1 interest, taxed with the other income: the
    // dividends are a kind-7 row, the interest a kind-26 row.
    m_StandInFirst = {18166, {18300, {18298, 18279, 18294}}};
    Given(kSelection, Join({Selected({"3101"}),
                            {{18166, 0, "0"},
                             {18298, 0, "L0"},
                             {18279, 0, "1"},
                             {18294, 0, "0"},
                             {18298, 1, "L1"},
                             {18279, 1, "2"},
                             {18294, 1, "0"}}}));
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(7), 5), std::vector<int>{0});
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(26), 5), std::vector<int>{1});
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(26), 5, 1)), "公社債の利子");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(7), 5, 0)), "株式の配当");
    // Taxed separately, both rows are kind-26 rows.
    Set({{18166, 0, "1"}});
    EXPECT_TRUE(CRvSITE_SYOCalc::GetIndexes(Kind(7), 5).empty());
    EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(26), 5), (std::vector<int>{0, 1}));
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(26), 5, 0)), "株式の配当");
}

TEST_F(SiteSyoDocuments, ListedShareNoticeNotSelectedHoldsNoData)
{
    m_StandInFirst = {18166, {18300, {18298, 18279, 18294}}};
    Given(kSelection, {{18166, 0, "0"}, {18298, 0, "L"}, {18279, 0, "1"}, {18294, 0, "0"}});
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(7), 5), 0);
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(26), 5), 0);
}

TEST_F(SiteSyoDocuments, NoticeNumberColumnKeepsSixWholeDigits)
{
    m_StandInFirst = {{18300, {18298, 18288, 18287}}};
    for (const auto& [number, expected] : {std::pair{"999999.9", "999999"}, std::pair{"1000000", "<null>"}}) {
        Given(kSelection, {{18298, 0, "L"}, {18288, 0, number}, {18287, 0, "株"}});
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0004(Kind(7), 5, "L")), expected) << number;
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0005(Kind(26), 5, "L")), "株");
    }
}

TEST_F(SiteSyoDocuments, NoticeDateIsBuiltFromEraYearAndMonth)
{
    m_StandInFirst = {{18300, {18298, 18283, 18284, 18285}}};
    Given(kSelection, {{18298, 0, "L"}, {18283, 0, "5"}, {18284, 0, "6"}, {18285, 0, "3"}});
    const CCmxIsValueFmDate expected(static_cast<CmxGENGO>(5), 6, 3, static_cast<FmDateFlags>(0));
    const CCmxIsValueFmDate date = CRvSITE_SYOCalc::GetItem0009(Kind(7), 5, "L");
    EXPECT_FALSE(date.IsNull());
    EXPECT_TRUE(date == expected);
}

struct OtherNoticeCase {
    int line;
    int link;
    int group;
    int rowCode;
    int choice;
    int amount;  // the notice's 0006
    const char* haitou;
    const char* choiceValue;
    bool sh;
    bool bh;
};

TEST_F(SiteSyoDocuments, OtherNoticesOfferFilledRowsByTaxation)
{
    // Open-type securities (6), deemed dividends (7) and unlisted shares (8):
    // a row counts when it holds more than its row code and its choice is 0;
    // the unlisted-share notice is a kind-7 source whatever 18166 holds.
    // clang-format off
    const OtherNoticeCase cases[] = {
        {__LINE__, 6, 18324, 18322, 18318, 18302, "0", "0", true,  false},
        {__LINE__, 6, 18324, 18322, 18318, 18302, "1", "0", false, true},
        {__LINE__, 6, 18324, 18322, 18318, 18302, "0", "1", false, false},
        {__LINE__, 7, 18348, 18346, 18344, 18326, "0", "0", true,  false},
        {__LINE__, 7, 18348, 18346, 18344, 18326, "1", "0", false, true},
        {__LINE__, 7, 18348, 18346, 18344, 18326, "1", "1", false, false},
        {__LINE__, 8, 18374, 18372, 18368, 18362, "0", "0", true,  false},
        {__LINE__, 8, 18374, 18372, 18368, 18362, "1", "0", true,  false},
        {__LINE__, 8, 18374, 18372, 18368, 18362, "1", "1", false, false},
    };
    // clang-format on
    for (const OtherNoticeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        m_StandInFirst = {18166, {c.group, {c.rowCode, c.choice, c.amount}}};
        Given(kSelection,
              Join({Selected({"3101"}),
                    {{18166, 0, c.haitou}, {c.rowCode, 0, "N"}, {c.choice, 0, c.choiceValue}, {c.amount, 0, "700"}}}));
        EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(7), c.link), c.sh ? 1 : 0);
        EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(7), c.link), c.sh ? std::vector<int>{0} : std::vector<int>{});
        if (c.link != 8)
            EXPECT_EQ(CRvSITE_SYOCalc::GetIndexes(Kind(26), c.link), c.bh ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(7), c.link, "N")), "700");
    }
}

TEST_F(SiteSyoDocuments, NoticeRowHoldingOnlyItsRowCodeIsEmpty)
{
    m_StandInFirst = {18166, {18374, {18372, 18368, 18362}}};
    Given(kSelection, Join({Selected({"3101"}), {{18166, 0, "0"}, {18372, 0, "N"}}}));
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(7), 8), 0);
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_006(Kind(7), 6, 0)), "収益の分配");
}

}  // namespace

namespace {

TEST_F(SiteSyoDocuments, RetirementSlipAddsItsThreeLinesOverTheSlipsItems)
{
    // The slip's own items: amounts 17635 + 17638 + 17641, the payer texts,
    // the date of payment; the screens show the second payer text.
    Given({375, 371, 17691, 17689, 17684, 17685, 17635, 17638, 17641, 17637, 17640, 17643, 17650},
          Join({Selected({"3021"}),
                {{17689, 0, "R"},
                 {17684, 0, "甲"},
                 {17685, 0, "乙"},
                 {17635, 0, "100"},
                 {17638, 0, "20"},
                 {17641, 0, "3"},
                 {17643, 0, "7"},
                 {17650, 0, "20240331"}}}));
    EXPECT_EQ(CRvSITE_SYOCalc::SourceDataExists(Kind(25), 9), 1);
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0006(Kind(25), 9, "R")), "123");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0008(Kind(25), 9, "R")), "7");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetItem0001(Kind(25), 9, "R")), "甲");
    EXPECT_EQ(Show(CRvSITE_SYOCalc::GetD4570_002(Kind(25), 9, 0)), "乙");
    EXPECT_FALSE(CRvSITE_SYOCalc::GetItem0009(Kind(25), 9, "R").IsNull());
    EXPECT_TRUE(CRvSITE_SYOCalc::GetD4570_003(Kind(25), 9, 0) == CIDObject::zGetDateValue(17650, 0));
    // The retirement slip has pages of its own unit.
    Input(61830, kTextRows);
    Input(61831, kTextRows);
    CRvSITE_SYOCalc::InitRendoPageList(Kind(25), 9, 61830, 61831);
    EXPECT_EQ(Texts(61830), std::vector<std::string>{"1ページ目"});
}

}  // namespace
