// The foreign-national module's dialogs: the residence period (FD1120), the
// days abroad in the year (FD1210), the gross-up (FD1320), the residency,
// salary period and work period of one DIDO group (FD1410), the leave and
// business days (FD1420) and the sheet list (FD1430, a row group). Dates are
// made from their year, month and day inputs; periods and day counts follow
// from them.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/dates/RvPeriodCalc.h"

namespace {

// --- shared rules ---------------------------------------------------------------------------------

// The date of the year, month and day; null when they make no date (an
// empty part reads 0, which makes none).
CCmxIsValueFmDate DateOf(int year, int month, int day)
{
    CCmxIsValueFmDate date;
    date.SetSeireki(year, month, day);
    return date;
}

// The date of the year, month and day in the three reads.
class CRvDateFromParts : public CRvCalc<CIDCalcDate> {
protected:
    explicit CRvDateFromParts(const CRvIdMap& map) : CRvCalc(map) {}

    int Calc() override
    {
        m_Value = DateOf(CIDObject::zGetBCDValue(ReadAt(0), 0).GetInt(), CIDObject::zGetBCDValue(ReadAt(1), 0).GetInt(),
                         CIDObject::zGetBCDValue(ReadAt(2), 0).GetInt());
        return 1;
    }
};

// The year (0), month (1) or day (2) of a date; null for a null date.
CCmxIsValueBCD PartOf(const CCmxIsValueFmDate& date, int part)
{
    int parts[3] = {0, 0, 0};
    if (date.IsNull() || !date.GetSeireki(parts[0], parts[1], parts[2]))
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(parts[part]);
}

// The year, month or day of the date in the first read.
class CRvDatePart : public CRvCalc<CIDCalcNumber> {
protected:
    CRvDatePart(const CRvIdMap& map, int part) : CRvCalc(map), m_Part(part) {}

    int Calc() override
    {
        m_Value = PartOf(GetDateValue(ReadAt(0)), m_Part);
        return 1;
    }

