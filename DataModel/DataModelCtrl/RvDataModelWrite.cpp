// Writing a record: the summary flags, the data-management row, every
// selected sheet (and the deletion of sheets stored before and deselected
// now), the stored selection and the main groups, in one transaction that is
// committed whole or rolled back whole.
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvSheetWalk.h"

#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/records/RvModeScopes.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"
#include "platform/ui/UiHost.h"
#include "storage/DbError.h"

#include <vector>

namespace {

const char* const kLogOperation = "保存";
const char* const kLogDetail = "データの保存処理を完了";

int Flag(int id, int row) { return static_cast<int>(CIDObject::zGetBOOLValue(id, row)) ? 1 : 0; }
int Sel(int kind) { return CRvDataModelCtrl::IsKindSelected(kind); }
int Stored(int kind)
{
    const int r = CRvDataModelCtrl::KindRow(kind);
    return r < 0 ? 0 : Flag(373, r);
}
int Deselected(int kind) { return !Sel(kind) && Stored(kind); }

// The stored selection as it was before a write, put back when the write
// fails, so that a later write still deletes the sheets stored before.
class StoredSelection {
public:
    StoredSelection()
    {
        const int n = CIDObject::zGetArraySize(373);
        for (int i = 0; i < n; ++i)
            m_flags.push_back(Flag(373, i));
    }
    void Restore() const
    {
        for (std::size_t i = 0; i < m_flags.size(); ++i)
            CIDObject::zSetBOOLValue(373, static_cast<int>(i), CCmxIsValueBOOL(m_flags[i]));
    }

private:
    std::vector<int> m_flags;
};

}  // namespace

CCmxIsValueBCD CRvDataModelCtrl::GetCustomizeFlagValue(int mode)
{
    switch (mode) {
    case 0: return CCmxIsValueBCD(100);
    case 1: return CCmxIsValueBCD(200);
    case 2: return CCmxIsValueBCD(301);
    case 3: return CCmxIsValueBCD(400);
    default: return CCmxIsValueBCD();
    }
}

// The groups the opening read before the sheets, in its order: the second
// common data, the selection and the main groups. They are written after the
// sheets, since the selection stored is the one the sheets were written by.
// The first group that fails ends the write: its transaction is lost whole,
// and nothing after it is written.
int CRvDataModelCtrl::WriteMainData()
{
    for (const char* g : {"CommonData2", "SheetSelData"})
        if (!GroupModelWrite(g))
            return 0;
    for (const char* g : CRvMainGroups(RecordMode()))
        if (!GroupModelWrite(g))
            return 0;
    return 1;
}

int CRvDataModelCtrl::WriteSelectedSheet()
{
    return _WriteSelectedSheet(m_bShowProgress ? m_pProcessingMsg : nullptr,
                               m_bShowProgress ? m_pProgressCtrl : nullptr, 500);
}

// The sheets in the order the opening read them (CRvSheetWalk), then the
// derived groups and the shared document groups, as the sheet pass makes
// them.
int CRvDataModelCtrl::_WriteSelectedSheet(COrlithProcessingMsg* window, CProgressCtrl* bar, int span)
{
    const bool progress = bar && window;
    const CRvSheetWalk walk(RecordMode());
    const int n = walk.ListRows();
    const int start = progress ? bar->GetPos() : 0;
    const int step = n > 0 ? span / n : 0;
    int ok = 1;
    // A group selected after the last sheet pass has nothing in memory to
    // write; it is skipped rather than failing the whole record. After a
    // group that failed nothing more is written or deleted.
    auto write = [&](const char* g) {
        if (ok && IsGroupModelCreated(g))
            ok = WriteSheetData(g) ? 1 : 0;
    };
    auto remove = [&](const char* g) {
        if (ok)
            ok = DeleteSheetData(g) ? 1 : 0;
    };

    for (const RvSheetStop& s : walk.Sheets()) {
        if (s.bRepeat)
            continue;
        if (s.lpszGroup[0]) {
            if (Flag(371, s.nRow) == 1) {
                ShowSheetMessage(window, s.nKind, "CD1040_IDC_DORLITH_PROC2_MESSAGE_003", "を書込み中");
                write(s.lpszGroup);
            } else if (Flag(373, s.nRow) == 1) {
                remove(s.lpszGroup);
            }
        }
        if (progress)
            bar->OffsetPos(step);
    }

    if (Sel(6010) || Sel(6040))
        write("NouzeichiKubun");
    else
        remove("NouzeichiKubun");
    if (Sel(30) && !Sel(60))
        write("KurikosiSonsitu");
    else
        remove("KurikosiSonsitu");

    struct Detail {
        const char* group;
        int a, b;
    };
    static const Detail kDetails[] = {
        {"GenkaEiMeiData", 70, 110},  {"GenkaTaMeiData", 80, 120}, {"GenkaFuMeiData", 90, 130},
        {"GenkaNoMeiData", 100, 140}, {"GenkaZaMeiData", 145, -1},
    };
    for (const Detail& d : kDetails) {
        const int a = Sel(d.a), b = d.b >= 0 && Sel(d.b);
        const bool fu = d.a == 90;
        if (a || b) {
            write(d.group);
            if (fu)
                write("FudousanMeiData");
        } else if (Deselected(d.a) || (d.b >= 0 && Deselected(d.b))) {
            remove(d.group);
            if (fu)
                DestroySheetData("FudousanMeiData");
        }
    }

    if (Sel(3091) || Sel(3101))
        write("DAIS_09X_10X_Group");
    else if (Stored(3091) || Stored(3101))
        remove("DAIS_09X_10X_Group");
    if (Sel(310) || Sel(320))
        write("BunriHaitouBessi");
    else if (Deselected(310) || Deselected(320))
        remove("BunriHaitouBessi");

    for (const RvSharedDocStop& d : walk.SharedDocs()) {
        if (Flag(371, d.nRowA) || Flag(371, d.nRowB))
            write(d.lpszGroup);
        else if (Flag(373, d.nRowA) || Flag(373, d.nRowB))
            remove(d.lpszGroup);
    }

    if (progress)
        bar->SetPos(start + span);
    return ok;
}

