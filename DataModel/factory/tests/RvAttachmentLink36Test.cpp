// The attachment link's parts 3 to 6 (the share, futures, land and building
// transfer statements, the comprehensive-transfer and loss-offset
// statements, the payment form and the tax sheets, the tax-agent and payer
// documents) and the link's dispatcher.
//
// The expectations are the specified cases themselves, written out here
// table by table: each own class by its family and its IDs, each generic
// item with its class and constant arguments. Every case is made through the
// real parts; the link-parts table (read at run time) and the families'
// maker-table lines must agree with them.
#include <gtest/gtest.h>

#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvGenericMakersTable.h"
#include "DataModel/factory/RvKindMap.h"
#include "DataModel/factory/RvLinkPartsReader.h"
#include "DataModel/tests/fixtures/AllocationCounter.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/tests/fixtures/RvLinkTestKit.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDBases.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

using kittest::ClassOf;
using kittest::GenericNamed;
using kittest::GenericType;
using kittest::Ids;
using kittest::IsGeneric;
using kittest::MadeObject;
using kittest::Plain;
using kittest::Words;

using Part = int (*)(int);
const Part kParts[12] = {SetUpAttachmentObjects1, SetUpAttachmentObjects2,  SetUpAttachmentObjects3,
                         SetUpAttachmentObjects4, SetUpAttachmentObjects5,  SetUpAttachmentObjects6,
                         SetUpAttachmentObjects7, SetUpAttachmentObjects8,  SetUpAttachmentObjects9,
                         SetUpAttachmentObjects10, SetUpAttachmentObjects11, SetUpAttachmentObjects12};

// --- the cases -------------------------------------------------------------------------------------

// Own item classes: the family (class-name prefix) and its IDs, with the
// count the cases give.
struct OwnRow {
    int line;
    int part;
    const char* prefix;
    const char* ids;
    int count;
};
const OwnRow kOwnRows[] = {
    {__LINE__, 3, "CRvSITE_KI1_", "11927-11928, 11930-11931, 11934-11936, 11938-11940", 10},
    {__LINE__, 3, "CRvSITE_KI2_", "11948, 11950-11983, 11986-11991, 12012, 12018, 12020, 12023", 45},
    {__LINE__, 3, "CRvSITE_KIF_", "12026-12040", 15},
    {__LINE__, 3, "CRvSITE_KIF2_", "12043, 12048, 12053, 12059-12063, 12065-12070, 12072-12081", 24},
    {__LINE__, 3, "CRvSITE_KT1_",
     "12084-12086, 12088, 12091, 12093-12095, 12097-12099, 12101-12105, 12108, 12112-12114, 12117, 12121, "
     "12123-12124, 12127, 12131-12132, 12134, 12136-12138, 12140-12141, 12143-12146, 12148-12150, 12152-12154, "
     "12156-12157, 12159-12162, 12164-12165, 12168-12170, 12172-12178, 12180-12181, 12184-12185, 12187-12190, "
     "12192-12193, 12196-12197, 12200-12201, 12203-12206, 12208-12211, 12213-12214, 12217-12218, 12220-12223, "
     "12225-12226, 12229-12230, 12233-12234, 12236-12239, 12241-12243, 12245",
     105},
    {__LINE__, 3, "CRvSITE_KT2_", "12253, 12255, 12258, 12261-12298, 12301-12307, 12328, 12334, 12336, 12339", 52},
    {__LINE__, 3, "CRvSITE_KTF_", "12342-12362", 21},
    {__LINE__, 3, "CRvSITE_KTF2_",
     "12365-12367, 12372, 12377, 12383-12387, 12389-12393, 12395-12400, 12402-12407, 12409-12414, 12416-12427", 45},
    {__LINE__, 3, "CRvSITE_KZ1_", "12431-12432", 2},
    {__LINE__, 3, "CRvSITE_T_KZ1_", "12436-12437", 2},
    {__LINE__, 3, "CRvSITE_KZ2_", "12441-12442", 2},
    {__LINE__, 3, "CRvSITE_T_KZ2_", "12446-12447", 2},
    {__LINE__, 3, "CRvSITE_KF1_", "12451, 12453-12454, 12456-12457, 12459, 12462-12466, 12468-12469", 13},
    {__LINE__, 3, "CRvSITE_SZK_",
     "12473-12474, 12478-12492, 12494-12496, 12500-12511, 12513, 12526, 12532-12534, 12537, 12580, 12593, "
     "12595-12596",
     42},
    {__LINE__, 3, "CRvSITE_SKF_",
     "12597-12606, 12612-12614, 12620-12623, 12629-12636, 12638, 12643-12646, 12651-12655, 12660-12662", 38},
    {__LINE__, 3, "CRvSITE_SKFS_", "12664, 12669-12672, 12677-12680, 12685-12688, 12693-12695", 16},

    {__LINE__, 4, "CRvSITE_SKFS_", "12696, 12701-12706", 7},
    {__LINE__, 4, "CRvSITE_JY1_",
     "12709, 12711, 12713, 12715, 12719, 12723, 12725, 12727, 12729, 12731, 12733, 12735-12736, 12744, 12746, 13332",
     16},
    {__LINE__, 4, "CRvSITE_JY2_",
     "12753-12759, 12764-12768, 12771, 12782-12785, 12817-12833, 12835, 12844, 12852, 12860, 12868, 12876-12881, "
     "12883-12887, 12889",
     51},
    {__LINE__, 4, "CRvSITE_JY3_",
     "12902, 12914, 12926, 12928, 12938, 12950, 12962, 12964-12971, 12974-12975, 12977, 12980-12984, 12986, 13029, "
     "13031, 13033-13041, 13043, 13049, 13053, 13055, 13059-13066, 13068, 13074, 13078, 13080, 13084-13091, 13093, "
     "13099, 13103, 13105, 13109, 13111",
     65},
    {__LINE__, 4, "CRvSITE_JY4_",
     "13240, 13242-13243, 13245-13248, 13250, 13252-13253, 13255-13256, 13258-13259, 13268-13269, 13271, "
     "13273-13279, 13283, 13291, 13295, 13299, 13307, 13311, 13320-13321, 13324, 13327",
     34},
    {__LINE__, 4, "CRvSITE_JY5_", "13751-13755, 13803, 13805, 13822", 8},
    {__LINE__, 4, "CRvSITE_JY5U_", "13825, 13829, 13833, 13837-13840, 13843, 13847, 13850", 10},
    {__LINE__, 4, "CRvSITE_JFB_", "13853-13856, 13877, 13882", 6},
    {__LINE__, 4, "CRvSITE_SJ_", "13885, 13887-13889", 4},
    {__LINE__, 4, "CRvSITE_SJX_", "13893", 1},

    {__LINE__, 5, "CRvSITE_SJX_", "13896", 1},
    {__LINE__, 5, "CRvSITE_SJ1_",
     "13897-13909, 13975, 13987, 13999, 14011, 14013-14014, 14017-14018, 14052, 14055, 14063, 14067, 14069, 14073, "
     "14076, 14084, 14088, 14090, 14094, 14096",
     33},
    {__LINE__, 5, "CRvSITE_SJ2_",
     "14176, 14178-14179, 14185, 14189, 14191, 14195, 14198-14199, 14204, 14208, 14210, 14214, 14216", 14},
    {__LINE__, 5, "CRvNOUFU_010_",
     "14497, 14502-14506, 14508-14509, 14511-14519, 14522-14524, 14528-14529, 14535-14542, 14576, 14581", 32},
    {__LINE__, 5, "CRvNOKA_010_", "14582, 14587-14601, 14603-14609, 14618-14623", 29},
    {__LINE__, 5, "CRvNOKA_020_", "14627, 14632-14657, 14659-14741, 14744-14763, 14766-14794, 14799-14804", 165},
    {__LINE__, 5, "CRvSITE_SON_",
     "16531-16562, 16564, 16566-16568, 16570-16572, 16574, 16576, 16578-16579, 16581-16584, 16586-16589, "
     "16591-16596",
     57},
    {__LINE__, 5, "CRvZEM011_",
     "16599-16604, 16606, 16615-16618, 16629-16638, 16640, 16678, 16681, 16694-16696, 16699", 28},

    {__LINE__, 6, "CRvZEM011_",
     "16712-16714, 16717, 16730-16731, 16743, 16753, 16756, 16758, 16760, 16762, 16764, 16766, 16768", 15},
    {__LINE__, 6, "CRvZEM020_",
     "16770-16772, 16788-16792, 16794, 16796, 16798, 16800, 16802, 16804-16821, 16823-16828, 16866, 16868, 16870, "
     "16872, 16876, 16878, 16880, 16882, 16886, 16888, 16890, 16894, 16896, 16898",
     51},
    {__LINE__, 6, "CRvZEM030_", "16900-16901", 2},
    {__LINE__, 6, "CRvZEM040_", "17021-17022", 2},
    {__LINE__, 6, "CRvZEM050_", "17102-17110, 17184", 10},
    {__LINE__, 6, "CRvZEM060_",
     "17187-17189, 17205-17209, 17211, 17213, 17215, 17217, 17219, 17221-17238, 17240-17245, 17283, 17285, 17287, "
     "17289, 17293, 17295, 17297, 17299, 17303, 17305, 17307, 17311, 17313, 17315",
     51},
    {__LINE__, 6, "CRvZEM070_", "17317-17318", 2},
    {__LINE__, 6, "CRvZEM080_", "17438-17439", 2},
    {__LINE__, 6, "CRvZEM090_", "17493-17501, 17575", 10},
    {__LINE__, 6, "CRvDAIS_010_", "17579, 17592-17593, 17605, 17613, 17622", 6},
    {__LINE__, 6, "CRvDAIS_020_",
     "17626, 17628, 17630-17633, 17656, 17660, 17664, 17667-17671, 17674, 17677, 17680, 17683, 17691-17692, "
     "17701-17703, 17717, 17720-17721",
     26},
    {__LINE__, 6, "CRvKUTE_TAI_Meisai_Struct", "17761", 1},
    {__LINE__, 6, "CRvDAIS_030_", "17763, 17786", 2},
    {__LINE__, 6, "CRvDAIS_040_",
     "17790, 17792, 17794, 17796, 17798, 17800, 17802, 17804, 17806, 17808, 17810-17811, 17815-17816, 17826-17842, "
     "17847, 17852, 17857, 17862, 17867, 17872, 17877, 17882, 17887",
     40},
    {__LINE__, 6, "CRvDAIS_041_DisableFlag", "17891", 1},
    {__LINE__, 6, "CRvDAIS_050_",
     "17895, 17897, 17899-17900, 17915, 17922, 17927, 17929, 17931, 17933, 17936-17937, 17940", 13},
    {__LINE__, 6, "CRvDAIS_051_DisableFlag", "17944", 1},
    {__LINE__, 6, "CRvDAIS_060_",
     "17948, 17950, 17952, 17954-17955, 17960, 17962, 17964-17965, 17975, 17978, 17990, 18000", 13},
    {__LINE__, 6, "CRvDAIS_061_DisableFlag", "18004", 1},
    {__LINE__, 6, "CRvDAIS_070_",
     "18008, 18010, 18012, 18014, 18016, 18018-18019, 18024, 18026, 18028, 18030-18035, 18049, 18053, 18064, 18073, "
     "18077, 18086, 18090, 18093, 18097",
     25},
    {__LINE__, 6, "CRvDAIS_071_DisableFlag", "18101", 1},
    {__LINE__, 6, "CRvDAIS_072_DisableFlag", "18105", 1},
    {__LINE__, 6, "CRvDAIS_080_",
     "18109, 18111-18116, 18118-18124, 18144, 18146-18147, 18149-18151, 18159-18160, 18163", 23},
    {__LINE__, 6, "CRvDAIS_09X_10X_KazeiKubunStr", "18167", 1},
    {__LINE__, 6, "CRvDAIS_090_", "18169, 18171, 18173-18174, 18176-18177", 6},
};

