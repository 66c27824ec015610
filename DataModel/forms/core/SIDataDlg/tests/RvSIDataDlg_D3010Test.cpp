// The overview of the income details: its rows follow the return kind and
// the selected pages, and each row shows the caption of its kind, the
// dialog's payer text, amount and number, whether the figures are
// transferred, and the source that the dialog's choice names. The payer
// texts and amounts of the dialogs stand in as plain inputs, so that the
// overview is tested apart from the rules that calculate them.
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <initializer_list>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

// The payer texts and amounts that the overview shows.
constexpr int kShown[] = {2956, 2957, 2967, 2968, 2978, 2979, 2988, 2989, 2996, 2997, 3010, 3011, 3019, 3020,
                          3028, 3029, 3037, 3038, 3046, 3047, 3058, 3059, 3070, 3071, 3086, 3087, 3101, 3102,
                          3116, 3117, 3144, 3145, 3173, 3174, 3197, 3205, 3218, 3224, 3233, 3247, 3275, 3276};

// The choices of every dialog that has one.
constexpr int kChoices[] = {2954, 2965, 2976, 2986, 2994, 3008, 3017, 3026, 3035, 3044, 3056,
                            3068, 3085, 3100, 3115, 3143, 3172, 3194, 3217, 3231, 3274};

class SIDataDlgD3010 : public CRvKitTest {
protected:
    SIDataDlgD3010() { m_StandInFirst.assign(std::begin(kShown), std::end(kShown)); }
    void Scenarios(const std::vector<RvScenario>& scenarios) { Run({"SIDataDlg"}, scenarios); }
};

// Row i of the overview: caption, dialog number, transferred flag, source.
std::vector<RvCell> Row(int i, const char* caption, const char* number, const char* flag, const char* source)
{
    return {{2946, i, caption}, {2951, i, number}, {2945, i, flag}, {2949, i, source}};
}

