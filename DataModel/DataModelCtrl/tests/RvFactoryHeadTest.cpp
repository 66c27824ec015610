// The factory head: the kind map derived from the item catalogue, the classes
// each kind makes, and that no item ID is made by two makers.
#include <gtest/gtest.h>

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/catalogue/RvKindMapTable.h"
#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/tests/fixtures/RvLinkTestKit.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/factory/RvKindMap.h"
#include "fields/IDObject.h"
#include "storage/ItemCatalogue.h"
#include "idlib/CmxIDInput.h"
#include "DataModel/factory/RvLinkPartsReader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unistd.h>

namespace {

using kittest::MadeObject;

// The catalogue installed beside the test program.
std::string InstalledCatalogue()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/') + 1) + "Rv52Data.map";
}

// The object a maker left for an item ID, found whether it repeats or not.
class FactoryHead : public ::testing::Test {
protected:
    void SetUp() override
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetIDExceptionMode(0);
    }
    void TearDown() override { kittest::DeleteMadeObjects(); }
};

TEST_F(FactoryHead, EveryKindMakesItsClass)
{
    struct Case {
        int kind;
        std::type_index type;
        int grows;
    };
    const Case cases[] = {
        {4, typeid(CIDInputNumber), 0},
        {6, typeid(CIDInputString), 0},
        {9, typeid(CIDInputDate), 0},
        {10, typeid(CIDInputBOOL), 0},
        {19, typeid(CCmxIDInputNen), 0},
        {20, typeid(CCmxIDInputTuki), 0},
        {21, typeid(CCmxIDInputHi), 0},
        {24, typeid(CCmxIDGrowInputNen), 1},
        {25, typeid(CCmxIDGrowInputTuki), 1},
        {26, typeid(CCmxIDGrowInputHi), 1},
        {42, typeid(CCmxIDGrowInputNumber), 1},
        {43, typeid(CCmxIDGrowInputString), 1},
        {44, typeid(CCmxIDGrowInputDate), 1},
        {54, typeid(CCmxIDGrowInputBOOL), 1},
        {64, typeid(CCmxIDDisableInputString), 0},
        {65, typeid(CCmxIDGrowDisableInputString), 1},
        {67, typeid(CCmxIDDisableInputDate), 0},
        {68, typeid(CCmxIDGrowDisableInputDate), 1},
        {71, typeid(CCmxIDDisableInputNumber), 0},
        {72, typeid(CCmxIDGrowDisableInputNumber), 1},
        {76, typeid(CCmxIDDisableInputBOOL), 0},
        {77, typeid(CCmxIDGrowDisableInputBOOL), 1},
    };
    int id = 60000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(RvCreateKindObject(c.kind, ++id), 1);
        CIDObject* o = MadeObject(id);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(std::type_index(typeid(*o)), c.type);
        EXPECT_EQ(CIDObject::zIsGrowType(id), c.grows);
    }
    for (int kind : {0, 5, 66, 93, -1}) {
        EXPECT_EQ(RvCreateKindObject(kind, ++id), 0) << kind;
        EXPECT_EQ(MadeObject(id), nullptr) << kind;
    }
}

// The kind map holds exactly the plain input items of the catalogue, each with
// its kind; every other ID has kind 93.
TEST_F(FactoryHead, KindMapFollowsTheCatalogue)
{
    CItemCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFile(InstalledCatalogue(), "Rv52Data.map", &error)) << error;
    int plain = 0;
    for (const CItemCatalogueEntry& item : catalogue.Items()) {
        EXPECT_EQ(RvGetItemKind(item.id), item.kind ? item.kind : RV_KIND_NONE) << item.id;
        plain += item.kind != 0;
    }
    EXPECT_EQ(RvGetKindMapCount(), plain);
    for (int id : {0, -1, 27155, 65535})
        EXPECT_EQ(RvGetItemKind(id), RV_KIND_NONE) << id;
    // The generated table ascends and ends with -1.
    int last = 0, rows = 0;
    for (const auto& pair : kRvKindMapTable) {
        if (pair[0] == -1)
            break;
        EXPECT_GT(pair[0], last);
        last = pair[0];
        ++rows;
    }
    EXPECT_EQ(rows, plain);
}

// No item ID is made twice: not by the kind map and a link, not by two links.
TEST_F(FactoryHead, NoItemIsMadeTwice)
{
    for (int id = 1; id <= 27155; ++id) {
        int makers = RvGetItemKind(id) != RV_KIND_NONE ? 1 : 0;
        for (RvFactoryLink link : g_RvFactoryLinks) {
            if (!link(id))
                continue;
            ++makers;
            delete MadeObject(id);
        }
        ASSERT_LE(makers, 1) << "item " << id;
    }
}

