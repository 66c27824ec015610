// The family-employee list attached to the return ("専従者一覧表(申告書[第二表]
// 別紙)"): the family employees of the return's second page copied row by
// row, with their salary total.
//
// The list is rebuilt from nothing on every calculation of its control. It
// holds every family employee unless the second page's choice 9534 is FALSE;
// then it holds the employees from the second on once there are three or
// more (a null choice gives the whole list). The printed individual numbers
// follow the print option 957; the input column keeps the number.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"

namespace {

RV_ITEM(CRvKUTE_SEN_00070, CRvRowSum, 14833, (14841));
RV_ITEM(CRvKUTE_SEN_00080_Prn, CRvGatedCopy<CRvRows<CIDCalcString>>, 14836, (957, 14835));
RV_GROUP(CRvKUTE_SEN_meisai_Struct, 14842, (14835, 14836, 14837, 14838, 14839, 14840, 14841));

// The employee rows (rows of 9617), each appended and then written column by
// column; a null source value is written as null.
class CRvKUTE_SEN_meisai_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 14843;
    static constexpr int kReads[] = {9534, 9617, 9612, 9611, 9613, 9614, 9615, 9616, -1};
    explicit CRvKUTE_SEN_meisai_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int n = RvRowCount(Id(9617));
        CRvListBuilder list(Id(14842));
        int start = 0;
        if (Flag(9534) == 0) {  // FALSE; a null choice is not FALSE
            if (n <= 2)
                return 1;
            start = 1;
        }
        for (int i = start; i < n; ++i) {
            const CCmxIsValueString number = TextAt(9612, i);
            const CCmxIsValueString name = TextAt(9611, i);
            const CCmxIsValueString born = RvSpacedEraDate(CIDObject::zGetDateValue(Id(9613), i));
            const CCmxIsValueString relation = TextAt(9614, i);
            const CCmxIsValueString work = TextAt(9615, i);
            const CCmxIsValueBCD salary = NumAt(9616, i);
            const int row = list.Append();
            if (row < 0)
                return 1;
            list.Text(Id(14835), row, number);
            list.Text(Id(14837), row, name);
            list.Text(Id(14838), row, born);
            list.Text(Id(14839), row, relation);
            list.Text(Id(14840), row, work);
            list.Amount(Id(14841), row, salary);
        }
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/KUTE_SEN/KUTE_SEN.items.inc"
