// Section E of the income-by-kind sheet (group "SyotokuDataE"), the
// separately taxed incomes other than land and buildings and retirement:
// general shares (row 01), futures (row 03), forest (row 04), listed shares
// (row 06) and listed dividends (row 07). Each row copies its dialog, takes
// the figure of a share statement or annex where the transfer-source choice
// and the selected sheets ask for it, and subtracts the loss carried forward
// (102 = 100 - 101R; futures take the carry-forward of the form in use).
//
// The listed-share transfer loss is offset against the listed dividends here
// unless the annex gives the figures. Forest goes through steps 4 and 5 of
// the loss offsetting (controls 7606 and 7607 write 8284 and 8282, or the
// loss-offsetting statement gives them) and the second run (8289).
#include "DataModel/forms/core/SIST/RvSISTRulesDE.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// Sheet kinds tested here.
constexpr RvSinkokusyoKubun kSeparateForm = 50;      // the separate-taxation form
constexpr RvSinkokusyoKubun kDisasterAnnex = 65;     // the loss return's disaster annex
constexpr RvSinkokusyoKubun kShareStatement = 220;   // share transfers
constexpr RvSinkokusyoKubun kRightsStatement = 300;  // share transfers, specified rights
constexpr RvSinkokusyoKubun kListedAnnex = 310;      // listed-share losses carried forward
constexpr RvSinkokusyoKubun kInvestmentAnnex = 320;  // specified investment-share losses

// Transfer-source codes of shares (3194) and listed dividends (3274).
constexpr int kFromStatement = 0;
constexpr int kManual = 2;

bool IsSelected(RvSinkokusyoKubun kind) { return RvAxChkSinkokusyoKubun(kind) == 1; }

// The statement's figure when it is not null, else the own income.
CCmxIsValueBCD FigureOr(const CCmxIsValueBCD& figure, const CCmxIsValueBCD& own)
{
    return figure.IsNull() ? own : figure;
}

// --- row 01: general shares ----------------------------------------------------------------------

RV_ITEM(CRvSIST_E_01010, CRvCopy<CIDCalcString>, 8261, (3195));
RV_ITEM(CRvSIST_E_01020, CRvCopy<CIDCalcString>, 8262, (3196));
RV_ITEM(CRvSIST_E_01030, CRvCopy<CIDCalcNumber>, 8263, (3197));
RV_ITEM(CRvSIST_E_01070, CRvCopy<CIDCalcNumber>, 8265, (3199));
RV_ITEM(CRvSIST_E_01071, CRvCopy<CIDCalcNumber>, 8264, (3198));
RV_ITEM(CRvSIST_E_01100M, CRvCopy<CIDCalcNumber>, 8266, (3200));
RV_ITEM(CRvSIST_E_01101, CRvCopy<CIDCalcNumber>, 8268, (8406));
RV_ITEM(CRvSIST_E_01101R, CRvCopy<CIDCalcNumber>, 8269, (3202));
RV_ITEM(CRvSIST_E_01102, CRvChain<CIDCalcNumber>, 8270, (8267, 8269), "+-");

// Item 8267: the general-share income: the share statement's figure (sheet
// kind 220, else 300) when one is selected and gives one, unless the figures
// are typed in; otherwise the dialog's.
class CRvSIST_E_01100 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8267;
    static constexpr int kReads[] = {3194, 8266, 11900, 12105, 375, 371, -1};
    explicit CRvSIST_E_01100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD own = Num(8266);
        if (RvxGetSIKabuKisaiHouhouSentaku(Id(3194), 0) == kManual)
            m_Value = own;
        else if (IsSelected(kShareStatement))
            m_Value = FigureOr(Num(11900), own);
        else if (IsSelected(kRightsStatement))
            m_Value = FigureOr(Num(12105), own);
        else
            m_Value = own;
        return 1;
    }
};

// --- row 03: futures -----------------------------------------------------------------------------

RV_ITEM(CRvSIST_E_03030, CRvCopy<CIDCalcNumber>, 8271, (3218));
RV_ITEM(CRvSIST_E_03040, CRvCopy<CIDCalcNumber>, 8272, (3219));
RV_ITEM(CRvSIST_E_03100M, CRvChain<CCmxIDCalcPlusNumber>, 8273, (8271, 8272), "+-");
RV_ITEM(CRvSIST_E_03100, CRvChain<CCmxIDCalcPlusNumber>, 8274, (8273, 3223), "+-");
RV_ITEM(CRvSIST_E_03101, CRvCopy<CIDCalcNumber>, 8275, (8409));
RV_ITEM(CRvSIST_E_03101R, CRvCopy<CIDCalcNumber>, 8276, (3222));

