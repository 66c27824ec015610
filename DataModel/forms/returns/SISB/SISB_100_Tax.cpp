// Return form B, page 1: the tax computation, from the taxable income
// through the credits, the housing-loan credit and its division codes, the
// quake-proofing and renovation credits, the disaster reduction, the 2024
// fixed-amount reduction and the reconstruction tax, to the tax due and the
// amount to pay or to be refunded; with the dialog figures of the foreign
// tax credit (D4220), the donation credits (D4010) and the investment credit
// (D5040).
//
// Rounding drops the part below the position (CmxRoundBCD type 0): whole
// thousands for the taxable income, whole hundreds for the tax amounts.
#include "DataModel/forms/returns/SISB/RvSISBRules.h"
#include "DataModel/forms/returns/SISX/RvHousingLoanLimits.h"
#include "DataModel/forms/returns/SISX/RvReturnPage1.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/tax/RvSokusanhyo.h"
#include "idlib/CmxIDFunctions.h"

namespace {

const CCmxIsValueBCD kZero(0);

CCmxIsValueBCD Hundreds(const CCmxIsValueBCD& v) { return CmxRoundBCD(v, 2, CMX_ROUND_DOWN); }

// --- the housing-loan limits, shared by the credit and its two codes --------------------------

using namespace rvhousingloan;

// --- taxable income, tax and credits ---------------------------------------------------------

// Item 9064: the return calculation's taxable income 7624, in whole
// thousands. With page 4 (and not page 3) page 1 has no total income: the
// taxable income is then the aggregate income left after the carried-forward
// losses (3482) less the deductions, not below 0, while some of it is left,
// and null otherwise.
class CRvSISB_100_00830 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9064;
    static constexpr int kReads[] = {375, 371, 7624, 3482, 9063, -1};
    explicit CRvSISB_100_00830(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(60) != 1)
            m_Value = Num(7624);
        else if (RvAxChkSinkokusyoKubun(50) != 1 && CCmxIsValueBCD(1) <= Num(3482)) {
            const CCmxIsValueBCD rest = Num(3482) - Num(9063);
            m_Value = rest < kZero ? kZero : rest;
        }
        m_Value = CmxRoundBCD(m_Value, 3, CMX_ROUND_DOWN);
        return 1;
    }
};

// Item 9066: the tax of page 3 while it is filed; with page 4 0 while 7715
// is off, else the tax of the separate categories 7630 and that of the
// bracket table on the taxable income (the aggregate income left after the
// carried-forward losses); with the averaging statement its tax 10844;
// otherwise the tax of the bracket table on the taxable income.
class CRvSISB_100_00840 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9066;
    static constexpr int kReads[] = {375, 371, 9803, 7715, 7630, 10844, 9064, -1};
    explicit CRvSISB_100_00840(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(50) == 1)
            m_Value = Num(9803);
        else if (RvAxChkSinkokusyoKubun(60) == 1)
            m_Value = Num(7715).GetInt() == 0 ? CCmxIsValueBCD("0") : Num(7630) + AggregateTax();
        else if (RvAxChkSinkokusyoKubun(180) == 1)
            m_Value = Num(10844);
        else
            m_Value = RvxGetSyotokuZeigakuAfterH27(Num(9064));
        return 1;
    }

private:
    CCmxIsValueBCD AggregateTax()
    {
        const CCmxIsValueBCD taxable = Num(9064);
        return taxable.IsNull() ? taxable : RvxGetSyotokuZeigakuAfterH27(taxable);
    }
};

RV_ITEM(CRvSISB_100_00850, CRvCopy<CIDInputCalcNumber>, 9067, (7595));  // dividend credit

// Items 9068 to 9070: the investment credit line while its amount (9208) is
// above 0: the label, the marker 1 and the amount; null otherwise.
enum class RvInvestment { Label, Marker, Amount };
class CRvSISBInvestmentText : public CRvCalc<CIDInputCalcString> {
public:
    CRvSISBInvestmentText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (NumAt(9208, 0) > CCmxIsValueBCD("0"))
            m_Value = "投資税額等";
        return 1;
    }
};
class CRvSISBInvestmentMarker : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISBInvestmentMarker(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (NumAt(9208, 0) > CCmxIsValueBCD("0"))
            m_Value = CCmxIsValueBCD("1");
        return 1;
    }
};
class CRvSISBInvestmentAmount : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISBInvestmentAmount(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (NumAt(9208, 0) > CCmxIsValueBCD("0"))
            m_Value = NumAt(9208, 0);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_00860, CRvSISBInvestmentText, 9068, (9208));
