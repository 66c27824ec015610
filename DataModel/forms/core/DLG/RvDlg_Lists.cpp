// The lists of the list dialogs: row groups whose members (plain repeating
// inputs, or inputs the factory makes with an initial value) gain and lose
// rows with them, the texts computed per line (the sheet number of D3470,
// the joined texts of D8180 and SD0010, the period of D8200), the line count
// of SD0010 and the first remark phrase of FD9010.
#include "DataModel/forms/core/DLG/RvDlgRows.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "platform/l10n/L10n.h"

namespace {

// --- row groups ---------------------------------------------------------------------------------------

RV_GROUP(CRvSIJotoDlg_D3470_Struct, 1980, (1977, 1978, 1979));
RV_GROUP(CRvDLG_D4570_00030_Struct, 2286, (2274, 2275, 2276, 2277, 2278, 2279, 2280, 2281, 2282, 2283, 2284, 2285));
RV_GROUP(CRvDLG_D4940_00030_Struct, 2488, (2481, 2482, 2483, 2484, 2485, 2486, 2487));
RV_GROUP(CRvDLG_D6220_00010_Struct, 2536, (2530, 2531, 2532, 2533, 2534, 2535));
RV_GROUP(CRvDLG_D6230_00010_Struct, 2543, (2538, 2539, 2540, 2541, 2542));
RV_GROUP(CRvDLG_D8010_00010_Struct, 2547, (2544, 2545, 2546));
// 2557 is a single item: as a member it keeps its one value whatever rows
// the group has.
RV_GROUP(CRvDLG_D8060_00010_Struct, 2560, (2557, 2558, 2559));
RV_GROUP(CRvDLG_D8080_00010_Struct, 2573, (2571, 2572));
RV_GROUP(CRvDLG_D8090_00100_Struct, 2585, (2580, 2581, 2582, 2583, 2584));
RV_GROUP(CRvDLG_D8120_00020_Struct, 2604, (2599, 2600, 2601, 2602, 2603));
RV_GROUP(CRvDLG_D8150_00010_Struct, 2626, (2619, 2620, 2621, 2622, 2623, 2624, 2625));
RV_GROUP(CRvDLG_D8180_00010_Struct, 2638, (2635, 2636, 2637));
RV_GROUP(CRvDLG_D8190_00010_Struct, 2642, (2640, 2641));
RV_GROUP(CRvDLG_D8200_Struct, 2657, (2644, 2645, 2646, 2647, 2648, 2649, 2650, 2651, 2652, 2653, 2654, 2655, 2656));
RV_GROUP(CRvDLG_KD0010_00010_Struct, 2865, (2862, 2863, 2864));
RV_GROUP(CRvDLG_SD0010_Struct, 2839, (2826, 2827, 2828, 2829, 2830, 2831, 2832, 2833, 2834, 2835, 2836, 2837, 2838));
RV_GROUP(CRvDLG_SD0020_00030_Struct, 2845, (2843, 2844));
RV_GROUP(CRvDLG_SD0050_00010_Struct, 2861, (2858, 2859, 2860));
RV_GROUP(CRvDLG_ZD0020_Struct, 2882, (2880, 2881));
RV_GROUP(CRvxTorikomiDlg_Struct, 2877, (2867, 2868, 2869, 2870, 2871, 2872, 2873, 2874, 2875, 2876));

// --- texts of a line ------------------------------------------------------------------------------------

// The sheet number of a line of D3470: "提出 3枚のうちの 2" for the second of
// three lines. The localised text is used only when it takes the same
// arguments as the default.
class CRvSIJotoDlg_D3470_No : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 1977;
    static constexpr int kReads[] = {1980, -1};
    explicit CRvSIJotoDlg_D3470_No(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CString format = L10nGetFormatByKey("D3470_LIST_NO", "提出%2d枚のうちの%2d");
        CString text;
        text.Format(format.GetString(), RvDlgRowCount(Id(1980)), GetIdx() + 1);
        m_Value = text;
        return 1;
    }
};

RV_ITEM(CRvDLG_D8180_00010_List, CRvETaxText<CRvRows<CIDCalcString>>, 2635, (2636, 2637), RvETax::Join);
RV_ITEM(CRvDLG_SD0010_AddressView, CRvETaxText<CRvRows<CIDCalcString>>, 2833, (2831, 2832), RvETax::Join);

