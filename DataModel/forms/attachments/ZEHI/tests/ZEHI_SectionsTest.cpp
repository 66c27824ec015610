// The named sections of the comparison sheets of the financial statements,
// worked out by hand from their rules: this year's lines (blue or white by
// item 9) paired by name with last year's, and the matched rows laid out on
// the print lines, whole lines first, then two rows to a line.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <set>
#include <string>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr const char* kNoRow = "<no item>";

// A run of consecutive (name, amount) pairs from first: names at first,
// first + 2, ...; a constant name with its amount item stands before them.
struct Lines {
    int first = 0;
    int count = 0;
    int fixedAmount = 0;
    const char* fixedName = nullptr;
    int Total() const { return count + (fixedAmount ? 1 : 0); }
};

// One section as the sheets' tables give it.
struct Section {
    int line;
    const char* what;
    const char* model;  // the sheet's single items (the print line of the other-income section)
    int matchingCtrl;
    int group, name, prior, current;  // matching row group and its members
    int layoutCtrl;
    int print[9];  // names, last year, this year; first split, whole, second split
    int lines;     // print lines
    Lines blue, white, priorLines;
};

// clang-format off
const Section kSections[] = {
    {__LINE__, "020 Keihi", "RvZEHI_020", 19208, 19258, 19255, 19256, 19257, 19207,
     {19215, 19216, 19217, 19218, 19219, 19220, 19221, 19222, 19223}, 6, {3921, 6}, {5042, 5}, {19171, 6}},
    {__LINE__, "020 KuriModoshi", "RvZEHI_020", 19210, 19262, 19259, 19260, 19261, 19209,
     {19225, 19226, 19227, 19228, 19229, 19230, 19231, 19232, 19233}, 2, {3937, 2}, {}, {19183, 2}},
    {__LINE__, "020 KuriIre", "RvZEHI_020", 19212, 19266, 19263, 19264, 19265, 19211,
     {19235, 19236, 19237, 19238, 19239, 19240, 19241, 19242, 19243}, 2, {3944, 2}, {}, {19187, 2}},
    {__LINE__, "020 Sonota", "RvZEHI_020", 19214, 19270, 19267, 19268, 19269, 19213,
     {19245, 19246, 19247, 19248, 19249, 19250, 19251, 19252, 19253}, 8, {4265, 1}, {}, {19191, 8}},
    {__LINE__, "030 Keihi", "RvZEHI_030", 19427, 19477, 19474, 19475, 19476, 19426,
     {19434, 19435, 19436, 19437, 19438, 19439, 19440, 19441, 19442}, 6, {6269, 6}, {6669, 5}, {19390, 6}},
    {__LINE__, "030 KuriModoshi", "RvZEHI_030", 19429, 19481, 19478, 19479, 19480, 19428,
     {19444, 19445, 19446, 19447, 19448, 19449, 19450, 19451, 19452}, 2, {6285, 2}, {}, {19402, 2}},
    {__LINE__, "030 KuriIre", "RvZEHI_030", 19431, 19485, 19482, 19483, 19484, 19430,
     {19454, 19455, 19456, 19457, 19458, 19459, 19460, 19461, 19462}, 2, {6292, 2}, {}, {19406, 2}},
    {__LINE__, "030 Sonota", "RvZEHI_030", 19433, 19489, 19486, 19487, 19488, 19432,
     {19464, 19465, 19466, 19467, 19468, 19469, 19470, 19471, 19472}, 8, {6613, 1}, {}, {19410, 8}},
    {__LINE__, "040 Shunyu", "RvZEHI_040", 19665, 19717, 19714, 19715, 19716, 19664,
     {19497, 19498, 19499, 19502, 19503, 19504, 19567, 19568, 19569}, 1, {4290, 1},
     {0, 0, 5212, "名義書換料・その他"}, {19634, 1}},
    {__LINE__, "040 HitsuyouKeihi", "RvZEHI_040", 19667, 19721, 19718, 19719, 19720, 19666,
     {19674, 19675, 19676, 19677, 19678, 19679, 19680, 19681, 19682}, 5, {4300, 5}, {5223, 1}, {19636, 5}},
    {__LINE__, "040 Keihi", "RvZEHI_040", 19669, 19725, 19722, 19723, 19724, 19668,
     {19684, 19685, 19686, 19687, 19688, 19689, 19690, 19691, 19692}, 5, {4609, 4}, {5452, 4, 5436, "貸倒金"},
     {19646, 5}},
    {__LINE__, "040 KuriModoshi", "RvZEHI_040", 19671, 19729, 19726, 19727, 19728, 19670,
     {19694, 19695, 19696, 19697, 19698, 19699, 19700, 19701, 19702}, 2, {4625, 2}, {}, {19656, 2}},
    {__LINE__, "040 KuriIre", "RvZEHI_040", 19673, 19733, 19730, 19731, 19732, 19672,
     {19704, 19705, 19706, 19707, 19708, 19709, 19710, 19711, 19712}, 2, {4632, 2}, {}, {19660, 2}},
};
// clang-format on

