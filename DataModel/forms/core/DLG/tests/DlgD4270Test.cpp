// The list texts of D4270 and D4280: periods and dates as texts, the remark
// year in its era, the masked identification number, the sex as a word, the
// birth date in its era and the heading of D4280.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class DlgD4270 : public CRvKitTest {};

TEST_F(DlgD4270, PeriodAndDateTexts)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "a whole period", {{2117, 0, "20240401"}, {2118, 0, "20250331"}},
         {{2119, 0, "2024/04/01 ～ 2025/03/31"}}},
        {__LINE__, "half a period is not shown", {{2117, 0, "20240401"}}, {{2119, 0, RV_NULL}},
         {{{{2118, 0, "20240430"}, {2117, 0, RV_NULL}}, {{2119, 0, RV_NULL}}}}},
        {__LINE__, "each row its own period",
         {{2117, 1, "20230101"}, {2118, 1, "20231231"}, {2117, 0, "20240401"}},
         {{2119, 1, "2023/01/01 ～ 2023/12/31"}, {2119, 0, RV_NULL}}},
        {__LINE__, "the usage date", {{2120, 0, "20241205"}}, {{2121, 0, "2024/12/05"}},
         {{{{2120, 0, RV_NULL}}, {{2121, 0, RV_NULL}}}}},
        {__LINE__, "the remark year in the first year of an era", {{2124, 0, "20190501"}},
         {{2125, 0, "令和01年度"}}},
        {__LINE__, "the remark year on the last day of an era", {{2124, 0, "20190430"}},
         {{2125, 0, "平成31年度"}}},
        {__LINE__, "no remark date", {{2124, 1, "20240101"}}, {{2125, 0, RV_NULL}, {2125, 1, "令和06年度"}}},
    });
    // clang-format on
}

TEST_F(DlgD4270, RemarkYearTranslation)
{
    {
        // A translation that asks for other arguments is not used.
        helpertest::InstalledCatalogue catalogue("key D4270_00020_BikoYearFormat = \"FY %s\"\n");
        ASSERT_TRUE(catalogue.installed);
        Run({"DLG"}, {{__LINE__, "%s: the default", {{2124, 0, "20190501"}}, {{2125, 0, "令和01年度"}}}});
    }
    {
        helpertest::InstalledCatalogue catalogue("key D4270_00020_BikoYearFormat = \"FY%d\"\n");
        ASSERT_TRUE(catalogue.installed);
        Run({"DLG"}, {{__LINE__, "%d: the translation", {{2124, 0, "20190501"}}, {{2125, 0, "FY1"}}}});
    }
}

TEST_F(DlgD4270, PersonTexts)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "the number is masked, whatever it is",
         {{2138, 0, "123456789012"}, {2138, 1, "9"}},
         {{2139, 0, "****-****-****"}, {2139, 1, "****-****-****"}},
         {{{{2138, 0, RV_NULL}}, {{2139, 0, RV_NULL}, {2139, 1, "****-****-****"}}}}},
        {__LINE__, "the sex: position 0 is code 1, position 1 code 2",
         {{2141, 0, "0"}, {2141, 1, "1"}, {2141, 2, "2"}, {2135, 3, "7"}},
         {{2142, 0, "男性"}, {2142, 1, "女性"}, {2142, 2, RV_NULL}, {2142, 3, RV_NULL}}},
        {__LINE__, "the birth date in its era",
         {{2143, 0, "19850703"}, {2143, 1, "20190501"}, {2136, 2, "x"}},
         {{2144, 0, "昭和60年07月03日"}, {2144, 1, "令和01年05月01日"}, {2144, 2, "      年  月  日"}}},
    });
    // clang-format on
}

TEST_F(DlgD4270, SexWordTranslation)
{
    helpertest::InstalledCatalogue catalogue("key SBS_MAN = \"Male\"\n");
    ASSERT_TRUE(catalogue.installed);
    Run({"DLG"},
        {{__LINE__, "the named text", {{2141, 0, "0"}, {2141, 1, "1"}}, {{2142, 0, "Male"}, {2142, 1, "女性"}}}});
}

TEST_F(DlgD4270, Heading)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "one part: one line without separators",
         {{2889, 0, ""}, {2893, 0, "A"}, {2894, 0, ""}}, {{2129, 0, "A"}}},
        {__LINE__, "two lines",
         {{2889, 0, "T"}, {2893, 0, "A"}, {2894, 0, "B"}, {2895, 0, "20240401"}}, {{2129, 0, "T\r\nA_B_令和06年度"}}},
        {__LINE__, "line 1 alone", {{2889, 0, "T"}}, {{2129, 0, "T"}}},
        {__LINE__, "an empty part in the middle and the year",
         {{2893, 0, "A"}, {2895, 0, "20190501"}}, {{2129, 0, "A_令和01年度"}}},
        {__LINE__, "all four empty", {{2889, 0, ""}, {2893, 0, ""}}, {{2129, 0, RV_NULL}},
         {{{{2894, 0, "B"}}, {{2129, 0, "B"}}}, {{{2894, 0, RV_NULL}}, {{2129, 0, RV_NULL}}}}},
    });
    // clang-format on
}

}  // namespace
