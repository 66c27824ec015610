// The prior-year comparison of the real-estate and agricultural statement
// ("青色申告決算書・収支内訳書(不動産所得及び農業所得用)前期比較表", sheet kind
// 377, group "ZEHI_040").
//
// Both sections are always calculated. This year's column copies the blue
// statements (real estate 4271 to 4564, agriculture 4566 to 4990) for a blue
// return and the white ones (5193 to 5406, 5408 to 5639) otherwise; last
// year's column (19500 to 19564, the named lines 19634 to 19663) is entered.
// The other-income section has one print line of nine single items
// (names 19497 to 19499, last year 19502 to 19504, this year 19567 to
// 19569), which its layout control puts back before each layout.
#include "DataModel/forms/attachments/ZEHI/RvZEHI_Heading.h"
#include "DataModel/forms/attachments/ZEHI/RvZEHI_Matching.h"
#include "DataModel/forms/kit/RvKit.h"

namespace {

// --- heading ----------------------------------------------------------------------------------

RV_ITEM(CRvZEHI_040_00020, CRvZEHIHeadingText, 19491, (2, 4));
RV_ITEM(CRvZEHI_040_00030, CRvZEHIPriorYearDate, 19492, (10), 19493, 19494, 19495, 19496);

// --- fixed lines: this year's statement line (blue sources first) ------------------------------

RV_ITEM(CRvZEHI_040_00990, CRvZEHIFixedAmount, 19565, (9, 4288, 5210), 1);
RV_ITEM(CRvZEHI_040_01000, CRvZEHIFixedAmount, 19566, (9, 4289, 5211), 1);
RV_ITEM(CRvZEHI_040_01040, CRvZEHIFixedAmount, 19570, (9, 4292, 5214), 1);
RV_ITEM(CRvZEHI_040_01050, CRvZEHIFixedAmount, 19571, (9, 4293, 5220), 1);
RV_ITEM(CRvZEHI_040_01060, CRvZEHIFixedAmount, 19572, (9, 4294, 5221), 1);
RV_ITEM(CRvZEHI_040_01070, CRvZEHIFixedAmount, 19573, (9, 4295, 5222), 1);
RV_ITEM(CRvZEHI_040_01080, CRvZEHIFixedAmount, 19574, (9, 4296, 5216), 1);
RV_ITEM(CRvZEHI_040_01090, CRvZEHIFixedAmount, 19575, (9, 4297, 5219), 1);
RV_ITEM(CRvZEHI_040_01100, CRvZEHIFixedAmount, 19576, (9, 4298, 5218), 1);
RV_ITEM(CRvZEHI_040_01110, CRvZEHIFixedAmount, 19577, (9, 4299, 5215), 1);
RV_ITEM(CRvZEHI_040_01150, CRvZEHIFixedAmount, 19578, (9, 4310, 5225), 1);
RV_ITEM(CRvZEHI_040_01160, CRvZEHIFixedAmount, 19579, (9, 4311, 5227), 1);
RV_ITEM(CRvZEHI_040_01170, CRvZEHIFixedAmount, 19580, (9, 4312, 5228), 1);
RV_ITEM(CRvZEHI_040_01180, CRvZEHIFixedAmount, 19581, (9, 4313, 5229), 1);
RV_ITEM(CRvZEHI_040_01190, CRvZEHIFixedAmount, 19582, (9, 4314, 4315, 5230, 5231), 2);
RV_ITEM(CRvZEHI_040_01200, CRvZEHIFixedText, 19583, (9, 4316, 5232), 1);
RV_ITEM(CRvZEHI_040_01210, CRvZEHIFixedAmount, 19584, (9, 4320), 1);
RV_ITEM(CRvZEHI_040_01220, CRvZEHIFixedAmount, 19585, (9, 4321, 19582), 1);
RV_ITEM(CRvZEHI_040_01230, CRvZEHIFixedAmount, 19586, (9, 4322, 5235), 1);
RV_ITEM(CRvZEHI_040_01240, CRvZEHIFixedAmount, 19587, (9, 4584, 5426), 1);
RV_ITEM(CRvZEHI_040_01250, CRvZEHIFixedAmount, 19588, (9, 4585, 5427), 1);
RV_ITEM(CRvZEHI_040_01260, CRvZEHIFixedAmount, 19589, (9, 4586, 5428), 1);
RV_ITEM(CRvZEHI_040_01270, CRvZEHIFixedAmount, 19590, (9, 4587, 5429), 1);
RV_ITEM(CRvZEHI_040_01280, CRvZEHIFixedAmount, 19591, (9, 4588, 5430), 1);
RV_ITEM(CRvZEHI_040_01290, CRvZEHIFixedAmount, 19592, (9, 4589, 5431), 1);
RV_ITEM(CRvZEHI_040_01300, CRvZEHIFixedAmount, 19593, (9, 4590, 5432), 1);
RV_ITEM(CRvZEHI_040_01310, CRvZEHIFixedAmount, 19594, (9, 4591, 5438), 1);
RV_ITEM(CRvZEHI_040_01320, CRvZEHIFixedAmount, 19595, (9, 4592, 5439), 1);
RV_ITEM(CRvZEHI_040_01330, CRvZEHIFixedAmount, 19596, (9, 4593, 5440), 1);
RV_ITEM(CRvZEHI_040_01340, CRvZEHIFixedAmount, 19597, (9, 4594, 5441), 1);
RV_ITEM(CRvZEHI_040_01350, CRvZEHIFixedAmount, 19598, (9, 4595, 5442), 1);
RV_ITEM(CRvZEHI_040_01360, CRvZEHIFixedAmount, 19599, (9, 4596, 5443), 1);
RV_ITEM(CRvZEHI_040_01370, CRvZEHIFixedAmount, 19600, (9, 4597, 5444), 1);
RV_ITEM(CRvZEHI_040_01380, CRvZEHIFixedAmount, 19601, (9, 4598, 5445), 1);
RV_ITEM(CRvZEHI_040_01390, CRvZEHIFixedAmount, 19602, (9, 4599, 5446), 1);
RV_ITEM(CRvZEHI_040_01400, CRvZEHIFixedAmount, 19603, (9, 4600, 5447), 1);
RV_ITEM(CRvZEHI_040_01410, CRvZEHIFixedAmount, 19604, (9, 4601, 5448), 1);
RV_ITEM(CRvZEHI_040_01420, CRvZEHIFixedAmount, 19605, (9, 4602, 5449), 1);
RV_ITEM(CRvZEHI_040_01430, CRvZEHIFixedAmount, 19606, (9, 4603, 5435), 1);
RV_ITEM(CRvZEHI_040_01440, CRvZEHIFixedAmount, 19607, (9, 4604, 5450), 1);
RV_ITEM(CRvZEHI_040_01450, CRvZEHIFixedAmount, 19608, (9, 4605, 5433), 1);
RV_ITEM(CRvZEHI_040_01460, CRvZEHIFixedAmount, 19609, (9, 4606, 5437), 1);
RV_ITEM(CRvZEHI_040_01470, CRvZEHIFixedAmount, 19610, (9, 4607, 5434), 1);
RV_ITEM(CRvZEHI_040_01480, CRvZEHIFixedAmount, 19611, (9, 4608, 5451), 1);
RV_ITEM(CRvZEHI_040_01520, CRvZEHIFixedAmount, 19612, (9, 4617, 5460), 1);
RV_ITEM(CRvZEHI_040_01530, CRvZEHIFixedAmount, 19613, (9, 4618), 1);
RV_ITEM(CRvZEHI_040_01540, CRvZEHIFixedAmount, 19614, (9, 4619, 5461), 1);
RV_ITEM(CRvZEHI_040_01550, CRvZEHIFixedAmount, 19615, (9, 4620, 5462), 1);
RV_ITEM(CRvZEHI_040_01560, CRvZEHIFixedAmount, 19616, (9, 4621, 5463), 1);
RV_ITEM(CRvZEHI_040_01570, CRvZEHIFixedAmount, 19617, (9, 4622, 5465), 1);
RV_ITEM(CRvZEHI_040_01580, CRvZEHIFixedAmount, 19618, (9, 4623, 5466), 1);
RV_ITEM(CRvZEHI_040_01590, CRvZEHIFixedAmount, 19619, (9, 4624), 1);
RV_ITEM(CRvZEHI_040_01630, CRvZEHIFixedAmount, 19620, (9, 4629), 1);
RV_ITEM(CRvZEHI_040_01640, CRvZEHIFixedAmount, 19621, (9, 4630, 5467), 1);
RV_ITEM(CRvZEHI_040_01650, CRvZEHIFixedAmount, 19622, (9, 4631), 1);
RV_ITEM(CRvZEHI_040_01690, CRvZEHIFixedAmount, 19623, (9, 4636, 19621), 1);
RV_ITEM(CRvZEHI_040_01700, CRvZEHIFixedText, 19624, (9, 4637, 5468), 1);
RV_ITEM(CRvZEHI_040_01710, CRvZEHIFixedAmount, 19625, (9, 4638, 4639, 5469, 5470), 2);
RV_ITEM(CRvZEHI_040_01720, CRvZEHIFixedText, 19626, (9, 4640, 5471), 1);
RV_ITEM(CRvZEHI_040_01730, CRvZEHIFixedAmount, 19627, (9, 4643), 1);
RV_ITEM(CRvZEHI_040_01740, CRvZEHIFixedAmount, 19628, (9, 4644, 19625), 1);
RV_ITEM(CRvZEHI_040_01750, CRvZEHIFixedAmount, 19629, (9, 4645, 5474), 1);
RV_ITEM(CRvZEHI_040_01790, CRvZEHIFixedText, 19631, (9, 4323, 5236), 1);
RV_ITEM(CRvZEHI_040_01830, CRvZEHIFixedText, 19633, (9, 4646, 5475), 1);

// --- named sections -----------------------------------------------------------------------------

// Shunyu: the other income of the real-estate statement (one print line of nine single
// items); the white statement has one amount under a constant name.
constexpr RvZEHILine k040ShunyuBlue[] = {
    {4290, 4291},
};
constexpr RvZEHILine k040ShunyuWhite[] = {
    {-1, 5212, "名義書換料・その他"},
};
constexpr RvZEHILine k040ShunyuPrior[] = {
    {19634, 19635},
};
constexpr RvZEHISection k040Shunyu = {
    .matchingGroup = 19717,
    .matchName = 19714,
    .matchPrior = 19715,
    .matchCurrent = 19716,
    .printGroup = -1,
    .print = {{19497, 19498, 19499, 19502, 19503, 19504, 19567, 19568, 19569}},
    .lines = 1,
    .blue = {k040ShunyuBlue, 1},
    .white = {k040ShunyuWhite, 1},
    .prior = {k040ShunyuPrior, 1},
};
RV_ITEM(CRvZEHI_040_Shunyu_Matching_Ctrl, CRvZEHIMatchingCtrl, 19665, (4290, 4291, 5212, 19634, 19635, 9), k040Shunyu);
RV_GROUP(CRvZEHI_040_Shunyu_Matching_Struct, 19717, (19714, 19715, 19716));
RV_ITEM(CRvZEHI_040_Shunyu_Ctrl, CRvZEHILayoutCtrl, 19664, (19714, 19715, 19716, 19717, 19665), k040Shunyu);

// HitsuyouKeihi: the other necessary expenses of the real-estate statement (five print lines).
constexpr RvZEHILine k040HitsuyouKeihiBlue[] = {
    {4300, 4301}, {4302, 4303}, {4304, 4305}, {4306, 4307}, {4308, 4309},
};
constexpr RvZEHILine k040HitsuyouKeihiWhite[] = {
    {5223, 5224},
};
constexpr RvZEHILine k040HitsuyouKeihiPrior[] = {
    {19636, 19637}, {19638, 19639}, {19640, 19641}, {19642, 19643}, {19644, 19645},
};
constexpr RvZEHISection k040HitsuyouKeihi = {
    .matchingGroup = 19721,
    .matchName = 19718,
    .matchPrior = 19719,
    .matchCurrent = 19720,
    .printGroup = 19683,
    .print = {{19674, 19675, 19676, 19677, 19678, 19679, 19680, 19681, 19682}},
    .lines = 5,
    .blue = {k040HitsuyouKeihiBlue, 5},
    .white = {k040HitsuyouKeihiWhite, 1},
    .prior = {k040HitsuyouKeihiPrior, 5},
};
RV_ITEM(CRvZEHI_040_HitsuyouKeihi_Matching_Ctrl, CRvZEHIMatchingCtrl, 19667,
        (4300, 4301, 4302, 4303, 4304, 4305, 4306, 4307, 4308, 4309, 5223, 5224, 19636, 19637, 19638, 19639, 19640,
         19641, 19642, 19643, 19644, 19645, 9),
        k040HitsuyouKeihi);
RV_GROUP(CRvZEHI_040_HitsuyouKeihi_Matching_Struct, 19721, (19718, 19719, 19720));
RV_ITEM(CRvZEHI_040_HitsuyouKeihi_Ctrl, CRvZEHILayoutCtrl, 19666, (19718, 19719, 19720, 19721, 19667),
        k040HitsuyouKeihi);
RV_GROUP(CRvZEHI_040_HitsuyouKeihi_Struct, 19683, (19674, 19675, 19676, 19677, 19678, 19679, 19680, 19681, 19682));

// Keihi: the other expenses of the agricultural statement (five print lines); the white
// statement's bad-debt amount comes first under a constant name.
constexpr RvZEHILine k040KeihiBlue[] = {
    {4609, 4610},
    {4611, 4612},
    {4613, 4614},
    {4615, 4616},
};
constexpr RvZEHILine k040KeihiWhite[] = {
    {-1, 5436, "貸倒金"}, {5452, 5453}, {5454, 5455}, {5456, 5457}, {5458, 5459},
};
constexpr RvZEHILine k040KeihiPrior[] = {
    {19646, 19647}, {19648, 19649}, {19650, 19651}, {19652, 19653}, {19654, 19655},
};
constexpr RvZEHISection k040Keihi = {
    .matchingGroup = 19725,
    .matchName = 19722,
    .matchPrior = 19723,
    .matchCurrent = 19724,
    .printGroup = 19693,
    .print = {{19684, 19685, 19686, 19687, 19688, 19689, 19690, 19691, 19692}},
    .lines = 5,
    .blue = {k040KeihiBlue, 4},
    .white = {k040KeihiWhite, 5},
    .prior = {k040KeihiPrior, 5},
};
RV_ITEM(CRvZEHI_040_Keihi_Matching_Ctrl, CRvZEHIMatchingCtrl, 19669,
        (4609, 4610, 4611, 4612, 4613, 4614, 4615, 4616, 5436, 5452, 5453, 5454, 5455, 5456, 5457, 5458, 5459, 19646,
         19647, 19648, 19649, 19650, 19651, 19652, 19653, 19654, 19655, 9),
        k040Keihi);
RV_GROUP(CRvZEHI_040_Keihi_Matching_Struct, 19725, (19722, 19723, 19724));
RV_ITEM(CRvZEHI_040_Keihi_Ctrl, CRvZEHILayoutCtrl, 19668, (19722, 19723, 19724, 19725, 19669), k040Keihi);
RV_GROUP(CRvZEHI_040_Keihi_Struct, 19693, (19684, 19685, 19686, 19687, 19688, 19689, 19690, 19691, 19692));

// KuriModoshi: the free reversal lines of the agricultural statement (two print lines).
constexpr RvZEHILine k040KuriModoshiBlue[] = {
    {4625, 4626},
    {4627, 4628},
};
constexpr RvZEHILine k040KuriModoshiPrior[] = {
    {19656, 19657},
    {19658, 19659},
};
constexpr RvZEHISection k040KuriModoshi = {
    .matchingGroup = 19729,
    .matchName = 19726,
    .matchPrior = 19727,
    .matchCurrent = 19728,
    .printGroup = 19703,
    .print = {{19694, 19695, 19696, 19697, 19698, 19699, 19700, 19701, 19702}},
    .lines = 2,
    .blue = {k040KuriModoshiBlue, 2},
    .prior = {k040KuriModoshiPrior, 2},
};
RV_ITEM(CRvZEHI_040_KuriModoshi_Matching_Ctrl, CRvZEHIMatchingCtrl, 19671,
        (4625, 4626, 4627, 4628, 19656, 19657, 19658, 19659, 9), k040KuriModoshi);
RV_GROUP(CRvZEHI_040_KuriModoshi_Matching_Struct, 19729, (19726, 19727, 19728));
RV_ITEM(CRvZEHI_040_KuriModoshi_Ctrl, CRvZEHILayoutCtrl, 19670, (19726, 19727, 19728, 19729, 19671), k040KuriModoshi);
RV_GROUP(CRvZEHI_040_KuriModoshi_Struct, 19703, (19694, 19695, 19696, 19697, 19698, 19699, 19700, 19701, 19702));

// KuriIre: the free provision lines of the agricultural statement (two print lines).
constexpr RvZEHILine k040KuriIreBlue[] = {
    {4632, 4633},
    {4634, 4635},
};
constexpr RvZEHILine k040KuriIrePrior[] = {
    {19660, 19661},
    {19662, 19663},
};
constexpr RvZEHISection k040KuriIre = {
    .matchingGroup = 19733,
    .matchName = 19730,
    .matchPrior = 19731,
    .matchCurrent = 19732,
    .printGroup = 19713,
    .print = {{19704, 19705, 19706, 19707, 19708, 19709, 19710, 19711, 19712}},
    .lines = 2,
    .blue = {k040KuriIreBlue, 2},
    .prior = {k040KuriIrePrior, 2},
};
RV_ITEM(CRvZEHI_040_KuriIre_Matching_Ctrl, CRvZEHIMatchingCtrl, 19673,
        (4632, 4633, 4634, 4635, 19660, 19661, 19662, 19663, 9), k040KuriIre);
RV_GROUP(CRvZEHI_040_KuriIre_Matching_Struct, 19733, (19730, 19731, 19732));
RV_ITEM(CRvZEHI_040_KuriIre_Ctrl, CRvZEHILayoutCtrl, 19672, (19730, 19731, 19732, 19733, 19673), k040KuriIre);
RV_GROUP(CRvZEHI_040_KuriIre_Struct, 19713, (19704, 19705, 19706, 19707, 19708, 19709, 19710, 19711, 19712));

}  // namespace

// --- generic items ----------------------------------------------------------------------------

RV_MAKE(19493, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/ZEHI/ZEHI_040.items.inc"
