#include "values/util/CmxPrefInfo.h"

#include <cstring>

namespace {

// JIS X 0401 order: the index plus 1 is the prefecture code.
constexpr const char* kPrefectures[47] = {
    "北海道", "青森県",   "岩手県", "宮城県",   "秋田県", "山形県", "福島県",    // 1-7
    "茨城県", "栃木県",   "群馬県", "埼玉県",   "千葉県", "東京都", "神奈川県",  // 8-14
    "新潟県", "富山県",   "石川県", "福井県",   "山梨県", "長野県", "岐阜県",    // 15-21
    "静岡県", "愛知県",   "三重県", "滋賀県",   "京都府", "大阪府", "兵庫県",    // 22-28
    "奈良県", "和歌山県", "鳥取県", "島根県",   "岡山県", "広島県", "山口県",    // 29-35
    "徳島県", "香川県",   "愛媛県", "高知県",   "福岡県", "佐賀県", "長崎県",    // 36-42
    "熊本県", "大分県",   "宮崎県", "鹿児島県", "沖縄県",                        // 43-47
};

}  // namespace

CString CCmxPrefInfo::GetPrefName(const char* text) const
{
    if (!text)
        return CString();
    for (const char* name : kPrefectures) {
        if (std::strncmp(text, name, std::strlen(name)) == 0)
            return CString(name);
    }
    return CString();
}
