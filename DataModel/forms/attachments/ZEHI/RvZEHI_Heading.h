// The heading of the prior-year comparison sheets: the taxpayer's heading
// text and last year's date. Every comparison sheet of the family builds both
// the same way, under its own item IDs:
//
//     RV_ITEM(CRvZEHI_050_00020, CRvZEHIHeadingText, 18954, (2, 4));
//     RV_ITEM(CRvZEHI_050_00030, CRvZEHIPriorYearDate, 18955, (10), 18956, 18957, 18958, 18959);
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"

// Reads (text, name): the text of the first item, one single-byte blank, the
// text of the second, row 0 each. An empty text counts as no characters, so
// the value is never null: two empty items give one blank.
class CRvZEHIHeadingText : public CRvCalc<CIDCalcString> {
public:
    CRvZEHIHeadingText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        CString text = CIDObject::zGetStringValue(ReadAt(0), 0).Text();
        text += " ";
        text += CIDObject::zGetStringValue(ReadAt(1), 0).Text();
        m_Value = text;
        return 1;
    }
};

// Reads (the return's year date): that date, row 0, moved back one year and
// cut down to its year (1 January), a year of 2019 before 1 May taken as
// Reiwa 1. A null date stays null. The date shows in its era, era-year,
// month and day items, given after the reads.
class CRvZEHIPriorYearDate : public CRvCalc<CCmxIDCalcGroupDate> {
public:
    CRvZEHIPriorYearDate(const CRvIdMap& map, int id, const int* reads, int era, int year, int month, int day)
        : CRvCalc(map)
    {
        Register(id, reads);
        DateGroupEntry(Id(era), Id(year), Id(month), Id(day));
    }

protected:
    int Calc() override
    {
        CCmxIsValueFmDate date = CIDObject::zGetDateValue(ReadAt(0), 0);
        date.AddYear(-1);
        date.Truncate(2);
        m_Value = RvxGetDate_H31toR01(date);
        return 1;
    }
};