// Generic items: the class and the arguments after the item's ID, written as
// the maker-table lines write them without blanks; ID+n and ID-n are the
// item's ID plus or minus n. A sum row gives each of its IDs its own source,
// in order.
struct GenericRow {
    int line;
    int part;
    const char* ids;
    const char* className;
    const char* arguments;
    int count;
    const char* sources = nullptr;
};
const char* const kDate = "ID+1,ID+2,ID+3,ID+4";
const char* const kZero = "CCmxIsValueBCD(\"0\")";
const char* const kFalse = "CCmxIsValueBOOL(0)";
const GenericRow kGenericRows[] = {
    {__LINE__, 3, "11947, 11949, 12252, 12254, 12450, 12472", "CIDInputNumber", kZero, 6},
    {__LINE__, 3, "11985, 12022, 12300, 12338, 12461, 12536", "CCmxIDGrowAutoNumber", "0", 6},
    {__LINE__, 3, "11992, 12007, 12013, 12308, 12323, 12329, 12516", "CCmxIDGrowGroupDate", kDate, 7},
    {__LINE__, 3, "11993, 12008, 12014, 12309, 12324, 12330, 12517", "CCmxIDGrowInputGengo", "0", 7},
    {__LINE__, 3, "12019, 12335", "CCmxIDGrowInputNumber", kZero, 2},
    {__LINE__, 3,
     "12044, 12049, 12054, 12368, 12373, 12378, 12607, 12615, 12624, 12639, 12647, 12656, 12665, 12673, 12681, 12689",
     "CCmxIDInputGengo", "0", 16},
    {__LINE__, 3, "12455, 12458", "CCmxIDGrowValueNumber", "ID-1", 2},
    {__LINE__, 3, "12475", "CIDInputNumber", "CCmxIsValueBCD(\"1\")", 1},
    {__LINE__, 3, "12512", "CCmxIDAutoNumber", "0", 1},
    {__LINE__, 3, "12538", "CCmxIDAlias", "ID-23,-1", 1},
    {__LINE__, 3, "12539-12555", "CCmxIDAlias", "ID-21,-1", 17},

    {__LINE__, 4,
     "12697, 13383, 13387, 13420, 13427, 13434, 13441, 13533, 13542, 13552, 13562, 13638, 13642, 13646, 13655, 13659, "
     "13663, 13669, 13677, 13685, 13692, 13700, 13708",
     "CCmxIDInputGengo", "0", 23},
    {__LINE__, 4, "12708", "CIDInputNumber", kZero, 1},
    {__LINE__, 4, "12710, 12716, 12720, 12722, 12724, 12726, 12728, 12730, 12732, 12734", "CCmxIDDisable",
     "12736,ID+1,1", 10},
    {__LINE__, 4, "12712, 12714, 12718", "CCmxIDICDisable", "12736,ID+1,1", 3},
    {__LINE__, 4, "12737, 13042, 13067, 13092, 13857, 13859, 13861, 13863, 13869, 13871", "CCmxIDGrowInputBOOL",
     kFalse, 10},
    {__LINE__, 4, "12738, 13858, 13860, 13862, 13864, 13870, 13872", "CCmxIDGrowCalcFlag", "ID-1,CCmxIsValueBCD(1),0",
     7},
    {__LINE__, 4, "12739", "CCmxIDGrowDisable", "12736,ID+1,1", 1},
    {__LINE__, 4, "12740", "CCmxIDGrowAutoNumber", "1", 1},
    {__LINE__, 4,
     "12743, 12834, 12888, 12985, 13032, 13110, 13241, 13326, 13804, 13821, 13846, 13849, 13876, 13881, 13892",
     "CCmxIDGrowAutoNumber", "0", 15},
    {__LINE__, 4,
     "12772, 12777, 12787, 12792, 12845, 12853, 12861, 12869, 12897, 12909, 12921, 12933, 12945, 12957, 12991, 13001, "
     "13012, 13023, 13125, 13130, 13135, 13150, 13155, 13160, 13169, 13182, 13195, 13206, 13219, 13232, 13759, 13765, "
     "13770, 13815",
     "CCmxIDGrowGroupDate", kDate, 34},
    {__LINE__, 4,
     "12773, 12778, 12788, 12793, 12846, 12854, 12862, 12870, 12898, 12910, 12922, 12934, 12946, 12958, 12992, 13002, "
     "13013, 13024, 13126, 13131, 13136, 13151, 13156, 13161, 13170, 13183, 13196, 13207, 13220, 13233, 13760, 13766, "
     "13771, 13816",
     "CCmxIDGrowInputGengo", "0", 34},
    {__LINE__, 4, "12972", "CCmxIDGrowInputZeroNum", "1,3,1,0,1", 1},
    {__LINE__, 4,
     "13115, 13117, 13119, 13121, 13123, 13140, 13142, 13144, 13146, 13148, 13165, 13167, 13174, 13176, 13178, 13180, "
     "13187, 13189, 13191, 13193, 13200, 13202, 13204, 13211, 13213, 13215, 13217, 13224, 13226, 13228, 13230, 13237, "
     "13239",
     "CCmxIDGrowDisable", "13243,ID+1,1", 33},
    {__LINE__, 4, "13249, 13251, 13254, 13257, 13260, 13262, 13264, 13266, 13280, 13284, 13286, 13288, 13292",
     "CCmxIDGrowDisable", "13320,ID+1,1", 13},
    {__LINE__, 4, "13270, 13272, 13296, 13300, 13302, 13304, 13308, 13312, 13314, 13316, 13318", "CCmxIDGrowDisable",
     "13321,ID+1,1", 11},
    {__LINE__, 4, "13282, 13290, 13294", "CCmxIDGrowICDisable", "13320,ID+1,1", 3},
    {__LINE__, 4, "13298, 13306, 13310", "CCmxIDGrowICDisable", "13321,ID+1,1", 3},
    {__LINE__, 4, "13325", "CCmxIDGrowInputNumber", "CCmxIsValueBCD(\"1\")", 1},
    {__LINE__, 4,
     "13384-13386, 13388-13390, 13421-13423, 13428-13430, 13435-13437, 13442-13444, 13459-13461, 13469-13471, "
     "13479-13481, 13489-13491, 13499-13501, 13509-13511, 13534-13536, 13543-13545, 13553-13555, 13563-13565, "
     "13639-13641, 13643-13645, 13647-13649, 13656-13658, 13660-13662, 13664-13666, 13670-13672, 13678-13680, "
     "13686-13688, 13693-13695, 13701-13703, 13709-13711",
     "CCmxIDInputZeroNum", "2,0,0,0,1,0,0", 84},
    {__LINE__, 4, "13521", "CCmxIDInputZeroNum", "1,3,1,0,1,0,0", 1},
    {__LINE__, 4, "13776, 13782, 13788, 13793-13794, 13796-13799", "CCmxIDGrowInputZeroNum", "11,2,1,0,1", 9},

    {__LINE__, 5, "13895", "CIDInputNumber", kZero, 1},
    {__LINE__, 5, "13920, 13925, 13930, 13941, 13947, 13953, 13959, 13970, 13982, 13994, 14006, 14024, 14035, 14046",
     "CCmxIDGrowGroupDate", kDate, 14},
    {__LINE__, 5, "13921, 13926, 13931, 13942, 13948, 13954, 13960, 13971, 13983, 13995, 14007, 14025, 14036, 14047",
     "CCmxIDGrowInputGengo", "0", 14},
    {__LINE__, 5, "13935-13939, 14054, 14056-14057, 14075, 14077-14078", "CCmxIDGrowInputBOOL", kFalse, 11},
    {__LINE__, 5, "14053, 14074", "CCmxIDGrowInputNumber", kZero, 2},
    {__LINE__, 5, "14095", "CCmxIDGrowAutoNumber", "0", 1},
    {__LINE__, 5, "14105, 14110, 14115, 14125, 14130, 14135, 14143, 14152, 14161, 14170", "CCmxIDGrowGroupDate", kDate,
     10},
    {__LINE__, 5, "14106, 14111, 14116, 14126, 14131, 14136, 14144, 14153, 14162, 14171", "CCmxIDGrowInputGengo", "0",
     10},
    {__LINE__, 5, "14177, 14196-14197", "CCmxIDGrowInputNumber", kZero, 3},
    {__LINE__, 5, "14200-14201", "CCmxIDGrowInputBOOL", kFalse, 2},
    {__LINE__, 5, "14215", "CCmxIDGrowAutoNumber", "0", 1},
    {__LINE__, 5,
     "14243, 14247, 14251, 14261, 14266, 14271, 14276, 14332, 14342, 14352, 14399, 14403, 14407, 14416, 14420, 14424, "
     "14431, 14439, 14447, 14455",
     "CCmxIDInputGengo", "0", 20},
    {__LINE__, 5, "14498, 14530", "CCmxIDInputGengo", "0", 2},
    {__LINE__, 5, "14507, 14521, 14534", "CIDInputNumber", kZero, 3},
    {__LINE__, 5, "14583, 14610", "CCmxIDInputGengo", "0", 2},
    {__LINE__, 5, "14625", "CCmxIDAutoNumber", "0", 1},
    {__LINE__, 5, "14628, 14795", "CCmxIDInputGengo", "0", 2},
    {__LINE__, 5, "16563, 16565, 16569", "CCmxIDICDisable", "16596,ID+1,1", 3},
    {__LINE__, 5, "16573, 16575, 16577, 16580, 16585, 16590", "CCmxIDDisable", "16596,ID+1,1", 6},
    {__LINE__, 5, "16619, 16646, 16651, 16657, 16662, 16668, 16673", "CCmxIDGroupDate", kDate, 7},
    {__LINE__, 5, "16620, 16641, 16647, 16652, 16658, 16663, 16669, 16674, 16684, 16689", "CCmxIDInputGengo", "0", 10},
    {__LINE__, 5, "16624-16628, 16645, 16656, 16667", "CIDInputBOOL", kFalse, 8},
    {__LINE__, 5, "16639", "CIDInputBOOL", "CCmxIsValueBOOL(1)", 1},
    {__LINE__, 5, "16679, 16682, 16697, 16700", "CIDInputNumber", kZero, 4},
    {__LINE__, 5, "16683, 16688, 16701", "CCmxIDDisableInputGroupDate", kDate, 3},

    {__LINE__, 6, "16702, 16707, 16720, 16725, 16748", "CCmxIDInputGengo", "0", 5},
    {__LINE__, 6, "16706, 16719, 16724", "CCmxIDDisableInputGroupDate", kDate, 3},
    {__LINE__, 6, "16715, 16718, 16752, 16754", "CIDInputNumber", kZero, 4},
    {__LINE__, 6, "16732-16737, 16739, 16741", "CIDInputBOOL", kFalse, 8},
    {__LINE__, 6, "16747", "CCmxIDGroupDate", kDate, 1},
    {__LINE__, 6, "16773, 16778, 16783, 16874, 16884, 16892", "CCmxIDInputGengo", "0", 6},
    {__LINE__, 6, "16777, 16782", "CCmxIDGroupDate", kDate, 2},
    {__LINE__, 6, "16873, 16883, 16891", "CCmxIDGroupDate", "ID+1,ID+2,ID+4,ID+6", 3},
    {__LINE__, 6, "17183", "CCmxIDGrowAutoNumber", "0", 1},
    {__LINE__, 6, "17190, 17195, 17200, 17291, 17301, 17309", "CCmxIDInputGengo", "0", 6},
    {__LINE__, 6, "17194, 17199", "CCmxIDGroupDate", kDate, 2},
    {__LINE__, 6, "17290, 17300, 17308", "CCmxIDGroupDate", "ID+1,ID+2,ID+4,ID+6", 3},
    {__LINE__, 6, "17574", "CCmxIDGrowAutoNumber", "0", 1},
    {__LINE__, 6, "17578", "CIDInputNumber", kZero, 1},
    {__LINE__, 6, "17599, 17607", "CCmxIDGrowGroupDate", kDate, 2},
    {__LINE__, 6, "17600, 17608", "CCmxIDGrowInputGengo", "0", 2},
    {__LINE__, 6, "17604, 17612", "CCmxIDGrowInputNumber", kZero, 2},
    {__LINE__, 6, "17621", "CCmxIDGrowAutoNumber", "0", 1},
    {__LINE__, 6, "17625, 17627", "CIDInputNumber", kZero, 2},
    {__LINE__, 6, "17634, 17655", "CCmxIDGrowInputNumber", kZero, 2},
    {__LINE__, 6, "17645, 17650", "CCmxIDGrowGroupDate", kDate, 2},
    {__LINE__, 6, "17646, 17651", "CCmxIDGrowInputGengo", "0", 2},
    {__LINE__, 6, "17690, 17716", "CCmxIDGrowAutoNumber", "0", 2},
    {__LINE__, 6, "17722-17725", "CCmxIDAutoSum", "0,-1", 4, "17727, 17728, 17739, 17750"},
    {__LINE__, 6, "17729, 17734, 17740, 17745, 17751, 17756", "CCmxIDGrowGroupDate", kDate, 6},
    {__LINE__, 6, "17730, 17735, 17741, 17746, 17752, 17757", "CCmxIDGrowInputGengo", "0", 6},
    {__LINE__, 6, "17762", "CIDInputNumber", kZero, 1},
    {__LINE__, 6, "17785", "CCmxIDGrowAutoNumber", "0", 1},
    {__LINE__, 6, "17789, 17791, 17793, 17795, 17797, 17799, 17801, 17803, 17805, 17807", "CIDInputNumber", kZero, 10},
    {__LINE__, 6, "17818-17825", "CCmxIDAutoSum", "0,-1", 8, "17844, 17854, 17859, 17864, 17869, 17874, 17879, 17884"},
    {__LINE__, 6, "17846, 17851, 17856, 17861, 17866, 17871, 17876, 17881, 17886", "CCmxIDGrowAutoNumber", "0", 9},
    {__LINE__, 6, "17894, 17896, 17898", "CIDInputNumber", kZero, 3},
    {__LINE__, 6, "17901-17905", "CCmxIDAutoSum", "0,-1", 5, "17917, 17918, 17919, 17934, 17935"},
    {__LINE__, 6, "17906", "CCmxIDGrowGroupDate", kDate, 1},
    {__LINE__, 6, "17907", "CCmxIDGrowInputGengo", "0", 1},
    {__LINE__, 6, "17914, 17921, 17939", "CCmxIDGrowAutoNumber", "0", 3},
    {__LINE__, 6, "17926, 17928, 17930, 17932", "CCmxIDGrowInputBOOL", kFalse, 4},
    {__LINE__, 6, "17947, 17949, 17951", "CIDInputNumber", kZero, 3},
    // 17956 and 17961 both sum 17987, as the cases give them.
    {__LINE__, 6, "17956-17959, 17961", "CCmxIDAutoSum", "0,-1", 5, "17987, 17973, 17974, 17975, 17987"},
    {__LINE__, 6, "17963", "CCmxIDGrowInputNumber", kZero, 1},
    {__LINE__, 6, "17967, 17980, 17991", "CCmxIDGrowGroupDate", kDate, 3},
    {__LINE__, 6, "17968, 17981, 17992", "CCmxIDGrowInputGengo", "0", 3},
    {__LINE__, 6, "17977, 17989, 17999", "CCmxIDGrowAutoNumber", "0", 3},
    {__LINE__, 6, "18007, 18009, 18011, 18013, 18015, 18025, 18027, 18029", "CIDInputNumber", kZero, 8},
    // 18020 to 18023 sum the same four rows as 18036 to 18039, as the cases
    // give them.
    {__LINE__, 6, "18020-18023, 18036-18040", "CCmxIDAutoSum", "0,-1", 9,
     "18050, 18061, 18074, 18087, 18050, 18061, 18074, 18087, 18094"},
    {__LINE__, 6, "18041, 18054, 18065, 18078", "CCmxIDGrowGroupDate", kDate, 4},
    {__LINE__, 6, "18042, 18055, 18066, 18079", "CCmxIDGrowInputGengo", "0", 4},
    {__LINE__, 6, "18048, 18072, 18085, 18092", "CCmxIDGrowInputNumber", kZero, 4},
    {__LINE__, 6, "18052, 18063, 18076, 18089, 18096", "CCmxIDGrowAutoNumber", "0", 5},
    {__LINE__, 6, "18108", "CIDInputNumber", kZero, 1},
    {__LINE__, 6, "18117, 18145", "CCmxIDGrowInputNumber", kZero, 2},
    {__LINE__, 6, "18126, 18132, 18137, 18152", "CCmxIDGrowGroupDate", kDate, 4},
    {__LINE__, 6, "18127, 18133, 18138, 18153", "CCmxIDGrowInputGengo", "0", 4},
    {__LINE__, 6, "18162", "CCmxIDGrowAutoNumber", "0", 1},
    {__LINE__, 6, "18166", "CIDInputNumber", kZero, 1},
    {__LINE__, 6, "18168, 18170, 18172", "CIDInputNumber", kZero, 3},
    {__LINE__, 6, "18175", "CCmxIDGrowInputNumber", kZero, 1},
};

