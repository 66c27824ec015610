// The export of a blue return's business figures computed by the blue
// statement's own items (pages 1 and 2 of both copies), made through the
// forms kit's fixture: the business and the other-income statement
// selected, item 9 blue (0), the data part written by CRvToKqExport.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"
#include "interchange/CmTxReportHead.h"
#include "link/CRvToKqExport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kittest;

namespace {

class StatementExport : public CRvKitTest {
protected:
    // The return loaded: both copies' items, two rent and two wage rows in
    // each copy, a blue return with the statements of kinds 70 and 80.
    void Load()
    {
        MakeFamilies({"KUAI"});
        ASSERT_TRUE(m_Factory->Make(9));
        {
            // As the statement's group models make them: every item of both
            // copies' pages, the plain ones that nothing reads included.
            CIDModeScope loading(CIDModeScope::AutoCalc, 0);
            for (int id = 3875; id <= 4080; ++id)
                for (int copy : {id, id + 2348})
                    m_Factory->Make(copy);
            for (int first : {4035, 4052})
                for (int id = first; id <= (first == 4035 ? 4041 : 4063); ++id)
                    for (int copy : {id, id + 2348}) {
                        ASSERT_TRUE(m_Factory->Make(copy)) << copy;
                        CIDObject::zSetArraySize(copy, 2);
                    }
        }
        for (const RvCell& c :
             std::vector<RvCell>{{9, 0, "0"}, {375, 0, "70"}, {371, 0, "TRUE"}, {375, 1, "80"}, {371, 1, "TRUE"}}) {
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

TEST_F(StatementExport, TheStatementsOwnFiguresAreExported)
{
    // clang-format off
    const std::vector<ExportCase> cases = {
        {__LINE__, "sales from page 2 of both copies",
         {{3973, 0, "1000000"}, {6321, 0, "234"}},
         {"<URIAGEKINGAKU>1000234</URIAGEKINGAKU>"}},
        {__LINE__, "a transfer item switched to input exports the typed amount",
         {{3973, 0, "1000000"}, {6321, 0, "234"}, {3897, 0, "777", IDC_IC_INPUT}},
         {"<URIAGEKINGAKU>1011</URIAGEKINGAKU>"}},
        {__LINE__, "purchases from the monthly purchases, inventories as entered",
         {{3989, 0, "300"}, {6337, 0, "20"}, {3898, 0, "5"}, {3901, 0, "7"}, {6249, 0, "1"}},
         {"<SIIREKINGAKU>320</SIIREKINGAKU>", "<KISYUSYOUHINTANAOROSIDAKA>5</KISYUSYOUHINTANAOROSIDAKA>",
          "<KIMATUSYOUHINTANAOROSIDAKA>8</KIMATUSYOUHINTANAOROSIDAKA>"}},
        {__LINE__, "wages from the wage rows and the further line",
         {{4038, 0, "200000"}, {4039, 0, "50000"}, {6360, 0, "1000"}},
         {"<KYUURYOUTINGIN>251000</KYUURYOUTINGIN>"}},
        {__LINE__, "rent from the rent rows",
         {{4061, 0, "60000"}, {4061, 1, "40000"}},
         {"<TIDAIYATIN>100000</TIDAIYATIN>"}},
        {__LINE__, "expense lines, a free line and the sundries",
         {{3904, 0, "10"}, {6252, 0, "1"}, {3921, 0, "会費"}, {3922, 0, "1200"}, {3933, 0, "300"}, {6281, 0, "3"}},
         {"<SOZEIKOUKA>11</SOZEIKOUKA>", "<KEIHI_SONOTA1_KAMOKU>会費</KEIHI_SONOTA1_KAMOKU>",
          "<KEIHI_SONOTA1>1200</KEIHI_SONOTA1>", "<ZAPPI>303</ZAPPI>"}},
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
