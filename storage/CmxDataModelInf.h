#pragma once
// The item-name converter: item names to item IDs and back, from the item
// catalogue ("Rv52Data.map", ItemCatalogue.h). The catalogue of a file is
// read once per process and shared by every converter on it.
//
// CmxGidConv is the converter of the screens: it turns the control IDs of a
// sheet into the item ID and row they show, from a screen map of our own
// format (docs/database.md):
//
//   # comment
//   <sheet ID> <control ID> <item ID> <row>
//
// Both report a file that cannot be read or a malformed line as an error
// ("ESA040") that names the file and the line.

#include "storage/ItemCatalogue.h"
#include "platform/mfc/CString.h"

#include <map>
#include <memory>
#include <utility>

class CmxDataModelInf {
public:
    CmxDataModelInf();
    ~CmxDataModelInf();
    CmxDataModelInf(const CmxDataModelInf&) = default;
    CmxDataModelInf& operator=(const CmxDataModelInf&) = default;

    // Loads the catalogue of mapPath (CP932); 1 on success, 0 with the error
    // recorded (the converter is then empty).
    int Init(const char* mapPath);
    int IsInit() const { return m_catalogue ? 1 : 0; }

    // The item ID of a name: 1 and id set, or 0 and id -1 for an unknown name.
    int GetDIDValue(const char* name, int& id) const;
    // The item ID of a name, -1 when it is unknown.
    int GetDIDValue(const char* name) const;
    // The name of an item ID: 1 and name set, or 0 and an empty name.
    int GetDIDString(int id, CString& name) const;
    // The name of an item ID, empty when it is unknown.
    CString GetDIDString(int id) const;

    const CItemCatalogue* GetCatalogue() const { return m_catalogue.get(); }

private:
    std::shared_ptr<const CItemCatalogue> m_catalogue;
};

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

private:
    bool m_loaded = false;
    unsigned m_sheet = 0;
    std::map<std::pair<unsigned, unsigned>, std::pair<int, int>> m_controls;
};
