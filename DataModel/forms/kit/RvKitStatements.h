// Rule bases of the transfer, loss carry-forward and special-measure
// statements: rules that many of their items follow with the statement's own
// IDs, written once here and compiled for the bases listed at the end of the
// file (RvKitStatements.cpp). Like the bases of RvKit.h, each takes the map,
// the item ID and the read list first, then its arguments; operands are the
// reads by position.
//
//     RV_ITEM(CRvSITE_KI1_00530, CRvFixedText<CIDCalcString>, 11902, (11901), "(");
//     RV_ITEM(CRvSITE_KIF2_00050, CRvSmallerOf<CIDInputCalcNumber>, 12059, (12060, 12058), 0, 1, 1);
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// --- texts ------------------------------------------------------------------------------------------

// Reads (source): null, then the fixed text while the source at the own row
// holds a value (an amount of 0 included): the parentheses, frames and the
// like printed around a value.
template <class B>
class CRvFixedText : public CRvItemBase<B> {
public:
    CRvFixedText(const CRvIdMap& map, int id, const int* reads, const char* text);

protected:
    int Calc() override;
    const char* m_Text;
};

// Reads (first part, second part): the telephone number "first-second"; a
// null part contributes nothing ("03" and null give "03-"), both null give
// null.
template <class B>
class CRvPhoneJoin : public CRvItemBase<B> {
public:
    CRvPhoneJoin(const CRvIdMap& map, int id, const int* reads, RvIC ic = {});

protected:
    int Calc() override;
};

// Reads (era part): null, then the text of the era part (its era's name) at
// the own row when that text is not empty.
template <class B>
class CRvEraText : public CRvItemBase<B> {
public:
    CRvEraText(const CRvIdMap& map, int id, const int* reads, RvIC ic = {});

protected:
    int Calc() override;
};

// --- amounts ------------------------------------------------------------------------------------------

// The smaller of the reads at positions x and y (RvxGetSmalKingaku, x first,
// which keeps the program's treatment of null), null while the read at
// position guard is null (-1: no guard); below 0 raised to 0 with
// RvFloorAtZero.
template <class B>
class CRvSmallerOf : public CRvItemBase<B> {
public:
    CRvSmallerOf(const CRvIdMap& map, int id, const int* reads, int guard, int x, int y,
                 unsigned options = RvChainPlain, RvIC ic = {});

protected:
    int Calc() override;
    int m_Guard, m_X, m_Y;
    unsigned m_Options;
};

// A chain of '+' and '-' over the reads (one letter per read, by the amount
// rules), null while the read at position guard is null.
template <class B>
class CRvChainUnless : public CRvItemBase<B> {
public:
    CRvChainUnless(const CRvIdMap& map, int id, const int* reads, int guard, const char* signs,
                   unsigned options = RvChainPlain, RvIC ic = {});

protected:
    int Calc() override;
    int m_Guard;
    const char* m_Signs;
    unsigned m_Options;
};

// Reads (difference, deduction): the transfer income, the difference less
// the special deduction, the deduction taken only up to the difference (none
// while the difference is 0 or below, none when below 0): a deduction above
// the gain leaves an income of 0, never a loss, and a loss stays as it is.
// Null only while both are null.
template <class B>
class CRvGainLessDeduction : public CRvItemBase<B> {
public:
    CRvGainLessDeduction(const CRvIdMap& map, int id, const int* reads, RvIC ic = {});

protected:
    int Calc() override;
};

// How a proportional amount is worked out from its reads.
enum class RvProportionOrder {
    ByRate,        // reads (amount): amount × rate
    ProductFirst,  // reads (a, b, c): a × b ÷ c, the exact share rounded once
};
struct RvProportion {
    RvProportionOrder order;
    const char* rate;                 // ByRate: the rate in text form ("0.2"); else unused
    int digits;                       // CmxRoundBCD once at the end: position
    CmxRoundType mode;                //   and type
    unsigned options = RvChainPlain;  // RvFloorAtZero: below 0 becomes 0
};

// A scaled or proportional amount by the amount rules, rounded once at the
// end; null while the divisor c is null or 0, and (by rate) while the
// amount is null.
template <class B>
class CRvProportion : public CRvItemBase<B> {
public:
    CRvProportion(const CRvIdMap& map, int id, const int* reads, const RvProportion& rule, RvIC ic = {});

protected:
    int Calc() override;
    const RvProportion* m_Rule;
};

