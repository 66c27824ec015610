// The limit margins of the three years before on the second sheet of the
// residents' foreign tax credit statement: scenarios worked out by hand from
// the sheet's rules. The year's excess foreign tax 11559 is given by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class Z013MarginsTest : public CRvKitTest {
protected:
    Z013MarginsTest() { m_StandInFirst = {11559}; }
};

// Margins carried in: year -3 30,000 / 5,000 / 10,000; year -2 40,000 /
// 8,000 / 12,000; year -1 national 50,000, its local margins empty.
const std::vector<RvCell> kCarried = {{11565, 0, "30000"}, {11567, 0, "5000"},  {11569, 0, "10000"},
                                      {11580, 0, "40000"}, {11583, 0, "8000"},  {11586, 0, "12000"},
                                      {11600, 0, "50000"}};

TEST_F(Z013MarginsTest, MarginsUsedOldestYearFirst)
{
    // clang-format off
    Run({"SITE_Z013"}, {
        {__LINE__, "an excess of 100,000", Join(kCarried, {{11559, 0, "100000"}}),
         {{11670, 0, "100000"}, {11566, 0, "30000"}, {11568, 0, "5000"}, {11570, 0, "10000"}, {11581, 0, "40000"},
          {11584, 0, "8000"}, {11587, 0, "7000"}, {11601, 0, "0"}, {11604, 0, N}, {11607, 0, N}, {11677, 0, "0"},
          {11582, 0, "0"}, {11585, 0, "0"}, {11588, 0, "5000"}, {11602, 0, "50000"}, {11605, 0, N},
          {11608, 0, N}, {11571, 0, "15000"}, {11572, 0, "15000"}, {11589, 0, "20000"}, {11590, 0, "15000"},
          {11591, 0, "5000"}, {11609, 0, N}, {11610, 0, N}, {11611, 0, N}, {11615, 0, "120000"},
          {11616, 0, "70000"}, {11617, 0, "50000"}, {11618, 0, "13000"}, {11619, 0, "13000"}, {11620, 0, "0"},
          {11621, 0, "22000"}, {11622, 0, "17000"}, {11623, 0, "5000"}, {11624, 0, "155000"},
          {11625, 0, "100000"}, {11626, 0, "55000"}, {11642, 0, "100000"}, {11643, 0, "100000"},
          {11644, 0, "0"}}},
        {__LINE__, "no excess: nothing used, every margin left whole", kCarried,
         {{11566, 0, N}, {11568, 0, N}, {11570, 0, N}, {11581, 0, N}, {11584, 0, N}, {11587, 0, N},
          {11601, 0, N}, {11582, 0, "40000"}, {11585, 0, "8000"}, {11588, 0, "12000"}, {11602, 0, "50000"},
          {11616, 0, N}, {11625, 0, N}, {11643, 0, N}, {11644, 0, N}}},
        {__LINE__, "an excess the margins do not cover",
         {{11559, 0, "10000"}, {11565, 0, "4000"}, {11603, 0, "1000"}, {11606, 0, "2000"}},
         {{11566, 0, "4000"}, {11581, 0, N}, {11604, 0, "1000"}, {11607, 0, "2000"}, {11605, 0, "0"},
          {11608, 0, "0"}, {11625, 0, "7000"}, {11644, 0, "3000"}}},
        {__LINE__, "the last municipal margin takes what the prefectural one left",
         {{11559, 0, "5000"}, {11603, 0, "3000"}, {11606, 0, "4000"}},
         {{11677, 0, "5000"}, {11604, 0, "3000"}, {11607, 0, "2000"}, {11608, 0, "2000"}, {11610, 0, "5000"}}},
    });
    // clang-format on
}

TEST_F(Z013MarginsTest, TheLocalLimitSwitchMakesTheLocalUsageItemsInputs)
{
    const std::vector<int> local = {11568, 11570, 11584, 11587, 11604, 11607};
    // clang-format off
    Run({"SITE_Z013"}, {
        {__LINE__, "switch on, then an entered usage, then switch off",
         Join(kCarried, {{11559, 0, "100000"}, {11546, 0, "TRUE"}}),
         {{11668, 0, "FALSE"}, {11566, 0, "30000"}, {11568, 0, N}, {11570, 0, N}, {11584, 0, N}, {11587, 0, N},
          {11604, 0, N}, {11607, 0, N}, {11581, 0, "40000"}, {11601, 0, "30000"}},
         {{{{11568, 0, "3000"}},
           {{11672, 0, "67000"}, {11673, 0, "67000"}, {11581, 0, "40000"}, {11674, 0, "27000"},
            {11601, 0, "27000"}, {11677, 0, "0"}, {11619, 0, "3000"}}},
          {{{11546, 0, "FALSE"}},
           {{11668, 0, "TRUE"}, {11568, 0, "5000"}, {11570, 0, "10000"}, {11584, 0, "8000"}, {11587, 0, "7000"},
            {11601, 0, "0"}}}}},
    });
    // clang-format on
    for (int id : local)
        EXPECT_EQ(Mode(id), IDC_IC_CALC_FIXED) << id;

    Run({"SITE_Z013"}, {{__LINE__, "switch on", {{11546, 0, "TRUE"}}, {{11668, 0, "FALSE"}}}});
    for (int id : local)
        EXPECT_EQ(Mode(id), IDC_IC_INPUT_FIXED) << id;
}

TEST_F(Z013MarginsTest, YearLabelsAndPrintedPairs)
{
    // clang-format off
    Run({"SITE_Z013"}, {"RvSITE_Z01320"}, {
        {__LINE__, "tax year 2022",
         {{10, 0, "20220101"}},
         {{11560, 0, "20190101"}, {11561, 0, "5"}, {11562, 0, "1"}, {11575, 0, "20200101"}, {11577, 0, "2"},
          {11595, 0, "20210101"}, {11597, 0, "3"}, {11598, 0, "1"}, {11599, 0, "1"}}},
        {__LINE__, "no tax year", {{10, 0, N}}, {{11560, 0, N}, {11575, 0, N}, {11595, 0, N}}},
        {__LINE__, "city kinds: blank, designated city, other city",
         {{11703, 0, "1000"}, {11699, 0, "2000"}, {11701, 0, "3000"}, {11700, 0, "1"}, {11702, 0, "2"}},
         {{11651, 0, "1000"}, {11652, 0, N}, {11653, 0, N}, {11645, 0, "2000"}, {11646, 0, "TRUE"},
          {11647, 0, N}, {11648, 0, "3000"}, {11649, 0, N}, {11650, 0, "TRUE"}},
         {{{{11704, 0, "1"}}, {{11652, 0, "TRUE"}, {11653, 0, N}}},
          {{{11704, 0, "2"}}, {{11652, 0, N}, {11653, 0, "TRUE"}}}}},
    });
    // clang-format on
}

}  // namespace
