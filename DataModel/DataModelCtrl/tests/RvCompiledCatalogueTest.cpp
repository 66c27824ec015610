// The installed catalogue compiled into the library: a map file that holds
// its text byte for byte is answered from the compiled tables, which give
// exactly what a reading of the text gives; any other text is read as it
// stands.
#include "DataModel/DataModelCtrl/tests/fixtures/RvInstalledCatalogueKit.h"
#include "storage/CmxDataModelInf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using ctrltest::InstalledCatalogueFile;

// The catalogue installed beside the test program, as every reader of it
// gets it.
const CItemCatalogue& InstalledCatalogue()
{
    static const std::shared_ptr<const CItemCatalogue> catalogue = [] {
        std::string error;
        auto c = ItemCatalogueShared(InstalledCatalogueFile(), "Rv52Data.map", &error);
        if (!c) {
            ADD_FAILURE() << error;
            c = std::make_shared<CItemCatalogue>();
        }
        return c;
    }();
    return *catalogue;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file of its own in the temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(const std::string& text)
    {
        char pattern[] = "/tmp/vanta-compiled-XXXXXX";
        const int fd = ::mkstemp(pattern);
        m_path = pattern;
        if (fd >= 0) {
            const ssize_t n = ::write(fd, text.data(), text.size());
            (void)n;
            ::close(fd);
        }
    }
    ~TempFile() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Both catalogues entry by entry, field by field.
void ExpectSameEntries(const CItemCatalogue& read, const CItemCatalogue& compiled)
{
    ASSERT_EQ(read.Items().size(), compiled.Items().size());
    for (std::size_t i = 0; i < read.Items().size(); ++i) {
        const CItemCatalogueEntry& a = read.Items()[i];
        const CItemCatalogueEntry& b = compiled.Items()[i];
        SCOPED_TRACE("item " + std::to_string(a.id) + " (" + std::string(a.name) + ")");
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.repeating, b.repeating);
        EXPECT_EQ(a.fixedRows, b.fixedRows);
        EXPECT_EQ(a.model, b.model);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.inputCalc, b.inputCalc);
        EXPECT_EQ(a.enciphered, b.enciphered);
        EXPECT_EQ(a.unstored, b.unstored);
        EXPECT_EQ(a.line, b.line);
    }
}

// The installed file, opened as any program opens it, is the compiled
// catalogue; the same text with a comment line added at its end (which
// changes no item) is read from its text. Every lookup answers alike.
TEST(CompiledCatalogue, AnswersEveryLookupAsAReadingOfItsTextDoes)
{
    const CItemCatalogue& installed = InstalledCatalogue();
    ASSERT_NE(installed.Compiled(), nullptr) << "the installed catalogue is not the library's compiled one";

    const std::string text = ReadAll(InstalledCatalogueFile());
    CItemCatalogue read;
    std::string error;
    ASSERT_TRUE(read.LoadText(text + "# read from the text\n", "Rv52Data.map", &error)) << error;
    ASSERT_EQ(read.Compiled(), nullptr);
    ExpectSameEntries(read, installed);

    for (const CItemCatalogueEntry& e : read.Items()) {
        ASSERT_EQ(installed.FindId(e.id), &installed.Items()[&e - read.Items().data()]) << e.id;
        const CItemCatalogueEntry* byName = installed.FindName(e.name);
        ASSERT_NE(byName, nullptr) << e.name;
        EXPECT_EQ(byName->id, e.id) << e.name;
    }
    for (int id : {0, 27155, 65535, -1})
        EXPECT_EQ(installed.FindId(id), read.FindId(id)) << id;
    for (const char* name : {"", "rvkihon_nenrei", "KomonsakiCod", "KomonsakiCodes", "zzz"})
        EXPECT_EQ(installed.FindName(name), nullptr) << name;

    ASSERT_EQ(read.Tables().models.size(), installed.Tables().models.size());
    for (const CItemCatalogueModel& m : read.Tables().models) {
        const CItemIdList* ids = installed.ItemsOfModel(m.name);
        ASSERT_NE(ids, nullptr) << m.name;
        EXPECT_EQ(*ids, std::vector<int>(m.ids.begin(), m.ids.end())) << m.name;
    }
    EXPECT_EQ(installed.ItemsOfModel("RvNoSuchModel"), nullptr);
}

// A copy of the installed file anywhere is the same catalogue; a file that
// differs from it in one byte is read from its text, and what it says holds.
TEST(CompiledCatalogue, OnlyTheSameBytesAreAnsweredFromTheLibrary)
{
    const std::string text = ReadAll(InstalledCatalogueFile());
    const std::string line = "\n232    VqDataKey ";
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << "the data-key line is not where the test looks for it";

    const TempFile copy(text);
    std::string error;
    const auto same = ItemCatalogueShared(copy.Path(), "copy.map", &error);
    ASSERT_NE(same, nullptr) << error;
    EXPECT_EQ(same->Compiled(), InstalledCatalogue().Compiled());

    // The data key's name with its last letter in capitals: the converter
    // knows the name of the file, not the compiled one.
    std::string changed = text;
    changed[at + line.size() - 2] = 'Y';
    const TempFile other(changed);
    CmxDataModelInf conv;
    ASSERT_EQ(conv.Init(other.Path().c_str()), 1);
    ASSERT_NE(conv.GetCatalogue(), nullptr);
    EXPECT_EQ(conv.GetCatalogue()->Compiled(), nullptr);
    EXPECT_EQ(conv.GetDIDValue("VqDataKeY"), 232);
    EXPECT_EQ(conv.GetDIDValue("VqDataKey"), -1);

    // Without its last line end the file is read from its text, item for
    // item the same; without its closing line it is refused as any
    // catalogue cut short is, though every item line is the compiled one's.
    CItemCatalogue unended;
    ASSERT_TRUE(unended.LoadText(text.substr(0, text.size() - 1), "unended.map", &error)) << error;
    EXPECT_EQ(unended.Compiled(), nullptr);
    ExpectSameEntries(unended, InstalledCatalogue());
    CItemCatalogue cut;
    EXPECT_FALSE(cut.LoadText(text.substr(0, text.rfind("end ")), "cut.map", &error));
    EXPECT_NE(error.find("is cut short"), std::string::npos) << error;
    EXPECT_TRUE(cut.IsEmpty());
}

}  // namespace
