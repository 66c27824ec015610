// Page 1 of the blue agricultural statement: the header and print items, the
// income and expense sections with their transfers from pages 2 to 4, the
// adjustments, the income before the blue special deduction and its split by
// the text 4642, the deduction by the choice of page 4 and the income.
// Scenarios worked out by hand. The basic information is real (the
// telephone numbers 37 and 182 are given through their parts); the
// agricultural depreciation rows are real, their necessary expense 3728 typed
// in; the real-estate income 4317 (the real-estate statement's) is typed in.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

using namespace kittest;

namespace {

class Kuan010 : public CRvKitTest {
protected:
    // The family's items, with one growth-cost row (the record's table gives
    // the calculated columns their rows).
    void MakePage()
    {
        m_Factory->MakeFamilies({"KUAN"});
        for (int id : {4861, 4863, 4865})
            CIDObject::zSetArraySize(id, 1);
    }
};

TEST_F(Kuan010, IncomeExpensesAndTheIncomeBeforeTheDeduction)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "an empty page: every total is null, not 0", {},
         {{4587, 0, RV_NULL}, {4590, 0, RV_NULL}, {4618, 0, RV_NULL}, {4622, 0, RV_NULL}, {4623, 0, RV_NULL},
          {4629, 0, RV_NULL}, {4636, 0, RV_NULL}, {4641, 0, RV_NULL}, {4638, 0, RV_NULL}, {4639, 0, RV_NULL},
          {4643, 0, RV_NULL}, {4644, 0, RV_NULL}}},
        {__LINE__, "only the first expense line: a balance of -100,000",
         {{4591, 0, "100000"}},
         {{4618, 0, "100000"}, {4622, 0, "100000"}, {4623, 0, "-100000"}, {4641, 0, "-100000"},
          {4639, 0, "-100000"}, {4638, 0, RV_NULL}, {4643, 0, RV_NULL}, {4644, 0, "-100000"}}},
        {__LINE__, "sales and stocks from page 2; the sales typed over",
         {{4695, 0, "200"}, {4728, 0, "1000"}, {4732, 0, "50"}, {4694, 0, "30"}, {4698, 0, "40"}},
         {{4584, 0, "1200"}, {4585, 0, RV_NULL}, {4586, 0, "50"}, {4588, 0, "30"}, {4589, 0, "40"},
          {4587, 0, "1250"}, {4590, 0, "1260"}},
         {{{{4584, 0, "5000", IDC_IC_INPUT}}, {{4584, 0, "5000"}, {4587, 0, "5050"}, {4590, 0, "5060"}}},
          {{{4728, 0, "9"}}, {{4584, 0, "5000"}, {4590, 0, "5060"}}}}},
        {__LINE__, "expense lines from pages 2 and 3, every row of interest and land rent",
         {{4591, 0, "1"}, {4610, 0, "2"}, {4617, 0, "4"}, {4673, 0, "1000"}, {4674, 0, "500"},
          {3728, 0, "90000", IDC_IC_INPUT}, {3728, 1, "10000", IDC_IC_INPUT}, {4880, 0, "12000"}, {4880, 1, "3000"}, {4874, 0, "5000"}},
         {{4605, 0, "1500"}, {4603, 0, "100000"}, {4606, 0, "15000"}, {4607, 0, "5000"}, {4618, 0, "121507"},
          {4622, 0, "121507"}, {4623, 0, "-121507"}}},
        {__LINE__, "stocks other than products and the growth costs",
         {{4608, 0, "100"}, {4737, 0, "30"}, {4740, 0, "10"}, {4859, 0, "50"}, {4860, 0, "20"}},
         {{4619, 0, "30"}, {4620, 0, "10"}, {4621, 0, "70"}, {4622, 0, "50"}, {4623, 0, "-50"}}},
        {__LINE__, "every one of the 23 expense items counts once",
         {{4592, 0, "1"}, {4593, 0, "1"}, {4594, 0, "1"}, {4595, 0, "1"}, {4596, 0, "1"}, {4597, 0, "1"},
          {4598, 0, "1"}, {4599, 0, "1"}, {4600, 0, "1"}, {4601, 0, "1"}, {4602, 0, "1"}, {4604, 0, "1"},
          {4612, 0, "10"}, {4614, 0, "100"}, {4616, 0, "1000"}},
         {{4618, 0, "1122"}}},
        {__LINE__, "each of the 23 expense items is its own power of two",
         {{4591, 0, "1"}, {4592, 0, "2"}, {4593, 0, "4"}, {4594, 0, "8"}, {4595, 0, "16"}, {4596, 0, "32"},
          {4597, 0, "64"}, {4598, 0, "128"}, {4599, 0, "256"}, {4600, 0, "512"}, {4601, 0, "1024"},
          {4602, 0, "2048"}, {4603, 0, "4096", IDC_IC_INPUT}, {4604, 0, "8192"}, {4605, 0, "16384", IDC_IC_INPUT},
          {4606, 0, "32768", IDC_IC_INPUT}, {4607, 0, "65536", IDC_IC_INPUT}, {4608, 0, "131072"},
          {4610, 0, "262144"}, {4612, 0, "524288"}, {4614, 0, "1048576"}, {4616, 0, "2097152"},
          {4617, 0, "4194304"}},
         {{4618, 0, "8388607"}, {4622, 0, "8388607"}, {4623, 0, "-8388607"}}},
        {__LINE__, "additions and subtractions, the bad-debt reserve from page 4",
         {{4624, 0, "1"}, {4626, 0, "2"}, {4628, 0, "4"}, {4895, 0, "1000000"}, {4633, 0, "5"}, {4635, 0, "7"}},
         {{4629, 0, "7"}, {4631, 0, "55000"}, {4630, 0, RV_NULL}, {4636, 0, "55012"}, {4641, 0, "-55005"}}},
        {__LINE__, "each income line from page 2 counts once, the second sales line too",
         {{4728, 0, "1"}, {4729, 0, "20"}, {4732, 0, "400"}, {4694, 0, "4000"}, {4698, 0, "80000"}},
         {{4584, 0, "1"}, {4585, 0, "20"}, {4586, 0, "400"}, {4587, 0, "421"}, {4588, 0, "4000"},
          {4589, 0, "80000"}, {4590, 0, "76421"}}},
        {__LINE__, "the land rent adds every row of page 3",
         {{4874, 0, "5000"}, {4874, 1, "700"}},
         {{4607, 0, "5700"}, {4618, 0, "5700"}, {4622, 0, "5700"}}},
        {__LINE__, "every subtraction line counts, the balance and both totals meet in the income",
         {{4591, 0, "100"}, {4624, 0, "1"}, {4626, 0, "2"}, {4628, 0, "4"}, {4630, 0, "64", IDC_IC_INPUT},
          {4631, 0, "1000", IDC_IC_INPUT}, {4633, 0, "8"}, {4635, 0, "16"}},
         {{4623, 0, "-100"}, {4629, 0, "7"}, {4636, 0, "1088"}, {4641, 0, "-1181"}, {4639, 0, "-1181"},
          {4644, 0, "-1181"}}},
        {__LINE__, "income 1,000,000 less expenses",
         {{4584, 0, "1000000", IDC_IC_INPUT}, {4591, 0, "200000"}},
         {{4590, 0, "1000000"}, {4623, 0, "800000"}, {4641, 0, "800000"}, {4644, 0, "800000"}}},
    });
    // clang-format on
}

