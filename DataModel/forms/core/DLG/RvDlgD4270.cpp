// The list texts of dialogs D4270 and D4280: their rows hold dates, a sex
// code and an identification number, which the data model turns into the
// texts the dialogs show; D4280 also gets a two-line heading.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "platform/l10n/L10n.h"
#include "values/util/BrelStringHelper.h"

namespace {

// The Western date of a date value as year, month and day; false for a null
// date or one that gives none.
bool WesternDate(const CCmxIsValueFmDate& date, int& year, int& month, int& day)
{
    return !date.IsNull() && date.GetSeireki(year, month, day);
}

// --- D4270: collection periods, usage dates and remark years ------------------------------

RV_GROUP(CRvDLG_D4270_00020_Struct, 2127,
         (2114, 2115, 2116, 2117, 2118, 2119, 2120, 2121, 2122, 2123, 2124, 2125, 2126));

// Item 2119: the period from 2117 to 2118 as "YYYY/MM/DD ～ YYYY/MM/DD"; null
// unless both dates are there (no half period is shown).
class CRvDLG_D4270_00020_ShushuKikanStr : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 2119;
    static constexpr int kReads[] = {2117, 2118, -1};
    explicit CRvDLG_D4270_00020_ShushuKikanStr(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        int y1, m1, d1, y2, m2, d2;
        if (WesternDate(Date(2117), y1, m1, d1) && WesternDate(Date(2118), y2, m2, d2))
            m_Value = CBrelStringHelper::Format("%04d/%02d/%02d ～ %04d/%02d/%02d", y1, m1, d1, y2, m2, d2);
        return 1;
    }
};

// Item 2121: the usage date 2120 as "YYYY/MM/DD"; null without a date.
class CRvDLG_D4270_00020_RiyoKikanStr : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 2121;
    static constexpr int kReads[] = {2120, -1};
    explicit CRvDLG_D4270_00020_RiyoKikanStr(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        int y, m, d;
        if (WesternDate(Date(2120), y, m, d))
            m_Value = CBrelStringHelper::Format("%04d/%02d/%02d", y, m, d);
        return 1;
    }
};

// Item 2125: the fiscal year of the remark date 2124 in its era ("令和01年度").
// The text is a printf format of the era year: a translation of its key is
// taken only when it asks for the same arguments. Null without a date.
class CRvDLG_D4270_00020_BikoDateStr : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 2125;
    static constexpr int kReads[] = {2124, -1};
    explicit CRvDLG_D4270_00020_BikoDateStr(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueFmDate date = Date(2124);
        CmxGENGO era = CMX_GENGO_NONE;
        int year = 0, month = 0, day = 0;
        if (date.IsNull() || !date.GetWareki(era, year, month, day))
            return 1;
        const CString fallback = CmxGetGengoString(0, static_cast<int>(era)) + "%02d年度";
        const CString format = L10nGetFormatByKey("D4270_00020_BikoYearFormat", fallback);
        CString text;
        text.Format(format.GetString(), year);
        m_Value = text;
        return 1;
    }
};

// --- D4280: persons -------------------------------------------------------------------------

RV_GROUP(CRvDLG_D4280_00070_Struct, 2146, (2135, 2136, 2137, 2138, 2139, 2140, 2141, 2142, 2143, 2144, 2145));

// Item 2139: the identification number 2138 is never shown: a fixed mask
// while there is one, null while there is none.
class CRvDLG_D4280_00070_NationalIdentificationNumberStr : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 2139;
    static constexpr int kReads[] = {2138, -1};
    explicit CRvDLG_D4280_00070_NationalIdentificationNumberStr(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!Text(2138).IsNull())
            m_Value = "****-****-****";
        return 1;
    }
};

// Item 2142: the sex of choice 2141 as a word; null for no code.
class CRvDLG_D4280_00070_SexStr : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 2142;
    static constexpr int kReads[] = {2141, -1};
    explicit CRvDLG_D4280_00070_SexStr(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        switch (RvxGetSeibetuSentaku(Id(2141), RowOf(2141))) {
        case 1: m_Value = RvDxGetNamedText("SBS_MAN", "男性"); break;
        case 2: m_Value = RvDxGetNamedText("SBS_WOMAN", "女性"); break;
        default: break;
        }
        return 1;
    }
};

// Item 2144: the birth date 2143 in its era ("昭和60年07月03日").
class CRvDLG_D4280_00070_BirthStr : public CRvCalc<CRvRows<CCmxIDFormDate>> {
public:
    static constexpr int kId = 2144;
    static constexpr int kReads[] = {2143, -1};
    explicit CRvDLG_D4280_00070_BirthStr(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%F%02Y年%02M月%02D日");
    }
};

// Item 2129: the dialog's heading. Line 1 is the text 2889; line 2 joins with
// "_" the texts 2893 and 2894 and the fiscal year of date 2895 ("令和06年度").
// Empty parts and an empty line are left out with their separators; null when
// nothing is left.
class CRvDLG_D4280_00010 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 2129;
    static constexpr int kReads[] = {2889, 2893, 2894, 2895, -1};
    explicit CRvDLG_D4280_00010(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueFmDate date = Date(2895);
        const CString year = date.IsNull() ? CString() : date.GetFormat("ＷＷYY年度", 1, 1, 0);
        const CString second = CBrelStringHelper::Join({PlainText(2893), PlainText(2894), year}, "_", true);
        const CString heading = CBrelStringHelper::Join({PlainText(2889), second}, "\r\n", true);
        if (!heading.IsEmpty())
            m_Value = heading;
        return 1;
    }

private:
    // The text of an item; a null text is empty.
    CString PlainText(int id)
    {
        const CCmxIsValueString v = Text(id);
        return v.IsNull() ? CString() : v.Text();
    }
};

}  // namespace

// Plain dialog values, made with their initial values.
RV_MAKE(2128, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2147, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/DLG/RvDlgD4270.items.inc"
