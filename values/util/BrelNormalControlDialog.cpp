#include "values/util/BrelNormalControlDialog.h"

CBrelNormalControlDialog::CBrelNormalControlDialog(UINT templateId, UiWindowId parent)
    : m_templateId(templateId), m_parent(parent)
{
}

CBrelNormalControlDialog::~CBrelNormalControlDialog() = default;

int CBrelNormalControlDialog::Create(UINT templateId, UiWindowId parent)
{
    m_window.reset();
    m_templateId = templateId;
    m_parent = parent;
    m_window = UiGetHost().CreateDialogWindow(templateId, parent);
    if (!m_window)
        return 0;
    OnInitDialog();
    return 1;
}

void CBrelNormalControlDialog::DestroyWindow() { m_window.reset(); }

UiWindowId CBrelNormalControlDialog::GetSafeHwnd() const { return m_window ? m_window->GetWindowId() : 0; }
