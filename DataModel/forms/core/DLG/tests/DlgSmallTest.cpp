// The smaller dialogs' items: starting values from the settings, new rows of
// the list groups with their starting members, the items that take over
// another item's value while they calculate (and keep a typed value in an
// entry mode), the two-digit text of D0330 and the medical amounts of D4520.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class DlgSmall : public CRvKitTest {
protected:
    // The settings the starting values are read from: a folder of the test's
    // own (no settings unless a test writes them).
    helpertest::SettingsFolder m_Settings;
};

TEST_F(DlgSmall, StartingValuesWithoutSettings)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "no settings: form B, blue, print-item window on, the usual resident-tax collection", {},
         {{1492, 0, "1"}, {1495, 0, "0"}, {1715, 0, "TRUE"}, {1720, 0, "TRUE"}, {3308, 0, "0"}, {3309, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(DlgSmall, StartingValuesFollowTheSettings)
{
    m_Settings.Machine(
        "[SYOTOKU\\Rv52\\Environment]\n"
        "dword \"ForeignTaxAddOn\" = 1\n"
        "dword \"PrintItemWindow\" = 0\n");
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "the foreign-tax add-on on: white, the taxpayer pays the resident tax; the window off", {},
         {{1492, 0, "1"}, {1495, 0, "1"}, {1715, 0, "TRUE"}, {1720, 0, "FALSE"}, {3308, 0, "2"}, {3309, 0, "1"}}},
    });
    // clang-format on
}

TEST_F(DlgSmall, NewRowsStartWithTheirMembersInitialValues)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "D0290: rows 0 to 2 made by a text of row 2",
         {{1764, 2, "摘要"}},
         {{1759, 0, "FALSE"}, {1762, 0, "FALSE"}, {1763, 0, "0"},
          {1759, 2, "FALSE"}, {1762, 2, "FALSE"}, {1763, 2, "0"},
          {1760, 2, RV_NULL}, {1765, 2, RV_NULL}, {1764, 2, "摘要"}}},
        {__LINE__, "D0300 and D3360",
         {{1772, 1, "a"}, {1959, 0, "b"}},
         {{1771, 0, "FALSE"}, {1771, 1, "FALSE"}, {1774, 1, RV_NULL},
          {1971, 0, "0"}, {1972, 0, "0"}, {1973, 0, "0"}, {1961, 0, RV_NULL}}},
        {__LINE__, "a member set to another value keeps it; the row's other members start afresh",
         {{1759, 0, "TRUE"}, {1763, 0, "12"}, {1760, 1, "x"}},
         {{1759, 0, "TRUE"}, {1763, 0, "12"}, {1759, 1, "FALSE"}, {1763, 1, "0"}}},
    });
    // clang-format on
}

TEST_F(DlgSmall, ValuesTakenOverWhileCalculating)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "D0240: the era name of the date group 1729",
         {{1729, 0, "20180401"}},
         {{1730, 0, "4"}, {1734, 0, "平成"}},
         {{{{1730, 0, "5"}}, {{1734, 0, "令和"}}},
          {{{1730, 0, RV_NULL}}, {{1734, 0, ""}}}}},  // no era: the era item's empty text
        {__LINE__, "D0240: a typed text stands while the era changes, until calculating again",
         {{1730, 0, "3"}},
         {{1734, 0, "昭和"}},
         {{{{1734, 0, "手入力", IDC_IC_INPUT}, {1730, 0, "5"}}, {{1734, 0, "手入力"}}},
          {{{1734, 0, RV_NULL, IDC_IC_CALC}}, {{1734, 0, "令和"}}}}},
        {__LINE__, "D0320: the date of 1781 in its parts",
         {{1781, 0, "20240401"}},
         {{1780, 0, "20240401"}, {1782, 0, "5"}, {1783, 0, "6"}, {1784, 0, "4"}, {1785, 0, "1"}},
         {{{{1781, 0, RV_NULL}},
           {{1780, 0, RV_NULL}, {1782, 0, RV_NULL}, {1783, 0, RV_NULL}, {1784, 0, RV_NULL}, {1785, 0, RV_NULL}}}}},
        {__LINE__, "D0320 in an entry mode follows its parts",
         {{1780, 0, RV_NULL, IDC_IC_INPUT}, {1782, 0, "4"}, {1783, 0, "31"}, {1784, 0, "4"}, {1785, 0, "30"},
          {1781, 0, "20240401"}},
         {{1780, 0, "20190430"}}},
        {__LINE__, "D0330: the numbers",
         {{1789, 0, "5"}, {1791, 0, "123"}},
         {{1788, 0, "5"}, {1790, 0, "123"}, {1792, 0, RV_NULL}}},
    });
    // clang-format on
}

// The text of an item as the screen asks for it: GetString fills the text the
// caller passes (the registry's own accessors pass a null text).
struct TextSlot : CIDObject {
    static CCmxIsValueString Fill(int id, const char* before)
    {
        CCmxIsValueString text;
        if (before)
            text = before;
        CIDObject* o = CIDObject::zGetIDObject(id, 0);
        if (o)
            (o->*(&TextSlot::GetString))(text);
        return text;
    }
};

std::string Str(const CCmxIsValueString& v) { return v.IsNull() ? "<null>" : std::string(v.GetString()); }

