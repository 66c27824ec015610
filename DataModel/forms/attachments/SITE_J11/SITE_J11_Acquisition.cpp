// Sheet 1 of the housing-loan credit statement: the acquisition data of the
// dwelling, the land and the extension or renovation. Each section has its
// dates with their era marks, its price or cost less a deduction, its areas
// with their printed whole and decimal parts, and the taxpayer's share of it
// less a further deduction; the totals add the sections. The year-end
// balances set their columns against the net amounts 10927, 10932, 10935
// and 10940.
#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Rules.h"

namespace {

// --- the dwelling ---------------------------------------------------------------------------------

RV_ITEM(CRvSITE_J11_00120, CRvJ11Date, 10867, (), 10868, 10869, 10870, 10871);
RV_ITEM(CRvSITE_J11_00122, CRvJ11EraPart, 10868, ());
RV_ITEM(CRvSITE_J11_00124, CRvJ11YearPart, 10869, ());
RV_ITEM(CRvSITE_J11_00126, CRvJ11MonthPart, 10870, ());
RV_ITEM(CRvSITE_J11_00128, CRvJ11DayPart, 10871, ());
RV_ITEM(CRvSITE_J11_01060, CRvMark<CIDCalcBOOL>, 10872, (10868), 4);
RV_ITEM(CRvSITE_J11_01070, CRvMark<CIDCalcBOOL>, 10873, (10868), 5);
RV_ITEM(CRvSITE_J11_01370, CRvMark<CIDCalcBOOL>, 10879, (10875), 4);
RV_ITEM(CRvSITE_J11_01380, CRvMark<CIDCalcBOOL>, 10880, (10875), 5);
RV_ITEM(CRvSITE_J11_00130, CRvChain<CIDCalcNumber>, 10885, (10883, 10884), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_J11_00142_Prn, CRvJ11Whole, 11020, (10886));
RV_ITEM(CRvSITE_J11_00144_Prn, CRvJ11Decimals, 11021, (10886), 2, RvJ11Sign::Keep);
RV_ITEM(CRvSITE_J11_00152_Prn, CRvJ11Whole, 11022, (10887));
RV_ITEM(CRvSITE_J11_00154_Prn, CRvJ11Decimals, 11023, (10887), 2, RvJ11Sign::Keep);
RV_ITEM(CRvSITE_J11_00250, CRvJ11Share, 10925, (10885, 10924, 10923));
RV_ITEM(CRvSITE_J11_01230, CRvChain<CIDCalcNumber>, 10927, (10925, 10926), "+-", RvFloorAtZero);

// --- the land -------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_J11_00160, CRvJ11Date, 10888, (), 10889, 10890, 10891, 10892);
RV_ITEM(CRvSITE_J11_00162, CRvJ11EraPart, 10889, ());
RV_ITEM(CRvSITE_J11_00164, CRvJ11YearPart, 10890, ());
RV_ITEM(CRvSITE_J11_00166, CRvJ11MonthPart, 10891, ());
RV_ITEM(CRvSITE_J11_00168, CRvJ11DayPart, 10892, ());
RV_ITEM(CRvSITE_J11_01100, CRvMark<CIDCalcBOOL>, 10893, (10889), 4);
RV_ITEM(CRvSITE_J11_01110, CRvMark<CIDCalcBOOL>, 10894, (10889), 5);
RV_ITEM(CRvSITE_J11_00170, CRvChain<CIDCalcNumber>, 10897, (10895, 10896), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_J11_00182_Prn, CRvJ11Whole, 11024, (10898));
RV_ITEM(CRvSITE_J11_00184_Prn, CRvJ11Decimals, 11025, (10898), 2, RvJ11Sign::Keep);
RV_ITEM(CRvSITE_J11_00192_Prn, CRvJ11Whole, 11026, (10899));
RV_ITEM(CRvSITE_J11_00194_Prn, CRvJ11Decimals, 11027, (10899), 2, RvJ11Sign::Keep);
RV_ITEM(CRvSITE_J11_00280, CRvJ11Share, 10930, (10897, 10929, 10928));
RV_ITEM(CRvSITE_J11_01250, CRvChain<CIDCalcNumber>, 10932, (10930, 10931), "+-", RvFloorAtZero);

// --- the extension or renovation ------------------------------------------------------------------

RV_ITEM(CRvSITE_J11_00200, CRvJ11Date, 10900, (), 10901, 10902, 10903, 10904);
RV_ITEM(CRvSITE_J11_00202, CRvJ11EraPart, 10901, ());
RV_ITEM(CRvSITE_J11_00204, CRvJ11YearPart, 10902, ());
RV_ITEM(CRvSITE_J11_00206, CRvJ11MonthPart, 10903, ());
RV_ITEM(CRvSITE_J11_00208, CRvJ11DayPart, 10904, ());
RV_ITEM(CRvSITE_J11_01140, CRvMark<CIDCalcBOOL>, 10905, (10901), 4);
RV_ITEM(CRvSITE_J11_01150, CRvMark<CIDCalcBOOL>, 10906, (10901), 5);
RV_ITEM(CRvSITE_J11_01420, CRvMark<CIDCalcBOOL>, 10912, (10908), 4);
RV_ITEM(CRvSITE_J11_01430, CRvMark<CIDCalcBOOL>, 10913, (10908), 5);

// The net cost: the cost less its deduction; for the credit kinds 5 and 6
// (position of 11038) it counts only above 1,000,000 and is empty otherwise.
class CRvSITE_J11_00210 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10916;
    static constexpr int kReads[] = {10914, 10915, 11038, -1};
    explicit CRvSITE_J11_00210(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD net = Num(10914) - Num(10915);
        const int kind = Num(11038).GetInt();
        if (kind == 5 || kind == 6) {
            if (net > CCmxIsValueBCD("1000000"))
                m_Value = net;
        } else {
            m_Value = net;
        }
        return 1;
    }
};

RV_ITEM(CRvSITE_J11_01452_Prn, CRvJ11Whole, 10919, (10918));
RV_ITEM(CRvSITE_J11_01454_Prn, CRvJ11Decimals, 10920, (10918), 2, RvJ11Sign::Keep);
RV_ITEM(CRvSITE_J11_00320, CRvJ11Share, 10938, (10916, 10937, 10936));
RV_ITEM(CRvSITE_J11_01290, CRvChain<CIDCalcNumber>, 10940, (10938, 10939), "+-", RvFloorAtZero);

// --- the totals of the sections ---------------------------------------------------------------------

RV_ITEM(CRvSITE_J11_00290, CRvJ11ShareTotal, 10933, (10925, 10930, 10938));
RV_ITEM(CRvSITE_J11_01260, CRvJ11Total, 10934, (10925, 10926, 10931, 10939));
RV_ITEM(CRvSITE_J11_01270, CRvJ11Total, 10935, (10925, 10927, 10932, 10940));

}  // namespace

// The further dates of the dwelling and of the extension, each with its era.
RV_MAKE(10874, CCmxIDGroupDate, RV_ID(10875), RV_ID(10876), RV_ID(10877), RV_ID(10878))
RV_MAKE(10875, CCmxIDInputGengo, 0)
RV_MAKE(10907, CCmxIDGroupDate, RV_ID(10908), RV_ID(10909), RV_ID(10910), RV_ID(10911))
RV_MAKE(10908, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Acquisition.items.inc"