RV_ITEM(CRvSISB_100_00870, CRvSISBInvestmentMarker, 9069, (9208));
RV_ITEM(CRvSISB_100_00880, CRvSISBInvestmentAmount, 9070, (9208));

// --- the housing-loan credit and its codes ---------------------------------------------------

// Item 9073: the housing-loan credit, from the housing-loan statement when a
// residence there started in 2015 or later (Heisei 27), else from the
// withholding statements' year-end balance certificates; null above a total
// income of thirty million and where the twenty-million, floor-area and
// ten-million limits say so; in whole hundreds.
class CRvSISB_100_00890 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9073;
    static constexpr int kReads[] = {7625,  10867, 10900, 11038, 11008, 11016, 375,   371,   17622,
                                     17604, 17612, 17599, 17607, 17606, 17588, 10886, 10918, -1};
    explicit CRvSISB_100_00890(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(7625);
        const bool newLaw = RvxAfterDateCheck(Id(10867), 0, CMX_GENGO_HEISEI, 27, 1, 1) == 1 ||
                            RvxAfterDateCheck(Id(10900), 0, CMX_GENGO_HEISEI, 27, 1, 1) == 1;
        if (newLaw) {
            if (income > kHousingLoanIncomeLimit2024)
                return 1;
            const int k = Num(11038).GetInt();
            const CCmxIsValueBCD f = NumAt(10886, 0);
            const CCmxIsValueBCD e = NumAt(10918, 0);
            if ((From2022(Id(10867), 0) || From2022(Id(10900), 0)) && !OutsideTwentyMillionTest(k) &&
                income > kHousingLoanIncomeLimitFrom2022)
                return 1;
            if (f.IsNull() && e.IsNull())
                return 1;
            if (!AreaQualifies(f, e, income))
                return 1;
            m_Value = NumAt(11016, 0).IsNull() ? NumAt(11008, 0) : NumAt(11016, 0);
        } else {
            if (income > kHousingLoanIncomeLimit2024 || RvAxChkSinkokusyoKubun(3011) != 1)
                return 1;
            if (StatementsOverTwentyMillion(income) || StatementsOverTenMillion(income))
                return 1;
            const CCmxIsValueBCD credit = CmxSum(Id(17606), 0, -1);
            m_Value = credit.IsNull() ? CmxSum(Id(17588), 0, -1) : credit;
        }
        m_Value = Hundreds(m_Value);
        return 1;
    }
};

// Item 9071: the code "7" beside the housing-loan credit. From the
// housing-loan statement (kind 200): the statement's kinds 10, 11 and 13 that
// pass the twenty-million and floor-area tests; else from the withholding
// statements (3011): a code 4, 14, 17 or 20 in some row, after their
// twenty- and ten-million tests. Null above thirty million.
class CRvSISB_100_01460 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9071;
    static constexpr int kReads[] = {7625,  375,   371,   11038, 17604, 17612, 10886,
                                     10918, 10867, 10900, 17622, 17599, 17607, -1};
    explicit CRvSISB_100_01460(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(7625);
        if (income > kHousingLoanIncomeLimit2024)
            return 1;
        if (RvAxChkSinkokusyoKubun(200) != 0) {
            const int k = Num(11038).GetInt();
            const CCmxIsValueBCD a1 = NumAt(10886, 0);
            const CCmxIsValueBCD a2 = NumAt(10918, 0);
            const bool over = (From2022(Id(10867), 0) || From2022(Id(10900), 0)) && !OutsideTwentyMillionTest(k) &&
                              income > kHousingLoanIncomeLimitFrom2022;
            if (!over && !(a1.IsNull() && a2.IsNull()) && AreaQualifies(a1, a2, income) &&
                (k == 10 || k == 11 || k == 13))
                m_Value = CCmxIsValueBCD("7");
            return 1;
        }
        if (RvAxChkSinkokusyoKubun(3011) != 0) {
            if (StatementsOverTwentyMillion(income) || StatementsOverTenMillion(income))
                return 1;
            if (StatementsHoldCode({4, 14, 17, 20}))
                m_Value = CCmxIsValueBCD("7");
        }
        return 1;
    }
};

