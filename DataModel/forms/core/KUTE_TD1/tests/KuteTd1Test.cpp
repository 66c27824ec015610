// The attached-documents mount sheet, made through the kit's fixture over the
// basic information, the form selection and stand-ins of the return's first
// page: scenarios worked out by hand from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// The address lines and the tax-agent line of the return's first page are
// calculated there; the scenarios give them by hand.
class KuteTd1 : public CRvKitTest {
protected:
    KuteTd1() { m_StandInFirst = {8913, 8915, 8928}; }
};

const std::vector<RvCell> kHeader = {{3, 0, "ヤマダタロウ"},
                                     {4, 0, "山田太郎"},
                                     {8913, 0, "東京都千代田区"},
                                     {8915, 0, "一丁目1番"},
                                     {8928, 0, "Tax Agent: 佐藤"}};
// The return of a deceased person (form kind 410) in the return.
const std::vector<RvCell> kDeceased = {{375, 0, "410"}, {371, 0, "TRUE"}};

TEST_F(KuteTd1, TheHeaderAndTheDeceasedPersonsMark)
{
    // clang-format off
    Run({"KUTE_TD1"}, {
        {__LINE__, "an ordinary return: copies", kHeader,
         {{14938, 0, "東京都千代田区"}, {14939, 0, "一丁目1番"}, {14940, 0, "ヤマダタロウ"}, {14941, 0, "山田太郎"},
          {14942, 0, "Tax Agent: 佐藤"}}},
        {__LINE__, "a deceased person's return: the mark and the indent", Join({kHeader, kDeceased}),
         {{14940, 0, "         ヤマダタロウ"}, {14941, 0, "被相続人 山田太郎"}, {14938, 0, "東京都千代田区"}},
         {{{{3, 0, RV_NULL}}, {{14940, 0, RV_NULL}, {14941, 0, "被相続人 山田太郎"}}},
          {{{4, 0, RV_NULL}}, {{14941, 0, "被相続人 "}}},
          {{{371, 0, "FALSE"}, {4, 0, "山田花子"}}, {{14940, 0, RV_NULL}, {14941, 0, "山田花子"}}}}},
        {__LINE__, "the kind listed but not selected", Join({kHeader, {{375, 0, "410"}, {371, 0, "FALSE"}}}),
         {{14940, 0, "ヤマダタロウ"}, {14941, 0, "山田太郎"}}},
    });
    // clang-format on
}

}  // namespace
