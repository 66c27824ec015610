// The written statements on the preparation and on the review of the return,
// as scenarios worked out by hand from the pages' rules: page 1's kind of
// return, tax accountant blocks, taxpayer and office-use print copies; the
// reference number on pages 2 to 4; page 4's section headings and column
// headings per row; and the review statement under its own IDs, options,
// sections and headings. The heirs' rows stand in as plain inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "fields/IDObject.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class WrittenStatements : public CRvKitTest {
protected:
    WrittenStatements()
    {
        m_StandInFirst = {11817, {11880, {11825, 11821, 11822, 11841, 11842, 11843}}};
        m_PrintOptionsOff = true;
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"ZEM"}, scenarios); }
};

std::string TextOf(int id)
{
    const CCmxIsValueString v = CIDObject::zGetStringValue(id, 0);
    return v.IsNull() ? "<null>" : std::string(v.GetString());
}

// Page 1 of either statement: the preparation's IDs, or the review's (+417,
// print options +20).
struct Page1 {
    int shift;
    int options;
    int operator()(int id) const { return id + shift; }
    int Option(int id) const { return id + options; }
};
constexpr Page1 kPreparation{0, 0};
constexpr Page1 kReview{417, 20};

TEST_F(WrittenStatements, KindOfReturnAndHeading)
{
    for (const Page1 p : {kPreparation, kReview}) {
        // clang-format off
        Run({
            {__LINE__, "fixed tax text and a final return", {}, {{p(16770), 0, "所得税及び復興特別所得"}, {p(16771), 0, "確定"}}},
            {__LINE__, "deceased person's return", Selected({"410"}), {{p(16771), 0, "準確定"}}},
            {__LINE__, "amended return of a deceased person", Join({Selected({"410"}), {{6, 0, "1"}}}),
             {{p(16771), 0, "修正"}}},
            {__LINE__, "another category", {{6, 0, "2"}}, {{p(16771), 0, "確定"}}},
            {__LINE__, "addressee", {{16, 0, "麹町"}}, {{p(16792), 0, "麹町税務署長"}}},
            {__LINE__, "return date", {{10, 0, "20250315"}}, {{p(16772), 0, "20250315"}, {p(16775), 0, "3"}}},
            {__LINE__, "document date", {{2926, 0, "5"}, {2927, 0, "7"}}, {{p(16788), 0, "5"}, {p(16789), 0, "7"}}},
        });
        // clang-format on
    }
    MakeFamilies({"ZEM"});
    CIDObject::zSetBCDValue(2926, 0, CCmxIsValueBCD(5));
    CIDObject::zSetBCDValue(2927, 0, CCmxIsValueBCD(5));
    CIDObject::zCalcAll();
    EXPECT_EQ(TextOf(16788), "5");  // the plain number, not the era name
    EXPECT_EQ(TextOf(16789), "05");
    EXPECT_EQ(TextOf(17205), "5");
    EXPECT_EQ(TextOf(17206), "05");
}

TEST_F(WrittenStatements, TaxAccountantBlocks)
{
    // clang-format off
    const std::vector<RvCell> kBasic = {
        {177, 0, "税理士一郎"}, {180, 0, "東京都港区"}, {184, 0, "03"}, {185, 0, "1111"}, {186, 0, "2222"},
        {187, 0, "東京税理士会"}, {188, 0, "芝支部"}, {189, 0, "123456"},
    };
    for (const Page1 p : {kPreparation, kReview}) {
        Run({
            {__LINE__, "copied from the basic information, the office on one line", kBasic,
             {{p(16805), 0, "税理士一郎"}, {p(16807), 0, "東京都港区"}, {p(16809), 0, "03"}, {p(16811), 0, "1111"},
              {p(16813), 0, "2222"}, {p(16815), 0, "東京税理士会"}, {p(16817), 0, "芝支部"}, {p(16819), 0, "123456"},
              {p(16806), 0, N}, {p(16808), 0, N}}},
            {__LINE__, "two lines of the office, printed",
             Join({kBasic, {{181, 0, "一丁目"}, {p.Option(1000), 0, "TRUE"}, {p.Option(1001), 0, "TRUE"},
                            {p.Option(1002), 0, "TRUE"}, {p.Option(1003), 0, "TRUE"}}}),
             {{p(16807), 0, "東京都港区一丁目"}, {p(16806), 0, "税理士一郎"}, {p(16808), 0, "東京都港区一丁目"},
              {p(16810), 0, "03"}, {p(16814), 0, "2222"}, {p(16816), 0, "東京税理士会"}, {p(16820), 0, "123456"}}},
            {__LINE__, "the block entered on the page",
             {{p(16795), 0, "乙"}, {p(16797), 0, "住所"}, {p(16803), 0, "9999"}, {p.Option(997), 0, "TRUE"},
              {p.Option(999), 0, "TRUE"}},
             {{p(16796), 0, "乙"}, {p(16798), 0, N}, {p(16804), 0, "9999"}}},
            {__LINE__, "reference number: source first in the read list",
             {{p(16793), 0, "R-7"}, {p.Option(996), 0, "TRUE"}}, {{p(16794), 0, "R-7"}}},
        });
    }
    // clang-format on
}

