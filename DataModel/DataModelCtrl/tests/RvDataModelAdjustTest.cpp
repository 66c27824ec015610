// Adjustments on change: the widow(er) items by sex, the family-employee
// items by blue/white kind, and the employee/director choice of the
// firm-customised foreign module.
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "idlib/CmxIDInput.h"

#include <gtest/gtest.h>

namespace {

class Adjust : public helpertest::Items {
protected:
    static std::string At(int id, int row) { return fieldtest::Str(CIDObject::zGetBCDValue(id, row)); }
    static void Set(int id, int row, const char* v) { CIDObject::zSetBCDValue(id, row, CCmxIsValueBCD(v)); }
};

}  // namespace

TEST_F(Adjust, KafuKubunBySex)
{
    struct Case {
        const char* sexPosition;  // item 60: position 0 man (code 1), 1 woman (code 2)
        bool reset;
    };
    const Case cases[] = {{"0", true}, {"1", false}, {nullptr, false}};
    CRvDataModelCtrl ctrl(0, "/nonexistent/Rv52Data.map");
    for (const Case& c : cases) {
        Input(60);
        for (int id : {70, 72, 76, 71})
            Number(id, "1");
        if (c.sexPosition)
            Set(60, 0, c.sexPosition);
        ctrl.AdjustKafuKubun();
        for (int id : {70, 72, 76})
            EXPECT_EQ(At(id, 0), c.reset ? "<null>" : "1") << id;
        EXPECT_EQ(At(71, 0), "1");
        objects.clear();
        CIDObject::zInitializeIDObject();
    }
}

TEST_F(Adjust, SenjushaDataByColour)
{
    struct Case {
        const char* aosiro;  // item 9: 0 blue, 1 white, null empty
        int clearedFirst, clearedLast, rowFirst, rowLast;
    };
    const Case cases[] = {
        {"0", 129, 142, 319, 332},
        {"1", 103, 128, 293, 318},
        {nullptr, 103, 128, 293, 318},
    };
    CRvDataModelCtrl ctrl(0, "/nonexistent/Rv52Data.map");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aosiro ? c.aosiro : "empty");
        Input(9);
        if (c.aosiro)
            Set(9, 0, c.aosiro);
        for (int id = 103; id <= 142; ++id)
            Number(id, "1");
        Input(333, true);
        CIDObject::zSetArraySize(333, 2);
        for (int id = 293; id <= 332; ++id) {
            Input(id, true);
            CIDObject::zSetArraySize(id, 2);
            Set(id, 0, "1");
            Set(id, 1, "1");
        }
        ctrl.AdjustSenjushaData();
        for (int id = 103; id <= 142; ++id)
            EXPECT_EQ(At(id, 0), id >= c.clearedFirst && id <= c.clearedLast ? "<null>" : "1") << id;
        for (int id = 293; id <= 332; ++id)
            for (int row : {0, 1})
                EXPECT_EQ(At(id, row), id >= c.rowFirst && id <= c.rowLast ? "<null>" : "1") << id << "/" << row;
        objects.clear();
        CIDObject::zInitializeIDObject();
    }
}

TEST_F(Adjust, EmpDirChoiceUnchangedChangesNothing)
{
    CRvDataModelCtrl ctrl(0, "/nonexistent/Rv52Data.map");
    Number(25281, "0");
    Input(25943, true);
    Group(25977, {25943});
    CIDObject::zSetArraySize(25977, 1);
    Set(25943, 0, "5");
    ctrl.ZASK_BeforeChangeEmpDirSentaku();
    ctrl.ZASK_AfterChangeEmpDirSentaku();
    EXPECT_EQ(At(25943, 0), "5");
    // From 1 to 0: the company rows' item 25943 becomes 0.
    Set(25281, 0, "1");
    ctrl.ZASK_BeforeChangeEmpDirSentaku();
    Set(25281, 0, "0");
    ctrl.ZASK_AfterChangeEmpDirSentaku();
    EXPECT_EQ(At(25943, 0), "0");
}

namespace {

// The controller with the breakdown's re-mapping at hand.
class RemapCtrl : public CRvDataModelCtrl {
public:
    using CRvDataModelCtrl::CRvDataModelCtrl;
    using CRvDataModelCtrl::ModifiedAdjustSITE_SYO;
};

}  // namespace

