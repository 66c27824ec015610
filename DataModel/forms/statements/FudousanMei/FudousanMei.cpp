// The rental rows of the real-estate statements: one row per rented property
// with its lease, monthly and annual rent and the one-off receipts (key
// money, rights fee, renewal fee, name-change fee, deposit). A row whose
// attribute is "小計行" sums the rows above it, back to the previous subtotal
// row; its range includes the row itself.
//
// Each one-off amount is held in three items: the money item shown in the
// row (input or calculated), the value item that keeps what was entered for
// the row, and a single relay. Writing into a money item writes its value
// item first. The relay reads the row attribute and the value item; every row
// of the money item reads the relay, so a change in any row brings every row
// up to date (a single item read by repeating rows marks all of them). The
// annual rent has the same shape: 3819 shown, 3820 the row's own amount, 3821
// the relay.
//
// The input modes of the rows (detail rows enter their amounts, subtotal rows
// calculate them) belong to the program that edits the rows; the money items
// start as inputs.
#include "DataModel/forms/statements/FudousanMei/RvRentMonths.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "fields/IDModeScope.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// Made as an input that the user cannot switch (mode 1).
inline constexpr RvIC kInputFixed{IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED};

// The row of a row object; 0 for the row template.
int OwnRow(const CIDObject& item) { return item.GetIdx() < 0 ? 0 : item.GetIdx(); }

// The input-or-calculated object of item id at a row, or null (asked quietly,
// whatever the registry's exception mode).
CIDInputCalc* InputCalcAt(int id, int row)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row));
}

// The subtotal caption ("小計" unless localised), for the first text column.
CCmxIsValueString SubtotalCaption(int, int) { return CCmxIsValueString(RvxGetFudousanKasiieKasitiString()); }

// --- lease dates ------------------------------------------------------------------------------------

// A lease date and its era, year, month and day parts; calculated, it is
// the given month and day of the tax year (item 15).
struct RvLeaseDate {
    int era, year, month, day;
    int taxMonth, taxDay;
};

class CRvFudousanMeiLeaseDate : public CRvCalc<CRvRows<CCmxIDInputCalcGroupDate>> {
public:
    CRvFudousanMeiLeaseDate(const CRvIdMap& map, int id, const int* reads, const RvLeaseDate& date)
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
    const RvLeaseDate* m_Date;
};

inline constexpr RvLeaseDate kLeaseStart = {3808, 3809, 3810, 3811, 1, 1};
inline constexpr RvLeaseDate kLeaseEnd = {3813, 3814, 3815, 3816, 12, 31};

RV_ITEM(CRvFudousanMei_From, CRvFudousanMeiLeaseDate, 3807, (15), kLeaseStart);
RV_ITEM(CRvFudousanMei_To, CRvFudousanMeiLeaseDate, 3812, (15), kLeaseEnd);

// The parts of the lease dates are no members of the row group 3838; each
// follows the row count of its date, which follows the group, so that every
// row's date reads and writes the parts of its own row.
RV_ITEM(CRvFudousanMei_3808, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 3808, (), 3807, 0);
RV_ITEM(CRvFudousanMei_3809, CRvDatePart<CRvRows<CCmxIDInputNen>>, 3809, (), 3807);
RV_ITEM(CRvFudousanMei_3810, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 3810, (), 3807);
RV_ITEM(CRvFudousanMei_3811, CRvDatePart<CRvRows<CCmxIDInputHi>>, 3811, (), 3807);
RV_ITEM(CRvFudousanMei_3813, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 3813, (), 3812, 0);
RV_ITEM(CRvFudousanMei_3814, CRvDatePart<CRvRows<CCmxIDInputNen>>, 3814, (), 3812);
RV_ITEM(CRvFudousanMei_3815, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 3815, (), 3812);
RV_ITEM(CRvFudousanMei_3816, CRvDatePart<CRvRows<CCmxIDInputHi>>, 3816, (), 3812);

// --- the subtotal range -----------------------------------------------------------------------------

// The sum of item id over the subtotal range of the row (from the row after
// the previous subtotal row, or row 0, to the row itself, both included);
// null when the range holds no row above it (a subtotal row in row 0 or right
// under another subtotal row).
CCmxIsValueBCD SubtotalOf(int id, int row)
{
    int from = 0, to = 0;
    if (!RvxGetFudousanSyukeiFromIndex(row, from, to))
        return CCmxIsValueBCD();
    return CmxSum(id, from, row + 1);  // CmxSum stops before its end row
}

// --- the annual rent --------------------------------------------------------------------------------

// The row's own annual rent: the monthly rent times the months of the lease
// in the tax year (an empty date takes the year's first or last month); null
// without a monthly rent or when the lease does not touch the year. Made in
// mode 3; it takes over the mode and the value of the shown rent 3819 at its
// row, and 3819 hands it its mode and every value written into it.
class CRvFudousanMei_Nengaku_Value : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 3820;
    static constexpr int kReads[] = {3818, 15, 3807, 3812, -1};
    explicit CRvFudousanMei_Nengaku_Value(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        if (GetIdx() < 0)
            return;
        if (CIDInputCalc* shown = InputCalcAt(Id(3819), GetIdx())) {
            m_ICMode = shown->GetICMode();
            m_Value = shown->GetBCDValue();
        }
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD rent = Num(3818);
        if (rent.IsNull())
            return 1;
        const int year = NumAt(15, 0).GetInt();
        const long from = RvYearMonthOf(Date(3807), year * 100L + 1);
        const long to = RvYearMonthOf(Date(3812), year * 100L + 12);
        const int months = RvRentMonthsInYear(year, from, to);
        if (months > 0)
            m_Value = rent * CCmxIsValueBCD(months);
        return 1;
    }
};

