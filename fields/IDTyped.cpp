// The typed field objects: their value slots and conversions between kinds.
#include "fields/IDObject.h"

#include "fields/IDConvert.h"
#include "values/CmxStringEdit.h"

#include <cstdint>
#include <cstdlib>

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

// --- plain classes: the Get slots --------------------------------------------------------

int CIDBOOL::GetIsValue(CCmxIsValue*& value)
{
    value = &m_Value;
    return 1;
}
int CIDBOOL::GetBOOL(CCmxIsValueBOOL& value)
{
    value = m_Value;
    return 1;
}
int CIDBOOL::GetBCD(CCmxIsValueBCD& value)
{
    FlagToNumber(m_Value, value);
    return 1;
}
int CIDBOOL::GetString(CCmxIsValueString& value)
{
    FlagToText(m_Value, value);
    return 1;
}

int CIDNumber::GetIsValue(CCmxIsValue*& value)
{
    value = &m_Value;
    return 1;
}
int CIDNumber::GetBCD(CCmxIsValueBCD& value)
{
    value = m_Value;
    return 1;
}
int CIDNumber::GetString(CCmxIsValueString& value)
{
    NumberToText(m_Value, value);
    return 1;
}
int CIDNumber::GetBOOL(CCmxIsValueBOOL& value)
{
    NumberToFlag(m_Value, value);
    return 1;
}
int CIDNumber::GetDate(CCmxIsValueFmDate& value)
{
    NumberToDate(m_Value, value);
    return 1;
}

int CIDString::GetIsValue(CCmxIsValue*& value)
{
    value = &m_Value;
    return 1;
}
int CIDString::GetString(CCmxIsValueString& value)
{
    value = m_Value;
    return 1;
}
int CIDString::GetBCD(CCmxIsValueBCD& value)
{
    TextToNumber(m_Value, value);
    return 1;
}
int CIDString::GetBOOL(CCmxIsValueBOOL& value)
{
    TextToFlag(m_Value, value);
    return 1;
}
int CIDString::GetDate(CCmxIsValueFmDate& value)
{
    TextToDate(m_Value, value);
    return 1;
}

int CIDDate::GetIsValue(CCmxIsValue*& value)
{
    value = &m_Value;
    return 1;
}
int CIDDate::GetDate(CCmxIsValueFmDate& value)
{
    value = m_Value;
    return 1;
}
int CIDDate::GetBCD(CCmxIsValueBCD& value)
{
    DateToNumber(m_Value, value);
    return 1;
}
int CIDDate::GetString(CCmxIsValueString& value)
{
    DateToText(m_Value, value);
    return 1;
}

// --- input classes ---------------------------------------------------------------------

CIDInputBOOL::CIDInputBOOL(int id, CCmxIsValueBOOL initial) : CIDBOOL(-1)
{
    if (id != -1)
        IDEntry(id, nullptr);
    SetInitialValue(initial);
}

void CIDInputBOOL::SetInitialValue(CCmxIsValueBOOL initial)
{
    m_InitialValue = initial;
    Initialize();
}

int CIDInputBOOL::SetBOOL(CCmxIsValueBOOL value) { return StoreValue(m_Value, value); }
int CIDInputBOOL::SetBCD(CCmxIsValueBCD value)
{
    CCmxIsValueBOOL converted;
    NumberToFlag(value, converted);
    return SetBOOL(converted);
}
int CIDInputBOOL::SetString(CCmxIsValueString value)
{
    CCmxIsValueBOOL converted;
    TextToFlag(value, converted);
    return SetBOOL(converted);
}
int CIDInputBOOL::Initialize() { return SetBOOL(m_InitialValue); }
int CIDInputBOOL::IsInitial() { return m_Value == m_InitialValue ? 1 : 0; }

CIDInputNumber::CIDInputNumber(int id, CCmxIsValueBCD initial) : CIDNumber(-1)
{
    if (id != -1)
        IDEntry(id, nullptr);
    SetInitialValue(initial);
}

void CIDInputNumber::SetInitialValue(CCmxIsValueBCD initial)
{
    m_InitialValue = initial;
    Initialize();
}

int CIDInputNumber::SetBCD(CCmxIsValueBCD value) { return StoreValue(m_Value, value); }
int CIDInputNumber::SetBOOL(CCmxIsValueBOOL value)
{
    CCmxIsValueBCD converted;
    FlagToNumber(value, converted);
    return SetBCD(converted);
}
int CIDInputNumber::SetString(CCmxIsValueString value)
{
    CCmxIsValueBCD converted;
    EnteredTextToNumber(value, converted);
    return SetBCD(converted);
}
int CIDInputNumber::SetDate(CCmxIsValueFmDate value)
{
    CCmxIsValueBCD converted;
    DateToNumber(value, converted);
    return SetBCD(converted);
}
int CIDInputNumber::Initialize() { return SetBCD(m_InitialValue); }
int CIDInputNumber::IsInitial() { return m_Value == m_InitialValue ? 1 : 0; }

CIDInputString::CIDInputString(int id, CCmxIsValueString initial) : CIDString(-1)
{
    if (id != -1)
        IDEntry(id, nullptr);
    SetInitialValue(initial);
}

