#pragma once
// The schema of one income-tax return record, as the controller registers it
// with the data-model base: 592 tables (6 master tables, then 586 record data
// tables) and 198 group models, each in registration order.

// One table: its name, kind (1 master, 2 record data) and auto-number column
// ("" when the table has none). The table ends with a record whose name is null.
struct RvTableRegistration {
    const char* lpszTable;
    int nKind;
    const char* lpszAutoNumber;
};

// A group record: the group name, then its member model names, ended by a
// null pointer inside the record. A record whose group name is null ends the
// table.
constexpr int RV_GROUP_RECORD_SIZE = 128;

extern const RvTableRegistration g_RvTableRegistrations[];
extern const char* const g_RvGroupModelTable[][RV_GROUP_RECORD_SIZE];

// The filter of every record data table: the rows whose VqDataKey is the value
// of the data-key item 232.
constexpr const char* RV_DATA_TABLE_FILTER = "VqDataKey = %d";
constexpr int RV_DATA_KEY_ITEM = 232;
