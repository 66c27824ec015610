#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "interchange/CmTxLocalizeText.h"
#include "interchange/tests/CmTxImportTestKit.h"

namespace {

using namespace pelluxtest;

class ImportRead : public ImportEnv {
protected:
    // The text of the box that the code shows.
    static std::string TextOf(const char* code)
    {
        static const std::pair<const char*, int> numbers[] = {{"EC_01", 0}, {"EC_11", 1}, {"EC_21", 2},
                                                              {"EC_22", 3}, {"EC_23", 4}, {"EC_31", 5}};
        for (const auto& [c, n] : numbers)
            if (std::string(c) == code)
                return Str(CmTxGetLocalizeMessage(n)) + ";";
        return "";
    }
    // Reads the file and checks its head: "" when both pass, else the text
    // of the box shown.
    std::string ReadAndCheck(const std::string& xml)
    {
        TestImport import(nullptr, map.c_str());
        import.SetFunctionID(7);
        import.SetXMLFileName(folder.Write("in.xml", xml).c_str());
        if (import.ReadXMLFile())
            import.XMLFileSystemErrorCheck();
        return Shown();
    }
};

TEST_F(ImportRead, HeadChecks)
{
    struct Case {
        const char* name;
        Head head;
        const char* code;  // "" passes
    };
    auto with = [](auto change) {
        Head h;
        change(h);
        return h;
    };
    const Case cases[] = {
        {"a proper head", Head(), ""},
        {"version 1", with([](Head& h) { h.version = "1"; }), ""},
        {"version 1.1", with([](Head& h) { h.version = "1.1"; }), "EC_22"},
        {"version 2", with([](Head& h) { h.version = "2"; }), "EC_22"},
        {"prefix in lower case", with([](Head& h) { h.prefix = "pfx"; }), ""},
        {"prefix of another program", with([](Head& h) { h.prefix = "OTHER"; }), "EC_21"},
        {"function ID with a blank after it", with([](Head& h) { h.functionId = "7 "; }), ""},
        {"function ID of another function", with([](Head& h) { h.functionId = "8"; }), "EC_23"},
        {"two PROGRAMNAME", with([](Head& h) { h.systemExtra = "<PROGRAMNAME>q</PROGRAMNAME>"; }), "EC_11"},
        {"no KOMONSAKINAME", with([](Head& h) { h.basic = ""; }), "EC_31"},
        {"no BASIC", with([](Head& h) { h.withBasic = false; }), "EC_01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = host.Shown().size();
        std::string shown = ReadAndCheck(c.head.Xml());
        EXPECT_EQ(host.Shown().size(), before + (*c.code ? 1 : 0));
        if (*c.code) {
            EXPECT_EQ(Str(host.Shown().back().text) + ";", TextOf(c.code));
            EXPECT_EQ(host.Shown().back().style, 0x30u);
        }
    }
}

TEST_F(ImportRead, MissingFileAndBrokenXml)
{
    for (const std::string& xml : {std::string("<REPORT><SYSTEM>"), std::string("<OTHER/>")}) {
        host = CUiScriptedHost();
        EXPECT_EQ(ReadAndCheck(xml), TextOf("EC_01")) << xml;
    }
    TestImport import(nullptr, map.c_str());
    import.SetXMLFileName(folder.PathOf("none.xml").c_str());
    EXPECT_EQ(import.ReadXMLFile(), 0);
}

TEST_F(ImportRead, TextIsParsedBeforeTheFile)
{
    TestImport import(nullptr, map.c_str());
    import.SetFunctionID(7);
    import.SetXMLFileName(folder.Write("other.xml", "not xml").c_str());
    import.SetXMLValue(Head().Xml().c_str());
    ASSERT_EQ(import.ReadXMLFile(), 1);
    EXPECT_EQ(import.XMLFileSystemErrorCheck(), 1);
    EXPECT_EQ(Str(import.GetDataTagItem()->GetTagValue("A", 0)), "1");
}

TEST_F(ImportRead, EncryptedFile)
{
    CCmTxEncryptionKey key, other;
    ASSERT_TRUE(key.Generate());
    ASSERT_TRUE(other.Generate());
    const std::string path = folder.PathOf("in.XML.TZE");
    // A link planted at the name the writer once used is not written through,
    // and the intermediate file is its owner's alone.
    const std::string victim = folder.Write("victim", "precious");
    ASSERT_EQ(0, ::symlink(victim.c_str(), (path + ".tmp" + std::to_string(::getpid())).c_str()));
    ASSERT_TRUE(key.SealFile(path.c_str(), Head().Xml()));
    EXPECT_EQ(TempFolder::Read(path).find("GYOUMUPREFIX"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(victim), "precious");
    struct stat st {};
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    struct Case {
        const char* name;
        const CCmTxEncryptionKey* key;
        int result;
    };
    for (const Case& c : {Case{"its key", &key, 1}, Case{"another key", &other, 0}}) {
        SCOPED_TRACE(c.name);
        TestImport import(nullptr, map.c_str());
        import.SetFunctionID(7);
        import.SetXMLFileName(path.c_str());
        import.SetEncryptionKey(*c.key);
        EXPECT_EQ(import.ReadXMLFile(), c.result);
        EXPECT_EQ(Str(import.GetXMLValue()), "");  // the plain text is not kept
        if (c.result) {
            EXPECT_EQ(import.XMLFileSystemErrorCheck(), 1);
        }
    }
    // A cut file does not open.
    std::string bytes = TempFolder::Read(path);
    folder.Write("cut.XML.TZE", bytes.substr(0, bytes.size() - 3));
    std::string plain = "x";
    EXPECT_FALSE(key.OpenFile(folder.PathOf("cut.XML.TZE").c_str(), plain));
    EXPECT_EQ(plain, "");
}

TEST_F(ImportRead, KeyTextRoundTrip)
{
    CCmTxEncryptionKey key, back;
    ASSERT_TRUE(key.Generate());
    const CString text = key.ToBase64String();
    EXPECT_EQ(text.GetLength(), 44);
    ASSERT_TRUE(back.FromBase64String(text));
    EXPECT_EQ(Str(back.ToBase64String()), Str(text));
    for (const char* bad : {"", "abc", "!!!!", "QUJD"})
        EXPECT_FALSE(back.FromBase64String(bad)) << bad;
}

TEST_F(ImportRead, CsvFile)
{
    TestImport import(nullptr, map.c_str());
    EXPECT_EQ(import.ReadCSVFile(), 0);  // no name
    import.csvName = folder.PathOf("none.csv").c_str();
    EXPECT_EQ(import.ReadCSVFile(), 0);
    import.csvName = folder.Write("in.csv", "a,b\r\n").c_str();
    EXPECT_EQ(import.ReadCSVFile(), 1);
    ASSERT_NE(import.GetCSVFile(), nullptr);
    EXPECT_EQ(import.GetCSVFile()->GetRowCount(), 1);
    EXPECT_EQ(host.Shown().size(), 0u);
}

}  // namespace
