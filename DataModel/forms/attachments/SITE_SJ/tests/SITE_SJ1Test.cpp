// The comprehensive-transfer breakdown's statements, registration and page 1,
// made through the kit's fixture: the statements as rows of the root row
// group, their row codes, the header from the basic information, the
// acquisition cost and expenses, the short-term and long-term columns and the
// totals over all statements. Expected values are worked out by hand from the
// form's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

using namespace kittest;

namespace {

class TransferBreakdownPage1 : public CRvKitTest {
protected:
    // The tax accountants' lines are calculated in the basic information;
    // the scenarios give them by hand.
    TransferBreakdownPage1() { m_StandInFirst = {182, 191, 192, 193}; }
};

const char* Code(int counter)
{
    return Stored("00000023501" + std::string(9 - std::to_string(counter).size(), '0') + std::to_string(counter));
}

// One statement.
const std::vector<RvCell> kOne = {{13885, 0, RV_ROWS}};

// --- statements and row codes ---------------------------------------------------------------------------

TEST_F(TransferBreakdownPage1, StatementsGetTheirRowCodesInRowOrderAndNoCodeTwice)
{
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "no statement: no code, the counter stays",
         {},
         {{13908, 0, "TRUE"}, {13895, 0, "0"}}},
        {__LINE__, "the first statement with the counter at 0, a second one added later",
         kOne,
         {{13908, 0, "FALSE"}, {13891, 0, Code(1)}, {13895, 0, "1"}},
         {{{{13885, 1, RV_ROWS}}, {{13891, 0, Code(1)}, {13891, 1, Code(2)}, {13895, 0, "2"}}}}},
        {__LINE__, "three statements at once: codes in row order; a lost code is not given back",
         {{13885, 2, RV_ROWS}},
         {{13891, 0, Code(1)}, {13891, 1, Code(2)}, {13891, 2, Code(3)}, {13895, 0, "3"}},
         {{{{13891, 1, RV_NULL}, {13885, 3, RV_ROWS}},
           {{13891, 0, Code(1)}, {13891, 1, Code(4)}, {13891, 2, Code(3)}, {13891, 3, Code(5)}, {13895, 0, "5"}}}}},
        {__LINE__, "a counter carried in from earlier codes goes on",
         {{13895, 0, "41"}, {13885, 1, RV_ROWS}},
         {{13891, 0, Code(42)}, {13891, 1, Code(43)}, {13895, 0, "43"}}},
    });
    // clang-format on
}

// Row N of every part of the form is statement N.
TEST_F(TransferBreakdownPage1, AStatementIsARowOfTheRegistrationAndBothPages)
{
    MakeFamilies({"SITE_SJ"});
    CIDObject::zSetArraySize(13885, 3);
    CIDObject::zCalcAll();
    for (int id : {13885, 13893, 13890, 13891, 13892, 13894, 14096, 13910, 13920, 13921, 13924, 13965, 14018, 14063,
                   14095, 14216, 14100, 14105, 14106, 14176, 14185, 14214, 14215})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 3) << "item " << id;
    CIDObject::zRemoveIDObject(13885, 1);
    CIDObject::zCalcAll();
    for (int id : {13893, 13891, 14096, 13975, 14069, 14216, 14191})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << "item " << id;
    EXPECT_EQ(ValueText(13908, 0), "FALSE");
}

// --- header ---------------------------------------------------------------------------------------------

