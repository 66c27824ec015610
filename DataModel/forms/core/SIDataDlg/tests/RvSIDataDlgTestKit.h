// What the tests of the income-detail dialogs share: the income breakdown's
// detail rows as stand-ins (a row group of five rows whose columns a
// scenario sets row by row), and the items of statements and input forms
// that a test gives directly, made as plain inputs in place of their rules.
#pragma once

#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <deque>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

namespace sidlgtest {

using kittest::Join;
using kittest::RvCell;

// The income breakdown's rows as the dialogs' tests give them: the row group
// and the columns the dialogs read, plain inputs in place of the statement's
// items (whose calculated columns would refuse a typed value).
inline kittest::RvStandIn BreakdownStandIn()
{
    return {10634, {10584, 10586, 10590, 10592, 10594, 10609, 10613, 10617, 10625, 10627, 10629, 10631}};
}

inline constexpr const char* kNoRow = "<no item>";

// The rows of the income breakdown that every scenario has; a row whose
// attribute a scenario does not set is no normal detail row.
inline constexpr int kBreakdownRows = 5;

class CRvSIDataDlgTest : public kittest::CRvKitTest {
protected:
    // Runs the scenarios over the family's items, with the given items
    // standing in as plain inputs, the breakdown's rows made and the row
    // groups of the input forms given their rows (group, rows).
    void Scenarios(std::initializer_list<int> standIns, const std::vector<kittest::RvScenario>& scenarios,
                   std::initializer_list<std::pair<int, int>> groups = {})
    {
        m_StandInFirst.assign(standIns.begin(), standIns.end());
        m_StandInFirst.push_back(BreakdownStandIn());
        std::vector<std::pair<int, int>> sized = {{10634, kBreakdownRows}};
        sized.insert(sized.end(), groups.begin(), groups.end());
        RunOn(
            [this, sized] {
                m_Factory->MakeFamilies({"SIDataDlg"});
                for (const auto& [group, rows] : sized) {
                    m_Factory->Make(group);
                    CIDObject::zSetArraySize(group, rows);
                }
            },
            scenarios);
    }
};

// One breakdown row: attribute (0 normal, 1 subtotal, RV_NULL none) and the
// position of its kind in the kind list, then further columns.
inline std::vector<RvCell> Breakdown(int row, const char* attribute, const char* kindPosition,
                                     std::initializer_list<std::pair<int, const char*>> columns = {})
{
    std::vector<RvCell> cells = {{10584, row, attribute}, {10586, row, kindPosition}};
    for (const auto& [id, value] : columns)
        cells.push_back({id, row, value});
    return cells;
}

// A text of n copies of a piece (kept for the life of the program, so that
// a scenario can point at it).
inline const char* Repeat(const char* head, const char* piece, int n)
{
    static std::deque<std::string> kept;  // growing at its end keeps the texts in place
    std::string s = head;
    for (int i = 0; i < n; ++i)
        s += piece;
    kept.push_back(s);
    return kept.back().c_str();
}

}  // namespace sidlgtest
