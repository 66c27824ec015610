// The foreign module's link and the foreign-source income link. Each switch
// part answers exactly for the IDs of its rows of the link-parts table and
// makes there the item of the row's class (an own class of the row's family,
// or the generic class with the constants of its maker-table line). The
// later sheets' own classes and generic cases are checked against the
// sheets' own item tables, written out below; the generic items also at
// work.
#include <gtest/gtest.h>

#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/factory/RvGenericMakersTable.h"
#include "DataModel/factory/RvLinkPartsReader.h"
#include "DataModel/tests/fixtures/AllocationCounter.h"
#include "DataModel/tests/fixtures/RvLinkTestKit.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

using kittest::ClassOf;
using kittest::GenericClass;
using kittest::GenericNamed;
using kittest::MadeObject;
using kittest::Words;

typedef int (*Part)(int);
const Part kParts[3] = {SetUpForeignModuleObjects1, SetUpForeignModuleObjects2, SetUpForeignModuleObjects3};

// The generic classes the module's part makes, with the constant arguments
// each may take (in the maker table's form: blanks removed, the source item
// as its number; none: checked by the class's own test below).
const std::map<std::string, std::vector<std::string>>& GenericForms()
{
    static const std::map<std::string, std::vector<std::string>> forms = {
        {"CIDInputBOOL", {"CCmxIsValueBOOL(0)", "CCmxIsValueBOOL(1)"}},
        {"CIDInputNumber", {"CCmxIsValueBCD(\"0\")", "CCmxIsValueBCD(\"1\")", "CCmxIsValueBCD(\"3\")"}},
        {"CCmxIDInputZeroNum", {"2,0,0,0,1,0,0", "4,0,0,0,1,0,0"}},
        {"CCmxIDGrowInputZeroNum", {"2,0,0,0,1", "4,0,0,0,1", "3,4,1,0,1"}},
        {"CCmxIDGrowInputNumber", {"CCmxIsValueBCD(\"0\")", "CCmxIsValueBCD(\"1\")", "CCmxIsValueBCD(\"3\")"}},
        {"CCmxIDGrowInputBOOL", {"CCmxIsValueBOOL(0)", "CCmxIsValueBOOL(1)"}},
        {"CCmxIDGrowAutoNumber", {"0"}},
        {"CCmxIDInputGengo", {"0"}},
        {"CCmxIDAutoNumber", {"0"}},
        {"CCmxIDCalcFlag", {}},
        {"CCmxIDAutoSum", {}},
        {"CCmxIDAlias", {}},
    };
    return forms;
}

struct Entry {
    int part;
    bool generic;
    std::string className;  // own: the row's prefix; generic: the maker line's class
    std::string arguments;
    int line;
    int block;
};

class ForeignModuleLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetIDExceptionMode(0);
        ASSERT_NO_FATAL_FAILURE(kittest::ReadLinkParts("RvForeignModuleLink.parts", m_File));
        for (const RvPartsRow& r : m_File.rows) {
            EXPECT_TRUE(r.part >= 1 && r.part <= 3) << "table line " << r.line;
            for (const RvPartsId& x : r.ids) {
                if (!r.generic) {
                    m_Ids[x.id] = {r.part, false, r.className, "", r.line, r.block};
                } else if (const RvGenericMakerRow* g = RvFindGenericMaker(x.id)) {
                    m_Ids[x.id] = {r.part, true, g->className, g->arguments, r.line, r.block};
                } else {
                    ADD_FAILURE() << "item " << x.id << " of a generic row has no maker-table line";
                }
            }
        }
    }
    void TearDown() override { kittest::DeleteMadeObjects(); }

    // Asks one part for the ID; what it made is checked by check and then
    // deleted.
    template <class Check>
    int Ask(int part, int id, Check check)
    {
        return kittest::AskPart(kParts[part - 1], id, check);
    }

    RvPartsFile m_File;
    std::map<int, Entry> m_Ids;
};

// The constants a generic object holds are those of its maker-table line.
void ExpectConstants(CIDObject* o, const Entry& e, int id)
{
    const std::vector<std::string> w = Words(e.arguments);
    auto n = [&](std::size_t i) { return i < w.size() ? std::atoi(w[i].c_str()) : -99; };
    if (auto* z = dynamic_cast<CCmxIDInputZeroNum*>(o)) {
        EXPECT_EQ(z->GetIntegerFigure(), n(0));
        EXPECT_EQ(z->GetDecimalFigure(), n(1));
        EXPECT_EQ(z->GetLastWord(), w.size() == 7 ? n(6) : 0);
    } else if (auto* era = dynamic_cast<CCmxIDInputGengo*>(o)) {
        EXPECT_EQ(era->GetStringType(), n(0));
    } else if (auto* a = dynamic_cast<CCmxIDAutoNumber*>(o)) {
        EXPECT_EQ(a->GetOffset(), n(0));
    } else if (auto* s = dynamic_cast<CCmxIDAutoSum*>(o)) {
        ASSERT_EQ(w.size(), 3u) << e.arguments;
        EXPECT_EQ(s->GetFirstRow(), 0);
        EXPECT_EQ(s->GetEndRow(), -1);
        EXPECT_EQ(s->GetSourceID(), n(2));
    } else if (auto* alias = dynamic_cast<CCmxIDAlias*>(o)) {
        // The source item, read at the alias's own row (-1).
        ASSERT_EQ(w.size(), 2u) << e.arguments;
        EXPECT_EQ(alias->GetSourceID(), n(0));
        EXPECT_EQ(w[1], "-1");
    } else if (auto* f = dynamic_cast<CCmxIDCalcFlag*>(o)) {
        // The source item, the amount 1 or 2, and 1.
        ASSERT_EQ(w.size(), 3u) << e.arguments;
        EXPECT_EQ(f->GetSourceID(), n(0));
        EXPECT_TRUE(w[1] == "CCmxIsValueBCD(1)" || w[1] == "CCmxIsValueBCD(2)") << e.arguments;
        EXPECT_EQ(w[2], "1");
    } else if (e.className == "CIDInputNumber" || e.className == "CCmxIDGrowInputNumber") {
        if (!CIDObject::zIsGrowType(id)) {
            const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, 0);
            EXPECT_FALSE(value.IsNull());
            EXPECT_EQ("CCmxIsValueBCD(\"" + std::to_string(value.GetInt()) + "\")", e.arguments);
        }
    } else if (e.className == "CIDInputBOOL" || e.className == "CCmxIDGrowInputBOOL") {
        if (!CIDObject::zIsGrowType(id)) {
            const CCmxIsValueBOOL value = CIDObject::zGetBOOLValue(id, 0);
            EXPECT_FALSE(value.IsNull());
            EXPECT_EQ("CCmxIsValueBOOL(" + std::to_string(static_cast<int>(value)) + ")", e.arguments);
        }
    } else {
        ADD_FAILURE() << "no check for the class " << ClassOf(*o);
    }
}

