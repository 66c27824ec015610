// Lists that a control writes from nothing, and the texts the attached sheets
// of the return print in them.
//
// A list control (the relatives and family-employee lists, the dependants of
// the contents sheet, the premium lists of the insurance sheet) keeps no rows
// of its own between two calculations: it removes every row of its row
// group, sizes the group anew or appends rows one by one, and writes each row
// column by column. Whatever the user typed into such rows is gone at the
// next calculation.
//
//     CRvListBuilder list(Id(14820));            // every row gone
//     list.Size(n - skip);
//     for (int j = skip; j < n; ++j) {
//         const int i = j - skip;
//         list.Copy(Id(14807), i, Id(9663), j);
//         list.Text(Id(14810), i, RvSpacedEraDate(...));
//     }
//
// The builder writes through the items' own setters, so that the readers of
// the written rows are marked for recalculation. It asks the registry
// quietly: a list or source without an item is no failure, whatever the
// registry's exception mode.
#pragma once

#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

#include <deque>
#include <initializer_list>
#include <span>
#include <vector>

class CRvListBuilder {
public:
    // Removes every row of the list (a row group, whose members lose their
    // rows with it, or a single repeating item).
    explicit CRvListBuilder(int list);

    // Gives the list n rows (none for n of 0 or less).
    void Size(int rows);
    // Appends one row and gives its index; -1 when the list takes no row.
    int Append();
    // The list's row count (0 without an item).
    int Rows() const;

    // Writes a member of the list at a row: a text, an amount, or the value
    // of another item at its row in the member's own value kind (null
    // included; nothing when either does not exist).
    void Text(int member, int row, const CCmxIsValueString& text);
    void Amount(int member, int row, const CCmxIsValueBCD& amount);
    void Copy(int member, int row, int source, int sourceRow);

private:
    int m_List;
};

// A list that a control rebuilds in full at every calculation, written over
// the rows it already holds. The control writes its rows in order as it
// would into an emptied list; a row the list holds at that place is kept and
// only the members whose values differ change (the items store an equal value
// as no change), and the input members a kept row is not given return to
// their initial values, as a new row has them. End removes the rows after the last
// one written. The list then holds what a rebuild from nothing gives, in the
// same order, while its readers and the view are told only of the rows that
// differ: a rebuild that lists the same sheets changes nothing.
//
//     CRvKeptRows list(Id(1530));
//     if (list.Next() >= 0) {
//         list.Text(Id(1524), name);
//         list.Number(Id(1522), kind);
//     }
//     list.End();
class CRvKeptRows {
public:
    explicit CRvKeptRows(int list);

    int List() const { return m_List; }
    // Moves to the next row, the list's own or one appended, and gives its
    // index; -1 when the list takes no further row.
    int Next();
    // Writes a member at the present row: a text, a number, or null.
    void Text(int member, const CCmxIsValueString& text);
    void Number(int member, const CCmxIsValueBCD& value);
    void Null(int member);
    // Removes the rows after the last one written.
    void End();

private:
    // The members of a kept row that were not written take their initial
    // values.
    void Settle();
    // Before a write of a member at the present row: false when there is
    // none; else the member counts as written.
    bool Writes(int member);

    int m_List;
    int m_Held = 0;   // the rows the list held
    int m_Next = 0;   // the rows written
    int m_Row = -1;   // the present row
    std::vector<int> m_Members;
    std::vector<int> m_Unwritten;  // of the present row, when it is a kept one
};

// The kept lists of one control, in the order in which End ends them; a list
// asked for that was not given is added after them (the lists already given
// stay where they are).
class CRvKeptLists {
public:
    explicit CRvKeptLists(std::span<const int> lists);
    explicit CRvKeptLists(std::initializer_list<int> lists)
        : CRvKeptLists(std::span<const int>(lists.begin(), lists.size()))
    {
    }

    CRvKeptRows& operator[](int list);
    void End();

private:
    std::deque<CRvKeptRows> m_Lists;
};

// The row count of an item; 0 without an item.
int RvRowCount(int id);

// The page-number rows of a list sheet: every row of the item goes, then row
// p (from 0) holds "%d/%d" of p + 1 and the page count, for each page.
void RvWritePageNumbers(int item, int pages);

// The era dates of the attached sheets, each null for a date that cannot be
// split into era, year of the era, month and day (a null date included):
// the full form "令和 7年 3月17日" ("%s%2d年%2d月%2d日", the era name in form
// 0), the short form "昭55・ 5・ 6" ("%.2s%2d・%2d・%2d", at most the first two
// bytes of the era name in form 1) and the spaced form "昭 50・ 3・ 4" of the
// relatives and family-employee lists ("%2s %2d・%2d・%2d", the first two
// bytes of the era name in form 1).
CCmxIsValueString RvFullEraDate(const CCmxIsValueFmDate& date);
CCmxIsValueString RvShortEraDate(const CCmxIsValueFmDate& date);
CCmxIsValueString RvSpacedEraDate(const CCmxIsValueFmDate& date);

// What a TRUE flag prints as on the attached sheets.
inline constexpr const char* kRvApplies = "該当";
