// Page 4 of the blue agricultural statement (KUAN_040, the taxpayer's copy;
// KUAN_04P, the submitted copy's number text).
//
// Three blocks. The bad-debt reserve: 5.5 % of 4895, rounded down to whole
// units, with 4894 the reserve of the year that page 1 subtracts (4898). The
// blue special deduction: the amount chosen in 4901 is taken first from the
// blue real-estate income (4317, not below 0) up to that income, the rest
// from the agricultural income (4641) up to that income; page 1 takes the
// agricultural part. The balance sheet: the input flag 4890 leaves it out;
// while its switch 4891 is TRUE the heading, the column heads, the totals and
// the income box 4972 are null and the clear control 4892 puts every row of
// the 62 listed items back to its initial value and mode. The first two
// blocks do not look at the switch.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

// --- the bad-debt reserve ----------------------------------------------------------------------------

// Item 4896: 5.5 % of 4895, rounded down to whole units by the base (its
// rounding set to 0 places, type 0); null without 4895.
class CRvKUAN_040_60890 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 4896;
    static constexpr int kReads[] = {4895, -1};
    explicit CRvKUAN_040_60890(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD base = Num(4895);
        if (!base.IsNull())
            m_Value = base * CCmxIsValueBCD("5.5") / CCmxIsValueBCD(100);
        return 1;
    }
};

RV_ITEM(CRvKUAN_040_60900, CRvCopy<CIDInputCalcNumber>, 4897, (4896));
RV_ITEM(CRvKUAN_040_60910, CRvChain<CIDCalcNumber>, 4898, (4894, 4897), "++");

// --- the blue special deduction ------------------------------------------------------------------

// The real-estate income before the deduction, not below 0; the agricultural
// one (its base stores 0 for a loss).
RV_ITEM(CRvKUAN_040_60920, CRvChain<CIDInputCalcNumber>, 4899, (4317), "+", RvFloorAtZero);
RV_ITEM(CRvKUAN_040_60930, CRvChain<CCmxIDCalcPlusNumber>, 4900, (4641), "+");

// The deduction that the choice code asks for: 650,000 (code 1) or 550,000
// (code 2) in the first pair of the split, 100,000 (code 3) in the second;
// null for any other code.
CCmxIsValueBCD ChosenDeduction(int code, bool secondPair)
{
    if (secondPair)
        return code == 3 ? CCmxIsValueBCD(100000) : CCmxIsValueBCD();
    if (code == 1)
        return CCmxIsValueBCD(650000);
    if (code == 2)
        return CCmxIsValueBCD(550000);
    return CCmxIsValueBCD();
}

// The chosen deduction is one limit for all the statements together, taken
// in a fixed order: real estate, business, other income, agriculture last.
// The deductions of the business statement (4030, 4032) and of its
// other-income copy (6378, 6380), each null when not taken: the agricultural
// parts read them after their first three reads.
#define RV_READS_EARLIER_DEDUCTIONS 4030, 4032, 6378, 6380

// The rest of a chosen deduction after the real-estate part and the
// deductions of the statements before (earlier), up to the agricultural
// income, not below 0; null when the code chooses nothing here.
CCmxIsValueBCD AgriculturalPart(const CCmxIsValueBCD& chosen, const CCmxIsValueBCD& realEstatePart,
                                const CCmxIsValueBCD& earlier, const CCmxIsValueBCD& income)
{
    if (chosen.IsNull())
        return chosen;
    CCmxIsValueBCD left = chosen - realEstatePart;
    left -= earlier;
    CCmxIsValueBCD part = RvxGetSmalKingaku(left, income);
    if (!part.IsNull() && part < CCmxIsValueBCD(0))
        part = CCmxIsValueBCD(0);
    return part;
}

