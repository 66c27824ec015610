// The reference consistency of the two masters: codes that no master row
// holds are reset in every referring item, and the copies of every referring
// row follow the master row its code names, the first row winning for a
// code held twice. The referring rows of the later sheets stand in as plain
// row items. Scenarios worked out by hand from the controls' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>
#include <vector>

using namespace kittest;

namespace {

// The copies of the master fields in the referring rows, which the controls
// write and nothing here reads.
class FzsCommon : public CRvKitTest {
protected:
    FzsCommon()
    {
        m_StandInFirst = {25986, 25989, 25990, 25992, 26003, 26619, 26620, 26625,
                          26626, 26666, 26667, 26872, 26876, 26877, 26878};
    }
};

// The copies' rows up to the row `last`, as their sheets' rows bring them.
std::vector<RvCell> CopyRows(int last)
{
    std::vector<RvCell> out;
    for (int id :
         {25986, 25989, 25990, 25992, 26003, 26619, 26620, 26625, 26626, 26666, 26667, 26872, 26876, 26877, 26878})
        out.push_back({id, last, RV_ROWS});
    return out;
}

// Master rows with the internal codes 7 (shown 12, "USD", 150.5) and 9
// (shown 20, "EUR", 160).
const std::vector<RvCell> kRates = {{25394, 0, "7"}, {25395, 0, "12"}, {25396, 0, "USD"}, {25419, 0, "150.5"},
                                    {25394, 1, "9"}, {25395, 1, "20"}, {25396, 1, "EUR"}, {25419, 1, "160"}};

// Stale copies in the rows 1 to 3 of the detail rows, which the controls
// must overwrite or reset.
const std::vector<RvCell> kStale = {{25986, 1, "old"}, {25989, 1, "1"}, {25990, 1, "1"},   {25986, 2, "old"},
                                    {25989, 2, "1"},   {25990, 2, "1"}, {25986, 3, "old"}, {25990, 3, "1"}};

TEST_F(FzsCommon, DetailRowsFollowTheExchangeRateMaster)
{
    // clang-format off
    Run({"FZS"}, {
        // The deletion runs on a change of the master's codes: a code typed
        // that no master row holds stays until then, its copies reset at once.
        {__LINE__, "codes 7, 9, 5 and empty",
         Join({kStale, kRates, {{25988, 0, "7"}, {25988, 1, "9"}, {25988, 2, "5"}, {25988, 3, RV_ROWS}}}),
         {{25986, 0, "USD"}, {25989, 0, "12"}, {25990, 0, "150.5"},
          {25986, 1, "EUR"}, {25989, 1, "20"}, {25990, 1, "160"},
          {25986, 2, RV_NULL}, {25989, 2, RV_NULL}, {25990, 2, RV_NULL},
          {25988, 3, RV_NULL}, {25986, 3, RV_NULL}, {25990, 3, RV_NULL}},
         {{{{25394, 2, "11"}}, {{25988, 2, RV_NULL}, {25988, 0, "7"}, {25988, 1, "9"}, {25986, 2, RV_NULL}}},
          {{{25419, 1, "161"}}, {{25990, 1, "161"}, {25990, 0, "150.5"}}},
          {{{25396, 0, "US$"}}, {{25986, 0, "US$"}}}}},
        {__LINE__, "a code held twice: the first row's fields",
         Join({CopyRows(0), kRates,
               {{25394, 2, "7"}, {25395, 2, "99"}, {25396, 2, "XXX"}, {25419, 2, "1"}, {25988, 0, "7"}}}),
         {{25986, 0, "USD"}, {25989, 0, "12"}, {25990, 0, "150.5"}}},
        {__LINE__, "an empty master: the copies reset", {{25986, 0, "old"}, {25990, 0, "1"}, {25988, 0, "7"}},
         {{25986, 0, RV_NULL}, {25990, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsCommon, EveryExchangeRateReferenceFollowsAndIsReset)
{
    // Row 0 of each of the five referring items holds 7, row 1 holds 9.
    // clang-format off
    const std::vector<RvCell> codes = {
        {25988, 0, "7"}, {26618, 0, "7"}, {26624, 0, "7"}, {26665, 0, "7"}, {26871, 0, "7"},
        {25988, 1, "9"}, {26618, 1, "9"}, {26624, 1, "9"}, {26665, 1, "9"}, {26871, 1, "9"}};
    Run({"FZS"}, {
        {__LINE__, "the fields of code 7 in all five, 26871 taking the name twice",
         Join({CopyRows(1), kRates, codes}),
         {{25986, 0, "USD"}, {25989, 0, "12"}, {25990, 0, "150.5"}, {26619, 0, "150.5"}, {26620, 0, "USD"},
          {26625, 0, "150.5"}, {26626, 0, "USD"}, {26666, 0, "150.5"}, {26667, 0, "USD"},
          {26872, 0, "USD"}, {26876, 0, "USD"}, {26877, 0, "12"}, {26878, 0, "150.5"}},
         {{{{25419, 1, "161"}},
           {{25990, 1, "161"}, {26619, 1, "161"}, {26625, 1, "161"}, {26666, 1, "161"}, {26878, 1, "161"}}},
          // Code 7 leaves the master (its row now holds 8): reset everywhere, and the copies with it.
          {{{25394, 0, "8"}},
           {{25988, 0, RV_NULL}, {26618, 0, RV_NULL}, {26624, 0, RV_NULL}, {26665, 0, RV_NULL}, {26871, 0, RV_NULL},
            {25986, 0, RV_NULL}, {25989, 0, RV_NULL}, {25990, 0, RV_NULL}, {26619, 0, RV_NULL}, {26620, 0, RV_NULL},
            {26625, 0, RV_NULL}, {26626, 0, RV_NULL}, {26666, 0, RV_NULL}, {26667, 0, RV_NULL},
            {26872, 0, RV_NULL}, {26876, 0, RV_NULL}, {26877, 0, RV_NULL}, {26878, 0, RV_NULL},
            {25988, 1, "9"}, {26871, 1, "9"}, {26876, 1, "EUR"}}}}},
    });
    // clang-format on
}

TEST_F(FzsCommon, DetailRowsFollowTheApportionmentMaster)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "codes 3 and 4 against a master holding 3",
         {{25992, 0, RV_ROWS}, {26003, 0, "1"}, {25422, 0, "3"}, {25423, 0, "31"}, {25991, 0, "3"}, {26002, 0, "4"}},
         {{25992, 0, "31"}, {26003, 0, RV_NULL}},
         {{{{25423, 0, "32"}}, {{25992, 0, "32"}}},
          {{{25422, 0, "5"}}, {{25991, 0, RV_NULL}, {25992, 0, RV_NULL}, {26002, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(FzsCommon, DeletingAMasterRowResetsItsCodesAndThenTheirCopies)
{
    MakeFamilies({"FZS"});
    std::string why;
    for (const RvCell& c :
         Join({CopyRows(1),
               kRates,
               {{25988, 0, "7"}, {26618, 0, "7"}, {26624, 0, "7"}, {26665, 0, "7"}, {26871, 0, "7"}, {25988, 1, "9"}}}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    ASSERT_EQ(ValueText(25986, 0), "USD");
    ASSERT_EQ(ValueText(26876, 0), "USD");

    // The master row of code 7 goes; code 9 moves up to row 0.
    CIDObject::zRemoveIDObject(25420, 0);
    for (int id : {25988, 26618, 26624, 26665, 26871})
        EXPECT_EQ(ValueText(id, 0), "<null>") << id;
    for (int id : {25986, 25989, 25990, 26619, 26620, 26625, 26626, 26666, 26667, 26872, 26876, 26877, 26878})
        EXPECT_EQ(ValueText(id, 0), "<null>") << id;
    EXPECT_EQ(ValueText(25988, 1), "9");
    EXPECT_EQ(ValueText(25986, 1), "EUR");
    EXPECT_EQ(ValueText(25990, 1), "160");
}

}  // namespace
