#pragma once
// The links of the item-object factory chain after the kind map, in the order
// SetUpObject tries them. Each creates the object of one of its own item IDs
// and returns 1, or returns 0 for an ID that is not its own. A link with a
// link-parts table (DataModel/factory/*.parts) asks its switch parts in
// order; a part whose table holds no rows yet answers 0.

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

// The switch parts of the return-form link
// (DataModel/factory/RvReturnFormLink.parts).
int SetUpReturnFormObjects1(int itemId);
int SetUpReturnFormObjects2(int itemId);
int SetUpReturnFormObjects3(int itemId);
int SetUpReturnFormObjects4(int itemId);

// The switch parts of the attachment link
// (DataModel/factory/RvAttachmentLink.parts).
int SetUpAttachmentObjects1(int itemId);
int SetUpAttachmentObjects2(int itemId);
int SetUpAttachmentObjects3(int itemId);
int SetUpAttachmentObjects4(int itemId);
int SetUpAttachmentObjects5(int itemId);
int SetUpAttachmentObjects6(int itemId);
int SetUpAttachmentObjects7(int itemId);
int SetUpAttachmentObjects8(int itemId);
int SetUpAttachmentObjects9(int itemId);
int SetUpAttachmentObjects10(int itemId);
int SetUpAttachmentObjects11(int itemId);
int SetUpAttachmentObjects12(int itemId);

// The switch parts of the foreign-sheet link
// (DataModel/factory/RvForeignSheetLink.parts).
int SetUpForeignSheetObjects1(int itemId);
int SetUpForeignSheetObjects2(int itemId);

// The one switch part of the foreign-income link
// (DataModel/factory/RvForeignIncomeLink.parts).
int SetUpForeignIncomeObjects1(int itemId);

// The chain after the kind map, in its final order.
typedef int (*RvFactoryLink)(int itemId);
extern const RvFactoryLink g_RvFactoryLinks[7];

// Asks count parts in their order with the item ID and answers 1 at the
// first that answers non-zero, without asking the parts after it; 0 when
// none does. Nothing is caught: what a part throws passes on, and the parts
// after it are not asked.
int RvAskPartsInOrder(const RvFactoryLink* parts, int count, int itemId);
