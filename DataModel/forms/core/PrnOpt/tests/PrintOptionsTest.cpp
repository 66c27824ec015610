// The print options of the form pages (items 381 to 1089): each made once, by
// its own class or as a generic input, starting TRUE or 0, reading nothing;
// one page's option leaves the other version's alone; the print-settings
// reset puts 381 to 1075 back and leaves the rest; over the whole model, the
// print copies of each statement page read their own page's options, and no
// item reads an option that governs no printed field.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

#include <cstring>
#include <map>
#include <set>
#include <typeinfo>

using namespace kittest;

namespace {

constexpr int kFirst = 381;
constexpr int kLast = 1089;

class PrintOptions : public CRvKitTest {
protected:
    // Every item of the model made, as an opened record has them; for each
    // item that reads options, the options it reads.
    std::map<const CItemCatalogueEntry*, std::vector<int>> MakeAllAndFindReaders();
};

CIDObject* Object(int id) { return CIDObject::zGetIDObject(id, 0); }

bool EndsWith(const std::string& s, const char* tail)
{
    const std::size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

std::map<const CItemCatalogueEntry*, std::vector<int>> PrintOptions::MakeAllAndFindReaders()
{
    Fresh();
    {
        CIDModeScope opening(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
        m_Factory->MakeCatalogue();
    }
    std::map<const CItemCatalogueEntry*, std::vector<int>> readers;
    for (const CItemCatalogueEntry& e : InstalledCatalogue().Items()) {
        CIDObject* o = CIDObject::zGetGrowIDObject(e.id);
        if (!o)
            o = CIDObject::zGetIDObject(e.id, 0);
        const CWordArray* reads = o ? o->GetRelation() : nullptr;
        for (INT_PTR i = 0; reads && i < reads->GetSize(); ++i)
            if ((*reads)[i] >= kFirst && (*reads)[i] <= kLast)
                readers[&e].push_back((*reads)[i]);
    }
    return readers;
}

// The number options of each page, read off the pages' lists of options: the
// selection method (Sentaku) of the named pages and the number that stands in
// its place on the generic pages. Every other option is a flag.
struct NumberCase {
    int line;
    const char* pages;
    std::vector<int> ids;
};
const std::vector<NumberCase>& NumberOptions()
{
    static const std::vector<NumberCase> cases = {
        {__LINE__, "KUAI_010, 01P, 020, 02P", {385, 391, 397, 403}},
        {__LINE__, "KUAI_030, 03P, 040, 04P", {406, 409, 412, 415}},
        {__LINE__, "KUAI_S_010, 01P, 020, 02P", {421, 427, 433, 439}},
        {__LINE__, "KUAI_S_030, 03P, 040, 04P", {442, 445, 448, 451}},
        {__LINE__, "KUAF_010, 01P, 020, 02P", {457, 463, 469, 475}},
        {__LINE__, "KUAF_030, 03P, 040, 04P", {478, 481, 484, 487}},
        {__LINE__, "KUAN_010, 01P, 020, 02P", {493, 499, 505, 511}},
        {__LINE__, "KUAN_030, 03P, 040, 04P", {514, 517, 520, 523}},
        {__LINE__, "KUSI_010, 01P, 020, 02P", {529, 535, 538, 541}},
        {__LINE__, "KUSI_S_010, 01P, 020, 02P", {547, 553, 556, 559}},
        {__LINE__, "KUSF_010, 01P, 020, 02P", {565, 571, 574, 577}},
        {__LINE__, "KUSN_010, 01P, 020, 02P", {583, 589, 592, 595}},
        {__LINE__, "KUSIZ_010, 01P, 020, 02P", {601, 607, 610, 613}},
        {__LINE__, "SISA_100, 10P, 200, 20P", {625, 640, 650, 659}},
        {__LINE__, "SISB_100, 10P, 200, 20P", {689, 718, 728, 741}},
        {__LINE__, "SISC_300, 30P, 410, 41P", {754, 763, 772, 780}},
        {__LINE__, "SISC_420, 42P, 4F10, 4F1P", {786, 792, 799, 806}},
        {__LINE__, "SISC_4F20, 4F2P, 4F30, 4F3P", {810, 814, 818, 822}},
        {__LINE__, "SITE_J11, J1P, J1J, J12, J2P, J2J", {831, 840, 848, 851, 854, 857}},
        {__LINE__, "ZAI_010, 01P, 020, 02P, 030", {868, 880, 887, 895, 902}},
        {__LINE__, "ZAI_03P, 040, 04P, 050, 05P", {909, 920, 932, 939, 947}},
        {__LINE__, "SITE_DKF, KUTE_FUY, KUTE_SEN", {952, 955, 958}},
        {__LINE__, "the two blocks up to 987 that no item reads", {972, 986}},
        {__LINE__, "ZEM011 to ZEM050", {994, 1005, 1008, 1011, 1014}},
        {__LINE__, "ZEM060 to ZEM090", {1025, 1028, 1031, 1034}},
        {__LINE__, "KOUS_010, SITE_Z00100, Z02900, Z04000, Z05700", {1041, 1045, 1052, 1059, 1065}},
        {__LINE__, "FS_1700, FZS_1200", {1068, 1071}},
        {__LINE__, "the two blocks from 1073 that no item reads", {1074, 1088}},
    };
    return cases;
}

// The number options by item ID, each with the line of its case.
std::map<int, int> NumberOptionLines()
{
    std::map<int, int> lines;
    for (const NumberCase& c : NumberOptions())
        for (int id : c.ids)
            lines.emplace(id, c.line);
    return lines;
}

TEST_F(PrintOptions, EveryOptionIsMadeOnceByItsClassWithItsInitialValue)
{
    MakeFamilies({"PrnOpt"});
    int named = 0, sentaku = 0, genericFlags = 0, genericNumbers = 0;
    for (int id = kFirst; id <= kLast; ++id) {
        SCOPED_TRACE(testing::Message() << "item " << id);
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(RvItemFamily(id), nullptr);
        EXPECT_STREQ(RvItemFamily(id), "PrnOpt");
        EXPECT_EQ(e->model, "RvPrintOption");
        EXPECT_FALSE(e->repeating);
        EXPECT_EQ(m_Factory->StandIns().count(id), 0u);
        CIDObject* o = Object(id);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(CIDObject::zGetArraySize(id), 1);

        const bool flag = e->type == CatValueType::Flag;
        ASSERT_TRUE(flag || e->type == CatValueType::Amount);
        if (flag) {
            ASSERT_NE(dynamic_cast<CIDInputBOOL*>(o), nullptr);
            EXPECT_EQ(ValueText(id, 0), "TRUE");
        } else {
            ASSERT_NE(dynamic_cast<CIDInputNumber*>(o), nullptr);
            EXPECT_EQ(ValueText(id, 0), "0");
        }
        // An input of its own: it reads nothing, is never pending and holds its initial value.
        const CWordArray* reads = o->GetRelation();
        EXPECT_TRUE(reads == nullptr || reads->GetSize() == 0);
        EXPECT_EQ(o->IsCalc(), 0);
        EXPECT_EQ(CIDObject::zIsInitialValue(id, 0), 1);

        // A generic option is the plain input class itself; a named option is
        // the class its catalogue name gives.
        const bool generic = e->name == "RvPrintOption_" + std::to_string(id);
        if (generic) {
            EXPECT_TRUE(flag ? typeid(*o) == typeid(CIDInputBOOL) : typeid(*o) == typeid(CIDInputNumber));
            ++(flag ? genericFlags : genericNumbers);
        } else {
            EXPECT_EQ(e->name.rfind("RvPrnOpt_", 0), 0u) << e->name;
            EXPECT_NE(std::string(typeid(*o).name()).find("C" + std::string(e->name)), std::string::npos)
                << typeid(*o).name() << " for " << e->name;
            // Only the selection method is a number among the named options.
            EXPECT_EQ(EndsWith(std::string(e->name), "_Sentaku"), !flag) << e->name;
            ++named;
            sentaku += flag ? 0 : 1;
        }
    }
    EXPECT_EQ(named, 416);
    EXPECT_EQ(sentaku, 57);
    EXPECT_EQ(genericFlags, 239);
    EXPECT_EQ(genericNumbers, 54);
    // Nothing else is the family's.
    int family = 0;
    for (int i = 0; i < RvItemIndexCount(); ++i) {
        const int id = RvItemIndexId(i);
        if (RvItemFamily(id) && std::strcmp(RvItemFamily(id), "PrnOpt") == 0) {
            ++family;
            EXPECT_TRUE(id >= kFirst && id <= kLast) << id;
        }
    }
    EXPECT_EQ(family, 709);
}

TEST_F(PrintOptions, NamesOfPagesAndFields)
{
    struct Case {
        int line;
        int id;
        const char* name;
    };
    const Case cases[] = {
        {__LINE__, 381, "RvPrnOpt_KUAI_010_SNen"},
        {__LINE__, 385, "RvPrnOpt_KUAI_010_Sentaku"},
        {__LINE__, 389, "RvPrnOpt_KUAI_01P_Name"},
        {__LINE__, 404, "RvPrnOpt_KUAI_02P_ZenSent"},
        {__LINE__, 405, "RvPrintOption_405"},
        {__LINE__, 406, "RvPrintOption_406"},
        {__LINE__, 417, "RvPrnOpt_KUAI_S_010_SNen"},
        {__LINE__, 452, "RvPrintOption_452"},
        {__LINE__, 590, "RvPrnOpt_KUSN_01P_ZenSent"},
        {__LINE__, 597, "RvPrintOption_597"},
        {__LINE__, 615, "RvPrnOpt_SISA_100_SinkokNen"},
        {__LINE__, 623, "RvPrnOpt_SISA_100_UkeBasho"},
        {__LINE__, 663, "RvPrnOpt_SISA_20P_KojinBango"},
        {__LINE__, 675, "RvPrintOption_675"},
        {__LINE__, 678, "RvPrnOpt_SISB_100_Furikae"},
        {__LINE__, 722, "RvPrintOption_722"},
        {__LINE__, 724, "RvPrnOpt_SISB_200_Yago"},
        {__LINE__, 745, "RvPrnOpt_SISB_20P_KojinBango"},
        {__LINE__, 785, "RvPrnOpt_SISC_420_Kanendo"},
        {__LINE__, 794, "RvPrnOpt_SISC_4F10_SinkokKbn"},
        {__LINE__, 818, "RvPrintOption_818"},
        {__LINE__, 830, "RvPrnOpt_SITE_J11_KyouName"},
        {__LINE__, 858, "RvPrnOpt_SITE_J2J_ZenSent"},
        {__LINE__, 993, "RvPrnOpt_ZEM011_Jimusyori"},
        {__LINE__, 1003, "RvPrnOpt_ZEM020_Zeirisikai"},
        {__LINE__, 1035, "RvPrnOpt_ZEM090_ZenSent"},
        {__LINE__, 1088, "RvPrintOption_1088"},
        {__LINE__, 1089, "RvPrintOption_1089"},
    };
    for (const Case& c : cases) {
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(c.id);
        ASSERT_NE(e, nullptr) << "line " << c.line;
        EXPECT_EQ(e->name, c.name) << "line " << c.line;
    }
}

// Every option with a class of its own, page by page as the pages list them:
// its catalogue name joins the page code and the field, and its object is
// that class.
TEST_F(PrintOptions, EveryNamedOptionOfEveryPage)
{
    struct Field {
        int id;
        const char* field;
    };
    struct Case {
        int line;
        const char* page;
        std::vector<Field> fields;
    };
    const Case cases[] = {
        {__LINE__,
         "KUAI_010",
         {{381, "SNen"}, {382, "Kana"}, {383, "Name"}, {384, "No"}, {385, "Sentaku"}, {386, "ZenSent"}}},
        {__LINE__,
         "KUAI_01P",
         {{387, "SNen"}, {388, "Kana"}, {389, "Name"}, {390, "No"}, {391, "Sentaku"}, {392, "ZenSent"}}},
        {__LINE__,
         "KUAI_020",
         {{393, "SNen"}, {394, "Kana"}, {395, "Name"}, {396, "No"}, {397, "Sentaku"}, {398, "ZenSent"}}},
        {__LINE__,
         "KUAI_02P",
         {{399, "SNen"}, {400, "Kana"}, {401, "Name"}, {402, "No"}, {403, "Sentaku"}, {404, "ZenSent"}}},
        {__LINE__,
         "KUAI_S_010",
         {{417, "SNen"}, {418, "Kana"}, {419, "Name"}, {420, "No"}, {421, "Sentaku"}, {422, "ZenSent"}}},
        {__LINE__,
         "KUAI_S_01P",
         {{423, "SNen"}, {424, "Kana"}, {425, "Name"}, {426, "No"}, {427, "Sentaku"}, {428, "ZenSent"}}},
        {__LINE__,
         "KUAI_S_020",
         {{429, "SNen"}, {430, "Kana"}, {431, "Name"}, {432, "No"}, {433, "Sentaku"}, {434, "ZenSent"}}},
        {__LINE__,
         "KUAI_S_02P",
         {{435, "SNen"}, {436, "Kana"}, {437, "Name"}, {438, "No"}, {439, "Sentaku"}, {440, "ZenSent"}}},
        {__LINE__,
         "KUAF_010",
         {{453, "SNen"}, {454, "Kana"}, {455, "Name"}, {456, "No"}, {457, "Sentaku"}, {458, "ZenSent"}}},
        {__LINE__,
         "KUAF_01P",
         {{459, "SNen"}, {460, "Kana"}, {461, "Name"}, {462, "No"}, {463, "Sentaku"}, {464, "ZenSent"}}},
        {__LINE__,
         "KUAF_020",
         {{465, "SNen"}, {466, "Kana"}, {467, "Name"}, {468, "No"}, {469, "Sentaku"}, {470, "ZenSent"}}},
        {__LINE__,
         "KUAF_02P",
         {{471, "SNen"}, {472, "Kana"}, {473, "Name"}, {474, "No"}, {475, "Sentaku"}, {476, "ZenSent"}}},
        {__LINE__,
         "KUAN_010",
         {{489, "SNen"}, {490, "Kana"}, {491, "Name"}, {492, "No"}, {493, "Sentaku"}, {494, "ZenSent"}}},
        {__LINE__,
         "KUAN_01P",
         {{495, "SNen"}, {496, "Kana"}, {497, "Name"}, {498, "No"}, {499, "Sentaku"}, {500, "ZenSent"}}},
        {__LINE__,
         "KUAN_020",
         {{501, "SNen"}, {502, "Kana"}, {503, "Name"}, {504, "No"}, {505, "Sentaku"}, {506, "ZenSent"}}},
        {__LINE__,
         "KUAN_02P",
         {{507, "SNen"}, {508, "Kana"}, {509, "Name"}, {510, "No"}, {511, "Sentaku"}, {512, "ZenSent"}}},
        {__LINE__,
         "KUSI_010",
         {{525, "SNen"}, {526, "Kana"}, {527, "Name"}, {528, "No"}, {529, "Sentaku"}, {530, "ZenSent"}}},
        {__LINE__,
         "KUSI_01P",
         {{531, "SNen"}, {532, "Kana"}, {533, "Name"}, {534, "No"}, {535, "Sentaku"}, {536, "ZenSent"}}},
        {__LINE__,
         "KUSI_S_010",
         {{543, "SNen"}, {544, "Kana"}, {545, "Name"}, {546, "No"}, {547, "Sentaku"}, {548, "ZenSent"}}},
        {__LINE__,
         "KUSI_S_01P",
         {{549, "SNen"}, {550, "Kana"}, {551, "Name"}, {552, "No"}, {553, "Sentaku"}, {554, "ZenSent"}}},
        {__LINE__,
         "KUSF_010",
         {{561, "SNen"}, {562, "Kana"}, {563, "Name"}, {564, "No"}, {565, "Sentaku"}, {566, "ZenSent"}}},
        {__LINE__,
         "KUSF_01P",
         {{567, "SNen"}, {568, "Kana"}, {569, "Name"}, {570, "No"}, {571, "Sentaku"}, {572, "ZenSent"}}},
        {__LINE__,
         "KUSN_010",
         {{579, "SNen"}, {580, "Kana"}, {581, "Name"}, {582, "No"}, {583, "Sentaku"}, {584, "ZenSent"}}},
        {__LINE__,
         "KUSN_01P",
         {{585, "SNen"}, {586, "Kana"}, {587, "Name"}, {588, "No"}, {589, "Sentaku"}, {590, "ZenSent"}}},
        {__LINE__,
         "SISA_100",
         {{615, "SinkokNen"},
          {616, "Jusyo"},
          {617, "Kana"},
          {618, "Name"},
          {619, "TelNo"},
          {620, "NouzeiNo"},
          {621, "Kisokojo"},
          {622, "Ennou"},
          {623, "UkeBasho"},
          {624, "Furikae"},
          {625, "Sentaku"},
          {626, "ZenSent"},
          {627, "Zeirisi"},
          {628, "ZeiTel"}}},
        {__LINE__,
         "SISA_10P",
         {{629, "SinkokNen"},
          {630, "Jusyo"},
          {631, "KojinBango"},
          {632, "Kana"},
          {633, "Name"},
          {634, "TelNo"},
          {635, "NouzeiNo"},
          {636, "Kisokojo"},
          {637, "Ennou"},
          {638, "UkeBasho"},
          {639, "Furikae"},
          {640, "Sentaku"},
          {641, "ZenSent"},
          {642, "Rangai"},
          {643, "Zeirisi"},
          {644, "ZeiTel"}}},
        {__LINE__,
         "SISA_200",
         {{645, "SinkokNen"},
          {646, "Jusyo"},
          {647, "Kana"},
          {648, "Name"},
          {649, "No"},
          {650, "Sentaku"},
          {651, "ZenSent"},
          {652, "KanriNo"},
          {653, "Rangai"}}},
        {__LINE__,
         "SISA_20P",
         {{654, "SinkokNen"},
          {655, "Jusyo"},
          {656, "Kana"},
          {657, "Name"},
          {658, "No"},
          {659, "Sentaku"},
          {660, "ZenSent"},
          {661, "KanriNo"},
          {662, "Rangai"},
          {663, "KojinBango"}}},
        {__LINE__,
         "SISB_100",
         {{664, "SinkokNen"}, {665, "SinkokKbn"}, {666, "Jusyo"},     {667, "Kana"},      {668, "Name"},
          {669, "TelNo"},     {670, "Syurui"},    {671, "NouzeiNo"},  {672, "Kisokojo"},  {673, "YoteiGaku"},
          {674, "ZeiGaku"},   {678, "Furikae"},   {679, "HaiguGaku"}, {680, "SenjuGaku"}, {681, "AoiroGaku"},
          {682, "ZatuGaku"},  {683, "MinouGaku"}, {684, "KuriGaku"},  {685, "KazeiGaku"}, {686, "HendoGaku"},
          {687, "Ennou"},     {688, "UkeBasho"},  {689, "Sentaku"},   {690, "ZenSent"},   {691, "Rangai"}}},
        {__LINE__, "SISB_10P", {{692, "SinkokNen"}, {693, "SinkokKbn"}, {694, "Jusyo"},     {695, "KojinBango"},
                                {696, "Kana"},      {697, "Name"},      {698, "TelNo"},     {699, "Syurui"},
                                {700, "NouzeiNo"},  {701, "Kisokojo"},  {702, "YoteiGaku"}, {703, "ZeiGaku"},
                                {707, "Furikae"},   {708, "HaiguGaku"}, {709, "SenjuGaku"}, {710, "AoiroGaku"},
                                {711, "ZatuGaku"},  {712, "MinouGaku"}, {713, "KuriGaku"},  {714, "KazeiGaku"},
                                {715, "HendoGaku"}, {716, "Ennou"},     {717, "UkeBasho"},  {718, "Sentaku"},
                                {719, "ZenSent"},   {720, "Rangai"}}},
        {__LINE__,
         "SISB_200",
         {{721, "SinkokNen"},
          {723, "Jusyo"},
          {724, "Yago"},
          {725, "Kana"},
          {726, "Name"},
          {727, "No"},
          {728, "Sentaku"},
          {729, "ZenSent"},
          {730, "KanriNo"},
          {731, "Rangai"}}},
        {__LINE__,
         "SISB_20P",
         {{734, "SinkokNen"},
          {736, "Jusyo"},
          {737, "Yago"},
          {738, "Kana"},
          {739, "Name"},
          {740, "No"},
          {741, "Sentaku"},
          {742, "ZenSent"},
          {743, "KanriNo"},
          {744, "Rangai"},
          {745, "KojinBango"}}},
        {__LINE__,
         "SISC_300",
         {{748, "SinkokNen"},
          {749, "SinkokKbn"},
          {750, "Jusyo"},
          {751, "Kana"},
          {752, "Name"},
          {753, "NouzeiNo"},
          {754, "Sentaku"},
          {755, "ZenSent"},
          {756, "Yago"}}},
        {__LINE__,
         "SISC_30P",
         {{757, "SinkokNen"},
          {758, "SinkokKbn"},
          {759, "Jusyo"},
          {760, "Kana"},
          {761, "Name"},
          {762, "NouzeiNo"},
          {763, "Sentaku"},
          {764, "ZenSent"},
          {765, "Yago"}}},
        {__LINE__,
         "SISC_410",
         {{766, "SinkokNen"},
          {767, "SinkokKbn"},
          {768, "Jusyo"},
          {769, "Kana"},
          {770, "Name"},
          {771, "NouzeiNo"},
          {772, "Sentaku"},
          {773, "ZenSent"}}},
        {__LINE__,
         "SISC_41P",
         {{774, "SinkokNen"},
          {775, "SinkokKbn"},
          {776, "Jusyo"},
          {777, "Kana"},
          {778, "Name"},
          {779, "NouzeiNo"},
          {780, "Sentaku"},
          {781, "ZenSent"}}},
        {__LINE__,
         "SISC_420",
         {{782, "SinkokNen"},
          {783, "SinkokKbn"},
          {784, "NouzeiNo"},
          {785, "Kanendo"},
          {786, "Sentaku"},
          {787, "ZenSent"}}},
        {__LINE__,
         "SISC_42P",
         {{788, "SinkokNen"},
          {789, "SinkokKbn"},
          {790, "NouzeiNo"},
          {791, "Kanendo"},
          {792, "Sentaku"},
          {793, "ZenSent"}}},
        {__LINE__,
         "SISC_4F10",
         {{794, "SinkokKbn"},
          {795, "Jusyo"},
          {796, "Kana"},
          {797, "Name"},
          {798, "NouzeiNo"},
          {799, "Sentaku"},
          {800, "ZenSent"}}},
        {__LINE__,
         "SISC_4F1P",
         {{801, "SinkokKbn"},
          {802, "Jusyo"},
          {803, "Kana"},
          {804, "Name"},
          {805, "NouzeiNo"},
          {806, "Sentaku"},
          {807, "ZenSent"}}},
        {__LINE__, "SISC_4F20", {{808, "SinkokKbn"}, {809, "NouzeiNo"}, {810, "Sentaku"}, {811, "ZenSent"}}},
        {__LINE__, "SISC_4F2P", {{812, "SinkokKbn"}, {813, "NouzeiNo"}, {814, "Sentaku"}, {815, "ZenSent"}}},
        {__LINE__,
         "SITE_J11",
         {{824, "No"},
          {825, "Jusyo"},
          {826, "TelNo"},
          {827, "Kana"},
          {828, "Name"},
          {829, "KyouKana"},
          {830, "KyouName"},
          {831, "Sentaku"},
          {832, "ZenSent"}}},
        {__LINE__,
         "SITE_J1P",
         {{833, "No"},
          {834, "Jusyo"},
          {835, "TelNo"},
          {836, "Kana"},
          {837, "Name"},
          {838, "KyouKana"},
          {839, "KyouName"},
          {840, "Sentaku"},
          {841, "ZenSent"}}},
        {__LINE__,
         "SITE_J1J",
         {{842, "Jusyo"},
          {843, "TelNo"},
          {844, "Kana"},
          {845, "Name"},
          {846, "KyouKana"},
          {847, "KyouName"},
          {848, "Sentaku"},
          {849, "ZenSent"}}},
        {__LINE__, "SITE_J12", {{850, "Name"}, {851, "Sentaku"}, {852, "ZenSent"}}},
        {__LINE__, "SITE_J2P", {{853, "Name"}, {854, "Sentaku"}, {855, "ZenSent"}}},
        {__LINE__, "SITE_J2J", {{856, "Name"}, {857, "Sentaku"}, {858, "ZenSent"}}},
        {__LINE__,
         "ZEM011",
         {{988, "SeiriNo"},
          {989, "Name"},
          {990, "Jusyo"},
          {991, "Tel"},
          {992, "Iraisha"},
          {993, "Jimusyori"},
          {994, "Sentaku"},
          {995, "ZenSent"}}},
        {__LINE__,
         "ZEM020",
         {{996, "SeiriNo"},
          {997, "ZeiName"},
          {998, "ZeiJusyo"},
          {999, "ZeiTel"},
          {1000, "SZeiName"},
          {1001, "SZeiJusyo"},
          {1002, "SZeiTel"},
          {1003, "Zeirisikai"},
          {1004, "Jimusyori"},
          {1005, "Sentaku"},
          {1006, "ZenSent"}}},
        {__LINE__, "ZEM030", {{1007, "SeiriNo"}, {1008, "Sentaku"}, {1009, "ZenSent"}}},
        {__LINE__, "ZEM040", {{1010, "SeiriNo"}, {1011, "Sentaku"}, {1012, "ZenSent"}}},
        {__LINE__, "ZEM050", {{1013, "SeiriNo"}, {1014, "Sentaku"}, {1015, "ZenSent"}}},
        {__LINE__,
         "ZEM060",
         {{1016, "SeiriNo"},
          {1017, "ZeiName"},
          {1018, "ZeiJusyo"},
          {1019, "ZeiTel"},
          {1020, "SZeiName"},
          {1021, "SZeiJusyo"},
          {1022, "SZeiTel"},
          {1023, "Zeirisikai"},
          {1024, "Jimusyori"},
          {1025, "Sentaku"},
          {1026, "ZenSent"}}},
        {__LINE__, "ZEM070", {{1027, "SeiriNo"}, {1028, "Sentaku"}, {1029, "ZenSent"}}},
        {__LINE__, "ZEM080", {{1030, "SeiriNo"}, {1031, "Sentaku"}, {1032, "ZenSent"}}},
        {__LINE__, "ZEM090", {{1033, "SeiriNo"}, {1034, "Sentaku"}, {1035, "ZenSent"}}},
    };
    MakeFamilies({"PrnOpt"});
    std::set<int> named;
    for (const Case& c : cases)
        for (const Field& f : c.fields) {
            SCOPED_TRACE(testing::Message() << "line " << c.line << ", item " << f.id);
            EXPECT_TRUE(named.insert(f.id).second);
            const std::string name = std::string("RvPrnOpt_") + c.page + "_" + f.field;
            const CItemCatalogueEntry* e = InstalledCatalogue().FindId(f.id);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->name, name);
            CIDObject* o = Object(f.id);
            ASSERT_NE(o, nullptr);
            // The mangled name spells the class with its length before it.
            const std::string spelled = std::to_string(name.size() + 1) + "C" + name;
            EXPECT_NE(std::string(typeid(*o).name()).find(spelled), std::string::npos) << typeid(*o).name();
        }
    // The rest of the block is generic.
    for (int id = kFirst; id <= kLast; ++id)
        if (!named.count(id)) {
            EXPECT_EQ(InstalledCatalogue().FindId(id)->name, "RvPrintOption_" + std::to_string(id)) << id;
        }
}

TEST_F(PrintOptions, OptionsAreInputsOfTheirOwnPage)
{
    Run({"PrnOpt"}, {
                          {__LINE__,
                           "a new record",
                           {},
                           {{381, 0, "TRUE"},
                            {385, 0, "0"},
                            {405, 0, "TRUE"},
                            {406, 0, "0"},
                            {625, 0, "0"},
                            {799, 0, "0"},
                            {972, 0, "0"},
                            {1088, 0, "0"},
                            {1089, 0, "TRUE"}}},
                          {__LINE__,
                           "the name off on the taxpayer's copy of page 1 only",
                           {{383, 0, "FALSE"}},
                           {{383, 0, "FALSE"}, {389, 0, "TRUE"}, {395, 0, "TRUE"}, {419, 0, "TRUE"}}},
                          {__LINE__,
                           "a selection method and a generic number hold what is entered",
                           {{385, 0, "1"}, {406, 0, "1"}},
                           {{385, 0, "1"}, {391, 0, "0"}, {406, 0, "1"}, {409, 0, "0"}}},
                          {__LINE__,
                           "an option stored empty stays empty",
                           {{623, 0, RV_NULL}, {1089, 0, RV_NULL}},
                           {{623, 0, RV_NULL}, {638, 0, "TRUE"}, {1089, 0, RV_NULL}},
                           {{{{623, 0, "TRUE"}}, {{623, 0, "TRUE"}}}}},
                      });
}

// The selection method stored in a page's option, as the application reads it
// back: positions 0 and 1 have the codes 0 and 1; any other stored number is
// no position of the list.
TEST_F(PrintOptions, TheSelectionMethodCodeOfAPage)
{
    struct Case {
        int line;
        int id;
        const char* stored;
        int code;
    };
    const Case cases[] = {
        {__LINE__, 385, "0", 0}, {__LINE__, 385, "1", 1},  {__LINE__, 385, "2", -1}, {__LINE__, 625, "1", 1},
        {__LINE__, 799, "1", 1}, {__LINE__, 1034, "0", 0}, {__LINE__, 1034, "1", 1}, {__LINE__, 1034, "5", -1},
    };
    MakeFamilies({"PrnOpt"});
    for (const Case& c : cases) {
        std::string why;
        ASSERT_TRUE(SetValue({c.id, 0, c.stored}, why)) << "line " << c.line << ": " << why;
        EXPECT_EQ(RvxGetInsatuKoumokuSentakuHouhou(c.id, 0), c.code) << "line " << c.line;
    }
    // A fresh page's method is position 0.
    EXPECT_EQ(RvxGetInsatuKoumokuSentakuHouhou(391, 0), 0);
    EXPECT_EQ(RvxGetInsatuKoumokuSentakuHouhou(1031, 0), 0);
}

TEST_F(PrintOptions, ResetPutsBackThePrintSettingsUpTo1075)
{
    MakeFamilies({"PrnOpt"});
    std::string why;
    ASSERT_TRUE(SetValue({383, 0, "FALSE"}, why)) << why;
    ASSERT_TRUE(SetValue({625, 0, "1"}, why)) << why;
    ASSERT_TRUE(SetValue({1080, 0, "FALSE"}, why)) << why;
    RvAxInitInsatuData();
    EXPECT_EQ(ValueText(383, 0), "TRUE");
    EXPECT_EQ(ValueText(625, 0), "0");
    EXPECT_EQ(ValueText(1080, 0), "FALSE");

    // Every option changed (some emptied), then reset.
    for (int id = kFirst; id <= kLast; ++id) {
        const bool flag = InstalledCatalogue().FindId(id)->type == CatValueType::Flag;
        const char* changed = id % 7 == 0 ? RV_NULL : (flag ? "FALSE" : "1");
        ASSERT_TRUE(SetValue({id, 0, changed}, why)) << why;
    }
    RvAxInitInsatuData();
    for (int id = kFirst; id <= kLast; ++id) {
        const bool flag = InstalledCatalogue().FindId(id)->type == CatValueType::Flag;
        const std::string initial = flag ? "TRUE" : "0";
        const std::string changed = id % 7 == 0 ? "<null>" : (flag ? "FALSE" : "1");
        EXPECT_EQ(ValueText(id, 0), id <= 1075 ? initial : changed) << "item " << id;
    }
}

TEST_F(PrintOptions, OnlyTheSelectionMethodsAndTheirGenericPlaceHoldersAreNumbers)
{
    MakeFamilies({"PrnOpt"});
    const std::map<int, int> numbers = NumberOptionLines();
    ASSERT_EQ(numbers.size(), 111u);
    for (int id = kFirst; id <= kLast; ++id) {
        const auto it = numbers.find(id);
        const bool number = it != numbers.end();
        SCOPED_TRACE(testing::Message() << "item " << id << (number ? " of the case at line " : "")
                                        << (number ? std::to_string(it->second) : std::string()));
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->type, number ? CatValueType::Amount : CatValueType::Flag);
        CIDObject* o = Object(id);
        ASSERT_NE(o, nullptr);
        if (number) {
            EXPECT_NE(dynamic_cast<CIDInputNumber*>(o), nullptr);
            EXPECT_EQ(ValueText(id, 0), "0");
        } else {
            EXPECT_NE(dynamic_cast<CIDInputBOOL*>(o), nullptr);
            EXPECT_EQ(ValueText(id, 0), "TRUE");
        }
    }
}

// Over the whole model: a print copy that reads an option reads one option;
// nothing reads a selection method, a select-all flag, a generic number or
// the generic options of the blocks that belong to no printed field.
TEST_F(PrintOptions, NoItemReadsAnOptionThatGovernsNoField)
{
    const auto readers = MakeAllAndFindReaders();
    const std::map<int, int> numbers = NumberOptionLines();
    auto unread = [&numbers](int id) {
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
        return numbers.count(id) != 0 || (e && EndsWith(std::string(e->name), "_ZenSent")) || (id >= 960 && id <= 971) ||
               (id >= 974 && id <= 985) || id == 1073 || (id >= 1076 && id <= 1087);
    };
    for (const auto& [e, options] : readers) {
        EXPECT_EQ(options.size(), 1u) << "item " << e->id << " (" << e->name << ")";
        EXPECT_TRUE(EndsWith(std::string(e->name), "_Prn") || EndsWith(std::string(e->name), "_PrnStr")) << "item " << e->id << " " << e->name;
        for (int option : options)
            EXPECT_FALSE(unread(option)) << "item " << e->id << " (" << e->name << ") reads " << option;
    }
    // The statements built so far have print copies that read their options.
    EXPECT_FALSE(readers.empty());
}

// Which print copies read which option. On the named statement pages page 1
// (010, 01P) prints the year, reading, name and number as _00010_Prn,
// _00120_Prn, _00130_Prn and _00220_Prn, page 2 (020, 02P) as _20015_Prn,
// _20125_Prn, _20135_Prn and _20225_Prn, each copy under its own page's
// option of that field; the generic options of the other statement pages
// govern the copies the table names. Each of these options governs those
// copies and no other item.
TEST_F(PrintOptions, EachStatementOptionGovernsTheCopiesOfItsOwnPage)
{
    std::map<int, std::set<std::string>> expected;
    std::map<int, int> lineOf;
    struct PageCase {
        int line;
        const char* page;
        bool first;  // page 1 (010, 01P) rather than page 2 (020, 02P)
    };
    const PageCase pages[] = {
        {__LINE__, "KUAI_010", true},    {__LINE__, "KUAI_01P", true},    {__LINE__, "KUAI_020", false},
        {__LINE__, "KUAI_02P", false},   {__LINE__, "KUAI_S_010", true},  {__LINE__, "KUAI_S_01P", true},
        {__LINE__, "KUAI_S_020", false}, {__LINE__, "KUAI_S_02P", false}, {__LINE__, "KUAF_010", true},
        {__LINE__, "KUAF_01P", true},    {__LINE__, "KUAF_020", false},   {__LINE__, "KUAF_02P", false},
        {__LINE__, "KUAN_010", true},    {__LINE__, "KUAN_01P", true},    {__LINE__, "KUAN_020", false},
        {__LINE__, "KUAN_02P", false},   {__LINE__, "KUSI_010", true},    {__LINE__, "KUSI_01P", true},
        {__LINE__, "KUSI_S_010", true},  {__LINE__, "KUSI_S_01P", true},  {__LINE__, "KUSF_010", true},
        {__LINE__, "KUSF_01P", true},    {__LINE__, "KUSN_010", true},    {__LINE__, "KUSN_01P", true},
    };
    const char* const fields[] = {"SNen", "Kana", "Name", "No"};
    const char* const firstCodes[] = {"00010", "00120", "00130", "00220"};
    const char* const secondCodes[] = {"20015", "20125", "20135", "20225"};
    for (const PageCase& p : pages)
        for (int f = 0; f < 4; ++f) {
            const CItemCatalogueEntry* option =
                InstalledCatalogue().FindName(std::string("RvPrnOpt_") + p.page + "_" + fields[f]);
            ASSERT_NE(option, nullptr) << "line " << p.line << " " << fields[f];
            expected[option->id].insert(std::string("Rv") + p.page + "_" + (p.first ? firstCodes : secondCodes)[f] +
                                        "_Prn");
            lineOf[option->id] = p.line;
        }
    struct GenericCase {
        int line;
        int option;
        std::vector<const char*> copies;
    };
    const GenericCase generic[] = {
        {__LINE__, 405, {"RvKUAI_030_40830_Prn"}},
        {__LINE__, 408, {"RvKUAI_03P_40830_Prn"}},
        {__LINE__, 411, {"RvKUAI_040_61700_Prn"}},
        {__LINE__, 414, {"RvKUAI_04P_61700_Prn"}},
        {__LINE__, 441, {"RvKUAI_S_030_40830_Prn"}},
        {__LINE__, 444, {"RvKUAI_S_03P_40830_Prn"}},
        {__LINE__, 447, {"RvKUAI_S_040_61700_Prn"}},
        {__LINE__, 450, {"RvKUAI_S_04P_61700_Prn"}},
        {__LINE__, 477, {"RvKUAF_030_40830_Prn"}},
        {__LINE__, 480, {"RvKUAF_03P_40830_Prn"}},
        {__LINE__, 483, {"RvKUAF_040_61400_Prn"}},
        {__LINE__, 486, {"RvKUAF_04P_61400_Prn"}},
        {__LINE__, 513, {"RvKUAN_030_40920_Prn"}},
        {__LINE__, 516, {"RvKUAN_03P_40920_Prn"}},
        {__LINE__, 519, {"RvKUAN_040_61700_Prn"}},
        {__LINE__, 522, {"RvKUAN_04P_61700_Prn"}},
        {__LINE__, 537, {"RvKUSI_020_21590_Prn"}},
        {__LINE__, 540, {"RvKUSI_02P_21590_Prn"}},
        {__LINE__, 555, {"RvKUSI_S_020_21590_Prn"}},
        {__LINE__, 558, {"RvKUSI_S_02P_21590_Prn"}},
        {__LINE__, 573, {"RvKUSF_020_21650_Prn"}},
        {__LINE__, 576, {"RvKUSF_02P_21650_Prn"}},
        {__LINE__, 591, {"RvKUSN_020_22030_Prn"}},
        {__LINE__, 594, {"RvKUSN_02P_22030_Prn"}},
        {__LINE__, 597, {"RvKUSIZ_010_00010_Prn"}},
        {__LINE__, 598, {"RvKUSIZ_010_00120_Prn"}},
        {__LINE__, 599, {"RvKUSIZ_010_00130_Prn"}},
        {__LINE__, 600, {"RvKUSIZ_010_00220_Prn"}},
        {__LINE__, 603, {"RvKUSIZ_01P_00010_Prn"}},
        {__LINE__, 604, {"RvKUSIZ_01P_00120_Prn"}},
        {__LINE__, 605, {"RvKUSIZ_01P_00130_Prn"}},
        {__LINE__, 606, {"RvKUSIZ_01P_00220_Prn"}},
        {__LINE__, 609, {"RvKUSIZ_020_21590_Prn"}},
        {__LINE__, 612, {"RvKUSIZ_02P_21590_Prn"}},
        {__LINE__, 954, {"RvKUTE_FUY_00070_Prn", "RvKUTE_FUY_00160_Prn"}},
        {__LINE__, 957, {"RvKUTE_SEN_00080_Prn"}},
    };
    for (const GenericCase& g : generic) {
        expected[g.option].insert(g.copies.begin(), g.copies.end());
        lineOf[g.option] = g.line;
    }

    std::map<int, std::set<std::string>> actual;
    for (const auto& [e, options] : MakeAllAndFindReaders())
        for (int option : options)
            actual[option].insert(std::string(e->name));
    for (const auto& [option, copies] : expected)
        EXPECT_EQ(actual[option], copies) << "option " << option << " of the case at line " << lineOf[option];
}

}  // namespace
