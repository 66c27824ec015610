// The statement of inheritance tax added to the acquisition cost of
// inherited property, 2014 version ("相続財産の取得費加算の計算明細書
// (平成26年1月1日以後用)", sheet kind 7058): the head copies the address, page
// rows work out the page's own addition, land rows are input only, and each
// other-asset row takes its share of the tax of the page it is printed on,
// three rows to a page.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"

namespace {

// The detail-sheet kind of the other-asset rows (three lines a page).
inline constexpr int kZ05800DetailKind = 212;

RV_ITEM(CRvSITE_Z05800_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 23094, (23093));
RV_ITEM(CRvSITE_Z05800_00010, CRvCopy<CIDInputCalcString>, 23095, (194));
RV_ITEM(CRvSITE_Z05800_00020, CRvCopy<CIDInputCalcString>, 23096, (195));

// The page addition: 23113 times the difference 23110 - 23111, divided by
// the divisor 23112, cut to whole yen once at the end. The subtraction comes
// first, the product next, the division last; null while the divisor is
// null or 0.
class CRvSITE_Z05800_00300 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 23114;
    static constexpr int kReads[] = {23112, 23113, 23110, 23111, -1};
    explicit CRvSITE_Z05800_00300(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD divisor = Num(23112);
        if (divisor.IsNull() || divisor == CCmxIsValueBCD(0))
            return 1;
        const CCmxIsValueBCD difference = Num(23110) - Num(23111);
        m_Value = CmxRoundBCD(Num(23113) * difference / divisor, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

RV_ITEM(CRvSITE_Z05800_00320, CRvChain<CRvRows<CIDInputCalcNumber>>, 23116, (23114, 23115), "+-");

// The addition of an other-asset row: the tax amount of its page times the
// row's amount, divided by the page's divisor, cut to whole yen. Row r is
// printed on page r / 3 and reads that page row; null while the row's amount
// is null, or the page's divisor is null or 0 (a page row that does not
// exist reads null).
class CRvSITE_Z05800_00410 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 23144;
    static constexpr int kReads[] = {23140, 23117, 23118, -1};
    explicit CRvSITE_Z05800_00410(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = Num(23140);
        const int lines = RvxGetMeisaiNumberOfLinesOnPage(kZ05800DetailKind);
        if (amount.IsNull() || lines < 1)
            return 1;
        const int page = (GetIdx() < 0 ? 0 : GetIdx()) / lines;
        const CCmxIsValueBCD divisor = NumAt(23117, page);
        if (divisor.IsNull() || divisor == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxRoundBCD(NumAt(23118, page) * amount / divisor, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// The transfer date of a land row under its own name; its parts follow the
// date's rows, the era name of the two-kanji form.
RV_ITEM(CRvSITE_Z05800_JotoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23125, (), 23126, 23127, 23128, 23129);
RV_ITEM(CRvSITE_Z05800_00220, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23126, (), 23125, 0);
RV_ITEM(CRvSITE_Z05800_00230, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23127, (), 23125);
RV_ITEM(CRvSITE_Z05800_00240, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23128, (), 23125);
RV_ITEM(CRvSITE_Z05800_00250, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23129, (), 23125);

RV_GROUP(CRvSITE_Z05800_Page_Struct, 23120, (23110, 23111, 23112, 23113, 23114, 23115, 23116, 23117, 23118, 23119));
RV_GROUP(CRvSITE_Z05800_TochiMeisai_Struct, 23132, (23121, 23122, 23123, 23124, 23125, 23130, 23131));
RV_GROUP(CRvSITE_Z05800_SonotaMeisai_Struct, 23146,
         (23133, 23134, 23135, 23136, 23137, 23138, 23139, 23141, 23142, 23143, 23140, 23144, 23145));

}  // namespace

RV_MAKE(23099, CCmxIDGroupDate, RV_ID(23100), RV_ID(23101), RV_ID(23102), RV_ID(23103))
RV_MAKE(23100, CCmxIDInputGengo, 0)
RV_MAKE(23104, CCmxIDGroupDate, RV_ID(23105), RV_ID(23106), RV_ID(23107), RV_ID(23108))
RV_MAKE(23105, CCmxIDInputGengo, 0)
RV_MAKE(23119, CCmxIDGrowAutoNumber, 0)
RV_MAKE(23124, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23131, CCmxIDGrowAutoNumber, 0)
RV_MAKE(23137, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23139, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23145, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z05800/SITE_Z05800.items.inc"
