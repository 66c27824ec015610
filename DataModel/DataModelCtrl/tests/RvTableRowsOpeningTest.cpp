// The rows of the pages' fixed tables in a record opened through the entry
// point with the installed catalogue: every printed table whose lines a
// control or line class fills only in the rows that exist has its lines in a
// new record and in the same record saved and opened again, on both engines;
// the figures that run through those lines reach the pages that take them; a
// stored record with more rows than a table's lines keeps them all.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"
#include "fields/IDModeScope.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace ctrltest;

namespace {

// Which record a table belongs to: the statements of one blue/white kind are
// opened only for that kind (position 0 blue, 1 white).
enum class Record { Both, Blue, White };

// Items first to last with the rows an opened record gives each.
struct TableRows {
    int line;
    Record record;
    int first, last;
    int rows;
};

// Worked out from the forms: the printed lines of each table, and for a
// stored table that holds several lists the most that one of its lists
// needs (the storage keeps a table's rows together).
const TableRows kTables[] = {
    // Blue statement page 2 and its other-income copy, blue agricultural
    // statement page 2: four printed family-employee lines (name, relation,
    // age, months, salary, bonus, their sum, further number) and the number
    // column of the agricultural page.
    {__LINE__, Record::Blue, 4043, 4050, 4},
    {__LINE__, Record::Blue, 6391, 6398, 4},
    {__LINE__, Record::Blue, 4774, 4782, 4},
    // White statements: three printed family-employee lines of the general
    // statement and its copy, two of the real-estate one, four of the
    // agricultural one, each with its number column.
    {__LINE__, Record::White, 5093, 5097, 3},
    {__LINE__, Record::White, 6720, 6724, 3},
    {__LINE__, Record::White, 5294, 5297, 2},
    {__LINE__, Record::White, 5503, 5507, 4},
    // Return page 2: the four premium lines, and the typed premium rows
    // stored with them.
    {__LINE__, Record::Both, 9324, 9327, 4},
    {__LINE__, Record::Both, 9572, 9576, 4},
    // Return page 2: the comprehensive-taxation table takes three lines, two
    // in each area at most (line 0 in area 1 and lines 1 and 2 in area 2, or
    // lines 0 and 1 in area 1), from three typed rows; the printed family
    // employees are stored in the same table and take its three rows.
    {__LINE__, Record::Both, 9307, 9318, 3},
    {__LINE__, Record::Both, 9451, 9463, 3},
    {__LINE__, Record::Both, 9565, 9570, 3},
    // Return page 2: the income breakdown prints four lines.
    {__LINE__, Record::Both, 9551, 9563, 4},
    // Return page 3: the transfer list's second group of four lines; the
    // first group of two lines and the typed rows share its table.
    {__LINE__, Record::Both, 9804, 9817, 4},
    {__LINE__, Record::Both, 9836, 9843, 4},
    // The confirmation sheets print 15 and 10 question lines.
    {__LINE__, Record::Both, 14892, 14892, 15},
    {__LINE__, Record::Both, 14937, 14937, 10},
    // The tax amount management table: one payment row for each of the
    // fifteen payment occasions.
    {__LINE__, Record::Both, 14617, 14617, 15},
    {__LINE__, Record::Both, 14619, 14626, 15},
    // Return form A page 2: the income breakdown of four lines as on form
    // B, the premium lines of the social insurance (three) and of the
    // small-enterprise mutual aid (two) over the shared premium lists.
    {__LINE__, Record::Both, 8842, 8854, 4},
    {__LINE__, Record::Both, 8855, 8861, 3},
    {__LINE__, Record::Both, 8862, 8868, 2},
    // The shared premium lists, which their control sizes: three social
    // insurance lines and two small-enterprise lines.
    {__LINE__, Record::Both, 9677, 9679, 3},
    {__LINE__, Record::Both, 9680, 9682, 2},
};

class TableRowsOpening : public InstalledCatalogueFixture, public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    dbtest::Engine TestEngine() const override { return GetParam(); }