const Section& Find(const char* what)
{
    for (const Section& s : kSections)
        if (std::string(s.what) == what)
            return s;
    return kSections[0];
}

class ZEHISections : public CRvKitTest {
protected:
    // This year's lines stand in as plain inputs (the statements calculate
    // some of them).
    void StandInSources()
    {
        m_StandInFirst.clear();
        for (const Section& s : kSections) {
            for (const Lines* l : {&s.blue, &s.white}) {
                for (int k = 0; k < 2 * l->count; ++k)
                    m_StandInFirst.push_back(l->first + k);
                if (l->fixedAmount)
                    m_StandInFirst.push_back(l->fixedAmount);
            }
        }
    }
    void Run(const char* model, const std::vector<RvScenario>& scenarios)
    {
        StandInSources();
        CRvKitTest::Run({"ZEHI"}, {model}, scenarios);
    }
    void Set(int id, int row, const std::string& value)
    {
        std::string why;
        ASSERT_TRUE(SetValue({id, row, Stored(value)}, why)) << why;
    }
};

// The pairs of a run of lines, named by a prefix and numbered from 1.
std::vector<RvCell> Named(int first, int count, const std::string& prefix, int amountStep, int from = 1)
{
    std::vector<RvCell> cells;
    for (int k = 0; k < count; ++k) {
        cells.push_back({first + 2 * k, 0, Stored(prefix + std::to_string(from + k))});
        cells.push_back({first + 2 * k + 1, 0, Stored(std::to_string(amountStep * (from + k)))});
    }
    return cells;
}

// Matched row `row` of a section: its name, last year's and this year's
// amount (null for RV_NULL).
std::vector<RvCell> Row(const Section& s, int row, const char* name, const char* prior, const char* current)
{
    return {{s.name, row, name}, {s.prior, row, prior}, {s.current, row, current}};
}

// --- layout --------------------------------------------------------------------------------------

// The business statement's free expenses (six print lines) on a blue return:
// this year's lines C1.. (amount 100 each step), then last year's P1.. (10
// each step), in that order of the matched rows. Each print line is given as
// the matched rows it holds: "" none, "r" row r in the whole-line slot, "a/b"
// rows a and b in the split slots.
struct Layout {
    int line;
    int rows;  // matched rows: this year's first (at most 6), then last year's
    const char* lines[6];
};
const Layout kKeihiLayouts[] = {
    {__LINE__, 0, {"", "", "", "", "", ""}},
    {__LINE__, 4, {"0", "1", "2", "3", "", ""}},
    {__LINE__, 6, {"0", "1", "2", "3", "4", "5"}},
    {__LINE__, 7, {"0", "1", "2", "3", "4", "5/6"}},
    {__LINE__, 11, {"0", "1/2", "3/4", "5/6", "7/8", "9/10"}},
    {__LINE__, 12, {"0/1", "2/3", "4/5", "6/7", "8/9", "10/11"}},
};

