// The common sheet of the page-4 annexes (SISC_4FX0): the seven amounts of
// the common dialog D4890 (plain inputs 10573 to 10579) and the control that
// keeps them only from the annexes' closing year on and puts them back to
// their initial values for earlier return years.
#include "DataModel/forms/returns/SISC/RvSISCAnnexes.h"

namespace {

inline constexpr int kDialogAmounts[] = {10573, 10574, 10575, 10576, 10577, 10578, 10579, -1};
RV_ITEM(CRvSISC_4FX0_Common_D4890_Ctrl, CRvSISCAnnexReset, 10580, (15), kDialogAmounts, RvSISCResetWhen::BeforeClosed);

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_4FX0.items.inc"
