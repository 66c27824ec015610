// The resident tax's housing-loan credit with its municipal and prefectural
// shares, and the credits of the foreign tax credit statement for each share.
#include "DataModel/forms/core/SICM/RvSICM_DeductionRules.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// The part of the income-tax housing-loan credit that the income tax did not
// take, within 5 % of the taxable income and 97,500 (7 % and 136,500 where
// the sheet's flag 14802 says so).
class CRvSICM_07160 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7816;
    static constexpr int kReads[] = {5, 8516, 8512, 8513, 9073, 9066, 9067, 9070, 8510, 9761, 9790, 9793, 9064, 14802, 375, 371, -1};
    explicit CRvSICM_07160(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        CCmxIsValueBCD unabsorbed;
        CCmxIsValueBCD taxable;
        if (RvSICMOnFormA()) {
            unabsorbed = Num(8516) - (Num(8512) - Num(8513));
            taxable = Num(8510);
        } else {
            unabsorbed = Num(9073) - ((Num(9066) - Num(9067)) - Num(9070));
            taxable = RvAxChkSinkokusyoKubun(50) ? (Num(9761) + Num(9790)) + Num(9793) : Num(9064);
        }
        unabsorbed = RvSICMFloor(unabsorbed);
        const CCmxIsValueBOOL higher = FlagAt(14802, 0);
        const bool high = !higher.IsNull() && higher == 1;
        const CCmxIsValueBCD cap(high ? 136500 : 97500);
        CCmxIsValueBCD limit = taxable * CCmxIsValueBCD(high ? "0.07" : "0.05");
        if (limit < CCmxIsValueBCD(0))
            limit = CCmxIsValueBCD(0);
        else if (limit > cap)
            limit = cap;
        m_Value = unabsorbed <= limit ? unabsorbed : limit;
        return 1;
    }
};

// A share of the housing-loan credit: the credit times the numerator over 5
// (4 or 3 municipal, 1 or 2 prefectural, in a designated city or not); the
// base rounds it, the municipal share down, the prefectural up, so that the
// two add up to the credit.
struct RvSICMHousingShare {
    int cityNumerator;
    int numerator;
    int roundType;
};

class CRvSICMHousingShareItem : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvSICMHousingShareItem(const CRvIdMap& map, int id, const int* reads, const RvSICMHousingShare& share)
        : CRvCalc(map), m_Share(share)
    {
        Register(id, reads);
        Init(0, share.roundType);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBOOL city = FlagAt(36, 0);
        const bool designated = !city.IsNull() && city == 1;
        const CCmxIsValueBCD numerator(designated ? m_Share.cityNumerator : m_Share.numerator);
        m_Value = Num(7816).NullToZero() * numerator / CCmxIsValueBCD(5);
        return 1;
    }

private:
    const RvSICMHousingShare& m_Share;
};

constexpr RvSICMHousingShare kMunicipalHousing{4, 3, 0};
constexpr RvSICMHousingShare kPrefecturalHousing{1, 2, 1};

RV_ITEM(CRvSICM_07161, CRvSICMHousingShareItem, 7817, (7816, 36), kMunicipalHousing);
RV_ITEM(CRvSICM_07162, CRvSICMHousingShareItem, 7818, (7816, 36), kPrefecturalHousing);

// The statement's credit of one share within what remains of the sheet's
// income levy of the share after its earlier credits: reads (levy, four
// earlier credits, then the statement's credit less its deduction plus two
// amounts).
class CRvSICMStatementCredit : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMStatementCredit(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        auto at = [this](int k) { return CIDObject::zGetBCDValue(ReadAt(k), 0); };
        const CCmxIsValueBCD remaining = RvxNotNullMinusValueToZero((((at(0) - at(1)) - at(2)) - at(3)) - at(4));
        const CCmxIsValueBCD credit = ((at(5) - at(6)) + at(7)) + at(8);
        m_Value = credit.IsNull() ? CCmxIsValueBCD() : RvxGetSmalKingaku(remaining, credit);
        return 1;
    }
};

RV_ITEM(CRvSICM_07170, CRvSICMStatementCredit, 7819, (14735, 14737, 14738, 14739, 14740, 11552, 11557, 11622, 11637));
RV_ITEM(CRvSICM_07180, CRvSICMStatementCredit, 7820, (14757, 14759, 14760, 14761, 14762, 11549, 11556, 11619, 11634));

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_ResidentCredits.items.inc"
