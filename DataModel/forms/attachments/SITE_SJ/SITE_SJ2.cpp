// Page 2 of the comprehensive-transfer breakdown (sheet kind 235): per
// statement (the same row as page 1) the assets acquired in the transferred
// asset's place with their total, and two further calculation columns, each
// with its own income-kind choice: section 1, where the part of the transfer
// price that the acquired assets cover counts at 20 per 100, and section 2,
// the exchange or the replacement by expropriation.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

namespace {

// The section choices: patterns 9 and 10 list "選択なし" (kind 1), the
// short-term (11) and the long-term comprehensive transfer (12). A section is
// off only while its choice gives "選択なし"; a position beyond the list gives
// no kind and so leaves the section on.
inline constexpr int kShortTerm[] = {RvSyotokuSyuruiSougouTanki, -1};
inline constexpr int kLongTerm[] = {RvSyotokuSyuruiSougouCyouki, -1};
int Section1Kind(int id, int row) { return RvxGetSyotokuSyuruiSentaku(9, id, row); }
int Section2Kind(int id, int row) { return RvxGetSyotokuSyuruiSentaku(10, id, row); }

// The special-provision detail of section 2: position 0 "交換".
constexpr int kExchange = 0;

const CCmxIsValueBCD kTwenty(20);
const CCmxIsValueBCD kHundred(100);

// --- section 1 ------------------------------------------------------------------------------------------

// The income of section 1 (P the transfer price, T the acquired-asset total):
// while T covers P, 20/100 of P (null without P); otherwise 20/100 of T plus
// the excess P - T (P itself without T); cut to the yen.
class CRvSITE_SJ2_20450 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 14185;
    static constexpr int kReads[] = {14177, 13965, 14176, -1};
    explicit CRvSITE_SJ2_20450(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Section1Kind(Id(14177), GetIdx()) == RvSyotokuSyuruiSentakuNasi)
            return 1;
        const CCmxIsValueBCD p = Num(13965);
        const CCmxIsValueBCD t = Num(14176);
        CCmxIsValueBCD income;
        if (p.NullToZero() <= t.NullToZero()) {
            if (!p.IsNull())
                income = (p * kTwenty) / kHundred;
        } else {
            if (!t.IsNull())
                income = (t * kTwenty) / kHundred;
            income = (p - t) + income;
        }
        m_Value = CmxRoundBCD(income, 0, CMX_ROUND_DOWN);
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_SJ2_20450(*m_Map); }
};

// The expenses of section 1, page 1's acquisition cost and transfer expenses
// C apportioned like the income: while T covers P, 20/100 of C (null without
// C); otherwise C × income ÷ P, the product formed first, null while P is
// null or 0; any remainder of the exact share raised to the yen.
class CRvSITE_SJ2_20490 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 14189;
    static constexpr int kReads[] = {14177, 14018, 14052, 13965, 14185, 14176, -1};
    explicit CRvSITE_SJ2_20490(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Section1Kind(Id(14177), GetIdx()) == RvSyotokuSyuruiSentakuNasi)
            return 1;
        const CCmxIsValueBCD c = Num(14018) + Num(14052);
        const CCmxIsValueBCD p = Num(13965);
        const CCmxIsValueBCD t = Num(14176);
        if (p.NullToZero() <= t.NullToZero()) {
            if (!c.IsNull())
                m_Value = CmxMulDivBCD(c, kTwenty, kHundred, 0, CMX_ROUND_UP);
        } else if (!p.IsNullOrZero()) {
            m_Value = CmxMulDivBCD(c, Num(14185), p, 0, CMX_ROUND_UP);
        }
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_SJ2_20490(*m_Map); }
};

// --- section 2 ------------------------------------------------------------------------------------------

// The income of section 2: for an exchange P - T, otherwise (replacement by
// expropriation, or no detail) (P - E) - T, E page 1's transfer expenses;
// below 0 raised to 0, not rounded.
class CRvSITE_SJ2_20620 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 14204;
    static constexpr int kReads[] = {14196, 14197, 13965, 14176, 14052, -1};
    explicit CRvSITE_SJ2_20620(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Section2Kind(Id(14196), GetIdx()) == RvSyotokuSyuruiSentakuNasi)
            return 1;
        const CCmxIsValueBCD p = Num(13965);
        const CCmxIsValueBCD t = Num(14176);
        CCmxIsValueBCD income;
        if (RvxGetTokureiSyousaiSentaku(Id(14197), GetIdx()) == kExchange)
            income = p - t;
        else
            income = (p - Num(14052)) - t;
        if (!income.IsNull() && income < CCmxIsValueBCD(0))
            income = CCmxIsValueBCD(0);
        m_Value = income;
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_SJ2_20620(*m_Map); }
};

