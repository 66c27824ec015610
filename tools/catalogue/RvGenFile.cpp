#include "tools/catalogue/RvGenFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

bool RvReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool RvWriteIfChanged(const std::string& path, const std::string& text)
{
    std::string current;
    if (RvReadFile(path, current) && current == text)
        return true;
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        const std::string dir = path.substr(0, slash);
        // Folders of the generated tree: made one level at a time.
        for (std::size_t p = 1; p <= dir.size(); ++p)
            if (p == dir.size() || dir[p] == '/') {
                const std::string part = dir.substr(0, p);
                ::mkdir(part.c_str(), 0777);
            }
    }
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}
