// The distribution-time foreign tax credit statement: the lists and their
// totals, the limits and the two credits by the page that decides the limit,
// and the two lists taken over from the payers' documents. Scenarios worked
// out by hand from the statement's rules; the return's pages, the return
// calculation and the documents stand in.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

// The return calculation's page-4 figures are given by hand.
class BngStatement : public CRvKitTest {
protected:
    // Besides, the taxes of page 3, calculated there.
    BngStatement() { m_StandInFirst = {7630, 7707, 7711, 7712, 7713, 7714, 9795, 9796, 9799, 9802, 9803}; }
};

TEST_F(BngStatement, RowsTotalsAndThePlainCredit)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9087, 9093});
    // clang-format off
    Run({"SITE_BNG"}, {
        {__LINE__, "one row of list 1, neither page 3 nor page 4",
         {{11775, 0, "1000"}, {11776, 0, "300"}, {11774, 0, "5000"}, {9087, 0, "500"}, {9093, 0, "10"}},
         {{11777, 0, "700"}, {11778, 0, "5300"}, {11721, 0, "700"}, {11722, 0, "5300"}, {11728, 0, "700"},
          {11727, 0, "5300"}, {11726, 0, N}, {11729, 0, "500"}, {11730, 0, "10"},
          {11731, 0, "500"}, {11736, 0, "0"}, {11737, 0, "10"}, {11738, 0, "0"}, {11739, 0, "510"}}},
        {__LINE__, "both lists, two rows in list 1",
         {{11773, 0, "1000"}, {11775, 0, "400"}, {11776, 0, "100"}, {11774, 0, "200"},
          {11773, 1, "500"}, {11775, 1, "60"},
          {11787, 0, "2000"}, {11788, 0, "100"}, {11789, 0, "50"}, {11790, 0, "20"},
          {9087, 0, "1000"}, {9093, 0, "30"}},
         {{11777, 1, "60"}, {11778, 1, N}, {11796, 0, "120"},
          {11720, 0, "1500"}, {11723, 0, "2000"}, {11726, 0, "3500"},
          {11721, 0, "360"}, {11724, 0, "50"}, {11728, 0, "410"},
          {11722, 0, "300"}, {11725, 0, "120"}, {11727, 0, "420"},
          // the whole 410 against the income tax, nothing left for the second credit
          {11731, 0, "410"}, {11736, 0, "590"}, {11737, 0, N}, {11738, 0, "30"}, {11739, 0, "410"}}},
        {__LINE__, "a total of 0 against a tax of 0 gives the total's 0",
         {{11775, 0, "0"}, {9087, 0, "0"}, {9093, 0, "7"}},
         {{11728, 0, "0"}, {11731, 0, "0"}, {11737, 0, N}, {11738, 0, "7"}}},
        {__LINE__, "no total against a tax of 0 gives the tax's 0", {{9087, 0, "0"}},
         {{11728, 0, N}, {11731, 0, "0"}, {11737, 0, N}, {11739, 0, "0"}}},
        {__LINE__, "the tax above the total: the rest of the total against the second tax",
         {{11775, 0, "1000"}, {9087, 0, "600"}, {9093, 0, "500"}},
         {{11731, 0, "600"}, {11737, 0, "400"}, {11738, 0, "100"}, {11739, 0, "1000"}}},
    });
    // clang-format on
}

// List 1 gives the adjusted foreign tax 11728 = 700.
const std::vector<RvCell> k700 = {{11775, 0, "1000"}, {11776, 0, "300"}};

