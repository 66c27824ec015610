// Row groups and CBrelIDHelper, searches and lookups, the row transaction,
// saved rows, CmxFormatString and the value-list entries.
#include "idlib/tests/IDLibTestKit.h"

using namespace idlibtest;

namespace {

// Row group 10 over a number with initial "0" (11), a text (12), a flag with
// initial FALSE (13), a row number (14) and a calculated double of 11 (15).
class Group : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        Make<CCmxIDGrowInputNumber>(11, "0");
        Make<CCmxIDGrowInputString>(12);
        Make<CCmxIDGrowInputBOOL>(13, FALSE);
        Make<CCmxIDGrowAutoNumber>(14, 0);
        Make<Doubled>();
        Make<RowGroup>(10, std::vector<int>{11, 12, 13, 14, 15});
    }

    class Doubled : public CIDCalcNumber {
    public:
        Doubled() : CIDCalcNumber(-1)
        {
            const int reads[] = {11, -1};
            IDEntry(15, reads);
        }

    protected:
        int SetIsGrowType() override { return 1; }
        int Calc() override
        {
            m_Value = GetBCDValue(11) * CCmxIsValueBCD(2);
            return 1;
        }

    private:
        CIDObject* CreateIDObject() override { return new Doubled(); }
    };

    static std::vector<int> Counts()
    {
        std::vector<int> counts;
        for (int id = 10; id <= 15; ++id)
            counts.push_back(CIDObject::zGetArraySize(id));
        return counts;
    }
};

TEST_F(Group, MembersGrowAndShrinkWithTheGroup)
{
    EXPECT_EQ(Counts(), std::vector<int>(6, 0));
    CIDObject* row = CIDObject::zAddIDObject(10);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetIdx(), 0);
    CIDObject::zAddIDObject(10);
    CIDObject::zAddIDObject(10);
    EXPECT_EQ(Counts(), std::vector<int>(6, 3));
    CIDObject::zSetBCDValue(11, 2, Amount("4"));
    EXPECT_EQ(At(15, 2), "8");
    CIDObject::zRemoveIDObject(10, 1);
    EXPECT_EQ(Counts(), std::vector<int>(6, 2));
    EXPECT_EQ(At(15, 1), "8");
    EXPECT_EQ(At(14, 1), "2");
    CIDObject::zRemoveIDObject(10, -1);
    EXPECT_EQ(Counts(), std::vector<int>(6, 0));
}

TEST_F(Group, InitialValueOfRowsWithExclusions)
{
    CIDObject::zSetArraySize(10, 2);
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(10, 0), 1);  // the row number and the double do not count
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(10, -1), 1);
    CIDObject::zSetStringValue(12, 1, Text("x"));
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(10, 0), 1);
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(10, 1), 0);
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(10, -1), 0);
    const int leaveText[] = {12, -1};
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(10, 1, leaveText), 1);
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(10, 1, {12, -1}), 1);
    CIDObject::zSetBCDValue(11, 1, Amount("0"));  // the initial value again
    CIDObject::zSetBOOLValue(13, 1, CCmxIsValueBOOL(1));
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(10, 1, leaveText), 0);
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(13, 1), 0);
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(13, 0), 1);
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(13, 5), 0);  // no such row
}

// A group date keeps in step with its parts, but it is an input: it counts.
TEST_F(Registry, GroupDateMemberCountsForTheInitialValue)
{
    Make<CCmxIDGrowGroupDate>(20, 21, 22, 23, 24);
    Make<CCmxIDGrowInputNumber>(25);
    Make<RowGroup>(26, std::vector<int>{20, 25});
    CIDObject::zSetArraySize(26, 1);
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(26, 0), 1);
    CIDObject::zSetDateValue(20, 0, CCmxIsValueFmDate(20240101L));  // no part objects: kept as stored
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(26, 0), 0);
    CBrelIDHelper::InitializeValue(26, 0);
    EXPECT_EQ(Str(CIDObject::zGetDateValue(20, 0)), "<null>");
}

