// Entries a field cannot hold: the checks that the Set slots of the input
// classes make before they store, the page counts' bounds, and the note of
// the last refusal that the screen and the other callers read.
#include "fields/IDObject.h"

#include "fields/IDRegistry.h"

std::vector<int> CIDRegistry::s_PageCountMost;
std::vector<int> CIDRegistry::s_DateOfPart;
int CIDRegistry::s_Refused = 0;
CIDIdx CIDRegistry::s_RefusedAt;
CString CIDRegistry::s_Refusal;

namespace {

// What each refusal says: what was wrong, and what the field takes.
constexpr char kAmountTooLong[] = "金額の桁数が多すぎます。金額は整数部%d桁までで入力してください。";
constexpr char kNoSuchDate[] =
    "存在しない日付です。1868年以降の存在する日付を、西暦の年月日8桁（例 20240229）で入力してください。";
constexpr char kTooManyPages[] = "ページ数が多すぎます。ページ数は%dまでで入力してください。";
constexpr char kNotAPageCount[] = "ページ数が正しくありません。ページ数は%dから%dまでの整数で入力してください。";

// Something was typed: a text with a character other than a blank.
bool Typed(const CCmxIsValueString& text)
{
    if (text.IsNull())
        return false;
    for (const char* p = text.GetString(); *p; ++p)
        if (*p != ' ' && *p != '\t')
            return true;
    return false;
}

}  // namespace

int CIDObject::zGetRefusal(CIDIdx& where, CString& message)
{
    if (!CIDRegistry::s_Refused)
        return 0;
    where = CIDRegistry::s_RefusedAt;
    message = CIDRegistry::s_Refusal;
    return 1;
}

void CIDObject::PageCountIDEntry(int id, int most)
{
    if (!CIDRegistry::StorableID(id) || most <= 0)
        return;
    std::vector<int>& bounds = CIDRegistry::s_PageCountMost;
    if (bounds.size() <= static_cast<std::size_t>(id))
        bounds.resize(static_cast<std::size_t>(id) + 1, 0);
    bounds[static_cast<std::size_t>(id)] = most;
}

void CIDObject::DatePartIDEntry(int part)
{
    if (!CIDRegistry::StorableID(part) || !CIDRegistry::StorableID(m_ID))
        return;
    std::vector<int>& dates = CIDRegistry::s_DateOfPart;
    if (dates.size() <= static_cast<std::size_t>(part))
        dates.resize(static_cast<std::size_t>(part) + 1, 0);
    dates[static_cast<std::size_t>(part)] = m_ID + 1;
}

int CIDObject::AdmitDatePart(int, const CCmxIsValueBCD&) { return 1; }

int CIDObject::AdmitAmount(const CCmxIsValueBCD& value)
{
    if (CIDRegistry::m_IsCalcExecNow || value.IsNull())
        return 1;
    CString message;
    if (value.IsOverflow()) {
        message.Format(kAmountTooLong, CZoltane::kIntDigits);
        return CIDRegistry::Refuse(this, message);
    }
    const int most = CIDRegistry::PageCountMost(m_ID);
    if (most > 0 && value > CCmxIsValueBCD(most)) {
        message.Format(kTooManyPages, most);
        return CIDRegistry::Refuse(this, message);
    }
    // A page count is a whole number of pages: no page at all (0) at least.
    if (most > 0 && (value < CCmxIsValueBCD(0) || !(value == CCmxIsValueBCD(value.GetLong())))) {
        message.Format(kNotAPageCount, 0, most);
        return CIDRegistry::Refuse(this, message);
    }
    // A part of a date: the date, with this part, must still be able to be
    // one (the other parts may be empty yet).
    if (const int date = CIDRegistry::DateOfPart(m_ID); date >= 0) {
        CIDObject* whole = CIDRegistry::ObjectAt(date, PeerRow(date));
        if (whole && !whole->AdmitDatePart(m_ID, value))
            return CIDRegistry::Refuse(this, kNoSuchDate);
    }
    return 1;
}

int CIDObject::AdmitDate(const CCmxIsValueBCD& typed, const CCmxIsValueFmDate& date)
{
    if (CIDRegistry::m_IsCalcExecNow || typed.IsNull() || !date.IsNull())
        return 1;
    return CIDRegistry::Refuse(this, kNoSuchDate);
}

int CIDObject::AdmitDate(const CCmxIsValueString& typed, const CCmxIsValueFmDate& date)
{
    if (CIDRegistry::m_IsCalcExecNow || !Typed(typed) || !date.IsNull())
        return 1;
    return CIDRegistry::Refuse(this, kNoSuchDate);
}

int CIDRegistry::Refuse(const CIDObject* obj, const CString& message)
{
    s_Refused = 1;
    s_RefusedAt = CIDIdx(obj->m_ID, obj->m_Idx);
    s_Refusal = message;
    if (m_IDExceptionMode) {
        CIDObjectException* e = new CIDObjectException;
        e->SetInfo(__FILE__, __LINE__, obj->m_ID, obj->m_Idx, message.GetString());
        throw e;
    }
    return 0;
}

void CIDRegistry::ForgetRefusals()
{
    s_PageCountMost.clear();
    s_DateOfPart.clear();
    s_Refused = 0;
    s_RefusedAt = CIDIdx();
    s_Refusal = CString();
}
