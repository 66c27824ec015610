// The sheet passes: bringing the sheet groups in line with the working
// selection (create pass), destroying the selected sheets' groups (destroy
// pass), and the derived groups that follow several selections.
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"
#include "DataModel/DataModelCtrl/RvSheetWalk.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/items/RvConvItem.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"
#include "platform/ui/UiHost.h"
#include "storage/ItemCatalogue.h"
#include "values/CmxStringEdit.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const kEllipsis = "･･･";

int Flag(int id, int row) { return static_cast<int>(CIDObject::zGetBOOLValue(id, row)) ? 1 : 0; }
void SetFlag(int id, int row, int v) { CIDObject::zSetBOOLValue(id, row, CCmxIsValueBOOL(v ? 1 : 0)); }
int Sel(int kind) { return CRvDataModelCtrl::IsKindSelected(kind); }
int Created(int kind)
{
    const int r = CRvDataModelCtrl::KindRow(kind);
    return r < 0 ? 0 : Flag(372, r);
}

const RvDerivedGroup& Derived(const char* name)
{
    for (std::size_t i = 0; i < g_RvDerivedGroupCount; ++i)
        if (std::strcmp(g_RvDerivedGroups[i].lpszGroup, name) == 0)
            return g_RvDerivedGroups[i];
    return g_RvDerivedGroups[0];
}

// Whether a derived group is wanted by the current selection.
int DerivedNeeded(const RvDerivedGroup& g)
{
    if (std::strcmp(g.lpszGroup, "KurikosiSonsitu") == 0)
        return Sel(30) && !Sel(60);
    if (std::strcmp(g.lpszGroup, "SasihikiSonsitu") == 0)
        return Sel(30) && Sel(60);
    for (const int* k = g.nKinds; *k != -1; ++k)
        if (Sel(*k))
            return 1;
    return 0;
}

// Sets the input-or-calculated mode of an item at a row when its object is
// switchable; the current mode, or 0 when the object is not.
CIDInputCalc* ICObject(int id, int row) { return dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row)); }

}  // namespace

int CRvDataModelCtrl::SheetNameCustom(CString& out, const CString& name, int maxBytes, CString mark)
{
    out = name;
    CString t = zCmxCutString(name, maxBytes - mark.GetLength(), 1);
    t += mark;
    if (t.GetLength() < name.GetLength()) {
        out = t;
        return 1;
    }
    return 0;
}

void CRvDataModelCtrl::ShowSheetMessage(COrlithProcessingMsg* window, int kind, const char* key, const char* def)
{
    if (!window)
        return;
    const CString suffix = RvDxGetNamedText(key, def);
    const CCmxIsValueString name = CmxLookupValueString(360, CCmxIDSearchKey(kind), 359);
    CString shown;
    SheetNameCustom(shown, name.IsNull() ? CString("") : CString(name.GetString()), 60 - suffix.GetLength(), kEllipsis);
    shown += suffix;
    window->SetMessageString(shown.GetString());
}

void CRvDataModelCtrl::NoteCreated(const CString& group, int created)
{
    auto it = std::find(m_CreatedSheets.begin(), m_CreatedSheets.end(), group);
    if (created && it == m_CreatedSheets.end())
        m_CreatedSheets.push_back(group);
    if (!created && it != m_CreatedSheets.end())
        m_CreatedSheets.erase(it);
}

void CRvDataModelCtrl::DestroySyotokuData()
{
    for (std::size_t i = 0; i < g_RvSyotokuDataGroupCount; ++i)
        if (m_nSyotokuSections & g_RvSyotokuDataGroups[i].nSection)
            DestroySheetData(g_RvSyotokuDataGroups[i].lpszGroup);
    m_nSyotokuSections = 0;
}

