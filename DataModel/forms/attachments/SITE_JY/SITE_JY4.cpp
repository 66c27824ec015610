// Page 4 of the land and building transfer breakdown (sheet kind 230): per
// property, the replacement assets and their payments with the replacement
// total, and the transfer income under replacement, by the expropriation
// choice (section 6-1) or by a ratio (section 6-2), with the ratio markers.
// The entries, totals and results are shown and read through wrappers (each
// just before its item); the rules below read the wrappers.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/forms/attachments/SITE_JY/SITE_JY_Kinds.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

namespace {

CString ExpropriationText(int position) { return RvxGetSyuuyouString(position); }

// The expropriation choice "収用代替" (code 0).
inline constexpr int kExpropriation = 0;

// The percentage of the ratio choice: codes 0 to 4 give 10, 20, 25, 30 and
// 40; no choice or one not listed (code -1) gives 20.
int Percentage(int code)
{
    switch (code) {
    case 0:
        return 10;
    case 2:
        return 25;
    case 3:
        return 30;
    case 4:
        return 40;
    default:
        return 20;
    }
}

CCmxIsValueBCD Floored(const CCmxIsValueBCD& value)
{
    return !value.IsNull() && value < CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : value;
}

bool IsNullOrZero(const CCmxIsValueBCD& value) { return value.IsNull() || value == CCmxIsValueBCD(0); }

// --- section 6-1 ----------------------------------------------------------------------------------------

// The proceeds F: for "収用代替" the page-2 proceeds less the transfer
// expenses and the replacement total, for any other choice the proceeds less
// the replacement total; raised to 0 when below, not rounded. Null while no
// income kind is chosen.
class CRvSITE_JY4_60460_Disable : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 13283;
    static constexpr int kReads[] = {13246, 13248, 12842, 13029, 13239, -1};
    explicit CRvSITE_JY4_60460_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvJyKindCode(Id(13246), GetIdx()) == kRvJyNotChosen)
            return 1;
        const CCmxIsValueBCD p = Num(12842);
        const CCmxIsValueBCD r = Num(13239);
        const CCmxIsValueBCD f =
            RvxGetSyuuyouSentaku(Id(13248), GetIdx()) == kExpropriation ? (p - Num(13029)) - r : p - r;
        m_Value = Floored(f);
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_JY4_60460_Disable(*m_Map); }
};

// The expenses G apportioned to F: for "収用代替" (A + K) × F ÷ (P − E), for
// any other choice ((A + K) + E) × F ÷ P, the product formed first and any
// remainder of the exact share raised to the next yen; null while the
// divisor is null or 0 or no income kind is chosen; raised to 0 when below.
class CRvSITE_JY4_60500_Disable : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 13291;
    static constexpr int kReads[] = {13246, 13248, 12842, 12975, 12979, 13029, 13282, -1};
    explicit CRvSITE_JY4_60500_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvJyKindCode(Id(13246), GetIdx()) == kRvJyNotChosen)
            return 1;
        const CCmxIsValueBCD p = Num(12842);
        const CCmxIsValueBCD e = Num(13029);
        const CCmxIsValueBCD d = p - e;
        const CCmxIsValueBCD f = Num(13282);
        const CCmxIsValueBCD cost = Num(12975) + Num(12979);
        CCmxIsValueBCD g;
        if (RvxGetSyuuyouSentaku(Id(13248), GetIdx()) == kExpropriation) {
            if (!IsNullOrZero(d))
                g = CmxMulDivBCD(cost, f, d, 0, CMX_ROUND_UP);
        } else if (!IsNullOrZero(p)) {
            g = CmxMulDivBCD(cost + e, f, p, 0, CMX_ROUND_UP);
        }
        m_Value = Floored(g);
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_JY4_60500_Disable(*m_Map); }
};

// --- section 6-2 ----------------------------------------------------------------------------------------

