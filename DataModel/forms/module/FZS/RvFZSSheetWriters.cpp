// The writers of the summary, the workpapers and the final sheets.
#include "DataModel/forms/module/FZS/RvFZSSheetWriters.h"

#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"
#include "values/util/BrelStringHelper.h"

#include <algorithm>
#include <optional>

using namespace fzs;

namespace {

// --- single items, written and read back quietly ------------------------------------------

void SetNum(int id, const Amount& value)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zSetBCDValue(id, 0, value);
}
void SetText(int id, const Text& value)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject::zSetStringValue(id, 0, value);
}
Amount NumAt(int id, int row)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetBCDValue(id, row);
}
Amount Num(int id) { return NumAt(id, 0); }
Text Str(int id)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetStringValue(id, 0);
}

Text Label(const char* text) { return Text(CString(text)); }

// The five figures of a group of the summary: total, bracketed paid in
// Japan, column A, column B, bracketed column C.
void WriteFive(int first, const Figures& f)
{
    SetNum(first, f.total);
    SetText(first + 1, RvFZSBracketText(f.paidInJapan));
    SetNum(first + 2, f.columnA);
    SetNum(first + 3, f.columnB);
    SetText(first + 4, RvFZSBracketText(f.columnC));
}

// The employee, director and section groups of a part, from the first ID on.
void WriteSectionGroups(const StatusSection& section, int first)
{
    const RefList<CompanyBlock> blocks = RefsOf(section.blocks);
    WriteFive(first, SumBlockFigures(SelectCompanyBlocks(blocks, 0)));
    WriteFive(first + 5, SumBlockFigures(SelectCompanyBlocks(blocks, 1)));
    WriteFive(first + 10, section.figures);
}

// --- workpaper page 1 ---------------------------------------------------------------------

struct Page1Ids {
    int group, heading, description, amount, paidText, ratio, number, rate, yen;
    int paidBracket;  // -1 on the PR page
    int columnA, columnB, columnC, label;
};
constexpr Page1Ids kPage1[2] = {
    {26123, 26110, 26111, 26112, 26113, 26114, 26115, 26116, 26117, 26118, 26119, 26120, 26121, 26122},
    {26194, 26182, 26183, 26184, 26185, 26186, 26187, 26188, 26189, -1, 26190, 26191, 26192, 26193},
};

class CRvFZSPage1Writer {
public:
    CRvFZSPage1Writer(const StatusSection& section, RvFZSPart part)
        : m_Section(section), m_Ids(kPage1[part]), m_List(m_Ids.group)
    {
    }

    void Run()
    {
        for (const auto& block : m_Section.blocks) {
            Heading(block->title);
            Heading(block->companyLine);
            Heading(block->periodLine);
            m_List.Append();
            for (const auto& group : block->groups) {
                for (const auto& line : group->lines)
                    Line(*line);
                FiguresLine(group->label, group->figures);
                m_List.Append();
            }
            FiguresLine(block->totalLabel, block->figures);
            m_List.Append();
        }
        FiguresLine(m_Section.label, m_Section.figures);
    }

private:
    void Heading(const Text& text) { m_List.Text(m_Ids.heading, m_List.Append(), text); }

    void Line(const AllocationLine& line)
    {
        const int row = m_List.Append();
        m_List.Text(m_Ids.description, row, line.description);
        m_List.Amount(m_Ids.amount, row, line.amount);
        m_List.Text(m_Ids.paidText, row, line.paidInJapanText);
        m_List.Text(m_Ids.ratio, row, line.ratioText);
        m_List.Amount(m_Ids.number, row, line.number);
        m_List.Amount(m_Ids.rate, row, line.rate);
        m_List.Amount(m_Ids.yen, row, line.lineAmount);
    }

