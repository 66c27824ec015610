// The business-income group of the XML export over the white business
// statement (both copies) and the white miscellaneous-business statement,
// their items made as opening a record makes them (the kit's fixture) and
// their figures computed by their own classes: the sales from the sales
// rows, the wages from the wage breakdowns, the depreciation from the
// depreciation rows' totals, the rent and interest from the page-2 rows.
#include "link/tests/ExportFileKit.h"

#include <string>
#include <utility>
#include <vector>

using namespace kittest;

namespace {

class WhiteBusinessExport : public CExportFileTest {
protected:
    // The statements' items and the return's blue/white choice, name and
    // year, the inputs set one by one; then the file the export writes.
    std::string Export(const std::vector<RvCell>& inputs)
    {
        return ExportFile(
            [this] {
                // The depreciation rows and their separate sheets as whole
                // groups, as the statements' groups open them.
                m_Factory->MakeFamilies({"KUSI", "KUSIZ", "Kihon", "Genka", "KUTE_GEN"});
                for (const auto& [first, last] : {std::pair{4992, 5191}, std::pair{6619, 6818}, std::pair{5640, 5817},
                                                  std::pair{4, 4}, std::pair{9, 9}, std::pair{15, 15}})
                    for (int id = first; id <= last; ++id)
                        m_Factory->Make(id);
            },
            inputs);
    }
};

TEST_F(WhiteBusinessExport, AWhiteReturnSumsBothCopiesAndTheMiscellaneousStatement)
{
    const std::string bytes = Export(Join({Selected({"110", "120", "145"}),
                                           {{9, 0, "1"},
                                            // sales: a business sales row, the other copy's second line, KUSIZ's
                                            {5161, 0, "1000"},
                                            {6643, 0, "10"},
                                            {5664, 0, "1"},
                                            // purchases from the purchase rows
                                            {5169, 0, "40000"},
                                            // wages: a business wage row (col. 3) and KUSIZ's others line
                                            {5084, 0, RV_ROWS},
                                            {5082, 0, "500"},
                                            {5708, 0, "40"},
                                            // depreciation: the necessary expense of the three kinds' rows,
                                            // entered over the calculated amount
                                            {3620, 0, "7000", IDC_IC_INPUT},
                                            {3656, 0, "300", IDC_IC_INPUT},
                                            {3764, 0, "2", IDC_IC_INPUT},
                                            // rent and interest rows
                                            {5180, 0, "1200"},
                                            {5186, 0, "500"},
                                            {5812, 0, "5"},
                                            {5031, 0, "100"},
                                            {6658, 0, "20"},
                                            {5679, 0, "3"},
                                            {5052, 0, "9"},
                                            {6679, 0, "1"},
                                            // seven free expense lines: five of the business, two of the other copy
                                            {5042, 0, "会費"},
                                            {5043, 0, "100"},
                                            {5044, 0, "図書"},
                                            {5045, 0, "200"},
                                            {5046, 0, "研修"},
                                            {5047, 0, "300"},
                                            {5048, 0, "車両"},
                                            {5049, 0, "400"},
                                            {5050, 0, "備品"},
                                            {5051, 0, "500"},
                                            {6669, 0, "手数料"},
                                            {6670, 0, "60"},
                                            {6671, 0, "雑費"},
                                            {6672, 0, "70"}}}));
    for (const char* tag :
         {"<URIAGEKINGAKU>1011</URIAGEKINGAKU>", "<SIIREKINGAKU>40000</SIIREKINGAKU>",
          "<KYUURYOUTINGIN>540</KYUURYOUTINGIN>", "<GENKASYOUKYAKUHI>7302</GENKASYOUKYAKUHI>",
          "<TIDAIYATIN>1200</TIDAIYATIN>", "<RISIWARIBIKIRYOU>505</RISIWARIBIKIRYOU>", "<SOZEIKOUKA>123</SOZEIKOUKA>",
          "<ZAPPI>10</ZAPPI>", "<KEIHI_SONOTA1_KAMOKU>会費</KEIHI_SONOTA1_KAMOKU>",
          "<KEIHI_SONOTA5>500</KEIHI_SONOTA5>", "<KEIHI_SONOTA6_KAMOKU>その他の経費</KEIHI_SONOTA6_KAMOKU>",
          "<KEIHI_SONOTA6>130</KEIHI_SONOTA6>"})
        EXPECT_NE(bytes.find(tag), std::string::npos) << tag;
}

// The depreciation the rows compute themselves: two straight-line assets of
// 1,200,000 with a life of 10 years (rate 0.100) bought in Reiwa 6, one in
// April (9 months: 90,000), one in December (1 month: 10,000).
TEST_F(WhiteBusinessExport, TheDepreciationRowsOwnFiguresReachTheDepreciationLine)
{
    std::vector<RvCell> inputs = Join({Selected({"110"}), {{9, 0, "1"}, {10, 0, "20241231"}}});
    for (const auto& [row, month] : {std::pair{0, "4"}, std::pair{1, "12"}})
        for (const RvCell& c : std::vector<RvCell>{{3593, row, "5"},
                                                   {3594, row, "6"},
                                                   {3595, row, month},
                                                   {3597, row, "1200000"},
                                                   {3604, row, "10"},
                                                   {3601, row, "1"}})
            inputs.push_back(c);
    const std::string bytes = Export(inputs);
    EXPECT_NE(bytes.find("<GENKASYOUKYAKUHI>100000</GENKASYOUKYAKUHI>"), std::string::npos);
}

TEST_F(WhiteBusinessExport, ABlueReturnWithOnlyTheMiscellaneousStatementWritesItsFigures)
{
    const std::string bytes = Export(Join({Selected({"145"}),
                                           {{9, 0, "0"},
                                            {5787, 0, "700"},
                                            {5679, 0, "3"},
                                            {5031, 0, "100"},  // the white business statement: not read
                                            {5690, 0, "会費"},
                                            {5691, 0, "8"}}}));
    for (const char* tag : {"<JIGYOUSYOTOKU>", "<URIAGEKINGAKU>700</URIAGEKINGAKU>", "<SOZEIKOUKA>3</SOZEIKOUKA>",
                            "<KEIHI_SONOTA1_KAMOKU>会費</KEIHI_SONOTA1_KAMOKU>", "<KEIHI_SONOTA1>8</KEIHI_SONOTA1>"})
        EXPECT_NE(bytes.find(tag), std::string::npos) << tag;
}

}  // namespace
