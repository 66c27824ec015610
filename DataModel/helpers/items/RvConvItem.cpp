#include "DataModel/helpers/items/RvConvItem.h"

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "values/CmxIsValueBCD.h"

// --- the mechanism -------------------------------------------------------------

int CRvxConvItem::PrepareConvert()
{
    for (const TRvxConvItemData* entry = GetConvItemTable(); entry && entry->nItemA != -1; ++entry)
        m_Items.Add(*entry);
    const int rows = CIDObject::zGetArraySize(376);
    for (int i = 0; i < rows; ++i) {
        const int kind = CIDObject::zGetBCDValue(375, i).GetInt();
        const int selected = static_cast<int>(CIDObject::zGetBOOLValue(371, i));
        const int created = static_cast<int>(CIDObject::zGetBOOLValue(372, i));
        m_SheetChange[kind] = selected == created ? 0 : (selected == 1 ? 1 : -1);
    }
    return 1;
}

int CRvxConvItem::GetSheetChange(int kind) const
{
    int change = 0;
    return m_SheetChange.Lookup(kind, change) ? change : 0;
}

void CRvxConvItem::Keep(int target, int source, int row, RvxConvAfterFunc after)
{
    TRvxSaveData saved;
    saved.nItemID = target;
    saved.value = CIDObject::zGetStringValue(source, row);
    saved.nIndex = row;
    CIDObject* obj = CIDObject::zGetIDObject(source, row);
    if (obj && obj->GetKind() == IDC_KIND_INPUTCALC)
        if (CIDInputCalc* ic = dynamic_cast<CIDInputCalc*>(obj))
            saved.nICMode = ic->GetICMode();
    if (after)
        after(saved);
    m_SaveData.Add(saved);
}

int CRvxConvItem::ConvertAll()
{
    BeginSave();
    for (INT_PTR e = 0; e < m_Items.GetSize(); ++e) {
        const TRvxConvItemData entry = m_Items[e];
        const int rowsA = CIDObject::zGetArraySize(entry.nItemA);
        const int rowsB = CIDObject::zGetArraySize(entry.nItemB);
        const int rows = rowsA > rowsB ? rowsA : rowsB;
        for (int i = 0; i < rows; ++i) {
            const int d = entry.decide ? entry.decide(*this, entry.nItemA, entry.nItemB, i) : 0;
            if (d == 1) {
                if (!CIDObject::zGetIDObject(entry.nItemA, i))
                    break;
                Keep(entry.nItemB, entry.nItemA, i, entry.afterA);
            } else if (d == 2) {
                if (!CIDObject::zGetIDObject(entry.nItemB, i))
                    break;
                Keep(entry.nItemA, entry.nItemB, i, entry.afterB);
            }
        }
    }
    EndSave();
    return 1;
}