TEST_F(Kuan010, TheTextMovesTheIncomeBetweenItsTwoBoxes)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "without the text the amount is in 4639",
         {{4591, 0, "100"}},
         {{4639, 0, "-100"}, {4638, 0, RV_NULL}, {4640, 0, RV_NULL}},
         {{{{4642, 0, "特例"}}, {{4638, 0, "-100"}, {4639, 0, RV_NULL}, {4640, 0, "特例"}}},
          {{{4642, 0, RV_NULL}}, {{4639, 0, "-100"}, {4638, 0, RV_NULL}, {4640, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Kuan010, TheDeductionByTheChoiceAndTheIncome)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "no choice: no deduction, the income is the income before it",
         {{4641, 0, "1000000", IDC_IC_INPUT}, {4317, 0, "400000", IDC_IC_INPUT}},
         {{4643, 0, RV_NULL}, {4644, 0, "1000000"}}},
        {__LINE__, "650,000: the agricultural share after the real-estate income",
         {{4641, 0, "1000000", IDC_IC_INPUT}, {4317, 0, "400000", IDC_IC_INPUT}, {4901, 0, "1"}},
         {{4643, 0, "250000"}, {4644, 0, "750000"}}},
        {__LINE__, "550,000 taken whole by the real-estate income",
         {{4641, 0, "1000000", IDC_IC_INPUT}, {4317, 0, "800000", IDC_IC_INPUT}, {4901, 0, "2"}},
         {{4643, 0, "0"}, {4644, 0, "1000000"}}},
        {__LINE__, "550,000: the agricultural share after the real-estate income",
         {{4641, 0, "1000000", IDC_IC_INPUT}, {4317, 0, "500000", IDC_IC_INPUT}, {4901, 0, "2"}},
         {{4643, 0, "50000"}, {4644, 0, "950000"}}},
        {__LINE__, "100,000: the second pair's share; typed income wins over the sections",
         {{4591, 0, "100"}, {4641, 0, "500000", IDC_IC_INPUT}, {4317, 0, "30000", IDC_IC_INPUT}, {4901, 0, "3"}},
         {{4643, 0, "70000"}, {4644, 0, "430000"}, {4623, 0, "-100"}}},
        {__LINE__, "with both shares typed, each choice takes its own one and no choice takes neither",
         {{4641, 0, "5000", IDC_IC_INPUT}, {4903, 0, "1000", IDC_IC_INPUT}, {4905, 0, "200", IDC_IC_INPUT}},
         {{4643, 0, RV_NULL}, {4644, 0, "5000"}},
         {{{{4901, 0, "1"}}, {{4643, 0, "1000"}, {4644, 0, "4000"}}},
          {{{4901, 0, "2"}}, {{4643, 0, "1000"}, {4644, 0, "4000"}}},
          {{{4901, 0, "3"}}, {{4643, 0, "200"}, {4644, 0, "4800"}}},
          {{{4901, 0, "4"}}, {{4643, 0, RV_NULL}, {4644, 0, "5000"}}},
          {{{4901, 0, "0"}}, {{4643, 0, RV_NULL}, {4644, 0, "5000"}}}}},
    });
    // clang-format on
}

