// KF1 linked amounts, internal codes, specified residential property, age in
// full years and the e-filing forms of telephone numbers and user IDs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataModel/helpers/items/RvRendoCodeETax.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

std::string S(const CCmxIsValueBCD& v) { return fieldtest::Str(v); }
CCmxIsValueString T(const char* text) { return fieldtest::Text(text); }

class FlagRows : public CIDInputBOOL {
public:
    explicit FlagRows(int id) : CIDInputBOOL(-1) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new FlagRows(GetID()); }
};

class RendoCodeItems : public Items {
protected:
    // Repeating texts with the given rows.
    void TextRowsOf(int id, const std::vector<const char*>& rows)
    {
        Texts(id);
        CIDObject::zSetArraySize(id, static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r])
                CIDObject::zSetStringValue(id, static_cast<int>(r), T(rows[r]));
    }
    // Repeating amounts with the given rows (nullptr: null).
    void AmountRows(int id, const std::vector<const char*>& rows)
    {
        Input(id, true);
        CIDObject::zSetArraySize(id, static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r])
                CIDObject::zSetBCDValue(id, static_cast<int>(r), CCmxIsValueBCD(rows[r]));
    }
    // The KF1 sources: the key "A" in row 1 of key column 18252 and "B" in
    // row 0 of 18298, with their amounts.
    void KF1Sheets(const char* selector)
    {
        Number(18166, selector);
        TextRowsOf(18252, {"X", "A"});
        AmountRows(18220, {"1", "100"});
        AmountRows(18206, {"2", "20"});
        AmountRows(18238, {"3", "30"});
        TextRowsOf(18298, {"B"});
        AmountRows(18276, {"500"});
        AmountRows(18291, {"600"});
        AmountRows(18279, {"1"});
        TextRowsOf(18322, {"C"});
        AmountRows(18302, {"700"});
        AmountRows(18315, {"800"});
        TextRowsOf(18346, {});
    }
};

TEST_F(RendoCodeItems, KF1LinkedAmountFirstSet)
{
    KF1Sheets("0");
    EXPECT_EQ(S(RvxGetKF1RendoValue(T("A"), 12454)), "100");
    EXPECT_EQ(S(RvxGetKF1RendoValue(T("B"), 12454)), "500");
    // No amount for 12457 in the first set; the key of the second set is not seen.
    EXPECT_EQ(S(RvxGetKF1RendoValue(T("A"), 12457)), "<null>");
    EXPECT_EQ(S(RvxGetKF1RendoValue(T("C"), 12454)), "<null>");
    EXPECT_EQ(S(RvxGetKF1RendoValue(T("A"), 11111)), "<null>");
}

