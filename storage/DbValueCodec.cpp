#include "storage/DbValueCodec.h"

#include "platform/calendar/Clock.h"
#include "storage/DbError.h"
#include "platform/text/Convert.h"

#include <cstdio>

namespace {

const char* const kModule = "Arnwick";

bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Reads exactly n digits at text[pos]; -1 when they are not there.
int Digits(const std::string& text, std::size_t pos, std::size_t n)
{
    if (pos + n > text.size())
        return -1;
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

int EraOfLetter(char letter)
{
    for (int i = 0; i < CFmDate::GetEraCount(); ++i) {
        const FmEraInfo* info = CFmDate::GetEraInfo(i);
        if (info && info->names[2] && info->names[2][0] == letter && info->names[2][1] == '\0')
            return i;
    }
    return -1;
}

bool BadText(const std::string& kind, const std::string& what)
{
    // The value itself is not named: it may be personal.
    return DB_FAIL(kModule, "a stored " + kind + " of " + what + " is not in its stored form", DbCode::kEngine);
}

}  // namespace

namespace {

// A zero byte of a text is stored as U+2400 (SYMBOL FOR NULL), a character
// that no CP932 text converts to: PostgreSQL keeps no zero byte in a text,
// and both engines then store and give back a text as it was typed.
constexpr std::string_view kStoredZero = "\xE2\x90\x80";

void StoreZeros(std::string& utf8)
{
    for (std::size_t at = utf8.find('\0'); at != std::string::npos; at = utf8.find('\0', at + kStoredZero.size()))
        utf8.replace(at, 1, kStoredZero);
}

std::string ReadZeros(std::string_view utf8)
{
    std::string text(utf8);
    for (std::size_t at = text.find(kStoredZero); at != std::string::npos; at = text.find(kStoredZero, at + 1))
        text.replace(at, kStoredZero.size(), 1, '\0');
    return text;
}

}  // namespace

bool DbTextToUtf8(std::string_view cp932, std::string& utf8, const std::string& what)
{
    if (IsAscii(cp932)) {
        utf8.assign(cp932.data(), cp932.size());
    } else if (!Cp932ToUtf8(cp932, utf8)) {
        return DB_FAIL(kModule, "the text of " + what + " is not CP932 and cannot be stored", DbCode::kEngine);
    }
    StoreZeros(utf8);
    return true;
}

bool DbTextFromUtf8(std::string_view stored, CString& cp932, const std::string& what)
{
    std::string withZeros;
    std::string_view text = stored;
    if (stored.find(kStoredZero) != std::string_view::npos) {
        withZeros = ReadZeros(stored);
        text = withZeros;
    }
    if (IsAscii(text)) {
        cp932 = CString(text.data(), static_cast<int>(text.size()));
        return true;
    }
    std::string out;
    if (!Utf8ToCp932(text, out))
        return DB_FAIL(kModule, "the stored text of " + what + " has characters CP932 does not have", DbCode::kEngine);
    cp932 = CString(out.data(), static_cast<int>(out.size()));
    return true;
}

std::string DbAmountText(const CCmxIsValueBCD& value)
{
    const CString text = static_cast<const CZoltane&>(value).GetString(CZoltane::kFmtPlain | 0x008, -1, -1, -1, 0);
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

bool DbAmountFromText(const std::string& text, CCmxIsValueBCD& value, const std::string& what)
{
    CZoltane number;
    // The stored form has no blanks (of any kind) and no commas, and no more
    // fraction digits than an amount keeps: the number would drop the rest
    // unseen, so a figure other than the stored one would be read.
    const std::size_t point = text.find('.');
    const bool tooFine =
        point != std::string::npos && text.size() - point - 1 > static_cast<std::size_t>(CZoltane::kScaleDigits);
    if (text.empty() || text.find_first_not_of("0123456789.+-") != std::string::npos || tooFine ||
        !number.SetString(text.c_str()) || number.IsOverflow())
        return BadText("amount", what);
    value = number;
    return true;
}

std::string DbDateText(const CCmxIsValueFmDate& value)
{
    if (value.IsNull())
        return std::string();
    const CFmDate& date = value.Date();
    const CDateData& day = date.GetDateData();
    char buffer[32];
    switch (date.GetPrecision()) {
    case FMDATE_PRECISION_YEAR: std::snprintf(buffer, sizeof buffer, "%04d", day.GetYear()); break;
    case FMDATE_PRECISION_MONTH:
        std::snprintf(buffer, sizeof buffer, "%04d-%02d", day.GetYear(), day.GetMonth());
        break;
    default:
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", day.GetYear(), day.GetMonth(), day.GetDay());
        return buffer;
    }
    std::string text = buffer;
    const int era = date.GetReki();
    if (era >= 0 && era != CFmDate::FindEra(day)) {
        const FmEraInfo* info = CFmDate::GetEraInfo(era);
        if (info && info->names[2])
            text += std::string("@") + info->names[2];
    }
    return text;
}

bool DbDateFromText(const std::string& text, CCmxIsValueFmDate& value, const std::string& what)
{
    std::string body = text;
    int era = -1;
    const std::size_t at = body.find('@');
    if (at != std::string::npos) {
        if (at + 2 != body.size() || (era = EraOfLetter(body[at + 1])) < 0)
            return BadText("date", what);
        body.resize(at);
    }
    const int year = Digits(body, 0, 4);
    CFmDate date;
    if (year > 0 && body.size() == 10 && body[4] == '-' && body[7] == '-' && era < 0) {
        date.Set(year, Digits(body, 5, 2), Digits(body, 8, 2));
    } else if (year > 0 && body.size() == 7 && body[4] == '-') {
        const int month = Digits(body, 5, 2);
        if (era < 0) {
            date.Set(year, month, 1);
            date.Truncate(FMDATE_PRECISION_MONTH);
        } else {
            const FmEraInfo* info = CFmDate::GetEraInfo(era);
            date = CFmDate::Create(era, year - info->start.GetYear() + 1, month, FMDATE_FLAG_NONE);
        }
    } else if (year > 0 && body.size() == 4) {
        if (era < 0) {
            date.Set(year, 1, 1);
            date.Truncate(FMDATE_PRECISION_YEAR);
        } else {
            const FmEraInfo* info = CFmDate::GetEraInfo(era);
            date = CFmDate::Create(era, year - info->start.GetYear() + 1, FMDATE_FLAG_NONE);
        }
    }
    if (date.IsEmpty())
        return BadText("date", what);
    value.SetFmDate(date);
    return true;
}

std::string DbDateTimeText(const COleDateTime& value)
{
    int y, mo, d, h, mi, s;
    if (value.GetStatus() != COleDateTime::valid || !value.GetParts(y, mo, d, h, mi, s))
        return std::string();
    char buffer[32];
    if (h == 0 && mi == 0 && s == 0)
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, mo, d);
    else
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return buffer;
}

bool DbDateTimeFromText(const std::string& text, COleDateTime& value, const std::string& what)
{
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    int h = 0, mi = 0, s = 0;
    bool ok = y > 0 && mo >= 0 && d >= 0 && text.size() >= 10 && text[4] == '-' && text[7] == '-';
    if (ok && text.size() != 10) {
        ok = text.size() == 19 && (text[10] == ' ' || text[10] == 'T') && text[13] == ':' && text[16] == ':';
        h = Digits(text, 11, 2);
        mi = Digits(text, 14, 2);
        s = Digits(text, 17, 2);
        ok = ok && h >= 0 && mi >= 0 && s >= 0;
    }
    if (!ok || !value.SetDateTime(y, mo, d, h, mi, s))
        return BadText("date-time", what);
    return true;
}

std::string DbNowText()
{
    const CivilDateTime now = CClock::Now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return buffer;
}
