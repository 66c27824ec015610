// The compensation allocation over records given directly: the store's
// lookups, selections and sums, the effective periods, the line amounts, the
// groups, shares and columns, and R0 to R6. Every expected figure is worked
// out by hand from the allocation's rules.
#include "DataModel/forms/module/FZS/RvFZSAllocation.h"

#include <gtest/gtest.h>

#include <string>

using namespace fzs;

namespace {

const char* kNull = "<null>";

std::string Str(const Amount& a) { return a.IsNull() ? kNull : std::string(a.GetString(264, -1, -1, -1, 0)); }
std::string Str(const Text& t) { return t.IsNull() ? kNull : std::string(t.GetString()); }
Amount A(const char* v) { return v == kNull ? Amount() : Amount(v); }
Date D(long yyyymmdd) { return yyyymmdd == 0 ? Date() : Date(yyyymmdd); }
long N(const Date& d)
{
    long n = 0;
    return d.IsNull() || !d.GetSeireki(n) ? 0 : n;
}

// A store with the NPR period 2024-01-01 to 06-30 and the PR period 07-01 to 12-31.
class FzsAllocation : public ::testing::Test {
protected:
    ResidencyPeriods m_Periods{D(20240101), D(20240630), D(20240701), D(20241231)};
    CRvFZSAllocationStore m_Store;

