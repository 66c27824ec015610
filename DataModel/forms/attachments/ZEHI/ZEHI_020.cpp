// The prior-year comparison of the general statement for business income
// ("青色申告決算書・収支内訳書(一般用(営業所得))前期比較表", sheet kind 375,
// group "ZEHI_020").
//
// This year's column copies the blue statement for a blue return and the
// white one otherwise; last year's column (19059 to 19113, and the named
// lines 19171 to 19206) is entered. The named sections (free expenses,
// reversals, provisions, other manufacturing costs) are paired by name
// between the years and laid out on the print lines (RvZEHI_Matching.h).
//
// The comparison of the general statement for other income is this sheet
// moved: every item 219 higher, the blue business statement's items read
// 2348 higher (the blue other-income statement), the white ones 1627 higher.
#include "DataModel/forms/attachments/ZEHI/RvZEHI_Heading.h"
#include "DataModel/forms/attachments/ZEHI/RvZEHI_Matching.h"
#include "DataModel/forms/kit/RvKit.h"

RV_OFFSET_COPY(ZEHI_030, CRvZEHI_020_, CRvZEHI_030_,
               RV_SHIFT(19052, 19270, 219) RV_SHIFT(3875, 4269, 2348) RV_SHIFT(4992, 5191, 1627), , );

