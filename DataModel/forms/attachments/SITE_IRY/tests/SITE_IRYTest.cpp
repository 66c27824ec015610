// The medical-expense deduction statement and its continuation sheets, made
// through the kit's fixture: scenarios worked out by hand from the
// statement's rules. The receipts input sheet is the real one; the return's
// total income 7724 is given by hand.
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class MedicalStatement : public CRvKitTest {
protected:
    MedicalStatement() { m_StandInFirst = {7724}; }
};

// Receipt i pays 1,000 × (i + 1) to the payee "病院<i>".
std::vector<RvCell> Receipts(int count)
{
    std::vector<RvCell> cells;
    for (int i = 0; i < count; ++i) {
        cells.push_back({17924, i, Stored("病院" + std::to_string(i))});
        cells.push_back({17934, i, Stored(std::to_string(1000 * (i + 1)))});
    }
    return cells;
}

TEST_F(MedicalStatement, TheDeduction)
{
    // Paid 300,000 in two rows, compensated in one row; 7724 the income.
    // An empty value is left as the fresh item has it.
    auto rows = [](const char* paid0, const char* paid1, const char* compensated, const char* income) {
        std::vector<RvCell> cells;
        for (const RvCell& c :
             {RvCell{10753, 0, paid0}, RvCell{10753, 1, paid1}, RvCell{10755, 1, compensated}, RvCell{7724, 0, income}})
            if (c.value)
                cells.push_back(c);
        return cells;
    };
    // clang-format off
    Run({"SITE_IRY"}, {
        {__LINE__, "income 4,000,000: the threshold is 100,000", rows("200000", "100000", "50000", "4000000"),
         {{10724, 0, "300000"}, {10725, 0, "50000"}, {10728, 0, "300000"}, {10729, 0, "50000"},
          {10730, 0, "250000"}, {10731, 0, "4000000"}, {10732, 0, "200000"}, {10733, 0, "100000"},
          {10734, 0, "150000"}}},
        {__LINE__, "income 1,200,000: the threshold is 5 %", rows("200000", "100000", "50000", "1200000"),
         {{10730, 0, "250000"}, {10732, 0, "60000"}, {10733, 0, "60000"}, {10734, 0, "190000"}}},
        {__LINE__, "the 5 % is cut to whole yen", rows("200000", "100000", "50000", "1234567"),
         {{10732, 0, "61728"}, {10733, 0, "61728"}, {10734, 0, "188272"}}},
        {__LINE__, "the deduction is capped at 2,000,000", rows("2000000", "1000000", RV_NULL, "2000000"),
         {{10730, 0, "3000000"}, {10732, 0, "100000"}, {10733, 0, "100000"}, {10734, 0, "2000000"}}},
        {__LINE__, "a compensation on a row without an amount paid takes nothing off",
         rows("50000", RV_NULL, "80000", "4000000"),
         {{10725, 0, "0"}, {10730, 0, "50000"}, {10732, 0, "200000"}, {10733, 0, "100000"}, {10734, 0, "0"}}},
        {__LINE__, "compensated above paid on its row: 0, never negative", rows(RV_NULL, "50000", "80000", "4000000"),
         {{10725, 0, "50000"}, {10730, 0, "0"}, {10734, 0, "0"}}},
        {__LINE__, "a loss: the threshold is 0", rows("200000", "100000", RV_NULL, "-500000"),
         {{10730, 0, "300000"}, {10732, 0, "0"}, {10733, 0, "0"}, {10734, 0, "300000"}}},
        {__LINE__, "no income: the threshold stays empty", rows("200000", "100000", RV_NULL, RV_NULL),
         {{10730, 0, "300000"}, {10731, 0, RV_NULL}, {10732, 0, RV_NULL}, {10733, 0, RV_NULL},
          {10734, 0, "300000"}}},
        {__LINE__, "no rows: every total empty", {},
         {{10724, 0, RV_NULL}, {10728, 0, RV_NULL}, {10730, 0, RV_NULL}, {10734, 0, RV_NULL}}},
        {__LINE__, "typed notice totals join the paid and compensated totals",
         {{10721, 0, "7000"}, {10722, 0, "50000"}, {10723, 0, "10000"}, {10753, 0, "100000"}, {10755, 0, "5000"},
          {7724, 0, "4000000"}},
         {{10726, 0, "150000"}, {10727, 0, "15000"}, {10728, 0, "150000"}, {10729, 0, "15000"},
          {10734, 0, "35000"}}},
    });
    // clang-format on
}