// The proceeds F at the ratio p: P × p ÷ 100 while P is not above the
// replacement total R (null P and R counting 0 in the comparison), else
// (P − R) + R × p ÷ 100 (the second term null while R is); cut to the yen, no
// floor. Null while no income kind is chosen.
class CRvSITE_JY4_60610_Disable : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 13299;
    static constexpr int kReads[] = {13269, 13325, 12842, 13239, -1};
    explicit CRvSITE_JY4_60610_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvJyKindCode(Id(13269), GetIdx()) == kRvJyNotChosen)
            return 1;
        const CCmxIsValueBCD pct(Percentage(RvxGetWariaiSetteiSentaku(Id(13325), GetIdx())));
        const CCmxIsValueBCD hundred(100);
        const CCmxIsValueBCD p = Num(12842);
        const CCmxIsValueBCD r = Num(13239);
        CCmxIsValueBCD f;
        if (p.NullToZero() <= r.NullToZero()) {
            if (!p.IsNull())
                f = (p * pct) / hundred;
        } else {
            f = (p - r) + (r.IsNull() ? CCmxIsValueBCD() : (r * pct) / hundred);
        }
        m_Value = CmxRoundBCD(f, 0, CMX_ROUND_DOWN);
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_JY4_60610_Disable(*m_Map); }
};

// The expenses G with S = (A + K) + E: S × p ÷ 100 while P is not above R,
// else S × F ÷ P (the product formed first; null while P is null or 0); any
// remainder of the exact share raised to the next yen, no floor. Null while
// no income kind is chosen.
class CRvSITE_JY4_60650_Disable : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 13307;
    static constexpr int kReads[] = {13269, 13325, 12842, 12975, 12979, 13029, 13239, 13298, -1};
    explicit CRvSITE_JY4_60650_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvJyKindCode(Id(13269), GetIdx()) == kRvJyNotChosen)
            return 1;
        const CCmxIsValueBCD pct(Percentage(RvxGetWariaiSetteiSentaku(Id(13325), GetIdx())));
        const CCmxIsValueBCD hundred(100);
        const CCmxIsValueBCD p = Num(12842);
        const CCmxIsValueBCD r = Num(13239);
        const CCmxIsValueBCD s = (Num(12975) + Num(12979)) + Num(13029);
        if (p.NullToZero() <= r.NullToZero()) {
            if (!s.IsNull())
                m_Value = CmxMulDivBCD(s, pct, hundred, 0, CMX_ROUND_UP);
        } else if (!IsNullOrZero(p)) {
            m_Value = CmxMulDivBCD(s, Num(13298), p, 0, CMX_ROUND_UP);
        }
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_JY4_60650_Disable(*m_Map); }
};

// The ratio markers: while an income kind is chosen and the page-2 proceeds P
// compare with the replacement total R as the marker asks (by the amount
// rules: a null amount lies below any amount, two nulls are equal), a ratio
// other than 20/100 shows TRUE and its percentage ("10％", "25％", "30％",
// "40％"); null otherwise, also for 20/100 and a ratio not listed.
enum class RvCompare { NotAbove, Above };
const char* MarkerText(int code)
{
    switch (code) {
    case 0:
        return "10％";
    case 2:
        return "25％";
    case 3:
        return "30％";
    case 4:
        return "40％";
    default:
        return nullptr;
    }
}
const char* Marker(int kindId, int ratioId, int row, const CCmxIsValueBCD& p, const CCmxIsValueBCD& r, RvCompare how)
{
    if (RvJyKindCode(kindId, row) == kRvJyNotChosen)
        return nullptr;
    const bool holds = how == RvCompare::NotAbove ? p <= r : p > r;
    return holds ? MarkerText(RvxGetWariaiSetteiSentaku(ratioId, row)) : nullptr;
}

// A ratio marker: TRUE (CRvJY4MarkerFlag) or the percentage
// (CRvJY4MarkerText) while P compares with R as `how` asks. Reads (P, R, the
// section's income kind, the ratio choice).
class CRvJY4MarkerFlag : public CRvCalc<CRvRows<CIDCalcBOOL>> {
protected:
    CRvJY4MarkerFlag(const CRvIdMap& map, int id, const int* reads, RvCompare how) : CRvCalc(map), m_How(how)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const char* marker =
            Marker(ReadAt(2), ReadAt(3), GetIdx(), GetBCDValue(ReadAt(0)), GetBCDValue(ReadAt(1)), m_How);
        m_Value = marker ? CCmxIsValueBOOL(1) : CCmxIsValueBOOL();
        return 1;
    }
    RvCompare m_How;
};
class CRvJY4MarkerText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvJY4MarkerText(const CRvIdMap& map, int id, const int* reads, RvCompare how) : CRvCalc(map), m_How(how)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const char* marker =
            Marker(ReadAt(2), ReadAt(3), GetIdx(), GetBCDValue(ReadAt(0)), GetBCDValue(ReadAt(1)), m_How);
        m_Value = marker ? CCmxIsValueString(CString(marker)) : CCmxIsValueString();
        return 1;
    }
    RvCompare m_How;
};