    // What the open record lacks of the tables' rows, one line a fault: an
    // item that does not exist, another count of rows, a payment row
    // without the kind of its occasion.
    static std::vector<std::string> RowFaults(Record record)
    {
        std::vector<std::string> faults;
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        for (const TableRows& t : kTables) {
            if (t.record != Record::Both && t.record != record)
                continue;
            for (int id = t.first; id <= t.last; ++id) {
                const std::string at = "line " + std::to_string(t.line) + ": item " + std::to_string(id);
                if (!CIDObject::zGetGrowIDObject(id))
                    faults.push_back(at + " does not exist");
                else if (const int n = CIDObject::zGetArraySize(id); n != t.rows)
                    faults.push_back(at + " has " + std::to_string(n) + " rows, not " + std::to_string(t.rows));
            }
        }
        // The kind control gives payment row r the occasion r + 1.
        for (int r = 0; r < 15; ++r)
            if (Str(CIDObject::zGetBCDValue(14617, r)) != std::to_string(r + 1))
                faults.push_back("payment row " + std::to_string(r) + " has the kind " +
                                 Str(CIDObject::zGetBCDValue(14617, r)));
        return faults;
    }

    static std::string Amount(int id, int row = 0) { return Str(CIDObject::zGetBCDValue(id, row)); }
    static std::string TextAt(int id, int row = 0) { return Str(CIDObject::zGetStringValue(id, row)); }

    // Types an amount or a text as a user does: an input-or-calculated box
    // is switched to input first.
    static void Type(int id, int row, const char* amount)
    {
        if (auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row)))
            ic->SetICMode(IDC_IC_INPUT);
        CIDObject::zSetBCDValue(id, row, CCmxIsValueBCD(amount));
        ASSERT_EQ(Amount(id, row), amount) << "item " << id << " row " << row;
    }
    static void TypeText(int id, int row, const char* text)
    {
        if (auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row)))
            ic->SetICMode(IDC_IC_INPUT);
        CIDObject::zSetStringValue(id, row, Text(text));
        ASSERT_EQ(TextAt(id, row), text) << "item " << id << " row " << row;
    }
    // Opens the record, types the spouse into the basic information as a
    // family employee who counts on the statement of the flag, and the rest
    // of the input with type; then checks the open record, and again the
    // record saved and opened anew, and closes it.
    void SpouseAsFamilyEmployee(long key, int flag, const std::function<void()>& type,
                                const std::function<void()>& check)
    {
        ASSERT_NO_FATAL_FAILURE(Open(key));
        TypeText(79, 0, "山田花子");
        Type(98, 0, "1");  // relation: family employee
        CIDObject::zSetBOOLValue(flag, 0, CCmxIsValueBOOL(1));
        type();
        {
            SCOPED_TRACE("new");
            check();
        }
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());
        ASSERT_NO_FATAL_FAILURE(Open(key));
        {
            SCOPED_TRACE("stored");
            check();
        }
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
    }

    // Gives a column of a user's list rows rows (through its row group when
    // it has one).
    static void Rows(int id, int rows)
    {
        CIDObject* first = CIDObject::zGetGrowIDObject(id);
        ASSERT_NE(first, nullptr) << "item " << id;
        const int group = first->GetStructParent();
        CIDObject::zSetArraySize(group == -1 ? id : group, rows);
        ASSERT_EQ(CIDObject::zGetArraySize(id), rows) << "item " << id;
    }
};

// A record with every sheet kind, blue and white: each table has its lines
// when the record is new and when it is saved and opened again.
TEST_P(TableRowsOpening, EveryFixedTableHasItsLinesNewAndStored)
{
    for (const Record record : {Record::Blue, Record::White}) {
        SCOPED_TRACE(record == Record::Blue ? "blue" : "white");
        const long key = StoreEverySheet(record == Record::Blue ? 0 : 1);
        ASSERT_NO_FATAL_FAILURE(Open(key));
        EXPECT_EQ(std::vector<std::string>{}, RowFaults(record)) << "new";
        ASSERT_NO_FATAL_FAILURE(StoreAndClose());
        ASSERT_NO_FATAL_FAILURE(Open(key));
        EXPECT_EQ(std::vector<std::string>{}, RowFaults(record)) << "stored";
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
    }
}

