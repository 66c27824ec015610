// The sources of the deduction of carried-forward losses on the loss return
// (group "SasihikiSonsitu"): the seven incomes that the losses are deducted
// from (section 90) and the loss rows of the five year blocks (sections 10
// to 14). An income or a loss row is never null: an empty or negative
// figure counts as 0, except that kind 1 may come out negative.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/engines/RvSonekiTuusan.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvIncomeAfterDeduction.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// The disaster annex of the loss return.
constexpr RvSinkokusyoKubun kAnnex = 65;

// The amounts of the reads, each with an empty or negative amount counted as
// 0, added ('+') or subtracted ('-') left to right by the ops; never null.
class CRvSISSFloored : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSISSFloored(const CRvIdMap& map, int id, const int* reads, const char* ops) : CRvCalc(map), m_Ops(ops)
    {
        Register(id, reads);
    }

    int Calc() override
    {
        CCmxIsValueBCD result(0);
        for (int i = 0; m_Ops[i] && i < ReadCount(); ++i) {
            const CCmxIsValueBCD amount = RvxGetMinus_NulltoZero(GetBCDValue(ReadAt(i), nullptr));
            result = m_Ops[i] == '-' ? result - amount : result + amount;
        }
        m_Value = result;
        return 1;
    }

private:
    const char* m_Ops;
};

// Where a loss row takes its amount: rows 1 to 7 from the annex while it is
// selected, else from the carry-forward table; rows 8 to 10 only from the
// annex (0 without it).
enum class RvLossSource { AnnexOrTable, AnnexOnly };

// A loss row: its reads are the annex item, the carry-forward table item
// (rows 1 to 7 only), then the form-selection items 375 and 371. The amount
// counts an empty or negative figure as 0.
class CRvSISSLossRow : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSISSLossRow(const CRvIdMap& map, int id, const int* reads, RvLossSource source) : CRvCalc(map), m_Source(source)
    {
        Register(id, reads);
    }

    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(kAnnex))
            m_Value = RvxGetMinus_NulltoZero(GetBCDValue(ReadAt(0), nullptr));
        else if (m_Source == RvLossSource::AnnexOrTable)
            m_Value = RvxGetMinus_NulltoZero(GetBCDValue(ReadAt(1), nullptr));
        else
            m_Value = CCmxIsValueBCD(0);
        return 1;
    }

private:
    RvLossSource m_Source;
};

// --- the incomes (kinds 1 to 7 by the last digit of the code) ------------------------------------

// Kind 1: the loss return's first-sheet amount less the two amounts that make
// kinds 2 and 3; it may be negative.
RV_ITEM(CRvSISS_90031, CRvSISSFloored, 3358, (9999, 9994, 9998), "+--");
RV_ITEM(CRvSISS_90032, CRvSISSFloored, 3359, (9994), "+");
RV_ITEM(CRvSISS_90033, CRvSISSFloored, 3360, (9998), "+");
RV_ITEM(CRvSISS_90035, CRvSISSFloored, 3362, (8267, 8334), "++");  // general and listed share transfers
RV_ITEM(CRvSISS_90036, CRvSISSFloored, 3364, (8274), "+");         // futures
RV_ITEM(CRvSISS_90037, CRvSISSFloored, 3363, (8346), "+");         // listed dividends

// Kind 4, the separately taxed land and buildings: the first sheet's
// short-term amount 9889 and the first of its long-term amounts 9904 and
// 9905 that holds an amount, each counted as 0 when empty or negative, less
// the special deductions of their categories (section D's 090: 8202 and
// 8213 short-term, 8224, 8239 and 8254 long-term), not below 0. The losses
// are set against the categories' income after their special deductions,
// so that a gain a deduction covers takes no loss and the loss is carried
// on.
class CRvSISS_90034 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 3361;
    static constexpr int kReads[] = {9889, 9904, 9905, 8202, 8213, 8224, 8239, 8254, -1};
    explicit CRvSISS_90034(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD shortTerm = RvxGetMinus_NulltoZero(Num(9889));
        const CCmxIsValueBCD longTerm = RvxGetMinus_NulltoZero(RvxGetSonekiTuusanValue(Id(9904), Id(9905), 0, 0));
        const CCmxIsValueBCD shortDeductions = Num(8202) + Num(8213);
        const CCmxIsValueBCD longDeductions = (Num(8224) + Num(8239)) + Num(8254);
        m_Value = RvxGetIncomeAfterSpecialDeduction(shortTerm, shortDeductions) +
                  RvxGetIncomeAfterSpecialDeduction(longTerm, longDeductions);
        return 1;
    }
};

// --- the loss rows ------------------------------------------------------------------------------

RV_ITEM(CRvSISS_10001, CRvSISSLossRow, 3510, (10422, 10113, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_10002, CRvSISSLossRow, 3511, (10424, 10115, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_10003, CRvSISSLossRow, 3512, (10426, 10117, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_10004, CRvSISSLossRow, 3513, (10428, 10119, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_10005, CRvSISSLossRow, 3514, (10430, 10121, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_10006, CRvSISSLossRow, 3515, (10438, 10123, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_10007, CRvSISSLossRow, 3516, (10440, 10125, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_10008, CRvSISSLossRow, 3519, (10432, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_10009, CRvSISSLossRow, 3520, (10435, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_10010, CRvSISSLossRow, 3521, (10442, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_11001, CRvSISSLossRow, 3534, (10463, 10133, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_11002, CRvSISSLossRow, 3535, (10466, 10136, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_11003, CRvSISSLossRow, 3536, (10469, 10139, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_11004, CRvSISSLossRow, 3537, (10472, 10142, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_11005, CRvSISSLossRow, 3538, (10475, 10145, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_11006, CRvSISSLossRow, 3539, (10484, 10148, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_11007, CRvSISSLossRow, 3540, (10487, 10151, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_11008, CRvSISSLossRow, 3543, (10478, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_11009, CRvSISSLossRow, 3544, (10481, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_11010, CRvSISSLossRow, 3545, (10490, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_12001, CRvSISSLossRow, 3558, (10499, 10160, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_12002, CRvSISSLossRow, 3559, (10502, 10163, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_12003, CRvSISSLossRow, 3560, (10505, 10166, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_12004, CRvSISSLossRow, 3561, (10508, 10169, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_12005, CRvSISSLossRow, 3562, (10511, 10172, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_12006, CRvSISSLossRow, 3563, (10526, 10175, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_12007, CRvSISSLossRow, 3564, (10529, 10178, 375, 371), RvLossSource::AnnexOrTable);
RV_ITEM(CRvSISS_12008SZ, CRvSISSLossRow, 3567, (10514, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_12009SZ, CRvSISSLossRow, 3568, (10517, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_12008, CRvSISSLossRow, 3569, (10520, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_12009, CRvSISSLossRow, 3570, (10523, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_12010SZ, CRvSISSLossRow, 3571, (10532, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_12010, CRvSISSLossRow, 3574, (10535, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_13008, CRvSISSLossRow, 3502, (10407, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_13009, CRvSISSLossRow, 3503, (10410, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_13010, CRvSISSLossRow, 3504, (10413, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_14008, CRvSISSLossRow, 3494, (10395, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_14009, CRvSISSLossRow, 3495, (10397, 375, 371), RvLossSource::AnnexOnly);
RV_ITEM(CRvSISS_14010, CRvSISSLossRow, 3496, (10399, 375, 371), RvLossSource::AnnexOnly);

}  // namespace

#include "DataModel/forms/core/SISS/RvSasihikiSonsituRows.items.inc"