int CRvDataModelCtrl::_CreateSelectedSheet(int open, COrlithProcessingMsg* window, CProgressCtrl* bar, int span)
{
    const bool progress = bar && window;
    const int start = progress ? bar->GetPos() : 0;

    CRvAxConvItem conv;
    conv.PrepareConvert();
    conv.ConvertAll();

    if (Created(150) == 1)
        ModifiedAdjustSITE_SYO();
    m_bDocSelTaken = 0;

    // Share-transfer detail rows of item 12462 when both statements change.
    const int r310 = KindRow(310), r320 = KindRow(320);
    if (r310 >= 0 && r320 >= 0 && Flag(371, r310) != Flag(372, r310) && Flag(371, r320) != Flag(372, r320)) {
        if (Flag(372, r310)) {
            const int c = RvxGetKIFKisaiHouhouSentaku(12038, 0);
            if (c == 1)
                CIDObject::zRemoveIDObject(12462, 4);
            else if (c == 2)
                for (int row = 4; row >= 0; --row)
                    CIDObject::zRemoveIDObject(12462, row);
        } else if (Flag(372, r320)) {
            const int c = RvxGetKTFKisaiHouhouSentaku(12360, 0);
            if (c == 1)
                CIDObject::zRemoveIDObject(12462, 1);
            else if (c == 2)
                for (int row = 1; row >= 0; --row)
                    CIDObject::zRemoveIDObject(12462, row);
        }
    }

    const int p3 = Sel(50);
    const int p4 = Sel(60);

    const CRvSheetWalk walk(RecordMode());
    const int n = walk.ListRows();
    const int step = n > 0 ? span / n : 0;
    // A later kind of a group that several kinds hold takes the created mark
    // of the group's first kind, when this pass changed it.
    std::vector<int> changed(walk.Sheets().size(), -1);
    if (open == 1)
        m_UnknownSheetKinds.clear();
    for (std::size_t i = 0; i < walk.Sheets().size(); ++i) {
        const RvSheetStop& s = walk.Sheets()[i];
        const int r = s.nRow;
        if (s.bRepeat) {
            if (changed[s.nFirst] >= 0)
                SetFlag(372, r, changed[s.nFirst]);
            continue;
        }
        int& state = changed[i];
        const CString group(s.lpszGroup);
        if (group.IsEmpty() && open == 1 && (Flag(371, r) == 1 || Flag(373, r) == 1))
            m_UnknownSheetKinds.push_back(s.nKind);
        if (!group.IsEmpty()) {
            if (Flag(371, r) == 1 && Flag(372, r) == 0) {
                if (open == 1)
                    ShowSheetMessage(window, s.nKind, "CD1040_IDC_DORLITH_PROC2_MESSAGE_001", "を読込み中");
                CreateSheetData(s.lpszGroup, open);
                NoteCreated(group, 1);
                SetFlag(372, r, 1);
                state = 1;
                ModifiedForeignSheet(s.nKind);
            } else if (Flag(371, r) == 0 && Flag(372, r) == 1) {
                DestroySheetData(s.lpszGroup);
                NoteCreated(group, 0);
                SetFlag(372, r, 0);
                state = 0;
            }
        }
        if (progress)
            bar->OffsetPos(step);
    }

    // Income-data groups: rebuilt on every pass for the sections the
    // selected pages open (the loss return's section D with page 4, beside
    // the sections of page 3 when both are filed).
    DestroySyotokuData();
    m_nSyotokuSections = RvAxGetSyotokuSections();
    for (std::size_t i = 0; i < g_RvSyotokuDataGroupCount; ++i)
        if (m_nSyotokuSections & g_RvSyotokuDataGroups[i].nSection)
            CreateSheetData(g_RvSyotokuDataGroups[i].lpszGroup, 0);

    // Derived groups; every marker is read before any group changes.
    int markers[16] = {};
    for (std::size_t i = 0; i < g_RvDerivedGroupCount; ++i)
        markers[i] = IDInstanceCheck(g_RvDerivedGroups[i].nMarker);
    for (std::size_t i = 0; i < g_RvDerivedGroupCount; ++i) {
        const RvDerivedGroup& g = g_RvDerivedGroups[i];
        const int need = DerivedNeeded(g);
        if (need && !markers[i])
            CreateSheetData(g.lpszGroup, open);
        else if (!need && markers[i])
            DestroySheetData(g.lpszGroup);
    }

    // Shared document groups.
    for (const RvSharedDocStop& d : walk.SharedDocs()) {
        const int ra = d.nRowA, rb = d.nRowB;
        const int sa = Flag(371, ra), sb = Flag(371, rb), ca = Flag(372, ra), cb = Flag(372, rb);
        if ((sa && !ca) || (sb && !cb)) {
            CreateSheetData(d.lpszGroup, open);
            NoteCreated(d.lpszGroup, 1);
            SetFlag(372, ra, 1);
            SetFlag(372, rb, 1);
        } else if (!sa && !sb && (ca || cb)) {
            DestroySheetData(d.lpszGroup);
            NoteCreated(d.lpszGroup, 0);
            SetFlag(372, ra, 0);
            SetFlag(372, rb, 0);
        }
    }

    GiveCatalogueRows();
    AdjustReturnFormModes(p3, p4);
    ModifiedForeignTaxAddOn(open);
    conv.RestoreAll();
    ModifiedAdjustCIMode_SISX_100();
    if (progress)
        bar->SetPos(start + span);
    if (open == 1 && !m_UnknownSheetKinds.empty() && !m_ReportSheetsAfterReads)
        ReportUnknownSheetKinds();
    return 1;
}

