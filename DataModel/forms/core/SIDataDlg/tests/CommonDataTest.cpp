// The common-data flags and small row groups, as scenarios worked out by
// hand. The basic information gives the disabilities (68 the taxpayer's,
// 89 the spouse's, 275 a dependant's: position 1 "一般", 2 "特別",
// 3 "同居特別"), the relatives' rows (261 the name, 286 the relation kind by
// position, 268 the age, typed over here, and 288, which is 1 "対象外" while
// flag 287 is set and choice 289 is at position 0) and the form selection
// (375 the sheet kind, 371 selected); the basic information's family is made
// with them, so that the relatives' rows grow together. The return
// calculation's flag 7588 (the spouse of the same livelihood) stands in as an
// input where a test gives it.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class CommonDataFlags : public CRvKitTest {};

// The two disability flags, 2930 and 2931.
std::vector<RvCell> Special(const char* withView, const char* withoutView)
{
    return {{2930, 0, withView}, {2931, 0, withoutView}};
}

// A dependant in row 1 (row 0 holds a relative without a disability) with a
// special disability.
const std::vector<RvCell> kDependant = {{261, 0, "一郎"}, {261, 1, "次郎"}, {275, 1, "2"}};

TEST_F(CommonDataFlags, SpecialDisabilityOfTheTaxpayerAndTheSpouse)
{
    // The return calculation's 7588 is given here as an input in every state,
    // null included.
    m_StandInFirst = {7588};
    Run({"SIDataDlg", "Kihon"},
        {
            {__LINE__, "nobody: every flag FALSE, not null", {}, Join(Special("FALSE", "FALSE"), {{2932, 0, "FALSE"}})},
            {__LINE__, "the taxpayer's special disability", {{68, 0, "2"}}, Special("TRUE", "TRUE")},
            {__LINE__, "the taxpayer's ordinary disability", {{68, 0, "1"}}, Special("FALSE", "FALSE")},
            {__LINE__,
             "the spouse's special disability, same livelihood",
             {{89, 0, "2"}, {7588, 0, "TRUE"}},
             Special("TRUE", "TRUE")},
            {__LINE__,
             "living together specially disabled: only with the same livelihood",
             {{89, 0, "3"}, {7588, 0, "FALSE"}},
             Special("FALSE", "FALSE"),
             {{{{7588, 0, "TRUE"}}, Special("TRUE", "TRUE")}, {{{7588, 0, RV_NULL}}, Special("FALSE", "FALSE")}}},
            {__LINE__,
             "the spouse's ordinary disability",
             {{89, 0, "1"}, {7588, 0, "TRUE"}},
             Special("FALSE", "FALSE")},
        });
}

TEST_F(CommonDataFlags, SpecialDisabilityOfADependant)
{
    Run({"SIDataDlg", "Kihon"},
        {
            {__LINE__, "a dependant specially disabled", kDependant, Special("TRUE", "TRUE")},
            {__LINE__, "living together specially disabled", Join(kDependant, {{275, 1, "3"}}),
             Special("TRUE", "TRUE")},
            {__LINE__, "ordinarily disabled", Join(kDependant, {{275, 1, "1"}}), Special("FALSE", "FALSE")},
            {__LINE__, "not shown on the second page: only 2931", Join(kDependant, {{287, 1, "TRUE"}, {289, 1, "0"}}),
             Join(Special("FALSE", "TRUE"), {{288, 1, "1"}})},
            {__LINE__, "shown on the second page", Join(kDependant, {{287, 1, "TRUE"}, {289, 1, "1"}}),
             Join(Special("TRUE", "TRUE"), {{288, 1, "2"}})},
            {__LINE__, "a family employee never counts", Join(kDependant, {{286, 1, "1"}}), Special("FALSE", "FALSE")},
            {__LINE__, "excluded", Join(kDependant, {{286, 1, "2"}}), Special("FALSE", "FALSE")},
            {__LINE__, "in the income-amount adjustment counts like a dependant", Join(kDependant, {{286, 1, "3"}}),
             Special("TRUE", "TRUE")},
            {__LINE__, "a person of the housing special case", Join(kDependant, {{286, 1, "4"}}),
             Special("FALSE", "FALSE")},
            {__LINE__,
             "a row without a name is skipped",
             Join(kDependant, {{261, 1, RV_NULL}}),
             Special("FALSE", "FALSE"),
             {{{{261, 1, "次郎"}}, Special("TRUE", "TRUE")}}},
            {__LINE__,
             "a later row counts after a nameless one",
             {{261, 0, RV_NULL}, {275, 0, "2"}, {261, 2, "三郎"}, {275, 2, "3"}},
             Special("TRUE", "TRUE")},
        });
}

