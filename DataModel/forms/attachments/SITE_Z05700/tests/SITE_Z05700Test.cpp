// The application for approval of the acquisition deadline of replacement
// assets: scenarios worked out by hand from the application's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z05700DeadlineTest : public CRvKitTest {
protected:
    // The printed address block and the tax accountant's lines and telephone
    // of the basic information, given by hand.
    Z05700DeadlineTest() { m_StandInFirst = {184, 185, 186, 191, 192, 193, 194, 195, 197, 198, 200, 201, 202}; }
};

// The single tables, so that the plain items no rule reads exist as in an opened record.
const std::vector<std::string> kModels = {"RvSITE_Z05700"};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

// The two head texts are the application's own plain texts, in its single
// table, and keep what is typed.
TEST_F(Z05700DeadlineTest, HeadTextsAreStoredAsEntered)
{
    Run({"SITE_Z05700"}, kModels,
        {{__LINE__, "two texts", {{23027, 0, "令和6年分"}, {23028, 0, "備考"}}, {{23027, 0, "令和6年分"}, {23028, 0, "備考"}}}});
}

// The copies of the basic information and the eight print copies under
// their options (which start on).
TEST_F(Z05700DeadlineTest, CopiesAndPrintCopies)
{
    const std::vector<RvCell> basic = {{197, 0, "100"}, {198, 0, "0001"}, {194, 0, "千代田区"}, {195, 0, "1-1"},
                                       {200, 0, "03"},  {201, 0, "1234"}, {202, 0, "5678"},     {3, 0, "ｶﾅ"},
                                       {4, 0, "山田"},  {191, 0, "税理士A"}, {192, 0, "港区"},   {193, 0, "税理 花子"},
                                       {184, 0, "03"},  {185, 0, "9999"}, {186, 0, "0000"}};
    const std::vector<RvCell> copies = {{23029, 0, "100"}, {23030, 0, "0001"}, {23031, 0, "千代田区"},
                                        {23032, 0, "1-1"}, {23035, 0, "03"},   {23036, 0, "1234"},
                                        {23037, 0, "5678"}};
    const std::vector<RvCell> printed = {{23033, 0, "ｶﾅ"},     {23034, 0, "山田"}, {23038, 0, "税理士A"},
                                         {23039, 0, "港区"},   {23040, 0, "税理 花子"}, {23041, 0, "03"},
                                         {23042, 0, "9999"}, {23043, 0, "0000"}};
    // clang-format off
    Run({"SITE_Z05700"}, kModels, {
        {__LINE__, "options on: everything copied", basic, Join({copies, printed})},
        {__LINE__, "option 1063 off empties the accountant's lines, on again shows them",
         Join({basic, {{1063, 0, "FALSE"}}}),
         {{23038, 0, N}, {23039, 0, N}, {23040, 0, N}, {23041, 0, "03"}, {23033, 0, "ｶﾅ"}},
         {{{{1063, 0, "TRUE"}}, {{23038, 0, "税理士A"}, {23039, 0, "港区"}, {23040, 0, "税理 花子"}}}}},
        {__LINE__, "options 1061, 1062 and 1064 each gate their own copies",
         Join({basic, {{1061, 0, "FALSE"}, {1064, 0, "FALSE"}}}),
         {{23033, 0, N}, {23034, 0, "山田"}, {23041, 0, N}, {23042, 0, N}, {23043, 0, N}, {23038, 0, "税理士A"}}},
        {__LINE__, "option on with empty sources: null", {{23027, 0, "x"}},
         {{23033, 0, N}, {23038, 0, N}, {23029, 0, N}}},
    });
    // clang-format on
}

// The marks of the first choice and the generic flags of the second and
// third.
TEST_F(Z05700DeadlineTest, MarksAndFlags)
{
    // clang-format off
    Run({"SITE_Z05700"}, kModels, {
        {__LINE__, "a new row: choices 0, no mark, no flag", {{23048, 0, "x"}},
         {{23044, 0, "0"}, {23045, 0, N}, {23046, 0, N}, {23062, 0, "0"}, {23063, 0, "0"}, {23064, 0, "0"},
          {23065, 0, "0"}, {23066, 0, "0"}, {23067, 0, "0"}, {23068, 0, "0"}, {23069, 0, "0"}, {23070, 0, "0"}}},
        {__LINE__, "first choice 2 marks 23046 only", {{23044, 0, "2"}}, {{23045, 0, N}, {23046, 0, T}}},
        {__LINE__, "first choice 1 marks 23045 only", {{23044, 0, "1"}}, {{23045, 0, T}, {23046, 0, N}}},
        {__LINE__, "second choice 3, third choice 1",
         {{23062, 0, "3"}, {23067, 0, "1"}},
         {{23063, 0, "0"}, {23064, 0, "0"}, {23065, 0, "1"}, {23066, 0, "0"}, {23068, 0, "1"}, {23069, 0, "0"},
          {23070, 0, "0"}}},
        {__LINE__, "rows apart", {{23044, 1, "1"}, {23062, 1, "4"}},
         {{23045, 1, T}, {23066, 1, "1"}, {23045, 0, N}, {23066, 0, "0"}}},
    });
    // clang-format on
}

// The three own dates of a row keep to their row and parts.
TEST_F(Z05700DeadlineTest, OwnRowDates)
{
    // clang-format off
    Run({"SITE_Z05700"}, kModels, {
        {__LINE__, "three dates of row 1",
         {{23054, 1, "20220315"}, {23074, 1, "20230401"}, {23079, 1, "20190501"}},
         {{23055, 1, "5"}, {23056, 1, "4"}, {23057, 1, "3"}, {23058, 1, "15"}, {23076, 1, "5"}, {23077, 1, "4"},
          {23078, 1, "1"}, {23081, 1, "1"}, {23082, 1, "5"}, {23054, 0, N}, {23074, 0, N}, {23079, 0, N}}},
        {__LINE__, "the parts give the date of their row",
         {{23079, 0, RV_ROWS}, {23080, 0, "5"}, {23081, 0, "6"}, {23082, 0, "7"}, {23083, 0, "8"}},
         {{23079, 0, "20240708"}}},
    });
    // clang-format on
}

// A new row makes the twelve parts of its three dates, apart from the parts
// of the other rows.
TEST_F(Z05700DeadlineTest, NewRowBringsTheTwelveParts)
{
    MakeFamilies({"SITE_Z05700"});
    const int before = CIDObject::zGetArraySize(23054);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(23090), nullptr);
    ASSERT_NE(CIDObject::zAddIDObject(23090), nullptr);
    CIDObject::zCalcAll();
    for (int date : {23054, 23074, 23079})
        for (int id = date; id <= date + 4; ++id) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), before + 2) << id;
            EXPECT_NE(CIDObject::zGetIDObject(id, before), CIDObject::zGetIDObject(id, before + 1)) << id;
        }
    ASSERT_TRUE(CIDObject::zSetDateValue(23074, before + 1, CCmxIsValueFmDate(2022, 3, 15)));
    CIDObject::zCalcAll();
    EXPECT_STREQ(CIDObject::zGetStringValue(23075, before + 1).GetString(), "令和");
    EXPECT_TRUE(CIDObject::zGetDateValue(23074, before).IsNull());
    EXPECT_TRUE(CIDObject::zGetBCDValue(23076, before).IsNull());
}

}  // namespace
