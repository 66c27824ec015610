// Attached sheet 1 of the wage-increase credit statement (sheet Z108F1): the
// salaries of the year and of the comparison periods, and the comparison
// amounts brought to twelve months by the month count of their period.
#include "DataModel/forms/attachments/SITE_Z108X0/SITE_Z108X0_Rules.h"

namespace {

// An amount of a period brought to twelve months. The reads are (month
// count, operands...): s is the operands added and subtracted by signs (one
// letter per operand, '+' or '-'); with no month count the value is s, with
// a month count of 0 it is null, else s x 12 / months, the product formed
// first and cut once to whole yen (12 / months taken first, at twelve
// places, gave 11,999,999 for 7,000,000 of seven months); floored, a
// negative value becomes 0 last. read(i) gives the i-th read.
template <class Read>
CCmxIsValueBCD Annualised(Read read, const char* signs, bool floored)
{
    CCmxIsValueBCD s;
    for (int i = 0; signs[i]; ++i)
        s = signs[i] == '-' ? s - read(i + 1) : s + read(i + 1);
    const CCmxIsValueBCD months = read(0);
    CCmxIsValueBCD value;
    if (months.IsNull())
        value = s;
    else if (months != CCmxIsValueBCD(0))
        value = CmxMulDivBCD(s, CCmxIsValueBCD(12), months, 0, CMX_ROUND_DOWN);
    return floored ? value.MinusToZero() : value;
}

// The comparison amounts that the user may enter instead, and the
// calculated ones.
class CRvZ108AnnualisedIC : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ108AnnualisedIC(const CRvIdMap& map, int id, const int* reads, const char* signs, bool floored)
        : CRvCalc(map), m_Signs(signs), m_Floored(floored)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = Annualised([this](int i) { return GetBCDValue(ReadAt(i)); }, m_Signs, m_Floored);
        return 1;
    }
    const char* m_Signs;
    bool m_Floored;
};

class CRvZ108AnnualisedCalc : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ108AnnualisedCalc(const CRvIdMap& map, int id, const int* reads, const char* signs, bool floored)
        : CRvCalc(map), m_Signs(signs), m_Floored(floored)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = Annualised([this](int i) { return GetBCDValue(ReadAt(i)); }, m_Signs, m_Floored);
        return 1;
    }
    const char* m_Signs;
    bool m_Floored;
};

RV_ITEM(CRvSITE_Z108F1_00060, CRvChain<CIDCalcNumber>, 22751, (22748, 22749, 22750), "+-+", RvFloorAtZero);
RV_ITEM(CRvSITE_Z108F1_00070, CRvChain<CIDCalcNumber>, 22752, (22748, 22749), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z108F1_00130, CRvZ108AnnualisedIC, 22762, (22761, 22758, 22759, 22760), "+-+", true);
RV_ITEM(CRvSITE_Z108F1_00140, CRvZ108AnnualisedIC, 22763, (22761, 22758, 22759), "+-", true);
RV_ITEM(CRvSITE_Z108F1_00220, CRvChain<CIDCalcNumber>, 22775, (22769, 22771, 22773), "+-+");
RV_ITEM(CRvSITE_Z108F1_00230, CRvChain<CIDCalcNumber>, 22776, (22770, 22772, 22774), "+-+");
RV_ITEM(CRvSITE_Z108F1_00250, CRvCopy<CIDCalcNumber>, 22778, (22775));
RV_ITEM(CRvSITE_Z108F1_00260, CRvZ108AnnualisedCalc, 22779, (22777, 22776), "+", false);
RV_ITEM(CRvSITE_Z108F1_00300, CRvZ108AnnualisedCalc, 22787, (22786, 22785), "+", false);

}  // namespace

// The three dates of the sheet, each with its era.
RV_MAKE(22753, CCmxIDGroupDate, RV_ID(22754), RV_ID(22755), RV_ID(22756), RV_ID(22757))
RV_MAKE(22754, CCmxIDInputGengo, 0)
RV_MAKE(22764, CCmxIDGroupDate, RV_ID(22765), RV_ID(22766), RV_ID(22767), RV_ID(22768))
RV_MAKE(22765, CCmxIDInputGengo, 0)
RV_MAKE(22780, CCmxIDGroupDate, RV_ID(22781), RV_ID(22782), RV_ID(22783), RV_ID(22784))
RV_MAKE(22781, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_Z108X0/SITE_Z108F1.items.inc"
