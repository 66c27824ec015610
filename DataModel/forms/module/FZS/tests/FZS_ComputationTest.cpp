// The computation sheet, pages 1 and 2: the figures of the return forms, of
// page 3, of the averaging statement, of the return calculation and of the
// tax amount calculation sheet, given by hand, taken over by form A or form B
// and by the selected pages, subtracted amounts negated. Scenarios worked out
// by hand from the sheet's rules; the return kind (5), the return date (10,
// which gives the year 15) and the form selection (375, 371) are real.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FzsComputation : public CRvKitTest {
protected:
    FzsComputation()
    {
        // The return forms' lines, page 3, the averaging statement, the return
        // calculation's separate taxation and the tax amount calculation sheet.
        m_StandInFirst = {
            8448,  8458,  8464,  8465,  8466,  8467,  8469,  8471,  8473,  8475,  8479,  8482,  8489,  8494,  8497,
            8502,  8507,  8508,  8509,  8510,  8512,  8513,  8516,  8518,  8523,  8528,  8529,  8530,  8531,  8533,
            8534,  8535,  8537,  8973,  9003,  9005,  9007,  9008,  9009,  9011,  9017,  9018,  9020,  9022,  9024,
            9026,  9028,  9032,  9035,  9042,  9047,  9050,  9056,  9061,  9062,  9063,  9064,  9066,  9067,  9070,
            9073,  9075,  9081,  9086,  9087,  9089,  9093,  9094,  9096,  9097,  9098,  9099,  9101,  9104,  9761,
            9767,  9775,  9781,  9784,  9787,  9790,  9793,  9795,  9796,  9797,  9798,  9799,  9800,  9801,  9802,
            10844, 7695,  7696,  7697,  7698,  7699,  7702,  7703,  7704,  7707,  7711,  7712,  7713,  7714,  14683,
            14684, 14685, 14686, 14687, 14688, 14689, 14690, 14691, 14692, 14693, 14694, 14695, 14696, 14697, 14698,
            14699, 14704, 14711, 14716, 14718, 14720, 14722, 14724, 14770, 14771, 14772, 14773, 14774, 14775, 14776,
            14777, 14778, 14779, 14781, 14782, 14783, 14784, 14785, 14786, 14787, 14788, 14789, 14790, 14792, 14793};
    }
};

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kYear2024 = {{10, 0, "20241231"}};

TEST_F(FzsComputation, IncomeTaxOfFormA)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "revenue and income, the lines of form B left empty",
         Join(kFormA, {{8448, 0, "5000000"}, {8458, 0, "3560000"}, {9003, 0, "1"}, {9007, 0, "2"}, {9008, 0, "3"},
                       {9099, 0, "4"}, {8973, 0, "9"}}),
         {{26405, 0, "5000000"}, {26407, 0, "3560000"}, {26406, 0, "-1440000"}, {26408, 0, RV_NULL},
          {26409, 0, RV_NULL}, {26410, 0, RV_NULL}, {26426, 0, RV_NULL}, {26428, 0, RV_NULL}, {26440, 0, RV_NULL}}},
        {__LINE__, "only line 00030: its negation in 00040", Join(kFormA, {{8448, 0, "5000000"}}),
         {{26406, 0, "-5000000"}}},
        {__LINE__, "nothing: 00040 empty", kFormA, {{26405, 0, RV_NULL}, {26406, 0, RV_NULL}}},
        {__LINE__, "the balance, then the refund negated on both lines", Join(kFormA, {{8535, 0, "123400"}}),
         {{26439, 0, "123400"}, {26441, 0, "123400"}},
         {{{{8537, 0, "37151"}}, {{26439, 0, "-37151"}, {26441, 0, "-37151"}}}}},
        {__LINE__, "00230 negates a sum whose null terms count 0",
         Join(kFormA, {{8471, 0, "100000"}, {8482, 0, "50000"}, {9056, 0, "7"}}), {{26423, 0, "-150000"}}},
        {__LINE__, "page 3 selected: form A keeps its own lines",
         Join({kFormA, Selected({"50"}), {{8510, 0, "3000000"}, {8512, 0, "202500"}, {9761, 0, "1"}, {9795, 0, "2"},
                                          {9767, 0, "100000"}}}),
         {{26425, 0, "3000000"}, {26427, 0, "202500"}, {26426, 0, RV_NULL}, {26428, 0, RV_NULL},
          {26429, 0, "202500"}}},
        {__LINE__, "deductions and credits negated, their sums",
         Join(kFormA, {{8516, 0, "1000"}, {8518, 0, "2000"}, {8513, 0, "300"}, {8528, 0, "400"}, {8533, 0, "50"},
                       {8534, 0, "60"}, {8530, 0, "4252"}}),
         {{26430, 0, "-1000"}, {26431, 0, "-2000"}, {26432, 0, "-700"}, {26433, 0, "-3700"}, {26437, 0, "-50"},
          {26438, 0, "-60"}, {26435, 0, "4252"}}},
    });
    // clang-format on
}

