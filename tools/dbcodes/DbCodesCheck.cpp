// The build's check of the database layer's error codes: the table of error
// codes in docs/database.md must say what the one list of the codes says
// (storage/DbCodes.def), row by row and in its order. A table that differs
// fails the build with the file, the line and what to do; with --write the
// tool writes the table from the list instead.
//
//   vanta_db_codes <docs/database.md> <stamp file>     check; touch the stamp
//   vanta_db_codes <docs/database.md> --write          rewrite the table
#include "tools/catalogue/RvGenFile.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Code {
    const char* code;
    const char* meaning;
};

constexpr Code kCodes[] = {
#define DB_CODE(code, name, meaning) {code, meaning},
#include "storage/DbCodes.def"
#undef DB_CODE
};

constexpr char kHeading[] = "## Error codes";
constexpr char kHeader[] = "| code | meaning |";
constexpr char kRule[] = "|---|---|";

std::string Row(const Code& c) { return std::string("| ") + c.code + " | " + c.meaning + " |"; }

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t nl = text.find('\n', from);
        const std::size_t end = nl == std::string::npos ? text.size() : nl;
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// The lines of the table's rows (after its header and rule): [first, last).
bool FindTable(const std::vector<std::string>& lines, std::size_t& first, std::size_t& last, std::string& why)
{
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != kHeading)
        ++at;
    if (at == lines.size()) {
        why = std::string("no heading \"") + kHeading + "\"";
        return false;
    }
    while (at < lines.size() && lines[at] != kHeader)
        ++at;
    if (at + 1 >= lines.size() || lines[at + 1] != kRule) {
        why = std::string("no table \"") + kHeader + "\" under \"" + kHeading + "\"";
        return false;
    }
    first = at + 2;
    last = first;
    while (last < lines.size() && !lines[last].empty() && lines[last][0] == '|')
        ++last;
    return true;
}

bool AsciiOnly(const char* text)
{
    for (const char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <docs/database.md> <stamp file> | --write\n", argv[0]);
        return 2;
    }
    const std::string docs = argv[1];
    const bool write = std::string(argv[2]) == "--write";
    const std::string fix = std::string("Fix: ") + argv[0] + " " + docs + " --write";
    for (const Code& c : kCodes)
        if (!AsciiOnly(c.meaning)) {
            std::fprintf(stderr, "storage/DbCodes.def: the meaning of %s is not ASCII: write it in ASCII\n", c.code);
            return 1;
        }
    std::string text;
    if (!RvReadFile(docs, text)) {
        std::fprintf(stderr, "%s: cannot be read\n", docs.c_str());
        return 1;
    }
    const std::vector<std::string> lines = Lines(text);
    std::size_t first = 0, last = 0;
    std::string why;
    if (!FindTable(lines, first, last, why)) {
        std::fprintf(stderr, "%s: %s ...... add the heading, then the table, then: %s\n", docs.c_str(), why.c_str(),
                     fix.c_str());
        return 1;
    }
    if (write) {
        std::string out;
        for (std::size_t i = 0; i < first; ++i)
            out += lines[i] + "\n";
        for (const Code& c : kCodes)
            out += Row(c) + "\n";
        for (std::size_t i = last; i < lines.size(); ++i)
            out += lines[i] + (i + 1 < lines.size() || text.back() == '\n' ? "\n" : "");
        if (!RvWriteIfChanged(docs, out)) {
            std::fprintf(stderr, "%s: cannot be written\n", docs.c_str());
            return 1;
        }
        return 0;
    }
    const std::size_t count = sizeof kCodes / sizeof kCodes[0];
    int faults = 0;
    for (std::size_t i = 0; i < count || first + i < last; ++i) {
        const std::size_t line = first + i + 1;
        if (i >= count) {
            std::fprintf(stderr, "%s:%zu: a row that storage/DbCodes.def does not have: \"%s\" ...... %s\n",
                         docs.c_str(), line, lines[first + i].c_str(), fix.c_str());
        } else if (first + i >= last) {
            std::fprintf(stderr, "%s:%zu: the row of %s is missing ...... %s\n", docs.c_str(), line, kCodes[i].code,
                         fix.c_str());
        } else if (lines[first + i] != Row(kCodes[i])) {
            std::fprintf(stderr,
                         "%s:%zu: does not agree with storage/DbCodes.def (%s): \"%s\" there, \"%s\" in the list "
                         "...... change the list's line if the table is right, then: %s\n",
                         docs.c_str(), line, kCodes[i].code, lines[first + i].c_str(), Row(kCodes[i]).c_str(),
                         fix.c_str());
        } else {
            continue;
        }
        if (++faults == 5)
            break;
    }
    if (faults)
        return 1;
    std::FILE* stamp = std::fopen(argv[2], "w");
    if (!stamp) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    std::fclose(stamp);
    return 0;
}
