// The print-selection dialog D0020: its settings (output target and
// position, copies and print units, print methods, the chosen statements),
// the OCR page sets with their print options, the page views of the chosen
// blue and white statement, and the controls that clear the print flag of the
// statement pages and attachments that would print empty.
//
// The lists themselves are built by 1516 (RvPrnSelD0020.cpp). The pruning
// controls 1556 and 1616 and the page views 1557 and 1617 read it, so that
// they run after it: first the pruning, then the views, which copy the
// chosen statement's page list as the pruning left it.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "fields/IDModeScope.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// --- settings and choice texts ---------------------------------------------------------------------------

RV_ITEM(CRvDLG_D0020_00060_Sentaku, CRvInput<CIDInputNumber>, 1517, (), "0");
RV_ITEM(CRvDLG_D0020_00060_List, CRvListText<CRvRows<CIDCalcString>>, 1518, (), RvxGetSyuturyokuTaisyouString);
RV_ITEM(CRvDlg_D0020_00070, CRvInput<CIDInputBOOL>, 1519, (), RvInitial(false));
RV_ITEM(CRvDlg_D0020_00080_Sentaku, CRvInput<CIDInputNumber>, 1520, (), "0");
RV_ITEM(CRvDlg_D0020_00080_List, CRvListText<CIDCalcString>, 1521, (), RvxGetSyuturyokuItiString);
RV_ITEM(CRvDLG_D0020_01030_Sentaku, CRvInput<CIDInputNumber>, 1531, (), RvxGetSIBusuuInitValue);
RV_ITEM(CRvDLG_D0020_01030_List, CRvListText<CIDCalcString>, 1532, (), RvxGetSIBusuuString);
RV_ITEM(CRvDLG_D0020_01040, CRvInput<CIDInputBOOL>, 1533, (), RvxGetSIButaniInitValue);
RV_ITEM(CRvDLG_D0020_01P_Sentaku, CRvInput<CIDInputNumber>, 1534, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvDLG_D0020_01P_ZenSent, CRvInput<CIDInputBOOL>, 1535, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_12P_Sentaku, CRvInput<CIDInputNumber>, 1538, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvDLG_D0020_12P_ZenSent, CRvInput<CIDInputBOOL>, 1539, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_02020_Sentaku, CRvInput<CIDInputNumber>, 1547, (), RvxGetInsatuHouhouInitValue);
RV_ITEM(CRvDLG_D0020_02060, CRvInput<CIDInputBOOL>, 1548, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_03230_Sentaku, CRvInput<CIDInputNumber>, 1549, (), RvxGetKUBusuuInitValue);
RV_ITEM(CRvDLG_D0020_03230_List, CRvListText<CIDCalcString>, 1550, (), RvxGetKUBusuuString);
RV_ITEM(CRvDLG_D0020_03240, CRvInput<CIDInputBOOL>, 1551, (), RvxGetKUButaniInitValue);
RV_ITEM(CRvDLG_D0020_03270_Sentaku, CRvInput<CIDInputNumber>, 1553, (), RvxGetKUKeisikiInitValue);
RV_ITEM(CRvDLG_D0020_04030_Sentaku, CRvInput<CIDInputNumber>, 1588, (), RvxGetKUOCRKeisikiInitValue);
RV_ITEM(CRvDLG_D0020_04080_Sentaku, CRvInput<CIDInputNumber>, 1611, (), RvxGetKessanInsatuHouhouInitValue);
RV_ITEM(CRvDLG_D0020_11230_List, CRvListText<CIDCalcString>, 1650, (), RvxGetUchiwakeBusuuString);

// --- the OCR page sets ---------------------------------------------------------------------------------------

