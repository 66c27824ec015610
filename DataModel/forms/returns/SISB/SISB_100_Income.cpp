// Return form B, page 1: the revenues and incomes by kind with the transfer
// boxes and the total of incomes, the division codes and marks beside these
// lines, and the flag that page 4 is filed.
//
// The figures come from the income by kind (SIST) and the return
// calculation (SICM). The transfer and temporary boxes, the transfer income
// and the total are each a visible item that the factory makes (a disable
// item over the control 9194, page 4 filed) and the twin behind it, an item
// of the page that computes the box; other items read the visible item,
// which gives its twin's figure.
//
// Outside the loss-offset statement (sheet kind 280) and page 4 (60) a
// transfer box shows either its regular amount M alone, or the amount after
// offsetting with M in parentheses.
#include "DataModel/forms/returns/SISB/RvSISBRules.h"
#include "DataModel/forms/returns/SISX/RvReturnPage1.h"
#include "DataModel/helpers/engines/RvSonekiTuusan.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

const CCmxIsValueBCD kZero(0);
const char* const kParentheses = "(            )";

bool LossOffsetStatement() { return RvAxChkSinkokusyoKubun(280) == 1; }
bool Page4() { return RvAxChkSinkokusyoKubun(60) == 1; }

// --- revenues ------------------------------------------------------------------------------------

RV_ITEM(CRvSISB_100_00400, CRvCopy<CIDCalcNumber>, 8962, (7836));  // business

// Item 8966: the agriculture revenue typed into 8963 (0 included), else 7845.
class CRvSISB_100_00410 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8966;
    static constexpr int kReads[] = {7845, 8963, -1};
    explicit CRvSISB_100_00410(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CIDObject::zIsEmpty(Id(8963), RowOf(8963)) ? Num(7845) : Num(8963);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_00420, CRvCopy<CIDCalcNumber>, 8970, (7854));  // real estate
RV_ITEM(CRvSISB_100_00440, CRvCopy<CIDCalcNumber>, 8971, (7868));  // dividends
RV_ITEM(CRvSISB_100_00450, CRvCopy<CIDCalcNumber>, 8973, (7881));  // salary
RV_ITEM(CRvSISB_100_00460, CRvCopy<CIDCalcNumber>, 8974, (7888));  // pensions
RV_ITEM(CRvSISB_100_01860, CRvCopy<CIDCalcNumber>, 8977, (7903));  // miscellaneous business
RV_ITEM(CRvSISB_100_00470, CRvCopy<CIDCalcNumber>, 8980, (7896));  // miscellaneous, other

// --- the short-term and long-term transfer boxes ------------------------------------------------

// The offset item. Reads (T, J, A, 375, 371, P, M): null with the
// loss-offset statement or page 4; null while T is 0 or null, J below 0 and P
// above 0; otherwise J while J is below 0 and differs from A, else A; a
// figure equal to M leaves the item null.
class CRvSISBOffsetBox : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISBOffsetBox(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (LossOffsetStatement() || Page4())
            return 1;
        const CCmxIsValueBCD t = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD j = GetBCDValue(ReadAt(1));
        const CCmxIsValueBCD a = GetBCDValue(ReadAt(2));
        const CCmxIsValueBCD p = GetBCDValue(ReadAt(5));
        const CCmxIsValueBCD m = GetBCDValue(ReadAt(6));
        if ((t.IsNull() || t == kZero) && j < kZero && p > kZero)
            return 1;
        const CCmxIsValueBCD chosen = (j < kZero && j != a) ? j : a;
        if (chosen != m)
            m_Value = chosen;
        return 1;
    }
};

// The plain item. Reads (375, 371, offset box, M, 16535, 16539, statement
// amount): with the loss-offset statement the statement's amount (the read
// of position 4 + the row's own while 16535 + 16539 is below 0, else the last
// read); else null with page 4; else M while the offset box is null.
class CRvSISBPlainBox : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISBPlainBox(const CRvIdMap& map, int id, const int* reads, int belowZero)
        : CRvCalc(map), m_BelowZero(belowZero)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (LossOffsetStatement()) {
            const CCmxIsValueBCD s = Num(16535) + Num(16539);
            m_Value = (!s.IsNull() && s < kZero) ? Num(m_BelowZero) : GetBCDValue(ReadAt(6));
        } else if (!Page4() && GetBCDValue(ReadAt(2)).IsNull()) {
            m_Value = GetBCDValue(ReadAt(3));
        }
        return 1;
    }

    int m_BelowZero;
};

