// The print-selection dialog D0020: the lists of every printable sheet of the
// return, page by page and copy by copy, and the control 1516 that rebuilds
// them from the form selection, the separate-sheet views of the statements
// and the relatives', family employees' and retirement payers' lists.
//
// The print list 1530 holds the return forms, their attachments and the input
// forms under two group headers; the submission list 1546 the submission
// copies; 1555 and 1615 the blue and white statements with their pages in one
// page list per statement kind and their rows of the OCR lists 1587 and 1655.
// The other documents, tax-agent documents, statement records, the payment
// form, the request for correction and the asset statements have lists of
// their own (RvPrnSelD0020Docs.cpp); the settings, the OCR page sets and the
// page views are in RvPrnSelD0020Settings.cpp.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "idlib/CmxIDFunctions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

namespace {

// --- the lists of this source ---------------------------------------------------------------------------

// The print list: selected, display name, sheet kind, page code, copy code,
// icon, group title, row kind (0 a group header, 1 a sheet).
RV_GROUP(CRvDLG_D0020_01010_Struct, 1530, (1523, 1524, 1522, 1525, 1526, 1527, 1528, 1529));
// The submission list: display name, sheet kind, page code, icon.
RV_ITEM(CRvDLG_D0020_02010_Icon, CRvInput<CRvRows<CIDInputNumber>>, 1545, (), "0");
RV_GROUP(CRvDLG_D0020_02010_Struct, 1546, (1543, 1542, 1544, 1545));
// The blue statements (sheet kind, title) and their OCR rows (title, kind).
RV_GROUP(CRvDLG_D0020_03270_Struct, 1555, (1552, 1554));
RV_GROUP(CRvDLG_D0020_04010_Struct, 1587, (1586, 1584));
// The page lists of the blue statements 70, 80, 90, 100: selected, name,
// page code, variant code.
RV_ITEM(CRvDLG_D0020_03280_AI_Sel, CRvInput<CRvRows<CIDInputBOOL>>, 1564, (), RvxGetKUEigyouInitValue);
RV_ITEM(CRvDLG_D0020_03280_AS_Sel, CRvInput<CRvRows<CIDInputBOOL>>, 1569, (), RvxGetKUSonotaInitValue);
RV_ITEM(CRvDLG_D0020_03280_AF_Sel, CRvInput<CRvRows<CIDInputBOOL>>, 1574, (), RvxGetKUFudouInitValue);
RV_ITEM(CRvDLG_D0020_03280_AN_Sel, CRvInput<CRvRows<CIDInputBOOL>>, 1579, (), RvxGetKUNougyouInitValue);
RV_GROUP(CRvDLG_D0020_03280_AI_Struct, 1568, (1564, 1565, 1566, 1567));
RV_GROUP(CRvDLG_D0020_03280_AS_Struct, 1573, (1569, 1570, 1571, 1572));
RV_GROUP(CRvDLG_D0020_03280_AF_Struct, 1578, (1574, 1575, 1576, 1577));
RV_GROUP(CRvDLG_D0020_03280_AN_Struct, 1583, (1579, 1580, 1581, 1582));
// The white statements and their OCR rows (kind, title both).
RV_GROUP(CRvDLG_D0020_11290_Struct, 1615, (1613, 1614));
RV_GROUP(CRvDLG_D0020_12060_Struct, 1655, (1653, 1654));
// The page lists of the white statements 110, 120, 130, 140, 145.
RV_GROUP(CRvDLG_D0020_11280_SI_Struct, 1628, (1624, 1625, 1626, 1627));
RV_GROUP(CRvDLG_D0020_11280_SS_Struct, 1633, (1629, 1630, 1631, 1632));
RV_GROUP(CRvDLG_D0020_11280_SF_Struct, 1638, (1634, 1635, 1636, 1637));
RV_GROUP(CRvDLG_D0020_11280_SN_Struct, 1643, (1639, 1640, 1641, 1642));
RV_GROUP(CRvDLG_D0020_11280_SZ_Struct, 1648, (1644, 1645, 1646, 1647));

// --- how each sheet kind is listed ----------------------------------------------------------------------

// What a created sheet of a kind adds. "Name" is the sheet's name for the
// type of its page (64, 128, 256 for pages 1 to 3), "title" its name for 4096.
enum class RvPrintRule {
    ReturnForm,         // by page while the names exist (page 1 first): the print list with the keep
                        // suffix and the submission list with the submission suffix
    HousingLoan,        // kind 200: resident-tax and keep copies and the submission copy of pages 1 and
                        // 2, then the joint-debt annex (page 25) without suffix
    SheetPage,          // the print list, name, page 10
    SheetWhole,         // the print list, name, page 200
    SheetWholeForeign,  // the same; kind 7013 adds the foreign-source income sheet 5010 (mode 3)
    BlueStatement,      // the statement steps, four pages
    WhiteStatement,     // the statement steps, two pages
    OtherDocument,      // list 1667, name; kind 460 adds the payment forms
    TaxAgent,           // list 1674, name
    StatementRecord,    // list 1681, name, while the sheet is selected
    InputForm,          // a pending input form, title, page 10, while the sheet is selected
    InputFormWhole,     // the same with page 200
    AssetStatement,     // lists 1702 and 1708 with the fixed keep and submission suffixes
    Correction,         // list 1695, title
};

struct RvPrintKinds {
    RvPrintRule rule;
    int pages;         // the pages of a return form
    const int* kinds;  // ended by -1
};

// clang-format off
inline constexpr int kReturnForms1[] = {10, 20, 30, 40, 50, -1};
inline constexpr int kReturnForms2[] = {60, -1};
inline constexpr int kReturnForms3[] = {65, -1};
inline constexpr int kHousingLoan[] = {200, -1};
inline constexpr int kSheetsByPage[] = {
    150,  180,  280,  390,  410,  420,  440,  450,  480,  490,  500,  7001, 7003, 7006, 7008, 7009, 7010, 7011,
    7012, 7014, 7015, 7017, 7018, 7019, 7023, 7032, 7033, 7034, 7035, 7037, 7040, 7041, 7047, 7048, 7049, 7051,
    7053, 7054, 7056, 7057, 7059, 7061, 7062, 7064, 7065, 7066, 7067, 7068, 7069, 7081, 7082, 7083, 7087, 7088,
    7090, 7095, 7096, 7097, 7098, 7099, 7101, 7103, 7104, 7106, 7107, 7110, 7112, 7113, 7114, -1};
inline constexpr int kSheetsWhole[] = {160, 170, 217, 220, 230, 235, 300, 310, 320, 430, 470, -1};
inline constexpr int kSheetsWholeForeign[] = {7004, 7007, 7013, 7024, 7029, 7045, 7046, 7058, 7063, 7100, 7108, 7111, -1};
inline constexpr int kBlueStatements[] = {70, 80, 90, 100, -1};
inline constexpr int kWhiteStatements[] = {110, 120, 130, 140, 145, -1};
inline constexpr int kOtherDocuments[] = {330, 340, 370, 371, 375, 376, 377, 460, -1};
inline constexpr int kTaxAgentDocuments[] = {2110, 2120, 2130, 2140, 2150, 2160, 2170, 2180, 2190, -1};
inline constexpr int kStatementRecords[] = {3040, 3050, 3060, 3070, 3080, 3110, -1};
inline constexpr int kInputForms[] = {3011, 3021, 3031, 3041, 3051, 3061, 3081, 3091, -1};
inline constexpr int kInputFormsWhole[] = {3071, 3101, -1};
inline constexpr int kAssetStatements[] = {6010, 6020, 6040, 6050, -1};
inline constexpr int kCorrections[] = {8010, -1};

// The 147 kinds in 16 rows; a kind in no row adds nothing.
inline constexpr RvPrintKinds kPrintKinds[] = {
    {RvPrintRule::ReturnForm, 1, kReturnForms1},
    {RvPrintRule::ReturnForm, 2, kReturnForms2},
    {RvPrintRule::ReturnForm, 3, kReturnForms3},
    {RvPrintRule::HousingLoan, 0, kHousingLoan},
    {RvPrintRule::SheetPage, 0, kSheetsByPage},
    {RvPrintRule::SheetWhole, 0, kSheetsWhole},
    {RvPrintRule::SheetWholeForeign, 0, kSheetsWholeForeign},
    {RvPrintRule::BlueStatement, 0, kBlueStatements},
    {RvPrintRule::WhiteStatement, 0, kWhiteStatements},
    {RvPrintRule::OtherDocument, 0, kOtherDocuments},
    {RvPrintRule::TaxAgent, 0, kTaxAgentDocuments},
    {RvPrintRule::StatementRecord, 0, kStatementRecords},
    {RvPrintRule::InputForm, 0, kInputForms},
    {RvPrintRule::InputFormWhole, 0, kInputFormsWhole},
    {RvPrintRule::AssetStatement, 0, kAssetStatements},
    {RvPrintRule::Correction, 0, kCorrections},
};

// The statements: their list, OCR list and page list, their annex and their
// separate sheets (detail rows, the sheet's source rows, the members that do
// not tell whether a row is used, the sheet's kind and variant code).
inline constexpr RvStatementPages kStatements[] = {
    {70, 4, {1555, 1554, 1552}, {1587, 1586, 1584}, {1568, 1565, 1566, 1567}, {350, 200, 410},
     {{3624, 5845, {3618, 3625, -1}, 260, 110}, {-1, -1, {-1}, 0, 0}}},
    {80, 4, {1555, 1554, 1552}, {1587, 1586, 1584}, {1573, 1570, 1571, 1572}, {350, 200, 420},
     {{3660, 6846, {3654, 3661, -1}, 260, 120}, {-1, -1, {-1}, 0, 0}}},
    {90, 4, {1555, 1554, 1552}, {1587, 1586, 1584}, {1578, 1575, 1576, 1577}, {510, 10, 500},
     {{3696, 6893, {3690, 3697, -1}, 260, 130}, {3838, 5895, {3839, -1}, 270, 300}}},
    {100, 4, {1555, 1554, 1552}, {1587, 1586, 1584}, {1583, 1580, 1581, 1582}, {-1, 0, 0},
     {{3732, 6940, {3726, 3733, -1}, 260, 140}, {-1, -1, {-1}, 0, 0}}},
    {110, 2, {1615, 1614, 1613}, {1655, 1654, 1653}, {1628, 1625, 1626, 1627}, {360, 200, 430},
     {{3624, 6987, {3618, 3625, -1}, 260, 210}, {-1, -1, {-1}, 0, 0}}},
    {120, 2, {1615, 1614, 1613}, {1655, 1654, 1653}, {1633, 1630, 1631, 1632}, {360, 200, 440},
     {{3660, 7030, {3654, 3661, -1}, 260, 220}, {-1, -1, {-1}, 0, 0}}},
    {130, 2, {1615, 1614, 1613}, {1655, 1654, 1653}, {1638, 1635, 1636, 1637}, {510, 10, 500},
     {{3696, 7073, {3690, 3697, -1}, 260, 230}, {3838, 7209, {3839, -1}, 270, 310}}},
    {140, 2, {1615, 1614, 1613}, {1655, 1654, 1653}, {1643, 1640, 1641, 1642}, {-1, 0, 0},
     {{3732, 7120, {3726, 3733, -1}, 260, 240}, {-1, -1, {-1}, 0, 0}}},
    {145, 2, {1615, 1614, 1613}, {1655, 1654, 1653}, {1648, 1645, 1646, 1647}, {-1, 0, 0},
     {{3768, 7163, {3762, 3769, -1}, 260, 245}, {-1, -1, {-1}, 0, 0}}},
};
// clang-format on

// The lists rebuilt, in this order; the three OCR page sets are reset at the
// end.
inline constexpr int kListsEmptied[] = {1530, 1546, 1555, 1568, 1573, 1578, 1583, 1587, 1615, 1628, 1633,
                                        1638, 1643, 1648, 1655, 1674, 1681, 1695, 1702, 1708, 1667, 1688};
// Of those, the lists that the pruning of empty pages and the page views
// follow (RvPrnSelD0020Settings.cpp): the statement lists and the statements'
// page lists. Every rebuild writes them from nothing, so that those controls
// run after each rebuild, which gives the page flags they cleared back.
inline constexpr int kListsFollowed[] = {1555, 1568, 1573, 1578, 1583, 1615, 1628, 1633, 1638, 1643, 1648};

// The OCR page sets, whose rows are fixed: the blue statements' uncut and
// cut pages and the white statements' pages.
struct RvFixedRows {
    int list;
    int rows;
};
inline constexpr RvFixedRows kOcrPageSets[] = {{1592, 2}, {1595, 4}, {1659, 2}};

// A list with a sheet kind, a selected flag, a name, page and copy codes and
// an icon (lists 1667 to 1702), and its members.
struct RvDocumentList {
    int list;
    int kind;
    int name;
    int page;
    int copy;
};
inline constexpr RvDocumentList kOtherDocumentList = {1667, 1661, 1663, 1664, 1665};
inline constexpr RvDocumentList kTaxAgentList = {1674, 1668, 1670, 1671, 1672};
inline constexpr RvDocumentList kStatementRecordList = {1681, 1675, 1677, 1678, 1679};
inline constexpr RvDocumentList kPaymentFormList = {1688, 1682, 1684, 1685, 1686};
inline constexpr RvDocumentList kCorrectionList = {1695, 1689, 1691, 1692, 1693};
inline constexpr RvDocumentList kAssetKeepList = {1702, 1696, 1698, 1699, 1700};

// The name of a kind for a type; false when the kind has none.
bool NameOf(int kind, RvSinkokusyoType type, CString& name) { return RvxGetSinkokusyoName(kind, type, name) != 0; }
bool TitleOf(int kind, CString& title) { return NameOf(kind, RvSinkokusyoTypeWhole, title); }

// The keep-copy page types, page 1 to 3.
inline constexpr RvSinkokusyoType kPageTypes[] = {RvSinkokusyoTypeHikae1, RvSinkokusyoTypeHikae2,
                                                  RvSinkokusyoTypeHikae3};

// The detail rows that the separate sheets continue: each family's first
// and last item, its row group among them (not read itself).
struct RvDetailRows {
    int first;
    int last;
    int group;
};
inline constexpr RvDetailRows kSheetDetailRows[] = {{3590, 3625, 3624}, {3626, 3661, 3660}, {3662, 3697, 3696},
                                                    {3698, 3733, 3732}, {3734, 3769, 3768}, {3800, 3839, 3838}};

constexpr bool IsSheetDetailGroup(int group)
{
    for (const RvDetailRows& d : kSheetDetailRows)
        if (d.group == group)
            return true;
    return false;
}

constexpr bool EverySheetsRowsListed()
{
    for (const RvStatementPages& s : kStatements)
        for (const RvSeparateSheet& sheet : s.sheets)
            if (sheet.rows != -1 && !IsSheetDetailGroup(sheet.rows))
                return false;
    return true;
}
static_assert(EverySheetsRowsListed(), "a separate sheet continues rows that kSheetDetailRows does not list");

constexpr std::size_t kDetailReads = [] {
    std::size_t n = 0;
    for (const RvDetailRows& d : kSheetDetailRows)
        n += static_cast<std::size_t>(d.last - d.first);  // every item but the group
    return n;
}();

// A read list (-1-ended) of the given IDs followed by the members of the
// detail rows.
template <std::size_t N>
constexpr std::array<int, N + kDetailReads + 1> WithDetailRows(const int (&own)[N])
{
    std::array<int, N + kDetailReads + 1> reads{};
    std::size_t at = 0;
    for (int id : own)
        reads[at++] = id;
    for (const RvDetailRows& d : kSheetDetailRows)
        for (int id = d.first; id <= d.last; ++id)
            if (id != d.group)
                reads[at++] = id;
    reads[at] = -1;
    return reads;
}

// Item 1516: rebuilds every list from scratch. The rows of a list that no
// other control follows are written in order over the rows it holds
// (CRvKeptRows): a row's members that it does not write take their initial
// values (selected TRUE, icon 0), as in a new row, so the choices made in
// the rows return to them at every rebuild, while a list that lists the same
// sheets again tells the view of no change.
class CRvDLG_D0020_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 1516;
    // The form selection, the separate-sheet views, the relatives' and
    // family employees' lists, the retirement payers' list; then what the
    // views and lists write (the views' source rows, the lists' rows), since
    // a control's run alone changes no value that would rebuild the lists;
    // then the members of the detail rows that the separate sheets continue,
    // whose values tell whether a sheet is in use (RvLastUsedSheetRow).
    static constexpr int kOwnReads[] = {371,  372,  375,  6907, 6860, 6954, 14821, 14832, 9676,  5859,  7216,  14843,
                                        7087, 6997, 7040, 7130, 7173, 5902, 17703, 17761, 14820, 14831, 14842, 5845,
                                        6846, 6893, 6940, 6987, 7030, 7073, 7120,  7163,  5895,  7209};
    static constexpr auto kReads = WithDetailRows(kOwnReads);
    explicit CRvDLG_D0020_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads.data()); }

