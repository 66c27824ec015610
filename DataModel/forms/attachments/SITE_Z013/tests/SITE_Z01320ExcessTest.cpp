// The excess foreign tax of the three years before credited within the
// year's limit margins, on the second sheet of the residents' foreign tax
// credit statement: scenarios worked out by hand from the sheet's rules. The
// year's margins (11555 to 11557) and the first sheet's remaining excess
// (11435, 11443, 11451) are given by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class Z013ExcessTest : public CRvKitTest {
protected:
    Z013ExcessTest() { m_StandInFirst = {11555, 11556, 11557, 11435, 11443, 11451}; }
};

const std::vector<RvCell> kMargins = {{11555, 0, "50000"}, {11556, 0, "10000"}, {11557, 0, "15000"}};
const std::vector<RvCell> kExcess = {{11435, 0, "55000"}, {11443, 0, "12000"}, {11451, 0, "20000"}};

TEST_F(Z013ExcessTest, ExcessCreditedOldestYearFirst)
{
    // clang-format off
    Run({"SITE_Z013"}, {
        {__LINE__, "margins 50,000, 10,000, 15,000; excess 55,000, 12,000, 20,000", Join(kMargins, kExcess),
         {{11573, 0, "55000"}, {11592, 0, "12000"}, {11612, 0, "20000"},
          {11678, 0, "50000"}, {11679, 0, "5000"}, {11680, 0, "5000"}, {11681, 0, "0"}, {11682, 0, "0"},
          {11574, 0, "55000"}, {11693, 0, "0"}, {11694, 0, "5000"}, {11695, 0, "15000"},
          {11683, 0, "0"}, {11684, 0, "12000"}, {11685, 0, "5000"}, {11686, 0, "7000"}, {11687, 0, "7000"},
          {11593, 0, "12000"}, {11594, 0, "0"}, {11696, 0, "0"}, {11697, 0, "0"}, {11698, 0, "8000"},
          {11688, 0, "0"}, {11689, 0, "20000"}, {11690, 0, "0"}, {11691, 0, "20000"}, {11692, 0, "8000"},
          {11613, 0, "8000"}, {11614, 0, "12000"},
          {11631, 0, "50000"}, {11634, 0, "10000"}, {11637, 0, "15000"}, {11632, 0, "0"}, {11635, 0, "0"},
          {11638, 0, "0"}, {11627, 0, "87000"}, {11628, 0, "75000"}, {11629, 0, "12000"}, {11639, 0, "75000"},
          {11640, 0, "75000"}, {11641, 0, "0"}, {11664, 0, "50000"}}},
        {__LINE__, "year -3's excess above all margins: the rest expires",
         {{11555, 0, "1000"}, {11556, 0, "2000"}, {11557, 0, "3000"}, {11435, 0, "10000"}},
         {{11678, 0, "1000"}, {11680, 0, "2000"}, {11682, 0, "3000"}, {11574, 0, "6000"}, {11693, 0, "0"},
          {11694, 0, "0"}, {11695, 0, "0"}, {11629, 0, N}, {11641, 0, "0"}}},
        {__LINE__, "no margins: nothing credited, the younger excess carried forward whole", kExcess,
         {{11678, 0, N}, {11680, 0, N}, {11682, 0, N}, {11574, 0, N}, {11683, 0, N}, {11593, 0, N},
          {11594, 0, "12000"}, {11613, 0, N}, {11614, 0, "20000"}, {11631, 0, N}, {11632, 0, N},
          {11628, 0, N}, {11629, 0, "32000"}}},
        {__LINE__, "no excess carried in: the margins left whole", kMargins,
         {{11678, 0, N}, {11574, 0, N}, {11593, 0, N}, {11613, 0, N}, {11631, 0, N}, {11634, 0, N},
          {11637, 0, N}, {11632, 0, "50000"}, {11635, 0, "10000"}, {11638, 0, "15000"}, {11693, 0, "50000"},
          {11641, 0, "75000"}, {11664, 0, N}}},
        {__LINE__, "an excess typed in replaces the first sheet's",
         Join({kMargins, kExcess, {{11592, 0, "30000", 2}}}),
         {{11592, 0, "30000"}, {11683, 0, "0"}, {11685, 0, "5000"}, {11687, 0, "15000"}, {11593, 0, "20000"},
          {11594, 0, "10000"}, {11698, 0, "0"}, {11692, 0, "0"}, {11613, 0, "0"}, {11614, 0, "20000"}}},
    });
    // clang-format on
}

}  // namespace
