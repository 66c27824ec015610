// The foreign-sheet link and its two switch parts, checked against the table
// of which IDs each part makes (DataModel/factory/RvForeignSheetLink.parts,
// read here at run time with the build's own reader) and against the
// factory's own cases written out below: every ID of a row is made by its
// part only, an own class of its form's family or the generic class with the
// constants the factory gives it; the blocks of the forms and the parts'
// sizes; the ends, gaps and plain inputs; single generic items at work.
#include <gtest/gtest.h>

#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvGenericMakersTable.h"
#include "DataModel/factory/RvLinkPartsReader.h"
#include "DataModel/tests/fixtures/RvLinkTestKit.h"
#include "DataModel/tests/fixtures/AllocationCounter.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include <cctype>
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
using kittest::GenericType;
using kittest::MadeObject;
using kittest::Words;

using Part = int (*)(int);
const Part kParts[2] = {SetUpForeignSheetObjects1, SetUpForeignSheetObjects2};

// One ID of the table: its part and row.
struct Entry {
    int part;
    bool generic;
    std::string prefix;  // own rows: the row's class prefix
    int line;
};

// The generic cases of the factory, a row for the IDs that share class and
// arguments: the arguments after the item ID in the maker-table form (blanks
// removed, a source item as its number; ID+k and ID-k stand for the case's
// own ID plus or minus k).
struct GenericCase {
    int line;
    int part;
    std::vector<int> ids;
    const char* className;
    const char* arguments;
};
const std::vector<GenericCase>& GenericCases()
{
    static const std::vector<GenericCase> cases = {
        {__LINE__, 1, {3327, 3328, 24810}, "CIDInputBOOL", "CCmxIsValueBOOL(0)"},
        {__LINE__, 1, {24130}, "CCmxIDInputZeroNum", "4,0,1,0,1,0,0"},
        {__LINE__, 1, {24131, 24132}, "CCmxIDInputZeroNum", "2,0,1,0,1,0,0"},
        {__LINE__, 1, {24136}, "CCmxIDCalcFlag", "24135,CCmxIsValueBCD(1),1"},
        {__LINE__, 1, {24137}, "CCmxIDCalcFlag", "24135,CCmxIsValueBCD(2),1"},
        {__LINE__, 1, {24153}, "CCmxIDCalcFlag", "24152,CCmxIsValueBCD(1),1"},
        {__LINE__, 1, {24154}, "CCmxIDCalcFlag", "24152,CCmxIsValueBCD(2),1"},
        {__LINE__, 1, {24160, 24165, 24692, 24697, 24702, 24825, 24830, 24835}, "CCmxIDInputGengo", "0"},
        {__LINE__, 1, {24205, 24240, 24281, 24356, 24538, 24551, 24561, 24760, 24800}, "CCmxIDGrowAutoNumber", "0"},
        {__LINE__, 1, {24497, 24548}, "CCmxIDGrowInputZeroNum", "3,5,1,0,1"},
        {__LINE__, 1, {24509, 24514}, "CCmxIDGrowDisable", "24541,ID+1,0"},
        {__LINE__, 1, {24547}, "CCmxIDGrowInputZeroNum", "10,2,1,0,1"},
        {__LINE__, 1, {24554, 24555, 24556, 24557, 24558}, "CCmxIDAlias", "ID-9,-1"},
        {__LINE__, 1, {24564, 24565}, "CCmxIDAlias", "ID-5,-1"},
        {__LINE__, 1, {24751, 24755, 24795}, "CCmxIDGrowValueNumber", "ID-1"},
        {__LINE__, 2, {24996, 24998, 25000}, "CIDInputNumber", "CCmxIsValueBCD(\"0\")"},
        {__LINE__, 2, {25031, 25032, 25033}, "CCmxIDCalcFlag", "ID+17,CCmxIsValueBCD(1),1"},
    };
    return cases;
}

// The era parts of the row dates of the foreign tax credit's detail rows,
// which the factory's cases name generic row eras (CCmxIDGrowInputGengo with
// the string type 0): each is an own class of its family, whose rows follow
// its date's, and so are the year, month and day parts after it, which the
// cases leave to the kind map.
const int kRowDateEras[] = {24728, 24733, 24739, 24744, 24765, 24771, 24776, 24781, 24788};

