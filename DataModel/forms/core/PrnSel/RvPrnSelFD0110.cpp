// The print dialog FD0110 of the foreign-national sheets: the list 2714 of
// the created sheets of that kind in their print order, page by page, with a
// selected flag and an icon per row, and the copies and print-unit settings
// of the whole print. The control 2707 rebuilds the list from the form
// selection and the residence form of the compensation allocation sheet.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"

#include <algorithm>
#include <vector>

namespace {

RV_ITEM(CRvDLG_FD0110_Itiran_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 2708, (), RvxGetGaikokuInitValue);
RV_ITEM(CRvDLG_FD0110_Itiran_Icon, CRvInput<CRvRows<CIDInputNumber>>, 2709, (), RvxGetGaikokuIconInitValue);
// Selected, icon, display name, sheet kind, page code (10 or 20 a page, 200
// the whole sheet), copy code (always 10).
RV_GROUP(CRvDLG_FD0110_Itiran_Struct, 2714, (2708, 2709, 2710, 2711, 2712, 2713));
RV_ITEM(CRvDLG_FD0110_Busuu_Sentaku, CRvInput<CIDInputNumber>, 2715, (), RvxGetGaikokuBusuuInitValue);
RV_ITEM(CRvDLG_FD0110_Busuu_List, CRvListText<CIDCalcString>, 2716, (), RvxGetGaikokuBusuuString);
RV_ITEM(CRvDLG_FD0110_ButaniCheck, CRvInput<CIDInputBOOL>, 2717, (), RvxGetGaikokuButaniInitValue);

// The print order of the sheet kinds, lower first (no kind has order 7).
struct RvPrintOrder {
    int kind;
    int order;
};
inline constexpr RvPrintOrder kPrintOrder[] = {{1100, 1}, {1200, 2}, {1080, 3}, {1090, 4},  {1040, 5},
                                               {1030, 6}, {1060, 8}, {1010, 9}, {1020, 10}, {1070, 11}};

int OrderOf(int kind)
{
    for (const RvPrintOrder& o : kPrintOrder)
        if (o.kind == kind)
            return o.order;
    return 0;
}

// Item 2707: rebuilds the list from scratch, so the selected flags and icons
// return to their initial values (the Japanese payment schedule 1200 starts
// unselected).
class CRvDLG_FD0110_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 2707;
    static constexpr int kReads[] = {376, 372, 375, 24543, 24490, -1};
    explicit CRvDLG_FD0110_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        CIDObject::zRemoveIDObject(Id(2714), -1);
        m_Entries.clear();
        const int rows = std::max(0, CIDObject::zGetArraySize(Id(376)));
        for (int r = 0; r < rows; ++r) {
            const CCmxIsValueBOOL created = FlagAt(372, r);
            if (created.IsNull() || created != 1)
                continue;
            AddSheet(NumAt(375, r).GetInt());
        }
        WriteEntries();
        return 1;
    }

private:
    struct Entry {
        CString name;
        int kind;
        int page;
        int copy;
    };

    // The entries of a created sheet; a missing name gives an empty one.
    void AddSheet(int kind)
    {
        switch (kind) {
        case 1010:
        case 1060: AddEntry(NameOf(kind, RvSinkokusyoTypeWhole), kind, 200, 10); return;
        case 1020:
        case 1070:
        case 1080:
        case 1090:
        case 1100:
        case 1200: AddEntry(NameOf(kind, RvSinkokusyoTypeHikae1), kind, 10, 10); return;
        case 1030:
            AddEntry(NameOf(kind, RvSinkokusyoTypeHikae1), kind, 10, 10);
            AddEntry(NameOf(kind, RvSinkokusyoTypeHikae2), kind, 20, 10);
            return;
        case 1040: {
            const int code = ResidenceForm();
            AddEntry(NameOf(kind, RvSinkokusyoTypeWhole), kind, code == 0 || code == 1 ? 10 : 20, 10);
            return;
        }
        default: return;
        }
    }

    // The residence form of the row that 24543 counts from 1: 0 NPR, 1 PR,
    // 2 NR; -1 when no row is chosen or the row does not exist (an empty
    // 24543 names row -1, which is not read).
    int ResidenceForm()
    {
        const CCmxIsValueBCD n = NumAt(24543, 0);
        const int row = (n.IsNull() ? 0 : n.GetInt()) - 1;
        if (row < 0 || row >= CIDObject::zGetArraySize(Id(24490)))
            return -1;
        return RvxGetGaikokuKyojyukeitaiSentaku(Id(24490), row);
    }

    static CString NameOf(int kind, RvSinkokusyoType type)
    {
        CString name;
        RvxGetSinkokusyoName(kind, type, name);
        return name;
    }

    void AddEntry(const CString& name, int kind, int page, int copy) { m_Entries.push_back({name, kind, page, copy}); }

    void SortEntries()
    {
        std::stable_sort(m_Entries.begin(), m_Entries.end(),
                         [](const Entry& a, const Entry& b) { return OrderOf(a.kind) < OrderOf(b.kind); });
    }

    void WriteEntries()
    {
        SortEntries();
        for (const Entry& e : m_Entries) {
            CIDObject* added = CIDObject::zAddIDObject(Id(2714));
            if (!added)
                continue;
            const int r = added->GetIdx();
            CIDObject::zSetStringValue(Id(2710), r, CCmxIsValueString(e.name));
            CIDObject::zSetBCDValue(Id(2711), r, CCmxIsValueBCD(e.kind));
            CIDObject::zSetBCDValue(Id(2712), r, CCmxIsValueBCD(e.page));
            CIDObject::zSetBCDValue(Id(2713), r, CCmxIsValueBCD(e.copy));
            if (e.kind == 1200)
                CIDObject::zSetBOOLValue(Id(2708), r, CCmxIsValueBOOL(0));
        }
    }

    std::vector<Entry> m_Entries;
};

}  // namespace

#include "DataModel/forms/core/PrnSel/RvPrnSelFD0110.items.inc"