#define RV_READS_Marker 12842, 13239, 13269, 13325
RV_ITEM(CRvSITE_JY4_60820, CRvJY4MarkerFlag, 13274, (RV_READS_Marker), RvCompare::NotAbove);
RV_ITEM(CRvSITE_JY4_60830, CRvJY4MarkerText, 13275, (RV_READS_Marker), RvCompare::NotAbove);
RV_ITEM(CRvSITE_JY4_60840, CRvJY4MarkerFlag, 13276, (RV_READS_Marker), RvCompare::Above);
RV_ITEM(CRvSITE_JY4_60850, CRvJY4MarkerText, 13277, (RV_READS_Marker), RvCompare::Above);
RV_ITEM(CRvSITE_JY4_60860, CRvJY4MarkerFlag, 13278, (RV_READS_Marker), RvCompare::NotAbove);
RV_ITEM(CRvSITE_JY4_60870, CRvJY4MarkerText, 13279, (RV_READS_Marker), RvCompare::NotAbove);

// --- the rest of the page -------------------------------------------------------------------------------

RV_ITEM(CRvSITE_JY4_60440_Disable, CRvChain<CRvRows<CIDCalcNumber>>, 13240, (13174, 13211, 13187, 13200, 13224, 13237), "++++++");
RV_ITEM(CRvSITE_JY4_ALL_Disable, CRvInput<CRvRows<CIDInputBOOL>>, 13243, (), RvInitial(false));
RV_ITEM(CRvSITE_JY4_D3710_00010_List, CRvListText<CRvRows<CIDCalcString>>, 13245, (), RvJyKindText);
RV_ITEM(CRvSITE_JY4_D3710_00010_Sel, CRvInput<CRvRows<CIDInputNumber>>, 13246, (), RvJyKindInitial);
RV_ITEM(CRvSITE_JY4_D3710_00060_List, CRvListText<CIDCalcString>, 13247, (), ExpropriationText);
RV_ITEM(CRvSITE_JY4_D3710_00060_Sel, CRvInput<CRvRows<CIDInputNumber>>, 13248, (), RvxGetSyuuyouInitValue);
RV_ITEM(CRvSITE_JY4_60442_Disable, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13250, (13246), RvJyKindCode, kRvJyShortTerm);
RV_ITEM(CRvSITE_JY4_60443_Disable, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13252, (13246), RvJyKindCode, kRvJyLongTerm);
RV_ITEM(CRvSITE_JY4_60444_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 13253, (), RvInitial(false));
RV_ITEM(CRvSITE_JY4_60444_Disable, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13255, (13253), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY4_60445_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 13256, (), RvInitial(false));
RV_ITEM(CRvSITE_JY4_60445_Disable, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13258, (13256), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY4_60800, CRvInput<CRvRows<CIDInputBOOL>>, 13259, (), RvInitial(false));
RV_ITEM(CRvSITE_JY4_D3720_00010_List, CRvListText<CRvRows<CIDCalcString>>, 13268, (), RvJyKindText);
RV_ITEM(CRvSITE_JY4_D3720_00010_Sel, CRvInput<CRvRows<CIDInputNumber>>, 13269, (), RvJyKindInitial);
RV_ITEM(CRvSITE_JY4_60567_Disable, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13271, (13269), RvJyKindCode, kRvJyShortTerm);
RV_ITEM(CRvSITE_JY4_60569_Disable, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13273, (13269), RvJyKindCode, kRvJyLongTerm);
RV_ITEM(CRvSITE_JY4_60560_Disable, CRvChain<CRvRows<CIDInputCalcNumber>>, 13295, (13282, 13290, 13286), "+--");
RV_ITEM(CRvSITE_JY4_60670_Disable, CRvChain<CRvRows<CIDInputCalcNumber>>, 13311, (13298, 13306, 13302), "+--");
RV_ITEM(CRvSITE_JY4_6_1_Disable, CRvInput<CRvRows<CIDInputBOOL>>, 13320, (), RvInitial(false));
RV_ITEM(CRvSITE_JY4_6_2_Disable, CRvInput<CRvRows<CIDInputBOOL>>, 13321, (), RvInitial(false));
RV_ITEM(CRvSITE_JY4_Toku_Disable, CRvInput<CIDInputBOOL>, 13324, (), RvInitial(false));