// ID+k and ID-k of the arguments written as numbers.
std::string Expand(const std::string& arguments, int id)
{
    std::string out;
    for (std::size_t i = 0; i < arguments.size();) {
        if (arguments.compare(i, 2, "ID") == 0 && i + 2 < arguments.size() &&
            (arguments[i + 2] == '+' || arguments[i + 2] == '-') && (i == 0 || arguments[i - 1] == ',')) {
            std::size_t end = i + 3;
            while (end < arguments.size() && std::isdigit(static_cast<unsigned char>(arguments[end])))
                ++end;
            const int k = std::atoi(arguments.substr(i + 3, end - i - 3).c_str());
            out += std::to_string(arguments[i + 2] == '+' ? id + k : id - k);
            i = end;
        } else {
            out += arguments[i++];
        }
    }
    return out;
}

class ForeignSheetLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetIDExceptionMode(0);
        ASSERT_NO_FATAL_FAILURE(kittest::ReadLinkParts("RvForeignSheetLink.parts", m_File));
        for (const RvPartsRow& r : m_File.rows)
            for (const RvPartsId& x : r.ids)
                m_Ids[x.id] = {r.part, r.generic, r.className, r.line};
    }
    void TearDown() override { kittest::DeleteMadeObjects(); }

    // Asks part 1 or 2 for the ID; what it made is checked by check.
    template <class Check>
    int Ask(int part, int id, Check check)
    {
        return kittest::AskPart(kParts[part - 1], id, check);
    }

    RvPartsFile m_File;
    std::map<int, Entry> m_Ids;
};

// The constants a generic object holds, as far as its class shows them.
void ExpectConstants(CIDObject* o, const std::vector<std::string>& w)
{
    auto n = [&](std::size_t i) { return i < w.size() ? std::atoi(w[i].c_str()) : -99; };
    if (auto* z = dynamic_cast<CCmxIDInputZeroNum*>(o)) {
        EXPECT_EQ(z->GetIntegerFigure(), n(0));
        EXPECT_EQ(z->GetDecimalFigure(), n(1));
        EXPECT_EQ(z->GetLastWord(), w.size() == 7 ? n(6) : 0);
    } else if (auto* era = dynamic_cast<CCmxIDInputGengo*>(o)) {
        EXPECT_EQ(era->GetStringType(), n(0));
    } else if (auto* a = dynamic_cast<CCmxIDAutoNumber*>(o)) {
        EXPECT_EQ(a->GetOffset(), n(0));
    } else if (auto* f = dynamic_cast<CCmxIDCalcFlag*>(o)) {
        EXPECT_EQ(f->GetSourceID(), n(0));
        EXPECT_EQ(f->GetMode(), n(2));
    } else if (auto* d = dynamic_cast<CCmxIDDisable*>(o)) {
        EXPECT_EQ(d->GetControlID(), n(0));
        EXPECT_EQ(d->GetTargetID(), n(1));
        EXPECT_EQ(d->GetFlag(), n(2));
    } else if (auto* s = dynamic_cast<CCmxIDAlias*>(o)) {
        EXPECT_EQ(s->GetSourceID(), n(0));
    } else if (auto* v = dynamic_cast<CCmxIDValueNumber*>(o)) {
        EXPECT_EQ(v->GetSourceID(), n(0));
    } else if (dynamic_cast<CIDInputBOOL*>(o)) {
        const CCmxIsValueBOOL value = CIDObject::zGetBOOLValue(o->GetID(), 0);
        EXPECT_FALSE(value.IsNull());
        EXPECT_EQ(static_cast<int>(value), 0);
    } else if (dynamic_cast<CIDInputNumber*>(o)) {
        const CCmxIsValueBCD value = CIDObject::zGetBCDValue(o->GetID(), 0);
        EXPECT_FALSE(value.IsNull());
        EXPECT_EQ(value.GetInt(), 0);
    } else {
        ADD_FAILURE() << "no check for the class " << ClassOf(*o);
    }
}