// The blue statements' uncut page sets (selected, text, icon), their cut
// pages (text, icon) and the white statements' pages (selected, text,
// icon); 1516 gives them 2, 4 and 2 rows, each row its list's text.
RV_ITEM(CRvDLG_D0020_04050_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 1589, (), RvxGetKUOCRInitValue);
RV_ITEM(CRvDLG_D0020_04050_List, CRvListText<CRvRows<CIDCalcString>>, 1590, (), RvxGetKUOCRNoCutSheetNameString);
RV_ITEM(CRvDLG_D0020_04050_Icon, CRvInput<CRvRows<CIDInputNumber>>, 1591, (), "0");
RV_GROUP(CRvDLG_D0020_04050_Struct, 1592, (1589, 1590, 1591));
RV_ITEM(CRvDLG_D0020_04055_List, CRvListText<CRvRows<CIDCalcString>>, 1593, (), RvxGetKUOCRCutSheetNameString);
RV_ITEM(CRvDLG_D0020_04055_Icon, CRvInput<CRvRows<CIDInputNumber>>, 1594, (), "0");
RV_GROUP(CRvDLG_D0020_04055_Struct, 1595, (1593, 1594));
RV_ITEM(CRvDLG_D0020_12070_List, CRvListText<CRvRows<CIDCalcString>>, 1657, (), RvxGetUtiOCRSheetNameString);
RV_GROUP(CRvDLG_D0020_12070_Struct, 1659, (1656, 1657, 1658));

// The print options of the OCR sets 01P, 02P and 12P: tax year, reading,
// name and number.
RV_ITEM(CRvDLG_D0020_04050_01P_SNen, CRvInput<CIDInputBOOL>, 1596, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_01P_Kana, CRvInput<CIDInputBOOL>, 1597, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_01P_Name, CRvInput<CIDInputBOOL>, 1598, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_01P_No, CRvInput<CIDInputBOOL>, 1599, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_02P_SNen, CRvInput<CIDInputBOOL>, 1600, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_02P_Kana, CRvInput<CIDInputBOOL>, 1601, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_02P_Name, CRvInput<CIDInputBOOL>, 1602, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_02P_No, CRvInput<CIDInputBOOL>, 1603, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_12P_SNen, CRvInput<CIDInputBOOL>, 1606, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_12P_Kana, CRvInput<CIDInputBOOL>, 1607, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_12P_Name, CRvInput<CIDInputBOOL>, 1608, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_04050_12P_No, CRvInput<CIDInputBOOL>, 1609, (), RvInitial(true));

// --- the page views ----------------------------------------------------------------------------------------

// The view of the chosen blue statement's pages (selected, name, page code,
// variant code, icon) and of the chosen white statement's.
RV_ITEM(CRvDLG_D0020_03280_Icon, CRvInput<CRvRows<CIDInputNumber>>, 1562, (), "0");
RV_GROUP(CRvDLG_D0020_03280_Struct, 1563, (1558, 1559, 1560, 1561, 1562));
RV_GROUP(CRvDLG_D0020_11280_Struct, 1623, (1618, 1619, 1620, 1621, 1622));

// The page lists of the statement kinds, selected, name, page code and
// variant code; the blue view looks up kinds 70 to 100 only, the white one
// 110 to 145 only.
inline constexpr RvPageListSource kBluePageLists[] = {{70, 1568, 1564, 1565, 1566, 1567},
                                                      {80, 1573, 1569, 1570, 1571, 1572},
                                                      {90, 1578, 1574, 1575, 1576, 1577},
                                                      {100, 1583, 1579, 1580, 1581, 1582},
                                                      {-1, -1, -1, -1, -1, -1}};
inline constexpr RvPageListSource kWhitePageLists[] = {
    {110, 1628, 1624, 1625, 1626, 1627}, {120, 1633, 1629, 1630, 1631, 1632}, {130, 1638, 1634, 1635, 1636, 1637},
    {140, 1643, 1639, 1640, 1641, 1642}, {145, 1648, 1644, 1645, 1646, 1647}, {-1, -1, -1, -1, -1, -1}};
