// The attachment link's parts 10, 11 and 12, the last three that the
// dispatcher tries: each answers 1 for exactly the items that its tables
// give it and makes there the row's class, an own class of the form or the
// generic class with the table's constants; every other ID of the spans is
// a plain input of the kind map or an item of another part; and records
// holding these statements are stored and open again with every item.
//
// The tables below are the forms' own lists of classes and the generic items
// by pattern, written out as data here, so that a wrong class or constant of
// a family fails. One thing differs from them on purpose (see the link-parts
// table): the era, year, month and day of every row date are the families'
// date parts, own classes whose rows follow their date's, which the part of
// the date makes; the era keeps its string type.
#include <gtest/gtest.h>

#include "DataModel/DataModelCtrl/tests/fixtures/RvInstalledCatalogueKit.h"
#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvKindMap.h"
#include "DataModel/factory/RvLinkPartsReader.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/tests/fixtures/RvLinkTestKit.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include <climits>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using kittest::ClassOf;
using kittest::GenericType;
using kittest::MadeObject;

typedef int (*Part)(int);
const Part kParts[12] = {SetUpAttachmentObjects1, SetUpAttachmentObjects2,  SetUpAttachmentObjects3,
                         SetUpAttachmentObjects4, SetUpAttachmentObjects5,  SetUpAttachmentObjects6,
                         SetUpAttachmentObjects7, SetUpAttachmentObjects8,  SetUpAttachmentObjects9,
                         SetUpAttachmentObjects10, SetUpAttachmentObjects11, SetUpAttachmentObjects12};

// --- the tables -------------------------------------------------------------------------------

