// The asset dialog: the one asset the application's dialog is editing, with
// the columns of a depreciation row as single items (3770 to 3799). Each
// calculated item stores what its depreciation calculator gives for the
// dialog (family 0) at row 0, as the rows do.
//
// Under the method "その他" (code 6) the user enters the figures of the
// depreciation himself: nine items then keep the value they hold, even while
// they calculate, so that switching the method to "その他" does not wipe
// them. The date, the rates' guarantee, the totals and the balance are
// always calculated.
//
// Plain items (kind map): the name, the text beside the quantity and the
// remarks 3770, 3772, 3798, 3799; cost, balance at the start of the year,
// life and special depreciation 3777, 3779, 3785, 3793.
#include "DataModel/forms/statements/Genka/RvGenkaKinds.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

namespace {

// The method code 6 ("その他") of the dialog's method choice 3782.
constexpr int kMethodOther = 6;

// The calculated items that keep their value under the method "その他".
class CRvGenkaDlgKeptAmount : public CRvHelper<CIDInputCalcNumber> {
public:
    using CRvHelper::CRvHelper;

protected:
    int Calc() override
    {
        if (RvxGetSyoukyakuSentaku(Id(3782), RowOf(3782)) == kMethodOther)
            return 1;
        return CRvHelper::Calc();
    }
};

class CRvGenkaDlgKeptText : public CRvHelper<CIDInputCalcString> {
public:
    using CRvHelper::CRvHelper;

protected:
    int Calc() override
    {
        if (RvxGetSyoukyakuSentaku(Id(3782), RowOf(3782)) == kMethodOther)
            return 1;
        return CRvHelper::Calc();
    }
};

// Item 3776: the acquisition date.
class CRvGenkaDlg_Date : public CRvCalc<CIDCalcDate> {
public:
    static constexpr int kId = 3776;
    static constexpr int kReads[] = {3773, 3774, 3775, -1};
    explicit CRvGenkaDlg_Date(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxCalcGenkaGetDate(RvGenkaFamilyOf(Id(3770)), 0);
        return 1;
    }
};

RV_ITEM(CRvGenkaDlg_Hosyougaku, CRvGenkaDlgKeptAmount, 3778, (3782, 3776, 167, 3777, 3788),
        RvGenkaAmount<RvxCalcGenkaGetHosyougaku>, RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_Kiso, CRvGenkaDlgKeptAmount, 3780, (3782, 3776, 10, 168, 3779, 3777, 3789, 3791, 3778),
        RvGenkaAmount<RvxCalcGenkaGetKiso>, RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_Hou_List, CRvListText<CIDCalcString>, 3781, (), RvxGetSyoukyakuString);
RV_ITEM(CRvGenkaDlg_Hou_Sentaku, CRvInput<CIDInputNumber>, 3782, (), RvxGetSyoukyakuInitValue);
RV_ITEM(CRvGenkaDlg_HouMei, CRvGenkaDlgKeptText, 3783, (3782, 3776), RvGenkaText<RvxCalcGenkaGetHouMei>,
        RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_Ritu, CRvGenkaDlgKeptText, 3786, (3782, 3776, 3785, 3784), RvGenkaText<RvxCalcGenkaGetRitu>,
        RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_KaiteiRitu, CRvGenkaDlgKeptText, 3787, (3782, 3776, 3785, 3791, 3778, 3784),
        RvGenkaText<RvxCalcGenkaGetKaiteiRitu>, RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_HosyouRitu, CRvHelper<CIDCalcString>, 3788, (3782, 3776, 3785, 3784),
        RvGenkaText<RvxCalcGenkaGetHosyouRitu>, RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_KaiteiSyutoku, CRvGenkaDlgKeptAmount, 3789, (3782, 3776, 167, 3785, 3778, 3777, 3786, 3775),
        RvGenkaAmount<RvxCalcGenkaGetKaiteiSyutoku>, RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_Kikan, CRvGenkaDlgKeptAmount, 3790, (3782, 3776, 15, 3773, 3774, 3775),
        RvGenkaAmount<RvxCalcGenkaGetKikan>, RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_ChouseiMae, CRvGenkaDlgKeptAmount, 3791, (3782, 3776, 167, 3779, 3786, 3777),
        RvGenkaAmount<RvxCalcGenkaGetChouseiMae>, RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_Hutuu, CRvGenkaDlgKeptAmount, 3792,
        (3782, 3776, 10, 167, 168, 3777, 3779, 3780, 3785, 3786, 3787, 3790, 3791, 3778),
        RvGenkaAmount<RvxCalcGenkaGetHutuu>, RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_Kei, CRvHelper<CIDCalcNumber>, 3794, (3782, 3776, 3792, 3793), RvGenkaAmount<RvxCalcGenkaGetKei>,
        RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_Hituyou, CRvHelper<CIDInputCalcNumber>, 3796, (3782, 3776, 167, 3795, 3794),
        RvGenkaAmount<RvxCalcGenkaGetHituyou>, RvItemArg(3770));
RV_ITEM(CRvGenkaDlg_Zandaka, CRvHelper<CIDInputCalcNumber>, 3797, (3782, 3776, 3779, 3777, 3794),
        RvGenkaAmount<RvxCalcGenkaGetZandaka>, RvItemArg(3770));

}  // namespace

// --- formatted inputs ---------------------------------------------------------------------------------

RV_MAKE(3771, CCmxIDInputZeroNum, 6, 2, 1, 0, 1, 0, 0)  // area or quantity
RV_MAKE(3773, CCmxIDInputGengo, 0)                      // era of acquisition
RV_MAKE(3774, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)  // year of acquisition within the era
RV_MAKE(3775, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)  // month of acquisition
RV_MAKE(3784, CIDInputBOOL, CCmxIsValueBOOL(0))         // keep the 250 % rates
RV_MAKE(3795, CCmxIDInputZeroNum, 3, 1, 1, 0, 1, 0, 0)  // business-use ratio in percent

#include "DataModel/forms/statements/Genka/GenkaDlg.items.inc"