// Every ID of the table answers 1 from its row's part only, made of its row's
// class: an own class of the row's prefix, or the generic class of its
// maker-table line, with constants of a form the module's generic items take;
// the link answers 1 for it too.
TEST_F(ForeignModuleLink, EachIdIsMadeByItsPartAsItsRowSays)
{
    ASSERT_EQ(m_File.link, "SetUpForeignModuleObjects");
    for (const auto& [id, e] : m_Ids) {
        SCOPED_TRACE(testing::Message() << "item " << id << " (table line " << e.line << ")");
        for (int part = 1; part <= 3; ++part) {
            const int made = Ask(part, id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                const std::string c = ClassOf(*o);
                if (!e.generic) {
                    EXPECT_EQ(c.rfind(e.className, 0), 0u) << c;
                    return;
                }
                const GenericClass* g = GenericNamed(e.className);
                ASSERT_NE(g, nullptr) << e.className;
                auto forms = GenericForms().find(e.className);
                ASSERT_TRUE(forms != GenericForms().end()) << e.className;
                const std::type_index made(typeid(*o));
                if (made != g->type) {
                    EXPECT_EQ(made, g->rowForm) << c;
                    EXPECT_EQ(CIDObject::zIsGrowType(id), 1);
                }
                if (!forms->second.empty()) {
                    bool known = false;
                    for (const std::string& f : forms->second)
                        known = known || f == e.arguments;
                    EXPECT_TRUE(known) << e.className << "(" << e.arguments << ")";
                }
                ExpectConstants(o, e, id);
            });
            EXPECT_EQ(made, part == e.part ? 1 : 0) << "part " << part;
        }
        EXPECT_EQ(SetUpForeignModuleObjects(id), 1);
        delete MadeObject(id);
    }
}

// The blocks of part 1 and their own classes and generic items, counted from
// the table; then the cases of each generic class of part 1.
TEST_F(ForeignModuleLink, BlocksAndGenericClassesHoldTheirCases)
{
    struct Block {
        int line;
        int first;
        int last;
        int own;
        int generic;
    };
    const Block blocks[] = {
        {__LINE__, 25262, 25268, 5, 2},   {__LINE__, 25269, 25393, 27, 43}, {__LINE__, 25394, 25421, 10, 15},
        {__LINE__, 25422, 25431, 2, 1},   {__LINE__, 25432, 25579, 33, 59}, {__LINE__, 25580, 25591, 6, 4},
        {__LINE__, 25592, 25621, 4, 13},  {__LINE__, 25622, 25801, 61, 70}, {__LINE__, 25811, 25811, 1, 0},
        {__LINE__, 25819, 25908, 45, 26}, {__LINE__, 25909, 25931, 11, 8},  {__LINE__, 25934, 26001, 26, 28},
    };
    // Part 1's entries only.
    std::map<int, Entry> partOne;
    for (const auto& [id, e] : m_Ids)
        if (e.part == 1)
            partOne.emplace(id, e);
    std::set<int> tableBlocks;
    for (const auto& [id, e] : partOne)
        tableBlocks.insert(e.block);
    EXPECT_EQ(tableBlocks.size(), std::size(blocks));
    int own = 0, generic = 0;
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.line);
        int o = 0, g = 0;
        std::set<int> inBlock;
        for (const auto& [id, e] : partOne)
            if (id >= b.first && id <= b.last) {
                ++(e.generic ? g : o);
                inBlock.insert(e.block);
            }
        EXPECT_EQ(o, b.own);
        EXPECT_EQ(g, b.generic);
        EXPECT_EQ(inBlock.size(), 1u) << "the IDs of a block are one block of the table";
        own += o;
        generic += g;
    }
    EXPECT_EQ(own, 231);
    EXPECT_EQ(generic, 269);
    EXPECT_EQ(partOne.size(), 500u);
    EXPECT_EQ(partOne.begin()->first, 25262);
    EXPECT_EQ(partOne.rbegin()->first, 26001);

    struct Count {
        int line;
        const char* className;
        int cases;
    };
    const Count counts[] = {
        {__LINE__, "CIDInputBOOL", 26},           {__LINE__, "CIDInputNumber", 34},
        {__LINE__, "CCmxIDInputZeroNum", 131},    {__LINE__, "CCmxIDGrowInputZeroNum", 46},
        {__LINE__, "CCmxIDGrowInputNumber", 9},   {__LINE__, "CCmxIDGrowInputBOOL", 7},
        {__LINE__, "CCmxIDGrowAutoNumber", 6},    {__LINE__, "CCmxIDCalcFlag", 4},
        {__LINE__, "CCmxIDAutoSum", 3},           {__LINE__, "CCmxIDInputGengo", 2},
        {__LINE__, "CCmxIDAutoNumber", 1},
    };
    std::map<std::string, int> byClass;
    for (const auto& [id, e] : partOne)
        if (e.generic)
            ++byClass[e.className];
    int all = 0;
    for (const Count& c : counts) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(byClass[c.className], c.cases) << c.className;
        all += c.cases;
    }
    EXPECT_EQ(all, 269);
    EXPECT_EQ(byClass.size(), std::size(counts));
    // The exchange rate is the one row amount with four decimals.
    int rates = 0;
    for (const auto& [id, e] : partOne)
        rates += e.arguments == "3,4,1,0,1" ? 1 : 0;
    EXPECT_EQ(rates, 1);
}

// The ends of the part, plain inputs between its cases, the IDs around it,
// and single items with the class and the constants their sheets give them.
TEST_F(ForeignModuleLink, EndsPlainInputsAndSingleItems)
{
    struct Case {
        int line;
        int id;
        int made;               // by the link (part 1; parts 2 and 3 answer 0 everywhere)
        const char* className;  // the class made, or null
        const char* value;      // the initial value of a single input, or null
    };
    const Case cases[] = {
        {__LINE__, 25262, 1, "CIDInputBOOL", "0"},
        {__LINE__, 25264, 1, "CRvFZS_Common_Kawase_NaibuCodeDelete_Ctrl", nullptr},
        {__LINE__, 25811, 1, "CRvFZS_ShunyuKeisan_Ctrl", nullptr},
        {__LINE__, 26001, 1, "CRvFZS_0300_NP_RefNo_View", nullptr},
        {__LINE__, 25419, 1, "CCmxIDGrowInputZeroNum", nullptr},
        {__LINE__, 25397, 1, "CCmxIDGrowInputNumber", nullptr},
        {__LINE__, 25906, 1, "CCmxIDAutoSum", nullptr},
        {__LINE__, 25987, 1, "CCmxIDGrowInputNumber", nullptr},
        {__LINE__, 26000, 1, "CCmxIDGrowInputNumber", nullptr},
        {__LINE__, 25271, 0, nullptr, nullptr},
        {__LINE__, 25802, 0, nullptr, nullptr},
        {__LINE__, 25810, 0, nullptr, nullptr},
        {__LINE__, 25812, 0, nullptr, nullptr},
        {__LINE__, 26002, 0, nullptr, nullptr},
        {__LINE__, 26003, 0, nullptr, nullptr},
        {__LINE__, 25261, 0, nullptr, nullptr},
        {__LINE__, 16400, 0, nullptr, nullptr},
        {__LINE__, 16409, 0, nullptr, nullptr},
        {__LINE__, 0, 0, nullptr, nullptr},
        {__LINE__, -1, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(m_Ids.count(c.id), c.made ? 1u : 0u);
        for (int part = 1; part <= 3; ++part) {
            const int made = Ask(part, c.id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                if (const GenericClass* g = c.className ? GenericNamed(c.className) : nullptr) {
                    const std::type_index made(typeid(*o));
                    EXPECT_TRUE(made == g->type || made == g->rowForm) << ClassOf(*o) << " for " << c.className;
                } else if (c.className) {
                    EXPECT_EQ(ClassOf(*o), c.className);
                }
                if (c.value) {
                    const CCmxIsValueBOOL v = CIDObject::zGetBOOLValue(c.id, 0);
                    EXPECT_FALSE(v.IsNull());
                    EXPECT_EQ(std::to_string(static_cast<int>(v)), c.value);
                }
            });
            EXPECT_EQ(made, part == 1 ? c.made : 0) << "part " << part;
        }
        EXPECT_EQ(SetUpForeignModuleObjects(c.id), c.made);
        if (c.made)
            delete MadeObject(c.id);
    }
    // The export items are the core link's.
    for (int id : {16400, 16409}) {
        EXPECT_EQ(SetUpCoreObjects4(id), 1) << id;
        delete MadeObject(id);
    }
}

