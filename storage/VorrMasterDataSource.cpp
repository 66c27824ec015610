#include "storage/VorrMasterDataSource.h"

#include "storage/ArnwRowset.h"
#include "storage/ArnwSession.h"
#include "storage/DbError.h"
#include "storage/DbValueCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kModule = "Vorrine";
const char kZeimusho[] = "税務署";

// The tables. The address columns are NOT NULL so that the whole address is
// always their sum.
std::vector<CArnwTableDef> Tables()
{
    const ArnwType text = ArnwType::Text, number = ArnwType::Integer;
    return {
        CArnwTableDef("VqPostalAddress")
            .Column("PostalCode", text, true)
            .Column("Prefecture", text, true)
            .Column("City", text, true)
            .Column("Town", text, true)
            .PrimaryKey({"PostalCode", "Prefecture", "City", "Town"}),
        CArnwTableDef("VqAreaCode")
            .Column("AreaCode", text)
            .Column("Prefecture", text)
            .Column("City", text)
            .Column("Name", text)
            .PrimaryKey({"AreaCode"}),
        CArnwTableDef("VqUsefulLife")
            .Column("EntryNo", number)
            .Column("Kind", text)
            .Column("Structure", text)
            .Column("Detail", text)
            .Column("Years", number)
            .PrimaryKey({"EntryNo"}),
        CArnwTableDef("VqTaxAccountant")
            .Column("RegistrationNumber", number)
            .Column("Name", text)
            .Column("OfficeName", text)
            .Column("PostalCode", text)
            .Column("Address", text)
            .Column("TelNumber", text)
            .PrimaryKey({"RegistrationNumber"}),
        CArnwTableDef("VqTaxOffice")
            .Column("OfficeCode", text)
            .Column("Name", text)
            .Column("PostalCode", text)
            .Column("Address", text)
            .Column("TelNumber", text)
            .PrimaryKey({"OfficeCode"}),
    };
}

// Characters of a UTF-8 text, as the engines' substr and length count them.
long long CharCount(const std::string& utf8)
{
    long long n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}

// One lookup: converts the request's texts, runs a query with bound values
// and keeps the error code of a failure.
class Lookup {
public:
    Lookup(CVorrCommonDatabase& common, CString& errorCode) : m_common(common), m_errorCode(errorCode)
    {
        m_errorCode.Empty();
    }

    // The UTF-8 form of a request text; false (and the failure kept) when it
    // is no CP932.
    bool Utf8(const CString& text, std::string& out, const char* what)
    {
        if (DbTextToUtf8(std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())), out, what))
            return true;
        return Fail();
    }

    bool Query(const std::string& sql, const std::vector<CArnwValue>& values, CArnwRowset1& rows)
    {
        CArnwSession1* session = m_common.GetSession();
        if (!session) {
            DB_FAIL(kModule, "the master data is not open", DbCode::kNotOpen);
            return Fail();
        }
        CArnwStatement* stmt = session->Prepare(sql);
        if (!stmt)
            return Fail();
        stmt->Reset();
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!stmt->Bind(static_cast<int>(i) + 1, values[i])) {
                stmt->Reset();
                return Fail();
            }
        return rows.Fill(*session, *stmt) || Fail();
    }

    // Reads text columns of the current row; false (and the failure kept)
    // when one does not convert.
    bool Read(const CArnwRowset1& rows, std::initializer_list<std::pair<const char*, CString*>> columns)
    {
        for (const auto& [column, value] : columns)
            if (!rows.GetString(column, *value))
                return Fail();
        return true;
    }

    int TooLittle()
    {
        m_errorCode = kVorrTooLittle;
        return 0;
    }

    bool Fail()
    {
        m_errorCode = CommCreateErrorInfo().code;
        if (m_errorCode.IsEmpty())
            m_errorCode = DbCode::kEngine;
        return false;
    }

private:
    CVorrCommonDatabase& m_common;
    CString& m_errorCode;
};

