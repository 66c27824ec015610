// The machinery credit statement of the specified reconstruction industry
// areas ("特定復興産業集積区域の機械等取得の特別控除の明細書", sheet kind 7054): two
// tables of rows; a detail row's choice gives the texts of its law and
// article.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The law and the article of each choice, as printed: the digits "10"
// single-byte, the "２" full-width.
struct RvZ054Law {
    const char* law;
    const char* article;
};
inline constexpr RvZ054Law kZ054Laws[] = {
    {"震災特例法", "第10条"},     {"震災特例法", "第10条の２"},     {"震災特例法", "第10条の２の２"},
    {"旧震災特例法", "第10条"}, {"旧震災特例法", "第10条の２"}, {"旧震災特例法", "第10条の２の２"},
};

// Reads (choice) of the own row: the law's text (law true) or the
// article's text of choice 1 to 6 read as a whole number; null for any
// other choice.
class CRvZ054LawText : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvZ054LawText(const CRvIdMap& map, int id, const int* reads, bool law) : CRvCalc(map), m_Law(law)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int choice = GetBCDValue(ReadAt(0)).GetInt();
        if (choice >= 1 && choice <= 6) {
            const RvZ054Law& row = kZ054Laws[choice - 1];
            m_Value = CCmxIsValueString(m_Law ? row.law : row.article);
        }
        return 1;
    }

private:
    bool m_Law;
};

RV_ITEM(CRvSITE_Z05400_00800, CRvZ054LawText, 22409, (22408), true);
RV_ITEM(CRvSITE_Z05400_00810, CRvZ054LawText, 22410, (22408), false);

// The parts of the row dates follow their date's rows.
RV_ITEM(CRvSITE_Z05400_22362, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22362, (), 22361, 0);
RV_ITEM(CRvSITE_Z05400_22363, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22363, (), 22361);
RV_ITEM(CRvSITE_Z05400_22364, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22364, (), 22361);
RV_ITEM(CRvSITE_Z05400_22365, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22365, (), 22361);
RV_ITEM(CRvSITE_Z05400_22369, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22369, (), 22368, 0);
RV_ITEM(CRvSITE_Z05400_22370, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22370, (), 22368);
RV_ITEM(CRvSITE_Z05400_22371, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22371, (), 22368);
RV_ITEM(CRvSITE_Z05400_22372, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22372, (), 22368);
RV_ITEM(CRvSITE_Z05400_22378, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22378, (), 22377, 0);
RV_ITEM(CRvSITE_Z05400_22379, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22379, (), 22377);
RV_ITEM(CRvSITE_Z05400_22380, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22380, (), 22377);
RV_ITEM(CRvSITE_Z05400_22381, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22381, (), 22377);
RV_ITEM(CRvSITE_Z05400_22387, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22387, (), 22386, 0);
RV_ITEM(CRvSITE_Z05400_22388, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22388, (), 22386);
RV_ITEM(CRvSITE_Z05400_22389, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22389, (), 22386);
RV_ITEM(CRvSITE_Z05400_22390, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22390, (), 22386);
RV_ITEM(CRvSITE_Z05400_22416, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22416, (), 22415, 0);
RV_ITEM(CRvSITE_Z05400_22417, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22417, (), 22415);
RV_ITEM(CRvSITE_Z05400_22418, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22418, (), 22415);
RV_ITEM(CRvSITE_Z05400_22419, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22419, (), 22415);
RV_ITEM(CRvSITE_Z05400_22421, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22421, (), 22420, 0);
RV_ITEM(CRvSITE_Z05400_22422, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22422, (), 22420);
RV_ITEM(CRvSITE_Z05400_22423, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22423, (), 22420);
RV_ITEM(CRvSITE_Z05400_22424, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22424, (), 22420);

RV_GROUP(CRvSITE_Z05400_Struct, 22407,
         (22348, 22349, 22350, 22351, 22352, 22353, 22354, 22355, 22356, 22357, 22358, 22359, 22360, 22361, 22366,
          22367, 22368, 22373, 22374, 22375, 22376, 22377, 22382, 22383, 22384, 22385, 22386, 22391, 22392, 22393,
          22394, 22395, 22396, 22397, 22398, 22399, 22400, 22401, 22402, 22403, 22404, 22405, 22406));
RV_GROUP(CRvSITE_Z05400_Meisai_Struct, 22427,
         (22408, 22409, 22410, 22411, 22412, 22413, 22414, 22415, 22420, 22425, 22426));

}  // namespace

RV_MAKE(22361, CCmxIDGrowGroupDate, RV_ID(22362), RV_ID(22363), RV_ID(22364), RV_ID(22365))
RV_MAKE(22368, CCmxIDGrowGroupDate, RV_ID(22369), RV_ID(22370), RV_ID(22371), RV_ID(22372))
RV_MAKE(22377, CCmxIDGrowGroupDate, RV_ID(22378), RV_ID(22379), RV_ID(22380), RV_ID(22381))
RV_MAKE(22386, CCmxIDGrowGroupDate, RV_ID(22387), RV_ID(22388), RV_ID(22389), RV_ID(22390))
RV_MAKE(22406, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22408, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22415, CCmxIDGrowGroupDate, RV_ID(22416), RV_ID(22417), RV_ID(22418), RV_ID(22419))
RV_MAKE(22420, CCmxIDGrowGroupDate, RV_ID(22421), RV_ID(22422), RV_ID(22423), RV_ID(22424))
RV_MAKE(22426, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z053/SITE_Z05400.items.inc"