// The constants of single items, as their sheets give them.
TEST_F(ForeignModuleLink, ConstantsOfSingleItems)
{
    ASSERT_EQ(SetUpForeignModuleObjects(25419), 1);
    auto* rate = dynamic_cast<CCmxIDGrowInputZeroNum*>(MadeObject(25419));
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->GetIntegerFigure(), 3);
    EXPECT_EQ(rate->GetDecimalFigure(), 4);
    delete rate;

    ASSERT_EQ(SetUpForeignModuleObjects(25906), 1);
    auto* sum = dynamic_cast<CCmxIDAutoSum*>(MadeObject(25906));
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->GetSourceID(), 25925);
    delete sum;

    struct Initial {
        int line;
        int id;
        const char* arguments;
    };
    const Initial initials[] = {
        {__LINE__, 25397, "CCmxIsValueBCD(\"1\")"},
        {__LINE__, 25987, "CCmxIsValueBCD(\"1\")"},
        {__LINE__, 26000, "CCmxIsValueBCD(\"3\")"},
        {__LINE__, 25943, "CCmxIsValueBCD(\"0\")"},
    };
    for (const Initial& c : initials) {
        SCOPED_TRACE(c.line);
        const RvGenericMakerRow* g = RvFindGenericMaker(c.id);
        ASSERT_NE(g, nullptr);
        EXPECT_STREQ(g->className, "CCmxIDGrowInputNumber");
        EXPECT_STREQ(g->arguments, c.arguments);
    }

    // 25560 is an own class of the dialog of four dates that holds 1.
    ASSERT_EQ(SetUpForeignModuleObjects(25560), 1);
    CIDObject* own = MadeObject(25560);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ClassOf(*own).rfind("CRvFZD0070_", 0), 0u) << ClassOf(*own);
    EXPECT_EQ(CIDObject::zGetBCDValue(25560, 0).GetInt(), 1);
    delete own;
}

// --- the module's later sheets: parts 2 and 3 ---------------------------------------------------

// An own item of a sheet: its ID and the rest of its class name after the
// sheet's prefix, as the sheet's item table gives it.
struct OwnItem {
    int id;
    const char* rest;
};
struct OwnSheet {
    int line;
    int part;
    const char* prefix;
    std::vector<OwnItem> items;
};

