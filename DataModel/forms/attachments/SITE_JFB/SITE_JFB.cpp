// The statement of real-estate numbers for transfer special measures ("譲渡
// 所得の特例適用の不動産番号等の明細書", sheet kind 500): the header's address and
// telephone by the jurisdiction basis; its detail rows and sheet rows are
// entered.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// The domicile's address and telephone for the basis "住所" (code 0), those
// of the residence or business place for any other basis, an empty one
// included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kAddressPicks[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

RV_ITEM(CRvSITE_JFB_00020, CRvByCode<CIDInputCalcString>, 13853, (19, 29, 51), AddressBasis, kAddressPicks);
RV_ITEM(CRvSITE_JFB_00030, CRvByCode<CIDInputCalcString>, 13854, (19, 30, 52), AddressBasis, kAddressPicks);
RV_ITEM(CRvSITE_JFB_00060, CRvByCode<CIDInputCalcString>, 13855, (19, 38, 54), AddressBasis, kAddressPicks);

// The second and third telephone parts of the same place joined "second-
// third": a missing part leaves the hyphen; null while both are null.
class CRvSITE_JFB_00070 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 13856;
    static constexpr int kReads[] = {19, 39, 40, 55, 56, -1};
    explicit CRvSITE_JFB_00070(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool domicile = RvxGetKankatuKubunSentaku(Id(19), 0) == 0;
        const CCmxIsValueString second = Text(domicile ? 39 : 55);
        const CCmxIsValueString third = Text(domicile ? 40 : 56);
        m_Value = CCmxIsValueString();
        if (second.IsNull() && third.IsNull())
            return 1;
        CString text;
        if (!second.IsNull())
            text += second;
        text += "-";
        if (!third.IsNull())
            text += third;
        m_Value = CCmxIsValueString(text);
        return 1;
    }
};

RV_GROUP(CRvSITE_JFB_Meisai_Struct, 13877,
         (13857, 13858, 13859, 13860, 13861, 13862, 13863, 13864, 13865, 13866, 13867, 13868, 13869, 13870, 13871,
          13872, 13873, 13874, 13875, 13876));
RV_GROUP(CRvSITE_JFB_Page_Struct, 13882, (13878, 13879, 13880, 13881));

}  // namespace

RV_MAKE(13857, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13858, CCmxIDGrowCalcFlag, RV_ID(13857), CCmxIsValueBCD(1), 0)
RV_MAKE(13859, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13860, CCmxIDGrowCalcFlag, RV_ID(13859), CCmxIsValueBCD(1), 0)
RV_MAKE(13861, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13862, CCmxIDGrowCalcFlag, RV_ID(13861), CCmxIsValueBCD(1), 0)
RV_MAKE(13863, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13864, CCmxIDGrowCalcFlag, RV_ID(13863), CCmxIsValueBCD(1), 0)
RV_MAKE(13869, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13870, CCmxIDGrowCalcFlag, RV_ID(13869), CCmxIsValueBCD(1), 0)
RV_MAKE(13871, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13872, CCmxIDGrowCalcFlag, RV_ID(13871), CCmxIsValueBCD(1), 0)
RV_MAKE(13876, CCmxIDGrowAutoNumber, 0)
RV_MAKE(13881, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_JFB/SITE_JFB.items.inc"
