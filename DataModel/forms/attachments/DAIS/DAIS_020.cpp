// The retirement-income withholding slips ("退職所得の源泉徴収票等", sheet kind
// 3021): one row per slip received. The kind of a slip (1, 2 or 3) decides
// which of its three groups of amounts it keeps; the slip's periods print as
// texts, and the general service period follows from the service dates and
// the other periods. The payers of the first slip are in KUTE_TAI.cpp.
#include "DataModel/forms/attachments/DAIS/RvDaisPeriods.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"

#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// A whole number of an amount item; a null amount reads 0.
long WholeOf(const CCmxIsValueBCD& value) { return value.IsNull() ? 0 : value.GetLong(); }

// --- row codes --------------------------------------------------------------------------------------

RV_ITEM(CRvDAIS_020_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17626,
        (17634, 17635, 17636, 17637, 17638, 17639, 17640, 17641, 17642, 17643, 17644, 17645, 17650, 17655, 17657,
         17658, 17659, 17661, 17662, 17663, 17665, 17666, 17672, 17673, 17675, 17676, 17678, 17679, 17681, 17682,
         17684, 17685, 17686, 17687, 17688, 17691),
        17691, 17689, 17625);
RV_ITEM(CRvDAIS_020_Shiharai_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17628,
        (17704, 17705, 17706, 17707, 17708, 17709, 17710, 17711, 17712, 17713, 17714, 17717), 17717, 17715, 17627);

// --- the flags of the tested slip -------------------------------------------------------------------

// Reads (slip number, kinds): the kind of the slip whose number (counting from
// 1) the first read holds; 0 for a null or 0 number, a number beyond the
// slips, or a slip without a kind. The flag is TRUE when that kind is (Is) or
// is not (IsNot) the flag's kind; never null.
enum class RvKindTest { IsNot, Is };
class CRvDaisKindFlag : public CRvCalc<CIDCalcBOOL> {
public:
    CRvDaisKindFlag(const CRvIdMap& map, int id, const int* reads, int kind, RvKindTest test)
        : CRvCalc(map), m_Kind(kind), m_Test(test)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        const long number = WholeOf(GetBCDValue(ReadAt(0)));
        const int kinds = ReadAt(1);
        long kind = 0;
        if (number >= 1 && number <= RvRowCount(kinds))
            kind = WholeOf(CIDObject::zGetBCDValue(kinds, static_cast<int>(number - 1)));
        const bool same = kind == m_Kind;
        m_Value = CCmxIsValueBOOL((m_Test == RvKindTest::Is ? same : !same) ? 1 : 0);
        return 1;
    }

    int m_Kind;
    RvKindTest m_Test;
};

RV_ITEM(CRvDAIS_020_1gou_Disable, CRvDaisKindFlag, 17630, (17629, 17634), 1, RvKindTest::IsNot);
RV_ITEM(CRvDAIS_020_2gou_Disable, CRvDaisKindFlag, 17631, (17629, 17634), 2, RvKindTest::IsNot);
RV_ITEM(CRvDAIS_020_3gou_Disable, CRvDaisKindFlag, 17632, (17629, 17634), 3, RvKindTest::IsNot);
RV_ITEM(CRvDAIS_020_TokuteiChofuku_Disable, CRvDaisKindFlag, 17633, (17629, 17634), 2, RvKindTest::Is);

// --- the rows ---------------------------------------------------------------------------------------

RV_GROUP(CRvDAIS_020_Struct, 17691,
         (17634, 17635, 17636, 17637, 17638, 17639, 17640, 17641, 17642, 17643, 17644, 17645, 17650, 17655, 17656,
          17657, 17658, 17659, 17660, 17661, 17662, 17663, 17664, 17665, 17666, 17668, 17669, 17670, 17671, 17667,
          17672, 17673, 17674, 17675, 17676, 17677, 17678, 17679, 17680, 17681, 17682, 17683, 17684, 17685, 17686,
          17687, 17688, 17689, 17690));

// The parts of the service dates are no members of the row group; they follow
// the rows of their dates (the era by its two-kanji name).
RV_ITEM(CRvDAIS_020_17646, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17646, (), 17645, 0);
RV_ITEM(CRvDAIS_020_17647, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17647, (), 17645);
RV_ITEM(CRvDAIS_020_17648, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17648, (), 17645);
RV_ITEM(CRvDAIS_020_17649, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17649, (), 17645);
RV_ITEM(CRvDAIS_020_17651, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17651, (), 17650, 0);
RV_ITEM(CRvDAIS_020_17652, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17652, (), 17650);
RV_ITEM(CRvDAIS_020_17653, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17653, (), 17650);
RV_ITEM(CRvDAIS_020_17654, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17654, (), 17650);

