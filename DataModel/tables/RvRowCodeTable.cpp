#include "DataModel/tables/RvRowCodeTable.h"

namespace {

constexpr RvRowCodeRow kRows[] = {
    {17620, 3011, 1}, {17689, 3021, 1},  {17715, 3021, 2}, {17784, 3031, 1}, {17817, 3041, 1}, {17845, 3041, 2},
    {17850, 3041, 3}, {17855, 3041, 4},  {17860, 3041, 5}, {17865, 3041, 6}, {17870, 3041, 7}, {17875, 3041, 8},
    {17880, 3041, 9}, {17885, 3041, 10}, {17913, 3051, 1}, {17920, 3051, 2}, {17938, 3051, 3}, {17976, 3061, 1},
    {17988, 3061, 2}, {17998, 3061, 3},  {18051, 3071, 1}, {18062, 3071, 2}, {18075, 3071, 3}, {18088, 3071, 4},
    {18095, 3071, 5}, {18161, 3081, 1},  {18252, 3091, 1}, {18253, 3091, 2}, {18254, 3091, 3}, {18298, 3101, 1},
    {18322, 3101, 2}, {18346, 3101, 3},  {18372, 3101, 4}, {13891, 235, 1},  {12742, 230, 1},  {12299, 300, 1},
    {12337, 300, 2},  {11984, 220, 1},   {12021, 220, 2},  {12460, 310, 1},  {12535, 420, 1},
};

static_assert(sizeof(kRows) / sizeof(kRows[0]) == RV_ROW_CODE_COUNT, "41 items");

}  // namespace

std::span<const RvRowCodeRow> RvGetRowCodeTable() { return kRows; }

const RvRowCodeRow* RvFindRowCodeRow(int nItemID)
{
    for (const RvRowCodeRow& row : kRows)
        if (row.nItemID == nItemID)
            return &row;
    return nullptr;
}

CString RvMakeRowCode(const RvRowCodeRow& row, long nCounter)
{
    CString code;
    code.Format("%09ld%02ld%09ld", static_cast<long>(row.nSheetKind), static_cast<long>(row.nSubNo), nCounter);
    return code;
}
