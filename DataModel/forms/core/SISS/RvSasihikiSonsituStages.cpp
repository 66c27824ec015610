// The eight stages of the deduction of carried-forward losses on the loss
// return (group "SasihikiSonsitu"). Each stage copies the seven incomes that
// the stage before left, and its controls deduct the loss rows of one year
// block from them in the fixed order of the tax rules, writing the incomes
// after the stage, the remaining loss of every loss row and, for rows 7 and
// 10, the remaining loss right after the deduction from kind 7 and from kind
// 6. The controls run in one chain: each names the control before it first.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/engines/RvSonsituKoujyo.h"
#include "fields/IDChangeHold.h"

namespace {

// The limit of the total income up to which loss row 6 is deducted.
constexpr const char* kTotalIncomeLimit = "30000000";
constexpr int kTotalIncome = 7625;

// The fixed order of one kind of control: its step list and its step-item
// table (of the two rows of a step the first names the loss row, the second
// the income).
struct RvSasihikiOrder {
    const TRvxSasihikiSyoriTbl* steps;
    const TRvxSasihikiSyoriKoumokuTbl* stepItems;
};

// Whether a control deducts at every total income, or (loss row 6) only
// while the total income holds an amount of at most the limit, copying its
// sources to their targets otherwise.
enum class RvTotalIncomeGate { Always, DeductWithinLimit };

// A control of the deduction: every target that is not its own source is put
// back to its initial value first (the in-place incomes keep what the
// controls before left), then the loss rows are deducted by the tables and
// the remaining loss after given steps goes to the carried-loss items.
class CRvSasihikiCtrl : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvSasihikiCtrl(const CRvIdMap& map, int id, const int* reads, const RvSasihikiOrder& order,
                    const TRvxSasihikiKoumokuTbl* items, const TRvxSasihikiKurikosiSonsituDataTbl* carried,
                    RvTotalIncomeGate gate = RvTotalIncomeGate::Always)
        : CRvCalc<CCmxIDCtrl>(map), m_Order(order), m_Items(items), m_Carried(carried), m_Gate(gate)
    {
        Register(id, reads);
    }

    int Calc() override
    {
        // The targets are put back and written anew: most end where they
        // began, and only those that do not mark their readers.
        CIDChangeHold hold;
        for (const TRvxSasihikiKoumokuTbl* item = m_Items; item->nKey != -1; ++item)
            hold.Guard(item->nKekkaID, item->nKekkaIdx);
        for (const TRvxSasihikiKurikosiSonsituDataTbl* r = m_Carried; r && r->nSyori != -1; ++r)
            hold.Guard(r->nID, r->nIdx);
        for (const TRvxSasihikiKoumokuTbl* item = m_Items; item->nKey != -1; ++item)
            if (item->nID != item->nKekkaID)
                CIDObject::zInitializeValue(item->nKekkaID, item->nKekkaIdx);
        if (m_Gate == RvTotalIncomeGate::DeductWithinLimit) {
            const CCmxIsValueBCD total = NumAt(kTotalIncome, 0);
            if (total.IsNull() || total > CCmxIsValueBCD(kTotalIncomeLimit)) {
                for (const TRvxSasihikiKoumokuTbl* item = m_Items; item->nKey != -1; ++item)
                    if (item->nID != item->nKekkaID)
                        CIDObject::zSetBCDValue(item->nKekkaID, item->nKekkaIdx,
                                                CIDObject::zGetBCDValue(item->nID, item->nIdx));
                return 1;
            }
        }
        RvxSasihikiSonsituKoumoku(m_Order.steps, m_Order.stepItems, m_Items, m_Carried);
        return 1;
    }

private:
    RvSasihikiOrder m_Order;
    const TRvxSasihikiKoumokuTbl* m_Items;
    const TRvxSasihikiKurikosiSonsituDataTbl* m_Carried;
    RvTotalIncomeGate m_Gate;
};

constexpr TRvxSasihikiKoumokuTbl kEnd{-1, -1, 0, -1, 0};
constexpr TRvxSasihikiKurikosiSonsituDataTbl kCarriedEnd{-1, -1, 0};