    int m_Part;
};

// The days from the first to the last date, both counted, at most 9999.
CCmxIsValueBCD DaysUpTo9999(const CCmxIsValueFmDate& first, const CCmxIsValueFmDate& last)
{
    const CCmxIsValueBCD days = RvxGetNissu(first, last, 1);
    const CCmxIsValueBCD most(9999);
    return days > most ? most : days;
}

// --- FD1120: the residence period ---------------------------------------------------------------------

class CRvDLG_FD1120_Nyuukoku : public CRvDateFromParts {
public:
    static constexpr int kId = 2725;
    static constexpr int kReads[] = {2726, 2727, 2728, -1};
    explicit CRvDLG_FD1120_Nyuukoku(const CRvIdMap& map = kRvSameIds) : CRvDateFromParts(map) { Register(kId, kReads); }
};

class CRvDLG_FD1120_Rikoku : public CRvDateFromParts {
public:
    static constexpr int kId = 2730;
    static constexpr int kReads[] = {2731, 2732, 2733, -1};
    explicit CRvDLG_FD1120_Rikoku(const CRvIdMap& map = kRvSameIds) : CRvDateFromParts(map) { Register(kId, kReads); }
};

RV_ITEM(CRvDLG_FD1120_Zennen, CRvInput<CIDInputBOOL>, 2729, (), RvInitial(false));
RV_ITEM(CRvDLG_FD1120_Sinkokunen, CRvInput<CIDInputBOOL>, 2734, (), RvInitial(false));

// The first day of the period: 1 January of the return's year when the
// period starts with the year, else the day after the entry (the day of entry
// is not counted); an entry of 9999-12-31 means no date.
class CRvDLG_FD1120_Sitan : public CRvCalc<CIDCalcDate> {
public:
    static constexpr int kId = 2735;
    static constexpr int kReads[] = {2729, 15, 2726, 2727, 2728, -1};
    explicit CRvDLG_FD1120_Sitan(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (IsTrue(2729)) {
            m_Value = DateOf(NumAt(15, 0).GetInt(), 1, 1);
            return 1;
        }
        const int year = NumAt(2726, 0).GetInt();
        const int month = NumAt(2727, 0).GetInt();
        const int day = NumAt(2728, 0).GetInt();
        CCmxIsValueFmDate date;
        if (!(year == 9999 && month == 12 && day == 31)) {
            date = DateOf(year, month, day);
            ++date;
        }
        m_Value = date;
        return 1;
    }
};

// The last day of the period: 31 December of the year before the return's
// year when the period ends there, else the day of departure (counted).
class CRvDLG_FD1120_Syuutan : public CRvCalc<CIDCalcDate> {
public:
    static constexpr int kId = 2739;
    static constexpr int kReads[] = {2734, 15, 2731, 2732, 2733, -1};
    explicit CRvDLG_FD1120_Syuutan(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (IsTrue(2734))
            m_Value = DateOf(NumAt(15, 0).GetInt() - 1, 12, 31);
        else
            m_Value = DateOf(NumAt(2731, 0).GetInt(), NumAt(2732, 0).GetInt(), NumAt(2733, 0).GetInt());
        return 1;
    }
};

class CRvDLG_FD1120_Sitan_Nen : public CRvDatePart {
public:
    static constexpr int kId = 2736;
    static constexpr int kReads[] = {2735, -1};
    explicit CRvDLG_FD1120_Sitan_Nen(const CRvIdMap& map = kRvSameIds) : CRvDatePart(map, 0) { Register(kId, kReads); }
};
class CRvDLG_FD1120_Sitan_Tuki : public CRvDatePart {
public:
    static constexpr int kId = 2737;
    static constexpr int kReads[] = {2735, -1};
    explicit CRvDLG_FD1120_Sitan_Tuki(const CRvIdMap& map = kRvSameIds) : CRvDatePart(map, 1) { Register(kId, kReads); }
};
class CRvDLG_FD1120_Sitan_Hi : public CRvDatePart {
public:
    static constexpr int kId = 2738;
    static constexpr int kReads[] = {2735, -1};
    explicit CRvDLG_FD1120_Sitan_Hi(const CRvIdMap& map = kRvSameIds) : CRvDatePart(map, 2) { Register(kId, kReads); }
};
class CRvDLG_FD1120_Syuutan_Nen : public CRvDatePart {
public:
    static constexpr int kId = 2740;
    static constexpr int kReads[] = {2739, -1};
    explicit CRvDLG_FD1120_Syuutan_Nen(const CRvIdMap& map = kRvSameIds) : CRvDatePart(map, 0)
    {
        Register(kId, kReads);
    }
};
class CRvDLG_FD1120_Syuutan_Tuki : public CRvDatePart {
public:
    static constexpr int kId = 2741;
    static constexpr int kReads[] = {2739, -1};
    explicit CRvDLG_FD1120_Syuutan_Tuki(const CRvIdMap& map = kRvSameIds) : CRvDatePart(map, 1)
    {
        Register(kId, kReads);
    }
};
class CRvDLG_FD1120_Syuutan_Hi : public CRvDatePart {
public:
    static constexpr int kId = 2742;
    static constexpr int kReads[] = {2739, -1};
    explicit CRvDLG_FD1120_Syuutan_Hi(const CRvIdMap& map = kRvSameIds) : CRvDatePart(map, 2) { Register(kId, kReads); }
};

// The whole years (cleared above 99), the remaining whole months and the
// remaining days of the period, both days counted.
class CRvPeriodPart : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvPeriodPart(const CRvIdMap& map, CCmxIsValueBCD (*part)(int, int, int, int), int most)
        : CRvCalc(map), m_Part(part), m_Most(most)
    {
    }

    int Calc() override
    {
        CCmxIsValueBCD value = m_Part(Id(2735), 0, Id(2739), 0);
        if (m_Most > 0 && value > CCmxIsValueBCD(m_Most))
            value = CCmxIsValueBCD();
        m_Value = value;
        return 1;
    }

    CCmxIsValueBCD (*m_Part)(int, int, int, int);
    int m_Most;
};

class CRvDLG_FD1120_Nen : public CRvPeriodPart {
public:
    static constexpr int kId = 2743;
    static constexpr int kReads[] = {2735, 2739, -1};
    explicit CRvDLG_FD1120_Nen(const CRvIdMap& map = kRvSameIds) : CRvPeriodPart(map, RvxGetKikanCalcYear, 99)
    {
        Register(kId, kReads);
    }
};
class CRvDLG_FD1120_Tuki : public CRvPeriodPart {
public:
    static constexpr int kId = 2744;
    static constexpr int kReads[] = {2735, 2739, -1};
    explicit CRvDLG_FD1120_Tuki(const CRvIdMap& map = kRvSameIds) : CRvPeriodPart(map, RvxGetKikanCalcMonth, 0)
    {
        Register(kId, kReads);
    }
};
class CRvDLG_FD1120_Hi : public CRvPeriodPart {
public:
    static constexpr int kId = 2745;
    static constexpr int kReads[] = {2735, 2739, -1};
    explicit CRvDLG_FD1120_Hi(const CRvIdMap& map = kRvSameIds) : CRvPeriodPart(map, RvxGetKikanCalcDay, 0)
    {
        Register(kId, kReads);
    }
};