// The source installed by VorrInstallMasterDataSource.
std::unique_ptr<CVorrMasterDataSource>& Installed()
{
    static std::unique_ptr<CVorrMasterDataSource> source;
    return source;
}

}  // namespace

bool VorrCreateMasterDataTables(CArnwSession1& session, const std::vector<CArnwTableDef>& first)
{
    std::vector<CArnwTableDef> all = first;
    for (const CArnwTableDef& table : Tables())
        all.push_back(table);
    // Which of them the database holds, in one question (one round trip on
    // a cluster, not one a table); only those it lacks are made, each as
    // CreateTable makes it. A question that failed leaves every table to
    // CreateTable, which asks again.
    std::vector<std::string> names;
    for (const CArnwTableDef& table : all)
        names.push_back(table.Name());
    std::vector<CArnwSession1::TableColumnList> held;
    if (!session.TablesColumnTypes(names, held) || held.size() != all.size())
        held.assign(all.size(), {});
    for (std::size_t i = 0; i < all.size(); ++i)
        if (held[i].empty() && !session.CreateTable(all[i]))
            return false;
    return true;
}

int CVorrMasterDataSource::Open(const char* server) { return m_common.Open(server, 0); }

int CVorrMasterDataSource::FindAddress(const CCmxCMDRequest& request, CVorrAddressData& out, int& answerKind,
                                       CString& errorCode)
{
    Lookup lookup(m_common, errorCode);
    CString postal = request.text1;
    postal.Remove('-');
    std::string code, place;
    if (!lookup.Utf8(postal, code, "the postal code") || !lookup.Utf8(request.text3, place, "the address"))
        return 0;
    if (code.empty() && place.empty())
        return lookup.TooLittle();

    const std::string whole = "\"Prefecture\" || \"City\" || \"Town\"";
    std::string sql = "SELECT \"PostalCode\", \"Prefecture\", \"City\", \"Town\" FROM \"VqPostalAddress\" WHERE 1 = 1";
    std::vector<CArnwValue> values;
    if (!code.empty()) {
        sql += " AND substr(\"PostalCode\", 1, ?) = ?";
        values.push_back(CArnwValue::Int(CharCount(code)));
        values.push_back(CArnwValue::Str(code));
    }
    if (!place.empty()) {
        sql += " AND (substr(" + whole + ", 1, ?) = ? OR (length(" + whole + ") > 0 AND substr(?, 1, length(" + whole +
               ")) = " + whole + "))";
        values.push_back(CArnwValue::Int(CharCount(place)));
        values.push_back(CArnwValue::Str(place));
        values.push_back(CArnwValue::Str(place));
    }
    sql += " ORDER BY \"PostalCode\", \"Prefecture\", \"City\", \"Town\"";
    CArnwRowset1 rows;
    if (!lookup.Query(sql, values, rows))
        return 0;

    // An address that is the beginning of the text is the address the text
    // names, more closely the longer it is; only when none is, the addresses
    // that the text begins are all answers.
    std::vector<CVorrAddressData> found;
    std::size_t longest = 0;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        CVorrAddressData row;
        if (!lookup.Read(rows, {{"PostalCode", &row.m_strPostalCode},
                                {"Prefecture", &row.m_strPrefecture},
                                {"City", &row.m_strCity},
                                {"Town", &row.m_strTown}}))
            return 0;
        row.m_strAddress = row.m_strPrefecture + row.m_strCity + row.m_strTown;
        std::string address, part;
        bool isNull = false;
        for (const char* column : {"Prefecture", "City", "Town"})
            if (rows.GetUtf8(column, part, isNull))
                address += part;
        const std::size_t within =
            !place.empty() && !address.empty() && StartsWith(place, address) ? address.size() : 0;
        if (within < longest)
            continue;
        if (within > longest) {
            found.clear();
            longest = within;
        }
        found.push_back(row);
    }
    out = found.empty() ? CVorrAddressData() : found.front();
    answerKind = found.empty() ? 0 : found.size() == 1 ? 2 : 3;
    return 1;
}

