// The search-dialog items as the factory makes them: the kinds of object,
// the initial positions, and the dates kept in step with their parts.
#include <gtest/gtest.h>

#include <typeinfo>

#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvKindMap.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

class KensakuItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetIDExceptionMode(0);
        CIDObject::zSetAutoCalc(1);
        // Every item of the dialog, made as the controller makes it.
        for (int id = 1090; id <= 1132; ++id) {
            if (!RvSetUpKindObject(id)) {
                ASSERT_EQ(SetUpCoreObjects(id), 1) << id;
            }
        }
    }
    void TearDown() override { kittest::DeleteMadeObjects(); }

    static void Set(int id, int value) { CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(value)); }
    static long Year(int id)
    {
        int y = 0, m = 0, d = 0;
        return CIDObject::zGetDateValue(id, 0).GetSeireki(y, m, d) ? y * 10000L + m * 100 + d : 0;
    }
};

TEST_F(KensakuItems, ConditionsStartAtTheFirstChoice)
{
    for (int id : {1090, 1092, 1096, 1098, 1105, 1107, 1109, 1110, 1113, 1119, 1125, 1127, 1129, 1131}) {
        EXPECT_EQ(CIDObject::zGetBCDValue(id, 0).GetLong(), 0) << id;
        Set(id, 3);
        CIDObject::zInitializeValue(id, 0);
        EXPECT_EQ(CIDObject::zGetBCDValue(id, 0).GetLong(), 0) << id;
    }
    for (int id : {1100, 1115, 1121})
        EXPECT_NE(dynamic_cast<CCmxIDInputGengo*>(CIDObject::zGetIDObject(id, 0)), nullptr) << id;
    for (int id : {1091, 1095, 1097, 1104, 1108})
        EXPECT_EQ(CIDObject::zIsGrowType(id), 1) << id;
    // Nothing else is the dialog's: 1133 is made by no link, and 1089 just
    // before the dialog is the last print-option flag, a plain flag that
    // starts TRUE.
    EXPECT_EQ(SetUpCoreObjects(1133), 0);
    ASSERT_EQ(SetUpCoreObjects(1089), 1);
    CIDObject* flag = CIDObject::zGetIDObject(1089, 0);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(typeid(*flag), typeid(CIDInputBOOL));
    EXPECT_TRUE(CIDObject::zGetBOOLValue(1089, 0) == 1);
}

TEST_F(KensakuItems, DatesFollowTheirParts)
{
    // The return year is a year of an era: Reiwa 6 is 2024, Reiwa 1 and Heisei 31 are 2019;
    // Heisei 32 is no year and is refused, the year staying Heisei 31.
    const struct {
        int era, year;
        long date;
    } years[] = {{5, 6, 20240101}, {5, 1, 20190101}, {4, 31, 20190101}, {4, 32, 20190101}};
    for (const auto& c : years) {
        Set(1100, c.era);
        Set(1101, c.year);
        EXPECT_EQ(Year(1099), c.date) << c.era << "/" << c.year;
    }
    EXPECT_EQ(CIDObject::zGetBCDValue(1101, 0).GetLong(), 31);
    // The engagement dates are whole dates of four parts.
    Set(1115, 5);
    Set(1116, 6);
    Set(1117, 4);
    Set(1118, 1);
    EXPECT_EQ(Year(1114), 20240401);
    Set(1118, 31);  // 31 April: refused, the date stays
    EXPECT_EQ(Year(1114), 20240401);
    EXPECT_EQ(CIDObject::zGetBCDValue(1118, 0).GetLong(), 1);
    // A date stored into the item goes into its parts; clearing it empties them.
    CIDObject::zSetDateValue(1120, 0, CCmxIsValueFmDate(2018, 12, 31));
    EXPECT_EQ(CIDObject::zGetBCDValue(1121, 0).GetLong(), 4);
    EXPECT_EQ(CIDObject::zGetBCDValue(1122, 0).GetLong(), 30);
    EXPECT_EQ(CIDObject::zGetBCDValue(1124, 0).GetLong(), 31);
    CIDObject::zInitializeValue(1120, 0);
    EXPECT_TRUE(CIDObject::zGetBCDValue(1121, 0).IsNull());
}

}  // namespace
