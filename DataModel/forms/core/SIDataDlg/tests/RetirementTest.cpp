// The retirement dialog D3220: payments, taxes, payer text, years of service
// and overlap years from the withholding statements for input (while their
// form, sheet kind 3021, is selected) or from the breakdown, the service
// periods and their overlaps, and section E's figures. The statements, the
// breakdown, section E and the form selection are stand-in inputs.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

const std::vector<RvCell> kStatementForm = {{375, 0, "3021"}, {371, 0, "TRUE"}};

// The general, short-term and officer service periods of statement row 0.
std::vector<RvCell> Periods(const char* gFrom, const char* gTo, const char* tFrom, const char* tTo,
                            const char* oFrom = RV_NULL, const char* oTo = RV_NULL)
{
    return {{17668, 0, gFrom}, {17669, 0, gTo}, {17658, 0, tFrom}, {17659, 0, tTo}, {17662, 0, oFrom}, {17663, 0, oTo}};
}

class Retirement : public CRvKitTest {};

TEST_F(Retirement, FromTheStatements)
{
    const std::vector<RvCell> one = {{17635, 0, "1000"}, {17638, 0, "200"},      {17705, 0, "50"},
                                     {17636, 0, "100"},  {17639, 0, "10"},       {17637, 0, "5"},
                                     {17706, 0, "1"},    {17685, 0, "A"},        {17684, 0, "X"},
                                     {17644, 0, "12"},   {17645, 0, "20000401"}, {17650, 0, "20240331"}};
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{17691, 1}}, {
        {__LINE__, "a new return: the form not selected, nothing taken, no marker", one,
         {{3247, 0, RV_NULL}, {3252, 0, RV_NULL}, {3253, 0, RV_NULL}, {3233, 0, RV_NULL}, {3248, 0, RV_NULL},
          {3251, 0, "0"}}},
        {__LINE__, "one statement: its own years, its payer", Join({one, kStatementForm, {{17655, 0, "1"}}}),
         {{3247, 0, "1250"}, {3252, 0, "6"}, {3253, 0, "110"}, {3233, 0, "A X"}, {3248, 0, "12"},
          {3251, 0, "1"}}},
        {__LINE__, "a marker of 0 marks nothing", Join({one, kStatementForm, {{17655, 0, "0"}}}),
         {{3251, 0, "0"}}},
        {__LINE__, "manual choice: the statement items empty",
         Join({one, kStatementForm, {{17655, 0, "1"}, {3231, 0, "1"}}}),
         {{3247, 0, RV_NULL}, {3233, 0, RV_NULL}, {3248, 0, RV_NULL}, {3251, 0, "0"}}},
        {__LINE__, "the short-term and officer payments",
         Join({kStatementForm, {{17657, 0, "70"}, {17709, 0, "30"}, {17712, 0, "9"}}}),
         {{3237, 0, "100"}, {3242, 0, "9"}, {3247, 0, RV_NULL}}},
    });
    RunLoaded({"SIDataDlg"}, {{17691, 2}}, {
        // 1 April 2001 to 1 January 2005, 3 years 9 months 1 day, and 1
        // January 2010 to 31 March 2024, 14 years 3 months: 18 years and a
        // day, 19 years; the five years between them do not count.
        {__LINE__, "two statements with a gap between them: 19 years, two payers",
         Join({kStatementForm, {{17645, 0, "20010401"}, {17645, 1, "20100101"}, {17650, 0, "20050101"},
               {17650, 1, "20240331"}, {17644, 0, "3"}, {17635, 0, "1"}, {17641, 1, "2"}, {17685, 0, "A"},
               {17685, 1, "B"}, {17684, 0, "X"}}}),
         {{3248, 0, "19"}, {3233, 0, "A 他1件"}, {3247, 0, "3"}}},
        {__LINE__, "the first counting row without a name: the next one's name",
         Join({kStatementForm, {{17635, 0, "1"}, {17638, 1, "2"}, {17685, 1, "B"}, {17684, 1, "Y"}}}),
         {{3233, 0, "B 他1件"}}},
        {__LINE__, "a row without payments does not count",
         Join({kStatementForm, {{17635, 1, "2"}, {17685, 0, "A"}, {17685, 1, "B"}, {17684, 1, "Y"}}}),
         {{3233, 0, "B Y"}}},
        // 1 June 2019 to 30 June 2020 and 1 January 2020 to 31 December 2022
        // overlap: 1 June 2019 to 31 December 2022, 3 years 7 months.
        {__LINE__, "short-term years: overlapping periods of both kinds of rows joined",
         Join({kStatementForm, {{17658, 0, "20200101"}, {17710, 0, "20190601"}, {17659, 0, "20221231"},
               {17711, 0, "20200630"}}}),
         {{3238, 0, "4"}}},
        // 1 April 2015 to 31 March 2016, one year, and 1 January 2020 to 31
        // December 2022, three: 4 years, the gap not counted.
        {__LINE__, "short-term years: a gap between the periods does not count",
         Join({kStatementForm, {{17658, 0, "20200101"}, {17659, 0, "20221231"}, {17710, 1, "20150401"},
               {17711, 1, "20160331"}}}),
         {{3238, 0, "4"}}},
        // A period without its end is none: the statement row's start alone
        // leaves the payer row's 1 January 2020 to 31 March 2021.
        {__LINE__, "short-term years: a start without its end is no period",
         Join({kStatementForm, {{17658, 0, "20150101"}, {17710, 0, "20200101"}, {17711, 0, "20210331"}}}),
         {{3238, 0, "2"}}},
        // 1 January 2016 to 31 March 2020, 4 years 3 months (the second
        // statement's start has no end).
        {__LINE__, "officer years from whole years and a started one",
         Join({kStatementForm, {{17662, 1, "20150401"}, {17713, 0, "20160101"}, {17714, 0, "20200331"}}}),
         {{3243, 0, "5"}}},
        // 1 April 2010 to 31 March 2013 and 1 April 2013 to 31 March 2016
        // adjoin: one period of 6 whole years.
        {__LINE__, "officer years: adjoining periods are one",
         Join({kStatementForm, {{17662, 0, "20100401"}, {17663, 0, "20130331"}, {17662, 1, "20130401"},
               {17663, 1, "20160331"}}}),
         {{3243, 0, "6"}}},
    });
    // clang-format on
}