// A selected or stored sheet whose kind no group holds cannot be loaded: the
// user is told which kinds, so that a record missing a statement is not
// taken for a whole one. Their stored data stays as it is.
void CRvDataModelCtrl::ReportUnknownSheetKinds()
{
    CString kinds;
    for (int kind : m_UnknownSheetKinds) {
        CString one;
        one.Format(kinds.IsEmpty() ? "%d" : ", %d", kind);
        kinds += one;
    }
    CString text = RvDxGetMessageText("RVMS_SHEET_UNKNOWN",
                                      "次の帳票区分の帳票はこのプログラムで扱えないため、読み込みませんでした。\n"
                                      "保存されている内容はそのまま残ります。\n帳票区分：");
    text += kinds;
    UiMessageBoxRequest box;
    box.owner = UiGetHost().GetActiveWindow();
    box.text = text;
    box.style = MB_OK | MB_ICONWARNING;
    UiGetHost().ShowMessageBox(box);
}

// Every existing item that the catalogue gives a count of rows (n<count>:
// the printed lines of a page, which its control or line class fills only in
// the rows that exist) has at least that many once the groups are made, in a
// new record and in a stored one; a stored record with more rows keeps them.
// It runs before the modes below are set row by row.
void CRvDataModelCtrl::GiveCatalogueRows()
{
    const CItemCatalogue* catalogue = GetCatalogue();
    if (!catalogue)
        return;
    for (const CItemCatalogueEntry& e : catalogue->Items())
        if (e.fixedRows > 0)
            RvxGiveRows(e.id, e.fixedRows);
}

