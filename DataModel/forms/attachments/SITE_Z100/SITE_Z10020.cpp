// The foreign tax credit statement for non-residents, second sheet: the
// proportional credit limits, the two local shares of the limit by the
// inhabitant-tax rates the filer's choice names, the credit totals, and the
// carry-over table of the three preceding years and the current year, whose
// differences are kept from going below 0 (the oldest year has none).
#include "DataModel/forms/kit/RvKit.h"

namespace {

// A proportional limit: the amount times the numerator, then divided by the
// divisor, the yen below dropped; null while the divisor is null or 0. The
// positions of the three in the read list are given.
class CRvZ100Limit : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ100Limit(const CRvIdMap& map, int id, const int* reads, int amount, int numerator, int divisor)
        : CRvCalc(map), m_Amount(amount), m_Numerator(numerator), m_Divisor(divisor)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD divisor = GetBCDValue(ReadAt(m_Divisor));
        if (divisor.IsNull() || divisor == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxRoundBCD(GetBCDValue(ReadAt(m_Amount)) * GetBCDValue(ReadAt(m_Numerator)) / divisor, 0,
                              CMX_ROUND_DOWN);
        return 1;
    }

private:
    int m_Amount, m_Numerator, m_Divisor;
};

// Reads (base, rate choice): the base at the rate of choice 1 or 2, the yen
// below dropped; null while the base is null or the choice is neither.
class CRvZ100LocalShare : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ100LocalShare(const CRvIdMap& map, int id, const int* reads, const char* rate1, const char* rate2)
        : CRvCalc(map), m_Rate1(rate1), m_Rate2(rate2)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD base = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD choice = GetBCDValue(ReadAt(1));
        if (base.IsNull() || choice.IsNull())
            return 1;
        const char* rate = choice == CCmxIsValueBCD(1) ? m_Rate1 : choice == CCmxIsValueBCD(2) ? m_Rate2 : nullptr;
        if (rate)
            m_Value = CmxRoundBCD(base * CCmxIsValueBCD(rate), 0, CMX_ROUND_DOWN);
        return 1;
    }

private:
    const char* m_Rate1;
    const char* m_Rate2;
};

