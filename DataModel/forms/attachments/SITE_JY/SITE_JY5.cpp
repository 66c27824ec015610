// Page 5 of the land and building transfer breakdown, front side ("譲渡所得の
// 内訳書(付表兼計算明細書)【土地・建物用】(5面)", sheet kind 470): the header by the
// jurisdiction basis, and per sheet row the proportional area A × C ÷ (A + D);
// everything else is entered.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// --- header --------------------------------------------------------------------------------------------

// The domicile's address and telephone parts for the basis "住所" (code 0),
// those of the residence or business place for any other basis, an empty one
// included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kAddressPicks[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

RV_ITEM(CRvSITE_JY5_00030, CRvByCode<CIDInputCalcString>, 13751, (19, 29, 51), AddressBasis, kAddressPicks);
RV_ITEM(CRvSITE_JY5_00040, CRvByCode<CIDInputCalcString>, 13752, (19, 30, 52), AddressBasis, kAddressPicks);
RV_ITEM(CRvSITE_JY5_00070, CRvByCode<CIDInputCalcString>, 13753, (19, 38, 54), AddressBasis, kAddressPicks);
RV_ITEM(CRvSITE_JY5_00080, CRvByCode<CIDInputCalcString>, 13754, (19, 39, 55), AddressBasis, kAddressPicks);
RV_ITEM(CRvSITE_JY5_00090, CRvByCode<CIDInputCalcString>, 13755, (19, 40, 56), AddressBasis, kAddressPicks);

// --- proportional area -----------------------------------------------------------------------------------

// The area of the sheet row in the proportion A ÷ (A + D): the steps h =
// C ÷ B, s = A + D, m = A ÷ s, o = B × m, r = o × h come to r = C × A ÷ s,
// which is formed product first and rounded down once to hundredths (each
// quotient cut at twelve places took 99.99 m2 for 100.00), then raised to 0
// when below. Null while A, B or C is null; null too while B or A + D is 0,
// where the steps have no quotient (no division is made).
class CRvSITE_JY5_00550 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 13803;
    static constexpr int kReads[] = {13776, 13793, 13794, 13799, -1};
    explicit CRvSITE_JY5_00550(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD a = Num(13776);
        const CCmxIsValueBCD b = Num(13793);
        const CCmxIsValueBCD c = Num(13794);
        if (a.IsNull() || b.IsNull() || c.IsNull())
            return 1;
        const CCmxIsValueBCD zero(0);
        if (b == zero)
            return 1;
        const CCmxIsValueBCD s = a + Num(13799);
        if (s == zero)
            return 1;
        m_Value = RvxNotNullMinusValueToZero(CmxMulDivBCD(c, a, s, -2, CMX_ROUND_DOWN));
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_JY5_00550(*m_Map); }
};

// --- rows ------------------------------------------------------------------------------------------------

// The parts of the dates, no members of the row groups: each follows its date's rows.
RV_ITEM(CRvSITE_JY5_13760, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13760, (), 13759, 0);
RV_ITEM(CRvSITE_JY5_13761, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13761, (), 13759);
RV_ITEM(CRvSITE_JY5_13762, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13762, (), 13759);
RV_ITEM(CRvSITE_JY5_13763, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13763, (), 13759);
RV_ITEM(CRvSITE_JY5_13766, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13766, (), 13765, 0);
RV_ITEM(CRvSITE_JY5_13767, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13767, (), 13765);
RV_ITEM(CRvSITE_JY5_13768, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13768, (), 13765);
RV_ITEM(CRvSITE_JY5_13769, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13769, (), 13765);
RV_ITEM(CRvSITE_JY5_13771, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13771, (), 13770, 0);
RV_ITEM(CRvSITE_JY5_13772, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13772, (), 13770);
RV_ITEM(CRvSITE_JY5_13773, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13773, (), 13770);
RV_ITEM(CRvSITE_JY5_13774, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13774, (), 13770);
RV_ITEM(CRvSITE_JY5_13816, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13816, (), 13815, 0);
RV_ITEM(CRvSITE_JY5_13817, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13817, (), 13815);
RV_ITEM(CRvSITE_JY5_13818, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13818, (), 13815);
RV_ITEM(CRvSITE_JY5_13819, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13819, (), 13815);

RV_GROUP(CRvSITE_JY5_Page_Struct, 13805,
         (13757, 13758, 13759, 13764, 13765, 13770, 13775, 13776, 13777, 13778, 13779, 13780, 13781, 13782,
          13783, 13784, 13785, 13786, 13787, 13788, 13789, 13790, 13791, 13792, 13793, 13794, 13795, 13796,
          13797, 13798, 13799, 13800, 13801, 13802, 13803, 13804));
RV_GROUP(CRvSITE_JY5_Meisai_A_Struct, 13822,
         (13806, 13807, 13808, 13809, 13810, 13811, 13812, 13813, 13814, 13815, 13820, 13821));

}  // namespace

RV_MAKE(13759, CCmxIDGrowGroupDate, RV_ID(13760), RV_ID(13761), RV_ID(13762), RV_ID(13763))
RV_MAKE(13765, CCmxIDGrowGroupDate, RV_ID(13766), RV_ID(13767), RV_ID(13768), RV_ID(13769))
RV_MAKE(13770, CCmxIDGrowGroupDate, RV_ID(13771), RV_ID(13772), RV_ID(13773), RV_ID(13774))
RV_MAKE(13776, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(13782, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(13788, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(13793, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(13794, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(13796, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(13797, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(13798, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(13799, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(13804, CCmxIDGrowAutoNumber, 0)
RV_MAKE(13815, CCmxIDGrowGroupDate, RV_ID(13816), RV_ID(13817), RV_ID(13818), RV_ID(13819))
RV_MAKE(13821, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_JY/SITE_JY5.items.inc"
