// The rows of losses brought in (RvSISCLossRows.h) over items of test IDs
// (64900 and up, which no family has): the positions of the loss and its
// remainder in the read list, and the gate that the disaster-loss annexes
// close their rows with. Expected values are worked out by hand.
#include "DataModel/forms/returns/SISC/RvSISCLossRows.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr int kAmount = 4, kFlag = 10;
constexpr const char* N = RV_NULL;

class SiscLossRows : public CRvKitTest {};

// 64900 the gate, 64901 the remainder, 64902 the loss, 64905 the control
// that writes the remainder (read only).
RV_ITEM(CTestDeductedGated, CRvSISCLossDeducted, 64910, (64905, 64901, 64902, 64900), 2, 1, 3);
RV_ITEM(CTestDeductedLossFirst, CRvSISCLossDeducted, 64911, (64905, 64902, 64901), 1, 2);
RV_ITEM(CTestCarriedGated, CRvSISCLossCarried, 64912, (64902, 64910, 64900));

TEST_F(SiscLossRows, PositionsAndGate)
{
    auto make = [this] {
        Input(64900, kFlag);
        for (int id : {64901, 64902, 64905})
            Input(id, kAmount);
        Keep(new CTestDeductedGated);
        Keep(new CTestDeductedLossFirst);
        Keep(new CTestCarriedGated);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "gate open: 70 of 100 deducted, 30 carried", {{64900, 0, "FALSE"}, {64902, 0, "100"}, {64901, 0, "30"}},
         {{64910, 0, "70"}, {64911, 0, "70"}, {64912, 0, "30"}}},
        {__LINE__, "no gate value: open", {{64902, 0, "100"}, {64901, 0, "0"}},
         {{64910, 0, "100"}, {64911, 0, "100"}, {64912, 0, "0"}}},
        {__LINE__, "gate closed: the gated row is empty", {{64900, 0, "TRUE"}, {64902, 0, "100"}, {64901, 0, "30"}},
         {{64910, 0, N}, {64912, 0, N}, {64911, 0, "70"}}},
        {__LINE__, "no loss: nothing deducted or carried", {{64901, 0, "30"}},
         {{64910, 0, N}, {64911, 0, N}, {64912, 0, N}}},
        {__LINE__, "a negative loss: nothing deducted, nothing below 0 carried", {{64902, 0, "-5"}},
         {{64910, 0, N}, {64912, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
