// The compensation allocation sheet (FS_14X0): one row per sheet, each
// splitting the compensation of one period of employment by the days inside
// the residence window, the days outside Japan and the business days to
// treaty countries, with a text for every result line that spells out its
// formula with the figures; the converted and the yen compensation rows,
// which belong to a sheet by its internal code; the order of the sheets by
// their numbers and the table of master exchange rates.
//
// Every item of a sheet is a row item: row r of each belongs to sheet r, and
// the items of one sheet read each other at their own row. The lines carry
// the letters of the formula texts: a 24500, b 24501, c 24502, d 24503,
// e 24504, f 24506, g 24507, h 24509, h' 24514, i 24518, k 24520, l 24522,
// m 24524, n 24526, o 24528, p 24530, q 24532.
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/items/RvReferenceLookups.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

#include <map>

namespace {

// --- shared helpers --------------------------------------------------------------------------------

// The longest day count a sheet shows.
inline constexpr long kMaxDays = 9999;

// The row of a single item is 0.
int OwnRow(const CIDObject& item)
{
    const int row = item.GetIdx();
    return row < 0 ? 0 : row;
}

// The text of an amount in a formula (comma groups), empty for null.
CString AmountText(const CCmxIsValueBCD& x) { return x.IsNull() ? CString() : x.GetString(64, -1, -1, -1, 0); }
// The text of a day count in a formula (a plain whole number), empty for null.
CString DaysText(const CCmxIsValueBCD& x) { return x.IsNull() ? CString() : x.GetString(264, -1, -1, -1, 0); }

// Not null and not 0: the test of every divisor.
bool NonZero(const CCmxIsValueBCD& x) { return !x.IsNull() && !(x == CCmxIsValueBCD(0)); }
// Unequal to 0, a null value included: the test of most formula texts.
bool NotZero(const CCmxIsValueBCD& x) { return x.IsNull() || !(x == CCmxIsValueBCD(0)); }

// The calendar days from the first to the last date, both counted, at most
// kMaxDays; 0 when either date is null or the first is after the last.
CCmxIsValueBCD DaysOf(const CCmxIsValueFmDate& first, const CCmxIsValueFmDate& last)
{
    if (first.IsNull() || last.IsNull() || first > last)
        return CCmxIsValueBCD(0);
    const CCmxIsValueBCD days = RvxGetNissu(first, last, 1);
    return days > CCmxIsValueBCD(kMaxDays) ? CCmxIsValueBCD(kMaxDays) : days;
}

// Reads (year, month, day, date): "%4d/%d/%d" of the three parts while the
// date is set, else empty.
class CRvFS14DateText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFS14DateText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (GetDateValue(ReadAt(3), nullptr).IsNull())
            return 1;
        char text[64];
        std::snprintf(text, sizeof text, "%4d/%d/%d", GetBCDValue(ReadAt(0), nullptr).GetInt(),
                      GetBCDValue(ReadAt(1), nullptr).GetInt(), GetBCDValue(ReadAt(2), nullptr).GetInt());
        m_Value = CCmxIsValueString(CString(text));
        return 1;
    }
};

// Reads (date of another sheet): its Western year, month or day (0, 1, 2),
// read at row 0; empty while that date is empty. Calculated and fixed.
class CRvFS14WindowPart : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    CRvFS14WindowPart(const CRvIdMap& map, int id, const int* reads, int part)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_CALC_FIXED}), m_Part(part)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueFmDate date = CIDObject::zGetDateValue(ReadAt(0), 0);
        int ymd[3] = {0, 0, 0};
        if (!date.IsNull() && date.GetSeireki(ymd[0], ymd[1], ymd[2]))
            m_Value = CCmxIsValueBCD(ymd[m_Part]);
        return 1;
    }
    int m_Part;
};

// Reads (start, end): the days of the period, both ends counted; 0 without
// both dates or for a start after the end; at most 9999.
class CRvFS14PeriodDays : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvFS14PeriodDays(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = DaysOf(GetDateValue(ReadAt(0), nullptr), GetDateValue(ReadAt(1), nullptr));
        return 1;
    }
};