TEST_F(Kuan010, TheHeaderAndThePrintItems)
{
    const std::vector<RvCell> info = {{29, 0, "東京都"},  {30, 0, "千代田区"}, {44, 0, "農業"},  {3, 0, "ノウカ"},
                                      {4, 0, "農家太郎"}, {38, 0, "03"},       {39, 0, "1111"},  {40, 0, "2222"},
                                      {184, 0, "03"},     {185, 0, "9999"},    {186, 0, "0000"}, {12, 0, "6"},
                                      {20, 0, "0001"}};
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "the header copies the basic information; the options are TRUE", info,
         {{4568, 0, "東京都"}, {4569, 0, "千代田区"}, {4570, 0, "農業"}, {4571, 0, "ノウカ"}, {4572, 0, "ノウカ"},
          {4573, 0, "農家太郎"}, {4574, 0, "農家太郎"}, {4575, 0, "03-1111-2222"}, {4576, 0, "03-9999-0000"},
          {4578, 0, "0001"}, {4566, 0, "6"}, {4567, 0, "06"}, {4648, 0, "6"}, {4649, 0, "06"},
          {4650, 0, "ノウカ"}, {4651, 0, "農家太郎"}, {4652, 0, "0001"},
          {4579, 0, "1"}, {4580, 0, "1"}, {4581, 0, "12"}, {4582, 0, "31"}},
         {{{{489, 0, "FALSE"}, {491, 0, "FALSE"}, {498, 0, "FALSE"}},
           {{4566, 0, RV_NULL}, {4567, 0, RV_NULL}, {4574, 0, RV_NULL}, {4652, 0, RV_NULL}, {4648, 0, "6"},
            {4651, 0, "農家太郎"}, {4578, 0, "0001"}}},
          {{{4568, 0, "大阪府", IDC_IC_INPUT}, {29, 0, "京都府"}, {4, 0, "農家花子"}},
           {{4568, 0, "大阪府"}, {4573, 0, "農家花子"}, {4651, 0, "農家花子"}}}}},
        {__LINE__, "the other options each gate their own print item",
         Join(info, {{490, 0, "FALSE"}, {492, 0, "FALSE"}, {495, 0, "FALSE"}, {496, 0, "FALSE"},
                     {497, 0, "FALSE"}}),
         {{4572, 0, RV_NULL}, {4578, 0, RV_NULL}, {4648, 0, RV_NULL}, {4649, 0, RV_NULL}, {4650, 0, RV_NULL},
          {4651, 0, RV_NULL}, {4566, 0, "6"}, {4567, 0, "06"}, {4574, 0, "農家太郎"}, {4652, 0, "0001"},
          {4571, 0, "ノウカ"}}},
        {__LINE__, "the era year prints with two digits", {{12, 0, "12"}}, {{4567, 0, "12"}, {4649, 0, "12"}}},
        {__LINE__, "a name reading and a name typed over on this page print on both pages",
         Join(info, {{4571, 0, "ハナコ", IDC_IC_INPUT}, {4573, 0, "花子", IDC_IC_INPUT}}),
         {{4572, 0, "ハナコ"}, {4650, 0, "ハナコ"}, {4655, 0, "ハナコ"}, {4656, 0, "ハナコ"}, {4796, 0, "ハナコ"},
          {4574, 0, "花子"}, {4651, 0, "花子"}, {4657, 0, "花子"}, {4658, 0, "花子"}, {4797, 0, "花子"}}},
    });
    // clang-format on
}

