// Sheet 2 of the housing-loan credit statement, the items that print: the
// year, the name lines of the sheet and of its two print copies, the 28
// credit amounts in the masked form of the sheet (the form prints the last
// two digits in advance), four dates with their era marks, a joined text,
// and the further case's amount behind its lock. The rest are plain entries
// that no calculation reads.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// The amount of item id masked: grouped, its last two digits cut off; null
// when nothing is left.
CCmxIsValueString RvJ12Masked(int id, int row) { return RvxGetCommaMaskString(CIDObject::zGetBCDValue(id, row), 2); }

// TRUE (1) while sheet 1's further case 11041 holds 0 or 2: the further
// case's amount 11230 cannot be entered then.
class CRvSITE_J12_ChofukuTekiyo_DisableFlag : public CRvCalc<CCmxIDCalcFlag> {
public:
    static constexpr int kId = 11115;
    static constexpr int kReads[] = {-1};
    explicit CRvSITE_J12_ChofukuTekiyo_DisableFlag(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, nullptr);
        Init(Id(11041), {0, 2});
    }
};

// The four texts 11238 to 11241 joined with single spaces, which always
// stand (an empty part counts as empty).
class CRvSITE_J12_00720 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 11242;
    static constexpr int kReads[] = {11238, 11239, 11240, 11241, -1};
    explicit CRvSITE_J12_00720(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueString space(" ");
        m_Value = Text(11238) + space + Text(11239) + space + Text(11240) + space + Text(11241);
        return 1;
    }
};

RV_ITEM(CRvSITE_J12_00002_Str, CRvFormat<CIDCalcString>, 11116, (12), "%02d");
RV_ITEM(CRvSITE_J12_00010_Prn, CRvGatedCopy<CIDCalcString>, 11117, (850, 4));
RV_ITEM(CRvSITE_J2P_00010_Prn, CRvGatedCopy<CIDCalcString>, 11245, (853, 4));
RV_ITEM(CRvSITE_J2J_00010_Prn, CRvGatedCopy<CIDCalcString>, 11246, (856, 4));

// --- the credit amounts, masked ------------------------------------------------------------------

RV_ITEM(CRvSITE_J12_00860_View, CRvHelper<CIDCalcString>, 11120, (11119), RvJ12Masked, RvItemArg(11119));
RV_ITEM(CRvSITE_J12_00770_View, CRvHelper<CIDCalcString>, 11122, (11121), RvJ12Masked, RvItemArg(11121));
RV_ITEM(CRvSITE_J12_00780_View, CRvHelper<CIDCalcString>, 11124, (11123), RvJ12Masked, RvItemArg(11123));
RV_ITEM(CRvSITE_J12_00360_View, CRvHelper<CIDCalcString>, 11126, (11125), RvJ12Masked, RvItemArg(11125));
RV_ITEM(CRvSITE_J12_00370_View, CRvHelper<CIDCalcString>, 11128, (11127), RvJ12Masked, RvItemArg(11127));
RV_ITEM(CRvSITE_J12_00760_View, CRvHelper<CIDCalcString>, 11131, (11130), RvJ12Masked, RvItemArg(11130));
RV_ITEM(CRvSITE_J12_00870_View, CRvHelper<CIDCalcString>, 11134, (11133), RvJ12Masked, RvItemArg(11133));
RV_ITEM(CRvSITE_J12_00790_View, CRvHelper<CIDCalcString>, 11136, (11135), RvJ12Masked, RvItemArg(11135));
RV_ITEM(CRvSITE_J12_00800_View, CRvHelper<CIDCalcString>, 11138, (11137), RvJ12Masked, RvItemArg(11137));
RV_ITEM(CRvSITE_J12_00880_View, CRvHelper<CIDCalcString>, 11141, (11140), RvJ12Masked, RvItemArg(11140));
RV_ITEM(CRvSITE_J12_00810_View, CRvHelper<CIDCalcString>, 11143, (11142), RvJ12Masked, RvItemArg(11142));
RV_ITEM(CRvSITE_J12_00820_View, CRvHelper<CIDCalcString>, 11145, (11144), RvJ12Masked, RvItemArg(11144));
RV_ITEM(CRvSITE_J12_00890_View, CRvHelper<CIDCalcString>, 11148, (11147), RvJ12Masked, RvItemArg(11147));
RV_ITEM(CRvSITE_J12_00740_View, CRvHelper<CIDCalcString>, 11150, (11149), RvJ12Masked, RvItemArg(11149));
RV_ITEM(CRvSITE_J12_00750_View, CRvHelper<CIDCalcString>, 11152, (11151), RvJ12Masked, RvItemArg(11151));
RV_ITEM(CRvSITE_J12_00340_View, CRvHelper<CIDCalcString>, 11154, (11153), RvJ12Masked, RvItemArg(11153));
RV_ITEM(CRvSITE_J12_00350_View, CRvHelper<CIDCalcString>, 11156, (11155), RvJ12Masked, RvItemArg(11155));
RV_ITEM(CRvSITE_J12_00730_View, CRvHelper<CIDCalcString>, 11159, (11158), RvJ12Masked, RvItemArg(11158));
RV_ITEM(CRvSITE_J12_00420_View, CRvHelper<CIDCalcString>, 11164, (11163), RvJ12Masked, RvItemArg(11163));
RV_ITEM(CRvSITE_J12_00450_View, CRvHelper<CIDCalcString>, 11168, (11167), RvJ12Masked, RvItemArg(11167));
RV_ITEM(CRvSITE_J12_00480_View, CRvHelper<CIDCalcString>, 11173, (11172), RvJ12Masked, RvItemArg(11172));
RV_ITEM(CRvSITE_J12_00510_View, CRvHelper<CIDCalcString>, 11177, (11176), RvJ12Masked, RvItemArg(11176));
RV_ITEM(CRvSITE_J12_00550_View, CRvHelper<CIDCalcString>, 11182, (11181), RvJ12Masked, RvItemArg(11181));
RV_ITEM(CRvSITE_J12_00900_View, CRvHelper<CIDCalcString>, 11185, (11184), RvJ12Masked, RvItemArg(11184));
RV_ITEM(CRvSITE_J12_00840_View, CRvHelper<CIDCalcString>, 11187, (11186), RvJ12Masked, RvItemArg(11186));
RV_ITEM(CRvSITE_J12_00850_View, CRvHelper<CIDCalcString>, 11189, (11188), RvJ12Masked, RvItemArg(11188));
RV_ITEM(CRvSITE_J12_00520_View, CRvHelper<CIDCalcString>, 11191, (11190), RvJ12Masked, RvItemArg(11190));
RV_ITEM(CRvSITE_J12_00830_View, CRvHelper<CIDCalcString>, 11194, (11193), RvJ12Masked, RvItemArg(11193));
// The further case's amount as presented, masked.
RV_ITEM(CRvSITE_J12_00270_Prn, CRvHelper<CIDCalcString>, 11233, (11231), RvJ12Masked, RvItemArg(11231));

