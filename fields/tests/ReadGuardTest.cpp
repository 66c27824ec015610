// The read guard: a read inside a Calc of an item outside the reader's read
// list fails with the reader, the item read and the row; what the list holds,
// the own value and what the allowance allows pass; with the guard off
// nothing is checked.
#include "fields/IDModeScope.h"
#include "fields/IDReadGuard.h"
#include "fields/tests/FieldTestKit.h"

#include <string>

using namespace fieldtest;

namespace {

class ReadGuard : public Registry {
protected:
    void TearDown() override
    {
        Registry::TearDown();
        CIDReadGuard::SetAllowance(nullptr);
        CIDReadGuard::TakeFaults();
    }

    // Item 1 a single input, item 2 an input of two rows, item 3 a
    // calculated item that reads 1 by its list and reads as body says.
    void MakeReader(CalcItem::Body body)
    {
        Input(1);
        Input(2, true);
        CIDObject::zSetArraySize(2, 2);
        CIDObject::zSetBCDValue(1, 0, Amount(10));
        CIDObject::zSetBCDValue(2, 0, Amount(20));
        CIDObject::zSetBCDValue(2, 1, Amount(21));
        Calc(3, std::vector<int>{1}, std::move(body));
    }

    // Recalculates everything; the fault's text, or "" when none was thrown.
    static std::string Fault()
    {
        try {
            CIDObject::zSetNonFixedAll();
            CIDObject::zCalcAll();
        } catch (const CIDReadGuardFault& fault) {
            return fault.what();
        }
        return "";
    }
};

// Every way a Calc body reads another item: the unlisted item 2 fails, read
// at row 1, with the reader's class, ID and row.
TEST_F(ReadGuard, AnUnlistedReadFailsWithTheReaderTheItemAndTheRow)
{
    const std::string expected =
        "read guard: fieldtest::CalcItem (item 3, row 0) read item 2 at row 1, which is not in its read list";
    struct Case {
        int line;
        const char* how;
        CalcItem::Body body;
    } cases[] = {
        {__LINE__, "amount by ID and row", [](CalcItem&) { return CIDObject::zGetBCDValue(2, 1); }},
        {__LINE__, "amount with a flag", [](CalcItem&) {
             int ok = 0;
             return CIDObject::zGetBCDValue(2, 1, &ok);
         }},
        {__LINE__, "text by ID and row", [](CalcItem&) {
             CIDObject::zGetStringValue(2, 1);
             return CCmxIsValueBCD();
         }},
        {__LINE__, "the object's own read", [](CalcItem&) { return CIDObject::zGetIDObject(2, 1)->GetBCDValue(); }},
        {__LINE__, "emptiness", [](CalcItem&) {
             CIDObject::zIsEmpty(2, 1);
             return CCmxIsValueBCD();
         }},
        {__LINE__, "the list's read first", [](CalcItem& self) {
             return self.GetBCDValue(1) + CIDObject::zGetBCDValue(2, 1);
         }},
    };
    CIDModeScope guard(CIDModeScope::ReadGuard, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Reset();  // first, so that the old objects unregister nothing
        objects.clear();
        MakeReader(c.body);
        EXPECT_EQ(Fault().substr(0, expected.size()), expected) << c.how;
        const std::vector<std::string> faults = CIDReadGuard::TakeFaults();
        ASSERT_EQ(faults.size(), 1u) << c.how;
        EXPECT_EQ(faults[0].substr(0, expected.size()), expected) << c.how;
    }
}

// An unlisted item that does not exist is read all the same (and would be
// stale once it is made): every read of it fails too.
TEST_F(ReadGuard, AReadOfAMissingItemFailsToo)
{
    const std::string expected =
        "read guard: fieldtest::CalcItem (item 3, row 0) read item 7 at row 2, which is not in its read list";
    struct Case {
        int line;
        const char* how;
        CalcItem::Body body;
    } cases[] = {
        {__LINE__, "amount", [](CalcItem&) { return CIDObject::zGetBCDValue(7, 2); }},
        {__LINE__, "text", [](CalcItem&) {
             CIDObject::zGetStringValue(7, 2);
             return CCmxIsValueBCD();
         }},
        {__LINE__, "flag", [](CalcItem&) {
             CIDObject::zGetBOOLValue(7, 2);
             return CCmxIsValueBCD();
         }},
        {__LINE__, "date", [](CalcItem&) {
             CIDObject::zGetDateValue(7, 2);
             return CCmxIsValueBCD();
         }},
        {__LINE__, "value", [](CalcItem&) {
             CIDObject::zGetIsValue(7, 2);
             return CCmxIsValueBCD();
         }},
        {__LINE__, "emptiness", [](CalcItem&) {
             CIDObject::zIsEmpty(7, 2);
             return CCmxIsValueBCD();
         }},
    };
    CIDModeScope guard(CIDModeScope::ReadGuard, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Reset();  // first, so that the old objects unregister nothing
        objects.clear();
        MakeReader(c.body);
        EXPECT_EQ(Fault().substr(0, expected.size()), expected) << c.how;
        CIDReadGuard::TakeFaults();
    }
}

// The row rule's read of a row item by a single reader goes to row 0; the
// fault names row 0 and the reader's row.
TEST_F(ReadGuard, TheRowRuleReadNamesItsRow)
{
    CIDModeScope guard(CIDModeScope::ReadGuard, 1);
    MakeReader([](CalcItem& self) { return self.GetBCDValue(2); });
    const CIDObject* reader = CIDObject::zGetIDObject(3, 0);
    try {
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        ADD_FAILURE() << "no fault";
    } catch (const CIDReadGuardFault& fault) {
        EXPECT_EQ(fault.Read().reader, reader);
        EXPECT_EQ(fault.Read().readerID, 3);
        EXPECT_EQ(fault.Read().readerRow, 0);
        EXPECT_EQ(fault.Read().id, 2);
        EXPECT_EQ(fault.Read().row, 0);
    }
}

// What the list holds, the own value and a Calc outside every list read
// freely; with the guard off, an unlisted read is not checked (as in the
// product) and gives its value.
TEST_F(ReadGuard, ListedReadsTheOwnValueAndAGuardOffPass)
{
    {
        CIDModeScope guard(CIDModeScope::ReadGuard, 1);
        MakeReader([](CalcItem& self) {
            self.GetBCDValue();
            CIDObject::zGetBCDValue(3, 0);
            return self.GetBCDValue(1);
        });
        EXPECT_EQ(Fault(), "");
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(3)), "10");
        // Outside a Calc nothing is checked.
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(2, 1)), "21");
    }
    EXPECT_EQ(CIDObject::zIsReadGuard(), 0);
    Reset();
    objects.clear();
    MakeReader([](CalcItem&) { return CIDObject::zGetBCDValue(2, 1); });
    EXPECT_EQ(Fault(), "");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(3)), "21");
    EXPECT_TRUE(CIDReadGuard::TakeFaults().empty());
}

