// The board's redisplay: every control brought in line with the item it
// shows (text, enabled state, colour, read-only state), written only where
// it differs, and the board repainted only when something changed.
#include "fields/IDObject.h"
#include "screen/HvApp.h"
#include "screen/HvPageSheets.h"
#include "screen/HvWysiwygBoard.h"
#include "screen/HvWysiwygSheet.h"
#include "values/CmxStringEdit.h"

#include <cstring>

namespace {

constexpr UINT kEndOfQuery = 0xFFFFFFFFu;

bool IsTextKind(int kind)
{
    switch (kind) {
    case 13: case 14: case 15: case 16: case 21: case 107: case 108: case 111:
        return true;
    default:
        return false;
    }
}

bool IsShownKind(int kind) { return kind == 7 || kind == 18 || kind == 109 || kind == 110 || IsTextKind(kind); }

// The display states of a control in one redisplay.
enum DispState {
    kStateNone = 0,
    kStateDisabled = 1,
    kStateAutoCalc = 2,
    kStateOverwrite = 3,
    kStateCalculated = 4,
    kStateInput = 5,
    kStateForcedReadOnly = 6,
    kStateEnabled = 7,
};

int StateColor(int state)
{
    switch (state) {
    case kStateDisabled: return VIEW_COLOR_DISABLED;
    case kStateAutoCalc: return VIEW_COLOR_AUTOCALC;
    case kStateOverwrite: return VIEW_COLOR_OVERWRITE;
    case kStateCalculated: return VIEW_COLOR_DISABLED;
    case kStateInput: return VIEW_COLOR_INPUT;
    default: return -1;
    }
}

bool AnyDisableTrue(CHvWysiwygSheet* sheet, UINT ctrl)
{
    if (!sheet->IsDisableItem(ctrl))
        return false;
    for (const DisableCheckTag* e = sheet->GetDisableQuery(ctrl); e && e->nCtrlID != kEndOfQuery; ++e)
        if (CIDObject::zGetBOOLValue(static_cast<int>(e->nCheckID)) != 0)
            return true;
    return false;
}

CString StoredText(const CArray<CHvWysiwygBoard::CHvWBoardFlagTag, const CHvWysiwygBoard::CHvWBoardFlagTag&>& cache,
                   UINT ctrl)
{
    for (INT_PTR i = 0; i < cache.GetSize(); ++i)
        if (cache[i].nCtrlID == ctrl)
            return cache[i].strText;
    return CString();
}

void Remember(CArray<CHvWysiwygBoard::CHvWBoardFlagTag, const CHvWysiwygBoard::CHvWBoardFlagTag&>& cache, UINT ctrl,
              const char* text)
{
    for (INT_PTR i = 0; i < cache.GetSize(); ++i) {
        if (cache[i].nCtrlID == ctrl) {
            cache[i].strText = text ? text : "";
            return;
        }
    }
    cache.Add(CHvWysiwygBoard::CHvWBoardFlagTag{ctrl, CString(text ? text : "")});
}

}  // namespace