    // A subtotal, block total or grand total line.
    void FiguresLine(const Text& label, const Figures& f)
    {
        const int row = m_List.Append();
        m_List.Text(m_Ids.label, row, label);
        m_List.Amount(m_Ids.yen, row, f.total);
        if (m_Ids.paidBracket > 0)
            m_List.Text(m_Ids.paidBracket, row, RvFZSBracketText(f.paidInJapan));
        m_List.Amount(m_Ids.columnA, row, f.columnA);
        m_List.Amount(m_Ids.columnB, row, f.columnB);
        m_List.Text(m_Ids.columnC, row, RvFZSBracketText(f.columnC));
    }

    const StatusSection& m_Section;
    const Page1Ids& m_Ids;
    CRvListBuilder m_List;
};

// --- workpaper page 2 ---------------------------------------------------------------------

// The exchange-rate group and the employee, treaty and FTC share groups; the
// members of each group are the IDs just below it.
struct Page2Ids {
    int rates;
    int shares[3];
};
constexpr Page2Ids kPage2[2] = {{26132, {26137, 26142, 26147}}, {26203, {26208, 26213, 26218}}};

void WritePage2(const CRvFZSAllocationStore& store, RvFZSPart part)
{
    const Page2Ids& ids = kPage2[part];
    CRvListBuilder rates(ids.rates);
    CRvListBuilder employee(ids.shares[0]);
    CRvListBuilder treaty(ids.shares[1]);
    CRvListBuilder ftc(ids.shares[2]);

    const int m = ids.rates - 6;
    for (const auto& r : store.ExchangeRates()) {
        const int row = rates.Append();
        rates.Amount(m, row, r->number);
        rates.Amount(m + 1, row, r->rate);
        rates.Text(m + 2, row, r->rateCalcText);
        rates.Text(m + 3, row, r->fromText);
        rates.Text(m + 4, row, r->toText);
        rates.Text(m + 5, row, r->currency);
    }
    const ShareLists& shares = store.Shares(part);
    const OwnedList<AllocationShare>* lists[3] = {&shares.employee, &shares.treaty, &shares.ftc};
    CRvListBuilder* builders[3] = {&employee, &treaty, &ftc};
    for (int k = 0; k < 3; ++k) {
        const int s = ids.shares[k] - 4;
        for (const auto& share : *lists[k]) {
            const int row = builders[k]->Append();
            builders[k]->Amount(s, row, share->total);
            builders[k]->Amount(s + 1, row, share->numeratorDays);
            builders[k]->Text(s + 2, row, share->denominatorText);
            builders[k]->Amount(s + 3, row, share->allocated);
        }
    }
}

// --- workpaper page 3 ---------------------------------------------------------------------

// The period item, the page-row group (3 members), the travel group (5) and
// the company group (18); members are the IDs just below their group.
struct Page3Ids {
    int period, page, travel, company;
};
constexpr Page3Ids kPage3[2] = {{26150, 26154, 26160, 26179}, {26221, 26225, 26231, 26250}};

constexpr const char* kCategoryLabels[3] = {"Certain Tax Treaty Countries(Resource for FTC)",
                                            "Certain Tax Treaty Countries", "Other Countries"};

