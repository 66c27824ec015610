#pragma once
// The item-ID converter of the screens: it turns the control IDs of a sheet
// into the item ID and row they show, and back, from a screen map of our own
// format (docs/database.md):
//
//   # comment
//   <sheet ID> <control ID> <item ID> <row>
//
// A file that cannot be read or a malformed line is reported as an error
// ("ESA040", module "Yarrel") that names the file and the line; the thread's
// last error (CommCreateErrorInfo) then holds it.

#include "platform/mfc/WideArrays.h"

#include <map>
#include <utility>
#include <vector>

class CmxGidConv {
public:
    CmxGidConv();
    ~CmxGidConv();

    int Init(const char* screenMapPath);
    int IsInit() const { return m_loaded ? 1 : 0; }
    // Chooses the sheet whose controls the next conversions look up; 1 when
    // the map has controls of that sheet.
    int Open(unsigned sheetId);
    unsigned GetSheetID() const { return m_sheet; }
    // The item and row of a control of the open sheet: 1 and both set, or 0
    // with item -1 and row 0.
    int ConvGid2Did(unsigned controlId, int* item, int* row) const;
    // The control IDs of the open sheet that show (item, row), in the order of
    // the map's lines, put into list (emptied first); 1 when there is one.
    int ConvDid2Gid(int item, int row, CDWordArray& list) const;

private:
    struct Line {
        unsigned control;
        int item;
        int row;
    };
    bool m_loaded = false;
    unsigned m_sheet = 0;
    std::map<std::pair<unsigned, unsigned>, std::pair<int, int>> m_controls;
    // Each sheet's lines in file order; a control named twice keeps its
    // last line, as the lookup does.
    std::map<unsigned, std::vector<Line>> m_lines;
};
