// The non-residents' payment form, as scenarios worked out by hand from its
// rules: the particulars copied from the basic information, the fixed texts,
// the postal code, the asterisk texts and check flags of the three choices,
// the tax of the Article 172 return and the total, the two dates with their
// parts, and the print rows.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;  // an input-or-calculated item switched to input
constexpr int kCalc = 3;   // switched back to calculation

class Fes0200 : public CRvKitTest {
protected:
    // The basic information's calculated address block that the form copies.
    Fes0200() { m_StandInFirst = {194, 195, 197, 198, 200, 201, 202}; }
};

TEST_F(Fes0200, CopiesAndFixedTexts)
{
    Run({"FES"},
        {
            {__LINE__, "every particular copied",
             {{16, 0, "麹町"}, {17, 0, "01234"}, {20, 0, "9876"}, {200, 0, "03"}, {201, 0, "1234"},
              {202, 0, "5678"}, {194, 0, "千代田区"}, {195, 0, "一番町"}, {4, 0, "山田太郎"}, {3, 0, "ﾔﾏﾀﾞ"}},
             {{27075, 0, "320"}, {27076, 0, "麹町"}, {27077, 0, "01234"}, {27078, 0, "9876"},
              {27079, 0, "申告所得税及復興特別所得"}, {27085, 0, "03"}, {27086, 0, "1234"}, {27087, 0, "5678"},
              {27088, 0, "千代田区"}, {27089, 0, "一番町"}, {27090, 0, "山田太郎"}, {27091, 0, "ﾔﾏﾀﾞ"}},
             {{{{16, 0, N}, {17, 0, N}, {20, 0, N}, {200, 0, N}, {201, 0, N}, {202, 0, N}, {194, 0, N}, {195, 0, N},
                {4, 0, N}, {3, 0, N}},
               {{27076, 0, N}, {27077, 0, N}, {27078, 0, N}, {27085, 0, N}, {27086, 0, N}, {27087, 0, N},
                {27088, 0, N}, {27089, 0, N}, {27090, 0, N}, {27091, 0, N}, {27075, 0, "320"},
                {27079, 0, "申告所得税及復興特別所得"}}}}},
            {__LINE__, "nothing given: the fixed texts all the same", {},
             {{27075, 0, "320"}, {27079, 0, "申告所得税及復興特別所得"}, {27076, 0, N}, {27090, 0, N}}},
            {__LINE__, "a copy and a fixed text typed over stay", {{4, 0, "山田太郎"}, {27090, 0, "ﾔﾏﾀﾞ ﾀﾛｳ", kInput},
              {27075, 0, "999", kInput}},
             {{27090, 0, "ﾔﾏﾀﾞ ﾀﾛｳ"}, {27075, 0, "999"}},
             {{{{4, 0, "鈴木"}}, {{27090, 0, "ﾔﾏﾀﾞ ﾀﾛｳ"}}},
              {{{27090, 0, N, kCalc}, {27075, 0, N, kCalc}}, {{27090, 0, "鈴木"}, {27075, 0, "320"}}}}},
        });
}

TEST_F(Fes0200, PostalCode)
{
    Run({"FES"},
        {
            {__LINE__, "both parts", {{197, 0, "123"}, {198, 0, "4567"}}, {{27084, 0, "123－4567"}},
             {{{{197, 0, N}}, {{27084, 0, "－4567"}}},
              {{{197, 0, "123"}, {198, 0, N}}, {{27084, 0, "123"}}},
              {{{197, 0, N}}, {{27084, 0, N}}}}},
        });
}

TEST_F(Fes0200, AsterisksAndCheckFlags)
{
    auto three = [](const char* a, const char* b, const char* c) {
        return std::vector<RvCell>{{27095, 0, a}, {27096, 0, b}, {27097, 0, c}};
    };
    auto eight = [](int k) {
        std::vector<RvCell> flags;
        for (int i = 1; i <= 8; ++i)
            flags.push_back({27107 + i, 0, i == k ? "TRUE" : N});
        return flags;
    };
    Run({"FES"},
        {
            {__LINE__, "initial choices: no text, no flag", {},
             Join({{{27080, 0, "0"}, {27094, 0, "0"}, {27107, 0, "0"}, {27081, 0, N}, {27082, 0, N}},
                   three(N, N, N), eight(0)})},
            {__LINE__, "27080 holding 1: both asterisk texts", {{27080, 0, "1"}},
             {{27081, 0, "＊＊＊"}, {27082, 0, "＊　＊"}},
             {{{{27080, 0, "2"}}, {{27081, 0, N}, {27082, 0, N}}},
              {{{27080, 0, "0"}}, {{27081, 0, N}, {27082, 0, N}}},
              {{{27080, 0, "1"}, {27094, 0, "1"}}, Join({{{27081, 0, "＊＊＊"}}, three("TRUE", N, N)})}}},
            {__LINE__, "27094 holding 2", {{27094, 0, "2"}}, Join({three(N, "TRUE", N), eight(0), {{27081, 0, N}}}),
             {{{{27094, 0, "3"}}, three(N, N, "TRUE")},
              {{{27094, 0, "4"}}, three(N, N, N)},
              {{{27094, 0, "0"}}, three(N, N, N)}}},
            {__LINE__, "27107 holding 8 sets only the last", {{27107, 0, "8"}}, Join({eight(8), three(N, N, N)}),
             {{{{27107, 0, "1"}}, eight(1)}, {{{27107, 0, "5"}}, eight(5)}, {{{27107, 0, "9"}}, eight(0)},
              {{{27107, 0, "0"}}, eight(0)}}},
        });
}