// The own classes of the sheets from the second half of the compensation
// input sheet to the tax-agent notices, sheet by sheet (the payment schedule
// in two, at the cut between parts 2 and 3).
const std::vector<OwnSheet>& LaterSheets()
{
    static const std::vector<OwnSheet> sheets = {
        {__LINE__, 2, "CRvFZS_0300_",
         {{26004, "00310"}, {26005, "00320"}, {26007, "00330"}, {26010, "00340"}, {26012, "P_RefNo_View"},
          {26013, "Meisai_Struct"}, {26054, "Meisai_Prn_Struct"}, {26056, "90200"}}},
        {__LINE__, 2, "CRvFZS_0500_",
         {{26123, "Meisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0510_",
         {{26132, "KawaseMeisai_Struct"}, {26137, "JugyoinMeisai_Struct"}, {26142, "YakuinnMeisai_Struct"},
          {26147, "FTCMeisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0520_",
         {{26154, "Page_Struct"}, {26160, "TravelMeisai_Struct"}, {26179, "ShukkokusakiMeisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0600_",
         {{26194, "Meisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0610_",
         {{26203, "KawaseMeisai_Struct"}, {26208, "JugyoinMeisai_Struct"}, {26213, "YakuinnMeisai_Struct"},
          {26218, "FTCMeisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0620_",
         {{26225, "Page_Struct"}, {26231, "TravelMeisai_Struct"}, {26250, "ShukkokusakiMeisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0700_",
         {{26267, "Page_Struct"}, {26274, "KokunaiAmbunAri_Meisai_Struct"},
          {26281, "KokugaiAmbunAri_Meisai_Struct"}, {26288, "AmbunNashi_Meisai_Struct"},
          {26296, "DIDO_Meisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0710_",
         {{26311, "Page_Struct"}, {26318, "KokunaiAmbunAri_Meisai_Struct"},
          {26325, "KokugaiAmbunAri_Meisai_Struct"}, {26332, "AmbunNashi_Meisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0800_",
         {{26346, "Page_Struct"}, {26353, "KokunaiAmbunAri_Meisai_Struct"},
          {26360, "KokugaiAmbunAri_Meisai_Struct"}, {26367, "AmbunNashi_Meisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0810_",
         {{26381, "Page_Struct"}, {26388, "KokunaiAmbunAri_Meisai_Struct"},
          {26395, "KokugaiAmbunAri_Meisai_Struct"}, {26402, "AmbunNashi_Meisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_0900_",
         {{26405, "00030"}, {26406, "00040"}, {26407, "00050"}, {26408, "00060"}, {26409, "00070"},
          {26410, "00080"}, {26411, "00090"}, {26412, "00100"}, {26413, "00110"}, {26414, "00120"},
          {26415, "00140"}, {26416, "00150"}, {26417, "00160"}, {26418, "00170"}, {26419, "00180"},
          {26420, "00190"}, {26421, "00210"}, {26422, "00220"}, {26423, "00230"}, {26424, "00240"},
          {26425, "00250"}, {26426, "00260"}, {26427, "00270"}, {26428, "00280"}, {26429, "00290"},
          {26430, "00300"}, {26431, "00310"}, {26432, "00320"}, {26433, "00330"}, {26434, "00340"},
          {26435, "00350"}, {26436, "00360"}, {26437, "00370"}, {26438, "00380"}, {26439, "00390"},
          {26440, "00400"}, {26441, "00410"}, {26442, "00420"}, {26443, "00430"}, {26444, "00440"},
          {26445, "00450"}, {26446, "00460"}, {26447, "00470"}, {26448, "00490"}, {26449, "00500"},
          {26450, "00510"}, {26451, "00520"}, {26452, "00530"}, {26453, "00540"}, {26454, "00550"},
          {26455, "00560"}, {26456, "00570"}, {26457, "00580"}, {26458, "00590"}, {26459, "00600"},
          {26460, "00610"}, {26461, "00620"}, {26462, "00630"}, {26463, "00640"}, {26464, "00650"},
          {26465, "00660"}, {26466, "00670"}, {26467, "00700"}, {26468, "00680"}, {26469, "00690"}}},
        {__LINE__, 2, "CRvFZS_0910_",
         {{26471, "00040"}, {26472, "00050"}, {26473, "00060"}, {26474, "00070"}, {26475, "00080"},
          {26476, "00090"}, {26477, "00100"}, {26478, "00110"}, {26479, "00120"}, {26480, "00130"},
          {26481, "00140"}, {26482, "00150"}, {26483, "00160"}, {26484, "00170"}, {26485, "00180"},
          {26486, "00190"}, {26487, "00200"}, {26488, "00210"}, {26489, "00220"}, {26490, "00230"},
          {26491, "00240"}, {26492, "00250"}, {26493, "00260"}, {26494, "00270"}, {26495, "00280"},
          {26496, "00290"}, {26497, "00300"}, {26498, "00310"}, {26499, "00320"}, {26500, "00330"},
          {26501, "00340"}, {26502, "00350"}, {26503, "00360"}}},
        {__LINE__, 2, "CRvFZS_1000_",
         {{26505, "00020"}, {26506, "00030"}, {26507, "00040"}, {26509, "00060"}, {26510, "00070"},
          {26511, "00080"}, {26513, "00100"}, {26515, "00120"}, {26517, "00140"}, {26519, "00160"},
          {26520, "00170"}, {26521, "00180"}, {26523, "00200"}, {26525, "00460"}, {26527, "00220"},
          {26529, "00240"}, {26531, "00260"}, {26533, "00280"}, {26535, "00300"}, {26537, "00320"},
          {26538, "00330"}, {26539, "00340"}, {26540, "00350"}, {26541, "00360"}, {26542, "00370"},
          {26543, "00380"}, {26544, "00390"}, {26545, "00400"}, {26546, "00410"}, {26547, "00420"},
          {26548, "00430"}, {26549, "00440"}, {26550, "00450"}}},
        {__LINE__, 2, "CRvFZS_1100_",
         {{26555, "00480"}, {26556, "00490"}, {26557, "00500"}, {26558, "00510"}, {26559, "00520"},
          {26560, "00530"}, {26561, "00540"}, {26566, "00550"}, {26571, "00560"}, {26577, "00580"},
          {26578, "00590"}, {26580, "00610"}, {26581, "00620"}, {26583, "00640"}, {26584, "00650"},
          {26585, "00660"}, {26586, "00670"}, {26587, "00680"}, {26588, "00690"}, {26592, "00060"},
          {26593, "00061"}, {26594, "00062"}, {26598, "00090"}, {26599, "00091"}, {26600, "00092"},
          {26605, "00120_View"}, {26606, "00130"}, {26607, "00131"}, {26608, "00132"}, {26612, "00160"},
          {26613, "00161"}, {26614, "00162"}, {26622, "00194"}, {26623, "00193"}, {26628, "00224"},
          {26629, "00223"}, {26631, "Meisai1_Struct"}, {26636, "00300"}, {26637, "00301"}, {26638, "00302"},
          {26643, "00330_View"}, {26644, "00340"}, {26645, "00341"}, {26646, "00342"}, {26650, "00370"},
          {26651, "00371"}, {26652, "00372"}, {26657, "00720"}, {26658, "00400_View"}, {26659, "00410"},
          {26660, "00411"}, {26661, "00412"}, {26669, "00444"}, {26670, "00443"}, {26672, "Meisai2_Struct"}}},
        {__LINE__, 2, "CRvFZS_1110_",
         {{26677, "00010"}, {26678, "00890"}, {26679, "00020"}, {26680, "00030"}, {26681, "00040"},
          {26682, "00920"}, {26683, "00050"}, {26684, "00930"}, {26685, "00060"}, {26686, "00960"},
          {26687, "00970"}, {26688, "00070"}, {26689, "00980"}, {26690, "00990"}, {26691, "00080"},
          {26692, "00090"}, {26693, "00100"}, {26694, "00110"}, {26695, "00120"}, {26696, "00130"},
          {26697, "00140"}, {26698, "00150"}, {26703, "00160"}, {26708, "00170"}, {26714, "00190"},
          {26716, "00210"}, {26718, "00230"}, {26719, "01000"}, {26720, "01010"}, {26722, "00250"},
          {26723, "00260"}, {26725, "00280"}, {26726, "00290"}, {26728, "00310"}, {26729, "00320"},
          {26730, "01020"}, {26731, "01030"}, {26732, "01040"}, {26734, "00340"}, {26735, "00350"},
          {26737, "00370"}, {26738, "00380"}, {26740, "00400"}, {26741, "00410"}, {26742, "01050"},
          {26743, "01060"}, {26744, "01070"}, {26745, "00420"}, {26746, "00430"}, {26747, "00440"},
          {26748, "00450"}, {26749, "00460"}, {26750, "00470"}, {26751, "00480"}, {26752, "00490"},
          {26753, "00500"}, {26754, "00510"}, {26755, "00520"}, {26756, "00530"}, {26757, "00540"},
          {26758, "00550"}, {26759, "00560"}, {26760, "00570"}, {26761, "00580"}, {26762, "00590"},
          {26763, "00600"}, {26764, "00610"}, {26765, "00620"}, {26766, "00630"}, {26767, "00640"},
          {26768, "00650"}, {26769, "00660"}, {26770, "00670"}, {26771, "00680"}, {26772, "00690"},
          {26773, "00700"}, {26774, "00710"}, {26775, "00720"}, {26776, "00730"}, {26777, "00740"},
          {26778, "00750"}, {26779, "00760"}, {26780, "00770"}, {26781, "00780"}, {26782, "00790"},
          {26783, "01130"}, {26784, "01140"}, {26785, "01150"}, {26786, "01160"}, {26787, "01170"},
          {26788, "01180"}, {26789, "01090"}, {26790, "01110"}, {26791, "01120"}, {26792, "00800"},
          {26793, "00940"}, {26794, "01230"}, {26795, "01240"}, {26796, "01250"}, {26797, "01260"},
          {26798, "00810"}, {26799, "00820"}, {26800, "00950"}, {26801, "00830"}, {26802, "00840"},
          {26803, "00850"}, {26804, "01270"}, {26805, "01280"}, {26806, "Chihozei_Lock"},
          {26807, "Chihozei_Lock_Ctrl"}, {26808, "A"}, {26809, "B"}, {26810, "C"}, {26811, "D"},
          {26812, "E"}, {26813, "F"}, {26814, "G"}, {26815, "H"}, {26816, "A1"}, {26817, "A2"},
          {26818, "B1"}, {26819, "B2"}, {26820, "C1"}, {26821, "D1"}, {26822, "D2"}, {26823, "E1"},
          {26824, "E2"}, {26825, "F1"}, {26826, "G1"}, {26827, "G2"}, {26828, "H1"}, {26829, "H2"},
          {26830, "I1"}, {26831, "W1"}, {26832, "W2"}, {26833, "W3"}, {26834, "W4"}, {26835, "W5"},
          {26836, "W6"}}},
        {__LINE__, 2, "CRvFZS_1200_",
         {{26844, "00500_Prn"}, {26845, "00060"}, {26846, "00480"}, {26847, "00490"}, {26848, "00110"},
          {26849, "00200"}, {26850, "00210"}, {26851, "00220"}, {26859, "00410"}, {26860, "00420"},
          {26861, "00430"}, {26862, "00440"}, {26863, "00450"}, {26864, "00460"}, {26865, "00470"}}},
        {__LINE__, 2, "CRvFZS_1300_",
         {{26870, "MeisaiIsExistData"}, {26876, "00050_View"}, {26881, "00080"}, {26882, "Meisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_1400_",
         {{26885, "00090"}, {26893, "Calc_Ctrl"}, {26894, "Meisai_Ctrl"}, {26895, "DisableFlag"},
          {26903, "Meisai_Struct"}}},
        {__LINE__, 2, "CRvFZS_1500_",
         {{26907, "00200"}, {26908, "00210"}, {26909, "00220"}, {26910, "00150"}, {26911, "00160"},
          {26912, "00230"}, {26913, "00190"}, {26914, "00040"}, {26915, "00050"}, {26916, "00060"},
          {26917, "00070"}, {26918, "00080"}, {26919, "00090"}, {26920, "00100"}, {26921, "00110"},
          {26922, "00120"}, {26923, "00130"}, {26924, "00140"}}},
        {__LINE__, 2, "CRvFZS_1600_",
         {{26926, "00020"}, {26927, "00030"}, {26928, "00040"}, {26929, "00050"}, {26930, "00060"},
          {26931, "00070"}, {26932, "00080"}, {26933, "00090"}, {26934, "00100"}, {26935, "00120"},
          {26936, "00130"}, {26937, "00150"}, {26938, "00160"}, {26939, "00170"}, {26940, "00180"},
          {26941, "00190"}, {26942, "00200"}, {26943, "00210"}, {26944, "00220"}, {26945, "00230"},
          {26946, "00240"}, {26947, "00250"}}},
        {__LINE__, 3, "CRvFZS_1600_",
         {{26948, "00260"}, {26949, "00270"}, {26950, "00280"}, {26951, "00290"}, {26952, "00320"},
          {26953, "00330"}, {26954, "00340"}, {26955, "00350"}}},
        {__LINE__, 3, "CRvFZS_5XX0_",
         {{26958, "00010"}, {26959, "00020"}, {26960, "00030"}, {26961, "00040"}, {26962, "00200"},
          {26963, "00130"}, {26964, "00140"}, {26965, "00180"}}},
    };
    return sheets;
}

// Whether an own item of the later sheets is a row item: every row group,
// and the members of the compensation rows (FZS_0300 up to its print copy,
// 26054), of both lists of foreign taxes (FZS_1100, 26589 to 26673) and of
// the non-resident input rows (FZS_1300, 26870 to 26883).
bool IsRowItem(int id, const std::string& className)
{
    const std::string group = "_Struct";
    if (className.size() > group.size() && className.compare(className.size() - group.size(), group.size(), group) == 0)
        return true;
    return (id >= 26004 && id <= 26054) || (id >= 26589 && id <= 26673) || (id >= 26870 && id <= 26883);
}

// A generic case of a link: its IDs, the class and the arguments after the
// item ID in the maker table's form (blanks removed, a source item as its
// number; S stands for the source of the same position), and the value the
// item holds right after it is made (null: not checked).
struct GenericCase {
    int line;
    std::vector<int> ids;
    const char* className;
    const char* arguments;
    std::vector<int> sources;
    const char* initial;
};

// The 70 generic cases of part 2.
const std::vector<GenericCase>& PartTwoGenerics()
{
    static const std::vector<GenericCase> cases = {
        {__LINE__, {26006}, "CCmxIDGrowInputBOOL", "CCmxIsValueBOOL(0)", {}, "0"},
        {__LINE__, {26011}, "CCmxIDGrowInputNumber", "CCmxIsValueBCD(\"3\")", {}, "3"},
        {__LINE__, {26014}, "CCmxIDGrowAutoNumber", "0", {}, nullptr},
        {__LINE__,
         {26015, 26016, 26017, 26018, 26019, 26020, 26021, 26022, 26023, 26024, 26025, 26026, 26027, 26028},
         "CCmxIDAlias",
         "S,-1",
         {25981, 25982, 25983, 25985, 25989, 25990, 25993, 25994, 25996, 25999, 26004, 26005, 26007, 26010},
         nullptr},
        {__LINE__, {26552, 26553, 26554}, "CCmxIDAutoSum", "0,-1,S", {26623, 26629, 26670}, nullptr},
        {__LINE__, {26562, 26567, 26572}, "CCmxIDInputGengo", "0", {}, nullptr},
        {__LINE__, {26595, 26601, 26609, 26615, 26639, 26647, 26653, 26656, 26662}, "CCmxIDGrowInputZeroNum",
         "4,0,0,0,1", {}, nullptr},
        {__LINE__,
         {26596, 26597, 26602, 26603, 26610, 26611, 26616, 26617, 26640, 26641, 26648, 26649, 26654, 26655, 26663, 26664},
         "CCmxIDGrowInputZeroNum",
         "2,0,0,0,1",
         {},
         nullptr},
        {__LINE__, {26604, 26642}, "CCmxIDGrowInputNumber", "CCmxIsValueBCD(\"0\")", {}, "0"},
        {__LINE__, {26630, 26671}, "CCmxIDGrowInputNumber", "CCmxIsValueBCD(\"1\")", {}, "1"},
        {__LINE__, {26632, 26673}, "CCmxIDGrowAutoNumber", "0", {}, nullptr},
        {__LINE__, {26699, 26704, 26709}, "CCmxIDInputGengo", "0", {}, nullptr},
        {__LINE__, {26838, 26840, 26842}, "CIDInputNumber", "CCmxIsValueBCD(\"0\")", {}, "0"},
        {__LINE__, {26853, 26854, 26855}, "CCmxIDCalcFlag", "S,CCmxIsValueBCD(1),1", {26866, 26867, 26868}, nullptr},
        {__LINE__, {26866, 26867, 26868}, "CIDInputBOOL", "CCmxIsValueBOOL(0)", {}, "0"},
        {__LINE__, {26875}, "CCmxIDGrowInputNumber", "CCmxIsValueBCD(\"0\")", {}, "0"},
        {__LINE__, {26883}, "CCmxIDGrowAutoNumber", "0", {}, nullptr},
        {__LINE__, {26886}, "CIDInputNumber", "CCmxIsValueBCD(\"0\")", {}, "0"},
        {__LINE__, {26904}, "CCmxIDGrowAutoNumber", "0", {}, nullptr},
    };
    return cases;
}

// The arguments of the case for its k-th ID: S replaced by its source.
std::string ArgumentsOf(const GenericCase& c, std::size_t k)
{
    std::string out = c.arguments;
    const std::size_t s = out.find('S');
    if (s != std::string::npos && k < c.sources.size())
        out.replace(s, 1, std::to_string(c.sources[k]));
    return out;
}

// The value an object holds of its own, as the plain text of an amount (a
// flag as 0 or 1), or "<null>".
std::string OwnValue(CIDObject* o, const std::string& className)
{
    if (className.find("BOOL") != std::string::npos) {
        const CCmxIsValueBOOL v = o->GetBOOLValue();
        return v.IsNull() ? "<null>" : std::to_string(static_cast<int>(v));
    }
    const CCmxIsValueBCD v = o->GetBCDValue();
    return v.IsNull() ? "<null>" : std::string(v.GetString(0x108, -1, -1, -1, 0).GetString());
}

// Checks a generic case of a link against the table and the real parts: a
// generic row of its part, the family's maker-table line with the case's
// class and arguments, made by that part only as exactly its class (a row
// template where the class is a row form) holding the case's constants and
// initial value; the link answers 1 too.
template <class Parts>
void ExpectGenericCase(const GenericCase& c, int part, const std::map<int, Entry>& ids, const Parts& parts,
                       int (*link)(int))
{
    const GenericClass* g = GenericNamed(c.className);
    ASSERT_NE(g, nullptr) << c.className;
    for (std::size_t k = 0; k < c.ids.size(); ++k) {
        const int id = c.ids[k];
        SCOPED_TRACE(testing::Message() << "item " << id << " (case of line " << c.line << ")");
        auto e = ids.find(id);
        ASSERT_NE(e, ids.end());
        EXPECT_TRUE(e->second.generic) << "table line " << e->second.line;
        EXPECT_EQ(e->second.part, part);
        const std::string arguments = ArgumentsOf(c, k);
        const RvGenericMakerRow* maker = RvFindGenericMaker(id);
        ASSERT_NE(maker, nullptr);
        EXPECT_STREQ(maker->className, c.className);
        EXPECT_EQ(maker->arguments, arguments);
        const Entry expected{part, true, c.className, arguments, 0, 0};
        for (std::size_t p = 0; p < std::size(parts); ++p) {
            const int made = kittest::AskPart(parts[p], id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                EXPECT_EQ(std::type_index(typeid(*o)), g->type) << ClassOf(*o);
                EXPECT_EQ(CIDObject::zIsGrowType(id), std::string(c.className).rfind("CCmxIDGrow", 0) == 0 ? 1 : 0);
                ExpectConstants(o, expected, id);
                if (c.initial) {
                    EXPECT_EQ(OwnValue(o, c.className), c.initial);
                }
            });
            EXPECT_EQ(made, static_cast<int>(p) + 1 == part ? 1 : 0) << "part " << p + 1;
        }
        EXPECT_EQ(link(id), 1);
        delete MadeObject(id);
    }
}

// Every generic case of part 2 is made as its sheet gives it, and the table
// holds no other generic row in parts 2 and 3.
TEST_F(ForeignModuleLink, GenericCasesOfPartTwo)
{
    std::set<int> cases;
    for (const GenericCase& c : PartTwoGenerics()) {
        ExpectGenericCase(c, 2, m_Ids, kParts, SetUpForeignModuleObjects);
        cases.insert(c.ids.begin(), c.ids.end());
    }
    EXPECT_EQ(cases.size(), 70u);
    for (const auto& [id, e] : m_Ids) {
        if (e.part > 1 && e.generic) {
            EXPECT_TRUE(cases.count(id)) << "item " << id << " (table line " << e.line << ") is no generic case";
        }
    }
}

// Every own item of the later sheets is an own row of its part, made by that
// part only as exactly its class, a row template where it is a row item; the
// parts hold 430 and 16 of them and no other own row.
TEST_F(ForeignModuleLink, LaterSheetsMakeTheirOwnClasses)
{
    std::set<int> own;
    int inPart[4] = {};
    for (const OwnSheet& sheet : LaterSheets()) {
        for (const OwnItem& item : sheet.items) {
            const std::string className = std::string(sheet.prefix) + item.rest;
            SCOPED_TRACE(testing::Message() << "item " << item.id << " " << className << " (line " << sheet.line << ")");
            EXPECT_TRUE(own.insert(item.id).second) << "listed twice";
            ++inPart[sheet.part];
            auto e = m_Ids.find(item.id);
            ASSERT_NE(e, m_Ids.end());
            EXPECT_FALSE(e->second.generic) << "table line " << e->second.line;
            EXPECT_EQ(e->second.part, sheet.part) << "table line " << e->second.line;
            for (int part = 1; part <= 3; ++part) {
                const int made = Ask(part, item.id, [&](CIDObject* o) {
                    ASSERT_NE(o, nullptr);
                    EXPECT_EQ(ClassOf(*o), className);
                    EXPECT_EQ(CIDObject::zIsGrowType(item.id), IsRowItem(item.id, className) ? 1 : 0);
                });
                EXPECT_EQ(made, part == sheet.part ? 1 : 0) << "part " << part;
            }
        }
    }
    EXPECT_EQ(inPart[2], 430);
    EXPECT_EQ(inPart[3], 16);
    for (const auto& [id, e] : m_Ids) {
        if (e.part > 1 && !e.generic) {
            EXPECT_TRUE(own.count(id)) << "item " << id << " (table line " << e.line << ") is no own item of a sheet";
        }
    }
    // The ends of the parts.
    int first2 = 0, last2 = 0, first3 = 0, last3 = 0;
    for (const auto& [id, e] : m_Ids) {
        int& first = e.part == 2 ? first2 : first3;
        int& last = e.part == 2 ? last2 : last3;
        if (e.part < 2)
            continue;
        first = first ? first : id;
        last = id;
    }
    EXPECT_EQ(first2, 26004);
    EXPECT_EQ(last2, 26947);
    EXPECT_EQ(first3, 26948);
    EXPECT_EQ(last3, 26965);
}

// The ends of parts 2 and 3, the plain items between and around their cases
// (the workpaper summary FZS_0400 is all plain), and the IDs after the
// module: each answers as its case says from each part, and an ID without a
// case allocates nothing.
TEST_F(ForeignModuleLink, LaterSheetsEndsAndGaps)
{
    struct Case {
        int line;
        int id;
        int part;  // 0: no part
        const char* className;
    };
    const Case cases[] = {
        {__LINE__, 26002, 0, nullptr},
        {__LINE__, 26003, 0, nullptr},
        {__LINE__, 26004, 2, "CRvFZS_0300_00310"},
        {__LINE__, 26006, 2, "CCmxIDGrowInputBOOL"},
        {__LINE__, 26029, 0, nullptr},
        {__LINE__, 26055, 0, nullptr},
        {__LINE__, 26056, 2, "CRvFZS_0300_90200"},
        {__LINE__, 26057, 0, nullptr},
        {__LINE__, 26080, 0, nullptr},
        {__LINE__, 26109, 0, nullptr},
        {__LINE__, 26110, 0, nullptr},
        {__LINE__, 26122, 0, nullptr},
        {__LINE__, 26123, 2, "CRvFZS_0500_Meisai_Struct"},
        {__LINE__, 26124, 0, nullptr},
        {__LINE__, 26125, 0, nullptr},
        {__LINE__, 26404, 0, nullptr},
        {__LINE__, 26405, 2, "CRvFZS_0900_00030"},
        {__LINE__, 26469, 2, "CRvFZS_0900_00690"},
        {__LINE__, 26470, 0, nullptr},
        {__LINE__, 26504, 0, nullptr},
        {__LINE__, 26551, 0, nullptr},
        {__LINE__, 26552, 2, "CCmxIDAutoSum"},
        {__LINE__, 26843, 0, nullptr},
        {__LINE__, 26947, 2, "CRvFZS_1600_00250"},
        {__LINE__, 26948, 3, "CRvFZS_1600_00260"},
        {__LINE__, 26955, 3, "CRvFZS_1600_00350"},
        {__LINE__, 26956, 0, nullptr},
        {__LINE__, 26957, 0, nullptr},
        {__LINE__, 26958, 3, "CRvFZS_5XX0_00010"},
        {__LINE__, 26965, 3, "CRvFZS_5XX0_00180"},
        {__LINE__, 26966, 0, nullptr},
        {__LINE__, 26986, 0, nullptr},
        {__LINE__, 26987, 0, nullptr},
        {__LINE__, 26988, 0, nullptr},
        {__LINE__, 27155, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(m_Ids.count(c.id), c.part ? 1u : 0u);
        for (int part = 1; part <= 3; ++part) {
            const long before = AllocationCount();
            const int made = Ask(part, c.id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                if (!c.className) {
                    ADD_FAILURE() << "made " << ClassOf(*o);
                } else if (const GenericClass* g = GenericNamed(c.className)) {
                    EXPECT_EQ(std::type_index(typeid(*o)), g->type) << ClassOf(*o);
                } else {
                    EXPECT_EQ(ClassOf(*o), c.className);
                }
            });
            EXPECT_EQ(made, part == c.part ? 1 : 0) << "part " << part;
            if (!made) {
                EXPECT_EQ(AllocationCount(), before) << "part " << part;
            }
        }
        EXPECT_EQ(SetUpForeignModuleObjects(c.id), c.part ? 1 : 0);
        if (c.part)
            delete MadeObject(c.id);
    }
}

// The generic items of the later sheets at work.
class ForeignModuleLinkItems : public kittest::LinkItemsTest {
protected:
    static std::string Amount(int id, int row) { return kittest::Plain(CIDObject::zGetBCDValue(id, row)); }
    static std::string Text(int id, int row)
    {
        const CCmxIsValueString v = CIDObject::zGetStringValue(id, row);
        return v.IsNull() ? "<null>" : std::string(v.GetString());
    }
    static void Make(std::initializer_list<int> ids)
    {
        for (int id : ids)
            ASSERT_EQ(SetUpForeignModuleObjects(id), 1) << id;
    }
};

// The alias view 26015 to 26028 shows, in order, 25981, 25982, 25983, 25985,
// 25989, 25990, 25993, 25994, 25996, 25999, 26004, 26005, 26007 and 26010 of
// the first compensation row (the sources stand in as row texts here).
TEST_F(ForeignModuleLinkItems, TheAliasesShowTheFirstRowOfTheirSources)
{
    const int sources[] = {25981, 25982, 25983, 25985, 25989, 25990, 25993,
                           25994, 25996, 25999, 26004, 26005, 26007, 26010};
    for (int source : sources) {
        new CCmxIDGrowInputString(source);
        CIDObject::zSetArraySize(source, 2);
        CIDObject::zSetStringValue(source, 0, CCmxIsValueString(CString(("first " + std::to_string(source)).c_str())));
        CIDObject::zSetStringValue(source, 1, CCmxIsValueString(CString(("second " + std::to_string(source)).c_str())));
    }
    for (int alias = 26015; alias <= 26028; ++alias)
        Make({alias});
    CIDObject::zCalcAll();
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(26015 + k);
        EXPECT_EQ(CIDObject::zIsGrowType(26015 + k), 0);
        EXPECT_EQ(Text(26015 + k, 0), "first " + std::to_string(sources[k]));
    }
    CIDObject::zSetStringValue(25999, 0, CCmxIsValueString(CString("changed")));
    CIDObject::zCalcAll();
    EXPECT_EQ(Text(26024, 0), "changed");
}

// The flags 26853 to 26855 of the non-resident return are 1 while the
// boolean input of the same position, 26866 to 26868, is TRUE, else 0.
TEST_F(ForeignModuleLinkItems, TheFlagsFollowTheirBooleanInputs)
{
    Make({26853, 26854, 26855, 26866, 26867, 26868});
    CIDObject::zCalcAll();
    for (int flag : {26853, 26854, 26855})
        EXPECT_EQ(Amount(flag, 0), "0") << flag;
    struct Case {
        int line;
        int input;
        int value;
        const char* flags[3];
    };
    const Case cases[] = {
        {__LINE__, 26866, 1, {"1", "0", "0"}},
        {__LINE__, 26868, 1, {"1", "0", "1"}},
        {__LINE__, 26866, 0, {"0", "0", "1"}},
        {__LINE__, 26867, 1, {"0", "1", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CIDObject::zSetBOOLValue(c.input, 0, CCmxIsValueBOOL(c.value));
        CIDObject::zCalcAll();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Amount(26853 + k, 0), c.flags[k]) << 26853 + k;
    }
}

// The yen totals of the foreign taxes sum their row amounts over every row:
// 26552 over 26623, 26554 over 26670 (the row amounts stand in as row
// numbers here).
TEST_F(ForeignModuleLinkItems, TheTotalsSumTheirRows)
{
    Make({26552, 26554});
    for (int source : {26623, 26670}) {
        new CCmxIDGrowInputNumber(source);
        CIDObject::zSetArraySize(source, 3);
    }
    CIDObject::zSetBCDValue(26623, 0, CCmxIsValueBCD(100));
    CIDObject::zSetBCDValue(26623, 2, CCmxIsValueBCD(250));
    CIDObject::zSetBCDValue(26670, 1, CCmxIsValueBCD("12.5"));
    CIDObject::zCalcAll();
    EXPECT_EQ(Amount(26552, 0), "350");
    EXPECT_EQ(Amount(26554, 0), "12.5");
    CIDObject::zSetBCDValue(26623, 1, CCmxIsValueBCD(50));
    CIDObject::zCalcAll();
    EXPECT_EQ(Amount(26552, 0), "400");
}

// --- the foreign-source income link ----------------------------------------------------------

// The own classes of the two foreign-source income sheets.
const std::vector<OwnSheet>& ForeignSourceSheets()
{
    static const std::vector<OwnSheet> sheets = {
        {__LINE__, 1, "CRvFES_0100_",
         {{26988, "00790"}, {26990, "00050"}, {26993, "00080"}, {26996, "00110"}, {26997, "00120"},
          {27000, "00150"}, {27001, "00160"}, {27004, "00190"}, {27005, "00200"}, {27008, "00230"},
          {27009, "00240"}, {27011, "00260"}, {27012, "KotekiCalc"}, {27013, "00270"}, {27016, "00830"},
          {27019, "00300"}, {27022, "00330"}, {27023, "00340"}, {27026, "00370"}, {27027, "00380"},
          {27030, "00410"}, {27033, "00440"}, {27034, "00450"}, {27037, "00480"}, {27038, "00490"},
          {27041, "00520"}, {27042, "00530"}, {27045, "00560"}, {27046, "00570"}, {27049, "00600"},
          {27050, "00610"}, {27053, "00640"}, {27056, "00670"}, {27057, "00680"}, {27059, "00700"},
          {27062, "00730"}, {27065, "00760"}, {27066, "00770"}}},
        {__LINE__, 1, "CRvFES_0200_",
         {{27070, "00450"}, {27075, "00030"}, {27076, "00040"}, {27077, "00050"}, {27078, "00060"},
          {27079, "00070"}, {27081, "00090"}, {27082, "00100"}, {27084, "00120"}, {27085, "00130"},
          {27086, "00140"}, {27087, "00150"}, {27088, "00160"}, {27089, "00170"}, {27090, "00180"},
          {27091, "00190"}, {27092, "00200"}, {27095, "00230"}, {27096, "00240"}, {27097, "00250"},
          {27101, "00290"}, {27102, "00470"}, {27108, "00370"}, {27109, "00380"}, {27110, "00390"},
          {27111, "00400"}, {27112, "00410"}, {27113, "00420"}, {27114, "00430"}, {27115, "00440"},
          {27149, "Print1_Struct"}, {27154, "Print2_Struct"}}},
    };
    return sheets;
}

// The five generic cases of the payment form: the eras of its two date
// groups and its three choices.
const std::vector<GenericCase>& ForeignSourceGenerics()
{
    static const std::vector<GenericCase> cases = {
        {__LINE__, {27071, 27103}, "CCmxIDInputGengo", "0", {}, nullptr},
        {__LINE__, {27080, 27094, 27107}, "CIDInputNumber", "CCmxIsValueBCD(\"0\")", {}, "0"},
    };
    return cases;
}

const Part kIncomeParts[1] = {SetUpForeignIncomeObjects1};

class ForeignIncomeLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetIDExceptionMode(0);
        ASSERT_NO_FATAL_FAILURE(kittest::ReadLinkParts("RvForeignIncomeLink.parts", m_File));
        for (const RvPartsRow& r : m_File.rows)
            for (const RvPartsId& x : r.ids)
                m_Ids[x.id] = {r.part, r.generic, r.className, "", r.line, r.block};
    }
    void TearDown() override { CIDObject::zInitializeIDObject(); }

    RvPartsFile m_File;
    std::map<int, Entry> m_Ids;
};

// The 75 cases of the one part: 70 own classes, exactly as the sheets name
// them (the print row groups are row templates), and 5 generic items; the
// link answers 1 for each, and the table holds nothing else.
TEST_F(ForeignIncomeLink, EachCaseIsMadeAsTheSheetsSay)
{
    ASSERT_EQ(m_File.link, "SetUpForeignIncomeObjects");
    std::set<int> cases;
    for (const OwnSheet& sheet : ForeignSourceSheets()) {
        for (const OwnItem& item : sheet.items) {
            const std::string className = std::string(sheet.prefix) + item.rest;
            SCOPED_TRACE(testing::Message() << "item " << item.id << " " << className << " (line " << sheet.line << ")");
            EXPECT_TRUE(cases.insert(item.id).second) << "listed twice";
            auto e = m_Ids.find(item.id);
            ASSERT_NE(e, m_Ids.end());
            EXPECT_FALSE(e->second.generic) << "table line " << e->second.line;
            EXPECT_EQ(e->second.part, 1);
            const int made = kittest::AskPart(SetUpForeignIncomeObjects1, item.id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                EXPECT_EQ(ClassOf(*o), className);
                EXPECT_EQ(CIDObject::zIsGrowType(item.id), IsRowItem(item.id, className) ? 1 : 0);
            });
            EXPECT_EQ(made, 1);
            EXPECT_EQ(SetUpForeignIncomeObjects(item.id), 1);
            delete MadeObject(item.id);
        }
    }
    EXPECT_EQ(cases.size(), 70u);
    for (const GenericCase& c : ForeignSourceGenerics()) {
        ExpectGenericCase(c, 1, m_Ids, kIncomeParts, SetUpForeignIncomeObjects);
        cases.insert(c.ids.begin(), c.ids.end());
    }
    EXPECT_EQ(cases.size(), 75u);
    EXPECT_EQ(m_Ids.size(), 75u);
    for (const auto& [id, e] : m_Ids)
        EXPECT_TRUE(cases.count(id)) << "item " << id << " (table line " << e.line << ") is no case of the sheets";
}

// The ends of the sheets, the plain inputs between and around their cases,
// and the IDs around the link: an ID without a case answers 0 from the part
// and the link and allocates nothing.
TEST_F(ForeignIncomeLink, EndsGapsAndPlainInputs)
{
    struct Case {
        int line;
        int id;
        const char* className;  // null: no case
    };
    const Case cases[] = {
        {__LINE__, 26986, nullptr},
        {__LINE__, 26987, nullptr},
        {__LINE__, 26988, "CRvFES_0100_00790"},
        {__LINE__, 26989, nullptr},
        {__LINE__, 26990, "CRvFES_0100_00050"},
        {__LINE__, 27066, "CRvFES_0100_00770"},
        {__LINE__, 27067, nullptr},
        {__LINE__, 27068, nullptr},
        {__LINE__, 27069, nullptr},
        {__LINE__, 27070, "CRvFES_0200_00450"},
        {__LINE__, 27071, "CCmxIDInputGengo"},
        {__LINE__, 27072, nullptr},
        {__LINE__, 27148, nullptr},
        {__LINE__, 27149, "CRvFES_0200_Print1_Struct"},
        {__LINE__, 27153, nullptr},
        {__LINE__, 27154, "CRvFES_0200_Print2_Struct"},
        {__LINE__, 27155, nullptr},
        {__LINE__, 26004, nullptr},
        {__LINE__, 0, nullptr},
        {__LINE__, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(m_Ids.count(c.id), c.className ? 1u : 0u);
        long before = AllocationCount();
        const int made = kittest::AskPart(SetUpForeignIncomeObjects1, c.id, [&](CIDObject* o) {
            ASSERT_NE(o, nullptr);
            if (!c.className) {
                ADD_FAILURE() << "made " << ClassOf(*o);
            } else if (const GenericClass* g = GenericNamed(c.className)) {
                EXPECT_EQ(std::type_index(typeid(*o)), g->type) << ClassOf(*o);
            } else {
                EXPECT_EQ(ClassOf(*o), c.className);
            }
        });
        EXPECT_EQ(made, c.className ? 1 : 0);
        if (!made) {
            EXPECT_EQ(AllocationCount(), before);
        }
        before = AllocationCount();
        EXPECT_EQ(SetUpForeignIncomeObjects(c.id), c.className ? 1 : 0);
        if (c.className) {
            delete MadeObject(c.id);
        } else {
            EXPECT_EQ(AllocationCount(), before);
        }
        // No module part answers for an ID of the foreign-source sheets.
        if (c.id >= 26987) {
            EXPECT_EQ(SetUpForeignModuleObjects(c.id), 0);
        }
    }
}

// A constructor that throws inside the module's parts 2 and 3 or the
// foreign-source link: the exception comes out of the link, and nothing of
// the object stays in the registry. Every allocation of the construction (an
// own class with its reads, a row template, a generic item with its constants
// or initial value) is made to fail in turn, until one runs through; then the
// item is made.
TEST_F(ForeignModuleLink, AThrowingConstructorPassesAndLeavesNothing)
{
    struct Case {
        int line;
        int id;
        int (*link)(int);
    };
    const Case cases[] = {
        {__LINE__, 26004, SetUpForeignModuleObjects},  // part 2: an own class
        {__LINE__, 26123, SetUpForeignModuleObjects},  // part 2: a row template
        {__LINE__, 26552, SetUpForeignModuleObjects},  // part 2: a sum with its source
        {__LINE__, 26948, SetUpForeignModuleObjects},  // part 3: an own class
        {__LINE__, 26958, SetUpForeignModuleObjects},  // part 3: a notice's own class
        {__LINE__, 26988, SetUpForeignIncomeObjects},  // an own class
        {__LINE__, 27149, SetUpForeignIncomeObjects},  // a print row template
        {__LINE__, 27080, SetUpForeignIncomeObjects},  // a choice with its initial value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.id << " (line " << c.line << ")");
        kittest::ExpectFailedAllocationsLeaveNothing(c.link, c.id);
    }
}

}  // namespace
