// The form-change dialog D0060: ten lists of the forms a user can jump to,
// one per family of forms, each row with the form's name, its sheet kind and
// the type bit of its page or variant. One control rebuilds all ten from
// scratch whenever the form selection, the statement family chosen in the
// dialog, the residence form of the foreign-national sheets or the data
// behind the firm module's display checks change.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/sheets/RvFZSSheetValidity.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDFunctions.h"

#include <span>

namespace {

// The lists' row groups: name (text), sheet kind and type (numbers).
RV_GROUP(CRvCyohyoChgDlg_D0060_SIStrt, 1870, (1866, 1868, 1869));
RV_GROUP(CRvCyohyoChgDlg_D0060_KUStrt, 1876, (1872, 1874, 1875));
RV_GROUP(CRvCyohyoChgDlg_D0060_FCStrt, 1881, (1877, 1879, 1880));
RV_GROUP(CRvCyohyoChgDlg_D0060_FNStrt, 1886, (1882, 1884, 1885));
RV_GROUP(CRvCyohyoChgDlg_D0060_FZS_R_Strt, 1891, (1887, 1889, 1890));
RV_GROUP(CRvCyohyoChgDlg_D0060_FZS_NR_Strt, 1896, (1892, 1894, 1895));
RV_GROUP(CRvCyohyoChgDlg_D0060_ZMStrt, 1901, (1897, 1899, 1900));
RV_GROUP(CRvCyohyoChgDlg_D0060_DAStrt, 1906, (1902, 1904, 1905));
RV_GROUP(CRvCyohyoChgDlg_D0060_ZEStrt, 1911, (1907, 1909, 1910));
RV_GROUP(CRvCyohyoChgDlg_D0060_ZAStrt, 1916, (1912, 1914, 1915));

// A form offered to a list: its sheet kind, its type bit and, for the firm
// module's sheets, the page whose display check it passes (-1: none).
struct RvFormCandidate {
    RvSinkokusyoKubun kind;
    RvSinkokusyoType type;
    int page = -1;
};

// The type of the compensation allocation sheet (kind 1040) follows the
// residence form: a candidate with this type takes it.
inline constexpr RvSinkokusyoType kCompAllocationType = 0xFFFF;

// The statements of each income family (item 1871): the blue statement's four
// pages and the white statement's two; family 9 is the white statement for
// miscellaneous business income alone (its empty pairs name no form).
inline constexpr RvFormCandidate kStatements5[] = {{70, 1}, {70, 2}, {70, 4}, {70, 8}, {110, 1}, {110, 2}};
inline constexpr RvFormCandidate kStatements6[] = {{80, 1}, {80, 2}, {80, 4}, {80, 8}, {120, 1}, {120, 2}};
inline constexpr RvFormCandidate kStatements7[] = {{90, 1}, {90, 2}, {90, 4}, {90, 8}, {130, 1}, {130, 2}};
inline constexpr RvFormCandidate kStatements8[] = {{100, 1}, {100, 2}, {100, 4}, {100, 8}, {140, 1}, {140, 2}};
inline constexpr RvFormCandidate kStatements9[] = {{145, 1}, {145, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};

// The input sheets of the documents (offered while selected).
inline constexpr RvFormCandidate kInputSheets[] = {{3011, 1}, {3021, 1}, {3031, 1}, {3041, 1}, {3051, 1}, {3061, 1},
                                                   {3071, 1}, {3071, 2}, {3081, 1}, {3091, 1}, {3101, 1}, {3101, 2}};

// The return forms and their attachments (offered while created).
inline constexpr RvFormCandidate kReturnForms[] = {
    {10, 1},   {20, 1},   {30, 1},   {40, 1},   {50, 1},   {60, 1},   {60, 2},   {65, 1},   {65, 2},   {65, 4},
    {150, 1},  {480, 1},  {160, 1},  {170, 1},  {280, 1},  {200, 1},  {440, 1},  {450, 1},  {390, 1},  {217, 1},
    {7013, 1}, {490, 1},  {180, 1},  {235, 1},  {7009, 1}, {410, 1},  {220, 1},  {300, 1},  {310, 1},  {320, 1},
    {420, 1},  {430, 1},  {230, 1},  {470, 1},  {470, 2},  {500, 1},  {7108, 1}, {7001, 1}, {7003, 1}, {7004, 1},
    {7006, 1}, {7007, 1}, {7008, 1}, {7010, 1}, {7011, 1}, {7012, 1}, {7100, 1}, {7014, 1}, {7015, 1}, {7017, 1},
    {7018, 1}, {7019, 1}, {7101, 1}, {7023, 1}, {7024, 1}, {7029, 1}, {7103, 1}, {7032, 1}, {7033, 1}, {7034, 1},
    {7035, 1}, {7037, 1}, {7106, 1}, {7104, 1}, {7081, 1}, {7040, 1}, {7041, 1}, {7045, 1}, {7046, 1}, {7047, 1},
    {7048, 1}, {7049, 1}, {7095, 1}, {7051, 1}, {7053, 1}, {7054, 1}, {7098, 1}, {7099, 1}, {7096, 1}, {7056, 1},
    {7082, 1}, {7083, 1}, {7107, 1}, {7087, 1}, {7097, 1}, {7088, 1}, {7110, 1}, {7112, 1}, {7113, 1}, {7057, 1},
    {7058, 1}, {7090, 1}, {7114, 1}, {7059, 1}, {7111, 1}, {7061, 1}, {7062, 1}, {7063, 1}, {7064, 1}, {7065, 1},
    {7066, 1}, {7067, 1}, {7068, 1}, {7069, 1}};

// The foreign-national sheets; the national and local tax sheets.
inline constexpr RvFormCandidate kForeignSheets[] = {
    {1010, 1}, {1010, 2}, {1070, 1}, {1020, 1}, {1030, 1}, {1030, 2}, {1040, kCompAllocationType},
    {1050, 1}, {1060, 1}, {1060, 2}};
inline constexpr RvFormCandidate kNationalLocalTax[] = {{1080, 1}, {1090, 1}, {1100, 1}, {1200, 1}};

// The firm module's sheets with their pages (RvxFZSSheet), resident and
// non-resident.
inline constexpr RvFormCandidate kFirmResident[] = {
    {4010, 1, 0},  {4010, 2, 1},  {4020, 1, 2},  {4030, 1, 3},  {4040, 1, 4},   {4040, 2, 5},  {4040, 4, 6},
    {4040, 8, 7},  {4050, 1, 8},  {4050, 2, 9},  {4060, 1, 10}, {4070, 1, 11},  {4070, 2, 12}, {4080, 1, 14},
    {4090, 1, 15}, {4090, 2, 16}, {4090, 4, 17}, {4090, 8, 18}, {4090, 16, 19}, {4090, 32, 20}};
inline constexpr RvFormCandidate kFirmNonResident[] = {{4100, 1, 21}, {4110, 1, 22}, {4120, 1, 23}};

// The tax-agent documents, the e-filing documents, the prior-year
// comparisons and the asset statements (offered while selected).
inline constexpr RvFormCandidate kTaxAgentDocuments[] = {{2110, 1}, {2120, 1}, {2130, 1}, {2140, 1}, {2150, 1},
                                                         {2160, 1}, {2170, 1}, {2180, 1}, {2190, 1}};
inline constexpr RvFormCandidate kETaxDocuments[] = {{3110, 1}, {3040, 1}, {3050, 1}, {3060, 1}, {3070, 1}, {3080, 1}};
inline constexpr RvFormCandidate kPriorYear[] = {{370, 1}, {371, 1}, {375, 1}, {376, 1}, {377, 1}};
inline constexpr RvFormCandidate kAssets[] = {{6010, 1}, {6020, 1}, {6040, 1}, {6050, 1}};

// A list: its row group and members.
struct RvFormList {
    int group;
    int name;
    int kind;
    int type;
};

// Item 1917: rebuilds the ten lists. A candidate is offered when the first
// form-selection row of its kind has the list's flag (371 selected or 372
// created) TRUE, a name exists for its kind and type and, for the firm
// module, its page is to be shown; it is appended in the order of the lists.
// Each list's rows are written over the rows it holds (CRvKeptRows), so that
// a list that offers the same forms again tells the dialog of no change.
class CRvCyohyoChgDlg_D0060_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 1917;
    // The form selection, the statement family, the residence form and the
    // items the firm module's display checks read, each once.
    static constexpr int kReads[] = {375,   371,   372,   1871,  24543, 24490, 25977,
                                     26013, 25943, 25939, 25979, 25995, 26006, -1};
    explicit CRvCyohyoChgDlg_D0060_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const RvSinkokusyoType compType = CompAllocationType();
        Rebuild({1876, 1872, 1874, 1875}, 372, StatementsOf(Integer(1871)), compType);
        {
            // The input sheets, then the return forms and attachments.
            const RvFormList sheets = {1870, 1866, 1868, 1869};
            CRvKeptRows rows(Id(sheets.group));
            Offer(rows, sheets, 371, kInputSheets, compType);
            Offer(rows, sheets, 372, kReturnForms, compType);
            rows.End();
        }
        Rebuild({1881, 1877, 1879, 1880}, 372, kForeignSheets, compType);
        Rebuild({1886, 1882, 1884, 1885}, 372, kNationalLocalTax, compType);
        Rebuild({1891, 1887, 1889, 1890}, 372, kFirmResident, compType);
        Rebuild({1896, 1892, 1894, 1895}, 372, kFirmNonResident, compType);
        Rebuild({1901, 1897, 1899, 1900}, 371, kTaxAgentDocuments, compType);
        Rebuild({1906, 1902, 1904, 1905}, 371, kETaxDocuments, compType);
        Rebuild({1911, 1907, 1909, 1910}, 371, kPriorYear, compType);
        Rebuild({1916, 1912, 1914, 1915}, 371, kAssets, compType);
        return 1;
    }

private:
    // The integer of an item at row 0 (cut toward zero); 0 when it is null.
    int Integer(int id)
    {
        const CCmxIsValueBCD v = NumAt(id, 0);
        return v.IsNull() ? 0 : static_cast<int>(v.GetLong());
    }

