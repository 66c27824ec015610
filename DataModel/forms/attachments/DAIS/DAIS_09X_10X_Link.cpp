// The ties of the dividend documents' rows to the income breakdown: a
// breakdown row keeps the row code of the document row it came from in its
// key (10585). Here are the row-code controls of the annual report (three
// codes a row: the whole row, its transfer section, its dividend section) and
// of the four notice tables; the exclusion flags of the rows (a row whose
// flag amounts reach 1 is left out of the breakdown); the normalisation
// controls, which re-kind or reset the breakdown rows tied to the rows of a
// flag; and the two reset controls of the report, which reset the tied
// breakdown row when a dividend block of the report row is emptied.
//
// These controls change rows of the income breakdown, another form: that is
// what they are for.
#include "DataModel/forms/attachments/DAIS/RvDaisDividend.h"
#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/items/RvRowCodes.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include <functional>

namespace {

// --- row codes ----------------------------------------------------------------------------------------

// The row-code control of the annual report: the kit's control, with the
// calculated columns of its read list left out of the test (the account
// kind's text and the exclusion flag always hold a value, and would keep a
// code on a row that holds no input), and with the controls that stand in the
// read list only for the order of the recalculation.
class CRvDaisReportRowCodeCtrl : public CRvRowCodeCtrl<CCmxIDCtrl> {
public:
    CRvDaisReportRowCodeCtrl(const CRvIdMap& map, int id, const int* reads, int group, int code, int counter,
                             const int* leftOut)
        : CRvRowCodeCtrl(map, id, reads, group, code, counter), m_LeftOut(leftOut)
    {
    }

protected:
    int Calc() override
    {
        const CWordArray* reads = GetRelation();
        if (!reads)
            return 1;
        CWordArray columns;
        for (INT_PTR k = 0; k < reads->GetSize(); ++k) {
            bool left = false;
            for (const int* out = m_LeftOut; *out != -1 && !left; ++out)
                left = (*reads)[k] == Id(*out);
            if (!left)
                columns.Add((*reads)[k]);
        }
        RvxUpdateRowCodeAll(columns, m_Group, m_Code, m_Counter, 0, 1);
        return 1;
    }

    const int* m_LeftOut;
};

inline constexpr int kCalculatedColumns[] = {18193, 18194, -1};
// The dividend section's control also names the two reset controls, so that
// it runs after them (they find the tied breakdown row by the code before an
// emptied row loses it); they are no columns of the section.
inline constexpr int kNoDividendColumns[] = {18193, 18194, 18255, 18256, -1};

// The annual report, sheet kind 3091: table 1 the whole row, 2 the transfer
// section, 3 the dividend section.
RV_ITEM(CRvDAIS_090_RowCode_Ctrl, CRvDaisReportRowCodeCtrl, 18169,
        (18175, 18178, 18179, 18180, 18181, 18182, 18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191,
         18192, 18193, 18194, 18196, 18197, 18198, 18199, 18200, 18201, 18202, 18203, 18204, 18205, 18206, 18207,
         18208, 18209, 18210, 18211, 18212, 18213, 18214, 18215, 18216, 18217, 18218, 18219, 18220, 18221, 18222,
         18223, 18224, 18225, 18226, 18227, 18228, 18229, 18230, 18231, 18233, 18234, 18235, 18236, 18237, 18239,
         18240, 18241, 18242, 18244, 18245, 18246, 18248, 18249, 18250, 18251, 18258),
        18258, 18252, 18168, kCalculatedColumns);
RV_ITEM(CRvDAIS_090_Meisai1_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18171,
        (18178, 18179, 18180, 18181, 18182, 18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, 18258),
        18258, 18253, 18170);
RV_ITEM(CRvDAIS_090_Meisai2_RowCode_Ctrl, CRvDaisReportRowCodeCtrl, 18173,
        (18192, 18193, 18194, 18196, 18197, 18198, 18199, 18200, 18201, 18202, 18203, 18204, 18205, 18206, 18207,
         18208, 18209, 18210, 18211, 18212, 18213, 18214, 18215, 18216, 18217, 18218, 18219, 18220, 18221, 18222,
         18223, 18258, 18255, 18256),
        18258, 18254, 18172, kNoDividendColumns);

// The payment notices, sheet kind 3101, tables 1 to 4.
RV_ITEM(CRvDAIS_100_Meisai_Joujou_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18262,
        (18275, 18276, 18277, 18278, 18279, 18282, 18287, 18288, 18289, 18290, 18291, 18292, 18293, 18296, 18300),
        18300, 18298, 18261);
RV_ITEM(CRvDAIS_100_Meisai_Open_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18264,
        (18301, 18302, 18303, 18304, 18306, 18311, 18312, 18313, 18314, 18315, 18316, 18317, 18320, 18324), 18324,
        18322, 18263);
RV_ITEM(CRvDAIS_100_Meisai_Haito_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18266,
        (18325, 18326, 18327, 18328, 18330, 18332, 18337, 18338, 18339, 18340, 18341, 18342, 18343, 18348), 18348,
        18346, 18265);
RV_ITEM(CRvDAIS_100_Meisai_Hijoujou_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18268,
        (18350, 18355, 18356, 18357, 18358, 18359, 18360, 18361, 18362, 18363, 18364, 18365, 18366, 18367, 18370,
         18374),
        18374, 18372, 18267);

// --- exclusion flags ----------------------------------------------------------------------------------

// 1 as soon as one of the reads, in their order, is at least 1 (a null
// amount never is), else 0; never null.
class CRvDaisExclusionFlag : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    CRvDaisExclusionFlag(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(0);
        const CCmxIsValueBCD one(1);
        for (int k = 0; k < ReadCount(); ++k) {
            const CCmxIsValueBCD source = GetBCDValue(ReadAt(k));
            if (!source.IsNull() && source >= one) {
                m_Value = one;
                break;
            }
        }
        return 1;
    }
};