TEST_F(Retirement, OverlapYears)
{
    // The statement rows' general service period is calculated from their
    // service dates; the scenarios give it by hand.
    m_StandInFirst = {17668, 17669};
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{17691, 2}}, {
        {__LINE__, "the own overlap period entered on the statement",
         Join({kStatementForm, {{17672, 0, "20200101"}, {17673, 0, "20200615"}}}), {{3239, 0, "1"}}},
        {__LINE__, "the common period entered: its years",
         Join({kStatementForm, {{17681, 0, "20100101"}, {17682, 0, "20120315"}}}),
         {{3249, 0, "3"}, {3266, 0, "20100101"}, {3267, 0, "20120315"}}},
        {__LINE__, "no common period: the pairwise overlap's years",
         Join({kStatementForm, Periods("20000101", "20101231", "20080101", "20100615")}),
         {{3268, 0, "20080101"}, {3269, 0, "20100615"}, {3272, 0, RV_NULL}, {3266, 0, RV_NULL}, {3239, 0, "3"},
          {3249, 0, RV_NULL}}},
        {__LINE__, "a common period, both overlaps from the same day: only what follows the earlier end",
         Join({kStatementForm, Periods("20000101", "20101231", "20080101", "20121231", "20080101", "20090630")}),
         {{3266, 0, "20080101"}, {3267, 0, "20090630"}, {3268, 0, "20080101"}, {3269, 0, "20101231"},
          {3272, 0, "20080101"}, {3273, 0, "20090630"}, {3239, 0, "2"}, {3249, 0, "2"}}},
        {__LINE__, "both overlaps the same period: no years",
         Join({kStatementForm, Periods("20000101", "20101231", "20080101", "20121231", "20080101", "20101231")}),
         {{3239, 0, RV_NULL}}},
        {__LINE__, "the same end: what comes before the later start",
         Join({kStatementForm, Periods("20090101", "20121231", "20080101", "20101231", "20050101", "20101231")}),
         {{3266, 0, "20090101"}, {3267, 0, "20101231"}, {3239, 0, "1"}}},
        {__LINE__, "neither the same: the part before and the part after the common period",
         Join({kStatementForm, Periods("20000101", "20100630", "20080101", "20121231", "20090101", "20110630")}),
         {{3268, 0, "20080101"}, {3269, 0, "20100630"}, {3272, 0, "20090101"}, {3273, 0, "20110630"},
          {3239, 0, "2"}}},
        {__LINE__, "the officer part: its own pair of overlaps, which start on the same day",
         Join({kStatementForm, Periods("20000101", "20100630", "20080101", "20121231", "20090101", "20110630")}),
         {{3270, 0, "20090101"}, {3271, 0, "20100630"}, {3244, 0, "1"}}},
        {__LINE__, "manual choice: no years, the dates still fill",
         Join({kStatementForm, Periods("20000101", "20101231", "20080101", "20100615"), {{3231, 0, "1"}}}),
         {{3268, 0, "20080101"}, {3239, 0, RV_NULL}, {3238, 0, RV_NULL}}},
    });
    RunLoaded({"SIDataDlg"}, {{17691, 1}}, {
        {__LINE__, "one statement with a short-term payment: its further period",
         Join({kStatementForm, {{17657, 0, "100"}, {17634, 0, "1"}, {17665, 0, "20180101"}, {17666, 0, "20200301"}}}),
         {{3239, 0, "3"}, {3244, 0, "3"}}},
        {__LINE__, "provision 2: not the further period",
         Join({kStatementForm, {{17657, 0, "100"}, {17634, 0, "2"}, {17665, 0, "20180101"}, {17666, 0, "20200301"}}}),
         {{3239, 0, RV_NULL}, {3244, 0, RV_NULL}}},
        {__LINE__, "no short-term payment: the short-term part does not take it",
         Join({kStatementForm, {{17665, 0, "20180101"}, {17666, 0, "20200301"}}}),
         {{3239, 0, RV_NULL}, {3244, 0, "3"}}},
    });
    // clang-format on
}