TEST_F(FzsComputation, IncomeTaxOfFormBByTheSelectedPages)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "no return kind is form B: its lines", {{8448, 0, "1"}, {8973, 0, "6000000"}, {9003, 0, "100"},
                                                           {9005, 0, "200"}, {9061, 0, "70"}, {9099, 0, "20000"}},
         {{26405, 0, "6000000"}, {26408, 0, "300"}, {26415, 0, "-70"}, {26440, 0, "-20000"}}},
        {__LINE__, "position 1 is form B too", {{5, 0, "1"}, {8973, 0, "6000000"}}, {{26405, 0, "6000000"}}},
        {__LINE__, "page 3: its taxable income and tax, page 2's totals",
         Join(Selected({"50"}), {{9761, 0, "4000000"}, {9795, 0, "380000"}, {9064, 0, "5000000"}, {9767, 0, "100000"},
                                 {9775, 0, "200000"}, {9796, 0, "15000"}, {9797, 0, "30000"}}),
         {{26425, 0, "4000000"}, {26427, 0, "380000"}, {26426, 0, "300000"}, {26428, 0, "45000"},
          {26429, 0, "425000"}}},
        {__LINE__, "page 4 only: no tax on the taxable income, page 2's totals",
         Join(Selected({"60"}), {{9795, 0, "380000"}, {9064, 0, "5000000"}, {9066, 0, "12345"}, {7695, 0, "1000000"}}),
         {{26425, 0, "5000000"}, {26427, 0, RV_NULL}, {26426, 0, "1000000"}, {26428, 0, "12345"},
          {26429, 0, "12345"}}},
        {__LINE__, "averaging only: its tax", Join(Selected({"180"}), {{10844, 0, "777000"}, {9064, 0, "5000000"}}),
         {{26427, 0, "777000"}, {26426, 0, RV_NULL}, {26428, 0, RV_NULL}}},
        {__LINE__, "page 3 before averaging", Join(Selected({"180", "50"}), {{10844, 0, "777000"}, {9795, 0, "380000"}}),
         {{26427, 0, "380000"}}},
        {__LINE__, "none selected: the tax table on 9064", {{9064, 0, "5000000"}},
         {{26425, 0, "5000000"}, {26427, 0, "572500"}, {26429, 0, "572500"}}},
        {__LINE__, "none selected and 9064 empty", {{9101, 0, "1"}}, {{26427, 0, RV_NULL}}},
        {__LINE__, "a refund of form B", {{9101, 0, "0"}, {9104, 0, "50000"}, {9098, 0, "10000"}},
         {{26441, 0, "-50000"}, {26439, 0, "10000"}}},
        {__LINE__, "a balance of 0", {{9101, 0, "0"}}, {{26441, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(FzsComputation, LocalTaxOfPageOne)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "credits negated and added",
         Join(kYear2024, {{14783, 0, "10000"}, {14784, 0, "20000"}, {14782, 0, "1000"}, {14786, 0, "2000"}}),
         {{26442, 0, "2025"}, {26458, 0, "-10000"}, {26459, 0, "-20000"}, {26460, 0, "-3000"}, {26461, 0, "-33000"}}},
        {__LINE__, "not computed: empty lines, the year still shown",
         Join(kYear2024, {{25321, 0, "TRUE"}, {14783, 0, "10000"}, {14698, 0, "5"}, {14696, 0, "7"}, {14792, 0, "9"}}),
         {{26442, 0, "2025"}, {26443, 0, RV_NULL}, {26452, 0, RV_NULL}, {26458, 0, RV_NULL}, {26461, 0, RV_NULL},
          {26467, 0, RV_NULL}}},
        {__LINE__, "lines 00630 to 00700",
         {{14788, 0, "100"}, {14785, 0, "50"}, {14789, 0, "7"}, {14790, 0, "8"}, {14793, 0, "300"}, {14792, 0, "400"},
          {14770, 0, "500"}, {14691, 0, "1"}, {14692, 0, "2"}},
         {{26462, 0, "150"}, {26463, 0, "150"}, {26464, 0, "-50"}, {26465, 0, "-15"}, {26468, 0, "300"},
          {26469, 0, "300"}, {26467, 0, "400"}, {26466, 0, "500"}, {26447, 0, "-3"}}},
        {__LINE__, "form B with page 3: page 2's differences",
         Join(Selected({"50"}), {{14724, 0, "3000000"}, {14698, 0, "2000000"}, {14779, 0, "90000"}, {14771, 0, "60000"}}),
         {{26452, 0, "2000000"}, {26453, 0, "1000000"}, {26454, 0, "60000"}, {26455, 0, "30000"}, {26456, 0, "90000"}}},
        {__LINE__, "form B with page 4 too", Join(Selected({"60"}), {{14724, 0, "3000000"}, {14779, 0, "90000"}}),
         {{26453, 0, "3000000"}, {26455, 0, "90000"}}},
        {__LINE__, "form A with page 3: empty",
         Join({kFormA, Selected({"50"}), {{14724, 0, "3000000"}, {14779, 0, "90000"}}}),
         {{26495, 0, "3000000"}, {26453, 0, RV_NULL}, {26455, 0, RV_NULL}}},
        {__LINE__, "form B without pages: empty", {{14724, 0, "3000000"}, {14779, 0, "90000"}},
         {{26453, 0, RV_NULL}, {26455, 0, RV_NULL}}},
        {__LINE__, "not computed: page 2's lines not taken",
         Join(Selected({"50"}), {{25321, 0, "TRUE"}, {14724, 0, "3000000"}}), {{26453, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsComputation, SeparatelyTaxedIncomeOfPageTwo)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "without page 3: the return calculation",
         {{7695, 0, "1000000"}, {7696, 0, "500000"}, {7697, 0, "100000"}, {7699, 0, "200000"}, {7702, 0, "10"},
          {7703, 0, "20"}, {7704, 0, "30"}, {9767, 0, "999"}, {9790, 0, "5"}},
         {{26472, 0, "1500000"}, {26473, 0, "300000"}, {26471, 0, "20"}, {26474, 0, "10"}, {26475, 0, "30"},
          {26476, 0, RV_NULL}, {26477, 0, RV_NULL}, {26478, 0, "1800060"}}},
        {__LINE__, "with page 3: page 3's seven lines",
         Join(Selected({"50"}), {{9767, 0, "100"}, {9775, 0, "200"}, {9781, 0, "300"}, {9784, 0, "400"},
                                 {9787, 0, "500"}, {9790, 0, "600"}, {9793, 0, "700"}, {7695, 0, "5"}}),
         {{26472, 0, "100"}, {26473, 0, "200"}, {26474, 0, "300"}, {26471, 0, "400"}, {26475, 0, "500"},
          {26476, 0, "600"}, {26477, 0, "700"}, {26478, 0, "2800"}}},
        {__LINE__, "the taxes without page 3",
         {{7713, 0, "1"}, {7707, 0, "2"}, {7711, 0, "3"}, {7712, 0, "4"}, {7714, 0, "5"}, {9801, 0, "6"}},
         {{26479, 0, "1"}, {26480, 0, "2"}, {26481, 0, "3"}, {26482, 0, "4"}, {26483, 0, "5"}, {26484, 0, RV_NULL},
          {26485, 0, RV_NULL}, {26486, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsComputation, TotalTaxOnSeparatelyTaxedIncome)
{
    const std::vector<RvCell> page3Taxes = {{9796, 0, "1000"}, {9797, 0, "2000"}, {9798, 0, "3000"}, {9799, 0, "4000"},
                                            {9800, 0, "5000"}, {9801, 0, "6000"}, {9802, 0, "7000"}, {9066, 0, "5"}};
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "form B with page 3: page 3's seven taxes", Join(Selected({"50"}), page3Taxes),
         {{26486, 0, "28000"}, {26480, 0, "1000"}, {26479, 0, "4000"}, {26485, 0, "7000"}}},
        {__LINE__, "form B with page 4 only: the tax of form B", Join(Selected({"60"}), {{9066, 0, "12345"},
                                                                                         {7707, 0, "100"}}),
         {{26486, 0, "12345"}, {26480, 0, "100"}}},
        {__LINE__, "form A with page 3: empty, the lines still from page 3",
         Join({kFormA, Selected({"50"}), page3Taxes, {{9784, 0, "400"}}}),
         {{26486, 0, RV_NULL}, {26480, 0, "1000"}, {26471, 0, "400"}}},
        {__LINE__, "form B without pages: no fallback", {{7707, 0, "100"}, {9066, 0, "5"}},
         {{26486, 0, RV_NULL}, {26480, 0, "100"}}},
    });
    // clang-format on
}

TEST_F(FzsComputation, LocalTaxOfPageTwo)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "the two differences", Join(kYear2024, {{14724, 0, "3000000"}, {14698, 0, "2000000"},
                                                           {14779, 0, "90000"}, {14771, 0, "60000"}, {14716, 0, "1"},
                                                           {14775, 0, "2"}}),
         {{26487, 0, "2025"}, {26495, 0, "1000000"}, {26503, 0, "30000"}, {26488, 0, "1"}, {26496, 0, "2"}}},
        {__LINE__, "14698 empty", {{14724, 0, "3000000"}}, {{26495, 0, "3000000"}}},
        {__LINE__, "both empty", {{14716, 0, "1"}}, {{26495, 0, RV_NULL}, {26503, 0, RV_NULL}}},
        {__LINE__, "not computed", Join(kYear2024, {{25321, 0, "TRUE"}, {14724, 0, "3000000"}, {14716, 0, "1"},
                                                    {14779, 0, "9"}}),
         {{26487, 0, "2025"}, {26488, 0, RV_NULL}, {26495, 0, RV_NULL}, {26503, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