// --- the era marks of the four dates ---------------------------------------------------------------

RV_ITEM(CRvSITE_J12_00576, CRvMark<CIDCalcBOOL>, 11201, (11197), 4);
RV_ITEM(CRvSITE_J12_00577, CRvMark<CIDCalcBOOL>, 11202, (11197), 5);
RV_ITEM(CRvSITE_J12_00586, CRvMark<CIDCalcBOOL>, 11208, (11204), 4);
RV_ITEM(CRvSITE_J12_00587, CRvMark<CIDCalcBOOL>, 11209, (11204), 5);
RV_ITEM(CRvSITE_J12_00596, CRvMark<CIDCalcBOOL>, 11215, (11211), 4);
RV_ITEM(CRvSITE_J12_00597, CRvMark<CIDCalcBOOL>, 11216, (11211), 5);
RV_ITEM(CRvSITE_J12_00606, CRvMark<CIDCalcBOOL>, 11222, (11218), 4);
RV_ITEM(CRvSITE_J12_00607, CRvMark<CIDCalcBOOL>, 11223, (11218), 5);

}  // namespace

// The four dates of the sheet with their eras.
RV_MAKE(11196, CCmxIDGroupDate, RV_ID(11197), RV_ID(11198), RV_ID(11199), RV_ID(11200))
RV_MAKE(11197, CCmxIDInputGengo, 0)
RV_MAKE(11203, CCmxIDGroupDate, RV_ID(11204), RV_ID(11205), RV_ID(11206), RV_ID(11207))
RV_MAKE(11204, CCmxIDInputGengo, 0)
RV_MAKE(11210, CCmxIDGroupDate, RV_ID(11211), RV_ID(11212), RV_ID(11213), RV_ID(11214))
RV_MAKE(11211, CCmxIDInputGengo, 0)
RV_MAKE(11217, CCmxIDGroupDate, RV_ID(11218), RV_ID(11219), RV_ID(11220), RV_ID(11221))
RV_MAKE(11218, CCmxIDInputGengo, 0)
// Check boxes of the sheet, unchecked at first.
RV_MAKE(11224, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(11225, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(11226, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(11228, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(11229, CIDInputBOOL, CCmxIsValueBOOL(0))
// The further case's amount, locked while 11115 holds 1, and its masked form.
RV_MAKE(11231, CCmxIDDisable, RV_ID(11115), RV_ID(11230), 1)
RV_MAKE(11232, CCmxIDAliasMaskNumber, RV_ID(11231), 2, 0, 0)

#include "DataModel/forms/attachments/SITE_J11/SITE_J12_Print.items.inc"