TEST_F(BngStatement, LimitsAndCreditsByTheDecidingPage)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9066, 9087, 9089, 9093});
    // clang-format off
    Run({"SITE_BNG"}, {
        {__LINE__, "page 3, no other credit taken",
         Join({k700, Selected({"50"}), {{9066, 0, "1000"}, {9087, 0, "1000"}, {9795, 0, "400"}, {9796, 0, "100"}}}),
         {{11732, 0, "400"}, {11731, 0, "400"}, {11737, 0, "8"}, {11736, 0, "600"}, {11739, 0, "408"}}},
        {__LINE__, "page 3, the credits taken exceed page 3's tax",
         Join({k700, Selected({"50"}), {{9066, 0, "1000"}, {9087, 0, "400"}, {9796, 0, "100"}, {9803, 0, "500"}}}),
         {{11731, 0, "0"}, {11737, 0, "0"}, {11739, 0, "0"}}},
        {__LINE__, "page 3, the credits taken spread over its taxes",
         Join({k700, Selected({"50"}), {{9066, 0, "1000"}, {9087, 0, "400"}, {9795, 0, "300"}, {9796, 0, "200"},
                                        {9799, 0, "500"}, {9802, 0, "100"}, {9803, 0, "1100"}}}),
         {{11733, 0, "500"}, {11732, 0, "900"}, {11731, 0, "500"}, {11737, 0, "10"}}},
        {__LINE__, "page 3, a carry beyond 9802: the limit is negative, the credit 0",
         Join({k700, Selected({"50"}), {{9066, 0, "1000"}, {9087, 0, "700"}, {9795, 0, "100"}, {9796, 0, "1"},
                                        {9802, 0, "0"}, {9803, 0, "400"}}}),
         {{11733, 0, "-199"}, {11731, 0, "0"}, {11736, 0, "700"}, {11737, 0, "0"}, {11739, 0, "0"}}},
        {__LINE__, "page 4, no other credit taken",
         Join({k700, Selected({"60"}), {{9066, 0, "1000"}, {9087, 0, "1000"}, {7630, 0, "350"}, {7713, 0, "250"}}}),
         {{11734, 0, "250"}, {11731, 0, "250"}, {11737, 0, "5"}}},
        {__LINE__, "page 4, after the page's credits",
         Join({k700, Selected({"60"}), {{9066, 0, "1000"}, {9087, 0, "800"}, {7707, 0, "50"}, {7711, 0, "30"},
                                        {7714, 0, "20"}, {7713, 0, "250"}, {7630, 0, "350"}}}),
         {{11735, 0, "150"}, {11731, 0, "150"}, {11737, 0, "3"}}},
        {__LINE__, "page 4, the credits taken exceed page 4's tax",
         Join({k700, Selected({"60"}), {{9066, 0, "1000"}, {9087, 0, "500"}, {7630, 0, "400"}, {7713, 0, "300"}}}),
         {{11735, 0, "0"}, {11731, 0, "0"}, {11737, 0, "0"}}},
        {__LINE__, "page 3 selected with no tax of 1 or more: page 4 decides",
         Join({k700, Selected({"50", "60"}), {{9066, 0, "1000"}, {9087, 0, "1000"}, {9795, 0, "500"},
                                              {9796, 0, "0.5"}, {7630, 0, "350"}, {7713, 0, "250"}}}),
         {{11731, 0, "250"}, {11737, 0, "5"}}},
        {__LINE__, "page 3 selected with no tax of 1 or more, no page 4: the plain case",
         Join({k700, Selected({"50"}), {{9066, 0, "1000"}, {9087, 0, "300"}, {9795, 0, "500"}, {9093, 0, "4"}}}),
         {{11731, 0, "300"}, {11737, 0, "4"}}},
        {__LINE__, "page 4 selected with a tax below 1: the plain case",
         Join({k700, Selected({"60"}), {{9066, 0, "1000"}, {9087, 0, "300"}, {7630, 0, "0"}, {7713, 0, "250"},
                                        {9093, 0, "4"}}}),
         {{11731, 0, "300"}, {11737, 0, "4"}}},
        {__LINE__, "the whole total against the income tax: no second credit",
         Join({k700, Selected({"50"}), {{9066, 0, "1000"}, {9087, 0, "1000"}, {9795, 0, "900"}, {9796, 0, "1"},
                                        {9093, 0, "21"}}}),
         {{11731, 0, "700"}, {11737, 0, N}, {11738, 0, "21"}}},
        // The 2024 fixed-amount reduction comes before the credit (Special
        // Taxation Measures Act art. 41-3-3): both limits are the page's
        // limit less the reduction, the second at 2.1 %, cut.
        {__LINE__, "page 3, the fixed-amount reduction: 600 - 500 against the income tax, 2 against the second",
         Join({k700, Selected({"50"}), {{9066, 0, "1000"}, {9087, 0, "1000"}, {9795, 0, "600"}, {9796, 0, "1"},
                                        {9089, 0, "500"}}}),
         {{11731, 0, "100"}, {11737, 0, "2"}, {11739, 0, "102"}}},
        {__LINE__, "page 3, the fixed-amount reduction above the limit: both limits 0",
         Join({k700, Selected({"50"}), {{9066, 0, "1000"}, {9087, 0, "1000"}, {9795, 0, "600"}, {9796, 0, "1"},
                                        {9089, 0, "800"}}}),
         {{11731, 0, "0"}, {11737, 0, "0"}}},
        {__LINE__, "page 4, the fixed-amount reduction: 250 - 30",
         Join({k700, Selected({"60"}), {{9066, 0, "1000"}, {9087, 0, "1000"}, {7630, 0, "350"}, {7713, 0, "250"},
                                        {9089, 0, "30"}}}),
         {{11734, 0, "250"}, {11731, 0, "220"}, {11737, 0, "4"}}},
        // The tax 348,500 less the reduction 30,000 takes 318,500 of the
        // 340,000; the 21,500 left against the reconstruction tax 6,688.
        {__LINE__, "the plain case: the tax after the fixed-amount reduction, then the reconstruction tax",
         {{11775, 0, "340000"}, {9066, 0, "348500"}, {9087, 0, "348500"}, {9089, 0, "30000"}, {9093, 0, "6688"}},
         {{11729, 0, "318500"}, {11731, 0, "318500"}, {11736, 0, "0"}, {11737, 0, "6688"}, {11738, 0, "0"},
          {11739, 0, "325188"}}},
        {__LINE__, "a limit without a value: both credits empty",
         Join({k700, Selected({"60"}), {{9066, 0, "1000"}, {9087, 0, "1000"}, {7630, 0, "5"}}}),
         {{11734, 0, N}, {11731, 0, N}, {11736, 0, "1000"}, {11737, 0, N}}},
    });
    // clang-format on
}

