#pragma once
// The stored form of a record's registered tables as the build compiles it
// into a library: for each table its stored columns and its statements, and
// the signature of the whole schema, as the data-model base makes them from
// the item catalogue and the registrations (BrelDataModel.h). The build makes
// the image with the base's own code (BrelSchemaImageSource.h), so that it is
// exactly what the base would make.
//
// A data-model base takes the image instead of making the layouts itself
// while its catalogue is the image's compiled catalogue (ItemCatalogue.h,
// ItemCatalogueAddCompiled) and what it registered (product, data-key item,
// tables, data-management columns) is what the image was made from, told by
// the registrations' text. Opening a database then compares the image's
// signature with the stored one and makes no layout; a table's layout is made
// from the image when the table is first read or written, or when the
// database must be brought up to the schema. Any other catalogue or
// registration is laid out as before.

#include "storage/ItemCatalogue.h"

#include <span>
#include <string>
#include <string_view>

// One stored column of a table (the data model's CBrelColumn): its names
// are views of the library's read-only data, or of texts its layout keeps.
struct CBrelColumnImage {
    int itemId = -1;
    std::string_view name;
    CatValueType type = CatValueType::None;
    bool repeating = false;
    bool inputCalc = false;
    bool integer = false;           // stored as INTEGER (flags; integer data-management columns)
    std::string_view modeColumn;    // "VqIC_<name>" of an input-or-calculated item
    // An item stored enciphered because it holds what an enciphered item
    // holds (catalogue mark "enc"): its column is "CmENEA_<item name>" and
    // this is its plain column "<item name>", where a database made before
    // kept its text in clear. The plain column stays in the table, read when
    // the enciphered one is empty and emptied by every write, so that the
    // record's next save leaves nothing of it in clear.
    std::string_view plainName;
};

// A column of the SQL table and its type word (ArnwSchema.h).
struct CBrelSqlColumnImage {
    std::string_view name;
    std::string_view type;
};

struct CBrelTableImage {
    std::string_view name;
    std::span<const CBrelColumnImage> columns;
    int rowNumberItem;
    bool hasSingle;
    bool hasRepeating;
    std::string_view selectSql;
    std::string_view embeddedSelectSql;
    std::string_view deleteSql;
    std::string_view insertSql;
    std::span<const CBrelSqlColumnImage> sqlColumns;
};

struct CBrelSchemaImage {
    const CItemCatalogueTables* catalogue;  // the compiled catalogue it was made from
    std::string_view registrations;         // what was registered (BrelRegistrationsText)
    std::string_view signature;             // the schema's signature, as stored in the database
    std::span<const CBrelTableImage> tables;  // in registration order
};

// Makes an image known to every data-model base; it must live as long as the
// program. The data-model library adds its own when it is loaded.
void BrelAddSchemaImage(const CBrelSchemaImage* image);
