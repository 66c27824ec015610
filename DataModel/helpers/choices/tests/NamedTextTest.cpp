// Named, menu and message texts through the localisation layer, and the
// foreign-tax add-on switch read from the settings store.
#include <gtest/gtest.h>

#include <string>

#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

TEST(NamedText, TheLocalisedTextOfAKeyElseTheDefaultText)
{
    InstalledCatalogue catalogue(
        U8(u8"key RV_AOIRO = \"Blue\"\n"
           u8"key EMPTY_TEXT = \"\"\n"
           u8"code RVMS_1190 = \"Log failed\"\n"));
    ASSERT_TRUE(catalogue.installed);
    struct Case {
        const char* what;
        const CString& (*lookup)(const char*, const char*);
        const char* key;
        const char* defaultText;
        std::string want;
    };
    const Case cases[] = {
        {"named text of a known key", RvDxGetNamedText, "RV_AOIRO", "青色", "Blue"},
        {"named text of an unknown key", RvDxGetNamedText, "RV_NONE", "白色", "白色"},
        {"named text of an empty key", RvDxGetNamedText, "", "青色", "青色"},
        {"named text of a null key", RvDxGetNamedText, nullptr, "青色", "青色"},
        {"a null default text", RvDxGetNamedText, "RV_NONE", nullptr, ""},
        {"a key registered with an empty text", RvDxGetNamedText, "EMPTY_TEXT", "既定", ""},
        {"menu text shares the keys", RvDxGetMenuText, "RV_AOIRO", "青色", "Blue"},
        {"a key is not a message code", RvDxGetMessageText, "RV_AOIRO", "青色", "青色"},
        {"message text of a known code", RvDxGetMessageText, "RVMS_1190", "失敗", "Log failed"},
        {"a message code is not a key", RvDxGetNamedText, "RVMS_1190", "失敗", "失敗"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(c.lookup(c.key, c.defaultText)), c.want) << c.what;
}

TEST(NamedText, WithoutACatalogueTheDefaultTextComesBack)
{
    L10nRemoveCatalogue();
    EXPECT_EQ(S(RvDxGetNamedText("RV_AOIRO", "青色")), "青色");
    EXPECT_EQ(S(RvDxGetMessageText("RVMS_1190", "失敗")), "失敗");
}

// The returned reference outlives the call and later lookups.
TEST(NamedText, TheReferenceStaysValid)
{
    const CString& first = RvDxGetNamedText("", "一つ目");
    const CString& second = RvDxGetNamedText("", "二つ目");
    for (int i = 0; i < 1000; ++i)
        RvDxGetNamedText("", std::to_string(i).c_str());
    EXPECT_EQ(S(first), "一つ目");
    EXPECT_EQ(S(second), "二つ目");
    EXPECT_EQ(&RvDxGetNamedText("", "一つ目"), &first) << "equal texts share one copy";
}

TEST(ForeignTaxValue, ReadsTheAddOnNumberUnderEnvironment)
{
    struct Case {
        const char* what;
        const char* machine;  // nullptr: no settings file
        int result;
        int value;
    };
    const Case cases[] = {
        {"add-on on", "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n", 1, 0},
        {"another number", "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 2\n", 1, 1},
        {"number 0", "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 0\n", 1, 1},
        {"no such value", "[SYOTOKU\\Rv52\\Environment]\ndword \"Other\" = 1\n", 0, 1},
        {"a text, not a number", "[SYOTOKU\\Rv52\\Environment]\nstring \"ForeignTaxAddOn\" = \"1\"\n", 0, 1},
        {"in another product", "[SYOTOKU\\Rv53\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n", 0, 1},
        {"not below Environment", "[SYOTOKU\\Rv52]\ndword \"ForeignTaxAddOn\" = 1\n", 0, 1},
        {"no settings at all", nullptr, 0, 1},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        if (c.machine)
            folder.Machine(c.machine);
        int value = -7;
        EXPECT_EQ(RvDxGetForeignTaxValue(value), c.result) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
    }
}

}  // namespace