// The parenthesised item. Reads (375, 371, offset box, M): null with the
// loss-offset statement or page 4; else M while the offset box holds a figure.
class CRvSISBBracketBox : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISBBracketBox(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!LossOffsetStatement() && !Page4() && !GetBCDValue(ReadAt(2)).IsNull())
            m_Value = GetBCDValue(ReadAt(3));
        return 1;
    }
};

// The parentheses around a parenthesised figure. Reads (375, 371, its box):
// "(            )" while the box holds a figure, outside the loss-offset
// statement and page 4; else null.
class CRvSISBParentheses : public CRvCalc<CIDCalcString> {
public:
    CRvSISBParentheses(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!LossOffsetStatement() && !Page4() && !GetBCDValue(ReadAt(2)).IsNull())
            m_Value = kParentheses;
        return 1;
    }
};

RV_ITEM(CRvSISB_100_00480_Disable, CRvSISBOffsetBox, 8982, (7977, 7926, 7920, 375, 371, 7831, 7928));
RV_ITEM(CRvSISB_100_00482_Disable, CRvSISBPlainBox, 8984, (375, 371, 8981, 7928, 16535, 16539, 16552), 16535);
RV_ITEM(CRvSISB_100_00484_Disable, CRvSISBBracketBox, 8986, (375, 371, 8981, 7928));
RV_ITEM(CRvSISB_100_00486, CRvSISBParentheses, 8987, (375, 371, 8985));
RV_ITEM(CRvSISB_100_00490_Disable, CRvSISBOffsetBox, 8989, (7977, 7952, 7946, 375, 371, 7831, 7954));
RV_ITEM(CRvSISB_100_00492_Disable, CRvSISBPlainBox, 8991, (375, 371, 8988, 7954, 16535, 16539, 16556), 16539);
RV_ITEM(CRvSISB_100_00494_Disable, CRvSISBBracketBox, 8993, (375, 371, 8988, 7954));
RV_ITEM(CRvSISB_100_00496, CRvSISBParentheses, 8994, (375, 371, 8992));

// --- the temporary-income box -----------------------------------------------------------------
// A3 = 7970, T = 7977; the choice is made on A3 and T themselves.

// Item 8996: A3 (a null A3 as 0) while A3 differs from T, outside the
// loss-offset statement and page 4; else null.
class CRvSISB_100_00500_Disable : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8996;
    static constexpr int kReads[] = {375, 371, 7970, 7977, -1};
    explicit CRvSISB_100_00500_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD a3 = Num(7970);
        if (!LossOffsetStatement() && !Page4() && a3 != Num(7977))
            m_Value = a3.IsNull() ? kZero : a3;
        return 1;
    }
};

// Item 8998: the statement's 16561 with the loss-offset statement; else null
// with page 4; else T while A3 equals T.
class CRvSISB_100_00502_Disable : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8998;
    static constexpr int kReads[] = {375, 371, 7970, 7977, 16561, -1};
    explicit CRvSISB_100_00502_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (LossOffsetStatement())
            m_Value = Num(16561);
        else if (!Page4() && Num(7970) == Num(7977))
            m_Value = Num(7977);
        return 1;
    }
};

// Item 9000: T while A3 differs from it, outside the loss-offset statement
// and page 4; else null.
class CRvSISB_100_00504_Disable : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9000;
    static constexpr int kReads[] = {375, 371, 7970, 7977, -1};
    explicit CRvSISB_100_00504_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!LossOffsetStatement() && !Page4() && Num(7970) != Num(7977))
            m_Value = Num(7977);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_00506, CRvSISBParentheses, 9001, (375, 371, 8999));

// --- incomes -------------------------------------------------------------------------------------

RV_ITEM(CRvSISB_100_00600, CRvCopy<CIDInputCalcNumber>, 9003, (7842));  // business
RV_ITEM(CRvSISB_100_00610, CRvCopy<CIDInputCalcNumber>, 9005, (7851));  // agriculture
RV_ITEM(CRvSISB_100_00620, CRvCopy<CIDInputCalcNumber>, 9007, (7859));  // real estate
RV_ITEM(CRvSISB_100_00630, CRvCopy<CIDCalcNumber>, 9008, (7865));       // interest
RV_ITEM(CRvSISB_100_00640, CRvCopy<CIDInputCalcNumber>, 9009, (7873));  // dividends
RV_ITEM(CRvSISB_100_00650, CRvCopy<CIDInputCalcNumber>, 9011, (7885));  // salary
RV_ITEM(CRvSISB_100_01870, CRvCopy<CIDInputCalcNumber>, 9012, (7892));  // pensions
RV_ITEM(CRvSISB_100_01880, CRvCopy<CIDInputCalcNumber>, 9014, (7907));  // miscellaneous business
RV_ITEM(CRvSISB_100_01900, CRvCopy<CIDInputCalcNumber>, 9016, (7900));  // miscellaneous, other
RV_ITEM(CRvSISB_100_00660, CRvCopy<CIDInputCalcNumber>, 9017, (7893));  // miscellaneous, total

