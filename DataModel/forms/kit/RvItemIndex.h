// The item index: item ID to the maker of its object, derived at build time
// from the family sources (their classes, maker tables and offset copies) by
// tools/catalogue. Nothing here is written by hand for an item.
#pragma once

class CIDObject;

// Makes the object of an item ID that a family declares (its constructor
// registers it with the field-object registry) and returns it; null for an ID
// that no family declares. Called by the factory links and by the row
// templates of repeating kit items for each new row.
CIDObject* RvMakeItem(int itemId);

// 1 when a family declares the item ID.
int RvHasItemMaker(int itemId);

// The family folder (under DataModel/forms) that declares the item ID, or
// null.
const char* RvItemFamily(int itemId);

// The number of item IDs the families declare, and the i-th of them in
// ascending order (for the tests that make every declared item).
int RvItemIndexCount();
int RvItemIndexId(int index);
