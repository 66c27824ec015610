// The fixed lines of the comparison sheets of the financial statements, as
// runs of lines that the sheets' tables give, and the scenarios that check
// them: every source holds its own item ID as its amount (a text source
// "T" and its ID), so that each line shows which source it took.
#pragma once

#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

namespace zehitest {

using kittest::RvCell;

enum class Rule {
    Copy,      // blue source, else white source
    BlueOnly,  // blue source, else null
    Sum,       // blue + blue + 1, else white + white + 1 (null only when both are)
    Own,       // blue source, else the sheet's own line `white`
    Text,      // a text: blue source, else white source
};

// count consecutive lines from `line`, their sources consecutive from blue
// and white.
struct Fixed {
    int line;
    int count;
    int blue;
    int white;
    Rule rule = Rule::Copy;
};

inline const char* Own(int id) { return kittest::Stored(std::to_string(id)); }
inline const char* TextOf(int id) { return kittest::Stored("T" + std::to_string(id)); }

// The statement items the lines read (they stand in).
inline std::vector<int> Sources(const std::vector<Fixed>& lines)
{
    std::vector<int> ids;
    for (const Fixed& f : lines)
        for (int k = 0; k < f.count; ++k) {
            ids.push_back(f.blue + k);
            if (f.rule == Rule::Sum)
                ids.push_back(f.blue + 1);
            if (f.rule == Rule::Copy || f.rule == Rule::Text || f.rule == Rule::Sum)
                ids.push_back(f.white + k);
            if (f.rule == Rule::Sum)
                ids.push_back(f.white + 1);
        }
    return ids;
}

// Every source holding its ID.
inline std::vector<RvCell> Filled(const std::vector<Fixed>& lines)
{
    std::vector<RvCell> cells;
    for (int id : Sources(lines)) {
        bool text = false;
        for (const Fixed& f : lines)
            text = text || (f.rule == Rule::Text && (id == f.blue || id == f.white));
        cells.push_back({id, 0, text ? TextOf(id) : Own(id)});
    }
    return cells;
}

// What each line shows on a blue return, or on any other.
inline std::vector<RvCell> Shown(const std::vector<Fixed>& lines, bool blue)
{
    std::vector<RvCell> cells;
    for (const Fixed& f : lines)
        for (int k = 0; k < f.count; ++k) {
            const int line = f.line + k;
            switch (f.rule) {
            case Rule::Copy: cells.push_back({line, 0, Own(blue ? f.blue + k : f.white + k)}); break;
            case Rule::Text: cells.push_back({line, 0, TextOf(blue ? f.blue : f.white)}); break;
            case Rule::BlueOnly: cells.push_back({line, 0, blue ? Own(f.blue + k) : nullptr}); break;
            case Rule::Sum: {
                const int a = blue ? f.blue : f.white;
                cells.push_back({line, 0, Own(2 * a + 1)});
                break;
            }
            case Rule::Own: {
                if (blue) {
                    cells.push_back({line, 0, Own(f.blue)});
                    break;
                }
                // the own line's white value: the white source of that line
                for (const Fixed& o : lines)
                    if (f.white >= o.line && f.white < o.line + o.count)
                        cells.push_back(
                            {line, 0, o.rule == Rule::Sum ? Own(2 * o.white + 1) : Own(o.white + f.white - o.line)});
                break;
            }
            }
        }
    return cells;
}

// Every line null (no source filled).
inline std::vector<RvCell> Nulls(const std::vector<Fixed>& lines)
{
    std::vector<RvCell> cells;
    for (const Fixed& f : lines)
        for (int k = 0; k < f.count; ++k)
            cells.push_back({f.line + k, 0, nullptr});
    return cells;
}

}  // namespace zehitest