// A compensation (insurance and the like) takes off only the expense it was
// paid for, up to that expense; what it pays beyond it is not taken off the
// other expenses (Income Tax Act art. 73(1), Basic Circular 73-9). Rows 0 to
// 2 pay 150,000 (a hospital stay), 80,000 and 60,000; the income 2,760,000
// gives the threshold 100,000 (5 % is 138,000).
TEST_F(MedicalStatement, ACompensationTakesOffOnlyItsOwnExpense)
{
    auto stay = [](const char* compensated) {
        return std::vector<RvCell>{{10753, 0, "150000"},
                                   {10755, 0, compensated},
                                   {10753, 1, "80000"},
                                   {10753, 2, "60000"},
                                   {7724, 0, "2760000"}};
    };
    // clang-format off
    Run({"SITE_IRY"}, {
        // 200,000 paid back on the 150,000 stay counts 150,000: 290,000 -
        // 150,000 = 140,000, less 100,000: 40,000 (the whole 200,000 left
        // 90,000 and no deduction).
        {__LINE__, "paid back beyond the stay: up to the stay", stay("200000"),
         {{10724, 0, "290000"}, {10725, 0, "150000"}, {10727, 0, "150000"}, {10729, 0, "150000"},
          {10730, 0, "140000"}, {10733, 0, "100000"}, {10734, 0, "40000"}}},
        {__LINE__, "paid back exactly the stay: as before", stay("150000"),
         {{10725, 0, "150000"}, {10730, 0, "140000"}, {10734, 0, "40000"}}},
        {__LINE__, "paid back part of the stay: as before", stay("100000"),
         {{10725, 0, "100000"}, {10730, 0, "190000"}, {10734, 0, "90000"}}},
        // Each row is held to its own amount: 200,000 on the stay counts
        // 150,000, 70,000 on the 60,000 row counts 60,000, 5,000 on the
        // 80,000 row counts whole.
        {__LINE__, "every row up to its own amount",
         Join(stay("200000"), {{10755, 1, "5000"}, {10755, 2, "70000"}}),
         {{10725, 0, "215000"}, {10730, 0, "75000"}, {10734, 0, "0"}}},
        // A notice's compensation joins the total as typed: the notice
        // totals pair no payment with its compensation.
        {__LINE__, "a notice total's compensation joins whole",
         Join(stay("200000"), {{10722, 0, "10000"}, {10723, 0, "30000"}}),
         {{10725, 0, "150000"}, {10726, 0, "300000"}, {10727, 0, "180000"}, {10730, 0, "120000"},
          {10734, 0, "20000"}}},
    });
    // clang-format on
}

// Under entry method 1 the continuation-total row shows the continuation
// sheets' columns as typed (row 16 pays 10,000, 15,000 paid back), but the
// compensated total counts the rows themselves, row 16 up to its 10,000, and
// not the continuation-total row.
TEST_F(MedicalStatement, TheContinuationTotalRowIsNotCountedInTheCompensatedTotal)
{
    const std::vector<RvCell> calculating = {{10742, 15, RV_NULL, 4}, {10753, 15, RV_NULL, 4}, {10755, 15, RV_NULL, 4}};
    // clang-format off
    Run({"SITE_IRY"}, {
        {__LINE__, "row 16 paid back beyond its amount",
         Join({{{10739, 0, "1"}, {10753, 0, "40000"}, {10753, 16, "10000"}, {10755, 16, "15000"}}, calculating}),
         {{10742, 15, "次葉合計"}, {10753, 15, "10000"}, {10755, 15, "15000"}, {10756, 15, RV_NULL},
          {10735, 0, "10000"}, {10736, 0, "15000"}, {10768, 0, "15000"},
          {10724, 0, "50000"}, {10725, 0, "10000"}, {10730, 0, "40000"}}},
    });
    // clang-format on
}

