#include "storage/BrelSchemaImageSource.h"

#include "storage/BrelDataModelImpl.h"
#include "values/version/GrauderClass.h"

#include <cstdio>
#include <sstream>

namespace {

// A string view of the bytes, as a literal with its length (so that the
// compiler does not count it): printable ASCII as it is, every other byte,
// the quote and the backslash as an escape, so that the bytes stay whatever
// the execution character set.
std::string Literal(std::string_view text)
{
    std::string out = "std::string_view(\"";
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += ch;
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\%03o", c);
            out += esc;
        }
    }
    return out + "\", " + std::to_string(text.size()) + ")";
}

const char* TypeName(CatValueType type)
{
    switch (type) {
    case CatValueType::Amount: return "CatValueType::Amount";
    case CatValueType::Text: return "CatValueType::Text";
    case CatValueType::Date: return "CatValueType::Date";
    case CatValueType::Flag: return "CatValueType::Flag";
    default: return "CatValueType::None";
    }
}

const char* Bool(bool b) { return b ? "true" : "false"; }

}  // namespace

bool CBrelSchemaImageSource::Write(std::string_view catalogueSymbol, std::string_view imageSymbol,
                                   std::string& source, std::string& error)
{
    Impl& d = impl();
    if (!d.catalogue) {
        error = "no item catalogue is loaded";
        return false;
    }
    std::string signature;
    if (!d.BuildSchema(signature)) {
        error = CommCreateErrorInfo().message.GetString();
        return false;
    }
    std::ostringstream columns, sqlColumns, tables;
    std::size_t columnAt = 0, sqlAt = 0;
    for (const CBrelTableReg& reg : d.tables) {
        const CBrelTableLayout& l = d.Layout(reg.name);
        if (!l.error.empty()) {
            error = l.error;
            return false;
        }
        for (const CBrelColumn& c : l.columns)
            columns << "    {" << c.itemId << ", " << Literal(c.name) << ", " << TypeName(c.type) << ", "
                    << Bool(c.repeating) << ", " << Bool(c.inputCalc) << ", " << Bool(c.integer) << ", "
                    << Literal(c.modeColumn) << ", " << Literal(c.plainName) << "},\n";
        for (const auto& [name, type] : l.sqlColumns)
            sqlColumns << "    {" << Literal(name) << ", " << Literal(type) << "},\n";
        tables << "    {" << Literal(reg.name) << ", std::span<const CBrelColumnImage>(kColumns + " << columnAt << ", "
               << l.columns.size() << "), " << l.rowNumberItem << ", " << Bool(l.hasSingle) << ", "
               << Bool(l.hasRepeating) << ",\n     " << Literal(l.selectSql) << ",\n     " << Literal(l.embeddedSelectSql)
               << ",\n     " << Literal(l.deleteSql)
               << ",\n     " << Literal(l.insertSql) << ",\n     std::span<const CBrelSqlColumnImage>(kSqlColumns + "
               << sqlAt << ", " << l.sqlColumns.size() << ")},\n";
        columnAt += l.columns.size();
        sqlAt += l.sqlColumns.size();
    }
    std::ostringstream out;
    out << "// Made by the schema step (tools/catalogue/RvSchemaGen.cpp) with the data-model\n"
           "// base's own layout code: the stored form of the record's tables under the\n"
           "// compiled catalogue. Not to be edited.\n"
           "#include \"storage/BrelSchemaImage.h\"\n\n"
           "extern const CItemCatalogueTables "
        << catalogueSymbol
        << ";\n\n"
           "namespace {\n\n"
           // A table without columns still has its place (an empty span).
           "constexpr CBrelColumnImage kColumns[] = {\n"
        << columns.str() << "    {-1, \"\", CatValueType::None, false, false, false, \"\", \"\"}};\n\n"
        << "constexpr CBrelSqlColumnImage kSqlColumns[] = {\n"
        << sqlColumns.str() << "    {\"\", \"\"}};\n\n"
        << "constexpr CBrelTableImage kTables[] = {\n"
        << tables.str() << "};\n\n"
        << "}  // namespace\n\n"
        << "extern const CBrelSchemaImage " << imageSymbol << " = {\n    &" << catalogueSymbol << ",\n    "
        << Literal(d.RegistrationsText()) << ",\n    " << Literal(signature) << ",\n    kTables};\n\n"
        << "namespace {\n\n"
           "// Known to every data-model base when the library is loaded.\n"
           "[[maybe_unused]] const bool kAdded = (BrelAddSchemaImage(&"
        << imageSymbol << "), true);\n\n"
        << "}  // namespace\n";
    source = out.str();
    return true;
}
