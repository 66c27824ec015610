// The bring flags of the transmission form's checklist, as scenario tables
// worked out by hand from each flag's condition; a cell beside its flag
// where the pair matters.
#include "DataModel/forms/attachments/SOSH/tests/SoshTestKit.h"

using namespace soshtest;

namespace {

// The premium lines and boxes of return form B's page 2 are calculated or
// generic items there; the scenarios give them by hand.
class SoshFlags : public CSoshTest {
protected:
    SoshFlags()
    {
        for (int id : {9324, 9325, 9327, 9347, 9353, 9377, 9389})
            m_StandInFirst.push_back(id);
    }
};

const char* const T = "TRUE";
const char* const F = "FALSE";

std::vector<RvCell> With(std::initializer_list<const char*> kinds, const std::vector<RvCell>& cells)
{
    return Join(Selected(kinds), cells);
}

TEST_F(SoshFlags, ReturnPagesAndStatements)
{
    // clang-format off
    Run({
        {__LINE__, "request for correction: the return's pages and 00390 are not brought",
         Selected({"8010", "50", "60", "235"}),
         {{18389, 0, F}, {18392, 0, F}, {18395, 0, F}, {18418, 0, F}, {18388, 0, "0"}}},
        {__LINE__, "pages 3 and 4 and the comprehensive transfer breakdown without it", Selected({"50", "60", "235"}),
         {{18389, 0, T}, {18392, 0, T}, {18395, 0, T}, {18418, 0, T}, {18391, 0, "1"}, {18394, 0, "1"}}},
        {__LINE__, "the miscellaneous-business statement (145)", Selected({"145"}), {{18398, 0, T}, {18397, 0, "1"}}},
        {__LINE__, "nothing selected", {}, {{18398, 0, F}, {18402, 0, F}, {18406, 0, F}, {18410, 0, F},
                                            {18414, 0, F}, {18422, 0, F}}},
        {__LINE__, "agriculture statement (140), and its revenue on form B", With({"140"}, {{5, 0, "1"}, {2968, 0, "10"}}),
         {{18402, 0, T}, {18404, 0, F}}},
        {__LINE__, "agriculture revenue on form B without its statement", {{5, 0, "1"}, {2968, 0, "10"}},
         {{18402, 0, F}, {18404, 0, T}, {18403, 0, "1"}}},
        {__LINE__, "agriculture revenue on form A", {{5, 0, "0"}, {2968, 0, "10"}}, {{18404, 0, F}}},
        {__LINE__, "real-estate statement (130), and its revenue", With({"130"}, {{5, 0, "1"}, {2979, 0, "0"}}),
         {{18406, 0, T}, {18408, 0, F}}},
        {__LINE__, "real-estate revenue of 0 on form B: a value", {{5, 0, "1"}, {2979, 0, "0"}}, {{18408, 0, T}}},
        {__LINE__, "transfer breakdown (230) and a transfer on page 3", With({"230", "50"}, {{3117, 0, "10"}}),
         {{18414, 0, T}, {18416, 0, F}}},
        {__LINE__, "a transfer on page 3 without the breakdown", With({"50"}, {{3117, 0, "10"}}), {{18416, 0, T}}},
        {__LINE__, "a transfer on page 4 without the breakdown", With({"60"}, {{3174, 0, "10"}}), {{18416, 0, T}}},
        {__LINE__, "a transfer without page 3 or 4", {{3087, 0, "10"}}, {{18416, 0, F}}},
        {__LINE__, "comprehensive transfer on form B without its breakdown", {{5, 0, "1"}, {3059, 0, "5"}},
         {{18420, 0, T}, {18419, 0, "1"}}},
        {__LINE__, "comprehensive transfer with its breakdown (235)", With({"235"}, {{5, 0, "1"}, {3047, 0, "5"}}),
         {{18420, 0, F}}},
        {__LINE__, "comprehensive transfer on form A", {{5, 0, "0"}, {3047, 0, "5"}}, {{18420, 0, F}}},
        {__LINE__, "share statement of rights exercised (300)", Selected({"300"}), {{18422, 0, T}, {18424, 0, F}}},
        {__LINE__, "listed shares on page 4 without a share statement", With({"60"}, {{3205, 0, "5"}}),
         {{18424, 0, T}, {18423, 0, "1"}}},
        {__LINE__, "listed shares with the share statement (220)", With({"60", "220"}, {{3205, 0, "5"}}),
         {{18424, 0, F}, {18422, 0, T}}},
    });
    // clang-format on
}

TEST_F(SoshFlags, BusinessIncomeWithoutItsStatement)
{
    // clang-format off
    Run({
        {__LINE__, "form B, business revenue, no statement", {{5, 0, "1"}, {2957, 0, "500"}}, {{18400, 0, T}, {18399, 0, "1"}}},
        {__LINE__, "form B, business revenue, the business statement (70)", With({"70"}, {{5, 0, "1"}, {2957, 0, "500"}}),
         {{18398, 0, T}, {18400, 0, F}}},
        {__LINE__, "form B, business revenue, the white statement (120)", With({"120"}, {{5, 0, "1"}, {2957, 0, "500"}}),
         {{18400, 0, F}}},
        {__LINE__, "form A, business revenue", {{5, 0, "0"}, {2957, 0, "500"}}, {{18400, 0, F}}},
        {__LINE__, "revenue the year before last exactly 10,000,000", {{5, 0, "0"}, {3029, 0, "1"}, {18951, 0, "10000000"}},
         {{18400, 0, F}}},
        {__LINE__, "revenue the year before last 10,000,001", {{5, 0, "0"}, {3029, 0, "1"}, {18951, 0, "10000001"}},
         {{18400, 0, T}}},
        {__LINE__, "... with the miscellaneous-business statement (145)",
         With({"145"}, {{5, 0, "0"}, {3029, 0, "1"}, {18951, 0, "10000001"}}), {{18400, 0, F}, {18398, 0, T}}},
        {__LINE__, "... without business-miscellaneous revenue", {{18951, 0, "10000001"}}, {{18400, 0, F}}},
        {__LINE__, "no revenue the year before last", {{3029, 0, "1"}}, {{18400, 0, F}}},
    });
    // clang-format on
}

TEST_F(SoshFlags, MedicalExpenses)
{
    const std::vector<RvCell> none = {{18428, 0, F}, {18430, 0, F}, {18432, 0, F}, {18438, 0, F}, {18440, 0, F}};
    // clang-format off
    Run({
        {__LINE__, "no kind of deduction (7581 null): nothing", With({"160", "170"}, {{5, 0, "0"}, {8507, 0, "1000"}}), none},
        {__LINE__, "ordinary deduction claimed on form A without its statement", {{5, 0, "0"}, {8507, 0, "1000"}, {7581, 0, "0"}},
         {{18432, 0, T}, {18428, 0, F}, {18431, 0, "1"}}},
        {__LINE__, "... with its statement (160)", With({"160"}, {{5, 0, "0"}, {8507, 0, "1000"}, {7581, 0, "0"}}),
         {{18432, 0, F}, {18428, 0, T}, {18430, 0, F}}},
        {__LINE__, "... and the statement's first notice filled in", With({"160"}, {{7581, 0, "0"}, {10721, 0, "5000"}}),
         {{18430, 0, T}, {18429, 0, "1"}}},
        {__LINE__, "form A reads 8507, not 9061", {{5, 0, "0"}, {9061, 0, "1000"}, {7581, 0, "0"}}, {{18432, 0, F}}},
        {__LINE__, "self-medication with its statement (170)", With({"170"}, {{7581, 0, "1"}, {5, 0, "1"}, {9061, 0, "2000"}}),
         {{18428, 0, T}, {18438, 0, T}, {18440, 0, F}, {18432, 0, F}}},
        {__LINE__, "self-medication on form B without its statement", {{7581, 0, "1"}, {5, 0, "1"}, {9061, 0, "2000"}},
         {{18440, 0, T}, {18432, 0, T}, {18438, 0, F}, {18439, 0, "1"}}},
        {__LINE__, "self-medication with the ordinary statement only", With({"160"}, {{7581, 0, "1"}, {5, 0, "1"}, {9061, 0, "2000"}}),
         {{18428, 0, F}, {18430, 0, F}, {18440, 0, T}}},
        {__LINE__, "medical documents sheet (3050)", Selected({"3050"}), {{18434, 0, T}, {18436, 0, T}, {18435, 0, "0"}}},
        {__LINE__, "... with the request for correction", Selected({"3050", "8010"}), {{18434, 0, F}, {18436, 0, T}}},
    });
    // clang-format on
}

TEST_F(SoshFlags, InsuranceCertificatesEntered)
{
    // clang-format off
    Run({
        {__LINE__, "a social insurance certificate on sheet 3040", With({"3040"}, {{17844, 0, "1000"}}),
         {{18443, 0, T}, {18448, 0, F}, {18453, 0, F}, {18442, 0, "1"}}},
        {__LINE__, "... with the request for correction", With({"3040", "8010"}, {{17844, 0, "1000"}}), {{18443, 0, F}}},
        {__LINE__, "a certificate without the sheet selected", {{17844, 0, "1000"}}, {{18443, 0, F}}},
        {__LINE__, "a mutual-aid entry", With({"3040"}, {{17813, 0, "100"}}), {{18448, 0, T}, {18443, 0, F}}},
        {__LINE__, "a casualty insurance certificate", With({"3040"}, {{17884, 0, "100"}}), {{18453, 0, T}}},
        {__LINE__, "a new life insurance certificate", With({"3040"}, {{17853, 0, "生命"}}), {{18453, 0, T}}},
        {__LINE__, "donation receipts sheet (3070)", Selected({"3070"}), {{18458, 0, T}, {18457, 0, "1"}}},
    });
    // clang-format on
}

TEST_F(SoshFlags, NationalPensionPremiums)
{
    auto page2 = [](const char* code, const char* kind, const char* amount) {
        return std::vector<RvCell>{{9022, 0, "10000"}, {9324, 0, code}, {9325, 0, kind}, {9327, 0, amount}};
    };
    // clang-format off
    Run({
        {__LINE__, "a page-2 row of code 1 naming the national pension, 1 yen", page2("1", "国民年金保険料", "1"),
         {{18445, 0, T}, {18444, 0, "1"}}},
        {__LINE__, "... 0 yen", page2("1", "国民年金保険料", "0"), {{18445, 0, F}}},
        {__LINE__, "... code 2", page2("2", "国民年金保険料", "1"), {{18445, 0, F}}},
        {__LINE__, "... another premium", page2("1", "厚生年金保険料", "1"), {{18445, 0, F}}},
        {__LINE__, "... no deduction in 9022", {{9324, 0, "1"}, {9325, 0, "国民年金"}, {9327, 0, "1"}}, {{18445, 0, F}}},
        {__LINE__, "the second page-2 row counts", Join(page2("2", "健康保険", "1"), {{9324, 1, "1"}, {9325, 1, "国民年金"}, {9327, 1, "5"}}),
         {{18445, 0, T}}},
        {__LINE__, "sheet 3040 selected with a certificate", With({"3040"}, Join(page2("1", "国民年金", "1"), {{17843, 0, "厚生年金"}})),
         {{18445, 0, F}, {18443, 0, T}}},
        {__LINE__, "sheet 3040 selected without certificates", With({"3040"}, page2("1", "国民年金", "1")), {{18445, 0, T}}},
        {__LINE__, "sheet 3041: the page-2 rows are not looked at", With({"3041"}, page2("1", "国民年金", "1")), {{18445, 0, F}}},
        {__LINE__, "sheet 3041: a certificate's kind decides", With({"3041"}, {{9022, 0, "10000"}, {17843, 0, "国民年金基金"}}),
         {{18445, 0, T}}},
    });
    // clang-format on
}

TEST_F(SoshFlags, MutualAidAndLifeAndEarthquakePremiums)
{
    const std::vector<RvCell> life = {{9026, 0, "100"}, {9353, 0, "1"}};
    const std::vector<RvCell> quake = {{9028, 0, "50"}, {9389, 0, "1"}};
    // clang-format off
    Run({
        {__LINE__, "mutual aid deducted and paid", {{9024, 0, "100"}, {9347, 0, "1"}}, {{18450, 0, T}, {18449, 0, "1"}}},
        {__LINE__, "mutual aid paid 0", {{9024, 0, "100"}, {9347, 0, "0"}}, {{18450, 0, F}}},
        {__LINE__, "mutual aid not deducted", {{9347, 0, "1"}}, {{18450, 0, F}}},
        {__LINE__, "sheet 3040 with a mutual-aid entry", With({"3040"}, {{9024, 0, "100"}, {9347, 0, "1"}, {17812, 0, "5"}}),
         {{18450, 0, F}, {18448, 0, T}}},
        {__LINE__, "sheet 3040 without mutual-aid entries", With({"3040"}, {{9024, 0, "100"}, {9347, 0, "1"}}), {{18450, 0, T}}},
        {__LINE__, "life premiums deducted", life, {{18455, 0, T}, {18454, 0, "1"}}},
        {__LINE__, "life premiums of the fifth kind", {{9026, 0, "100"}, {9377, 0, "3"}}, {{18455, 0, T}}},
        {__LINE__, "life premiums 0", {{9026, 0, "100"}, {9353, 0, "0"}}, {{18455, 0, F}}},
        {__LINE__, "life and earthquake, sheet 3040, earthquake certificates only",
         With({"3040"}, Join({life, quake, {{17879, 0, "100"}}})), {{18455, 0, T}}},
        {__LINE__, "life and earthquake, sheet 3040, life certificates only",
         With({"3040"}, Join({life, quake, {{17854, 0, "100"}}})), {{18455, 0, T}}},
        {__LINE__, "life and earthquake, sheet 3040, both certificates",
         With({"3040"}, Join({life, quake, {{17854, 0, "100"}, {17883, 0, "地震"}}})), {{18455, 0, F}}},
        {__LINE__, "earthquake alone", quake, {{18455, 0, T}}},
        {__LINE__, "neither deducted", {{9353, 0, "1"}, {9389, 0, "1"}}, {{18455, 0, F}}},
    });
    // clang-format on
}

TEST_F(SoshFlags, DonationsAndHousingLoans)
{
    // clang-format off
    Run({
        {__LINE__, "donation deduction on form A page 1 (10)", With({"10"}, {{8508, 0, "100"}}), {{18460, 0, T}, {18459, 0, "1"}}},
        {__LINE__, "... with the donation receipts sheet", With({"10", "3070"}, {{8508, 0, "100"}}), {{18460, 0, F}}},
        {__LINE__, "donation credit on form B page 1 (30)", With({"30"}, {{9075, 0, "0"}}), {{18460, 0, T}}},
        {__LINE__, "form A's figures while form B's page is selected", With({"30"}, {{8508, 0, "100"}}), {{18460, 0, F}}},
        {__LINE__, "neither page 1 selected", {{8508, 0, "100"}, {9062, 0, "100"}}, {{18460, 0, F}}},
        {__LINE__, "balance certificates (3080) without the statement", Selected({"3080"}),
         {{18463, 0, T}, {18462, 0, "1"}}},
        {__LINE__, "... with the request for correction", Selected({"3080", "8010"}), {{18463, 0, F}}},
        {__LINE__, "... with a statement of an earlier year", With({"3080", "200"}, {{10867, 0, "20230301"}}), {{18463, 0, T}}},
        {__LINE__, "a first year's statement, the credit and a text of sheet 2",
         With({"3080", "200", "30"}, {{10867, 0, "20240301"}, {9073, 0, "100"}, {11236, 0, "x"}}), {{18463, 0, T}}},
        {__LINE__, "... without any text", With({"3080", "200", "30"}, {{10867, 0, "20240301"}, {9073, 0, "100"}}),
         {{18463, 0, F}}},
        {__LINE__, "... the credit of form A on form A's page", With({"200", "10"}, {{10900, 0, "20241231"}, {8516, 0, "100"}, {10921, 0, "x"}}),
         {{18463, 0, T}}},
        {__LINE__, "... form B's credit on form A's page", With({"200", "10"}, {{10900, 0, "20241231"}, {9073, 0, "100"}, {10921, 0, "x"}}),
         {{18463, 0, F}}},
        {__LINE__, "a first year's statement: 00720 whatever 9072 and 3080 hold",
         With({"200", "3080"}, {{10867, 0, "20240301"}, {9073, 0, "100"}, {9072, 0, "1"}}), {{18466, 0, T}, {18465, 0, "1"}}},
        {__LINE__, "the credit without certificates or statement", {{9073, 0, "100"}}, {{18466, 0, T}}},
        {__LINE__, "... 9072 is 1", {{9073, 0, "100"}, {9072, 0, "1"}}, {{18466, 0, F}}},
        {__LINE__, "... 9072 is 2", {{9073, 0, "100"}, {9072, 0, "2"}}, {{18466, 0, T}}},
        {__LINE__, "... with the certificates sheet", With({"3080"}, {{9073, 0, "100"}}), {{18466, 0, F}}},
        {__LINE__, "... with a statement of an earlier year", With({"200"}, {{9073, 0, "100"}, {10867, 0, "20230301"}}),
         {{18466, 0, T}}},
        {__LINE__, "no credit", With({"200"}, {{10867, 0, "20240301"}}), {{18466, 0, F}}},
    });
    // clang-format on
}

}  // namespace
