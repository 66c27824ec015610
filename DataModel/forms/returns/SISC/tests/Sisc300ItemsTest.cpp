// Return page 3 and its copy sheet: every ID of the two sheets is one object
// of the kind the page gives it, made as an opened record makes it, and the
// plain items keep what is entered.
#include "DataModel/forms/returns/SISC/tests/Sisc300TestKit.h"

#include "idlib/CmxIDBases.h"
#include "idlib/CmxIDInput.h"

#include <set>

using namespace sisc3test;

namespace {

class Sisc300Items : public CSisc300Test {};

// The input-or-calculated items: the transfer incomes, the printed taxable
// amounts and their masked aliases, the taxes 9795 to 9798 and the details
// 9831 to 9835.
const std::set<int> kInputOrCalculated = {9730, 9731, 9732, 9733, 9734, 9761, 9762, 9767, 9768, 9775,
                                          9776, 9781, 9782, 9784, 9785, 9787, 9788, 9790, 9791, 9793,
                                          9794, 9795, 9796, 9797, 9798, 9831, 9832, 9833, 9834, 9835};
// The row items of the list and of the special-provision rows.
bool RowItem(int id) { return (id >= 9804 && id <= 9817) || (id >= 9836 && id <= 9855); }

TEST_F(Sisc300Items, EveryIdIsOneObjectOfItsKind)
{
    ASSERT_EQ(kInputOrCalculated.size(), 30u);
    // An empty record whose row tables hold a row.
    std::vector<RvCell> rows;
    for (int id = 9705; id <= 9864; ++id)
        if (RowItem(id))
            rows.push_back({id, 0, RV_ROWS});
    Page3({{__LINE__, "an empty record", rows, {}}});
    for (int id = 9705; id <= 9864; ++id) {
        CIDObject* o = CIDObject::zGetIDObject(id, 0);
        ASSERT_NE(o, nullptr) << "item " << id;
        EXPECT_EQ(dynamic_cast<CIDInputCalc*>(o) != nullptr, kInputOrCalculated.count(id) != 0)
            << "item " << id << ": input or calculated";
        EXPECT_EQ(dynamic_cast<CCmxIDCtrl*>(o) != nullptr, id == 9818) << "item " << id << ": control";
        EXPECT_EQ(CIDObject::zIsGrowType(id) != 0, RowItem(id)) << "item " << id << ": row item";
    }
    for (int id : {9764, 9766, 9770, 9772, 9774, 9778, 9780, 9799, 9800})
        EXPECT_NE(dynamic_cast<CCmxIDCalcPlusNumber*>(CIDObject::zGetIDObject(id, 0)), nullptr) << "item " << id;
    for (int id : {9843, 9854})
        EXPECT_NE(dynamic_cast<CCmxIDAutoNumber*>(CIDObject::zGetIDObject(id, 0)), nullptr) << "item " << id;
}

TEST_F(Sisc300Items, ThePlainItemsKeepWhatIsEntered)
{
    Page3({{__LINE__,
            "numbers and the text of the special-provision rows",
            {{9847, 0, "1"}, {9848, 0, "2"}, {9849, 0, "3"}, {9850, 0, "4"}, {9851, 1, "5"}, {9855, 0, "第十条"}},
            {{9847, 0, "1"}, {9848, 0, "2"}, {9849, 0, "3"}, {9850, 0, "4"}, {9851, 1, "5"}, {9855, 0, "第十条"}}}});
}

}  // namespace
