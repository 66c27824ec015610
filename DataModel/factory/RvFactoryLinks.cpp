#include "DataModel/factory/RvFactoryLinks.h"

#include "DataModel/forms/kensaku/RvKensakuDlg.h"

// Placeholders: the form families replace each body with a switch over
// their item IDs.
int SetUpCoreObjects(int itemId) { return RvSetUpKensakuObjects(itemId); }
int SetUpStatementObjects(int) { return 0; }
int SetUpReturnFormObjects(int) { return 0; }
int SetUpAttachmentObjects(int) { return 0; }
int SetUpForeignSheetObjects(int) { return 0; }
int SetUpForeignModuleObjects(int) { return 0; }
int SetUpForeignIncomeObjects(int) { return 0; }

const RvFactoryLink g_RvFactoryLinks[7] = {
    SetUpCoreObjects,         SetUpStatementObjects,     SetUpReturnFormObjects,    SetUpAttachmentObjects,
    SetUpForeignSheetObjects, SetUpForeignModuleObjects, SetUpForeignIncomeObjects,
};
