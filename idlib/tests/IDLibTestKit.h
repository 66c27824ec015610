// A small registry for the tests of the ID-object library: every test starts
// from an emptied registry with automatic recalculation on, and owns the
// objects it makes (the registry owns the rows of repeating items).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "idlib/Tosvik.h"
#include "values/CmxUpdateListener.h"

namespace idlibtest {

inline CCmxIsValueBCD Amount(const char* text) { return CCmxIsValueBCD(text); }
inline CCmxIsValueString Text(const char* text)
{
    CCmxIsValueString s;
    s = text;
    return s;
}
inline std::string Str(const CCmxIsValueBCD& v)
{
    return v.IsNull() ? "<null>" : std::string(v.GetString(0x108, -1, -1, -1, 0).GetString());
}
inline std::string Str(const CCmxIsValueString& s) { return s.IsNull() ? "<null>" : std::string(s.GetString()); }
inline std::string Str(const CCmxIsValueBOOL& b) { return b.IsNull() ? "<null>" : (static_cast<int>(b) ? "1" : "0"); }
inline std::string Str(const CCmxIsValueFmDate& d)
{
    long n = 0;
    return d.GetSeireki(n) ? std::to_string(n) : "<null>";
}
// The amount at (id, row) as plain text, "<null>" when null or missing.
inline std::string At(int id, int row = 0) { return Str(CIDObject::zGetBCDValue(id, row)); }
inline std::string TextAt(int id, int row = 0) { return Str(CIDObject::zGetStringValue(id, row)); }

// A calculated amount whose Calc is a given function, on a chosen base.
template <class Base>
class Calculated : public Base {
public:
    using Body = std::function<CCmxIsValueBCD(CIDObject&)>;
    Calculated(int id, std::vector<int> reads, Body body) : Base(-1), m_Reads(std::move(reads)), m_Body(std::move(body))
    {
        m_Reads.push_back(-1);
        this->IDEntry(id, m_Reads.data());
    }
    int calcs = 0;

protected:
    int Calc() override
    {
        ++calcs;
        this->m_Value = m_Body(*this);
        return 1;
    }

private:
    std::vector<int> m_Reads;
    Body m_Body;
};

// A row group over members, repeating.
class RowGroup : public CCmxIDStruct {
public:
    RowGroup(int id, std::vector<int> members) : CCmxIDStruct(-1), m_Members(std::move(members))
    {
        IDEntry(id, nullptr);
        m_Members.push_back(-1);
        StructIDEntry(m_Members.data());
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override
    {
        return new RowGroup(GetID(), std::vector<int>(m_Members.begin(), m_Members.end() - 1));
    }
    std::vector<int> m_Members;
};

class Registry : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        // Last made first: readers go before what they read.
        while (!objects.empty())
            objects.pop_back();
        Reset();
    }

    static void Reset()
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetStructAutoGrow(1);
        CIDObject::zSetUpdateViewMode(0);
        CIDObject::zSetIDExceptionMode(0);
        CIDObject::zSetCalcLoopBreakMode(0);
        CIDObject::zSetRelationAllCalc(0);
        CCmxMessageL::m_pMsg = nullptr;
    }

    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        auto obj = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = obj.get();
        objects.push_back(std::move(obj));
        return raw;
    }

    // Rows of a repeating amount with the given texts ("" leaves a row null),
    // in place of the rows it had.
    static void FillRows(int id, const std::vector<const char*>& values)
    {
        CIDObject::zRemoveIDObject(id, -1);
        CIDObject::zSetArraySize(id, static_cast<int>(values.size()));
        for (std::size_t r = 0; r < values.size(); ++r)
            if (values[r][0] != '\0')
                CIDObject::zSetBCDValue(id, static_cast<int>(r), Amount(values[r]));
    }

    std::vector<std::unique_ptr<CIDObject>> objects;
};

}  // namespace idlibtest
