// The business tax of the tax calculation sheet (NOKA_020), second part: the
// amounts deducted from the business-tax income (the loss return's page 4
// or its annex, or a page-1 amount without the loss return; a free input
// 14658; a page-2 amount; the owner's deduction of 2,900,000 a year scaled
// by the months of business), the taxable base, the business kind with its
// rate, and the tax.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// The amounts of the loss return's page 4 (2) and of its annexes that the
// business tax deducts: the parts of the losses brought in that this year
// absorbs, rows 1 to 5 (the net losses) of each year before, and the annexes'
// rows 8 to 10. Rows 6 (the residence transfer loss) and 7 (the casualty
// loss) are left out: neither is a loss of the business, and the business tax
// carries only the business's own losses (Local Tax Act art. 72-49-11 and
// 72-49-12). Page 4: the third year before 10114 to 10122, the second 10134
// to 10146, the year before 10161 to 10173; annex (2): the fifth and fourth
// years before (rows 8 to 10), the third year before but 10439 and 10441;
// annex (3): the second year before but 10485 and 10488, the year before but
// 10527 and 10530.
#define RV_READS_PAGE4 10114, 10116, 10118, 10120, 10122, 10134, 10137, 10140, 10143, 10146, 10161, 10164, 10167, \
    10170, 10173
#define RV_READS_ANNEX 10396, 10398, 10400, 10408, 10411, 10414, 10423, 10425, 10427, 10429, 10431, 10433, 10436, \
    10443, 10464, 10467, 10470, 10473, 10476, 10479, 10482, 10491, 10500, 10503, 10506, 10509, 10512, 10515,     \
    10518, 10521, 10524, 10533, 10536

// The page-4 amounts deducted: null on form A; with the loss return the sum
// of its annexes' amounts above when the annexes are in the return, else of
// page 4's (each sum null only when all its amounts are); without the loss
// return page 1's amount 9123, whose parts the sheet cannot tell.
class CRvNOKA_020_00330 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14657;
    static constexpr int kReads[] = {375, 371, 5, 9123, RV_READS_PAGE4, RV_READS_ANNEX, -1};
    explicit CRvNOKA_020_00330(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        static constexpr int kPage4[] = {RV_READS_PAGE4};
        static constexpr int kAnnex[] = {RV_READS_ANNEX};
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) == 0)
            return 1;
        if (RvAxChkSinkokusyoKubun(60) != 1) {
            m_Value = Num(9123);
            return 1;
        }
        CCmxIsValueBCD sum;
        if (RvAxChkSinkokusyoKubun(65) == 1) {
            for (int id : kAnnex)
                sum = sum + Num(id);
        } else {
            for (int id : kPage4)
                sum = sum + Num(id);
        }
        m_Value = sum;
        return 1;
    }
};

RV_ITEM(CRvNOKA_020_00350, CRvByCode<CIDCalcNumber>, 14659, (5, 9498), RvNokaFormAOrB, kRvNokaFormBOnly);

// The business-owner deduction: 2,900,000 times the months over 12, the
// product formed first; the base raises it to whole thousands. Null without
// the income 14651 or the months.
CCmxIsValueBCD OwnerDeduction(const CCmxIsValueBCD (&v)[CRvNokaRounded::kMaxReads])
{
    const CCmxIsValueBCD& income = v[0];
    const CCmxIsValueBCD& months = v[1];
    if (income.IsNull() || months.IsNull())
        return CCmxIsValueBCD();
    return CCmxIsValueBCD("2900000") * months / CCmxIsValueBCD(12);
}
RV_ITEM(CRvNOKA_020_00360, CRvNokaRounded, 14660, (14651, 14644), 3, 1, OwnerDeduction);

RV_ITEM(CRvNOKA_020_00370, CRvChain<CIDCalcNumber>, 14661, (14657, 14658, 14659, 14660), "++++");

// The taxable base: the income less the deductions, not below 0; the base
// cuts it to whole thousands.
CCmxIsValueBCD TaxableBase(const CCmxIsValueBCD (&v)[CRvNokaRounded::kMaxReads])
{
    return RvxNotNullMinusValueToZero(v[0] - v[1]);
}
RV_ITEM(CRvNOKA_020_00380, CRvNokaRounded, 14662, (14656, 14661), 3, 0, TaxableBase);

// The business kind: its text (null while the position is null), and the
// position itself.
CCmxIsValueString BusinessKindText(int id, int row)
{
    const CCmxIsValueBCD position = CIDObject::zGetBCDValue(id, row);
    return position.IsNull() ? CCmxIsValueString() : CCmxIsValueString(RvxGetJigyouKubunString(position.GetInt()));
}
RV_ITEM(CRvNOKA_020_00390, CRvHelper<CIDCalcString>, 14663, (14664), BusinessKindText, RvItemArg(14664));
RV_ITEM(CRvNOKA_020_00390_Sentaku, CRvInput<CIDInputNumber>, 14664, (), RvxGetJigyouKubunInitValue);

// The rate in per cent of the business kind: 5 for the first and third
// kinds, 4 for the second, 3 for the medical trades of the third; null for
// a kind that is not taxed and for no kind.
CCmxIsValueBCD RateOfKind(int id, int row)
{
    switch (RvxGetJigyouKubunSentaku(id, row)) {
    case 1:
    case 3: return CCmxIsValueBCD(5);
    case 2: return CCmxIsValueBCD(4);
    case 4: return CCmxIsValueBCD(3);
    default: return CCmxIsValueBCD();
    }
}
RV_ITEM(CRvNOKA_020_00400, CRvHelper<CIDInputCalcNumber>, 14665, (14664), RateOfKind, RvItemArg(14664));

// The business tax: the taxable base at the rate; the base cuts it to whole
// hundreds. Null without the base or the rate.
CCmxIsValueBCD BusinessTax(const CCmxIsValueBCD (&v)[CRvNokaRounded::kMaxReads])
{
    if (v[0].IsNull() || v[1].IsNull())
        return CCmxIsValueBCD();
    return v[0] * v[1] / CCmxIsValueBCD(100);
}
RV_ITEM(CRvNOKA_020_00410, CRvNokaRounded, 14666, (14662, 14665), 2, 0, BusinessTax);

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_BusinessTax.items.inc"