TEST_F(BngStatement, DisableFlagAndLocks)
{
    // clang-format off
    Run({"SITE_BNG"}, {
        {__LINE__, "nothing selected", {},
         {{11719, 0, "TRUE"}, {11781, 0, "FALSE"}, {11799, 0, "FALSE"}}},
        {__LINE__, "switch 1 and both documents", Join({Selected({"3091", "3101"}), {{11718, 0, "1"}}}),
         {{11719, 0, "FALSE"}, {11781, 0, "TRUE"}, {11799, 0, "TRUE"}},
         {{{{11718, 0, "2"}}, {{11719, 0, "TRUE"}}}}},
    });
    // clang-format on
}

// --- the lists taken over from the documents ------------------------------------------------------------

class BngPulls : public CRvKitTest {
protected:
    BngPulls()
    {
        m_StandInFirst = {
            {18258, {18194, 18243, 18247, 18251, 18239, 18192, 18206, 18220, 18226, 18209, 18223, 18208, 18222}},
            {18300, {18294, 18275, 18278, 18276, 18277, 18293, 18292, 18282}},
            {18324, {18318, 18301, 18304, 18302, 18303, 18317, 18316, 18306}},
            {18348, {18344, 18325, 18328, 18326, 18327, 18343, 18342, 18332}},
            {18374, {18368, 18356, 18355, 18362, 18364, 18367, 18366, 18350}}};
    }

    void Set(const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells) {
            std::string why;
            ASSERT_TRUE(SetValue(c, why)) << why;
        }
        CIDObject::zCalcAll();
    }
    void Expect(int line, const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells)
            EXPECT_EQ(ValueText(c.id, c.row), c.value ? c.value : "<null>")
                << "item " << c.id << " row " << c.row << ", line " << line;
    }
    void ExpectMode(int line, const int* items, int rows, int mode)
    {
        std::vector<RvModeCase> cases;
        for (const int* id = items; *id != -1; ++id)
            for (int row = 0; row < rows; ++row)
                cases.push_back({line, *id, row, mode});
        ExpectModes(cases);
    }
};

