// Build step of the item catalogue and the item index.
//
//   rv52_catalogue_gen <source root> <generated folder> <installed map> <list file>
//
// The list file names, one per line and relative to the source root, the
// catalogue fragments (.map: the base catalogue DataModel/catalogue/*.map and
// the fragments beside the family sources), the family sources (.cpp under
// DataModel/forms/<link>/<Family>/, the kit excepted) and the family headers (.h
// there: the helper bases that several sources of a family share) and the
// link-parts tables (.parts under DataModel/factory/: which IDs each switch
// part of a factory link holds) and the sources of the record's schema
// (DataModel/DataModelCtrl/: the table registrations with the data-key item
// and the data-management columns). The step
//   - reads every fragment with the rules the program reads the catalogue by,
//   - reads the declarations of every family source (tools/catalogue/RvSourceScan.h),
//   - checks that each fact has one home and that the homes agree,
//   - checks every link-parts table against the item index (DataModel/factory/RvLinkPartsReader.h),
//   - checks that every item a user types has a stored home (a table of its
//     model or a data-management column) or a mark that says why it needs none,
//   - writes the installed catalogue (every line, ascending by item ID), the
//     kind map of the factory head, the item index, the ID-to-part arrays of
//     the links and, for each family source, its items file (the makers of
//     its items and its offset copies).
// A fault fails the build with "file:line: message"; every fault found is
// printed, not only the first.
#include "DataModel/factory/RvGenericShapes.h"
#include "DataModel/factory/RvLinkParts.h"
#include "storage/ItemCatalogue.h"
#include "DataModel/factory/RvLinkPartsReader.h"
#include "tools/catalogue/RvGenFile.h"
#include "tools/catalogue/RvSourceScan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* TypeName(CatValueType t) { return CItemCatalogue::TypeName(t); }

// One catalogue line with the fragment it came from.
struct Line {
    CItemCatalogueEntry entry;
    std::string file;
    bool base = false;  // a line of the base catalogue (DataModel/catalogue/: the controller's items)
    std::string text;   // the line as written
    std::string caption;  // the trailing comment: the item's line or field as its form names it
};

// The caption of a catalogue line: what follows its first '#', without the
// blanks around it.
std::string CaptionOf(const std::string& text)
{
    const std::size_t hash = text.find('#');
    if (hash == std::string::npos)
        return "";
    std::size_t b = hash + 1, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r'))
        --e;
    return text.substr(b, e - b);
}

// Where an item's object comes from.
struct Maker {
    enum Kind { Class, Generic, Copy } kind = Class;
    std::string source;  // the family source
    int line = 0;
    std::string className;  // the item class, the generic class, or the copy's class
    std::string copyOf;     // a copy: the class it copies
    std::string arguments;  // a generic item: after its ID
    std::string family;
    const RvScannedItem* item = nullptr;  // a class or a copy: what it declares
    const RvScannedCopy* copy = nullptr;
};

struct Shape {
    std::string type;
    bool rows = false;
    bool inputCalc = false;
    bool input = false;  // its field takes what a user types
};

class Build {
public:
    std::vector<std::string> errors;

    void Fail(const std::string& where, const std::string& message) { errors.push_back(where + message); }

    bool LoadFragment(const std::string& root, const std::string& rel)
    {
        std::string text;
        if (!RvReadFile(root + "/" + rel, text)) {
            Fail(rel, ": cannot read the fragment");
            return false;
        }
        CItemCatalogue cat;
        std::string error;
        if (!cat.LoadText(text, rel, &error, CatalogueForm::Fragment)) {
            errors.push_back(error);
            return false;
        }
        // The lines' names and models are views of the fragment's text, which
        // its catalogue keeps.
        m_Fragments.push_back(cat);
        const bool base = rel.rfind("DataModel/catalogue/", 0) == 0;
        if (!base)
            m_FragmentFamilies.insert(FamilyOf(rel));
        std::vector<std::string> rawLines;
        {
            std::istringstream in(text);
            std::string l;
            while (std::getline(in, l))
                rawLines.push_back(l);
        }
        for (const CItemCatalogueEntry& e : cat.Items()) {
            Line l;
            l.entry = e;
            l.file = rel;
            l.base = base;
            l.text = e.line >= 1 && e.line <= static_cast<int>(rawLines.size()) ? rawLines[e.line - 1] : "";
            l.caption = CaptionOf(l.text);
            auto found = m_Lines.find(e.id);
            if (found != m_Lines.end()) {
                Fail(rel + ":" + std::to_string(e.line), ": item " + std::to_string(e.id) + " is catalogued twice (also " +
                                                              found->second.file + ":" +
                                                              std::to_string(found->second.entry.line) + ")");
                continue;
            }
            m_Lines.emplace(e.id, l);
        }
        return true;
    }

    bool LoadSource(const std::string& root, const std::string& rel)
    {
        std::string text;
        if (!RvReadFile(root + "/" + rel, text)) {
            Fail(rel, ": cannot read the family source");
            return false;
        }
        RvScannedSource src;
        std::string error;
        if (!RvScanSource(rel, text, ItemsInclude(rel), src, error)) {
            errors.push_back(error);
            return false;
        }
        m_Sources.push_back(std::move(src));
        return true;
    }

    // A family header: the helper bases (classes without kId) that several
    // sources of the family derive their items from. It declares no item,
    // maker line or copy, so it has no items file; its classes count as
    // classes of a family source when the shapes of items are worked out.
    bool LoadHeader(const std::string& root, const std::string& rel)
    {
        std::string text;
        if (!RvReadFile(root + "/" + rel, text)) {
            Fail(rel, ": cannot read the family header");
            return false;
        }
        RvScannedSource src;
        std::string error;
        if (!RvScanSource(rel, text, "", src, error)) {
            errors.push_back(error);
            return false;
        }
        const std::string why = ": a family header declares no items; ";
        for (const RvScannedItem& i : src.items)
            Fail(rel + ":" + std::to_string(i.line), why + i.className + " belongs in a family source");
        for (const RvScannedMaker& m : src.makers)
            Fail(rel + ":" + std::to_string(m.line),
                 why + "the maker-table line of item " + std::to_string(m.id) + " belongs in a family source");
        for (const RvScannedCopy& c : src.copies)
            Fail(rel + ":" + std::to_string(c.line), why + "the copy " + c.name + " belongs in a family source");
        m_Headers.push_back(std::move(src));
        return true;
    }

    bool LoadParts(const std::string& root, const std::string& rel)
    {
        std::string text;
        if (!RvReadFile(root + "/" + rel, text)) {
            Fail(rel, ": cannot read the link-parts table");
            return false;
        }
        RvPartsFile file;
        if (!RvReadParts(rel, text, file, errors))
            return false;
        const RvLinkName* link = nullptr;
        for (const RvLinkName& l : kRvLinkNames)
            if (file.link == l.name)
                link = &l;
        if (!link) {
            Fail(rel + ":" + std::to_string(file.linkLine),
                 ": " + file.link + " is no link with parts (DataModel/factory/RvLinkParts.h)");
            return false;
        }
        bool ok = true;
        for (const RvPartsRow& r : file.rows)
            if (r.part > link->parts) {
                Fail(rel + ":" + std::to_string(r.line), ": " + file.link + " has the parts 1 to " +
                                                             std::to_string(link->parts) + ", not " +
                                                             std::to_string(r.part));
                ok = false;
            }
        m_Parts.push_back(std::move(file));
        return ok;
    }

