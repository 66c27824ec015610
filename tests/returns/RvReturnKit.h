// The kit of the whole-return tests: a return as an office files it, from a
// stored record to the tax due.
//
// A return is data: a name, the sheet kinds selected in its record, the
// blue/white kind, the cells a user types, the figures expected, and the
// leaves its export file holds, each cell, figure and leaf with its
// __LINE__. Run():
//
//  1. stores a record whose sheet list holds every sheet kind the product
//     knows, the return's kinds selected (a server folder of the test's own,
//     database "bop1", the catalogue installed beside the test program);
//  2. opens it through the entry point CreateDataModel in a fresh registry,
//     as the application does, and checks that every sheet kind is selected
//     and its group opened;
//  3. types the cells one by one with automatic calculation on, as on a
//     screen: a cell typed into row r of a stored table gives that item the
//     rows up to r, and the record gives them to every item of its table (the
//     rows of a table are one); a cell that the registry refuses (a calculated item, an
//     input-or-calculated row in a calculating mode, also when it holds the
//     value already), a row the set cannot reach, or a value that does not
//     read back as typed fails the return with the cell's line and why
//     (kittest::SetValue);
//  4. compares the expected figures, each failure naming the figure's line,
//     the item with its caption and the row;
//  5. saves the record as the application does (WriteAll), closes it and
//     opens it again in a fresh registry;
//  6. compares the typed cells (the last value typed into each cell, and the
//     mode of a cell typed with one) and the expected figures again;
//  7. exports the reopened record as the link program does, when the return
//     lists leaves, and looks for each leaf in the file's bytes (CP932).
//
// Nothing stands in: every item is the one the record's groups make, so a
// figure that needs an item given by hand shows a fault to mend. Each return
// runs on both engines: the record stored in a data folder and on the test
// cluster (TEST_P, VANTA_ON_BOTH_ENGINES).
#pragma once

#include "DataModel/DataModelCtrl/tests/fixtures/RvInstalledCatalogueKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

namespace returntest {

using kittest::RV_NULL;

// A cell as a user types it: the value as a scenario of the forms kit writes
// it (an amount "-500000", a text as it stands, a flag "TRUE", a date
// "YYYYMMDD"; RV_NULL empties the cell). icMode first switches an
// input-or-calculated row to that mode (IDC_IC_INPUT to type over a
// calculated figure); a calculating mode with RV_NULL only switches it back.
struct RvTyped {
    int line;
    int id;
    int row;
    const char* value;
    int icMode = 0;
};

// A figure expected of the return, in the same form ("<null>" or RV_NULL for
// an empty one).
struct RvFigure {
    int line;
    int id;
    int row;
    const char* value;
};

// A text that the export file holds, as bytes ("<SYUNYUKINGAKU>100</SYUNYUKINGAKU>").
struct RvLeaf {
    int line;
    const char* text;
};

// The cells or figures of a, then those of b.
template <class T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct RvReturn {
    int line;
    const char* name;
    std::vector<int> sheets;  // the sheet kinds selected (30, 40, 3011 ...)
    int aosiro;               // the blue/white kind of item 9: 0 blue, 1 white
    std::vector<RvTyped> typed;
    std::vector<RvFigure> figures;
    std::vector<RvLeaf> exported = {};  // none: the return is not exported
};

class CRvReturnTest : public ctrltest::InstalledCatalogueFixture,
                      public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    dbtest::Engine TestEngine() const override;
    void SetUp() override;
    void TearDown() override;

    // Stores, opens, types, compares, saves, reopens, compares and exports
    // the return.
    void Run(const RvReturn& r);

    // Writes the machine root of the settings (the settings format's text),
    // as an office's installation has it: an add-on switched on for the
    // returns run after it ("[SYOTOKU\\Rv52\\Environment]" with its number).
    void Machine(const std::string& text) const;

    // The steps of Run, for a test that needs to act between them.
    long Store(const RvReturn& r);
    // Opens the record through the entry point in a fresh registry, with
    // automatic calculation on afterwards; false when it did not open.
    bool Open(long key);
    void Close();
    void Type(const RvReturn& r, const std::vector<RvTyped>& cells);
    // Gives the item of a stored table the rows up to row, as a screen does
    // when a user types into that row; an item of no stored table (a single
    // item, a table-less model) is left to the set.
    void GiveTableRows(int id, int row) const;
    void Compare(const RvReturn& r, const std::vector<RvFigure>& figures, const char* when);
    // Saves the open record as the application does; false when it failed.
    bool Save();
    // What a user typed reads back, in the mode it was typed in.
    void CompareTyped(const RvReturn& r, const char* when);
    // Types the return's cells into the open record of key and compares its
    // figures, saves, closes and opens it again, and compares what was typed
    // and the figures once more (a fatal failure ends it).
    void TypeSaveAndReopen(const RvReturn& r, long key);
    // The bytes of the export file of the open record.
    std::string Export();
    void CompareExport(const RvReturn& r, const std::string& bytes);
};

}  // namespace returntest