RV_ITEM(CRvSITE_Z10020_00040, CRvZ100Limit, 20845, (20841, 20843, 20844), 0, 2, 1);
RV_ITEM(CRvSITE_Z10020_00080, CRvZ100Limit, 20846, (20843, 20844, 20842), 2, 1, 0);
RV_ITEM(CRvSITE_Z10020_00120, CRvZ100LocalShare, 20852, (20847, 20849), "0.12", "0.06");
RV_ITEM(CRvSITE_Z10020_00140, CRvZ100LocalShare, 20856, (20847, 20853), "0.18", "0.24");
RV_ITEM(CRvSITE_Z10020_00150, CRvChain<CIDInputCalcNumber>, 20857, (20847, 20848, 20852, 20856), "++++");
RV_ITEM(CRvSITE_Z10020_00200, CRvChain<CIDInputCalcNumber>, 20862, (20859, 20860, 20861), "+++");
RV_ITEM(CRvSITE_Z10020_01050, CRvChain<CIDInputCalcNumber>, 20875, (20871, 20873), "++");
RV_ITEM(CRvSITE_Z10020_01060, CRvChain<CIDInputCalcNumber>, 20876, (20872, 20874), "++");
RV_ITEM(CRvSITE_Z10020_00340, CRvChain<CIDInputCalcNumber>, 20890, (20888, 20889), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00370, CRvChain<CIDInputCalcNumber>, 20893, (20891, 20892), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00400, CRvChain<CIDInputCalcNumber>, 20896, (20894, 20895), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_01070, CRvChain<CIDInputCalcNumber>, 20897, (20891, 20894), "++");
RV_ITEM(CRvSITE_Z10020_01080, CRvChain<CIDInputCalcNumber>, 20898, (20892, 20895), "++");
RV_ITEM(CRvSITE_Z10020_01090, CRvChain<CIDInputCalcNumber>, 20899, (20893, 20896), "++");
RV_ITEM(CRvSITE_Z10020_00430, CRvChain<CIDInputCalcNumber>, 20902, (20900, 20901), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00470, CRvChain<CIDInputCalcNumber>, 20914, (20912, 20913), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00500, CRvChain<CIDInputCalcNumber>, 20917, (20915, 20916), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00530, CRvChain<CIDInputCalcNumber>, 20920, (20918, 20919), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_01100, CRvChain<CIDInputCalcNumber>, 20921, (20915, 20918), "++");
RV_ITEM(CRvSITE_Z10020_01110, CRvChain<CIDInputCalcNumber>, 20922, (20916, 20919), "++");
RV_ITEM(CRvSITE_Z10020_01120, CRvChain<CIDInputCalcNumber>, 20923, (20917, 20920), "++");
RV_ITEM(CRvSITE_Z10020_00560, CRvChain<CIDInputCalcNumber>, 20926, (20924, 20925), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00570, CRvChain<CIDInputCalcNumber>, 20931, (20869, 20888, 20912), "+++");
RV_ITEM(CRvSITE_Z10020_00580, CRvChain<CIDInputCalcNumber>, 20932, (20870, 20889, 20913), "+++");
RV_ITEM(CRvSITE_Z10020_00590, CRvChain<CIDInputCalcNumber>, 20933, (20890, 20914), "++");
RV_ITEM(CRvSITE_Z10020_00600, CRvChain<CIDInputCalcNumber>, 20934, (20871, 20891, 20915), "+++");
RV_ITEM(CRvSITE_Z10020_00610, CRvChain<CIDInputCalcNumber>, 20935, (20872, 20892, 20916), "+++");
RV_ITEM(CRvSITE_Z10020_00620, CRvChain<CIDInputCalcNumber>, 20936, (20893, 20917), "++");
RV_ITEM(CRvSITE_Z10020_00630, CRvChain<CIDInputCalcNumber>, 20937, (20873, 20894, 20918), "+++");
RV_ITEM(CRvSITE_Z10020_00640, CRvChain<CIDInputCalcNumber>, 20938, (20874, 20895, 20919), "+++");
RV_ITEM(CRvSITE_Z10020_00650, CRvChain<CIDInputCalcNumber>, 20939, (20896, 20920), "++");
RV_ITEM(CRvSITE_Z10020_00660, CRvChain<CIDInputCalcNumber>, 20940, (20931, 20934, 20937), "+++");
RV_ITEM(CRvSITE_Z10020_00670, CRvChain<CIDInputCalcNumber>, 20941, (20932, 20935, 20938), "+++");
RV_ITEM(CRvSITE_Z10020_00680, CRvChain<CIDInputCalcNumber>, 20942, (20933, 20936, 20939), "+++");
RV_ITEM(CRvSITE_Z10020_00690, CRvChain<CIDInputCalcNumber>, 20943, (20877, 20900, 20924), "+++");
RV_ITEM(CRvSITE_Z10020_00700, CRvChain<CIDInputCalcNumber>, 20944, (20878, 20901, 20925), "+++");
RV_ITEM(CRvSITE_Z10020_00710, CRvChain<CIDInputCalcNumber>, 20945, (20902, 20926), "++");
RV_ITEM(CRvSITE_Z10020_00740, CRvChain<CIDInputCalcNumber>, 20948, (20946, 20947), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00770, CRvChain<CIDInputCalcNumber>, 20951, (20949, 20950), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00800, CRvChain<CIDInputCalcNumber>, 20954, (20952, 20953), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00810, CRvChain<CIDInputCalcNumber>, 20955, (20946, 20949, 20952), "+++");
RV_ITEM(CRvSITE_Z10020_00820, CRvChain<CIDInputCalcNumber>, 20956, (20947, 20950, 20953), "+++");
RV_ITEM(CRvSITE_Z10020_00830, CRvChain<CIDInputCalcNumber>, 20957, (20955, 20956), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z10020_00860, CRvChain<CIDInputCalcNumber>, 20960, (20958, 20959), "+-", RvFloorAtZero);

}  // namespace

RV_MAKE(20849, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(20850, CCmxIDCalcFlag, RV_ID(20849), CCmxIsValueBCD(2), 0)
RV_MAKE(20851, CCmxIDCalcFlag, RV_ID(20849), CCmxIsValueBCD(1), 0)
RV_MAKE(20853, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(20854, CCmxIDCalcFlag, RV_ID(20853), CCmxIsValueBCD(2), 0)
RV_MAKE(20855, CCmxIDCalcFlag, RV_ID(20853), CCmxIsValueBCD(1), 0)
RV_MAKE(20864, CCmxIDGroupDate, RV_ID(20865), RV_ID(20866), RV_ID(20867), RV_ID(20868))
RV_MAKE(20865, CCmxIDInputGengo, 0)
RV_MAKE(20880, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(20881, CCmxIDCalcFlag, RV_ID(20880), CCmxIsValueBCD(1), 0)
RV_MAKE(20882, CCmxIDCalcFlag, RV_ID(20880), CCmxIsValueBCD(2), 0)
RV_MAKE(20883, CCmxIDGroupDate, RV_ID(20884), RV_ID(20885), RV_ID(20886), RV_ID(20887))
RV_MAKE(20884, CCmxIDInputGengo, 0)
RV_MAKE(20904, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(20905, CCmxIDCalcFlag, RV_ID(20904), CCmxIsValueBCD(1), 0)
RV_MAKE(20906, CCmxIDCalcFlag, RV_ID(20904), CCmxIsValueBCD(2), 0)
RV_MAKE(20907, CCmxIDGroupDate, RV_ID(20908), RV_ID(20909), RV_ID(20910), RV_ID(20911))
RV_MAKE(20908, CCmxIDInputGengo, 0)
RV_MAKE(20928, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(20929, CCmxIDCalcFlag, RV_ID(20928), CCmxIsValueBCD(1), 0)
RV_MAKE(20930, CCmxIDCalcFlag, RV_ID(20928), CCmxIsValueBCD(2), 0)

#include "DataModel/forms/attachments/SITE_Z100/SITE_Z10020.items.inc"
