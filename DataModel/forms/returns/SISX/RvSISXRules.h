// Rules that page 2 of both return forms shares: the builder of the income
// breakdown list, set up by a layout of each form.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// When a line of the income by kind counts, by the selection of the loss
// return's page 4 (sheet kind 60).
enum class RvPage4 { Any, Selected, NotSelected };

// One kind of income of the income by kind, in the order the page lists
// them: the kind (its text comes from the kind-name list), the items of its
// sub-kind (-1: none), payer, revenue, upper and lower figure of the tax
// withheld, and the revenue and lower figure that stand in their place while
// the distribution-time foreign tax statement (sheet kind 490) is selected
// (-1: no replacement).
struct RvBreakdownSource {
    int kind;
    int subKind;
    int payer;
    int revenue;
    int upper;
    int lower;
    RvPage4 page4 = RvPage4::Any;
    int revenue490 = -1;
    int lower490 = -1;
};

// When an occasional income (kind 13) without tax withheld still gives a
// line: its revenue above 0, or at least 1.
enum class RvOccasional { RevenueAboveZero, RevenueAtLeastOne };

// Where a form's builder reads and writes.
struct RvBreakdownLayout {
    int method;                      // the entry method's choice item
    int kind, subKind, payer1, payer2, revenue, lower;  // the row columns
    int upperSum, lowerSum;          // the two sums, row 0
    const RvBreakdownSource* sources;
    int sourceCount;
    const int* zeroIsNull;           // lower items whose 0 counts as no figure, -1-ended
    RvOccasional occasional;
};

// The builder of the income breakdown (a control, no value of its own). Each
// run clears the columns and gathers the lines by the entry method: 0 one
// line per kind of income with a lower figure (the last the distribution-time
// line "(配当等)" while sheet kind 490 is selected), 1 one line per detail row
// of the income breakdown statement, 2 one reference line and the
// statement's sums, 3 or no choice nothing. Lines beyond the rows of the
// columns fold into a last line "その他　所得合計". The sums cover every
// line gathered. With no rows no line is written, the sums still are.
class CRvSISXBreakdownCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvSISXBreakdownCtrl(const CRvIdMap& map, int id, const int* reads, const RvBreakdownLayout& layout);

protected:
    int Calc() override;

    const RvBreakdownLayout* m_Layout;
};

// The layout of return form B's page 2: its fourteen kinds of income, its
// columns 9552 to 9562, sums 9302 and 9305 and entry method 9528.
extern const RvBreakdownLayout kRvFormBBreakdown;

// The payer text in two printed lines of at most 31 bytes each (a
// double-byte character never split); what follows is dropped.
void RvSplitPayer(const CCmxIsValueString& payer, CCmxIsValueString& line1, CCmxIsValueString& line2);

// --- the relatives list ----------------------------------------------------------------------------

// A column of the page's relatives rows and the column of the shared list it
// is copied from (row by row, in the target's value kind).
struct RvRelativesColumn {
    int target;
    int source;
};

// Where a form's relatives copier reads and writes.
struct RvRelativesLayout {
    int rows;           // the page's relatives lines
    int separateSheet;  // the choice that puts the relatives on a separate sheet
    int group;          // the page's row group
    int printRows;      // the copy's row item, sized to the lines
    int name;           // the name column, which takes the reference texts
    int sourceGroup;    // the shared list's row group
    const RvRelativesColumn* columns;
    int columnCount;
    int sourceDate;     // the shared list's date of birth
    int eraBoxes[5];    // the boxes of eras 1 to 5
    int dateTexts[3];   // the date texts: screen, print, machine-read boxes
};

// The relatives copier (a control, no value of its own). Each run makes the
// page's rows anew (initial values). With the separate sheet chosen only
// "【別紙参照】" goes into the first line. Otherwise each listed relative is
// copied with the era boxes and date texts of the date of birth; with more
// relatives than lines, one line fewer is copied and the last copied line's
// next row names the rest: "【別紙参照】他%d人".
class CRvSISXRelativesCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvSISXRelativesCtrl(const CRvIdMap& map, int id, const int* reads, const RvRelativesLayout& layout);

protected:
    int Calc() override;

    const RvRelativesLayout* m_Layout;
};

// The layout of return form B's page 2: four lines (row group 9609, the
// copy's 9642), the separate-sheet choice 9533, every column of the shared
// list.
extern const RvRelativesLayout kRvFormBRelatives;

// The three texts of a date of birth from its era year, month and day: for
// the screen "%02d・%02d・%02d", for print "%2d・%2d・%2d", for the
// machine-read boxes "%2d  %2d  %2d". False (texts untouched) for a null
// date or one outside the eras.
bool RvRelativeDateTexts(const CCmxIsValueFmDate& date, int& era, CString texts[3]);