// Input-or-calculated modes of the return-form items after the sheets changed.
void CRvDataModelCtrl::AdjustReturnFormModes(int p3, int p4)
{
    for (int id : {9126, 9130, 9058, 9059}) {
        if (CIDObject::zGetKind(id) != IDC_KIND_INPUTCALC)
            continue;
        CIDInputCalc* o = ICObject(id, 0);
        if (o && o->GetICMode() == 1)
            o->SetICMode(CIDObject::zIsEmpty(id, 0) ? 3 : 2);
    }

    const RvAosiroKubun aosiro = RvAxGetAosiroKubun();
    const int pairs[3][2] = {{2960, 2954}, {2971, 2965}, {2982, 2976}};
    for (const auto& p : pairs) {
        const int c = RvxGetSISyoKisaiHouhouSentaku(p[1], 0);
        int target = 3;
        if (aosiro == RvAosiroKubunAoiro && c >= 0 && c <= 2)
            target = (c == 0) ? 3 : (c == 1) ? 3 : 1;
        else if (aosiro == RvAosiroKubunSiroiro && c >= 0 && c <= 2)
            target = 1;
        CIDInputCalc* o = ICObject(p[0], 0);
        if (o) {
            const int cur = o->GetICMode();
            if (target != cur && !(target == 3 && cur == 2))
                o->SetICMode(target);
        }
        if (aosiro == RvAosiroKubunSiroiro && o)
            o->ClearValue();
    }

    struct PageMode {
        int id, plain, page4, page3;
    };
    static const PageMode kPageModes[] = {
        {3090, 3, 3, 4}, {3093, 3, 4, 3}, {3105, 3, 3, 4}, {3108, 3, 4, 3}, {3123, 3, 4, 3}, {3151, 3, 4, 3},
        {3180, 3, 4, 3}, {3202, 3, 4, 3}, {3208, 3, 4, 3}, {3222, 3, 4, 3}, {3230, 3, 4, 3}, {3257, 3, 4, 3},
    };
    for (const PageMode& m : kPageModes) {
        CIDInputCalc* o = ICObject(m.id, 0);
        if (!o)
            continue;
        const int target = p4 ? m.page4 : p3 ? m.page3 : m.plain;
        const int cur = o->GetICMode();
        if (target == 4 && cur != 4)
            o->SetICMode(4);
        else if (target == 3 && cur != 3 && cur != 2)
            o->SetICMode(3);
    }
}

int CRvDataModelCtrl::_DestroySelectedSheet(COrlithProcessingMsg* window, CProgressCtrl* bar, int span)
{
    const bool progress = bar && window;
    const CRvSheetWalk walk(RecordMode());
    const int n = walk.ListRows();
    const int start = progress ? bar->GetPos() : 0;
    const int step = n > 0 ? span / n : 0;

    for (const RvSheetStop& s : walk.Sheets()) {
        if (s.bRepeat)
            continue;
        if (Flag(371, s.nRow) == 1 && s.lpszGroup[0]) {
            DestroySheetData(s.lpszGroup);
            NoteCreated(s.lpszGroup, 0);
        }
        if (progress)
            bar->OffsetPos(step);
    }

    DestroySyotokuData();

    for (const char* name : {"NouzeichiKubun", "KurikosiSonsitu", "SasihikiSonsitu"}) {
        const RvDerivedGroup& g = Derived(name);
        if (DerivedNeeded(g) && IDInstanceCheck(g.nMarker))
            DestroySheetData(name);
    }
    for (const char* name :
         {"GenkaEiMeiData", "GenkaTaMeiData", "GenkaFuMeiData", "GenkaNoMeiData", "GenkaZaMeiData", "FudousanMeiData"})
        if (IDInstanceCheck(Derived(name).nMarker))
            DestroySheetData(name);
    for (const char* name : {"DAIS_09X_10X_Group", "BunriHaitouBessi"})
        if (IDInstanceCheck(Derived(name).nMarker))
            DestroySheetData(name);
    for (const RvSharedDocStop& d : walk.SharedDocs())
        if (Flag(371, d.nRowA) || Flag(371, d.nRowB)) {
            DestroySheetData(d.lpszGroup);
            NoteCreated(d.lpszGroup, 0);
        }
    if (progress)
        bar->SetPos(start + span);
    return 1;
}

int CRvDataModelCtrl::CreateSelectedSheet(int open)
{
    return _CreateSelectedSheet(open, m_bShowProgress ? m_pProcessingMsg : nullptr,
                                m_bShowProgress ? m_pProgressCtrl : nullptr, 500);
}

int CRvDataModelCtrl::DestroySelectedSheet()
{
    const int r = _DestroySelectedSheet(m_bShowProgress ? m_pProcessingMsg : nullptr,
                                        m_bShowProgress ? m_pProgressCtrl : nullptr, 500);
    // Groups the selection no longer names (e.g. after a host changed the
    // selection without re-creating the sheets) go too, so that destroying a
    // record leaves no sheet group behind.
    for (auto it = m_CreatedSheets.rbegin(); it != m_CreatedSheets.rend(); ++it)
        GroupModelDestroy(it->GetString());
    m_CreatedSheets.clear();
    return r;
}
