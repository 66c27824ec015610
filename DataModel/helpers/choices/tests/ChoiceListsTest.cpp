// The choice lists of the return, the taxpayer, the dependants and the
// spouse, and the search-condition lists: rows reached by position and code,
// count members that agree with the lists, their bytes, the members whose
// positions and codes differ, and the initial positions that follow the
// foreign-tax add-on setting.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvSearchConditionLists.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

const NamedList kReturnLists[] = {
    {"SinkokuKubun", RvxSentaku::SinkokuKubun},
    {"SinkokuKubunText", RvxSentaku::SinkokuKubunText},
    {"SinkokuKubunOld", RvxSentaku::SinkokuKubunOld},
    {"SinkokuJouhou", RvxSentaku::SinkokuJouhou},
    {"SinkokuJouhouText", RvxSentaku::SinkokuJouhouText},
    {"AoSiroKubun", RvxSentaku::AoSiroKubun},
    {"KankatuKubun", RvxSentaku::KankatuKubun},
    {"DenwaKubun", RvxSentaku::DenwaKubun},
    {"Gaito", RvxSentaku::Gaito},
    {"Seibetu", RvxSentaku::Seibetu},
    {"SyougaisyaKubun", RvxSentaku::SyougaisyaKubun},
    {"KafuKubun", RvxSentaku::KafuKubun},
    {"KoujyoHaiguusya", RvxSentaku::KoujyoHaiguusya},
    {"HaiguusyaSyougaisyaKubun", RvxSentaku::HaiguusyaSyougaisyaKubun},
    {"HaigushaShotokuChosei", RvxSentaku::HaigushaShotokuChosei},
    {"HaigushaTeigakuGenzei", RvxSentaku::HaigushaTeigakuGenzei},
    {"HaigushaSheetView", RvxSentaku::HaigushaSheetView},
    {"HaigushaShinzokuKubun", RvxSentaku::HaigushaShinzokuKubun},
    {"FuyouKubunTokutei", RvxSentaku::FuyouKubunTokutei},
    {"FuyouKubunRounensya", RvxSentaku::FuyouKubunRounensya},
    {"FuyouKubunIppan", RvxSentaku::FuyouKubunIppan},
    {"FuyouKubunNensyou", RvxSentaku::FuyouKubunNensyou},
    {"FuyouSyougaisyaKubun", RvxSentaku::FuyouSyougaisyaKubun},
    {"FuyouSyougaisyaKubunRoshin", RvxSentaku::FuyouSyougaisyaKubunRoshin},
    {"FuyouHikyojushaKubun", RvxSentaku::FuyouHikyojushaKubun},
    {"FuyouHikyojushaShogaishaKubun", RvxSentaku::FuyouHikyojushaShogaishaKubun},
    {"FuyouHikyojushaHiShogaishaKubun", RvxSentaku::FuyouHikyojushaHiShogaishaKubun},
    {"FuyouHikyojushaKubunBlank", RvxSentaku::FuyouHikyojushaKubunBlank},
    {"FuyoSheetView", RvxSentaku::FuyoSheetView},
    {"FuyoTeigakuGenzei", RvxSentaku::FuyoTeigakuGenzei},
    {"FuyoShinzokuKubun", RvxSentaku::FuyoShinzokuKubun},
    {"Juuminzei", RvxSentaku::Juuminzei},
    {"JuuminzeiKyuuyo", RvxSentaku::JuuminzeiKyuuyo},
    {"Kaigyou", RvxSentaku::Kaigyou},
    {"Umu", RvxSentaku::Umu},
    {"KoujoSyoumei", RvxSentaku::KoujoSyoumei},
    {"JushoKubun", RvxSentaku::JushoKubun},
    {"YesNo", RvxSentaku::YesNo},
};

