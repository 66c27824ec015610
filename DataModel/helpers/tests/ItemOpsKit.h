// Item classes of the item-value tests: repeating and single items of every
// kind (input, calculated, input-or-calculated) and row groups of the ID-object
// library's kind.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataModel/helpers/tests/HelperTestKit.h"
#include "fields/IDObject.h"
#include "platform/idlib/CmxIDBases.h"

namespace helpertest {

// An input-or-calculated amount; its calculation gives 100 + the row index.
class ICNumber : public CIDInputCalcNumber {
public:
    ICNumber(int id, IDC_IC_MODE mode, bool rows) : CIDInputCalcNumber(-1, mode), m_mode(mode), m_rows(rows)
    {
        IDEntry(id, nullptr);
    }

protected:
    int SetIsGrowType() override { return m_rows ? 1 : 0; }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(100 + GetIdx());
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new ICNumber(GetID(), m_mode, m_rows); }
    IDC_IC_MODE m_mode;
    bool m_rows;
};

// A calculated amount (always 7).
class CalcSeven : public CIDCalcNumber {
public:
    CalcSeven(int id, bool rows) : CIDCalcNumber(-1), m_rows(rows) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return m_rows ? 1 : 0; }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(7);
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CalcSeven(GetID(), m_rows); }
    bool m_rows;
};

// An input text or date, single or repeating, with an initial value.
class TextItem : public CIDInputString {
public:
    TextItem(int id, bool rows, const char* initial = nullptr) : CIDInputString(-1), m_rows(rows), m_initial(initial)
    {
        IDEntry(id, nullptr);
        if (initial)
            SetInitialValue(fieldtest::Text(initial));
    }

protected:
    int SetIsGrowType() override { return m_rows ? 1 : 0; }

private:
    CIDObject* CreateIDObject() override { return new TextItem(GetID(), m_rows, m_initial); }
    bool m_rows;
    const char* m_initial;
};

class DateItem : public CIDInputDate {
public:
    DateItem(int id, bool rows) : CIDInputDate(-1), m_rows(rows) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return m_rows ? 1 : 0; }

private:
    CIDObject* CreateIDObject() override { return new DateItem(GetID(), m_rows); }
    bool m_rows;
};

// A repeating row group of the library's kind over the members.
class StructRows : public CCmxIDStruct {
public:
    StructRows(int id, std::vector<int> members) : CCmxIDStruct(-1), m_members(std::move(members))
    {
        m_members.push_back(-1);
        IDEntry(id, nullptr);
        StructIDEntry(m_members.data());
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override
    {
        return new StructRows(GetID(), std::vector<int>(m_members.begin(), m_members.end() - 1));
    }
    std::vector<int> m_members;
};

class ItemOps : public Items {
protected:
    ICNumber* IC(int id, IDC_IC_MODE mode, bool rows = false) { return Make(std::make_unique<ICNumber>(id, mode, rows)); }
    CalcSeven* Seven(int id, bool rows = false) { return Make(std::make_unique<CalcSeven>(id, rows)); }
    TextItem* Text(int id, bool rows = false, const char* initial = nullptr)
    {
        return Make(std::make_unique<TextItem>(id, rows, initial));
    }
    DateItem* Dates(int id, bool rows = false) { return Make(std::make_unique<DateItem>(id, rows)); }
    StructRows* Struct(int id, std::vector<int> members) { return Make(std::make_unique<StructRows>(id, members)); }
    static std::string Amount(int id, int row) { return fieldtest::Str(CIDObject::zGetBCDValue(id, row)); }
};

}  // namespace helpertest
