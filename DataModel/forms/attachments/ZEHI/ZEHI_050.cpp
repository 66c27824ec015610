// The prior-year comparison of the return's third sheet ("所得税申告書(第三表)
// 前期比較表", sheet kind 371, model RvZEHI_050 of group "ZEHI_050").
//
// This year's column copies the lines of the third sheet (the sheet of
// separately taxed income), whatever the layout of the return; last year's
// column (18960 to 19005) is plain input that no item reads. The heading
// holds the heading text and last year's date as on the first sheet's
// comparison.
#include "DataModel/forms/attachments/ZEHI/RvZEHI_Heading.h"
#include "DataModel/forms/kit/RvKit.h"

namespace {

// Reads (first, second): the first amount when it holds a value (0
// included), else the second, which may be null.
class CRvZEHIPairedCopy : public CRvCalc<CIDCalcNumber> {
public:
    CRvZEHIPairedCopy(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const int taken = CIDObject::zIsEmpty(ReadAt(0), 0) ? ReadAt(1) : ReadAt(0);
        m_Value = CIDObject::zGetBCDValue(taken, 0);
        return 1;
    }
};

// --- heading ----------------------------------------------------------------------------------

RV_ITEM(CRvZEHI_050_00020, CRvZEHIHeadingText, 18954, (2, 4));
RV_ITEM(CRvZEHI_050_00030, CRvZEHIPriorYearDate, 18955, (10), 18956, 18957, 18958, 18959);

// --- this year's column -----------------------------------------------------------------------

RV_ITEM(CRvZEHI_050_00530, CRvCopy<CIDCalcNumber>, 19006, (9719));
RV_ITEM(CRvZEHI_050_00540, CRvCopy<CIDCalcNumber>, 19007, (9720));
RV_ITEM(CRvZEHI_050_00550, CRvCopy<CIDCalcNumber>, 19008, (9721));
RV_ITEM(CRvZEHI_050_00560, CRvCopy<CIDCalcNumber>, 19009, (9722));
RV_ITEM(CRvZEHI_050_00570, CRvCopy<CIDCalcNumber>, 19010, (9723));
RV_ITEM(CRvZEHI_050_00580, CRvCopy<CIDCalcNumber>, 19011, (9724));
RV_ITEM(CRvZEHI_050_00590, CRvCopy<CIDCalcNumber>, 19012, (9725));
RV_ITEM(CRvZEHI_050_00600, CRvCopy<CIDCalcNumber>, 19013, (9726));
RV_ITEM(CRvZEHI_050_00610, CRvCopy<CIDCalcNumber>, 19014, (9727));
RV_ITEM(CRvZEHI_050_00620, CRvCopy<CIDCalcNumber>, 19015, (9728));
RV_ITEM(CRvZEHI_050_00630, CRvCopy<CIDCalcNumber>, 19016, (9729));
RV_ITEM(CRvZEHI_050_00640, CRvCopy<CIDCalcNumber>, 19017, (9730));
RV_ITEM(CRvZEHI_050_00650, CRvCopy<CIDCalcNumber>, 19018, (9731));
RV_ITEM(CRvZEHI_050_00660, CRvCopy<CIDCalcNumber>, 19019, (9732));
RV_ITEM(CRvZEHI_050_00670, CRvCopy<CIDCalcNumber>, 19020, (9733));
RV_ITEM(CRvZEHI_050_00680, CRvCopy<CIDCalcNumber>, 19021, (9734));

// Lines of which the third sheet keeps two amounts and fills at most one.
RV_ITEM(CRvZEHI_050_00690, CRvZEHIPairedCopy, 19022, (9736, 9735));
RV_ITEM(CRvZEHI_050_00700, CRvZEHIPairedCopy, 19023, (9740, 9739));
RV_ITEM(CRvZEHI_050_00710, CRvZEHIPairedCopy, 19024, (9744, 9743));
RV_ITEM(CRvZEHI_050_00720, CRvZEHIPairedCopy, 19025, (9748, 9747));
RV_ITEM(CRvZEHI_050_00730, CRvZEHIPairedCopy, 19026, (9752, 9751));
RV_ITEM(CRvZEHI_050_00740, CRvZEHIPairedCopy, 19027, (9756, 9755));

RV_ITEM(CRvZEHI_050_00750, CRvCopy<CIDCalcNumber>, 19028, (9759));
RV_ITEM(CRvZEHI_050_00760, CRvCopy<CIDCalcNumber>, 19029, (9760));
RV_ITEM(CRvZEHI_050_00770, CRvCopy<CIDCalcNumber>, 19030, (9761));
RV_ITEM(CRvZEHI_050_00780, CRvCopy<CIDCalcNumber>, 19031, (9767));
RV_ITEM(CRvZEHI_050_00790, CRvCopy<CIDCalcNumber>, 19032, (9775));
RV_ITEM(CRvZEHI_050_00800, CRvCopy<CIDCalcNumber>, 19033, (9781));
RV_ITEM(CRvZEHI_050_00810, CRvCopy<CIDCalcNumber>, 19034, (9784));
RV_ITEM(CRvZEHI_050_00820, CRvCopy<CIDCalcNumber>, 19035, (9787));
RV_ITEM(CRvZEHI_050_00830, CRvCopy<CIDCalcNumber>, 19036, (9790));
RV_ITEM(CRvZEHI_050_00840, CRvCopy<CIDCalcNumber>, 19037, (9793));
RV_ITEM(CRvZEHI_050_00850, CRvCopy<CIDCalcNumber>, 19038, (9795));
RV_ITEM(CRvZEHI_050_00860, CRvCopy<CIDCalcNumber>, 19039, (9796));
RV_ITEM(CRvZEHI_050_00870, CRvCopy<CIDCalcNumber>, 19040, (9797));
RV_ITEM(CRvZEHI_050_00880, CRvCopy<CIDCalcNumber>, 19041, (9798));
RV_ITEM(CRvZEHI_050_00890, CRvCopy<CIDCalcNumber>, 19042, (9799));
RV_ITEM(CRvZEHI_050_00900, CRvCopy<CIDCalcNumber>, 19043, (9800));
RV_ITEM(CRvZEHI_050_00910, CRvCopy<CIDCalcNumber>, 19044, (9801));
RV_ITEM(CRvZEHI_050_00920, CRvCopy<CIDCalcNumber>, 19045, (9802));
RV_ITEM(CRvZEHI_050_00930, CRvCopy<CIDCalcNumber>, 19046, (9803));
RV_ITEM(CRvZEHI_050_00940, CRvCopy<CIDCalcNumber>, 19047, (9831));
RV_ITEM(CRvZEHI_050_00950, CRvCopy<CIDCalcNumber>, 19048, (9832));
RV_ITEM(CRvZEHI_050_00960, CRvCopy<CIDCalcNumber>, 19049, (9833));
RV_ITEM(CRvZEHI_050_00970, CRvCopy<CIDCalcNumber>, 19050, (9834));
RV_ITEM(CRvZEHI_050_00980, CRvCopy<CIDCalcNumber>, 19051, (9835));

}  // namespace

// --- generic items ----------------------------------------------------------------------------

RV_MAKE(18956, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/ZEHI/ZEHI_050.items.inc"
