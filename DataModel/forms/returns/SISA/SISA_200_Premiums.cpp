// Return form A, page 2: the nine premium lines (a text and two amounts each;
// lines 1 and 2, the social-insurance and the small-enterprise mutual-aid
// premiums, repeat and have two totals each) and the person-status marks
// 00410 to 00460.
//
// Each is the hidden twin of a visible generic item (its ID minus one) that
// shows the twin while the page's control 8827 is off. The premium lines copy
// the shared page-2 premium lines: the repeating ones row by row (row r of the
// page reads row r of the shared line, whatever either's row count), the
// others row 0. The totals add up the visible items over all their rows, so
// they sum what the screen shows. The marks tell whether dialog D3360 holds
// a widow deduction (and for which reason) or a working-student deduction:
// an amount of 0 counts, no amount does not; the marks are never null.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// --- the repeating premium lines and their totals ------------------------------------------------

// A row of a repeating premium line: the shared line's value at the same row
// (null where the shared line has no such row).
class CRvSISAPremiumRowText : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    CRvSISAPremiumRowText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CIDObject::zGetStringValue(ReadAt(0), GetIdx());
        return 1;
    }
};

class CRvSISAPremiumRowAmount : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvSISAPremiumRowAmount(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CIDObject::zGetBCDValue(ReadAt(0), GetIdx());
        return 1;
    }
};

// Line 1, social-insurance premiums: kind, premium, second amount.
RV_ITEM(CRvSISA_200_00300_Disable, CRvSISAPremiumRowText, 8856, (9677));
RV_ITEM(CRvSISA_200_00310_Disable, CRvSISAPremiumRowAmount, 8858, (9678));
RV_ITEM(CRvSISA_200_01540_Disable, CRvSISAPremiumRowAmount, 8860, (9679));
// Line 2, small-enterprise mutual-aid premiums.
RV_ITEM(CRvSISA_200_00330_Disable, CRvSISAPremiumRowText, 8863, (9680));
RV_ITEM(CRvSISA_200_00340_Disable, CRvSISAPremiumRowAmount, 8865, (9681));
RV_ITEM(CRvSISA_200_01240_Disable, CRvSISAPremiumRowAmount, 8867, (9682));

// The totals of the two amounts of lines 1 and 2, over every row of the
// visible items.
RV_ITEM(CRvSISA_200_00320_Disable, CRvChain<CIDInputCalcNumber>, 8697, (8857), "S");
RV_ITEM(CRvSISA_200_01550_Disable, CRvChain<CIDInputCalcNumber>, 8699, (8859), "S");
RV_ITEM(CRvSISA_200_00350_Disable, CRvChain<CIDInputCalcNumber>, 8701, (8864), "S");
RV_ITEM(CRvSISA_200_01250_Disable, CRvChain<CIDInputCalcNumber>, 8703, (8866), "S");

// --- the single premium lines ----------------------------------------------------------------------

// Line 3.
RV_ITEM(CRvSISA_200_01060_Disable, CRvCopy<CIDInputCalcString>, 8705, (9683));
RV_ITEM(CRvSISA_200_01070_Disable, CRvCopy<CIDInputCalcNumber>, 8707, (9684));
RV_ITEM(CRvSISA_200_01260_Disable, CRvCopy<CIDInputCalcNumber>, 8709, (9685));
// Line 4 (its text and amount below), second amount.
RV_ITEM(CRvSISA_200_01270_Disable, CRvCopy<CIDInputCalcNumber>, 8715, (9688));
// Line 5.
RV_ITEM(CRvSISA_200_01080_Disable, CRvCopy<CIDInputCalcString>, 8717, (9689));
RV_ITEM(CRvSISA_200_01090_Disable, CRvCopy<CIDInputCalcNumber>, 8719, (9690));
RV_ITEM(CRvSISA_200_01280_Disable, CRvCopy<CIDInputCalcNumber>, 8721, (9691));
// Line 6, second amount.
RV_ITEM(CRvSISA_200_01290_Disable, CRvCopy<CIDInputCalcNumber>, 8727, (9694));
// Line 7.
RV_ITEM(CRvSISA_200_01100_Disable, CRvCopy<CIDInputCalcString>, 8729, (9695));
RV_ITEM(CRvSISA_200_01110_Disable, CRvCopy<CIDInputCalcNumber>, 8731, (9696));
RV_ITEM(CRvSISA_200_01300_Disable, CRvCopy<CIDInputCalcNumber>, 8733, (9697));
// Lines 8 and 9, second amounts.
RV_ITEM(CRvSISA_200_01310_Disable, CRvCopy<CIDInputCalcNumber>, 8739, (9700));
RV_ITEM(CRvSISA_200_01320_Disable, CRvCopy<CIDInputCalcNumber>, 8745, (9703));

