// The page controls of the forms kit: items that many statement pages carry
// with the same rule and their own items, written once here and given the
// page's IDs as tables.
//
// A control is a rule base like those of RvKit.h: its constructor takes the
// map, the item ID and the read list first, then its tables, so that a page
// declares it in one line and an offset copy moves every ID of the tables
// through its map:
//
//     inline constexpr RvFamilySource kFamilySources[] = {
//         {4065, 79, 261}, {4066, 80, 262}, {4067, 86, 268}, {4068, 104, 294}, {-1, -1, -1}};
//     inline constexpr RvFamilyList kFamily = {4073, 79, 98, 103, 333, 261, 286, 293, kFamilySources};
//     RV_ITEM(CRvKUAI_020_SenjushaAll_Ctrl, CRvFamilyList<CCmxIDCtrl>, 4074,
//             (79, 80, 86, 98, 103, 104, 261, 262, 268, 286, 293, 294, 333), kFamily);
//
// Tables are constexpr arrays of plain structs, ended by an entry whose first
// ID is -1; the control keeps a pointer to them. The typed base in the angle
// brackets is the item's base (a control item, a repeating text, ...); each
// control is compiled in the kit's sources for the bases listed at the end of
// this file.
//
// The entry-method choice of the detail tables (RvxGetAoKisaiHouhouSentaku
// at row 0) steers the page lines and the separate sheets: code 0 fills every
// line from the detail rows, code 1 puts the separate sheet's totals and
// "別紙合計" in the last line, code 2 clears every line and puts "別紙参照" in
// the first; the separate sheet shows the detail rows the page does not.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/engines/RvGenkaCalc.h"

#include <vector>

// --- family employees ------------------------------------------------------------------------------

// One member of the family-employee list and the items it is copied from:
// the spouse's item (at row 0) and the dependants' item (at the dependant's
// row); -1 where that person has no such item (the member stays as the new
// row made it).
struct RvFamilySource {
    int member;
    int spouse;
    int dependant;
};

// The family-employee list of a statement: the persons of the basic
// information whose relation is "専従者" (code 1) and whose flag for this
// statement is TRUE.
struct RvFamilyList {
    int list;               // the list's row group
    int spouseName;         // a spouse counts when the name is not null,
    int spouseRelation;     //   RvxGetHaigushaShinzokuKubunSentaku gives 1
    int spouseFlag;         //   and the statement's flag holds TRUE (row 0)
    int dependants;         // the dependants' row group
    int dependantName;      // a dependant row counts likewise, with
    int dependantRelation;  //   RvxGetFuyoShinzokuKubunValue at its row
    int dependantFlag;
    const RvFamilySource* members;  // ended by member -1
};

// The control that rebuilds the list: every row of the list goes, the list
// gets one row per counted person (none when nobody counts), the spouse first
// and the counted dependants in their order, each member copied from its
// source (CBrelIDHelper::Copy, one value each).
template <class B>
class CRvFamilyList : public CRvItemBase<B> {
public:
    CRvFamilyList(const CRvIdMap& map, int id, const int* reads, const RvFamilyList& list);

protected:
    int Calc() override;
    const RvFamilyList* m_List;
};

// What the last printed line of a column shows while the list has more
// persons than the page has lines.
enum class RvFamilyColumn {
    Copy,     // the list's row, as on every other line
    Others,   // "その他%d名" with the number of persons from that line on
    SumRest,  // the sum of the list member from that line to the last row
    Clear,    // nothing
};

// A printed column of the family employees. Reads (list member, list
// control). The page prints `lines` lines; with n rows in the list, line r
// shows the member's row r while r < n and nothing after; when n exceeds the
// lines, the last line shows what the column's kind says and the other lines
// their row. Input-or-calculated columns are made with mode 3 and given 4
// (kRvCalcFixed), so they always show the list.
inline constexpr RvIC kRvCalcFixed{IDC_IC_CALC, IDC_IC_CALC_FIXED};

template <class B>
class CRvFamilyLine : public CRvItemBase<B> {
public:
    CRvFamilyLine(const CRvIdMap& map, int id, const int* reads, int lines, RvFamilyColumn column, RvIC ic = {});

protected:
    int Calc() override;
    int m_Lines;
    RvFamilyColumn m_Column;
};

// --- page lines and separate sheets of detail rows --------------------------------------------------

