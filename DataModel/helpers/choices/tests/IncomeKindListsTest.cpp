// The lists chosen by arguments: the income kinds of each dialog pattern, the
// separately taxed transfers, the payment-kind sub-lists by dialog and by
// income kind, the relations by dialog kind and sex, and the transfer-source
// sub-lists chosen by income kind, blue or white return and three flags.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

RvSyotokuSyurui K(int kind) { return static_cast<RvSyotokuSyurui>(kind); }
RvSyotokuDataDLG D(int dialog) { return static_cast<RvSyotokuDataDLG>(dialog); }

// The kinds a pattern offers, in order.
std::vector<int> KindsOf(int pattern)
{
    std::vector<int> kinds;
    for (int i = 0; i < RvxGetSyotokuSyuruiStringNumber(pattern); ++i)
        kinds.push_back(RvxGetSyotokuSyuruiSyubetu(pattern, i));
    return kinds;
}

// The patterns 0 to 10 each offer rows, and their lookups agree with each
// other: the index found for the kind of a row holds that kind (the row
// itself, or an earlier row of the same kind), every row but a blank one has
// a text, and past the last row there is neither kind nor text.
TEST(IncomeKinds, EveryPatternsRowsAgreeWithItsLookups)
{
    for (int p = 0; p <= 10; ++p) {
        SCOPED_TRACE(p);
        const int rows = RvxGetSyotokuSyuruiStringNumber(p);
        EXPECT_GT(rows, 0);
        for (int i = 0; i < rows; ++i) {
            const RvSyotokuSyurui kind = RvxGetSyotokuSyuruiSyubetu(p, i);
            if (kind == RvSyotokuSyuruiNone) {
                EXPECT_EQ(S(RvxGetSyotokuSyuruiString(p, i)), "") << "row " << i;
                continue;
            }
            EXPECT_NE(S(RvxGetSyotokuSyuruiString(p, i)), "") << "row " << i;
            const int index = RvxGetSyotokuSyuruiSentakuIti(p, kind);
            EXPECT_GE(index, 0) << "row " << i;
            EXPECT_LE(index, i) << "row " << i;
            EXPECT_EQ(RvxGetSyotokuSyuruiSyubetu(p, index), kind) << "row " << i;
        }
        EXPECT_EQ(RvxGetSyotokuSyuruiSyubetu(p, rows), RvSyotokuSyuruiNone);
        EXPECT_EQ(S(RvxGetSyotokuSyuruiString(p, rows)), "");
    }
    EXPECT_EQ(RvxGetSyotokuSyuruiStringNumber(-1), 0);
    EXPECT_EQ(RvxGetSyotokuSyuruiStringNumber(11), 0);
}

