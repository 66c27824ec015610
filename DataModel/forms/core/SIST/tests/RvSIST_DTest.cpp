// Section D of the income-by-kind sheet (a return filed with the loss
// return), as scenarios worked out by hand from its rules. The dialog items
// that the section reads are made as plain inputs, so that a scenario gives
// them directly, except where a scenario is about the figure that the dialog
// shows back (the special deductions of rows 02, 04 and 05, with the loss
// return selected); the loss return's controls are not built, so the
// scenarios write their plain amounts themselves.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

// The dialog items that section D reads (D3100 to D3170), but the transfer-
// source choices 3044 and 3056.
const std::vector<int> kDialogs = {
    3045, 3046, 3047, 3048, 3049, 3051, 3052,                    // D3100
    3057, 3058, 3059, 3060, 3061, 3063, 3064,                    // D3110
    3069, 3070, 3071, 3072, 3073, 3074, 3075,                    // D3120
    3086, 3087, 3088, 3089, 3090, 3091,                          // D3130
    3101, 3102, 3103, 3104, 3105, 3106,                          // D3140
    3116, 3117, 3118, 3119, 3120, 3121, 3131, 3132, 3134,        // D3150
    3144, 3145, 3146, 3147, 3148, 3149, 3159, 3160, 3162,        // D3160
    3173, 3174, 3175, 3176, 3177, 3178, 3187, 3188, 3190,        // D3170
};

// The same without the special deductions of D3100, D3110 and D3120, which
// then show the section's 090 items while the loss return is selected.
std::vector<int> DialogsButDeductions()
{
    std::vector<int> ids;
    for (int id : kDialogs)
        if (id != 3051 && id != 3063 && id != 3073)
            ids.push_back(id);
    return ids;
}

class SectionD : public CRvKitTest {
protected:
    // The section's items over the given stand-ins, with a transfer
    // statement of the given number of rows.
    void RunWith(const std::vector<int>& standIns, int statementRows, const std::vector<RvScenario>& scenarios)
    {
        // The return calculation's adjusted transfer amounts, which the
        // scenarios give by hand, too.
        m_StandInFirst.assign(standIns.begin(), standIns.end());
        m_StandInFirst.insert(m_StandInFirst.end(), {7774, 7776});
        // The loss return's page 4 (1) texts that the section reads back,
        // copies there of the section's own texts.
        m_StandInFirst.insert(m_StandInFirst.end(), {9882, 9883, 9897, 9898});
        RunOn(
            [this, statementRows] {
                // The return calculation's loss-offsetting controls are
                // built; the scenarios write the plain amounts they write, so
                // the factory makes none of them.
                for (int id = 7597; id <= 7618; ++id)
                    m_Factory->MadeByTest(id);
                m_Factory->MakeFamilies({"SIST"});
                if (statementRows > 0) {
                    ASSERT_TRUE(m_Factory->Make(13885));
                    CIDObject::zSetArraySize(13885, statementRows);
                }
            },
            scenarios);
    }
};

// Choice positions of the transfer source of D3100 and D3110 (3044, 3056):
// 2 from the transfer statement, 0 from the income breakdown, 1 manual.
constexpr const char* kManual = "1";
constexpr const char* kBreakdown = "0";
constexpr const char* kStatement = "2";

