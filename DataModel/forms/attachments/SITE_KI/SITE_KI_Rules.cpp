// The income of the report's first filled row (SITE_KI_Rules.h).
#include "DataModel/forms/attachments/SITE_KI/SITE_KI_Rules.h"

#include "fields/IDModeScope.h"
#include "fields/IDObject.h"

CCmxIsValueBCD RvShareReportIncome()
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const int rows = CIDObject::zGetArraySize(kRvShareReportRows);
    for (int r = 0; r < rows; ++r)
        for (int id = kRvShareReportFirst; id <= kRvShareReportLast; ++id)
            if (!CIDObject::zGetBCDValue(id, r).IsNull())
                return CIDObject::zGetBCDValue(kRvShareReportLast, r);
    return CCmxIsValueBCD();
}