// How a column's value is read and written.
enum RvColumnKind : int {
    RvAmountColumn = 1,
    RvTextColumn = 2,
    RvDateColumn = 3,
};

// One column of the page lines (or of a separate sheet's rows): the item that
// prints it, the item of the detail rows copied into it row for row, its
// kind, and what the page's total line shows in it: the separate sheet's item
// whose row 0 it takes (-1 clears the column there), or, with ordinaryRows,
// the sum of that sheet item over the sheet's ordinary rental rows.
struct RvColumn {
    int page;
    int detail;
    int kind;  // RvColumnKind
    int total = -1;
    bool ordinaryRows = false;
};

// The depreciation method text of a line (of the page or the separate sheet),
// from the detail row's method choice (RvxGetSyoukyakuSentaku): code 0 none,
// 1, 2 and 6 the row's method name, 3 the short text of code 3 with the
// line's acquisition month cleared, any other code its short text (an empty
// text for -1). For a row whose method is known and that is in the equal
// spreading of its last 5 % (the spreading test), the listed items of the
// line are cleared after.
struct RvMethodColumn {
    int choice;           // the detail rows' method choice
    int name;             // the detail rows' method name
    int text;             // the line's method text
    int month;            // the line's acquisition month
    int spreadClears[5];  // the line's items cleared for a row in equal spreading, -1-ended
    // The spreading test of a detail row; null takes RvxCalcGenkaGetKintouHantei
    // for the kind of the detail rows (the statement whose rows hold the
    // method choice).
    CCmxIsValueBOOL (*spreading)(RvxCalcGenkaIDKind kind, int row) = nullptr;
};

// The ordinary rows of a row group: the rows whose rental row attribute
// (RvxGetFudousanGyouZokuseiSentaku) is code 0. The attribute is read at the
// row itself, or, for the rows of a separate sheet, at the detail row that
// the sheet row shows (its source-row item; -1 for the detail rows
// themselves). A subtotal row or one without an attribute is left out.
struct RvOrdinaryRows {
    int rows;       // the row group, whose row count is walked
    int sourceRow;  // per row, the index of the detail row it shows; -1: none
    int attribute;  // the detail rows' attribute
};

// The printed lines of a page that show detail rows.
struct RvPageLines {
    const RvColumn* columns;                 // ended by page -1
    int lines;                               // printed lines, rows 0 to lines - 1
    int choice;                              // the entry-method choice
    int nameColumn;                          // takes "別紙合計" on the total line, "別紙参照" on line 0
    int sourceRow;                           // per line, the detail row shown; -1 on the total line and under code 2
    const RvMethodColumn* method = nullptr;  // depreciation lines only
    const RvOrdinaryRows* sheet = nullptr;   // for the columns totalled over ordinary rows
    // Further repeating items of the lines that no column writes (their print
    // copies, e-filing texts and checks), -1-ended.
    const int* lineItems = nullptr;
};

// The control that writes the page lines by the entry-method choice: code 0
// line r from detail row r for every line; code 1 the same but for the last
// line, which takes the totals of the columns and "別紙合計" (its method text
// cleared, its source row -1); code 2 every column of every line cleared,
// source rows -1 and "別紙参照" on line 0; any other code writes nothing.
// Whatever the code, every item of the lines (the columns, the method text,
// the source row and the further line items) first gets the page's lines
// where it has fewer rows (through its row group when it is a member of
// one): the printed table of a page has its lines before anything is
// written into them, also in a record that never stored them.
template <class B>
class CRvPageLines : public CRvItemBase<B> {
public:
    CRvPageLines(const CRvIdMap& map, int id, const int* reads, const RvPageLines& lines);

protected:
    int Calc() override;
    const RvPageLines* m_Lines;

private:
    void GiveLines();
    void ShowRow(int row);
    void ShowTotals(int row);
    void ClearLine(int row);
};

// How many detail rows the statement page keeps, by the entry-method code;
// the separate sheet shows the rest. withoutChoice is the count while the
// choice holds no listed position; -1 there leaves the sheet as it is.
struct RvKeptRows {
    int onCode0;
    int onCode1;
    int withoutChoice;
};

// The rows of a separate sheet: copies of the detail rows that the page does
// not keep.
struct RvSheetRows {
    const RvColumn* columns;  // page: the sheet's item, detail: the detail item
    int detailRows;           // the detail rows' row group
    int sheetRows;            // the sheet's row group
    int choice;               // the entry-method choice
    RvKeptRows kept;
    int sourceRow;                           // per sheet row, the index of the detail row it shows
    const RvMethodColumn* method = nullptr;  // depreciation sheets only
};

