// An import for the tests of the import framework: every protected step is
// open, the abstract steps answer from fields, and the windows, message boxes
// and settings of each test are its own.
#pragma once

#include <cstdlib>
#include <string>

#include "interchange/CmTxImport.h"
#include "interchange/tests/PelluxTestKit.h"

namespace pelluxtest {

class TestImport : public CCmTxImport {
public:
    TestImport(const int* ids, const char* map, const char* prefix = "PFX")
        : CCmTxImport(ids, 77, 1025, "SYOTOKU", prefix, "Caption", map, 3)
    {
    }
    int judge = 1;
    bool useConverter = false;
    CString csvName;
    std::string steps;
    int errMsgCalls = 0;
    CString server, database;
    long dataKey = 0;

    using CCmTxImport::AddProcProgPos;
    using CCmTxImport::ConverterArguments;
    using CCmTxImport::CreateXMLFile;
    using CCmTxImport::DataExchange;
    using CCmTxImport::DateCheck;
    using CCmTxImport::GetComponentImport;
    using CCmTxImport::GetNumLenValue;
    using CCmTxImport::GetParameter;
    using CCmTxImport::GetProcProgPos;
    using CCmTxImport::NumAlphaCheck;
    using CCmTxImport::ReadCSVFile;
    using CCmTxImport::ReadXMLFile;
    using CCmTxImport::SelectXMLFile;
    using CCmTxImport::SetKoumokuID;
    using CCmTxImport::SetProcProgPos;
    using CCmTxImport::StartProcMsgDlg;
    using CCmTxImport::ValueNumCheck;
    using CCmTxImport::XMLFileSystemErrorCheck;

protected:
    int JudgeFunctionID() override
    {
        steps += "judge;";
        if (useConverter)
            return CreateXMLFile();
        return judge;
    }
    int GetCSVFileName(CString& name) override
    {
        name = csvName;
        return csvName.IsEmpty() ? 0 : 1;
    }
    int ImportProc() override
    {
        steps += "import;";
        return 1;
    }
    void CreateXMLFileErrMsg() override { ++errMsgCalls; }
    int GetCurrentDataModel(CString& s, CString& d, long& k) override
    {
        s = server;
        d = database;
        k = dataKey;
        return 1;
    }
};

// Settings, message boxes and import windows of one test.
class ImportEnv : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        std::filesystem::create_directories(folder.PathOf("settings"));
        ::setenv("VANTA_SETTINGS_DIR", folder.PathOf("settings").c_str(), 1);
        UiSetHost(&host);
        UiSetImportWindows(&windows);
        map = MapFile(folder, {{401, "IName"}, {402, "IAmount"}, {403, "ICalc"}});
    }
    void TearDown() override
    {
        UiSetImportWindows(nullptr);
        UiSetHost(nullptr);
        ::unsetenv("VANTA_SETTINGS_DIR");
        Registry::TearDown();
    }
    // The codes' texts of the boxes shown, joined by ";".
    std::string Shown() const
    {
        std::string s;
        for (const auto& box : host.Shown())
            s += Str(box.text) + ";";
        return s;
    }
    void WriteSettings(const std::string& text) { folder.Write("settings/user.settings", text); }

    TempFolder folder;
    std::string map;
    CUiScriptedHost host;
    CUiScriptedImportWindows windows;
};

// An intermediate file with the head fields given; each may be replaced.
struct Head {
    std::string prefix = "PFX", version = "1.0", functionId = "7";
    std::string systemExtra, basic = "<KOMONSAKINAME>k</KOMONSAKINAME>";
    bool withBasic = true;
    std::string Xml() const
    {
        std::string s = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<REPORT><SYSTEM><GYOUMUPREFIX>" + prefix +
                        "</GYOUMUPREFIX><VERSION>" + version + "</VERSION><FUNCTIONID>" + functionId +
                        "</FUNCTIONID><CONNECTEDPROGRAMVER>1</CONNECTEDPROGRAMVER><PROGRAMNAME>p</PROGRAMNAME>"
                        "<PROGRAMVER>2</PROGRAMVER>" +
                        systemExtra + "</SYSTEM>";
        if (withBasic)
            s += "<BASIC>" + basic + "</BASIC>";
        return s + "<DATA><A>1</A></DATA></REPORT>\n";
    }
};

}  // namespace pelluxtest