// Item 9072: the code "1" beside the housing-loan credit: from the
// withholding statements alone (never while the housing-loan statement is
// filed), after their twenty- and ten-million tests, while a statement row
// holds a credit amount (17606 or 17588). Null above thirty million.
class CRvSISB_100_01950 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9072;
    static constexpr int kReads[] = {7625, 375, 371, 17622, 17604, 17612, 17599, 17607, 17606, 17588, -1};
    explicit CRvSISB_100_01950(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(7625);
        if (income > kHousingLoanIncomeLimit2024 || RvAxChkSinkokusyoKubun(200) != 0 || RvAxChkSinkokusyoKubun(3011) == 0)
            return 1;
        if (StatementsOverTwentyMillion(income) || StatementsOverTenMillion(income))
            return 1;
        const int rows = CIDObject::zGetArraySize(Id(17622));
        for (int i = 0; i < rows; ++i) {
            if (!NumAt(17606, i).IsNull() || !NumAt(17588, i).IsNull()) {
                m_Value = CCmxIsValueBCD("1");
                break;
            }
        }
        return 1;
    }
};

// --- quake-proofing and renovation credits -----------------------------------------------------

RV_ITEM(CRvSISB_100_01371, CRvCopy<CIDInputCalcNumber>, 9082, (11328));

// A credit counts while it holds a value (and, for the two typed ones, the
// total income is at most thirty million). Reads ([total income,] credit).
class CRvSISBCreditCounts : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBCreditCounts(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const int last = ReadCount() - 1;
        bool on = !CIDObject::zIsEmpty(ReadAt(last), 0);
        if (last > 0 && GetBCDValue(ReadAt(0)) > kHousingLoanIncomeLimit2024)
            on = false;
        m_Value = CCmxIsValueBOOL(on ? 1 : 0);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_01363, CRvSISBCreditCounts, 9077, (9082));
RV_ITEM(CRvSISB_100_01367, CRvSISBCreditCounts, 9078, (7625, 9083));
RV_ITEM(CRvSISB_100_01368, CRvSISBCreditCounts, 9079, (7625, 9084));

// Item 9080: 1, 2 or 3 for the one credit that counts, 4 for two or three,
// null for none.
class CRvSISB_100_01369 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9080;
    static constexpr int kReads[] = {9077, 9078, 9079, -1};
    explicit CRvSISB_100_01369(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        int count = 0;
        int which = 0;
        for (int i = 0; i < 3; ++i)
            if (IsTrue(kReads[i])) {
                ++count;
                which = i + 1;
            }
        if (count == 1)
            m_Value = CCmxIsValueBCD(which);
        else if (count > 1)
            m_Value = CCmxIsValueBCD(4);
        return 1;
    }
};

// Item 9081: the sum of the credits that count (null when none does).
class CRvSISB_100_01370 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9081;
    static constexpr int kReads[] = {9077, 9078, 9079, 9082, 9083, 9084, -1};
    explicit CRvSISB_100_01370(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CCmxIsValueBCD parts[3];
        for (int i = 0; i < 3; ++i)
            if (IsTrue(kReads[i]))
                parts[i] = Num(kReads[i + 3]);
        m_Value = (parts[0] + parts[1]) + parts[2];
        return 1;
    }
};

// --- donations, tax after credits, reduction, reconstruction tax ------------------------------

// Item 9075: the three donation credits, in whole hundreds.
class CRvSISB_100_00900 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9075;
    static constexpr int kReads[] = {9197, 9198, 9199, -1};
    explicit CRvSISB_100_00900(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Hundreds(Num(9197) + Num(9198) + Num(9199));
        return 1;
    }
};

// Item 9085: the tax less the credits, not below 0 (null stays null).
RV_ITEM(CRvSISB_100_00910, CRvChain<CIDInputCalcNumber>, 9085, (9066, 9067, 9070, 9073, 9075, 9081), "+-----",
        RvFloorAtZero);
RV_ITEM(CRvSISB_100_00920, CRvCopy<CIDCalcNumber>, 9086, (7765));  // disaster reduction
RV_ITEM(CRvSISB_100_01680, CRvChain<CIDCalcNumber>, 9087, (9085, 9086), "+-", RvFloorAtZero);

// Item 9088: the persons of the fixed-amount reduction (2024, total income
// at most 18,050,000; the rule that form A shares): 0 on a non-resident's
// return; with the deduction switch 9201 on and the withholding statements
// in the return the sum of their person counts; otherwise the taxpayer, the
// spouse (96 is 1) and every dependant whose flag 284 is 1.
class CRvSISB_100_02210 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9088;
    static constexpr int kReads[] = {15,    7625,  9201,  96,    333,   284,   375,   371,   17593, 24140, 24141,
                                     24142, 24143, 24144, 24145, 24146, 24147, 24148, 24149, 24150, 24151, -1};
    explicit CRvSISB_100_02210(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvReductionYear(NumAt(15, 0), Num(7625)))
            m_Value = RvReductionPersons(Id(9201));
        return 1;
    }
};