TEST_F(SectionD, LabelsAndTexts)
{
    RunWith(kDialogs, 0,
            {
                {__LINE__, "no revenue in any category: no labels, no places", {},
                 {{8128, 0, N}, {8156, 0, N}, {8130, 0, N}, {8158, 0, N}, {8129, 0, N}, {8157, 0, N}}},
                {__LINE__, "short-term general part with a revenue",
                 {{3087, 0, "1000000"}, {3102, 0, "500000"}},
                 {{8128, 0, "一般分"}}},
                {__LINE__, "only the reduced part, a revenue of 0 counts", {{3102, 0, "0"}}, {{8128, 0, "軽減分"}}},
                {__LINE__, "long-term general part first", {{3117, 0, "1"}, {3145, 0, "2"}, {3174, 0, "3"}},
                 {{8156, 0, "一般分"}}},
                {__LINE__, "long-term specified part before the light part", {{3145, 0, "2"}, {3174, 0, "3"}},
                 {{8156, 0, "特定分"}}},
                {__LINE__, "long-term light part alone", {{3174, 0, "3"}}, {{8156, 0, "軽課分"}}},
                {__LINE__, "the first place given",
                 {{3101, 0, "大阪市"}, {3144, 0, "京都市"}, {3173, 0, "奈良市"}},
                 {{8130, 0, "大阪市"}, {8158, 0, "京都市"}}},
                {__LINE__, "the general part's place first", {{3086, 0, "東京都"}, {3101, 0, "大阪市"}, {3173, 0, "奈良市"}},
                 {{8130, 0, "東京都"}, {8158, 0, "奈良市"}}},
                {__LINE__, "the loss return's texts read back",
                 {{9882, 0, "一般分"}, {9883, 0, "東京都"}, {9897, 0, "特定分"}, {9898, 0, "京都市"}},
                 {{8129, 0, "一般分"}, {8131, 0, "東京都"}, {8157, 0, "特定分"}, {8159, 0, "京都市"}}},
                {__LINE__, "the transfer and occasional rows' kind and place texts",
                 {{3045, 0, "土地"}, {3046, 0, "札幌市"}, {3057, 0, "建物"}, {3058, 0, "仙台市"},
                  {3069, 0, "賞金"}, {3070, 0, "福岡市"}},
                 {{8138, 0, "土地"}, {8139, 0, "札幌市"}, {8168, 0, "建物"}, {8169, 0, "仙台市"},
                  {8183, 0, "賞金"}, {8184, 0, "福岡市"}}},
            });
}

TEST_F(SectionD, TheShortTermCategoriesAndTheirTotal)
{
    RunWith(kDialogs, 0,
            {
                {__LINE__, "the dialogs' figures and their totals",
                 {{3087, 0, "1000000"}, {3088, 0, "400000"}, {3089, 0, "600000"}, {3090, 0, "500000"},
                  {3102, 0, "2000000"}, {3103, 0, "2300000"}, {3104, 0, "-300000"}, {3105, 0, "-300000"}},
                 {{8196, 0, "1000000"}, {8197, 0, "400000"}, {8201, 0, "600000"}, {8198, 0, "500000"},
                  {8203, 0, "500000"}, {8204, 0, "500000"}, {8205, 0, "500000"},
                  {8206, 0, "2000000"}, {8207, 0, "2300000"}, {8211, 0, "-300000"}, {8209, 0, "-300000"},
                  {8212, 0, "-300000"}, {8214, 0, "-300000"}, {8215, 0, "-300000"},
                  {8132, 0, "3000000"}, {8133, 0, "2700000"}, {8135, 0, "300000"}, {8134, 0, "200000"},
                  {8136, 0, "200000"}, {8137, 0, "200000"}}},
                {__LINE__, "a loss of the two parts together: the total income is 0, the balances stay",
                 {{3090, 0, "-300000"}, {3105, 0, "-200000"}},
                 {{8205, 0, "-300000"}, {8215, 0, "-200000"}, {8134, 0, "-500000"}, {8136, 0, "-500000"},
                  {8137, 0, "0"}}},
                {__LINE__, "one part alone", {{3105, 0, "-200000"}}, {{8136, 0, "-200000"}, {8137, 0, "0"}}},
                {__LINE__, "no balance in either part: the total income is null", {},
                 {{8136, 0, N}, {8137, 0, N}, {8132, 0, N}}},
                {__LINE__, "each figure of the two parts its own power of two",
                 {{3087, 0, "1"}, {3088, 0, "2"}, {3089, 0, "4"}, {3090, 0, "8"}, {3091, 0, "9"},
                  {3102, 0, "16"}, {3103, 0, "32"}, {3104, 0, "64"}, {3105, 0, "128"}, {3106, 0, "100"}},
                 // 06.090: the deduction 9 above the balance 8 takes 8; 07.090:
                 // the deduction 100 within the balance 128 is taken
                 {{8196, 0, "1"}, {8197, 0, "2"}, {8201, 0, "4"}, {8198, 0, "8"}, {8203, 0, "8"},
                  {8204, 0, "8"}, {8205, 0, "8"}, {8202, 0, "8"},
                  {8206, 0, "16"}, {8207, 0, "32"}, {8211, 0, "64"}, {8209, 0, "128"}, {8212, 0, "128"},
                  {8214, 0, "128"}, {8215, 0, "128"}, {8213, 0, "100"},
                  {8132, 0, "17"}, {8133, 0, "34"}, {8135, 0, "68"}, {8134, 0, "136"}, {8136, 0, "136"},
                  {8137, 0, "136"}}},
            });
}

