// The block on the spouse of the same household in the resident-tax part of
// page 2 (both return forms): open only while the return's calculation says
// so (7588) and the page gives neither a spouse nor a special spouse
// deduction; then it shows the spouse of the basic information.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "values/CmxIsValueFmDate.h"

#include <cstring>

namespace {

// Item 9651: 0 (open) while 7588 is TRUE and both deduction boxes of the
// return's form (form B: 9523, 9524; otherwise form A's 8822, 8823) are null
// or at most 0; 1 otherwise.
class CRvSISX_200_DoitsuHaigusha_IsDisable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 9651;
    static constexpr int kReads[] = {5, 7588, 8822, 8823, 9523, 9524, -1};
    explicit CRvSISX_200_DoitsuHaigusha_IsDisable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        const bool formB = RvxGetSinkokuKubunSentaku(Id(5), 0) == 1;
        const bool open = IsTrue(7588) && NoDeduction(formB ? 9523 : 8822) && NoDeduction(formB ? 9524 : 8823);
        m_Value = CCmxIsValueBOOL(open ? 0 : 1);
        return 1;
    }

private:
    bool NoDeduction(int id)
    {
        const CCmxIsValueBCD v = Num(id);
        return v.IsNull() || v <= CCmxIsValueBCD(0);
    }
};

// The spouse's date of birth as a text: the starting text, or while the
// block is open and the date is set, the format over the era's short name
// (its first two bytes), era year, month and day. Reads (9651, 9655).
class CRvSISXSpouseDateText : public CRvCalc<CIDCalcString> {
public:
    CRvSISXSpouseDateText(const CRvIdMap& map, int id, const int* reads, const char* format, const char* initial)
        : CRvCalc(map), m_Format(format), m_Initial(initial)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = m_Initial ? CCmxIsValueString(CString(m_Initial)) : CCmxIsValueString();
        if (IsTrue(9651))
            return 1;
        const CCmxIsValueFmDate date = Date(9655);
        CmxGENGO era;
        int year = 0, month = 0, day = 0;
        if (date.IsNull() || !date.GetWareki(era, year, month, day))
            return 1;
        const CString name = CmxGetGengoString(1, static_cast<int>(era));
        char shortName[3] = {};
        std::strncpy(shortName, static_cast<const char*>(name), 2);
        CString text;
        text.Format(m_Format, shortName, year, month, day);
        m_Value = CCmxIsValueString(text);
        return 1;
    }

private:
    const char* m_Format;
    const char* m_Initial;
};

// The spouse's items while the block is open (9651 not TRUE), null otherwise.
RV_ITEM(CRvSISX_200_DoitsuHaigusha_NationalIdentificationNumber, CRvGatedCopy<CIDCalcString>, 9652, (9651, 78),
        RvGate::WhenNotTrue);
RV_ITEM(CRvSISX_200_DoitsuHaigusha_Zokugara, CRvGatedCopy<CIDCalcString>, 9653, (9651, 80), RvGate::WhenNotTrue);
RV_ITEM(CRvSISX_200_DoitsuHaigusha_Simei, CRvGatedCopy<CIDCalcString>, 9654, (9651, 79), RvGate::WhenNotTrue);
RV_ITEM(CRvSISX_200_DoitsuHaigusha_Seinengappi, CRvGatedCopy<CIDCalcDate>, 9655, (9651, 81), RvGate::WhenNotTrue);
RV_ITEM(CRvSISX_200_DoitsuHaigusha_BekkyoJyusyo, CRvGatedCopy<CIDCalcString>, 9659, (9651, 102),
        RvGate::WhenNotTrue);

RV_ITEM(CRvSISX_200_DoitsuHaigusha_Seinengappi_View, CRvSISXSpouseDateText, 9656, (9651, 9655),
        "%2s%02d・%02d・%02d", "    ・  ・  ");
RV_ITEM(CRvSISX_200_DoitsuHaigusha_Seinengappi_Prn, CRvSISXSpouseDateText, 9657, (9651, 9655),
        "%2s%2d・%2d・%2d", "    ・  ・  ");
RV_ITEM(CRvSISX_200_DoitsuHaigusha_Seinengappi_OCR, CRvSISXSpouseDateText, 9658, (9651, 9655),
        "%2s%2d  %2d  %2d", nullptr);

}  // namespace

#include "DataModel/forms/returns/SISX/SISX_200_Spouse.items.inc"
