// The limited liability partnership income statement ("有限責任事業組合の組合
// 事業の所得の計算書", sheet kind 7029, group "Z029X0Group"), first sheet: the
// filer's particulars taken over from the basic information and the common
// data (each switchable to input) or printed only under their print option,
// the tax accountant's print copies, and the income of the partnership
// business with the loss and the part of it above the amount it may offset.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The name of the filer's office starts as input: the user types it, and
// switches it to calculated to take item 24.
inline constexpr RvIC kStartsAsInput{IDC_IC_CALC, IDC_IC_INPUT};

// Reads (three results): null, then the sum turned positive while it is a
// loss (below 0); a sum of 0 or more is no loss.
class CRvSITE_Z02900_00450 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 21428;
    static constexpr int kReads[] = {21412, 21415, 21418, -1};
    explicit CRvSITE_Z02900_00450(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD sum = Num(21412) + Num(21415) + Num(21418);
        if (!sum.IsNull() && sum < CCmxIsValueBCD(0))
            m_Value = sum * CCmxIsValueBCD(-1);
        return 1;
    }
};

// --- the filer's particulars ------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z02900_00032, CRvCopy<CIDInputCalcNumber>, 21371, (2926));
RV_ITEM(CRvSITE_Z02900_00034, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 21372, (2927));
RV_ITEM(CRvSITE_Z02900_00036, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 21373, (2928));
RV_ITEM(CRvSITE_Z02900_00038, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 21374, (2929));
RV_ITEM(CRvSITE_Z02900_00040, CRvMark<CIDCalcBOOL>, 21376, (21375), 1);
RV_ITEM(CRvSITE_Z02900_00080, CRvCopy<CIDInputCalcString>, 21380, (197));
RV_ITEM(CRvSITE_Z02900_00090, CRvCopy<CIDInputCalcString>, 21381, (198));
RV_ITEM(CRvSITE_Z02900_00100, CRvCopy<CIDInputCalcString>, 21382, (194));
RV_ITEM(CRvSITE_Z02900_00105, CRvCopy<CIDInputCalcString>, 21383, (195));
RV_ITEM(CRvSITE_Z02900_00120_Prn, CRvGatedCopy<CIDCalcString>, 21384, (1048, 3));
RV_ITEM(CRvSITE_Z02900_00110_Prn, CRvGatedCopy<CIDCalcString>, 21385, (1049, 4));
RV_ITEM(CRvSITE_Z02900_00610, CRvCopy<CIDInputCalcString>, 21386, (24), kStartsAsInput);
RV_ITEM(CRvSITE_Z02900_00610_Prn, CRvGatedCopy<CIDCalcString>, 21387, (1047, 21386));
RV_ITEM(CRvSITE_Z02900_00130, CRvCopy<CIDInputCalcString>, 21388, (200));
RV_ITEM(CRvSITE_Z02900_00140, CRvCopy<CIDInputCalcString>, 21389, (201));
RV_ITEM(CRvSITE_Z02900_00150, CRvCopy<CIDInputCalcString>, 21390, (202));

// --- the income of the partnership business -----------------------------------------------------------

RV_ITEM(CRvSITE_Z02900_00250, CRvChain<CIDInputCalcNumber>, 21408, (21406, 21407), "+-");
RV_ITEM(CRvSITE_Z02900_00280, CRvChain<CIDInputCalcNumber>, 21411, (21409, 21410), "+-");
RV_ITEM(CRvSITE_Z02900_00290, CRvChain<CIDInputCalcNumber>, 21412, (21408, 21411), "++");
RV_ITEM(CRvSITE_Z02900_00320, CRvChain<CIDInputCalcNumber>, 21415, (21413, 21414), "+-");
RV_ITEM(CRvSITE_Z02900_00350, CRvChain<CIDInputCalcNumber>, 21418, (21416, 21417), "+-");
RV_ITEM(CRvSITE_Z02900_00390, CRvChain<CIDInputCalcNumber>, 21422, (21420, 21421), "+-");
RV_ITEM(CRvSITE_Z02900_00430, CRvChain<CIDInputCalcNumber>, 21426, (21424, 21425), "+-");
RV_ITEM(CRvSITE_Z02900_00440, CRvChain<CIDInputCalcNumber>, 21427, (21412, 21415, 21418, 21422, 21426), "+++++");
RV_ITEM(CRvSITE_Z02900_00480, CRvChain<CIDInputCalcNumber>, 21431, (21429, 21430), "++");
RV_ITEM(CRvSITE_Z02900_00510, CRvChain<CIDInputCalcNumber>, 21434, (21432, 21433), "++");
RV_ITEM(CRvSITE_Z02900_00540, CRvChain<CIDInputCalcNumber>, 21437, (21435, 21436), "++");
RV_ITEM(CRvSITE_Z02900_00550, CRvChain<CIDInputCalcNumber>, 21438, (21431, 21432, 21437), "++-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z02900_00560, CRvChain<CIDInputCalcNumber>, 21439, (21428, 21438), "+-", RvFloorAtZero);

// --- the tax accountant's lines -----------------------------------------------------------------------

RV_ITEM(CRvSITE_Z02900_00570_Prn, CRvGatedCopy<CIDCalcString>, 21440, (1050, 191));
RV_ITEM(CRvSITE_Z02900_00580_Prn, CRvGatedCopy<CIDCalcString>, 21441, (1050, 192));
RV_ITEM(CRvSITE_Z02900_00590_Prn, CRvGatedCopy<CIDCalcString>, 21442, (1050, 193));
RV_ITEM(CRvSITE_Z02900_00600_Prn, CRvGatedCopy<CIDCalcString>, 21443, (1051, 183));

}  // namespace

RV_MAKE(21375, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21396, CCmxIDGroupDate, RV_ID(21397), RV_ID(21398), RV_ID(21399), RV_ID(21400))
RV_MAKE(21397, CCmxIDInputGengo, 0)
RV_MAKE(21401, CCmxIDGroupDate, RV_ID(21402), RV_ID(21403), RV_ID(21404), RV_ID(21405))
RV_MAKE(21402, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_Z029/SITE_Z02900.items.inc"
