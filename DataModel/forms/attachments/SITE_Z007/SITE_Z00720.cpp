// The statement of non-deductible consumption tax on assets, second sheet:
// the local consumption tax that belongs to a consumption-tax amount entered
// at each national rate, and the totals of the two columns of such pairs.
// The local share is the published part of the local tax in the combined
// rate: a quarter at the 4 % rate, 1.7 : 6.3, 2.2 : 7.8 and 1.76 : 6.24 at
// the combined 8 %, 10 % and reduced 8 % rates.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// Reads (national amount): null while the amount is null, else the amount
// times the numerator, then divided by the denominator, the yen below
// dropped. Multiplying first keeps the result exact up to the rounding.
class CRvZ007LocalTax : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ007LocalTax(const CRvIdMap& map, int id, const int* reads, const char* numerator, const char* denominator)
        : CRvCalc(map), m_Numerator(numerator), m_Denominator(denominator)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        if (amount.IsNull())
            return 1;
        m_Value = CmxRoundBCD(amount * CCmxIsValueBCD(m_Numerator) / CCmxIsValueBCD(m_Denominator), 0, CMX_ROUND_DOWN);
        return 1;
    }

private:
    const char* m_Numerator;
    const char* m_Denominator;
};

// column 1
RV_ITEM(CRvSITE_Z00720_00020, CRvZ007LocalTax, 20576, (20575), "0.25", "1");
RV_ITEM(CRvSITE_Z00720_00080, CRvZ007LocalTax, 20578, (20577), "1.7", "6.3");
RV_ITEM(CRvSITE_Z00720_00120, CRvZ007LocalTax, 20580, (20579), "2.2", "7.8");
RV_ITEM(CRvSITE_Z00720_00140, CRvZ007LocalTax, 20582, (20581), "1.76", "6.24");
RV_ITEM(CRvSITE_Z00720_00200, CRvZ007LocalTax, 20584, (20583), "2.2", "7.8");
RV_ITEM(CRvSITE_Z00720_00220, CRvZ007LocalTax, 20586, (20585), "1.76", "6.24");
RV_ITEM(CRvSITE_Z00720_00030, CRvChain<CIDInputCalcNumber>, 20587,
        (20575, 20576, 20577, 20578, 20579, 20580, 20581, 20582, 20583, 20584, 20585, 20586), "++++++++++++");

// column 2
RV_ITEM(CRvSITE_Z00720_00050, CRvZ007LocalTax, 20589, (20588), "0.25", "1");
RV_ITEM(CRvSITE_Z00720_00100, CRvZ007LocalTax, 20591, (20590), "1.7", "6.3");
RV_ITEM(CRvSITE_Z00720_00160, CRvZ007LocalTax, 20593, (20592), "2.2", "7.8");
RV_ITEM(CRvSITE_Z00720_00180, CRvZ007LocalTax, 20595, (20594), "1.76", "6.24");
RV_ITEM(CRvSITE_Z00720_00240, CRvZ007LocalTax, 20597, (20596), "2.2", "7.8");
RV_ITEM(CRvSITE_Z00720_00260, CRvZ007LocalTax, 20599, (20598), "1.76", "6.24");
RV_ITEM(CRvSITE_Z00720_00060, CRvChain<CIDInputCalcNumber>, 20600,
        (20588, 20589, 20590, 20591, 20592, 20593, 20594, 20595, 20596, 20597, 20598, 20599), "++++++++++++");

}  // namespace

#include "DataModel/forms/attachments/SITE_Z007/SITE_Z00720.items.inc"