// Row dates whose era, year, month and day are the kit's date parts
// (CRvDatePart over CCmxIDInputGengo, Nen, Tuki and Hi, whose rows follow
// their date's), declared by the date's family: no member of a row group,
// a generic era and plain row inputs would keep rows of their own, and a
// date written into a row would not reach that row's parts. The link makes
// all four, in the date's part, in place of the generic era (ID+1) and the
// plain inputs (ID+2 to ID+4) that the cases name.
struct DatePartsRow {
    int line;
    int part;
    const char* prefix;
    const char* dates;
};
const DatePartsRow kDatePartRows[] = {
    {__LINE__, 3, "CRvSITE_KI2_", "11992, 12007, 12013"},
    {__LINE__, 3, "CRvSITE_KT2_", "12308, 12323, 12329"},
    {__LINE__, 3, "CRvSITE_SZK_", "12516"},
    {__LINE__, 4, "CRvSITE_JY2_", "12772, 12777, 12787, 12792, 12845, 12853, 12861, 12869"},
    {__LINE__, 4, "CRvSITE_JY3_", "12897, 12909, 12921, 12933, 12945, 12957, 12991, 13001, 13012, 13023"},
    {__LINE__, 4, "CRvSITE_JY4_", "13125, 13130, 13135, 13150, 13155, 13160, 13169, 13182, 13195, 13206, 13219, 13232"},
    {__LINE__, 4, "CRvSITE_JY5_", "13759, 13765, 13770, 13815"},
    {__LINE__, 5, "CRvSITE_SJ1_",
     "13920, 13925, 13930, 13941, 13947, 13953, 13959, 13970, 13982, 13994, 14006, 14024, 14035, 14046"},
    {__LINE__, 5, "CRvSITE_SJ2_", "14105, 14110, 14115, 14125, 14130, 14135, 14143, 14152, 14161, 14170"},
    {__LINE__, 6, "CRvDAIS_010_", "17599, 17607"},
    {__LINE__, 6, "CRvDAIS_020_", "17645, 17650"},
    {__LINE__, 6, "CRvKUTE_TAI_", "17729, 17734, 17740, 17745, 17751, 17756"},
    {__LINE__, 6, "CRvDAIS_050_", "17906"},
    {__LINE__, 6, "CRvDAIS_060_", "17967, 17980, 17991"},
    {__LINE__, 6, "CRvDAIS_070_", "18041, 18054, 18065, 18078"},
    {__LINE__, 6, "CRvDAIS_080_", "18126, 18132, 18137, 18152"},
};

