// Build step of the item catalogue: checks DataModel/catalogue/Rv52Data.map
// with the rules the program reads it by, installs it beside the programs and
// writes the kind map of the factory head as a header.
//
//   rv52_catalogue_gen <catalogue> <installed map> <kind-map header>
//
// A catalogue that does not read fails the build with "file:line: message".
#include "storage/ItemCatalogue.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Writes text to path through a temporary file beside it, so that a failed
// build never leaves half a file; an unchanged file is not touched, so that
// nothing that includes it is rebuilt.
bool WriteIfChanged(const std::string& path, const std::string& text)
{
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            std::ostringstream current;
            current << old.rdbuf();
            if (current.str() == text)
                return true;
        }
    }
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: rv52_catalogue_gen <catalogue> <installed map> <kind-map header>\n";
        return 2;
    }
    const std::string source = argv[1];
    CItemCatalogue catalogue;
    std::string error;
    if (!catalogue.LoadFile(source, source, &error, CatalogueForm::Fragment)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::ifstream in(source, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The installed catalogue carries its closing line, so that the program
    // knows a whole file from one cut short.
    const std::string whole = CItemCatalogue::Seal(text.str());
    CItemCatalogue check;
    if (!check.LoadText(whole, argv[2], &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    if (!WriteIfChanged(argv[2], whole)) {
        std::cerr << argv[2] << ": cannot write the installed catalogue\n";
        return 1;
    }

    std::ostringstream header;
    int count = 0;
    header << "// Generated from DataModel/catalogue/Rv52Data.map by rv52_catalogue_gen; do not edit.\n"
              "// The kind map of the factory head: (item ID, kind) of every plain input item\n"
              "// of the catalogue, ascending by item ID, ended by (-1, 0).\n"
              "#pragma once\n\n"
              "inline constexpr int kRvKindMapTable[][2] = {\n";
    for (const CItemCatalogueEntry& e : catalogue.Items()) {
        if (e.kind == 0)
            continue;
        header << "    {" << e.id << ", " << e.kind << "},\n";
        ++count;
    }
    header << "    {-1, 0},\n};\n\n"
           << "// Number of pairs before the end pair.\n"
           << "inline constexpr int kRvKindMapCount = " << count << ";\n";
    if (!WriteIfChanged(argv[3], header.str())) {
        std::cerr << argv[3] << ": cannot write the kind map\n";
        return 1;
    }
    return 0;
}