// Reads (residence type, start, end, window start, window end): the days of
// the period inside the residence window; null for a non-resident ("NR").
// The window runs from the later of the start and the window start to the
// earlier of the end and the window end (an empty window date leaves the
// period's own).
class CRvFS14WindowDays : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvFS14WindowDays(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetGaikokuKyojyukeitaiSentaku(ReadAt(0), OwnRow(*this)) == 2)
            return 1;
        const CCmxIsValueFmDate start = GetDateValue(ReadAt(1), nullptr);
        const CCmxIsValueFmDate end = GetDateValue(ReadAt(2), nullptr);
        const CCmxIsValueFmDate from = GetDateValue(ReadAt(3), nullptr);
        const CCmxIsValueFmDate to = GetDateValue(ReadAt(4), nullptr);
        if (start.IsNull() || end.IsNull()) {
            m_Value = CCmxIsValueBCD(0);
            return 1;
        }
        const CCmxIsValueFmDate first = !from.IsNull() && from > start ? from : start;
        const CCmxIsValueFmDate last = !to.IsNull() && to < end ? to : end;
        m_Value = DaysOf(first, last);
        return 1;
    }
};

// Reads (choice): the text of the stored choice by the list's function
// (empty when none).
class CRvFS14ChoiceText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFS14ChoiceText(const CRvIdMap& map, int id, const int* reads, CString (*text)(int id, int row))
        : CRvCalc(map), m_Text(text)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueString(m_Text(ReadAt(0), OwnRow(*this)));
        return 1;
    }
    CString (*m_Text)(int id, int row);
};

// Reads (group number): "DIDO GROUP (%d)", empty for an empty number.
class CRvFS14GroupName : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFS14GroupName(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CString name = RvxGetDidoGroupName(GetBCDValue(ReadAt(0), nullptr));
        if (!name.IsEmpty())
            m_Value = CCmxIsValueString(name);
        return 1;
    }
};

// Reads (internal code, link, amount): the sum of the amount over the
// compensation rows whose link equals the sheet's internal code; 0 when
// none holds an amount.
class CRvFS14LinkedTotal : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvFS14LinkedTotal(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        CWordArray rows;
        CmxGetIndexArray(ReadAt(1), CCmxIDSearchKey(GetBCDValue(ReadAt(0), nullptr)), rows, 1);
        const CCmxIsValueBCD sum = CmxRangeSum(ReadAt(2), rows);
        m_Value = sum.IsNull() ? CCmxIsValueBCD(0) : sum;
        return 1;
    }
};

// Reads (source at row 0): a day count that starts as an entry of 0 which
// the user cannot switch; switched to calculation it copies the source.
class CRvFS14EnteredDays : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    CRvFS14EnteredDays(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
        SetInitialValue(CCmxIsValueBCD(0));
    }
    int Calc() override
    {
        m_Value = CIDObject::zGetBCDValue(ReadAt(0), 0);
        return 1;
    }
};

// Reads (employment type): the text while the sheet is a director's
// (employment code 1), else empty.
class CRvFS14DirectorText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFS14DirectorText(const CRvIdMap& map, int id, const int* reads, const char* text) : CRvCalc(map), m_Text(text)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (RvxGetGaikokuSyugyoSentaku(ReadAt(0), OwnRow(*this)) == 1)
            m_Value = CCmxIsValueString(CString(m_Text));
        return 1;
    }
    const char* m_Text;
};

// Reads (employment type): TRUE for an employee (code 0), else FALSE; it
// disables lines h and h'.
class CRvFS14EmployeeFlag : public CRvCalc<CRvRows<CIDCalcBOOL>> {
protected:
    CRvFS14EmployeeFlag(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(RvxGetGaikokuSyugyoSentaku(ReadAt(0), OwnRow(*this)) == 0 ? TRUE : FALSE);
        return 1;
    }
};

