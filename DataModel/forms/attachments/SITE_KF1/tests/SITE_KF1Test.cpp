// The dividend detail rows of the listed-share attached tables, made through
// the kit's fixture: scenarios worked out by hand from the rows' rules. The
// link flag 174, the entry methods 12038 and 12360 and the payer documents
// (the annual reports 18258, the notices' listed-share, fund and dividend
// rows 18300, 18324, 18348) are given by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "fields/IDObject.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class DividendRows : public CRvKitTest {
protected:
    DividendRows()
    {
        m_StandInFirst = {174,
                          12038,
                          12360,
                          18166,
                          {18258, {18206, 18220, 18238, 18243, 18247, 18252}},
                          {18300, {18275, 18276, 18279, 18291, 18298}},
                          {18324, {18301, 18302, 18315, 18322}},
                          {18348, {18325, 18326, 18341, 18346}}};
    }

    // The rows, and the column total 12033 of the first attached table.
    void Scenarios(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                m_Factory->MakeFamilies({"SITE_KF1"});
                m_Factory->Make(12033);
            },
            scenarios);
    }

    void WithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Scenarios({s.run});
            ExpectModesOf(s);
        }
    }
};

// Linked, under the first table (310) with the entry method given, the
// annual reports selected and the separate taxation.
std::vector<RvCell> FirstTable(const char* method)
{
    return Join({Selected({"310", "3091"}), {{174, 0, "TRUE"}, {12038, 0, method}, {18166, 0, "1"}}});
}

// An annual-report row: key, the two parts of the name, the two parts of the
// first amount, the second amount. The second amount is given first: a change
// of it alone runs only the amount pull, and the total row's second amount
// then waits for the next full recalculation (see the family's README).
std::vector<RvCell> Report(int row, const char* key, const char* name, const char* amount, const char* more = N,
                           const char* second = N)
{
    std::vector<RvCell> cells;
    if (second)
        cells.push_back({18238, row, second});
    for (const RvCell& c :
         std::vector<RvCell>{{18252, row, key}, {18243, row, name}, {18247, row, "支店"}, {18206, row, amount}})
        cells.push_back(c);
    if (more)
        cells.push_back({18220, row, more});
    return cells;
}

TEST_F(DividendRows, FirstTableWithTheSeparateSheetTotal)
{
    // clang-format off
    WithModes({
        {{__LINE__, "method 1, three report rows: rows 0 to 2 linked, row 3 blank, row 4 the total row",
          Join({FirstTable("1"), Report(0, "K1", "甲", "100", N, "7"), Report(1, "K2", "乙", "200", "20"),
                Report(2, "K3", "丙", "300")}),
          {{12453, 0, "甲支店"}, {12454, 0, "100"}, {12455, 0, "100"}, {12457, 0, "7"}, {12458, 0, "7"},
           {12452, 0, "K1"},
           {12453, 1, "乙支店"}, {12454, 1, "220"}, {12455, 1, "220"}, {12458, 1, N},
           {12453, 2, "丙支店"}, {12455, 2, "300"},
           {12453, 3, N}, {12454, 3, N}, {12455, 3, N}, {12452, 3, N},
           {12453, 4, "別紙合計"}, {12454, 4, N}, {12455, 4, N}, {12457, 4, N},
           {12453, 5, "<no item>"}, {12033, 0, "620"}, {12465, 0, "TRUE"}}},
         {{12453, 0, 3}, {12454, 0, 3}, {12457, 0, 3}, {12453, 2, 3}, {12453, 3, 3}, {12454, 3, 3},
          {12453, 4, 4}, {12454, 4, 4}, {12457, 4, 4}}},
        {{__LINE__, "method 1, six report rows: the total row shows rows 5 and 6, the table's total counts them once",
          Join({FirstTable("1"), Report(0, "K1", "a", "100"), Report(1, "K2", "b", "200"), Report(2, "K3", "c", "300"),
                Report(3, "K4", "d", "400"), Report(4, "K5", "e", "500", N, "5"), Report(5, "K6", "f", "600", N, "6")}),
          {{12454, 0, "100"}, {12454, 3, "400"}, {12452, 3, "K4"},
           {12453, 4, "別紙合計"}, {12454, 4, "1100"}, {12455, 4, N}, {12457, 4, "11"}, {12458, 4, N},
           {12452, 5, "K5"}, {12454, 5, "500"}, {12452, 6, "K6"}, {12454, 6, "600"}, {12453, 7, "<no item>"},
           {12033, 0, "2100"}}},
         {{12453, 4, 4}, {12453, 5, 3}, {12453, 6, 3}}},
        {{__LINE__, "method 1, no document row: four blank rows and the total row", FirstTable("1"),
          {{12453, 3, N}, {12453, 4, "別紙合計"}, {12454, 4, N}, {12033, 0, N}}},
         {{12453, 3, 3}, {12453, 4, 4}}},
    });
    // clang-format on
}