// The header copies, the period, the transfers from the later pages and the
// income before the deduction start calculated and may be switched to input;
// the totals, the accountant's telephone and the deduction are calculated
// only.
TEST_F(Kuan010, StartingModes)
{
    MakeFamilies({"KUAN"});
    ExpectModes({
        {__LINE__, 4568, 0, IDC_IC_CALC}, {__LINE__, 4569, 0, IDC_IC_CALC}, {__LINE__, 4570, 0, IDC_IC_CALC},
        {__LINE__, 4571, 0, IDC_IC_CALC}, {__LINE__, 4573, 0, IDC_IC_CALC}, {__LINE__, 4575, 0, IDC_IC_CALC},
        {__LINE__, 4579, 0, IDC_IC_CALC}, {__LINE__, 4580, 0, IDC_IC_CALC}, {__LINE__, 4581, 0, IDC_IC_CALC},
        {__LINE__, 4582, 0, IDC_IC_CALC}, {__LINE__, 4584, 0, IDC_IC_CALC}, {__LINE__, 4585, 0, IDC_IC_CALC},
        {__LINE__, 4586, 0, IDC_IC_CALC}, {__LINE__, 4588, 0, IDC_IC_CALC}, {__LINE__, 4589, 0, IDC_IC_CALC},
        {__LINE__, 4603, 0, IDC_IC_CALC}, {__LINE__, 4605, 0, IDC_IC_CALC}, {__LINE__, 4606, 0, IDC_IC_CALC},
        {__LINE__, 4607, 0, IDC_IC_CALC}, {__LINE__, 4619, 0, IDC_IC_CALC}, {__LINE__, 4620, 0, IDC_IC_CALC},
        {__LINE__, 4621, 0, IDC_IC_CALC}, {__LINE__, 4630, 0, IDC_IC_CALC}, {__LINE__, 4631, 0, IDC_IC_CALC},
        {__LINE__, 4641, 0, IDC_IC_CALC}, {__LINE__, 4576, 0, -1},          {__LINE__, 4587, 0, -1},
        {__LINE__, 4618, 0, -1},          {__LINE__, 4636, 0, -1},          {__LINE__, 4643, 0, -1},
        {__LINE__, 4644, 0, -1},
    });
}

}  // namespace