// Every generic case of the factory is a generic row of the table in its
// part, made by that part only as exactly its class, with the constants of
// its case both in its family's maker-table line and in the object; a class
// of the row forms is a row template.
TEST_F(ForeignSheetLink, GenericCasesAreMadeWithTheirClassAndConstants)
{
    ASSERT_EQ(m_File.link, "SetUpForeignSheetObjects");
    std::set<int> cases;
    for (const GenericCase& c : GenericCases())
        for (int id : c.ids) {
            SCOPED_TRACE(testing::Message() << "item " << id << " (case of line " << c.line << ")");
            cases.insert(id);
            auto e = m_Ids.find(id);
            ASSERT_NE(e, m_Ids.end());
            EXPECT_TRUE(e->second.generic) << "table line " << e->second.line;
            EXPECT_EQ(e->second.part, c.part);
            const std::string arguments = Expand(c.arguments, id);
            const RvGenericMakerRow* maker = RvFindGenericMaker(id);
            ASSERT_NE(maker, nullptr);
            EXPECT_STREQ(maker->className, c.className);
            EXPECT_EQ(maker->arguments, arguments);
            for (int part = 1; part <= 2; ++part) {
                const int made = Ask(part, id, [&](CIDObject* o) {
                    ASSERT_NE(o, nullptr);
                    EXPECT_EQ(std::type_index(typeid(*o)), GenericType(c.className)) << ClassOf(*o);
                    EXPECT_EQ(CIDObject::zIsGrowType(id), std::string(c.className).rfind("CCmxIDGrow", 0) == 0 ? 1 : 0);
                    ExpectConstants(o, Words(arguments));
                });
                EXPECT_EQ(made, part == c.part ? 1 : 0) << "part " << part;
            }
            EXPECT_EQ(SetUpForeignSheetObjects(id), 1);
            delete MadeObject(id);
        }
    EXPECT_EQ(cases.size(), 48u);
    // No other generic row.
    for (const auto& [id, e] : m_Ids) {
        if (e.generic) {
            EXPECT_TRUE(cases.count(id)) << "item " << id << " (table line " << e.line << ") is no generic case";
        }
    }
}

// The forms' blocks of the table from the lowest to the highest ID, with the
// class prefix of their own items and how many own and generic items each
// holds, and the part of each: the family of FS_1610 runs across the cut. The
// row-date parts of FS_1600 are 36 own items in place of 9 generic eras.
TEST_F(ForeignSheetLink, BlocksPartsAndOwnClasses)
{
    struct Block {
        int line;
        int first;
        int last;
        const char* prefix;
        int own1, generic1, own2, generic2;
    };
    const Block blocks[] = {
        {__LINE__, 3323, 3357, "CRvDLG_FD0130_", 29, 2, 0, 0},
        {__LINE__, 24122, 24154, "CRvFS_1100_", 21, 7, 0, 0},
        {__LINE__, 24159, 24258, "CRvFS_1110_", 72, 4, 0, 0},
        {__LINE__, 24261, 24295, "CRvFS_1200_", 20, 1, 0, 0},
        {__LINE__, 24298, 24386, "CRvFS_1300_", 37, 1, 0, 0},
        {__LINE__, 24389, 24463, "CRvFS_1310_", 31, 0, 0, 0},
        {__LINE__, 24467, 24565, "CRvFS_14X0_", 69, 15, 0, 0},
        {__LINE__, 24626, 24680, "CRvFS_1500_", 43, 0, 0, 0},
        {__LINE__, 24682, 24800, "CRvFS_1600_", 63 + 36, 17 - 9, 0, 0},
        {__LINE__, 24802, 25000, "CRvFS_1610_", 64, 4, 101, 3},
        {__LINE__, 25005, 25050, "CRvFS_1700_", 0, 0, 39, 3},
        {__LINE__, 25052, 25083, "CRvFS_2100_", 0, 0, 32, 0},
        {__LINE__, 25085, 25132, "CRvFS_2200_", 0, 0, 48, 0},
        {__LINE__, 25134, 25194, "CRvFS_2300_", 0, 0, 61, 0},
        {__LINE__, 25196, 25250, "CRvFS_2400_", 0, 0, 55, 0},
    };
    int counted = 0;
    int part1 = 0, part2 = 0, own1 = 0, own2 = 0;
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.line);
        int own[3] = {}, generic[3] = {};
        int lowest = 0, highest = 0;
        for (const auto& [id, e] : m_Ids) {
            if (id < b.first || id > b.last)
                continue;
            ++(e.generic ? generic : own)[e.part];
            lowest = lowest ? lowest : id;
            highest = id;
            if (e.generic)
                continue;
            EXPECT_EQ(e.prefix, b.prefix) << "item " << id;
            const int made = Ask(e.part, id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                const std::string c = ClassOf(*o);
                EXPECT_EQ(c.rfind(b.prefix, 0), 0u) << "item " << id << ": " << c;
            });
            EXPECT_EQ(made, 1) << "item " << id;
            EXPECT_EQ(kParts[e.part == 1 ? 1 : 0](id), 0) << "item " << id << " from the other part";
        }
        EXPECT_EQ(lowest, b.first);
        EXPECT_EQ(highest, b.last);
        EXPECT_EQ(own[1], b.own1);
        EXPECT_EQ(generic[1], b.generic1);
        EXPECT_EQ(own[2], b.own2);
        EXPECT_EQ(generic[2], b.generic2);
        counted += own[1] + own[2] + generic[1] + generic[2];
        part1 += own[1] + generic[1];
        part2 += own[2] + generic[2];
        own1 += own[1];
        own2 += own[2];
    }
    EXPECT_EQ(counted, static_cast<int>(m_Ids.size()));
    EXPECT_EQ(part1, 500 + 27);
    EXPECT_EQ(own1, 449 + 36);
    EXPECT_EQ(part2, 342);
    EXPECT_EQ(own2, 336);
    // The cut: part 1 ends at 24887, part 2 starts at 24888.
    int lastOfOne = 0, firstOfTwo = 0;
    for (const auto& [id, e] : m_Ids) {
        if (e.part == 1)
            lastOfOne = id;
        else if (!firstOfTwo)
            firstOfTwo = id;
    }
    EXPECT_EQ(lastOfOne, 24887);
    EXPECT_EQ(firstOfTwo, 24888);
}

