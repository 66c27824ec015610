// The rule bases of the forms kit, compiled once for the typed bases listed in
// RvKitInstances.h.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/items/RvRowCodes.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvFixedReduction.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/helpers/tax/RvWholeNumber.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDCast.h"
#include "idlib/CmxIDFunctions.h"
#include "values/CmxStringEdit.h"

#include <cstdlib>
#include <vector>

namespace {

// The value type that the typed base of a rule holds in m_Value (inside a
// member of the rule).
#define RV_VALUE_TYPE std::remove_cvref_t<decltype(this->m_Value)>

// The value of item id read from obj by the row rule, in the type V.
template <class V>
V Read(CIDObject* obj, int id);
template <>
CCmxIsValueBCD Read<CCmxIsValueBCD>(CIDObject* obj, int id)
{
    return obj->GetBCDValue(id);
}
template <>
CCmxIsValueString Read<CCmxIsValueString>(CIDObject* obj, int id)
{
    return obj->GetStringValue(id);
}
template <>
CCmxIsValueBOOL Read<CCmxIsValueBOOL>(CIDObject* obj, int id)
{
    return obj->GetBOOLValue(id);
}
template <>
CCmxIsValueFmDate Read<CCmxIsValueFmDate>(CIDObject* obj, int id)
{
    return obj->GetDateValue(id);
}

// A value of type V from its text form: an amount's decimal text, a text
// itself, a flag "0" or "1", a date as YYYYMMDD.
template <class V>
V FromText(const char* text);
template <>
CCmxIsValueBCD FromText<CCmxIsValueBCD>(const char* text)
{
    return CCmxIsValueBCD(text);
}
template <>
CCmxIsValueString FromText<CCmxIsValueString>(const char* text)
{
    CCmxIsValueString v;
    v = text;
    return v;
}
template <>
CCmxIsValueBOOL FromText<CCmxIsValueBOOL>(const char* text)
{
    return CCmxIsValueBOOL(text[0] == '1' ? 1 : 0);
}
template <>
CCmxIsValueFmDate FromText<CCmxIsValueFmDate>(const char* text)
{
    CCmxIsValueFmDate v;
    v.SetSeireki(std::atol(text));
    return v;
}

}  // namespace

// --- the item base ------------------------------------------------------------------------------

template <class B>
void CRvItemBase<B>::Register(int id, const int* reads)
{
    std::vector<int> moved;
    if (reads) {
        for (const int* r = reads; *r != -1; ++r)
            moved.push_back(Id(*r));
        moved.push_back(-1);
    }
    this->IDEntry(Id(id), reads ? moved.data() : nullptr);
    if constexpr (kRvIsInputCalc<B>)
        this->SetInitialValue(m_Initial);
}

template <class B>
int CRvItemBase<B>::RowOf(int id) const
{
    const int moved = Id(id);
    const int own = CIDObject::zGetArraySize(this->GetID());
    return own >= 0 && CIDObject::zGetArraySize(moved) == own ? this->GetIdx() : 0;
}

template <class B>
int CRvItemBase<B>::IsTrue(int id)
{
    const CCmxIsValueBOOL v = Flag(id);
    return !v.IsNull() && v == 1 ? 1 : 0;
}

template <class B>
int CRvItemBase<B>::ReadCount() const
{
    const CWordArray* list = this->GetRelation();
    return list ? static_cast<int>(list->GetSize()) : 0;
}

template <class B>
int CRvItemBase<B>::ReadAt(int index) const
{
    const CWordArray* list = this->GetRelation();
    return list && index >= 0 && index < list->GetSize() ? static_cast<int>((*list)[index]) : -1;
}

// --- inputs and constants --------------------------------------------------------------------------

template <class B>
CRvInput<B>::CRvInput(const CRvIdMap& map, int id, const int* reads, RvInitial initial) : CRvItemBase<B>(map)
{
    this->Register(id, reads);
    using V = RV_VALUE_TYPE;
    if (initial.textFunction) {
        if constexpr (std::is_same_v<V, CCmxIsValueString>)
            this->SetInitialValue(initial.textFunction());
    } else if (initial.function) {
        if constexpr (std::is_same_v<V, CCmxIsValueBCD>)
            this->SetInitialValue(CCmxIsValueBCD(initial.function()));
        else if constexpr (std::is_same_v<V, CCmxIsValueBOOL>)
            this->SetInitialValue(CCmxIsValueBOOL(initial.function()));
    } else if (initial.text) {
        this->SetInitialValue(FromText<V>(initial.text));
    }
}