// Item 8277: the futures income after the carry-forward deduction that the
// form in use shows: the separate-taxation form, else the loss return's
// disaster annex, else the loss return's second sheet.
class CRvSIST_E_03102 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 8277;
    static constexpr int kReads[] = {8273, 9834, 10540, 10183, 375, 371, -1};
    explicit CRvSIST_E_03102(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int form = IsSelected(kSeparateForm) ? 9834 : IsSelected(kDisasterAnnex) ? 10540 : 10183;
        m_Value = Num(8273) - Num(form);
        return 1;
    }
};

// --- row 04: forest ------------------------------------------------------------------------------

RV_ITEM(CRvSIST_E_04030, CRvCopy<CIDCalcNumber>, 8278, (3224));
RV_ITEM(CRvSIST_E_04040, CRvCopy<CIDCalcNumber>, 8279, (3225));
RV_ITEM(CRvSIST_E_04080, CRvChain<CIDCalcNumber>, 8280, (8278, 8279), "+-");
RV_ITEM(CRvSIST_E_04090, CRvCopy<CIDCalcNumber>, 8281, (3226));
RV_ITEM(CRvSIST_E_04100M, CRvChain<CIDCalcNumber>, 8286, (8280, 8281), "+-");
RV_ITEM(CRvSIST_E_04100S2R, CRvSISTStage, 8285, (16563, 8284, 375, 371, 7617));
RV_ITEM(CRvSIST_E_04100SAR, CRvSISTStage, 8283, (16565, 8282, 375, 371, 7618));
RV_ITEM(CRvSIST_E_04100, CRvCopy<CIDCalcNumber>, 8287, (8283));
RV_ITEM(CRvSIST_E_04100_KN, CRvSISTAfterTrigger, 8290, (7610, 8289));
RV_ITEM(CRvSIST_E_04101, CRvCopy<CIDCalcNumber>, 8291, (8399));
RV_ITEM(CRvSIST_E_04101R, CRvCopy<CIDCalcNumber>, 8292, (3230));
RV_ITEM(CRvSIST_E_04102, CRvChain<CIDCalcNumber>, 8293, (8287, 8292), "+-");

// --- row 06: listed shares -----------------------------------------------------------------------

RV_ITEM(CRvSIST_E_06010, CRvCopy<CIDCalcString>, 8325, (3203));
RV_ITEM(CRvSIST_E_06020, CRvCopy<CIDCalcString>, 8326, (3204));
RV_ITEM(CRvSIST_E_06030, CRvCopy<CIDCalcNumber>, 8327, (3205));
RV_ITEM(CRvSIST_E_06070, CRvCopy<CIDCalcNumber>, 8329, (3207));
RV_ITEM(CRvSIST_E_06071, CRvCopy<CIDCalcNumber>, 8328, (3206));
RV_ITEM(CRvSIST_E_06100S1, CRvCopy<CIDCalcNumber>, 8331, (3209));
RV_ITEM(CRvSIST_E_06100JS, CRvCopy<CIDCalcNumber>, 8332, (3210));
RV_ITEM(CRvSIST_E_06100M, CRvCopy<CIDCalcNumber>, 8330, (8333));
RV_ITEM(CRvSIST_E_06101, CRvCopy<CIDCalcNumber>, 8335, (8407));
RV_ITEM(CRvSIST_E_06101R, CRvCopy<CIDCalcNumber>, 8336, (3208));
RV_ITEM(CRvSIST_E_06102, CRvChain<CIDCalcNumber>, 8337, (8334, 8336), "+-");

// Item 8333: the listed-share income after the offsetting against the listed
// dividends. From the statement (choice 0) the annex's loss (sheet kind 320,
// else 310), as a negative figure; otherwise the transfer loss that the
// dividends 07.080M do not absorb, not above 0. Without an annex figure or a
// transfer loss, the dialog's income.
class CRvSIST_E_06100SA : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8333;
    static constexpr int kReads[] = {3194, 12365, 12036, 8331, 3210, 8332, 8343, 375, 371, -1};
    explicit CRvSIST_E_06100SA(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD own = Num(8331);
        if (RvxGetSIKabuKisaiHouhouSentaku(Id(3194), 0) == kFromStatement) {
            CCmxIsValueBCD loss;
            if (IsSelected(kInvestmentAnnex))
                loss = Num(12365);
            else if (IsSelected(kListedAnnex))
                loss = Num(12036);
            m_Value = loss.IsNull() ? own : -loss;
        } else if (Num(3210).IsNull()) {
            m_Value = own;
        } else {
            const CCmxIsValueBCD left = Num(8332) + Num(8343);
            m_Value = left > CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : left;
        }
        return 1;
    }
};

