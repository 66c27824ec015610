// The real-estate group of the XML export over the blue real-estate
// statement, its items made as opening a record makes them (the kit's
// fixture) and its figures computed by its own classes: the rents, key money
// and renewal fees from the rental rows' ordinary rows, the salaries from
// page 2's salary rows, the depreciation of page 3 (from a depreciation row's
// necessary expense typed in) less the foreign used-building amount (from
// the rows of the attachment's lists), and page 3's interest and rent rows.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"
#include "interchange/CmTxReportHead.h"
#include "link/CRvToKqExport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kittest;

namespace {

class RealEstateExport : public CRvKitTest {
protected:
    // The return loaded: the statement's pages and rental rows, the foreign
    // used-building attachment, one salary row, a blue return with the
    // statement of kind 90.
    void Load()
    {
        MakeFamilies({"KUAF", "FudousanMei", "Genka", "KUTE_KCT"});
        // The blue/white choice and the sheet selection's kind and selected
        // columns.
        for (int id : {9, 371, 375})
            ASSERT_TRUE(m_Factory->Make(id)) << id;
        {
            // As the statement's group models make them: every item of page 1,
            // the plain ones that nothing reads included, and the salary row.
            CIDModeScope loading(CIDModeScope::AutoCalc, 0);
            for (int id = 4271; id <= 4329; ++id)
                m_Factory->Make(id);
            for (int id = 4389; id <= 4396; ++id) {
                ASSERT_TRUE(m_Factory->Make(id)) << id;
                CIDObject::zSetArraySize(id, 1);
            }
        }
        for (const RvCell& c :
             std::vector<RvCell>{{9, 0, "0"}, {375, 0, "90"}, {371, 0, "TRUE"}, {10, 0, "20231231"}}) {
            std::string why;
            ASSERT_TRUE(SetValue(c, why)) << why;
        }
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    }

    // The data part as the export writes it.
    static std::string Data()
    {
        CLPComm<CWexleyDocument1> document;
        CLPComm<CWexleyTag1> system, basic, data;
        EXPECT_TRUE(CmTxCreateReportHead(document, system, basic, data));
        CRvToKqExport exporter;
        EXPECT_TRUE(exporter.WriteData(*data));
        return document->GetText().GetString();
    }
};

struct ExportCase {
    int line;
    const char* name;
    std::vector<RvCell> inputs;
    std::vector<std::string> leaves;  // found in the data part
};

TEST_F(RealEstateExport, TheStatementsOwnFiguresAreExported)
{
    // clang-format off
    const std::vector<ExportCase> cases = {
        {__LINE__, "rents of the ordinary rows; a subtotal row counts once, not twice",
         {{3818, 0, "100000"}, {3818, 1, "50000"}, {3800, 2, "1"}},
         {"<TINTAIRYOU>1800000</TINTAIRYOU>"}},
        {__LINE__, "key money and renewal fees",
         {{3822, 0, "100000"}, {3828, 1, "50000"}},
         {"<REIKIN_KENRIKIN_KOUSINRYOU>150000</REIKIN_KENRIKIN_KOUSINRYOU>"}},
        {__LINE__, "the free income line: its name and the name-change fees",
         {{4290, 0, "名義書換料"}, {3831, 0, "10000"}},
         {"<SYUUNYUUKINGAKU_SONOTA_KAMOKU>名義書換料</SYUUNYUUKINGAKU_SONOTA_KAMOKU>",
          "<SYUUNYUUKINGAKU_SONOTA>10000</SYUUNYUUKINGAKU_SONOTA>"}},
        {__LINE__, "salaries from the salary row", {{4392, 0, "100000"}, {4393, 0, "20000"}},
         {"<KYUURYOUTINGIN>120000</KYUURYOUTINGIN>"}},
        // The attachment: list A 1,000,000 with 200,000 within its limit
        // (the rest 800,000), list B 900,000: it takes 200,000 less 100,000.
        {__LINE__, "depreciation less the foreign used buildings, interest and rent of page 3",
         {{3692, 0, "300000", IDC_IC_INPUT}, {7520, 0, "0"}, {7521, 0, "1000000"}, {7523, 0, "200000"},
          {7529, 0, "900000"}, {7530, 0, "0"}, {4476, 0, "2000"}, {4476, 1, "3000"}, {4468, 0, "7000"}},
         {"<GENKASYOUKYAKUHI>200000</GENKASYOUKYAKUHI>", "<SYAKUNYUUKINRISI>5000</SYAKUNYUUKINRISI>",
          "<TIDAIYATIN>7000</TIDAIYATIN>"}},
        {__LINE__, "a line typed over exports the typed amount",
         {{3818, 0, "100000"}, {4288, 0, "777", IDC_IC_INPUT}},
         {"<TINTAIRYOU>777</TINTAIRYOU>"}},
    };
    // clang-format on
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line << " (" << c.name << ")");
        Load();
        for (const RvCell& cell : c.inputs) {
            std::string why;
            EXPECT_TRUE(SetValue(cell, why)) << why;
        }
        const std::string data = Data();
        for (const std::string& leaf : c.leaves)
            EXPECT_NE(data.find(leaf), std::string::npos) << leaf << "\n" << data;
    }
}

}  // namespace
