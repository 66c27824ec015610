// The year-end balances of the four columns of sheet 1 of the housing-loan
// credit statement, as scenarios worked out by hand: the certificate sums
// (which rows count, the extension's date, the preferred balance), the
// joint-debt annex sent to one column, the counted balances, the balances
// that count with the split of column G, the two mode controls, and the
// chain from the certificates to the limited total 10990. The annex's share
// 11090 and balance 11092 are switched to input and typed where a scenario
// is about the columns alone.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class HousingLoanBalances : public CRvKitTest {
protected:
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SITE_J11"}, scenarios); }
    // Each scenario run, then the modes its items hold.
    void RunWithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Run({s.run});
            ExpectModesOf(s);
        }
    }
};

// One certificate row: its transfer code stays at its initial 0 unless
// given; check is the check column (18119 first, 18121 second, 18123 third).
std::vector<RvCell> Certificate(int row, int check, const char* balance, const char* counted = N)
{
    std::vector<RvCell> cells = {{check, row, "TRUE"}, {18125, row, balance}};
    if (counted)
        cells.push_back({18148, row, counted});
    return cells;
}
// The certificates' form kind selected.
std::vector<RvCell> WithCertificates(std::vector<RvCell> cells) { return Join(Selected({"3081"}), cells); }
// The extension's move-in date, 令和2年6月1日.
const std::vector<RvCell> kExtensionDate = {{10901, 0, "5"}, {10902, 0, "2"}, {10903, 0, "6"}, {10904, 0, "1"}};
// The dwelling's price (its net amount 10927 when nothing else is given)
// and its residential area over the total area.
std::vector<RvCell> Dwelling(const char* price, const char* residential = N, const char* area = N)
{
    std::vector<RvCell> cells = {{10883, 0, price}};
    if (residential)
        cells.insert(cells.end(), {{10887, 0, residential}, {10886, 0, area}});
    return cells;
}
// The land's price (its net amount 10932) and areas.
std::vector<RvCell> Land(const char* price, const char* residential = N, const char* area = N)
{
    std::vector<RvCell> cells = {{10895, 0, price}};
    if (residential)
        cells.insert(cells.end(), {{10899, 0, residential}, {10898, 0, area}});
    return cells;
}

