// Whole returns with dividends: listed-share dividends from the payment
// notices, taxed with the other income (with the dividend credit) or
// separately on page 3.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class DividendReturns : public CRvReturnTest {};

TEST_P(DividendReturns, ListedDividendsTaxedWithTheOtherIncome)
{
    // A payment notice of listed-share dividends, 500,000 with 76,575 of
    // income tax withheld (15.315 %), taxed with the other income (the
    // documents' treatment 0).
    // Total income 4,360,000 + 500,000 = 4,860,000; taxable 3,500,000; tax
    // 3,500,000 x 20 % - 427,500 = 272,500. Dividend credit: the taxable income
    // is within 10,000,000, 500,000 x 10 % = 50,000. 222,500 less the 30,000
    // reduction 192,500; reconstruction 192,500 x 2.1 % = 4,042.5, 4,042;
    // 196,542 less 120,000 + 76,575 withheld: a refund of 33.
    Run({__LINE__, "salary and listed dividends, aggregate taxation", {30, 40, 3011, 3101}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 18166, 0, "0"},
             {__LINE__, 18275, 0, "東邦電機株式会社"},
             {__LINE__, 18279, 0, "1"},
             {__LINE__, 18276, 0, "500000"},
             {__LINE__, 18277, 0, "76575"},
         },
         {
             {__LINE__, 2997, 0, "500000"},
             {__LINE__, 2999, 0, "76575"},
             {__LINE__, 8971, 0, "500000"},
             {__LINE__, 9009, 0, "500000"},
             {__LINE__, 9021, 0, "4860000"},
             {__LINE__, 9063, 0, "1360000"},
             {__LINE__, 9064, 0, "3500000"},
             {__LINE__, 9066, 0, "272500"},
             {__LINE__, 9067, 0, "50000"},
             {__LINE__, 9085, 0, "222500"},
             {__LINE__, 9092, 0, "192500"},
             {__LINE__, 9093, 0, "4042"},
             {__LINE__, 9094, 0, "196542"},
             {__LINE__, 9097, 0, "196575"},
             {__LINE__, 9098, 0, "-33"},
             {__LINE__, 9104, 0, "33"},
         }});
}

TEST_P(DividendReturns, ListedDividendsTaxedSeparatelyOnPageThree)
{
    // The same slip and a notice of 400,000 of listed-share dividends with
    // 61,260 withheld (15.315 %), taxed separately (the documents' treatment
    // 1), page 3 selected.
    // Page 3: the aggregate taxable income 4,360,000 - 1,360,000 = 3,000,000
    // takes every deduction; its tax 3,000,000 x 10 % - 97,500 = 202,500. The
    // listed dividends 400,000 are taxable whole: 15 %, 60,000. Tax 262,500,
    // no dividend credit; less the 30,000 reduction 232,500; reconstruction
    // 232,500 x 2.1 % = 4,882.5, 4,882; 237,382 less 120,000 + 61,260
    // withheld = 56,122, 56,100 due.
    Run({__LINE__, "salary and listed dividends, separate taxation", {30, 40, 50, 3011, 3101}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 18166, 0, "1"},
             {__LINE__, 18275, 0, "東邦電機株式会社"},
             {__LINE__, 18279, 0, "1"},
             {__LINE__, 18276, 0, "400000"},
             {__LINE__, 18277, 0, "61260"},
         },
         {
             {__LINE__, 2997, 0, RV_NULL},
             {__LINE__, 3276, 0, "400000"},
             {__LINE__, 3279, 0, "61260"},
             {__LINE__, 9009, 0, RV_NULL},
             {__LINE__, 9021, 0, "4360000"},
             {__LINE__, 9726, 0, "400000"},
             {__LINE__, 8349, 0, "400000"},
             {__LINE__, 9761, 0, "3000000"},
             {__LINE__, 9795, 0, "202500"},
             {__LINE__, 9784, 0, "400000"},
             {__LINE__, 9799, 0, "60000"},
             {__LINE__, 9803, 0, "262500"},
             {__LINE__, 9066, 0, "262500"},
             {__LINE__, 9067, 0, RV_NULL},
             {__LINE__, 9092, 0, "232500"},
             {__LINE__, 9093, 0, "4882"},
             {__LINE__, 9094, 0, "237382"},
             {__LINE__, 9097, 0, "181260"},
             {__LINE__, 9098, 0, "56100"},
         }});
}

