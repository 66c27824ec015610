// Every item of the catalogue made through the factory head (an item that no
// family declares yet as a stand-in input, a row group of a form not built yet
// as a stand-in group; a control of such a form is left out), recalculated once: nothing throws, and every
// item that an item reads or groups exists.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

using namespace kittest;

namespace {

class WholeCatalogue : public CRvKitTest {};

CIDObject* AnyObject(int id)
{
    CIDObject* o = CIDObject::zGetGrowIDObject(id);
    return o ? o : CIDObject::zGetIDObject(id, 0);
}

TEST_F(WholeCatalogue, EveryItemIsMadeAndRecalculates)
{
    Fresh();
    {
        CIDModeScope opening(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
        m_Factory->MakeCatalogue();
    }
    CIDObject::zSetIDExceptionMode(1);
    EXPECT_NO_THROW({
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    });
    CIDObject::zSetIDExceptionMode(0);

    // A row group or control of a form not built yet: no input stands in for
    // it, so it is neither made nor looked for among what an item reads.
    auto waits = [](const CItemCatalogueEntry* e) {
        return e && e->type == CatValueType::None && e->kind == 0 && !RvHasItemMaker(e->id);
    };
    int made = 0, waiting = 0;
    for (const CItemCatalogueEntry& e : InstalledCatalogue().Items()) {
        if (waits(&e)) {
            ++waiting;
            continue;
        }
        CIDObject* o = AnyObject(e.id);
        EXPECT_NE(o, nullptr) << "item " << e.id << " (" << e.name << ") was not made";
        if (!o)
            continue;
        ++made;
        for (const CWordArray* list : {o->GetRelation(), o->GetStructMember()})
            for (INT_PTR i = 0; list && i < list->GetSize(); ++i)
                if (!waits(InstalledCatalogue().FindId((*list)[i]))) {
                    EXPECT_NE(AnyObject((*list)[i]), nullptr) << "item " << e.id << " needs item " << (*list)[i];
                }
    }
    EXPECT_EQ(made + waiting, static_cast<int>(InstalledCatalogue().Items().size()));
    // Every item the families declare is in the catalogue, and the stand-ins
    // are items that no family declares.
    for (int i = 0; i < RvItemIndexCount(); ++i)
        EXPECT_NE(InstalledCatalogue().FindId(RvItemIndexId(i)), nullptr) << RvItemIndexId(i);
    for (int id : m_Factory->StandIns())
        EXPECT_EQ(RvHasItemMaker(id), 0) << id;
}

}  // namespace
