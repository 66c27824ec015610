// The land and building transfer dialogs D3130 to D3170: the row lists of
// the statement columns of their category, the figures taken from those
// columns, the place text, the figures shown from sections C and D, and the
// specified loss of the long-term dialogs. The statement, the sheet's
// sections and the form selection are stand-in inputs.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

// The mode of an input-or-calculated item at row 0 (-1 when it is none).
// Return page 4 (sheet kind 60) selected in the form-selection rows.
const std::vector<RvCell> kPage4 = {{375, 0, "60"}, {371, 0, "TRUE"}};

class LandTransfer : public CRvKitTest {
protected:
    // The column figures that pages 3 and 4 of the land and building
    // breakdown calculate (proceeds, expenses and difference of page 3's three
    // columns) and the wrappers through which the dialogs read page 4's two
    // sections (F, G, H, the further expenses and the reference texts); the
    // scenarios give them by hand.
    static std::vector<RvStandIn> ColumnFigures()
    {
        return {13049, 13053, 13055, 13074, 13078, 13080, 13099, 13103, 13105, 13260, 13262, 13264, 13266,
                13282, 13286, 13290, 13294, 13298, 13302, 13306, 13310, 13312, 13314, 13316, 13318};
    }
    LandTransfer() { m_StandInFirst = ColumnFigures(); }

    // The scenarios over the family's items with the items of the
    // income-by-kind sheet given standing in as plain inputs (the cells set
    // them), as they did before the sheet was built.
    void RunWithSheet(const std::vector<RvCell>& sheet, const std::vector<RvScenario>& scenarios)
    {
        m_StandInFirst = ColumnFigures();
        for (const RvCell& c : sheet)
            m_StandInFirst.push_back(c.id);
        Run({"SIDataDlg"}, scenarios);
    }
};

