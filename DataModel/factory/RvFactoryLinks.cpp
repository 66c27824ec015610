#include "DataModel/factory/RvFactoryLinks.h"

#include "DataModel/factory/RvLinkPartsTable.h"
#include "DataModel/forms/kit/RvItemIndex.h"

#include <array>
#include <cstddef>
#include <iterator>

int RvAskPartsInOrder(const RvFactoryLink* parts, int count, int itemId)
{
    for (int i = 0; i < count; ++i)
        if (parts[i](itemId))
            return 1;
    return 0;
}

namespace {

// The part of every ID of one link's table, one byte per ID from 0 to the
// table's last ID, made from the sorted array when the library is compiled:
// an opening asks every part of the links in turn for each of its twenty
// thousand objects, and one look in this array answers for each.
template <std::size_t Size>
struct PartIndex {
    std::array<unsigned char, Size> parts{};

    int PartOf(int itemId) const
    {
        return itemId >= 0 && static_cast<std::size_t>(itemId) < Size ? parts[static_cast<std::size_t>(itemId)] : 0;
    }
};

constexpr std::size_t PartIndexSize(const RvLinkPart* table, int count)
{
    return count == 0 ? 0 : static_cast<std::size_t>(table[count - 1].id) + 1;
}

template <std::size_t Size>
constexpr PartIndex<Size> MakePartIndex(const RvLinkPart* table, int count)
{
    PartIndex<Size> index;
    for (int i = 0; i < count; ++i)
        index.parts[static_cast<std::size_t>(table[i].id)] = static_cast<unsigned char>(table[i].part);
    return index;
}

// Makes the item when the link's table puts its ID in the given part; an ID
// of another part or of no part allocates nothing. The build has checked that
// every ID of the table has its maker in the item index, of the class and
// constant arguments the table gives.
template <std::size_t Size>
int MakeInPart(const PartIndex<Size>& index, int part, int itemId)
{
    if (index.PartOf(itemId) != part)
        return 0;
    return RvMakeItem(itemId) ? 1 : 0;
}

#define RV_LINK_PART_INDEX(link)                                                                       \
    static constexpr auto index = MakePartIndex<PartIndexSize(kRvLinkParts_##link, kRvLinkPartsCount_##link)>( \
        kRvLinkParts_##link, kRvLinkPartsCount_##link)

int CorePart(int part, int itemId)
{
    RV_LINK_PART_INDEX(SetUpCoreObjects);
    return MakeInPart(index, part, itemId);
}

int StatementPart(int part, int itemId)
{
    RV_LINK_PART_INDEX(SetUpStatementObjects);
    return MakeInPart(index, part, itemId);
}

int ReturnFormPart(int part, int itemId)
{
    RV_LINK_PART_INDEX(SetUpReturnFormObjects);
    return MakeInPart(index, part, itemId);
}

int AttachmentPart(int part, int itemId)
{
    RV_LINK_PART_INDEX(SetUpAttachmentObjects);
    return MakeInPart(index, part, itemId);
}

int ForeignSheetPart(int part, int itemId)
{
    RV_LINK_PART_INDEX(SetUpForeignSheetObjects);
    return MakeInPart(index, part, itemId);
}

int ForeignIncomePart(int part, int itemId)
{
    RV_LINK_PART_INDEX(SetUpForeignIncomeObjects);
    return MakeInPart(index, part, itemId);
}

int ForeignModulePart(int part, int itemId)
{
    RV_LINK_PART_INDEX(SetUpForeignModuleObjects);
    return MakeInPart(index, part, itemId);
}

#undef RV_LINK_PART_INDEX

}  // namespace

int SetUpCoreObjects1(int itemId) { return CorePart(1, itemId); }
int SetUpCoreObjects2(int itemId) { return CorePart(2, itemId); }
int SetUpCoreObjects3(int itemId) { return CorePart(3, itemId); }
int SetUpCoreObjects4(int itemId) { return CorePart(4, itemId); }
int SetUpCoreObjects5(int itemId) { return CorePart(5, itemId); }
int SetUpCoreObjects6(int itemId) { return CorePart(6, itemId); }
int SetUpCoreObjects7(int itemId) { return CorePart(7, itemId); }

// Each part in turn, the next only while those before it answered 0.
int SetUpCoreObjects(int itemId)
{
    static constexpr RvFactoryLink kParts[] = {
        SetUpCoreObjects1, SetUpCoreObjects2, SetUpCoreObjects3, SetUpCoreObjects4,
        SetUpCoreObjects5, SetUpCoreObjects6, SetUpCoreObjects7,
    };
    return RvAskPartsInOrder(kParts, static_cast<int>(std::size(kParts)), itemId);
}

int SetUpStatementObjects1(int itemId) { return StatementPart(1, itemId); }
int SetUpStatementObjects2(int itemId) { return StatementPart(2, itemId); }
int SetUpStatementObjects3(int itemId) { return StatementPart(3, itemId); }
int SetUpStatementObjects4(int itemId) { return StatementPart(4, itemId); }

int SetUpStatementObjects(int itemId)
{
    static constexpr RvFactoryLink kParts[] = {
        SetUpStatementObjects1,
        SetUpStatementObjects2,
        SetUpStatementObjects3,
        SetUpStatementObjects4,
    };
    return RvAskPartsInOrder(kParts, static_cast<int>(std::size(kParts)), itemId);
}

// The foreign module: part 1 holds the common data, the masters, the dialogs
// and the first sheets; part 2 the later sheets from the second half of the
// compensation input sheet to the first part of the payment schedule; part 3
// the rest of the payment schedule and the tax-agent notices. The first part
// that makes the item ends the search.
int SetUpForeignModuleObjects1(int itemId) { return ForeignModulePart(1, itemId); }
int SetUpForeignModuleObjects2(int itemId) { return ForeignModulePart(2, itemId); }
int SetUpForeignModuleObjects3(int itemId) { return ForeignModulePart(3, itemId); }

int SetUpForeignModuleObjects(int itemId)
{
    static constexpr RvFactoryLink kParts[] = {
        SetUpForeignModuleObjects1,
        SetUpForeignModuleObjects2,
        SetUpForeignModuleObjects3,
    };
    return RvAskPartsInOrder(kParts, static_cast<int>(std::size(kParts)), itemId);
}

// The return-form link: form A's pages 1 and 2 (with 3311), form B's pages 1
// and 2, pages 2 to 4 with their print sheets, the loss-return annexes.
int SetUpReturnFormObjects1(int itemId) { return ReturnFormPart(1, itemId); }
int SetUpReturnFormObjects2(int itemId) { return ReturnFormPart(2, itemId); }
int SetUpReturnFormObjects3(int itemId) { return ReturnFormPart(3, itemId); }
int SetUpReturnFormObjects4(int itemId) { return ReturnFormPart(4, itemId); }

int SetUpReturnFormObjects(int itemId)
{
    static constexpr RvFactoryLink kParts[] = {
        SetUpReturnFormObjects1,
        SetUpReturnFormObjects2,
        SetUpReturnFormObjects3,
        SetUpReturnFormObjects4,
    };
    return RvAskPartsInOrder(kParts, static_cast<int>(std::size(kParts)), itemId);
}

// The attachment link: twelve parts over the attachments and schedules from
// 10581 to 24119, tried in the order of their numbers. A part whose rows the
// table does not hold yet answers 0.
int SetUpAttachmentObjects1(int itemId) { return AttachmentPart(1, itemId); }
int SetUpAttachmentObjects2(int itemId) { return AttachmentPart(2, itemId); }
int SetUpAttachmentObjects3(int itemId) { return AttachmentPart(3, itemId); }
int SetUpAttachmentObjects4(int itemId) { return AttachmentPart(4, itemId); }
int SetUpAttachmentObjects5(int itemId) { return AttachmentPart(5, itemId); }
int SetUpAttachmentObjects6(int itemId) { return AttachmentPart(6, itemId); }
int SetUpAttachmentObjects7(int itemId) { return AttachmentPart(7, itemId); }
int SetUpAttachmentObjects8(int itemId) { return AttachmentPart(8, itemId); }
int SetUpAttachmentObjects9(int itemId) { return AttachmentPart(9, itemId); }
int SetUpAttachmentObjects10(int itemId) { return AttachmentPart(10, itemId); }
int SetUpAttachmentObjects11(int itemId) { return AttachmentPart(11, itemId); }
int SetUpAttachmentObjects12(int itemId) { return AttachmentPart(12, itemId); }

int SetUpAttachmentObjects(int itemId)
{
    static constexpr RvFactoryLink kParts[] = {
        SetUpAttachmentObjects1, SetUpAttachmentObjects2,  SetUpAttachmentObjects3,  SetUpAttachmentObjects4,
        SetUpAttachmentObjects5, SetUpAttachmentObjects6,  SetUpAttachmentObjects7,  SetUpAttachmentObjects8,
        SetUpAttachmentObjects9, SetUpAttachmentObjects10, SetUpAttachmentObjects11, SetUpAttachmentObjects12,
    };
    return RvAskPartsInOrder(kParts, static_cast<int>(std::size(kParts)), itemId);
}

// The foreign-national sheets and the dialog FD0130.
int SetUpForeignSheetObjects1(int itemId) { return ForeignSheetPart(1, itemId); }
int SetUpForeignSheetObjects2(int itemId) { return ForeignSheetPart(2, itemId); }

int SetUpForeignSheetObjects(int itemId)
{
    static constexpr RvFactoryLink kParts[] = {SetUpForeignSheetObjects1, SetUpForeignSheetObjects2};
    return RvAskPartsInOrder(kParts, static_cast<int>(std::size(kParts)), itemId);
}

// The foreign-source income sheets of custom mode 3, the last link of the chain.
int SetUpForeignIncomeObjects1(int itemId) { return ForeignIncomePart(1, itemId); }

int SetUpForeignIncomeObjects(int itemId) { return SetUpForeignIncomeObjects1(itemId) ? 1 : 0; }

const RvFactoryLink g_RvFactoryLinks[7] = {
    SetUpCoreObjects,         SetUpStatementObjects,     SetUpReturnFormObjects,    SetUpAttachmentObjects,
    SetUpForeignSheetObjects, SetUpForeignModuleObjects, SetUpForeignIncomeObjects,
};