// Row numbers that the cases name as single CCmxIDAutoNumber items although
// they stand in row tables (the futures statement's income-kind rows, the
// management table's payment rows): made as the row form with the same word,
// as every row number of a table is (a single object cannot hold the rows).
const int kRowForms[] = {12512, 14625};

// --- reading the cases -------------------------------------------------------------------------------

// The arguments with ID+n and ID-n written as numbers.
std::string Resolved(const std::string& arguments, int id)
{
    std::string out;
    std::stringstream in(arguments);
    std::string word;
    while (std::getline(in, word, ',')) {
        if (!out.empty())
            out += ',';
        if (word.rfind("ID+", 0) == 0)
            out += std::to_string(id + std::atoi(word.c_str() + 3));
        else if (word.rfind("ID-", 0) == 0)
            out += std::to_string(id - std::atoi(word.c_str() + 3));
        else
            out += word;
    }
    return out;
}

// What the cases say of one ID.
struct ItemCase {
    int line = 0;
    int part = 0;
    bool own = false;
    std::string prefix;     // own: the family prefix, or the one class
    std::string className;  // generic: the class the cases name
    std::string arguments;  // generic: resolved for the ID
    int datePart = 0;       // own date parts: 1 era, 2 year, 3 month, 4 day
};

const std::map<int, ItemCase>& Cases()
{
    static const std::map<int, ItemCase>* cases = [] {
        auto* m = new std::map<int, ItemCase>;
        for (const OwnRow& r : kOwnRows) {
            const std::vector<int> ids = Ids(r.ids);
            EXPECT_EQ(static_cast<int>(ids.size()), r.count) << "line " << r.line;
            for (int id : ids) {
                ItemCase c;
                c.line = r.line;
                c.part = r.part;
                c.own = true;
                c.prefix = r.prefix;
                EXPECT_TRUE(m->emplace(id, c).second) << "item " << id << " twice, line " << r.line;
            }
        }
        for (const GenericRow& r : kGenericRows) {
            const std::vector<int> ids = Ids(r.ids);
            EXPECT_EQ(static_cast<int>(ids.size()), r.count) << "line " << r.line;
            const std::vector<int> sources = r.sources ? Ids(r.sources) : std::vector<int>();
            for (std::size_t i = 0; i < ids.size(); ++i) {
                ItemCase c;
                c.line = r.line;
                c.part = r.part;
                c.className = r.className;
                c.arguments = Resolved(r.arguments, ids[i]);
                if (r.sources)
                    c.arguments += "," + std::to_string(sources.at(i));
                EXPECT_TRUE(m->emplace(ids[i], c).second) << "item " << ids[i] << " twice, line " << r.line;
            }
        }
        for (const DatePartsRow& r : kDatePartRows)
            for (int date : Ids(r.dates)) {
                auto d = m->find(date);
                EXPECT_TRUE(d != m->end() && d->second.className == "CCmxIDGrowGroupDate" && d->second.part == r.part)
                    << "date " << date << ", line " << r.line;
                for (int k = 1; k <= 4; ++k) {
                    ItemCase c;
                    c.line = r.line;
                    c.part = r.part;
                    c.own = true;
                    c.prefix = r.prefix;
                    c.datePart = k;
                    auto at = m->find(date + k);
                    if (k == 1) {
                        EXPECT_TRUE(at != m->end() && at->second.className == "CCmxIDGrowInputGengo")
                            << "era " << date + 1 << ", line " << r.line;
                    } else {
                        EXPECT_TRUE(at == m->end()) << "item " << date + k << ", line " << r.line;
                    }
                    (*m)[date + k] = c;
                }
            }
        return m;
    }();
    return *cases;
}