TEST_F(Retirement, FromTheBreakdownAndSectionE)
{
    m_StandInFirst.push_back(sidlgtest::BreakdownStandIn());
    // Retirement income is position 24 of the breakdown's kind list.
    const std::vector<RvCell> row = {{10584, 0, "0"},  {10586, 0, "24"},   {10609, 0, "5000000"}, {10617, 0, "100"},
                                     {10613, 0, "10"}, {10592, 0, "会社"}, {10594, 0, "東京"}};
    const std::vector<RvCell> sectionE = {{8305, 0, "1"}, {8301, 0, "2"},  {8303, 0, "3"},  {8296, 0, "4"},
                                          {8300, 0, "5"}, {8315, 0, "6"},  {8316, 0, "7"},  {8317, 0, "8"},
                                          {8318, 0, "9"}, {8314, 0, "10"}, {8322, 0, "11"}, {8324, 0, "12"}};
    const std::vector<RvCell> copies = {{3250, 0, "1"}, {3240, 0, "2"}, {3245, 0, "3"}, {3234, 0, "4"},
                                        {3235, 0, "5"}, {3236, 0, "6"}, {3241, 0, "7"}, {3246, 0, "8"},
                                        {3254, 0, "9"}, {3255, 0, "10"}};
    // Section E's items exist: its figures stand in as plain inputs here, over
    // a breakdown of one row.
    for (const RvCell& c : sectionE)
        m_StandInFirst.push_back(c.id);
    const auto make = [this] {
        m_Factory->MakeFamilies({"SIDataDlg"});
        ASSERT_TRUE(m_Factory->Make(10634) && CIDObject::zIsGrowType(10634));
        CIDObject::zSetArraySize(10634, 1);
    };
    // clang-format off
    RunOn(make, {
        {__LINE__, "the breakdown chosen", Join({row, {{3231, 0, "0"}}}),
         {{3258, 0, "0"}, {3247, 0, "5000000"}, {3252, 0, "100"}, {3253, 0, "10"}, {3233, 0, "会社東京"},
          {3251, 0, "0"}}},
        {__LINE__, "the statements chosen: the breakdown is not read", Join({row, kStatementForm}),
         {{3247, 0, RV_NULL}, {3233, 0, RV_NULL}}},
        {__LINE__, "section E copied, manual choice or not", Join({sectionE, {{3231, 0, "1"}}}),
         Join({copies, {{3257, 0, "11"}, {3256, 0, "12"}}})},
        {__LINE__, "return page 4: no carry-forward figures",
         Join({sectionE, {{375, 0, "60"}, {371, 0, "TRUE"}}}),
         Join({copies, {{3257, 0, RV_NULL}, {3256, 0, RV_NULL}}})},
    });
    // clang-format on
}

