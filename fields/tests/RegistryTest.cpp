// Registration, lookups, the tables and unregistration.
#include "fields/tests/FieldTestKit.h"

#include <stdexcept>

using namespace fieldtest;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

TEST_F(Registry, SecondPlainObjectUnderAnIDBecomesRowOneAndKeepsTheFirstReadList)
{
    Input(1);
    Input(2);
    CalcItem* first = Calc(10, std::vector<int>{1});
    CalcItem* second = Calc(10, std::vector<int>{2});

    EXPECT_EQ(CIDObject::zGetArraySize(10), 2);
    EXPECT_EQ(first->GetIdx(), 0);
    EXPECT_EQ(second->GetIdx(), 1);
    EXPECT_EQ(CIDObject::zGetIDObject(10, 1), second);
    ASSERT_NE(second->GetRelation(), nullptr);
    ASSERT_EQ(second->GetRelation()->GetSize(), 1);
    EXPECT_EQ((*second->GetRelation())[0], 1);
    // A change of the second list's input reaches nothing.
    CIDObject::zCalcAll();
    CalcLog().clear();
    CIDObject::zSetBCDValue(2, Amount(5));
    EXPECT_TRUE(Log().empty());
    CIDObject::zSetBCDValue(1, Amount(5));
    EXPECT_EQ(Log(), (Pairs{{10, 0}, {10, 1}}));
}

TEST_F(Registry, FirstRegistrationSizesTheTablesAndGrowsThemInSteps)
{
    EXPECT_EQ(Probe::IDMax(), -1);
    Input(5000);
    EXPECT_EQ(Probe::IDMax(), 5000);
    EXPECT_EQ(Probe::TableSize(), 5120u);  // 1024 and four steps of 1024
    Input(7);
    EXPECT_EQ(Probe::IDMax(), 5000);

    // Before the first registration the sizes can be chosen.
    objects.clear();
    CIDObject::zInitializeIDObject();
    CIDObject::InitializeEnvironment(100, 50);
    Input(120);
    EXPECT_EQ(Probe::TableSize(), 150u);
    CIDObject::InitializeEnvironment(4000, 4000);  // too late: ignored
    Input(151);
    EXPECT_EQ(Probe::TableSize(), 200u);
}