const NamedList kSearchLists[] = {
    {"KensakuKojin", RvxSentaku::KensakuKojin},
    {"KensakuKoumoku", RvxSentaku::KensakuKoumoku},
    {"KensakuSinkoku", RvxSentaku::KensakuSinkoku},
    {"KensakuSKubun", RvxSentaku::KensakuSKubun},
    {"KensakuSKubunOld", RvxSentaku::KensakuSKubunOld},
    {"KensakuAoSiro", RvxSentaku::KensakuAoSiro},
    {"KensakuConsulting", RvxSentaku::KensakuConsulting},
    {"KensakuRemark", RvxSentaku::KensakuRemark},
    {"HozonNengappi", RvxSentaku::HozonNengappi},
    {"SyusyuMokuteki", RvxSentaku::SyusyuMokuteki},
    {"Riyokikan", RvxSentaku::Riyokikan},
    {"BikoJigyosya", RvxSentaku::BikoJigyosya},
    {"BikoNendo", RvxSentaku::BikoNendo},
    {"TorikomiTaisyo", RvxSentaku::TorikomiTaisyo},
    {"Kojinsyubetu", RvxSentaku::Kojinsyubetu},
    {"QmKomonsakiItem", RvxSentaku::QmKomonsakiItem},
};

TEST(ChoiceLists, EveryRowIsReachedAndEveryCountAgreesWithItsList)
{
    for (const NamedList& l : kReturnLists)
        ExpectSoundList(l);
    for (const NamedList& l : kSearchLists)
        ExpectSoundList(l);
    ExpectCountOfEntries("KankatuKubun", RvxGetKankatuKubunStringNumber(),
                         [](int p) { return !RvxGetKankatuKubunString(p).IsEmpty(); });
    ExpectCountOfEntries("Gaito", RvxGetGaitoCount(), [](int p) { return RvxGetGaitoValue(p) != -1; });
    ExpectCountOfEntries("JushoKubun", RvxGetJushoKubunCount(), [](int p) { return RvxGetJushoKubunValue(p) != -1; });
    ExpectCountOfEntries("QmKomonsakiItem", RvxGetQmKomonsakiItemCount(),
                         [](int p) { return RvxGetQmKomonsakiItemValue(p) != -1; });
}

// The filter of the record list uses the search codes as positions.
TEST(ChoiceLists, SearchCodesArePositions)
{
    for (const NamedList& l : kSearchLists)
        for (int i = 0; i < RvxSentakuCount(l.list); ++i) {
            EXPECT_EQ(l.list[i].position, i) << l.name << " row " << i;
            EXPECT_EQ(l.list[i].code, i) << l.name << " row " << i;
        }
}

