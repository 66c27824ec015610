// Page 4 of the blue general statement for business income (KUAI_040, with the
// submitted copy's name item on KUAI_04P), and by its offset copy the same page
// of the other-income statement (KUAI_S_040).
//
// The page holds the balance sheet as of the last day of the period and the
// cost section whose result page 1 adds to the purchases.
//
// Balance sheet: the input flag 4159 leaves it out. While its switch 4160 is
// TRUE the date heading, the column heads, the totals and the income before
// the blue special deduction (4232) are null, and the clear control 4161
// puts every row of the 63 listed items back to its initial value and mode;
// nothing comes back when the switch turns FALSE again. The totals add the
// fixed lines and every row of the free lines (assets 4253 to 4256,
// liabilities and capital 4257 to 4260 and 4261 to 4264, one per row with its
// row number).
//
// Home-worker row (4224 to 4226): while the home workers' special rule
// applies (7780) it shows "家内労働特例差額" and the difference between the
// page's own income before the blue special deduction and the income after the
// rule. Its items start as inputs; the control 4227 makes them calculated
// (mode 4) while the special-rule statement's flag 20638 is TRUE, and inputs
// (mode 1), cleared, while it is not. 4228 is the row's lock flag for the
// screen.
//
// Cost section (4235 to 4252, free lines 4265 to 4267): computed whatever the
// switch holds; page 1 adds 4252 to the purchases.
#include "DataModel/forms/kit/RvKitControls.h"

namespace {

// --- the balance-sheet switch and its clear control -----------------------------------------------

// Every input of both sides, the free lines and the input-or-calculated
// items 4224, 4225, 4226 and 4232; nothing of the cost section.
inline constexpr int kClearList[] = {4171, 4172, 4173, 4174, 4175, 4176, 4177, 4178, 4179, 4180, 4181, 4182, 4183,
                                     4184, 4185, 4186, 4187, 4188, 4189, 4190, 4191, 4192, 4193, 4194, 4195, 4196,
                                     4197, 4198, 4199, 4200, 4201, 4202, 4203, 4210, 4211, 4212, 4213, 4214, 4215,
                                     4216, 4217, 4218, 4219, 4220, 4221, 4222, 4223, 4224, 4225, 4226, 4229, 4230,
                                     4231, 4232, 4253, 4254, 4255, 4257, 4258, 4259, 4261, 4262, 4263, -1};

RV_ITEM(CRvKUAI_040_Taishaku_Disable, CRvFlagOf<CIDCalcBOOL>, 4160, (4159), RvTest::IsTrue);
RV_ITEM(CRvKUAI_040_Taishaku_Ctrl, CRvClearList<CCmxIDCtrl>, 4161, (4160), kClearList);

// --- the date heading and the column heads -----------------------------------------------------------

RV_ITEM(CRvKUAI_040_60781, CRvClosingDate<CIDCalcNumber>, 4163, (4160, 15, 4165, 4166, 11));
RV_ITEM(CRvKUAI_040_60782, CRvClosingDate<CIDCalcString>, 4164, (4160, 15, 4165, 4166, 12));
RV_ITEM(CRvKUAI_040_60784, CRvGatedCopy<CIDCalcString>, 4165, (4160, 3894), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAI_040_60786, CRvGatedCopy<CIDCalcString>, 4166, (4160, 3895), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAI_040_60792, CRvGatedCopy<CIDCalcString>, 4167, (4160, 3892), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAI_040_60794, CRvGatedCopy<CIDCalcString>, 4168, (4160, 3893), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAI_040_60802, CRvGatedCopy<CIDCalcString>, 4169, (4160, 3894), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAI_040_60804, CRvGatedCopy<CIDCalcString>, 4170, (4160, 3895), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAI_040_61192, CRvGatedCopy<CIDCalcString>, 4206, (4160, 3892), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAI_040_61194, CRvGatedCopy<CIDCalcString>, 4207, (4160, 3893), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAI_040_61202, CRvGatedCopy<CIDCalcString>, 4208, (4160, 3894), RvGate::WhenNotTrue);
RV_ITEM(CRvKUAI_040_61204, CRvGatedCopy<CIDCalcString>, 4209, (4160, 3895), RvGate::WhenNotTrue);

// --- the column totals ------------------------------------------------------------------------------

// Assets: the 16 beginning amounts (odd IDs) and every free line; the 16 end
// amounts (even IDs), every free line and the end-only line 4203.
RV_ITEM(CRvKUAI_040_61170, CRvChain<CIDCalcNumber>, 4204,
        (4160, 4171, 4173, 4175, 4177, 4179, 4181, 4183, 4185, 4187, 4189, 4191, 4193, 4195, 4197, 4199, 4201, 4254),
        "G++++++++++++++++S");
RV_ITEM(CRvKUAI_040_61180, CRvChain<CIDCalcNumber>, 4205,
        (4160, 4172, 4174, 4176, 4178, 4180, 4182, 4184, 4186, 4188, 4190, 4192, 4194, 4196, 4198, 4200, 4202, 4255,
         4203),
        "G++++++++++++++++S+");
// The income before the blue special deduction after the home workers' rule,
// in the end column; the user may type over it.
RV_ITEM(CRvKUAI_040_61440, CRvChain<CIDInputCalcNumber>, 4232, (4160, 3953), "G+");
// Liabilities and capital, beginning and end.
RV_ITEM(CRvKUAI_040_61450, CRvChain<CIDCalcNumber>, 4233,
        (4160, 4210, 4212, 4214, 4216, 4218, 4220, 4258, 4222, 4262, 4230, 4225), "G++++++S+S++");
RV_ITEM(CRvKUAI_040_61460, CRvChain<CIDCalcNumber>, 4234,
        (4160, 4211, 4213, 4215, 4217, 4219, 4221, 4259, 4223, 4263, 4229, 4231, 4232, 4226), "G++++++S+S++++");

// --- the home-worker row ------------------------------------------------------------------------------

// The three items are made calculating and start as inputs; the control
// below gives them their mode.
inline constexpr RvIC kHomeWorkerModes{IDC_IC_CALC, IDC_IC_INPUT_FIXED};

// Item 4224: the row's name while the home workers' special rule applies.
class CRvKUAI_040_61670 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 4224;
    static constexpr int kReads[] = {7780, -1};
    explicit CRvKUAI_040_61670(const CRvIdMap& map = kRvSameIds) : CRvCalc(map, kHomeWorkerModes)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (IsTrue(7780))
            m_Value = "家内労働特例差額";
        return 1;
    }
};

