#include "link/CRvxDialog.h"

#include "fields/IDObject.h"

CRvxDialog::~CRvxDialog()
{
    // A dialog object that outlives no window still leaves the modes as it
    // found them.
    if (m_remembered) {
        CIDObject::zSetAutoCalc(m_savedAutoCalc);
        CIDObject::zSetUpdateViewMode(m_savedViewMode);
    }
}

int CRvxDialog::OnInitDialog()
{
    m_savedAutoCalc = CIDObject::zIsAutoCalc();
    m_savedViewMode = CIDObject::zGetUpdateViewMode();
    m_remembered = true;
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

void CRvxDialog::OnDestroy()
{
    if (!m_remembered)
        return;
    CIDObject::zSetAutoCalc(m_savedAutoCalc);
    CIDObject::zSetUpdateViewMode(m_savedViewMode);
    m_remembered = false;
}