bool IsRowForm(int id)
{
    for (int r : kRowForms)
        if (r == id)
            return true;
    return false;
}

// The value of row 0 right after creation (a repeating item is given one
// row first), as Plain writes it.
std::string InitialValue(int id, bool flag)
{
    if (CIDObject::zIsGrowType(id))
        CIDObject::zSetArraySize(id, 1);
    return flag ? Plain(CIDObject::zGetBOOLValue(id, 0)) : Plain(CIDObject::zGetBCDValue(id, 0));
}

// The object made for a generic case holds the case's constants.
void ExpectConstants(CIDObject* o, const ItemCase& c, int id)
{
    const std::vector<std::string> w = Words(c.arguments);
    auto n = [&](std::size_t i) { return i < w.size() ? std::atoi(w[i].c_str()) : -99; };
    if (auto* date = dynamic_cast<CCmxIDGroupDate*>(o)) {
        ASSERT_EQ(w.size(), 4u);
        const CCmxIDDateParts& p = date->GetDateParts();
        EXPECT_EQ(p.GetEraID(), n(0));
        EXPECT_EQ(p.GetYearID(), n(1));
        EXPECT_EQ(p.GetMonthID(), n(2));
        EXPECT_EQ(p.GetDayID(), n(3));
    } else if (auto* z = dynamic_cast<CCmxIDInputZeroNum*>(o)) {
        EXPECT_EQ(z->GetIntegerFigure(), n(0));
        EXPECT_EQ(z->GetDecimalFigure(), n(1));
        EXPECT_EQ(z->GetLastWord(), w.size() == 7 ? n(6) : 0);
    } else if (auto* era = dynamic_cast<CCmxIDInputGengo*>(o)) {
        EXPECT_EQ(era->GetStringType(), n(0));
    } else if (auto* a = dynamic_cast<CCmxIDAutoNumber*>(o)) {
        EXPECT_EQ(a->GetOffset(), n(0));
    } else if (auto* v = dynamic_cast<CCmxIDValueNumber*>(o)) {
        EXPECT_EQ(v->GetSourceID(), n(0));
    } else if (auto* alias = dynamic_cast<CCmxIDAlias*>(o)) {
        EXPECT_EQ(alias->GetSourceID(), n(0));
    } else if (auto* d = dynamic_cast<CCmxIDDisable*>(o)) {
        EXPECT_EQ(d->GetControlID(), n(0));
        EXPECT_EQ(d->GetTargetID(), n(1));
        EXPECT_EQ(d->GetFlag(), n(2));
    } else if (auto* ic = dynamic_cast<CCmxIDICDisable*>(o)) {
        EXPECT_EQ(ic->GetControlID(), n(0));
        EXPECT_EQ(ic->GetTargetID(), n(1));
        EXPECT_EQ(ic->GetFlag(), n(2));
    } else if (auto* f = dynamic_cast<CCmxIDCalcFlag*>(o)) {
        EXPECT_EQ(f->GetSourceID(), n(0));
        EXPECT_EQ(f->GetMode(), n(2));
    } else if (auto* s = dynamic_cast<CCmxIDAutoSum*>(o)) {
        EXPECT_EQ(s->GetFirstRow(), n(0));
        EXPECT_EQ(s->GetEndRow(), n(1));
        EXPECT_EQ(s->GetSourceID(), n(2));
    } else if (c.className == "CIDInputBOOL" || c.className == "CCmxIDGrowInputBOOL") {
        EXPECT_EQ("CCmxIsValueBOOL(" + InitialValue(id, true) + ")", c.arguments);
    } else if (c.className == "CIDInputNumber" || c.className == "CCmxIDGrowInputNumber") {
        EXPECT_EQ("CCmxIsValueBCD(\"" + InitialValue(id, false) + "\")", c.arguments);
    } else {
        ADD_FAILURE() << "no check for the class " << ClassOf(*o);
    }
}

// The object made for an own case is of its family, not a generic class;
// a date part is the part class of its place, a row item with string type 0
// for the era.
void ExpectOwn(CIDObject* o, const ItemCase& c, int id)
{
    const std::string name = ClassOf(*o);
    if (c.prefix.back() == '_')
        EXPECT_EQ(name.rfind(c.prefix, 0), 0u) << name;
    else
        EXPECT_EQ(name, c.prefix);
    EXPECT_FALSE(IsGeneric(*o)) << name;
    if (!c.datePart)
        return;
    EXPECT_EQ(CIDObject::zIsGrowType(id), 1) << name;
    switch (c.datePart) {
    case 1: {
        auto* era = dynamic_cast<CCmxIDInputGengo*>(o);
        ASSERT_NE(era, nullptr) << name;
        EXPECT_EQ(era->GetStringType(), 0);
        break;
    }
    case 2: EXPECT_NE(dynamic_cast<CCmxIDInputNen*>(o), nullptr) << name; break;
    case 3: EXPECT_NE(dynamic_cast<CCmxIDInputTuki*>(o), nullptr) << name; break;
    case 4: EXPECT_NE(dynamic_cast<CCmxIDInputHi*>(o), nullptr) << name; break;
    }
}