// Item 9089: the fixed-amount reduction taken, in its year and below its
// income limit: 30,000 per person of the reduction, at most the tax after the
// disaster reduction 9087 that it comes off (Special Taxation Measures Act
// art. 41-3-3 (4) with the Income Tax Act art. 92 (2)); an empty tax takes
// none. The line shows what the tax takes, so that its readers (the tax
// after the reduction 9092, the sheets that add the credits and reductions,
// the copies of the line) take the reduction as it is given: a widow whose
// tax is 23,350 is given 23,350, not 30,000.
class CRvSISB_100_02220 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9089;
    static constexpr int kReads[] = {15, 9088, 7625, 9087, -1};
    explicit CRvSISB_100_02220(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvReductionYear(NumAt(15, 0), Num(7625)) && !Num(9088).IsNull())
            m_Value = RvReductionWithinTax(Num(9088) * CCmxIsValueBCD(kRvReductionPerPerson2024), Num(9087));
        return 1;
    }
};

RV_ITEM(CRvSISB_100_02230, CRvChain<CIDCalcNumber>, 9092, (9087, 9089), "+-", RvFloorAtZero);

// Item 9093: 2.1 % of the base income tax, rounded to whole yen by the base
// (type 0); null while that tax is null.
class CRvSISB_100_01690 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 9093;
    static constexpr int kReads[] = {9092, -1};
    explicit CRvSISB_100_01690(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(9092).IsNull())
            m_Value = Num(9092) * CCmxIsValueBCD("0.021");
        return 1;
    }
};

RV_ITEM(CRvSISB_100_01700, CRvChain<CIDCalcNumber>, 9094, (9092, 9093), "++");

// --- the foreign tax credit ---------------------------------------------------------------------

// Item 9095: "3" with both credits against the income tax (9187 and the
// distribution-time 9189) and one against the reconstruction tax; "1" for
// 9187 with 9188; "2" for 9189 with 9190; else null.
class CRvSISB_100_01710 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9095;
    static constexpr int kReads[] = {9187, 9189, 9188, 9190, -1};
    explicit CRvSISB_100_01710(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const bool k = Num(9187) > kZero, d = Num(9189) > kZero;
        const bool kr = Num(9188) > kZero, dr = Num(9190) > kZero;
        if (k && d && (kr || dr))
            m_Value = CCmxIsValueBCD(3);
        else if (k && !d && kr)
            m_Value = CCmxIsValueBCD(1);
        else if (!k && d && dr)
            m_Value = CCmxIsValueBCD(2);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_01720, CRvChain<CIDCalcNumber>, 9096, (9187, 9189), "++");

// The foreign tax credit by the add-on (the rule form A shares).
RV_ITEM(CRvSISB_100_D4220_Koujo, CRvByAddOn, 9187, (24929, 26803, 11665));
RV_ITEM(CRvSISB_100_D4220_FukkouKoujo, CRvByAddOn, 9188, (24926, 26800, 11662));

// Items 9189 and 9190: the distribution-time foreign tax adjustment of its
// statement; in custom modes 1 and 2 they keep the value they hold, as the
// form's rules state it.
class CRvSISBDistributionAdjustment : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISBDistributionAdjustment(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const RvxCustomMode mode = RvxGetCustomMode();
        if (mode != RvxCustomModeForeignTax && mode != RvxCustomModeForeignTax02)
            m_Value = GetBCDValue(ReadAt(0));
        return 1;
    }
};

RV_ITEM(CRvSISB_100_D4220_00060, CRvSISBDistributionAdjustment, 9189, (11739));
RV_ITEM(CRvSISB_100_D4220_00080, CRvSISBDistributionAdjustment, 9190, (11737));

// The dialogs' donation credits and investment credit.
RV_ITEM(CRvSISB_100_D4010_Seito, CRvCopy<CIDInputCalcNumber>, 9197, (11258));  // political-party donations
RV_ITEM(CRvSISB_100_D4010_Npo, CRvCopy<CIDInputCalcNumber>, 9198, (11284));    // certified NPO donations
RV_ITEM(CRvSISB_100_D4010_Koeki, CRvCopy<CIDInputCalcNumber>, 9199, (11309));  // public-interest donations
RV_ITEM(CRvSISB_100_D5040_00020, CRvCopy<CIDInputCalcNumber>, 9206, (22744));
RV_ITEM(CRvSISB_100_D5040_00040, CRvChain<CIDCalcNumber>, 9208, (9206, 9207), "++");

// --- the tax due and the balance ------------------------------------------------------------------