// Item 4225: the row's beginning amount, which the rule never fills.
RV_ITEM(CRvKUAI_040_61680, CRvChain<CIDInputCalcNumber>, 4225, (), "", RvChainPlain, kHomeWorkerModes);

// Item 4226: the row's end amount while the special rule applies: the page's
// own income before the blue special deduction ((3935 + 3941) - 3948) less
// the income after the rule (3953), so that 4232 + 4226 is the page's own
// income.
class CRvKUAI_040_61690 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 4226;
    static constexpr int kReads[] = {7780, 3935, 3941, 3948, 3953, -1};
    explicit CRvKUAI_040_61690(const CRvIdMap& map = kRvSameIds) : CRvCalc(map, kHomeWorkerModes)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (IsTrue(7780))
            m_Value = Num(3935) + Num(3941) - Num(3948) - Num(3953);
        return 1;
    }
};

// Item 4227: while the balance sheet is in (4160 FALSE), puts the home-worker
// items into mode 4 (calculated) when the special-rule statement's flag 20638
// is TRUE, else into mode 1 (input), clearing an item that becomes input. An
// item already in the mode is left as it is; nothing while the balance sheet
// is out.
int HomeWorkerState(const int* reads) { return RvIsTrue(reads[0]) ? -1 : RvIsTrue(reads[1]) ? 0 : 1; }
inline constexpr RvModeTarget kHomeWorkerTargets[] = {{4224, {4, 1}}, {4225, {4, 1}}, {4226, {4, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kHomeWorkerSwitch = {HomeWorkerState, kHomeWorkerTargets};
RV_ITEM(CRvKUAI_040_Meisai_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 4227, (4160, 20638), kHomeWorkerSwitch);

// Item 4228: the home-worker row's lock, TRUE while the balance sheet is in
// and the special-rule statement's flag 20638 is TRUE.
class CRvKUAI_040_Meisai_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 4228;
    static constexpr int kReads[] = {4160, 20638, -1};
    explicit CRvKUAI_040_Meisai_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(!IsTrue(4160) && IsTrue(20638) ? 1 : 0);
        return 1;
    }
};

// --- the cost section -----------------------------------------------------------------------------------

RV_ITEM(CRvKUAI_040_61490, CRvChain<CIDCalcNumber>, 4237, (4235, 4236), "++");
RV_ITEM(CRvKUAI_040_61510, CRvChain<CIDCalcNumber>, 4239, (4237, 4238), "+-");
RV_ITEM(CRvKUAI_040_61610, CRvChain<CIDCalcNumber>, 4247, (4241, 4242, 4243, 4244, 4245, 4266, 4246), "+++++S+");
RV_ITEM(CRvKUAI_040_61620, CRvChain<CIDCalcNumber>, 4248, (4239, 4240, 4247), "+++");
RV_ITEM(CRvKUAI_040_61640, CRvChain<CIDCalcNumber>, 4250, (4248, 4249), "++");
RV_ITEM(CRvKUAI_040_61660, CRvChain<CIDCalcNumber>, 4252, (4250, 4251), "+-");

// --- the number text of the page head -------------------------------------------------------------

RV_ITEM(CRvKUAI_040_61700_Prn, CRvGatedCopy<CIDCalcString>, 4162, (411, 20));
RV_ITEM(CRvKUAI_04P_61700_Prn, CRvGatedCopy<CIDCalcString>, 4269, (414, 20));

}  // namespace

// The switch that leaves the balance sheet out, and the row numbers of the
// free lines.
RV_MAKE(4159, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(4256, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4260, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4264, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4267, CCmxIDGrowAutoNumber, 0)

// The other-income statement's page 4: the page, the page-1 items it reads and
// the print options move; the basic information, 7780 and 20638 stay.
RV_OFFSET_COPY(KUAI_S_040, CRvKUAI_, CRvKUAI_S_,
               RV_SHIFT(411, 414, 36) RV_SHIFT(3892, 3895, 2348) RV_SHIFT(3935, 3953, 2348) RV_SHIFT(4159, 4269, 2348),
               , );

#include "DataModel/forms/statements/KUAI/KUAI_040.items.inc"
