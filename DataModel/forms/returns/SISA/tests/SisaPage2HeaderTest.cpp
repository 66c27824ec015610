// Return form A, page 2: the header and its print copies on the page and on
// the taxpayer's copy. Scenarios worked out by hand from the page's rules;
// the basic information and page 1 are real (the tax-year date 10 is typed
// in and gives its era year 12; page 1 gives the address lines 8421 and 8423
// and the line above the name 8431).
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaPage2Header : public CSisaPage2Test {};

const std::vector<RvCell> kTaxpayer = {{10, 0, "20241231"}, {29, 0, "東京都千代田区"}, {30, 0, "一番町1"},
                                       {3, 0, "ヤマダタロウ"}, {4, 0, "山田太郎"},       {20, 0, "N123"},
                                       {8668, 0, "欄外"},      {8680, 0, "K-7"}};

TEST_F(SisaPage2Header, EachPrintCopyFollowsItsOwnOption)
{
    // clang-format off
    Page2({
        {__LINE__, "every option at its initial TRUE: each copy carries its source", kTaxpayer,
         {{8670, 0, "6"}, {8671, 0, "06"}, {8890, 0, "6"}, {8891, 0, "06"},
          {8673, 0, "東京都千代田区"}, {8674, 0, "東京都千代田区"}, {8892, 0, "東京都千代田区"},
          {8675, 0, "一番町1"}, {8676, 0, "一番町1"}, {8893, 0, "一番町1"},
          {8677, 0, "ヤマダタロウ"}, {8894, 0, "ヤマダタロウ"}, {8678, 0, "山田太郎"}, {8895, 0, "山田太郎"},
          {8694, 0, "N123"}, {8695, 0, "N123"}, {8896, 0, "N123"},
          {8669, 0, "欄外"}, {8897, 0, "欄外"}, {8681, 0, "K-7"}, {8898, 0, "K-7"}},
         {// The page's options leave the copy alone.
          {{{645, 0, "FALSE"}, {646, 0, "FALSE"}, {647, 0, "FALSE"}, {648, 0, "FALSE"}},
           {{8670, 0, RV_NULL}, {8671, 0, RV_NULL}, {8674, 0, RV_NULL}, {8676, 0, RV_NULL}, {8677, 0, RV_NULL},
            {8678, 0, RV_NULL}, {8673, 0, "東京都千代田区"}, {8890, 0, "6"}, {8891, 0, "06"},
            {8892, 0, "東京都千代田区"}, {8894, 0, "ヤマダタロウ"}, {8895, 0, "山田太郎"}}},
          {{{649, 0, "FALSE"}, {652, 0, RV_NULL}, {653, 0, "FALSE"}},
           {{8695, 0, RV_NULL}, {8681, 0, RV_NULL}, {8669, 0, RV_NULL}, {8896, 0, "N123"}, {8897, 0, "欄外"},
            {8898, 0, "K-7"}}},
          // The copy's options leave the page alone; option 645 on again
          // shows the year once more.
          {{{654, 0, "FALSE"}, {655, 0, "FALSE"}, {656, 0, "FALSE"}, {657, 0, "FALSE"}, {658, 0, "FALSE"},
            {661, 0, "FALSE"}, {662, 0, RV_NULL}, {645, 0, "TRUE"}},
           {{8890, 0, RV_NULL}, {8891, 0, RV_NULL}, {8892, 0, RV_NULL}, {8893, 0, RV_NULL}, {8894, 0, RV_NULL},
            {8895, 0, RV_NULL}, {8896, 0, RV_NULL}, {8897, 0, RV_NULL}, {8898, 0, RV_NULL},
            {8670, 0, "6"}, {8671, 0, "06"}, {8694, 0, "N123"}}}}},
        {__LINE__, "no tax year: the year and its text are null, not 00", {},
         {{8670, 0, RV_NULL}, {8671, 0, RV_NULL}, {8890, 0, RV_NULL}, {8891, 0, RV_NULL},
          {8673, 0, RV_NULL}, {8674, 0, RV_NULL}, {8694, 0, RV_NULL}, {8896, 0, RV_NULL}}},
        {__LINE__, "an era year of 7 prints 07 on page and copy", {{10, 0, "20251231"}},
         {{8670, 0, "7"}, {8671, 0, "07"}, {8891, 0, "07"}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Header, TheDeceasedPersonsMarkAndLine)
{
    // clang-format off
    Page2({
        {__LINE__, "the return of a deceased person selected", Selected({"410"}),
         {{8672, 0, "準"}, {8679, 0, "被相続人"}}},
        {__LINE__, "other forms selected", Selected({"10", "20"}), {{8672, 0, RV_NULL}, {8679, 0, RV_NULL}}},
        {__LINE__, "listed but not selected", {{375, 0, "410"}, {371, 0, "FALSE"}},
         {{8672, 0, RV_NULL}, {8679, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Header, TheNumberLineKeepsAnEntryOnceSwitchedToInput)
{
    // clang-format off
    Page2({
        {__LINE__, "calculated: item 20; switched to input, the entry stands", {{20, 0, "N123"}},
         {{8694, 0, "N123"}},
         {{{{8694, 0, "X9", 2}}, {{8694, 0, "X9"}, {8695, 0, "X9"}}},
          {{{20, 0, "N456"}}, {{8694, 0, "X9"}, {8896, 0, "X9"}}}}},
    });
    // clang-format on
}

}  // namespace