    CompanyRecord& Company(int code, int status, long npStart, long npEnd, const char* npDays)
    {
        CompanyRecord& c = m_Store.AddCompany();
        c.code = code;
        c.status = status;
        c.name = Text(CString("Alpha"));
        c.start[kRvFZSNpr] = D(npStart);
        c.end[kRvFZSNpr] = D(npEnd);
        c.days[kRvFZSNpr] = A(npDays);
        return c;
    }
    TravelRecord& Trip(long from, long to, int category, const char* worked, const char* days27)
    {
        TravelRecord& t = m_Store.AddTrip();
        t.departure = D(from);
        t.returnDate = D(to);
        t.category = category;
        t.workedDays = A(worked);
        t.days27 = A(days27);
        return t;
    }
    // A yen row of the company, taxable in NPR with ratio 1/1 and the method.
    CompensationRecord& Row(int company, const char* amount, int paidAbroad, int method, int row = 0)
    {
        CompensationRecord& r = m_Store.AddCompensation(row);
        r.companyCode = company;
        r.amount = A(amount);
        r.paidAbroad = paidAbroad;
        for (PartColumns& p : r.part) {
            p.numerator = 1;
            p.denominator = 1;
            p.method = method;
        }
        r.part[kRvFZSNpr].taxable = 1;
        return r;
    }
    void Allocate(const char* remitted = kNull)
    {
        m_Store.IndexMasters();
        m_Store.IndexCompanies();
        RvFZSAllocate(m_Store, m_Periods, A(remitted));
    }
    // Accepts the last row given, over the masters and companies given so far.
    void Accept(CompensationRecord&)
    {
        m_Store.IndexMasters();
        m_Store.IndexCompanies();
        ASSERT_TRUE(m_Store.AcceptCompensation());
    }
    const AllocationGroup& Group(RvFZSPart part, size_t block, size_t group)
    {
        return *m_Store.Section(part).blocks.at(block)->groups.at(group);
    }
};

void ExpectFigures(int line, const Figures& f, const char* total, const char* paid, const char* a, const char* b,
                   const char* c)
{
    SCOPED_TRACE(line);
    EXPECT_EQ(Str(f.total), total);
    EXPECT_EQ(Str(f.paidInJapan), paid);
    EXPECT_EQ(Str(f.columnA), a);
    EXPECT_EQ(Str(f.columnB), b);
    EXPECT_EQ(Str(f.columnC), c);
}

TEST(FzsAllocationSteps, LineAmounts)
{
    struct Case {
        int line;
        const char* amount;
        const char* numerator;
        const char* denominator;
        int currencyKind;
        const char* rate;
        const char* expected;
    };
    const Case cases[] = {
        {__LINE__, "1000000", "6", "12", 0, kNull, "500000"},
        {__LINE__, "1000", "6", "12", 1, "110.5", "55250"},
        {__LINE__, "1000001", "1", "2", 0, kNull, "500001"},
        {__LINE__, "-1000001", "1", "2", 0, kNull, "-500001"},
        {__LINE__, "1000", "1", "3", 0, kNull, "333"},
        {__LINE__, "500000", "1", "0", 0, kNull, kNull},
        {__LINE__, "500000", "1", kNull, 0, kNull, kNull},
        {__LINE__, "1000", "6", "12", 0, "110.5", "500"},  // a rate is not used for yen
    };
    for (const Case& c : cases) {
        CompensationRecord r;
        r.amount = A(c.amount);
        r.currencyKind = c.currencyKind;
        r.rate = A(c.rate);
        r.part[kRvFZSPr].numerator = A(c.numerator);
        r.part[kRvFZSPr].denominator = A(c.denominator);
        EXPECT_EQ(Str(RvFZSLineAmount(r, kRvFZSPr)), c.expected) << "line " << c.line;
        EXPECT_EQ(Str(RvFZSLineAmount(r, kRvFZSNpr)), kNull) << "line " << c.line << ": the other part";
    }
}

TEST(FzsAllocationSteps, ResidencyAndEffectivePeriods)
{
    struct Case {
        int line;
        long nprStart, nprEnd, prStart, prEnd;
        long companyStart, companyEnd;  // 0: the NPR dates
        long low, high;
    };
    const Case cases[] = {
        {__LINE__, 20240101, 20240930, 20240701, 20241231, 0, 0, 20240101, 20240701},
        {__LINE__, 20240301, 20241231, 20240101, 20240630, 0, 0, 20240630, 20241231},
        {__LINE__, 20240101, 20241231, 20240401, 20240630, 0, 0, 20240101, 20241231},  // encloses the PR period
        {__LINE__, 20240101, 20240630, 20240701, 20241231, 20231201, 20240331, 20240101, 20240331},
        {__LINE__, 20240101, 20240630, 20240701, 20241231, 20240201, 20240331, 20240201, 20240331},
        {__LINE__, 20240101, 20240630, 20240701, 20241231, 20240401, 20241231, 20240401, 20240630},
        // The company period encloses the residency period: the residency period.
        {__LINE__, 20240101, 20240630, 20240701, 20241231, 20230101, 20241231, 20240101, 20240630},
        {__LINE__, 20240101, 20240630, 20240701, 20241231, 20240801, 20240930, 0, 0},
        {__LINE__, 20240101, 20240630, 20240701, 20241231, 20240101, 0, 20240101, 0},  // a null end lies below e
    };
    for (const Case& c : cases) {
        const ResidencyPeriods p{D(c.nprStart), D(c.nprEnd), D(c.prStart), D(c.prEnd)};
        const Period residency = RvFZSResidencyPeriod(p, kRvFZSNpr);
        const Period company = c.companyStart == 0 && c.companyEnd == 0 ? Period{D(c.nprStart), D(c.nprEnd)}
                                                                        : Period{D(c.companyStart), D(c.companyEnd)};
        const Period e = RvFZSEffectivePeriod(residency, company);
        EXPECT_EQ(N(e.low), c.low) << "line " << c.line;
        EXPECT_EQ(N(e.high), c.high) << "line " << c.line;
    }
    const Period pr = RvFZSResidencyPeriod({D(20240101), D(20240630), D(20240701), D(20241231)}, kRvFZSPr);
    EXPECT_EQ(N(pr.low), 20240701);
    EXPECT_EQ(N(pr.high), 20241231);
}

TEST(FzsAllocationStore, TripsLieWithinThePeriodWhole)
{
    CRvFZSAllocationStore store;
    struct Case {
        int line;
        long from, to;
        int category;
        bool selectedInPeriod, selectedWithoutPeriod;
    };
    const Case cases[] = {
        {__LINE__, 20240131, 20240210, 3, true, false},  // the day after departure is the first day
        {__LINE__, 20240130, 20240210, 3, false, false}, {__LINE__, 20240501, 20240531, 2, true, false},
        {__LINE__, 20240501, 20240601, 2, false, false},  // returns the day after the last day
        {__LINE__, 20240301, 0, 1, true, true},           // no return date: within any period
    };
    for (const Case& c : cases) {
        TravelRecord& t = store.AddTrip();
        t.departure = D(c.from);
        t.returnDate = D(c.to);
        t.category = c.category;
    }
    const RefList<TravelRecord> all = RefsOf(store.Trips());
    const RefList<TravelRecord> in = SelectTrips(all, {D(20240201), D(20240531)}, 0);
    const RefList<TravelRecord> none = SelectTrips(all, {}, 0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TravelRecord* t = all[i];
        EXPECT_EQ(std::count(in.begin(), in.end(), t) == 1, cases[i].selectedInPeriod) << "line " << cases[i].line;
        EXPECT_EQ(std::count(none.begin(), none.end(), t) == 1, cases[i].selectedWithoutPeriod)
            << "line " << cases[i].line;
    }
    const RefList<TravelRecord> two = SelectTrips({nullptr, all[2], nullptr, all[0]}, {D(20240201), D(20240531)}, 2);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0], all[2]);
}

