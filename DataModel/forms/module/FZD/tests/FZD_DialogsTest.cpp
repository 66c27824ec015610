// The dialogs of the foreign module's common data: the basic-data dialog as
// the basic data's copy 163 higher, the dialog of four dates, and the
// letter's addressee and address lines by the letter options. Scenarios
// worked out by hand from the dialogs' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FzdDialogs : public CRvKitTest {};

TEST_F(FzdDialogs, TheBasicDataDialogAsTheBasicData)
{
    // clang-format off
    Run({"FZS", "FZD"}, {
        {__LINE__, "copies of the basic information, sex and birth date",
         {{2, 0, "A01"}, {4, 0, "Smith"}, {29, 0, "Minato 1"}, {40, 0, "5678"}, {16, 0, "Shiba"}, {60, 0, "1"},
          {61, 0, "19800709"}},
         {{25432, 0, "A01"}, {25433, 0, "Smith"}, {25458, 0, "Minato 1"}, {25464, 0, "5678"}, {25530, 0, "Shiba"},
          {25437, 0, "FeMale"}, {25439, 0, "7"}, {25440, 0, "9"}, {25441, 0, "1980"},
          {25269, 0, "A01"}, {25274, 0, "FeMale"}}},
        {__LINE__, "arrival 2/29/2024 from month, day, year",
         {{25470, 0, "2"}, {25471, 0, "29"}, {25472, 0, "2024"}}, {{25469, 0, "20240229"}, {25306, 0, RV_NULL}},
         {{{{25471, 0, "30"}}, {{25469, 0, RV_NULL}}}}},
        {__LINE__, "the initial values of the dialog's choices", {},
         {{25444, 0, "0"}, {25537, 0, "1"}, {25538, 0, "1"}, {25539, 0, "0"}, {25540, 0, "0"}, {25545, 0, "0"},
          {25551, 0, "1"}, {25552, 0, "0"}, {25484, 0, "FALSE"}, {25519, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(FzdDialogs, TheDialogOfFourDates)
{
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "a new record: year and month name the first day", {{25558, 0, "2024"}, {25559, 0, "5"}},
         {{25560, 0, "1"}, {25557, 0, "20240501"}}, {{{{25560, 0, "31"}}, {{25557, 0, "20240531"}}}}},
        {__LINE__, "the other three from year, month, day",
         {{25554, 0, "2024"}, {25555, 0, "2"}, {25556, 0, "29"}, {25562, 0, "2023"}, {25563, 0, "2"},
          {25564, 0, "29"}, {25566, 0, "2025"}, {25567, 0, "12"}, {25568, 0, "31"}},
         {{25553, 0, "20240229"}, {25561, 0, RV_NULL}, {25565, 0, "20251231"}}},
    });
    // clang-format on
}

// The name parts, the employer's lines and the taxpayer's address lines.
const std::vector<RvCell> kLetter = {{25275, 0, "A"},      {25272, 0, "B"},     {25271, 0, "C"},   {25283, 0, "Acme"},
                                     {25284, 0, "Dock 1"}, {25285, 0, "Tokyo"}, {29, 0, "Home 1"}, {30, 0, "Home 2"}};

TEST_F(FzdDialogs, TheLetterAddress)
{
    // clang-format off
    Run({"FZS", "FZD"}, {
        {__LINE__, "choice 0: the employer", kLetter,
         {{25580, 0, "A B C"}, {25581, 0, "Acme"}, {25582, 0, "Dock 1"}, {25583, 0, "Tokyo"},
          {25584, 0, RV_NULL}, {25585, 0, RV_NULL}},
         {{{{25578, 0, "1"}},
           {{25580, 0, "A B C"}, {25581, 0, "Home 1"}, {25582, 0, "Home 2"}, {25583, 0, RV_NULL},
            {25584, 0, RV_NULL}, {25585, 0, RV_NULL}}},
          {{{25578, 0, "2"}}, {{25580, 0, RV_NULL}, {25581, 0, "Home 1"}, {25583, 0, RV_NULL}}}}},
        {__LINE__, "all name parts null", {{25578, 0, "1"}}, {{25580, 0, RV_NULL}}},
        {__LINE__, "a null part takes no space", {{25275, 0, "A"}, {25273, 0, "D"}}, {{25580, 0, "A D"}}},
        {__LINE__, "the flag set: the lines keep what they hold", Join(kLetter, {{25579, 0, "TRUE"}}),
         {{25581, 0, "Acme"}, {25583, 0, "Tokyo"}},
         {{{{25578, 0, "1"}}, {{25580, 0, "A B C"}, {25581, 0, "Acme"}, {25582, 0, "Dock 1"}, {25583, 0, "Tokyo"}}}}},
        {__LINE__, "a line typed over stays", kLetter, {{25581, 0, "Acme"}},
         {{{{25581, 0, "Mr X", IDC_IC_INPUT}, {25578, 0, "1"}}, {{25581, 0, "Mr X"}, {25582, 0, "Home 2"}}}}},
    });
    // clang-format on
}

}  // namespace
