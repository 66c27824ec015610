// The item catalogue: its format, the item-name converter over it, the real
// catalogue of DataModel/catalogue and the kind map the build derives from it.
#include "DbTestKit.h"

#include "DataModel/catalogue/RvKindMapTable.h"
#include "platform/fs/tests/FsTestKit.h"
#include "storage/CmxDataModelInf.h"

#include <csignal>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dbtest;

TEST(CatalogueFormat, ReadsCommentsBlanksAndEveryField)
{
    CItemCatalogue c;
    std::string error;
    ASSERT_TRUE(
        c.LoadText("# head\r\n\n20 Beta text n RvB 43  # trailing comment\r\n"
                   "\t10\tAlpha\tamount\t1\tRvA\t4\n15 Gamma date 1 RvA ic\n16 Group none n RvB -\n"
                   "17 Lines amount n4 RvB 42",
                   "cat.map", &error, CatalogueForm::Fragment))
        << error;
    ASSERT_EQ(5u, c.Items().size());
    EXPECT_EQ(10, c.Items().front().id);  // ascending whatever the file order
    const CItemCatalogueEntry* beta = c.FindName("Beta");
    ASSERT_NE(nullptr, beta);
    EXPECT_EQ(20, beta->id);
    EXPECT_EQ(CatValueType::Text, beta->type);
    EXPECT_TRUE(beta->repeating);
    EXPECT_EQ(43, beta->kind);
    EXPECT_EQ(3, beta->line);
    EXPECT_TRUE(c.FindId(15)->inputCalc);
    EXPECT_EQ(0, c.FindId(16)->kind);
    // A count of rows is a repeating item that opens with at least that many.
    EXPECT_EQ(0, beta->fixedRows);
    EXPECT_TRUE(c.FindId(17)->repeating);
    EXPECT_EQ(4, c.FindId(17)->fixedRows);
    EXPECT_EQ(42, c.FindId(17)->kind);
    EXPECT_EQ((std::vector<int>{10, 15}), *c.ItemsOfModel("RvA"));
    EXPECT_EQ(nullptr, c.ItemsOfModel("RvC"));
    EXPECT_EQ(nullptr, c.FindId(11));
    EXPECT_EQ(nullptr, c.FindName("alpha"));  // lookups keep the case
}

// Every malformed line is refused with the file and the line.
TEST(CatalogueFormat, MalformedLinesNameFileAndLine)
{
    const struct {
        const char* line;
        const char* words;
    } cases[] = {
        {"1 A amount 1 RvA", "6 fields"},
        {"1 A text 1 RvA 6 enc x y z w", "found 11"},  // counted past the fields kept
        {"0 A amount 1 RvA 4", "1 to 65535"},
        {"65536 A amount 1 RvA 4", "1 to 65535"},
        {"x A amount 1 RvA 4", "item ID"},
        {"1 A-B amount 1 RvA 4", "identifier"},
        {"1 A number 1 RvA 4", "type"},
        {"1 A amount 2 RvA 4", "rows"},
        {"1 A amount 4 RvA 42", "rows"},  // a count is written n<count>
        {"1 A amount n0 RvA 42", "rows"},
        {"1 A amount n04 RvA 42", "rows"},
        {"1 A amount n65536 RvA 42", "rows"},
        {"1 A amount n4x RvA 42", "rows"},
        {"1 A amount n4 RvA 4", "kind 4 makes a amount, not a repeating amount"},
        {"1 A amount 1 Rv.A 4", "model"},
        {"1 A amount 1 RvA 93", "kind"},
        {"1 A amount 1 RvA 42", "repeating amount"},
        {"1 A text 1 RvA 4", "kind 4 makes a amount"},
        {"1 A flag 1 RvA ic", "input-or-calculated"},
        {"2 B amount 1 RvA 4", "listed already on line 2"},      // the ID of line 2
        {"3 alpha amount 1 RvA 4", "listed already on line 2"},  // a name differing in case only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CItemCatalogue cat;
        std::string error;
        const std::string first =
            std::string(c.line).rfind("2 ", 0) == 0 ? "2 Alpha amount 1 RvA 4\n" : "1 Alpha amount 1 RvA 4\n";
        EXPECT_FALSE(cat.LoadText("# x\n" + first + c.line + "\n", "cat.map", &error, CatalogueForm::Fragment));
        EXPECT_TRUE(cat.IsEmpty());
        if (std::string(c.words).find("listed already") != std::string::npos)
            EXPECT_EQ(0u, error.find("cat.map:3: ")) << error;
        else
            EXPECT_NE(std::string::npos, error.find("cat.map:")) << error;
        EXPECT_NE(std::string::npos, error.find(c.words)) << error;
    }
}

