// The choice lists of the statements, depreciation and special measures: rows
// reached by position and code, count members that agree with the lists, the
// lists whose positions and codes differ, the short names of the
// depreciation methods, the full member sets, and the subtotal range of the
// rental rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

const NamedList kLists[] = {
    {"Hou", RvxSentaku::Hou},
    {"FuhyouTenki", RvxSentaku::FuhyouTenki},
    {"Syuuyou", RvxSentaku::Syuuyou},
    {"KazeiKubun", RvxSentaku::KazeiKubun},
    {"JigyouKubun", RvxSentaku::JigyouKubun},
    {"TokureiSyousai", RvxSentaku::TokureiSyousai},
    {"GyouZokusei", RvxSentaku::GyouZokusei},
    {"KeisanHouhou", RvxSentaku::KeisanHouhou},
    {"AoiroTokubetuKoujyo", RvxSentaku::AoiroTokubetuKoujyo},
    {"Syoukyaku", RvxSentaku::Syoukyaku},
    {"SyoukyakuShort", RvxSentaku::SyoukyakuShort},
    {"FudousanGyouZokusei", RvxSentaku::FudousanGyouZokusei},
    {"FudousanKeisanHouhou", RvxSentaku::FudousanKeisanHouhou},
    {"KasiieKasiti", RvxSentaku::KasiieKasiti},
    {"Kasidaore", RvxSentaku::Kasidaore},
    {"SinryouWariai", RvxSentaku::SinryouWariai},
    {"ChouseiSettei", RvxSentaku::ChouseiSettei},
    {"Youto", RvxSentaku::Youto},
    {"SetteiGenkaSyokyaku", RvxSentaku::SetteiGenkaSyokyaku},
    {"SetteiGenkaZanzon", RvxSentaku::SetteiGenkaZanzon},
    {"HoteiShiteiKubun", RvxSentaku::HoteiShiteiKubun},
    {"ChofukuTekiyo", RvxSentaku::ChofukuTekiyo},
    {"SaigaiGenmenTekiyou", RvxSentaku::SaigaiGenmenTekiyou},
    {"WariaiSettei", RvxSentaku::WariaiSettei},
    {"ShohizeiRitsu", RvxSentaku::ShohizeiRitsu},
    {"0810DouNenShutokuKubun", RvxSentaku::DouNenShutokuKubun0810},
};

TEST(StatementLists, EveryRowIsReachedAndEveryCountAgreesWithItsList)
{
    for (const NamedList& l : kLists)
        ExpectSoundList(l);
    ExpectCountOfEntries("GyouZokusei", RvxGetGyouZokuseiCount(),
                         [](int p) { return RvxGetGyouZokuseiValue(p) != -1; });
    ExpectCountOfEntries("KeisanHouhou", RvxGetKeisanHouhouCount(),
                         [](int p) { return RvxGetKeisanHouhouValue(p) != -1; });
    ExpectCountOfEntries("AoiroTokubetuKoujyo", RvxGetAoiroTokubetuKoujyoCount(),
                         [](int p) { return RvxGetAoiroTokubetuKoujyoValue(p) != -1; });
    ExpectCountOfEntries("0810DouNenShutokuKubun", RvxGet0810DouNenShutokuKubunCount(),
                         [](int p) { return RvxGet0810DouNenShutokuKubunValue(p) != -1; });
}

