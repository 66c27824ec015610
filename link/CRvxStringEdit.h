#pragma once
// The text edit of the search dialog's text items: an edit bound to one item
// and row, with a maximum length in characters and an input kind. The code
// kind (3) takes half-width input only: full-width letters, digits and signs
// become their half-width forms and any other double-byte character is
// dropped; every other kind takes any text. The full-width flag asks the
// input method for Japanese input (the window decides what that means).
//
// The window calls Store with what the user typed and shows the text it
// gives back; Load gives the item's text for showing.

#include "platform/mfc/CString.h"

class CRvxStringEdit {
public:
    enum { kInputCode = 3, kInputAny = 0xFFFF };

    // maximumLength -1: no limit.
    void Init(int itemId, int row, int maximumLength, int inputKind, int fullWidth);

    int GetItemId() const { return m_itemId; }
    int GetRow() const { return m_row; }
    int GetMaximumLength() const { return m_maximumLength; }
    int GetInputKind() const { return m_inputKind; }
    int IsFullWidth() const { return m_fullWidth; }

    // The text as this edit takes it: input kind applied, then cut to the
    // maximum length (never inside a double-byte character).
    CString Accept(const char* text) const;
    // Stores Accept(text) into the item and gives it.
    CString Store(const char* text) const;
    // The item's text; empty when it is null or missing.
    CString Load() const;

private:
    int m_itemId = -1;
    int m_row = 0;
    int m_maximumLength = -1;
    int m_inputKind = kInputAny;
    int m_fullWidth = 0;
};
