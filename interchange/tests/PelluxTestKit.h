// Field objects for the tests of the interchange frameworks: every test starts
// from an emptied registry and owns the objects it makes (the registry owns
// the rows that repeating items add).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fields/IDObject.h"

namespace pelluxtest {

inline std::string Str(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }
inline std::string Str(const CCmxIsValueBCD& v)
{
    return v.IsNull() ? "<null>" : Str(v.GetString(0x108, -1, -1, -1, 0));
}
inline std::string Str(const CCmxIsValueString& s) { return s.IsNull() ? "<null>" : Str(CString(s.GetString())); }
inline std::string Str(const CCmxIsValueFmDate& d)
{
    long n = 0;
    return d.GetSeireki(n) ? std::to_string(n) : "<null>";
}
inline CCmxIsValueString Text(const char* text)
{
    CCmxIsValueString s;
    s = text;
    return s;
}
// The value at (id, row) as text, "<null>" when null or missing.
inline std::string TextAt(int id, int row = 0) { return Str(CIDObject::zGetStringValue(id, row)); }
inline std::string AmountAt(int id, int row = 0) { return Str(CIDObject::zGetBCDValue(id, row)); }

// A repeating item of a field class constructed as Base(-1, args...).
template <class Base, class... Args>
class Repeating : public Base {
public:
    explicit Repeating(int id, Args... args) : Base(-1, args...), m_args(args...) { this->IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override
    {
        return std::apply([this](Args... a) { return new Repeating(this->GetID(), a...); }, m_args);
    }
    std::tuple<Args...> m_args;
};

// A repeating row group over members.
class RowGroup : public CIDObject {
public:
    RowGroup(int id, std::vector<int> members) : CIDObject(-1), m_members(std::move(members))
    {
        IDEntry(id, nullptr);
        m_members.push_back(-1);
        StructIDEntry(m_members.data());
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override
    {
        return new RowGroup(GetID(), std::vector<int>(m_members.begin(), m_members.end() - 1));
    }
    std::vector<int> m_members;
};

class Registry : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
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
    }
    template <class T, class... A>
    T* Make(A&&... args)
    {
        auto obj = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = obj.get();
        objects.push_back(std::move(obj));
        return raw;
    }
    std::vector<std::unique_ptr<CIDObject>> objects;
};

} // namespace pelluxtest