int CVorrMasterDataSource::FindAreaCode(const CCmxCMDRequest& request, CVorrAreaCodeData& out, int& answerKind,
                                        CString& errorCode)
{
    Lookup lookup(m_common, errorCode);
    const bool withCheckDigit = request.number1 == 3;
    std::string code, city, prefecture, name;
    if (!lookup.Utf8(request.text3, code, "the area code") || !lookup.Utf8(request.text1, city, "the city") ||
        !lookup.Utf8(request.text2, prefecture, "the prefecture") || !lookup.Utf8(request.text4, name, "the name"))
        return 0;
    std::string sql = "SELECT \"AreaCode\", \"Prefecture\", \"City\", \"Name\" FROM \"VqAreaCode\" WHERE ";
    std::vector<CArnwValue> values;
    if (!code.empty()) {
        sql += withCheckDigit ? "\"AreaCode\" = ?" : "substr(\"AreaCode\", 1, 5) = ?";
        values.push_back(CArnwValue::Str(code));
    } else if (!city.empty()) {
        sql += "\"City\" = ?";
        values.push_back(CArnwValue::Str(city));
        if (!prefecture.empty()) {
            sql += " AND \"Prefecture\" = ?";
            values.push_back(CArnwValue::Str(prefecture));
        }
        if (!name.empty()) {
            sql += " AND \"Name\" = ?";
            values.push_back(CArnwValue::Str(name));
        }
    } else {
        return lookup.TooLittle();
    }
    sql += " ORDER BY \"AreaCode\"";
    CArnwRowset1 rows;
    if (!lookup.Query(sql, values, rows))
        return 0;
    CVorrAreaCodeData row;
    if (!rows.IsEOF() && !lookup.Read(rows, {{"AreaCode", &row.m_strCode},
                                             {"Prefecture", &row.m_strPrefecture},
                                             {"City", &row.m_strCity},
                                             {"Name", &row.m_strName}}))
        return 0;
    if (!withCheckDigit)
        row.m_strCode = row.m_strCode.Left(5);
    out = row;
    answerKind = rows.IsEOF() ? 0 : 1;
    return 1;
}

int CVorrMasterDataSource::FindDurableYears(const CCmxCMDRequest& request, CVorrDurableYearsData& out, int& answerKind,
                                            CString& errorCode)
{
    Lookup lookup(m_common, errorCode);
    std::string sql = "SELECT \"Kind\", \"Structure\", \"Detail\", \"Years\" FROM \"VqUsefulLife\" WHERE ";
    std::vector<CArnwValue> values;
    if (request.number1 > 0) {
        sql += "\"EntryNo\" = ?";
        values.push_back(CArnwValue::Int(request.number1));
    } else {
        std::string text;
        if (!lookup.Utf8(request.text1, text, "the asset"))
            return 0;
        if (text.empty())
            return lookup.TooLittle();
        sql += "COALESCE(\"Detail\", '') = ? OR COALESCE(\"Structure\", '') || COALESCE(\"Detail\", '') = ?";
        values.push_back(CArnwValue::Str(text));
        values.push_back(CArnwValue::Str(text));
    }
    sql += " ORDER BY \"EntryNo\"";
    CArnwRowset1 rows;
    if (!lookup.Query(sql, values, rows))
        return 0;
    CVorrDurableYearsData row;
    long years = 0;
    if (!rows.IsEOF()) {
        if (!lookup.Read(rows,
                         {{"Kind", &row.m_strKind}, {"Structure", &row.m_strStructure}, {"Detail", &row.m_strDetail}}))
            return 0;
        if (!rows.GetInt("Years", years)) {
            DB_FAIL(kModule, "the column Years of VqUsefulLife holds no whole number", DbCode::kEngine);
            return lookup.Fail();
        }
    }
    row.m_nYears = static_cast<int>(years);
    out = row;
    answerKind = rows.IsEOF() ? 0 : 1;
    return 1;
}

