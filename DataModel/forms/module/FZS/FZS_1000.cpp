// The foreign-source income sheet of the foreign tax credit (RvFZS_1000,
// group "FZS_1000Group"), 26505 to 26550: every income line of the return
// (left column) beside its foreign-source part (right column), the two
// columns' totals, a check that the left column adds up to the return's total
// income, and the foreign-source part of employment income worked out from
// the compensation allocation engine's results (25812 to 25818).
//
// Form A is code 0 of the return kind (item 5); every other code, -1 for no
// stored kind included, is form B. On form A the separately taxed lines are
// empty. The right-column inputs other than the employment and dividend lines
// are plain inputs of the kind map. Every left-column line is input or
// calculated: once the user switches it to input, the typed value stands and
// the lines that read it use it.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// Reads (5, 375, 371, page-3 items..., page-4 items...): empty on form A; on
// form B the page-3 chain while return page 3 (sheet kind 50) is selected,
// else the page-4 chain while page 4 (sheet kind 60) is, else empty. Page 3
// is asked first, so with both selected the page-3 items count. Each chain
// has one letter per read ('+' adds, '.' is read only).
class CRvFZS10Land : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFZS10Land(const CRvIdMap& map, int id, const int* reads, const char* page3, const char* page4)
        : CRvCalc(map), m_Page3(page3), m_Page4(page4)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetSinkokuKubunSentaku(Id(kRvReturnKindId), 0) == 0)
            return 1;
        const char* ops = RvAxChkSinkokusyoKubun(50) != 0   ? m_Page3
                          : RvAxChkSinkokusyoKubun(60) != 0 ? m_Page4
                                                            : nullptr;
        for (int i = 0; ops && ops[i] && i < ReadCount(); ++i)
            if (ops[i] == '+')
                m_Value = m_Value + GetBCDValue(ReadAt(i));
        return 1;
    }
    const char* m_Page3;
    const char* m_Page4;
};

// --- the income lines ----------------------------------------------------------------------------

RV_ITEM(CRvFZS_1000_00020, CRvCopy<CIDCalcNumber>, 26505, (26548));
RV_ITEM(CRvFZS_1000_00030, CRvCopy<CIDCalcNumber>, 26506, (26550));
RV_ITEM(CRvFZS_1000_00040, CRvByForm<CIDInputCalcNumber>, 26507, (5, 9008), nullptr, ".+");
RV_ITEM(CRvFZS_1000_00060, CRvByForm<CIDInputCalcNumber>, 26509, (5, 8465, 9009), ".+.", "..+");
// The foreign dividends of the dividend details, whatever the return form.
RV_ITEM(CRvFZS_1000_00070, CRvCopy<CIDInputCalcNumber>, 26510, (7877));
RV_ITEM(CRvFZS_1000_00080, CRvByForm<CIDInputCalcNumber>, 26511, (5, 9007), nullptr, ".+");
RV_ITEM(CRvFZS_1000_00100, CRvByForm<CIDInputCalcNumber>, 26513, (5, 8464, 9017), ".+.", "..+");
RV_ITEM(CRvFZS_1000_00120, CRvByForm<CIDInputCalcNumber>, 26515, (5, 9003, 9005), nullptr, ".++");
RV_ITEM(CRvFZS_1000_00140, CRvByForm<CIDInputCalcNumber>, 26517, (5, 8466, 7824), ".+.", "..+");
RV_ITEM(CRvFZS_1000_00160, CRvChain<CIDCalcNumber>, 26519, (26505, 26507, 26509, 26511, 26513, 26515, 26517),
        "+++++++");
RV_ITEM(CRvFZS_1000_00170, CRvChain<CIDCalcNumber>, 26520, (26506, 26508, 26510, 26512, 26514, 26516, 26518),
        "+++++++");

// --- the separately taxed lines (empty on form A) -----------------------------------------------

RV_ITEM(CRvFZS_1000_00180, CRvByForm<CIDInputCalcNumber>, 26521, (5, 8345), nullptr, ".+");
RV_ITEM(CRvFZS_1000_00200, CRvByForm<CIDInputCalcNumber>, 26523, (5, 8266), nullptr, ".+");
RV_ITEM(CRvFZS_1000_00460, CRvByForm<CIDInputCalcNumber>, 26525, (5, 8330), nullptr, ".+");
// Short-term and long-term land and building transfers, from page 3 or page 4.
RV_ITEM(CRvFZS_1000_00220, CRvFZS10Land, 26527, (5, 375, 371, 7989, 8003, 8201, 8211), "...++..", ".....++");
RV_ITEM(CRvFZS_1000_00240, CRvFZS10Land, 26529, (5, 375, 371, 8031, 8067, 8103, 8222, 8237, 8252), "...+++...",
        "......+++");