// A catalogue ends with "end <count>": one that is empty, cut at a line end,
// cut inside a line or counted wrong is refused, so that a record never
// opens without the items a lost tail held.
TEST(CatalogueFormat, OnlyAWholeCatalogueIsRead)
{
    const std::string whole = CItemCatalogue::Seal("# x\n1 Alpha amount 1 RvA 4\n2 Beta text 1 RvA 6\n");
    ASSERT_EQ("# x\n1 Alpha amount 1 RvA 4\n2 Beta text 1 RvA 6\nend 2\n", whole);
    const struct {
        int line;
        std::string text;
        const char* words;
    } cases[] = {
        {__LINE__, "", "is empty"},
        {__LINE__, "# only a comment\n", "is empty"},
        {__LINE__, whole.substr(0, whole.find("2 Beta")), "is cut short"},  // at a line end
        {__LINE__, whole.substr(0, whole.size() - 3), "closing line is"},   // inside the closing line
        {__LINE__, whole.substr(0, whole.find("RvA 6")), "6 fields"},       // inside an item line
        {__LINE__, "1 Alpha amount 1 RvA 4\nend 2\n", "counts 2 items, but the file holds 1"},
        {__LINE__, whole + "3 Gamma text 1 RvA 6\n", "follows the closing line"},
        {__LINE__, "1 Alpha amount 1 RvA 4\nend two\n", "closing line is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CItemCatalogue cat;
        std::string error;
        EXPECT_FALSE(cat.LoadText(c.text, "cat.map", &error));
        EXPECT_TRUE(cat.IsEmpty());
        EXPECT_EQ(0u, error.find("cat.map")) << error;
        EXPECT_NE(std::string::npos, error.find(c.words)) << error;
    }
    CItemCatalogue cat;
    std::string error;
    EXPECT_TRUE(cat.LoadText(whole + "# after the end\n\n", "cat.map", &error)) << error;
    EXPECT_EQ(2u, cat.Items().size());
    // A fragment is the build's source: it has no closing line.
    EXPECT_FALSE(cat.LoadText(whole, "frag.map", &error, CatalogueForm::Fragment));
    EXPECT_NE(std::string::npos, error.find("no closing line")) << error;
}

// A named pipe in place of the catalogue is refused at once: opening it to
// read would wait for a writer that never comes. The read runs in a child
// process, so that a wait fails the test instead of hanging it.
TEST(CatalogueFormat, APipeInPlaceOfTheFileIsRefusedAtOnce)
{
    TempFolder folder;
    const std::string pipe = folder.File("Rv52Data.map");
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    const std::optional<bool> refused = FsAnswerInAChild([&] {
        CItemCatalogue cat;
        std::string error;
        return !cat.LoadFile(pipe, "Rv52Data.map", &error) && error.find("Rv52Data.map") == 0;
    });
    ASSERT_TRUE(refused.has_value()) << "the read waited on the pipe";
    EXPECT_TRUE(*refused);
}

TEST(Converter, MapsNamesAndIdsBothWays)
{
    TempFolder folder;
    const std::string path = folder.File("Rv52Data.map");
    WriteFile(path, CItemCatalogue::Seal(kCatalogue));
    CmxDataModelInf conv;
    ASSERT_EQ(1, conv.Init(path.c_str())) << LastMessage();
    int id = 0;
    EXPECT_EQ(1, conv.GetDIDValue("VqDataKey", id));
    EXPECT_EQ(232, id);
    EXPECT_EQ(0, conv.GetDIDValue("NoSuchItem", id));
    EXPECT_EQ(-1, id);
    EXPECT_EQ(-1, conv.GetDIDValue("vqdatakey"));
    EXPECT_EQ(CString("RvRows_Kind"), conv.GetDIDString(400));
    CString name("left");
    EXPECT_EQ(0, conv.GetDIDString(399, name));
    EXPECT_TRUE(name.IsEmpty());
}

TEST(Converter, AMissingOrMalformedCatalogueIsAClearError)
{
    TempFolder folder;
    CmxDataModelInf conv;
    const std::string missing = folder.File("none.map");
    EXPECT_EQ(0, conv.Init(missing.c_str()));
    EXPECT_EQ("ESA040", LastCode());
    EXPECT_NE(std::string::npos, LastMessage().find(missing));
    EXPECT_EQ(0, conv.IsInit());
    EXPECT_EQ(-1, conv.GetDIDValue("VqDataKey"));

    const std::string bad = folder.File("bad.map");
    WriteFile(bad, "1 A amount 1 RvA 4\n2 B amount\n");
    EXPECT_EQ(0, conv.Init(bad.c_str()));
    EXPECT_NE(std::string::npos, LastMessage().find(bad + ":2:")) << LastMessage();

    // A file that was read whole once and is cut later is read again and refused.
    const std::string cut = folder.File("cut.map");
    const std::string whole = CItemCatalogue::Seal(kCatalogue);
    WriteFile(cut, whole);
    ASSERT_EQ(1, conv.Init(cut.c_str())) << LastMessage();
    WriteFile(cut, whole.substr(0, whole.rfind("end ")));
    EXPECT_EQ(0, conv.Init(cut.c_str()));
    EXPECT_EQ("ESA040", LastCode());
    EXPECT_NE(std::string::npos, LastMessage().find("cut short")) << LastMessage();
    EXPECT_EQ(0, conv.IsInit());

    if (::geteuid() != 0) {  // root reads whatever the mode says
        WriteFile(cut, whole);
        ::chmod(cut.c_str(), 0);
        EXPECT_EQ(0, conv.Init(cut.c_str()));
        EXPECT_NE(std::string::npos, LastMessage().find("Permission denied")) << LastMessage();
    }
}

TEST(Converter, ScreenMapsGiveTheItemOfAControl)
{
    TempFolder folder;
    const std::string path = folder.File("Rv52Screen.map");
    WriteFile(path, "# sheet control item row\n100 1001 4 0\n100 1002 261 2  # a row\n200 1001 9 0\n");
    CmxGidConv conv;
    ASSERT_EQ(1, conv.Init(path.c_str()));
    EXPECT_EQ(1, conv.Open(100));
    const struct {
        unsigned control;
        int result, item, row;
    } cases[] = {{1001, 1, 4, 0}, {1002, 1, 261, 2}, {1003, 0, -1, 0}};
    for (const auto& c : cases) {
        int item = 7, row = 7;
        EXPECT_EQ(c.result, conv.ConvGid2Did(c.control, &item, &row));
        EXPECT_EQ(c.item, item);
        EXPECT_EQ(c.row, row);
    }
    EXPECT_EQ(1, conv.Open(200));
    int item = 0;
    EXPECT_EQ(1, conv.ConvGid2Did(1001, &item, nullptr));
    EXPECT_EQ(9, item);
    EXPECT_EQ(0, conv.Open(300));

    WriteFile(path, "100 1001 4\n");
    EXPECT_EQ(0, conv.Init(path.c_str()));
    EXPECT_NE(std::string::npos, LastMessage().find(path + ":1:"));
}

// --- the real catalogue ---------------------------------------------------------------------

class RealCatalogue : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, conv.Init(VANTA_CATALOGUE_FILE)) << LastMessage(); }
    CmxDataModelInf conv;
};

