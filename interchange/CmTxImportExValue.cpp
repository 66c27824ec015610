// Definition-driven XML import: the check, shaping and storing of one
// imported text by its type word and length.
#include "interchange/CmTxImportEx.h"
#include "interchange/CmTxValueScan.h"

#include "fields/IDObject.h"
#include "values/CmxStringEdit.h"

#include <algorithm>
#include <cstdlib>

namespace {

// "数値", "金額", "数字", "フラグ" (CP932 literals).
bool IsNumericWord(const CString& type)
{
    return type == "数値" || type == "金額" || type == "数字" || type == "フラグ";
}

// A length read from the definition file is outside input: a negative number
// counts as 0 and a huge one is held to what a text of the registry can be.
constexpr int kMaxLength = 65535;
int LengthNumber(const CString& text) { return std::clamp(std::atoi(text), 0, kMaxLength); }

}  // namespace

int CCmTxImportEx::ValueNumCheck(CString& text) { return CmTxScanNumber(text); }

int CCmTxImportEx::NumAlphaCheck(CString& text) { return CmTxScanNumAlpha(text); }

int CCmTxImportEx::DateCheck(CString& text) { return CmTxScanDate(text); }

void CCmTxImportEx::GetNumLenValue(CString& text, CString length)
{
    if (length.IsEmpty())
        return;
    const int dot = length.Find('.');
    const int integerLength = LengthNumber(dot < 0 ? length : length.Left(dot));
    const int fractionLength = dot < 0 ? 0 : LengthNumber(length.Mid(dot + 1));
    const int point = text.Find('.');
    CString integer = point < 0 ? text : text.Left(point);
    CString fraction = point < 0 ? CString() : text.Mid(point + 1);
    if (fraction.GetLength() > fractionLength)
        fraction = fraction.Left(fractionLength);
    while (fraction.GetLength() < fractionLength)
        fraction += "0";
    if (integer.GetLength() > integerLength)
        integer = integer.Right(integerLength);
    text = integer;
    if (fractionLength > 0)
        text += "." + fraction;
}

void CCmTxImportEx::GetStringLenValue(CString& text, CString length)
{
    if (length.IsEmpty())
        return;
    text = zCmxCutString(text, LengthNumber(length), 1);
}

void CCmTxImportEx::SetKoumokuData(int id, int row, CString text, CString type, CString length)
{
    if (id == -1)
        return;
    CCmxIsValueString stored;  // null unless the text passes its check
    if (IsNumericWord(type)) {
        if (ValueNumCheck(text)) {
            GetNumLenValue(text, length);
            stored = text;
        }
    } else {
        int checked = 1;
        if (type == "英数字")
            checked = NumAlphaCheck(text);
        else if (type == "日付")
            checked = DateCheck(text);
        if (checked) {
            GetStringLenValue(text, length);
            if (!text.IsEmpty())
                stored = text;
        }
    }

    if (CIDObject::zGetKind(id) == IDC_KIND_INPUTCALC) {
        if (auto* field = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row))) {
            const IDC_IC_MODE mode = field->GetICMode();
            if (mode != IDC_IC_INPUT_FIXED && mode != IDC_IC_CALC_FIXED) {
                // Calculated first: the imported value becomes an entry only
                // when it differs from what the item would calculate.
                field->SetICMode(IDC_IC_CALC);
                if (!CIDObject::zIsAutoCalc())
                    field->CalcExec(0, nullptr);
                if (CIDObject::zGetStringValue(id, row) != stored)
                    field->SetICMode(IDC_IC_INPUT);
            }
        }
    }
    CIDObject::zSetStringValue(id, row, stored);
}

void CCmTxImportEx::SetKoumokuData(CString name, int row, CString text, CString type, CString length)
{
    const int id = GetKoumokuId(name);
    if (id == -1)
        return;
    SetKoumokuData(id, row, text, type, length);
}
