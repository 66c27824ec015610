// The travel schedule of the foreign module (sheet kind 4020, FZS_0200),
// 25909 to 25933: one row per journey abroad with its departure and return
// dates entered in parts (year, month, day), a text, a code and the days of
// the journey that were home leave or vacation; the other days of the journey
// are business-trip days. The resident-type sheet totals the three day
// columns, and the allocation engine loads every row that holds data.
#include "DataModel/forms/module/FZS/RvFZSRules.h"

namespace {

// 1 when the member holds its initial value at the row. A calculated member
// has no initial value of its own (the library never finds one initial), so
// it counts as initial while it is empty: else the business-trip days, which
// the row tests, would make every row, an untouched one too, hold data.
inline bool RvFZSIsInitialMember(int id, int row)
{
    CIDObject* member = CIDObject::zGetIDObject(id, row);
    if (member && member->GetKind() == IDC_KIND_CALC)
        return CIDObject::zIsEmpty(id, row) != 0;
    return CBrelIDHelper::IsInitialValue(id, row) != 0;
}

// Reads (the row's members in the order they are tested): FALSE, then TRUE at
// the first member that does not hold its initial value at the own row.
class CRvFZSRowHoldsData : public CRvCalc<CRvRows<CIDCalcBOOL>> {
protected:
    CRvFZSRowHoldsData(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        const int row = GetIdx() < 0 ? 0 : GetIdx();
        for (int i = 0; i < ReadCount(); ++i)
            if (!RvFZSIsInitialMember(ReadAt(i), row)) {
                m_Value = CCmxIsValueBOOL(1);
                break;
            }
        return 1;
    }
};

// Reads (departure date, return date): empty, then "MM/DD/YY ～ MM/DD/YY"
// when both dates are set.
class CRvFZSJourneyText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZSJourneyText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueFmDate departure = GetDateValue(ReadAt(0), nullptr);
        const CCmxIsValueFmDate back = GetDateValue(ReadAt(1), nullptr);
        if (departure.IsNull() || back.IsNull())
            return 1;
        CString text;
        text.Format("%s ～ %s", static_cast<const char*>(departure.GetFormat("MM/DD/YY", 0, 1, 1)),
                    static_cast<const char*>(back.GetFormat("MM/DD/YY", 0, 1, 1)));
        m_Value = CCmxIsValueString(text);
        return 1;
    }
};

// Reads (code): empty, then "1", "2" or "3" for the codes 1 to 3.
class CRvFZSCodeText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZSCodeText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        static const char* const kTexts[] = {"1", "2", "3"};
        m_Value = CCmxIsValueString();
        const int code = GetBCDValue(ReadAt(0), nullptr).GetInt();
        if (code >= 1 && code <= 3)
            m_Value = CCmxIsValueString(kTexts[code - 1]);
        return 1;
    }
};

// Reads (departure date, return date, home-leave days, vacation days): the
// days between the two dates, the day of departure not counted, less the
// home-leave and vacation days by the amount rules. Without a date the day
// count is null and the result the negated other days (null when they are
// null too).
class CRvFZSBusinessTripDays : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvFZSBusinessTripDays(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD days = RvxGetNissu(GetDateValue(ReadAt(0), nullptr), GetDateValue(ReadAt(1), nullptr), 0);
        m_Value = days - GetBCDValue(ReadAt(2), nullptr) - GetBCDValue(ReadAt(3), nullptr);
        return 1;
    }
};

// Reads (days, the row holds data): the days as they stand, 0 in place of
// null on a row that holds data.
class CRvFZSShownDays : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvFZSShownDays(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0), nullptr);
        if (m_Value.IsNull() && RvIsTrue(ReadAt(1), GetIdx() < 0 ? 0 : GetIdx()))
            m_Value = CCmxIsValueBCD(0);
        return 1;
    }
};

// --- the sheet -----------------------------------------------------------------------------------

RV_ITEM(CRvFZS_0200_Kei_Page_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 25909, (25910));

// --- the journeys --------------------------------------------------------------------------------

RV_ITEM(CRvFZS_0200_MeisaiIsExistData, CRvFZSRowHoldsData, 25911,
        (25914, 25915, 25916, 25918, 25919, 25920, 25921, 25923, 25925, 25927, 25929));
RV_ITEM(CRvFZS_0200_00030, CRvFZSJourneyText, 25912, (25913, 25917));
RV_ITEM(CRvFZS_0200_Shukkoku_Date, CRvFSRowDate, 25913, (25914, 25915, 25916));
RV_ITEM(CRvFZS_0200_Kikoku_Date, CRvFSRowDate, 25917, (25918, 25919, 25920));
RV_ITEM(CRvFZS_0200_00050, CRvFZSCodeText, 25922, (25923));
RV_ITEM(CRvFZS_0200_00060, CRvFZSShownDays, 25924, (25925, 25911));
RV_ITEM(CRvFZS_0200_KokugaiKimmu, CRvFZSBusinessTripDays, 25925, (25913, 25917, 25927, 25929));
RV_ITEM(CRvFZS_0200_00070, CRvFZSShownDays, 25926, (25927, 25911));
RV_ITEM(CRvFZS_0200_00080, CRvFZSShownDays, 25928, (25929, 25911));
RV_GROUP(CRvFZS_0200_Meisai_Struct, 25930,
         (25911, 25912, 25913, 25914, 25915, 25916, 25917, 25918, 25919, 25920, 25921, 25922, 25923, 25924, 25925,
          25926, 25927, 25928, 25929, 25931));

}  // namespace

// The parts of the two dates: a four-digit year, a two-digit month and day.
RV_MAKE(25914, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25915, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25916, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25918, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25919, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25920, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
// The code of a journey starts at 0; the row number.
RV_MAKE(25923, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25931, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/module/FZS/FZS_0200.items.inc"