inline constexpr RvPageListView kBlueView = {1553, 1552, 1563, 1558, 1559, 1560, 1561, kBluePageLists};
inline constexpr RvPageListView kWhiteView = {1612, 1613, 1623, 1618, 1619, 1620, 1621, kWhitePageLists};

// The chosen statement, the list control and the pruning; then the statement
// kinds, which every rebuild of the lists writes, and the page lists'
// selected flags, which the pruning clears: the controls hold no value, so
// reading them alone would leave the view as it was after a rebuild.
RV_ITEM(CRvDLG_D0020_03280_Ctrl, CRvPageListViewCtrl<CCmxIDCtrl>, 1557,
        (1553, 1516, 1556, 1552, 1564, 1569, 1574, 1579), kBlueView);
RV_ITEM(CRvDLG_D0020_11280_Ctrl, CRvPageListViewCtrl<CCmxIDCtrl>, 1617,
        (1612, 1516, 1616, 1613, 1624, 1629, 1634, 1639, 1644), kWhiteView);

// --- clearing the print flags of empty pages ---------------------------------------------------------------

// A statement's page list, the members the pruning reads and writes, and
// which of its rows are cleared: those with page code 40 while the page-4
// condition holds, those with the attachment code while the attachment's
// condition holds.
struct RvPrunedList {
    int kind;       // the statement's sheet kind
    int list;       // its page list
    int selected;   // the print flag
    int page;       // the page code (-1: the list has none to test)
    int variant;    // the attachment code
    int annex;      // the attachment's code: 410 to 440 the doctors', 500 the used buildings abroad
    int pageCond;   // index of the page-4 condition (-1: none)
    int annexCond;  // index of the attachment's condition
};

// 1 when an item at row 0 is empty (null, or missing).
int Empty(int id) { return CIDObject::zIsEmpty(id, 0); }

// The page-4 condition of a blue statement: the balance-sheet switch holds
// TRUE and page 4's difference is empty.
int BalanceSheetEmpty(int switchId, int difference)
{
    const CCmxIsValueBOOL on = CIDObject::zGetBOOLValue(switchId, 0);
    return !on.IsNull() && on == 1 && Empty(difference) ? 1 : 0;
}
// The doctors' attachment holds no ratio rows.
int DoctorsEmpty(int first, int second) { return Empty(first) && Empty(second) ? 1 : 0; }
// The used-building attachment's amount is below 1, or empty.
int UsedBuildingsEmpty()
{
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(7518, 0);
    return v.IsNull() || v < CCmxIsValueBCD(1) ? 1 : 0;
}

// Clears the print flag of the rows the conditions name on the statement
// shown (the kind at the chosen row of the statement list); other lists and
// unmarked rows keep their flags.
void Prune(int choice, int kinds, const RvPrunedList* lists, const int* conditions)
{
    const int chosen = CIDObject::zGetBCDValue(choice, 0).GetInt();
    const int kind = CIDObject::zGetBCDValue(kinds, chosen).GetInt();
    for (const RvPrunedList* l = lists; l->kind != -1; ++l) {
        if (l->kind != kind)
            continue;
        const bool page = l->pageCond >= 0 && conditions[l->pageCond];
        const bool annex = conditions[l->annexCond] != 0;
        if (!page && !annex)
            return;
        std::vector<int> marked;
        const int rows = std::max(0, CIDObject::zGetArraySize(l->list));
        for (int j = 0; j < rows; ++j) {
            const bool isPage4 = page && CIDObject::zGetBCDValue(l->page, j).GetInt() == 40;
            const bool isAnnex = annex && CIDObject::zGetBCDValue(l->variant, j).GetInt() == l->annex;
            if (isPage4 || isAnnex)
                marked.push_back(j);
        }
        for (int j : marked)
            CIDObject::zSetBOOLValue(l->selected, j, CCmxIsValueBOOL(0));
        return;
    }
}

