// Files of the build's generating steps: reading a file whole, and writing
// one only when its text changes. Standard library only.
#pragma once

#include <string>

// The whole file; false when it cannot be read.
bool RvReadFile(const std::string& path, std::string& text);

// Writes text to path through a temporary file beside it, so that a failed
// build never leaves half a file, making the folders on the way; an
// unchanged file is not touched, so that nothing that includes it is
// rebuilt.
bool RvWriteIfChanged(const std::string& path, const std::string& text);
