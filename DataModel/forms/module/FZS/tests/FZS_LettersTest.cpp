// The non-resident return, the filing instruction, the payment schedule and
// the tax-agent notices: their texts, switches and amounts from the basic
// information, the module's basic data, the computation sheet and the
// non-resident computation. Scenarios worked out by hand from the sheets'
// rules; the return date 10 gives the return year 15.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

const std::vector<RvCell> kYear2024 = {{10, 0, "20241231"}};

// The module's basic-data date in month, day and year.
std::vector<RvCell> BasicDate(const char* m, const char* d, const char* y)
{
    return {{25307, 0, m}, {25308, 0, d}, {25309, 0, y}};
}

// A yen row of the non-resident computation whose total is the amount.
std::vector<RvCell> NonResidentTotal(const char* n)
{
    return {{26873, 0, "Salary"}, {26874, 0, n}, {26879, 0, "1"}, {26880, 0, "1"}};
}

class FzsNonResidentReturn : public CRvKitTest {};

TEST_F(FzsNonResidentReturn, TextsDatesAndTheComputation)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "the tax agent's entries", {{25328, 0, "ABC Co."}, {25330, 0, "Tokyo"}, {25331, 0, "03-1111"}},
         {{26845, 0, "Tax Agent:ABC Co."}, {26846, 0, "Tax Agent:Tokyo"}, {26847, 0, "03-1111"}}},
        {__LINE__, "no entries: null", {{25331, 0, RV_NULL}},
         {{26845, 0, RV_NULL}, {26846, 0, RV_NULL}, {26847, 0, RV_NULL}}},
        {__LINE__, "the print copy of item 24 under option 1070", {{24, 0, "123456789012"}},
         {{26844, 0, "123456789012"}}, {{{{1070, 0, "FALSE"}}, {{26844, 0, RV_NULL}}}}},
        {__LINE__, "the year of birth", {{61, 0, "19800709"}}, {{26848, 0, "1980"}}},
        {__LINE__, "no birth date", {{24, 0, "1"}}, {{26848, 0, RV_NULL}}},
        {__LINE__, "the day after 12/31/2024", BasicDate("12", "31", "2024"),
         {{26849, 0, "2025"}, {26850, 0, "1"}, {26851, 0, "1"}}},
        {__LINE__, "the day after 2/28/2024", BasicDate("2", "28", "2024"),
         {{26849, 0, "2024"}, {26850, 0, "2"}, {26851, 0, "29"}}},
        {__LINE__, "no basic-data date", BasicDate("2", RV_NULL, "2024"),
         {{26849, 0, RV_NULL}, {26850, 0, RV_NULL}, {26851, 0, RV_NULL}}},
        {__LINE__, "the grossed-up computation", NonResidentTotal("1000000"),
         {{26859, 0, "1256400"}, {26860, 0, "1256400"}, {26861, 0, "1256000"}, {26862, 0, "251200"},
          {26863, 0, "251200"}, {26864, 0, "5275"}, {26865, 0, "256400"}}},
        {__LINE__, "no compensation: the initial values", {{26874, 0, "1000000"}},
         {{26859, 0, RV_NULL}, {26861, 0, RV_NULL}, {26865, 0, RV_NULL}}},
        {__LINE__, "the flags of the boolean inputs", {{26866, 0, "TRUE"}, {26868, 0, "FALSE"}},
         {{26853, 0, "1"}, {26854, 0, "0"}, {26855, 0, "0"}}},
    });
    // clang-format on
}

// The return's balance X (26441) is given by hand; Y is the computation's total tax.
class FzsFilingInstruction : public CRvKitTest {
protected:
    FzsFilingInstruction() { m_StandInFirst = {26441}; }
};

