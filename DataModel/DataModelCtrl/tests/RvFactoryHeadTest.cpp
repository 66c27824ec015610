// The factory head: the kind map derived from the item catalogue, the classes
// each kind makes, and that no item ID is made by two makers.
#include <gtest/gtest.h>

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/catalogue/RvKindMapTable.h"
#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/tests/fixtures/RvItemClasses.h"
#include "DataModel/factory/RvKindMap.h"
#include "fields/IDObject.h"
#include "storage/ItemCatalogue.h"
#include "idlib/CmxIDInput.h"
#include "DataModel/factory/RvLinkPartsReader.h"

#include <filesystem>
#include <fstream>
#include <map>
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
    void TearDown() override { CIDObject::zInitializeIDObject(); }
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

// The makers that answer 1 for an ID: the kind map (as "kind"), then each
// link of the chain by its place; what they made is deleted.
std::vector<std::string> MakersOf(int id)
{
    static const char* const kNames[7] = {"SetUpCoreObjects",         "SetUpStatementObjects",
                                          "SetUpReturnFormObjects",   "SetUpAttachmentObjects",
                                          "SetUpForeignSheetObjects", "SetUpForeignModuleObjects",
                                          "SetUpForeignIncomeObjects"};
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
// parts (1000 items); the two parts answer nowhere else.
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
    EXPECT_EQ(made, 1000);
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
// two makers; the attachment link makes 2,258 of them, each an ID of its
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
    EXPECT_EQ(attachment, 2000 + 86 * 3);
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