RV_ITEM(CRvFZS_1000_00260, CRvByForm<CIDInputCalcNumber>, 26531, (5, 8273), nullptr, ".+");
RV_ITEM(CRvFZS_1000_00280, CRvByForm<CIDInputCalcNumber>, 26533, (5, 8286), nullptr, ".+");
RV_ITEM(CRvFZS_1000_00300, CRvByForm<CIDInputCalcNumber>, 26535, (5, 8318), nullptr, ".+");

// --- the check and the totals -------------------------------------------------------------------

// "Re-check Sum" while the left column's subtotal and separately taxed lines
// do not add up to the return's total income (7625, the last read), else
// empty. By the amounts' inequality two nulls are equal, and a null differs
// from every amount, 0 included.
class CRvFZS_1000_00320 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 26537;
    static constexpr int kReads[] = {26519, 26521, 26523, 26525, 26527, 26529, 26531, 26533, 26535, 7625, -1};
    explicit CRvFZS_1000_00320(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int total = ReadCount() - 1;
        CCmxIsValueBCD sum;
        for (int i = 0; i < total; ++i)
            sum = sum + GetBCDValue(ReadAt(i));
        if (sum != GetBCDValue(ReadAt(total)))
            m_Value = CCmxIsValueString(CString("Re-check Sum"));
        return 1;
    }
};

RV_ITEM(CRvFZS_1000_00330, CRvCopy<CIDInputCalcNumber>, 26538, (7625));
RV_ITEM(CRvFZS_1000_00340, CRvChain<CIDInputCalcNumber>, 26539,
        (26520, 26522, 26524, 26526, 26528, 26530, 26532, 26534, 26536), "+++++++++");

// --- the employment block -----------------------------------------------------------------------

RV_ITEM(CRvFZS_1000_00350, CRvCopy<CIDInputCalcNumber>, 26540, (25818));
RV_ITEM(CRvFZS_1000_00360, CRvCopy<CIDInputCalcNumber>, 26541, (25815));
RV_ITEM(CRvFZS_1000_00370, CRvCopy<CIDInputCalcNumber>, 26542, (25813));
RV_ITEM(CRvFZS_1000_00380, CRvCopy<CIDInputCalcNumber>, 26543, (25817));
RV_ITEM(CRvFZS_1000_00390, CRvChain<CIDInputCalcNumber>, 26544, (26540, 26542), "++");
RV_ITEM(CRvFZS_1000_00400, CRvChain<CIDInputCalcNumber>, 26545, (26541, 26543), "++");
RV_ITEM(CRvFZS_1000_00410, CRvChain<CIDInputCalcNumber>, 26546, (26544, 26545), "++");
RV_ITEM(CRvFZS_1000_00420, CRvCopy<CIDInputCalcNumber>, 26547, (26546));
RV_ITEM(CRvFZS_1000_00430, CRvByForm<CIDInputCalcNumber>, 26548, (5, 8458, 9011), ".+.", "..+");
RV_ITEM(CRvFZS_1000_00440, CRvChain<CIDInputCalcNumber>, 26549, (25812, 25818, 25814), "+++");

// The foreign-source employment income: the employment income of the
// return (26548) in the share of the foreign-source compensation (26547) in
// the taxable compensation of the year (26549), 26547 x 26548 / 26549 with
// the product formed first and cut once to whole yen (the quotient formed
// first, at twelve places, lost a yen where the share is exact). Empty while
// the taxable compensation is empty or 0: there is no share to take then (a
// division would overflow and give 0).
class CRvFZS_1000_00450 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 26550;
    static constexpr int kReads[] = {26547, 26548, 26549, -1};
    explicit CRvFZS_1000_00450(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD taxable = Num(26549);
        if (taxable.IsNull() || taxable == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxMulDivBCD(Num(26547), Num(26548), taxable, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/module/FZS/FZS_1000.items.inc"
