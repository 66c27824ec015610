// The builder of the income breakdown list of page 2 (both return forms).
#include "DataModel/forms/returns/SISX/RvSISXRules.h"

#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/items/RvReferenceLookups.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "values/CmxStringEdit.h"

#include <vector>

namespace {

// The rows of the income breakdown statement.
constexpr int kStatementRows = 10634;
constexpr int kRowAttribute = 10584;
constexpr int kRowKind = 10588;
constexpr int kRowSubKind = 10590;
constexpr int kRowPayerA = 10592;
constexpr int kRowPayerB = 10594;
constexpr int kRowRevenue = 10609;
constexpr int kRowUpper = 10613;
constexpr int kRowLower = 10617;
// The distribution-time foreign tax statement's figures of its own line.
constexpr int kAdjustedRevenue = 11726;
constexpr int kAdjustedLower = 11727;

struct Line {
    CCmxIsValueString kind, subKind, payer1, payer2;
    CCmxIsValueBCD revenue, upper, lower;
};

bool Listed(const int* ids, int id)
{
    for (const int* p = ids; p && *p != -1; ++p)
        if (*p == id)
            return true;
    return false;
}

bool Counts(RvPage4 when, bool page4)
{
    return when == RvPage4::Any || (when == RvPage4::Selected) == page4;
}

// Return form B's kinds of income in its page's order: the occasional
// income from page 4's set or the income by kind's by the selection of
// page 4; the dividends and the dividends of the special account under the
// distribution-time foreign tax statement from that statement.
constexpr RvBreakdownSource kFormBSources[] = {
    {2, 7834, 7835, 7836, 7841, 7840},
    {4, 7843, 7844, 7845, 7850, 7849},
    {6, 7860, 7861, 7862, 7864, 7863},
    {7, 7866, 7867, 7868, 7871, 7870, RvPage4::Any, 11742, 11745},
    {8, 7879, 7880, 7881, 7884, 7883},
    {9, 7886, 7887, 7888, 7890, 7889},
    {10, 7894, 7895, 7896, 7899, 7898},
    {29, 7901, 7902, 7903, 7905, 7906},
    {13, 8183, 8184, 8185, 8188, 8187, RvPage4::Selected},
    {13, 7960, 7961, 7962, 7965, 7964, RvPage4::NotSelected},
    {21, 8261, 8262, 8263, 8265, 8264},
    {22, 8325, 8326, 8327, 8329, 8328},
    {26, -1, 8338, 8339, 8341, 8342, RvPage4::Any, 11748, 11751},
    {25, 8294, 8295, 8299, 8308, 8307},
};
constexpr int kFormBZeroIsNull[] = {11745, 11751, -1};

}  // namespace

const RvBreakdownLayout kRvFormBBreakdown = {
    9528, 9552, 9554, 9556, 9558, 9560, 9562, 9302, 9305,
    kFormBSources, static_cast<int>(std::size(kFormBSources)), kFormBZeroIsNull, RvOccasional::RevenueAtLeastOne};

void RvSplitPayer(const CCmxIsValueString& payer, CCmxIsValueString& line1, CCmxIsValueString& line2)
{
    line1 = zCmxCutString(payer, 31, 1);
    line2 = zCmxCutString(zCmxCutString(payer, 31, 0), 31, 1);
}

CRvSISXBreakdownCtrl::CRvSISXBreakdownCtrl(const CRvIdMap& map, int id, const int* reads,
                                           const RvBreakdownLayout& layout)
    : CRvCalc(map), m_Layout(&layout)
{
    Register(id, reads);
}

