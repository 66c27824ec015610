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

