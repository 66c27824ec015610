// Tosvik: the generic bases of item classes.
#include "idlib/CmxIDBases.h"

#include "idlib/IDLibSupport.h"

#include <cstdlib>
#include <functional>

using namespace tosvik_detail;

// --- control items and row groups --------------------------------------------------------------

CCmxIDCtrl::CCmxIDCtrl(int id) : CIDCalcNumber(-1) { IDEntry(id, nullptr); }

int CCmxIDCtrl::CallCalcFunc()
{
    const int result = Calc();
    m_Value.Clear();  // a control holds no figure of its own
    return result;
}

CCmxIDStruct::CCmxIDStruct(int id) : CIDObject(-1) { IDEntry(id, nullptr); }

int CCmxIDStruct::Initialize()
{
    // The members run their own change handling; the group itself changes
    // nothing.
    InitializeMembersAt(GetID(), GetIdx(), nullptr);
    return 0;
}

int CCmxIDStruct::IsInitial() { return IsInitialMembersAt(GetID(), GetIdx(), nullptr); }

// --- calculated amounts -----------------------------------------------------------------------------

CCmxIDCalcPlusNumber::CCmxIDCalcPlusNumber(int id) : CIDCalcNumber(-1) { IDEntry(id, nullptr); }

int CCmxIDCalcPlusNumber::CallCalcFunc()
{
    const int result = Calc();
    if (!m_Value.IsNull() && m_Value < CCmxIsValueBCD(0)) {
        if (m_PlusMode == 0)
            m_Value = 0;
        else
            m_Value.Clear();
    }
    return result;
}

CCmxIDCalcZeroClearNumber::CCmxIDCalcZeroClearNumber(int id) : CIDCalcNumber(-1) { IDEntry(id, nullptr); }

int CCmxIDCalcZeroClearNumber::CallCalcFunc()
{
    const int result = Calc();
    if (!m_Value.IsNull() && m_Value == CCmxIsValueBCD(0))
        m_Value.Clear();
    return result;
}

CCmxIDCalcRoundNumber::CCmxIDCalcRoundNumber(int id) : CIDCalcNumber(-1) { IDEntry(id, nullptr); }

CCmxIDCalcRoundNumber::~CCmxIDCalcRoundNumber() = default;

void CCmxIDCalcRoundNumber::Init(int digits, int roundType)
{
    m_Digits = digits;
    m_RoundType = roundType >= CMX_ROUND_DOWN && roundType <= CMX_ROUND_HALF ? static_cast<CmxRoundType>(roundType)
                                                                             : CMX_ROUND_DOWN;
}

CmxRoundType CCmxIDCalcRoundNumber::GetRoundType() { return m_RoundType; }

int CCmxIDCalcRoundNumber::CallCalcFunc()
{
    const int result = Calc();
    m_Value = CmxRoundBCD(m_Value, m_Digits, GetRoundType());
    return result;
}

CCmxIDCalcZeroNum::CCmxIDCalcZeroNum(int id) : CIDCalcNumber(-1) { IDEntry(id, nullptr); }

// --- formatted texts -----------------------------------------------------------------------------------

