// Page 2 of the blue agricultural statement: the harvest total, the stock and
// sales totals that page 1 takes, the hired-labour table, the family-employee
// list rebuilt from the basic information with its four printed lines and
// their totals, the total by the family-employee mode and the print items.
// Scenarios worked out by hand. The basic information is real: the spouse's
// title comes from the taxpayer's sex, the ages from the dates of birth
// counted to the return's date; its dependants' rows are given as the
// record's table brings them.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

using namespace kittest;

namespace {

class Kuan020 : public CRvKitTest {
protected:
    // The family's items with the rows the record's tables give: two rows of
    // hired labour, the four printed family-employee lines and five dependant
    // rows of the basic information.
    void MakePage()
    {
        m_Factory->MakeFamilies({"KUAN"});
        CIDObject::zSetArraySize(4771, 2);
        for (int id = 4774; id <= 4781; ++id)
            CIDObject::zSetArraySize(id, 4);
        CIDObject::zSetArraySize(333, 5);
    }
};

// The return's date: the ages are counted to 31 December 2024.
const RvCell kReturnDate = {10, 0, "20241231"};

// The spouse as a family employee of this statement (relation position 1
// "専従者", the statement's flag TRUE): "妻" of a male taxpayer (sex 60 at
// position 0), born 15 June 1979 (45); months, salary, bonus, withholding.
std::vector<RvCell> Spouse(const char* salary, const char* bonus, const char* tax)
{
    return {{79, 0, "妻"},    {60, 0, "0"},   {81, 0, "19790615"}, kReturnDate,     {98, 0, "1"},
            {121, 0, "TRUE"}, {122, 0, "12"}, {123, 0, salary},    {124, 0, bonus}, {126, 0, tax}};
}

// Dependant row i as a family employee of this statement, born 15 June 2004
// (20).
std::vector<RvCell> Dependant(int row, const char* name, const char* salary)
{
    return {{261, row, name},   {262, row, "子"}, {263, row, "20040615"}, kReturnDate,      {286, row, "1"},
            {311, row, "TRUE"}, {312, row, "12"}, {313, row, salary},     {314, row, "10"}, {316, row, "1"}};
}

TEST_F(Kuan020, TheHarvestTotal)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "the third table's column counts in hundredths",
         {{4691, 0, "600"}, {4691, 1, "400"}, {4713, 0, "250"}}, {{4661, 0, "1002.5"}}},
        {__LINE__, "only the third table", {{4713, 0, "250"}}, {{4661, 0, "2.5"}}},
        {__LINE__, "no third table", {{4691, 0, "1000"}, {4702, 0, "5"}}, {{4661, 0, "1005"}}},
        {__LINE__, "no harvest at all", {}, {{4661, 0, RV_NULL}}},
        {__LINE__, "typed over", {{4713, 0, "250"}, {4661, 0, "7", IDC_IC_INPUT}}, {{4661, 0, "7"}}},
    });
    // clang-format on
}

