// The income breakdown statement ("所得の内訳書", sheet kind 150): a list of
// rows, each naming one income source by its kind, its linkage (the document
// it is taken from) and the row code of one row of that document (the key).
// A detail row's columns come from the income-breakdown calculators; a
// subtotal row sums the amounts of the detail rows above it. Above the rows
// stand two address lines; a page count drives the page texts; a control
// resets the detail rows whose key no source holds any more.
//
// The calculators read the source documents, which the registry cannot see.
// Each column therefore reads a relation control whose read list names the
// source items of that column: a change of a source makes the control
// pending, and through it every row of the column.
#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/forms/kit/RvKitRelay.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

namespace {

constexpr int kRowAttribute = 10584;
constexpr int kRowKey = 10585;
constexpr int kRowKind = 10586;
constexpr int kRowLink = 10587;
constexpr int kRows = 10634;

// The row context that every column item reads before its relation control:
// the return form kind, the form selection, the row's attribute, kind,
// linkage and key, the blue/white kind and the flag of item 174.
#define RV_READS_SyoRow 5, 375, 371, 10584, 10586, 10587, 10585, 9, 174

// 1 when the row is a detail row: its attribute gives code 0. An attribute
// that is not set or not listed counts as a subtotal row.
bool IsDetailRow(int row) { return RvxGetGyouZokuseiValue(kRowAttribute, row) == 0; }

// The kind list of the rows: 4 on return form A; otherwise (form B, or no
// form chosen) 5 for a general return and 3 with page 3 or page 4.
RvSyotokuSyuruiPtn RowPattern()
{
    if (RvxGetSinkokuKubunSentaku(5, 0) == 0)
        return 4;
    return RvAxGetSinkokuSyubetu() == RvSinkokuSyubetuIppan ? 5 : 3;
}

// The source a detail row names.
struct SyoSource {
    RvSyotokuSyurui kind;
    RvSyotokuRendo link;
    CString key;
};

SyoSource SourceOf(int row)
{
    const RvSyotokuSyurui kind = RvxGetSyotokuSyuruiSentaku(RowPattern(), kRowKind, row);
    const CCmxIsValueString key = CIDObject::zGetStringValue(kRowKey, row);
    return {kind, CRvSITE_SYOCalc::GetRendoValue(kind, kRowLink, row), key.IsNull() ? CString() : key.Text()};
}

int OwnRow(const CIDObject& item) { return item.GetIdx() < 0 ? 0 : item.GetIdx(); }

// The input-or-calculated modes of a column: made calculating, started in
// the mode its table gives.
constexpr RvIC Starts(IDC_IC_MODE initial) { return {IDC_IC_CALC, initial}; }

// A column of the rows: on a detail row the value of the row's source in the
// column that the calculator's operation gives (null included); on any other
// row null. The three bases differ only in the value they hold.
using SyoText = CCmxIsValueString (*)(RvSyotokuSyurui, RvSyotokuRendo, const CString&);
using SyoAmount = CCmxIsValueBCD (*)(RvSyotokuSyurui, RvSyotokuRendo, const CString&);
using SyoDate = CCmxIsValueFmDate (*)(RvSyotokuSyurui, RvSyotokuRendo, const CString&);

template <class V, class Operation>
V ColumnValue(Operation column, int row)
{
    if (!IsDetailRow(row))
        return V();
    const SyoSource s = SourceOf(row);
    return column(s.kind, s.link, s.key);
}

class CRvSyoTextColumn : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    CRvSyoTextColumn(const CRvIdMap& map, int id, const int* reads, SyoText column, RvIC ic)
        : CRvCalc(map, ic), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = ColumnValue<CCmxIsValueString>(m_Column, OwnRow(*this));
        return 1;
    }
    SyoText m_Column;
};

class CRvSyoAmountColumn : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvSyoAmountColumn(const CRvIdMap& map, int id, const int* reads, SyoAmount column, RvIC ic)
        : CRvCalc(map, ic), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = ColumnValue<CCmxIsValueBCD>(m_Column, OwnRow(*this));
        return 1;
    }
    SyoAmount m_Column;
};

