#pragma once
// Message tables of the interchange library: rows of message id, localisation
// code, message-box flags and default text, shown by id in a message box with
// the table's caption. CCmTxImportMessage is the table of the cooperation-file
// import (codes "CMMS_01001" to "CMMS_01008").

#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"

struct stCmMessage {
    int id = 0;
    const char* code = nullptr;         // localisation code, such as "CMMS_01001"
    unsigned int icon = 0;              // message-box icon flags
    unsigned int buttons = 0;           // message-box button flags
    const char* defaultText = nullptr;  // shown when the localisation has none
};

class CCmTxMessage {
public:
    CCmTxMessage() = default;
    virtual ~CCmTxMessage() = default;

    void Initialize(const char* caption) { m_caption = caption ? caption : ""; }
    const CString& GetCaption() const { return m_caption; }
    void Add(const stCmMessage& row);
    int GetCount() const { return static_cast<int>(m_rows.GetSize()); }

    // The shown text of the message (localised text of its code, else its
    // default); null when no row has the id. The text stays valid until the
    // next call of GetMessage on this table.
    const char* GetMessage(int id);
    // Icon flags combined with button flags; 0 when no row has the id.
    unsigned int GetType(int id) const;
    // Shows the message with the caption; the button pressed (0 for an
    // unknown id: nothing is shown).
    int MessageBox(int id);
    int MessageBox(const char* text, unsigned int flags);

private:
    const stCmMessage* Find(int id) const;

    CArray<stCmMessage, stCmMessage&> m_rows;
    CString m_caption;
    CString m_lastText;
};

class CCmTxImportMessage : public CCmTxMessage {
public:
    CCmTxImportMessage();
    ~CCmTxImportMessage() override = default;
};
