// The payment form, as scenarios worked out by hand from its rules: the
// copies of the particulars, the fixed texts, the postal code, the tax to pay
// by the return kind, the total, the asterisk texts and the check flags.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;  // the mode of an input-or-calculated item switched to input
constexpr int kCalc = 3;   // switched back to calculation

class Noufu : public CRvKitTest {
protected:
    // The basic information's calculated items that the form copies.
    Noufu() { m_StandInFirst = {6, 194, 195, 197, 198, 200, 201, 202};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9101, 9108})
            m_StandInFirst.push_back(id); }
};

TEST_F(Noufu, CopiesAndFixedTexts)
{
    Run({"NOUFU"},
        {
            {__LINE__, "every particular copied",
             {{16, 0, "麹町"},     {17, 0, "01234"},   {20, 0, "9876"},      {200, 0, "03"},
              {201, 0, "1234"},    {202, 0, "5678"},   {194, 0, "千代田区"}, {195, 0, "一番町"},
              {4, 0, "山田太郎"},  {3, 0, "ﾔﾏﾀﾞ"},     {10, 0, "20250310"}},
             {{14502, 0, "320"},     {14503, 0, "麹町"},     {14504, 0, "01234"},   {14505, 0, "9876"},
              {14506, 0, "申告所得税及復興特別所得"},        {14512, 0, "03"},      {14513, 0, "1234"},
              {14514, 0, "5678"},    {14515, 0, "千代田区"}, {14516, 0, "一番町"},  {14517, 0, "山田太郎"},
              {14518, 0, "ﾔﾏﾀﾞ"},    {14497, 0, "20250310"}, {14529, 0, "20250310"}},
             {{{{16, 0, N}, {17, 0, N}, {4, 0, N}, {10, 0, N}},
               {{14503, 0, N}, {14504, 0, N}, {14517, 0, N}, {14497, 0, N}, {14529, 0, N}, {14502, 0, "320"}}}}},
            {__LINE__, "a fixed text typed over stays", {{14502, 0, "999", kInput}}, {{14502, 0, "999"}},
             {{{{14502, 0, N, kCalc}}, {{14502, 0, "320"}}}}},
        });
}

TEST_F(Noufu, PostalCode)
{
    Run({"NOUFU"},
        {
            {__LINE__, "both parts", {{197, 0, "100"}, {198, 0, "0001"}}, {{14511, 0, "100－0001"}},
             {{{{197, 0, N}}, {{14511, 0, "－0001"}}},
              {{{197, 0, "100"}, {198, 0, N}}, {{14511, 0, "100"}}},
              {{{197, 0, N}}, {{14511, 0, N}}}}},
        });
}

// The tax to pay by the return kind (item 6) and the total with the four
// amounts typed in.
TEST_F(Noufu, TaxToPayAndTotal)
{
    Run({"NOUFU"},
        {
            {__LINE__, "final return", {{6, 0, "0"}, {9101, 0, "300000"}, {9108, 0, "50000"}},
             {{14519, 0, "300000"}, {14528, 0, "300000"}},
             {{{{6, 0, "1"}}, {{14519, 0, "50000"}, {14528, 0, "50000"}}},
              {{{6, 0, "2"}}, {{14519, 0, N}, {14528, 0, N}}},
              {{{6, 0, N}, {14520, 0, "1000"}, {14525, 0, "200"}, {14526, 0, "30"}, {14527, 0, "4"}},
               {{14519, 0, N}, {14528, 0, "1234"}}},
              {{{6, 0, "0"}}, {{14528, 0, "301234"}}}}},
            {__LINE__, "no tax and no amounts: a null total", {{6, 0, "0"}}, {{14519, 0, N}, {14528, 0, N}},
             {{{{14526, 0, "0"}}, {{14528, 0, "0"}}}}},
            {__LINE__, "a typed tax to pay stays until switched back",
             {{6, 0, "0"}, {9101, 0, "300000"}, {14519, 0, "1000", kInput}}, {{14519, 0, "1000"}, {14528, 0, "1000"}},
             {{{{6, 0, "1"}, {9108, 0, "7000"}}, {{14519, 0, "1000"}}},
              {{{14528, 0, "5", kInput}, {14520, 0, "10"}}, {{14528, 0, "5"}}},
              {{{14519, 0, N, kCalc}, {14528, 0, N, kCalc}}, {{14519, 0, "7000"}, {14528, 0, "7010"}}}}},
        });
}

TEST_F(Noufu, AsterisksAndCheckFlags)
{
    auto first = [](const char* a, const char* b, const char* c) {
        return std::vector<RvCell>{{14522, 0, a}, {14523, 0, b}, {14524, 0, c}};
    };
    auto second = [](int k) {
        std::vector<RvCell> flags;
        for (int i = 1; i <= 8; ++i)
            flags.push_back({14534 + i, 0, i == k ? "TRUE" : N});
        return flags;
    };
    Run({"NOUFU"},
        {
            {__LINE__, "initial choices: no text, no flag", {},
             Join({{{14507, 0, "0"}, {14508, 0, N}, {14509, 0, N}}, first(N, N, N), second(0)})},
            {__LINE__, "switch 1: both asterisk texts", {{14507, 0, "1"}}, {{14508, 0, "＊＊＊"}, {14509, 0, "＊　＊"}},
             {{{{14507, 0, "2"}}, {{14508, 0, N}, {14509, 0, N}}}, {{{14507, 0, N}}, {{14508, 0, N}, {14509, 0, N}}}}},
            {__LINE__, "each code of the first choice", {{14521, 0, "1"}}, first("TRUE", N, N),
             {{{{14521, 0, "2"}}, first(N, "TRUE", N)},
              {{{14521, 0, "3"}}, first(N, N, "TRUE")},
              {{{14521, 0, "4"}}, first(N, N, N)}}},
            {__LINE__, "the second choice: 8 sets only the last", {{14534, 0, "8"}}, second(8),
             {{{{14534, 0, "1"}}, second(1)}, {{{14534, 0, "5"}}, second(5)}, {{{14534, 0, "9"}}, second(0)},
              {{{14534, 0, "0"}}, second(0)}}},
        });
}

// The print rows repeat with their groups and are stored as typed.
TEST_F(Noufu, PrintRows)
{
    RunLoaded({"NOUFU"}, {{14576, 2}, {14581, 1}},
        {
            {__LINE__, "a column of each kind on each row",
             {{14545, 1, "あ"}, {14558, 0, "12"}, {14560, 1, "TRUE"}, {14575, 1, "TRUE"}, {14577, 0, "x"}},
             {{14545, 1, "あ"}, {14545, 0, N}, {14558, 0, "12"}, {14560, 1, "TRUE"}, {14575, 1, "TRUE"},
              {14577, 0, "x"}}},
        });
}

}  // namespace
