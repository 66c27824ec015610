// The print options of the form pages (items 381 to 1089): each made once, by
// its own class or as a generic input, starting TRUE or 0, reading nothing;
// one page's option leaves the other version's alone; the print-settings
// reset puts 381 to 1075 back and leaves the rest.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

#include <cstring>
#include <map>
#include <typeinfo>

using namespace kittest;

namespace {

constexpr int kFirst = 381;
constexpr int kLast = 1089;

class PrintOptions : public CRvKitTest {};

CIDObject* Object(int id) { return CIDObject::zGetIDObject(id, 0); }

bool EndsWith(const std::string& s, const char* tail)
{
    const std::size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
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
    MakeFamilies({"printopt"});
    int named = 0, sentaku = 0, genericFlags = 0, genericNumbers = 0;
    for (int id = kFirst; id <= kLast; ++id) {
        SCOPED_TRACE(testing::Message() << "item " << id);
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(RvItemFamily(id), nullptr);
        EXPECT_STREQ(RvItemFamily(id), "printopt");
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
            EXPECT_NE(std::string(typeid(*o).name()).find("C" + e->name), std::string::npos)
                << typeid(*o).name() << " for " << e->name;
            // Only the selection method is a number among the named options.
            EXPECT_EQ(EndsWith(e->name, "_Sentaku"), !flag) << e->name;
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
        if (RvItemFamily(id) && std::strcmp(RvItemFamily(id), "printopt") == 0) {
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

TEST_F(PrintOptions, OptionsAreInputsOfTheirOwnPage)
{
    Run({"printopt"}, {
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

TEST_F(PrintOptions, ResetPutsBackThePrintSettingsUpTo1075)
{
    MakeFamilies({"printopt"});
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
    MakeFamilies({"printopt"});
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
    Fresh();
    {
        CIDModeScope opening(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
        m_Factory->MakeCatalogue();
    }
    const std::map<int, int> numbers = NumberOptionLines();
    auto unread = [&numbers](int id) {
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
        return numbers.count(id) != 0 || (e && EndsWith(e->name, "_ZenSent")) || (id >= 960 && id <= 971) ||
               (id >= 974 && id <= 985) || id == 1073 || (id >= 1076 && id <= 1087);
    };
    int readers = 0;
    for (const CItemCatalogueEntry& e : InstalledCatalogue().Items()) {
        CIDObject* o = CIDObject::zGetGrowIDObject(e.id);
        if (!o)
            o = CIDObject::zGetIDObject(e.id, 0);
        const CWordArray* reads = o ? o->GetRelation() : nullptr;
        std::vector<int> options;
        for (INT_PTR i = 0; reads && i < reads->GetSize(); ++i)
            if ((*reads)[i] >= kFirst && (*reads)[i] <= kLast)
                options.push_back((*reads)[i]);
        if (options.empty())
            continue;
        ++readers;
        EXPECT_EQ(options.size(), 1u) << "item " << e.id << " (" << e.name << ")";
        EXPECT_TRUE(EndsWith(e.name, "_Prn") || EndsWith(e.name, "_PrnStr")) << "item " << e.id << " " << e.name;
        for (int option : options)
            EXPECT_FALSE(unread(option)) << "item " << e.id << " (" << e.name << ") reads " << option;
    }
    // The statements built so far have print copies that read their options.
    EXPECT_GT(readers, 0);
}

}  // namespace
