// Every item of the catalogue made through the factory head, the kind map and
// the links alone (no stand-in, no item waiting for a form not built yet),
// recalculated once with exceptions on: nothing throws, and every item that an
// item reads or groups exists.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

using namespace kittest;

namespace {

class WholeCatalogue : public CRvKitTest {};

// The kit's factory that records every ID the factory head (the kind map and
// the links) does not make, before it falls back to the item index.
class CHeadOnlyFactory : public CRvKitFactory {
public:
    int SetUpObject(int itemId) override
    {
        if (CRvDataModelCtrl::SetUpObject(itemId))
            return 1;
        missed.push_back(itemId);
        return CRvKitFactory::SetUpObject(itemId);
    }
    std::vector<int> missed;
};

CIDObject* AnyObject(int id)
{
    CIDObject* o = CIDObject::zGetGrowIDObject(id);
    return o ? o : CIDObject::zGetIDObject(id, 0);
}

TEST_F(WholeCatalogue, EveryItemIsMadeAndRecalculates)
{
    Fresh();
    auto* head = new CHeadOnlyFactory;
    m_Factory.reset(head);
    {
        CIDModeScope opening(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
        m_Factory->MakeCatalogue();
    }
    EXPECT_TRUE(m_Factory->StandIns().empty()) << m_Factory->StandIns().size() << " stand-ins, the first "
                                               << *m_Factory->StandIns().begin();
    std::string missed;
    for (std::size_t i = 0; i < head->missed.size() && i < 20; ++i)
        missed += " " + std::to_string(head->missed[i]);
    EXPECT_TRUE(head->missed.empty()) << head->missed.size() << " items not made by the factory head:" << missed;
    CIDObject::zSetIDExceptionMode(1);
    EXPECT_NO_THROW({
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    });
    CIDObject::zSetIDExceptionMode(0);

    // A row group or control of a form not built yet would wait: nothing
    // makes it. None is left.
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
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(made, static_cast<int>(InstalledCatalogue().Items().size()));
    // Every item the families declare is in the catalogue.
    for (int i = 0; i < RvItemIndexCount(); ++i)
        EXPECT_NE(InstalledCatalogue().FindId(RvItemIndexId(i)), nullptr) << RvItemIndexId(i);
}

}  // namespace