// Item 4902: the part of a 650,000 or 550,000 deduction that the real-estate
// income takes.
class CRvKUAN_040_60940 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 4902;
    static constexpr int kReads[] = {4901, 4899, -1};
    explicit CRvKUAN_040_60940(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD chosen = ChosenDeduction(RvxGetAoiroTokubetuKoujyoValue(Id(4901), RowOf(4901)), false);
        m_Value = chosen.IsNull() ? chosen : RvxGetSmalKingaku(chosen, Num(4899));
        return 1;
    }
};

// An agricultural part: what the statements before took together, the reads
// after the part's first three.
class CRvKuanAgriculturalPart : public CRvCalc<CIDInputCalcNumber> {
protected:
    explicit CRvKuanAgriculturalPart(const CRvIdMap& map) : CRvCalc(map) {}

    CCmxIsValueBCD Earlier()
    {
        CCmxIsValueBCD sum;
        for (int i = 3; i < ReadCount(); ++i)
            sum += GetBCDValue(ReadAt(i));
        return sum;
    }
};

// Item 4903: the rest of that deduction, taken by the agricultural income.
class CRvKUAN_040_60950 : public CRvKuanAgriculturalPart {
public:
    static constexpr int kId = 4903;
    static constexpr int kReads[] = {4901, 4900, 4902, RV_READS_EARLIER_DEDUCTIONS, -1};
    explicit CRvKUAN_040_60950(const CRvIdMap& map = kRvSameIds) : CRvKuanAgriculturalPart(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        const int code = RvxGetAoiroTokubetuKoujyoValue(Id(4901), RowOf(4901));
        m_Value = AgriculturalPart(ChosenDeduction(code, false), Num(4902), Earlier(), Num(4900));
        return 1;
    }
};

// Item 4904: the part of a 100,000 deduction that the real-estate income
// takes.
class CRvKUAN_040_60960 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 4904;
    static constexpr int kReads[] = {4901, 4899, -1};
    explicit CRvKUAN_040_60960(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD chosen = ChosenDeduction(RvxGetAoiroTokubetuKoujyoValue(Id(4901), RowOf(4901)), true);
        m_Value = chosen.IsNull() ? chosen : RvxGetSmalKingaku(chosen, Num(4899));
        return 1;
    }
};

// Item 4905: the rest of the 100,000 deduction, taken by the agricultural
// income.
class CRvKUAN_040_60970 : public CRvKuanAgriculturalPart {
public:
    static constexpr int kId = 4905;
    static constexpr int kReads[] = {4901, 4904, 4900, RV_READS_EARLIER_DEDUCTIONS, -1};
    explicit CRvKUAN_040_60970(const CRvIdMap& map = kRvSameIds) : CRvKuanAgriculturalPart(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        const int code = RvxGetAoiroTokubetuKoujyoValue(Id(4901), RowOf(4901));
        m_Value = AgriculturalPart(ChosenDeduction(code, true), Num(4904), Earlier(), Num(4900));
        return 1;
    }
};

// --- the balance-sheet switch and its clear control -----------------------------------------------

// Every input of the balance sheet, its three row groups and the income box
// 4972, in this order; nothing of the reserve and deduction blocks.
inline constexpr int kClearList[] = {4914, 4915, 4916, 4917, 4918, 4919, 4920, 4921, 4922, 4923, 4924, 4925, 4926,
                                     4927, 4928, 4929, 4930, 4931, 4932, 4933, 4934, 4935, 4936, 4937, 4938, 4939,
                                     4940, 4941, 4942, 4943, 4944, 4945, 4946, 4947, 4948, 4949, 4977, 4978, 4979,
                                     4950, 4957, 4958, 4959, 4960, 4961, 4962, 4963, 4964, 4965, 4966, 4981, 4982,
                                     4983, 4967, 4968, 4985, 4986, 4987, 4969, 4970, 4971, 4972, -1};

RV_ITEM(CRvKUAN_040_Taishaku_Disable, CRvFlagOf<CIDCalcBOOL>, 4891, (4890), RvTest::IsTrue);
RV_ITEM(CRvKUAN_040_Taishaku_Ctrl, CRvClearList<CCmxIDCtrl>, 4892, (4891), kClearList);

