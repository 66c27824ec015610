// The self-medication statement and its continuation sheets, made through
// the kit's fixture: scenarios worked out by hand from the statement's rules;
// and the return's choice of the medical deduction over both statements.
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class SelfMedication : public CRvKitTest {};

TEST_F(SelfMedication, TheDeduction)
{
    // Paid and compensated in rows 0 and 1; an empty value is left as the
    // fresh row has it.
    auto rows = [](const char* paid, const char* compensated) {
        std::vector<RvCell> cells = {{10798, 0, "10000"}};
        if (paid)
            cells.push_back({10798, 1, paid});
        if (compensated)
            cells.push_back({10800, 1, compensated});
        return cells;
    };
    // clang-format off
    Run({"SITE_IRYS"}, {
        {__LINE__, "paid 60,000", rows("50000", "0"),
         {{10785, 0, "60000"}, {10786, 0, "0"}, {10787, 0, "60000"}, {10788, 0, "0"}, {10789, 0, "60000"},
          {10790, 0, "48000"}}},
        {__LINE__, "paid 150,000: the cap 88,000", rows("140000", "0"), {{10789, 0, "150000"}, {10790, 0, "88000"}}},
        {__LINE__, "paid 100,000: exactly the cap", rows("90000", RV_NULL), {{10789, 0, "100000"}, {10790, 0, "88000"}}},
        {__LINE__, "paid 12,000: nothing above the threshold", rows("2000", "0"),
         {{10789, 0, "12000"}, {10790, 0, "0"}}},
        {__LINE__, "compensated above paid: the excess is not taken off the other row", rows("40000", "80000"),
         {{10786, 0, "40000"}, {10788, 0, "40000"}, {10789, 0, "10000"}, {10790, 0, "0"}}},
        {__LINE__, "no rows: empty", {},
         {{10785, 0, RV_NULL}, {10786, 0, RV_NULL}, {10789, 0, RV_NULL}, {10790, 0, RV_NULL}}},
    });
    // clang-format on
}

// A purchase's compensation is taken off that purchase, up to its amount,
// and not off the other purchases (Special Taxation Measures Act art.
// 41-17(1), worded as the Income Tax Act art. 73(1)). Row 0 buys for 30,000,
// row 1 for 8,000.
TEST_F(SelfMedication, ACompensationTakesOffOnlyItsOwnPurchase)
{
    auto purchases = [](const char* compensated) {
        return std::vector<RvCell>{{10798, 0, "30000"}, {10798, 1, "8000"}, {10800, 1, compensated}};
    };
    // clang-format off
    Run({"SITE_IRYS"}, {
        // 10,000 on the 8,000 purchase counts 8,000: 38,000 - 8,000 = 30,000,
        // less 12,000: 18,000 (the whole 10,000 gave 16,000).
        {__LINE__, "paid back beyond the purchase: up to the purchase", purchases("10000"),
         {{10785, 0, "38000"}, {10786, 0, "8000"}, {10788, 0, "8000"}, {10789, 0, "30000"}, {10790, 0, "18000"}}},
        {__LINE__, "paid back exactly the purchase: as before", purchases("8000"),
         {{10786, 0, "8000"}, {10789, 0, "30000"}, {10790, 0, "18000"}}},
        {__LINE__, "paid back part of the purchase: as before", purchases("5000"),
         {{10786, 0, "5000"}, {10789, 0, "33000"}, {10790, 0, "21000"}}},
        {__LINE__, "a compensation on a row without a purchase takes nothing off",
         {{10798, 0, "30000"}, {10800, 1, "10000"}},
         {{10786, 0, "0"}, {10789, 0, "30000"}, {10790, 0, "18000"}}},
    });
    // clang-format on
}

TEST_F(SelfMedication, KindFlagsAndAddress)
{
    // clang-format off
    Run({"SITE_IRYS"}, {
        {__LINE__, "kind 3", {{10775, 0, "3"}},
         {{10778, 0, "1"}, {10776, 0, "0"}, {10777, 0, "0"}, {10779, 0, "0"}, {10780, 0, "0"}, {10781, 0, "0"}}},
        {__LINE__, "kind 6", {{10775, 0, "6"}}, {{10781, 0, "1"}, {10778, 0, "0"}}},
        {__LINE__, "none chosen", {}, {{10776, 0, "0"}, {10781, 0, "0"}}},
        {__LINE__, "住所 (0): the domicile",
         {{19, 0, "0"}, {29, 0, "東京都"}, {30, 0, "港区"}, {51, 0, "京都府"}, {52, 0, "左京区"}},
         {{10773, 0, "東京都"}, {10774, 0, "港区"}}},
        {__LINE__, "事業所等 (2): the other address",
         {{19, 0, "2"}, {29, 0, "東京都"}, {30, 0, "港区"}, {51, 0, "京都府"}, {52, 0, "左京区"}},
         {{10773, 0, "京都府"}, {10774, 0, "左京区"}}},
    });
    // clang-format on
}

// Rows 18 to 29 pay 1,000 each.
std::vector<RvCell> ContinuationRows()
{
    std::vector<RvCell> cells;
    for (int row = 18; row < 30; ++row)
        cells.push_back({10798, row, "1000"});
    return cells;
}

