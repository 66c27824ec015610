// Section A of the income-by-kind sheet (group "SyotokuDataA"): the ordinary
// incomes from business to miscellaneous income, one row per income-detail
// dialog (D3020 business, D3030 agriculture, D3040 real estate, D3050
// interest, D3060 dividends, D3070 salary, D3080 public pensions, D3090 other
// miscellaneous, D3085 business miscellaneous). Every item is calculated and
// none writes another: the rows copy the dialogs' figures, the blue-return
// deduction counts only on a blue return, business and agriculture work out
// their incomes, and the other incomes come from the return calculation.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

constexpr int kHomeWorkers = 7780;  // TRUE: the home workers' special rule applies
constexpr int kFromStatement = 0;   // the income's figures come from its statement

bool IsBlue() { return RvAxGetAosiroKubun() == RvAosiroKubunAoiro; }

// The blue-return special deduction: the dialog's figure (first read) on a
// blue return; null on a white return and while the choice is empty.
class CRvSISTBlueOnly : public CRvItemBase<CIDCalcNumber> {
public:
    CRvSISTBlueOnly(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<CIDCalcNumber>(map)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (IsBlue())
            m_Value = GetBCDValue(ReadAt(0));
        return 1;
    }
};

}  // namespace

// --- row 01, business ----------------------------------------------------------------------------

RV_ITEM(CRvSIST_A_01010, CRvCopy<CIDCalcString>, 7834, (2955));
RV_ITEM(CRvSIST_A_01020, CRvCopy<CIDCalcString>, 7835, (2956));
RV_ITEM(CRvSIST_A_01030, CRvCopy<CIDCalcNumber>, 7836, (2957));
RV_ITEM(CRvSIST_A_01040, CRvCopy<CIDCalcNumber>, 7837, (2958));
RV_ITEM(CRvSIST_A_01050, CRvCopy<CIDCalcNumber>, 7838, (2959));
RV_ITEM(CRvSIST_A_01060, CRvSISTBlueOnly, 7839, (2960, 9));
RV_ITEM(CRvSIST_A_01070, CRvCopy<CIDCalcNumber>, 7841, (2962));
RV_ITEM(CRvSIST_A_01071, CRvCopy<CIDCalcNumber>, 7840, (2961));

// The business income: from the blue statements (both copies) or the white
// ones when the figures come from a statement; else, under the home workers'
// special rule, the revenue of its statement less what that statement
// deducts; else the dialog's revenue less its expenses and family wages. The
// blue deduction is subtracted on a blue return only.
class CRvSIST_A_01100 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7842;
    static constexpr int kReads[] = {2954, 3957, 6305, 5062,  6689,  7836,  7837, 7838,
                                     7839, 9,    7780, 20629, 20635, 20636, -1};
    explicit CRvSIST_A_01100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool blue = IsBlue();
        if (RvxGetSISyoKisaiHouhouSentaku(Id(2954), 0) == kFromStatement)
            m_Value = blue ? Num(3957) + Num(6305) : Num(5062) + Num(6689);
        else if (IsTrue(kHomeWorkers))
            m_Value = blue ? Num(20629) - Num(20635) - Num(20636) - Num(7839) : Num(20629) - Num(20635) - Num(20636);
        else
            m_Value = blue ? Num(7836) - Num(7837) - Num(7838) - Num(7839) : Num(7836) - Num(7837) - Num(7838);
        return 1;
    }
};

// --- row 02, agriculture -------------------------------------------------------------------------

RV_ITEM(CRvSIST_A_02010, CRvCopy<CIDCalcString>, 7843, (2966));
RV_ITEM(CRvSIST_A_02020, CRvCopy<CIDCalcString>, 7844, (2967));
RV_ITEM(CRvSIST_A_02030, CRvCopy<CIDCalcNumber>, 7845, (2968));
RV_ITEM(CRvSIST_A_02040, CRvCopy<CIDCalcNumber>, 7846, (2969));
RV_ITEM(CRvSIST_A_02050, CRvCopy<CIDCalcNumber>, 7847, (2970));
RV_ITEM(CRvSIST_A_02060, CRvSISTBlueOnly, 7848, (2971, 9));
RV_ITEM(CRvSIST_A_02070, CRvCopy<CIDCalcNumber>, 7850, (2973));
RV_ITEM(CRvSIST_A_02071, CRvCopy<CIDCalcNumber>, 7849, (2972));