namespace {

// One part of a formatted text, as the token asks for it.
struct CFormatPart {
    bool null = true;
    CCmxIsValueBCD number;
    CString text;
    int eraForm = CMX_GENGO_HENKAN_KANJI;
};

CString PadLeft(const CString& text, int width, char fill)
{
    CString out = text;
    while (out.GetLength() < width)
        out.Insert(0, fill);
    return out;
}

CString Blanks(int width) { return width > 0 ? CString(' ', width) : CString(); }

CString Decimal(const CFormatPart& part, int width, bool zeros)
{
    if (part.null || part.number.IsNull())
        return Blanks(width);
    const long value = part.number.GetLong();
    CString digits;
    digits.Format("%ld", value < 0 ? -value : value);
    if (value < 0) {
        if (zeros)
            return "-" + PadLeft(digits, width - 1, '0');
        return PadLeft("-" + digits, width, ' ');
    }
    return PadLeft(digits, width, zeros ? '0' : ' ');
}

// The era's name in the part's name form, or in the form the token forces
// (-1: the part's own).
CString EraName(const CFormatPart& part, int width, int forcedForm = -1)
{
    static const int kNameBytes[] = {4, 2, 1};
    const int asked = forcedForm >= 0 ? forcedForm : part.eraForm;
    const int form = asked >= 0 && asked <= 2 ? asked : 0;
    CString name;
    if (!part.null && !part.number.IsNull())
        name = CmxGetGengoString(form, part.number.GetInt());
    if (name.IsEmpty())
        return Blanks(width > kNameBytes[form] ? width : kNameBytes[form]);
    return PadLeft(name, width, ' ');
}

// Writes the format, asking next for the part of each token (by its letter).
CString FormatTokens(const CString& format, const std::function<CFormatPart(char)>& next)
{
    CString out;
    const int length = format.GetLength();
    for (int i = 0; i < length;) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < length && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        int j = i + 1;
        bool zeros = false;
        if (j < length && format[j] == '0') {
            zeros = true;
            ++j;
        }
        int width = 0;
        while (j < length && format[j] >= '0' && format[j] <= '9' && width < 1000)
            width = width * 10 + (format[j++] - '0');
        const char letter = j < length ? format[j] : '\0';
        if (letter != 'D' && letter != 'Y' && letter != 'M' && letter != 'S' && letter != 'G' && letter != 'F' &&
            letter != 'E') {
            out += '%';  // no token: copied as it is
            ++i;
            continue;
        }
        const CFormatPart part = next(letter);
        if (letter == 'S')
            out += part.null ? Blanks(width) : PadLeft(part.text, width, ' ');
        else if (letter == 'G')
            out += EraName(part, width);
        else if (letter == 'F')
            out += EraName(part, width, CMX_GENGO_HENKAN_KANJI);
        else if (letter == 'E')
            out += EraName(part, width, CMX_GENGO_HENKAN_LETTER);
        else
            out += Decimal(part, width, zeros);
        i = j + 1;
    }
    return out;
}

// The part an item gives to a token.
CFormatPart ItemPart(const CIDObject& self, int id, char letter)
{
    CFormatPart part;
    CIDObject* obj = ObjectAt(id, self.PeerRow(id));
    if (!obj)
        return part;
    if (letter == 'S') {
        const CCmxIsValueString text = obj->GetStringValue();
        part.null = text.IsNull() != 0;
        part.text = text.Text();
        return part;
    }
    part.number = obj->GetBCDValue();
    if (letter == 'G' || letter == 'F' || letter == 'E') {
        if (auto* gengo = dynamic_cast<CCmxIDInputGengo*>(obj))
            part.eraForm = gengo->GetStringType();
        if (part.number.IsNull()) {
            // An era held as its name.
            const CCmxIsValueString name = obj->GetStringValue();
            const CmxGENGO era = name.IsNull() ? CMX_GENGO_NONE : CmxGetGengo(name.Text());
            if (era != CMX_GENGO_NONE)
                part.number = static_cast<int>(era);
        }
    }
    part.null = part.number.IsNull() != 0;
    return part;
}

}  // namespace

CCmxIDCalcFormatString::CCmxIDCalcFormatString(int id) : CIDCalcString(-1) { IDEntry(id, nullptr); }

void CCmxIDCalcFormatString::SetFormat(const char* format, const int* ids)
{
    m_Format = format;
    m_IDs = ListOf(ids);
    m_OwnList = true;
    std::vector<int> reads = ListOf(GetRelation());
    bool missing = false;
    for (int id : m_IDs) {
        if (id >= 0 && !Contains(reads, id)) {
            reads.push_back(id);
            missing = true;
        }
    }
    if (missing) {
        const std::vector<int> list = Terminated(reads);
        CalcRelationEntry(list.data());
    }
}

void CCmxIDCalcFormatString::SetFormat(const char* format)
{
    m_Format = format;
    m_IDs.clear();
    m_OwnList = false;
}