// Lines 4, 6, 8 and 9: text and amount.

RV_ITEM(CRvSISA_200_00355_Disable, CRvCopy<CIDInputCalcString>, 8711, (9686));
RV_ITEM(CRvSISA_200_00360_Disable, CRvCopy<CIDInputCalcNumber>, 8713, (9687));
RV_ITEM(CRvSISA_200_00365_Disable, CRvCopy<CIDInputCalcString>, 8723, (9692));
RV_ITEM(CRvSISA_200_00370_Disable, CRvCopy<CIDInputCalcNumber>, 8725, (9693));
RV_ITEM(CRvSISA_200_00375_Disable, CRvCopy<CIDInputCalcString>, 8735, (9698));
RV_ITEM(CRvSISA_200_00380_Disable, CRvCopy<CIDInputCalcNumber>, 8737, (9699));
RV_ITEM(CRvSISA_200_00385_Disable, CRvCopy<CIDInputCalcString>, 8741, (9701));
RV_ITEM(CRvSISA_200_00390_Disable, CRvCopy<CIDInputCalcNumber>, 8743, (9702));

// --- the person-status marks -------------------------------------------------------------------

RV_ITEM(CRvSISA_200_00410_Disable, CRvFlagOf<CIDCalcBOOL>, 8747, (8818), RvTest::NotEmpty);
RV_ITEM(CRvSISA_200_00460_Disable, CRvFlagOf<CIDCalcBOOL>, 8759, (8820), RvTest::NotEmpty);

// Reads (widow deduction, widow reason): TRUE while the deduction holds an
// amount and the reason's code is the line's, else FALSE.
class CRvSISAWidowReason : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISAWidowReason(const CRvIdMap& map, int id, const int* reads, int reason) : CRvCalc(map), m_Reason(reason)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const bool widow = !Num(8818).IsNull();
        m_Value = CCmxIsValueBOOL(widow && RvxGetKafuKubunSentaku(Id(72), RowOf(72)) == m_Reason ? 1 : 0);
        return 1;
    }

    int m_Reason;
};

// The reasons: bereaved (1), spouse missing (2), divorced (3), spouse not
// returned (4).
RV_ITEM(CRvSISA_200_00420_Disable, CRvSISAWidowReason, 8749, (8818, 72), 1);
RV_ITEM(CRvSISA_200_00430_Disable, CRvSISAWidowReason, 8751, (8818, 72), 2);
RV_ITEM(CRvSISA_200_00440_Disable, CRvSISAWidowReason, 8753, (8818, 72), 3);
RV_ITEM(CRvSISA_200_00450_Disable, CRvSISAWidowReason, 8755, (8818, 72), 4);

}  // namespace

