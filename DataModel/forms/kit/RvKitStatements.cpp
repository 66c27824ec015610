// The rule bases of the statements (RvKitStatements.h), compiled once for
// the bases listed there.
#include "DataModel/forms/kit/RvKitStatements.h"

#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

namespace {

CCmxIsValueBCD Floored(CCmxIsValueBCD value, unsigned options)
{
    if ((options & RvFloorAtZero) && !value.IsNull() && value < CCmxIsValueBCD(0))
        return CCmxIsValueBCD(0);
    return value;
}

}  // namespace

// --- texts ------------------------------------------------------------------------------------------

template <class B>
CRvFixedText<B>::CRvFixedText(const CRvIdMap& map, int id, const int* reads, const char* text)
    : CRvItemBase<B>(map), m_Text(text)
{
    this->Register(id, reads);
}

template <class B>
int CRvFixedText<B>::Calc()
{
    this->m_Value = CCmxIsValueString();
    if (!this->GetBCDValue(this->ReadAt(0)).IsNull())
        this->m_Value = CCmxIsValueString(CString(m_Text));
    return 1;
}

template <class B>
CRvPhoneJoin<B>::CRvPhoneJoin(const CRvIdMap& map, int id, const int* reads, RvIC ic) : CRvItemBase<B>(map, ic)
{
    this->Register(id, reads);
}

template <class B>
int CRvPhoneJoin<B>::Calc()
{
    const CCmxIsValueString first = this->GetStringValue(this->ReadAt(0));
    const CCmxIsValueString second = this->GetStringValue(this->ReadAt(1));
    this->m_Value = CCmxIsValueString();
    if (first.IsNull() && second.IsNull())
        return 1;
    CString text;
    if (!first.IsNull())
        text += first;
    text += "-";
    if (!second.IsNull())
        text += second;
    this->m_Value = CCmxIsValueString(text);
    return 1;
}

template <class B>
CRvEraText<B>::CRvEraText(const CRvIdMap& map, int id, const int* reads, RvIC ic) : CRvItemBase<B>(map, ic)
{
    this->Register(id, reads);
}

template <class B>
int CRvEraText<B>::Calc()
{
    this->m_Value = CCmxIsValueString();
    const CCmxIsValueString era = this->GetStringValue(this->ReadAt(0));
    if (!era.IsNull() && !era.IsEmpty())
        this->m_Value = era;
    return 1;
}

// --- amounts ------------------------------------------------------------------------------------------

template <class B>
CRvSmallerOf<B>::CRvSmallerOf(const CRvIdMap& map, int id, const int* reads, int guard, int x, int y, unsigned options,
                              RvIC ic)
    : CRvItemBase<B>(map, ic), m_Guard(guard), m_X(x), m_Y(y), m_Options(options)
{
    this->Register(id, reads);
}

template <class B>
int CRvSmallerOf<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    if (m_Guard >= 0 && this->GetBCDValue(this->ReadAt(m_Guard)).IsNull())
        return 1;
    this->m_Value = Floored(
        RvxGetSmalKingaku(this->GetBCDValue(this->ReadAt(m_X)), this->GetBCDValue(this->ReadAt(m_Y))), m_Options);
    return 1;
}

template <class B>
CRvChainUnless<B>::CRvChainUnless(const CRvIdMap& map, int id, const int* reads, int guard, const char* signs,
                                  unsigned options, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Guard(guard), m_Signs(signs), m_Options(options)
{
    this->Register(id, reads);
}

template <class B>
int CRvChainUnless<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    const int count = this->ReadCount();
    if (m_Guard < 0 || m_Guard >= count || this->GetBCDValue(this->ReadAt(m_Guard)).IsNull())
        return 1;
    CCmxIsValueBCD sum;
    for (int i = 0; i < count && m_Signs[i] != '\0'; ++i) {
        const CCmxIsValueBCD v = this->GetBCDValue(this->ReadAt(i));
        sum = m_Signs[i] == '-' ? sum - v : sum + v;
    }
    this->m_Value = Floored(sum, m_Options);
    return 1;
}

template <class B>
CRvGainLessDeduction<B>::CRvGainLessDeduction(const CRvIdMap& map, int id, const int* reads, RvIC ic)
    : CRvItemBase<B>(map, ic)
{
    this->Register(id, reads);
}

