// The print selection of the foreign module (RvFZD0140), 25592 to 25621: the
// list of the module's sheets created in the record (kinds 4010 to 4140) and
// the list of its tax-agent notices created (kinds 4150 to 4260), each entry
// with a print flag, a number, the name, the sheet kind and two numbers, in
// the order of the form-selection rows. The compensation breakdown (4040)
// and the compensation workpaper (4090) are listed only while one of their
// pages holds data.
//
// A list is written afresh whenever a form is created or removed, and, for the
// sheet list, whenever the compensation input sheet changes. The user's print
// flag and number of an entry are kept over such a rebuild: an entry of a
// sheet kind that was listed before takes the flag and number of the earlier
// entry of that kind (the first of a kind listed twice those of the first, and
// so on). A new entry starts with its flag set and the number 0; an entry that
// drops out takes its choices with it.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/sheets/RvFZSSheetValidity.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include <map>
#include <vector>

namespace {

// The form-selection rows: the row group, created flag, sheet kind.
constexpr int kSelectionRows = 376;
constexpr int kCreated = 372;
constexpr int kSheetKind = 375;

// The members of a list: its row group, the print flag, the number, the name,
// the sheet kind and the two further numbers.
struct RvFZSPrintListItems {
    int group;
    int flag;
    int number;
    int name;
    int kind;
    int first;
    int second;
};

// How a sheet kind is listed: the page bits of its name and the first of the
// two numbers (the second is always 10); a kind the list does not take has
// no entry.
struct RvFZSEntryShape {
    bool listed = false;
    RvSinkokusyoType nameType = 0;
    int first = 0;
};

// 1 when one of the pages first to last of the sheet holds data.
bool AnyValidPage(RvxFZSSheet first, RvxFZSSheet last)
{
    for (int page = first; page <= last; ++page)
        if (RvxIsValidFZSSheet(static_cast<RvxFZSSheet>(page)))
            return true;
    return false;
}

// The sheet list: the sheets under their names (page bit 0x40) or titles
// (0x1000, the first number 200); 4040 and 4090 only with a page that holds
// data.
RvFZSEntryShape SheetEntry(int kind)
{
    switch (kind) {
    case 4020:
    case 4030:
    case 4060:
    case 4080:
    case 4100:
    case 4110:
    case 4120:
    case 4130:
    case 4140: return {true, 0x40, 10};
    case 4010:
    case 4050:
    case 4070: return {true, 0x1000, 200};
    case 4040:
        return AnyValidPage(RvxFZSSheetCompFinalNprP1, RvxFZSSheetCompFinalPrP2) ? RvFZSEntryShape{true, 0x1000, 200}
                                                                                 : RvFZSEntryShape{};
    case 4090:
        return AnyValidPage(RvxFZSSheetCompWpNprP1, RvxFZSSheetCompWpPrP3) ? RvFZSEntryShape{true, 0x1000, 200}
                                                                           : RvFZSEntryShape{};
    default: return {};
    }
}

// The notice list: the twelve notices 4150 to 4260 under their names.
RvFZSEntryShape NoticeEntry(int kind)
{
    if (kind >= 4150 && kind <= 4260 && kind % 10 == 0)
        return {true, 0x40, 10};
    return {};
}

// The control that writes a list afresh from the created form-selection rows
// (see above). Its reads are the form-selection items (and, for the sheet
// list, the compensation input sheet's items that decide its pages); the
// list's own flags and numbers are read back only to keep them.
class CRvFZSPrintList : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFZSPrintList(const CRvIdMap& map, int id, const int* reads, const RvFZSPrintListItems& items,
                    RvFZSEntryShape (*shape)(int kind))
        : CRvCalc(map), m_Items(items), m_Shape(shape)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        // The choices of the entries listed now, by sheet kind in list order.
        struct Choice {
            CCmxIsValueBOOL flag;
            CCmxIsValueBCD number;
        };
        std::map<int, std::vector<Choice>> kept;
        for (int row = 0; row < RvRowCount(Id(m_Items.group)); ++row)
            kept[CIDObject::zGetBCDValue(Id(m_Items.kind), row).GetInt()].push_back(
                {CIDObject::zGetBOOLValue(Id(m_Items.flag), row), CIDObject::zGetBCDValue(Id(m_Items.number), row)});

        CRvListBuilder list(Id(m_Items.group));
        std::map<int, std::size_t> taken;
        for (int i = 0; i < RvRowCount(kSelectionRows); ++i) {
            if (!RvIsTrue(kCreated, i))
                continue;
            const int kind = CIDObject::zGetBCDValue(kSheetKind, i).GetInt();
            const RvFZSEntryShape shape = m_Shape(kind);
            if (!shape.listed)
                continue;
            const int row = list.Append();
            if (row < 0)
                continue;
            CString name;
            RvxGetSinkokusyoName(kind, shape.nameType, name);
            list.Text(Id(m_Items.name), row, CCmxIsValueString(name));
            list.Amount(Id(m_Items.kind), row, CCmxIsValueBCD(kind));
            list.Amount(Id(m_Items.first), row, CCmxIsValueBCD(shape.first));
            list.Amount(Id(m_Items.second), row, CCmxIsValueBCD(10));
            const auto before = kept.find(kind);
            std::size_t& next = taken[kind];
            if (before != kept.end() && next < before->second.size()) {
                const Choice& choice = before->second[next++];
                CIDObject::zSetBOOLValue(Id(m_Items.flag), row, choice.flag);
                list.Amount(Id(m_Items.number), row, choice.number);
            }
        }
        return 1;
    }
    RvFZSPrintListItems m_Items;
    RvFZSEntryShape (*m_Shape)(int kind);
};

inline constexpr RvFZSPrintListItems kSheetList = {25599, 25593, 25594, 25595, 25596, 25597, 25598};
inline constexpr RvFZSPrintListItems kNoticeList = {25612, 25606, 25607, 25608, 25609, 25610, 25611};

RV_ITEM(CRvFZD0140_10030_Ctrl, CRvFZSPrintList, 25592,
        (376, 372, 375, 375, 371, 25977, 26013, 25943, 25939, 25979, 25995, 25977, 26013, 25943, 25939, 25979, 25995,
         25977, 26013, 25943, 25939, 25979, 26006, 25977, 26013, 25943, 25939, 25979, 26006, 375, 371, 26013, 25995,
         26013, 26006),
        kSheetList, SheetEntry);
RV_GROUP(CRvFZD0140_10030_Struct, 25599, (25593, 25594, 25595, 25596, 25597, 25598, 25601));
RV_ITEM(CRvFZD0140_20030_Ctrl, CRvFZSPrintList, 25605, (376, 372, 375), kNoticeList, NoticeEntry);
RV_GROUP(CRvFZD0140_20030_Struct, 25612, (25606, 25607, 25608, 25609, 25610, 25611, 25614, 25616));

}  // namespace

// Each entry's print flag starts set and its number at 0.
RV_MAKE(25593, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(25594, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25606, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(25607, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
// The dialog's further inputs with their initial values.
RV_MAKE(25600, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25602, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(25603, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25604, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25613, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25615, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(25617, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25620, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25621, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/module/FZD/FZD0140.items.inc"
