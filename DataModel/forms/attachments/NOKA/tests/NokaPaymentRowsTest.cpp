// The tax amount management table's payment rows, as scenarios worked out by
// hand from their rules: kinds by position, the columns each kind fills, the
// income tax by return form, the row totals and the column totals.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

// The items of one stored table of payment rows, each given n rows as the
// loading of the table does.
std::vector<std::pair<int, int>> PaymentRows(int n)
{
    std::vector<std::pair<int, int>> rows;
    for (int id : {14617, 14619, 14620, 14621, 14622, 14623, 14624, 14625, 14626})
        rows.push_back({id, n});
    return rows;
}

class NokaPaymentRows : public CRvKitTest {
protected:
    // The table's single items that the rows place, given by hand.
    NokaPaymentRows()
    {
        m_StandInFirst = {14588, 14589, 14592, 14593, 14594, 14595, 14596, 14597, 14600, 14601};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9101, 9104, 9132, 9135, 9191})
            m_StandInFirst.push_back(id);
    }
};

// Each instalment a distinct amount, so that a figure in the wrong row or
// column shows.
const std::vector<RvCell> kInstalments = {
    {14588, 0, "40000"}, {14589, 0, "40100"}, {14592, 0, "11000"}, {14593, 0, "12000"},
    {14594, 0, "12100"}, {14595, 0, "12200"}, {14596, 0, "1500"},  {14597, 0, "1000"},
    {14600, 0, "8000"},  {14601, 0, "7000"}};

// Row r's (kind, income tax, paid by the taxpayer, from salary, business
// tax, row total).
std::vector<RvCell> RowOf(int r, const char* kind, const char* income, const char* own, const char* salary,
                          const char* business, const char* total)
{
    return {{14617, r, kind}, {14620, r, income}, {14621, r, own}, {14622, r, salary}, {14623, r, business},
            {14619, r, total}};
}

TEST_F(NokaPaymentRows, SixteenRowsOnFormB)
{
    RunLoaded({"NOKA"}, PaymentRows(16),
        {
            {__LINE__, "no payment texts, no deferral",
             Join({kInstalments,
                   {{5, 0, "1"}, {9101, 0, "500000"}, {9104, 0, "200000"}, {14624, 0, "5"}, {14624, 15, "50"}}}),
             Join({RowOf(0, "1", "300000", N, N, N, "300005"), RowOf(1, "2", N, N, N, N, N),
                   RowOf(2, "3", N, N, N, N, N), RowOf(3, "4", N, "11000", "1500", N, "12500"),
                   RowOf(4, "5", "40000", N, "1000", N, "41000"), RowOf(5, "6", N, "12000", "1000", "8000", "21000"),
                   RowOf(6, "7", N, N, "1000", N, "1000"), RowOf(7, "8", N, "12100", "1000", N, "13100"),
                   RowOf(8, "9", "40100", N, "1000", "7000", "48100"), RowOf(9, "10", N, N, "1000", N, "1000"),
                   RowOf(10, "11", N, "12200", "1000", N, "13200"), RowOf(11, "12", N, N, "1000", N, "1000"),
                   RowOf(14, "15", N, N, "1000", N, "1000"), RowOf(15, "0", N, N, N, N, "50"),
                   {{14604, 0, "380100"}, {14605, 0, "47300"}, {14606, 0, "12500"}, {14607, 0, "15000"},
                    {14608, 0, "55"}, {14603, 0, "454955"}}}),
             {{{{9191, 0, "TRUE"}, {9132, 0, "150000"}, {9135, 0, "150000"}},
               Join({RowOf(0, "1", "150000", N, N, N, "150005"), RowOf(2, "3", "150000", N, N, N, "150000"),
                     {{14604, 0, "380100"}}})},
              {{{9191, 0, "FALSE"}, {9180, 0, "振替"}},
               Join({RowOf(0, "1", N, N, N, N, "5"), RowOf(1, "2", "300000", N, N, N, "300000"),
                     RowOf(2, "3", N, N, N, N, N)})},
              {{{9180, 0, N}, {9182, 0, "振替"}, {9191, 0, "TRUE"}},
               Join({RowOf(0, "1", N, N, N, N, "5"), RowOf(1, "2", "150000", N, N, N, "150000")})}}},
        });
}

// Form A takes the income tax from form A's page 1; no form chosen takes
// form B's.
TEST_F(NokaPaymentRows, IncomeTaxByReturnForm)
{
    // Form A's page-1 figures, calculated on that page, given by hand.
    for (int id : {8535, 8537, 8542, 8545, 8598})
        m_StandInFirst.push_back(id);
    const std::vector<RvCell> both = {{8535, 0, "100000"}, {8537, 0, "30000"}, {8542, 0, "20000"},
                                      {8545, 0, "50000"},  {9101, 0, "500000"}, {9104, 0, "200000"},
                                      {9132, 0, "150000"}, {9135, 0, "150000"}};
    RunLoaded({"NOKA"}, PaymentRows(3),
        {
            {__LINE__, "form A", Join({both, {{5, 0, "0"}}}),
             Join({RowOf(0, "1", "70000", N, N, N, "70000"), RowOf(2, "3", N, N, N, N, N)}),
             {{{{8598, 0, "TRUE"}}, Join({RowOf(0, "1", "20000", N, N, N, "20000"), RowOf(2, "3", "50000", N, N, N, "50000")})},
              {{{8588, 0, "振替"}}, Join({RowOf(0, "1", N, N, N, N, N), RowOf(1, "2", "20000", N, N, N, "20000")})},
              {{{9180, 0, "振替"}, {8588, 0, N}, {8598, 0, "FALSE"}},
               Join({RowOf(0, "1", "70000", N, N, N, "70000"), RowOf(1, "2", N, N, N, N, N)})}}},
            {__LINE__, "no form chosen: form B", Join({both, {{5, 0, "2"}}}),
             Join({RowOf(0, "1", "300000", N, N, N, "300000")})},
        });
}

