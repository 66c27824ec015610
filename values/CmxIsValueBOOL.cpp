#include "values/CmxIsValueBOOL.h"

CCmxIsValueBOOL::CCmxIsValueBOOL(int v) : m_value(ConvBool(v)) { SetFlag(); }

CCmxIsValueBOOL& CCmxIsValueBOOL::operator=(int v)
{
    SetFlag();
    m_value = ConvBool(v);
    return *this;
}

void CCmxIsValueBOOL::Clear()
{
    m_value = 0;
    ClearFlag();
}

int operator==(const CCmxIsValueBOOL& a, const CCmxIsValueBOOL& b)
{
    if (a.IsNull() || b.IsNull()) {
        return (a.IsNull() && b.IsNull()) ? 1 : 0;
    }
    return static_cast<int>(a) == static_cast<int>(b) ? 1 : 0;
}

int operator!=(const CCmxIsValueBOOL& a, const CCmxIsValueBOOL& b) { return (a == b) ? 0 : 1; }
int operator==(const CCmxIsValueBOOL& a, int b) { return a == CCmxIsValueBOOL(b); }
int operator==(int a, const CCmxIsValueBOOL& b) { return CCmxIsValueBOOL(a) == b; }
int operator!=(const CCmxIsValueBOOL& a, int b) { return a != CCmxIsValueBOOL(b); }
int operator!=(int a, const CCmxIsValueBOOL& b) { return CCmxIsValueBOOL(a) != b; }