template <class B>
int CRvGainLessDeduction<B>::Calc()
{
    const CCmxIsValueBCD difference = this->GetBCDValue(this->ReadAt(0));
    const CCmxIsValueBCD deduction = this->GetBCDValue(this->ReadAt(1));
    this->m_Value = CCmxIsValueBCD();
    if (difference.IsNull() && deduction.IsNull())
        return 1;
    const CCmxIsValueBCD zero(0);
    const CCmxIsValueBCD gain = difference.IsNull() || difference < zero ? zero : difference;
    const CCmxIsValueBCD taken = deduction.IsNull() || deduction < zero ? zero : deduction;
    this->m_Value = difference.NullToZero() - (taken > gain ? gain : taken);
    return 1;
}

template <class B>
CRvProportion<B>::CRvProportion(const CRvIdMap& map, int id, const int* reads, const RvProportion& rule, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Rule(&rule)
{
    this->Register(id, reads);
}

template <class B>
int CRvProportion<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    const RvProportion& r = *m_Rule;
    const CCmxIsValueBCD a = this->GetBCDValue(this->ReadAt(0));
    CCmxIsValueBCD result;
    if (r.order == RvProportionOrder::ByRate) {
        if (a.IsNull())
            return 1;
        result = CmxRoundBCD(a * CCmxIsValueBCD(r.rate), r.digits, r.mode);
    } else {
        const CCmxIsValueBCD b = this->GetBCDValue(this->ReadAt(1));
        const CCmxIsValueBCD c = this->GetBCDValue(this->ReadAt(2));
        if (c.IsNull() || c == CCmxIsValueBCD(0))
            return 1;
        result = CmxMulDivBCD(a, b, c, r.digits, r.mode);
    }
    this->m_Value = Floored(result, r.options);
    return 1;
}

template <class B>
CRvPageRangeSum<B>::CRvPageRangeSum(const CRvIdMap& map, int id, const int* reads, int detailKind)
    : CRvItemBase<B>(map), m_Kind(detailKind)
{
    this->Register(id, reads);
}

template <class B>
int CRvPageRangeSum<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    const int n = RvxGetMeisaiNumberOfLinesOnPage(m_Kind);
    if (n < 1)
        return 1;
    const int page = this->GetIdx() < 0 ? 0 : this->GetIdx();
    this->m_Value = CmxSum(this->ReadAt(0), n * page, n * page + n);
    return 1;
}

template <class B>
CRvPageOfRow<B>::CRvPageOfRow(const CRvIdMap& map, int id, const int* reads, int detailKind)
    : CRvItemBase<B>(map), m_Kind(detailKind)
{
    this->Register(id, reads);
}

template <class B>
int CRvPageOfRow<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    const int n = RvxGetMeisaiNumberOfLinesOnPage(m_Kind);
    if (n < 1)
        return 1;
    const int row = this->GetIdx() < 0 ? 0 : this->GetIdx();
    this->m_Value = CCmxIsValueBCD(row / n);
    return 1;
}

template <class B>
CRvMarkTotal<B>::CRvMarkTotal(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<B>(map)
{
    this->Register(id, reads);
}

template <class B>
int CRvMarkTotal<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    const int rows = RvRowCount(this->ReadAt(0));
    for (int r = 0; r < rows; ++r) {
        const CCmxIsValueBOOL mark = CIDObject::zGetBOOLValue(this->ReadAt(1), r);
        if (!mark.IsNull() && mark == 1)
            this->m_Value += CIDObject::zGetBCDValue(this->ReadAt(2), r);
    }
    return 1;
}

// --- dates ----------------------------------------------------------------------------------------------

template <class B>
CRvYearBefore<B>::CRvYearBefore(const CRvIdMap& map, int id, const int* reads, int years, int era, int year, int month,
                                int day)
    : CRvItemBase<B>(map), m_Years(years)
{
    this->Register(id, reads);
    this->DateGroupEntry(this->Id(era), this->Id(year), this->Id(month), this->Id(day));
}

template <class B>
int CRvYearBefore<B>::Calc()
{
    CCmxIsValueFmDate date = this->GetDateValue(this->ReadAt(0));
    if (!date.IsNull()) {
        date.AddYear(-m_Years);
        date.Truncate(2);
        date = RvxGetDate_H31toR01(date);
    }
    this->m_Value = date;
    return 1;
}

template <class B>
CRvRowDate<B>::CRvRowDate(const CRvIdMap& map, int id, const int* reads, int era, int year, int month, int day)
    : CRvItemBase<B>(map)
{
    this->Register(id, reads);
    this->DateGroupEntry(this->Id(era), this->Id(year), this->Id(month), this->Id(day));
}

template <class B>
CRvRowDatePart<B>::CRvRowDatePart(const CRvIdMap& map, int id, const int* reads, int eraText) : CRvItemBase<B>(map)
{
    this->Register(id, reads);
    if constexpr (std::is_base_of_v<CCmxIDInputGengo, B>)
        this->m_StringType = eraText >= 0 && eraText <= 2 ? eraText : 0;
}

