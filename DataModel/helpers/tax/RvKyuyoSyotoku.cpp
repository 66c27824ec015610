#include "DataModel/helpers/tax/RvKyuyoSyotoku.h"

#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "fields/IDObject.h"
#include "values/CmxIsValueBOOL.h"

namespace {

// One row of the salary income table: for a revenue below the bound the
// income is revenue x revenueRate + quarter x quarterRate + addition, where
// quarter is a quarter of the revenue cut to a multiple of 1,000.
struct KyuyoRow {
    const char* bound;  // nullptr: no bound, the last row
    const char* revenueRate;
    const char* quarterRate;
    const char* addition;
};

const KyuyoRow kKyuyoTable[] = {
    {"551000", "0", "0", "0"},           {"1619000", "1", "0", "-550000"},  {"1620000", "0", "0", "1069000"},
    {"1622000", "0", "0", "1070000"},    {"1624000", "0", "0", "1072000"},  {"1628000", "0", "0", "1074000"},
    {"1800000", "0", "2.4", "100000"},   {"3600000", "0", "2.8", "-80000"}, {"6600000", "0", "3.2", "-440000"},
    {"8500000", "0.9", "0", "-1100000"}, {nullptr, "1", "0", "-1950000"},
};

}  // namespace

CCmxIsValueBCD RvxGetKyuyoSyotokuKingaku(CCmxIsValueBCD revenue)
{
    const CCmxIsValueBCD quarter = CmxRoundBCD(revenue / CCmxIsValueBCD("4"), 3, CMX_ROUND_DOWN);
    if (revenue.IsNull() || revenue <= CCmxIsValueBCD(0))
        return CCmxIsValueBCD();

    CCmxIsValueBCD income;
    for (const KyuyoRow& row : kKyuyoTable) {
        if (row.bound && !(revenue < CCmxIsValueBCD(row.bound)))
            continue;
        income = revenue * CCmxIsValueBCD(row.revenueRate) + quarter * CCmxIsValueBCD(row.quarterRate) +
                 CCmxIsValueBCD(row.addition);
        break;
    }
    return CmxRoundBCD(income, 0, CMX_ROUND_DOWN);
}

CCmxIsValueBCD RvxGetKyuyoSyotokuKingaku(int id) { return RvxGetKyuyoSyotokuKingaku(CIDObject::zGetBCDValue(id, 0)); }

CCmxIsValueBCD RvxGetSyotokuKingakuChoseiKojo1(CCmxIsValueBCD revenue, int flagIdA, int flagIdB)
{
    CCmxIsValueBCD result;
    const CCmxIsValueBCD floor("8500000");
    if (!(revenue > floor))
        return result;
    // B counts only when A is off.
    if (!(CIDObject::zGetBOOLValue(flagIdA, 0) == 1) && !(CIDObject::zGetBOOLValue(flagIdB, 0) == 1))
        return result;
    if (revenue > CCmxIsValueBCD("10000000"))
        result = CCmxIsValueBCD("150000");
    else
        result = CmxRoundBCD((revenue - floor) * CCmxIsValueBCD(0.1), 0, CMX_ROUND_UP);
    return result;
}

CCmxIsValueBCD RvxGetSyotokuKingakuChoseiKojo2(CCmxIsValueBCD salaryIncome, int pensionIncomeId)
{
    CCmxIsValueBCD result;
    const CCmxIsValueBCD pension = CIDObject::zGetBCDValue(pensionIncomeId, 0);
    const CCmxIsValueBCD cap("100000");
    if (salaryIncome.IsNull() || pension.IsNull() || !(salaryIncome + pension > cap))
        return result;
    result = RvxGetSmalKingaku(salaryIncome, cap) + RvxGetSmalKingaku(pension, cap) - cap;
    return result;
}
