// The core factory link and its seven switch parts, checked against the
// table of which IDs each part makes (DataModel/factory/RvCoreLink.parts,
// read here at run time with the build's own reader): every ID of a row is
// made by its part only, as the row's class, generic items as their
// families' maker-table lines give them, with their initial values; the
// parts' sizes, splits and bounds; the gaps; single cases.
#include <gtest/gtest.h>

#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/tests/fixtures/RvLinkTestKit.h"
#include "DataModel/factory/RvGenericMakersTable.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"
#include "DataModel/factory/RvLinkPartsReader.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

using kittest::GenericNamed;
using kittest::GenericType;
using kittest::IsGeneric;
using kittest::MadeObject;
using kittest::Plain;

using Part = int (*)(int);
const Part kParts[7] = {SetUpCoreObjects1, SetUpCoreObjects2, SetUpCoreObjects3, SetUpCoreObjects4,
                        SetUpCoreObjects5, SetUpCoreObjects6, SetUpCoreObjects7};

const RvPartsFile& Table() { return kittest::LinkPartsTable("RvCoreLink.parts"); }

// The object an item's maker left, found whether it repeats or not.
// The class of an object by its name, without namespaces.
std::string ClassName(const CIDObject& o)
{
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string name = d ? d : typeid(o).name();
    std::free(d);
    const std::string anonymous = "(anonymous namespace)::";
    for (std::size_t at; (at = name.find(anonymous)) != std::string::npos;)
        name.erase(at, anonymous.size());
    return name;
}

// The initial value a maker-table line gives, in the form Plain writes it, or
// empty when it gives none: CCmxIsValueBCD("n") or (n) as the last argument
// of a number, CCmxIsValueBOOL(n), CCmxIsValueString(CString("t")) (the
// table's texts are the system's, CP932).
std::string InitialOf(const RvGenericMakerRow& maker)
{
    if (std::string(maker.className) == "CCmxIDCalcFlag")
        return "";  // its amount is the value it tests its source for
    std::smatch m;
    static const std::regex bcd(R"re(CCmxIsValueBCD\("?(-?[0-9]+)"?\)\s*$)re");
    static const std::regex flag(R"re(^CCmxIsValueBOOL\(([01])\)$)re");
    static const std::regex text(R"re(^CCmxIsValueString\(CString\("([^"]*)"\)\)$)re");
    const std::string arguments = maker.arguments;
    if (std::regex_search(arguments, m, bcd) || std::regex_match(arguments, m, flag) ||
        std::regex_match(arguments, m, text))
        return m[1].str();
    return "";
}

std::string ValueOf(CIDObject& o)
{
    if (dynamic_cast<CIDInputBOOL*>(&o))
        return Plain(o.GetBOOLValue());
    if (dynamic_cast<CIDInputString*>(&o))
        return Plain(o.GetStringValue());
    return Plain(o.GetBCDValue());
}

class CoreLink : public kittest::LinkPartsTest {
protected:

    // Makes the item through the dispatcher and gives its object.
    static CIDObject* Make(int id)
    {
        EXPECT_EQ(SetUpCoreObjects(id), 1) << id;
        return MadeObject(id);
    }
};