constexpr int kList1Pulled[] = {11768, 11769, 11770, 11773, 11774, 11775, 11776, -1};
constexpr int kList2Pulled[] = {11784, 11785, 11786, 11787, 11788, 11789, 11790, 11791, -1};

// 59 single-byte characters; "本" after them takes bytes 60 and 61.
const std::string k59(59, 'A');

TEST_F(BngPulls, ListOneMirrorsTheReportAndKeepsItsRowsWhenDeselected)
{
    MakeFamilies({"SITE_BNG"});
    Set({{11768, 0, "手入力"}, {11773, 0, "999"}, {11773, 1, "5"}, {11768, 2, "三行目"}});
    Expect(__LINE__, {{11781, 0, "FALSE"}, {11720, 0, "1004"}});

    // clang-format off
    const std::vector<RvCell> report = {
        // not taken: its choice is 0
        {18194, 0, "0"}, {18243, 0, "対象外"}, {18206, 0, "9999"},
        {18194, 1, "1"}, {18243, 1, Stored(k59)}, {18247, 1, "本店"}, {18239, 1, "口座A"}, {18192, 1, "1"},
        {18206, 1, "100"}, {18220, 1, "50"}, {18226, 1, "30"}, {18209, 1, "5"}, {18223, 1, "5"},
        {18208, 1, "2"}, {18222, 1, "1"},
        // a choice other than 1 is taken; the second payer text comes first; no kind code reads as 0
        {18194, 2, "2"}, {18243, 2, "甲証券"}, {18251, 2, "乙"}, {18239, 2, "丙"},
        // a kind code other than 0 or 1
        {18194, 3, "1"}, {18192, 3, "5"}, {18206, 3, "10"}, {18226, 3, "0"}};
    // clang-format on
    Set(Join({report, Selected({"3091"})}));
    // The marks of the account kind (11771, 11772) are generic flags: 1 or 0.
    // clang-format off
    Expect(__LINE__, {
        {11781, 0, "TRUE"}, {11768, 3, "<no item>"},
        {11768, 0, Stored(k59)}, {11769, 0, "口座A"}, {11770, 0, "2"}, {11771, 0, "0"}, {11772, 0, "1"},
        {11773, 0, "150"}, {11774, 0, "30"}, {11775, 0, "10"}, {11776, 0, "3"}, {11777, 0, "7"}, {11778, 0, "33"},
        {11768, 1, "甲証券"}, {11769, 1, "乙"}, {11770, 1, "1"}, {11771, 1, "1"}, {11773, 1, N}, {11774, 1, N},
        {11777, 1, N},
        {11768, 2, N}, {11770, 2, "0"}, {11771, 2, "0"}, {11772, 2, "0"}, {11773, 2, "10"}, {11774, 2, "0"},
        {11720, 0, "160"}, {11721, 0, "7"}, {11722, 0, "33"}, {11728, 0, "7"}});
    // clang-format on
    ExpectMode(__LINE__, kList1Pulled, 3, IDC_IC_INPUT);

    // A row typed into the list is gone at the next rebuild; a change of the
    // report shows at once.
    Set({{11773, 1, "77"}});
    Set({{18206, 3, "20"}});
    Expect(__LINE__, {{11773, 1, N}, {11773, 2, "20"}, {11768, 3, "<no item>"}});

    // Deselected: the rows stay, every pulled item back in mode 1 at its
    // initial value.
    Set({{371, 0, "FALSE"}});
    // clang-format off
    Expect(__LINE__, {
        {11781, 0, "FALSE"}, {11768, 2, N}, {11768, 3, "<no item>"},
        {11768, 0, N}, {11769, 0, N}, {11770, 0, "0"}, {11771, 0, "0"}, {11772, 0, "0"},
        {11773, 0, N}, {11774, 0, N}, {11775, 0, N}, {11776, 0, N}, {11777, 0, N}, {11778, 0, N},
        {11770, 1, "0"}, {11773, 2, N}, {11720, 0, N}, {11728, 0, N}});
    // clang-format on
    ExpectMode(__LINE__, kList1Pulled, 3, IDC_IC_INPUT_FIXED);

    // Typed again while the report is not selected: the rows are the user's.
    Set({{11773, 0, "40"}, {18206, 1, "1"}});
    Expect(__LINE__, {{11773, 0, "40"}, {11720, 0, "40"}});
}