TEST_F(Registry, LookupsOfMissingIDsAndRows)
{
    Input(3);
    Calc(8, std::nullopt, nullptr, /*rows=*/true);  // a repeating ID without rows
    Make(std::make_unique<InputItem>(9));
    CIDObject::zAddIDObject(9);  // not repeating: no row added

    struct Case {
        int id, row;
        bool found;
    } cases[] = {{3, 0, true},  {3, 1, false},     {3, -1, false}, {8, 0, false},
                 {4, 0, false}, {20000, 0, false}, {-1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CIDObject::zGetIDObject(c.id, c.row) != nullptr, c.found) << c.id << "," << c.row;

    EXPECT_EQ(CIDObject::zGetArraySize(3), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(8), 0);
    EXPECT_EQ(CIDObject::zGetArraySize(9), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(4), -1);
    EXPECT_EQ(CIDObject::zGetArraySize(20000), -1);
    EXPECT_EQ(CIDObject::zIsGrowType(8), 1);
    EXPECT_EQ(CIDObject::zIsGrowType(3), 0);
    EXPECT_EQ(CIDObject::zIsGrowType(20000), 0);
    EXPECT_NE(CIDObject::zGetGrowIDObject(8), nullptr);
    EXPECT_EQ(CIDObject::zGetKind(8), IDC_KIND_CALC);
    EXPECT_EQ(CIDObject::zGetKind(3), IDC_KIND_INPUT);
    EXPECT_EQ(CIDObject::zGetKind(4), IDC_KIND_PLAIN);

    CWordArray ids;
    ids.Add(77);
    CIDObject::zGetInstanceID(ids);
    std::vector<int> listed;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        listed.push_back(ids[i]);
    EXPECT_EQ(listed, (std::vector<int>{3, 8, 9}));
}

TEST_F(Registry, ReadsOfAmountsByIDAndRow)
{
    // An emptied registry has no tables at all: every read finds nothing.
    CIDObject::zInitializeIDObject();
    for (int id : {0, 5, -1, 70000}) {
        int ok = -1;
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(id, 0, &ok)), "<null>") << id;
        EXPECT_EQ(ok, 0) << id;
    }

    // Fields of every kind; 11 is an amount whose class reads its amount
    // through a slot of its own (twice the stored value).
    struct Doubled : CIDInputNumber {
        Doubled() : CIDInputNumber(-1) { IDEntry(11, nullptr); }
        int GetBCD(CCmxIsValueBCD& value) override
        {
            CIDInputNumber::GetBCD(value);
            value = value + value;
            return 1;
        }
    };
    Input(3)->SetBCDValue(CCmxIsValueBCD("4.5"));
    Make(std::make_unique<CIDInputCalcNumber>(10, IDC_IC_INPUT))->SetBCDValue(Amount(2));
    Make(std::make_unique<Doubled>())->SetBCDValue(CCmxIsValueBCD("4.5"));
    Make(std::make_unique<CIDInputString>(12))->SetStringValue(Text("12abc"));
    Make(std::make_unique<CIDInputBOOL>(13))->SetBOOLValue(CCmxIsValueBOOL(1));
    Make(std::make_unique<CIDInputDate>(14))->SetDateValue(CCmxIsValueFmDate(20240301L));
    Make(std::make_unique<CIDObject>(15));  // a plain object serves no amount

    const struct {
        int line;
        int id, row;
        const char* amount;
        int ok;
    } rows[] = {
        {__LINE__, 3, 0, "4.5", 1},
        {__LINE__, 3, 1, "<null>", 0},
        {__LINE__, 3, -1, "<null>", 0},
        {__LINE__, 4, 0, "<null>", 0},
        {__LINE__, 20000, 0, "<null>", 0},
        {__LINE__, -1, 0, "<null>", 0},
        {__LINE__, 10, 0, "2", 1},
        {__LINE__, 11, 0, "9", 1},
        {__LINE__, 12, 0, "12", 1},
        {__LINE__, 13, 0, "1", 1},
        {__LINE__, 14, 0, "20240301", 1},
        {__LINE__, 15, 0, "<null>", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "row at line " << r.line);
        int ok = -1;
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(r.id, r.row, &ok)), r.amount);
        EXPECT_EQ(ok, r.ok);
        // Without the flag: the form item classes use, whose common case
        // is inlined into them.
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(r.id, r.row)), r.amount);
        // The same read at row 0 from another item, by the row rule.
        if (r.row == 0 && r.id >= 0 && r.id < 20000) {
            ok = -1;
            EXPECT_EQ(Str(CIDObject::zGetIDObject(3, 0)->GetBCDValue(r.id, &ok)), r.amount);
            EXPECT_EQ(ok, r.ok);
            EXPECT_EQ(Str(CIDObject::zGetIDObject(3, 0)->GetBCDValue(r.id)), r.amount);
        }
        // The object's own value.
        if (CIDObject* obj = CIDObject::zGetIDObject(r.id, r.row)) {
            ok = -1;
            EXPECT_EQ(Str(obj->GetBCDValue(&ok)), r.amount);
            EXPECT_EQ(ok, r.ok);
            EXPECT_EQ(Str(obj->GetBCDValue()), r.amount);
        }
    }
}

