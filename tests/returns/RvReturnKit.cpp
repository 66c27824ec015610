#include "tests/returns/RvReturnKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/tests/fixtures/RvItemCaptions.h"
#include "link/CRvToKqExport.h"
#include "link/tests/LinkTestKit.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

namespace returntest {

using kittest::ExpectedText;
using kittest::ItemLabel;
using kittest::ValueText;

namespace {

// The settings folder of the export (the program folder it reads), named for
// the life of the test: made before the record, so that its keys lie where
// the record's reading finds them.
std::unique_ptr<LinkSettingsFolder>& Settings()
{
    static std::unique_ptr<LinkSettingsFolder> settings;
    return settings;
}

// A table the record stores (a table-less model is no table of a screen: its
// repeating items are lists of their own).
bool IsStoredTable(const std::string& model)
{
    for (const RvTableRegistration* t = g_RvTableRegistrations; t->lpszTable; ++t)
        if (model == t->lpszTable)
            return true;
    return false;
}

}  // namespace

void CRvReturnTest::GiveTableRows(int id, int row) const
{
    // The typed item alone gets the rows, as a screen that lists only it
    // gives them: the record carries them to every item of its table.
    const CItemCatalogueEntry* typed = installed.FindId(id);
    if (typed && typed->repeating && IsStoredTable(std::string(typed->model)))
        RvxGiveRows(id, row + 1);
}

dbtest::Engine CRvReturnTest::TestEngine() const { return GetParam(); }

void CRvReturnTest::SetUp()
{
    Settings() = std::make_unique<LinkSettingsFolder>();
    LinkInstallProgramFolder(*Settings());
    InstalledCatalogueFixture::SetUp();
}

void CRvReturnTest::Machine(const std::string& text) const
{
    std::ofstream(Settings()->Dir() / "machine.settings", std::ios::binary | std::ios::trunc) << text;
}

void CRvReturnTest::TearDown()
{
    if (GetDataModelCtrl())
        DestroyDataModel();
    InstalledCatalogueFixture::TearDown();
    Settings().reset();
}

long CRvReturnTest::Store(const RvReturn& r)
{
    // The sheet list of a record holds every sheet kind the product knows;
    // the return's kinds are the selected ones. (A document group shared by
    // two kinds opens only when both rows are on the list.)
    const std::set<int> selected(r.sheets.begin(), r.sheets.end());
    std::set<int> listed;
    std::vector<ctrltest::SheetRow> rows;
    for (const RvSheetKindGroup* k = g_RvSheetKindGroups; k->nKind != -1; ++k)
        if (listed.insert(k->nKind).second)
            rows.push_back({k->nKind, selected.count(k->nKind) ? 1 : 0});
    for (int kind : r.sheets)
        if (listed.insert(kind).second)
            rows.push_back({kind, 1});
    return StoreSheets(rows, r.aosiro);
}

bool CRvReturnTest::Open(long key)
{
    CIDObject::zInitializeIDObject();
    CIDObject::zSetIDExceptionMode(0);
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetStructAutoGrow(1);
    if (DataModelComponentInitialize(0, catalogue.c_str()) != 1) {
        ADD_FAILURE() << "the component does not start: " << ctrltest::LastMessage();
        return false;
    }
    if (CreateDataModel(server.c_str(), "bop1", key) != 1) {
        ADD_FAILURE() << "the record does not open: " << ctrltest::LastMessage();
        return false;
    }
    return true;
}

void CRvReturnTest::Close()
{
    if (GetDataModelCtrl())
        DestroyDataModel();
    DataModelComponentUninitialize();
    CIDObject::zInitializeIDObject();
}

void CRvReturnTest::Type(const RvReturn& r, const std::vector<RvTyped>& cells)
{
    for (const RvTyped& c : cells) {
        GiveTableRows(c.id, c.row);
        std::string why;
        if (!kittest::SetValue({c.id, c.row, c.value, c.icMode}, why))
            ADD_FAILURE() << r.name << ", typed at line " << c.line << ": " << why;
    }
}

void CRvReturnTest::Compare(const RvReturn& r, const std::vector<RvFigure>& figures, const char* when)
{
    for (const RvFigure& f : figures)
        EXPECT_EQ(ValueText(f.id, f.row), ExpectedText(f.id, f.value))
            << r.name << ", figure at line " << f.line << ": " << ItemLabel(f.id) << " row " << f.row << ", " << when;
}

void CRvReturnTest::CompareTyped(const RvReturn& r, const char* when)
{
    // The last value typed into each cell is what the record holds.
    std::set<std::pair<int, int>> seen;
    for (auto c = r.typed.rbegin(); c != r.typed.rend(); ++c) {
        if (!seen.insert({c->id, c->row}).second)
            continue;
        const std::string where = std::string(r.name) + ", typed at line " + std::to_string(c->line) + ": " +
                                  ItemLabel(c->id) + " row " + std::to_string(c->row) + ", " + when;
        if (c->icMode) {
            EXPECT_EQ(kittest::Mode(c->id, c->row), c->icMode) << where;
        }
        if (c->value || !c->icMode) {
            EXPECT_EQ(ValueText(c->id, c->row), ExpectedText(c->id, c->value)) << where;
        }
    }
}

bool CRvReturnTest::Save()
{
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    if (!ctrl || ctrl->WriteAll(0) != 1) {
        ADD_FAILURE() << "the record is not saved: " << ctrltest::LastMessage();
        return false;
    }
    return true;
}

std::string CRvReturnTest::Export()
{
    const std::filesystem::path out = Settings()->Dir() / "out.XML";
    CRvToKqExport exporter;
    EXPECT_EQ(exporter.Export(out.c_str(), 3), 1) << "the export fails: " << ctrltest::LastMessage();
    std::ifstream in(out, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void CRvReturnTest::CompareExport(const RvReturn& r, const std::string& bytes)
{
    for (const RvLeaf& l : r.exported)
        EXPECT_NE(bytes.find(l.text), std::string::npos)
            << r.name << ", leaf at line " << l.line << " not in the export file: " << l.text;
}

void CRvReturnTest::TypeSaveAndReopen(const RvReturn& r, long key)
{
    Type(r, r.typed);
    Compare(r, r.figures, "as typed");
    ASSERT_TRUE(Save());
    Close();
    ASSERT_TRUE(Open(key));
    CompareTyped(r, "after reopening");
    Compare(r, r.figures, "after reopening");
}

void CRvReturnTest::Run(const RvReturn& r)
{
    SCOPED_TRACE(testing::Message() << "return at line " << r.line << " (" << r.name << ")");
    const long key = Store(r);
    ASSERT_NE(key, 0);
    ASSERT_TRUE(Open(key));
    // Each sheet kind of the return is selected and its group open, or every
    // figure of its sheet would be missing.
    for (int kind : r.sheets) {
        ASSERT_EQ(CRvDataModelCtrl::IsKindSelected(kind), 1) << "sheet kind " << kind << " is not selected";
        CString group;
        GetDataModelCtrl()->SheetKubunToGroupModelName(kind, group);
        ASSERT_NE(GetDataModelCtrl()->IsGroupModelCreated(group.GetString()), 0)
            << "sheet kind " << kind << ": its group " << group.GetString() << " is not open";
    }
    ASSERT_NO_FATAL_FAILURE(TypeSaveAndReopen(r, key));
    if (!r.exported.empty())
        CompareExport(r, Export());
    Close();
}

}  // namespace returntest
