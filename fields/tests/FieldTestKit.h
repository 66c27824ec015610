// Small item classes and a fixture for the registry tests.
//
// The registry is process-wide, so every test starts from an emptied registry
// with the default modes and no listener, and owns the objects it makes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fields/IDObject.h"
#include "fields/IDRegistry.h"
#include "values/CmxUpdateListener.h"

namespace fieldtest {

// Every Calc of the items below appends (ID, row) here.
inline std::vector<std::pair<int, int>>& CalcLog()
{
    static std::vector<std::pair<int, int>> log;
    return log;
}

inline CCmxIsValueBCD Amount(long v) { return CCmxIsValueBCD(v); }
inline CCmxIsValueString Text(const char* t)
{
    CCmxIsValueString s;
    s = t;
    return s;
}
inline std::string Str(const CCmxIsValueString& s) { return s.IsNull() ? "<null>" : std::string(s.GetString()); }
inline std::string Str(const CCmxIsValueBCD& v)
{
    return v.IsNull() ? "<null>" : std::string(v.GetString(0x108, -1, -1, -1, 0).GetString());
}

// A read list: nullopt registers none, an empty vector the list {-1}.
using Reads = std::optional<std::vector<int>>;

inline std::vector<int> Terminated(const std::vector<int>& ids)
{
    std::vector<int> list(ids);
    list.push_back(-1);
    return list;
}

// A calculated amount; its Calc is the sum of what it reads unless a body is
// given. Repeating when rows is true (its row objects are made the same way).
class CalcItem : public CIDCalcNumber {
public:
    using Body = std::function<CCmxIsValueBCD(CalcItem&)>;

    CalcItem(int id, Reads reads, Body body = nullptr, bool rows = false)
        : CIDCalcNumber(-1), m_reads(std::move(reads)), m_body(std::move(body)), m_rows(rows)
    {
        if (m_reads)
            m_list = Terminated(*m_reads);
        IDEntry(id, m_reads ? m_list.data() : nullptr);
    }

    int calcCount = 0;

    CCmxIsValueBCD Sum()
    {
        CCmxIsValueBCD sum;
        if (m_reads)
            for (int id : *m_reads)
                sum = sum + GetBCDValue(id);
        return sum;
    }

protected:
    int Calc() override
    {
        ++calcCount;
        CalcLog().emplace_back(GetID(), GetIdx());
        m_Value = m_body ? m_body(*this) : Sum();
        return 1;
    }
    int SetIsGrowType() override { return m_rows ? 1 : 0; }

private:
    CIDObject* CreateIDObject() override { return new CalcItem(GetID(), m_reads, m_body, m_rows); }

    Reads m_reads;
    std::vector<int> m_list;
    Body m_body;
    bool m_rows;
};

// An input amount, repeating when rows is true.
class InputItem : public CIDInputNumber {
public:
    explicit InputItem(int id, bool rows = false) : CIDInputNumber(-1), m_rows(rows) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return m_rows ? 1 : 0; }

private:
    CIDObject* CreateIDObject() override { return new InputItem(GetID(), m_rows); }
    bool m_rows;
};

// An input row copying the row count of another ID (the parts of a row
// date copy their date's).
class CopierItem : public CIDInputNumber {
public:
    CopierItem(int id, int copied) : CIDInputNumber(-1), m_copied(copied)
    {
        IDEntry(id, nullptr);
        ArraySizeCopyIDEntry(copied);
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CopierItem(GetID(), m_copied); }
    int m_copied;
};

// A row group over members; repeating when rows is true. It records the
// members that reported to it through SetStructValue.
class GroupItem : public CIDInputNumber {
public:
    GroupItem(int id, std::vector<int> members, bool rows = true)
        : CIDInputNumber(-1), m_members(Terminated(members)), m_rows(rows)
    {
        IDEntry(id, nullptr);
        StructIDEntry(m_members.data());
    }
    std::vector<int> reported;
    int checkResult = 1;
    int checks = 0;

protected:
    int SetIsGrowType() override { return m_rows ? 1 : 0; }
    void SetStructValue(int memberID) override { reported.push_back(memberID); }
    int ValueCheck() override
    {
        ++checks;
        return checkResult;
    }

private:
    CIDObject* CreateIDObject() override
    {
        std::vector<int> members(m_members.begin(), m_members.end() - 1);
        return new GroupItem(GetID(), members, m_rows);
    }
    std::vector<int> m_members;
    bool m_rows;
};

// Records what the update listener is told, with the queue it could read.
class RecordingListener : public CCmxMessageL {
public:
    void OnUpdateValue(int value) override
    {
        CIDIdxArray queued;
        CIDObject::zGetUpdateViewData(queued);
        std::vector<std::pair<int, int>> call;
        for (INT_PTR i = 0; i < queued.GetSize(); ++i)
            call.emplace_back(queued[i].GetID(), queued[i].GetIdx());
        calls.push_back(call);
        values.push_back(value);
    }
    void OnUpdateValue(int, int, int) override {}

    std::vector<std::vector<std::pair<int, int>>> calls;
    std::vector<int> values;
};

// Reads the registry's own tables (internal to fields/, which these tests
// belong to).
using Probe = CIDRegistryProbe;

inline std::vector<std::pair<int, int>> ViewQueue()
{
    CIDIdxArray queued;
    CIDObject::zGetUpdateViewData(queued);
    std::vector<std::pair<int, int>> pairs;
    for (INT_PTR i = 0; i < queued.GetSize(); ++i)
        pairs.emplace_back(queued[i].GetID(), queued[i].GetIdx());
    return pairs;
}

class Registry : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        objects.clear();
        Reset();
    }

    static void Reset()
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetStructAutoGrow(1);
        CIDObject::zSetUpdateViewMode(1);
        CIDObject::zSetIDExceptionMode(0);
        CIDObject::zSetCalcLoopBreakMode(0);
        CIDObject::zSetRelationAllCalc(0);
        CCmxMessageL::m_pMsg = nullptr;
        CalcLog().clear();
    }

    // Keeps the object alive until the end of the test.
    template <class T>
    T* Make(std::unique_ptr<T> obj)
    {
        T* raw = obj.get();
        objects.push_back(std::move(obj));
        return raw;
    }
    InputItem* Input(int id, bool rows = false) { return Make(std::make_unique<InputItem>(id, rows)); }
    CalcItem* Calc(int id, Reads reads, CalcItem::Body body = nullptr, bool rows = false)
    {
        return Make(std::make_unique<CalcItem>(id, std::move(reads), std::move(body), rows));
    }
    GroupItem* Group(int id, std::vector<int> members, bool rows = true)
    {
        return Make(std::make_unique<GroupItem>(id, std::move(members), rows));
    }

    static std::vector<std::pair<int, int>> Log() { return CalcLog(); }

    std::vector<std::unique_ptr<CIDObject>> objects;
};

}  // namespace fieldtest
