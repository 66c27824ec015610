// The compensation input sheet of the foreign module (FZS_0300, group
// "FZS_0300Group"), 25934 to 26056: a heading with the basic data's three
// periods and the company shown at the head, one row per paying company with
// its status and its NP, P and NR periods and day counts, one row per
// compensation item with its amount, currency and how it is broken down for
// the non-permanent-resident part (NP) and the permanent-resident part (P),
// the alias view of the compensation rows and the print copies, which the
// data model only stores. The allocation engine reads the company rows and
// the compensation rows in use.
#include "DataModel/forms/module/FZS/RvFZSRules.h"
#include "DataModel/helpers/dates/RvPeriodCalc.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// "MM/DD/YYYY ～ MM/DD/YYYY" when both dates are set, else null.
CCmxIsValueString RvFZS0300PeriodText(const CCmxIsValueFmDate& start, const CCmxIsValueFmDate& end)
{
    if (start.IsNull() || end.IsNull())
        return CCmxIsValueString();
    CString text;
    text.Format("%s ～ %s", RvFZSDateText(start).GetString(), RvFZSDateText(end).GetString());
    return CCmxIsValueString(text);
}

// Reads (start, end) of the basic data: the period's text.
class CRvFZS0300HeadPeriod : public CRvCalc<CIDCalcString> {
protected:
    CRvFZS0300HeadPeriod(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = RvFZS0300PeriodText(GetDateValue(ReadAt(0), nullptr), GetDateValue(ReadAt(1), nullptr));
        return 1;
    }
};

// Reads (start, end) of the row: the period's text; the period flag is not looked at.
class CRvFZS0300RowPeriod : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZS0300RowPeriod(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = RvFZS0300PeriodText(GetDateValue(ReadAt(0), nullptr), GetDateValue(ReadAt(1), nullptr));
        return 1;
    }
};

// Reads (year, month, day): the date of year × 10000 + month × 100 + day (an
// empty part counts as 0); null when that number is no calendar date.
class CRvFZS0300Date : public CRvCalc<CRvRows<CIDCalcDate>> {
protected:
    CRvFZS0300Date(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const long number = GetBCDValue(ReadAt(0), nullptr).GetLong() * 10000 +
                            GetBCDValue(ReadAt(1), nullptr).GetLong() * 100 + GetBCDValue(ReadAt(2), nullptr).GetLong();
        CCmxIsValueFmDate date;
        date.SetSeireki(number);  // a failed set leaves the date null
        m_Value = date;
        return 1;
    }
};

// Reads (period flag, start, end): while the flag is set, the days of the
// period counting both ends (a reversed period counts alike); cleared
// without the flag, with a date missing and above 999 days.
class CRvFZS0300Days : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvFZS0300Days(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!IsTrue(ReadAt(0)))
            return 1;
        const CCmxIsValueBCD days = RvxGetNissu(GetDateValue(ReadAt(1), nullptr), GetDateValue(ReadAt(2), nullptr), 1);
        if (!days.IsNull() && days <= CCmxIsValueBCD(999))
            m_Value = days;
        return 1;
    }
};

// The texts that only a compensation row in use shows.
enum class RvFZS0300Shown {
    PaidInJapan,  // reads (in use, paid-abroad code): "Yes" for code 0, else "No"
    Currency,     // reads (in use, currency, currency kind): the currency for a kind not 0, else "JPY"
    Fixed,        // reads (in use): the fixed text
    Taxable,      // reads (in use, taxable flag): "Taxable" or "Non-Tax"
};

