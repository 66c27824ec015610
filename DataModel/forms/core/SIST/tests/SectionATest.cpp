// Section A of the income-by-kind sheet, worked out by hand: the copies of
// the dialogs, the blue-return deduction that counts only on a blue return,
// the business and agriculture incomes by their source, the dividend parts,
// and the incomes taken from the return calculation. The dialog items, the
// statements and the return calculation's incomes stand in as plain inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class IncomeByKindSectionA : public CRvKitTest {
protected:
    IncomeByKindSectionA() { m_StandInFirst.assign(std::begin(kReadElsewhere), std::end(kReadElsewhere)); }
    void Scenarios(const std::vector<RvScenario>& scenarios) { Run({}, {"RvSIST_A"}, scenarios); }

    // Everything section A reads that is not its own: the blue or white
    // choice, the dialogs D3020 to D3090, the statements of business and
    // agriculture, the home workers' statement and flag, and the incomes of
    // the return calculation.
    static constexpr int kReadElsewhere[] = {
        9,    2954, 2955, 2956, 2957, 2958, 2959, 2960,  2961,  2962,  2965, 2966, 2967, 2968, 2969, 2970,
        2971, 2972, 2973, 2977, 2978, 2979, 2980, 2981,  2982,  2983,  2987, 2988, 2989, 2990, 2991, 2995,
        2996, 2997, 2998, 2999, 3000, 3002, 3003, 3004,  3009,  3010,  3011, 3012, 3013, 3014, 3018, 3019,
        3020, 3021, 3022, 3023, 3027, 3028, 3029, 3030,  3031,  3032,  3036, 3037, 3038, 3039, 3040, 3041,
        3957, 6305, 5062, 6689, 4644, 5472, 7780, 20629, 20635, 20636, 7537, 7539, 7550, 7552, 7553, 7554};
};

// The business dialog D3020: revenue 5,000,000, expenses 2,000,000, family
// employees 300,000, blue deduction 650,000, and the source choice given.
std::vector<RvCell> Business(const char* choice, const char* aosiro, std::vector<RvCell> more = {})
{
    return Join({{{9, 0, aosiro},
                  {2954, 0, choice},
                  {2957, 0, "5000000"},
                  {2958, 0, "2000000"},
                  {2959, 0, "300000"},
                  {2960, 0, "650000"}},
                 more});
}

// The home workers' statement: revenue 3,000,000 less 500,000 and 200,000.
const std::vector<RvCell> kHomeWorkers = {
    {7780, 0, "TRUE"}, {20629, 0, "3000000"}, {20635, 0, "500000"}, {20636, 0, "200000"}};

