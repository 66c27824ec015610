// Return form A, page 2: the income breakdown lines, the sums of the tax
// withheld, the occasional income, the shared texts, the resident-tax marks
// and lines 00260 and 00265. Scenarios worked out by hand from the page's
// rules; the list builder (tested on its own) makes the columns and sums
// from the salary and pension figures; those and the occasional income are
// given by hand.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaPage2Income : public CSisaPage2Test {
protected:
    SisaPage2Income()
    {
        m_StandInFirst.push_back(7962);
        m_StandInFirst.push_back(7963);
        // The salary and pension figures of the income by kind, from which
        // the list builder makes the lines.
        for (int id : {7880, 7884, 7883, 7890, 7889})
            m_StandInFirst.push_back(id);
    }
};

// The page's breakdown table brings three rows.
const std::vector<RvCell> kThreeRows = {{8842, 2, RV_ROWS}, {8843, 2, RV_ROWS}, {8846, 2, RV_ROWS},
                                        {8847, 2, RV_ROWS}, {8848, 2, RV_ROWS}, {8849, 2, RV_ROWS},
                                        {8850, 2, RV_ROWS}, {8851, 2, RV_ROWS}, {8852, 2, RV_ROWS},
                                        {8853, 2, RV_ROWS}};

const std::vector<RvCell> kSalaryAndPension = {{8825, 0, "0"},     {7880, 0, "株式会社A"}, {7881, 0, "3000000"},
                                               {7884, 0, "60000"}, {7883, 0, "50000"},     {7888, 0, "1200000"},
                                               {7890, 0, "12000"}, {7889, 0, "10000"}};

TEST_F(SisaPage2Income, TheLinesShowTheirColumnsRowByRow)
{
    // clang-format off
    Page2({
        {__LINE__, "two built lines and an empty third row", Join(kThreeRows, kSalaryAndPension),
         {{8842, 0, "給与"}, {8846, 0, "株式会社A"}, {8848, 0, RV_NULL}, {8850, 0, "3000000"}, {8852, 0, "50000"},
          {8842, 1, "雑(年金等)"}, {8846, 1, RV_NULL}, {8850, 1, "1200000"}, {8852, 1, "10000"},
          {8842, 2, RV_NULL}, {8850, 2, RV_NULL}, {8852, 2, RV_NULL},
          {8686, 0, "72000"}, {8688, 0, "(               )"}, {8689, 0, "60000"}},
         // A typed line stands while the columns change.
         {{{{8850, 1, "1000000", IDC_IC_INPUT}, {7888, 0, "1300000"}}, {{8850, 1, "1000000"}, {8851, 1, "1300000"}}}}},
        {__LINE__, "an upper sum of 0 still prints the parenthesis",
         Join(kThreeRows, {{8825, 0, "0"}, {7883, 0, "1000"}, {7884, 0, "0"}}),
         {{8686, 0, "0"}, {8688, 0, "(               )"}},
         {{{{7884, 0, RV_NULL}}, {{8686, 0, RV_NULL}, {8688, 0, RV_NULL}}}}},
    });
    // clang-format on
    EXPECT_EQ(Mode(8686), IDC_IC_CALC_FIXED);
}