// The control that writes the sheet's rows: with N detail rows and c kept on
// the page, the sheet has N - c rows when N > c (none otherwise), and sheet
// row j shows detail row c + j (its columns, its method text, the index
// c + j). The sheet ends as a rebuild from nothing would leave it, but the
// rows it holds are written over rather than made anew: the rows beyond the
// count go, the missing ones are added at the end, and a row that already
// shows its detail row changes nothing, so that a change of one detail row
// reaches the sheet's readers and the view through that row alone.
template <class B>
class CRvSheetRows : public CRvItemBase<B> {
public:
    CRvSheetRows(const CRvIdMap& map, int id, const int* reads, const RvSheetRows& rows);

protected:
    int Calc() override;
    const RvSheetRows* m_Rows;

private:
    // The members of the sheet's row group that are neither written by the
    // control nor calculated.
    std::vector<int> UnwrittenMembers() const;
};

// Reads (choice, amount): the sum of the amount over the detail rows that the
// page does not keep (from row c to the last); null while the choice leaves
// the sheet as it is.
template <class B>
class CRvRowsNotKept : public CRvItemBase<B> {
public:
    CRvRowsNotKept(const CRvIdMap& map, int id, const int* reads, const RvKeptRows& kept);

protected:
    int Calc() override;
    const RvKeptRows* m_Kept;
};

// The sum of the amounts (-1-ended) over the ordinary rows, row by row and
// in the order listed; null while none of them holds a value there.
template <class B>
class CRvOrdinarySum : public CRvItemBase<B> {
public:
    CRvOrdinarySum(const CRvIdMap& map, int id, const int* reads, const RvOrdinaryRows& rows, const int* amounts);

protected:
    int Calc() override;
    const RvOrdinaryRows* m_Rows;
    const int* m_Amounts;
};

// Reads (choice, amount): the mark of a page line, TRUE when the amount at
// the own row holds a value; FALSE on the total line under code 1, on every
// line under code 2, and without an amount.
template <class B>
class CRvLineMark : public CRvItemBase<B> {
public:
    CRvLineMark(const CRvIdMap& map, int id, const int* reads, int lines);

protected:
    int Calc() override;
    int m_Lines;
};

// Reads (flag): a printed check mark, TRUE while the flag holds TRUE at the
// own row, else null (nothing printed).
template <class B>
class CRvCheckMark : public CRvItemBase<B> {
public:
    CRvCheckMark(const CRvIdMap& map, int id, const int* reads);

protected:
    int Calc() override;
};

// From which page count the page numbers have rows.
enum class RvPageRows {
    FromTwoPages,  // a count above 1: a sheet of one page prints no number
    FromOnePage,   // a count of 1 or more: one page prints "1/1"
};

// Reads (page count): the control that empties the page-number item and then
// gives it one row per page (the count's whole number, at most kRvMaxPages,
// the most its count takes) while the count is above 1, or from 1 on with
// RvPageRows::FromOnePage; a null count gives no rows.
template <class B>
class CRvPageCount : public CRvItemBase<B> {
public:
    CRvPageCount(const CRvIdMap& map, int id, const int* reads, int pageNumbers,
                 RvPageRows from = RvPageRows::FromTwoPages);

protected:
    int Calc() override;
    int m_PageNumbers;
    RvPageRows m_From;
};

// A page number of a separate sheet, one row per page: "k/n" at row k - 1,
// with n the page count item (nothing after the slash while it is null).
// The count is no read of its list: the page count control that reads it
// makes the rows afresh whenever it changes, and each new row calculates.
template <class B>
class CRvPageNumber : public CRvItemBase<B> {
public:
    CRvPageNumber(const CRvIdMap& map, int id, const int* reads, int pageCount);
    // The page count item, as this copy has it.
    int PageCountID() const { return this->Id(m_PageCount); }

protected:
    int Calc() override;
    int m_PageCount;
};

// --- the balance sheet -------------------------------------------------------------------------------
// The switch that leaves the balance sheet out is CRvFlagOf<CIDCalcBOOL> with
// RvTest::IsTrue over the page's input flag; the calculated items of the page
// read it first and give null while it holds TRUE: totals as CRvChain with
// the guard 'G', copies as CRvGatedCopy with RvGate::WhenNotTrue.

