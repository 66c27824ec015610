// Rules of the module's periods that the resident-type sheet (FZS_01X0) and
// the period dialogs (FZD) share: the Western year, month or day of a date as
// an input-or-calculated number shown with leading zeros, a copy shown with
// leading zeros, and the length of a period in years, months and days with
// the years cleared above 99.
#pragma once

#include "DataModel/forms/module/FZS/RvFZSRules.h"

// The text of the whole number of value in format ("%04d", "%02d"); the text
// passed in stays as it is for a null value.
inline void RvFZSShowNumber(const CCmxIsValueBCD& value, const char* format, CCmxIsValueString& text)
{
    if (value.IsNull())
        return;
    CString shown;
    shown.Format(format, value.GetInt());
    text = shown;
}

// Reads (date): null, then the Western year, month or day of the date when
// the date is set. Input or calculated, made and initialised calculating;
// its text is the number in `format`.
class CRvFZSDatePart : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFZSDatePart(const CRvIdMap& map, int id, const int* reads, RvFZSPart part, const char* format)
        : CRvCalc(map), m_Part(part), m_Format(format)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvFZSPartOf(GetDateValue(ReadAt(0), nullptr), m_Part);
        return 1;
    }
    int GetString(CCmxIsValueString& value) override
    {
        RvFZSShowNumber(m_Value, m_Format, value);
        return 1;
    }
    RvFZSPart m_Part;
    const char* m_Format;
};

// Reads (source): the source's value, null included, while it calculates;
// input or calculated with the modes given; its text is the number in
// `format`.
class CRvFZSShownCopy : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFZSShownCopy(const CRvIdMap& map, int id, const int* reads, RvIC ic, const char* format)
        : CRvCalc(map, ic), m_Format(format)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0), nullptr);
        return 1;
    }
    int GetString(CCmxIsValueString& value) override
    {
        RvFZSShowNumber(m_Value, m_Format, value);
        return 1;
    }
    const char* m_Format;
};

// Which figure of a period's length an item gives.
enum class RvFZSLengthPart { Years, Months, Days };

// The whole years, the months left over or the days left over of the period
// from the first to the last day (both counted), the two dates read at the
// row; null when either date is null, 0 when the first day is after the
// last. A count of years above 99 is cleared.
inline CCmxIsValueBCD RvFZSLengthOf(RvFZSLengthPart part, int first, int last, int row)
{
    switch (part) {
    case RvFZSLengthPart::Years: {
        const CCmxIsValueBCD years = RvxGetKikanCalcYear(first, row, last, row);
        return !years.IsNull() && years > CCmxIsValueBCD(99) ? CCmxIsValueBCD() : years;
    }
    case RvFZSLengthPart::Months: return RvxGetKikanCalcMonth(first, row, last, row);
    case RvFZSLengthPart::Days: return RvxGetKikanCalcDay(first, row, last, row);
    }
    return CCmxIsValueBCD();
}

// Reads (first day, last day): the figure of the period's length
// (RvFZSLengthOf) at row 0. Input or calculated, made and initialised
// calculating.
class CRvFZSLength : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFZSLength(const CRvIdMap& map, int id, const int* reads, RvFZSLengthPart part) : CRvCalc(map), m_Part(part)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvFZSLengthOf(m_Part, ReadAt(0), ReadAt(1), 0);
        return 1;
    }
    RvFZSLengthPart m_Part;
};

// The same for a row item: the two dates of its own row.
class CRvFZSRowLength : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    CRvFZSRowLength(const CRvIdMap& map, int id, const int* reads, RvFZSLengthPart part) : CRvCalc(map), m_Part(part)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvFZSLengthOf(m_Part, ReadAt(0), ReadAt(1), GetIdx() < 0 ? 0 : GetIdx());
        return 1;
    }
    RvFZSLengthPart m_Part;
};
