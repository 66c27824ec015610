// The import rows of depreciation assets, the row groups of imported
// national-tax data and the seven small row tables named after statement
// pages, whose last member is the row's running number.
//
// Nothing of the data model reads these items; they are filled and read as
// the records of their models.
#include "DataModel/forms/kit/RvKit.h"

#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// Row groups, with their members in the order they register.
RV_GROUP(CRvImportGenka_Struct, 14973,
         (14947, 14948, 14949, 14950, 14951, 14952, 14953, 14954, 14955, 14956, 14957, 14958, 14959, 14960, 14961,
          14962, 14963, 14964, 14965, 14966, 14967, 14968, 14969, 14970, 14971, 14972));
RV_GROUP(CRvKokuzeiDataImp_RV00420A01_Struct, 16324,
         (16296, 16297, 16298, 16299, 16300, 16301, 16302, 16303, 16304, 16305, 16306, 16307, 16308, 16309, 16310,
          16311, 16312, 16313, 16314, 16315, 16316, 16317, 16318, 16319, 16320, 16321, 16322, 16323));
RV_GROUP(CRvKokuzeiDataImp_RV00510S01_Struct, 16330, (16325, 16326, 16327, 16328, 16329));
RV_GROUP(CRvKokuzeiDataImp_RV00570A01_Struct, 16399,
         (16331, 16332, 16335, 16336, 16333, 16334, 16337, 16338, 16339, 16340, 16341, 16342, 16343, 16344, 16345,
          16346, 16347, 16348, 16349, 16350, 16351, 16352, 16353, 16354, 16355, 16356, 16357, 16358, 16359, 16360,
          16361, 16362, 16363, 16364, 16365, 16366, 16367, 16368, 16369, 16370, 16371, 16372, 16373, 16374, 16375,
          16376, 16377, 16378, 16379, 16380, 16381, 16382, 16383, 16384, 16385, 16386, 16387, 16388, 16389, 16390,
          16391, 16392, 16393, 16394, 16395, 16396, 16397, 16398));
RV_GROUP(CRvLTInfo_KUAI_030_Struct, 16470, (16461, 16462, 16463, 16464, 16465, 16466, 16467, 16468, 16469));
RV_GROUP(CRvLTInfo_KUAI_S_030_Struct, 16480, (16471, 16472, 16473, 16474, 16475, 16476, 16477, 16478, 16479));
RV_GROUP(CRvLTInfo_KUAF_030_Struct, 16490, (16481, 16482, 16483, 16484, 16485, 16486, 16487, 16488, 16489));
RV_GROUP(CRvLTInfo_KUAN_030_Struct, 16500, (16491, 16492, 16493, 16494, 16495, 16496, 16497, 16498, 16499));
RV_GROUP(CRvLTInfo_KUSI_010_Struct, 16510, (16501, 16502, 16503, 16504, 16505, 16506, 16507, 16508, 16509));
RV_GROUP(CRvLTInfo_KUSI_S_010_Struct, 16520, (16511, 16512, 16513, 16514, 16515, 16516, 16517, 16518, 16519));
RV_GROUP(CRvLTInfo_KUSF_020_Struct, 16530, (16521, 16522, 16523, 16524, 16525, 16526, 16527, 16528, 16529));

}  // namespace

// Generic members: amounts starting at 0, flags starting FALSE, the area or
// quantity numbers and the running numbers of the rows.
RV_MAKE(16314, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16317, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16328, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16331, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16346, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16390, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16393, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16469, CCmxIDGrowAutoNumber, 0)
RV_MAKE(16479, CCmxIDGrowAutoNumber, 0)
RV_MAKE(16489, CCmxIDGrowAutoNumber, 0)
RV_MAKE(16499, CCmxIDGrowAutoNumber, 0)
RV_MAKE(16509, CCmxIDGrowAutoNumber, 0)
RV_MAKE(16519, CCmxIDGrowAutoNumber, 0)
RV_MAKE(16529, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/core/DataHubImpExp/RvImportRows.items.inc"