void WritePage3(const CRvFZSAllocationStore& store, const ResidencyPeriods& periods, RvFZSPart part)
{
    const Page3Ids& ids = kPage3[part];
    CRvListBuilder page(ids.page);
    CRvListBuilder travel(ids.travel);
    CRvListBuilder companies(ids.company);

    const int t = ids.travel - 5;
    for (const auto& trip : store.Trips()) {
        const int row = travel.Append();
        travel.Text(t, row, trip->periodText);
        travel.Text(t + 1, row, trip->text);
        travel.Amount(t + 2, row, trip->workedDaysShown);
        travel.Amount(t + 3, row, trip->days27Shown);
        travel.Amount(t + 4, row, trip->days29Shown);
    }
    const RefList<TravelRecord> trips = RefsOf(store.Trips());
    const int p = ids.page - 3;
    const int pageRow = page.Append();
    page.Amount(p, pageRow, SumTripDays(trips, RvFZSTripColumn::WorkedShown));
    page.Amount(p + 1, pageRow, SumTripDays(trips, RvFZSTripColumn::Days27Shown));
    page.Amount(p + 2, pageRow, SumTripDays(trips, RvFZSTripColumn::Days29Shown));

    if (part == kRvFZSNpr)
        SetText(ids.period, RvFZSPeriodText(periods.nprStart, periods.nprEnd, "MM/DD/YYYY"));
    else
        SetText(ids.period, RvFZSPeriodText(periods.prStart, periods.prEnd, "MM/DD/YYYY"));

    const int c = ids.company - 18;
    for (const auto& days : store.Days(part)) {
        const CompanyRecord& company = *days->company;
        const int row = companies.Append();
        companies.Text(c, row, company.name);
        companies.Text(c + 1, row, RvFZSPeriodText(company.start[part], company.end[part], "MM/DD/YYYY"));
        // An employee's row leaves the three category blocks empty.
        for (int k = company.status != 0 ? 0 : kRvFZSAllTrips; k <= kRvFZSAllTrips; ++k) {
            const int b = c + 2 + 4 * k;
            companies.Text(b, row, Label(k == kRvFZSAllTrips ? "Total" : kCategoryLabels[k]));
            companies.Amount(b + 1, row, days->worked[k]);
            companies.Amount(b + 2, row, days->days27[k]);
            companies.Amount(b + 3, row, days->days29[k]);
        }
    }
}

// --- final sheets -------------------------------------------------------------------------

// One final sheet: its part and company status, the page group and its first
// member, the detail groups K (allocated, paid in Japan), G (allocated, paid
// abroad) and N (not allocated) with their detail kinds, and on FZS_0700 the
// DIDO group. A detail group's six members are the IDs just below it; the
// three grand-total members are the last three of the page group.
struct FinalSheet {
    RvFZSPart part;
    int status;
    int page;
    int pageFirst;
    int lists[3];
    int kinds[3];
    int dido;
    int didoKind;
};
constexpr FinalSheet kFinal[4] = {
    {kRvFZSNpr, 0, 26267, 26253, {26274, 26281, 26288}, {157, 158, 159}, 26296, 160},
    {kRvFZSNpr, 1, 26311, 26299, {26318, 26325, 26332}, {161, 162, 163}, -1, -1},
    {kRvFZSPr, 0, 26346, 26335, {26353, 26360, 26367}, {164, 165, 166}, -1, -1},
    {kRvFZSPr, 1, 26381, 26370, {26388, 26395, 26402}, {167, 168, 169}, -1, -1},
};
enum { kK = 0, kG = 1, kN = 2 };

// Lines per page of a detail kind; a kind that the table does not know
// counts one line per page, so that the paging never divides by zero.
int LinesOnPage(int kind) { return std::max(1, RvxGetMeisaiNumberOfLinesOnPage(kind)); }

int PagesFor(std::size_t items, int lines) { return static_cast<int>((items + lines - 1) / lines); }

class CRvFZSFinalSheetWriter {
public:
    CRvFZSFinalSheetWriter(const CRvFZSAllocationStore& store, const FinalSheet& sheet)
        : m_Store(store),
          m_Sheet(sheet),
          m_Page(sheet.page),
          m_Lists{CRvListBuilder(sheet.lists[kK]), CRvListBuilder(sheet.lists[kG]), CRvListBuilder(sheet.lists[kN])}
    {
        if (sheet.dido > 0)
            m_Dido.emplace(sheet.dido);
        for (int k = 0; k < 3; ++k)
            m_Lines[k] = LinesOnPage(sheet.kinds[k]);
        m_DidoLines = sheet.dido > 0 ? LinesOnPage(sheet.didoKind) : 1;
    }

