// The three donation credit statements (political parties SITE_STK, certified
// non-profit corporations SITE_NNK, public-interest corporations SITE_KSK),
// made together through the kit's fixture: the credits worked out by hand
// from the statements' rules, the take-over of the donation receipts, the
// modes of the lines and the lines of a stored record.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "fields/IDObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

using namespace kittest;

namespace {

// The items of one statement that the tests look at.
struct Statement {
    const char* family;
    int name1, name2, date, era, year, month, day, amount, rowNumber;
    int total, lock;
    int choice;                           // of the donation receipts
    int receiptDate, receiptName, receiptAmount;
};
constexpr Statement kStk = {"SITE_STK", 11259, 11260, 11261, 11262, 11263, 11264, 11265, 11266, 11267,
                            11247, 11268, 18025, 18054, 18060, 18061};
constexpr Statement kNnk = {"SITE_NNK", 11285, 11286, 11287, 11288, 11289, 11290, 11291, 11292, 11293,
                            11272, 11294, 18027, 18065, 18071, 18074};
constexpr Statement kKsk = {"SITE_KSK", 11310, 11311, 11312, 11313, 11314, 11315, 11316, 11317, 11318,
                            11298, 11319, 18029, 18078, 18084, 18087};

class DonationCredit : public CRvKitTest {
protected:
    // The total income (7724, calculated by the return calculation) and the
    // return's income tax and donation deduction are given by hand.
    DonationCredit() { m_StandInFirst = {7724, 9066, 9423}; }