TEST(IncomeKinds, PatternsOfferTheirKindsInTableOrder)
{
    struct Case {
        int pattern;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {1, {7, 8, 9, 29, 10, 13}},
        {4, {0, 7, 8, 9, 29, 10, 13, 28}},
        {6, {1, 14, 15, 16, 17, 18}},
        {7, {1, 11}},
        {8, {1, 12}},
        {9, {1, 11, 12}},
        {10, {1, 11, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindsOf(c.pattern), c.kinds) << "pattern " << c.pattern;
    // Pattern 0 offers kind 2 under its own caption and the old single share kind.
    const std::vector<int> first = KindsOf(0);
    ASSERT_EQ(first.size(), 22u);
    EXPECT_EQ(first.front(), 2);
    EXPECT_EQ(first[17], 19);
}

TEST(IncomeKinds, IndexAndKindLookups)
{
    EXPECT_EQ(RvxGetSyotokuSyuruiSentakuIti(4, K(10)), 5);
    EXPECT_EQ(RvxGetSyotokuSyuruiSentakuIti(4, K(19)), -1);
    EXPECT_EQ(RvxGetSyotokuSyuruiSentakuIti(4, K(0)), 0);
    EXPECT_EQ(RvxGetSyotokuSyuruiSentakuIti(12, K(2)), -1) << "no pattern 12";
    EXPECT_EQ(RvxGetSyotokuSyuruiSentakuIti(3, K(2)), 1) << "kind 2 first appears under its pattern-3 caption";
    EXPECT_EQ(RvxGetSyotokuSyuruiSyubetu(4, 4), RvSyotokuSyuruiZatuGyoumu);
    EXPECT_EQ(RvxGetSyotokuSyuruiSyubetu(4, 8), RvSyotokuSyuruiNone);
    EXPECT_EQ(RvxGetSyotokuSyuruiSyubetu(4, -1), RvSyotokuSyuruiNone);
    EXPECT_EQ(RvxGetSyotokuSyuruiSyubetu(11, 0), RvSyotokuSyuruiNone);
}

TEST(IncomeKinds, Texts)
{
    EXPECT_EQ(S(RvxGetSyotokuSyuruiString(0, 0)), "【総合課税】事業(営業等)");
    EXPECT_EQ(S(RvxGetSyotokuSyuruiString(3, 0)), "") << "the blank row";
    EXPECT_EQ(S(RvxGetSyotokuSyuruiString(3, 1)), "【総合課税】事業(営業)");
    EXPECT_EQ(S(RvxGetSyotokuSyuruiString(4, 7)), "配当(分配時調整外国税額相当額)");
    EXPECT_EQ(S(RvxGetSyotokuSyuruiString(4, 8)), "");
    EXPECT_EQ(S(RvxGetSyotokuSyuruiString(-1, 0)), "");
    // The general-shares row carries a trailing blank, as the system has it.
    const int general = RvxGetSyotokuSyuruiSentakuIti(3, K(21));
    EXPECT_EQ(Hex(S(RvxGetSyotokuSyuruiString(3, general))),
              "81 79 95 AA 97 A3 89 DB 90 C5 81 7A 88 EA 94 CA 8A 94 8E AE 93 99 82 CC 8F F7 93 6E 20");
    EXPECT_EQ(S(RvxGetSyotokuSyuruiSyoukeiString(0)), "小計");
    EXPECT_EQ(S(RvxGetSyotokuSyuruiSyoukeiString(1)), "合計");
    EXPECT_EQ(S(RvxGetSyotokuSyuruiSyoukeiString(2)), "");
    EXPECT_EQ(S(RvxGetSyotokuSyuruiSyoukeiString(3)), "");
}

class IncomeKindItems : public Items {};

// The item holds an index into the pattern; null counts as index 0.
TEST_F(IncomeKindItems, KindOfTheStoredIndex)
{
    struct Case {
        int pattern;
        const char* stored;  // nullptr: null
        RvSyotokuSyurui want;
    };
    const Case cases[] = {
        {4, "3", RvSyotokuSyuruiZatuNenkin}, {0, nullptr, RvSyotokuSyuruiEigyou}, {7, "1", RvSyotokuSyuruiSougouTanki},
        {8, "2", RvSyotokuSyuruiNone},       {11, "0", RvSyotokuSyuruiNone},
    };
    const int id = 1100;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(id, c.stored);
        EXPECT_EQ(RvxGetSyotokuSyuruiSentaku(c.pattern, id, 0), c.want) << "pattern " << c.pattern;
    }
    EXPECT_EQ(RvxGetSyotokuSyuruiSentaku(0, id + 1, 0), RvSyotokuSyuruiEigyou) << "a missing item reads as index 0";
}

TEST_F(IncomeKindItems, FillsThePatternsTexts)
{
    const int rows = 1110;
    Texts(rows);
    CIDObject::zSetArraySize(rows, 4);
    RvxInitSyotokuSyuruiList(9, rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 3);
    EXPECT_EQ(TextAt(rows, 0), "選択なし");
    EXPECT_EQ(TextAt(rows, 1), "【総合課税】短期譲渡");
    EXPECT_EQ(TextAt(rows, 2), "【総合課税】長期譲渡");
    RvxInitSyotokuSyuruiList(4, rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 8);
    EXPECT_EQ(TextAt(rows, 0), "") << "the blank row";
    EXPECT_EQ(TextAt(rows, 4), "【総合課税】雑(業務)");
    RvxInitSyotokuSyuruiList(11, rows);
    EXPECT_EQ(CIDObject::zGetArraySize(rows), 0) << "a pattern without rows empties the item";
}

TEST(IncomeKinds, InitialValuesAreZero)
{
    EXPECT_EQ(RvxGetSyotokuSyuruiInitValue(5), 0);
    EXPECT_EQ(RvxGetSyotokuSyuruiSentakuJintekiyakumuInitValue(), 0);
    EXPECT_EQ(RvxGetSyotokuSyuruiSentakuKyuyoInitValue(), 0);
    EXPECT_EQ(RvxGetSyotokuSyuruiSentakuTaisyokuInitValue(), 0);
    EXPECT_EQ(RvxGetJoutoSyotokuItiranInitValue(1), 0);
}

TEST(SeparateTransfers, ShortAndLongTerm)
{
    EXPECT_EQ(RvxGetJoutoSyotokuItiranStringNumber(0), 2);
    EXPECT_EQ(RvxGetJoutoSyotokuItiranStringNumber(1), 3);
    EXPECT_EQ(RvxGetJoutoSyotokuItiranStringNumber(2), 0);
    EXPECT_EQ(RvxGetJoutoSyotokuItiranStringNumber(-1), 0);
    EXPECT_EQ(RvxGetJoutoSyotokuItiranSyubetu(1, 2), RvSyotokuSyuruiCyoukiKeika);
    EXPECT_EQ(RvxGetJoutoSyotokuItiranSyubetu(1, 0), RvSyotokuSyuruiCyoukiIppan);
    EXPECT_EQ(RvxGetJoutoSyotokuItiranSyubetu(0, 1), RvSyotokuSyuruiTankiKeigen);
    EXPECT_EQ(RvxGetJoutoSyotokuItiranSyubetu(0, 2), RvSyotokuSyuruiNone);
    EXPECT_EQ(S(RvxGetJoutoSyotokuItiranString(0, 0)), "短期譲渡(一般分)");
    EXPECT_EQ(S(RvxGetJoutoSyotokuItiranString(1, 1)), "長期譲渡(特定分)");
    EXPECT_EQ(S(RvxGetJoutoSyotokuItiranString(1, 3)), "");
}

// Which sub-list serves each dialog and income kind, by its size and a
// text that tells it from the others.
TEST(PaymentKinds, SubListsByDialogAndByIncomeKind)
{
    struct SubList {
        char name;
        int rows;
        std::vector<int> dialogs;
        std::vector<int> kinds;
    };
    const SubList subLists[] = {
        {'A', 35, {1, 9, 10}, {0, 2, 4, 11, 12, 14, 15, 16, 17, 18, 23, 24}},
        {'B', 13, {0}, {3}},
        {'C', 8, {2}, {5}},
        {'D', 1, {3}, {6}},
        {'E', 4, {4}, {7, 28}},
        {'F', 4, {5}, {8}},
        {'G', 3, {6}, {9}},
        {'H', 36, {11}, {13}},
        {'I', 1, {17}, {21, 22}},
        {'J', 5, {21}, {26}},
        {'K', 6, {7}, {29}},
        {'L', 7, {8}, {10}},
        {'M', 2, {20}, {25}},
    };
    // The last text of each sub-list.
    const std::map<char, std::string> last = {
        {'A', "貸金利子"}, {'B', "外交員の報酬"}, {'C', "航空機貸付料"}, {'D', "公社債の利子"}, {'E', "収益の分配"},
        {'F', "歳費"},     {'G', "恩給"},         {'H', "生命保険金"},   {'I', "株式の譲渡"},   {'J', "収益の分配"},
        {'K', "暗号資産"}, {'L', "暗号資産"},     {'M', "一時恩給"},
    };
    std::set<int> dialogs;
    std::set<int> kinds;
    for (const SubList& l : subLists) {
        for (int d : l.dialogs) {
            dialogs.insert(d);
            EXPECT_EQ(RvxGetSyumokuItiranStringNumber(D(d)), l.rows) << l.name << " dialog " << d;
            EXPECT_EQ(S(RvxGetSyumokuItiranString(D(d), l.rows - 1)), last.at(l.name)) << l.name << " dialog " << d;
            EXPECT_EQ(S(RvxGetSyumokuItiranString(D(d), l.rows)), "") << l.name << " dialog " << d;
        }
        for (int k : l.kinds) {
            kinds.insert(k);
            EXPECT_EQ(RvxGetSyumokuItiranStringNumber(K(k)), l.rows) << l.name << " kind " << k;
            EXPECT_EQ(S(RvxGetSyumokuItiranString(K(k), l.rows - 1)), last.at(l.name)) << l.name << " kind " << k;
        }
    }
    for (int d = -1; d <= 25; ++d)
        if (!dialogs.count(d)) {
            EXPECT_EQ(RvxGetSyumokuItiranStringNumber(D(d)), -1) << "dialog " << d;
            EXPECT_EQ(S(RvxGetSyumokuItiranString(D(d), 0)), "") << "dialog " << d;
        }
    for (int k = -1; k <= 31; ++k)
        if (!kinds.count(k)) {
            EXPECT_EQ(RvxGetSyumokuItiranStringNumber(K(k)), -1) << "kind " << k;
            EXPECT_EQ(S(RvxGetSyumokuItiranString(K(k), 0)), "") << "kind " << k;
        }
}

TEST(PaymentKinds, CodesArePositionPlusOne)
{
    const TRvxSentakuTbl* lists[] = {RvxSentaku::SyumokuItiranA, RvxSentaku::SyumokuItiranH, RvxSentaku::SyumokuItiranK,
                                     RvxSentaku::SyumokuItiranM};
    for (const TRvxSentakuTbl* list : lists)
        for (int i = 0; i < RvxSentakuCount(list); ++i)
            EXPECT_EQ(RvxSentakuValue(list, i), i + 1) << list[i].key;
    EXPECT_EQ(S(RvxGetSyumokuItiranString(K(13), 35)), "生命保険金");
    EXPECT_EQ(S(RvxGetSyumokuItiranString(K(10), 5)), "個人年金");
    EXPECT_EQ(S(RvxGetSyumokuItiranString(D(4), 3)), "収益の分配");
}

class RelationItems : public Items {};

// Dialog kind 3 has its own 22 relations; kinds 0 and 1 leave out the
// taxpayer; the sex read from its item adds nothing the table excludes.
TEST_F(RelationItems, RelationsByDialogKindAndSex)
{
    struct Case {
        const char* what;
        int kind;
        const char* sex;  // position stored in the sex item; nullptr: null
        int count;
        std::string first;
        std::string last;
    };
    const Case cases[] = {
        {"kind 3", 3, "0", 22, "夫", "孫"},         {"kind 0, male", 0, "0", 14, "妻", "孫"},
        {"kind 0, female", 0, "1", 14, "妻", "孫"}, {"kind 1, no sex", 1, nullptr, 14, "妻", "孫"},
        {"kind 2, male", 2, "0", 15, "本人", "孫"}, {"kind 4, female", 4, "1", 15, "本人", "孫"},
    };
    const int sexId = 60;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(sexId, c.sex);
        EXPECT_EQ(RvxGetZokugaraSentakuStringNumber(c.kind, sexId), c.count) << c.what;
        EXPECT_EQ(S(RvxGetZokugaraSentakuString(c.kind, sexId, 0)), c.first) << c.what;
        EXPECT_EQ(S(RvxGetZokugaraSentakuString(c.kind, sexId, c.count - 1)), c.last) << c.what;
        EXPECT_EQ(S(RvxGetZokugaraSentakuString(c.kind, sexId, c.count)), "") << c.what;
        EXPECT_EQ(S(RvxGetZokugaraSentakuString(c.kind, sexId, -1)), "") << c.what;
    }
    EXPECT_EQ(RvxGetZokugaraSentakuStringNumber(0, sexId + 1), 14) << "a missing sex item";
    EXPECT_EQ(S(RvxGetZokugaraSentakuString(3, sexId, 7)), "二男");
    EXPECT_EQ(S(RvxGetZokugaraSentakuString(0, sexId, 4)), "次男");
    EXPECT_EQ(S(RvxGetZokugaraSentakuString(2, sexId, 4)), "長男");
}

