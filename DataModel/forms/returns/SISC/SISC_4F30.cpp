// Annex (3) of page 4 of the loss return (the disaster-loss annexes, sheet
// kind 65): the heading and its print copies, the losses carried from the
// second year before and the year before, entered row by row, with the part
// of each that this year's income absorbs and the part still carried, the
// futures loss carried, the income after every carried loss and (in
// SISC_4F30_Casualty.cpp) the casualty loss carried to later years.
//
// The loss-deduction controls of the return offset each entered loss against
// this year's income and leave what remains of it in the row's remainder
// item; a row's deducted part is the entered loss less that remainder. From
// the closing year on the rows are empty and their deducted parts are reset.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/forms/returns/SISC/RvSISCAnnexes.h"
#include "DataModel/forms/returns/SISC/RvSISCLossRows.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- the closing flag and the heading ----------------------------------------------------------------

RV_ITEM(CRvSISC_4F30_IsDisable, CRvSISCAnnexClosed, 10450, (15));
inline constexpr int kDeducted[] = {10464, 10467, 10470, 10473, 10476, 10479, 10482, 10485, 10488, 10491, 10500, 10503,
                                    10506, 10509, 10512, 10515, 10518, 10521, 10524, 10527, 10530, 10533, 10536, -1};
RV_ITEM(CRvSISC_4F30_Disable_Ctrl, CRvSISCAnnexReset, 10451, (10450), kDeducted, RvSISCResetWhen::Closed);

RV_ITEM(CRvSISC_4F30_00012_Prn, CRvCopy<CIDCalcNumber>, 10452, (12));
RV_ITEM(CRvSISC_4F30_00012_PrnStr, CRvFormat<CIDCalcString>, 10453, (10452), "%02d");
RV_ITEM(CRvSISC_4F30_00020, CRvCopy<CIDCalcString>, 10454, (8903));
RV_ITEM(CRvSISC_4F30_00020_Prn, CRvGatedCopy<CIDCalcString>, 10455, (816, 10454));
RV_ITEM(CRvSISC_4F30_00030_Prn, CRvGatedCopy<CIDCalcString>, 10456, (817, 20));

// --- the years and their rows ------------------------------------------------------------------------
// Deducted this year: the loss's and the remainder's positions in the read
// list, the closing flag at position 3; carried on: reads (loss, deducted
// part, closing flag).

RV_ITEM(CRvSISC_4F30_00040_View, CRvSISCEraYearText, 10457, (10459, 10460));
RV_ITEM(CRvSISC_4F30_00040, CRvYearBefore<CCmxIDCalcGroupDate>, 10458, (10), 2, 10459, 10460, 10461, 10462);