TEST_F(Registry, InlinedAmountReadsFollowTheClassOfEachObject)
{
    // The inlined reads take an amount straight from an object of a class
    // they have seen keep it itself; an object of any other class, also one
    // of the same ID or one whose construction read it before its own class
    // existed, is read through its slot.
    struct Doubled : CIDInputNumber {
        explicit Doubled(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }
        int GetBCD(CCmxIsValueBCD& value) override
        {
            CIDInputNumber::GetBCD(value);
            value = value + value;
            return 1;
        }
    };
    // Reads itself by ID while its base part is all there is of it.
    struct SelfReading : CIDInputNumber {
        explicit SelfReading(int id) : CIDInputNumber(-1)
        {
            IDEntry(id, nullptr);
            SetBCDValue(CCmxIsValueBCD("4.5"));
            seen = Str(CIDObject::zGetBCDValue(id, 0));
            seenAgain = Str(CIDObject::zGetBCDValue(id, 0));
        }
        std::string seen, seenAgain;
    };
    struct DoubledLater : SelfReading {
        explicit DoubledLater(int id) : SelfReading(id) {}
        int GetBCD(CCmxIsValueBCD& value) override
        {
            SelfReading::GetBCD(value);
            value = value + value;
            return 1;
        }
    };
    // Item 30: row 0 a plain amount, row 1 a doubling one; item 31 the other
    // way round.
    Make(std::make_unique<CIDInputNumber>(30))->SetBCDValue(CCmxIsValueBCD("4.5"));
    Make(std::make_unique<Doubled>(30))->SetBCDValue(CCmxIsValueBCD("4.5"));
    Make(std::make_unique<Doubled>(31))->SetBCDValue(CCmxIsValueBCD("1.5"));
    Make(std::make_unique<CIDInputNumber>(31))->SetBCDValue(CCmxIsValueBCD("1.5"));
    ASSERT_EQ(CIDObject::zGetArraySize(30), 2);
    ASSERT_EQ(CIDObject::zGetArraySize(31), 2);
    const struct {
        int line;
        int id, row;
        const char* amount;
    } reads[] = {
        {__LINE__, 30, 0, "4.5"}, {__LINE__, 30, 1, "9"}, {__LINE__, 30, 0, "4.5"}, {__LINE__, 30, 1, "9"},
        {__LINE__, 31, 1, "1.5"}, {__LINE__, 31, 0, "3"},  {__LINE__, 31, 1, "1.5"}, {__LINE__, 31, 0, "3"},
        {__LINE__, 30, 1, "9"},   {__LINE__, 31, 0, "3"},
    };
    for (const auto& r : reads)
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(r.id, r.row)), r.amount) << "read at line " << r.line;
    // By the row rule from a single reader: row 0 of each.
    CIDObject* reader = Input(32);
    EXPECT_EQ(Str(reader->GetBCDValue(30)), "4.5");
    EXPECT_EQ(Str(reader->GetBCDValue(31)), "3");

    DoubledLater* later = Make(std::make_unique<DoubledLater>(33));
    EXPECT_EQ(later->seen, "4.5");  // a virtual call there would give the base's answer too
    EXPECT_EQ(later->seenAgain, "4.5");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Str(CIDObject::zGetBCDValue(33, 0)), "9") << pass;
        EXPECT_EQ(Str(reader->GetBCDValue(33)), "9") << pass;
    }
}

std::string FlagStr(const CCmxIsValueBOOL& v) { return v.IsNull() ? "<null>" : static_cast<int>(v) ? "1" : "0"; }
std::string DateStr(const CCmxIsValueFmDate& v)
{
    long yyyymmdd = 0;
    return !v.IsNull() && v.GetSeireki(yyyymmdd) ? std::to_string(yyyymmdd) : "<null>";
}