// The IDs of every link-parts table (DataModel/factory/*.parts), each with
// its link's name.
std::map<int, std::string> TableIds()
{
    std::map<int, std::string> ids;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(std::string(VANTA_LINK_PARTS_DIR))) {
        if (entry.path().extension() != ".parts")
            continue;
        const std::string path = entry.path().string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        RvPartsFile parts;
        std::vector<std::string> errors;
        EXPECT_TRUE(RvReadParts(path, text.str(), parts, errors)) << path;
        for (const RvPartsRow& r : parts.rows)
            for (const RvPartsId& x : r.ids)
                ids[x.id] = parts.link;
    }
    return ids;
}

// The links of the chain by their places.
const char* const kNames[7] = {"SetUpCoreObjects",         "SetUpStatementObjects",    "SetUpReturnFormObjects",
                               "SetUpAttachmentObjects",   "SetUpForeignSheetObjects", "SetUpForeignModuleObjects",
                               "SetUpForeignIncomeObjects"};

// The makers that answer 1 for an ID: the kind map (as "kind"), then each
// link of the chain by its place; what they made is deleted.
std::vector<std::string> MakersOf(int id)
{
    std::vector<std::string> makers;
    if (RvGetItemKind(id) != RV_KIND_NONE)
        makers.push_back("kind");
    for (int i = 0; i < 7; ++i)
        if (g_RvFactoryLinks[i](id)) {
            makers.push_back(kNames[i]);
            delete MadeObject(id);
        }
    return makers;
}

// Every catalogue line has its one maker: a plain kind the kind map, an item
// of kind - or ic the link whose table holds it; a line of kind - or ic that
// no table holds fails. Every ID of the tables has a catalogue line.
TEST_F(FactoryHead, EveryCatalogueLineHasOneMaker)
{
    CItemCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFile(InstalledCatalogue(), "Rv52Data.map", &error)) << error;
    const std::map<int, std::string> tables = TableIds();
    ASSERT_FALSE(tables.empty());
    std::map<int, bool> catalogued;
    for (const CItemCatalogueEntry& item : catalogue.Items()) {
        SCOPED_TRACE(testing::Message() << "item " << item.id);
        catalogued[item.id] = true;
        const std::vector<std::string> makers = MakersOf(item.id);
        auto table = tables.find(item.id);
        if (item.kind) {
            ASSERT_EQ(makers.size(), 1u);
            EXPECT_EQ(makers[0], "kind");
            EXPECT_EQ(table, tables.end());
        } else if (table == tables.end()) {
            ADD_FAILURE() << "item " << item.id << " (" << item.name << ") is made by a factory link, but no link's "
                          << "table holds it";
        } else {
            ASSERT_EQ(makers.size(), 1u);
            EXPECT_EQ(makers[0], table->second);
        }
    }
    for (const auto& [id, link] : tables)
        EXPECT_TRUE(catalogued.count(id)) << "item " << id << " of " << link << " has no catalogue line";
}

// No ID from 1 to 27154 has two makers, and the statement range 3591 to 7533
// holds only the statement link's items and plain inputs: no other link
// answers there, and the statement link answers nowhere else.
TEST_F(FactoryHead, TheStatementRangeIsTheStatementLinks)
{
    const std::map<int, std::string> tables = TableIds();
    for (int id = 1; id <= 27154; ++id) {
        const std::vector<std::string> makers = MakersOf(id);
        ASSERT_LE(makers.size(), 1u) << "item " << id;
        const bool statement = !makers.empty() && makers[0] == "SetUpStatementObjects";
        const bool inRange = id >= 3591 && id <= 7533;
        if (inRange) {
            EXPECT_TRUE(makers.empty() || statement || makers[0] == "kind") << "item " << id << ": " << makers[0];
        } else {
            EXPECT_FALSE(statement) << "item " << id;
        }
        auto table = tables.find(id);
        if (table != tables.end()) {
            EXPECT_EQ(makers.size(), 1u) << "item " << id << " of " << table->second;
        }
    }
}

// The first part of the foreign module's range, 25262 to 26001, holds only
// the module link's items and plain inputs: no other link answers there. The
// module's link answers nowhere outside its range 25262 to 26965.
TEST_F(FactoryHead, TheForeignModuleRangeIsTheModuleLinks)
{
    int made = 0;
    for (int id = 1; id <= 27154; ++id) {
        const bool inModule = id >= 25262 && id <= 26965;
        if (!inModule) {
            ASSERT_EQ(SetUpForeignModuleObjects(id), 0) << "item " << id;
            continue;
        }
        if (id > 26001)
            continue;
        const std::vector<std::string> makers = MakersOf(id);
        ASSERT_LE(makers.size(), 1u) << "item " << id;
        EXPECT_TRUE(makers.empty() || makers[0] == "kind" || makers[0] == "SetUpForeignModuleObjects")
            << "item " << id << ": " << makers[0];
        if (!makers.empty() && makers[0] == "SetUpForeignModuleObjects")
            ++made;
    }
    EXPECT_EQ(made, 500);
}

