#pragma once
// The command line of the link program and the run mode it gives.
//
// Stand-alone (mode 3): an empty command line; the user picks the output file.
// Linked (mode 4): four comma-separated fields "window,message,wParam,path",
// taken by position; the caller's window gets the result at the end.

#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"

#include <cstdint>
#include <string>

enum RvxLinkMode { RvxLinkStandAlone = 3, RvxLinkLinked = 4 };

// What the caller passed in linked mode.
struct CRvKqCmdParams {
    std::uint64_t parentWnd = 0;                  // field 1: the calling window (an X11 window id)
    unsigned message = 0;                         // field 2: message number to post at the end
    unsigned wParam = static_cast<unsigned>(-1);  // field 3
    CString outputPath;                           // field 4: full path of the XML file
};

// Clears the array, splits text at every single-byte delimiter (a delimiter
// byte that is the trail byte of a double-byte character does not split) and
// appends every field, empty ones included. Returns the number of non-empty
// fields: an empty text gives one empty field and 0.
int SplitCommandLine(const char* text, CStringArray& fields, char delimiter);

// Reads the command line into params and mode. Returns 1 when the program may
// run (mode 3 or 4), 0 when it must end at once, with the reason in *why.
// Only an empty command line runs stand-alone ("," alone is refused). The
// window is a decimal number from 1 to 4294967295; the message and wParam are
// non-zero decimal numbers of 32 bits (a leading minus sign gives the
// unsigned form of a signed number); nothing else may stand in a field
// ("12abc", "4294967297", " 5" are refused).
int ParseCommandLine(const char* commandLine, CRvKqCmdParams& params, int& mode, std::string* why = nullptr);
