// The page-2 items that return forms A and B share: the relatives list that
// both pages copy from (a row group over its columns) and the flags of its
// rows, which start FALSE.
//
// The plain inputs of this family (the texts of lines 00220 and 00222, the
// relatives' texts, date and code, the nine premium lines) come from the kind
// map; their lines are in SISX_200.map.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// The relatives list: name, individual number, relationship, date of birth,
// the flags and codes of each relative.
RV_GROUP(CRvSISX_200_Shinzoku_Struct, 9675,
         (9663, 9664, 9665, 9666, 9667, 9668, 9669, 9670, 9671, 9672, 9673, 9674));

}  // namespace

// The flags of a relative's row that the list's builder sets from the
// dependants: each row starts FALSE.
RV_MAKE(9667, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9668, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9670, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9671, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9672, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9673, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/returns/SISX/SISX_200.items.inc"
