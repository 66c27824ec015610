#pragma once
// The item catalogue: every item ID of the data model with its name, value
// type, whether it repeats, the model it belongs to and, for a plain input
// item, its kind. It is read from a text file of our own format (installed as
// "Rv52Data.map" in the programs' data folder; docs/database.md):
//
//   # comment                      ('#' at the start, or after a blank)
//   <id> <name> <type> <rows> <model> <kind> [enc | unstored:<reason>]
//
//   id     1 to 65535
//   name   the item's name: its class name without the leading "C", the
//          name the system gives it, or its model name and ID
//   type   amount | text | date | flag | none   (none: no value, a row group
//          or a control)
//   rows   1 (one value) | n (repeating rows) | n<count>, count 1 to 65535
//          (repeating rows, of which an opened record has at least count:
//          the printed lines of a page that a control fills only in the
//          rows that exist; a stored record with more keeps them all)
//   model  the table or table-less model the item belongs to
//   kind   a kind number of the kind map: the item is a plain input object
//          made from the kind alone; "-": the item's own class, made by a
//          factory link; "ic": the same, an input-or-calculated item, whose
//          mode is stored beside its value
//   enc    (optional) a text item that holds what an enciphered item holds
//          (a copy of a name, an address, a number): stored enciphered like
//          the items whose names begin with "CmEN64_", "CmEN16_" or
//          "CmENEA_", in the column "CmENEA_<name>" of its table. The build
//          marks the copies it finds by their reads; a fragment marks only
//          what the reads do not show
//   unstored:<reason>
//          (optional) an item a user can type that is stored nowhere, in a
//          model without a table, and why: "view" (a second face of items
//          stored elsewhere), "filled" (a copy or a print line that a rule
//          fills again at every opening) or "working" (a dialog's or a
//          run's working value, discarded when it closes). The build refuses
//          an input of a table-less model that has no such mark, and a mark
//          on an item that is stored or that no user can type
//
//   end <count>                    the closing line: the number of item lines
//
// The closing line shows that the file is whole: a catalogue cut anywhere,
// at a line end too, or empty, is refused. The build assembles the installed
// catalogue from fragments that have no closing line and adds it (Seal).
//
// Fields are separated by blanks or tabs. Names and models are ASCII
// identifiers; names are unique without regard to case (they become column
// names). A kind number must agree with the type and rows of its line
// (kind 42 is a repeating amount). Any other line is an error that names the
// file and the line.
//
// This file uses the standard library only, so that the build-time generator
// of the kind map reads the catalogue with the same rules as the program.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class CatValueType { Amount, Text, Date, Flag, None };
// Why an input is stored nowhere ("unstored:<reason>"); No for every other item.
enum class CatUnstored { No, View, Filled, Working };

// One line of the catalogue. Its name and model are views of the text the
// catalogue was read from, which lives as long as the catalogue (or of the
// library's compiled copy of it, which lives as long as the program).
struct CItemCatalogueEntry {
    int id = -1;
    std::string_view name;
    CatValueType type = CatValueType::None;
    bool repeating = false;
    int fixedRows = 0;       // rows "n<count>": the count; 0 otherwise
    std::string_view model;
    int kind = 0;            // kind-map kind of a plain input item; 0 for a factory item
    bool inputCalc = false;  // factory item that is input or calculated
    bool enciphered = false;  // "enc": stored enciphered under "CmENEA_<name>"
    CatUnstored unstored = CatUnstored::No;  // "unstored:<reason>"
    int line = 0;            // line of the catalogue file
};

// Item IDs in ascending order (the items of one model).
class CItemIdList {
public:
    using value_type = int;
    using iterator = const int*;
    using const_iterator = const int*;