// X, the choice, and Y through a non-resident total N without gross-up
// (N = 150,000 gives 30,600; 200,000 gives 40,800; 999 gives 0).
std::vector<RvCell> Due(const char* x, const char* n, const char* choice)
{
    std::vector<RvCell> cells = {{26441, 0, x}, {25374, 0, choice}};
    if (n)
        cells = Join({cells, NonResidentTotal(n), {{26886, 0, "1"}}});
    return cells;
}

TEST_F(FzsFilingInstruction, PaymentRefundOrNothing)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "tax due, choice 1", Due("120000", RV_NULL, "1"),
         {{26914, 0, "TRUE"}, {26915, 0, "120,000"}, {26917, 0, "FALSE"}, {26918, 0, "-"}, {26920, 0, "FALSE"},
          {26921, 0, "-"}, {26922, 0, "FALSE"}}},
        {__LINE__, "tax due with the non-resident tax, choice 0", Due("120000", "150000", "0"),
         {{26892, 0, "30600"}, {26917, 0, "TRUE"}, {26918, 0, "150,600"}, {26914, 0, "FALSE"}, {26915, 0, "-"}}},
        {__LINE__, "an empty choice counts 0", Due("120000", RV_NULL, RV_NULL),
         {{26917, 0, "TRUE"}, {26918, 0, "120,000"}, {26914, 0, "FALSE"}}},
        {__LINE__, "a refund and the non-resident tax payable", Due("-50000", "200000", "1"),
         {{26892, 0, "40800"}, {26914, 0, "TRUE"}, {26915, 0, "40,800"}, {26920, 0, "TRUE"}, {26921, 0, "50,000"}, {26922, 0, "FALSE"}}},
        // A non-resident tax is never negative (a negative total taxes a base of 0).
        {__LINE__, "a refund and no non-resident tax: neither case", Due("-50000", "999", "1"),
         {{26892, 0, "0"}, {26914, 0, "FALSE"}, {26915, 0, "-"}, {26917, 0, "FALSE"}, {26918, 0, "-"},
          {26920, 0, "TRUE"}, {26922, 0, "FALSE"}}},
        {__LINE__, "nothing due", Due("0", RV_NULL, "1"),
         {{26922, 0, "TRUE"}, {26914, 0, "FALSE"}, {26917, 0, "FALSE"}, {26920, 0, "FALSE"}}},
        {__LINE__, "nothing given: nothing due", {{25374, 0, "1"}}, {{26922, 0, "TRUE"}, {26921, 0, "-"}}},
        {__LINE__, "choice 2: neither pair", Due("120000", RV_NULL, "2"),
         {{26914, 0, "FALSE"}, {26915, 0, "-"}, {26917, 0, "FALSE"}, {26918, 0, "-"}}},
    });
    // clang-format on
}

TEST_F(FzsFilingInstruction, YearTextsTaxOfficeAndETax)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "return year 2024", kYear2024,
         {{26916, 0, "by March 17, 2025."}, {26919, 0, "April 23, 2025."}, {26924, 0, "June 2025, if applicable."},
          {26910, 0, "on or before March 17, 2025."}, {26913, 0, "on or before March 17, 2025"},
          {26923, 0, "2025"}}},
        {__LINE__, "no return year", {{25366, 0, RV_NULL}},
         {{26916, 0, RV_NULL}, {26919, 0, RV_NULL}, {26924, 0, RV_NULL}, {26910, 0, RV_NULL}, {26913, 0, RV_NULL},
          {26923, 0, RV_NULL}, {26911, 0, RV_NULL}}},
        {__LINE__, "a date text typed over stays", kYear2024, {{26916, 0, "by March 17, 2025."}},
         {{{{26916, 0, "by March 16, 2025.", IDC_IC_INPUT}}, {{26916, 0, "by March 16, 2025."}}}}},
        {__LINE__, "the tax office", {{25366, 0, "Kojimachi"}}, {{26911, 0, "Kojimachi Tax Office"}}},
        {__LINE__, "an e-Tax user ID", {{23, 0, "1234567890123456"}, {25327, 0, "TRUE"}},
         {{26912, 0, "TRUE"}, {26907, 0, "FALSE"}, {26908, 0, "FALSE"}, {26909, 0, "FALSE"}}},
        {__LINE__, "no user ID, flag FALSE", {{25327, 0, "FALSE"}},
         {{26907, 0, "TRUE"}, {26908, 0, "TRUE"}, {26909, 0, "FALSE"}, {26912, 0, "FALSE"}}},
        {__LINE__, "no user ID, flag TRUE", {{25327, 0, "TRUE"}},
         {{26907, 0, "TRUE"}, {26908, 0, "FALSE"}, {26909, 0, "TRUE"}}},
        {__LINE__, "no user ID, flag null: neither", {{25327, 0, RV_NULL}},
         {{26907, 0, "TRUE"}, {26908, 0, "FALSE"}, {26909, 0, "FALSE"}}},
    });
    // clang-format on
}