// Linked, under the second table (only 320 selected) with the method given.
std::vector<RvCell> SecondTable(const char* method)
{
    return Join({Selected({"320", "3091"}), {{174, 0, "TRUE"}, {12360, 0, method}, {18166, 0, "1"}}});
}

TEST_F(DividendRows, SecondTableWithTheReferenceOrWithoutReservedRows)
{
    // clang-format off
    WithModes({
        {{__LINE__, "method 2, no document row: one reserved row with the reference text", SecondTable("2"),
          {{12453, 0, "【別紙参照】"}, {12454, 0, N}, {12453, 1, "<no item>"}}},
         {{12453, 0, 4}, {12454, 0, 4}}},
        {{__LINE__, "method 2, three document rows: rows 0 and 1 reserved, the linked rows from row 2",
          Join({SecondTable("2"), Report(0, "K1", "a", "10"), Report(1, "K2", "b", "20"), Report(2, "K3", "c", "30")}),
          {{12453, 0, "【別紙参照】"}, {12452, 0, N}, {12455, 0, N}, {12453, 1, N}, {12452, 1, N},
           {12452, 2, "K1"}, {12454, 2, "10"}, {12452, 3, "K2"}, {12452, 4, "K3"}, {12454, 4, "30"},
           {12033, 0, "60"}}},
         {{12453, 0, 4}, {12453, 1, 4}, {12454, 1, 4}, {12453, 2, 3}, {12453, 4, 3}}},
        {{__LINE__, "method 0, one document row: row 0 linked, row 1 blank",
          Join({SecondTable("0"), Report(0, "K1", "a", "10")}),
          {{12453, 0, "a支店"}, {12454, 0, "10"}, {12453, 1, N}, {12454, 1, N}, {12453, 2, "<no item>"}}},
         {{12453, 0, 3}, {12453, 1, 3}}},
        {{__LINE__, "the first table's method counts only while 310 is selected",
          Join({SecondTable("0"), {{12038, 0, "1"}}, Report(0, "K1", "a", "10")}),
          {{12453, 1, N}, {12453, 2, "<no item>"}}},
         {{12453, 1, 3}}},
    });
    // clang-format on
}

TEST_F(DividendRows, TheTaxationChoiceDecidesWhichDocumentRowsAreTaken)
{
    const std::vector<RvCell> documents = {// annual reports: the second without 18220
                                           {18252, 0, "R1"},
                                           {18243, 0, "証券"},
                                           {18220, 0, "100"},
                                           {18206, 0, "1"},
                                           {18238, 0, "9"},
                                           {18252, 1, "R2"},
                                           {18206, 1, "50"},
                                           // notices, listed shares: kinds 2 and 1
                                           {18298, 0, "N1"},
                                           {18275, 0, "会社1"},
                                           {18279, 0, "2"},
                                           {18276, 0, "70"},
                                           {18291, 0, "30"},
                                           {18298, 1, "N2"},
                                           {18275, 1, "会社2"},
                                           {18279, 1, "1"},
                                           {18276, 1, "80"},
                                           {18291, 1, "40"},
                                           // a fund row and a dividend row
                                           {18322, 0, "F1"},
                                           {18301, 0, "投信"},
                                           {18302, 0, "90"},
                                           {18315, 0, "3"},
                                           {18346, 0, "D1"},
                                           {18325, 0, "配当"},
                                           {18326, 0, "60"},
                                           {18341, 0, "4"}};
    const std::vector<RvCell> linked =
        Join({Selected({"320", "3091", "3101"}), {{174, 0, "TRUE"}, {12360, 0, "0"}}, documents});
    // clang-format off
    Scenarios({
        {__LINE__, "aggregate taxation: reports with 18220 and listed notices of kind 2 only, no second amount",
         Join({linked, {{18166, 0, "0"}}}),
         {{12452, 0, "R1"}, {12453, 0, "証券"}, {12454, 0, "100"}, {12457, 0, N}, {12458, 0, N},
          {12452, 1, "N1"}, {12453, 1, "会社1"}, {12454, 1, "70"}, {12458, 1, N}, {12453, 2, "<no item>"}}},
        {__LINE__, "separate taxation: every source, the second amount of a notice only for kind 1",
         Join({linked, {{18166, 0, "1"}}}),
         {{12452, 0, "R1"}, {12455, 0, "101"}, {12458, 0, "9"},
          {12452, 1, "R2"}, {12455, 1, "50"},
          {12452, 2, "N1"}, {12455, 2, "70"}, {12458, 2, N},
          {12452, 3, "N2"}, {12453, 3, "会社2"}, {12455, 3, "80"}, {12458, 3, "40"},
          {12452, 4, "F1"}, {12453, 4, "投信"}, {12455, 4, "90"}, {12458, 4, "3"},
          {12452, 5, "D1"}, {12453, 5, "配当"}, {12455, 5, "60"}, {12458, 5, "4"}, {12453, 6, "<no item>"}}},
        {__LINE__, "no taxation choice: no document row, the table only padded",
         linked, {{12452, 0, N}, {12453, 0, N}, {12455, 0, N}, {12453, 1, N}}},
        {__LINE__, "the notices not selected: their rows are not taken",
         Join({Selected({"320", "3091"}), {{174, 0, "TRUE"}, {12360, 0, "0"}, {18166, 0, "1"}}, documents}),
         {{12452, 0, "R1"}, {12452, 1, "R2"}, {12452, 2, "<no item>"}}},
    });
    // clang-format on
}

