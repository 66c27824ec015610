// The header of sheet 1 of the housing-loan credit statement, as scenarios
// worked out by hand from the sheet's rules: the two-digit year, the address
// and telephone by the jurisdiction basis, and the print items of the three
// copies, each under its own option. The print options start off, so that a
// scenario switches on only the options it means.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class HousingLoanHeader : public CRvKitTest {
protected:
    HousingLoanHeader() { m_PrintOptionsOff = true; }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SITE_J11"}, scenarios); }
};

// The domicile's fields (25, 26, 29, 30; telephone 38 to 40) and those of
// the residence or business place (47, 48, 51, 52; 54 to 56), all different.
const std::vector<RvCell> kSources = {
    {25, 0, "100"},    {26, 0, "0001"}, {29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"}, {38, 0, "03"},
    {39, 0, "1111"},   {40, 0, "2222"}, {47, 0, "530"},            {48, 0, "0002"},       {51, 0, "大阪市北区"},
    {52, 0, "二丁目2番"}, {54, 0, "06"}, {55, 0, "3333"},           {56, 0, "4444"}};
const std::vector<RvCell> kDomicile = {{10851, 0, "100"}, {10853, 0, "0001"}, {10855, 0, "東京都千代田区"},
                                       {10857, 0, "一丁目1番"}, {10859, 0, "03"}, {10860, 0, "1111"},
                                       {10861, 0, "2222"}};
const std::vector<RvCell> kElsewhere = {{10851, 0, "530"}, {10853, 0, "0002"}, {10855, 0, "大阪市北区"},
                                        {10857, 0, "二丁目2番"}, {10859, 0, "06"}, {10860, 0, "3333"},
                                        {10861, 0, "4444"}};

TEST_F(HousingLoanHeader, AddressAndTelephoneByTheJurisdictionBasis)
{
    // clang-format off
    Run({
        {__LINE__, "住所 (0): the domicile", Join(kSources, {{19, 0, "0"}}), kDomicile},
        {__LINE__, "居所 (1): the residence", Join(kSources, {{19, 0, "1"}}), kElsewhere},
        {__LINE__, "事業所等 (2): the business place", Join(kSources, {{19, 0, "2"}}), kElsewhere},
        {__LINE__, "no basis chosen: the second source", Join(kSources, {{19, 0, N}}), kElsewhere,
         {{{{19, 0, "0"}}, kDomicile}, {{{19, 0, "1"}}, kElsewhere}}},
        {__LINE__, "the chosen source empty: the field empty, not the other source",
         {{19, 0, "0"}, {47, 0, "530"}, {54, 0, "06"}}, {{10851, 0, N}, {10859, 0, N}}},
    });
    // clang-format on
}

// Switched to input, the field keeps what the user typed and prints it.
TEST_F(HousingLoanHeader, TypedAddressIsKeptAndPrinted)
{
    constexpr int kInput = 2;
    // clang-format off
    Run({
        {__LINE__, "typed over the domicile",
         Join(kSources, {{19, 0, "0"}, {825, 0, "TRUE"}, {834, 0, "TRUE"}, {10851, 0, "999", kInput}}),
         {{10851, 0, "999"}, {10852, 0, "999"}, {11050, 0, "999"}, {10853, 0, "0001"}},
         {{{{19, 0, "1"}, {25, 0, "101"}}, {{10851, 0, "999"}, {10852, 0, "999"}, {10853, 0, "0002"}}}}},
    });
    // clang-format on
}

TEST_F(HousingLoanHeader, YearInTwoDigits)
{
    Run({
        {__LINE__, "era year 6", {{12, 0, "6"}}, {{10849, 0, "06"}}, {{{{12, 0, N}}, {{10849, 0, N}}}}},
        {__LINE__, "era year 12", {{12, 0, "12"}}, {{10849, 0, "12"}}},
        {__LINE__, "no year", {}, {{10849, 0, N}}},
    });
}

// The print items of one header field in the three copies, under the
// options of the sheet, the copy handed in and the resident-tax copy.
struct PrintLine {
    int source;
    const char* text;
    int prn[3];  // sheet, copy handed in, resident-tax copy (0: the copy has none)
    int option[3];
};
const PrintLine kPrintLines[] = {
    {20, "1234567890123", {10850, 11049, 0}, {824, 833, 0}},
    {25, "100", {10852, 11050, 11061}, {825, 834, 842}},
    {26, "0001", {10854, 11051, 11062}, {825, 834, 842}},
    {29, "東京都千代田区", {10856, 11052, 11063}, {825, 834, 842}},
    {30, "一丁目1番", {10858, 11053, 11064}, {825, 834, 842}},
    {38, "03", {10862, 11054, 11065}, {826, 835, 843}},
    {39, "1111", {10863, 11055, 11066}, {826, 835, 843}},
    {40, "2222", {10864, 11056, 11067}, {826, 835, 843}},
    {3, "ヤマダタロウ", {10865, 11057, 11068}, {827, 836, 844}},
    {4, "山田太郎", {10866, 11058, 11069}, {828, 837, 845}},
    {11042, "ヤマダハナコ", {11043, 11059, 11070}, {829, 838, 846}},
    {11044, "山田花子", {11045, 11060, 11071}, {830, 839, 847}},
};

// Every field's sources, with the domicile chosen so that 25 to 40 reach
// the address and telephone fields.
std::vector<RvCell> PrintSources()
{
    std::vector<RvCell> cells = {{19, 0, "0"}};
    for (const PrintLine& p : kPrintLines)
        cells.push_back({p.source, 0, p.text});
    return cells;
}

// One copy's options on: its print items carry the sources, the other two
// copies' print items stay null; the options of one copy switch that copy
// alone.
TEST_F(HousingLoanHeader, EachCopyPrintsUnderItsOwnOptions)
{
    for (int copy = 0; copy < 3; ++copy) {
        std::vector<RvCell> inputs = PrintSources();
        std::vector<RvCell> expects;
        for (const PrintLine& p : kPrintLines) {
            if (p.option[copy])
                inputs.push_back({p.option[copy], 0, "TRUE"});
            for (int c = 0; c < 3; ++c)
                if (p.prn[c])
                    expects.push_back({p.prn[c], 0, c == copy ? p.text : N});
        }
        Run({{__LINE__ + copy * 1000, "one copy's options on", inputs, expects}});
    }
}

// Option 825 off and 834 on: the sheet's address prints nothing while the
// copy handed in carries it; an option that goes null again empties it.
TEST_F(HousingLoanHeader, AddressOptionOfOneCopy)
{
    // clang-format off
    Run({
        {__LINE__, "825 off, 834 on", Join(PrintSources(), {{825, 0, "FALSE"}, {834, 0, "TRUE"}}),
         {{10852, 0, N}, {10854, 0, N}, {10856, 0, N}, {10858, 0, N},
          {11050, 0, "100"}, {11051, 0, "0001"}, {11052, 0, "東京都千代田区"}, {11053, 0, "一丁目1番"},
          {11061, 0, N}, {10862, 0, N}, {11054, 0, N}},
         {{{{834, 0, N}}, {{11050, 0, N}, {11053, 0, N}}},
          {{{834, 0, "TRUE"}, {25, 0, N}}, {{11050, 0, N}, {11051, 0, "0001"}}}}},
    });
    // clang-format on
}

}  // namespace