// The agriculture income: the blue or the white statement's figure as it
// stands when the figures come from a statement, else the dialog's revenue
// less its expenses and family wages (and the blue deduction on a blue
// return).
class CRvSIST_A_02100 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7851;
    static constexpr int kReads[] = {2965, 4644, 5472, 7845, 7846, 7847, 7848, 9, -1};
    explicit CRvSIST_A_02100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool blue = IsBlue();
        if (RvxGetSISyoKisaiHouhouSentaku(Id(2965), 0) == kFromStatement)
            m_Value = blue ? Num(4644) : Num(5472);
        else
            m_Value = blue ? Num(7845) - Num(7846) - Num(7847) - Num(7848) : Num(7845) - Num(7846) - Num(7847);
        return 1;
    }
};

// --- row 03, real estate (the income is the return calculation's) --------------------------------

RV_ITEM(CRvSIST_A_03010, CRvCopy<CIDCalcString>, 7852, (2977));
RV_ITEM(CRvSIST_A_03020, CRvCopy<CIDCalcString>, 7853, (2978));
RV_ITEM(CRvSIST_A_03030, CRvCopy<CIDCalcNumber>, 7854, (2979));
RV_ITEM(CRvSIST_A_03040, CRvCopy<CIDCalcNumber>, 7855, (2980));
RV_ITEM(CRvSIST_A_03041, CRvCopy<CIDCalcNumber>, 7856, (2983));
RV_ITEM(CRvSIST_A_03050, CRvCopy<CIDCalcNumber>, 7857, (2981));
RV_ITEM(CRvSIST_A_03060, CRvSISTBlueOnly, 7858, (2982, 9));
RV_ITEM(CRvSIST_A_03100, CRvCopy<CIDCalcNumber>, 7859, (7537));

// --- row 04, interest (the income is the interest received) --------------------------------------

RV_ITEM(CRvSIST_A_04010, CRvCopy<CIDCalcString>, 7860, (2987));
RV_ITEM(CRvSIST_A_04020, CRvCopy<CIDCalcString>, 7861, (2988));
RV_ITEM(CRvSIST_A_04030, CRvCopy<CIDCalcNumber>, 7862, (2989));
RV_ITEM(CRvSIST_A_04070, CRvCopy<CIDCalcNumber>, 7864, (2991));
RV_ITEM(CRvSIST_A_04071, CRvCopy<CIDCalcNumber>, 7863, (2990));
RV_ITEM(CRvSIST_A_04100, CRvCopy<CIDCalcNumber>, 7865, (7862));

// --- row 05, dividends: the difference, never below 0, and the parts of the income ---------------

RV_ITEM(CRvSIST_A_05010, CRvCopy<CIDCalcString>, 7866, (2995));
RV_ITEM(CRvSIST_A_05020, CRvCopy<CIDCalcString>, 7867, (2996));
RV_ITEM(CRvSIST_A_05030, CRvCopy<CIDCalcNumber>, 7868, (2997));
RV_ITEM(CRvSIST_A_05040, CRvCopy<CIDCalcNumber>, 7869, (2998));
RV_ITEM(CRvSIST_A_05070, CRvCopy<CIDCalcNumber>, 7871, (3000));
RV_ITEM(CRvSIST_A_05071, CRvCopy<CIDCalcNumber>, 7870, (2999));
RV_ITEM(CRvSIST_A_05080, CRvChain<CCmxIDCalcPlusNumber>, 7872, (7868, 7869), "+-");
RV_ITEM(CRvSIST_A_05100, CRvCopy<CIDCalcNumber>, 7873, (7872));
RV_ITEM(CRvSIST_A_051001, CRvCopy<CIDCalcNumber>, 7874, (3002));
RV_ITEM(CRvSIST_A_051002, CRvCopy<CIDCalcNumber>, 7875, (3003));
RV_ITEM(CRvSIST_A_051003, CRvChain<CIDCalcNumber>, 7876, (7873, 7874, 7875), "+--");
RV_ITEM(CRvSIST_A_051003R, CRvCopy<CIDCalcNumber>, 7877, (3004));
RV_ITEM(CRvSIST_A_051004, CRvChain<CCmxIDCalcPlusNumber>, 7878, (7873, 7874, 7875, 7877), "+---");