void CHvWysiwygBoard::RedispBoard(int id, int row, int redraw)
{
    CArray<ItemResIDKind> list;
    GetItemResIDList(list);
    if (!m_bRedisplayed) {
        m_bRedisplayed = 1;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (IsTextKind(list[i].nKind))
                ResetItemColor(list[i].nResID);
    }
    CHvWysiwygSheet* sheet = ParentSheet();
    if (!sheet)
        return;
    bool changed = false;
    bool focusDisabled = false;
    const UINT focus = GetCurrentControlFocus();
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        const UINT ctrl = list[i].nResID;
        const int kind = list[i].nKind;
        bool blank = false;
        int state = kStateNone;
        // Push buttons and drop buttons follow the disable table on every
        // redisplay, whatever item it is for.
        if ((kind == 7 || kind == 18) && sheet->IsDisableItem(ctrl) && sheet->GetDisableQuery(ctrl)) {
            if (AnyDisableTrue(sheet, ctrl)) {
                if (ctrl == focus)
                    focusDisabled = true;
                else
                    SetEnableControl(ctrl, FALSE);
                ChangeItemColor(ctrl, VIEW_COLOR_PART_BACK, VIEW_COLOR_DISABLED);
            } else if (!IsEnableControl(ctrl)) {
                SetEnableControl(ctrl, TRUE);
                ResetItemColor(ctrl);
            }
        }
        if (!IsShownKind(kind))
            continue;
        int item = -1, r = 0;
        if (!ResolveControl(ctrl, &item, &r))
            continue;
        if (id != -1 && (item != id || r != row))
            continue;
        // The disable state; a true entry of mode 1 also blanks the value.
        if (sheet->IsDisableItem(ctrl)) {
            if (const DisableCheckTag* entries = sheet->GetDisableQuery(ctrl)) {
                bool disabled = false;
                for (const DisableCheckTag* e = entries; e->nCtrlID != kEndOfQuery; ++e) {
                    if (CIDObject::zGetBOOLValue(static_cast<int>(e->nCheckID)) != 0) {
                        disabled = true;
                        if (e->nDisableMode == 1) {
                            blank = true;
                            break;
                        }
                    }
                }
                if (disabled) {
                    if (ctrl == focus)
                        focusDisabled = true;
                    else
                        SetEnableControl(ctrl, FALSE);
                    state = kStateDisabled;
                } else {
                    SetEnableControl(ctrl, TRUE);
                    state = kStateEnabled;
                }
            }
        }
        const bool open = state == kStateNone || state == kStateEnabled;
        if (IsForceReadOnlyMode(ctrl) && open)
            state = kStateForcedReadOnly;
        CIDObject* object = CIDObject::zGetIDObject(item, r);
        int mode = 0;
        if (!sheet->IsNotChgColorItem(ctrl) && object && (state == kStateNone || state == kStateEnabled)) {
            const IDC_KIND itemKind = object->GetKind();
            if (itemKind == IDC_KIND_INPUTCALC) {
                if (CIDInputCalc* switchable = dynamic_cast<CIDInputCalc*>(object)) {
                    mode = switchable->GetICMode();
                    static const int byMode[] = {0, kStateInput, kStateOverwrite, kStateAutoCalc, kStateCalculated};
                    if (mode >= 1 && mode <= 4)
                        state = byMode[mode];
                }
            } else if (itemKind == IDC_KIND_INPUT) {
                state = kStateInput;
            } else if (itemKind == IDC_KIND_CALC) {
                state = kStateCalculated;
            }
        }
        CString text = blank ? CString() : CString(CIDObject::zGetStringValue(item, r).GetString());
        if (IsTextKind(kind)) {
            const CString shown = GetItemString(ctrl);
            if (CompareData(item, r, shown, blank ? 1 : 0) == 0) {
                SetItemString(ctrl, text.GetString(), 0);
                changed = true;
            } else if (std::strcmp(shown.GetString(), text.GetString()) != 0) {
                if (kind == 14 || kind == 16 || kind == 108)
                    text = CmxTrimStringRight(text);
                SetItemString(ctrl, text.GetString(), 0);
                if (!object)
                    changed = true;
            }
            if (!sheet->IsNotChgColorItem(ctrl)) {
                if (state >= kStateDisabled && state <= kStateInput) {
                    const int value = StateColor(state);
                    if (GetItemColor(ctrl, VIEW_COLOR_PART_BACK) != value) {
                        ChangeItemColor(ctrl, VIEW_COLOR_PART_BACK, value);
                        changed = true;
                    }
                } else if (state == kStateForcedReadOnly) {
                    const int before = GetItemColor(ctrl, VIEW_COLOR_PART_BACK);
                    ResetItemColor(ctrl);
                    if (GetItemColor(ctrl, VIEW_COLOR_PART_BACK) != before)
                        changed = true;
                }
            }
            if (mode == IDC_IC_CALC) {
                if (GetReadOnlyMode(ctrl) != TRUE)
                    SetReadOnlyMode(ctrl, TRUE);
            } else if (mode == IDC_IC_INPUT) {
                if (GetReadOnlyMode(ctrl) != FALSE)
                    SetReadOnlyMode(ctrl, FALSE);
            } else {
                BOOL readOnly = FALSE;
                if (sheet->IsReadOnlyItem(ctrl))
                    for (const ReadOnlyCheckTag* e = sheet->GetReadOnlyQuery(ctrl); e && e->nCtrlID != kEndOfQuery;
                         ++e)
                        if (CIDObject::zGetBOOLValue(static_cast<int>(e->nCheckID)) != 0)
                            readOnly = TRUE;
                if (GetReadOnlyMode(ctrl) != readOnly)
                    SetReadOnlyMode(ctrl, readOnly);
            }
        } else if (kind == VIEW_KIND_FLAG) {
            if (std::strcmp(GetJudgeItemFlag(ctrl).GetString(), text.GetString()) != 0) {
                JudgeItemFlag(ctrl, text.GetString(), 1);
                changed = true;
            }
        } else if (kind == VIEW_KIND_SELECTION) {
            if (std::strcmp(GetSelectItemString(ctrl).GetString(), text.GetString()) != 0) {
                SelectItemString(ctrl, text.GetString(), 1);
                changed = true;
            }
        }
    }
    // The focused control is disabled last, in the disabled colour; the
    // control that takes the focus from it keeps its own colour.
    if (focusDisabled) {
        const UINT f = GetCurrentControlFocus();
        if (!IsEnableControl(f))
            SetEnableControl(f, TRUE);
        ChangeItemColor(f, VIEW_COLOR_PART_BACK, VIEW_COLOR_DISABLED);
        SetEnableControl(f, FALSE);
        const UINT g = GetCurrentControlFocus();
        if (g != 0) {
            const int color = GetItemColor(g, VIEW_COLOR_PART_BACK);
            ResetItemColor(g);
            ChangeItemColor(g, VIEW_COLOR_PART_BACK, color);
        }
    }
    const int asked = sheet->NotifyPreDispBoard();
    if (redraw && (changed || asked)) {
        Invalidate(FALSE);
        if (changed)
            sheet->NotifyModifyBoard();
    }
}

