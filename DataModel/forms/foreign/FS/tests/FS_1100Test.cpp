// Page 1 of the resident-status sheet: the address and telephone by return
// form and jurisdiction basis, the date of entry and the day after it, the
// days summary of the travel schedule, the answers' flags and the year
// caption. Scenarios worked out by hand from the sheet's rules; the basic
// information and the travel schedule are the real items.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"
#include "values/CmxIsValueFmDate.h"

#include <string>

using namespace kittest;

namespace {

// The joined telephone numbers of the basic information (37 home, 53
// business place) are given by hand: the sheet only picks one of them.
class Fs1100Address : public CRvKitTest {
protected:
    Fs1100Address() { m_StandInFirst = {37, 53}; }
};

class Fs1100 : public CRvKitTest {};

// The four lines and two numbers the sheet picks from.
const std::vector<RvCell> kAddresses = {{29, 0, "domicile 1"}, {30, 0, "domicile 2"}, {51, 0, "other 1"},
                                        {52, 0, "other 2"},    {37, 0, "03-1111"},    {53, 0, "03-2222"}};

std::vector<RvCell> Domicile() { return {{24123, 0, "domicile 1"}, {24124, 0, "domicile 2"}}; }
std::vector<RvCell> Other() { return {{24123, 0, "other 1"}, {24124, 0, "other 2"}}; }

TEST_F(Fs1100Address, AddressAndTelephoneByFormAndJurisdiction)
{
    // Item 5: form A position 0, form B 1 (a fresh return's); item 19:
    // domicile 0 (a fresh return's), residence 1, business place 2.
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "form A with the business place: the domicile lines, the business telephone",
         Join(kAddresses, {{5, 0, "0"}, {19, 0, "2"}}), Join(Domicile(), {{24125, 0, "03-2222"}})},
        {__LINE__, "no form with the domicile", Join(kAddresses, {{5, 0, RV_NULL}}),
         Join(Domicile(), {{24125, 0, "03-1111"}})},
        {__LINE__, "form B without a basis", Join(kAddresses, {{19, 0, RV_NULL}}),
         Join(Other(), {{24125, 0, "03-2222"}})},
        {__LINE__, "form B with the residence", Join(kAddresses, {{19, 0, "1"}}),
         Join(Other(), {{24125, 0, "03-2222"}})},
        {__LINE__, "form B with the domicile", kAddresses,
         Join(Domicile(), {{24125, 0, "03-1111"}})},
        {__LINE__, "form A with the domicile", Join(kAddresses, {{5, 0, "0"}}),
         Join(Domicile(), {{24125, 0, "03-1111"}})},
        {__LINE__, "a null line is copied as null, not as an empty text",
         {{19, 0, "2"}, {29, 0, "domicile 1"}, {52, 0, "other 2"}},
         {{24123, 0, RV_NULL}, {24124, 0, "other 2"}, {24125, 0, RV_NULL}},
         {{{{5, 0, "0"}}, {{24123, 0, "domicile 1"}, {24124, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Fs1100, TheDateOfEntryAndTheDayAfter)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "29 February of a leap year", {{24130, 0, "2024"}, {24131, 0, "2"}, {24132, 0, "29"}},
         {{24128, 0, "20240229"}, {24129, 0, "20240301"}}},
        {__LINE__, "29 February of another year", {{24130, 0, "2023"}, {24131, 0, "2"}, {24132, 0, "29"}},
         {{24128, 0, RV_NULL}, {24129, 0, RV_NULL}}},
        {__LINE__, "an empty day", {{24130, 0, "2024"}, {24131, 0, "2"}}, {{24128, 0, RV_NULL}, {24129, 0, RV_NULL}}},
        {__LINE__, "the last day but one of the calendar", {{24130, 0, "9999"}, {24131, 0, "12"}, {24132, 0, "30"}},
         {{24128, 0, "99991230"}, {24129, 0, "99991231"}}},
        {__LINE__, "the last day of the calendar has no day after",
         {{24130, 0, "9999"}, {24131, 0, "12"}, {24132, 0, "31"}}, {{24128, 0, "99991231"}, {24129, 0, RV_NULL}}},
        {__LINE__, "the end of a year", {{24130, 0, "2023"}, {24131, 0, "12"}, {24132, 0, "31"}},
         {{24128, 0, "20231231"}, {24129, 0, "20240101"}},
         {{{{24132, 0, RV_NULL}}, {{24128, 0, RV_NULL}, {24129, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Fs1100, TheDaysSummaryOfTheTravelSchedule)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "business and home-leave days, no vacation",
         {{24277, 0, "12"}, {24278, 1, "5"}},
         {{24139, 0, "出張(B)12日 ﾎｰﾑﾘｰﾌﾞ(H)5日 休暇(V)0日"}}},
        {__LINE__, "no trips at all", {}, {{24139, 0, "出張(B)0日 ﾎｰﾑﾘｰﾌﾞ(H)0日 休暇(V)0日"}}},
        {__LINE__, "a typed text survives a new trip",
         {{24277, 0, "1"}, {24139, 0, "typed", IDC_IC_INPUT}}, {{24139, 0, "typed"}},
         {{{{24279, 1, "4"}}, {{24263, 0, "4"}, {24139, 0, "typed"}}},
          {{{24139, 0, RV_NULL, IDC_IC_CALC}}, {{24139, 0, "出張(B)1日 ﾎｰﾑﾘｰﾌﾞ(H)0日 休暇(V)4日"}}}}},
    });
    // clang-format on
}

TEST_F(Fs1100, TheDaysSummaryKeepsItsBytes)
{
    MakeFamilies({"FS"});
    const std::string text = ValueText(24139, 0);
    // 出張(B)0日 ﾎｰﾑﾘｰﾌﾞ(H)0日 休暇(V)0日, the katakana half-width single bytes.
    const std::string expected =
        "\x8f\x6f\x92\xa3(B)0\x93\xfa \xce\xb0\xd1\xd8\xb0\xcc\xde(H)0\x93\xfa "
        "\x8b\x78\x89\xc9(V)0\x93\xfa";
    EXPECT_EQ(text, expected);
}

TEST_F(Fs1100, TheAnswersAndTheirFlags)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "fresh answers hold position 0, and neither flag",
         {}, {{24135, 0, "0"}, {24152, 0, "0"}, {24136, 0, "0"}, {24137, 0, "0"}, {24153, 0, "0"}, {24154, 0, "0"}}},
        {__LINE__, "answer 1 and answer 2",
         {{24135, 0, "1"}, {24152, 0, "2"}},
         {{24136, 0, "1"}, {24137, 0, "0"}, {24153, 0, "0"}, {24154, 0, "1"}}},
    });
    // clang-format on
}

// "（" + the era and era year of the date as the calendar formats them +
// "年分）".
const char* Caption(int year, int month, int day)
{
    CCmxIsValueFmDate date;
    date.SetSeireki(year, month, day);
    return Stored(std::string("（") + static_cast<const char*>(date.GetFormat("ＷＷYY", 1, 2, 0)) + "年分）");
}

TEST_F(Fs1100, TheYearCaption)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "the return date's era year", {{10, 0, "20241231"}}, {{24122, 0, Caption(2024, 12, 31)}}},
        {__LINE__, "no return date leaves the middle empty", {}, {{24122, 0, "（年分）"}}},
    });
    // clang-format on
    EXPECT_EQ(std::string("（年分）"), "\x81\x69\x94\x4e\x95\xaa\x81\x6a");
    EXPECT_NE(std::string(Caption(2024, 12, 31)), "（年分）");  // the calendar gives the era year
}

}  // namespace
