// The futures-trading statement: detail rows of revenue and expenses, each
// with its income kind (1 business, 2 transfer, 3 miscellaneous), the row
// amounts, twelve column totals per income kind on the three rows of the
// income-kind group, the row codes of the detail rows, the kind text and the
// page items of the sheet.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitRelay.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"
#include "idlib/CmxIDFunctions.h"

namespace {

constexpr int kKindRows = 12513;    // income-kind group: one row per income kind
constexpr int kKindCode = 12493;    // the kind code of an income-kind row
constexpr int kDetailKind = 12514;  // the kind code of a detail row

// The whole number that an amount item holds, -1 when it is null or has a
// fraction (a code that no list holds).
int WholeCode(int id, int row)
{
    const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, row);
    if (value.IsNull())
        return -1;
    const int code = value.GetInt();
    return CCmxIsValueBCD(code) == value ? code : -1;
}

// --- sheet items ---------------------------------------------------------------------------------------

// The row codes of the detail rows: a row gets a code from the counter 12472
// as soon as one of its content items holds input, and loses it when none
// does; the kind and the era of a row are no content. The columns are tested
// by their kind: the inputs against their initial value, the calculated row
// amounts by whether they hold a value. (A calculated item never reports
// its initial value, so the initial-value test alone would give every row a
// code that it never loses.)
RV_ITEM(CRvSITE_SZK_Meisai_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 12473,
        (12515, 12518, 12519, 12520, 12521, 12522, 12523, 12524, 12525, 12526, 12527, 12528, 12529, 12530, 12531,
         12532, 12533, 12534),
        12537, 12535, 12472, RvRowTest::ByKind);

// The kind codes of the income-kind rows: row 0 business (1), row 1 transfer
// (2), row 2 miscellaneous (3); rows from index 3 on are left as they are.
// A record saved without its income-kind rows (a new one among them) has
// none: the control first gives the group its three rows, so that the
// totals of each kind and the carry-forward table's income exist; it never
// removes a row.
class CRvSITE_SZK_Syotoku_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 12474;
    static constexpr int kReads[] = {12513, -1};
    explicit CRvSITE_SZK_Syotoku_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (CIDObject::zGetArraySize(Id(kKindRows)) < 3)
            CIDObject::zSetArraySize(Id(kKindRows), 3);
        const int rows = CIDObject::zGetArraySize(Id(kKindCode));
        for (int row = 0; row < rows && row < 3; ++row)
            CIDObject::zSetBCDValue(Id(kKindCode), row, CCmxIsValueBCD(row + 1));
        return 1;
    }
};

// Which fields the sheet disables by its selected income kind 12475.
inline constexpr int kTransferKind[] = {2, -1};
inline constexpr int kBusinessOrMiscKinds[] = {1, 3, -1};
RV_ITEM(CRvSITE_SZK_Joto_Disable, CRvFlagOf<CIDCalcBOOL>, 12478, (12475), WholeCode, kTransferKind);
RV_ITEM(CRvSITE_SZK_Jigyo_Zatsu_Disable, CRvFlagOf<CIDCalcBOOL>, 12479, (12475), WholeCode, kBusinessOrMiscKinds);

// FALSE on the last page (the page number equals the last page; two empty
// numbers are equal), else TRUE.
class CRvSITE_SZK_NoLastPage_Disable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 12480;
    static constexpr int kReads[] = {12476, 12477, -1};
    explicit CRvSITE_SZK_NoLastPage_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(Num(12476) == Num(12477) ? FALSE : TRUE);
        return 1;
    }
};

// --- column totals of the income kinds ----------------------------------------------------------------

// The total of one detail column over the detail rows whose kind equals the
// kind code of the own income-kind row, added with the compound addition: a
// kind without a row that has a value in the column has an empty total, not
// 0. The total declares only its relay (whose reads are the items read here).
class CRvSzkKindTotal : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    CRvSzkKindTotal(const CRvIdMap& map, int id, const int* reads, int column) : CRvCalc(map), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD kind = NumAt(kKindCode, GetIdx());
        CWordArray rows;
        CmxGetIndexArray(Id(kDetailKind), CCmxIDSearchKey(kind), rows, 1);
        m_Value = CCmxIsValueBCD();
        if (kind.IsNull())
            return 1;
        for (int i = 0; i < static_cast<int>(rows.GetSize()); ++i)
            m_Value += NumAt(m_Column, rows[i]);
        return 1;
    }

private:
    int m_Column;
};

