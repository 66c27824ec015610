// The dialog that edits one rental row: single items that hold the row being
// edited (its index in 3868), its annual rent and one-off amounts worked out
// from the dialog's own items, and the texts of the three choice lists.
//
// Copying between the dialog and the row belongs to the program that edits
// the rows; these items define only their values.
#include "DataModel/forms/statements/FudousanMei/RvRentMonths.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "fields/IDModeScope.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// Made as an input that the user cannot switch (mode 1).
inline constexpr RvIC kInputFixed{IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED};

// The subtotal caption ("小計" unless localised), for the first text column.
CCmxIsValueString SubtotalCaption(int, int) { return CCmxIsValueString(RvxGetFudousanKasiieKasitiString()); }

// --- lease dates ------------------------------------------------------------------------------------

// A lease date and its era, year, month and day parts; calculated, it is
// the given month and day of the tax year (item 15).
struct RvDlgLeaseDate {
    int era, year, month, day;
    int taxMonth, taxDay;
};

class CRvFudousanDlgLeaseDate : public CRvCalc<CCmxIDInputCalcGroupDate> {
public:
    CRvFudousanDlgLeaseDate(const CRvIdMap& map, int id, const int* reads, const RvDlgLeaseDate& date)
        : CRvCalc(map, {IDC_IC_INPUT, IDC_IC_INPUT}), m_Date(&date)
    {
        Register(id, reads);
        DateGroupEntry(Id(date.era), Id(date.year), Id(date.month), Id(date.day));
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate();
        const CCmxIsValueBCD year = NumAt(15, 0);
        if (!year.IsNull())
            m_Value = CCmxIsValueFmDate(year.GetInt(), m_Date->taxMonth, m_Date->taxDay);
        return 1;
    }
    const RvDlgLeaseDate* m_Date;
};

inline constexpr RvDlgLeaseDate kLeaseStart = {3848, 3849, 3850, 3851, 1, 1};
inline constexpr RvDlgLeaseDate kLeaseEnd = {3853, 3854, 3855, 3856, 12, 31};

RV_ITEM(CRvFudousanDlg_From, CRvFudousanDlgLeaseDate, 3847, (15), kLeaseStart);
RV_ITEM(CRvFudousanDlg_To, CRvFudousanDlgLeaseDate, 3852, (15), kLeaseEnd);

// --- the annual rent and the one-off amounts ----------------------------------------------------------

// A sum over the edited row's range, rows first to last (the edited row): the
// rows above the edited row by the amount they show, the edited row by its
// own amount (the row's value item, which a detail row's shown amount writes
// and equals). A row that already is a subtotal row shows the sum of its
// range, itself included; counted again, that sum would count twice. Null
// when no row of the range holds an amount, or when the edited row is no row.
CCmxIsValueBCD RangeSum(int shown, int own, int first, int last)
{
    CCmxIsValueBCD sum;
    if (last < 0)
        return sum;
    if (first < last)
        sum = CmxSum(shown, first, last);  // CmxSum stops before the edited row
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    sum += CIDObject::zGetBCDValue(own, last);
    return sum;
}

// The first row of the subtotal range of the edited row (3868); the row
// itself when the range holds no row above it.
class CRvFudousanDlg_Index_From : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 3867;
    static constexpr int kReads[] = {3800, 3868, -1};
    explicit CRvFudousanDlg_Index_From(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int row = Num(3868).GetInt();
        int from = 0, to = 0;
        m_Value = CCmxIsValueBCD(RvxGetFudousanSyukeiFromIndex(row, from, to) ? from : row);
        return 1;
    }
};

// The annual rent of the edited row. A detail row: the monthly rent times
// the months of the lease in the tax year, the lease taken from the era,
// year and month parts (all empty: the year's first or last month); a start
// or end that makes no date counts the whole year. A subtotal row that adds
// up: the shown annual rents of the rows from the first row of its range to
// the row above the edited row, and the edited row's own annual rent (3820,
// read after the given reads). Any other row keeps its value.
class CRvFudousanDlg_Nengaku : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3860;
    static constexpr int kReads[] = {3840, 3866, 3859, 15,   3848, 3849, 3850, 3853,
                                     3854, 3855, 3867, 3868, 3819, 3820, -1};
    explicit CRvFudousanDlg_Nengaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int attribute = RvxGetFudousanGyouZokuseiSentaku(Id(3840), 0);
        if (attribute == 0)
            m_Value = DetailRent();
        else if (attribute == 1 && RvxGetFudousanKeisanHouhouSentaku(Id(3866), 0) == 0) {
            const int first = Num(3867).GetInt();
            const int last = Num(3868).GetInt();
            if (first <= last)
                m_Value = RangeSum(Id(3819), Id(3820), first, last);
        }
        return 1;
    }

