// A program of the install tests that opens every record of a database as
// the link program opens it, and writes what it holds: the tests compare
// the records of one user of an office before a backup with those another
// user opens after the restore.
//
//   demo_test_record_dump SERVER DATABASE
//
// On standard output, for each record of the record list in the order of
// its data key: "record KEY CODE COMMENT", then one line "ID ROW TEXT" for
// each item of the loaded record that holds a value (texts as CP932 bytes,
// amounts in their plain text, dates as YYYYMMDD, flags 0 or 1), in the
// order of the items. Exit status 0 when every record opened; 1 with the
// reason on standard error when the list or a record did not.
#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "fields/IDObject.h"
#include "platform/process/DataFolder.h"
#include "storage/ArnwRowset.h"
#include "storage/DbError.h"
#include "storage/GrauderPtr.h"
#include "storage/PravDataManage.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Listed {
    long key = 0;
    std::string code, comment;
};

std::string LastReason() { return CommCreateErrorInfo().message.GetString(); }

bool ReadList(const char* server, const char* database, std::vector<Listed>& records)
{
    CGrauderPtr<CPravDataManage> manage;
    CGrauderPtr<CPravDatabase> db;
    CGrauderPtr<CPravDTAccess1> access;
    CGrauderPtr<CArnwRowset1> set;
    if (!PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) || !manage->OpenBusiness("SYOTOKU", "Rv52") ||
        !manage->Connect(server, 1) || !manage->OpenDatabase(database, db.Out(), 0) ||
        !db->GetDataAccess(access.Out()) ||
        !access->OpenRecordset(CPravQuery(PravDataManageTable("Rv52").c_str()), set.Out()))
        return false;
    for (; set && !set->IsEOF(); set->MoveNext()) {
        Listed r;
        CString code, comment;
        set->GetInt(kPravDataKeyColumn, r.key);
        set->GetString("KomonsakiCode", code);
        set->GetString("Comment", comment);
        r.code = code.GetString();
        r.comment = comment.GetString();
        records.push_back(r);
    }
    std::sort(records.begin(), records.end(), [](const Listed& a, const Listed& b) { return a.key < b.key; });
    return true;
}

// The text of one value; empty when it holds none.
std::string ValueText(int id, int row)
{
    CIDObject* item = CIDObject::zGetIDObject(id, row);
    if (!item)
        return std::string();
    switch (item->GetDataType()) {
    case CMX_VALUE_BCD: {
        const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, row);
        return v.IsNull() ? std::string() : std::string(v.GetString(0x108, -1, -1, -1, 0).GetString());
    }
    case CMX_VALUE_STRING: {
        const CCmxIsValueString v = CIDObject::zGetStringValue(id, row);
        return v.IsNull() ? std::string() : "\"" + std::string(v.GetString()) + "\"";
    }
    case CMX_VALUE_BOOL: {
        const CCmxIsValueBOOL v = CIDObject::zGetBOOLValue(id, row);
        return v.IsNull() ? std::string() : std::to_string(static_cast<int>(v) ? 1 : 0);
    }
    case CMX_VALUE_DATE: {
        const CCmxIsValueFmDate v = CIDObject::zGetDateValue(id, row);
        return v.IsNull() ? std::string() : std::string(v.GetFormat("YYYYMMDD", 0, 0, 0).GetString());
    }
    default: return std::string();
    }
}

void PrintValues()
{
    CWordArray ids;
    CIDObject::zGetInstanceID(ids);
    std::vector<int> sorted;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        sorted.push_back(ids[i]);
    std::sort(sorted.begin(), sorted.end());
    for (int id : sorted) {
        const int rows = CIDObject::zIsGrowType(id) ? CIDObject::zGetArraySize(id) : 1;
        for (int row = 0; row < rows; ++row) {
            const std::string text = ValueText(id, row);
            if (!text.empty())
                std::printf("%d %d %s\n", id, row, text.c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: demo_test_record_dump SERVER DATABASE\n");
        return 2;
    }
    const char* server = argv[1];
    const char* database = argv[2];
    std::vector<Listed> records;
    if (!ReadList(server, database, records)) {
        std::fprintf(stderr, "the record list of %s/%s cannot be read: %s\n", server, database, LastReason().c_str());
        return 1;
    }
    const std::string map = ProcessDataFolder() + "Rv52Data.map";
    DataModelComponentInitialize(0, map.c_str());
    int failed = 0;
    for (const Listed& r : records) {
        std::printf("record %ld %s %s\n", r.key, r.code.c_str(), r.comment.c_str());
        if (CreateDataModel(server, database, r.key) != 1) {
            std::fprintf(stderr, "the record %ld (%s) does not open: %s\n", r.key, r.code.c_str(), LastReason().c_str());
            ++failed;
        } else {
            PrintValues();
        }
        DestroyDataModel();
    }
    DataModelComponentUninitialize();
    return failed ? 1 : 0;
}