TEST_F(Registry, ReadsOfTextsFlagsAndDatesByIDAndRow)
{
    // An emptied registry has no tables at all: every read finds nothing.
    CIDObject::zInitializeIDObject();
    for (int id : {0, 5, -1, 70000}) {
        int ok = -1;
        EXPECT_EQ(Str(CIDObject::zGetStringValue(id, 0, &ok)), "<null>") << id;
        EXPECT_EQ(ok, 0) << id;
        ok = -1;
        EXPECT_EQ(FlagStr(CIDObject::zGetBOOLValue(id, 0, &ok)), "<null>") << id;
        EXPECT_EQ(ok, 0) << id;
        ok = -1;
        EXPECT_EQ(DateStr(CIDObject::zGetDateValue(id, 0, &ok)), "<null>") << id;
        EXPECT_EQ(ok, 0) << id;
    }

    // A text whose class reads its text through a slot of its own (in
    // brackets), and a date whose class reads its date through one of its
    // own (the next day).
    struct Bracketed : CIDInputString {
        Bracketed() : CIDInputString(-1) { IDEntry(22, nullptr); }
        int GetString(CCmxIsValueString& value) override
        {
            CIDInputString::GetString(value);
            value = Text("[") + value + Text("]");
            return 1;
        }
    };
    struct NextDay : CIDInputDate {
        NextDay() : CIDInputDate(-1) { IDEntry(28, nullptr); }
        int GetDate(CCmxIsValueFmDate& value) override
        {
            CIDInputDate::GetDate(value);
            value = CCmxIsValueFmDate(20240302L);
            return 1;
        }
    };
    Input(3)->SetBCDValue(CCmxIsValueBCD("4.5"));
    Make(std::make_unique<CIDInputString>(12))->SetStringValue(Text("abc"));
    Make(std::make_unique<CIDInputBOOL>(13))->SetBOOLValue(CCmxIsValueBOOL(1));
    Make(std::make_unique<CIDInputDate>(14))->SetDateValue(CCmxIsValueFmDate(20240301L));
    Make(std::make_unique<CIDObject>(15));  // a plain object serves nothing
    // Two objects under one ID: rows 0 and 1.
    Make(std::make_unique<CIDInputString>(20))->SetStringValue(Text("first"));
    Make(std::make_unique<CIDInputString>(20))->SetStringValue(Text("second"));
    Make(std::make_unique<CIDInputCalcString>(21, IDC_IC_INPUT))->SetStringValue(Text("sw"));
    Make(std::make_unique<Bracketed>())->SetStringValue(Text("x"));
    Make(std::make_unique<CIDInputBOOL>(23))->SetBOOLValue(CCmxIsValueBOOL(0));
    Make(std::make_unique<CIDInputCalcDate>(25, IDC_IC_INPUT))->SetDateValue(CCmxIsValueFmDate(20231231L));
    Make(std::make_unique<CIDInputNumber>(26))->SetBCDValue(Amount(20240229));
    Make(std::make_unique<NextDay>())->SetDateValue(CCmxIsValueFmDate(20240301L));
    // Two rows of a second ID, for the row rule.
    Make(std::make_unique<CIDInputDate>(27))->SetDateValue(CCmxIsValueFmDate(20230101L));
    Make(std::make_unique<CIDInputDate>(27))->SetDateValue(CCmxIsValueFmDate(20230102L));

    struct Row {
        int line;
        int id, row;
        const char* value;
        int ok;
    };
    const Row texts[] = {
        {__LINE__, 12, 0, "abc", 1},
        {__LINE__, 20, 0, "first", 1},
        {__LINE__, 20, 1, "second", 1},
        {__LINE__, 20, 2, "<null>", 0},
        {__LINE__, 20, -1, "<null>", 0},
        {__LINE__, 21, 0, "sw", 1},
        {__LINE__, 22, 0, "[x]", 1},
        {__LINE__, 3, 0, "4.5", 1},  // an amount's plain text
        {__LINE__, 13, 0, "1", 1},   // a set flag reads as "1"
        {__LINE__, 4, 0, "<null>", 0},
        {__LINE__, 20000, 0, "<null>", 0},
        {__LINE__, -1, 0, "<null>", 0},
        {__LINE__, 15, 0, "<null>", 0},
    };
    for (const Row& r : texts) {
        SCOPED_TRACE(::testing::Message() << "text row at line " << r.line);
        int ok = -1;
        EXPECT_EQ(Str(CIDObject::zGetStringValue(r.id, r.row, &ok)), r.value);
        EXPECT_EQ(ok, r.ok);
    }
    const Row flags[] = {
        {__LINE__, 13, 0, "1", 1},
        {__LINE__, 23, 0, "0", 1},
        {__LINE__, 14, 0, "<null>", 0},  // a date is no flag
        {__LINE__, 13, 1, "<null>", 0},
        {__LINE__, 4, 0, "<null>", 0},
        {__LINE__, 20000, 0, "<null>", 0},
        {__LINE__, 15, 0, "<null>", 0},
    };
    for (const Row& r : flags) {
        SCOPED_TRACE(::testing::Message() << "flag row at line " << r.line);
        int ok = -1;
        EXPECT_EQ(FlagStr(CIDObject::zGetBOOLValue(r.id, r.row, &ok)), r.value);
        EXPECT_EQ(ok, r.ok);
    }
    const Row dates[] = {
        {__LINE__, 14, 0, "20240301", 1},
        {__LINE__, 25, 0, "20231231", 1},
        {__LINE__, 26, 0, "20240229", 1},  // an amount is read as YYYYMMDD
        {__LINE__, 28, 0, "20240302", 1},
        {__LINE__, 27, 1, "20230102", 1},
        {__LINE__, 13, 0, "<null>", 0},  // a flag is no date
        {__LINE__, 27, 2, "<null>", 0},
        {__LINE__, 4, 0, "<null>", 0},
        {__LINE__, -1, 0, "<null>", 0},
        {__LINE__, 15, 0, "<null>", 0},
    };
    for (const Row& r : dates) {
        SCOPED_TRACE(::testing::Message() << "date row at line " << r.line);
        int ok = -1;
        EXPECT_EQ(DateStr(CIDObject::zGetDateValue(r.id, r.row, &ok)), r.value);
        EXPECT_EQ(ok, r.ok);
    }

    // Reads from another item by the row rule: the reader's own row where
    // both IDs have the same row count, else row 0; and an object's own
    // value.
    CIDObject* text0 = CIDObject::zGetIDObject(20, 0);
    CIDObject* text1 = CIDObject::zGetIDObject(20, 1);
    CIDObject* single = CIDObject::zGetIDObject(12, 0);
    int ok = -1;
    EXPECT_EQ(DateStr(text1->GetDateValue(27, &ok)), "20230102");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(DateStr(text0->GetDateValue(27, &ok)), "20230101");
    EXPECT_EQ(DateStr(single->GetDateValue(27, &ok)), "20230101");
    EXPECT_EQ(Str(single->GetStringValue(20, &ok)), "first");
    EXPECT_EQ(Str(text1->GetStringValue(22, &ok)), "[x]");
    EXPECT_EQ(FlagStr(text1->GetBOOLValue(23, &ok)), "0");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(FlagStr(text1->GetBOOLValue(14, &ok)), "<null>");
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(Str(text1->GetStringValue(&ok)), "second");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(FlagStr(CIDObject::zGetIDObject(13, 0)->GetBOOLValue(&ok)), "1");
    EXPECT_EQ(DateStr(CIDObject::zGetIDObject(28, 0)->GetDateValue(&ok)), "20240302");
    EXPECT_EQ(ok, 1);
}