// Item 9019: the comprehensive transfer and temporary income. With the
// loss-offset statement 16535 + 16539 while below 0, else 16552 + 16557;
// otherwise null with page 4; else the sum of the short-term box (8981, or
// 8983 while that is null) and the long-term box (8988, or 8990) while it is
// below 0, else 7824.
class CRvSISB_100_00670_Disable : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9019;
    static constexpr int kReads[] = {8981, 8983, 8988, 8990, 375, 371, 7824, 16535, 16539, 16552, 16557, -1};
    explicit CRvSISB_100_00670_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (LossOffsetStatement()) {
            const CCmxIsValueBCD s = Num(16535) + Num(16539);
            m_Value = (!s.IsNull() && s < kZero) ? s : Num(16552) + Num(16557);
            return 1;
        }
        const CCmxIsValueBCD a = Num(8981).IsNull() ? Num(8983) : Num(8981);
        const CCmxIsValueBCD b = Num(8988).IsNull() ? Num(8990) : Num(8988);
        const CCmxIsValueBCD d = a + b;
        if (Page4())
            return 1;
        m_Value = (!d.IsNull() && d < kZero) ? d : Num(7824);
        return 1;
    }
};

// Item 9021: the total of incomes. Null with page 4. While no loss offsetting
// is needed (the transfer and temporary amounts 7915, 7941, 7977 all null)
// the sum of the income lines less the carried-forward loss 9123. Otherwise,
// while one of the income boxes is in input mode, the sum of the seven boxes
// and the interest less 9123; else the return calculation's total 7832.
class CRvSISB_100_00680_Disable : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9021;
    static constexpr int kReads[] = {375,  371,  7832, 9003, 9005, 9007, 9008, 9009, 9011, 9017, 9123, 7915,
                                     7941, 7977, 7619, 7620, 8286, 8318, 8016, 375,  371,  9018, -1};
    explicit CRvSISB_100_00680_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Page4())
            return 1;
        if (RvAxSonekiSyoriUmuHantei() == 1) {
            m_Value = NumAt(9003, 0) + NumAt(9005, 0) + NumAt(9007, 0) + NumAt(9008, 0) + NumAt(9009, 0) +
                      NumAt(9011, 0) + NumAt(9017, 0) - NumAt(9123, 0);
            return 1;
        }
        static constexpr int kBoxes[] = {9003, 9005, 9007, 9009, 9011, 9017, 9018};
        bool typed = false;
        for (int box : kBoxes) {
            auto* object = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(Id(box), 0));
            if (object && object->GetICMode() == IDC_IC_INPUT) {
                typed = true;
                break;
            }
        }
        if (!typed) {
            m_Value = NumAt(7832, 0);
            return 1;
        }
        CCmxIsValueBCD sum;
        for (int box : kBoxes)
            sum += NumAt(box, 0);
        m_Value = sum + NumAt(9008, 0) - NumAt(9123, 0);
        return 1;
    }
};

// --- division codes and marks ------------------------------------------------------------------

// A division code typed into its input (the first read): kept while it lies
// in the box's range, else null.
class CRvSISBTypedCode : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISBTypedCode(const CRvIdMap& map, int id, const int* reads, int low, int high)
        : CRvCalc(map), m_Low(low), m_High(high)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int code = GetBCDValue(ReadAt(0)).GetInt();
        if (code >= m_Low && code <= m_High)
            m_Value = CCmxIsValueBCD(code);
        return 1;
    }

    int m_Low;
    int m_High;
};

RV_ITEM(CRvSISB_100_01970, CRvSISBTypedCode, 8960, (8961), 1, 5);  // business revenue
RV_ITEM(CRvSISB_100_01980, CRvSISBTypedCode, 8964, (8965), 1, 5);  // agriculture revenue
RV_ITEM(CRvSISB_100_02000, CRvSISBTypedCode, 8968, (8969), 1, 5);  // real-estate revenue
RV_ITEM(CRvSISB_100_01850, CRvSISBTypedCode, 8975, (8976), 1, 1);  // pension revenue
RV_ITEM(CRvSISB_100_02010, CRvSISBTypedCode, 8978, (8979), 1, 3);

