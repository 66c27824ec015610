// The DataHub exchange items of forms RV00030, RV00040, RV00290, RV00450,
// RV00490, RV00850, RV00860 and RV00880: their row groups with their member
// classes, a single item, and the date parts of the real-estate balance sheet
// (section RV00030A09), which the family takes from the heading of page 4 of
// the blue real-estate statement.
//
// Nothing of the data model reads these items; they are filled and read as
// the records of their models.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/text/RvLeadingNumber.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// The member classes and the single items hold what the exchange brings in:
// each starts in its given mode (1 input and fixed, 2 input, 3 calculated)
// and its calculation keeps the value, whatever the mode.

// Member classes.
RV_ITEM(CRvDataHubImpExp_RV00030A02_00370, CRvKeep<CRvRows<CIDInputCalcString>>, 15237, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00030A02_00430, CRvKeep<CRvRows<CIDInputCalcDate>>, 15244, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT});
RV_ITEM(CRvDataHubImpExp_RV00030A02_00440, CRvKeep<CRvRows<CIDInputCalcDate>>, 15245, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT});
RV_ITEM(CRvDataHubImpExp_RV00030A02_00470, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15248, (),
        RvIC{IDC_IC_CALC, IDC_IC_CALC});
RV_ITEM(CRvDataHubImpExp_RV00030A02_00480, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15252, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00030A02_00490, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15253, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00030A02_00500, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15254, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00030A02_00510, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15255, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00030A02_00520, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15256, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00040A02_00260, CRvKeep<CRvRows<CIDInputCalcString>>, 15567, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00040A02_00320, CRvKeep<CRvRows<CIDInputCalcDate>>, 15574, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT});
RV_ITEM(CRvDataHubImpExp_RV00040A02_00330, CRvKeep<CRvRows<CIDInputCalcDate>>, 15575, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT});
RV_ITEM(CRvDataHubImpExp_RV00040A02_00360, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15578, (),
        RvIC{IDC_IC_CALC, IDC_IC_CALC});
RV_ITEM(CRvDataHubImpExp_RV00040A02_00370, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15582, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00040A02_00380, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15583, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00040A02_00390, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15584, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00040A02_00400, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15585, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvDataHubImpExp_RV00040A02_00410, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15586, (),
        RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});

// Single items.
RV_ITEM(CRvDataHubImpExp_RV00030A09_02280, CRvKeep<CIDInputCalcNumber>, 15415, ());

// The era of the closing date as text (4490's text is the era's name), and the
// closing year, month and day and the columns' months and days as the whole
// numbers at the start of their texts; null for a null text.
RV_ITEM(CRvDataHubImpExp_RV00030A09_02790, CRvCopy<CIDCalcString>, 15286, (4490));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02920, CRvHelper<CIDCalcNumber>, 15287, (4491), RvxGetLeadingWholeNumber,
        RvItemArg(4491));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02930, CRvHelper<CIDCalcNumber>, 15288, (4492), RvxGetLeadingWholeNumber,
        RvItemArg(4492));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02940, CRvHelper<CIDCalcNumber>, 15289, (4493), RvxGetLeadingWholeNumber,
        RvItemArg(4493));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02800, CRvHelper<CIDCalcNumber>, 15290, (4494), RvxGetLeadingWholeNumber,
        RvItemArg(4494));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02810, CRvHelper<CIDCalcNumber>, 15291, (4495), RvxGetLeadingWholeNumber,
        RvItemArg(4495));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02820, CRvHelper<CIDCalcNumber>, 15292, (4496), RvxGetLeadingWholeNumber,
        RvItemArg(4496));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02830, CRvHelper<CIDCalcNumber>, 15293, (4497), RvxGetLeadingWholeNumber,
        RvItemArg(4497));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02860, CRvHelper<CIDCalcNumber>, 15348, (4537), RvxGetLeadingWholeNumber,
        RvItemArg(4537));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02870, CRvHelper<CIDCalcNumber>, 15349, (4538), RvxGetLeadingWholeNumber,
        RvItemArg(4538));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02880, CRvHelper<CIDCalcNumber>, 15350, (4539), RvxGetLeadingWholeNumber,
        RvItemArg(4539));
RV_ITEM(CRvDataHubImpExp_RV00030A09_02890, CRvHelper<CIDCalcNumber>, 15351, (4540), RvxGetLeadingWholeNumber,
        RvItemArg(4540));

// Row groups, with their members in the order they register.
RV_GROUP(CRvDataHubImpExp_RV00030A02_Struct, 15258,
         (15236, 15237, 15238, 15239, 15240, 15241, 15242, 15243, 15244, 15245, 15246, 15247, 15248, 15249, 15250,
          15251, 15252, 15253, 15254, 15255, 15256, 15257));