const RvPartsFile& Table() { return kittest::LinkPartsTable("RvAttachmentLink.parts"); }

// The part of the link's table that holds the ID, or 0.
int TablePart(int id)
{
    for (const RvPartsRow& r : Table().rows)
        for (const RvPartsId& x : r.ids)
            if (x.id == id)
                return r.part;
    return 0;
}

class AttachmentLink : public kittest::LinkPartsTest {
protected:

    // The registry holds nothing under the ID.
    static bool Nothing(int id) { return id <= 0 || MadeObject(id) == nullptr; }

    // Asks part k for the ID: 1 when it made something, which is deleted.
    static int Ask(int k, int id)
    {
        const int made = kParts[k - 1](id);
        if (made)
            delete MadeObject(id);
        return made;
    }
};

// --- every case --------------------------------------------------------------------------------------

// Every case is made by its part and by no other of the twelve: an own class
// of its family, or exactly the generic class the case names (the row form
// for the two row numbers) with the case's constants, held by the object
// and written so in its family's maker-table line, the initial values set
// right after creation. The dispatcher makes it too, one object.
TEST_F(AttachmentLink, EveryCaseIsMadeByItsPartAsTheCaseSays)
{
    ASSERT_EQ(Table().link, "SetUpAttachmentObjects");
    for (const auto& [id, c] : Cases()) {
        SCOPED_TRACE(testing::Message() << "item " << id << " (line " << c.line << ")");
        for (int k = 1; k <= 12; ++k) {
            if (k == c.part)
                continue;
            EXPECT_EQ(kParts[k - 1](id), 0) << "part " << k;
            EXPECT_TRUE(Nothing(id)) << "part " << k;
        }
        ASSERT_EQ(kParts[c.part - 1](id), 1);
        CIDObject* o = MadeObject(id);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetID(), id);
        if (c.own) {
            ExpectOwn(o, c, id);
        } else {
            const bool rowForm = IsRowForm(id);
            const std::string made = rowForm ? "CCmxIDGrow" + c.className.substr(6) : c.className;
            ASSERT_NE(GenericNamed(made), nullptr) << made;
            EXPECT_EQ(std::type_index(typeid(*o)), GenericType(made)) << ClassOf(*o);
            EXPECT_EQ(CIDObject::zIsGrowType(id), made.find("Grow") != std::string::npos ? 1 : 0);
            const RvGenericMakerRow* maker = RvFindGenericMaker(id);
            ASSERT_NE(maker, nullptr) << "no maker-table line";
            EXPECT_EQ(maker->className, made);
            EXPECT_EQ(maker->arguments, c.arguments);
            ExpectConstants(o, c, id);
        }
        delete MadeObject(id);
        EXPECT_TRUE(Nothing(id));
        ASSERT_EQ(SetUpAttachmentObjects(id), 1);
        EXPECT_EQ(CIDObject::zGetArraySize(id), CIDObject::zIsGrowType(id) ? 0 : 1);
        delete MadeObject(id);
    }
}

// The link's table holds for parts 3 to 6 exactly the cases, each in its
// part, own and generic as the cases say.
TEST_F(AttachmentLink, TheTableHoldsTheCases)
{
    std::map<int, std::pair<int, bool>> table;  // part, generic
    for (const RvPartsRow& r : Table().rows) {
        if (r.part < 3 || r.part > 6)
            continue;
        for (const RvPartsId& x : r.ids) {
            EXPECT_TRUE(table.emplace(x.id, std::make_pair(r.part, r.generic)).second) << x.id;
        }
    }
    for (const auto& [id, c] : Cases()) {
        auto t = table.find(id);
        if (t == table.end()) {
            ADD_FAILURE() << "item " << id << " (line " << c.line << ") is in no row of parts 3 to 6";
            continue;
        }
        EXPECT_EQ(t->second.first, c.part) << "item " << id;
        EXPECT_EQ(t->second.second, !c.own) << "item " << id;
    }
    EXPECT_EQ(table.size(), Cases().size());
}

// --- the parts ----------------------------------------------------------------------------------------

// Over every ID from -1 to 27155, as the parts answer: how many IDs each of
// parts 3 to 6 makes, own classes and generic items, its lowest and highest.
// The cases' 500 a part, with the date parts that the link makes in place of
// a generic era and three plain inputs.
TEST_F(AttachmentLink, PartSizesSplitsAndBounds)
{
    struct Expected {
        int line;
        int part;
        int own, generic;
        int lowest, highest;
    };
    const Expected expected[] = {
        {__LINE__, 3, 434 + 7 * 4, 66 - 7, 11927, 12695},
        {__LINE__, 4, 202 + 34 * 4, 298 - 34, 12696, 13893},
        {__LINE__, 5, 359 + 24 * 4, 141 - 24, 13895, 16701},
        {__LINE__, 6, 306 + 22 * 4, 194 - 22, 16702, 18177},
    };
    struct Seen {
        int own = 0, generic = 0, lowest = 0, highest = 0;
    };
    Seen seen[7];
    for (int id = -1; id <= 27155; ++id)
        for (int k = 3; k <= 6; ++k) {
            if (!kParts[k - 1](id))
                continue;
            CIDObject* o = MadeObject(id);
            ASSERT_NE(o, nullptr) << id;
            Seen& s = seen[k];
            ++(IsGeneric(*o) ? s.generic : s.own);
            if (!s.lowest)
                s.lowest = id;
            s.highest = id;
            delete o;
        }
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.line);
        const Seen& s = seen[e.part];
        EXPECT_EQ(s.own, e.own);
        EXPECT_EQ(s.generic, e.generic);
        EXPECT_EQ(s.lowest, e.lowest);
        EXPECT_EQ(s.highest, e.highest);
    }
}