int CHvWysiwygBoard::CompareData(int id, int row, CString text, int blank)
{
    CIDObject* object = CIDObject::zGetIDObject(id, row);
    if (!object)
        return 1;
    const int numeric = IsNumeric(text.GetString());
    const CString digits = numeric ? CmxGetNumberStringChar(text) : CString();
    const CCmxIsValueString stored = CIDObject::zGetStringValue(id, row);
    bool sameAmount, sameText;
    if (!blank) {
        CCmxIsValueBCD amount;
        bool valid;
        if (!digits.IsEmpty()) {
            amount = CCmxIsValueBCD(digits.GetString());
            valid = true;
        } else {
            valid = text.IsEmpty();
        }
        const CCmxIsValueBCD held = CIDObject::zGetBCDValue(id, row);
        const bool equal = held.IsNull() || amount.IsNull() ? held.IsNull() && amount.IsNull() : held == amount;
        sameAmount = valid && equal && std::strlen(stored.GetString()) < 32;
        sameText = text.IsEmpty() ? stored.IsNull() != 0 : !stored.IsNull() && std::strcmp(stored.GetString(), text.GetString()) == 0;
    } else {
        sameAmount = sameText = text.IsEmpty();
    }
    if (object->GetDataType() == CMX_VALUE_BCD)
        return sameAmount || sameText ? 1 : 0;
    if (sameText)
        return 1;
    return sameAmount && numeric && IsNumeric(stored.GetString()) ? 1 : 0;
}

int CHvWysiwygBoard::IsNumeric(const char* text)
{
    if (!text || !*text)
        return 0;
    bool leading = true, signSeen = false, digitSeen = false, pointSeen = false;
    char lastAccepted = 0;
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        if (leading) {
            if (c == ' ' || c == '\t') {
                continue;
            }
            if (c == '+' || c == '-') {
                signSeen = true;
                leading = false;
                lastAccepted = c;
                continue;
            }
        }
        if (c >= '0' && c <= '9') {
            digitSeen = true;
            leading = false;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else if (c == ',' && lastAccepted != ',') {
        } else {
            return 0;
        }
        lastAccepted = c;
    }
    if (lastAccepted == ',' || (!signSeen && !digitSeen) || !digitSeen)
        return 0;
    return 1;
}

int CHvWysiwygBoard::JudgeItemFlag(UINT ctrl, const char* text, int)
{
    Remember(m_JudgeFlagArray, ctrl, text);
    CWysiwygBoard::JudgeItemFlag(ctrl, text);
    return 1;
}

CString CHvWysiwygBoard::GetJudgeItemFlag(UINT ctrl) const { return StoredText(m_JudgeFlagArray, ctrl); }

int CHvWysiwygBoard::SelectItemString(UINT ctrl, const char* text, int)
{
    Remember(m_SelectStringArray, ctrl, text);
    CWysiwygBoard::SelectItemString(ctrl, text);
    return 1;
}

CString CHvWysiwygBoard::GetSelectItemString(UINT ctrl) const { return StoredText(m_SelectStringArray, ctrl); }