protected:
    int Calc() override
    {
        // A list or item of a form that is not in the return reads as empty.
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        std::vector<int> rebuilt;
        for (int list : kListsEmptied) {
            if (std::find(std::begin(kListsFollowed), std::end(kListsFollowed), list) != std::end(kListsFollowed))
                CIDObject::zRemoveIDObject(Id(list), -1);
            rebuilt.push_back(Id(list));
        }
        CRvKeptLists lists(rebuilt);
        m_Lists = &lists;
        m_Pending.clear();
        m_Returns = RvDxGetNamedText("D0020_01010_004", "申告書及び添付書類");
        m_InputForms = RvDxGetNamedText("D0020_01010_005", "入力用帳票");
        AddPrintRow(m_Returns, -1, -1, -1, m_Returns, 0);

        const int rows = RowCount(376);
        for (int r = 0; r < rows; ++r) {
            if (!IsTrueAt(372, r))
                continue;
            AddSheet(NumAt(375, r).GetInt(), r);
        }

        CString title;
        if ((RowCount(14820) > 0 || RowCount(14831) > 0) && TitleOf(240, title))
            AddPrintRow(title, 240, 10, 10);
        if (RowCount(14842) > 0 && TitleOf(250, title))
            AddPrintRow(title, 250, 10, 10);
        if (TitleOf(380, title))
            AddPrintRow(title, 380, 200, 10);
        if (TitleOf(372, title))
            AddDocumentRow(kOtherDocumentList, title, 372, 10, 10);
        if (TitleOf(374, title))
            AddDocumentRow(kOtherDocumentList, title, 374, 10, 10);
        if (!m_Pending.empty()) {
            AddPrintRow(m_InputForms, -1, -1, -1, m_InputForms, 0);
            for (const Pending& p : m_Pending)
                AddPrintRow(p.title, p.kind, p.page, 10, m_InputForms, 1);
        }
        if (RowCount(17761) > 0 && TitleOf(520, title))
            AddPrintRow(title, 520, 10, 10, m_InputForms, 1);
        lists.End();
        m_Lists = nullptr;

        // Their rows as new rows have them.
        for (const RvFixedRows& f : kOcrPageSets) {
            CRvKeptRows rows(Id(f.list));
            for (int r = 0; r < f.rows; ++r)
                rows.Next();
            rows.End();
        }
        return 1;
    }