// The period of a line of D8200, "R06･04･01～R07･03･31"; null unless both
// dates are set.
class CRvDLG_D8200_Kikan : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 2649;
    static constexpr int kReads[] = {2647, 2648, -1};
    explicit CRvDLG_D8200_Kikan(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueFmDate from = Date(2647);
        const CCmxIsValueFmDate to = Date(2648);
        if (from.IsNull() || to.IsNull())
            return 1;
        m_Value = from.GetFormat("WYY･MM･DD", 1, 1, 0) + "～" + to.GetFormat("WYY･MM･DD", 1, 1, 0);
        return 1;
    }
};

// --- single texts ---------------------------------------------------------------------------------------

// The line count of SD0010, "件数：3件"; null without lines.
class CRvDLG_SD0010_00010 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 2825;
    static constexpr int kReads[] = {2839, -1};
    explicit CRvDLG_SD0010_00010(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int lines = RvDlgRowCount(Id(2839));
        if (lines > 0) {
            CString text;
            text.Format("件数：%d件", lines);
            m_Value = text;
        }
        return 1;
    }
};

RV_ITEM(CRvDLG_FD9010_00010_List, CRvListText<CIDCalcString>, 2818, (), RvxGetTokkiTeikeibunString);

}  // namespace

// Members that start with a value: flags FALSE, numbers 0 (the line number
// of SD0010 at 1), and the single number 2557 at 0.
RV_MAKE(2481, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2485, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2486, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2487, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2533, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2534, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2535, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2540, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2541, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2542, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2557, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2600, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2622, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2623, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2624, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2625, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2826, CCmxIDGrowInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(2860, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2864, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))

// Plain dialog values, made with their initial values.
RV_MAKE(1985, CCmxIDGroupDate, RV_ID(1986), RV_ID(1987), RV_ID(1988), RV_ID(1989))
RV_MAKE(1986, CCmxIDInputGengo, 0)
RV_MAKE(1990, CCmxIDGroupDate, RV_ID(1991), RV_ID(1992), RV_ID(1993), RV_ID(1994))
RV_MAKE(1991, CCmxIDInputGengo, 0)
RV_MAKE(2300, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2375, CCmxIDGroupDate, RV_ID(2376), RV_ID(2377), RV_ID(2378), RV_ID(2379))
RV_MAKE(2376, CCmxIDInputGengo, 0)
RV_MAKE(2380, CCmxIDGroupDate, RV_ID(2381), RV_ID(2382), RV_ID(2383), RV_ID(2384))
RV_MAKE(2381, CCmxIDInputGengo, 0)
RV_MAKE(2594, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(2595, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2629, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2630, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2631, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2632, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2633, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2634, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2639, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2661, CCmxIDGroupDate, RV_ID(2662), RV_ID(2663), RV_ID(2664), RV_ID(2665))
RV_MAKE(2662, CCmxIDInputGengo, 0)
RV_MAKE(2666, CCmxIDGroupDate, RV_ID(2667), RV_ID(2668), RV_ID(2669), RV_ID(2670))
RV_MAKE(2667, CCmxIDInputGengo, 0)
RV_MAKE(2672, CCmxIDGroupDate, RV_ID(2673), RV_ID(2674), RV_ID(2675), RV_ID(2676))
RV_MAKE(2673, CCmxIDInputGengo, 0)
RV_MAKE(2677, CCmxIDGroupDate, RV_ID(2678), RV_ID(2679), RV_ID(2680), RV_ID(2681))
RV_MAKE(2678, CCmxIDInputGengo, 0)
RV_MAKE(2683, CCmxIDGroupDate, RV_ID(2684), RV_ID(2685), RV_ID(2686), RV_ID(2687))
RV_MAKE(2684, CCmxIDInputGengo, 0)
RV_MAKE(2688, CCmxIDGroupDate, RV_ID(2689), RV_ID(2690), RV_ID(2691), RV_ID(2692))
RV_MAKE(2689, CCmxIDInputGengo, 0)
RV_MAKE(2819, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2841, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(2842, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2846, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2849, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2883, CCmxIDGroupDate, RV_ID(2884), RV_ID(2885), RV_ID(2886), RV_ID(2887))
RV_MAKE(2884, CCmxIDInputGengo, 0)

#include "DataModel/forms/core/DLG/RvDlg_Lists.items.inc"
