#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DataModel/tables/RvPrintFormTable.h"
#include "DataModel/tables/RvxTempuShoruiInfo.h"
#include "platform/text/Convert.h"

namespace {

std::string Sj(const char8_t* utf8)
{
    std::string out;
    EXPECT_TRUE(Utf8ToCp932(reinterpret_cast<const char*>(utf8), out));
    return out;
}

// A row no lookup can produce, to see that a failed lookup leaves it alone.
constexpr TempuShoruiInfoTag kUntouched = {-7, "untouched", "untouched", -7, -7, -7, -7, -7, -7};

void ExpectUntouched(const TempuShoruiInfoTag& row)
{
    EXPECT_EQ(row.nSinkokusyoKubun, -7);
    EXPECT_STREQ(row.pszKey, "untouched");
    EXPECT_STREQ(row.pszCaption, "untouched");
    EXPECT_EQ(row.nCategory, -7);
    EXPECT_EQ(row.nExtra2, -7);
}

std::vector<TempuShoruiInfoTag> AllRows()
{
    std::vector<TempuShoruiInfoTag> rows;
    TempuShoruiInfoTag row = kUntouched;
    for (int i = 0; CRvxTempuShoruiInfo::GetLineDataByIndex(i, row); ++i)
        rows.push_back(row);
    return rows;
}

TEST(TempuShoruiInfo, ByIndex)
{
    const int size = CRvxTempuShoruiInfo::GetTSISize();
    EXPECT_EQ(AllRows().size(), static_cast<std::size_t>(size)) << "the size counts the rows read by index";

    TempuShoruiInfoTag row = kUntouched;
    ASSERT_EQ(CRvxTempuShoruiInfo::GetLineDataByIndex(0, row), 1);
    EXPECT_EQ(row.nSinkokusyoKubun, 30);
    EXPECT_STREQ(row.pszKey, "RV_SINKOKUSYOB1");
    EXPECT_EQ(std::string(row.pszCaption), Sj(u8"第一表"));

    ASSERT_EQ(CRvxTempuShoruiInfo::GetLineDataByIndex(size - 1, row), 1);
    EXPECT_EQ(row.nSinkokusyoKubun, 7069);
    EXPECT_STREQ(row.pszKey, "RV_SITE_Z06900");

    for (int index : {-1, size, 1000}) {
        TempuShoruiInfoTag out = kUntouched;
        EXPECT_EQ(CRvxTempuShoruiInfo::GetLineDataByIndex(index, out), 0) << index;
        ExpectUntouched(out);
    }
}

TEST(TempuShoruiInfo, BySheetKind)
{
    const struct {
        int kind;
        const char* key;  // nullptr: not in the table
        int category, page12, page3, page4, extra1, extra2;
    } cases[] = {
        {30, "RV_SINKOKUSYOB1", 0, 1, 1, 1, 0, 0},
        {50, "RV_SINKOKUSYO3", 0, 0, 1, 0, 0, 0},
        {60, "RV_SINKOKUSYO4", 0, 0, 0, 1, 0, 0},
        {65, "RV_SINKOKUSYO4FUHYOU", 0, 0, 0, 1, 1, 0},
        {3021, "RV_DAIS_021", 1, 0, 1, 1, 0, 0},
        {3071, "RV_DAIS_07X", 1, 1, 1, 1, 0, 0},
        {3101, "RV_DAIS_10X", 1, 1, 1, 1, 0, 0},
        {280, "RV_SONEKITUUSAN", 2, 1, 1, 0, 0, 0},
        {217, "RV_SITE_JTKC", 2, 1, 1, 1, 0, 0},
        {500, "RV_SITE_JFB", 2, 0, 1, 1, 0, 0},
        {7108, "RV_SITE_Z108X0", 2, 1, 1, 1, 0, 0},
        {7001, "RV_SITE_Z00100", 3, 1, 1, 1, 0, 0},
        {7112, "RV_SITE_Z11200", 3, 1, 1, 1, 0, 2},
        {7062, "RV_SITE_Z06200", 3, 0, 1, 1, 0, 0},
        {7069, "RV_SITE_Z06900", 3, 0, 1, 1, 0, 0},
        {10, nullptr, 0, 0, 0, 0, 0, 0},    // return form A is no attached document
        {3040, nullptr, 0, 0, 0, 0, 0, 0},  // the entry sheet of a certificate is not listed, the certificate is
        {0, nullptr, 0, 0, 0, 0, 0, 0},
        {-1, nullptr, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TempuShoruiInfoTag row = kUntouched;
        if (!c.key) {
            EXPECT_EQ(CRvxTempuShoruiInfo::GetLineDataByShinkokushoKubun(c.kind, row), 0);
            ExpectUntouched(row);
            continue;
        }
        ASSERT_EQ(CRvxTempuShoruiInfo::GetLineDataByShinkokushoKubun(c.kind, row), 1);
        EXPECT_EQ(row.nSinkokusyoKubun, c.kind);
        EXPECT_STREQ(row.pszKey, c.key);
        EXPECT_EQ(row.nCategory, c.category);
        EXPECT_EQ(row.nPage12, c.page12);
        EXPECT_EQ(row.nPage3, c.page3);
        EXPECT_EQ(row.nPage4, c.page4);
        EXPECT_EQ(row.nExtra1, c.extra1);
        EXPECT_EQ(row.nExtra2, c.extra2);
    }
}

// Categories run in blocks of 5, 10, 26 and 67 rows; kinds and keys are each
// used once; every document is a form the print catalogue knows.
TEST(TempuShoruiInfo, RowsAgreeWithEachOther)
{
    const std::vector<TempuShoruiInfoTag> rows = AllRows();
    int perCategory[4] = {};
    int lastCategory = 0;
    std::set<int> kinds;
    std::set<std::string> keys;
    std::set<int> printedKinds;
    for (const RvPrintFormRow& form : RvGetPrintFormTable())
        printedKinds.insert(form.nSheetKind);
    for (const TempuShoruiInfoTag& row : rows) {
        SCOPED_TRACE(row.pszKey);
        ASSERT_GE(row.nCategory, lastCategory);
        ASSERT_LE(row.nCategory, 3);
        lastCategory = row.nCategory;
        ++perCategory[row.nCategory];
        EXPECT_TRUE(kinds.insert(row.nSinkokusyoKubun).second);
        EXPECT_TRUE(keys.insert(row.pszKey).second);
        EXPECT_EQ(std::string(row.pszKey).rfind("RV_", 0), 0u);
        EXPECT_NE(row.pszCaption[0], '\0');
        EXPECT_EQ(printedKinds.count(row.nSinkokusyoKubun), 1u);
        for (int flag : {row.nPage12, row.nPage3, row.nPage4})
            EXPECT_TRUE(flag == 0 || flag == 1);
        if (row.nSinkokusyoKubun != 65) {
            EXPECT_EQ(row.nExtra1, 0);
        }
        if (row.nSinkokusyoKubun != 7112) {
            EXPECT_EQ(row.nExtra2, 0);
        }
    }
    EXPECT_EQ(perCategory[0], 5);
    EXPECT_EQ(perCategory[1], 10);
    EXPECT_EQ(perCategory[2], 26);
    EXPECT_EQ(perCategory[3], 67);
}

// Captions keep the system's own characters: the full-width space and the
// ellipsis of the return pages, the half-width middle dot of a few statements.
TEST(TempuShoruiInfo, CaptionBytes)
{
    TempuShoruiInfoTag row = kUntouched;
    ASSERT_EQ(CRvxTempuShoruiInfo::GetLineDataByShinkokushoKubun(50, row), 1);
    EXPECT_EQ(std::string(row.pszCaption), "\x91\xe6\x8e\x4f\x95\x5c\x81\x40\x81\x63" + Sj(u8"分離課税用"));

    ASSERT_EQ(CRvxTempuShoruiInfo::GetLineDataByShinkokushoKubun(180, row), 1);
    EXPECT_EQ(std::string(row.pszCaption), Sj(u8"変動所得") + "\xa5" + Sj(u8"臨時所得の平均課税の計算書"));

    ASSERT_EQ(CRvxTempuShoruiInfo::GetLineDataByShinkokushoKubun(7069, row), 1);
    EXPECT_EQ(std::string(row.pszCaption), Sj(u8"山林所得収支内訳書(計算明細書) (課税事業者用)"));
}

}  // namespace

TEST(TempuShoruiInfo, KindColumnText)
{
    EXPECT_STREQ(CRvxTempuShoruiInfo::GetShubetsuNamedTextID(), "D0010_CList_HiRendo");
    const CCmxIsValueString text = CRvxTempuShoruiInfo::GetShubetsuString();
    EXPECT_FALSE(text.IsNull());
    EXPECT_EQ(std::string(text.GetString()), "\x8A\x67\x8F\x5B");  // 拡充 in CP932
}
