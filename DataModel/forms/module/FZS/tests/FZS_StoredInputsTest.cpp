// What a user types on the tax-agent notices (the notice kind and the
// notices' texts and flags) and the text after the non-resident input rows
// is stored with the record and read back: their tables are data tables of
// their groups. Over a test database.
#include "DataModel/DataModelCtrl/tests/fixtures/RvSheetTestKit.h"

using namespace ctrltest;

namespace {

// The test catalogue with a few of the notices' inputs and the text 26884.
inline const char* kStoredLines = "26957 RvFZS_5XX0_26957 amount 1 RvFZS_5XX0 4\n"
                                  "26956 RvFZS_5XX0_26956 text 1 RvFZS_5XX0 6\n"
                                  "26986 RvFZS_5XX0_26986 text 1 RvFZS_5XX0 6\n"
                                  "26884 RvFZS_1300_TitleBoard_26884 text 1 RvFZS_1300_TitleBoard 6\n";

class FzsStoredInputs : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        std::ofstream(catalogue, std::ios::binary | std::ios::trunc)
            << CItemCatalogue::Seal(std::string(kCatalogue) + kSheetCatalogueExtra + kStoredLines);
    }
};

}  // namespace

TEST_F(FzsStoredInputs, NoticeInputsAndTheInputSheetTextAreStoredAndReadBack)
{
    const char* groups[] = {"FZS_5XX0Group", "FZS_1300Group"};
    long key = 0;
    {
        SheetCtrl writer(0, catalogue.c_str());
        writer.DBInitialize(server.c_str(), "bop1");
        ASSERT_EQ(1, writer.DBOpen()) << LastMessage();
        ASSERT_EQ(1, writer.DataCreate(&key)) << LastMessage();
        writer.SetDataKey(key);
        for (const char* g : groups)
            writer.GroupModelCreate(g, 0);
        ASSERT_NE(CIDObject::zGetIDObject(26957, 0), nullptr);
        ASSERT_NE(CIDObject::zGetIDObject(26884, 0), nullptr);
        CIDObject::zSetBCDValue(26957, 0, CCmxIsValueBCD(4220));
        CIDObject::zSetStringValue(26956, 0, Text("Taro Zeirishi"));
        CIDObject::zSetStringValue(26986, 0, Text("1"));
        CIDObject::zSetStringValue(26884, 0, Text("Paid by the head office"));
        writer.StartTransaction();
        for (const char* g : groups)
            EXPECT_EQ(1, writer.GroupModelWrite(g)) << g << ": " << LastMessage();
        EXPECT_EQ(1, writer.Commit()) << LastMessage();
        writer.GroupModelAllDestroy();
        writer.DBClose();
        CIDObject::zInitializeIDObject();
    }
    SheetCtrl reader(0, catalogue.c_str());
    reader.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, reader.DBOpen()) << LastMessage();
    reader.SetDataKey(key);
    for (const char* g : groups)
        reader.GroupModelCreate(g, 1);
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(26957, 0)), "4220");
    EXPECT_EQ(Str(CIDObject::zGetStringValue(26956, 0)), "Taro Zeirishi");
    EXPECT_EQ(Str(CIDObject::zGetStringValue(26986, 0)), "1");
    EXPECT_EQ(Str(CIDObject::zGetStringValue(26884, 0)), "Paid by the head office");
    reader.GroupModelAllDestroy();
    reader.DBClose();
}
