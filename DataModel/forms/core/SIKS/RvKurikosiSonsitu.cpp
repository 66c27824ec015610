// The deduction of the losses carried forward from earlier years on a return
// without the loss return (group "KurikosiSonsitu"). Twelve losses come from
// the carried-loss dialog, twelve incomes from the return calculation and
// sections C and E of the income-by-kind sheet. Four controls deduct the
// losses in the fixed order of the tax rules, each over its own tables, in
// the chain 8410, 8411, 8412, 8413; every later control works in place on
// the incomes the controls before it left. Each income then has its amount
// after the deduction (8386 to 8397, written by the controls) and the amount
// deducted from it (8398 to 8409, 0 where an income with an amount lost nothing).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/engines/RvSonsituKoujyo.h"
#include "DataModel/helpers/tax/RvIncomeAfterDeduction.h"

namespace {

// The limit of the total income above which loss 00006 is not deducted.
constexpr const char* kTotalIncomeLimit = "30000000";
constexpr int kTotalIncome = 7625;

// The fixed order of one control: its step list and its step-item table (of
// the two rows of a step the first names the loss, the second the income).
struct RvKurikosiOrder {
    const TRvxKurikosiSyoriTbl* steps;
    const TRvxKurikosiSyoriKoumokuTbl* stepItems;
};

// Whether a control deducts at every total income, or only copies its
// sources to their targets while the total income is above the limit.
enum class RvTotalIncomeGate { Always, CopyAboveLimit };

// A control of the deduction: every target that is not its own source is put
// back to its initial value first (the in-place incomes keep what the
// controls before left), then the losses are deducted by the tables. With
// the gate, a total income above the limit copies every source to its target
// instead; an empty total income deducts.
class CRvKurikosiCtrl : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvKurikosiCtrl(const CRvIdMap& map, int id, const int* reads, const RvKurikosiOrder& order,
                    const TRvxKurikosiKoumokuTbl* items, RvTotalIncomeGate gate)
        : CRvCalc<CCmxIDCtrl>(map), m_Order(order), m_Items(items), m_Gate(gate)
    {
        Register(id, reads);
    }

    int Calc() override
    {
        for (const TRvxKurikosiKoumokuTbl* item = m_Items; item->nKey != -1; ++item)
            if (item->nID != item->nKekkaID)
                CIDObject::zInitializeValue(item->nKekkaID, item->nKekkaIdx);
        if (m_Gate == RvTotalIncomeGate::CopyAboveLimit && NumAt(kTotalIncome, 0) > CCmxIsValueBCD(kTotalIncomeLimit)) {
            for (const TRvxKurikosiKoumokuTbl* item = m_Items; item->nKey != -1; ++item)
                CIDObject::zSetBCDValue(item->nKekkaID, item->nKekkaIdx,
                                        CIDObject::zGetBCDValue(item->nID, item->nIdx));
            return 1;
        }
        RvxKurikosiSonsituKoumoku(m_Order.steps, m_Order.stepItems, m_Items);
        return 1;
    }

private:
    RvKurikosiOrder m_Order;
    const TRvxKurikosiKoumokuTbl* m_Items;
    RvTotalIncomeGate m_Gate;
};

// --- 8410: losses 00001 and 00005 from general income, forest and retirement ------------------

constexpr TRvxKurikosiSyoriTbl kSteps01[] = {{0}, {1}, {2}, {3}, {4}, {5}, {-1}};
constexpr TRvxKurikosiSyoriKoumokuTbl kStepItems01[] = {{0, 0}, {0, 2}, {1, 1}, {1, 3}, {2, 0}, {2, 3},  {3, 0},
                                                        {3, 4}, {4, 1}, {4, 2}, {5, 1}, {5, 4}, {-1, -1}};
constexpr TRvxKurikosiKoumokuTbl kItems01[] = {
    {0, 8350, 0, 8362, 0},  // loss 00001
    {1, 8351, 0, 8363, 0},  // loss 00005
    {2, 8374, 0, 8386, 0},  // general income
    {3, 8375, 0, 8387, 0},  // forest
    {4, 8376, 0, 8388, 0},  // retirement
    {-1, -1, 0, -1, 0},
};
constexpr RvKurikosiOrder kOrder01{kSteps01, kStepItems01};

// --- 8411: loss 00006 from C rows 03, 04, 05, 01, 02, then general income, forest, retirement --

constexpr TRvxKurikosiSyoriTbl kSteps02[] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {-1}};
constexpr TRvxKurikosiSyoriKoumokuTbl kStepItems02[] = {{0, 0}, {0, 6}, {1, 0}, {1, 7}, {2, 0},  {2, 8},
                                                        {3, 0}, {3, 4}, {4, 0}, {4, 5}, {5, 0},  {5, 1},
                                                        {6, 0}, {6, 2}, {7, 0}, {7, 3}, {-1, -1}};