// --- FD1210: the days abroad in the year ----------------------------------------------------------------

class CRvDLG_FD1210_Syukkoku : public CRvDateFromParts {
public:
    static constexpr int kId = 2746;
    static constexpr int kReads[] = {2747, 2748, 2749, -1};
    explicit CRvDLG_FD1210_Syukkoku(const CRvIdMap& map = kRvSameIds) : CRvDateFromParts(map) { Register(kId, kReads); }
};

class CRvDLG_FD1210_Kikoku : public CRvDateFromParts {
public:
    static constexpr int kId = 2750;
    static constexpr int kReads[] = {2751, 2752, 2753, -1};
    explicit CRvDLG_FD1210_Kikoku(const CRvIdMap& map = kRvSameIds) : CRvDateFromParts(map) { Register(kId, kReads); }
};

// The days of the trip (departure S, return K) that fall in the return's
// year (1 January J to 31 December D): the day of departure is not a day
// abroad, the day of return is. Null while a date is missing.
class CRvDLG_FD1210_Total : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 2758;
    static constexpr int kReads[] = {15, 2746, 2750, -1};
    explicit CRvDLG_FD1210_Total(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int year = NumAt(15, 0).GetInt();
        const CCmxIsValueFmDate first = DateOf(year, 1, 1);
        const CCmxIsValueFmDate last = DateOf(year, 12, 31);
        const CCmxIsValueFmDate departure = CIDObject::zGetDateValue(Id(2746), 0);
        const CCmxIsValueFmDate back = CIDObject::zGetDateValue(Id(2750), 0);
        switch (RvxGetTravelScheduleKikanState(Id(15), Id(2746), Id(2750))) {
        case 1:
        case 4:
        case 7: m_Value = CCmxIsValueBCD(0); break;
        case 2: m_Value = RvxGetNissu(first, back, 1); break;
        case 3: m_Value = RvxGetNissu(first, last, 1); break;
        case 5: m_Value = RvxGetNissu(departure, back, 0); break;
        case 6: m_Value = RvxGetNissu(departure, last, 0); break;
        default: m_Value = CCmxIsValueBCD(); break;
        }
        return 1;
    }
};

// --- FD1320: the gross-up --------------------------------------------------------------------------------

RV_ITEM(CRvDLG_FD1320_Sentaku, CRvInput<CIDInputNumber>, 2759, (), "0");

// The amount of the first read while the gross-up choice (the second read)
// gives code 1; else null.
class CRvGrossUp : public CRvCalc<CIDInputCalcNumber> {
protected:
    explicit CRvGrossUp(const CRvIdMap& map) : CRvCalc(map) {}

    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetGrossUpUmuSentaku(ReadAt(1), 0) == 1)
            m_Value = CIDObject::zGetBCDValue(ReadAt(0), 0);
        return 1;
    }
};

class CRvDLG_FD1320_GrossUp : public CRvGrossUp {
public:
    static constexpr int kId = 2760;
    static constexpr int kReads[] = {24401, 2759, -1};
    explicit CRvDLG_FD1320_GrossUp(const CRvIdMap& map = kRvSameIds) : CRvGrossUp(map) { Register(kId, kReads); }
};

class CRvDLG_FD1320_GrossUp_Hoken : public CRvGrossUp {
public:
    static constexpr int kId = 2761;
    static constexpr int kReads[] = {24406, 2759, -1};
    explicit CRvDLG_FD1320_GrossUp_Hoken(const CRvIdMap& map = kRvSameIds) : CRvGrossUp(map) { Register(kId, kReads); }
};

// --- FD1410: one DIDO group ----------------------------------------------------------------------------------

RV_ITEM(CRvDLG_FD1410_ResidencySel, CRvInput<CIDInputNumber>, 2763, (), RvxGetGaikokuKyojyukeitaiInitValue);
RV_ITEM(CRvDLG_FD1410_ResidencyList, CRvListText<CIDCalcString>, 2764, (), RvxGetGaikokuKyojyukeitaiString);
RV_ITEM(CRvDLG_FD1410_GroupNo, CRvInput<CIDInputNumber>, 2765, (), RvxGetDIDOGroupNoInitValue);
RV_ITEM(CRvDLG_FD1410_WorkSel, CRvInput<CIDInputNumber>, 2766, (), RvxGetGaikokuSyugyoInitValue);
RV_ITEM(CRvDLG_FD1410_WorkList, CRvListText<CIDCalcString>, 2767, (), RvxGetGaikokuSyugyoString);
RV_ITEM(CRvDLG_FD1410_SalaryFromTuki, CRvInput<CIDInputNumber>, 2770, (), "1");
RV_ITEM(CRvDLG_FD1410_SalaryFromHi, CRvInput<CIDInputNumber>, 2771, (), "1");
RV_ITEM(CRvDLG_FD1410_SalaryToTuki, CRvInput<CIDInputNumber>, 2774, (), "12");
RV_ITEM(CRvDLG_FD1410_SalaryToHi, CRvInput<CIDInputNumber>, 2775, (), "31");
RV_ITEM(CRvDLG_FD1410_WorkFromChk, CRvInput<CIDInputBOOL>, 2781, (), RvInitial(false));

