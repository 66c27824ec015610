#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/CmTxCsvImpExpData.h"
#include "interchange/tests/PelluxTestKit.h"

namespace {

using namespace pelluxtest;
using Data = CCmTxCsvImpExpData;

class CsvDefinition : public ::testing::Test {
protected:
    void SetUp() override { map = MapFile(folder, {{100, "TestRows"}, {101, "TestName"}, {102, "TestAmount"}}); }
    TempFolder folder;
    std::string map;
    Data data;
};

TEST_F(CsvDefinition, ReadsTheColumnsInOrder)
{
    std::string def = DefinitionFile(folder,
                                     "<StructId>TestRows</StructId><Add/>\n"
                                     "<Item><HeaderName>氏名ソ</HeaderName><Type>文字</Type><Length>20</Length>"
                                     "<Required/><Import>Imp</Import><Export>Exp</Export><CheckKey>Chk</CheckKey>"
                                     "<Koumoku><Id>TestName</Id><Id>Unknown</Id><Id>TestAmount</Id></Koumoku>"
                                     "</Item>\n"
                                     "<Item><HeaderName>金額</HeaderName><Type>金額</Type><Length>9.2</Length>"
                                     "<Min>-100</Min><Max>1000.5</Max>"
                                     "<Replace><Case><From>1</From><To>有</To></Case>"
                                     "<Case><From>2</From><To>無</To></Case>"
                                     "<Case><From>3</From><To>有</To></Case><Default>他</Default></Replace>"
                                     "</Item>\n"
                                     "<Item/>\n");
    ASSERT_EQ(data.Initialize(def.c_str(), map.c_str()), 1) << data.GetLastError();
    EXPECT_EQ(data.GetStructID(), 100);
    EXPECT_EQ(data.GetOption(), Data::OPTION_ADD);
    const auto& items = data.GetItemPtrArray();
    ASSERT_EQ(items.size(), 3u);

    const Data::CItem& a = *items[0];
    EXPECT_EQ(Str(a.m_HeaderName), "氏名ソ");
    EXPECT_EQ(a.m_Type, Data::DATATYPE_STRING);
    EXPECT_EQ(Str(a.m_Length), "20");
    EXPECT_EQ(a.m_Required, 1);
    EXPECT_EQ(Str(a.m_ImportFunc), "Imp");
    EXPECT_EQ(Str(a.m_ExportFunc), "Exp");
    EXPECT_EQ(Str(a.m_CheckKey), "Chk");
    ASSERT_EQ(a.m_IDs.size(), 3u);
    EXPECT_EQ(a.GetID(0), 101);
    EXPECT_EQ(a.GetID(1), -1);
    EXPECT_EQ(a.GetID(2), 102);
    EXPECT_TRUE(a.m_Min.IsNull());
    EXPECT_TRUE(a.m_ReplaceToModel.empty());

    const Data::CItem& b = *items[1];
    EXPECT_EQ(b.m_Type, Data::DATATYPE_MONEY);
    EXPECT_EQ(b.m_Required, 0);
    EXPECT_EQ(Str(b.m_Min), "-100");
    EXPECT_EQ(Str(b.m_Max), "1000.5");
    EXPECT_TRUE(b.m_IDs.empty());
    EXPECT_EQ(Str(b.m_ReplaceToModel.at("1")), "有");
    EXPECT_EQ(Str(b.m_ReplaceToModel.at("3")), "有");
    EXPECT_EQ(Str(b.m_ReplaceToCsv.at("有")), "3");  // the later case wins
    EXPECT_EQ(Str(b.m_ReplaceToCsv.at("無")), "2");
    EXPECT_EQ(Str(b.m_ReplaceDefault), "他");

    const Data::CItem& c = *items[2];  // nothing given
    EXPECT_EQ(Str(c.m_HeaderName), "");
    EXPECT_EQ(c.m_Type, Data::DATATYPE_STRING);
    EXPECT_TRUE(c.m_Max.IsNull());
}

TEST_F(CsvDefinition, TheFirstPresentOptionMarkerWins)
{
    struct Case {
        const char* markers;
        Data::StructOption option;
    } cases[] = {
        {"<Override/><Delete/>", Data::OPTION_DELETE},
        {"<Override/><Add/>", Data::OPTION_ADD},
        {"<Override/>", Data::OPTION_OVERRIDE},
        {"", Data::OPTION_DELETE},
    };
    for (const Case& c : cases) {
        std::string def = DefinitionFile(folder, std::string("<StructId></StructId>") + c.markers);
        ASSERT_EQ(data.Initialize(def.c_str(), map.c_str()), 1) << c.markers;
        EXPECT_EQ(data.GetOption(), c.option) << c.markers;
        EXPECT_EQ(data.GetStructID(), -1);
        EXPECT_TRUE(data.GetItemPtrArray().empty());
    }
}

TEST(CsvDefinitionWords, TypeWordsAreExact)
{
    struct Case {
        const char* word;
        int type;
    } cases[] = {{"文字", 0}, {"数値", 1},   {"金額", 2},  {"英数字", 3}, {"数字", 4},
                 {"日付", 5}, {"フラグ", 6}, {"数値 ", 0}, {"", 0},       {"number", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Data::ConvertDataType(c.word), c.type) << c.word;
}

TEST_F(CsvDefinition, FailuresLeaveAnEmptyDefinitionAndSayWhy)
{
    std::string good = DefinitionFile(folder, "<StructId>TestRows</StructId><Add/><Item/>", "good.xml");
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file
        const char* why;
    } cases[] = {
        {"absent.xml", "", "can not be opened"},
        {"broken.xml", "<Root>\n<ImpExp>\n<Item>\n</ImpExp></Root>", "broken.xml:4"},
        {"noimpexp.xml", "<Root><Other/></Root>", "no ImpExp"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(data.Initialize(good.c_str(), map.c_str()), 1);
        std::string path = c.bytes.empty() ? folder.PathOf(c.name) : folder.Write(c.name, c.bytes);
        EXPECT_EQ(data.Initialize(path.c_str(), map.c_str()), 0) << c.name;
        EXPECT_NE(data.GetLastError().find(c.why), std::string::npos) << data.GetLastError();
        EXPECT_EQ(data.GetStructID(), -1);
        EXPECT_EQ(data.GetOption(), Data::OPTION_DELETE);
        EXPECT_TRUE(data.GetItemPtrArray().empty());
    }
}

}  // namespace
