#pragma once
// The links of the item-object factory chain after the kind map, in the order
// SetUpObject tries them. Each creates the object of one of its own item IDs
// and returns 1, or returns 0 for an ID that is not its own. A link with a
// link-parts table (DataModel/factory/*.parts) asks its switch parts in
// order; a link still to be written answers 0.

int SetUpCoreObjects(int itemId);           // basic data, dialogs, print options, return calculation
int SetUpStatementObjects(int itemId);      // blue and white statements
int SetUpReturnFormObjects(int itemId);     // return forms and first attachments
int SetUpAttachmentObjects(int itemId);     // attachments and schedules
int SetUpForeignSheetObjects(int itemId);   // foreign-national sheets
int SetUpForeignModuleObjects(int itemId);  // the firm-customised foreign module
int SetUpForeignIncomeObjects(int itemId);  // foreign-source income sheets

// The switch parts of the core link: each makes the items of its own IDs
// (the table DataModel/factory/RvCoreLink.parts) and answers 1, else 0.
int SetUpCoreObjects1(int itemId);
int SetUpCoreObjects2(int itemId);
int SetUpCoreObjects3(int itemId);
int SetUpCoreObjects4(int itemId);
int SetUpCoreObjects5(int itemId);
int SetUpCoreObjects6(int itemId);
int SetUpCoreObjects7(int itemId);

// The switch parts of the statement link (DataModel/factory/RvStatementLink.parts).
int SetUpStatementObjects1(int itemId);
int SetUpStatementObjects2(int itemId);
int SetUpStatementObjects3(int itemId);
int SetUpStatementObjects4(int itemId);

// The switch parts of the foreign module's link
// (DataModel/factory/RvForeignModuleLink.parts).
int SetUpForeignModuleObjects1(int itemId);
int SetUpForeignModuleObjects2(int itemId);
int SetUpForeignModuleObjects3(int itemId);

// The chain after the kind map, in its final order.
typedef int (*RvFactoryLink)(int itemId);
extern const RvFactoryLink g_RvFactoryLinks[7];
