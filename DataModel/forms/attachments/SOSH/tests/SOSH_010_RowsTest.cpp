// The document rows of the transmission form: the judgements by the form
// selection, the figures of the return and the foreign-tax add-on mode, and
// the rows' first texts and flags, as scenario tables worked out by hand.
#include "DataModel/forms/attachments/SOSH/tests/SoshTestKit.h"

using namespace soshtest;

namespace {

class SoshRows : public CSoshTest {};

const char* const T = "TRUE";
const char* const F = "FALSE";

// The judgement of document row r.
constexpr int Judge(int r) { return 18481 + 8 * r; }

std::vector<RvCell> With(std::initializer_list<const char*> kinds, const std::vector<RvCell>& cells)
{
    return Join(Selected(kinds), cells);
}

// The rows of the foreign sheets and the foreign-tax credit statement, all
// given, so that only the mode decides.
const std::vector<RvCell> kForeign = {{24144, 0, "0"}, {24880, 0, "5"}};

TEST_F(SoshRows, ForeignRowsByAddOnMode)
{
    AddOn(0);
    // clang-format off
    Run({
        {__LINE__, "no add-on: only row 6, by 7013", With({"4010", "4070", "7013"}, kForeign),
         {{Judge(2), 0, F}, {Judge(3), 0, F}, {Judge(4), 0, F}, {Judge(5), 0, F}, {Judge(6), 0, T}}},
        {__LINE__, "no add-on, 7013 not selected", kForeign, {{Judge(6), 0, F}}},
    });
    AddOn(1);
    Run({
        {__LINE__, "first add-on: 24144 of 0 is a value", {{24144, 0, "0"}},
         {{Judge(2), 0, T}, {Judge(4), 0, F}, {Judge(3), 0, F}, {Judge(5), 0, F}}},
        {__LINE__, "... not with the request for correction", With({"8010"}, {{24151, 0, "3"}}), {{Judge(2), 0, F}}},
        {__LINE__, "... nothing entered on the resident-status sheet", {}, {{Judge(2), 0, F}, {Judge(4), 0, F}}},
        {__LINE__, "first add-on: the credit statement's carry", {{24908, 0, "0"}}, {{Judge(4), 0, T}, {Judge(2), 0, F}}},
        {__LINE__, "first add-on: the credit statement with the request for correction", With({"8010"}, {{24880, 0, "5"}}),
         {{Judge(4), 0, T}}},
        {__LINE__, "first add-on: 7013 does not count", With({"7013"}, {}), {{Judge(6), 0, F}}},
    });
    AddOn(2);
    Run({
        {__LINE__, "firm module: 4010 and 4070", With({"4010", "4070", "7013"}, kForeign),
         {{Judge(3), 0, T}, {Judge(5), 0, T}, {Judge(2), 0, F}, {Judge(4), 0, F}, {Judge(6), 0, F}}},
        {__LINE__, "firm module with the request for correction", Selected({"4010", "4070", "8010"}),
         {{Judge(3), 0, F}, {Judge(5), 0, T}, {Judge(34), 0, T}}},
    });
    AddOn(3);
    Run({
        {__LINE__, "third add-on: row 6 by 7013", With({"7013"}, kForeign),
         {{Judge(6), 0, T}, {Judge(2), 0, F}, {Judge(4), 0, F}}},
    });
    // clang-format on
}

TEST_F(SoshRows, RequestForCorrection)
{
    std::vector<RvCell> listed, suppressed;
    for (int r : {21, 22, 24, 27, 29, 32, 33}) {
        listed.push_back({Judge(r), 0, T});
        suppressed.push_back({Judge(r), 0, F});
    }
    listed.push_back({Judge(34), 0, F});
    suppressed.push_back({Judge(34), 0, T});
    // clang-format off
    Run({
        {__LINE__, "the documents without a request for correction", Selected({"7009", "410", "320", "430", "3060", "2120", "2160"}),
         listed},
        {__LINE__, "with it: only the request itself",
         Selected({"7009", "410", "320", "430", "3060", "2120", "2160", "8010"}), suppressed},
    });
    // clang-format on
}

TEST_F(SoshRows, StatementsAndClaims)
{
    // clang-format off
    Run({
        {__LINE__, "statements selected", Selected({"480", "65", "490", "280", "310", "500", "2110", "180", "420"}),
         {{Judge(0), 0, T}, {Judge(1), 0, T}, {Judge(7), 0, T}, {Judge(8), 0, T}, {Judge(23), 0, T},
          {Judge(28), 0, T}, {Judge(31), 0, T}, {Judge(19), 0, T}, {Judge(25), 0, T}, {Judge(9), 0, F}}},
        {__LINE__, "nothing selected or entered", {},
         {{Judge(0), 0, F}, {Judge(9), 0, F}, {Judge(10), 0, F}, {Judge(17), 0, F}, {Judge(30), 0, F}, {Judge(34), 0, F}}},
        {__LINE__, "housing-loan credit claimed without the statement", {{9073, 0, "100"}}, {{Judge(10), 0, T}}},
        {__LINE__, "... from the salary slips alone (9072 = 1)", {{9073, 0, "100"}, {9072, 0, "1"}}, {{Judge(10), 0, F}}},
        {__LINE__, "... with the statement (200)", With({"200"}, {{9073, 0, "100"}}), {{Judge(10), 0, F}, {Judge(9), 0, T}}},
        {__LINE__, "political-party statement and credit", With({"440"}, {{9197, 0, "100"}}), {{Judge(11), 0, T}, {Judge(14), 0, F}}},
        {__LINE__, "credits without the statements", {{9197, 0, "100"}, {9198, 0, "0"}, {9199, 0, "1"}},
         {{Judge(14), 0, T}, {Judge(15), 0, T}, {Judge(16), 0, T}, {Judge(11), 0, F}}},
        {__LINE__, "NPO and public-interest statements", With({"450", "390"}, {{9198, 0, "1"}, {9199, 0, "1"}}),
         {{Judge(12), 0, T}, {Judge(13), 0, T}, {Judge(15), 0, F}, {Judge(16), 0, F}}},
        {__LINE__, "seismic renovation without texts", Selected({"217"}), {{Judge(17), 0, T}, {Judge(18), 0, F}}},
        {__LINE__, "seismic renovation, a text in the second table's second row",
         With({"217"}, {{11353, 1, "x"}}), {{Judge(18), 0, T}}},
        {__LINE__, "a text without the statement selected", {{11351, 0, "x"}}, {{Judge(18), 0, F}}},
        {__LINE__, "averaging claimed without its statement", {{9130, 0, "5"}}, {{Judge(20), 0, T}}},
        {__LINE__, "... with it (180)", With({"180"}, {{9126, 0, "5"}}), {{Judge(20), 0, F}, {Judge(19), 0, T}}},
        {__LINE__, "futures on page 3 without their statement", With({"50"}, {{3218, 0, "5"}}), {{Judge(26), 0, T}}},
        {__LINE__, "... with it (420)", With({"50", "420"}, {{3218, 0, "5"}}), {{Judge(26), 0, F}}},
        {__LINE__, "... without page 3 or 4", {{3218, 0, "5"}}, {{Judge(26), 0, F}}},
        {__LINE__, "casualty loss of 0 deducted without receipts", {{9056, 0, "0"}}, {{Judge(30), 0, T}}},
        {__LINE__, "... with the receipts sheet (3060)", With({"3060"}, {{9056, 0, "0"}}), {{Judge(30), 0, F}, {Judge(29), 0, T}}},
    });
    // clang-format on
}

TEST_F(SoshRows, FirstTextsAndFlags)
{
    // clang-format off
    Run({
        {__LINE__, "rows as the form prints them at first", {},
         {{18490, 0, "申告書(所得税及び復興特別所得税)"},
          {18491, 0, "第四表(損失申告用)付表(特定非常災害の被災者の方用)"},
          {18579, 0, "認定NPO法人寄附金特別控除額の計算明細書"},
          {18562, 0, "住宅借入金等特別控除関係"},
          {18564, 0, "FALSE"}, {18567, 0, "TRUE"}, {18568, 0, "TRUE"},
          {18626, 0, "住宅耐震(特定)改修関係書類"},
          {18628, 0, "FALSE"}, {18629, 0, "TRUE"}, {18630, 0, "FALSE"}, {18631, 0, "FALSE"},
          {18755, 0, "更正の請求書"}, {18756, 0, "TRUE"}, {18760, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
