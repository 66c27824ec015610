// The period and duration dialogs of the foreign module, 25622 to 25651 and
// 25676 to 25709 and 25787 to 25801: three flagged residence periods with
// their days (RvFZD1000), the basic data's residence periods as texts and a
// further period whose days two entered counts reduce (RvFZD1040), a period
// within the tax year and its length (RvFZD1050), a number and its copy
// (RvFZD1170), and the period of residence that the resident-type sheet fixed
// with its length (RvFZD1180). Dates are entered year, month, day, those of
// RvFZD1040's further period month, day, year.
#include "DataModel/forms/module/FZS/RvFZSPeriods.h"

namespace {

// Reads (flag, first day, last day): null while the flag is not set; else the
// days of the period with both ends counted, null when a date is empty, when
// the first day is after the last, and above 999 days.
class CRvFZSFlaggedPeriodDays : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSFlaggedPeriodDays(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!RvIsTrue(ReadAt(0)))
            return 1;
        const CCmxIsValueFmDate first = GetDateValue(ReadAt(1), nullptr);
        const CCmxIsValueFmDate last = GetDateValue(ReadAt(2), nullptr);
        if (first.IsNull() || last.IsNull() || first > last)
            return 1;
        const CCmxIsValueBCD days = RvxGetNissu(first, last, 1);
        if (!days.IsNull() && !(days > CCmxIsValueBCD(999)))
            m_Value = days;
        return 1;
    }
};

// Reads (date): the date as "MM/DD/YYYY"; empty for an empty date.
class CRvFZSDateTextOf : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSDateTextOf(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = RvFZSDateText(GetDateValue(ReadAt(0), nullptr));
        return 1;
    }
};

// Reads (first day, last day, first count, second count): the days from the
// earlier to the later date, the first not counted, less the whole numbers of
// the two counts (an empty count 0). Without a date the days count as 0, so
// the value can fall below 0.
class CRvFZSReducedDays : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSReducedDays(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD days = RvxGetNissu(GetDateValue(ReadAt(0), nullptr), GetDateValue(ReadAt(1), nullptr), 0);
        const CCmxIsValueBCD first(GetBCDValue(ReadAt(2), nullptr).GetInt());
        const CCmxIsValueBCD second(GetBCDValue(ReadAt(3), nullptr).GetInt());
        m_Value = (days.IsNull() ? CCmxIsValueBCD(0) : days) - first - second;
        return 1;
    }
};

// The modes of a year that starts as an input: made calculating, initialised
// as input fixed.
inline constexpr RvIC kInputFirst = {IDC_IC_CALC, IDC_IC_INPUT_FIXED};
constexpr RvFZSLengthPart kYears = RvFZSLengthPart::Years;
constexpr RvFZSLengthPart kMonths = RvFZSLengthPart::Months;
constexpr RvFZSLengthPart kDays = RvFZSLengthPart::Days;

// --- three residence periods (RvFZD1000) ---------------------------------------------------------

RV_ITEM(CRvFZD1000_00060, CRvFSDate, 25623, (25624, 25625, 25626));
RV_ITEM(CRvFZD1000_00070, CRvFSDate, 25627, (25628, 25629, 25630));
RV_ITEM(CRvFZD1000_00080, CRvFZSFlaggedPeriodDays, 25631, (25622, 25623, 25627));
RV_ITEM(CRvFZD1000_00100, CRvFSDate, 25633, (25634, 25635, 25636));
RV_ITEM(CRvFZD1000_00110, CRvFSDate, 25637, (25638, 25639, 25640));
RV_ITEM(CRvFZD1000_00120, CRvFZSFlaggedPeriodDays, 25641, (25632, 25633, 25637));
RV_ITEM(CRvFZD1000_00140, CRvFSDate, 25643, (25644, 25645, 25646));
RV_ITEM(CRvFZD1000_00150, CRvFSDate, 25647, (25648, 25649, 25650));
RV_ITEM(CRvFZD1000_00160, CRvFZSFlaggedPeriodDays, 25651, (25642, 25643, 25647));

// --- the basic data's periods and a further period (RvFZD1040) ----------------------------------