// The bases of the sheet's formula texts and result lines: the figures of
// the own sheet by letter.
class CRvFS14Text : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    explicit CRvFS14Text(const CRvIdMap& map) : CRvCalc(map) {}
    CCmxIsValueBCD V(int id) { return Num(id); }
    int EmploymentCode() { return RvxGetGaikokuSyugyoSentaku(Id(24494), OwnRow(*this)); }
    // The deduction of line m: g for an employee, h otherwise.
    CCmxIsValueBCD MDays() { return EmploymentCode() == 0 ? V(24507) : V(24509); }
    void SetText(const CString& text) { m_Value = CCmxIsValueString(text); }
};

class CRvFS14Amount : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    explicit CRvFS14Amount(const CRvIdMap& map, RvIC ic = {}) : CRvCalc(map, ic) {}
    CCmxIsValueBCD V(int id) { return Num(id); }
    int EmploymentCode() { return RvxGetGaikokuSyugyoSentaku(Id(24494), OwnRow(*this)); }
    // The deduction of line m: g for an employee, h otherwise.
    CCmxIsValueBCD MDays() { return EmploymentCode() == 0 ? V(24507) : V(24509); }
};

// --- the dates of the period and of the residence window -------------------------------------------

RV_ITEM(CRvFS_14X0_00040_Date, CRvFSRowDate, 24467, (24468, 24469, 24470));
RV_ITEM(CRvFS_14X0_00040_Yy, CRvFSRowZeroNum, 24468, (), 4);
RV_ITEM(CRvFS_14X0_00040_Mm, CRvFSRowZeroNum, 24469, (), 2);
RV_ITEM(CRvFS_14X0_00040_Dd, CRvFSRowZeroNum, 24470, (), 2);
RV_ITEM(CRvFS_14X0_00040, CRvFS14DateText, 24471, (24468, 24469, 24470, 24467));
RV_ITEM(CRvFS_14X0_00050_Date, CRvFSRowDate, 24472, (24473, 24474, 24475));
RV_ITEM(CRvFS_14X0_00050_Yy, CRvFSRowZeroNum, 24473, (), 4);
RV_ITEM(CRvFS_14X0_00050_Mm, CRvFSRowZeroNum, 24474, (), 2);
RV_ITEM(CRvFS_14X0_00050_Dd, CRvFSRowZeroNum, 24475, (), 2);
RV_ITEM(CRvFS_14X0_00050, CRvFS14DateText, 24476, (24473, 24474, 24475, 24472));
RV_ITEM(CRvFS_14X0_00060, CRvFS14PeriodDays, 24477, (24467, 24472));
RV_ITEM(CRvFS_14X0_FD1410_SgFromChk, CRvInput<CRvRows<CIDInputBOOL>>, 24478, (), RvInitial(false));
RV_ITEM(CRvFS_14X0_00070_Date, CRvFSRowDate, 24479, (24480, 24481, 24482));
RV_ITEM(CRvFS_14X0_00070_Yy, CRvFS14WindowPart, 24480, (24129), 0);
RV_ITEM(CRvFS_14X0_00070_Mm, CRvFS14WindowPart, 24481, (24129), 1);
RV_ITEM(CRvFS_14X0_00070_Dd, CRvFS14WindowPart, 24482, (24129), 2);
RV_ITEM(CRvFS_14X0_00070, CRvFS14DateText, 24483, (24480, 24481, 24482, 24479));
RV_ITEM(CRvFS_14X0_00080_Date, CRvFSRowDate, 24484, (24485, 24486, 24487));
RV_ITEM(CRvFS_14X0_00080_Yy, CRvFSRowZeroNum, 24485, (), 4);
RV_ITEM(CRvFS_14X0_00080_Mm, CRvFSRowZeroNum, 24486, (), 2);
RV_ITEM(CRvFS_14X0_00080_Dd, CRvFSRowZeroNum, 24487, (), 2);
RV_ITEM(CRvFS_14X0_00080, CRvFS14DateText, 24488, (24485, 24486, 24487, 24484));
RV_ITEM(CRvFS_14X0_00090, CRvFS14WindowDays, 24489, (24490, 24467, 24472, 24479, 24484));

