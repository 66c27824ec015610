// The statement link: its four switch parts answer exactly for the IDs of
// their rows of the link-parts table, each ID from its own part only, and
// make there the item of the row's class (an own class of the row's family,
// or the generic class with the row's constants).
#include <gtest/gtest.h>

#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/tests/fixtures/RvLinkTestKit.h"
#include "DataModel/factory/RvGenericMakersTable.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"
#include "DataModel/factory/RvLinkPartsReader.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

using kittest::ClassOf;
using kittest::GenericNamed;
using kittest::MadeObject;

typedef int (*Part)(int);
const Part kParts[4] = {SetUpStatementObjects1, SetUpStatementObjects2, SetUpStatementObjects3,
                        SetUpStatementObjects4};

// The whole-number arguments of a row (ID+k read as the row's ID plus k).
std::vector<int> Numbers(const std::string& arguments, int id)
{
    std::vector<int> out;
    std::stringstream in(arguments);
    std::string word;
    while (std::getline(in, word, ',')) {
        std::string w;
        for (char c : word)
            if (c != ' ')
                w += c;
        if (w.rfind("ID+", 0) == 0)
            out.push_back(id + std::atoi(w.c_str() + 3));
        else
            out.push_back(std::atoi(w.c_str()));
    }
    return out;
}

struct Entry {
    int part;
    bool generic;
    std::string className;
    std::vector<std::string> excluded;
    std::string arguments;
    int line;
};

// A generic item of the table with the class and constants of its family's
// maker-table line (a row of the table names only the ID).
Entry GenericEntry(const RvPartsRow& r, int id)
{
    if (const RvGenericMakerRow* g = RvFindGenericMaker(id))
        return {r.part, true, g->className, {}, g->arguments, r.line};
    ADD_FAILURE() << "item " << id << " of a generic row has no maker-table line";
    return {r.part, true, "", {}, "", r.line};
}

class StatementLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetIDExceptionMode(0);
        ASSERT_NO_FATAL_FAILURE(kittest::ReadLinkParts("RvStatementLink.parts", m_File));
        for (const RvPartsRow& r : m_File.rows)
            for (const RvPartsId& x : r.ids)
                m_Ids[x.id] = r.generic ? GenericEntry(r, x.id) : Entry{r.part, false, r.className, r.excluded, "", r.line};
    }
    void TearDown() override { CIDObject::zInitializeIDObject(); }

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

