#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataModel/tables/RvGenkaRituTable.h"

namespace {

using BCD = CCmxIsValueBCD;

std::string Show(const BCD& v) { return v.IsNull() ? "null" : std::string(v.GetString(0x108, -1, -1, -1, 0)); }

// A rate against its published text; nullptr stands for a missing rate.
::testing::AssertionResult SameRate(const BCD& actual, const char* expected)
{
    if (expected == nullptr) {
        if (actual.IsNull())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "expected null, got " << Show(actual);
    }
    if (!actual.IsNull() && actual == BCD(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << Show(actual);
}

const char* const kTableNames[] = {"old", "250%", "200%"};

// The telling rows: life, then the four columns of the old, 250 % and 200 %
// tables.
struct TellingRow {
    int life;
    const char* cells[3][4];
};

const TellingRow kTelling[] = {
    {2,
     {{"0.500", "0.684", nullptr, nullptr},
      {"0.500", "1.000", nullptr, nullptr},
      {"0.500", "1.000", nullptr, nullptr}}},
    {3,
     {{"0.333", "0.536", nullptr, nullptr},
      {"0.334", "0.833", "1.000", "0.02789"},
      {"0.334", "0.667", "1.000", "0.11089"}}},
    {5,
     {{"0.200", "0.369", nullptr, nullptr},
      {"0.200", "0.500", "1.000", "0.06249"},
      {"0.200", "0.400", "0.500", "0.10800"}}},
    {6,
     {{"0.166", "0.319", nullptr, nullptr},
      {"0.167", "0.417", "0.500", "0.05776"},
      {"0.167", "0.333", "0.334", "0.09911"}}},
    {10,
     {{"0.100", "0.206", nullptr, nullptr},
      {"0.100", "0.250", "0.334", "0.04448"},
      {"0.100", "0.200", "0.250", "0.06552"}}},
    {20,
     {{"0.050", "0.109", nullptr, nullptr},
      {"0.050", "0.125", "0.143", "0.02517"},
      {"0.050", "0.100", "0.112", "0.03486"}}},
    {50,
     {{"0.020", "0.045", nullptr, nullptr},
      {"0.020", "0.050", "0.053", "0.01072"},
      {"0.020", "0.040", "0.042", "0.01440"}}},
    {100,
     {{"0.010", "0.023", nullptr, nullptr},
      {"0.010", "0.025", "0.026", "0.00546"},
      {"0.010", "0.020", "0.020", "0.00742"}}},
};

TEST(GenkaRituTable, TellingRows)
{
    for (const TellingRow& t : kTelling)
        for (int kind = 0; kind < 3; ++kind) {
            const TRvxGenkaRituData* row = RvGetGenkaRituRow(kind, t.life);
            ASSERT_NE(row, nullptr) << kTableNames[kind] << " life " << t.life;
            for (int col = 0; col < 4; ++col)
                EXPECT_TRUE(SameRate((*row)[col], t.cells[kind][col]))
                    << kTableNames[kind] << " life " << t.life << " column " << col;
        }
}

// Every table has a row for each life 1 to 100; the row of a 1-year life is
// null throughout; the only other missing rates are the revised and guarantee
// rates of a 2-year life in the declining-balance tables and columns 2 and 3
// of the old table.
TEST(GenkaRituTable, RowsAndMissingRates)
{
    for (int kind = 0; kind < 3; ++kind) {
        ASSERT_EQ(RvGetGenkaRituTable(kind).size(), 100u) << kTableNames[kind];
        for (int life = 1; life <= 100; ++life) {
            const TRvxGenkaRituData* row = RvGetGenkaRituRow(kind, life);
            ASSERT_EQ(row, &RvGetGenkaRituTable(kind)[static_cast<std::size_t>(life - 1)]);
            for (int col = 0; col < 4; ++col) {
                const bool missing = life == 1 || (col >= 2 && (kind == RV_GENKA_RITU_OLD || life == 2));
                EXPECT_EQ((*row)[col].IsNull(), missing ? 1 : 0)
                    << kTableNames[kind] << " life " << life << " column " << col;
            }
        }
    }
    EXPECT_TRUE(RvGetGenkaRituTable(3).empty());
    EXPECT_TRUE(RvGetGenkaRituTable(-1).empty());
    for (int life : {0, -1, 101})
        EXPECT_EQ(RvGetGenkaRituRow(RV_GENKA_RITU_250, life), nullptr) << life;
    EXPECT_EQ(RvGetGenkaRituRow(3, 10), nullptr);
    EXPECT_TRUE((*RvGetGenkaRituRow(RV_GENKA_RITU_250, 10))[4].IsNull());
}

// Every cell against the published tables (tests/fixtures holds the file the
// rates were taken from: life, old straight-line, old declining-balance,
// straight-line, 250 % rate, revised and guarantee rate, 200 % rate, revised
// and guarantee rate; an empty cell is a missing rate).
TEST(GenkaRituTable, EveryCellAsPublished)
{
    const std::string path = std::string(VANTA_TABLES_FIXTURE_DIR) + "/depreciation-rates.csv";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string line;
    std::getline(in, line);  // heading
    int rows = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');)
            cells.push_back(cell);
        while (cells.size() < 10)
            cells.emplace_back();  // trailing empty cells
        const int life = std::stoi(cells[0]);
        auto cell = [&](int i) {
            return cells[static_cast<std::size_t>(i)].empty() ? nullptr : cells[static_cast<std::size_t>(i)].c_str();
        };
        const int columns[3][4] = {{1, 2, -1, -1}, {3, 4, 5, 6}, {3, 7, 8, 9}};
        for (int kind = 0; kind < 3; ++kind) {
            const TRvxGenkaRituData* row = RvGetGenkaRituRow(kind, life);
            ASSERT_NE(row, nullptr) << life;
            for (int col = 0; col < 4; ++col)
                EXPECT_TRUE(SameRate((*row)[col], columns[kind][col] < 0 ? nullptr : cell(columns[kind][col])))
                    << kTableNames[kind] << " life " << life << " column " << col;
        }
        ++rows;
    }
    EXPECT_EQ(rows, 99);  // lives 2 to 100
}

// The rates that follow from the useful life alone, computed here: the
// straight-line rate is 1 / life raised to three decimals, the declining-balance
// rates are 2.5 / life (at most 1) and 2 / life rounded half up to three
// decimals. A revised rate is never below its declining-balance rate and is
// the straight-line rate of some life (or 1.000), the rate the remaining
// balance is written off with.
TEST(GenkaRituTable, RatesFollowTheLife)
{
    const auto sl250 = RvGetGenkaRituTable(RV_GENKA_RITU_250);
    auto isStraightLineRate = [&](const BCD& r) {
        if (r == BCD("1.000"))
            return true;
        for (const TRvxGenkaRituData& row : sl250)
            if (!row.m_StraightLine.IsNull() && row.m_StraightLine == r)
                return true;
        return false;
    };
    for (int life = 2; life <= 100; ++life) {
        const BCD n(life);
        const BCD sl = CmxRoundBCD(BCD(1) / n, -3, CMX_ROUND_UP);
        BCD db250 = CmxRoundBCD(BCD("2.5") / n, -3, CMX_ROUND_HALF);
        if (db250 > BCD(1))
            db250 = BCD(1);
        const BCD db200 = CmxRoundBCD(BCD(2) / n, -3, CMX_ROUND_HALF);
        const TRvxGenkaRituData& r250 = *RvGetGenkaRituRow(RV_GENKA_RITU_250, life);
        const TRvxGenkaRituData& r200 = *RvGetGenkaRituRow(RV_GENKA_RITU_200, life);
        EXPECT_EQ(Show(r250.m_StraightLine), Show(sl)) << life;
        EXPECT_EQ(Show(r200.m_StraightLine), Show(sl)) << life;
        EXPECT_EQ(Show(r250.m_Declining), Show(db250)) << life;
        EXPECT_EQ(Show(r200.m_Declining), Show(db200)) << life;
        if (life == 2)
            continue;
        for (const TRvxGenkaRituData* r : {&r250, &r200}) {
            EXPECT_TRUE(r->m_Revised >= r->m_Declining) << life;
            EXPECT_TRUE(isStraightLineRate(r->m_Revised)) << life << " " << Show(r->m_Revised);
            EXPECT_TRUE(r->m_Guarantee > BCD(0) && r->m_Guarantee < r->m_Declining) << life;
        }
    }
}

CCmxIsValueFmDate Date(long yyyymmdd) { return yyyymmdd ? CCmxIsValueFmDate(yyyymmdd) : CCmxIsValueFmDate(); }
CCmxIsValueBOOL Flag(int v) { return v < 0 ? CCmxIsValueBOOL() : CCmxIsValueBOOL(v); }

// The table of an asset: acquisition date (0 none), 250 % flag (-1 null),
// post-reform flag, expected table.
TEST(GenkaRituTable, TableByAcquisitionDate)
{
    struct Case {
        long date;
        int flag250;
        int newMethods;
        RvGenkaRituTableKind expected;
    };
    const Case cases[] = {
        {20120401, 0, 1, RV_GENKA_RITU_200},   // the first day of the 200 % method
        {20120401, 1, 1, RV_GENKA_RITU_250},   // the asset keeps the 250 % rate
        {20120401, -1, 1, RV_GENKA_RITU_200},  // no flag counts as not set
        {20120331, 0, 1, RV_GENKA_RITU_250},   // the day before
        {0, 0, 1, RV_GENKA_RITU_250},          // no acquisition date
        {20240115, 0, 1, RV_GENKA_RITU_200},  {20070401, 0, 1, RV_GENKA_RITU_250},
        {20120401, 0, 0, RV_GENKA_RITU_OLD},  // old methods whatever the date
        {20120331, 1, 0, RV_GENKA_RITU_OLD},  {0, 0, 0, RV_GENKA_RITU_OLD},
        {20120401, 0, 2, RV_GENKA_RITU_200},  // any post-reform flag other than 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RvSelectGenkaRituTable(Date(c.date), Flag(c.flag250), c.newMethods), c.expected)
            << c.date << " flag " << c.flag250 << " new " << c.newMethods;
        EXPECT_EQ(RvGetGenkaRituData(Date(c.date), Flag(c.flag250), BCD(10), c.newMethods),
                  RvGetGenkaRituRow(c.expected, 10))
            << c.date << " flag " << c.flag250 << " new " << c.newMethods;
    }
    // The same life reads different rates on either side of the day.
    const BCD life(5);
    EXPECT_EQ(Show(RvGetGenkaRituData(Date(20120401), Flag(0), life, 1)->m_Declining), "0.4");
    EXPECT_EQ(Show(RvGetGenkaRituData(Date(20120331), Flag(0), life, 1)->m_Declining), "0.5");
    EXPECT_EQ(Show(RvGetGenkaRituData(Date(20120331), Flag(0), life, 0)->m_Declining), "0.369");
}

// The useful life: its whole years must be 1 to 100.
TEST(GenkaRituTable, UsefulLifeBounds)
{
    struct Case {
        const char* life;  // nullptr: null
        int row;           // expected life of the row, 0 for none
    };
    const Case cases[] = {
        {"0", 0},     {"-1", 0}, {"101", 0},   {nullptr, 0}, {"0.9", 0}, {"100.5", 100}, {"99999999999999", 0},
        {"100", 100}, {"1", 1},  {"10.9", 10}, {"2", 2},
    };
    const CCmxIsValueFmDate acquired(20200101L);
    for (const Case& c : cases) {
        const BCD life = c.life ? BCD(c.life) : BCD();
        for (int newMethods : {0, 1}) {
            const TRvxGenkaRituData* row = RvGetGenkaRituData(acquired, Flag(0), life, newMethods);
            const int kind = newMethods ? RV_GENKA_RITU_200 : RV_GENKA_RITU_OLD;
            EXPECT_EQ(row, c.row ? RvGetGenkaRituRow(kind, c.row) : nullptr)
                << (c.life ? c.life : "null") << " new " << newMethods;
        }
    }
    // A 1-year life gives a row, of four null rates, in every table.
    for (int newMethods : {0, 1})
        for (int flag : {0, 1}) {
            const TRvxGenkaRituData* row = RvGetGenkaRituData(acquired, Flag(flag), BCD(1), newMethods);
            ASSERT_NE(row, nullptr);
            for (int col = 0; col < 4; ++col)
                EXPECT_TRUE((*row)[col].IsNull());
        }
}

}  // namespace
