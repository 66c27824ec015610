// The group of the shared tax treatment through the controller, over a test
// database: it lives while the annual report (3091) or the payment notices
// (3101) are selected, both documents see its one value, and its stored row
// goes when neither is selected any more.
#include "DataModel/DataModelCtrl/tests/fixtures/RvSheetTestKit.h"

#include "idlib/CmxIDInput.h"

using namespace ctrltest;

namespace {

// The test catalogue with the shared choice in its table.
inline const char* kTreatmentLine = "18166 RvDAIS_09X_10X_18166 amount 1 RvDAIS_09X_10X 4\n";

// A controller that makes the shared choice as the dividend documents' maker
// table does (a plain amount, 0 at the start).
class TreatmentCtrl : public SheetCtrl {
public:
    using SheetCtrl::SheetCtrl;
    int SetUpObject(int id) override
    {
        if (id == 18166) {
            new CIDInputNumber(id, CCmxIsValueBCD("0"));
            return 1;
        }
        return SheetCtrl::SetUpObject(id);
    }
};

class DividendTreatmentGroup : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        std::ofstream(catalogue, std::ios::binary | std::ios::trunc)
            << CItemCatalogue::Seal(std::string(kCatalogue) + kSheetCatalogueExtra + kTreatmentLine);
    }
    std::unique_ptr<TreatmentCtrl> Open(long key)
    {
        auto ctrl = std::make_unique<TreatmentCtrl>(0, catalogue.c_str());
        ctrl->DBInitialize(folder.path.c_str(), "bop1");
        EXPECT_EQ(1, ctrl->CreateOpenData(key)) << LastMessage();
        return ctrl;
    }
    static void Select(int kind, int on)
    {
        CIDObject::zSetBOOLValue(371, CRvDataModelCtrl::KindRow(kind), CCmxIsValueBOOL(on));
    }
    // The stored choice, read by a fresh controller.
    std::string Stored(long key)
    {
        TreatmentCtrl reader(0, catalogue.c_str());
        reader.DBInitialize(folder.path.c_str(), "bop1");
        EXPECT_EQ(1, reader.DBOpen());
        reader.SetDataKey(key);
        reader.GroupModelCreate("DAIS_09X_10X_Group", 1);
        const std::string v = Str(CIDObject::zGetBCDValue(18166, 0));
        reader.GroupModelAllDestroy();
        reader.DBClose();
        return v;
    }
    static bool Exists() { return CIDObject::zGetIDObject(18166, 0) != nullptr; }
};

}  // namespace

TEST_F(DividendTreatmentGroup, LivesWhileEitherDocumentIsSelected)
{
    const long key = StoreSheets({{10, 1}, {3091, 1}, {3101, 1}}, 0);
    {
        auto ctrl = Open(key);
        EXPECT_TRUE(ctrl->IsGroupModelCreated("DAIS_09X_10X_Group"));
        ASSERT_TRUE(Exists());
        CIDObject::zSetBCDValue(18166, 0, CCmxIsValueBCD(1));
        ASSERT_EQ(1, ctrl->WriteAll_Silent(1)) << LastMessage();
        ctrl->DestroyAll();
    }
    EXPECT_EQ(Stored(key), "1");
    {
        // The annual report deselected: the notices keep the group and its
        // value, and the write keeps the stored row.
        auto ctrl = Open(key);
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(18166, 0)), "1");
        Select(3091, 0);
        ctrl->ReCreateSheetData();
        EXPECT_TRUE(ctrl->IsGroupModelCreated("DAIS_09X_10X_Group"));
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(18166, 0)), "1");
        ASSERT_NE(0, ctrl->WriteAll(0)) << LastMessage();
        ctrl->DestroyAll();
    }
    EXPECT_EQ(Stored(key), "1");
    {
        auto ctrl = Open(key);
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(18166, 0)), "1");
        // Neither document: the group goes; the notices' row was stored
        // selected (373), so the write deletes the group's stored row.
        Select(3101, 0);
        ctrl->ReCreateSheetData();
        EXPECT_FALSE(ctrl->IsGroupModelCreated("DAIS_09X_10X_Group"));
        EXPECT_FALSE(Exists());
        ASSERT_NE(0, ctrl->WriteAll(0)) << LastMessage();
        ctrl->DestroyAll();
    }
    // Without a stored row the group's choice starts at its initial 0.
    EXPECT_EQ(Stored(key), "0");
}