TEST_F(Registry, IDsOutsideTheSixteenBitRangeRegisterNothing)
{
    InputItem* negative = Input(-5);
    InputItem* tooLarge = Input(70000);
    EXPECT_EQ(negative->GetID(), -1);
    EXPECT_EQ(tooLarge->GetID(), -1);
    EXPECT_EQ(Probe::IDMax(), -1);
    // Read-list entries that are no valid ID are left out of the list.
    Input(1);
    CalcItem* calc = Calc(2, std::vector<int>{1, -7, 70000, 1});
    ASSERT_NE(calc->GetRelation(), nullptr);
    EXPECT_EQ(calc->GetRelation()->GetSize(), 2);
}

TEST_F(Registry, DestroyingTheLastRowUnlinksTheReverseLists)
{
    Input(1);
    auto reader = std::make_unique<CalcItem>(2, std::vector<int>{1});
    auto second = std::make_unique<CalcItem>(3, std::vector<int>{1, 1});
    EXPECT_EQ(Probe::Readers(1), (std::vector<int>{2, 3, 3}));
    reader.reset();
    EXPECT_EQ(Probe::Readers(1), (std::vector<int>{3, 3}));
    EXPECT_EQ(CIDObject::zGetArraySize(2), -1);
    second.reset();
    EXPECT_TRUE(Probe::Readers(1).empty());
    // Later changes of the input mark nothing.
    CalcLog().clear();
    CIDObject::zSetBCDValue(1, Amount(3));
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Probe::Pending().empty());
}

TEST_F(Registry, DestroyingRowOneOfThreeRenumbersAndForcesTheRest)
{
    Input(1);
    CalcItem* row0 = Calc(10, std::vector<int>{1});
    auto row1 = std::make_unique<CalcItem>(10, std::vector<int>{1});
    CalcItem* row2 = Calc(10, std::vector<int>{1});
    CIDObject::zCalcAll();
    ASSERT_EQ(row2->GetIdx(), 2);

    row1.reset();
    EXPECT_EQ(CIDObject::zGetArraySize(10), 2);
    EXPECT_EQ(row2->GetIdx(), 1);
    EXPECT_EQ(CIDObject::zGetIDObject(10, 1), row2);
    EXPECT_EQ(row0->GetValueMode(), IDVALUE_NONFIX);
    EXPECT_EQ(row2->GetValueMode(), IDVALUE_NONFIX);
    CalcLog().clear();
    CIDObject::zCalcAll();  // forced: calculated though no input changed
    EXPECT_EQ(Log(), (Pairs{{10, 0}, {10, 1}}));
}

