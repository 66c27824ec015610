// The housing-loan credit of the resident tax on the tax calculation sheet
// (dialog D3930), as scenarios worked out by hand from the sheet's rules: the
// part of the income tax's credit left unabsorbed, the two proposals from the
// housing-loan statement or the salary withholding slips' rows, and the
// dialog items that copy them until typed over.
//
// Page 1 of form B (9066, 9067, 9070, 9073), the housing-loan statement
// (10867, 10900 loan dates, 10941 consumption-tax rate position, 11038
// category position) and the slips (row group 17622, loan dates 17599 and
// 17607 with codes 17604 and 17612) are stand-ins of forms not built yet.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr int kInput = 2;  // the mode of an input-or-calculated item switched to input

// R = 200,000 - (150,000 - 0 - 0) = 50,000.
const std::vector<RvCell> kUnabsorbed = {{9073, 0, "200000"}, {9066, 0, "150000"}};
const std::vector<RvCell> kStatement = Selected({"200"});
const std::vector<RvCell> kSlips = Selected({"3011"});

std::vector<RvCell> Proposals(const char* applies, const char* higher)
{
    return {{14803, 0, applies}, {14804, 0, higher}, {14801, 0, applies}, {14802, 0, higher}};
}

// Items of the return's first page (form B) that are calculated there;
// the scenarios give them by hand.
class NokaHousingLoan : public CRvKitTest {
protected:
    NokaHousingLoan() { m_StandInFirst = {9066, 9067, 9070, 9073}; }
};

TEST_F(NokaHousingLoan, FromTheStatement)
{
    RunLoaded({"NOKA"}, {{17622, 1}},
              {
                  {__LINE__, "a loan of 2019, category 1",
                   Join({kUnabsorbed, kStatement, {{10867, 0, "20190601"}, {11038, 0, "1"}}}), Proposals("1", "0")},
                  {__LINE__, "rate code 3 with a loan of 2020",
                   Join({kUnabsorbed, kStatement, {{10867, 0, "20200301"}, {11038, 0, "1"}, {10941, 0, "3"}}}),
                   Proposals("1", "1")},
                  {__LINE__, "rate code 3 with a loan of 2022 only",
                   Join({kUnabsorbed, kStatement, {{10867, 0, "20220301"}, {11038, 0, "1"}, {10941, 0, "3"}}}),
                   Proposals("1", "0")},
                  {__LINE__, "category 10 with a second loan at the end of 2021",
                   Join({kUnabsorbed, kStatement, {{10900, 0, "20211231"}, {11038, 0, "10"}}}), Proposals("1", "1"),
                   {{{{10900, 0, "20220101"}}, Proposals("1", "0")}}},
                  {__LINE__, "category 2, 6 or 11: the higher limit",
                   Join({kUnabsorbed, kStatement, {{10867, 0, "20250101"}, {11038, 0, "2"}}}), Proposals("1", "1"),
                   {{{{11038, 0, "11"}}, Proposals("1", "1")}, {{{11038, 0, "3"}}, Proposals("1", "0")}}},
                  {__LINE__, "a category that does not count",
                   Join({kUnabsorbed, kStatement, {{10867, 0, "20200301"}, {11038, 0, "7"}, {10941, 0, "3"}}}),
                   Proposals("0", "0")},
                  {__LINE__, "a loan after 2025, or before 2015",
                   Join({kUnabsorbed, kStatement, {{10867, 0, "20260101"}, {11038, 0, "2"}}}), Proposals("0", "0"),
                   {{{{10867, 0, "20141231"}}, Proposals("0", "0")}, {{{10867, 0, "20150101"}}, Proposals("1", "1")}}},
                  {__LINE__, "the statement not selected",
                   Join({kUnabsorbed, {{10867, 0, "20200301"}, {11038, 0, "2"}}}), Proposals("0", "0")},
              });
}

TEST_F(NokaHousingLoan, UnabsorbedCredit)
{
    const std::vector<RvCell> qualifies = {{10867, 0, "20200301"}, {11038, 0, "2"}};
    RunLoaded({"NOKA"}, {{17622, 1}},
              {
                  {__LINE__, "the tax above the credit: nothing unabsorbed",
                   Join({kStatement, qualifies, {{9073, 0, "100000"}, {9066, 0, "300000"}}}), Proposals("0", "0")},
                  {__LINE__, "credit and tax equal", Join({kStatement, qualifies, {{9073, 0, "150000"}, {9066, 0, "150000"}}}),
                   Proposals("0", "0"),
                   {{{{9067, 0, "1"}}, Proposals("1", "1")}, {{{9067, 0, RV_NULL}, {9070, 0, "1"}}, Proposals("1", "1")}}},
                  {__LINE__, "page 1 empty", Join({kStatement, qualifies}), Proposals("0", "0")},
              });
}

TEST_F(NokaHousingLoan, FromTheSlips)
{
    RunLoaded({"NOKA"}, {{17622, 2}},
              {
                  {__LINE__, "a loan of 2022, code 12",
                   Join({kUnabsorbed, kSlips, {{17599, 0, "20220510"}, {17604, 0, "12"}}}), Proposals("1", "1"),
                   {{{{17604, 0, "4"}}, Proposals("1", "0")},
                    {{{17599, 0, "20210510"}}, Proposals("1", "1")},
                    {{{17604, 0, "3"}}, Proposals("0", "0")}}},
                  {__LINE__, "the second loan of a later row",
                   Join({kUnabsorbed, kSlips, {{17599, 0, "20220510"}, {17604, 0, "4"}, {17607, 1, "20221010"},
                                               {17612, 1, "17"}}}),
                   Proposals("1", "1"), {{{{17612, 1, "18"}}, Proposals("1", "0")}}},
                  {__LINE__, "a later row that does not count takes nothing back",
                   Join({kUnabsorbed, kSlips, {{17599, 0, "20220510"}, {17604, 0, "12"}, {17599, 1, "20220510"},
                                               {17604, 1, "3"}}}),
                   Proposals("1", "1")},
                  {__LINE__, "the slips not selected",
                   Join({kUnabsorbed, {{17599, 0, "20220510"}, {17604, 0, "12"}}}), Proposals("0", "0")},
                  {__LINE__, "the statement fails, the slips give the higher limit",
                   Join({kUnabsorbed, kStatement, kSlips, {{10867, 0, "20220301"}, {11038, 0, "10"},
                                                          {17599, 0, "20220510"}, {17604, 0, "12"}}}),
                   Proposals("1", "1")},
              });
}

// The dialog items follow their proposals until typed over; the higher
// limit follows its own proposal whatever is typed into the first.
TEST_F(NokaHousingLoan, DialogItemsTypedOver)
{
    RunLoaded({"NOKA"}, {{17622, 1}},
              {
                  {__LINE__, "0 typed into 14801",
                   Join({kUnabsorbed, kStatement, {{10867, 0, "20200301"}, {11038, 0, "2"}, {14801, 0, "0", kInput}}}),
                   {{14801, 0, "0"}, {14803, 0, "1"}, {14802, 0, "1"}, {14804, 0, "1"}},
                   {{{{14802, 0, "0", kInput}}, {{14802, 0, "0"}, {14804, 0, "1"}}}}},
              });
}

}  // namespace
