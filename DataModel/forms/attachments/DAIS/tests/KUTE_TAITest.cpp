// The payers of the first retirement slip, the slip's two view rows and the
// retirement-payer list, made through the kit's fixture: scenarios worked out
// by hand from the rules of the view and the list.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "fields/IDObject.h"

#include <string>
#include <vector>

using namespace kittest;

namespace {

class KuteTai : public CRvKitTest {};

// The value of an item at a row that does not exist.
constexpr const char* kNoRow = "<no item>";

// Payer n (from 1): its text, amount n × 100, withholding n × 10, short-term
// amount n × 1,000 and specified-officer amount n × 10,000.
std::vector<RvCell> Payer(int n)
{
    const int row = n - 1;
    return {{17704, row, Stored("支払者" + std::to_string(n))},
            {17705, row, Stored(std::to_string(n * 100))},
            {17706, row, Stored(std::to_string(n * 10))},
            {17709, row, Stored(std::to_string(n * 1000))},
            {17712, row, Stored(std::to_string(n * 10000))}};
}

std::vector<RvCell> Payers(int count)
{
    std::vector<RvCell> cells;
    for (int n = 1; n <= count; ++n)
        cells = Join(cells, Payer(n));
    return cells;
}

// View row r showing payer n.
std::vector<RvCell> ViewOf(int r, int n)
{
    return {{17693, r, Stored("支払者" + std::to_string(n))},
            {17694, r, Stored(std::to_string(n * 100))},
            {17695, r, Stored(std::to_string(n * 10))},
            {17697, r, Stored(std::to_string(n * 1000))},
            {17699, r, Stored(std::to_string(n * 10000))}};
}

// An empty view row.
std::vector<RvCell> EmptyView(int r)
{
    return {{17693, r, RV_NULL}, {17694, r, RV_NULL}, {17695, r, RV_NULL}, {17696, r, RV_NULL},
            {17697, r, RV_NULL}, {17698, r, RV_NULL}, {17699, r, RV_NULL}, {17700, r, RV_NULL}};
}

// List row i showing payer n.
std::vector<RvCell> ListOf(int i, int n)
{
    return {{17726, i, Stored("支払者" + std::to_string(n))},
            {17727, i, Stored(std::to_string(n * 100))},
            {17728, i, Stored(std::to_string(n * 10))},
            {17739, i, Stored(std::to_string(n * 1000))},
            {17750, i, Stored(std::to_string(n * 10000))}};
}

TEST_F(KuteTai, TheViewShowsTwoPayersOrTheFirstAndTheTotalLineAndTheListTheRest)
{
    // Five payers: the totals of payers 2 to 5 (2 + 3 + 4 + 5 = 14 times
    // each unit).
    const std::vector<RvCell> totals = {{17722, 0, "1400"}, {17723, 0, "140"}, {17724, 0, "14000"},
                                        {17725, 0, "140000"}};
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "no payers: two empty view rows, no list",
         {},
         Join({EmptyView(0), EmptyView(1), {{17693, 2, kNoRow}, {17726, 0, kNoRow}, {17722, 0, RV_NULL}}})},
        {__LINE__, "one payer: view row 0, view row 1 empty, no list",
         Payer(1),
         Join({ViewOf(0, 1), EmptyView(1), {{17726, 0, kNoRow}}})},
        {__LINE__, "two payers: both in the view, no list",
         Payers(2),
         Join({ViewOf(0, 1), ViewOf(1, 2), {{17693, 2, kNoRow}, {17726, 0, kNoRow}}})},
        {__LINE__, "five payers: the first and the total line; the list holds payers 2 to 5 in order",
         Payers(5),
         Join({ViewOf(0, 1),
               {{17693, 1, "別紙合計"}, {17694, 1, "1400"}, {17695, 1, "140"}, {17696, 1, RV_NULL},
                {17697, 1, "14000"}, {17698, 1, RV_NULL}, {17699, 1, "140000"}, {17700, 1, RV_NULL},
                {17693, 2, kNoRow}},
               ListOf(0, 2), ListOf(1, 3), ListOf(2, 4), ListOf(3, 5), {{17726, 4, kNoRow}}, totals})},
        {__LINE__, "three payers, then a change of payer 3 rebuilds the list and the total line",
         Payers(3),
         Join({ListOf(0, 2), ListOf(1, 3), {{17694, 1, "500"}, {17722, 0, "500"}}}),
         {{{{17705, 2, "1000"}}, {{17727, 1, "1000"}, {17722, 0, "1200"}, {17694, 1, "1200"}}}}},
    });
    // clang-format on
}

