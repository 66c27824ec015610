// Status texts of the spouse and of one dependant (dialogs D4950, D4960 and
// D4970): states that the basic information holds as flags, numbers and
// choice positions, shown as the texts of their choice lists. D4970 also
// offers the texts of the dependant disability and non-resident lists, and
// two texts of the dependant in the row that item 2493 holds.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/tax/RvFuyouAge.h"
#include "fields/IDModeScope.h"

namespace {

// The texts of the stored choice of an item at row 0.
CCmxIsValueString GaitoText(int id, int) { return CCmxIsValueString(RvxGetGaitoString(id, 0)); }
CCmxIsValueString ShotokuChoseiText(int id, int) { return CCmxIsValueString(RvxGetHaigushaShotokuChoseiString(id, 0)); }
CCmxIsValueString SheetViewText(int id, int) { return CCmxIsValueString(RvxGetHaigushaSheetViewString(id, 0)); }

RV_ITEM(CRvDLG_D4950_00120, CRvHelper<CIDCalcString>, 2489, (69), GaitoText, RvItemArg(69));
RV_ITEM(CRvDLG_D4960_00170, CRvHelper<CIDCalcString>, 2490, (92), GaitoText, RvItemArg(92));
RV_ITEM(CRvDLG_D4960_00190, CRvHelper<CIDCalcString>, 2491, (94), ShotokuChoseiText, RvItemArg(94));
RV_ITEM(CRvDLG_D4960_00210, CRvHelper<CIDCalcString>, 2492, (100), SheetViewText, RvItemArg(100));

// The lists' texts at the own position (single items: position 0).
RV_ITEM(CRvDLG_D4970_00140_List01, CRvListText<CIDCalcString>, 2494, (), RvxGetFuyouSyougaisyaKubunString);
RV_ITEM(CRvDLG_D4970_00140_List02, CRvListText<CIDCalcString>, 2495, (), RvxGetFuyouSyougaisyaKubunRoshinString);
RV_ITEM(CRvDLG_D4970_00170_List01, CRvListText<CIDCalcString>, 2497, (), RvxGetFuyouHikyojushaKubunString);
RV_ITEM(CRvDLG_D4970_00170_List02, CRvListText<CIDCalcString>, 2498, (), RvxGetFuyouHikyojushaShogaishaKubunString);
RV_ITEM(CRvDLG_D4970_00170_List03, CRvListText<CIDCalcString>, 2499, (), RvxGetFuyouHikyojushaHiShogaishaKubunString);
RV_ITEM(CRvDLG_D4970_00170_List04, CRvListText<CIDCalcString>, 2500, (), RvxGetFuyouHikyojushaKubunBlankString);

// The young-dependant text of the dependant in row 2493: applicable when the
// dependant's kind (by the age band and the kind choice) is young, else not
// applicable; null while 2493 is empty.
class CRvDLG_D4970_00180 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 2502;
    static constexpr int kReads[] = {2493, 268, 273, -1};
    explicit CRvDLG_D4970_00180(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        // The row may lie beyond the dependants' rows: its items read null.
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD shown = NumAt(2493, 0);
        if (shown.IsNull())
            return 1;
        const bool young = RvxGetFuyouKubun(Id(268), Id(273), shown.GetInt()) == RvFuyouKubunNensyou;
        m_Value = CCmxIsValueString(RvxGetGaitoStringFromValue(young ? 1 : 0));
        return 1;
    }
};

// The income-adjustment text of the dependant in row 2493: applicable when
// the dependant counts for the income-amount adjustment and is specially
// disabled (disability code 2 or 3) or has a valid birth date (all four parts
// empty count as valid); else not applicable; null while 2493 is empty.
class CRvDLG_D4970_00200 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 2503;
    static constexpr int kReads[] = {2493, 282, 275, 264, 265, 266, 267, -1};
    explicit CRvDLG_D4970_00200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        // The row may lie beyond the dependants' rows: its items read null.
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD shown = NumAt(2493, 0);
        if (shown.IsNull())
            return 1;
        const int row = shown.GetInt();
        const CCmxIsValueBOOL counts = FlagAt(282, row);
        bool applies = false;
        if (!counts.IsNull() && counts == 1) {
            const int disability = RvxGetFuyouSyougaisyaKubunSentaku(Id(275), row);
            applies = disability == 2 || disability == 3 || RvxValidDate(Id(264), Id(265), Id(266), Id(267), row);
        }
        m_Value = CCmxIsValueString(RvxGetGaitoStringFromValue(applies ? 1 : 0));
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/DLG/RvDlg_D4950.items.inc"