TEST(FzsAllocationStore, SelectionsKeepSourceOrderAndSumsStartNull)
{
    CompanyRecord employee, director, other;
    employee.status = 0;
    director.status = 1;
    other.status = 2;
    CompanyBlock b0, b1, b2, b3;
    b0.company = &director;
    b1.company = &employee;
    b2.company = &other;
    b3.company = &director;
    b0.figures.total = 100;
    b3.figures.total = 5;
    b3.figures.columnC = 7;
    const RefList<CompanyBlock> blocks{&b0, nullptr, &b1, &b2, &b3};
    EXPECT_EQ(SelectCompanyBlocks(blocks, 1), (RefList<CompanyBlock>{&b0, &b3}));
    EXPECT_EQ(SelectCompanyBlocks(blocks, 0), (RefList<CompanyBlock>{&b1}));
    EXPECT_EQ(Str(SumBlocks(SelectCompanyBlocks(blocks, 1), RvFZSFigure::Total)), "105");
    EXPECT_EQ(Str(SumBlocks(SelectCompanyBlocks(blocks, 0), RvFZSFigure::Total)), kNull);
    EXPECT_EQ(Str(SumBlocks({}, RvFZSFigure::ColumnA)), kNull);
    const Figures f = SumBlockFigures(SelectCompanyBlocks(blocks, 1));
    EXPECT_EQ(Str(f.columnC), "7");
    EXPECT_EQ(Str(f.paidInJapan), kNull);

    AllocationGroup g3, g4, g0, g4other;
    g3.method = 3, g3.company = &employee, g3.figures.total = 10, g3.figures.columnB = 1000;
    g4.method = 4, g4.company = &employee, g4.figures.total = 20;
    g0.method = 0, g0.company = &employee, g0.figures.total = 40;
    g4other.method = 4, g4other.company = &director, g4other.figures.total = 80;
    const RefList<AllocationGroup> groups{&g3, nullptr, &g4, &g0, &g4other};
    EXPECT_EQ(SelectDidoGroups(groups, &employee), (RefList<AllocationGroup>{&g4}));
    EXPECT_EQ(Str(SumAllocatedGroups(groups)), "110");  // the totals of methods 3 and 4, not column B
    EXPECT_EQ(Str(SumAllocatedGroups({&g0})), kNull);

    TravelRecord t1, t2;
    t1.workedDaysShown = 3;
    t2.days27Shown = 4;
    EXPECT_EQ(Str(SumTripDays({&t1, nullptr, &t2}, RvFZSTripColumn::WorkedShown)), "3");
    EXPECT_EQ(Str(SumTripDays({&t1, &t2}, RvFZSTripColumn::Days29Shown)), kNull);
}

