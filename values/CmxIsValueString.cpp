#include "values/CmxIsValueString.h"

CCmxIsValueString::CCmxIsValueString(const CString& text) : CString(text) { SetFlag(); }

CCmxIsValueString::CCmxIsValueString(const CCmxIsValueString& other) : CString(other), CCmxIsValue(other) {}

CCmxIsValueString& CCmxIsValueString::operator=(const CCmxIsValueString& other)
{
    CString::operator=(static_cast<const CString&>(other));
    CCmxIsValue::operator=(other);
    return *this;
}

CCmxIsValueString& CCmxIsValueString::operator=(const CString& text)
{
    SetFlag();
    CString::operator=(text);
    return *this;
}

CCmxIsValueString& CCmxIsValueString::operator=(const char* text)
{
    SetFlag();
    CString::operator=(text);
    return *this;
}

void CCmxIsValueString::Clear()
{
    ClearFlag();
    Empty();
}

CCmxIsValueString& CCmxIsValueString::operator+=(const CCmxIsValueString& right)
{
    if (!right.IsNull()) {
        SetFlag();
        CString::operator+=(right.Text());
    }
    return *this;
}

CCmxIsValueString operator+(const CCmxIsValueString& a, const CCmxIsValueString& b)
{
    if (a.IsNull() && b.IsNull()) {
        return CCmxIsValueString();
    }
    return CCmxIsValueString(a.Text() + b.Text());
}

CCmxIsValueString operator+(const CCmxIsValueString& a, const CString& b) { return a + CCmxIsValueString(b); }
CCmxIsValueString operator+(const CString& a, const CCmxIsValueString& b) { return CCmxIsValueString(a) + b; }
CCmxIsValueString operator+(const CCmxIsValueString& a, const char* b) { return a + CCmxIsValueString(CString(b)); }
CCmxIsValueString operator+(const char* a, const CCmxIsValueString& b) { return CCmxIsValueString(CString(a)) + b; }

int operator==(const CCmxIsValueString& a, const CCmxIsValueString& b)
{
    if (a.IsNull() || b.IsNull()) {
        return (a.IsNull() && b.IsNull()) ? 1 : 0;
    }
    return a.Text().Compare(b.Text()) == 0 ? 1 : 0;
}

int operator!=(const CCmxIsValueString& a, const CCmxIsValueString& b) { return (a == b) ? 0 : 1; }

int operator<(const CCmxIsValueString& a, const CCmxIsValueString& b)
{
    if (a.IsNull() || b.IsNull()) {
        return (a.IsNull() && !b.IsNull()) ? 1 : 0;
    }
    return a.Text().Compare(b.Text()) < 0 ? 1 : 0;
}

int operator>(const CCmxIsValueString& a, const CCmxIsValueString& b)
{
    if (a.IsNull() || b.IsNull()) {
        return (!a.IsNull() && b.IsNull()) ? 1 : 0;
    }
    return a.Text().Compare(b.Text()) > 0 ? 1 : 0;
}

int operator<=(const CCmxIsValueString& a, const CCmxIsValueString& b) { return (a == b || a < b) ? 1 : 0; }
int operator>=(const CCmxIsValueString& a, const CCmxIsValueString& b) { return (a == b || a > b) ? 1 : 0; }
