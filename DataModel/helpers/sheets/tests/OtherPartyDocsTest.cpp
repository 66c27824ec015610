// Documents of other parties and the transmission form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataModel/helpers/sheets/RvOtherPartyDocs.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"
#include "DataModel/tests/fixtures/SheetSelKit.h"

namespace {

using helpertest::BoolRows;
using helpertest::StructRows;

class Docs : public helpertest::SheetSelItems {
protected:
    BoolRows* Flags(int id, int rows = 1)
    {
        BoolRows* b = Make(std::make_unique<BoolRows>(id));
        CIDObject::zSetArraySize(id, rows);
        return b;
    }
    void Group(int id, std::vector<int> members) { Make(std::make_unique<StructRows>(id, std::move(members))); }
    static void SetFlag(int id, int row, bool v) { CIDObject::zSetBOOLValue(id, row, CCmxIsValueBOOL(v ? 1 : 0)); }
    static std::string Num(int id, int row) { return fieldtest::Str(CIDObject::zGetBCDValue(id, row)); }
};

TEST_F(Docs, NationalPensionRows)
{
    Texts(9325);
    Input(9324, true);
    Input(9327, true);
    Texts(17843);
    Input(17844, true);
    Group(17847, {17843, 17844});
    struct Row {
        const char* name;
        int kind;
        int amount;
    } rows[] = {
        {"国民年金保険料", 1, 16980},  // taken
        {"国民年金保険料", 2, 16980},  // another kind
        {"国民年金", 1, 0},            // no amount
        {"国民健康保険", 1, 500},      // another name
        {"付加国民年金", 1, 1},        // taken
    };
    for (int id : {9325, 9324, 9327})
        CIDObject::zSetArraySize(id, 5);
    for (int i = 0; i < 5; ++i) {
        CIDObject::zSetStringValue(9325, i, fieldtest::Text(rows[i].name));
        CIDObject::zSetBCDValue(9324, i, CCmxIsValueBCD(rows[i].kind));
        CIDObject::zSetBCDValue(9327, i, CCmxIsValueBCD(rows[i].amount));
    }
    CIDObject::zSetArraySize(17847, 3);  // old rows go
    RvxBringDais040Data_Sv200();
    ASSERT_EQ(CIDObject::zGetArraySize(17847), 2);
    EXPECT_EQ(TextAt(17843, 0), "国民年金保険料");
    EXPECT_EQ(Num(17844, 0), "16980");
    EXPECT_EQ(TextAt(17843, 1), "付加国民年金");
    EXPECT_EQ(Num(17844, 1), "1");
}

TEST_F(Docs, FixedCheckBoxes)
{
    Flags(18388);
    Flags(18389);
    Flags(18411);
    Flags(18412);
    Flags(18425);
    SetFlag(18388, 0, true);
    SetFlag(18411, 0, true);
    SetFlag(18425, 0, true);
    RvxBringSosh010_Fix();
    EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(18388, 0)), 0);  // cleared first
    EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(18411, 0)), 1);  // not cleared
    EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(18425, 0)), 1);
    SetFlag(18389, 0, true);
    SetFlag(18412, 0, true);
    RvxBringSosh010_Fix();
    EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(18388, 0)), 1);
    EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(18411, 0)), 0);  // its value is false
}

class OtherDocs : public Docs {
protected:
    void SetUp() override
    {
        Docs::SetUp();
        Texts(18761);
        Texts(18762);
        for (int id : {18763, 18764, 18765, 18766})
            Make(std::make_unique<BoolRows>(id));
        Group(18768, {18761, 18762, 18763, 18764, 18765, 18766});
    }
    // Linked document k: both flags set when linked, title "Tk", text "Xk".
    void Linked(int k, bool linked)
    {
        const int b = 18481 + 8 * k;
        Flags(b);
        Texts(b + 1);
        Texts(b + 2);
        CIDObject::zSetArraySize(b + 1, 1);
        CIDObject::zSetArraySize(b + 2, 1);
        for (int f = 3; f <= 7; ++f)
            Flags(b + f);
        SetFlag(b, 0, true);
        SetFlag(b + 7, 0, linked);
        SetFlag(b + 3, 0, true);
        CIDObject::zSetStringValue(b + 1, 0, fieldtest::Text(("T" + std::to_string(k)).c_str()));
        CIDObject::zSetStringValue(b + 2, 0, fieldtest::Text(("X" + std::to_string(k)).c_str()));
    }
    void Names(const std::vector<std::pair<const char*, bool>>& rows)
    {
        CIDObject::zSetArraySize(18768, static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i);
            if (rows[i].first)
                CIDObject::zSetStringValue(18762, r, fieldtest::Text(rows[i].first));
            SetFlag(18766, r, rows[i].second);
        }
    }
    static std::vector<std::string> List()
    {
        std::vector<std::string> out;
        for (int i = 0; i < CIDObject::zGetArraySize(18768); ++i)
            out.push_back(TextAt(18762, i));
        return out;
    }
};