    void Run()
    {
        for (const auto& company : m_Store.Companies())
            if (company->status == m_Sheet.status)
                WriteCompany(*company);
    }

private:
    void WriteCompany(const CompanyRecord& company)
    {
        const CompanyBlock* block = BlockOf(company);
        if (!block)
            return;
        const RefList<CompensationRecord> rows = RefsOf(m_Store.Compensations());
        const RvFZSPart part = m_Sheet.part;
        const RefList<CompensationRecord> lists[3] = {
            SelectCompensation(rows, &company, part, RvFZSFinalCriterion::AllocatedPaidInJapan),
            SelectCompensation(rows, &company, part, RvFZSFinalCriterion::AllocatedPaidAbroad1),
            SelectCompensation(rows, &company, part,
                               part == kRvFZSNpr ? RvFZSFinalCriterion::ZeroShare : RvFZSFinalCriterion::NotAllocated)};
        const RefList<AllocationGroup> groups = RefsOf(block->groups);
        const RefList<AllocationGroup> dido = m_Dido ? SelectDidoGroups(groups, &company) : RefList<AllocationGroup>();

        int pages = 0;
        for (int k = 0; k < 3; ++k)
            pages = std::max(pages, PagesFor(lists[k].size(), m_Lines[k]));
        // The DIDO list always has its travel-schedule row.
        if (m_Dido)
            pages = std::max(pages, static_cast<int>(dido.size()) / m_DidoLines + 1);

        for (int k = 0; k < 3; ++k)
            for (const CompensationRecord* r : lists[k])
                WriteDetail(k, *r);
        WritePages(company, *block, pages);
        if (m_Dido)
            WriteDido(company, *block, dido);

        m_Base += pages;
        for (int k = 0; k < 3; ++k)
            m_Lists[k].Size(m_Base * m_Lines[k]);
        if (m_Dido)
            m_Dido->Size(m_Base * m_DidoLines);
    }

    const CompanyBlock* BlockOf(const CompanyRecord& company) const
    {
        for (const auto& b : m_Store.Section(m_Sheet.part).blocks)
            if (b->company == &company)
                return b.get();
        return nullptr;
    }

    void WriteDetail(int list, const CompensationRecord& r)
    {
        CRvListBuilder& b = m_Lists[list];
        const int m = m_Sheet.lists[list] - 6;
        const int row = b.Append();
        b.Text(m, row, r.description);
        b.Text(m + 1, row, CurrencyText(r));
        b.Amount(m + 2, row, r.amount);
        b.Text(m + 3, row, r.part[m_Sheet.part].ratioText);
        b.Amount(m + 4, row, r.rate);
        b.Amount(m + 5, row, RvFZSLineAmount(r, m_Sheet.part));
    }

    static Text CurrencyText(const CompensationRecord& r)
    {
        if (r.currencyKind == 0)
            return Label("JPY");
        return r.exchangeRate ? r.exchangeRate->currency : Text();
    }

    // The sum of a list's amounts in yen over the company's own rows: from
    // its first row (the page base times the lines) to the last.
    Amount SumOf(int list) const { return CmxSum(m_Sheet.lists[list] - 1, m_Base * m_Lines[list], -1); }

    void WritePages(const CompanyRecord& company, const CompanyBlock& block, int pages)
    {
        const int f = m_Sheet.pageFirst;
        const RvFZSPart part = m_Sheet.part;
        int first = -1;
        for (int q = 0; q < pages; ++q) {
            const int row = m_Page.Append();
            if (q > 0) {
                for (int m = f; m < f + 3; ++m)
                    m_Page.Copy(m, row, m, first);
                continue;
            }
            first = row;
            m_Page.Text(f, row, company.name);
            m_Page.Text(f + 1, row, RvFZSPeriodText(company.start[part], company.end[part], "YYYY/MM/DD"));
            m_Page.Amount(f + 2, row, company.days[part]);
            const Amount k = SumOf(kK), g = SumOf(kG), n = SumOf(kN);
            m_Page.Amount(f + 3, row, k);
            m_Page.Amount(f + 4, row, g);
            m_Page.Amount(f + 5, row, k + g);
            m_Page.Amount(f + 6, row, n);
            WriteFurther(block, row, k + g, n);
        }
    }

