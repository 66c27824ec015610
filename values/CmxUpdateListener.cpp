#include "values/CmxUpdateListener.h"

CCmxMessageL* CCmxMessageL::m_pMsg = nullptr;

CCmxMessageL::CCmxMessageL() { m_pMsg = nullptr; }

CCmxMessageL::~CCmxMessageL()
{
    if (m_pMsg == this) {
        m_pMsg = nullptr;
    }
}

void CCmxMessageL::zUpdateValue(int value)
{
    if (m_pMsg) {
        m_pMsg->OnUpdateValue(value);
    }
}

void CCmxMessageL::zUpdateValue(int value1, int value2, int value3)
{
    if (m_pMsg) {
        m_pMsg->OnUpdateValue(value1, value2, value3);
    }
}

void CmxUpdateValue(int value) { CCmxMessageL::zUpdateValue(value); }

void CmxUpdateValue(int value1, int value2, int value3) { CCmxMessageL::zUpdateValue(value1, value2, value3); }
