// Tosvik: the ID helpers, the row transaction and the saved rows.
#include "idlib/BrelIDHelper.h"

#include "idlib/CmxIDCast.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include "fields/IDModeScope.h"

#include <optional>

using namespace tosvik_detail;

namespace {

std::vector<int> ListOf(std::initializer_list<int> ids)
{
    std::vector<int> list;
    for (int id : ids) {
        if (id == -1)
            break;
        list.push_back(id);
    }
    return list;
}

// The rows an operation takes: every row for -1, else that row.
std::vector<int> RowsOf(int id, int row)
{
    std::vector<int> rows;
    if (row != -1) {
        rows.push_back(row);
        return rows;
    }
    for (int r = 0, count = ArraySize(id); r < count; ++r)
        rows.push_back(r);
    return rows;
}

// An object that is not empty at the row.
bool HasContent(int id, int row)
{
    CIDObject* obj = ObjectAt(id, row);
    return obj && !obj->IsEmpty();
}

// The switch of an input-or-calculated item, through a disable item to its
// target.
CIDInputCalc* SwitchOf(CIDObject* obj)
{
    if (auto* disable = CmxCastOf<CCmxIDICDisable>(obj)) {
        CIDObject* target = ObjectAt(disable->GetTargetID(), disable->PeerRow(disable->GetTargetID()));
        if (auto* calc = CmxCastOf<CIDInputCalc>(target))
            return calc;
    }
    return CmxCastOf<CIDInputCalc>(obj);
}

}  // namespace

// --- copies and initial values ------------------------------------------------------------------

int CBrelIDHelper::Copy(int destId, int destRow, int srcId, int srcRow, int /*flag*/)
{
    CIDObject* src = ObjectAt(srcId, srcRow);
    CIDObject* dest = ObjectAt(destId, destRow);
    if (!src || !dest)
        return 0;
    CValueCopy value;
    value.Take(src);
    value.type = dest->GetDataType();  // through the target's own kind
    value.StoreInto(dest);
    return 1;
}

int CBrelIDHelper::InitializeValue(int id, int row, const int* exclusions)
{
    if (!AnyObject(id))
        return 0;
    CBrelIDObjectTransaction step;
    for (int r : RowsOf(id, row))
        InitializeAt(id, r, exclusions);
    return 1;
}

int CBrelIDHelper::InitializeValue(int id, int row, std::initializer_list<int> exclusions)
{
    const std::vector<int> list = Terminated(ListOf(exclusions));
    return InitializeValue(id, row, list.data());
}

int CBrelIDHelper::IsInitialValue(int id, int row, const int* exclusions)
{
    const std::vector<int> rows = RowsOf(id, row);
    if (rows.empty())
        return row == -1 && AnyObject(id) ? 1 : 0;  // a repeating item without rows
    for (int r : rows)
        if (!IsInitialAt(id, r, exclusions))
            return 0;
    return 1;
}

int CBrelIDHelper::IsInitialValue(int id, int row, std::initializer_list<int> exclusions)
{
    const std::vector<int> list = Terminated(ListOf(exclusions));
    return IsInitialValue(id, row, list.data());
}

// --- last rows and pages --------------------------------------------------------------------------

int CBrelIDHelper::GetLastRecord(int id, const int* exclusions)
{
    const std::vector<int> members = MembersOf(id);
    for (int row = ArraySize(id) - 1; row >= 0; --row) {
        if (members.empty()) {
            if (HasContent(id, row))
                return row;
            continue;
        }
        for (int m : members)
            if (!Contains(exclusions, m) && HasContent(m, row))
                return row;
    }
    return -1;
}

int CBrelIDHelper::GetLastRecord(int id, std::initializer_list<int> exclusions)
{
    const std::vector<int> list = Terminated(ListOf(exclusions));
    return GetLastRecord(id, list.data());
}

int CBrelIDHelper::GetLastPage(int rowsPerPage, int id, const int* exclusions)
{
    if (rowsPerPage <= 0)
        return 0;
    const int last = GetLastRecord(id, exclusions);
    return last < 0 ? 0 : last / rowsPerPage + 1;
}

int CBrelIDHelper::GetLastPage(int rowsPerPage, int id, std::initializer_list<int> exclusions)
{
    const std::vector<int> list = Terminated(ListOf(exclusions));
    return GetLastPage(rowsPerPage, id, list.data());
}

// --- modes ---------------------------------------------------------------------------------------------

IDC_IC_MODE CBrelIDHelper::GetICMode(int id, int row)
{
    CIDObject* obj = ObjectAt(id, row);
    if (!obj)
        return 0;
    if (CIDInputCalc* calc = SwitchOf(obj))
        return calc->GetICMode();
    switch (obj->GetKind()) {
    case IDC_KIND_INPUT: return IDC_IC_INPUT_FIXED;
    case IDC_KIND_CALC: return IDC_IC_CALC_FIXED;
    default: return 0;
    }
}

int CBrelIDHelper::SetICMode(int id, int row, IDC_IC_MODE mode)
{
    CIDInputCalc* calc = SwitchOf(ObjectAt(id, row));
    if (!calc || mode < IDC_IC_INPUT_FIXED || mode > IDC_IC_CALC_FIXED)
        return 0;
    calc->SetICMode(mode);
    return 1;
}