RV_ITEM(CRvDAIS_090_01140_Sentaku, CRvDaisExclusionFlag, 18194, (18208, 18209, 18222, 18223));
RV_ITEM(CRvDAIS_100_10750_Sentaku, CRvDaisExclusionFlag, 18294, (18292, 18293));
RV_ITEM(CRvDAIS_100_10690_Sentaku, CRvDaisExclusionFlag, 18318, (18316, 18317));
RV_ITEM(CRvDAIS_100_10710_Sentaku, CRvDaisExclusionFlag, 18344, (18342, 18343));
RV_ITEM(CRvDAIS_100_10730_Sentaku, CRvDaisExclusionFlag, 18368, (18366, 18367));

// --- normalisation of the tied breakdown rows ---------------------------------------------------------

inline constexpr RvSyotokuSyurui kAggregateDividends = static_cast<RvSyotokuSyurui>(7);  // 【総合課税】配当
inline constexpr RvSyotokuSyurui kSeparateDividends = static_cast<RvSyotokuSyurui>(26);  // 【分離課税】上場株式等の配当等
inline constexpr RvSyotokuSyurui kNoKind = static_cast<RvSyotokuSyurui>(0);

// Which kinds a flagged row takes off its tied breakdown rows.
enum class RvDaisKinds {
    Every,           // every kind: a flagged row's tied rows lose their kind
    AggregateOnly,   // only kind 7: tied rows of any other kind keep theirs
};

// Reads (flag): for each row of the flag, the breakdown rows tied to the
// row's code are given the kind the row's flag leaves them: none (the row is
// reset) while the flag is not 0, their own kind otherwise. One transaction
// for the whole run.
class CRvDaisNormalise : public CRvCalc<CCmxIDCtrl> {
public:
    CRvDaisNormalise(const CRvIdMap& map, int id, const int* reads, int code, RvDaisKinds kinds)
        : CRvCalc(map), m_Code(code), m_Kinds(kinds)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        CBrelIDObjectTransaction step;
        const int flag = ReadAt(0);
        const int code = Id(m_Code);
        const int rows = CIDObject::zGetArraySize(flag);
        for (int r = 0; r < rows; ++r) {
            const RvDaisKinds kinds = m_Kinds;
            CRvSITE_SYOCalc::SyuruiNormalize(code, r, [flag, r, kinds](RvSyotokuSyurui kind) {
                if (kinds == RvDaisKinds::AggregateOnly && kind != kAggregateDividends)
                    return kind;
                return CIDObject::zGetBCDValue(flag, r).GetInt() != 0 ? kNoKind : kind;
            });
        }
        return 1;
    }

    int m_Code;
    RvDaisKinds m_Kinds;
};