// Steps shared by both writes, inside the open transaction: the
// data-management row, the sheets, the stored selection, the main groups.
// Stops at the first failure.
int CRvDataModelCtrl::WriteSteps()
{
    int ok = SetDataManage(m_DataProperty, 0) ? 1 : 0;
    if (m_bProgressStarted)
        OffsetPos(100);
    if (ok)
        ok = WriteSelectedSheet();
    if (ok)
        ok = SelectFlagUpdate();
    if (ok)
        ok = WriteMainData();
    return ok;
}

int CRvDataModelCtrl::WriteAll(int checkOpen)
{
    // Whatever fails from here to the commit (the database's opening, the
    // record's lock, a statement, the access log, the commit itself) is told
    // as a failure of this save.
    const DbSaveScope save;
    CIDObject::zSetBOOLValue(170, 0, CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(410)));
    // The flags follow the mode the record was opened in, as its sheets do.
    int junkakutei = 0;
    switch (RecordMode()) {
    case RvxCustomModeNone:
    case RvxCustomModeForeignTax03: junkakutei = RvAxChkSinkokusyoKubun(7001); break;
    case RvxCustomModeForeignTax: {
        const CCmxIsValueBCD v = CIDObject::zGetBCDValue(25047, 0);
        junkakutei = (!v.IsNull() && v >= CCmxIsValueBCD(100)) || RvAxChkSinkokusyoKubun(7001) ? 1 : 0;
        break;
    }
    case RvxCustomModeForeignTax02: junkakutei = RvAxChkSinkokusyoKubun(4120); break;
    }
    CIDObject::zSetBOOLValue(171, 0, CCmxIsValueBOOL(junkakutei));
    CIDObject::zSetBOOLValue(172, 0, CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(8010)));
    if (CIDObject::zIsEmpty(1, 0))
        CIDObject::zSetBCDValue(1, 0, GetCustomizeFlagValue(RecordMode()));
    ClearWriteState();

    if (!m_bProgressStarted) {
        StartProcessingMsg(2, 18);
        m_bProgressStarted = 1;
    }
    SetWindowCaption(RvDxGetNamedText("CD1040_IDD_ORLITH_PROCESSING_MSG2_003", "保存"));
    SetMessageString("");
    const CUiWaitCursor wait;  // until the write returns or throws
    SetRange(0, 900);
    SetPos(0);

    const StoredSelection before;
    // A database that does not open ends the save with its own error (the
    // server gone, the file missing): the steps would find no database.
    const int opened = DBOpen();
    OffsetPos(50);
    // A write that cannot begin (the record in use, changed by another
    // program, the server gone) writes nothing: its steps would otherwise
    // each commit on their own, and the record be stored in pieces.
    const int ok = opened && StartTransaction() && WriteSteps() ? 1 : 0;
    int r = 0;
    bool rolledBack = false;
    if (ok && checkOpen && !DataOpen()) {
        OffsetPos(200);
        RollBack();
        rolledBack = true;
    } else {
        OffsetPos(200);
        bool rolledBackFirst = false;
        if (ok) {
            r = WriteLog(kLogOperation, kLogDetail, 0, GetSession());
            // A save whose log cannot be written is lost whole: it is rolled
            // back before the message, which waits for the user, so that the
            // record's and the database's write locks are not held meanwhile.
            if (!r) {
                RollBack();
                rolledBackFirst = true;
            }
            if (!r && m_bShowProgress) {
                PauseProcessingMsg(1);
                UiMessageBoxRequest box;
                box.owner = UiGetHost().GetActiveWindow();
                box.text = RvDxGetMessageText("RVMS_1190",
                                              "アクセスログの書き込みに失敗したため、処理を継続できません。\n"
                                              "データベース接続を確認してください。");
                box.style = MB_OK;
                UiGetHost().ShowMessageBox(box);
                PauseProcessingMsg(0);
            }
        }
        // A write that failed inside the data layer dooms the transaction:
        // Commit then rolls back and answers 0, and so does the write.
        if (ok && r)
            r = Commit() ? r : 0;
        else if (!rolledBackFirst)
            RollBack();
        rolledBack = r == 0;
    }
    if (rolledBack)
        before.Restore();
    if (opened)
        DBClose();
    OffsetPos(50);
    SetPos(900);
    EndProcessingMsg();
    m_bProgressStarted = 0;
    return rolledBack ? 0 : r;
}

int CRvDataModelCtrl::WriteAll_Silent(int checkOpen)
{
    const DbSaveScope save;
    if (CIDObject::zIsEmpty(1, 0))
        CIDObject::zSetBCDValue(1, 0, GetCustomizeFlagValue(RecordMode()));
    ClearWriteState();
    const StoredSelection before;
    const int opened = DBOpen();
    int result = 0;
    if (opened && StartTransaction() && WriteSteps() && (!checkOpen || DataOpen())) {
        // The log goes through this controller: the helper has no global one.
        RvAxWriteLog(kLogOperation, kLogDetail, 0, GetSession(), this);
        result = Commit() ? 1 : 0;
    } else {
        RollBack();
    }
    if (!result)
        before.Restore();
    if (opened)
        DBClose();
    return result;
}
