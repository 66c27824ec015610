// The allocation store, its selections and sums, and the allocation steps.
#include "DataModel/forms/module/FZS/RvFZSAllocation.h"

#include <algorithm>

namespace fzs {

namespace {

template <class R>
R& Append(OwnedList<R>& list)
{
    list.push_back(std::make_unique<R>());
    return *list.back();
}

Amount Field(const Figures& f, RvFZSFigure figure)
{
    switch (figure) {
    case RvFZSFigure::Total: return f.total;
    case RvFZSFigure::PaidInJapan: return f.paidInJapan;
    case RvFZSFigure::ColumnA: return f.columnA;
    case RvFZSFigure::ColumnB: return f.columnB;
    case RvFZSFigure::ColumnC: return f.columnC;
    }
    return Amount();
}

int IsTaxable(const CompensationRecord& row, RvFZSPart part) { return row.part[part].taxable == 1; }

bool Within(const Date& x, const Date& low, const Date& high) { return low <= x && x <= high; }

}  // namespace

Figures& Figures::operator+=(const Figures& other)
{
    total += other.total;
    paidInJapan += other.paidInJapan;
    columnA += other.columnA;
    columnB += other.columnB;
    columnC += other.columnC;
    return *this;
}

// --- the store ------------------------------------------------------------------------------

void CRvFZSAllocationStore::Clear()
{
    m_ExchangeRates.clear();
    m_Apportionments.clear();
    m_Trips.clear();
    m_Companies.clear();
    m_Compensations.clear();
    m_ExchangeRateMap.clear();
    m_ApportionmentMap.clear();
    m_CompanyMap.clear();
    m_LeftOut.clear();
    for (int p = 0; p < 2; ++p) {
        m_Sections[p] = StatusSection();
        m_Shares[p] = ShareLists();
        m_Days[p].clear();
    }
    m_Remittance = RemittanceFigures();
}

ExchangeRateRecord& CRvFZSAllocationStore::AddExchangeRate() { return Append(m_ExchangeRates); }
ApportionmentRecord& CRvFZSAllocationStore::AddApportionment() { return Append(m_Apportionments); }
TravelRecord& CRvFZSAllocationStore::AddTrip() { return Append(m_Trips); }
CompanyRecord& CRvFZSAllocationStore::AddCompany() { return Append(m_Companies); }

CompensationRecord& CRvFZSAllocationStore::AddCompensation(int row)
{
    CompensationRecord& r = Append(m_Compensations);
    r.row = row;
    return r;
}

bool CRvFZSAllocationStore::AcceptCompensation()
{
    CompensationRecord& r = *m_Compensations.back();
    r.company = FindCompany(r.companyCode);
    r.exchangeRate = FindExchangeRate(r.exchangeRateCode);
    for (PartColumns& p : r.part)
        p.apportionment = FindApportionment(p.apportionmentCode);
    bool keep = true;
    RvFZSLeftOutReason reason = RvFZSLeftOutReason::NoCompany;
    if (!r.company)
        keep = false;
    else if (r.currencyKind == 1 && !r.exchangeRate)
        keep = false, reason = RvFZSLeftOutReason::NoExchangeRate;
    else if (r.part[kRvFZSNpr].method == 4 && !r.part[kRvFZSNpr].apportionment)
        keep = false, reason = RvFZSLeftOutReason::NoNprApportionment;
    else if (r.part[kRvFZSPr].method == 4 && !r.part[kRvFZSPr].apportionment)
        keep = false, reason = RvFZSLeftOutReason::NoPrApportionment;
    if (keep)
        return true;
    m_LeftOut.push_back({r.row, reason});
    m_Compensations.pop_back();
    return false;
}

void CRvFZSAllocationStore::IndexMasters()
{
    // A stable sort, so that rows of equal numbers keep their row order and
    // every run serves the same row.
    auto byNumber = [](const auto& a, const auto& b) { return a->number < b->number; };
    std::stable_sort(m_ExchangeRates.begin(), m_ExchangeRates.end(), byNumber);
    std::stable_sort(m_Apportionments.begin(), m_Apportionments.end(), byNumber);
    m_ExchangeRateMap.clear();
    for (const auto& r : m_ExchangeRates)
        m_ExchangeRateMap[r->code.GetInt()] = r.get();
    m_ApportionmentMap.clear();
    for (const auto& r : m_Apportionments)
        m_ApportionmentMap[r->code.GetInt()] = r.get();
}

void CRvFZSAllocationStore::IndexCompanies()
{
    m_CompanyMap.clear();
    for (const auto& c : m_Companies)
        m_CompanyMap[c->code.GetInt()] = c.get();
}

namespace {
template <class M>
auto Find(const M& map, const Amount& code) -> typename M::mapped_type
{
    const auto it = map.find(code.GetInt());
    return it == map.end() ? nullptr : it->second;
}
}  // namespace

const ExchangeRateRecord* CRvFZSAllocationStore::FindExchangeRate(const Amount& code) const
{
    return Find(m_ExchangeRateMap, code);
}
const ApportionmentRecord* CRvFZSAllocationStore::FindApportionment(const Amount& code) const
{
    return Find(m_ApportionmentMap, code);
}
const CompanyRecord* CRvFZSAllocationStore::FindCompany(const Amount& code) const { return Find(m_CompanyMap, code); }

// --- factories, selections and sums ---------------------------------------------------------

AllocationGroup& AddAllocationGroup(OwnedList<AllocationGroup>& groups) { return Append(groups); }
AllocationShare& AddAllocationShare(OwnedList<AllocationShare>& shares) { return Append(shares); }
CompanyDaysRecord& AddCompanyDays(OwnedList<CompanyDaysRecord>& days) { return Append(days); }

RefList<CompanyBlock> SelectCompanyBlocks(const RefList<CompanyBlock>& blocks, int status)
{
    RefList<CompanyBlock> out;
    for (const CompanyBlock* b : blocks)
        if (b && b->company && b->company->status == status)
            out.push_back(b);
    return out;
}

RefList<AllocationGroup> SelectDidoGroups(const RefList<AllocationGroup>& groups, const CompanyRecord* company)
{
    RefList<AllocationGroup> out;
    for (const AllocationGroup* g : groups)
        if (g && g->method == 4 && g->company == company)
            out.push_back(g);
    return out;
}

RefList<CompensationRecord> SelectCompensation(const RefList<CompensationRecord>& rows, const CompanyRecord* company,
                                               RvFZSPart part, RvFZSFinalCriterion criterion)
{
    RefList<CompensationRecord> out;
    for (const CompensationRecord* r : rows) {
        if (!r || r->company != company || !IsTaxable(*r, part))
            continue;
        const int method = r->part[part].method;
        const bool allocated = method == 3 || method == 4;
        bool match = false;
        switch (criterion) {
        case RvFZSFinalCriterion::AllocatedPaidAbroad1: match = r->paidAbroad == 1 && allocated; break;
        case RvFZSFinalCriterion::AllocatedPaidInJapan: match = r->paidAbroad == 0 && allocated; break;
        case RvFZSFinalCriterion::NotAllocated: match = method == 0 || method == 1; break;
        case RvFZSFinalCriterion::ZeroShare: match = method == 1; break;
        }
        if (match)
            out.push_back(r);
    }
    return out;
}

RefList<CompensationRecord> SelectCompensationByMethod(const RefList<CompensationRecord>& rows, int method,
                                                       const CompanyRecord* company, RvFZSPart part,
                                                       const ApportionmentRecord* apportionment)
{
    RefList<CompensationRecord> out;
    for (const CompensationRecord* r : rows)
        if (r && r->company == company && IsTaxable(*r, part) && r->part[part].method == method &&
            (method != 4 || r->part[part].apportionment == apportionment))
            out.push_back(r);
    return out;
}

RefList<TravelRecord> SelectTrips(const RefList<TravelRecord>& trips, const Period& period, int category)
{
    RefList<TravelRecord> out;
    for (const TravelRecord* t : trips)
        if (t && (category == 0 || t->category == category) && period.low <= t->departure + 1 &&
            t->returnDate <= period.high)
            out.push_back(t);
    return out;
}

Amount SumBlocks(const RefList<CompanyBlock>& blocks, RvFZSFigure figure)
{
    Amount sum;
    for (const CompanyBlock* b : blocks)
        if (b)
            sum += Field(b->figures, figure);
    return sum;
}

Figures SumBlockFigures(const RefList<CompanyBlock>& blocks)
{
    Figures sum;
    for (const CompanyBlock* b : blocks)
        if (b)
            sum += b->figures;
    return sum;
}

Amount SumAllocatedGroups(const RefList<AllocationGroup>& groups)
{
    Amount sum;
    for (const AllocationGroup* g : groups)
        if (g && (g->method == 3 || g->method == 4))
            sum += g->figures.total;
    return sum;
}

Amount SumTripDays(const RefList<TravelRecord>& trips, RvFZSTripColumn column)
{
    Amount sum;
    for (const TravelRecord* t : trips)
        if (t)
            sum += column == RvFZSTripColumn::WorkedShown   ? t->workedDaysShown
                   : column == RvFZSTripColumn::Days27Shown ? t->days27Shown
                                                            : t->days29Shown;
    return sum;
}

// --- the allocation steps -------------------------------------------------------------------

Period RvFZSResidencyPeriod(const ResidencyPeriods& p, RvFZSPart part)
{
    if (part == kRvFZSPr)
        return {p.prStart, p.prEnd};
    // The ranges are inclusive, so the boundary day of a cut lies in both parts.
    if (Within(p.nprStart, p.prStart, p.prEnd))
        return {p.prEnd, p.nprEnd};
    if (Within(p.nprEnd, p.prStart, p.prEnd))
        return {p.nprStart, p.prStart};
    return {p.nprStart, p.nprEnd};
}

Period RvFZSEffectivePeriod(const Period& residency, const Period& company)
{
    const Date& s = residency.low;
    const Date& e = residency.high;
    const Date& S = company.low;
    const Date& E = company.high;
    if (s <= S && E <= e)
        return {S, E};
    if (Within(S, s, e))
        return {S, e};
    if (Within(E, s, e))
        return {s, E};
    // A company period that starts before the residency period and ends
    // after it covers it whole.
    if (!S.IsNull() && !E.IsNull() && S < s && e < E)
        return {s, e};
    return {};
}

Amount RvFZSLineAmount(const CompensationRecord& row, RvFZSPart part)
{
    const PartColumns& p = row.part[part];
    if (p.denominator.IsNullOrZero())
        return Amount();
    const Amount x = row.currencyKind != 0 ? row.amount * row.rate : row.amount;
    return CmxMulDivBCD(x, p.numerator, p.denominator, 0, CMX_ROUND_HALF);
}

Text RvFZSEnglishDate(const Date& date)
{
    if (date.IsNull())
        return Text(CString(""));
    return Text(date.GetFormat("MM/DD/YYYY", 0, 1, 1));
}

Text RvFZSPlainText(const Amount& amount) { return Text(amount.GetString(264, -1, -1, -1, 0)); }

namespace {

// One resident part of the allocation.
class CRvFZSPartAllocator {
public:
    CRvFZSPartAllocator(CRvFZSAllocationStore& store, const ResidencyPeriods& periods, RvFZSPart part)
        : m_Store(store),
          m_Part(part),
          m_Residency(RvFZSResidencyPeriod(periods, part)),
          m_Rows(RefsOf(store.Compensations())),
          m_Trips(RefsOf(store.Trips()))
    {
    }