// The texts are CP932 bytes as the system has them, a trail byte 0x5C, a
// half-width comma (0xA4) and a line feed included.
TEST(ChoiceLists, TextsAreTheSystemsBytes)
{
    struct Case {
        std::function<CString()> text;
        const char* hex;
    };
    const Case cases[] = {
        {[] { return RvxGetSeibetuString(0); }, "92 6A 90 AB"},
        {[] { return RvxGetSinkokuKubunString(1); }, "8F 43 90 B3 2F 8D 58 90 B3"},
        {[] { return RvxGetHaigushaShotokuChoseiString(2); }, "8A 59 93 96 0A 28 8F 5A 96 AF 90 C5 29"},
        {[] { return RvxGetKensakuSinkokuSentakuString(1); },
         "8A 6D 92 E8 90 5C 8D 90 41 28 90 5C 8D 90 82 B7 82 E9 8F 8A 93 BE 82 AA 8B 8B 97 5E A4 8E 47 A4 "
         "94 7A 93 96 A4 88 EA 8E 9E 8F 8A 93 BE 82 BE 82 AF 82 CC 95 FB 97 70 29"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(S(c.text())), c.hex);
}

TEST(ChoiceLists, TextMembersGiveTheTextOfAPositionOrCode)
{
    struct Case {
        const char* what;
        std::function<CString()> got;
        std::string want;
    };
    const Case cases[] = {
        {"filing kind of position 1", [] { return RvxGetSinkokuKubunString(1); }, "修正/更正"},
        {"the forms list ends after two rows", [] { return RvxGetSinkokuKubunString(2); }, ""},
        {"filing kind of code 0", [] { return RvxGetSinkokuKubunStringFromValue(0); }, "確定"},
        {"older filing kind", [] { return RvxGetSinkokuKubunOldStringFromValue(1); }, "修正"},
        {"kinds of return start at 1", [] { return RvxGetSinkokuJouhouString(0); }, ""},
        {"loss return", [] { return RvxGetSinkokuJouhouString(3); }, "損失"},
        {"white return", [] { return RvxGetAoSiroKubunSentakuString(1); }, "白色"},
        {"blank telephone kind", [] { return RvxGetDenwaKubunString(0); }, ""},
        {"business telephone kind", [] { return RvxGetJigyousyoDenwaKubunString(3); }, "携帯"},
        {"no such row", [] { return RvxGetGaitoString(5); }, ""},
        {"text of code 1", [] { return RvxGetGaitoStringFromValue(1); }, "該当"},
        {"spouse sheet view by code", [] { return RvxGetHaigushaSheetViewString(2); }, "対象"},
        {"dependant sheet view, position 0", [] { return RvxGetFuyoSheetViewString(0); }, "対象外"},
        {"elderly parent", [] { return RvxGetFuyouKubunRounensyaString(1); }, "同居老親等"},
        {"address kind", [] { return RvxGetJushoKubunStringFromValue(1); }, "指定都市"},
        {"filing kind searched", [] { return RvxGetKensakuSKubunSentakuString(2); }, "修正/更正"},
        {"older filing kind searched", [] { return RvxGetKensakuSKubunOldSentakuString(2); }, "修正"},
        {"person kind without a default text", [] { return RvxGetKojinsyubetuSentakuString(1); }, ""},
        {"client item", [] { return RvxGetQmKomonsakiItemStringFromValue(1); }, "事業者名"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(c.got()), c.want) << c.what;
}

TEST(ChoiceLists, PositionsAndCodesThatDiffer)
{
    struct Case {
        const char* what;
        std::function<int()> got;
        int want;
    };
    const Case cases[] = {
        {"sex, position 0", [] { return RvxGetSeibetuValue(0); }, 1},
        {"sex, code 1", [] { return RvxGetSeibetuIndex(1); }, 0},
        {"sex, code 0", [] { return RvxGetSeibetuIndex(0); }, -1},
        {"no such position", [] { return RvxGetGaitoValue(5); }, -1},
        {"disability of an elderly parent, code 3", [] { return RvxGetFuyouSyougaisyaKubunRoshinIndex(3); }, 2},
        {"specified dependant, code 1", [] { return RvxGetFuyouKubunTokuteiIndex(1); }, 0},
        {"young dependant, code 4", [] { return RvxGetFuyouKubunNensyouIndex(4); }, 0},
        {"dependant sheet view, code 2", [] { return RvxGetFuyoSheetViewIndex(2); }, 1},
        {"kinds of return keep their numbers", [] { return RvxGetSinkokuJouhouValue(2); }, 2},
        {"no kind of return at 0", [] { return RvxGetSinkokuJouhouValue(0); }, -1},
        {"collection of resident tax", [] { return RvxGetJuuminzeiSelect(2); }, 2},
        {"search key", [] { return RvxGetKensakuKoumokuSelect(1); }, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got(), c.want) << c.what;
}

class ChoiceListItems : public Items {};

// The "Sentaku" members read the position an item stores and give its code.
TEST_F(ChoiceListItems, SentakuMembersGiveTheCodeOfTheStoredPosition)
{
    struct Case {
        const char* what;
        const char* stored;  // nullptr: null
        std::function<int(int, int)> member;
        int want;
    };
    const Case cases[] = {
        {"form B", "1", RvxGetSinkokuKubunSentaku, 1},
        {"blue or white of a null item", nullptr, RvxGetAoSiroKubunSentaku, -1},
        {"sex, position 1", "1", RvxGetSeibetuSentaku, 2},
        {"disability of an elderly parent", "2", RvxGetFuyouSyougaisyaKubunRoshinSentaku, 3},
        {"dependant abroad, not disabled", "2", RvxGetFuyouHikyojushaHiShogaishaKubunSentaku, 4},
        {"dependant abroad, blank row", "0", RvxGetFuyouHikyojushaHiShogaishaKubunSentaku, 0},
        {"dependant abroad, disabled", "0", RvxGetFuyouHikyojushaShogaishaKubunSentaku, 3},
        {"kind of return, position 3", "3", RvxGetSinkokuJouhouSentaku, 3},
        {"dependant sheet view", "1", RvxGetFuyoSheetViewValue, 2},
        {"relation kind", "4", RvxGetFuyoShinzokuKubunValue, 4},
        {"yes/no", "2", RvxGetYesNoSentaku, 2},
        {"text condition", "2", RvxGetKensakuKojinSentaku, 2},
        {"text condition of a null item", nullptr, RvxGetKensakuKojinSentaku, -1},
        {"remark condition", "4", RvxGetKensakuRemarkSentaku, 4},
        {"consulting date beyond the list", "5", RvxGetKensakuConsultingSentaku, -1},
        {"address kind", "2", static_cast<int (*)(int, int)>(RvxGetJushoKubunValue), 2},
    };
    const int id = 700;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(id, c.stored);
        EXPECT_EQ(c.member(id, 0), c.want) << c.what;
        EXPECT_EQ(c.member(id + 1, 0), -1) << c.what << ": an item that does not exist";
    }
}

TEST_F(ChoiceListItems, DependantKindsAreGivenAsTheirKind)
{
    struct Case {
        std::function<RvFuyouKubun(int, int)> member;
        const char* stored;
        RvFuyouKubun want;
    };
    const Case cases[] = {
        {RvxGetFuyouKubunIppanSentaku, "0", RvFuyouKubunIppan},
        {RvxGetFuyouKubunTokuteiSentaku, "0", RvFuyouKubunTokutei},
        {RvxGetFuyouKubunRounensyaSentaku, "0", RvFuyouKubunRoujin},
        {RvxGetFuyouKubunRounensyaSentaku, "1", RvFuyouKubunDoukyoRoushin},
        {RvxGetFuyouKubunNensyouSentaku, "0", RvFuyouKubunNensyou},
        {RvxGetFuyouKubunNensyouSentaku, "1", RvFuyouKubunNone},
        {RvxGetFuyouKubunTokuteiSentaku, nullptr, RvFuyouKubunNone},
    };
    const int id = 710;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(id, c.stored);
        EXPECT_EQ(c.member(id, 0), c.want) << (c.stored ? c.stored : "null");
    }
}

// The spouse's adjustment and sheet-view texts count a null item as code 0.
TEST_F(ChoiceListItems, SpouseDisplayTextsCountANullItemAsCodeZero)
{
    struct Case {
        const char* stored;
        std::string adjustment;
        std::string sheetView;
    };
    const Case cases[] = {
        {nullptr, "非該当", ""},         {"0", "非該当", ""}, {"1", "該当", "対象外"},
        {"2", "該当\n(住民税)", "対象"}, {"3", "", ""},
    };
    const int id = 720;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(id, c.stored);
        const std::string what = c.stored ? c.stored : "null";
        EXPECT_EQ(S(RvxGetHaigushaShotokuChoseiString(id, 0)), c.adjustment) << what;
        EXPECT_EQ(S(RvxGetHaigushaSheetViewString(id, 0)), c.sheetView) << what;
    }
}

