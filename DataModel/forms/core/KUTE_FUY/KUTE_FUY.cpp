// The relatives list attached to the return ("親族一覧表(申告書[第二表]別紙)"):
// the relatives that the return's second page has no line for, and its list
// of relatives with retirement income, each copied row by row from the
// second page with the dates and flags turned into print texts.
//
// Both lists are rebuilt from nothing on every calculation of their control.
// The relatives list holds every relative when the second page's choice 9533
// asks for the whole list on the attached sheet, else the relatives from the
// fourth on once there are five or more (a null choice counts as FALSE). The
// retirement list holds every row once there are two or more, or as soon as
// its choice 9535 is TRUE. The printed individual numbers follow the print
// option 954; the input column keeps the number.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"

namespace {

// A printed individual number. Reads (number column, print option): empty,
// then the number of its own row while the option holds TRUE (a null option
// is not TRUE).
class CRvKuteFuyPrintedNumber : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvKuteFuyPrintedNumber(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (GetBOOLValue(ReadAt(1)) == 1)
            m_Value = GetStringValue(ReadAt(0));
        return 1;
    }
};

// "該当" into a member at a row when the source flag holds TRUE there; a
// FALSE or null flag leaves the member as the new row made it.
void MarkWhenTrue(CRvListBuilder& list, int member, int row, int flag, int sourceRow)
{
    if (CIDObject::zGetBOOLValue(flag, sourceRow) == 1)
        list.Text(member, row, CCmxIsValueString(kRvApplies));
}

// --- the relatives rows -------------------------------------------------------------------------------

RV_ITEM(CRvKUTE_FUY_00070_Prn, CRvKuteFuyPrintedNumber, 14809, (14808, 954));
RV_GROUP(CRvKUTE_FUY_meisai_Struct, 14820,
         (14807, 14808, 14809, 14819, 14810, 14811, 14812, 14813, 14814, 14815, 14816, 14817, 14818));

// The relatives rows: the relatives of the second page (rows of 9675) from
// the fourth on when there are five or more, every one when 9533 is TRUE.
class CRvKUTE_FUY_meisai_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 14821;
    static constexpr int kReads[] = {9675, 9533, 9663, 9664, 9665, 9666, 9667, 9668,
                                     9669, 9670, 9671, 9672, 9673, 9674, -1};
    explicit CRvKUTE_FUY_meisai_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CRvListBuilder list(Id(14820));
        const int n = RvRowCount(Id(9675));
        if (n <= 0)
            return 1;
        int skip = 0;
        if (!IsTrue(9533)) {
            if (n <= 4)
                return 1;
            skip = 3;
        }
        list.Size(n - skip);
        for (int j = skip; j < n; ++j)
            WriteRow(list, j - skip, j);
        return 1;
    }

private:
    void WriteRow(CRvListBuilder& list, int i, int j)
    {
        list.Copy(Id(14807), i, Id(9663), j);
        list.Copy(Id(14808), i, Id(9664), j);
        list.Copy(Id(14819), i, Id(9665), j);
        list.Text(Id(14810), i, RvSpacedEraDate(CIDObject::zGetDateValue(Id(9666), j)));
        MarkWhenTrue(list, Id(14811), i, Id(9667), j);
        MarkWhenTrue(list, Id(14812), i, Id(9668), j);
        if (!CIDObject::zIsEmpty(Id(9669), j)) {
            // The codes 1 to 4 print as they are, any other code as "5".
            static const char* const kCodes[] = {"5", "1", "2", "3", "4"};
            const CCmxIsValueBCD code = NumAt(9669, j);
            int k = 0;
            for (int c = 1; c <= 4; ++c)
                if (code == CCmxIsValueBCD(c))
                    k = c;
            list.Text(Id(14813), i, CCmxIsValueString(kCodes[k]));
        }
        MarkWhenTrue(list, Id(14814), i, Id(9670), j);
        MarkWhenTrue(list, Id(14815), i, Id(9671), j);
        MarkWhenTrue(list, Id(14816), i, Id(9672), j);
        MarkWhenTrue(list, Id(14817), i, Id(9673), j);
        const CCmxIsValueBCD reduction = NumAt(9674, j);
        if (reduction == CCmxIsValueBCD(1))
            list.Text(Id(14818), i, CCmxIsValueString("調整控除"));
        else if (reduction == CCmxIsValueBCD(2))
            list.Text(Id(14818), i, CCmxIsValueString("定額減税"));
    }
};

// --- the relatives with retirement income -----------------------------------------------------------------

RV_ITEM(CRvKUTE_FUY_00160_Prn, CRvKuteFuyPrintedNumber, 14824, (14823, 954));
RV_GROUP(CRvKUTE_FUY_meisai2_Struct, 14831, (14822, 14823, 14824, 14825, 14826, 14827, 14828, 14829, 14830));

// The retirement rows: every row of the second page's list (rows of 9628),
// the first one included, once there are two or more or 9535 is TRUE.
class CRvKUTE_FUY_meisai2_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 14832;
    static constexpr int kReads[] = {9628, 9535, 9620, 9621, 9622, 9623, 9624, 9625, 9626, 9627, 9618, -1};
    explicit CRvKUTE_FUY_meisai2_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CRvListBuilder list(Id(14831));
        const int n = RvRowCount(Id(9628));
        if (n <= 0 || (!IsTrue(9535) && n <= 1))
            return 1;
        list.Size(n);
        for (int i = 0; i < n; ++i) {
            list.Copy(Id(14822), i, Id(9620), i);
            list.Copy(Id(14823), i, Id(9621), i);
            list.Copy(Id(14825), i, Id(9622), i);
            list.Copy(Id(14827), i, Id(9624), i);
            list.Text(Id(14826), i, RvSpacedEraDate(CIDObject::zGetDateValue(Id(9623), i)));
            MarkWhenTrue(list, Id(14828), i, Id(9625), i);
            MarkWhenTrue(list, Id(14829), i, Id(9626), i);
            MarkWhenTrue(list, Id(14830), i, Id(9627), i);
        }
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/KUTE_FUY/KUTE_FUY.items.inc"
