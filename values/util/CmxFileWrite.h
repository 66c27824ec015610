// Writing a whole file the safe way: the bytes go to a temporary file beside
// it, which is then renamed into place, so a failure never leaves a
// half-written file. The file keeps its permissions; a new one gets 0644
// (less the umask).
#pragma once

#include <string>
#include <string_view>

// path is a file-system path (UTF-8). False when any step fails; the file is
// then as it was.
bool CmxWriteFileReplacing(const std::string& path, std::string_view bytes);