namespace {

// --- heading ----------------------------------------------------------------------------------

RV_ITEM(CRvZEHI_020_00020, CRvZEHIHeadingText, 19053, (2, 4));
RV_ITEM(CRvZEHI_020_00030, CRvZEHIPriorYearDate, 19054, (10), 19055, 19056, 19057, 19058);

// --- fixed lines: this year's statement line (blue sources first) ------------------------------

RV_ITEM(CRvZEHI_020_00860, CRvZEHIFixedAmount, 19114, (9, 3897, 5018), 1);
RV_ITEM(CRvZEHI_020_00870, CRvZEHIFixedAmount, 19115, (9, 3898, 5019), 1);
RV_ITEM(CRvZEHI_020_00880, CRvZEHIFixedAmount, 19116, (9, 3899, 5020), 1);
RV_ITEM(CRvZEHI_020_00890, CRvZEHIFixedAmount, 19117, (9, 3900, 5021), 1);
RV_ITEM(CRvZEHI_020_00900, CRvZEHIFixedAmount, 19118, (9, 3901, 5022), 1);
RV_ITEM(CRvZEHI_020_00910, CRvZEHIFixedAmount, 19119, (9, 3902, 5023), 1);
RV_ITEM(CRvZEHI_020_00920, CRvZEHIFixedAmount, 19120, (9, 3903, 5024), 1);
RV_ITEM(CRvZEHI_020_00930, CRvZEHIFixedAmount, 19121, (9, 3904, 5031), 1);
RV_ITEM(CRvZEHI_020_00940, CRvZEHIFixedAmount, 19122, (9, 3905, 5032), 1);
RV_ITEM(CRvZEHI_020_00950, CRvZEHIFixedAmount, 19123, (9, 3906, 5033), 1);
RV_ITEM(CRvZEHI_020_00960, CRvZEHIFixedAmount, 19124, (9, 3907, 5034), 1);
RV_ITEM(CRvZEHI_020_00970, CRvZEHIFixedAmount, 19125, (9, 3908, 5035), 1);
RV_ITEM(CRvZEHI_020_00980, CRvZEHIFixedAmount, 19126, (9, 3909, 5036), 1);
RV_ITEM(CRvZEHI_020_00990, CRvZEHIFixedAmount, 19127, (9, 3910, 5037), 1);
RV_ITEM(CRvZEHI_020_01000, CRvZEHIFixedAmount, 19128, (9, 3911, 5038), 1);
RV_ITEM(CRvZEHI_020_01010, CRvZEHIFixedAmount, 19129, (9, 3912, 5039), 1);
RV_ITEM(CRvZEHI_020_01020, CRvZEHIFixedAmount, 19130, (9, 3913, 5040), 1);
RV_ITEM(CRvZEHI_020_01030, CRvZEHIFixedAmount, 19131, (9, 3914, 5027), 1);
RV_ITEM(CRvZEHI_020_01040, CRvZEHIFixedAmount, 19132, (9, 3915, 5041), 1);
RV_ITEM(CRvZEHI_020_01050, CRvZEHIFixedAmount, 19133, (9, 3916, 5025), 1);
RV_ITEM(CRvZEHI_020_01060, CRvZEHIFixedAmount, 19134, (9, 3917, 5026), 1);
RV_ITEM(CRvZEHI_020_01070, CRvZEHIFixedAmount, 19135, (9, 3918, 5030), 1);
RV_ITEM(CRvZEHI_020_01080, CRvZEHIFixedAmount, 19136, (9, 3919, 5029), 1);
RV_ITEM(CRvZEHI_020_01090, CRvZEHIFixedAmount, 19137, (9, 3920, 5028), 1);
RV_ITEM(CRvZEHI_020_01130, CRvZEHIFixedAmount, 19138, (9, 3933, 5052), 1);
RV_ITEM(CRvZEHI_020_01140, CRvZEHIFixedAmount, 19139, (9, 3934, 5054), 1);
RV_ITEM(CRvZEHI_020_01150, CRvZEHIFixedAmount, 19140, (9, 3935, 5055), 1);
RV_ITEM(CRvZEHI_020_01160, CRvZEHIFixedAmount, 19141, (9, 3936), 1);
RV_ITEM(CRvZEHI_020_01200, CRvZEHIFixedAmount, 19142, (9, 3941), 1);
RV_ITEM(CRvZEHI_020_01210, CRvZEHIFixedAmount, 19143, (9, 3942, 5056), 1);
RV_ITEM(CRvZEHI_020_01220, CRvZEHIFixedAmount, 19144, (9, 3943), 1);
RV_ITEM(CRvZEHI_020_01260, CRvZEHIFixedAmount, 19145, (9, 3948, 19143), 1);
RV_ITEM(CRvZEHI_020_01270, CRvZEHIFixedText, 19146, (9, 3949, 5057), 1);
RV_ITEM(CRvZEHI_020_01280, CRvZEHIFixedAmount, 19147, (9, 3950, 3951, 5058, 5059), 2);
RV_ITEM(CRvZEHI_020_01290, CRvZEHIFixedText, 19148, (9, 3952, 5060), 1);
RV_ITEM(CRvZEHI_020_01300, CRvZEHIFixedAmount, 19149, (9, 3955), 1);
RV_ITEM(CRvZEHI_020_01310, CRvZEHIFixedAmount, 19150, (9, 3957, 19147), 1);
RV_ITEM(CRvZEHI_020_01320, CRvZEHIFixedAmount, 19151, (9, 4235), 1);
RV_ITEM(CRvZEHI_020_01330, CRvZEHIFixedAmount, 19152, (9, 4236), 1);
RV_ITEM(CRvZEHI_020_01340, CRvZEHIFixedAmount, 19153, (9, 4237), 1);
RV_ITEM(CRvZEHI_020_01350, CRvZEHIFixedAmount, 19154, (9, 4238), 1);
RV_ITEM(CRvZEHI_020_01360, CRvZEHIFixedAmount, 19155, (9, 4239), 1);
RV_ITEM(CRvZEHI_020_01370, CRvZEHIFixedAmount, 19156, (9, 4240), 1);
RV_ITEM(CRvZEHI_020_01380, CRvZEHIFixedAmount, 19157, (9, 4241), 1);
RV_ITEM(CRvZEHI_020_01390, CRvZEHIFixedAmount, 19158, (9, 4242), 1);
RV_ITEM(CRvZEHI_020_01400, CRvZEHIFixedAmount, 19159, (9, 4243), 1);
RV_ITEM(CRvZEHI_020_01410, CRvZEHIFixedAmount, 19160, (9, 4244), 1);
RV_ITEM(CRvZEHI_020_01420, CRvZEHIFixedAmount, 19161, (9, 4245), 1);
RV_ITEM(CRvZEHI_020_01460, CRvZEHIFixedAmount, 19162, (9, 4246), 1);
RV_ITEM(CRvZEHI_020_01470, CRvZEHIFixedAmount, 19163, (9, 4247), 1);
RV_ITEM(CRvZEHI_020_01480, CRvZEHIFixedAmount, 19164, (9, 4248), 1);
RV_ITEM(CRvZEHI_020_01490, CRvZEHIFixedAmount, 19165, (9, 4249), 1);
RV_ITEM(CRvZEHI_020_01500, CRvZEHIFixedAmount, 19166, (9, 4250), 1);
RV_ITEM(CRvZEHI_020_01510, CRvZEHIFixedAmount, 19167, (9, 4251), 1);
RV_ITEM(CRvZEHI_020_01520, CRvZEHIFixedAmount, 19168, (9, 4252), 1);
RV_ITEM(CRvZEHI_020_01560, CRvZEHIFixedText, 19170, (9, 3958, 5064), 1);

// --- named sections -----------------------------------------------------------------------------

// Keihi: the free expense lines (six print lines; the white statement has five).
constexpr RvZEHILine k020KeihiBlue[] = {
    {3921, 3922}, {3923, 3924}, {3925, 3926}, {3927, 3928}, {3929, 3930}, {3931, 3932},
};
constexpr RvZEHILine k020KeihiWhite[] = {
    {5042, 5043}, {5044, 5045}, {5046, 5047}, {5048, 5049}, {5050, 5051},
};
constexpr RvZEHILine k020KeihiPrior[] = {
    {19171, 19172}, {19173, 19174}, {19175, 19176}, {19177, 19178}, {19179, 19180}, {19181, 19182},
};
constexpr RvZEHISection k020Keihi = {
    .matchingGroup = 19258,
    .matchName = 19255,
    .matchPrior = 19256,
    .matchCurrent = 19257,
    .printGroup = 19224,
    .print = {{19215, 19216, 19217, 19218, 19219, 19220, 19221, 19222, 19223}},
    .lines = 6,
    .blue = {k020KeihiBlue, 6},
    .white = {k020KeihiWhite, 5},
    .prior = {k020KeihiPrior, 6},
};
RV_ITEM(CRvZEHI_020_Keihi_Matching_Ctrl, CRvZEHIMatchingCtrl, 19208,
        (3921, 3922, 3923, 3924, 3925, 3926, 3927, 3928, 3929, 3930, 3931, 3932, 5042, 5043, 5044, 5045, 5046, 5047,
         5048, 5049, 5050, 5051, 19171, 19172, 19173, 19174, 19175, 19176, 19177, 19178, 19179, 19180, 19181, 19182, 9),
        k020Keihi);
RV_GROUP(CRvZEHI_020_Keihi_Matching_Struct, 19258, (19255, 19256, 19257));
RV_ITEM(CRvZEHI_020_Keihi_Ctrl, CRvZEHILayoutCtrl, 19207, (19255, 19256, 19257, 19258, 19208), k020Keihi);
RV_GROUP(CRvZEHI_020_Keihi_Struct, 19224, (19215, 19216, 19217, 19218, 19219, 19220, 19221, 19222, 19223));

// KuriModoshi: the free reversal lines (two print lines; none on the white statement).
constexpr RvZEHILine k020KuriModoshiBlue[] = {
    {3937, 3938},
    {3939, 3940},
};
constexpr RvZEHILine k020KuriModoshiPrior[] = {
    {19183, 19184},
    {19185, 19186},
};
constexpr RvZEHISection k020KuriModoshi = {
    .matchingGroup = 19262,
    .matchName = 19259,
    .matchPrior = 19260,
    .matchCurrent = 19261,
    .printGroup = 19234,
    .print = {{19225, 19226, 19227, 19228, 19229, 19230, 19231, 19232, 19233}},
    .lines = 2,
    .blue = {k020KuriModoshiBlue, 2},
    .prior = {k020KuriModoshiPrior, 2},
};
RV_ITEM(CRvZEHI_020_KuriModoshi_Matching_Ctrl, CRvZEHIMatchingCtrl, 19210,
        (3937, 3938, 3939, 3940, 19183, 19184, 19185, 19186, 9), k020KuriModoshi);
RV_GROUP(CRvZEHI_020_KuriModoshi_Matching_Struct, 19262, (19259, 19260, 19261));
RV_ITEM(CRvZEHI_020_KuriModoshi_Ctrl, CRvZEHILayoutCtrl, 19209, (19259, 19260, 19261, 19262, 19210), k020KuriModoshi);
RV_GROUP(CRvZEHI_020_KuriModoshi_Struct, 19234, (19225, 19226, 19227, 19228, 19229, 19230, 19231, 19232, 19233));

// KuriIre: the free provision lines (two print lines; none on the white statement).
constexpr RvZEHILine k020KuriIreBlue[] = {
    {3944, 3945},
    {3946, 3947},
};
constexpr RvZEHILine k020KuriIrePrior[] = {
    {19187, 19188},
    {19189, 19190},
};
constexpr RvZEHISection k020KuriIre = {
    .matchingGroup = 19266,
    .matchName = 19263,
    .matchPrior = 19264,
    .matchCurrent = 19265,
    .printGroup = 19244,
    .print = {{19235, 19236, 19237, 19238, 19239, 19240, 19241, 19242, 19243}},
    .lines = 2,
    .blue = {k020KuriIreBlue, 2},
    .prior = {k020KuriIrePrior, 2},
};
RV_ITEM(CRvZEHI_020_KuriIre_Matching_Ctrl, CRvZEHIMatchingCtrl, 19212,
        (3944, 3945, 3946, 3947, 19187, 19188, 19189, 19190, 9), k020KuriIre);
RV_GROUP(CRvZEHI_020_KuriIre_Matching_Struct, 19266, (19263, 19264, 19265));
RV_ITEM(CRvZEHI_020_KuriIre_Ctrl, CRvZEHILayoutCtrl, 19211, (19263, 19264, 19265, 19266, 19212), k020KuriIre);
RV_GROUP(CRvZEHI_020_KuriIre_Struct, 19244, (19235, 19236, 19237, 19238, 19239, 19240, 19241, 19242, 19243));

// Sonota: the other manufacturing costs (eight print lines); the statement has one line,
// 4265/4266, read at rows 0 to 7 so that rows it does not have drop out.
constexpr RvZEHILine k020SonotaBlue[] = {
    {4265, 4266, nullptr, 8},
};
constexpr RvZEHILine k020SonotaPrior[] = {
    {19191, 19192}, {19193, 19194}, {19195, 19196}, {19197, 19198},
    {19199, 19200}, {19201, 19202}, {19203, 19204}, {19205, 19206},
};
constexpr RvZEHISection k020Sonota = {
    .matchingGroup = 19270,
    .matchName = 19267,
    .matchPrior = 19268,
    .matchCurrent = 19269,
    .printGroup = 19254,
    .print = {{19245, 19246, 19247, 19248, 19249, 19250, 19251, 19252, 19253}},
    .lines = 8,
    .blue = {k020SonotaBlue, 1},
    .prior = {k020SonotaPrior, 8},
};
RV_ITEM(CRvZEHI_020_Sonota_Matching_Ctrl, CRvZEHIMatchingCtrl, 19214,
        (4265, 4266, 19191, 19192, 19193, 19194, 19195, 19196, 19197, 19198, 19199, 19200, 19201, 19202, 19203, 19204,
         19205, 19206, 9),
        k020Sonota);
RV_GROUP(CRvZEHI_020_Sonota_Matching_Struct, 19270, (19267, 19268, 19269));
RV_ITEM(CRvZEHI_020_Sonota_Ctrl, CRvZEHILayoutCtrl, 19213, (19267, 19268, 19269, 19270, 19214), k020Sonota);
RV_GROUP(CRvZEHI_020_Sonota_Struct, 19254, (19245, 19246, 19247, 19248, 19249, 19250, 19251, 19252, 19253));

}  // namespace

// --- generic items ----------------------------------------------------------------------------

RV_MAKE(19055, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/ZEHI/ZEHI_020.items.inc"
