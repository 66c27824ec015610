#include "interchange/CmTxCsvImport.h"

#include "fields/IDObject.h"
#include "platform/csv/MavrelFile.h"
#include "platform/calendar/FmDate.h"
#include "platform/text/Convert.h"
#include "platform/text/Cp932.h"
#include "values/util/BrelStringHelper.h"
#include "values/util/CmxFileUtil.h"
#include "values/CmxStringEdit.h"
#include "values/CmxTextCheck.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

std::string Quote(const CString& s) { return "\"" + std::string(s.GetString()) + "\""; }

bool BeginsComment(const CString& s) { return !s.IsEmpty() && (s[0] == ';' || s[0] == ':'); }

}  // namespace

CCmTxCsvImport::CCmTxCsvImport(const CString& text1, const CString& text2) : m_Text1(text1), m_Text2(text2) {}

CCmTxCsvImport::~CCmTxCsvImport() = default;

int CCmTxCsvImport::Initialize(const char* definitionPath, const char* mapPath)
{
    int result = m_data.Initialize(definitionPath, mapPath);
    if (result) {
        CheckFunctionEntry("CmxWarekiCheck", &CCmTxCsvImport::CmxWarekiCheck);
        CheckFunctionEntry("CmxTelCheck", &CCmTxCsvImport::CmxTelCheck);
        CheckFunctionEntry("CmxIsNumericMark", &CCmTxCsvImport::CmxIsNumericMark);
        CustomizeFunctionEntry("CmxCustomizeWarekiToSeireki", &CCmTxCsvImport::CmxCustomizeWarekiToSeireki, 1);
        CustomizeFunctionEntry("CmxCustomizeTelNumber", &CCmTxCsvImport::CmxCustomizeTelNumber, 3);
        CustomizeFunctionEntry("CmxCustomizeHyphen", &CCmTxCsvImport::CmxCustomizeHyphen, 0);
    }
    return result;
}

void CCmTxCsvImport::CheckFunctionEntry(const CString& name, CheckFunc function) { m_checks.Register(name, function); }

void CCmTxCsvImport::CustomizeFunctionEntry(const CString& name, CustomizeFunc function, int neededIds)
{
    m_customize.Register(name, function, neededIds);
}

void CCmTxCsvImport::Fail(CmTxCsvImportError error, std::string detail)
{
    m_Error = error;
    m_ErrorDetail = std::move(detail);
}

// --- the run -----------------------------------------------------------------

int CCmTxCsvImport::Execute(const char* csvPath)
{
    m_Path = csvPath ? csvPath : "";
    m_ErrorDetail.clear();
    if (!FileRead(m_Path))
        return 0;
    if (!DefinitionCheck())
        return 0;
    if (!PreDataImport())
        return 0;

    const int structId = m_data.GetStructID();
    const CCmTxCsvImpExpData::StructOption option = m_data.GetOption();
    const int existing = std::max(0, CIDObject::zGetArraySize(structId));
    const int first = option == CCmTxCsvImpExpData::OPTION_ADD ? existing : 0;
    if (!RowCountCheck(first))
        return 0;

    // Nothing is stored before this point.
    int n = existing;
    if (option == CCmTxCsvImpExpData::OPTION_DELETE) {
        CIDObject::zRemoveIDObject(structId, -1);
        n = std::max(0, CIDObject::zGetArraySize(structId));
    }
    int row = option == CCmTxCsvImpExpData::OPTION_ADD ? n : 0;
    for (int line = 0; line < m_csv->GetRowCount(); ++line) {
        if (IsCommentLine(line))
            continue;
        if (n <= row)
            CIDObject::zAddIDObject(structId);
        DataImport(line, row);
        ++row;
    }
    return 1;
}

int CCmTxCsvImport::DefinitionCheck()
{
    const auto& items = m_data.GetItemPtrArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CItem& item = *items[i];
        int needed = 1;  // the standard storing writes the first ID
        if (!item.m_ImportFunc.IsEmpty()) {
            const auto* entry = m_customize.Find(item.m_ImportFunc);
            needed = entry ? entry->neededIds : 0;  // an unregistered function stores nothing
        }
        if (static_cast<int>(item.m_IDs.size()) < needed) {
            m_ErrorColumn = item.m_HeaderName;
            std::string how = item.m_ImportFunc.IsEmpty() ? std::string("its value")
                                                          : "the import function " + Quote(item.m_ImportFunc);
            Fail(CSVIMPORT_ERROR_DEFINITION, "column " + std::to_string(i + 1) + " " + Quote(item.m_HeaderName) +
                                                 " has " + std::to_string(item.m_IDs.size()) + " item IDs; storing " +
                                                 how + " needs " + std::to_string(needed));
            return 0;
        }
    }
    return 1;
}

