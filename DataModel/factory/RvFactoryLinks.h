#pragma once
// The links of the item-object factory chain after the kind map, in the order
// SetUpObject tries them. Each creates the object of one of its own item IDs
// and returns 1, or returns 0 for an ID that is not its own. The form
// families fill them in; until then each answers 0.

int SetUpCoreObjects(int itemId);           // basic data, dialogs, print options, return calculation
int SetUpStatementObjects(int itemId);      // blue and white statements
int SetUpReturnFormObjects(int itemId);     // return forms and first attachments
int SetUpAttachmentObjects(int itemId);     // attachments and schedules
int SetUpForeignSheetObjects(int itemId);   // foreign-national sheets
int SetUpForeignModuleObjects(int itemId);  // the firm-customised foreign module
int SetUpForeignIncomeObjects(int itemId);  // foreign-source income sheets

// The chain after the kind map, in its final order.
typedef int (*RvFactoryLink)(int itemId);
extern const RvFactoryLink g_RvFactoryLinks[7];