TEST_F(FactoryHead, SetUpObjectAnswers)
{
    CRvDataModelCtrl ctrl(0, "/nonexistent/Rv52Data.map");
    struct Case {
        int id;
        int made;
        std::type_index type;
    };
    const Case cases[] = {
        {1, 1, typeid(CIDInputNumber)},
        {232, 1, typeid(CIDInputNumber)},
        {12, 1, typeid(CCmxIDInputNen)},
        {13, 1, typeid(CCmxIDInputTuki)},
        {14, 1, typeid(CCmxIDInputHi)},
        {375, 1, typeid(CCmxIDGrowInputNumber)},
        {371, 1, typeid(CCmxIDGrowInputBOOL)},
        {0, 0, typeid(void)},
        {-1, 0, typeid(void)},
        {27155, 0, typeid(void)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ctrl.SetUpObject(c.id), c.made);
        CIDObject* o = c.id > 0 ? MadeObject(c.id) : nullptr;
        if (c.made) {
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(std::type_index(typeid(*o)), c.type);
        } else {
            EXPECT_EQ(o, nullptr);
        }
    }
}

// The foreign-national sheets' range 24120 to 25261 and the dialog items 3323
// to 3357 hold only the foreign-sheet link's items and plain inputs: every ID
// of them has exactly one maker, but 24464 and 24465, which no form names
// and nothing makes. The foreign-sheet link answers nowhere else.
TEST_F(FactoryHead, TheForeignSheetRangesAreTheForeignSheetLinks)
{
    int made = 0;
    for (int id = 1; id <= 27154; ++id) {
        const bool inRange = (id >= 3323 && id <= 3357) || (id >= 24120 && id <= 25261);
        if (!inRange) {
            ASSERT_EQ(SetUpForeignSheetObjects(id), 0) << "item " << id;
            continue;
        }
        const std::vector<std::string> makers = MakersOf(id);
        if (id == 24464 || id == 24465) {
            EXPECT_TRUE(makers.empty()) << "item " << id << ": " << makers[0];
            continue;
        }
        ASSERT_EQ(makers.size(), 1u) << "item " << id;
        EXPECT_TRUE(makers[0] == "kind" || makers[0] == "SetUpForeignSheetObjects") << "item " << id << ": " << makers[0];
        if (makers[0] == "SetUpForeignSheetObjects")
            ++made;
    }
    EXPECT_EQ(made, 842 + 27);
}

// The return-form range, 3311 and 8414 to 10580: every ID has its catalogue
// line and its one maker, the kind map for a plain input, the return-form
// link for an item of kind - or ic; the return-form link answers nowhere
// else.
TEST_F(FactoryHead, TheReturnFormRangeIsTheReturnFormLink)
{
    CItemCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFile(InstalledCatalogue(), "Rv52Data.map", &error)) << error;
    int made = 0;
    for (int id = 1; id <= 27154; ++id) {
        const bool inRange = id == 3311 || (id >= 8414 && id <= 10580);
        if (!inRange) {
            const int answer = SetUpReturnFormObjects(id);
            if (answer)
                delete MadeObject(id);
            ASSERT_EQ(answer, 0) << "item " << id;
            continue;
        }
        SCOPED_TRACE(testing::Message() << "item " << id);
        const CItemCatalogueEntry* line = catalogue.FindId(id);
        ASSERT_NE(line, nullptr) << "no catalogue line";
        const std::vector<std::string> makers = MakersOf(id);
        ASSERT_EQ(makers.size(), 1u);
        EXPECT_EQ(makers[0], line->kind ? "kind" : "SetUpReturnFormObjects");
        made += makers[0] == "SetUpReturnFormObjects";
    }
    EXPECT_EQ(made, 1733);
}

// The span of the attachment link's first two parts, 10581 to 11926: every ID
// of it is catalogued and made by exactly one maker, the kind map or those two
// parts (1009 items: 1000 cases and the year, month and day of three row
// dates); the two parts answer nowhere else.
TEST_F(FactoryHead, TheFirstAttachmentSpanIsPartsOneAndTwo)
{
    CItemCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFile(InstalledCatalogue(), "Rv52Data.map", &error)) << error;
    std::map<int, bool> catalogued;
    for (const CItemCatalogueEntry& item : catalogue.Items())
        catalogued[item.id] = true;
    int made = 0;
    for (int id = 1; id <= 27155; ++id) {
        int part = 0;
        for (int k : {1, 2})
            if ((k == 1 ? SetUpAttachmentObjects1 : SetUpAttachmentObjects2)(id)) {
                delete MadeObject(id);
                part = part ? -1 : k;
            }
        ASSERT_NE(part, -1) << "item " << id << " is made by both parts";
        if (id < 10581 || id > 11926) {
            ASSERT_EQ(part, 0) << "item " << id;
            continue;
        }
        EXPECT_TRUE(catalogued.count(id)) << "item " << id;
        const std::vector<std::string> makers = MakersOf(id);
        ASSERT_EQ(makers.size(), 1u) << "item " << id;
        EXPECT_EQ(makers[0], part ? "SetUpAttachmentObjects" : "kind") << "item " << id;
        made += part ? 1 : 0;
    }
    EXPECT_EQ(made, 1009);
}

}  // namespace

