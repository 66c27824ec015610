// Page 2 of the resident-type confirmation sheet of the foreign module (sheet
// kind 4010, FZS_0110), 25838 to 25905: the ten calendar years before the tax
// year, the stays in Japan within them (past-period rows), the period of
// residence in the tax year that the basic data's arrival and departure give,
// further periods within the tax year (income-period rows), each as years,
// months and days, and the two carried totals. Every duration, part and
// total shown is input or calculated, so the user keeps or overrides them.
#include "DataModel/forms/module/FZS/RvFZSPeriods.h"

namespace {

// Reads (tax year): the tax year less `back` by the amount rules.
class CRvFZSYearBefore : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSYearBefore(const CRvIdMap& map, int id, const int* reads, int back) : CRvCalc(map), m_Back(back)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0), nullptr) - CCmxIsValueBCD(m_Back);
        return 1;
    }
    int m_Back;
};

// Reads (tax year): the tax year in every row, shown with four integer digits.
class CRvFZSRowTaxYear : public CRvCalc<CRvRows<CCmxIDCalcZeroNum>> {
protected:
    CRvFZSRowTaxYear(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        SetIntegerFigure(4);
        SetDecimalFigure(0);
        SetIntSuppressMode(0, 0);
        SetDecSuppressMode(0, 0);
    }
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0), nullptr);
        return 1;
    }
};

// The items a carried total writes: years, months, days.
struct RvFZSTotalItems {
    int years;
    int months;
    int days;
};

// The control of a carried total of periods. Reads (years, months, days of
// the rows) or, with a period of its own, (years, months, days of that
// period, then those of the rows). The years, months and days are added up
// (the rows' sums over every row, a period's figure added by the amount
// rules); 30 days carry into a month and 12 months into a year, the whole
// numbers divided; each figure left null when its sum is null. The three
// results are written into the total's items.
class CRvFZSCarriedTotal : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFZSCarriedTotal(const CRvIdMap& map, int id, const int* reads, bool ownPeriod, RvFZSTotalItems out)
        : CRvCalc(map), m_OwnPeriod(ownPeriod), m_Out(out)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const int rows = m_OwnPeriod ? 3 : 0;
        CCmxIsValueBCD sums[3];
        for (int i = 0; i < 3; ++i) {
            sums[i] = CmxSum(ReadAt(rows + i), 0, -1);
            if (m_OwnPeriod)
                sums[i] = GetBCDValue(ReadAt(i), nullptr) + sums[i];
        }
        CCmxIsValueBCD years = sums[0], months = sums[1];
        const CCmxIsValueBCD& days = sums[2];
        CCmxIsValueBCD outDays, outMonths;
        if (!days.IsNull()) {
            const int d = days.GetInt();
            outDays = CCmxIsValueBCD(d % 30);
            if (d / 30 > 0)
                months = months + CCmxIsValueBCD(d / 30);
        }
        if (!months.IsNull()) {
            const int m = months.GetInt();
            outMonths = CCmxIsValueBCD(m % 12);
            if (m / 12 > 0)
                years = years + CCmxIsValueBCD(m / 12);
        }
        CIDObject::zSetBCDValue(Id(m_Out.years), 0, years);
        CIDObject::zSetBCDValue(Id(m_Out.months), 0, outMonths);
        CIDObject::zSetBCDValue(Id(m_Out.days), 0, outDays);
        return 1;
    }
    bool m_OwnPeriod;
    RvFZSTotalItems m_Out;
};