TEST_F(Retirement, StartingModes)
{
    MakeFamilies({"SIDataDlg"});
    EXPECT_EQ(Mode(3232), IDC_IC_INPUT_FIXED);
    for (int id :
         {3233, 3247, 3252, 3253, 3248, 3251, 3249, 3237, 3238, 3239, 3242, 3243, 3244, 3250, 3240, 3245, 3257})
        EXPECT_EQ(Mode(id), IDC_IC_CALC) << id;
    EXPECT_EQ(ValueText(3231, 0), "2");
}

// Two statement rows and two further payer rows (whose items stand in
// without a row group of their own, so each is given its rows).
const std::vector<std::pair<int, int>> kTwoStatementsTwoPayerRows = {{17691, 2}, {17705, 2}, {17706, 2}, {17707, 2},
                                                                     {17708, 2}, {17709, 2}, {17710, 2}, {17711, 2},
                                                                     {17712, 2}, {17713, 2}, {17714, 2}};

// Each source of the statement sums holds its own power of two, on both
// statement rows and on both further payer rows, so that a source left out
// or counted twice shows in the total.
TEST_F(Retirement, EverySourceOfTheStatementSums)
{
    // clang-format off
    RunLoaded({"SIDataDlg"}, kTwoStatementsTwoPayerRows, {
        {__LINE__, "payments, taxes and the short-term and officer payments of every row",
         Join({kStatementForm,
               {{17635, 0, "1"}, {17638, 0, "2"}, {17641, 0, "4"}, {17635, 1, "8"}, {17638, 1, "16"},
                {17641, 1, "32"}, {17705, 0, "64"}, {17705, 1, "128"},
                {17636, 0, "1"}, {17639, 0, "2"}, {17642, 0, "4"}, {17636, 1, "8"}, {17639, 1, "16"},
                {17642, 1, "32"},
                {17637, 0, "1"}, {17640, 0, "2"}, {17643, 0, "4"}, {17637, 1, "8"}, {17640, 1, "16"},
                {17643, 1, "32"}, {17706, 0, "64"}, {17706, 1, "128"},
                {17657, 0, "1"}, {17657, 1, "2"}, {17709, 0, "4"}, {17709, 1, "8"},
                {17661, 0, "1"}, {17661, 1, "2"}, {17712, 0, "4"}, {17712, 1, "8"}}}),
         {{3247, 0, "255"}, {3252, 0, "255"}, {3253, 0, "63"}, {3237, 0, "15"}, {3242, 0, "15"}}},
        {__LINE__, "the officer payment of a statement alone", Join({kStatementForm, {{17661, 1, "3"}}}),
         {{3242, 0, "3"}, {3237, 0, RV_NULL}}},
    });
    // clang-format on
}