namespace {

// The spans of the attachment link's parts 10 to 12, 20735 to 24119: every ID
// there has a catalogue line and one maker, the kind map or the attachment
// link, but part 9's eight rows in part 10's span while part 9's table has no
// rows; parts 10 to 12 make 1,595 of them and answer for no ID outside.
TEST_F(FactoryHead, TheLastAttachmentSpansHaveTheirMakers)
{
    CItemCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFile(InstalledCatalogue(), "Rv52Data.map", &error)) << error;
    std::map<int, bool> catalogued;
    for (const CItemCatalogueEntry& item : catalogue.Items())
        catalogued[item.id] = true;
    bool partNineLanded = false;
    for (int id = 10581; id <= 24119 && !partNineLanded; ++id)
        if (SetUpAttachmentObjects9(id)) {
            partNineLanded = true;
            delete MadeObject(id);
        }
    const std::vector<int> partNine = {20772, 20773, 20777, 20778, 20783, 20784, 20788, 20789};
    int made = 0;
    for (int id = 20735; id <= 24119; ++id) {
        EXPECT_TRUE(catalogued.count(id)) << "item " << id << " has no catalogue line";
        const std::vector<std::string> makers = MakersOf(id);
        bool ofPartNine = false;
        for (int row : partNine)
            ofPartNine = ofPartNine || row == id;
        if (ofPartNine && !partNineLanded) {
            EXPECT_TRUE(makers.empty()) << "item " << id;
            continue;
        }
        ASSERT_EQ(makers.size(), 1u) << "item " << id;
        EXPECT_TRUE(makers[0] == "kind" || makers[0] == "SetUpAttachmentObjects") << "item " << id << ": " << makers[0];
        for (auto part : {SetUpAttachmentObjects10, SetUpAttachmentObjects11, SetUpAttachmentObjects12})
            if (part(id)) {
                ++made;
                delete MadeObject(id);
            }
    }
    EXPECT_EQ(made, 1595);
    for (int id = 1; id <= 27154; ++id) {
        if (id >= 20735 && id <= 24119)
            continue;
        for (auto part : {SetUpAttachmentObjects10, SetUpAttachmentObjects11, SetUpAttachmentObjects12})
            ASSERT_EQ(part(id), 0) << "item " << id;
    }
}

// The span of the attachment link's parts 3 to 6, 11927 to 18177: no ID has
// two makers; the attachment link makes 2,261 of them, each an ID of its
// table, and only through parts 3 to 6, which answer nowhere else; besides
// it only the kind map and, among 14809 to 16530, the core link answer.
TEST_F(FactoryHead, TheTransferAndDocumentSpanIsAttachmentPartsThreeToSix)
{
    const std::map<int, std::string> tables = TableIds();
    const RvFactoryLink parts[4] = {SetUpAttachmentObjects3, SetUpAttachmentObjects4, SetUpAttachmentObjects5,
                                    SetUpAttachmentObjects6};
    int attachment = 0;
    for (int id = 1; id <= 27154; ++id) {
        const bool inSpan = id >= 11927 && id <= 18177;
        int byParts = 0;
        for (RvFactoryLink part : parts)
            if (part(id)) {
                ++byParts;
                delete MadeObject(id);
            }
        if (!inSpan) {
            ASSERT_EQ(byParts, 0) << "item " << id;
            continue;
        }
        const std::vector<std::string> makers = MakersOf(id);
        ASSERT_LE(makers.size(), 1u) << "item " << id;
        const std::string maker = makers.empty() ? "" : makers[0];
        EXPECT_EQ(byParts, maker == "SetUpAttachmentObjects" ? 1 : 0) << "item " << id;
        if (maker == "SetUpAttachmentObjects") {
            ++attachment;
            auto table = tables.find(id);
            EXPECT_TRUE(table != tables.end() && table->second == maker) << "item " << id;
        } else if (maker == "SetUpCoreObjects") {
            EXPECT_TRUE(id >= 14809 && id <= 16530) << "item " << id;
        } else {
            EXPECT_TRUE(maker.empty() || maker == "kind") << "item " << id << ": " << maker;
        }
    }
    EXPECT_EQ(attachment, 2000 + 87 * 3);
}

}  // namespace

