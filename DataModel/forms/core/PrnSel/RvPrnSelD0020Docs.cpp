// The print-selection dialog D0020: the lists of the documents beside the
// return forms, which the control 1516 (RvPrnSelD0020.cpp) rebuilds. Each
// row has the sheet kind, a selected flag, the name, the page and copy codes
// and an icon: the other documents 1667, the tax-agent documents 1674, the
// statement records 1681, the payment form 1688, the request for correction
// 1695 and the asset statements' keep copies 1702; the asset statements'
// submission copies 1708 have no selected flag and no copy code.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvDLG_D0020_05010_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 1662, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_05010_Icon, CRvInput<CRvRows<CIDInputNumber>>, 1666, (), "0");
RV_GROUP(CRvDLG_D0020_05010_Struct, 1667, (1661, 1662, 1663, 1664, 1665, 1666));

RV_ITEM(CRvDLG_D0020_06010_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 1669, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_06010_Icon, CRvInput<CRvRows<CIDInputNumber>>, 1673, (), "0");
RV_GROUP(CRvDLG_D0020_06010_Struct, 1674, (1668, 1669, 1670, 1671, 1672, 1673));

RV_ITEM(CRvDLG_D0020_07010_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 1676, (), RvInitial(true));
RV_ITEM(CRvDLG_D0020_07010_Icon, CRvInput<CRvRows<CIDInputNumber>>, 1680, (), "0");
RV_GROUP(CRvDLG_D0020_07010_Struct, 1681, (1675, 1676, 1677, 1678, 1679, 1680));

RV_GROUP(CRvDLG_D0020_08010_Struct, 1688, (1682, 1683, 1684, 1685, 1686, 1687));
RV_GROUP(CRvDLG_D0020_13010_Struct, 1695, (1689, 1690, 1691, 1692, 1693, 1694));
RV_GROUP(CRvDLG_D0020_09010_Struct, 1702, (1696, 1697, 1698, 1699, 1700, 1701));
RV_GROUP(CRvDLG_D0020_10010_Struct, 1708, (1703, 1704, 1706, 1707));

}  // namespace

// The generic members: selected flags (TRUE) and icons (0).
RV_MAKE(1683, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1687, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1690, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1694, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1697, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1701, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1707, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
// A number of the dialog beside the asset lists.
RV_MAKE(1705, CIDInputNumber, CCmxIsValueBCD("0"))

// Plain dialog values, made with their initial values.
RV_MAKE(1709, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/PrnSel/RvPrnSelD0020Docs.items.inc"
