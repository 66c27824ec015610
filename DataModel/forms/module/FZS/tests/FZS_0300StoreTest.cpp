// The heading of the compensation input sheet is stored with the record: the
// company code at its head (25938) and the heading text (26055) are written
// with the sheet's group and read back when the group is opened again.
#include "DataModel/DataModelCtrl/tests/fixtures/RvCtrlTestKit.h"

#include <fstream>

using namespace ctrltest;

namespace {

// The controller test catalogue with the two heading items.
const std::string kHeadingCatalogue = std::string(kCatalogue) +
                                      "25938 RvFZS_0300_25938           amount 1 RvFZS_0300                 4\n"
                                      "26055 RvFZS_0300_26055           text   1 RvFZS_0300                 6\n";

class Fzs0300Store : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        std::ofstream(catalogue, std::ios::binary | std::ios::trunc) << CItemCatalogue::Seal(kHeadingCatalogue.c_str());
    }
};

TEST_F(Fzs0300Store, HeadingCodeAndTextReopen)
{
    long key = 0;
    {
        CRvDataModelCtrl writer(0, catalogue.c_str());
        writer.DBInitialize(server.c_str(), "bop1");
        ASSERT_EQ(1, writer.DBOpen()) << LastMessage();
        ASSERT_EQ(1, writer.DataCreate(&key)) << LastMessage();
        writer.SetDataKey(key);
        ASSERT_EQ(1, writer.GroupModelCreate("FZS_0300Group", 0)) << LastMessage();
        CIDObject::zSetBCDValue(25938, 0, CCmxIsValueBCD(20));
        CIDObject::zSetStringValue(26055, 0, Text("Head office"));
        writer.StartTransaction();
        EXPECT_EQ(1, writer.GroupModelWrite("FZS_0300Group")) << LastMessage();
        EXPECT_EQ(1, writer.SetDataManage(CPravDataProperty(), 0)) << LastMessage();
        ASSERT_EQ(1, writer.Commit()) << LastMessage();
        writer.GroupModelAllDestroy();
        writer.DBClose();
        CIDObject::zInitializeIDObject();
    }
    CRvDataModelCtrl reader(0, catalogue.c_str());
    reader.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, reader.DBOpen()) << LastMessage();
    reader.SetDataKey(key);
    ASSERT_EQ(1, reader.GroupModelCreate("FZS_0300Group", 1)) << LastMessage();
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(25938, 0)), "20");
    EXPECT_EQ(Str(CIDObject::zGetStringValue(26055, 0)), "Head office");
    reader.GroupModelAllDestroy();
    reader.DBClose();
}

}  // namespace
