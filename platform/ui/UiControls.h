#pragma once
// The windows of the common controls and of the dialog base as the window
// side makes them for the host (CUiHost::CreateEdit, CreateDialogWindow).
// The logic of a control stays in its own class (values/util); the window
// only reports the user's input to it and shows the text it is told.
//
// Numbered dialog templates: a dialog is made from a template registered
// under its number (the caption, by its localisation key and default text,
// and the client size in pixels). Programs register the templates of their
// dialogs before making them.

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

#include <cstdint>
#include <memory>

// Window and edit style bits the windows take (those of the system).
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_READONLY = 0x0800;

// A rectangle in the parent's client coordinates, in pixels.
struct UiRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What an edit control's window reports. Each answer says whether the
// control's default handling runs (true) or the event stops there (false);
// after each event the window shows GetEditText.
class CUiEditEvents {
public:
    virtual ~CUiEditEvents() = default;
    // A typed character (its code, single byte or the CP932 lead byte).
    virtual bool OnEditChar(unsigned ch) = 0;
    // A key pressed, by its virtual-key code (0x08 Backspace, 0x2D Insert,
    // 0x2E Delete, ...).
    virtual bool OnEditKeyDown(unsigned key) = 0;
    virtual bool OnEditLButtonDown() = 0;
    // The text after the control's own handling changed it (a character let
    // through, a paste of the toolkit).
    virtual void OnEditTextChanged(const char* text) = 0;
    virtual CString GetEditText() const = 0;
};

// The window of an edit control; destroying it destroys the control's window
// (when its parent has not done so already).
class CUiEditWindow {
public:
    virtual ~CUiEditWindow() = default;
    virtual void ShowText(const char* text) = 0;
};

// A modeless dialog's window, shown when made; destroying it closes the
// window.
class CUiDialogWindow {
public:
    virtual ~CUiDialogWindow() = default;
    // The window's id, the parent its controls are made in.
    virtual std::uint64_t GetWindowId() const = 0;
};

struct UiDialogTemplate {
    const char* captionKey = "";   // localisation key of the caption
    const char* caption = "";      // default caption
    int width = 0;                 // client size in pixels
    int height = 0;
};

// Registers the template under its number (a later one replaces it); the
// texts are not copied: give literals.
void UiRegisterDialogTemplate(UINT templateId, const UiDialogTemplate& dialogTemplate);
// The template of the number; null when none is registered.
const UiDialogTemplate* UiFindDialogTemplate(UINT templateId);
