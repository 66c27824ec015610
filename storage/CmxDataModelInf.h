#pragma once
// The item-name converter: item names to item IDs and back, from the item
// catalogue ("Rv52Data.map", ItemCatalogue.h). The catalogue of a file is
// read once per process and shared by every converter on it.
//
// The screens' converter CmxGidConv lives in a layer of its own
// (platform/idconv), so that the screen frame has it without the database
// layer; it is included here for everyone who took it from this header.
//
// A file that cannot be read is reported as an error ("ESA040") that names
// the file.

#include "storage/ItemCatalogue.h"
#include "platform/idconv/CmxGidConv.h"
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