    void Run()
    {
        StatusSection& section = m_Store.Section(m_Part);
        section.label = Text(CString("Grand Total"));
        for (const auto& company : m_Store.Companies()) {
            BuildDays(*company);
            BuildBlock(*company);
        }
        section.figures = SumBlockFigures(RefsOf(section.blocks));
    }

private:
    void BuildDays(const CompanyRecord& company)
    {
        CompanyDaysRecord& days = AddCompanyDays(m_Store.Days(m_Part));
        days.company = &company;
        const Period own{company.start[m_Part], company.end[m_Part]};
        const Period effective = RvFZSEffectivePeriod(m_Residency, own);
        for (int c = 0; c < 4; ++c) {
            const RefList<TravelRecord> trips = SelectTrips(m_Trips, effective, c == kRvFZSAllTrips ? 0 : c + 1);
            days.worked[c] = Amount(0);
            days.days27[c] = Amount(0);
            days.days29[c] = Amount(0);
            for (const TravelRecord* t : trips) {
                days.worked[c] += t->workedDays;
                days.days27[c] += t->days27;
                days.days29[c] += t->days29;
            }
        }
    }

    void BuildBlock(const CompanyRecord& company)
    {
        CompanyBlock& block = Append(m_Store.Section(m_Part).blocks);
        block.company = &company;
        block.title =
            Text(CString(company.status != 0 ? "Compensation as a Director of Japanese Corp."
                                             : "Compensation as an Employee (Including Director of Foreign Corp.)"));
        block.companyLine = CString("　Company Name：") + company.name;
        block.periodLine = CString("　Residency Period：") + PeriodText(company) + CString("　TotalDays：") +
                           RvFZSPlainText(company.days[m_Part]);
        block.totalLabel = Text(CString("Total"));
        TryGroup(block, 3, nullptr);
        for (const auto& master : m_Store.Apportionments())
            TryGroup(block, 4, master.get());
        for (int method = 0; method <= 2; ++method)
            TryGroup(block, method, nullptr);
        for (const auto& g : block.groups)
            block.figures += g->figures;
    }