// The date column, written into its era, year, month and day parts.
class CRvSyoDateColumn : public CRvCalc<CRvRows<CCmxIDInputCalcGroupDate>> {
public:
    CRvSyoDateColumn(const CRvIdMap& map, int id, const int* reads, SyoDate column, RvIC ic, int era, int year,
                     int month, int day)
        : CRvCalc(map, ic), m_Column(column)
    {
        Register(id, reads);
        DateGroupEntry(Id(era), Id(year), Id(month), Id(day));
    }

protected:
    int Calc() override
    {
        m_Value = ColumnValue<CCmxIsValueFmDate>(m_Column, OwnRow(*this));
        return 1;
    }
    SyoDate m_Column;
};

// --- the address lines ----------------------------------------------------------------------------

// Reads (19, domicile line, other place's line): the domicile's line while
// the tax office is the one of the domicile (code 0), the other place's line
// for any other basis, a basis not chosen included.
class CRvSyoAddressLine : public CRvCalc<CIDInputCalcString> {
public:
    CRvSyoAddressLine(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        m_Value = TextAt(RvxGetKankatuKubunSentaku(Id(19), 0) == 0 ? ReadAt(1) : ReadAt(2), 0);
        return 1;
    }
};

RV_ITEM(CRvSITE_SYO_00020, CRvSyoAddressLine, 10581, (19, 29, 51));
RV_ITEM(CRvSITE_SYO_00030, CRvSyoAddressLine, 10582, (19, 30, 52));

// --- the normaliser ---------------------------------------------------------------------------------

// Resets every detail row whose key no listed source holds any more. It reads
// the row codes of every document a row can be linked to and runs when one of
// them changes; a changed key or attribute alone does not run it. A row
// entered by hand (linkage 1) takes its figures from no source and is kept.
class CRvSITE_SYO_Normalize_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 10583;
    static constexpr int kReads[] = {11984, 12021, 12299, 12337, 12460, 12535, 12742, 13891, 17620, 17689,
                                     17715, 17784, 17817, 17845, 17850, 17855, 17860, 17865, 17870, 17875,
                                     17880, 17885, 17913, 17920, 17938, 17976, 17988, 17998, 18051, 18062,
                                     18075, 18088, 18095, 18161, 18253, 18254, 18298, 18322, 18346, 18372, -1};
    explicit CRvSITE_SYO_Normalize_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int rows = zGetArraySize(Id(kRows));
        for (int r = 0; r < rows; ++r) {
            if (!IsDetailRow(r))
                continue;
            const CCmxIsValueString key = zGetStringValue(Id(kRowKey), r);
            if (key.IsNull())
                continue;
            if (Held(key))
                continue;
            if (CRvSITE_SYOCalc::GetRendoValue(SourceOf(r).kind, Id(kRowLink), r) == 1)
                continue;  // entered by hand: nothing of it came from a source
            CBrelIDHelper::InitializeValue(Id(kRows), r, nullptr);
        }
        return 1;
    }

private:
    // 1 when a row of one of the listed items holds the key.
    bool Held(const CCmxIsValueString& key)
    {
        for (int i = 0; i < ReadCount(); ++i)
            if (CmxSearchValue(ReadAt(i), CCmxIDSearchKey(key), 0) >= 0)
                return true;
        return false;
    }
};

// --- the row columns ----------------------------------------------------------------------------------

// The caption: the kind's caption for the row's source on a detail row; on
// a subtotal row the caption of its method (method 2 an empty text), left as
// it was while the method is not listed. It is never cleared first.
class CRvSITE_SYO_00050 : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    static constexpr int kId = 10588;
    static constexpr int kReads[] = {RV_READS_SyoRow, 10589, -1};
    explicit CRvSITE_SYO_00050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int row = OwnRow(*this);
        if (IsDetailRow(row)) {
            const SyoSource s = SourceOf(row);
            m_Value = CRvSITE_SYOCalc::GetSyotokuSyuruiViewString(s.kind, s.link, s.key);
            return 1;
        }
        const int method = RvxGetKeisanHouhouValue(Id(kRowKind), row);
        if (method != -1)
            m_Value = CCmxIsValueString(RvxGetSyotokuSyuruiSyoukeiString(method));
        return 1;
    }

};

// Each column's relay (CRvRelay) names the column's source items, so that a
// source changed recalculates every row of the column that reads the relay.
// clang-format off
RV_ITEM(CRvSITE_SYO_00050_Relation, CRvRelay, 10589, (18166, 18298, 18279));
RV_ITEM(CRvSITE_SYO_00060, CRvSyoTextColumn, 10590, (RV_READS_SyoRow, 10591),
        CRvSITE_SYOCalc::GetItem0014, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_00060_Relation, CRvRelay, 10591, (17620, 17580, 17784, 17777));