// The service periods take the earliest start and the latest end over the
// statement rows and the further payer rows together; each case lets the
// other kind of row hold the extreme date. The years count the rows'
// periods together.
TEST_F(Retirement, ServicePeriodsOverBothKindsOfRows)
{
    // The statement rows' general service period is calculated from their
    // service dates; the scenarios give it by hand.
    m_StandInFirst = {17668, 17669};
    // clang-format off
    const std::vector<RvCell> payerRowsWin = {
        {17668, 0, "20050101"}, {17668, 1, "20030101"}, {17707, 0, "20040101"}, {17707, 1, "20020401"},
        {17669, 0, "20101231"}, {17669, 1, "20120331"}, {17708, 0, "20150331"}, {17708, 1, "20140101"},
        {17658, 0, "20060101"}, {17710, 1, "20051001"}, {17659, 0, "20080331"}, {17711, 1, "20090630"},
        {17662, 0, "20070101"}, {17713, 1, "20060701"}, {17663, 0, "20081231"}, {17714, 1, "20100331"}};
    const std::vector<RvCell> statementRowsWin = {
        {17668, 1, "20010101"}, {17707, 0, "20040101"}, {17669, 1, "20160101"}, {17708, 0, "20150331"},
        {17658, 0, "20050101"}, {17710, 0, "20051001"}, {17659, 1, "20091231"}, {17711, 0, "20090630"},
        {17662, 1, "20060101"}, {17713, 0, "20060701"}, {17663, 0, "20101231"}, {17714, 0, "20100331"}};
    RunLoaded({"SIDataDlg"}, kTwoStatementsTwoPayerRows, {
        {__LINE__, "the further payer rows hold the extremes", Join({kStatementForm, payerRowsWin}),
         {{3260, 0, "20020401"}, {3261, 0, "20150331"}, {3262, 0, "20051001"}, {3263, 0, "20090630"},
          {3264, 0, "20060701"}, {3265, 0, "20100331"},
          // the pairwise overlaps and the period common to all three
          {3268, 0, "20051001"}, {3269, 0, "20090630"}, {3270, 0, "20060701"}, {3271, 0, "20100331"},
          {3272, 0, "20060701"}, {3273, 0, "20090630"}, {3266, 0, "20060701"}, {3267, 0, "20090630"},
          // 1 October 2005 to 30 June 2009; 1 July 2006 to 31 March 2010
          {3238, 0, "4"}, {3243, 0, "4"},
          // the common period: 1 July 2006 to 30 June 2009
          {3249, 0, "3"},
          // the same end: 1 October 2005 to 30 June 2006 before the later start
          {3239, 0, "1"},
          // the same start: 1 July 2009 to 31 March 2010 after the earlier end
          {3244, 0, "1"}}},
        {__LINE__, "the statement rows hold the extremes", Join({kStatementForm, statementRowsWin}),
         {{3260, 0, "20010101"}, {3261, 0, "20160101"}, {3262, 0, "20050101"}, {3263, 0, "20091231"},
          {3264, 0, "20060101"}, {3265, 0, "20101231"},
          // The years count each row's period: the statement rows' dates
          // here are a start without its end or an end without its start,
          // so the payer row's periods alone count, 1 October 2005 to 30
          // June 2009 and 1 July 2006 to 31 March 2010.
          {3238, 0, "4"}, {3243, 0, "4"}}},
    });
    // clang-format on
}