int CRvxConvItem::RestoreAll()
{
    CIDModeScope quiet(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
    BeginRestore();
    for (INT_PTR s = 0; s < m_SaveData.GetSize(); ++s) {
        const TRvxSaveData& saved = m_SaveData[s];
        const int rows = CIDObject::zGetArraySize(saved.nItemID);
        if (rows < 0)
            continue;
        if (rows < saved.nIndex + 1)
            CIDObject::zSetArraySize(saved.nItemID, saved.nIndex + 1);
        CIDObject* obj = CIDObject::zGetIDObject(saved.nItemID, saved.nIndex);
        if (!obj)
            continue;
        if (obj->GetKind() == IDC_KIND_INPUTCALC)
            if (CIDInputCalc* ic = dynamic_cast<CIDInputCalc*>(obj))
                ic->SetICMode(saved.nICMode);
        obj->SetStringValue(saved.value);
    }
    EndRestore();
    // The row groups follow their members with row growth back; the
    // recalculation, when automatic calculation was on, runs before it is back.
    quiet.Restore(CIDModeScope::StructAutoGrow);
    CIDObject::zSetStructArraySizeAll();
    if (quiet.Saved(CIDModeScope::AutoCalc))
        CIDObject::zCalcAll();
    quiet.Restore(CIDModeScope::AutoCalc);
    return 1;
}

// --- the table of the return forms -------------------------------------------------

namespace {

constexpr int kPage4 = 60;
constexpr int kAnnex = 65;

// Page 4 goes while its annexes stay as they were.
int PageFourToDialog(CRvxConvItem& conv, int, int, int)
{
    return conv.GetSheetChange(kPage4) == -1 && conv.GetSheetChange(kAnnex) == 0 ? 1 : 0;
}

// Page 4 and its annexes go together.
int AnnexToDialog(CRvxConvItem& conv, int, int, int)
{
    return conv.GetSheetChange(kPage4) == -1 && conv.GetSheetChange(kAnnex) == -1 ? 1 : 0;
}

// Page 4 is kept while its annexes come (1: into the annexes) or go (2: back).
int PageFourAndAnnex(CRvxConvItem& conv, int, int, int)
{
    const int page4 = conv.GetSheetChange(kPage4);
    const int annex = conv.GetSheetChange(kAnnex);
    if ((page4 != -1 || annex != -1) && RvAxChkSinkokusyoKubun(static_cast<RvSinkokusyoKubun>(kPage4)) == 1) {
        if (annex == 1)
            return 1;
        if (annex == -1)
            return 2;
    }
    return 0;
}

// The page-4 items that the annexes now feed are emptied.
int PageFourReset(CRvxConvItem& conv, int a, int b, int row)
{
    const int d = PageFourAndAnnex(conv, a, b, row);
    return d == 2 ? 0 : d;
}

void ClearSaved(TRvxSaveData& saved) { saved.value.Clear(); }

void ClearAndCalc(TRvxSaveData& saved)
{
    saved.value.Clear();
    saved.nICMode = IDC_IC_CALC;
}

void ZeroSaved(TRvxSaveData& saved) { saved.value = "0"; }

// The saved text becomes the sum of the items (row 0 each), null when all
// are null.
template <const int* Items, int Count>
void SumOf(TRvxSaveData& saved)
{
    CCmxIsValueBCD sum;
    for (int i = 0; i < Count; ++i)
        sum = sum + CIDObject::zGetBCDValue(Items[i], 0);
    saved.value.Clear();
    if (!sum.IsNull())
        saved.value = sum.GetString(264, -1, -1, -1, 0);
}

#define RV_SUM(name, ...)                        \
    constexpr int name##Items[] = {__VA_ARGS__}; \
    constexpr RvxConvAfterFunc name = &SumOf<name##Items, static_cast<int>(sizeof(name##Items) / sizeof(int))>;

RV_SUM(kSum10113, 10169, 10142, 10119, 10166, 10139, 10117, 10160, 10133, 10113)
RV_SUM(kSum10115, 10172, 10145, 10121, 10163, 10136, 10115)
RV_SUM(kSum10123, 10175, 10148, 10123)
RV_SUM(kSum10125, 10178, 10151, 10125)
RV_SUM(kSum10422, 10508, 10472, 10428, 10505, 10469, 10426, 10499, 10463, 10422)
RV_SUM(kSum10424, 10511, 10475, 10430, 10502, 10466, 10424)
RV_SUM(kSum10438, 10526, 10484, 10438)
RV_SUM(kSum10576, 10578, 10576)
RV_SUM(kSum10577, 10579, 10577)
RV_SUM(kSum10573, 10514, 10573)
RV_SUM(kSum10574, 10517, 10574)
RV_SUM(kSum10395, 10520, 10478, 10432, 10407, 10395)
RV_SUM(kSum10397, 10523, 10481, 10435, 10410, 10397)
RV_SUM(kSum10440, 10529, 10487, 10440)
RV_SUM(kSum10575, 10532, 10575)
RV_SUM(kSum10399, 10535, 10490, 10442, 10413, 10399)

#undef RV_SUM

const TRvxConvItemData kRvAxConvTable[] = {
    // Page 4 goes: its totals into the dialog items.
    {10113, 3295, PageFourToDialog, kSum10113, nullptr},
    {10115, 3296, PageFourToDialog, kSum10115, nullptr},
    {10123, 3297, PageFourToDialog, kSum10123, nullptr},
    {10125, 3304, PageFourToDialog, kSum10125, nullptr},
    // Page 4 and the annexes go: the annex totals into the dialog items.
    {10422, 3295, AnnexToDialog, kSum10422, nullptr},
    {10424, 3296, AnnexToDialog, kSum10424, nullptr},
    {10438, 3297, AnnexToDialog, kSum10438, nullptr},
    {10576, 3298, AnnexToDialog, kSum10576, nullptr},
    {10577, 3299, AnnexToDialog, kSum10577, nullptr},
    {10573, 3300, AnnexToDialog, kSum10573, nullptr},
    {10574, 3301, AnnexToDialog, kSum10574, nullptr},
    {10395, 3302, AnnexToDialog, kSum10395, nullptr},
    {10397, 3303, AnnexToDialog, kSum10397, nullptr},
    {10440, 3304, AnnexToDialog, kSum10440, nullptr},
    {10575, 3305, AnnexToDialog, kSum10575, nullptr},
    {10399, 3306, AnnexToDialog, kSum10399, nullptr},
    // Page 4 stays: amounts between page 4 and the annexes.
    {10113, 10422, PageFourAndAnnex, nullptr, nullptr},
    {10115, 10424, PageFourAndAnnex, nullptr, nullptr},
    {10117, 10426, PageFourAndAnnex, nullptr, nullptr},
    {10119, 10428, PageFourAndAnnex, nullptr, nullptr},
    {10121, 10430, PageFourAndAnnex, nullptr, nullptr},
    {10123, 10438, PageFourAndAnnex, nullptr, nullptr},
    {10125, 10440, PageFourAndAnnex, nullptr, nullptr},
    {10133, 10463, PageFourAndAnnex, nullptr, nullptr},
    {10136, 10466, PageFourAndAnnex, nullptr, nullptr},
    {10139, 10469, PageFourAndAnnex, nullptr, nullptr},
    {10142, 10472, PageFourAndAnnex, nullptr, nullptr},
    {10145, 10475, PageFourAndAnnex, nullptr, nullptr},
    {10148, 10484, PageFourAndAnnex, nullptr, nullptr},
    {10151, 10487, PageFourAndAnnex, nullptr, nullptr},
    {10160, 10499, PageFourAndAnnex, nullptr, nullptr},
    {10163, 10502, PageFourAndAnnex, nullptr, nullptr},
    {10166, 10505, PageFourAndAnnex, nullptr, nullptr},
    {10169, 10508, PageFourAndAnnex, nullptr, nullptr},
    {10172, 10511, PageFourAndAnnex, nullptr, nullptr},
    {10175, 10526, PageFourAndAnnex, nullptr, nullptr},
    {10178, 10529, PageFourAndAnnex, nullptr, nullptr},
    {10192, 10192, PageFourAndAnnex, nullptr, ZeroSaved},
    // The annexes come: the page-4 items they feed are emptied.
    {10072, 10072, PageFourReset, ClearAndCalc, nullptr},
    {10073, 10073, PageFourReset, ClearSaved, nullptr},
    {10074, 10074, PageFourReset, ClearSaved, nullptr},
    {10075, 10075, PageFourReset, ClearSaved, nullptr},
    {10076, 10076, PageFourReset, ClearSaved, nullptr},
    {10079, 10079, PageFourReset, ClearSaved, nullptr},
    {10080, 10080, PageFourReset, ClearSaved, nullptr},
    {10081, 10081, PageFourReset, ClearSaved, nullptr},
    {10082, 10082, PageFourReset, ClearSaved, nullptr},
    {10083, 10083, PageFourReset, ClearSaved, nullptr},
    {10085, 10085, PageFourReset, ClearSaved, nullptr},
    {10086, 10086, PageFourReset, ClearSaved, nullptr},
    {10089, 10089, PageFourReset, ClearSaved, nullptr},
    {10090, 10090, PageFourReset, ClearSaved, nullptr},
    {10091, 10091, PageFourReset, ClearSaved, nullptr},
    {10092, 10092, PageFourReset, ClearSaved, nullptr},
    {10093, 10093, PageFourReset, ClearSaved, nullptr},
    {10095, 10095, PageFourReset, ClearSaved, nullptr},
    {10096, 10096, PageFourReset, ClearSaved, nullptr},
    {10099, 10099, PageFourReset, ClearSaved, nullptr},
    {10100, 10100, PageFourReset, ClearSaved, nullptr},
    {10101, 10101, PageFourReset, ClearSaved, nullptr},
    {10102, 10102, PageFourReset, ClearSaved, nullptr},
    {10103, 10103, PageFourReset, ClearSaved, nullptr},
    {10105, 10105, PageFourReset, ClearAndCalc, nullptr},
    {10106, 10106, PageFourReset, ClearAndCalc, nullptr},
    {10113, 10113, PageFourReset, ClearSaved, nullptr},
    {10114, 10114, PageFourReset, ClearAndCalc, nullptr},
    {10115, 10115, PageFourReset, ClearSaved, nullptr},
    {10116, 10116, PageFourReset, ClearAndCalc, nullptr},
    {10117, 10117, PageFourReset, ClearSaved, nullptr},
    {10118, 10118, PageFourReset, ClearAndCalc, nullptr},
    {10119, 10119, PageFourReset, ClearSaved, nullptr},
    {10120, 10120, PageFourReset, ClearAndCalc, nullptr},
    {10121, 10121, PageFourReset, ClearSaved, nullptr},
    {10122, 10122, PageFourReset, ClearAndCalc, nullptr},
    {10123, 10123, PageFourReset, ClearSaved, nullptr},
    {10124, 10124, PageFourReset, ClearAndCalc, nullptr},
    {10125, 10125, PageFourReset, ClearSaved, nullptr},
    {10126, 10126, PageFourReset, ClearAndCalc, nullptr},
    {10133, 10133, PageFourReset, ClearSaved, nullptr},
    {10134, 10134, PageFourReset, ClearAndCalc, nullptr},
    {10136, 10136, PageFourReset, ClearSaved, nullptr},
    {10137, 10137, PageFourReset, ClearAndCalc, nullptr},
    {10139, 10139, PageFourReset, ClearSaved, nullptr},
    {10140, 10140, PageFourReset, ClearAndCalc, nullptr},
    {10142, 10142, PageFourReset, ClearSaved, nullptr},
    {10143, 10143, PageFourReset, ClearAndCalc, nullptr},
    {10145, 10145, PageFourReset, ClearSaved, nullptr},
    {10146, 10146, PageFourReset, ClearAndCalc, nullptr},
    {10148, 10148, PageFourReset, ClearSaved, nullptr},
    {10149, 10149, PageFourReset, ClearAndCalc, nullptr},
    {10151, 10151, PageFourReset, ClearSaved, nullptr},
    {10152, 10152, PageFourReset, ClearAndCalc, nullptr},
    {10160, 10160, PageFourReset, ClearSaved, nullptr},
    {10161, 10161, PageFourReset, ClearAndCalc, nullptr},
    {10163, 10163, PageFourReset, ClearSaved, nullptr},
    {10164, 10164, PageFourReset, ClearAndCalc, nullptr},
    {10166, 10166, PageFourReset, ClearSaved, nullptr},
    {10167, 10167, PageFourReset, ClearAndCalc, nullptr},
    {10169, 10169, PageFourReset, ClearSaved, nullptr},
    {10170, 10170, PageFourReset, ClearAndCalc, nullptr},
    {10172, 10172, PageFourReset, ClearSaved, nullptr},
    {10173, 10173, PageFourReset, ClearAndCalc, nullptr},
    {10175, 10175, PageFourReset, ClearSaved, nullptr},
    {10176, 10176, PageFourReset, ClearAndCalc, nullptr},
    {10178, 10178, PageFourReset, ClearSaved, nullptr},
    {10179, 10179, PageFourReset, ClearAndCalc, nullptr},
    {10181, 10181, PageFourReset, ClearSaved, nullptr},
    {10182, 10182, PageFourReset, ClearSaved, nullptr},
    {10183, 10183, PageFourReset, ClearAndCalc, nullptr},
    {10184, 10184, PageFourReset, ClearAndCalc, nullptr},
    {10187, 10187, PageFourReset, ClearSaved, nullptr},
    {10189, 10189, PageFourReset, ClearAndCalc, nullptr},
    {10192, 10192, PageFourReset, ZeroSaved, nullptr},
    {-1, -1, nullptr, nullptr, nullptr},
};

}  // namespace

int CRvAxConvItem::GetTableSize() { return static_cast<int>(sizeof(kRvAxConvTable) / sizeof(kRvAxConvTable[0])) - 1; }

const TRvxConvItemData* CRvAxConvItem::GetConvItemTable() const { return kRvAxConvTable; }
