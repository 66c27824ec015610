// Adjustments on change: the widow(er) items by sex, the family-employee
// items by blue/white kind, and the employee/director choice of the
// firm-customised foreign module.
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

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