TEST_F(SectionD, SpecialDeductionsOfTheCategoriesAreNeverNegative)
{
    RunWith(kDialogs, 0,
            {
                {__LINE__, "a balance below 0: 0, in the short-term and the long-term rows",
                 {{3090, 0, "-200000"}, {3091, 0, "100000"}, {3105, 0, "-200000"}, {3106, 0, "100000"},
                  {3120, 0, "-200000"}, {3121, 0, "100000"}, {3148, 0, "-1"}, {3149, 0, "1"},
                  {3177, 0, "-50000"}, {3178, 0, "100000"}},
                 {{8202, 0, "0"}, {8213, 0, "0"}, {8224, 0, "0"}, {8239, 0, "0"}, {8254, 0, "0"}}},
                {__LINE__, "a deduction above the balance takes the balance",
                 {{3090, 0, "300000"}, {3091, 0, "500000"}, {3105, 0, "300000"}, {3106, 0, "500000"},
                  {3120, 0, "300000"}, {3121, 0, "500000"}},
                 {{8202, 0, "300000"}, {8213, 0, "300000"}, {8224, 0, "300000"}}},
                {__LINE__, "a deduction within the balance is taken",
                 {{3090, 0, "300000"}, {3091, 0, "200000"}, {3148, 0, "300000"}, {3149, 0, "300000"}},
                 {{8202, 0, "200000"}, {8239, 0, "300000"}}},
                {__LINE__, "a null balance with a deduction: null",
                 {{3091, 0, "100000"}, {3121, 0, "100000"}},
                 {{8202, 0, N}, {8224, 0, N}}},
                {__LINE__, "no deduction: null", {{3090, 0, "300000"}, {3105, 0, "-300000"}, {3177, 0, "300000"}},
                 {{8202, 0, N}, {8213, 0, N}, {8254, 0, N}}},
                {__LINE__, "each long-term part weighs its own deduction against its own balance",
                 {{3120, 0, "1000"}, {3121, 0, "1"}, {3148, 0, "32"}, {3149, 0, "64"}, {3177, 0, "1000"},
                  {3178, 0, "4"}},
                 {{8223, 0, "1000"}, {8238, 0, "32"}, {8253, 0, "1000"}, {8224, 0, "1"}, {8239, 0, "32"},
                  {8254, 0, "4"}}},
            });
}

