// Page 2 of the blue statement for business income and its other-income
// copy, made through the kit's fixture: scenarios worked out by hand from
// the statement's rules. The record is loaded with the rows its tables bring
// (the printed family lines, the wage and rent rows, the rate list) and with
// rows in the dependants' group of the basic information, whose calculated
// items (the spouse's title and the ages) are given through what they are
// calculated from; the real-estate statement's income 4317 is typed over.
// The doctors' attachment takes its own inputs: the fees (5915, a row of its
// first block, and the further amount 5987), a further amount 6042 that
// counts as actual expenses, and the computed expense 6060 where a test types
// it over.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Kuai020 : public CRvKitTest {
protected:
    Kuai020() { m_PrintOptionsOff = true; }
};

// The value a scenario expects of an item at a row that does not exist.
constexpr const char* kNoRow = "<no item>";

// The rows of a loaded record: (first ID, last ID, rows) for both copies.
std::vector<std::pair<int, int>> Rows(std::initializer_list<std::tuple<int, int, int>> ranges)
{
    std::vector<std::pair<int, int>> rows;
    for (const auto& [first, last, n] : ranges)
        for (int id = first; id <= last; ++id) {
            rows.push_back({id, n});
            rows.push_back({id + 2348, n});
        }
    return rows;
}

// The four printed family lines, the rate list's two positions and six rows
// of dependants.
std::vector<std::pair<int, int>> PrintedLines()
{
    std::vector<std::pair<int, int>> rows = Rows({{4043, 4050, 4}, {4005, 4005, 2}});
    rows.push_back({333, 6});
    return rows;
}

// The reserve's limit and amount taken and the deduction's incomes and
// amounts start calculated and may be switched to input; the printed family
// lines start calculated for good; the parts the real estate uses and the
// row totals of the printed lines are plain calculated items. The same on the
// other-income copy.
TEST_F(Kuai020, StartingModes)
{
    MakeFamilies({"KUAI"});
    for (int id : {4043, 4044, 4045, 4046, 4047, 4048, 4049, 4050})
        for (int copy : {0, 2348})
            CIDObject::zSetArraySize(id + copy, 4);
    // clang-format off
    ExpectModes({
        {__LINE__, 4007, 0, IDC_IC_CALC},       {__LINE__, 4008, 0, IDC_IC_CALC},
        {__LINE__, 4026, 0, IDC_IC_CALC},       {__LINE__, 4027, 0, IDC_IC_CALC},
        {__LINE__, 4030, 0, IDC_IC_CALC},       {__LINE__, 4032, 0, IDC_IC_CALC},
        {__LINE__, 4029, 0, -1},                {__LINE__, 4031, 0, -1},
        {__LINE__, 4043, 0, IDC_IC_CALC_FIXED}, {__LINE__, 4044, 1, IDC_IC_CALC_FIXED},
        {__LINE__, 4045, 2, IDC_IC_CALC_FIXED}, {__LINE__, 4046, 3, IDC_IC_CALC_FIXED},
        {__LINE__, 4047, 0, IDC_IC_CALC_FIXED}, {__LINE__, 4048, 3, IDC_IC_CALC_FIXED},
        {__LINE__, 4050, 3, IDC_IC_CALC_FIXED}, {__LINE__, 4049, 3, -1},
        {__LINE__, 6355, 0, IDC_IC_CALC},       {__LINE__, 6356, 0, IDC_IC_CALC},
        {__LINE__, 6374, 0, IDC_IC_CALC},       {__LINE__, 6375, 0, IDC_IC_CALC},
        {__LINE__, 6378, 0, IDC_IC_CALC},       {__LINE__, 6380, 0, IDC_IC_CALC},
        {__LINE__, 6391, 3, IDC_IC_CALC_FIXED}, {__LINE__, 6395, 3, IDC_IC_CALC_FIXED},
        {__LINE__, 6398, 3, IDC_IC_CALC_FIXED}, {__LINE__, 6397, 3, -1},
    });
    // clang-format on
}

