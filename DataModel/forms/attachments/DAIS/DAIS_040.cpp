// The insurance-premium certificates ("社会保険料等に係る控除証明書等の記載事項",
// sheet kind 3040, and "社会保険料等に係る控除証明書等", 3041): the deductible
// premiums of the year by kind, each the part already on the salary and pension
// withholding slips plus the certificates entered as rows of the kind's detail
// table; the three small-business mutual-aid amounts stand as single items.
#include "DataModel/forms/attachments/DAIS/RvDaisSheetLock.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvSlipEarthquake.h"

#include "idlib/CmxIDFunctions.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// --- the row codes ------------------------------------------------------------------------------------

// The single record (table number 1) holds input as soon as one of the three
// mutual-aid amounts is entered.
RV_ITEM(CRvDAIS_040_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17790, (17812, 17813, 17814), -1, 17817, 17789);

// The nine detail tables (table numbers 2 to 10): the text and the amount of
// a row are its input; each table has its own counter.
RV_ITEM(CRvDAIS_040_Meisai_Syakai_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17792, (17843, 17844, 17847), 17847, 17845, 17791);
RV_ITEM(CRvDAIS_040_Meisai_Sonota_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17794, (17848, 17849, 17852), 17852, 17850, 17793);
RV_ITEM(CRvDAIS_040_Meisai_ShinSeimei_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17796, (17853, 17854, 17857), 17857, 17855, 17795);
RV_ITEM(CRvDAIS_040_Meisai_Ippan_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17798, (17858, 17859, 17862), 17862, 17860, 17797);
RV_ITEM(CRvDAIS_040_Meisai_ShinNenkin_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17800, (17863, 17864, 17867), 17867, 17865, 17799);
RV_ITEM(CRvDAIS_040_Meisai_Nenkin_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17802, (17868, 17869, 17872), 17872, 17870, 17801);
RV_ITEM(CRvDAIS_040_Meisai_Kaigo_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17804, (17873, 17874, 17877), 17877, 17875, 17803);
RV_ITEM(CRvDAIS_040_Meisai_Jisin_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17806, (17878, 17879, 17882), 17882, 17880, 17805);
RV_ITEM(CRvDAIS_040_Meisai_Songai_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17808, (17883, 17884, 17887), 17887, 17885, 17807);

// The detail rows: text, amount, row code and row number.
RV_GROUP(CRvDAIS_040_Meisai_Syakai_Struct, 17847, (17843, 17844, 17845, 17846));
RV_GROUP(CRvDAIS_040_Meisai_Sonota_Struct, 17852, (17848, 17849, 17850, 17851));
RV_GROUP(CRvDAIS_040_Meisai_ShinSeimei_Struct, 17857, (17853, 17854, 17855, 17856));
RV_GROUP(CRvDAIS_040_Meisai_Ippan_Struct, 17862, (17858, 17859, 17860, 17861));
RV_GROUP(CRvDAIS_040_Meisai_ShinNenkin_Struct, 17867, (17863, 17864, 17865, 17866));
RV_GROUP(CRvDAIS_040_Meisai_Nenkin_Struct, 17872, (17868, 17869, 17870, 17871));
RV_GROUP(CRvDAIS_040_Meisai_Kaigo_Struct, 17877, (17873, 17874, 17875, 17876));
RV_GROUP(CRvDAIS_040_Meisai_Jisin_Struct, 17882, (17878, 17879, 17880, 17881));
RV_GROUP(CRvDAIS_040_Meisai_Songai_Struct, 17887, (17883, 17884, 17885, 17886));

// --- the lock and the disable flags -------------------------------------------------------------------

RV_ITEM(CRvDAIS_040_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 17810, (17809));
RV_ITEM(CRvDAIS_040_DaisSheet_Lock, CRvDaisSheetLock, 17811, (375, 371), 3041, 3040);
RV_ITEM(CRvDAIS_041_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 17891, (17890));

// --- the parts from the slips -------------------------------------------------------------------------

bool SalarySlipsSelected() { return RvAxChkSinkokusyoKubun(3011) != 0; }

// Reads (375, 371, slip column): the sum of the column over every salary slip
// while the salary slips are selected, else null.
class CRvDaisSalarySlipSum : public CRvCalc<CIDCalcNumber> {
public:
    CRvDaisSalarySlipSum(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (SalarySlipsSelected())
            m_Value = CmxSum(ReadAt(2), 0, -1);
        return 1;
    }
};

// Social insurance from the slips: the premiums of the salary slips less
// their mutual-aid part, then the premiums of the pension slips while those
// are selected.
class CRvDAIS_040_10030 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 17826;
    static constexpr int kReads[] = {375, 371, 17585, 17586, 17776, -1};
    explicit CRvDAIS_040_10030(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (SalarySlipsSelected())
            m_Value = CmxSum(Id(17586), 0, -1) - CmxSum(Id(17585), 0, -1);
        if (RvAxChkSinkokusyoKubun(3031) != 0)
            m_Value += CmxSum(Id(17776), 0, -1);
        return 1;
    }
};