const std::vector<RvCell> kBasic = {
    {29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"}, {38, 0, "03"},         {39, 0, "1111"},
    {40, 0, "2222"},           {51, 0, "大阪市北区"}, {52, 0, "二丁目2番"}, {54, 0, "06"},
    {55, 0, "3333"},           {56, 0, "4444"},      {3, 0, "ﾔﾏﾀﾞ ﾀﾛｳ"},   {4, 0, "山田太郎"},
    {44, 0, "会社員"},         {191, 0, "税理士 甲"}, {192, 0, "東京都港区"}, {193, 0, "03-5555-6666"},
    {182, 0, "03-7777-8888"}};

std::vector<RvCell> Header(const char* a1, const char* a2, const char* t1, const char* t23)
{
    return {{13897, 0, a1},          {13898, 0, a2},     {13899, 0, "ﾔﾏﾀﾞ ﾀﾛｳ"},     {13900, 0, "山田太郎"},
            {13901, 0, t1},          {13902, 0, t23},    {13903, 0, "会社員"},       {13904, 0, "税理士 甲"},
            {13905, 0, "東京都港区"}, {13906, 0, "03-5555-6666"}, {13907, 0, "03-7777-8888"}};
}

TEST_F(TransferBreakdownPage1, TheHeaderIsBlankUntilTheFirstStatement)
{
    const auto domicile = Header("東京都千代田区", "一丁目1番", "03", "1111-2222");
    const auto elsewhere = Header("大阪市北区", "二丁目2番", "06", "3333-4444");
    const auto blank = Header(RV_NULL, RV_NULL, RV_NULL, RV_NULL);
    std::vector<RvCell> allBlank;
    for (const RvCell& c : blank)
        allBlank.push_back({c.id, 0, RV_NULL});
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "no statement: every header item empty",
         Join({kBasic, {{19, 0, "0"}}}), Join({{{13908, 0, "TRUE"}}, allBlank}),
         {{kOne, Join({{{13908, 0, "FALSE"}}, domicile})}}},
        {__LINE__, "住所", Join({kBasic, {{19, 0, "0"}}, kOne}), domicile},
        {__LINE__, "居所", Join({kBasic, {{19, 0, "1"}}, kOne}), elsewhere},
        {__LINE__, "事業所等", Join({kBasic, {{19, 0, "2"}}, kOne}), elsewhere},
        {__LINE__, "no basis", Join({kBasic, {{19, 0, RV_NULL}}, kOne}), elsewhere},
    });
    // clang-format on
}

TEST_F(TransferBreakdownPage1, TheTelephonePartsAreJoined)
{
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "the second part alone", {{19, 0, "0"}, {39, 0, "03"}, {13885, 0, RV_ROWS}}, {{13902, 0, "03-"}}},
        {__LINE__, "the third part alone", {{19, 0, "0"}, {40, 0, "2222"}, {13885, 0, RV_ROWS}}, {{13902, 0, "-2222"}}},
        {__LINE__, "both empty", {{19, 0, "0"}, {55, 0, "3333"}, {13885, 0, RV_ROWS}}, {{13902, 0, RV_NULL}}},
        {__LINE__, "the other place's parts", {{19, 0, "1"}, {39, 0, "03"}, {55, 0, "3333"}, {13885, 0, RV_ROWS}},
         {{13902, 0, "3333-"}}},
    });
    // clang-format on
}

TEST_F(TransferBreakdownPage1, AnAddressTypedInStandsWhileAStatementExists)
{
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "typed over",
         Join({kBasic, {{19, 0, "0"}}, kOne, {{13897, 0, "京都市", IDC_IC_INPUT}, {13902, 0, "9999", IDC_IC_INPUT}}}),
         {{13897, 0, "京都市"}, {13898, 0, "一丁目1番"}, {13902, 0, "9999"}},
         {{{{29, 0, "横浜市"}}, {{13897, 0, "京都市"}}}}},
    });
    // clang-format on
}

