// The salaried person's specific expenditure statement ("給与所得者の特定支出に
// 関する明細書", sheet kind 7004, group "Z004X0Group"), first face: nine
// column totals over the page rows (first column less second), the sum of
// three of them capped at 650,000, the total of the seven results, and the
// comparison of that total with half of a difference of two entered amounts.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

inline constexpr RvProportion kHalf = {RvProportionOrder::ByRate, "0.5", 0, CMX_ROUND_DOWN};

// Reads (three column totals): null while their sum is null, 0 for a
// negative sum, else the sum up to 650,000.
class CRvSITE_Z00410_00560 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 20422;
    static constexpr int kReads[] = {20419, 20420, 20421, -1};
    explicit CRvSITE_Z00410_00560(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD sum = Num(20419) + Num(20420) + Num(20421);
        if (sum.IsNull())
            return 1;
        const CCmxIsValueBCD cap("650000");
        if (sum < CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = sum > cap ? cap : sum;
        return 1;
    }
};

RV_ITEM(CRvSITE_Z00410_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 20410, (20409));
RV_ITEM(CRvSITE_Z00410_00010, CRvCopy<CIDInputCalcString>, 20411, (194));
RV_ITEM(CRvSITE_Z00410_00020, CRvCopy<CIDInputCalcString>, 20412, (195));

// the nine column totals over every page row
RV_ITEM(CRvSITE_Z00410_00080, CRvChain<CIDInputCalcNumber>, 20413, (20431, 20432), "SM");
RV_ITEM(CRvSITE_Z00410_00680, CRvChain<CIDInputCalcNumber>, 20414, (20435, 20436), "SM");
RV_ITEM(CRvSITE_Z00410_00170, CRvChain<CIDInputCalcNumber>, 20415, (20444, 20445), "SM");
RV_ITEM(CRvSITE_Z00410_00210, CRvChain<CIDInputCalcNumber>, 20416, (20447, 20448), "SM");
RV_ITEM(CRvSITE_Z00410_00270, CRvChain<CIDInputCalcNumber>, 20417, (20451, 20452), "SM");
RV_ITEM(CRvSITE_Z00410_00350, CRvChain<CIDInputCalcNumber>, 20418, (20457, 20458), "SM");
RV_ITEM(CRvSITE_Z00410_00390, CRvChain<CIDInputCalcNumber>, 20419, (20460, 20461), "SM");
RV_ITEM(CRvSITE_Z00410_00450, CRvChain<CIDInputCalcNumber>, 20420, (20464, 20465), "SM");
RV_ITEM(CRvSITE_Z00410_00530, CRvChain<CIDInputCalcNumber>, 20421, (20470, 20471), "SM");

RV_ITEM(CRvSITE_Z00410_00570, CRvChain<CIDInputCalcNumber>, 20423,
        (20413, 20414, 20415, 20416, 20417, 20418, 20422), "+++++++");
RV_ITEM(CRvSITE_Z00410_00610, CRvChain<CIDInputCalcNumber>, 20427, (20425, 20426), "+-");
RV_ITEM(CRvSITE_Z00410_00620, CRvProportion<CIDInputCalcNumber>, 20428, (20427), kHalf);
RV_ITEM(CRvSITE_Z00410_00630, CRvChain<CIDInputCalcNumber>, 20429, (20423, 20428), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z00410_00640, CRvChain<CIDInputCalcNumber>, 20430, (20425, 20427, 20429), "+--");

RV_GROUP(CRvSITE_Z00410_Page_Struct, 20474,
         (20431, 20432, 20433, 20434, 20435, 20436, 20437, 20438, 20439, 20440, 20441, 20442, 20443, 20444, 20445,
          20446, 20447, 20448, 20449, 20450, 20451, 20452, 20453, 20454, 20455, 20456, 20457, 20458, 20459, 20460,
          20461, 20462, 20463, 20464, 20465, 20466, 20467, 20468, 20469, 20470, 20471, 20472, 20473));

}  // namespace

// The page rows' row number.
RV_MAKE(20473, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z004/SITE_Z00410.items.inc"