// The relay of each column total (CRvRelay) names the kind code of the
// income-kind rows, the kind of the detail rows and the summed column, so
// that a kind or a column value changed in some row makes the total pending.
// clang-format off
RV_ITEM(CRvSITE_SZK_00270_Relation, CRvRelay, 12481, (12493, 12514, 12523));
RV_ITEM(CRvSITE_SZK_00280_Relation, CRvRelay, 12482, (12493, 12514, 12524));
RV_ITEM(CRvSITE_SZK_00290_Relation, CRvRelay, 12483, (12493, 12514, 12525));
RV_ITEM(CRvSITE_SZK_00300_Relation, CRvRelay, 12484, (12493, 12514, 12526));
RV_ITEM(CRvSITE_SZK_00310_Relation, CRvRelay, 12485, (12493, 12514, 12527));
RV_ITEM(CRvSITE_SZK_00320_Relation, CRvRelay, 12486, (12493, 12514, 12528));
RV_ITEM(CRvSITE_SZK_00330_Relation, CRvRelay, 12487, (12493, 12514, 12529));
RV_ITEM(CRvSITE_SZK_00340_Relation, CRvRelay, 12488, (12493, 12514, 12530));
RV_ITEM(CRvSITE_SZK_00350_Relation, CRvRelay, 12489, (12493, 12514, 12531));
RV_ITEM(CRvSITE_SZK_00360_Relation, CRvRelay, 12490, (12493, 12514, 12532));
RV_ITEM(CRvSITE_SZK_00370_Relation, CRvRelay, 12491, (12493, 12514, 12533));
RV_ITEM(CRvSITE_SZK_00380_Relation, CRvRelay, 12492, (12493, 12514, 12534));

// --- the income-kind rows ----------------------------------------------------------------------------

// TRUE on the row of its kind, else empty.
RV_ITEM(CRvSITE_SZK_00020, CRvMark<CRvRows<CIDCalcBOOL>>, 12494, (12493), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_SZK_00030, CRvMark<CRvRows<CIDCalcBOOL>>, 12495, (12493), 2, RvChoice::Amount);
RV_ITEM(CRvSITE_SZK_00040, CRvMark<CRvRows<CIDCalcBOOL>>, 12496, (12493), 3, RvChoice::Amount);

RV_ITEM(CRvSITE_SZK_00270, CRvSzkKindTotal, 12500, (12481), 12523);
RV_ITEM(CRvSITE_SZK_00280, CRvSzkKindTotal, 12501, (12482), 12524);
RV_ITEM(CRvSITE_SZK_00290, CRvSzkKindTotal, 12502, (12483), 12525);
RV_ITEM(CRvSITE_SZK_00300, CRvSzkKindTotal, 12503, (12484), 12526);
RV_ITEM(CRvSITE_SZK_00310, CRvSzkKindTotal, 12504, (12485), 12527);
RV_ITEM(CRvSITE_SZK_00320, CRvSzkKindTotal, 12505, (12486), 12528);
RV_ITEM(CRvSITE_SZK_00330, CRvSzkKindTotal, 12506, (12487), 12529);
RV_ITEM(CRvSITE_SZK_00340, CRvSzkKindTotal, 12507, (12488), 12530);
RV_ITEM(CRvSITE_SZK_00350, CRvSzkKindTotal, 12508, (12489), 12531);
RV_ITEM(CRvSITE_SZK_00360, CRvSzkKindTotal, 12509, (12490), 12532);
RV_ITEM(CRvSITE_SZK_00370, CRvSzkKindTotal, 12510, (12491), 12533);
RV_ITEM(CRvSITE_SZK_00380, CRvSzkKindTotal, 12511, (12492), 12534);

RV_GROUP(CRvSITE_SZK_Syotoku_Struct, 12513,
         (12493, 12494, 12495, 12496, 12497, 12498, 12499, 12500, 12501, 12502, 12503, 12504, 12505, 12506, 12507,
          12508, 12509, 12510, 12511, 12512));

// --- the detail rows ---------------------------------------------------------------------------------

// Total revenue, the subtotal of three expenses, the necessary expenses and
// the income (negative when the expenses exceed the revenue).
RV_ITEM(CRvSITE_SZK_00180, CRvChain<CRvRows<CIDCalcNumber>>, 12526, (12523, 12524, 12525), "+++");
RV_ITEM(CRvSITE_SZK_00240, CRvChain<CRvRows<CIDCalcNumber>>, 12532, (12529, 12530, 12531), "+++");
RV_ITEM(CRvSITE_SZK_00250, CRvChain<CRvRows<CIDCalcNumber>>, 12533, (12527, 12528, 12532), "+++");
RV_ITEM(CRvSITE_SZK_00260, CRvChain<CRvRows<CIDCalcNumber>>, 12534, (12526, 12533), "+-");

