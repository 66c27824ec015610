// The dialogs' choice texts: each item holds, at its row, the entry of its own
// list at that position. The factory makes them as single items, so each
// holds the first entry of its list (texts as the lists give them).
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class DlgLists : public CRvKitTest {};

TEST_F(DlgLists, EachItemHoldsTheFirstEntryOfItsList)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "the first entries", {},
         {{2002, 0, "課税"}, {2003, 0, "非課税"}, {2041, 0, "選択なし"},
          {2044, 0, ""}, {2048, 0, ""},  // the counterparty lists start with a blank entry
          {2052, 0, "入力なし"}, {2055, 0, ""}, {2058, 0, ""}, {2060, 0, ""},
          {2067, 0, "事業所得用"}, {2069, 0, "仕切"}, {2071, 0, "選択なし"},
          // every transfer pattern (7 to 10) starts with "no choice"
          {2079, 0, "選択なし"}, {2080, 0, "選択なし"}, {2089, 0, "選択なし"}, {2095, 0, "選択なし"},
          {2100, 0, "交換"}, {2102, 0, "災害減免額の適用あり"}, {2104, 0, "10/100"},
          {2207, 0, "事業者コード"},
          // the tax-agent documents: the code and the name of the first one
          {378, 0, "0"}, {379, 0, "税務代理権限証書"}}},
    });
    // clang-format on
}

TEST_F(DlgLists, TheFirstEntryIsLookedUpByItsOwnListsKey)
{
    // First entries that read alike ("no choice") differ by their keys: with
    // a translation of every key, each item shows the one of its own list.
    // The four transfer patterns share the first row of the income kinds.
    helpertest::InstalledCatalogue catalogue(
        "key KZK_KAZEI = \"kz\"\n"
        "key JGK_HIKAZEI = \"jg\"\n"
        "key KKS_NASI = \"kk\"\n"
        "key HSK_NASI = \"hs\"\n"
        "key RVK_JIGYO = \"rv\"\n"
        "key KSI_SHIKIRI = \"ks\"\n"
        "key CFT_NASI = \"cf\"\n"
        "key D3010_00010_001 = \"sy\"\n"
        "key THS_D4130_KOUKAN = \"th\"\n"
        "key SGT_ARI = \"sg\"\n"
        "key D4240_10_100 = \"wr\"\n"
        "key FBJ_CODE = \"fb\"\n"
        "key ZDS_ZEIMUDAIRI = \"zd\"\n");
    ASSERT_TRUE(catalogue.installed);
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "the translated first entries", {},
         {{2002, 0, "kz"}, {2003, 0, "jg"}, {2041, 0, "kk"}, {2052, 0, "hs"}, {2067, 0, "rv"},
          {2069, 0, "ks"}, {2071, 0, "cf"}, {2079, 0, "sy"}, {2080, 0, "sy"}, {2089, 0, "sy"},
          {2095, 0, "sy"}, {2100, 0, "th"}, {2102, 0, "sg"}, {2104, 0, "wr"}, {2207, 0, "fb"},
          {378, 0, "0"}, {379, 0, "zd"},
          // the blank first entries have no key
          {2044, 0, ""}, {2048, 0, ""}, {2055, 0, ""}, {2058, 0, ""}, {2060, 0, ""}}},
    });
    // clang-format on
}

}  // namespace
