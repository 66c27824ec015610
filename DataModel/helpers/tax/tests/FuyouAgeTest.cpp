// Ages counted as the tax law counts them, the age bands and the dependant
// kind, and the age on the deceased person's return.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataModel/helpers/tax/RvFuyouAge.h"
#include "DataModel/tests/fixtures/SheetSelKit.h"

using namespace helpertest;

namespace {

CCmxIsValueFmDate D(int y, int m, int d) { return CCmxIsValueFmDate(y, m, d); }

class DateInput : public CIDInputDate {
public:
    explicit DateInput(int id) : CIDInputDate(-1) { IDEntry(id, nullptr); }
};

TEST(FuyouAge, AgeOfTheYearWithTheFirstDaysOfJanuary)
{
    struct Case {
        int m, d, age, ageJyu;
    };
    const Case cases[] = {{1, 1, 70, 70}, {1, 2, 69, 70}, {1, 3, 69, 69}, {12, 31, 69, 69}, {2, 1, 69, 69}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + "/" + std::to_string(c.d));
        EXPECT_EQ(RvxAgeCalc(D(1955, c.m, c.d), D(2024, 6, 15)), c.age);
        EXPECT_EQ(RvxAgeCalcJyu(D(1955, c.m, c.d), D(2024, 6, 15)), c.ageJyu);
    }
}

TEST(FuyouAge, AgeBands)
{
    struct Case {
        const char* age;
        RvFuyouKubunCategory band;
    };
    const Case cases[] = {
        {nullptr, RvFuyouKubunCategoryIppan},  {"-1", RvFuyouKubunCategoryIppan},   {"0", RvFuyouKubunCategoryNensyou},
        {"15", RvFuyouKubunCategoryNensyou},   {"16", RvFuyouKubunCategoryIppan},   {"18", RvFuyouKubunCategoryIppan},
        {"19", RvFuyouKubunCategoryTokutei},   {"22", RvFuyouKubunCategoryTokutei}, {"23", RvFuyouKubunCategoryIppan},
        {"69", RvFuyouKubunCategoryIppan},     {"70", RvFuyouKubunCategoryRoujin},  {"105", RvFuyouKubunCategoryRoujin},
        {"15.9", RvFuyouKubunCategoryNensyou},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age ? c.age : "null");
        EXPECT_EQ(RvxFuyouKubunCategoryHantei(c.age ? CCmxIsValueBCD(c.age) : CCmxIsValueBCD()), c.band);
    }
}

class FuyouItems : public SheetSelItems {
protected:
    void Date(int id, int y, int m, int d)
    {
        if (!CIDObject::zGetIDObject(id, 0))
            Make(std::make_unique<DateInput>(id));
        CIDObject::zSetDateValue(id, 0, D(y, m, d));
    }
};

TEST_F(FuyouItems, DependantKindByBandAndPosition)
{
    struct Case {
        const char* age;
        int position;
        RvFuyouKubun kind;
    };
    const Case cases[] = {
        {"72", 1, RvFuyouKubunDoukyoRoushin}, {"72", 0, RvFuyouKubunRoujin},   {"40", 1, RvFuyouKubunNone},
        {"40", 0, RvFuyouKubunIppan},         {"20", 0, RvFuyouKubunTokutei},  {"20", 1, RvFuyouKubunNone},
        {"10", 0, RvFuyouKubunNensyou},       {nullptr, 0, RvFuyouKubunIppan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.age ? c.age : "null") + " at " + std::to_string(c.position));
        objects.clear();
        Reset();
        Number(300, c.age);
        Number(301, std::to_string(c.position).c_str());
        EXPECT_EQ(RvxFuyouKubunCategoryHantei(300, 0),
                  RvxFuyouKubunCategoryHantei(c.age ? CCmxIsValueBCD(c.age) : CCmxIsValueBCD()));
        EXPECT_EQ(RvxGetFuyouKubun(300, 301, 0), c.kind);
    }
}

TEST_F(FuyouItems, DependantAgeOfTheYearOrOnTheDeceasedPersonsDate)
{
    EXPECT_EQ(RvxGetFuyoAge(CCmxIsValueFmDate()), -1);
    Date(10, 2024, 12, 31);
    Date(400, 1980, 8, 1);
    EXPECT_EQ(RvxGetFuyoAge(400, 0), 44);
    EXPECT_EQ(RvxAgeCalc(D(1955, 1, 1), 10, 0), 70);
    EXPECT_EQ(RvxAgeCalcJyu(D(1955, 1, 2), 10, 0), 70);

    // The deceased person's return not selected: the date of 11811 is not used.
    MakeSheetRows({{410, false}});
    Date(11811, 2024, 6, 30);
    EXPECT_EQ(RvxGetFuyoAge(D(1980, 8, 1)), 44);

    // Selected: the full years on 30 June of a person born a day earlier.
    SetSheetRows({{410, true}});
    EXPECT_EQ(RvxGetFuyoAge(D(1980, 8, 1)), 43);
    EXPECT_EQ(RvxGetFuyoAge(D(1980, 7, 1)), 44);  // reached on the day before the birthday
    EXPECT_EQ(RvxGetFuyoAge(D(1980, 7, 2)), 43);
    EXPECT_EQ(RvxGetFuyoAge(400, 0), 43);

    // Selected but no date in 11811: the year of item 10.
    CIDObject::zClearValue(11811, 0);
    EXPECT_EQ(RvxGetFuyoAge(D(1980, 8, 1)), 44);
}

}  // namespace