RV_GROUP(CRvDataHubImpExp_RV00040A02_Struct, 15588,
         (15566, 15567, 15568, 15569, 15570, 15571, 15572, 15573, 15574, 15575, 15576, 15577, 15578, 15579, 15580,
          15581, 15582, 15583, 15584, 15585, 15586, 15587));
RV_GROUP(CRvDataHubImpExp_RV00030A05_Struct, 15284,
         (15259, 15260, 15261, 15262, 15263, 15264, 15265, 15266, 15267, 15268, 15269, 15270, 15271, 15272, 15273,
          15274, 15275, 15276, 15277, 15278, 15279, 15280, 15281, 15282, 15283));
RV_GROUP(CRvDataHubImpExp_RV00040A05_Struct, 15614,
         (15589, 15590, 15591, 15592, 15593, 15594, 15595, 15596, 15597, 15598, 15599, 15600, 15601, 15602, 15603,
          15604, 15605, 15606, 15607, 15608, 15609, 15610, 15611, 15612, 15613));
RV_GROUP(CRvDataHubImpExp_RV00290A07_Struct, 15224,
         (15200, 15201, 15202, 15203, 15204, 15205, 15206, 15207, 15208, 15209, 15210, 15211, 15212, 15213, 15214,
          15215, 15216, 15217, 15218, 15219, 15220, 15221, 15222, 15223));
RV_GROUP(CRvDataHubImpExp_RV00850A15_Struct, 15467,
         (15443, 15444, 15445, 15446, 15447, 15448, 15449, 15450, 15451, 15452, 15453, 15454, 15455, 15456, 15457,
          15458, 15459, 15460, 15461, 15462, 15463, 15464, 15465, 15466));
RV_GROUP(CRvDataHubImpExp_RV00860A08_Struct, 15564,
         (15540, 15541, 15542, 15543, 15544, 15545, 15546, 15547, 15548, 15549, 15550, 15551, 15552, 15553, 15554,
          15555, 15556, 15557, 15558, 15559, 15560, 15561, 15562, 15563));
RV_GROUP(CRvDataHubImpExp_RV00880A10_Struct, 15646,
         (15622, 15623, 15624, 15625, 15626, 15627, 15628, 15629, 15630, 15631, 15632, 15633, 15634, 15635, 15636,
          15637, 15638, 15639, 15640, 15641, 15642, 15643, 15644, 15645));
RV_GROUP(CRvDataHubImpExp_RV00450A02_Struct, 15653, (15651, 15652));
RV_GROUP(CRvDataHubImpExp_RV00450A03_Struct, 15656, (15654, 15655));
RV_GROUP(CRvDataHubImpExp_RV00450A04_Struct, 15659, (15657, 15658));
RV_GROUP(CRvDataHubImpExp_RV00450A05_Struct, 15662, (15660, 15661));
RV_GROUP(CRvDataHubImpExp_RV00450A06_Struct, 15665, (15663, 15664));
RV_GROUP(CRvDataHubImpExp_RV00450A07_Struct, 15668, (15666, 15667));
RV_GROUP(CRvDataHubImpExp_RV00450A08_Struct, 15671, (15669, 15670));
RV_GROUP(CRvDataHubImpExp_RV00450A09_Struct, 15674, (15672, 15673));
RV_GROUP(CRvDataHubImpExp_RV00450A10_Struct, 15677, (15675, 15676));
RV_GROUP(CRvDataHubImpExp_RV00490S01_Struct, 15685, (15678, 15679, 15680, 15681, 15682, 15683, 15684));
RV_GROUP(CRvDataHubImpExp_RV00490S02_Struct, 15691, (15686, 15687, 15688, 15689, 15690));

}  // namespace

// Generic members: amounts starting at 0, flags starting FALSE, the area or
// quantity numbers and the running numbers of the rows.
RV_MAKE(15208, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15210, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15236, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15246, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1)
RV_MAKE(15267, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15269, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15451, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15453, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15548, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15550, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15566, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15576, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1)
RV_MAKE(15597, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15599, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15630, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15632, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15679, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))

// Generic single items: amounts and flags with their initial values, and two
// (amounts with their initial value, flags starting FALSE).
RV_MAKE(15285, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15472, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15650, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15692, CIDInputNumber, CCmxIsValueBCD("3"))
RV_MAKE(15699, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/DataHubImpExp/RvDataHubImpExp_RV00030.items.inc"