TEST_F(DlgSmall, D0330ShowsTwoDigits)
{
    MakeFamilies({"DLG"});
    const struct {
        int line;
        const char* source;  // item 1789, 1791 or 1793
        const char* before;  // the caller's text
        const char* text;
    } cases[] = {
        {__LINE__, "5", nullptr, "05"},         {__LINE__, "7", "??", "07"},       {__LINE__, "123", nullptr, "123"},
        {__LINE__, "0", nullptr, "00"},         {__LINE__, "12.9", nullptr, "12"},  // its integer value
        {__LINE__, nullptr, "??", "??"},                                            // null: the caller's text stays
        {__LINE__, nullptr, nullptr, "<null>"},
    };
    for (int id : {1788, 1790, 1792})
        for (const auto& c : cases) {
            CIDObject::zSetBCDValue(id + 1, 0, c.source ? CCmxIsValueBCD(c.source) : CCmxIsValueBCD());
            EXPECT_EQ(Str(TextSlot::Fill(id, c.before)), c.text) << "item " << id << ", line " << c.line;
        }
    CIDObject::zSetBCDValue(1789, 0, CCmxIsValueBCD("8"));
    EXPECT_EQ(Str(CIDObject::zGetStringValue(1788, 0)), "08");
}

TEST_F(DlgSmall, D4520PicksTheDeductionsStatement)
{
    const std::vector<RvCell> amounts = {
        {10728, 0, "150000"}, {10729, 0, "20000"}, {10785, 0, "48000"}, {10786, 0, "3000"}};
    auto with = [&](const char* choice) {
        std::vector<RvCell> cells = amounts;
        cells.push_back({7580, 0, choice});
        return cells;
    };
    // The return calculation's automatic choice 7580 is given as an input,
    // in every state the dialog may meet, and so are the statements' totals.
    // clang-format off
    m_StandInFirst = {7580, 10728, 10729, 10785, 10786};
    Run({"DLG"}, {
        {__LINE__, "0: the medical-expense statement", with("0"), {{2233, 0, "150000"}, {2234, 0, "20000"}}},
        {__LINE__, "1: the self-medication statement", with("1"), {{2233, 0, "48000"}, {2234, 0, "3000"}}},
        {__LINE__, "2: neither", with("2"), {{2233, 0, RV_NULL}, {2234, 0, RV_NULL}}},
        {__LINE__, "no choice", with(RV_NULL), {{2233, 0, RV_NULL}, {2234, 0, RV_NULL}}},
        {__LINE__, "not a whole code", with("0.5"), {{2233, 0, RV_NULL}, {2234, 0, RV_NULL}}},
        {__LINE__, "the choice and the amounts follow", with("0"), {{2233, 0, "150000"}},
         {{{{7580, 0, "1"}}, {{2233, 0, "48000"}}},
          {{{10785, 0, "50000"}}, {{2233, 0, "50000"}}},
          {{{2233, 0, "90000", IDC_IC_INPUT}, {7580, 0, "0"}}, {{2233, 0, "90000"}, {2234, 0, "20000"}}}}},
    });
    // clang-format on
}

TEST_F(DlgSmall, ARowOfAListGroupIsARowOfEachMember)
{
    // The dialogs add rows through the row group: each row of the group is a
    // row of every member, and of nothing else.
    MakeFamilies({"DLG"});
    const struct {
        int line;
        int group;
        std::vector<int> members;
    } cases[] = {
        {__LINE__, 1712, {1710, 1711}},
        {__LINE__, 1719, {1716, 1717, 1718}},
        {__LINE__, 1741, {1736, 1737, 1738, 1739, 1740}},
        {__LINE__, 1767, {1759, 1760, 1761, 1762, 1763, 1764, 1765, 1766}},
        {__LINE__, 1775, {1771, 1772, 1773, 1774}},
        {__LINE__, 1821, {1819, 1820}},
        {__LINE__, 1835, {1832, 1833, 1834}},
        {__LINE__, 1974, {1959, 1960, 1961, 1962, 1963, 1964, 1965, 1966, 1967, 1968, 1969, 1970, 1971, 1972, 1973}},
        {__LINE__, 2112, {2109, 2110, 2111}},
        {__LINE__, 2154, {2149, 2150, 2151, 2152, 2153}},
        // the groups of the import dialogs, the e-filing warnings and the
        // period and person lists
        {__LINE__, 1956, {1953, 1954}},
        {__LINE__, 1941, {1936, 1937, 1938, 1939, 1940}},
        {__LINE__, 1952, {1946, 1947, 1948, 1949, 1950, 1951}},
        {__LINE__, 1945, {1942, 1943, 1944}},
        {__LINE__, 1808, {1799, 1800, 1801, 1802, 1803, 1804, 1805, 1806, 1807}},
        {__LINE__, 2127, {2114, 2115, 2116, 2117, 2118, 2119, 2120, 2121, 2122, 2123, 2124, 2125, 2126}},
        {__LINE__, 2146, {2135, 2136, 2137, 2138, 2139, 2140, 2141, 2142, 2143, 2144, 2145}},
    };
    for (const auto& c : cases) {
        // The item after the last member belongs to no group of these.
        const int after = c.members.back() + 1 == c.group ? c.group + 1 : c.members.back() + 1;
        const int afterRows = CIDObject::zGetArraySize(after);
        const int before = CIDObject::zGetArraySize(c.group);
        ASSERT_TRUE(CIDObject::zAddIDObject(c.group)) << "line " << c.line;
        ASSERT_TRUE(CIDObject::zAddIDObject(c.group)) << "line " << c.line;
        EXPECT_EQ(CIDObject::zGetArraySize(c.group), before + 2) << "line " << c.line;
        for (int m : c.members)
            EXPECT_EQ(CIDObject::zGetArraySize(m), before + 2) << "member " << m << ", line " << c.line;
        EXPECT_EQ(CIDObject::zGetArraySize(after), afterRows) << "item " << after << ", line " << c.line;
    }
}

}  // namespace