private:
    CCmxIsValueBCD DetailRent()
    {
        const CCmxIsValueBCD rent = Num(3859);
        if (rent.IsNull())
            return CCmxIsValueBCD();
        const int year = NumAt(15, 0).GetInt();
        const long from = LeaseMonth(3848, 3849, 3850, year * 100L + 1);
        const long to = LeaseMonth(3853, 3854, 3855, year * 100L + 12);
        const int months = from == 0 || to == 0 ? 12 : RvRentMonthsInYear(year, from, to);
        return months > 0 ? rent * CCmxIsValueBCD(months) : CCmxIsValueBCD();
    }

    // The lease month (YYYYMM) of the era, year and month parts; `empty`
    // when all three are empty, 0 when they make no date.
    long LeaseMonth(int eraId, int yearId, int monthId, long empty)
    {
        const CCmxIsValueBCD era = Num(eraId), year = Num(yearId), month = Num(monthId);
        if (era.IsNull() && year.IsNull() && month.IsNull())
            return empty;
        const CCmxIsValueFmDate date(static_cast<CmxGENGO>(era.GetInt()), year.GetInt(), month.GetInt(),
                                     FMDATE_FLAG_NONE);
        return RvYearMonthOf(date, 0);
    }
};

// Reads (first row, edited row, row amount, its value item): a one-off
// amount of the edited row, the sum of the row amounts from the first row of
// the range to the row above the edited row and the edited row's own amount
// (its value item, read after the given reads); null when the first row lies
// after the edited row. Made as an input (mode 1).
class CRvFudousanDlgMoney : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvFudousanDlgMoney(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map, kInputFixed)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int first = GetBCDValue(ReadAt(0)).GetInt();
        const int last = GetBCDValue(ReadAt(1)).GetInt();
        if (first <= last)
            m_Value = RangeSum(ReadAt(2), ReadAt(3), first, last);
        return 1;
    }
};

RV_ITEM(CRvFudousanDlg_Reikin, CRvFudousanDlgMoney, 3861, (3867, 3868, 3822, 3823));
RV_ITEM(CRvFudousanDlg_Kenrikin, CRvFudousanDlgMoney, 3862, (3867, 3868, 3825, 3826));
RV_ITEM(CRvFudousanDlg_Kousinryou, CRvFudousanDlgMoney, 3863, (3867, 3868, 3828, 3829));
RV_ITEM(CRvFudousanDlg_Meigi, CRvFudousanDlgMoney, 3864, (3867, 3868, 3831, 3832));
RV_ITEM(CRvFudousanDlg_Hosyoukin, CRvFudousanDlgMoney, 3865, (3867, 3868, 3834, 3835));

// --- caption and choice lists -----------------------------------------------------------------------

RV_ITEM(CRvFudousanDlg_Kasiya, CRvHelper<CIDInputCalcString>, 3841, (), SubtotalCaption, 0, kInputFixed);
RV_ITEM(CRvFudousanDlg_KeisanList, CRvListText<CRvRows<CIDCalcString>>, 3869, (), RvxGetFudousanKeisanHouhouString);
RV_ITEM(CRvFudousanDlg_D6060_List, CRvListText<CRvRows<CIDCalcString>>, 3870, (), RvxGetKasiieKasitiString);
RV_ITEM(CRvFudousanDlg_D6060_Sentaku, CRvInput<CIDInputNumber>, 3871, (), RvxGetKasiieKasitiInitValue);
RV_ITEM(CRvFudousanDlg_D6090_List, CRvListText<CRvRows<CIDCalcString>>, 3872, (), RvxGetYoutoString);
RV_ITEM(CRvFudousanDlg_D6090_Sentaku, CRvInput<CIDInputNumber>, 3873, (), RvxGetYoutoInitValue);

}  // namespace

// The eras of the lease dates, the flag kept for the dialog and the quantity.
RV_MAKE(3848, CCmxIDInputGengo, 0)
RV_MAKE(3853, CCmxIDInputGengo, 0)
RV_MAKE(3857, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(3858, CCmxIDInputZeroNum, 6, 2, 1, 0, 1, 0, 0)

#include "DataModel/forms/statements/FudousanDlg/FudousanDlg.items.inc"
