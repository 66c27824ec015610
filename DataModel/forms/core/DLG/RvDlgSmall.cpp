// The items of the smaller dialogs that do more than hold what the dialog
// writes: starting values of choices and ticks from settings, the row groups
// of list dialogs (with the generic row members that start FALSE or 0), the
// input-or-calculated items that take over another item's value while they
// calculate, the two-digit numbers of D0330 and the medical amounts of D4520
// picked by the deduction the return takes.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/records/RvUserSettings.h"
#include "DataModel/helpers/tax/RvWholeNumber.h"

namespace {

// --- starting values (D0010, D0040, D0050, D3370) --------------------------------------

RV_ITEM(CRvDLG_D0010_SinkokuKubun, CRvInput<CIDInputNumber>, 1492, (), RvxGetSinkokuKubunInitValue);
RV_ITEM(CRvDLG_D0010_AosiroKubun, CRvInput<CIDInputNumber>, 1495, (), RvxGetAoSiroKubunInitValue);
RV_ITEM(CRvDLG_D0040_00050, CRvInput<CIDInputBOOL>, 1715, (), RvInitial(true));
RV_ITEM(CRvDLG_D0050_00020, CRvInput<CIDInputBOOL>, 1720, (), RvxGetPrintItemWindowValue);
RV_ITEM(CRvDLG_D3370_Sentaku1, CRvInput<CIDInputNumber>, 3308, (), RvxGetJuuminzeiInitValue);
RV_ITEM(CRvDLG_D3370_Sentaku2, CRvInput<CIDInputNumber>, 3309, (), RvxGetJuuminzeiKyuuyoInitValue);

// --- row groups of the list dialogs ----------------------------------------------------------

RV_GROUP(CRvDLG_D0040_00010_Struct, 1712, (1710, 1711));
RV_GROUP(CRvDLG_D0050_00010_Struct, 1719, (1716, 1717, 1718));
RV_GROUP(CRvDLG_D0250_00070_Struct, 1741, (1736, 1737, 1738, 1739, 1740));
RV_GROUP(CRvDLG_D0290_00070_Struct, 1767, (1759, 1760, 1761, 1762, 1763, 1764, 1765, 1766));
RV_GROUP(CRvDLG_D0300_00080_Struct, 1775, (1771, 1772, 1773, 1774));
RV_GROUP(CRvDLG_D0360_00020_Struct, 1821, (1819, 1820));
RV_GROUP(CRvDLG_D0410_00040_Struct, 1835, (1832, 1833, 1834));
RV_GROUP(CRvDLG_D3360_00010_Struct, 1974,
         (1959, 1960, 1961, 1962, 1963, 1964, 1965, 1966, 1967, 1968, 1969, 1970, 1971, 1972, 1973));
RV_GROUP(CRvDLG_D4260_00030_Struct, 2112, (2109, 2110, 2111));
RV_GROUP(CRvDLG_D4330_00030_Struct, 2154, (2149, 2150, 2151, 2152, 2153));

// --- values taken over while calculating (D0240, D0320, D0330) ----------------------------

// Item 1734: the text of the era part 1730 of the date group 1729 (its name).
RV_ITEM(CRvDLG_D0240_00060, CRvCopy<CIDInputCalcString>, 1734, (1730));

// Item 1780: the date of item 1781, shown in its parts 1782 (era) to 1785
// (day); in an entry mode it follows its parts as a group date does.
class CRvDLG_D0320_00020 : public CRvCalc<CCmxIDInputCalcGroupDate> {
public:
    static constexpr int kId = 1780;
    static constexpr int kReads[] = {1781, -1};
    explicit CRvDLG_D0320_00020(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        DateGroupEntry(Id(1782), Id(1783), Id(1784), Id(1785));
    }

protected:
    int Calc() override
    {
        m_Value = Date(1781);
        return 1;
    }
};

// The numbers of D0330: the value of the item read, shown with at least two
// digits (the kit's two-digit form).
RV_ITEM(CRvDLG_D0330_00030, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 1788, (1789));
RV_ITEM(CRvDLG_D0330_00040, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 1790, (1791));
RV_ITEM(CRvDLG_D0330_00050, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 1792, (1793));

// --- the medical amounts of D4520 ------------------------------------------------------------
// Item 7580 says which medical deduction the return takes: 0 the
// medical-expense statement (10728, 10729), 1 the self-medication statement
// (10785, 10786); any other value, null included, gives null.

int DeductionTaken(int id, int row)
{
    int code = -1;
    return RvxReadWholeInt(CIDObject::zGetBCDValue(id, row), code) ? code : -1;
}

inline constexpr RvPick kMedicalPicks[] = {{0, 1}, {1, 2}, {-1, -1}};

RV_ITEM(CRvDLG_D4520_00040, CRvByCode<CIDInputCalcNumber>, 2233, (7580, 10728, 10785), DeductionTaken, kMedicalPicks);
RV_ITEM(CRvDLG_D4520_00050, CRvByCode<CIDInputCalcNumber>, 2234, (7580, 10729, 10786), DeductionTaken, kMedicalPicks);

}  // namespace

