#pragma once
// Return records for tests and demonstrations, made through the database
// layer as the income-tax application would leave them: a server folder with
// business-operator databases (listed in its common database), and in them
// records with the data-management columns of a return (client code and
// name, return kind, return information, blue or white, return date), an
// optional password, and the sheet-selection rows that the record check
// reads (one row per statement kind, selected or not); and, when asked, the
// database's form master (the sheet kinds a record walks when it opens).
//
// The tables are made by the data-model base from the same registrations as
// the real data model (the data-management columns of the return, the
// sheet-selection table and the form master with the catalogue lines of
// their items), so a record made here opens in the real data model too.
//
// Header only, with no test framework: failures answer false (or 0) and
// LastError() tells why.

#include "DataModel/DataModelCtrl/RvDataManageInfoTable.h"
#include "storage/BrelDataModel.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"
#include "storage/GrauderPtr.h"
#include "storage/PravDataManage.h"
#include "storage/VorrCommonDatabase.h"
#include "values/CmxIsValueFmDate.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

struct CRvFixtureRecord {
    const char* code = "";                                    // KomonsakiCode, CP932
    const char* name = "";                                    // CmEN16_KomonsakiName, CP932 (stored enciphered)
    int returnKind = 0;                                       // SinkokushoKubun: 0 final, 1 amended
    int returnInfo = 1;                                       // SinkokuJouhou: 1 general, 2 separate, 3 loss
    int aosiro = 0;                                           // AosiroKubun: 0 blue, 1 white
    CCmxIsValueFmDate date;                                   // SinkokuDate; null for none
    std::vector<std::pair<int, bool>> sheets = {{70, true}};  // statement kind, selected
    const char* password = nullptr;                           // none when null
};

class CRvFixtureServer {
public:
    // The server is the folder (made when missing); its common database is
    // opened or made.
    explicit CRvFixtureServer(std::string folder) : CRvFixtureServer(folder, folder) {}
    // The server is a PostgreSQL cluster (or a data folder), the work folder
    // where the fixture keeps its passing files.
    CRvFixtureServer(std::string server, std::string workFolder)
        : m_folder(std::move(server)), m_work(std::move(workFolder))
    {
        std::error_code ec;
        std::filesystem::create_directories(m_work, ec);
        if (!DbIsClusterServer(m_folder))
            std::filesystem::create_directories(m_folder, ec);
        CVorrCommonDatabase common;
        m_ok = common.Open(m_folder.c_str(), 1) == 1;
        if (!m_ok)
            Remember();
    }

    bool IsReady() const { return m_ok; }
    // The server's name: the folder, or the cluster.
    const std::string& Folder() const { return m_folder; }
    const std::string& LastError() const { return m_error; }

    // Lists a new database (its identifier is also its file name).
    bool AddDatabase(const char* id, const char* displayName, int isDefault = 0)
    {
        CVorrCommonDatabase common;
        if (common.Open(m_folder.c_str(), 0) != 1 || common.CreateDatabase(id, displayName, isDefault) != 1)
            return Remember();
        return true;
    }

    // Makes the record in the database; its data key, 0 on failure.
    long AddRecord(const char* database, const CRvFixtureRecord& record)
    {
        CGrauderPtr<CPravDatabase> opened;
        if (!Open(database, opened)) {
            Remember();
            return 0;
        }
        CPravDatabase& db = *opened.Get();
        CArnwSession1& s = *db.GetSession();
        long key = 0;
        std::string code, name;
        CArnwValue sealed;
        bool ok = db.CreateData(&key) == 1 && DbTextToUtf8(record.code, code, "the client code") &&
                  DbTextToUtf8(record.name, name, "the client name") &&
                  s.StoreText("CmEN16_KomonsakiName", name, sealed);
        const std::string date = DbDateText(record.date);
        ok = ok && s.Execute(
                       "UPDATE \"Rv52_DataManage\" SET \"KomonsakiCode\" = ?, \"CmEN16_KomonsakiName\" = ?, "
                       "\"SinkokushoKubun\" = ?, \"SinkokuJouhou\" = ?, \"AosiroKubun\" = ?, \"SinkokuDate\" = ? "
                       "WHERE \"VqDataKey\" = ?",
                       {CArnwValue::Str(code), sealed, CArnwValue::Int(record.returnKind),
                        CArnwValue::Int(record.returnInfo), CArnwValue::Int(record.aosiro),
                        date.empty() ? CArnwValue() : CArnwValue::Str(date), CArnwValue::Int(key)});
        long long row = 0;
        for (const auto& [kind, selected] : record.sheets)
            ok = ok && s.Execute(
                           "INSERT INTO \"RvCyouhyou_SelectJyoutai\" (\"VqDataKey\", \"RvCyouhyouAutoNumber\", "
                           "\"RvCyouhyouSelJyoutaiDB\", \"RvCyouhyouSinkokusyoKubun\") VALUES (?, ?, ?, ?)",
                           {CArnwValue::Int(key), CArnwValue::Int(++row), CArnwValue::Int(selected ? 1 : 0),
                            CArnwValue::Str(std::to_string(kind))});
        if (ok && record.password)
            ok = db.SetPassword(key, record.password) == 1;
        if (!ok)
            Remember();
        return ok ? key : 0;
    }