// The conditions of the blue statements, by index.
enum { kP4Business, kP4Other, kDocBlueBusiness, kDocBlueOther, kUsedBuildings, kBlueConditions };
inline constexpr RvPrunedList kBlueLists[] = {
    {70, 1568, 1564, 1566, 1567, 410, kP4Business, kDocBlueBusiness},
    {80, 1573, 1569, 1571, 1572, 420, kP4Other, kDocBlueOther},
    {90, 1578, 1574, 1576, 1577, 500, -1, kUsedBuildings},
    {-1, -1, -1, -1, -1, -1, -1, -1},
};

// Item 1556: on the blue statement shown, page 4 while its balance sheet is
// left out and empty, the doctors' attachment while it holds no ratio rows,
// the used-building attachment while it has no amount.
class CRvDLG_D0020_03280_Sel_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 1556;
    static constexpr int kReads[] = {1516, 1553, 1552, 4252, 4159, 6600, 6507, 6015, 6023, 6172, 6180, 7518, -1};
    explicit CRvDLG_D0020_03280_Sel_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        // An attachment that is not in the return reads as empty.
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        int conditions[kBlueConditions];
        conditions[kP4Business] = BalanceSheetEmpty(4159, 4252);
        conditions[kP4Other] = BalanceSheetEmpty(6507, 6600);
        conditions[kDocBlueBusiness] = DoctorsEmpty(6015, 6023);
        conditions[kDocBlueOther] = DoctorsEmpty(6172, 6180);
        conditions[kUsedBuildings] = UsedBuildingsEmpty();
        if (std::find(std::begin(conditions), std::end(conditions), 1) == std::end(conditions))
            return 1;
        Prune(1553, 1552, kBlueLists, conditions);
        return 1;
    }
};

// The conditions of the white statements, by index.
enum { kDocWhiteBusiness, kDocWhiteOther, kUsedBuildingsWhite, kWhiteConditions };
inline constexpr RvPrunedList kWhiteLists[] = {
    {110, 1628, 1624, -1, 1627, 430, -1, kDocWhiteBusiness},
    {120, 1633, 1629, -1, 1632, 440, -1, kDocWhiteOther},
    {130, 1638, 1634, -1, 1637, 500, -1, kUsedBuildingsWhite},
    {-1, -1, -1, -1, -1, -1, -1, -1},
};

// Item 1616: on the white statement shown, the doctors' attachment while it
// holds no ratio rows and the used-building attachment while it has no
// amount.
class CRvDLG_D0020_11280_Sel_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 1616;
    static constexpr int kReads[] = {1516, 1612, 1613, 7333, 7342, 7473, 7482, 7518, -1};
    explicit CRvDLG_D0020_11280_Sel_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        int conditions[kWhiteConditions];
        conditions[kDocWhiteBusiness] = DoctorsEmpty(7333, 7342);
        conditions[kDocWhiteOther] = DoctorsEmpty(7473, 7482);
        conditions[kUsedBuildingsWhite] = UsedBuildingsEmpty();
        if (std::find(std::begin(conditions), std::end(conditions), 1) == std::end(conditions))
            return 1;
        Prune(1612, 1613, kWhiteLists, conditions);
        return 1;
    }
};

}  // namespace

// Generic items of the dialog: numbers made 0, flags made TRUE, and the
// members of the white view and the white OCR pages.
RV_MAKE(1536, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1540, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1612, CIDInputNumber, CCmxIsValueBCD("0"))  // the chosen white statement (row of 1615)
RV_MAKE(1649, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1652, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1660, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1537, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1541, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1604, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1605, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1610, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1651, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1622, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))  // white view: icon
RV_MAKE(1656, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))     // white OCR pages: selected
RV_MAKE(1658, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))  // white OCR pages: icon

#include "DataModel/forms/core/PrnSel/RvPrnSelD0020Settings.items.inc"