class CRvDLG_FD1410_SalaryFrom : public CRvDateFromParts {
public:
    static constexpr int kId = 2768;
    static constexpr int kReads[] = {2769, 2770, 2771, -1};
    explicit CRvDLG_FD1410_SalaryFrom(const CRvIdMap& map = kRvSameIds) : CRvDateFromParts(map)
    {
        Register(kId, kReads);
    }
};

class CRvDLG_FD1410_SalaryTo : public CRvDateFromParts {
public:
    static constexpr int kId = 2772;
    static constexpr int kReads[] = {2773, 2774, 2775, -1};
    explicit CRvDLG_FD1410_SalaryTo(const CRvIdMap& map = kRvSameIds) : CRvDateFromParts(map) { Register(kId, kReads); }
};

class CRvDLG_FD1410_WorkFrom : public CRvDateFromParts {
public:
    static constexpr int kId = 2777;
    static constexpr int kReads[] = {2778, 2779, 2780, -1};
    explicit CRvDLG_FD1410_WorkFrom(const CRvIdMap& map = kRvSameIds) : CRvDateFromParts(map) { Register(kId, kReads); }
};

class CRvDLG_FD1410_WorkTo : public CRvDateFromParts {
public:
    static constexpr int kId = 2782;
    static constexpr int kReads[] = {2783, 2784, 2785, -1};
    explicit CRvDLG_FD1410_WorkTo(const CRvIdMap& map = kRvSameIds) : CRvDateFromParts(map) { Register(kId, kReads); }
};

// The days of the salary period, both ends counted, at most 9999; 0 without
// both dates or when the period ends before it starts.
class CRvDLG_FD1410_SalaryDays : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 2776;
    static constexpr int kReads[] = {2768, 2772, -1};
    explicit CRvDLG_FD1410_SalaryDays(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueFmDate from = Date(2768);
        const CCmxIsValueFmDate to = Date(2772);
        m_Value = !from.IsNull() && !to.IsNull() && !(from > to) ? DaysUpTo9999(from, to) : CCmxIsValueBCD(0);
        return 1;
    }
};

// The year (0), month (1) or day (2) of the first day of work from the
// foreign-national sheet (24129); cleared for a non-resident ("NR", code 2).
class CRvWorkFromPart : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvWorkFromPart(const CRvIdMap& map, int part) : CRvCalc(map), m_Part(part) {}

    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetGaikokuKyojyukeitaiSentaku(Id(2763), 0) != 2)
            m_Value = PartOf(CIDObject::zGetDateValue(Id(24129), 0), m_Part);
        return 1;
    }

    int m_Part;
};

class CRvDLG_FD1410_WorkFromNen : public CRvWorkFromPart {
public:
    static constexpr int kId = 2778;
    static constexpr int kReads[] = {24129, 2763, -1};
    explicit CRvDLG_FD1410_WorkFromNen(const CRvIdMap& map = kRvSameIds) : CRvWorkFromPart(map, 0)
    {
        Register(kId, kReads);
    }
};
class CRvDLG_FD1410_WorkFromTuki : public CRvWorkFromPart {
public:
    static constexpr int kId = 2779;
    static constexpr int kReads[] = {24129, 2763, -1};
    explicit CRvDLG_FD1410_WorkFromTuki(const CRvIdMap& map = kRvSameIds) : CRvWorkFromPart(map, 1)
    {
        Register(kId, kReads);
    }
};
class CRvDLG_FD1410_WorkFromHi : public CRvWorkFromPart {
public:
    static constexpr int kId = 2780;
    static constexpr int kReads[] = {24129, 2763, -1};
    explicit CRvDLG_FD1410_WorkFromHi(const CRvIdMap& map = kRvSameIds) : CRvWorkFromPart(map, 2)
    {
        Register(kId, kReads);
    }
};