TEST_F(SectionD, TheLongTermCategoriesThroughTheSpecifiedLossSteps)
{
    RunWith(kDialogs, 0,
            {
                {__LINE__, "dialog figures of the three parts and their totals",
                 {{3117, 0, "100"}, {3118, 0, "10"}, {3119, 0, "90"},
                  {3145, 0, "200"}, {3146, 0, "20"}, {3147, 0, "180"},
                  {3174, 0, "300"}, {3175, 0, "30"}, {3176, 0, "270"}},
                 {{8216, 0, "100"}, {8217, 0, "10"}, {8222, 0, "90"}, {8231, 0, "200"}, {8232, 0, "20"},
                  {8237, 0, "180"}, {8246, 0, "300"}, {8247, 0, "30"}, {8252, 0, "270"},
                  {8160, 0, "600"}, {8161, 0, "60"}, {8163, 0, "540"}}},
                {__LINE__, "S = -3,000,000 after step 1, specified losses -1,000,000 and -400,000 left",
                 // row 08: 080A1R -4,000,000; its specified loss -2,000,000, -1,000,000
                 // after step 1 and -400,000 after step 2
                 {{3120, 0, "-4000000"}, {3131, 0, "-2000000"}, {3132, 0, "-1000000"}, {3134, 0, "-400000"},
                  {3121, 0, "100000"}},
                 {{8220, 0, "-4000000"}, {8230, 0, "-2000000"}, {8228, 0, "-1000000"}, {8226, 0, "-400000"},
                  {8219, 0, "-3000000"}, {8218, 0, "-2400000"}, {8223, 0, "-2400000"}, {8225, 0, "-2400000"},
                  {8224, 0, "0"}, {8234, 0, N}, {8249, 0, N},
                  {8155, 0, "-2000000"}, {8154, 0, "-1000000"}, {8153, 0, "-400000"},
                  {8162, 0, "-3000000"}, {8164, 0, "-2400000"},
                  {8166, 0, "-1000000"}, {8165, 0, "-400000"}, {8167, 0, "-400000"}}},
                {__LINE__, "S null: 100M null, 100SA still the specified loss left after step 2",
                 {{3134, 0, "-500000"}},
                 {{8219, 0, N}, {8234, 0, N}, {8249, 0, N}, {8218, 0, "-500000"}, {8153, 0, "-500000"},
                  {8166, 0, N}, {8165, 0, "-500000"}, {8167, 0, "-500000"}}},
                {__LINE__, "S a loss without specified losses: 100M 0, 100SA null", {{3120, 0, "-500000"}},
                 {{8162, 0, "-500000"}, {8166, 0, "0"}, {8165, 0, N}, {8167, 0, N}}},
                {__LINE__, "S not below 0: the categories' balances after both steps",
                 {{3120, 0, "2000000"}, {3148, 0, "1000000"},
                  {3187, 0, "-300000"}, {3188, 0, "-200000"}, {3190, 0, "-100000"}, {3177, 0, "500000"}},
                 // row 10: 080A2 = 500,000 - (-300,000 + 200,000) = 600,000,
                 // 080J1 = 500,000 - (-300,000 + 100,000) = 700,000
                 {{8249, 0, "600000"}, {8248, 0, "700000"}, {8253, 0, "700000"}, {8255, 0, "700000"},
                  {8162, 0, "3600000"}, {8166, 0, "3600000"}, {8165, 0, "3700000"}, {8167, 0, "3700000"},
                  {8164, 0, "3700000"}, {8153, 0, "-100000"}}},
                {__LINE__, "S exactly 0 is no loss",
                 {{3120, 0, "500000"}, {3148, 0, "-500000"}, {3162, 0, "-100000"}},
                 // row 09: 080J1 = -500,000 - (0 + 100,000) = -600,000
                 {{8162, 0, "0"}, {8166, 0, "0"}, {8233, 0, "-600000"}, {8165, 0, "-100000"}}},
                {__LINE__, "S exactly 0 with specified losses left: still no loss",
                 // row 08: 080A2 = 500,000 - (-200,000 + 100,000) = 600,000,
                 // 080J1 = 500,000 - (-200,000 + 50,000) = 650,000; row 09 -600,000
                 {{3120, 0, "500000"}, {3131, 0, "-200000"}, {3132, 0, "-100000"}, {3134, 0, "-50000"},
                  {3148, 0, "-600000"}},
                 {{8219, 0, "600000"}, {8218, 0, "650000"}, {8234, 0, "-600000"}, {8233, 0, "-600000"},
                  {8154, 0, "-100000"}, {8153, 0, "-50000"},
                  {8162, 0, "0"}, {8166, 0, "0"}, {8165, 0, "50000"}, {8167, 0, "50000"}}},
                {__LINE__, "every long-term part with its own specified loss, each a power of two",
                 {{3120, 0, "1000000"}, {3131, 0, "-64000"}, {3132, 0, "-32000"}, {3134, 0, "-16000"},
                  {3148, 0, "2000000"}, {3159, 0, "-8000"}, {3160, 0, "-4000"}, {3162, 0, "-2000"},
                  {3177, 0, "4000000"}, {3187, 0, "-1024000"}, {3188, 0, "-512000"}, {3190, 0, "-256000"}},
                 // 080A2: 1,000,000 + 32,000; 2,000,000 + 4,000; 4,000,000 + 512,000
                 // 080J1: 1,000,000 + 48,000; 2,000,000 + 6,000; 4,000,000 + 768,000
                 {{8230, 0, "-64000"}, {8228, 0, "-32000"}, {8226, 0, "-16000"},
                  {8245, 0, "-8000"}, {8243, 0, "-4000"}, {8241, 0, "-2000"},
                  {8260, 0, "-1024000"}, {8258, 0, "-512000"}, {8256, 0, "-256000"},
                  {8219, 0, "1032000"}, {8218, 0, "1048000"}, {8223, 0, "1048000"}, {8225, 0, "1048000"},
                  {8234, 0, "2004000"}, {8233, 0, "2006000"}, {8238, 0, "2006000"}, {8240, 0, "2006000"},
                  {8249, 0, "4512000"}, {8248, 0, "4768000"}, {8253, 0, "4768000"}, {8255, 0, "4768000"},
                  {8155, 0, "-1096000"}, {8154, 0, "-548000"}, {8153, 0, "-274000"},
                  {8162, 0, "7548000"}, {8166, 0, "7548000"}, {8164, 0, "7822000"}, {8165, 0, "7822000"},
                  {8167, 0, "7822000"}}},
            });
}

