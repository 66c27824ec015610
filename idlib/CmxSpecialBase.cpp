// Tosvik: value lists for a special conversion.
#include "idlib/CmxSpecialBase.h"

CCmxSpecialBase::~CCmxSpecialBase() = default;

void CmxValueData::SetValueData(int id, int row)
{
    m_ID = id;
    m_Idx = row;
    m_Value.Clear();
    m_ICMode = 0;
    m_DataKind = KIND_DATA;
}

void CmxValueData::SetValueData(int id, int row, const CCmxIsValueBCD& value, IDC_IC_MODE mode)
{
    m_ID = id;
    m_Idx = row;
    if (value.IsNull())
        m_Value.Clear();
    else
        m_Value = value.GetString(0x108, -1, -1, -1, 0);  // the plain text
    m_ICMode = mode;
    m_DataKind = KIND_DATA;
}

void CmxValueData::SetValueData(int id, int row, const CCmxIsValueString& value, IDC_IC_MODE mode)
{
    m_ID = id;
    m_Idx = row;
    m_Value = value;
    m_ICMode = mode;
    m_DataKind = KIND_DATA;
}

void CmxValueData::SetInitializeData(int id, int row)
{
    m_ID = id;
    m_Idx = row;
    m_Value.Clear();
    m_ICMode = 0;
    m_DataKind = KIND_INITIALIZE;
}