// The working days within the salary period: from the later of the salary
// start and the work start (a missing work start takes the salary start) to
// the earlier of the salary end and the work end (a missing work end takes
// the salary end), both counted, at most 9999; 0 without the salary dates
// or for an empty span; cleared for a non-resident.
class CRvDLG_FD1410_WorkDays : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 2786;
    static constexpr int kReads[] = {2768, 2772, 2777, 2782, 2763, -1};
    explicit CRvDLG_FD1410_WorkDays(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetGaikokuKyojyukeitaiSentaku(Id(2763), 0) == 2)
            return 1;
        const CCmxIsValueFmDate salaryFrom = Date(2768);
        const CCmxIsValueFmDate salaryTo = Date(2772);
        const CCmxIsValueFmDate workFrom = Date(2777);
        const CCmxIsValueFmDate workTo = Date(2782);
        const CCmxIsValueFmDate start = salaryFrom >= workFrom ? salaryFrom : workFrom;
        const CCmxIsValueFmDate end = salaryTo < workTo || workTo.IsNull() ? salaryTo : workTo;
        if (salaryFrom.IsNull() || salaryTo.IsNull() || start > end)
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = DaysUpTo9999(start, end);
        return 1;
    }
};

// --- FD1420: the days ------------------------------------------------------------------------------------

// Inputs at first (mode 2), taking the sheet's days once switched to
// calculation.
inline constexpr RvIC kInputFirst = {IDC_IC_CALC, IDC_IC_INPUT};
RV_ITEM(CRvDLG_FD1420_LeaveDays, CRvCopy<CIDInputCalcNumber>, 2787, (24262), kInputFirst);
RV_ITEM(CRvDLG_FD1420_BusinessDays, CRvCopy<CIDInputCalcNumber>, 2788, (24261), kInputFirst);

// --- FD1430: the sheet list --------------------------------------------------------------------------

// The text of a line from the number in the first read at the same row
// (null when the number is).
class CRvSheetListText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvSheetListText(const CRvIdMap& map, CString (*text)(const CCmxIsValueBCD& source)) : CRvCalc(map), m_TextOf(text)
    {
    }

    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD source = GetBCDValue(ReadAt(0));
        if (!source.IsNull())
            m_Value = m_TextOf(source);
        return 1;
    }

    CString (*m_TextOf)(const CCmxIsValueBCD& source);
};

CString PlainWhole(const CCmxIsValueBCD& v) { return v.GetString(0x108, -1, -1, -1, 0); }
CString SheetLabel(const CCmxIsValueBCD& v) { return "Sheet" + PlainWhole(v); }
CString GroupLabel(const CCmxIsValueBCD& v) { return "DIDO GROUP " + PlainWhole(v); }
CString ResidencyText(const CCmxIsValueBCD& v) { return RvxGetGaikokuKyojyukeitaiString(v.GetInt()); }
CString EmploymentText(const CCmxIsValueBCD& v) { return RvxGetGaikokuSheetSelectSyugyoString(v.GetInt()); }

class CRvDLG_FD1430_00010_Sheet : public CRvSheetListText {
public:
    static constexpr int kId = 2789;
    static constexpr int kReads[] = {2790, -1};
    explicit CRvDLG_FD1430_00010_Sheet(const CRvIdMap& map = kRvSameIds) : CRvSheetListText(map, SheetLabel)
    {
        Register(kId, kReads);
    }
};
class CRvDLG_FD1430_00010_Resid : public CRvSheetListText {
public:
    static constexpr int kId = 2791;
    static constexpr int kReads[] = {2792, -1};
    explicit CRvDLG_FD1430_00010_Resid(const CRvIdMap& map = kRvSameIds) : CRvSheetListText(map, ResidencyText)
    {
        Register(kId, kReads);
    }
};
class CRvDLG_FD1430_00010_Group : public CRvSheetListText {
public:
    static constexpr int kId = 2793;
    static constexpr int kReads[] = {2794, -1};
    explicit CRvDLG_FD1430_00010_Group(const CRvIdMap& map = kRvSameIds) : CRvSheetListText(map, GroupLabel)
    {
        Register(kId, kReads);
    }
};
class CRvDLG_FD1430_00010_Work : public CRvSheetListText {
public:
    static constexpr int kId = 2795;
    static constexpr int kReads[] = {2796, -1};
    explicit CRvDLG_FD1430_00010_Work(const CRvIdMap& map = kRvSameIds) : CRvSheetListText(map, EmploymentText)
    {
        Register(kId, kReads);
    }
};

RV_GROUP(CRvDLG_FD1430_00010_Struct, 2797, (2789, 2790, 2791, 2792, 2793, 2794, 2795, 2796));

}  // namespace

#include "DataModel/forms/core/DLG/RvDlg_FD1120.items.inc"