// --- rows -----------------------------------------------------------------------------------------------

// The parts of the dates, no members of the row groups: each follows its date's rows.
RV_ITEM(CRvSITE_JY4_13126, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13126, (), 13125, 0);
RV_ITEM(CRvSITE_JY4_13127, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13127, (), 13125);
RV_ITEM(CRvSITE_JY4_13128, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13128, (), 13125);
RV_ITEM(CRvSITE_JY4_13129, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13129, (), 13125);
RV_ITEM(CRvSITE_JY4_13131, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13131, (), 13130, 0);
RV_ITEM(CRvSITE_JY4_13132, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13132, (), 13130);
RV_ITEM(CRvSITE_JY4_13133, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13133, (), 13130);
RV_ITEM(CRvSITE_JY4_13134, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13134, (), 13130);
RV_ITEM(CRvSITE_JY4_13136, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13136, (), 13135, 0);
RV_ITEM(CRvSITE_JY4_13137, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13137, (), 13135);
RV_ITEM(CRvSITE_JY4_13138, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13138, (), 13135);
RV_ITEM(CRvSITE_JY4_13139, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13139, (), 13135);
RV_ITEM(CRvSITE_JY4_13151, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13151, (), 13150, 0);
RV_ITEM(CRvSITE_JY4_13152, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13152, (), 13150);
RV_ITEM(CRvSITE_JY4_13153, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13153, (), 13150);
RV_ITEM(CRvSITE_JY4_13154, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13154, (), 13150);
RV_ITEM(CRvSITE_JY4_13156, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13156, (), 13155, 0);
RV_ITEM(CRvSITE_JY4_13157, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13157, (), 13155);
RV_ITEM(CRvSITE_JY4_13158, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13158, (), 13155);
RV_ITEM(CRvSITE_JY4_13159, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13159, (), 13155);
RV_ITEM(CRvSITE_JY4_13161, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13161, (), 13160, 0);
RV_ITEM(CRvSITE_JY4_13162, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13162, (), 13160);
RV_ITEM(CRvSITE_JY4_13163, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13163, (), 13160);
RV_ITEM(CRvSITE_JY4_13164, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13164, (), 13160);
RV_ITEM(CRvSITE_JY4_13170, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13170, (), 13169, 0);
RV_ITEM(CRvSITE_JY4_13171, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13171, (), 13169);
RV_ITEM(CRvSITE_JY4_13172, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13172, (), 13169);
RV_ITEM(CRvSITE_JY4_13173, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13173, (), 13169);
RV_ITEM(CRvSITE_JY4_13183, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13183, (), 13182, 0);
RV_ITEM(CRvSITE_JY4_13184, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13184, (), 13182);
RV_ITEM(CRvSITE_JY4_13185, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13185, (), 13182);
RV_ITEM(CRvSITE_JY4_13186, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13186, (), 13182);
RV_ITEM(CRvSITE_JY4_13196, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13196, (), 13195, 0);
RV_ITEM(CRvSITE_JY4_13197, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13197, (), 13195);
RV_ITEM(CRvSITE_JY4_13198, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13198, (), 13195);
RV_ITEM(CRvSITE_JY4_13199, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13199, (), 13195);
RV_ITEM(CRvSITE_JY4_13207, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13207, (), 13206, 0);
RV_ITEM(CRvSITE_JY4_13208, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13208, (), 13206);
RV_ITEM(CRvSITE_JY4_13209, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13209, (), 13206);
RV_ITEM(CRvSITE_JY4_13210, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13210, (), 13206);
RV_ITEM(CRvSITE_JY4_13220, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13220, (), 13219, 0);
RV_ITEM(CRvSITE_JY4_13221, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13221, (), 13219);
RV_ITEM(CRvSITE_JY4_13222, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13222, (), 13219);
RV_ITEM(CRvSITE_JY4_13223, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13223, (), 13219);
RV_ITEM(CRvSITE_JY4_13233, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13233, (), 13232, 0);
RV_ITEM(CRvSITE_JY4_13234, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13234, (), 13232);
RV_ITEM(CRvSITE_JY4_13235, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13235, (), 13232);
RV_ITEM(CRvSITE_JY4_13236, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13236, (), 13232);

