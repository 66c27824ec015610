// Return form B, page 1: the print copies of the page and of the taxpayer's
// copy. The table below is the print table of the form's rules (the page's
// instances, the copy sheet's instances and the list of print items by
// code): each copy of a code, on the page and on the copy, copies the same
// source under an option of its own. The cross-check makes the page once,
// fills it from a whole return, and compares every copy with its source while
// its option is on and with an empty box while it is off.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

#include <string>

using namespace sisbtest;

namespace {

struct PrintRow {
    int line;
    const char* code;
    int source;
    bool flag;
    int page;        // 0: no copy on the page
    int pageOption;
    int copy;
    int copyOption;
};

const PrintRow kPrintTable[] = {
    {__LINE__, "00050", 12, false, 8901, 664, 9210, 692},
    {__LINE__, "00060", 8903, false, 8904, 665, 9212, 693},
    {__LINE__, "00070", 8905, false, 8906, 666, 9213, 694},
    {__LINE__, "00080", 8907, false, 8908, 666, 9214, 694},
    {__LINE__, "00090", 8913, false, 8914, 666, 9217, 694},
    {__LINE__, "00095", 8915, false, 8916, 666, 9218, 694},
    {__LINE__, "00100", 8917, false, 8918, 666, 9219, 694},
    {__LINE__, "00105", 8919, false, 8920, 666, 9220, 694},
    {__LINE__, "00140", 3, false, 8927, 667, 9222, 696},
    {__LINE__, "00150", 8929, false, 8930, 668, 9223, 697},
    {__LINE__, "00155", 8931, false, 8932, 668, 9224, 697},
    {__LINE__, "00280", 8954, false, 8955, 669, 9229, 698},
    {__LINE__, "00290", 8956, false, 8957, 669, 9230, 698},
    {__LINE__, "00300", 8958, false, 8959, 669, 9231, 698},
    {__LINE__, "00310", 8936, true, 8937, 670, 9232, 699},
    {__LINE__, "00320", 8938, true, 8939, 670, 9233, 699},
    {__LINE__, "00330", 8942, true, 8943, 670, 9235, 699},
    {__LINE__, "00340", 8944, true, 8945, 670, 9236, 699},
    {__LINE__, "00360", 20, false, 8947, 671, 9237, 700},
    {__LINE__, "00810", 9052, false, 9053, 672, 9238, 701},
    {__LINE__, "00970", 9099, false, 9100, 673, 9239, 702},
    {__LINE__, "00980", 9102, false, 9103, 674, 9240, 703},
    {__LINE__, "00990", 9104, false, 9105, 674, 9241, 703},
    {__LINE__, "01000", 9113, false, 9114, 679, 9245, 708},
    {__LINE__, "01010", 9115, false, 9116, 680, 9246, 709},
    {__LINE__, "01020", 9117, false, 9118, 681, 9247, 710},
    {__LINE__, "01030", 9119, false, 9120, 682, 9248, 711},
    {__LINE__, "01040", 9121, false, 9122, 683, 9249, 712},
    {__LINE__, "01050", 9123, false, 9125, 684, 9250, 713},
    {__LINE__, "01060", 9126, false, 9127, 685, 9251, 714},
    {__LINE__, "01070", 9128, false, 9129, 686, 9252, 715},
    {__LINE__, "01080", 9130, false, 9131, 686, 9253, 715},
    {__LINE__, "01090", 9133, false, 9134, 687, 9254, 716},
    {__LINE__, "01100", 9136, false, 9137, 687, 9255, 716},
    {__LINE__, "01130", 9138, false, 9139, 688, 9256, 717},
    {__LINE__, "01140", 9140, true, 9141, 688, 9257, 717},
    {__LINE__, "01150", 9142, true, 9143, 688, 9258, 717},
    {__LINE__, "01160", 9144, true, 9145, 688, 9259, 717},
    {__LINE__, "01170", 9146, true, 9147, 688, 9260, 717},
    {__LINE__, "01180", 9148, true, 9149, 688, 9261, 717},
    {__LINE__, "01190", 9150, false, 9151, 688, 9262, 717},
    {__LINE__, "01200", 9152, true, 9153, 688, 9263, 717},
    {__LINE__, "01210", 9154, true, 9155, 688, 9264, 717},
    {__LINE__, "01215", 9156, true, 9157, 688, 9265, 717},
    {__LINE__, "01220", 9158, true, 9159, 688, 9266, 717},
    {__LINE__, "01230", 9160, true, 9161, 688, 9267, 717},
    {__LINE__, "01240", 9162, false, 9163, 688, 9268, 717},
    {__LINE__, "01250", 9164, true, 9165, 688, 9269, 717},
    {__LINE__, "01260", 9166, true, 9167, 688, 9270, 717},
    {__LINE__, "01270", 9168, true, 9169, 688, 9271, 717},
    {__LINE__, "01280", 9170, true, 9171, 688, 9272, 717},
    {__LINE__, "01290", 9172, true, 9173, 688, 9273, 717},
    {__LINE__, "01300", 9174, false, 9175, 688, 9274, 717},
    {__LINE__, "01310", 9176, false, 9177, 688, 9275, 717},
    {__LINE__, "01320", 9180, false, 9181, 678, 9276, 707},
    {__LINE__, "01330", 9182, false, 9183, 678, 9277, 707},
    {__LINE__, "01350", 9184, false, 9185, 691, 9278, 720},
    {__LINE__, "01362", 8948, true, 8949, 669, 9226, 698},
    {__LINE__, "01364", 8950, true, 8951, 669, 9227, 698},
    {__LINE__, "01366", 8952, true, 8953, 669, 9228, 698},
    {__LINE__, "01790", 8940, true, 8941, 670, 9234, 699},
    {__LINE__, "01810", 24, false, 0, 0, 9221, 695},
    {__LINE__, "01960", 9111, false, 9112, 677, 9244, 706},
    {__LINE__, "02060", 8933, false, 8934, 668, 9225, 697},
    {__LINE__, "02070", 8909, true, 8910, 666, 9215, 694},
    {__LINE__, "02080", 8911, true, 8912, 666, 9216, 694},
    {__LINE__, "02100", 9106, false, 9107, 675, 9242, 704},
    {__LINE__, "02110", 9109, false, 9110, 676, 9243, 705},
};

class SisbPrint : public CSisbTest {
protected:
    SisbPrint()
    {
        for (int id : {9098, 87, 2960, 3022, 8398, 7596})
            m_StandInFirst.push_back(id);
    }

