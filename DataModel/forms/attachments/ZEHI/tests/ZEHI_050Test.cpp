// The prior-year comparison of the return's third sheet, as scenarios worked
// out by hand from the sheet's rules: the single and the paired copies of
// this year's column, the heading and last year's date. The third sheet
// stands in as plain inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class ZEHI050 : public CRvKitTest {
protected:
    // The items of the return's third sheet that the comparison copies,
    // calculated there.
    ZEHI050()
    {
        for (int id = 9719; id <= 9734; ++id)
            m_StandInFirst.push_back(id);
        for (int id : {9735, 9736, 9739, 9740, 9743, 9744, 9747, 9748, 9751, 9752, 9755, 9756, 9759, 9760, 9761,
                       9767, 9775, 9781, 9784, 9787, 9790, 9793, 9831, 9832, 9833, 9834, 9835})
            m_StandInFirst.push_back(id);
        for (int id = 9795; id <= 9803; ++id)
            m_StandInFirst.push_back(id);
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"ZEHI"}, scenarios); }
    // The same with every item of the sheet's model made, as opening the
    // sheet makes it: the era, year, month and day items of last year's date
    // are plain inputs that only the date writes.
    void RunSheet(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"ZEHI"}, {"RvZEHI_050"}, scenarios); }
};

// The single copies: this year's line and the item of the third sheet it
// shows.
struct SingleCopy {
    int line;
    int source;
};
// clang-format off
const SingleCopy kSingles[] = {
    {19006, 9719}, {19007, 9720}, {19008, 9721}, {19009, 9722}, {19010, 9723}, {19011, 9724}, {19012, 9725},
    {19013, 9726}, {19014, 9727}, {19015, 9728}, {19016, 9729}, {19017, 9730}, {19018, 9731}, {19019, 9732},
    {19020, 9733}, {19021, 9734}, {19028, 9759}, {19029, 9760}, {19030, 9761}, {19031, 9767}, {19032, 9775},
    {19033, 9781}, {19034, 9784}, {19035, 9787}, {19036, 9790}, {19037, 9793}, {19038, 9795}, {19039, 9796},
    {19040, 9797}, {19041, 9798}, {19042, 9799}, {19043, 9800}, {19044, 9801}, {19045, 9802}, {19046, 9803},
    {19047, 9831}, {19048, 9832}, {19049, 9833}, {19050, 9834}, {19051, 9835},
};
// clang-format on

// The paired copies: this year's line, the amount it takes when that holds
// a value, and the one it takes otherwise.
struct PairedCopy {
    int line;
    int first;
    int second;
};
const PairedCopy kPairs[] = {{19022, 9736, 9735}, {19023, 9740, 9739}, {19024, 9744, 9743},
                             {19025, 9748, 9747}, {19026, 9752, 9751}, {19027, 9756, 9755}};

// Source k of the singles holds 1000 + k; line k shows it.
std::vector<RvCell> Singles(bool sources)
{
    std::vector<RvCell> cells;
    int k = 0;
    for (const SingleCopy& c : kSingles)
        cells.push_back({sources ? c.source : c.line, 0, Stored(std::to_string(1000 + ++k))});
    return cells;
}

TEST_F(ZEHI050, SingleCopies)
{
    std::vector<RvCell> nulls;
    for (const SingleCopy& c : kSingles)
        nulls.push_back({c.line, 0, N});
    for (const PairedCopy& c : kPairs)
        nulls.push_back({c.line, 0, N});
    Run({
        {__LINE__, "each line shows its own source", Singles(true), Singles(false)},
        {__LINE__, "the third sheet not filled in: every copy null", {}, nulls},
        {__LINE__, "a source 0 is 0, a negative source stays negative", {{9719, 0, "0"}, {9835, 0, "-500"}},
         {{19006, 0, "0"}, {19051, 0, "-500"}}},
    });
}

TEST_F(ZEHI050, PairedCopies)
{
    // Pair k: first amount 100 * k, second 10 * k.
    std::vector<RvCell> both, seconds, takeFirst, takeSecond, zeros, zeroTaken;
    int k = 0;
    for (const PairedCopy& c : kPairs) {
        ++k;
        both.push_back({c.first, 0, Stored(std::to_string(100 * k))});
        both.push_back({c.second, 0, Stored(std::to_string(10 * k))});
        seconds.push_back({c.second, 0, Stored(std::to_string(10 * k))});
        takeFirst.push_back({c.line, 0, Stored(std::to_string(100 * k))});
        takeSecond.push_back({c.line, 0, Stored(std::to_string(10 * k))});
        zeros.push_back({c.first, 0, "0"});
        zeroTaken.push_back({c.line, 0, "0"});
    }
    std::vector<RvCell> firstsCleared;
    for (const PairedCopy& c : kPairs)
        firstsCleared.push_back({c.first, 0, N});
    Run({
        {__LINE__, "both set: the first", both, takeFirst, {{firstsCleared, takeSecond}}},
        {__LINE__, "only the second: the second", seconds, takeSecond},
        {__LINE__, "the first holds 0: 0 even with the second set", Join({seconds, zeros}), zeroTaken},
        {__LINE__, "9736 empty and 9735 500: 500", {{9735, 0, "500"}}, {{19022, 0, "500"}}},
    });
}

TEST_F(ZEHI050, HeadingAndLastYearsDate)
{
    RunSheet({
        {__LINE__, "nothing entered: one blank and no date", {},
         {{18954, 0, " "}, {18955, 0, N}, {18956, 0, N}, {18957, 0, N}, {18958, 0, N}, {18959, 0, N}}},
        {__LINE__, "a name without a client code", {{4, 0, "山田"}}, {{18954, 0, " 山田"}},
         {{{{2, 0, "K001"}}, {{18954, 0, "K001 山田"}}}}},
        {__LINE__, "30 June 2021: 1 January 2020, Reiwa 2", {{10, 0, "20210630"}},
         {{18955, 0, "20200101"}, {18956, 0, "5"}, {18957, 0, "2"}, {18958, 0, "1"}, {18959, 0, "1"}},
         {{{{10, 0, "20200101"}}, {{18955, 0, "20190101"}, {18956, 0, "5"}, {18957, 0, "1"}}}}},
    });
}

}  // namespace