TEST_F(Registry, ACopyIsNotRegisteredAndItsDestructionLeavesTheOriginal)
{
    InputItem* original = Input(4);
    original->SetBCDValue(Amount(9));
    {
        CIDInputNumber copy(*original);
        EXPECT_EQ(copy.GetID(), 4);
        EXPECT_EQ(Str(copy.GetBCDValue()), "9");
    }
    EXPECT_EQ(CIDObject::zGetIDObject(4, 0), original);
    EXPECT_EQ(CIDObject::zGetArraySize(4), 1);
}

// Registers again from outside the constructor.
class ReRegistering : public CIDInputNumber {
public:
    explicit ReRegistering(int id) : CIDInputNumber(id) {}
    void Again(int id) { IDEntry(id, nullptr); }
};

TEST_F(Registry, ASecondEntryOfTheSameObjectIsIgnored)
{
    auto obj = std::make_unique<ReRegistering>(6);
    obj->Again(6);
    obj->Again(7);
    EXPECT_EQ(CIDObject::zGetArraySize(6), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(7), -1);
    obj.reset();
    EXPECT_EQ(CIDObject::zGetArraySize(6), -1);
}

TEST_F(Registry, ObjectsOutliveAResetSafely)
{
    // The objects of one registry: inputs, a calculation, a repeating ID with
    // rows and a row group.
    auto oldInput = std::make_unique<InputItem>(5);
    auto oldCalc = std::make_unique<CalcItem>(6, std::vector<int>{5});
    auto oldRows = std::make_unique<InputItem>(7, true);
    auto oldGroup = std::make_unique<GroupItem>(8, std::vector<int>{7});
    CIDObject::zSetArraySize(8, 3);
    ASSERT_EQ(CIDObject::zGetArraySize(7), 3);
    const long entriesBefore = Probe::EntryCount();
    EXPECT_EQ(entriesBefore, 4 + 3 + 3);
    // Values the reads have seen (and so noted the classes for), on a
    // single field and on a row of a repeating one.
    CIDObject::zSetBCDValue(5, Amount(3));
    CIDObject::zSetBCDValue(7, 1, Amount(4));
    ASSERT_EQ(Str(CIDObject::zGetBCDValue(5, 0)), "3");
    ASSERT_EQ(Str(CIDObject::zGetBCDValue(7, 1)), "4");

    CIDObject::zInitializeIDObject();
    EXPECT_EQ(Probe::IDMax(), -1);
    EXPECT_EQ(Probe::EntryCount(), 0);
    // The old objects still live, but no read reaches them any more.
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(5, 0)), "<null>");
    EXPECT_EQ(Str(CIDObject::zGetBCDValue(7, 1)), "<null>");
    EXPECT_EQ(CIDObject::zGetArraySize(7), -1);

    // A new registry under the same IDs.
    InputItem* input = Input(5);
    CalcItem* calc = Calc(6, std::vector<int>{5});
    InputItem* rows = Input(7, true);
    CIDObject::zSetArraySize(7, 2);

    // An old object whose ID lies beyond the new tables is a reader outside
    // them, refused also where the read itself is one the inlined path serves.
    CIDObject::zSetBCDValue(5, Amount(2));
    ASSERT_EQ(Str(CIDObject::zGetBCDValue(5, 0)), "2");
    ASSERT_EQ(Probe::IDMax(), 7);
    EXPECT_THROW(oldGroup->GetBCDValue(5), std::out_of_range);

    // The old objects' destructors find nothing to unregister.
    oldInput.reset();
    oldCalc.reset();
    oldGroup.reset();
    oldRows.reset();

    EXPECT_EQ(CIDObject::zGetIDObject(5, 0), input);
    EXPECT_EQ(CIDObject::zGetIDObject(6, 0), calc);
    EXPECT_EQ(CIDObject::zGetGrowIDObject(7), rows);
    EXPECT_EQ(CIDObject::zGetArraySize(7), 2);
    EXPECT_EQ(Probe::Readers(5), (std::vector<int>{6}));
    EXPECT_EQ(Probe::EntryCount(), 3 + 2);
    CIDObject::zSetBCDValue(5, Amount(11));
    EXPECT_EQ(Str(calc->GetBCDValue()), "11");
}

