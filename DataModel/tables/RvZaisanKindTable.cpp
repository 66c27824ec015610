#include "DataModel/tables/RvZaisanKindTable.h"

namespace {

constexpr RvZaisanKindRow kKinds[] = {
    {0, "", 1, 1, 1},
    {1, "土地", 1, 1, 0},
    {2, "建物", 1, 1, 0},
    {3, "山林", 1, 1, 0},
    {4, "現金", 1, 1, 0},
    {5, "預貯金", 1, 1, 0},
    {6, "有価証券(上場株式)", 1, 1, 0},
    {7, "有価証券(非上場株式)", 1, 1, 0},
    {8, "株式以外の有価証券", 1, 1, 0},
    {9, "特定有価証券", 1, 1, 0},
    {10, "匿名組合契約の出資の持分", 1, 1, 0},
    {11, "未決済信用取引等に係る権利", 1, 1, 0},
    {12, "未決済デリバティブ取引に係る権利", 1, 1, 0},
    {13, "貸付金", 1, 1, 0},
    {14, "未収入金", 1, 1, 0},
    {15, "書画骨とう及び美術工芸品", 1, 1, 0},
    {16, "貴金属類", 1, 1, 0},
    {17, "その他の動産", 1, 1, 0},
    {18, "その他の財産(保険の契約に関する権利)", 1, 1, 0},
    {19, "その他の財産(株式に関する権利)", 1, 1, 0},
    {20, "その他の財産(預託金等)", 1, 1, 0},
    {21, "その他の財産(組合等に対する出資)", 1, 1, 0},
    {22, "その他の財産(信託に関する権利)", 1, 1, 0},
    {23, "その他の財産(無体財産権)", 1, 1, 0},
    {24, "その他の財産(暗号資産)", 1, 0, 0},
    {25, "その他の財産", 1, 1, 0},
    {26, "借入金", 0, 0, 1},
    {27, "未払金", 0, 0, 1},
    {28, "その他の債務", 0, 0, 1},
};

static_assert(sizeof(kKinds) / sizeof(kKinds[0]) == RV_ZAISAN_KIND_COUNT, "29 kinds");

}  // namespace

std::span<const RvZaisanKindRow> RvGetZaisanKindTable() { return kKinds; }

const RvZaisanKindRow* RvGetZaisanKindRow(int nIndex)
{
    if (nIndex < 0 || nIndex >= RV_ZAISAN_KIND_COUNT)
        return nullptr;
    return &kKinds[nIndex];
}

int RvFindZaisanKindIndex(int nCode)
{
    for (int i = 0; i < RV_ZAISAN_KIND_COUNT; ++i)
        if (kKinds[i].nCode == nCode)
            return i;
    return -1;
}

int RvFindZaisanKindIndex(const CCmxIsValueBCD& code)
{
    if (code.IsNull())
        return -1;
    // Compared as amounts, so that 1.5 does not pass for 1 and a code beyond
    // the int range is not held at its largest value.
    for (int i = 0; i < RV_ZAISAN_KIND_COUNT; ++i)
        if (code == CCmxIsValueBCD(kKinds[i].nCode))
            return i;
    return -1;
}

int RvIsZaisanKindInList(const RvZaisanKindRow& row, int nList)
{
    switch (nList) {
    case 1: return row.nList1 == 1 ? 1 : 0;
    case 2: return row.nList2 == 1 ? 1 : 0;
    case 3: return row.nList3 == 1 ? 1 : 0;
    default: return 0;
    }
}
