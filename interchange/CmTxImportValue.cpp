// Item values of the import: the checks and shaping of a value by its type
// word and length, its storing into the field-object registry, and the
// replacement of a value through a "key=value" list.
#include "interchange/CmTxImport.h"
#include "interchange/CmTxValueScan.h"

#include "fields/IDObject.h"
#include "values/CmxStringEdit.h"

#include <cstdlib>

namespace {

// "数値", "金額", "数字", "フラグ" (CP932 literals).
bool IsNumericWord(const CString& type)
{
    return type == "数値" || type == "金額" || type == "数字" || type == "フラグ";
}

}  // namespace

int CCmTxImport::SetKoumokuID(int id, int row, CString value, CString type, CString length, int pad, IDC_IC_MODE* mode,
                              int force)
{
    CCmxIsValueString stored;  // null until a value passes
    int checked = 1;
    if (IsNumericWord(type)) {
        checked = ValueNumCheck(value);
        if (checked) {
            GetNumLenValue(value, length, pad);
            stored = value;
        }
    } else {
        if (type == "英数字")
            checked = NumAlphaCheck(value);
        else if (type == "日付")
            checked = DateCheck(value);
        if (checked) {
            GetStringLenValue(value, std::atoi(length));
            if (!value.IsEmpty())
                stored = value;
        }
    }

    if (mode && CIDObject::zGetKind(id) == IDC_KIND_INPUTCALC) {
        bool change = force == 1;
        if (force == 0)
            change = CIDObject::zGetStringValue(id, row) != stored;
        if (change) {
            if (auto* field = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row)))
                field->SetICMode(*mode);
        }
    }
    // Stored in every case: a value that fails its check empties the field,
    // and the caller learns of it from the 0.
    CIDObject::zSetStringValue(id, row, stored);
    return checked ? 1 : 0;
}

int CCmTxImport::SetKoumokuID(CString name, int row, CString value, CString type, CString length, int pad,
                              IDC_IC_MODE* mode, int force)
{
    if (!m_dataModelInf)
        return 0;
    int id = -1;
    if (m_dataModelInf->GetDIDValue(name, id) != 1)
        return 0;
    return SetKoumokuID(id, row, value, type, length, pad, mode, force);
}

int CCmTxImport::DataExchange(CString option, CString parameter, CString& value)
{
    option.MakeUpper();
    if (option == "REPLACE")
        return CvOptReplace(value, parameter, value);
    return 0;
}

int CCmTxImport::CvOptReplace(CString key, CString parameter, CString& out)
{
    return GetParameter(key, parameter, out);
}

int CCmTxImport::GetParameter(CString key, const char* parameter, CString& out)
{
    out.Empty();
    const CString given = parameter ? parameter : "";
    CString upper = given;
    upper.MakeUpper();
    key.MakeUpper();
    CString wanted = key + "=";
    // The key must be a whole entry name: at the start of the list or right
    // after a separator, so "2=" is not found inside "12=".
    for (int at = upper.Find(wanted); at >= 0; at = upper.Find(wanted, at + 1)) {
        const char before = at > 0 ? upper[at - 1] : ',';
        if (before != ',' && before != '\r' && before != '\n')
            continue;
        const int start = at + wanted.GetLength();
        int end = start;
        while (end < given.GetLength() && given[end] != ',' && given[end] != '\r' && given[end] != '\n')
            ++end;
        out = given.Mid(start, end - start);
        return 1;
    }
    return 0;
}

// The checks are the shared value scanner's.
int CCmTxImport::ValueNumCheck(CString& value) { return CmTxScanNumber(value); }

int CCmTxImport::NumAlphaCheck(CString& value) { return CmTxScanNumAlpha(value); }

int CCmTxImport::DateCheck(CString& value) { return CmTxScanDate(value); }

void CCmTxImport::GetNumLenValue(CString& value, CString length, int pad)
{
    const int dot = length.Find('.');
    const int n = std::atoi(dot < 0 ? length : length.Left(dot));
    const int m = dot < 0 ? 0 : std::atoi(length.Mid(dot + 1));
    const int point = value.Find('.');
    CString integer = point < 0 ? value : value.Left(point);
    CString decimals = point < 0 ? CString() : value.Mid(point + 1);
    if (pad == 1)
        while (integer.GetLength() < n)
            integer = "0" + integer;
    if (decimals.GetLength() > m)
        decimals = decimals.Left(m);
    while (decimals.GetLength() < m)
        decimals += "0";
    if (n >= 0 && integer.GetLength() > n)
        integer = integer.Right(n);
    value = integer;
    if (m > 0)
        value += "." + decimals;
}

void CCmTxImport::GetStringLenValue(CString& value, int length) { value = zCmxCutString(value, length, 1); }