TEST_F(RendoCodeItems, KF1LinkedAmountSecondSet)
{
    for (const char* selector : {"1", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(selector ? selector : "null");
        objects.clear();
        Reset();
        KF1Sheets(selector);
        EXPECT_EQ(S(RvxGetKF1RendoValue(T("A"), 12454)), "120");  // 18206 + 18220
        EXPECT_EQ(S(RvxGetKF1RendoValue(T("A"), 12457)), "30");
        EXPECT_EQ(S(RvxGetKF1RendoValue(T("B"), 12457)), "600");  // 18279 is 1
        EXPECT_EQ(S(RvxGetKF1RendoValue(T("C"), 12457)), "800");
        EXPECT_EQ(S(RvxGetKF1RendoValue(T("Z"), 12454)), "<null>");
        CIDObject::zSetBCDValue(18279, 0, CCmxIsValueBCD(2));
        EXPECT_EQ(S(RvxGetKF1RendoValue(T("B"), 12457)), "<null>");
        EXPECT_EQ(S(RvxGetKF1RendoValue(T("B"), 12454)), "500");
    }
}

TEST_F(RendoCodeItems, NextInternalCode)
{
    AmountRows(100, {"3", "7"});
    EXPECT_EQ(S(RvxGetZASKNaibuCode(100, 1)), "8");
    EXPECT_EQ(S(RvxGetZASKNaibuCode(100, 9)), "10");
    AmountRows(101, {nullptr, nullptr});
    EXPECT_EQ(S(RvxGetZASKNaibuCode(101, 1)), "2");
    AmountRows(102, {});
    EXPECT_EQ(S(RvxGetZASKNaibuCode(102, 1)), "1");
    EXPECT_EQ(S(RvxGetZASKNaibuCode(999, 5)), "5");  // no such item
}

TEST_F(RendoCodeItems, LargestSalaryRevenueCode)
{
    EXPECT_EQ(RvxGetKyuyotouSyunyuKeisanNaibuCode(), 1);
    AmountRows(24539, {"4", "12", nullptr, "-3"});
    Input(24540, true);
    EXPECT_EQ(RvxGetKyuyotouSyunyuKeisanNaibuCode(), 1);  // the group has no rows yet
    CIDObject::zSetArraySize(24540, 4);
    EXPECT_EQ(RvxGetKyuyotouSyunyuKeisanNaibuCode(), 12);
    CIDObject::zSetArraySize(24540, 1);
    EXPECT_EQ(RvxGetKyuyotouSyunyuKeisanNaibuCode(), 4);
}

TEST_F(RendoCodeItems, SpecifiedResidentialProperty)
{
    Make(std::make_unique<FlagRows>(50));
    CIDObject::zSetArraySize(50, 2);
    CIDObject::zSetBOOLValue(50, 0, CCmxIsValueBOOL(1));
    TextRowsOf(51, {"  41", "41"});
    TextRowsOf(52, {"41", "41"});
    TextRowsOf(53, {"12", "12"});
    TextRowsOf(54, {"41", "41"});
    EXPECT_EQ(RvxTokuteiKyojuuZaisanHantei(0, 50, 51, 52, 53, 54), 1);  // leading blanks removed
    EXPECT_EQ(RvxTokuteiKyojuuZaisanHantei(1, 50, 51, 52, 53, 54), 0);  // flag null
    EXPECT_EQ(RvxTokuteiKyojuuZaisanHantei(1, -1, 51, 52, 53, 54), 1);  // no flag
    EXPECT_EQ(RvxTokuteiKyojuuZaisanHantei(0, 50, 53, 52, 51, 54), 1);  // T3
    EXPECT_EQ(RvxTokuteiKyojuuZaisanHantei(0, 50, 53, 52, 53, 54), 0);  // T2 and T4 ignored
    TextRowsOf(55, {"41 ", "4１"});
    EXPECT_EQ(RvxTokuteiKyojuuZaisanHantei(0, -1, 55, 52, 53, 54), 0);  // trailing blank kept
}

TEST(Nanrei, AgeIncreasesOnTheBirthday)
{
    struct Case {
        int by, bm, bd, ry, rm, rd, age;
    };
    const Case cases[] = {
        {1980, 5, 10, 2024, 5, 10, 44}, {1980, 5, 10, 2024, 5, 9, 43},  {1980, 5, 10, 2024, 4, 30, 43},
        {1980, 5, 10, 2024, 6, 1, 44},  {1980, 1, 1, 2024, 12, 31, 44}, {1980, 12, 31, 2024, 1, 1, 43},
        {2000, 2, 29, 2023, 2, 28, 22}, {2000, 2, 29, 2023, 3, 1, 23},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RvxNanreiKeisan(CCmxIsValueFmDate(c.by, c.bm, c.bd), CCmxIsValueFmDate(c.ry, c.rm, c.rd)), c.age)
            << c.by << "-" << c.bm << "-" << c.bd << " on " << c.ry << "-" << c.rm << "-" << c.rd;
}

TEST_F(RendoCodeItems, TelephoneNumberForEFiling)
{
    struct Case {
        const char* number;
        const char *p1, *p2, *p3;
    };
    const Case cases[] = {
        {"03-1234-5678", "03", "1234", "5678"},
        {"0312345678", "03", "1234", "5678"},
        {"123456789012345", "123456", "8901", "2345"},  // first part of 7 digits keeps 6
        {"12345678-123456-1234567", "123456", "1234", "1234"},
        {"1234-5678", nullptr, "1234", "5678"},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number ? c.number : "null");
        objects.clear();
        Reset();
        TextRowsOf(60, {"x", c.number});
        TextRowsOf(61, {"old", "old"});
        TextRowsOf(62, {"old", "old"});
        TextRowsOf(63, {"old", "old"});
        RvxETaxCompatibleSplitTelNo(60, 1, 61, 62, 63, 1);
        EXPECT_EQ(TextAt(61, 1), c.p1 ? c.p1 : "<null>");
        EXPECT_EQ(TextAt(62, 1), c.p2 ? c.p2 : "<null>");
        EXPECT_EQ(TextAt(63, 1), c.p3 ? c.p3 : "<null>");
        EXPECT_EQ(TextAt(61, 0), "old");
    }
}

TEST(ETaxID, SixteenSingleByteCharactersInFourGroups)
{
    EXPECT_EQ(fieldtest::Str(RvxETaxIDSplitByHyphen(T("1234567890ABCDEF"))), "1234-5678-90AB-CDEF");
    EXPECT_EQ(fieldtest::Str(RvxETaxIDSplitByHyphen(T("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"))), "ｱｲｳｴ-ｵｶｷｸ-ｹｺｻｼ-ｽｾｿﾀ");
    EXPECT_EQ(fieldtest::Str(RvxETaxIDSplitByHyphen(T("1234567890ABCDE"))), "<null>");
    EXPECT_EQ(fieldtest::Str(RvxETaxIDSplitByHyphen(T("1234567890ABCDEFG"))), "<null>");
    // 16 bytes but double-byte characters: a group would cut one in half.
    EXPECT_EQ(fieldtest::Str(RvxETaxIDSplitByHyphen(T("123あ567890ABCDEF"))), "<null>");
    EXPECT_EQ(fieldtest::Str(RvxETaxIDSplitByHyphen(CCmxIsValueString())), "<null>");
}

}  // namespace
