// The export-only items of the foreign module: scenarios worked out by hand
// from their rules. The tax figures of the prior-year comparison, the
// payment schedule's resident tax and the relatives' birth date, age and
// kind code are given by hand (their own rules are tested with their forms).
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>
#include <vector>

using namespace kittest;

namespace {

// The slots are plain items of the export's model, which the runs make with
// the family's items.
class FzExport : public CRvKitTest {
protected:
    FzExport() { m_StandInFirst = {18930, 18932, 26943, 263, 268, 274}; }
};

// The refund choice 25377, the account type 25382, the collection choice
// 25376, the return kind 6, the spouse's category 98 and the flag 90 start at
// 0 (FALSE) in a fresh record; a scenario gives only the values that differ.
TEST_F(FzExport, AccountTypeTaxPayableAndResidentTax)
{
    // clang-format off
    Run({"FZExport"}, {"RvFZExport"}, {
        {__LINE__, "refund other than to an account: no account type",
         {{25377, 0, "1"}}, {{16400, 0, RV_NULL}},
         {{{{25382, 0, "2"}}, {{16400, 0, RV_NULL}}}}},
        {__LINE__, "ordinary account (refund choice 0, type 0)",
         {}, {{16400, 0, "Ordinary"}}},
        {__LINE__, "checking account",
         {{25382, 0, "2"}}, {{16400, 0, "Checking"}},
         {{{{25382, 0, "1"}}, {{16400, 0, "Checking"}}},
          {{{25377, 0, "2"}}, {{16400, 0, RV_NULL}}}}},

        {__LINE__, "amended return: the amended amount and the current return's tax",
         {{6, 0, "1"}, {18932, 0, "50000"}, {18930, 0, "80000"}},
         {{16401, 0, "50000"}, {16402, 0, "80000"}},
         {{{{18932, 0, RV_NULL}}, {{16401, 0, RV_NULL}, {16402, 0, "80000"}}}}},
        {__LINE__, "original return: the current return's tax, no amended tax",
         {{18932, 0, "50000"}, {18930, 0, "80000"}},
         {{16401, 0, "80000"}, {16402, 0, RV_NULL}},
         {{{{6, 0, "2"}}, {{16401, 0, "80000"}, {16402, 0, RV_NULL}}}}},

        {__LINE__, "lump sum (choice 0)",
         {{26943, 0, "120000"}},
         {{16407, 0, "120000"}, {16406, 0, RV_NULL}}},
        {__LINE__, "instalments (choice 2): the first instalment",
         {{25376, 0, "2"}, {26943, 0, "120000"}},
         {{16406, 0, "120000"}, {16407, 0, RV_NULL}},
         {{{{25376, 0, "0"}}, {{16407, 0, "120000"}, {16406, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(FzExport, CompanyNamesAndSpouseAbroad)
{
    // clang-format off
    Run({"FZExport"}, {"RvFZExport"}, {
        {__LINE__, "two company rows: the second only",
         {{25941, 0, "A"}, {25941, 1, "B"}},
         {{16403, 0, "B"}, {16404, 0, RV_NULL}, {16405, 0, RV_NULL}}},
        {__LINE__, "five company rows: the second to the fourth",
         {{25941, 0, "A"}, {25941, 1, "B"}, {25941, 2, "C"}, {25941, 3, "D"}, {25941, 4, "E"}},
         {{16403, 0, "B"}, {16404, 0, "C"}, {16405, 0, "D"}}},
        {__LINE__, "one company row: none",
         {{25941, 0, "A"}},
         {{16403, 0, RV_NULL}, {16404, 0, RV_NULL}, {16405, 0, RV_NULL}}},

        {__LINE__, "spouse abroad in category 0: the mark",
         {{90, 0, "TRUE"}}, {{16408, 0, "○"}},
         {{{{90, 0, "FALSE"}}, {{16408, 0, RV_NULL}}}}},
        {__LINE__, "spouse abroad in category 1 or 2: no mark",
         {{98, 0, "1"}, {90, 0, "TRUE"}}, {{16408, 0, RV_NULL}},
         {{{{98, 0, "2"}}, {{16408, 0, RV_NULL}}},
          {{{98, 0, "3"}}, {{16408, 0, "○"}}}}},
    });
    // clang-format on
}

// One relative at the row: name, birth date, age, second text, abroad flag,
// kind code and category code; the flag (FALSE) and the category code (0)
// as a new row has them are left as they are.
std::vector<RvCell> Relative(int row, const char* name, bool abroad, const char* kind, const char* code)
{
    std::vector<RvCell> out = {{261, row, name}, {263, row, "20100405"}, {268, row, "15"}, {262, row, "x"},
                               {274, row, kind}};
    if (abroad)
        out.push_back({277, row, "TRUE"});
    if (std::string(code) != "0")
        out.push_back({279, row, code});
    return out;
}

TEST_F(FzExport, DependantSlots)
{
    // clang-format off
    Run({"FZExport"}, {"RvFZExport"}, {
        {__LINE__, "one relative abroad of kind 4: code text 5",
         Relative(0, "Taro", true, "4", "2"),
         {{16410, 0, "Taro"}, {16411, 0, "20100405"}, {16412, 0, "15"}, {16413, 0, "x"}, {16414, 0, "5"},
          {16415, 0, RV_NULL}, {16419, 0, RV_NULL}}},
        {__LINE__, "code texts by the category code, and none at home",
         Join({Relative(0, "A", true, "3", "2"), Relative(1, "B", true, "3", "1"),
               Relative(2, "C", true, "1", "4"), Relative(3, "D", true, "1", "5"),
               Relative(4, "E", true, "4", "2"), Relative(5, "F", false, "4", "2")}),
         {{16414, 0, "2"}, {16419, 0, "1"}, {16424, 0, "4"}, {16429, 0, "5"}, {16434, 0, "5"},
          {16439, 0, RV_NULL}, {16435, 0, "F"}, {16444, 0, RV_NULL}},
         {{{{279, 1, "0"}}, {{16419, 0, "5"}}},
          {{{277, 1, "FALSE"}}, {{16419, 0, RV_NULL}, {16415, 0, "B"}}}}},
        {__LINE__, "twelve relatives: the first ten",
         {{261, 0, "P0"}, {261, 8, "P8"}, {261, 9, "P9"}, {261, 10, "P10"}, {261, 11, "P11"}},
         {{16410, 0, "P0"}, {16450, 0, "P8"}, {16455, 0, "P9"}, {16415, 0, RV_NULL}}},
    });
    // clang-format on
}

// A relative deleted leaves nothing of his in the export: the slots from the
// remaining count on are emptied, and the remaining relatives move up.
TEST_F(FzExport, ADeletedRelativeLeavesTheSlots)
{
    Fresh();
    MakeFamilies({"FZExport"}, {"RvFZExport"});
    const char* names[] = {"P0", "P1", "P2", "P3", "P4"};
    for (int r = 0; r < 5; ++r)
        for (const RvCell& c : Relative(r, names[r], true, "3", "1")) {
            std::string why;
            ASSERT_TRUE(SetValue(c, why)) << why;
        }
    CIDObject::zCalcAll();
    ASSERT_EQ(ValueText(16430, 0), "P4");
    ASSERT_EQ(ValueText(16434, 0), "1");

    ASSERT_EQ(CIDObject::zRemoveIDObject(333, 2), 1);
    ASSERT_EQ(CIDObject::zRemoveIDObject(333, 0), 1);
    ASSERT_EQ(CIDObject::zGetArraySize(333), 3);
    CIDObject::zCalcAll();
    struct Slot {
        int line;
        int id;
        const char* value;
    };
    const Slot slots[] = {
        {__LINE__, 16410, "P1"},    {__LINE__, 16415, "P3"},    {__LINE__, 16420, "P4"},
        {__LINE__, 16424, "1"},     {__LINE__, 16425, RV_NULL}, {__LINE__, 16426, RV_NULL},
        {__LINE__, 16427, RV_NULL}, {__LINE__, 16428, RV_NULL}, {__LINE__, 16429, RV_NULL},
        {__LINE__, 16430, RV_NULL}, {__LINE__, 16431, RV_NULL}, {__LINE__, 16432, RV_NULL},
        {__LINE__, 16433, RV_NULL}, {__LINE__, 16434, RV_NULL},
    };
    for (const Slot& s : slots)
        EXPECT_EQ(ValueText(s.id, 0), s.value ? s.value : "<null>") << "line " << s.line;
}

}  // namespace