// The visible items: each shows its twin (the next ID) while 8827 is off.
// Those of lines 1 and 2 repeat with their twins.
RV_MAKE(8855, CCmxIDGrowICDisable, RV_ID(8827), RV_ID(8856), 1)
RV_MAKE(8857, CCmxIDGrowICDisable, RV_ID(8827), RV_ID(8858), 1)
RV_MAKE(8859, CCmxIDGrowICDisable, RV_ID(8827), RV_ID(8860), 1)
RV_MAKE(8862, CCmxIDGrowICDisable, RV_ID(8827), RV_ID(8863), 1)
RV_MAKE(8864, CCmxIDGrowICDisable, RV_ID(8827), RV_ID(8865), 1)
RV_MAKE(8866, CCmxIDGrowICDisable, RV_ID(8827), RV_ID(8867), 1)
RV_MAKE(8696, CCmxIDICDisable, RV_ID(8827), RV_ID(8697), 1)
RV_MAKE(8698, CCmxIDICDisable, RV_ID(8827), RV_ID(8699), 1)
RV_MAKE(8700, CCmxIDICDisable, RV_ID(8827), RV_ID(8701), 1)
RV_MAKE(8702, CCmxIDICDisable, RV_ID(8827), RV_ID(8703), 1)
RV_MAKE(8704, CCmxIDICDisable, RV_ID(8827), RV_ID(8705), 1)
RV_MAKE(8706, CCmxIDICDisable, RV_ID(8827), RV_ID(8707), 1)
RV_MAKE(8708, CCmxIDICDisable, RV_ID(8827), RV_ID(8709), 1)
RV_MAKE(8710, CCmxIDICDisable, RV_ID(8827), RV_ID(8711), 1)
RV_MAKE(8712, CCmxIDICDisable, RV_ID(8827), RV_ID(8713), 1)
RV_MAKE(8714, CCmxIDICDisable, RV_ID(8827), RV_ID(8715), 1)
RV_MAKE(8716, CCmxIDICDisable, RV_ID(8827), RV_ID(8717), 1)
RV_MAKE(8718, CCmxIDICDisable, RV_ID(8827), RV_ID(8719), 1)
RV_MAKE(8720, CCmxIDICDisable, RV_ID(8827), RV_ID(8721), 1)
RV_MAKE(8722, CCmxIDICDisable, RV_ID(8827), RV_ID(8723), 1)
RV_MAKE(8724, CCmxIDICDisable, RV_ID(8827), RV_ID(8725), 1)
RV_MAKE(8726, CCmxIDICDisable, RV_ID(8827), RV_ID(8727), 1)
RV_MAKE(8728, CCmxIDICDisable, RV_ID(8827), RV_ID(8729), 1)
RV_MAKE(8730, CCmxIDICDisable, RV_ID(8827), RV_ID(8731), 1)
RV_MAKE(8732, CCmxIDICDisable, RV_ID(8827), RV_ID(8733), 1)
RV_MAKE(8734, CCmxIDICDisable, RV_ID(8827), RV_ID(8735), 1)
RV_MAKE(8736, CCmxIDICDisable, RV_ID(8827), RV_ID(8737), 1)
RV_MAKE(8738, CCmxIDICDisable, RV_ID(8827), RV_ID(8739), 1)
RV_MAKE(8740, CCmxIDICDisable, RV_ID(8827), RV_ID(8741), 1)
RV_MAKE(8742, CCmxIDICDisable, RV_ID(8827), RV_ID(8743), 1)
RV_MAKE(8744, CCmxIDICDisable, RV_ID(8827), RV_ID(8745), 1)
RV_MAKE(8746, CCmxIDDisable, RV_ID(8827), RV_ID(8747), 1)
RV_MAKE(8748, CCmxIDDisable, RV_ID(8827), RV_ID(8749), 1)
RV_MAKE(8750, CCmxIDDisable, RV_ID(8827), RV_ID(8751), 1)
RV_MAKE(8752, CCmxIDDisable, RV_ID(8827), RV_ID(8753), 1)
RV_MAKE(8754, CCmxIDDisable, RV_ID(8827), RV_ID(8755), 1)
RV_MAKE(8758, CCmxIDDisable, RV_ID(8827), RV_ID(8759), 1)

// The row numbers of lines 1 and 2.
RV_MAKE(8861, CCmxIDGrowAutoNumber, 0)
RV_MAKE(8868, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/returns/SISA/SISA_200_Premiums.items.inc"