// Whether the earthquake premiums of the slips are unknown: no slip gives the
// premiums paid (17589) and some slip shows a deduction of 50,000 or more
// (17587), so that nothing of the slips can be taken over.
bool EarthquakePremiumsUnknown(int paid, int deduction, int group)
{
    const int rows = CIDObject::zGetArraySize(group);
    bool full = false;
    for (int row = 0; row < rows; ++row) {
        if (!CIDObject::zGetBCDValue(paid, row).IsNull())
            return false;
        if (CIDObject::zGetBCDValue(deduction, row) >= CCmxIsValueBCD("50000"))
            full = true;
    }
    return full;
}

// Earthquake premiums from the slips, unless a slip shows the full deduction
// while none gives the premiums paid: each slip's premiums paid where it
// gives them, else its earthquake deduction less its old long-term casualty
// part, summed over every slip.
class CRvDAIS_040_10190 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 17839;
    static constexpr int kReads[] = {375, 371, 17614, 17587, 17589, 17622, -1};
    explicit CRvDAIS_040_10190(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!SalarySlipsSelected() || EarthquakePremiumsUnknown(Id(17589), Id(17587), Id(17622)))
            return 1;
        m_Value = RvSlipEarthquakePremiums(Id(17589), Id(17587), Id(17614), CIDObject::zGetArraySize(Id(17622)));
        return 1;
    }
};

// The earthquake total: the part from the slips and the Jisin rows, null
// while the slips' part is null because their premiums are unknown.
class CRvDAIS_040_10200 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 17840;
    static constexpr int kReads[] = {375, 371, 17587, 17589, 17839, 17879, 17622, -1};
    explicit CRvDAIS_040_10200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const bool unknown = EarthquakePremiumsUnknown(Id(17589), Id(17587), Id(17622));
        if (SalarySlipsSelected() && unknown)
            return 1;
        m_Value = Num(17839) + CmxSum(Id(17879), 0, -1);
        return 1;
    }
};

// --- the totals by kind -------------------------------------------------------------------------------

RV_ITEM(CRvDAIS_040_00090, CRvChain<CIDCalcNumber>, 17815, (17812, 17813, 17814), "+++");
RV_ITEM(CRvDAIS_040_10080, CRvChain<CIDCalcNumber>, 17816, (17812, 17813, 17814, 17828), "++++");
RV_ITEM(CRvDAIS_040_10060, CRvChain<CIDCalcNumber>, 17827, (17826, 17844, 17849), "+SS");
RV_ITEM(CRvDAIS_040_10070, CRvDaisSalarySlipSum, 17828, (375, 371, 17585));
RV_ITEM(CRvDAIS_040_10090, CRvDaisSalarySlipSum, 17829, (375, 371, 17594));
RV_ITEM(CRvDAIS_040_10100, CRvChain<CIDCalcNumber>, 17830, (17829, 17854), "+S");
RV_ITEM(CRvDAIS_040_10110, CRvDaisSalarySlipSum, 17831, (375, 371, 17595));
RV_ITEM(CRvDAIS_040_10120, CRvChain<CIDCalcNumber>, 17832, (17831, 17859), "+S");
RV_ITEM(CRvDAIS_040_10130, CRvDaisSalarySlipSum, 17833, (375, 371, 17597));
RV_ITEM(CRvDAIS_040_10140, CRvChain<CIDCalcNumber>, 17834, (17833, 17864), "+S");
RV_ITEM(CRvDAIS_040_10150, CRvDaisSalarySlipSum, 17835, (375, 371, 17598));
RV_ITEM(CRvDAIS_040_10160, CRvChain<CIDCalcNumber>, 17836, (17835, 17869), "+S");
RV_ITEM(CRvDAIS_040_10170, CRvDaisSalarySlipSum, 17837, (375, 371, 17596));
RV_ITEM(CRvDAIS_040_10180, CRvChain<CIDCalcNumber>, 17838, (17837, 17874), "+S");
RV_ITEM(CRvDAIS_040_10210, CRvDaisSalarySlipSum, 17841, (375, 371, 17614));
RV_ITEM(CRvDAIS_040_10220, CRvChain<CIDCalcNumber>, 17842, (17841, 17884), "+S");

}  // namespace

// The row-code counters of the single record and of the nine tables, the
// column sums and the row numbers.
RV_MAKE(17789, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17791, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17793, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17795, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17797, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17799, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17801, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17803, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17805, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17807, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17818, CCmxIDAutoSum, 0, -1, RV_ID(17844))
RV_MAKE(17819, CCmxIDAutoSum, 0, -1, RV_ID(17854))
RV_MAKE(17820, CCmxIDAutoSum, 0, -1, RV_ID(17859))
RV_MAKE(17821, CCmxIDAutoSum, 0, -1, RV_ID(17864))
RV_MAKE(17822, CCmxIDAutoSum, 0, -1, RV_ID(17869))
RV_MAKE(17823, CCmxIDAutoSum, 0, -1, RV_ID(17874))
RV_MAKE(17824, CCmxIDAutoSum, 0, -1, RV_ID(17879))
RV_MAKE(17825, CCmxIDAutoSum, 0, -1, RV_ID(17884))
RV_MAKE(17846, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17851, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17856, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17861, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17866, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17871, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17876, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17881, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17886, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_040.items.inc"
