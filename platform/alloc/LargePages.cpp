// The programs' allocator in large pages: linked into every program that
// allocates through mimalloc (vanta_link_allocator, cmake/VantaTargets.cmake),
// never into a library, since only a program's own start runs it.
//
// An open record's heap is some 20 MB of small objects, first touched while
// the record opens: in pages of 4 KB that is some 5,800 page faults of the
// first opening's 8,500. Asked for large pages, mimalloc advises each of its
// segments for the kernel's transparent huge pages (MADV_HUGEPAGE), where a
// fault maps 2 MB at once (docs/performance.md, "The sixth round"). The
// allocator reads its options when it starts, and takes its first segment
// at the first allocation of the process, which a library's initialisation
// makes before any of the program's own code: the option is set from the
// program's pre-initialisation array, which the loader runs before any
// library's initialisation (only a program's array is run).
//
// MIMALLOC_LARGE_OS_PAGES in the environment is left to decide (0 turns the
// large pages off, as for measuring the same binary both ways).
#include <mimalloc.h>

#include <cstring>

namespace {

bool EnvironmentNamesLargePages(char** environment)
{
    static const char kName[] = "MIMALLOC_LARGE_OS_PAGES=";
    for (char** e = environment; e && *e; ++e)
        if (std::strncmp(*e, kName, sizeof kName - 1) == 0)
            return true;
    return false;
}

// The loader's call: the C library's own initialisation has not run yet, so
// the environment is read from the vector given, not through getenv.
void AllocatorInLargePages(int, char**, char** environment)
{
    if (!EnvironmentNamesLargePages(environment))
        mi_option_set(mi_option_large_os_pages, 1);
}

}  // namespace

__attribute__((section(".preinit_array"), used)) void (*const g_allocatorInLargePages)(int, char**, char**) =
    AllocatorInLargePages;