RV_ITEM(CRvDAIS_090_01140_SentakuChg_Ctrl, CRvDaisNormalise, 18195, (18194), 18254, RvDaisKinds::Every);
RV_ITEM(CRvDAIS_100_10690_SentakuChg_Ctrl, CRvDaisNormalise, 18319, (18318), 18322, RvDaisKinds::Every);
RV_ITEM(CRvDAIS_100_10710_SentakuChg_Ctrl, CRvDaisNormalise, 18345, (18344), 18346, RvDaisKinds::Every);
RV_ITEM(CRvDAIS_100_10730_SentakuChg_Ctrl, CRvDaisNormalise, 18369, (18368), 18372, RvDaisKinds::AggregateOnly);
RV_ITEM(CRvDAIS_100_10750_SentakuChg_Ctrl, CRvDaisNormalise, 18295, (18294), 18298, RvDaisKinds::Every);

// --- reset of the tied breakdown row when a dividend block is emptied -----------------------------------

// The income breakdown's rows: the key, the kind position and the row group.
inline constexpr int kBreakdownKey = 10585;
inline constexpr int kBreakdownKind = 10586;
inline constexpr int kBreakdownRows = 10634;

// Reads (a dividend block of the report row): at its own row, while the
// shared treatment is aggregate taxation (0), the first breakdown row keyed by
// the row's dividend code is reset when it is of the control's kind and every
// item of the block is at its initial value.
class CRvDaisBlockReset : public CRvCalc<CRvRows<CCmxIDCtrl>> {
public:
    CRvDaisBlockReset(const CRvIdMap& map, int id, const int* reads, RvSyotokuSyurui kind)
        : CRvCalc(map), m_Kind(kind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const int row = GetIdx();
        if (CIDObject::zGetBCDValue(kRvDaisTaxTreatment, 0).GetInt() != 0)
            return 1;
        const int code = Id(18254);
        if (CIDObject::zGetStringValue(code, row).IsNull())
            return 1;
        const int tied = CmxSearchValue(CBrelSearchValueInfo(kBreakdownKey, 2, code, row));
        if (tied < 0)
            return 1;
        // The breakdown's kind list: 4 for return form A; for form B 5 on a
        // general return, 3 on one with page 3 or 4.
        RvSyotokuSyuruiPtn pattern = 4;
        if (RvxGetSinkokuKubunSentaku(5, 0) != 0)
            pattern = RvAxGetSinkokuSyubetu() == RvSinkokuSyubetuIppan ? 5 : 3;
        if (RvxGetSyotokuSyuruiSentaku(pattern, kBreakdownKind, tied) != m_Kind)
            return 1;
        for (int k = 0; k < ReadCount(); ++k)
            if (!CBrelIDHelper::IsInitialValue(ReadAt(k), row))
                return 1;
        CBrelIDHelper::InitializeValue(kBreakdownRows, tied);
        return 1;
    }

    RvSyotokuSyurui m_Kind;
};

RV_ITEM(CRvDAIS_090_Tokutei_SITE_SYO_Ctrl, CRvDaisBlockReset, 18255,
        (18196, 18197, 18198, 18199, 18200, 18201, 18202, 18203, 18204, 18205, 18206, 18207), kAggregateDividends);
RV_ITEM(CRvDAIS_090_Igai_SITE_SYO_Ctrl, CRvDaisBlockReset, 18256,
        (18210, 18211, 18212, 18213, 18214, 18215, 18216, 18217, 18218, 18219, 18220, 18221), kSeparateDividends);

}  // namespace

// The row-code counters.
RV_MAKE(18168, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18170, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18172, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18261, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18263, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18265, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18267, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/DAIS/DAIS_09X_10X_Link.items.inc"