// The annual rent shown in the row: a detail row's own annual rent; a
// subtotal row that adds up (method 0) sums the rows' own annual rents over
// its range; any other row keeps its value (a subtotal made by hand).
class CRvFudousanMei_Nengaku : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 3819;
    static constexpr int kReads[] = {3800, 3837, 3820, 3821, -1};
    explicit CRvFudousanMei_Nengaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

    // 3820 of the row takes the same mode first.
    void SetICMode(IDC_IC_MODE mode) override
    {
        if (GetIdx() >= 0)
            if (CIDInputCalc* own = InputCalcAt(Id(3820), GetIdx()))
                own->SetICMode(mode);
        CRvCalc::SetICMode(mode);
    }

protected:
    // The value goes into 3820 of the row first.
    int SetBCD(CCmxIsValueBCD value) override
    {
        if (GetIdx() >= 0)
            CIDObject::zSetBCDValue(Id(3820), GetIdx(), value);
        return CRvCalc::SetBCD(value);
    }

    int Calc() override
    {
        const int row = OwnRow(*this);
        const int attribute = RvxGetFudousanGyouZokuseiSentaku(Id(3800), row);
        if (attribute == 0)
            m_Value = Num(3820);
        else if (attribute == 1 && RvxGetFudousanKeisanHouhouSentaku(Id(3837), row) == 0)
            m_Value = SubtotalOf(Id(3820), row);
        return 1;
    }
};

// --- the one-off amounts ----------------------------------------------------------------------------

// Reads (attribute, value item, relay): a one-off amount of the row. Written,
// it stores the value in its value item at the same row first. Calculated,
// it sums the value item over the subtotal range of the row, whatever the
// row's attribute. Made as an input (mode 1).
class CRvFudousanMeiMoney : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvFudousanMeiMoney(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map, kInputFixed)
    {
        Register(id, reads);
    }

protected:
    int SetBCD(CCmxIsValueBCD value) override
    {
        if (GetIdx() >= 0)
            CIDObject::zSetBCDValue(ReadAt(1), GetIdx(), value);
        return CRvCalc::SetBCD(value);
    }

    int Calc() override
    {
        m_Value = SubtotalOf(ReadAt(1), OwnRow(*this));
        return 1;
    }
};

RV_ITEM(CRvFudousanMei_Reikin, CRvFudousanMeiMoney, 3822, (3800, 3823, 3824));
RV_ITEM(CRvFudousanMei_Kenrikin, CRvFudousanMeiMoney, 3825, (3800, 3826, 3827));
RV_ITEM(CRvFudousanMei_Kousinryou, CRvFudousanMeiMoney, 3828, (3800, 3829, 3830));
RV_ITEM(CRvFudousanMei_Meigi, CRvFudousanMeiMoney, 3831, (3800, 3832, 3833));
RV_ITEM(CRvFudousanMei_Hosyoukin, CRvFudousanMeiMoney, 3834, (3800, 3835, 3836));

// A relay: a single item over the attribute and a value item of every row.
// It changes nothing; the rows that read it recalculate with it.
class CRvFudousanMeiRelay : public CRvCalc<CCmxIDCtrl> {
public:
    CRvFudousanMeiRelay(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override { return 1; }
};

RV_ITEM(CRvFudousanMei_Nengaku_Rel, CRvFudousanMeiRelay, 3821, (3800, 3820));
RV_ITEM(CRvFudousanMei_Reikin_Rel, CRvFudousanMeiRelay, 3824, (3800, 3823));
RV_ITEM(CRvFudousanMei_Kenri_Rel, CRvFudousanMeiRelay, 3827, (3800, 3826));
RV_ITEM(CRvFudousanMei_Kousin_Rel, CRvFudousanMeiRelay, 3830, (3800, 3829));
RV_ITEM(CRvFudousanMei_Meigi_Rel, CRvFudousanMeiRelay, 3833, (3800, 3832));
RV_ITEM(CRvFudousanMei_Hosyou_Rel, CRvFudousanMeiRelay, 3836, (3800, 3835));

// --- attribute, method, caption and the row group ---------------------------------------------------

RV_ITEM(CRvFudousanMei_Zokusei, CRvInput<CRvRows<CIDInputNumber>>, 3800, (), RvxGetFudousanGyouZokuseiInitValue);
RV_ITEM(CRvFudousanMei_KeisanHouhou, CRvInput<CRvRows<CIDInputNumber>>, 3837, (), RvxGetFudousanKeisanHouhouInitValue);
RV_ITEM(CRvFudousanMei_Kasiya, CRvHelper<CRvRows<CIDInputCalcString>>, 3801, (), SubtotalCaption, 0, kInputFixed);

RV_GROUP(CRvFudousanMei_Struct, 3838,
         (3801, 3802, 3803, 3804, 3805, 3806, 3807, 3812, 3817, 3818, 3819, 3822, 3831, 3834, 3825, 3828, 3800, 3820,
          3823, 3826, 3829, 3832, 3835, 3837, 3839));

}  // namespace

// The quantity, the value items and the row number.
RV_MAKE(3817, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1)
RV_MAKE(3823, CCmxIDGrowValueNumber, RV_ID(3822))
RV_MAKE(3826, CCmxIDGrowValueNumber, RV_ID(3825))
RV_MAKE(3829, CCmxIDGrowValueNumber, RV_ID(3828))
RV_MAKE(3832, CCmxIDGrowValueNumber, RV_ID(3831))
RV_MAKE(3835, CCmxIDGrowValueNumber, RV_ID(3834))
RV_MAKE(3839, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/FudousanMei/FudousanMei.items.inc"
