// The search dialog's own classes: the choices start at their lists' first
// positions, and the choice texts are rows that hold the text of their own
// position however the rows come (added one by one as the link program's
// filter dialog fills its lists, or by a row count).
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <typeinfo>

using namespace kittest;

namespace {

class KensakuChoices : public CRvKitTest {};

std::vector<std::string> Rows(int id)
{
    std::vector<std::string> rows;
    for (int row = 0; row < CIDObject::zGetArraySize(id); ++row)
        rows.push_back(ValueText(id, row));
    return rows;
}

TEST_F(KensakuChoices, ChoicesStartAtTheFirstPosition)
{
    Run({"KensakuDlg"}, {
                         {__LINE__,
                          "a new record: all clients, by code, every filing kind, blue and white",
                          {},
                          {{1090, 0, "0"}, {1092, 0, "0"}, {1096, 0, "0"}, {1098, 0, "0"}}},
                         {__LINE__,
                          "a choice holds what is entered",
                          {{1092, 0, "1"}, {1098, 0, "2"}},
                          {{1090, 0, "0"}, {1092, 0, "1"}, {1098, 0, "2"}}},
                     });
}

TEST_F(KensakuChoices, TheItemsAreTheDialogsClasses)
{
    MakeFamilies({"KensakuDlg"});
    const struct {
        int id;
        const char* className;
    } classes[] = {
        {1090, "CRvKensakuDlg_D0030_Kojin"},    {1091, "CRvKensakuDlg_D0030_Sitei"},
        {1092, "CRvKensakuDlg_D0030_SiteiSel"}, {1096, "CRvKensakuDlg_D0030_SKubunSel"},
        {1097, "CRvKensakuDlg_D0030_Ao"},       {1098, "CRvKensakuDlg_D0030_AoSel"},
    };
    for (const auto& c : classes) {
        CIDObject* o = CIDObject::zGetGrowIDObject(c.id);
        if (!o)
            o = CIDObject::zGetIDObject(c.id, 0);
        ASSERT_NE(o, nullptr) << c.id;
        EXPECT_NE(std::string(typeid(*o).name()).find(c.className), std::string::npos) << typeid(*o).name();
        const CWordArray* reads = o->GetRelation();
        EXPECT_TRUE(reads == nullptr || reads->GetSize() == 0) << c.id;
    }
    for (int id : {1091, 1097})
        EXPECT_EQ(CIDObject::zIsGrowType(id), 1) << id;
}

TEST_F(KensakuChoices, ChoiceTextsFollowTheirRows)
{
    MakeFamilies({"KensakuDlg"});
    // As the filter dialog fills its lists: every row removed, then one added per text.
    for (int pass = 0; pass < 2; ++pass) {
        CIDObject::zRemoveIDObjectAll(1091);
        CIDObject::zAddIDObject(1091, CCmxIsValueString("個人コード"));
        CIDObject::zAddIDObject(1091, CCmxIsValueString("氏名"));
        CIDObject::zRemoveIDObjectAll(1097);
        for (const char* text : {"すべて", "青色", "白色"})
            CIDObject::zAddIDObject(1097, CCmxIsValueString(text));
        EXPECT_EQ(Rows(1091), (std::vector<std::string>{"個人コード", "氏名"})) << "pass " << pass;
        EXPECT_EQ(Rows(1097), (std::vector<std::string>{"すべて", "青色", "白色"})) << "pass " << pass;
    }
    // Rows added without a text take the text of their position.
    CIDObject::zRemoveIDObjectAll(1097);
    CIDObject::zAddIDObject(1097);
    CIDObject::zAddIDObject(1097);
    EXPECT_EQ(Rows(1097), (std::vector<std::string>{"すべて", "青色"}));
    CIDObject::zSetArraySize(1091, 2);
    CIDObject::zSetArraySize(1091, 0);
    CIDObject::zSetArraySize(1091, 2);
    EXPECT_EQ(Rows(1091), (std::vector<std::string>{"個人コード", "氏名"}));
    // A position past the end of the list has the empty text.
    CIDObject::zSetArraySize(1091, 3);
    EXPECT_EQ(Rows(1091), (std::vector<std::string>{"個人コード", "氏名", ""}));
    CIDObject::zSetArraySize(1091, 2);
    CIDObject::zSetArraySize(1097, 4);
    EXPECT_EQ(Rows(1097), (std::vector<std::string>{"すべて", "青色", "白色", ""}));
    CIDObject::zSetArraySize(1097, 2);
    // A full recalculation keeps them.
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    EXPECT_EQ(Rows(1091), (std::vector<std::string>{"個人コード", "氏名"}));
    EXPECT_EQ(Rows(1097), (std::vector<std::string>{"すべて", "青色"}));
}

}  // namespace
