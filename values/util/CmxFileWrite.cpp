#include "values/util/CmxFileWrite.h"

#include "platform/fs/FsFile.h"

bool CmxWriteFileReplacing(const std::string& path, std::string_view bytes)
{
    return FsReplaceFile(path, bytes, FsNewFileMode::Public);
}