TEST_F(Kuan020, StocksSalesAndOtherIncomeReachPageOne)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "each total adds its column over every row of its tables",
         {{4694, 0, "1"}, {4705, 0, "2"}, {4716, 0, "4"}, {4698, 0, "8"}, {4709, 0, "16"}, {4720, 0, "32"},
          {4695, 0, "1"}, {4706, 0, "2"}, {4717, 0, "4"}, {4728, 0, "10"}, {4728, 1, "20"}, {4696, 0, "100"},
          {4732, 0, "5"}, {4732, 1, "6"}, {4737, 0, "1"}, {4745, 0, "2"}, {4753, 0, "4"}, {4761, 0, "8"},
          {4740, 0, "1"}, {4748, 0, "2"}, {4756, 0, "4"}, {4764, 0, "8"}},
         {{4662, 0, "7"}, {4588, 0, "7"}, {4665, 0, "56"}, {4589, 0, "56"}, {4663, 0, "7"}, {4666, 0, "37"},
          {4584, 0, "37"}, {4664, 0, "100"}, {4667, 0, "100"}, {4585, 0, "100"}, {4668, 0, "11"},
          {4586, 0, "11"}, {4669, 0, "15"}, {4619, 0, "15"}, {4670, 0, "15"}, {4620, 0, "15"}}},
        {__LINE__, "every table's column counts its second row, the second sales line included",
         {{4694, 1, "1"}, {4705, 1, "2"}, {4716, 1, "4"}, {4695, 1, "8"}, {4706, 1, "16"}, {4717, 1, "32"},
          {4696, 1, "64"}, {4707, 1, "128"}, {4718, 1, "256"}, {4698, 1, "512"}, {4709, 1, "1024"},
          {4720, 1, "2048"}, {4728, 1, "4096"}, {4729, 1, "8192"}, {4732, 1, "3"},
          {4737, 1, "1"}, {4745, 1, "2"}, {4753, 1, "4"}, {4761, 1, "8"},
          {4740, 1, "16"}, {4748, 1, "32"}, {4756, 1, "64"}, {4764, 1, "128"}},
         {{4662, 0, "7"}, {4663, 0, "56"}, {4664, 0, "448"}, {4665, 0, "3584"}, {4666, 0, "4152"},
          {4584, 0, "4152"}, {4667, 0, "8640"}, {4585, 0, "8640"}, {4668, 0, "3"}, {4669, 0, "15"},
          {4670, 0, "240"}}},
        {__LINE__, "nothing entered: the totals stay null",
         {}, {{4662, 0, RV_NULL}, {4666, 0, RV_NULL}, {4667, 0, RV_NULL}, {4668, 0, RV_NULL},
              {4669, 0, RV_NULL}, {4584, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Kuan020, HiredLabour)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "only the single inputs",
         {{4673, 0, "1000"}, {4674, 0, "500"}},
         {{4675, 0, "1500"}, {4680, 0, "1500"}, {4605, 0, "1500"}, {4678, 0, "1000"}, {4679, 0, "500"},
          {4677, 0, RV_NULL}, {4681, 0, RV_NULL}},
         {{{{4672, 0, "7"}, {4676, 0, "9"}}, {{4677, 0, "7"}, {4681, 0, "9"}, {4680, 0, "1500"}}}}},
        {__LINE__, "two rows of the table",
         {{4768, 0, "10"}, {4768, 1, "20"}, {4769, 0, "100"}, {4769, 1, "200"}, {4770, 0, "1"}, {4770, 1, "2"},
          {4772, 0, "5"}},
         {{4771, 0, "101"}, {4771, 1, "202"}, {4677, 0, "30"}, {4678, 0, "300"}, {4679, 0, "3"},
          {4680, 0, "303"}, {4681, 0, "5"}, {4605, 0, "303"}}},
        {__LINE__, "each single input adds to a column that has rows",
         {{4768, 0, "10"}, {4769, 0, "100"}, {4770, 0, "1000"}, {4772, 0, "10000"},
          {4768, 1, "20"}, {4769, 1, "200"}, {4770, 1, "2000"}, {4772, 1, "20000"},
          {4672, 0, "1"}, {4673, 0, "2"}, {4674, 0, "4"}, {4676, 0, "8"}},
         {{4771, 0, "1100"}, {4771, 1, "2200"}, {4675, 0, "6"}, {4677, 0, "31"}, {4678, 0, "302"},
          {4679, 0, "3004"}, {4680, 0, "3306"}, {4681, 0, "30008"}, {4605, 0, "3306"}}},
    });
    // clang-format on
}