// The transfer-source sub-list chosen by the arguments, given by its codes
// in position order; empty where no sub-list serves.
struct RendoCase {
    int kind;
    int aosiro;
    int f3, f4, f5;
    std::vector<int> codes;
};

std::vector<int> RendoCodes(const RendoCase& c)
{
    std::vector<int> codes;
    const int n = RvxGetRendoSetteiCount(K(c.kind), c.aosiro, c.f3, c.f4, c.f5);
    for (int i = 0; i < n; ++i)
        codes.push_back(RvxGetRendoSetteiValue(K(c.kind), c.aosiro, c.f3, c.f4, c.f5, i));
    return codes;
}

TEST(TransferSources, SubListChosenByKindReturnAndFlags)
{
    const RendoCase cases[] = {
        {0, 0, 0, 0, 0, {0}},
        {2, 0, 0, 0, 0, {0, 2, 1}},
        {3, 0, 0, 0, 0, {0, 2, 1}},
        {5, 1, 0, 0, 0, {0, 3, 1}},
        {3, 5, 0, 0, 0, {}},
        {4, -1, 0, 0, 0, {}},
        {6, 0, 0, 0, 0, {0, 1}},
        {24, 1, 0, 0, 0, {0, 1}},
        {7, 0, 0, 0, 0, {0, 4, 5, 6, 7, 8, 1}},
        {8, 0, 0, 0, 0, {0, 9, 1}},
        {9, 0, 0, 0, 0, {0, 9, 1}},
        {11, 0, 0, 0, 0, {0, 10, 1}},
        {14, 0, 0, 0, 0, {0, 11, 1}},
        {18, 0, 0, 0, 0, {0, 11, 1}},
        {21, 0, 0, 0, 0, {0, 13, 1}},
        {22, 0, 1, 0, 0, {0, 4, 13, 1}},
        {22, 0, 0, 0, 0, {0, 12, 13, 1}},
        {22, 0, 0, 1, 1, {0, 12, 13, 1}},
        {23, 0, 0, 0, 0, {0, 14, 15, 16, 1}},
        {25, 0, 0, 0, 1, {0, 9, 19, 1}},
        {25, 0, 1, 1, 0, {0, 9, 1}},
        {26, 0, 0, 1, 0, {0, 4, 5, 6, 7, 1}},
        {26, 0, 1, 0, 1, {0, 17, 1}},
        {28, 0, 0, 0, 0, {0, 18}},
        {29, 0, 0, 0, 0, {0, 3, 1}},
        {1, 0, 0, 0, 0, {}},
        {19, 0, 0, 0, 0, {}},
        {20, 0, 0, 0, 0, {}},
        {27, 0, 0, 0, 0, {}},
        {30, 0, 0, 0, 0, {}},
        {-1, 0, 0, 0, 0, {}},
    };
    for (const RendoCase& c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + ", a " + std::to_string(c.aosiro) + ", flags " +
                                 std::to_string(c.f3) + std::to_string(c.f4) + std::to_string(c.f5);
        EXPECT_EQ(RendoCodes(c), c.codes) << what;
        for (std::size_t i = 0; i < c.codes.size(); ++i)
            EXPECT_EQ(RvxGetRendoSetteiSelect(K(c.kind), c.aosiro, c.f3, c.f4, c.f5, c.codes[i]), static_cast<int>(i))
                << what;
        if (c.codes.empty()) {
            EXPECT_EQ(RvxGetRendoSetteiSelect(K(c.kind), c.aosiro, c.f3, c.f4, c.f5, 1), 0) << what;
            EXPECT_EQ(RvxGetRendoSetteiValue(K(c.kind), c.aosiro, c.f3, c.f4, c.f5, 0), 0) << what;
            EXPECT_EQ(S(RvxGetRendoSetteiString(K(c.kind), c.aosiro, c.f3, c.f4, c.f5, 0)), "") << what;
        } else {
            // Within a sub-list, what no row has gives the choice lists' -1.
            EXPECT_EQ(RvxGetRendoSetteiSelect(K(c.kind), c.aosiro, c.f3, c.f4, c.f5, 99), -1) << what;
            EXPECT_EQ(RvxGetRendoSetteiValue(K(c.kind), c.aosiro, c.f3, c.f4, c.f5, static_cast<int>(c.codes.size())),
                      -1)
                << what;
        }
    }
    EXPECT_EQ(S(RvxGetRendoSetteiString(K(22), 0, 1, 0, 0, 2)),
              "株式等の譲渡所得の計算書(特定口座以外の株式等)より転記");
    EXPECT_EQ(S(RvxGetRendoSetteiString(K(2), 1, 0, 0, 0, 1)), "収支内訳書より転記");
    EXPECT_EQ(S(RvxGetRendoSetteiString(K(25), 0, 0, 0, 1, 2)), "源泉徴収票等(入力用)(他の支払者等)より転記");
    EXPECT_EQ(S(RvxGetRendoSetteiString(K(28), 0, 0, 0, 0, 0)), "") << "the blank row";
}