TEST_F(HousingLoanBalances, CertificateSums)
{
    // clang-format off
    Run({
        {__LINE__, "two rows of column E, 18148 empty", WithCertificates(Join({Certificate(0, 18119, "12000000"), Certificate(1, 18119, "8000000")})),
         {{10950, 0, "20000000"}, {10960, 0, N}, {10970, 0, N}, {10980, 0, N},
          {10951, 0, "100"}, {10952, 0, "100"}, {10953, 0, "00"}, {10954, 0, "20000000"}}},
        {__LINE__, "a row with code 1 is skipped",
         WithCertificates(Join({Certificate(0, 18119, "12000000"), Certificate(1, 18119, "8000000"), {{18117, 1, "1"}}})),
         {{10950, 0, "12000000"}}},
        {__LINE__, "a row with an empty code is skipped",
         WithCertificates(Join({Certificate(0, 18119, "12000000"), Certificate(1, 18119, "8000000"), {{18117, 1, N}}})),
         {{10950, 0, "12000000"}}},
        {__LINE__, "18148 counts before 18125", WithCertificates(Join({Certificate(0, 18119, "12000000", "10000000"), Certificate(1, 18119, "8000000")})),
         {{10950, 0, "18000000"}}},
        {__LINE__, "unchecked row: nothing counts", WithCertificates({{18125, 0, "12000000"}}),
         {{10950, 0, N}, {10951, 0, N}, {10952, 0, N}, {10953, 0, N}, {10954, 0, N}, {10955, 0, N}, {10959, 0, N}}},
        {__LINE__, "each check column to its column",
         WithCertificates(Join({Certificate(0, 18119, "1000000"), Certificate(1, 18121, "2000000"), Certificate(2, 18123, "4000000")})),
         {{10950, 0, "1000000"}, {10960, 0, "2000000"}, {10970, 0, "4000000"}, {10980, 0, N}}},
        {__LINE__, "extension date: E and G empty, H takes the first and third columns, F stays",
         WithCertificates(Join({Certificate(0, 18119, "1000000"), Certificate(1, 18121, "2000000"), Certificate(2, 18123, "4000000"), kExtensionDate})),
         {{10950, 0, N}, {10960, 0, "2000000"}, {10970, 0, N}, {10980, 0, "5000000"},
          {10981, 0, "100"}, {10984, 0, "5000000"}}},
        {__LINE__, "certificates not selected: entered by hand, nothing summed",
         Join({Certificate(0, 18119, "12000000")}), {{10950, 0, N}, {10954, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanBalances, AnnexGoesToTheChosenColumn)
{
    const std::vector<RvCell> certificates = WithCertificates(Join({Certificate(0, 18119, "12000000"), Certificate(1, 18123, "8000000")}));
    // clang-format off
    Run({
        {__LINE__, "choice 3: column G", Join(certificates, {{11092, 0, "15000000", 2}, {11090, 0, "50.00", 2}, {11034, 0, "3"}}),
         {{10971, 0, "50"}, {10972, 0, "50"}, {10973, 0, "00"}, {10974, 0, "15000000"},
          {10951, 0, N}, {10954, 0, N}, {10961, 0, N}, {10964, 0, N}, {10981, 0, N}, {10984, 0, N},
          {11029, 0, "FALSE"}, {11030, 0, "TRUE"}}},
        {__LINE__, "choice 1: column E, share 33.33", Join(certificates, {{11092, 0, "15000000", 2}, {11090, 0, "33.33", 2}, {11034, 0, "1"}}),
         {{10951, 0, "33.33"}, {10952, 0, "33"}, {10953, 0, "33"}, {10954, 0, "15000000"}, {10971, 0, N}, {10974, 0, N}}},
        {__LINE__, "choice 4: column H", Join(certificates, {{11092, 0, "15000000", 2}, {11090, 0, "50", 2}, {11034, 0, "4"}}),
         {{10981, 0, "50"}, {10984, 0, "15000000"}, {10951, 0, N}, {10954, 0, N}}},
        {__LINE__, "no annex balance: the certificates with 100, the annex's share ignored",
         Join(certificates, {{11090, 0, "50", 2}, {11034, 0, "3"}}),
         {{10951, 0, "100"}, {10954, 0, "12000000"}, {10971, 0, "100"}, {10974, 0, "8000000"},
          {10961, 0, N}, {10964, 0, N}, {11029, 0, "TRUE"}, {11030, 0, "TRUE"}}},
        {__LINE__, "annex balance and choice 0: locks open", Join(certificates, {{11092, 0, "15000000", 2}}),
         {{11029, 0, "FALSE"}, {11030, 0, "FALSE"}}},
        {__LINE__, "annex balance and an empty choice: locked", Join(certificates, {{11092, 0, "15000000", 2}, {11034, 0, N}}),
         {{11030, 0, "TRUE"}, {10951, 0, N}, {10974, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanBalances, CountedBalancesAndResults)
{
    // clang-format off
    Run({
        {__LINE__, "E: the certificates below the net amount", WithCertificates(Join({Certificate(0, 18119, "20000000"), Dwelling("30000000", "80", "100")})),
         {{10955, 0, "20000000"}, {10956, 0, "80"}, {10959, 0, "16000000"}}},
        {__LINE__, "E: the net amount below the certificates", WithCertificates(Join({Certificate(0, 18119, "20000000"), Dwelling("15000000", "80", "100")})),
         {{10955, 0, "15000000"}, {10959, 0, "12000000"}}},
        {__LINE__, "E: 12,345,678 x 33.4% = 4,123,456.452, raised",
         WithCertificates(Join({Certificate(0, 18119, "12345678"), Dwelling("30000000", "1", "3")})),
         {{10955, 0, "12345678"}, {10956, 0, "33.4"}, {10959, 0, "4123457"}}},
        {__LINE__, "E: no ratio, no result", WithCertificates(Join({Certificate(0, 18119, "20000000"), Dwelling("30000000")})),
         {{10955, 0, "20000000"}, {10959, 0, N}}},
        {__LINE__, "F: 8,000,000 at 50.0%", WithCertificates(Join({Certificate(0, 18121, "10000000"), Land("8000000", "50", "100")})),
         {{10965, 0, "8000000"}, {10966, 0, "50"}, {10969, 0, "4000000"}}},
        {__LINE__, "H: 2,000,000 at 50.0%",
         WithCertificates(Join({Certificate(0, 18123, "2000000"), kExtensionDate, {{10914, 0, "3000000"}, {10917, 0, "1500000"}}})),
         {{10940, 0, "3000000"}, {10985, 0, "2000000"}, {10986, 0, "50"}, {10989, 0, "1000000"}}},
    });
    // clang-format on
}

// Column G over the net amounts 20,000,000 (dwelling) and 10,000,000 (land),
// net total 30,000,000. Ratios 80.0 and 100.0 do not agree: 30,000,000 x
// (2/3) x 80% is 15,999,999.99998... raised to 16,000,000 (the quotient cut
// at its 12th decimal), 30,000,000 x (1/3) x 100% raised to 10,000,000.
TEST_F(HousingLoanBalances, ColumnG)
{
    const std::vector<RvCell> nets = Join(Dwelling("20000000", "80", "100"), Land("10000000", "100", "100"));
    // clang-format off
    Run({
        {__LINE__, "the ratios differ: split by the net amounts", WithCertificates(Join({Certificate(0, 18123, "30000000"), nets})),
         {{10935, 0, "30000000"}, {10975, 0, "30000000"}, {10976, 0, N}, {10979, 0, "26000000"}}},
        {__LINE__, "the ratios agree: one product", WithCertificates(Join({Certificate(0, 18123, "30000000"), Dwelling("20000000", "80", "100"), Land("10000000", "80", "100")})),
         {{10976, 0, "80"}, {10979, 0, "24000000"}}},
        // E's counted 5,000,000 leaves 25,000,000 of the net total; each part
        // is raised on its own: 13,333,333.33 to 13,333,334 and 8,333,333.33
        // to 8,333,334.
        {__LINE__, "E's counted balance comes off the net total",
         WithCertificates(Join({Certificate(0, 18123, "30000000"), Certificate(1, 18119, "5000000"), nets})),
         {{10955, 0, "5000000"}, {10975, 0, "25000000"}, {10979, 0, "21666668"}}},
        {__LINE__, "the net total above the balance", WithCertificates(Join({Certificate(0, 18123, "12000000"), nets})),
         {{10975, 0, "12000000"}}},
        {__LINE__, "no balance: null", WithCertificates(nets), {{10975, 0, N}, {10979, 0, N}}},
        // The smaller of an empty net total and the balance is the empty one.
        {__LINE__, "no net amounts: null", WithCertificates(Certificate(0, 18123, "12000000")),
         {{10974, 0, "12000000"}, {10975, 0, N}, {10979, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanBalances, CertificateModesFollowTheSelection)
{
    RunWithModes({{{__LINE__, "not selected: entered by hand", {}, {}}, {{10950, 0, 1}, {10960, 0, 1}, {10970, 0, 1}, {10980, 0, 1}}}});
    RunWithModes({{{__LINE__, "selected: calculated", Selected({"3081"}), {}}, {{10950, 0, 3}, {10960, 0, 3}, {10970, 0, 3}, {10980, 0, 3}}}});
    // clang-format off
    // Deselected, the certificates leave an input: the user's figure stays
    // in it (as the annex's balance reads it), an input the user holds being
    // no figure to reset.
    RunWithModes({{{__LINE__, "a user's input stays while selected and when deselected",
                    WithCertificates(Certificate(0, 18119, "12000000")), {{10950, 0, "12000000"}},
                    {{{{10950, 0, "5000000", 2}, {375, 1, "3080"}, {371, 1, "TRUE"}}, {{10950, 0, "5000000"}, {10954, 0, "5000000"}}},
                     {{{371, 0, "FALSE"}}, {{10950, 0, "5000000"}, {10954, 0, "5000000"}}}}},
                   {{10950, 0, 1}, {10960, 0, 1}}}});
    RunWithModes({{{__LINE__, "a user's input stays while selected",
                    WithCertificates(Certificate(0, 18119, "12000000")), {},
                    {{{{10950, 0, "5000000", 2}, {375, 1, "3080"}, {371, 1, "TRUE"}}, {{10950, 0, "5000000"}}}}},
                   {{10950, 0, 2}, {10960, 0, 3}}}});
    // clang-format on
}

TEST_F(HousingLoanBalances, AnnexModesFollowTheBalanceAndTheChoice)
{
    const std::vector<RvCell> certificates = WithCertificates(Certificate(0, 18119, "12000000"));
    const std::vector<int> items = {10951, 10954, 10961, 10964, 10971, 10974, 10981, 10984};
    const auto all = [&items](int mode) {
        std::vector<RvModeAt> modes;
        for (int id : items)
            modes.push_back({id, 0, mode});
        return modes;
    };
    RunWithModes({{{__LINE__, "no annex balance: calculated", certificates, {{10951, 0, "100"}}}, all(4)}});
    // clang-format off
    RunWithModes({{{__LINE__, "annex balance with choice 0: entered by hand, emptied",
                    Join(certificates, {{11092, 0, "15000000", 2}}), {{10951, 0, N}, {10954, 0, N}},
                    {{{{10954, 0, "7000000"}, {10883, 0, "30000000"}}, {{10955, 0, "7000000"}}}}},
                   all(1)}});
    RunWithModes({{{__LINE__, "choice 1 puts them back",
                    Join(certificates, {{11092, 0, "15000000", 2}, {11090, 0, "50", 2}}), {{10951, 0, N}},
                    {{{{11034, 0, "1"}}, {{10951, 0, "50"}, {10954, 0, "15000000"}}}}},
                   all(4)}});
    RunWithModes({{{__LINE__, "the annex balance removed puts them back",
                    Join(certificates, {{11092, 0, "15000000", 2}}), {{10954, 0, N}},
                    {{{{11092, 0, N, 2}}, {{10951, 0, "100"}, {10954, 0, "12000000"}}}}},
                   all(4)}});
    // clang-format on
}

TEST_F(HousingLoanBalances, ChoiceListText)
{
    Run({{__LINE__, "position 0 at row 0", {}, {{11034, 0, "0"}, {11033, 0, "選択なし(手入力)"}}}});
}

// From the certificates to the limited total: two certificate rows of
// column E (20,000,000) below the net amount 30,000,000, at 80.0%, give
// 16,000,000, below the 2024 limit of 45,000,000 for kind 1, acquisition 1.
TEST_F(HousingLoanBalances, CertificatesReachTheLimitedTotal)
{
    const std::vector<RvCell> movedIn2024 = {{10868, 0, "5"}, {10869, 0, "6"}, {10870, 0, "3"}, {10871, 0, "1"}};
    const std::vector<RvCell> codes = {{11038, 0, "1"}, {10881, 0, "1"}, {10946, 0, "0"}};
    // clang-format off
    Run({
        {__LINE__, "certificates to 10990",
         WithCertificates(Join({Certificate(0, 18119, "12000000"), Certificate(1, 18119, "8000000"), Dwelling("30000000", "80", "100"), codes, movedIn2024})),
         {{10950, 0, "20000000"}, {10955, 0, "20000000"}, {10956, 0, "80"}, {10959, 0, "16000000"},
          {10969, 0, N}, {10979, 0, N}, {10989, 0, N}, {10990, 0, "16000000"}}},
        {__LINE__, "a second column adds in, up to the limit",
         WithCertificates(Join({Certificate(0, 18119, "40000000"), Certificate(1, 18121, "20000000"), Dwelling("50000000", "100", "100"),
                                Land("20000000", "100", "100"), codes, movedIn2024})),
         {{10959, 0, "40000000"}, {10969, 0, "20000000"}, {10990, 0, "45000000"}}},
    });
    // clang-format on
}

}  // namespace