TEST_F(LandTransfer, ColumnsOfTheCategoryAddUp)
{
    // Statement row 0 with columns 1 and 4 set to the short-term general
    // category (position 1 of the category list).
    const std::vector<RvCell> row0 = {{13035, 0, "1"},      {13049, 0, "10000000"}, {13051, 0, "3000000"},
                                      {13053, 0, "500000"}, {13055, 0, "6500000"},  {13057, 0, "1000000"},
                                      {13246, 0, "1"},      {13282, 0, "2000000"},  {13286, 0, "1000000"},
                                      {13294, 0, "1000000"}};
    // clang-format off
    Run({"SIDataDlg"}, {
        {__LINE__, "columns 1 and 4 of one row: the fourth page has no deduction", row0,
         {{3087, 0, "12000000"}, {3088, 0, "4500000"}, {3089, 0, "7500000"}, {3091, 0, "1000000"},
          {3080, 0, "0"}, {3080, 1, kNoRow}, {3081, 0, RV_NULL}, {3081, 1, kNoRow}, {3083, 0, "0"},
          {3084, 0, RV_NULL},
          // the other categories see nothing
          {3102, 0, RV_NULL}, {3095, 0, RV_NULL}, {3117, 0, RV_NULL}}},
        {__LINE__, "no column of the category: one empty row per list, no figures",
         {{13035, 0, "2"}, {13049, 0, "700"}, {13055, 0, "600"}, {13057, 0, "50"}, {12752, 0, "X"}},
         {{3080, 0, RV_NULL}, {3080, 1, kNoRow}, {3082, 0, RV_NULL}, {3087, 0, RV_NULL}, {3088, 0, RV_NULL},
          {3089, 0, RV_NULL}, {3091, 0, RV_NULL}, {3086, 0, RV_NULL},
          // the short-term reduced dialog takes the column
          {3095, 0, "0"}, {3102, 0, "700"}, {3104, 0, "600"}, {3106, 0, "50"}, {3101, 0, "X"}}},
        {__LINE__, "two rows of column 1 and one of column 3: the rows in order, summed",
         {{13035, 0, "1"}, {13035, 1, "0"}, {13035, 2, "1"}, {13049, 0, "100"}, {13049, 1, "999"},
          {13049, 2, "200"}, {13085, 1, "1"}, {13099, 1, "40"}, {13107, 1, "5"}, {13057, 0, "3"},
          {13101, 1, "10"}, {13053, 2, "7"},
          // column 3 of rows 0 and 2 is not of the category
          {13107, 0, "2000"}, {13103, 2, "1000"}},
         {{3080, 0, "0"}, {3080, 1, "2"}, {3080, 2, kNoRow}, {3082, 0, "1"}, {3087, 0, "340"},
          {3088, 0, "17"}, {3091, 0, "8"}}},
        {__LINE__, "long-term specified (position 4): column 3 of row 2",
         {{13085, 2, "4"}, {13099, 2, "100"}, {13107, 2, "7"}, {13105, 2, "93"}, {12752, 2, "P"}},
         {{3140, 0, "2"}, {3145, 0, "100"}, {3149, 0, "7"}, {3147, 0, "93"}, {3144, 0, "P"}}},
        {__LINE__, "long-term lightly taxed (position 5): column 5, no deduction",
         {{13269, 0, "5"}, {13298, 0, "800"}, {13302, 0, "30"}, {13306, 0, "20"}, {13310, 0, "750"}},
         {{3170, 0, "0"}, {3174, 0, "800"}, {3175, 0, "50"}, {3176, 0, "750"}, {3178, 0, RV_NULL}}},
        {__LINE__, "manual choice: nothing taken, the balance is what the user typed",
         Join({row0, {{3085, 0, "1"}, {3087, 0, "5000000", IDC_IC_INPUT}, {3088, 0, "2000000", IDC_IC_INPUT}}}),
         {{3087, 0, "5000000"}, {3088, 0, "2000000"}, {3089, 0, "3000000"}, {3091, 0, RV_NULL},
          {3086, 0, RV_NULL}}},
        {__LINE__, "an empty choice counts as no source", Join({row0, {{3085, 0, RV_NULL}}}),
         {{3087, 0, RV_NULL}, {3091, 0, RV_NULL}, {3089, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(LandTransfer, PlaceOfTheLowestRow)
{
    const std::string a31(31, 'A');
    const std::string cut = a31 + "あいうえおかきく";                       // 47 bytes
    const std::string whole = std::string(40, 'B') + "たちつてとなにぬね";  // 58 bytes
    // clang-format off
    Run({"SIDataDlg"}, {
        {__LINE__, "row 1 in column 2, row 0 in column 5: row 0's place",
         {{13060, 1, "1"}, {13269, 0, "1"}, {12752, 0, "東京都千代田区"}, {12752, 1, "大阪市"}},
         {{3086, 0, "東京都千代田区"}, {3081, 0, "1"}, {3084, 0, "0"}}},
        {__LINE__, "12752 empty: 12750 then 12751, cut before a split double-byte character",
         {{13035, 0, "1"}, {12750, 0, a31.c_str()}, {12751, 0, "あいうえおかきくけ"}},  // 49 bytes, byte 48 a trail byte
         {{3086, 0, cut.c_str()}}},
        {__LINE__, "12751 alone", {{13035, 0, "1"}, {12751, 0, "横浜"}}, {{3086, 0, "横浜"}}},
        {__LINE__, "a long 12752 is taken whole", {{13035, 0, "1"}, {12752, 0, whole.c_str()}, {12750, 0, "Z"}},
         {{3086, 0, whole.c_str()}}},
        {__LINE__, "no place text at all", {{13035, 0, "1"}}, {{3086, 0, RV_NULL}}},
        {__LINE__, "manual choice: no place", {{13035, 0, "1"}, {12752, 0, "X"}, {3085, 0, "1"}},
         {{3086, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(LandTransfer, FiguresShownFromSectionsCAndD)
{
    // A distinct figure in every item that the dialogs show. The balances
    // after the loss offsetting are written by the offset steps of the return
    // calculation; with no category taking part in a step, each shows its
    // source, so the sources are given. The copies of the short-term balances
    // (7987, 8001, 8199, 8208) are made only while page 3 or page 4 is
    // selected; on page 4 they copy the balances of 8201 and 8211.
    const std::vector<RvCell> sectionC = {
        {7987, 0, "1"},  {8001, 0, "2"},  {8031, 0, "3"},  {8067, 0, "4"},  {8103, 0, "5"},  {7994, 0, "11"},
        {8008, 0, "12"}, {8040, 0, "13"}, {8076, 0, "14"}, {8112, 0, "15"}, {7996, 0, "21"}, {8010, 0, "22"},
        {8041, 0, "23"}, {8077, 0, "24"}, {8113, 0, "25"}, {8052, 0, "33"}, {8088, 0, "34"}, {8124, 0, "35"},
        {8028, 0, "43"}, {8064, 0, "44"}, {8100, 0, "45"}, {8050, 0, "53"}, {8086, 0, "54"}, {8122, 0, "55"},
        {8027, 0, "63"}, {8063, 0, "64"}, {8099, 0, "65"}};
    const std::vector<RvCell> sectionD = {{8199, 0, "-1"},  {8208, 0, "-2"},  {8201, 0, "-1"},  {8211, 0, "-2"},
                                          {8222, 0, "-3"},  {8237, 0, "-4"},  {8252, 0, "-5"},  {8230, 0, "-33"},
                                          {8245, 0, "-34"}, {8260, 0, "-35"}, {8219, 0, "-43"}, {8234, 0, "-44"},
                                          {8249, 0, "-45"}, {8228, 0, "-53"}, {8243, 0, "-54"}, {8258, 0, "-55"},
                                          {8218, 0, "-63"}, {8233, 0, "-64"}, {8248, 0, "-65"}};
    // clang-format off
    RunWithSheet(Join({sectionC, sectionD}), {
        {__LINE__, "without the loss return: section C", Join({sectionC, sectionD}),
         {{3090, 0, "1"}, {3105, 0, "2"}, {3120, 0, "3"}, {3148, 0, "4"}, {3177, 0, "5"},
          {3093, 0, "11"}, {3108, 0, "12"}, {3123, 0, "13"}, {3151, 0, "14"}, {3180, 0, "15"},
          {3092, 0, "21"}, {3107, 0, "22"}, {3122, 0, "23"}, {3150, 0, "24"}, {3179, 0, "25"},
          {3132, 0, "33"}, {3160, 0, "34"}, {3188, 0, "35"}, {3133, 0, "43"}, {3161, 0, "44"},
          {3189, 0, "45"}, {3134, 0, "53"}, {3162, 0, "54"}, {3190, 0, "55"}, {3135, 0, "63"},
          {3163, 0, "64"}, {3191, 0, "65"}}},
        {__LINE__, "the loss return: section D, no carry-forward figures", Join({sectionC, sectionD, kPage4}),
         {{3090, 0, "-1"}, {3105, 0, "-2"}, {3120, 0, "-3"}, {3148, 0, "-4"}, {3177, 0, "-5"},
          {3093, 0, RV_NULL}, {3108, 0, RV_NULL}, {3123, 0, RV_NULL}, {3151, 0, RV_NULL}, {3180, 0, RV_NULL},
          {3092, 0, RV_NULL}, {3107, 0, RV_NULL}, {3122, 0, RV_NULL}, {3150, 0, RV_NULL}, {3179, 0, RV_NULL},
          {3132, 0, "-33"}, {3160, 0, "-34"}, {3188, 0, "-35"}, {3133, 0, "-43"}, {3161, 0, "-44"},
          {3189, 0, "-45"}, {3134, 0, "-53"}, {3162, 0, "-54"}, {3190, 0, "-55"}, {3135, 0, "-63"},
          {3163, 0, "-64"}, {3191, 0, "-65"}}},
        {__LINE__, "sheet kind 60 in the rows but not selected: section C",
         Join({sectionC, sectionD, {{375, 0, "60"}, {371, 0, "FALSE"}}}),
         {{3090, 0, "1"}, {3093, 0, "11"}, {3132, 0, "33"}}},
        {__LINE__, "the figures ignore the manual choice", Join({sectionC, {{3085, 0, "1"}, {3115, 0, "1"}}}),
         {{3090, 0, "1"}, {3093, 0, "11"}, {3132, 0, "33"}}},
    });
    // clang-format on
}

TEST_F(LandTransfer, SpecifiedLoss)
{
    // Long-term general (position 3): row 0's column 1 passes the specified
    // residential property test (flag TRUE, text 1 "41"). The category
    // balances after the loss offsetting (8030, 8066, 8102) are written by the
    // first offset step; with no page 3 they show their sources, which are
    // given.
    auto specified = [](const char* balance, const char* categoryBalance) {
        return std::vector<RvCell>{
            {13035, 0, "3"}, {13040, 0, "TRUE"}, {13044, 0, "41"}, {13055, 0, balance}, {8031, 0, categoryBalance}};
    };
    // The category balances before the offsetting (the sheet's copies of the
    // dialogs' figures) are given by hand, standing in as plain inputs.
    const std::vector<RvCell> sheet = {{8031, 0, RV_NULL}, {8067, 0, RV_NULL}, {8103, 0, RV_NULL}};
    // clang-format off
    RunWithSheet(sheet, {
        {__LINE__, "the specified loss within the category's loss", specified("-3000000", "-5000000"),
         {{3125, 0, "0"}, {3136, 0, "-3000000"}, {3137, 0, "-5000000"}, {3131, 0, "-3000000"}}},
        {__LINE__, "limited to the category's loss", specified("-7000000", "-5000000"),
         {{3136, 0, "-7000000"}, {3131, 0, "-5000000"}}},
        {__LINE__, "a positive category balance: no specified loss", specified("-3000000", "2000000"),
         {{3137, 0, "0"}, {3131, 0, RV_NULL}}},
        {__LINE__, "a positive specified balance counts as 0", specified("400", "-5000000"),
         {{3136, 0, "0"}, {3131, 0, RV_NULL}}},
        {__LINE__, "the category balance null: no loss", specified("-3000000", RV_NULL),
         {{3137, 0, RV_NULL}, {3131, 0, RV_NULL}}},
        {__LINE__, "the test fails: the specified list has no row, no loss",
         {{13035, 0, "3"}, {13040, 0, "TRUE"}, {13044, 0, "42"}, {13055, 0, "-3000000"}, {8031, 0, "-5000000"}},
         {{3110, 0, "0"}, {3125, 0, kNoRow}, {3136, 0, RV_NULL}, {3131, 0, RV_NULL}}},
        {__LINE__, "the flag not set fails the test",
         {{13035, 0, "3"}, {13044, 0, "41"}, {13055, 0, "-3000000"}, {8031, 0, "-5000000"}},
         {{3125, 0, kNoRow}, {3131, 0, RV_NULL}}},
        {__LINE__, "column 5 has no flag: text 3 \" 41\" passes; column 1 empty keeps an empty row",
         {{13269, 0, "3"}, {13316, 0, " 41"}, {13310, 0, "-100"}, {8031, 0, "-5000000"}},
         {{3125, 0, RV_NULL}, {3125, 1, kNoRow}, {3129, 0, "0"}, {3136, 0, "-100"}, {3131, 0, "-100"}}},
        {__LINE__, "manual choice: the balances stand, no specified loss",
         Join({specified("-3000000", "-5000000"), {{3115, 0, "1"}}}),
         {{3136, 0, "-3000000"}, {3131, 0, RV_NULL}}},
        {__LINE__, "long-term specified and lightly taxed read their own sections",
         {{13035, 0, "4"}, {13035, 1, "5"}, {13044, 0, "41"}, {13044, 1, "41"}, {13040, 0, "TRUE"},
          {13040, 1, "TRUE"}, {13055, 0, "-10"}, {13055, 1, "-20"}, {8067, 0, "-8"}, {8103, 0, "-30"}},
         {{3153, 0, "0"}, {3181, 0, "1"}, {3159, 0, "-8"}, {3187, 0, "-20"}, {3165, 0, "-8"}, {3192, 0, "-20"}}},
    });
    // clang-format on
}

TEST_F(LandTransfer, TheSpecifiedBalanceBecomes0FromAnAmountOf1)
{
    // Long-term general: the specified-property balance becomes 0 when it is
    // at least 1; below 1 it stands, and the specified loss is the larger of
    // it and the category's loss.
    auto specified = [](const char* balance) {
        return std::vector<RvCell>{
            {13035, 0, "3"}, {13040, 0, "TRUE"}, {13044, 0, "41"}, {13055, 0, balance}, {8031, 0, "-5000000"}};
    };
    const std::vector<RvCell> sheet = {{8031, 0, RV_NULL}};
    // clang-format off
    RunWithSheet(sheet, {
        {__LINE__, "a balance of 1 becomes 0: no specified loss", specified("1"),
         {{3136, 0, "0"}, {3137, 0, "-5000000"}, {3131, 0, RV_NULL}}},
        {__LINE__, "a balance of 0.5 stands and is the larger", specified("0.5"),
         {{3136, 0, "0.5"}, {3131, 0, "0.5"}}},
        {__LINE__, "a balance of 0 stands: no specified loss", specified("0"), {{3136, 0, "0"}, {3131, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(LandTransfer, StartingModes)
{
    MakeFamilies({"SIDataDlg"});
    // Short-term dialogs: calculated and switchable; long-term: calculated,
    // not switchable by the user's toggle.
    for (int id : {3087, 3088, 3091, 3102, 3103, 3106, 3086, 3090, 3093, 3131, 3132, 3134})
        EXPECT_EQ(Mode(id), IDC_IC_CALC) << id;
    for (int id : {3117, 3118, 3121, 3145, 3146, 3149, 3174, 3175, 3178})
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;
    auto* revenue = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(3117, 0));
    ASSERT_NE(revenue, nullptr);
    EXPECT_EQ(revenue->ChangeICMode(IDC_IC_INPUT), 0);
    EXPECT_EQ(Mode(3117), IDC_IC_CALC_FIXED);
    EXPECT_EQ(ValueText(3085, 0), "0");
    EXPECT_EQ(ValueText(3172, 0), "0");
}

TEST_F(LandTransfer, EveryColumnAddsItsOwnFigures)
{
    // The second column and the fourth page's second expense item, each a
    // power of two of its own; and the specified-property lists of columns 2
    // to 4, whose tests read text 1 or text 3 of their own column.
    // clang-format off
    Run({"SIDataDlg"}, {
        {__LINE__, "columns 2, 3 and 4 of one row",
         {{13060, 0, "1"}, {13074, 0, "1"}, {13076, 0, "2"}, {13078, 0, "4"}, {13080, 0, "8"}, {13082, 0, "16"},
          {13246, 0, "1"}, {13282, 0, "32"}, {13286, 0, "64"}, {13290, 0, "128"}, {13294, 0, "256"},
          {13085, 0, "1"}, {13099, 0, "512"}, {13101, 0, "1024"}, {13103, 0, "2048"}, {13105, 0, "4096"},
          {13107, 0, "8192"}},
         {{3081, 0, "0"}, {3082, 0, "0"}, {3083, 0, "0"}, {3080, 0, RV_NULL}, {3087, 0, "545"},
          {3088, 0, "3270"}, {3089, 0, "4360"}, {3091, 0, "8208"}}},
        {__LINE__, "specified property in columns 2, 3 and 4; row 3 fails its test",
         {{13060, 0, "3"}, {13065, 0, "TRUE"}, {13069, 0, "41"}, {13080, 0, "-1"},
          {13085, 1, "3"}, {13090, 1, "TRUE"}, {13096, 1, "41"}, {13105, 1, "-2"},
          {13246, 2, "3"}, {13256, 2, "TRUE"}, {13264, 2, "41"}, {13294, 2, "-4"},
          {13246, 3, "3"}, {13256, 3, "TRUE"}, {13260, 3, "40"}, {13294, 3, "-8"}},
         {{3111, 0, "0"}, {3112, 0, "1"}, {3113, 0, "2"}, {3113, 1, "3"},
          {3125, 0, RV_NULL}, {3126, 0, "0"}, {3127, 0, "1"}, {3128, 0, "2"}, {3128, 1, kNoRow},
          {3129, 0, RV_NULL}, {3136, 0, "-7"}, {3119, 0, "-15"}}},
        {__LINE__, "the long-term specified dialog: text 3 of columns 1 and 2, text 1 of columns 3, 4 and 5",
         {{13035, 0, "4"}, {13040, 0, "TRUE"}, {13046, 0, "41"}, {13055, 0, "-1"},
          {13060, 1, "4"}, {13065, 1, "TRUE"}, {13071, 1, "41"}, {13080, 1, "-2"},
          {13085, 2, "4"}, {13090, 2, "TRUE"}, {13094, 2, "41"}, {13105, 2, "-4"},
          {13269, 3, "4"}, {13312, 3, "41"}, {13310, 3, "-8"},
          {13246, 4, "4"}, {13256, 4, "TRUE"}, {13260, 4, "41"}, {13294, 4, "-16"}},
         {{3153, 0, "0"}, {3154, 0, "1"}, {3155, 0, "2"}, {3156, 0, "4"}, {3157, 0, "3"}, {3164, 0, "-31"}}},
    });
    // clang-format on
}

}  // namespace