    // Fills the form master of the database, shared by its records: one row
    // per sheet kind, in order (the kinds the data model walks when it opens
    // a record).
    bool SetFormMaster(const char* database, const std::vector<int>& kinds)
    {
        CGrauderPtr<CPravDatabase> db;
        if (!Open(database, db))
            return Remember();
        CArnwSession1& s = *db->GetSession();
        bool ok = s.Execute("DELETE FROM \"RvMaster_Cyouhyou\"", {});
        long long row = 0;
        for (int kind : kinds)
            ok = ok && s.Execute("INSERT INTO \"RvMaster_Cyouhyou\" (\"RvMaster_Cyouhyou_AutoNum\", "
                                 "\"RvMaster_Cyouhyou_359\", \"RvMaster_Cyouhyou_360\") VALUES (?, ?, ?)",
                                 {CArnwValue::Int(++row), CArnwValue::Str("Sheet" + std::to_string(kind)),
                                  CArnwValue::Str(std::to_string(kind))});
        if (!ok)
            Remember();
        return ok;
    }

    // The settings text (UTF-8, the format of the settings files) that points
    // the suite at this server and holds the product's keys.
    std::string SettingsText() const
    {
        return "[Common\\Vorrine]\nstring \"Server\" = \"" + m_folder +
               "\"\n[SYOTOKU\\Rv52\\Data]\n[SYOTOKU\\Rv52\\Environment]\n";
    }

private:
    // The catalogue lines of the sheet-selection table and of the form
    // master, as the data model has them.
    static constexpr const char* kCatalogue =
        "232 VqDataKey amount 1 RvKihonJouhou 4\n"
        "355 RvMaster_Cyouhyou_355 text n RvMaster_Cyouhyou 43\n"
        "356 RvMaster_Cyouhyou_356 text n RvMaster_Cyouhyou 43\n"
        "357 RvMaster_Cyouhyou_357 text n RvMaster_Cyouhyou 43\n"
        "358 RvMaster_Cyouhyou_358 text n RvMaster_Cyouhyou 43\n"
        "359 RvMaster_Cyouhyou_359 text n RvMaster_Cyouhyou 43\n"
        "360 RvMaster_Cyouhyou_360 amount n RvMaster_Cyouhyou 42\n"
        "371 RvCyouhyou_SelectJyoutai_371 flag n RvCyouhyou_SelectJyoutai 54\n"
        "372 RvCyouhyou_SelectJyoutai_372 flag n RvCyouhyou_SelectJyoutai 54\n"
        "373 RvCyouhyouSelJyoutaiDB flag n RvCyouhyou_SelectJyoutai 54\n"
        "374 RvCyouhyouName text n RvCyouhyou_SelectJyoutai -\n"
        "375 RvCyouhyouSinkokusyoKubun amount n RvCyouhyou_SelectJyoutai 42\n"
        "377 RvCyouhyou_SelectJyoutai_377 amount n RvCyouhyou_SelectJyoutai -\n";

    // The database for the fixture's writes. A data model of the
    // registrations below makes its tables the first time; once they are
    // there the fixture writes through the data management alone: a database
    // the real data model brought up has more columns and another schema
    // signature than a model of this part of the schema registers, and such a
    // model takes it for a newer program's and refuses to write.
    bool Open(const char* database, CGrauderPtr<CPravDatabase>& db)
    {
        if (CPravDatabase::Open(m_folder, database, "Rv52", false, db.Out()) != 1)
            return false;
        if (db->GetSession()->TableExists("RvCyouhyou_SelectJyoutai") == ArnwAnswer::Yes &&
            db->GetSession()->TableExists("RvMaster_Cyouhyou") == ArnwAnswer::Yes)
            return true;
        db.Reset();
        CBrelDataModel model;
        if (!Prepare(model, database))
            return false;
        model.DBClose();
        return CPravDatabase::Open(m_folder, database, "Rv52", false, db.Out()) == 1;
    }

    bool Prepare(CBrelDataModel& model, const char* database)
    {
        // The catalogue is read while it is loaded; its file goes at once.
        const std::string map = m_work + "/fixture-" + std::to_string(::getpid()) + ".map";
        std::ofstream(map, std::ios::binary) << CItemCatalogue::Seal(kCatalogue);
        const int loaded = model.LoadCatalogue(map.c_str());
        std::error_code ec;
        std::filesystem::remove(map, ec);
        const CmxFormatStringTag key[] = {{232, 0}, {-1, 0}};
        model.SetPrefix("SYOTOKU", "Rv52");
        model.SetDataKeyID(232);
        const CmxFormatStringTag none[] = {{-1, 0}};
        return loaded == 1 && model.DataManageInfoEntry(g_RvDataManageInfo) == 1 &&
               model.TableInfoEntry("RvMaster_Cyouhyou", 1, "", none, "RvMaster_Cyouhyou_AutoNum") == 1 &&
               model.TableInfoEntry("RvCyouhyou_SelectJyoutai", 2, "VqDataKey = %d", key, "RvCyouhyouAutoNumber") ==
                   1 &&
               model.DBInitialize(m_folder.c_str(), database) == 1 && model.DBOpen() == 1;
    }

    bool Remember()
    {
        m_error = CommCreateErrorInfo().message.GetString();
        return false;
    }

    std::string m_folder;
    std::string m_work;
    std::string m_error;
    bool m_ok = false;
};