int CRvSISXBreakdownCtrl::Calc()
{
    const RvBreakdownLayout& l = *m_Layout;
    const int columns[] = {l.kind, l.subKind, l.payer1, l.payer2, l.revenue, l.lower};
    const int rows = CIDObject::zGetArraySize(Id(l.kind));
    for (int row = 0; row < rows; ++row)
        for (int column : columns)
            CIDObject::zClearValue(Id(column), row);

    std::vector<Line> lines;
    CCmxIsValueBCD upperSum;
    CCmxIsValueBCD lowerSum;
    const CCmxIsValueBCD zero("0");
    const CCmxIsValueBCD one("1");

    // The detail rows of the statement with a lower figure, for methods 1 and 2.
    auto eachStatementRow = [&](auto&& take) {
        const int count = CIDObject::zGetArraySize(Id(kStatementRows));
        for (int i = 0; i < count; ++i) {
            if (RvxGetGyouZokuseiSentaku(Id(kRowAttribute), i) != 0)
                continue;
            if (NumAt(kRowLower, i).IsNull())
                continue;
            take(i);
        }
    };

    switch (RvxGetSyoKisaiHouhouSentaku(Id(l.method), 0)) {
    case 0: {
        const bool page4 = RvAxChkSinkokusyoKubun(60) != 0;
        const bool adjusted = RvAxChkSinkokusyoKubun(490) != 0;
        for (int s = 0; s < l.sourceCount; ++s) {
            const RvBreakdownSource& src = l.sources[s];
            if (!Counts(src.page4, page4))
                continue;
            const int revenueId = adjusted && src.revenue490 != -1 ? src.revenue490 : src.revenue;
            const int lowerId = adjusted && src.lower490 != -1 ? src.lower490 : src.lower;
            CCmxIsValueBCD lower = NumAt(lowerId, 0);
            if (Listed(l.zeroIsNull, lowerId) && !lower.IsNull() && lower == zero)
                lower = CCmxIsValueBCD();
            const CCmxIsValueBCD revenue = NumAt(revenueId, 0);
            if (lower.IsNull()) {
                if (src.kind != 13)
                    continue;
                const bool enough = l.occasional == RvOccasional::RevenueAboveZero ? !(revenue <= zero)
                                                                                    : !(revenue < one);
                if (!enough)
                    continue;
            }
            Line line;
            line.kind = CCmxIsValueString(RvxGetSyotokuNoSyuruiMeiString(src.kind));
            if (src.subKind != -1)
                line.subKind = TextAt(src.subKind, 0);
            RvSplitPayer(TextAt(src.payer, 0), line.payer1, line.payer2);
            line.revenue = revenue;
            line.upper = NumAt(src.upper, 0);
            line.lower = lower;
            lines.push_back(line);
            upperSum += line.upper;
            lowerSum += line.lower;
        }
        if (adjusted) {
            const CCmxIsValueBCD a = NumAt(kAdjustedRevenue, 0);
            const CCmxIsValueBCD b = NumAt(kAdjustedLower, 0);
            if (!a.IsNull() || !b.IsNull()) {
                Line line;
                line.kind = "(配当等)";
                line.payer1 = "分配時調整外国税額相当額控除の";
                line.payer2 = "明細書のとおり";
                line.revenue = a;
                line.lower = b;
                lines.push_back(line);
                lowerSum += b;
            }
        }
        break;
    }
    case 1:
        eachStatementRow([&](int i) {
            Line line;
            line.kind = TextAt(kRowKind, i);
            line.subKind = TextAt(kRowSubKind, i);
            RvSplitPayer(TextAt(kRowPayerA, i) + TextAt(kRowPayerB, i), line.payer1, line.payer2);
            line.revenue = NumAt(kRowRevenue, i);
            line.upper = NumAt(kRowUpper, i);
            line.lower = NumAt(kRowLower, i);
            lines.push_back(line);
            upperSum += line.upper;
            lowerSum += line.lower;
        });
        break;
    case 2: {
        Line line;
        line.payer1 = "【所得の内訳書参照】";
        lines.push_back(line);
        eachStatementRow([&](int i) {
            upperSum += NumAt(kRowUpper, i);
            lowerSum += NumAt(kRowLower, i);
        });
        break;
    }
    default:
        break;
    }

    // Lines beyond the rows fold into the last row. Without rows nothing is
    // written.
    if (rows > 0) {
        if (static_cast<int>(lines.size()) > rows) {
            Line total;
            total.payer1 = "その他　所得合計";
            for (size_t i = rows - 1; i < lines.size(); ++i) {
                total.revenue += lines[i].revenue;
                total.lower += lines[i].lower;
            }
            lines.resize(rows - 1);
            lines.push_back(total);
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            const int row = static_cast<int>(i);
            CIDObject::zSetStringValue(Id(l.kind), row, lines[i].kind);
            CIDObject::zSetStringValue(Id(l.subKind), row, lines[i].subKind);
            CIDObject::zSetStringValue(Id(l.payer1), row, lines[i].payer1);
            CIDObject::zSetStringValue(Id(l.payer2), row, lines[i].payer2);
            CIDObject::zSetBCDValue(Id(l.revenue), row, lines[i].revenue);
            CIDObject::zSetBCDValue(Id(l.lower), row, lines[i].lower);
        }
    }
    CIDObject::zSetBCDValue(Id(l.upperSum), 0, upperSum);
    CIDObject::zSetBCDValue(Id(l.lowerSum), 0, lowerSum);
    return 1;
}

#include "DataModel/forms/returns/SISX/RvSISXBreakdown.items.inc"
