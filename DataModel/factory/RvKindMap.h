#pragma once
// The kind map of the factory head: item ID to the kind of a plain input
// item, derived at build time from the item catalogue and built once when the
// library is loaded. An ID that is not in the map has kind 93, which makes
// nothing.

constexpr int RV_KIND_NONE = 93;

// The kind of an item ID (RV_KIND_NONE when absent).
int RvGetItemKind(int itemId);
// The number of entries of the map.
int RvGetKindMapCount();
// Creates the object of the ID's kind (its constructor registers it with the
// field-object registry) and returns 1; 0 for an absent ID or a kind that
// makes nothing.
int RvSetUpKindObject(int itemId);
// Creates the object of a kind for an item ID; 0 for a kind that makes nothing.
int RvCreateKindObject(int kind, int itemId);
