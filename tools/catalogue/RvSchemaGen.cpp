// Build step of the record's schema image.
//
//   rv52_schema_gen <installed map> <output source>
//
// Registers the return record's schema on a data-model base as the
// controller does (DataModel/DataModelCtrl/RvRecordSchema.h) over the
// installed catalogue, and writes the source of the image of its stored form
// (storage/BrelSchemaImage.h): each table's columns and statements and the
// signature of the whole, made by the base's own layout code. The library
// compiles the source beside the compiled catalogue
// (g_RvCompiledCatalogue, made by the catalogue step from the same file).
// A table that cannot be stored fails the step with the base's message.
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/DataModelCtrl/RvRecordSchema.h"
#include "storage/BrelSchemaImageSource.h"
#include "tools/catalogue/RvGenFile.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: rv52_schema_gen <installed map> <output source>\n";
        return 2;
    }
    CBrelSchemaImageSource model;
    if (!model.LoadCatalogue(argv[1])) {
        std::cerr << argv[1] << ": the installed catalogue cannot be read\n";
        return 1;
    }
    model.SetPrefix(RV_BUSINESS_KEY, RV_PRODUCT_CODE);
    model.SetDataKeyID(RV_DATA_KEY_ITEM);
    RvEntryDataManageInfo(model);
    RvEntryGroupModel(model);
    std::string source, error;
    if (!model.Write("g_RvCompiledCatalogue", "g_RvCompiledSchema", source, error)) {
        std::cerr << "rv52_schema_gen: the record's schema cannot be stored: " << error
                  << ": mend the table registration or the catalogue line it names\n";
        return 1;
    }
    if (!RvWriteIfChanged(argv[2], source)) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
