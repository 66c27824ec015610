// The depreciation separate sheet "減価償却費の計算(別紙)": the depreciation
// rows that a statement page does not print, one sheet row each, with the
// totals of five amount columns at its foot.
//
// The sheet of the blue business statement (5818 to 5864, rows from the
// business depreciation rows 3590 to 3625, entry-method choice 4091 of page 3)
// is written here; the eight other statements that print depreciation rows
// have offset copies of it. A copy moves the sheet's items to its own first
// item T (the item 5818 + k is T + k; in the copies without e-filing items,
// which lack the four items k = 28 to 31, the items from k = 32 on are
// T + k - 4), the detail rows to its own family and the choice to its page's
// choice. What else differs by copy is in the table of copies below, which
// the sheet's control, its total of the ordinary depreciation and its ratio
// heading read for the copy they belong to; the row groups of the copies
// whose members differ are in KUTE_GEN_Rows.cpp.
//
// Plain items (kind map): the copied columns that carry no format of their
// own, the statement row index 5845, the unread flag 5858, the page count
// 5860 and the two closing texts 5863 and 5864. Every run of the control
// rebuilds the rows, so a value typed into a sheet row lasts until the next
// run.
#include "DataModel/forms/kit/RvKitControls.h"
#include "values/CmxStringEdit.h"

#include <array>

namespace {

// --- the copies --------------------------------------------------------------------------------------

// One copy of the sheet: its first item, the first item of its detail rows,
// its page's entry-method choice, the rows the page keeps for codes 0 and 1,
// the two lines of its ratio column's heading and whether its rows carry
// e-filing items.
struct RvDeprSheetCopy {
    int first;
    int detailRows;
    int choice;
    RvKeptRows kept;
    const char* heading1;
    const char* heading2;
    bool eTax;
};

// clang-format off
inline constexpr RvDeprSheetCopy kCopies[] = {
    {5818, 3590, 4091, {7, 6, 0}, "事業専", "用割合", true},    // KUTE_GEN: blue business, page 3
    {6819, 3626, 6439, {7, 6, 0}, "事業専", "用割合", true},    // KUTE_AIS_GEN: blue other income, page 3
    {6866, 3662, 4419, {12, 11, 0}, "貸付", "割合", true},      // KUTE_AF_GEN: blue real estate, page 3
    {6913, 3698, 4813, {11, 10, 0}, "事業専", "用割合", true},  // KUTE_AN_GEN: blue agriculture, page 3
    {6960, 3590, 5123, {6, 5, 0}, "事業専", "用割合", false},   // KUTE_SIE_GEN: white business, page 2
    {7003, 3626, 6750, {6, 5, 0}, "事業専", "用割合", false},   // KUTE_SIS_GEN: white other income, page 2
    {7046, 3662, 5330, {7, 6, 0}, "貸付", "割合", true},        // KUTE_SF_GEN: white real estate, page 2
    {7093, 3698, 5556, {5, 4, 0}, "事業専", "用割合", false},   // KUTE_SN_GEN: white agriculture, page 2
    {7136, 3734, 5749, {6, 5, 0}, "事業専", "用割合", false},   // KUTE_SIZ_GEN: white miscellaneous business, page 2
};
// clang-format on
constexpr int kCopyCount = static_cast<int>(sizeof kCopies / sizeof kCopies[0]);

// The copy that an item made with the map belongs to: the one whose choice
// the map moves 4091 to.
const RvDeprSheetCopy& CopyOf(const CRvIdMap& map)
{
    for (const RvDeprSheetCopy& c : kCopies)
        if (c.choice == map(4091))
            return c;
    return kCopies[0];
}

// --- the rows ------------------------------------------------------------------------------------------

// The copied columns, sheet item from detail item, in the order they are
// copied: the left column of the copy table top to bottom, then the right.
inline constexpr RvColumn kSheetColumns[] = {{5818, 3590, RvTextColumn},
                                             {5819, 3591, RvAmountColumn},
                                             {5821, 3592, RvTextColumn},
                                             {5822, 3593, RvAmountColumn},
                                             {5823, 3594, RvAmountColumn},
                                             {5824, 3595, RvAmountColumn},
                                             {5825, 3597, RvAmountColumn},
                                             {5826, 3598, RvAmountColumn},
                                             {5827, 3600, RvAmountColumn},
                                             {5829, 3604, RvAmountColumn},
                                             {5830, 3606, RvTextColumn},
                                             {5831, 3607, RvTextColumn},
                                             {5832, 3605, RvTextColumn},
                                             {5833, 3611, RvAmountColumn},
                                             {5834, 3614, RvAmountColumn},
                                             {5835, 3615, RvTextColumn},
                                             {5836, 3616, RvAmountColumn},
                                             {5837, 3617, RvAmountColumn},
                                             {5838, 3618, RvAmountColumn},
                                             {5839, 3619, RvAmountColumn},
                                             {5841, 3620, RvAmountColumn},
                                             {5842, 3621, RvAmountColumn},
                                             {5843, 3622, RvTextColumn},
                                             {5844, 3623, RvTextColumn},
                                             {-1, -1, 0}};

// The method text 5828 from the detail row's method choice 3601 and name
// 3602; a lump-sum row loses its month 5824, and a row in the equal spreading
// of its last 5 % its method text, life and rates (the upper rate line 5830
// stays).
inline constexpr RvMethodColumn kSheetMethod = {3601, 3602, 5828, 5824, {5828, 5829, 5831, 5832, -1}};

constexpr std::array<RvSheetRows, kCopyCount> SheetsOfTheCopies()
{
    std::array<RvSheetRows, kCopyCount> sheets{};
    for (int i = 0; i < kCopyCount; ++i)
        sheets[i] = {kSheetColumns, 3624, 5850, 4091, kCopies[i].kept, 5845, &kSheetMethod};
    return sheets;
}
inline constexpr std::array<RvSheetRows, kCopyCount> kSheets = SheetsOfTheCopies();

const RvSheetRows& SheetOf(const CRvIdMap& map) { return kSheets[&CopyOf(map) - kCopies]; }

// Item 5859: the control that rebuilds the sheet's rows from the detail rows
// the page does not keep.
class CRvKUTE_GEN_ViewCtrl : public CRvSheetRows<CCmxIDCtrl> {
public:
    static constexpr int kId = 5859;
    static constexpr int kReads[] = {3590, 3591, 3592, 3593, 3594, 3595, 3597, 3598, 3599, 3600, 3601, 3602,
                                     3604, 3606, 3607, 3605, 3611, 3614, 3615, 3616, 3617, 3618, 3619, 3620,
                                     3621, 3622, 3623, 3624, 4091, 3601, 3596, 10,   3599, 3597, 168, -1};
    explicit CRvKUTE_GEN_ViewCtrl(const CRvIdMap& map = kRvSameIds) : CRvSheetRows(map, kId, kReads, SheetOf(map)) {}
};

RV_ITEM(CRvKUTE_GEN_00020_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5820, (5819));
RV_ITEM(CRvKUTE_GEN_00140_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5840, (5839));

// Item 5846: the asset name as e-filing measures it, without blanks; an empty
// text while the name is null.
class CRvKUTE_GEN_Genka_M01_I001_eTaxVal : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 5846;
    static constexpr int kReads[] = {5818, -1};
    explicit CRvKUTE_GEN_Genka_M01_I001_eTaxVal(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueString name = Text(5818);
        m_Value = CCmxIsValueString(name.IsNull() ? CString() : CmxTrimSpaceString(name));
        return 1;
    }
};