// An amended return (item 6 is 1) owes the increase of page 1 (9108), which
// the payment form pays too, on the row of kind 1 or 2 by the payment texts,
// and defers nothing (the row of kind 3 is empty). Form A has no increase:
// its rows stay as its page 1 gives them.
TEST_F(NokaPaymentRows, AmendedReturnOwesTheIncrease)
{
    m_StandInFirst.push_back(9108);
    for (int id : {8535, 8537, 8542, 8545, 8598})
        m_StandInFirst.push_back(id);
    const std::vector<RvCell> formB = {{5, 0, "1"},          {6, 0, "1"},          {9101, 0, "500000"},
                                       {9104, 0, "200000"},  {9108, 0, "120000"},  {9132, 0, "150000"},
                                       {9135, 0, "150000"}};
    RunLoaded({"NOKA"}, PaymentRows(3),
        {
            {__LINE__, "form B, amended", formB,
             Join({RowOf(0, "1", "120000", N, N, N, "120000"), RowOf(1, "2", N, N, N, N, N),
                   RowOf(2, "3", N, N, N, N, N), {{14604, 0, "120000"}}}),
             {{{{9191, 0, "TRUE"}}, Join({RowOf(0, "1", "120000", N, N, N, "120000"), RowOf(2, "3", N, N, N, N, N)})},
              {{{9180, 0, "振替"}}, Join({RowOf(0, "1", N, N, N, N, N), RowOf(1, "2", "120000", N, N, N, "120000")})},
              {{{9108, 0, "-30000"}}, Join({RowOf(1, "2", "-30000", N, N, N, "-30000")})},
              {{{6, 0, "0"}}, Join({RowOf(1, "2", "150000", N, N, N, "150000"), RowOf(2, "3", "150000", N, N, N, "150000")})},
              {{{6, 0, N}, {9191, 0, "FALSE"}}, Join({RowOf(1, "2", "300000", N, N, N, "300000")})}}},
            {__LINE__, "no form chosen, amended: form B's increase", Join({formB, {{5, 0, "2"}}}),
             Join({RowOf(0, "1", "120000", N, N, N, "120000")})},
            {__LINE__, "form A, amended: form A's tax to pay",
             Join({formB, {{5, 0, "0"}, {8535, 0, "100000"}, {8537, 0, "30000"}}}),
             Join({RowOf(0, "1", "70000", N, N, N, "70000")})},
        });
}

// Salary collection through the table's own instalments: the ordinary
// instalments are empty, the salary months fill rows 4 to 15.
TEST_F(NokaPaymentRows, SalaryCollectionThroughTheTable)
{
    m_StandInFirst = {14643, 14662, 14665, 14666, 14770, 14780, 14792, 14793};
    RunLoaded({"NOKA"}, PaymentRows(15),
        {
            {__LINE__, "T of 125,000 from salary", {{3308, 0, "1"}, {3309, 0, "0"}, {14793, 0, "125000"}},
             Join({RowOf(3, "4", N, N, "10600", N, "10600"), RowOf(4, "5", N, N, "10400", N, "10400"),
                   RowOf(5, "6", N, N, "10400", N, "10400"), RowOf(7, "8", N, N, "10400", N, "10400"),
                   RowOf(10, "11", N, N, "10400", N, "10400"), RowOf(14, "15", N, N, "10400", N, "10400"),
                   {{14605, 0, N}, {14606, 0, "125000"}, {14603, 0, "125000"}}})},
        });
}

// A stored table of 15 rows: every row item of the table has 15 rows after
// the opening and the kinds run 1 to 15.
TEST_F(NokaPaymentRows, StoredTable)
{
    RunLoaded({"NOKA"}, {"RvNOKA_010", "RvNOKA_010_Meisai"}, PaymentRows(15),
        {
            {__LINE__, "fifteen rows", {},
             {{14617, 0, "1"}, {14617, 6, "7"}, {14617, 14, "15"}, {14625, 14, "15"}, {14626, 14, N}, {14624, 14, N}}},
        });
    for (int id : {14617, 14619, 14620, 14621, 14622, 14623, 14624, 14625, 14626})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 15) << id;
}

// Kinds stored with the rows give way to the kinds by position at the full
// recalculation after opening, and the columns follow.
TEST_F(NokaPaymentRows, StoredKindsAreOverwritten)
{
    Fresh();
    MakeFamilies({"NOKA"});
    {
        // Loaded as a record is, without automatic calculation.
        CIDModeScope load(CIDModeScope::AutoCalc, 0);
        for (const auto& [id, n] : PaymentRows(3))
            CIDObject::zSetArraySize(id, n);
        for (int r = 0; r < 3; ++r)
            CIDObject::zSetBCDValue(14617, r, CCmxIsValueBCD(7));
        CIDObject::zSetBCDValue(14597, 0, CCmxIsValueBCD(1000));
        ASSERT_EQ(ValueText(14617, 2), "7");
    }
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(14617, 0), "1");
    EXPECT_EQ(ValueText(14617, 1), "2");
    EXPECT_EQ(ValueText(14617, 2), "3");
    // Kind 7 would have put the salary month into every row.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(ValueText(14622, r), "<null>") << r;
}

}  // namespace