RV_GROUP(CRvSITE_JY4_Mei1_Struct, 13242,
         (13115, 13116, 13117, 13118, 13119, 13120, 13121, 13122, 13123, 13124, 13125, 13130, 13135, 13140,
          13141, 13142, 13143, 13144, 13145, 13146, 13147, 13148, 13149, 13150, 13155, 13160, 13165, 13166,
          13167, 13168, 13169, 13174, 13175, 13202, 13203, 13204, 13205, 13206, 13211, 13212, 13176, 13177,
          13178, 13179, 13180, 13181, 13182, 13187, 13188, 13189, 13190, 13191, 13192, 13193, 13194, 13195,
          13200, 13201, 13213, 13214, 13215, 13216, 13217, 13218, 13219, 13224, 13225, 13226, 13227, 13228,
          13229, 13230, 13231, 13232, 13237, 13238, 13239, 13240, 13243, 13241));
RV_GROUP(CRvSITE_JY4_Mei2_Struct, 13327,
         (13246, 13248, 13249, 13250, 13251, 13252, 13253, 13254, 13255, 13256, 13257, 13258, 13259, 13260,
          13261, 13262, 13263, 13264, 13265, 13266, 13267, 13280, 13281, 13282, 13283, 13284, 13285, 13286,
          13287, 13288, 13289, 13290, 13291, 13292, 13293, 13294, 13295, 13269, 13270, 13271, 13272, 13273,
          13296, 13297, 13298, 13299, 13300, 13301, 13302, 13303, 13304, 13305, 13306, 13307, 13308, 13309,
          13310, 13311, 13312, 13313, 13314, 13315, 13316, 13317, 13318, 13319, 13274, 13275, 13276, 13277,
          13278, 13279, 13320, 13321, 13325, 13326));

}  // namespace