    // A source of the record's schema (DataModel/DataModelCtrl/): the table
    // registrations (g_RvTableRegistrations) give the models that have a
    // table, the data-management columns (g_RvDataManageInfo) the items that
    // fill a column of the record's row in the data list, and the data-key
    // item (RV_DATA_KEY_ITEM) is the filter column of every record table.
    // Each entry stands on a line of its own, as those files write them.
    bool LoadSchema(const std::string& root, const std::string& rel)
    {
        std::string text;
        if (!RvReadFile(root + "/" + rel, text)) {
            Fail(rel, ": cannot read the source of the record's schema");
            return false;
        }
        static const std::regex kTable(R"re(^\s*\{"(\w+)", \d+, "\w*"\},)re");
        static const std::regex kColumn(R"re(^\s*\{"\w+", BREL_ADO_\w+, (\d+), )re");
        static const std::regex kDataKey(R"re(RV_DATA_KEY_ITEM = (\d+);)re");
        std::istringstream in(text);
        std::string line;
        enum { None, Tables, Columns } array = None;  // the array whose entries follow
        std::smatch m;
        for (int n = 1; std::getline(in, line); ++n) {
            if (line.find("g_RvTableRegistrations[] = {") != std::string::npos) {
                array = Tables;
                m_TablesFile = rel;
            } else if (line.find("g_RvDataManageInfo[] = {") != std::string::npos) {
                array = Columns;
            } else if (line.rfind("};", 0) == 0) {
                array = None;
            } else if (array == Tables && std::regex_search(line, m, kTable)) {
                m_Tables.emplace(m[1], rel + ":" + std::to_string(n));
            } else if (array == Columns && std::regex_search(line, m, kColumn)) {
                m_DataManageItems.insert(std::stoi(m[1]));
            } else if (std::regex_search(line, m, kDataKey)) {
                m_DataManageItems.insert(std::stoi(m[1]));  // the record's key: the filter column of its tables
            }
        }
        return true;
    }

    static std::string ItemsInclude(const std::string& rel) { return rel.substr(0, rel.size() - 4) + ".items.inc"; }

    // The family of a source is its folder DataModel/forms/<link>/<Family>/.
    static std::string FamilyOf(const std::string& rel)
    {
        const std::string prefix = "DataModel/forms/";
        if (rel.rfind(prefix, 0) != 0)
            return "";
        const std::size_t link = rel.find('/', prefix.size());
        if (link == std::string::npos)
            return "";
        const std::size_t family = rel.find('/', link + 1);
        return family == std::string::npos ? "" : rel.substr(link + 1, family - link - 1);
    }

    void Check()
    {
        // Every class of every source and header, for the shapes of classes
        // over other classes.
        for (const RvScannedSource& h : m_Headers)
            for (const RvScannedHelperClass& c : h.helpers) {
                m_ClassBase[c.className] = {c.base, c.rowsInBody};
                m_ClassFollows[c.className] = {c.follows, c.followsRead};
            }
        for (const RvScannedSource& s : m_Sources) {
            for (const RvScannedItem& i : s.items)
                m_ClassBase[i.className] = {i.base, i.rowsInBody};
            for (const RvScannedHelperClass& h : s.helpers) {
                m_ClassBase[h.className] = {h.base, h.rowsInBody};
                m_ClassFollows[h.className] = {h.follows, h.followsRead};
            }
        }
        for (const RvScannedSource& s : m_Sources) {
            if (!s.includesItemsFile && (!s.items.empty() || !s.makers.empty() || !s.copies.empty()))
                Fail(s.path + ":1", ": the family source does not include its items file \"" + ItemsInclude(s.path) +
                                        "\" at its end");
            const std::string family = FamilyOf(s.path);
            for (const RvScannedItem& i : s.items)
                AddMaker(i.id, {Maker::Class, s.path, i.line, i.className, "", "", family, &i, nullptr});
            for (const RvScannedMaker& m : s.makers)
                AddMaker(m.id, {Maker::Generic, s.path, m.line, m.className, "", m.arguments, family, nullptr, nullptr});
            for (const RvScannedCopy& c : s.copies)
                AddCopy(s, c);
        }
        for (const auto& [id, makers] : m_Makers) {
            const Maker& m = makers.front();
            const std::string where = m.source + ":" + std::to_string(m.line);
            if (makers.size() > 1) {
                for (std::size_t k = 1; k < makers.size(); ++k)
                    Fail(makers[k].source + ":" + std::to_string(makers[k].line),
                         ": item " + std::to_string(id) + " (" + makers[k].className + ") is made twice: also " +
                             m.className + " at " + where);
            }
            if (m.kind == Maker::Class)
                CheckChain(m, where);
            auto line = m_Lines.find(id);
            if (line == m_Lines.end()) {
                Fail(where, ": item " + std::to_string(id) + " (" + m.className + ") has no catalogue line");
                continue;
            }
            const Line& l = line->second;
            const std::string lineWhere = l.file + ":" + std::to_string(l.entry.line);
            if (l.entry.kind != 0) {
                Fail(where, ": item " + std::to_string(id) + " (" + m.className + ") is made here, but " + lineWhere +
                                " makes it a plain input of kind " + std::to_string(l.entry.kind));
                continue;
            }
            if (l.base)
                Fail(lineWhere, ": item " + std::to_string(id) + " is made by " + where +
                                    "; its line belongs in the catalogue fragment beside that source");
            CheckShape(m, l, where);
            CheckReads(m, where);
        }
        for (const auto& [id, l] : m_Lines) {
            if (l.entry.kind != 0 || m_Makers.count(id))
                continue;
            Fail(l.file + ":" + std::to_string(l.entry.line),
                 ": item " + std::to_string(id) + " (" + std::string(l.entry.name) +
                     ") is made by a factory link, but no class or maker-table line of a family declares it");
        }
        CheckParts();
        CheckFixedRows();
        CheckTableRows();
        CheckStoredHomes();
        DeriveEnciphered();
    }

    bool WriteOutputs(const std::string& generated, const std::string& installed)
    {
        // The installed catalogue carries its closing line, so that the
        // program knows a whole file from one cut short; it is read back with
        // the program's own rules before it is written.
        const std::string whole = CItemCatalogue::Seal(InstalledMap());
        CItemCatalogue check;
        std::string error;
        if (!check.LoadText(whole, installed, &error)) {
            errors.push_back(error);
            return false;
        }
        bool ok = RvWriteIfChanged(installed, whole);
        ok = RvWriteIfChanged(generated + "/DataModel/catalogue/RvCompiledCatalogue.cpp", CompiledCatalogue(check)) && ok;
        ok = RvWriteIfChanged(generated + "/DataModel/catalogue/RvKindMapTable.h", KindMap()) && ok;
        ok = RvWriteIfChanged(generated + "/DataModel/forms/RvItemIndex.cpp", Index()) && ok;
        ok = RvWriteIfChanged(generated + "/DataModel/factory/RvLinkPartsTable.h", PartsTable()) && ok;
        ok = RvWriteIfChanged(generated + "/item-index.tsv", ItemIndexTable()) && ok;
        ok = RvWriteIfChanged(generated + "/DataModel/factory/RvGenericMakersTable.h", GenericMakersTable()) && ok;
        for (const RvScannedSource& s : m_Sources)
            ok = RvWriteIfChanged(generated + "/" + ItemsInclude(s.path), ItemsFile(s)) && ok;
        return ok;
    }