TEST_F(Registry, ARepeatingIDHoldsAtMost65535Rows)
{
    Input(30, true);
    EXPECT_EQ(CIDObject::zSetArraySize(30, 65536), 0);
    EXPECT_EQ(CIDObject::zGetArraySize(30), 65535);
    EXPECT_EQ(CIDObject::zAddIDObject(30), nullptr);
    EXPECT_EQ(CIDObject::zGetArraySize(30), 65535);
    EXPECT_EQ(CIDObject::zGetIDObject(30, 65534)->GetIdx(), 65534);
    EXPECT_EQ(CIDObject::zRemoveIDObjectAll(30), 1);
    EXPECT_EQ(CIDObject::zGetArraySize(30), 0);
}

TEST_F(Registry, TheRowRuleOfReadingAnotherItem)
{
    // 1 and 2 repeat with three rows, 3 with two, 5 and 6 with none; 4 is a
    // single field; 7 lies inside the tables but has neither rows nor a row
    // template.
    InputItem* t1 = Input(1, true);
    Input(2, true);
    Input(3, true);
    Input(4);
    InputItem* t5 = Input(5, true);
    Input(6, true);
    Input(8);
    CIDObject::zSetArraySize(1, 3);
    CIDObject::zSetArraySize(2, 3);
    CIDObject::zSetArraySize(3, 2);
    for (int row = 0; row < 3; ++row)
        CIDObject::zSetBCDValue(2, row, Amount(10 + row));
    CIDObject* row2 = CIDObject::zGetIDObject(1, 2);
    CIDInputNumber unregistered(-1);
    // A copy of row 1 of 3 keeps that row index after the row is gone.
    auto copy = std::make_unique<CIDInputNumber>(*static_cast<CIDInputNumber*>(CIDObject::zGetIDObject(3, 1)));

    struct Case {
        int line;
        const CIDObject* reader;
        int id;
        int row;
    } cases[] = {
        {__LINE__, row2, 2, 2},           // same row count: the own row
        {__LINE__, row2, 3, 0},           // another row count
        {__LINE__, row2, 4, 0},           // a single field
        {__LINE__, row2, 5, 0},           // a repeating ID without rows
        {__LINE__, row2, 7, 0},           // an ID without rows or template
        {__LINE__, row2, 900, 0},         // outside the tables
        {__LINE__, t1, 2, 0},             // a row template stands at no row
        {__LINE__, t5, 6, 0},             // a template without rows, another ID without rows
        {__LINE__, t5, 7, 0},             // ... an ID without rows or template
        {__LINE__, &unregistered, 2, 0},  // not registered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.reader->PeerRow(c.id), c.row);
    }

    // The member accessors follow the rule: the template reads row 0.
    EXPECT_EQ(Str(t1->GetBCDValue(2)), "10");
    CIDObject::zSetIDExceptionMode(1);
    EXPECT_NO_THROW(t1->GetBCDValue(2));
    CIDObject::zSetIDExceptionMode(0);
    EXPECT_EQ(Str(row2->GetBCDValue(2)), "12");
    EXPECT_EQ(Str(row2->GetBCDValue(3)), "<null>");  // row 0 of 3, never given a value
    // A reader outside the tables is refused by both forms.
    EXPECT_THROW(unregistered.GetBCDValue(2), std::out_of_range);
    EXPECT_THROW(unregistered.GetBCDValue(2, nullptr), std::out_of_range);

    // The own row missing: row 1 of 3 was copied, then 3 lost that row and
    // has one row, as 4 has. The copy stands at no row of 3 any more.
    ASSERT_EQ(copy->GetIdx(), 1);
    CIDObject::zRemoveIDObject(3, 1);
    ASSERT_EQ(CIDObject::zGetArraySize(3), 1);
    EXPECT_EQ(copy->PeerRow(4), 0);
    CIDObject::zSetBCDValue(4, 0, Amount(44));
    EXPECT_EQ(Str(copy->GetBCDValue(4)), "44");
    EXPECT_EQ(CIDObject::zGetIDObject(3, 0)->PeerRow(4), 0);
}

}  // namespace
