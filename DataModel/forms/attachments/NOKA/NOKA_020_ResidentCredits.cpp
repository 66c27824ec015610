// The resident tax of the tax calculation sheet (NOKA_020), fifth section:
// the credits of both columns (most of them the return calculation's,
// behind the exemption flag, the housing-loan applicability of dialog D3930
// and the foreign-tax add-on mode), the income levy after credits, the
// shares of the creditable dividend and share-transfer levies, the
// prefectural per-capita levy and the resident tax of each column.
//
// The creditable levies go four fifths to the municipal column for a
// resident of a designated city (flag 36), three fifths for anyone else, the
// rest to the prefectural column. A column's resident tax may
// come out negative: it is then the amount by which the creditable levies
// exceed its tax.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/tax/RvJyuminzeiKoujo.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// --- the credits -------------------------------------------------------------------------------------

// The share collected from salary: 0 under the exemption flag while the
// special-collection base holds a value, else the return calculation's.
class CRvNokaSalaryShare : public CRvCalc<CIDCalcNumber> {
public:
    CRvNokaSalaryShare(const CRvIdMap& map, int id, const int* reads, const RvNokaLevyCopyRule& rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        if (RvNokaLevyExempt(Id(m_Rule.exempt)) && !Num(m_Rule.gate).IsNull())
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = Num(m_Rule.source);
        return 1;
    }

private:
    const RvNokaLevyCopyRule& m_Rule;
};

// The adjustment deduction: 0 under the exemption flag whatever the return
// calculation holds, else its amount.
class CRvNokaAdjustment : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvNokaAdjustment(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = RvNokaLevyExempt(ReadAt(1)) ? CCmxIsValueBCD(0) : CIDObject::zGetBCDValue(ReadAt(0), 0);
        return 1;
    }
};

constexpr RvNokaLevyCopyRule kMunicipalSalary{14725, 7743, 7739};
constexpr RvNokaLevyCopyRule kPrefecturalSalary{14725, 7744, 7739};

RV_ITEM(CRvNOKA_020_00860, CRvNokaSalaryShare, 14736, (14725, 7739, 7743), kMunicipalSalary);
RV_ITEM(CRvNOKA_020_01030, CRvNokaSalaryShare, 14758, (14725, 7739, 7744), kPrefecturalSalary);
RV_ITEM(CRvNOKA_020_01310, CRvNokaAdjustment, 14737, (7814, 7739));
RV_ITEM(CRvNOKA_020_01320, CRvNokaAdjustment, 14759, (7815, 7739));
// The dividend credits.
RV_ITEM(CRvNOKA_020_00880, CRvCopy<CIDInputCalcNumber>, 14738, (7810));
RV_ITEM(CRvNOKA_020_01050, CRvCopy<CIDInputCalcNumber>, 14760, (7811));
// The housing-loan credits: the return calculation's shares while the
// credit applies by dialog D3930 (14801 non-zero), else null.
RV_ITEM(CRvNOKA_020_01350, CRvGatedCopy<CIDInputCalcNumber>, 14739, (14801, 7817));
RV_ITEM(CRvNOKA_020_01360, CRvGatedCopy<CIDInputCalcNumber>, 14761, (14801, 7818));

// The donation credit of a column (0 municipal, 1 prefectural).
class CRvNokaDonationCredit : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvNokaDonationCredit(const CRvIdMap& map, int id, const int* reads, RvKihukinZeigakuKoujoJyuPattern pattern)
        : CRvCalc(map), m_Pattern(pattern)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = RvxGetKihukinZeigakuKoujoJyu(m_Pattern);
        return 1;
    }

private:
    RvKihukinZeigakuKoujoJyuPattern m_Pattern;
};

// What the donation credit reads (the separately taxed incomes' taxable
// amounts last, for the special credit's ratio).
#define RV_READS_NokaDonation                                                                                \
    5, 8814, 8815, 8817, 8816, 9472, 9473, 9475, 9474, 7761, 14698, 7813, 14720, 14722, 14779, 14781, 36, \
        14701, 14703, 14704, 14711, 14716, 14718
RV_ITEM(CRvNOKA_020_01380, CRvNokaDonationCredit, 14740, (RV_READS_NokaDonation), 0);
RV_ITEM(CRvNOKA_020_01390, CRvNokaDonationCredit, 14762, (RV_READS_NokaDonation), 1);

// The items of a column's foreign tax credit: the foreign-national sheets'
// credit (add-on mode 1); the column's income levy and its other credits,
// and the firm module's amounts (first less second, plus third and fourth;
// mode 2); the return calculation's credit (any other mode).
struct RvNokaForeignCredit {
    int nationalSheets;
    int levy;
    int credits[4];
    int module[4];
    int returnCalculation;
};

// A column's foreign tax credit by the add-on mode. In mode 2 the smaller of
// the levy left after the other credits (not below 0) and the module's
// creditable amount, null while the module's amount is null. Every branch
// assigns the value.
class CRvNokaForeignTaxCredit : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvNokaForeignTaxCredit(const CRvIdMap& map, int id, const int* reads, const RvNokaForeignCredit& items)
        : CRvCalc(map), m_Items(items)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        switch (RvxGetCustomMode()) {
        case RvxCustomModeForeignTax:
            m_Value = NumAt(m_Items.nationalSheets, 0);
            break;
        case RvxCustomModeForeignTax02: {
            CCmxIsValueBCD left = NumAt(m_Items.levy, 0);
            for (int credit : m_Items.credits)
                left = left - NumAt(credit, 0);
            left = RvxNotNullMinusValueToZero(left);
            const CCmxIsValueBCD creditable = ((NumAt(m_Items.module[0], 0) - NumAt(m_Items.module[1], 0)) +
                                               NumAt(m_Items.module[2], 0)) +
                                              NumAt(m_Items.module[3], 0);
            if (creditable.IsNull())
                m_Value = CCmxIsValueBCD();
            else
                m_Value = RvxGetSmalKingaku(left, creditable);
            break;
        }
        default:
            m_Value = NumAt(m_Items.returnCalculation, 0);
            break;
        }
        return 1;
    }