// --- the choices -----------------------------------------------------------------------------------

RV_ITEM(CRvFS_14X0_FD1410_KyojyuSel, CRvInput<CRvRows<CIDInputNumber>>, 24490, (), RvxGetGaikokuKyojyukeitaiInitValue);
RV_ITEM(CRvFS_14X0_00100, CRvFS14ChoiceText, 24491, (24490), RvxGetGaikokuKyojyukeitaiSentakuName);
RV_ITEM(CRvFS_14X0_00110, CRvFS14GroupName, 24493, (24492));
RV_ITEM(CRvFS_14X0_FD1410_SyugyoSel, CRvInput<CRvRows<CIDInputNumber>>, 24494, (), RvxGetGaikokuSyugyoInitValue);
RV_ITEM(CRvFS_14X0_00120, CRvFS14ChoiceText, 24495, (24494), RvxGetGaikokuSyugyoSentakuName);

// --- the compensation and the days -----------------------------------------------------------------

RV_ITEM(CRvFS_14X0_00200, CRvFS14LinkedTotal, 24498, (24539, 24552, 24549));
RV_ITEM(CRvFS_14X0_00230, CRvFS14LinkedTotal, 24499, (24539, 24562, 24560));
RV_ITEM(CRvFS_14X0_00240, CRvCopy<CRvRows<CIDCalcNumber>>, 24500, (24498));
RV_ITEM(CRvFS_14X0_00250, CRvCopy<CRvRows<CIDCalcNumber>>, 24501, (24499));
RV_ITEM(CRvFS_14X0_00260, CRvChain<CRvRows<CIDCalcNumber>>, 24502, (24500, 24501), "++");
RV_ITEM(CRvFS_14X0_00270, CRvCopy<CRvRows<CIDCalcNumber>>, 24503, (24477));
RV_ITEM(CRvFS_14X0_00280, CRvCopy<CRvRows<CIDCalcNumber>>, 24504, (24489));
RV_ITEM(CRvFS_14X0_FD1420_TravelChk, CRvInput<CRvRows<CIDInputBOOL>>, 24505, (), RvInitial(false));
RV_ITEM(CRvFS_14X0_00290, CRvFS14EnteredDays, 24506, (24262));
RV_ITEM(CRvFS_14X0_00300, CRvFS14EnteredDays, 24507, (24261));

// The labels of lines h and h', shown for directors only.
RV_ITEM(CRvFS_14X0_00310, CRvFS14DirectorText, 24508, (24494), "Business Days to Treaty Countries (Directors Only):");
RV_ITEM(CRvFS_14X0_00330, CRvFS14DirectorText, 24511, (24494), "______________");
RV_ITEM(CRvFS_14X0_00340, CRvFS14DirectorText, 24512, (24494), "h");
RV_ITEM(CRvFS_14X0_00540, CRvFS14DirectorText, 24513, (24494),
        "Business days outside Japan for FTC purposes (Directors Only):");
RV_ITEM(CRvFS_14X0_00560, CRvFS14DirectorText, 24516, (24494), "______________");
RV_ITEM(CRvFS_14X0_00570, CRvFS14DirectorText, 24517, (24494), "h'");
RV_ITEM(CRvFS_14X0_00350, CRvInput<CRvRows<CIDInputNumber>>, 24518, (), "0");

// --- the allocation and its texts ------------------------------------------------------------------

// The text of line k, "c x e / d = " and the figures of c, e and d, while e
// is not 0 (an empty e included).
class CRvFS_14X0_00360 : public CRvFS14Text {
public:
    static constexpr int kId = 24519;
    static constexpr int kReads[] = {24504, 24502, 24503, -1};
    explicit CRvFS_14X0_00360(const CRvIdMap& map = kRvSameIds) : CRvFS14Text(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (NotZero(V(24504)))
            SetText("c x e / d = " + AmountText(V(24502)) + " x " + DaysText(V(24504)) + " / " + DaysText(V(24503)) +
                    " =");
        return 1;
    }
};

