#pragma once
// The filter of a record list: conditions on the columns of the record list
// (all must hold), optionally a list of client codes (the record's
// "KomonsakiCode" must be one of them), and the filter's text.
//
// The conditions are what the data layer applies: their values are always
// bound as parameters (or compared after reading, for enciphered columns),
// never written into an SQL text, so a value holding "%", "_", "'" or "\"
// matches only itself. The filter text is the same conditions written out as a
// WHERE-style text, for showing and logging; nothing reads it back.
//
// Header only.

#include "platform/calendar/OleDateTime.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"

#include <vector>

enum class PravFilterOp {
    Equal,              // column = value
    GreaterEqual,       // column >= value
    Less,               // column < value
    BeginsWith,         // the text begins with the value
    Contains,           // the text contains the value
    NotContainsOrNull,  // the text does not contain the value, or is null
    IsNull,             // the column is null (no value)
};

struct CPravFilterCondition {
    enum Kind { Integer, Text, DateTime };
    CString column;
    PravFilterOp op = PravFilterOp::Equal;
    Kind kind = Integer;   // the kind of the value (no value for IsNull)
    long long number = 0;  // Integer
    CString text;          // Text, CP932
    COleDateTime date;     // DateTime

    static CPravFilterCondition Number(const char* column, PravFilterOp op, long long value)
    {
        CPravFilterCondition c;
        c.column = column;
        c.op = op;
        c.kind = Integer;
        c.number = value;
        return c;
    }
    static CPravFilterCondition String(const char* column, PravFilterOp op, const char* value)
    {
        CPravFilterCondition c;
        c.column = column;
        c.op = op;
        c.kind = Text;
        c.text = value;
        return c;
    }
    static CPravFilterCondition Date(const char* column, PravFilterOp op, const COleDateTime& value)
    {
        CPravFilterCondition c;
        c.column = column;
        c.op = op;
        c.kind = DateTime;
        c.date = value;
        return c;
    }
    static CPravFilterCondition Null(const char* column)
    {
        CPravFilterCondition c;
        c.column = column;
        c.op = PravFilterOp::IsNull;
        return c;
    }
};

class CPravDataListFilter {
public:
    void Clear()
    {
        m_text.Empty();
        m_conditions.clear();
        m_codes.RemoveAll();
        m_hasCodes = false;
    }

    void SetFilterString(const char* text) { m_text = text ? text : ""; }
    const CString& GetFilterString() const { return m_text; }

    void AddCondition(const CPravFilterCondition& condition) { m_conditions.push_back(condition); }
    const std::vector<CPravFilterCondition>& GetConditions() const { return m_conditions; }

    // Only records whose client code is one of these (an empty list set here
    // lets no record through).
    void SetCodeFilterList(const CStringArray& codes)
    {
        m_codes.RemoveAll();
        for (int i = 0; i < codes.GetSize(); ++i)
            m_codes.Add(codes[i]);
        m_hasCodes = true;
    }
    bool HasCodeFilter() const { return m_hasCodes; }
    const CStringArray& GetCodeFilterList() const { return m_codes; }

    CPravDataListFilter() = default;
    CPravDataListFilter(const CPravDataListFilter& other) { *this = other; }
    CPravDataListFilter& operator=(const CPravDataListFilter& other)
    {
        if (this != &other) {
            m_text = other.m_text;
            m_conditions = other.m_conditions;
            SetCodeFilterList(other.m_codes);
            m_hasCodes = other.m_hasCodes;
        }
        return *this;
    }

private:
    CString m_text;
    std::vector<CPravFilterCondition> m_conditions;
    CStringArray m_codes;
    bool m_hasCodes = false;
};