    void Set(const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells) {
            std::string why;
            ASSERT_TRUE(SetValue(c, why)) << why;
        }
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    }

    // A return that fills most sources: the heading, a refund, the other
    // amounts, the amended return and the typed texts.
    const std::vector<RvCell> m_Return = {
        {10, 0, "20241231"}, {19, 0, "1"},    {25, 0, "100"},       {26, 0, "0001"},     {29, 0, "東京都"},
        {30, 0, "一番町"},   {47, 0, "530"},  {48, 0, "0002"},      {51, 0, "大阪市"},   {52, 0, "梅田"},
        {54, 0, "06"},       {55, 0, "1"},    {56, 0, "2"},         {58, 0, "1"},        {3, 0, "ヤマダ"},
        {4, 0, "山田"},      {20, 0, "N1"},   {24, 0, "123456789012"}, {9, 0, "0"},      {2960, 0, "650000"},
        {6, 0, "1"},         {9098, 0, "-50200"}, {9106, 0, "1000"}, {147, 0, "銀行"},    {148, 0, "2"},
        {149, 0, "支店"},    {150, 0, "1"},   {151, 0, "1"},        {152, 0, "1234567"}, {153, 0, "郵"},
        {154, 0, "他"},      {9099, 0, "100"}, {9180, 0, "a"},      {9182, 0, "b"},      {9184, 0, "c"},
        {7596, 0, "480000"}, {3022, 0, "10"}, {8398, 0, "20"},      {7888, 0, "1"},      {7788, 0, "30"},
        {10835, 0, "40"},    {10847, 0, "50"}, {9465, 0, "60"},     {9301, 0, "70"}};
};

