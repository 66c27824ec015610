#include "tools/catalogue/RvSourceScan.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>

int RvScannedCopy::Map(int id) const
{
    if (id < 0)
        return id;
    for (const RvScannedMove& m : moves)
        if (m.from == id)
            return m.to;
    for (const RvScannedShift& s : shifts)
        if (id >= s.first && id <= s.last)
            return id + s.offset;
    return id;
}

namespace {

// The text with comments blanked (newlines kept), so that positions and line
// numbers stay those of the file; string and character literals are kept.
std::string BlankComments(const std::string& text)
{
    std::string out = text;
    std::size_t i = 0;
    while (i < out.size()) {
        const char c = out[i];
        if (c == '"' || c == '\'') {
            const char quote = c;
            ++i;
            while (i < out.size() && out[i] != quote && out[i] != '\n') {
                if (out[i] == '\\')
                    ++i;
                ++i;
            }
            ++i;
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            while (i < out.size() && !(out[i] == '*' && i + 1 < out.size() && out[i + 1] == '/')) {
                if (out[i] != '\n')
                    out[i] = ' ';
                ++i;
            }
            if (i < out.size()) {
                out[i] = ' ';
                out[i + 1] = ' ';
                i += 2;
            }
        } else {
            ++i;
        }
    }
    return out;
}

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Trim(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

std::string NoBlanks(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

// The rows a class body follows: the argument of its ArraySizeCopyIDEntry
// call (blanks removed) as an item ID ("263", "Id(333)") or as the position
// of one of its reads ("ReadAt(0)", "Id(reads[0])"). False for an argument of
// another form, and for a body without the call (both left at -1).
bool FollowsOf(const std::string& flat, int& id, int& read)
{
    const std::string call = "ArraySizeCopyIDEntry(";
    const std::size_t at = flat.find(call);
    if (at == std::string::npos)
        return true;
    std::size_t end = at + call.size();
    for (int depth = 1; end < flat.size() && depth > 0; ++end)
        depth += flat[end] == '(' ? 1 : flat[end] == ')' ? -1 : 0;
    std::string arg = flat.substr(at + call.size(), end - at - call.size() - 1);
    if (arg.rfind("this->", 0) == 0)
        arg = arg.substr(6);
    auto inside = [&arg](const std::string& open, const std::string& close) {
        return arg.size() > open.size() + close.size() && arg.rfind(open, 0) == 0 &&
               arg.compare(arg.size() - close.size(), close.size(), close) == 0;
    };
    auto number = [](const std::string& text, int& out) {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::atoi(text.c_str());
        return true;
    };
    if (number(arg, id))
        return true;
    if (inside("Id(reads[", "])"))
        return number(arg.substr(9, arg.size() - 11), read);
    if (inside("ReadAt(", ")"))
        return number(arg.substr(7, arg.size() - 8), read);
    if (inside("Id(", ")"))
        return number(arg.substr(3, arg.size() - 4), id);
    return false;
}

class Scanner {
public:
    Scanner(const std::string& path, const std::string& text) : m_Path(path), m_Text(BlankComments(text)) {}

    const std::string& Text() const { return m_Text; }

    int LineAt(std::size_t pos) const
    {
        int line = 1;
        for (std::size_t i = 0; i < pos && i < m_Text.size(); ++i)
            if (m_Text[i] == '\n')
                ++line;
        return line;
    }

    std::string Where(std::size_t pos) const { return m_Path + ":" + std::to_string(LineAt(pos)) + ": "; }

    // The position after the literal or the character at pos.
    std::size_t Skip(std::size_t pos) const
    {
        const char c = m_Text[pos];
        if (c != '"' && c != '\'')
            return pos + 1;
        std::size_t i = pos + 1;
        while (i < m_Text.size() && m_Text[i] != c && m_Text[i] != '\n') {
            if (m_Text[i] == '\\')
                ++i;
            ++i;
        }
        return i + 1;
    }

    // The arguments of the parenthesised list that opens at pos (split at the
    // commas outside (), [] and {}); end is set after the closing one.
    bool Arguments(std::size_t open, std::vector<std::string>& args, std::size_t& end) const
    {
        args.clear();
        int depth = 0;
        std::string current;
        std::size_t i = open;
        while (i < m_Text.size()) {
            const char c = m_Text[i];
            if (c == '"' || c == '\'') {
                const std::size_t next = Skip(i);
                current += m_Text.substr(i, next - i);
                i = next;
                continue;
            }
            if (c == '(' || c == '[' || c == '{') {
                if (depth > 0)
                    current += c;
                ++depth;
            } else if (c == ')' || c == ']' || c == '}') {
                --depth;
                if (depth == 0) {
                    args.push_back(Trim(current));
                    end = i + 1;
                    return true;
                }
                current += c;
            } else if (c == ',' && depth == 1) {
                args.push_back(Trim(current));
                current.clear();
            } else if (depth > 0) {
                current += c;
            }
            ++i;
        }
        return false;
    }

    // The position of the brace that closes the one at open, or npos.
    std::size_t Closing(std::size_t open) const
    {
        int depth = 0;
        for (std::size_t i = open; i < m_Text.size();) {
            const char c = m_Text[i];
            if (c == '"' || c == '\'') {
                i = Skip(i);
                continue;
            }
            if (c == '{')
                ++depth;
            else if (c == '}' && --depth == 0)
                return i;
            ++i;
        }
        return std::string::npos;
    }

private:
    std::string m_Path;
    std::string m_Text;
};

bool ParseInt(const std::string& text, int& out)
{
    const std::string t = Trim(text);
    if (t.empty())
        return false;
    std::size_t i = 0;
    if (t[0] == '-')
        i = 1;
    if (i >= t.size())
        return false;
    for (std::size_t k = i; k < t.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(t[k])))
            return false;
    out = std::atoi(t.c_str());
    return true;
}

// The integers of a list "(a, b, c)" or "{a, b, -1}" (a final -1 dropped).
// The named read lists of a source: #define RV_READS_<Name> <IDs> lines.
using RvReadLists = std::map<std::string, std::vector<int>>;

bool ParseIntList(const std::string& text, std::vector<int>& out, const RvReadLists& lists = {})
{
    out.clear();
    std::string t = Trim(text);
    if (t.size() < 2 || !((t.front() == '(' && t.back() == ')') || (t.front() == '{' && t.back() == '}')))
        return false;
    t = t.substr(1, t.size() - 2);
    std::string current;
    for (std::size_t i = 0; i <= t.size(); ++i) {
        if (i == t.size() || t[i] == ',') {
            if (!Trim(current).empty()) {
                auto named = lists.find(Trim(current));
                int v;
                if (named != lists.end())
                    out.insert(out.end(), named->second.begin(), named->second.end());
                else if (!ParseInt(current, v))
                    return false;
                else
                    out.push_back(v);
            }
            current.clear();
        } else {
            current += t[i];
        }
    }
    if (!out.empty() && out.back() == -1)
        out.pop_back();
    for (int v : out)
        if (v < 0)
            return false;
    return true;
}

// The calls NAME(...) inside a text (the shifts, moves and leave-outs of a copy).
std::vector<std::vector<std::string>> Calls(const std::string& text, const std::string& name)
{
    std::vector<std::vector<std::string>> calls;
    Scanner inner("", text);
    const std::string& t = inner.Text();
    std::size_t pos = 0;
    while ((pos = t.find(name, pos)) != std::string::npos) {
        const bool startsWord = pos == 0 || !IsIdentChar(t[pos - 1]);
        std::size_t open = pos + name.size();
        while (open < t.size() && std::isspace(static_cast<unsigned char>(t[open])))
            ++open;
        if (!startsWord || open >= t.size() || t[open] != '(') {
            pos += name.size();
            continue;
        }
        std::vector<std::string> args;
        std::size_t end = open;
        if (!inner.Arguments(open, args, end))
            break;
        calls.push_back(args);
        pos = end;
    }
    return calls;
}

}  // namespace

bool RvScanSource(const std::string& path, const std::string& text, const std::string& itemsInclude,
                  RvScannedSource& out, std::string& error)
{
    out = RvScannedSource();
    out.path = path;
    Scanner scan(path, text);
    const std::string& t = scan.Text();

    auto fail = [&](std::size_t pos, const std::string& message) {
        error = scan.Where(pos) + message;
        return false;
    };

    RvReadLists lists;
    std::size_t pos = 0;
    while (pos < t.size()) {
        const char c = t[pos];
        if (c == '"' || c == '\'') {
            pos = scan.Skip(pos);
            continue;
        }
        if (c == '#') {
            // A preprocessor line (with its continued lines): the include of
            // the items file, a named read list, or skipped.
            std::size_t end = t.find('\n', pos);
            while (end != std::string::npos && end > pos && t[end - 1] == '\\')
                end = t.find('\n', end + 1);
            if (end == std::string::npos)
                end = t.size();
            std::string raw = t.substr(pos, end - pos);
            for (std::size_t at; (at = raw.find("\\\n")) != std::string::npos;)
                raw.replace(at, 2, " ");
            const std::string line = NoBlanks(raw);
            if (line == "#include\"" + itemsInclude + "\"")
                out.includesItemsFile = true;
            const std::string readList = "#defineRV_READS_";
            if (line.rfind(readList, 0) == 0) {
                // "#define RV_READS_<Name> id, id, ...": a read list that
                // several items of the source share.
                std::istringstream words(raw.substr(raw.find("RV_READS_")));
                std::string name, rest;
                words >> name;
                std::getline(words, rest);
                std::vector<int> ids;
                if (!ParseIntList("(" + rest + ")", ids, lists) || ids.empty())
                    return fail(pos, "a named read list is #define RV_READS_<Name> followed by item IDs");
                if (!lists.emplace(name, ids).second)
                    return fail(pos, "the read list " + name + " is defined twice");
            } else if (line.rfind("#define", 0) == 0) {
                return fail(pos, "a family source defines no macros but its named read lists (#define RV_READS_<Name> "
                                 "<IDs>); the kit's macros are in DataModel/forms/kit/RvKit.h");
            }
            pos = end;
            continue;
        }
        if (!IsIdentChar(c) || (pos > 0 && IsIdentChar(t[pos - 1]))) {
            ++pos;
            continue;
        }
        std::size_t wordEnd = pos;
        while (wordEnd < t.size() && IsIdentChar(t[wordEnd]))
            ++wordEnd;
        const std::string word = t.substr(pos, wordEnd - pos);
        std::size_t after = wordEnd;
        while (after < t.size() && std::isspace(static_cast<unsigned char>(t[after])))
            ++after;

        if ((word == "RV_ITEM" || word == "RV_GROUP" || word == "RV_MAKE" || word == "RV_OFFSET_COPY" ||
             word == "RV_OFFSET_COPY_ROWS") &&
            after < t.size() && t[after] == '(') {
            std::vector<std::string> args;
            std::size_t end = after;
            if (!scan.Arguments(after, args, end))
                return fail(pos, word + " is not closed");
            const int line = scan.LineAt(pos);
            if (word == "RV_ITEM") {
                RvScannedItem item;
                item.line = line;
                if (args.size() < 4)
                    return fail(pos, "RV_ITEM takes the class, its base, its item ID and its reads");
                item.className = args[0];
                item.base = NoBlanks(args[1]);
                if (!ParseInt(args[2], item.id) || item.id < 1)
                    return fail(pos, "the item ID of " + item.className + " is not a number");
                if (!ParseIntList(args[3], item.reads, lists))
                    return fail(pos, "the reads of " + item.className + " are not a list of item IDs in parentheses");
                item.arguments.assign(args.begin() + 4, args.end());
                if (item.base.rfind("CRvChain<", 0) == 0) {
                    item.chain = true;
                    item.chainOps = args.size() > 4 ? args[4] : "";
                }
                // A part of a row date follows the rows of its date.
                if (item.base.rfind("CRvDatePart<", 0) == 0 &&
                    (args.size() < 5 || !ParseInt(args[4], item.follows) || item.follows < 1))
                    return fail(pos, "the date of the date part " + item.className + " is not an item ID");
                out.items.push_back(item);
            } else if (word == "RV_GROUP") {
                RvScannedItem item;
                item.line = line;
                if (args.size() != 3)
                    return fail(pos, "RV_GROUP takes the class, its item ID and its members");
                item.className = args[0];
                item.base = "CRvGroup";
                if (!ParseInt(args[1], item.id) || item.id < 1)
                    return fail(pos, "the item ID of " + item.className + " is not a number");
                if (!ParseIntList(args[2], item.reads, lists) || item.reads.empty())
                    return fail(pos, "the members of " + item.className + " are not a list of item IDs in parentheses");
                item.members = item.reads;
                out.items.push_back(item);
            } else if (word == "RV_MAKE") {
                RvScannedMaker maker;
                maker.line = line;
                if (args.size() < 2 || !ParseInt(args[0], maker.id) || maker.id < 1)
                    return fail(pos, "RV_MAKE takes the item ID, the class and its arguments");
                maker.className = args[1];
                for (std::size_t i = 2; i < args.size(); ++i)
                    maker.arguments += (i > 2 ? ", " : "") + args[i];
                out.makers.push_back(maker);
            } else {
                RvScannedCopy copy;
                copy.line = line;
                copy.rows = word == "RV_OFFSET_COPY_ROWS";
                if (args.size() != 6)
                    return fail(pos, word +
                                         " takes a name, two class prefixes, the shifts, the moves and the "
                                         "leave-outs");
                copy.name = args[0];
                copy.fromPrefix = args[1];
                copy.toPrefix = args[2];
                for (const auto& s : Calls(args[3], "RV_SHIFT")) {
                    RvScannedShift shift{};
                    if (s.size() != 3 || !ParseInt(s[0], shift.first) || !ParseInt(s[1], shift.last) ||
                        !ParseInt(s[2], shift.offset) || shift.first > shift.last)
                        return fail(pos, "RV_SHIFT takes the first and last ID of a range and its offset");
                    copy.shifts.push_back(shift);
                }
                for (const auto& m : Calls(args[4], "RV_MOVE")) {
                    RvScannedMove move{};
                    if (m.size() != 2 || !ParseInt(m[0], move.from) || !ParseInt(m[1], move.to))
                        return fail(pos, "RV_MOVE takes the ID and the ID it moves to");
                    copy.moves.push_back(move);
                }
                for (const auto& l : Calls(args[5], "RV_LEAVE_OUT"))
                    for (const std::string& name : l)
                        if (!name.empty())
                            copy.leaveOut.push_back(name);
                for (const auto& f : Calls(args[5], "RV_INTO")) {
                    if (f.size() != 1 || f[0].empty() || !copy.into.empty())
                        return fail(pos, "RV_INTO takes the one family that the copy's items belong to");
                    copy.into = f[0];
                }
                out.copies.push_back(copy);
            }
            pos = end;
            continue;
        }

        if (word == "class" || word == "struct") {
            // class NAME [final] : public BASE { ... kId = N; kReads[] = {...}; ... };
            std::size_t p = after;
            std::size_t nameEnd = p;
            while (nameEnd < t.size() && IsIdentChar(t[nameEnd]))
                ++nameEnd;
            const std::string name = t.substr(p, nameEnd - p);
            std::size_t open = t.find_first_of("{;(", nameEnd);
            if (name.rfind("CRv", 0) != 0 || open == std::string::npos || t[open] != '{') {
                pos = wordEnd;
                continue;
            }
            std::string head = t.substr(nameEnd, open - nameEnd);
            std::string base;
            const std::size_t colon = head.find(':');
            if (colon != std::string::npos) {
                base = Trim(head.substr(colon + 1));
                if (base.rfind("public", 0) == 0)
                    base = Trim(base.substr(6));
                base = NoBlanks(base);
            }
            const std::size_t close = scan.Closing(open);
            if (close == std::string::npos)
                return fail(pos, "the class " + name + " is not closed");
            const std::string body = t.substr(open, close - open);
            const std::string flat = NoBlanks(body);
            const bool rowsInBody = flat.find("intSetIsGrowType()override{return1;}") != std::string::npos;
            int follows = -1, followsRead = -1;
            if (!FollowsOf(flat, follows, followsRead))
                return fail(pos, "the class " + name +
                                     " follows the rows of an item that is not written as its ID, Id(<ID>), "
                                     "ReadAt(<n>) or Id(reads[<n>]) in its ArraySizeCopyIDEntry call");
            const std::size_t kIdAt = flat.find("staticconstexprintkId=");
            if (kIdAt == std::string::npos) {
                out.helpers.push_back({name, base, rowsInBody, follows, followsRead});
                pos = close + 1;
                continue;
            }
            RvScannedItem item;
            item.line = scan.LineAt(pos);
            item.className = name;
            item.base = base;
            item.handWritten = true;
            item.rowsInBody = rowsInBody;
            item.follows = follows;
            item.followsRead = followsRead;
            const std::size_t membersAt = flat.find("staticconstexprintkMembers[]=");
            if (membersAt != std::string::npos) {
                const std::size_t listStart = membersAt + std::string("staticconstexprintkMembers[]=").size();
                const std::size_t listEnd = flat.find('}', listStart);
                if (listEnd == std::string::npos ||
                    !ParseIntList(flat.substr(listStart, listEnd - listStart + 1), item.members, lists))
                    return fail(pos, "the kMembers of " + name + " is not a list of item IDs ended by -1");
            }
            const std::size_t idStart = kIdAt + std::string("staticconstexprintkId=").size();
            const std::size_t idEnd = flat.find(';', idStart);
            if (idEnd == std::string::npos || !ParseInt(flat.substr(idStart, idEnd - idStart), item.id) || item.id < 1)
                return fail(pos, "the kId of " + name + " is not a number");
            const std::size_t readsAt = flat.find("staticconstexprintkReads[]=");
            if (readsAt != std::string::npos) {
                const std::size_t listStart = readsAt + std::string("staticconstexprintkReads[]=").size();
                const std::size_t listEnd = flat.find('}', listStart);
                if (listEnd == std::string::npos || !ParseIntList(flat.substr(listStart, listEnd - listStart + 1), item.reads, lists))
                    return fail(pos, "the kReads of " + name + " is not a list of item IDs ended by -1");
            }
            if (base.rfind("CRvChain<", 0) == 0) {
                // The op string the constructor passes: CRvChain(map, kId, kReads, "ops" ...).
                item.chain = true;
                const std::size_t call = body.find("CRvChain(");
                std::vector<std::string> chainArgs;
                std::size_t callEnd = 0;
                if (call != std::string::npos) {
                    Scanner inner("", body.substr(call + 8));
                    if (inner.Arguments(0, chainArgs, callEnd) && chainArgs.size() > 3)
                        item.chainOps = chainArgs[3];
                }
            }
            out.items.push_back(item);
            pos = close + 1;
            continue;
        }
        pos = wordEnd;
    }
    return true;
}
