// Private-profile (INI) files as the Windows functions treat them, for
// CCmxIniAccess and any code that reads or writes such files directly.
//
// An INI file is CP932 text of lines: "[section]", "key=value", comment lines
// starting with ";", and other lines, which are ignored. Section and key
// names compare without regard to the case of ASCII letters; the first
// section of a name and its first key of a name count. Blanks and tabs around
// names and values are ignored, and a value enclosed in a pair of single or
// double quotes is read without them.
#pragma once

#include "platform/mfc/Types.h"

// Copies the value (or, when the file, the section or the key is missing, the
// default without its trailing blanks; null is "") into buffer, cut to
// size - 1 bytes without splitting a double-byte character, and ends it with
// '\0'. Returns the number of bytes copied. A size of 0 copies nothing.
DWORD CmxProfileGetString(const char* section, const char* key, const char* defaultText, char* buffer, DWORD size,
                          const char* fileName);

// The whole number at the start of the value (blanks, a sign, then decimal
// digits or 0x and hex digits; 0 when no digit follows); the default when the
// key is missing or its value is empty.
UINT CmxProfileGetInt(const char* section, const char* key, int defaultValue, const char* fileName);

// Sets the key's value (the line is replaced in place, or added at the end of
// the section, or the section is added at the end of the file; the file is
// created when missing, its folder is not). A null value removes the key, a
// null key the whole section; with section, key and value all null the call
// only flushes (writes are never held back, so it does nothing). The rest of
// the file stays as it was, and the file is replaced as a whole (a temporary
// file renamed into place). FALSE when the file can not be written, or when
// a name or the value would break the file's lines (a line break in any of
// them, "]" in the section name, "=" in the key name or a key starting with
// "[" or ";"); the file is then unchanged.
BOOL CmxProfileWriteString(const char* section, const char* key, const char* value, const char* fileName);