// --- row 06, salary (the income is the return calculation's) -------------------------------------

RV_ITEM(CRvSIST_A_06010, CRvCopy<CIDCalcString>, 7879, (3009));
RV_ITEM(CRvSIST_A_06020, CRvCopy<CIDCalcString>, 7880, (3010));
RV_ITEM(CRvSIST_A_06030, CRvCopy<CIDCalcNumber>, 7881, (3011));
RV_ITEM(CRvSIST_A_06040, CRvCopy<CIDCalcNumber>, 7882, (3012));
RV_ITEM(CRvSIST_A_06070, CRvCopy<CIDCalcNumber>, 7884, (3014));
RV_ITEM(CRvSIST_A_06071, CRvCopy<CIDCalcNumber>, 7883, (3013));
RV_ITEM(CRvSIST_A_06100, CRvCopy<CIDCalcNumber>, 7885, (7539));

// --- rows 07 to 09, miscellaneous incomes (the return calculation's) -----------------------------

RV_ITEM(CRvSIST_A_07010, CRvCopy<CIDCalcString>, 7886, (3018));
RV_ITEM(CRvSIST_A_07020, CRvCopy<CIDCalcString>, 7887, (3019));
RV_ITEM(CRvSIST_A_07030, CRvCopy<CIDCalcNumber>, 7888, (3020));
RV_ITEM(CRvSIST_A_07070, CRvCopy<CIDCalcNumber>, 7890, (3022));
RV_ITEM(CRvSIST_A_07071, CRvCopy<CIDCalcNumber>, 7889, (3021));
RV_ITEM(CRvSIST_A_07080, CRvCopy<CIDCalcNumber>, 7891, (7554));
RV_ITEM(CRvSIST_A_07080R, CRvCopy<CIDCalcNumber>, 7892, (3023));
RV_ITEM(CRvSIST_A_07100, CRvCopy<CIDCalcNumber>, 7893, (7550));

RV_ITEM(CRvSIST_A_08010, CRvCopy<CIDCalcString>, 7894, (3036));
RV_ITEM(CRvSIST_A_08020, CRvCopy<CIDCalcString>, 7895, (3037));
RV_ITEM(CRvSIST_A_08030, CRvCopy<CIDCalcNumber>, 7896, (3038));
RV_ITEM(CRvSIST_A_08040, CRvCopy<CIDCalcNumber>, 7897, (3039));
RV_ITEM(CRvSIST_A_08070, CRvCopy<CIDCalcNumber>, 7899, (3041));
RV_ITEM(CRvSIST_A_08071, CRvCopy<CIDCalcNumber>, 7898, (3040));
RV_ITEM(CRvSIST_A_08080, CRvCopy<CIDCalcNumber>, 7900, (7553));

RV_ITEM(CRvSIST_A_09010, CRvCopy<CIDCalcString>, 7901, (3027));
RV_ITEM(CRvSIST_A_09020, CRvCopy<CIDCalcString>, 7902, (3028));
RV_ITEM(CRvSIST_A_09030, CRvCopy<CIDCalcNumber>, 7903, (3029));
RV_ITEM(CRvSIST_A_09040, CRvCopy<CIDCalcNumber>, 7904, (3030));
RV_ITEM(CRvSIST_A_09070, CRvCopy<CIDCalcNumber>, 7905, (3032));
RV_ITEM(CRvSIST_A_09071, CRvCopy<CIDCalcNumber>, 7906, (3031));
RV_ITEM(CRvSIST_A_09080, CRvCopy<CIDCalcNumber>, 7907, (7552));

#include "DataModel/forms/core/SIST/RvSIST_A.items.inc"