// k = c x e / d, half up to whole yen; null while d is 0.
class CRvFS_14X0_00370 : public CRvFS14Amount {
public:
    static constexpr int kId = 24520;
    static constexpr int kReads[] = {24502, 24504, 24503, -1};
    explicit CRvFS_14X0_00370(const CRvIdMap& map = kRvSameIds) : CRvFS14Amount(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (NonZero(V(24503)))
            m_Value = CmxRoundBCD(V(24502) * V(24504) / V(24503), 0, CMX_ROUND_HALF);
        return 1;
    }
};

// The text of line l, "c - k = " and the figures of c and k.
class CRvFS_14X0_00380 : public CRvFS14Text {
public:
    static constexpr int kId = 24521;
    static constexpr int kReads[] = {24502, 24520, -1};
    explicit CRvFS_14X0_00380(const CRvIdMap& map = kRvSameIds) : CRvFS14Text(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        SetText("c - k = " + AmountText(V(24502)) + " - " + AmountText(V(24520)) + " =");
        return 1;
    }
};

RV_ITEM(CRvFS_14X0_00390, CRvChain<CRvRows<CIDInputCalcNumber>>, 24522, (24502, 24520), "+-");

// "{ k x (e-f-g) / (e-f) } = ..." for an employee, with h in place of g for
// every other sheet; while k is not 0.
class CRvFS_14X0_00400 : public CRvFS14Text {
public:
    static constexpr int kId = 24523;
    static constexpr int kReads[] = {24520, 24504, 24506, 24494, 24507, 24509, -1};
    explicit CRvFS_14X0_00400(const CRvIdMap& map = kRvSameIds) : CRvFS14Text(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!NotZero(V(24520)))
            return 1;
        const CCmxIsValueBCD ef = V(24504) - V(24506);
        const char* head = EmploymentCode() == 0 ? "{ k x (e-f-g) / (e-f) } = " : "{ k x (e-f-h) / (e-f) } = ";
        SetText(head + AmountText(V(24520)) + " x " + DaysText(ef - MDays()) + " / " + DaysText(ef) + " =");
        return 1;
    }
};

