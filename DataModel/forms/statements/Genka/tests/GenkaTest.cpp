// The depreciation asset rows of the five income kinds and the asset dialog,
// made through the factory head as an opened record makes them. The figures
// are worked out by hand from the depreciation rules: a straight-line asset
// of 1,200,000 with a life of 10 years (rate 0.100) bought in April of the
// return's year depreciates 1,200,000 x 0.100 x 9 / 12 = 90,000.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/helpers/engines/RvGenkaCalc.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <typeinfo>

using namespace kittest;

namespace {

class Genka : public CRvKitTest {};

// The first item of each family: business, other income, real estate,
// agriculture, miscellaneous business.
constexpr int kFamilyBase[] = {3590, 3626, 3662, 3698, 3734};
constexpr const char* kFamilyName[] = {"RvGenkaEiMei_", "RvGenkaTaMei_", "RvGenkaFuMei_", "RvGenkaNoMei_",
                                       "RvGenkaZaMei_"};

// The row of family base b (offsets as the row table gives them): the
// straight-line asset above, return year 2024, bought in Reiwa 6, April.
std::vector<RvCell> StraightLineAsset(int b, int row, const char* method = "1")
{
    return {{10, 0, "20241231"},     {b + 3, row, "5"},   {b + 4, row, "6"},    {b + 5, row, "4"},
            {b + 7, row, "1200000"}, {b + 14, row, "10"}, {b + 11, row, method}};
}

// What that row computes, member by member.
std::vector<RvCell> StraightLineFigures(int b, int row)
{
    return {{b + 6, row, "20240401"}, {b + 21, row, "9"},     {b + 10, row, "1200000"}, {b + 15, row, "0.100"},
            {b + 23, row, "90000"},   {b + 28, row, "90000"}, {b + 30, row, "90000"},   {b + 31, row, "1110000"},
            {b + 12, row, "定額"},    {b + 17, row, RV_NULL}, {b + 25, row, RV_NULL},   {b + 26, row, "90000"},
            {b + 24, row, RV_NULL},   {b + 16, row, RV_NULL}, {b + 18, row, RV_NULL},   {b + 19, row, RV_NULL},
            {b + 8, row, RV_NULL},    {b + 22, row, RV_NULL}, {b + 20, row, RV_NULL}};
}

// Every calculated member of the row but the date, null.
std::vector<RvCell> NothingCalculated(int b, int row)
{
    std::vector<RvCell> all;
    for (int offset : {8, 10, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 30, 31})
        all.push_back({b + offset, row, RV_NULL});
    return all;
}

TEST_F(Genka, EachMemberStoresItsCalculatorsResultForItsFamilyAndRow)
{
    // clang-format off
    Run({"Genka"}, {
        {__LINE__, "a straight-line business row", StraightLineAsset(3590, 0), StraightLineFigures(3590, 0)},
        {__LINE__, "no method chosen: the date alone is calculated",
         StraightLineAsset(3590, 0, "0"), Join({{{3596, 0, "20240401"}}, NothingCalculated(3590, 0)}),
         {{{{3601, 0, "1"}}, StraightLineFigures(3590, 0)}}},
        {__LINE__, "the same row in every family, on its second row",
         Join({StraightLineAsset(3626, 1), StraightLineAsset(3662, 1), StraightLineAsset(3698, 1),
               StraightLineAsset(3734, 1)}),
         Join({StraightLineFigures(3626, 1), StraightLineFigures(3662, 1), StraightLineFigures(3698, 1),
               StraightLineFigures(3734, 1), NothingCalculated(3734, 0)})},
        {__LINE__, "rows of one family do not read each other",
         Join({StraightLineAsset(3734, 0), {{3737, 1, "5"}, {3741, 1, "500000"}}}),
         Join({StraightLineFigures(3734, 0), {{3740, 1, RV_NULL}}, NothingCalculated(3734, 1)})},
        {__LINE__, "no era: no date, so the old straight-line method over 12 months on 90 % of the cost",
         Join({StraightLineAsset(3590, 0), {{3593, 0, RV_NULL}}}),
         {{3596, 0, RV_NULL}, {3611, 0, "12"}, {3602, 0, "旧定額"}, {3600, 0, "1080000"}, {3613, 0, "108000"},
          {3621, 0, "1092000"}}},
        {__LINE__, "a business-use ratio of 60 % and a special depreciation of 10,000",
         Join({StraightLineAsset(3590, 0), {{3619, 0, "60"}, {3617, 0, "10000"}}}),
         {{3618, 0, "100000"}, {3620, 0, "60000"}, {3621, 0, "1100000"}}},
        {__LINE__, "the necessary expense rounded by the depreciation rounding choice (167), down, then up",
         Join({StraightLineAsset(3590, 0), {{3619, 0, "50"}, {3617, 0, "1"}}}),
         // 90,001 x 50 / 100 = 45,000.5
         {{3618, 0, "90001"}, {3620, 0, "45000"}},
         {{{{167, 0, "1"}}, {{3620, 0, "45001"}, {3613, 0, "90000"}}}}},
        {__LINE__, "the old method's 90 % rounded by the residual rounding choice (168): up as it starts, then down",
         Join({StraightLineAsset(3590, 0), {{3593, 0, RV_NULL}, {3597, 0, "1200005"}}}),
         // 10 % of 1,200,005 is 120,000.5; the depreciation 108,000.4 or
         // 108,000.5 is rounded down either way.
         {{3600, 0, "1080004"}, {3613, 0, "108000"}, {3621, 0, "1092005"}},
         {{{{168, 0, "0"}}, {{3600, 0, "1080005"}, {3613, 0, "108000"}}}}},
        {__LINE__, "その他: nothing of the method is calculated, the totals come from the figures entered",
         {{3601, 0, "6"}, {3597, 0, "1000000"}, {3599, 0, "300000"}},
         {{3611, 0, RV_NULL}, {3613, 0, RV_NULL}, {3602, 0, RV_NULL}, {3605, 0, RV_NULL}, {3618, 0, RV_NULL},
          {3621, 0, "300000"}},
         {{{{3612, 0, "40000", IDC_IC_INPUT}, {3598, 0, "65520", IDC_IC_INPUT}, {3613, 0, "50000", IDC_IC_INPUT},
            {3608, 0, "0.250", IDC_IC_INPUT}, {3605, 0, "0.200", IDC_IC_INPUT}},
           // below the guarantee: the upper lines take the revised figures, the frames show
           {{3614, 0, "50000"}, {3616, 0, "40000"}, {3615, 0, "(             )"}, {3606, 0, "0.250"},
            {3607, 0, "(     )"}, {3618, 0, "50000"}, {3620, 0, "50000"}, {3621, 0, "250000"}}},
          {{{3612, 0, "70000"}},  // at or above the guarantee: lower lines only, no frames
           {{3614, 0, RV_NULL}, {3616, 0, "50000"}, {3615, 0, RV_NULL}, {3606, 0, RV_NULL}, {3607, 0, RV_NULL}}}}},
    });
    // clang-format on
}

// A declining-balance asset of 1,000,000 with a life of 5 years bought in
// January Heisei 27 (2015), on the 200 % table (rate 0.400, revised rate
// 0.500, guarantee rate 0.10800), return year 2018. Guarantee amount
// 1,000,000 x 0.10800 = 108,000. Revised acquisition cost: 1,000,000 less
// 400,000 (twelve months) = 600,000; less 240,000 = 360,000; less 144,000 =
// 216,000, whose 86,400 falls below 108,000: 216,000. The inputs come in with
// the method first and the return's date last, so that every member has to
// follow the inputs it reads.
struct AssetInputs {
    int method, era, year, month, cost, life, start, ratio, special;
};
std::vector<RvCell> DecliningBalanceAsset(const AssetInputs& id, int row)
{
    return {{id.method, row, "2"},     {id.era, row, "4"},  {id.year, row, "27"},     {id.month, row, "1"},
            {id.cost, row, "1000000"}, {id.life, row, "5"}, {id.start, row, "200000"}, {id.ratio, row, "50"},
            {id.special, row, "1000"}, {10, 0, "20181231"}};
}

TEST_F(Genka, ADecliningBalanceRowSwitchesToTheRevisedRateBelowTheGuarantee)
{
    const int b = 3662;  // the real-estate rows
    // clang-format off
    Run({"Genka"}, {
        {__LINE__, "start of the year 200,000: 80,000 before adjustment is below the guarantee",
         DecliningBalanceAsset({b + 11, b + 3, b + 4, b + 5, b + 7, b + 14, b + 9, b + 29, b + 27}, 0),
         {{b + 6, 0, "20150101"}, {b + 12, 0, "定率"}, {b + 15, 0, "0.400"}, {b + 19, 0, "0.10800"},
          {b + 8, 0, "108000"}, {b + 22, 0, "80000"}, {b + 18, 0, "0.500"}, {b + 20, 0, "216000"},
          {b + 10, 0, "216000"}, {b + 21, 0, "12"}, {b + 23, 0, "108000"},
          // the revised figures above, the bracketed rate and depreciation before adjustment below
          {b + 16, 0, "0.500"}, {b + 17, 0, "(     )"}, {b + 24, 0, "108000"}, {b + 26, 0, "80000"},
          {b + 25, 0, "(             )"},
          // 108,000 + 1,000; half of it; 200,000 less the total
          {b + 28, 0, "109000"}, {b + 30, 0, "54500"}, {b + 31, 0, "91000"}},
         {{{{b + 9, 0, "600000"}},  // 240,000 before adjustment: the rate on the balance, lower lines only
           {{b + 22, 0, "240000"}, {b + 18, 0, RV_NULL}, {b + 16, 0, RV_NULL}, {b + 17, 0, RV_NULL},
            {b + 10, 0, "600000"}, {b + 23, 0, "240000"}, {b + 24, 0, RV_NULL}, {b + 26, 0, "240000"},
            {b + 25, 0, RV_NULL}, {b + 20, 0, "216000"}, {b + 28, 0, "241000"}, {b + 30, 0, "120500"},
            {b + 31, 0, "359000"}}},
          // The 250 % table kept (rate 0.500, revised 1.000, guarantee 0.06249):
          // guarantee 62,490; revised cost 1,000,000 less 500,000, 250,000,
          // 125,000, 62,500, whose 31,250 falls below: 62,500.
          {{{b + 13, 0, "TRUE"}},
           {{b + 15, 0, "0.500"}, {b + 19, 0, "0.06249"}, {b + 8, 0, "62490"}, {b + 22, 0, "300000"},
            {b + 18, 0, RV_NULL}, {b + 20, 0, "62500"}, {b + 10, 0, "600000"}, {b + 23, 0, "300000"},
            {b + 26, 0, "300000"}, {b + 28, 0, "301000"}, {b + 30, 0, "150500"}, {b + 31, 0, "299000"}}},
          // その他: unlike the dialog's, the row's figures of the method become
          // null; the totals come from the special depreciation alone.
          {{{b + 11, 0, "6"}},
           {{b + 12, 0, RV_NULL}, {b + 15, 0, RV_NULL}, {b + 19, 0, RV_NULL}, {b + 21, 0, RV_NULL},
            {b + 10, 0, RV_NULL}, {b + 8, 0, RV_NULL}, {b + 20, 0, RV_NULL}, {b + 22, 0, RV_NULL},
            {b + 23, 0, RV_NULL}, {b + 26, 0, RV_NULL}, {b + 28, 0, "1000"}, {b + 30, 0, "500"},
            {b + 31, 0, "599000"}}}}},
    });
    // clang-format on
}

TEST_F(Genka, TheDialogKeepsNineFiguresOfADecliningBalanceAssetUnderTheMethodOther)
{
    // The asset above in the dialog.
    // clang-format off
    Run({"Genka"}, {
        {__LINE__, "定率法, then その他, then 定率法 again", DecliningBalanceAsset({3782, 3773, 3774, 3775, 3777, 3785, 3779, 3795, 3793}, 0),
         {{3776, 0, "20150101"}, {3783, 0, "定率"}, {3786, 0, "0.400"}, {3788, 0, "0.10800"},
          {3778, 0, "108000"}, {3791, 0, "80000"}, {3787, 0, "0.500"}, {3789, 0, "216000"},
          {3780, 0, "216000"}, {3790, 0, "12"}, {3792, 0, "108000"}, {3794, 0, "109000"},
          {3796, 0, "54500"}, {3797, 0, "91000"}},
         {{{{3782, 0, "6"}},  // the nine keep what they hold; the guarantee rate has none under その他
           {{3783, 0, "定率"}, {3786, 0, "0.400"}, {3787, 0, "0.500"}, {3778, 0, "108000"},
            {3791, 0, "80000"}, {3789, 0, "216000"}, {3780, 0, "216000"}, {3790, 0, "12"},
            {3792, 0, "108000"}, {3788, 0, RV_NULL}, {3794, 0, "109000"}, {3796, 0, "54500"},
            {3797, 0, "91000"}}},
          {{{3779, 0, "600000"}},  // a new balance: the nine still stand, the balance at year end follows
           {{3791, 0, "80000"}, {3780, 0, "216000"}, {3792, 0, "108000"}, {3797, 0, "491000"}}},
          {{{3782, 0, "2"}},  // 定率法 again: 240,000 before adjustment, the rate on the balance
           {{3791, 0, "240000"}, {3787, 0, RV_NULL}, {3780, 0, "600000"}, {3792, 0, "240000"},
            {3794, 0, "241000"}, {3796, 0, "120500"}, {3797, 0, "359000"}, {3788, 0, "0.10800"}}}}},
    });
    // clang-format on
}

TEST_F(Genka, TheDialogKeepsNineFiguresUnderTheMethodOther)
{
    // clang-format off
    const std::vector<RvCell> asset = {{10, 0, "20241231"}, {3773, 0, "5"}, {3774, 0, "6"}, {3775, 0, "4"},
                                       {3777, 0, "1200000"}, {3785, 0, "10"}, {3782, 0, "1"}};
    Run({"Genka"}, {
        {__LINE__, "定額法, then その他: the guarded figures stay, the totals follow them", asset,
         {{3776, 0, "20240401"}, {3790, 0, "9"}, {3780, 0, "1200000"}, {3786, 0, "0.100"}, {3783, 0, "定額"},
          {3792, 0, "90000"}, {3794, 0, "90000"}, {3796, 0, "90000"}, {3797, 0, "1110000"}, {3781, 0, ""}},
         {{{{3782, 0, "6"}},
           {{3790, 0, "9"}, {3792, 0, "90000"}, {3780, 0, "1200000"}, {3786, 0, "0.100"}, {3783, 0, "定額"},
            {3794, 0, "90000"}, {3796, 0, "90000"}, {3797, 0, "1110000"}, {3788, 0, RV_NULL}}},
          {{{3793, 0, "5000"}, {3795, 0, "50"}},  // the unguarded items still calculate
           {{3794, 0, "95000"}, {3796, 0, "47500"}, {3797, 0, "1105000"}, {3792, 0, "90000"}}},
          {{{3782, 0, "1"}, {3775, 0, "10"}},  // back to 定額法: everything calculates again
           {{3790, 0, "3"}, {3792, 0, "30000"}, {3794, 0, "35000"}}}}},
        {__LINE__, "その他 from the start: the guarded items stay null, the date is calculated",
         {{3782, 0, "6"}, {3773, 0, "5"}, {3774, 0, "1"}, {3775, 0, "5"}, {3777, 0, "100"}},
         {{3776, 0, "20190501"}, {3790, 0, RV_NULL}, {3792, 0, RV_NULL}, {3794, 0, RV_NULL}, {3797, 0, "100"}}},
    });
    // clang-format on
}

// For every family and every slot of the calculators' table that has a class,
// the item at the calculators' ID is that class: the rows and the calculators
// agree on where each column is.
TEST_F(Genka, TheCalculatorsFindEachColumnUnderItsClass)
{
    struct Member {
        int slot;
        const char* name;
    };
    static constexpr Member kMembers[] = {
        {RVX_GENKA_SLOT_DATE, "Date"},
        {RVX_GENKA_SLOT_HOSYOUGAKU, "Hosyougaku"},
        {RVX_GENKA_SLOT_KISO, "Kiso"},
        {RVX_GENKA_SLOT_HOUHOU, "Hou_Sentaku"},
        {RVX_GENKA_SLOT_HOUMEI, "HouMei"},
        {RVX_GENKA_SLOT_RITU, "Ritu"},
        {RVX_GENKA_SLOT_RITU_UP, "RituUp"},
        {RVX_GENKA_SLOT_KAITEI_RITU, "KaiteiRitu"},
        {RVX_GENKA_SLOT_HOSYOU_RITU, "HosyouRitu"},
        {RVX_GENKA_SLOT_KAITEI_SYUTOKU, "KaiteiSyutoku"},
        {RVX_GENKA_SLOT_KIKAN, "Kikan"},
        {RVX_GENKA_SLOT_CHOUSEI_MAE, "ChouseiMae"},
        {RVX_GENKA_SLOT_HUTUU, "Hutuu"},
        {RVX_GENKA_SLOT_HUTUU_UP, "HutuuUp"},
        {RVX_GENKA_SLOT_HUTUU_DOWN, "HutuuDown"},
        {RVX_GENKA_SLOT_KEI, "Kei"},
        {RVX_GENKA_SLOT_HITUYOU, "Hituyou"},
        {RVX_GENKA_SLOT_ZANDAKA, "Zandaka"},
        {RVX_GENKA_SLOT_STRUCT, "Struct"},
    };
    auto expectClass = [](int id, const std::string& name) {
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->name, name) << id;
        EXPECT_EQ(RvHasItemMaker(id), 1) << id;
        EXPECT_STREQ(RvItemFamily(id), "Genka") << id;
    };
    for (int f = RVX_GENKA_ID_DIALOG; f <= RVX_GENKA_ID_ZATU; ++f) {
        const auto family = static_cast<RvxCalcGenkaIDKind>(f);
        const std::string prefix = f == 0 ? "RvGenkaDlg_" : kFamilyName[f - 1];
        SCOPED_TRACE(prefix);
        for (const Member& m : kMembers) {
            const int id = RvxCalcGenkaSlotID(family, m.slot);
            if (f == 0 && id == -1)
                continue;  // the dialog has no such column
            expectClass(id, prefix + m.name);
        }
        if (f > 0) {
            EXPECT_EQ(RvxCalcGenkaSlotID(family, RVX_GENKA_SLOT_NAME), kFamilyBase[f - 1]);
            expectClass(RvxCalcGenkaRituKakkoID(family), prefix + "RituDownKakko");
            expectClass(RvxCalcGenkaHutuuKakkoID(family), prefix + "HutuuDownKakko");
        }
    }
    expectClass(3781, "RvGenkaDlg_Hou_List");
}