constexpr TRvxKurikosiKoumokuTbl kItems02[] = {
    {0, 8352, 0, 8364, 0},  // loss 00006
    {1, 8386, 0, 8386, 0},  // general income, in place
    {2, 8387, 0, 8387, 0},  // forest, in place
    {3, 8388, 0, 8388, 0},  // retirement, in place
    {4, 8377, 0, 8389, 0},  // C row 01
    {5, 8378, 0, 8390, 0},  // C row 02
    {6, 8379, 0, 8391, 0},  // C row 03
    {7, 8380, 0, 8392, 0},  // C row 04
    {8, 8381, 0, 8393, 0},  // C row 05
    {-1, -1, 0, -1, 0},
};
constexpr RvKurikosiOrder kOrder02{kSteps02, kStepItems02};

// --- 8412: loss 00007 from every income ---------------------------------------------------------

constexpr TRvxKurikosiSyoriTbl kSteps03[] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {-1}};
constexpr TRvxKurikosiSyoriKoumokuTbl kStepItems03[] = {
    {0, 0}, {0, 1}, {10, 0}, {10, 2}, {11, 0}, {11, 3}, {1, 0},  {1, 4}, {2, 0},  {2, 5}, {3, 0},  {3, 6},  {8, 0},
    {8, 7}, {9, 0}, {9, 8},  {4, 0},  {4, 9},  {5, 0},  {5, 10}, {6, 0}, {6, 11}, {7, 0}, {7, 12}, {-1, -1}};
constexpr TRvxKurikosiKoumokuTbl kItems03[] = {
    {0, 8353, 0, 8365, 0},   // loss 00007
    {1, 8386, 0, 8386, 0},   // general income, in place
    {2, 8387, 0, 8387, 0},   // forest, in place
    {3, 8388, 0, 8388, 0},   // retirement, in place
    {4, 8389, 0, 8389, 0},   // C row 01, in place
    {5, 8390, 0, 8390, 0},   // C row 02, in place
    {6, 8391, 0, 8391, 0},   // C row 03, in place
    {7, 8392, 0, 8392, 0},   // C row 04, in place
    {8, 8393, 0, 8393, 0},   // C row 05, in place
    {9, 8382, 0, 8394, 0},   // E row 01
    {10, 8383, 0, 8395, 0},  // E row 06
    {11, 8384, 0, 8396, 0},  // E row 07
    {12, 8385, 0, 8397, 0},  // E row 03
    {-1, -1, 0, -1, 0},
};
constexpr RvKurikosiOrder kOrder03{kSteps03, kStepItems03};

// --- 8413: losses 00011 to 00014, 00008, 00009 in pairs, then 00015 and 00010 from every income ---

constexpr TRvxKurikosiSyoriTbl kSteps04[] = {{0},  {1},  {2},  {3},  {4},  {5},  {6},  {7},  {8},  {9},  {10},
                                             {11}, {12}, {13}, {14}, {15}, {16}, {17}, {18}, {19}, {20}, {21},
                                             {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}, {32},
                                             {33}, {34}, {35}, {36}, {37}, {38}, {39}, {40}, {41}, {-1}};
constexpr TRvxKurikosiSyoriKoumokuTbl kStepItems04[] = {
    {0, 0},   {0, 8},   {1, 1},   {1, 9},   {2, 0},   {2, 9},   {3, 0},   {3, 10},  {4, 1},   {4, 8},   {5, 1},
    {5, 10},  {6, 2},   {6, 8},   {7, 3},   {7, 9},   {8, 2},   {8, 9},   {9, 2},   {9, 10},  {10, 3},  {10, 8},
    {11, 3},  {11, 10}, {12, 4},  {12, 8},  {13, 5},  {13, 9},  {14, 4},  {14, 9},  {15, 4},  {15, 10}, {16, 5},
    {16, 8},  {17, 5},  {17, 10}, {18, 6},  {18, 8},  {19, 6},  {19, 11}, {20, 6},  {20, 12}, {21, 6},  {21, 13},
    {22, 6},  {22, 16}, {23, 6},  {23, 17}, {24, 6},  {24, 18}, {25, 6},  {25, 19}, {26, 6},  {26, 14}, {27, 6},
    {27, 15}, {28, 6},  {28, 9},  {29, 6},  {29, 10}, {30, 7},  {30, 8},  {31, 7},  {31, 11}, {32, 7},  {32, 12},
    {33, 7},  {33, 13}, {34, 7},  {34, 16}, {35, 7},  {35, 17}, {36, 7},  {36, 18}, {37, 7},  {37, 19}, {38, 7},
    {38, 14}, {39, 7},  {39, 15}, {40, 7},  {40, 9},  {41, 7},  {41, 10}, {-1, -1}};