TEST_F(Kuai020, HeaderAndTheSubmittedCopy)
{
    // clang-format off
    Run({"KUAI"}, {
        {__LINE__, "the year under its option as two digits", {{12, 0, "5"}, {393, 0, "TRUE"}},
         {{3965, 0, "5"}, {3966, 0, "05"}, {4076, 0, RV_NULL}, {4077, 0, RV_NULL}},
         {{{{393, 0, RV_NULL}}, {{3965, 0, RV_NULL}, {3966, 0, RV_NULL}}}}},
        {__LINE__, "the submitted copy follows its own option", {{12, 0, "5"}, {393, 0, "FALSE"}, {399, 0, "TRUE"}},
         {{3965, 0, RV_NULL}, {3966, 0, RV_NULL}, {4076, 0, "5"}, {4077, 0, "05"}}},
        {__LINE__, "the name mirrors of page 1 and their print copies",
         {{3, 0, "ヤマダ"}, {4, 0, "山田"}, {20, 0, "123"}, {394, 0, "TRUE"}, {396, 0, "TRUE"}, {401, 0, "TRUE"},
          {402, 0, "TRUE"}},
         {{3967, 0, "ヤマダ"}, {3968, 0, "ヤマダ"}, {3969, 0, "山田"}, {3970, 0, RV_NULL}, {3971, 0, "123"},
          {4078, 0, RV_NULL}, {4079, 0, "山田"}, {4080, 0, "123"}},
         // The mirror follows what the user typed over page 1's copy.
         {{{{3883, 0, "ヤマダタロウ", IDC_IC_INPUT}}, {{3967, 0, "ヤマダタロウ"}, {3968, 0, "ヤマダタロウ"}}}}},
        {__LINE__, "the name under its option, the submitted reading under its own",
         {{3, 0, "ヤマダ"}, {4, 0, "山田"}, {395, 0, "TRUE"}, {400, 0, "TRUE"}},
         {{3970, 0, "山田"}, {4078, 0, "ヤマダ"}, {3968, 0, RV_NULL}, {4079, 0, RV_NULL}, {4076, 0, RV_NULL}}},
        {__LINE__, "the other-income copy: its year under 429, its reading mirror 6313 of 6231",
         {{12, 0, "5"}, {3, 0, "ヤマダ"}, {429, 0, "TRUE"}, {430, 0, "TRUE"}, {436, 0, "TRUE"}, {435, 0, "TRUE"}},
         {{6314, 0, "5"}, {6315, 0, "05"}, {6313, 0, "ヤマダ"}, {6316, 0, "ヤマダ"}, {6426, 0, "ヤマダ"},
          {6424, 0, "5"}, {6425, 0, "05"}, {3965, 0, RV_NULL}, {3968, 0, RV_NULL}},
         {{{{6231, 0, "サトウ", IDC_IC_INPUT}}, {{6313, 0, "サトウ"}, {3967, 0, "ヤマダ"}}}}},
        // Both number texts read item 20; each follows its own copy's option.
        {__LINE__, "the number text under 396, the submitted one under 402",
         {{20, 0, "123"}, {396, 0, "TRUE"}, {402, 0, "FALSE"}}, {{3971, 0, "123"}, {4080, 0, RV_NULL}},
         {{{{396, 0, "FALSE"}, {402, 0, "TRUE"}}, {{3971, 0, RV_NULL}, {4080, 0, "123"}}}}},
        {__LINE__, "the other-income copy: its name and number texts under 431, 432, 437 and 438",
         {{4, 0, "山田"}, {20, 0, "123"}, {431, 0, "TRUE"}, {432, 0, "TRUE"}, {437, 0, "TRUE"}, {438, 0, "FALSE"}},
         {{6317, 0, "山田"}, {6318, 0, "山田"}, {6319, 0, "123"}, {6427, 0, "山田"}, {6428, 0, RV_NULL},
          {3970, 0, RV_NULL}, {3971, 0, RV_NULL}, {4079, 0, RV_NULL}},
         {{{{431, 0, "FALSE"}, {432, 0, "FALSE"}, {437, 0, "FALSE"}, {438, 0, "TRUE"}},
           {{6317, 0, "山田"}, {6318, 0, RV_NULL}, {6319, 0, RV_NULL}, {6427, 0, RV_NULL}, {6428, 0, "123"}}}}},
    });
    // clang-format on
}