TEST_F(WrittenStatements, Taxpayer)
{
    const std::vector<RvCell> heirs = {
        {11825, 0, "佐藤花子"}, {11825, 1, "山田太郎"}, {11821, 1, "東京都"}, {11822, 1, "港区"}, {11841, 1, "03"},
    };
    for (const Page1 p : {kPreparation, kReview}) {
        // clang-format off
        Run({
            {__LINE__, "deceased", Join({Selected({"410"}), heirs, {{11817, 0, "山田 太郎"}, {29, 0, "札幌市"}}}),
             {{p(16824), 0, "山田 太郎"}, {p(16825), 0, "東京都港区"}, {p(16826), 0, "03"}, {p(16827), 0, N}}},
            {__LINE__, "domicile", {{4, 0, "山田太郎"}, {19, 0, "0"}, {29, 0, "札幌市"}, {40, 0, "3333"}},
             {{p(16824), 0, "山田太郎"}, {p(16825), 0, "札幌市"}, {p(16828), 0, "3333"}}},
        });
        // clang-format on
    }
}

TEST_F(WrittenStatements, OfficeUsePrintCopies)
{
    for (const Page1 p : {kPreparation, kReview}) {
        std::vector<RvCell> entered;
        std::vector<RvCell> off, on;
        for (const int text : {16865, 16867, 16869, 16871, 16881}) {
            entered.push_back({p(text), 0, "受"});
            off.push_back({p(text + 1), 0, N});
            on.push_back({p(text + 1), 0, "受"});
        }
        // year, month and day of the three office-use dates
        int value = 1;
        for (const int part : {16875, 16877, 16879, 16885, 16887, 16889, 16893, 16895, 16897}) {
            const char* v = Stored(std::to_string(value++));
            entered.push_back({p(part), 0, v});
            off.push_back({p(part + 1), 0, N});
            on.push_back({p(part + 1), 0, v});
        }
        ASSERT_EQ(off.size(), 14u);
        // clang-format off
        Run({
            {__LINE__, "option off: all fourteen copies empty", entered, off,
             {{{{p.Option(1004), 0, "TRUE"}}, on}, {{{p.Option(1004), 0, "FALSE"}}, off}}},
        });
        // clang-format on
    }
}

TEST_F(WrittenStatements, ReferenceNumberOnTheLaterPages)
{
    // clang-format off
    Run({
        {__LINE__, "preparation: shown on pages 2 to 4, printed only under the options",
         {{16793, 0, "R-1"}, {1007, 0, "TRUE"}},
         {{16900, 0, "R-1"}, {17021, 0, "R-1"}, {17102, 0, "R-1"}, {16901, 0, "R-1"}, {17022, 0, N}, {17103, 0, N},
          {17317, 0, N}, {17438, 0, N}, {17493, 0, N}},
         {{{{1010, 0, "TRUE"}, {1013, 0, "TRUE"}}, {{17022, 0, "R-1"}, {17103, 0, "R-1"}}}}},
        {__LINE__, "review: its own reference number",
         {{17210, 0, "S-2"}, {1027, 0, "TRUE"}, {1030, 0, "TRUE"}, {1033, 0, "TRUE"}},
         {{17317, 0, "S-2"}, {17438, 0, "S-2"}, {17493, 0, "S-2"}, {17318, 0, "S-2"}, {17439, 0, "S-2"},
          {17494, 0, "S-2"}, {16900, 0, N}, {17102, 0, N}}},
    });
    // clang-format on
}

// The rows of page 4: the section, its heading and the four column headings.
struct Page4 {
    int section, heading, a, b, c, d;
};
constexpr Page4 kPrep4{17104, 17106, 17107, 17108, 17109, 17110};
constexpr Page4 kReview4{17495, 17497, 17498, 17499, 17500, 17501};

