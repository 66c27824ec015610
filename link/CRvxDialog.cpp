#include "link/CRvxDialog.h"

#include "fields/IDObject.h"

// A dialog object that outlives no window still leaves the modes as it found
// them: the remembered modes go back when m_modes ends with the object.
CRvxDialog::~CRvxDialog() = default;

int CRvxDialog::OnInitDialog()
{
    // Opened again without being destroyed in between: the modes of the
    // first opening stay the ones to put back.
    if (!m_modes)
        m_modes.emplace(CIDModeScope::AutoCalc | CIDModeScope::UpdateView);
    return InitDialog();
}

int CRvxDialog::OnConfirm()
{
    if (m_checkMode == 1 && !CurrentControlCheck())
        return 0;
    SaveControl();
    const int result = OnEnter();
    if (result) {
        UpdateFunctionKeys();
        CIDObject::zCalcAll();
    }
    return result;
}

void CRvxDialog::OnDestroy() { m_modes.reset(); }
