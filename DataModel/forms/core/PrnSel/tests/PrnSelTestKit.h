// Shared parts of the print-selection tests: form-selection rows and the
// expected rows of the dialog's lists, as cells of the kit's scenarios.
#pragma once

#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace prnseltest {

using kittest::RV_NULL;
using kittest::RvCell;

inline constexpr const char* kNoRow = "<no item>";
inline constexpr const char* kReturns = "申告書及び添付書類";
inline constexpr const char* kInputForms = "入力用帳票";

// A text kept for the life of the test program, for a cell's value.
inline const char* Keep(const std::string& text)
{
    static std::deque<std::string> kept;
    kept.push_back(text);
    return kept.back().c_str();
}

// A form-selection row: sheet kind (375), selected (371), created (372).
struct FormRow {
    int kind;
    bool selected = true;
    bool created = true;
};

inline std::vector<RvCell> Forms(std::initializer_list<FormRow> rows)
{
    std::vector<RvCell> cells;
    int row = 0;
    for (const FormRow& f : rows) {
        cells.push_back({375, row, Keep(std::to_string(f.kind))});
        cells.push_back({371, row, f.selected ? "TRUE" : "FALSE"});
        cells.push_back({372, row, f.created ? "TRUE" : "FALSE"});
        ++row;
    }
    return cells;
}

// A row of the print list 1530.
struct PrintRow {
    std::string name;
    int kind;
    int page;
    int copy;
    const char* group = kReturns;
    int rowKind = 1;
};

inline PrintRow Header(const char* title) { return {title, -1, -1, -1, title, 0}; }
inline PrintRow Daishi() { return {"添付書類台紙", 380, 200, 10}; }

// The print list holds exactly these rows: name, kind, page, copy, group
// title and row kind, selected TRUE, icon 0 (null on a header).
inline std::vector<RvCell> PrintList(const std::vector<PrintRow>& rows)
{
    std::vector<RvCell> cells;
    int r = 0;
    for (const PrintRow& p : rows) {
        cells.push_back({1524, r, Keep(p.name)});
        cells.push_back({1522, r, Keep(std::to_string(p.kind))});
        cells.push_back({1525, r, Keep(std::to_string(p.page))});
        cells.push_back({1526, r, Keep(std::to_string(p.copy))});
        cells.push_back({1528, r, p.group});
        cells.push_back({1529, r, Keep(std::to_string(p.rowKind))});
        cells.push_back({1527, r, p.rowKind == 0 ? RV_NULL : "0"});
        cells.push_back({1523, r, "TRUE"});
        ++r;
    }
    cells.push_back({1524, r, kNoRow});
    return cells;
}

// A row of the submission list 1546: name, kind, page.
struct SubmissionRow {
    std::string name;
    int kind;
    int page;
};

inline std::vector<RvCell> SubmissionList(const std::vector<SubmissionRow>& rows)
{
    std::vector<RvCell> cells;
    int r = 0;
    for (const SubmissionRow& s : rows) {
        cells.push_back({1543, r, Keep(s.name)});
        cells.push_back({1542, r, Keep(std::to_string(s.kind))});
        cells.push_back({1544, r, Keep(std::to_string(s.page))});
        cells.push_back({1545, r, "0"});
        ++r;
    }
    cells.push_back({1543, r, kNoRow});
    return cells;
}

// A list of documents and its members (copy -1: the list has no copy code,
// selected -1: no selected flag).
struct DocList {
    int kind;
    int selected;
    int name;
    int page;
    int copy;
    int icon;
};
inline constexpr DocList kOtherDocuments = {1661, 1662, 1663, 1664, 1665, 1666};
inline constexpr DocList kTaxAgent = {1668, 1669, 1670, 1671, 1672, 1673};
inline constexpr DocList kStatementRecords = {1675, 1676, 1677, 1678, 1679, 1680};
inline constexpr DocList kPaymentForm = {1682, 1683, 1684, 1685, 1686, 1687};
inline constexpr DocList kCorrection = {1689, 1690, 1691, 1692, 1693, 1694};
inline constexpr DocList kAssetsKeep = {1696, 1697, 1698, 1699, 1700, 1701};
inline constexpr DocList kAssetsSubmission = {1703, -1, 1704, 1706, -1, 1707};

struct DocRow {
    std::string name;
    int kind;
    int page = 10;
    int copy = 10;
};

inline std::vector<RvCell> Documents(const DocList& list, const std::vector<DocRow>& rows)
{
    std::vector<RvCell> cells;
    int r = 0;
    for (const DocRow& d : rows) {
        cells.push_back({list.name, r, Keep(d.name)});
        cells.push_back({list.kind, r, Keep(std::to_string(d.kind))});
        cells.push_back({list.page, r, Keep(std::to_string(d.page))});
        if (list.copy != -1)
            cells.push_back({list.copy, r, Keep(std::to_string(d.copy))});
        if (list.selected != -1)
            cells.push_back({list.selected, r, "TRUE"});
        cells.push_back({list.icon, r, "0"});
        ++r;
    }
    cells.push_back({list.name, r, kNoRow});
    return cells;
}

// The two documents every return lists under the other documents.
inline std::vector<DocRow> ConfirmationSheets()
{
    return {{"所得税申告内容の確認表", 372}, {"保険料控除等の確認表", 374}};
}

// A page list (or page view) and its members.
struct PageList {
    int selected;
    int name;
    int page;
    int variant;
};
inline constexpr PageList kPages70 = {1564, 1565, 1566, 1567};
inline constexpr PageList kPages80 = {1569, 1570, 1571, 1572};
inline constexpr PageList kPages90 = {1574, 1575, 1576, 1577};
inline constexpr PageList kPages100 = {1579, 1580, 1581, 1582};
inline constexpr PageList kPages110 = {1624, 1625, 1626, 1627};
inline constexpr PageList kPages120 = {1629, 1630, 1631, 1632};
inline constexpr PageList kPages130 = {1634, 1635, 1636, 1637};
inline constexpr PageList kPages140 = {1639, 1640, 1641, 1642};
inline constexpr PageList kPages145 = {1644, 1645, 1646, 1647};
inline constexpr PageList kBlueView = {1558, 1559, 1560, 1561};
inline constexpr PageList kWhiteView = {1618, 1619, 1620, 1621};

struct PageRow {
    std::string name;
    int page;
    int variant;
    const char* selected = "TRUE";
};

inline std::vector<RvCell> Pages(const PageList& list, const std::vector<PageRow>& rows)
{
    std::vector<RvCell> cells;
    int r = 0;
    for (const PageRow& p : rows) {
        cells.push_back({list.name, r, Keep(p.name)});
        cells.push_back({list.page, r, Keep(std::to_string(p.page))});
        cells.push_back({list.variant, r, Keep(std::to_string(p.variant))});
        cells.push_back({list.selected, r, p.selected});
        ++r;
    }
    cells.push_back({list.name, r, kNoRow});
    return cells;
}

// The four pages of a blue statement and the two of a white one, keep copies.
inline std::vector<PageRow> BluePages()
{
    return {{"１ページ (控用)", 10, 10},
            {"２ページ (控用)", 20, 10},
            {"３ページ (控用)", 30, 10},
            {"４ページ (控用)", 40, 10}};
}
inline std::vector<PageRow> WhitePages() { return {{"１ページ (控用)", 10, 10}, {"２ページ (控用)", 20, 10}}; }
inline std::vector<PageRow> With(std::vector<PageRow> rows, std::initializer_list<PageRow> more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

}  // namespace prnseltest
