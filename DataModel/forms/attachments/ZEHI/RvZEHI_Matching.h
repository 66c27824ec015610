// The comparison sheets of the financial statements: their fixed lines, and
// the lines whose names the user writes in, paired by name between the two
// years and laid out on the sheet's print lines.
//
// A fixed line shows a statement line of this year: the blue statement's for
// a blue return, the white one's otherwise (a white return or no choice made).
// Its reads are item 9, then the blue sources, then the white ones; one or two
// sources a side (two are added), none on the white side for a line the white
// statement does not have (the line is then null). A white source may be a
// line of the sheet itself.
//
//     RV_ITEM(CRvZEHI_020_01280, CRvZEHIFixedAmount, 19147, (9, 3950, 3951, 5058, 5059), 2);
//
// A named section is one instance of four items: the matching control writes
// this year's and last year's lines, paired by name, into the matching row
// group; the layout control lays the matched rows out on the print row group
// (or, for a section of one print line, on nine single items). Both take the
// section's constant table; its IDs are read through Id(), so that an offset
// copy of the sheet moves them.
//
//     RV_ITEM(CRvZEHI_020_Keihi_Matching_Ctrl, CRvZEHIMatchingCtrl, 19208, (3921, ..., 9), kZEHI020Keihi);
//     RV_GROUP(CRvZEHI_020_Keihi_Matching_Struct, 19258, (19255, 19256, 19257));
//     RV_ITEM(CRvZEHI_020_Keihi_Ctrl, CRvZEHILayoutCtrl, 19207, (19255, 19256, 19257, 19258, 19208), kZEHI020Keihi);
//     RV_GROUP(CRvZEHI_020_Keihi_Struct, 19224, (19215, ..., 19223));
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// --- fixed lines -------------------------------------------------------------------------------

// 1 when the return takes the blue statement (item 9 holds blue).
bool RvZEHIIsBlue();

// Reads (9, blue sources, white sources): the blue sources (the first
// `blue` after item 9) for a blue return, the rest otherwise; one source is
// copied (null included), two are added (null only when both are), none
// leaves the line null.
class CRvZEHIFixedAmount : public CRvCalc<CIDCalcNumber> {
public:
    CRvZEHIFixedAmount(const CRvIdMap& map, int id, const int* reads, int blue);

protected:
    int Calc() override;
    int m_Blue;
};

// The same for a text line: each side has one source, or none.
class CRvZEHIFixedText : public CRvCalc<CIDCalcString> {
public:
    CRvZEHIFixedText(const CRvIdMap& map, int id, const int* reads, int blue);

protected:
    int Calc() override;
    int m_Blue;
};

// --- named sections ----------------------------------------------------------------------------

// One line to be matched: a name item (or a constant name, with name -1) and
// an amount item, read at rows 0 to rows - 1.
struct RvZEHILine {
    int name;
    int amount;
    const char* fixedName = nullptr;
    int rows = 1;
};

// A table of lines, in the order of the matched rows.
struct RvZEHILines {
    const RvZEHILine* lines = nullptr;
    int count = 0;
};

// The slots of a print line: names, then last year's amounts, then this
// year's, each in the order first split slot, whole-line slot, second split
// slot.
struct RvZEHIPrintSlots {
    int items[9];
};

// One named section.
struct RvZEHISection {
    int matchingGroup;
    int matchName, matchPrior, matchCurrent;  // members of the matching row group
    int printGroup;                           // -1: the print line is nine single items
    RvZEHIPrintSlots print;
    int lines;  // print lines
    RvZEHILines blue, white, prior;
};

// The number of lines a table reads (a line read at n rows counts n times).
int RvZEHILineCount(const RvZEHILines& lines);

// Builds the matched rows: this year's lines (blue or white table by item 9),
// paired by name with last year's, written into the matching row group, which
// is rebuilt from nothing.
class CRvZEHIMatchingCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvZEHIMatchingCtrl(const CRvIdMap& map, int id, const int* reads, const RvZEHISection& section);

protected:
    int Calc() override;
    const RvZEHISection* m_Section;
};

// Lays the matched rows out on the print lines: the print row group is
// rebuilt with its number of lines (or the nine single items put back to
// their initial values), the leading lines take one row each in the
// whole-line slot, the rest two rows each in the split slots.
class CRvZEHILayoutCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvZEHILayoutCtrl(const CRvIdMap& map, int id, const int* reads, const RvZEHISection& section);

protected:
    int Calc() override;
    const RvZEHISection* m_Section;

private:
    // Copies matched row `row` into slot `slot` (0 first split, 1 whole, 2
    // second split) of print line `line`.
    void CopyRow(int row, int line, int slot);
};