TEST(FzsAllocationStore, CompensationSelections)
{
    CompanyRecord company, other;
    CompensationRecord rows[6];
    const int methods[] = {3, 4, 0, 1, 3, 2};
    const int paidAbroad[] = {1, 0, 1, 0, 0, 1};
    for (int i = 0; i < 6; ++i) {
        rows[i].company = &company;
        rows[i].paidAbroad = paidAbroad[i];
        rows[i].part[kRvFZSPr].method = methods[i];
        rows[i].part[kRvFZSPr].taxable = 1;
    }
    rows[4].part[kRvFZSPr].taxable = 0;
    rows[2].company = &other;
    const RefList<CompensationRecord> all{&rows[0], &rows[1], nullptr, &rows[2], &rows[3], &rows[4], &rows[5]};
    using C = RvFZSFinalCriterion;
    EXPECT_EQ(SelectCompensation(all, &company, kRvFZSPr, C::AllocatedPaidAbroad1),
              (RefList<CompensationRecord>{&rows[0]}));
    EXPECT_EQ(SelectCompensation(all, &company, kRvFZSPr, C::AllocatedPaidInJapan),
              (RefList<CompensationRecord>{&rows[1]}));
    EXPECT_EQ(SelectCompensation(all, &company, kRvFZSPr, C::NotAllocated), (RefList<CompensationRecord>{&rows[3]}));
    EXPECT_EQ(SelectCompensation(all, &other, kRvFZSPr, C::NotAllocated), (RefList<CompensationRecord>{&rows[2]}));
    EXPECT_EQ(SelectCompensation(all, &company, kRvFZSPr, C::ZeroShare), (RefList<CompensationRecord>{&rows[3]}));
    EXPECT_TRUE(SelectCompensation(all, &company, kRvFZSNpr, C::NotAllocated).empty());  // not taxable in NPR
    EXPECT_EQ(SelectCompensationByMethod(all, 3, &company, kRvFZSPr, nullptr), (RefList<CompensationRecord>{&rows[0]}));
}