    // The company's own period of the part as text; empty when both dates are null.
    Text PeriodText(const CompanyRecord& company) const
    {
        const Date& start = company.start[m_Part];
        const Date& end = company.end[m_Part];
        if (start.IsNull() && end.IsNull())
            return Text(CString(""));
        return RvFZSEnglishDate(start) + CString(" ～ ") + RvFZSEnglishDate(end);
    }

    void TryGroup(CompanyBlock& block, int method, const ApportionmentRecord* master)
    {
        const RefList<CompensationRecord> rows =
            SelectCompensationByMethod(m_Rows, method, block.company, m_Part, master);
        if (rows.empty())
            return;
        AllocationGroup& group = AddAllocationGroup(block.groups);
        group.method = method;
        group.company = block.company;
        group.apportionment = master;
        group.label = Text(CString(method >= 3 ? "Sub-Total(Alloc.)" : "Sub-Total(No Alloc.)"));
        for (const CompensationRecord* r : rows)
            AddLine(group, *r);
        if (m_Part == kRvFZSNpr && method == 4)
            SetDido(group, *master);
        if (method >= 3)
            MakeShares(group);
        SetColumns(group);
    }

    void AddLine(AllocationGroup& group, const CompensationRecord& row)
    {
        AllocationLine& line = Append(group.lines);
        line.company = group.company;
        line.group = &group;
        line.source = &row;
        line.description = row.description;
        line.amount = row.amount;
        line.paidAbroad = row.paidAbroad;
        line.paidInJapanText = row.paidInJapanText;
        line.ratioText = row.part[m_Part].ratioText;
        line.number = row.number;
        line.rate = row.rate;
        line.lineAmount = RvFZSLineAmount(row, m_Part);
        group.figures.total += line.lineAmount;
        if (line.paidAbroad == 0)
            group.figures.paidInJapan += line.lineAmount;
    }