int CCmTxCsvImport::RowCountCheck(int firstRow)
{
    int row = firstRow;
    for (int line = 0; line < m_csv->GetRowCount(); ++line) {
        if (IsCommentLine(line))
            continue;
        if (row >= kMaxRows) {
            m_ErrorLine = line;
            Fail(CSVIMPORT_ERROR_TOO_MANY_ROWS, std::string(m_Path) + ":" + std::to_string(line + 1) +
                                                    ": the data lines would take the structure past " +
                                                    std::to_string(kMaxRows) + " rows");
            return 0;
        }
        ++row;
    }
    return 1;
}

// --- reading the file ----------------------------------------------------------

int CCmTxCsvImport::FileRead(const char* path)
{
    m_Error = CSVIMPORT_ERROR_NONE;
    m_csv = std::make_unique<CMavrelFile1>();
    m_columnCount = 0;
    m_blankLines.clear();
    const std::string file = path ? path : "";

    switch (IsTextFile(file.c_str())) {
    case 0: break;
    case 1: Fail(CSVIMPORT_ERROR_NOT_CSV, file + ": not a text file, or empty"); return 0;
    default: Fail(CSVIMPORT_ERROR_LOAD, file + ": the file can not be opened"); return 0;
    }
    if (!m_csv->Load(file.c_str(), MAVREL_ENCODING_CP932)) {
        Fail(CSVIMPORT_ERROR_LOAD, m_csv->GetLastError().Describe());
        return 0;
    }
    // The widest row's count, taken once: the layer counts it afresh on each call.
    m_columnCount = m_csv->GetColumnCount();
    if (m_columnCount < 1) {
        Fail(CSVIMPORT_ERROR_NOT_CSV, file + ": no column");
        return 0;
    }
    return CommaCheck(file.c_str(), m_ErrorLine);
}

int CCmTxCsvImport::CommaCheck(const char* path, int& line)
{
    const std::string file = path ? path : "";
    // The path is CP932; the file system has the file under its UTF-8 name.
    std::string osPath;
    std::ifstream in;
    if (Cp932ToUtf8(file, osPath))
        in.open(osPath, std::ios::binary);
    std::string text;
    if (!in || !std::getline(in, text)) {
        Fail(CSVIMPORT_ERROR_NOT_CSV, file + ": the lines can not be read");
        return 0;
    }
    bool sawComma = false;
    bool sawCommaLess = false;
    int number = 1;
    // A file with the UTF-8 byte-order mark is read by the CSV layer as UTF-8
    // into CP932: the lines are scanned in that same form, so that a comma
    // after a UTF-8 byte in the CP932 lead range is still a comma and the
    // mark is no text of the first line.
    const bool utf8 = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (utf8)
        text.erase(0, 3);
    do {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (std::string converted; utf8 && Utf8ToCp932(text, converted))
            text = std::move(converted);
        CString trimmed = CmxTrimStringLeft(CmxTrimStringRight(CString(text.data(), static_cast<int>(text.size()))));
        if (trimmed.IsEmpty()) {
            m_blankLines.insert(number - 1);
        } else if (BeginsComment(trimmed)) {
            // A comment need not hold a comma, but one that does (the export's
            // header line) shows that the file is comma-separated.
            if (trimmed.Find(',') >= 0)
                sawComma = true;
        } else {
            if (trimmed.Find(',') >= 0) {
                sawComma = true;
            } else if (!sawCommaLess) {
                sawCommaLess = true;
                line = number;
            }
        }
        ++number;
    } while (std::getline(in, text));

    if (!sawComma) {
        Fail(CSVIMPORT_ERROR_NOT_CSV, file + ": no line holds a comma");
        return 0;
    }
    if (sawCommaLess) {
        Fail(CSVIMPORT_ERROR_NO_COMMA, file + ":" + std::to_string(line) + ": a data line without a comma");
        return 0;
    }
    return 1;
}

