// Tosvik: the generic input items.
#include "idlib/CmxIDInput.h"

#include "values/CmxIsValueFmDate.h"

// --- the parts of an era date ----------------------------------------------------------

CCmxIDInputNen::CCmxIDInputNen(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }
CCmxIDInputTuki::CCmxIDInputTuki(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }
CCmxIDInputHi::CCmxIDInputHi(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }

CCmxIDGrowInputNen::CCmxIDGrowInputNen(int id) : CCmxIDInputNen(-1) { IDEntry(id, nullptr); }
CIDObject* CCmxIDGrowInputNen::CreateIDObject() { return new CCmxIDGrowInputNen(GetID()); }

CCmxIDGrowInputTuki::CCmxIDGrowInputTuki(int id) : CCmxIDInputTuki(-1) { IDEntry(id, nullptr); }
CIDObject* CCmxIDGrowInputTuki::CreateIDObject() { return new CCmxIDGrowInputTuki(GetID()); }

CCmxIDGrowInputHi::CCmxIDGrowInputHi(int id) : CCmxIDInputHi(-1) { IDEntry(id, nullptr); }
CIDObject* CCmxIDGrowInputHi::CreateIDObject() { return new CCmxIDGrowInputHi(GetID()); }

// --- row inputs ------------------------------------------------------------------------------

template <class T>
CCmxIDGrowInputField<T>::CCmxIDGrowInputField(int id) : CIDInputField<T>(-1)
{
    this->IDEntry(id, nullptr);
}

template <class T>
CCmxIDGrowInputField<T>::CCmxIDGrowInputField(int id, T initial) : CIDInputField<T>(-1)
{
    this->IDEntry(id, nullptr);
    this->SetInitialValue(initial);
}

template <class T>
CCmxIDGrowInputField<T>::CCmxIDGrowInputField(int id,
                                              const CString& initial) requires(std::is_same_v<T, CCmxIsValueString>)
    : CCmxIDGrowInputField(id, CCmxIsValueString(initial))
{
}

template <class T>
CIDObject* CCmxIDGrowInputField<T>::CreateIDObject()
{
    return new CCmxIDGrowInputField<T>(this->GetID(), this->m_InitialValue);
}

// --- inputs that can be disabled ----------------------------------------------------------

template <class T>
CCmxIDDisableInputField<T>::CCmxIDDisableInputField(int id) : CIDInputField<T>(-1)
{
    this->IDEntry(id, nullptr);
}

template <class T>
CCmxIDGrowDisableInputField<T>::CCmxIDGrowDisableInputField(int id) : CCmxIDDisableInputField<T>(-1)
{
    this->IDEntry(id, nullptr);
}

template <class T>
CIDObject* CCmxIDGrowDisableInputField<T>::CreateIDObject()
{
    return new CCmxIDGrowDisableInputField<T>(this->GetID());
}

template class CCmxIDGrowInputField<CCmxIsValueBCD>;
template class CCmxIDGrowInputField<CCmxIsValueString>;
template class CCmxIDGrowInputField<CCmxIsValueFmDate>;
template class CCmxIDGrowInputField<CCmxIsValueBOOL>;
template class CCmxIDDisableInputField<CCmxIsValueString>;
template class CCmxIDDisableInputField<CCmxIsValueFmDate>;
template class CCmxIDDisableInputField<CCmxIsValueBCD>;
template class CCmxIDDisableInputField<CCmxIsValueBOOL>;
template class CCmxIDGrowDisableInputField<CCmxIsValueString>;
template class CCmxIDGrowDisableInputField<CCmxIsValueFmDate>;
template class CCmxIDGrowDisableInputField<CCmxIsValueBCD>;
template class CCmxIDGrowDisableInputField<CCmxIsValueBOOL>;

// --- the era of a date -------------------------------------------------------------------------

namespace {

int CheckedStringType(int stringType)
{
    return stringType >= CCmxIDInputGengo::STRINGTYPE_KANJI && stringType <= CCmxIDInputGengo::STRINGTYPE_LETTER
               ? stringType
               : CCmxIDInputGengo::STRINGTYPE_KANJI;
}

}  // namespace

CCmxIDInputGengo::CCmxIDInputGengo(int id, int stringType)
    : CIDInputNumber(-1), m_StringType(CheckedStringType(stringType))
{
    IDEntry(id, nullptr);
}

CCmxIDInputGengo::CCmxIDInputGengo(int id, int stringType, CCmxIsValueBCD initial)
    : CIDInputNumber(-1), m_StringType(CheckedStringType(stringType))
{
    IDEntry(id, nullptr);
    SetInitialValue(initial);
}

int CCmxIDInputGengo::GetString(CCmxIsValueString& value)
{
    // The name, or an empty (set) text when no era is held.
    value = m_Value.IsNull() ? CString() : CmxGetGengoString(m_StringType, m_Value.GetInt());
    return 1;
}

int CCmxIDInputGengo::SetString(CCmxIsValueString value)
{
    if (value.IsNull() || value.IsEmpty())
        return SetBCD(CCmxIsValueBCD());
    const CmxGENGO era = CmxGetGengo(value.Text());
    if (era != CMX_GENGO_NONE)
        return SetBCD(CCmxIsValueBCD(static_cast<int>(era)));
    return CIDInputNumber::SetString(value);  // the era number as digits
}

CCmxIDGrowInputGengo::CCmxIDGrowInputGengo(int id, int stringType) : CCmxIDInputGengo(-1, stringType)
{
    IDEntry(id, nullptr);
}