    static void SetDido(AllocationGroup& group, const ApportionmentRecord& master)
    {
        CString label;
        label.Format("DIDO (%d)", master.number.GetInt());
        group.didoLabel = Text(label);
        group.didoDaysOut = master.businessDays;
        group.didoTotalDays = master.totalDays;
        group.didoExcludedDays = master.excludedDays;
        group.didoDaysIn = (master.totalDays - master.businessDays) - master.excludedDays;
    }

    const CompanyDaysRecord* DaysOf(const CompanyRecord* company) const
    {
        for (const auto& d : m_Store.Days(m_Part))
            if (d->company == company)
                return d.get();
        return nullptr;
    }

    void MakeShares(AllocationGroup& group)
    {
        ShareLists& lists = m_Store.Shares(m_Part);
        if (group.company->status == 0) {
            group.employeeShare = &MakeShare(lists.employee, group, 0);
        } else {
            group.treatyShare = &MakeShare(lists.treaty, group, 1);
            group.ftcShare = &MakeShare(lists.ftc, group, 2);
        }
    }

    AllocationShare& MakeShare(OwnedList<AllocationShare>& list, const AllocationGroup& group, int type)
    {
        AllocationShare& share = AddAllocationShare(list);
        share.type = type;
        share.company = group.company;
        share.group = &group;
        share.days = DaysOf(group.company);
        share.total = group.figures.total;
        Amount first, second;
        if (group.method == 3) {
            // By the travel schedule: all trips, category 2, category 1.
            static constexpr int kCategoryOf[] = {kRvFZSAllTrips, 1, 0};
            if (share.days) {
                share.numeratorDays = share.days->worked[kCategoryOf[type]];
                second = share.days->days27[kRvFZSAllTrips];
            }
            first = group.company->days[m_Part];
        } else {
            const ApportionmentRecord& m = *group.apportionment;
            share.numeratorDays = type == 0 ? m.businessDays : type == 1 ? m.treatyDays : m.ftcDays;
            first = m.totalDays;
            second = m.excludedDays;
        }
        share.denominatorDays = first - second;
        share.denominatorText = RvFZSPlainText(first) + CString(" － ") + RvFZSPlainText(second);
        if (!share.denominatorDays.IsNullOrZero())
            share.allocated = CmxRoundBCD(share.total * share.numeratorDays / share.denominatorDays, 0, CMX_ROUND_HALF);
        return share;
    }