// The expenses of section 2: for an exchange (A + E) × income ÷ P, null
// while P is null or 0; otherwise A × income ÷ (P - E), null while P - E is
// null or 0 (A the acquisition cost, E the transfer expenses); the product
// formed first, any remainder of the exact share raised to the yen, below 0
// raised to 0.
class CRvSITE_SJ2_20660 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 14208;
    static constexpr int kReads[] = {14196, 14197, 13965, 14052, 14018, 14204, -1};
    explicit CRvSITE_SJ2_20660(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Section2Kind(Id(14196), GetIdx()) == RvSyotokuSyuruiSentakuNasi)
            return 1;
        const CCmxIsValueBCD p = Num(13965);
        const CCmxIsValueBCD e = Num(14052);
        const CCmxIsValueBCD a = Num(14018);
        CCmxIsValueBCD expenses;
        if (RvxGetTokureiSyousaiSentaku(Id(14197), GetIdx()) == kExchange) {
            if (!p.IsNullOrZero())
                expenses = CmxMulDivBCD(a + e, Num(14204), p, 0, CMX_ROUND_UP);
        } else {
            const CCmxIsValueBCD d = p - e;
            if (!d.IsNullOrZero())
                expenses = CmxMulDivBCD(a, Num(14204), d, 0, CMX_ROUND_UP);
        }
        m_Value = expenses.MinusToZero();
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_SJ2_20660(*m_Map); }
};

// --- totals, flags, differences -------------------------------------------------------------------------

RV_ITEM(CRvSITE_SJ2_20370, CRvChain<CRvRows<CIDCalcNumber>>, 14176, (14148, 14157, 14166, 14175), "++++");
RV_ITEM(CRvSITE_SJ2_20380, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 14178, (14177), Section1Kind, kShortTerm);
RV_ITEM(CRvSITE_SJ2_20390, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 14179, (14177), Section1Kind, kLongTerm);
RV_ITEM(CRvSITE_SJ2_20510, CRvChain<CRvRows<CIDInputCalcNumber>>, 14191, (14185, 14187, 14189), "+--");
RV_ITEM(CRvSITE_SJ2_20550, CRvGainLessDeduction<CRvRows<CIDCalcNumber>>, 14195, (14191, 14193));
RV_ITEM(CRvSITE_SJ2_20560, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 14198, (14196), Section2Kind, kShortTerm);
RV_ITEM(CRvSITE_SJ2_20570, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 14199, (14196), Section2Kind, kLongTerm);
RV_ITEM(CRvSITE_SJ2_20680, CRvChain<CRvRows<CIDInputCalcNumber>>, 14210, (14204, 14206, 14208), "+--");
RV_ITEM(CRvSITE_SJ2_20720, CRvGainLessDeduction<CRvRows<CIDCalcNumber>>, 14214, (14210, 14212));

// --- rows ---------------------------------------------------------------------------------------------