TEST_F(RealCatalogue, HoldsTheNamesTheSystemGivesItsItems)
{
    const struct {
        const char* name;
        int id;
    } cases[] = {
        {"VqDataKey", 232},
        {"CustomizeFlag", 1},
        {"KomonsakiCode", 2},
        {"CmEN16_KomonsakiName", 4},
        {"SinkokushoKubun", 6},
        {"SinkokuDate", 10},
        {"CmENEA_NationalIdentificationNumber", 24},
        {"HaiguSeinengappi", 81},
        {"P_00011", 216},
        {"P_00024", 230},
        {"ShibouKakuteiShinkoku", 170},
        {"KoseiSeikyusho", 172},
        {"RvCyouhyouSelJyoutaiDB", 373},
        {"RvCyouhyouSinkokusyoKubun", 375},
        {"RvKihon_HonninSeinengappiGg", 62},
        {"RvCyouhyouSel_Struct", 376},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.id, conv.GetDIDValue(c.name)) << c.name;
}

TEST_F(RealCatalogue, TheKindMapIsItsPlainItemsInOrder)
{
    const CItemCatalogue& cat = *conv.GetCatalogue();
    int plain = 0;
    for (const CItemCatalogueEntry& e : cat.Items())
        plain += e.kind != 0 ? 1 : 0;
    ASSERT_EQ(plain, kRvKindMapCount);
    int previous = 0;
    for (int i = 0; i < kRvKindMapCount; ++i) {
        const int id = kRvKindMapTable[i][0];
        EXPECT_GT(id, previous);
        previous = id;
        const CItemCatalogueEntry* e = cat.FindId(id);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(e->kind, kRvKindMapTable[i][1]) << id;
    }
    EXPECT_EQ(-1, kRvKindMapTable[kRvKindMapCount][0]);
    // Rows the factory head relies on.
    const struct {
        int id, kind;
    } telling[] = {{1, 4},    {232, 4},  {2, 6},    {12, 19},  {13, 20}, {14, 21},
                   {360, 42}, {375, 42}, {371, 54}, {372, 54}, {373, 54}};
    for (const auto& t : telling) {
        ASSERT_NE(nullptr, cat.FindId(t.id)) << t.id;
        EXPECT_EQ(t.kind, cat.FindId(t.id)->kind) << t.id;
    }
}