// The return's balance (26441) and the tax amount management table's
// instalments are given by hand.
class FzsPaymentSchedule : public CRvKitTest {
protected:
    FzsPaymentSchedule() { m_StandInFirst = {26441, 14588, 14589, 14592, 14593, 14594, 14595, 14605, 14606}; }
};

TEST_F(FzsPaymentSchedule, YearsAndDueDates)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "return year 2024", kYear2024,
         {{26926, 0, "2025"}, {26927, 0, "March 17, 2025"}, {26928, 0, "(April 23, 2025 for ABT)"},
          {26929, 0, "June 30, 2025"}, {26930, 0, "July 31, 2025"}, {26931, 0, "September 1, 2025"},
          {26932, 0, "October 31, 2025"}, {26933, 0, "December 1, 2025"}, {26934, 0, "February 2, 2026"},
          {26939, 0, "2025"}, {26950, 0, "July and November, 2025."},
          {26951, 0, "July 31, 2025 and December 1, 2025."}, {26952, 0, "June 2025."},
          {26953, 0, "June 30, 2025, or otherwise in 4 installments on the respective dates indicated,"},
          {26954, 0, "2025"}, {26955, 0, "2026"}}},
        {__LINE__, "no return year: no date texts", {{26441, 0, "1"}},
         {{26927, 0, RV_NULL}, {26934, 0, RV_NULL}, {26951, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsPaymentSchedule, IncomeTaxAndNonResidentTax)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "tax due", {{26441, 0, "1234500"}}, {{26935, 0, "1,234,500"}, {26936, 0, "1,234,500"}}},
        {__LINE__, "a refund in brackets", {{26441, 0, "-52000"}}, {{26935, 0, "(52,000)"}, {26936, 0, "(52,000)"}}},
        {__LINE__, "0: an empty text", {{26441, 0, "0"}}, {{26935, 0, ""}, {26936, 0, ""}}},
        {__LINE__, "null: null", Join(NonResidentTotal("1000000"), {{26886, 0, "1"}}),
         {{26935, 0, RV_NULL}, {26936, 0, RV_NULL}, {26937, 0, "204200"}, {26938, 0, "204200"}}},
        {__LINE__, "a non-resident tax of 0 is not shown", NonResidentTotal("999"),
         {{26892, 0, "0"}, {26937, 0, RV_NULL}, {26938, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsPaymentSchedule, PrepaymentsAndLocalTax)
{
    const std::vector<RvCell> instalments = {
        {14592, 0, "30000"}, {14593, 0, "30000"}, {14594, 0, "30000"}, {14595, 0, "30000"}, {14605, 0, "120000"}};
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "the prepayments and the salary deduction",
         {{14588, 0, "10000"}, {14589, 0, "20000"}, {14606, 0, "5000"}},
         {{26940, 0, "10000"}, {26941, 0, "20000"}, {26942, 0, "30000"}, {26948, 0, "5000"}, {26949, 0, "5000"}}},
        {__LINE__, "one payment", Join(instalments, {{25376, 0, "0"}}),
         {{26943, 0, "120000"}, {26944, 0, RV_NULL}, {26945, 0, RV_NULL}, {26946, 0, RV_NULL}, {26947, 0, "120000"}}},
        {__LINE__, "four instalments", Join(instalments, {{25376, 0, "1"}}),
         {{26943, 0, "30000"}, {26944, 0, "30000"}, {26945, 0, "30000"}, {26946, 0, "30000"}, {26947, 0, "120000"}}},
        {__LINE__, "not shown: every amount line empty, the years and dates filled",
         Join({instalments, kYear2024, {{25321, 0, "TRUE"}, {14588, 0, "10000"}, {14606, 0, "5000"}, {26441, 0, "7"}}}),
         {{26940, 0, RV_NULL}, {26941, 0, RV_NULL}, {26942, 0, RV_NULL}, {26943, 0, RV_NULL}, {26944, 0, RV_NULL},
          {26947, 0, RV_NULL}, {26948, 0, RV_NULL}, {26949, 0, RV_NULL}, {26926, 0, "2025"},
          {26927, 0, "March 17, 2025"}, {26935, 0, "7"}}},
    });
    // clang-format on
}