// A catalogue whose premium table of page 2 lost its count: the record opens
// without the table's rows, and the check names each of its items.
TEST_P(TableRowsOpening, ATableWithoutItsCountIsFoundWithoutRows)
{
    std::ifstream in(catalogue, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    std::string faulty, line;
    int changed = 0;
    while (std::getline(lines, line)) {
        const std::size_t at = line.find(" n4 RvSISB_200_SyakaiShokibo ");
        if (at != std::string::npos) {
            line.replace(at, 4, " n  ");
            ++changed;
        }
        faulty += line + "\n";
    }
    ASSERT_EQ(changed, 9);
    std::ofstream(catalogue, std::ios::binary | std::ios::trunc) << faulty;

    ASSERT_NO_FATAL_FAILURE(Open(StoreEverySheet(0)));
    std::vector<std::string> expected;
    for (const TableRows& t : kTables)
        if (t.first == 9324 || t.first == 9572)
            for (int id = t.first; id <= t.last; ++id)
                expected.push_back("line " + std::to_string(t.line) + ": item " + std::to_string(id) +
                                   " has 0 rows, not 4");
    ASSERT_EQ(expected.size(), 9u);
    EXPECT_EQ(expected, RowFaults(Record::Blue));
    EXPECT_EQ(1, DestroyDataModel());
}

// The spouse works in the business as a family employee: salary 1,200,000
// and bonus 300,000 (basic information). The statement's first printed line
// names her, its total is 1,500,000 and page 1 takes the total; the return's
// page 2 prints her on its first family-employee row with her salaries of
// the blue statements, 1,500,000. The same after saving and opening again.
TEST_P(TableRowsOpening, TheSpouseAsAFamilyEmployeeReachesPageOne)
{
    const struct {
        int line;
        int kind;       // the statement's sheet kind
        int flag;       // the spouse counts on this statement
        int salary, bonus;
        int name;       // printed line: name
        int lineTotal;  // printed line: salary and bonus
        int total;      // the page's total of the lines
        int pageOne;    // page 1's line of the family employees
    } cases[] = {
        {__LINE__, 70, 103, 105, 106, 4043, 4049, 4024, 3942},   // blue general statement
        {__LINE__, 100, 121, 123, 124, 4774, 4780, 4685, 4630},  // blue agricultural statement
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        SpouseAsFamilyEmployee(
            StoreSheets({{30, 1}, {40, 1}, {c.kind, 1}}, 0), c.flag,
            [&] {
                Type(c.salary, 0, "1200000");
                Type(c.bonus, 0, "300000");
            },
            [&] {
                EXPECT_EQ(TextAt(c.name, 0), "山田花子");
                EXPECT_EQ(Amount(c.lineTotal, 0), "1500000");
                EXPECT_EQ(TextAt(c.name, 1), "<null>");
                EXPECT_EQ(Amount(c.total), "1500000");
                EXPECT_EQ(Amount(c.pageOne), "1500000");
                EXPECT_EQ(TextAt(9451, 0), "山田花子");
                EXPECT_EQ(Amount(9463, 0), "1500000");
                EXPECT_EQ(TextAt(9451, 1), "<null>");
            });
    }
}

// On a white statement the spouse, a family employee, worked 12 months in
// the business. The first printed line names her and shows the 12 months;
// with the entry switch set the total of months adds the printed lines:
// 12. The same after saving and opening again.
TEST_P(TableRowsOpening, TheSpouseAsAFamilyEmployeeOnAWhiteStatement)
{
    const struct {
        int line;
        int kind;        // the statement's sheet kind
        int flag;        // the spouse counts on this statement
        int months;      // the spouse's months in the basic information
        int name;        // printed line: name
        int monthsLine;  // printed line: months
        int switchItem;  // the total adds the printed lines while it is not 0
        int total;
    } cases[] = {
        {__LINE__, 110, 129, 130, 5093, 5096, 5077, 5076},  // general statement, three lines
        {__LINE__, 130, 135, 136, 5294, 5297, 5261, 5259},  // real-estate statement, two lines
        {__LINE__, 140, 138, 139, 5504, 5507, 5488, 5487},  // agricultural statement, four lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        SpouseAsFamilyEmployee(
            StoreSheets({{30, 1}, {40, 1}, {c.kind, 1}}, 1), c.flag,
            [&] {
                Type(c.months, 0, "12");
                Type(c.switchItem, 0, "1");
            },
            [&] {
                EXPECT_EQ(TextAt(c.name, 0), "山田花子");
                EXPECT_EQ(Amount(c.monthsLine, 0), "12");
                EXPECT_EQ(Amount(c.total), "12");
            });
    }
}