TEST_F(FzsAllocation, LookupsAndLeftOutRows)
{
    // Two exchange-rate rows of code 2 with numbers 9 and 4 sort as 4, 9; code 2 finds number 9.
    ExchangeRateRecord& nine = m_Store.AddExchangeRate();
    nine.code = 2, nine.number = 9;
    ExchangeRateRecord& four = m_Store.AddExchangeRate();
    four.code = 2, four.number = 4;
    ApportionmentRecord& master = m_Store.AddApportionment();
    master.code = 7, master.number = 3;
    // Two companies of code 5; an empty code counts as 0.
    Company(5, 0, 20240101, 20240630, "182");
    const CompanyRecord& later = Company(5, 0, 20240101, 20240630, "182");
    CompanyRecord& empty = m_Store.AddCompany();
    m_Store.IndexMasters();
    m_Store.IndexCompanies();
    ASSERT_EQ(m_Store.ExchangeRates().size(), 2u);
    EXPECT_EQ(m_Store.ExchangeRates()[0].get(), &four);
    EXPECT_EQ(m_Store.FindExchangeRate(2), &nine);
    EXPECT_EQ(m_Store.FindExchangeRate(3), nullptr);
    EXPECT_EQ(m_Store.FindCompany(5), &later);
    EXPECT_EQ(m_Store.FindCompany(Amount()), &empty);

    struct Case {
        int line;
        const char* company;
        int currencyKind;
        const char* rateCode;
        int nprMethod, prMethod;
        const char* nprCode;
        const char* prCode;
        bool kept;
        RvFZSLeftOutReason reason;
    };
    using R = RvFZSLeftOutReason;
    const Case cases[] = {
        {__LINE__, "5", 1, "2", 4, 4, "7", "7", true, R::NoCompany},
        {__LINE__, kNull, 0, kNull, 3, 3, kNull, kNull, true, R::NoCompany},  // empty codes match
        {__LINE__, "6", 0, kNull, 3, 3, kNull, kNull, false, R::NoCompany},
        {__LINE__, "5", 1, "99", 3, 3, kNull, kNull, false, R::NoExchangeRate},
        {__LINE__, "5", 0, "99", 3, 3, kNull, kNull, true, R::NoCompany},  // yen: the rate code is not looked at
        {__LINE__, "5", 0, kNull, 4, 3, "99", kNull, false, R::NoNprApportionment},
        {__LINE__, "5", 0, kNull, 3, 4, "7", "99", false, R::NoPrApportionment},
        {__LINE__, "5", 0, kNull, 3, 3, "99", "99", true, R::NoCompany},  // codes of other methods are not looked at
    };
    size_t leftOut = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CompensationRecord& r = m_Store.AddCompensation(static_cast<int>(i));
        r.companyCode = A(c.company);
        r.currencyKind = c.currencyKind;
        r.exchangeRateCode = A(c.rateCode);
        r.part[kRvFZSNpr].method = c.nprMethod;
        r.part[kRvFZSPr].method = c.prMethod;
        r.part[kRvFZSNpr].apportionmentCode = A(c.nprCode);
        r.part[kRvFZSPr].apportionmentCode = A(c.prCode);
        EXPECT_EQ(m_Store.AcceptCompensation(), c.kept) << "line " << c.line;
        if (!c.kept) {
            ASSERT_EQ(m_Store.LeftOut().size(), ++leftOut) << "line " << c.line;
            EXPECT_EQ(m_Store.LeftOut().back().row, static_cast<int>(i)) << "line " << c.line;
            EXPECT_EQ(m_Store.LeftOut().back().reason, c.reason) << "line " << c.line;
        }
    }
    ASSERT_EQ(m_Store.Compensations().size(), 4u);
    EXPECT_EQ(m_Store.Compensations()[0]->company, &later);
    EXPECT_EQ(m_Store.Compensations()[0]->exchangeRate, &nine);
    EXPECT_EQ(m_Store.Compensations()[0]->part[kRvFZSPr].apportionment, &master);
    EXPECT_EQ(m_Store.Compensations()[1]->company, &empty);
    m_Store.Clear();
    EXPECT_TRUE(m_Store.LeftOut().empty());
    EXPECT_TRUE(m_Store.Companies().empty());
}