// The generic row members that start FALSE or 0, and the date group of D0240
// with its era part.
RV_MAKE(1759, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1762, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1771, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1763, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1971, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1972, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1973, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1729, CCmxIDGroupDate, RV_ID(1730), RV_ID(1731), RV_ID(1732), RV_ID(1733))
RV_MAKE(1730, CCmxIDInputGengo, 0)
RV_MAKE(1782, CCmxIDInputGengo, 0)

// Plain dialog values, made with their initial values.
RV_MAKE(1493, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(1494, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1496, CCmxIDGroupDate, RV_ID(1497), RV_ID(1498), RV_ID(1499), RV_ID(1500))
RV_MAKE(1497, CCmxIDInputGengo, 0, CCmxIsValueBCD(5))
RV_MAKE(1502, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1505, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1508, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1510, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1514, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1515, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1723, CCmxIDGroupDate, RV_ID(1724), RV_ID(1725), RV_ID(1726), RV_ID(1727))
RV_MAKE(1724, CCmxIDInputGengo, 0)
RV_MAKE(1742, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1743, CCmxIDGroupDate, RV_ID(1744), RV_ID(1745), RV_ID(1746), RV_ID(1747))
RV_MAKE(1744, CCmxIDInputGengo, 0)
RV_MAKE(1748, CCmxIDGroupDate, RV_ID(1749), RV_ID(1750), RV_ID(1751), RV_ID(1752))
RV_MAKE(1749, CCmxIDInputGengo, 0)
RV_MAKE(1753, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1755, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1756, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1769, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1776, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1787, CCmxIDInputGengo, 0)
RV_MAKE(1794, CCmxIDInputGengo, 0)
RV_MAKE(1795, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(1796, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(1797, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(1798, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1822, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1823, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1825, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1828, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1837, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1839, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1840, CCmxIDGroupDate, RV_ID(1841), RV_ID(1842), RV_ID(1843), RV_ID(1844))
RV_MAKE(1841, CCmxIDInputGengo, 0)
RV_MAKE(1845, CCmxIDGroupDate, RV_ID(1846), RV_ID(1847), RV_ID(1848), RV_ID(1849))
RV_MAKE(1846, CCmxIDInputGengo, 0)
RV_MAKE(1863, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1865, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2155, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2158, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2160, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2161, CCmxIDGroupDate, RV_ID(2162), RV_ID(2163), RV_ID(2164), RV_ID(2165))
RV_MAKE(2162, CCmxIDInputGengo, 0)
RV_MAKE(2166, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2167, CCmxIDGroupDate, RV_ID(2168), RV_ID(2169), RV_ID(2170), RV_ID(2171))
RV_MAKE(2168, CCmxIDInputGengo, 0)
RV_MAKE(2172, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2174, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2176, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2178, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2180, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2181, CCmxIDGroupDate, RV_ID(2182), RV_ID(2183), RV_ID(2184), RV_ID(2185))
RV_MAKE(2182, CCmxIDInputGengo, 0)
RV_MAKE(2186, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2188, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2189, CCmxIDGroupDate, RV_ID(2190), RV_ID(2191), RV_ID(2192), RV_ID(2193))
RV_MAKE(2190, CCmxIDInputGengo, 0)
RV_MAKE(2194, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2195, CCmxIDGroupDate, RV_ID(2196), RV_ID(2197), RV_ID(2198), RV_ID(2199))
RV_MAKE(2196, CCmxIDInputGengo, 0)
RV_MAKE(2200, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2201, CCmxIDGroupDate, RV_ID(2202), RV_ID(2203), RV_ID(2204), RV_ID(2205))
RV_MAKE(2202, CCmxIDInputGengo, 0)
RV_MAKE(2206, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2235, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/DLG/RvDlgSmall.items.inc"
