// Dialog D4530 edits one row of the income breakdown: the income kind
// (2237), the source the row is linked to (2240) and the source row, chosen
// by its row code (2244 picks a row of the codes 2242). Each field of the
// dialog is input or calculated: while it calculates it shows the column of
// the chosen source row that the income-breakdown calculator of (kind,
// linkage) gives; in an entry mode the typed value stands. Which fields
// calculate is switched by the income-breakdown family; they start as the
// table of the fields gives (2246, 2249 to 2255 and 2263 to 2265 in entry).
//
// The read lists name, after the dialog's own items, the basic information
// and the form selection, the source items the calculators read for the
// field, so that a changed source recalculates it (each item once).
#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// The source that every field reads its column of: the income kind of choice
// 2237 in the kind list of the return (pattern 4 for return form A, else 5
// for a general return and 3 for one with page 3 or 4), its linkage from
// choice 2240, and the row code 2273.
struct RvD4530Source {
    RvSyotokuSyurui kind;
    RvSyotokuRendo link;
    CString code;
};

RvD4530Source ChosenSource()
{
    const RvSyotokuSyuruiPtn pattern = RvxGetSinkokuKubunSentaku(5, 0) == 0               ? 4
                                       : RvAxGetSinkokuSyubetu() == RvSinkokuSyubetuIppan ? 5
                                                                                          : 3;
    const RvSyotokuSyurui kind = RvxGetSyotokuSyuruiSentaku(pattern, 2237, 0);
    const CCmxIsValueString code = CIDObject::zGetStringValue(2273, 0);
    return {kind, CRvSITE_SYOCalc::GetRendoValue(kind, 2240, 0), code.IsNull() ? CString() : code.Text()};
}

// The modes a field is made with (calculating) and starts in.
inline constexpr RvIC kRvD4530Calculated{IDC_IC_CALC, IDC_IC_CALC};
inline constexpr RvIC kRvD4530Typed{IDC_IC_CALC, IDC_IC_INPUT_FIXED};

using RvD4530TextColumn = CCmxIsValueString (*)(RvSyotokuSyurui, RvSyotokuRendo, const CString&);
using RvD4530AmountColumn = CCmxIsValueBCD (*)(RvSyotokuSyurui, RvSyotokuRendo, const CString&);

// A text field: the column's text, null included.
class CRvDlgD4530Text : public CRvCalc<CIDInputCalcString> {
public:
    CRvDlgD4530Text(const CRvIdMap& map, int id, const int* reads, RvD4530TextColumn column, RvIC ic)
        : CRvCalc(map, ic), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const RvD4530Source s = ChosenSource();
        m_Value = m_Column(s.kind, s.link, s.code);
        return 1;
    }

private:
    RvD4530TextColumn m_Column;
};

// An amount field: the column's amount, null included.
class CRvDlgD4530Amount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvDlgD4530Amount(const CRvIdMap& map, int id, const int* reads, RvD4530AmountColumn column, RvIC ic)
        : CRvCalc(map, ic), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const RvD4530Source s = ChosenSource();
        m_Value = m_Column(s.kind, s.link, s.code);
        return 1;
    }

private:
    RvD4530AmountColumn m_Column;
};

RV_ITEM(CRvDLG_D4530_00070, CRvDlgD4530Text, 2245, (5, 375, 371, 2237, 2240, 2273, 9, 174, 18166, 18298, 18279),
        CRvSITE_SYOCalc::GetSyotokuSyuruiViewString, kRvD4530Calculated);
RV_ITEM(CRvDLG_D4530_00080, CRvDlgD4530Text, 2246, (5, 375, 371, 2237, 2240, 2273, 9, 174, 17620, 17580, 17784, 17777),
        CRvSITE_SYOCalc::GetItem0014, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00130, CRvDlgD4530Text, 2247,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 18254, 18243, 18247, 18298, 18275, 18322, 18301, 18346, 18325, 18372,
         18356, 17620, 17616, 17784, 17780, 12337, 12021, 12317, 12318, 12319, 12001, 12002, 12003, 18253, 12299, 11984,
         12282, 12283, 12287, 12288, 12289, 12294, 11967, 11968, 11972, 11973, 11974, 11979, 12460, 12453, 12535, 12515,
         17689, 17685, 17715, 17704),
        CRvSITE_SYOCalc::GetItem0002, kRvD4530Calculated);
