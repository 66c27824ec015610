// The special case of doctors' and dentists' social-insurance medical fees:
// the expenses may be taken as a rate of the fees plus a fixed addition, by
// brackets of the fees.
#pragma once

#include "values/CmxIsValueBCD.h"

// The rate (in percent) and the addition of the bracket the fees of
// (id, row) fall in; both null for null or negative fees and for fees above
// 50,000,000 (the special case does not apply). The addition of the first
// bracket (up to 25,000,000) is null. Null outputs are skipped.
void RvxCalcIryouTokurei(int id, int row, CCmxIsValueBCD* rate, CCmxIsValueBCD* addition);
CCmxIsValueBCD RvxGetIryouTokureiRitu(int id, int row);
CCmxIsValueBCD RvxGetIryouTokureiKasangaku(int id, int row);
