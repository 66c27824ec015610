#pragma once
// The event dispatch of the screen frame: event kinds, commit modes, the map
// entries and the family of map operations that the frame, the book, the
// WYSIWYG sheet and the WYSIWYG board each carry.
//
// A class declares its map with HV_DECLARE_EVENT_MAP() in the class and
// HV_BEGIN_EVENT_MAP(Class, Base) ... HV_END_EVENT_MAP() in its source:
//
//     class CMyBoard : public CHvWysiwygBoard {
//         HV_DECLARE_EVENT_MAP(CMyBoard)
//     public:
//         CMyBoard(UINT id, CWysiwygSheet* sheet) : CHvWysiwygBoard(id, sheet) {}
//     protected:
//         int OnSave();
//     };
//
//     HV_BEGIN_EVENT_MAP(CMyBoard, CHvWysiwygBoard)
//         HV_ON_EVENT(EventTypeMenuBar, EventModeOutBook, 0x8003, OnSave)
//         HV_ON_EVENT(EventTypeMenuBarUI, EventModeNone, 0x8003, EnableUI)
//         HV_ON_EVENT_PASS(EventTypeKey, EventModeNone, 2 << 16 | 0x41)
//     HV_END_EVENT_MAP()
//
// The macros give the class its static table (ended by an entry of type 0)
// and the six map operations bound to that table and to the direct base. A
// handler is a member of the class or of one of its bases: int () for the
// command and notification kinds, int (int*) for the state kinds 7 to 12.
// An entry made with HV_ON_EVENT_PASS matches and passes on to the base.
// The four screen-frame classes declare no map: they are the roots, where
// CallBaseEventFunc answers 1 and CallBaseGetEventMode EventModeNone.
//
// Between the levels (frame, active book, its shown sheet, that sheet's
// board) a command descends only while no map has handled it, that is while
// the answer is 1: a 0 (a refused commit, or handled) and any other answer
// (handled, 2 say) end it at the level that gave it.

#include "platform/mfc/Types.h"

#include <type_traits>

enum EventType : UINT {
    EventTypeMainMenu = 1,
    EventTypeMenu = 2,
    EventTypeFunction = 3,
    EventTypeMenuBar = 4,
    EventTypeIconButton = 5,
    EventTypeShortCut = 6,
    EventTypeMainMenuUI = 7,
    EventTypeMenuUI = 8,
    EventTypeFunctionUI = 9,
    EventTypeMenuBarUI = 10,
    EventTypeIconButtonUI = 11,
    EventTypeShortCutUI = 12,
    EventTypeKey = 13,
    EventTypeChar = 14,
    EventTypeDblClickSelWin = 15,
    EventTypeInit = 16,
    EventTypeOut = 17,
    EventTypeTerminate = 18,
};

enum EventMode : UINT {
    EventModeNone = 0,
    EventModeOutFocus = 1,
    EventModeOutBoard = 2,
    EventModeOutSheet = 3,
    EventModeOutBook = 4,
};

// The handler of an entry, bound to its class: called with the object and,
// for the state kinds, the pointer to the state.
typedef int (*HvEventPfn)(void* self, int* data);

struct EVENT_MAP {
    UINT nType;  // EventType; 0 ends the table
    UINT nMode;  // EventMode
    UINT nKey;   // low 16 bits the event ID, high 16 bits the second value
    HvEventPfn pfn;
};

// The function number of a virtual key: F1 to F12 give 1 to 12, Enter 13,
// every other key -1.
int FunctionKeyNumber(UINT key);

// The index of the first entry of the table that matches, -1 when none (or
// no table).
int HvSearchEventMap(const EVENT_MAP* map, UINT type, UINT id, UINT second);
// Runs the entry at index for the type: true with result set when the
// handler answered other than 1 (the event is handled), false when the event
// goes on to the base (no entry, no handler, a type out of range, a handler
// answering 1, and every terminate handler).
bool HvRunEventEntry(const EVENT_MAP* map, int index, UINT type, void* self, void* data, int& result);