TEST_F(MedicalStatement, AddressByTheJurisdictionBasis)
{
    const std::vector<RvCell> sources = {
        {29, 0, "東京都千代田区"}, {30, 0, "一丁目"}, {51, 0, "大阪市北区"}, {52, 0, "二丁目"}};
    // clang-format off
    Run({"SITE_IRY"}, {
        {__LINE__, "住所 (0): the domicile", Join(sources, {{19, 0, "0"}}),
         {{10719, 0, "東京都千代田区"}, {10720, 0, "一丁目"}}},
        {__LINE__, "居所 (1): the other address", Join(sources, {{19, 0, "1"}}),
         {{10719, 0, "大阪市北区"}, {10720, 0, "二丁目"}}},
        {__LINE__, "事業所等 (2): the other address", Join(sources, {{19, 0, "2"}}),
         {{10719, 0, "大阪市北区"}, {10720, 0, "二丁目"}}},
    });
    // clang-format on
}

TEST_F(MedicalStatement, TakeOverWithTheContinuationTotalRow)
{
    // 20 receipts under entry method 1: rows 0 to 14 hold receipts 0 to 14,
    // row 15 the continuation total of receipts 15 to 19 (16,000 to 20,000),
    // which rows 16 to 20 hold.
    const std::vector<RvCell> inputs =
        Join({{{10739, 0, "1"}},
              Selected({"160", "3051"}),
              Receipts(20),
              {{17926, 3, "TRUE"}, {17935, 16, "500"}, {17917, 0, "3000"}, {17918, 0, "20000"}, {17919, 0, "700"}}});
    // clang-format off
    const RvModeScenario s = {{__LINE__, "20 receipts, entry method 1", inputs,
        {{10761, 20, "21"}, {10761, 21, kNoRow},
         {10743, 0, "病院0"}, {10753, 0, "1000"}, {10743, 14, "病院14"}, {10753, 14, "15000"},
         {10742, 15, "次葉合計"}, {10743, 15, RV_NULL}, {10753, 15, "90000"}, {10755, 15, "500"},
         {10754, 15, RV_NULL}, {10756, 15, RV_NULL},
         {10743, 16, "病院15"}, {10753, 16, "16000"}, {10755, 17, "500"}, {10753, 20, "20000"},
         {10745, 3, "TRUE"}, {10746, 3, "TRUE"}, {10746, 4, RV_NULL},
         {10724, 0, "210000"}, {10725, 0, "500"}, {10735, 0, "90000"}, {10736, 0, "500"},
         {10767, 0, "90000"}, {10768, 0, "500"}, {10767, 1, kNoRow},
         // the notice totals calculate while the receipts input sheet is selected
         {10721, 0, "3000"}, {10722, 0, "20000"}, {10723, 0, "700"},
         {10726, 0, "230000"}, {10727, 0, "1200"}, {10740, 0, "TRUE"}, {10759, 0, "TRUE"}}},
        {{10742, 0, 2}, {10753, 0, 2}, {10755, 14, 2}, {10753, 16, 2}, {10743, 20, 2},
         {10742, 15, 4}, {10743, 15, 4}, {10744, 15, 4}, {10753, 15, 4}, {10755, 15, 4},
         {10721, 0, 4}, {10722, 0, 4}, {10723, 0, 4}}};
    // clang-format on
    Run({"SITE_IRY"}, {s.run});
    ExpectModesOf(s);
}

