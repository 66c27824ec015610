// The payment notices of dividend income ("配当所得等に係る支払通知書", sheet
// kind 3101): four row tables (listed shares, open-type funds, dividends,
// unlisted shares) of one column pattern, each row with its tax treatment and
// dividend category texts; six totals by treatment over the rows; the
// disable flag of the sheet. The row codes, the exclusion flags and the
// income-breakdown controls of the rows are in DAIS_09X_10X_Link.cpp.
#include "DataModel/forms/attachments/DAIS/RvDaisDividend.h"
#include "DataModel/forms/kit/RvKit.h"

#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// --- the column pattern of the four tables ------------------------------------------------------------

// The columns that the calculations of the notices combine, one row per
// table (-1 for a column the table lacks).
struct RvDaisNoticeTable {
    int group;
    int amountA;       // dividend amount
    int amountB;
    int amountD;
    int treatment;     // tax treatment text
    int categoryText;  // dividend category text
    int rowCode;
    int rowNumber;
};

enum RvDaisNotice { kListed = 0, kOpen = 1, kDividends = 2, kUnlisted = 3, kNoticeTables = 4 };

constexpr RvDaisNoticeTable kTables[kNoticeTables] = {
    {18300, 18276, 18277, 18289, 18281, 18297, 18298, 18299},  // listed shares
    {18324, 18302, 18303, 18313, 18305, 18321, 18322, 18323},  // open-type funds
    {18348, 18326, 18327, 18339, 18329, 18331, 18346, 18347},  // dividends
    {18374, 18362, 18364, 18363, 18349, 18371, 18372, 18373},  // unlisted shares
};

// --- the row groups -----------------------------------------------------------------------------------

RV_GROUP(CRvDAIS_100_Meisai_Joujou_Struct, 18300,
         (18275, 18276, 18277, 18278, 18279, 18280, 18281, 18282, 18287, 18288, 18289, 18290, 18291, 18292, 18293,
          18296, 18297, 18294, 18298, 18299));
RV_GROUP(CRvDAIS_100_Meisai_Open_Struct, 18324,
         (18301, 18302, 18303, 18304, 18305, 18306, 18311, 18312, 18313, 18314, 18315, 18316, 18317, 18320, 18321,
          18318, 18322, 18323));
RV_GROUP(CRvDAIS_100_Meisai_Haito_Struct, 18348,
         (18325, 18326, 18327, 18328, 18329, 18330, 18331, 18332, 18337, 18338, 18339, 18340, 18341, 18342, 18343,
          18344, 18346, 18347));
RV_GROUP(CRvDAIS_100_Meisai_Hijoujou_Struct, 18374,
         (18349, 18350, 18355, 18356, 18357, 18358, 18359, 18360, 18361, 18362, 18363, 18364, 18365, 18366, 18367,
          18370, 18371, 18368, 18372, 18373));

// --- the texts of the rows ----------------------------------------------------------------------------

// The kind of a listed-share row: 1 dividends, 2 interest.
constexpr const char* kListedKinds[] = {"", "配当等", "利子等", nullptr};
RV_ITEM(CRvDAIS_100_10120, CRvDaisCodeText, 18280, (18279), kListedKinds);

// Reads (kind text, shared treatment text): a dividend row takes the shared
// treatment, an interest row is taxed separately, a row without kind has no
// treatment.
class CRvDAIS_100_10130 : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 18281;
    static constexpr int kReads[] = {18280, 18167, -1};
    explicit CRvDAIS_100_10130(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString kind = Text(18280);
        if (kind.IsNull())
            return 1;
        if (kind.Text() == CString("配当等"))
            m_Value = TextAt(kRvDaisTaxTreatmentText, 0);
        else if (kind.Text() == CString("利子等"))
            m_Value = kRvDaisSeparate;
        return 1;
    }
};