TEST_F(SectionD, TheFiveHundredThousandRuleAsTheDialogsShowIt)
{
    const std::vector<RvCell> manual = Join({Selected({"60"}), {{3044, 0, kManual}, {3056, 0, kManual}}});
    RunWith(DialogsButDeductions(), 0,
            {
                {__LINE__, "short-term 300,000 and long-term 400,000",
                 Join({manual, {{8142, 0, "300000"}, {8172, 0, "400000"}}}),
                 {{8145, 0, "300000"}, {8146, 0, "300000"}, {8147, 0, "300000"}, {8150, 0, "0"},
                  {8175, 0, "400000"}, {8176, 0, "200000"}, {8177, 0, "200000"}, {8180, 0, "200000"}}},
                {__LINE__, "short-term 700,000: 500,000, and nothing left for the long-term row",
                 Join({manual, {{8142, 0, "700000"}, {8172, 0, "400000"}}}),
                 {{8146, 0, "500000"}, {8150, 0, "200000"}, {8176, 0, "0"}, {8180, 0, "400000"}}},
                {__LINE__, "short-term exactly 500,000",
                 Join({manual, {{8142, 0, "500000"}, {8172, 0, "0"}}}),
                 {{8146, 0, "500000"}, {8176, 0, "0"}}},
                {__LINE__, "no short-term balance: the long-term row has the whole 500,000",
                 Join({manual, {{8172, 0, "800000"}}}),
                 {{8146, 0, N}, {8147, 0, N}, {8176, 0, "500000"}, {8180, 0, "300000"}}},
                {__LINE__, "no long-term balance: no long-term deduction",
                 Join({manual, {{8142, 0, "300000"}}}),
                 {{8176, 0, N}}},
                {__LINE__, "a loss after step 1 gives no deduction and leaves the 500,000",
                 Join({manual, {{8142, 0, "-200000"}, {8172, 0, "300000"}}}),
                 {{8146, 0, "0"}, {8176, 0, "300000"}}},
                {__LINE__, "the breakdown as the source: the same rule",
                 Join({Selected({"60"}), {{3044, 0, kBreakdown}, {3056, 0, kBreakdown}, {8142, 0, "100000"},
                                          {8172, 0, "1000000"}}}),
                 {{8146, 0, "100000"}, {8176, 0, "400000"}}},
                {__LINE__, "the short-term deduction typed over in the dialog",
                 Join({manual, {{8142, 0, "700000"}, {8172, 0, "600000"}, {3051, 0, "100000", IDC_IC_INPUT}}}),
                 {{8146, 0, "500000"}, {8147, 0, "100000"}, {8150, 0, "600000"}, {8176, 0, "400000"},
                  {8180, 0, "200000"}}},
                {__LINE__, "occasional revenue 1,200,000 with expenses 200,000",
                 Join({Selected({"60"}), {{3071, 0, "1200000"}, {3072, 0, "200000"}}}),
                 {{8185, 0, "1200000"}, {8186, 0, "200000"}, {8189, 0, "1000000"}, {8190, 0, "500000"},
                  {8191, 0, "500000"}, {8194, 0, "500000"}}},
                {__LINE__, "occasional expenses above the revenue: a balance of 0",
                 Join({Selected({"60"}), {{3071, 0, "100000"}, {3072, 0, "300000"}}}),
                 {{8189, 0, "0"}, {8190, 0, "0"}, {8194, 0, "0"}}},
                {__LINE__, "no occasional figures: no deduction", Selected({"60"}),
                 {{8189, 0, N}, {8190, 0, N}, {8194, 0, N}}},
                {__LINE__, "the occasional income has a 500,000 of its own beside the transfers'",
                 Join({manual, {{8142, 0, "700000"}, {3071, 0, "1200000"}, {3072, 0, "200000"}}}),
                 {{8146, 0, "500000"}, {8147, 0, "500000"}, {8190, 0, "500000"}, {8194, 0, "500000"}}},
                {__LINE__, "an empty transfer-source choice counts as any other than the statement",
                 Join({Selected({"60"}), {{3044, 0, N}, {3056, 0, N}, {8142, 0, "300000"}, {8172, 0, "400000"},
                                          {7774, 0, "900000"}, {7776, 0, "800000"}}}),
                 {{8146, 0, "300000"}, {8150, 0, "0"}, {8176, 0, "200000"}, {8180, 0, "200000"}}},
            });
}

