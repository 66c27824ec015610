// The disaster-victim rental housing extra depreciation statement ("被災者向
// け優良賃貸住宅の割増償却に関する明細書", sheet kind 7048, group
// "Z04800Group"): one detail row per rental housing, each working out from
// its own row two percentages of the base figure, an amount per 3.3 units,
// the amount at the rate for the months of the period split by the first
// percentage, the same without months at the second percentage, that figure
// at a further percentage for some months, a reduced figure, a remainder for
// the other months, and the totals. Each share is formed product first and
// rounded once at the end, the divisions by 12, 100 and the whole last.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

using Bcd = CCmxIsValueBCD;

// A figure of a row from the reads of its own row, by position. Null while
// every read is null; else the rule's value.
class CRvZ048Figure : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    using Rule = Bcd (*)(const Bcd* v);
    CRvZ048Figure(const CRvIdMap& map, int id, const int* reads, Rule rule) : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = Bcd();
        Bcd v[4];
        bool any = false;
        for (int i = 0; i < ReadCount() && i < 4; ++i) {
            v[i] = GetBCDValue(ReadAt(i));
            any = any || !v[i].IsNull();
        }
        if (any)
            m_Value = m_Rule(v);
        return 1;
    }

private:
    Rule m_Rule;
};

bool IsZeroOrNull(const Bcd& v) { return v.IsNull() || v == Bcd(0); }

// (part, whole): the part's percentage of the whole at two decimals, half
// away from zero; null while the whole is null or 0.
Bcd Percentage(const Bcd* v)
{
    return IsZeroOrNull(v[0]) ? Bcd() : CmxRoundBCD(v[1] / v[0] * Bcd(100), -2, CMX_ROUND_HALF);
}
// The amounts below are shares of an amount, each formed product first and
// cut once (CmxMulDivBCD): a quotient taken first at twelve places lost a
// yen where the share is whole (30,000,000 on 99 m2 is 1,000,000 per 3.3
// m2, not 999,999; 1,200,000 for 4 of 12 months 400,000, not 399,999).
// (area, amount): the amount per 3.3 units of the area.
Bcd PerArea(const Bcd* v) { return IsZeroOrNull(v[0]) ? Bcd() : CmxMulDivBCD(v[1], Bcd("3.3"), v[0], 0, CMX_ROUND_DOWN); }
// (amount, rate, months, percentage): for the months, the percentage's share.
Bcd ShareOfMonths(const Bcd* v) { return CmxMulDivBCD(v[0] * v[1] * v[3], v[2], Bcd(1200), 0, CMX_ROUND_DOWN); }
// (amount, rate, months, percentage): for the months, the remaining share.
Bcd RestOfMonths(const Bcd* v)
{
    return CmxMulDivBCD(v[0] * v[1] * (Bcd(100) - v[3]), v[2], Bcd(1200), 0, CMX_ROUND_DOWN);
}
// (amount, rate, percentage): the percentage's share, without months.
Bcd ShareOfAmount(const Bcd* v) { return CmxMulDivBCD(v[0] * v[1], v[2], Bcd(100), 0, CMX_ROUND_DOWN); }
// (figure, percentage, months): the figure at the percentage for the months.
Bcd AtPercentForMonths(const Bcd* v) { return CmxMulDivBCD(v[0] * v[1], v[2], Bcd(1200), 0, CMX_ROUND_DOWN); }
// (figure, part, whole): the figure less the part's share of the whole; the
// figure as it is while the whole is null or 0; null while the figure is.
Bcd Reduced(const Bcd* v)
{
    if (v[0].IsNull())
        return Bcd();
    if (IsZeroOrNull(v[2]))
        return CmxRoundBCD(v[0], 0, CMX_ROUND_DOWN);
    return CmxMulDivBCD(v[0], v[2] - v[1], v[2], 0, CMX_ROUND_DOWN);
}
// (figure, months of the period, months taken): the figure for the other
// months, not below 0.
Bcd OtherMonths(const Bcd* v)
{
    const Bcd r = CmxMulDivBCD(v[0], v[1] - v[2], Bcd(12), 0, CMX_ROUND_DOWN);
    return r < Bcd(0) ? Bcd(0) : r;
}

// --- marks of the choices ----------------------------------------------------------------------