TEST_F(Group, InitializeRowsOfTheGroup)
{
    CIDObject::zSetArraySize(10, 2);
    for (int r = 0; r < 2; ++r) {
        CIDObject::zSetBCDValue(11, r, Amount("7"));
        CIDObject::zSetStringValue(12, r, Text("t"));
    }
    const int keepText[] = {12, -1};
    EXPECT_EQ(CBrelIDHelper::InitializeValue(10, 1, keepText), 1);
    EXPECT_EQ(At(11, 1), "0");
    EXPECT_EQ(At(15, 1), "0");  // recalculated after the step
    EXPECT_EQ(TextAt(12, 1), "t");
    EXPECT_EQ(At(11, 0), "7");
    CBrelIDHelper::InitializeValue(10, -1);
    EXPECT_EQ(At(11, 0), "0");
    EXPECT_EQ(TextAt(12, 0), "<null>");
    EXPECT_EQ(CBrelIDHelper::IsInitialValue(10, -1), 1);
    EXPECT_EQ(CBrelIDHelper::InitializeValue(4242, 0), 0);
    // The group object's own initialisation puts its members back too.
    CIDObject::zSetBCDValue(11, 0, Amount("3"));
    CIDObject::zInitializeValue(10, 0);
    EXPECT_EQ(At(11, 0), "0");
}

TEST_F(Group, LastRecordAndLastPage)
{
    const int ignore[] = {11, 13, 14, 15, -1};  // the members that always hold something
    EXPECT_EQ(CBrelIDHelper::GetLastRecord(10, ignore), -1);
    EXPECT_EQ(CBrelIDHelper::GetLastPage(5, 10, ignore), 0);  // no rows
    CIDObject::zSetArraySize(10, 12);
    EXPECT_EQ(CBrelIDHelper::GetLastRecord(10, ignore), -1);  // rows without content
    EXPECT_EQ(CBrelIDHelper::GetLastRecord(10, nullptr), 11);
    const struct {
        int filled;  // rows 0 .. filled - 1 get a text
        int last;
        int page;  // at 5 rows a page
    } cases[] = {{1, 0, 1}, {5, 4, 1}, {6, 5, 2}, {10, 9, 2}, {11, 10, 3}};
    for (const auto& c : cases) {
        for (int r = 0; r < c.filled; ++r)
            CIDObject::zSetStringValue(12, r, Text("x"));
        EXPECT_EQ(CBrelIDHelper::GetLastRecord(10, ignore), c.last) << c.filled;
        EXPECT_EQ(CBrelIDHelper::GetLastPage(5, 10, ignore), c.page) << c.filled;
        EXPECT_EQ(CBrelIDHelper::GetLastPage(1, 10, {11, 13, 14, 15}), c.last + 1) << c.filled;
    }
    EXPECT_EQ(CBrelIDHelper::GetLastPage(0, 10, ignore), 0);
    EXPECT_EQ(CBrelIDHelper::GetLastRecord(12), 10);  // an item: its last row with a value
}

TEST_F(Group, SavedRowsPutBackAfterTheRowsWereRebuilt)
{
    CIDObject::zSetArraySize(10, 3);
    for (int r = 0; r < 3; ++r) {
        CIDObject::zSetBCDValue(11, r, CCmxIsValueBCD(r + 1));
        CIDObject::zSetStringValue(12, r, Text(r == 1 ? "" : "kept"));
    }
    CIDObject::zSetBOOLValue(13, 2, CCmxIsValueBOOL(1));
    CBrelIDObjectPushBackRowManage manage({11, 12, 13});
    std::vector<CBrelIDObjectPushBackRow*> kept;
    for (int r = 0; r < 3; ++r) {
        if (TextAt(12, r) != "kept")
            continue;
        kept.push_back(manage.CreatePushBackRow());
        kept.back()->Push(r);
    }
    CIDObject::zRemoveIDObject(10, -1);
    CIDObject::zSetArraySize(10, 3);
    CIDObject::zSetStringValue(12, 0, Text("linked"));
    for (std::size_t m = 0; m < kept.size(); ++m)
        EXPECT_EQ(kept[m]->Back(static_cast<int>(1 + m)), 1);
    EXPECT_EQ(TextAt(12, 0) + TextAt(12, 1) + TextAt(12, 2), "linkedkeptkept");
    EXPECT_EQ(At(11, 1) + At(11, 2), "13");
    EXPECT_EQ(Str(CIDObject::zGetBOOLValue(13, 2)), "1");
    EXPECT_EQ(At(15, 2), "6");
    EXPECT_EQ(manage.GetCount(), 2);
    EXPECT_EQ(manage.CreatePushBackRow()->Back(0), 0);  // nothing saved
}

