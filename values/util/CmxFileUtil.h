// Paths, the folder of the running program, temporary folders, file-name
// cleaning and the text-file test of the common library.
//
// Paths are Linux paths in CP932 text, like every text inside the system; "/"
// is the separator (a double-byte character never is, whatever its trail
// byte). They are handed to the file system as UTF-8. There is no 260-byte
// limit: a path is as long as the file system allows.
#pragma once

#include "platform/mfc/CString.h"

// add true: the path with a trailing "/" unless it has one; false: the path
// without one trailing "/". The empty path and the root "/" stay as they are.
CString CmxAdjustPathSeparator(const char* path, bool add);

// The file path joined to the folder: an absolute file path stands alone;
// "." and ".." elements are resolved and doubled separators merged; a
// trailing "/" is kept. Either part may be empty.
CString CmxCombinePath(const char* folder, const char* file);

// The path without its last element ("/a/b/x.dll" -> "/a/b", "/a/b/" ->
// "/a/b", "/x" -> "/", "x" -> ""), then with a trailing "/" when
// addSeparator is true (not on the empty text).
CString CmxGetDirectoryName(const char* path, bool addSeparator);

// The last element of the path ("/a/b/x.dll" -> "x.dll"); a trailing "/"
// stays with it ("/a/b/" -> "b/").
CString CmxGetFileName(const char* path);

// With an empty path or extension, the path unchanged. Otherwise the extension
// gets a leading "." when it lacks one, and while the path ends, ASCII case
// ignored, with the extension written twice, one copy is cut from its end:
// "a.csv.csv.csv" with "csv" gives "a.csv", "a.CSV.csv" with ".csv" "a.CSV".
CString CmxRemoveDuplicateExtension(const char* path, const char* extension);

// The file name of the running program. On failure `path` is emptied and 0
// returned. Otherwise: mode 1 the folder without the trailing "/" ("/" for a
// program in the root), mode 0 the folder with it; with any other mode `path`
// is left unchanged. Returns 1.
int CmxGetModulePath(CString& path, short mode);

// The process's own temporary folder, with a trailing "/": a folder made once
// per process below $TMPDIR (else /tmp), readable by its user only, and
// removed when the process ends. Empty when it can not be made.
CString CmxGetTempPath();
// The private folder made of the temporary folder, the name and
// ".{2559a1f2-21d7-11d4-bdaf-00c04f60b9f0}/"; created when missing (failures
// are ignored) and returned.
CString CmxGetSecurityTempPath(const char* name);
// Removes everything inside the temporary folder (the folder stays).
void CmxRemoveAllTempFiles();

// The text without the single-byte characters " * / : < > ? \ |, double-byte
// characters kept whole even when their trail byte has one of these values.
CString zCustomFileName(const char* text);
// The same, also without [ and ].
CString zCustomFileNameForExcel(const char* text);

// 0 when the file holds only text, 1 when it holds another byte or is empty,
// 2 when it can not be opened (or is not a regular file). Text bytes are tab,
// line feed, carriage return, 0x20-0x7E and 0x80-0xFF; a double-byte
// character counts as text only with a valid trail byte, so a control byte
// after a lead byte is not taken for text.
int IsTextFile(const char* fileName);
