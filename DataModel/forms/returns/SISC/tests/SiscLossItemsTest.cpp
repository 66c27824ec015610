// Page 4 (2) of the loss return, its disable items, annex (1) and the two
// copy sheets: every ID is one object of the kind the pages give it, made as
// an opened record makes it, and the disable items stand in front of boxes
// of the kind they need.
#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

#include "idlib/CmxIDBases.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include <set>

using namespace sisctest;

namespace {

class SiscLossItems : public CSisc420Test {};

template <class T>
int CountOf(int first, int last)
{
    int n = 0;
    for (int id = first; id <= last; ++id)
        n += dynamic_cast<T*>(CIDObject::zGetIDObject(id, 0)) != nullptr ? 1 : 0;
    return n;
}

TEST_F(SiscLossItems, EveryIdIsOneObjectOfItsKind)
{
    Pages({{__LINE__, "an empty record", {}, {}}});
    for (int id = 10067; id <= 10381; ++id)
        ASSERT_NE(CIDObject::zGetIDObject(id, 0), nullptr) << "item " << id;
    // Page 4 (2) with its copy sheet, then annex (1) with its copy sheet.
    EXPECT_EQ(CountOf<CCmxIDDisable>(10067, 10381), 66);
    EXPECT_EQ(CountOf<CCmxIDICDisable>(10067, 10381), 27);
    EXPECT_EQ(CountOf<CCmxIDGroupDate>(10067, 10201), 3);
    EXPECT_EQ(CountOf<CCmxIDCalcGroupDate>(10067, 10201), 3);
    EXPECT_EQ(CountOf<CCmxIDInputGengo>(10067, 10201), 6);
    EXPECT_EQ(CountOf<CCmxIDCalcPlusNumber>(10067, 10201), 14);
    EXPECT_EQ(CountOf<CIDInputCalcNumber>(10067, 10201), 29);
    EXPECT_EQ(CountOf<CCmxIDGroupDate>(10295, 10381), 3);
    EXPECT_EQ(CountOf<CCmxIDInputGengo>(10295, 10381), 3);
    EXPECT_EQ(CountOf<CIDInputCalcNumber>(10295, 10381), 14);
    EXPECT_EQ(CountOf<CIDInputBOOL>(10067, 10381), 1);
    EXPECT_EQ(CountOf<CCmxIDCtrl>(10067, 10381), 1);
}

TEST_F(SiscLossItems, EachDisableItemClosesOneBoxOfItsKind)
{
    Pages({{__LINE__, "an empty record", {}, {}}});
    std::set<int> targets;
    for (int id = 10202; id <= 10294; ++id) {
        CIDObject* o = CIDObject::zGetIDObject(id, 0);
        int control = -1, target = -1;
        if (auto* d = dynamic_cast<CCmxIDDisable*>(o)) {
            control = d->GetControlID();
            target = d->GetTargetID();
        } else if (auto* ic = dynamic_cast<CCmxIDICDisable*>(o)) {
            control = ic->GetControlID();
            target = ic->GetTargetID();
        }
        ASSERT_NE(target, -1) << "item " << id << " is no disable item";
        EXPECT_EQ(control, 10193) << "item " << id;
        EXPECT_TRUE(target >= 10072 && target <= 10189) << "item " << id << " targets " << target;
        EXPECT_TRUE(targets.insert(target).second) << "item " << id << ": box " << target << " closed twice";
        // The input-or-calculated form exactly for the input-or-calculated boxes.
        CIDObject* box = CIDObject::zGetIDObject(target, 0);
        ASSERT_NE(box, nullptr) << "item " << id << " targets " << target;
        EXPECT_EQ(dynamic_cast<CCmxIDICDisable*>(o) != nullptr, dynamic_cast<CIDInputCalc*>(box) != nullptr)
            << "item " << id << " targets " << target;
    }
    // Where the order of the boxes is not kept.
    EXPECT_EQ(dynamic_cast<CCmxIDICDisable*>(CIDObject::zGetIDObject(10229, 0))->GetTargetID(), 10106);
    EXPECT_EQ(dynamic_cast<CCmxIDICDisable*>(CIDObject::zGetIDObject(10230, 0))->GetTargetID(), 10105);
    // No box of the heading, the dates, the print copies or 10185 to 10194
    // but 10189 is closed.
    for (int id : {10069, 10077, 10078, 10107, 10108, 10110, 10111, 10112, 10130, 10157, 10185, 10186, 10187, 10188,
                   10190, 10191, 10192, 10193, 10194})
        EXPECT_EQ(targets.count(id), 0u) << "box " << id;
}

}  // namespace