void CIDInputString::SetInitialValue(CCmxIsValueString initial)
{
    m_InitialValue = initial;
    Initialize();
}

int CIDInputString::SetString(CCmxIsValueString value) { return StoreValue(m_Value, value); }
int CIDInputString::SetBCD(CCmxIsValueBCD value)
{
    CCmxIsValueString converted;
    NumberToText(value, converted);
    return SetString(converted);
}
int CIDInputString::SetBOOL(CCmxIsValueBOOL value)
{
    CCmxIsValueString converted;
    FlagToText(value, converted);
    return SetString(converted);
}
int CIDInputString::SetDate(CCmxIsValueFmDate value)
{
    CCmxIsValueString converted;
    DateToText(value, converted);
    return SetString(converted);
}
int CIDInputString::Initialize() { return SetString(m_InitialValue); }
int CIDInputString::IsInitial() { return m_Value == m_InitialValue ? 1 : 0; }

void CIDInputDate::SetInitialValue(CCmxIsValueFmDate initial)
{
    m_InitialValue = initial;
    Initialize();
}

int CIDInputDate::SetDate(CCmxIsValueFmDate value) { return StoreValue(m_Value, value); }
int CIDInputDate::SetBCD(CCmxIsValueBCD value)
{
    if (value == GetBCDValue())
        return 0;
    NumberToDate(value, m_Value);
    return 1;  // also when no valid date came of it and the field is null
}
int CIDInputDate::SetString(CCmxIsValueString value)
{
    if (value == GetStringValue())
        return 0;
    TextToDate(value, m_Value);
    return 1;
}
int CIDInputDate::Initialize() { return SetDate(m_InitialValue); }
int CIDInputDate::IsInitial() { return m_Value == m_InitialValue ? 1 : 0; }

// --- switchable classes ------------------------------------------------------------------

IDC_IC_MODE CIDInputCalc::GetICMode() { return m_ICMode; }