TEST_F(FzsAllocation, EmployeeMethod3WithARemittance)
{
    Company(1, 0, 20240101, 20240630, "182");
    Trip(20240201, 20240211, 3, "8", "2");
    Accept(Row(1, "1800000", 1, 3));
    Accept(Row(1, "200000", 0, 1));
    Allocate("1750000");

    const StatusSection& npr = m_Store.Section(kRvFZSNpr);
    ASSERT_EQ(npr.blocks.size(), 1u);
    ASSERT_EQ(npr.blocks[0]->groups.size(), 2u);
    const AllocationGroup& a = Group(kRvFZSNpr, 0, 0);
    EXPECT_EQ(a.method, 3);
    ExpectFigures(__LINE__, a.figures, "1800000", kNull, "80000", "1720000", kNull);
    EXPECT_EQ(Str(a.label), "Sub-Total(Alloc.)");
    ASSERT_NE(a.employeeShare, nullptr);
    EXPECT_EQ(Str(a.employeeShare->numeratorDays), "8");
    EXPECT_EQ(Str(a.employeeShare->denominatorDays), "180");
    EXPECT_EQ(Str(a.employeeShare->denominatorText), "182 － 2");
    EXPECT_EQ(Str(a.employeeShare->allocated), "80000");
    const AllocationGroup& b = Group(kRvFZSNpr, 0, 1);
    EXPECT_EQ(b.method, 1);
    EXPECT_EQ(Str(b.label), "Sub-Total(No Alloc.)");
    ExpectFigures(__LINE__, b.figures, "200000", "200000", kNull, "200000", kNull);
    ExpectFigures(__LINE__, npr.blocks[0]->figures, "2000000", "200000", "80000", "1920000", kNull);
    ExpectFigures(__LINE__, npr.figures, "2000000", "200000", "80000", "1920000", kNull);
    EXPECT_EQ(Str(npr.label), "Grand Total");

    const CompanyDaysRecord& days = *m_Store.Days(kRvFZSNpr).at(0);
    EXPECT_EQ(Str(days.worked[2]), "8");
    EXPECT_EQ(Str(days.worked[0]), "0");  // 0, not null, without trips
    EXPECT_EQ(Str(days.days29[kRvFZSAllTrips]), "0");
    EXPECT_EQ(Str(days.days27[kRvFZSAllTrips]), "2");

    const char* expected[] = {"200000", "1750000", "1950000", "1920000", "30000", "80000", "30000"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Str(m_Store.Remittance().r[i]), expected[i]) << "R" << i;
    // The rows are not taxable in PR: a block without groups.
    ASSERT_EQ(m_Store.Section(kRvFZSPr).blocks.size(), 1u);
    EXPECT_TRUE(m_Store.Section(kRvFZSPr).blocks[0]->groups.empty());
    ExpectFigures(__LINE__, m_Store.Section(kRvFZSPr).figures, kNull, kNull, kNull, kNull, kNull);
}

TEST_F(FzsAllocation, RemittanceWhenAllIsPaidInJapan)
{
    Company(1, 0, 20240101, 20240630, "182");
    Trip(20240201, 20240211, 3, "8", "2");
    Accept(Row(1, "1800000", 0, 3));
    Accept(Row(1, "200000", 0, 1));
    Allocate();
    const char* expected[] = {"2000000", kNull, "2000000", "1920000", "80000", "80000", "80000"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Str(m_Store.Remittance().r[i]), expected[i]) << "R" << i;
}

TEST_F(FzsAllocation, RemittanceBelowTheJapanSourcePart)
{
    Company(1, 0, 20240101, 20240630, "182");
    Accept(Row(1, "300000", 0, 0));  // paid in Japan, all foreign-source
    Accept(Row(1, "500000", 1, 1));  // Japan-source
    Allocate("100000");
    // R2 = 400,000 below R3 = 500,000: R4 = R6 = 0.
    const char* expected[] = {"300000", "100000", "400000", "500000", "0", "300000", "0"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Str(m_Store.Remittance().r[i]), expected[i]) << "R" << i;
}

TEST_F(FzsAllocation, DirectorMethod3)
{
    Company(1, 1, 20240101, 20240630, "182");
    Trip(20240301, 20240310, 1, "9", kNull);
    Trip(20240401, 20240420, 2, "18", "2");
    Accept(Row(1, "1800000", 1, 3));
    Allocate();
    const AllocationGroup& g = Group(kRvFZSNpr, 0, 0);
    ExpectFigures(__LINE__, g.figures, "1800000", kNull, "180000", "1620000", "90000");
    ASSERT_NE(g.treatyShare, nullptr);
    ASSERT_NE(g.ftcShare, nullptr);
    EXPECT_EQ(g.employeeShare, nullptr);
    EXPECT_EQ(Str(g.treatyShare->allocated), "180000");
    EXPECT_EQ(Str(g.ftcShare->allocated), "90000");
    EXPECT_EQ(Str(g.treatyShare->denominatorText), "182 － 2");
    EXPECT_EQ(g.treatyShare->type, 1);
    EXPECT_EQ(g.ftcShare->type, 2);
    EXPECT_TRUE(m_Store.Shares(kRvFZSNpr).employee.empty());
    EXPECT_EQ(m_Store.Shares(kRvFZSNpr).treaty.size(), 1u);
    EXPECT_EQ(m_Store.Shares(kRvFZSNpr).ftc.size(), 1u);
    EXPECT_EQ(Str(m_Store.Section(kRvFZSNpr).figures.columnC), "90000");
}

