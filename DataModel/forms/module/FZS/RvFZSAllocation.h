// The compensation allocation of the foreign module, as plain records that
// know nothing of the item registry: the engine item loads the rows of the
// masters, the travel schedule and the compensation input sheet into an
// allocation store, the allocator splits every taxable compensation row into
// its foreign-source part (column A), its Japan-source part (column B) and the
// part that is a resource of the foreign tax credit (column C), by company,
// method and resident part, and works out the remitted part of the NPR
// foreign-source compensation. Tests feed the store records directly.
//
// Usage:
//     CRvFZSAllocationStore store;
//     CompanyRecord& company = store.AddCompany();
//     company.code = 1; ...
//     store.IndexCompanies();
//     CompensationRecord& row = store.AddCompensation(0);
//     row.companyCode = 1; ...
//     store.AcceptCompensation();
//     RvFZSAllocate(store, periods, remitted);
//     store.Section(kRvFZSNpr).columnB ...
//
// Amounts follow the null rules of the decimal type: sums start null and add
// with +=, so an empty list or all-null fields give null. Every record is made
// with all its values null. A record keeps its address until the store is
// cleared: the lists own their records through pointers and never move them.
#pragma once

#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace fzs {

using Amount = CCmxIsValueBCD;
using Text = CCmxIsValueString;
using Date = CCmxIsValueFmDate;

// The two resident parts, in the order they are allocated.
enum RvFZSPart { kRvFZSNpr = 0, kRvFZSPr = 1 };

// An owning list whose records keep their addresses.
template <class R>
using OwnedList = std::vector<std::unique_ptr<R>>;
// A selection: non-owning references in source order.
template <class R>
using RefList = std::vector<const R*>;

// --- input records --------------------------------------------------------------------------

// One row of the exchange-rate master.
struct ExchangeRateRecord {
    Amount code;    // its int value is the lookup key
    Amount number;  // sort key
    Text currency;
    Text rateCalcText;
    Text fromText;
    Text toText;
    Amount rate;
};

// One row of the apportionment master.
struct ApportionmentRecord {
    Amount code;          // lookup key
    Amount number;        // sort key
    Amount businessDays;  // days out
    Amount totalDays;
    Amount excludedDays;
    Amount ftcDays;     // director FTC share
    Amount treatyDays;  // director treaty share
};

// One travel row in use.
struct TravelRecord {
    Text periodText;
    Date departure;
    Date returnDate;
    Text text;
    int category = 0;  // 1, 2 or 3
    Amount workedDays;
    Amount workedDaysShown;
    Amount days27;
    Amount days27Shown;
    Amount days29;
    Amount days29Shown;
};

// One company row.
struct CompanyRecord {
    Amount code;  // lookup key
    Text name;
    int status = 0;  // 0 employee, otherwise director
    Date start[2];   // NP and P start
    Date end[2];     // NP and P end
    Amount days[2];  // NP and P days
};

// The columns of a compensation row for one resident part.
struct PartColumns {
    Amount apportionmentCode;
    const ApportionmentRecord* apportionment = nullptr;
    CCmxIsValueBOOL taxable;
    Text ratioText;
    Amount numerator;
    Amount denominator;
    int method = 0;
};

// One compensation row in use whose references were found.
struct CompensationRecord {
    int row = 0;  // row index on the input sheet
    Amount companyCode;
    const CompanyRecord* company = nullptr;
    Amount exchangeRateCode;
    const ExchangeRateRecord* exchangeRate = nullptr;
    Text description;
    Amount amount;
    int paidAbroad = 0;  // 0 paid in Japan ("Yes")
    Text paidInJapanText;
    int currencyKind = 0;  // 0 yen, 1 converted by the exchange-rate row
    Amount number;
    Amount rate;
    PartColumns part[2];  // NPR, PR
};

// Why a compensation row in use was left out of every figure.
enum class RvFZSLeftOutReason { NoCompany, NoExchangeRate, NoNprApportionment, NoPrApportionment };

struct LeftOutRow {
    int row;
    RvFZSLeftOutReason reason;
};

// --- derived records ------------------------------------------------------------------------

// The five figures of a group, a block and a section.
struct Figures {
    Amount total;
    Amount paidInJapan;
    Amount columnA;
    Amount columnB;
    Amount columnC;
    Figures& operator+=(const Figures& other);
};

// The days of a company in one resident part: worked days, days 25927 and
// days 25929, for the trip categories 1, 2, 3 (index 0 to 2) and all trips
// (index 3). Each is 0 when no trip counts.
struct CompanyDaysRecord {
    const CompanyRecord* company = nullptr;
    Amount worked[4];
    Amount days27[4];
    Amount days29[4];
};
inline constexpr int kRvFZSAllTrips = 3;

struct AllocationGroup;