// Premiums typed on page 2 of return form B: 870,000 of social insurance in
// typed row 0, and 240,000 of small-enterprise mutual aid in typed row 5,
// beyond the page's four lines. The typed rows go to the page's lines in
// order (rows 0 and 1); the deductions of page 1 take them: social insurance
// 870,000, small-enterprise mutual aid 240,000, and the total of deductions
// 870,000 + 240,000 + the basic deduction 480,000 (no income: at most
// 24,000,000) = 1,590,000. Saved and opened again, the six typed rows are
// all there and the figures the same.
TEST_P(TableRowsOpening, TypedPremiumsReachPageOneAndEveryTypedRowIsKept)
{
    const long key = StoreSheets({{30, 1}, {40, 1}}, 0);
    ASSERT_NO_FATAL_FAILURE(Open(key));
    Type(9572, 0, "1");
    TypeText(9573, 0, "国民年金");
    Type(9574, 0, "870000");
    for (int id = 9572; id <= 9576; ++id)
        Rows(id, 6);
    Type(9572, 5, "2");
    TypeText(9573, 5, "小規模企業共済");
    Type(9574, 5, "240000");
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored" : "new");
        if (stored) {
            ASSERT_NO_FATAL_FAILURE(StoreAndClose());
            ASSERT_NO_FATAL_FAILURE(Open(key));
            EXPECT_EQ(CIDObject::zGetArraySize(9572), 6);
            EXPECT_EQ(Amount(9574, 5), "240000");
            EXPECT_EQ(TextAt(9573, 5), "小規模企業共済");
        }
        const struct {
            int line;
            int id, row;
            const char* value;
        } cells[] = {
            {__LINE__, 9324, 0, "1"},      {__LINE__, 9326, 0, "870000"}, {__LINE__, 9324, 1, "2"},
            {__LINE__, 9326, 1, "240000"}, {__LINE__, 9342, 0, "870000"}, {__LINE__, 9346, 0, "240000"},
            {__LINE__, 9023, 0, "870000"}, {__LINE__, 9025, 0, "240000"}, {__LINE__, 9063, 0, "1590000"},
        };
        for (const auto& c : cells)
            EXPECT_EQ(Amount(c.id, c.row), c.value) << "line " << c.line << ": item " << c.id;
        EXPECT_EQ(TextAt(9325, 0), "国民年金");
    }
    EXPECT_EQ(1, DestroyDataModel());
}

