// Reading a link-parts table (DataModel/factory/*.parts): which item IDs each
// switch part of a factory link holds, and whether each is an own class or a
// generic item.
// Used by the catalogue build, which checks the tables against the item index
// and writes the sorted ID-to-part arrays, and by the tests, which read the
// tables at run time and check the real links against them. Standard library
// only.
//
// The format:
//     # a comment; blank lines are ignored
//     link <name>                                  the first line that is not a comment
//     <part> | own | <prefix or class> [!<prefix> ...] | <ids>
//     <part> | generic | <ids>                     made by the RV_MAKE lines of their families
// <ids> are IDs and inclusive ranges a-b, separated by commas. Rows that no
// blank line separates are one block (one form family's cases); a family that
// the cut between two parts splits stays one block: its first row after the
// cut is an own row of the next part naming the class of its own rows before
// the cut. The IDs from
// the lowest to the highest of a block that none of the table's rows lists
// are plain input items of the item-kind map. In an own row
// whose class ends in `_` (a prefix) an entry may also be `<rest> <id>`: the
// class of that ID is exactly the prefix followed by the rest.
#pragma once

#include <string>
#include <vector>

// One ID of a row.
struct RvPartsId {
    int id = 0;
    std::string className;  // own row: the exact class when the row names it; else empty
};

struct RvPartsRow {
    int part = 0;
    bool generic = false;
    std::string className;              // own: the prefix (ends in _) or the class; generic: empty
    std::vector<std::string> excluded;  // own: prefixes of classes the row does not take
    std::vector<RvPartsId> ids;
    int line = 0;
    int block = 0;  // counts from 0; a blank line before the row starts the next block, but for a family split by the cut

    // Whether an own row takes the class of an ID (exact is the ID's named class, or empty).
    bool Takes(const std::string& madeClass, const std::string& exact) const;
};

struct RvPartsFile {
    std::string path;
    std::string link;
    int linkLine = 0;
    std::vector<RvPartsRow> rows;
};

// Reads the text of a table. Every fault is added to errors as
// "path:line: message"; the result is true when there was none.
bool RvReadParts(const std::string& path, const std::string& text, RvPartsFile& out, std::vector<std::string>& errors);

// The arguments of a generic item in the form they are compared in: blanks
// outside literals removed, RV_ID(n) written n and ID+k written as the number
// (the ID of the item plus k).
std::string RvCanonicalArguments(const std::string& arguments, int id);
