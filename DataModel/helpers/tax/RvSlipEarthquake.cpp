#include "DataModel/helpers/tax/RvSlipEarthquake.h"

#include "fields/IDObject.h"

CCmxIsValueBCD RvSlipCasualtyPart(const CCmxIsValueBCD& casualty)
{
    if (casualty.IsNull() || casualty <= CCmxIsValueBCD("10000"))
        return casualty;
    const CCmxIsValueBCD part = CmxRoundBCD(casualty * CCmxIsValueBCD("0.5") + CCmxIsValueBCD("5000"), 0, CMX_ROUND_UP);
    return part > CCmxIsValueBCD("15000") ? CCmxIsValueBCD("15000") : part;
}

CCmxIsValueBCD RvSlipEarthquakePremiums(int paid, int deduction, int casualty, int rows)
{
    CCmxIsValueBCD total;
    for (int row = 0; row < rows; ++row) {
        const CCmxIsValueBCD given = CIDObject::zGetBCDValue(paid, row);
        if (!given.IsNull()) {
            total += given;
            continue;
        }
        total += CIDObject::zGetBCDValue(deduction, row) - RvSlipCasualtyPart(CIDObject::zGetBCDValue(casualty, row));
    }
    return total;
}