// With the last statement gone the header items go back to their initial
// value and mode, a typed text included.
TEST_F(TransferBreakdownPage1, TheLastStatementGoneTheHeaderIsPutBack)
{
    MakeFamilies({"SITE_SJ"});
    std::string why;
    for (const RvCell& c : Join({kBasic, {{19, 0, "0"}}, kOne, {{13897, 0, "京都市", IDC_IC_INPUT}}}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    CIDObject::zCalcAll();
    ASSERT_EQ(ValueText(13897, 0), "京都市");
    ASSERT_EQ(Mode(13897), IDC_IC_INPUT);
    CIDObject::zRemoveIDObject(13885, 0);
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(13908, 0), "TRUE");
    EXPECT_EQ(ValueText(13897, 0), "<null>");
    EXPECT_EQ(Mode(13897), IDC_IC_CALC);
    EXPECT_EQ(ValueText(13900, 0), "<null>");
    // A new statement shows the basic information again.
    ASSERT_TRUE(SetValue({13885, 0, RV_ROWS}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(13897, 0), "東京都千代田区");
    EXPECT_EQ(ValueText(13900, 0), "山田太郎");
}

// --- acquisition cost, expenses, era texts ----------------------------------------------------------------

TEST_F(TransferBreakdownPage1, TheAcquisitionCostAndTheTransferExpenses)
{
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "the total less the amount deducted, floored at 0",
         {{13885, 1, RV_ROWS}, {13976, 1, "1000000"}, {14012, 1, "2000000"}, {14015, 1, "3500000"}},
         {{14013, 1, "3000000"}, {14014, 1, "3000000"}, {14018, 1, "0"}, {14013, 0, RV_NULL}}},
        {__LINE__, "nothing deducted",
         {{13885, 0, RV_ROWS}, {13976, 0, "1000000"}, {13988, 0, "500000"}, {14000, 0, "500000"},
          {14012, 0, "1000000"}},
         {{14013, 0, "3000000"}, {14018, 0, "3000000"}}},
        {__LINE__, "a deduction alone goes below 0 and is floored",
         {{13885, 0, RV_ROWS}, {14015, 0, "10"}}, {{14013, 0, RV_NULL}, {14018, 0, "0"}}},
        {__LINE__, "all empty", kOne, {{14013, 0, RV_NULL}, {14014, 0, RV_NULL}, {14018, 0, RV_NULL}}},
        {__LINE__, "the acquisition cost typed over",
         {{13885, 0, RV_ROWS}, {13976, 0, "1000000"}, {14018, 0, "800000", IDC_IC_INPUT}, {14053, 0, "1"}},
         {{14018, 0, "800000"}, {14067, 0, "800000"}}},
        {__LINE__, "the transfer expenses",
         {{13885, 0, RV_ROWS}, {14029, 0, "100000"}, {14040, 0, "20000"}, {14051, 0, "3000"}},
         {{14052, 0, "123000"}}},
        {__LINE__, "any text gives the bracket, no text none",
         {{13885, 1, RV_ROWS}, {14016, 0, "abc"}},
         {{14017, 0, "(                            )"}, {14017, 1, RV_NULL}}},
        {__LINE__, "the era texts of the acquisition dates",
         {{13885, 0, RV_ROWS}, {13970, 0, "20240315"}, {13982, 0, "19890105"}, {13994, 0, "19890110"}},
         {{13975, 0, "令和"}, {13987, 0, "昭和"}, {13999, 0, "平成"}, {14011, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- the columns ----------------------------------------------------------------------------------------

// A statement sold for 5,000,000 with an acquisition cost of 3,000,000,
// transfer expenses of 200,000 and a further short-term expense of 10,000.
const std::vector<RvCell> kSale = {{13885, 0, RV_ROWS}, {13965, 0, "5000000"}, {13976, 0, "3000000"},
                                   {14029, 0, "200000"}, {14065, 0, "10000"}};

TEST_F(TransferBreakdownPage1, TheShortTermAndLongTermColumns)
{
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "short-term chosen, long-term not",
         Join({kSale, {{14053, 0, "1"}, {14071, 0, "500000"}}}),
         {{14055, 0, "TRUE"}, {14063, 0, "5000000"}, {14067, 0, "3200000"}, {14069, 0, "1790000"},
          {14073, 0, "1290000"}, {14076, 0, "FALSE"}, {14084, 0, RV_NULL}, {14088, 0, RV_NULL},
          {14090, 0, RV_NULL}, {14094, 0, RV_NULL}}},
        {__LINE__, "long-term chosen",
         Join({kSale, {{14074, 0, "1"}, {14086, 0, "5000"}, {14092, 0, "1000000"}}}),
         {{14055, 0, "FALSE"}, {14063, 0, RV_NULL}, {14067, 0, RV_NULL}, {14069, 0, "-10000"},
          {14076, 0, "TRUE"}, {14084, 0, "5000000"}, {14088, 0, "3200000"}, {14090, 0, "1795000"},
          {14094, 0, "795000"}}},
        {__LINE__, "both chosen",
         Join({kSale, {{14053, 0, "1"}, {14074, 0, "1"}}}),
         {{14063, 0, "5000000"}, {14084, 0, "5000000"}, {14069, 0, "1790000"}, {14090, 0, "1800000"}}},
        {__LINE__, "neither: the difference still takes the further expense",
         {{13885, 0, RV_ROWS}, {13965, 0, "5000000"}, {14065, 0, "20000"}},
         {{14063, 0, RV_NULL}, {14067, 0, RV_NULL}, {14069, 0, "-20000"}, {14073, 0, "-20000"},
          {14055, 0, "FALSE"}, {14076, 0, "FALSE"}}},
        {__LINE__, "a position beyond the list chooses nothing",
         Join({kSale, {{14053, 0, "2"}, {14074, 0, "5"}}}),
         {{14055, 0, "FALSE"}, {14063, 0, RV_NULL}, {14076, 0, "FALSE"}, {14084, 0, RV_NULL}}},
        {__LINE__, "the income typed over stands",
         Join({kSale, {{14053, 0, "1"}, {14063, 0, "4000000", IDC_IC_INPUT}}}),
         {{14063, 0, "4000000"}, {14069, 0, "790000"}},
         {{{{13965, 0, "6000000"}}, {{14063, 0, "4000000"}, {14069, 0, "790000"}}}}},
        {__LINE__, "the column follows the choice of its own row",
         Join({kSale, {{13885, 1, RV_ROWS}, {13965, 1, "100"}, {14053, 1, "1"}}}),
         {{14063, 0, RV_NULL}, {14063, 1, "100"}, {14067, 1, RV_NULL}, {14055, 0, "FALSE"}, {14055, 1, "TRUE"}}},
    });
    // clang-format on
}

// --- totals over all statements ---------------------------------------------------------------------------

TEST_F(TransferBreakdownPage1, TheTotalsOverAllStatements)
{
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "no amounts: both totals null", {{13885, 1, RV_ROWS}}, {{13888, 0, RV_NULL}, {13889, 0, RV_NULL}}},
        {__LINE__, "two statements, short-term 100,000 and -30,000, long-term 50,000 in the second",
         {{13885, 1, RV_ROWS}, {14053, 0, "1"}, {13965, 0, "100000"}, {14065, 1, "30000"}, {14074, 1, "1"},
          {13965, 1, "50000"}, {14071, 0, "10000"}, {14092, 1, "2000"}, {14193, 1, "300"}, {14212, 0, "40"}},
         {{14069, 0, "100000"}, {14069, 1, "-30000"}, {14090, 1, "50000"}, {13888, 0, "120000"},
          {13889, 0, "12340"}}},
        {__LINE__, "page 2's differences count too",
         {{13885, 0, RV_ROWS}, {14187, 0, "700"}, {14206, 0, "80"}},
         {{14191, 0, "-700"}, {14210, 0, "-80"}, {13888, 0, "-780"}}},
    });
    // clang-format on
}