constexpr TRvxKurikosiKoumokuTbl kItems04[] = {
    {0, 8354, 0, 8366, 0},   // loss 00011
    {1, 8355, 0, 8367, 0},   // loss 00012
    {2, 8356, 0, 8368, 0},   // loss 00013
    {3, 8357, 0, 8369, 0},   // loss 00014
    {4, 8358, 0, 8370, 0},   // loss 00008
    {5, 8359, 0, 8371, 0},   // loss 00009
    {6, 8360, 0, 8372, 0},   // loss 00015
    {7, 8361, 0, 8373, 0},   // loss 00010
    {8, 8386, 0, 8386, 0},   // general income, in place
    {9, 8387, 0, 8387, 0},   // forest, in place
    {10, 8388, 0, 8388, 0},  // retirement, in place
    {11, 8389, 0, 8389, 0},  // C row 01, in place
    {12, 8390, 0, 8390, 0},  // C row 02, in place
    {13, 8391, 0, 8391, 0},  // C row 03, in place
    {14, 8392, 0, 8392, 0},  // C row 04, in place
    {15, 8393, 0, 8393, 0},  // C row 05, in place
    {16, 8394, 0, 8394, 0},  // E row 01, in place
    {17, 8395, 0, 8395, 0},  // E row 06, in place
    {18, 8396, 0, 8396, 0},  // E row 07, in place
    {19, 8397, 0, 8397, 0},  // E row 03, in place
    {-1, -1, 0, -1, 0},
};
constexpr RvKurikosiOrder kOrder04{kSteps04, kStepItems04};

// --- the losses of the dialog ----------------------------------------------------------------------

RV_ITEM(CRvSIKS_00001, CRvCopy<CIDCalcNumber>, 8350, (3295));
RV_ITEM(CRvSIKS_00005, CRvCopy<CIDCalcNumber>, 8351, (3296));
RV_ITEM(CRvSIKS_00006, CRvCopy<CIDCalcNumber>, 8352, (3297));
RV_ITEM(CRvSIKS_00007, CRvCopy<CIDCalcNumber>, 8353, (3304));
RV_ITEM(CRvSIKS_00011, CRvCopy<CIDCalcNumber>, 8354, (3298));
RV_ITEM(CRvSIKS_00012, CRvCopy<CIDCalcNumber>, 8355, (3299));
RV_ITEM(CRvSIKS_00013, CRvCopy<CIDCalcNumber>, 8356, (3300));
RV_ITEM(CRvSIKS_00014, CRvCopy<CIDCalcNumber>, 8357, (3301));
RV_ITEM(CRvSIKS_00008, CRvCopy<CIDCalcNumber>, 8358, (3302));
RV_ITEM(CRvSIKS_00009, CRvCopy<CIDCalcNumber>, 8359, (3303));
RV_ITEM(CRvSIKS_00015, CRvCopy<CIDCalcNumber>, 8360, (3305));
RV_ITEM(CRvSIKS_00010, CRvCopy<CIDCalcNumber>, 8361, (3306));

// --- the incomes ---------------------------------------------------------------------------------

RV_ITEM(CRvSIKS_00101, CRvCopy<CIDCalcNumber>, 8374, (7623));  // general income
RV_ITEM(CRvSIKS_00108, CRvCopy<CIDCalcNumber>, 8375, (8287));  // E row 04, forest
RV_ITEM(CRvSIKS_00109, CRvCopy<CIDCalcNumber>, 8376, (8319));  // E row 05, retirement
// A land and building category of section C: reads (its balance after the
// offsetting 080, its special deduction 090). The losses are set against
// the category's income, its balance less its special deduction (taken only
// up to the balance), not against the balance: a gain its deduction covers
// takes no loss, which goes on to the other incomes.
class CRvKurikosiLandIncome : public CRvCalc<CIDCalcNumber> {
public:
    CRvKurikosiLandIncome(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetIncomeAfterSpecialDeduction(GetBCDValue(ReadAt(0)), GetBCDValue(ReadAt(1)));
        return 1;
    }
};

RV_ITEM(CRvSIKS_00103, CRvKurikosiLandIncome, 8377, (7990, 7991));  // C row 01
RV_ITEM(CRvSIKS_00104, CRvKurikosiLandIncome, 8378, (8004, 8005));  // C row 02
RV_ITEM(CRvSIKS_00105, CRvKurikosiLandIncome, 8379, (8032, 8037));  // C row 03
RV_ITEM(CRvSIKS_00106, CRvKurikosiLandIncome, 8380, (8068, 8073));  // C row 04
RV_ITEM(CRvSIKS_00107, CRvKurikosiLandIncome, 8381, (8104, 8109));  // C row 05
RV_ITEM(CRvSIKS_00110, CRvCopy<CIDCalcNumber>, 8382, (8267));  // E row 01
RV_ITEM(CRvSIKS_00112, CRvCopy<CIDCalcNumber>, 8383, (8334));  // E row 06
RV_ITEM(CRvSIKS_00113, CRvCopy<CIDCalcNumber>, 8384, (8346));  // E row 07
RV_ITEM(CRvSIKS_00111, CRvCopy<CIDCalcNumber>, 8385, (8274));  // E row 03

