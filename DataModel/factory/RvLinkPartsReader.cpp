#include "DataModel/factory/RvLinkPartsReader.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

std::string Trim(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsClassName(const std::string& s)
{
    if (s.rfind("C", 0) != 0)
        return false;
    for (char c : s)
        if (!IsIdentChar(c))
            return false;
    return true;
}

bool ParseId(const std::string& text, int& out)
{
    const std::string t = Trim(text);
    if (t.empty() || t.size() > 9)
        return false;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    out = std::atoi(t.c_str());
    return out > 0;
}

// The fields of a row split at '|' outside quotes.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string current;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        if (c == '|' && !quoted) {
            fields.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    fields.push_back(Trim(current));
    return fields;
}

}  // namespace

bool RvPartsRow::Takes(const std::string& madeClass, const std::string& exact) const
{
    if (!exact.empty())
        return madeClass == exact;
    if (className.empty() || className.back() != '_')
        return madeClass == className;
    if (madeClass.rfind(className, 0) != 0)
        return false;
    for (const std::string& x : excluded)
        if (madeClass.rfind(x, 0) == 0)
            return false;
    return true;
}

std::string RvCanonicalArguments(const std::string& arguments, int id)
{
    std::string blank;
    bool quoted = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const char c = arguments[i];
        if (c == '"' && (i == 0 || arguments[i - 1] != '\\'))
            quoted = !quoted;
        if (!quoted && std::isspace(static_cast<unsigned char>(c)))
            continue;
        blank += c;
    }
    std::string out;
    std::size_t i = 0;
    while (i < blank.size()) {
        const bool wordStart = i == 0 || !IsIdentChar(blank[i - 1]);
        if (blank[i] == '"') {
            const std::size_t close = blank.find('"', i + 1);
            const std::size_t end = close == std::string::npos ? blank.size() : close + 1;
            out += blank.substr(i, end - i);
            i = end;
            continue;
        }
        if (wordStart && blank.compare(i, 6, "RV_ID(") == 0) {
            const std::size_t close = blank.find(')', i);
            if (close != std::string::npos) {
                out += blank.substr(i + 6, close - i - 6);
                i = close + 1;
                continue;
            }
        }
        if (wordStart && blank.compare(i, 3, "ID+") == 0 && i + 3 < blank.size() &&
            std::isdigit(static_cast<unsigned char>(blank[i + 3]))) {
            std::size_t end = i + 3;
            while (end < blank.size() && std::isdigit(static_cast<unsigned char>(blank[end])))
                ++end;
            out += std::to_string(id + std::atoi(blank.substr(i + 3, end - i - 3).c_str()));
            i = end;
            continue;
        }
        out += blank[i++];
    }
    return out;
}