// The parts of the dates, no members of the row group: each follows its date's rows.
RV_ITEM(CRvSITE_SJ2_14106, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14106, (), 14105, 0);
RV_ITEM(CRvSITE_SJ2_14107, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14107, (), 14105);
RV_ITEM(CRvSITE_SJ2_14108, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14108, (), 14105);
RV_ITEM(CRvSITE_SJ2_14109, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14109, (), 14105);
RV_ITEM(CRvSITE_SJ2_14111, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14111, (), 14110, 0);
RV_ITEM(CRvSITE_SJ2_14112, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14112, (), 14110);
RV_ITEM(CRvSITE_SJ2_14113, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14113, (), 14110);
RV_ITEM(CRvSITE_SJ2_14114, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14114, (), 14110);
RV_ITEM(CRvSITE_SJ2_14116, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14116, (), 14115, 0);
RV_ITEM(CRvSITE_SJ2_14117, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14117, (), 14115);
RV_ITEM(CRvSITE_SJ2_14118, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14118, (), 14115);
RV_ITEM(CRvSITE_SJ2_14119, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14119, (), 14115);
RV_ITEM(CRvSITE_SJ2_14126, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14126, (), 14125, 0);
RV_ITEM(CRvSITE_SJ2_14127, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14127, (), 14125);
RV_ITEM(CRvSITE_SJ2_14128, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14128, (), 14125);
RV_ITEM(CRvSITE_SJ2_14129, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14129, (), 14125);
RV_ITEM(CRvSITE_SJ2_14131, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14131, (), 14130, 0);
RV_ITEM(CRvSITE_SJ2_14132, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14132, (), 14130);
RV_ITEM(CRvSITE_SJ2_14133, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14133, (), 14130);
RV_ITEM(CRvSITE_SJ2_14134, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14134, (), 14130);
RV_ITEM(CRvSITE_SJ2_14136, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14136, (), 14135, 0);
RV_ITEM(CRvSITE_SJ2_14137, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14137, (), 14135);
RV_ITEM(CRvSITE_SJ2_14138, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14138, (), 14135);
RV_ITEM(CRvSITE_SJ2_14139, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14139, (), 14135);
RV_ITEM(CRvSITE_SJ2_14144, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14144, (), 14143, 0);
RV_ITEM(CRvSITE_SJ2_14145, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14145, (), 14143);
RV_ITEM(CRvSITE_SJ2_14146, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14146, (), 14143);
RV_ITEM(CRvSITE_SJ2_14147, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14147, (), 14143);
RV_ITEM(CRvSITE_SJ2_14153, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14153, (), 14152, 0);
RV_ITEM(CRvSITE_SJ2_14154, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14154, (), 14152);
RV_ITEM(CRvSITE_SJ2_14155, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14155, (), 14152);
RV_ITEM(CRvSITE_SJ2_14156, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14156, (), 14152);
RV_ITEM(CRvSITE_SJ2_14162, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14162, (), 14161, 0);
RV_ITEM(CRvSITE_SJ2_14163, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14163, (), 14161);
RV_ITEM(CRvSITE_SJ2_14164, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14164, (), 14161);
RV_ITEM(CRvSITE_SJ2_14165, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14165, (), 14161);
RV_ITEM(CRvSITE_SJ2_14171, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14171, (), 14170, 0);
RV_ITEM(CRvSITE_SJ2_14172, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14172, (), 14170);
RV_ITEM(CRvSITE_SJ2_14173, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14173, (), 14170);
RV_ITEM(CRvSITE_SJ2_14174, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14174, (), 14170);

// The statement's row of page 2; the date parts belong to their dates.
RV_GROUP(CRvSITE_SJ2_Struct, 14216,
         (14100, 14101, 14102, 14103, 14104, 14105, 14110, 14115, 14120, 14121, 14122, 14123, 14124, 14125,
          14130, 14135, 14140, 14141, 14142, 14143, 14148, 14149, 14150, 14151, 14152, 14157, 14158, 14159,
          14160, 14161, 14166, 14167, 14168, 14169, 14170, 14175, 14176, 14177, 14178, 14179, 14180, 14181,
          14182, 14183, 14184, 14185, 14186, 14187, 14188, 14189, 14190, 14191, 14192, 14193, 14194, 14195,
          14196, 14197, 14198, 14199, 14200, 14201, 14202, 14203, 14204, 14205, 14206, 14207, 14208, 14209,
          14210, 14211, 14212, 14213, 14214, 14215));

}  // namespace

RV_MAKE(14105, CCmxIDGrowGroupDate, RV_ID(14106), RV_ID(14107), RV_ID(14108), RV_ID(14109))
RV_MAKE(14110, CCmxIDGrowGroupDate, RV_ID(14111), RV_ID(14112), RV_ID(14113), RV_ID(14114))
RV_MAKE(14115, CCmxIDGrowGroupDate, RV_ID(14116), RV_ID(14117), RV_ID(14118), RV_ID(14119))
RV_MAKE(14125, CCmxIDGrowGroupDate, RV_ID(14126), RV_ID(14127), RV_ID(14128), RV_ID(14129))
RV_MAKE(14130, CCmxIDGrowGroupDate, RV_ID(14131), RV_ID(14132), RV_ID(14133), RV_ID(14134))
RV_MAKE(14135, CCmxIDGrowGroupDate, RV_ID(14136), RV_ID(14137), RV_ID(14138), RV_ID(14139))
RV_MAKE(14143, CCmxIDGrowGroupDate, RV_ID(14144), RV_ID(14145), RV_ID(14146), RV_ID(14147))
RV_MAKE(14152, CCmxIDGrowGroupDate, RV_ID(14153), RV_ID(14154), RV_ID(14155), RV_ID(14156))
RV_MAKE(14161, CCmxIDGrowGroupDate, RV_ID(14162), RV_ID(14163), RV_ID(14164), RV_ID(14165))
RV_MAKE(14170, CCmxIDGrowGroupDate, RV_ID(14171), RV_ID(14172), RV_ID(14173), RV_ID(14174))
RV_MAKE(14177, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14196, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14197, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14200, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(14201, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(14215, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_SJ/SITE_SJ2.items.inc"