RV_ITEM(CRvKUTE_GEN_Genka_M01_I001_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 5847, (5846));
RV_ITEM(CRvKUTE_GEN_Genka_M01_I002_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 5848, (5843, 5844), RvETax::Join);
RV_ITEM(CRvKUTE_GEN_Genka_M01_I002_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 5849, (5848));

// Item 5850: the row group (the copies of the other income rows keep this
// order; the others have theirs in KUTE_GEN_Rows.cpp).
RV_GROUP(CRvKUTE_GEN_Genka_Struct, 5850,
         (5818, 5819, 5820, 5821, 5822, 5823, 5824, 5825, 5826, 5827, 5828, 5829, 5832, 5830, 5831, 5833, 5834, 5835,
          5836, 5837, 5838, 5839, 5840, 5841, 5842, 5843, 5844, 5845, 5846, 5847, 5848, 5849));

// --- the foot and the heading ----------------------------------------------------------------------------

// Items 5851 and 5852: the two lines of the ratio column's heading.
class CRvKUTE_GEN_00132 : public CRvConst<CIDCalcString> {
public:
    static constexpr int kId = 5851;
    explicit CRvKUTE_GEN_00132(const CRvIdMap& map = kRvSameIds) : CRvConst(map, kId, nullptr, CopyOf(map).heading1) {}
};

class CRvKUTE_GEN_00134 : public CRvConst<CIDCalcString> {
public:
    static constexpr int kId = 5852;
    explicit CRvKUTE_GEN_00134(const CRvIdMap& map = kRvSameIds) : CRvConst(map, kId, nullptr, CopyOf(map).heading2) {}
};

// Item 5853: the ordinary depreciation of the rows the page does not keep,
// summed from the detail rows themselves (not from the sheet's split lines).
class CRvKUTE_GEN_00190 : public CRvRowsNotKept<CIDCalcNumber> {
public:
    static constexpr int kId = 5853;
    static constexpr int kReads[] = {4091, 3613, -1};
    explicit CRvKUTE_GEN_00190(const CRvIdMap& map = kRvSameIds) : CRvRowsNotKept(map, kId, kReads, CopyOf(map).kept) {}
};

RV_ITEM(CRvKUTE_GEN_00200, CRvRowSum, 5854, (5837));
RV_ITEM(CRvKUTE_GEN_00210, CRvRowSum, 5855, (5838));
RV_ITEM(CRvKUTE_GEN_00220, CRvRowSum, 5856, (5841));
RV_ITEM(CRvKUTE_GEN_00230, CRvRowSum, 5857, (5842));

// --- page numbers --------------------------------------------------------------------------------------

