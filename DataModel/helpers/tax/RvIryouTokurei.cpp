#include "DataModel/helpers/tax/RvIryouTokurei.h"

#include "fields/IDObject.h"

namespace {

// One bracket: fees up to the bound (nullptr: no bound) take the rate and
// the addition (nullptr: null).
struct IryouRow {
    const char* bound;
    const char* rate;
    const char* addition;
};

const IryouRow kIryouTable[] = {
    {"-1", nullptr, nullptr},      {"25000000", "72", nullptr},   {"30000000", "70", "500000"},
    {"40000000", "62", "2900000"}, {"50000000", "57", "4900000"}, {nullptr, nullptr, nullptr},
};

CCmxIsValueBCD Amount(const char* text) { return text ? CCmxIsValueBCD(text) : CCmxIsValueBCD(); }

}  // namespace

void RvxCalcIryouTokurei(int id, int row, CCmxIsValueBCD* rate, CCmxIsValueBCD* addition)
{
    if (rate)
        rate->Clear();
    if (addition)
        addition->Clear();
    const CCmxIsValueBCD fees = CIDObject::zGetBCDValue(id, row);
    // Negative fees take the first row even when they lie above its bound
    // of -1 (a fraction of a yen below 0), so that no negative fees get a rate.
    if (fees.IsNull() || fees < CCmxIsValueBCD(0))
        return;
    for (const IryouRow& bracket : kIryouTable) {
        if (bracket.bound && fees > CCmxIsValueBCD(bracket.bound))
            continue;
        if (rate)
            *rate = Amount(bracket.rate);
        if (addition)
            *addition = Amount(bracket.addition);
        return;
    }
}

CCmxIsValueBCD RvxGetIryouTokureiRitu(int id, int row)
{
    CCmxIsValueBCD rate;
    RvxCalcIryouTokurei(id, row, &rate, nullptr);
    return rate;
}

CCmxIsValueBCD RvxGetIryouTokureiKasangaku(int id, int row)
{
    CCmxIsValueBCD addition;
    RvxCalcIryouTokurei(id, row, nullptr, &addition);
    return addition;
}