TEST_F(Kuan020, TheFamilyEmployeeListAndItsPrintedLines)
{
    const std::vector<RvCell> six =
        Join({Spouse("1000", "100", "7"), Dependant(0, "子0", "100"), Dependant(1, "子1", "200"),
              Dependant(2, "子2", "300"), Dependant(3, "子3", "400"), Dependant(4, "子4", "500")});
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "the spouse alone: one list row, one printed line",
         Spouse("1000000", "200000", "3000"),
         {{4783, 0, "妻"}, {4784, 0, "妻"}, {4785, 0, "45"}, {4786, 0, "12"}, {4787, 0, "1000000"},
          {4788, 0, "200000"}, {4789, 0, "1200000"}, {4790, 0, "3000"}, {4783, 1, "<no item>"},
          {4774, 0, "妻"}, {4775, 0, "妻"}, {4776, 0, "45"}, {4777, 0, "12"}, {4778, 0, "1000000"},
          {4779, 0, "200000"}, {4780, 0, "1200000"}, {4781, 0, "3000"}, {4774, 1, RV_NULL}, {4778, 1, RV_NULL},
          {4683, 0, "1000000"}, {4684, 0, "200000"}, {4685, 0, "1200000"}, {4686, 0, "3000"},
          {4630, 0, "1200000"}, {4682, 0, "12"}, {4688, 0, "TRUE"}}},
        {__LINE__, "six persons: the last line folds the other three",
         six,
         {{4783, 5, "子4"}, {4774, 0, "妻"}, {4774, 1, "子0"}, {4774, 2, "子1"}, {4774, 3, "その他3名"},
          {4775, 3, RV_NULL}, {4776, 3, RV_NULL}, {4777, 2, "12"}, {4777, 3, RV_NULL}, {4778, 3, "1200"},
          {4779, 3, "30"}, {4780, 3, "1230"}, {4781, 3, "3"}, {4683, 0, "2500"}, {4684, 0, "150"},
          {4685, 0, "2650"}, {4686, 0, "12"}, {4682, 0, "72"},
          {4783, 1, "子0"}, {4784, 1, "子"}, {4785, 1, "20"}, {4786, 1, "12"}, {4787, 1, "100"},
          {4788, 1, "10"}, {4789, 1, "110"}, {4790, 1, "1"}, {4775, 1, "子"}, {4776, 1, "20"},
          {4778, 1, "100"}, {4779, 1, "10"}, {4781, 1, "1"}},
         {{{{4687, 0, "1"}}, {{4682, 0, "36"}, {4688, 0, "FALSE"}}},
          {{{311, 3, "FALSE"}}, {{4774, 3, "その他2名"}, {4778, 3, "800"}, {4783, 5, "<no item>"}}},
          {{{4687, 0, RV_NULL}}, {{4682, 0, "60"}, {4688, 0, "TRUE"}}}}},
        {__LINE__, "four persons: one per line, the fourth on the last line",
         Join({Spouse("1000", "100", "7"), Dependant(0, "子0", "100"), Dependant(1, "子1", "200"),
               Dependant(2, "子2", "300")}),
         {{4774, 3, "子2"}, {4775, 3, "子"}, {4776, 3, "20"}, {4777, 3, "12"}, {4778, 3, "300"},
          {4779, 3, "10"}, {4780, 3, "310"}, {4781, 3, "1"}, {4683, 0, "1600"}, {4685, 0, "1730"}}},
        {__LINE__, "the spouse's name and title go to their own columns",
         Join({Spouse("1000", "100", "7"), {{79, 0, "花子"}}}),
         {{4783, 0, "花子"}, {4784, 0, "妻"}, {4774, 0, "花子"}, {4775, 0, "妻"}}},
        {__LINE__, "a spouse whose relation is not 専従者 is left out; the dependants start at row 0",
         Join({Spouse("1000", "100", "7"), {{98, 0, "0"}}, Dependant(0, "子0", "100")}),
         {{4783, 0, "子0"}, {4783, 1, "<no item>"}, {4774, 0, "子0"}, {4774, 1, RV_NULL}, {4685, 0, "110"}}},
        {__LINE__, "a spouse without the statement's flag is left out",
         Join({Spouse("1000", "100", "7"), {{121, 0, "FALSE"}}, Dependant(0, "子0", "100")}),
         {{4783, 0, "子0"}, {4783, 1, "<no item>"}, {4787, 0, "100"}}},
        {__LINE__, "a dependant whose relation is not 専従者 is left out",
         Join({Dependant(0, "子0", "100"), {{286, 0, "0"}}, Dependant(1, "子1", "200")}),
         {{4783, 0, "子1"}, {4783, 1, "<no item>"}, {4787, 0, "200"}}},
        {__LINE__, "a dependant without the statement's flag is left out",
         Join({Dependant(0, "子0", "100"), {{311, 0, "FALSE"}}, Dependant(1, "子1", "200")}),
         {{4783, 0, "子1"}, {4783, 1, "<no item>"}, {4787, 0, "200"}}},
        {__LINE__, "a spouse without a name is left out",
         Join({Spouse("1000", "100", "7"), {{79, 0, RV_NULL}}, Dependant(0, "子0", "100")}),
         {{4783, 0, "子0"}, {4783, 1, "<no item>"}, {4787, 0, "100"}}},
        {__LINE__, "a dependant without a name is left out",
         Join({Dependant(0, RV_NULL, "100"), Dependant(1, "子1", "200")}),
         {{4783, 0, "子1"}, {4783, 1, "<no item>"}, {4787, 0, "200"}}},
        {__LINE__, "nobody: no list rows, the totals are null", {},
         {{4783, 0, "<no item>"}, {4774, 0, RV_NULL}, {4685, 0, RV_NULL}, {4682, 0, RV_NULL},
          {4630, 0, RV_NULL}, {4688, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(Kuan020, ThePrintItems)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "the names from page 1 and the number text",
         {{3, 0, "ノウカ"}, {4, 0, "農家太郎"}, {12, 0, "6"}, {20, 0, "0001"}},
         {{4653, 0, "6"}, {4654, 0, "06"}, {4655, 0, "ノウカ"}, {4656, 0, "ノウカ"}, {4657, 0, "農家太郎"},
          {4658, 0, "農家太郎"}, {4659, 0, "0001"}, {4794, 0, "6"}, {4795, 0, "06"}, {4796, 0, "ノウカ"},
          {4797, 0, "農家太郎"}, {4798, 0, "0001"}},
         {{{{501, 0, "FALSE"}, {509, 0, "FALSE"}, {504, 0, "FALSE"}},
           {{4653, 0, RV_NULL}, {4654, 0, RV_NULL}, {4797, 0, RV_NULL}, {4659, 0, RV_NULL}, {4794, 0, "6"},
            {4658, 0, "農家太郎"}, {4798, 0, "0001"}}}}},
        {__LINE__, "the other options each gate their own print item",
         {{3, 0, "ノウカ"}, {4, 0, "農家太郎"}, {12, 0, "6"}, {20, 0, "0001"}, {502, 0, "FALSE"}, {503, 0, "FALSE"},
          {507, 0, "FALSE"}, {508, 0, "FALSE"}, {510, 0, "FALSE"}},
         {{4656, 0, RV_NULL}, {4658, 0, RV_NULL}, {4794, 0, RV_NULL}, {4795, 0, RV_NULL}, {4796, 0, RV_NULL},
          {4798, 0, RV_NULL}, {4653, 0, "6"}, {4797, 0, "農家太郎"}, {4659, 0, "0001"}, {4655, 0, "ノウカ"},
          {4657, 0, "農家太郎"}}},
    });
    // clang-format on
}

// The harvest total starts calculated and may be switched to input; the
// printed family-employee lines are always calculated; the totals and the
// name mirrors are calculated only.
TEST_F(Kuan020, StartingModes)
{
    MakeFamilies({"KUAN"});
    for (int id = 4774; id <= 4781; ++id)
        CIDObject::zSetArraySize(id, 4);
    ExpectModes({
        {__LINE__, 4661, 0, IDC_IC_CALC},       {__LINE__, 4774, 0, IDC_IC_CALC_FIXED},
        {__LINE__, 4775, 1, IDC_IC_CALC_FIXED}, {__LINE__, 4776, 2, IDC_IC_CALC_FIXED},
        {__LINE__, 4777, 3, IDC_IC_CALC_FIXED}, {__LINE__, 4778, 0, IDC_IC_CALC_FIXED},
        {__LINE__, 4779, 1, IDC_IC_CALC_FIXED}, {__LINE__, 4781, 3, IDC_IC_CALC_FIXED},
        {__LINE__, 4780, 0, -1},                {__LINE__, 4655, 0, -1},
        {__LINE__, 4657, 0, -1},                {__LINE__, 4680, 0, -1},
        {__LINE__, 4685, 0, -1},
    });
}

}  // namespace