TEST_F(Registry, CopyTakesTheTargetsKindAndKeepsItWhenTheSourceIsMissing)
{
    Make<CIDInputNumber>(1);
    Make<CIDInputString>(2);
    Make<CCmxIDInputGengo>(3, 0);
    Make<CIDInputCalcNumber>(4, IDC_IC_INPUT);
    CIDObject::zSetBCDValue(1, Amount("12.5"));
    CIDObject::zSetBCDValue(3, Amount("4"));
    EXPECT_EQ(CBrelIDHelper::Copy(2, 0, 1, 0, 1), 1);
    EXPECT_EQ(TextAt(2), "12.5");
    EXPECT_EQ(CBrelIDHelper::Copy(2, 0, 3, 0, 0), 1);
    EXPECT_EQ(TextAt(2), "平成");  // the era item's text
    EXPECT_EQ(CBrelIDHelper::Copy(4, 0, 1, 0, 1), 1);
    EXPECT_EQ(At(4), "12.5");
    CIDObject::zSetBCDValue(1, CCmxIsValueBCD());
    CBrelIDHelper::Copy(4, 0, 1, 0, 1);
    EXPECT_EQ(At(4), "<null>");  // null included
    CIDObject::zSetBCDValue(4, Amount("8"));
    EXPECT_EQ(CBrelIDHelper::Copy(4, 0, 1, 3, 1), 0);  // no source row
    EXPECT_EQ(At(4), "8");
    EXPECT_EQ(CBrelIDHelper::Copy(99, 0, 4, 0, 1), 0);
}