// Item 8967: 1 while the foreign used-building attachment's amount 7518 is at
// least 1, else null.
class CRvSISB_100_01990 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 8967;
    static constexpr int kReads[] = {7518, -1};
    explicit CRvSISB_100_01990(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (NumAt(7518, 0) >= CCmxIsValueBCD("1"))
            m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

// The salary line's class code (the rule form A shares).
RV_ITEM(CRvSISB_100_01840, CRvSalaryClassCode, 8972, (7548, 7549));

// A mark beside an income line: the mark while the first read (row 0) holds
// its condition (a flag equal to TRUE, or any value), else null.
enum class RvMarkWhen { FlagOn, HasValue };
class CRvSISBLineMark : public CRvCalc<CIDInputCalcString> {
public:
    CRvSISBLineMark(const CRvIdMap& map, int id, const int* reads, const char* mark, RvMarkWhen when)
        : CRvCalc(map), m_Mark(mark), m_When(when)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const bool on = m_When == RvMarkWhen::FlagOn ? CIDObject::zGetBOOLValue(ReadAt(0), 0) == CCmxIsValueBOOL(1)
                                                       : !CIDObject::zIsEmpty(ReadAt(0), 0);
        if (on)
            m_Value = m_Mark;
        return 1;
    }

    const char* m_Mark;
    RvMarkWhen m_When;
};

RV_ITEM(CRvSISB_100_01740, CRvSISBLineMark, 9002, (7780), "(特)", RvMarkWhen::FlagOn);
RV_ITEM(CRvSISB_100_01760, CRvSISBLineMark, 9006, (9496), "（不）", RvMarkWhen::HasValue);
RV_ITEM(CRvSISB_100_01770, CRvSISBLineMark, 9013, (7781), "(特)", RvMarkWhen::FlagOn);
RV_ITEM(CRvSISB_100_01890, CRvSISBLineMark, 9015, (7782), "(特)", RvMarkWhen::FlagOn);

// Item 9111: the adjustment amount 7788 while there is pension revenue
// (8974 above 0), else null.
class CRvSISB_100_01960 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9111;
    static constexpr int kReads[] = {8974, 7788, -1};
    explicit CRvSISB_100_01960(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(8974) > kZero)
            m_Value = Num(7788);
        return 1;
    }
};

// This copy's read list names the source first.
RV_ITEM(CRvSISB_100_01960_Prn, CRvSourceGatedCopy<CIDCalcNumber>, 9112, (9111, 677));
RV_ITEM(CRvSISB_100_01320_Prn, CRvGatedCopy<CIDCalcString>, 9181, (678, 9180));
RV_ITEM(CRvSISB_100_01330_Prn, CRvGatedCopy<CIDCalcString>, 9183, (678, 9182));
RV_ITEM(CRvSISB_100_01350_Prn, CRvGatedCopy<CIDCalcString>, 9185, (691, 9184));

// Item 9194: TRUE while page 4 (the loss return) is filed; the control of
// the page's disable items.
RV_ITEM(CRvSISB_100_SISC4_Disable, CRvSISBSelected, 9194, (375, 371), 60);

}  // namespace

// The typed division codes.
RV_MAKE(8961, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(8965, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(8969, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(8976, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(8979, CIDInputNumber, CCmxIsValueBCD("0"))

// The visible boxes: each shows its twin (the next ID) and is switched by
// the control 9194.
RV_MAKE(8981, CCmxIDDisable, RV_ID(9194), RV_ID(8982), 1)
RV_MAKE(8983, CCmxIDDisable, RV_ID(9194), RV_ID(8984), 1)
RV_MAKE(8985, CCmxIDDisable, RV_ID(9194), RV_ID(8986), 1)
RV_MAKE(8988, CCmxIDDisable, RV_ID(9194), RV_ID(8989), 1)
RV_MAKE(8990, CCmxIDDisable, RV_ID(9194), RV_ID(8991), 1)
RV_MAKE(8992, CCmxIDDisable, RV_ID(9194), RV_ID(8993), 1)
RV_MAKE(8995, CCmxIDDisable, RV_ID(9194), RV_ID(8996), 1)
RV_MAKE(8997, CCmxIDDisable, RV_ID(9194), RV_ID(8998), 1)
RV_MAKE(8999, CCmxIDDisable, RV_ID(9194), RV_ID(9000), 1)
RV_MAKE(9018, CCmxIDICDisable, RV_ID(9194), RV_ID(9019), 1)
RV_MAKE(9020, CCmxIDICDisable, RV_ID(9194), RV_ID(9021), 1)

#include "DataModel/forms/returns/SISB/SISB_100_Income.items.inc"
