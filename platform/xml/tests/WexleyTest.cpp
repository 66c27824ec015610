#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/xml/Wexley.h"

namespace fs = std::filesystem;

namespace {

class XmlFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vanta-xml-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_EQ(WexleyCreateDocument(doc), 1);
        ASSERT_EQ(doc->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES), 1);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string PathOf(const char* name) const { return (dir / name).string(); }
    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    CLPComm<CWexleyDocument1> doc;
};

// Narrow literals are CP932: these are Shift_JIS bytes in a Shift_JIS file.
const std::string kSjisFile = std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n") +
                              "<Root>\n"
                              "  <ImpExp 区分=\"表\">\n"
                              "    <Item><HeaderName>金額</HeaderName></Item>\n"
                              "    <Item><HeaderName>ソ表</HeaderName><Required/></Item>\n"
                              "    <Other>x</Other>\n"
                              "  </ImpExp>\n"
                              "</Root>\n";

TEST_F(XmlFiles, ReadsElementsByNameIndexAndCountKeepingCp932Bytes)
{
    Write(PathOf("a.xml"), kSjisFile);
    ASSERT_EQ(doc->LoadFile(PathOf("a.xml").c_str()), 1) << doc->GetLastError().Describe();
    CLPComm<CWexleyTag1> root, impExp, item, any;
    ASSERT_EQ(doc->GetRootTag(root), 1);
    EXPECT_EQ(root->GetName(), "Root");
    ASSERT_EQ(root->GetTag("ImpExp", impExp), 1);
    EXPECT_EQ(impExp->GetTagCount("Item"), 2);
    EXPECT_EQ(impExp->GetTagCount(nullptr), 3);
    EXPECT_EQ(impExp->GetTagCount("item"), 0);  // names are case-sensitive

    ASSERT_EQ(impExp->GetTag("Item", 1, item), 1);
    // "ソ" and "表" carry the trail byte 0x5C; the bytes come back unchanged.
    EXPECT_EQ(std::string(item->GetTagValue("HeaderName", 0)), std::string("ソ表"));
    EXPECT_EQ(item->IsTagExist("Required", 0), 1);
    EXPECT_EQ(item->IsTagExist("Required", 1), 0);
    EXPECT_EQ(std::string(item->GetTagValue("Missing", 0)), "");
    EXPECT_EQ(impExp->GetTag("Item", 2, item), 0);

    ASSERT_EQ(impExp->GetTag(2, any), 1);
    EXPECT_EQ(any->GetName(), "Other");
    EXPECT_EQ(any->GetValue(), "x");

    CString attr;
    ASSERT_EQ(impExp->GetAttribute("区分", attr), 1);
    EXPECT_EQ(std::string(attr), std::string("表"));
    EXPECT_EQ(impExp->GetAttribute("none", attr), 0);
}

