#include "DataModel/helpers/sheets/RvForeignSheetChecks.h"

#include <cstddef>

#include "DataModel/helpers/choices/RvNamedText.h"
#include "fields/IDObject.h"
#include "idlib/BrelIDHelper.h"

namespace {

// The e-filing target test shared by the sheets: the add-on must be on and
// one of the listed amounts (row 0) set, tested in list order.
template <std::size_t N>
int IsEtaxTarget(const int (&ids)[N])
{
    int off = 1;
    if (!RvDxGetForeignTaxValue(off) || off != 0)
        return 0;
    for (int id : ids) {
        if (!CIDObject::zGetBCDValue(id, 0).IsNull())
            return 1;
    }
    return 0;
}

int IsZeroOrMore(const CCmxIsValueBCD& v) { return !v.IsNull() && v >= CCmxIsValueBCD(0); }

}  // namespace

int RvxIsEtaxTargetFS_1100() { return IsEtaxTarget(RVX_IDS_FS1100_ETAX); }

int RvxIsEtaxTargetFS_1610() { return IsEtaxTarget(RVX_IDS_FS1610_ETAX); }

int RvxValidateSheetFS_1500()
{
    if (IsZeroOrMore(CIDObject::zGetBCDValue(RVX_ID_FS1500_INPUT, 0)))
        return 1;
    const CCmxIsValueBCD amount = CIDObject::zGetBCDValue(RVX_ID_FS1500_00400, 0);
    if (amount.IsNull())
        return 1;
    return IsZeroOrMore(amount);
}

void RvxFS1500DataBackup() { CBrelIDHelper::Copy(RVX_ID_FS1500_TOTAL_BACKUP, 0, RVX_ID_FS1500_TOTAL_CURRENT, 0, 1); }

int RvxFS1500IsReminderMsg()
{
    const CCmxIsValueBCD backup = CIDObject::zGetBCDValue(RVX_ID_FS1500_TOTAL_BACKUP, 0);
    if (backup.IsNull())
        return 0;
    if (static_cast<int>(CIDObject::zGetBOOLValue(RVX_ID_FS1500_FOREIGN_EXIST, 0)) == 0)
        return 0;
    return CIDObject::zGetBCDValue(RVX_ID_FS1500_TOTAL_CURRENT, 0) != backup ? 1 : 0;
}
