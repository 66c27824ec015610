// The exchange-rate master of the foreign module (RvFZS_KawaseMaster,
// 25394 to 25421): one row per rate, with a hidden internal code by which the
// module's other rows refer to it. A row gives its rate kind and basis as
// texts, its dates from parts entered year, month, day, and the date the
// rate applies at or from (and, for a periodic average, to) as "MM/DD/YYYY".
#include "DataModel/forms/module/FZS/RvFZSRules.h"

namespace {

// Reads (rate kind): "TTB", "TTM" or "TTS" for 0, 1, 2; empty otherwise.
class CRvFZSRateKindText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZSRateKindText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        static const char* const kTexts[] = {"TTB", "TTM", "TTS"};
        m_Value = CCmxIsValueString();
        const int kind = GetBCDValue(ReadAt(0), nullptr).GetInt();
        if (kind >= 0 && kind <= 2)
            m_Value = CCmxIsValueString(kTexts[kind]);
        return 1;
    }
};

// Reads (rate basis): its text, "Other" for a basis outside 0 to 3.
class CRvFZSRateBasisText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZSRateBasisText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        static const char* const kTexts[] = {"Spot rate", "Annual average", "Monthly average", "Periodic average"};
        const int basis = GetBCDValue(ReadAt(0), nullptr).GetInt();
        m_Value = CCmxIsValueString(basis >= 0 && basis <= 3 ? kTexts[basis] : "Other");
        return 1;
    }
};

// Reads (rate basis, then the date of each basis that shows one): the date of
// the row's basis as "MM/DD/YYYY"; empty for any other basis. `dates` gives,
// for the bases 0 to 3, the position of the date in the read list (0 for
// none).
class CRvFZSRateDateText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZSRateDateText(const CRvIdMap& map, int id, const int* reads, int spot, int annual, int monthly, int periodic)
        : CRvCalc(map), m_Dates{spot, annual, monthly, periodic}
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int basis = GetBCDValue(ReadAt(0), nullptr).GetInt();
        if (basis < 0 || basis > 3 || m_Dates[basis] == 0)
            return 1;
        m_Value = RvFZSDateText(GetDateValue(ReadAt(m_Dates[basis]), nullptr));
        return 1;
    }
    int m_Dates[4];
};

// --- the exchange-rate master --------------------------------------------------------------------

RV_ITEM(CRvFZS_KawaseMaster_RateType_View, CRvFZSRateKindText, 25398, (25397));
RV_ITEM(CRvFZS_KawaseMaster_RateCalcType_View, CRvFZSRateBasisText, 25400, (25399));
RV_ITEM(CRvFZS_KawaseMaster_Spot_Date, CRvFSRowDate, 25401, (25402, 25403, 25404));
RV_ITEM(CRvFZS_KawaseMaster_Monthly_Date, CRvFSRowDate, 25405, (25406, 25407, 25408));
RV_ITEM(CRvFZS_KawaseMaster_Monthly_D, CRvFZSRowFirstDay, 25408, ());
RV_ITEM(CRvFZS_KawaseMaster_PeriodicStart_Date, CRvFSRowDate, 25409, (25410, 25411, 25412));
RV_ITEM(CRvFZS_KawaseMaster_PeriodicEnd_Date, CRvFSRowDate, 25413, (25414, 25415, 25416));
RV_ITEM(CRvFZS_KawaseMaster_FromAt, CRvFZSRateDateText, 25417, (25399, 25401, 25405, 25409), 1, 0, 2, 3);
RV_ITEM(CRvFZS_KawaseMaster_To, CRvFZSRateDateText, 25418, (25399, 25413), 0, 0, 0, 1);
RV_GROUP(CRvFZS_KawaseMaster_Struct, 25420,
         (25394, 25395, 25396, 25397, 25398, 25399, 25400, 25401, 25402, 25403, 25404, 25405, 25406, 25407, 25408,
          25409, 25410, 25411, 25412, 25413, 25414, 25415, 25416, 25417, 25418, 25419, 25421));

}  // namespace

// The rate kind (1 TTM) and basis (0 spot) of a new row.
RV_MAKE(25397, CCmxIDGrowInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(25399, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
// The parts of the dates: the year of four digits, month and day of two.
RV_MAKE(25402, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25403, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25404, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25406, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25407, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25410, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25411, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25412, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25414, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(25415, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(25416, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
// The rate: three integer digits and four decimals.
RV_MAKE(25419, CCmxIDGrowInputZeroNum, 3, 4, 1, 0, 1)
// The row numbers.
RV_MAKE(25421, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/module/FZS/FZS_KawaseMaster.items.inc"
