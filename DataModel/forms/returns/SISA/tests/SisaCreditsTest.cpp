// Return form A, page 1: the housing-loan credit by the statement route or
// the document route, and the renovation credits. Worked out by hand from the
// page's rules; the statements and the documents stand in.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

// The housing-loan statement's credit amounts are given by hand.
class SisaCredits : public CSisaTest {
protected:
    SisaCredits()
    {
        m_StandInFirst.push_back(11008);
        m_StandInFirst.push_back(11016);
    }
};

std::vector<RvCell> Documents(std::vector<RvCell> more) { return Join(Selected({"3011"}), more); }

TEST_F(SisaCredits, TheHousingLoanCreditFromTheDocuments)
{
    // clang-format off
    Page({
        {__LINE__, "a date of 2010 does not qualify: the documents' preferred amounts, in whole hundreds",
         Documents({{10867, 0, "20100315"}, {7625, 0, "5000000"}, {17606, 0, "123456"}, {17606, 1, RV_ROWS},
                    {11008, 0, "900000"}}),
         {{8516, 0, "123400"}, {8517, 0, "123400"}}},
        {__LINE__, "no preferred amount: the other amounts of every row",
         Documents({{17588, 0, "80000"}, {17588, 1, "20000"}}), {{8516, 0, "100000"}}},
        {__LINE__, "the preferred amounts win over the others",
         Documents({{17606, 1, "3000"}, {17588, 0, "80000"}}), {{8516, 0, "3000"}}},
        {__LINE__, "total income at the limit", Documents({{7625, 0, "30000000"}, {17588, 0, "80000"}}),
         {{8516, 0, "80000"}}},
        {__LINE__, "total income above the limit", Documents({{7625, 0, "30000001"}, {17588, 0, "80000"}}),
         {{8516, 0, RV_NULL}}},
        {__LINE__, "the documents not selected", {{17588, 0, "80000"}, {17606, 0, "80000"}}, {{8516, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaCredits, TheHousingLoanCreditFromTheStatement)
{
    // The documents are selected throughout: the statement route leaves them.
    // clang-format off
    Page({
        {__LINE__, "2015, both areas below 50 and the total income at most 10,000,000: the credit in hundreds",
         Documents({{10867, 0, "20150601"}, {7625, 0, "8000000"}, {10886, 0, "45"}, {11008, 0, "250050"},
                    {17588, 0, "9999"}}),
         {{8516, 0, "250000"}}},
        {__LINE__, "the same above 10,000,000: none",
         Documents({{10867, 0, "20150601"}, {7625, 0, "12000000"}, {10886, 0, "45"}, {11008, 0, "250050"},
                    {17588, 0, "9999"}}),
         {{8516, 0, RV_NULL}}},
        {__LINE__, "2008, an area of 60, the total income at the limit",
         {{10867, 0, "20080201"}, {7625, 0, "30000000"}, {10886, 0, "60"}, {11008, 0, "100000"}},
         {{8516, 0, "100000"}}},
        {__LINE__, "the same one above the limit",
         {{10867, 0, "20080201"}, {7625, 0, "30000001"}, {10886, 0, "60"}, {11008, 0, "100000"}},
         {{8516, 0, RV_NULL}}},
        {__LINE__, "no floor area: none", {{10867, 0, "20150601"}, {11008, 0, "100000"}}, {{8516, 0, RV_NULL}}},
        {__LINE__, "the second area of 50 counts", {{10867, 0, "20150601"}, {7625, 0, "20000000"},
                                                     {10918, 0, "50"}, {11008, 0, "100000"}},
         {{8516, 0, "100000"}}},
        {__LINE__, "the alternative amount wins",
         {{10867, 0, "20150601"}, {10886, 0, "60"}, {11016, 0, "77777"}, {11008, 0, "250000"}},
         {{8516, 0, "77700"}}},
        {__LINE__, "the second date qualifies alone", {{10867, 0, "20100101"}, {10900, 0, "20120101"},
                                                       {10918, 0, "70"}, {11008, 0, "5000"}},
         {{8516, 0, "5000"}}},
    });
    // clang-format on
}

// Move-ins from 2022 on: the credit stops above a total income of
// 20,000,000 on both routes, as on form B, but for the statement's kinds 2,
// 6 and 11 and the documents' codes 12 to 14; the documents' codes 15 to 20
// (the small dwellings) stop above 10,000,000.
TEST_F(SisaCredits, TheLimitsOfTheMoveInsFrom2022)
{
    const std::vector<RvCell> statement = {{10886, 0, "60"}, {11038, 0, "4"}, {11008, 0, "100000"}};
    const std::vector<RvCell> slip = {{17588, 0, "80000"}, {17599, 0, "20220101"}, {17604, 0, "1"}};
    // clang-format off
    Page({
        {__LINE__, "statement, 2023, at 20,000,000", Join(statement, {{10867, 0, "20230401"}, {7625, 0, "20000000"}}),
         {{8516, 0, "100000"}}},
        {__LINE__, "statement, 2023, above 20,000,000", Join(statement, {{10867, 0, "20230401"}, {7625, 0, "20000001"}}),
         {{8516, 0, RV_NULL}}},
        {__LINE__, "statement, the second date of 2022 decides",
         Join(statement, {{10867, 0, "20150601"}, {10900, 0, "20220101"}, {7625, 0, "25000000"}}),
         {{8516, 0, RV_NULL}}},
        {__LINE__, "statement, 2021, at 25,000,000", Join(statement, {{10867, 0, "20211231"}, {7625, 0, "25000000"}}),
         {{8516, 0, "100000"}}},
        {__LINE__, "statement, kind 2 outside the test",
         Join(statement, {{10867, 0, "20230401"}, {7625, 0, "25000000"}, {11038, 0, "2"}}), {{8516, 0, "100000"}}},
        {__LINE__, "slip, 2022, at 20,000,000", Documents(Join(slip, {{7625, 0, "20000000"}})), {{8516, 0, "80000"}}},
        {__LINE__, "slip, 2022, above 20,000,000", Documents(Join(slip, {{7625, 0, "20000001"}})), {{8516, 0, RV_NULL}}},
        {__LINE__, "slip, code 12 outside the test",
         Documents(Join(slip, {{7625, 0, "25000000"}, {17604, 0, "12"}})), {{8516, 0, "80000"}}},
        {__LINE__, "slip, 2021, at 25,000,000",
         Documents(Join(slip, {{7625, 0, "25000000"}, {17599, 0, "20211231"}})), {{8516, 0, "80000"}}},
        {__LINE__, "slip, code 15 above 10,000,000",
         Documents(Join(slip, {{7625, 0, "10000001"}, {17604, 0, "15"}})), {{8516, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaCredits, WhichResidenceDatesQualify)
{
    // A statement amount that only the statement route takes.
    const std::vector<RvCell> statement = {{10886, 0, "60"}, {11008, 0, "1000"}};
    // clang-format off
    Page({
        {__LINE__, "31 December 2006", Join(statement, {{10867, 0, "20061231"}}), {{8516, 0, RV_NULL}}},
        {__LINE__, "1 January 2007", Join(statement, {{10867, 0, "20070101"}}), {{8516, 0, "1000"}}},
        {__LINE__, "31 December 2008", Join(statement, {{10867, 0, "20081231"}}), {{8516, 0, "1000"}}},
        {__LINE__, "1 January 2009", Join(statement, {{10867, 0, "20090101"}}), {{8516, 0, RV_NULL}}},
        {__LINE__, "31 December 2011", Join(statement, {{10867, 0, "20111231"}}), {{8516, 0, RV_NULL}}},
        {__LINE__, "1 January 2012", Join(statement, {{10867, 0, "20120101"}}), {{8516, 0, "1000"}}},
        {__LINE__, "no date", statement, {{8516, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaCredits, TheRenovationCredits)
{
    // clang-format off
    Page({
        {__LINE__, "the statement's credit: no total-income limit",
         {{11328, 0, "200000"}, {8525, 0, "100000"}, {7625, 0, "40000000"}},
         {{8524, 0, "200000"}, {8519, 0, "TRUE"}, {8520, 0, "FALSE"}, {8521, 0, "FALSE"}, {8522, 0, "1"},
          {8523, 0, "200000"}}},
        {__LINE__, "the third credit alone", {{8526, 0, "50000"}, {7625, 0, "10000000"}},
         {{8519, 0, "FALSE"}, {8520, 0, "FALSE"}, {8521, 0, "TRUE"}, {8522, 0, "3"}, {8523, 0, "50000"}}},
        {__LINE__, "the second credit alone, total income at the limit",
         {{8525, 0, "7000"}, {7625, 0, "30000000"}}, {{8520, 0, "TRUE"}, {8522, 0, "2"}, {8523, 0, "7000"}}},
        {__LINE__, "all three", {{11328, 0, "1"}, {8525, 0, "20"}, {8526, 0, "300"}},
         {{8522, 0, "4"}, {8523, 0, "321"}}},
        {__LINE__, "two", {{8525, 0, "20"}, {8526, 0, "300"}}, {{8522, 0, "4"}, {8523, 0, "320"}}},
        {__LINE__, "none", {},
         {{8519, 0, "FALSE"}, {8520, 0, "FALSE"}, {8521, 0, "FALSE"}, {8522, 0, RV_NULL}, {8523, 0, RV_NULL}}},
        {__LINE__, "a credit of 0 is a credit", {{8526, 0, "0"}}, {{8521, 0, "TRUE"}, {8522, 0, "3"}, {8523, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