// m = k x (e - f - g) / (e - f) for an employee, with h for every other
// sheet, cut to whole yen; null while e - f is 0.
class CRvFS_14X0_00410 : public CRvFS14Amount {
public:
    static constexpr int kId = 24524;
    static constexpr int kReads[] = {24520, 24504, 24506, 24494, 24507, 24509, -1};
    explicit CRvFS_14X0_00410(const CRvIdMap& map = kRvSameIds) : CRvFS14Amount(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD ef = V(24504) - V(24506);
        if (NonZero(ef))
            m_Value = CmxRoundBCD(V(24520) * (ef - MDays()) / ef, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// The text of line n, "l x i / (d-e) = " and the figures of l, i and d - e.
class CRvFS_14X0_00420 : public CRvFS14Text {
public:
    static constexpr int kId = 24525;
    static constexpr int kReads[] = {24522, 24518, 24503, 24504, -1};
    explicit CRvFS_14X0_00420(const CRvIdMap& map = kRvSameIds) : CRvFS14Text(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        SetText("l x i / (d-e) = " + AmountText(V(24522)) + " x " + DaysText(V(24518)) + " / " +
                DaysText(V(24503) - V(24504)) + " =");
        return 1;
    }
};

// n = l x i / (d - e), half up to whole yen; null while d - e is 0.
class CRvFS_14X0_00430 : public CRvFS14Amount {
public:
    static constexpr int kId = 24526;
    static constexpr int kReads[] = {24522, 24518, 24503, 24504, -1};
    explicit CRvFS_14X0_00430(const CRvIdMap& map = kRvSameIds) : CRvFS14Amount(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD de = V(24503) - V(24504);
        if (NonZero(de))
            m_Value = CmxRoundBCD(V(24522) * V(24518) / de, 0, CMX_ROUND_HALF);
        return 1;
    }
};

// The text of line o, "m + n = " and the figures of m and n.
class CRvFS_14X0_00440 : public CRvFS14Text {
public:
    static constexpr int kId = 24527;
    static constexpr int kReads[] = {24524, 24526, -1};
    explicit CRvFS_14X0_00440(const CRvIdMap& map = kRvSameIds) : CRvFS14Text(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        SetText("m + n = " + AmountText(V(24524)) + " + " + AmountText(V(24526)) + " =");
        return 1;
    }
};

RV_ITEM(CRvFS_14X0_00450, CRvChain<CRvRows<CIDInputCalcNumber>>, 24528, (24524, 24526), "++");

// The text of line p, "c - o = " and the figures of c and o, while c is not
// 0 (an empty c included).
class CRvFS_14X0_00460 : public CRvFS14Text {
public:
    static constexpr int kId = 24529;
    static constexpr int kReads[] = {24502, 24528, -1};
    explicit CRvFS_14X0_00460(const CRvIdMap& map = kRvSameIds) : CRvFS14Text(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (NotZero(V(24502)))
            SetText("c - o = " + AmountText(V(24502)) + " - " + AmountText(V(24528)) + " =");
        return 1;
    }
};

RV_ITEM(CRvFS_14X0_00470, CRvChain<CRvRows<CIDInputCalcNumber>>, 24530, (24502, 24528), "+-");

// "m x h' / (e-f-h) = ..." for every sheet but an employee's, while c is
// not 0.
class CRvFS_14X0_00475 : public CRvFS14Text {
public:
    static constexpr int kId = 24531;
    static constexpr int kReads[] = {24494, 24502, 24524, 24514, 24504, 24506, 24509, -1};
    explicit CRvFS_14X0_00475(const CRvIdMap& map = kRvSameIds) : CRvFS14Text(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (EmploymentCode() == 0 || !NotZero(V(24502)))
            return 1;
        SetText("m x h' / (e-f-h) = " + AmountText(V(24524)) + " x " + DaysText(V(24514)) + " / " +
                DaysText(V(24504) - V(24506) - V(24509)) + " =");
        return 1;
    }
};

// q = m x h' / (e - f - h), half up to whole yen; null while e - f - h is
// 0. It starts as an entry of 0 that the user cannot switch.
class CRvFS_14X0_00480 : public CRvFS14Amount {
public:
    static constexpr int kId = 24532;
    static constexpr int kReads[] = {24504, 24506, 24509, 24524, 24514, -1};
    explicit CRvFS_14X0_00480(const CRvIdMap& map = kRvSameIds)
        : CRvFS14Amount(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(kId, kReads);
        SetInitialValue(CCmxIsValueBCD(0));
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD efh = V(24504) - V(24506) - V(24509);
        if (NonZero(efh))
            m_Value = CmxRoundBCD(V(24524) * V(24514) / efh, 0, CMX_ROUND_HALF);
        return 1;
    }
};

// --- the foreign-tax-credit box (lettered on its own: a 24498, c 24534, d 24535) -------------------

RV_ITEM(CRvFS_14X0_00490, CRvCopy<CRvRows<CIDCalcNumber>>, 24533, (24477));

// The text of the box, "a x c / d = " and the figures of its a, c and d.
class CRvFS_14X0_00520 : public CRvFS14Text {
public:
    static constexpr int kId = 24536;
    static constexpr int kReads[] = {24498, 24534, 24535, -1};
    explicit CRvFS_14X0_00520(const CRvIdMap& map = kRvSameIds) : CRvFS14Text(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        SetText("a x c / d = " + AmountText(V(24498)) + " x " + DaysText(V(24534)) + " / " + DaysText(V(24535)) + " =");
        return 1;
    }
};

// a x c / d, half up to whole yen; null while d is 0.
class CRvFS_14X0_00530 : public CRvFS14Amount {
public:
    static constexpr int kId = 24537;
    static constexpr int kReads[] = {24498, 24534, 24535, -1};
    explicit CRvFS_14X0_00530(const CRvIdMap& map = kRvSameIds) : CRvFS14Amount(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (NonZero(V(24535)))
            m_Value = CmxRoundBCD(V(24498) * V(24534) / V(24535), 0, CMX_ROUND_HALF);
        return 1;
    }
};

RV_ITEM(CRvFS_14X0_SGK_EE_Disable, CRvFS14EmployeeFlag, 24541, (24494));

// --- the rows of the sheets ------------------------------------------------------------------------

RV_GROUP(CRvFS_14X0_Struct, 24540,
         (24466, 24467, 24468, 24469, 24470, 24471, 24472, 24473, 24474, 24475, 24476, 24477, 24478, 24479, 24480,
          24481, 24482, 24483, 24484, 24485, 24486, 24487, 24488, 24489, 24490, 24491, 24492, 24493, 24494, 24495,
          24496, 24497, 24498, 24499, 24500, 24501, 24502, 24503, 24504, 24505, 24506, 24507, 24508, 24509, 24510,
          24511, 24512, 24513, 24514, 24515, 24516, 24517, 24518, 24519, 24520, 24521, 24522, 24523, 24524, 24525,
          24526, 24527, 24528, 24529, 24530, 24531, 24532, 24533, 24534, 24535, 24536, 24537, 24538, 24539, 24541));

// Reads (sheet number): puts the sheet rows in ascending order of their
// numbers (an empty number counts as 0); sheets of equal numbers keep their
// order (a stable sort). The compensation rows stay where they are: they
// belong to their sheet by its internal code.
class CRvFS_14X0_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 24544;
    static constexpr int kReads[] = {24466, -1};
    explicit CRvFS_14X0_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int sheets = Id(24540);
        int n = 0;
        {
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            n = CIDObject::zGetArraySize(sheets);
        }
        if (n <= 1)
            return 1;
        std::vector<int> numbers(n);
        for (int r = 0; r < n; ++r)
            numbers[r] = NumAt(24466, r).GetInt();
        std::vector<int> order(n);
        for (int r = 0; r < n; ++r)
            order[r] = r;
        std::stable_sort(order.begin(), order.end(), [&numbers](int a, int b) { return numbers[a] < numbers[b]; });
        // Rows already in order are left alone, so that a sort writes nothing
        // that would make it run again.
        bool moved = false;
        for (int r = 0; r < n; ++r)
            moved = moved || order[r] != r;
        if (moved)
            RvxSort(sheets, order.data(), n);
        return 1;
    }
};

// Reads (master rate, internal code, order control): the table of the master
// exchange rates of the sheets by their internal codes, built afresh on every
// run. An empty code is code 0; a later sheet of a code already stored
// overwrites it. A negative code stores nothing (its compensation rows find
// no master rate); when no sheet has a code the table stays empty.
class CRvFS_14X0_MasterRate_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 24550;
    static constexpr int kReads[] = {24497, 24539, 24544, -1};
    explicit CRvFS_14X0_MasterRate_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

