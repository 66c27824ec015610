#include "values/util/CmxIniAccess.h"

#include "values/util/CmxFileUtil.h"
#include "values/util/CmxProfile.h"

#include "platform/text/Convert.h"

#include <string>
#include <sys/stat.h>
#include <vector>

int CCmxIniAccess::ChangeCommentMode(int mode)
{
    int before = m_commentMode;
    if (mode == 0 || mode == 1)
        m_commentMode = mode;
    return before;
}

CString CCmxIniAccess::ChangeCommentString(const char* marker)
{
    CString before = m_commentMarker;
    m_commentMarker = marker;
    return before;
}

int CCmxIniAccess::GetIniInfo() const
{
    std::string os;
    struct stat st;
    return !m_fileName.IsEmpty() && Cp932ToUtf8(m_fileName.GetString(), os) && ::stat(os.c_str(), &st) == 0 ? 1 : 0;
}

int CCmxIniAccess::FileGetInt(const char* file, const char* section, const char* key) const
{
    return FileGetInt(file, section, key, m_defaultInt);
}

int CCmxIniAccess::FileGetInt(const char* file, const char* section, const char* key, int defaultValue) const
{
    return static_cast<int>(CmxProfileGetInt(section, key, defaultValue, file));
}

int CCmxIniAccess::GetInt(const char* section, const char* key) const
{
    return FileGetInt(m_fileName, section, key, m_defaultInt);
}

int CCmxIniAccess::GetInt(const char* section, const char* key, int defaultValue) const
{
    return FileGetInt(m_fileName, section, key, defaultValue);
}

CString CCmxIniAccess::FileGetString(const char* file, const char* section, const char* key) const
{
    return FileGetString(file, section, key, m_defaultText);
}

CString CCmxIniAccess::FileGetString(const char* file, const char* section, const char* key,
                                     const char* defaultText) const
{
    // Read into a buffer of 21 bytes, then one twice as large each time,
    // while the value may not have fitted. The read never splits a
    // double-byte character, so a value that did not fit comes back one or
    // two bytes short of the buffer. Each read reads the whole file, so the
    // buffer doubles rather than grows by a fixed step: a long value then
    // takes a few reads, not one for every few bytes of it.
    CString value;
    for (DWORD size = 21;; size *= 2) {
        std::vector<char> buffer(size);
        DWORD n = CmxProfileGetString(section, key, defaultText, buffer.data(), size, file);
        if (n + 2 < size) {
            value = CString(buffer.data(), static_cast<int>(n));
            break;
        }
    }
    if (m_commentMode == 1)
        CommentCut(value);
    SpaceCut(value, 1 | 2);
    return value;
}

CString CCmxIniAccess::GetString(const char* section, const char* key) const
{
    return FileGetString(m_fileName, section, key, m_defaultText);
}

CString CCmxIniAccess::GetString(const char* section, const char* key, const char* defaultText) const
{
    return FileGetString(m_fileName, section, key, defaultText);
}

int CCmxIniAccess::FileSetString(const char* file, const char* section, const char* key, const char* value) const
{
    int result = CmxProfileWriteString(section, key, value, file);
    CmxProfileWriteString(nullptr, nullptr, nullptr, file);
    return result;
}

int CCmxIniAccess::SetString(const char* section, const char* key, const char* value) const
{
    return FileSetString(m_fileName, section, key, value);
}

int CCmxIniAccess::FileSetInt(const char* file, const char* section, const char* key, int value) const
{
    CString text;
    text.Format("%d", value);
    return FileSetString(file, section, key, text);
}

int CCmxIniAccess::SetInt(const char* section, const char* key, int value) const
{
    return FileSetInt(m_fileName, section, key, value);
}

void CCmxIniAccess::CommentCut(CString& text) const
{
    if (m_commentMarker.IsEmpty())
        return;
    int at = text.Find(m_commentMarker.GetString());
    if (at >= 0)
        text = text.Left(at);
}

void CCmxIniAccess::SpaceCut(CString& text, int flags)
{
    if (flags & 1)
        text.TrimLeft(" \t");
    if (flags & 2)
        text.TrimRight(" \t");
}

CString CCmxIniAccess::SplitString(CString& text, const char* separator)
{
    CString sep(separator);
    int at = sep.IsEmpty() ? -1 : text.Find(sep.GetString());
    CString first;
    if (at < 0) {
        first = text;
        text.Empty();
    } else {
        first = text.Left(at);
        text = text.Mid(at + sep.GetLength());
    }
    SpaceCut(first, 1 | 2);
    return first;
}

void CCmxIniAccess::PathAdjust(CString& path) { path = CmxAdjustPathSeparator(path, true); }
