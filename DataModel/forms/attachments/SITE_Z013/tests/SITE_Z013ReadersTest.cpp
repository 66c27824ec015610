// The statement through its readers in the return calculation: the foreign
// tax credit 7792 and the municipal and prefectural statement credits 7819
// and 7820, with figures worked out by hand from the statement's rules and
// those of the readers. The family's class counts, by the prefixes of their
// names.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class Z013ReadersTest : public CRvKitTest {
protected:
    // The total income and the tax calculation sheet's levies and credits
    // are given by hand.
    Z013ReadersTest()
    {
        m_StandInFirst = {7625, 14735, 14737, 14738, 14739, 14740, 14757, 14759, 14760, 14761, 14762};
    }
};

// Income tax 1,000,000, reconstruction tax 21,000, total income 10,000,000,
// adjusted foreign income 3,000,000: limits 300,000, 6,300, 36,000 and
// 54,000; form B's 9089 and 9097 are 0; levies 100,000 (municipal) and
// 30,000 (prefectural).
const std::vector<RvCell> kReturn = {{9087, 0, "1000000"}, {9093, 0, "21000"}, {7625, 0, "10000000"},
                                     {11541, 0, "3000000"}, {9089, 0, "0"},    {9097, 0, "0"},
                                     {14735, 0, "100000"},  {14757, 0, "30000"}};

TEST_F(Z013ReadersTest, CreditsReachTheReturnCalculation)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9087, 9089, 9093, 9097});
    // clang-format off
    Run({"SITE_Z013", "SICM"}, {
        // Foreign tax 400,000: excess 3,700, covered by the margins of year
        // -3 carried in: national 1,000, prefectural 2,000, municipal 700 of
        // 5,000. 7792: B = 1,000,000 - (300,000 + 1,000) = 699,000; D =
        // 21,000 - 6,300; Z = 713,700. 7819: min(100,000, 54,000 + 700);
        // 7820: min(30,000, 36,000 + 2,000).
        {__LINE__, "an excess covered by the margins carried in",
         Join(kReturn, {{11491, 0, "400000"}, {11565, 0, "1000"}, {11567, 0, "2000"}, {11569, 0, "5000"}}),
         {{11559, 0, "3700"}, {11616, 0, "1000"}, {11619, 0, "2000"}, {11622, 0, "700"}, {11663, 0, "1000"},
          {11665, 0, "307300"}, {7792, 0, "713700"}, {7819, 0, "54700"}, {7820, 0, "30000"}}},
        // Foreign tax 200,000 with 30,000 excess carried in from year -3:
        // margins 100,000, 36,000, 54,000; the excess is credited from the
        // national margin (11664 = 30,000). 7792: B = 1,000,000 - 230,000,
        // D = 21,000 (no reconstruction credit), Z = 791,000. 7819:
        // (54,000 - 54,000) + 0; 7820: (36,000 - 36,000) + 0.
        {__LINE__, "excess carried in, credited within the year's margin",
         Join(kReturn, {{11491, 0, "200000"}, {11433, 0, "30000"}}),
         {{11573, 0, "30000"}, {11631, 0, "30000"}, {11664, 0, "30000"}, {11665, 0, "230000"},
          {7792, 0, "791000"}, {7819, 0, "0"}, {7820, 0, "0"}}},
        {__LINE__, "no statement figures: the readers are null",
         {}, {{11665, 0, N}, {7792, 0, N}, {7819, 0, N}, {7820, 0, N}}},
    });
    // clang-format on
}

// The class name of an object, without its namespace.
std::string ClassOf(const CIDObject& o)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string s = status == 0 && name ? name : typeid(o).name();
    std::free(name);
    const std::size_t colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

TEST_F(Z013ReadersTest, ClassesOfTheFourPages)
{
    MakeFamilies({"SITE_Z013"});
    std::map<std::string, int> counts;
    for (int id = 11418; id <= 11715; ++id) {
        CIDObject* o = CIDObject::zGetGrowIDObject(id);
        if (!o)
            o = CIDObject::zGetIDObject(id, 0);
        if (!o)
            continue;
        const std::string name = ClassOf(*o);
        for (const char* prefix : {"CRvSITE_Z01310_", "CRvSITE_Z01320_", "CRvSITE_Z013Z1_", "CRvSITE_Z013Z2_"})
            if (name.rfind(prefix, 0) == 0)
                ++counts[prefix];
    }
    EXPECT_EQ(counts["CRvSITE_Z01310_"], 73 + 4);  // with the four date parts of the reduction rows
    EXPECT_EQ(counts["CRvSITE_Z01320_"], 140);
    EXPECT_EQ(counts["CRvSITE_Z013Z1_"], 2);
    EXPECT_EQ(counts["CRvSITE_Z013Z2_"], 2);
}

}  // namespace