int CCmTxCsvImport::IsCommentLine(int line)
{
    if (m_blankLines.count(line))
        return 1;
    CString first;
    if (!m_csv->GetCell(line, 0, first))
        return 1;
    return BeginsComment(first) ? 1 : 0;
}

void CCmTxCsvImport::GetRowData(int line, std::vector<CString>& cells)
{
    cells.clear();
    // Up to the line's own count: the widest line's count would make one wide
    // line cost its width on every other line.
    const int count = std::min(m_columnCount, m_csv->GetColumnCount(line));
    for (int c = 0; c < count; ++c) {
        CString cell;
        if (m_csv->GetCell(line, c, cell))
            cells.push_back(cell);
    }
}

// --- checks --------------------------------------------------------------------

int CCmTxCsvImport::PreDataImport()
{
    for (int line = 0; line < m_csv->GetRowCount(); ++line) {
        if (IsCommentLine(line))
            continue;
        if (!PreDataImport(line))
            return 0;
    }
    return 1;
}

int CCmTxCsvImport::PreDataImport(int line)
{
    struct Step {
        int (CCmTxCsvImport::*check)(int, CString&);
        CmTxCsvImportError error;
        const char* what;
    };
    static const Step kSteps[] = {
        {&CCmTxCsvImport::RequiredCheck, CSVIMPORT_ERROR_REQUIRED, "a required value is empty"},
        {&CCmTxCsvImport::TypeCheck, CSVIMPORT_ERROR_TYPE, "the value is not of the column's kind"},
        {&CCmTxCsvImport::RangeCheck, CSVIMPORT_ERROR_RANGE, "the value is outside the column's bounds"},
        {&CCmTxCsvImport::OtherCheck, CSVIMPORT_ERROR_CHECK, "the value fails the column's check"},
    };
    for (const Step& s : kSteps) {
        if (!(this->*s.check)(line, m_ErrorColumn)) {
            m_ErrorLine = line;
            Fail(s.error, std::string(m_Path) + ":" + std::to_string(line + 1) + ": column " + Quote(m_ErrorColumn) +
                              ": " + s.what);
            return 0;
        }
    }
    return 1;
}

namespace {

// Cell i paired with item i, for i below the smaller count; the first pair the
// test refuses writes its header name into column and gives 0.
template <class Test>
int EachColumn(const std::vector<CString>& cells, const std::vector<CCmTxCsvImpExpData::CItem*>& items, CString& column,
               Test test)
{
    const std::size_t n = std::min(cells.size(), items.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!test(cells[i], *items[i])) {
            column = items[i]->m_HeaderName;
            return 0;
        }
    }
    return 1;
}

}  // namespace

int CCmTxCsvImport::RequiredCheck(int line, CString& column)
{
    std::vector<CString> cells;
    GetRowData(line, cells);
    return EachColumn(cells, m_data.GetItemPtrArray(), column,
                      [](const CString& cell, const CItem& item) { return !(item.m_Required && cell.IsEmpty()); });
}

int CCmTxCsvImport::TypeCheck(int line, CString& column)
{
    std::vector<CString> cells;
    GetRowData(line, cells);
    return EachColumn(cells, m_data.GetItemPtrArray(), column, [](const CString& cell, const CItem& item) {
        switch (item.m_Type) {
        case CCmTxCsvImpExpData::DATATYPE_NUMBER: return IsNumber(cell) != 0;
        case CCmTxCsvImpExpData::DATATYPE_MONEY: return IsMoney(cell) != 0;
        case CCmTxCsvImpExpData::DATATYPE_NUMALPHA: return IsNumAlpha(cell) != 0;
        case CCmTxCsvImpExpData::DATATYPE_NUMERIC: return IsNumeric(cell) != 0;
        case CCmTxCsvImpExpData::DATATYPE_DATE: return IsDate(cell) != 0;
        case CCmTxCsvImpExpData::DATATYPE_FLAG: return IsCheck(cell) != 0;
        default: return IsString(cell) != 0;
        }
    });
}

int CCmTxCsvImport::RangeCheck(int line, CString& column)
{
    std::vector<CString> cells;
    GetRowData(line, cells);
    return EachColumn(cells, m_data.GetItemPtrArray(), column, [](const CString& cell, const CItem& item) {
        CCmxIsValueBCD value(cell.GetString());
        if (value.IsNull())
            return true;  // not a number: the kind check decides
        // A number too long for an amount reads as 0 with the overflow
        // indicator; it lies beyond any bound, whatever that 0 compares to.
        if (value.IsOverflow())
            return item.m_Min.IsNull() && item.m_Max.IsNull();
        if (!item.m_Min.IsNull() && item.m_Min > value)
            return false;
        if (!item.m_Max.IsNull() && item.m_Max < value)
            return false;
        return true;
    });
}

