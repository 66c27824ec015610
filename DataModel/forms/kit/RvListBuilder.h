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