TEST_F(ZEHISections, KeihiLayoutByTheNumberOfMatchedRows)
{
    const Section& s = Find("020 Keihi");
    for (const Layout& t : kKeihiLayouts) {
        const int current = t.rows < 6 ? t.rows : 6;
        const int prior = t.rows - current;
        std::vector<RvCell> inputs =
            Join({{{9, 0, "0"}}, Named(3921, current, "C", 100), Named(19171, prior, "P", 10)});
        // Matched row r: C(r+1) with this year's amount, or P(r-current+1)
        // with last year's.
        auto slot = [&](int row, int line, int which, std::vector<RvCell>& out) {
            const bool thisYear = row >= 0 && row < current;
            const int k = thisYear ? row + 1 : row - current + 1;
            const char* name = row < 0 ? N : Stored((thisYear ? "C" : "P") + std::to_string(k));
            const char* last = row < 0 || thisYear ? N : Stored(std::to_string(10 * k));
            const char* now = row < 0 || !thisYear ? N : Stored(std::to_string(100 * k));
            out.push_back({s.print[which], line, name});
            out.push_back({s.print[3 + which], line, last});
            out.push_back({s.print[6 + which], line, now});
        };
        std::vector<RvCell> expects;
        for (int line = 0; line < 6; ++line) {
            const std::string held = t.lines[line];
            const std::size_t bar = held.find('/');
            if (held.empty()) {
                for (int which = 0; which < 3; ++which)
                    slot(-1, line, which, expects);
            } else if (bar == std::string::npos) {
                slot(-1, line, 0, expects);
                slot(std::stoi(held), line, 1, expects);
                slot(-1, line, 2, expects);
            } else {
                slot(std::stoi(held.substr(0, bar)), line, 0, expects);
                slot(-1, line, 1, expects);
                slot(std::stoi(held.substr(bar + 1)), line, 2, expects);
            }
        }
        // Six print lines, whatever the rows; the matched rows and no more.
        expects.push_back({s.print[1], 6, kNoRow});
        expects.push_back({s.name, t.rows, kNoRow});
        if (t.rows > 0)
            expects.push_back(
                {s.name, t.rows - 1,
                 t.rows > current ? Stored("P" + std::to_string(prior)) : Stored("C" + std::to_string(current))});
        Run(s.model, {{t.line, "layout", inputs, expects}});
    }
}

// Every section, blue and white, with all its lines filled under distinct
// names: as many matched rows as lines, never more than twice the print
// lines, and each matched row on exactly one slot of the print lines.
TEST_F(ZEHISections, EverySectionHasRoomForAllItsLines)
{
    for (const Section& s : kSections) {
        for (const bool blue : {true, false}) {
            const Lines& now = blue ? s.blue : s.white;
            const int n = now.Total() + s.priorLines.Total();
            EXPECT_LE(n, 2 * s.lines) << s.what;
            StandInSources();
            MakeFamilies({"ZEHI"}, {s.model});
            Set(9, 0, blue ? "0" : "1");
            std::set<std::string> names;
            if (now.fixedAmount) {
                Set(now.fixedAmount, 0, "7");
                names.insert(now.fixedName);
            }
            for (int k = 0; k < now.count; ++k) {
                Set(now.first + 2 * k, 0, "N" + std::to_string(k));
                Set(now.first + 2 * k + 1, 0, std::to_string(k + 1));
                names.insert("N" + std::to_string(k));
            }
            for (int k = 0; k < s.priorLines.count; ++k) {
                Set(s.priorLines.first + 2 * k, 0, "Z" + std::to_string(k));
                Set(s.priorLines.first + 2 * k + 1, 0, std::to_string(k + 1));
                names.insert("Z" + std::to_string(k));
            }
            CIDObject::zCalcAll();
            EXPECT_EQ(ValueText(s.name, n), kNoRow) << s.what << (blue ? " blue" : " white");
            EXPECT_NE(ValueText(s.name, n - 1), kNoRow) << s.what << (blue ? " blue" : " white");
            std::multiset<std::string> shown;
            for (int line = 0; line < s.lines; ++line)
                for (int which = 0; which < 3; ++which)
                    if (ValueText(s.print[which], line) != "<null>")
                        shown.insert(ValueText(s.print[which], line));
            EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), names)
                << s.what << (blue ? " blue" : " white");
            EXPECT_EQ(shown.size(), names.size()) << s.what << (blue ? " blue" : " white");
        }
    }
}

// --- matching --------------------------------------------------------------------------------------