// The era parts of the detail rows' dates are own row classes of FS_1600 over
// the row era with the string type 0, and the year, month and day parts
// after them own row classes over the row year, month and day; a row added to
// the row group gives the parts of its dates a row of their own.
TEST_F(ForeignSheetLink, RowDatePartsFollowTheirRows)
{
    for (int era : kRowDateEras) {
        SCOPED_TRACE(testing::Message() << "era " << era);
        for (int k = 0; k < 4; ++k) {
            const int id = era + k;
            auto e = m_Ids.find(id);
            ASSERT_NE(e, m_Ids.end()) << id;
            EXPECT_FALSE(e->second.generic) << id;
            const int made = Ask(1, id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                const std::string c = ClassOf(*o);
                EXPECT_EQ(c, (era < 24761 ? "CRvFS_1600_Meisai1_" : "CRvFS_1600_Meisai2_") + std::to_string(id));
                EXPECT_EQ(CIDObject::zIsGrowType(id), 1);
                if (k == 0) {
                    auto* g = dynamic_cast<CCmxIDInputGengo*>(o);
                    ASSERT_NE(g, nullptr) << c;
                    EXPECT_EQ(g->GetStringType(), 0);
                } else {
                    const bool part = (k == 1 && dynamic_cast<CCmxIDInputNen*>(o)) ||
                                      (k == 2 && dynamic_cast<CCmxIDInputTuki*>(o)) ||
                                      (k == 3 && dynamic_cast<CCmxIDInputHi*>(o));
                    EXPECT_TRUE(part) << c;
                }
            });
            EXPECT_EQ(made, 1) << id;
        }
    }

    // The first detail rows with the parts of their first date.
    CIDObject::zSetStructAutoGrow(1);
    for (int id = 24724; id <= 24760; ++id) {
        if (id != 24756 && id != 24757 && id != 24758) {
            ASSERT_EQ(SetUpForeignSheetObjects(id), 1) << id;
        }
    }
    CIDObject::zSetArraySize(24759, 3);
    for (int id : {24727, 24728, 24729, 24730, 24731})
        EXPECT_EQ(CIDObject::zGetArraySize(id), 3) << id;
    CIDObject::zSetBCDValue(24729, 2, CCmxIsValueBCD(6));
    EXPECT_EQ(CIDObject::zGetBCDValue(24729, 2).GetInt(), 6);
    EXPECT_TRUE(CIDObject::zGetBCDValue(24729, 0).IsNull());
}