namespace {

// The span of the attachment link's parts 7 to 9, 18185 to 20789: each ID has
// one maker at most, the kind map, the core link (20340 only) or the
// attachment link through exactly one of parts 7 to 9, with 1,524 IDs for the
// three parts and 1,047 for the kind map. The only other IDs are part 10's,
// from 20735 on, which that part makes once it is in.
TEST_F(FactoryHead, TheSpanOfAttachmentPartsSevenToNine)
{
    const RvFactoryLink sevenToNine[] = {SetUpAttachmentObjects7, SetUpAttachmentObjects8, SetUpAttachmentObjects9};
    int parts = 0, kind = 0, core = 0, partTen = 0;
    for (int id = 18185; id <= 20789; ++id) {
        SCOPED_TRACE(testing::Message() << "item " << id);
        int answered = 0;
        for (RvFactoryLink part : sevenToNine)
            if (part(id)) {
                ++answered;
                delete MadeObject(id);
            }
        ASSERT_LE(answered, 1);
        const std::vector<std::string> makers = MakersOf(id);
        ASSERT_LE(makers.size(), 1u);
        if (answered) {
            ASSERT_EQ(makers.size(), 1u);
            EXPECT_EQ(makers[0], "SetUpAttachmentObjects");
            ++parts;
        } else if (id >= 20735 && (makers.empty() || makers[0] == "SetUpAttachmentObjects")) {
            if (!makers.empty()) {
                EXPECT_EQ(SetUpAttachmentObjects10(id), 1);
                delete MadeObject(id);
            }
            ++partTen;
        } else {
            ASSERT_EQ(makers.size(), 1u) << "no maker";
            if (makers[0] == "kind") {
                ++kind;
            } else {
                EXPECT_EQ(makers[0], "SetUpCoreObjects");
                EXPECT_EQ(id, 20340);
                ++core;
            }
        }
    }
    EXPECT_EQ(parts, 1524);
    EXPECT_EQ(kind, 1047);
    EXPECT_EQ(core, 1);
    // 20735 and 14 further cases up to 20768, the year, month and day of its
    // page rows' three dates and of part 9's payment-row dates 20772, 20777
    // and 20783.
    EXPECT_EQ(partTen, 15 + 9 + 9);
}

// The foreign module's range 25262 to 26986 and the foreign-source income
// sheets' 26987 to 27154: every ID has exactly one maker, the kind map or the
// link of its range, and each part of the module's link makes its cases in
// its own stretch only (part 1 up to 26001, part 2 from 26004 to 26947, part 3
// from 26948 to 26965); the foreign-source link makes its 75 from 26988 on.
// Neither link answers anywhere else, nor for 0, -1 or 27155. The module's
// export items 16400 to 16409 are the core link's.
TEST_F(FactoryHead, TheModuleAndForeignSourceRangesAreTheirLinks)
{
    using Part = int (*)(int);
    const Part parts[4] = {SetUpForeignModuleObjects1, SetUpForeignModuleObjects2, SetUpForeignModuleObjects3,
                           SetUpForeignIncomeObjects1};
    struct Range {
        int line;
        int first;
        int last;
        int made[4];  // by the module's parts 1 to 3 and the foreign-source link
    };
    const Range ranges[] = {
        {__LINE__, 25262, 26001, {500, 0, 0, 0}}, {__LINE__, 26002, 26003, {0, 0, 0, 0}},
        {__LINE__, 26004, 26947, {0, 500, 0, 0}}, {__LINE__, 26948, 26965, {0, 0, 16, 0}},
        {__LINE__, 26966, 26987, {0, 0, 0, 0}},   {__LINE__, 26988, 27154, {0, 0, 0, 75}},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.line);
        int made[4] = {};
        for (int id = r.first; id <= r.last; ++id) {
            const std::vector<std::string> makers = MakersOf(id);
            ASSERT_EQ(makers.size(), 1u) << "item " << id;
            const std::string& maker = makers[0];
            EXPECT_TRUE(maker == "kind" || maker == "SetUpForeignModuleObjects" || maker == "SetUpForeignIncomeObjects")
                << "item " << id << ": " << maker;
            int answered = 0;
            for (int p = 0; p < 4; ++p)
                if (parts[p](id)) {
                    ++made[p];
                    ++answered;
                    delete MadeObject(id);
                }
            EXPECT_EQ(answered, maker == "kind" ? 0 : 1) << "item " << id;
        }
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(made[p], r.made[p]) << "part " << p;
    }
    for (int id = 1; id <= 27155; ++id) {
        if (id >= 25262 && id <= 27154)
            continue;
        ASSERT_EQ(SetUpForeignModuleObjects(id), 0) << "item " << id;
        ASSERT_EQ(SetUpForeignIncomeObjects(id), 0) << "item " << id;
    }
    for (int id : {0, -1}) {
        EXPECT_EQ(SetUpForeignModuleObjects(id), 0) << "item " << id;
        EXPECT_EQ(SetUpForeignIncomeObjects(id), 0) << "item " << id;
    }
    for (int id = 16400; id <= 16409; ++id)
        EXPECT_EQ(MakersOf(id), std::vector<std::string>{"SetUpCoreObjects"}) << "item " << id;
}

}  // namespace