int CCmxIDCalcFormatString::Calc()
{
    const std::vector<int> ids = m_OwnList ? m_IDs : ListOf(GetRelation());
    std::size_t next = 0;
    m_Value = FormatTokens(m_Format, [&](char letter) {
        return next < ids.size() ? ItemPart(*this, ids[next++], letter) : CFormatPart();
    });
    return 1;
}

CCmxIDFormDate::CCmxIDFormDate(int id) : CIDCalcString(-1) { IDEntry(id, nullptr); }

int CCmxIDFormDate::Calc()
{
    const std::vector<int> reads = ListOf(GetRelation());
    CCmxIsValueFmDate date;
    if (!reads.empty())
        if (CIDObject* obj = ObjectAt(reads[0], PeerRow(reads[0])))
            date = obj->GetDateValue();
    CmxGENGO era = CMX_GENGO_NONE;
    int year = 0;
    int month = 0;
    int day = 0;
    const bool set = !date.IsNull() && date.GetWareki(era, year, month, day);
    m_Value = FormatTokens(m_Format, [&](char letter) {
        CFormatPart part;
        if (!set)
            return part;
        part.null = false;
        switch (letter) {
        case 'G':
        case 'F':
        case 'E': part.number = static_cast<int>(era); break;
        case 'Y': part.number = year; break;
        case 'M': part.number = month; break;
        case 'D': part.number = day; break;
        default: {
            long yyyymmdd = 0;
            date.GetSeireki(yyyymmdd);
            part.text.Format("%ld", yyyymmdd);
        }
        }
        return part;
    });
    return 1;
}

// --- calculated group dates ---------------------------------------------------------------------------------

CCmxIDCalcGroupDate::CCmxIDCalcGroupDate(int id) : CIDCalcDate(-1) { IDEntry(id, nullptr); }

int CCmxIDCalcGroupDate::CallCalcFunc()
{
    const int result = Calc();
    m_Parts.Write(*this, m_Value);
    return result;
}

CCmxIDInputCalcGroupDate::CCmxIDInputCalcGroupDate(int id, IDC_IC_MODE mode) : CIDInputCalcDate(-1, mode)
{
    IDEntry(id, nullptr);
}

void CCmxIDInputCalcGroupDate::DateGroupEntry(int era, int year, int month, int day)
{
    m_Parts.Set(era, year, month, day);
    std::vector<int> reads = ListOf(GetRelation());
    bool missing = false;
    for (int id : m_Parts.GetIDs()) {
        if (!Contains(reads, id)) {
            reads.push_back(id);
            missing = true;
        }
    }
    if (missing) {
        const std::vector<int> list = Terminated(reads);
        CalcRelationEntry(list.data());
    }
}

int CCmxIDInputCalcGroupDate::SetDate(CCmxIsValueFmDate value)
{
    if (Calculates() || m_Value == value)
        return 0;
    m_Value = value;
    m_Parts.Write(*this, value);
    return 1;
}

int CCmxIDInputCalcGroupDate::SetBCD(CCmxIsValueBCD value)
{
    CCmxIsValueFmDate date;
    if (!value.IsNull())
        date.SetSeireki(value.GetLong());
    if (Calculates())
        return 0;
    return AdmitDate(value, date) ? SetDate(date) : 0;
}

int CCmxIDInputCalcGroupDate::SetString(CCmxIsValueString value)
{
    CCmxIsValueFmDate date;
    if (!value.IsNull() && !value.IsEmpty())
        date.SetSeireki(std::atol(value.GetString()));
    if (Calculates())
        return 0;
    return AdmitDate(value, date) ? SetDate(date) : 0;
}

int CCmxIDInputCalcGroupDate::CallCalcFunc()
{
    if (Calculates()) {
        const int result = Calc();
        m_Parts.Write(*this, m_Value);
        return result;
    }
    if (m_Parts.IsSet() && m_Parts.Exists(*this))
        m_Value = m_Parts.Read(*this);
    return 1;
}

void CCmxIDInputCalcGroupDate::ClearValue()
{
    if (Calculates())
        return;  // a calculated date keeps its figure
    if (!m_Value.IsNull()) {
        SetDateValue(CCmxIsValueFmDate());
        return;
    }
    m_Parts.Clear(*this);
    RunPending();
}