TEST_F(Registry, ModesOfItems)
{
    Make<CIDInputNumber>(1);
    Make<CIDCalcNumber>(2);
    Make<CIDInputCalcNumber>(3, IDC_IC_CALC);
    Make<CIDObject>(4);
    EXPECT_EQ(CBrelIDHelper::GetICMode(1, 0), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(CBrelIDHelper::GetICMode(2, 0), IDC_IC_CALC_FIXED);
    EXPECT_EQ(CBrelIDHelper::GetICMode(3, 0), IDC_IC_CALC);
    EXPECT_EQ(CBrelIDHelper::GetICMode(4, 0), 0);
    EXPECT_EQ(CBrelIDHelper::GetICMode(5, 0), 0);
    EXPECT_EQ(CBrelIDHelper::SetICMode(3, 0, IDC_IC_INPUT), 1);
    EXPECT_EQ(CBrelIDHelper::GetICMode(3, 0), IDC_IC_INPUT);
    EXPECT_EQ(CBrelIDHelper::SetICMode(3, 0, 9), 0);
    EXPECT_EQ(CBrelIDHelper::SetICMode(1, 0, IDC_IC_INPUT), 0);
}

TEST_F(Registry, InitializeAndDisableByTable)
{
    Make<CIDInputBOOL>(1);  // control
    Make<CIDInputNumber>(2, CCmxIsValueBCD("5"));
    Make<CIDInputNumber>(3, CCmxIsValueBCD("6"));
    CIDObject::zSetBCDValue(2, Amount("50"));
    CIDObject::zSetBCDValue(3, Amount("60"));
    CIDObject::zSetBOOLValue(1, CCmxIsValueBOOL(1));
    const CBrelIDInitializeItem entries[] = {{2, 1, 1}, {3, 1, 0}, {-1, 0, 0}};
    EXPECT_EQ(CBrelIDHelper::InitializeItem(entries), 1);
    EXPECT_EQ(At(2) + "," + At(3), "5,60");

    auto* text = Make<CCmxIDDisableInputString>(20);
    Make<CCmxIDDisableInputGroupDate>(21, 22, 23, 24, 25);
    auto* era = Make<CCmxIDInputGengo>(22, 0);
    auto* year = Make<CCmxIDInputNen>(23);
    Make<CCmxIDInputTuki>(24);
    auto* day = Make<CCmxIDInputHi>(25);
    auto* plain = Make<CCmxIDDisableInputNumber>(26);
    const CBrelIDDisableInputItem records[] = {{20, 0, 1}, {21, 5, 1}, {26, 0, 0}, {-1, 0, 0}};
    EXPECT_EQ(CBrelIDHelper::DisableInputUpdateItem(records, 1), 7);
    EXPECT_EQ(text->IsDisableInput(), 1);
    EXPECT_EQ(era->IsDisableInput() + year->IsDisableInput() + day->IsDisableInput(), 3);
    EXPECT_EQ(plain->IsDisableInput(), 0);
    const CBrelIDDisableInputItem open[] = {{21, 5, 0}, {-1, 0, 0}};
    CBrelIDHelper::DisableInputUpdateItem(open, 1);
    EXPECT_EQ(day->IsDisableInput(), 0);
    CIDObject::zSetStringValue(20, Text("still writable"));
    EXPECT_EQ(TextAt(20), "still writable");
}

TEST_F(Registry, TransactionRecalculatesOnceAtTheEnd)
{
    Make<CIDInputNumber>(1);
    Make<CIDInputNumber>(2);
    auto* sum = Make<Calculated<CIDCalcNumber>>(
        3, std::vector<int>{1, 2}, [](CIDObject& self) { return self.GetBCDValue(1) + self.GetBCDValue(2); });
    CIDObject::zCalcAll();
    const int before = sum->calcs;
    {
        CBrelIDObjectTransaction outer;
        CIDObject::zSetBCDValue(1, Amount("1"));
        {
            CBrelIDObjectTransaction inner;
            CIDObject::zSetBCDValue(2, Amount("2"));
        }
        EXPECT_EQ(CBrelIDObjectTransaction::GetDepth(), 1);
        EXPECT_EQ(CIDObject::zIsAutoCalc(), 0);
        EXPECT_EQ(sum->calcs, before);
    }
    EXPECT_EQ(CIDObject::zIsAutoCalc(), 1);
    EXPECT_EQ(At(3), "3");
    EXPECT_EQ(sum->calcs, before + 1);
}

// --- searches and lookups -----------------------------------------------------------------------

// A small master: kind (30), name (31) and flag (32) rows.
class Master : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        Make<CCmxIDGrowInputNumber>(30);
        Make<CCmxIDGrowInputString>(31);
        Make<CCmxIDGrowInputBOOL>(32);
        Make<RowGroup>(33, std::vector<int>{30, 31, 32});
        const struct {
            const char* kind;
            const char* name;
            int flag;
        } rows[] = {{"10", "first", 1}, {"20", "second", 0}, {"10", "third", 0}, {"", "fourth", 1}};
        CIDObject::zSetArraySize(33, 4);
        for (int r = 0; r < 4; ++r) {
            if (rows[r].kind[0])
                CIDObject::zSetBCDValue(30, r, Amount(rows[r].kind));
            CIDObject::zSetStringValue(31, r, Text(rows[r].name));
            CIDObject::zSetBOOLValue(32, r, CCmxIsValueBOOL(rows[r].flag));
        }
    }
};