// The treatment of a row of the other tables: empty while the row holds
// nothing but its initial values (its own text, its category text, its row
// code and row number aside), else the shared treatment text, or a fixed one.
class CRvDaisRowTreatment : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvDaisRowTreatment(const CRvIdMap& map, int id, const int* reads, RvDaisNotice table,
                        const char* fixed = nullptr)
        : CRvCalc(map), m_Table(table), m_Fixed(fixed)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const RvDaisNoticeTable& t = kTables[m_Table];
        const int row = GetIdx();
        if (CBrelIDHelper::IsInitialValue(Id(t.group), row,
                                          {Id(t.treatment), Id(t.categoryText), Id(t.rowCode), Id(t.rowNumber)}))
            return 1;
        m_Value = m_Fixed ? CCmxIsValueString(CString(m_Fixed)) : TextAt(kRvDaisTaxTreatmentText, 0);
        return 1;
    }

    RvDaisNotice m_Table;
    const char* m_Fixed;
};

RV_ITEM(CRvDAIS_100_10250, CRvDaisRowTreatment, 18305,
        (18167, 18301, 18302, 18303, 18304, 18306, 18311, 18312, 18313, 18314, 18315, 18320), kOpen);
RV_ITEM(CRvDAIS_100_10370, CRvDaisRowTreatment, 18329,
        (18167, 18325, 18326, 18327, 18328, 18330, 18332, 18337, 18338, 18339, 18340, 18341), kDividends);
RV_ITEM(CRvDAIS_100_10470, CRvDaisRowTreatment, 18349,
        (18350, 18355, 18356, 18357, 18358, 18359, 18360, 18361, 18362, 18363, 18364, 18365, 18370), kUnlisted,
        kRvDaisAggregate);

// The dividend categories: four-way for the listed-share (dividend rows
// only), open-type and unlisted-share rows, two-way for the dividends rows;
// a row without treatment has none.
constexpr const char* kCategories[] = {"剰余金の配当等", "特定投信外建以外", "特定投信外建", "配当控除対象外",
                                       nullptr};
constexpr const char* kTwoCategories[] = {"剰余金の配当等", "配当控除対象外", nullptr};
RV_ITEM(CRvDAIS_100_10240, CRvDaisCodeText, 18297, (18279, 18296), kCategories, RvDaisGate::IsOne);
RV_ITEM(CRvDAIS_100_10360, CRvDaisCodeText, 18321, (18305, 18320), kCategories, RvDaisGate::NotNull);
RV_ITEM(CRvDAIS_100_10680, CRvDaisCodeText, 18331, (18329, 18330), kTwoCategories, RvDaisGate::NotNull);
RV_ITEM(CRvDAIS_100_10660, CRvDaisCodeText, 18371, (18349, 18370), kCategories, RvDaisGate::NotNull);

// --- the parts of the row dates -----------------------------------------------------------------------

RV_ITEM(CRvDAIS_100_18283, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18283, (), 18282, 0);
RV_ITEM(CRvDAIS_100_18284, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18284, (), 18282);
RV_ITEM(CRvDAIS_100_18285, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18285, (), 18282);
RV_ITEM(CRvDAIS_100_18286, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18286, (), 18282);
RV_ITEM(CRvDAIS_100_18307, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18307, (), 18306, 0);
RV_ITEM(CRvDAIS_100_18308, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18308, (), 18306);
RV_ITEM(CRvDAIS_100_18309, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18309, (), 18306);
RV_ITEM(CRvDAIS_100_18310, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18310, (), 18306);
RV_ITEM(CRvDAIS_100_18333, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18333, (), 18332, 0);
RV_ITEM(CRvDAIS_100_18334, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18334, (), 18332);
RV_ITEM(CRvDAIS_100_18335, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18335, (), 18332);
RV_ITEM(CRvDAIS_100_18336, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18336, (), 18332);
RV_ITEM(CRvDAIS_100_18351, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18351, (), 18350, 0);
RV_ITEM(CRvDAIS_100_18352, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18352, (), 18350);
RV_ITEM(CRvDAIS_100_18353, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18353, (), 18350);
RV_ITEM(CRvDAIS_100_18354, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18354, (), 18350);

// --- the totals by treatment --------------------------------------------------------------------------

// Which amount column a total adds.
enum class RvDaisColumn { A, B, D };

int ColumnOf(const RvDaisNoticeTable& t, RvDaisColumn column)
{
    switch (column) {
    case RvDaisColumn::A: return t.amountA;
    case RvDaisColumn::B: return t.amountB;
    case RvDaisColumn::D: return t.amountD;
    }
    return -1;
}