namespace {

// What made an item: "kind" (the kind map) or the link's name, and the class
// of the object made ("" for the kind map).
struct RvMade {
    std::string maker;
    std::string className;
};
using RvMakersOf = std::function<std::vector<RvMade>(int)>;

// The coverage that holds for every ID of first to last:
//   - a plain line: the kind map alone makes it, and no link's table holds it;
//   - a line of kind - or ic: exactly one link makes it, the link whose table
//     holds it, with the class that the item index names;
//   - no line: no maker answers, and the ID is on the list of IDs that no form
//     names.
// One message per fault, each naming its ID.
std::vector<std::string> CoverageFaults(const CItemCatalogue& catalogue, const std::map<int, std::string>& tables,
                                        const std::map<int, std::string>& classes, const std::set<int>& unnamed,
                                        int first, int last, const RvMakersOf& makersOf)
{
    std::vector<std::string> faults;
    auto fault = [&](int id, const std::string& what) { faults.push_back("item " + std::to_string(id) + ": " + what); };
    for (int id = first; id <= last; ++id) {
        const std::vector<RvMade> made = makersOf(id);
        std::string names;
        for (const RvMade& m : made)
            names += (names.empty() ? "" : ", ") + m.maker;
        const CItemCatalogueEntry* line = catalogue.FindId(id);
        auto table = tables.find(id);
        if (!line) {
            if (!made.empty())
                fault(id, "has no catalogue line, but is made by " + names);
            if (!unnamed.count(id))
                fault(id, "has no catalogue line and is not on the list of IDs that no form names");
            continue;
        }
        if (unnamed.count(id))
            fault(id, "is catalogued, but stands on the list of IDs that no form names");
        if (made.size() != 1) {
            fault(id, made.empty() ? "is catalogued, but no maker makes it" : "is made by " + names);
            continue;
        }
        if (line->kind) {
            if (made[0].maker != "kind")
                fault(id, "is a plain input, but is made by " + made[0].maker);
            if (table != tables.end())
                fault(id, "is a plain input, but the table of " + table->second + " holds it");
            continue;
        }
        if (table == tables.end()) {
            fault(id, "is made by a factory link, but no link's table holds it");
            continue;
        }
        if (made[0].maker != table->second)
            fault(id, "is made by " + made[0].maker + ", but the table of " + table->second + " holds it");
        auto indexed = classes.find(id);
        const std::string want = indexed == classes.end() ? "" : indexed->second;
        if (made[0].className != want)
            fault(id, "is made as " + made[0].className + ", but the item index names " + want);
    }
    return faults;
}

// The makers of the factory head for an ID, each with the class it made;
// what they made is deleted.
std::vector<RvMade> HeadMakersOf(int id)
{
    std::vector<RvMade> made;
    if (RvGetItemKind(id) != RV_KIND_NONE)
        made.push_back({"kind", ""});
    for (int i = 0; i < 7; ++i)
        if (g_RvFactoryLinks[i](id)) {
            CIDObject* o = MadeObject(id);
            made.push_back({kNames[i], o ? kittest::ClassOf(*o) : "nothing"});
            delete o;
        }
    return made;
}

// The name of a generic class as an object of it shows it (CIDInputNumber is
// CIDInputField<CCmxIsValueBCD>); an own class's name as it stands.
std::string ShownName(const std::string& className)
{
    // The generic classes of the links' cases, and those of the maker tables'
    // lines that no case names.
    static const std::map<std::string, std::type_index> types = [] {
        std::map<std::string, std::type_index> t;
        for (const kittest::GenericClass& g : kittest::GenericClasses())
            t.emplace(g.name, g.type);
        return t;
    }();
    auto generic = types.find(className);
    if (generic == types.end())
        return className;
    int status = 0;
    char* name = abi::__cxa_demangle(generic->second.name(), nullptr, nullptr, &status);
    const std::string shown = status == 0 && name ? name : generic->second.name();
    std::free(name);
    return shown;
}

// The class that makes each catalogued item of kind - or ic, from the item
// index for people (build/generated/item-index.tsv): its column "base" opens
// with the class ("CRvX : base", "CRvX : copy of CRvY", "CIDInputNumber(...)"),
// as an object of it shows its name.
std::map<int, std::string> IndexedClasses()
{
    std::map<int, std::string> classes;
    std::ifstream in(VANTA_ITEM_INDEX);
    std::string line;
    std::getline(in, line);  // the names of the columns
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream s(line);
        for (std::string f; std::getline(s, f, '\t');)
            fields.push_back(f);
        if (fields.size() < 8 || fields[7].rfind("plain input", 0) == 0)
            continue;
        classes[std::atoi(fields[0].c_str())] = ShownName(fields[7].substr(0, fields[7].find_first_of(" (")));
    }
    return classes;
}

// The IDs on the list "IDs that no form names" of docs/decisions/forms.md. Each
// entry of the list opens with its IDs, up to its first colon: single IDs and
// ranges "a to b", parted by commas and "and".
std::set<int> IdsThatNoFormNames()
{
    std::ifstream in(std::string(VANTA_LINK_PARTS_DIR) + "/../../docs/decisions/forms.md");
    std::set<int> ids;
    std::vector<std::string> entries;
    bool inList = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#", 0) == 0) {
            inList = line == "### IDs that no form names";
            continue;
        }
        if (!inList)
            continue;
        if (line.rfind("- ", 0) == 0)
            entries.push_back(line.substr(2));
        else if (line.rfind("  ", 0) == 0 && !entries.empty())
            entries.back() += " " + line;
    }
    for (const std::string& entry : entries) {
        std::istringstream words(entry.substr(0, entry.find(':')));
        int last = 0;
        bool range = false;
        for (std::string w; words >> w;) {
            if (w == "to") {
                range = true;
                continue;
            }
            const int id = std::atoi(w.c_str());
            if (id <= 0)
                continue;
            for (int i = range ? last + 1 : id; i <= id; ++i)
                ids.insert(i);
            last = id;
            range = false;
        }
    }
    return ids;
}