// The tax of the Article 172 return less the amount entered there, and the
// total of the five amounts.
TEST_F(Fes0200, TaxAndTotal)
{
    Run({"FES"},
        {
            {__LINE__, "the return's tax alone", {{20377, 0, "1234500", kInput}},
             {{27092, 0, "1234500"}, {27101, 0, "1234500"}},
             {{{{20378, 0, "34500"}}, {{27092, 0, "1200000"}, {27101, 0, "1200000"}}},
              {{{20377, 0, N}}, {{27092, 0, "-34500"}, {27101, 0, "-34500"}}},
              {{{20378, 0, N}}, {{27092, 0, N}, {27101, 0, N}}},
              {{{27093, 0, "5000"}, {27098, 0, "300"}, {27099, 0, "20"}, {27100, 0, "1"}}, {{27101, 0, "5321"}}}}},
            {__LINE__, "the tax typed over", {{20377, 0, "1234500", kInput}, {27092, 0, "1000000", kInput},
              {27093, 0, "5000"}},
             {{27092, 0, "1000000"}, {27101, 0, "1005000"}},
             {{{{20378, 0, "500"}}, {{27092, 0, "1000000"}}},
              {{{27092, 0, N, kCalc}}, {{27092, 0, "1234000"}, {27101, 0, "1239000"}}}}},
            {__LINE__, "nothing given: a null tax and total", {}, {{27092, 0, N}, {27101, 0, N}}},
            {__LINE__, "a zero amount: a total of 0", {{27099, 0, "0"}}, {{27101, 0, "0"}}},
        });
}

// Both dates take the return date, shown in their era, era year, month and
// day parts.
TEST_F(Fes0200, Dates)
{
    Run({"FES"},
        {
            {__LINE__, "17 March 2025", {{10, 0, "20250317"}},
             {{27070, 0, "20250317"}, {27071, 0, "5"}, {27072, 0, "7"}, {27073, 0, "3"}, {27074, 0, "17"},
              {27102, 0, "20250317"}, {27103, 0, "5"}, {27104, 0, "7"}, {27105, 0, "3"}, {27106, 0, "17"}},
             {{{{10, 0, "20181231"}},
               {{27070, 0, "20181231"}, {27071, 0, "4"}, {27072, 0, "30"}, {27073, 0, "12"}, {27074, 0, "31"},
                {27102, 0, "20181231"}, {27106, 0, "31"}}},
              {{{10, 0, N}}, {{27070, 0, N}, {27072, 0, N}, {27102, 0, N}, {27104, 0, N}}}}},
            {__LINE__, "a date typed over stays", {{10, 0, "20250317"}, {27102, 0, "20250401", kInput}},
             {{27102, 0, "20250401"}, {27105, 0, "4"}, {27106, 0, "1"}, {27070, 0, "20250317"}},
             {{{{10, 0, "20250318"}}, {{27102, 0, "20250401"}, {27070, 0, "20250318"}}},
              {{{27102, 0, N, kCalc}}, {{27102, 0, "20250318"}, {27106, 0, "18"}}}}},
        });
}

// The print rows repeat with their groups and keep what is typed; nothing on
// the form writes them.
TEST_F(Fes0200, PrintRows)
{
    RunLoaded({"FES"}, {{27149, 2}, {27154, 1}},
              {
                  {__LINE__, "a column of each kind on each row",
                   {{27118, 1, "あ"}, {27131, 0, "12"}, {27133, 1, "TRUE"}, {27140, 1, "x"}, {27148, 1, "TRUE"},
                    {27150, 0, "y"}, {27153, 0, "z"}},
                   {{27118, 1, "あ"}, {27118, 0, N}, {27131, 0, "12"}, {27133, 1, "TRUE"}, {27140, 1, "x"},
                    {27148, 1, "TRUE"}, {27148, 0, N}, {27150, 0, "y"}, {27153, 0, "z"}}},
                  {__LINE__, "a row more for the first group and its every column",
                   {{27118, 2, RV_ROWS}, {27148, 2, "TRUE"}, {27136, 2, "7"}, {20377, 0, "100", kInput}},
                   {{27148, 2, "TRUE"}, {27136, 2, "7"}, {27118, 2, N}, {27092, 0, "100"}}},
              });
}

}  // namespace