    static void SetColumns(AllocationGroup& group)
    {
        Figures& f = group.figures;
        switch (group.method) {
        case 0: f.columnA = f.total; break;
        case 1: f.columnB = f.total; break;
        case 2: f.columnB = f.total, f.columnC = f.total; break;
        default:
            if (group.company->status == 0) {
                f.columnA = group.employeeShare->allocated;
            } else {
                f.columnA = group.treatyShare->allocated;
                f.columnC = group.ftcShare->allocated;
            }
            f.columnB = f.total - f.columnA;
            break;
        }
    }

    CRvFZSAllocationStore& m_Store;
    RvFZSPart m_Part;
    Period m_Residency;
    RefList<CompensationRecord> m_Rows;
    RefList<TravelRecord> m_Trips;
};

void ComputeRemittance(CRvFZSAllocationStore& store, const Amount& remitted)
{
    const Figures& npr = store.Section(kRvFZSNpr).figures;
    Amount* r = store.Remittance().r;
    r[0] = npr.paidInJapan;
    r[1] = remitted;
    r[2] = r[0] + r[1];
    r[3] = npr.columnB;
    r[4] = (r[2] - r[3]).MinusToZero();
    r[5] = npr.columnA;
    r[6] = r[4] < r[5] ? r[4] : r[5];
}

}  // namespace

void RvFZSAllocate(CRvFZSAllocationStore& store, const ResidencyPeriods& periods, const Amount& remitted)
{
    for (RvFZSPart part : {kRvFZSNpr, kRvFZSPr}) {
        store.Section(part) = StatusSection();
        store.Shares(part) = ShareLists();
        store.Days(part).clear();
        CRvFZSPartAllocator(store, periods, part).Run();
    }
    ComputeRemittance(store, remitted);
}

}  // namespace fzs
