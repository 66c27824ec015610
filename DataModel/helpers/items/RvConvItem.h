// Carry-over of values when the sheet selection changes. Before the group
// models of the selected sheets are destroyed and made again, a converter
// reads the values that must move into other items and keeps them as text;
// after the new group models exist, it writes them into their new items.
// CRvxConvItem holds the mechanism; CRvAxConvItem the table of the return
// forms (page 4 of the return, its annexes and the dialog items behind them).
#pragma once

#include "platform/mfc/Collections.h"
#include "values/CmxIsValueString.h"

class CRvxConvItem;

// One value to write back: the target item, the text of the value, the row
// and the input/calculation mode (0 when the source was not
// input-or-calculated).
struct TRvxSaveData {
    int nItemID = -1;
    CCmxIsValueString value;
    int nIndex = 0;
    int nICMode = 0;
};

// Decision of an entry at a row: 1 moves A onto B, 2 moves B onto A, 0 nothing.
using RvxConvDecideFunc = int (*)(CRvxConvItem& conv, int itemA, int itemB, int row);
// Changes a saved value before it is kept.
using RvxConvAfterFunc = void (*)(TRvxSaveData& saved);

// One conversion entry; a table ends with an entry whose item A is -1.
struct TRvxConvItemData {
    int nItemA;
    int nItemB;
    RvxConvDecideFunc decide;
    RvxConvAfterFunc afterA;  // on values moved from A to B, or none
    RvxConvAfterFunc afterB;  // on values moved from B to A, or none
};

class CRvxConvItem {
public:
    CRvxConvItem() = default;
    CRvxConvItem(const CRvxConvItem&) = delete;
    CRvxConvItem& operator=(const CRvxConvItem&) = delete;
    virtual ~CRvxConvItem() = default;

    // Takes the entries of the table and notes the change of every sheet
    // kind of the form-selection rows. 1.
    int PrepareConvert();
    // Reads and keeps the values to move. 1.
    int ConvertAll();
    // Writes the kept values into their targets with automatic calculation
    // and row growth off, then sizes the row groups and recalculates once. 1.
    int RestoreAll();

    // Change of a sheet kind: +1 selected but not created, -1 created but no
    // longer selected, 0 when both agree or the kind has no form-selection row.
    int GetSheetChange(int kind) const;
    const CArray<TRvxSaveData, const TRvxSaveData&>& GetSaveData() const { return m_SaveData; }

protected:
    virtual int BeginSave() { return 1; }
    virtual int EndSave() { return 1; }
    virtual int BeginRestore() { return 1; }
    virtual int EndRestore() { return 1; }
    virtual const TRvxConvItemData* GetConvItemTable() const = 0;

private:
    void Keep(int target, int source, int row, RvxConvAfterFunc after);

    CArray<TRvxConvItemData, const TRvxConvItemData&> m_Items;
    CArray<TRvxSaveData, const TRvxSaveData&> m_SaveData;
    CMap<int, int, int, int> m_SheetChange;
};

// The converter of the return forms: 113 entries over page 4 (kind 60), its
// annexes (kind 65) and the dialog items 3295 to 3306.
class CRvAxConvItem : public CRvxConvItem {
public:
    // The number of entries of the table, terminator not counted.
    static int GetTableSize();

protected:
    int BeginSave() override { return 1; }
    int EndRestore() override { return 1; }
    const TRvxConvItemData* GetConvItemTable() const override;
};
