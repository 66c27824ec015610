#include "DataModel/helpers/records/RvWholeRecalc.h"

namespace {

int g_wholeRecalc = 0;

}  // namespace

CRvxWholeRecalc::CRvxWholeRecalc() { ++g_wholeRecalc; }

CRvxWholeRecalc::~CRvxWholeRecalc() { --g_wholeRecalc; }

int RvxIsWholeRecalc() { return g_wholeRecalc > 0 ? 1 : 0; }