// --- the amounts deducted: the income's source less the income after the deduction -------------
// (null only when both are null; an income that lost nothing holds 0, so that page 3 and the
// land list see a deduction of 0 as a deduction made and show the income after it)

RV_ITEM(CRvSIKS_04101, CRvChain<CIDCalcNumber>, 8398, (7623, 8386, 8412), "+-.");
RV_ITEM(CRvSIKS_04108, CRvChain<CIDCalcNumber>, 8399, (8387, 8287, 8412), "-+.");
RV_ITEM(CRvSIKS_04109, CRvChain<CIDCalcNumber>, 8400, (8388, 8319, 8412), "-+.");
// (the land categories' source is their income after the special deduction)
RV_ITEM(CRvSIKS_04103, CRvChain<CIDCalcNumber>, 8401, (8389, 8377, 8412), "-+.");
RV_ITEM(CRvSIKS_04104, CRvChain<CIDCalcNumber>, 8402, (8390, 8378, 8412), "-+.");
RV_ITEM(CRvSIKS_04105, CRvChain<CIDCalcNumber>, 8403, (8391, 8379, 8412), "-+.");
RV_ITEM(CRvSIKS_04106, CRvChain<CIDCalcNumber>, 8404, (8392, 8380, 8412), "-+.");
RV_ITEM(CRvSIKS_04107, CRvChain<CIDCalcNumber>, 8405, (8393, 8381, 8412), "-+.");
RV_ITEM(CRvSIKS_04110, CRvChain<CIDCalcNumber>, 8406, (8394, 8267, 8412), "-+.");
RV_ITEM(CRvSIKS_04112, CRvChain<CIDCalcNumber>, 8407, (8334, 8395, 8412), "+-.");
RV_ITEM(CRvSIKS_04113, CRvChain<CIDCalcNumber>, 8408, (8346, 8396, 8412), "+-.");
RV_ITEM(CRvSIKS_04111, CRvChain<CIDCalcNumber>, 8409, (8397, 8274, 8412), "-+.");

// --- the controls, in chain order ------------------------------------------------------------------
// Each control after the first works in place on the incomes that the
// controls before it left, so it must run again whenever the first one runs
// (which starts those incomes afresh from their sources), or it would deduct
// its losses a second time from its own last result, or not at all. A
// control's run changes no value, so naming the control before it only
// orders the chain; each later control therefore also lists, after its own
// items, every source that the first control lists.

RV_ITEM(CRvSIKS_01_Ctrl, CRvKurikosiCtrl, 8410,
        (8350, 8351, 8352, 8353, 8358, 8359, 8361, 8354, 8355, 8356, 8357, 8360, 8374, 8375, 8376, 8377, 8378, 8379,
         8380, 8381, 8382, 8383, 8384, 8385, 7625),
        kOrder01, kItems01, RvTotalIncomeGate::Always);
RV_ITEM(CRvSIKS_02_Ctrl, CRvKurikosiCtrl, 8411,
        (8410, 8352, 8374, 8375, 8376, 8377, 8378, 8379, 8380, 8381, 7625,
         // the first control's other sources
         8350, 8351, 8353, 8358, 8359, 8361, 8354, 8355, 8356, 8357, 8360, 8382, 8383, 8384, 8385),
        kOrder02, kItems02, RvTotalIncomeGate::CopyAboveLimit);
RV_ITEM(CRvSIKS_03_Ctrl, CRvKurikosiCtrl, 8412,
        (8411, 8353, 8374, 8375, 8376, 8377, 8378, 8379, 8380, 8381, 8382, 8383, 8384, 8385,
         // the first control's other sources
         8350, 8351, 8352, 8358, 8359, 8361, 8354, 8355, 8356, 8357, 8360, 7625),
        kOrder03, kItems03, RvTotalIncomeGate::Always);
RV_ITEM(CRvSIKS_04_Ctrl, CRvKurikosiCtrl, 8413,
        (8412, 8354, 8355, 8356, 8357, 8358, 8359, 8360, 8361, 8374, 8375, 8376, 8377, 8378, 8379, 8380, 8381, 8382,
         8383, 8384, 8385,
         // the first control's other sources
         8350, 8351, 8352, 8353, 7625),
        kOrder04, kItems04, RvTotalIncomeGate::Always);

}  // namespace

#include "DataModel/forms/core/SIKS/RvKurikosiSonsitu.items.inc"