// --- lists taken over from a document of payers -------------------------------------------------------

template <class B>
CRvLinkedRows<B>::CRvLinkedRows(const CRvIdMap& map, int id, const int* reads, const RvLinkedList& link)
    : CRvItemBase<B>(map), m_Link(&link)
{
    this->Register(id, reads);
}

template <class B>
int CRvLinkedRows<B>::Calc()
{
    const RvLinkedList& l = *m_Link;
    if (RvAxChkSinkokusyoKubun(l.sheetKind) == 0)
        return 1;
    const int sourceRows = RvRowCount(this->Id(l.sourceRows));
    CRvListBuilder list(this->Id(l.list));
    for (int i = 0; i < sourceRows; ++i) {
        {
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            if (CIDObject::zGetBCDValue(this->Id(l.required), i).IsNull())
                continue;
        }
        const int r = list.Append();
        if (r < 0)
            return 1;
        for (const RvLinkPair* p = l.pairs; p->item != -1; ++p)
            CBrelIDHelper::SetICMode(this->Id(p->item), r, IDC_IC_INPUT);
        for (const RvLinkPair* p = l.pairs; p->item != -1; ++p)
            list.Copy(this->Id(p->item), r, this->Id(p->source), i);
    }
    return 1;
}

template <class B>
CRvSheetLock<B>::CRvSheetLock(const CRvIdMap& map, int id, const int* reads, int sheetKind)
    : CRvItemBase<B>(map), m_SheetKind(sheetKind)
{
    this->Register(id, reads);
}

template <class B>
int CRvSheetLock<B>::Calc()
{
    this->m_Value = CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(m_SheetKind) != 0 ? 1 : 0);
    return 1;
}

// --- print copies ---------------------------------------------------------------------------------------

template <class B>
CRvPrintCopy<B>::CRvPrintCopy(const CRvIdMap& map, int id, const int* reads, const RvPrintCopy& copy)
    : CRvItemBase<B>(map), m_Copy(&copy)
{
    this->Register(id, reads);
}

template <class B>
bool CRvPrintCopy<B>::IsSource(int id) const
{
    for (const RvPrintPairs* run : {m_Copy->header, m_Copy->rows})
        for (const RvPrintPairs* p = run; p && p->target != -1; ++p)
            for (int k = 0; k <= p->last - p->target; ++k)
                if (this->Id(p->source + k * p->step) == id)
                    return true;
    return false;
}

template <class B>
void CRvPrintCopy<B>::CopyRun(const RvPrintPairs* pairs, bool on, int row)
{
    // A source missing, or a row beyond its last, reads null whatever the
    // registry's exception mode.
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    for (const RvPrintPairs* p = pairs; p && p->target != -1; ++p)
        for (int k = 0; k <= p->last - p->target; ++k) {
            const int target = this->Id(p->target + k);
            const int source = this->Id(p->source + k * p->step);
            if (!on) {
                CIDObject::zClearValue(target, 0);
                continue;
            }
            CIDObject* object = CIDObject::zGetIDObject(target, 0);
            if (!object)
                continue;
            switch (object->GetDataType()) {
            case CMX_VALUE_BCD:
                CIDObject::zSetBCDValue(target, 0, CIDObject::zGetBCDValue(source, row));
                break;
            case CMX_VALUE_STRING:
                CIDObject::zSetStringValue(target, 0, CIDObject::zGetStringValue(source, row));
                break;
            case CMX_VALUE_DATE:
                CIDObject::zSetDateValue(target, 0, CIDObject::zGetDateValue(source, row));
                break;
            case CMX_VALUE_BOOL:
                CIDObject::zSetBOOLValue(target, 0, CIDObject::zGetBOOLValue(source, row));
                break;
            default:
                break;
            }
        }
}

template <class B>
int CRvPrintCopy<B>::Calc()
{
    const CCmxIsValueBCD number = this->GetBCDValue(this->ReadAt(0));
    const bool on = !number.IsNull() && number > CCmxIsValueBCD(0);
    const int row = on ? number.GetInt() - 1 : 0;
    CopyRun(m_Copy->header, on, 0);
    CopyRun(m_Copy->rows, on, row);
    return 1;
}

#define RV_KIT_STATEMENT_DEFINE(Rule, B) template class Rule<B>;
RV_KIT_STATEMENT_INSTANCES(RV_KIT_STATEMENT_DEFINE)
#undef RV_KIT_STATEMENT_DEFINE