class CRvFZS0300InUseText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZS0300InUseText(const CRvIdMap& map, int id, const int* reads, RvFZS0300Shown shown,
                        const char* fixed = nullptr)
        : CRvCalc(map), m_Shown(shown), m_Fixed(fixed)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!IsTrue(ReadAt(0)))
            return 1;
        switch (m_Shown) {
        case RvFZS0300Shown::PaidInJapan:
            m_Value = CString(GetBCDValue(ReadAt(1), nullptr).GetInt() == 0 ? "Yes" : "No");
            break;
        case RvFZS0300Shown::Currency:
            if (GetBCDValue(ReadAt(2), nullptr).GetInt() != 0)
                m_Value = GetStringValue(ReadAt(1), nullptr);
            else
                m_Value = CString("JPY");
            break;
        case RvFZS0300Shown::Fixed: m_Value = CString(m_Fixed); break;
        case RvFZS0300Shown::Taxable: m_Value = CString(IsTrue(ReadAt(1)) ? "Taxable" : "Non-Tax"); break;
        }
        return 1;
    }
    RvFZS0300Shown m_Shown;
    const char* m_Fixed;
};

// Reads (taxable flag, numerator, denominator): "%3d / %3d" while the part
// is taxable and both counts are set, else cleared.
class CRvFZS0300RatioText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZS0300RatioText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD numerator = GetBCDValue(ReadAt(1), nullptr);
        const CCmxIsValueBCD denominator = GetBCDValue(ReadAt(2), nullptr);
        if (!IsTrue(ReadAt(0)) || numerator.IsNull() || denominator.IsNull())
            return 1;
        CString text;
        text.Format("%3d / %3d", numerator.GetInt(), denominator.GetInt());
        m_Value = CCmxIsValueString(text);
        return 1;
    }
};

// Reads (taxable flag, method, group text): the method's text while the part
// is taxable, a method other than 0 to 3 taking the group text.
class CRvFZS0300MethodText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZS0300MethodText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!IsTrue(ReadAt(0)))
            return 1;
        static const char* const kTexts[] = {"100%", "0%", "0%(100%FTC)", "DIDO (CY)"};
        const int method = GetBCDValue(ReadAt(1), nullptr).GetInt();
        if (method >= 0 && method <= 3)
            m_Value = CString(kTexts[method]);
        else
            m_Value = GetStringValue(ReadAt(2), nullptr);
        return 1;
    }
};

// Reads (group number): "DIDO (%d)" when the number is set, else cleared.
class CRvFZS0300GroupText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZS0300GroupText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD number = GetBCDValue(ReadAt(0), nullptr);
        if (number.IsNull())
            return 1;
        CString text;
        text.Format("DIDO (%d)", number.GetInt());
        m_Value = CCmxIsValueString(text);
        return 1;
    }
};

// --- heading ------------------------------------------------------------------------------------

RV_ITEM(CRvFZS_0300_00030, CRvFZS0300HeadPeriod, 25934, (25337, 25341));
RV_ITEM(CRvFZS_0300_00050, CRvFZS0300HeadPeriod, 25935, (25347, 25351));
RV_ITEM(CRvFZS_0300_00070, CRvFZS0300HeadPeriod, 25936, (25357, 25361));

// Keeps employees' compensation off method 2: for every employee company row
// (status 0), each compensation row of its code with method 2 in a part gets
// method 1 there. Directors' rows keep their methods; two empty codes match.
class CRvFZS_0300_JugyoinYakuin_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 25937;
    static constexpr int kReads[] = {25943, -1};
    explicit CRvFZS_0300_JugyoinYakuin_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        for (int i = 0; i < CIDObject::zGetArraySize(25977); ++i) {
            if (CIDObject::zGetBCDValue(25943, i).GetInt() != 0)
                continue;
            const CCmxIsValueBCD code = CIDObject::zGetBCDValue(25939, i);
            for (int j = 0; j < CIDObject::zGetArraySize(26013); ++j) {
                if (!(CIDObject::zGetBCDValue(25979, j) == code))
                    continue;
                for (const int method : {26000, 26011})
                    if (CIDObject::zGetBCDValue(method, j).GetInt() == 2)
                        CIDObject::zSetBCDValue(method, j, CCmxIsValueBCD(1));
            }
        }
        return 1;
    }
};