TEST_F(BngPulls, AReportWithoutTakenRowsEmptiesTheList)
{
    MakeFamilies({"SITE_BNG"});
    Set({{11773, 0, "999"}, {11773, 1, "5"}});
    Set(Join({Selected({"3091"}), {{18194, 0, "0"}, {18206, 0, "100"}}}));
    Expect(__LINE__, {{11773, 0, "<no item>"}, {11720, 0, N}, {11781, 0, "TRUE"}});
}

TEST_F(BngPulls, ListTwoTakesTheFlaggedNoticeRowsGroupAfterGroup)
{
    MakeFamilies({"SITE_BNG"});
    Set({{11787, 0, "999"}});
    // clang-format off
    const std::vector<RvCell> notices = {
        // the unlisted shares' table, flagged 3, made first: it still comes last
        {18368, 0, "3"}, {18356, 0, "丁社"}, {18355, 0, "非上場"}, {18362, 0, "400"}, {18364, 0, "60"},
        {18367, 0, "8"}, {18366, 0, "4"},
        {18294, 0, "0"}, {18275, 0, "対象外"}, {18276, 0, "999"},
        {18294, 1, "1"}, {18275, 1, "甲社"}, {18278, 1, "普通株"}, {18276, 1, "1000"}, {18277, 1, "150"},
        {18293, 1, "30"}, {18292, 1, "10"}, {18282, 1, "20250610"},
        {18318, 0, "1"}, {18301, 0, "乙投信"}, {18304, 0, "分配"}, {18302, 0, "500"}, {18303, 0, "75"},
        {18317, 0, "20"}, {18316, 0, "5"},
        {18344, 0, "0"}, {18326, 0, "777"}};
    // clang-format on
    Set(Join({notices, Selected({"3101"})}));
    // clang-format off
    Expect(__LINE__, {
        {11799, 0, "TRUE"}, {11784, 3, "<no item>"},
        {11784, 0, "甲社"}, {11785, 0, "普通株"}, {11786, 0, "株式の配当"}, {11787, 0, "1000"}, {11788, 0, "150"},
        {11789, 0, "30"}, {11790, 0, "10"}, {11791, 0, "20250610"}, {11796, 0, "160"},
        {11784, 1, "乙投信"}, {11785, 1, "分配"}, {11786, 1, "収益の分配"}, {11787, 1, "500"}, {11788, 1, "75"},
        {11789, 1, "20"}, {11790, 1, "5"}, {11791, 1, N}, {11796, 1, "80"},
        {11784, 2, "丁社"}, {11785, 2, "非上場"}, {11786, 2, "株式の配当"}, {11787, 2, "400"}, {11796, 2, "64"},
        {11723, 0, "1900"}, {11724, 0, "58"}, {11725, 0, "304"}, {11726, 0, "1900"}, {11728, 0, "58"}});
    // clang-format on
    ExpectMode(__LINE__, kList2Pulled, 3, IDC_IC_INPUT);

    Set({{371, 0, "FALSE"}});
    Expect(__LINE__, {{11799, 0, "FALSE"}, {11784, 2, N}, {11786, 0, N}, {11787, 0, N}, {11791, 0, N},
                      {11796, 0, N}, {11784, 3, "<no item>"}, {11723, 0, N}});
    ExpectMode(__LINE__, kList2Pulled, 3, IDC_IC_INPUT_FIXED);
}

TEST_F(BngPulls, WithoutTheDocumentsTheListsAreTyped)
{
    MakeFamilies({"SITE_BNG"});
    Set(Join({Selected({"50"}), {{18194, 0, "1"}, {18206, 0, "100"}, {18294, 0, "1"}, {18276, 0, "200"},
                                 {11768, 0, "手入力"}, {11787, 0, "5"}}}));
    Expect(__LINE__, {{11768, 0, "手入力"}, {11773, 0, N}, {11787, 0, "5"}, {11768, 1, "<no item>"},
                      {11784, 1, "<no item>"}});
    ExpectModes({{__LINE__, 11768, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 11787, 0, IDC_IC_INPUT_FIXED}});
}

}  // namespace
