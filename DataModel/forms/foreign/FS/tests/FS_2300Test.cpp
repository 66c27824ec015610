// The English tax payment schedule: the national tax section of a resident
// by the sign of the tax due, the non-resident's section by the
// compensation, the local inhabitants tax under each payment method, the
// provisional tax by its base, the choices' initial values, and the bytes of
// the bullet, the underline, the multiplier and the quotes. Scenarios worked
// out by hand from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

// The figures of the national tax sheet, the non-resident return and the
// tax amount management table stand in by hand: the schedule only copies
// them and tests them.
class Fs2300 : public CRvKitTest {
protected:
    Fs2300()
    {
        m_StandInFirst = {15,    25083, 25038, 25047, 14587, 14588, 14589, 14592, 14593,
                          14594, 14595, 14596, 14597, 14605, 14606, 14622};
    }
};

const char* const kUnderline = "__________________";

// A resident's tax due of 50,000, a non-resident's tax of 245,000 on a
// compensation of 1,000,000, the whole resident tax 120,000 and a
// provisional base below 150,000; the choices as a new record has them.
const std::vector<RvCell> kYear = {{15, 0, "2024"},     {25083, 0, "50000"},  {25038, 0, "1000000"},
                                   {25047, 0, "245000"}, {14605, 0, "120000"}, {14587, 0, "100000"},
                                   {14594, 0, "30002"}};

TEST_F(Fs2300, TheNationalTaxSections)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "a tax due, a non-resident's tax and the whole resident tax at once", kYear,
         {{25191, 0, "TRUE"}, {25192, 0, "TRUE"}, {25193, 0, "0"}, {25194, 0, "TRUE"},
          {25134, 0, "Tax on 2024 income -"},
          {25135, 0, "・2024 National (Resident) income tax and special income tax for reconstruction"},
          {25136, 0, "payable on March 17, 2025"},
          {25137, 0, "(Amount will be due on April 23, 2025 if paid via automatic bank transfer)"},
          {25141, 0, "50000"}, {25142, 0, kUnderline}, {25143, 0, kUnderline},
          {25138, 0, "・2024 National (Non-Resident) income tax and special income tax for reconstruction"},
          {25139, 0, "payable on March 17, 2025"},
          {25140, 0, "(Amount will be due on April 23, 2025 if paid via automatic bank transfer)"},
          {25144, 0, "245000"}, {25145, 0, kUnderline}, {25146, 0, kUnderline},
          {25147, 0, "・The local inhabitants tax bill will be issued by the local tax office and"},
          {25148, 0, "sent to your home address in early June. Amount will be automatically"},
          {25149, 0, "withdrawn on June 30, 2025 if paid via automatic bank transfer:"},
          {25150, 0, RV_NULL}, {25151, 0, RV_NULL},
          {25152, 0, "Total local inhabitants tax due on June 30, 2025"},
          {25153, 0, RV_NULL}, {25155, 0, RV_NULL}, {25159, 0, RV_NULL}, {25170, 0, RV_NULL},
          {25172, 0, "120000"}, {25173, 0, kUnderline}, {25174, 0, kUnderline}, {25176, 0, RV_NULL},
          {25177, 0, RV_NULL}, {25180, 0, RV_NULL}, {25185, 0, RV_NULL}, {25186, 0, RV_NULL}},
         {{{{25083, 0, "0"}},
           {{25135, 0, "・2024 National (Resident) income tax and special income tax for reconstruction"},
            {25136, 0, "payable on March 17, 2025"}, {25137, 0, RV_NULL}, {25141, 0, "0"},
            {25142, 0, kUnderline}}},
          {{{25083, 0, "-30000"}},
           {{25135, 0, "・2024 Refund of national income tax and special income tax for reconstruction"},
            {25136, 0, RV_NULL}, {25137, 0, RV_NULL}, {25141, 0, "-30000"}, {25142, 0, kUnderline},
            {25143, 0, kUnderline}}},
          {{{25083, 0, RV_NULL}},
           {{25135, 0, RV_NULL}, {25136, 0, RV_NULL}, {25137, 0, RV_NULL}, {25141, 0, RV_NULL},
            {25142, 0, RV_NULL}, {25143, 0, RV_NULL}, {25134, 0, "Tax on 2024 income -"}}},
          {{{25038, 0, "0"}},
           {{25138, 0, RV_NULL}, {25139, 0, RV_NULL}, {25140, 0, RV_NULL}, {25144, 0, RV_NULL},
            {25145, 0, RV_NULL}, {25146, 0, RV_NULL}, {25134, 0, RV_NULL}}}}},
        {__LINE__, "the resident's choice off", Join(kYear, {{25191, 0, "FALSE"}}),
         {{25135, 0, RV_NULL}, {25136, 0, RV_NULL}, {25137, 0, RV_NULL}, {25141, 0, RV_NULL},
          {25142, 0, RV_NULL}, {25143, 0, RV_NULL}, {25134, 0, "Tax on 2024 income -"}, {25144, 0, "245000"}}},
        {__LINE__, "the non-resident's section by its choice and the compensation",
         Join(kYear, {{25038, 0, RV_NULL}}),
         {{25138, 0, RV_NULL}, {25144, 0, RV_NULL}, {25145, 0, RV_NULL}},
         {{{{25038, 0, "1"}}, {{25139, 0, "payable on March 17, 2025"}, {25144, 0, "245000"}}},
          {{{25192, 0, "FALSE"}}, {{25139, 0, RV_NULL}, {25144, 0, RV_NULL}, {25146, 0, RV_NULL}}},
          {{{25192, 0, RV_NULL}}, {{25139, 0, RV_NULL}, {25144, 0, RV_NULL}}}}},
        {__LINE__, "no tax year prints the year 0", {{25083, 0, "1"}},
         {{25134, 0, "Tax on    0 income -"}, {25136, 0, "payable on March 17,    1"}}},
    });
    // clang-format on
}