RV_GROUP(CRvSITE_SZK_Meisai_Struct, 12537,
         (12514, 12515, 12516, 12521, 12522, 12523, 12524, 12525, 12526, 12527, 12528, 12529, 12530, 12531, 12532,
          12533, 12534, 12535, 12536));

// --- printed rows ----------------------------------------------------------------------------------------

RV_GROUP(CRvSITE_SZK_Meisai_Prn_Struct, 12580,
         (12562, 12563, 12564, 12565, 12566, 12567, 12568, 12569, 12570, 12571, 12572, 12573, 12574, 12575, 12576,
          12577, 12578, 12579));
RV_GROUP(CRvSITE_SZK_Page_Prn_Struct, 12593,
         (12581, 12582, 12583, 12584, 12585, 12586, 12587, 12588, 12589, 12590, 12591, 12592));
// clang-format on

// --- kind text and page text ------------------------------------------------------------------------------

// The text of the selected income kind ("事業所得用", "譲渡所得用", "雑所得用"); a
// code outside the list gives an empty text.
class CRvSITE_SZK_90200 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 12595;
    static constexpr int kReads[] = {12475, -1};
    explicit CRvSITE_SZK_90200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int code = WholeCode(Id(12475), 0);
        const int position = code < 0 ? -1 : RvxGetSyotokuKubunSelect(code);
        m_Value = CCmxIsValueString(position < 0 ? CString() : RvxGetSyotokuKubunString(position));
        return 1;
    }
};

// The page text: page number over last page, three places each.
class CRvSITE_SZK_90300 : public CRvCalc<CCmxIDCalcFormatString> {
public:
    static constexpr int kId = 12596;
    static constexpr int kReads[] = {12476, 12477, -1};
    explicit CRvSITE_SZK_90300(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%3D/%3D", kReads);
    }
};

}  // namespace

// --- generic items ------------------------------------------------------------------------------------

RV_MAKE(12472, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(12475, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(12512, CCmxIDGrowAutoNumber, 0)
RV_MAKE(12516, CCmxIDGrowGroupDate, RV_ID(12517), RV_ID(12518), RV_ID(12519), RV_ID(12520))
RV_MAKE(12536, CCmxIDGrowAutoNumber, 0)
// The mirrors of the detail columns.
RV_MAKE(12538, CCmxIDAlias, RV_ID(12515), -1)
RV_MAKE(12539, CCmxIDAlias, RV_ID(12518), -1)
RV_MAKE(12540, CCmxIDAlias, RV_ID(12519), -1)
RV_MAKE(12541, CCmxIDAlias, RV_ID(12520), -1)
RV_MAKE(12542, CCmxIDAlias, RV_ID(12521), -1)
RV_MAKE(12543, CCmxIDAlias, RV_ID(12522), -1)
RV_MAKE(12544, CCmxIDAlias, RV_ID(12523), -1)
RV_MAKE(12545, CCmxIDAlias, RV_ID(12524), -1)
RV_MAKE(12546, CCmxIDAlias, RV_ID(12525), -1)
RV_MAKE(12547, CCmxIDAlias, RV_ID(12526), -1)
RV_MAKE(12548, CCmxIDAlias, RV_ID(12527), -1)
RV_MAKE(12549, CCmxIDAlias, RV_ID(12528), -1)
RV_MAKE(12550, CCmxIDAlias, RV_ID(12529), -1)
RV_MAKE(12551, CCmxIDAlias, RV_ID(12530), -1)
RV_MAKE(12552, CCmxIDAlias, RV_ID(12531), -1)
RV_MAKE(12553, CCmxIDAlias, RV_ID(12532), -1)
RV_MAKE(12554, CCmxIDAlias, RV_ID(12533), -1)
RV_MAKE(12555, CCmxIDAlias, RV_ID(12534), -1)

namespace {

// The era, year, month and day of the detail rows' date follow the rows of
// their date (12516), so that each row's date has its own parts.
RV_ITEM(CRvSITE_SZK_Meisai_12517, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12517, (), 12516, 0);
RV_ITEM(CRvSITE_SZK_Meisai_12518, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12518, (), 12516);
RV_ITEM(CRvSITE_SZK_Meisai_12519, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12519, (), 12516);
RV_ITEM(CRvSITE_SZK_Meisai_12520, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12520, (), 12516);

}  // namespace

#include "DataModel/forms/attachments/SITE_SZK/SITE_SZK.items.inc"
