#include "DataModel/helpers/items/RvPriorYearMatch.h"

namespace {

bool IsBlank(const KamokuData& account) { return account.name.IsNull() && account.amount.IsNull(); }

}  // namespace

std::vector<MatchData> RvxZEHIMatch(std::vector<KamokuData>& first, std::vector<KamokuData>& second)
{
    std::vector<MatchData> lines;
    for (const KamokuData& account : first) {
        if (IsBlank(account))
            continue;
        MatchData line;
        line.name = account.name;
        line.amount1 = account.amount;
        lines.push_back(line);
    }
    // Only the first list's lines take partners; lines added for the second
    // list are never matched with each other.
    const std::size_t firstLines = lines.size();
    for (const KamokuData& account : second) {
        if (IsBlank(account))
            continue;
        bool joined = false;
        for (std::size_t i = 0; i < firstLines; ++i) {
            MatchData& line = lines[i];
            if (line.matched == 0 && line.name == account.name) {
                line.amount2 = account.amount;
                line.matched = 1;
                joined = true;
                break;
            }
        }
        if (!joined) {
            MatchData line;
            line.name = account.name;
            line.amount2 = account.amount;
            line.matched = 1;
            lines.push_back(line);
        }
    }
    return lines;
}

int RvxGetSplitIdx(int accounts, int lines)
{
    if (accounts <= lines)
        return lines;
    if (accounts <= 2 * lines)
        return 2 * lines - accounts;
    return 0;
}