    // The installed catalogue as constant data of the library: its text and
    // the tables the program's own reader made of it (CItemCatalogueTables),
    // the names and models as views of the text. A file the program is given
    // that holds this text byte for byte is answered from these tables.
    static std::string CompiledCatalogue(const CItemCatalogue& catalogue)
    {
        const CItemCatalogueTables& t = catalogue.Tables();
        const char* const base = t.text.data();
        auto view = [base](std::string_view v) {
            return "T(" + std::to_string(v.data() - base) + ", " + std::to_string(v.size()) + ")";
        };
        std::ostringstream out;
        out << "// Made by the catalogue step (tools/catalogue/RvCatalogueGen.cpp) from the\n"
               "// installed catalogue: its text and the tables the catalogue's reader made of\n"
               "// it. Not to be edited.\n"
               "#include \"storage/ItemCatalogue.h\"\n\n"
               "namespace {\n\n"
               "constexpr char kText[] =\n";
        // The text, one source line per line of the file; every byte outside
        // printable ASCII, and the quote and the backslash, as an escape, so
        // that the bytes are the file's whatever the execution character set.
        std::string line = "    \"";
        for (const char ch : t.text) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
                line += ch;
            } else if (c == '\n') {
                out << line << "\\n\"\n";
                line = "    \"";
                continue;
            } else {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\%03o", c);
                line += esc;
            }
        }
        out << line << "\";\n\n"
               "constexpr std::string_view T(std::size_t at, std::size_t n) { return std::string_view(kText + at, n); }\n\n"
               "constexpr CItemCatalogueEntry kItems[] = {\n";
        auto typeName = [](CatValueType type) {
            switch (type) {
            case CatValueType::Amount: return "Amount";
            case CatValueType::Text: return "Text";
            case CatValueType::Date: return "Date";
            case CatValueType::Flag: return "Flag";
            default: return "None";
            }
        };
        auto unstoredName = [](CatUnstored u) {
            switch (u) {
            case CatUnstored::View: return "View";
            case CatUnstored::Filled: return "Filled";
            case CatUnstored::Working: return "Working";
            default: return "No";
            }
        };
        for (const CItemCatalogueEntry& e : t.items)
            out << "    {" << e.id << ", " << view(e.name) << ", CatValueType::" << typeName(e.type) << ", "
                << (e.repeating ? "true" : "false") << ", " << e.fixedRows << ", " << view(e.model) << ", " << e.kind
                << ", " << (e.inputCalc ? "true" : "false") << ", " << (e.enciphered ? "true" : "false")
                << ", CatUnstored::" << unstoredName(e.unstored) << ", " << e.line << "},\n";
        auto ints = [&out](const char* name, auto begin, auto end) {
            out << "};\n\nconstexpr int " << name << "[] = {";
            int n = 0;
            for (auto i = begin; i != end; ++i, ++n)
                out << (n % 16 == 0 ? "\n    " : " ") << *i << ",";
            out << "\n";
        };
        ints("kIndexOfId", t.indexOfId.begin(), t.indexOfId.end());
        ints("kNameOrder", t.nameOrder.begin(), t.nameOrder.end());
        std::vector<int> modelIds;
        for (const CItemCatalogueModel& m : t.models)
            modelIds.insert(modelIds.end(), m.ids.begin(), m.ids.end());
        ints("kModelIds", modelIds.begin(), modelIds.end());
        out << "};\n\nconstexpr CItemCatalogueModel kModels[] = {\n";
        std::size_t at = 0;
        for (const CItemCatalogueModel& m : t.models) {
            out << "    {" << view(m.name) << ", CItemIdList(kModelIds + " << at << ", " << m.ids.size() << ")},\n";
            at += m.ids.size();
        }
        out << "};\n\n"
               "}  // namespace\n\n"
               "extern const CItemCatalogueTables g_RvCompiledCatalogue = {\n"
               "    std::string_view(kText, sizeof kText - 1), kItems, kIndexOfId, kNameOrder, kModels};\n\n"
               "namespace {\n\n"
               "// Known to the reader when the library is loaded.\n"
               "[[maybe_unused]] const bool kAdded = (ItemCatalogueAddCompiled(&g_RvCompiledCatalogue), true);\n\n"
               "}  // namespace\n";
        return out.str();
    }