private:
    struct Pending {
        CString title;
        int kind;
        int page;
    };

    int RowCount(int id) const
    {
        const int n = CIDObject::zGetArraySize(Id(id));
        return n < 0 ? 0 : n;
    }
    int IsTrueAt(int id, int row)
    {
        const CCmxIsValueBOOL v = FlagAt(id, row);
        return !v.IsNull() && v == 1 ? 1 : 0;
    }

    // The rows a created sheet adds, by the rule of its kind.
    void AddSheet(int kind, int row)
    {
        for (const RvPrintKinds& k : kPrintKinds)
            for (const int* p = k.kinds; *p != -1; ++p)
                if (*p == kind) {
                    AddSheet(k, kind, row);
                    return;
                }
    }

    void AddSheet(const RvPrintKinds& k, int kind, int row)
    {
        CString name;
        switch (k.rule) {
        case RvPrintRule::ReturnForm: AddReturnForm(kind, k.pages); return;
        case RvPrintRule::HousingLoan: AddHousingLoan(); return;
        case RvPrintRule::SheetPage:
            if (NameOf(kind, RvSinkokusyoTypeHikae1, name))
                AddPrintRow(name, kind, 10, 10);
            return;
        case RvPrintRule::SheetWhole:
        case RvPrintRule::SheetWholeForeign:
            if (NameOf(kind, RvSinkokusyoTypeHikae1, name))
                AddPrintRow(name, kind, 200, 10);
            // The foreign-source income sheet goes with the residents' foreign
            // tax credit statement, whether or not that has a name.
            if (kind == 7013 && RvxGetCustomMode() == RvxCustomModeForeignTax03 &&
                NameOf(5010, RvSinkokusyoTypeHikae1, name))
                AddPrintRow(name, 5010, 10, 10);
            return;
        case RvPrintRule::BlueStatement:
        case RvPrintRule::WhiteStatement: AddStatementPageRows(kind); return;
        case RvPrintRule::OtherDocument: AddOtherDocument(kind); return;
        case RvPrintRule::TaxAgent:
            if (NameOf(kind, RvSinkokusyoTypeHikae1, name))
                AddDocumentRow(kTaxAgentList, name, kind, 10, 10);
            return;
        case RvPrintRule::StatementRecord:
            if (IsTrueAt(371, row) && NameOf(kind, RvSinkokusyoTypeHikae1, name))
                AddDocumentRow(kStatementRecordList, name, kind, 10, 10);
            return;
        case RvPrintRule::InputForm:
        case RvPrintRule::InputFormWhole:
            if (IsTrueAt(371, row) && TitleOf(kind, name))
                m_Pending.push_back({name, kind, k.rule == RvPrintRule::InputForm ? 10 : 200});
            return;
        case RvPrintRule::AssetStatement:
            if (NameOf(kind, RvSinkokusyoTypeHikae1, name)) {
                AddDocumentRow(kAssetKeepList, name + " (控用)", kind, 10, 10);
                AddAssetSubmission(name + " (提出用)", kind);
            }
            return;
        case RvPrintRule::Correction:
            if (TitleOf(kind, name))
                AddDocumentRow(kCorrectionList, name, kind, 10, 10);
            return;
        }
    }

    // A return form: page 1 while it has a name, then each further page that
    // has one.
    void AddReturnForm(int kind, int pages)
    {
        const CString& keep = RvDxGetNamedText("D0020_01010_003", " (控用)");
        const CString& submission = RvDxGetNamedText("D0020_02010_002", " (提出用)");
        for (int p = 0; p < pages; ++p) {
            CString name;
            if (!NameOf(kind, kPageTypes[p], name)) {
                if (p == 0)
                    return;
                continue;
            }
            AddPrintRow(name + keep, kind, (p + 1) * 10, 10);
            AddSubmissionRow(name + submission, kind, (p + 1) * 10);
        }
    }

    // The housing-loan statement: its two pages each when named, then the
    // annex for joint debts.
    void AddHousingLoan()
    {
        const CString& resident = RvDxGetNamedText("D0020_01010_002", " (住民税用)");
        const CString& keep = RvDxGetNamedText("D0020_01010_003", " (控用)");
        const CString& submission = RvDxGetNamedText("D0020_02010_002", " (提出用)");
        for (int p = 0; p < 2; ++p) {
            CString name;
            if (!NameOf(200, kPageTypes[p], name))
                continue;
            const int page = (p + 1) * 10;
            AddPrintRow(name + resident, 200, page, 30);
            AddPrintRow(name + keep, 200, page, 10);
            AddSubmissionRow(name + submission, 200, page);
        }
        CString annex;
        if (NameOf(200, RvSinkokusyoTypeHikae3, annex))
            AddPrintRow(annex, 200, 25, 10);
    }

    // The statement steps: the statement with its pages, then its annex and
    // the separate sheets in use (a sheet whose shown detail rows hold a
    // changed input, RvLastUsedSheetRow); nothing more when a page is missing.
    int AddStatementPageRows(int kind)
    {
        for (const RvStatementPages& s : kStatements)
            if (s.kind == kind)
                return RvListStatementPages(s, *m_Lists);
        return 0;
    }

    // The other documents; the payment form also goes to list 1688, and the
    // non-residents' payment form follows it while that is selected.
    void AddOtherDocument(int kind)
    {
        CString name;
        if (!NameOf(kind, RvSinkokusyoTypeHikae1, name))
            return;
        AddDocumentRow(kOtherDocumentList, name, kind, 10, 10);
        if (kind != 460)
            return;
        AddDocumentRow(kPaymentFormList, name, 460, 10, 50);
        const CCmxIsValueBOOL nr = CmxLookupValueBOOL(Id(375), CCmxIDSearchKey(CCmxIsValueBCD(5020)), Id(371));
        if (!nr.IsNull() && nr == 1 && NameOf(5020, RvSinkokusyoTypeHikae1, name))
            AddDocumentRow(kOtherDocumentList, name, 5020, 10, 10);
    }

    // Moves to the next row of a list; false when it takes none.
    CRvKeptRows* Next(int list)
    {
        CRvKeptRows& rows = (*m_Lists)[Id(list)];
        return rows.Next() >= 0 ? &rows : nullptr;
    }
    void SetText(CRvKeptRows& rows, int id, const CString& text) { rows.Text(Id(id), CCmxIsValueString(text)); }
    void SetNumber(CRvKeptRows& rows, int id, int value) { rows.Number(Id(id), CCmxIsValueBCD(value)); }

    // A sheet of the print list under the first group title.
    void AddPrintRow(const CString& name, int kind, int page, int copy)
    {
        AddPrintRow(name, kind, page, copy, m_Returns, 1);
    }
    // A print-list row under the group title, of the row kind (0 a header,
    // which has no icon).
    void AddPrintRow(const CString& name, int kind, int page, int copy, const CString& group, int rowKind)
    {
        CRvKeptRows* rows = Next(1530);
        if (!rows)
            return;
        SetText(*rows, 1524, name);
        SetNumber(*rows, 1522, kind);
        SetNumber(*rows, 1525, page);
        SetNumber(*rows, 1526, copy);
        SetText(*rows, 1528, group);
        SetNumber(*rows, 1529, rowKind);
        if (rowKind == 0)
            rows->Null(Id(1527));
    }

    void AddSubmissionRow(const CString& name, int kind, int page)
    {
        CRvKeptRows* rows = Next(1546);
        if (!rows)
            return;
        SetText(*rows, 1543, name);
        SetNumber(*rows, 1542, kind);
        SetNumber(*rows, 1544, page);
    }

    void AddDocumentRow(const RvDocumentList& list, const CString& name, int kind, int page, int copy)
    {
        CRvKeptRows* rows = Next(list.list);
        if (!rows)
            return;
        SetNumber(*rows, list.kind, kind);
        SetText(*rows, list.name, name);
        SetNumber(*rows, list.page, page);
        SetNumber(*rows, list.copy, copy);
    }

    // The asset statements' submission copies: name, kind, page (no copy code).
    void AddAssetSubmission(const CString& name, int kind)
    {
        CRvKeptRows* rows = Next(1708);
        if (!rows)
            return;
        SetNumber(*rows, 1703, kind);
        SetText(*rows, 1704, name);
        SetNumber(*rows, 1706, 10);
    }

    CString m_Returns;     // the first group's title
    CString m_InputForms;  // the input forms' group title
    std::vector<Pending> m_Pending;
    CRvKeptLists* m_Lists = nullptr;  // the lists of the running Calc
};

}  // namespace

// Generic members of the lists.
RV_MAKE(1523, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))     // print list: selected
RV_MAKE(1527, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))  // print list: icon
RV_MAKE(1624, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))     // white page lists: selected
RV_MAKE(1629, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1634, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1639, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1644, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/PrnSel/RvPrnSelD0020.items.inc"