TEST_F(SisbPrint, EveryCopyFollowsItsSourceUnderItsOwnOption)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {10835, 10847});
    MakeFamilies({"SISB"}, {"RvSISB_100", "RvSISB_10P"});
    Set(m_Return);
    Set({{695, 0, "TRUE"}});
    int filled = 0;
    for (const PrintRow& r : kPrintTable) {
        SCOPED_TRACE(testing::Message() << "print table line " << r.line << ", code " << r.code);
        const std::string source = ValueText(r.source, 0);
        filled += source != "<null>" && source != "FALSE";
        if (r.page) {
            EXPECT_EQ(ValueText(r.page, 0), source);
        }
        EXPECT_EQ(ValueText(r.copy, 0), source);
    }
    // Most sources hold a figure, so that the comparison means something.
    EXPECT_GT(filled, 40);

    // The page's options off: the page's copies empty, the copy's stay.
    std::vector<RvCell> off;
    for (const PrintRow& r : kPrintTable) {
        if (r.page)
            off.push_back({r.pageOption, 0, "FALSE"});
    }
    Set(off);
    for (const PrintRow& r : kPrintTable) {
        SCOPED_TRACE(testing::Message() << "print table line " << r.line << ", code " << r.code);
        if (r.page) {
            EXPECT_EQ(ValueText(r.page, 0), r.flag ? "FALSE" : "<null>");
        }
        EXPECT_EQ(ValueText(r.copy, 0), ValueText(r.source, 0));
    }

    // The copy's options off too.
    off.clear();
    for (const PrintRow& r : kPrintTable)
        off.push_back({r.copyOption, 0, "FALSE"});
    Set(off);
    for (const PrintRow& r : kPrintTable) {
        SCOPED_TRACE(testing::Message() << "print table line " << r.line << ", code " << r.code);
        EXPECT_EQ(ValueText(r.copy, 0), r.flag ? "FALSE" : "<null>");
    }
}

TEST_F(SisbPrint, YearTextsAndTheCopysOwnItems)
{
    // clang-format off
    Page({
        {__LINE__, "options 704 to 706 start TRUE; the number needs 695",
         {{6, 0, "1"}, {9106, 0, "1000"}, {7888, 0, "1"}, {7788, 0, "30"}, {24, 0, "123456789012"},
          {10, 0, "20241231"}},
         {{704, 0, "TRUE"}, {705, 0, "TRUE"}, {706, 0, "TRUE"}, {9242, 0, "1000"}, {9244, 0, "30"},
          {9210, 0, "6"}, {9211, 0, "06"}, {8902, 0, "06"}},
         {{{{695, 0, "TRUE"}}, {{9221, 0, "123456789012"}}},
          {{{692, 0, "FALSE"}}, {{9210, 0, RV_NULL}, {9211, 0, RV_NULL}, {8902, 0, "06"}}}}},
        {__LINE__, "no year: no year text", {}, {{8902, 0, RV_NULL}, {9211, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbPrint, TheRefundAccountUnderItsOption)
{
    // clang-format off
    Page({
        {__LINE__, "688 off: fifteen boxes FALSE, five texts null",
         {{9098, 0, "-100"}, {147, 0, "銀行"}, {148, 0, "1"}, {149, 0, "支店"}, {150, 0, "1"}, {151, 0, "1"},
          {152, 0, "1"}, {153, 0, "郵"}, {154, 0, "他"}, {688, 0, "FALSE"}},
         {{9139, 0, RV_NULL}, {9151, 0, RV_NULL}, {9163, 0, RV_NULL}, {9175, 0, RV_NULL}, {9177, 0, RV_NULL},
          {9141, 0, "FALSE"}, {9143, 0, "FALSE"}, {9145, 0, "FALSE"}, {9147, 0, "FALSE"}, {9149, 0, "FALSE"},
          {9153, 0, "FALSE"}, {9155, 0, "FALSE"}, {9157, 0, "FALSE"}, {9159, 0, "FALSE"}, {9161, 0, "FALSE"},
          {9165, 0, "FALSE"}, {9167, 0, "FALSE"}, {9169, 0, "FALSE"}, {9171, 0, "FALSE"}, {9173, 0, "FALSE"},
          {9140, 0, "TRUE"}, {9257, 0, "TRUE"}, {9256, 0, "銀行"}}},
        {__LINE__, "668 off: the page's name copies empty, the copy's filled",
         {{4, 0, "山田"}, {668, 0, "FALSE"}},
         {{8930, 0, RV_NULL}, {8932, 0, RV_NULL}, {8934, 0, RV_NULL}, {9223, 0, "山田"}}},
    });
    // clang-format on
}

}  // namespace