    // The master rate stored for the code, or null.
    CCmxIsValueBCD GetMasterRate(CCmxIsValueBCD code) const
    {
        const auto found = m_Rates.find(code.GetInt());
        return found == m_Rates.end() ? CCmxIsValueBCD() : found->second;
    }

protected:
    int Calc() override
    {
        std::map<int, CCmxIsValueBCD> rates;
        const int codes[] = {Id(24539), -1};
        if (!CmxSelectMaxValue(codes, -1).IsNull()) {
            const int n = CIDObject::zGetArraySize(Id(24539));
            for (int r = 0; r < n; ++r) {
                const int code = NumAt(24539, r).GetInt();
                if (code >= 0)
                    rates[code] = NumAt(24497, r);
            }
        }
        // A control's own value never changes, so its readers would keep
        // their yen amounts; a changed table makes every converted row
        // recalculate after this run.
        const bool changed = !SameRates(rates, m_Rates);
        m_Rates.swap(rates);
        if (changed)
            CIDObject::zSetNonFixedRelation(Id(24549), -1);
        return 1;
    }
    static bool SameRates(const std::map<int, CCmxIsValueBCD>& a, const std::map<int, CCmxIsValueBCD>& b)
    {
        if (a.size() != b.size())
            return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i->first != j->first || i->second.IsNull() != j->second.IsNull() || !(i->second == j->second))
                return false;
        return true;
    }