// --- kind rows 1-2: row 1 from kind 1, row 2 from kind 2, row 1 from kinds 2 and 3, row 2 from
// kinds 1 and 3 -------------------------------------------------------------------------------------

constexpr TRvxSasihikiSyoriTbl kStepsRows12[] = {{1}, {2}, {3}, {4}, {5}, {6}, {-1}};
constexpr TRvxSasihikiSyoriKoumokuTbl kStepItemsRows12[] = {
    {1, 1}, {1, 11}, {2, 2}, {2, 12}, {3, 1}, {3, 12}, {4, 1}, {4, 13}, {5, 2}, {5, 11}, {6, 2}, {6, 13}, {-1, -1}};
constexpr RvSasihikiOrder kRows12{kStepsRows12, kStepItemsRows12};

// Keys: 1 loss row 1, 2 loss row 2, 11 kind 1, 12 kind 2, 13 kind 3.
constexpr TRvxSasihikiKoumokuTbl kItems3423[] = {{1, 3510, 0, 3524, 0},  {2, 3511, 0, 3525, 0},  {11, 3395, 0, 3409, 0},
                                                 {12, 3396, 0, 3410, 0}, {13, 3397, 0, 3411, 0}, kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3456[] = {{1, 3534, 0, 3548, 0},  {2, 3535, 0, 3549, 0},  {11, 3428, 0, 3435, 0},
                                                 {12, 3429, 0, 3436, 0}, {13, 3430, 0, 3437, 0}, kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3489[] = {{1, 3558, 0, 3577, 0},  {2, 3559, 0, 3578, 0},  {11, 3461, 0, 3468, 0},
                                                 {12, 3462, 0, 3469, 0}, {13, 3463, 0, 3470, 0}, kEnd};

// --- kind rows 3-5: rows 3 and 4 from kind 1, row 5 from kind 2, rows 3 and 4 from kinds 2 and 3,
// row 5 from kinds 1 and 3; the incomes in place ------------------------------------------------

constexpr TRvxSasihikiSyoriTbl kStepsRows35[] = {{7}, {8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}, {-1}};
constexpr TRvxSasihikiSyoriKoumokuTbl kStepItemsRows35[] = {
    {7, 3},  {7, 11},  {8, 4},  {8, 11},  {9, 5},  {9, 12},  {10, 3}, {10, 12}, {11, 4}, {11, 12},
    {12, 3}, {12, 13}, {13, 4}, {13, 13}, {14, 5}, {14, 11}, {15, 5}, {15, 13}, {-1, -1}};
constexpr RvSasihikiOrder kRows35{kStepsRows35, kStepItemsRows35};

// Keys: 3, 4, 5 loss rows 3, 4, 5; 11, 12, 13 kinds 1, 2, 3.
constexpr TRvxSasihikiKoumokuTbl kItems3424[] = {{3, 3512, 0, 3526, 0},
                                                 {4, 3513, 0, 3527, 0},
                                                 {5, 3514, 0, 3528, 0},
                                                 {11, 3409, 0, 3409, 0},
                                                 {12, 3410, 0, 3410, 0},
                                                 {13, 3411, 0, 3411, 0},
                                                 kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3457[] = {{3, 3536, 0, 3550, 0},
                                                 {4, 3537, 0, 3551, 0},
                                                 {5, 3538, 0, 3552, 0},
                                                 {11, 3435, 0, 3435, 0},
                                                 {12, 3436, 0, 3436, 0},
                                                 {13, 3437, 0, 3437, 0},
                                                 kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3490[] = {{3, 3560, 0, 3579, 0},
                                                 {4, 3561, 0, 3580, 0},
                                                 {5, 3562, 0, 3581, 0},
                                                 {11, 3468, 0, 3468, 0},
                                                 {12, 3469, 0, 3469, 0},
                                                 {13, 3470, 0, 3470, 0},
                                                 kEnd};

// --- kind row 6: row 6 from kind 4, then kinds 1, 2, 3 ------------------------------------------

constexpr TRvxSasihikiSyoriTbl kStepsRow6[] = {{0}, {1}, {2}, {3}, {-1}};
constexpr TRvxSasihikiSyoriKoumokuTbl kStepItemsRow6[] = {{0, 0}, {0, 4}, {1, 0}, {1, 1},  {2, 0},
                                                          {2, 2}, {3, 0}, {3, 3}, {-1, -1}};
constexpr RvSasihikiOrder kRow6{kStepsRow6, kStepItemsRow6};

// Keys: 0 loss row 6; 1, 2, 3 kinds 1, 2, 3 in place; 4 kind 4.
constexpr TRvxSasihikiKoumokuTbl kItems3425[] = {{0, 3515, 0, 3529, 0}, {1, 3409, 0, 3409, 0}, {2, 3410, 0, 3410, 0},
                                                 {3, 3411, 0, 3411, 0}, {4, 3398, 0, 3412, 0}, kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3458[] = {{0, 3539, 0, 3553, 0}, {1, 3435, 0, 3435, 0}, {2, 3436, 0, 3436, 0},
                                                 {3, 3437, 0, 3437, 0}, {4, 3431, 0, 3438, 0}, kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3491[] = {{0, 3563, 0, 3582, 0}, {1, 3468, 0, 3468, 0}, {2, 3469, 0, 3469, 0},
                                                 {3, 3470, 0, 3470, 0}, {4, 3464, 0, 3471, 0}, kEnd};

// --- kind row 7: row 7 from kinds 1, 4, 5, 7, 6, 2, 3 --------------------------------------------

constexpr TRvxSasihikiSyoriTbl kStepsRow7[] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {-1}};
constexpr TRvxSasihikiSyoriKoumokuTbl kStepItemsRow7[] = {{0, 0}, {0, 1}, {5, 0}, {5, 2}, {6, 0},
                                                          {6, 3}, {1, 0}, {1, 4}, {2, 0}, {2, 5},
                                                          {3, 0}, {3, 6}, {4, 0}, {4, 7}, {-1, -1}};
constexpr RvSasihikiOrder kRow7{kStepsRow7, kStepItemsRow7};

// Keys: 0 loss row 7; 1 to 4 kinds 1 to 4 in place; 5 kind 5; 6 kind 7; 7 kind 6.
constexpr TRvxSasihikiKoumokuTbl kItems3426[] = {{0, 3516, 0, 3530, 0}, {1, 3409, 0, 3409, 0}, {2, 3410, 0, 3410, 0},
                                                 {3, 3411, 0, 3411, 0}, {4, 3412, 0, 3412, 0}, {5, 3399, 0, 3413, 0},
                                                 {6, 3401, 0, 3415, 0}, {7, 3400, 0, 3414, 0}, kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3459[] = {{0, 3540, 0, 3554, 0}, {1, 3435, 0, 3435, 0}, {2, 3436, 0, 3436, 0},
                                                 {3, 3437, 0, 3437, 0}, {4, 3438, 0, 3438, 0}, {5, 3432, 0, 3439, 0},
                                                 {6, 3434, 0, 3441, 0}, {7, 3433, 0, 3440, 0}, kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3492[] = {{0, 3564, 0, 3583, 0}, {1, 3468, 0, 3468, 0}, {2, 3469, 0, 3469, 0},
                                                 {3, 3470, 0, 3470, 0}, {4, 3471, 0, 3471, 0}, {5, 3465, 0, 3472, 0},
                                                 {6, 3467, 0, 3474, 0}, {7, 3466, 0, 3473, 0}, kEnd};

// The remaining loss of row 7 after kind 7 (step 3) and after kind 6 (step 4).
constexpr TRvxSasihikiKurikosiSonsituDataTbl kCarried3426[] = {{3, 3517, 0}, {4, 3518, 0}, kCarriedEnd};
constexpr TRvxSasihikiKurikosiSonsituDataTbl kCarried3459[] = {{3, 3541, 0}, {4, 3542, 0}, kCarriedEnd};
constexpr TRvxSasihikiKurikosiSonsituDataTbl kCarried3492[] = {{3, 3565, 0}, {4, 3566, 0}, kCarriedEnd};

// --- three-row: row 8 from kind 1, row 9 from kind 2, row 8 from kinds 2 and 3, row 9 from kinds 1
// and 3, row 10 from kinds 1, 4, 5, 7, 6, 2, 3 ---------------------------------------------------

constexpr TRvxSasihikiSyoriTbl kStepsThreeRows[] = {{0}, {1}, {2}, {3},  {4},  {5},  {6},
                                                    {7}, {8}, {9}, {10}, {11}, {12}, {-1}};
constexpr TRvxSasihikiSyoriKoumokuTbl kStepItemsThreeRows[] = {
    {0, 0}, {0, 3}, {2, 0}, {2, 4}, {3, 0}, {3, 5},  {4, 1},  {4, 3},  {1, 1},
    {1, 4}, {5, 1}, {5, 5}, {6, 2}, {6, 3}, {11, 2}, {11, 4}, {12, 2}, {12, 5},
    {7, 2}, {7, 6}, {8, 2}, {8, 7}, {9, 2}, {9, 8},  {10, 2}, {10, 9}, {-1, -1}};
constexpr RvSasihikiOrder kThreeRows{kStepsThreeRows, kStepItemsThreeRows};

// Keys: 0, 1, 2 loss rows 8, 9, 10; 3 to 7 kinds 1 to 5; 8 kind 7; 9 kind 6.
constexpr TRvxSasihikiKoumokuTbl kItems3379[] = {{0, 3494, 0, 3499, 0},
                                                 {1, 3495, 0, 3500, 0},
                                                 {2, 3496, 0, 3501, 0},
                                                 {3, 3372, 0, 3365, 0},
                                                 {4, 3373, 0, 3366, 0},
                                                 {5, 3374, 0, 3367, 0},
                                                 {6, 3375, 0, 3368, 0},
                                                 {7, 3376, 0, 3369, 0},
                                                 {8, 3378, 0, 3371, 0},
                                                 {9, 3377, 0, 3370, 0},
                                                 kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3394[] = {{0, 3502, 0, 3507, 0},
                                                 {1, 3503, 0, 3508, 0},
                                                 {2, 3504, 0, 3509, 0},
                                                 {3, 3387, 0, 3380, 0},
                                                 {4, 3388, 0, 3381, 0},
                                                 {5, 3389, 0, 3382, 0},
                                                 {6, 3390, 0, 3383, 0},
                                                 {7, 3391, 0, 3384, 0},
                                                 {8, 3393, 0, 3386, 0},
                                                 {9, 3392, 0, 3385, 0},
                                                 kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3427[] = {{0, 3519, 0, 3531, 0},
                                                 {1, 3520, 0, 3532, 0},
                                                 {2, 3521, 0, 3533, 0},
                                                 {3, 3416, 0, 3402, 0},
                                                 {4, 3417, 0, 3403, 0},
                                                 {5, 3418, 0, 3404, 0},
                                                 {6, 3419, 0, 3405, 0},
                                                 {7, 3420, 0, 3406, 0},
                                                 {8, 3422, 0, 3408, 0},
                                                 {9, 3421, 0, 3407, 0},
                                                 kEnd};
constexpr TRvxSasihikiKoumokuTbl kItems3460[] = {{0, 3543, 0, 3555, 0},
                                                 {1, 3544, 0, 3556, 0},
                                                 {2, 3545, 0, 3557, 0},
                                                 {3, 3442, 0, 3449, 0},
                                                 {4, 3443, 0, 3450, 0},
                                                 {5, 3444, 0, 3451, 0},
                                                 {6, 3445, 0, 3452, 0},
                                                 {7, 3446, 0, 3453, 0},
                                                 {8, 3448, 0, 3455, 0},
                                                 {9, 3447, 0, 3454, 0},
                                                 kEnd};

// The remaining loss of row 10 after kind 7 (step 9) and after kind 6 (step 10).
constexpr TRvxSasihikiKurikosiSonsituDataTbl kCarried3379[] = {{9, 3497, 0}, {10, 3498, 0}, kCarriedEnd};
constexpr TRvxSasihikiKurikosiSonsituDataTbl kCarried3394[] = {{9, 3505, 0}, {10, 3506, 0}, kCarriedEnd};
constexpr TRvxSasihikiKurikosiSonsituDataTbl kCarried3427[] = {{9, 3522, 0}, {10, 3523, 0}, kCarriedEnd};
constexpr TRvxSasihikiKurikosiSonsituDataTbl kCarried3460[] = {{9, 3546, 0}, {10, 3547, 0}, kCarriedEnd};

// --- six-row (3493): rows 8SZ and 9SZ, then rows 8 and 9, as rows 8 and 9 of the three-row kind;
// then row 10SZ and row 10 from kinds 1, 4, 5, 7, 6, 2, 3 -----------------------------------------

constexpr TRvxSasihikiSyoriTbl kStepsSixRows[] = {{0},  {1},  {2},  {3},  {4},  {5},  {6},  {7},  {8},
                                                  {9},  {10}, {11}, {12}, {13}, {14}, {15}, {16}, {17},
                                                  {18}, {19}, {20}, {21}, {22}, {23}, {24}, {25}, {-1}};
constexpr TRvxSasihikiSyoriKoumokuTbl kStepItemsSixRows[] = {
    {0, 0},   {0, 6},  {2, 0},   {2, 7},   {3, 0},   {3, 8},   {4, 1},  {4, 6},   {1, 1},  {1, 7},  {5, 1},
    {5, 8},   {6, 2},  {6, 6},   {8, 2},   {8, 7},   {9, 2},   {9, 8},  {10, 3},  {10, 6}, {7, 3},  {7, 7},
    {11, 3},  {11, 8}, {12, 4},  {12, 6},  {17, 4},  {17, 7},  {18, 4}, {18, 8},  {13, 4}, {13, 9}, {14, 4},
    {14, 10}, {15, 4}, {15, 11}, {16, 4},  {16, 12}, {19, 5},  {19, 6}, {24, 5},  {24, 7}, {25, 5}, {25, 8},
    {20, 5},  {20, 9}, {21, 5},  {21, 10}, {22, 5},  {22, 11}, {23, 5}, {23, 12}, {-1, -1}};
constexpr RvSasihikiOrder kSixRows{kStepsSixRows, kStepItemsSixRows};

// Keys: 0 row 8SZ, 1 row 9SZ, 2 row 8, 3 row 9, 4 row 10SZ, 5 row 10; 6 to 10 kinds 1 to 5; 11 kind
// 7; 12 kind 6.
constexpr TRvxSasihikiKoumokuTbl kItems3493[] = {{0, 3567, 0, 3584, 0},  {1, 3568, 0, 3585, 0},
                                                 {2, 3569, 0, 3586, 0},  {3, 3570, 0, 3587, 0},
                                                 {4, 3571, 0, 3588, 0},  {5, 3574, 0, 3589, 0},
                                                 {6, 3475, 0, 3482, 0},  {7, 3476, 0, 3483, 0},
                                                 {8, 3477, 0, 3484, 0},  {9, 3478, 0, 3485, 0},
                                                 {10, 3479, 0, 3486, 0}, {11, 3481, 0, 3488, 0},
                                                 {12, 3480, 0, 3487, 0}, kEnd};

// The remaining loss of row 10SZ after kind 7 and kind 6, then of row 10.
constexpr TRvxSasihikiKurikosiSonsituDataTbl kCarried3493[] = {
    {15, 3572, 0}, {16, 3573, 0}, {22, 3575, 0}, {23, 3576, 0}, kCarriedEnd};

// --- the copies that start each stage (kinds 1 to 7 by the last digit of the code) ---------------

// stage 04
RV_ITEM(CRvSISS_04031, CRvCopy<CIDCalcNumber>, 3372, (3358));
RV_ITEM(CRvSISS_04032, CRvCopy<CIDCalcNumber>, 3373, (3359));
RV_ITEM(CRvSISS_04033, CRvCopy<CIDCalcNumber>, 3374, (3360));
RV_ITEM(CRvSISS_04034, CRvCopy<CIDCalcNumber>, 3375, (3361));
RV_ITEM(CRvSISS_04035, CRvCopy<CIDCalcNumber>, 3376, (3362));
RV_ITEM(CRvSISS_04036, CRvCopy<CIDCalcNumber>, 3377, (3364));
RV_ITEM(CRvSISS_04037, CRvCopy<CIDCalcNumber>, 3378, (3363));

// stage 00, first part
RV_ITEM(CRvSISS_00001, CRvCopy<CIDCalcNumber>, 3395, (3365));
RV_ITEM(CRvSISS_00002, CRvCopy<CIDCalcNumber>, 3396, (3366));
RV_ITEM(CRvSISS_00003, CRvCopy<CIDCalcNumber>, 3397, (3367));
RV_ITEM(CRvSISS_00004, CRvCopy<CIDCalcNumber>, 3398, (3368));
RV_ITEM(CRvSISS_00005, CRvCopy<CIDCalcNumber>, 3399, (3369));
RV_ITEM(CRvSISS_00006, CRvCopy<CIDCalcNumber>, 3400, (3370));
RV_ITEM(CRvSISS_00007, CRvCopy<CIDCalcNumber>, 3401, (3371));

// stage 03
RV_ITEM(CRvSISS_03031, CRvCopy<CIDCalcNumber>, 3387, (3409));
RV_ITEM(CRvSISS_03032, CRvCopy<CIDCalcNumber>, 3388, (3410));
RV_ITEM(CRvSISS_03033, CRvCopy<CIDCalcNumber>, 3389, (3411));
RV_ITEM(CRvSISS_03034, CRvCopy<CIDCalcNumber>, 3390, (3412));
RV_ITEM(CRvSISS_03035, CRvCopy<CIDCalcNumber>, 3391, (3413));
RV_ITEM(CRvSISS_03036, CRvCopy<CIDCalcNumber>, 3392, (3414));
RV_ITEM(CRvSISS_03037, CRvCopy<CIDCalcNumber>, 3393, (3415));

// stage 01, first part
RV_ITEM(CRvSISS_01001, CRvCopy<CIDCalcNumber>, 3428, (3380));
RV_ITEM(CRvSISS_01002, CRvCopy<CIDCalcNumber>, 3429, (3381));
RV_ITEM(CRvSISS_01003, CRvCopy<CIDCalcNumber>, 3430, (3382));
RV_ITEM(CRvSISS_01004, CRvCopy<CIDCalcNumber>, 3431, (3383));
RV_ITEM(CRvSISS_01005, CRvCopy<CIDCalcNumber>, 3432, (3384));
RV_ITEM(CRvSISS_01006, CRvCopy<CIDCalcNumber>, 3433, (3385));
RV_ITEM(CRvSISS_01007, CRvCopy<CIDCalcNumber>, 3434, (3386));

// stage 00, second part
RV_ITEM(CRvSISS_00031, CRvCopy<CIDCalcNumber>, 3416, (3435));
RV_ITEM(CRvSISS_00032, CRvCopy<CIDCalcNumber>, 3417, (3436));
RV_ITEM(CRvSISS_00033, CRvCopy<CIDCalcNumber>, 3418, (3437));
RV_ITEM(CRvSISS_00034, CRvCopy<CIDCalcNumber>, 3419, (3438));
RV_ITEM(CRvSISS_00035, CRvCopy<CIDCalcNumber>, 3420, (3439));
RV_ITEM(CRvSISS_00036, CRvCopy<CIDCalcNumber>, 3421, (3440));
RV_ITEM(CRvSISS_00037, CRvCopy<CIDCalcNumber>, 3422, (3441));

// stage 02, first part
RV_ITEM(CRvSISS_02001, CRvCopy<CIDCalcNumber>, 3461, (3402));
RV_ITEM(CRvSISS_02002, CRvCopy<CIDCalcNumber>, 3462, (3403));
RV_ITEM(CRvSISS_02003, CRvCopy<CIDCalcNumber>, 3463, (3404));
RV_ITEM(CRvSISS_02004, CRvCopy<CIDCalcNumber>, 3464, (3405));
RV_ITEM(CRvSISS_02005, CRvCopy<CIDCalcNumber>, 3465, (3406));
RV_ITEM(CRvSISS_02006, CRvCopy<CIDCalcNumber>, 3466, (3407));
RV_ITEM(CRvSISS_02007, CRvCopy<CIDCalcNumber>, 3467, (3408));

// stage 01, second part
RV_ITEM(CRvSISS_01031, CRvCopy<CIDCalcNumber>, 3442, (3468));
RV_ITEM(CRvSISS_01032, CRvCopy<CIDCalcNumber>, 3443, (3469));
RV_ITEM(CRvSISS_01033, CRvCopy<CIDCalcNumber>, 3444, (3470));
RV_ITEM(CRvSISS_01034, CRvCopy<CIDCalcNumber>, 3445, (3471));
RV_ITEM(CRvSISS_01035, CRvCopy<CIDCalcNumber>, 3446, (3472));
RV_ITEM(CRvSISS_01036, CRvCopy<CIDCalcNumber>, 3447, (3473));
RV_ITEM(CRvSISS_01037, CRvCopy<CIDCalcNumber>, 3448, (3474));

// stage 02, second part
RV_ITEM(CRvSISS_02031, CRvCopy<CIDCalcNumber>, 3475, (3449));
RV_ITEM(CRvSISS_02032, CRvCopy<CIDCalcNumber>, 3476, (3450));
RV_ITEM(CRvSISS_02033, CRvCopy<CIDCalcNumber>, 3477, (3451));
RV_ITEM(CRvSISS_02034, CRvCopy<CIDCalcNumber>, 3478, (3452));
RV_ITEM(CRvSISS_02035, CRvCopy<CIDCalcNumber>, 3479, (3453));
RV_ITEM(CRvSISS_02036, CRvCopy<CIDCalcNumber>, 3480, (3454));
RV_ITEM(CRvSISS_02037, CRvCopy<CIDCalcNumber>, 3481, (3455));

// --- the controls, in chain order ------------------------------------------------------------------
// The controls after the first of a stage of loss rows 1 to 7 work in place
// on the incomes that the controls before them left, so each must run again
// whenever the stage's first control runs (which starts those incomes afresh
// from the stage's copies), or it would deduct its rows a second time from
// its own last result, or not at all. A control's run changes no value, so
// naming the control before it only orders the chain; each later control of
// such a stage therefore also lists, after its own items, every copy and loss
// row that the stage's first control lists, and the total income.

RV_ITEM(CRvSISS_04050_Ctrl, CRvSasihikiCtrl, 3379, (3372, 3373, 3374, 3375, 3376, 3377, 3378, 3494, 3495, 3496),
        kThreeRows, kItems3379, kCarried3379);
RV_ITEM(CRvSISS_00010_Ctrl, CRvSasihikiCtrl, 3423,
        (3379, 3395, 3396, 3397, 3398, 3399, 3401, 3400, 3510, 3511, 3512, 3513, 3514, 3515, 3516, 7625), kRows12,
        kItems3423, nullptr);
RV_ITEM(CRvSISS_00020_Ctrl, CRvSasihikiCtrl, 3424,
        (3423, 3512, 3513, 3514,
         // the first control's other sources
         3395, 3396, 3397, 3398, 3399, 3401, 3400, 3510, 3511, 3515, 3516, 7625),
        kRows35, kItems3424, nullptr);
RV_ITEM(CRvSISS_00030_Ctrl, CRvSasihikiCtrl, 3425,
        (3424, 3398, 3515, 7625,
         // the first control's other sources
         3395, 3396, 3397, 3399, 3401, 3400, 3510, 3511, 3512, 3513, 3514, 3516),
        kRow6, kItems3425, nullptr, RvTotalIncomeGate::DeductWithinLimit);
RV_ITEM(CRvSISS_00040_Ctrl, CRvSasihikiCtrl, 3426,
        (3425, 3399, 3400, 3401, 3516,
         // the first control's other sources
         3395, 3396, 3397, 3398, 3510, 3511, 3512, 3513, 3514, 3515, 7625),
        kRow7, kItems3426, kCarried3426);
RV_ITEM(CRvSISS_03050_Ctrl, CRvSasihikiCtrl, 3394, (3426, 3387, 3388, 3389, 3390, 3391, 3392, 3393, 3502, 3503, 3504),
        kThreeRows, kItems3394, kCarried3394);
RV_ITEM(CRvSISS_01010_Ctrl, CRvSasihikiCtrl, 3456,
        (3394, 3428, 3429, 3430, 3431, 3432, 3434, 3433, 3534, 3535, 3536, 3537, 3538, 3539, 3540, 7625), kRows12,
        kItems3456, nullptr);
RV_ITEM(CRvSISS_01020_Ctrl, CRvSasihikiCtrl, 3457,
        (3456, 3536, 3537, 3538,
         // the first control's other sources
         3428, 3429, 3430, 3431, 3432, 3434, 3433, 3534, 3535, 3539, 3540, 7625),
        kRows35, kItems3457, nullptr);
RV_ITEM(CRvSISS_01030_Ctrl, CRvSasihikiCtrl, 3458,
        (3457, 3431, 3539, 7625,
         // the first control's other sources
         3428, 3429, 3430, 3432, 3434, 3433, 3534, 3535, 3536, 3537, 3538, 3540),
        kRow6, kItems3458, nullptr, RvTotalIncomeGate::DeductWithinLimit);
RV_ITEM(CRvSISS_01040_Ctrl, CRvSasihikiCtrl, 3459,
        (3458, 3432, 3433, 3434, 3540,
         // the first control's other sources
         3428, 3429, 3430, 3431, 3534, 3535, 3536, 3537, 3538, 3539, 7625),
        kRow7, kItems3459, kCarried3459);
RV_ITEM(CRvSISS_00050_Ctrl, CRvSasihikiCtrl, 3427, (3459, 3416, 3417, 3418, 3419, 3420, 3421, 3422, 3519, 3520, 3521),
        kThreeRows, kItems3427, kCarried3427);
RV_ITEM(CRvSISS_02010_Ctrl, CRvSasihikiCtrl, 3489,
        (3427, 3461, 3462, 3463, 3464, 3465, 3467, 3466, 3558, 3559, 3560, 3561, 3562, 3563, 3564, 7625), kRows12,
        kItems3489, nullptr);
RV_ITEM(CRvSISS_02020_Ctrl, CRvSasihikiCtrl, 3490,
        (3489, 3560, 3561, 3562,
         // the first control's other sources
         3461, 3462, 3463, 3464, 3465, 3467, 3466, 3558, 3559, 3563, 3564, 7625),
        kRows35, kItems3490, nullptr);
RV_ITEM(CRvSISS_02030_Ctrl, CRvSasihikiCtrl, 3491,
        (3490, 3464, 3563, 7625,
         // the first control's other sources
         3461, 3462, 3463, 3465, 3467, 3466, 3558, 3559, 3560, 3561, 3562, 3564),
        kRow6, kItems3491, nullptr, RvTotalIncomeGate::DeductWithinLimit);
RV_ITEM(CRvSISS_02040_Ctrl, CRvSasihikiCtrl, 3492,
        (3491, 3465, 3466, 3467, 3564,
         // the first control's other sources
         3461, 3462, 3463, 3464, 3558, 3559, 3560, 3561, 3562, 3563, 7625),
        kRow7, kItems3492, kCarried3492);
RV_ITEM(CRvSISS_01050_Ctrl, CRvSasihikiCtrl, 3460, (3492, 3442, 3443, 3444, 3445, 3446, 3447, 3448, 3543, 3544, 3545),
        kThreeRows, kItems3460, kCarried3460);
RV_ITEM(CRvSISS_02050_Ctrl, CRvSasihikiCtrl, 3493,
        (3460, 3475, 3476, 3477, 3478, 3479, 3480, 3481, 3567, 3568, 3569, 3570, 3571, 3574), kSixRows, kItems3493,
        kCarried3493);

}  // namespace

#include "DataModel/forms/core/SISS/RvSasihikiSonsituStages.items.inc"