// Every ID of every row: its own part makes it, of the row's class (an own
// class of the row's family or the very class the row names, a generic item
// of exactly its maker-table line's class), with that line's initial value;
// the six other parts answer 0 and leave nothing behind; the dispatcher makes
// it too.
TEST_F(CoreLink, EveryIdIsMadeByItsPartAsItsRowSays)
{
    const RvPartsFile& table = Table();
    ASSERT_EQ(table.link, "SetUpCoreObjects");
    ASSERT_FALSE(table.rows.empty());
    for (const RvPartsRow& row : table.rows) {
        SCOPED_TRACE(table.path + ":" + std::to_string(row.line));
        ASSERT_GE(row.part, 1);
        ASSERT_LE(row.part, 7);
        for (const RvPartsId& x : row.ids) {
            SCOPED_TRACE(x.id);
            for (int k = 1; k <= 7; ++k) {
                if (k == row.part)
                    continue;
                EXPECT_EQ(kParts[k - 1](x.id), 0) << "part " << k;
                EXPECT_EQ(MadeObject(x.id), nullptr) << "part " << k;
            }
            ASSERT_EQ(kParts[row.part - 1](x.id), 1);
            CIDObject* o = MadeObject(x.id);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->GetID(), x.id);
            if (row.generic) {
                const RvGenericMakerRow* maker = RvFindGenericMaker(x.id);
                ASSERT_NE(maker, nullptr) << "no maker-table line";
                const std::string className = maker->className;
                ASSERT_NE(GenericNamed(className), nullptr) << className;
                EXPECT_EQ(std::type_index(typeid(*o)), GenericType(className)) << ClassName(*o);
                EXPECT_EQ(CIDObject::zIsGrowType(x.id), className.find("Grow") != std::string::npos ? 1 : 0);
                if (const std::string initial = InitialOf(*maker); !initial.empty()) {
                    EXPECT_EQ(ValueOf(*o), initial);
                }
            } else {
                EXPECT_FALSE(IsGeneric(*o)) << ClassName(*o);
                EXPECT_TRUE(row.Takes(ClassName(*o), x.className))
                    << ClassName(*o) << " for " << (x.className.empty() ? row.className : x.className);
            }
            delete o;
            EXPECT_EQ(MadeObject(x.id), nullptr);
            // The dispatcher finds it too.
            ASSERT_EQ(SetUpCoreObjects(x.id), 1);
            delete MadeObject(x.id);
        }
    }
}

// The parts as the links answer over every ID from -1 to 27155: how many IDs
// each makes, how many of them are own classes and how many generic items,
// and its lowest and highest ID; together 3,150 IDs, none made twice.
TEST_F(CoreLink, PartSizesSplitsAndBounds)
{
    struct Expected {
        int line;
        int part;
        int own, generic;
        int lowest, highest;
    };
    const Expected expected[] = {
        {__LINE__, 1, 316, 184, 5, 2249},     {__LINE__, 2, 434, 66, 263, 20340},
        {__LINE__, 3, 389, 111, 233, 15087},  {__LINE__, 4, 256, 244, 362, 16530},
        {__LINE__, 5, 277, 223, 619, 1356},   {__LINE__, 6, 470, 30, 1357, 8225},
        {__LINE__, 7, 150, 0, 8226, 8413},
    };
    struct Seen {
        int own = 0, generic = 0, lowest = 0, highest = 0;
        int inLastStretch = 0;  // part 4: IDs from 619 to 8413
    };
    Seen seen[8];
    int total = 0;
    for (int id = -1; id <= 27155; ++id) {
        int makers = 0;
        for (int k = 1; k <= 7; ++k) {
            if (!kParts[k - 1](id))
                continue;
            ++makers;
            CIDObject* o = MadeObject(id);
            ASSERT_NE(o, nullptr) << id;
            Seen& s = seen[k];
            (IsGeneric(*o) ? s.generic : s.own) += 1;
            if (!s.lowest)
                s.lowest = id;
            s.highest = id;
            if (k == 4 && id >= 619 && id <= 8413)
                ++s.inLastStretch;
            delete o;
        }
        ASSERT_LE(makers, 1) << id;
        total += makers;
    }
    EXPECT_EQ(total, 3150);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.line);
        const Seen& s = seen[e.part];
        EXPECT_EQ(s.own, e.own);
        EXPECT_EQ(s.generic, e.generic);
        EXPECT_EQ(s.own + s.generic, e.part == 7 ? 150 : 500);
        EXPECT_EQ(s.lowest, e.lowest);
        EXPECT_EQ(s.highest, e.highest);
    }
    // The last stretch leaves part 4 at 618: part 5 continues from 619.
    EXPECT_EQ(seen[4].inLastStretch, 0);
}

