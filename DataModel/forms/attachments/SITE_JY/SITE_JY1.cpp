// Page 1 of the land and building transfer breakdown ("譲渡所得の内訳書(付表兼
// 計算明細書)【土地・建物用】", sheet kind 230): the properties, each one row of
// the property row group, whose members are the row groups of every page, so
// that row N of every page is property N; the registration rows with the row
// codes by which the return's breakdown and dialogs find a property; the
// header from the basic information, disabled while no property is
// registered; and the print copy of the one property chosen for printing.
#include "DataModel/forms/attachments/SITE_JY/SITE_JY1_PrintPairs.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// --- row count and the disable flag of the header -----------------------------------------------------

// The number of registered properties.
class CRvSITE_JY1_00020_Disable : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12711;
    static constexpr int kReads[] = {12744, -1};
    explicit CRvSITE_JY1_00020_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int rows = CIDObject::zGetArraySize(Id(12744));
        m_Value = CCmxIsValueBCD(rows < 0 ? 0 : rows);
        return 1;
    }
};

// TRUE while no property is registered, else FALSE: the control of every
// header field and of the number shown in the registration rows.
class CRvSITE_JY1_Disable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 12736;
    static constexpr int kReads[] = {12744, -1};
    explicit CRvSITE_JY1_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(CIDObject::zGetArraySize(Id(12744)) > 0 ? 0 : 1);
        return 1;
    }
};

// --- header ------------------------------------------------------------------------------------------

// The address and telephone by the jurisdiction basis: the domicile's for
// "住所" (code 0), the residence's or business place's for any other basis,
// an empty one included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kAddressPicks[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

RV_ITEM(CRvSITE_JY1_00040_Disable, CRvByCode<CIDInputCalcString>, 12713, (19, 29, 51), AddressBasis, kAddressPicks);
RV_ITEM(CRvSITE_JY1_00050_Disable, CRvByCode<CIDInputCalcString>, 12715, (19, 30, 52), AddressBasis, kAddressPicks);
RV_ITEM(CRvSITE_JY1_00070_Disable, CRvByCode<CIDInputCalcString>, 12719, (19, 37, 53), AddressBasis, kAddressPicks);

// Copies of the basic information: the text of basic item 3, the taxpayer's
// name, basic item 44, the preparing tax accountant's three lines and the
// requested tax accountant's telephone.
RV_ITEM(CRvSITE_JY1_00090_Disable, CRvCopy<CIDCalcString>, 12723, (3));
RV_ITEM(CRvSITE_JY1_00100_Disable, CRvCopy<CIDCalcString>, 12725, (4));
RV_ITEM(CRvSITE_JY1_00110_Disable, CRvCopy<CIDCalcString>, 12727, (44));
RV_ITEM(CRvSITE_JY1_00120_Disable, CRvCopy<CIDCalcString>, 12729, (191));
RV_ITEM(CRvSITE_JY1_00121_Disable, CRvCopy<CIDCalcString>, 12731, (192));
RV_ITEM(CRvSITE_JY1_00122_Disable, CRvCopy<CIDCalcString>, 12733, (193));
RV_ITEM(CRvSITE_JY1_00130_Disable, CRvCopy<CIDCalcString>, 12735, (182));

// --- registration rows and property rows ---------------------------------------------------------------

// The row codes: every registration row without a code gets the next one
// ("%09ld%02ld%09ld" of the sheet kind 230, the sequence 1 and the raised
// counter 12708), from row 0 on; a code is never renumbered, and the counter
// never goes back, so a code is not given twice.
RV_ITEM(CRvSITE_JY1_Touroku_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 12709, (12744), 12744, 12742, 12708,
        RvRowTest::Missing);

RV_GROUP(CRvSITE_JY1_Touroku_Struct, 12744, (12737, 12738, 12739, 12740, 12741, 12742, 12743));

// The property rows: the check item, the registration rows and the row
// groups of pages 2, 3 and 4.
RV_GROUP(CRvSITE_JY1_Jyouto_Struct, 12746, (12745, 12744, 12835, 12889, 12986, 13033, 13111, 13242, 13327));

// --- print copy ---------------------------------------------------------------------------------------

// The print copy of the property whose number 13331 holds (SITE_JY1_PrintPairs.h).
RV_ITEM(CRvSITE_JY1_Print_Ctrl, CRvPrintCopy<CCmxIDCtrl>, 13332, (13331), kRvJY1PrintCopy);

}  // namespace