class FzsTaxAgentNotices : public CRvKitTest {};

TEST_F(FzsTaxAgentNotices, AddresseeAndParticulars)
{
    const std::vector<RvCell> offices = {{25366, 0, "Kojimachi"}, {16, 0, "KOJI"},       {25370, 0, "Ward A"},
                                         {25371, 0, "Ward B"},    {25372, 0, "Metro A"}, {25373, 0, "Metro B"}};
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "4220: the ward office", Join(offices, {{26957, 0, "4220"}}),
         {{26958, 0, "Ward A"}, {26959, 0, "Ward B"}}},
        {__LINE__, "4200: the metropolitan office", Join(offices, {{26957, 0, "4200"}}),
         {{26958, 0, "Metro A"}, {26959, 0, "Metro B"}}},
        {__LINE__, "no kind: the metropolitan office", offices, {{26958, 0, "Metro A"}, {26959, 0, "Metro B"}}},
        {__LINE__, "4180: the tax office and the return's tax office", Join(offices, {{26957, 0, "4180"}}),
         {{26958, 0, "Kojimachi"}, {26959, 0, "KOJI"}}},
        {__LINE__, "no sex stored: both marks FALSE", {{26957, 0, "4150"}}, {{26960, 0, "FALSE"}, {26961, 0, "FALSE"}}},
        {__LINE__, "male", {{60, 0, "0"}}, {{26960, 0, "TRUE"}, {26961, 0, "FALSE"}}},
        {__LINE__, "female", {{60, 0, "1"}}, {{26960, 0, "FALSE"}, {26961, 0, "TRUE"}}},
        {__LINE__, "the date of birth", {{61, 0, "19750403"}}, {{26962, 0, "1975/04/03"}}},
        {__LINE__, "no date of birth", {{60, 0, "0"}}, {{26962, 0, RV_NULL}}},
        {__LINE__, "no address on 1 January", {{34, 0, "1-2-3 Chiyoda", IDC_IC_INPUT}, {35, 0, "Tokyo", IDC_IC_INPUT}},
         {{26963, 0, RV_NULL}, {26964, 0, RV_NULL}},
         {{{{33, 0, "TRUE"}}, {{26963, 0, "1-2-3 Chiyoda"}, {26964, 0, "Tokyo"}}}}},
        {__LINE__, "the telephone", {{25332, 0, "03"}, {25333, 0, "1234"}, {25334, 0, "5678"}},
         {{26965, 0, "03-1234-5678"}}},
        {__LINE__, "the telephone without exchange", {{25332, 0, "03"}, {25333, 0, ""}, {25334, 0, "5678"}},
         {{26965, 0, "03-5678"}}},
    });
    // clang-format on
}

}  // namespace
