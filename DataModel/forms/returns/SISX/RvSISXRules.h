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