// The day-based share of a group of method 3 or 4.
struct AllocationShare {
    int type = 0;  // 0 employee, 1 director treaty share, 2 director FTC share
    const CompanyRecord* company = nullptr;
    const AllocationGroup* group = nullptr;
    const CompanyDaysRecord* days = nullptr;
    Amount total;
    Amount numeratorDays;
    Amount denominatorDays;
    Text denominatorText;
    Amount allocated;
};

// The three share lists of a part.
struct ShareLists {
    OwnedList<AllocationShare> employee;
    OwnedList<AllocationShare> treaty;
    OwnedList<AllocationShare> ftc;
};

// One compensation row in a group.
struct AllocationLine {
    const CompanyRecord* company = nullptr;
    const AllocationGroup* group = nullptr;
    const CompensationRecord* source = nullptr;
    Text description;
    Amount amount;
    int paidAbroad = 0;
    Text paidInJapanText;
    Text ratioText;
    Amount number;
    Amount rate;
    Amount lineAmount;
};

// The lines of one company with one method (and for method 4 one master row).
struct AllocationGroup {
    int method = 0;
    const CompanyRecord* company = nullptr;
    const ApportionmentRecord* apportionment = nullptr;
    const AllocationShare* employeeShare = nullptr;
    const AllocationShare* treatyShare = nullptr;
    const AllocationShare* ftcShare = nullptr;
    OwnedList<AllocationLine> lines;
    Text label;
    Figures figures;
    Text didoLabel;  // NPR and method 4 only
    Amount didoDaysIn;
    Amount didoTotalDays;
    Amount didoDaysOut;
    Amount didoExcludedDays;
};

// One company in one part.
struct CompanyBlock {
    const CompanyRecord* company = nullptr;
    Text title;
    Text companyLine;
    Text periodLine;
    OwnedList<AllocationGroup> groups;
    Text totalLabel;
    Figures figures;
};

// One part.
struct StatusSection {
    OwnedList<CompanyBlock> blocks;
    Text label;
    Figures figures;
};

// R0 to R6 of the NPR part.
struct RemittanceFigures {
    Amount r[7];
};

// The residency periods of the basic data.
struct ResidencyPeriods {
    Date nprStart, nprEnd;
    Date prStart, prEnd;
};

// An inclusive date range; both ends null for no period.
struct Period {
    Date low;
    Date high;
};

// The criteria of the final sheets' compensation selections.
enum class RvFZSFinalCriterion {
    AllocatedPaidAbroad1,  // paid-abroad code 1, method 3 or 4
    AllocatedPaidInJapan,  // paid-abroad code 0, method 3 or 4
    NotAllocated,          // method 0 or 1
    ZeroShare,             // method 1
};

// Which figure a sum over blocks takes.
enum class RvFZSFigure { Total, PaidInJapan, ColumnA, ColumnB, ColumnC };
// Which shown day column a sum over trips takes.
enum class RvFZSTripColumn { WorkedShown, Days27Shown, Days29Shown };

// --- the store ------------------------------------------------------------------------------

class CRvFZSAllocationStore {
public:
    // Empties every list and map and resets R0 to R6.
    void Clear();

    // Input records, appended in load order.
    ExchangeRateRecord& AddExchangeRate();
    ApportionmentRecord& AddApportionment();
    TravelRecord& AddTrip();
    CompanyRecord& AddCompany();
    // A compensation row of the given row index; AcceptCompensation looks up
    // its references and keeps it, or drops it and notes why.
    CompensationRecord& AddCompensation(int row);
    bool AcceptCompensation();

    // Sorts both masters by number (stably, a null number first) and enters
    // them into their maps in sorted order, the last row of a code serving.
    void IndexMasters();
    // Enters the companies into their map in row order, the last row of a
    // code serving.
    void IndexCompanies();

    const ExchangeRateRecord* FindExchangeRate(const Amount& code) const;
    const ApportionmentRecord* FindApportionment(const Amount& code) const;
    const CompanyRecord* FindCompany(const Amount& code) const;

    const OwnedList<ExchangeRateRecord>& ExchangeRates() const { return m_ExchangeRates; }
    const OwnedList<ApportionmentRecord>& Apportionments() const { return m_Apportionments; }
    const OwnedList<TravelRecord>& Trips() const { return m_Trips; }
    const OwnedList<CompanyRecord>& Companies() const { return m_Companies; }
    const OwnedList<CompensationRecord>& Compensations() const { return m_Compensations; }
    // The rows in use left out of the last run, in row order, with the reason.
    const std::vector<LeftOutRow>& LeftOut() const { return m_LeftOut; }