// The control of the period of residence in the tax year. Reads (tax year,
// arrival date, departure flag, departure date); with Y the tax year:
// - first day: 1 January of Y when the arrival is not on or after 31
//   December of Y - 1 (an empty arrival never is), else the day after the
//   arrival when it is not on or after 31 December of Y, else empty;
// - last day: when the arrival is not on or after 31 December of Y, the
//   departure date while the flag is set (also in a later year, and empty
//   when that date is), else 31 December of Y; otherwise empty;
// - a first day after the last (an empty date below every date) empties both.
// Both are written, also when empty.
class CRvFZSResidencePeriod : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFZSResidencePeriod(const CRvIdMap& map, int id, const int* reads, int first, int last)
        : CRvCalc(map), m_First(first), m_Last(last)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const int year = GetBCDValue(ReadAt(0), nullptr).GetInt();
        const int arrival = ReadAt(1);
        const auto onOrAfter = [arrival](int y, int m, int d) { return RvxAfterDateCheck(arrival, 0, y, m, d) == 1; };
        CCmxIsValueFmDate first, last;
        if (!onOrAfter(year - 1, 12, 31))
            first.SetSeireki(year, 1, 1);
        else if (!onOrAfter(year, 12, 31))
            first = CIDObject::zGetDateValue(arrival, 0) + 1;
        if (!onOrAfter(year, 12, 31)) {
            if (RvIsTrue(ReadAt(2)))
                last = GetDateValue(ReadAt(3), nullptr);
            else
                last.SetSeireki(year, 12, 31);
        }
        if (first > last) {
            first = CCmxIsValueFmDate();
            last = CCmxIsValueFmDate();
        }
        CIDObject::zSetDateValue(Id(m_First), 0, first);
        CIDObject::zSetDateValue(Id(m_Last), 0, last);
        return 1;
    }
    int m_First;
    int m_Last;
};

constexpr RvFZSLengthPart kYears = RvFZSLengthPart::Years;
constexpr RvFZSLengthPart kMonths = RvFZSLengthPart::Months;
constexpr RvFZSLengthPart kDays = RvFZSLengthPart::Days;

// --- the heading and the ten-year window ---------------------------------------------------------

inline constexpr RvFSDateGroup kWindowFirstParts = {25839, 25840, 25841, 25842};
inline constexpr RvFSDateGroup kWindowLastParts = {25844, 25845, 25846, 25847};

RV_ITEM(CRvFZS_0110_00310, CRvFSYearCaption, 25878, (10));
RV_ITEM(CRvFZS_0110_00400, CRvFSWindowDate, 25838, (15), 10, 1, 1, kWindowFirstParts);
RV_ITEM(CRvFZS_0110_00410, CRvFSWindowDate, 25843, (15), 1, 12, 31, kWindowLastParts);
RV_ITEM(CRvFZS_0110_00030, CRvFZSYearBefore, 25848, (15), 10);
RV_ITEM(CRvFZS_0110_00040, CRvFZSYearBefore, 25849, (15), 1);

// --- the past periods: one stay in Japan within the window per row ------------------------------

RV_ITEM(CRvFZS_0110_KakoMeisai_ShitanHizuke, CRvFSRowDate, 25879, (25880, 25881, 25882));
RV_ITEM(CRvFZS_0110_KakoMeisai_ShutanHizuke, CRvFSRowDate, 25883, (25884, 25885, 25886));
RV_ITEM(CRvFZS_0110_00120, CRvFZSRowLength, 25887, (25879, 25883), kYears);
RV_ITEM(CRvFZS_0110_00130, CRvFZSRowLength, 25888, (25879, 25883), kMonths);
RV_ITEM(CRvFZS_0110_00140, CRvFZSRowLength, 25889, (25879, 25883), kDays);
RV_GROUP(CRvFZS_0110_KakoMeisai_Struct, 25890,
         (25879, 25880, 25881, 25882, 25883, 25884, 25885, 25886, 25887, 25888, 25889, 25891));

RV_ITEM(CRvFZS_0110_KakoKikan_Ctrl, CRvFZSCarriedTotal, 25850, (25887, 25888, 25889), false,
        RvFZSTotalItems{25851, 25852, 25853});
RV_ITEM(CRvFZS_0110_00150, CRvCopy<CIDInputCalcNumber>, 25854, (25851));
RV_ITEM(CRvFZS_0110_00160, CRvCopy<CIDInputCalcNumber>, 25855, (25852));
RV_ITEM(CRvFZS_0110_00170, CRvCopy<CIDInputCalcNumber>, 25856, (25853));

// --- the period of residence in the tax year ----------------------------------------------------