private:
    const RvNokaForeignCredit& m_Items;
};

constexpr RvNokaForeignCredit kMunicipalForeign{
    24967, 14735, {14737, 14738, 14739, 14740}, {26688, 26695, 26752, 26764}, 7819};
constexpr RvNokaForeignCredit kPrefecturalForeign{
    24968, 14757, {14759, 14760, 14761, 14762}, {26685, 26694, 26749, 26761}, 7820};

RV_ITEM(CRvNOKA_020_00870, CRvNokaForeignTaxCredit, 14741,
        (24967, 14735, 14737, 14738, 14739, 14740, 26688, 26695, 26752, 26764, 7819), kMunicipalForeign);
RV_ITEM(CRvNOKA_020_01040, CRvNokaForeignTaxCredit, 14763,
        (24968, 14757, 14759, 14760, 14761, 14762, 26685, 26694, 26749, 26761, 7820), kPrefecturalForeign);

// --- the levy after credits and the column's tax ----------------------------------------------------

// The income levy after credits: the levy less every credit (the base
// stores 0 for a negative result).
RV_ITEM(CRvNOKA_020_00910, CRvChain<CCmxIDCalcPlusNumber>, 14744,
        (14735, 14737, 14739, 14740, 14741, 14738, 14742, 14743), "+-------");
RV_ITEM(CRvNOKA_020_01080, CRvChain<CCmxIDCalcPlusNumber>, 14766,
        (14757, 14759, 14761, 14762, 14763, 14760, 14764, 14765), "+-------");

// The creditable dividend levy of page 2 of the return form in use.
inline int DividendLevyId(int formChoice) { return RvNokaFormCode(formChoice, 0) == 0 ? 8808 : 9468; }

// The municipal share of a creditable levy: four fifths in a designated city
// (the flag holds 1), else three fifths; null for a null amount.
inline CCmxIsValueBCD MunicipalShare(const CCmxIsValueBCD& amount, bool designatedCity)
{
    return amount.IsNull() ? CCmxIsValueBCD()
                           : amount * CCmxIsValueBCD(designatedCity ? 4 : 3) / CCmxIsValueBCD(5);
}

// The municipal share of the creditable dividend levy, which the base cuts
// to whole yen.
class CRvNOKA_020_00923 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 14745;
    static constexpr int kReads[] = {5, 8808, 9468, 36, -1};
    explicit CRvNOKA_020_00923(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = MunicipalShare(Num(DividendLevyId(Id(5))), IsTrue(36) == 1);
        return 1;
    }
};

// The municipal share of the creditable share-transfer levy (form B only),
// which the base cuts to whole yen.
class CRvNOKA_020_00926 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 14746;
    static constexpr int kReads[] = {5, 9469, 36, -1};
    explicit CRvNOKA_020_00926(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) != 0)
            m_Value = MunicipalShare(Num(9469), IsTrue(36) == 1);
        return 1;
    }
};

// The prefectural share of the creditable dividend levy: the rest.
class CRvNOKA_020_01093 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14767;
    static constexpr int kReads[] = {5, 8808, 9468, 14745, -1};
    explicit CRvNOKA_020_01093(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Num(DividendLevyId(Id(5))) - Num(14745);
        return 1;
    }
};

// The prefectural share of the creditable share-transfer levy (form B
// only): the rest.
class CRvNOKA_020_01096 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14768;
    static constexpr int kReads[] = {5, 9469, 14746, -1};
    explicit CRvNOKA_020_01096(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) != 0)
            m_Value = Num(9469) - Num(14746);
        return 1;
    }
};

// The prefectural per-capita levy: an input that starts at 1,000.
CCmxIsValueBCD PrefecturalPerCapita() { return CCmxIsValueBCD("1000"); }
RV_ITEM(CRvNOKA_020_00940, CRvNokaPerCapita, 14748, (), PrefecturalPerCapita);

// A column's resident tax: the per-capita levy owed (none while 7742 finds
// the taxpayer owes none) plus the levy after credits less the two
// creditable-levy shares; above 0 cut to hundreds, otherwise as it is (0,
// negative or null).
CCmxIsValueBCD ColumnTax(const CCmxIsValueBCD& perCapita, const CCmxIsValueBCD& levy,
                         const CCmxIsValueBCD& dividendShare, const CCmxIsValueBCD& shareTransferShare)
{
    const CCmxIsValueBCD tax = perCapita + ((levy - dividendShare) - shareTransferShare);
    if (!tax.IsNull() && tax > CCmxIsValueBCD(0))
        return CmxRoundBCD(tax, 2, CMX_ROUND_DOWN);
    return tax;
}

class CRvNOKA_020_00930 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14747;
    static constexpr int kReads[] = {14726, 14744, 14745, 14746, 7742, -1};
    explicit CRvNOKA_020_00930(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = ColumnTax(RvNokaPerCapitaOwed(Num(14726), Id(7742)), Num(14744), Num(14745), Num(14746));
        return 1;
    }
};

class CRvNOKA_020_01100 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14769;
    static constexpr int kReads[] = {14748, 14766, 14767, 14768, 7742, -1};
    explicit CRvNOKA_020_01100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = ColumnTax(RvNokaPerCapitaOwed(Num(14748), Id(7742)), Num(14766), Num(14767), Num(14768));
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_ResidentCredits.items.inc"
