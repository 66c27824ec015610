// The dependant kind and the non-resident classification put right after
// the ages changed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/tax/RvFuyoKubunAdjust.h"
#include "DataModel/tests/fixtures/SheetSelKit.h"

namespace {

// A stand-in band: the age's tens digit (0 to 3), -1 without an age.
int TensBand(int id, int row)
{
    const CCmxIsValueBCD age = CIDObject::zGetBCDValue(id, row);
    return age.IsNull() ? -1 : age.GetInt() / 10;
}

class Dependants : public helpertest::SheetSelItems {
protected:
    void Rows(int count)
    {
        for (int id : {333, 268, 273, 275, 279})
            Input(id, true);
        Make(std::make_unique<helpertest::BoolRows>(277));
        for (int id : {333, 268, 273, 275, 277, 279})
            CIDObject::zSetArraySize(id, count);
    }
    static void Set(int id, int row, std::optional<int> v)
    {
        CIDObject::zSetBCDValue(id, row, v ? CCmxIsValueBCD(*v) : CCmxIsValueBCD());
    }
    static std::string At(int id, int row) { return fieldtest::Str(CIDObject::zGetBCDValue(id, row)); }
};

TEST_F(Dependants, NonResidentClassificationFromTheAge)
{
    struct Case {
        bool nonResident;
        std::optional<int> age;
        int disability;
        int before;
        const char* after;
    } cases[] = {
        {true, 29, 0, 0, "1"},  {true, 70, 0, 4, "1"},  {true, 30, 0, 1, "0"}, {true, 45, 2, 0, "3"},
        {true, 45, 0, 2, "2"},  {true, 45, 0, 4, "4"},  {true, 45, 0, 3, "0"}, {true, 69, 1, 3, "3"},
        {false, 29, 0, 1, "0"}, {false, 45, 1, 4, "0"}, {true, {}, 1, 2, "2"}, {true, {}, 0, 3, "0"},
    };
    const int n = static_cast<int>(std::size(cases));
    Rows(n);
    for (int i = 0; i < n; ++i) {
        CIDObject::zSetBOOLValue(277, i, CCmxIsValueBOOL(cases[i].nonResident ? 1 : 0));
        Set(268, i, cases[i].age);
        Set(275, i, cases[i].disability);
        Set(279, i, cases[i].before);
    }
    CRvxFuyoHikyojushaKubun::Adjust();
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(At(279, i), cases[i].after) << "row " << i;
}

TEST_F(Dependants, KindGoesBackToTheNewBandsInitialChoice)
{
    Rows(3);
    Set(268, 0, 15);
    Set(268, 1, 25);
    Set(268, 2, 35);
    for (int i = 0; i < 3; ++i)
        Set(273, i, 9);
    CRvxFuyoKubunAdjust adjust(TensBand, 1);
    Set(268, 0, 25);                   // band 1 → 2
    Set(268, 1, 35);                   // band 2 → 3
    CIDObject::zSetArraySize(333, 4);  // a row after the snapshot
    CIDObject::zSetArraySize(273, 4);
    CIDObject::zSetArraySize(268, 4);
    Set(268, 3, 5);
    Set(273, 3, 9);
    EXPECT_EQ(adjust.Adjust(), 1);
    EXPECT_EQ(At(273, 0), std::to_string(RvxGetFuyouKubunRounensyaInitValue()));
    EXPECT_EQ(At(273, 1), std::to_string(RvxGetFuyouKubunNensyouInitValue()));
    EXPECT_EQ(At(273, 2), "9");
    EXPECT_EQ(At(273, 3), "9");
}

TEST_F(Dependants, WithoutSnapshotNothingIsWritten)
{
    Rows(1);
    Set(268, 0, 15);
    Set(273, 0, 9);
    CRvxFuyoKubunAdjust adjust(TensBand, 0);
    Set(268, 0, 45);
    EXPECT_EQ(adjust.Adjust(), 0);
    EXPECT_EQ(At(273, 0), "9");
    adjust.GetCategory();
    Set(268, 0, 5);
    EXPECT_EQ(adjust.Adjust(), 1);
    EXPECT_EQ(At(273, 0), std::to_string(RvxGetFuyouKubunIppanInitValue()));
}

TEST_F(Dependants, RealAgeBandsByDefault)
{
    Rows(2);
    Set(268, 0, 30);
    Set(268, 1, 30);
    Set(273, 0, 9);
    Set(273, 1, 9);
    CRvxFuyoKubunAdjust adjust;
    Set(268, 0, 75);  // general to elderly
    Set(268, 1, 40);  // still general
    EXPECT_EQ(adjust.Adjust(), 1);
    EXPECT_EQ(At(273, 0), std::to_string(RvxGetFuyouKubunRounensyaInitValue()));
    EXPECT_EQ(At(273, 1), "9");
}

}  // namespace