TEST_F(SectionD, DeductionsFromTheTransferStatement)
{
    // Column positions: pattern 7 (column 1) and 8 (column 2) 0 "選択なし",
    // 1 the column's term; patterns 9 and 10 (columns 3, 4) 1 short-term, 2
    // long-term.
    RunWith(kDialogs, 2,
            {
                // Income Tax Act art. 33 (4): 500,000 a year.
                {__LINE__, "two short-term rows of column 1, 300,000 + 400,000: the year's 500,000",
                 {{3044, 0, kStatement}, {14053, 0, "1"}, {14071, 0, "300000"}, {14053, 1, "1"},
                  {14071, 1, "400000"}, {8142, 0, "2000000"}},
                 {{8146, 0, "500000"}}},
                {__LINE__, "the same against a gain of 100,000 after step 1: the gain (art. 33 (3))",
                 {{3044, 0, kStatement}, {14053, 0, "1"}, {14071, 0, "300000"}, {14053, 1, "1"},
                  {14071, 1, "400000"}, {8142, 0, "100000"}},
                 {{8146, 0, "100000"}}},
                {__LINE__, "long-term rows after a short-term deduction of 450,000: the 50,000 left",
                 {{3056, 0, kStatement}, {14074, 0, "1"}, {14092, 0, "80000"}, {3051, 0, "450000"},
                  {8172, 0, "2000000"}},
                 {{8176, 0, "50000"}}},
                {__LINE__, "columns 3 and 4 count by their kind; a column without a kind for neither",
                 {{3044, 0, kStatement}, {3056, 0, kStatement},
                  {14053, 0, "1"}, {14071, 0, "300000"},           // row 0 column 1 short-term
                  {14177, 0, "2"}, {14193, 0, "50000"},            // row 0 column 3 long-term
                  {14196, 0, "0"}, {14212, 0, "99999"},            // row 0 column 4 no kind
                  {14074, 1, "1"}, {14092, 1, "80000"},            // row 1 column 2 long-term
                  {14177, 1, "1"}, {14193, 1, "10000"},            // row 1 column 3 short-term
                  {14196, 1, "2"}, {14212, 1, "20000"},            // row 1 column 4 long-term
                  {8142, 0, "2000000"}, {8172, 0, "2000000"}},
                 {{8146, 0, "310000"}, {8176, 0, "150000"}}},
                {__LINE__, "a column of kind 1 with a deduction: the long-term column 2 chosen without a term",
                 {{3056, 0, kStatement}, {14074, 0, "0"}, {14092, 0, "80000"}},
                 {{8176, 0, N}}},
                {__LINE__, "the statement's incomes less the deductions as the dialogs hold them",
                 {{3044, 0, kStatement}, {3056, 0, kStatement}, {7774, 0, "900000"}, {3051, 0, "700000"},
                  {7776, 0, "600000"}, {3063, 0, "100000"}, {8142, 0, "5"}, {8172, 0, "6"}},
                 {{8147, 0, "700000"}, {8150, 0, "200000"}, {8177, 0, "100000"}, {8180, 0, "500000"}}},
                {__LINE__, "manual entry: the balances after step 1 less the deductions",
                 {{3044, 0, kManual}, {3056, 0, kManual}, {7774, 0, "900000"}, {3051, 0, "200000"},
                  {7776, 0, "600000"}, {8142, 0, "250000"}, {8172, 0, "400000"}},
                 {{8150, 0, "50000"}, {8180, 0, "400000"}}},
                {__LINE__, "column 4 counts for the short-term row when its kind is short-term",
                 {{3044, 0, kStatement}, {3056, 0, kStatement},
                  {14196, 0, "1"}, {14212, 0, "40000"},            // row 0 column 4 short-term
                  {14053, 1, "1"}, {14071, 1, "100"},              // row 1 column 1 short-term
                  {14196, 1, "1"}, {14212, 1, "2000"},             // row 1 column 4 short-term
                  {8142, 0, "2000000"}, {8172, 0, "2000000"}},
                 {{8146, 0, "42100"}, {8176, 0, N}}},
            });
    RunWith(kDialogs, 0,
            {
                {__LINE__, "a statement without rows: null under choice 2",
                 {{3044, 0, kStatement}, {3056, 0, kStatement}, {8142, 0, "100000"}, {8172, 0, "100000"}},
                 {{8146, 0, N}, {8176, 0, N}}},
            });
}