// The name of the company row whose code is the heading's code; null when no
// row holds it.
class CRvFZS_0300_90200 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 26056;
    static constexpr int kReads[] = {25938, 25939, 25941, -1};
    explicit CRvFZS_0300_90200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CmxLookupValueString(25939, CCmxIDSearchKey(Num(25938)), 25941);
        return 1;
    }
};

// --- company rows -------------------------------------------------------------------------------

// "Employee" for status 0, "Director" for any other.
class CRvFZS_0300_00100 : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 25942;
    static constexpr int kReads[] = {25943, -1};
    explicit CRvFZS_0300_00100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CString(Num(25943).GetInt() == 0 ? "Employee" : "Director");
        return 1;
    }
};

RV_ITEM(CRvFZS_0300_00120, CRvFZS0300RowPeriod, 25945, (25946, 25950));
RV_ITEM(CRvFZS_0300_NP_KikanStart_Date, CRvFZS0300Date, 25946, (25947, 25948, 25949));
RV_ITEM(CRvFZS_0300_NP_KikanEnd_Date, CRvFZS0300Date, 25950, (25951, 25952, 25953));
RV_ITEM(CRvFZS_0300_00130, CRvFZS0300Days, 25954, (25944, 25946, 25950));
RV_ITEM(CRvFZS_0300_00150, CRvFZS0300RowPeriod, 25956, (25957, 25961));
RV_ITEM(CRvFZS_0300_P_KikanStart_Date, CRvFZS0300Date, 25957, (25958, 25959, 25960));
RV_ITEM(CRvFZS_0300_P_KikanEnd_Date, CRvFZS0300Date, 25961, (25962, 25963, 25964));
RV_ITEM(CRvFZS_0300_00160, CRvFZS0300Days, 25965, (25955, 25957, 25961));
RV_ITEM(CRvFZS_0300_00180, CRvFZS0300RowPeriod, 25967, (25968, 25972));
RV_ITEM(CRvFZS_0300_NR_KikanStart_Date, CRvFZS0300Date, 25968, (25969, 25970, 25971));
RV_ITEM(CRvFZS_0300_NR_KikanEnd_Date, CRvFZS0300Date, 25972, (25973, 25974, 25975));
RV_ITEM(CRvFZS_0300_00190, CRvFZS0300Days, 25976, (25966, 25968, 25972));
RV_GROUP(CRvFZS_0300_Kaisha_Struct, 25977,
         (25939, 25940, 25941, 25942, 25943, 25944, 25945, 25946, 25947, 25948, 25949, 25950, 25951, 25952, 25953,
          25954, 25955, 25956, 25957, 25958, 25959, 25960, 25961, 25962, 25963, 25964, 25965, 25966, 25967, 25968,
          25969, 25970, 25971, 25972, 25973, 25974, 25975, 25976, 25978));

// --- compensation rows --------------------------------------------------------------------------

// TRUE when the description differs from its initial value.
class CRvFZS_0300_MeisaiIsExistData : public CRvCalc<CRvRows<CIDCalcBOOL>> {
public:
    static constexpr int kId = 25980;
    static constexpr int kReads[] = {25981, -1};
    explicit CRvFZS_0300_MeisaiIsExistData(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(CBrelIDHelper::IsInitialValue(25981, RowOf(25981), nullptr) ? 0 : 1);
        return 1;
    }
};

