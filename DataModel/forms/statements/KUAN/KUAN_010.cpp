// Page 1 of the blue agricultural statement (KUAN_010, the taxpayer's copy;
// KUAN_01P, the submitted copy's header items under its own print options).
//
// The header copies the basic information; the income and expense lines take
// their breakdowns from pages 2 to 4 as transfer items that the user may type
// over (input-or-calculated, starting as calculated); the totals follow the
// amount rules (null only when every operand is null). The income before the
// blue special deduction (4641) is shown in 4639, or in 4638 while the text
// 4642 is set; the deduction (4643) is the agricultural share that page 4
// computes for the chosen amount, and 4644 the agricultural income. The link
// program exports the income and expense lines of this page.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

namespace {

// --- the header ------------------------------------------------------------------------------------

RV_ITEM(CRvKUAN_010_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 4566, (489, 12));
RV_ITEM(CRvKUAN_010_00010_PrnStr, CRvFormat<CIDCalcString>, 4567, (4566), "%02d");
RV_ITEM(CRvKUAN_010_00020, CRvCopy<CIDInputCalcString>, 4568, (29));
RV_ITEM(CRvKUAN_010_00030, CRvCopy<CIDInputCalcString>, 4569, (30));
RV_ITEM(CRvKUAN_010_00060, CRvCopy<CIDInputCalcString>, 4570, (44));
RV_ITEM(CRvKUAN_010_00120, CRvCopy<CIDInputCalcString>, 4571, (3));
RV_ITEM(CRvKUAN_010_00120_Prn, CRvGatedCopy<CIDCalcString>, 4572, (490, 4571));
RV_ITEM(CRvKUAN_010_00130, CRvCopy<CIDInputCalcString>, 4573, (4));
RV_ITEM(CRvKUAN_010_00130_Prn, CRvGatedCopy<CIDCalcString>, 4574, (491, 4573));
RV_ITEM(CRvKUAN_010_00140, CRvCopy<CIDInputCalcString>, 4575, (37));
RV_ITEM(CRvKUAN_010_00210, CRvCopy<CIDCalcString>, 4576, (182));
RV_ITEM(CRvKUAN_010_00220_Prn, CRvGatedCopy<CIDCalcString>, 4578, (492, 20));

// The accounting period (first month, first day, last month, last day), which
// the user may switch to input for another period; page 4 heads its balance
// sheet with it.
RV_ITEM(CRvKUAN_010_00322, CRvConst<CIDInputCalcString>, 4579, (), "1");
RV_ITEM(CRvKUAN_010_00324, CRvConst<CIDInputCalcString>, 4580, (), "1");
RV_ITEM(CRvKUAN_010_00332, CRvConst<CIDInputCalcString>, 4581, (), "12");
RV_ITEM(CRvKUAN_010_00334, CRvConst<CIDInputCalcString>, 4582, (), "31");

// --- income --------------------------------------------------------------------------------------------

RV_ITEM(CRvKUAN_010_00340, CRvCopy<CIDInputCalcNumber>, 4584, (4666));  // sales
RV_ITEM(CRvKUAN_010_00350, CRvCopy<CIDInputCalcNumber>, 4585, (4667));
RV_ITEM(CRvKUAN_010_00360, CRvCopy<CIDInputCalcNumber>, 4586, (4668));  // miscellaneous income
RV_ITEM(CRvKUAN_010_00370, CRvChain<CIDCalcNumber>, 4587, (4584, 4585, 4586), "+++");
RV_ITEM(CRvKUAN_010_00380, CRvCopy<CIDInputCalcNumber>, 4588, (4662));  // opening stock of products
RV_ITEM(CRvKUAN_010_00390, CRvCopy<CIDInputCalcNumber>, 4589, (4665));  // closing stock of products
RV_ITEM(CRvKUAN_010_00400, CRvChain<CIDCalcNumber>, 4590, (4587, 4588, 4589), "+-+");

// --- expenses ------------------------------------------------------------------------------------------

RV_ITEM(CRvKUAN_010_00530, CRvCopy<CIDInputCalcNumber>, 4603, (4803));        // depreciation
RV_ITEM(CRvKUAN_010_00550, CRvCopy<CIDInputCalcNumber>, 4605, (4680));        // hired labour
RV_ITEM(CRvKUAN_010_00560, CRvChain<CIDInputCalcNumber>, 4606, (4880), "S");  // interest, every row
RV_ITEM(CRvKUAN_010_00570, CRvChain<CIDInputCalcNumber>, 4607, (4874), "S");  // land rent, every row
// The 18 expense lines 4591 to 4608, the four free lines and the
// miscellaneous expenses.
RV_ITEM(CRvKUAN_010_00680, CRvChain<CIDCalcNumber>, 4618,
        (4591, 4592, 4593, 4594, 4595, 4596, 4597, 4598, 4599, 4600, 4601, 4602, 4603, 4604, 4605, 4606, 4607, 4608,
         4610, 4612, 4614, 4616, 4617),
        "+++++++++++++++++++++++");
RV_ITEM(CRvKUAN_010_00690, CRvCopy<CIDInputCalcNumber>, 4619, (4669));  // opening stock other than products
RV_ITEM(CRvKUAN_010_00700, CRvCopy<CIDInputCalcNumber>, 4620, (4670));  // closing stock other than products
RV_ITEM(CRvKUAN_010_00710, CRvCopy<CIDInputCalcNumber>, 4621, (4808));  // growth costs of fruit trees and livestock
RV_ITEM(CRvKUAN_010_00720, CRvChain<CIDCalcNumber>, 4622, (4618, 4619, 4620, 4621), "++--");
RV_ITEM(CRvKUAN_010_00730, CRvChain<CIDCalcNumber>, 4623, (4590, 4622), "+-");

// --- additions and subtractions --------------------------------------------------------------------

RV_ITEM(CRvKUAN_010_00790, CRvChain<CIDCalcNumber>, 4629, (4624, 4626, 4628), "+++");
RV_ITEM(CRvKUAN_010_00800, CRvCopy<CIDInputCalcNumber>, 4630, (4685));  // family employees' deductions
RV_ITEM(CRvKUAN_010_00810, CRvCopy<CIDInputCalcNumber>, 4631, (4898));  // bad-debt reserve of the year
RV_ITEM(CRvKUAN_010_00860, CRvChain<CIDCalcNumber>, 4636, (4630, 4631, 4633, 4635), "++++");

// --- the income --------------------------------------------------------------------------------------

RV_ITEM(CRvKUAN_010_D6110_Kingaku, CRvChain<CIDInputCalcNumber>, 4641, (4623, 4629, 4636), "++-");
RV_ITEM(CRvKUAN_010_00940, CRvByLabel<CIDCalcNumber>, 4638, (4641, 4642), RvLabel::WhenSet);
RV_ITEM(CRvKUAN_010_00870, CRvByLabel<CIDCalcNumber>, 4639, (4641, 4642), RvLabel::WhenEmpty);
RV_ITEM(CRvKUAN_010_00950, CRvCopy<CIDCalcString>, 4640, (4642));

// The blue special deduction: the agricultural share of page 4 for the
// 650,000 or 550,000 deduction (4903), or for the 100,000 one (4905); null
// for no choice.
inline constexpr RvPick kDeductionShare[] = {{1, 1}, {2, 1}, {3, 2}, {-1, -1}};
RV_ITEM(CRvKUAN_010_00880, CRvByCode<CIDCalcNumber>, 4643, (4901, 4903, 4905), RvxGetAoiroTokubetuKoujyoValue,
        kDeductionShare);
RV_ITEM(CRvKUAN_010_00890, CRvChain<CIDCalcNumber>, 4644, (4641, 4643), "+-");

// --- the submitted copy -------------------------------------------------------------------------------

RV_ITEM(CRvKUAN_01P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 4648, (495, 12));
RV_ITEM(CRvKUAN_01P_00010_PrnStr, CRvFormat<CIDCalcString>, 4649, (4648), "%02d");
RV_ITEM(CRvKUAN_01P_00120_Prn, CRvGatedCopy<CIDCalcString>, 4650, (496, 4571));
RV_ITEM(CRvKUAN_01P_00130_Prn, CRvGatedCopy<CIDCalcString>, 4651, (497, 4573));
RV_ITEM(CRvKUAN_01P_00220_Prn, CRvGatedCopy<CIDCalcString>, 4652, (498, 20));

}  // namespace

#include "DataModel/forms/statements/KUAN/KUAN_010.items.inc"