TEST_F(Master, SearchValueFromARow)
{
    EXPECT_EQ(CmxSearchValue(30, 10, 0), 0);
    EXPECT_EQ(CmxSearchValue(30, 10, 1), 2);
    EXPECT_EQ(CmxSearchValue(30, CCmxIsValueBCD(20)), 1);
    EXPECT_EQ(CmxSearchValue(30, 30, 0), -1);
    EXPECT_EQ(CmxSearchValue(30, CCmxIsValueBCD(), 0), 3);  // a null value finds a null row
    EXPECT_EQ(CmxSearchValue(31, "third", 0), 2);
    EXPECT_EQ(CmxSearchValue(31, Text("second"), 0), 1);
    EXPECT_EQ(CmxSearchValue(31, CString("none"), 0), -1);
    EXPECT_EQ(CmxSearchValue(4242, 10, 0), -1);
    EXPECT_EQ(CmxSearchValue(30, 10, 9), -1);
}

TEST_F(Master, SearchValueWithConditions)
{
    Make<CIDInputString>(40);
    CIDObject::zSetStringValue(40, Text("third"));
    EXPECT_EQ(CmxSearchValue(CBrelSearchValueInfo(31, CMX_VALUE_STRING, 40, 0), 0), 2);
    EXPECT_EQ(CmxSearchValue({CBrelSearchValueInfo(30, 10), CBrelSearchValueInfo(32, CCmxIsValueBOOL(0))}, 0), 2);
    const CBrelSearchValueInfo list[] = {CBrelSearchValueInfo(30, 10), CBrelSearchValueInfo(31, "first"),
                                         CBrelSearchValueInfo()};
    EXPECT_EQ(CmxSearchValue(list, 0), 0);
    EXPECT_EQ(CmxSearchValue(list, 1), -1);
    CArray<CBrelSearchValueInfo> array;
    array.Add(CBrelSearchValueInfo(32, CCmxIsValueBOOL(1)));
    EXPECT_EQ(CmxSearchValue(array, 1), 3);
}

TEST_F(Master, Lookups)
{
    int row = 7;
    EXPECT_EQ(Str(CmxLookupValueString(30, 20, 31, &row)), "second");
    EXPECT_EQ(row, 1);
    EXPECT_EQ(Str(CmxLookupValueString(30, 99, 31, &row)), "<null>");
    EXPECT_EQ(row, -1);
    EXPECT_EQ(Str(CmxLookupValueBOOL(31, "fourth", 32, nullptr)), "1");
    EXPECT_EQ(Str(CmxLookupValueBOOL(31, "fifth", 32)), "<null>");
    EXPECT_EQ(Str(CmxLookupValueBCD(31, "third", 30)), "10");
}

TEST_F(Master, IndexArrays)
{
    CWordArray rows;
    rows.Add(99);
    EXPECT_EQ(CmxGetIndexArray(30, 10, rows, 1), 2);  // emptied first
    ASSERT_EQ(rows.GetSize(), 2);
    EXPECT_EQ(rows[0], 0);
    EXPECT_EQ(rows[1], 2);
    EXPECT_EQ(CmxGetIndexArray(30, 20, rows, 0), 1);  // appended
    ASSERT_EQ(rows.GetSize(), 3);
    EXPECT_EQ(rows[2], 1);
    const CBrelSearchValueInfo both[] = {CBrelSearchValueInfo(30, 10), CBrelSearchValueInfo(32, CCmxIsValueBOOL(0)),
                                         CBrelSearchValueInfo()};
    EXPECT_EQ(CmxGetIndexArray(both, rows, 1), 1);
    ASSERT_EQ(rows.GetSize(), 1);
    EXPECT_EQ(rows[0], 2);
    EXPECT_EQ(Str(CmxRangeSum(30, rows)), "10");
    EXPECT_EQ(CmxGetIndexArray(30, 77, rows, 1), 0);
    EXPECT_EQ(rows.GetSize(), 0);
}

