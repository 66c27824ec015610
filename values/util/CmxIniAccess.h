// Settings files in the INI format (sections, keys, values), read and written
// through the private-profile functions of values/util/CmxProfile.h, with what
// those lack: comments at the end of a value, trimming of blanks and tabs,
// defaults kept in the object, and values of any length.
#pragma once

#include "platform/mfc/CString.h"

class CCmxIniAccess {
public:
    CCmxIniAccess() = default;
    CCmxIniAccess(const CCmxIniAccess&) = default;
    CCmxIniAccess& operator=(const CCmxIniAccess&) = default;

    void SetIniFile(const char* fileName) { m_fileName = fileName; }
    CString GetIniFile() const { return m_fileName; }
    void SetDefault(int value) { m_defaultInt = value; }
    void SetDefault(const char* text) { m_defaultText = text; }
    // Takes 0 (values whole) or 1 (a comment at the end of a value is cut
    // off); other values change nothing. Returns the mode before.
    int ChangeCommentMode(int mode);
    // Sets the comment marker; returns the one before.
    CString ChangeCommentString(const char* marker);
    // 1 when the file (or folder) of the object's file name exists, else 0.
    int GetIniInfo() const;

    int FileGetInt(const char* file, const char* section, const char* key) const;
    int FileGetInt(const char* file, const char* section, const char* key, int defaultValue) const;
    int GetInt(const char* section, const char* key) const;
    int GetInt(const char* section, const char* key, int defaultValue) const;

    // The value of any length; with comment mode 1 cut at the first comment
    // marker; then without leading and trailing blanks and tabs. A missing key
    // gives the default through the same steps.
    CString FileGetString(const char* file, const char* section, const char* key) const;
    CString FileGetString(const char* file, const char* section, const char* key, const char* defaultText) const;
    CString GetString(const char* section, const char* key) const;
    CString GetString(const char* section, const char* key, const char* defaultText) const;

    // The write's result (nonzero on success); the file is flushed after it.
    int FileSetString(const char* file, const char* section, const char* key, const char* value) const;
    int SetString(const char* section, const char* key, const char* value) const;
    // The value written as decimal text, to the file named in the call
    // (SetInt: the object's file).
    int FileSetInt(const char* file, const char* section, const char* key, int value) const;
    int SetInt(const char* section, const char* key, int value) const;

    // Cuts the text at the first comment marker (an empty marker cuts nothing).
    void CommentCut(CString& text) const;
    // flags bit 1 (value 1): leading spaces and tabs removed; bit 2 (value 2):
    // trailing ones.
    static void SpaceCut(CString& text, int flags);
    // The part before the first separator, without surrounding spaces and
    // tabs; the text keeps the part after it. Without the separator (or with
    // an empty one) the whole text, trimmed, and the text becomes empty.
    static CString SplitString(CString& text, const char* separator);
    // A non-empty path that does not end in "/" gets "/" appended.
    static void PathAdjust(CString& path);

private:
    CString m_fileName = "Dummy.Ini";
    int m_defaultInt = 0;
    CString m_defaultText;
    int m_commentMode = 1;
    CString m_commentMarker = ";";
};