    constexpr CItemIdList() = default;
    constexpr CItemIdList(const int* ids, std::size_t count) : m_ids(ids), m_count(count) {}
    const int* begin() const { return m_ids; }
    const int* end() const { return m_ids + m_count; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    int front() const { return m_ids[0]; }
    int back() const { return m_ids[m_count - 1]; }
    int operator[](std::size_t i) const { return m_ids[i]; }
    friend bool operator==(const CItemIdList& a, const std::vector<int>& b)
    {
        return std::vector<int>(a.begin(), a.end()) == b;
    }

private:
    const int* m_ids = nullptr;
    std::size_t m_count = 0;
};

// The items of one model.
struct CItemCatalogueModel {
    std::string_view name;
    CItemIdList ids;
};

// What a whole catalogue is read into: the build compiles the installed
// catalogue into the data-model library in this form (constant data, made by
// the catalogue's own reader at build time), and a reading of any other text
// makes the same tables at run time.
struct CItemCatalogueTables {
    std::string_view text;                        // the whole text read
    std::span<const CItemCatalogueEntry> items;   // ascending by item ID
    std::span<const int> indexOfId;               // item ID -> index in items, -1 when absent
    std::span<const int> nameOrder;               // indexes of items, ascending by name (bytes)
    std::span<const CItemCatalogueModel> models;  // ascending by name (bytes)
};

// A whole catalogue ends with its closing line; a fragment (a source file
// the build assembles the catalogue from) has none.
enum class CatalogueForm { Whole, Fragment };

class CItemCatalogue {
public:
    // Reads the file at nativePath (the file system's form); messages name
    // displayName. On failure error holds "file:line: message" (or
    // "file: message") and the catalogue is empty.
    bool LoadFile(const std::string& nativePath, const std::string& displayName, std::string* error,
                  CatalogueForm form = CatalogueForm::Whole);
    // A whole text that is byte for byte a compiled catalogue (see
    // ItemCatalogueAddCompiled) takes that catalogue's tables instead of
    // being read again: the same entries as a reading gives.
    bool LoadText(std::string_view text, const std::string& displayName, std::string* error,
                  CatalogueForm form = CatalogueForm::Whole);
    // The whole catalogue of a fragment: its text with the closing line
    // "end <count>" added.
    static std::string Seal(std::string_view fragment);

    const CItemCatalogueEntry* FindId(int id) const;
    const CItemCatalogueEntry* FindName(std::string_view name) const;
    // The items of a model, ascending by item ID; null for a model no item names.
    const CItemIdList* ItemsOfModel(std::string_view model) const;
    // Every item, ascending by item ID.
    std::span<const CItemCatalogueEntry> Items() const { return m_tables.items; }
    bool IsEmpty() const { return m_tables.items.empty(); }
    // The tables of the catalogue.
    const CItemCatalogueTables& Tables() const { return m_tables; }
    // The compiled catalogue whose tables these are (its text was read);
    // null for a catalogue read from its text.
    const CItemCatalogueTables* Compiled() const { return m_compiled; }

    // The type and rows a kind-map kind makes; false for a kind the factory
    // does not know.
    static bool KindShape(int kind, CatValueType& type, bool& repeating);
    static const char* TypeName(CatValueType type);
    // The reason word of a mark "unstored:<reason>"; "" for No.
    static const char* UnstoredName(CatUnstored reason);
    // True for a name that makes its item's column enciphered by itself (it
    // begins with "CmEN64_", "CmEN16_" or "CmENEA_").
    static bool IsEncipheredName(std::string_view name);
    // The column of an item marked "enc" in a table: "CmENEA_<name>".
    static std::string EncipheredColumn(std::string_view name);

private:
    struct Owned;  // the text and the tables of a reading
    std::shared_ptr<const Owned> m_owned;
    CItemCatalogueTables m_tables;
    const CItemCatalogueTables* m_compiled = nullptr;
};

// Makes a catalogue compiled into a library known to the reader: a whole text
// equal to tables->text is answered with these tables (which must live as
// long as the program). The data-model library adds its own when it is loaded.
void ItemCatalogueAddCompiled(const CItemCatalogueTables* tables);

// The catalogue of a file, read once per process and path and shared; read
// again when the file's size or modification time changed. Null with error
// filled when it cannot be read.
std::shared_ptr<const CItemCatalogue> ItemCatalogueShared(const std::string& nativePath, const std::string& displayName,
                                                          std::string* error);