TEST_F(Genka, ARowComesAndGoesWithAllItsMembers)
{
    MakeFamilies({"Genka"});
    for (int b : kFamilyBase) {
        SCOPED_TRACE(b);
        ASSERT_NE(CIDObject::zAddIDObject(b + 34), nullptr);
        ASSERT_NE(CIDObject::zAddIDObject(b + 34), nullptr);
        for (int id = b; id < b + 36; ++id) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << id;
            // Each row is an object of its member's own class.
            CIDObject* row = CIDObject::zGetIDObject(id, 1);
            CIDObject* first = CIDObject::zGetGrowIDObject(id);
            ASSERT_NE(row, nullptr) << id;
            ASSERT_NE(first, nullptr) << id;
            EXPECT_EQ(typeid(*row), typeid(*first)) << id;
        }
        EXPECT_EQ(ValueText(b + 35, 1), "2");  // the row number follows the row
        // A new row starts with no method chosen and without the 250 % rates.
        EXPECT_EQ(ValueText(b + 11, 1), "0");
        EXPECT_EQ(ValueText(b + 13, 1), "FALSE");
        // A straight-line asset in the new row: its own figures, the first row's untouched.
        for (const RvCell& c : StraightLineAsset(b, 1)) {
            std::string why;
            ASSERT_TRUE(SetValue(c, why)) << why;
        }
        for (const RvCell& c : StraightLineFigures(b, 1))
            EXPECT_EQ(ValueText(c.id, c.row), c.value ? c.value : "<null>") << c.id;
        EXPECT_EQ(ValueText(b + 23, 0), "<null>");
        ASSERT_EQ(CIDObject::zRemoveIDObject(b + 34, 1), 1);
        ASSERT_EQ(CIDObject::zRemoveIDObject(b + 34, 0), 1);
        for (int id = b; id < b + 36; ++id)
            EXPECT_EQ(CIDObject::zGetArraySize(id), 0) << id;
    }
}

}  // namespace
