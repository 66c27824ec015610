// The common-data flags and small row groups: whether the taxpayer, the
// spouse or a dependant has a special disability (2930, and 2931 without the
// second page's view of the dependants), whether a dependant is under 23
// (2932), the two controls that put an option of dialog D4630 back to its
// initial value while its form is not selected (2937, 2939), the rows of the
// business operator's personal-number data (2917, 2925) and of the
// hometown-tax donation service (3316).
//
// A dependant row counts when its name (261) is set and its relation kind
// (286) is 0 "扶養" or 3 "所得金額調整控除"; rows "専従者", "除外" and
// "住宅特例対象個人" never do.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// The codes of the disability choices that count as special: 2 "特別" and,
// for the spouse and the dependants, 3 "同居特別".
constexpr int kSpecial = 2;
constexpr int kSpecialLivingTogether = 3;
// The relation kinds of a dependant that count.
constexpr int kDependant = 0;
constexpr int kAdjustment = 3;

bool IsSpecial(int code) { return code == kSpecial || code == kSpecialLivingTogether; }
bool Counts(int relation) { return relation == kDependant || relation == kAdjustment; }

RV_GROUP(CRvBopMNC_Struct, 2917,
         (2897, 2898, 2899, 2900, 2901, 2902, 2903, 2904, 2905, 2906, 2907, 2908, 2909, 2910, 2911, 2912, 2913, 2914,
          2915, 2916));
RV_GROUP(CRvBopMNC_Dependent_Struct, 2925, (2918, 2919, 2920, 2921, 2922, 2923, 2924));
RV_GROUP(CRvHometownTaxService_Struct, 3316, (3312, 3313, 3314, 3315));

// TRUE when the taxpayer's disability (68) is special, or the spouse of the
// same livelihood (7588) has a special disability (89), or a dependant row
// that counts has one (275); FALSE otherwise, never null. With the sheet
// view tested, a dependant whose second-page view (288) is 1 "対象外" does not
// count. The dependants' row count is read again before every row.
class CRvSpecialDisabilityExists : public CRvCalc<CIDCalcBOOL> {
protected:
    CRvSpecialDisabilityExists(const CRvIdMap& map, bool sheetView) : CRvCalc(map), m_SheetView(sheetView) {}

    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(Exists() ? 1 : 0);
        return 1;
    }

private:
    bool Exists()
    {
        if (RvxGetSyougaisyaKubunSentaku(Id(68), 0) == kSpecial)
            return true;
        if (IsTrueAt(7588) && IsSpecial(RvxGetHaiguusyaSyougaisyaKubunSentaku(Id(89), 0)))
            return true;
        for (int i = 0; i < CIDObject::zGetArraySize(Id(261)); ++i) {
            if (TextAt(261, i).IsNull())
                continue;
            if (m_SheetView) {
                const CCmxIsValueBCD view = NumAt(288, i);
                if (!view.IsNull() && view == CCmxIsValueBCD(1))
                    continue;
            }
            if (!Counts(RvxGetFuyoShinzokuKubunValue(Id(286), i)))
                continue;
            if (IsSpecial(RvxGetFuyouSyougaisyaKubunSentaku(Id(275), i)))
                return true;
        }
        return false;
    }

    bool IsTrueAt(int id)
    {
        const CCmxIsValueBOOL v = FlagAt(id, 0);
        return !v.IsNull() && v == 1;
    }

    bool m_SheetView;
};

class CRvCommonData_TokubetsuShogaishaExists : public CRvSpecialDisabilityExists {
public:
    static constexpr int kId = 2930;
    static constexpr int kReads[] = {68, 7588, 89, 261, 288, 286, 275, -1};
    explicit CRvCommonData_TokubetsuShogaishaExists(const CRvIdMap& map = kRvSameIds)
        : CRvSpecialDisabilityExists(map, true)
    {
        Register(kId, kReads);
    }
};

class CRvCommonData_TokubetsuShogaishaJuExists : public CRvSpecialDisabilityExists {
public:
    static constexpr int kId = 2931;
    static constexpr int kReads[] = {68, 7588, 89, 261, 286, 275, -1};
    explicit CRvCommonData_TokubetsuShogaishaJuExists(const CRvIdMap& map = kRvSameIds)
        : CRvSpecialDisabilityExists(map, false)
    {
        Register(kId, kReads);
    }
};

// Item 2932: TRUE when a dependant row that counts has an age (268) below
// 23; a null age does not count. The row count is read once.
class CRvCommonData_Under23Exists : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 2932;
    static constexpr int kReads[] = {261, 286, 268, -1};
    explicit CRvCommonData_Under23Exists(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        const int rows = CIDObject::zGetArraySize(Id(261));
        const CCmxIsValueBCD limit(23);
        for (int i = 0; i < rows; ++i) {
            if (TextAt(261, i).IsNull() || !Counts(RvxGetFuyoShinzokuKubunValue(Id(286), i)))
                continue;
            const CCmxIsValueBCD age = NumAt(268, i);
            if (!age.IsNull() && age < limit) {
                m_Value = CCmxIsValueBOOL(1);
                break;
            }
        }
        return 1;
    }
};

// While the form of the sheet kind is not selected, the option goes back to
// its initial value; a selected form leaves it as it is. Reads the form
// selection (375, 371), so that every change of it runs the control.
class CRvResetWhileNotSelected : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvResetWhileNotSelected(const CRvIdMap& map, RvSinkokusyoKubun kind, int option)
        : CRvCalc(map), m_Kind(kind), m_Option(option)
    {
    }

    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(m_Kind) == 0)
            CIDObject::zInitializeValue(Id(m_Option), 0);
        return 1;
    }

private:
    RvSinkokusyoKubun m_Kind;
    int m_Option;
};

// Item 2937: option 2936 while the housing statement (sheet kind 200) is not
// selected.
class CRvCommonData_D4630_00020_Ctrl : public CRvResetWhileNotSelected {
public:
    static constexpr int kId = 2937;
    static constexpr int kReads[] = {375, 371, -1};
    explicit CRvCommonData_D4630_00020_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvResetWhileNotSelected(map, 200, 2936)
    {
        Register(kId, kReads);
    }
};

// Item 2939: option 2938 while the request for correction (sheet kind 8010)
// is not selected.
class CRvCommonData_D4630_00050_Ctrl : public CRvResetWhileNotSelected {
public:
    static constexpr int kId = 2939;
    static constexpr int kReads[] = {375, 371, -1};
    explicit CRvCommonData_D4630_00050_Ctrl(const CRvIdMap& map = kRvSameIds)
        : CRvResetWhileNotSelected(map, 8010, 2938)
    {
        Register(kId, kReads);
    }
};

}  // namespace

// Two era dates, each an era (type 0) with its year, month and day as
// numbers of two digits.
RV_MAKE(2926, CCmxIDInputGengo, 0)
RV_MAKE(2927, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(2928, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(2929, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(2941, CCmxIDInputGengo, 0)
RV_MAKE(2942, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(2943, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(2944, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
// The options of dialog D4630, all starting FALSE.
RV_MAKE(2933, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2934, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2935, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2936, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2938, CIDInputBOOL, CCmxIsValueBOOL(0))
// A flag of the hometown-tax service rows, starting FALSE in every row.
RV_MAKE(3313, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/core/SIDataDlg/RvCommonData.items.inc"