    // The figures after the sums, which differ by sheet.
    void WriteFurther(const CompanyBlock& block, int row, const Amount& both, const Amount& notAllocated)
    {
        const int f = m_Sheet.pageFirst + 7;
        const Figures& fig = block.figures;
        if (m_Sheet.part == kRvFZSNpr && m_Sheet.status == 0) {
            m_Page.Amount(f, row, both);
            m_Page.Amount(f + 1, row, SumAllocatedGroups(RefsOf(block.groups)));
            m_Page.Amount(f + 2, row, notAllocated);
            m_Page.Amount(f + 3, row, fig.columnB);
        } else if (m_Sheet.part == kRvFZSNpr) {
            m_Page.Amount(f, row, notAllocated);
            m_Page.Amount(f + 1, row, fig.columnB);
        } else {
            m_Page.Amount(f, row, fig.total);
        }
    }

    const CompanyDaysRecord* NprDaysOf(const CompanyRecord& company) const
    {
        for (const auto& d : m_Store.Days(kRvFZSNpr))
            if (d->company == &company)
                return d.get();
        return nullptr;
    }

    void WriteDido(const CompanyRecord& company, const CompanyBlock& block, const RefList<AllocationGroup>& dido)
    {
        const AllocationGroup* y = nullptr;
        for (const auto& g : block.groups)
            if (g->method == 3) {
                y = g.get();
                break;
            }
        const CompanyDaysRecord* days = NprDaysOf(company);
        const Amount out = days ? days->worked[kRvFZSAllTrips] : Amount();
        const Amount excluded = days ? days->days27[kRvFZSAllTrips] : Amount();
        // The period days of the company's first page row, the page of this row.
        const int row = m_Dido->Append();
        const Amount periodDays = NumAt(m_Sheet.pageFirst + 2, row / m_DidoLines);
        WriteDidoRow(row, Label("DIDO (CY)"), periodDays - out - excluded, out, excluded, periodDays,
                     y ? y->figures.total : Amount(), y ? y->figures.columnB : Amount());
        for (const AllocationGroup* g : dido)
            WriteDidoRow(m_Dido->Append(), g->didoLabel, g->didoDaysIn, g->didoDaysOut, g->didoExcludedDays,
                         g->didoTotalDays, g->figures.total, g->figures.columnB);
    }

    void WriteDidoRow(int row, const Text& label, const Amount& in, const Amount& out, const Amount& excluded,
                      const Amount& totalDays, const Amount& total, const Amount& japanSource)
    {
        const int m = m_Sheet.dido - 7;
        m_Dido->Text(m, row, label);
        m_Dido->Amount(m + 1, row, in);
        m_Dido->Amount(m + 2, row, out);
        m_Dido->Amount(m + 3, row, excluded);
        m_Dido->Amount(m + 4, row, total);
        m_Dido->Text(m + 5, row, RvFZSDidoFormula(in, totalDays, excluded));
        m_Dido->Amount(m + 6, row, japanSource);
    }

    const CRvFZSAllocationStore& m_Store;
    const FinalSheet& m_Sheet;
    CRvListBuilder m_Page;
    CRvListBuilder m_Lists[3];
    std::optional<CRvListBuilder> m_Dido;
    int m_Lines[3] = {1, 1, 1};
    int m_DidoLines = 1;
    int m_Base = 0;  // pages written so far
};

// The sheet that the walk over the compensation records chooses for the
// grand total: FZS_0700 at the first NPR row of an employee, else the first
// of NPR directors, PR employees and PR directors that a row was seen of,
// else FZS_0700.
int GrandTotalSheet(const CRvFZSAllocationStore& store)
{
    bool nprDirectors = false, prEmployees = false, prDirectors = false;
    for (const auto& r : store.Compensations()) {
        const int s = r->company ? r->company->status : -1;
        const bool npr = r->part[kRvFZSNpr].taxable == 1;
        const bool pr = r->part[kRvFZSPr].taxable == 1;
        if (s == 0 && npr)
            return 0;
        if (s == 1 && npr)
            nprDirectors = true;
        else if (s == 0 && pr)
            prEmployees = true;
        else if (s == 1 && pr)
            prDirectors = true;
    }
    return nprDirectors ? 1 : prEmployees ? 2 : prDirectors ? 3 : 0;
}