TEST_F(SectionD, TheStagesOfTheLossReturnsControls)
{
    RunWith(kDialogs, 0,
            {
                {__LINE__, "the transfer and occasional rows follow the plain amounts of steps 1 and 2",
                 {{3047, 0, "900000"}, {3048, 0, "100000"}, {3049, 0, "800000"}, {3059, 0, "50"},
                  {3060, 0, "5"}, {3061, 0, "45"}, {3052, 0, "123"}, {3064, 0, "456"},
                  {8142, 0, "700000"}, {8172, 0, "30"}, {8149, 0, "650000"}, {8179, 0, "-10"},
                  {8193, 0, "77"}, {3074, 0, "1000"}, {3075, 0, "300"}},
                 {{8140, 0, "900000"}, {8141, 0, "100000"}, {8144, 0, "800000"}, {8145, 0, "700000"},
                  {8170, 0, "50"}, {8171, 0, "5"}, {8174, 0, "45"}, {8175, 0, "30"},
                  {8151, 0, "123"}, {8181, 0, "456"},
                  {8148, 0, "650000"}, {8152, 0, "650000"}, {8178, 0, "-10"}, {8182, 0, "-10"},
                  {8192, 0, "77"}, {8195, 0, "77"}, {8187, 0, "1000"}, {8188, 0, "300"}}},
                {__LINE__, "nothing written yet", {{3049, 0, "800000"}},
                 {{8145, 0, N}, {8148, 0, N}, {8152, 0, N}, {8192, 0, N}}},
            });
}

TEST_F(SectionD, TheOccasionalIncomeLessTheDeductionAsTheDialogHoldsIt)
{
    RunWith(kDialogs, 0,
            {
                {__LINE__, "a deduction typed below the computed one",
                 {{3071, 0, "1200000"}, {3072, 0, "200000"}, {3073, 0, "300000"}},
                 {{8189, 0, "1000000"}, {8190, 0, "500000"}, {8191, 0, "300000"}, {8194, 0, "700000"}}},
                {__LINE__, "a balance below 500,000 is deducted whole",
                 {{3071, 0, "300000"}, {3072, 0, "100000"}, {3073, 0, "150000"}},
                 {{8189, 0, "200000"}, {8190, 0, "200000"}, {8191, 0, "150000"}, {8194, 0, "50000"}}},
            });
}

}  // namespace
