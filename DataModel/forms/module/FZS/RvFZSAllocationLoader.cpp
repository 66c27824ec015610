// The loader of the compensation allocation's records.
#include "DataModel/forms/module/FZS/RvFZSAllocationLoader.h"

#include "fields/IDObject.h"

using namespace fzs;

namespace {

Amount Num(int id, int row) { return CIDObject::zGetBCDValue(id, row); }
Text Str(int id, int row) { return CIDObject::zGetStringValue(id, row); }
Date DateAt(int id, int row) { return CIDObject::zGetDateValue(id, row); }
int IsTrue(int id, int row) { return CIDObject::zGetBOOLValue(id, row) == 1; }

// The rows of a row group; a negative count counts as 0.
int RowsOf(int group)
{
    const int n = CIDObject::zGetArraySize(group);
    return n < 0 ? 0 : n;
}

void LoadExchangeRates(CRvFZSAllocationStore& store)
{
    for (int row = 0; row < RowsOf(25420); ++row) {
        ExchangeRateRecord& r = store.AddExchangeRate();
        r.code = Num(25394, row);
        r.number = Num(25395, row);
        r.currency = Str(25396, row);
        r.rateCalcText = Str(25400, row);
        r.fromText = Str(25417, row);
        r.toText = Str(25418, row);
        r.rate = Num(25419, row);
    }
}

void LoadApportionments(CRvFZSAllocationStore& store)
{
    for (int row = 0; row < RowsOf(25430); ++row) {
        ApportionmentRecord& r = store.AddApportionment();
        r.code = Num(25422, row);
        r.number = Num(25423, row);
        r.businessDays = Num(25424, row);
        r.totalDays = Num(25425, row);
        r.excludedDays = Num(25426, row);
        r.ftcDays = Num(25427, row);
        r.treatyDays = Num(25428, row);
    }
}

void LoadTrips(CRvFZSAllocationStore& store)
{
    for (int row = 0; row < RowsOf(25930); ++row) {
        if (!IsTrue(25911, row))
            continue;
        TravelRecord& t = store.AddTrip();
        t.periodText = Str(25912, row);
        t.departure = DateAt(25913, row);
        t.returnDate = DateAt(25917, row);
        t.text = Str(25921, row);
        t.category = Num(25923, row).GetInt();
        t.workedDays = Num(25925, row);
        t.workedDaysShown = Num(25924, row);
        t.days27 = Num(25927, row);
        t.days27Shown = Num(25926, row);
        t.days29 = Num(25929, row);
        t.days29Shown = Num(25928, row);
    }
}

void LoadCompanies(CRvFZSAllocationStore& store)
{
    for (int row = 0; row < RowsOf(25977); ++row) {
        CompanyRecord& c = store.AddCompany();
        c.code = Num(25939, row);
        c.name = Str(25941, row);
        c.status = Num(25943, row).GetInt();
        c.start[kRvFZSNpr] = DateAt(25946, row);
        c.end[kRvFZSNpr] = DateAt(25950, row);
        c.days[kRvFZSNpr] = Num(25954, row);
        c.start[kRvFZSPr] = DateAt(25957, row);
        c.end[kRvFZSPr] = DateAt(25961, row);
        c.days[kRvFZSPr] = Num(25965, row);
    }
}

// The columns of a part: apportionment code, taxable flag, ratio text,
// numerator, denominator and method.
struct PartItems {
    int code, taxable, ratioText, numerator, denominator, method;
};
constexpr PartItems kPartItems[2] = {
    {25991, 25995, 25996, 25997, 25998, 26000},
    {26002, 26006, 26007, 26008, 26009, 26011},
};

void LoadCompensations(CRvFZSAllocationStore& store)
{
    for (int row = 0; row < RowsOf(26013); ++row) {
        if (!IsTrue(25980, row))
            continue;
        CompensationRecord& r = store.AddCompensation(row);
        r.companyCode = Num(25979, row);
        r.exchangeRateCode = Num(25988, row);
        r.description = Str(25981, row);
        r.amount = Num(25982, row);
        r.paidAbroad = Num(25984, row).GetInt();
        r.paidInJapanText = Str(25983, row);
        r.currencyKind = Num(25987, row).GetInt();
        r.number = Num(25989, row);
        r.rate = Num(25990, row);
        for (int p = 0; p < 2; ++p) {
            const PartItems& items = kPartItems[p];
            PartColumns& part = r.part[p];
            part.apportionmentCode = Num(items.code, row);
            part.taxable = CIDObject::zGetBOOLValue(items.taxable, row);
            part.ratioText = Str(items.ratioText, row);
            part.numerator = Num(items.numerator, row);
            part.denominator = Num(items.denominator, row);
            part.method = Num(items.method, row).GetInt();
        }
        store.AcceptCompensation();
    }
}

}  // namespace

void RvFZSLoadAllocationStore(CRvFZSAllocationStore& store)
{
    store.Clear();
    LoadExchangeRates(store);
    LoadApportionments(store);
    store.IndexMasters();
    LoadTrips(store);
    LoadCompanies(store);
    store.IndexCompanies();
    LoadCompensations(store);
}

ResidencyPeriods RvFZSLoadResidencyPeriods()
{
    return {DateAt(25337, 0), DateAt(25341, 0), DateAt(25347, 0), DateAt(25351, 0)};
}

Amount RvFZSLoadRemitted() { return Num(25326, 0); }