    // What the allocation builds.
    StatusSection& Section(RvFZSPart part) { return m_Sections[part]; }
    const StatusSection& Section(RvFZSPart part) const { return m_Sections[part]; }
    ShareLists& Shares(RvFZSPart part) { return m_Shares[part]; }
    const ShareLists& Shares(RvFZSPart part) const { return m_Shares[part]; }
    OwnedList<CompanyDaysRecord>& Days(RvFZSPart part) { return m_Days[part]; }
    const OwnedList<CompanyDaysRecord>& Days(RvFZSPart part) const { return m_Days[part]; }
    RemittanceFigures& Remittance() { return m_Remittance; }
    const RemittanceFigures& Remittance() const { return m_Remittance; }

private:
    OwnedList<ExchangeRateRecord> m_ExchangeRates;
    OwnedList<ApportionmentRecord> m_Apportionments;
    OwnedList<TravelRecord> m_Trips;
    OwnedList<CompanyRecord> m_Companies;
    OwnedList<CompensationRecord> m_Compensations;
    std::unordered_map<int, const ExchangeRateRecord*> m_ExchangeRateMap;
    std::unordered_map<int, const ApportionmentRecord*> m_ApportionmentMap;
    std::unordered_map<int, const CompanyRecord*> m_CompanyMap;
    std::vector<LeftOutRow> m_LeftOut;
    StatusSection m_Sections[2];
    ShareLists m_Shares[2];
    OwnedList<CompanyDaysRecord> m_Days[2];
    RemittanceFigures m_Remittance;
};

// --- factories, selections and sums ---------------------------------------------------------

// Each appends a record with all its values null and returns it.
AllocationGroup& AddAllocationGroup(OwnedList<AllocationGroup>& groups);
AllocationShare& AddAllocationShare(OwnedList<AllocationShare>& shares);
CompanyDaysRecord& AddCompanyDays(OwnedList<CompanyDaysRecord>& days);

// Non-owning references in source order; a missing entry is skipped.
template <class R>
RefList<R> RefsOf(const OwnedList<R>& list)
{
    RefList<R> refs;
    for (const auto& r : list)
        refs.push_back(r.get());
    return refs;
}
// The blocks whose company's status equals status (0 or 1; 2 matches neither).
RefList<CompanyBlock> SelectCompanyBlocks(const RefList<CompanyBlock>& blocks, int status);
// The method-4 groups of a company.
RefList<AllocationGroup> SelectDidoGroups(const RefList<AllocationGroup>& groups, const CompanyRecord* company);
// The compensation rows of a company taxable in the part that meet the
// criterion of the final sheets.
RefList<CompensationRecord> SelectCompensation(const RefList<CompensationRecord>& rows, const CompanyRecord* company,
                                               RvFZSPart part, RvFZSFinalCriterion criterion);
// The rows of a company taxable in the part with the method; for method 4
// also with the master row of the part.
RefList<CompensationRecord> SelectCompensationByMethod(const RefList<CompensationRecord>& rows, int method,
                                                       const CompanyRecord* company, RvFZSPart part,
                                                       const ApportionmentRecord* apportionment);
// The trips of the category (1, 2, 3; 0 any) within [low, high]: the day
// after departure on or after low and the return on or before high. A trip
// lies within a period only as a whole.
RefList<TravelRecord> SelectTrips(const RefList<TravelRecord>& trips, const Period& period, int category);

// Sums from null with +=.
Amount SumBlocks(const RefList<CompanyBlock>& blocks, RvFZSFigure figure);
// The five figures summed over the blocks.
Figures SumBlockFigures(const RefList<CompanyBlock>& blocks);
// The totals of the groups of methods 3 and 4.
Amount SumAllocatedGroups(const RefList<AllocationGroup>& groups);
Amount SumTripDays(const RefList<TravelRecord>& trips, RvFZSTripColumn column);

// --- the allocation steps -------------------------------------------------------------------

// The residency period of the part: the PR period, or the NPR period less the
// PR period.
Period RvFZSResidencyPeriod(const ResidencyPeriods& periods, RvFZSPart part);
// The company's own period cut to the residency period; a company period
// that encloses the residency period gives the residency period.
Period RvFZSEffectivePeriod(const Period& residency, const Period& company);
// A compensation row's amount for the part in yen: the amount (times the
// rate in a foreign currency) times the part's numerator over its
// denominator, the product formed first and rounded once, half away from
// zero; null for a null or 0 denominator.
Amount RvFZSLineAmount(const CompensationRecord& row, RvFZSPart part);
// The date as "MM/DD/YYYY", empty for a null date.
Text RvFZSEnglishDate(const Date& date);
// An amount in the plain text form.
Text RvFZSPlainText(const Amount& amount);

// Allocates the NPR part, then the PR part, then R0 to R6, into the store.
void RvFZSAllocate(CRvFZSAllocationStore& store, const ResidencyPeriods& periods, const Amount& remitted);

}  // namespace fzs
