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

#include <algorithm>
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

// The mode controls whose targets start calculated: in a stored record, a
// target typed as a user types it (switched from calculation to input with
// the user's toggle, or typed straight into an input the control made)
// reads back after the reopening, in the mode it was typed in. Each record
// is one set of sheets and choices; the choices are made before anything is
// typed, as a user would.
struct ModeTarget {
    int line;
    const char* control;
    int id;
    const char* value;
};

struct CensusRecord {
    int line;
    const char* name;
    int aosiro;                       // 0 blue, 1 white
    std::vector<int> without;         // sheet kinds left out of the selection
    std::vector<kittest::RvCell> chosen;
    std::vector<ModeTarget> targets;
};

// The input forms of the documents (slips, notices, certificates).
const std::vector<int> kDocuments = {3011, 3021, 3031, 3040, 3041, 3050, 3051, 3060,
                                     3061, 3070, 3071, 3080, 3081, 3091, 3101, 3110};

const CensusRecord kCensus[] = {
    {__LINE__, "every sheet, blue", 0, {}, {},
     {
         {__LINE__, "3288, the listed-dividend dialog (input forms: calculated)", 3279, "153150"},
         {__LINE__, "3288, the listed-dividend dialog, the unpaid part", 3278, "1200"},
         {__LINE__, "3216, the share-transfer dialog", 3198, "4500"},
         {__LINE__, "the sheet pass, the dividend dialog's foreign class (input forms: calculated)", 3004, "7000"},
         {__LINE__, "9549, page 2's dividend credit", 9468, "5000"},
         {__LINE__, "9550, page 2's listed-share credit", 9469, "6000"},
         {__LINE__, "11028, the housing-loan credit's certificate", 10950, "2500000"},
     }},
    {__LINE__, "every sheet but the documents' input forms, blue", 0, kDocuments, {},
     {
         {__LINE__, "9548, page 2's casualty deduction", 9411, "40000"},
         {__LINE__, "11094, the housing-loan credit's certificate (second sheet)", 11082, "2700000"},
         {__LINE__, "11766, the distribution-time foreign tax (aggregate)", 11753, "800"},
         {__LINE__, "11767, the distribution-time foreign tax (separate)", 11756, "900"},
         {__LINE__, "3288, the listed-dividend dialog (no input form: an input)", 3279, "153150"},
     }},
    {__LINE__, "every sheet, return form A, deductions from the documents", 0, {}, {{5, 0, "0"}, {8826, 0, "TRUE"}},
     {
         {__LINE__, "8616, form A's deductions while taken from the documents (the forcing rule)", 8469, "600000"},
         {__LINE__, "8501, form A's deductions total", 8500, "1400000"},
         {__LINE__, "8841, form A's dividend credit", 8808, "5000"},
     }},
    {__LINE__, "every sheet but page 4, blue", 0, {60}, {},
     {
         {__LINE__, "the sheet pass, the share dialog's carried loss (page 4 not selected)", 3202, "11000"},
         {__LINE__, "the sheet pass, the share dialog's second carried loss", 3208, "12000"},
     }},
    {__LINE__, "every sheet, blue, page 2's deduction switch on", 0, {}, {{9531, 0, "TRUE"}},
     {
         {__LINE__, "9200, page 1's incomes while the deduction switch is on (the forcing rule)", 9023, "700000"},
         {__LINE__, "9055, page 1's deductions subtotal (the switch on, the slips in the return)", 9054, "1500000"},
     }},
    {__LINE__, "every sheet but the documents' input forms, return form A", 0, kDocuments, {{5, 0, "0"}},
     {
         {__LINE__, "8840, form A's casualty deduction", 8766, "40000"},
     }},
};

TEST_P(TypedValuesAtOpening, ATargetOfAModeControlTypedAsAUserTypesItReadsBackAfterTheReopening)
{
    for (const CensusRecord& rec : kCensus) {
        SCOPED_TRACE(testing::Message() << "record at line " << rec.line << ": " << rec.name);
        std::vector<SheetRow> sheets;
        for (const RvSheetKindGroup* k = g_RvSheetKindGroups; k->nKind != -1; ++k) {
            const bool left = std::find(rec.without.begin(), rec.without.end(), k->nKind) != rec.without.end();
            sheets.push_back({k->nKind, left ? 0 : 1});
        }
        const long key = StoreSheets(sheets, rec.aosiro);
        ASSERT_NO_FATAL_FAILURE(Open(key));
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetStructAutoGrow(1);
        std::string why;
        for (const kittest::RvCell& c : rec.chosen)
            ASSERT_TRUE(kittest::SetValue(c, why)) << why;
        std::vector<int> typedIn;
        for (const ModeTarget& t : rec.targets) {
            SCOPED_TRACE(testing::Message() << "line " << t.line << ": " << t.control);
            CIDInputCalc* item = InputCalc(t.id);
            ASSERT_NE(item, nullptr);
            // The user's toggle takes a calculated figure to input; an input
            // the control made takes the figure as it is.
            if (item->GetICMode() == IDC_IC_CALC)
                ASSERT_EQ(item->ChangeICMode(IDC_IC_INPUT), 1);
            typedIn.push_back(item->GetICMode());
            EXPECT_TRUE(item->GetICMode() == IDC_IC_INPUT || item->GetICMode() == IDC_IC_INPUT_FIXED)
                << "mode " << item->GetICMode() << ": the user cannot type into it in this record";
            EXPECT_TRUE(kittest::SetValue({t.id, 0, t.value}, why)) << why;
        }
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());
        ASSERT_NO_FATAL_FAILURE(Open(key));
        for (std::size_t i = 0; i < rec.targets.size(); ++i) {
            const ModeTarget& t = rec.targets[i];
            EXPECT_EQ(kittest::ValueText(t.id, 0), t.value) << "line " << t.line << ": " << t.control;
            EXPECT_EQ(kittest::Mode(t.id), typedIn[i]) << "line " << t.line << ": " << t.control;
        }
        EXPECT_EQ(1, DestroyDataModel());
    }
}

VANTA_ON_BOTH_ENGINES(TypedValuesAtOpening);

}  // namespace
