// Rules that page 2 of both return forms shares: the builder of the income
// breakdown list, set up by a layout of each form.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// When a line of the income by kind counts, by the selection of the loss
// return's page 4 (sheet kind 60).
enum class RvPage4 { Any, Selected, NotSelected };

// One kind of income of the income by kind, in the order the page lists
// them: the kind (its text comes from the kind-name list), the items of its
// sub-kind (-1: none), payer, revenue, the upper figure (the part of the tax
// withheld not yet paid, the income by kind's "070" item) and the lower
// figure (the tax withheld, its "071" item), and the revenue and lower figure
// that stand in their place while the distribution-time foreign tax statement
// (sheet kind 490) is selected (-1: no replacement).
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

// --- the casualty-loss and donation details ----------------------------------------------------------

// The details that page 2 of both forms takes from the documents issued by
// other parties while their sheets are in the return. Each starts as a fixed
// input (mode 1); the page's controls switch it to calculation.
//
// The casualty items read the casualty-loss document's row group first, then
// the seven columns that tell whether a row is in use, in this order: kind
// code, first text, date of damage, second text, the two amounts, the loss. A
// row is in use while one of them does not hold its initial value.

// A casualty text: the source column's text of the first row in use; with a
// second row in use, the text cut to length bytes (a double-byte character
// never split) followed by " ほか". No row in use leaves it empty.
class CRvSISXCasualtyText : public CRvCalc<CIDInputCalcString> {
public:
    CRvSISXCasualtyText(const CRvIdMap& map, int id, const int* reads, int source, int length);

protected:
    int Calc() override;

    int m_Source;
    int m_Length;
};

// The era, year, month and day items of a date.
struct RvDateParts {
    int era, year, month, day;
};

// The casualty date: the date of damage of the first row in use, empty when
// no row is in use.
class CRvSISXCasualtyDate : public CRvCalc<CCmxIDInputCalcGroupDate> {
public:
    CRvSISXCasualtyDate(const CRvIdMap& map, int id, const int* reads, RvDateParts parts);

protected:
    int Calc() override;
};

// The donee lines read the four donation groups in the order of their text:
// the specified donations (row group, name, amount), then the political-party,
// certified non-profit and public-interest groups (selector, row group, name,
// amount each). A group with a selector takes part only while the selector
// (row 0) is 0, taken as an income deduction. The text is the name of the
// first row with an amount other than 0, followed by " 他" when a second such
// row follows anywhere; the first line holds its first 26 bytes, the second
// line the next 26 (a double-byte character never split), the rest is dropped.
enum class RvDoneeLine { First, Second };
class CRvSISXDoneeText : public CRvCalc<CIDInputCalcString> {
public:
    CRvSISXDoneeText(const CRvIdMap& map, int id, const int* reads, RvDoneeLine line);

protected:
    int Calc() override;

    RvDoneeLine m_Line;
};

// The donation amount of the income deduction. Reads (specified-donation
// total, then selector and total of the political-party, certified non-profit
// and public-interest groups): the specified total plus each group's total
// whose selector is 0; empty only when every amount taken is empty.
class CRvSISXDonationAmount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISXDonationAmount(const CRvIdMap& map, int id, const int* reads);

protected:
    int Calc() override;
};

// --- the spouse's date of birth and dialog D3850 ---------------------------------------------------

// A date of birth as a text of its three parts (era year, month, day; the
// read list), in the format given: "%02D・%02D・%02D" on the screen,
// "%2D・%2D・%2D" printed, "%2D  %2D  %2D" printed for the machine-read
// boxes. The library's format item writes the text; it has no rule here.
class CRvSISXDateText : public CRvCalc<CCmxIDCalcFormatString> {
public:
    CRvSISXDateText(const CRvIdMap& map, int id, const int* reads, const char* format) : CRvCalc(map)
    {
        Register(id, reads);
        SetFormat(format, reads);
    }
};

// The tax withheld of dialog D3850. Reads (the foreign-national sheet's
// figure, the firm module's figure, the firm module's flag), each row 0.
// While calculated: the sheet's figure under add-on mode 1, the module's
// under mode 2 while its flag is not TRUE; null otherwise. It starts as input
// (mode 2); the controller switches it by the page's withholding check.
class CRvSISXForeignWithheld : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISXForeignWithheld(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT})
    {
        Register(id, reads);
    }

protected:
    int Calc() override;
};

// The initial values of the two checks of dialog D3850 by the foreign-tax
// add-on (custom mode 1 or 2): the withholding check TRUE without it, FALSE
// with it; the salary check the other way round.
int RvSISXGensenChkInitial();
int RvSISXKyuuyoChkInitial();