TEST_F(CommonDataFlags, ADependantUnder23)
{
    const std::vector<RvCell> rows = {{261, 0, "一郎"}, {268, 0, "40", IDC_IC_INPUT}, {261, 1, "次郎"}};
    Run({"SIDataDlg", "Kihon"},
        {
            {__LINE__, "aged 22", Join(rows, {{268, 1, "22", IDC_IC_INPUT}}), {{2932, 0, "TRUE"}}},
            {__LINE__, "aged exactly 23", Join(rows, {{268, 1, "23", IDC_IC_INPUT}}), {{2932, 0, "FALSE"}}},
            {__LINE__, "aged 0", Join(rows, {{268, 1, "0", IDC_IC_INPUT}}), {{2932, 0, "TRUE"}}},
            {__LINE__, "no age", rows, {{268, 1, RV_NULL}, {2932, 0, "FALSE"}}},
            {__LINE__,
             "a family employee",
             Join(rows, {{268, 1, "10", IDC_IC_INPUT}, {286, 1, "1"}}),
             {{2932, 0, "FALSE"}}},
            {__LINE__,
             "in the income-amount adjustment",
             Join(rows, {{268, 1, "10", IDC_IC_INPUT}, {286, 1, "3"}}),
             {{2932, 0, "TRUE"}}},
            {__LINE__, "no name", Join(rows, {{268, 1, "10", IDC_IC_INPUT}, {261, 1, RV_NULL}}), {{2932, 0, "FALSE"}}},
            {__LINE__, "age alone does not make the disability flags", Join(rows, {{268, 1, "10", IDC_IC_INPUT}}),
             Join(Special("FALSE", "FALSE"), {{2932, 0, "TRUE"}})},
        });
}

TEST_F(CommonDataFlags, OptionsGoBackWhileTheirFormIsNotSelected)
{
    const std::vector<RvCell> housing = {{375, 0, "200"}, {371, 0, "TRUE"}};
    Run({"SIDataDlg", "Kihon"},
        {
            {__LINE__,
             "deselecting the housing statement resets 2936; selecting it again leaves it",
             Join(housing, {{2936, 0, "TRUE"}}),
             {{2936, 0, "TRUE"}},
             {{{{371, 0, "FALSE"}}, {{2936, 0, "FALSE"}}},
              {{{371, 0, "TRUE"}}, {{2936, 0, "FALSE"}}},
              {{{2936, 0, "TRUE"}}, {{2936, 0, "TRUE"}}}}},
            {__LINE__,
             "each option follows its own form",
             {{375, 0, "8010"},
              {371, 0, "TRUE"},
              {2936, 0, "TRUE"},
              {2938, 0, "TRUE"},
              {2933, 0, "TRUE"},
              {375, 1, "999"}},
             {{2936, 0, "FALSE"}, {2938, 0, "TRUE"}, {2933, 0, "TRUE"}},
             {{{{375, 1, "200"}, {371, 1, "TRUE"}, {2936, 0, "TRUE"}, {371, 0, "FALSE"}},
               {{2936, 0, "TRUE"}, {2938, 0, "FALSE"}}}}},
            {__LINE__,
             "the options start FALSE",
             {},
             {{2933, 0, "FALSE"}, {2934, 0, "FALSE"}, {2935, 0, "FALSE"}, {2936, 0, "FALSE"}, {2938, 0, "FALSE"}}},
        });
}

}  // namespace