RV_MAKE(13115, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13116), 1)
RV_MAKE(13117, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13118), 1)
RV_MAKE(13119, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13120), 1)
RV_MAKE(13121, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13122), 1)
RV_MAKE(13123, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13124), 1)
RV_MAKE(13125, CCmxIDGrowGroupDate, RV_ID(13126), RV_ID(13127), RV_ID(13128), RV_ID(13129))
RV_MAKE(13130, CCmxIDGrowGroupDate, RV_ID(13131), RV_ID(13132), RV_ID(13133), RV_ID(13134))
RV_MAKE(13135, CCmxIDGrowGroupDate, RV_ID(13136), RV_ID(13137), RV_ID(13138), RV_ID(13139))
RV_MAKE(13140, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13141), 1)
RV_MAKE(13142, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13143), 1)
RV_MAKE(13144, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13145), 1)
RV_MAKE(13146, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13147), 1)
RV_MAKE(13148, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13149), 1)
RV_MAKE(13150, CCmxIDGrowGroupDate, RV_ID(13151), RV_ID(13152), RV_ID(13153), RV_ID(13154))
RV_MAKE(13155, CCmxIDGrowGroupDate, RV_ID(13156), RV_ID(13157), RV_ID(13158), RV_ID(13159))
RV_MAKE(13160, CCmxIDGrowGroupDate, RV_ID(13161), RV_ID(13162), RV_ID(13163), RV_ID(13164))
RV_MAKE(13165, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13166), 1)
RV_MAKE(13167, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13168), 1)
RV_MAKE(13169, CCmxIDGrowGroupDate, RV_ID(13170), RV_ID(13171), RV_ID(13172), RV_ID(13173))
RV_MAKE(13174, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13175), 1)
RV_MAKE(13176, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13177), 1)
RV_MAKE(13178, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13179), 1)
RV_MAKE(13180, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13181), 1)
RV_MAKE(13182, CCmxIDGrowGroupDate, RV_ID(13183), RV_ID(13184), RV_ID(13185), RV_ID(13186))
RV_MAKE(13187, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13188), 1)
RV_MAKE(13189, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13190), 1)
RV_MAKE(13191, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13192), 1)
RV_MAKE(13193, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13194), 1)
RV_MAKE(13195, CCmxIDGrowGroupDate, RV_ID(13196), RV_ID(13197), RV_ID(13198), RV_ID(13199))
RV_MAKE(13200, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13201), 1)
RV_MAKE(13202, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13203), 1)
RV_MAKE(13204, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13205), 1)
RV_MAKE(13206, CCmxIDGrowGroupDate, RV_ID(13207), RV_ID(13208), RV_ID(13209), RV_ID(13210))
RV_MAKE(13211, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13212), 1)
RV_MAKE(13213, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13214), 1)
RV_MAKE(13215, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13216), 1)
RV_MAKE(13217, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13218), 1)
RV_MAKE(13219, CCmxIDGrowGroupDate, RV_ID(13220), RV_ID(13221), RV_ID(13222), RV_ID(13223))
RV_MAKE(13224, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13225), 1)
RV_MAKE(13226, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13227), 1)
RV_MAKE(13228, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13229), 1)
RV_MAKE(13230, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13231), 1)
RV_MAKE(13232, CCmxIDGrowGroupDate, RV_ID(13233), RV_ID(13234), RV_ID(13235), RV_ID(13236))
RV_MAKE(13237, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13238), 1)
RV_MAKE(13239, CCmxIDGrowDisable, RV_ID(13243), RV_ID(13240), 1)
RV_MAKE(13241, CCmxIDGrowAutoNumber, 0)
RV_MAKE(13249, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13250), 1)
RV_MAKE(13251, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13252), 1)
RV_MAKE(13254, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13255), 1)
RV_MAKE(13257, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13258), 1)
RV_MAKE(13260, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13261), 1)
RV_MAKE(13262, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13263), 1)
RV_MAKE(13264, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13265), 1)
RV_MAKE(13266, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13267), 1)
RV_MAKE(13270, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13271), 1)
RV_MAKE(13272, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13273), 1)
RV_MAKE(13280, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13281), 1)
RV_MAKE(13282, CCmxIDGrowICDisable, RV_ID(13320), RV_ID(13283), 1)
RV_MAKE(13284, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13285), 1)
RV_MAKE(13286, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13287), 1)
RV_MAKE(13288, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13289), 1)
RV_MAKE(13290, CCmxIDGrowICDisable, RV_ID(13320), RV_ID(13291), 1)
RV_MAKE(13292, CCmxIDGrowDisable, RV_ID(13320), RV_ID(13293), 1)
RV_MAKE(13294, CCmxIDGrowICDisable, RV_ID(13320), RV_ID(13295), 1)
RV_MAKE(13296, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13297), 1)
RV_MAKE(13298, CCmxIDGrowICDisable, RV_ID(13321), RV_ID(13299), 1)
RV_MAKE(13300, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13301), 1)
RV_MAKE(13302, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13303), 1)
RV_MAKE(13304, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13305), 1)
RV_MAKE(13306, CCmxIDGrowICDisable, RV_ID(13321), RV_ID(13307), 1)
RV_MAKE(13308, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13309), 1)
RV_MAKE(13310, CCmxIDGrowICDisable, RV_ID(13321), RV_ID(13311), 1)
RV_MAKE(13312, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13313), 1)
RV_MAKE(13314, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13315), 1)
RV_MAKE(13316, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13317), 1)
RV_MAKE(13318, CCmxIDGrowDisable, RV_ID(13321), RV_ID(13319), 1)
RV_MAKE(13325, CCmxIDGrowInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(13326, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_JY/SITE_JY4.items.inc"