RV_ITEM(CRvKUTE_GEN_PageCtrl, CRvPageCount<CCmxIDCtrl>, 5861, (5860), 5862);
RV_ITEM(CRvKUTE_GEN_00240, CRvPageNumber<CRvRows<CIDCalcString>>, 5862, (), 5860);

}  // namespace

// --- the eight other copies --------------------------------------------------------------------------------

// clang-format off
RV_OFFSET_COPY(KUTE_AIS_GEN, CRvKUTE_GEN_, CRvKUTE_AIS_GEN_,
               RV_SHIFT(5818, 5864, 1001) RV_SHIFT(3590, 3625, 36), RV_MOVE(4091, 6439), );
RV_OFFSET_COPY(KUTE_AF_GEN, CRvKUTE_GEN_, CRvKUTE_AF_GEN_,
               RV_SHIFT(5818, 5864, 1048) RV_SHIFT(3590, 3625, 72), RV_MOVE(4091, 4419),
               RV_LEAVE_OUT(CRvKUTE_GEN_Genka_Struct));
RV_OFFSET_COPY(KUTE_AN_GEN, CRvKUTE_GEN_, CRvKUTE_AN_GEN_,
               RV_SHIFT(5818, 5864, 1095) RV_SHIFT(3590, 3625, 108), RV_MOVE(4091, 4813),
               RV_LEAVE_OUT(CRvKUTE_GEN_Genka_Struct));
RV_OFFSET_COPY(KUTE_SIE_GEN, CRvKUTE_GEN_, CRvKUTE_SIE_GEN_,
               RV_SHIFT(5818, 5845, 1142) RV_SHIFT(5850, 5864, 1138), RV_MOVE(4091, 5123),
               RV_LEAVE_OUT(CRvKUTE_GEN_Genka_Struct, CRvKUTE_GEN_Genka_M01_I001_eTaxVal,
                            CRvKUTE_GEN_Genka_M01_I001_IsError, CRvKUTE_GEN_Genka_M01_I002_eTaxVal,
                            CRvKUTE_GEN_Genka_M01_I002_IsError));
RV_OFFSET_COPY(KUTE_SIS_GEN, CRvKUTE_GEN_, CRvKUTE_SIS_GEN_,
               RV_SHIFT(5818, 5845, 1185) RV_SHIFT(5850, 5864, 1181) RV_SHIFT(3590, 3625, 36), RV_MOVE(4091, 6750),
               RV_LEAVE_OUT(CRvKUTE_GEN_Genka_Struct, CRvKUTE_GEN_Genka_M01_I001_eTaxVal,
                            CRvKUTE_GEN_Genka_M01_I001_IsError, CRvKUTE_GEN_Genka_M01_I002_eTaxVal,
                            CRvKUTE_GEN_Genka_M01_I002_IsError));
RV_OFFSET_COPY(KUTE_SF_GEN, CRvKUTE_GEN_, CRvKUTE_SF_GEN_,
               RV_SHIFT(5818, 5864, 1228) RV_SHIFT(3590, 3625, 72), RV_MOVE(4091, 5330),
               RV_LEAVE_OUT(CRvKUTE_GEN_Genka_Struct));
RV_OFFSET_COPY(KUTE_SN_GEN, CRvKUTE_GEN_, CRvKUTE_SN_GEN_,
               RV_SHIFT(5818, 5845, 1275) RV_SHIFT(5850, 5864, 1271) RV_SHIFT(3590, 3625, 108), RV_MOVE(4091, 5556),
               RV_LEAVE_OUT(CRvKUTE_GEN_Genka_Struct, CRvKUTE_GEN_Genka_M01_I001_eTaxVal,
                            CRvKUTE_GEN_Genka_M01_I001_IsError, CRvKUTE_GEN_Genka_M01_I002_eTaxVal,
                            CRvKUTE_GEN_Genka_M01_I002_IsError));
RV_OFFSET_COPY(KUTE_SIZ_GEN, CRvKUTE_GEN_, CRvKUTE_SIZ_GEN_,
               RV_SHIFT(5818, 5845, 1318) RV_SHIFT(5850, 5864, 1314) RV_SHIFT(3590, 3625, 144), RV_MOVE(4091, 5749),
               RV_LEAVE_OUT(CRvKUTE_GEN_Genka_Struct, CRvKUTE_GEN_Genka_M01_I001_eTaxVal,
                            CRvKUTE_GEN_Genka_M01_I001_IsError, CRvKUTE_GEN_Genka_M01_I002_eTaxVal,
                            CRvKUTE_GEN_Genka_M01_I002_IsError));
// clang-format on

// --- formatted inputs of the rows ------------------------------------------------------------------------

RV_MAKE(5819, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1)  // area or quantity
RV_MAKE(5822, CCmxIDGrowInputGengo, 1)                // era of acquisition
RV_MAKE(5823, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)  // year of acquisition
RV_MAKE(5824, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)  // month of acquisition
RV_MAKE(5839, CCmxIDGrowInputZeroNum, 3, 1, 1, 0, 1)  // business-use ratio

#include "DataModel/forms/statements/KUTE_GEN/KUTE_GEN.items.inc"
