// The month count on the date values of two field objects.
#include <gtest/gtest.h>

#include <memory>

#include "fields/IDObject.h"
#include "interchange/CmTxDateCalc.h"

namespace {

class MonthCountOnFields : public ::testing::Test {
protected:
    void SetUp() override { CIDObject::zInitializeIDObject(); }
    void TearDown() override
    {
        objects.clear();
        CIDObject::zInitializeIDObject();
    }

    void Date(int id, long yyyymmdd)
    {
        auto obj = std::make_unique<CIDInputDate>(id);
        if (yyyymmdd)
            obj->SetDateValue(CCmxIsValueFmDate(yyyymmdd));
        objects.push_back(std::move(obj));
    }

    std::vector<std::unique_ptr<CIDObject>> objects;
};

TEST_F(MonthCountOnFields, ReadsBothDatesByIdAndRow)
{
    Date(10, 20240401);
    Date(11, 20250331);
    Date(12, 0);  // a date field holding null
    auto amount = std::make_unique<CIDInputNumber>(13);
    amount->SetBCDValue(CCmxIsValueBCD(5));
    objects.push_back(std::move(amount));

    EXPECT_EQ(zCmTxGetCalcMonth(10, 0, 11, 0), 12);
    EXPECT_EQ(zCmTxGetCalcMonth(11, 0, 10, 0), -1);  // end before start
    EXPECT_EQ(zCmTxGetCalcMonth(10, 0, 12, 0), -1);  // null end
    EXPECT_EQ(zCmTxGetCalcMonth(10, 0, 99, 0), -1);  // no such field
    EXPECT_EQ(zCmTxGetCalcMonth(10, 0, 11, 1), -1);  // no such row
    EXPECT_EQ(zCmTxGetCalcMonth(10, 0, 13, 0), -1);  // not a date
}

}  // namespace