void CIDInputCalc::SetICMode(IDC_IC_MODE mode)
{
    if (mode < IDC_IC_INPUT_FIXED || mode > IDC_IC_CALC_FIXED)
        return;  // no such mode
    const IDC_IC_MODE old = m_ICMode;
    m_ICMode = mode;
    const bool wasInput = old == IDC_IC_INPUT_FIXED || old == IDC_IC_INPUT;
    const bool nowCalc = mode == IDC_IC_CALC || mode == IDC_IC_CALC_FIXED;
    if (wasInput && nowCalc)
        SetNonFix();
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

namespace {

bool Calculating(IDC_IC_MODE mode) { return mode == IDC_IC_CALC || mode == IDC_IC_CALC_FIXED; }

}  // namespace

CIDInputCalcNumber::CIDInputCalcNumber(int id, IDC_IC_MODE mode) : CIDInputCalc(id, mode), m_InitialICMode(mode)
{
    SetInitialValue(mode);
}

void CIDInputCalcNumber::SetInitialValue(CCmxIsValueBCD initial)
{
    m_InitialValue = initial;
    Initialize();
}
void CIDInputCalcNumber::SetInitialValue(CCmxIsValueBCD initial, IDC_IC_MODE mode)
{
    m_InitialValue = initial;
    m_InitialICMode = mode;
    Initialize();
}
void CIDInputCalcNumber::SetInitialValue(IDC_IC_MODE mode)
{
    m_InitialICMode = mode;
    Initialize();
}

int CIDInputCalcNumber::GetIsValue(CCmxIsValue*& value)
{
    value = &m_Value;
    return 1;
}
int CIDInputCalcNumber::GetBCD(CCmxIsValueBCD& value)
{
    value = m_Value;
    return 1;
}
int CIDInputCalcNumber::GetString(CCmxIsValueString& value)
{
    NumberToText(m_Value, value);
    return 1;
}
int CIDInputCalcNumber::GetBOOL(CCmxIsValueBOOL& value)
{
    NumberToFlag(m_Value, value);
    return 1;
}
int CIDInputCalcNumber::GetDate(CCmxIsValueFmDate& value)
{
    NumberToDate(m_Value, value);
    return 1;
}
int CIDInputCalcNumber::SetDate(CCmxIsValueFmDate value)
{
    if (Calculating(m_ICMode))
        return 0;
    CCmxIsValueBCD converted;
    DateToNumber(value, converted);
    return SetBCD(converted);
}
int CIDInputCalcNumber::SetBCD(CCmxIsValueBCD value)
{
    if (Calculating(m_ICMode))
        return 0;
    return StoreValue(m_Value, value);
}
int CIDInputCalcNumber::SetBOOL(CCmxIsValueBOOL value)
{
    if (Calculating(m_ICMode))
        return 0;
    CCmxIsValueBCD converted;
    FlagToNumber(value, converted);
    return SetBCD(converted);
}
int CIDInputCalcNumber::SetString(CCmxIsValueString value)
{
    if (Calculating(m_ICMode))
        return 0;
    CCmxIsValueBCD converted;
    EnteredTextToNumber(value, converted);
    return SetBCD(converted);
}
int CIDInputCalcNumber::Initialize()
{
    SetICMode(m_InitialICMode);
    return SetBCD(m_InitialValue);
}
int CIDInputCalcNumber::IsInitial() { return m_Value == m_InitialValue && m_ICMode == m_InitialICMode ? 1 : 0; }

CIDInputCalcString::CIDInputCalcString(int id, IDC_IC_MODE mode) : CIDInputCalc(id, mode), m_InitialICMode(mode)
{
    SetInitialValue(mode);
}

void CIDInputCalcString::SetInitialValue(CCmxIsValueString initial)
{
    m_InitialValue = initial;
    Initialize();
}
void CIDInputCalcString::SetInitialValue(CCmxIsValueString initial, IDC_IC_MODE mode)
{
    m_InitialValue = initial;
    m_InitialICMode = mode;
    Initialize();
}
void CIDInputCalcString::SetInitialValue(IDC_IC_MODE mode)
{
    m_InitialICMode = mode;
    Initialize();
}

int CIDInputCalcString::GetIsValue(CCmxIsValue*& value)
{
    value = &m_Value;
    return 1;
}
int CIDInputCalcString::GetString(CCmxIsValueString& value)
{
    value = m_Value;
    return 1;
}
int CIDInputCalcString::GetBCD(CCmxIsValueBCD& value)
{
    TextToNumber(m_Value, value);
    return 1;
}
int CIDInputCalcString::GetBOOL(CCmxIsValueBOOL& value)
{
    TextToFlag(m_Value, value);
    return 1;
}
int CIDInputCalcString::GetDate(CCmxIsValueFmDate& value)
{
    TextToDate(m_Value, value);
    return 1;
}
int CIDInputCalcString::SetDate(CCmxIsValueFmDate value)
{
    if (Calculating(m_ICMode))
        return 0;
    CCmxIsValueString converted;
    DateToText(value, converted);
    return SetString(converted);
}
int CIDInputCalcString::SetString(CCmxIsValueString value)
{
    if (Calculating(m_ICMode))
        return 0;
    return StoreValue(m_Value, value);
}
int CIDInputCalcString::SetBCD(CCmxIsValueBCD value)
{
    if (Calculating(m_ICMode))
        return 0;
    CCmxIsValueString converted;
    NumberToText(value, converted);
    return SetString(converted);
}
int CIDInputCalcString::SetBOOL(CCmxIsValueBOOL value)
{
    if (Calculating(m_ICMode))
        return 0;
    CCmxIsValueString converted;
    FlagToText(value, converted);
    return SetString(converted);
}
int CIDInputCalcString::Initialize()
{
    SetICMode(m_InitialICMode);
    return SetString(m_InitialValue);
}
int CIDInputCalcString::IsInitial() { return m_Value == m_InitialValue && m_ICMode == m_InitialICMode ? 1 : 0; }

CIDInputCalcDate::CIDInputCalcDate(int id, IDC_IC_MODE mode) : CIDInputCalc(id, mode), m_InitialICMode(mode)
{
    SetInitialValue(mode);
}

void CIDInputCalcDate::SetInitialValue(CCmxIsValueFmDate initial)
{
    m_InitialValue = initial;
    Initialize();
}
void CIDInputCalcDate::SetInitialValue(CCmxIsValueFmDate initial, IDC_IC_MODE mode)
{
    m_InitialValue = initial;
    m_InitialICMode = mode;
    Initialize();
}
void CIDInputCalcDate::SetInitialValue(IDC_IC_MODE mode)
{
    m_InitialICMode = mode;
    Initialize();
}

int CIDInputCalcDate::GetIsValue(CCmxIsValue*& value)
{
    value = &m_Value;
    return 1;
}
int CIDInputCalcDate::GetDate(CCmxIsValueFmDate& value)
{
    value = m_Value;
    return 1;
}
int CIDInputCalcDate::GetBCD(CCmxIsValueBCD& value)
{
    DateToNumber(m_Value, value);
    return 1;
}
int CIDInputCalcDate::GetString(CCmxIsValueString& value)
{
    DateToText(m_Value, value);
    return 1;
}
int CIDInputCalcDate::SetDate(CCmxIsValueFmDate value)
{
    if (Calculating(m_ICMode))
        return 0;
    return StoreValue(m_Value, value);
}
int CIDInputCalcDate::SetBCD(CCmxIsValueBCD value)
{
    if (Calculating(m_ICMode) || value == GetBCDValue())
        return 0;
    NumberToDate(value, m_Value);
    return 1;
}
int CIDInputCalcDate::SetString(CCmxIsValueString value)
{
    if (Calculating(m_ICMode) || value == GetStringValue())
        return 0;
    TextToDate(value, m_Value);
    return 1;
}
int CIDInputCalcDate::Initialize()
{
    SetICMode(m_InitialICMode);
    return SetDate(m_InitialValue);
}
int CIDInputCalcDate::IsInitial() { return m_Value == m_InitialValue && m_ICMode == m_InitialICMode ? 1 : 0; }