// The ends of the parts, IDs around them and between their cases, and the
// other links' items inside the span: which part makes each (0: none of the
// twelve) and the class made.
TEST_F(AttachmentLink, EndsGapsAndNeighbours)
{
    struct Case {
        int line;
        int id;
        int part;               // 0: no part of this link
        const char* className;  // the class made, or null
    };
    const Case cases[] = {
        {__LINE__, 11927, 3, "CRvSITE_KI1_00720"},
        {__LINE__, 12695, 3, "CRvSITE_SKFS_00340"},
        {__LINE__, 12696, 4, "CRvSITE_SKFS_00350"},
        {__LINE__, 13893, 4, "CRvSITE_SJX_Touroku_Struct"},
        {__LINE__, 13895, 5, "CIDInputNumber"},
        {__LINE__, 13896, 5, "CRvSITE_SJX_Touroku_RowCode_Ctrl"},
        {__LINE__, 16701, 5, "CCmxIDDisableInputGroupDate"},
        {__LINE__, 16702, 6, "CCmxIDInputGengo"},
        {__LINE__, 18177, 6, "CRvDAIS_090_00080"},
        {__LINE__, 12736, 4, "CRvSITE_JY1_Disable"},
        {__LINE__, 13243, 4, "CRvSITE_JY4_ALL_Disable"},
        {__LINE__, 13320, 4, "CRvSITE_JY4_6_1_Disable"},
        {__LINE__, 13321, 4, "CRvSITE_JY4_6_2_Disable"},
        {__LINE__, 16596, 5, "CRvSITE_SON_SISC3_Disable"},
        {__LINE__, 16564, 5, "CRvSITE_SON_00820_Disable"},
        {__LINE__, 16876, 6, "CRvZEM020_00640_Prn"},
        {__LINE__, 16878, 6, "CRvZEM020_00650_Prn"},
        {__LINE__, 16880, 6, "CRvZEM020_00660_Prn"},
        {__LINE__, 17975, 6, "CRvDAIS_060_10160"},
        {__LINE__, 12454, 3, "CRvSITE_KF1_00020"},
        {__LINE__, 12457, 3, "CRvSITE_KF1_00030"},
        // Plain inputs between and around the cases.
        {__LINE__, 13894, 0, nullptr},
        {__LINE__, 18178, 0, nullptr},
        {__LINE__, 11929, 0, nullptr},
        {__LINE__, 12707, 0, nullptr},
        {__LINE__, 13910, 0, nullptr},
        {__LINE__, 17580, 0, nullptr},
        {__LINE__, 12521, 0, nullptr},
        {__LINE__, 16875, 0, nullptr},
        {__LINE__, 16877, 0, nullptr},
        {__LINE__, 16879, 0, nullptr},
        // No case and no catalogue line.
        {__LINE__, 16597, 0, nullptr},
        // The first and last items of the span between 14805 and 16530: a
        // plain input and the core link's.
        {__LINE__, 14805, 0, nullptr},
        {__LINE__, 14809, 0, nullptr},
        {__LINE__, 15088, 0, nullptr},
        {__LINE__, 16530, 0, nullptr},
        // The return-form link's last item and the kind map's first after
        // the span.
        {__LINE__, 10580, 0, nullptr},
        {__LINE__, 24120, 0, nullptr},
        {__LINE__, 0, 0, nullptr},
        {__LINE__, -1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(TablePart(c.id), c.part);
        for (int k = 1; k <= 12; ++k) {
            const long before = AllocationCount();
            const int made = kParts[k - 1](c.id);
            if (!made) {
                EXPECT_EQ(AllocationCount(), before) << "part " << k << " allocated for an ID not its own";
                EXPECT_TRUE(Nothing(c.id)) << "part " << k;
            }
            EXPECT_EQ(made, k == c.part ? 1 : 0) << "part " << k;
            if (!made)
                continue;
            CIDObject* o = MadeObject(c.id);
            ASSERT_NE(o, nullptr);
            if (GenericNamed(c.className)) {
                EXPECT_EQ(std::type_index(typeid(*o)), GenericType(c.className)) << ClassOf(*o);
            } else {
                EXPECT_EQ(ClassOf(*o), c.className);
            }
            delete o;
        }
        EXPECT_EQ(SetUpAttachmentObjects(c.id), c.part ? 1 : 0);
        if (c.part)
            delete MadeObject(c.id);
        EXPECT_TRUE(Nothing(c.id));
    }
    // The plain inputs are the kind map's; the core link's items its own.
    for (int id : {13894, 18178, 11929, 12707, 13910, 17580, 12521, 16875, 16877, 16879, 14805})
        EXPECT_NE(RvGetItemKind(id), RV_KIND_NONE) << id;
    for (int id : {14809, 15088, 16530}) {
        EXPECT_EQ(SetUpCoreObjects(id), 1) << id;
        delete MadeObject(id);
    }
}

// The ends of the whole link, 10581 (part 1) and 24119 (part 12), come
// through the dispatcher once those parts have their rows in the table.
TEST_F(AttachmentLink, EndsOfTheWholeLink)
{
    struct Case {
        int line;
        int id;
        int part;
        const char* className;
    };
    const Case cases[] = {
        {__LINE__, 10581, 1, "CRvSITE_SYO_00020"},
        {__LINE__, 24119, 12, "CRvSITE_Z06900_Meisai_Struct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const bool in = TablePart(c.id) != 0;
        if (in) {
            EXPECT_EQ(TablePart(c.id), c.part);
        }
        ASSERT_EQ(SetUpAttachmentObjects(c.id), in ? 1 : 0);
        if (!in)
            continue;
        CIDObject* o = MadeObject(c.id);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(ClassOf(*o), c.className);
        delete o;
    }
}

// --- single cases --------------------------------------------------------------------------------------

// Values and arguments of single cases, at work.
TEST_F(AttachmentLink, SingleCases)
{
    auto make = [](int id) {
        EXPECT_EQ(SetUpAttachmentObjects(id), 1) << id;
        return MadeObject(id);
    };
    // Initial amounts: "0" and "1" set, not null.
    struct Initial {
        int line;
        int id;
        const char* value;
        int grows;
    };
    const Initial initials[] = {
        {__LINE__, 12450, "0", 0}, {__LINE__, 12475, "1", 0}, {__LINE__, 13325, "1", 1},
        {__LINE__, 13895, "0", 0}, {__LINE__, 12019, "0", 1}, {__LINE__, 18175, "0", 1},
    };
    for (const Initial& c : initials) {
        SCOPED_TRACE(c.line);
        ASSERT_NE(make(c.id), nullptr);
        EXPECT_EQ(CIDObject::zIsGrowType(c.id), c.grows);
        EXPECT_EQ(InitialValue(c.id, false), c.value);
    }

    // The one row number with 1: its rows count from 2.
    auto* n = dynamic_cast<CCmxIDGrowAutoNumber*>(make(12740));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetOffset(), 1);
    CIDObject::zSetArraySize(12740, 2);
    EXPECT_EQ(Plain(CIDObject::zGetBCDValue(12740, 0)), "2");
    EXPECT_EQ(Plain(CIDObject::zGetBCDValue(12740, 1)), "3");

    auto* d = dynamic_cast<CCmxIDDisable*>(make(12710));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(typeid(*d), typeid(CCmxIDDisable));
    EXPECT_EQ(d->GetControlID(), 12736);
    EXPECT_EQ(d->GetTargetID(), 12711);

    auto* ic = dynamic_cast<CCmxIDGrowICDisable*>(make(13282));
    ASSERT_NE(ic, nullptr);
    EXPECT_EQ(ic->GetControlID(), 13320);
    EXPECT_EQ(ic->GetTargetID(), 13283);

    struct Alias {
        int line;
        int id;
        int source;
    };
    const Alias aliases[] = {{__LINE__, 12538, 12515}, {__LINE__, 12539, 12518}, {__LINE__, 12555, 12534}};
    for (const Alias& a : aliases) {
        SCOPED_TRACE(a.line);
        auto* alias = dynamic_cast<CCmxIDAlias*>(make(a.id));
        ASSERT_NE(alias, nullptr);
        EXPECT_EQ(alias->GetSourceID(), a.source);
    }

    // The date whose print copies stand between its parts.
    auto* date = dynamic_cast<CCmxIDGroupDate*>(make(16873));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->GetDateParts().GetIDs(), (std::vector<int>{16874, 16875, 16877, 16879}));

    auto* sum = dynamic_cast<CCmxIDAutoSum*>(make(17959));
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->GetSourceID(), 17975);

    // 12455 keeps the amount of 12454 row by row.
    auto* v = dynamic_cast<CCmxIDGrowValueNumber*>(make(12455));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetSourceID(), 12454);
}

// Every flag of parts 5 and 6 starts FALSE but 16639, which starts TRUE.
TEST_F(AttachmentLink, FlagsOfPartsFiveAndSixStartFalseBut16639)
{
    int flags = 0;
    for (const auto& [id, c] : Cases()) {
        if (c.part < 5 || (c.className != "CIDInputBOOL" && c.className != "CCmxIDGrowInputBOOL"))
            continue;
        SCOPED_TRACE(id);
        ASSERT_EQ(SetUpAttachmentObjects(id), 1);
        EXPECT_EQ(InitialValue(id, true), id == 16639 ? "1" : "0");
        ++flags;
    }
    EXPECT_EQ(flags, 8 + 1 + 8 + 11 + 2 + 4);
}

// A row flag of the real-estate numbers reads TRUE while the box before it
// holds TRUE, row by row.
TEST_F(AttachmentLink, RowFlagsFollowTheirBoxes)
{
    CIDObject::zSetAutoCalc(1);
    for (int id : {13857, 13858})
        ASSERT_EQ(SetUpAttachmentObjects(id), 1) << id;
    CIDObject::zSetArraySize(13857, 2);
    CIDObject::zSetArraySize(13858, 2);
    CIDObject::zSetBOOLValue(13857, 1, CCmxIsValueBOOL(1));
    CIDObject::zCalcAll();
    EXPECT_EQ(Plain(CIDObject::zGetBCDValue(13858, 0)), "0");
    EXPECT_EQ(Plain(CIDObject::zGetBCDValue(13858, 1)), "1");
}

