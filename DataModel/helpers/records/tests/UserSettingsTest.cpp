// The user's stored settings below the product key: defaults, readings and
// what the setters store.
#include <gtest/gtest.h>

#include "DataModel/helpers/records/RvUserSettings.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "platform/settings/Settings.h"

using namespace helpertest;

namespace {

std::string Str(const CString& s) { return std::string(static_cast<const char*>(s), s.GetLength()); }

const char kKeyOnly[] = "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt\"\n";

// The number as stored, or -1 when it is missing.
long Stored(const char* subkey, const char* name)
{
    CSettingsKey key;
    DWORD value = 0;
    if (!key.Open("SYOTOKU", "Rv52") || !key.GetDWORD(subkey, name, value))
        return -1;
    return static_cast<long>(value);
}

TEST(UserSettings, DefaultsWithoutEnvironmentValues)
{
    for (const char* machine : {static_cast<const char*>(nullptr), kKeyOnly}) {
        SettingsFolder folder;
        if (machine)
            folder.Machine(machine);
        EXPECT_EQ(RvxGetRegImportStorageType(), 0);
        EXPECT_EQ(RvxGetImportFormatValue(), 0);
        EXPECT_EQ(RvxGetExportFormatValue(), 0);
        EXPECT_EQ(RvxGetCodeConversionValue(), 0);
        EXPECT_EQ(RvxGetDataHubEncoding(), 0);
        EXPECT_EQ(RvxGetDataMappingEncoding(), 0);
        EXPECT_EQ(RvxGetOcrPrintStyleValue(), 1);
        EXPECT_EQ(RvxGetColorPrintScaleValue(), 1);
        EXPECT_EQ(RvxGetPrintItemWindowValue(), 1);
        EXPECT_EQ(Str(RvxGetDefImportFolder()), "");
        EXPECT_EQ(Str(RvxGetDefExportFolder()), "");
        EXPECT_EQ(Str(RvxGetDefPdfFolderValue()), "");
        EXPECT_EQ(Str(RvxGetDefImportExportFolder()), "");
        EXPECT_TRUE(RvxGetZeirishiNameValue().IsNull());
        EXPECT_TRUE(RvxGetZeirishiYuubinNo2Value().IsNull());
        CString text = "stale";
        EXPECT_EQ(RvxGetKakuninjikouSyotoku(text), 0);
        EXPECT_EQ(Str(text), "");
        EXPECT_EQ(Str(RvxGetZeirisiMeiInitValue()), "");
    }
}

TEST(UserSettings, NumbersAsRead)
{
    struct Case {
        const char* name;
        int (*get)();
        DWORD stored;
        int expected;
    };
    const Case cases[] = {
        {"ImportTarget", RvxGetRegImportStorageType, 5, 5},
        {"ImportFormat", RvxGetImportFormatValue, 1, 1},
        {"ImportFormat", RvxGetImportFormatValue, 2, 0},
        {"ExportFormat", RvxGetExportFormatValue, 1, 1},
        {"ExportFormat", RvxGetExportFormatValue, 3, 0},
        {"CodeConversion", RvxGetCodeConversionValue, 1, 1},
        {"CodeConversion", RvxGetCodeConversionValue, 2, 0},
        {"CharacterCode", [] { return static_cast<int>(RvxGetDataHubEncoding()); }, 1, 1},
        {"CharacterCode", [] { return static_cast<int>(RvxGetDataMappingEncoding()); }, 1, 1},
        {"CharacterCode", [] { return static_cast<int>(RvxGetDataMappingEncoding()); }, 2, 0},
        {"OcrPrintStyle", RvxGetOcrPrintStyleValue, 0, 0},
        {"OcrPrintStyle", RvxGetOcrPrintStyleValue, 7, 1},
        {"ColorPrintScale", RvxGetColorPrintScaleValue, 0, 0},
        {"PrintItemWindow", RvxGetPrintItemWindowValue, 0, 0},
        {"PrintItemWindow", RvxGetPrintItemWindowValue, 2, 1},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        folder.Machine(std::string("[SYOTOKU\\Rv52\\Environment]\ndword \"") + c.name +
                       "\" = " + std::to_string(c.stored) + "\n");
        EXPECT_EQ(c.get(), c.expected) << c.name << " = " << c.stored;
    }
    // A value of the other type does not read: the default stays.
    SettingsFolder folder;
    folder.Machine(
        "[SYOTOKU\\Rv52\\Environment]\nstring \"OcrPrintStyle\" = \"0\"\n"
        "string \"ImportTarget\" = \"4\"\n");
    EXPECT_EQ(RvxGetOcrPrintStyleValue(), 1);
    EXPECT_EQ(RvxGetRegImportStorageType(), 0);
}

TEST(UserSettings, NumbersAsStored)
{
    struct Case {
        const char* name;
        void (*set)(int);
        int argument;
        long stored;
    };
    const Case cases[] = {
        {"ImportTarget", RvxSetRegImportStorageType, 3, 3},    {"ImportFormat", RvxSetImportFormatValue, 1, 1},
        {"ImportFormat", RvxSetImportFormatValue, 2, 0},       {"ExportFormat", RvxSetExportFormatValue, 2, 0},
        {"CodeConversion", RvxSetCodeConversionValue, 2, 1},   {"CodeConversion", RvxSetCodeConversionValue, 0, 0},
        {"OcrPrintStyle", RvxSetOcrPrintStyleValue, 5, 1},     {"ColorPrintScale", RvxSetColorPrintScaleValue, 0, 0},
        {"PrintItemWindow", RvxSetPrintItemWindowValue, 2, 2},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        folder.Machine(kKeyOnly);
        c.set(c.argument);
        EXPECT_EQ(Stored("Environment", c.name), c.stored) << c.name << "(" << c.argument << ")";
    }
    // Without the product key nothing is written.
    SettingsFolder folder;
    RvxSetImportFormatValue(1);
    EXPECT_EQ(Stored("Environment", "ImportFormat"), -1);
}

TEST(UserSettings, FoldersRoundTrip)
{
    SettingsFolder folder;
    folder.Machine(kKeyOnly);
    RvxSetDefImportFolder("/home/u/in");
    RvxSetDefExportFolder("/home/u/申告");
    RvxSetDefPdfFolderValue("/home/u/pdf");
    RvxSetDefImportExportFolder("/home/u/io");
    EXPECT_EQ(Str(RvxGetDefImportFolder()), "/home/u/in");
    EXPECT_EQ(Hex(Str(RvxGetDefExportFolder())), Hex("/home/u/申告"));
    EXPECT_EQ(Str(RvxGetDefPdfFolderValue()), "/home/u/pdf");
    EXPECT_EQ(Str(RvxGetDefImportExportFolder()), "/home/u/io");
    // The import-and-export folder lives under "Data", the others under "Environment".
    CSettingsKey key;
    ASSERT_TRUE(key.Open("SYOTOKU", "Rv52"));
    EXPECT_TRUE(key.Exists("Data", "DefImportExportFolder"));
    EXPECT_TRUE(key.Exists("Environment", "DefImportDataFolder"));
    EXPECT_FALSE(key.Exists("Environment", "DefImportExportFolder"));
}

TEST(UserSettings, ConfirmationTexts)
{
    SettingsFolder folder;
    folder.Machine(std::string(kKeyOnly) + "[SYOTOKU\\Rv52\\Environment]\nstring \"Kakuninjikou_hoken\" = \"\"\n");
    CString text = "stale";
    EXPECT_EQ(RvxGetKakuninjikouHoken(text), 1);  // present but empty: a stored "no text"
    EXPECT_EQ(Str(text), "");
    EXPECT_EQ(RvxGetKakuninjikouSyotoku(text), 0);

    CCmxIsValueString question("1. 確認しましたか。\r\n2. はい");
    RvxSetKakuninjikouSyotoku(question);
    EXPECT_EQ(RvxGetKakuninjikouSyotoku(text), 1);
    EXPECT_EQ(Hex(Str(text)), Hex("1. 確認しましたか。\r\n2. はい"));
    RvxSetKakuninjikouHoken(CCmxIsValueString());
    EXPECT_EQ(RvxGetKakuninjikouHoken(text), 1);
    EXPECT_EQ(Str(text), "");
}

TEST(UserSettings, TaxAccountantValues)
{
    struct Pair {
        const char* name;
        CCmxIsValueString (*get)();
        void (*set)(const CCmxIsValueString&);
    };
    const Pair pairs[] = {
        {"ZeirishiAddress1", RvxGetZeirishiAddress1Value, RvxSetZeirishiAddress1Value},
        {"ZeirishiAddress2", RvxGetZeirishiAddress2Value, RvxSetZeirishiAddress2Value},
        {"ZeirishiFurigana", RvxGetZeirishiFuriganaValue, RvxSetZeirishiFuriganaValue},
        {"ZeirishiJimusyoFurigana", RvxGetZeirishiJimusyoFuriganaValue, RvxSetZeirishiJimusyoFuriganaValue},
        {"ZeirishiJimusyoName", RvxGetZeirishiJimusyoNameValue, RvxSetZeirishiJimusyoNameValue},
        {"ZeirishiName", RvxGetZeirishiNameValue, RvxSetZeirishiNameValue},
        {"ZeirishiNo", RvxGetZeirishiNoValue, RvxSetZeirishiNoValue},
        {"ZeirishiSyozokuKai", RvxGetZeirishiSyozokuKaiValue, RvxSetZeirishiSyozokuKaiValue},
        {"ZeirishiSyozokuNo", RvxGetZeirishiSyozokuNoValue, RvxSetZeirishiSyozokuNoValue},
        {"ZeirishiSyozokuShibu", RvxGetZeirishiSyozokuShibuValue, RvxSetZeirishiSyozokuShibuValue},
        {"ZeirishiTel1", RvxGetZeirishiTel1Value, RvxSetZeirishiTel1Value},
        {"ZeirishiTel2", RvxGetZeirishiTel2Value, RvxSetZeirishiTel2Value},
        {"ZeirishiTel3", RvxGetZeirishiTel3Value, RvxSetZeirishiTel3Value},
        {"ZeirishiYuubinNo1", RvxGetZeirishiYuubinNo1Value, RvxSetZeirishiYuubinNo1Value},
        {"ZeirishiYuubinNo2", RvxGetZeirishiYuubinNo2Value, RvxSetZeirishiYuubinNo2Value},
    };
    SettingsFolder folder;
    folder.Machine(kKeyOnly);
    for (const Pair& p : pairs) {
        p.set(CCmxIsValueString(CString(p.name) + "-text"));
        CSettingsKey key;
        CString stored;
        ASSERT_TRUE(key.Open("SYOTOKU", "Rv52"));
        ASSERT_TRUE(key.GetString("Environment", p.name, stored)) << p.name;
        EXPECT_EQ(Str(stored), std::string(p.name) + "-text");
        CCmxIsValueString read = p.get();
        EXPECT_FALSE(read.IsNull()) << p.name;
        EXPECT_EQ(Str(read), std::string(p.name) + "-text");

        p.set(CCmxIsValueString());  // null is stored as an empty text ...
        ASSERT_TRUE(key.Open("SYOTOKU", "Rv52"));
        ASSERT_TRUE(key.GetString("Environment", p.name, stored)) << p.name;
        EXPECT_EQ(Str(stored), "");
        EXPECT_TRUE(p.get().IsNull()) << p.name;  // ... which reads as null
    }
}

TEST(UserSettings, UserNameCutAtSixteenBytes)
{
    struct Case {
        const char8_t* utf8;
        const char* expected;
    };
    const Case cases[] = {
        {u8"Tanaka", "Tanaka"},
        {u8"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOP"},
        {u8"税理士法人山田事務所", "税理士法人山田事"},  // 8 characters, 16 bytes
        {u8"A税理士法人山田事務所", "A税理士法人山田"},  // the 16th byte would split 事
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        folder.Machine(std::string("[SYOTOKU\\Rv52]\nstring \"UserName\" = \"") + U8(c.utf8) + "\"\n");
        EXPECT_EQ(Hex(Str(RvxGetZeirisiMeiInitValue())), Hex(c.expected)) << c.expected;
    }
}

TEST(UserSettings, BookClosingAndFixedInitialValues)
{
    EXPECT_EQ(RvxIsBookClosing(), 0);
    RvxSetBookClosing(1);
    EXPECT_EQ(RvxIsBookClosing(), 1);
    RvxSetBookClosing(0);
    EXPECT_EQ(RvxIsBookClosing(), 0);
    EXPECT_EQ(RvxZeirisihou30InitValue(), 0);
    EXPECT_EQ(RvxZeirisihou33_2InitValue(), 0);
}

}  // namespace