// The total of the own page: reads (detail amount); page row p sums the
// detail rows n × p up to n × p + n - 1, n the lines on a page of the
// detail-sheet kind (RvxGetMeisaiNumberOfLinesOnPage); null while they are
// all null or the kind has no lines.
template <class B>
class CRvPageRangeSum : public CRvItemBase<B> {
public:
    CRvPageRangeSum(const CRvIdMap& map, int id, const int* reads, int detailKind);

protected:
    int Calc() override;
    int m_Kind;
};

// The page of the own detail row: row r gives r ÷ n (whole pages, from 0),
// n the lines on a page of the detail-sheet kind; null while the kind has no
// lines.
template <class B>
class CRvPageOfRow : public CRvItemBase<B> {
public:
    CRvPageOfRow(const CRvIdMap& map, int id, const int* reads, int detailKind);

protected:
    int Calc() override;
    int m_Kind;
};

// Reads (row group, mark, amount): the sum of the amount over the group's
// rows whose mark holds TRUE (equals 1), null until an amount with a value
// is added.
template <class B>
class CRvMarkTotal : public CRvItemBase<B> {
public:
    CRvMarkTotal(const CRvIdMap& map, int id, const int* reads);

protected:
    int Calc() override;
};

// --- dates ----------------------------------------------------------------------------------------------

// Reads (the return's year date): that date moved back by some years
// (AddYear), kept to the year (Truncate 2: 1 January with that day's era) and
// passed through RvxGetDate_H31toR01 (the first months of 2019 are the first
// year of the new era), written into the era, year, month and day parts of
// a calculated group date; null while the date is null.
template <class B>
class CRvYearBefore : public CRvItemBase<B> {
public:
    CRvYearBefore(const CRvIdMap& map, int id, const int* reads, int years, int era, int year, int month, int day);

protected:
    int Calc() override;
    int m_Years;
};

// A row date under the class name a statement gives it: the generic row
// date (CCmxIDGroupDate, kept in step with its era, year, month and day
// parts both ways), its parts named after the read list.
template <class B>
class CRvRowDate : public CRvItemBase<B> {
public:
    CRvRowDate(const CRvIdMap& map, int id, const int* reads, int era, int year, int month, int day);
};

// A part of a row date under its own class name, a member of the row's
// group like the date: the generic era, year, month or day part; an era part
// gives its era's name in the form eraText (0 two kanji, 1 one kanji, 2 the
// letter). Parts that are no members of the group are CRvDatePart lines.
template <class B>
class CRvRowDatePart : public CRvItemBase<B> {
public:
    CRvRowDatePart(const CRvIdMap& map, int id, const int* reads, int eraText = 0);
};

// --- lists taken over from a document of payers -------------------------------------------------------

// One item of a linked list and the document's item it is copied from.
struct RvLinkPair {
    int item;  // ended by item -1
    int source;
};

// A list that mirrors the rows of a document while the document's sheet
// kind is selected.
struct RvLinkedList {
    int sheetKind;   // the document (RvAxChkSinkokusyoKubun)
    int list;        // the list's row group
    int sourceRows;  // the document's row group
    int required;    // a document row without a value here is not taken
    const RvLinkPair* pairs;
};

// The link control (_RendoCtrl): while the document is selected, every row
// of the list goes and each document row with the required value gives a
// row, its linked items switched to mode 2 and then copied from the
// document's row (CRvListBuilder, in the member's value kind). Nothing while
// the document is not selected.
template <class B>
class CRvLinkedRows : public CRvItemBase<B> {
public:
    CRvLinkedRows(const CRvIdMap& map, int id, const int* reads, const RvLinkedList& link);

protected:
    int Calc() override;
    const RvLinkedList* m_Link;
};

// The mode control (_Rendo_CI_Ctrl) of the linked items is a CRvModeSwitch
// (RvKit.h): mode 2 while the document is selected, else 1, at every row
// (RvModeRows::Every), a row put back into mode 1 going back to its initial
// value (RvOnInput::Initialize).