template <class C, auto F>
int HvEventThunk(void* self, int* data)
{
    C* object = static_cast<C*>(self);
    if constexpr (std::is_invocable_v<decltype(F), C*, int*>)
        return (object->*F)(data);
    else
        return (object->*F)();
}

// The family of map operations, alike at the four levels. The commit steps
// act on the application's current objects, not on the object asked.
class CHvEventFamily {
public:
    virtual ~CHvEventFamily() = default;

    virtual int SearchEvent(UINT type, UINT id, UINT second);
    virtual UINT GetEventMode(UINT type, UINT id, UINT second);
    virtual int CallEventFunc(UINT type, UINT id, UINT second, void* data);
    virtual const EVENT_MAP* GetEventEntry();
    virtual int CallBaseEventFunc(UINT type, UINT id, UINT second, void* data);
    virtual UINT CallBaseGetEventMode(UINT type, UINT id, UINT second);
    // Commits what the mode of the entry asks, then runs the handler; 0 when
    // a commit step refused.
    virtual int EventControl(UINT type, UINT id, UINT second, void* data);
    virtual int EventOutFocus();
    virtual int EventOutBoard();
    virtual int EventOutSheet();
    virtual int EventOutBook();

    // The two ready state handlers.
    int DisableUI(int* state);
    int EnableUI(int* state);
};

#define HV_DECLARE_EVENT_MAP(Class)                                                \
public:                                                                            \
    typedef Class HvThisClass;                                                     \
    int SearchEvent(UINT type, UINT id, UINT second) override;                     \
    UINT GetEventMode(UINT type, UINT id, UINT second) override;                   \
    int CallEventFunc(UINT type, UINT id, UINT second, void* data) override;       \
    const EVENT_MAP* GetEventEntry() override;                                     \
    int CallBaseEventFunc(UINT type, UINT id, UINT second, void* data) override;   \
    UINT CallBaseGetEventMode(UINT type, UINT id, UINT second) override;           \
                                                                                   \
private:                                                                           \
    static const EVENT_MAP s_hvEventMap[];

#define HV_BEGIN_EVENT_MAP(Class, Base)                                                       \
    const EVENT_MAP* Class::GetEventEntry() { return Class::s_hvEventMap; }                   \
    int Class::SearchEvent(UINT type, UINT id, UINT second)                                   \
    {                                                                                         \
        return HvSearchEventMap(Class::GetEventEntry(), type, id, second);                   \
    }                                                                                         \
    UINT Class::GetEventMode(UINT type, UINT id, UINT second)                                 \
    {                                                                                         \
        const int found = Class::SearchEvent(type, id, second);                              \
        return found != -1 ? Class::GetEventEntry()[found].nMode                              \
                           : Class::CallBaseGetEventMode(type, id, second);                   \
    }                                                                                         \
    int Class::CallEventFunc(UINT type, UINT id, UINT second, void* data)                     \
    {                                                                                         \
        int result = 1;                                                                       \
        if (HvRunEventEntry(Class::GetEventEntry(), Class::SearchEvent(type, id, second), type, \
                            static_cast<void*>(this), data, result))                          \
            return result;                                                                    \
        return Class::CallBaseEventFunc(type, id, second, data);                             \
    }                                                                                         \
    int Class::CallBaseEventFunc(UINT type, UINT id, UINT second, void* data)                 \
    {                                                                                         \
        return Base::CallEventFunc(type, id, second, data);                                   \
    }                                                                                         \
    UINT Class::CallBaseGetEventMode(UINT type, UINT id, UINT second)                         \
    {                                                                                         \
        return Base::GetEventMode(type, id, second);                                          \
    }                                                                                         \
    const EVENT_MAP Class::s_hvEventMap[] = {

#define HV_ON_EVENT(type, mode, key, handler)                                              \
    {static_cast<UINT>(type), static_cast<UINT>(mode), static_cast<UINT>(key),            \
     &HvEventThunk<HvThisClass, &HvThisClass::handler>},

#define HV_ON_EVENT_PASS(type, mode, key) \
    {static_cast<UINT>(type), static_cast<UINT>(mode), static_cast<UINT>(key), nullptr},

#define HV_END_EVENT_MAP() \
    {0, 0, 0, nullptr}     \
    }                      \
    ;
