// The income breakdown builder set up with return form B's layout: its
// fourteen kinds of income, their conditions on page 4 and the
// distribution-time statement, and its rule for the occasional income. The
// page's items are made by hand here (form B's page 2 is not built yet); the
// scenarios are worked out by hand from form B's rules.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr int kAmount = 4, kText = 6, kAmountRows = 42, kTextRows = 43, kFlagRows = 54;
constexpr const char* N = RV_NULL;

RV_ITEM(CTestFormB_Syotoku_Ctrl, CRvSISXBreakdownCtrl, 9300,
        (9528, 7834, 7835, 7836, 7841, 7840, 7843, 7844, 7845, 7850, 7849, 7860, 7861, 7862, 7864, 7863, 7866, 7867,
         7868, 7871, 7870, 7879, 7880, 7881, 7884, 7883, 7886, 7887, 7888, 7890, 7889, 7894, 7895, 7896, 7899, 7898,
         7901, 7902, 7903, 7905, 7906, 8183, 8184, 8185, 8188, 8187, 7960, 7961, 7962, 7965, 7964, 8261, 8262, 8263,
         8265, 8264, 8325, 8326, 8327, 8329, 8328, 8338, 8339, 8341, 8342, 8294, 8295, 8299, 8308, 8307, 375, 371,
         11742, 11745, 11748, 11751, 11726, 11727, 10634, 10584, 10588, 10590, 10592, 10594, 10609, 10613, 10617),
        kRvFormBBreakdown);

class SisxFormBBreakdown : public CRvKitTest {
protected:
    void MakePage()
    {
        Input(375, kAmountRows);
        Input(371, kFlagRows);
        Input(9528, kAmount);
        for (int id : {9552, 9554, 9556, 9558})
            Input(id, kTextRows);
        for (int id : {9560, 9562})
            Input(id, kAmountRows);
        Input(9302, kAmount);
        Input(9305, kAmount);
        const int texts[] = {7834, 7835, 7843, 7844, 7860, 7861, 7866, 7867, 7879, 7880, 7886, 7887, 7894,
                             7895, 7901, 7902, 8183, 8184, 7960, 7961, 8261, 8262, 8325, 8326, 8338, 8294, 8295};
        const int amounts[] = {7836, 7841, 7840, 7845, 7850, 7849, 7862,  7864,  7863,  7868,  7871,  7870,
                               7881, 7884, 7883, 7888, 7890, 7889, 7896,  7899,  7898,  7903,  7905,  7906,
                               8185, 8188, 8187, 7962, 7965, 7964, 8263,  8265,  8264,  8327,  8329,  8328,
                               8339, 8341, 8342, 8299, 8308, 8307, 11742, 11745, 11748, 11751, 11726, 11727};
        for (int id : texts)
            Input(id, kText);
        for (int id : amounts)
            Input(id, kAmount);
        Keep(new CTestFormB_Syotoku_Ctrl);
        for (int id : {9552, 9554, 9556, 9558, 9560, 9562})
            CIDObject::zSetArraySize(id, 4);
    }
};

// One line of the page: kind text, item text, payer line 1, amount, lower figure.
std::vector<RvCell> Line(int row, const char* kind, const char* item, const char* payer1, const char* amount,
                         const char* lower)
{
    return {{9552, row, kind}, {9554, row, item}, {9556, row, payer1}, {9560, row, amount}, {9562, row, lower}};
}

TEST_F(SisxFormBBreakdown, TheFourteenKindsInTheirOrder)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "business, interest, pension and retirement: in the table's order",
         {{9528, 0, "0"}, {8299, 0, "5000000"}, {8307, 0, "100000"}, {8294, 0, "退職金"},
          {7888, 0, "1200000"}, {7889, 0, "10000"}, {7862, 0, "20000"}, {7863, 0, "3000"},
          {7835, 0, "商店"}, {7836, 0, "800000"}, {7841, 0, "10"}, {7840, 0, "8000"}},
         Join({Line(0, "営業等", N, "商店", "800000", "8000"), Line(1, "利子", N, N, "20000", "3000"),
               Line(2, "雑(年金等)", N, N, "1200000", "10000"), Line(3, "退職", "退職金", N, "5000000", "100000"),
               {{9302, 0, "10"}, {9305, 0, "121000"}}})},
        {__LINE__, "five lines on four rows: the last two folded",
         {{9528, 0, "0"}, {7840, 0, "1"}, {7849, 0, "2"}, {7863, 0, "3"}, {7870, 0, "4"}, {7883, 0, "5"},
          {7881, 0, "100"}, {7868, 0, "40"}},
         Join({Line(2, "利子", N, N, N, "3"), Line(3, N, N, "その他　所得合計", "140", "9"), {{9305, 0, "15"}}})},
    });
    // clang-format on
}

TEST_F(SisxFormBBreakdown, TheConditionsAndReplacements)
{
    const std::vector<RvCell> occasional = {
        {9528, 0, "0"}, {7962, 0, "300000"}, {7964, 0, "3000"}, {8185, 0, "500000"}, {8187, 0, "5000"}};
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "without page 4: the income by kind's occasional income", occasional,
         Join({Line(0, "一時", N, N, "300000", "3000"), Line(1, N, N, N, N, N)})},
        {__LINE__, "with page 4: page 4's, and only that", Join(occasional, {{375, 0, "60"}, {371, 0, "TRUE"}}),
         Join({Line(0, "一時", N, N, "500000", "5000"), Line(1, N, N, N, N, N), {{9305, 0, "5000"}}})},
        {__LINE__, "the special account's dividends have no item text",
         {{9528, 0, "0"}, {8338, 0, "証券会社"}, {8339, 0, "70000"}, {8342, 0, "7000"}, {8341, 0, "700"}},
         Join({Line(0, "(配当)", N, "証券会社", "70000", "7000"), {{9302, 0, "700"}}})},
        {__LINE__, "under the distribution-time statement a lower figure 0 drops the line",
         {{9528, 0, "0"}, {375, 0, "490"}, {371, 0, "TRUE"}, {8339, 0, "70000"}, {8342, 0, "7000"},
          {11748, 0, "60000"}, {11751, 0, "0"}, {7868, 0, "10000"}, {7870, 0, "1000"}, {11742, 0, "9000"},
          {11745, 0, "900"}},
         Join({Line(0, "配当", N, N, "9000", "900"), Line(1, N, N, N, N, N), {{9305, 0, "900"}}}),
         {{{{11751, 0, "600"}}, Join({Line(1, "(配当)", N, N, "60000", "600"), {{9305, 0, "1500"}}})}}},
        {__LINE__, "occasional income without tax withheld: amount 1 gives a line, 0 none",
         {{9528, 0, "0"}, {7962, 0, "1"}}, Line(0, "一時", N, N, "1", N),
         {{{{7962, 0, "0"}}, Line(0, N, N, N, N, N)}}},
    });
    // clang-format on
}

}  // namespace
