// Opening a record through the entry point with the installed catalogue: the
// return-form link makes every item of the groups of the return's pages that
// the record has selected, and the whole record recalculates over them;
// the groups of the pages not selected stay closed and none of their items
// exists.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"

#include <string>
#include <vector>

using namespace ctrltest;

namespace {

class ReturnFormOpening : public InstalledCatalogueFixture {
protected:
    struct Group {
        int line;
        const char* name;
        bool created;
    };

    // Opens the record and checks each group: created or not, and an object
    // for every catalogue item of a created one, none for the items of one
    // not created; then recalculates everything.
    void OpenAndCheck(long key, const std::vector<Group>& groups)
    {
        ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
        CRvDataModelCtrl* ctrl = GetDataModelCtrl();
        ASSERT_NE(ctrl, nullptr);
        ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
        for (const Group& g : groups) {
            SCOPED_TRACE(g.line);
            EXPECT_EQ(ctrl->IsGroupModelCreated(g.name) != 0, g.created) << g.name;
            const std::vector<int> ids = ItemsOf(g.name);
            EXPECT_GT(ids.size(), 0u) << g.name;
            for (int id : ids)
                EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), g.created ? 1 : 0) << g.name << ": item " << id;
        }
        EXPECT_NO_THROW(CIDObject::zCalcAll());
        EXPECT_EQ(1, DestroyDataModel());
    }
};

// Form B's pages 1 (sheet kind 30) and 2 (40), page 3 (50), page 4 (60) and
// the loss-return annexes (65) selected.
TEST_F(ReturnFormOpening, FormBWithPagesThreeAndFourAndTheAnnexes)
{
    const long key = StoreSheets({{30, 1}, {40, 1}, {50, 1}, {60, 1}, {65, 1}}, 0);
    OpenAndCheck(key, {
                          {__LINE__, "SinkokusyoB1", true},
                          {__LINE__, "SinkokusyoB2", true},
                          {__LINE__, "SinkokusyoX2", true},
                          {__LINE__, "Sinkokusyo3", true},
                          {__LINE__, "Sinkokusyo4", true},
                          {__LINE__, "Sinkokusyo4Fuhyou", true},
                          {__LINE__, "SinkokusyoA1", false},
                          {__LINE__, "SinkokusyoA2", false},
                      });
}

// Form A's pages 1 (10) and 2 (20) selected: its two pages and the shared
// page-2 items, nothing of form B or of pages 3 and 4.
TEST_F(ReturnFormOpening, FormAWithItsTwoPages)
{
    const long key = StoreSheets({{10, 1}, {20, 1}}, 0);
    OpenAndCheck(key, {
                          {__LINE__, "SinkokusyoA1", true},
                          {__LINE__, "SinkokusyoA2", true},
                          {__LINE__, "SinkokusyoX2", true},
                          {__LINE__, "SinkokusyoB1", false},
                          {__LINE__, "SinkokusyoB2", false},
                          {__LINE__, "Sinkokusyo3", false},
                          {__LINE__, "Sinkokusyo4", false},
                          {__LINE__, "Sinkokusyo4Fuhyou", false},
                      });
}

}  // namespace