TEST_F(SisaPage2Income, TheLowerSumByEntryMethod)
{
    const std::vector<RvCell> typed = Join({kThreeRows, kSalaryAndPension,
                                            {{8852, 0, "1000", IDC_IC_INPUT}, {8852, 1, RV_NULL, IDC_IC_INPUT},
                                             {8852, 2, "500", IDC_IC_INPUT}}});
    // clang-format off
    Page2({
        {__LINE__, "manual entry: the typed lines over all rows", Join(typed, {{8825, 0, "3"}}), {{8689, 0, "1500"}}},
        {__LINE__, "method 0: the builder's sum, whatever the lines hold", typed,
         {{8689, 0, "60000"}, {8690, 0, "60000"}},
         {{{{7889, 0, "20000"}}, {{8689, 0, "70000"}}}}},
        {__LINE__, "no valid method: null", Join(typed, {{8825, 0, "9"}}), {{8689, 0, RV_NULL}},
         {{{{8825, 0, RV_NULL}}, {{8689, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Income, TheSingleLines)
{
    // clang-format off
    Page2({
        {__LINE__, "occasional income, shared texts, D3850 amounts",
         {{7962, 0, "500000"}, {7963, 0, "80000"}, {9660, 0, "テキスト1"}, {9661, 0, "テキスト2"},
          {8830, 0, "1200"}, {8832, 0, "300"}},
         {{8691, 0, "500000"}, {8692, 0, "80000"}, {8779, 0, "テキスト1"}, {8780, 0, "テキスト2"}, {8807, 0, "1500"}},
         {{{{8830, 0, RV_NULL}}, {{8807, 0, "300"}}}, {{{8832, 0, RV_NULL}}, {{8807, 0, RV_NULL}}},
          // A typed text stands while its source changes.
          {{{8779, 0, "手入力", IDC_IC_INPUT}, {9660, 0, "別"}}, {{8779, 0, "手入力"}}}}},
        {__LINE__, "resident tax from the salary", {{3308, 0, "1"}}, {{8810, 0, "TRUE"}, {8811, 0, "FALSE"}}},
        {__LINE__, "resident tax paid directly", {{3308, 0, "2"}}, {{8810, 0, "FALSE"}, {8811, 0, "TRUE"}}},
        {__LINE__, "no choice made (code 0)", {{3308, 0, "0"}}, {{8810, 0, "FALSE"}, {8811, 0, "FALSE"}}},
        {__LINE__, "an empty choice", {}, {{8810, 0, "FALSE"}, {8811, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Income, TheDividendsAndSecuritiesLineIsAnInputWithoutTheDocuments)
{
    // Without the account and dividend documents (flag 174 off) the line is a
    // fixed input that starts empty; selecting them makes it calculate.
    Page2({{__LINE__, "no documents: a fixed empty input", {{18227, 0, "1000"}}, {{8808, 0, RV_NULL}}}});
    EXPECT_EQ(Mode(8808), IDC_IC_INPUT_FIXED);
    Page2({{__LINE__, "the dividend documents selected", Join(Selected({"3091"}), {{18227, 0, "1000"}}),
            {{8808, 0, "1000"}}}});
    EXPECT_EQ(Mode(8808), IDC_IC_CALC);
}

TEST_F(SisaPage2Income, TheDividendsAndSecuritiesAmount)
{
    const std::vector<RvCell> report = {{8808, 0, RV_NULL, IDC_IC_CALC}, {18300, 2, RV_ROWS}, {18279, 0, "1"},
                                        {18279, 1, "0"}, {18279, 2, "2"}, {18290, 0, "100"}, {18290, 1, "200"},
                                        {18290, 2, "300"}, {18314, 0, "50"}, {18227, 0, "1000"}};
    // clang-format off
    Page2({
        {__LINE__, "the securities report: rows of code 1 and 2 and the other groups whole",
         Join(report, {{375, 0, "3101"}, {371, 0, "TRUE"}}), {{8808, 0, "450"}},
         {{{{375, 1, "3091"}, {371, 1, "TRUE"}}, {{8808, 0, "1450"}}},
          {{{8809, 0, "TRUE"}}, {{8808, 0, RV_NULL}}}}},
        {__LINE__, "the dividend documents alone", Join(report, {{375, 0, "3091"}, {371, 0, "TRUE"}}),
         {{8808, 0, "1000"}}},
        {__LINE__, "neither sheet selected: null", report, {{8808, 0, RV_NULL}}},
        {__LINE__, "selected but every amount null: null",
         {{8808, 0, RV_NULL, IDC_IC_CALC}, {375, 0, "3101"}, {371, 0, "TRUE"}, {18300, 0, RV_ROWS}, {18279, 0, "1"}},
         {{8808, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