// Reads (switch): while the switch holds TRUE, every row of every item of the
// clear list (-1-ended) is put back to its initial value and mode; an ID
// without an item is skipped. Nothing while it is FALSE.
template <class B>
class CRvClearList : public CRvItemBase<B> {
public:
    CRvClearList(const CRvIdMap& map, int id, const int* reads, const int* clearList);

protected:
    int Calc() override;
    const int* m_Ids;
};

// Reads (switch, Western year, closing month text, closing day text,
// fallback): the closing date of the balance-sheet heading, from the year and
// the month and day texts (read as atoi reads them). Over an amount base the
// era code of the date (its text is the era's name), over a text base its
// two-digit era year ("YY"); for a date that is no calendar date, the
// fallback item's value (the return's era, or its era-year text). Null while
// the switch holds TRUE.
template <class B>
class CRvClosingDate : public CRvItemBase<B> {
public:
    CRvClosingDate(const CRvIdMap& map, int id, const int* reads);

protected:
    int Calc() override;
    // The era box prints the era's name (first name form); null prints
    // nothing.
    int GetString(CCmxIsValueString& value) override;
};

// --- the statements in the print-selection lists ---------------------------------------------------------
// A print-selection dialog lists each statement of the return: a row of the
// statement list and of the OCR list (title and sheet kind), the statement's
// pages in its page list (name, page code 10 to 40, variant code 10), then
// its annex and its separate sheets when they are in use.

// A list of sheets: its row group and the members a row is written into.
struct RvSheetList {
    int list;
    int name;  // text
    int kind;  // the sheet kind, an amount
};

// A statement's page list: its row group and the members written (a new
// row's other members, such as its selected flag, keep their initial values).
struct RvPageList {
    int list;
    int name;     // text
    int page;     // page code
    int variant;  // variant code
};

// The annex that a statement may carry: its sheet kind (-1: none) and the
// page and variant codes of its row.
struct RvAnnex {
    int kind;
    int page;
    int variant;
};

// A separate sheet of a statement: the detail rows it continues (their row
// group), the sheet's source-row item (per sheet row, the detail row shown,
// ascending), the detail members that do not tell whether a row is used
// (-1-ended), and the sheet kind and variant code of its row. rows -1: none.
struct RvSeparateSheet {
    int rows;
    int sourceRows;
    int ignored[4];
    int kind;
    int variant;
};

class CRvKeptLists;

struct RvStatementPages {
    int kind;   // the statement's sheet kind
    int pages;  // 4 for the blue statements, 2 for the white ones
    RvSheetList statements;
    RvSheetList ocr;
    RvPageList pageList;
    RvAnnex annex;
    RvSeparateSheet sheets[2];
};

// Lists a statement: nothing without its title; with the title, a row in the
// statement list and in the OCR list; then a page row per page while the
// page names exist (the keep copy's names: type 64, 128, 256, 512). 1 when
// every page was listed; then the annex row (when the annex kind has a
// title) and a row per separate sheet that is in use (RvLastUsedSheetRow 0
// or more, and a title) follow, with page code 10 for a sheet. 0 otherwise,
// and nothing more is listed. The rows are written into the control's kept
// lists (RvListBuilder.h), which must hold the statement's three lists.
int RvListStatementPages(const RvStatementPages& statement, CRvKeptLists& lists);

// The position, counted from the sheet's first row, of the last sheet row
// whose detail row is used: a member of the detail rows that is not
// calculated and not ignored holds a value other than its initial value
// there. -1 when the sheet has no rows or no used row.
int RvLastUsedSheetRow(int rows, int sourceRows, const int* ignored);

// One statement kind's page list, for the page view of the chosen statement.
struct RvPageListSource {
    int kind;  // ended by kind -1
    int list;
    int selected;  // flag
    int name;      // text
    int page;      // page code
    int variant;   // variant code
};

// The page view of the statement chosen in the dialog: the choice holds a
// row of the statement list, whose kind picks the page list shown.
struct RvPageListView {
    int choice;                         // the chosen row of the statement list
    int statementKinds;                 // the statement list's kind member
    int view;                           // the view's row group
    int selected, name, page, variant;  // its members
    const RvPageListSource* sources;
};

