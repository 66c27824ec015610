#pragma once
// The file-system edge of the system's paths and files.
//
// Paths inside the system are CP932, like every text; the file system and
// every other program expect UTF-8. FsNativePath gives the form to hand to
// the operating system.
//
// FsReplaceFile writes a file whole or not at all: the bytes go to a
// temporary file made beside the target with mkstemp (a new name, created
// exclusively, mode 0600, never through a symbolic link), are synced and
// renamed over the target. Whoever can write the folder cannot make the
// write land in another file, and a failure (a full disk, a kill) never
// leaves half a file. A file that is replaced keeps its mode; a new one gets
// the mode asked for (less the umask for the public form). A file marked
// read-only (no write bit for anyone, or one this user may not write) is not
// replaced.
//
// FsReadWholeFile reads a regular file whole. Its open does not wait, so a
// named pipe in the file's place is refused at once instead of holding the
// reader until a writer comes; a folder, which opens and reads as nothing,
// is refused as no regular file, so no reader mistakes it for an empty file.

#include <string>
#include <string_view>
#include <sys/types.h>

// The UTF-8 form of a CP932 path; ASCII paths unchanged. A path that is not
// valid CP932 is taken as it is (it may be UTF-8 already).
std::string FsNativePath(std::string_view cp932Path);

// The system's CP932 form of a text that the file system or the C library
// gave in UTF-8 (a native path), so that
// it can stand in a message the system shows; ASCII unchanged. A text that is
// not valid UTF-8, or holds a character CP932 lacks, is taken as it is.
std::string FsSystemText(std::string_view nativeText);

enum class FsNewFileMode {
    Public,   // 0644 less the umask, as an exported file
    Private,  // 0600: settings, intermediate files
};

// Replaces the file at nativePath (the file system's form) by bytes. False
// with the reason in *error (when given) on failure; the target is then as
// it was and no temporary file is left. The reason is for the user, in the
// system's text (CP932): the file or folder that failed with its path in the
// system's form, the C library's reason in the user's language
// (TextSystemReason, platform/text/Locale.h) and what to do.
bool FsReplaceFile(const std::string& nativePath, std::string_view bytes, FsNewFileMode newMode,
                   std::string* error = nullptr);

// The temporary-file name pattern FsReplaceFile uses beside a target:
// ".<name>.XXXXXX" in the target's folder, the name cut where it would make
// the pattern longer than a file name may be.
std::string FsTemporaryPattern(const std::string& nativePath);

// The step at which FsReadWholeFile failed, and the error number: for a file
// that is not a regular one EISDIR for a folder, else EINVAL.
struct FsReadError {
    enum Step { kOpen, kNotRegular, kRead } step = kOpen;
    int err = 0;
};

// Reads the whole regular file at nativePath (the file system's form) into
// bytes. False on failure, with what failed in *error (when given); bytes is
// then empty.
bool FsReadWholeFile(const std::string& nativePath, std::string& bytes, FsReadError* error = nullptr);