// The lists with the full set of members: text of the stored position,
// storing a code, and filling a dialog's rows.
TEST_F(ChoiceListItems, FullMemberSetsStoreCodesAndFillRows)
{
    const int id = 730;
    Number(id, "1");
    EXPECT_EQ(S(RvxGetGaitoString(id, 0)), "該当");
    EXPECT_EQ(RvxSetGaitoValue(id, 0, 7), 1);
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(id, 0)), "<null>") << "a code no row has stores null";
    EXPECT_EQ(RvxSetQmKomonsakiItemValue(id, 0, 1), 1);
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(id, 0)), "1");
    EXPECT_EQ(RvxSetJushoKubunValue(id, 0, 2), 1);
    EXPECT_EQ(S(RvxGetJushoKubunString(id, 0)), "一般市");
    EXPECT_EQ(S(RvxGetQmKomonsakiItemString(id, 0)), "") << "position 2 is beyond the client items";
    EXPECT_EQ(RvxSetQmKomonsakiItemValue(id, 0, 0), 1);
    EXPECT_EQ(S(RvxGetQmKomonsakiItemString(id, 0)), "事業者コード");

    const int rows = 731;
    Texts(rows);
    CIDObject::zSetArraySize(rows, 5);
    RvxInitJushoKubunList(rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 3);
    EXPECT_EQ(TextAt(rows, 1), "指定都市");
    RvxInitGaitoList(rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 2);
    EXPECT_EQ(TextAt(rows, 0), "非該当");
    RvxInitQmKomonsakiItemList(rows);
    EXPECT_EQ(TextAt(rows, 1), "事業者名");
}

