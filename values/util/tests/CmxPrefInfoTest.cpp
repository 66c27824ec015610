#include <gtest/gtest.h>

#include <string>

#include "platform/text/Convert.h"
#include "values/util/CmxPrefInfo.h"

namespace {

std::string S(const CString& s) { return std::string(s.GetString(), s.GetLength()); }

TEST(PrefInfo, PrefectureAtTheStartOfAnAddress)
{
    struct Case {
        const char* address;
        const char* expected;
    } cases[] = {
        {"東京都千代田区霞が関3-1-1", "東京都"},
        {"京都府京都市上京区", "京都府"},  // 東京都 must not match inside it
        {"北海道札幌市", "北海道"},
        {"沖縄県那覇市", "沖縄県"},
        {"大阪府", "大阪府"},
        {"神奈川県横浜市", "神奈川県"},
        {"鹿児島県", "鹿児島県"},
        {"横浜市中区", ""},
        {"東京", ""},
        {"", ""},
        {" 東京都", ""},
    };
    const CCmxPrefInfo info;
    for (const auto& c : cases)
        EXPECT_EQ(S(info.GetPrefName(c.address)), c.expected) << c.address;
    EXPECT_EQ(S(info.GetPrefName(nullptr)), "");
}

// All 47, from the public list in its official order, each recognised as
// itself at the start of an address.
TEST(PrefInfo, EveryPrefectureIsKnown)
{
    const char8_t* const prefectures[] = {
        u8"北海道", u8"青森県", u8"岩手県", u8"宮城県", u8"秋田県", u8"山形県",   u8"福島県", u8"茨城県",
        u8"栃木県", u8"群馬県", u8"埼玉県", u8"千葉県", u8"東京都", u8"神奈川県", u8"新潟県", u8"富山県",
        u8"石川県", u8"福井県", u8"山梨県", u8"長野県", u8"岐阜県", u8"静岡県",   u8"愛知県", u8"三重県",
        u8"滋賀県", u8"京都府", u8"大阪府", u8"兵庫県", u8"奈良県", u8"和歌山県", u8"鳥取県", u8"島根県",
        u8"岡山県", u8"広島県", u8"山口県", u8"徳島県", u8"香川県", u8"愛媛県",   u8"高知県", u8"福岡県",
        u8"佐賀県", u8"長崎県", u8"熊本県", u8"大分県", u8"宮崎県", u8"鹿児島県", u8"沖縄県",
    };
    ASSERT_EQ(std::size(prefectures), 47u);
    const CCmxPrefInfo info;
    for (const char8_t* utf8 : prefectures) {
        std::string name;
        ASSERT_TRUE(Utf8ToCp932(reinterpret_cast<const char*>(utf8), name));
        EXPECT_EQ(S(info.GetPrefName((name + "中央1-1").c_str())), name);
    }
}

}  // namespace