// The ends of both parts, the plain inputs between their cases, the two IDs
// that no form names, and the IDs around the link: each answers as its case
// says from each part, and an ID without a case allocates nothing.
TEST_F(ForeignSheetLink, EndsGapsAndPlainInputs)
{
    struct Case {
        int line;
        int id;
        int part;  // 0: no part
        const char* className;
    };
    const Case cases[] = {
        {__LINE__, 3323, 1, "CRvDLG_FD0130_00010"},
        {__LINE__, 3357, 1, "CRvDLG_FD0130_00360"},
        {__LINE__, 3327, 1, "CIDInputBOOL"},
        {__LINE__, 3322, 0, nullptr},
        {__LINE__, 3358, 0, nullptr},
        {__LINE__, 3346, 0, nullptr},
        {__LINE__, 3347, 0, nullptr},
        {__LINE__, 3348, 0, nullptr},
        {__LINE__, 3349, 0, nullptr},
        {__LINE__, 24119, 0, nullptr},
        {__LINE__, 24120, 0, nullptr},
        {__LINE__, 24121, 0, nullptr},
        {__LINE__, 24122, 1, "CRvFS_1100_00380"},
        {__LINE__, 24126, 0, nullptr},
        {__LINE__, 24127, 0, nullptr},
        {__LINE__, 24133, 0, nullptr},
        {__LINE__, 24134, 0, nullptr},
        {__LINE__, 24138, 0, nullptr},
        {__LINE__, 24463, 1, "CRvFS_1310_Prn_Struct"},
        {__LINE__, 24464, 0, nullptr},
        {__LINE__, 24465, 0, nullptr},
        {__LINE__, 24466, 0, nullptr},
        {__LINE__, 24467, 1, "CRvFS_14X0_00040_Date"},
        {__LINE__, 24510, 0, nullptr},
        {__LINE__, 24887, 1, "CRvFS_1610_00580"},
        {__LINE__, 24888, 2, "CRvFS_1610_00590"},
        {__LINE__, 24995, 0, nullptr},
        {__LINE__, 24996, 2, "CIDInputNumber"},
        {__LINE__, 24997, 0, nullptr},
        {__LINE__, 24999, 0, nullptr},
        {__LINE__, 25250, 2, "CRvFS_2400_00465"},
        {__LINE__, 25251, 0, nullptr},
        {__LINE__, 25261, 0, nullptr},
        {__LINE__, 25262, 0, nullptr},
        {__LINE__, 0, 0, nullptr},
        {__LINE__, -1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(m_Ids.count(c.id), c.part ? 1u : 0u);
        for (int part = 1; part <= 2; ++part) {
            const long before = AllocationCount();
            const int made = Ask(part, c.id, [&](CIDObject* o) {
                ASSERT_NE(o, nullptr);
                if (std::string(c.className).rfind("CRv", 0) == 0) {
                    EXPECT_EQ(ClassOf(*o), c.className);
                } else {
                    EXPECT_EQ(std::type_index(typeid(*o)), GenericType(c.className)) << ClassOf(*o);
                }
            });
            EXPECT_EQ(made, part == c.part ? 1 : 0) << "part " << part;
            if (!made) {
                EXPECT_EQ(AllocationCount(), before) << "part " << part;
            }
        }
        const long before = AllocationCount();
        EXPECT_EQ(SetUpForeignSheetObjects(c.id), c.part ? 1 : 0);
        if (c.part) {
            delete MadeObject(c.id);
        } else {
            EXPECT_EQ(AllocationCount(), before);
        }
    }
}

// Single generic items at work.
class ForeignSheetLinkItems : public kittest::LinkItemsTest {
protected:
    static std::string Amount(int id, int row) { return kittest::Plain(CIDObject::zGetBCDValue(id, row)); }
    static void Make(std::initializer_list<int> ids)
    {
        for (int id : ids)
            ASSERT_EQ(SetUpForeignSheetObjects(id), 1) << id;
    }
};

// The flags of the first yes/no answer of FS_1100: 24136 is 1 for the answer
// 1, 24137 for the answer 2; the flags of FS_1700's boxes 25031 to 25033 are 1
// while their boxes 25048 to 25050 are ticked.
TEST_F(ForeignSheetLinkItems, FlagsFollowTheirAnswers)
{
    Make({24135, 24136, 24137, 25048, 25049, 25050, 25031, 25032, 25033});
    struct Case {
        int line;
        int source;
        const char* value;
        int flag;
        const char* expected;
    };
    const Case cases[] = {
        {__LINE__, 24135, "2", 24137, "1"}, {__LINE__, 24135, "2", 24136, "0"},
        {__LINE__, 24135, "1", 24137, "0"}, {__LINE__, 24135, "1", 24136, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CIDObject::zSetBCDValue(c.source, 0, CCmxIsValueBCD(c.value));
        CIDObject::zCalcAll();
        EXPECT_EQ(Amount(c.flag, 0), c.expected);
    }
    CIDObject::zSetBOOLValue(25050, 0, CCmxIsValueBOOL(1));
    CIDObject::zCalcAll();
    EXPECT_EQ(Amount(25033, 0), "1");
    EXPECT_EQ(Amount(25031, 0), "0");
    CIDObject::zSetBOOLValue(25050, 0, CCmxIsValueBOOL(0));
    CIDObject::zCalcAll();
    EXPECT_EQ(Amount(25033, 0), "0");
}

// The date of entry's year, month and day show their figures: the year 2024,
// the month 3 with no padding.
TEST_F(ForeignSheetLinkItems, EntryDatePartsAreInputsWithoutDecimals)
{
    Make({24130, 24131});
    CIDObject::zSetBCDValue(24130, 0, CCmxIsValueBCD(2024));
    CIDObject::zSetBCDValue(24131, 0, CCmxIsValueBCD(3));
    auto* year = dynamic_cast<CCmxIDInputZeroNum*>(CIDObject::zGetIDObject(24130, 0));
    auto* month = dynamic_cast<CCmxIDInputZeroNum*>(CIDObject::zGetIDObject(24131, 0));
    ASSERT_NE(year, nullptr);
    ASSERT_NE(month, nullptr);
    EXPECT_STREQ(year->GetFigureString().GetString(), "2024");
    EXPECT_STREQ(month->GetFigureString().GetString(), "3");
}

// 24509 stands for the business days 24510 of its row while the employee
// switch 24541 of that row is FALSE.
TEST_F(ForeignSheetLinkItems, TheDisableItemReadsItsTargetOnItsRow)
{
    Make({24509});
    new CCmxIDGrowInputBOOL(24541);   // the switch as a plain row flag
    new CCmxIDGrowInputNumber(24510);  // the target, a plain row number
    for (int id : {24509, 24510, 24541})
        CIDObject::zSetArraySize(id, 2);
    CIDObject::zSetBOOLValue(24541, 1, CCmxIsValueBOOL(0));
    CIDObject::zSetBCDValue(24510, 1, CCmxIsValueBCD(12));
    CIDObject::zSetBCDValue(24510, 0, CCmxIsValueBCD(3));
    EXPECT_EQ(Amount(24509, 1), "12");
    auto* d = dynamic_cast<CCmxIDGrowDisable*>(CIDObject::zGetGrowIDObject(24509));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetControlID(), 24541);
    EXPECT_EQ(d->GetTargetID(), 24510);
}

// 24556 shows the foreign amount 24547 and 24565 the yen amount 24560 of
// the first compensation row: they are single items over the rows.
TEST_F(ForeignSheetLinkItems, AliasesReadTheFirstRowOfTheirSource)
{
    Make({24547, 24556, 24565});
    new CCmxIDGrowInputNumber(24560);
    for (int id : {24547, 24560})
        CIDObject::zSetArraySize(id, 2);
    CIDObject::zSetBCDValue(24547, 0, CCmxIsValueBCD("1234.56"));
    CIDObject::zSetBCDValue(24547, 1, CCmxIsValueBCD("10.5"));
    CIDObject::zSetBCDValue(24560, 0, CCmxIsValueBCD(80000));
    CIDObject::zCalcAll();
    EXPECT_EQ(CIDObject::zIsGrowType(24556), 0);
    EXPECT_EQ(Amount(24556, 0), "1234.56");
    EXPECT_EQ(Amount(24565, 0), "80000");
    CIDObject::zSetBCDValue(24547, 0, CCmxIsValueBCD("99.99"));
    CIDObject::zCalcAll();
    EXPECT_EQ(Amount(24556, 0), "99.99");
}

// What is written into the first totalled amount 24750 of a row is kept,
// row by row, by its twin 24751.
TEST_F(ForeignSheetLinkItems, TheTwinKeepsWhatIsWrittenForItsAmount)
{
    Make({24750, 24751});
    for (int id : {24750, 24751})
        CIDObject::zSetArraySize(id, 2);
    CIDObject::zSetBCDValue(24750, 1, CCmxIsValueBCD(4500));
    EXPECT_EQ(Amount(24751, 1), "4500");
    EXPECT_EQ(Amount(24751, 0), "<null>");
    auto* v = dynamic_cast<CCmxIDGrowValueNumber*>(CIDObject::zGetGrowIDObject(24751));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetSourceID(), 24750);
}

// Asking twice builds two objects: the link does not look for the first.
TEST_F(ForeignSheetLinkItems, AskingTwiceBuildsTwoObjects)
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(SetUpForeignSheetObjects(25052), 1);
        CIDObject* o = MadeObject(25052);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(ClassOf(*o), "CRvFS_2100_00030");
        delete o;
    }
}

}  // namespace
