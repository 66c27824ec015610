// The apportionment list of the foreign used building (dialog D6120). The
// attachment's items are stand-in inputs until the attachment lands: its
// total 7509 (the sum of the rows' amounts) is entered by hand here, and its
// first detail table (7527) is made over the row items.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

RV_GROUP(CTestBuildingRows, 7527, (7519, 7524));

constexpr const char* kNoRow = "<no item>";

class Apportionment : public CRvKitTest {
protected:
    void Scenarios(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                m_Factory->MakeFamilies({"dialog2"});
                Keep(new CTestBuildingRows);
            },
            scenarios);
    }

    // Rows: A with 100, no name with 50, B without an amount, an empty row.
    static std::vector<RvCell> Rows(std::vector<RvCell> more = {})
    {
        std::vector<RvCell> rows = {{7519, 0, "A"}, {7524, 0, "100"},   {7519, 1, RV_NULL}, {7524, 1, "50"},
                                    {7519, 2, "B"}, {7524, 2, RV_NULL}, {7519, 3, RV_NULL}, {7524, 3, RV_NULL}};
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    }
};

TEST_F(Apportionment, LinesWithoutApportioning)
{
    // The lines of Rows() shown with their own amounts.
    const std::vector<RvCell> asEntered = {
        {2515, 0, "A"},     {2516, 0, "100"}, {2517, 0, RV_NULL}, {2515, 1, RV_NULL}, {2516, 1, "50"},
        {2517, 1, RV_NULL}, {2515, 2, "B"},   {2516, 2, RV_NULL}, {2517, 2, RV_NULL}, {2515, 3, kNoRow}};
    Scenarios({
        {__LINE__, "no basis: the rows' own amounts", Rows({{7518, 0, "300"}, {7509, 0, "150"}}), asEntered},
        {__LINE__, "a basis of 0 likewise", Rows({{7516, 0, "0"}, {7518, 0, "300"}, {7509, 0, "150"}}), asEntered},
        {__LINE__,
         "a basis without an amount to distribute: names only",
         Rows({{7516, 0, "1"}, {7509, 0, "150"}}),
         {{2515, 0, "A"}, {2516, 0, RV_NULL}, {2515, 1, "B"}, {2516, 1, RV_NULL}, {2515, 2, kNoRow}}},
        {__LINE__,
         "a basis without the rows' total: names only",
         Rows({{7516, 0, "1"}, {7518, 0, "300"}}),
         {{2515, 0, "A"}, {2515, 1, "B"}, {2516, 1, RV_NULL}, {2515, 2, kNoRow}}},
        {__LINE__,
         "nothing to distribute: rows with an amount show 0, a name alone no amount",
         Rows({{7516, 0, "1"}, {7518, 0, "0"}, {7509, 0, "150"}}),
         {{2515, 0, "A"},
          {2516, 0, "0"},
          {2515, 1, RV_NULL},
          {2516, 1, "0"},
          {2515, 2, "B"},
          {2516, 2, RV_NULL},
          {2517, 2, RV_NULL},
          {2515, 3, kNoRow}}},
        {__LINE__,
         "a total of 0 likewise",
         Rows({{7516, 0, "1"}, {7518, 0, "300"}, {7509, 0, "0"}}),
         {{2516, 0, "0"}, {2516, 1, "0"}, {2516, 2, RV_NULL}, {2515, 3, kNoRow}}},
        {__LINE__, "no rows: no lines", {{7516, 0, "1"}, {7518, 0, "300"}}, {{2515, 0, kNoRow}}},
    });
}

TEST_F(Apportionment, SharesAdjustedToTheAmount)
{
    const std::vector<RvCell> basis = {{7516, 0, "1"}, {7518, 0, "100"}};
    auto with = [&basis](std::vector<RvCell> more) {
        more.insert(more.begin(), basis.begin(), basis.end());
        return more;
    };
    Scenarios({
        {__LINE__,
         "amounts 1, 2, 3: the quotient first, the remainder to the largest share",
         with({{7509, 0, "6"},
               {7519, 0, "X"},
               {7524, 0, "1"},
               {7519, 1, "Y"},
               {7524, 1, "2"},
               {7519, 2, "Z"},
               {7524, 2, "3"}}),
         {{2515, 0, "X"},
          {2517, 0, "16.6666666666"},
          {2516, 0, "16"},
          {2515, 1, "Y"},
          {2517, 1, "33.3333333333"},
          {2516, 1, "33"},
          {2515, 2, "Z"},
          {2517, 2, "50"},
          {2516, 2, "51"},
          {2515, 3, kNoRow}}},
        {__LINE__,
         "equal shares: the remainder goes to the first",
         with({{7509, 0, "3"}, {7524, 0, "1"}, {7524, 1, "1"}, {7524, 2, "1"}}),
         {{2515, 0, RV_NULL},
          {2516, 0, "34"},
          {2517, 0, "33.3333333333"},
          {2516, 1, "33"},
          {2517, 1, "33.3333333333"},
          {2516, 2, "33"},
          {2515, 3, kNoRow}}},
        {__LINE__,
         "a name without an amount keeps its line without a share; an empty row has none",
         with({{7509, 0, "3"},
               {7519, 0, "X"},
               {7524, 0, "1"},
               {7519, 1, "W"},
               {7524, 1, RV_NULL},
               {7519, 2, RV_NULL},
               {7524, 2, RV_NULL},
               {7519, 3, "Y"},
               {7524, 3, "1"},
               {7519, 4, "Z"},
               {7524, 4, "1"}}),
         {{2515, 0, "X"},
          {2516, 0, "34"},
          {2515, 1, "W"},
          {2516, 1, RV_NULL},
          {2517, 1, RV_NULL},
          {2515, 2, "Y"},
          {2516, 2, "33"},
          {2515, 3, "Z"},
          {2516, 3, "33"},
          {2515, 4, kNoRow}}},
        {__LINE__,
         "the lines follow the attachment",
         with({{7509, 0, "2"}, {7519, 0, "X"}, {7524, 0, "1"}, {7519, 1, "Y"}, {7524, 1, "1"}}),
         {{2516, 0, "50"}, {2516, 1, "50"}, {2517, 0, "50"}},
         {{{{7518, 0, "101"}}, {{2516, 0, "51"}, {2516, 1, "50"}, {2517, 0, "50.5"}}},
          {{{7516, 0, RV_NULL}}, {{2516, 0, "1"}, {2516, 1, "1"}, {2517, 0, RV_NULL}}},
          {{{7519, 1, RV_NULL}, {7524, 1, RV_NULL}}, {{2515, 0, "X"}, {2515, 1, kNoRow}}}}},
    });
}

}  // namespace
