#include "interchange/CmTxMessage.h"

#include "interchange/CmTxLocalizeText.h"
#include "values/util/CmxMessageBox.h"

namespace {

constexpr unsigned int kExclamation = 0x30;
constexpr unsigned int kOk = 0;
constexpr unsigned int kYesNo = 4;

}  // namespace

void CCmTxMessage::Add(const stCmMessage& row)
{
    stCmMessage copy = row;
    m_rows.Add(copy);
}

const stCmMessage* CCmTxMessage::Find(int id) const
{
    for (INT_PTR i = 0; i < m_rows.GetSize(); ++i)
        if (m_rows[i].id == id)
            return &m_rows[i];
    return nullptr;
}

const char* CCmTxMessage::GetMessage(int id)
{
    const stCmMessage* row = Find(id);
    if (!row)
        return nullptr;
    m_lastText = CmTxGetMessageText(row->code, row->defaultText);
    return m_lastText.GetString();
}

unsigned int CCmTxMessage::GetType(int id) const
{
    const stCmMessage* row = Find(id);
    return row ? (row->icon | row->buttons) : 0;
}

int CCmTxMessage::MessageBox(int id)
{
    const char* text = GetMessage(id);
    if (!text)
        return 0;
    return static_cast<int>(CmxMessageBox(text, m_caption, GetType(id)));
}

int CCmTxMessage::MessageBox(const char* text, unsigned int flags)
{
    return static_cast<int>(CmxMessageBox(text, m_caption, flags));
}

CCmTxImportMessage::CCmTxImportMessage()
{
    // Codes and default texts are those of the interchange library's numbered
    // messages 0 to 7 ("CMMS_01001" to "CMMS_01008").
    for (int i = 0; i < 8; ++i)
        Add(stCmMessage{i, CmTxGetLocalizeMessageKey(i), kExclamation, i == 7 ? kYesNo : kOk,
                        CmTxGetLocalizeMessageDefault(i)});
}