TEST_F(Kuai020, MonthlySalesAndPurchases)
{
    // clang-format off
    Run({"KUAI"}, {
        {__LINE__, "nothing entered", {}, {{3987, 0, RV_NULL}, {4001, 0, RV_NULL}, {3897, 0, RV_NULL}}},
        {__LINE__, "one further amount alone", {{3985, 0, "7"}}, {{3987, 0, "7"}, {3897, 0, "7"}}},
        {__LINE__, "the first month and the last further amount",
         {{3973, 0, "1"}, {3986, 0, "2"}, {3989, 0, "10"}, {4000, 0, "20"}},
         {{3987, 0, "3"}, {4001, 0, "30"}, {3899, 0, "30"}}},
        {__LINE__, "the other-income copy sums its own months", {{6321, 0, "4"}, {6334, 0, "5"}, {3973, 0, "1"}},
         {{6335, 0, "9"}, {6245, 0, "9"}, {3987, 0, "1"}}},
        // Each month and further amount its own power of two: 1 + 2 + ... +
        // 8,192 = 16,383 over the fourteen sales amounts, 1 + ... + 2,048 =
        // 4,095 over the twelve purchases.
        {__LINE__, "every amount of both totals counts once",
         {{3973, 0, "1"}, {3974, 0, "2"}, {3975, 0, "4"}, {3976, 0, "8"}, {3977, 0, "16"}, {3978, 0, "32"},
          {3979, 0, "64"}, {3980, 0, "128"}, {3981, 0, "256"}, {3982, 0, "512"}, {3983, 0, "1024"},
          {3984, 0, "2048"}, {3985, 0, "4096"}, {3986, 0, "8192"},
          {3989, 0, "1"}, {3990, 0, "2"}, {3991, 0, "4"}, {3992, 0, "8"}, {3993, 0, "16"}, {3994, 0, "32"},
          {3995, 0, "64"}, {3996, 0, "128"}, {3997, 0, "256"}, {3998, 0, "512"}, {3999, 0, "1024"},
          {4000, 0, "2048"}},
         {{3987, 0, "16383"}, {4001, 0, "4095"}, {3897, 0, "16383"}, {3899, 0, "4095"}}},
    });
    // clang-format on
}

TEST_F(Kuai020, BadDebtReserve)
{
    // clang-format off
    RunLoaded({"KUAI"}, PrintedLines(), {
        {__LINE__, "5.5 % of 2,000,000 and an amount added", {{4004, 0, "2000000"}, {4003, 0, "30000"}},
         {{4005, 0, "5.5%"}, {4005, 1, "3.3%"}, {4007, 0, "110000"}, {4008, 0, "110000"}, {4009, 0, "140000"},
          {3943, 0, "140000"}}},
        {__LINE__, "3.3 %", {{4004, 0, "2000000"}, {4006, 0, "1"}}, {{4007, 0, "66000"}}},
        {__LINE__, "rounded down", {{4004, 0, "1234567"}}, {{4007, 0, "67901"}}},
        // 1,000,010 x 5.5 / 100 = 55,000.55 and 1,000,020 x 3.3 / 100 =
        // 33,000.66: rounded down, not to the nearest unit.
        {__LINE__, "a fraction above one half is dropped at either rate", {{4004, 0, "1000010"}},
         {{4007, 0, "55000"}, {4008, 0, "55000"}},
         {{{{4004, 0, "1000020"}, {4006, 0, "1"}}, {{4007, 0, "33000"}, {4009, 0, "33000"}}}}},
        {__LINE__, "no base", {{4003, 0, "30000"}}, {{4007, 0, RV_NULL}, {4008, 0, RV_NULL}, {4009, 0, "30000"}}},
        {__LINE__, "no rate chosen", {{4004, 0, "2000000"}, {4006, 0, RV_NULL}}, {{4007, 0, RV_NULL}}},
        {__LINE__, "the amount taken typed over", {{4004, 0, "2000000"}, {4003, 0, "1"}}, {{4009, 0, "110001"}},
         {{{{4008, 0, "90000", IDC_IC_INPUT}}, {{4009, 0, "90001"}, {3943, 0, "90001"}}}}},
        {__LINE__, "the other-income copy", {{6352, 0, "2000000"}}, {{6355, 0, "110000"}, {6357, 0, "110000"},
                                                                     {6291, 0, "110000"}, {4007, 0, RV_NULL}}},
        // The doctors' attachment of each copy reads that copy's amount taken.
        {__LINE__, "the amount taken reaches each copy's attachment",
         {{4004, 0, "2000000"}, {6352, 0, "1000000"}, {6354, 0, "1"}},
         {{6052, 0, "110000"}, {6209, 0, "33000"}}},
    });
    // clang-format on
}

