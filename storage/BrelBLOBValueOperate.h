#pragma once
// The key/value store of a product database: named values (often whole tag
// documents) of one data record, one row per (record, key) in a table of the
// business-operator database:
//
//   "VqDataKey"     the record's data key
//   "InfoKey"       the value's key text (CP932 as given, stored as UTF-8)
//   "CmENEA_Value"  the value's bytes, enciphered with the database's key
//
// CBrelExtensionInfo is the same store on the table "<first two characters
// of the program code>ExtensionInfo" ("RvExtensionInfo" for Rv52).
//
// The table's name is checked: an identifier, and a table of exactly the
// store's columns when it exists; a missing one is made with them. Keys and
// values are always bound parameters, so a key holding a quote is stored and
// found as it is (no escaping). Failures answer 0, nothing is thrown; a
// session the caller gives is never begun, committed or rolled back here.

#include "storage/ArnwSession.h"
#include "storage/GrauderPtr.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"
#include "platform/xml/Wexley.h"

class CBrelBLOBValueOperate {
public:
    CBrelBLOBValueOperate(const char* groupCode, const char* programCode);
    CBrelBLOBValueOperate(const char* groupCode, const char* programCode, const char* tableName);
    virtual ~CBrelBLOBValueOperate();
    // Copies share the session (one more reference).
    CBrelBLOBValueOperate(const CBrelBLOBValueOperate& other) = default;
    CBrelBLOBValueOperate& operator=(const CBrelBLOBValueOperate& other) = default;

    void SetTableName(const char* name) { m_table = name ? name : ""; }
    const CString& GetTableName() const { return m_table; }

    // With a session of the caller's (used, not owned); a data key 0 or a null
    // session gives 0.
    int Initialize(long dataKey, CArnwSession1* session);
    // With a session of its own on the business-operator database of the
    // server; a key that is set replaces the key file of the database.
    int Initialize(long dataKey, const char* server, const char* database);
    int Initialize(long dataKey, const char* server, const char* database, const CArnwEncryptionKey& key);
    void Uninitialize();

    // The keys of the record, ascending; 1 also when there are none.
    int GetKeyList(CStringArray& keys);
    // No row: 1 and value unchanged. A row: 1 and its bytes.
    int GetData(const char* key, CString& value);
    // One row per key: a second value replaces the first.
    int SetData(const char* key, const char* value);
    int SetData(const char* key, const CString& value);
    // The value read as a tag document: 1 and a new document the caller owns
    // (Release) when the stored text loads; 0 and *out null otherwise.
    int GetData(const char* key, CWexleyDocument1** out);
    // The document's text stored as the value; 0 for no document.
    int SetData(const char* key, CWexleyDocument1* document);
    int DeleteKey(const char* key);

protected:
    // 1 when the data key is set, a session is present and the table is the store's.
    int InitializeCheck();

private:
    int PrepareTable();
    int Store(const char* key, const std::string& bytes);

    CString m_group;
    CString m_program;
    CString m_table;
    long m_dataKey = 0;
    int m_ownsSession = 0;
    CGrauderPtr<CArnwSession1> m_session;
    bool m_tableChecked = false;
};

class CBrelExtensionInfo : public CBrelBLOBValueOperate {
public:
    CBrelExtensionInfo(const char* groupCode, const char* programCode);
};
