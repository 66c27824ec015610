// The typed field objects: their value slots and conversions between kinds.
#include "fields/IDObject.h"

#include "fields/IDConvert.h"
#include "fields/IDRegistry.h"
#include "fields/IDSlot.h"
#include "values/CmxStringEdit.h"

#include <cstdint>
#include <cstdlib>
#include <type_traits>

// --- conversions --------------------------------------------------------------------

namespace fennix_convert {

void NumberToText(const CCmxIsValueBCD& from, CCmxIsValueString& to)
{
    if (from.IsNull()) {
        to.Clear();
        return;
    }
    // Every recalculation takes this text twice, so the common amounts (below
    // about 18 million in magnitude) are written here directly, in the same
    // form as the amount's own plain text; the others go through it.
    const __int128 scaled = from.GetScaled();
    const unsigned __int128 magnitude =
        scaled < 0 ? static_cast<unsigned __int128>(-scaled) : static_cast<unsigned __int128>(scaled);
    if (magnitude > static_cast<unsigned __int128>(UINT64_MAX)) {
        to = from.GetString(kPlainText, -1, -1, -1, 0);
        return;
    }
    constexpr std::uint64_t kScale = 1000000000000ULL;  // 10^12 units per unit
    const std::uint64_t units = static_cast<std::uint64_t>(magnitude);
    std::uint64_t whole = units / kScale;
    std::uint64_t fraction = units % kScale;
    char buffer[48];
    char* end = buffer + sizeof buffer - 1;
    *end = '\0';
    char* p = end;
    if (fraction != 0) {
        int digits = 12;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        while (digits-- > 0) {
            *--p = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        *--p = '.';
    }
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (scaled < 0)
        *--p = '-';
    to = p;
}

void NumberToFlag(const CCmxIsValueBCD& from, CCmxIsValueBOOL& to)
{
    if (from.IsNull())
        to.Clear();
    else
        to = from == CCmxIsValueBCD(0) ? 0 : 1;
}

void TextToNumber(const CCmxIsValueString& from, CCmxIsValueBCD& to)
{
    // An empty text is "nothing entered", as a null one.
    if (from.IsNull() || from.IsEmpty())
        to.Clear();
    else
        to = from.GetString();
}

void TextToFlag(const CCmxIsValueString& from, CCmxIsValueBOOL& to)
{
    if (from.IsNull())
        to.Clear();
    else
        to = from.Text() == "0" ? 0 : 1;
}

void FlagToNumber(const CCmxIsValueBOOL& from, CCmxIsValueBCD& to)
{
    if (from.IsNull())
        to.Clear();
    else
        to = static_cast<int>(from);
}

void FlagToText(const CCmxIsValueBOOL& from, CCmxIsValueString& to)
{
    if (from.IsNull())
        to.Clear();
    else
        to = static_cast<int>(from) ? "1" : "0";
}

void EnteredTextToNumber(const CCmxIsValueString& from, CCmxIsValueBCD& to)
{
    if (from.IsNull()) {
        to.Clear();
        return;
    }
    const CString kept = CmxGetNumberStringChar(from.Text());
    if (kept.IsEmpty())
        to.Clear();
    else
        to = kept.GetString();
}

void NumberToDate(const CCmxIsValueBCD& from, CCmxIsValueFmDate& to)
{
    to.Clear();
    if (!from.IsNull())
        to.SetSeireki(from.GetLong());  // no valid date leaves it null
}

void TextToDate(const CCmxIsValueString& from, CCmxIsValueFmDate& to)
{
    to.Clear();
    if (!from.IsNull())
        to.SetSeireki(std::atol(from.GetString()));
}

void DateToNumber(const CCmxIsValueFmDate& from, CCmxIsValueBCD& to)
{
    long yyyymmdd = 0;
    if (from.IsNull() || !from.GetSeireki(yyyymmdd))
        to.Clear();
    else
        to = yyyymmdd;
}

void DateToText(const CCmxIsValueFmDate& from, CCmxIsValueString& to)
{
    long yyyymmdd = 0;
    if (from.IsNull() || !from.GetSeireki(yyyymmdd)) {
        to.Clear();
        return;
    }
    CString text;
    text.Format("%ld", yyyymmdd);
    to = text;
}

}  // namespace fennix_convert

using namespace fennix_convert;

// --- what each value type reads as and takes --------------------------------------------
// Read: the value as another kind (the Get slots). Take: a value of another
// kind converted to the type (the Set slots of the entry classes). A kind
// without a Read or Take here is not served: dates are no flags, flags no
// dates.

namespace {

template <class T>
struct CValueKinds;

template <>
struct CValueKinds<CCmxIsValueBOOL> {
    static void Read(const CCmxIsValueBOOL& v, CCmxIsValueBCD& to) { FlagToNumber(v, to); }
    static void Read(const CCmxIsValueBOOL& v, CCmxIsValueString& to) { FlagToText(v, to); }
    static void Take(const CCmxIsValueBCD& v, CCmxIsValueBOOL& to) { NumberToFlag(v, to); }
    static void Take(const CCmxIsValueString& v, CCmxIsValueBOOL& to) { TextToFlag(v, to); }
    static constexpr bool kComparesAsRead = false;
};

template <>
struct CValueKinds<CCmxIsValueBCD> {
    static void Read(const CCmxIsValueBCD& v, CCmxIsValueString& to) { NumberToText(v, to); }
    static void Read(const CCmxIsValueBCD& v, CCmxIsValueBOOL& to) { NumberToFlag(v, to); }
    static void Read(const CCmxIsValueBCD& v, CCmxIsValueFmDate& to) { NumberToDate(v, to); }
    // An entered text keeps only its number characters.
    static void Take(const CCmxIsValueString& v, CCmxIsValueBCD& to) { EnteredTextToNumber(v, to); }
    static void Take(const CCmxIsValueBOOL& v, CCmxIsValueBCD& to) { FlagToNumber(v, to); }
    static void Take(const CCmxIsValueFmDate& v, CCmxIsValueBCD& to) { DateToNumber(v, to); }
    static constexpr bool kComparesAsRead = false;
};

template <>
struct CValueKinds<CCmxIsValueString> {
    static void Read(const CCmxIsValueString& v, CCmxIsValueBCD& to) { TextToNumber(v, to); }
    static void Read(const CCmxIsValueString& v, CCmxIsValueBOOL& to) { TextToFlag(v, to); }
    static void Read(const CCmxIsValueString& v, CCmxIsValueFmDate& to) { TextToDate(v, to); }
    static void Take(const CCmxIsValueBCD& v, CCmxIsValueString& to) { NumberToText(v, to); }
    static void Take(const CCmxIsValueBOOL& v, CCmxIsValueString& to) { FlagToText(v, to); }
    static void Take(const CCmxIsValueFmDate& v, CCmxIsValueString& to) { DateToText(v, to); }
    static constexpr bool kComparesAsRead = false;
};

template <>
struct CValueKinds<CCmxIsValueFmDate> {
    static void Read(const CCmxIsValueFmDate& v, CCmxIsValueBCD& to) { DateToNumber(v, to); }
    static void Read(const CCmxIsValueFmDate& v, CCmxIsValueString& to) { DateToText(v, to); }
    // Amounts and texts are read as YYYYMMDD numbers.
    static void Take(const CCmxIsValueBCD& v, CCmxIsValueFmDate& to) { NumberToDate(v, to); }
    static void Take(const CCmxIsValueString& v, CCmxIsValueFmDate& to) { TextToDate(v, to); }
    // Such a value is compared with the date read as its kind, and stored
    // (1) whatever date comes of it, an invalid one making the field null.
    static constexpr bool kComparesAsRead = true;
};

// A value of type T read as kind K; false when T does not serve K.
template <class T, class K>
bool ReadAs(const T& from, K& to)
{
    if constexpr (std::is_same_v<T, K>) {
        to = from;
        return true;
    } else if constexpr (requires { CValueKinds<T>::Read(from, to); }) {
        CValueKinds<T>::Read(from, to);
        return true;
    } else {
        return false;
    }
}

template <class T, class K>
constexpr bool kTakes = requires(const K& from, T& to)
{
    CValueKinds<T>::Take(from, to);
};

// The field's own value read as kind K, through its getter.
CCmxIsValueBCD CurrentAs(CIDObject& field, const CCmxIsValueBCD&) { return field.GetBCDValue(); }
CCmxIsValueString CurrentAs(CIDObject& field, const CCmxIsValueString&) { return field.GetStringValue(); }

bool Calculating(IDC_IC_MODE mode) { return mode == IDC_IC_CALC || mode == IDC_IC_CALC_FIXED; }

}  // namespace

// --- the change check ------------------------------------------------------------------
// A typed field gives the change check of a calculation what its text is made
// of (CIDChangeMark) instead of the text, as long as its text slot is the
// typed class's own (FennixSlotAddress); elsewhere every field keeps its
// text.

namespace {

template <class C>
const void* TextSlotOf(C* obj, int (C::*slot)(CCmxIsValueString&))
{
    return FennixSlotAddress(obj, slot);
}

// The function of the Get slot of kind T of obj, out of its four Get slots.
template <class T, class C>
const void* OwnKindSlotOf(C* obj, int (C::*amount)(CCmxIsValueBCD&), int (C::*text)(CCmxIsValueString&),
                          int (C::*flag)(CCmxIsValueBOOL&), int (C::*date)(CCmxIsValueFmDate&))
{
    if constexpr (std::is_same_v<T, CCmxIsValueBCD>)
        return FennixSlotAddress(obj, amount);
    else if constexpr (std::is_same_v<T, CCmxIsValueString>)
        return FennixSlotAddress(obj, text);
    else if constexpr (std::is_same_v<T, CCmxIsValueBOOL>)
        return FennixSlotAddress(obj, flag);
    else
        return FennixSlotAddress(obj, date);
}

void MarkOf(const CCmxIsValueBCD& v, CIDChangeMark& mark)
{
    mark.kind = CIDChangeMark::kAmount;
    mark.state = v.IsNull() ? 0 : 1;
    mark.value = v.IsNull() ? 0 : v.GetScaled();
}

void MarkOf(const CCmxIsValueBOOL& v, CIDChangeMark& mark)
{
    mark.kind = CIDChangeMark::kFlag;
    mark.state = v.IsNull() ? 0 : 1;
    mark.value = !v.IsNull() && static_cast<int>(v) != 0 ? 1 : 0;
}

void MarkOf(const CCmxIsValueFmDate& v, CIDChangeMark& mark)
{
    // As DateToText: no YYYYMMDD number, no text.
    long yyyymmdd = 0;
    mark.kind = CIDChangeMark::kDate;
    mark.state = !v.IsNull() && v.GetSeireki(yyyymmdd) ? 1 : 0;
    mark.value = mark.state ? yyyymmdd : 0;
}

void MarkOf(const CCmxIsValueString& v, CIDChangeMark& mark)
{
    mark.kind = CIDChangeMark::kText;
    mark.text.emplace(v);
}

}  // namespace

template <class T>
const void* CIDTypedField<T>::s_OwnTextSlot = nullptr;
template <class T>
const void* CIDTypedField<T>::s_OwnAmountSlot = nullptr;
template <class T>
const void* CIDTypedField<T>::s_OwnMarkSlot = nullptr;
template <class T>
const void* CIDTypedField<T>::s_OwnKindSlot = nullptr;

template <class T>
void CIDTypedField<T>::NoteOwnTextSlot(CIDTypedField* self)
{
    if (!s_OwnTextSlot) {
        s_OwnTextSlot = TextSlotOf(self, &CIDTypedField::GetString);
        s_OwnAmountSlot = FennixSlotAddress(self, &CIDTypedField::GetBCD);
        s_OwnMarkSlot = FennixSlotAddress(self, &CIDTypedField::TakeChangeMark);
        s_OwnKindSlot = OwnKindSlotOf<T>(self, &CIDTypedField::GetBCD, &CIDTypedField::GetString, &CIDTypedField::GetBOOL,
                                         &CIDTypedField::GetDate);
    }
}

template <class T>
void CIDTypedField<T>::TakeChangeMark(CIDChangeMark& mark)
{
    const void* slot = TextSlotOf(this, &CIDTypedField::GetString);
    if (slot && slot == s_OwnTextSlot)
        MarkOf(m_Value, mark);
    else
        CIDObject::TakeChangeMark(mark);
}

template <class T>
const void* CIDInputCalcField<T>::s_OwnTextSlot = nullptr;
template <class T>
const void* CIDInputCalcField<T>::s_OwnAmountSlot = nullptr;
template <class T>
const void* CIDInputCalcField<T>::s_OwnMarkSlot = nullptr;
template <class T>
const void* CIDInputCalcField<T>::s_OwnKindSlot = nullptr;

template <class T>
void CIDInputCalcField<T>::TakeChangeMark(CIDChangeMark& mark)
{
    const void* slot = TextSlotOf(this, &CIDInputCalcField::GetString);
    if (slot && slot == s_OwnTextSlot)
        MarkOf(m_Value, mark);
    else
        CIDObject::TakeChangeMark(mark);
}

// --- plain classes: the Get slots --------------------------------------------------------

template <class T>
int CIDTypedField<T>::GetIsValue(CCmxIsValue*& value)
{
    value = &m_Value;
    return 1;
}
template <class T>
int CIDTypedField<T>::GetBCD(CCmxIsValueBCD& value)
{
    return ReadAs(m_Value, value) ? 1 : CIDObject::GetBCD(value);
}
template <class T>
int CIDTypedField<T>::GetString(CCmxIsValueString& value)
{
    return ReadAs(m_Value, value) ? 1 : CIDObject::GetString(value);
}
template <class T>
int CIDTypedField<T>::GetBOOL(CCmxIsValueBOOL& value)
{
    return ReadAs(m_Value, value) ? 1 : CIDObject::GetBOOL(value);
}
template <class T>
int CIDTypedField<T>::GetDate(CCmxIsValueFmDate& value)
{
    return ReadAs(m_Value, value) ? 1 : CIDObject::GetDate(value);
}

// --- input classes ---------------------------------------------------------------------

template <class T>
void CIDInitialValue<T, false>::SetInitialValue(T initial)
{
    m_InitialValue = initial;
    this->Initialize();
}

template <class T>
void CIDInitialValue<T, true>::SetInitialValue(T initial)
{
    m_InitialValue = initial;
    this->Initialize();
}

template <class T>
CIDInputField<T>::CIDInputField(int id, T initial) requires(CIDValueShape<T>::kInitialConstructor)
    : CIDInitialValue<T>(-1)
{
    if (id != -1)
        this->IDEntry(id, nullptr);
    this->SetInitialValue(initial);
}

// Stores a value of the own type through the own slot of that kind (virtual:
// a class derived from the field sees it).
template <class T>
int CIDInputField<T>::StoreOwn(const T& value)
{
    if constexpr (std::is_same_v<T, CCmxIsValueBCD>)
        return SetBCD(value);
    else if constexpr (std::is_same_v<T, CCmxIsValueString>)
        return SetString(value);
    else if constexpr (std::is_same_v<T, CCmxIsValueBOOL>)
        return SetBOOL(value);
    else
        return SetDate(value);
}

// The own kind is stored when it differs (1). Another kind the type takes is
// converted and stored through the own kind's slot, or, for a date, compared
// with the date read as that kind first. A kind it does not take stores
// nothing (0). An entry the field cannot hold (an amount that overflowed, a
// typed text or amount that makes no date) is refused (0) and stores
// nothing.
template <class T>
template <class K>
int CIDInputField<T>::Take(const K& value)
{
    if constexpr (std::is_same_v<T, K>) {
        if constexpr (std::is_same_v<T, CCmxIsValueBCD>) {
            if (!this->AdmitAmount(value))
                return 0;
        }
        return StoreValue(this->m_Value, value);
    } else if constexpr (!kTakes<T, K>) {
        return 0;
    } else if constexpr (CValueKinds<T>::kComparesAsRead) {
        if (value == CurrentAs(*this, value))
            return 0;
        T converted;
        CValueKinds<T>::Take(value, converted);
        if (!this->AdmitDate(value, converted))
            return 0;
        this->m_Value = converted;
        return 1;
    } else {
        T converted;
        CValueKinds<T>::Take(value, converted);
        return StoreOwn(converted);
    }
}

template <class T>
int CIDInputField<T>::SetBCD(CCmxIsValueBCD value)
{
    return Take(value);
}
template <class T>
int CIDInputField<T>::SetString(CCmxIsValueString value)
{
    return Take(value);
}
template <class T>
int CIDInputField<T>::SetBOOL(CCmxIsValueBOOL value)
{
    return Take(value);
}
template <class T>
int CIDInputField<T>::SetDate(CCmxIsValueFmDate value)
{
    return Take(value);
}
template <class T>
int CIDInputField<T>::Initialize()
{
    return StoreOwn(this->m_InitialValue);
}
template <class T>
int CIDInputField<T>::IsInitial()
{
    return this->m_Value == this->m_InitialValue ? 1 : 0;
}

// --- switchable classes ------------------------------------------------------------------

IDC_IC_MODE CIDInputCalc::GetICMode() { return m_ICMode; }

void CIDInputCalc::SetICMode(IDC_IC_MODE mode)
{
    if (mode < IDC_IC_INPUT_FIXED || mode > IDC_IC_CALC_FIXED)
        return;  // no such mode
    const IDC_IC_MODE old = m_ICMode;
    if (old == mode)
        return;
    m_ICMode = mode;
    const bool wasInput = old == IDC_IC_INPUT_FIXED || old == IDC_IC_INPUT;
    const bool nowCalc = mode == IDC_IC_CALC || mode == IDC_IC_CALC_FIXED;
    CIDRegistry::ModeChanged(this, wasInput && nowCalc);
}

int CIDInputCalc::ChangeICMode(IDC_IC_MODE mode)
{
    if (mode < 0 || mode > IDC_IC_CALC_FIXED)
        return 0;
    if (m_ICMode == IDC_IC_INPUT_FIXED || m_ICMode == IDC_IC_CALC_FIXED || mode == IDC_IC_INPUT_FIXED ||
        mode == IDC_IC_CALC_FIXED)
        return 0;
    if (mode == 0)
        mode = m_ICMode == IDC_IC_INPUT ? IDC_IC_CALC : IDC_IC_INPUT;
    SetICMode(mode);
    return 1;
}

template <class T>
CIDInputCalcField<T>::CIDInputCalcField(int id, IDC_IC_MODE mode) : CIDInputCalc(id, mode), m_InitialICMode(mode)
{
    if (!s_OwnTextSlot) {
        s_OwnTextSlot = TextSlotOf(this, &CIDInputCalcField::GetString);
        s_OwnAmountSlot = FennixSlotAddress(this, &CIDInputCalcField::GetBCD);
        s_OwnMarkSlot = FennixSlotAddress(this, &CIDInputCalcField::TakeChangeMark);
        s_OwnKindSlot = OwnKindSlotOf<T>(this, &CIDInputCalcField::GetBCD, &CIDInputCalcField::GetString,
                                         &CIDInputCalcField::GetBOOL, &CIDInputCalcField::GetDate);
    }
    SetInitialValue(mode);
}

template <class T>
void CIDInputCalcField<T>::SetInitialValue(T initial)
{
    m_InitialValue = initial;
    Initialize();
}
template <class T>
void CIDInputCalcField<T>::SetInitialValue(T initial, IDC_IC_MODE mode)
{
    m_InitialValue = initial;
    m_InitialICMode = mode;
    Initialize();
}
template <class T>
void CIDInputCalcField<T>::SetInitialValue(IDC_IC_MODE mode)
{
    m_InitialICMode = mode;
    Initialize();
}

template <class T>
int CIDInputCalcField<T>::GetIsValue(CCmxIsValue*& value)
{
    value = &m_Value;
    return 1;
}
template <class T>
int CIDInputCalcField<T>::GetBCD(CCmxIsValueBCD& value)
{
    return ReadAs(m_Value, value) ? 1 : CIDObject::GetBCD(value);
}
template <class T>
int CIDInputCalcField<T>::GetString(CCmxIsValueString& value)
{
    return ReadAs(m_Value, value) ? 1 : CIDObject::GetString(value);
}
template <class T>
int CIDInputCalcField<T>::GetBOOL(CCmxIsValueBOOL& value)
{
    return ReadAs(m_Value, value) ? 1 : CIDObject::GetBOOL(value);
}
template <class T>
int CIDInputCalcField<T>::GetDate(CCmxIsValueFmDate& value)
{
    return ReadAs(m_Value, value) ? 1 : CIDObject::GetDate(value);
}

// As in the entered field.
template <class T>
int CIDInputCalcField<T>::StoreOwn(const T& value)
{
    if constexpr (std::is_same_v<T, CCmxIsValueBCD>)
        return SetBCD(value);
    else if constexpr (std::is_same_v<T, CCmxIsValueString>)
        return SetString(value);
    else if constexpr (std::is_same_v<T, CCmxIsValueBOOL>)
        return SetBOOL(value);
    else
        return SetDate(value);
}

// As the entered field's slots, refused (0) while the field calculates.
template <class T>
template <class K>
int CIDInputCalcField<T>::Take(const K& value)
{
    if constexpr (std::is_same_v<T, K>) {
        if (Calculating(m_ICMode))
            return 0;
        if constexpr (std::is_same_v<T, CCmxIsValueBCD>) {
            if (!AdmitAmount(value))
                return 0;
        }
        return StoreValue(m_Value, value);
    } else if constexpr (!kTakes<T, K>) {
        return 0;
    } else if constexpr (CValueKinds<T>::kComparesAsRead) {
        if (Calculating(m_ICMode) || value == CurrentAs(*this, value))
            return 0;
        T converted;
        CValueKinds<T>::Take(value, converted);
        if (!AdmitDate(value, converted))
            return 0;
        m_Value = converted;
        return 1;
    } else {
        if (Calculating(m_ICMode))
            return 0;
        T converted;
        CValueKinds<T>::Take(value, converted);
        return StoreOwn(converted);
    }
}

template <class T>
int CIDInputCalcField<T>::SetBCD(CCmxIsValueBCD value)
{
    return Take(value);
}
template <class T>
int CIDInputCalcField<T>::SetString(CCmxIsValueString value)
{
    return Take(value);
}
template <class T>
int CIDInputCalcField<T>::SetBOOL(CCmxIsValueBOOL value)
{
    return Take(value);
}
template <class T>
int CIDInputCalcField<T>::SetDate(CCmxIsValueFmDate value)
{
    return Take(value);
}
template <class T>
int CIDInputCalcField<T>::Initialize()
{
    SetICMode(m_InitialICMode);
    return StoreOwn(m_InitialValue);
}
template <class T>
int CIDInputCalcField<T>::IsInitial()
{
    return m_Value == m_InitialValue && m_ICMode == m_InitialICMode ? 1 : 0;
}

// --- the instantiations ------------------------------------------------------------------

template class CIDTypedField<CCmxIsValueBOOL>;
template class CIDTypedField<CCmxIsValueBCD>;
template class CIDTypedField<CCmxIsValueString>;
template class CIDTypedField<CCmxIsValueFmDate>;
template class CIDCalcField<CCmxIsValueBOOL>;
template class CIDCalcField<CCmxIsValueBCD>;
template class CIDCalcField<CCmxIsValueString>;
template class CIDCalcField<CCmxIsValueFmDate>;
template class CIDInitialValue<CCmxIsValueBOOL>;
template class CIDInitialValue<CCmxIsValueBCD>;
template class CIDInitialValue<CCmxIsValueString>;
template class CIDInitialValue<CCmxIsValueFmDate>;
template class CIDInputField<CCmxIsValueBOOL>;
template class CIDInputField<CCmxIsValueBCD>;
template class CIDInputField<CCmxIsValueString>;
template class CIDInputField<CCmxIsValueFmDate>;
template class CIDInputCalcField<CCmxIsValueBCD>;
template class CIDInputCalcField<CCmxIsValueString>;
template class CIDInputCalcField<CCmxIsValueFmDate>;