TEST(StatementLists, TextsOfPositionsAndCodes)
{
    struct Case {
        const char* what;
        std::function<CString()> got;
        std::string want;
    };
    const Case cases[] = {
        {"special deduction of 550,000 yen", [] { return RvxGetAoiroTokubetuKoujyoString(2); }, "55万円"},
        {"special deduction by code", [] { return RvxGetAoiroTokubetuKoujyoStringFromValue(3); }, "10万円"},
        {"short name of equal depreciation", [] { return RvxGetSyoukyakuShortString(4); }, "均等"},
        {"short name of straight-line", [] { return RvxGetSyoukyakuShortString(1); }, "定額"},
        {"no short name for other methods", [] { return RvxGetSyoukyakuShortString(6); }, ""},
        {"no short name for the blank row", [] { return RvxGetSyoukyakuShortString(0); }, ""},
        {"other method", [] { return RvxGetSyoukyakuString(6); }, "その他"},
        {"blank law", [] { return RvxGetHouString(0); }, ""},
        {"Earthquake Special Act", [] { return RvxGetHouString(3); }, "震法"},
        {"transfer to (H)", [] { return RvxGetFuhyouTenkiString(4); }, "付表の(14),(16)を[(H)増改築等]に転記"},
        {"medical class of business", [] { return RvxGetJigyouKubunString(4); }, "第3種事業のうち医業種"},
        {"subtotal computed to the head", [] { return RvxGetKeisanHouhouStringFromValue(1); },
         "合計(先頭明細からの合計)"},
        {"subtotal row", [] { return RvxGetGyouZokuseiString(1); }, "小計行"},
        {"parking", [] { return RvxGetKasiieKasitiString(6); }, "駐車場"},
        {"bad-debt rate", [] { return RvxGetKasidaoreString(1); }, "3.3%"},
        {"shop and house", [] { return RvxGetYoutoString(2); }, "店舗併用住宅"},
        {"no input of the share", [] { return RvxGetHoteiShiteiKubunString(0); }, "入力なし"},
        {"disaster relief not applied", [] { return RvxGetSaigaiGenmenTekiyouString(1); }, "災害減免額の適用なし"},
        {"rate 40/100", [] { return RvxGetWariaiSetteiString(4); }, "40/100"},
        {"no rate 50/100", [] { return RvxGetWariaiSetteiString(5); }, ""},
        {"rental subtotal caption", [] { return RvxGetFudousanKasiieKasitiString(); }, "小計"},
        {"same-year kind has no text", [] { return RvxGet0810DouNenShutokuKubunString(0); }, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(c.got()), c.want) << c.what;
}

TEST(StatementLists, PositionsAndCodesThatDiffer)
{
    struct Case {
        const char* what;
        std::function<int()> got;
        int want;
    };
    const Case cases[] = {
        {"special deduction, position 2", [] { return RvxGetAoiroTokubetuKoujyoValue(2); }, 2},
        {"same-year kind, position 2", [] { return RvxGet0810DouNenShutokuKubunValue(2); }, 3},
        {"same-year kind, code 1", [] { return RvxGet0810DouNenShutokuKubunSelect(1); }, 0},
        {"same-year kind, code 0", [] { return RvxGet0810DouNenShutokuKubunSelect(0); }, -1},
        {"row attribute, code 1", [] { return RvxGetGyouZokuseiSelect(1); }, 1},
        {"computation, position 3", [] { return RvxGetKeisanHouhouValue(3); }, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got(), c.want) << c.what;
}

class StatementItems : public Items {};

TEST_F(StatementItems, SentakuMembersGiveTheCodeOfTheStoredPosition)
{
    struct Case {
        const char* what;
        const char* stored;  // nullptr: null
        std::function<int(int, int)> member;
        int want;
    };
    const Case cases[] = {
        {"use of a building, position 0", "0", RvxGetYoutoSentaku, 1},
        {"use of a building, position 2", "2", RvxGetYoutoSentaku, 3},
        {"inheritance share, position 0", "0", RvxGetHoteiShiteiKubunSentaku, 1},
        {"disaster relief, position 1", "1", RvxGetSaigaiGenmenTekiyouSentaku, 2},
        {"depreciation, declining balance", "2", RvxGetSyoukyakuSentaku, 2},
        {"row attribute through its Sentaku name", "1", RvxGetGyouZokuseiSentaku, 1},
        {"row attribute through its Value name", "1", static_cast<int (*)(int, int)>(RvxGetGyouZokuseiValue), 1},
        {"same-year kind", "1", static_cast<int (*)(int, int)>(RvxGet0810DouNenShutokuKubunValue), 2},
        {"consumption-tax rate", "4", RvxGetShohizeiRitsuSentaku, 4},
        {"rental computation beyond the list", "2", RvxGetFudousanKeisanHouhouSentaku, -1},
        {"field of medicine, null", nullptr, RvxGetChouseiSetteiSentaku, -1},
    };
    const int id = 900;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(id, c.stored);
        EXPECT_EQ(c.member(id, 0), c.want) << c.what;
        EXPECT_EQ(c.member(id + 1, 0), -1) << c.what << ": an item that does not exist";
    }
}

// The lists with every member store a code as its position and fill rows.
TEST_F(StatementItems, FullMemberSetsStoreCodesAndFillRows)
{
    const int id = 910;
    Number(id, nullptr);
    EXPECT_EQ(RvxSet0810DouNenShutokuKubunValue(id, 0, 3), 1);
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(id, 0)), "2") << "code 3 is position 2";
    EXPECT_EQ(RvxSetAoiroTokubetuKoujyoValue(id, 0, 1), 1);
    EXPECT_EQ(S(RvxGetAoiroTokubetuKoujyoString(id, 0)), "65万円");
    EXPECT_EQ(RvxSetKeisanHouhouValue(id, 0, 9), 1);
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(id, 0)), "<null>") << "a code no row has stores null";

    const int rows = 911;
    Texts(rows);
    RvxInitKeisanHouhouList(rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 3);
    EXPECT_EQ(TextAt(rows, 2), "計算なし(手書きで小計を作成)");
    RvxInit0810DouNenShutokuKubunList(rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 3);
    EXPECT_EQ(TextAt(rows, 0), "") << "the dialog carries the texts";
    RvxInitGyouZokuseiList(rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 2);
    EXPECT_EQ(TextAt(rows, 0), "通常明細行");
}