// --- clearing by kind -------------------------------------------------------------------------------

// Reads (kinds): every slip keeps only the amounts of its kind. A slip of
// another kind than 2 loses the kind-2 amounts and the further periods (and,
// for the first slip, every payer row); a slip of kind 2 loses its
// specified-officer overlap period. A slip without a kind keeps none of the
// three groups. Nothing comes back when the kind is changed back.
class CRvDAIS_020_Disable_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 17692;
    static constexpr int kReads[] = {17634, -1};
    explicit CRvDAIS_020_Disable_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        static constexpr int kKind1[] = {17635, 17636, 17637};
        static constexpr int kKind2[] = {17638, 17639, 17640, 17672, 17673, 17675, 17676, 17678, 17679, 17681, 17682};
        static constexpr int kKind3[] = {17641, 17642, 17643};
        static constexpr int kOverlap[] = {17665, 17666};
        // Reset when the choice changes; at a whole recalculation what the
        // record holds stands (RvxIsWholeRecalc).
        if (RvxIsWholeRecalc())
            return 1;
        CBrelIDObjectTransaction step;
        const int kinds = Id(17634);
        const int rows = RvRowCount(kinds);
        for (int i = 0; i < rows; ++i) {
            const long kind = WholeOf(CIDObject::zGetBCDValue(kinds, i));
            if (kind != 1)
                Reset(kKind1, i);
            if (kind != 2) {
                Reset(kKind2, i);
                if (i == 0 && RvRowCount(Id(17717)) > 0)
                    CIDObject::zRemoveIDObjectAll(Id(17717));
            }
            if (kind != 3)
                Reset(kKind3, i);
            if (kind == 2)
                Reset(kOverlap, i);
        }
        return 1;
    }

private:
    template <std::size_t N>
    void Reset(const int (&ids)[N], int row)
    {
        for (int id : ids)
            CBrelIDHelper::InitializeValue(Id(id), row, nullptr);
    }
};

// --- texts ------------------------------------------------------------------------------------------

// Reads (code): "非該当" for 0, "該当" for 1, else null.
class CRvDAIS_020_00310 : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 17656;
    static constexpr int kReads[] = {17655, -1};
    explicit CRvDAIS_020_00310(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD code = Num(17655);
        if (code.IsNull())
            return 1;
        if (code.GetLong() == 0)
            m_Value = "非該当";
        else if (code.GetLong() == 1)
            m_Value = "該当";
        return 1;
    }
};

// Reads (start, end) of the own row: the period as a text in era form
// (Era) or in calendar form (Calendar); null unless both dates are set.
enum class RvPeriodForm { Era, Calendar };
class CRvDaisPeriodText : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvDaisPeriodText(const CRvIdMap& map, int id, const int* reads, RvPeriodForm form) : CRvCalc(map), m_Form(form)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueFmDate from = GetDateValue(ReadAt(0));
        const CCmxIsValueFmDate to = GetDateValue(ReadAt(1));
        m_Value = m_Form == RvPeriodForm::Era ? RvDaisEraPeriod(from, to) : RvDaisCalendarPeriod(from, to);
        return 1;
    }

    RvPeriodForm m_Form;
};

RV_ITEM(CRvDAIS_020_00480, CRvDaisPeriodText, 17660, (17658, 17659), RvPeriodForm::Era);
RV_ITEM(CRvDAIS_020_00380, CRvDaisPeriodText, 17664, (17662, 17663), RvPeriodForm::Era);
RV_ITEM(CRvDAIS_020_00410, CRvDaisPeriodText, 17667, (17665, 17666), RvPeriodForm::Era);
RV_ITEM(CRvDAIS_020_00610, CRvDaisPeriodText, 17674, (17672, 17673), RvPeriodForm::Calendar);
RV_ITEM(CRvDAIS_020_00630, CRvDaisPeriodText, 17677, (17675, 17676), RvPeriodForm::Calendar);
RV_ITEM(CRvDAIS_020_00650, CRvDaisPeriodText, 17680, (17678, 17679), RvPeriodForm::Calendar);
RV_ITEM(CRvDAIS_020_00670, CRvDaisPeriodText, 17683, (17681, 17682), RvPeriodForm::Calendar);

// --- the general service period ---------------------------------------------------------------------