bool RvReadParts(const std::string& path, const std::string& text, RvPartsFile& out, std::vector<std::string>& errors)
{
    const std::size_t before = errors.size();
    out = RvPartsFile();
    out.path = path;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    int block = 0;
    bool blankSinceRow = false;
    std::string blockOwn;  // the class (or prefix) of the current block's own rows
    int blockPart = 0;     // the part of the current block's last row
    auto fail = [&](const std::string& message) { errors.push_back(path + ":" + std::to_string(lineNo) + ": " + message); };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const std::string line = Trim(raw);
        if (line.empty()) {
            blankSinceRow = !out.rows.empty();
            continue;
        }
        if (line[0] == '#')
            continue;
        if (out.link.empty()) {
            if (line.rfind("link", 0) != 0 || line.size() < 6 || !std::isspace(static_cast<unsigned char>(line[4]))) {
                fail("the first line of a link-parts table is \"link <name of the link>\"");
                return false;
            }
            out.link = Trim(line.substr(5));
            out.linkLine = lineNo;
            for (char c : out.link)
                if (!IsIdentChar(c)) {
                    fail("\"" + out.link + "\" is not the name of a link");
                    return false;
                }
            continue;
        }
        std::vector<std::string> f = Fields(line);
        RvPartsRow row;
        row.line = lineNo;
        row.generic = f.size() >= 2 && f[1] == "generic";
        if (row.generic && f.size() == 4) {
            fail("a generic row names only its IDs, <part> | generic | <ids>: the class and constants of a generic "
                 "item are those of its RV_MAKE line in its family");
            continue;
        }
        if (row.generic ? f.size() != 3 : f.size() != 4) {
            fail("a row is <part> | own | <class> | <ids> or <part> | generic | <ids>");
            continue;
        }
        if (row.generic)
            f.insert(f.begin() + 2, "");
        if (!ParseId(f[0], row.part)) {
            fail("the part \"" + f[0] + "\" is not a number from 1");
            continue;
        }
        if (f[1] == "own") {
            std::istringstream words(f[2]);
            std::string w;
            bool ok = true;
            while (words >> w) {
                if (w[0] == '!') {
                    const std::string x = w.substr(1);
                    if (row.className.empty() || !IsClassName(x) || x.back() != '_' ||
                        x.rfind(row.className, 0) != 0 || x == row.className) {
                        fail("an excluded prefix \"" + w + "\" is a longer prefix of the row's own prefix, ending in _");
                        ok = false;
                    }
                    row.excluded.push_back(x);
                } else if (row.className.empty() && IsClassName(w)) {
                    row.className = w;
                } else {
                    fail("an own row names one class prefix or class, then excluded prefixes !<prefix>");
                    ok = false;
                    break;
                }
            }
            if (!ok)
                continue;
            if (row.className.empty()) {
                fail("an own row names its class prefix or class");
                continue;
            }
            if (!row.excluded.empty() && row.className.back() != '_') {
                fail("only a class prefix (ending in _) has excluded prefixes");
                continue;
            }
        } else if (!row.generic) {
            fail("the second field is \"own\" or \"generic\", not \"" + f[1] + "\"");
            continue;
        }
        // A blank line starts the next block, except where the cut between two
        // parts falls inside a family: its cases go on in the next part under
        // the same own class, and the family stays one block.
        if (blankSinceRow && (row.generic || row.className != blockOwn || row.part == blockPart)) {
            ++block;
            blockOwn.clear();
        }
        blankSinceRow = false;
        row.block = block;
        if (!row.generic)
            blockOwn = row.className;
        blockPart = row.part;
        // The IDs.
        std::string entry;
        std::istringstream ids(f[3]);
        bool any = false;
        while (std::getline(ids, entry, ',')) {
            entry = Trim(entry);
            if (entry.empty()) {
                fail("an empty entry in the list of IDs");
                continue;
            }
            const std::size_t space = entry.find_first_of(" \t");
            const std::size_t dash = entry.find('-');
            int a = 0, b = 0;
            if (space != std::string::npos) {
                const std::string rest = Trim(entry.substr(0, space));
                if (row.generic || row.className.back() != '_' || !ParseId(entry.substr(space + 1), a) ||
                    !IsClassName("C" + rest)) {
                    fail("\"" + entry + "\" is not an ID, a range a-b or, in an own row of a prefix, <rest of the name> <ID>");
                    continue;
                }
                row.ids.push_back({a, row.className + rest});
            } else if (dash != std::string::npos) {
                if (!ParseId(entry.substr(0, dash), a) || !ParseId(entry.substr(dash + 1), b) || a >= b) {
                    fail("\"" + entry + "\" is not a rising range of IDs a-b");
                    continue;
                }
                for (int id = a; id <= b; ++id)
                    row.ids.push_back({id, ""});
            } else {
                if (!ParseId(entry, a)) {
                    fail("\"" + entry + "\" is not an item ID");
                    continue;
                }
                row.ids.push_back({a, ""});
            }
            any = true;
        }
        if (!any) {
            fail("a row lists at least one ID");
            continue;
        }
        out.rows.push_back(std::move(row));
    }
    if (out.link.empty()) {
        lineNo = lineNo ? lineNo : 1;
        fail("the table names no link (\"link <name>\")");
    }
    return errors.size() == before;
}