TEST_F(WrittenStatements, PreparationSectionHeadings)
{
    const Page4 p = kPrep4;
    // clang-format off
    Run({
        {__LINE__, "a new row: section 0, nothing", {{p.section, 0, RV_ROWS}},
         {{p.section, 0, "0"}, {p.heading, 0, N}, {p.a, 0, N}, {p.b, 0, N}, {p.c, 0, N}, {p.d, 0, N}}},
        {__LINE__, "section 1 fills B and C", {{p.section, 0, "1"}},
         {{p.heading, 0, "１ 提示を受けた帳簿書類に関する事項"}, {p.a, 0, N},
          {p.b, 0, "帳簿書類（申告書の作成に関し、計算し、又は整理するために用いたものに限る。）の名称"},
          {p.c, 0, "左記の帳簿書類以外の帳簿書類の名称"}, {p.d, 0, N}}},
        {__LINE__, "section 3 fills A, C and D", {{p.section, 0, "3"}},
         {{p.heading, 0, "３ 計算し、整理した主な事項(1)"}, {p.a, 0, "区分"}, {p.b, 0, N}, {p.c, 0, "事項"},
          {p.d, 0, "備考"}}},
        {__LINE__, "section 5 fills A and C", {{p.section, 0, "5"}},
         {{p.a, 0, "(1)のうち会計処理方法に変更等があった事項"}, {p.b, 0, N}, {p.c, 0, "変更等の理由"}}},
        {__LINE__, "two rows, each its own section", {{p.section, 0, "1"}, {p.section, 1, "6"}},
         {{p.heading, 0, "１ 提示を受けた帳簿書類に関する事項"}, {p.a, 0, N}, {p.c, 0, "左記の帳簿書類以外の帳簿書類の名称"},
          {p.heading, 1, "４ 相談に応じた事項"}, {p.a, 1, "事項"}, {p.b, 1, N}, {p.c, 1, "相談の要旨"}, {17183, 1, "2"}}},
        {__LINE__, "a null section: no heading, the column headings kept", {{p.section, 0, "3"}},
         {{p.a, 0, "区分"}},
         {{{{p.section, 0, N}}, {{p.heading, 0, N}, {p.a, 0, "区分"}, {p.c, 0, "事項"}, {p.d, 0, "備考"}}},
          {{{p.section, 0, "8"}}, {{p.heading, 0, "６ その他"}, {p.a, 0, N}, {p.c, 0, "その他"}, {p.d, 0, N}}}}},
        {__LINE__, "a position outside the list: the same", {{p.section, 0, "2"}},
         {{p.a, 0, "帳簿書類の名称"}},
         {{{{p.section, 0, "9"}}, {{p.heading, 0, N}, {p.a, 0, "帳簿書類の名称"}, {p.c, 0, "作成記入の基礎となった書類等"}}}}},
        {__LINE__, "the section list, one text a row", {{17105, 8, RV_ROWS}},
         {{17105, 0, "該当なし"}, {17105, 4, "３ 計算し、整理した主な事項(2)"}, {17105, 8, "６ その他"}}},
    });
    // clang-format on
}

TEST_F(WrittenStatements, ReviewSectionHeadings)
{
    const Page4 p = kReview4;
    // clang-format off
    Run({
        {__LINE__, "a new row", {{p.section, 0, RV_ROWS}}, {{p.heading, 0, N}, {p.a, 0, N}, {p.c, 0, N}}},
        {__LINE__, "section 5 fills B and C, not A", {{p.section, 0, "5"}},
         {{p.heading, 0, "３ 審査した主な事項(3)"}, {p.a, 0, N}, {p.b, 0, "(1)のうち会計処理方法に変更等があった事項"},
          {p.c, 0, "変更等の理由"}, {p.d, 0, N}}},
        {__LINE__, "section 2", {{p.section, 0, "2"}},
         {{p.heading, 0, "２ 審査に当たって提示を受けた帳簿書類"}, {p.a, 0, "帳簿書類の名称"}, {p.c, 0, "確認した内容"}}},
        {__LINE__, "section 1", {{p.section, 0, "1"}}, {{p.a, 0, "事項"}, {p.b, 0, N}, {p.c, 0, "相談の要旨"}}},
        {__LINE__, "section 6", {{p.section, 0, "6"}}, {{p.heading, 0, "４ 審査結果"}, {p.a, 0, N}, {p.c, 0, "審査結果"}}},
        {__LINE__, "the preparation's rows stay apart", {{p.section, 0, "3"}, {17104, 0, "1"}},
         {{p.a, 0, "区分"}, {p.d, 0, "備考"}, {17107, 0, N}, {17109, 0, "左記の帳簿書類以外の帳簿書類の名称"}}},
        {__LINE__, "the section list, one text a row", {{17496, 8, RV_ROWS}},
         {{17496, 0, "該当なし"}, {17496, 1, "１ 相談を受けた事項"}, {17496, 7, "５ 総合所見"}}},
    });
    // clang-format on
}

// The review's page 3 holds its reference number, the print copy and 53
// texts, 17438 to 17492; 17493 is the first item of page 4.
TEST_F(WrittenStatements, ReviewPageThreeHasFiftyThreeTexts)
{
    const CItemCatalogue& catalogue = InstalledCatalogue();
    const CItemIdList* page3 = catalogue.ItemsOfModel("RvZEM080");
    ASSERT_NE(page3, nullptr);
    ASSERT_EQ(page3->size(), 55u);
    EXPECT_EQ(page3->front(), 17438);
    EXPECT_EQ(page3->back(), 17492);
    ASSERT_NE(catalogue.FindId(17493), nullptr);
    EXPECT_EQ(catalogue.FindId(17493)->model, "RvZEM090_Meisai");
    const CItemIdList* prep3 = catalogue.ItemsOfModel("RvZEM040");
    ASSERT_NE(prep3, nullptr);
    EXPECT_EQ(prep3->size(), 81u);  // 79 texts on the preparation's page 3
}

}  // namespace
