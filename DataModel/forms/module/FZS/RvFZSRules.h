// Rules of the firm-customised foreign module's common data that its basic
// data, its masters and its dialogs share: dates of three parts in either
// order, the days of a residence period, the sex in English, the parts of the
// birth date, two-digit and four-digit part inputs with an initial value,
// a master date as "MM/DD/YYYY", and the address lines of the letter.
//
// The dates in parts are the foreign-national sheets' rule (RvFSRules.h);
// the module enters its English dates as month, day, year, the masters and
// the dialog of four dates as year, month, day.
#pragma once

#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

// Where the parts of a date stand in a read list: month, day, year.
inline constexpr RvFSParts kRvFZSMonthDayYear{2, 0, 1};

// The plain number of a date as YYYYMMDD, 0 for an empty date.
inline long RvFZSDateNumber(const CCmxIsValueFmDate& date)
{
    long number = 0;
    if (date.IsNull() || !date.GetSeireki(number))
        return 0;
    return number;
}

// The date as "MM/DD/YYYY"; empty text for an empty date.
inline CCmxIsValueString RvFZSDateText(const CCmxIsValueFmDate& date)
{
    if (date.IsNull())
        return CCmxIsValueString();
    return CCmxIsValueString(date.GetFormat("MM/DD/YYYY", 0, 1, 1));
}

// Reads (start, end): the days of the period counting both ends; null when a
// date is empty, when the start is later than the end, and above 999 days.
class CRvFZSPeriodDays : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSPeriodDays(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueFmDate start = GetDateValue(ReadAt(0), nullptr);
        const CCmxIsValueFmDate end = GetDateValue(ReadAt(1), nullptr);
        if (start.IsNull() || end.IsNull() || RvFZSDateNumber(start) > RvFZSDateNumber(end))
            return 1;
        const CCmxIsValueBCD days = RvxGetNissu(start, end, 1);
        if (!days.IsNull() && days <= CCmxIsValueBCD(999))
            m_Value = days;
        return 1;
    }
};

// Reads (sex choice): "Male" for the male code 1, "FeMale" for the female
// code 2. Any other code leaves the text as it stands: it is not cleared.
class CRvFZSSexText : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSSexText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const int code = RvxGetSeibetuSentaku(ReadAt(0), 0);
        if (code == 1)
            m_Value = CCmxIsValueString("Male");
        else if (code == 2)
            m_Value = CCmxIsValueString("FeMale");
        return 1;
    }
};

// Which part of a date an item takes.
enum class RvFZSPart { Month, Day, Year };

// The Western year, month or day of a date; null for an empty date.
inline CCmxIsValueBCD RvFZSPartOf(const CCmxIsValueFmDate& date, RvFZSPart part)
{
    int year = 0, month = 0, day = 0;
    if (date.IsNull() || !date.GetSeireki(year, month, day))
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(part == RvFZSPart::Year ? year : part == RvFZSPart::Month ? month : day);
}

// Reads (date): the Western month, day or year of the date, shown with
// `figures` integer digits; null for an empty date.
class CRvFZSBirthPart : public CRvCalc<CCmxIDCalcZeroNum> {
protected:
    CRvFZSBirthPart(const CRvIdMap& map, int id, const int* reads, RvFZSPart part, int figures)
        : CRvCalc(map), m_Part(part)
    {
        Register(id, reads);
        SetIntegerFigure(figures);
        SetDecimalFigure(0);
        SetIntSuppressMode(0, 0);
        SetDecSuppressMode(0, 0);
    }
    int Calc() override
    {
        m_Value = RvFZSPartOf(GetDateValue(ReadAt(0), nullptr), m_Part);
        return 1;
    }
    RvFZSPart m_Part;
};

// The display of a part with two integer digits and no decimals, both
// suppress modes (0, 0), and its initial value 1.
inline void RvFZSFirstDayOf(CCmxIDInputZeroNum& item)
{
    item.SetIntegerFigure(2);
    item.SetDecimalFigure(0);
    item.SetIntSuppressMode(0, 0);
    item.SetDecSuppressMode(0, 0);
    item.SetInitialValue(CCmxIsValueBCD(1));
}

// A day input whose initial value is 1, so that the date of its month names
// the first day until a day is entered.
class CRvFZSFirstDay : public CRvItemBase<CCmxIDInputZeroNum> {
protected:
    CRvFZSFirstDay(const CRvIdMap& map, int id, const int* reads) : CRvItemBase(map)
    {
        Register(id, reads);
        RvFZSFirstDayOf(*this);
    }
};

// The same for a row item.
class CRvFZSRowFirstDay : public CRvItemBase<CRvRows<CCmxIDInputZeroNum>> {
protected:
    CRvFZSRowFirstDay(const CRvIdMap& map, int id, const int* reads) : CRvItemBase(map)
    {
        Register(id, reads);
        RvFZSFirstDayOf(*this);
    }
};

// One address line of the letter. Reads (flag, choice, source of choice 0
// [, source of choice 1]): while the flag is set nothing changes; choice 0
// copies its source (cleared without one), choice 1 copies the second source
// (cleared without one), any other choice leaves the line as it stands.
class CRvFZSLetterLine : public CRvCalc<CIDInputCalcString> {
protected:
    CRvFZSLetterLine(const CRvIdMap& map, int id, const int* reads, int sourceOf0, int sourceOf1)
        : CRvCalc(map), m_Source{sourceOf0, sourceOf1}
    {
        Register(id, reads);
    }
    int Calc() override
    {
        if (RvIsTrue(ReadAt(0)))
            return 1;
        const int choice = GetBCDValue(ReadAt(1), nullptr).GetInt();
        if (choice != 0 && choice != 1)
            return 1;
        const int source = m_Source[choice];
        m_Value = source < 0 ? CCmxIsValueString() : GetStringValue(ReadAt(source), nullptr);
        return 1;
    }
    int m_Source[2];  // position in the read list, -1 for a cleared line
};
