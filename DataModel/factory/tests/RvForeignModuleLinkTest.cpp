// The foreign module's link: its first switch part answers exactly for the
// IDs of its rows of the link-parts table and makes there the item of the
// row's class (an own class of the row's family, or the generic class with
// the constants of its maker-table line); the other two parts have no rows
// yet and answer 0.
#include <gtest/gtest.h>

#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/factory/RvGenericMakersTable.h"
#include "DataModel/factory/RvLinkPartsReader.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

using kittest::MadeObject;
using kittest::ClassOf;

typedef int (*Part)(int);
const Part kParts[3] = {SetUpForeignModuleObjects1, SetUpForeignModuleObjects2, SetUpForeignModuleObjects3};

// The generic classes the module's part makes, with the constant arguments
// each may take (in the maker table's form: blanks removed, the source item
// as its number), and the row form of a single-value class.
struct Generic {
    const char* name;
    std::type_index type;
    std::type_index rowForm;
    std::vector<std::string> forms;  // empty: checked by the class's own test below
};
const std::vector<Generic>& Generics()
{
    static const std::vector<Generic> g = {
        {"CIDInputBOOL", typeid(CIDInputBOOL), typeid(CCmxIDGrowInputBOOL),
         {"CCmxIsValueBOOL(0)", "CCmxIsValueBOOL(1)"}},
        {"CIDInputNumber", typeid(CIDInputNumber), typeid(CCmxIDGrowInputNumber),
         {"CCmxIsValueBCD(\"0\")", "CCmxIsValueBCD(\"1\")", "CCmxIsValueBCD(\"3\")"}},
        {"CCmxIDInputZeroNum", typeid(CCmxIDInputZeroNum), typeid(CCmxIDGrowInputZeroNum),
         {"2,0,0,0,1,0,0", "4,0,0,0,1,0,0"}},
        {"CCmxIDGrowInputZeroNum", typeid(CCmxIDGrowInputZeroNum), typeid(CCmxIDGrowInputZeroNum),
         {"2,0,0,0,1", "4,0,0,0,1", "3,4,1,0,1"}},
        {"CCmxIDGrowInputNumber", typeid(CCmxIDGrowInputNumber), typeid(CCmxIDGrowInputNumber),
         {"CCmxIsValueBCD(\"0\")", "CCmxIsValueBCD(\"1\")", "CCmxIsValueBCD(\"3\")"}},
        {"CCmxIDGrowInputBOOL", typeid(CCmxIDGrowInputBOOL), typeid(CCmxIDGrowInputBOOL),
         {"CCmxIsValueBOOL(0)", "CCmxIsValueBOOL(1)"}},
        {"CCmxIDGrowAutoNumber", typeid(CCmxIDGrowAutoNumber), typeid(CCmxIDGrowAutoNumber), {"0"}},
        {"CCmxIDCalcFlag", typeid(CCmxIDCalcFlag), typeid(CCmxIDCalcFlag), {}},
        {"CCmxIDAutoSum", typeid(CCmxIDAutoSum), typeid(CCmxIDAutoSum), {}},
        {"CCmxIDInputGengo", typeid(CCmxIDInputGengo), typeid(CCmxIDGrowInputGengo), {"0"}},
        {"CCmxIDAutoNumber", typeid(CCmxIDAutoNumber), typeid(CCmxIDGrowAutoNumber), {"0"}},
    };
    return g;
}

const Generic* GenericNamed(const std::string& name)
{
    for (const Generic& g : Generics())
        if (name == g.name)
            return &g;
    return nullptr;
}

// The comma-separated words of the arguments.
std::vector<std::string> Words(const std::string& arguments)
{
    std::vector<std::string> out;
    std::stringstream in(arguments);
    std::string word;
    while (std::getline(in, word, ','))
        out.push_back(word);
    return out;
}

struct Entry {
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
        const std::string path = std::string(VANTA_LINK_PARTS_DIR) + "/RvForeignModuleLink.parts";
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> errors;
        ASSERT_TRUE(RvReadParts(path, text.str(), m_File, errors)) << (errors.empty() ? "" : errors.front());
        for (const RvPartsRow& r : m_File.rows) {
            EXPECT_EQ(r.part, 1) << "table line " << r.line;
            for (const RvPartsId& x : r.ids) {
                if (!r.generic) {
                    m_Ids[x.id] = {false, r.className, "", r.line, r.block};
                } else if (const RvGenericMakerRow* g = RvFindGenericMaker(x.id)) {
                    m_Ids[x.id] = {true, g->className, g->arguments, r.line, r.block};
                } else {
                    ADD_FAILURE() << "item " << x.id << " of a generic row has no maker-table line";
                }
            }
        }
    }
    void TearDown() override { CIDObject::zInitializeIDObject(); }

    // Asks one part for the ID; what it made is checked by check and then
    // deleted.
    template <class Check>
    int Ask(int part, int id, Check check)
    {
        const int made = kParts[part - 1](id);
        if (made) {
            CIDObject* o = MadeObject(id);
            check(o);
            delete o;
        }
        return made;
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

// Every ID of the table answers 1 from part 1 only, made of its row's class:
// an own class of the row's prefix, or the generic class of its maker-table
// line, with constants of a form the module's generic items take; the link
// answers 1 for it too.
TEST_F(ForeignModuleLink, EachIdIsMadeByPartOneAsItsRowSays)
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
                const Generic* g = GenericNamed(e.className);
                ASSERT_NE(g, nullptr) << e.className;
                const std::type_index made(typeid(*o));
                if (made != g->type) {
                    EXPECT_EQ(made, g->rowForm) << c;
                    EXPECT_EQ(CIDObject::zIsGrowType(id), 1);
                }
                if (!g->forms.empty()) {
                    bool known = false;
                    for (const std::string& f : g->forms)
                        known = known || f == e.arguments;
                    EXPECT_TRUE(known) << e.className << "(" << e.arguments << ")";
                }
                ExpectConstants(o, e, id);
            });
            EXPECT_EQ(made, part == 1 ? 1 : 0) << "part " << part;
        }
        EXPECT_EQ(SetUpForeignModuleObjects(id), 1);
        delete MadeObject(id);
    }
}

// The blocks of part 1 and their own classes and generic items, counted from
// the table; then the cases of each generic class.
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
    std::set<int> tableBlocks;
    for (const auto& [id, e] : m_Ids)
        tableBlocks.insert(e.block);
    EXPECT_EQ(tableBlocks.size(), std::size(blocks));
    int own = 0, generic = 0;
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.line);
        int o = 0, g = 0;
        std::set<int> inBlock;
        for (const auto& [id, e] : m_Ids)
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
    EXPECT_EQ(m_Ids.size(), 500u);
    EXPECT_EQ(m_Ids.begin()->first, 25262);
    EXPECT_EQ(m_Ids.rbegin()->first, 26001);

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
    for (const auto& [id, e] : m_Ids)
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
    for (const auto& [id, e] : m_Ids)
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
                if (const Generic* g = c.className ? GenericNamed(c.className) : nullptr) {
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

}  // namespace