int CVorrMasterDataSource::FindTaxAccountant(const CCmxCMDRequest& request, CVorrTaxAccountantData& out,
                                             int& answerKind, CString& errorCode)
{
    Lookup lookup(m_common, errorCode);
    if (request.number1 <= 0)
        return lookup.TooLittle();
    if (request.before)
        request.before();
    CArnwRowset1 rows;
    if (!lookup.Query("SELECT \"RegistrationNumber\", \"Name\", \"OfficeName\", \"PostalCode\", \"Address\", "
                      "\"TelNumber\" FROM \"VqTaxAccountant\" WHERE \"RegistrationNumber\" = ?",
                      {CArnwValue::Int(request.number1)}, rows))
        return 0;
    CVorrTaxAccountantData row;
    if (!rows.IsEOF() && !lookup.Read(rows, {{"RegistrationNumber", &row.m_strRegistrationNumber},
                                             {"Name", &row.m_strName},
                                             {"OfficeName", &row.m_strOfficeName},
                                             {"PostalCode", &row.m_strPostalCode},
                                             {"Address", &row.m_strAddress},
                                             {"TelNumber", &row.m_strTelNumber}}))
        return 0;
    out = row;
    answerKind = rows.IsEOF() ? 0 : 1;
    return 1;
}

int CVorrMasterDataSource::FindTaxOffice(const CCmxCMDRequest& request, CVorrTaxOfficeData& out, int& answerKind,
                                         CString& errorCode)
{
    Lookup lookup(m_common, errorCode);
    std::string code, name, withEnding, address;
    if (!lookup.Utf8(request.text1, code, "the office code") || !lookup.Utf8(request.text4, name, "the name") ||
        !lookup.Utf8(request.text4 + kZeimusho, withEnding, "the name") ||
        !lookup.Utf8(request.text2, address, "the address"))
        return 0;
    std::string sql =
        "SELECT \"OfficeCode\", \"Name\", \"PostalCode\", \"Address\", \"TelNumber\" FROM "
        "\"VqTaxOffice\" WHERE ";
    std::vector<CArnwValue> values;
    if (!code.empty()) {
        sql += "\"OfficeCode\" = ?";
        values.push_back(CArnwValue::Str(code));
    } else if (!name.empty()) {
        sql += "(\"Name\" = ? OR \"Name\" = ?)";
        values.push_back(CArnwValue::Str(name));
        values.push_back(CArnwValue::Str(withEnding));
    } else {
        return lookup.TooLittle();
    }
    if (!address.empty()) {
        sql += " AND substr(\"Address\", 1, ?) = ?";
        values.push_back(CArnwValue::Int(CharCount(address)));
        values.push_back(CArnwValue::Str(address));
    }
    sql += " ORDER BY \"OfficeCode\"";
    CArnwRowset1 rows;
    if (!lookup.Query(sql, values, rows))
        return 0;
    CVorrTaxOfficeData row;
    if (!rows.IsEOF() && !lookup.Read(rows, {{"OfficeCode", &row.m_strCode},
                                             {"Name", &row.m_strName},
                                             {"PostalCode", &row.m_strPostalCode},
                                             {"Address", &row.m_strAddress},
                                             {"TelNumber", &row.m_strTelNumber}}))
        return 0;
    out = row;
    answerKind = rows.IsEOF() ? 0 : 1;
    return 1;
}

int CVorrMasterDataSource::ShowTaxRate(const CCmxCMDRequest&, CString& errorCode)
{
    errorCode = DbCode::kNoWindow;
    return 0;
}

int VorrInstallMasterDataSource(const char* server)
{
    auto source = std::make_unique<CVorrMasterDataSource>();
    if (!source->Open(server))
        return 0;
    std::unique_ptr<CVorrMasterDataSource>& installed = Installed();
    CmxSetMasterDataSource(source.get());
    installed = std::move(source);
    return 1;
}

void VorrRemoveMasterDataSource()
{
    std::unique_ptr<CVorrMasterDataSource>& installed = Installed();
    if (installed && CmxGetMasterDataSource() == installed.get())
        CmxSetMasterDataSource(nullptr);
    installed.reset();
}