// The same ID asked for twice gives two objects.
TEST_F(AttachmentLink, AskingTwiceGivesTwoObjects)
{
    for (int id : {12450, 16639, 11927}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(SetUpAttachmentObjects(id), 1);
        CIDObject* first = MadeObject(id);
        ASSERT_EQ(SetUpAttachmentObjects(id), 1);
        EXPECT_EQ(CIDObject::zGetArraySize(id), 2);
        CIDObject* second = CIDObject::zGetIDObject(id, 1);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        delete second;
        delete first;
    }
}

// --- dates and their eras ------------------------------------------------------------------------------

// Every date of parts 3 to 6, generic or an own date class: its era ID+1 is
// an era item (string type 0) made by the same part, 16701's era by part 6;
// a row date's era repeats, a single date's does not. Its year, month and
// day are the kind map's items of the matching single or row kinds, or the
// link's own date parts where the date's family declares them.
TEST_F(AttachmentLink, EveryDateHasItsEraInItsPart)
{
    // The own date classes whose era items are generic cases.
    const int ownDates[] = {12043, 12048, 12053, 12367, 12372, 12377, 12606, 12614, 12623, 12638,
                            12646, 12655, 12664, 12672, 12680, 12688, 12696, 14497, 14529, 14582,
                            14609, 14627, 14794, 16640, 16772, 17189};
    std::vector<int> dates(std::begin(ownDates), std::end(ownDates));
    int generic34 = 0, generic56 = 0;
    for (const auto& [id, c] : Cases())
        if (c.className.find("GroupDate") != std::string::npos) {
            dates.push_back(id);
            ++(c.part <= 4 ? generic34 : generic56);
        }
    EXPECT_EQ(generic34, 7 + 34);
    EXPECT_EQ(generic56, 70);
    for (int date : dates) {
        SCOPED_TRACE(testing::Message() << "date " << date);
        const ItemCase& c = Cases().at(date);
        const int eraPart = date == 16701 ? 6 : c.part;
        ASSERT_EQ(SetUpAttachmentObjects(date), 1);
        const CCmxIDDateParts* parts = nullptr;
        CIDObject* o = MadeObject(date);
        if (auto* g = dynamic_cast<CCmxIDGroupDate*>(o))
            parts = &g->GetDateParts();
        else if (auto* cg = dynamic_cast<CCmxIDCalcGroupDate*>(o))
            parts = &cg->GetDateParts();
        else if (auto* icg = dynamic_cast<CCmxIDInputCalcGroupDate*>(o))
            parts = &icg->GetDateParts();
        ASSERT_NE(parts, nullptr) << ClassOf(*o);
        const bool rows = CIDObject::zIsGrowType(date) == 1;
        ASSERT_EQ(parts->GetEraID(), date + 1);
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(Ask(k, date + 1), k == eraPart ? 1 : 0) << "era, part " << k;
        ASSERT_EQ(SetUpAttachmentObjects(date + 1), 1);
        auto* era = dynamic_cast<CCmxIDInputGengo*>(MadeObject(date + 1));
        ASSERT_NE(era, nullptr);
        EXPECT_EQ(era->GetStringType(), 0);
        EXPECT_EQ(CIDObject::zIsGrowType(date + 1), rows ? 1 : 0);
        const int ymd[3] = {parts->GetYearID(), parts->GetMonthID(), parts->GetDayID()};
        const int kinds[2][3] = {{19, 20, 21}, {24, 25, 26}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "part " << ymd[i]);
            auto own = Cases().find(ymd[i]);
            if (own != Cases().end()) {
                EXPECT_EQ(own->second.datePart, i + 2);
                EXPECT_EQ(own->second.part, c.part);
                EXPECT_TRUE(rows);
            } else {
                EXPECT_EQ(RvGetItemKind(ymd[i]), kinds[rows ? 1 : 0][i]);
            }
        }
    }
}

// --- the dispatcher --------------------------------------------------------------------------------------

// Calls of the fake parts, in order.
std::vector<int> g_calls;
int g_answering = 0;  // the part that answers 1
int g_throwing = 0;   // the part that throws

template <int K>
int FakePart(int)
{
    g_calls.push_back(K);
    if (K == g_throwing)
        throw std::runtime_error("part " + std::to_string(K));
    return K == g_answering ? 1 : 0;
}

const RvFactoryLink kFakeParts[12] = {FakePart<1>, FakePart<2>, FakePart<3>,  FakePart<4>,
                                      FakePart<5>, FakePart<6>, FakePart<7>,  FakePart<8>,
                                      FakePart<9>, FakePart<10>, FakePart<11>, FakePart<12>};

// The dispatcher's rule: the parts in their order until the first that
// answers 1, none after it; 0 when none does; a throw passes and no later
// part is asked.
TEST(AttachmentDispatch, PartsInOrderUntilTheFirstThatAnswers)
{
    struct Case {
        int line;
        int answering;
        int throwing;
        int result;  // -1: throws
        int asked;   // parts asked, 1 to asked
    };
    const Case cases[] = {
        {__LINE__, 1, 0, 1, 1},  {__LINE__, 3, 0, 1, 3},  {__LINE__, 6, 0, 1, 6},   {__LINE__, 12, 0, 1, 12},
        {__LINE__, 0, 0, 0, 12}, {__LINE__, 0, 4, -1, 4}, {__LINE__, 9, 4, -1, 4},  {__LINE__, 2, 4, 1, 2},
        {__LINE__, 0, 1, -1, 1}, {__LINE__, 0, 12, -1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        g_calls.clear();
        g_answering = c.answering;
        g_throwing = c.throwing;
        if (c.result < 0) {
            EXPECT_THROW(RvAskPartsInOrder(kFakeParts, 12, 100), std::runtime_error);
        } else {
            EXPECT_EQ(RvAskPartsInOrder(kFakeParts, 12, 100), c.result);
        }
        std::vector<int> asked;
        for (int k = 1; k <= c.asked; ++k)
            asked.push_back(k);
        EXPECT_EQ(g_calls, asked);
    }
}

// The real dispatcher over a sample of each part: one object under the ID,
// so no part after the one that made it made a second; an ID of no part
// answers 0, leaves nothing and allocates nothing.
TEST_F(AttachmentLink, TheDispatcherMakesOneObject)
{
    for (int id : {11927, 12150, 12555, 12696, 13115, 13711, 13896, 14455, 16701, 16702, 17183, 18177}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(SetUpAttachmentObjects(id), 1);
        if (CIDObject::zIsGrowType(id)) {
            EXPECT_NE(CIDObject::zGetGrowIDObject(id), nullptr);
            EXPECT_EQ(CIDObject::zGetArraySize(id), 0);
        } else {
            EXPECT_EQ(CIDObject::zGetArraySize(id), 1);
        }
    }
    for (int id : {13894, 16597, 14809, 18178, 10580, 24120, 27155}) {
        SCOPED_TRACE(id);
        const long before = AllocationCount();
        EXPECT_EQ(SetUpAttachmentObjects(id), 0);
        EXPECT_EQ(AllocationCount(), before);
        EXPECT_TRUE(Nothing(id));
    }
}

// A constructor that throws inside a part: the exception comes out of the
// dispatcher, and nothing of the object stays in the registry. Every
// allocation of the construction (an own class with its read list, a date,
// an amount with its initial value) is made to fail in turn, until one runs
// through; then the item is made.
TEST_F(AttachmentLink, AThrowingConstructorPassesAndLeavesNothing)
{
    for (int id : {11927, 16701, 12450}) {
        SCOPED_TRACE(id);
        kittest::ExpectFailedAllocationsLeaveNothing(SetUpAttachmentObjects, id);
    }
}

}  // namespace