TEST_F(DividendRows, ARebuildRestoresSavedRowsByKey)
{
    const std::vector<RvCell> start = Join({SecondTable("0"),
                                            Report(0, "A", "a", "10"),
                                            Report(1, "B", "b", "20"),
                                            {{12460, 0, "CODE-A"}, {12460, 1, "CODE-B"}}});
    // clang-format off
    Scenarios({
        {__LINE__, "A goes, C comes first: B keeps its row's code, C's row has another",
         start, {{12460, 0, "CODE-A"}, {12460, 1, "CODE-B"}},
         {{{{18252, 0, "C"}, {18243, 0, "c"}},
           {{12452, 0, "C"}, {12453, 0, "c支店"}, {12452, 1, "B"}, {12460, 1, "CODE-B"}, {12453, 2, "<no item>"}}}}},
    });
    // clang-format on
    const std::string code = ValueText(12460, 0);
    EXPECT_NE(code, "CODE-A") << "a row whose key did not come again is gone with its code";
    EXPECT_NE(code, "<null>") << "the new row holds an amount and gets a code";
}

TEST_F(DividendRows, UnlinkedRowsAreTypedIn)
{
    // clang-format off
    WithModes({
        {{__LINE__, "the link switched off: the non-reserved rows empty and typed in, the total row stays",
          Join({FirstTable("1"), Report(0, "K1", "a", "100"), Report(1, "K2", "b", "200")}),
          {{12452, 0, "K1"}, {12454, 0, "100"}},
          {{{{174, 0, "FALSE"}},
            {{12452, 0, N}, {12453, 0, N}, {12454, 0, N}, {12452, 1, N}, {12453, 1, N},
             {12453, 4, "別紙合計"}, {12465, 0, "FALSE"}}},
           {{{12454, 0, "5000"}, {12453, 0, "手入力"}, {12457, 1, "30"}},
            {{12455, 0, "5000"}, {12454, 0, "5000"}, {12458, 1, "30"}, {12033, 0, "5000"}}}}},
         {{12453, 0, 1}, {12454, 0, 1}, {12457, 0, 1}, {12453, 3, 1}, {12453, 4, 4}, {12454, 4, 4}}},
    });
    // clang-format on
}

TEST_F(DividendRows, PageLabels)
{
    // clang-format off
    Scenarios({
        {__LINE__, "three pages", {{12467, 0, "3"}},
         {{12469, 0, "1/3"}, {12469, 1, "2/3"}, {12469, 2, "3/3"}, {12469, 3, "<no item>"}}},
    });
    // clang-format on
    EXPECT_EQ(CIDObject::zGetArraySize(12469), 3);
    Scenarios({{__LINE__, "no pages", {{12467, 0, "0"}}, {{12469, 0, "<no item>"}}}});
    EXPECT_EQ(CIDObject::zGetArraySize(12469), 0);
    Scenarios({{__LINE__, "no count", {}, {{12469, 0, "<no item>"}}}});
    EXPECT_EQ(CIDObject::zGetArraySize(12469), 0);
}

}  // namespace