template <class B>
CRvConst<B>::CRvConst(const CRvIdMap& map, int id, const int* reads, const char* value, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Text(value)
{
    this->Register(id, reads);
}

template <class B>
int CRvConst<B>::Calc()
{
    this->m_Value = FromText<RV_VALUE_TYPE>(m_Text);
    return 1;
}

template <class B>
CRvKeep<B>::CRvKeep(const CRvIdMap& map, int id, const int* reads, RvIC ic) : CRvItemBase<B>(map, ic)
{
    this->Register(id, reads);
}

template <class B>
int CRvKeep<B>::Calc()
{
    return 1;
}

// --- copies -------------------------------------------------------------------------------------------

template <class B>
CRvCopy<B>::CRvCopy(const CRvIdMap& map, int id, const int* reads, RvIC ic) : CRvItemBase<B>(map, ic)
{
    this->Register(id, reads);
}

template <class B>
int CRvCopy<B>::Calc()
{
    this->m_Value = Read<RV_VALUE_TYPE>(this, this->ReadAt(0));
    return 1;
}

template <class B>
CRvGatedCopy<B>::CRvGatedCopy(const CRvIdMap& map, int id, const int* reads, RvGate gate, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Gate(gate)
{
    this->Register(id, reads);
}

template <class B>
int CRvGatedCopy<B>::Calc()
{
    using V = RV_VALUE_TYPE;
    this->m_Value = V();
    const CCmxIsValueBOOL option = this->GetBOOLValue(this->ReadAt(0));
    const bool isTrue = !option.IsNull() && option == 1;
    if (isTrue == (m_Gate == RvGate::WhenTrue))
        this->m_Value = Read<V>(this, this->ReadAt(1));
    return 1;
}

template <class B>
CRvGatedFlag<B>::CRvGatedFlag(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<B>(map)
{
    this->Register(id, reads);
}

template <class B>
int CRvGatedFlag<B>::Calc()
{
    this->m_Value = CCmxIsValueBOOL(0);
    const CCmxIsValueBOOL option = this->GetBOOLValue(this->ReadAt(0));
    if (!option.IsNull() && option == 1)
        this->m_Value = this->GetBOOLValue(this->ReadAt(1));
    return 1;
}

template <class B>
CRvSourceGatedCopy<B>::CRvSourceGatedCopy(const CRvIdMap& map, int id, const int* reads, RvIC ic)
    : CRvItemBase<B>(map, ic)
{
    this->Register(id, reads);
}

template <class B>
int CRvSourceGatedCopy<B>::Calc()
{
    using V = RV_VALUE_TYPE;
    this->m_Value = V();
    const CCmxIsValueBOOL option = this->GetBOOLValue(this->ReadAt(1));
    if (!option.IsNull() && option == 1)
        this->m_Value = Read<V>(this, this->ReadAt(0));
    return 1;
}

template <class B>
CRvFormat<B>::CRvFormat(const CRvIdMap& map, int id, const int* reads, const char* format, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Format(format)
{
    this->Register(id, reads);
}

template <class B>
int CRvFormat<B>::Calc()
{
    using V = RV_VALUE_TYPE;
    this->m_Value = V();
    const int source = this->ReadAt(0);
    if (!CIDObject::zGetBCDValue(source, 0).IsNull() || !CIDObject::zGetStringValue(source, 0).IsNull())
        this->m_Value = FromText<V>(CmxFormatString(m_Format, source, 0).GetString());
    return 1;
}

// --- amounts ------------------------------------------------------------------------------------------

template <class B>
CRvChain<B>::CRvChain(const CRvIdMap& map, int id, const int* reads, const char* ops, unsigned options, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Ops(ops), m_Options(options)
{
    this->Register(id, reads);
}

template <class B>
int CRvChain<B>::Calc()
{
    CCmxIsValueBCD result;
    const int n = this->ReadCount();
    for (int i = 0; i < n && m_Ops[i]; ++i) {
        const int id = this->ReadAt(i);
        switch (m_Ops[i]) {
        case '+': result = result + this->GetBCDValue(id); break;
        case '-': result = result - this->GetBCDValue(id); break;
        case 'S': result = result + CmxSum(id, 0, -1); break;
        case 'M': result = result - CmxSum(id, 0, -1); break;
        case 'G': {
            const CCmxIsValueBOOL guard = this->GetBOOLValue(id);
            if (!guard.IsNull() && guard == 1) {
                this->m_Value = CCmxIsValueBCD();
                return 1;
            }
            break;
        }
        default: break;
        }
    }
    if ((m_Options & RvFloorAtZero) && !result.IsNull() && result < CCmxIsValueBCD(0))
        result = CCmxIsValueBCD(0);
    this->m_Value = result;
    return 1;
}

CRvRowSum::CRvRowSum(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<CCmxIDAutoSum>(map)
{
    Register(id, reads);
    SetOffset(0, -1);
}

template <class B>
CRvCap<B>::CRvCap(const CRvIdMap& map, int id, const int* reads, unsigned options, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Options(options)
{
    this->Register(id, reads);
}

template <class B>
int CRvCap<B>::Calc()
{
    CCmxIsValueBCD v = RvxGetSmalKingaku(this->GetBCDValue(this->ReadAt(0)), this->GetBCDValue(this->ReadAt(1)));
    if ((m_Options & RvFloorAtZero) && !v.IsNull() && v < CCmxIsValueBCD(0))
        v = CCmxIsValueBCD(0);
    this->m_Value = v;
    return 1;
}

template <class B>
CRvBySheet<B>::CRvBySheet(const CRvIdMap& map, int id, const int* reads, int sheetKind, int whenSelected,
                          int otherwise, RvIC ic)
    : CRvItemBase<B>(map, ic), m_SheetKind(sheetKind), m_WhenSelected(whenSelected), m_Otherwise(otherwise)
{
    this->Register(id, reads);
}

template <class B>
int CRvBySheet<B>::Calc()
{
    const int from = RvAxChkSinkokusyoKubun(m_SheetKind) == 1 ? m_WhenSelected : m_Otherwise;
    this->m_Value = this->GetBCDValue(this->ReadAt(from));
    return 1;
}

template <class B>
CRvByForm<B>::CRvByForm(const CRvIdMap& map, int id, const int* reads, const char* formA, const char* formB,
                        RvIC ic)
    : CRvItemBase<B>(map, ic), m_FormA(formA), m_FormB(formB)
{
    this->Register(id, reads);
}

template <class B>
int CRvByForm<B>::Calc()
{
    const char* ops = RvxGetSinkokuKubunSentaku(this->Id(kRvReturnKindId), 0) == 0 ? m_FormA : m_FormB;
    CCmxIsValueBCD result;
    const int n = this->ReadCount();
    for (int i = 0; ops && i < n && ops[i]; ++i) {
        if (ops[i] == '+')
            result = result + this->GetBCDValue(this->ReadAt(i));
        else if (ops[i] == '-')
            result = result - this->GetBCDValue(this->ReadAt(i));
    }
    this->m_Value = result;
    return 1;
}

CRvByFormReduced::CRvByFormReduced(const CRvIdMap& map, int id, const int* reads, const char* formA, const char* formB,
                                   char sign)
    : CRvByForm<CIDCalcNumber>(map, id, reads, formA, formB), m_Sign(sign)
{
}

int CRvByFormReduced::Calc()
{
    CRvByForm<CIDCalcNumber>::Calc();
    if (RvxGetSinkokuKubunSentaku(Id(kRvReturnKindId), 0) != 0)
        return 1;
    const CCmxIsValueBCD reduction = RvReductionAmount(Id(8601));
    if (!reduction.IsNull())
        m_Value = m_Sign == '-' ? m_Value - reduction : m_Value + reduction;
    return 1;
}

// --- choices, labels and flags ------------------------------------------------------------------------

template <class B>
CRvByLabel<B>::CRvByLabel(const CRvIdMap& map, int id, const int* reads, RvLabel when, RvIC ic)
    : CRvItemBase<B>(map, ic), m_When(when)
{
    this->Register(id, reads);
}

template <class B>
int CRvByLabel<B>::Calc()
{
    using V = RV_VALUE_TYPE;
    this->m_Value = V();
    const bool empty = this->GetStringValue(this->ReadAt(1)).IsNull();
    if (empty == (m_When == RvLabel::WhenEmpty))
        this->m_Value = Read<V>(this, this->ReadAt(0));
    return 1;
}

template <class B>
CRvListText<B>::CRvListText(const CRvIdMap& map, int id, const int* reads, CString (*text)(int position))
    : CRvItemBase<B>(map), m_TextOf(text)
{
    this->Register(id, reads);
}

template <class B>
int CRvListText<B>::Calc()
{
    this->m_Value = m_TextOf(this->GetIdx() < 0 ? 0 : this->GetIdx());
    return 1;
}

template <class B>
CRvFlagOf<B>::CRvFlagOf(const CRvIdMap& map, int id, const int* reads, RvTest test, bool negated)
    : CRvItemBase<B>(map), m_Test(test), m_Negated(negated)
{
    this->Register(id, reads);
}

template <class B>
CRvFlagOf<B>::CRvFlagOf(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row),
                        const int* codes, bool negated)
    : CRvItemBase<B>(map), m_Test(RvTest::CodeIn), m_Negated(negated), m_Code(code), m_Codes(codes)
{
    this->Register(id, reads);
}

template <class B>
int CRvFlagOf<B>::Calc()
{
    const int source = this->ReadAt(0);
    bool result = false;
    switch (m_Test) {
    case RvTest::IsTrue: {
        const CCmxIsValueBOOL v = this->GetBOOLValue(source);
        result = !v.IsNull() && v == 1;
        break;
    }
    case RvTest::NotEmpty: {
        const CCmxIsValueString text = this->GetStringValue(source);
        result = !text.IsNull() && !text.IsEmpty();
        break;
    }
    case RvTest::IsZero: {
        int whole = 0;
        const CCmxIsValueBCD v = this->GetBCDValue(source);
        result = v.IsNull() || (RvxReadWholeInt(CmxRoundBCD(v, 0, CMX_ROUND_DOWN), whole) && whole == 0);
        break;
    }
    case RvTest::CodeIn: {
        const int code = m_Code(source, this->RowOf(source));
        for (const int* c = m_Codes; c && *c != -1; ++c)
            result = result || *c == code;
        break;
    }
    }
    this->m_Value = CCmxIsValueBOOL((result != m_Negated) ? 1 : 0);
    return 1;
}

template <class B>
CRvMark<B>::CRvMark(const CRvIdMap& map, int id, const int* reads, int n, RvChoice read)
    : CRvItemBase<B>(map), m_N(n), m_Read(read)
{
    this->Register(id, reads);
}

template <class B>
CRvMark<B>::CRvMark(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row), int n)
    : CRvItemBase<B>(map), m_N(n), m_Code(code)
{
    this->Register(id, reads);
}

template <class B>
int CRvMark<B>::Calc()
{
    const int choice = this->ReadAt(0);
    bool match;
    if (m_Code) {
        match = m_Code(choice, this->RowOf(choice)) == m_N;
    } else {
        const CCmxIsValueBCD v = this->GetBCDValue(choice);
        match = m_Read == RvChoice::Integer ? v.GetInt() == m_N : !v.IsNull() && v == CCmxIsValueBCD(m_N);
    }
    this->m_Value = match ? CCmxIsValueBOOL(1) : CCmxIsValueBOOL();
    return 1;
}

template <class B>
CRvDisableFlag<B>::CRvDisableFlag(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<B>(map)
{
    this->Register(id, reads);
}

template <class B>
int CRvDisableFlag<B>::Calc()
{
    const CCmxIsValueBCD on = this->GetBCDValue(this->ReadAt(0));
    this->m_Value = CCmxIsValueBOOL(!on.IsNull() && on == CCmxIsValueBCD(1) ? 0 : 1);
    return 1;
}

template <class B>
CRvRowCodeCtrl<B>::CRvRowCodeCtrl(const CRvIdMap& map, int id, const int* reads, int group, int code, int counter,
                                  RvRowTest test)
    : CRvItemBase<B>(map), m_Group(this->Id(group)), m_Code(this->Id(code)), m_Counter(this->Id(counter)), m_Test(test)
{
    this->Register(id, reads);
}

template <class B>
int CRvRowCodeCtrl<B>::Calc()
{
    if (m_Test == RvRowTest::Missing) {
        RvxUpdateRowCodeTorihiki(m_Group, m_Code, m_Counter, 0);
        return 1;
    }
    const CWordArray* reads = this->GetRelation();
    if (reads)
        RvxUpdateRowCodeAll(*reads, m_Group, m_Code, m_Counter, 0, m_Test == RvRowTest::Initial ? 1 : 0);
    return 1;
}

template <class B>
CRvByCode<B>::CRvByCode(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row),
                        const RvPick* picks, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Code(code), m_Picks(picks)
{
    this->Register(id, reads);
}

template <class B>
int CRvByCode<B>::Calc()
{
    using V = RV_VALUE_TYPE;
    this->m_Value = V();
    const int source = this->ReadAt(0);
    const int code = m_Code(source, this->RowOf(source));
    for (const RvPick* p = m_Picks; p && p->code != -1; ++p)
        if (p->code == code) {
            this->m_Value = Read<V>(this, this->ReadAt(p->read));
            break;
        }
    return 1;
}

// --- e-filing texts -------------------------------------------------------------------------------------

template <class B>
CRvETaxText<B>::CRvETaxText(const CRvIdMap& map, int id, const int* reads, RvETax how)
    : CRvItemBase<B>(map), m_How(how)
{
    this->Register(id, reads);
}

template <class B>
int CRvETaxText<B>::Calc()
{
    const CCmxIsValueString first = this->GetStringValue(this->ReadAt(0));
    if (m_How == RvETax::Join) {
        this->m_Value = first + this->GetStringValue(this->ReadAt(1));
        return 1;
    }
    CCmxIsValueString v;
    if (!first.IsNull())
        v = CmxTrimSpaceString(first);
    this->m_Value = v;
    return 1;
}

template <class B>
CRvETaxTooLong<B>::CRvETaxTooLong(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<B>(map)
{
    this->Register(id, reads);
}

template <class B>
int CRvETaxTooLong<B>::Calc()
{
    const int source = this->ReadAt(0);
    this->m_Value = CCmxIsValueBOOL(RvxIsOverEtaxWordLen(source, this->RowOf(source)) ? 1 : 0);
    return 1;
}

// --- helper values ---------------------------------------------------------------------------------------

template <class B>
CRvHelper<B>::CRvHelper(const CRvIdMap& map, int id, const int* reads, CCmxIsValueBCD (*amount)(int, int),
                        RvHelperArg argument, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Amount(amount), m_Argument(argument.isId ? map(argument.value) : argument.value)
{
    this->Register(id, reads);
}

template <class B>
CRvHelper<B>::CRvHelper(const CRvIdMap& map, int id, const int* reads, CCmxIsValueString (*text)(int, int),
                        RvHelperArg argument, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Text(text), m_Argument(argument.isId ? map(argument.value) : argument.value)
{
    this->Register(id, reads);
}

template <class B>
CRvHelper<B>::CRvHelper(const CRvIdMap& map, int id, const int* reads, CCmxIsValueBOOL (*flag)(int, int),
                        RvHelperArg argument, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Flag(flag), m_Argument(argument.isId ? map(argument.value) : argument.value)
{
    this->Register(id, reads);
}

template <class B>
int CRvHelper<B>::Calc()
{
    using V = RV_VALUE_TYPE;
    const int row = this->GetIdx() < 0 ? 0 : this->GetIdx();
    if constexpr (std::is_same_v<V, CCmxIsValueBCD>) {
        this->m_Value = m_Amount ? m_Amount(m_Argument, row) : V();
    } else if constexpr (std::is_same_v<V, CCmxIsValueString>) {
        this->m_Value = m_Text ? m_Text(m_Argument, row) : V();
    } else if constexpr (std::is_same_v<V, CCmxIsValueBOOL>) {
        this->m_Value = m_Flag ? m_Flag(m_Argument, row) : V();
    } else {
        this->m_Value = V();
    }
    return 1;
}

// --- row groups --------------------------------------------------------------------------------------------

CRvGroup::CRvGroup(const CRvIdMap& map, int id, const int* members) : CRvItemBase<CRvRows<CCmxIDStruct>>(map)
{
    Register(id, nullptr);
    std::vector<int> moved;
    for (const int* m = members; m && *m != -1; ++m)
        moved.push_back(Id(*m));
    moved.push_back(-1);
    StructIDEntry(moved.data());
}

// --- parts of row dates ----------------------------------------------------------------------------------

template <class B>
CRvDatePart<B>::CRvDatePart(const CRvIdMap& map, int id, const int* reads, int date, int eraText)
    : CRvItemBase<B>(map)
{
    this->Register(id, reads);
    if constexpr (std::is_base_of_v<CCmxIDInputGengo, B>)
        this->m_StringType = eraText >= 0 && eraText <= 2 ? eraText : 0;  // as the era's own constructor
    this->ArraySizeCopyIDEntry(this->Id(date));
}

template <class B>
int CRvTwoDigits<B>::GetString(CCmxIsValueString& value)
{
    if (!this->m_Value.IsNull()) {
        CString text;
        text.Format("%02ld", this->m_Value.GetLong());
        value = text;
    }
    return 1;
}

// --- input-or-calculated switches ------------------------------------------------------------------

int RvIsTrue(int id, int row)
{
    const CCmxIsValueBOOL v = CIDObject::zGetBOOLValue(id, row);
    return !v.IsNull() && v == 1 ? 1 : 0;
}

template <class B>
CRvModeSwitch<B>::CRvModeSwitch(const CRvIdMap& map, int id, const int* reads, const RvModeSwitch& modes)
    : CRvItemBase<B>(map), m_Modes(&modes)
{
    this->Register(id, reads);
}

template <class B>
int CRvModeSwitch<B>::Calc()
{
    const RvModeSwitch& m = *m_Modes;
    std::vector<int> reads;
    for (int i = 0; i < this->ReadCount(); ++i)
        reads.push_back(this->ReadAt(i));
    reads.push_back(-1);
    const int state = m.state(reads.data());
    if (state < 0 || state >= kRvModeStates)
        return 1;
    bool changed = false;
    for (const RvModeTarget* t = m.targets; t->id != -1; ++t) {
        const IDC_IC_MODE wanted = t->modes[state];
        if (wanted == 0)
            continue;
        const int id = this->Id(t->id);
        int rows = 1;
        if (m.rows == RvModeRows::Every) {
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            rows = CIDObject::zGetArraySize(id);
        }
        for (int r = 0; r < rows; ++r)
            changed = SwitchRow(*t, id, r, wanted) || changed;
    }
    if (changed)
        Switched();
    return 1;
}

namespace {

// Whether the switch itself puts the target into mode 2 in some state (a
// list linked to a document is an input the switch fills): then mode 2 is
// the switch's, not a figure the user typed.
bool SwitchesToInput(const RvModeTarget& target)
{
    for (IDC_IC_MODE mode : target.modes)
        if (mode == IDC_IC_INPUT)
            return true;
    return false;
}

}  // namespace

template <class B>
bool CRvModeSwitch<B>::SwitchRow(const RvModeTarget& target, int id, int row, IDC_IC_MODE wanted)
{
    CIDInputCalc* item = nullptr;
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        item = CmxCastOf<CIDInputCalc>(CIDObject::zGetIDObject(id, row));
    }
    if (!item)
        return false;
    const IDC_IC_MODE now = item->GetICMode();
    if (now == wanted || (m_Modes->rule == RvModeRule::Common && now == IDC_IC_INPUT && wanted == IDC_IC_CALC))
        return false;
    // A row the user holds in input: mode 2 of a target that the switch never
    // sets to 2. While the record is recalculated whole (as it opens) nothing
    // the user chose has changed, so no rule takes it back to calculation.
    const bool usersInput = now == IDC_IC_INPUT && !SwitchesToInput(target);
    if (usersInput && wanted != IDC_IC_INPUT_FIXED && RvxIsWholeRecalc())
        return false;
    item->SetICMode(wanted);
    // Set to the input the switch wants, the user's row is an input already
    // and keeps the figure the user typed.
    if (wanted != IDC_IC_INPUT_FIXED || usersInput)
        return true;
    if (m_Modes->onInput == RvOnInput::Clear)
        CIDObject::zClearValue(id, row);
    else if (m_Modes->onInput == RvOnInput::Initialize)
        InitializeAsInput(id, row);
    return true;
}

template <class B>
void CRvModeSwitch<B>::InitializeAsInput(int id, int row)
{
    // The value and the mode go back to the initial ones. An item whose
    // initial mode calculates takes no value in it: the row is set back to
    // the input the switch wants, empty, so that the user types into it.
    CBrelIDHelper::InitializeValue(id, row);
    CIDInputCalc* item = nullptr;
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        item = CmxCastOf<CIDInputCalc>(CIDObject::zGetIDObject(id, row));
    }
    if (!item || item->GetICMode() == IDC_IC_INPUT_FIXED)
        return;
    const bool calculated = item->GetICMode() == IDC_IC_CALC || item->GetICMode() == IDC_IC_CALC_FIXED;
    item->SetICMode(IDC_IC_INPUT_FIXED);
    if (calculated)
        CIDObject::zClearValue(id, row);
}

#define RV_KIT_DEFINE(Rule, B) template class Rule<B>;
RV_KIT_INSTANCES(RV_KIT_DEFINE)
#undef RV_KIT_DEFINE