TEST_F(SelfMedication, ContinuationTotalRow)
{
    // Row 17 in a calculating mode under entry method 1 shows "次葉合計" and
    // the totals of rows 18 to 29; the totals count those rows once. Written
    // into, the row refuses and its mirror stays empty.
    const std::vector<RvCell> calculating = {{10794, 17, RV_NULL, 4}, {10798, 17, RV_NULL, 4}, {10800, 17, RV_NULL, 4}};
    // clang-format off
    Run({"SITE_IRYS"}, {
        {__LINE__, "entry method 1",
         Join({{{10793, 0, "1"}, {10800, 20, "300"}}, ContinuationRows(), calculating}),
         {{10794, 17, "次葉合計"}, {10798, 17, "12000"}, {10800, 17, "300"}, {10799, 17, RV_NULL},
          {10791, 0, "12000"}, {10792, 0, "300"}, {10785, 0, "12000"}, {10786, 0, "300"}, {10790, 0, "0"},
          {10802, 0, "TRUE"}, {10809, 0, "12000"}, {10810, 0, "300"}, {10809, 1, kNoRow}},
         {{{Refused(10798, 17, "5000")}, {{10798, 17, "12000"}, {10799, 17, RV_NULL}, {10785, 0, "12000"}}},
          {{{10793, 0, "0"}}, {{10794, 17, RV_NULL}, {10798, 17, RV_NULL}, {10802, 0, "FALSE"}}}}},
        {__LINE__, "entry method 0: the calculating row stays empty",
         Join({ContinuationRows(), calculating}),
         {{10794, 17, RV_NULL}, {10798, 17, RV_NULL}, {10785, 0, "12000"}, {10802, 0, "FALSE"}}},
        {__LINE__, "typed rows keep their text and amount under entry method 1",
         {{10793, 0, "1"}, {10794, 17, "薬局"}, {10798, 17, "700"}},
         {{10794, 17, "薬局"}, {10798, 17, "700"}, {10799, 17, "700"}, {10785, 0, "700"}}},
    });
    // clang-format on
}

TEST_F(SelfMedication, PagesAndContinuationSheets)
{
    // clang-format off
    Run({"SITE_IRYS"}, {"RvSITE_IRYS_Page"}, {
        {__LINE__, "30 rows, content up to row 29: two pages, one continuation sheet",
         Join({ContinuationRows(), {{10805, 0, "2"}}}),
         {{10807, 0, "1/2"}, {10807, 1, "2/2"}, {10807, 2, kNoRow}, {10809, 0, "12000"}, {10809, 1, kNoRow}},
         {{{{10805, 0, "3"}}, {{10807, 1, "2/2"}, {10807, 2, RV_NULL}}},
          {{{10805, 0, RV_NULL}}, {{10807, 0, kNoRow}}}}},
        {__LINE__, "content up to row 17 only: the page rows stay empty",
         {{10797, 17, "風邪薬"}, {10805, 0, "2"}},
         {{10807, 0, RV_NULL}, {10807, 1, RV_NULL}, {10809, 0, kNoRow}}},
        {__LINE__, "row 43: the second continuation sheet begins",
         {{10795, 43, "湿布"}, {10805, 0, "3"}},
         {{10807, 2, "3/3"}, {10809, 1, RV_NULL}, {10809, 2, kNoRow}}},
    });
    // clang-format on
}

// The statement's item classes, counted by their class-name prefixes, and
// those that read nothing (the three cleared text columns and the row group;
// the continuation sheets' row group).
TEST_F(SelfMedication, ItemClassesOfTheFamily)
{
    MakeFamilies({"SITE_IRYS"});
    const RvClassCount own = CountItemClasses(10773, 10814, "CRvSITE_IRYS_");
    EXPECT_EQ(own.classes, 16);
    EXPECT_EQ(own.readNothing, 4);
    const RvClassCount sheets = CountItemClasses(10773, 10814, "CRvSITE_IRZS_");
    EXPECT_EQ(sheets.classes, 2);
    EXPECT_EQ(sheets.readNothing, 1);
}

// The return's choice of the medical deduction (7580) and the dialog's
// amounts (2233, 2234) over the real statements. The medical-expense
// deduction is 150,000 (paid 250,000, income 4,000,000) or 60,000 (paid
// 160,000); self-medication 48,000 (paid 60,000) or 88,000 (paid 100,000).
class MedicalChoice : public CRvKitTest {
protected:
    MedicalChoice() { m_StandInFirst = {7724}; }
};

TEST_F(MedicalChoice, TheReturnFollowsBothStatements)
{
    auto amounts = [](const char* medical, const char* self) {
        return std::vector<RvCell>{{7724, 0, "4000000"}, {10753, 0, medical}, {10798, 0, self}};
    };
    const std::vector<RvCell> both = Selected({"160", "170"});
    // clang-format off
    Run({"SITE_IRY", "SITE_IRYS", "SICM", "DLG"}, {
        {__LINE__, "choice 0: the larger medical-expense deduction",
         Join({both, amounts("250000", "60000")}),
         {{10734, 0, "150000"}, {10790, 0, "48000"}, {7580, 0, "0"}, {2233, 0, "250000"}}},
        {__LINE__, "choice 0: the larger self-medication deduction",
         Join({both, amounts("160000", "100000")}),
         {{10734, 0, "60000"}, {10790, 0, "88000"}, {7580, 0, "1"}, {2233, 0, "100000"}}},
        {__LINE__, "choice 2: self-medication, whatever the amounts",
         Join({both, amounts("250000", "60000"), {{3311, 0, "2"}}}),
         {{7580, 0, "1"}, {2233, 0, "60000"}},
         {{{{3311, 0, "1"}}, {{7580, 0, "0"}}}}},
        {__LINE__, "only the medical-expense statement: 0, whatever the choice",
         Join({Selected({"160"}), amounts("160000", "100000"), {{3311, 0, "2"}}}), {{7580, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