RV_ITEM(CRvSISC_4F30_00080, CRvSISCLossDeducted, 10464, (3456, 3548, 10463, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00090, CRvSISCLossCarried, 10465, (10463, 10464, 10450));
RV_ITEM(CRvSISC_4F30_00110, CRvSISCLossDeducted, 10467, (3456, 3549, 10466, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00120, CRvSISCLossCarried, 10468, (10466, 10467, 10450));
RV_ITEM(CRvSISC_4F30_00140, CRvSISCLossDeducted, 10470, (3457, 3550, 10469, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00150, CRvSISCLossCarried, 10471, (10469, 10470, 10450));
RV_ITEM(CRvSISC_4F30_00170, CRvSISCLossDeducted, 10473, (3457, 3551, 10472, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00180, CRvSISCLossCarried, 10474, (10472, 10473, 10450));
RV_ITEM(CRvSISC_4F30_00200, CRvSISCLossDeducted, 10476, (3457, 3552, 10475, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00210, CRvSISCLossCarried, 10477, (10475, 10476, 10450));
RV_ITEM(CRvSISC_4F30_00230, CRvSISCLossDeducted, 10479, (3460, 10478, 3555, 10450), 1, 2, 3, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F30_00240, CRvSISCLossCarried, 10480, (10478, 10479, 10450));
RV_ITEM(CRvSISC_4F30_00260, CRvSISCLossDeducted, 10482, (3460, 10481, 3556, 10450), 1, 2, 3, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F30_00270, CRvSISCLossCarried, 10483, (10481, 10482, 10450));
RV_ITEM(CRvSISC_4F30_00290, CRvSISCLossDeducted, 10485, (3458, 3553, 10484, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00300, CRvSISCLossCarried, 10486, (10484, 10485, 10450));
RV_ITEM(CRvSISC_4F30_00320, CRvSISCLossDeducted, 10488, (3459, 3554, 10487, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00330, CRvSISCLossCarried, 10489, (10487, 10488, 10450));
RV_ITEM(CRvSISC_4F30_00350, CRvSISCLossDeducted, 10491, (3460, 10490, 3557, 10450), 1, 2, 3, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F30_00360, CRvSISCLossCarried, 10492, (10490, 10491, 10450));

RV_ITEM(CRvSISC_4F30_00370_View, CRvSISCEraYearText, 10493, (10495, 10496));
RV_ITEM(CRvSISC_4F30_00370, CRvYearBefore<CCmxIDCalcGroupDate>, 10494, (10), 1, 10495, 10496, 10497, 10498);

RV_ITEM(CRvSISC_4F30_00410, CRvSISCLossDeducted, 10500, (3489, 3577, 10499, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00420, CRvSISCLossCarried, 10501, (10499, 10500, 10450));
RV_ITEM(CRvSISC_4F30_00440, CRvSISCLossDeducted, 10503, (3489, 3578, 10502, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00450, CRvSISCLossCarried, 10504, (10502, 10503, 10450));
RV_ITEM(CRvSISC_4F30_00470, CRvSISCLossDeducted, 10506, (3490, 3579, 10505, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00480, CRvSISCLossCarried, 10507, (10505, 10506, 10450));
RV_ITEM(CRvSISC_4F30_00500, CRvSISCLossDeducted, 10509, (3490, 3580, 10508, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00510, CRvSISCLossCarried, 10510, (10508, 10509, 10450));
RV_ITEM(CRvSISC_4F30_00530, CRvSISCLossDeducted, 10512, (3490, 3581, 10511, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00540, CRvSISCLossCarried, 10513, (10511, 10512, 10450));
RV_ITEM(CRvSISC_4F30_00780, CRvSISCLossDeducted, 10515, (3493, 3584, 10514, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00790, CRvSISCLossCarried, 10516, (10514, 10515, 10450));
RV_ITEM(CRvSISC_4F30_00810, CRvSISCLossDeducted, 10518, (3493, 3585, 10517, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00820, CRvSISCLossCarried, 10519, (10517, 10518, 10450));
RV_ITEM(CRvSISC_4F30_00560, CRvSISCLossDeducted, 10521, (3493, 3586, 10520, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00570, CRvSISCLossCarried, 10522, (10520, 10521, 10450));
RV_ITEM(CRvSISC_4F30_00590, CRvSISCLossDeducted, 10524, (3493, 3587, 10523, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00600, CRvSISCLossCarried, 10525, (10523, 10524, 10450));
RV_ITEM(CRvSISC_4F30_00620, CRvSISCLossDeducted, 10527, (3491, 3582, 10526, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00630, CRvSISCLossCarried, 10528, (10526, 10527, 10450));
RV_ITEM(CRvSISC_4F30_00650, CRvSISCLossDeducted, 10530, (3492, 3583, 10529, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00660, CRvSISCLossCarried, 10531, (10529, 10530, 10450));
RV_ITEM(CRvSISC_4F30_00840, CRvSISCLossDeducted, 10533, (3493, 3588, 10532, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00850, CRvSISCLossCarried, 10534, (10532, 10533, 10450));
RV_ITEM(CRvSISC_4F30_00680, CRvSISCLossDeducted, 10536, (3493, 3589, 10535, 10450), 2, 1, 3);
RV_ITEM(CRvSISC_4F30_00690, CRvSISCLossCarried, 10537, (10535, 10536, 10450));

// --- the futures loss and the income after the carried losses ----------------------------------------

// While the futures annex (sheet kind 430) is selected and its year's income
// (12605, row 0) is known: its carried figure (12634, row 0) for an income of
// 0 or more, 0 for a loss; null otherwise.
class CRvSISC_4F30_00720 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10540;
    static constexpr int kReads[] = {375, 371, 12605, 12634, -1};
    explicit CRvSISC_4F30_00720(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(430) == 0)
            return 1;
        const CCmxIsValueBCD income = NumAt(12605, 0);
        if (income.IsNull())
            return 1;
        m_Value = income >= CCmxIsValueBCD(0) ? NumAt(12634, 0) : CCmxIsValueBCD("0");
        return 1;
    }
};

#define RV_READS_DEDUCTED_BOTH                                                                                      \
    10396, 10398, 10400, 10408, 10411, 10414, 10423, 10425, 10427, 10429, 10431, 10433, 10436, 10439, 10441, 10443, \
        10464, 10467, 10470, 10473, 10476, 10479, 10482, 10485, 10488, 10491, 10500, 10503, 10506, 10509, 10512,    \
        10515, 10518, 10521, 10524, 10527, 10530, 10533, 10536

// The incomes of page 4 (1) (a negative one counting as 0) less the deducted
// parts of both annexes, the share annex's carried losses (kind 320 while it
// is selected, else the other share annex) and the amount 3223. No bound: the
// result may be negative; a result of exactly 0 is empty.
class CRvSISC_4F30_00730 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10541;
    static constexpr int kReads[] = {
        375,   371,   9889, 9904,  9905,  9935,  9937,  9943, 9945, 9999, RV_READS_DEDUCTED_BOTH,
        12079, 12425, 3223, 12422, 12423, 12424, 12078, -1};
    explicit CRvSISC_4F30_00730(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool shares320 = RvAxChkSinkokusyoKubun(320) == 1;
        const CCmxIsValueBCD shares = shares320 ? NumAt(12422, 0) + NumAt(12423, 0) + NumAt(12424, 0) : NumAt(12078, 0);
        const CCmxIsValueBCD dividends = NumAt(shares320 ? 12425 : 12079, 0);
        m_Value = Income() - Deducted() - shares - dividends - Num(3223);
        if (m_Value == CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD();
        return 1;
    }

private:
    static constexpr int kBoth[] = {RV_READS_DEDUCTED_BOTH, -1};

    CCmxIsValueBCD Income()
    {
        const CCmxIsValueBCD longTerm = Num(9904).IsNull() ? Num(9905) : Num(9904);
        const CCmxIsValueBCD parts[] = {Num(9889), longTerm, Num(9935), Num(9937), Num(9943), Num(9945), Num(9999)};
        CCmxIsValueBCD income;
        for (const CCmxIsValueBCD& part : parts)
            income = income + (!part.IsNull() && part < CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : part);
        return income;
    }
    CCmxIsValueBCD Deducted()
    {
        CCmxIsValueBCD sum;
        for (const int* id = kBoth; *id != -1; ++id)
            sum = sum + NumAt(*id, 0);
        return sum;
    }
};

}  // namespace

// The era parts of the two year headings.
RV_MAKE(10459, CCmxIDInputGengo, 0)
RV_MAKE(10495, CCmxIDInputGengo, 0)

#include "DataModel/forms/returns/SISC/SISC_4F30.items.inc"