TEST_F(OtherDocs, KeepTestFollowsTheSelection)
{
    using V = std::vector<std::string>;
    MakeSheetRows({{2110, false}});
    Names({{"税務代理権限証書", true},
           {"自分の書類", false},
           {"税務代理権限証書", false},
           {nullptr, true},
           {"居住形態等に関する確認書", true}});
    RvxBringSosh010_Other(1);
    EXPECT_EQ(List(), (V{"税務代理権限証書", "自分の書類"}));
    SetSheetRows({{2110, true}});
    RvxBringSosh010_Other(1);
    EXPECT_EQ(List(), (V{"自分の書類"}));
}

TEST_F(OtherDocs, LinkedDocumentsComeFirst)
{
    using V = std::vector<std::string>;
    MakeSheetRows({});
    Linked(0, true);
    Linked(1, false);
    Linked(2, true);
    Linked(34, true);
    Names({{"A", false}, {"B", false}});
    const std::vector<RvxSOSHRendoTag> linked = RvxGetSOSHRendoItems();
    ASSERT_EQ(linked.size(), 3u);
    EXPECT_EQ(std::string(linked[1].title.GetString()), "T2");
    EXPECT_EQ(linked[1].flags[0], 1);
    EXPECT_EQ(linked[1].flags[1], 0);
    RvxBringSosh010_Other(0);
    EXPECT_EQ(List(), (V{"X0", "X2", "X34", "A", "B"}));
    EXPECT_EQ(TextAt(18761, 1), "T2");
    EXPECT_EQ(static_cast<int>(CIDObject::zGetBOOLValue(18763, 2)), 1);
}

TEST_F(Docs, SelectionQueries)
{
    MakeSheetRows({{3060, false}, {3110, true}, {8010, false}, {2190, true}, {6040, false}});
    CIDObject::zSetBOOLValue(372, 1, CCmxIsValueBOOL(1));
    EXPECT_EQ(RvxIsExistDaisansya(), 1);
    EXPECT_EQ(RvxIsExistSeikyusho(), 0);
    EXPECT_EQ(RvxIsExistZaisanSaimu(), 0);
    EXPECT_EQ(RvxIsExistZeimuDairi(), 1);
    EXPECT_EQ(RvxIsKoumokuCreated(3110), 1);
    EXPECT_EQ(RvxIsKoumokuCreated(3060), 0);
    EXPECT_EQ(RvxIsKoumokuCreated(4444), 0);
}

TEST_F(Docs, DaisDataTests)
{
    Texts(17913);
    Texts(17914);
    Input(17916, true);
    Group(17915, {17913, 17914, 17916});
    CIDObject::zSetArraySize(17915, 1);
    CIDObject::zSetStringValue(17913, 0, fieldtest::Text("left out"));
    EXPECT_EQ(RvxIsDais050DataExist(), 0);
    CIDObject::zSetBCDValue(17916, 0, CCmxIsValueBCD(1));
    EXPECT_EQ(RvxIsDais050DataExist(), 1);

    Input(17812);
    Input(17813);
    Input(17814);
    EXPECT_EQ(RvxIsDais040DataExist(), 0);
    CIDObject::zSetBCDValue(17812, 0, CCmxIsValueBCD(1));
    EXPECT_EQ(RvxIsDais040DataExist(), 1);
}

}  // namespace

namespace {

TEST_F(Docs, Dais070RowsFromTheirSources)
{
    // First block: texts 11259, 11260, values 11261, 11266 onto group 18064
    // (value A 18054, text 18060, value B 18061).
    Texts(11259);
    Texts(11260);
    Input(11261, true);
    Input(11266, true);
    Input(18054, true);
    Texts(18060);
    Input(18061, true);
    Group(18064, {18054, 18060, 18061});
    for (int id : {11259, 11260, 11261, 11266})
        CIDObject::zSetArraySize(id, 3);
    CIDObject::zSetStringValue(11259, 0, fieldtest::Text("A"));
    CIDObject::zSetStringValue(11260, 0, fieldtest::Text("B"));
    CIDObject::zSetBCDValue(11261, 0, CCmxIsValueBCD(10));
    CIDObject::zSetBCDValue(11266, 2, CCmxIsValueBCD(30));  // row 1 is empty
    CIDObject::zSetArraySize(18064, 4);
    RvxBringDais070Data();
    ASSERT_EQ(CIDObject::zGetArraySize(18064), 2);
    EXPECT_EQ(Num(18054, 0), "10");
    EXPECT_EQ(TextAt(18060, 0), "AB");
    EXPECT_EQ(Num(18061, 0), "<null>");
    EXPECT_EQ(TextAt(18060, 1), "<null>");
    EXPECT_EQ(Num(18061, 1), "30");
}

}  // namespace