TEST_F(FzsAllocation, Method4ByAnApportionmentRow)
{
    ApportionmentRecord& m = m_Store.AddApportionment();
    m.code = 7, m.number = 3, m.businessDays = 60, m.totalDays = 250, m.excludedDays = 10, m.ftcDays = 20,
    m.treatyDays = 40;
    Company(1, 0, 20240101, 20240630, "182");
    Company(2, 1, 20240101, 20240630, "182");
    for (int company : {1, 2}) {
        CompensationRecord& r = Row(company, "1200000", 1, 4);
        r.part[kRvFZSPr].taxable = 1;
        for (PartColumns& p : r.part)
            p.apportionmentCode = 7;
        Accept(r);
    }
    Allocate();
    for (RvFZSPart part : {kRvFZSNpr, kRvFZSPr}) {
        SCOPED_TRACE(part);
        const AllocationGroup& employee = Group(part, 0, 0);
        EXPECT_EQ(employee.apportionment, &m);
        ExpectFigures(__LINE__, employee.figures, "1200000", kNull, "300000", "900000", kNull);
        EXPECT_EQ(Str(employee.employeeShare->denominatorText), "250 － 10");
        const AllocationGroup& director = Group(part, 1, 0);
        ExpectFigures(__LINE__, director.figures, "1200000", kNull, "200000", "1000000", "100000");
    }
    const AllocationGroup& npr = Group(kRvFZSNpr, 0, 0);
    EXPECT_EQ(Str(npr.didoLabel), "DIDO (3)");
    EXPECT_EQ(Str(npr.didoDaysOut), "60");
    EXPECT_EQ(Str(npr.didoTotalDays), "250");
    EXPECT_EQ(Str(npr.didoExcludedDays), "10");
    EXPECT_EQ(Str(npr.didoDaysIn), "180");
    EXPECT_EQ(Str(Group(kRvFZSPr, 0, 0).didoLabel), kNull);
    EXPECT_EQ(Str(Group(kRvFZSPr, 0, 0).didoDaysIn), kNull);
}