// The lock (_RendoLock): TRUE while the form of the sheet kind is selected,
// else FALSE.
template <class B>
class CRvSheetLock : public CRvItemBase<B> {
public:
    CRvSheetLock(const CRvIdMap& map, int id, const int* reads, int sheetKind);

protected:
    int Calc() override;
    int m_SheetKind;
};

// --- print copies ---------------------------------------------------------------------------------------

// A run of print pairs: the targets target to last, one after the other,
// take the sources from source on, stepping by step (2: every second ID).
struct RvPrintPairs {
    int target;  // ended by target -1
    int last;
    int source;
    int step;
};

// The print copy of one entry of a statement (a property, an asset): the
// number of the entry to print and the pairs of flat print items, the
// header's (sources read at row 0) and the entry's (sources read at the
// entry's row, number - 1).
struct RvPrintCopy {
    const RvPrintPairs* header;
    const RvPrintPairs* rows;
};

// The print control (_Print_Ctrl). Reads (number): while the number is above
// 0 each target takes its source's value in the target's own value kind
// (number, text, date or flag; a source of another kind converted as the
// registry converts it), a missing row reading null; while it is null, 0 or
// below, every target is cleared. The sources are no reads: the print items
// keep what the last change of the number (or a full recalculation) copied.
template <class B>
class CRvPrintCopy : public CRvItemBase<B> {
public:
    CRvPrintCopy(const CRvIdMap& map, int id, const int* reads, const RvPrintCopy& copy);

    // True when item id is the source of one of the pairs.
    bool IsSource(int id) const;

protected:
    int Calc() override;
    const RvPrintCopy* m_Copy;

private:
    void CopyRun(const RvPrintPairs* pairs, bool on, int row);
};

// --- instantiations compiled once in the kit's sources ----------------------------------------------

// clang-format off
#define RV_KIT_STATEMENT_INSTANCES(X)                                                                      \
    X(CRvFixedText, CIDCalcString) X(CRvFixedText, CRvRows<CIDCalcString>)                                 \
    X(CRvPhoneJoin, CIDCalcString) X(CRvPhoneJoin, CIDInputCalcString)                                     \
    X(CRvEraText, CIDCalcString) X(CRvEraText, CRvRows<CIDCalcString>) X(CRvEraText, CRvRows<CIDInputCalcString>) \
    X(CRvSmallerOf, CIDCalcNumber) X(CRvSmallerOf, CIDInputCalcNumber)                                     \
    X(CRvChainUnless, CIDCalcNumber) X(CRvChainUnless, CIDInputCalcNumber) X(CRvChainUnless, CCmxIDCalcPlusNumber) \
    X(CRvGainLessDeduction, CRvRows<CIDCalcNumber>) X(CRvGainLessDeduction, CRvRows<CIDInputCalcNumber>)  \
    X(CRvProportion, CIDCalcNumber) X(CRvProportion, CIDInputCalcNumber) X(CRvProportion, CRvRows<CIDCalcNumber>) \
    X(CRvProportion, CRvRows<CIDInputCalcNumber>)                                                          \
    X(CRvPageRangeSum, CRvRows<CIDCalcNumber>) X(CRvPageRangeSum, CRvRows<CIDInputCalcNumber>)            \
    X(CRvPageOfRow, CRvRows<CIDCalcNumber>)                                                                \
    X(CRvMarkTotal, CIDCalcNumber)                                                                         \
    X(CRvYearBefore, CCmxIDCalcGroupDate)                                                                  \
    X(CRvRowDate, CRvRows<CCmxIDGroupDate>) X(CRvRowDatePart, CRvRows<CCmxIDInputGengo>)                 \
    X(CRvRowDatePart, CRvRows<CCmxIDInputNen>) X(CRvRowDatePart, CRvRows<CCmxIDInputTuki>)              \
    X(CRvRowDatePart, CRvRows<CCmxIDInputHi>)                                                            \
    X(CRvLinkedRows, CCmxIDCtrl) X(CRvSheetLock, CIDCalcBOOL) X(CRvPrintCopy, CCmxIDCtrl)
// clang-format on

#define RV_KIT_STATEMENT_EXTERN(Rule, B) extern template class Rule<B>;
RV_KIT_STATEMENT_INSTANCES(RV_KIT_STATEMENT_EXTERN)
#undef RV_KIT_STATEMENT_EXTERN