TEST_F(ZEHISections, MatchingByName)
{
    const Section& s = Find("020 Keihi");
    Run(s.model,
        {
            {__LINE__, "six this year, six last year sharing one name: 11 rows, the shared one with both",
             Join({{{9, 0, "0"}},
                   Named(3921, 6, "A", 100),
                   {{19171, 0, "X1"}, {19172, 0, "1"}, {19173, 0, "A3"}, {19174, 0, "30"}},
                   Named(19175, 4, "X", 1, 2)}),
             Join({Row(s, 0, "A1", N, "100"),
                   Row(s, 2, "A3", "30", "300"),
                   Row(s, 5, "A6", N, "600"),
                   Row(s, 6, "X1", "1", N),
                   Row(s, 10, "X5", "5", N),
                   {{s.name, 11, kNoRow}},
                   // split index 1: row 0 whole, then 1/2 ... 9/10
                   {{s.print[1], 0, "A1"},
                    {s.print[0], 1, "A2"},
                    {s.print[2], 1, "A3"},
                    {s.print[5], 1, "30"},
                    {s.print[8], 1, "300"},
                    {s.print[0], 5, "X4"},
                    {s.print[2], 5, "X5"}}})},
            {__LINE__,
             "two last-year lines of one name: the first pairs, the second comes after this year's rows",
             {{9, 0, "0"},
              {3921, 0, "旅費"},
              {3922, 0, "500"},
              {3923, 0, "通信費"},
              {3924, 0, "300"},
              {19171, 0, "旅費"},
              {19172, 0, "50"},
              {19173, 0, "旅費"},
              {19174, 0, "60"}},
             Join({Row(s, 0, "旅費", "50", "500"),
                   Row(s, 1, "通信費", N, "300"),
                   Row(s, 2, "旅費", "60", N),
                   {{s.name, 3, kNoRow}}})},
            {__LINE__,
             "two of a name each year pair first with first",
             {{9, 0, "0"},
              {3921, 0, "X"},
              {3922, 0, "1"},
              {3923, 0, "X"},
              {3924, 0, "2"},
              {19171, 0, "X"},
              {19172, 0, "10"},
              {19173, 0, "X"},
              {19174, 0, "20"}},
             Join({Row(s, 0, "X", "10", "1"), Row(s, 1, "X", "20", "2"), {{s.name, 2, kNoRow}}})},
            {__LINE__,
             "an amount without a name pairs with a nameless line; a line with neither is left out",
             {{9, 0, "0"}, {3924, 0, "700"}, {19171, 0, "B"}, {19174, 0, "70"}},
             Join({Row(s, 0, N, "70", "700"), Row(s, 1, "B", N, N), {{s.name, 2, kNoRow}}})},
            {__LINE__,
             "a trailing blank makes another name",
             {{9, 0, "0"}, {3921, 0, "交際費"}, {3922, 0, "100"}, {19171, 0, "交際費 "}, {19172, 0, "90"}},
             Join({Row(s, 0, "交際費", N, "100"), Row(s, 1, "交際費 ", "90", N)})},
            {__LINE__,
             "a 0 amount is an amount",
             {{9, 0, "0"}, {3922, 0, "0"}},
             Join({Row(s, 0, N, N, "0"), {{s.name, 1, kNoRow}}})},
            {__LINE__,
             "rows rebuilt from nothing: fewer lines, fewer rows",
             Join({{{9, 0, "0"}}, Named(3921, 3, "A", 100)}),
             {{s.name, 2, "A3"}},
             {{{{3925, 0, N}, {3926, 0, N}}, {{s.name, 2, kNoRow}, {s.print[1], 2, N}, {s.print[1], 1, "A2"}}}}},
        });
}