RV_ITEM(CRvFZD1040_00010, CRvCopy<CIDCalcBOOL>, 25676, (25336));
RV_ITEM(CRvFZD1040_00020, CRvFZSDateTextOf, 25677, (25337));
RV_ITEM(CRvFZD1040_00030, CRvFZSDateTextOf, 25678, (25341));
RV_ITEM(CRvFZD1040_00040, CRvCopy<CIDCalcBOOL>, 25679, (25346));
RV_ITEM(CRvFZD1040_00050, CRvFZSDateTextOf, 25680, (25347));
RV_ITEM(CRvFZD1040_00060, CRvFZSDateTextOf, 25681, (25351));
RV_ITEM(CRvFZD1040_00070, CRvCopy<CIDCalcBOOL>, 25682, (25356));
RV_ITEM(CRvFZD1040_00080, CRvFZSDateTextOf, 25683, (25357));
RV_ITEM(CRvFZD1040_00090, CRvFZSDateTextOf, 25684, (25361));
RV_ITEM(CRvFZD1040_00100, CRvFSDate, 25685, (25686, 25687, 25688), kRvFZSMonthDayYear);
RV_ITEM(CRvFZD1040_00110, CRvFSDate, 25689, (25690, 25691, 25692), kRvFZSMonthDayYear);
RV_ITEM(CRvFZD1040_00120, CRvFZSReducedDays, 25693, (25685, 25689, 25694, 25695));

// --- a period within the tax year (RvFZD1050) ---------------------------------------------------

RV_ITEM(CRvFZD1050_00010, CRvFSDate, 25699, (25700, 25701, 25702));
RV_ITEM(CRvFZD1050_00011, CRvFZSShownCopy, 25700, (15), kInputFirst, "%04d");
RV_ITEM(CRvFZD1050_00020, CRvFSDate, 25703, (25704, 25705, 25706));
RV_ITEM(CRvFZD1050_00021, CRvFZSShownCopy, 25704, (15), kInputFirst, "%04d");
RV_ITEM(CRvFZD1050_00040, CRvFZSLength, 25707, (25699, 25703), kYears);
RV_ITEM(CRvFZD1050_00060, CRvFZSLength, 25708, (25699, 25703), kMonths);
RV_ITEM(CRvFZD1050_00080, CRvFZSLength, 25709, (25699, 25703), kDays);

// --- a number and its copy (RvFZD1170) ----------------------------------------------------------

RV_ITEM(CRvFZD1170_00020, CRvCopy<CIDInputCalcNumber>, 25788, (25787));

// --- the period of residence of the resident-type sheet (RvFZD1180) ------------------------------

RV_ITEM(CRvFZD1180_00010, CRvFSDate, 25790, (25791, 25792, 25793));
RV_ITEM(CRvFZD1180_00011, CRvFZSDatePart, 25791, (25858), RvFZSPart::Year, "%04d");
RV_ITEM(CRvFZD1180_00012, CRvFZSDatePart, 25792, (25858), RvFZSPart::Month, "%02d");
RV_ITEM(CRvFZD1180_00013, CRvFZSDatePart, 25793, (25858), RvFZSPart::Day, "%02d");
RV_ITEM(CRvFZD1180_00020, CRvFSDate, 25795, (25796, 25797, 25798));
RV_ITEM(CRvFZD1180_00021, CRvFZSDatePart, 25796, (25859), RvFZSPart::Year, "%04d");
RV_ITEM(CRvFZD1180_00022, CRvFZSDatePart, 25797, (25859), RvFZSPart::Month, "%02d");
RV_ITEM(CRvFZD1180_00023, CRvFZSDatePart, 25798, (25859), RvFZSPart::Day, "%02d");
RV_ITEM(CRvFZD1180_00040, CRvFZSLength, 25799, (25790, 25795), kYears);
RV_ITEM(CRvFZD1180_00060, CRvFZSLength, 25800, (25790, 25795), kMonths);
RV_ITEM(CRvFZD1180_00080, CRvFZSLength, 25801, (25790, 25795), kDays);

}  // namespace

// RvFZD1000: the flags of the three periods, each clear at first, and the
// parts of their dates (a four-digit year, a two-digit month and day).
RV_MAKE(25622, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25624, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25625, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25626, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25628, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25629, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25630, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25632, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25634, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25635, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25636, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25638, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25639, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25640, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25642, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25644, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25645, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25646, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25648, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25649, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25650, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
// RvFZD1040: the further period's parts, month and day then year, and an
// input starting at 0.
RV_MAKE(25686, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25687, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25688, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25690, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25691, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25692, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25696, CIDInputNumber, CCmxIsValueBCD("0"))
// RvFZD1050: the months and days of the two dates.
RV_MAKE(25701, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25702, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25705, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25706, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
// RvFZD1170 and RvFZD1180: a flag of each dialog, clear at first.
RV_MAKE(25789, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25794, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/module/FZD/FZD_Periods.items.inc"