int CCmTxCsvImport::OtherCheck(int line, CString& column)
{
    std::vector<CString> cells;
    GetRowData(line, cells);
    return EachColumn(cells, m_data.GetItemPtrArray(), column, [this](const CString& cell, const CItem& item) {
        const auto* entry = m_checks.Find(item.m_CheckKey);
        return entry == nullptr || (this->*(entry->function))(cell) != 0;  // unregistered: passes
    });
}

// --- storing -------------------------------------------------------------------

void CCmTxCsvImport::DataImport(int line, int row)
{
    std::vector<CString> cells;
    GetRowData(line, cells);
    const auto& items = m_data.GetItemPtrArray();
    const std::size_t n = std::min(cells.size(), items.size());
    for (std::size_t i = 0; i < n; ++i) {
        CItem* item = items[i];
        if (item->m_ImportFunc.IsEmpty()) {
            DataImport(cells[i], row, item);
        } else if (const auto* entry = m_customize.Find(item->m_ImportFunc)) {
            (this->*(entry->function))(cells[i], row, item);
        }
    }
}

void CCmTxCsvImport::DataImport(const CString& cell, int row, CItem* item)
{
    CString value = cell;
    if (!item->m_ReplaceToModel.empty()) {
        auto it = item->m_ReplaceToModel.find(value);
        value = it != item->m_ReplaceToModel.end() ? it->second : item->m_ReplaceDefault;
    }
    const int target = item->GetID(0);
    switch (item->m_Type) {
    case CCmTxCsvImpExpData::DATATYPE_NUMBER:
    case CCmTxCsvImpExpData::DATATYPE_MONEY:
    case CCmTxCsvImpExpData::DATATYPE_NUMERIC:
    case CCmTxCsvImpExpData::DATATYPE_FLAG: GetNumLenValue(value, item->m_Length); break;
    default: GetStringLenValue(value, item->m_Length); break;
    }
    CCmxIsValueString stored;
    if (!value.IsEmpty())
        stored = value;
    if (!IsSetValue(value))
        return;

    if (CIDObject::zGetKind(target) == IDC_KIND_INPUTCALC) {
        auto* field = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(target, row));
        if (field && field->GetICMode() != IDC_IC_INPUT_FIXED && field->GetICMode() != IDC_IC_CALC_FIXED) {
            // Calculate first, and switch to entry only when the file's value
            // differs from the calculated one.
            field->SetICMode(IDC_IC_CALC);
            if (!CIDObject::zIsAutoCalc())
                field->CalcExec(0, nullptr);
            if (CIDObject::zGetStringValue(target, row) != stored)
                field->SetICMode(IDC_IC_INPUT);
        }
    }
    CIDObject::zSetStringValue(target, row, stored);
}

int CCmTxCsvImport::IsSetValue(const CString& value) const
{
    return m_data.GetOption() == CCmTxCsvImpExpData::OPTION_OVERRIDE && value.IsEmpty() ? 0 : 1;
}

void CCmTxCsvImport::GetNumLenValue(CString& value, const CString& length)
{
    if (length.IsEmpty() || value.IsEmpty())
        return;  // an empty value stays empty
    const int point = length.Find('.');
    const int intDigits = std::atoi(point < 0 ? length.GetString() : length.Left(point).GetString());
    const int decDigits = point < 0 ? 0 : std::atoi(length.Mid(point + 1).GetString());

    const int dot = value.Find('.');
    CString wholeText = dot < 0 ? value : value.Left(dot);
    CString fractionText = dot < 0 ? CString() : value.Mid(dot + 1);
    if (wholeText.GetLength() > intDigits) {
        value.Empty();
        return;
    }
    if (fractionText.GetLength() > decDigits) {
        for (int i = decDigits; i < fractionText.GetLength(); ++i) {
            if (fractionText[i] != '0') {
                value.Empty();
                return;
            }
        }
        fractionText = fractionText.Left(decDigits);
    }
    while (fractionText.GetLength() < decDigits)
        fractionText += '0';
    if (decDigits >= 1)
        value = wholeText + "." + fractionText;
}