TEST_F(XmlFiles, MalformedOrMissingFilesAreRefusedWithTheirLineAndKeepTheDocument)
{
    ASSERT_EQ(doc->LoadText("<A><B>1</B></A>"), 1);
    struct Case {
        const char* name;
        std::string bytes;
        int line;
    } cases[] = {
        {"unclosed", "<A>\n<B>\n</A>\n", 3},
        {"mismatch", "<A>\n\n<B></C></A>", 3},
        {"noroot", "<?xml version=\"1.0\"?>\n", 2},
        // Only a regular file is read: a folder, and a named pipe without a
        // wait for a writer.
        {"folder", "", 0},
        {"pipe", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = PathOf(c.name);
        if (c.name == std::string("folder"))
            fs::create_directory(path);
        else if (c.name == std::string("pipe"))
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            Write(path, c.bytes);
        EXPECT_EQ(doc->LoadFile(path.c_str()), 0);
        EXPECT_EQ(doc->GetLastError().line, c.line);
        EXPECT_EQ(doc->GetLastError().file, path);
        EXPECT_NE(doc->GetLastError().Describe().find(path), std::string::npos);
        CLPComm<CWexleyTag1> root;
        ASSERT_EQ(doc->GetRootTag(root), 1);  // the document as it was
        EXPECT_EQ(root->GetName(), "A");
    }
    EXPECT_EQ(doc->LoadFile(PathOf("absent.xml").c_str()), 0);
    EXPECT_TRUE(doc->GetLastError().IsError());
}

TEST_F(XmlFiles, BuildsSavesAndReadsBackTheSameBytes)
{
    CLPComm<CWexleyTag1> root, child, again;
    ASSERT_EQ(doc->CreateRootTag("Root", root), 1);
    ASSERT_EQ(root->AddTag("名前", "値&<表>", child), 1);
    ASSERT_EQ(child->SetAttribute("種別", "\"ソ\""), 1);
    ASSERT_EQ(root->AddTag("Empty", again), 1);
    EXPECT_EQ(root->AddTag("", again), 0);

    std::string path = PathOf("out.xml");
    ASSERT_EQ(doc->SaveFile(path.c_str()), 1);
    std::string bytes = Read(path);
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 0), 0u);
    EXPECT_NE(bytes.find(std::string("<名前")), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);  // no temporary file left

    CLPComm<CWexleyDocument1> other;
    ASSERT_EQ(WexleyCreateDocument(other), 1);
    ASSERT_EQ(other->LoadFile(path.c_str()), 1);
    CLPComm<CWexleyTag1> r2, c2;
    ASSERT_EQ(other->GetRootTag(r2), 1);
    EXPECT_EQ(std::string(r2->GetTagValue("名前", 0)), std::string("値&<表>"));
    ASSERT_EQ(r2->GetTag("名前", c2), 1);
    CString attr;
    ASSERT_EQ(c2->GetAttribute("種別", attr), 1);
    EXPECT_EQ(std::string(attr), std::string("\"ソ\""));
    EXPECT_EQ(r2->IsTagExist("Empty", 0), 1);
}

// A text made only of blanks is a value: it is read, written and read back as
// it stands. Blanks between elements are no text of their parent.
TEST_F(XmlFiles, BlankTextsAreKeptAsTheyStand)
{
    struct Case {
        int line;
        std::string text;
    } cases[] = {
        {__LINE__, " "}, {__LINE__, "  "}, {__LINE__, "\t"}, {__LINE__, " \t "}, {__LINE__, " x "}, {__LINE__, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(doc->LoadText(("<R>\n  <V>" + c.text + "</V>\n  <W/>\n</R>\n").c_str()), 1);
        CLPComm<CWexleyTag1> root, v;
        ASSERT_EQ(doc->GetRootTag(root), 1);
        EXPECT_EQ(std::string(root->GetTagValue("V", 0)), c.text);
        EXPECT_EQ(std::string(root->GetValue()), "");  // the indentation is no text
        EXPECT_EQ(root->GetTagCount(nullptr), 2);

        // Built, saved and read again.
        CLPComm<CWexleyDocument1> built, again;
        ASSERT_EQ(WexleyCreateDocument(built), 1);
        ASSERT_EQ(built->CreateRootTag("R", root), 1);
        ASSERT_EQ(root->AddTag("V", c.text.c_str(), v), 1);
        ASSERT_EQ(root->AddTag("W", v), 1);
        const std::string path = PathOf("blank.xml");
        ASSERT_EQ(built->SaveFile(path.c_str()), 1);
        ASSERT_EQ(WexleyCreateDocument(again), 1);
        ASSERT_EQ(again->LoadFile(path.c_str()), 1);
        ASSERT_EQ(again->GetRootTag(root), 1);
        EXPECT_EQ(std::string(root->GetTagValue("V", 0)), c.text) << Read(path);
        EXPECT_EQ(std::string(root->GetValue()), "");
    }
}

TEST(XmlReferences, ElementsKeepTheirDocumentAliveAndCountReferences)
{
    CWexleyDocument1* raw = nullptr;
    EXPECT_EQ(WexleyCreateInstance(2, &raw), 0);
    EXPECT_EQ(raw, nullptr);
    ASSERT_EQ(WexleyCreateInstance(WEXLEY_IID_DOCUMENT1, &raw), 1);
    EXPECT_EQ(raw->GetRefCount(), 1);

    CLPComm<CWexleyTag1> child;
    {
        CLPComm<CWexleyDocument1> doc;
        doc.Attach(raw);
        ASSERT_EQ(doc->LoadText("<A><B>text</B></A>"), 1);
        CLPComm<CWexleyTag1> root;
        ASSERT_EQ(doc->GetRootTag(root), 1);
        ASSERT_EQ(root->GetTag("B", child), 1);
        EXPECT_EQ(raw->GetRefCount(), 3);  // ours and one per element

        CLPComm<CWexleyTag1> copy = child;
        EXPECT_EQ(child->GetRefCount(), 2);
        copy.Release();
        EXPECT_EQ(child->GetRefCount(), 1);

        // A new load does not free the nodes that references hold.
        ASSERT_EQ(doc->LoadText("<X/>"), 1);
    }
    EXPECT_EQ(child->GetValue(), "text");  // the document lives on through the element
}

}  // namespace