private:
    std::map<int, CCmxIsValueBCD> m_Rates;
};

// Reads (foreign amount, rate, sheet link, rate table): the foreign amount
// in yen at the row's own rate, or without one at the master rate of the
// sheet whose internal code the row carries, half up to whole yen; 0 with no
// rate at all, null without a foreign amount.
class CRvFS_14X0_00190 : public CRvFS14Amount {
public:
    static constexpr int kId = 24549;
    static constexpr int kReads[] = {24547, 24548, 24552, 24550, -1};
    explicit CRvFS_14X0_00190(const CRvIdMap& map = kRvSameIds) : CRvFS14Amount(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD foreign = V(24547);
        if (foreign.IsNull())
            return 1;
        CCmxIsValueBCD rate = V(24548);
        if (rate.IsNull()) {
            auto* table = dynamic_cast<CRvFS_14X0_MasterRate_Ctrl*>(CIDObject::zGetIDObject(Id(24550), 0));
            if (table)
                rate = table->GetMasterRate(V(24552));
        }
        m_Value = CmxRoundBCD(foreign * rate, 0, CMX_ROUND_HALF);
        return 1;
    }
};

RV_GROUP(CRvFS_14X0_Meisai1_Struct, 24553, (24545, 24546, 24547, 24548, 24549, 24551, 24552));
RV_GROUP(CRvFS_14X0_Meisai2_Struct, 24563, (24559, 24560, 24561, 24562));

}  // namespace

// The master rate of a sheet and the rate of a converted row: 3 integer and
// 5 decimal digits; the foreign amount: 10 integer and 2 decimal digits.
RV_MAKE(24497, CCmxIDGrowInputZeroNum, 3, 5, 1, 0, 1)
RV_MAKE(24547, CCmxIDGrowInputZeroNum, 10, 2, 1, 0, 1)
RV_MAKE(24548, CCmxIDGrowInputZeroNum, 3, 5, 1, 0, 1)
// Lines h and h': the entered days, disabled for employees.
RV_MAKE(24509, CCmxIDGrowDisable, RV_ID(24541), RV_ID(24510), 0)
RV_MAKE(24514, CCmxIDGrowDisable, RV_ID(24541), RV_ID(24515), 0)
// The serials of the three row tables.
RV_MAKE(24538, CCmxIDGrowAutoNumber, 0)
RV_MAKE(24551, CCmxIDGrowAutoNumber, 0)
RV_MAKE(24561, CCmxIDGrowAutoNumber, 0)
// The alias tables of the compensation rows.
RV_MAKE(24554, CCmxIDAlias, RV_ID(24545), -1)
RV_MAKE(24555, CCmxIDAlias, RV_ID(24546), -1)
RV_MAKE(24556, CCmxIDAlias, RV_ID(24547), -1)
RV_MAKE(24557, CCmxIDAlias, RV_ID(24548), -1)
RV_MAKE(24558, CCmxIDAlias, RV_ID(24549), -1)
RV_MAKE(24564, CCmxIDAlias, RV_ID(24559), -1)
RV_MAKE(24565, CCmxIDAlias, RV_ID(24560), -1)

#include "DataModel/forms/foreign/FS/FS_14X0.items.inc"