// Form A's sheet (kind 10) was created; the selection now is form B without
// pages 3 and 4. Income kind 10 stands at position 5 of form A's list and at
// position 10 of form B's; linkage position 1 is hand entry, 0 the blank row,
// both offered to kind 10 whatever the documents.
TEST_F(Adjust, BreakdownRowsFollowTheNewFormSelection)
{
    struct Row {
        const char* attribute;  // 10584: 0 detail, 1 subtotal
        const char* kind;       // 10586
        const char* link;       // 10587
        const char* kindAfter;
        const char* linkAfter;
    };
    const Row rows[] = {
        {"0", "5", "1", "10", "1"},               // kind 10 entered by hand: re-numbered
        {"1", "1", "0", "1", "0"},                // a subtotal row keeps its method
        {"0", "5", "0", "10", "0"},               // kind 10, the blank linkage: re-numbered
        {"0", "99", "1", "<null>", "<null>"},     // no income kind: the row is reset
    };
    const int kinds[][3] = {{10, 1, 0}, {150, 1, 1}};  // kind, created (372), selected (371)
    Input(375, true);
    for (int id : {371, 372})
        Make(std::make_unique<CCmxIDGrowInputBOOL>(id));
    for (int id : {375, 371, 372})
        CIDObject::zSetArraySize(id, 2);
    for (int i = 0; i < 2; ++i) {
        Set(375, i, std::to_string(kinds[i][0]).c_str());
        CIDObject::zSetBOOLValue(372, i, CCmxIsValueBOOL(kinds[i][1]));
        CIDObject::zSetBOOLValue(371, i, CCmxIsValueBOOL(kinds[i][2]));
    }
    Number(9, "0");
    for (int id : {10584, 10586, 10587})
        Input(id, true);
    Group(10634, {10584, 10586, 10587});
    CIDObject::zSetArraySize(10634, 4);
    for (int r = 0; r < 4; ++r) {
        Set(10584, r, rows[r].attribute);
        Set(10586, r, rows[r].kind);
        Set(10587, r, rows[r].link);
    }
    RemapCtrl ctrl(0, "/nonexistent/Rv52Data.map");
    ctrl.ModifiedAdjustSITE_SYO();
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(At(10586, r), rows[r].kindAfter) << "row " << r;
        EXPECT_EQ(At(10587, r), rows[r].linkAfter) << "row " << r;
    }
}

// The same change of the form selection over rows linked to documents: the
// salary slips (3011) are selected and hold a row, the distribution-time
// foreign tax statement (490) is not. On form A salary is kind position 2 and
// the distribution-time kind 28 position 7; on form B salary is position 7.
// Linkage position 1 is the slip for salary and the statement for kind 28.
TEST_F(Adjust, BreakdownRowsWithoutTheirSourceAreReset)
{
    struct Row {
        const char* attribute;  // 10584: 0 detail, 1 subtotal
        const char* kind;       // 10586
        const char* link;       // 10587
        const char* kindAfter;
        const char* linkAfter;
    };
    const Row rows[] = {
        {"0", "2", "1", "7", "1"},             // salary from the slips, which hold data: re-numbered
        {"0", "7", "1", "<null>", "<null>"},   // kind 28 without its statement: reset
        {"1", "1", "0", "1", "0"},             // a subtotal row keeps its method
        {"0", "5", "1", "10", "1"},            // kind 10 entered by hand: re-numbered
    };
    const int kinds[][3] = {{10, 1, 0}, {150, 1, 1}, {3011, 0, 1}};  // kind, created (372), selected (371)
    Input(375, true);
    for (int id : {371, 372})
        Make(std::make_unique<CCmxIDGrowInputBOOL>(id));
    for (int id : {375, 371, 372})
        CIDObject::zSetArraySize(id, 3);
    for (int i = 0; i < 3; ++i) {
        Set(375, i, std::to_string(kinds[i][0]).c_str());
        CIDObject::zSetBOOLValue(372, i, CCmxIsValueBOOL(kinds[i][1]));
        CIDObject::zSetBOOLValue(371, i, CCmxIsValueBOOL(kinds[i][2]));
    }
    Number(9, "0");
    Texts(17620);
    CIDObject::zSetArraySize(17620, 1);
    CIDObject::zSetStringValue(17620, 0, CCmxIsValueString(CString("S1")));
    for (int id : {10584, 10586, 10587})
        Input(id, true);
    Group(10634, {10584, 10586, 10587});
    CIDObject::zSetArraySize(10634, 4);
    for (int r = 0; r < 4; ++r) {
        Set(10584, r, rows[r].attribute);
        Set(10586, r, rows[r].kind);
        Set(10587, r, rows[r].link);
    }
    RemapCtrl ctrl(0, "/nonexistent/Rv52Data.map");
    ctrl.ModifiedAdjustSITE_SYO();
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(At(10586, r), rows[r].kindAfter) << "row " << r;
        EXPECT_EQ(At(10587, r), rows[r].linkAfter) << "row " << r;
    }
}