RV_ITEM(CRvDLG_D4530_00110, CRvDlgD4530Text, 2248,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 3879, 3880, 4996, 4997, 6227, 6228, 6623, 6624, 4568, 4569, 5410, 5411,
         3800, 3801, 3802, 3803, 3804, 3805, 3806, 3808, 3809, 3810, 3813, 3814, 3815, 3817, 3818, 3819, 3820, 3822,
         3823, 3825, 3826, 3828, 3829, 3831, 3832, 3834, 3835, 3837, 3838, 5644, 5645, 18254, 18239, 18251, 18298,
         18278, 18322, 18304, 18346, 18328, 18372, 18355, 17620, 17615, 17784, 17779, 17778, 13891, 14053, 14177, 14196,
         13915, 14074, 12742, 13035, 13060, 13085, 13246, 13269, 12752, 12750, 12751, 18253, 17689, 17684),
        CRvSITE_SYOCalc::GetItem0001, kRvD4530Calculated);
RV_ITEM(CRvDLG_D4530_00140, CRvDlgD4530Text, 2249,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 18254, 18248, 18372, 18357, 17620, 17617, 17784, 17781, 18253, 17689,
         17686),
        CRvSITE_SYOCalc::GetItem0003_1, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00150, CRvDlgD4530Text, 2250,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 18254, 18249, 18372, 18358, 17620, 17618, 17784, 17782, 18253, 17689,
         17687),
        CRvSITE_SYOCalc::GetItem0003_2, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00160, CRvDlgD4530Text, 2251,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 18254, 18250, 18372, 18359, 17620, 17619, 17784, 17783, 18253, 17689,
         17688),
        CRvSITE_SYOCalc::GetItem0003_3, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00170, CRvDlgD4530Amount, 2252,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 18298, 18288, 18322, 18312, 18346, 18338, 18372, 18361),
        CRvSITE_SYOCalc::GetItem0004, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00180, CRvDlgD4530Text, 2253,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 18298, 18287, 18322, 18311, 18346, 18337, 18372, 18360),
        CRvSITE_SYOCalc::GetItem0005, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00200, CRvDlgD4530Amount, 2254,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 3897, 5018, 6245, 6645, 4590, 5432, 4292, 5214, 5666, 18254, 18206,
         18298, 18276, 18322, 18302, 18346, 18326, 18372, 18362, 17620, 17581, 17784, 17764, 17767, 17770, 17773, 13891,
         14053, 14177, 14196, 14063, 14185, 14204, 14074, 14084, 12742, 13035, 13060, 13085, 13246, 13269, 13049, 13074,
         13099, 13282, 13298, 12337, 12021, 12320, 12004, 18253, 18189, 12299, 11984, 12295, 11980, 18166, 18220, 12460,
         12454, 12535, 12526, 17689, 17635, 17638, 17641, 17715, 17705, 11726),
        CRvSITE_SYOCalc::GetItem0006, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00210, CRvDlgD4530Amount, 2255,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 18298, 18289, 18322, 18313, 18346, 18339, 18372, 18363, 17620, 17583,
         17784, 17765, 17768, 17771, 17774, 17689, 17636, 17639, 17642),
        CRvSITE_SYOCalc::GetItem0007, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00230, CRvDlgD4530Amount, 2256,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 18254, 18207, 18226, 18298, 18277, 18322, 18303, 18346, 18327, 18372,
         18364, 17620, 17584, 17784, 17766, 17769, 17772, 17775, 18253, 18178, 12299, 11984, 12298, 11983, 18166, 17689,
         17637, 17640, 17643, 17715, 17706, 11727),
        CRvSITE_SYOCalc::GetItem0008, kRvD4530Calculated);
