// Where the product's files lie: the installation, program and resource
// folders under the product key (SYOTOKU\Rv52) of the settings store, the
// names of the product's own files in the program folder, the file list of a
// folder, the folder picker and the host name.
//
// Paths are Linux paths in CP932 text; "/" is the separator (values/
// CmxFileUtil.h). The folders read from the settings are joined with exactly
// one "/" between them and after the last; a folder that ends in a
// double-byte character keeps the character whole and still gets its "/".
// Every call opens the settings afresh: nothing is cached.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/Types.h"

#include <cstdint>

enum RvxResType : int {
    RVX_RES_VIEW = 0,  // "ViewFolder"; any other value gives "PrintFolder"
    RVX_RES_PRINT = 1,
};

enum RvxMapType : int {
    RVX_MAP_SCREEN = 0,  // "Screen.map"
    RVX_MAP_PRINT = 1,   // "Print.map"
    RVX_MAP_DATA = 2,    // "Data.map"
};

enum RvxCsvType : int {
    RVX_CSV_CO = 0,  // "CO.csv"
};

enum RvxXMLType : int {
    RVX_XML_COMMON_DATA_CONV = 0,         // "CommonDataConvInf.xml"
    RVX_XML_IMPORT_EXPORT = 1,            // "ImportExportInfo.xml"
    RVX_XML_PROC_CREATE_NEW_DATA = 2,     // "ProcCreateNewDataInfo.xml"
    RVX_XML_IMPORT_EXPORT_KJ = 3,         // "ImportExportKjInfo.xml"
    RVX_XML_PROC_REPLACE = 4,             // "ProcReplace.xml"
    RVX_XML_PROC_KMN_EXL_EXP = 5,         // "ProcKmnExlExp.xml"
    RVX_XML_PROC_KMN_EXL_EXP_FTAX02 = 6,  // "ProcKmnExlExpFTax02.xml"
};

enum RvxCoverLetterType : int {
    RVX_COVER_LETTER_01 = 0,        // "CoverLetter01FilePath"
    RVX_COVER_LETTER_02 = 1,        // "CoverLetter02FilePath"
    RVX_FILING_INSTRUCTION_EN = 2,  // "FilingInstructionENFilePath"
    RVX_FILING_INSTRUCTION_JP = 3,  // "FilingInstructionJPFilePath"
    RVX_ACKNOWLEDGED_COPY = 4,      // "AcknowledgedCopyFilePath"
};

// What RvxAdjustFolderPath does with the first character.
enum class RvLeadingSeparator { Keep, Add, Remove };

// The folder with its first "/" kept, added or removed as asked, and then,
// with trailing set, exactly one "/" at its end (the root "/" stays "/"); with
// trailing clear one final "/" removed (not from the root "/"). An empty path
// stays empty. The last character is found by the CP932 walk, so a trail byte
// is never taken for a separator.
CString RvxAdjustFolderPath(const char* path, RvLeadingSeparator leading, bool trailing);

// "CurrentFolder" + "ProgramFolder" of the product key, each with one "/" at
// its end and the program folder without a leading one (an empty
// "ProgramFolder" names "CurrentFolder" itself). Where the settings hold no
// "ProgramFolder" (or the product key can not be opened), an installed
// program's data folder (platform/process/DataFolder.h), where its item map
// and other data files are installed; a program of the build tree has none
// and gets what the settings give: "CurrentFolder" alone when the key opens,
// or 0 and *path untouched when it does not. 0 and *path untouched when path
// is null. During a recalculation the settings are read at the run's first
// question only (RvxCalcRunSerial).
int RvxGetProgramFilePath(CString* path);
// The same text; empty on failure.
CString RvxGetProgramFilePath();
// The same rule for a program whose installed data folder is installedFolder
// (the file system's UTF-8 name; null or "" for a program not installed).
int RvxGetProgramFilePathFrom(const char* installedFolder, CString* path);

// "CurrentFolder" + the resource folder of the kind under "Resource"; empty
// when the key can not be opened. Stored when path is not null; always 1.
int RvxGetResFilePath(RvxResType kind, CString* path);
int RvxGetMappingResFolderPath(CString* path);
CString RvxGetMappingResFolderPath();
int RvxGetDownloadFolderPath(CString* path);
int RvxGetExcelResFolderPath(CString* path);

// "CurrentFolder" + the file value under "Resource" exactly as stored. 1 when
// the key was opened (a missing value leaves the folder alone); 0 and *path
// untouched when path is null or the key can not be opened.
int RvxGetLangFilePath(CString* path);
int RvxGetCoverLetterModelFilePath(RvxCoverLetterType kind, CString* path);

// Files of the program folder ("Tornavex.exe", "TaxOfficeAddressList.toa",
// "Rv52.chm", "Rv52" + the map, CSV or XML file of the kind). Always 1; the
// name is stored only when path is not null; without a program folder (no
// product key, in the build tree) the bare name comes back. A map, CSV or XML
// kind outside its list gives program folder + "Rv52".
int RvxGetCoverLetterUtilityFilePath(CString* path);
int RvxGetCoverLetterAddressListFilePath(CString* path);
int RvxGetHelpFileName(CString* path);
int RvxGetMapFileName(RvxMapType kind, CString* path);
int RvxGetCSVFileName(RvxCsvType kind, CString* path);
int RvxGetXMLFileName(RvxXMLType kind, CString* path);

// The program file of a data converter: the string `name` under "Debug";
// empty when missing. It is only returned here, never run.
CString RvxGetOEMDataConvExe(const CString& name);

// Empties names, then appends the name of every entry of the folder that is
// not a directory and whose name matches the pattern ("*" any run, "?" one
// character, walked by CP932 characters), in name order. 1 when the pattern
// matched any entry (directories included), 0 when none or the folder can
// not be read.
int RvxGetFileList(const char* folder, CStringArray& names, const char* pattern);

// The folder picker. The window side installs a picker; until one is
// installed there is none and the call answers IDCANCEL.
struct RvFolderPickRequest {
    std::uint64_t parent = 0;  // the parent window (0: none)
    CString title;             // empty: the picker's own title
    bool hasTitle = false;
    CString initialFolder;
    DWORD flags = 0;
};
class CRvFolderPicker {
public:
    virtual ~CRvFolderPicker() = default;
    // IDOK with the chosen folder in folder, or another dialog result.
    virtual UINT Pick(const RvFolderPickRequest& request, CString& folder) = 0;
};
// Installs the picker (not owned); null removes it.
void RvxSetFolderPicker(CRvFolderPicker* picker);

// Shows the picker; on IDOK stores the chosen folder with one "/" at its end.
// Returns the dialog's result.
UINT RvxOpenFolderSelectDlg(std::uint64_t parent, const char* title, const char* initialFolder, CString& folder,
                            DWORD flags);
UINT RvxOpenFolderSelectDlg(std::uint64_t parent, const char* initialFolder, CString& folder, DWORD flags);

// The host name of this computer, at most 15 bytes; empty when it can not be
// read.
CString RvxGetComputerName();
