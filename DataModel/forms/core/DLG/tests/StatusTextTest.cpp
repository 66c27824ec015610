// The status texts of dialogs D4950, D4960 and D4970, which show states of
// the basic information as texts. The tests are about the texts: the states
// that the basic information calculates from many inputs (the taxpayer's
// and the spouse's income-amount adjustment 69 and 94, the spouse's sheet
// view 100, a dependant's adjustment flag 282) stand in as plain inputs; the
// spouse's same-livelihood flag 92 is given through the flag it copies
// (the return calculation's 7588, given as an input here) and a dependant's
// age 268 is typed over.
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class StatusText : public CRvKitTest {};

TEST_F(StatusText, TextsOfTheSpouseDialogs)
{
    m_StandInFirst = {69, 94, 100, 7588};
    Run({"DLG"},
        {
            {__LINE__,
             "applicable, adjustment for resident tax, covered",
             {{69, 0, "TRUE"}, {7588, 0, "TRUE"}, {94, 0, "2"}, {100, 0, "2"}},
             {{2489, 0, "該当"}, {2490, 0, "該当"}, {2491, 0, "該当\n(住民税)"}, {2492, 0, "対象"}}},
            {__LINE__,
             "not applicable, not covered",
             {{69, 0, "FALSE"}, {7588, 0, "FALSE"}, {94, 0, "1"}, {100, 0, "1"}},
             {{2489, 0, "非該当"}, {2490, 0, "非該当"}, {2491, 0, "該当"}, {2492, 0, "対象外"}}},
            {__LINE__,
             "nothing stored: no choice, the adjustment and sheet texts of code 0",
             {},
             {{2489, 0, ""}, {2490, 0, ""}, {2491, 0, "非該当"}, {2492, 0, ""}}},
        });
}

TEST_F(StatusText, ListTextsHoldPositionZero)
{
    MakeFamilies({"DLG"});
    // The first entry of each list by its default text: the disability
    // lists and the list of those aged 30 to 69 start with an empty entry.
    const struct {
        int line, id;
        CString (*text)(int);
        const char* first;
    } lists[] = {
        {__LINE__, 2494, RvxGetFuyouSyougaisyaKubunString, ""},
        {__LINE__, 2495, RvxGetFuyouSyougaisyaKubunRoshinString, ""},
        {__LINE__, 2497, RvxGetFuyouHikyojushaKubunString, "30歳未満又は70歳以上"},
        {__LINE__, 2498, RvxGetFuyouHikyojushaShogaishaKubunString, "障害者"},
        {__LINE__, 2499, RvxGetFuyouHikyojushaHiShogaishaKubunString, ""},
        {__LINE__, 2500, RvxGetFuyouHikyojushaKubunBlankString, ""},
    };
    for (const auto& l : lists) {
        EXPECT_EQ(CIDObject::zIsGrowType(l.id), 0) << "line " << l.line;
        EXPECT_EQ(ValueText(l.id, 0), std::string(l.text(0).GetString())) << "line " << l.line;
        EXPECT_EQ(ValueText(l.id, 0), l.first) << "line " << l.line;
    }
}

TEST_F(StatusText, TextsOfTheDependantShown)
{
    // Row 0 aged 14 (young band), row 1 aged 40 (general band), both at the
    // first position of their band's list.
    const std::vector<RvCell> dependants = {
        {268, 0, "14", IDC_IC_INPUT}, {273, 0, "0"}, {268, 1, "40", IDC_IC_INPUT}, {273, 1, "0"}};
    auto with = [&dependants](std::vector<RvCell> more) {
        more.insert(more.begin(), dependants.begin(), dependants.end());
        return more;
    };
    // Row 0 counts for the income-amount adjustment.
    auto adjusted = [&with](std::vector<RvCell> more) {
        more.insert(more.begin(), {{2493, 0, "0"}, {282, 0, "TRUE"}});
        return with(more);
    };
    m_StandInFirst = {282};
    Run({"DLG"},
        {
            {__LINE__, "row 0: young", with({{2493, 0, "0"}}), {{2502, 0, "該当"}}},
            {__LINE__, "row 1: general", with({{2493, 0, "1"}}), {{2502, 0, "非該当"}}},
            {__LINE__, "no row shown: both null", dependants, {{2502, 0, RV_NULL}, {2503, 0, RV_NULL}}},
            {__LINE__,
             "16 is no longer young",
             {{2493, 0, "0"}, {268, 0, "16", IDC_IC_INPUT}, {273, 0, "0"}},
             {{2502, 0, "非該当"}}},
            {__LINE__,
             "a young dependant at a position the list lacks: no kind",
             {{2493, 0, "0"}, {268, 0, "14", IDC_IC_INPUT}, {273, 0, "1"}},
             {{2502, 0, "非該当"}}},
            {__LINE__,
             "a row beyond the dependants: not applicable",
             with({{2493, 0, "5"}}),
             {{2502, 0, "非該当"}, {2503, 0, "非該当"}}},
            {__LINE__,
             "adjustment and specially disabled: applicable whatever the birth date holds",
             adjusted({{275, 0, "2"}, {264, 0, "5"}, {265, 0, "6"}, Refused(266, 0, "13"), {267, 0, "1"}}),
             {{2503, 0, "該当"}}},
            {__LINE__,
             "living together and specially disabled",
             adjusted({{275, 0, "3"}, {264, 0, "5"}, {265, 0, "6"}, Refused(266, 0, "13"), {267, 0, "1"}}),
             {{2503, 0, "該当"}}},
            {__LINE__,
             "ordinary disability and month 13 refused: the birth date stays partly entered",
             adjusted({{275, 0, "1"}, {264, 0, "5"}, {265, 0, "6"}, Refused(266, 0, "13"), {267, 0, "1"}}),
             {{2503, 0, "非該当"}}},
            {__LINE__,
             "ordinary disability and a valid birth date",
             adjusted({{275, 0, "1"}, {264, 0, "5"}, {265, 0, "6"}, {266, 0, "4"}, {267, 0, "1"}}),
             {{2503, 0, "該当"}}},
            {__LINE__,
             "ordinary disability and a birth date partly entered",
             adjusted({{275, 0, "1"}, {264, 0, "5"}, {265, 0, "6"}}),
             {{2503, 0, "非該当"}}},
            {__LINE__,
             "ordinary disability, no birth date: an empty date counts as valid",
             adjusted({{275, 0, "1"}}),
             {{2503, 0, "該当"}}},
            {__LINE__,
             "no adjustment: not applicable even when specially disabled",
             with({{2493, 0, "0"}, {282, 0, "FALSE"}, {275, 0, "2"}}),
             {{2503, 0, "非該当"}}},
            {__LINE__, "adjustment flag empty", with({{2493, 0, "0"}, {275, 0, "2"}}), {{2503, 0, "非該当"}}},
            {__LINE__,
             "the row shown follows 2493",
             adjusted({{275, 0, "2"},
                       {282, 1, "TRUE"},
                       {275, 1, "1"},
                       {264, 1, "5"},
                       {265, 1, "6"},
                       Refused(266, 1, "13"),
                       {267, 1, "1"}}),
             {{2503, 0, "該当"}, {2502, 0, "該当"}},
             {{{{2493, 0, "1"}}, {{2503, 0, "非該当"}, {2502, 0, "非該当"}}}}},
        });
}

}  // namespace
