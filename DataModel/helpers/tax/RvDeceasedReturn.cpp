#include "DataModel/helpers/tax/RvDeceasedReturn.h"

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"
#include "values/CmxIsValueFmDate.h"

namespace {

constexpr RvSinkokusyoKubun kDeceasedReturn = 410;  // the attachment to a deceased person's return
constexpr int kDateOfDeath = 11811;

}  // namespace

bool RvxDiedOnOrBefore(long yyyymmdd)
{
    if (RvAxChkSinkokusyoKubun(kDeceasedReturn) != 1)
        return false;
    const CCmxIsValueFmDate death = CIDObject::zGetDateValue(kDateOfDeath, 0);
    return !death.IsNull() && death <= CCmxIsValueFmDate(yyyymmdd);
}
