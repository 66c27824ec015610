// The real-estate and agricultural groups of the XML export over the white
// real-estate and agricultural statements, their items made as opening a
// record makes them (the kit's fixture) and their figures computed by their
// own classes: the revenue from the normal rental rows, the depreciation from
// the depreciation rows less the foreign used-building amount, rent paid,
// interest and repairs from page 2's rows, the agricultural sales, stocks
// and growth costs from page 2 and hired labour and land rent from their
// breakdowns. The rental rows are their own items (a row's annual rent its
// monthly rent over the months of the return's year); the foreign
// used-building amount 7518 comes from a row of its attachment's list A.
#include "link/tests/ExportFileKit.h"

#include <string>
#include <utility>
#include <vector>

using namespace kittest;

namespace {

class WhiteRealEstateAgricultureExport : public CExportFileTest {
protected:
    // The statements' items (with three rental rows) and the return's
    // blue/white choice, name and year, the inputs set one by one; then the
    // file the export writes.
    std::string Export(const std::vector<RvCell>& inputs)
    {
        return ExportFile(
            [this] {
                m_Factory->MakeFamilies({"KUSF", "KUSN", "Kihon", "Genka", "KUTE_GEN", "KUTE_KCT"});
                for (const auto& [first, last] : {std::pair{5193, 5406}, std::pair{5408, 5639}, std::pair{4, 4},
                                                  std::pair{9, 9}, std::pair{15, 15}})
                    for (int id = first; id <= last; ++id)
                        m_Factory->Make(id);
                CIDObject::zSetArraySize(3838, 3);
            },
            inputs);
    }
};

// Rental rows over the year 2024: monthly rents 100,000 and 50,000 for the
// whole year (annual rents 1,200,000 and 600,000) and a subtotal row, which
// sums them to 1,800,000 and counts nowhere; key money 100,000 and a renewal
// fee 50,000; a name-transfer fee 7,000.
const std::vector<RvCell> kRentalRows = {
    {10, 0, "20241231"}, {3800, 0, "0"},     {3818, 0, "100000"}, {3822, 0, "100000"}, {3800, 1, "0"},
    {3818, 1, "50000"},  {3828, 1, "50000"}, {3831, 1, "7000"},   {3800, 2, "1"},      {3822, 2, "100000"}};

TEST_F(WhiteRealEstateAgricultureExport, TheWhiteRealEstateFigures)
{
    const std::string bytes = Export(Join({Selected({"130"}),
                                           {{9, 0, "1"}},
                                           kRentalRows,
                                           {// salaries, depreciation rows, rent paid, interest and repairs
                                            {5244, 0, "90000"},
                                            {5251, 0, "10000"},
                                            {3692, 0, "80000", IDC_IC_INPUT},
                                            {7520, 0, "0"},
                                            {7521, 0, "30000"},
                                            {7523, 0, "30000"},
                                            {5381, 1, "2000"},
                                            {5381, 0, "1000"},
                                            {5370, 0, "400"},
                                            {5395, 0, "300"},
                                            {5220, 0, "20"},
                                            {5221, 0, "10"},
                                            // the free line, bad debts and sundry expenses
                                            {5223, 0, "管理費"},
                                            {5224, 0, "5000"},
                                            {5217, 0, "600"},
                                            {5225, 0, "70"}}}));
    ExpectTags(bytes, {"<FUDOUSANSYOTOKU>", "<TINTAIRYOU>1800000</TINTAIRYOU>",
                       "<REIKIN_KENRIKIN_KOUSINRYOU>150000</REIKIN_KENRIKIN_KOUSINRYOU>",
                       "<SYUUNYUUKINGAKU_SONOTA_KAMOKU>名義書換料・その他</SYUUNYUUKINGAKU_SONOTA_KAMOKU>",
                       "<SYUUNYUUKINGAKU_SONOTA>7000</SYUUNYUUKINGAKU_SONOTA>", "<SOZEIKOUKA>20</SOZEIKOUKA>",
                       "<SONGAIHOKENRYOU>10</SONGAIHOKENRYOU>", "<SYUUZENHI>300</SYUUZENHI>",
                       "<GENKASYOUKYAKUHI>50000</GENKASYOUKYAKUHI>", "<SYAKUNYUUKINRISI>400</SYAKUNYUUKINRISI>",
                       "<TIDAIYATIN>3000</TIDAIYATIN>", "<KYUURYOUTINGIN>100000</KYUURYOUTINGIN>",
                       // the first slot pair carries the free line, the last one bad debts and sundry together
                       "<HITUYOUKEIHI_SONOTA_KAMOKU>管理費</HITUYOUKEIHI_SONOTA_KAMOKU>",
                       "<HITUYOUKEIHI_SONOTA>5000</HITUYOUKEIHI_SONOTA>", "<SONOTANOKEIHI>670</SONOTANOKEIHI>"});
    // Only real estate is selected.
    EXPECT_EQ(bytes.find("<NOUGYOUSYOTOKU>"), std::string::npos);
}

TEST_F(WhiteRealEstateAgricultureExport, BadDebtsAloneAndDepreciationBelowTheForeignAmount)
{
    const std::string bytes = Export(Join({Selected({"130"}),
                                           {{9, 0, "1"},
                                            {3692, 0, "80000", IDC_IC_INPUT},
                                            {7520, 0, "0"},
                                            {7521, 0, "90000"},
                                            {7523, 0, "90000"},
                                            {5217, 0, "600"}}}));
    ExpectTags(bytes, {"<GENKASYOUKYAKUHI>0</GENKASYOUKYAKUHI>",
                       "<HITUYOUKEIHI_SONOTA_KAMOKU>貸倒金</HITUYOUKEIHI_SONOTA_KAMOKU>",
                       "<HITUYOUKEIHI_SONOTA>600</HITUYOUKEIHI_SONOTA>", "<SONOTANOKEIHI />"});
}

TEST_F(WhiteRealEstateAgricultureExport, TheWhiteAgriculturalFigures)
{
    const std::string bytes = Export(Join({Selected({"140"}),
                                           {{9, 0, "1"},
                                            // page 2: sales, miscellaneous income, the produce stocks
                                            {5564, 0, "300000"},
                                            {5565, 0, "4321"},  // the second income line: in no tag
                                            {5615, 0, "20000"},
                                            {5618, 0, "4000"},
                                            {5567, 0, "1000"},
                                            {5610, 0, "2000"},
                                            // hired labour: the fixed line and a row
                                            {5478, 0, "100"},
                                            {5495, 0, RV_ROWS},
                                            {5494, 0, "50"},
                                            {5493, 0, RV_NULL},
                                            // land rent, depreciation, growth costs
                                            {5502, 0, "700"},
                                            {3728, 0, "9000", IDC_IC_INPUT},
                                            {5632, 0, RV_ROWS},
                                            {5630, 0, "33"},
                                            // plain lines
                                            {5436, 0, "999"},
                                            {5437, 0, "8"},
                                            {5438, 0, "7"},
                                            {5451, 0, "6"},
                                            {5460, 0, "5"},
                                            {5461, 0, "4"},
                                            {5462, 0, "3"},
                                            {5452, 0, "資材"},
                                            {5453, 0, "2"}}}));
    ExpectTags(
        bytes,
        {"<NOUGYOUSYOTOKU>", "<HANBAIKINGAKU>320000</HANBAIKINGAKU>", "<ZASSYUUNYUU>4000</ZASSYUUNYUU>",
         "<NOUSANBUTUNOTANAOROSIDAKA_KISYU>1000</NOUSANBUTUNOTANAOROSIDAKA_KISYU>",
         "<NOUSANBUTUNOTANAOROSIDAKA_KIMATU>2000</NOUSANBUTUNOTANAOROSIDAKA_KIMATU>", "<YATOININHI>150</YATOININHI>",
         "<TIDAI_TINSYAKURYOU>700</TIDAI_TINSYAKURYOU>", "<GENKASYOUKYAKUHI>9000</GENKASYOUKYAKUHI>",
         "<KASIDAOREKIN>999</KASIDAOREKIN>", "<RISIWARIBIKIRYOU>8</RISIWARIBIKIRYOU>", "<SOZEIKOUKA>7</SOZEIKOUKA>",
         "<TOTIKAIRYOUHI>6</TOTIKAIRYOUHI>", "<HITUYOUKEIHI_SONOTA1_KAMOKU>資材</HITUYOUKEIHI_SONOTA1_KAMOKU>",
         "<HITUYOUKEIHI_SONOTA1>2</HITUYOUKEIHI_SONOTA1>", "<ZAPPI>5</ZAPPI>",
         "<NOUSANBUTUIGAINOTANAOROSIDAKA_KISYU>4</NOUSANBUTUIGAINOTANAOROSIDAKA_KISYU>",
         "<NOUSANBUTUIGAINOTANAOROSIDAKA_KIMATU>3</NOUSANBUTUIGAINOTANAOROSIDAKA_KIMATU>",
         "<KAJUGYUUBATOUNOIKUSEIHIYOU>33</KAJUGYUUBATOUNOIKUSEIHIYOU>"});
    EXPECT_EQ(bytes.find("<FUDOUSANSYOTOKU>"), std::string::npos);
    EXPECT_EQ(bytes.find("4321"), std::string::npos);
}

}  // namespace