private:
    std::map<int, Line> m_Lines;
    std::set<std::string> m_FragmentFamilies;  // the families whose folders hold fragments
    std::vector<RvScannedSource> m_Sources;
    std::vector<RvScannedSource> m_Headers;  // family headers: helper bases only
    std::map<int, std::vector<Maker>> m_Makers;
    // The items stored enciphered by their reads, each with the enciphered
    // item it reads.
    std::map<int, int> m_Enciphered;
    // The items without a value that read one of them or an enciphered item.
    std::map<int, int> m_Carriers;
    std::map<std::string, std::pair<std::string, bool>> m_ClassBase;
    // The helper classes' ArraySizeCopyIDEntry: the ID, or the position of a read.
    std::map<std::string, std::pair<int, int>> m_ClassFollows;
    std::vector<RvScannedItem> m_CopiedItems;  // stable storage of the copies' items
    std::vector<RvPartsFile> m_Parts;           // the link-parts tables
    // Each ID of a table: its link and part, and the row that holds it.
    struct PartOfId {
        std::string link;
        int part;
        std::string where;
    };
    std::map<int, PartOfId> m_PartOfId;
    std::map<std::string, std::string> m_Tables;  // each registered table with where it is registered
    std::string m_TablesFile;                     // the source of the registrations
    std::vector<CItemCatalogue> m_Fragments;      // every fragment read, for the texts its lines view
    std::set<int> m_DataManageItems;              // the items of the data-management columns
    std::set<int> m_InputClasses;                 // the items whose class is an input field

    // What a user types is saved only where a table (or a data-management
    // column) holds it: an item that takes what a user types (a plain input
    // of the kind map, an input class, an input-or-calculated class) in a
    // model without a table is lost at the next opening, so it either gets a
    // stored home or its line says why it needs none ("unstored:<reason>").
    // A mark where it changes nothing would hide a later move, so it is
    // refused on a stored item and on one no user types.
    void CheckStoredHomes()
    {
        if (m_TablesFile.empty()) {
            Fail("rv52_catalogue_gen",
                 ": the list names no source of the table registrations "
                 "(g_RvTableRegistrations), so no input can be checked for a stored home");
            return;
        }
        for (const auto& [id, l] : m_Lines) {
            const CItemCatalogueEntry& e = l.entry;
            const std::string where = l.file + ":" + std::to_string(e.line);
            const std::string item = ": item " + std::to_string(id) + " (" + std::string(e.name) + ")";
            const bool typed = e.kind != 0 || e.inputCalc || m_InputClasses.count(id);
            const bool stored = m_Tables.count(std::string(e.model)) || m_DataManageItems.count(id);
            const std::string mark = std::string("unstored:") + CItemCatalogue::UnstoredName(e.unstored);
            if (e.unstored == CatUnstored::No) {
                if (typed && !stored)
                    Fail(where, item + " takes what a user types, but its model " + std::string(e.model) +
                                    " has no table, so a save drops it: register a table for " + std::string(e.model) + " in " +
                                    m_TablesFile + ", move the line into a stored model of its group, or end it " +
                                    "with unstored:view, unstored:filled or unstored:working as the reason it " +
                                    "needs none");
            } else if (stored) {
                Fail(where, item + " is marked " + mark + ", but " +
                                (m_Tables.count(std::string(e.model))
                                     ? "its model " + std::string(e.model) + " is the table registered at " + m_Tables.at(std::string(e.model))
                                     : std::string("the record's data-management row or key holds it")) +
                                ": drop the mark");
            } else if (!typed) {
                Fail(where, item + " is marked " + mark + ", but no user types it (its class is no input " +
                                "field): drop the mark");
            }
        }
    }

    // Each ID of a table is in one row only and is made as its row says: an
    // own row by a class of the row's prefix (or the very class it names), a
    // generic row by a maker-table line of its family.
    void CheckParts()
    {
        for (const RvPartsFile& f : m_Parts)
            for (const RvPartsRow& r : f.rows) {
                const std::string where = f.path + ":" + std::to_string(r.line);
                for (const RvPartsId& x : r.ids) {
                    const std::string item = ": item " + std::to_string(x.id);
                    auto seen = m_PartOfId.find(x.id);
                    if (seen != m_PartOfId.end()) {
                        Fail(where, item + " is in two rows (also " + seen->second.where + ")");
                        continue;
                    }
                    m_PartOfId.emplace(x.id, PartOfId{f.link, r.part, where});
                    auto made = m_Makers.find(x.id);
                    if (made == m_Makers.end()) {
                        auto line = m_Lines.find(x.id);
                        std::string why = " has no maker: no class or maker-table line of a family declares it";
                        if (line == m_Lines.end())
                            why += ", and it has no catalogue line";
                        else if (line->second.entry.kind != 0)
                            why += "; " + line->second.file + ":" + std::to_string(line->second.entry.line) +
                                   " makes it a plain input of kind " + std::to_string(line->second.entry.kind);
                        Fail(where, item + why);
                        continue;
                    }
                    const Maker& m = made->second.front();
                    const std::string maker = m.source + ":" + std::to_string(m.line);
                    if (r.generic) {
                        if (m.kind != Maker::Generic)
                            Fail(where, item + " is in a generic row, but " + maker + " makes it with the class " +
                                            m.className + "; a generic item is an RV_MAKE line of its family");
                    } else if (m.kind == Maker::Generic) {
                        Fail(where, item + " is made by an own class " + (x.className.empty() ? r.className : x.className) +
                                        ", but " + maker + " makes it generically as " + m.className + "(" +
                                        m.arguments + ")");
                    } else if (!r.Takes(m.className, x.className)) {
                        Fail(where, item + " is made by " +
                                        (x.className.empty() ? "a class " + r.className + (r.className.back() == '_' ? "*" : "")
                                                             : x.className) +
                                        ", but " + maker + " makes it with the class " + m.className);
                    }
                }
            }
        CheckPlainInputs();
    }

    // The IDs of a block of the statement link's table that no row lists are
    // plain input items, which only the kind map makes: each needs a
    // catalogue line, or what a user types into it is never stored. (The
    // other links' tables list their own items only; their blocks span IDs of
    // other links.)
    void CheckPlainInputs()
    {
        for (const RvPartsFile& f : m_Parts) {
            if (f.link != "SetUpStatementObjects")
                continue;
            std::map<int, std::pair<int, int>> spans;  // block: lowest and highest ID
            std::map<int, int> firstLine;
            for (const RvPartsRow& r : f.rows)
                for (const RvPartsId& x : r.ids) {
                    auto [it, fresh] = spans.emplace(r.block, std::make_pair(x.id, x.id));
                    if (fresh)
                        firstLine[r.block] = r.line;
                    it->second.first = std::min(it->second.first, x.id);
                    it->second.second = std::max(it->second.second, x.id);
                }
            for (const auto& [block, span] : spans)
                for (int id = span.first + 1; id < span.second; ++id) {
                    if (m_PartOfId.count(id) || m_Lines.count(id) || m_Makers.count(id))
                        continue;
                    Fail(f.path + ":" + std::to_string(firstLine[block]),
                         ": item " + std::to_string(id) + " lies in this block (" + std::to_string(span.first) + " to " +
                             std::to_string(span.second) +
                             ") and no row lists it, so it is a plain input of the item-kind map, but it has no "
                             "catalogue line: add its line with its type, rows, model and kind to the fragment of "
                             "its page");
                }
        }
    }

    // The generic items of the families, for the tests of the factory links:
    // each ID with the class and the constants of its maker-table line, the
    // constants in the form they are compared in (blanks removed, RV_ID(n)
    // written n).
    std::string GenericMakersTable() const
    {
        std::ostringstream out;
        out << "// Generated by rv52_catalogue_gen from the families' maker-table lines; do not edit.\n"
               "// Every generic item, ascending by ID: its class and its constant arguments.\n"
               "#pragma once\n\n"
               "struct RvGenericMakerRow {\n    int id;\n    const char* className;\n    const char* arguments;\n};\n\n"
               "inline constexpr RvGenericMakerRow kRvGenericMakers[] = {\n";
        for (const auto& [id, makers] : m_Makers) {
            const Maker& m = makers.front();
            if (m.kind != Maker::Generic)
                continue;
            out << "    {" << id << ", \"" << m.className << "\", R\"rv(" << RvCanonicalArguments(m.arguments, id)
                << ")rv\"},\n";
        }
        out << "};\n\n"
               "// The maker-table line of a generic item, or null.\n"
               "inline const RvGenericMakerRow* RvFindGenericMaker(int id)\n{\n"
               "    for (const RvGenericMakerRow& g : kRvGenericMakers)\n"
               "        if (g.id == id)\n            return &g;\n    return nullptr;\n}\n";
        return out.str();
    }

    std::string PartsTable() const
    {
        std::ostringstream out;
        out << "// Generated by rv52_catalogue_gen from the link-parts tables; do not edit.\n"
               "// For each link with parts: its item IDs, ascending, with the part that\n"
               "// holds each, ended by (-1, 0); and the number of IDs before the end.\n"
               "#pragma once\n\n"
               "#include \"DataModel/factory/RvLinkParts.h\"\n";
        for (const RvLinkName& l : kRvLinkNames) {
            int count = 0;
            out << "\ninline constexpr RvLinkPart kRvLinkParts_" << l.name << "[] = {\n";
            for (const auto& [id, p] : m_PartOfId)
                if (p.link == l.name) {
                    out << "    {" << id << ", " << p.part << "},\n";
                    ++count;
                }
            out << "    {-1, 0},\n};\ninline constexpr int kRvLinkPartsCount_" << l.name << " = " << count << ";\n";
        }
        return out.str();
    }

    void AddMaker(int id, const Maker& m) { m_Makers[id].push_back(m); }

    // The items a maker's rule reads: the read list of its class (moved by
    // its copy), or the items its generic item's constants name (RV_ID).
    static std::vector<int> ReadsOf(const Maker& m)
    {
        std::vector<int> reads;
        if (m.item) {
            for (int r : m.item->reads)
                reads.push_back(m.copy ? m.copy->Map(r) : r);
            return reads;
        }
        for (std::size_t at = m.arguments.find("RV_ID("); at != std::string::npos;
             at = m.arguments.find("RV_ID(", at + 6))
            reads.push_back(std::atoi(m.arguments.c_str() + at + 6));
        return reads;
    }

    // What an enciphered item holds is enciphered wherever it is stored: a
    // text item whose rule reads an enciphered item (by its name, its mark or
    // as such a copy itself: a copy, a print copy, a join or a choice between
    // sources) holds, or may hold, that item's text, and is stored
    // enciphered too. An item without a value that reads one (a control that
    // writes a list of names, a relay, a row group) carries it to the items
    // that read it. The reads show it; a fragment marks "enc" only what they
    // do not show (a text that a control writes and nothing reads through
    // the control), so a mark that the reads give already is a second home
    // of the fact.
    void DeriveEnciphered()
    {
        auto carries = [&](int id) {
            auto l = m_Lines.find(id);
            return l != m_Lines.end() &&
                   (CItemCatalogue::IsEncipheredName(l->second.entry.name) || l->second.entry.enciphered ||
                    m_Enciphered.count(id) > 0 || m_Carriers.count(id) > 0);
        };
        for (bool more = true; more;) {
            more = false;
            for (const auto& [id, makers] : m_Makers) {
                auto line = m_Lines.find(id);
                if (m_Enciphered.count(id) || m_Carriers.count(id) || line == m_Lines.end() ||
                    CItemCatalogue::IsEncipheredName(line->second.entry.name))
                    continue;
                const CatValueType type = line->second.entry.type;
                if (type != CatValueType::Text && type != CatValueType::None)
                    continue;
                for (int r : ReadsOf(makers.front()))
                    if (carries(r)) {
                        (type == CatValueType::Text ? m_Enciphered : m_Carriers)[id] = r;
                        more = true;
                        break;
                    }
            }
        }
        for (const auto& [id, read] : m_Enciphered) {
            const Line& l = m_Lines.at(id);
            const std::string where = l.file + ":" + std::to_string(l.entry.line);
            const Maker& m = m_Makers.at(id).front();
            const std::string why = "item " + std::to_string(id) + " (" + std::string(l.entry.name) + ") reads item " +
                                    std::to_string(read) + " (" + std::string(m_Lines.at(read).entry.name) + ") at " + m.source +
                                    ":" + std::to_string(m.line);
            if (l.entry.enciphered)
                Fail(where, ": " + why + ", so the build enciphers it already: drop the mark \"enc\"");
            else if (CItemCatalogue::EncipheredColumn(l.entry.name).size() > 63)
                Fail(where, ": " + why + " and is stored enciphered, but its column " +
                                CItemCatalogue::EncipheredColumn(l.entry.name) +
                                " would be longer than 63 characters: give the item a shorter name");
        }
    }

    void AddCopy(const RvScannedSource& s, const RvScannedCopy& c)
    {
        const std::string where = s.path + ":" + std::to_string(c.line);
        const std::string family = c.into.empty() ? FamilyOf(s.path) : c.into;
        if (!c.into.empty() && !m_FragmentFamilies.count(c.into))
            Fail(where, ": the copy " + c.name + " goes into the family " + c.into +
                            ", but no folder DataModel/forms/<link>/" + c.into + "/ holds a catalogue fragment");
        for (const std::string& name : c.leaveOut) {
            bool known = false;
            for (const RvScannedItem& i : s.items)
                known = known || i.className == name;
            if (!known)
                Fail(where, ": " + name + " is left out of the copy " + c.name + ", but this source declares no such class");
        }
        for (const RvScannedItem& i : s.items) {
            if (std::find(c.leaveOut.begin(), c.leaveOut.end(), i.className) != c.leaveOut.end())
                continue;
            if (i.className.rfind(c.fromPrefix, 0) != 0) {
                Fail(s.path + ":" + std::to_string(i.line),
                     ": " + i.className + " does not begin with the copy's prefix " + c.fromPrefix);
                continue;
            }
            Maker m{Maker::Copy, s.path, c.line, c.toPrefix + i.className.substr(c.fromPrefix.size()), i.className, "",
                    family, &i, &c};
            AddMaker(c.Map(i.id), m);
        }
        for (const RvScannedMaker& g : s.makers)
            AddMaker(c.Map(g.id), {Maker::Generic, s.path, c.line, g.className, "", MovedArguments(g.arguments, c),
                                   family, nullptr, &c});
    }

    // The arguments of a copied maker line, with the IDs marked RV_ID(x) moved.
    static std::string MovedArguments(const std::string& args, const RvScannedCopy& c)
    {
        std::string out;
        std::size_t pos = 0;
        while (true) {
            const std::size_t at = args.find("RV_ID(", pos);
            if (at == std::string::npos) {
                out += args.substr(pos);
                break;
            }
            const std::size_t close = args.find(')', at);
            out += args.substr(pos, at - pos);
            const int id = std::atoi(args.substr(at + 6, close - at - 6).c_str());
            out += "RV_ID(" + std::to_string(c.Map(id)) + ")";
            pos = close + 1;
        }
        return out;
    }

    static const RvGenericShape* Generic(const std::string& name)
    {
        for (const RvGenericShape& s : kRvGenericShapes)
            if (name == s.name)
                return &s;
        return nullptr;
    }

    // The shape a base gives, or false with why.
    bool ShapeOf(std::string base, Shape& shape, std::string& why, int depth = 0)
    {
        if (depth > 20) {
            why = "the class's bases run in a circle";
            return false;
        }
        static const char* const kRules[] = {
            "CRvItemBase", "CRvCalc", "CRvInput", "CRvConst", "CRvKeep", "CRvCopy", "CRvGatedCopy", "CRvFormat",
            "CRvChain", "CRvByLabel", "CRvListText", "CRvFlagOf", "CRvETaxText", "CRvETaxTooLong", "CRvByCode",
            "CRvCap", "CRvHelper", "CRvDatePart", "CRvBySheet", "CRvByForm", "CRvTwoDigits",
            // the shared print copies, marks, flags and mode switches
            "CRvGatedFlag", "CRvSourceGatedCopy", "CRvMark", "CRvDisableFlag", "CRvModeSwitch", "CRvRowCodeCtrl",
            // the page controls (RvKitControls.h)
            "CRvFamilyList", "CRvFamilyLine", "CRvPageLines", "CRvSheetRows", "CRvRowsNotKept", "CRvOrdinarySum",
            "CRvLineMark", "CRvCheckMark", "CRvPageCount", "CRvPageNumber", "CRvClearList", "CRvClosingDate",
            "CRvPageListViewCtrl", "CRvRatioShare", "CRvShareOfAmount", "CRvDeemedExpenses",
            // the statements' bases (RvKitStatements.h)
            "CRvFixedText", "CRvPhoneJoin", "CRvEraText", "CRvSmallerOf", "CRvChainUnless", "CRvGainLessDeduction",
            "CRvProportion", "CRvPageRangeSum", "CRvPageOfRow", "CRvMarkTotal", "CRvYearBefore", "CRvLinkedRows",
            "CRvSheetLock", "CRvRowDate", "CRvRowDatePart", "CRvPrintCopy"};
        if (base == "CRvGroup") {
            shape = {"none", true, false};
            return true;
        }
        if (base == "CRvRowSum" || base == "CRvByFormReduced") {  // both over CIDCalcNumber
            shape = {"amount", false, false};
            return true;
        }
        if (base == "CRvRelay") {  // DataModel/forms/kit/RvKitRelay.h
            shape = {"none", false, false};
            return true;
        }
        const std::size_t lt = base.find('<');
        if (lt != std::string::npos && base.back() == '>') {
            const std::string outer = base.substr(0, lt);
            const std::string inner = base.substr(lt + 1, base.size() - lt - 2);
            if (outer == "CRvRows") {
                if (!ShapeOf(inner, shape, why, depth + 1))
                    return false;
                shape.rows = true;
                return true;
            }
            for (const char* r : kRules)
                if (outer == r)
                    return ShapeOf(inner, shape, why, depth + 1);
            why = "the base " + base + " is no rule base of the kit";
            return false;
        }
        if (const RvGenericShape* g = Generic(base)) {
            shape = {g->type, g->rows, g->inputCalc, g->input};
            return true;
        }
        auto own = m_ClassBase.find(base);
        if (own != m_ClassBase.end()) {
            if (!ShapeOf(own->second.first, shape, why, depth + 1))
                return false;
            shape.rows = shape.rows || own->second.second;
            return true;
        }
        why = "the base " + base + " is neither a kit base, a generic class nor a class of a family source";
        return false;
    }

    void CheckShape(const Maker& m, const Line& l, const std::string& where)
    {
        Shape shape;
        std::string why;
        bool ok;
        if (m.kind == Maker::Generic) {
            const RvGenericShape* g = Generic(m.className);
            ok = g != nullptr;
            if (g)
                shape = {g->type, g->rows, g->inputCalc, g->input};
            else
                why = "the maker-table class " + m.className + " is not in DataModel/factory/RvGenericShapes.h";
        } else {
            ok = ShapeOf(m.item->base, shape, why);
            if (ok && m.item->rowsInBody)
                shape.rows = true;
            if (ok && m.kind == Maker::Copy && m.copy->rows)
                shape.rows = true;  // the copy's map makes its items repeat
        }
        if (!ok) {
            Fail(where, ": " + m.className + ": " + why);
            return;
        }
        const std::string lineWhere = l.file + ":" + std::to_string(l.entry.line);
        // A class that shows another item's value takes the value type of its
        // line; it holds a value all the same.
        const bool typeFits =
            shape.type == "source" ? l.entry.type != CatValueType::None : shape.type == TypeName(l.entry.type);
        const std::string held = shape.type == "source" ? "values of its source's type" : shape.type + " values";
        if (!typeFits || shape.rows != l.entry.repeating)
            Fail(where, ": " + m.className + " holds " + (shape.rows ? "repeating " : "single ") + held + ", but " +
                            lineWhere + " catalogues item " + std::to_string(l.entry.id) + " as " +
                            (l.entry.repeating ? "repeating " : "single ") + TypeName(l.entry.type));
        if (shape.inputCalc != l.entry.inputCalc)
            Fail(where, ": " + m.className + (shape.inputCalc ? " is" : " is not") +
                            " input or calculated, but " + lineWhere + " gives item " + std::to_string(l.entry.id) +
                            " the kind " + (l.entry.inputCalc ? "ic" : "-"));
        if (shape.input)
            m_InputClasses.insert(l.entry.id);
    }

    // The rows a line gives: "1", "n" or "n<count>".
    static std::string RowsText(const CItemCatalogueEntry& e)
    {
        if (!e.repeating)
            return "1";
        return e.fixedRows > 0 ? "n" + std::to_string(e.fixedRows) : "n";
    }

    // The count of rows an opened record gives a table's items has one home,
    // the catalogue line (n<count>); the build checks what follows from it.
    //  - The storage keeps the repeating items of one table in one set of
    //    rows: a saved record gives each of them the rows of the longest. So
    //    once one repeating item of a model has a count, every repeating
    //    item of that model has the same count, or a new record would open
    //    with other rows than the same record saved and opened again.
    //  - A family line (CRvFamilyLine) fills the rows 0 to lines - 1 that
    //    exist and no others: a repeating one has the count of its lines, so
    //    that every printed line exists in an opened record.
    void CheckFixedRows()
    {
        std::map<std::string, const Line*> counted;  // the first line of each model with a count
        for (const auto& [id, l] : m_Lines)
            if (l.entry.fixedRows > 0)
                counted.emplace(l.entry.model, &l);
        for (const auto& [id, l] : m_Lines) {
            auto first = counted.find(std::string(l.entry.model));
            if (!l.entry.repeating || first == counted.end() || first->second->entry.fixedRows == l.entry.fixedRows)
                continue;
            const Line& c = *first->second;
            Fail(l.file + ":" + std::to_string(l.entry.line),
                 ": item " + std::to_string(id) + " (" + std::string(l.entry.name) + ") repeats with the rows " + RowsText(l.entry) +
                     " in the table " + std::string(l.entry.model) + ", but item " + std::to_string(c.entry.id) + " at " + c.file +
                     ":" + std::to_string(c.entry.line) + " gives the table " + RowsText(c.entry) +
                     ": the rows of a table are stored together, so every repeating item of it has the same rows");
        }
        for (const auto& [id, makers] : m_Makers) {
            const Maker& m = makers.front();
            auto line = m_Lines.find(id);
            if (!m.item || m.item->base.rfind("CRvFamilyLine<", 0) != 0 || line == m_Lines.end() ||
                !line->second.entry.repeating)
                continue;
            const std::string where = m.source + ":" + std::to_string(m.line);
            const std::string lines = m.item->arguments.empty() ? "" : m.item->arguments.front();
            const int count = lines.empty() || lines.size() > 5 || lines.find_first_not_of("0123456789") != std::string::npos
                                  ? -1
                                  : std::atoi(lines.c_str());
            const Line& l = line->second;
            if (count < 1) {
                Fail(where, ": " + m.className + ": the printed lines of a family line are written as a number, not " +
                                (lines.empty() ? std::string("left out") : lines));
            } else if (l.entry.fixedRows != count) {
                Fail(where, ": " + m.className + " fills " + std::to_string(count) + " printed lines, but " + l.file +
                                ":" + std::to_string(l.entry.line) + " catalogues item " + std::to_string(id) +
                                " with the rows " + RowsText(l.entry) + ": give it the rows n" + std::to_string(count) +
                                ", so that every printed line exists in an opened record");
            }
        }
    }

    // What the rows of an item follow: the row group that lists it as a
    // member (the first such group), else the item whose row count it
    // copies (ArraySizeCopyIDEntry in its class or a helper base, the date
    // of a date part); -1 for neither.
    std::map<int, int> RowParents() const
    {
        std::map<int, int> parents;
        for (const auto& [id, makers] : m_Makers) {
            const Maker& m = makers.front();
            if (!m.item)
                continue;
            for (int member : m.item->members)
                parents.emplace(m.copy ? m.copy->Map(member) : member, id);
        }
        for (const auto& [id, makers] : m_Makers) {
            const Maker& m = makers.front();
            if (!m.item || parents.count(id))
                continue;
            int follows = m.item->follows, read = m.item->followsRead;
            for (std::string base = m.item->base; follows < 0 && read < 0;) {
                auto helper = m_ClassFollows.find(base);
                if (helper != m_ClassFollows.end()) {
                    follows = helper->second.first;
                    read = helper->second.second;
                }
                auto next = m_ClassBase.find(base);
                if (next == m_ClassBase.end())
                    break;
                base = next->second.first;
            }
            if (follows < 0 && read >= 0 && static_cast<std::size_t>(read) < m.item->reads.size())
                follows = m.item->reads[static_cast<std::size_t>(read)];
            if (follows >= 0)
                parents.emplace(id, m.copy ? m.copy->Map(follows) : follows);
        }
        return parents;
    }

    // The rows an item has, as a key: "group <G>" for an item under the row
    // group G (a member, a member of a member, or following one's rows),
    // "table <T>" for an item of a stored table that follows no group (the
    // storage keeps such a table's rows one), else "item <I>" for the item I
    // whose rows it has (itself, or the item it follows).
    std::string RowsKey(int id, const std::map<int, int>& parents) const
    {
        int top = id;
        bool grouped = false;
        for (int steps = 0; steps < 64; ++steps) {
            auto made = m_Makers.find(top);
            grouped = grouped || (made != m_Makers.end() && made->second.front().item &&
                                  !made->second.front().item->members.empty());
            auto up = parents.find(top);
            if (up == parents.end())
                break;
            top = up->second;
        }
        auto made = m_Makers.find(top);
        grouped = grouped || (made != m_Makers.end() && made->second.front().item &&
                              !made->second.front().item->members.empty());
        if (grouped)
            return "group " + std::to_string(top);
        auto line = m_Lines.find(top);
        if (line != m_Lines.end() && m_Tables.count(std::string(line->second.entry.model)))
            return "table " + std::string(line->second.entry.model);
        return "item " + std::to_string(top);
    }

    bool Stored(int id) const
    {
        auto line = m_Lines.find(id);
        return line != m_Lines.end() && m_Tables.count(std::string(line->second.entry.model)) > 0;
    }

    std::string RowsOfKey(const std::string& key) const
    {
        if (key.rfind("group ", 0) == 0)
            return "the rows of row group " + key.substr(6);
        if (key.rfind("table ", 0) == 0)
            return "the rows of the table " + key.substr(6);
        return "the rows of item " + key.substr(5) + " alone";
    }

    // The rows of one table are one: the storage writes a table's rows
    // together, and a row added to or removed from one of its items is added
    // to or removed from each (CIDObject::zTableRowsEntry). So the repeating
    // items of a stored table have one set of rows: those of the table when
    // none follows a row group, else those of the table's row group, which
    // every repeating item of the table is a member of or follows. And a
    // per-row rule of the kit (a copy, a chain, a flag over a repeating
    // item) reads another repeating item in its own row, which is the row it
    // means only while both have the same rows: where either is stored, the
    // two share a row group, or are items of one table without one. (The
    // lists of models without a table are each filled afresh by the control
    // that writes them, which gives every item it names its rows.)
    void CheckTableRows()
    {
        const std::map<int, int> parents = RowParents();
        std::map<std::string, std::map<std::string, std::vector<int>>> tables;  // table, rows key, items
        for (const auto& [id, l] : m_Lines)
            if (l.entry.repeating && m_Tables.count(std::string(l.entry.model)))
                tables[std::string(l.entry.model)][RowsKey(id, parents)].push_back(id);
        for (const auto& [table, keys] : tables) {
            if (keys.size() < 2)
                continue;
            // The table's rows: its row group with the most items.
            const std::pair<const std::string, std::vector<int>>* main = nullptr;
            for (const auto& k : keys)
                if (k.first.rfind("group ", 0) == 0 && (!main || k.second.size() > main->second.size()))
                    main = &k;
            if (!main)
                main = &*keys.begin();
            const std::string group = main->first.substr(main->first.find(' ') + 1);
            for (const auto& [key, ids] : keys) {
                if (&key == &main->first)
                    continue;
                for (int id : ids) {
                    const Line& l = m_Lines.at(id);
                    Fail(l.file + ":" + std::to_string(l.entry.line),
                         ": item " + std::to_string(id) + " (" + std::string(l.entry.name) + ") repeats in the table " +
                             table + ", whose rows are " + RowsOfKey(main->first) + ", but it has " + RowsOfKey(key) +
                             ": the rows of a table are stored and kept as one, so make it a member of row group " +
                             group + ", let it follow the rows of a member (a date part is a CRvDatePart line of " +
                             "its date), or move its line out of the table");
                }
            }
        }
        static const char* const kPerRow[] = {"CRvCopy",         "CRvGatedCopy", "CRvSourceGatedCopy", "CRvChain",
                                              "CRvFlagOf",       "CRvMark",      "CRvDisableFlag",     "CRvGatedFlag",
                                              "CRvETaxText",     "CRvETaxTooLong", "CRvFormat",        "CRvByLabel",
                                              "CRvByCode",       "CRvCap",       "CRvSmallerOf",       "CRvChainUnless",
                                              "CRvGainLessDeduction", "CRvProportion", "CRvTwoDigits"};
        for (const auto& [id, makers] : m_Makers) {
            const Maker& m = makers.front();
            auto line = m_Lines.find(id);
            if (!m.item || m.item->handWritten || line == m_Lines.end() || !line->second.entry.repeating)
                continue;
            const std::string outer = m.item->base.substr(0, m.item->base.find('<'));
            if (std::find_if(std::begin(kPerRow), std::end(kPerRow), [&](const char* b) { return outer == b; }) ==
                std::end(kPerRow))
                continue;
            const std::string key = RowsKey(id, parents);
            const std::string ops = m.item->chain && m.item->chainOps.size() >= 2
                                        ? m.item->chainOps.substr(1, m.item->chainOps.size() - 2)
                                        : "";
            for (std::size_t k = 0; k < m.item->reads.size(); ++k) {
                // A chain's S sums every row of its read; '.' only orders.
                if (k < ops.size() && (ops[k] == 'S' || ops[k] == '.'))
                    continue;
                const int read = m.copy ? m.copy->Map(m.item->reads[k]) : m.item->reads[k];
                auto r = m_Lines.find(read);
                if (read == id || r == m_Lines.end() || !r->second.entry.repeating)
                    continue;
                const std::string readKey = RowsKey(read, parents);
                // Lists of models without a table are written afresh, each
                // by the control that fills it with the rows it names.
                if (readKey == key || (!Stored(id) && !Stored(read)))
                    continue;
                Fail(m.source + ":" + std::to_string(m.line),
                     ": " + m.className + " (item " + std::to_string(id) + ") reads item " + std::to_string(read) +
                         " in its own row, but it has " + RowsOfKey(key) + " and item " + std::to_string(read) + " " +
                         RowsOfKey(readKey) + ": a row of the one is then no row of the other; put both in one row " +
                         "group, let the item follow the rows of what it reads, or read every row of it (a chain's S)");
            }
        }
    }

    void CheckReads(const Maker& m, const std::string& where)
    {
        if (!m.item)
            return;
        for (int r : m.item->reads) {
            const int id = m.copy ? m.copy->Map(r) : r;
            if (!m_Lines.count(id))
                Fail(m.kind == Maker::Copy ? where : m.source + ":" + std::to_string(m.item->line),
                     ": " + m.className + " reads item " + std::to_string(id) + ", which has no catalogue line");
        }
    }

    // A chain takes one op letter per read, in the order of its reads: a
    // read without its letter, or a letter without its read, is never
    // calculated.
    void CheckChain(const Maker& m, const std::string& where)
    {
        if (!m.item || !m.item->chain)
            return;
        const std::string& ops = m.item->chainOps;
        if (ops.size() < 2 || ops.front() != '"' || ops.back() != '"') {
            Fail(where, ": " + m.className + ": the op string of a chain is written as a literal (\"+-\"), not " +
                            (ops.empty() ? std::string("left out") : ops));
            return;
        }
        const std::string letters = ops.substr(1, ops.size() - 2);
        const std::size_t reads = m.item->reads.size();
        if (letters.size() != reads)
            Fail(where, ": " + m.className + " reads " + std::to_string(reads) + " item" + (reads == 1 ? "" : "s") +
                            ", but its op string " + ops + " has " + std::to_string(letters.size()) + " letter" +
                            (letters.size() == 1 ? "" : "s") +
                            ": give each read its letter (+ - S M G, or . for a read that only orders)");
        const std::size_t bad = letters.find_first_not_of("+-SMG.");
        if (bad != std::string::npos)
            Fail(where, ": " + m.className + ": the op string " + ops + " holds '" + letters[bad] +
                            "', which is no op of a chain (+ - S M G .)");
    }

    std::string InstalledMap() const
    {
        std::ostringstream out;
        out << "# Rv52Data.map: the item catalogue of the income-tax data model.\n"
               "# Assembled at build time from DataModel/catalogue/*.map and the catalogue\n"
               "# fragments of the form families; docs/database.md describes the format.\n"
               "# <id> <name> <type> <rows> <model> <kind> [enc | unstored:<reason>]\n";
        for (const auto& [id, l] : m_Lines) {
            char buf[512];
            const char* kind = nullptr;
            std::string kindText;
            if (l.entry.kind != 0)
                kindText = std::to_string(l.entry.kind);
            else
                kindText = l.entry.inputCalc ? "ic" : "-";
            kind = kindText.c_str();
            // An item stored nowhere has no column to encipher: its line
            // carries its reason alone.
            const bool enciphered = l.entry.enciphered || m_Enciphered.count(id) > 0;
            const std::string mark = l.entry.unstored != CatUnstored::No
                                         ? std::string(" unstored:") + CItemCatalogue::UnstoredName(l.entry.unstored)
                                     : enciphered ? " enc"
                                                  : "";
            std::snprintf(buf, sizeof buf, "%-6d %-44s %-6s %s %-26s %s%s\n", id, std::string(l.entry.name).c_str(),
                          TypeName(l.entry.type), RowsText(l.entry).c_str(), std::string(l.entry.model).c_str(), kind, mark.c_str());
            out << buf;
        }
        return out.str();
    }

    // The index of every catalogued item for people and the lookup script
    // (scripts/where.sh): one tab-separated line per item, ascending by ID,
    // after a header line naming the columns.
    std::string ItemIndexTable() const
    {
        std::ostringstream out;
        out << "id\tname\tcaption\ttype\trows\tfamily\tsource\tbase\treads\tcatalogued\n";
        for (const auto& [id, l] : m_Lines) {
            const std::string catalogued = l.file + ":" + std::to_string(l.entry.line);
            std::string family = "-", source = catalogued, base, reads;
            auto made = m_Makers.find(id);
            if (l.entry.kind != 0) {
                base = "plain input of kind " + std::to_string(l.entry.kind);
            } else if (made != m_Makers.end()) {
                const Maker& m = made->second.front();
                family = m.family;
                source = m.source + ":" + std::to_string(m.line);
                switch (m.kind) {
                case Maker::Class: base = m.className + " : " + m.item->base; break;
                case Maker::Copy: base = m.className + " : copy of " + m.copyOf; break;
                case Maker::Generic: base = m.className + "(" + m.arguments + ")"; break;
                }
                if (m.item)
                    for (int r : m.item->reads)
                        reads += (reads.empty() ? "" : ",") + std::to_string(m.copy ? m.copy->Map(r) : r);
            }
            out << id << '\t' << l.entry.name << '\t' << l.caption << '\t' << TypeName(l.entry.type) << '\t'
                << RowsText(l.entry) << '\t' << family << '\t' << source << '\t' << base << '\t'
                << reads << '\t' << catalogued << '\n';
        }
        return out.str();
    }

    std::string KindMap() const
    {
        std::ostringstream header;
        int count = 0;
        header << "// Generated by rv52_catalogue_gen from the item catalogue; do not edit.\n"
                  "// The kind map of the factory head: (item ID, kind) of every plain input item\n"
                  "// of the catalogue, ascending by item ID, ended by (-1, 0).\n"
                  "#pragma once\n\n"
                  "inline constexpr int kRvKindMapTable[][2] = {\n";
        for (const auto& [id, l] : m_Lines) {
            if (l.entry.kind == 0)
                continue;
            header << "    {" << id << ", " << l.entry.kind << "},\n";
            ++count;
        }
        header << "    {-1, 0},\n};\n\n"
               << "// Number of pairs before the end pair.\n"
               << "inline constexpr int kRvKindMapCount = " << count << ";\n";
        return header.str();
    }

    std::vector<std::string> Families() const
    {
        std::set<std::string> names;
        for (const auto& [id, makers] : m_Makers)
            names.insert(makers.front().family);
        return {names.begin(), names.end()};
    }

    std::string Index() const
    {
        const std::vector<std::string> families = Families();
        std::ostringstream out;
        out << "// Generated by rv52_catalogue_gen from the family sources; do not edit.\n"
               "// The item index: every item ID a family declares, ascending, with its maker.\n"
               "#include \"DataModel/forms/kit/RvItemIndex.h\"\n\n";
        for (const auto& [id, makers] : m_Makers)
            out << "CIDObject* RvMake_" << id << "();\n";
        out << "\nnamespace {\n\nstruct RvIndexEntry {\n    int id;\n    CIDObject* (*make)();\n    int family;\n};\n\n"
               "const char* const kFamilies[] = {";
        for (std::size_t i = 0; i < families.size(); ++i)
            out << (i ? ", " : "") << "\"" << families[i] << "\"";
        if (families.empty())
            out << "nullptr";
        out << "};\n\nconstexpr RvIndexEntry kIndex[] = {\n";
        for (const auto& [id, makers] : m_Makers) {
            const std::size_t f =
                std::find(families.begin(), families.end(), makers.front().family) - families.begin();
            out << "    {" << id << ", RvMake_" << id << ", " << f << "},\n";
        }
        out << "    {-1, nullptr, -1},\n};\n\n"
               "constexpr int kCount = static_cast<int>(sizeof kIndex / sizeof kIndex[0]) - 1;\n\n"
               "// Each ID's place in the index, made when the library is compiled: two\n"
               "// bytes for every ID up to the highest, so that finding an ID's maker,\n"
               "// asked for every item an opening makes, is one read, not a search.\n"
               "constexpr int kTop = kCount > 0 ? kIndex[kCount - 1].id : 0;\n"
               "constexpr unsigned short kNoPlace = 0xFFFF;\n"
               "static_assert(kCount < kNoPlace, \"the index's places must fit two bytes\");\n\n"
               "struct RvIndexPlaces {\n    unsigned short at[kTop + 1];\n};\n\n"
               "constexpr RvIndexPlaces MakePlaces()\n{\n"
               "    RvIndexPlaces p{};\n"
               "    for (int id = 0; id <= kTop; ++id)\n        p.at[id] = kNoPlace;\n"
               "    for (int i = 0; i < kCount; ++i)\n"
               "        if (kIndex[i].id >= 0)\n            p.at[kIndex[i].id] = static_cast<unsigned short>(i);\n"
               "    return p;\n}\n\n"
               "constexpr RvIndexPlaces kPlaces = MakePlaces();\n\n"
               "const RvIndexEntry* Find(int id)\n{\n"
               "    if (id < 0 || id > kTop || kPlaces.at[id] == kNoPlace)\n        return nullptr;\n"
               "    return &kIndex[kPlaces.at[id]];\n}\n\n}  // namespace\n\n"
               "CIDObject* RvMakeItem(int itemId)\n{\n    const RvIndexEntry* e = Find(itemId);\n"
               "    return e ? e->make() : nullptr;\n}\n\n"
               "int RvHasItemMaker(int itemId) { return Find(itemId) ? 1 : 0; }\n\n"
               "const char* RvItemFamily(int itemId)\n{\n    const RvIndexEntry* e = Find(itemId);\n"
               "    return e ? kFamilies[e->family] : nullptr;\n}\n\n"
               "int RvItemIndexCount() { return kCount; }\n\n"
               "int RvItemIndexId(int index) { return index >= 0 && index < kCount ? kIndex[index].id : -1; }\n";
        return out.str();
    }

    std::string ItemsFile(const RvScannedSource& s) const
    {
        std::ostringstream out;
        out << "// Generated by rv52_catalogue_gen from " << s.path << "; do not edit.\n"
            << "// The makers of the items the source declares, and the classes of its offset copies.\n\n";
        for (const RvScannedCopy& c : s.copies) {
            out << "// The offset copy " << c.name << ": " << c.fromPrefix << "* as " << c.toPrefix << "*.\n"
                << "namespace {\n";
            for (const RvScannedItem& i : s.items) {
                if (std::find(c.leaveOut.begin(), c.leaveOut.end(), i.className) != c.leaveOut.end() ||
                    i.className.rfind(c.fromPrefix, 0) != 0)
                    continue;
                const std::string name = c.toPrefix + i.className.substr(c.fromPrefix.size());
                out << "class " << name << " : public " << i.className << " {\npublic:\n"
                    << "    static constexpr int kId = " << c.Map(i.id) << ";\n"
                    << "    " << name << "() : " << i.className << "(kRvMap_" << c.name << ") {}\n\n"
                    << "private:\n    CIDObject* CreateIDObject() override { return new " << name << "; }\n};\n";
            }
            out << "}  // namespace\n\n";
        }
        for (const auto& [id, makers] : m_Makers) {
            const Maker& m = makers.front();
            if (m.source != s.path)
                continue;
            switch (m.kind) {
            case Maker::Class: out << "CIDObject* RvMake_" << id << "() { return new " << m.className << "; }\n"; break;
            case Maker::Copy: out << "CIDObject* RvMake_" << id << "() { return new " << m.className << "; }\n"; break;
            case Maker::Generic:
                // A maker-table line of the source defines its own maker; only its copies are written here.
                if (m.copy)
                    out << "CIDObject* RvMake_" << id << "() { return new " << m.className << "(" << id
                        << (m.arguments.empty() ? "" : ", ") << m.arguments << "); }\n";
                break;
            }
        }
        return out.str();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: rv52_catalogue_gen <source root> <generated folder> <installed map> <list file>\n";
        return 2;
    }
    const std::string root = argv[1];
    std::string list;
    if (!RvReadFile(argv[4], list)) {
        std::cerr << argv[4] << ": cannot read the list of fragments, family sources and headers\n";
        return 2;
    }
    Build build;
    std::istringstream in(list);
    std::string rel;
    std::vector<std::string> fragments, sources, headers, parts, schema;
    while (std::getline(in, rel)) {
        if (rel.empty())
            continue;
        if (rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".map") == 0)
            fragments.push_back(rel);
        else if (rel.rfind("DataModel/DataModelCtrl/", 0) == 0)
            schema.push_back(rel);
        else if (rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".cpp") == 0)
            sources.push_back(rel);
        else if (rel.size() > 2 && rel.compare(rel.size() - 2, 2, ".h") == 0)
            headers.push_back(rel);
        else if (rel.size() > 6 && rel.compare(rel.size() - 6, 6, ".parts") == 0)
            parts.push_back(rel);
    }
    std::sort(fragments.begin(), fragments.end());
    std::sort(sources.begin(), sources.end());
    std::sort(headers.begin(), headers.end());
    for (const std::string& f : fragments)
        build.LoadFragment(root, f);
    for (const std::string& s : sources)
        build.LoadSource(root, s);
    for (const std::string& h : headers)
        build.LoadHeader(root, h);
    std::sort(parts.begin(), parts.end());
    for (const std::string& p : parts)
        build.LoadParts(root, p);
    for (const std::string& f : schema)
        build.LoadSchema(root, f);
    if (build.errors.empty())
        build.Check();
    if (!build.errors.empty()) {
        for (const std::string& e : build.errors)
            std::cerr << e << "\n";
        return 1;
    }
    if (!build.WriteOutputs(argv[2], argv[3])) {
        for (const std::string& e : build.errors)
            std::cerr << e << "\n";
        if (build.errors.empty())
            std::cerr << "rv52_catalogue_gen: cannot write the generated files\n";
        return 1;
    }
    return 0;
}
