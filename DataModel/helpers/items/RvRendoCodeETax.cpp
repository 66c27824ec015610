#include "DataModel/helpers/items/RvRendoCodeETax.h"

#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"
#include "platform/text/Cp932.h"
#include "values/util/BrelStringHelper.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxStringEdit.h"

#include <string_view>

namespace {

// Where a KF1 detail row takes its amounts from: the key column to search,
// the amounts of target 12454 (the second may be -1) and the amount of
// target 12457 (-1: none).
struct KF1Source {
    int keyColumn;
    int amount1;
    int amount2;
    int amount12457;
};

const KF1Source kKF1Sources[6] = {
    {18252, 18220, -1, -1},    {18298, 18276, -1, -1},    {18252, 18206, 18220, 18238},
    {18298, 18276, -1, 18291}, {18322, 18302, -1, 18315}, {18346, 18326, -1, 18341},
};

constexpr int kTargetKF1Amount = 12454;
constexpr int kTargetKF1Amount2 = 12457;

}  // namespace

CCmxIsValueBCD RvxGetKF1RendoValue(CCmxIsValueString key, int target)
{
    CCmxIsValueBCD result;
    const bool firstSet = CIDObject::zGetBCDValue(18166, 0) == CCmxIsValueBCD(0);
    const int from = firstSet ? 0 : 2;
    const int to = firstSet ? 2 : 6;
    for (int i = from; i < to; ++i) {
        const KF1Source& source = kKF1Sources[i];
        const int r = CmxSearchValue(source.keyColumn, CCmxIDSearchKey(key), 0);
        if (r < 0)
            continue;
        if (target == kTargetKF1Amount) {
            result = CIDObject::zGetBCDValue(source.amount1, r);
            if (source.amount2 != -1)
                result = result + CIDObject::zGetBCDValue(source.amount2, r);
        } else if (target == kTargetKF1Amount2 && source.amount12457 != -1) {
            result = CIDObject::zGetBCDValue(source.amount12457, r);
            // The fourth source counts only for rows marked 1 in item 18279.
            if (i == 3 && !(CIDObject::zGetBCDValue(18279, r) == CCmxIsValueBCD(1)))
                result.Clear();
        }
        break;
    }
    return result;
}

CCmxIsValueBCD RvxGetZASKNaibuCode(int id, int start)
{
    CCmxIsValueBCD result(start);
    const int rows = CIDObject::zGetArraySize(id);
    if (rows <= 0)
        return result;
    for (int r = 0; r < rows; ++r) {
        const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, r);
        if (value > result)
            result = value;
    }
    ++result;
    return result;
}

int RvxGetKyuyotouSyunyuKeisanNaibuCode()
{
    const int rows = CIDObject::zGetArraySize(24540);
    int largest = 1;
    for (int r = 0; r < rows; ++r) {
        const int code = CIDObject::zGetBCDValue(24539, r).GetInt();
        if (code > largest)
            largest = code;
    }
    return largest;
}

int RvxTokuteiKyojuuZaisanHantei(int row, int flagId, int t1, int t2, int t3, int t4)
{
    (void)t2;
    (void)t4;
    if (flagId != -1 && !(CIDObject::zGetBOOLValue(flagId, row) == 1))
        return 0;
    const CString text1 = CmxTrimStringLeft(CIDObject::zGetStringValue(t1, row).Text());
    const CString text3 = CmxTrimStringLeft(CIDObject::zGetStringValue(t3, row).Text());
    return (text1 == "41" || text3 == "41") ? 1 : 0;
}

int RvxNanreiKeisan(const CCmxIsValueFmDate& birth, const CCmxIsValueFmDate& reference)
{
    int by = 0, bm = 0, bd = 0, ry = 0, rm = 0, rd = 0;
    birth.GetSeireki(by, bm, bd);
    reference.GetSeireki(ry, rm, rd);
    int age = ry - by;
    if (rm < bm || (rm == bm && rd < bd))
        --age;
    return age;
}

void RvxETaxCompatibleSplitTelNo(int source, int sourceRow, int p1, int p2, int p3, int targetRow)
{
    const int targets[3] = {p1, p2, p3};
    for (int id : targets)
        CIDObject::zClearValue(id, targetRow);

    const CCmxIsValueString number = CIDObject::zGetStringValue(source, sourceRow);
    if (number.IsNull())
        return;
    CString parts[3];
    CmxSplitTelNo(number.Text(), parts[0], parts[1], parts[2]);
    const int limits[3] = {6, 4, 4};
    for (int i = 0; i < 3; ++i) {
        CString cut;  // stays empty when the part is no valid CP932
        CmxCut_Word_Len(parts[i], limits[i], cut);
        if (!cut.IsEmpty())
            CIDObject::zSetStringValue(targets[i], targetRow, CCmxIsValueString(cut));
    }
}

CCmxIsValueString RvxETaxIDSplitByHyphen(CCmxIsValueString id)
{
    CCmxIsValueString result;
    if (id.IsNull() || id.GetLength() != 16)
        return result;
    const std::string_view bytes(id.GetString(), 16);
    for (unsigned char c : bytes)
        if (Cp932IsLeadByte(c))
            return result;
    const char* p = id.GetString();
    result = CBrelStringHelper::Format("%.4s-%.4s-%.4s-%.4s", p, p + 4, p + 8, p + 12);
    return result;
}