RV_ITEM(CRvFZS_0110_FixCalcCtrl, CRvFZSResidencePeriod, 25857, (15, 25306, 25321, 25322), 25858, 25859);
RV_ITEM(CRvFZS_0110_FixFrom_Date, CRvFSDate, 25860, (25861, 25862, 25863));
RV_ITEM(CRvFZS_0110_FixFrom_Year, CRvFZSDatePart, 25861, (25858), RvFZSPart::Year, "%04d");
RV_ITEM(CRvFZS_0110_00330, CRvFZSDatePart, 25862, (25858), RvFZSPart::Month, "%02d");
RV_ITEM(CRvFZS_0110_00340, CRvFZSDatePart, 25863, (25858), RvFZSPart::Day, "%02d");
RV_ITEM(CRvFZS_0110_FixTo_Date, CRvFSDate, 25864, (25865, 25866, 25867));
RV_ITEM(CRvFZS_0110_FixTo_Year, CRvFZSDatePart, 25865, (25859), RvFZSPart::Year, "%04d");
RV_ITEM(CRvFZS_0110_00350, CRvFZSDatePart, 25866, (25859), RvFZSPart::Month, "%02d");
RV_ITEM(CRvFZS_0110_00360, CRvFZSDatePart, 25867, (25859), RvFZSPart::Day, "%02d");
RV_ITEM(CRvFZS_0110_00370, CRvFZSLength, 25868, (25860, 25864), kYears);
RV_ITEM(CRvFZS_0110_00380, CRvFZSLength, 25869, (25860, 25864), kMonths);
RV_ITEM(CRvFZS_0110_00390, CRvFZSLength, 25870, (25860, 25864), kDays);

// --- the income periods: further periods within the tax year ------------------------------------

RV_ITEM(CRvFZS_0110_SyotokuMeisai_ShitanHizuke, CRvFSRowDate, 25892, (25893, 25894, 25895));
RV_ITEM(CRvFZS_0110_SyotokuMeisai_ShitanNen, CRvFZSRowTaxYear, 25893, (15));
RV_ITEM(CRvFZS_0110_SyotokuMeisai_ShutanHizuke, CRvFSRowDate, 25896, (25897, 25898, 25899));
RV_ITEM(CRvFZS_0110_SyotokuMeisai_ShutanNen, CRvFZSRowTaxYear, 25897, (15));
RV_ITEM(CRvFZS_0110_00250, CRvFZSRowLength, 25900, (25892, 25896), kYears);
RV_ITEM(CRvFZS_0110_00260, CRvFZSRowLength, 25901, (25892, 25896), kMonths);
RV_ITEM(CRvFZS_0110_00270, CRvFZSRowLength, 25902, (25892, 25896), kDays);
RV_GROUP(CRvFZS_0110_SyotokuMeisai_Struct, 25903,
         (25892, 25893, 25894, 25895, 25896, 25897, 25898, 25899, 25900, 25901, 25902, 25904));

// The total of the tax year: the period of residence and every income period.
RV_ITEM(CRvFZS_0110_SyotokuKikan_Ctrl, CRvFZSCarriedTotal, 25871, (25868, 25869, 25870, 25900, 25901, 25902), true,
        RvFZSTotalItems{25872, 25873, 25874});
RV_ITEM(CRvFZS_0110_00280, CRvCopy<CIDInputCalcNumber>, 25875, (25872));
RV_ITEM(CRvFZS_0110_00290, CRvCopy<CIDInputCalcNumber>, 25876, (25873));
RV_ITEM(CRvFZS_0110_00300, CRvCopy<CIDInputCalcNumber>, 25877, (25874));

}  // namespace

// The eras of the window's two dates, as two-kanji names.
RV_MAKE(25839, CCmxIDInputGengo, 0)
RV_MAKE(25844, CCmxIDInputGengo, 0)
// The parts of the rows' dates: a four-digit year, a two-digit month and day
// (the income periods take the tax year and enter month and day only).
RV_MAKE(25880, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25881, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25882, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25884, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25885, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25886, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25894, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25895, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25898, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25899, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
// The row numbers of the two tables.
RV_MAKE(25891, CCmxIDGrowAutoNumber, 0)
RV_MAKE(25904, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/module/FZS/FZS_0110.items.inc"