TEST_F(KuteTai, PeriodsInTheViewAndDatesInTheList)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "the periods of a payer in calendar form",
         {{17704, 0, "支払者1"}, {17707, 0, "20200401"}, {17708, 0, "20240331"}, {17710, 0, "20220401"},
          {17711, 0, "20240331"}, {17713, 0, "20100101"}, {17714, 0, "20191231"}},
         {{17696, 0, "令和02年04月01日 ～ 令和06年03月31日"}, {17698, 0, "令和04年04月01日 ～ 令和06年03月31日"},
          {17700, 0, "平成22年01月01日 ～ 令和01年12月31日"}}},
        {__LINE__, "a general period with a start only: no text in the view, the start in the list",
         {{17704, 0, "支払者1"}, {17707, 0, "20200401"}, {17704, 1, "支払者2"}, {17707, 1, "20210401"},
          {17704, 2, "支払者3"}, {17713, 2, "20150401"}, {17714, 2, "20200331"}},
         {{17696, 0, RV_NULL}, {17729, 0, "20210401"}, {17734, 0, RV_NULL}, {17729, 1, RV_NULL},
          {17751, 1, "20150401"}, {17756, 1, "20200331"}}},
    });
    // clang-format on
    // The list's dates split into their parts (Reiwa 3 is era 5, year 3).
    EXPECT_EQ(ValueText(17730, 0), "5");
    EXPECT_EQ(ValueText(17731, 0), "3");
    EXPECT_EQ(ValueText(17732, 0), "4");
    EXPECT_EQ(ValueText(17733, 0), "1");
    EXPECT_EQ(ValueText(17752, 1), "4");
    EXPECT_EQ(ValueText(17753, 1), "27");
}

TEST_F(KuteTai, DeletingPayersUntilTwoRemainEmptiesTheListAndBringsPayer2BackIntoTheView)
{
    Run({"DAIS"}, {{__LINE__, "four payers", Payers(4), Join({ViewOf(0, 1), ListOf(0, 2), ListOf(2, 4)})}});
    ASSERT_EQ(CIDObject::zRemoveIDObject(17717, 3), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(17761), 2);
    EXPECT_EQ(ValueText(17693, 1), "別紙合計");
    EXPECT_EQ(ValueText(17694, 1), "500");
    ASSERT_EQ(CIDObject::zRemoveIDObject(17717, 1), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(17761), 0);
    EXPECT_EQ(CIDObject::zGetArraySize(17701), 2);
    // Payer 3 is the second payer now.
    EXPECT_EQ(ValueText(17693, 1), "支払者3");
    EXPECT_EQ(ValueText(17694, 1), "300");
    EXPECT_EQ(ValueText(17722, 0), "<null>");
}

TEST_F(KuteTai, TypedIntoTheViewOrTheListDoesNotSurvive)
{
    Run({"DAIS"}, {{__LINE__, "three payers", Payers(3), ListOf(0, 2)}});
    CIDObject::zSetStringValue(17693, 0, CCmxIsValueString("手入力"));
    CIDObject::zSetStringValue(17726, 0, CCmxIsValueString("手入力"));
    CIDObject::zSetBCDValue(17705, 0, CCmxIsValueBCD("150"));
    EXPECT_EQ(ValueText(17693, 0), "支払者1");
    EXPECT_EQ(ValueText(17694, 0), "150");
    EXPECT_EQ(ValueText(17726, 0), "支払者2");
}

// The print-selection dialog lists the forms to print (their sheet kinds in
// 1522): the retirement-payer list (520) is among them while it has rows.
bool Listed(int sheetKind)
{
    const int rows = CIDObject::zGetArraySize(1522);
    for (int r = 0; r < rows; ++r)
        if (ValueText(1522, r) == std::to_string(sheetKind))
            return true;
    return false;
}

TEST_F(KuteTai, ThePrintSelectionOffersTheListWhileItHasRows)
{
    MakeFamilies({"PrnSel", "DAIS"});
    EXPECT_FALSE(Listed(520));
    // With automatic recalculation on, as the payer rows change.
    CIDObject::zSetArraySize(17717, 3);
    EXPECT_EQ(CIDObject::zGetArraySize(17761), 2);
    EXPECT_TRUE(Listed(520));
    CIDObject::zSetArraySize(17717, 2);
    EXPECT_EQ(CIDObject::zGetArraySize(17761), 0);
    EXPECT_FALSE(Listed(520));
}

}  // namespace