// Every ID from 1 to 27154 is covered: its plain kind, its one link with the
// class the item index names, or the list of IDs that no form names; 0,
// negative IDs and 27155 answer 0 from every maker.
TEST_F(FactoryHead, EveryIdHasItsOneMakerOrIsNamedByNoForm)
{
    CItemCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFile(InstalledCatalogue(), "Rv52Data.map", &error)) << error;
    const std::map<int, std::string> classes = IndexedClasses();
    ASSERT_FALSE(classes.empty()) << VANTA_ITEM_INDEX;
    const std::set<int> unnamed = IdsThatNoFormNames();
    ASSERT_FALSE(unnamed.empty()) << "the list of IDs that no form names was not found";
    const std::vector<std::string> faults =
        CoverageFaults(catalogue, TableIds(), classes, unnamed, 1, 27154, HeadMakersOf);
    std::string shown;
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i)
        shown += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first:\n" << shown;
    for (int id : unnamed)
        EXPECT_TRUE(id >= 1 && id <= 27154) << "item " << id << " on the list lies outside the IDs";
    for (int id : {0, -1, -2, -27154, 27155, 27156, 65535}) {
        EXPECT_TRUE(HeadMakersOf(id).empty()) << "item " << id;
        EXPECT_EQ(MadeObject(id > 0 ? id : 0), nullptr) << "item " << id;
    }
}

// The coverage check on a small broken catalogue: an ID with two makers, a
// line of kind - that nothing makes, a line of kind - in no table, an ID
// without a line that is not on the list, and a plain input that a link makes
// each fail, naming the ID; the sound IDs among them pass.
TEST_F(FactoryHead, ABrokenCatalogueFailsTheCoverageNamingTheId)
{
    CItemCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadText("1 Plain amount 1 RvX 4\n"
                                   "2 Twice amount 1 RvX -\n"
                                   "3 Nobody amount 1 RvX -\n"
                                   "4 Made amount 1 RvX ic\n"
                                   "5 Untabled amount 1 RvX -\n"
                                   "8 PlainMade amount 1 RvX 4\n"
                                   "9 OtherClass amount 1 RvX -\n",
                                   "broken.map", &error, CatalogueForm::Fragment))
        << error;
    const std::map<int, std::string> tables = {
        {2, "LinkA"}, {3, "LinkA"}, {4, "LinkB"}, {8, "LinkA"}, {9, "LinkA"}};
    const std::map<int, std::string> classes = {{2, "CRvX_2"}, {3, "CRvX_3"}, {4, "CRvX_4"}, {5, "CRvX_5"},
                                                {9, "CRvX_9"}};
    const std::set<int> unnamed = {6};
    auto makersOf = [](int id) -> std::vector<RvMade> {
        switch (id) {
        case 1: return {{"kind", ""}};
        case 2: return {{"LinkA", "CRvX_2"}, {"LinkB", "CRvX_2"}};
        case 4: return {{"LinkB", "CRvX_4"}};
        case 5: return {{"LinkA", "CRvX_5"}};
        case 8: return {{"kind", ""}, {"LinkA", "CRvX_8"}};
        case 9: return {{"LinkA", "CIDInputNumber"}};
        default: return {};
        }
    };
    const std::vector<std::string> faults = CoverageFaults(catalogue, tables, classes, unnamed, 1, 9, makersOf);
    const std::vector<std::string> expected = {
        "item 2: is made by LinkA, LinkB",
        "item 3: is catalogued, but no maker makes it",
        "item 5: is made by a factory link, but no link's table holds it",
        "item 7: has no catalogue line and is not on the list of IDs that no form names",
        "item 8: is made by kind, LinkA",
        "item 9: is made as CIDInputNumber, but the item index names CRvX_9",
    };
    EXPECT_EQ(faults, expected);
}

// Every model that a catalogue line names is a member model of a group of
// the controller's group table: no item is catalogued where no group makes it.
TEST_F(FactoryHead, EveryCataloguedModelIsAGroupMember)
{
    std::set<std::string> members;
    for (int g = 0; g_RvGroupModelTable[g][0]; ++g)
        for (int m = 1; m < RV_GROUP_RECORD_SIZE && g_RvGroupModelTable[g][m]; ++m)
            members.insert(g_RvGroupModelTable[g][m]);
    CItemCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFile(InstalledCatalogue(), "Rv52Data.map", &error)) << error;
    std::set<std::string> outside;
    for (const CItemCatalogueEntry& item : catalogue.Items())
        if (!members.count(std::string(item.model)) && outside.insert(std::string(item.model)).second)
            ADD_FAILURE() << "item " << item.id << ": its model " << item.model << " is a member of no group";
}

}  // namespace