// A fault that the code around the read swallows stays recorded.
TEST_F(ReadGuard, ASwallowedFaultStaysRecorded)
{
    CIDModeScope guard(CIDModeScope::ReadGuard, 1);
    MakeReader([](CalcItem&) {
        try {
            return CIDObject::zGetBCDValue(2, 1);
        } catch (const CIDReadGuardFault&) {
            return CCmxIsValueBCD();
        }
    });
    EXPECT_EQ(Fault(), "");
    const std::vector<std::string> faults = CIDReadGuard::TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("(item 3, row 0) read item 2 at row 1"), std::string::npos) << faults[0];
    EXPECT_TRUE(CIDReadGuard::TakeFaults().empty());
}

// The allowance decides on the reads outside the lists; WrittenInChain allows
// what the reader's own Calc wrote, and what an item that it reads (directly
// or through the lists of the items it reads) wrote, nothing else.
TEST_F(ReadGuard, WrittenInChainAllowsWhatTheChainWrote)
{
    CIDModeScope guard(CIDModeScope::ReadGuard, 1);
    CIDReadGuard::SetAllowance(CIDReadGuard::WrittenInChain);
    Input(1);
    Input(20);
    Input(21);
    // 10 writes 20 from 1; 11 reads 10 and 20; 13 reads 11 and 20; 12
    // reads 1 and 20, which no item of its chain writes; 14 writes 21 and
    // reads it back.
    Calc(10, std::vector<int>{1}, [](CalcItem& self) {
        CIDObject::zSetBCDValue(20, 0, self.GetBCDValue(1));
        return CCmxIsValueBCD();
    });
    Calc(11, std::vector<int>{10}, [](CalcItem&) { return CIDObject::zGetBCDValue(20, 0); });
    Calc(13, std::vector<int>{11}, [](CalcItem&) { return CIDObject::zGetBCDValue(20, 0); });
    Calc(14, std::vector<int>{1}, [](CalcItem& self) {
        CIDObject::zClearValue(21, 0);
        CIDObject::zSetBCDValue(21, 0, self.GetBCDValue(1) + Amount(1));
        return CIDObject::zGetBCDValue(21, 0);
    });
    CIDObject::zSetBCDValue(1, 0, Amount(5));
    EXPECT_EQ(Fault(), "");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(11)), "5");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(13)), "5");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(14)), "6");
    EXPECT_EQ(CIDReadGuard::WritersOf(20), std::vector<int>{10});
    EXPECT_EQ(CIDReadGuard::WritersOf(21), std::vector<int>{14});

    Calc(12, std::vector<int>{1}, [](CalcItem&) { return CIDObject::zGetBCDValue(20, 0); });
    EXPECT_NE(Fault().find("(item 12, row 0) read item 20 at row 0"), std::string::npos);
}

// The mode scope holds the guard like the registry's modes; a scope over
// every registry mode leaves it alone.
TEST_F(ReadGuard, TheModeScopeHoldsTheGuard)
{
    EXPECT_EQ(CIDObject::zIsReadGuard(), 0);
    {
        CIDModeScope on(CIDModeScope::ReadGuard, 1);
        EXPECT_EQ(CIDObject::zIsReadGuard(), 1);
        EXPECT_EQ(on.Saved(CIDModeScope::ReadGuard), 0);
        {
            CIDModeScope quiet(CIDModeScope::kAllModes, 0);
            EXPECT_EQ(CIDObject::zIsReadGuard(), 1);
        }
        {
            CIDModeScope off(CIDModeScope::ReadGuard, 0);
            EXPECT_EQ(CIDObject::zIsReadGuard(), 0);
        }
        EXPECT_EQ(CIDObject::zIsReadGuard(), 1);
    }
    EXPECT_EQ(CIDObject::zIsReadGuard(), 0);
}

}  // namespace
