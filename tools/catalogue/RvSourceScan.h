// Reading the declarations of a family source for the catalogue build: the
// item classes (RV_ITEM, RV_GROUP and hand-written classes with kId), the
// maker-table lines (RV_MAKE), the offset copies (RV_OFFSET_COPY, RV_OFFSET_COPY_ROWS) and whether
// the source includes its generated items file. Standard library only.
#pragma once

#include <string>
#include <vector>

struct RvScannedItem {
    std::string className;
    std::string base;        // the base class as written, blanks removed
    int id = -1;
    std::vector<int> reads;  // the read list (group members for a row group)
    int line = 0;
    bool handWritten = false;
    bool rowsInBody = false;  // a hand-written class that overrides SetIsGrowType
    // A chain (base CRvChain<...>): its op string as written, quotes
    // included ("\"++\""), or the argument as written when it is no literal.
    bool chain = false;
    std::string chainOps;
    // An RV_ITEM line: its arguments after the reads, as written (a family
    // line's count of printed lines first).
    std::vector<std::string> arguments;
    // A row group: its members (RV_GROUP, or a class's kMembers).
    std::vector<int> members;
    // The rows it follows (ArraySizeCopyIDEntry in the class, or the date of
    // a CRvDatePart line): that item's ID, or the position of that item in
    // its reads; -1 for neither.
    int follows = -1;
    int followsRead = -1;
};

struct RvScannedMaker {
    int id = -1;
    std::string className;
    std::string arguments;  // after the item ID, as written
    int line = 0;
};

struct RvScannedShift {
    int first, last, offset;
};
struct RvScannedMove {
    int from, to;
};

struct RvScannedCopy {
    std::string name;
    std::string fromPrefix;
    std::string toPrefix;
    std::vector<RvScannedShift> shifts;
    std::vector<RvScannedMove> moves;
    std::vector<std::string> leaveOut;
    int line = 0;
    bool rows = false;  // RV_OFFSET_COPY_ROWS: the copied items repeat
    std::string into;   // RV_INTO(Family): the family the copied items belong to (else the source's)

    int Map(int id) const;
};

// A class of the source without kId (a family's own helper base): its base,
// so that items over it find their shape.
struct RvScannedHelperClass {
    std::string className;
    std::string base;
    bool rowsInBody = false;
    // The rows its items follow, as RvScannedItem has them.
    int follows = -1;
    int followsRead = -1;
};

struct RvScannedSource {
    std::string path;  // relative to the source root
    std::vector<RvScannedItem> items;
    std::vector<RvScannedMaker> makers;
    std::vector<RvScannedCopy> copies;
    std::vector<RvScannedHelperClass> helpers;
    bool includesItemsFile = false;
};

// Reads a source text. On a malformed declaration error holds
// "path:line: message" and the result is false.
bool RvScanSource(const std::string& path, const std::string& text, const std::string& itemsInclude,
                  RvScannedSource& out, std::string& error);
