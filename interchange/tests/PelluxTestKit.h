// Field objects for the tests of the interchange frameworks: every test starts
// from an emptied registry and owns the objects it makes (the registry owns
// the rows that repeating items add).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

#include "fields/IDObject.h"
#include "storage/ItemCatalogue.h"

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

// A folder of its own for each test (the tests run in parallel); files are
// written as the bytes given (narrow literals are CP932).
class TempFolder {
public:
    TempFolder()
    {
        m_dir =
            std::filesystem::temp_directory_path() / ("vanta-pellux-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~TempFolder() { std::filesystem::remove_all(m_dir); }
    std::string PathOf(const char* name) const { return (m_dir / name).string(); }
    std::string Write(const char* name, const std::string& bytes) const
    {
        std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path m_dir;
};

// An item map file naming the items of the tests.
inline std::string MapFile(const TempFolder& folder, const std::vector<std::pair<int, const char*>>& items)
{
    std::string text = "# items of the test\n";
    for (const auto& [id, name] : items)
        text += std::to_string(id) + " " + name + " text n TestModel -\n";
    return folder.Write("Test.map", CItemCatalogue::Seal(text));
}

// A definition file: the ImpExp element holding the given body.
inline std::string DefinitionFile(const TempFolder& folder, const std::string& body, const char* name = "def.xml")
{
    return folder.Write(name, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CsvDefinition>\n<ImpExp>\n" + body +
                                  "</ImpExp>\n</CsvDefinition>\n");
}

}  // namespace pelluxtest