RV_ITEM(CRvSITE_SYO_00080, CRvSyoTextColumn, 10592, (RV_READS_SyoRow, 10593),
        CRvSITE_SYOCalc::GetItem0002, Starts(IDC_IC_CALC));
RV_ITEM(CRvSITE_SYO_00080_Relation, CRvRelay, 10593,
        (18254, 18253, 18243, 18247, 18298, 18275, 18322, 18301, 18346, 18325, 18372, 18356, 17620, 17616, 17784,
         17780, 12337, 12021, 375, 371, 12317, 12318, 12319, 12001, 12002, 12003, 12299, 11984, 12282, 12283, 12287,
         12288, 12289, 12294, 11967, 11968, 11972, 11973, 11974, 11979, 12460, 12453, 12535, 12515, 17689, 17685,
         17715, 17704));
RV_ITEM(CRvSITE_SYO_00070, CRvSyoTextColumn, 10594, (RV_READS_SyoRow, 10595),
        CRvSITE_SYOCalc::GetItem0001, Starts(IDC_IC_CALC));
RV_ITEM(CRvSITE_SYO_00070_Relation, CRvRelay, 10595,
        (3879, 3880, 4996, 4997, 6227, 6228, 6623, 6624, 4568, 4569, 5410, 5411, 5644, 5645, 3800, 3801, 3802, 3803,
         3804, 3805, 3806, 3808, 3809, 3810, 3813, 3814, 3815, 3817, 3818, 3819, 3820, 3822, 3823, 3825, 3826, 3828,
         3829, 3831, 3832, 3834, 3835, 3837, 3838, 18254, 18253, 18239, 18251, 18298, 18278, 18322, 18304, 18346,
         18328, 18372, 18355, 17620, 17615, 17784, 17779, 17778, 13891, 14053, 14074, 14177, 14196, 13915, 12742,
         13035, 13060, 13085, 13246, 13269, 12750, 12751, 12752, 17689, 17684));
// clang-format on

// The telephone number, joined from its three parts on every row.
class CRvSITE_SYO_00090 : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 10596;
    static constexpr int kReads[] = {10597, 10599, 10601, -1};
    explicit CRvSITE_SYO_00090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int row = OwnRow(*this);
        m_Value = RvxGetTelNoEditString(Id(10597), row, Id(10599), row, Id(10601), row);
        return 1;
    }

};

// clang-format off
RV_ITEM(CRvSITE_SYO_00090_1, CRvSyoTextColumn, 10597, (RV_READS_SyoRow, 10598),
        CRvSITE_SYOCalc::GetItem0003_1, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_00090_1_Relation, CRvRelay, 10598,
        (18254, 18253, 18248, 18372, 18357, 17620, 17617, 17784, 17781, 17689, 17686));
RV_ITEM(CRvSITE_SYO_00090_2, CRvSyoTextColumn, 10599, (RV_READS_SyoRow, 10600),
        CRvSITE_SYOCalc::GetItem0003_2, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_00090_2_Relation, CRvRelay, 10600,
        (18254, 18253, 18249, 18372, 18358, 17620, 17618, 17784, 17782, 17689, 17687));
RV_ITEM(CRvSITE_SYO_00090_3, CRvSyoTextColumn, 10601, (RV_READS_SyoRow, 10602),
        CRvSITE_SYOCalc::GetItem0003_3, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_00090_3_Relation, CRvRelay, 10602,
        (18254, 18253, 18250, 18372, 18359, 17620, 17619, 17784, 17783, 17689, 17688));
RV_ITEM(CRvSITE_SYO_00100, CRvSyoAmountColumn, 10603, (RV_READS_SyoRow, 10604),
        CRvSITE_SYOCalc::GetItem0004, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_00100_Relation, CRvRelay, 10604,
        (18298, 18288, 18322, 18312, 18346, 18338, 18372, 18361));
RV_ITEM(CRvSITE_SYO_00110, CRvSyoTextColumn, 10605, (RV_READS_SyoRow, 10606),
        CRvSITE_SYOCalc::GetItem0005, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_00110_Relation, CRvRelay, 10606,
        (18298, 18287, 18322, 18311, 18346, 18337, 18372, 18360));
