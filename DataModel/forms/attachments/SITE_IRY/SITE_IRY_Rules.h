// What the medical-expense statement and the self-medication statement share:
// detail rows on a first sheet and continuation sheets of 25 rows, an
// entry-method choice that can make the last row of the first sheet show the
// continuation total ("次葉合計"), row amounts that keep what was stored into
// them in a mirror item (the totals add the mirrors, so that the
// continuation-total row is never counted twice), the page numbers and the
// rows of the continuation sheets.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "values/util/BrelStringHelper.h"

#include <algorithm>

// The code of the entry method held by a choice item at a row: 1 puts the
// continuation total into the last row of the first sheet.
using RvMedMethodCode = int (*)(int id, int row);

// Rows per continuation sheet.
inline constexpr int kRvMedSheetRows = 25;

// The text of the first column on the continuation-total row.
inline constexpr const char* kRvMedContinuedTotal = "次葉合計";

// The row columns are made calculated and then start as fixed input (mode 1).
inline constexpr RvIC kRvMedRowInput{IDC_IC_CALC, IDC_IC_INPUT_FIXED};

// The number of continuation sheets that rows beyond the first sheet fill
// (a part-filled sheet counts); 0 for none.
inline int RvMedSheetsFor(int beyondFirstSheet)
{
    return beyondFirstSheet > 0 ? (beyondFirstSheet + kRvMedSheetRows - 1) / kRvMedSheetRows : 0;
}

// Reads (entry method): the first text column of a row. Calculated, it is
// empty, or "次葉合計" while the entry method (row 0) has code 1.
class CRvMedTotalLabel : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    CRvMedTotalLabel(const CRvIdMap& map, int id, const int* reads, RvMedMethodCode code)
        : CRvCalc(map, kRvMedRowInput), m_Code(code)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (m_Code(ReadAt(0), 0) == 1)
            m_Value = CCmxIsValueString(kRvMedContinuedTotal);
        return 1;
    }
    RvMedMethodCode m_Code;
};

// A text column of a row that stays empty while it calculates.
class CRvMedEmptyText : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    CRvMedEmptyText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map, kRvMedRowInput)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        return 1;
    }
};

// Reads (continuation total, entry method): an amount column of a row, with
// its mirror item. Calculated, it is empty, or the continuation total (row 0)
// while the entry method (row 0) has code 1; that value is not mirrored.
//
// An amount stored into the row goes into the mirror of the same row first
// and then into the row. A row that calculates (mode 3 or 4) refuses the
// amount, and then the mirror is left alone too: otherwise a write into the
// continuation-total row (the stored value written back when a record is
// opened, for one) would put the shown total into its mirror, and the totals,
// which add the mirrors, would count the continuation rows twice.
class CRvMedRowAmount : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvMedRowAmount(const CRvIdMap& map, int id, const int* reads, int mirror, RvMedMethodCode code)
        : CRvCalc(map, kRvMedRowInput), m_Mirror(mirror), m_Code(code)
    {
        Register(id, reads);
    }

protected:
    int SetBCD(CCmxIsValueBCD value) override
    {
        if (IsCalc())
            return 0;
        if (GetIdx() >= 0)
            CIDObject::zSetBCDValue(Id(m_Mirror), GetIdx(), value);
        return CRvCalc::SetBCD(value);
    }

    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (m_Code(ReadAt(1), 0) == 1)
            m_Value = CIDObject::zGetBCDValue(ReadAt(0), 0);
        return 1;
    }
    int m_Mirror;
    RvMedMethodCode m_Code;
};

// Reads (paid mirror, compensated mirror): the compensated total of the
// detail rows, each row's compensation counted up to that row's amount paid.
// Insurance and the like make good only the expense they were paid for: what
// they pay beyond it is not taken off the other expenses (Income Tax Act art.
// 73(1) with the Basic Circular 73-9; the self-medication purchases are worded
// the same, Special Taxation Measures Act art. 41-17(1)). A compensation at
// or below its row's amount counts whole; a row without an amount paid (or
// with one below 0) counts none of its compensation. The rows are read
// through the mirrors, as the other totals are, so the continuation-total
// row, whose mirrors stay empty, is not counted. Null while no row holds a
// compensation.
class CRvMedCompensatedTotal : public CRvCalc<CIDCalcNumber> {
public:
    CRvMedCompensatedTotal(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int rows = RvRowCount(ReadAt(1));
        for (int row = 0; row < rows; ++row) {
            const CCmxIsValueBCD made = CIDObject::zGetBCDValue(ReadAt(1), row);
            if (made.IsNull())
                continue;
            CCmxIsValueBCD paid = CIDObject::zGetBCDValue(ReadAt(0), row).MinusToZero();
            if (paid.IsNull())
                paid = CCmxIsValueBCD(0);
            m_Value = m_Value + (made > paid ? paid : made);
        }
        return 1;
    }
};

// Reads (page count, the columns whose content counts): the page numbers of
// the statement. Every row of the page-number item goes; with a page count
// above 1 the item gets that many rows (at most kRvMaxPages, the most its
// count takes), and while rows beyond the first sheet
// hold content, row i of the pages there are (the first sheet and the
// continuation sheets up to the last row with content) shows "i+1/pages";
// the other rows stay empty.
class CRvMedPageNumbers : public CRvCalc<CCmxIDCtrl> {
public:
    CRvMedPageNumbers(const CRvIdMap& map, int id, const int* reads, int pageNumbers, int firstSheetRows,
                      int (*lastRow)())
        : CRvCalc(map), m_PageNumbers(pageNumbers), m_FirstSheetRows(firstSheetRows), m_LastRow(lastRow)
    {
        Register(id, reads);
        PageCountIDEntry(ReadAt(0), kRvMaxPages);
    }

protected:
    int Calc() override
    {
        CRvListBuilder numbers(Id(m_PageNumbers));
        const CCmxIsValueBCD count = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (count.IsNull() || !(count > CCmxIsValueBCD(1)))
            return 1;
        const int pages = std::min(count.GetInt(), kRvMaxPages);
        numbers.Size(pages);
        const int beyond = m_LastRow() - (m_FirstSheetRows - 1);
        if (beyond <= 0)
            return 1;
        const int total = 1 + RvMedSheetsFor(beyond);
        for (int i = 0; i < pages; ++i)
            numbers.Text(
                Id(m_PageNumbers), i,
                i < total ? CCmxIsValueString(CBrelStringHelper::Format("%d/%d", i + 1, total)) : CCmxIsValueString());
        return 1;
    }
    int m_PageNumbers;
    int m_FirstSheetRows;
    int (*m_LastRow)();
};

// Reads (detail rows): gives the continuation-sheet rows one row per
// continuation sheet that the detail rows beyond the first sheet fill, none
// while the first sheet holds them all.
class CRvMedSheetRows : public CRvCalc<CCmxIDCtrl> {
public:
    CRvMedSheetRows(const CRvIdMap& map, int id, const int* reads, int sheets, int firstSheetRows)
        : CRvCalc(map), m_Sheets(sheets), m_FirstSheetRows(firstSheetRows)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        CIDObject::zSetArraySize(Id(m_Sheets), RvMedSheetsFor(RvRowCount(ReadAt(0)) - m_FirstSheetRows));
        return 1;
    }
    int m_Sheets;
    int m_FirstSheetRows;
};