class TransferSourceItems : public Items {};

TEST_F(TransferSourceItems, ItemMembersUseTheChosenSubList)
{
    const int id = 1200;
    Number(id, "2");
    EXPECT_EQ(RvxGetRendoSetteiValue(K(22), 0, 1, 0, 0, id, 0), 13);
    EXPECT_EQ(RvxGetRendoSetteiValue(K(22), 0, 0, 0, 0, id, 0), 13);
    EXPECT_EQ(RvxGetRendoSetteiValue(K(3), 0, 0, 0, 0, id, 0), 1);
    EXPECT_EQ(RvxGetRendoSetteiValue(K(28), 0, 0, 0, 0, id, 0), -1) << "no position 2 in the list of kind 28";
    EXPECT_EQ(RvxGetRendoSetteiValue(K(1), 0, 0, 0, 0, id, 0), 0) << "no sub-list";

    EXPECT_EQ(RvxSetRendoSetteiValue(K(7), 0, 0, 0, 0, id, 0, 8), 1);
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(id, 0)), "5");
    EXPECT_EQ(RvxSetRendoSetteiValue(K(19), 0, 0, 0, 0, id, 0, 1), 0) << "no sub-list: nothing written";
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(id, 0)), "5");
    EXPECT_EQ(RvxSetRendoSetteiValue(K(7), 0, 0, 0, 0, id, 0, 3), 1);
    EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(id, 0)), "<null>") << "a code the sub-list lacks stores null";

    const int rows = 1201;
    Texts(rows);
    RvxInitRendoSetteiList(K(13), 0, 0, 0, 0, rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 2);
    EXPECT_EQ(TextAt(rows, 1), "手入力");
    RvxInitRendoSetteiList(K(20), 0, 0, 0, 0, rows);
    EXPECT_EQ(CIDObject::zGetArraySize(rows), 2) << "no sub-list: the rows stay";
    RvxInitRendoSetteiList(K(23), 0, 0, 0, 0, rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 5);
    EXPECT_EQ(TextAt(rows, 3), "先物取引に係る雑所得等の計算明細書(雑所得用)より転記");
}

}  // namespace