void CCmTxCsvImport::GetStringLenValue(CString& value, const CString& length)
{
    if (length.IsEmpty())
        return;
    value = zCmxCutString(value, std::atoi(length.GetString()), 1);
}

// --- standard checks and customize functions ------------------------------------

int CCmTxCsvImport::WarekiToSeireki(const CString& value, long& date)
{
    if (value.GetLength() != 16)
        return 0;
    const CString name = value.Left(4);
    CmxGENGO era = CMX_GENGO_NONE;
    for (int index = 0; CFmDate::IsEraAvailable(index); ++index) {
        CmxGENGO e = CmxConvertGengo(index);
        if (CmxGetGengoString(CMX_GENGO_HENKAN_KANJI, e) == name) {
            era = e;
            break;
        }
    }
    if (era == CMX_GENGO_NONE)
        return 0;
    if (value.Mid(6, 2) != "年" || value.Mid(10, 2) != "月" || value.Mid(14, 2) != "日")
        return 0;
    const int year = std::atoi(value.Mid(4, 2).GetString());
    const int month = std::atoi(value.Mid(8, 2).GetString());
    const int day = std::atoi(value.Mid(12, 2).GetString());
    CCmxIsValueFmDate d(era, year, month, day, FMDATE_FLAG_NONE);
    long n = 0;
    if (!d.GetSeireki(n))
        return 0;
    date = n;
    return 1;
}

int CCmTxCsvImport::CmxWarekiCheck(const CString& value)
{
    if (value.IsEmpty())
        return 1;
    long date = 0;
    return WarekiToSeireki(value, date);
}

int CCmTxCsvImport::CmxTelCheck(const CString& value)
{
    if (value.IsEmpty())
        return 1;
    bool any = false;
    for (const CString& segment : CBrelStringHelper::Split(value, "-", false)) {
        if (segment.IsEmpty())
            continue;
        if (!IsNumeric(segment))
            return 0;
        any = true;
    }
    return any ? 1 : 0;
}

int CCmTxCsvImport::CmxIsNumericMark(const CString& value)
{
    int i = 0;
    const int n = value.GetLength();
    while (i < n && (value[i] == ' ' || value[i] == '\t'))
        ++i;
    for (; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '"' || c == '\'' || c == '\t')
            return 0;
        if (Cp932IsLeadByte(c))
            return 0;
        if (c >= 0xA1 && c <= 0xDF)
            return 0;  // half-width katakana
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return 0;
    }
    return 1;
}

void CCmTxCsvImport::CmxCustomizeWarekiToSeireki(const CString& value, int row, CItem* item)
{
    if (!IsSetValue(value))
        return;
    const int id = item->GetID(0);
    long date = 0;
    if (!value.IsEmpty() && WarekiToSeireki(value, date))
        CIDObject::zSetDateValue(id, row, CCmxIsValueFmDate(date));
    else
        CIDObject::zClearValue(id, row);
}

void CCmTxCsvImport::CmxCustomizeHyphen(const CString& value, int row, CItem* item)
{
    if (!IsSetValue(value))
        return;
    const std::vector<CString> segments = CBrelStringHelper::Split(value, "-", false);
    for (std::size_t i = 0; i < item->m_IDs.size(); ++i) {
        if (i < segments.size() && !segments[i].IsEmpty())
            CIDObject::zSetStringValue(item->GetID(i), row, CCmxIsValueString(segments[i]));
        else
            CIDObject::zClearValue(item->GetID(i), row);
    }
}

void CCmTxCsvImport::CmxCustomizeTelNumber(const CString& value, int row, CItem* item)
{
    if (!IsSetValue(value))
        return;
    if (value.IsEmpty()) {
        for (std::size_t i = 0; i < 3; ++i)
            CIDObject::zClearValue(item->GetID(i), row);
        return;
    }
    const std::vector<CString> segments = CBrelStringHelper::Split(value, "-", false);
    if (segments.size() > 3)
        return;
    // The segments fill the last IDs: a number without area code, and so on.
    const std::size_t skipped = 3 - segments.size();
    for (std::size_t i = 0; i < skipped; ++i)
        CIDObject::zClearValue(item->GetID(i), row);
    for (std::size_t i = 0; i < segments.size(); ++i)
        CIDObject::zSetStringValue(item->GetID(skipped + i), row, CCmxIsValueString(segments[i]));
}
