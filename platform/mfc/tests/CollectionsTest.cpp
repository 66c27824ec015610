#include "platform/mfc/Collections.h"
#include "platform/mfc/WideArrays.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Items(const CStringArray& a)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        out.emplace_back(a[i].GetString());
    return out;
}

TEST(CStringArrayTest, AddInsertRemove)
{
    CStringArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add("a"), 0);
    EXPECT_EQ(a.Add(CString("b")), 1);
    EXPECT_EQ(a.Add("c"), 2);

    a.InsertAt(1, "x", 2);
    EXPECT_EQ(Items(a), (std::vector<std::string>{"a", "x", "x", "b", "c"}));
    a.RemoveAt(0);
    a.RemoveAt(1, 2);
    EXPECT_EQ(Items(a), (std::vector<std::string>{"x", "c"}));
    a.InsertAt(4, "z");  // past the end: grows first
    EXPECT_EQ(Items(a), (std::vector<std::string>{"x", "c", "", "", "z"}));
    a.InsertAt(0, a[4]);  // an element of the array itself
    a.SetAt(1, "表");
    a.ElementAt(2) += "!";
    EXPECT_EQ(Items(a), (std::vector<std::string>{"z", "表", "c!", "", "", "z"}));
    EXPECT_EQ(a.GetCount(), 6);
    EXPECT_EQ(a.GetUpperBound(), 5);

    CStringArray b;
    b.Add("p");
    b.Add("q");
    EXPECT_EQ(b.Append(a), 2);
    EXPECT_EQ(b.GetSize(), 8);
    b.InsertAt(1, &b);
    EXPECT_EQ(b.GetSize(), 16);
    EXPECT_EQ(std::string(b[1].GetString()), "p");
    b.Copy(a);
    EXPECT_EQ(Items(b), Items(a));
    b.SetSize(1);
    EXPECT_EQ(Items(b), (std::vector<std::string>{"z"}));
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());
}

TEST(CStringArrayTest, OutOfRangeThrows)
{
    CStringArray a;
    a.Add("a");
    EXPECT_THROW(a.GetAt(1), std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
    EXPECT_THROW(a.SetAt(5, "x"), std::out_of_range);
    EXPECT_THROW(a.RemoveAt(0, 2), std::out_of_range);
    EXPECT_THROW(a.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(a.SetSize(-1), std::out_of_range);
    EXPECT_EQ(a.GetSize(), 1);
}

TEST(CArrayTest, WordsAndStructs)
{
    CWordArray w;
    w.SetSize(3);
    EXPECT_EQ(w[0] + w[1] + w[2], 0);  // new elements are zero
    w[1] = 65535;
    w.Add(7);
    EXPECT_EQ(w.GetSize(), 4);
    EXPECT_EQ(w.GetAt(1), 65535);
    EXPECT_EQ(w.GetAt(3), 7);

    CArray<std::pair<int, CString>, const std::pair<int, CString>&> pairs;
    pairs.Add({1, "表"});
    pairs.InsertAt(0, {0, "a"});
    EXPECT_EQ(pairs[1].first, 1);
    EXPECT_EQ(std::string(pairs[0].second.GetString()), "a");
}

// Double words and unsigned ints keep their full 32 bits, where a word array
// keeps 16.
TEST(CArrayTest, DoubleWordsAndUnsignedInts)
{
    const struct {
        int line;
        DWORD value;
    } cases[] = {
        {__LINE__, 0},
        {__LINE__, 65536},
        {__LINE__, 0x12345678},
        {__LINE__, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        CDWordArray d;
        CUIntArray u;
        d.Add(c.value);
        u.Add(c.value);
        EXPECT_EQ(d[0], c.value) << c.line;
        EXPECT_EQ(u[0], c.value) << c.line;
    }
}

TEST(CMapTest, LookupRemoveIterate)
{
    CMap<CString, LPCTSTR, int, int> m;
    EXPECT_TRUE(m.IsEmpty());
    EXPECT_EQ(m.GetStartPosition(), nullptr);
    m.SetAt("b", 2);
    m.SetAt("表", 10);
    m["a"] = 1;
    m.SetAt("b", 20);  // keeps its place
    EXPECT_EQ(m.GetCount(), 3);
    EXPECT_EQ(m.GetSize(), 3);

    int value = -1;
    EXPECT_TRUE(m.Lookup("表", value));
    EXPECT_EQ(value, 10);
    value = -1;
    EXPECT_FALSE(m.Lookup("\x95", value));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(m["new"], 0);  // operator[] adds a zero value
    EXPECT_TRUE(m.RemoveKey("new"));
    EXPECT_FALSE(m.RemoveKey("new"));

    // Insertion order; removing the key just returned keeps iterating.
    std::vector<std::pair<std::string, int>> seen;
    POSITION pos = m.GetStartPosition();
    while (pos != nullptr) {
        CString key;
        int v = 0;
        m.GetNextAssoc(pos, key, v);
        seen.emplace_back(key.GetString(), v);
        if (key == "表")
            m.RemoveKey(key);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"b", 20}, {"表", 10}, {"a", 1}}));
    EXPECT_EQ(m.GetCount(), 2);
    EXPECT_FALSE(m.Lookup("表", value));

    m.RemoveAll();
    EXPECT_TRUE(m.IsEmpty());
    EXPECT_EQ(m.GetStartPosition(), nullptr);
}

TEST(CMapTest, NumericKeys)
{
    CMap<DWORD, DWORD, CString, LPCTSTR> m;
    for (DWORD k = 0; k < 100; ++k)
        m.SetAt(k * 7, "v");
    m[14] = "表";
    CString v;
    EXPECT_TRUE(m.Lookup(14, v));
    EXPECT_EQ(v, "表");
    EXPECT_FALSE(m.Lookup(15, v));
    EXPECT_EQ(m.GetCount(), 100);
}

}  // namespace