// A white return, or no choice made: the white lines, or last year's alone
// where the white statement has none.
TEST_F(ZEHISections, WhiteReturns)
{
    const Section& keihi = Find("020 Keihi");
    const Section& kuri = Find("020 KuriModoshi");
    const Section& sonota = Find("020 Sonota");
    const std::vector<RvCell> both = {{3921, 0, "BLUE"}, {3922, 0, "1"},   {5042, 0, "W1"}, {5043, 0, "2"},
                                      {5050, 0, "W5"},   {5051, 0, "3"},   {3937, 0, "BK"}, {3938, 0, "4"},
                                      {19183, 0, "K"},   {19184, 0, "40"}, {4265, 0, "S"},  {4266, 0, "5"},
                                      {19191, 0, "S"},   {19192, 0, "50"}};
    Run(keihi.model,
        {
            {__LINE__, "white: the white lines in order; reversals last year's only", Join({{{9, 0, "1"}}, both}),
             Join({Row(keihi, 0, "W1", N, "2"),
                   Row(keihi, 1, "W5", N, "3"),
                   {{keihi.name, 2, kNoRow}},
                   Row(kuri, 0, "K", "40", N),
                   {{kuri.name, 1, kNoRow}},
                   Row(sonota, 0, "S", "50", N),
                   {{sonota.name, 1, kNoRow}}})},
            {__LINE__,
             "no choice made: as white",
             Join({{{9, 0, N}}, both}),
             Join({Row(keihi, 0, "W1", N, "2"), Row(kuri, 0, "K", "40", N), Row(sonota, 0, "S", "50", N)}),
             {{{{9, 0, "0"}},
               Join({Row(keihi, 0, "BLUE", N, "1"),
                     {{keihi.name, 1, kNoRow}},
                     Row(kuri, 0, "BK", N, "4"),
                     Row(kuri, 1, "K", "40", N),
                     Row(sonota, 0, "S", "50", "5"),
                     {{sonota.name, 1, kNoRow}}})}}},
        });
}

TEST_F(ZEHISections, RealEstateAndAgriculturalWhiteLines)
{
    const Section& keihi = Find("040 Keihi");
    const Section& shunyu = Find("040 Shunyu");
    Run("RvZEHI_040",
        {
            {__LINE__,
             "white: the bad-debt line first, then the four named lines",
             {{9, 0, "1"}, {5436, 0, "800"}, {5452, 0, "E1"}, {5453, 0, "10"}, {19646, 0, "貸倒金"}, {19647, 0, "80"}},
             Join({Row(keihi, 0, "貸倒金", "80", "800"), Row(keihi, 1, "E1", N, "10"), {{keihi.name, 2, kNoRow}}})},
            {__LINE__,
             "white: other income under its constant name, paired by it",
             {{9, 0, "1"}, {5212, 0, "300"}, {19634, 0, "名義書換料・その他"}, {19635, 0, "30"}},
             Join({Row(shunyu, 0, "名義書換料・その他", "30", "300"),
                   {{shunyu.name, 1, kNoRow}},
                   // one row on one print line: the whole-line slot
                   {{19498, 0, "名義書換料・その他"},
                    {19503, 0, "30"},
                    {19568, 0, "300"},
                    {19497, 0, N},
                    {19499, 0, N},
                    {19502, 0, N},
                    {19504, 0, N},
                    {19567, 0, N},
                    {19569, 0, N}}}),
             // Another name last year: two rows, the line split; then one row
             // again, and the split slots are put back.
             {{{{19634, 0, "礼金"}},
               {{19498, 0, N},
                {19503, 0, N},
                {19568, 0, N},
                {19497, 0, "名義書換料・その他"},
                {19567, 0, "300"},
                {19502, 0, N},
                {19499, 0, "礼金"},
                {19504, 0, "30"},
                {19569, 0, N}}},
              {{{19635, 0, N}, {19634, 0, N}},
               {{19498, 0, "名義書換料・その他"},
                {19568, 0, "300"},
                {19497, 0, N},
                {19567, 0, N},
                {19499, 0, N},
                {19504, 0, N}}}}},
            {__LINE__,
             "white, nothing filled in: the constant names still make their rows",
             {{9, 0, "1"}},
             Join({Row(keihi, 0, "貸倒金", N, N),
                   {{keihi.name, 1, kNoRow}},
                   Row(shunyu, 0, "名義書換料・その他", N, N),
                   {{19498, 0, "名義書換料・その他"}}}),
             {{{{9, 0, "0"}}, {{keihi.name, 0, kNoRow}, {shunyu.name, 0, kNoRow}, {19498, 0, N}}}}},
            {__LINE__,
             "blue: the statement's named line, not the constant",
             {{9, 0, "0"}, {4290, 0, "駐車場"}, {4291, 0, "90"}, {5212, 0, "300"}},
             Join({Row(shunyu, 0, "駐車場", N, "90"), {{shunyu.name, 1, kNoRow}}, {{19498, 0, "駐車場"}}})},
        });
}

}  // namespace
