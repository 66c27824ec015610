// The medical-expense documents, made through the kit's fixture: scenarios
// worked out by hand from the documents' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

class Dais050 : public CRvKitTest {};

std::string Repeat(const char* piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST_F(Dais050, EachTableGivesItsRowsCodesOfSheetKind3051AndItsOwnTableNumber)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "a certificate, a notice and a receipt: table numbers 1, 2 and 3, a counter each",
         {{17911, 0, "証明書"}, {17917, 0, "12000"}, {17923, 0, "領収書"}, {17935, 1, "3000"}},
         {{17913, 0, "00000305101000000001"}, {17920, 0, "00000305102000000001"},
          {17938, 0, "00000305103000000001"}, {17938, 1, "00000305103000000002"},
          {17894, 0, "1"}, {17896, 0, "1"}, {17898, 0, "2"}}},
        {__LINE__, "a certificate date counts as input", {{17906, 0, "20240315"}},
         {{17913, 0, "00000305101000000001"}}},
        {__LINE__, "a receipt row with only a check box ticked gets a code; unticked it loses it",
         {{17930, 0, "TRUE"}},
         {{17938, 0, "00000305103000000001"}},
         {{{{17930, 0, "FALSE"}}, {{17938, 0, RV_NULL}, {17898, 0, "1"}}},
          {{{17932, 0, "TRUE"}}, {{17938, 0, "00000305103000000002"}, {17898, 0, "2"}}}}},
        {__LINE__, "rows with only their row numbers get no code",
         {{17915, 0, RV_ROWS}, {17922, 0, RV_ROWS}, {17940, 1, RV_ROWS}},
         {{17913, 0, RV_NULL}, {17920, 0, RV_NULL}, {17938, 0, RV_NULL}, {17938, 1, RV_NULL},
          {17914, 0, "1"}, {17921, 0, "1"}, {17939, 1, "2"}, {17926, 1, "FALSE"}}},
        {__LINE__, "the payee name is input, its e-filing text is not",
         {{17925, 0, "病院"}}, {{17936, 0, "病院"}, {17938, 0, "00000305103000000001"}}},
    });
    // clang-format on
}

TEST_F(Dais050, TheNoticeAndReceiptSums)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "two notice rows of 12,000 and 8,000", {{17917, 0, "12000"}, {17917, 1, "8000"}},
         {{17901, 0, "20000"}, {17902, 0, RV_NULL}, {17903, 0, RV_NULL}}},
        {__LINE__, "each column its own sum",
         {{17918, 0, "100"}, {17919, 0, "7"}, {17919, 1, "3"}, {17934, 0, "5000"}, {17935, 0, "4000"}, {17935, 1, "1"}},
         {{17901, 0, RV_NULL}, {17902, 0, "100"}, {17903, 0, "10"}, {17904, 0, "5000"}, {17905, 0, "4001"}}},
    });
    // clang-format on
}

TEST_F(Dais050, TheCheckBoxesPrintOnlyWhileTicked)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "ticked, then unticked: null, not FALSE",
         {{17926, 0, "TRUE"}},
         {{17927, 0, "TRUE"}, {17929, 0, RV_NULL}},
         {{{{17926, 0, "FALSE"}}, {{17927, 0, RV_NULL}}}}},
        {__LINE__, "each box its own copy, each row its own",
         {{17928, 0, "TRUE"}, {17930, 1, "TRUE"}, {17932, 1, "TRUE"}},
         {{17927, 0, RV_NULL}, {17929, 0, "TRUE"}, {17931, 0, RV_NULL}, {17931, 1, "TRUE"}, {17933, 1, "TRUE"},
          {17929, 1, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais050, ThePayeeNameIsMeasuredInCharactersAgainstThirty)
{
    const std::string twenty = Repeat("あ", 20);
    const std::string ten = Repeat("い", 10);
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "20 full-width and 10 full-width characters: exactly 30",
         {{17924, 0, Stored(twenty)}, {17925, 0, Stored(ten)}},
         {{17936, 0, Stored(twenty + ten)}, {17937, 0, "FALSE"}}},
        {__LINE__, "one full-width character more in the upper line",
         {{17924, 0, Stored(twenty + "う")}, {17925, 0, Stored(ten)}}, {{17937, 0, "TRUE"}}},
        {__LINE__, "one single-byte character more in the lower line",
         {{17924, 0, Stored(twenty)}, {17925, 0, Stored(ten + "A")}}, {{17937, 0, "TRUE"}}},
        {__LINE__, "30 single-byte characters",
         {{17924, 0, Stored(Repeat("A", 30))}}, {{17937, 0, "FALSE"}}},
        {__LINE__, "an empty upper line: the lower line alone",
         {{17925, 0, "ABC"}}, {{17936, 0, "ABC"}, {17937, 0, "FALSE"}}},
        {__LINE__, "no name at all", {{17940, 0, RV_ROWS}}, {{17936, 0, RV_NULL}, {17937, 0, "FALSE"}}},
        {__LINE__, "each row its own",
         {{17924, 0, Stored(Repeat("A", 31))}, {17924, 1, "B"}},
         {{17937, 0, "TRUE"}, {17937, 1, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(Dais050, TheSheetLockNeedsBothSheetsAndTheDisableFlagFollowsTheChoice)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "no sheet selected", {{17943, 0, "1"}}, {{17900, 0, "FALSE"}, {17944, 0, "FALSE"}}},
        {__LINE__, "only 3050", Join(Selected({"3050"}), {{17943, 0, "0"}}), {{17900, 0, "FALSE"}, {17944, 0, "TRUE"}}},
        {__LINE__, "only 3051", Join(Selected({"3051"}), {{17943, 0, "2"}}), {{17900, 0, "FALSE"}, {17944, 0, "TRUE"}}},
        {__LINE__, "both", Selected({"3050", "3051"}), {{17900, 0, "TRUE"}, {17944, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