// The overlap periods entered on the statement: the second one counts for
// both parts, each part's own one for that part alone, and two entered
// periods are added before the started year is counted.
TEST_F(Retirement, OverlapPeriodsEnteredOnTheStatement)
{
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{17691, 2}}, {
        {__LINE__, "the second overlap period alone: 18 months for both parts",
         Join({kStatementForm, {{17678, 0, "20100101"}, {17679, 0, "20110630"}}}),
         {{3239, 0, "2"}, {3244, 0, "2"}}},
        {__LINE__, "the officer's own overlap period: not the short-term part's",
         Join({kStatementForm, {{17675, 0, "20100101"}, {17676, 0, "20100930"}}}),
         {{3244, 0, "1"}, {3239, 0, RV_NULL}}},
        {__LINE__, "the own and the second period, nine months each, add up to more than a year",
         Join({kStatementForm, {{17672, 0, "20100101"}, {17673, 0, "20100930"}, {17678, 0, "20120101"},
               {17679, 0, "20120930"}}}),
         {{3239, 0, "2"}, {3244, 0, "1"}}},
    });
    // clang-format on
}

// The statements' payer text is cut to 48 bytes, a single statement's joined
// text included; the suffix is added only while the result stays within 48.
TEST_F(Retirement, ThePayerTextOfTheStatementsWithin48Bytes)
{
    const std::string a40(40, 'A'), a42(42, 'A'), a43(43, 'A'), b10(10, 'B');
    const std::string cutJoined = a40 + " " + std::string(7, 'B');
    const std::string a42Others = a42 + " 他1件";
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{17691, 1}}, {
        {__LINE__, "one statement: name, blank and second text, cut to 48 bytes",
         Join({kStatementForm, {{17635, 0, "1"}, {17685, 0, a40.c_str()}, {17684, 0, b10.c_str()}}}),
         {{3233, 0, cutJoined.c_str()}}},
    });
    RunLoaded({"SIDataDlg"}, {{17691, 2}}, {
        {__LINE__, "a name of 42 bytes takes the suffix: 48 bytes",
         Join({kStatementForm, {{17635, 0, "1"}, {17635, 1, "1"}, {17685, 0, a42.c_str()}}}),
         {{3233, 0, a42Others.c_str()}}},
        {__LINE__, "a name of 43 bytes stays alone",
         Join({kStatementForm, {{17635, 0, "1"}, {17635, 1, "1"}, {17685, 0, a43.c_str()}}}),
         {{3233, 0, a43.c_str()}}},
    });
    // clang-format on
}

// The breakdown source over two retirement rows and a row of another kind:
// the kind text and payer text of the first listed row (the kind text once
// the dialog puts it to calculation), the columns summed over the listed
// rows alone.
TEST_F(Retirement, TheBreakdownRowsOfRetirementIncome)
{
    m_StandInFirst.push_back(sidlgtest::BreakdownStandIn());
    // Retirement income is position 24 of the breakdown's kind list, general
    // shares 19.
    const std::vector<RvCell> rows = {{10584, 0, "0"},    {10586, 0, "24"}, {10590, 0, "退職"}, {10592, 0, "甲社"},
                                      {10594, 0, "本店"}, {10609, 0, "1"},  {10617, 0, "4"},    {10613, 0, "16"},
                                      {10584, 1, "0"},    {10586, 1, "19"}, {10609, 1, "64"},   {10617, 1, "128"},
                                      {10613, 1, "256"},  {10584, 2, "0"},  {10586, 2, "24"},   {10590, 2, "他"},
                                      {10609, 2, "2"},    {10617, 2, "8"},  {10613, 2, "32"},   {3231, 0, "0"}};
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{10634, 3}}, {
        {__LINE__, "two listed rows", Join({rows, {{3232, 0, RV_NULL, IDC_IC_CALC}}}),
         {{3258, 0, "0"}, {3258, 1, "2"}, {3232, 0, "退職"}, {3233, 0, "甲社本店 他1件"}, {3247, 0, "3"},
          {3252, 0, "12"}, {3253, 0, "48"}}},
        {__LINE__, "the kind text stays an input until the dialog switches it", rows,
         {{3232, 0, RV_NULL}, {3247, 0, "3"}}},
    });
    // clang-format on
}

}  // namespace
