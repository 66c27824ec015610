// The return contents confirmation sheet, made through the kit's fixture
// over the real basic information (and stand-ins of the single-parent and
// widow numbers of the return's second page): scenarios worked out by hand
// from the sheet's rules.
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "platform/calendar/Clock.h"

#include <deque>
#include <string>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class KuteSnk : public CRvKitTest {
protected:
    // The person deductions of dialog D3360 of both return forms are
    // calculated there; the scenarios give them by hand.
    KuteSnk() { m_StandInFirst = {8818, 8819, 9519, 9520}; }
};

const char* Text(const std::string& s)
{
    static std::deque<std::string> texts;
    texts.push_back(s);
    return texts.back().c_str();
}

TEST_F(KuteSnk, TodaysDateFollowsTheClock)
{
    // The system date is taken once per process, at its first reading: the
    // scope makes the scenario's reading the first.
    CFixedClock clock(2025, 3, 17);
    CRvSystemDateScope fresh;
    Run({"KUTE_SNK"}, {{__LINE__, "17 March 2025", {}, {{14844, 0, "令和 7年 3月17日"}}}});
}

TEST_F(KuteSnk, TheTaxpayersParticulars)
{
    // clang-format off
    Run({"KUTE_SNK"}, {"RvKUTE_SNK"}, {
        {__LINE__, "blue", {{9, 0, "0"}}, {{14845, 0, "青色"}}},
        {__LINE__, "white, and no choice counts as white", {{9, 0, "1"}}, {{14845, 0, "白色"}},
         {{{{9, 0, RV_NULL}}, {{14845, 0, "白色"}}}}},
        {__LINE__, "a user ID of 16 characters in four groups", {{23, 0, "1234567890123456"}},
         {{14846, 0, "1234-5678-9012-3456"}},
         {{{{23, 0, "123456789012345"}}, {{14846, 0, RV_NULL}}}, {{{23, 0, RV_NULL}}, {{14846, 0, RV_NULL}}}}},
        {__LINE__, "the two flags", {{21, 0, "TRUE"}, {22, 0, "FALSE"}}, {{14847, 0, "有"}, {14848, 0, RV_NULL}},
         {{{{21, 0, RV_NULL}, {22, 0, "TRUE"}}, {{14847, 0, RV_NULL}, {14848, 0, "有"}}}}},
        {__LINE__, "sex: position 0 male, 1 female", {{60, 0, "0"}}, {{14849, 0, "男"}},
         {{{{60, 0, "1"}}, {{14849, 0, "女"}}}, {{{60, 0, RV_NULL}}, {{14849, 0, RV_NULL}}}}},
        {__LINE__, "the birth date as a short era date", {{61, 0, "19800615"}}, {{14850, 0, "昭55・ 6・15"}},
         {{{{61, 0, "20190501"}}, {{14850, 0, "令 1・ 5・ 1"}}}, {{{61, 0, RV_NULL}}, {{14850, 0, RV_NULL}}}}},
        {__LINE__, "disability", {{68, 0, "1"}}, {{14852, 0, "一般"}},
         {{{{68, 0, "2"}}, {{14852, 0, "特別"}}}, {{{68, 0, "0"}}, {{14852, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(KuteSnk, SingleParentOrWidowFromTheReturnsLayout)
{
    // The return form 5: position 0 is layout A (8819, 8818), 1 layout B
    // (9520, 9519); no choice counts as B.
    // clang-format off
    Run({"KUTE_SNK"}, {"RvKUTE_SNK"}, {
        {__LINE__, "A: single parent", {{5, 0, "0"}, {8819, 0, "350000"}}, {{14851, 0, "ひとり親"}}},
        {__LINE__, "A: widow", {{5, 0, "0"}, {8818, 0, "270000"}}, {{14851, 0, "寡婦"}}},
        {__LINE__, "A: both, the single parent wins", {{5, 0, "0"}, {8818, 0, "270000"}, {8819, 0, "0"}},
         {{14851, 0, "ひとり親"}}},
        {__LINE__, "A: only B's numbers", {{5, 0, "0"}, {9520, 0, "350000"}, {9519, 0, "270000"}},
         {{14851, 0, RV_NULL}}},
        {__LINE__, "B: single parent, A's numbers ignored", {{5, 0, "1"}, {9520, 0, "350000"}, {8818, 0, "1"}},
         {{14851, 0, "ひとり親"}}, {{{{9520, 0, RV_NULL}}, {{14851, 0, RV_NULL}}}, {{{9519, 0, "1"}}, {{14851, 0, "寡婦"}}}}},
        {__LINE__, "no return form: layout B", {{5, 0, RV_NULL}, {9519, 0, "1"}, {8819, 0, "1"}},
         {{14851, 0, "寡婦"}}},
    });
    // clang-format on
}

TEST_F(KuteSnk, AddressesShowUnlessTheJurisdictionIsTheDomicile)
{
    const std::vector<RvCell> texts = {{25, 0, "100"},    {26, 0, "0001"}, {29, 0, "東京都千代田区"},
                                       {30, 0, "一丁目"}, {38, 0, "03"},   {39, 0, "1234"},
                                       {40, 0, "5678"}};
    const std::vector<RvCell> shown = {{14853, 0, "100"},    {14854, 0, "0001"}, {14855, 0, "東京都千代田区"},
                                       {14856, 0, "一丁目"}, {14857, 0, "03"},   {14858, 0, "1234"},
                                       {14859, 0, "5678"}};
    std::vector<RvCell> empty;
    for (const RvCell& c : shown)
        empty.push_back({c.id, 0, RV_NULL});
    // clang-format off
    Run({"KUTE_SNK"}, {"RvKUTE_SNK"}, {
        {__LINE__, "the domicile: nothing", Join({texts, {{19, 0, "0"}}}), empty},
        {__LINE__, "the residence", Join({texts, {{19, 0, "1"}}}), shown},
        {__LINE__, "the place of business", Join({texts, {{19, 0, "2"}}}), shown},
        {__LINE__, "no choice stored", Join({texts, {{19, 0, RV_NULL}}}), shown,
         {{{{19, 0, "0"}}, empty}}},
    });
    // clang-format on
}

TEST_F(KuteSnk, TheRefundAccount)
{
    const std::vector<RvCell> account = {{147, 0, "みずほ銀行"}, {148, 0, "1"},      {149, 0, "本店"},
                                         {150, 0, "3"},          {151, 0, "1"},      {152, 0, "別段"},
                                         {153, 0, "12345"},      {154, 0, "6789012"}};
    // clang-format off
    Run({"KUTE_SNK"}, {"RvKUTE_SNK"}, {
        {__LINE__, "an account: its texts, one mark of each row, the kind", Join({account, {{165, 0, "TRUE"}}}),
         {{14860, 0, "みずほ銀行"}, {14861, 0, "TRUE"}, {14862, 0, "FALSE"}, {14863, 0, "FALSE"}, {14864, 0, "FALSE"},
          {14865, 0, "FALSE"}, {14866, 0, "本店"}, {14867, 0, "FALSE"}, {14868, 0, "FALSE"}, {14869, 0, "TRUE"},
          {14870, 0, "FALSE"}, {14871, 0, "FALSE"}, {14872, 0, "12345"}, {14873, 0, "6789012"},
          {14874, 0, "普通"}, {14875, 0, "該当"}, {14876, 0, RV_NULL}}},
        {__LINE__, "flag 166: every account item empty, all ten marks FALSE", Join({account, {{166, 0, "TRUE"}}}),
         {{14860, 0, RV_NULL}, {14861, 0, "FALSE"}, {14862, 0, "FALSE"}, {14863, 0, "FALSE"}, {14864, 0, "FALSE"},
          {14865, 0, "FALSE"}, {14866, 0, RV_NULL}, {14867, 0, "FALSE"}, {14868, 0, "FALSE"}, {14869, 0, "FALSE"},
          {14870, 0, "FALSE"}, {14871, 0, "FALSE"}, {14872, 0, RV_NULL}, {14873, 0, RV_NULL}, {14874, 0, RV_NULL},
          {14876, 0, "該当"}, {14875, 0, RV_NULL}},
         {{{{166, 0, "FALSE"}}, {{14860, 0, "みずほ銀行"}, {14861, 0, "TRUE"}, {14874, 0, "普通"}, {14876, 0, RV_NULL}}}}},
        {__LINE__, "the other marks and kinds", Join({account, {{148, 0, "5"}, {150, 0, "2"}, {151, 0, "5"}}}),
         {{14865, 0, "TRUE"}, {14861, 0, "FALSE"}, {14868, 0, "TRUE"}, {14869, 0, "FALSE"}, {14874, 0, "別段"}},
         {{{{151, 0, "2"}, {148, 0, "0"}}, {{14874, 0, "当座"}, {14861, 0, "FALSE"}, {14865, 0, "FALSE"}}},
          {{{151, 0, "3"}}, {{14874, 0, "納税準備"}}},
          {{{151, 0, "4"}}, {{14874, 0, "貯蓄"}}},
          {{{151, 0, "6"}}, {{14874, 0, RV_NULL}}},
          {{{151, 0, "0"}}, {{14874, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(KuteSnk, EachKindMarkHasItsOwnCode)
{
    // The institution kind 148 and the branch kind 150 run through the codes
    // in opposite directions; in each case exactly one mark of each row holds
    // TRUE: the institution marks 14861 to 14865 stand for the codes 1 to 5,
    // the branch marks 14867 to 14871 likewise.
    const char* T = "TRUE";
    const char* F = "FALSE";
    // clang-format off
    Run({"KUTE_SNK"}, {"RvKUTE_SNK"}, {
        {__LINE__, "institution 1, branch 5", {{148, 0, "1"}, {150, 0, "5"}},
         {{14861, 0, T}, {14862, 0, F}, {14863, 0, F}, {14864, 0, F}, {14865, 0, F},
          {14867, 0, F}, {14868, 0, F}, {14869, 0, F}, {14870, 0, F}, {14871, 0, T}}},
        {__LINE__, "institution 2, branch 4", {{148, 0, "2"}, {150, 0, "4"}},
         {{14861, 0, F}, {14862, 0, T}, {14863, 0, F}, {14864, 0, F}, {14865, 0, F},
          {14867, 0, F}, {14868, 0, F}, {14869, 0, F}, {14870, 0, T}, {14871, 0, F}}},
        {__LINE__, "institution 3, branch 3", {{148, 0, "3"}, {150, 0, "3"}},
         {{14861, 0, F}, {14862, 0, F}, {14863, 0, T}, {14864, 0, F}, {14865, 0, F},
          {14867, 0, F}, {14868, 0, F}, {14869, 0, T}, {14870, 0, F}, {14871, 0, F}}},
        {__LINE__, "institution 4, branch 2", {{148, 0, "4"}, {150, 0, "2"}},
         {{14861, 0, F}, {14862, 0, F}, {14863, 0, F}, {14864, 0, T}, {14865, 0, F},
          {14867, 0, F}, {14868, 0, T}, {14869, 0, F}, {14870, 0, F}, {14871, 0, F}}},
        {__LINE__, "institution 5, branch 1", {{148, 0, "5"}, {150, 0, "1"}},
         {{14861, 0, F}, {14862, 0, F}, {14863, 0, F}, {14864, 0, F}, {14865, 0, T},
          {14867, 0, T}, {14868, 0, F}, {14869, 0, F}, {14870, 0, F}, {14871, 0, F}}},
        {__LINE__, "codes without a mark, and none", {{148, 0, "6"}, {150, 0, RV_NULL}},
         {{14861, 0, F}, {14862, 0, F}, {14863, 0, F}, {14864, 0, F}, {14865, 0, F},
          {14867, 0, F}, {14868, 0, F}, {14869, 0, F}, {14870, 0, F}, {14871, 0, F}}},
    });
    // clang-format on
}

TEST_F(KuteSnk, TheSpouseCountsUnderRelationKindZero)
{
    // A male taxpayer (sex position 0), so the spouse's title 80 is "妻".
    const std::vector<RvCell> spouse = {{60, 0, "0"},      {79, 0, "山田花子"}, {81, 0, "19800506"},
                                        {87, 0, "480000"}, {89, 0, "1"},        {90, 0, "TRUE"}};
    const std::vector<RvCell> none = {{14877, 0, RV_NULL}, {14878, 0, RV_NULL}, {14879, 0, RV_NULL},
                                      {14880, 0, RV_NULL}, {14881, 0, RV_NULL}, {14882, 0, RV_NULL}};
    // clang-format off
    Run({"KUTE_SNK"}, {"RvKUTE_SNK"}, {
        {__LINE__, "a dependent spouse", Join({spouse, {{98, 0, "0"}}}),
         {{14877, 0, "山田花子"}, {14878, 0, "妻"}, {14879, 0, "昭55・ 5・ 6"}, {14880, 0, "480000"},
          {14881, 0, "一般"}, {14882, 0, "該当"}},
         {{{{89, 0, "3"}, {90, 0, "FALSE"}}, {{14881, 0, "同居特別"}, {14882, 0, RV_NULL}}},
          {{{89, 0, "0"}}, {{14881, 0, ""}}}}},
        {__LINE__, "a family employee: all six empty", Join({spouse, {{98, 0, "1"}}}), none},
        {__LINE__, "excluded", Join({spouse, {{98, 0, "2"}}}), none},
        {__LINE__, "no relation kind stored", Join({spouse, {{98, 0, RV_NULL}}}), none,
         {{{{98, 0, "0"}}, {{14877, 0, "山田花子"}, {14880, 0, "480000"}}}}},
    });
    // clang-format on
}

TEST_F(KuteSnk, TheDependantsRows)
{
    // Ages are typed over (268), so that the dependant kind 274 follows them:
    // 15 young (4), 20 specified (1), 40 general (0), 75 elderly (2, or 3 at
    // position 1 of 273).
    // clang-format off
    const std::vector<RvCell> rows = {
        {261, 0, "一郎"}, {262, 0, "長男"}, {263, 0, "20100401"}, {268, 0, "15", IDC_IC_INPUT}, {275, 0, "2"},
        {277, 0, "TRUE"}, {279, 0, "2"},
        {261, 1, "二郎"}, {262, 1, "次男"}, {268, 1, "20", IDC_IC_INPUT}, {277, 1, "TRUE"}, {279, 1, "2"},
        {261, 2, "三郎"}, {286, 2, "1"},  // a family employee
        {262, 3, "名無し"},                // no name
        {261, 4, "四郎"}, {268, 4, "40", IDC_IC_INPUT}, {275, 4, "1"}, {279, 4, "3"},
        {261, 5, "五郎"}, {268, 5, "75", IDC_IC_INPUT}, {277, 5, "TRUE"}, {279, 5, "7"},
        {261, 6, "六郎"}, {268, 6, "75", IDC_IC_INPUT}, {273, 6, "1"}, {277, 6, "TRUE"}, {279, 6, "4"},
        {261, 7, "七郎"}, {268, 7, "20", IDC_IC_INPUT}, {277, 7, "TRUE"}, {279, 7, "1"},
        {261, 8, "八郎"}, {268, 8, "20", IDC_IC_INPUT}, {277, 8, "TRUE"}, {279, 8, "3"},
        {261, 9, "九郎"}, {286, 9, "2"},  // excluded
    };
    Run({"KUTE_SNK"}, {"RvKUTE_SNK"}, {
        {__LINE__, "the listed dependants and their texts", rows,
         {{14884, 0, "一郎"}, {14885, 0, "長男"}, {14886, 0, "平22・ 4・ 1"}, {14887, 0, "年少"}, {14888, 0, "特別"},
          {14889, 0, "扶養控除対象外"},
          {14884, 1, "二郎"}, {14886, 1, RV_NULL}, {14887, 1, "特定"}, {14888, 1, ""}, {14889, 1, "留学"},
          {14884, 2, "四郎"}, {14887, 2, "一般"}, {14888, 2, "一般"}, {14889, 2, RV_NULL},
          {14884, 3, "五郎"}, {14887, 3, "老人(その他)"}, {14889, 3, "扶養控除対象外"},
          {14884, 4, "六郎"}, {14887, 4, "同居老親等"}, {14889, 4, "38万円以上の支払い"},
          {14884, 5, "七郎"}, {14889, 5, "30歳未満又は70歳以上"},
          {14884, 6, "八郎"}, {14889, 6, "障害者"},
          {14884, 7, kNoRow}, {14883, 0, "1/1"}, {14883, 1, kNoRow}},
         {{{{286, 2, "0"}, {261, 0, RV_NULL}}, {{14884, 0, "二郎"}, {14884, 1, "三郎"}, {14884, 7, kNoRow}}},
          {{{277, 1, "FALSE"}}, {{14889, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(KuteSnk, APageNumberPerTenDependants)
{
    auto dependants = [](int n) {
        std::vector<RvCell> cells;
        for (int r = 0; r < n; ++r)
            cells.push_back({261, r, Text("扶養" + std::to_string(r))});
        return cells;
    };
    // clang-format off
    Run({"KUTE_SNK"}, {"RvKUTE_SNK"}, {
        {__LINE__, "23 dependants: three pages", dependants(23),
         {{14883, 0, "1/3"}, {14883, 1, "2/3"}, {14883, 2, "3/3"}, {14883, 3, kNoRow}, {14884, 22, "扶養22"}}},
        {__LINE__, "10 dependants: one page", dependants(10), {{14883, 0, "1/1"}, {14883, 1, kNoRow}},
         {{{{261, 10, "扶養10"}}, {{14883, 0, "1/2"}, {14883, 1, "2/2"}}}}},
        {__LINE__, "none listed: no page-number row", {{261, 0, "扶養0"}, {286, 0, "1"}},
         {{14884, 0, kNoRow}, {14883, 0, kNoRow}}},
    });
    // clang-format on
}

}  // namespace