// A subtotal row of the rental rows sums the rows after the previous subtotal
// row up to the row before itself.
TEST_F(StatementItems, SubtotalRangeOfTheRentalRows)
{
    struct Case {
        const char* what;
        std::vector<int> subtotalRows;  // rows whose attribute is the subtotal
        int row;
        int from;
        int to;
        int result;
    };
    const Case cases[] = {
        {"after a subtotal at row 2", {2}, 5, 3, 5, 1},
        {"right after the subtotal", {2}, 3, 3, 3, 0},
        {"before any subtotal", {2}, 1, 0, 1, 1},
        {"the subtotal row itself does not end its own walk", {2}, 2, 0, 2, 1},
        {"the nearest earlier subtotal decides", {1, 4}, 7, 5, 7, 1},
        {"no subtotal at all", {}, 6, 0, 6, 1},
        {"the first row", {}, 0, 0, 0, 0},
    };
    const int id = RVX_FUDOUSAN_GYOUZOKUSEI_ID;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Input(id, true);
        CIDObject::zSetArraySize(id, 8);
        for (int r = 0; r < 8; ++r)
            CIDObject::zSetBCDValue(id, r, CCmxIsValueBCD(0));
        for (int r : c.subtotalRows)
            CIDObject::zSetBCDValue(id, r, CCmxIsValueBCD(1));
        int from = -7;
        int to = -7;
        EXPECT_EQ(RvxGetFudousanSyukeiFromIndex(c.row, from, to), c.result) << c.what;
        EXPECT_EQ(from, c.from) << c.what;
        EXPECT_EQ(to, c.to) << c.what;
    }
}

// Without rental rows nothing ends the walk.
TEST_F(StatementItems, SubtotalRangeWithoutRentalRows)
{
    int from = -7;
    int to = -7;
    EXPECT_EQ(RvxGetFudousanSyukeiFromIndex(4, from, to), 1);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 4);
}

TEST(StatementLists, InitialPositions)
{
    struct Case {
        const char* name;
        std::function<int()> got;
        int want;
    };
    const Case cases[] = {
        {"JigyouKubun", RvxGetJigyouKubunInitValue, 1},
        {"ChouseiSettei", RvxGetChouseiSetteiInitValue, 2},
        {"SetteiGenkaZanzon", RvxGetSetteiGenkaZanzonInitValue, 1},
        {"SetteiGenkaSyokyaku", RvxGetSetteiGenkaSyokyakuInitValue, 0},
        {"Youto", RvxGetYoutoInitValue, 0},
        {"Syoukyaku", RvxGetSyoukyakuInitValue, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got(), c.want) << c.name;
}

}  // namespace