TEST(ChoiceLists, FixedInitialPositions)
{
    struct Case {
        const char* name;
        std::function<int()> got;
        int want;
    };
    const Case cases[] = {
        {"SinkokuKubun", RvxGetSinkokuKubunInitValue, 1},
        {"SinkokuJouhou", RvxGetSinkokuJouhouInitValue, 1},
        {"FuyouKubunRounensya", RvxGetFuyouKubunRounensyaInitValue, 1},
        {"Umu", RvxGetUmuInitValue, 1},
        {"DenwaKubun", RvxGetDenwaKubunInitValue, 0},
        {"KafuKubun", RvxGetKafuKubunInitValue, 0},
        {"FuyouKubunIppan", RvxGetFuyouKubunIppanInitValue, 0},
        {"YesNo", RvxGetYesNoSentakuInitValue, 0},
        {"KensakuKojin", RvxGetKensakuKojinSentakuInitValue, 0},
        {"KensakuKoumoku", RvxGetKensakuKoumokuSentakuInitValue, 0},
        {"KensakuAoSiro", RvxGetKensakuAoSiroSentakuInitValue, 0},
        {"KensakuSKubun", RvxGetKensakuSKubunSentakuInitValue, 0},
        {"KensakuSKubunOld", RvxGetKensakuSKubunOldSentakuInitValue, 0},
        {"KensakuSinkoku", RvxGetKensakuSinkokuSentakuInitValue, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got(), c.want) << c.name;
    EXPECT_TRUE(RvxGetSeibetuInitValue().IsNull());
}

// With the add-on on, new returns start white and the resident tax is paid
// by the taxpayer; any other setting, or none, keeps the usual start.
TEST(ChoiceLists, InitialPositionsFollowTheForeignTaxAddOn)
{
    struct Case {
        const char* settings;  // machine root; nullptr: no file at all
        int aoSiro;
        int juuminzei;
        int juuminzeiKyuuyo;
    };
    const Case cases[] = {
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n", 1, 2, 1},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 2\n", 0, 0, 0},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 0\n", 0, 0, 0},
        {"[SYOTOKU\\Rv52\\Environment]\nstring \"ForeignTaxAddOn\" = \"1\"\n", 0, 0, 0},
        {"[SYOTOKU\\Rv52]\nstring \"ProgramTitle\" = \"x\"\n", 0, 0, 0},
        {nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        if (c.settings)
            folder.Machine(c.settings);
        const std::string what = c.settings ? c.settings : "no settings";
        EXPECT_EQ(RvxGetAoSiroKubunInitValue(), c.aoSiro) << what;
        EXPECT_EQ(RvxGetJuuminzeiInitValue(), c.juuminzei) << what;
        EXPECT_EQ(RvxGetJuuminzeiKyuuyoInitValue(), c.juuminzeiKyuuyo) << what;
    }
}

}  // namespace
