// Return form A, page 1: the header and its print copies on the page and on
// the taxpayer's copy, and the empty page. Scenarios worked out by hand from
// the page's rules; the basic information is real (the tax-year date 10 is
// typed in and gives its era year 12).
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaHeader : public CSisaTest {};

// A taxpayer whose name fits the short box, with the telephone kind
// "workplace".
const std::vector<RvCell> kTaxpayer = {{10, 0, "20241231"},       {25, 0, "100"},     {26, 0, "0001"},
                                       {29, 0, "東京都千代田区"}, {30, 0, "一番町1"}, {3, 0, "ヤマダタロウ"},
                                       {4, 0, "山田太郎"},        {42, 0, "2"},       {38, 0, "03"},
                                       {39, 0, "1234"},           {40, 0, "5678"},    {20, 0, "N123"}};

TEST_F(SisaHeader, EachPrintCopyFollowsItsOwnOption)
{
    // clang-format off
    Page({
        {__LINE__, "every option at its initial TRUE: each copy carries its source", kTaxpayer,
         {{8414, 0, "6"}, {8415, 0, "06"}, {8618, 0, "6"}, {8619, 0, "06"},
          {8417, 0, "100"}, {8418, 0, "0001"}, {8620, 0, "100"}, {8621, 0, "0001"},
          {8421, 0, "東京都千代田区"}, {8422, 0, "東京都千代田区"}, {8623, 0, "東京都千代田区"},
          {8423, 0, "一番町1"}, {8424, 0, "一番町1"}, {8624, 0, "一番町1"},
          {8419, 0, "FALSE"}, {8420, 0, "FALSE"}, {8622, 0, "FALSE"},
          {8430, 0, "ヤマダタロウ"}, {8626, 0, "ヤマダタロウ"},
          {8432, 0, "山田太郎"}, {8433, 0, "山田太郎"}, {8627, 0, "山田太郎"},
          {8434, 0, RV_NULL}, {8435, 0, RV_NULL}, {8628, 0, RV_NULL},
          {8438, 0, "FALSE"}, {8440, 0, "TRUE"}, {8442, 0, "FALSE"},
          {8629, 0, "FALSE"}, {8630, 0, "TRUE"}, {8631, 0, "FALSE"},
          {8443, 0, "03"}, {8444, 0, "1234"}, {8445, 0, "5678"}, {8632, 0, "03"}, {8633, 0, "1234"},
          {8634, 0, "5678"}, {8446, 0, "N123"}, {8635, 0, "N123"}},
         {{{{618, 0, "FALSE"}},
           {{8433, 0, RV_NULL}, {8435, 0, RV_NULL}, {8627, 0, "山田太郎"}, {8432, 0, "山田太郎"}}},
          // The telephone kind copies print an empty box (FALSE), the
          // number copies nothing; the copy keeps both.
          {{{619, 0, "FALSE"}},
           {{8438, 0, "FALSE"}, {8440, 0, "FALSE"}, {8442, 0, "FALSE"}, {8443, 0, RV_NULL}, {8444, 0, RV_NULL},
            {8445, 0, RV_NULL}, {8630, 0, "TRUE"}, {8632, 0, "03"}}},
          {{{615, 0, "FALSE"}}, {{8414, 0, RV_NULL}, {8415, 0, RV_NULL}, {8618, 0, "6"}, {8619, 0, "06"}}},
          {{{616, 0, "FALSE"}, {620, 0, "FALSE"}},
           {{8417, 0, RV_NULL}, {8418, 0, RV_NULL}, {8420, 0, "FALSE"}, {8422, 0, RV_NULL}, {8424, 0, RV_NULL},
            {8446, 0, RV_NULL}, {8620, 0, "100"}, {8623, 0, "東京都千代田区"}, {8635, 0, "N123"}}},
          // A null option is no TRUE; the copy's options leave the page alone.
          {{{632, 0, RV_NULL}, {629, 0, "FALSE"}, {633, 0, "FALSE"}, {634, 0, "FALSE"}},
           {{8626, 0, RV_NULL}, {8430, 0, "ヤマダタロウ"}, {8618, 0, RV_NULL}, {8619, 0, RV_NULL},
            {8627, 0, RV_NULL}, {8630, 0, "FALSE"}, {8632, 0, RV_NULL}}},
          {{{617, 0, "FALSE"}}, {{8430, 0, RV_NULL}}}}},
        {__LINE__, "option on and source null: the copies are null", {{42, 0, "1"}},
         {{8437, 0, "TRUE"}, {8438, 0, "TRUE"}, {8629, 0, "TRUE"}, {8421, 0, RV_NULL}, {8422, 0, RV_NULL},
          {8623, 0, RV_NULL}, {8430, 0, RV_NULL}, {8626, 0, RV_NULL}}},
        {__LINE__, "an era year of 12 prints 12", {{10, 0, "20300601"}},
         {{8414, 0, "12"}, {8415, 0, "12"}, {8619, 0, "12"}}},
    });
    // clang-format on
}