// A public-pension withholding slip with 120,000 of social insurance: the
// slip's premium is the page's first premium line (the typed rows are locked
// while the slips are selected), and page 1's social-insurance deduction
// takes it.
TEST_P(TableRowsOpening, APensionSlipsPremiumReachesTheDeduction)
{
    ASSERT_NO_FATAL_FAILURE(Open(StoreSheets({{30, 1}, {40, 1}, {3031, 1}}, 0)));
    Rows(17776, 1);
    Type(17776, 0, "120000");
    EXPECT_EQ(Amount(9324, 0), "1");
    EXPECT_EQ(TextAt(9325, 0), "源泉徴収分(社保)");
    EXPECT_EQ(Amount(9326, 0), "120000");
    EXPECT_EQ(Amount(9342), "120000");
    EXPECT_EQ(Amount(9023), "120000");
    EXPECT_EQ(1, DestroyDataModel());
}

// An income typed by hand reaches the first line of its page's table:
// - an occasional income (revenue 1,000,000, expenses 200,000) is line 0 of
//   area 1 of page 2's comprehensive-taxation table: the kind "一時", the
//   revenue, the expenses and the difference 800,000, with no bracketed
//   second figure (an occasional income has none); area 2 stays empty;
// - a long-term land transfer on page 3 (revenue 30,000,000, expenses
//   18,000,000) is line 0 of the transfer list's first group: the kind
//   "長期・一般", the expenses and the difference 12,000,000; the list's total
//   of differences is 12,000,000; the second group stays empty.
TEST_P(TableRowsOpening, AnIncomeTypedByHandIsItsPagesFirstLine)
{
    struct Cell {
        int id, row;
        const char* value;
        bool text;
    };
    const struct {
        int line;
        std::vector<SheetRow> sheets;
        int method;  // the dialog's entry method, set to 1: typed by hand
        std::vector<Cell> typed;
        std::vector<Cell> expected;
    } cases[] = {
        {__LINE__,
         {{30, 1}, {40, 1}},
         3068,
         {{3071, 0, "1000000", false}, {3072, 0, "200000", false}},
         {{9307, 0, "一時", true},
          {9308, 0, "1000000", false},
          {9309, 0, "200000", false},
          {9310, 0, "<null>", false},
          {9311, 0, "800000", false},
          {9313, 0, "<null>", true}}},
        {__LINE__,
         {{30, 1}, {40, 1}, {50, 1}},
         3115,
         {{3117, 0, "30000000", false}, {3118, 0, "18000000", false}},
         {{9804, 0, "長期・一般", true},
          {9806, 0, "18000000", false},
          {9808, 0, "12000000", false},
          {9820, 0, "12000000", false},
          {9804, 1, "<null>", true},
          {9811, 0, "<null>", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        ASSERT_NO_FATAL_FAILURE(Open(StoreSheets(c.sheets, 0)));
        Type(c.method, 0, "1");
        for (const Cell& t : c.typed)
            Type(t.id, t.row, t.value);
        for (const Cell& e : c.expected)
            EXPECT_EQ(e.text ? TextAt(e.id, e.row) : Amount(e.id, e.row), e.value) << "item " << e.id << " row " << e.row;
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
    }
}

// The payment rows of the tax amount management table take the kinds of
// their occasions by position as soon as a row changes, without a full
// recalculation: a kind typed over is put back, and a sixteenth row, which
// no occasion has, gets the kind 0.
TEST_P(TableRowsOpening, PaymentRowsTakeTheirKindsWhenARowChanges)
{
    ASSERT_NO_FATAL_FAILURE(Open(StoreSheets({{330, 1}}, 0)));
    ASSERT_EQ(CIDObject::zGetArraySize(14617), 15);
    CIDObject::zSetBCDValue(14617, 3, CCmxIsValueBCD(99));
    EXPECT_EQ(Amount(14617, 3), "4");
    ASSERT_NE(CIDObject::zAddIDObject(14617), nullptr);
    ASSERT_EQ(CIDObject::zGetArraySize(14617), 16);
    EXPECT_EQ(Amount(14617, 15), "0");
    EXPECT_EQ(Amount(14617, 14), "15");
    EXPECT_EQ(1, DestroyDataModel());
}

VANTA_ON_BOTH_ENGINES(TableRowsOpening);

}  // namespace
