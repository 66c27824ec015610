#pragma once
// Product version information (library Verlan): the version of an installed
// program of the product family, of the running program, and the version
// published for a product.
//
// A Linux program has no version resource, so the version of a program file
// is read from a small version file of our own beside it: the file's name with
// ".version" appended ("/opt/vanta/bin/Rv52" -> "/opt/vanta/bin/Rv52.version"),
// or, where there is none beside it and the program's folder is the bin
// folder of an installed tree, the same name in that tree's data folder
// ("/usr/bin/Tavrix" -> "/usr/share/vanta/Tavrix.version": data files have no
// place among the programs). It is UTF-8 text with a line
//
//   ProductVersion=1.2.10.0
//
// (four whole numbers 0-65535; blank lines and lines starting with "#" are
// skipped, other lines ignored). See docs/decisions.md.

#include "platform/mfc/CString.h"
#include "values/version/GrauderClass.h"

// major.minor.release.build; every part -1 until set.
class CVerlProductVersion {
public:
    CVerlProductVersion() = default;
    CVerlProductVersion(int major, int minor, int release, int build)
        : m_nMajor(major), m_nMinor(minor), m_nRelease(release), m_nBuild(build)
    {
    }

    // "%d.%d.%d.%d" of the four parts.
    CString GetVersion() const;

    int m_nMajor = -1;
    int m_nMinor = -1;
    int m_nRelease = -1;
    int m_nBuild = -1;
};

// The four parts compared in order as signed numbers; the first difference
// decides (1.2.10.0 > 1.2.9.99).
int operator==(const CVerlProductVersion& a, const CVerlProductVersion& b);
int operator!=(const CVerlProductVersion& a, const CVerlProductVersion& b);
int operator<(const CVerlProductVersion& a, const CVerlProductVersion& b);
int operator<=(const CVerlProductVersion& a, const CVerlProductVersion& b);
int operator>(const CVerlProductVersion& a, const CVerlProductVersion& b);
int operator>=(const CVerlProductVersion& a, const CVerlProductVersion& b);

// Interface identifiers of VerlCreateInstance.
enum CIDVERLAN { CIDVERLAN_INFO1 = 1 };

// Every operation answers 1 on success and 0 on failure; a failure listed
// below leaves its code and message in the object's error information (and
// the thread's, see CommCreateErrorInfo); each call first clears both, so the
// error information after a call belongs to that call. The out version is
// changed only on success.
//   "ESP010" the program file or its version file is missing, or the version
//            file holds no valid ProductVersion line
//   "ESP020" the product key lacks "CurrentFolder" or "ProgramFolder"
//   "ESP030" the running program's file name can not be read
class CVerlInfo1 : public CGrauderClass {
public:
    // The version of the program file at path (CP932).
    int GetApProductVersion(const char* filePath, CVerlProductVersion& version);
    // The version of a product's program: the file named by the program code
    // in CurrentFolder/ProgramFolder of the product's settings key (group
    // code, program code). 0 without error information when the key can not
    // be opened.
    int GetApProductVersion(const char* group, const char* program, CVerlProductVersion& version);
    // The version of the running program.
    int GetApProductVersion(CVerlProductVersion& version);
    // The published version: the setting "CenterProductVersion" under the
    // subkey "Debug" of the product key, else the update service's answer
    // (there is no update service on this platform: no answer). The text is
    // split at every "."; the first four pieces, read as whole numbers, set
    // the parts in order; parts without a piece keep their values.
    int GetCenterProductVersion(const char* group, const char* program, CVerlProductVersion& version);

    // The path with "/" appended unless it is empty or already ends with "/".
    static CString AdjustPathSeparator(const char* path);

private:
    CVerlInfo1() = default;
    friend int VerlCreateInstance(CIDVERLAN id, CGrauderClass** object);
};

// The version file that holds the version of the program file at path (CP932),
// by the rule above: the one beside it when it is there, else the installed
// tree's where the program is in its bin folder, else the one beside it
// (missing). For a message that names the file.
CString VerlVersionFilePath(const char* programFile);

// For CIDVERLAN_INFO1 a new CVerlInfo1 (one reference) in *object and 1; any
// other id 0 with *object unchanged.
int VerlCreateInstance(CIDVERLAN id, CGrauderClass** object);
