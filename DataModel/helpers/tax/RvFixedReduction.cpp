#include "DataModel/helpers/tax/RvFixedReduction.h"

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"

bool RvReductionYear(const CCmxIsValueBCD& year, const CCmxIsValueBCD& totalIncome)
{
    return year == CCmxIsValueBCD(kRvReductionYear) && totalIncome <= CCmxIsValueBCD(kRvReductionIncomeLimit2024);
}

namespace {

// One of the four parts (start month and day, end month and day) of the
// resident-status sheet's period from the item first holds a value other
// than 0.
bool PeriodGiven(int first)
{
    for (int id = first; id < first + 4; ++id) {
        const CCmxIsValueBCD part = CIDObject::zGetBCDValue(id, 0);
        if (!part.IsNull() && part != CCmxIsValueBCD(0))
            return true;
    }
    return false;
}

}  // namespace

bool RvReductionNonResident()
{
    // The firm module's non-resident return is selected for a non-resident
    // only; the foreign-national sheets come all together, their
    // non-resident return with them, so that there the resident-status sheet
    // tells.
    if (RvAxChkSinkokusyoKubun(4120) != 0)
        return true;
    constexpr int kNonResident = 24140, kNonPermanent = 24144, kPermanent = 24148;
    return RvAxChkSinkokusyoKubun(1010) != 0 && PeriodGiven(kNonResident) && !PeriodGiven(kNonPermanent) &&
           !PeriodGiven(kPermanent);
}

CCmxIsValueBCD RvReductionPersons(int deductionSwitch)
{
    if (RvReductionNonResident())
        return CCmxIsValueBCD(0);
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
    return RvReductionPersons(deductionSwitch) * CCmxIsValueBCD(kRvReductionPerPerson2024);
}

CCmxIsValueBCD RvReductionWithinTax(const CCmxIsValueBCD& reduction, const CCmxIsValueBCD& tax)
{
    if (reduction.IsNull())
        return reduction;
    const CCmxIsValueBCD ceiling = tax.IsNull() ? CCmxIsValueBCD(0) : tax.MinusToZero();
    return reduction > ceiling ? ceiling : reduction;
}