TEST_F(SisaHeader, TheNameStandsInExactlyOneBox)
{
    // clang-format off
    Page({
        {__LINE__, "six double-byte characters, 12 bytes: the short box", {{4, 0, "山田花子太郎"}},
         {{8432, 0, "山田花子太郎"}, {8434, 0, RV_NULL}}},
        {__LINE__, "seven double-byte characters, 14 bytes: the long box", {{4, 0, "山田花子太郎次"}},
         {{8432, 0, RV_NULL}, {8434, 0, "山田花子太郎次"}, {8435, 0, "山田花子太郎次"}}},
        {__LINE__, "six double-byte characters and a digit, 13 bytes: the short box", {{4, 0, "山田花子太郎1"}},
         {{8432, 0, "山田花子太郎1"}, {8434, 0, RV_NULL}}},
        {__LINE__, "three single-byte letters: the long box", {{4, 0, "ABC"}},
         {{8432, 0, RV_NULL}, {8434, 0, "ABC"}}},
        {__LINE__, "a single-byte letter among double-byte ones", {{4, 0, "山田a"}},
         {{8432, 0, RV_NULL}, {8434, 0, "山田a"}}},
        {__LINE__, "double-byte Latin letters within 13 bytes: the short box", {{4, 0, "ＡＢＣＤＥＦ"}},
         {{8432, 0, "ＡＢＣＤＥＦ"}, {8434, 0, RV_NULL}}},
        {__LINE__, "no name: neither box", {}, {{8432, 0, RV_NULL}, {8434, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaHeader, TheDeceasedPersonsLineWithoutTheForeignModule)
{
    // clang-format off
    Page({
        {__LINE__, "the return of a deceased person selected", Selected({"410"}),
         {{8431, 0, "被相続人"}, {8416, 0, "準"}}},
        {__LINE__, "other forms selected", Selected({"10", "20"}), {{8431, 0, RV_NULL}, {8416, 0, RV_NULL}}},
        {__LINE__, "listed but not selected", {{375, 0, "410"}, {371, 0, "FALSE"}},
         {{8431, 0, RV_NULL}, {8416, 0, RV_NULL}}},
        {__LINE__, "the module's text does not count without the module", Join(Selected({"10"}), {{25328, 0, "ABC"}}),
         {{8431, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaHeader, TheTaxAgentsLineWithTheForeignModule)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
    // clang-format off
    Page({
        {__LINE__, "the module's text follows the label without a blank", {{25328, 0, "ABC"}},
         {{8431, 0, "Tax Agent:ABC"}}},
        {__LINE__, "no text: null, even for the return of a deceased person", Selected({"410"}),
         {{8431, 0, RV_NULL}, {8416, 0, "準"}}},
    });
    // clang-format on
}

TEST_F(SisaHeader, FirstOfJanuaryAfterTheTaxYear)
{
    // Era numbers: 4 Heisei, 5 Reiwa (from 1 May 2019).
    // clang-format off
    Page({
        {__LINE__, "2024: 1 January 2025, Reiwa 7", {{10, 0, "20240401"}},
         {{8425, 0, "20250101"}, {8426, 0, "5"}, {8427, 0, "7"}, {8428, 0, "1"}, {8429, 0, "1"}}},
        {__LINE__, "2018: 1 January 2019, still Heisei 31", {{10, 0, "20181231"}},
         {{8425, 0, "20190101"}, {8426, 0, "4"}, {8427, 0, "31"}, {8428, 0, "1"}, {8429, 0, "1"}}},
        {__LINE__, "no tax-year date: null", {},
         {{8425, 0, RV_NULL}, {8426, 0, RV_NULL}, {8427, 0, RV_NULL}, {8428, 0, RV_NULL}, {8429, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaHeader, TelephoneKindFlagsAreNeverNull)
{
    // clang-format off
    Page({
        {__LINE__, "home", {{42, 0, "1"}}, {{8437, 0, "TRUE"}, {8439, 0, "FALSE"}, {8441, 0, "FALSE"}}},
        {__LINE__, "workplace", {{42, 0, "2"}}, {{8437, 0, "FALSE"}, {8439, 0, "TRUE"}, {8441, 0, "FALSE"}}},
        {__LINE__, "mobile", {{42, 0, "3"}}, {{8437, 0, "FALSE"}, {8439, 0, "FALSE"}, {8441, 0, "TRUE"}}},
        {__LINE__, "no kind chosen", {{42, 0, "0"}}, {{8437, 0, "FALSE"}, {8439, 0, "FALSE"}, {8441, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(SisaHeader, EraCodeOfTheBirthDate)
{
    // The era item stands in as a plain number, so that codes no era has
    // can be given.
    m_StandInFirst.push_back(62);
    // clang-format off
    Page({
        {__LINE__, "Showa", {{62, 0, "3"}}, {{8436, 0, "3"}}},
        {__LINE__, "Reiwa", {{62, 0, "5"}}, {{8436, 0, "5"}}},
        {__LINE__, "6 is no era", {{62, 0, "6"}}, {{8436, 0, RV_NULL}}},
        {__LINE__, "0 is no era", {{62, 0, "0"}}, {{8436, 0, RV_NULL}}},
        {__LINE__, "no era", {}, {{8436, 0, RV_NULL}}},
    });
    // clang-format on
}

// An empty return: every amount and text of the page and the copy is null;
// the flags that are never null are FALSE (the lock TRUE), the inputs hold
// their initial values. The copies 8601 and 8602 of page 2's choice 8826 are
// FALSE: that choice starts FALSE.
TEST_F(SisaHeader, AnEmptyReturnLeavesThePageNullButForItsFlags)
{
    std::vector<RvCell> expects;
    std::vector<int> falseFlags = {8419, 8420, 8437, 8438, 8439, 8440, 8441, 8442, 8519,
                                   8520, 8521, 8598, 8601, 8602, 8610, 8611, 8622, 8629, 8630, 8631};
    for (int id = 8550; id <= 8583; ++id)
        if (id != 8560 && id != 8561 && id != 8572 && id != 8573)
            falseFlags.push_back(id);
    for (int id = 8640; id <= 8656; ++id)
        if (id != 8645 && id != 8651)
            falseFlags.push_back(id);
    for (int id = 8414; id <= 8667; ++id) {
        const char* value = RV_NULL;
        for (int f : falseFlags)
            if (f == id)
                value = "FALSE";
        if (id == 8603)
            value = "TRUE";
        if (id == 8453 || id == 8503)
            value = "0";
        if (id == 8593)
            value = "1";
        if (id == 8501 || id == 8616)
            continue;  // controls hold no value of their own
        expects.push_back({id, 0, value});
    }
    Page({{__LINE__, "nothing entered", {}, expects}});
}

}  // namespace