// The tables of the catalogue's items, registered as the controller registers
// them, can be stored.
TEST_F(RealCatalogue, ItsTablesCanBeStored)
{
    TempFolder folder;
    CVorrCommonDatabase common;
    ASSERT_EQ(1, common.Open(folder.path.c_str(), 1));
    ASSERT_EQ(1, common.CreateDatabase("bop1", "Bop One", 1));
    CBrelBaseModel m(VANTA_CATALOGUE_FILE);
    m.SetPrefix("SYOTOKU", "Rv52");
    m.SetDataKeyID(232);
    const CmxFormatStringTag none[] = {{-1, 0}};
    const CmxFormatStringTag key[] = {{232, 0}, {-1, 0}};
    ASSERT_EQ(1, m.TableInfoEntry("RvMaster_Cyouhyou", 1, "", none, "RvMaster_Cyouhyou_AutoNum"));
    ASSERT_EQ(1, m.TableInfoEntry("RvFuyouItiran", 2, "VqDataKey = %d", key, "RvKihon_Fuyou_AutoNumber"));
    ASSERT_EQ(1, m.TableInfoEntry("RvCyouhyou_SelectJyoutai", 2, "VqDataKey = %d", key, "RvCyouhyouAutoNumber"));
    m.DBInitialize(folder.path.c_str(), "bop1");
    ASSERT_EQ(1, m.DBOpen()) << LastMessage();
    const std::vector<std::string> cols = m.GetSession()->TableColumns("RvCyouhyou_SelectJyoutai");
    for (const char* c : {"VqDataKey", "RvCyouhyouAutoNumber", "RvCyouhyouSelJyoutaiDB", "RvCyouhyouSinkokusyoKubun"})
        EXPECT_NE(cols.end(), std::find(cols.begin(), cols.end(), c)) << c;
    m.DBClose();
}