// Return B, a white return, every choice empty.
std::vector<RvCell> EmptyChoicesB(std::vector<RvCell> more = {})
{
    std::vector<RvCell> cells = {{5, 0, "1"}, {9, 0, "1"}};
    for (int id : kChoices)
        cells.push_back({id, 0, RV_NULL});
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

TEST_F(SIDataDlgD3010, ReturnBWithoutPages3And4HasTwelveRows)
{
    // An empty choice counts as transferred; the salary row then names the
    // calculation statement, the miscellaneous business row (its choice read
    // as 0) the breakdown, every other row manual input.
    const std::vector<RvCell> rows = Join({
        Row(0, "【総合課税】事業(営業等)", "0", "1", "手入力"),
        Row(1, "【総合課税】事業(農業)", "1", "1", "手入力"),
        Row(2, "【総合課税】不動産", "2", "1", "手入力"),
        Row(3, "【総合課税】利子", "3", "1", "手入力"),
        Row(4, "【総合課税】配当", "4", "1", "手入力"),
        Row(5, "【総合課税】給与", "5", "1", "計算書より転記"),
        Row(6, "【総合課税】雑(公的年金等)", "6", "1", "手入力"),
        Row(7, "【総合課税】雑(業務)", "7", "1", "所得内訳書より転記"),
        Row(8, "【総合課税】雑(その他)", "8", "1", "手入力"),
        Row(9, "【総合課税】短期譲渡", "9", "1", "手入力"),
        Row(10, "【総合課税】長期譲渡", "10", "1", "手入力"),
        Row(11, "【総合課税】一時", "11", "1", "手入力"),
        {{2946, 12, kNoRow}},
    });
    // clang-format off
    Scenarios({
        {__LINE__, "every choice empty", EmptyChoicesB(), rows},
        {__LINE__, "an empty return kind counts as return B", EmptyChoicesB({{5, 0, RV_NULL}}), rows},
        {__LINE__, "payer texts and amounts of the dialogs",
         EmptyChoicesB({{2956, 0, "本店"}, {2957, 0, "1000"}, {2988, 0, "銀行"}, {2989, 0, "20"},
                        {3070, 0, "保険"}, {3071, 0, "-5"}}),
         {{2947, 0, "本店"}, {2948, 0, "1000"}, {2947, 3, "銀行"}, {2948, 3, "20"}, {2947, 11, "保険"},
          {2948, 11, "-5"}, {2947, 1, RV_NULL}, {2948, 1, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3010, TheSourceFollowsTheChoiceAndTheColour)
{
    // clang-format off
    Scenarios({
        {__LINE__, "statement on a white return; breakdown; manual",
         EmptyChoicesB({{2954, 0, "0"}, {2965, 0, "1"}, {2976, 0, "2"}}),
         Join({Row(0, "【総合課税】事業(営業等)", "0", "1", "収支内訳書より転記"),
               Row(1, "【総合課税】事業(農業)", "1", "1", "所得内訳書より転記"),
               Row(2, "【総合課税】不動産", "2", "0", "手入力")})},
        {__LINE__, "statement on a blue return",
         EmptyChoicesB({{9, 0, "0"}, {2954, 0, "0"}, {2976, 0, "0"}}),
         Join({Row(0, "【総合課税】事業(営業等)", "0", "1", "決算書より転記"),
               Row(2, "【総合課税】不動産", "2", "1", "決算書より転記")})},
        {__LINE__, "statement with an empty colour: the white statement",
         EmptyChoicesB({{9, 0, RV_NULL}, {2954, 0, "0"}, {2965, 0, "0"}, {2976, 0, "0"}}),
         Join({Row(0, "【総合課税】事業(営業等)", "0", "1", "収支内訳書より転記"),
               Row(1, "【総合課税】事業(農業)", "1", "1", "収支内訳書より転記"),
               Row(2, "【総合課税】不動産", "2", "1", "収支内訳書より転記")})},
        {__LINE__, "interest and other miscellaneous: breakdown, manual",
         EmptyChoicesB({{2986, 0, "0"}, {3035, 0, "1"}, {3068, 0, "0"}}),
         Join({Row(3, "【総合課税】利子", "3", "1", "所得内訳書より転記"),
               Row(8, "【総合課税】雑(その他)", "8", "0", "手入力"),
               Row(11, "【総合課税】一時", "11", "1", "所得内訳書より転記")})},
        {__LINE__, "dividends and pensions from the input forms",
         EmptyChoicesB({{2994, 0, "2"}, {3017, 0, "0"}}),
         Join({Row(4, "【総合課税】配当", "4", "1", "入力用帳票より転記"),
               Row(6, "【総合課税】雑(公的年金等)", "6", "1", "所得内訳書より転記")})},
        {__LINE__, "dividends manual, pensions code 3 (no source of its own)",
         EmptyChoicesB({{2994, 0, "1"}, {3017, 0, "3"}}),
         Join({Row(4, "【総合課税】配当", "4", "0", "手入力"),
               Row(6, "【総合課税】雑(公的年金等)", "6", "1", "手入力")})},
        {__LINE__, "salary: breakdown", EmptyChoicesB({{3008, 0, "0"}}),
         Row(5, "【総合課税】給与", "5", "1", "所得内訳書より転記")},
        {__LINE__, "salary: manual", EmptyChoicesB({{3008, 0, "1"}}),
         Row(5, "【総合課税】給与", "5", "0", "手入力")},
        {__LINE__, "salary: the calculation statement", EmptyChoicesB({{3008, 0, "2"}}),
         Row(5, "【総合課税】給与", "5", "1", "計算書より転記")},
        {__LINE__, "salary: the input forms", EmptyChoicesB({{3008, 0, "3"}}),
         Row(5, "【総合課税】給与", "5", "1", "入力用帳票より転記")},
        {__LINE__, "salary: an unknown code names the calculation statement", EmptyChoicesB({{3008, 0, "7"}}),
         Row(5, "【総合課税】給与", "5", "1", "計算書より転記")},
        {__LINE__, "miscellaneous business: its statement", EmptyChoicesB({{3026, 0, "2"}}),
         Row(7, "【総合課税】雑(業務)", "7", "1", "収支内訳書より転記")},
        {__LINE__, "miscellaneous business: manual", EmptyChoicesB({{3026, 0, "1"}}),
         Row(7, "【総合課税】雑(業務)", "7", "0", "手入力")},
        {__LINE__, "miscellaneous business: another integer is no manual code", EmptyChoicesB({{3026, 0, "5"}}),
         Row(7, "【総合課税】雑(業務)", "7", "1", "手入力")},
        {__LINE__, "short- and long-term transfers: the transfer statement, the breakdown",
         EmptyChoicesB({{3044, 0, "2"}, {3056, 0, "0"}}),
         Join({Row(9, "【総合課税】短期譲渡", "9", "1", "計算書より転記"),
               Row(10, "【総合課税】長期譲渡", "10", "1", "所得内訳書より転記")})},
        {__LINE__, "a long-term transfer entered by hand", EmptyChoicesB({{3056, 0, "1"}}),
         Row(10, "【総合課税】長期譲渡", "10", "0", "手入力")},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3010, TheRowsFollowTheReturnKindAndThePages)
{
    const std::vector<RvCell> returnA = Join({
        Row(0, "【総合課税】配当", "4", "1", "手入力"),
        Row(1, "【総合課税】給与", "5", "1", "計算書より転記"),
        Row(2, "【総合課税】雑(公的年金等)", "6", "1", "手入力"),
        Row(3, "【総合課税】雑(業務)", "7", "1", "所得内訳書より転記"),
        Row(4, "【総合課税】雑(その他)", "8", "1", "手入力"),
        Row(5, "【総合課税】一時", "11", "1", "手入力"),
        {{2946, 6, kNoRow}},
    });
    const std::vector<RvCell> page3 = {{375, 0, "50"}, {371, 0, "TRUE"}};
    const std::vector<RvCell> allKinds = Join({
        Row(11, "【総合課税】一時", "11", "1", "手入力"),
        Row(12, "【分離課税】短期譲渡(一般分)", "12", "1", "手入力"),
        Row(16, "【分離課税】長期譲渡(軽課分)", "16", "1", "手入力"),
        Row(17, "【分離課税】株式等の譲渡", "17", "1", "手入力"),
        Row(18, "【分離課税】上場株式等の配当等", "21", "1", "手入力"),
        Row(19, "【分離課税】先物取引", "18", "1", "手入力"),
        Row(20, "【分離課税】山林", "19", "0", "手入力"),
        Row(21, "【分離課税】退職", "20", "1", "手入力"),
        {{2946, 22, kNoRow}},
    });
    // clang-format off
    Scenarios({
        {__LINE__, "return A: 6 rows", EmptyChoicesB({{5, 0, "0"}}), returnA},
        {__LINE__, "return A with page 3 selected: still 6 rows",
         Join({EmptyChoicesB({{5, 0, "0"}}), page3}), returnA},
        {__LINE__, "return B with page 3: 22 rows", Join({EmptyChoicesB(), page3}), allKinds},
        {__LINE__, "return B with page 4: 22 rows", EmptyChoicesB({{375, 0, "60"}, {371, 0, "TRUE"}}), allKinds},
        {__LINE__, "page 3 in the rows but not selected: 12 rows",
         EmptyChoicesB({{375, 0, "50"}, {371, 0, "FALSE"}}), {{2946, 11, "【総合課税】一時"}, {2946, 12, kNoRow}}},
        {__LINE__, "switching the kind grows and shrinks the rows at their end",
         Join({EmptyChoicesB({{5, 0, "0"}}), page3}), returnA,
         {{{{5, 0, "1"}}, allKinds},
          {{{371, 0, "FALSE"}}, {{2946, 11, "【総合課税】一時"}, {2951, 11, "11"}, {2946, 12, kNoRow}}},
          {{{5, 0, "0"}}, returnA}}},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3010, TheSeparatelyTaxedRows)
{
    auto with = [](std::vector<RvCell> more) {
        return Join({EmptyChoicesB({{375, 0, "50"}, {371, 0, "TRUE"}}), more});
    };
    // clang-format off
    Scenarios({
        {__LINE__, "land and buildings: the calculation statement, manual",
         with({{3085, 0, "0"}, {3100, 0, "1"}, {3172, 0, "0"}}),
         Join({Row(12, "【分離課税】短期譲渡(一般分)", "12", "1", "計算書より転記"),
               Row(13, "【分離課税】短期譲渡(軽減分)", "13", "0", "手入力"),
               Row(16, "【分離課税】長期譲渡(軽課分)", "16", "1", "計算書より転記")})},
        {__LINE__, "shares from the statement: the input forms unless a share statement is selected",
         with({{3194, 0, "0"}, {3197, 0, "100"}, {3205, 0, "20"}, {3086, 0, "土地"}, {3087, 0, "7"}}),
         Join({Row(17, "【分離課税】株式等の譲渡", "17", "1", "入力用帳票より転記"),
               {{2948, 17, "120"}, {2947, 17, RV_NULL}, {2947, 12, "土地"}, {2948, 12, "7"}}})},
        {__LINE__, "shares with the share statement 220 selected",
         with({{3194, 0, "0"}, {375, 1, "220"}, {371, 1, "TRUE"}, {3205, 0, "20"}}),
         Join({Row(17, "【分離課税】株式等の譲渡", "17", "1", "計算書より転記"), {{2948, 17, "20"}}})},
        {__LINE__, "shares with the share statement 300 selected; breakdown; manual",
         with({{3194, 0, "0"}, {375, 1, "300"}, {371, 1, "TRUE"}}),
         Row(17, "【分離課税】株式等の譲渡", "17", "1", "計算書より転記"),
         {{{{3194, 0, "1"}}, Row(17, "【分離課税】株式等の譲渡", "17", "1", "所得内訳書より転記")},
          {{{3194, 0, "2"}}, Row(17, "【分離課税】株式等の譲渡", "17", "0", "手入力")}}},
        {__LINE__, "listed dividends: the input forms while the annual report is selected, else the statement",
         with({{3274, 0, "0"}, {375, 1, "3091"}, {371, 1, "TRUE"}, {3275, 0, "証券"}, {3276, 0, "300"}}),
         Join({Row(18, "【分離課税】上場株式等の配当等", "21", "1", "入力用帳票より転記"),
               {{2947, 18, "証券"}, {2948, 18, "300"}}}),
         {{{{371, 1, "FALSE"}}, Row(18, "【分離課税】上場株式等の配当等", "21", "1", "計算書より転記")},
          {{{3274, 0, "1"}}, Row(18, "【分離課税】上場株式等の配当等", "21", "1", "所得内訳書より転記")},
          {{{3274, 0, "2"}}, Row(18, "【分離課税】上場株式等の配当等", "21", "0", "手入力")}}},
        {__LINE__, "futures, forestry and retirement",
         with({{3217, 0, "0"}, {3218, 0, "40"}, {3224, 0, "500"}, {3231, 0, "2"}, {3233, 0, "会社"},
               {3247, 0, "900"}}),
         Join({Row(19, "【分離課税】先物取引", "18", "1", "計算書より転記"),
               Row(20, "【分離課税】山林", "19", "0", "手入力"),
               Row(21, "【分離課税】退職", "20", "1", "入力用帳票より転記"),
               {{2948, 19, "40"}, {2947, 19, RV_NULL}, {2948, 20, "500"}, {2947, 20, RV_NULL},
                {2947, 21, "会社"}, {2948, 21, "900"}}})},
        {__LINE__, "futures and retirement entered by hand",
         with({{3217, 0, "1"}, {3231, 0, "1"}}),
         Join({Row(19, "【分離課税】先物取引", "18", "0", "手入力"),
               Row(21, "【分離課税】退職", "20", "0", "手入力")})},
    });
    // clang-format on
}

TEST_F(SIDataDlgD3010, EveryDialogsTextAndAmountReachItsOwnRow)
{
    // Every dialog's payer text and amount given a value of its own (the
    // amounts powers of two, the share dialog's two amounts 2^17 and 2^22),
    // over the 22 rows of return B with page 3.
    const std::vector<RvCell> given = {
        {2956, 0, "T0"},       {2957, 0, "1"},       {2967, 0, "T1"},     {2968, 0, "2"},      {2978, 0, "T2"},
        {2979, 0, "4"},        {2988, 0, "T3"},      {2989, 0, "8"},      {2996, 0, "T4"},     {2997, 0, "16"},
        {3010, 0, "T5"},       {3011, 0, "32"},      {3019, 0, "T6"},     {3020, 0, "64"},     {3028, 0, "T7"},
        {3029, 0, "128"},      {3037, 0, "T8"},      {3038, 0, "256"},    {3046, 0, "T9"},     {3047, 0, "512"},
        {3058, 0, "T10"},      {3059, 0, "1024"},    {3070, 0, "T11"},    {3071, 0, "2048"},   {3086, 0, "T12"},
        {3087, 0, "4096"},     {3101, 0, "T13"},     {3102, 0, "8192"},   {3116, 0, "T14"},    {3117, 0, "16384"},
        {3144, 0, "T15"},      {3145, 0, "32768"},   {3173, 0, "T16"},    {3174, 0, "65536"},  {3197, 0, "131072"},
        {3205, 0, "4194304"},  {3275, 0, "T18"},     {3276, 0, "262144"}, {3218, 0, "524288"}, {3224, 0, "1048576"},
        {3233, 0, "T21"},      {3247, 0, "2097152"},
    };
    const std::vector<RvCell> shown = {
        {2947, 0, "T0"},   {2948, 0, "1"},       {2947, 1, "T1"},   {2948, 1, "2"},       {2947, 2, "T2"},
        {2948, 2, "4"},    {2947, 3, "T3"},      {2948, 3, "8"},    {2947, 4, "T4"},      {2948, 4, "16"},
        {2947, 5, "T5"},   {2948, 5, "32"},      {2947, 6, "T6"},   {2948, 6, "64"},      {2947, 7, "T7"},
        {2948, 7, "128"},  {2947, 8, "T8"},      {2948, 8, "256"},  {2947, 9, "T9"},      {2948, 9, "512"},
        {2947, 10, "T10"}, {2948, 10, "1024"},   {2947, 11, "T11"}, {2948, 11, "2048"},   {2947, 12, "T12"},
        {2948, 12, "4096"}, {2947, 13, "T13"},   {2948, 13, "8192"}, {2947, 14, "T14"},   {2948, 14, "16384"},
        {2947, 15, "T15"}, {2948, 15, "32768"},  {2947, 16, "T16"}, {2948, 16, "65536"},  {2947, 17, RV_NULL},
        {2948, 17, "4325376"}, {2947, 18, "T18"}, {2948, 18, "262144"}, {2947, 19, RV_NULL}, {2948, 19, "524288"},
        {2947, 20, RV_NULL}, {2948, 20, "1048576"}, {2947, 21, "T21"}, {2948, 21, "2097152"},
    };
    const std::vector<RvCell> page3 = {{375, 0, "50"}, {371, 0, "TRUE"}};
    // clang-format off
    Scenarios({
        {__LINE__, "each row shows its own dialog's figures", Join({EmptyChoicesB(given), page3}), shown},
        {__LINE__, "the long-term general and specified choices: manual; the short-term reduced: the statement",
         Join({EmptyChoicesB({{3100, 0, "0"}, {3115, 0, "1"}, {3143, 0, "1"}}), page3}),
         Join({Row(13, "【分離課税】短期譲渡(軽減分)", "13", "1", "計算書より転記"),
               Row(14, "【分離課税】長期譲渡(一般分)", "14", "0", "手入力"),
               Row(15, "【分離課税】長期譲渡(特定分)", "15", "0", "手入力")})},
    });
    // clang-format on
}

// The overview over the real dialogs: the choices' initial values of a new
// record, and a dialog's figures from the breakdown.
class SIDataDlgD3010Dialogs : public CRvKitTest {};

TEST_F(SIDataDlgD3010Dialogs, TheInitialChoicesAndADialogsFigures)
{
    m_StandInFirst.push_back(sidlgtest::BreakdownStandIn());
    // clang-format off
    RunOn([this] {
        m_Factory->MakeFamilies({"SIDataDlg"});
        m_Factory->Make(10634);
        CIDObject::zSetArraySize(10634, 2);
    }, {
        {__LINE__, "a new blue return B: every dialog's first source",
         {{5, 0, "1"}, {9, 0, "0"}},
         Join({Row(0, "【総合課税】事業(営業等)", "0", "1", "決算書より転記"),
               Row(1, "【総合課税】事業(農業)", "1", "1", "決算書より転記"),
               Row(2, "【総合課税】不動産", "2", "1", "決算書より転記"),
               Row(3, "【総合課税】利子", "3", "1", "所得内訳書より転記"),
               Row(4, "【総合課税】配当", "4", "1", "入力用帳票より転記"),
               Row(5, "【総合課税】給与", "5", "1", "入力用帳票より転記"),
               Row(6, "【総合課税】雑(公的年金等)", "6", "1", "入力用帳票より転記"),
               Row(7, "【総合課税】雑(業務)", "7", "1", "収支内訳書より転記"),
               Row(8, "【総合課税】雑(その他)", "8", "1", "所得内訳書より転記")})},
        {__LINE__, "a new return B with page 3: the separately taxed dialogs' first sources",
         {{5, 0, "1"}, {9, 0, "0"}, {375, 0, "50"}, {371, 0, "TRUE"}},
         Join({Row(9, "【総合課税】短期譲渡", "9", "1", "計算書より転記"),
               Row(10, "【総合課税】長期譲渡", "10", "1", "計算書より転記"),
               Row(11, "【総合課税】一時", "11", "1", "所得内訳書より転記"),
               Row(12, "【分離課税】短期譲渡(一般分)", "12", "1", "計算書より転記"),
               Row(16, "【分離課税】長期譲渡(軽課分)", "16", "1", "計算書より転記"),
               Row(17, "【分離課税】株式等の譲渡", "17", "1", "入力用帳票より転記"),
               Row(18, "【分離課税】上場株式等の配当等", "21", "1", "計算書より転記"),
               Row(19, "【分離課税】先物取引", "18", "1", "計算書より転記"),
               Row(20, "【分離課税】山林", "19", "0", "手入力"),
               Row(21, "【分離課税】退職", "20", "1", "入力用帳票より転記")})},
        {__LINE__, "interest from two breakdown rows",
         {{5, 0, "1"}, {10584, 0, "0"}, {10586, 0, "5"}, {10592, 0, "A銀行"}, {10609, 0, "100"},
          {10584, 1, "0"}, {10586, 1, "5"}, {10609, 1, "20"}},
         {{2947, 3, "A銀行 他1件"}, {2948, 3, "120"}, {2949, 3, "所得内訳書より転記"}}},
    });
    // clang-format on
}

}  // namespace
