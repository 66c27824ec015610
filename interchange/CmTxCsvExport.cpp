#include "interchange/CmTxCsvExport.h"

#include "fields/IDObject.h"
#include "platform/csv/MavrelFile.h"
#include "values/util/BrelStringHelper.h"

#include <stdexcept>
#include <vector>

namespace {

// The first item ID of a column that reads one item.
int FirstID(const CCmTxCsvImpExpData::CItem* item)
{
    if (item->m_IDs.empty())
        throw std::out_of_range("the column has no item ID");
    return item->GetID(0);
}

}  // namespace

CCmTxCsvExport::CCmTxCsvExport(const CString& text1, const CString& text2) : m_Text1(text1), m_Text2(text2) {}

CCmTxCsvExport::~CCmTxCsvExport() = default;

int CCmTxCsvExport::Initialize(const char* definitionPath, const char* mapPath)
{
    m_definitionPath = definitionPath ? definitionPath : "";
    int result = m_data.Initialize(definitionPath, mapPath);
    if (result) {
        CustomizeFunctionEntry("CmxCustomizeWareki", &CCmTxCsvExport::CmxCustomizeWareki);
        CustomizeFunctionEntry("CmxCustomizeTelNumber", &CCmTxCsvExport::CmxCustomizeTelNumber);
        CustomizeFunctionEntry("CmxCustomizeHyphen", &CCmTxCsvExport::CmxCustomizeHyphen);
    }
    return result;
}

void CCmTxCsvExport::CustomizeFunctionEntry(const CString& name, CustomizeFunc function)
{
    m_customize.Register(name, function);
}

CString CCmTxCsvExport::CellValue(int row, CItem* item)
{
    if (item->m_ExportFunc.IsEmpty())
        return DataExport(row, item);
    const auto* entry = m_customize.Find(item->m_ExportFunc);
    return entry ? (this->*(entry->function))(row, item) : CString();  // unregistered: written empty
}

bool CCmTxCsvExport::TryCellValue(int row, int column, CItem* item, CString& value)
{
    std::string why;
    try {
        value = CellValue(row, item);
        return true;
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "an exception of an unknown kind";
    }
    m_error = m_definitionPath + ": the value of column " + std::to_string(column + 1) + " \"" +
              item->m_HeaderName.GetString() + "\" can not be made for row " + std::to_string(row) + ": " + why;
    return false;
}

int CCmTxCsvExport::Execute(const char* csvPath)
{
    m_error.clear();
    CMavrelFile1 csv;
    const auto& items = m_data.GetItemPtrArray();
    const int columns = static_cast<int>(items.size());
    for (int i = 0; i < columns; ++i) {
        CString header = i == 0 ? CString(";") + items[i]->m_HeaderName : items[i]->m_HeaderName;
        if (!csv.SetCell(0, i, header)) {
            m_error = "the header of column " + std::to_string(i + 1) + " can not be put in a CSV cell";
            return 0;
        }
    }
    const int last = GetMaxIndex();
    for (int r = 0; r <= last; ++r) {
        for (int i = 0; i < columns; ++i) {
            CString value;
            if (!TryCellValue(r, i, items[i], value))
                return 0;
            if (!csv.SetCell(r + 1, i, value)) {
                m_error = "the value of row " + std::to_string(r) + ", column " + std::to_string(i + 1) +
                          " can not be put in a CSV cell";
                return 0;
            }
        }
    }
    if (!csv.Save(csvPath ? csvPath : "", MAVREL_ENCODING_CP932, MAVREL_QUOTE_AS_NEEDED)) {
        m_error = csv.GetLastError().Describe();
        return 0;
    }
    return 1;
}

CString CCmTxCsvExport::DataExport(int row, CItem* item)
{
    CString value;
    switch (item->m_Type) {
    case CCmTxCsvImpExpData::DATATYPE_NUMBER:
    case CCmTxCsvImpExpData::DATATYPE_MONEY:
    case CCmTxCsvImpExpData::DATATYPE_NUMERIC: {
        CCmxIsValueBCD sum;
        for (std::size_t i = 0; i < item->m_IDs.size(); ++i)
            sum = sum + CIDObject::zGetBCDValue(item->GetID(i), row);
        value = sum.GetString(264, -1, -1, -1, 0);
        break;
    }
    case CCmTxCsvImpExpData::DATATYPE_DATE:
    case CCmTxCsvImpExpData::DATATYPE_FLAG: value = CIDObject::zGetStringValue(FirstID(item), row).GetString(); break;
    default:
        for (std::size_t i = 0; i < item->m_IDs.size(); ++i)
            value += CIDObject::zGetStringValue(item->GetID(i), row).GetString();
        break;
    }
    if (!item->m_ReplaceToCsv.empty()) {
        auto it = item->m_ReplaceToCsv.find(value);
        if (it != item->m_ReplaceToCsv.end())
            value = it->second;
    }
    return value;
}

CString CCmTxCsvExport::CmxCustomizeWareki(int row, CItem* item)
{
    CCmxIsValueFmDate date = CIDObject::zGetDateValue(FirstID(item), row);
    if (date.IsNull())
        return CString();
    return date.GetFormat("ＷYY年MM月DD日", 1, 1, 0);
}

CString CCmTxCsvExport::CmxCustomizeTelNumber(int row, CItem* item) { return CmxCustomizeHyphen(row, item); }

CString CCmTxCsvExport::CmxCustomizeHyphen(int row, CItem* item)
{
    std::vector<CString> segments;
    for (std::size_t i = 0; i < item->m_IDs.size(); ++i)
        segments.push_back(CIDObject::zGetStringValue(item->GetID(i), row).GetString());
    return CBrelStringHelper::Join(segments, "-", true);
}
