// Page 4 (1) of the loss return and its copy sheet: every ID of the two
// sheets is one object of the kind the page gives it, made as an opened
// record makes it.
#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

#include "idlib/CmxIDBases.h"

#include <set>

using namespace sisctest;

namespace {

class SiscItems : public CSiscTest {};

// The slots of the two grids (plain amounts) and the page's text inputs.
const std::set<int> kSlots = {9951,  9953,  9955,  9959,  9961,  9963,  9968,  9970,  9972,  9976,  9978,  9980,
                              9984,  9986,  9988,  9991,  9993,  9997,  10005, 10007, 10009, 10013, 10015, 10017,
                              10021, 10023, 10025, 10029, 10031, 10033, 10037, 10039, 10041, 10044, 10046, 10050};
const std::set<int> kTexts = {9938, 9948, 10056};
// The input-or-calculated items: texts of section 1, columns A of forestry
// and retirement income and columns B to D of the page's grid.
const std::set<int> kInputOrCalculated = {9882, 9883, 9897, 9898, 9921, 9922, 9923, 9950, 9952,
                                          9954, 9958, 9960, 9962, 9967, 9969, 9971, 9975, 9977,
                                          9979, 9983, 9985, 9987, 9989, 9990, 9992, 9995, 9996};
const std::set<int> kControls = {10000, 10001, 10002, 10053, 10054, 10055};

TEST_F(SiscItems, EveryIdIsOneObjectOfItsKind)
{
    ASSERT_EQ(kSlots.size(), 36u);
    ASSERT_EQ(kInputOrCalculated.size(), 27u);
    Page({{__LINE__, "an empty record", {}, {}}});
    int classes = 0;
    for (int id = 9865; id <= 10066; ++id) {
        CIDObject* o = CIDObject::zGetIDObject(id, 0);
        ASSERT_NE(o, nullptr) << "item " << id;
        const bool slot = kSlots.count(id) != 0, text = kTexts.count(id) != 0;
        EXPECT_EQ(dynamic_cast<CIDInputNumber*>(o) != nullptr, slot) << "item " << id << ": plain amount";
        EXPECT_EQ(dynamic_cast<CIDInputString*>(o) != nullptr, text) << "item " << id << ": plain text";
        EXPECT_EQ(dynamic_cast<CIDInputCalc*>(o) != nullptr, kInputOrCalculated.count(id) != 0)
            << "item " << id << ": input or calculated";
        EXPECT_EQ(dynamic_cast<CCmxIDCtrl*>(o) != nullptr, kControls.count(id) != 0) << "item " << id << ": control";
        if (!slot && !text)
            ++classes;
    }
    EXPECT_EQ(classes, 153 + 10);
}

}  // namespace