RV_ITEM(CRvSISB_100_00950, CRvCopy<CIDCalcNumber>, 9097, (9304));  // withheld tax (page 2)

// Item 9098: the tax due. With a foreign tax credit and the fixed-amount
// reduction both at least 1 the return calculation's figure of that case
// (7792 the foreign tax credit statement, 7793 the distribution-time
// statement, 7794 the foreign-national sheet in custom mode 1, 7795 the firm
// module in mode 2); otherwise 9094 - 9096 - 9097, in whole hundreds when 0
// or more, exact when below 0.
class CRvSISB_100_00960 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9098;
    static constexpr int kReads[] = {375,  371,  9089, 9094, 9096, 9097,  11665,
                                     11739, 7792, 7793, 7794, 7795, 24929, 26803, -1};
    explicit CRvSISB_100_00960(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        switch (RvxGetCustomMode()) {
        case RvxCustomModeForeignTax:
            if (RvAxChkSinkokusyoKubun(7013) == 1)
                CalcTaxDueForeign();
            else if (AtLeastOne(24929) && Num(9089) >= CCmxIsValueBCD("1"))
                m_Value = NumAt(7794, 0);
            else
                CalcTaxDueDistribution();
            break;
        case RvxCustomModeForeignTax02:
            if (AtLeastOne(26803) && Num(9089) >= CCmxIsValueBCD("1"))
                m_Value = NumAt(7795, 0);
            else
                CalcTaxDueDistribution();
            break;
        default:
            CalcTaxDueForeign();
            break;
        }
        return 1;
    }

private:
    bool AtLeastOne(int id) { return NumAt(id, 0) >= CCmxIsValueBCD("1"); }

    void CalcTaxDueForeign()
    {
        if (AtLeastOne(11665) && Num(9089) >= CCmxIsValueBCD("1"))
            m_Value = NumAt(7792, 0);
        else
            CalcTaxDueDistribution();
    }

    void CalcTaxDueDistribution()
    {
        if (AtLeastOne(11739) && Num(9089) >= CCmxIsValueBCD("1")) {
            m_Value = NumAt(7793, 0);
            return;
        }
        const CCmxIsValueBCD x = Num(9094) - Num(9096) - Num(9097);
        m_Value = x >= CCmxIsValueBCD("0") ? Hundreds(x) : x;
    }
};

// Item 9101: the tax to pay (9098 less the prepaid tax 9099) in whole
// hundreds while 0 or more, else null.
class CRvSISB_100_00980 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9101;
    static constexpr int kReads[] = {9098, 9099, -1};
    explicit CRvSISB_100_00980(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD d = Num(9098) - Num(9099);
        if (d >= kZero)
            m_Value = Hundreds(d);
        return 1;
    }
};

// Item 9104: the tax to be refunded, while 9098 less 9099 is below 0; null
// otherwise.
class CRvSISB_100_00990 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9104;
    static constexpr int kReads[] = {9098, 9099, -1};
    explicit CRvSISB_100_00990(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD d = Num(9098) - Num(9099);
        if (!d.IsNull() && d < kZero)
            m_Value = kZero - d;
        return 1;
    }
};

// The printed figure of the tax to pay, in whole hundreds.
RV_ITEM(CRvSISB_100_00980_View, CRvSISBView, 9102, (), 9101, 2);

RV_ITEM(CRvSISB_100_00970_Prn, CRvGatedCopy<CIDCalcNumber>, 9100, (673, 9099));
RV_ITEM(CRvSISB_100_00980_Prn, CRvGatedCopy<CIDCalcNumber>, 9103, (674, 9102));
RV_ITEM(CRvSISB_100_00990_Prn, CRvGatedCopy<CIDCalcNumber>, 9105, (674, 9104));

}  // namespace

// The form's figures of the taxable income, the housing-loan credit, the
// donation credits and the fixed-amount reduction.
RV_MAKE(9065, CCmxIDInputCalcAliasMaskNumber, RV_ID(9064), 3, 0, 0)
RV_MAKE(9074, CCmxIDInputCalcAliasMaskNumber, RV_ID(9073), 2, 0, 0)
RV_MAKE(9076, CCmxIDMaskNumber, RV_ID(9075), 2, 0)
RV_MAKE(9090, CCmxIDMaskNumber, RV_ID(9089), 4, 0)
// The disaster-reduction choice of the form, read by the return calculation.
RV_MAKE(9186, CIDInputNumber, CCmxIsValueBCD("1"))
// A number input that no item reads.
RV_MAKE(9196, CIDInputNumber, CCmxIsValueBCD("1"))

#include "DataModel/forms/returns/SISB/SISB_100_Tax.items.inc"