namespace {

// Each line, the second of a fragment after a comment, is refused on that
// line with the words of its case.
struct RefusedLine {
    int line;
    std::string text;
    const char* words;
};
void ExpectRefusedOnItsLine(std::initializer_list<RefusedLine> cases)
{
    for (const RefusedLine& k : cases) {
        SCOPED_TRACE(k.line);
        CItemCatalogue cat;
        std::string error;
        EXPECT_FALSE(cat.LoadText("# x\n" + k.text + "\n", "cat.map", &error, CatalogueForm::Fragment));
        EXPECT_TRUE(cat.IsEmpty());
        EXPECT_EQ(0u, error.find("cat.map:2: ")) << error;
        EXPECT_NE(std::string::npos, error.find(k.words)) << error;
    }
}

}  // namespace

// An input stored nowhere carries its reason after its kind; the reason is
// one of three words, and a line holds this mark or "enc", never both.
TEST(CatalogueFormat, TheMarkOfAnUnstoredInput)
{
    CItemCatalogue c;
    std::string error;
    ASSERT_TRUE(
        c.LoadText("1 Shown amount 1 RvA 4 unstored:view\n2 Lines text n RvA 43 unstored:filled\n"
                   "3 Choice amount 1 RvA ic unstored:working\n4 Kept amount 1 RvA 4\n",
                   "cat.map", &error, CatalogueForm::Fragment))
        << error;
    EXPECT_EQ(CatUnstored::View, c.FindId(1)->unstored);
    EXPECT_EQ(CatUnstored::Filled, c.FindId(2)->unstored);
    EXPECT_EQ(43, c.FindId(2)->kind);
    EXPECT_EQ(CatUnstored::Working, c.FindId(3)->unstored);
    EXPECT_TRUE(c.FindId(3)->inputCalc);
    EXPECT_EQ(CatUnstored::No, c.FindId(4)->unstored);
    EXPECT_FALSE(c.FindId(1)->enciphered);
    EXPECT_STREQ("working", CItemCatalogue::UnstoredName(CatUnstored::Working));
    ExpectRefusedOnItsLine({
        {__LINE__, "1 A amount 1 RvA 4 unstored:", "none of view, filled, working"},
        {__LINE__, "1 A amount 1 RvA 4 unstored:View", "none of view, filled, working"},
        {__LINE__, "1 A amount 1 RvA 4 unstored:print", "none of view, filled, working"},
        {__LINE__, "1 A amount 1 RvA 4 unstored", "is not \"enc\""},
        {__LINE__, "1 A text 1 RvA 6 enc unstored:view", "found 8"},
        {__LINE__, "1 A text 1 RvA 6 unstored:view enc", "found 8"},
    });
}

// A text item that holds what an enciphered item holds carries the mark
// "enc" after its kind; the mark goes on a text item only, never on one whose
// name enciphers it already, and its column "CmENEA_<name>" must be a name.
TEST(CatalogueFormat, TheMarkOfAnEncipheredCopy)
{
    CItemCatalogue c;
    std::string error;
    ASSERT_TRUE(c.LoadText("1 Copy text 1 RvA - enc\n2 Rows text n RvA 43 enc\n3 Plain text 1 RvA ic\n", "cat.map",
                           &error, CatalogueForm::Fragment))
        << error;
    EXPECT_TRUE(c.FindId(1)->enciphered);
    EXPECT_TRUE(c.FindId(2)->enciphered);
    EXPECT_EQ(43, c.FindId(2)->kind);
    EXPECT_FALSE(c.FindId(3)->enciphered);
    const std::string sixty(60, 'A');
    ExpectRefusedOnItsLine({
        {__LINE__, "1 Copy amount 1 RvA - enc", "only a text item"},
        {__LINE__, "1 Copy text 1 RvA - sealed", "is not \"enc\""},
        {__LINE__, "1 CmENEA_Copy text 1 RvA - enc", "enciphered already"},
        {__LINE__, "1 CmEN16_Copy text 1 RvA 6 enc", "enciphered already"},
        {__LINE__, "1 " + sixty + " text 1 RvA - enc", "longer than 63"},
        {__LINE__, "1 Copy text 1 RvA - enc x", "6 fields"},
    });
}
