#include "DataModel/factory/RvFactoryLinks.h"

#include "DataModel/forms/kit/RvItemIndex.h"

#include <cstring>
#include <initializer_list>

namespace {

// Makes the item when the item index has it in one of the families.
int MakeOfFamilies(int itemId, std::initializer_list<const char*> families)
{
    const char* family = RvItemFamily(itemId);
    if (!family)
        return 0;
    for (const char* f : families)
        if (std::strcmp(f, family) == 0)
            return RvMakeItem(itemId) ? 1 : 0;
    return 0;
}

}  // namespace

// Each link makes the items of the form families it owns, through the item
// index that the build derives from the family sources. The families not
// listed yet are made by no link: their links are still to be written.
int SetUpCoreObjects(int itemId) { return MakeOfFamilies(itemId, {"kihon", "kensaku"}); }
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