    // The type of kind 1040: 1 for the residence form NPR (code 0) or PR (1)
    // of the row that item 24543 counts from 1, else 2 (NR, or no such row:
    // an empty 24543 names row -1, which holds no code; a row that does not
    // exist is not read).
    RvSinkokusyoType CompAllocationType()
    {
        const int row = Integer(24543) - 1;
        const int code = row >= 0 && row < CIDObject::zGetArraySize(Id(24490))
                             ? RvxGetGaikokuKyojyukeitaiSentaku(Id(24490), row)
                             : -1;
        return code == 0 || code == 1 ? 1 : 2;
    }

    static std::span<const RvFormCandidate> StatementsOf(int family)
    {
        switch (family) {
        case 5: return kStatements5;
        case 6: return kStatements6;
        case 7: return kStatements7;
        case 8: return kStatements8;
        case 9: return kStatements9;
        default: return {};
        }
    }

    void Rebuild(const RvFormList& list, int flag, std::span<const RvFormCandidate> candidates,
                 RvSinkokusyoType compType)
    {
        CRvKeptRows rows(Id(list.group));
        Offer(rows, list, flag, candidates, compType);
        rows.End();
    }

    void Offer(CRvKeptRows& rows, const RvFormList& list, int flag, std::span<const RvFormCandidate> candidates,
               RvSinkokusyoType compType)
    {
        for (const RvFormCandidate& c : candidates) {
            const RvSinkokusyoType type = c.type == kCompAllocationType ? compType : c.type;
            CString name;
            if (!FlagOfKind(c.kind, flag) || !RvxGetSinkokusyoName(c.kind, type, name))
                continue;
            if (c.page >= 0 && !RvxIsValidFZSSheetDisplay(static_cast<RvxFZSSheet>(c.page)))
                continue;
            if (rows.Next() < 0)
                continue;
            CCmxIsValueString text;
            text = name;
            rows.Text(Id(list.name), text);
            rows.Number(Id(list.kind), CCmxIsValueBCD(c.kind));
            rows.Number(Id(list.type), CCmxIsValueBCD(static_cast<int>(type)));
        }
    }

    // The flag at the first form-selection row that holds the kind; a kind
    // without a row, or an empty flag, is not TRUE.
    int FlagOfKind(RvSinkokusyoKubun kind, int flag)
    {
        const int row = CmxSearchValue(Id(375), CCmxIDSearchKey(CCmxIsValueBCD(kind)), 0);
        if (row < 0)
            return 0;
        const CCmxIsValueBOOL v = FlagAt(flag, row);
        return !v.IsNull() && v == 1 ? 1 : 0;
    }
};

}  // namespace

#include "DataModel/forms/core/DLG/RvDlgD0060.items.inc"
