#pragma once
// A record of the test catalogue (DbTestKit.h) saved again and again, the
// way the controller saves a record: the database opened, the record read,
// every value changed, one transaction written, the database closed. Save n
// writes n into every part of the record (its record-list row, its single
// items, a number of rows that changes with n, an enciphered column), so
// that a record read back is whole only when every part holds the same n.
//
// The test programs of the storage tests and their writer program
// (DbWriterMain.cpp) share it.

#include "storage/tests/DbTestKit.h"

#include <string>
#include <time.h>

namespace dbtest {

// Seconds of a clock that only goes forward (<chrono> does not compile in
// the system's character set).
inline double MonotonicSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// The rows of save n: a count that moves with n, so that a record made of
// two saves has rows of one and a row count of the other.
inline int SaveRows(long n, int rows) { return rows + static_cast<int>(n % 3); }

inline std::string SaveText(const char* what, long n, int row = -1)
{
    return what + std::to_string(n) + (row < 0 ? std::string() : "-" + std::to_string(row));
}

// Opens the head and main groups of the record key through model m (its
// database open), as a save does; a refusal the layer throws is recorded
// as its error. 1 when both are open.
inline int OpenHeadAndMain(TestModel& m, long key)
{
    m.SetDataKey(key);
    try {
        return m.GroupModelCreate("HeadData", 1) && m.GroupModelCreate("MainData", 1);
    } catch (CBrelDataModelException* e) {
        DbFail("test", __FILE__, __LINE__, e->GetMessage().GetString(), e->GetErrorCode().GetString());
        e->Delete();
        return 0;
    }
}

// The values of save n in the record open (its head and main groups).
inline void PutSave(long n, int rows)
{
    CIDObject::zSetStringValue(2, 0, Text(SaveText("c", n).c_str()));
    CIDObject::zSetStringValue(4, 0, Text(SaveText("name", n).c_str()));
    CIDObject::zSetBCDValue(5, 0, CCmxIsValueBCD(n % 2));
    CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(n));
    CIDObject::zSetStringValue(301, 0, Text(SaveText("t", n).c_str()));
    CIDObject::zSetStringValue(304, 0, Text(SaveText("address", n).c_str()));
    CIDObject::zSetStringValue(410, 0, Text(SaveText("title", n).c_str()));
    const int count = SaveRows(n, rows);
    for (int id : {400, 401, 403})
        CIDObject::zSetArraySize(id, count);
    for (int r = 0; r < count; ++r) {
        CIDObject::zSetBCDValue(400, r, CCmxIsValueBCD(n));
        CIDObject::zSetStringValue(401, r, Text(SaveText("row", n, r).c_str()));
        CIDObject::zSetStringValue(403, r, Text(SaveText("note", n, r).c_str()));
    }
}

// The writes of a save through model m, its transaction begun and left
// open: 1 when every write is sent; 0 with the layer's error (the
// transaction still to be rolled back).
inline int WriteSave(TestModel& m)
{
    return m.StartTransaction() && m.SetDataManage(CPravDataProperty(), 0) && m.GroupModelWrite("MainData");
}

// Save n of the record key through model m (its database initialised). 1
// when committed; 0 with the layer's error when refused.
inline int SaveRecord(TestModel& m, long key, long n, int rows)
{
    if (m.DBOpen() != 1)
        return 0;
    int ok = OpenHeadAndMain(m, key);
    if (ok) {
        PutSave(n, rows);
        ok = WriteSave(m);
        ok = ok ? m.Commit() : (m.RollBack(), 0);
    }
    m.GroupModelAllDestroy();
    m.DBClose();
    return ok;
}

// The save the stored record holds, read by a model of its own: 0 when it
// holds none; -1 with why when the database does not open, or the parts of
// the record hold different saves (a torn record), or a row is not of its
// save.
inline long StoredSave(const std::string& server, const std::string& catalogue, long key, int rows, std::string& why)
{
    TestModel m(catalogue);
    m.DBInitialize(server.c_str(), "bop1");
    if (m.DBOpen() != 1) {
        why = "the database does not open: " + LastMessage();
        return -1;
    }
    m.SetDataKey(key);
    long n = -1;
    try {
        if (!m.GroupModelCreate("HeadData", 1) || !m.GroupModelCreate("MainData", 1) || !m.GetDataManage()) {
            why = "the record does not read: " + LastMessage();
        } else if (CIDObject::zGetBCDValue(300, 0).IsNull()) {
            why = "record " + std::to_string(key) + " holds no save";
            n = 0;
        } else {
            n = CIDObject::zGetBCDValue(300, 0).GetInt();
        }
    } catch (CBrelDataModelException* e) {
        why = std::string("the record does not read: ") + e->GetMessage().GetString();
        e->Delete();
    }
    auto expect = [&](const std::string& what, const std::string& stored, const std::string& wanted) {
        if (n >= 0 && stored != wanted) {
            why = "record " + std::to_string(key) + " holds save " + std::to_string(n) + " but its " + what + " is " +
                  stored;
            n = -1;
        }
    };
    if (n > 0) {
        expect("client code", Str(CIDObject::zGetStringValue(2, 0)), SaveText("c", n));
        expect("client name", Str(CIDObject::zGetStringValue(4, 0)), SaveText("name", n));
        expect("text", Str(CIDObject::zGetStringValue(301, 0)), SaveText("t", n));
        expect("address", Str(CIDObject::zGetStringValue(304, 0)), SaveText("address", n));
        expect("title", Str(CIDObject::zGetStringValue(410, 0)), SaveText("title", n));
        const int count = CIDObject::zGetArraySize(400);
        expect("row count", std::to_string(count), std::to_string(SaveRows(n, rows)));
        for (int r = 0; r < count && n >= 0; ++r) {
            expect("row amount", Str(CIDObject::zGetBCDValue(400, r)), std::to_string(n));
            expect("row name", Str(CIDObject::zGetStringValue(401, r)), SaveText("row", n, r));
            expect("row note", Str(CIDObject::zGetStringValue(403, r)), SaveText("note", n, r));
        }
    }
    m.GroupModelAllDestroy();
    m.DBClose();
    CIDObject::zInitializeIDObject();
    return n;
}

}  // namespace dbtest
