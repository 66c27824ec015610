// The housing-loan balance certificates, made through the kit's fixture:
// scenarios worked out by hand from the certificates' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

class Dais080 : public CRvKitTest {};

constexpr const char* kParticulars2024 = "令和06年分　住宅取得資金に係る借入金の年末残高等証明書の記載事項";
constexpr const char* kInput2024 = "令和06年分　住宅取得資金に係る借入金の年末残高等証明書(2年目以降用)";

TEST_F(Dais080, TheTitlesFollowTheYearAndTheMode)
{
    // clang-format off
    Run({"DAIS"}, {"RvDAIS_080_Single"}, {
        {__LINE__, "2024, mode 0", {{10, 0, "20241231"}, {18110, 0, "0"}},
         {{18114, 0, kParticulars2024}, {18115, 0, kInput2024}, {18113, 0, kParticulars2024}}},
        {__LINE__, "2024, no mode: as mode 0", {{10, 0, "20241231"}}, {{18113, 0, kParticulars2024}}},
        {__LINE__, "2024, mode 1", {{10, 0, "20241231"}, {18110, 0, "1"}}, {{18113, 0, kInput2024}}},
        {__LINE__, "2024, mode 2", {{10, 0, "20240101"}, {18110, 0, "2"}}, {{18113, 0, kInput2024}}},
        {__LINE__, "2018: the era of the date",
         {{10, 0, "20181231"}}, {{18114, 0, "平成30年分　住宅取得資金に係る借入金の年末残高等証明書の記載事項"}}},
        {__LINE__, "no date: all three null", {{18110, 0, "1"}},
         {{18114, 0, RV_NULL}, {18115, 0, RV_NULL}, {18113, 0, RV_NULL}}},
    });
    // clang-format on
    // The year is followed at once by "年分" and a full-width space.
    Run({"DAIS"}, {"RvDAIS_080_Single"}, {{__LINE__, "2024", {{10, 0, "20241231"}}, {}}});
    EXPECT_EQ(ValueText(18114, 0).substr(0, 12), std::string("\x97\xDF\x98\x61" "06" "\x94\x4E\x95\xAA\x81\x40"));
}

TEST_F(Dais080, TheModeFlagsAndTheSheetLock)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "mode 0, both kinds selected", Join(Selected({"3080", "3081"}), {{18110, 0, "0"}}),
         {{18111, 0, "TRUE"}, {18112, 0, "TRUE"}}},
        {__LINE__, "mode 1, both kinds selected", Join(Selected({"3080", "3081"}), {{18110, 0, "1"}}),
         {{18111, 0, "FALSE"}, {18112, 0, "FALSE"}}},
        {__LINE__, "mode 0, only 3080", Join(Selected({"3080"}), {{18110, 0, "0"}}),
         {{18111, 0, "TRUE"}, {18112, 0, "FALSE"}}},
        {__LINE__, "no mode, only 3081", Selected({"3081"}), {{18111, 0, "TRUE"}, {18112, 0, "FALSE"}}},
        {__LINE__, "mode 1, nothing selected", {{18110, 0, "1"}}, {{18111, 0, "FALSE"}, {18112, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(Dais080, ANewRowShowsItsLabelsAndChoiceTextsAndGetsNoCode)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "two new rows", {{18163, 1, RV_ROWS}},
         {{18116, 0, "連動設定："}, {18116, 1, "連動設定："},
          {18117, 1, "0"}, {18118, 1, "住宅借入金等の計算明細書へ転記する"},
          {18145, 1, "0"}, {18146, 1, "無し"},
          {18144, 1, "借入金の連帯債務者："}, {18147, 1, "控除の対象となる住宅借入金等の年末残高："}, {18149, 1, "円"},
          {18150, 1, "※住宅借入金等の借換えをした場合で、借換えによる新たな住宅借入金等の当初金額が"},
          {18151, 1, "借換え直前の住宅借入金等残高を上回る場合に入力してください。"},
          {18119, 1, "FALSE"}, {18120, 1, RV_NULL}, {18159, 1, RV_NULL}, {18160, 1, RV_NULL},
          {18161, 0, RV_NULL}, {18161, 1, RV_NULL}, {18162, 1, "2"}, {18108, 0, "0"}}},
        {__LINE__, "the other choices",
         {{18117, 0, "1"}, {18145, 0, "1"}, {18117, 1, "2"}, {18145, 1, "2"}},
         {{18118, 0, "住宅借入金等の計算明細書へ転記しない"}, {18146, 0, "有り"},
          {18118, 1, RV_NULL}, {18146, 1, RV_NULL}}},
        {__LINE__, "the null columns stay null with the row filled",
         {{18125, 0, "30000000"}, {18157, 0, "A"}, {18148, 0, "25000000"}},
         {{18159, 0, RV_NULL}, {18160, 0, RV_NULL}, {18161, 0, "00000308101000000001"}}},
    });
    // clang-format on
}

TEST_F(Dais080, TheCheckColumnsPrintWhileTickedAndCountForTheRowCode)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "the second check column ticked, then unticked",
         {{18121, 0, "TRUE"}},
         {{18122, 0, "TRUE"}, {18120, 0, RV_NULL}, {18124, 0, RV_NULL}, {18161, 0, "00000308101000000001"}},
         {{{{18121, 0, "FALSE"}}, {{18122, 0, RV_NULL}, {18161, 0, RV_NULL}}},
          {{{18123, 0, "TRUE"}}, {{18124, 0, "TRUE"}, {18161, 0, "00000308101000000002"}, {18108, 0, "2"}}}}},
        {__LINE__, "a transfer choice of 1 and a date count as input",
         {{18117, 0, "1"}, {18152, 1, "20240301"}},
         {{18161, 0, "00000308101000000001"}, {18161, 1, "00000308101000000002"}}},
    });
    // clang-format on
}

}  // namespace