// The own item classes of each form, in ID order: the part, the class prefix,
// and each ID with the rest of its class name.
struct OwnForm {
    int line;
    int part;
    const char* prefix;
    std::vector<std::pair<int, const char*>> items;
};
const OwnForm kOwnForms[] = {
    {__LINE__, 10, "CRvSITE_Z10010_", {{20735, "00500"}, {20738, "00530"}, {20746, "00570"}, {20754, "00610"},
        {20762, "00650"}, {20763, "00660"}, {20766, "00690"}, {20768, "Page_Struct"}, {20803, "NoufuMeisai_Struct"},
        {20837, "GengakuMeisai_Struct"}}},
    {__LINE__, 10, "CRvSITE_Z10020_", {{20845, "00040"}, {20846, "00080"}, {20852, "00120"}, {20856, "00140"},
        {20857, "00150"}, {20862, "00200"}, {20875, "01050"}, {20876, "01060"}, {20890, "00340"}, {20893, "00370"},
        {20896, "00400"}, {20897, "01070"}, {20898, "01080"}, {20899, "01090"}, {20902, "00430"}, {20914, "00470"},
        {20917, "00500"}, {20920, "00530"}, {20921, "01100"}, {20922, "01110"}, {20923, "01120"}, {20926, "00560"},
        {20931, "00570"}, {20932, "00580"}, {20933, "00590"}, {20934, "00600"}, {20935, "00610"}, {20936, "00620"},
        {20937, "00630"}, {20938, "00640"}, {20939, "00650"}, {20940, "00660"}, {20941, "00670"}, {20942, "00680"},
        {20943, "00690"}, {20944, "00700"}, {20945, "00710"}, {20948, "00740"}, {20951, "00770"}, {20954, "00800"},
        {20955, "00810"}, {20956, "00820"}, {20957, "00830"}, {20960, "00860"}}},
    {__LINE__, 10, "CRvSITE_Z01400_", {{20979, "Page_Struct"}, {20997, "00190"}, {21001, "00230"}, {21004, "00260"},
        {21007, "Meisai_Struct"}}},
    {__LINE__, 10, "CRvSITE_Z01500_", {{21026, "Meisai_Struct"}, {21064, "Struct"}}},
    {__LINE__, 10, "CRvSITE_Z01700_", {{21068, "00032"}, {21069, "00034"}, {21070, "00036"}, {21071, "00038"},
        {21074, "00622"}, {21075, "00624"}, {21078, "00560"}, {21082, "00600"}, {21083, "00610"},
        {21085, "Page_Struct"}, {21095, "00110"}, {21098, "00140"}, {21099, "00150"}, {21103, "00190"},
        {21104, "00200"}, {21107, "00230"}, {21109, "00250"}, {21114, "00300"}, {21117, "00330"},
        {21119, "Meisai_Struct"}, {21120, "00340"}, {21121, "00350"}, {21122, "00360"}, {21123, "00370"},
        {21124, "00380"}, {21125, "00390"}, {21126, "00400"}, {21127, "00410"}, {21128, "00420"}, {21129, "00430"},
        {21130, "00440"}, {21131, "00450"}, {21132, "00460"}, {21133, "00470"}, {21134, "00480"}, {21135, "00490"},
        {21136, "00500"}, {21137, "00510"}, {21138, "00520"}, {21139, "DisableFlag"}}},
    {__LINE__, 10, "CRvSITE_Z01800_", {{21144, "00040"}, {21148, "00080"}, {21149, "00090"}, {21150, "00100"},
        {21160, "00160"}, {21168, "00280"}, {21171, "00310"}}},
    {__LINE__, 10, "CRvSITE_Z01900_", {{21186, "Struct"}, {21209, "00190"}, {21213, "00230"},
        {21219, "Meisai_Struct"}}},
    {__LINE__, 10, "CRvSITE_Z02300_", {{21286, "00180"}, {21290, "00220"}, {21296, "00280"}, {21299, "Page_Struct"}}},
    {__LINE__, 10, "CRvSITE_Z02410_", {{21302, "00020"}, {21303, "00030"}, {21304, "00040"}, {21305, "00050"},
        {21306, "00060"}, {21307, "00070"}, {21308, "00080"}, {21317, "00162"}, {21318, "00164"}, {21333, "00422"},
        {21334, "00424"}}},
    {__LINE__, 10, "CRvSITE_Z02900_", {{21371, "00032"}, {21372, "00034"}, {21373, "00036"}, {21374, "00038"},
        {21376, "00040"}, {21380, "00080"}, {21381, "00090"}, {21382, "00100"}, {21383, "00105"}, {21384, "00120_Prn"},
        {21385, "00110_Prn"}, {21386, "00610"}, {21387, "00610_Prn"}, {21388, "00130"}, {21389, "00140"},
        {21390, "00150"}, {21408, "00250"}, {21411, "00280"}, {21412, "00290"}, {21415, "00320"}, {21418, "00350"},
        {21422, "00390"}, {21426, "00430"}, {21427, "00440"}, {21428, "00450"}, {21431, "00480"}, {21434, "00510"},
        {21437, "00540"}, {21438, "00550"}, {21439, "00560"}, {21440, "00570_Prn"}, {21441, "00580_Prn"},
        {21442, "00590_Prn"}, {21443, "00600_Prn"}}},
    {__LINE__, 10, "CRvSITE_Z029F0_", {{21449, "00050"}, {21452, "00080"}, {21453, "00090"}, {21455, "00110"},
        {21457, "00130"}, {21459, "00150"}}},
    {__LINE__, 10, "CRvSITE_Z03300_", {{21529, "00190"}, {21530, "00200"}, {21531, "00210"}, {21532, "00220"},
        {21533, "00230"}, {21534, "00240"}, {21535, "00250"}, {21540, "00340"}, {21544, "Page_Struct"},
        {21553, "00170"}, {21555, "NougyouMeisai_Struct"}, {21565, "NinteiMeisai_Struct"}}},
    {__LINE__, 10, "CRvSITE_Z03400_", {{21570, "00050"}, {21572, "00080"}, {21574, "00130"}, {21575, "00140"},
        {21577, "00160"}, {21583, "00220"}, {21589, "00280"}, {21595, "00340"}, {21599, "Page_Struct"}}},
    {__LINE__, 10, "CRvSITE_Z03500_", {{21603, "DisableFlag"}, {21604, "00360"}, {21605, "00370"}, {21609, "00230"},
        {21612, "00260"}, {21615, "00290"}, {21623, "Page_Struct"}, {21638, "00130"}, {21646, "Meisai_Struct"}}},
    {__LINE__, 10, "CRvSITE_Z10400_", {{21701, "Page_Struct"}, {21709, "Meisai_A_Struct"}}},
    {__LINE__, 10, "CRvSITE_Z08100_", {{21730, "00220"}, {21739, "00310"}}},
    {__LINE__, 10, "CRvSITE_Z04000_", {{21746, "00020"}, {21747, "00030"}, {21748, "01031"}, {21749, "00050"},
        {21750, "00060"}, {21751, "00070"}, {21752, "00080"}, {21753, "00090"}, {21754, "00100"}, {21755, "00110"},
        {21756, "00120"}, {21757, "00130"}, {21758, "00140"}, {21759, "00150_Prn"}, {21760, "00160_Prn"},
        {21761, "00170"}, {21762, "01020_Prn"}, {21789, "00480"}, {21790, "00490"}, {21820, "00790"}, {21821, "00800"},
        {21822, "00810"}, {21823, "00820"}, {21824, "00830"}, {21827, "00860"}, {21828, "00870"}, {21829, "00880"},
        {21830, "00890"}, {21831, "00900"}, {21836, "00940"}, {21838, "00960_Prn"}, {21839, "00970_Prn"},
        {21840, "00980_Prn"}, {21841, "00990_Prn"}, {21842, "01000_Prn"}, {21843, "01010_Prn"}}},
    {__LINE__, 10, "CRvSITE_Z04510_", {{21903, "00010"}, {21904, "00020"}}},
    {__LINE__, 10, "CRvSITE_Z04610_", {{21966, "00010"}, {21967, "00020"}}},
    {__LINE__, 10, "CRvSITE_Z04700_", {{22040, "00290"}, {22041, "00292"}, {22042, "00294"}, {22043, "00296"},
        {22044, "00298"}, {22045, "00300"}, {22046, "00302"}, {22047, "00304"}, {22048, "00306"}, {22049, "00308"},
        {22050, "00310"}, {22051, "00312"}, {22052, "00314"}, {22053, "00316"}, {22054, "00318"}, {22056, "00330"},
        {22077, "Struct"}}},
    {__LINE__, 11, "CRvSITE_Z04700_", {{22057, "00332"}, {22058, "00334"}, {22059, "00336"}, {22060, "00338"},
        {22061, "00340"}, {22062, "00342"}, {22063, "00344"}, {22064, "00346"}, {22065, "00348"},
        {22069, "Meisai_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z04800_", {{22081, "00032"}, {22082, "00034"}, {22099, "00120"}, {22101, "00140"},
        {22104, "00170"}, {22106, "00182"}, {22107, "00184"}, {22108, "00186"}, {22109, "00188"}, {22117, "00252"},
        {22118, "00254"}, {22120, "00262"}, {22121, "00264"}, {22123, "00532"}, {22124, "00534"}, {22126, "00272"},
        {22127, "00274"}, {22136, "00350"}, {22137, "00360"}, {22138, "00370"}, {22141, "00400"}, {22143, "00420"},
        {22146, "00450"}, {22147, "00460"}, {22148, "00470"}, {22150, "00490"}, {22152, "Meisai_Struct"},
        {22157, "Struct"}}},
    {__LINE__, 11, "CRvSITE_Z04900_", {{22161, "00032"}, {22162, "00034"}, {22184, "00162"}, {22185, "00164"},
        {22186, "00166"}, {22192, "00220"}, {22195, "00250"}, {22197, "00270"}, {22204, "Meisai_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z09500_", {{22239, "00310"}, {22242, "00340"}, {22244, "00360"},
        {22251, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z05100_", {{22261, "Struct"}, {22321, "Meisai_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z05300_", {{22339, "00200"}, {22340, "00210"}}},
    {__LINE__, 11, "CRvSITE_Z05400_", {{22407, "Struct"}, {22409, "00800"}, {22410, "00810"},
        {22427, "Meisai_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z09800_", {{22444, "Page_Struct"}, {22461, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z09900_", {{22493, "Page_Struct"}, {22511, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z09600_", {{22547, "Page_Struct"}, {22564, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z05600_", {{22580, "00120"}, {22582, "00140"}, {22586, "00180"}, {22587, "00190"},
        {22589, "Struct"}}},
    {__LINE__, 11, "CRvSITE_Z08200_", {{22616, "00270"}, {22618, "00290"}}},
    {__LINE__, 11, "CRvSITE_Z08300_", {{22621, "00020"}, {22622, "00030"}, {22623, "00040"}, {22633, "00140"},
        {22634, "00150"}, {22635, "00160"}, {22638, "00190"}}},
    {__LINE__, 11, "CRvSITE_Z10800_", {{22716, "00490"}, {22717, "00500"}, {22718, "00520"}, {22719, "00790"},
        {22720, "00800"}, {22721, "00810"}, {22722, "00820"}, {22723, "00530"}, {22724, "00540"}, {22725, "00550"},
        {22726, "00560"}, {22728, "00140"}, {22729, "00150"}, {22730, "00160"}, {22731, "00830"}, {22732, "00170"},
        {22733, "00180"}, {22734, "00840"}, {22735, "00850"}, {22736, "00210"}, {22737, "00860"}, {22738, "00870"},
        {22739, "00880"}, {22740, "00220"}, {22741, "00230"}, {22742, "00240"}, {22744, "00260"}, {22747, "90600"}}},
    {__LINE__, 11, "CRvSITE_Z108F1_", {{22751, "00060"}, {22752, "00070"}, {22762, "00130"}, {22763, "00140"},
        {22775, "00220"}, {22776, "00230"}, {22778, "00250"}, {22779, "00260"}, {22787, "00300"}}},
    {__LINE__, 11, "CRvSITE_Z108F0_", {{22789, "00030"}, {22797, "00120"}, {22798, "00130"}, {22799, "00140"},
        {22800, "00180"}}},
    {__LINE__, 11, "CRvSITE_Z08700_", {{22818, "00070"}, {22819, "00080"}}},
    {__LINE__, 11, "CRvSITE_Z09700_", {{22850, "Page_Struct"}, {22868, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z11000_", {{22927, "Page_Struct"}, {22944, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z11200_", {{22981, "Page_Struct"}, {23010, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z11300_", {{23026, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z05700_", {{23029, "00050"}, {23030, "00060"}, {23031, "00070"}, {23032, "00080"},
        {23033, "00090_Prn"}, {23034, "00100_Prn"}, {23035, "00110"}, {23036, "00120"}, {23037, "00130"},
        {23038, "00570_Prn"}, {23039, "00580_Prn"}, {23040, "00590_Prn"}, {23041, "00600_Prn"}, {23042, "00610_Prn"},
        {23043, "00620_Prn"}, {23045, "00150"}, {23046, "00160"}, {23054, "JotoDate"}, {23055, "00250"},
        {23056, "00260"}, {23057, "00270"}, {23058, "00280"}, {23074, "ShutokuDate"}, {23075, "00430"},
        {23076, "00440"}, {23077, "00450"}, {23078, "00460"}, {23079, "NinteiDate"}, {23080, "00480"}, {23081, "00490"},
        {23082, "00500"}, {23083, "00510"}, {23090, "Meisai_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z05800_", {{23094, "DisableFlag"}, {23095, "00010"}, {23096, "00020"}, {23114, "00300"},
        {23116, "00320"}, {23120, "Page_Struct"}, {23125, "JotoDate"}, {23126, "00220"}, {23127, "00230"},
        {23128, "00240"}, {23129, "00250"}, {23132, "TochiMeisai_Struct"}, {23144, "00410"},
        {23146, "SonotaMeisai_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z058F0_", {{23153, "00050"}, {23156, "00080"}, {23162, "00130"}, {23163, "00140"}}},
    {__LINE__, 11, "CRvSITE_Z09000_", {{23166, "00010"}, {23167, "00020"}, {23187, "00440"}, {23190, "00470"},
        {23196, "00530"}, {23197, "00540"}, {23199, "Page_Struct"}, {23220, "00370"}, {23222, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z11400_", {{23226, "00010"}, {23227, "00020"}, {23247, "00320"}, {23250, "00350"},
        {23256, "00410"}, {23257, "00420"}, {23259, "Page_Struct"}, {23280, "00250"}, {23282, "Meisai_A_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z05900_", {{23285, "00020"}, {23286, "00030"}, {23287, "00050"}, {23288, "00060"},
        {23289, "00070"}, {23294, "SaimuHoshoDate"}, {23295, "00210"}, {23296, "00220"}, {23297, "00230"},
        {23298, "00240"}, {23301, "SaimuRikoDate"}, {23302, "00280"}, {23303, "00290"}, {23304, "00300"},
        {23305, "00310"}, {23308, "KoshiFunoDate"}, {23309, "00350"}, {23310, "00360"}, {23311, "00370"},
        {23312, "00380"}, {23315, "00620"}, {23319, "00660"}, {23324, "00710"}, {23326, "00730"}, {23329, "00760"},
        {23330, "00770"}, {23337, "Page_Struct"}, {23339, "00420"}, {23340, "00430"}, {23348, "JotoDate"},
        {23349, "00520"}, {23350, "00530"}, {23351, "00540"}, {23352, "00550"}, {23353, "ShutokuDate"},
        {23354, "00570"}, {23355, "00580"}, {23356, "00590"}, {23357, "00600"}, {23360, "Meisai_Struct"}}},
    {__LINE__, 11, "CRvSITE_Z11110_", {{23363, "00020"}, {23364, "00030"}, {23365, "00060"}, {23366, "00070"},
        {23367, "00080"}, {23368, "00090"}, {23369, "00100"}, {23370, "00110"}, {23371, "00120"}, {23372, "00130"},
        {23373, "00140"}, {23458, "00700"}, {23459, "00710"}, {23461, "Page_Struct"}}},
    {__LINE__, 12, "CRvSITE_Z11120_", {{23548, "Page_Struct"}}},
    {__LINE__, 12, "CRvSITE_Z06100_", {{23552, "00030"}, {23553, "00040"}, {23554, "00080"}, {23555, "00090"},
        {23556, "00100"}, {23582, "00220"}, {23583, "00222"}, {23584, "00224"}, {23585, "00226"}, {23586, "00228"},
        {23587, "00230"}, {23588, "00232"}, {23589, "00234"}, {23590, "00236"}, {23591, "00238"}, {23592, "00240"},
        {23593, "00242"}, {23594, "00244"}, {23595, "00246"}, {23596, "00248"}, {23600, "00280"}, {23602, "00300"},
        {23604, "00312"}, {23605, "00314"}, {23611, "00370"}, {23612, "00372"}, {23613, "00374"}, {23614, "00376"},
        {23615, "00378"}, {23616, "00380"}, {23617, "00382"}, {23618, "00384"}, {23619, "00386"}, {23620, "00388"},
        {23621, "00390"}, {23622, "00392"}, {23623, "00394"}, {23624, "00396"}, {23625, "00398"}, {23628, "00420"},
        {23630, "00440"}, {23631, "00450"}, {23635, "00490"}, {23636, "00492"}, {23637, "00494"}, {23638, "00496"},
        {23639, "00498"}, {23640, "00500"}, {23641, "00502"}, {23642, "00504"}, {23643, "00506"}, {23644, "00508"},
        {23651, "00562"}, {23652, "00564"}, {23656, "00600"}, {23657, "00602"}, {23658, "00604"}, {23659, "00606"},
        {23660, "00608"}, {23665, "Page_Struct"}}},
    {__LINE__, 12, "CRvSITE_Z06200_", {{23668, "00010"}, {23669, "00020"}, {23670, "00060"}, {23671, "00070"},
        {23672, "00080"}, {23682, "Page_Struct"}, {23683, "IdoDate"}, {23684, "00190"}, {23685, "00200"},
        {23686, "00210"}, {23687, "00220"}, {23699, "Meisai_Struct"}}},
    {__LINE__, 12, "CRvSITE_Z06300_", {{23702, "00010"}, {23703, "00020"}, {23704, "00060"}, {23705, "00070"},
        {23706, "00080"}, {23709, "00170"}, {23713, "00470"}, {23715, "00200"}, {23718, "00440"}, {23720, "00280"},
        {23721, "00350"}, {23724, "00380"}, {23726, "00400"}, {23728, "Page_Struct"}, {23729, "ShutokuDate"},
        {23730, "00230"}, {23731, "00240"}, {23732, "00250"}, {23733, "00260"}, {23736, "ShutokuMeisai_Struct"},
        {23737, "IdoDate"}, {23738, "00300"}, {23739, "00310"}, {23740, "00320"}, {23741, "00330"},
        {23744, "IdoMeisai_Struct"}}},
    {__LINE__, 12, "CRvSITE_Z063F0_", {{23747, "00020"}, {23748, "00030"}, {23749, "00060"}, {23750, "00070"},
        {23751, "00080"}, {23758, "00150"}, {23761, "00460"}, {23762, "00170"}, {23763, "00180"}, {23764, "00190"},
        {23765, "00200"}, {23766, "00210"}, {23769, "00240"}, {23770, "00250"}, {23771, "00260"}, {23772, "00470"},
        {23773, "00270"}, {23774, "00280"}, {23775, "00290"}, {23776, "00480"}, {23783, "00360"}, {23786, "00390"},
        {23787, "00400"}, {23788, "00410"}, {23789, "00420"}, {23790, "00430"}, {23791, "00440"},
        {23793, "Page_Struct"}}},
    {__LINE__, 12, "CRvSITE_Z06400_", {{23799, "00030"}, {23800, "00040"}}},
    {__LINE__, 12, "CRvSITE_Z06500_", {{23816, "00050"}, {23817, "00060"}, {23818, "00090"}, {23819, "00100"},
        {23820, "00110"}, {23822, "00130"}, {23823, "00140"}, {23831, "JotoDate"}, {23832, "00230"}, {23833, "00240"},
        {23834, "00250"}, {23835, "00260"}, {23851, "ShutokuDate"}, {23852, "00410"}, {23853, "00420"},
        {23854, "00430"}, {23855, "00440"}, {23859, "Meisai_Struct"}}},
    {__LINE__, 12, "CRvSITE_Z06600_", {{23862, "00030"}, {23863, "00040"}, {23864, "00080"}, {23865, "00090"},
        {23866, "00100"}, {23892, "00220"}, {23893, "00222"}, {23894, "00224"}, {23895, "00226"}, {23896, "00228"},
        {23899, "00250"}, {23900, "00252"}, {23901, "00254"}, {23902, "00256"}, {23903, "00258"}, {23904, "00260"},
        {23905, "00262"}, {23906, "00264"}, {23907, "00266"}, {23908, "00268"}, {23912, "00300"}, {23914, "00320"},
        {23916, "00332"}, {23917, "00334"}, {23923, "00390"}, {23924, "00392"}, {23925, "00394"}, {23926, "00396"},
        {23927, "00398"}, {23928, "00400"}, {23929, "00402"}, {23930, "00404"}, {23931, "00406"}, {23932, "00408"},
        {23933, "00410"}, {23934, "00412"}, {23935, "00414"}, {23936, "00416"}, {23937, "00418"}, {23940, "00440"},
        {23942, "00460"}, {23944, "Page_Struct"}}},
    {__LINE__, 12, "CRvSITE_Z06700_", {{23950, "00030"}, {23951, "00040"}}},
    {__LINE__, 12, "CRvSITE_Z06800_", {{23964, "DisableFlag"}, {23965, "00010"}, {23966, "00020"}, {23967, "00050"},
        {23968, "00060"}, {23969, "00070"}, {23970, "00160"}, {23971, "00170"}, {23972, "00180"}, {23973, "00190"},
        {23974, "00200"}, {23975, "00210"}, {23976, "00220"}, {23977, "00230"}, {23978, "00240"}, {23979, "00250"},
        {23980, "00260"}, {23982, "00280"}, {23983, "00290"}, {23984, "00300"}, {23985, "00310"}, {23995, "00410"},
        {23996, "00420"}, {24003, "JotoDate"}, {24004, "00500"}, {24005, "00510"}, {24006, "00520"}, {24007, "00530"},
        {24008, "ShokurinKonyuDate"}, {24009, "00550"}, {24010, "00560"}, {24011, "00570"}, {24012, "00580"},
        {24016, "00620"}, {24017, "00630"}, {24022, "00680"}, {24033, "Meisai_Struct"}}},
    {__LINE__, 12, "CRvSITE_Z06900_", {{24037, "DisableFlag"}, {24038, "00010"}, {24039, "00020"}, {24040, "00050"},
        {24041, "00060"}, {24042, "00070"}, {24044, "00162"}, {24045, "00164"}, {24046, "00170"}, {24047, "00180"},
        {24048, "00190"}, {24049, "00200"}, {24050, "00210"}, {24051, "00220"}, {24052, "00230"}, {24053, "00240"},
        {24054, "00250"}, {24055, "00260"}, {24056, "00270"}, {24057, "00280"}, {24058, "00290"}, {24060, "00310"},
        {24061, "00320"}, {24062, "00330"}, {24063, "00340"}, {24064, "00350"}, {24065, "00360"}, {24075, "00452"},
        {24076, "00454"}, {24083, "00520"}, {24084, "00522"}, {24085, "00524"}, {24086, "00526"}, {24087, "00528"},
        {24088, "00530"}, {24089, "00532"}, {24090, "00534"}, {24091, "00536"}, {24092, "00538"}, {24106, "00670"},
        {24119, "Meisai_Struct"}}},
};

// Era dates: the date item at n over its era, year, month and day at n + 1
// to n + 4, and the era item at n + 1 with its string type. In repeating rows
// the four parts are the family's date parts, made by the date's part; the
// year, month and day of a single date are plain inputs (kinds 19 to 21).
struct EraDates {
    int line;
    int part;
    bool rows;
    int stringType;
    std::vector<int> dates;
};
const EraDates kEraDates[] = {
    {__LINE__, 10, false, 0, {20864, 20883, 20907, 21153, 21174, 21396, 21401, 21654, 21663, 21716, 21854, 21867,
                              21894, 21905, 21919, 21932, 21968, 21980}},
    {__LINE__, 10, true, 1, {20983, 21013, 21018, 21087, 21190, 21195, 21268, 21273, 21557}},
    {__LINE__, 10, true, 0, {20739, 20747, 20755, 20807, 20813, 20818, 20823, 20828, 21035, 21045, 21519, 21545,
                             21624}},
    {__LINE__, 11, true, 1, {22087, 22092, 22166, 22171, 22213, 22218, 22468, 22473, 22498, 22503, 22552, 22557,
                             22568, 22573, 22856, 22861, 22983, 22992, 22997, 23003, 23017}},
    {__LINE__, 11, true, 0, {22361, 22368, 22377, 22386, 22415, 22420, 22434, 22448, 22478, 22522, 22532, 22932,
                             22937, 23170, 23175, 23208, 23230, 23235, 23268, 23375, 23380, 23399, 23408, 23417,
                             23426, 23444, 23467, 23476, 23485, 23494}},
    {__LINE__, 11, false, 1, {22324, 22331, 22812, 22824, 22829, 22871, 22876, 22881}},
    {__LINE__, 11, false, 0, {22603, 22626, 22642, 22647, 22674, 22701, 22753, 22764, 22780, 23099, 23104}},
    {__LINE__, 12, true, 0, {23518, 23526, 23570, 23575, 23880, 23885}},
};

// Part 9 makes four row dates of the non-residents' payment rows and their
// eras (20772 to 20773 and so on); their year, month and day, date parts in
// part 10's span, are part 10's.
const std::vector<int> kPartNineRowDates = {20772, 20777, 20783, 20788};

// Row numbers, each with the word 0.
struct AutoNumbers {
    int line;
    int part;
    bool rows;
    std::vector<int> ids;
};
const AutoNumbers kAutoNumbers[] = {
    {__LINE__, 10, true, {20767, 20802, 20836, 20978, 21006, 21025, 21063, 21084, 21118, 21185, 21218, 21298, 21543,
                          21554, 21564, 21598, 21622, 21645, 21700, 21708, 22076}},
    {__LINE__, 10, false, {21182, 21342, 21354, 21362, 21662, 21671, 21743, 21890, 21893, 21901, 21993}},
    {__LINE__, 11, true, {22068, 22151, 22156, 22203, 22250, 22260, 22320, 22406, 22426, 22443, 22460, 22492, 22510,
                          22546, 22563, 22588, 22849, 22867, 22926, 22943, 22980, 23009, 23025, 23089, 23119, 23131,
                          23145, 23198, 23221, 23258, 23281, 23336, 23359, 23460}},
    {__LINE__, 11, false, {22714, 22835}},
    {__LINE__, 12, true, {23547, 23664, 23681, 23698, 23727, 23735, 23743, 23792, 23858, 23943, 24032, 24118}},
};

// Each ID of a list followed by the IDs the given steps after it.
std::vector<int> WithFollowers(const std::vector<int>& ids, std::vector<int> steps)
{
    std::vector<int> out;
    for (int id : ids)
        for (int step : steps)
            out.push_back(id + step);
    return out;
}

// The first figures of the thirteen groups of three zero-number inputs.
const std::vector<int> kGroupsOfThree = {21311, 21345, 21348, 21764, 21767, 21770, 21773,
                                        21776, 21791, 21794, 21799, 21806, 21809};

// Zero-number inputs with their words (seven, five in repeating rows), and
// the texts two amounts take by those words: 5.1 and 0 (the integer part
// padded with zeros to its figures while the first suppress word is 0, the
// fraction cut to its figures and its trailing zeros dropped, a zero amount
// written).
struct ZeroNums {
    int line;
    int part;
    bool rows;
    std::vector<int> words;
    const char* fiveOne;
    const char* zero;
    std::vector<int> ids;
};
const ZeroNums kZeroNums[] = {
    {__LINE__, 10, false, {4, 0, 0, 0, 1, 0, 0}, "0005", "0000", kGroupsOfThree},
    {__LINE__, 10, false, {2, 0, 0, 0, 1, 0, 0}, "05", "00", WithFollowers(kGroupsOfThree, {1, 2})},
    {__LINE__, 10, false, {2, 0, 0, 0, 1, 0, 0}, "05", "00",
     {21320, 21321, 21322, 21323, 21324, 21325, 21326, 21327, 21328, 21329, 21330, 21331, 21338, 21339, 21340, 21341,
      21355, 21356, 21357, 21358}},
    {__LINE__, 10, false, {3, 3, 1, 0, 1, 0, 0}, "5.1", "0",
     {21468, 21470, 21471, 21472, 21473, 21478, 21491, 21494, 21495, 21496, 21497, 21503, 21506, 21507, 21508, 21677,
      21678}},
    {__LINE__, 10, false, {3, 1, 1, 0, 1, 0, 0}, "5.1", "0", {21254, 21264, 21727}},
    {__LINE__, 10, false, {3, 2, 1, 0, 1, 0, 0}, "5.1", "0", {21912, 21914, 21975}},
    {__LINE__, 10, false, {11, 2, 1, 0, 1, 0, 0}, "5.1", "0", {21721, 21722}},
    {__LINE__, 10, true, {10, 2, 1, 0, 1}, "5.1", "0", {20794, 20797, 20834}},
    {__LINE__, 10, true, {1, 3, 1, 0, 1}, "5.1", "0", {20993, 21205}},
    {__LINE__, 10, true, {3, 2, 1, 0, 1}, "5.1", "0", {21580, 21586, 21592}},
    {__LINE__, 11, true, {8, 2, 1, 0, 1}, "5.1", "0",
     {22097, 22098, 22100, 22110, 22112, 22114, 22176, 22178, 22223, 22225}},
    {__LINE__, 11, true, {11, 2, 1, 0, 1}, "5.1", "0",
     {23052, 23060, 23124, 23137, 23139, 23204, 23206, 23264, 23266, 23344}},
    {__LINE__, 11, true, {1, 3, 1, 0, 1}, "5.1", "0", {22134, 22188, 22235}},
    {__LINE__, 11, true, {1, 4, 1, 0, 1}, "5.1", "0", {23441}},
    {__LINE__, 12, true, {11, 2, 1, 0, 1}, "5.1", "0",
     {23569, 23634, 23692, 23693, 23695, 23696, 23722, 23723, 23829, 23837, 23879, 23993, 24000, 24073, 24080}},
    {__LINE__, 12, true, {1, 4, 1, 0, 1}, "5.1", "0", {23509, 23538}},
    {__LINE__, 12, true, {9, 2, 1, 0, 1}, "5.1", "0", {23734, 23742}},
    {__LINE__, 12, false, {11, 2, 1, 0, 1, 0, 0}, "5.1", "0", {23813, 23814}},
};

// Flags over a source: each flag with its amount k (the last word is 0).
struct Flags {
    int line;
    int part;
    bool rows;
    int source;
    std::vector<std::pair<int, int>> flags;
};
const Flags kFlags[] = {
    {__LINE__, 10, false, 20849, {{20850, 2}, {20851, 1}}},
    {__LINE__, 10, false, 20853, {{20854, 2}, {20855, 1}}},
    {__LINE__, 10, false, 20880, {{20881, 1}, {20882, 2}}},
    {__LINE__, 10, false, 20904, {{20905, 1}, {20906, 2}}},
    {__LINE__, 10, false, 20928, {{20929, 1}, {20930, 2}}},
    {__LINE__, 10, false, 21474, {{21475, 1}}},
    {__LINE__, 10, false, 21479, {{21480, 1}}},
    {__LINE__, 10, false, 21498, {{21499, 2}, {21500, 1}, {21501, 2}, {21502, 1}}},
    {__LINE__, 10, true, 21702, {{21703, 1}, {21704, 2}, {21705, 3}}},
    {__LINE__, 11, true, 22207, {{22208, 1}, {22209, 2}}},
    {__LINE__, 11, true, 22230, {{22231, 1}, {22232, 2}, {22233, 3}}},
    {__LINE__, 11, true, 22430, {{22431, 1}, {22432, 2}, {22433, 3}}},
    {__LINE__, 11, true, 22464, {{22465, 1}, {22466, 2}, {22467, 3}}},
    {__LINE__, 11, true, 23062, {{23063, 1}, {23064, 2}, {23065, 3}, {23066, 4}}},
    {__LINE__, 11, true, 23067, {{23068, 1}, {23069, 2}, {23070, 3}}},
    {__LINE__, 11, true, 23438, {{23439, 1}}},
    {__LINE__, 11, true, 23453, {{23454, 1}, {23455, 2}}},
    {__LINE__, 11, true, 23506, {{23507, 1}}},
    {__LINE__, 12, true, 23557, {{23558, 1}, {23559, 2}}},
    {__LINE__, 12, true, 23839, {{23840, 1}, {23841, 2}, {23842, 3}, {23843, 4}}},
    {__LINE__, 12, true, 23844, {{23845, 1}, {23846, 2}, {23847, 3}}},
    {__LINE__, 12, true, 23867, {{23868, 1}, {23869, 2}}},
    {__LINE__, 12, false, 23796, {{23797, 1}, {23798, 2}}},
    {__LINE__, 12, false, 23947, {{23948, 1}, {23949, 2}}},
};

// Number inputs with the initial amount 0 (the flag sources among them).
struct Inputs {
    int line;
    int part;
    bool rows;
    std::vector<int> ids;
};
const Inputs kInputs[] = {
    {__LINE__, 10, false, {20849, 20853, 20880, 20904, 20928, 21474, 21479, 21498, 21316, 21332, 21375, 21745, 21788,
                           21819, 21826, 21835}},
    {__LINE__, 10, true, {21702, 21067, 21073}},
    {__LINE__, 11, true, {22207, 22230, 22430, 22464, 23062, 23067, 23438, 23453, 23506, 22080, 22105, 22116, 22119,
                          22122, 22125, 22160, 22183, 22408, 23044, 23338}},
    {__LINE__, 11, false, {22338, 22620, 22632, 22745, 22817}},
    {__LINE__, 12, true, {23557, 23603, 23650, 23708, 23712, 23714, 23717, 23821, 23839, 23844, 23867, 23915, 23994,
                          24074}},
    {__LINE__, 12, false, {23796, 23947, 24043}},
};

// The families' counts of classes, as the forms list them: the
// classes of a prefix that these parts make, their first and last IDs, and
// how many read nothing (row groups among them).
struct FamilyCount {
    int line;
    const char* prefix;
    int classes;
    int first;
    int last;
    int readNothing;
};
const FamilyCount kFamilyCounts[] = {
    {__LINE__, "CRvSITE_Z10010_", 10, 20735, 20837, 3},  {__LINE__, "CRvSITE_Z10020_", 44, 20845, 20960, 0},
    {__LINE__, "CRvSITE_Z01400_", 5, 20979, 21007, 2},   {__LINE__, "CRvSITE_Z01500_", 2, 21026, 21064, 2},
    {__LINE__, "CRvSITE_Z01700_", 40, 21068, 21139, 2},  {__LINE__, "CRvSITE_Z01800_", 7, 21144, 21171, 0},
    {__LINE__, "CRvSITE_Z01900_", 4, 21186, 21219, 2},   {__LINE__, "CRvSITE_Z02300_", 4, 21286, 21299, 1},
    {__LINE__, "CRvSITE_Z02410_", 11, 21302, 21334, 0},  {__LINE__, "CRvSITE_Z02900_", 34, 21371, 21443, 0},
    {__LINE__, "CRvSITE_Z029F0_", 6, 21449, 21459, 0},   {__LINE__, "CRvSITE_Z03300_", 12, 21529, 21565, 3},
    {__LINE__, "CRvSITE_Z03400_", 9, 21570, 21599, 1},   {__LINE__, "CRvSITE_Z03500_", 9, 21603, 21646, 2},
    {__LINE__, "CRvSITE_Z10400_", 2, 21701, 21709, 2},   {__LINE__, "CRvSITE_Z08100_", 2, 21730, 21739, 0},
    {__LINE__, "CRvSITE_Z04000_", 36, 21746, 21843, 0},  {__LINE__, "CRvSITE_Z04510_", 2, 21903, 21904, 0},
    {__LINE__, "CRvSITE_Z04610_", 2, 21966, 21967, 0},   {__LINE__, "CRvSITE_Z04700_", 27, 22040, 22077, 27},
    {__LINE__, "CRvSITE_Z04800_", 28, 22081, 22157, 2},  {__LINE__, "CRvSITE_Z04900_", 9, 22161, 22204, 1},
    {__LINE__, "CRvSITE_Z09500_", 4, 22239, 22251, 1},   {__LINE__, "CRvSITE_Z05100_", 2, 22261, 22321, 2},
    {__LINE__, "CRvSITE_Z05300_", 2, 22339, 22340, 0},   {__LINE__, "CRvSITE_Z05400_", 4, 22407, 22427, 2},
    {__LINE__, "CRvSITE_Z09800_", 2, 22444, 22461, 2},   {__LINE__, "CRvSITE_Z09900_", 2, 22493, 22511, 2},
    {__LINE__, "CRvSITE_Z09600_", 2, 22547, 22564, 2},   {__LINE__, "CRvSITE_Z05600_", 5, 22580, 22589, 1},
    {__LINE__, "CRvSITE_Z08200_", 2, 22616, 22618, 0},   {__LINE__, "CRvSITE_Z08300_", 7, 22621, 22638, 0},
    {__LINE__, "CRvSITE_Z10800_", 28, 22716, 22747, 0},  {__LINE__, "CRvSITE_Z108F1_", 9, 22751, 22787, 0},
    {__LINE__, "CRvSITE_Z108F0_", 5, 22789, 22800, 0},   {__LINE__, "CRvSITE_Z08700_", 2, 22818, 22819, 0},
    {__LINE__, "CRvSITE_Z09700_", 2, 22850, 22868, 2},   {__LINE__, "CRvSITE_Z11000_", 2, 22927, 22944, 2},
    {__LINE__, "CRvSITE_Z11200_", 2, 22981, 23010, 2},   {__LINE__, "CRvSITE_Z11300_", 1, 23026, 23026, 1},
    {__LINE__, "CRvSITE_Z05700_", 33, 23029, 23090, 16}, {__LINE__, "CRvSITE_Z05800_", 14, 23094, 23146, 8},
    {__LINE__, "CRvSITE_Z058F0_", 4, 23153, 23163, 0},   {__LINE__, "CRvSITE_Z09000_", 9, 23166, 23222, 2},
    {__LINE__, "CRvSITE_Z11400_", 9, 23226, 23282, 2},   {__LINE__, "CRvSITE_Z05900_", 40, 23285, 23360, 27},
    {__LINE__, "CRvSITE_Z11110_", 14, 23363, 23461, 1},  {__LINE__, "CRvSITE_Z11120_", 1, 23548, 23548, 1},
    {__LINE__, "CRvSITE_Z06100_", 60, 23552, 23665, 46}, {__LINE__, "CRvSITE_Z06200_", 12, 23668, 23699, 7},
    {__LINE__, "CRvSITE_Z06300_", 26, 23702, 23744, 13}, {__LINE__, "CRvSITE_Z063F0_", 28, 23747, 23793, 1},
    {__LINE__, "CRvSITE_Z06400_", 2, 23799, 23800, 0},   {__LINE__, "CRvSITE_Z06500_", 18, 23816, 23859, 11},
    {__LINE__, "CRvSITE_Z06600_", 42, 23862, 23944, 31}, {__LINE__, "CRvSITE_Z06700_", 2, 23950, 23951, 0},
    {__LINE__, "CRvSITE_Z06800_", 37, 23964, 24033, 11}, {__LINE__, "CRvSITE_Z06900_", 41, 24037, 24119, 11},
};

// --- what each ID of the parts is -----------------------------------------------------------

enum class Made { Own, Generic, DatePart };

// The part that makes an ID and what it makes there: an own class by its
// name; a generic class with its whole-number words; a date part by the class
// it stands on (an era with its string type). The line is that of the table.
struct Expect {
    int part = 0;
    Made made = Made::Own;
    std::string className;
    std::vector<int> words;
    const ZeroNums* zero = nullptr;
    int line = 0;
};

class Expectations {
public:
    Expectations()
    {
        for (const OwnForm& f : kOwnForms)
            for (const auto& [id, rest] : f.items)
                Add(id, {f.part, Made::Own, std::string(f.prefix) + rest, {}, nullptr, f.line});
        for (const EraDates& d : kEraDates)
            for (int n : d.dates) {
                Add(n, {d.part, Made::Generic, d.rows ? "CCmxIDGrowGroupDate" : "CCmxIDGroupDate",
                        {n + 1, n + 2, n + 3, n + 4}, nullptr, d.line});
                if (!d.rows) {
                    Add(n + 1, {d.part, Made::Generic, "CCmxIDInputGengo", {d.stringType}, nullptr, d.line});
                    continue;
                }
                Add(n + 1, {d.part, Made::DatePart, "CCmxIDInputGengo", {d.stringType}, nullptr, d.line});
                AddDayParts(n, d.part, d.line);
            }
        for (int n : kPartNineRowDates)
            AddDayParts(n, 10, __LINE__);
        for (const AutoNumbers& a : kAutoNumbers)
            for (int id : a.ids)
                Add(id, {a.part, Made::Generic, a.rows ? "CCmxIDGrowAutoNumber" : "CCmxIDAutoNumber", {0}, nullptr,
                         a.line});
        for (const ZeroNums& z : kZeroNums)
            for (int id : z.ids)
                Add(id, {z.part, Made::Generic, z.rows ? "CCmxIDGrowInputZeroNum" : "CCmxIDInputZeroNum", z.words, &z,
                         z.line});
        for (const Flags& f : kFlags)
            for (const auto& [id, k] : f.flags)
                Add(id, {f.part, Made::Generic, f.rows ? "CCmxIDGrowCalcFlag" : "CCmxIDCalcFlag", {f.source, k, 0},
                         nullptr, f.line});
        for (const Inputs& i : kInputs)
            for (int id : i.ids)
                Add(id, {i.part, Made::Generic, i.rows ? "CCmxIDGrowInputNumber" : "CIDInputNumber", {}, nullptr,
                         i.line});
    }

    const std::map<int, Expect>& All() const { return m_All; }
    const Expect* Find(int id) const
    {
        auto it = m_All.find(id);
        return it == m_All.end() ? nullptr : &it->second;
    }

private:
    void Add(int id, const Expect& e)
    {
        const bool fresh = m_All.emplace(id, e).second;
        EXPECT_TRUE(fresh) << "item " << id << " stands twice in the tables (lines " << m_All[id].line << " and "
                           << e.line << ")";
    }
    // The year, month and day of a row date: date parts of their own classes.
    void AddDayParts(int date, int part, int line)
    {
        Add(date + 2, {part, Made::DatePart, "CCmxIDInputNen", {}, nullptr, line});
        Add(date + 3, {part, Made::DatePart, "CCmxIDInputTuki", {}, nullptr, line});
        Add(date + 4, {part, Made::DatePart, "CCmxIDInputHi", {}, nullptr, line});
    }

    std::map<int, Expect> m_All;
};

const Expectations& Tables()
{
    static const Expectations e;
    return e;
}

// The rows of the link-parts table, by ID: the part and whether the row is
// generic.
std::map<int, std::pair<int, bool>> TableRows(bool* partNine)
{
    const RvPartsFile& file = kittest::LinkPartsTable("RvAttachmentLink.parts");
    EXPECT_EQ(file.link, "SetUpAttachmentObjects");
    std::map<int, std::pair<int, bool>> rows;
    *partNine = false;
    for (const RvPartsRow& r : file.rows)
        for (const RvPartsId& x : r.ids) {
            rows[x.id] = {r.part, r.generic};
            *partNine = *partNine || r.part == 9;
        }
    return rows;
}

class AttachmentLinkTen : public ::testing::Test {
protected:
    void SetUp() override { CIDObject::zInitializeIDObject(); }
    void TearDown() override { kittest::DeleteMadeObjects(); }

    // Asks one part for the ID; what it made is checked by check and then
    // deleted.
    template <class Check>
    static int Ask(int part, int id, Check check)
    {
        return kittest::AskPart(kParts[part - 1], id, check);
    }
    // A missing item reads as null.
    CIDModeScope m_Modes{CIDModeScope::IDException, 0};

    static std::string Amount(int id, int row)
    {
        const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, row);
        return v.IsNull() ? "<null>" : std::string(v.GetString(0x108, -1, -1, -1, 0).GetString());
    }
};

// The constants a generic object holds, against the words of its table.
void ExpectConstants(CIDObject* o, const Expect& e, int id)
{
    const std::vector<int>& w = e.words;
    if (auto* date = dynamic_cast<CCmxIDGroupDate*>(o)) {
        ASSERT_EQ(w.size(), 4u);
        const CCmxIDDateParts& p = date->GetDateParts();
        EXPECT_EQ(p.GetEraID(), w[0]);
        EXPECT_EQ(p.GetYearID(), w[1]);
        EXPECT_EQ(p.GetMonthID(), w[2]);
        EXPECT_EQ(p.GetDayID(), w[3]);
    } else if (auto* era = dynamic_cast<CCmxIDInputGengo*>(o)) {
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(era->GetStringType(), w[0]);
    } else if (auto* a = dynamic_cast<CCmxIDAutoNumber*>(o)) {
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(a->GetOffset(), w[0]);
    } else if (auto* z = dynamic_cast<CCmxIDInputZeroNum*>(o)) {
        ASSERT_TRUE(w.size() == 7u || w.size() == 5u);
        ASSERT_NE(e.zero, nullptr);
        EXPECT_EQ(z->GetIntegerFigure(), w[0]);
        EXPECT_EQ(z->GetDecimalFigure(), w[1]);
        EXPECT_EQ(z->GetLastWord(), w.size() == 7u ? w[6] : 0);
        EXPECT_STREQ(z->FormatFigures(CCmxIsValueBCD("5.1")).GetString(), e.zero->fiveOne);
        EXPECT_STREQ(z->FormatFigures(CCmxIsValueBCD("0")).GetString(), e.zero->zero);
    } else if (auto* f = dynamic_cast<CCmxIDCalcFlag*>(o)) {
        // The amount k is checked at work (FlagsAnswerTheirAmount).
        ASSERT_EQ(w.size(), 3u);
        EXPECT_EQ(f->GetSourceID(), w[0]);
        EXPECT_EQ(f->GetMode(), w[2]);
    } else if (e.className == "CIDInputNumber") {
        const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, 0);
        EXPECT_FALSE(value.IsNull());
        EXPECT_EQ(value.GetInt(), 0);
    } else if (e.className != "CCmxIDGrowInputNumber") {  // its rows' initial amount: RowInputsStartAtZero
        ADD_FAILURE() << "no check for the class " << ClassOf(*o);
    }
}

// What a part made for an ID, against the tables.
void ExpectMade(CIDObject* o, const Expect& e, int id)
{
    ASSERT_NE(o, nullptr);
    const std::string c = ClassOf(*o);
    switch (e.made) {
    case Made::Own: EXPECT_EQ(c, e.className); return;
    case Made::DatePart: {
        // An own class of the form named after its ID, over the part's class,
        // in repeating rows.
        const std::string tail = "_" + std::to_string(id);
        EXPECT_EQ(c.rfind("CRvSITE_Z", 0), 0u) << c;
        EXPECT_TRUE(c.size() > tail.size() && c.compare(c.size() - tail.size(), tail.size(), tail) == 0) << c;
        EXPECT_EQ(CIDObject::zIsGrowType(id), 1) << c;
        if (e.className == "CCmxIDInputGengo") {
            auto* era = dynamic_cast<CCmxIDInputGengo*>(o);
            ASSERT_NE(era, nullptr) << c;
            ASSERT_EQ(e.words.size(), 1u);
            EXPECT_EQ(era->GetStringType(), e.words[0]) << c;
        } else if (e.className == "CCmxIDInputNen") {
            EXPECT_NE(dynamic_cast<CCmxIDInputNen*>(o), nullptr) << c;
        } else if (e.className == "CCmxIDInputTuki") {
            EXPECT_NE(dynamic_cast<CCmxIDInputTuki*>(o), nullptr) << c;
        } else {
            EXPECT_NE(dynamic_cast<CCmxIDInputHi*>(o), nullptr) << c;
        }
        return;
    }
    case Made::Generic:
        EXPECT_EQ(std::type_index(typeid(*o)), GenericType(e.className)) << c << " for " << e.className;
        EXPECT_EQ(CIDObject::zIsGrowType(id), e.className.rfind("CCmxIDGrow", 0) == 0 ? 1 : 0) << c;
        ExpectConstants(o, e, id);
        return;
    }
}

// --- the tests -----------------------------------------------------------------------------

// Every ID of the tables answers 1 from its own part only, of the twelve,
// and is made as the tables say; the dispatcher answers 1 for it too. The
// link-parts table gives parts 10 to 12 exactly these IDs, own classes and
// date parts in own rows, generic items in generic rows.
TEST_F(AttachmentLinkTen, EachIdIsMadeByItsPartOnlyAsTheTablesGiveIt)
{
    for (const auto& [id, e] : Tables().All()) {
        SCOPED_TRACE(testing::Message() << "item " << id << " (line " << e.line << ")");
        for (int part = 1; part <= 12; ++part) {
            const int made = Ask(part, id, [&](CIDObject* o) { ExpectMade(o, e, id); });
            EXPECT_EQ(made, part == e.part ? 1 : 0) << "part " << part;
        }
        EXPECT_EQ(SetUpAttachmentObjects(id), 1);
        delete MadeObject(id);
    }
    bool partNine = false;
    const std::map<int, std::pair<int, bool>> rows = TableRows(&partNine);
    for (const auto& [id, row] : rows) {
        if (row.first < 10)
            continue;
        const Expect* e = Tables().Find(id);
        if (!e) {
            ADD_FAILURE() << "item " << id << " is in the table for part " << row.first << " but in no list here";
            continue;
        }
        EXPECT_EQ(row.first, e->part) << "item " << id;
        EXPECT_EQ(row.second, e->made == Made::Generic) << "item " << id;
    }
    for (const auto& [id, e] : Tables().All())
        EXPECT_TRUE(rows.count(id)) << "item " << id << " (line " << e.line << ") is not in the link-parts table";
}

// The sizes of the parts and their splits, as the tables give them, with the
// date parts of the row dates made as own classes: part 10 the 22 eras of its
// row dates and the year, month and day of those and of part 9's four row
// dates, part 11 the four parts of its 51 row dates, part 12 those of its 6.
// Then the cases of each generic class as the tables count them (an era that
// is a date part counted under the row era it stands for).
TEST_F(AttachmentLinkTen, PartsHoldTheirCases)
{
    struct Size {
        int line;
        int part;
        int own;
        int generic;
        int dateParts;
        int first;
        int last;
    };
    const Size sizes[] = {
        {__LINE__, 10, 258, 242 - 22, 22 * 4 + 4 * 3, 20735, 22077},
        {__LINE__, 11, 253, 247 - 51, 51 * 4, 22057, 23507},
        {__LINE__, 12, 269, 77 - 6, 6 * 4, 23509, 24119},
    };
    bool partNine = false;
    const std::map<int, std::pair<int, bool>> rows = TableRows(&partNine);
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.line);
        int own = 0, generic = 0, dateParts = 0, ownRows = 0, genericRows = 0;
        int first = INT_MAX, last = 0;
        for (const auto& [id, e] : Tables().All()) {
            if (e.part != s.part)
                continue;
            ++(e.made == Made::Own ? own : e.made == Made::Generic ? generic : dateParts);
            first = std::min(first, id);
            last = std::max(last, id);
        }
        for (const auto& [id, row] : rows)
            if (row.first == s.part)
                ++(row.second ? genericRows : ownRows);
        EXPECT_EQ(own, s.own);
        EXPECT_EQ(generic, s.generic);
        EXPECT_EQ(dateParts, s.dateParts);
        EXPECT_EQ(ownRows, s.own + s.dateParts);
        EXPECT_EQ(genericRows, s.generic);
        EXPECT_EQ(first, s.first);
        EXPECT_EQ(last, s.last);
    }

    struct Count {
        int line;
        int part;
        const char* className;
        int cases;
    };
    const Count counts[] = {
        {__LINE__, 10, "CCmxIDInputZeroNum", 84},     {__LINE__, 10, "CCmxIDGrowGroupDate", 22},
        {__LINE__, 10, "CCmxIDGrowInputGengo", 22},   {__LINE__, 10, "CCmxIDGrowAutoNumber", 21},
        {__LINE__, 10, "CCmxIDGroupDate", 18},        {__LINE__, 10, "CCmxIDInputGengo", 18},
        {__LINE__, 10, "CCmxIDCalcFlag", 16},         {__LINE__, 10, "CIDInputNumber", 16},
        {__LINE__, 10, "CCmxIDAutoNumber", 11},       {__LINE__, 10, "CCmxIDGrowInputZeroNum", 8},
        {__LINE__, 10, "CCmxIDGrowCalcFlag", 3},      {__LINE__, 10, "CCmxIDGrowInputNumber", 3},
        {__LINE__, 11, "CCmxIDGrowInputGengo", 51},   {__LINE__, 11, "CCmxIDGrowGroupDate", 51},
        {__LINE__, 11, "CCmxIDGrowAutoNumber", 34},   {__LINE__, 11, "CCmxIDGrowInputZeroNum", 24},
        {__LINE__, 11, "CCmxIDGrowCalcFlag", 22},     {__LINE__, 11, "CCmxIDGrowInputNumber", 20},
        {__LINE__, 11, "CCmxIDInputGengo", 19},       {__LINE__, 11, "CCmxIDGroupDate", 19},
        {__LINE__, 11, "CIDInputNumber", 5},          {__LINE__, 11, "CCmxIDAutoNumber", 2},
        {__LINE__, 12, "CCmxIDGrowInputZeroNum", 19}, {__LINE__, 12, "CCmxIDGrowInputNumber", 14},
        {__LINE__, 12, "CCmxIDGrowAutoNumber", 12},   {__LINE__, 12, "CCmxIDGrowCalcFlag", 11},
        {__LINE__, 12, "CCmxIDGrowGroupDate", 6},     {__LINE__, 12, "CCmxIDGrowInputGengo", 6},
        {__LINE__, 12, "CCmxIDCalcFlag", 4},          {__LINE__, 12, "CIDInputNumber", 3},
        {__LINE__, 12, "CCmxIDInputZeroNum", 2},
    };
    std::map<std::pair<int, std::string>, int> byClass;
    for (const auto& [id, e] : Tables().All()) {
        if (e.made == Made::Generic)
            ++byClass[{e.part, e.className}];
        else if (e.made == Made::DatePart && e.className == "CCmxIDInputGengo")
            ++byClass[{e.part, "CCmxIDGrowInputGengo"}];
    }
    int all = 0;
    for (const Count& c : counts) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(byClass[std::make_pair(c.part, std::string(c.className))], c.cases) << c.className;
        all += c.cases;
    }
    EXPECT_EQ(all, 242 + 247 + 77);
    EXPECT_EQ(byClass.size(), std::size(counts));
}

// Every other ID of the three spans is no row of parts 10 to 12, which
// answer 0 for it: a plain input of the kind map, which every part refuses,
// of the kinds the tables count (the row dates' year, month and day taken
// out: their date parts are rows); a row of the other part where the spans
// of 10 and 11 overlap; or one of part 9's eight rows, which part 9 makes
// once its table has rows.
TEST_F(AttachmentLinkTen, TheSpansHoldNothingElse)
{
    struct Kinds {
        int line;
        int part;
        int first;
        int last;
        std::map<int, int> kinds;
        int otherParts;  // rows of the other of parts 10 and 11 in the span
    };
    const Kinds spans[] = {
        {__LINE__, 10, 20735, 22077,
         {{4, 336}, {6, 99}, {19, 18}, {20, 18}, {21, 18}, {24, 26 - 26}, {25, 26 - 26}, {26, 26 - 26}, {42, 182},
          {43, 75}},
         11},
        {__LINE__, 11, 22057, 23507,
         {{42, 322}, {43, 188}, {4, 145}, {6, 67}, {24, 51 - 51}, {25, 51 - 51}, {26, 51 - 51}, {19, 19}, {20, 19},
          {21, 19}, {54, 10}, {10, 7}},
         2},
        {__LINE__, 12, 23509, 24119,
         {{42, 105}, {43, 84}, {6, 27}, {4, 26}, {24, 6 - 6}, {25, 6 - 6}, {26, 6 - 6}, {54, 5}}, 0},
    };
    const std::set<int> partNineRows = {20772, 20773, 20777, 20778, 20783, 20784, 20788, 20789};
    bool partNine = false;
    TableRows(&partNine);
    for (const Kinds& s : spans) {
        SCOPED_TRACE(s.line);
        std::map<int, int> kinds;
        int otherParts = 0, nine = 0;
        for (int id = s.first; id <= s.last; ++id) {
            const Expect* e = Tables().Find(id);
            if (e && e->part == s.part)
                continue;
            for (int part = 10; part <= 12; ++part) {
                if (!e || e->part != part) {
                    EXPECT_EQ(Ask(part, id, [](CIDObject*) {}), 0) << "item " << id << ", part " << part;
                }
            }
            if (e) {
                ++otherParts;
                continue;
            }
            const int kind = RvGetItemKind(id);
            if (kind != RV_KIND_NONE) {
                ++kinds[kind];
                for (int part = 1; part <= 9; ++part)
                    EXPECT_EQ(Ask(part, id, [](CIDObject*) {}), 0) << "item " << id << ", part " << part;
                continue;
            }
            ASSERT_TRUE(partNineRows.count(id)) << "item " << id << " has no maker";
            ++nine;
            EXPECT_EQ(SetUpAttachmentObjects9(id), partNine ? 1 : 0) << "item " << id;
            delete MadeObject(id);
        }
        std::map<int, int> expected;
        for (const auto& [kind, n] : s.kinds)
            if (n)
                expected[kind] = n;
        EXPECT_EQ(kinds, expected);
        EXPECT_EQ(otherParts, s.otherParts);
        EXPECT_EQ(nine, s.part == 10 ? 8 : 0);
    }
}

// The ends of the spans, where they interleave, and single items named by
// the tables: the part that answers (0 none; 9 a row of part 9, refused by
// parts 10 to 12) and the class made there.
TEST_F(AttachmentLinkTen, EdgesAndSingleItems)
{
    struct Case {
        int line;
        int id;
        int part;
        const char* className;
        int kind;  // of a refused ID that the kind map makes (-1: of any kind), else 0
    };
    const Case cases[] = {
        {__LINE__, 20734, 0, nullptr, -1},
        {__LINE__, 20735, 10, "CRvSITE_Z10010_00500", 0},
        {__LINE__, 20736, 0, nullptr, 42},
        {__LINE__, 20772, 9, nullptr, 0},
        {__LINE__, 20789, 9, nullptr, 0},
        {__LINE__, 20790, 10, "CRvSITE_Z10010_20790", 0},  // the year of part 9's last row date
        {__LINE__, 20740, 10, "CRvSITE_Z10010_20740", 0},  // era of a row date: string type 0
        {__LINE__, 20984, 10, "CRvSITE_Z01400_20984", 0},  // string type 1
        {__LINE__, 21311, 10, "CCmxIDInputZeroNum", 0},
        {__LINE__, 21312, 10, "CCmxIDInputZeroNum", 0},
        {__LINE__, 21384, 10, "CRvSITE_Z02900_00120_Prn", 0},
        {__LINE__, 21385, 10, "CRvSITE_Z02900_00110_Prn", 0},
        {__LINE__, 21748, 10, "CRvSITE_Z04000_01031", 0},
        {__LINE__, 21705, 10, "CCmxIDGrowCalcFlag", 0},
        {__LINE__, 22056, 10, "CRvSITE_Z04700_00330", 0},
        {__LINE__, 22057, 11, "CRvSITE_Z04700_00332", 0},
        {__LINE__, 22066, 0, nullptr, 43},
        {__LINE__, 22076, 10, "CCmxIDGrowAutoNumber", 0},
        {__LINE__, 22077, 10, "CRvSITE_Z04700_Struct", 0},
        {__LINE__, 22078, 0, nullptr, -1},
        {__LINE__, 22080, 11, "CCmxIDGrowInputNumber", 0},
        {__LINE__, 22087, 11, "CCmxIDGrowGroupDate", 0},
        {__LINE__, 22089, 11, "CRvSITE_Z04800_22089", 0},  // the year of a row date: a date part
        {__LINE__, 23441, 11, "CCmxIDGrowInputZeroNum", 0},
        {__LINE__, 23507, 11, "CCmxIDGrowCalcFlag", 0},
        {__LINE__, 23508, 0, nullptr, -1},
        {__LINE__, 23509, 12, "CCmxIDGrowInputZeroNum", 0},
        {__LINE__, 23510, 0, nullptr, 42},
        {__LINE__, 23518, 12, "CCmxIDGrowGroupDate", 0},
        {__LINE__, 23520, 12, "CRvSITE_Z11120_23520", 0},
        {__LINE__, 23582, 12, "CRvSITE_Z06100_00220", 0},
        {__LINE__, 23586, 12, "CRvSITE_Z06100_00228", 0},
        {__LINE__, 23813, 12, "CCmxIDInputZeroNum", 0},
        {__LINE__, 23829, 12, "CCmxIDGrowInputZeroNum", 0},
        {__LINE__, 23949, 12, "CCmxIDCalcFlag", 0},
        {__LINE__, 24119, 12, "CRvSITE_Z06900_Meisai_Struct", 0},
        {__LINE__, 24120, 0, nullptr, -1},
        {__LINE__, 8427, 0, nullptr, -1},
        {__LINE__, 0, 0, nullptr, 0},
        {__LINE__, -1, 0, nullptr, 0},
        {__LINE__, INT_MIN, 0, nullptr, 0},
        {__LINE__, 27155, 0, nullptr, 0},
        {__LINE__, INT_MAX, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (int part = 10; part <= 12; ++part) {
            const int made = Ask(part, c.id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                const std::type_index generic = GenericType(c.className);
                if (generic != std::type_index(typeid(void))) {
                    EXPECT_EQ(std::type_index(typeid(*o)), generic) << ClassOf(*o) << " for " << c.className;
                } else {
                    EXPECT_EQ(ClassOf(*o), c.className);
                }
            });
            EXPECT_EQ(made, part == c.part ? 1 : 0) << "part " << part;
        }
        if (c.kind > 0) {
            EXPECT_EQ(RvGetItemKind(c.id), c.kind);
        } else if (c.kind < 0) {
            EXPECT_NE(RvGetItemKind(c.id), RV_KIND_NONE);
        }
        if (c.part == 9)
            continue;
        EXPECT_EQ(SetUpAttachmentObjects(c.id), c.part ? 1 : 0);
        if (c.part)
            delete MadeObject(c.id);
    }
}

// Whether an item reads nothing: it registers no read list, or it is a row
// group, whose registered IDs are its members, or a group date, whose
// registered IDs are its era, year, month and day.
bool ReadsNothing(const CIDObject& o, const std::string& className)
{
    const CWordArray* reads = o.GetRelation();
    if (!reads || reads->GetSize() == 0)
        return true;
    if (className.size() > 7 && className.compare(className.size() - 7, 7, "_Struct") == 0)
        return true;
    const auto* date = dynamic_cast<const CCmxIDGroupDate*>(&o);
    if (!date)
        return false;
    const std::vector<int> parts = date->GetDateParts().GetIDs();
    if (static_cast<int>(parts.size()) != reads->GetSize())
        return false;
    for (int i = 0; i < reads->GetSize(); ++i)
        if (static_cast<int>(reads->GetAt(i)) != parts[i])
            return false;
    return true;
}

// The classes of each family that these parts make, their first and last IDs,
// and how many of them read nothing (the row groups and group dates among
// them), as the families' lists count them.
TEST_F(AttachmentLinkTen, FamiliesCountTheirClasses)
{
    int classes = 0;
    for (const FamilyCount& f : kFamilyCounts) {
        SCOPED_TRACE(f.line);
        const std::string prefix = f.prefix;
        int n = 0, readNothing = 0, first = INT_MAX, last = 0;
        for (const auto& [id, e] : Tables().All()) {
            if (e.made != Made::Own || e.className.rfind(prefix, 0) != 0)
                continue;
            ++n;
            first = std::min(first, id);
            last = std::max(last, id);
            ASSERT_EQ(SetUpAttachmentObjects(id), 1) << id;
            CIDObject* o = MadeObject(id);
            ASSERT_NE(o, nullptr) << id;
            readNothing += ReadsNothing(*o, e.className) ? 1 : 0;
            delete o;
        }
        EXPECT_EQ(n, f.classes) << prefix;
        EXPECT_EQ(first, f.first) << prefix;
        EXPECT_EQ(last, f.last) << prefix;
        EXPECT_EQ(readNothing, f.readNothing) << prefix;
        classes += n;
    }
    EXPECT_EQ(classes, 258 + 253 + 269);
}

// Each flag is 1 while its source holds its amount k and 0 while the source
// holds another amount, the initial 0 among them; flags of one source with
// equal amounts are each an item of their own.
TEST_F(AttachmentLinkTen, FlagsAnswerTheirAmount)
{
    for (const Flags& f : kFlags) {
        SCOPED_TRACE(f.line);
        kittest::DeleteMadeObjects();
        ASSERT_EQ(SetUpAttachmentObjects(f.source), 1);
        for (const auto& [id, k] : f.flags)
            ASSERT_EQ(SetUpAttachmentObjects(id), 1) << id;
        if (f.rows) {
            CIDObject::zSetArraySize(f.source, 1);
            for (const auto& [id, k] : f.flags)
                CIDObject::zSetArraySize(id, 1);
        }
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        for (const auto& [id, k] : f.flags)
            EXPECT_EQ(Amount(id, 0), "0") << "item " << id << " over the initial 0";
        for (const auto& [id, k] : f.flags) {
            CIDObject::zSetBCDValue(f.source, 0, CCmxIsValueBCD(k));
            CIDObject::zCalcAll();
            for (const auto& [other, j] : f.flags)
                EXPECT_EQ(Amount(other, 0), j == k ? "1" : "0") << "item " << other << " while " << f.source
                                                                 << " holds " << k;
        }
    }
}

// The number inputs of repeating rows start every row at 0.
TEST_F(AttachmentLinkTen, RowInputsStartAtZero)
{
    for (const Inputs& i : kInputs) {
        if (!i.rows)
            continue;
        SCOPED_TRACE(i.line);
        for (int id : i.ids) {
            kittest::DeleteMadeObjects();
            ASSERT_EQ(SetUpAttachmentObjects(id), 1) << id;
            CIDObject::zSetArraySize(id, 2);
            EXPECT_EQ(Amount(id, 0), "0") << id;
            EXPECT_EQ(Amount(id, 1), "0") << id;
        }
    }
}

// A row date of part 11 (22087 over 22088 to 22091, era type 1) and one of
// type 0 (22361): each row's date is made from the parts of its own row, and
// the era writes its name in the form of its type.
TEST_F(AttachmentLinkTen, RowDatesReadTheirOwnRowsParts)
{
    struct Case {
        int line;
        int date;
        const char* eraName;  // of Reiwa, in the era's form
    };
    const Case cases[] = {
        {__LINE__, 22087, "\x97\xdf"},          // "令"
        {__LINE__, 22361, "\x97\xdf\x98\x61"},  // "令和"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        kittest::DeleteMadeObjects();
        for (int id = c.date; id <= c.date + 4; ++id)
            ASSERT_EQ(SetUpAttachmentObjects(id), 1) << id;
        CIDObject::zSetArraySize(c.date, 2);
        for (int id = c.date + 1; id <= c.date + 4; ++id)
            EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << id;
        const int parts[2][4] = {{5, 6, 3, 15}, {4, 31, 4, 30}};  // Reiwa 6 (2024), Heisei 31 (2019)
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 4; ++k)
                CIDObject::zSetBCDValue(c.date + 1 + k, row, CCmxIsValueBCD(parts[row][k]));
        CIDObject::zCalcAll();
        long day = 0;
        EXPECT_EQ(CIDObject::zGetDateValue(c.date, 0).GetSeireki(day), 1);
        EXPECT_EQ(day, 20240315);
        EXPECT_EQ(CIDObject::zGetDateValue(c.date, 1).GetSeireki(day), 1);
        EXPECT_EQ(day, 20190430);
        EXPECT_STREQ(CIDObject::zGetStringValue(c.date + 1, 0).Text().GetString(), c.eraName);
    }
}

// --- records holding these statements ----------------------------------------------------------

// The value of an item's row as text: an amount in its plain form, a flag
// TRUE or FALSE, a date as yyyymmdd, a text as it stands; "<null>" for none.
std::string Value(int id, int row)
{
    const CCmxIsValue* v = CIDObject::zGetIsValue(id, row);
    if (!v || v->IsNull())
        return "<null>";
    if (auto* amount = dynamic_cast<const CCmxIsValueBCD*>(v))
        return amount->GetString(0x108, -1, -1, -1, 0).GetString();
    if (auto* flag = dynamic_cast<const CCmxIsValueBOOL*>(v))
        return static_cast<int>(*flag) ? "TRUE" : "FALSE";
    if (auto* date = dynamic_cast<const CCmxIsValueFmDate*>(v)) {
        long day = 0;
        date->GetSeireki(day);
        return std::to_string(day);
    }
    if (auto* text = dynamic_cast<const CCmxIsValueString*>(v))
        return text->Text().GetString();
    return "?";
}

class AttachmentLinkTenOpening : public ctrltest::InstalledCatalogueFixture {};

// A record stored with one of these statements selected opens through the
// entry point with an object for every catalogue item of its group (but
// part 9's items while part 9 has no rows), recalculates, and gives back
// what was stored in it: rows of its row groups, amounts, zero-number
// inputs, date parts with the dates they make, choices with their marks.
TEST_F(AttachmentLinkTenOpening, RecordsWithTheStatementsOpenWhole)
{
    struct Cell {
        int id;
        int row;
        const char* value;
    };
    struct Record {
        int line;
        int kind;
        const char* group;
        std::vector<std::pair<int, int>> rows;  // a row group and how many rows it gets
        std::vector<Cell> typed;                // amounts typed before the record is written
        std::vector<Cell> read;                 // what the reopened record holds
    };
    const Record records[] = {
        // The non-residents' foreign tax credit: a page row (its difference
        // and its date heading) and a reduction row (its zero-number input).
        {__LINE__, 7100, "Z100X0Group", {{20768, 1}, {20837, 1}},
         {{20733, 0, "1000"}, {20734, 0, "300"}, {20740, 0, "5"}, {20741, 0, "6"}, {20742, 0, "3"}, {20743, 0, "15"},
          {20834, 0, "12.5"}},
         {{20733, 0, "1000"}, {20735, 0, "700"}, {20739, 0, "20240315"}, {20740, 0, "5"}, {20743, 0, "15"},
          {20834, 0, "12.5"}, {20767, 0, "1"}, {20836, 0, "1"}}},
        // The confirmation of the form of residence: its zero-number inputs
        // and the first choice with its marks.
        {__LINE__, 7024, "Z024X0Group", {},
         {{21311, 0, "2024"}, {21312, 0, "3"}, {21313, 0, "15"}, {21316, 0, "2"}, {21320, 0, "7"}},
         {{21311, 0, "2024"}, {21312, 0, "3"}, {21313, 0, "15"}, {21320, 0, "7"}, {21316, 0, "2"},
          {21317, 0, "<null>"}, {21318, 0, "TRUE"}, {21332, 0, "0"}}},
        // Inheritance tax added to the acquisition cost (2014): two land rows,
        // each with its own quantity, amount and transfer date.
        {__LINE__, 7058, "Z058X0Group", {{23132, 2}},
         {{23124, 0, "1.25"}, {23124, 1, "3.5"}, {23130, 0, "1000"}, {23130, 1, "2000"}, {23126, 0, "5"},
          {23127, 0, "6"}, {23128, 0, "3"}, {23129, 0, "15"}, {23126, 1, "4"}, {23127, 1, "31"}, {23128, 1, "4"},
          {23129, 1, "30"}},
         {{23124, 0, "1.25"}, {23124, 1, "3.5"}, {23130, 0, "1000"}, {23130, 1, "2000"}, {23125, 0, "20240315"},
          {23125, 1, "20190430"}, {23131, 0, "1"}, {23131, 1, "2"}}},
        // The forestry statement: two detail rows with their choice and
        // marks, their columns and totals, and a transfer date.
        {__LINE__, 7068, "Z06800Group", {{24033, 2}},
         {{23994, 0, "2"}, {24013, 0, "1000"}, {24014, 0, "300"}, {24015, 0, "200"}, {24013, 1, "800"},
          {24014, 1, "100"}, {24015, 1, "0"}, {24004, 0, "5"}, {24005, 0, "6"}, {24006, 0, "3"}, {24007, 0, "15"}},
         {{23994, 0, "2"}, {23995, 0, "<null>"}, {23996, 0, "TRUE"}, {23994, 1, "0"}, {24016, 0, "500"},
          {24017, 0, "500"}, {24016, 1, "100"}, {24017, 1, "700"}, {24003, 0, "20240315"}, {24003, 1, "<null>"},
          {24032, 1, "2"}}},
    };
    // Part 9's items of the non-residents' statement: the first sheet's totals
    // and switch (20728 to 20731) and the four payment-row dates with their
    // eras.
    const std::set<int> partNineItems = {20728, 20729, 20730, 20731, 20772, 20773,
                                         20777, 20778, 20783, 20784, 20788, 20789};
    bool partNine = false;
    TableRows(&partNine);
    for (const Record& r : records) {
        SCOPED_TRACE(r.line);
        const long key = StoreSheets({{r.kind, 1}}, 0);
        ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
        ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << ctrltest::LastMessage();
        CRvDataModelCtrl* ctrl = GetDataModelCtrl();
        ASSERT_NE(ctrl, nullptr);
        ASSERT_NE(ctrl->IsGroupModelCreated(r.group), 0);
        for (const auto& [group, n] : r.rows)
            for (int i = 0; i < n; ++i)
                ASSERT_NE(CIDObject::zAddIDObject(group), nullptr) << group;
        for (const Cell& c : r.typed)
            ASSERT_EQ(CIDObject::zSetBCDValue(c.id, c.row, CCmxIsValueBCD(c.value)), 1) << "item " << c.id;
        CIDObject::zCalcAll();
        ASSERT_EQ(1, ctrl->WriteAll_Silent(0)) << ctrltest::LastMessage();
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();

        // Opened again in a fresh registry.
        ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
        ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << ctrltest::LastMessage();
        ctrl = GetDataModelCtrl();
        ASSERT_NE(ctrl->IsGroupModelCreated(r.group), 0);
        const std::vector<int> ids = ItemsOf(r.group);
        EXPECT_GT(ids.size(), 0u);
        for (int id : ids) {
            const int expected = !partNine && partNineItems.count(id) ? 0 : 1;
            EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), expected) << "item " << id;
        }
        for (const auto& [group, n] : r.rows)
            EXPECT_EQ(CIDObject::zGetArraySize(group), n) << group;
        EXPECT_NO_THROW(CIDObject::zCalcAll());
        for (const Cell& c : r.read)
            EXPECT_EQ(Value(c.id, c.row), c.value) << "item " << c.id << " row " << c.row;
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
    }
}

}  // namespace