// Listed-share dividends declared separately on the listed-share loss
// attachment, with no annual report or payment notice in the return: the
// dividend dialog takes the revenue from the attachment, and its withheld
// income tax 3279 is an input (item 174 false) that the user types. The same
// slip as above and 1,000,000 of dividends with 153,150 withheld (15.315 %).
// Page 3: the aggregate taxable income 3,000,000, tax 3,000,000 x 10 % -
// 97,500 = 202,500 (Income Tax Act art. 89); the dividends taxed separately
// at 15 %, 150,000 (Special Taxation Measures Act art. 8-4); 352,500, no
// dividend credit; less the 2024 reduction of 30,000: 322,500;
// reconstruction 322,500 x 2.1 % = 6,772.5, 6,772; 329,272 less 120,000 +
// 153,150 withheld = 56,122, 56,100 due. Without the 153,150 it would be
// 209,272, 209,200 due.
const std::vector<RvTyped> kAttachmentDividends = {
    RV_SALARY_SLIP,
    {__LINE__, 12453, 0, "東邦電機株式会社"},
    {__LINE__, 12454, 0, "1000000"},
};

const std::vector<RvFigure> kAttachmentFigures = {
    {__LINE__, 12033, 0, "1000000"},
    {__LINE__, 174, 0, "FALSE"},
    {__LINE__, 3276, 0, "1000000"},
    {__LINE__, 3279, 0, "153150"},
    {__LINE__, 9726, 0, "1000000"},
    {__LINE__, 9761, 0, "3000000"},
    {__LINE__, 9795, 0, "202500"},
    {__LINE__, 9784, 0, "1000000"},
    {__LINE__, 9799, 0, "150000"},
    {__LINE__, 9803, 0, "352500"},
    {__LINE__, 9066, 0, "352500"},
    {__LINE__, 9092, 0, "322500"},
    {__LINE__, 9093, 0, "6772"},
    {__LINE__, 9094, 0, "329272"},
    {__LINE__, 9097, 0, "273150"},
    {__LINE__, 9098, 0, "56100"},
};

TEST_P(DividendReturns, AWithheldTaxTypedIntoTheDividendDialogStaysThroughTheReopening)
{
    const RvReturn r = {__LINE__, "dividends on the share-loss attachment", {30, 40, 50, 310, 3011}, 1,
                        Join(kAttachmentDividends, {{__LINE__, 3279, 0, "153150"}}), kAttachmentFigures};
    const long key = Store(r);
    ASSERT_NE(key, 0);
    ASSERT_TRUE(Open(key));
    // Before anything is typed the withheld taxes are inputs, empty: the
    // user types into them without a switch (mode 1 takes no toggle).
    EXPECT_EQ(kittest::Mode(3279), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(kittest::Mode(3278), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(kittest::ValueText(3279, 0), "<null>");
    ASSERT_NO_FATAL_FAILURE(TypeSaveAndReopen(r, key));
    EXPECT_EQ(kittest::Mode(3279), IDC_IC_INPUT_FIXED);
    // A full recalculation on request changes nothing the user typed either.
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    Compare(r, r.figures, "recalculated whole");
    Close();
}

TEST_P(DividendReturns, AWithheldTaxHeldInTheUsersInputModeStaysThroughTheReopening)
{
    // A record that holds the withheld tax in mode 2 (switched to input and
    // typed over a calculated figure, as an older program left it): the
    // dialog's switch wants an input, so the row keeps the user's figure and
    // becomes the input the dialog asks for.
    const RvReturn r = {__LINE__, "dividends on the share-loss attachment, mode 2", {30, 40, 50, 310, 3011}, 1,
                        kAttachmentDividends, kAttachmentFigures};
    const long key = Store(r);
    ASSERT_NE(key, 0);
    ASSERT_TRUE(Open(key));
    Type(r, r.typed);
    auto* withheld = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(3279, 0));
    ASSERT_NE(withheld, nullptr);
    withheld->SetICMode(IDC_IC_INPUT);
    Type(r, {{__LINE__, 3279, 0, "153150"}});
    ASSERT_EQ(kittest::Mode(3279), IDC_IC_INPUT);
    ASSERT_TRUE(Save());
    Close();
    ASSERT_TRUE(Open(key));
    Compare(r, r.figures, "after reopening");
    EXPECT_EQ(kittest::Mode(3279), IDC_IC_INPUT_FIXED);
    Close();
}

VANTA_ON_BOTH_ENGINES(DividendReturns);

}  // namespace