// One end of the general service period. Reads (short-term text,
// specified-officer text, service date, specified-officer start, overlap text,
// specified-officer end, overlap date), the service date and the overlap date
// being the start (Start) or the end (End) of theirs:
// - without a short-term and a specified-officer period, the service date;
// - with a short-term period, or without a service date or a
//   specified-officer period, null;
// - when the specified-officer period does not share the service date, the
//   service date;
// - else, without an overlap period, the day after the specified-officer end
//   (Start) or the day before its start (End); with one, the overlap date.
enum class RvPeriodEnd { Start, End };
class CRvDaisServiceEnd : public CRvCalc<CRvRows<CIDCalcDate>> {
public:
    CRvDaisServiceEnd(const CRvIdMap& map, int id, const int* reads, RvPeriodEnd end) : CRvCalc(map), m_End(end)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate();
        const bool shortTerm = !GetStringValue(ReadAt(0)).IsNull();
        const bool officer = !GetStringValue(ReadAt(1)).IsNull();
        const CCmxIsValueFmDate service = GetDateValue(ReadAt(2));
        const CCmxIsValueFmDate officerStart = GetDateValue(ReadAt(3));
        const bool overlap = !GetStringValue(ReadAt(4)).IsNull();
        const CCmxIsValueFmDate officerEnd = GetDateValue(ReadAt(5));
        const CCmxIsValueFmDate overlapDate = GetDateValue(ReadAt(6));
        if (!shortTerm && !officer) {
            m_Value = service;
            return 1;
        }
        if (service.IsNull() || !officer || shortTerm)
            return 1;
        const CCmxIsValueFmDate& shared = m_End == RvPeriodEnd::Start ? officerStart : officerEnd;
        if (service != shared) {
            m_Value = service;
            return 1;
        }
        if (overlap)
            m_Value = overlapDate;
        else
            m_Value = m_End == RvPeriodEnd::Start ? officerEnd + 1 : officerStart - 1;
        return 1;
    }

    RvPeriodEnd m_End;
};

RV_ITEM(CRvDAIS_020_KinzokuKikan_A, CRvDaisServiceEnd, 17670, (17660, 17664, 17645, 17662, 17667, 17663, 17665),
        RvPeriodEnd::Start);
RV_ITEM(CRvDAIS_020_KinzokuKikan_B, CRvDaisServiceEnd, 17671, (17660, 17664, 17650, 17662, 17667, 17663, 17666),
        RvPeriodEnd::End);

// Reads (candidate start, candidate end): the candidate of its end (Start or
// End) while the start is not later than the end (a null date is the
// earliest), else null.
class CRvDaisServicePeriod : public CRvCalc<CRvRows<CIDCalcDate>> {
public:
    CRvDaisServicePeriod(const CRvIdMap& map, int id, const int* reads, RvPeriodEnd end) : CRvCalc(map), m_End(end)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate();
        const CCmxIsValueFmDate from = GetDateValue(ReadAt(0));
        const CCmxIsValueFmDate to = GetDateValue(ReadAt(1));
        if (from <= to)
            m_Value = m_End == RvPeriodEnd::Start ? from : to;
        return 1;
    }

    RvPeriodEnd m_End;
};

RV_ITEM(CRvDAIS_020_KinzokuKikan_From, CRvDaisServicePeriod, 17668, (17670, 17671), RvPeriodEnd::Start);
RV_ITEM(CRvDAIS_020_KinzokuKikan_To, CRvDaisServicePeriod, 17669, (17670, 17671), RvPeriodEnd::End);

// --- the notice -------------------------------------------------------------------------------------

RV_ITEM(CRvDAIS_020_90500, CRvConst<CIDCalcString>, 17720, (),
        "ご注意：複数の支払者から退職所得の源泉徴収票・特別徴収票を交付されている場合、「所得データの登録－【分離課税】"
        "退職」ダイアログボックスの");
RV_ITEM(CRvDAIS_020_90600, CRvConst<CIDCalcString>, 17721, (),
        "　　　　[勤続年数]等の年数に誤りがないかご確認ください。");

}  // namespace

// The row-code counters of the slips and of the payer rows, the kind and the
// provision code of a slip, its service dates and its row number.
RV_MAKE(17625, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17627, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17634, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17645, CCmxIDGrowGroupDate, RV_ID(17646), RV_ID(17647), RV_ID(17648), RV_ID(17649))
RV_MAKE(17650, CCmxIDGrowGroupDate, RV_ID(17651), RV_ID(17652), RV_ID(17653), RV_ID(17654))
RV_MAKE(17655, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17690, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_020.items.inc"
