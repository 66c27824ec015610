// Page 4 of the blue statement for real-estate income: the balance sheet.
// The asset and the liability-and-capital side each have an opening and a
// closing column, headed by the start and the end of the accounting period
// (page 1's period items) and the era and era year of the closing date, free
// rows for further assets and liabilities, and the column totals.
//
// The input flag 4486 leaves the balance sheet out: while it holds TRUE the
// switch 4487 is TRUE, the clear control resets every listed input at every
// row to its initial value, and every calculated box of the page but the two
// print items stays empty. Nothing comes back when it is switched off: the
// reset inputs stay reset, and the totals follow them.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"

namespace {

// --- the switch ---------------------------------------------------------------------------------------

// Every input of the balance sheet, the free asset and liability rows and
// the income 4550; no calculated box, row number or print item, and not the
// third row group.
inline constexpr int kClearList[] = {4498, 4499, 4500, 4501, 4502, 4503, 4504, 4505, 4506, 4507, 4508, 4509, 4510, 4511,
                                     4512, 4513, 4514, 4515, 4516, 4517, 4518, 4519, 4520, 4521, 4522, 4523, 4524, 4525,
                                     4526, 4527, 4528, 4529, 4530, 4531, 4532, 4533, 4553, 4554, 4555, 4534, 4541, 4542,
                                     4543, 4544, 4545, 4546, 4557, 4558, 4559, 4547, 4548, 4549, 4550, -1};

RV_ITEM(CRvKUAF_040_Taishaku_Disable, CRvFlagOf<CIDCalcBOOL>, 4487, (4486), RvTest::IsTrue);
RV_ITEM(CRvKUAF_040_Taishaku_Ctrl, CRvClearList<CCmxIDCtrl>, 4488, (4487), kClearList);

// --- the heading ----------------------------------------------------------------------------------------

// The era of the closing date (printed as its name) and its two-digit era
// year; for a closing month and day that make no date with the return's
// year, the return's era and era year.
RV_ITEM(CRvKUAF_040_60771, CRvClosingDate<CIDCalcNumber>, 4490, (4487, 15, 4492, 4493, 11));
RV_ITEM(CRvKUAF_040_60772, CRvClosingDate<CIDCalcString>, 4491, (4487, 15, 4492, 4493, 12));
// The closing month and day, and the months and days that head the columns.
RV_ITEM(CRvKUAF_040_60774, CRvGatedCopy<CIDCalcString>, 4492, (4487, 4285), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_60776, CRvGatedCopy<CIDCalcString>, 4493, (4487, 4286), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_60782, CRvGatedCopy<CIDCalcString>, 4494, (4487, 4283), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_60784, CRvGatedCopy<CIDCalcString>, 4495, (4487, 4284), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_60792, CRvGatedCopy<CIDCalcString>, 4496, (4487, 4285), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_60794, CRvGatedCopy<CIDCalcString>, 4497, (4487, 4286), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_61222, CRvGatedCopy<CIDCalcString>, 4537, (4487, 4283), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_61224, CRvGatedCopy<CIDCalcString>, 4538, (4487, 4284), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_61232, CRvGatedCopy<CIDCalcString>, 4539, (4487, 4285), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_61234, CRvGatedCopy<CIDCalcString>, 4540, (4487, 4286), RvGate::WhenNotTrue);

// --- totals ---------------------------------------------------------------------------------------------

// The 18 asset lines' opening amounts and the free asset rows.
RV_ITEM(CRvKUAF_040_61200, CRvChain<CIDCalcNumber>, 4535,
        (4487, 4498, 4500, 4502, 4504, 4506, 4508, 4510, 4512, 4514, 4516, 4518, 4520, 4522, 4524, 4526, 4528, 4530,
         4532, 4554),
        "G++++++++++++++++++S");
// Their closing amounts, the free asset rows and the line with a closing
// amount only.
RV_ITEM(CRvKUAF_040_61210, CRvChain<CIDCalcNumber>, 4536,
        (4487, 4499, 4501, 4503, 4505, 4507, 4509, 4511, 4513, 4515, 4517, 4519, 4521, 4523, 4525, 4527, 4529, 4531,
         4533, 4555, 4534),
        "G++++++++++++++++++S+");
// The income before the blue special deduction of page 1, in the closing
// column; the user may type over it.
RV_ITEM(CRvKUAF_040_61360, CRvGatedCopy<CIDInputCalcNumber>, 4550, (4487, 4317), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAF_040_61370, CRvChain<CIDCalcNumber>, 4551, (4487, 4541, 4543, 4545, 4558, 4548), "G+++S+");
RV_ITEM(CRvKUAF_040_61380, CRvChain<CIDCalcNumber>, 4552, (4487, 4542, 4544, 4546, 4559, 4547, 4549, 4550), "G+++S+++");

// --- print items ----------------------------------------------------------------------------------------

RV_ITEM(CRvKUAF_040_61400_Prn, CRvGatedCopy<CIDCalcString>, 4489, (483, 20));
RV_ITEM(CRvKUAF_04P_61400_Prn, CRvGatedCopy<CIDCalcString>, 4564, (486, 20));

}  // namespace

// The input flag that leaves the balance sheet out, and the free rows'
// numbers.
RV_MAKE(4486, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(4556, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4560, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4562, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUAF/KUAF_040.items.inc"