    void Statements(const std::vector<RvScenario>& scenarios)
    {
        Run({"SITE_STK", "SITE_NNK", "SITE_KSK"}, {"RvSITE_STK_Meisai", "RvSITE_NNK_Meisai", "RvSITE_KSK_Meisai"},
            scenarios);
    }
};

// The donation receipts selected with the political donations taken as a
// tax credit (the choice starts at 0, the income deduction).
std::vector<RvCell> ReceiptsForTheCredit() { return Join(Selected({"3071"}), {{18025, 0, "1"}}); }

std::string Times(const char* character, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += character;
    return s;
}

// --- the credits --------------------------------------------------------------------------------

TEST_F(DonationCredit, TheChainOfEachStatement)
{
    // clang-format off
    Statements({
        {__LINE__, "political party alone",
         {{7724, 0, "5000000"}, {11266, 0, "100000"}, {9066, 0, "300000"}},
         {{11247, 0, "100000"}, {11248, 0, RV_NULL}, {11249, 0, "100000"}, {11250, 0, "5000000"},
          {11251, 0, "2000000"}, {11252, 0, "2000000"}, {11253, 0, "100000"}, {11254, 0, "2000"},
          {11255, 0, "29400"}, {11256, 0, "300000"}, {11257, 0, "75000"}, {11258, 0, "29400"}}},
        {__LINE__, "public interest and certified non-profit share the tax cap, the public interest first",
         {{7724, 0, "10000000"}, {11317, 0, "300000"}, {11292, 0, "200000"}, {9066, 0, "1000000"}},
         {{11298, 0, "300000"}, {11299, 0, RV_NULL}, {11302, 0, "4000000"}, {11303, 0, "4000000"},
          {11304, 0, "300000"}, {11305, 0, "2000"}, {11306, 0, "119200"}, {11308, 0, "250000"},
          {11309, 0, "119200"},
          {11272, 0, "200000"}, {11273, 0, "300000"}, {11277, 0, "3700000"}, {11278, 0, "200000"},
          {11279, 0, "0"}, {11280, 0, "80000"}, {11282, 0, "250000"}, {11283, 0, "130800"},
          {11284, 0, "80000"},
          // the political-party statement sees both as other donations, but has none of its own
          {11248, 0, "500000"}, {11252, 0, "3500000"}, {11254, 0, RV_NULL}, {11255, 0, RV_NULL},
          {11257, 0, "250000"}, {11258, 0, RV_NULL}}},
        {__LINE__, "a public-interest credit that takes the whole tax cap leaves the certified non-profit none",
         {{7724, 0, "10000000"}, {11317, 0, "300000"}, {11292, 0, "200000"}, {9066, 0, "400000"}},
         {{11308, 0, "100000"}, {11309, 0, "100000"}, {11282, 0, "100000"}, {11283, 0, "0"}, {11284, 0, "0"}}},
        {__LINE__, "donations deducted from income above the income cap leave no credit",
         {{7724, 0, "10000000"}, {9423, 0, "5000000"}, {11266, 0, "100000"}},
         {{11248, 0, "5000000"}, {11251, 0, "4000000"}, {11252, 0, "0"}, {11253, 0, "0"}, {11254, 0, "0"},
          {11255, 0, "0"}, {11257, 0, RV_NULL}, {11258, 0, "0"},
          {11299, 0, "5000000"}, {11303, 0, "0"}, {11273, 0, "5000000"}}},
        {__LINE__, "no donations of the kind: the floor left and the credit stay null",
         {{9066, 0, "300000"}},
         {{11247, 0, RV_NULL}, {11251, 0, RV_NULL}, {11252, 0, RV_NULL}, {11253, 0, RV_NULL},
          {11254, 0, RV_NULL}, {11255, 0, RV_NULL}, {11257, 0, "75000"}, {11258, 0, RV_NULL}}},
        {__LINE__, "fractions: 40 % cut to whole yen, the credit and the tax cap to whole hundreds",
         {{7724, 0, "1234567"}, {11266, 0, "10001"}, {9066, 0, "123456"}},
         {{11251, 0, "493826"}, {11252, 0, "493826"}, {11253, 0, "10001"}, {11255, 0, "2400"},
          {11257, 0, "30800"}, {11258, 0, "2400"}}},
        {__LINE__, "donations above the cap left count up to the cap",
         {{7724, 0, "1000000"}, {9423, 0, "300000"}, {11266, 0, "60000"}, {11266, 1, "50000"}, {9066, 0, "1000000"}},
         {{11247, 0, "110000"}, {11251, 0, "400000"}, {11252, 0, "100000"}, {11253, 0, "100000"},
          {11254, 0, "0"}, {11255, 0, "30000"}, {11258, 0, "30000"}}},
        {__LINE__, "the other donations below the floor leave part of it",
         {{7724, 0, "1000000"}, {9423, 0, "500"}, {11317, 0, "10000"}, {9066, 0, "1000000"}},
         {{11299, 0, "500"}, {11305, 0, "1500"}, {11306, 0, "3400"}, {11309, 0, "3400"}}},
        {__LINE__, "the credit's figures switched to input stand, and what follows computes from them",
         {{7724, 0, "5000000"}, {11266, 0, "100000"}, {9066, 0, "300000"},
          {11247, 0, "50000", 2}, {11256, 0, "20000", 2}},
         {{11247, 0, "50000"}, {11253, 0, "50000"}, {11255, 0, "14400"}, {11257, 0, "5000"}, {11258, 0, "5000"}},
         {{{{11258, 0, "9999", 2}}, {{11258, 0, "9999"}, {11255, 0, "14400"}}}}},
    });
    // clang-format on
}

// --- the take-over of the receipts --------------------------------------------------------------

TEST_F(DonationCredit, FiveReceiptsFillTwoLinesAndASummary)
{
    // clang-format off
    Statements({
        {__LINE__, "five counted receipts",
         Join(ReceiptsForTheCredit(),
              {{18060, 0, "政治団体A"}, {18054, 0, "20240110"}, {18061, 0, "10000"},
               {18060, 1, "政治団体B"}, {18054, 1, "20240220"}, {18061, 1, "20000"},
               {18060, 2, "政治団体C"}, {18061, 2, "30000"},
               {18060, 3, "政治団体D"}, {18061, 3, "40000"},
               {18060, 4, "政治団体E"}, {18061, 4, "50000"}}),
         {{11259, 0, "政治団体A"}, {11260, 0, RV_NULL}, {11261, 0, "20240110"}, {11266, 0, "10000"},
          {11262, 0, "5"}, {11263, 0, "6"}, {11264, 0, "1"}, {11265, 0, "10"},
          {11259, 1, "政治団体B"}, {11261, 1, "20240220"}, {11266, 1, "20000"},
          {11259, 2, " 他3件"}, {11260, 2, RV_NULL}, {11261, 2, RV_NULL}, {11266, 2, "120000"},
          {11247, 0, "150000"}, {11268, 0, "TRUE"}},
         {{{{18060, 3, RV_NULL}, {18061, 3, RV_NULL}, {18060, 4, RV_NULL}, {18061, 4, RV_NULL}},
           // two receipts emptied: three count, and the third line is the third receipt
           {{11259, 2, "政治団体C"}, {11266, 2, "30000"}, {11247, 0, "60000"}}},
          {{{18025, 0, "0"}},
           // the receipts deducted from income: every line empties, its date too
           {{11259, 0, RV_NULL}, {11261, 0, RV_NULL}, {11262, 0, RV_NULL}, {11266, 0, RV_NULL},
            {11261, 1, RV_NULL}, {11259, 2, RV_NULL}, {11247, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(DonationCredit, CountedReceiptsFillTheLinesInRowOrder)
{
    // clang-format off
    Statements({
        {__LINE__, "exactly three counted receipts: no summary",
         Join(ReceiptsForTheCredit(),
              {{18060, 0, "甲"}, {18061, 0, "10000"}, {18060, 1, "乙"}, {18061, 1, "20000"},
               {18060, 2, "丙"}, {18061, 2, "30000"}}),
         {{11259, 0, "甲"}, {11259, 1, "乙"}, {11259, 2, "丙"}, {11266, 2, "30000"}, {11247, 0, "60000"}}},
        {__LINE__, "an empty receipt row is skipped; one with only its date counts, its amount empty",
         Join(ReceiptsForTheCredit(),
              {{18060, 0, "甲"}, {18061, 0, "10000"}, {18054, 2, "20240501"}, {18061, 3, "40000"}}),
         {{11259, 0, "甲"}, {11266, 0, "10000"},
          {11259, 1, RV_NULL}, {11261, 1, "20240501"}, {11266, 1, RV_NULL},
          {11259, 2, RV_NULL}, {11266, 2, "40000"}, {11247, 0, "50000"}}},
        {__LINE__, "the receipts deducted from income (the choice at its 0): the lines are empty",
         Join(Selected({"3071"}), {{18060, 0, "甲"}, {18061, 0, "10000"}}),
         {{11259, 0, RV_NULL}, {11266, 0, RV_NULL}, {11247, 0, RV_NULL}, {11268, 0, "TRUE"}}},
        {__LINE__, "each statement takes the receipts of its own kind",
         Join({Selected({"3071"}), {{18027, 0, "1"}, {18029, 0, "1"},
               {18061, 0, "1000"}, {18071, 0, "法人N"}, {18074, 0, "2000"}, {18084, 0, "法人K"}, {18087, 0, "3000"}}}),
         {{11266, 0, RV_NULL}, {11285, 0, "法人N"}, {11292, 0, "2000"}, {11310, 0, "法人K"}, {11317, 0, "3000"},
          {11272, 0, "2000"}, {11298, 0, "3000"}}},
        {__LINE__, "a certified non-profit row with only its resident-tax code counts",
         Join({Selected({"3071"}), {{18027, 0, "1"}, {18072, 0, "2"}, {18074, 1, "5000"}}}),
         {{11285, 0, RV_NULL}, {11292, 0, RV_NULL}, {11292, 1, "5000"}}},
    });
    // clang-format on
}

TEST_F(DonationCredit, TheNameIsCutIntoTwoLinesOf24Bytes)
{
    // The texts are CP932: a kana takes two bytes.
    ASSERT_EQ(std::strlen("あ"), 2u);
    const std::string a12 = Times("あ", 12), i12 = Times("い", 12), u6 = Times("う", 6);
    const std::string a11 = Times("あ", 11);
    // clang-format off
    Statements({
        {__LINE__, "30 double-byte characters: 12 on each line, the last six dropped",
         Join(ReceiptsForTheCredit(), {{18060, 0, Stored(a12 + i12 + u6)}}),
         {{11259, 0, Stored(a12)}, {11260, 0, Stored(i12)}}},
        {__LINE__, "byte 24 inside a character: the first line keeps 23 bytes",
         Join(ReceiptsForTheCredit(), {{18060, 0, Stored("A" + a11 + i12)}}),
         {{11259, 0, Stored("A" + a11)}, {11260, 0, Stored(i12)}}},
        {__LINE__, "a short name takes the first line only",
         Join(ReceiptsForTheCredit(), {{18060, 0, "政党"}}),
         {{11259, 0, "政党"}, {11260, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- the lock and the modes of the lines ------------------------------------------------------

TEST_F(DonationCredit, TheLinesFollowTheSelectionOfTheReceipts)
{
    for (const Statement& s : {kStk, kNnk, kKsk}) {
        SCOPED_TRACE(s.family);
        std::vector<RvModeAt> selected, deselected;
        for (int row = 0; row < 3; ++row)
            for (int id : {s.name1, s.name2, s.date, s.amount}) {
                selected.push_back({id, row, 2});
                deselected.push_back({id, row, 1});
            }
        // clang-format off
        const RvModeScenario typedThenSelected = {
            {__LINE__, "lines typed, then the receipts selected with the tax credit",
             {{s.name1, 0, "手入力"}, {s.amount, 0, "7000"}},
             {{s.lock, 0, "FALSE"}, {s.name1, 0, "手入力"}, {s.total, 0, "7000"}},
             {{Join(Selected({"3071"}), {{s.choice, 0, "1"}, {s.receiptName, 0, "受領証"}, {s.receiptAmount, 0, "9000"}}),
               {{s.lock, 0, "TRUE"}, {s.name1, 0, "受領証"}, {s.amount, 0, "9000"}, {s.total, 0, "9000"}}}}},
            selected};
        const RvModeScenario deselectedAgain = {
            {__LINE__, "the receipts deselected: the lines taken over go, typed lines stay",
             Join(Selected({"3071"}), {{s.choice, 0, "1"}, {s.receiptName, 0, "受領証"}, {s.receiptAmount, 0, "9000"}}),
             {{s.name1, 0, "受領証"}},
             {{{{371, 0, "FALSE"}},
               {{s.lock, 0, "FALSE"}, {s.name1, 0, RV_NULL}, {s.amount, 0, RV_NULL}, {s.total, 0, RV_NULL}}},
              {{{s.name1, 1, "後で入力"}, {s.amount, 2, "1500"}, {s.receiptAmount, 0, "12000"}},
               {{s.name1, 1, "後で入力"}, {s.amount, 2, "1500"}, {s.total, 0, "1500"}}}}},
            deselected};
        // clang-format on
        for (const RvModeScenario* m : {&typedThenSelected, &deselectedAgain}) {
            Run({"SITE_STK", "SITE_NNK", "SITE_KSK"},
                {"RvSITE_STK_Meisai", "RvSITE_NNK_Meisai", "RvSITE_KSK_Meisai"}, {m->run});
            ExpectModesOf(*m);
        }
    }
}

// --- a stored record ----------------------------------------------------------------------------

TEST_F(DonationCredit, StoredLinesReopenWithTheirDates)
{
    for (const Statement& s : {kStk, kNnk, kKsk}) {
        SCOPED_TRACE(s.family);
        std::vector<std::pair<int, int>> rows;
        for (int id : {s.name1, s.name2, s.date, s.era, s.year, s.month, s.day, s.amount, s.rowNumber})
            rows.push_back({id, 3});
        // The table brings the parts of the dates; each line's date is made
        // of the parts of its own row.
        // clang-format off
        RunLoaded({"SITE_STK", "SITE_NNK", "SITE_KSK"}, rows, {
            {__LINE__, "three stored lines",
             {{s.name1, 0, "一"}, {s.era, 0, "5"}, {s.year, 0, "6"}, {s.month, 0, "1"}, {s.day, 0, "5"}, {s.amount, 0, "1000"},
              {s.name1, 1, "二"}, {s.era, 1, "5"}, {s.year, 1, "6"}, {s.month, 1, "7"}, {s.day, 1, "20"}, {s.amount, 1, "2000"},
              {s.name1, 2, "三"}, {s.era, 2, "4"}, {s.year, 2, "31"}, {s.month, 2, "4"}, {s.day, 2, "30"}, {s.amount, 2, "4000"}},
             {{s.date, 0, "20240105"}, {s.date, 1, "20240720"}, {s.date, 2, "20190430"},
              {s.amount, 1, "2000"}, {s.name1, 2, "三"}, {s.rowNumber, 0, "1"}, {s.rowNumber, 2, "3"},
              {s.total, 0, "7000"}, {s.lock, 0, "FALSE"}}},
        });
        // clang-format on
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(Mode(s.date, row), 1) << "row " << row;
    }
}

// --- the families -------------------------------------------------------------------------------

TEST_F(DonationCredit, EachStatementHasItsOwnClasses)
{
    MakeFamilies({"SITE_STK", "SITE_NNK", "SITE_KSK"});
    std::map<std::string, int> classes;
    for (const auto& object : m_Factory->Objects()) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
        const std::string text = name ? name : "";
        std::free(name);
        for (const char* prefix : {"CRvSITE_STK_", "CRvSITE_NNK_", "CRvSITE_KSK_"})
            if (text.find(prefix) != std::string::npos)
                ++classes[prefix];
    }
    EXPECT_EQ(classes["CRvSITE_STK_"], 19);
    EXPECT_EQ(classes["CRvSITE_NNK_"], 20);
    EXPECT_EQ(classes["CRvSITE_KSK_"], 19);
    for (int id = 11247; id <= 11322; ++id) {
        const char* family = RvItemFamily(id);
        const std::string expected = id <= 11271 ? "SITE_STK" : id <= 11297 ? "SITE_NNK" : "SITE_KSK";
        if (family)
            EXPECT_EQ(family, expected) << id;
    }
}

}  // namespace
