#include "DataModel/factory/RvFactoryLinks.h"

#include "DataModel/factory/RvLinkPartsTable.h"
#include "DataModel/forms/kit/RvItemIndex.h"

namespace {

// Makes the item when the link's table puts its ID in the given part. The
// lookup is a binary search over a constant array; an ID of another part or
// of no part allocates nothing. The build has checked that every ID of the
// table has its maker in the item index, of the class and constant arguments
// the table gives.
int MakeInPart(const RvLinkPart* table, int count, int part, int itemId)
{
    if (RvLinkPartOf(table, count, itemId) != part)
        return 0;
    return RvMakeItem(itemId) ? 1 : 0;
}

int CorePart(int part, int itemId)
{
    return MakeInPart(kRvLinkParts_SetUpCoreObjects, kRvLinkPartsCount_SetUpCoreObjects, part, itemId);
}

int StatementPart(int part, int itemId)
{
    return MakeInPart(kRvLinkParts_SetUpStatementObjects, kRvLinkPartsCount_SetUpStatementObjects, part, itemId);
}

int ForeignModulePart(int part, int itemId)
{
    return MakeInPart(kRvLinkParts_SetUpForeignModuleObjects, kRvLinkPartsCount_SetUpForeignModuleObjects, part,
                      itemId);
}

}  // namespace

int SetUpCoreObjects1(int itemId) { return CorePart(1, itemId); }
int SetUpCoreObjects2(int itemId) { return CorePart(2, itemId); }
int SetUpCoreObjects3(int itemId) { return CorePart(3, itemId); }
int SetUpCoreObjects4(int itemId) { return CorePart(4, itemId); }
int SetUpCoreObjects5(int itemId) { return CorePart(5, itemId); }
int SetUpCoreObjects6(int itemId) { return CorePart(6, itemId); }
int SetUpCoreObjects7(int itemId) { return CorePart(7, itemId); }

// Each part in turn, the next only while those before it answered 0.
int SetUpCoreObjects(int itemId)
{
    return SetUpCoreObjects1(itemId) || SetUpCoreObjects2(itemId) || SetUpCoreObjects3(itemId) ||
                   SetUpCoreObjects4(itemId) || SetUpCoreObjects5(itemId) || SetUpCoreObjects6(itemId) ||
                   SetUpCoreObjects7(itemId)
               ? 1
               : 0;
}

int SetUpStatementObjects1(int itemId) { return StatementPart(1, itemId); }
int SetUpStatementObjects2(int itemId) { return StatementPart(2, itemId); }
int SetUpStatementObjects3(int itemId) { return StatementPart(3, itemId); }
int SetUpStatementObjects4(int itemId) { return StatementPart(4, itemId); }

int SetUpStatementObjects(int itemId)
{
    return SetUpStatementObjects1(itemId) || SetUpStatementObjects2(itemId) || SetUpStatementObjects3(itemId) ||
                   SetUpStatementObjects4(itemId)
               ? 1
               : 0;
}

// The foreign module: part 1 holds the common data, the masters, the dialogs
// and the first sheets; parts 2 and 3, the module's later sheets, have no
// rows in the table yet and answer 0.
int SetUpForeignModuleObjects1(int itemId) { return ForeignModulePart(1, itemId); }
int SetUpForeignModuleObjects2(int itemId) { return ForeignModulePart(2, itemId); }
int SetUpForeignModuleObjects3(int itemId) { return ForeignModulePart(3, itemId); }

int SetUpForeignModuleObjects(int itemId)
{
    return SetUpForeignModuleObjects1(itemId) || SetUpForeignModuleObjects2(itemId) ||
                   SetUpForeignModuleObjects3(itemId)
               ? 1
               : 0;
}

// The links not written yet answer 0.
int SetUpReturnFormObjects(int) { return 0; }
int SetUpAttachmentObjects(int) { return 0; }
int SetUpForeignSheetObjects(int) { return 0; }
int SetUpForeignIncomeObjects(int) { return 0; }

const RvFactoryLink g_RvFactoryLinks[7] = {
    SetUpCoreObjects,         SetUpStatementObjects,     SetUpReturnFormObjects,    SetUpAttachmentObjects,
    SetUpForeignSheetObjects, SetUpForeignModuleObjects, SetUpForeignIncomeObjects,
};