TEST_F(Fs2300, TheProvisionalTax)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "a base of 149,999 is below the limit",
         {{15, 0, "2024"}, {14587, 0, "149999"}, {14588, 0, "50000"}, {14589, 0, "49999"}},
         {{25180, 0, RV_NULL}, {25181, 0, RV_NULL}, {25185, 0, RV_NULL}, {25188, 0, RV_NULL}, {25190, 0, RV_NULL}},
         {{{{14587, 0, "150000"}},
           {{25180, 0, "Tax on 2025 income -"},
            {25181, 0, "2025 Provisional tax payment for national income tax and special income tax for"},
            {25182, 0, "reconstruction due on July 31, 2025"},
            {25183, 0, "2025 Provisional tax payment for national income tax and special income tax for"},
            {25184, 0, "reconstruction due on December 1, 2025"},
            {25185, 0, "50000"}, {25186, 0, kUnderline}, {25187, 0, kUnderline},
            {25188, 0, "49999"}, {25189, 0, kUnderline}, {25190, 0, kUnderline}}},
          {{{25194, 0, "FALSE"}}, {{25180, 0, RV_NULL}, {25185, 0, RV_NULL}, {25189, 0, RV_NULL}}},
          {{{25194, 0, "TRUE"}, {14587, 0, RV_NULL}}, {{25184, 0, RV_NULL}, {25188, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Fs2300, TheLocalTaxInFourInstalments)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "payment method 1",
         {{15, 0, "2024"}, {25193, 0, "1"}, {14592, 0, "30000"}, {14593, 0, "30001"}, {14594, 0, "30002"},
          {14595, 0, "30003"}, {14605, 0, "120006"}, {14596, 0, "7"}},
         {{25147, 0, "・Local inhabitants tax payable in four installments (The local tax bill will be"},
          {25148, 0, "issued by the local tax office and sent to your home address in early June):"},
          {25149, 0, RV_NULL},
          {25150, 0, "Amount due on June 30, 2025"},
          {25151, 0, "Amount due on September 1, 2025"},
          {25152, 0, "Amount due on October 31, 2025"},
          {25153, 0, "Amount due on February 2, 2026"},
          {25154, 0, RV_NULL},
          {25155, 0, "Total local inhabitants tax on 2024 income"},
          {25156, 0, "The above local inhabitants tax may be paid in one lump sum installment by June 30, 2025"},
          {25157, 0, "Some local tax jurisdictions outside Tokyo metropolitan area may provide a small rebate"},
          {25158, 0, "for lump sum payment."},
          {25159, 0, RV_NULL}, {25161, 0, RV_NULL}, {25163, 0, RV_NULL}, {25167, 0, RV_NULL},
          {25170, 0, "30000"}, {25171, 0, "30001"}, {25172, 0, "30002"}, {25173, 0, RV_NULL},
          {25174, 0, RV_NULL}, {25175, 0, "30003"}, {25176, 0, kUnderline}, {25177, 0, "120006"},
          {25178, 0, kUnderline}, {25179, 0, kUnderline}},
         {{{{25193, 0, "3"}},
           {{25147, 0, RV_NULL}, {25150, 0, RV_NULL}, {25155, 0, RV_NULL}, {25157, 0, RV_NULL},
            {25170, 0, RV_NULL}, {25172, 0, RV_NULL}, {25176, 0, RV_NULL}, {25177, 0, RV_NULL}}},
          {{{25193, 0, RV_NULL}},
           {{25148, 0, RV_NULL}, {25152, 0, RV_NULL}, {25172, 0, RV_NULL}, {25179, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Fs2300, TheLocalTaxWithheldFromSalary)
{
    // Rows 0 to 2 (March to May) and row 3 (June) stay out of July to May.
    std::vector<RvCell> months = {{15, 0, "2024"},     {25193, 0, "2"},      {14596, 0, "10000"},
                                  {14597, 0, "9000"},  {14606, 0, "109000"}, {14605, 0, "5"},
                                  {14622, 0, "1"},     {14622, 1, "1"},      {14622, 2, "1"},
                                  {14622, 3, "10000"}, {14622, 14, "9500"}};
    for (int row = 4; row < 14; ++row)
        months.push_back({14622, row, "9000"});
    // clang-format off
    RunLoaded({"FS"}, {{14622, 15}}, {
        {__LINE__, "payment method 2", months,
         {{25147, 0, "・2025 Local inhabitants tax based on 2024 income"},
          {25148, 0, "(See \"2025 Local inhabitants tax based on 2024 income\")"},
          {25149, 0, RV_NULL}, {25150, 0, RV_NULL},
          {25151, 0, "Payment schedule of the above"},
          {25152, 0, "(To be withheld from monthly salary starting from June 2025 through May 2026)"},
          {25153, 0, RV_NULL},
          {25154, 0, "June 2025"},
          {25155, 0, "From July 2025 to May 2026"},
          {25156, 0, RV_NULL}, {25157, 0, RV_NULL}, {25158, 0, RV_NULL},
          {25159, 0, "10000"}, {25160, 0, "9000"}, {25161, 0, "× 11"}, {25162, 0, "99500"},
          {25163, 0, kUnderline}, {25164, 0, "109000"}, {25165, 0, kUnderline}, {25166, 0, kUnderline},
          {25167, 0, "109000"}, {25168, 0, kUnderline}, {25169, 0, kUnderline},
          {25170, 0, RV_NULL}, {25172, 0, RV_NULL}, {25173, 0, RV_NULL}, {25177, 0, RV_NULL}},
         {{{{25193, 0, "0"}},
           {{25162, 0, RV_NULL}, {25164, 0, RV_NULL}, {25167, 0, RV_NULL}, {25161, 0, RV_NULL},
            {25172, 0, "5"}}}}},
    });
    // clang-format on
}

TEST_F(Fs2300, TheTextsKeepTheirBytes)
{
    MakeFamilies({"FS"});
    std::string why;
    ASSERT_TRUE(SetValue({15, 0, "2024"}, why)) << why;
    ASSERT_TRUE(SetValue({25083, 0, "1"}, why)) << why;
    // The bullet is the CP932 middle dot.
    EXPECT_EQ(ValueText(25135, 0).substr(0, 6), "\x81\x45" "2024");
    EXPECT_EQ(ValueText(25142, 0), std::string(18, '_'));
    ASSERT_TRUE(SetValue({25193, 0, "2"}, why)) << why;
    EXPECT_EQ(ValueText(25161, 0), "\x81\x7e" " 11");
    EXPECT_EQ(ValueText(25148, 0), "(See \x22" "2025 Local inhabitants tax based on 2024 income\x22)");
}

}  // namespace
