// The choice lists of the transfer statements and the refund account: their
// sizes, the text lists with a blank first row, the members that read a code
// from an item, and the lists whose codes start at 1.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataModel/helpers/choices/RvTransferAccountLists.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

const NamedList kLists[] = {
    {"KinyuKikanKubun", RvxSentaku::KinyuKikanKubun},
    {"HonshitenKubun", RvxSentaku::HonshitenKubun},
    {"YokinKubun", RvxSentaku::YokinKubun},
    {"YokinShuruiKubun", RvxSentaku::YokinShuruiKubun},
    {"KabuJoutoKubun", RvxSentaku::KabuJoutoKubun},
    {"KabushikiKubun", RvxSentaku::KabushikiKubun},
    {"BessiItiran", RvxSentaku::BessiItiran},
    {"BessiItiran2", RvxSentaku::BessiItiran2},
    {"BessiItiranGaikokuzei", RvxSentaku::BessiItiranGaikokuzei},
    {"KouzaKubun", RvxSentaku::KouzaKubun},
    {"TorihikisakiKubun", RvxSentaku::TorihikisakiKubun},
    {"TorihikisakiHonsitenKubun", RvxSentaku::TorihikisakiHonsitenKubun},
    {"SyotokuKubun", RvxSentaku::SyotokuKubun},
    {"KessaiHoho", RvxSentaku::KessaiHoho},
};

TEST(TransferAccountLists, EveryRowIsReachedAndTheCountAgreesWithItsList)
{
    for (const NamedList& l : kLists)
        ExpectSoundList(l);
    ExpectCountOfEntries("KabushikiKubun", RvxGetKabushikiKubunCount(),
                         [](int p) { return RvxGetKabushikiKubunValue(p) != -1; });
}

std::vector<std::string> Elements(const std::vector<CCmxIsValueString>& list)
{
    std::vector<std::string> texts;
    for (const CCmxIsValueString& s : list)
        texts.push_back(fieldtest::Str(s));
    return texts;
}

TEST(TransferAccountLists, TextListsGiveTheBlankRowAsNull)
{
    EXPECT_EQ(Elements(RvxGetHonshitenKubunList()),
              (std::vector<std::string>{"<null>", "本店", "支店", "出張所", "本所", "支所"}));
    EXPECT_EQ(Elements(RvxGetKinyuKubunList()),
              (std::vector<std::string>{"<null>", "銀行", "金庫", "組合", "農協", "漁協"}));
    EXPECT_EQ(Elements(RvxGetYokinShuruiList()),
              (std::vector<std::string>{"<null>", "普通", "当座", "納税準備", "貯蓄", "その他"}));
}

TEST(TransferAccountLists, TextsOfPositionsAndCodes)
{
    struct Case {
        const char* what;
        std::function<CString()> got;
        std::string want;
    };
    const Case cases[] = {
        {"special deposit by code", [] { return RvxGetYokinShuruiKubunSentakuName(5); }, "別段"},
        {"savings in the longer list", [] { return RvxGetYokinShuruiKubunString(6); }, "貯蓄"},
        {"other deposit", [] { return RvxGetYokinKubunString(5); }, "その他"},
        {"transfer income by code", [] { return RvxGetSyotokuKubunStringFromValue(2); }, "譲渡所得用"},
        {"no transfer income at position 3", [] { return RvxGetSyotokuKubunString(3); }, ""},
        {"branch", [] { return RvxGetHonsitenKubunString(2); }, "支店"},
        {"cooperative", [] { return RvxGetKinyuKubunString(3); }, "組合"},
        {"abandoned right", [] { return RvxGetKessaiHohoString(3); }, "権利放棄"},
        {"the second line in the short list", [] { return RvxBessiItiran2SentakuString(0); },
         "特定口座以外で譲渡した株式等の明細"},
        {"foreign tax reduced", [] { return RvxBessiItiranGaikokuzeiSentakuString(1); },
         "本年中に減額された外国所得税額"},
        {"simple account", [] { return RvxGetKouzaKubunString(2); }, "簡易口座"},
        {"listed shares by code", [] { return RvxGetKabushikiKubunStringFromValue(2); }, "上場株式等"},
        {"public shares", [] { return RvxGetKabuJoutoKubunString(4); }, "公開"},
        {"counterparty branch, other", [] { return RvxGetTorihikisakiHonsitenKubunString(4); }, "その他"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(c.got()), c.want) << c.what;
    EXPECT_EQ(RvxGetSyotokuKubunSelect(1), 0);
    EXPECT_EQ(RvxGetSyotokuKubunSelect(0), -1);
    EXPECT_EQ(RvxGetYokinShuruiKubunSelect(7), 7);
}

class TransferAccountItems : public Items {};

TEST_F(TransferAccountItems, ItemMembers)
{
    using Member = std::function<int(int, int)>;
    struct Case {
        const char* what;
        const char* stored;  // nullptr: null
        Member member;
        int want;
    };
    const Case cases[] = {
        {"the short list's position 0 is code 1", "0", RvxBessiItiran2Sentaku, 1},
        {"the short list has no position 1", "1", RvxBessiItiran2Sentaku, -1},
        {"futures income kind", "2", RvxGetSyotokuKubunSentaku, 3},
        {"settlement method", "0", RvxGetKessaiHohoSentaku, 1},
        {"institution: the item holds a code", "3", static_cast<int (*)(int, int)>(RvxGetKinyuKikanKubunSelect), 3},
        {"institution: a code no row has", "9", static_cast<int (*)(int, int)>(RvxGetKinyuKikanKubunSelect), -1},
        {"office: null item", nullptr, static_cast<int (*)(int, int)>(RvxGetHonshitenKubunSelect), -1},
        {"deposit: the item holds a code", "4", static_cast<int (*)(int, int)>(RvxGetYokinShuruiSelect), 4},
        {"deposit by position", "5", RvxGetYokinShuruiValue, 5},
        {"institution by position", "1", RvxGetKinyuKikanKubunValue, 1},
        {"account kind", "1", RvxGetKouzaKubunValue, 1},
        {"counterparty", "3", RvxGetTorihikisakiKubunValue, 3},
        {"separate-sheet line", "1", RvxBessiItiranSentaku, 1},
    };
    const int id = 1000;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(id, c.stored);
        EXPECT_EQ(c.member(id, 0), c.want) << c.what;
        EXPECT_EQ(c.member(id + 1, 0), -1) << c.what << ": an item that does not exist";
    }
}

TEST_F(TransferAccountItems, KindsOfSharesStoreCodesAndFillRows)
{
    const int id = 1010;
    Number(id, nullptr);
    EXPECT_EQ(RvxSetKabushikiKubunValue(id, 0, 2), 1);
    EXPECT_EQ(S(RvxGetKabushikiKubunString(id, 0)), "上場株式等");
    EXPECT_EQ(RvxGetKabushikiKubunValue(id, 0), 2);

    const int rows = 1011;
    Texts(rows);
    RvxInitKabushikiKubunList(rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 3);
    EXPECT_EQ(TextAt(rows, 1), "一般株式等");
    EXPECT_EQ(RvxGetKabuJoutoKubunInitValue(), 0);
}

}  // namespace
