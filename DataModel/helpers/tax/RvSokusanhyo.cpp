#include "DataModel/helpers/tax/RvSokusanhyo.h"

#include <array>

CCmxIsValueBCD RvxCalcSokusanhyo(const TRvxSokusanhyoData* table, const CCmxIsValueBCD& amount)
{
    return RvApplySokusanhyo(table, amount);
}

CCmxIsValueBCD RvxGetSyotokuZeigakuAfterH27(CCmxIsValueBCD taxableIncome)
{
    return RvxCalcSokusanhyo(RvGetSyotokuZeiSokusanhyo().data(), taxableIncome);
}

CCmxIsValueBCD RvxGetSyotokuZeigakuSanrinAfterH27(CCmxIsValueBCD taxableForestIncome)
{
    return RvxCalcSokusanhyo(RvGetSanrinSokusanhyo().data(), taxableForestIncome);
}

namespace {

// Six rows and the end row.
using PensionTable = std::array<TRvxSokusanhyoData, 7>;

// The deductions of rows 1 to 5 by band of the other total income; rows 4
// and 5 also depend on the age.
struct PensionBand {
    const char* deduction1;
    const char* deduction2;
    const char* deduction3;
    const char* deduction4;
    const char* young5;  // row 5 below 65: threshold = deduction + 1
    const char* young5Threshold;
    const char* old5;
    const char* old5Threshold;
};

const PensionBand kPensionBands[3] = {
    {"1955000", "1455000", "685000", "275000", "600000", "600001", "1100000", "1100001"},
    {"1855000", "1355000", "585000", "175000", "500000", "500001", "1000000", "1000001"},
    {"1755000", "1255000", "485000", "75000", "400000", "400001", "900000", "900001"},
};

PensionTable MakePensionTable(const PensionBand& band, bool from65)
{
    using B = CCmxIsValueBCD;
    return PensionTable{
        TRvxSokusanhyoData(B("10000000"), B("1.00"), B(band.deduction1)),
        TRvxSokusanhyoData(B("7700000"), B("0.95"), B(band.deduction2)),
        TRvxSokusanhyoData(B("4100000"), B("0.85"), B(band.deduction3)),
        TRvxSokusanhyoData(B(from65 ? "3300000" : "1300000"), B("0.75"), B(band.deduction4)),
        TRvxSokusanhyoData(B(from65 ? band.old5Threshold : band.young5Threshold), B("1.00"),
                           B(from65 ? band.old5 : band.young5)),
        TRvxSokusanhyoData(B("0"), B("0.00"), B("0")),
        TRvxSokusanhyoData(),
    };
}

// Index 2 x band + (1 when 65 or over).
using PensionTables = std::array<PensionTable, 6>;

const PensionTables& GetPensionTables()
{
    static const PensionTables tables = [] {
        PensionTables t;
        for (int band = 0; band < 3; ++band) {
            t[2 * band] = MakePensionTable(kPensionBands[band], false);
            t[2 * band + 1] = MakePensionTable(kPensionBands[band], true);
        }
        return t;
    }();
    return tables;
}

}  // namespace

CCmxIsValueBCD RvxGetKotekiNenkinZatsuShotoku(CCmxIsValueBCD revenue, CCmxIsValueBCD otherIncome, int age)
{
    if (revenue.IsNull() || revenue < CCmxIsValueBCD(0))
        return CCmxIsValueBCD();
    const PensionTables& tables = GetPensionTables();
    int band = 2;
    if (otherIncome.IsNull() || otherIncome <= CCmxIsValueBCD("10000000"))
        band = 0;
    else if (otherIncome <= CCmxIsValueBCD("20000000"))
        band = 1;
    const PensionTable& table = tables[2 * band + (age < 65 ? 0 : 1)];
    return RvxCalcSokusanhyo(table.data(), revenue);
}
