// The switch parts of the factory links that have link-parts tables
// (DataModel/factory/*.parts): the links, how many parts each has, and the
// sorted ID-to-part arrays the catalogue build writes from the tables.
//
// Plain data, so that the build tool reads the list of links without the
// libraries.
#pragma once

struct RvLinkName {
    const char* name;
    int parts;
};

// The links whose parts a table gives; a table of another name fails the build.
inline constexpr RvLinkName kRvLinkNames[] = {
    {"SetUpCoreObjects", 7},
    {"SetUpStatementObjects", 4},
    {"SetUpReturnFormObjects", 4},
    {"SetUpAttachmentObjects", 12},
    {"SetUpForeignSheetObjects", 2},
    {"SetUpForeignModuleObjects", 3},
    {"SetUpForeignIncomeObjects", 1},
};

// One item ID of a link and the part that holds it.
struct RvLinkPart {
    int id;
    int part;
};

// The part (1 and up) of a link that holds the item ID, or 0: a binary search
// over the link's array of count entries, ascending by ID. Allocates nothing.
inline int RvLinkPartOf(const RvLinkPart* table, int count, int itemId)
{
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (table[mid].id < itemId)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < count && table[lo].id == itemId ? table[lo].part : 0;
}
