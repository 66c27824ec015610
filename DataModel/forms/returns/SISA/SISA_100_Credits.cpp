// Return form A, page 1: the housing-loan credit and the renovation credits,
// which the tax after credits (8527) takes off.
//
// The housing-loan credit comes from the housing-loan credit statement when
// one of its residence-start dates qualifies, else from the documents issued
// by payers and other parties (form kind 3011); both routes have a limit on
// the total income, the statement route a floor-area test too, and the credit
// is kept in whole hundreds. The renovation credits are up to three amounts
// (the quake-proofing statement's and two entered on the page), each with a
// flag, a kind code for the form and their total.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/returns/SISX/RvHousingLoanLimits.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDFunctions.h"

namespace {

const CCmxIsValueBCD kZero(0);
const CCmxIsValueBCD kIncomeLimit("30000000");

// A residence-start date qualifies when it lies in 2007 or 2008, or on or
// after 1 January 2012; a null date does not.
bool Qualifies(int dateId)
{
    const bool from2007 = RvxAfterDateCheck(dateId, 0, CMX_GENGO_HEISEI, 19, 1, 1) != 0;
    const bool from2009 = RvxAfterDateCheck(dateId, 0, CMX_GENGO_HEISEI, 21, 1, 1) != 0;
    const bool from2012 = RvxAfterDateCheck(dateId, 0, CMX_GENGO_HEISEI, 24, 1, 1) != 0;
    return (from2007 && !from2009) || from2012;
}

// Item 8516: the housing-loan credit. Statement route (a qualifying date):
// none above a total income of 30,000,000, nor above 20,000,000 for a
// move-in from 2022 on (but for the statement's kinds 2, 6 and 11), nor
// without either floor area; with both floor areas below 50 only up to a
// total income of 10,000,000, else when one of them is at least 50; the
// statement's alternative amount 11016 when it holds one, else its credit
// 11008. Document route: up to a total income of 30,000,000 while the
// documents are in the return and pass their twenty- and ten-million tests,
// the sum of the rows' preferred amounts 17606, else of 17588. Whole
// hundreds. The limits are form B's (Special Taxation Measures Act art. 41
// as amended in 2022).
class CRvSISA_100_00580 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 8516;
    static constexpr int kReads[] = {7625,  10867, 10900, 11038, 11008, 11016, 375,   371,   17622,
                                     17604, 17612, 17599, 17607, 17606, 17588, 10886, 10918, -1};
    explicit CRvSISA_100_00580(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = Num(7625);
        if (Qualifies(Id(10867)) || Qualifies(Id(10900)))
            m_Value = ByStatement(total);
        else if (total <= kIncomeLimit && RvAxChkSinkokusyoKubun(3011) &&
                 !rvhousingloan::StatementsOverTwentyMillion(total) &&
                 !rvhousingloan::StatementsOverTenMillion(total)) {
            const CCmxIsValueBCD preferred = CmxSum(Id(17606), 0, -1);
            m_Value = !preferred.IsNull() ? preferred : CmxSum(Id(17588), 0, -1);
        }
        m_Value = CmxRoundBCD(m_Value, 2, CMX_ROUND_DOWN);
        return 1;
    }

private:
    CCmxIsValueBCD ByStatement(const CCmxIsValueBCD& total)
    {
        if (total > kIncomeLimit)
            return CCmxIsValueBCD();
        const bool from2022 = rvhousingloan::From2022(Id(10867), 0) || rvhousingloan::From2022(Id(10900), 0);
        if (from2022 && !rvhousingloan::OutsideTwentyMillionTest(Num(11038).GetInt()) &&
            total > rvhousingloan::kHousingLoanIncomeLimitFrom2022)
            return CCmxIsValueBCD();
        const CCmxIsValueBCD s1 = NumAt(10886, 0);
        const CCmxIsValueBCD s2 = NumAt(10918, 0);
        if (s1.IsNull() && s2.IsNull())
            return CCmxIsValueBCD();
        if (!rvhousingloan::AreaQualifies(s1, s2, total))
            return CCmxIsValueBCD();
        const CCmxIsValueBCD alternative = NumAt(11016, 0);
        return !alternative.IsNull() ? alternative : Num(11008);
    }
};

// --- the renovation credits ------------------------------------------------------------------------

RV_ITEM(CRvSISA_100_00971, CRvCopy<CIDInputCalcNumber>, 8524, (11328));  // the quake-proofing statement's credit
RV_ITEM(CRvSISA_100_00966, CRvFlagOf<CIDCalcBOOL>, 8519, (8524), RvTest::NotEmpty);

// The flag of an entered renovation credit: TRUE while the total income
// (first read) is at most 30,000,000 and the credit (second read) holds a
// value, else FALSE.
class CRvSISAEnteredCredit : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISAEnteredCredit(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const bool on = GetBCDValue(ReadAt(0)) <= kIncomeLimit && !CIDObject::zGetBCDValue(ReadAt(1), 0).IsNull();
        m_Value = CCmxIsValueBOOL(on ? 1 : 0);
        return 1;
    }
};

RV_ITEM(CRvSISA_100_00967, CRvSISAEnteredCredit, 8520, (7625, 8525));
RV_ITEM(CRvSISA_100_00968, CRvSISAEnteredCredit, 8521, (7625, 8526));

// Item 8522: the kind code of the renovation credits: 1, 2 or 3 for the one
// flag on, 4 for two or three, null for none.
class CRvSISA_100_00969 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8522;
    static constexpr int kReads[] = {8519, 8520, 8521, -1};
    explicit CRvSISA_100_00969(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int f1 = IsTrue(8519), f2 = IsTrue(8520), f3 = IsTrue(8521);
        const int on = f1 + f2 + f3;
        if (on >= 2)
            m_Value = CCmxIsValueBCD(4);
        else if (on == 1)
            m_Value = CCmxIsValueBCD(f1 ? 1 : f2 ? 2 : 3);
        return 1;
    }
};

// Item 8523: the total of the renovation credits whose flags are on; null
// when none of them holds a value.
class CRvSISA_100_00970 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8523;
    static constexpr int kReads[] = {8519, 8520, 8521, 8524, 8525, 8526, -1};
    explicit CRvSISA_100_00970(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CCmxIsValueBCD x1, x2, x3;
        if (IsTrue(8519))
            x1 = Num(8524);
        if (IsTrue(8520))
            x2 = Num(8525);
        if (IsTrue(8521))
            x3 = Num(8526);
        m_Value = x1 + x2 + x3;
        return 1;
    }
};

}  // namespace

// The housing-loan credit as the form's figure, in whole hundreds.
RV_MAKE(8517, CCmxIDInputCalcAliasMaskNumber, RV_ID(8516), 2, 0, 0)

#include "DataModel/forms/returns/SISA/SISA_100_Credits.items.inc"
