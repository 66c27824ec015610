// The agricultural management reserve statement ("農業経営基盤強化準備金の
// 必要経費算入等に関する明細書", sheet kind 7033), printed in pages: each page row
// shows five rows of the first detail list, and its totals add the page's
// own entries to the sums of those five rows. The second detail list is
// input only.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// The detail-sheet kind of the first detail list (five lines a page).
inline constexpr int kZ033DetailKind = 194;

// A page total: the page row's own entry plus the sum of a detail item over
// the page's detail rows (page p holds rows n × p to n × p + n - 1, n the
// lines on a page). Reads give the own entry at position own and the
// detail item at position detail; by the amount rules the total is null only
// when both are.
class CRvZ033PageTotal : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ033PageTotal(const CRvIdMap& map, int id, const int* reads, int own, int detail)
        : CRvCalc(map), m_Own(own), m_Detail(detail)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const int page = GetIdx() < 0 ? 0 : GetIdx();
        const CCmxIsValueBCD own = CIDObject::zGetBCDValue(ReadAt(m_Own), page);
        CCmxIsValueBCD sum;
        const int n = RvxGetMeisaiNumberOfLinesOnPage(kZ033DetailKind);
        if (n > 0)
            sum = CmxSum(ReadAt(m_Detail), n * page, n * page + n);
        m_Value = own + sum;
        return 1;
    }

private:
    int m_Own, m_Detail;
};

RV_ITEM(CRvSITE_Z03300_00170, CRvChain<CRvRows<CIDInputCalcNumber>>, 21553, (21550, 21551, 21552), "+--");
RV_ITEM(CRvSITE_Z03300_00190, CRvCopy<CRvRows<CIDInputCalcNumber>>, 21529, (21528));
RV_ITEM(CRvSITE_Z03300_00200, CRvCopy<CRvRows<CIDInputCalcNumber>>, 21530, (21528));
RV_ITEM(CRvSITE_Z03300_00210, CRvZ033PageTotal, 21531, (21524, 21550), 0, 1);
RV_ITEM(CRvSITE_Z03300_00220, CRvCopy<CRvRows<CIDInputCalcNumber>>, 21532, (21525));
RV_ITEM(CRvSITE_Z03300_00230, CRvZ033PageTotal, 21533, (21526, 21551), 0, 1);
RV_ITEM(CRvSITE_Z03300_00240, CRvZ033PageTotal, 21534, (21527, 21552), 0, 1);
RV_ITEM(CRvSITE_Z03300_00250, CRvZ033PageTotal, 21535, (21553, 21529), 1, 0);
RV_ITEM(CRvSITE_Z03300_00340, CRvChain<CRvRows<CIDInputCalcNumber>>, 21540, (21537, 21538, 21539), "+++");

// The parts of the row dates follow their date's rows: the page's and the
// first list's eras of the two-kanji form, the second list's of the
// one-kanji form.
RV_ITEM(CRvSITE_Z03300_21520, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21520, (), 21519, 0);
RV_ITEM(CRvSITE_Z03300_21521, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21521, (), 21519);
RV_ITEM(CRvSITE_Z03300_21522, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21522, (), 21519);
RV_ITEM(CRvSITE_Z03300_21523, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21523, (), 21519);
RV_ITEM(CRvSITE_Z03300_21546, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21546, (), 21545, 0);
RV_ITEM(CRvSITE_Z03300_21547, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21547, (), 21545);
RV_ITEM(CRvSITE_Z03300_21548, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21548, (), 21545);
RV_ITEM(CRvSITE_Z03300_21549, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21549, (), 21545);
RV_ITEM(CRvSITE_Z03300_21558, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21558, (), 21557, 1);
RV_ITEM(CRvSITE_Z03300_21559, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21559, (), 21557);
RV_ITEM(CRvSITE_Z03300_21560, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21560, (), 21557);
RV_ITEM(CRvSITE_Z03300_21561, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21561, (), 21557);

RV_GROUP(CRvSITE_Z03300_Page_Struct, 21544,
         (21514, 21515, 21516, 21517, 21518, 21519, 21524, 21525, 21526, 21527, 21528, 21529, 21530, 21531, 21532,
          21533, 21534, 21535, 21536, 21537, 21538, 21539, 21540, 21541, 21542, 21543));
RV_GROUP(CRvSITE_Z03300_NougyouMeisai_Struct, 21555, (21545, 21550, 21551, 21552, 21553, 21554));
RV_GROUP(CRvSITE_Z03300_NinteiMeisai_Struct, 21565, (21556, 21557, 21562, 21563, 21564));

}  // namespace

RV_MAKE(21519, CCmxIDGrowGroupDate, RV_ID(21520), RV_ID(21521), RV_ID(21522), RV_ID(21523))
RV_MAKE(21543, CCmxIDGrowAutoNumber, 0)
RV_MAKE(21545, CCmxIDGrowGroupDate, RV_ID(21546), RV_ID(21547), RV_ID(21548), RV_ID(21549))
RV_MAKE(21554, CCmxIDGrowAutoNumber, 0)
RV_MAKE(21557, CCmxIDGrowGroupDate, RV_ID(21558), RV_ID(21559), RV_ID(21560), RV_ID(21561))
RV_MAKE(21564, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z033/SITE_Z03300.items.inc"