TEST_F(IncomeByKindSectionA, BusinessIncomeBySource)
{
    // Blue "0", white "1"; choice 0 statement, 1 breakdown, 2 manual.
    // clang-format off
    Scenarios({
        {__LINE__, "manual on a blue return: 5,000,000 - 2,000,000 - 300,000 - 650,000",
         Business("2", "0"), {{7839, 0, "650000"}, {7842, 0, "2050000"}}},
        {__LINE__, "manual on a white return: no blue deduction",
         Business("2", "1"), {{7839, 0, N}, {7842, 0, "2700000"}}},
        {__LINE__, "an empty blue or white choice counts as white",
         Business("2", N), {{7839, 0, N}, {7842, 0, "2700000"}}},
        {__LINE__, "from the breakdown: the dialog's figures as well",
         Business("1", "0"), {{7842, 0, "2050000"}}},
        {__LINE__, "an empty choice: the dialog's figures",
         Business(N, "1"), {{7842, 0, "2700000"}}},
        {__LINE__, "statement on a blue return: both blue statements added",
         Business("0", "0", {{3957, 0, "1200000"}, {6305, 0, "300000"}, {5062, 0, "9"}, {6689, 0, "9"}}),
         {{7842, 0, "1500000"}}},
        {__LINE__, "statement on a blue return, the second copy empty",
         Business("0", "0", {{3957, 0, "1200000"}}), {{7842, 0, "1200000"}}},
        {__LINE__, "statement on a blue return, both empty: null, the dialog ignored",
         Business("0", "0", {{5062, 0, "800000"}}), {{7842, 0, N}}},
        {__LINE__, "statement on a white return: the white statements",
         Business("0", "1", {{3957, 0, "9"}, {5062, 0, "800000"}, {6689, 0, "-100000"}}),
         {{7842, 0, "700000"}}},
        {__LINE__, "home workers' rule on a blue return: 3,000,000 - 500,000 - 200,000 - 650,000",
         Business("1", "0", kHomeWorkers), {{7842, 0, "1650000"}}},
        {__LINE__, "home workers' rule on a white return",
         Business("2", "1", kHomeWorkers), {{7842, 0, "2300000"}}},
        {__LINE__, "home workers' rule with an empty choice",
         Business(N, "0", kHomeWorkers), {{7842, 0, "1650000"}}},
        {__LINE__, "the statement comes before the home workers' rule",
         Business("0", "0", Join({kHomeWorkers, {{3957, 0, "1000"}}})), {{7842, 0, "1000"}}},
        {__LINE__, "the flag FALSE: the dialog's figures",
         Business("2", "0", {{7780, 0, "FALSE"}, {20629, 0, "3000000"}}), {{7842, 0, "2050000"}}},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionA, AgricultureIncomeBySource)
{
    const std::vector<RvCell> dialog = {
        {2968, 0, "3000000"}, {2969, 0, "1000000"}, {2970, 0, "200000"}, {2971, 0, "100000"}};
    // clang-format off
    Scenarios({
        {__LINE__, "manual on a blue return: 3,000,000 - 1,000,000 - 200,000 - 100,000",
         Join({dialog, {{9, 0, "0"}, {2965, 0, "2"}}}), {{7848, 0, "100000"}, {7851, 0, "1700000"}}},
        {__LINE__, "manual on a white return",
         Join({dialog, {{9, 0, "1"}, {2965, 0, "2"}}}), {{7848, 0, N}, {7851, 0, "1800000"}}},
        {__LINE__, "no home workers' variant for agriculture",
         Join({dialog, kHomeWorkers, {{9, 0, "0"}, {2965, 0, "1"}}}), {{7851, 0, "1700000"}}},
        {__LINE__, "statement on a blue return: the blue statement as it stands",
         Join({dialog, {{9, 0, "0"}, {2965, 0, "0"}, {4644, 0, "900000"}, {5472, 0, "1"}}}),
         {{7851, 0, "900000"}}},
        {__LINE__, "statement on a blue return, its figure empty: null",
         Join({dialog, {{9, 0, "0"}, {2965, 0, "0"}, {5472, 0, "1"}}}), {{7851, 0, N}}},
        {__LINE__, "statement on a white return: the white statement",
         Join({dialog, {{9, 0, "1"}, {2965, 0, "0"}, {4644, 0, "1"}, {5472, 0, "-400000"}}}),
         {{7851, 0, "-400000"}}},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionA, CopiesOfTheDialogs)
{
    // clang-format off
    Scenarios({
        {__LINE__, "business texts, figures and withheld tax (071 before 070 in the IDs)",
         {{2955, 0, "小売業"}, {2956, 0, "本店"}, {2961, 0, "1000"}, {2962, 0, "200"}},
         {{7834, 0, "小売業"}, {7835, 0, "本店"}, {7840, 0, "1000"}, {7841, 0, "200"}, {7836, 0, N}}},
        {__LINE__, "agriculture withheld tax",
         {{2972, 0, "300"}, {2973, 0, "30"}}, {{7849, 0, "300"}, {7850, 0, "30"}}},
        {__LINE__, "real estate: interest on land debt, family wages, income of the return calculation",
         {{2979, 0, "2400000"}, {2980, 0, "600000"}, {2983, 0, "150000"}, {2981, 0, "80000"},
          {7537, 0, "1570000"}},
         {{7854, 0, "2400000"}, {7855, 0, "600000"}, {7856, 0, "150000"}, {7857, 0, "80000"},
          {7859, 0, "1570000"}}},
        {__LINE__, "real estate blue deduction on a blue return",
         {{9, 0, "0"}, {2982, 0, "100000"}}, {{7858, 0, "100000"}}},
        {__LINE__, "real estate blue deduction on a white return",
         {{9, 0, "1"}, {2982, 0, "100000"}}, {{7858, 0, N}}},
        {__LINE__, "interest: the income is the interest received",
         {{2987, 0, "預金利子"}, {2989, 0, "12345"}, {2990, 0, "1890"}, {2991, 0, "15"}},
         {{7860, 0, "預金利子"}, {7862, 0, "12345"}, {7865, 0, "12345"}, {7863, 0, "1890"}, {7864, 0, "15"}}},
        {__LINE__, "interest received empty: the income is null",
         {{2988, 0, "銀行"}}, {{7861, 0, "銀行"}, {7862, 0, N}, {7865, 0, N}}},
        {__LINE__, "salary: expenses from the plain input, income from the return calculation",
         {{3011, 0, "6000000"}, {3012, 0, "1640000"}, {3013, 0, "120000"}, {3014, 0, "0"},
          {7539, 0, "4360000"}},
         {{7881, 0, "6000000"}, {7882, 0, "1640000"}, {7883, 0, "120000"}, {7884, 0, "0"},
          {7885, 0, "4360000"}}},
        {__LINE__, "public pensions: the pension income, the dialog's figure and the total",
         {{3020, 0, "2000000"}, {3021, 0, "50000"}, {3022, 0, "5"}, {7554, 0, "900000"}, {3023, 0, "850000"},
          {7550, 0, "1250000"}},
         {{7888, 0, "2000000"}, {7889, 0, "50000"}, {7890, 0, "5"}, {7891, 0, "900000"}, {7892, 0, "850000"},
          {7893, 0, "1250000"}}},
        {__LINE__, "other miscellaneous",
         {{3036, 0, "原稿料"}, {3038, 0, "500000"}, {3039, 0, "100000"}, {3040, 0, "51050"}, {3041, 0, "7"},
          {7553, 0, "400000"}},
         {{7894, 0, "原稿料"}, {7896, 0, "500000"}, {7897, 0, "100000"}, {7898, 0, "51050"}, {7899, 0, "7"},
          {7900, 0, "400000"}}},
        {__LINE__, "business miscellaneous (070 before 071 in the IDs)",
         {{3027, 0, "副業"}, {3028, 0, "自宅"}, {3029, 0, "800000"}, {3030, 0, "300000"}, {3031, 0, "300"},
          {3032, 0, "30"}, {7552, 0, "500000"}},
         {{7901, 0, "副業"}, {7902, 0, "自宅"}, {7903, 0, "800000"}, {7904, 0, "300000"}, {7906, 0, "300"},
          {7905, 0, "30"}, {7907, 0, "500000"}}},
        {__LINE__, "nothing entered: texts and amounts null",
         {}, {{7834, 0, N}, {7901, 0, N}, {7842, 0, N}, {7851, 0, N}, {7872, 0, N}, {7893, 0, N}}},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionA, DividendParts)
{
    // The classes of the dialog: Gaikaigai 3002, Gaikadate 3003, Gaikoku 3004.
    // clang-format off
    Scenarios({
        {__LINE__, "1,000,000 less 300,000 and 200,000, then less 100,000",
         {{2997, 0, "1000000"}, {3002, 0, "300000"}, {3003, 0, "200000"}, {3004, 0, "100000"}},
         {{7872, 0, "1000000"}, {7873, 0, "1000000"}, {7874, 0, "300000"}, {7875, 0, "200000"},
          {7876, 0, "500000"}, {7877, 0, "100000"}, {7878, 0, "400000"}}},
        {__LINE__, "the foreign part above what is left: 0, not -100,000",
         {{2997, 0, "1000000"}, {3002, 0, "300000"}, {3003, 0, "200000"}, {3004, 0, "600000"}},
         {{7876, 0, "500000"}, {7878, 0, "0"}}},
        {__LINE__, "expenses above the revenue: the difference is 0, not -150,000",
         {{2997, 0, "100000"}, {2998, 0, "250000"}}, {{7872, 0, "0"}, {7873, 0, "0"}, {7876, 0, "0"}}},
        {__LINE__, "revenue less expenses",
         {{2997, 0, "800000"}, {2998, 0, "50000"}, {2999, 0, "163360"}, {3000, 0, "10"}},
         {{7868, 0, "800000"}, {7869, 0, "50000"}, {7872, 0, "750000"}, {7870, 0, "163360"},
          {7871, 0, "10"}}},
        {__LINE__, "only classes: the parts go below the empty income",
         {{3002, 0, "300000"}}, {{7873, 0, N}, {7876, 0, "-300000"}, {7878, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionA, ABlueChoiceChangedAfterwards)
{
    // clang-format off
    Scenarios({
        {__LINE__, "blue, then white, then blue again",
         Business("2", "0"), {{7839, 0, "650000"}, {7842, 0, "2050000"}},
         {{{{9, 0, "1"}}, {{7839, 0, N}, {7842, 0, "2700000"}}},
          {{{9, 0, "0"}, {2960, 0, "100000"}}, {{7839, 0, "100000"}, {7842, 0, "2600000"}}}}},
    });
    // clang-format on
}

}  // namespace