// clang-format on

// --- shown amounts and subtotals ------------------------------------------------------------------

// Reads (relation, 10586); the relation reads the column and the attribute.
// A detail row shows its column; a subtotal row by its method: 0 the sum of
// the detail rows up to the nearest subtotal row above, 1 the sum of every
// detail row above, 2 its own entry in the column, any other method null.
// The sums add with the compound addition, so rows that are all null give
// null; rows whose attribute is not listed are passed over.
class CRvSyoShownAmount : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    CRvSyoShownAmount(const CRvIdMap& map, int id, const int* reads, int column) : CRvCalc(map), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int row = OwnRow(*this);
        const int column = Id(m_Column);
        const int attribute = RvxGetGyouZokuseiValue(Id(kRowAttribute), row);
        if (attribute == 0) {
            m_Value = zGetBCDValue(column, row);
            return 1;
        }
        const int method = RvxGetKeisanHouhouValue(Id(kRowKind), row);
        if (method == 2) {
            m_Value = zGetBCDValue(column, row);
            return 1;
        }
        if (method != 0 && method != 1)
            return 1;
        for (int r = row - 1; r >= 0; --r) {
            const int above = RvxGetGyouZokuseiValue(Id(kRowAttribute), r);
            if (above == 1 && method == 0)
                break;
            if (above == 0)
                m_Value += zGetBCDValue(column, r);
        }
        return 1;
    }
    int m_Column;
};

// clang-format off
RV_ITEM(CRvSITE_SYO_00120_Disp, CRvSyoShownAmount, 10607, (10608, 10586), 10609);
RV_ITEM(CRvSITE_SYO_00120_Disp_Relation, CRvRelay, 10608, (10609, 10584));
RV_ITEM(CRvSITE_SYO_00120, CRvSyoAmountColumn, 10609, (RV_READS_SyoRow, 10610),
        CRvSITE_SYOCalc::GetItem0006, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_00120_Relation, CRvRelay, 10610,
        (3897, 5018, 6245, 6645, 4590, 5432, 4292, 5214, 5666, 18254, 18166, 18206, 18220, 18253, 18189, 18298, 18276,
         18322, 18302, 18346, 18326, 18372, 18362, 17620, 17581, 17784, 17764, 17767, 17770, 17773, 13891, 14053, 14063,
         14074, 14084, 14177, 14185, 14196, 14204, 12742, 13035, 13060, 13085, 13246, 13269, 13049, 13074, 13099, 13282,
         13298, 12337, 12021, 375, 371, 12320, 12004, 12299, 11984, 12295, 11980, 12460, 12454, 12535, 12526, 17689,
         17635, 17638, 17641, 17715, 17705, 11726));
RV_ITEM(CRvSITE_SYO_00130_Disp, CRvSyoShownAmount, 10611, (10612, 10586), 10613);
RV_ITEM(CRvSITE_SYO_00130_Disp_Relation, CRvRelay, 10612, (10613, 10584));
RV_ITEM(CRvSITE_SYO_00130, CRvSyoAmountColumn, 10613, (RV_READS_SyoRow, 10614),
        CRvSITE_SYOCalc::GetItem0007, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_00130_Relation, CRvRelay, 10614,
        (18298, 18289, 18322, 18313, 18346, 18339, 18372, 18363, 17620, 17583, 17784, 17765, 17768, 17771, 17774, 17689,
         17636, 17639, 17642));
RV_ITEM(CRvSITE_SYO_00140_Disp, CRvSyoShownAmount, 10615, (10616, 10586), 10617);
RV_ITEM(CRvSITE_SYO_00140_Disp_Relation, CRvRelay, 10616, (10617, 10584));
RV_ITEM(CRvSITE_SYO_00140, CRvSyoAmountColumn, 10617, (RV_READS_SyoRow, 10618),
        CRvSITE_SYOCalc::GetItem0008, Starts(IDC_IC_CALC));
RV_ITEM(CRvSITE_SYO_00140_Relation, CRvRelay, 10618,
        (18254, 18166, 18207, 18226, 18253, 18178, 18298, 18277, 18322, 18303, 18346, 18327, 18372, 18364, 17620, 17584,
         17784, 17766, 17769, 17772, 17775, 12299, 11984, 375, 371, 12298, 11983, 17689, 17637, 17640, 17643, 17715,
         17706, 11727));