// The sum of a column over the rows of the listed-share, open-type and
// dividends tables whose treatment text is the total's, and, for the
// aggregate totals, over every unlisted-share row; null while no such row
// holds an amount.
class CRvDaisNoticeTotal : public CRvCalc<CIDCalcNumber> {
public:
    CRvDaisNoticeTotal(const CRvIdMap& map, int id, const int* reads, RvDaisColumn column, const char* treatment)
        : CRvCalc(map), m_Column(column), m_Treatment(treatment)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const bool aggregate = CString(m_Treatment) == CString(kRvDaisAggregate);
        for (int k = 0; k < kNoticeTables; ++k) {
            if (k == kUnlisted && !aggregate)
                continue;
            const RvDaisNoticeTable& t = kTables[k];
            const int amount = Id(ColumnOf(t, m_Column));
            const int rows = CIDObject::zGetArraySize(Id(t.group));
            for (int r = 0; r < rows; ++r) {
                if (k != kUnlisted) {
                    const CCmxIsValueString treatment = TextAt(t.treatment, r);
                    if (treatment.IsNull() || treatment.Text() != CString(m_Treatment))
                        continue;
                }
                m_Value += NumAt(amount, r);
            }
        }
        return 1;
    }

    RvDaisColumn m_Column;
    const char* m_Treatment;
};

RV_ITEM(CRvDAIS_100_10050, CRvDaisNoticeTotal, 18269,
        (18300, 18281, 18276, 18324, 18305, 18302, 18348, 18329, 18326, 18374, 18362), RvDaisColumn::A,
        kRvDaisAggregate);
RV_ITEM(CRvDAIS_100_10060, CRvDaisNoticeTotal, 18270,
        (18300, 18281, 18289, 18324, 18305, 18313, 18348, 18329, 18339, 18374, 18363), RvDaisColumn::D,
        kRvDaisAggregate);
RV_ITEM(CRvDAIS_100_10070, CRvDaisNoticeTotal, 18271,
        (18300, 18281, 18277, 18324, 18305, 18303, 18348, 18329, 18327, 18374, 18364), RvDaisColumn::B,
        kRvDaisAggregate);
RV_ITEM(CRvDAIS_100_10080, CRvDaisNoticeTotal, 18272,
        (18300, 18281, 18276, 18324, 18305, 18302, 18348, 18329, 18326), RvDaisColumn::A, kRvDaisSeparate);
RV_ITEM(CRvDAIS_100_10090, CRvDaisNoticeTotal, 18273,
        (18300, 18281, 18289, 18324, 18305, 18313, 18348, 18329, 18339), RvDaisColumn::D, kRvDaisSeparate);
RV_ITEM(CRvDAIS_100_10100, CRvDaisNoticeTotal, 18274,
        (18300, 18281, 18277, 18324, 18305, 18303, 18348, 18329, 18327), RvDaisColumn::B, kRvDaisSeparate);

// --- the sheet ----------------------------------------------------------------------------------------

// TRUE unless the code 18375 is 1.
RV_ITEM(CRvDAIS_101_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 18376, (18375));

}  // namespace

// The kind code, the four dates, the category codes and the row numbers.
RV_MAKE(18279, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18282, CCmxIDGrowGroupDate, RV_ID(18283), RV_ID(18284), RV_ID(18285), RV_ID(18286))
RV_MAKE(18296, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18299, CCmxIDGrowAutoNumber, 0)
RV_MAKE(18306, CCmxIDGrowGroupDate, RV_ID(18307), RV_ID(18308), RV_ID(18309), RV_ID(18310))
RV_MAKE(18320, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18323, CCmxIDGrowAutoNumber, 0)
RV_MAKE(18330, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18332, CCmxIDGrowGroupDate, RV_ID(18333), RV_ID(18334), RV_ID(18335), RV_ID(18336))
RV_MAKE(18347, CCmxIDGrowAutoNumber, 0)
RV_MAKE(18350, CCmxIDGrowGroupDate, RV_ID(18351), RV_ID(18352), RV_ID(18353), RV_ID(18354))
RV_MAKE(18370, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18373, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_100.items.inc"
