// The print options of the form pages (items 381 to 1089): each made once, by
// its own class or as a generic input, starting TRUE or 0, reading nothing;
// one page's option leaves the other version's alone; the print-settings
// reset puts 381 to 1075 back and leaves the rest.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstring>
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

}  // namespace
