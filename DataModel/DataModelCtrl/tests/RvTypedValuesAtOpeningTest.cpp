// A value typed into an item that a control puts back to its initial value
// because of a choice (a slip's kind, a lock, a balance-sheet switch, a
// return that is not amended) reads back after the record is saved and
// opened again, as it stood when it was saved: the opening changes no choice,
// so such a control clears nothing then. The control still acts when the
// record is recalculated whole on request, which shows that each case is one
// it clears.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

using namespace ctrltest;

namespace {

// An item with the control that clears it and the value typed into it, in a
// record with every sheet kind selected, after the choice that makes the
// control clear it (none: nothing else chosen).
struct Typed {
    int line;
    const char* control;
    int id;
    int row;
    const char* value;
    int choice = -1;
    const char* chosen = nullptr;
};

const Typed kTyped[] = {
    {__LINE__, "17692, the retirement slip's kind (none chosen)", 17638, 0, "300000"},
    {__LINE__, "4161, the blue statement's balance-sheet switch (CRvClearList)", 4171, 0, "500000", 4159, "TRUE"},
    {__LINE__, "9204, the amended return's lock", 9106, 0, "12000"},
    {__LINE__, "9564, the comprehensive-taxation rows' lock", 9565, 0, "配当"},
    {__LINE__, "9571, the premium rows' lock", 9573, 0, "国民年金"},
    {__LINE__, "11040, the consumption-tax rate of the housing-loan credit", 11013, 0, "700000"},
    {__LINE__, "10580, the common dialog of the carried-loss annexes (CRvSISCAnnexReset)", 10573, 0, "40000"},
};

class TypedValuesAtOpening : public InstalledCatalogueFixture, public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    dbtest::Engine TestEngine() const override { return GetParam(); }
};

TEST_P(TypedValuesAtOpening, AValueThatAChoiceWouldClearReadsBackAfterTheReopening)
{
    const long key = StoreEverySheet(0);
    ASSERT_NO_FATAL_FAILURE(Open(key));
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetStructAutoGrow(1);
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(testing::Message() << "line " << t.line << ": " << t.control);
        std::string why;
        if (t.choice != -1) {
            ASSERT_TRUE(kittest::SetValue({t.choice, 0, t.chosen}, why)) << why;
        }
        RvxGiveRows(t.id, t.row + 1);
        ASSERT_TRUE(kittest::SetValue({t.id, t.row, t.value}, why)) << why;
    }
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const Typed& t : kTyped)
        EXPECT_EQ(kittest::ValueText(t.id, t.row), t.value) << "line " << t.line << ": " << t.control;
    // Recalculated whole on request, each control clears its item.
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    for (const Typed& t : kTyped)
        EXPECT_EQ(kittest::ValueText(t.id, t.row), "<null>") << "line " << t.line << ": " << t.control;
    EXPECT_EQ(1, DestroyDataModel());
}

// An amount that the user switched from calculation to input (mode 2) and
// typed reads back, still an input, after the record is saved and opened
// again, where the control of a section puts the section back to its
// calculation because of the selected sheets: the opening changes no
// selection. Recalculated whole on request, the control still puts each
// back to calculation.
struct Switched {
    int line;
    const char* control;
    int id;
    const char* value;
};

const Switched kSwitched[] = {
    {__LINE__, "12597, the futures carry-forward table's sections (an amount of section 2)", 12643, "300"},
    {__LINE__, "12597, the futures carry-forward table's sections (a result of section 2)", 12645, "140"},
};

CIDInputCalc* InputCalc(int id) { return dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, 0)); }

TEST_P(TypedValuesAtOpening, AnAmountSwitchedToInputReadsBackAfterTheReopening)
{
    const long key = StoreEverySheet(0);
    ASSERT_NO_FATAL_FAILURE(Open(key));
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetStructAutoGrow(1);
    for (const Switched& t : kSwitched) {
        SCOPED_TRACE(testing::Message() << "line " << t.line << ": " << t.control);
        CIDInputCalc* item = InputCalc(t.id);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->GetICMode(), IDC_IC_CALC);
        item->ChangeICMode(IDC_IC_INPUT);
        std::string why;
        ASSERT_TRUE(kittest::SetValue({t.id, 0, t.value}, why)) << why;
    }
    ASSERT_NO_FATAL_FAILURE(StoreAndClose());
    ASSERT_NO_FATAL_FAILURE(Open(key));
    for (const Switched& t : kSwitched) {
        SCOPED_TRACE(testing::Message() << "line " << t.line << ": " << t.control);
        EXPECT_EQ(kittest::ValueText(t.id, 0), t.value);
        ASSERT_NE(InputCalc(t.id), nullptr);
        EXPECT_EQ(InputCalc(t.id)->GetICMode(), IDC_IC_INPUT);
    }
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    for (const Switched& t : kSwitched)
        EXPECT_EQ(InputCalc(t.id)->GetICMode(), IDC_IC_CALC) << "line " << t.line << ": " << t.control;
    EXPECT_EQ(1, DestroyDataModel());
}

VANTA_ON_BOTH_ENGINES(TypedValuesAtOpening);

}  // namespace