// The table file itself: the counts of its rows are the Parts' counts.
TEST_F(CoreLink, TheTableHoldsEveryIdOnce)
{
    std::map<int, int> partOf;
    int own[8] = {}, generic[8] = {};
    for (const RvPartsRow& row : Table().rows)
        for (const RvPartsId& x : row.ids) {
            EXPECT_TRUE(partOf.emplace(x.id, row.part).second) << x.id;
            (row.generic ? generic : own)[row.part] += 1;
        }
    EXPECT_EQ(partOf.size(), 3150u);
    const int expectedOwn[8] = {0, 316, 434, 389, 256, 277, 470, 150};
    const int expectedGeneric[8] = {0, 184, 66, 111, 244, 223, 30, 0};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(own[k], expectedOwn[k]) << k;
        EXPECT_EQ(generic[k], expectedGeneric[k]) << k;
    }
}

// IDs that no part makes: outside the item range, items of the kind map,
// items of other links, and the gaps inside the parts' ranges.
TEST_F(CoreLink, GapsAnswerZeroFromEveryPart)
{
    struct Range {
        int line;
        int first, last;
    };
    const Range ranges[] = {
        {__LINE__, -1, 0},       {__LINE__, 8414, 8414},  {__LINE__, 27155, 27155}, {__LINE__, 12, 14},
        {__LINE__, 7766, 7768},  {__LINE__, 7784, 7786},  {__LINE__, 7825, 7825},   {__LINE__, 7827, 7827},
        {__LINE__, 7829, 7829},  {__LINE__, 1093, 1095},  {__LINE__, 1358, 1359},   {__LINE__, 3295, 3306},
        {__LINE__, 3323, 3357},  {__LINE__, 3591, 3591},  {__LINE__, 8227, 8227},   {__LINE__, 8229, 8229},
        {__LINE__, 8362, 8373},  {__LINE__, 1101, 1104},  {__LINE__, 1106, 1106},   {__LINE__, 1108, 1108},
        {__LINE__, 1112, 1112},  {__LINE__, 1116, 1118},  {__LINE__, 1122, 1124},   {__LINE__, 1126, 1126},
        {__LINE__, 1128, 1128},  {__LINE__, 1130, 1130},  {__LINE__, 1132, 1205},   {__LINE__, 1, 4},
        {__LINE__, 20341, 20341}, {__LINE__, 16410, 16459},
    };
    for (const Range& r : ranges)
        for (int id = r.first; id <= r.last; ++id) {
            SCOPED_TRACE(::testing::Message() << "line " << r.line << ", item " << id);
            for (int k = 1; k <= 7; ++k)
                EXPECT_EQ(kParts[k - 1](id), 0) << "part " << k;
            EXPECT_EQ(SetUpCoreObjects(id), 0);
            if (id > 0) {
                EXPECT_EQ(MadeObject(id), nullptr);
            }
        }
}

// Single IDs: the part that makes them and the class made.
TEST_F(CoreLink, BoundariesAndNamedClasses)
{
    struct Case {
        int line;
        int id;
        int part;
        const char* className;
    };
    const Case cases[] = {
        {__LINE__, 618, 4, "CRvPrnOpt_SISA_100_Name"},
        {__LINE__, 619, 5, "CRvPrnOpt_SISA_100_TelNo"},
        {__LINE__, 1356, 5, "CIDInputBOOL"},
        {__LINE__, 1357, 6, "CIDInputNumber"},
        {__LINE__, 8225, 6, "CRvSIST_D_08100"},
        {__LINE__, 8226, 7, "CRvSIST_D_13080J1R"},
        {__LINE__, 8413, 7, "CRvSIKS_04_Ctrl"},
        {__LINE__, 7536, 2, "CRvSICM_0102A"},
        {__LINE__, 376, 4, "CRvCyouhyouSel_Struct"},
        {__LINE__, 20340, 2, "CRvSITE_Z0XXXX_Note"},
        {__LINE__, 16400, 4, "CRvFZExport_KozaType"},
        {__LINE__, 16409, 4, "CRvFZExport_Fuyo_Ctrl"},
        {__LINE__, 1090, 5, "CRvKensakuDlg_D0030_Kojin"},
        {__LINE__, 1355, 5, "CRvBD0020_00060_Struct"},
        {__LINE__, 3322, 6, "CRvPrintKyotu_Kakunin_Ctrl"},
        {__LINE__, 5, 1, "CRvKihon_"},
        {__LINE__, 2877, 2, "CRvxTorikomiDlg_Struct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(kParts[k - 1](c.id), k == c.part ? 1 : 0) << "part " << k;
            if (k != c.part)
                continue;
            CIDObject* o = MadeObject(c.id);
            ASSERT_NE(o, nullptr);
            const std::string name = ClassName(*o);
            if (std::string(c.className).back() == '_')
                EXPECT_EQ(name.rfind(c.className, 0), 0u) << name;
            else if (GenericNamed(c.className))
                EXPECT_EQ(std::type_index(typeid(*o)), GenericType(c.className)) << name;
            else
                EXPECT_EQ(name, c.className);
            delete o;
        }
    }
}

