#pragma once
// The build's side of the schema image (BrelSchemaImage.h): a data-model base
// on which a build tool registers a record's schema as the controller does,
// and which writes the C++ source of the image of what it registered, made
// by the base's own layout code. Not part of the storage library: the build
// tool compiles it in.

#include "storage/BrelDataModel.h"

#include <string>
#include <string_view>

class CBrelSchemaImageSource : public CBrelDataModel {
public:
    // The source that defines the image imageSymbol over the compiled
    // catalogue catalogueSymbol (a CItemCatalogueTables defined elsewhere)
    // and adds it when its library is loaded. False with error when the
    // catalogue is not loaded or a table cannot be stored.
    bool Write(std::string_view catalogueSymbol, std::string_view imageSymbol, std::string& source,
               std::string& error);
};