// Item 8334: the listed-share income: the statement's figure (sheet kind 220,
// else 300) when one gives one, or the income less the annex's carry-forward
// figures (310, else 320), unless the figures are typed in.
class CRvSIST_E_06100 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8334;
    static constexpr int kReads[] = {3194, 8330, 11940, 12178, 12078, 12422, 12423, 12424, 375, 371, -1};
    explicit CRvSIST_E_06100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD own = Num(8330);
        if (RvxGetSIKabuKisaiHouhouSentaku(Id(3194), 0) == kManual)
            m_Value = own;
        else if (IsSelected(kShareStatement))
            m_Value = FigureOr(Num(11940), own);
        else if (IsSelected(kRightsStatement))
            m_Value = FigureOr(Num(12178), own);
        else if (IsSelected(kListedAnnex))
            m_Value = own - Num(12078);
        else if (IsSelected(kInvestmentAnnex))
            m_Value = ((own - Num(12422)) - Num(12423)) - Num(12424);
        else
            m_Value = own;
        return 1;
    }
};

// --- row 07: listed dividends --------------------------------------------------------------------

RV_ITEM(CRvSIST_E_07020, CRvCopy<CIDCalcString>, 8338, (3275));
RV_ITEM(CRvSIST_E_07030, CRvCopy<CIDCalcNumber>, 8339, (3276));
RV_ITEM(CRvSIST_E_07040, CRvCopy<CIDCalcNumber>, 8340, (3277));
RV_ITEM(CRvSIST_E_07070, CRvCopy<CIDCalcNumber>, 8341, (3278));
RV_ITEM(CRvSIST_E_07071, CRvCopy<CIDCalcNumber>, 8342, (3279));
RV_ITEM(CRvSIST_E_07080M, CRvChain<CIDCalcNumber>, 8343, (8339, 8340), "+-", RvFloorAtZero);
RV_ITEM(CRvSIST_E_07100M, CRvCopy<CIDCalcNumber>, 8345, (8344));
RV_ITEM(CRvSIST_E_07101, CRvCopy<CIDCalcNumber>, 8347, (8408));
RV_ITEM(CRvSIST_E_07101R, CRvCopy<CIDCalcNumber>, 8348, (3282));
RV_ITEM(CRvSIST_E_07102, CRvChain<CIDCalcNumber>, 8349, (8346, 8348), "+-");

// Item 8344: the dividends after absorbing the listed-share transfer loss,
// not below 0; from the annex (choice 0) the annex's dividends (sheet kind
// 320, else 310), else the balance.
class CRvSIST_E_07100SA : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8344;
    static constexpr int kReads[] = {3274, 8343, 8332, 12366, 12037, 375, 371, -1};
    explicit CRvSIST_E_07100SA(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD balance = Num(8343);
        if (RvxGetSIJoujouKabuHaitKisaiHouhouSentaku(Id(3274), 0) != kFromStatement) {
            m_Value = balance;
            if (!balance.IsNull()) {
                m_Value = balance + Num(8332);
                if (m_Value < CCmxIsValueBCD(0))
                    m_Value = CCmxIsValueBCD(0);
            }
        } else if (IsSelected(kInvestmentAnnex)) {
            m_Value = Num(12366);
        } else if (IsSelected(kListedAnnex)) {
            m_Value = Num(12037);
        } else {
            m_Value = balance;
        }
        return 1;
    }
};

// Item 8346: the listed-dividend income: the annex's figure (sheet kind 320,
// else 310) while one is selected, null included, unless the figures are
// typed in; otherwise the income after the offsetting.
class CRvSIST_E_07100 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8346;
    static constexpr int kReads[] = {3274, 8345, 12427, 12081, 375, 371, -1};
    explicit CRvSIST_E_07100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (RvxGetSIJoujouKabuHaitKisaiHouhouSentaku(Id(3274), 0) == kManual)
            m_Value = Num(8345);
        else if (IsSelected(kInvestmentAnnex))
            m_Value = Num(12427);
        else if (IsSelected(kListedAnnex))
            m_Value = Num(12081);
        else
            m_Value = Num(8345);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/SIST/RvSIST_E.items.inc"