// --- tables ---------------------------------------------------------------------------------------------

int CBrelIDHelper::InitializeItem(const CBrelIDInitializeItem* entries)
{
    int done = 0;
    CBrelIDObjectTransaction step;
    for (const CBrelIDInitializeItem* e = entries; e && e->nTargetID != -1; ++e) {
        for (int row = 0, count = ArraySize(e->nTargetID); row < count; ++row) {
            CIDObject* target = ObjectAt(e->nTargetID, row);
            if (!target)
                continue;
            CIDObject* control = ObjectAt(e->nControlID, target->PeerRow(e->nControlID));
            if (!control || !(control->GetBCDValue() == CCmxIsValueBCD(e->nValue)))
                continue;
            InitializeAt(e->nTargetID, row, nullptr);
            ++done;
        }
    }
    return done;
}

int CBrelIDHelper::DisableInputUpdateItem(const CBrelIDDisableInputItem* records, int /*flag*/)
{
    int done = 0;
    for (const CBrelIDDisableInputItem* r = records; r && r->nID != -1; ++r) {
        std::vector<int> ids{r->nID};
        CIDObject* first = AnyObject(r->nID);
        if (r->nCount > 1) {
            if (auto* date = dynamic_cast<CCmxIDGroupDate*>(first)) {
                for (int part : date->GetDateParts().GetIDs())
                    ids.push_back(part);
            } else {
                for (int k = 1; k < r->nCount; ++k)
                    ids.push_back(r->nID + k);
            }
        }
        for (int id : ids) {
            for (int row : RowsOf(id, -1)) {
                if (auto* state = CmxCastOf<CCmxIDDisableInputState>(ObjectAt(id, row))) {
                    state->SetDisableInput(r->nDisable);
                    ++done;
                }
            }
            // The row template, so that rows made later start the same way.
            if (auto* state = CmxCastOf<CCmxIDDisableInputState>(CIDObject::zGetGrowIDObject(id)))
                state->SetDisableInput(r->nDisable);
        }
    }
    return done;
}

// --- the row transaction -----------------------------------------------------------------------------------

namespace {

int s_TransactionDepth = 0;
// The outermost transaction's hold on automatic recalculation.
std::optional<CIDModeScope> s_TransactionModes;

}  // namespace

CBrelIDObjectTransaction::CBrelIDObjectTransaction()
{
    if (s_TransactionDepth++ == 0)
        s_TransactionModes.emplace(CIDModeScope::AutoCalc, 0);
}

CBrelIDObjectTransaction::~CBrelIDObjectTransaction()
{
    if (--s_TransactionDepth != 0)
        return;
    s_TransactionModes.reset();
    try {
        RunPending();
    } catch (CException* e) {
        e->Delete();  // the work stays pending for the next recalculation
    } catch (...) {
    }
}

int CBrelIDObjectTransaction::GetDepth() { return s_TransactionDepth; }

// --- saved rows ---------------------------------------------------------------------------------------------

int CBrelIDObjectPushBackRow::Push(int row)
{
    m_Saved.assign(m_Columns.size(), CSaved());
    for (std::size_t i = 0; i < m_Columns.size(); ++i) {
        CIDObject* obj = ObjectAt(m_Columns[i], row);
        if (!obj)
            continue;
        CSaved& saved = m_Saved[i];
        saved.present = true;
        saved.value.Take(obj);
        if (auto* calc = CmxCastOf<CIDInputCalc>(obj))
            saved.mode = calc->GetICMode();
    }
    m_Pushed = true;
    return 1;
}

int CBrelIDObjectPushBackRow::Back(int row)
{
    if (!m_Pushed)
        return 0;
    CBrelIDObjectTransaction step;
    for (std::size_t i = 0; i < m_Columns.size() && i < m_Saved.size(); ++i) {
        const CSaved& saved = m_Saved[i];
        CIDObject* obj = ObjectAt(m_Columns[i], row);
        if (!saved.present || !obj)
            continue;
        auto* calc = CmxCastOf<CIDInputCalc>(obj);
        if (calc && saved.mode != 0) {
            calc->SetICMode(saved.mode);
            if (saved.mode == IDC_IC_CALC || saved.mode == IDC_IC_CALC_FIXED)
                continue;  // a calculating field makes its own value
        }
        if (obj->GetKind() == IDC_KIND_CALC)
            continue;
        saved.value.StoreInto(obj);
    }
    return 1;
}

CBrelIDObjectPushBackRowManage::CBrelIDObjectPushBackRowManage(const int* columns) : m_Columns(ListOf(columns)) {}

CBrelIDObjectPushBackRowManage::CBrelIDObjectPushBackRowManage(std::initializer_list<int> columns)
    : m_Columns(::ListOf(columns))
{
}

CBrelIDObjectPushBackRow* CBrelIDObjectPushBackRowManage::CreatePushBackRow()
{
    m_Rows.push_back(std::unique_ptr<CBrelIDObjectPushBackRow>(new CBrelIDObjectPushBackRow(m_Columns)));
    return m_Rows.back().get();
}

CBrelIDObjectPushBackRow* CBrelIDObjectPushBackRowManage::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_Rows[static_cast<std::size_t>(index)].get() : nullptr;
}