// --- the date heading and the column heads (page 1's period) -------------------------------------

RV_ITEM(CRvKUAN_040_60991, CRvClosingDate<CIDCalcNumber>, 4906, (4891, 15, 4908, 4909, 11));
RV_ITEM(CRvKUAN_040_60992, CRvClosingDate<CIDCalcString>, 4907, (4891, 15, 4908, 4909, 12));
RV_ITEM(CRvKUAN_040_60994, CRvGatedCopy<CIDCalcString>, 4908, (4891, 4581), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAN_040_60996, CRvGatedCopy<CIDCalcString>, 4909, (4891, 4582), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAN_040_61002, CRvGatedCopy<CIDCalcString>, 4910, (4891, 4579), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAN_040_61004, CRvGatedCopy<CIDCalcString>, 4911, (4891, 4580), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAN_040_61012, CRvGatedCopy<CIDCalcString>, 4912, (4891, 4581), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAN_040_61014, CRvGatedCopy<CIDCalcString>, 4913, (4891, 4582), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAN_040_61442, CRvGatedCopy<CIDCalcString>, 4953, (4891, 4579), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAN_040_61444, CRvGatedCopy<CIDCalcString>, 4954, (4891, 4580), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAN_040_61452, CRvGatedCopy<CIDCalcString>, 4955, (4891, 4581), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAN_040_61454, CRvGatedCopy<CIDCalcString>, 4956, (4891, 4582), RvGate::WhenNotTrue);

// --- the column totals ------------------------------------------------------------------------------

// Assets: the 18 opening amounts (even IDs) and the free rows; the 18 closing
// amounts (odd IDs), the free rows and the closing-only line 4950.
RV_ITEM(CRvKUAN_040_61420, CRvChain<CIDCalcNumber>, 4951,
        (4891, 4914, 4916, 4918, 4920, 4922, 4924, 4926, 4928, 4930, 4932, 4934, 4936, 4938, 4940, 4942, 4944, 4946,
         4948, 4978),
        "G++++++++++++++++++S");
RV_ITEM(CRvKUAN_040_61430, CRvChain<CIDCalcNumber>, 4952,
        (4891, 4915, 4917, 4919, 4921, 4923, 4925, 4927, 4929, 4931, 4933, 4935, 4937, 4939, 4941, 4943, 4945, 4947,
         4949, 4979, 4950),
        "G++++++++++++++++++S+");
// Page 1's income before the blue special deduction, in the closing column;
// the user may type over it.
RV_ITEM(CRvKUAN_040_61670, CRvChain<CIDInputCalcNumber>, 4972, (4891, 4641), "G+");
// Liabilities and capital, opening and closing, with both free row groups.
RV_ITEM(CRvKUAN_040_61680, CRvChain<CIDCalcNumber>, 4973, (4891, 4957, 4959, 4961, 4963, 4965, 4982, 4967, 4986, 4970),
        "G+++++S+S+");
RV_ITEM(CRvKUAN_040_61690, CRvChain<CIDCalcNumber>, 4974,
        (4891, 4958, 4960, 4962, 4964, 4966, 4983, 4968, 4987, 4969, 4971, 4972), "G+++++S+S+++");

// --- the number texts ------------------------------------------------------------------------------------

RV_ITEM(CRvKUAN_040_61700_Prn, CRvGatedCopy<CIDCalcString>, 4893, (519, 20));
RV_ITEM(CRvKUAN_04P_61700_Prn, CRvGatedCopy<CIDCalcString>, 4990, (522, 20));

}  // namespace

// The switch that leaves the balance sheet out, the deduction choice
// ("選択なし" at first) and the row numbers of the row groups.
RV_MAKE(4890, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(4901, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(4976, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4980, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4984, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4988, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUAN/KUAN_040.items.inc"