// --- a reader of the return ---------------------------------------------------------------------------

// The short-term dialog of the return takes, from the statement (its entry
// method's initial choice), the short-term figures of every row: page 1's
// column in row 0 and page 2's section 1 in row 1, as the form computes them.
TEST_F(TransferBreakdownPage1, TheShortTermDialogSumsTheRowsOfItsKind)
{
    // clang-format off
    Run({"SITE_SJ", "SIDataDlg"}, {
        {__LINE__, "page 1's column in row 0, page 2's section 1 in row 1",
         {{13885, 1, RV_ROWS}, {14053, 0, "1"}, {13965, 0, "1000000"}, {13976, 0, "600000"}, {14029, 0, "100000"},
          {13911, 0, "土地"}, {13915, 0, "甲市"}, {14177, 1, "1"}, {13965, 1, "10000000"}, {14148, 1, "6000000"},
          {13976, 1, "3600000"}, {14029, 1, "400000"}},
         {{14063, 0, "1000000"}, {14067, 0, "700000"}, {14185, 1, "5200000"}, {14189, 1, "2080000"},
          {3047, 0, "6200000"}, {3048, 0, "2780000"}, {3049, 0, "3420000"}, {3045, 0, "土地"}, {3046, 0, "甲市"},
          {3059, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