// The grand total goes to the chosen sheet; when that sheet has no page (its
// companies have nothing to print), to the first of the four that has one,
// so that the taxable compensation of the year is always on the statement
// while any sheet has a page.
void WriteGrandTotal(const CRvFZSAllocationStore& store)
{
    int sheet = GrandTotalSheet(store);
    if (RvRowCount(kFinal[sheet].page) <= 0) {
        sheet = -1;
        for (int s = 0; s < 4 && sheet < 0; ++s)
            if (RvRowCount(kFinal[s].page) > 0)
                sheet = s;
        if (sheet < 0)
            return;
    }
    const int first = kFinal[sheet].page - 3;
    SetNum(first, store.Section(kRvFZSNpr).figures.columnB + store.Section(kRvFZSPr).figures.total);
    SetNum(first + 1, store.Remittance().r[6]);
    SetNum(first + 2, Num(first) + Num(first + 1));
}

}  // namespace

// --- texts --------------------------------------------------------------------------------

Text RvFZSBracketText(const Amount& amount)
{
    if (amount.IsNull())
        return Text();
    return Text(CString("[") + amount.GetString(64, -1, -1, -1, 0) + CString("]"));
}

Text RvFZSPeriodText(const Date& start, const Date& end, const char* format)
{
    if (start.IsNull() && end.IsNull())
        return Text();
    return Text(start.GetFormat(format, 0, 1, 1) + CString(" ～ ") + end.GetFormat(format, 0, 1, 1));
}

Text RvFZSDidoFormula(const Amount& daysIn, const Amount& totalDays, const Amount& excludedDays)
{
    const auto t = [](const Amount& x) {
        return CBrelStringHelper::Format("%3s", x.GetString(264, -1, -1, -1, 0).GetString());
    };
    return Text(CString(" × ") + t(daysIn) + CString(" / ( ") + t(totalDays) + CString(" － ") + t(excludedDays) +
                CString(" ) ＝"));
}

// --- the writers --------------------------------------------------------------------------

void RvFZSWriteSummary(const CRvFZSAllocationStore& store)
{
    const Figures& npr = store.Section(kRvFZSNpr).figures;
    const Figures& pr = store.Section(kRvFZSPr).figures;
    WriteSectionGroups(store.Section(kRvFZSNpr), 26058);
    for (int i = 0; i < 7; ++i)
        SetNum(26073 + i, store.Remittance().r[i]);
    SetNum(26080, Num(26079) + Num(26071));
    WriteSectionGroups(store.Section(kRvFZSPr), 26081);
    SetNum(26096, Num(26091));
    SetNum(26097, Num(26080));
    SetNum(26098, Num(26079));
    SetNum(26099, Num(26071));
    SetText(26100, Str(26072));
    SetNum(26101, Num(26096));
    SetNum(26102, Num(26093));
    SetNum(26103, Num(26094));
    SetText(26104, Str(26095));
    SetNum(26105, Num(26097) + Num(26101));
    SetNum(26106, Num(26098) + Num(26102));
    SetNum(26107, Num(26099) + Num(26103));
    SetText(26108, RvFZSBracketText(npr.columnC + pr.columnC));
}

void RvFZSWriteWorkpapers(const CRvFZSAllocationStore& store, const ResidencyPeriods& periods)
{
    for (RvFZSPart part : {kRvFZSNpr, kRvFZSPr}) {
        CRvFZSPage1Writer(store.Section(part), part).Run();
        WritePage2(store, part);
        WritePage3(store, periods, part);
    }
}

void RvFZSWriteFinalSheets(const CRvFZSAllocationStore& store)
{
    for (const FinalSheet& sheet : kFinal)
        CRvFZSFinalSheetWriter(store, sheet).Run();
    WriteGrandTotal(store);
}