namespace {

// Saving goes through a private temporary file: a link planted at a name
// another user could guess is never written through, a file that is
// replaced keeps its mode, and a CP932 file name reaches the disk as UTF-8
// (read back by the same CP932 name).
TEST_F(XmlFiles, SavingIsSafeInAFolderOthersCanWrite)
{
    CLPComm<CWexleyTag1> root;
    ASSERT_EQ(doc->CreateRootTag("Root", root), 1);
    const std::string victim = PathOf("victim"), path = PathOf("out.XML");
    Write(victim, "precious");
    ASSERT_EQ(0, ::symlink(victim.c_str(), (path + ".tmp" + std::to_string(::getpid())).c_str()));
    Write(path, "old");
    ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
    ASSERT_EQ(doc->SaveFile(path.c_str()), 1) << doc->GetLastError().Describe();
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_NE(Read(path).find("<Root"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    const std::string cp932 = dir.string() + "/1001山田 太郎_令和6年分.XML";
    ASSERT_EQ(doc->SaveFile(cp932.c_str()), 1) << doc->GetLastError().Describe();
    EXPECT_TRUE(fs::exists(dir / fs::path(u8"1001山田 太郎_令和6年分.XML")));
    CLPComm<CWexleyDocument1> back;
    ASSERT_EQ(WexleyCreateDocument(back), 1);
    EXPECT_EQ(back->LoadFile(cp932.c_str()), 1) << back->GetLastError().Describe();
}

}  // namespace

namespace {

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A file that says it is UTF-8 (its declaration or a byte-order mark) is read
// as UTF-8 and held as CP932; a character CP932 has not is an error naming
// the line, never a wrong text. Shift_JIS files keep their bytes.
TEST_F(XmlFiles, TheDeclaredEncodingIsHonoured)
{
    const struct {
        int line;
        std::string bytes;
        const char* value;  // the text of <B> as CP932; null when refused
        int errorLine;
        const char* words;
    } cases[] = {
        {__LINE__, U8(u8"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A><B>山田 太郎</B></A>"), "山田 太郎", 0, ""},
        {__LINE__, U8(u8"<?xml version='1.0' encoding='utf-8'?><A><B>令和</B></A>"), "令和", 0, ""},
        {__LINE__, "\xEF\xBB\xBF" + U8(u8"<A><B>表</B></A>"), "表", 0, ""},
        {__LINE__, std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><A><B>表</B></A>"), "表", 0, ""},
        {__LINE__, std::string("<A><B>表</B></A>"), "表", 0, ""},
        {__LINE__, U8(u8"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A>\n<B>caf\u00e9 \U0001F600</B></A>"), nullptr, 3,
         "CP932 does not have"},
        {__LINE__, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><A><B>\x95\\</B></A>"), nullptr, 1,
         "not UTF-8"},
        {__LINE__, std::string("<?xml version=\"1.0\" encoding=\"EUC-JP\"?><A/>"), nullptr, 0, "euc-jp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string path = PathOf("in.xml");
        Write(path, c.bytes);
        CLPComm<CWexleyDocument1> in;
        ASSERT_EQ(WexleyCreateDocument(in), 1);
        ASSERT_EQ(in->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES), 1);
        if (!c.value) {
            EXPECT_EQ(in->LoadFile(path.c_str()), 0);
            EXPECT_EQ(in->GetLastError().line, c.errorLine);
            EXPECT_NE(in->GetLastError().Describe().find(c.words), std::string::npos) << in->GetLastError().Describe();
            continue;
        }
        ASSERT_EQ(in->LoadFile(path.c_str()), 1) << in->GetLastError().Describe();
        CLPComm<CWexleyTag1> root;
        ASSERT_EQ(in->GetRootTag(root), 1);
        EXPECT_EQ(std::string(root->GetTagValue("B", 0)), c.value);
        // Held as CP932, it is saved as Shift_JIS.
        ASSERT_EQ(in->SaveFile(PathOf("out.xml").c_str()), 1);
        EXPECT_NE(Read(PathOf("out.xml")).find(std::string("<B>") + c.value), std::string::npos);
        EXPECT_NE(Read(PathOf("out.xml")).find("Shift_JIS"), std::string::npos);
    }
}

}  // namespace

namespace {

// Children by name and position, walked forwards, backwards, mixed with
// other names and with children appended meanwhile, are always the right ones.
TEST_F(XmlFiles, ChildrenByPositionStayRightAsTheyAreWalked)
{
    ASSERT_EQ(doc->LoadText("<T><L>0</L><X>x0</X><L>1</L><L>2</L><X>x1</X></T>"), 1);
    CLPComm<CWexleyTag1> root, tag;
    ASSERT_EQ(doc->GetRootTag(root), 1);
    const struct {
        int line;
        const char* name;  // null: any name
        int index;
        const char* value;  // null: none
    } steps[] = {
        {__LINE__, "L", 0, "0"},      {__LINE__, "L", 2, "2"},     {__LINE__, "L", 1, "1"},
        {__LINE__, "X", 1, "x1"},     {__LINE__, "L", 2, "2"},     {__LINE__, nullptr, 4, "x1"},
        {__LINE__, nullptr, 1, "x0"}, {__LINE__, "L", 3, nullptr}, {__LINE__, "L", -1, nullptr},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        const int found = s.name ? root->GetTag(s.name, s.index, tag) : root->GetTag(s.index, tag);
        EXPECT_EQ(found, s.value ? 1 : 0);
        if (s.value && found) {
            EXPECT_EQ(std::string(tag->GetValue()), s.value);
        }
    }
    CLPComm<CWexleyTag1> added;
    ASSERT_EQ(root->AddTag("L", "3", added), 1);
    EXPECT_EQ(std::string(root->GetTagValue("L", 3)), "3");
    EXPECT_EQ(std::string(root->GetTagValue("L", 0)), "0");
}

}  // namespace

namespace {

// Element and attribute names are CP932 too. The second byte of "ソ" is "\",
// that of "ァ" "@", of "ミ" "~" and so on: marks that are no name characters
// of XML, yet here they are the trail of a double-byte character and the
// name goes on. Each name is written by the document itself and read back,
// and read from a file written elsewhere.
TEST_F(XmlFiles, NamesWithAnyTrailByteAreWrittenAndReadBack)
{
    const struct {
        int line;
        const char* name;
    } cases[] = {
        {__LINE__, "ァ"},      // 0x83 0x40
        {__LINE__, "ゼ"},      // 0x83 0x5B
        {__LINE__, "ソ"},      // 0x83 0x5C
        {__LINE__, "ゾ"},      // 0x83 0x5D
        {__LINE__, "タ"},      // 0x83 0x5E
        {__LINE__, "チ"},      // 0x83 0x60
        {__LINE__, "ボ"},      // 0x83 0x7B
        {__LINE__, "ポ"},      // 0x83 0x7C
        {__LINE__, "マ"},      // 0x83 0x7D
        {__LINE__, "ミ"},      // 0x83 0x7E
        {__LINE__, "申告区分"},  // 0x90 0x5C first
        {__LINE__, "A能力_2"},  // in the middle of a name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string name = c.name;
        CLPComm<CWexleyDocument1> built, back;
        CLPComm<CWexleyTag1> root, child;
        ASSERT_EQ(WexleyCreateDocument(built), 1);
        ASSERT_EQ(built->CreateRootTag(c.name, root), 1);
        ASSERT_EQ(root->AddTag(c.name, "ソ値", child), 1);
        ASSERT_EQ(child->SetAttribute(c.name, "表"), 1);
        const std::string path = PathOf("names.xml");
        ASSERT_EQ(built->SaveFile(path.c_str()), 1);

        const std::string written = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<" + name + ">\n  <" + name +
                                    " " + name + "=\"表\">ソ値</" + name + ">\n</" + name + ">\n";
        for (const std::string& file : {path, PathOf("other.xml")}) {
            if (file != path)
                Write(file, written);
            ASSERT_EQ(WexleyCreateDocument(back), 1);
            ASSERT_EQ(back->LoadFile(file.c_str()), 1) << back->GetLastError().Describe() << "\n" << Read(file);
            ASSERT_EQ(back->GetRootTag(root), 1);
            EXPECT_EQ(std::string(root->GetName()), name);
            ASSERT_EQ(root->GetTag(c.name, child), 1);
            EXPECT_EQ(std::string(child->GetValue()), std::string("ソ値"));
            CString attr;
            ASSERT_EQ(child->GetAttribute(c.name, attr), 1);
            EXPECT_EQ(std::string(attr), std::string("表"));
        }
    }
}

}  // namespace

namespace {

// Character references name characters of Unicode, whatever the file's
// encoding: they are read as the CP932 bytes of that character, as every
// other text. A reference to a character that CP932 has not, or to none at
// all, is an error naming the line, never bytes of another encoding.
// References inside CDATA are text; unknown entities stay as they stand.
TEST_F(XmlFiles, CharacterReferencesAreReadAsCp932)
{
    const std::string sjis = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n";
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const struct {
        int line;
        std::string head;
        std::string text;   // of <B> and of its attribute a
        const char* value;  // CP932; null when refused
        int errorLine;
    } cases[] = {
        {__LINE__, sjis, "&#x3042;", "あ", 0},
        {__LINE__, sjis, "&#12354;&#x8868;", "あ表", 0},
        {__LINE__, sjis, "&#x30BD;&#x30DF;", "ソミ", 0},  // 0x83 0x5C, 0x83 0x7E
        {__LINE__, sjis, "&#xFF76;", "ｶ", 0},
        {__LINE__, sjis, "x&#65;&#x42;&#10;y", "xAB\ny", 0},
        {__LINE__, sjis, "&lt;&gt;&amp;&quot;&apos;", "<>&\"'", 0},
        {__LINE__, sjis, "&amp;#x3042;", "&#x3042;", 0},
        {__LINE__, sjis, "&foo; &#; &#x; &#12", "&foo; &#; &#x; &#12", 0},
        {__LINE__, utf8, "&#x5C71;&#x7530;", "山田", 0},
        {__LINE__, "", "表&#x3042;", "表あ", 0},
        {__LINE__, sjis, "&#x1F600;", nullptr, 4},
        {__LINE__, sjis, "a&#0;b", nullptr, 4},
        {__LINE__, sjis, "&#xD800;", nullptr, 4},
        {__LINE__, sjis, "&#x110000;", nullptr, 4},
        {__LINE__, sjis, "&#99999999999999999999;", nullptr, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        for (bool inAttribute : {false, true}) {
            SCOPED_TRACE(inAttribute ? "attribute" : "text");
            const std::string body = inAttribute ? "<A>\n\n<B a=\"" + c.text + "\"/></A>" : "<A>\n\n<B>" + c.text + "</B></A>";
            ASSERT_EQ(doc->LoadText("<Old/>"), 1);
            if (!c.value) {
                EXPECT_EQ(doc->LoadText((c.head + body).c_str()), 0);
                EXPECT_EQ(doc->GetLastError().line, c.errorLine) << doc->GetLastError().Describe();
                CLPComm<CWexleyTag1> root;
                ASSERT_EQ(doc->GetRootTag(root), 1);
                EXPECT_EQ(std::string(root->GetName()), "Old");
                continue;
            }
            ASSERT_EQ(doc->LoadText((c.head + body).c_str()), 1) << doc->GetLastError().Describe();
            CLPComm<CWexleyTag1> root, b;
            ASSERT_EQ(doc->GetRootTag(root), 1);
            ASSERT_EQ(root->GetTag("B", b), 1);
            CString attr;
            EXPECT_EQ(inAttribute ? (b->GetAttribute("a", attr), std::string(attr)) : std::string(b->GetValue()),
                      std::string(c.value));
        }
    }
    // Inside CDATA a reference is text.
    ASSERT_EQ(doc->LoadText("<A><B><![CDATA[&#x3042;&amp;]]></B></A>"), 1);
    CLPComm<CWexleyTag1> root;
    ASSERT_EQ(doc->GetRootTag(root), 1);
    EXPECT_EQ(std::string(root->GetTagValue("B", 0)), "&#x3042;&amp;");
}

}  // namespace

namespace {

// A text with line ends of either kind is read back as it was saved: a file
// reader turns a carriage return of the file into a line feed, so the
// document writes the ones of its texts as references.
TEST_F(XmlFiles, CarriageReturnsInTextsSurviveSaving)
{
    const struct {
        int line;
        const char* text;
    } cases[] = {
        {__LINE__, "一行目\r\n二行目"}, {__LINE__, "\r"}, {__LINE__, "a\rb\nc\r\n"}, {__LINE__, "ソ\r\n表"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CLPComm<CWexleyTag1> root, v, w;
        ASSERT_EQ(doc->CreateRootTag("R", root), 1);
        ASSERT_EQ(root->AddTag("V", c.text, v), 1);
        ASSERT_EQ(root->AddTag("W", w), 1);
        ASSERT_EQ(w->SetAttribute("a", c.text), 1);
        const std::string path = PathOf("cr.xml");
        ASSERT_EQ(doc->SaveFile(path.c_str()), 1);
        CLPComm<CWexleyDocument1> back;
        ASSERT_EQ(WexleyCreateDocument(back), 1);
        ASSERT_EQ(back->LoadFile(path.c_str()), 1) << back->GetLastError().Describe();
        ASSERT_EQ(back->GetRootTag(root), 1);
        EXPECT_EQ(std::string(root->GetTagValue("V", 0)), std::string(c.text));
        ASSERT_EQ(root->GetTag("W", w), 1);
        CString attr;
        ASSERT_EQ(w->GetAttribute("a", attr), 1);
        EXPECT_EQ(std::string(attr), std::string(c.text));
    }
}

}  // namespace

namespace {

// Nesting costs the saved text what it holds and no more: a document 5,000
// elements deep is written in well under a megabyte (indented by level it
// would take some fifty), and it reads back whole.
TEST_F(XmlFiles, DeepDocumentsAreSavedInLinearSpace)
{
    CLPComm<CWexleyTag1> at, child;
    ASSERT_EQ(doc->CreateRootTag("R", at), 1);
    for (int depth = 0; depth < 5000; ++depth) {
        ASSERT_EQ(at->AddTag("d", child), 1);
        at = child;
    }
    ASSERT_EQ(at->SetValue("底"), 1);
    const std::string text(doc->GetText());
    EXPECT_LT(text.size(), 1000000u);

    CLPComm<CWexleyDocument1> back;
    ASSERT_EQ(WexleyCreateDocument(back), 1);
    ASSERT_EQ(back->LoadText(text.c_str()), 1) << back->GetLastError().Describe();
    ASSERT_EQ(back->GetRootTag(at), 1);
    int depth = 0;
    while (at->GetTag("d", child)) {
        at = child;
        ++depth;
    }
    EXPECT_EQ(depth, 5000);
    EXPECT_EQ(std::string(at->GetValue()), std::string("底"));
}

// A file that cannot be written says what, why and what to do in the system's
// own text: the path in the reason is CP932 as the caller gave it, never the
// file system's UTF-8.
TEST_F(XmlFiles, AFailedSaveSaysWhyInTheSystemsText)
{
    CLPComm<CWexleyTag1> root;
    ASSERT_EQ(doc->CreateRootTag("Root", root), 1);
    const std::string cp932 = dir.string() + "/absent/" + "1001山田 太郎_令和6年分.XML";
    EXPECT_EQ(doc->SaveFile(cp932.c_str()), 0);
    const std::string message = doc->GetLastError().message;
    EXPECT_EQ(message, "ファイル「" + cp932 + "」を作れません（" + std::strerror(ENOENT) +
                           "）。書き込みのできるフォルダーか確かめてください。");
    EXPECT_NE(message.find(cp932), std::string::npos) << message;
}

}  // namespace