RV_ITEM(CRvSITE_SYO_00150, CRvSyoDateColumn, 10619, (RV_READS_SyoRow, 10620),
        CRvSITE_SYOCalc::GetItem0009, Starts(IDC_IC_CALC), 10621, 10622, 10623, 10624);
RV_ITEM(CRvSITE_SYO_00150_Relation, CRvRelay, 10620,
        (18298, 18283, 18284, 18285, 18322, 18307, 18308, 18309, 18346, 18333, 18334, 18335, 18372, 18351, 18352, 18353,
         13891, 14053, 14074, 14177, 14196, 13925, 12742, 13035, 13060, 13085, 13246, 13269, 12792, 12337, 12021, 375,
         371, 12308, 11992, 12535, 12516, 17689, 17650, 17715, 17708));
RV_ITEM(CRvSITE_SYO_Hitsuyokeihi, CRvSyoAmountColumn, 10625, (RV_READS_SyoRow, 10626),
        CRvSITE_SYOCalc::GetItem0010, Starts(IDC_IC_CALC));
RV_ITEM(CRvSITE_SYO_Hitsuyokeihi_Relation, CRvRelay, 10626,
        (3902, 3934, 3941, 3942, 3948, 3956, 5023, 5054, 5061, 6250, 6282, 6289, 6290, 6296, 6304, 6650, 6681, 6688,
         4622, 4629, 4630, 4636, 5465, 4311, 5227, 5671, 5702, 13891, 14053, 14065, 14067, 14074, 14086, 14088, 14177,
         14187, 14189, 14196, 14206, 14208));
RV_ITEM(CRvSITE_SYO_SenjyushaKojo, CRvSyoAmountColumn, 10627, (RV_READS_SyoRow, 10628),
        CRvSITE_SYOCalc::GetItem0011, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_SenjyushaKojo_Relation, CRvRelay, 10628, (3942, 5056, 6290, 6683, 4630, 5467, 4313, 5229));
RV_ITEM(CRvSITE_SYO_AoiroshinkokuTokubetsukojo, CRvSyoAmountColumn, 10629, (RV_READS_SyoRow, 10630),
        CRvSITE_SYOCalc::GetItem0012, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_AoiroshinkokuTokubetsukojo_Relation, CRvRelay, 10630, (3955, 6303, 4643, 4320));
RV_ITEM(CRvSITE_SYO_Fusairishigaku, CRvSyoAmountColumn, 10631, (RV_READS_SyoRow, 10632),
        CRvSITE_SYOCalc::GetItem0013, Starts(IDC_IC_INPUT_FIXED));
RV_ITEM(CRvSITE_SYO_Fusairishigaku_Relation, CRvRelay, 10632, (4322, 5235));

RV_GROUP(CRvSITE_SYO_Meisai_Struct, 10634,
         (10584, 10585, 10586, 10587, 10588, 10590, 10592, 10594, 10596, 10597, 10599, 10601, 10603, 10605, 10607,
          10609, 10611, 10613, 10615, 10617, 10619, 10625, 10627, 10629, 10631, 10633));
// clang-format on

// --- pages ------------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_SYO_PageCtrl, CRvPageCount<CCmxIDCtrl>, 10636, (10635), 10637);
RV_ITEM(CRvSITE_SYO_00160, CRvPageNumber<CRvRows<CIDCalcString>>, 10637, (), 10635);

}  // namespace

// --- generic items ------------------------------------------------------------------------------------

RV_MAKE(10584, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(10586, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(10587, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(10633, CCmxIDGrowAutoNumber, 0)

namespace {

// The era, year, month and day of the date column follow the rows of
// their date (10619), so that each row's date has its own parts.
RV_ITEM(CRvSITE_SYO_Meisai_10621, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 10621, (), 10619, 1);
RV_ITEM(CRvSITE_SYO_Meisai_10622, CRvDatePart<CRvRows<CCmxIDInputNen>>, 10622, (), 10619);
RV_ITEM(CRvSITE_SYO_Meisai_10623, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 10623, (), 10619);
RV_ITEM(CRvSITE_SYO_Meisai_10624, CRvDatePart<CRvRows<CCmxIDInputHi>>, 10624, (), 10619);

}  // namespace

#include "DataModel/forms/attachments/SITE_SYO/SITE_SYO.items.inc"