// The header fields shown, each standing for its field while the header is
// disabled.
RV_MAKE(12708, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(12710, CCmxIDDisable, RV_ID(12736), RV_ID(12711), 1)
RV_MAKE(12712, CCmxIDICDisable, RV_ID(12736), RV_ID(12713), 1)
RV_MAKE(12714, CCmxIDICDisable, RV_ID(12736), RV_ID(12715), 1)
RV_MAKE(12716, CCmxIDDisable, RV_ID(12736), RV_ID(12717), 1)
RV_MAKE(12718, CCmxIDICDisable, RV_ID(12736), RV_ID(12719), 1)
RV_MAKE(12720, CCmxIDDisable, RV_ID(12736), RV_ID(12721), 1)
RV_MAKE(12722, CCmxIDDisable, RV_ID(12736), RV_ID(12723), 1)
RV_MAKE(12724, CCmxIDDisable, RV_ID(12736), RV_ID(12725), 1)
RV_MAKE(12726, CCmxIDDisable, RV_ID(12736), RV_ID(12727), 1)
RV_MAKE(12728, CCmxIDDisable, RV_ID(12736), RV_ID(12729), 1)
RV_MAKE(12730, CCmxIDDisable, RV_ID(12736), RV_ID(12731), 1)
RV_MAKE(12732, CCmxIDDisable, RV_ID(12736), RV_ID(12733), 1)
RV_MAKE(12734, CCmxIDDisable, RV_ID(12736), RV_ID(12735), 1)
// The registration rows.
RV_MAKE(12737, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(12738, CCmxIDGrowCalcFlag, RV_ID(12737), CCmxIsValueBCD(1), 0)
RV_MAKE(12739, CCmxIDGrowDisable, RV_ID(12736), RV_ID(12740), 1)
RV_MAKE(12740, CCmxIDGrowAutoNumber, 1)
RV_MAKE(12743, CCmxIDGrowAutoNumber, 0)
// The print items of eras and date parts (13521: the rate, three decimals).
RV_MAKE(13383, CCmxIDInputGengo, 0)
RV_MAKE(13384, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13385, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13386, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13387, CCmxIDInputGengo, 0)
RV_MAKE(13388, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13389, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13390, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13420, CCmxIDInputGengo, 0)
RV_MAKE(13421, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13422, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13423, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13427, CCmxIDInputGengo, 0)
RV_MAKE(13428, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13429, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13430, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13434, CCmxIDInputGengo, 0)
RV_MAKE(13435, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13436, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13437, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13441, CCmxIDInputGengo, 0)
RV_MAKE(13442, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13443, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13444, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13459, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13460, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13461, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13469, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13470, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13471, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13479, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13480, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13481, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13489, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13490, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13491, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13499, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13500, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13501, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13509, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13510, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13511, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13521, CCmxIDInputZeroNum, 1, 3, 1, 0, 1, 0, 0)
RV_MAKE(13533, CCmxIDInputGengo, 0)
RV_MAKE(13534, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13535, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13536, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13542, CCmxIDInputGengo, 0)
RV_MAKE(13543, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13544, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13545, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13552, CCmxIDInputGengo, 0)
RV_MAKE(13553, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13554, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13555, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13562, CCmxIDInputGengo, 0)
RV_MAKE(13563, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13564, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13565, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13638, CCmxIDInputGengo, 0)
RV_MAKE(13639, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13640, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13641, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13642, CCmxIDInputGengo, 0)
RV_MAKE(13643, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13644, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13645, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13646, CCmxIDInputGengo, 0)
RV_MAKE(13647, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13648, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13649, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13655, CCmxIDInputGengo, 0)
RV_MAKE(13656, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13657, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13658, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13659, CCmxIDInputGengo, 0)
RV_MAKE(13660, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13661, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13662, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13663, CCmxIDInputGengo, 0)
RV_MAKE(13664, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13665, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13666, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13669, CCmxIDInputGengo, 0)
RV_MAKE(13670, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13671, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13672, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13677, CCmxIDInputGengo, 0)
RV_MAKE(13678, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13679, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13680, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13685, CCmxIDInputGengo, 0)
RV_MAKE(13686, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13687, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13688, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13692, CCmxIDInputGengo, 0)
RV_MAKE(13693, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13694, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13695, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13700, CCmxIDInputGengo, 0)
RV_MAKE(13701, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13702, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13703, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13708, CCmxIDInputGengo, 0)
RV_MAKE(13709, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13710, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(13711, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)

#include "DataModel/forms/attachments/SITE_JY/SITE_JY1.items.inc"