RV_ITEM(CRvSITE_Z04800_00032, CRvMark<CRvRows<CIDCalcBOOL>>, 22081, (22080), 1);
RV_ITEM(CRvSITE_Z04800_00034, CRvMark<CRvRows<CIDCalcBOOL>>, 22082, (22080), 2);
RV_ITEM(CRvSITE_Z04800_00182, CRvMark<CRvRows<CIDCalcBOOL>>, 22106, (22105), 1);
RV_ITEM(CRvSITE_Z04800_00184, CRvMark<CRvRows<CIDCalcBOOL>>, 22107, (22105), 2);
RV_ITEM(CRvSITE_Z04800_00186, CRvMark<CRvRows<CIDCalcBOOL>>, 22108, (22105), 3);
RV_ITEM(CRvSITE_Z04800_00188, CRvMark<CRvRows<CIDCalcBOOL>>, 22109, (22105), 4);
RV_ITEM(CRvSITE_Z04800_00252, CRvMark<CRvRows<CIDCalcBOOL>>, 22117, (22116), 1);
RV_ITEM(CRvSITE_Z04800_00254, CRvMark<CRvRows<CIDCalcBOOL>>, 22118, (22116), 2);
RV_ITEM(CRvSITE_Z04800_00262, CRvMark<CRvRows<CIDCalcBOOL>>, 22120, (22119), 1);
RV_ITEM(CRvSITE_Z04800_00264, CRvMark<CRvRows<CIDCalcBOOL>>, 22121, (22119), 2);
RV_ITEM(CRvSITE_Z04800_00532, CRvMark<CRvRows<CIDCalcBOOL>>, 22123, (22122), 1);
RV_ITEM(CRvSITE_Z04800_00534, CRvMark<CRvRows<CIDCalcBOOL>>, 22124, (22122), 2);
RV_ITEM(CRvSITE_Z04800_00272, CRvMark<CRvRows<CIDCalcBOOL>>, 22126, (22125), 1);
RV_ITEM(CRvSITE_Z04800_00274, CRvMark<CRvRows<CIDCalcBOOL>>, 22127, (22125), 2);

// --- the figures of a row ----------------------------------------------------------------------

RV_ITEM(CRvSITE_Z04800_00120, CRvZ048Figure, 22099, (22097, 22098), Percentage);
RV_ITEM(CRvSITE_Z04800_00140, CRvZ048Figure, 22101, (22097, 22100), Percentage);
RV_ITEM(CRvSITE_Z04800_00170, CRvZ048Figure, 22104, (22098, 22103), PerArea);
RV_ITEM(CRvSITE_Z04800_00350, CRvZ048Figure, 22136, (22132, 22134, 22135, 22099), ShareOfMonths);
RV_ITEM(CRvSITE_Z04800_00360, CRvZ048Figure, 22137, (22132, 22134, 22135, 22099), RestOfMonths);
RV_ITEM(CRvSITE_Z04800_00370, CRvZ048Figure, 22138, (22132, 22134, 22101), ShareOfAmount);
RV_ITEM(CRvSITE_Z04800_00400, CRvZ048Figure, 22141, (22138, 22139, 22140), AtPercentForMonths);
RV_ITEM(CRvSITE_Z04800_00420, CRvChain<CRvRows<CIDInputCalcNumber>>, 22143, (22141, 22142), "++");
RV_ITEM(CRvSITE_Z04800_00450, CRvZ048Figure, 22146, (22136, 22100, 22098), Reduced);
RV_ITEM(CRvSITE_Z04800_00460, CRvZ048Figure, 22147, (22138, 22135, 22140), OtherMonths);
RV_ITEM(CRvSITE_Z04800_00470, CRvChain<CRvRows<CIDInputCalcNumber>>, 22148, (22144, 22146, 22147), "+++");
RV_ITEM(CRvSITE_Z04800_00490, CRvChain<CRvRows<CIDInputCalcNumber>>, 22150, (22130, 22149), "+-");

// --- rows --------------------------------------------------------------------------------------

// The dates' parts are no members of the row group: each follows the row
// count of its date, which follows the group.
RV_ITEM(CRvSITE_Z04800_22088, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22088, (), 22087, 1);
RV_ITEM(CRvSITE_Z04800_22089, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22089, (), 22087);
RV_ITEM(CRvSITE_Z04800_22090, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22090, (), 22087);
RV_ITEM(CRvSITE_Z04800_22091, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22091, (), 22087);
RV_ITEM(CRvSITE_Z04800_22093, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22093, (), 22092, 1);
RV_ITEM(CRvSITE_Z04800_22094, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22094, (), 22092);
RV_ITEM(CRvSITE_Z04800_22095, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22095, (), 22092);
RV_ITEM(CRvSITE_Z04800_22096, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22096, (), 22092);

RV_GROUP(CRvSITE_Z04800_Meisai_Struct, 22152,
         (22080, 22081, 22082, 22083, 22084, 22085, 22086, 22087, 22092, 22097, 22098, 22099, 22100, 22101, 22102,
          22103, 22104, 22105, 22106, 22107, 22108, 22109, 22110, 22111, 22112, 22113, 22114, 22115, 22116, 22117,
          22118, 22119, 22120, 22121, 22122, 22123, 22124, 22125, 22126, 22127, 22128, 22129, 22130, 22131, 22132,
          22133, 22134, 22135, 22136, 22137, 22138, 22139, 22140, 22141, 22142, 22143, 22144, 22145, 22146, 22147,
          22148, 22149, 22150, 22151));
RV_GROUP(CRvSITE_Z04800_Struct, 22157, (22153, 22154, 22155, 22156));

}  // namespace

RV_MAKE(22080, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22087, CCmxIDGrowGroupDate, RV_ID(22088), RV_ID(22089), RV_ID(22090), RV_ID(22091))
RV_MAKE(22092, CCmxIDGrowGroupDate, RV_ID(22093), RV_ID(22094), RV_ID(22095), RV_ID(22096))
RV_MAKE(22097, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22098, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22100, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22105, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22110, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22112, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22114, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22116, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22119, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22122, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22125, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22134, CCmxIDGrowInputZeroNum, 1, 3, 1, 0, 1)
RV_MAKE(22151, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22156, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z048/SITE_Z04800.items.inc"
