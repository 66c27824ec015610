// The agricultural group of the export for a blue return, over the items of
// the blue agricultural statement made as opening a record makes them (the
// kit's fixture): the figures come from the statement's own rules, a typed
// figure wins over the calculated one, and the bad-debt line stays empty.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "link/CRvToKqExport.h"
#include "platform/xml/Wexley.h"

#include <string>

using namespace kittest;

namespace {

class AgricultureExport : public CRvKitTest {
protected:
    // The statement, the sheet selection with the agricultural statement
    // chosen, a blue return, and the plain inputs that only the export reads.
    void MakeBlueReturn()
    {
        MakeFamilies({"KUAN", "Kihon"});
        for (int id : {9, 4609, 4611, 4613, 4615})
            m_Factory->Make(id);
        CIDObject::zSetArraySize(4861, 1);  // one growth-cost row
        Set({{375, 0, "100"}, {371, 0, "TRUE"}, {9, 0, "0"}});
    }
    void Set(const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells) {
            std::string why;
            EXPECT_TRUE(SetValue(c, why)) << why;
        }
    }
    // The text of a leaf of the agricultural group ("<none>" without it).
    static std::string Leaf(const char* part, const char* tag)
    {
        CLPComm<CWexleyDocument1> document;
        CLPComm<CWexleyTag1> data, group, section;
        if (!WexleyCreateDocument(document) || !document->CreateRootTag("DATA", data))
            return "<no document>";
        CRvToKqExport().WriteData(*data);
        if (!data->GetTag("NOUGYOUSYOTOKU", group) || !group->GetTag(part, section))
            return "<none>";
        if (!section->IsTagExist(tag, 0))
            return "<none>";
        return section->GetTagValue(tag, 0).GetString();
    }
};

TEST_F(AgricultureExport, TheBlueFiguresComeFromTheStatementsRules)
{
    MakeBlueReturn();
    // The depreciation rows' necessary expenses are typed over their
    // calculated figures.
    Set({{4695, 0, "200"},
         {4728, 0, "1000"},
         {4732, 0, "50"},
         {4694, 0, "30"},
         {4698, 0, "40"},
         {4673, 0, "1000"},
         {4674, 0, "500"},
         {3728, 0, "90000", IDC_IC_INPUT},
         {3728, 1, "10000", IDC_IC_INPUT},
         {4880, 0, "12000"},
         {4880, 1, "3000"},
         {4874, 0, "5000"},
         {4859, 0, "50"},
         {4860, 0, "20"},
         {4737, 0, "7"},
         {4740, 0, "3"},
         {4591, 0, "11"},
         {4617, 0, "12"},
         {4609, 0, "会費"},
         {4610, 0, "13"}});
    EXPECT_EQ(Leaf("SYUUNYUUKINGAKU", "HANBAIKINGAKU"), "1200");
    EXPECT_EQ(Leaf("SYUUNYUUKINGAKU", "ZASSYUUNYUU"), "50");
    EXPECT_EQ(Leaf("SYUUNYUUKINGAKU", "NOUSANBUTUNOTANAOROSIDAKA_KISYU"), "30");
    EXPECT_EQ(Leaf("SYUUNYUUKINGAKU", "NOUSANBUTUNOTANAOROSIDAKA_KIMATU"), "40");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "SOZEIKOUKA"), "11");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "GENKASYOUKYAKUHI"), "100000");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "YATOININHI"), "1500");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "RISIWARIBIKIRYOU"), "15000");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "TIDAI_TINSYAKURYOU"), "5000");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "ZAPPI"), "12");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "HITUYOUKEIHI_SONOTA1_KAMOKU"), "会費");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "HITUYOUKEIHI_SONOTA1"), "13");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "NOUSANBUTUIGAINOTANAOROSIDAKA_KISYU"), "7");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "NOUSANBUTUIGAINOTANAOROSIDAKA_KIMATU"), "3");
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "KAJUGYUUBATOUNOIKUSEIHIYOU"), "70");
}

TEST_F(AgricultureExport, ATypedFigureIsExportedInPlaceOfTheCalculatedOne)
{
    MakeBlueReturn();
    Set({{4695, 0, "200"}, {4728, 0, "1000"}});
    EXPECT_EQ(Leaf("SYUUNYUUKINGAKU", "HANBAIKINGAKU"), "1200");
    Set({{4584, 0, "5000", IDC_IC_INPUT}, {4728, 0, "9"}});
    EXPECT_EQ(Leaf("SYUUNYUUKINGAKU", "HANBAIKINGAKU"), "5000");
}

TEST_F(AgricultureExport, TheBadDebtLineIsAnEmptyLeafOfTheBlueStatement)
{
    MakeBlueReturn();
    Keep(new CIDInputNumber(5436));  // the white statement's bad debts
    Set({{5436, 0, "999"}, {4895, 0, "1000000"}});
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "KASIDAOREKIN"), "");
}

TEST_F(AgricultureExport, NoGroupWithoutTheStatement)
{
    MakeBlueReturn();
    Set({{371, 0, "FALSE"}, {4591, 0, "11"}});
    EXPECT_EQ(Leaf("HITUYOUKEIHI", "SOZEIKOUKA"), "<none>");
}

}  // namespace
