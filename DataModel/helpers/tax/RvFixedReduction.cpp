#include "DataModel/helpers/tax/RvFixedReduction.h"

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"

bool RvReductionYear(const CCmxIsValueBCD& year, const CCmxIsValueBCD& totalIncome)
{
    return year == CCmxIsValueBCD(kRvReductionYear) && totalIncome <= CCmxIsValueBCD(kRvReductionIncomeLimit);
}

CCmxIsValueBCD RvReductionPersons(int deductionSwitch)
{
    const CCmxIsValueBOOL fromDocuments = CIDObject::zGetBOOLValue(deductionSwitch, 0);
    if (!fromDocuments.IsNull() && fromDocuments == 1 && RvAxChkSinkokusyoKubun(3011) == 1)
        return CmxRoundBCD(CmxSum(17593, 0, -1), 0, CMX_ROUND_DOWN);
    int count = CIDObject::zGetBCDValue(96, 0) == CCmxIsValueBCD(1) ? 1 : 0;
    for (int i = 0; i < CIDObject::zGetArraySize(333); ++i)
        if (CIDObject::zGetBCDValue(284, i).GetInt() == 1)
            ++count;
    return CCmxIsValueBCD(count + 1);
}

CCmxIsValueBCD RvReductionAmount(int deductionSwitch)
{
    if (!RvReductionYear(CIDObject::zGetBCDValue(15, 0), CIDObject::zGetBCDValue(7625, 0)))
        return CCmxIsValueBCD();
    return RvReductionPersons(deductionSwitch) * CCmxIsValueBCD(kRvReductionPerPerson);
}
