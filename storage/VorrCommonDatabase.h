#pragma once
// The common database of a server: the list of its business-operator
// databases ("<server>/common.db", table "VqBopDatabase"), each with its
// identifier (the name of its file), display name, default flag and the date
// it was made; the date it was last saved is read from the database itself.
// The same file holds the server's master-data tables (VorrMasterDataSource.h),
// made when it is opened.
//
// Making a database through this list is the one way a business-operator
// database comes into being: its file and key file are made, then it is
// listed. Failures answer 0 with the thread's last error information.

#include "platform/calendar/OleDateTime.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"
#include "values/version/GrauderClass.h"

#include <memory>

class CArnwSession1;

// One business-operator database.
struct CVorrBopDBInfo {
    CString m_strDBName;    // identifier: matched against names and data records
    CString m_strDispName;  // display name: sort key and the remembered choice
    int m_nDefault = 0;     // nonzero for the default database
    COleDateTime m_dtCreate;
    COleDateTime m_dtUpdate;  // last saved; status null when never saved

    // The empty record: both texts empty, flag 0, both date-times null.
    CVorrBopDBInfo()
    {
        m_dtCreate.SetStatus(COleDateTime::null);
        m_dtUpdate.SetStatus(COleDateTime::null);
    }
};

class CVorrCommonDatabase : public CGrauderClass {
public:
    CVorrCommonDatabase();
    ~CVorrCommonDatabase() override;

    // Opens the common database of a server folder; with create 1 it is made
    // when missing. 0 with "ESD060" when the folder does not exist.
    int Open(const char* server, int create = 0);
    // The server of the suite's settings (string value "Server" of the key
    // "Common\Vorrine"); empty when it is not set.
    static CString GetDefaultServer();
    // Opens the common database of the default server.
    int OpenDefault();
    const CString& GetServer() const { return m_server; }
    // The session on common.db while it is open (the master data reads its
    // tables through it); null otherwise.
    CArnwSession1* GetSession() const { return m_session.get(); }

    // Fills out (emptied first) with the listed databases in the order they
    // were made.
    int GetBopDBInfoArray(CArray<CVorrBopDBInfo>& out);
    // Makes and lists a database; id as DbIsDatabaseName allows, the display
    // name CP932. "ESD030" when the id is listed or its file exists.
    int CreateDatabase(const char* id, const char* displayName, int isDefault);
    // Makes the listed database id the only default one.
    int SetDefaultDatabase(const char* id);

private:
    CString m_server;
    std::unique_ptr<CArnwSession1> m_session;
};

// Interface number of VorrCreateInstance.
enum { VORR_IF_COMMONDATABASE = 16 };
int VorrCreateInstance(int interfaceId, CVorrCommonDatabase** out);
