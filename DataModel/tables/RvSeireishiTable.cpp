#include "DataModel/tables/RvSeireishiTable.h"

#include <cstring>

namespace {

constexpr RvSeireishiRow kCities[] = {
    {"大阪府", "大阪市"},     {"愛知県", "名古屋市"}, {"京都府", "京都市"},     {"神奈川県", "横浜市"},
    {"兵庫県", "神戸市"},     {"福岡県", "北九州市"}, {"北海道", "札幌市"},     {"神奈川県", "川崎市"},
    {"福岡県", "福岡市"},     {"広島県", "広島市"},   {"宮城県", "仙台市"},     {"千葉県", "千葉市"},
    {"埼玉県", "さいたま市"}, {"静岡県", "静岡市"},   {"大阪府", "堺市"},       {"新潟県", "新潟市"},
    {"静岡県", "浜松市"},     {"岡山県", "岡山市"},   {"神奈川県", "相模原市"}, {"熊本県", "熊本市"},
};

static_assert(sizeof(kCities) / sizeof(kCities[0]) == RV_SEIREISHI_COUNT, "twenty cities");

// The rest of text after prefix, or nullptr when text does not begin with it.
// Both are whole CP932 characters from their first byte, so a match ends on a
// character boundary of the text.
const char* AfterPrefix(const char* text, const char* prefix)
{
    const std::size_t n = std::strlen(prefix);
    return std::strncmp(text, prefix, n) == 0 ? text + n : nullptr;
}

}  // namespace

std::span<const RvSeireishiRow> RvGetSeireishiTable() { return kCities; }

const RvSeireishiRow* RvFindSeireishi(const char* pszAddress, int bCityAlone)
{
    if (pszAddress == nullptr)
        return nullptr;
    for (const RvSeireishiRow& row : kCities) {
        if (bCityAlone != 0 && AfterPrefix(pszAddress, row.pszCity))
            return &row;
        const char* rest = AfterPrefix(pszAddress, row.pszPref);
        if (rest && AfterPrefix(rest, row.pszCity))
            return &row;
    }
    return nullptr;
}