TEST_F(Master, FormatStringTakesAnItemAndARowPerConversion)
{
    Make<CIDInputNumber>(41);
    CIDObject::zSetBCDValue(41, Amount("-3.75"));
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {std::string(CmxFormatString("%02d", 30, 0)), "10"},
        {std::string(CmxFormatString("%02d|%5s|", 30, 3, 31, 1)), "  |second|"},  // null: blanks
        {std::string(CmxFormatString("%s-%s", 31, 0, 31, 2)), "first-third"},
        {std::string(CmxFormatString("%d %.1f %x", 41, 0, 41, 0, 30, 1)), "-3 -3.8 14"},
        {std::string(CmxFormatString("%-4d|", 30, 1)), "20  |"},
        {std::string(CmxFormatString("%8s|", 31, 9)), "        |"},     // no such row
        {std::string(CmxFormatString("%d and %d", 30, 0)), "10 and "},  // no pair left
        {std::string(CmxFormatString("100%% %ld", 30, 2)), "100% 10"},
        {std::string(CmxFormatString("%*d", 30, 0)), "%*d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(ValueData, EntriesOfTheThreeKinds)
{
    CmxValueData item;
    item.SetValueData(12, 3);
    EXPECT_EQ(item.m_ID, 12);
    EXPECT_EQ(item.m_Idx, 3);
    EXPECT_TRUE(item.m_Value.IsNull());
    EXPECT_EQ(item.IsItemData(), 1);

    CmxValueData amount;
    amount.SetValueData(-1, -1, CCmxIsValueBCD("1200.50"), IDC_IC_INPUT);
    EXPECT_EQ(Str(amount.m_Value), "1200.5");
    EXPECT_EQ(amount.m_ICMode, IDC_IC_INPUT);
    EXPECT_EQ(amount.IsItemData(), 0);
    amount.SetValueData(-1, -1, CCmxIsValueBCD(), IDC_IC_CALC);
    EXPECT_TRUE(amount.m_Value.IsNull());

    CmxValueData text;
    text.SetValueData(-1, -1, Text("abc"), IDC_IC_CALC);
    EXPECT_EQ(Str(text.m_Value), "abc");

    CmxValueData marker;
    marker.SetInitializeData(-1, -1);
    EXPECT_EQ(marker.IsInitializeData(), 1);
    EXPECT_EQ(marker.m_DataKind, CmxValueData::KIND_INITIALIZE);

    class Lists : public CCmxSpecialBase {
    public:
        CmxValueData GetData(const CString& name, int index) override
        {
            CmxValueData d;
            if (name == "a")
                d.SetValueData(index, 0);
            return d;
        }
        int GetDataCount(const CString& name) override { return name == "a" ? 1 : 0; }
    };
    Lists lists;
    CCmxSpecialBase& base = lists;
    EXPECT_EQ(base.GetDataCount("a"), 1);
    EXPECT_EQ(base.GetData("a", 5).m_ID, 5);
    EXPECT_EQ(base.GetData("b", 0).m_ID, -1);
}

}  // namespace

namespace {

// Missing items read as null in the library's functions, also while the
// registry throws for a failed lookup.
TEST_F(Registry, MissingItemsNeverThrowInExceptionMode)
{
    Make<CIDInputNumber>(1);
    Make<CCmxIDGroupDate>(2, 3, 4, 5, 6);  // parts that do not exist
    CIDObject::zSetIDExceptionMode(1);
    EXPECT_EQ(Str(CmxSum(77, 0, -1)), "<null>");
    EXPECT_EQ(CmxSearchValue(77, 1, 0), -1);
    EXPECT_EQ(Str(CmxLookupValueString(77, 1, 78)), "<null>");
    EXPECT_EQ(CBrelIDHelper::Copy(1, 0, 77, 0, 1), 0);
    EXPECT_EQ(CBrelIDHelper::GetLastPage(10, 77, nullptr), 0);
    EXPECT_EQ(std::string(CmxFormatString("[%3d]", 77, 0)), "[   ]");
    EXPECT_EQ(CIDObject::zSetDateValue(2, CCmxIsValueFmDate(20240101L)), 1);
    EXPECT_EQ(Str(CIDObject::zGetDateValue(2)), "20240101");  // kept: no part exists
    bool thrown = false;                                      // the registry itself still throws
    try {
        CIDObject::zGetIDObject(77, 0);
    } catch (CIDObjectException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    CIDObject::zSetIDExceptionMode(0);
}

}  // namespace
