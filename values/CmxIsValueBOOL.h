// Yes/no value with a null state, stored as 0 or 1 (any nonzero int is 1).
#pragma once

#include "values/CmxIsValue.h"

class CCmxIsValueBOOL : public CCmxIsValue {
public:
    CCmxIsValueBOOL() = default;
    CCmxIsValueBOOL(int v);
    CCmxIsValueBOOL(const CCmxIsValueBOOL&) = default;
    CCmxIsValueBOOL& operator=(const CCmxIsValueBOOL&) = default;
    CCmxIsValueBOOL& operator=(int v);

    CmxIsValueType GetIsValueType() const { return CMX_VALUE_BOOL; }

    void Clear() override;

    // The stored 0 or 1; 0 when null.
    operator int() const { return m_value; }

private:
    static int ConvBool(int v) { return v != 0 ? 1 : 0; }

    int m_value = 0;
};

// Both null: equal; one null: unequal; else the stored values. An int on
// either side counts as a set boolean, so a null boolean equals no int.
int operator==(const CCmxIsValueBOOL& a, const CCmxIsValueBOOL& b);
int operator!=(const CCmxIsValueBOOL& a, const CCmxIsValueBOOL& b);
int operator==(const CCmxIsValueBOOL& a, int b);
int operator==(int a, const CCmxIsValueBOOL& b);
int operator!=(const CCmxIsValueBOOL& a, int b);
int operator!=(int a, const CCmxIsValueBOOL& b);
