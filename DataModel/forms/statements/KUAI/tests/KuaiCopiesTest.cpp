// The two copies of the blue statement's pages side by side: every
// item of the business statement has its twin in the other-income
// statement, catalogued alike and made by the family, and both are made
// together through the kit's fixture.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <typeinfo>

using namespace kittest;

namespace {

class KuaiCopies : public CRvKitTest {};

// The other-income statement's ID of a business item of pages 1 and 2.
int Twin(int id)
{
    switch (id) {
    case 3965: return 6314;
    case 3966: return 6315;
    case 3967: return 6313;
    default: return id + 2348;
    }
}

// The twin's name: "RvKUAI_" becomes "RvKUAI_S_", and a name made of the
// model and the item ID ends in the twin's ID.
std::string TwinName(const std::string& name, int id)
{
    std::string twin = "RvKUAI_S_" + name.substr(std::string("RvKUAI_").size());
    const std::string tail = "_" + std::to_string(id);
    if (twin.size() > tail.size() && twin.compare(twin.size() - tail.size(), tail.size(), tail) == 0)
        twin = twin.substr(0, twin.size() - tail.size()) + "_" + std::to_string(Twin(id));
    return twin;
}

TEST_F(KuaiCopies, EveryBusinessItemHasItsTwinCataloguedAlike)
{
    const CItemCatalogue& catalogue = InstalledCatalogue();
    for (int id = 3875; id <= 4080; ++id) {
        const CItemCatalogueEntry* e = catalogue.FindId(id);
        ASSERT_NE(e, nullptr) << id;
        const CItemCatalogueEntry* t = catalogue.FindId(Twin(id));
        ASSERT_NE(t, nullptr) << Twin(id);
        EXPECT_EQ(t->name, TwinName(std::string(e->name), id)) << id;
        EXPECT_EQ(t->type, e->type) << id;
        EXPECT_EQ(t->repeating, e->repeating) << id;
        EXPECT_EQ(t->kind, e->kind) << id;
        EXPECT_EQ(t->inputCalc, e->inputCalc) << id;
        EXPECT_EQ(t->model.rfind("RvKUAI_S_", 0), 0u) << t->model;
        EXPECT_EQ(RvHasItemMaker(Twin(id)), RvHasItemMaker(id)) << id;
        if (RvHasItemMaker(id)) {
            EXPECT_STREQ(RvItemFamily(id), "KUAI");
            EXPECT_STREQ(RvItemFamily(Twin(id)), "KUAI");
        }
    }
}

TEST_F(KuaiCopies, EveryItemOfPages3And4HasItsTwinCataloguedAlike)
{
    // Pages 3 and 4 (4081 to 4269) lie 2348 below their twins; an ID that the
    // business pages leave free is free on the other-income pages too.
    const CItemCatalogue& catalogue = InstalledCatalogue();
    for (int id : {4081, 4140, 4158, 4159, 4227, 4269})
        ASSERT_NE(catalogue.FindId(id), nullptr) << id;
    for (int id = 4081; id <= 4269; ++id) {
        const CItemCatalogueEntry* e = catalogue.FindId(id);
        const CItemCatalogueEntry* t = catalogue.FindId(id + 2348);
        if (!e) {
            EXPECT_EQ(t, nullptr) << id + 2348;
            continue;
        }
        ASSERT_NE(t, nullptr) << id + 2348;
        EXPECT_EQ(t->name, TwinName(std::string(e->name), id)) << id;
        EXPECT_EQ(t->type, e->type) << id;
        EXPECT_EQ(t->repeating, e->repeating) << id;
        EXPECT_EQ(t->kind, e->kind) << id;
        EXPECT_EQ(t->inputCalc, e->inputCalc) << id;
        EXPECT_EQ(t->model, "RvKUAI_S_" + std::string(e->model).substr(std::string("RvKUAI_").size())) << id;
        EXPECT_EQ(RvHasItemMaker(id + 2348), RvHasItemMaker(id)) << id;
    }
}

TEST_F(KuaiCopies, BothCopiesAreMadeTogether)
{
    MakeFamilies({"KUAI"});
    for (int id = 3875; id <= 4080; ++id) {
        const bool business = CIDObject::zGetGrowIDObject(id) || CIDObject::zGetIDObject(id, 0);
        const bool other = CIDObject::zGetGrowIDObject(Twin(id)) || CIDObject::zGetIDObject(Twin(id), 0);
        EXPECT_EQ(other, business) << id;
    }
    // The other copy's objects are objects of its own classes, registered
    // under its own IDs.
    for (int id : {3953, 4074, 4043}) {
        CIDObject* b =
            CIDObject::zGetGrowIDObject(id) ? CIDObject::zGetGrowIDObject(id) : CIDObject::zGetIDObject(id, 0);
        CIDObject* o = CIDObject::zGetGrowIDObject(Twin(id)) ? CIDObject::zGetGrowIDObject(Twin(id))
                                                             : CIDObject::zGetIDObject(Twin(id), 0);
        ASSERT_TRUE(b && o) << id;
        EXPECT_NE(typeid(*b), typeid(*o)) << id;
        EXPECT_EQ(o->GetID(), Twin(id));
    }
}

}  // namespace