namespace {

// The number (1 to 12) of the one attachment part that answers for the ID,
// 0 when none does, -1 when two do; what they made is deleted.
int AttachmentPartOf(int id)
{
    static const RvFactoryLink kParts[12] = {
        SetUpAttachmentObjects1, SetUpAttachmentObjects2,  SetUpAttachmentObjects3,  SetUpAttachmentObjects4,
        SetUpAttachmentObjects5, SetUpAttachmentObjects6,  SetUpAttachmentObjects7,  SetUpAttachmentObjects8,
        SetUpAttachmentObjects9, SetUpAttachmentObjects10, SetUpAttachmentObjects11, SetUpAttachmentObjects12,
    };
    int found = 0;
    for (int k = 1; k <= 12; ++k)
        if (kParts[k - 1](id)) {
            delete MadeObject(id);
            found = found ? -1 : k;
        }
    return found;
}

// The whole attachment span, 10581 to 24119: every ID has exactly one maker.
// The maker is the kind map, the
// core link (only among 14809 to 16530 and for 20340) or the attachment link,
// and then exactly one of its twelve parts answers and the ID is in the
// link's table. The parts make 6,389 items (their date parts among them,
// which the kind map does not make), the kind map 6,745 and the core link
// 405; no part answers outside the span.
TEST_F(FactoryHead, EveryIdOfTheAttachmentSpanHasOneMaker)
{
    const std::map<int, std::string> tables = TableIds();
    int byPart[13] = {};
    int kind = 0, core = 0;
    for (int id = 10581; id <= 24119; ++id) {
        SCOPED_TRACE(testing::Message() << "item " << id);
        const int part = AttachmentPartOf(id);
        ASSERT_NE(part, -1) << "two parts answer";
        auto table = tables.find(id);
        EXPECT_EQ(table != tables.end() && table->second == "SetUpAttachmentObjects", part != 0);
        const std::vector<std::string> makers = MakersOf(id);
        ASSERT_EQ(makers.size(), 1u);
        const std::string& maker = makers[0];
        if (maker == "SetUpAttachmentObjects") {
            ASSERT_NE(part, 0);
            ++byPart[part];
            continue;
        }
        EXPECT_EQ(part, 0);
        if (maker == "kind") {
            ++kind;
        } else if (maker == "SetUpCoreObjects") {
            EXPECT_TRUE((id >= 14809 && id <= 16530) || id == 20340);
            ++core;
        } else {
            ADD_FAILURE() << "made by " << maker;
        }
    }
    const int expected[13] = {0, 503, 506, 521, 602, 572, 566, 512, 500, 512, 578, 653, 364};
    int parts = 0;
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(byPart[k], expected[k]) << "part " << k;
        parts += byPart[k];
    }
    EXPECT_EQ(parts, 6389);
    EXPECT_EQ(kind, 6745);
    EXPECT_EQ(core, 405);
    EXPECT_EQ(parts + kind + core, 24119 - 10581 + 1);

    for (int id = -1; id <= 27155; ++id) {
        if (id < 10581 || id > 24119) {
            ASSERT_EQ(AttachmentPartOf(id), 0) << "item " << id;
        }
    }

    // The ends of the span and of the parts, and IDs of other makers or of
    // none inside it: the part that answers, 0 for none.
    struct Case {
        int line;
        int id;
        int part;
    };
    const Case cases[] = {
        {__LINE__, 10580, 0},  {__LINE__, 10581, 1}, {__LINE__, 11929, 0},  {__LINE__, 13894, 0},
        {__LINE__, 15088, 0},  {__LINE__, 16597, 0}, {__LINE__, 18185, 7},  {__LINE__, 18900, 7},
        {__LINE__, 18901, 8},  {__LINE__, 19933, 8}, {__LINE__, 19934, 9},  {__LINE__, 20340, 0},
        {__LINE__, 20735, 10}, {__LINE__, 20789, 9}, {__LINE__, 22057, 11}, {__LINE__, 22077, 10},
        {__LINE__, 24119, 12}, {__LINE__, 24120, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttachmentPartOf(c.id), c.part) << "line " << c.line;
}

// 20975 and 20976, plain texts that two statements' descriptions claim, have
// one catalogue line each, the extra depreciation statement's, and the kind
// map makes them.
TEST_F(FactoryHead, TheTwoClaimedTextsHaveOneLineEach)
{
    CItemCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFile(InstalledCatalogue(), "Rv52Data.map", &error)) << error;
    for (int id : {20975, 20976}) {
        SCOPED_TRACE(testing::Message() << "item " << id);
        int lines = 0;
        for (const CItemCatalogueEntry& item : catalogue.Items()) {
            if (item.id != id)
                continue;
            ++lines;
            EXPECT_EQ(item.model.rfind("RvSITE_Z01400_", 0), 0u) << item.model;
            EXPECT_EQ(item.kind, 6);
        }
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(MakersOf(id), std::vector<std::string>{"kind"});
    }
}

}  // namespace
