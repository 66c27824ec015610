// A program linked as every program is (vanta_link_allocator): it tells by
// its exit code whether the memory its heap gives out lies in a mapping
// advised for large pages, read from the kernel's account of its own
// mappings (/proc/self/smaps, the mapping's VmFlags: "hg" advised for
// transparent huge pages, "ht" made of the kernel's huge-page pool).
//
//   0  large pages      3  small pages      2  the mapping was not found
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The VmFlags of the mapping holding address; empty when there is none.
std::string FlagsOfMapping(std::uintptr_t address)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long long from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > line.find(' ')) {
            inside = address >= from && address < to;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0)
            return line.substr(8) + " ";
    }
    return "";
}

}  // namespace

int main()
{
    // A small block of a size the process's start has not asked for: it
    // comes from the segment that the allocator took at the process's first
    // allocation, before any code of the program's own ran.
    void* block = std::malloc(200);
    const std::string flags = FlagsOfMapping(reinterpret_cast<std::uintptr_t>(block));
    std::free(block);
    if (flags.empty())
        return 2;
    std::printf("VmFlags:%s\n", flags.c_str());
    return flags.find(" hg ") != std::string::npos || flags.find(" ht ") != std::string::npos ? 0 : 3;
}