CCmxIDGrowInputGengo::CCmxIDGrowInputGengo(int id, int stringType, CCmxIsValueBCD initial)
    : CCmxIDInputGengo(-1, stringType)
{
    IDEntry(id, nullptr);
    SetInitialValue(initial);
}

CIDObject* CCmxIDGrowInputGengo::CreateIDObject()
{
    return new CCmxIDGrowInputGengo(GetID(), m_StringType, m_InitialValue);
}

// --- zero-padded numbers -------------------------------------------------------------------------

CString CCmxIDZeroNumFigure::FormatFigures(const CCmxIsValueBCD& value) const
{
    if (value.IsNull())
        return CString();
    CCmxIsValueBCD cut = CmxRoundBCD(value, -m_DecimalFigure, CMX_ROUND_DOWN);
    const CCmxIsValueBCD zero(0);
    if (m_IntZeroBlank == 1 && cut == zero)
        return CString();
    const bool negative = cut < zero;
    if (negative)
        cut = -cut;
    // The plain text keeps every fraction digit and trims trailing zeros.
    const CString plain = cut.GetString(0x108, -1, -1, -1, 0);
    const int point = plain.Find('.');
    CString whole = point < 0 ? plain : plain.Left(point);
    CString fraction = point < 0 ? CString() : plain.Mid(point + 1);
    if (m_IntSuppress == 0)
        while (whole.GetLength() < m_IntegerFigure)
            whole.Insert(0, '0');
    while (fraction.GetLength() < m_DecimalFigure)
        fraction += '0';
    if (m_DecSuppress == 1)
        fraction.TrimRight('0');
    CString text = negative ? CString("-") : CString();
    text += whole;
    if (!fraction.IsEmpty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

CCmxIDInputZeroNum::CCmxIDInputZeroNum(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }

CCmxIDInputZeroNum::CCmxIDInputZeroNum(int id, int integerFigure, int decimalFigure, int intSuppress, int intZeroBlank,
                                       int decSuppress, int decSecond, int last)
    : CIDInputNumber(-1), m_LastWord(last)
{
    SetIntegerFigure(integerFigure);
    SetDecimalFigure(decimalFigure);
    SetIntSuppressMode(intSuppress, intZeroBlank);
    SetDecSuppressMode(decSuppress, decSecond);
    IDEntry(id, nullptr);
}

CCmxIDGrowInputZeroNum::CCmxIDGrowInputZeroNum(int id, int integerFigure, int decimalFigure, int intSuppress,
                                               int intZeroBlank, int decSuppress, int decSecond, int last)
    : CCmxIDInputZeroNum(-1, integerFigure, decimalFigure, intSuppress, intZeroBlank, decSuppress, decSecond, last),
      m_Words{integerFigure, decimalFigure, intSuppress, intZeroBlank, decSuppress, decSecond, last}
{
    IDEntry(id, nullptr);
}

CIDObject* CCmxIDGrowInputZeroNum::CreateIDObject()
{
    return new CCmxIDGrowInputZeroNum(GetID(), m_Words[0], m_Words[1], m_Words[2], m_Words[3], m_Words[4], m_Words[5],
                                      m_Words[6]);
}

// --- row numbers -------------------------------------------------------------------------------------

CCmxIDAutoNumber::CCmxIDAutoNumber(int id, int offset) : CIDInputNumber(-1), m_Offset(offset) { IDEntry(id, nullptr); }

void CCmxIDAutoNumber::Sync()
{
    // The row template and an unregistered object stand at no row.
    if (GetIdx() >= 0 && GetArraySize() > GetIdx())
        m_Value = GetIdx() + 1 + m_Offset;
    else
        m_Value.Clear();
}

int CCmxIDAutoNumber::GetIsValue(CCmxIsValue*& value)
{
    Sync();
    return CIDInputNumber::GetIsValue(value);
}
int CCmxIDAutoNumber::GetBCD(CCmxIsValueBCD& value)
{
    Sync();
    return CIDInputNumber::GetBCD(value);
}
int CCmxIDAutoNumber::GetString(CCmxIsValueString& value)
{
    Sync();
    return CIDInputNumber::GetString(value);
}
int CCmxIDAutoNumber::GetBOOL(CCmxIsValueBOOL& value)
{
    Sync();
    return CIDInputNumber::GetBOOL(value);
}
int CCmxIDAutoNumber::GetDate(CCmxIsValueFmDate& value)
{
    Sync();
    return CIDInputNumber::GetDate(value);
}
int CCmxIDAutoNumber::SetBCD(CCmxIsValueBCD) { return 0; }
int CCmxIDAutoNumber::SetBOOL(CCmxIsValueBOOL) { return 0; }
int CCmxIDAutoNumber::SetString(CCmxIsValueString) { return 0; }
int CCmxIDAutoNumber::SetDate(CCmxIsValueFmDate) { return 0; }

CCmxIDGrowAutoNumber::CCmxIDGrowAutoNumber(int id, int offset) : CCmxIDAutoNumber(-1, offset) { IDEntry(id, nullptr); }
CIDObject* CCmxIDGrowAutoNumber::CreateIDObject() { return new CCmxIDGrowAutoNumber(GetID(), GetOffset()); }

// --- value copies ----------------------------------------------------------------------------------------

CCmxIDValueNumber::CCmxIDValueNumber(int id, int source) : CIDInputNumber(-1), m_SourceID(source)
{
    IDEntry(id, nullptr);
}

CCmxIDGrowValueNumber::CCmxIDGrowValueNumber(int id, int source) : CCmxIDValueNumber(-1, source)
{
    IDEntry(id, nullptr);
}
CIDObject* CCmxIDGrowValueNumber::CreateIDObject() { return new CCmxIDGrowValueNumber(GetID(), m_SourceID); }