// Every ID of the table answers 1 from its own part only and is made of the
// row's class, a generic item of its maker-table line's class with that
// line's constants; the link answers 1 for it too.
TEST_F(StatementLink, EachIdIsMadeByItsPartOnlyAsItsRowSays)
{
    ASSERT_EQ(m_File.link, "SetUpStatementObjects");
    for (const auto& [id, e] : m_Ids) {
        SCOPED_TRACE(testing::Message() << "item " << id << " (table line " << e.line << ")");
        for (int part = 1; part <= 4; ++part) {
            const int made = Ask(part, id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                const std::string c = ClassOf(*o);
                if (!e.generic) {
                    EXPECT_EQ(c.rfind(e.className, 0), 0u) << c;
                    for (const std::string& x : e.excluded)
                        EXPECT_NE(c.rfind(x, 0), 0u) << c;
                    EXPECT_EQ(c.rfind("CCmxID", 0), std::string::npos) << c;
                    return;
                }
                // A repeating item takes the row form of the named class.
                const kittest::GenericClass* g = GenericNamed(e.className);
                ASSERT_NE(g, nullptr) << e.className;
                const std::type_index made(typeid(*o));
                if (made != g->type) {
                    EXPECT_EQ(made, g->rowForm) << c;
                    EXPECT_EQ(CIDObject::zIsGrowType(id), 1);
                }
                const std::vector<int> n = Numbers(e.arguments, id);
                if (auto* z = dynamic_cast<CCmxIDInputZeroNum*>(o)) {
                    ASSERT_GE(n.size(), 5u);
                    EXPECT_EQ(z->GetIntegerFigure(), n[0]);
                    EXPECT_EQ(z->GetDecimalFigure(), n[1]);
                    EXPECT_EQ(z->GetLastWord(), n.size() == 7 ? n[6] : 0);
                } else if (auto* era = dynamic_cast<CCmxIDInputGengo*>(o)) {
                    ASSERT_EQ(n.size(), 1u);
                    EXPECT_EQ(era->GetStringType(), n[0]);
                } else if (auto* a = dynamic_cast<CCmxIDAutoNumber*>(o)) {
                    ASSERT_EQ(n.size(), 1u);
                    EXPECT_EQ(a->GetOffset(), n[0]);
                } else if (auto* s = dynamic_cast<CCmxIDAutoSum*>(o)) {
                    ASSERT_EQ(n.size(), 3u);
                    EXPECT_EQ(s->GetFirstRow(), n[0]);
                    EXPECT_EQ(s->GetEndRow(), n[1]);
                    EXPECT_EQ(s->GetSourceID(), n[2]);
                } else if (auto* d = dynamic_cast<CCmxIDDisable*>(o)) {
                    ASSERT_EQ(n.size(), 3u);
                    EXPECT_EQ(d->GetControlID(), n[0]);
                    EXPECT_EQ(d->GetTargetID(), n[1]);
                    EXPECT_EQ(d->GetFlag(), n[2]);
                } else if (auto* v = dynamic_cast<CCmxIDValueNumber*>(o)) {
                    ASSERT_EQ(n.size(), 1u);
                    EXPECT_EQ(v->GetSourceID(), n[0]);
                } else if (auto* date = dynamic_cast<CCmxIDGroupDate*>(o)) {
                    ASSERT_EQ(n.size(), 4u);
                    const CCmxIDDateParts& p = date->GetDateParts();
                    EXPECT_EQ(p.GetEraID(), n[0]);
                    EXPECT_EQ(p.GetYearID(), n[1]);
                    EXPECT_EQ(p.GetMonthID(), n[2]);
                    EXPECT_EQ(p.GetDayID(), n[3]);
                } else if (e.className == "CIDInputNumber" || e.className == "CCmxIDGrowInputNumber") {
                    EXPECT_EQ(e.arguments, "CCmxIsValueBCD(\"0\")");
                    if (!CIDObject::zIsGrowType(id)) {
                        const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, 0);
                        EXPECT_FALSE(value.IsNull());
                        EXPECT_EQ(value.GetInt(), 0);
                    }
                } else if (e.className == "CIDInputBOOL" || e.className == "CCmxIDGrowInputBOOL") {
                    const int flag = e.arguments == "CCmxIsValueBOOL(1)" ? 1 : 0;
                    EXPECT_TRUE(flag == 1 || e.arguments == "CCmxIsValueBOOL(0)") << e.arguments;
                    if (!CIDObject::zIsGrowType(id)) {
                        const CCmxIsValueBOOL value = CIDObject::zGetBOOLValue(id, 0);
                        EXPECT_FALSE(value.IsNull());
                        EXPECT_EQ(static_cast<int>(value), flag);
                    }
                } else {
                    ADD_FAILURE() << "no check for the class " << c;
                }
            });
            EXPECT_EQ(made, part == e.part ? 1 : 0) << "part " << part;
        }
        EXPECT_EQ(SetUpStatementObjects(id), 1);
        delete MadeObject(id);
    }
}

// The sizes of the parts and their splits into own classes and generic
// items: 500, 500, 500 and 400 cases, with the date parts of the rental
// dates made by their own classes (part 1: the lease dates' 8 parts for 2
// generic eras, part 2: 16 for 4, part 4: 8 for 2).
TEST_F(StatementLink, PartsHoldTheirCases)
{
    struct Case {
        int line;
        int part;
        int own;
        int generic;
    };
    const Case cases[] = {
        {__LINE__, 1, 419 + 8, 81 - 2},
        {__LINE__, 2, 411 + 16, 89 - 4},
        {__LINE__, 3, 428, 72},
        {__LINE__, 4, 320 + 8, 80 - 2},
    };
    int all = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        int own = 0, generic = 0;
        for (const auto& [id, e] : m_Ids)
            if (e.part == c.part)
                ++(e.generic ? generic : own);
        EXPECT_EQ(own, c.own);
        EXPECT_EQ(generic, c.generic);
        all += own + generic;
    }
    EXPECT_EQ(all, 1900 + 24);
    EXPECT_EQ(m_Ids.begin()->first, 3591);
    EXPECT_EQ(m_Ids.rbegin()->first, 7533);
}