// The control that refills the view: every row goes; for a kind that the
// table lists, the view gets the page list's rows, each with its selected
// flag, name, page code and variant code.
template <class B>
class CRvPageListViewCtrl : public CRvItemBase<B> {
public:
    CRvPageListViewCtrl(const CRvIdMap& map, int id, const int* reads, const RvPageListView& view);

protected:
    int Calc() override;
    const RvPageListView* m_View;
};

// --- the medical-practice attachments ---------------------------------------------------------------------
// Both the blue and the white attachment for doctors split the expenses by
// the share of free medical care and compute the deemed expenses of the
// social-insurance fees; the items below carry those rules. IDs are given as
// arguments, in whatever order the item reads them.

// The share of free care in percent: null while the base amount is null;
// else the share of the days method when the ratio method
// (RvxGetSinryouWariaiSentaku at row 0) is code 0, and the share of the
// revenue method for any other code.
template <class B>
class CRvRatioShare : public CRvItemBase<B> {
public:
    CRvRatioShare(const CRvIdMap& map, int id, const int* reads, int base, int method, int daysShare, int revenueShare,
                  RvIC ic = {});

protected:
    int Calc() override;
    int m_Base, m_Method, m_Days, m_Revenue;
};

// The free-care part of an amount: (amount - taken out) × share ÷ 100 +
// added, rounded up to a whole amount; null while the amount and the added
// amount are both null. -1 for an amount the rule does not have (taken out,
// added).
template <class B>
class CRvShareOfAmount : public CRvItemBase<B> {
public:
    CRvShareOfAmount(const CRvIdMap& map, int id, const int* reads, int amount, int takenOut, int share, int added,
                     RvIC ic = {});

protected:
    int Calc() override;
    int m_Amount, m_TakenOut, m_Share, m_Added;
};

// The deemed expenses of the social-insurance fees: fees × rate ÷ 100 +
// fixed addition, rounded up to a whole amount; null without fees, for fees
// above 50,000,000 or a total revenue above 70,000,000 (both limits pass).
template <class B>
class CRvDeemedExpenses : public CRvItemBase<B> {
public:
    CRvDeemedExpenses(const CRvIdMap& map, int id, const int* reads, int fees, int totalRevenue, int rate, int addition,
                      RvIC ic = {});

protected:
    int Calc() override;
    int m_Fees, m_Total, m_Rate, m_Addition;
};

// --- instantiations compiled once in the kit's sources ----------------------------------------------

// clang-format off
#define RV_KIT_CONTROL_INSTANCES(X)               \
    X(CRvFamilyList, CCmxIDCtrl)                  \
    X(CRvFamilyLine, CRvRows<CIDInputCalcString>) \
    X(CRvFamilyLine, CRvRows<CIDInputCalcNumber>) \
    X(CRvFamilyLine, CRvRows<CIDCalcString>)      \
    X(CRvFamilyLine, CRvRows<CIDCalcNumber>)      \
    X(CRvFamilyLine, CIDInputCalcString)          \
    X(CRvFamilyLine, CIDInputCalcNumber)          \
    X(CRvPageLines, CCmxIDCtrl)                   \
    X(CRvSheetRows, CCmxIDCtrl)                   \
    X(CRvRowsNotKept, CIDCalcNumber)              \
    X(CRvOrdinarySum, CIDCalcNumber)              \
    X(CRvLineMark, CRvRows<CIDCalcBOOL>)          \
    X(CRvCheckMark, CRvRows<CIDCalcBOOL>)         \
    X(CRvPageCount, CCmxIDCtrl)                   \
    X(CRvPageNumber, CRvRows<CIDCalcString>)      \
    X(CRvClearList, CCmxIDCtrl)                   \
    X(CRvClosingDate, CIDCalcNumber)              \
    X(CRvClosingDate, CIDCalcString)              \
    X(CRvPageListViewCtrl, CCmxIDCtrl)            \
    X(CRvRatioShare, CIDCalcNumber)               \
    X(CRvShareOfAmount, CIDInputCalcNumber)       \
    X(CRvShareOfAmount, CIDCalcNumber)            \
    X(CRvDeemedExpenses, CIDInputCalcNumber)
// clang-format on

#define RV_KIT_CONTROL_EXTERN(Control, B) extern template class Control<B>;
RV_KIT_CONTROL_INSTANCES(RV_KIT_CONTROL_EXTERN)
#undef RV_KIT_CONTROL_EXTERN