TEST_F(FzsAllocation, GroupOrderAndColumnsByMethod)
{
    ApportionmentRecord& later = m_Store.AddApportionment();
    later.code = 8, later.number = 5, later.totalDays = 100;
    ApportionmentRecord& first = m_Store.AddApportionment();
    first.code = 9, first.number = 1, first.totalDays = 100;
    Company(1, 1, 20240101, 20240630, "182");
    Accept(Row(1, "1000", 1, 2, 0));
    Accept(Row(1, "2000", 1, 0, 1));
    CompensationRecord& byLater = Row(1, "3000", 1, 4, 2);
    byLater.part[kRvFZSNpr].apportionmentCode = 8;
    byLater.part[kRvFZSPr].apportionmentCode = 8;
    Accept(byLater);
    Accept(Row(1, "4000", 1, 1, 3));
    CompensationRecord& byFirst = Row(1, "5000", 1, 4, 4);
    byFirst.part[kRvFZSNpr].apportionmentCode = 9;
    byFirst.part[kRvFZSPr].apportionmentCode = 9;
    Accept(byFirst);
    Accept(Row(1, "6000", 0, 3, 5));
    CompensationRecord& notTaxable = Row(1, "7000", 1, 0, 6);
    notTaxable.part[kRvFZSNpr].taxable = 0;
    Accept(notTaxable);
    Allocate();
    const CompanyBlock& block = *m_Store.Section(kRvFZSNpr).blocks.at(0);
    ASSERT_EQ(block.groups.size(), 6u);
    const int methods[] = {3, 4, 4, 0, 1, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(block.groups[i]->method, methods[i]) << "group " << i;
    EXPECT_EQ(block.groups[1]->apportionment, &first);
    EXPECT_EQ(block.groups[2]->apportionment, &later);
    // No trips: method 3 allocates 0 to A and its total to B.
    ExpectFigures(__LINE__, block.groups[0]->figures, "6000", "6000", "0", "6000", "0");
    // Master rows without days: nothing allocated, B the whole total.
    ExpectFigures(__LINE__, block.groups[1]->figures, "5000", kNull, "0", "5000", "0");
    ExpectFigures(__LINE__, block.groups[3]->figures, "2000", kNull, "2000", kNull, kNull);
    ExpectFigures(__LINE__, block.groups[4]->figures, "4000", kNull, kNull, "4000", kNull);
    ExpectFigures(__LINE__, block.groups[5]->figures, "1000", kNull, kNull, "1000", "1000");
    ExpectFigures(__LINE__, block.figures, "21000", "6000", "2000", "19000", "1000");
    EXPECT_EQ(Str(block.title), "Compensation as a Director of Japanese Corp.");
    EXPECT_EQ(Str(block.companyLine), "　Company Name：Alpha");
    EXPECT_EQ(Str(block.periodLine), "　Residency Period：01/01/2024 ～ 06/30/2024　TotalDays：182");
    EXPECT_EQ(Str(block.totalLabel), "Total");
}

TEST_F(FzsAllocation, ZeroDenominatorAndNullLines)
{
    // Period days equal to the days 25927 of all trips: no share, B the whole total.
    Company(1, 0, 20240101, 20240630, "2");
    Trip(20240201, 20240211, 3, "8", "2");
    Accept(Row(1, "1000", 1, 3));
    CompensationRecord& noRatio = Row(1, "5000", 0, 3);
    noRatio.part[kRvFZSNpr].denominator = 0;
    Accept(noRatio);
    Allocate();
    const AllocationGroup& g = Group(kRvFZSNpr, 0, 0);
    ASSERT_EQ(g.lines.size(), 2u);
    EXPECT_EQ(Str(g.lines[1]->lineAmount), kNull);
    ExpectFigures(__LINE__, g.figures, "1000", kNull, kNull, "1000", kNull);
    EXPECT_EQ(Str(g.employeeShare->denominatorText), "2 － 2");
    EXPECT_EQ(Str(g.employeeShare->allocated), kNull);
}

TEST_F(FzsAllocation, DuplicateCompanyCodesAndPeriodTexts)
{
    Company(5, 2, 20240101, 0, "10");
    CompanyRecord& later = Company(5, 0, 0, 0, kNull);
    later.name = Text(CString("Beta"));
    Accept(Row(5, "1000", 1, 0));
    Allocate();
    const StatusSection& npr = m_Store.Section(kRvFZSNpr);
    ASSERT_EQ(npr.blocks.size(), 2u);
    ASSERT_EQ(m_Store.Days(kRvFZSNpr).size(), 2u);
    EXPECT_TRUE(npr.blocks[0]->groups.empty());
    ExpectFigures(__LINE__, npr.blocks[0]->figures, kNull, kNull, kNull, kNull, kNull);
    EXPECT_EQ(npr.blocks[1]->groups.size(), 1u);
    // Status 2 counts as a director in the title.
    EXPECT_EQ(Str(npr.blocks[0]->title), "Compensation as a Director of Japanese Corp.");
    EXPECT_EQ(Str(npr.blocks[0]->periodLine), "　Residency Period：01/01/2024 ～ 　TotalDays：10");
    EXPECT_EQ(Str(npr.blocks[1]->periodLine), "　Residency Period：　TotalDays：");
    EXPECT_EQ(Str(npr.blocks[1]->title), "Compensation as an Employee (Including Director of Foreign Corp.)");
}

}  // namespace