// The date groups and the era items: the members of a date, the era's
// string type and initial value.
TEST_F(CoreLink, DateGroupsAndEras)
{
    struct Date {
        int line;
        int id;
        int era, year, month, day;
    };
    const Date dates[] = {
        {__LINE__, 10, 11, 12, 13, 14},
        {__LINE__, 1496, 1497, 1498, 1499, 1500},
        {__LINE__, 1446, 1447, 1448, 1449, 1450},
        {__LINE__, 2883, 2884, 2885, 2886, 2887},
        // The search dialog's return year: a year of an era, no month or day.
        {__LINE__, 1099, 1100, 1101, -1, -1},
        {__LINE__, 1114, 1115, 1116, 1117, 1118},
    };
    for (const Date& d : dates) {
        SCOPED_TRACE(d.line);
        auto* date = dynamic_cast<CCmxIDGroupDate*>(Make(d.id));
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(typeid(*date), typeid(CCmxIDGroupDate));
        EXPECT_EQ(date->GetDateParts().GetEraID(), d.era);
        EXPECT_EQ(date->GetDateParts().GetYearID(), d.year);
        EXPECT_EQ(date->GetDateParts().GetMonthID(), d.month);
        EXPECT_EQ(date->GetDateParts().GetDayID(), d.day);
        delete date;
    }
    struct Era {
        int line;
        int id;
        const char* initial;
    };
    const Era eras[] = {
        {__LINE__, 11, "5"},       {__LINE__, 1497, "5"},     {__LINE__, 1724, "<null>"},
        {__LINE__, 1100, "<null>"}, {__LINE__, 2926, "<null>"}, {__LINE__, 1480, "<null>"},
    };
    for (const Era& e : eras) {
        SCOPED_TRACE(e.line);
        auto* era = dynamic_cast<CCmxIDInputGengo*>(Make(e.id));
        ASSERT_NE(era, nullptr);
        EXPECT_EQ(typeid(*era), typeid(CCmxIDInputGengo));
        EXPECT_EQ(era->GetStringType(), 0);
        EXPECT_EQ(Plain(era->GetBCDValue()), e.initial);
        delete era;
    }
}