TEST_F(MedicalStatement, TakeOverWithoutTheContinuationTotalRow)
{
    // clang-format off
    Run({"SITE_IRY"}, {
        {__LINE__, "20 receipts, entry method 0: 20 rows, row 15 an ordinary row",
         Join({Selected({"160", "3051"}), Receipts(20)}),
         {{10761, 19, "20"}, {10761, 20, kNoRow}, {10742, 15, RV_NULL}, {10753, 15, "16000"},
          {10743, 15, "病院15"}, {10753, 19, "20000"}, {10724, 0, "210000"}, {10735, 0, "74000"},
          {10767, 0, "74000"}, {10759, 0, "FALSE"}}},
        {__LINE__, "10 receipts, entry method 1: 16 rows, rows 10 to 14 empty",
         Join({{{10739, 0, "1"}}, Selected({"160", "3051"}), Receipts(10)}),
         {{10753, 9, "10000"}, {10753, 10, RV_NULL}, {10743, 14, RV_NULL}, {10742, 15, "次葉合計"},
          {10753, 15, RV_NULL}, {10761, 15, "16"}, {10761, 16, kNoRow}, {10724, 0, "55000"},
          {10767, 0, kNoRow}}},
        {__LINE__, "a change of the receipts rebuilds the rows, typed rows are replaced",
         Join({Selected({"160", "3051"}), Receipts(2)}),
         {{10753, 1, "2000"}, {10724, 0, "3000"}},
         {{{{10753, 1, "9000"}, {17934, 0, "4000"}}, {{10753, 0, "4000"}, {10753, 1, "2000"}, {10724, 0, "6000"}}},
          {{{17924, 2, "薬局"}}, {{10743, 2, "薬局"}, {10753, 2, RV_NULL}, {10724, 0, "6000"}}}}},
        {__LINE__, "the receipts input sheet not selected: the rows stay as typed",
         Join({Selected({"160"}), Receipts(3), {{10753, 0, "500"}}}),
         {{10753, 0, "500"}, {10753, 1, kNoRow}, {10743, 0, RV_NULL}, {10724, 0, "500"}, {10740, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(MedicalStatement, DeselectingTheReceiptsSheetEmptiesTheRows)
{
    // The receipts input sheet is row 1 of the selection.
    const std::vector<RvCell> inputs =
        Join({Selected({"160", "3051"}), Receipts(3), {{17926, 1, "TRUE"}, {17917, 0, "3000"}}});
    // clang-format off
    const RvModeScenario s = {{__LINE__, "deselected", inputs, {{10753, 1, "2000"}, {10745, 1, "TRUE"}, {10721, 0, "3000"}},
        {{{{371, 1, "FALSE"}},
          {{10753, 0, RV_NULL}, {10754, 0, RV_NULL}, {10743, 1, RV_NULL}, {10745, 1, "FALSE"}, {10746, 1, RV_NULL},
           {10724, 0, RV_NULL}, {10721, 0, RV_NULL}, {10761, 15, "16"}}}}},
        {{10753, 0, 1}, {10743, 1, 1}, {10742, 15, 1}, {10721, 0, 1}, {10722, 0, 1}}};
    // clang-format on
    Run({"SITE_IRY"}, {s.run});
    ExpectModesOf(s);
}

TEST_F(MedicalStatement, ARowThatCalculatesKeepsItsMirror)
{
    // Row 1 put into mode 4 shows what it calculates (nothing under entry
    // method 0); an amount written into it is refused and its mirror keeps
    // what was stored before, so the total does not change. A row in input
    // mode stores the amount and its mirror.
    // clang-format off
    Run({"SITE_IRY"}, {
        {__LINE__, "refused in mode 4, stored in mode 2",
         {{10753, 0, "1000"}, {10753, 1, "2000"}, {10753, 1, RV_NULL, 4}},
         {{10753, 1, RV_NULL}, {10754, 1, "2000"}, {10724, 0, "3000"}},
         {{{Refused(10753, 1, "50000")}, {{10753, 1, RV_NULL}, {10754, 1, "2000"}, {10724, 0, "3000"}}},
          {{{10753, 0, "7000"}}, {{10753, 0, "7000"}, {10754, 0, "7000"}, {10724, 0, "9000"}}}}},
        {__LINE__, "the continuation-total row refuses a write; the total counts the rows once",
         Join({{{10739, 0, "1"}}, Selected({"160", "3051"}), Receipts(17)}),
         {{10753, 15, "33000"}, {10724, 0, "153000"}},
         {{{Refused(10753, 15, "50000")}, {{10753, 15, "33000"}, {10754, 15, RV_NULL}, {10724, 0, "153000"}}}}},
    });
    // clang-format on
}

// A taken-over row is input (mode 2): a write stores the amount and its
// mirror, until the next take-over rebuilds the rows (which a full
// recalculation does while the receipts input sheet is selected, so the
// scenario runs without one).
TEST_F(MedicalStatement, ATakenOverRowTakesAWriteAndItsMirror)
{
    MakeFamilies({"SITE_IRY"});
    std::string why;
    for (const RvCell& c : Join({Selected({"160", "3051"}), Receipts(2)}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    ASSERT_EQ(Mode(10753, 0), 2);
    EXPECT_EQ(ValueText(10724, 0), "3000");
    ASSERT_TRUE(SetValue({10753, 0, "5000"}, why)) << why;
    EXPECT_EQ(ValueText(10753, 0), "5000");
    EXPECT_EQ(ValueText(10754, 0), "5000");
    EXPECT_EQ(ValueText(10724, 0), "7000");
}

TEST_F(MedicalStatement, PageNumbersAndContinuationSheets)
{
    // clang-format off
    Run({"SITE_IRY"}, {"RvSITE_IRY_Page"}, {
        {__LINE__, "last content at row 41: three pages",
         {{10753, 41, "100"}, {10763, 0, "3"}},
         {{10765, 0, "1/3"}, {10765, 1, "2/3"}, {10765, 2, "3/3"}, {10765, 3, kNoRow},
          // rows 16 to 40 and 41: two continuation sheets, the amount on the second
          {10767, 0, RV_NULL}, {10767, 1, "100"}, {10767, 2, kNoRow}},
         {{{{10763, 0, "4"}}, {{10765, 2, "3/3"}, {10765, 3, RV_NULL}, {10765, 4, kNoRow}}},
          {{{10763, 0, "1"}}, {{10765, 0, kNoRow}}}}},
        {__LINE__, "content up to row 15 only: the page rows stay empty",
         {{10743, 15, "薬局"}, {10763, 0, "2"}},
         {{10765, 0, RV_NULL}, {10765, 1, RV_NULL}, {10767, 0, kNoRow}}},
        {__LINE__, "a flag's print copy counts as content",
         {{10745, 16, "TRUE"}, {10763, 0, "2"}},
         {{10765, 0, "1/2"}, {10765, 1, "2/2"}, {10767, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(MedicalStatement, PayeeLongerThanEfilingAllows)
{
    // Upper and lower line together: 31 characters are too long, 30 are not;
    // a double-byte character counts as one.
    const std::string fifteen = "あいうえおかきくけこさしすせそ";
    // clang-format off
    Run({"SITE_IRY"}, {
        {__LINE__, "31 characters",
         {{10743, 0, Stored(fifteen)}, {10744, 0, Stored(fifteen + "た")}},
         {{10757, 0, Stored(fifteen + fifteen + "た")}, {10758, 0, "TRUE"}}},
        {__LINE__, "30 characters", {{10743, 0, Stored(fifteen)}, {10744, 0, Stored(fifteen)}},
         {{10758, 0, "FALSE"}}},
        {__LINE__, "30 single-byte and one double-byte character on a continuation sheet",
         {{10743, 16, "abcdefghijklmnopqrstuvwxyz0123"}, {10744, 16, "あ"}}, {{10758, 16, "TRUE"}}},
    });
    // clang-format on
}

// The statement's item classes, counted by their class-name prefixes, and
// those that read nothing.
TEST_F(MedicalStatement, ItemClassesOfTheFamily)
{
    MakeFamilies({"SITE_IRY"});
    const RvClassCount own = CountItemClasses(10719, 10772, "CRvSITE_IRY_");
    EXPECT_EQ(own.classes, 34);
    EXPECT_EQ(own.readNothing, 4);
    const RvClassCount sheets = CountItemClasses(10719, 10772, "CRvSITE_IRZ_");
    EXPECT_EQ(sheets.classes, 2);
    EXPECT_EQ(sheets.readNothing, 1);
}

}  // namespace