TEST_F(Kuai020, Wages)
{
    // clang-format off
    Run({"KUAI"}, {
        {__LINE__, "no rows: the further line alone", {{4012, 0, "100000"}, {4013, 0, "20000"}},
         {{4014, 0, "120000"}, {4017, 0, "100000"}, {4019, 0, "120000"}, {3916, 0, "120000"}, {4016, 0, RV_NULL}}},
    });
    RunLoaded({"KUAI"}, Rows({{4035, 4041, 2}}), {
        {__LINE__, "two rows and the further line",
         {{4038, 0, "200000"}, {4038, 1, "100000"}, {4039, 0, "50000"}, {4037, 0, "1"}, {4037, 1, "2"},
          {4041, 0, "10"}, {4041, 1, "20"}, {4011, 0, "3"}, {4012, 0, "1000"}, {4013, 0, "500"}, {4015, 0, "5"}},
         {{4040, 0, "250000"}, {4040, 1, "100000"}, {4014, 0, "1500"}, {4016, 0, "6"}, {4017, 0, "301000"},
          {4018, 0, "50500"}, {4019, 0, "351500"}, {4020, 0, "35"}, {3916, 0, "351500"}}},
        {__LINE__, "rows without amounts sum to null", {{4036, 0, "1"}}, {{4040, 0, RV_NULL}, {4019, 0, RV_NULL}}},
        {__LINE__, "the other-income copy", {{6386, 1, "7"}, {6387, 1, "8"}}, {{6388, 1, "15"}, {6367, 0, "15"},
                                                                              {6264, 0, "15"}, {4019, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Kuai020, RentRowsAndTheirETaxLength)
{
    // clang-format off
    RunLoaded({"KUAI"}, Rows({{4052, 4063, 2}}), {
        {__LINE__, "fourteen single-byte characters fit, fifteen do not",
         {{4054, 0, "ABCDEFGH"}, {4055, 0, "123456"}, {4054, 1, "ABCDEFGHI"}, {4055, 1, "123456"}},
         {{4062, 0, "ABCDEFGH123456"}, {4063, 0, "FALSE"}, {4062, 1, "ABCDEFGHI123456"}, {4063, 1, "TRUE"}}},
        {__LINE__, "a double-byte character counts one",
         {{4054, 0, "一二三四五六七"}, {4055, 0, "八九十百千万億"}, {4054, 1, "一二三四五六七八"}, {4055, 1, "九十百千万億兆"}},
         {{4063, 0, "FALSE"}, {4063, 1, "TRUE"}}},
        {__LINE__, "one line alone; no lines",
         {{4054, 0, "ABC"}}, {{4062, 0, "ABC"}, {4063, 0, "FALSE"}, {4062, 1, RV_NULL}, {4063, 1, "FALSE"}}},
        {__LINE__, "the lower line alone", {{4055, 1, "XYZ"}}, {{4062, 1, "XYZ"}, {4062, 0, RV_NULL}}},
        // Sixteen characters and the byte 0x80, which is no character: the
        // length cannot be measured, so the text is not over.
        {__LINE__, "a byte that is no character is never over",
         {{4054, 0, "ABCDEFGH"}, {4055, 0, "IJKLMNOP\x80"}, {4054, 1, "ABCDEFGH"}, {4055, 1, "IJKLMNOP"}},
         {{4063, 0, "FALSE"}, {4063, 1, "TRUE"}}},
        {__LINE__, "the marks of the amount columns",
         {{4058, 0, "100"}, {4059, 1, "0"}},
         {{4056, 0, "TRUE"}, {4056, 1, "FALSE"}, {4057, 0, "FALSE"}, {4057, 1, "TRUE"}}},
        {__LINE__, "page 1 sums the rent column", {{4061, 0, "60000"}, {4061, 1, "40000"}},
         {{3919, 0, "100000"}, {3934, 0, "100000"}}},
        {__LINE__, "the other-income copy has its own limit of 14",
         {{6402, 0, "ABCDEFGH"}, {6403, 0, "1234567"}, {6409, 1, "5"}},
         {{6410, 0, "ABCDEFGH1234567"}, {6411, 0, "TRUE"}, {6267, 0, "5"}, {4063, 0, "FALSE"}}},
    });
    // clang-format on
}

// --- family employees -----------------------------------------------------------------------------

// The return's date: the ages are counted to 31 December 2024.
const RvCell kReturnDate = {10, 0, "20241231"};

// A spouse who counts on the business statement: named, relation "専従者"
// (position 1), flag 103 TRUE; months 104 and the first amount 105. The
// spouse of a male taxpayer (sex 60 at position 0) is "妻"; born 15 June
// 1979, 45 years old.
std::vector<RvCell> Spouse(const char* months, const char* amount)
{
    return {{79, 0, "配偶者"}, {60, 0, "0"},     {81, 0, "19790615"}, kReturnDate,
            {98, 0, "1"},      {103, 0, "TRUE"}, {104, 0, months},    {105, 0, amount}};
}

// Dependant row i who counts on the business statement (flag 293): "子",
// born 15 June 2004, 20 years old.
std::vector<RvCell> Dependant(int row, const char* name, const char* months, const char* amount)
{
    return {{261, row, name}, {262, row, "子"},   {263, row, "20040615"}, kReturnDate,
            {286, row, "1"},  {293, row, "TRUE"}, {294, row, months},     {295, row, amount}};
}

TEST_F(Kuai020, FamilyEmployeesFromTheBasicInformation)
{
    const std::vector<RvCell> six =
        Join({Spouse("1", "100"), Dependant(0, "子一", "2", "200"), Dependant(1, "子二", "3", "300"),
              Dependant(2, "子三", "4", "400"), Dependant(3, "子四", "5", "500"), Dependant(4, "子五", "6", "600")});
    // clang-format off
    RunLoaded({"KUAI"}, PrintedLines(), {
        {__LINE__, "six persons: lines 0 to 2 one each, line 3 the other three", six,
         {{4065, 0, "配偶者"}, {4065, 5, "子五"}, {4069, 5, "600"}, {4071, 0, "100"}, {4071, 5, "600"},
          {4043, 0, "配偶者"}, {4043, 1, "子一"}, {4043, 2, "子二"}, {4043, 3, "その他3名"},
          {4044, 0, "妻"}, {4044, 3, RV_NULL}, {4045, 1, "20"}, {4045, 3, RV_NULL}, {4046, 2, "3"}, {4046, 3, RV_NULL},
          {4047, 0, "100"}, {4047, 1, "200"}, {4047, 2, "300"}, {4047, 3, "1500"}, {4048, 3, RV_NULL},
          {4049, 3, "1500"}, {4050, 3, RV_NULL}, {4022, 0, "2100"}, {4023, 0, RV_NULL}, {4024, 0, "2100"},
          {3942, 0, "2100"}, {4034, 0, "TRUE"}, {4021, 0, "21"}},
         // With the switch on, the number total is that of the printed lines,
         // which leave out the persons from the fourth on.
         {{{{4033, 0, "1"}}, {{4034, 0, "FALSE"}, {4021, 0, "6"}}},
          {{{4033, 0, "0"}}, {{4034, 0, "TRUE"}, {4021, 0, "21"}}}}},
        // A null switch counts as 0; any other whole number than 0 switches
        // to the printed lines.
        {__LINE__, "six persons: the switch null, then 2", Join({six, {{4033, 0, RV_NULL}}}),
         {{4034, 0, "TRUE"}, {4021, 0, "21"}},
         {{{{4033, 0, "2"}}, {{4034, 0, "FALSE"}, {4021, 0, "6"}}}}},
        {__LINE__, "four persons print one per line",
         Join({Spouse("1", "100"), Dependant(0, "子一", "2", "200"), Dependant(1, "子二", "3", "300"),
               Dependant(2, "子三", "4", "400")}),
         {{4043, 3, "子三"}, {4044, 3, "子"}, {4046, 3, "4"}, {4047, 3, "400"}, {4022, 0, "1000"}, {4021, 0, "10"}},
         {{{{4033, 0, "1"}}, {{4021, 0, "10"}}}}},
        {__LINE__, "the spouse as 扶養 is left out; the dependants start at row 0",
         Join({Spouse("1", "100"), {{98, 0, "0"}}, Dependant(0, "子一", "2", "200")}),
         {{4065, 0, "子一"}, {4065, 1, kNoRow}, {4043, 0, "子一"}, {4043, 1, RV_NULL}, {4047, 1, RV_NULL},
          {4022, 0, "200"}, {3942, 0, "200"}}},
        {__LINE__, "a spouse without a name is left out", Join({Spouse("1", "100"), {{79, 0, RV_NULL}}}),
         {{4065, 0, kNoRow}, {4043, 0, RV_NULL}, {4022, 0, RV_NULL}}},
        {__LINE__, "only the relation 専従者 counts: the spouse as 除外 and a dependant as 所得金額調整控除 are left out",
         Join({Spouse("1", "100"), {{98, 0, "2"}}, Dependant(0, "子一", "2", "200"), {{286, 0, "3"}},
               Dependant(1, "子二", "3", "300")}),
         {{4065, 0, "子二"}, {4065, 1, kNoRow}, {4043, 0, "子二"}, {4043, 1, RV_NULL}, {4022, 0, "300"}}},
        {__LINE__, "nobody counts: every line and total null", {},
         {{4065, 0, kNoRow}, {4043, 0, RV_NULL}, {4047, 3, RV_NULL}, {4022, 0, RV_NULL}, {4024, 0, RV_NULL},
          {4025, 0, RV_NULL}, {4021, 0, RV_NULL}, {4034, 0, "TRUE"}}},
        {__LINE__, "a dependant who works for the other income is listed on that copy only",
         Join({Dependant(0, "子一", "2", "200"), {{293, 0, "FALSE"}, {299, 0, "TRUE"}, {301, 0, "250"}}}),
         {{4065, 0, kNoRow}, {6413, 0, "子一"}, {6417, 0, "250"}, {6391, 0, "子一"}, {6395, 0, "250"},
          {6372, 0, "250"}, {6290, 0, "250"}, {4022, 0, RV_NULL}}},
        {__LINE__, "the spouse on the other-income copy takes that statement's amounts",
         Join({Spouse("1", "100"), {{109, 0, "TRUE"}, {111, 0, "70"}, {112, 0, "30"}}}),
         {{4069, 0, "100"}, {6417, 0, "70"}, {6418, 0, "30"}, {6419, 0, "100"}, {6397, 0, "100"}}},
        // The second amount (106, 296) 1, 2, 4, ..., 32 and the further
        // number (108, 298) 64, 128, ..., 2,048 over the six persons: line 3
        // sums 8 + 16 + 32 = 56 and 512 + 1,024 + 2,048 = 3,584; the row
        // totals 4049 add them to the first amounts (line 3: 1,500 + 56).
        {__LINE__, "six persons: the second amount and the further number",
         Join({six, {{106, 0, "1"}, {108, 0, "64"}, {296, 0, "2"}, {298, 0, "128"}, {296, 1, "4"}, {298, 1, "256"},
                     {296, 2, "8"}, {298, 2, "512"}, {296, 3, "16"}, {298, 3, "1024"}, {296, 4, "32"},
                     {298, 4, "2048"}}}),
         {{4070, 0, "1"}, {4070, 5, "32"}, {4072, 0, "64"}, {4072, 5, "2048"}, {4071, 0, "101"}, {4071, 5, "632"},
          {4048, 0, "1"}, {4048, 1, "2"}, {4048, 2, "4"}, {4048, 3, "56"},
          {4050, 0, "64"}, {4050, 1, "128"}, {4050, 2, "256"}, {4050, 3, "3584"},
          {4049, 0, "101"}, {4049, 1, "202"}, {4049, 2, "304"}, {4049, 3, "1556"},
          {4022, 0, "2100"}, {4023, 0, "63"}, {4024, 0, "2163"}, {4025, 0, "4032"}, {3942, 0, "2163"}}},
        // On the other-income copy every member comes from that statement's
        // items: the spouse's 110, 111, 112, 114 (1, 2, 4, 8) and the
        // dependant's 300, 301, 302, 304 (16, 32, 64, 128); the spouse's
        // business flag 103 is off, so the business list holds the dependant
        // alone.
        {__LINE__, "the other-income copy: the spouse by 109 alone, every member from its own items",
         Join({Spouse("1", "100"), Dependant(0, "子一", "2", "200"),
               {{103, 0, "FALSE"}, {109, 0, "TRUE"}, {110, 0, "1"}, {111, 0, "2"}, {112, 0, "4"}, {114, 0, "8"},
                {299, 0, "TRUE"}, {300, 0, "16"}, {301, 0, "32"}, {302, 0, "64"}, {304, 0, "128"}}}),
         {{4065, 0, "子一"}, {4065, 1, kNoRow}, {4068, 0, "2"}, {4069, 0, "200"}, {4022, 0, "200"},
          {6413, 0, "配偶者"}, {6413, 1, "子一"}, {6416, 0, "1"}, {6416, 1, "16"}, {6417, 0, "2"}, {6417, 1, "32"},
          {6418, 0, "4"}, {6418, 1, "64"}, {6420, 0, "8"}, {6420, 1, "128"}, {6419, 0, "6"}, {6419, 1, "96"},
          {6391, 1, "子一"}, {6392, 0, "妻"}, {6393, 1, "20"}, {6394, 0, "1"}, {6394, 1, "16"}, {6396, 1, "64"},
          {6397, 1, "96"}, {6398, 0, "8"}, {6398, 1, "128"}, {6369, 0, "17"}, {6370, 0, "34"}, {6371, 0, "68"},
          {6372, 0, "102"}, {6373, 0, "136"}, {6290, 0, "102"}, {6382, 0, "TRUE"}},
         {{{{6381, 0, "1"}}, {{6382, 0, "FALSE"}, {6369, 0, "17"}}}}},
    });
    // clang-format on
}

// --- the blue special deduction ---------------------------------------------------------------------
// The choice 4028 holds a position of the deduction list: 0 none, 1 650,000,
// 2 550,000, 3 100,000. This statement's income 3953 through its monthly
// sales; the real-estate statement's income 4317 typed over (its page 1 is
// not what these cases are about).

TEST_F(Kuai020, BlueSpecialDeduction)
{
    // clang-format off
    Run({"KUAI"}, {
        {__LINE__, "650,000, the real estate using 200,000",
         {{4028, 0, "1"}, {4317, 0, "200000", IDC_IC_INPUT}, {3973, 0, "1000000"}},
         {{4026, 0, "200000"}, {4027, 0, "1000000"}, {4029, 0, "200000"}, {4030, 0, "450000"}, {4031, 0, RV_NULL},
          {4032, 0, RV_NULL}, {3955, 0, "450000"}, {3957, 0, "550000"}}},
        {__LINE__, "650,000, the real estate using it all",
         {{4028, 0, "1"}, {4317, 0, "800000", IDC_IC_INPUT}, {3973, 0, "1000000"}},
         {{4029, 0, "650000"}, {4030, 0, "0"}, {4031, 0, RV_NULL}, {4032, 0, RV_NULL}, {3955, 0, "0"}}},
        {__LINE__, "650,000, a real-estate loss uses nothing",
         {{4028, 0, "1"}, {4317, 0, "-300000", IDC_IC_INPUT}, {3973, 0, "1000000"}},
         {{4026, 0, "0"}, {4029, 0, "0"}, {4030, 0, "650000"}, {3955, 0, "650000"}}},
        {__LINE__, "550,000 without a real-estate statement, limited by the income",
         {{4028, 0, "2"}, {3973, 0, "300000"}},
         {{4026, 0, RV_NULL}, {4029, 0, RV_NULL}, {4030, 0, "300000"}, {4031, 0, RV_NULL}, {3955, 0, "300000"}},
         {{{{3973, 0, "600000"}}, {{4030, 0, "550000"}, {3955, 0, "550000"}}}}},
        {__LINE__, "100,000",
         {{4028, 0, "3"}, {4317, 0, "30000", IDC_IC_INPUT}, {3973, 0, "50000"}},
         {{4029, 0, RV_NULL}, {4030, 0, RV_NULL}, {4031, 0, "30000"}, {4032, 0, "50000"}, {3955, 0, "50000"}}},
        // What the real estate leaves, 100,000 - 30,000 = 70,000, is below
        // the income 80,000; then the real estate uses the whole 100,000.
        {__LINE__, "100,000, limited by what the real estate leaves",
         {{4028, 0, "3"}, {4317, 0, "30000", IDC_IC_INPUT}, {3973, 0, "80000"}},
         {{4027, 0, "80000"}, {4031, 0, "30000"}, {4032, 0, "70000"}, {3955, 0, "70000"}},
         {{{{4317, 0, "150000"}}, {{4026, 0, "150000"}, {4031, 0, "100000"}, {4032, 0, "0"}, {3955, 0, "0"}}}}},
        // An income typed over below 0: the smaller amount is that income,
        // and the deduction is raised to 0.
        {__LINE__, "an income typed below 0 gives a deduction of 0 on either line",
         {{4028, 0, "1"}, {4027, 0, "-100", IDC_IC_INPUT}},
         {{4029, 0, RV_NULL}, {4030, 0, "0"}, {4032, 0, RV_NULL}},
         {{{{4028, 0, "3"}}, {{4030, 0, RV_NULL}, {4031, 0, RV_NULL}, {4032, 0, "0"}}}}},
        {__LINE__, "no choice: no deduction",
         {{4028, 0, "0"}, {4317, 0, "30000", IDC_IC_INPUT}, {3973, 0, "50000"}, {5987, 0, "13"}},  // 9.36 up: a difference of 10
         {{4029, 0, RV_NULL}, {4030, 0, RV_NULL}, {4031, 0, RV_NULL}, {4032, 0, RV_NULL}, {3955, 0, RV_NULL},
          {3957, 0, "49990"}}},
        {__LINE__, "650,000 without an income of the statement",
         {{4028, 0, "1"}}, {{4027, 0, RV_NULL}, {4030, 0, RV_NULL}},
         {{{{4317, 0, "700000", IDC_IC_INPUT}}, {{4029, 0, "650000"}, {4030, 0, "0"}}}}},
        {__LINE__, "a negative income of the statement counts 0",
         {{4028, 0, "1"}, {3973, 0, "-5"}}, {{4027, 0, "0"}, {4030, 0, "0"}}},
        {__LINE__, "the doctors' special case takes its difference and the uncovered revenue off",
         {{3973, 0, "5000000"}, {5915, 0, "15000000"}, {5987, 0, "5000000"}, {6060, 0, "14000000", IDC_IC_INPUT},
          {6042, 0, "13000000"}},
         {{6063, 0, "1000000"}, {3956, 0, "1000000"}, {4027, 0, "0"}},
         {{{{5915, 0, "3000000"}, {5987, 0, RV_NULL}, {6060, 0, "2500000"}, {6042, 0, "1500000"}},
           {{6063, 0, "1000000"}, {4027, 0, "3500000"}}}}},
        // 72 % of the revenue 15,000,000 is the computed expense 10,800,000,
        // which the actual expenses 10,800,000 meet exactly: an adjustment of
        // 0 is no loss, so (5,000,000 - 0) - (15,000,000 - 10,800,000).
        {__LINE__, "an adjustment of exactly 0 takes the uncovered revenue off",
         {{3973, 0, "5000000"}, {5915, 0, "15000000"}, {6042, 0, "10800000"}},
         {{6060, 0, "10800000"}, {6063, 0, "0"}, {3956, 0, "0"}, {4027, 0, "800000"}}},
        {__LINE__, "a loss in the case's difference leaves the income as it is",
         {{3973, 0, "5000000"}, {5915, 0, "15000000"}, {6042, 0, "10800010"}},  // 10,800,000 computed
         {{6063, 0, "-10"}, {3956, 0, "0"}, {4027, 0, "5000000"}}},
        {__LINE__, "without the special case the attachment does not count",
         {{3973, 0, "5000000"}, {5915, 0, "15000000"}, {5987, 0, "35000001"}, {6060, 0, "1000000", IDC_IC_INPUT}},
         {{6057, 0, "50000001"}, {6063, 0, "1000000"}, {3956, 0, RV_NULL}, {4027, 0, "5000000"}}},
        {__LINE__, "the other-income copy: its own choice and income, the same real estate",
         {{6376, 0, "1"}, {4317, 0, "200000", IDC_IC_INPUT}, {6321, 0, "1000000"}, {6144, 0, "10"},
          {6217, 0, "10", IDC_IC_INPUT}},
         {{6374, 0, "200000"}, {6375, 0, "999990"}, {6377, 0, "200000"}, {6378, 0, "450000"}, {6303, 0, "450000"},
          {4029, 0, RV_NULL}, {3955, 0, RV_NULL}}},
    });
    // clang-format on
}

// The business statement (choice 4028, income 4027) and its other-income
// copy (6376, 6375) on the same choice: one limit for both, the business
// statement taking first, the copy what is left; each income typed over.
std::vector<RvCell> BothOn(const char* choice, const char* business, const char* otherIncome)
{
    return {{4028, 0, choice}, {4027, 0, business, IDC_IC_INPUT}, {6376, 0, choice},
            {6375, 0, otherIncome, IDC_IC_INPUT}};
}

TEST_F(Kuai020, BlueSpecialDeductionIsOneLimitWithTheOtherIncomeCopy)
{
    // clang-format off
    Run({"KUAI"}, {
        // 650,000 - 0 = 650,000 for the business statement (its income
        // 3,000,000 is more); the copy gets 650,000 - 650,000 = 0.
        {__LINE__, "650,000 on both, no real estate",
         BothOn("1", "3000000", "4242000"),
         {{4029, 0, RV_NULL}, {4030, 0, "650000"}, {3955, 0, "650000"}, {6377, 0, RV_NULL}, {6378, 0, "0"},
          {6303, 0, "0"}}},
        // The real estate uses 200,000; the business statement takes
        // 650,000 - 200,000 = 450,000; the copy 650,000 - 200,000 - 450,000 = 0.
        {__LINE__, "650,000 on both, a real-estate income of 200,000",
         Join({BothOn("1", "3000000", "4242000"), {{4317, 0, "200000", IDC_IC_INPUT}}}),
         {{4029, 0, "200000"}, {4030, 0, "450000"}, {6377, 0, "200000"}, {6378, 0, "0"}, {6303, 0, "0"}}},
        // 100,000 - 0 for the business statement, 100,000 - 100,000 = 0 for the copy.
        {__LINE__, "100,000 on both",
         BothOn("3", "3000000", "4242000"),
         {{4030, 0, RV_NULL}, {4032, 0, "100000"}, {3955, 0, "100000"}, {6378, 0, RV_NULL}, {6380, 0, "0"},
          {6303, 0, "0"}}},
        // A business income of 400,000 takes 400,000 of 650,000; the copy
        // takes the 250,000 left (its income 4,242,000 is more).
        {__LINE__, "a small business income leaves the rest to the copy",
         BothOn("1", "400000", "4242000"),
         {{4030, 0, "400000"}, {6378, 0, "250000"}, {6303, 0, "250000"}}},
        // The user types the split: 150,000 on the business statement, and
        // the copy takes 650,000 - 150,000 = 500,000.
        {__LINE__, "a split typed on the business statement",
         Join({BothOn("1", "3000000", "4242000"), {{4030, 0, "150000", IDC_IC_INPUT}}}),
         {{4030, 0, "150000"}, {6378, 0, "500000"}}},
    });
    // clang-format on
}

}  // namespace