// Initial values of single and row items right after creation, and which
// of them are row templates.
TEST_F(CoreLink, InitialValuesOfGenericItems)
{
    struct Case {
        int line;
        int id;
        const char* value;
        int grows;
    };
    const Case cases[] = {
        {__LINE__, 14986, "本人", 0},  {__LINE__, 14988, "配偶者", 0}, {__LINE__, 1364, "1", 1},
        {__LINE__, 1373, "1", 1},      {__LINE__, 1473, "1", 1},       {__LINE__, 1424, "0", 1},
        {__LINE__, 1461, "0", 1},      {__LINE__, 1365, "0", 1},       {__LINE__, 1374, "0", 1},
        {__LINE__, 1390, "1", 0},      {__LINE__, 1477, "1", 0},       {__LINE__, 1486, "1", 0},
        {__LINE__, 1357, "0", 0},      {__LINE__, 3317, "0", 0},       {__LINE__, 1360, "0", 0},
        {__LINE__, 1111, "0", 0},      {__LINE__, 1356, "0", 0},       {__LINE__, 1351, "0", 1},
        {__LINE__, 675, "1", 0},       {__LINE__, 1089, "1", 0},       {__LINE__, 818, "0", 0},
        {__LINE__, 231, "2", 0},       {__LINE__, 15692, "3", 0},      {__LINE__, 2826, "1", 1},
        {__LINE__, 6, "0", 0},         {__LINE__, 21, "0", 0},         {__LINE__, 172, "0", 0},
        {__LINE__, 1537, "1", 0},      {__LINE__, 1523, "1", 1},       {__LINE__, 2594, "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CIDObject* o = Make(c.id);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(ValueOf(*o), c.value);
        EXPECT_EQ(CIDObject::zIsGrowType(c.id), c.grows);
        delete o;
    }
}

// Row numbers: 377 (the last member of the form-selection rows 376), 334
// and the row numbers of the data-exchange rows take the word 0; 344, 349,
// 354 and 361 take the word 1.
TEST_F(CoreLink, RowNumbers)
{
    struct Case {
        int line;
        int id;
        int offset;
    };
    const Case cases[] = {
        {__LINE__, 377, 0},   {__LINE__, 334, 0},   {__LINE__, 16469, 0}, {__LINE__, 16529, 0},
        {__LINE__, 344, 1},   {__LINE__, 349, 1},   {__LINE__, 354, 1},   {__LINE__, 361, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto* n = dynamic_cast<CCmxIDGrowAutoNumber*>(Make(c.id));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetOffset(), c.offset);
        EXPECT_EQ(CIDObject::zIsGrowType(c.id), 1);
        delete n;
    }
}

// The three flags over the jurisdiction choice 19: with 19 at position 1
// only the flag of position 1 (204) holds 1; at 0 and 2 their own flags.
TEST_F(CoreLink, JurisdictionFlags)
{
    struct Case {
        int line;
        int choice;
        const char* f203;
        const char* f204;
        const char* f205;
    };
    const Case cases[] = {
        {__LINE__, 1, "0", "1", "0"},
        {__LINE__, 0, "1", "0", "0"},
        {__LINE__, 2, "0", "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<CIDObject*> made;
        for (int id : {19, 203, 204, 205}) {
            made.push_back(Make(id));
            ASSERT_NE(made.back(), nullptr) << id;
        }
        for (int id : {203, 204, 205})
            EXPECT_EQ(typeid(*MadeObject(id)), typeid(CCmxIDCalcFlag)) << id;
        CIDObject::zSetBCDValue(19, 0, CCmxIsValueBCD(c.choice));
        CIDObject::zCalcAll();
        EXPECT_EQ(Plain(CIDObject::zGetBCDValue(203, 0)), c.f203);
        EXPECT_EQ(Plain(CIDObject::zGetBCDValue(204, 0)), c.f204);
        EXPECT_EQ(Plain(CIDObject::zGetBCDValue(205, 0)), c.f205);
        for (CIDObject* o : made)
            delete o;
    }
}

// The note of the special-taxation statements holds its text after a
// recalculation; the export-only items compute with their sources absent:
// an absent refund choice and account type read as 0, so the account type is
// "Ordinary", and every other export item is empty.
TEST_F(CoreLink, NoteAndExportItems)
{
    ASSERT_NE(Make(20340), nullptr);
    for (int id = 16400; id <= 16409; ++id)
        ASSERT_NE(Make(id), nullptr) << id;
    CIDObject::zCalcAll();
    EXPECT_EQ(Plain(CIDObject::zGetStringValue(20340, 0)),
              "ご注意：当画面で入力・計算された結果は、他の帳票へ転記されません。");
    EXPECT_EQ(Plain(CIDObject::zGetStringValue(16400, 0)), "Ordinary");
    for (int id : {16403, 16404, 16405, 16408})
        EXPECT_EQ(Plain(CIDObject::zGetStringValue(id, 0)), "<null>") << id;
    for (int id : {16401, 16402, 16406, 16407})
        EXPECT_EQ(Plain(CIDObject::zGetBCDValue(id, 0)), "<null>") << id;
}

}  // namespace