RV_ITEM(CRvFZS_0300_00230, CRvFZS0300InUseText, 25983, (25980, 25984), RvFZS0300Shown::PaidInJapan);
RV_ITEM(CRvFZS_0300_00240, CRvFZS0300InUseText, 25985, (25980, 25986, 25987), RvFZS0300Shown::Currency);
RV_ITEM(CRvFZS_0300_00270, CRvFZS0300InUseText, 25993, (25980), RvFZS0300Shown::Fixed, "BreakDown as NP");
RV_ITEM(CRvFZS_0300_00280, CRvFZS0300InUseText, 25994, (25980, 25995), RvFZS0300Shown::Taxable);
RV_ITEM(CRvFZS_0300_00290, CRvFZS0300RatioText, 25996, (25995, 25997, 25998));
RV_ITEM(CRvFZS_0300_00300, CRvFZS0300MethodText, 25999, (25995, 26000, 26001));
RV_ITEM(CRvFZS_0300_NP_RefNo_View, CRvFZS0300GroupText, 26001, (25992));
RV_ITEM(CRvFZS_0300_00310, CRvFZS0300InUseText, 26004, (25980), RvFZS0300Shown::Fixed, "BreakDown as P");
RV_ITEM(CRvFZS_0300_00320, CRvFZS0300InUseText, 26005, (25980, 26006), RvFZS0300Shown::Taxable);
RV_ITEM(CRvFZS_0300_00330, CRvFZS0300RatioText, 26007, (26006, 26008, 26009));
RV_ITEM(CRvFZS_0300_00340, CRvFZS0300MethodText, 26010, (26006, 26011, 26012));
RV_ITEM(CRvFZS_0300_P_RefNo_View, CRvFZS0300GroupText, 26012, (26003));
RV_GROUP(CRvFZS_0300_Meisai_Struct, 26013,
         (25979, 25980, 25981, 25982, 25983, 25984, 25985, 25986, 25987, 25988, 25989, 25990, 25991, 25992, 25993,
          25994, 25995, 25996, 25997, 25998, 25999, 26000, 26001, 26002, 26003, 26004, 26005, 26006, 26007, 26008,
          26009, 26010, 26011, 26012, 26014));

// --- print copy ---------------------------------------------------------------------------------

RV_GROUP(CRvFZS_0300_Meisai_Prn_Struct, 26054,
         (26040, 26041, 26042, 26043, 26044, 26045, 26046, 26047, 26048, 26049, 26050, 26051, 26052, 26053));

}  // namespace

// Company rows.
RV_MAKE(25940, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25943, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25944, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25947, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25948, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25949, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25951, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25952, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25953, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25955, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25958, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25959, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25960, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25962, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25963, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25964, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25966, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25969, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25970, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25971, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25973, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25974, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25975, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25978, CCmxIDGrowAutoNumber, 0)

// Compensation rows.
RV_MAKE(25984, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25987, CCmxIDGrowInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(25995, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(26000, CCmxIDGrowInputNumber, CCmxIsValueBCD("3"))
RV_MAKE(26006, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(26011, CCmxIDGrowInputNumber, CCmxIsValueBCD("3"))
RV_MAKE(26014, CCmxIDGrowAutoNumber, 0)

// The alias view of the compensation rows.
RV_MAKE(26015, CCmxIDAlias, RV_ID(25981), -1)
RV_MAKE(26016, CCmxIDAlias, RV_ID(25982), -1)
RV_MAKE(26017, CCmxIDAlias, RV_ID(25983), -1)
RV_MAKE(26018, CCmxIDAlias, RV_ID(25985), -1)
RV_MAKE(26019, CCmxIDAlias, RV_ID(25989), -1)
RV_MAKE(26020, CCmxIDAlias, RV_ID(25990), -1)
RV_MAKE(26021, CCmxIDAlias, RV_ID(25993), -1)
RV_MAKE(26022, CCmxIDAlias, RV_ID(25994), -1)
RV_MAKE(26023, CCmxIDAlias, RV_ID(25996), -1)
RV_MAKE(26024, CCmxIDAlias, RV_ID(25999), -1)
RV_MAKE(26025, CCmxIDAlias, RV_ID(26004), -1)
RV_MAKE(26026, CCmxIDAlias, RV_ID(26005), -1)
RV_MAKE(26027, CCmxIDAlias, RV_ID(26007), -1)
RV_MAKE(26028, CCmxIDAlias, RV_ID(26010), -1)

#include "DataModel/forms/module/FZS/FZS_0300.items.inc"