// The cuts between the parts, the ends of the range and plain inputs of the
// blocks.
TEST_F(StatementLink, CutsEndsAndPlainInputs)
{
    struct Case {
        int line;
        int id;
        int part;  // 0: no part
        const char* className;
    };
    const Case cases[] = {
        {__LINE__, 3591, 1, "CCmxIDGrowInputZeroNum"},
        {__LINE__, 3771, 1, "CCmxIDInputZeroNum"},
        {__LINE__, 6436, 1, nullptr},
        {__LINE__, 6438, 2, nullptr},
        {__LINE__, 5909, 2, "CRvKUTE_IA1_00040"},
        {__LINE__, 5910, 2, "CRvKUTE_IA1_00050"},
        {__LINE__, 5911, 3, "CRvKUTE_IA1_00060"},
        {__LINE__, 5518, 3, nullptr},
        {__LINE__, 5519, 4, nullptr},
        {__LINE__, 7533, 4, "CRvKUTE_KCT_Meisai_B_Struct"},
        {__LINE__, 3596, 1, "CRvGenkaEiMei_Date"},
        {__LINE__, 3875, 1, "CRvKUAI_010_00010_Prn"},
        {__LINE__, 4029, 1, "CRvKUAI_020_21550"},
        {__LINE__, 3590, 0, nullptr},
        {__LINE__, 7534, 0, nullptr},
        {__LINE__, 0, 0, nullptr},
        {__LINE__, -1, 0, nullptr},
        {__LINE__, 3592, 0, nullptr},
        {__LINE__, 4035, 0, nullptr},
        {__LINE__, 6010, 0, nullptr},
        {__LINE__, 6437, 0, nullptr},
        {__LINE__, 7520, 0, nullptr},
        {__LINE__, 7521, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (int part = 1; part <= 4; ++part) {
            const int made = Ask(part, c.id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                if (c.className) {
                    EXPECT_EQ(ClassOf(*o), c.className);
                }
            });
            EXPECT_EQ(made, part == c.part ? 1 : 0) << "part " << part;
        }
        EXPECT_EQ(SetUpStatementObjects(c.id), c.part ? 1 : 0);
        if (c.part)
            delete MadeObject(c.id);
    }
}

// Asking twice builds two objects: the link does not look for the first.
TEST_F(StatementLink, AskingTwiceBuildsTwoObjects)
{
    ASSERT_EQ(SetUpStatementObjects(5911), 1);
    CIDObject* first = MadeObject(5911);
    ASSERT_NE(first, nullptr);
    delete first;
    ASSERT_EQ(SetUpStatementObjects(5911), 1);
    CIDObject* second = MadeObject(5911);
    ASSERT_NE(second, nullptr);
    delete second;
}

// Single generic items at work.
class StatementLinkItems : public kittest::LinkItemsTest {
protected:
    static std::string Amount(int id, int row)
    {
        const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, row);
        return v.IsNull() ? "<null>" : std::to_string(v.GetInt());
    }
};

// 6011 stands for the box of 6012 while its switch 6026 is not TRUE: it reads
// as 6012's amount.
TEST_F(StatementLinkItems, ADisableItemReadsAsItsTargetsAmount)
{
    for (int id : {6026, 6011})
        ASSERT_EQ(SetUpStatementObjects(id), 1) << id;
    new CIDInputNumber(6012);  // the target as a plain amount
    CIDObject::zSetBCDValue(6012, 0, CCmxIsValueBCD(123456));
    EXPECT_EQ(Amount(6011, 0), "123456");
    auto* d = dynamic_cast<CCmxIDDisable*>(CIDObject::zGetIDObject(6011, 0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetControlID(), 6026);
    EXPECT_EQ(d->GetTargetID(), 6012);
}

// The row total 7505 sums the rows of 7520: null with no rows.
TEST_F(StatementLinkItems, AColumnTotalSumsTheRows)
{
    new CCmxIDGrowInputNumber(7520);
    ASSERT_EQ(SetUpStatementObjects(7505), 1);
    CIDObject::zCalcAll();
    EXPECT_EQ(Amount(7505, 0), "<null>");
    CIDObject::zSetArraySize(7520, 3);
    CIDObject::zSetBCDValue(7520, 0, CCmxIsValueBCD(1000));
    CIDObject::zSetBCDValue(7520, 2, CCmxIsValueBCD(250));
    CIDObject::zCalcAll();
    EXPECT_EQ(Amount(7505, 0), "1250");
}

// 3823 is the companion of the key money 3822 of the rental rows.
TEST_F(StatementLinkItems, AFeeCompanionNamesItsAmount)
{
    ASSERT_EQ(SetUpStatementObjects(3823), 1);
    auto* v = dynamic_cast<CCmxIDGrowValueNumber*>(CIDObject::zGetGrowIDObject(3823));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetSourceID(), 3822);
    EXPECT_EQ(CIDObject::zIsGrowType(3823), 1);
}

// 4336 is the date of the rental row over its era 4337, year 4338, month
// 4339 and day 4340.
TEST_F(StatementLinkItems, ARowDateJoinsItsParts)
{
    ASSERT_EQ(SetUpStatementObjects(4336), 1);
    auto* date = dynamic_cast<CCmxIDGroupDate*>(MadeObject(4336));
    ASSERT_NE(date, nullptr);
    const CCmxIDDateParts& p = date->GetDateParts();
    EXPECT_EQ(p.GetEraID(), 4337);
    EXPECT_EQ(p.GetYearID(), 4338);
    EXPECT_EQ(p.GetMonthID(), 4339);
    EXPECT_EQ(p.GetDayID(), 4340);
}

}  // namespace
