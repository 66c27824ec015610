// Opening a record with the transfer statements, the loss-offset statement,
// the payment form, the tax sheets, the tax accountant's documents and the
// payers' documents selected, through the entry point with the installed
// catalogue: every item of their groups that the factory chain knows has its
// object, the attachment link's parts 3 to 6 making theirs, and the whole
// record recalculates over them.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvKindMap.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace ctrltest;

namespace {

// 1 when the chain makes the item (the kind map or one of the links), and
// whether parts 3 to 6 of the attachment link do: asked of a registry where
// it does not exist yet, without keeping what is made.
struct Maker {
    bool chain = false;
    bool parts = false;
};

Maker MakerOf(int id)
{
    auto drop = [id] {
        CIDObject* o = CIDObject::zGetGrowIDObject(id);
        delete (o ? o : CIDObject::zGetIDObject(id, 0));
    };
    Maker m;
    for (RvFactoryLink part :
         {SetUpAttachmentObjects3, SetUpAttachmentObjects4, SetUpAttachmentObjects5, SetUpAttachmentObjects6})
        if (part(id)) {
            m.parts = true;
            drop();
        }
    m.chain = m.parts || RvGetItemKind(id) != RV_KIND_NONE;
    for (RvFactoryLink link : g_RvFactoryLinks)
        if (!m.chain && link(id)) {
            m.chain = true;
            drop();
        }
    return m;
}

class TransferAndDocumentsOpening : public InstalledCatalogueFixture {};

TEST_F(TransferAndDocumentsOpening, TheSelectedFormsOpenWithTheirItems)
{
    struct Group {
        int line;
        const char* name;
    };
    const Group groups[] = {
        {__LINE__, "Kabusiki"},           {__LINE__, "KabusikiTokutei"},    {__LINE__, "KabuFuhyo"},
        {__LINE__, "KabuFuhyoTokutei"},   {__LINE__, "BunriHaitouBessi"},   {__LINE__, "Sakimono"},
        {__LINE__, "SakimonoFuhyo"},      {__LINE__, "JyoutoSyo"},          {__LINE__, "SITE_JY5XGroup"},
        {__LINE__, "SITE_JFBGroup"},      {__LINE__, "JyoutoSyoSougou"},    {__LINE__, "SonekiTuusan"},
        {__LINE__, "Noufusyo"},           {__LINE__, "NouzeiKanri"},        {__LINE__, "NouzeiKeisan"},
        {__LINE__, "ZeimuDairi"},         {__LINE__, "ZeirisihouDai1kou1"}, {__LINE__, "ZeirisihouDai1kou2"},
        {__LINE__, "ZeirisihouDai1kou3"}, {__LINE__, "ZeirisihouDai1kou4"}, {__LINE__, "ZeirisihouDai2kou1"},
        {__LINE__, "ZeirisihouDai2kou2"}, {__LINE__, "ZeirisihouDai2kou3"}, {__LINE__, "ZeirisihouDai2kou4"},
        {__LINE__, "DAIS_01XGroup"},      {__LINE__, "DAIS_02XGroup"},      {__LINE__, "DAIS_03XGroup"},
        {__LINE__, "DAIS_04XGroup"},      {__LINE__, "DAIS_05XGroup"},      {__LINE__, "DAIS_06XGroup"},
        {__LINE__, "DAIS_07XGroup"},      {__LINE__, "DAIS_08XGroup"},      {__LINE__, "DAIS_09X_10X_Group"},
        {__LINE__, "DAIS_09XGroup"},
    };
    // Which items the chain makes, asked before anything is open.
    std::map<int, Maker> makers;
    for (const Group& g : groups)
        for (int id : ItemsOf(g.name))
            makers[id] = MakerOf(id);

    const long key = StoreSheets({{220, 1},  {230, 1},  {235, 1},  {280, 1},  {300, 1},  {310, 1},  {320, 1},
                                  {330, 1},  {340, 1},  {420, 1},  {430, 1},  {460, 1},  {470, 1},  {500, 1},
                                  {2110, 1}, {2120, 1}, {2130, 1}, {2140, 1}, {2150, 1}, {2160, 1}, {2170, 1},
                                  {2180, 1}, {2190, 1}, {3011, 1}, {3021, 1}, {3031, 1}, {3040, 1}, {3041, 1},
                                  {3050, 1}, {3051, 1}, {3060, 1}, {3061, 1}, {3070, 1}, {3071, 1}, {3080, 1},
                                  {3081, 1}, {3091, 1}},
                                 0);
    ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();

    std::set<int> ours;
    for (const Group& g : groups) {
        SCOPED_TRACE(testing::Message() << g.name << " (line " << g.line << ")");
        EXPECT_NE(ctrl->IsGroupModelCreated(g.name), 0);
        int made = 0;
        for (int id : ItemsOf(g.name)) {
            const Maker& m = makers[id];
            if (!m.chain)
                continue;  // an item of a link still to come
            EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), 1) << "item " << id;
            ++made;
            if (m.parts)
                ours.insert(id);
        }
        EXPECT_GT(made, 0);
    }
    // The groups hold every item of the four parts.
    EXPECT_EQ(ours.size(), 2000u + 87 * 3);
    EXPECT_NO_THROW(CIDObject::zCalcAll());
    EXPECT_EQ(1, DestroyDataModel());
}

}  // namespace
