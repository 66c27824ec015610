#include "screen/HvEvent.h"

#include "platform/view/ViewWnd.h"
#include "screen/HvApp.h"
#include "screen/HvBook.h"
#include "screen/HvWysiwygBoard.h"
#include "screen/HvWysiwygSheet.h"

int FunctionKeyNumber(UINT key)
{
    static const struct {
        UINT key;
        int number;
    } table[] = {
        {VK_F1, 1}, {VK_F2, 2}, {VK_F3, 3},   {VK_F4, 4},   {VK_F5, 5},   {VK_F6, 6},      {VK_F7, 7},
        {VK_F8, 8}, {VK_F9, 9}, {VK_F10, 10}, {VK_F11, 11}, {VK_F12, 12}, {VK_RETURN, 13},
    };
    for (const auto& row : table)
        if (row.key == key)
            return row.number;
    return -1;
}

int HvSearchEventMap(const EVENT_MAP* map, UINT type, UINT id, UINT second)
{
    if (!map)
        return -1;
    const UINT key = (second & 0xFFFF) << 16 | (id & 0xFFFF);
    for (int i = 0; map[i].nType != 0; ++i)
        if (map[i].nType == type && map[i].nKey == key)
            return i;
    return -1;
}

bool HvRunEventEntry(const EVENT_MAP* map, int index, UINT type, void* self, void* data, int& result)
{
    if (!map || index == -1 || !map[index].pfn || type < 1 || type > 18)
        return false;
    if (type == EventTypeTerminate) {
        map[index].pfn(self, nullptr);
        return false;
    }
    const bool state = type >= EventTypeMainMenuUI && type <= EventTypeShortCutUI;
    const int r = map[index].pfn(self, state ? static_cast<int*>(data) : nullptr);
    if (r == 1)
        return false;
    result = r;
    return true;
}

// --- the roots ------------------------------------------------------------------------------

int CHvEventFamily::SearchEvent(UINT type, UINT id, UINT second)
{
    return HvSearchEventMap(CHvEventFamily::GetEventEntry(), type, id, second);
}

UINT CHvEventFamily::GetEventMode(UINT type, UINT id, UINT second)
{
    const int found = CHvEventFamily::SearchEvent(type, id, second);
    return found != -1 ? CHvEventFamily::GetEventEntry()[found].nMode
                       : CHvEventFamily::CallBaseGetEventMode(type, id, second);
}

int CHvEventFamily::CallEventFunc(UINT type, UINT id, UINT second, void* data)
{
    int result = 1;
    if (HvRunEventEntry(CHvEventFamily::GetEventEntry(), CHvEventFamily::SearchEvent(type, id, second), type,
                        static_cast<void*>(this), data, result))
        return result;
    return CHvEventFamily::CallBaseEventFunc(type, id, second, data);
}

const EVENT_MAP* CHvEventFamily::GetEventEntry() { return nullptr; }

int CHvEventFamily::CallBaseEventFunc(UINT, UINT, UINT, void*) { return 1; }

UINT CHvEventFamily::CallBaseGetEventMode(UINT, UINT, UINT) { return EventModeNone; }

int CHvEventFamily::EventControl(UINT type, UINT id, UINT second, void* data)
{
    switch (GetEventMode(type, id, second)) {
    case EventModeNone:
        break;
    case EventModeOutFocus:
        if (!EventOutFocus())
            return 0;
        break;
    case EventModeOutBoard:
        if (!EventOutBoard())
            return 0;
        break;
    case EventModeOutSheet:
        if (!EventOutBoard() || !EventOutSheet())
            return 0;
        break;
    default:
        if (!EventOutBoard() || !EventOutSheet() || !EventOutBook())
            return 0;
        break;
    }
    return CallEventFunc(type, id, second, data);
}

int CHvEventFamily::EventOutFocus()
{
    CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard());
    return board ? board->OutExecCurrentFocus() : 1;
}

int CHvEventFamily::EventOutBoard()
{
    CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard());
    return board ? board->OutExecBoard() : 1;
}

int CHvEventFamily::EventOutSheet()
{
    CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet());
    return sheet ? sheet->OutExecSheet() : 1;
}

int CHvEventFamily::EventOutBook()
{
    CHvBook* book = dynamic_cast<CHvBook*>(GetActiveBook());
    return book ? book->OutExecBook() : 1;
}

int CHvEventFamily::DisableUI(int* state)
{
    if (state)
        *state = 0;
    return 0;
}

int CHvEventFamily::EnableUI(int* state)
{
    if (state)
        *state = 1;
    return 0;
}
