// Base of the nullable value types: amount, date, string and boolean.
//
// "Null" means that nothing was entered or computed, which is different from
// 0 or from an empty text. The base holds only the set flag; every value type
// keeps its payload in a neutral state (0, empty text) while it is null.
#pragma once

// Kind of a value, as the field-object registry reports it for each item.
enum CmxIsValueType {
    CMX_VALUE_NONE = 0,
    CMX_VALUE_BCD = 1,     // CCmxIsValueBCD
    CMX_VALUE_STRING = 2,  // CCmxIsValueString
    CMX_VALUE_DATE = 3,    // CCmxIsValueFmDate
    CMX_VALUE_BOOL = 4,    // CCmxIsValueBOOL
};

class CCmxIsValue {
public:
    CCmxIsValue() = default;
    CCmxIsValue(const CCmxIsValue&) = default;
    CCmxIsValue(CCmxIsValue&&) = default;
    CCmxIsValue& operator=(const CCmxIsValue&) = default;
    CCmxIsValue& operator=(CCmxIsValue&&) = default;

protected:
    virtual void SetFlag() { m_setFlag = 1; }
    virtual void ClearFlag() { m_setFlag = 0; }

public:
    // 1 when no value is set.
    virtual int IsNull() const { return m_setFlag == 0 ? 1 : 0; }
    // Makes the value null; each value type also resets its payload.
    virtual void Clear() {}

protected:
    // The values are copied and destroyed by value everywhere; nothing deletes
    // them through a base pointer.
    ~CCmxIsValue() = default;

private:
    int m_setFlag = 0;  // 1 set, 0 null; written only by SetFlag and ClearFlag
};