RV_ITEM(CRvDLG_D4530_00290, CRvDlgD4530Amount, 2262,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 3902, 3934, 3941, 3948, 3942, 3956, 5023, 5054, 5061, 6250, 6282, 6289,
         6296, 6290, 6304, 6650, 6681, 6688, 4622, 4629, 4636, 4630, 5465, 4311, 5227, 5671, 5702, 13891, 14053, 14177,
         14196, 14065, 14067, 14187, 14189, 14206, 14208, 14074, 14086, 14088),
        CRvSITE_SYOCalc::GetItem0010, kRvD4530Calculated);
RV_ITEM(CRvDLG_D4530_00300, CRvDlgD4530Amount, 2263,
        (5, 375, 371, 2237, 2240, 2273, 9, 174, 3942, 5056, 6290, 6683, 4630, 5467, 4313, 5229),
        CRvSITE_SYOCalc::GetItem0011, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00310, CRvDlgD4530Amount, 2264, (5, 375, 371, 2237, 2240, 2273, 9, 174, 3955, 6303, 4643, 4320),
        CRvSITE_SYOCalc::GetItem0012, kRvD4530Typed);
RV_ITEM(CRvDLG_D4530_00320, CRvDlgD4530Amount, 2265, (5, 375, 371, 2237, 2240, 2273, 9, 174, 4322, 5235),
        CRvSITE_SYOCalc::GetItem0013, kRvD4530Typed);

// Item 2257: the payment date (column 0009), shown in its parts 2258 (era) to
// 2261 (day).
class CRvDLG_D4530_ShiharaiDate : public CRvCalc<CCmxIDInputCalcGroupDate> {
public:
    static constexpr int kId = 2257;
    static constexpr int kReads[] = {5,     375,   371,   2237,  2240,  2273,  9,     174,   18298, 18283, 18284, 18285,
                                     18322, 18307, 18308, 18309, 18346, 18333, 18334, 18335, 18372, 18351, 18352, 18353,
                                     13891, 14053, 14177, 14196, 13925, 14074, 12742, 13035, 13060, 13085, 13246, 13269,
                                     12792, 12337, 12021, 12308, 11992, 12535, 12516, 17689, 17650, 17715, 17708, -1};
    explicit CRvDLG_D4530_ShiharaiDate(const CRvIdMap& map = kRvSameIds) : CRvCalc(map, kRvD4530Calculated)
    {
        Register(kId, kReads);
        DateGroupEntry(Id(2258), Id(2259), Id(2260), Id(2261));
    }

protected:
    int Calc() override
    {
        const RvD4530Source s = ChosenSource();
        m_Value = CRvSITE_SYOCalc::GetItem0009(s.kind, s.link, s.code);
        return 1;
    }
};

// Item 2268: the caption of a subtotal row for the calculation method of
// choice 2267; null while the choice holds no listed method.
class CRvDLG_D4530_00350 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 2268;
    static constexpr int kReads[] = {2267, -1};
    explicit CRvDLG_D4530_00350(const CRvIdMap& map = kRvSameIds) : CRvCalc(map, kRvD4530Calculated)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int method = RvxGetKeisanHouhouValue(Id(2267), 0);
        if (method != -1)
            m_Value = RvxGetSyotokuSyuruiSyoukeiString(method);
        return 1;
    }
};

// Item 2273: the row code of the chosen source row, the text of 2242 at the
// row that 2244 holds (its integer; null counts as 0); null for a row 2242
// does not have.
class CRvDLG_D4530_RowCode : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 2273;
    static constexpr int kReads[] = {2244, 2242, -1};
    explicit CRvDLG_D4530_RowCode(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD chosen = NumAt(2244, 0);
        const long row = chosen.IsNull() ? 0 : chosen.GetLong();
        if (row >= 0 && row < CIDObject::zGetArraySize(Id(2242)))
            m_Value = TextAt(2242, static_cast<int>(row));
        return 1;
    }
};

}  // namespace

// The income kind and the linkage choices start at position 0; the era of the
// payment date.
RV_MAKE(2237, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2240, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2258, CCmxIDInputGengo, 0)

#include "DataModel/forms/core/DLG/RvDlgD4530.items.inc"
