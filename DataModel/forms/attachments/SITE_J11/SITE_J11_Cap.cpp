// Sheet 1 of the housing-loan credit statement: the limited total of the
// four column balances (E dwelling, F land, G both, H extension) and the
// codes that decide the limit (credit kind, acquisition code, special code,
// consumption-tax-rate choice) with their printed copies and rate marks.
// Sheet 2 and the specified-renovation portion read the limited total 10990.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

// The limits in ten thousands of yen (0: no limit).
enum : int { kNone = 0 };

// A row of the limit tables of 2022 to 2024, by credit kind: the limit of a
// new dwelling with special code 7, 8 or 9, of a new dwelling otherwise, of
// acquisition code 4, and of another acquisition code by the date that
// holds the move-in (the extension's or the dwelling's).
struct RvCapRow {
    int kind;
    int newRaised;
    int newOther;
    int acq4;
    int otherExtension;
    int otherDwelling;
};

// 2024 (令和6年).
constexpr RvCapRow kCap2024[] = {
    {1, 5000, 4500, 3000, 3000, kNone},  {3, 4500, 3500, 3000, 3000, kNone}, {4, 4000, 3000, 3000, 3000, kNone},
    {5, 2000, 2000, 2000, 2000, kNone},  {10, 5000, kNone, 3000, 3000, kNone},
    // Kind 13: 45,000,000 for a new dwelling with special code 0 only.
    {13, kNone, 4500, kNone, kNone, kNone},
};
// 2023 (令和5年): special codes make no difference.
constexpr RvCapRow kCap2023[] = {
    {1, 5000, 5000, 3000, kNone, kNone}, {3, 4500, 4500, 3000, kNone, kNone},   {4, 4000, 4000, 3000, kNone, kNone},
    {5, 3000, 3000, 2000, 2000, kNone},  {10, 5000, 5000, 3000, 3000, kNone},
};
// 2022 (令和4年): acquisition code 2 counts as new too.
constexpr RvCapRow kCap2022[] = {
    {1, 5000, 5000, 3000, kNone, kNone}, {2, 5000, 5000, 5000, 5000, 5000},   {3, 4500, 4500, 3000, kNone, kNone},
    {4, 4000, 4000, 3000, kNone, kNone}, {5, 3000, 3000, 2000, 2000, kNone},  {6, 4000, 4000, 4000, 4000, 4000},
    {10, 5000, 5000, 3000, 3000, kNone}, {11, 5000, 5000, 5000, 5000, 5000},
};

template <size_t N>
int RvCapOf(const RvCapRow (&table)[N], int kind, int acq, int special, bool acq2IsNew, bool onExtension)
{
    for (const RvCapRow& row : table) {
        if (row.kind != kind)
            continue;
        const bool isNew = acq == 1 || acq == 3 || (acq2IsNew && acq == 2);
        if (isNew) {
            if (special == 7 || special == 8 || special == 9)
                return row.newRaised;
            if (kind == 13 && special != 0)
                return kNone;
            return row.newOther;
        }
        if (acq == 4)
            return row.acq4;
        return onExtension ? row.otherExtension : row.otherDwelling;
    }
    return kNone;
}

// The limited total. Reads (10959, 10969, 10979, 10989, 10867, 10900, 11038,
// 10941, 10881, 10946), in modes 3 and 4: the four column balances added,
// at most the limit of the move-in year and the codes, then at least 0;
// null when both move-in dates or neither hold a date, when the year or the
// codes give no limit, and when all four balances are null.
class CRvSITE_J11_00570 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10990;
    static constexpr int kReads[] = {10959, 10969, 10979, 10989, 10867, 10900, 11038, 10941, 10881, 10946, -1};
    explicit CRvSITE_J11_00570(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = ((Num(10959) + Num(10969)) + Num(10979)) + Num(10989);
        const bool dwellingDate = !Date(10867).IsNull();
        const bool extensionDate = !Date(10900).IsNull();
        if (dwellingDate && extensionDate)
            return 1;
        const int kind = Num(11038).GetInt();
        const int acq = Num(10881).GetInt();
        const int special = Num(10946).GetInt();
        const int rate = RvxGetShohizeiRitsuSentaku(Id(10941), 0);
        const int limit = Limit(kind, acq, special, rate);
        if (limit == kNone)
            return 1;
        m_Value = RvxGetSmalKingaku(total, CCmxIsValueBCD(limit) * CCmxIsValueBCD(10000));
        if (!m_Value.IsNull() && m_Value < CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD(0);
        return 1;
    }

private:
    // 1 when the dwelling's or else the extension's move-in date lies in
    // the era dates given; which one matched goes to onExtension.
    int InPeriod(CmxGENGO fromEra, int fromYear, CmxGENGO toEra, int toYear, bool& onExtension)
    {
        if (RvxRangeDateCheck(Id(10867), 0, fromEra, fromYear, 1, 1, toEra, toYear, 12, 31)) {
            onExtension = false;
            return 1;
        }
        if (RvxRangeDateCheck(Id(10900), 0, fromEra, fromYear, 1, 1, toEra, toYear, 12, 31)) {
            onExtension = true;
            return 1;
        }
        return 0;
    }

    int Limit(int kind, int acq, int special, int rate)
    {
        bool onExtension = false;
        if (InPeriod(CMX_GENGO_REIWA, 6, CMX_GENGO_REIWA, 6, onExtension))
            return RvCapOf(kCap2024, kind, acq, special, false, onExtension);
        if (InPeriod(CMX_GENGO_REIWA, 5, CMX_GENGO_REIWA, 5, onExtension))
            return RvCapOf(kCap2023, kind, acq, special, false, onExtension);
        if (InPeriod(CMX_GENGO_REIWA, 4, CMX_GENGO_REIWA, 4, onExtension))
            return RvCapOf(kCap2022, kind, acq, special, true, onExtension);
        if (InPeriod(CMX_GENGO_HEISEI, 27, CMX_GENGO_REIWA, 3, onExtension)) {
            const bool raisedRate = rate == 2 || rate == 3;
            switch (kind) {
            case 1:
                return raisedRate ? 5000 : 3000;
            case 5:
                return raisedRate ? 4000 : 2000;
            case 7:
            case 8:
            case 9:
                return RvxRangeDateCheck(Id(10900), 0, CMX_GENGO_REIWA, 2, 1, 1, CMX_GENGO_REIWA, 3, 12, 31) ? 1000
                                                                                                           : kNone;
            case 10:
                return 5000;
            default:
                return kNone;
            }
        }
        return kNone;
    }
};

// A printed code. Reads (code): the code as an amount when it passes the
// item's test, else null.
enum class RvJ11Code { Kind, Acquisition, NotZero };
class CRvJ11PrintedCode : public CRvCalc<CIDCalcNumber> {
public:
    CRvJ11PrintedCode(const CRvIdMap& map, int id, const int* reads, RvJ11Code test) : CRvCalc(map), m_Test(test)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int code = CIDObject::zGetBCDValue(ReadAt(0), 0).GetInt();
        switch (m_Test) {
        case RvJ11Code::Kind:  // kind 13 prints as 10
            if (code != 0)
                m_Value = CCmxIsValueBCD(code == 13 ? 10 : code);
            break;
        case RvJ11Code::Acquisition:
            if (code >= 1 && code <= 4)
                m_Value = CCmxIsValueBCD(code);
            break;
        case RvJ11Code::NotZero:
            if (code != 0)
                m_Value = CCmxIsValueBCD(code);
            break;
        }
        return 1;
    }

private:
    RvJ11Code m_Test;
};

RV_ITEM(CRvSITE_J11_D3870_Sentaku, CRvInput<CIDInputNumber>, 11038, (), RvxGetJutakuTokubetuKoujoInitValue);
RV_ITEM(CRvSITE_J11_00890, CRvJ11PrintedCode, 11007, (11038), RvJ11Code::Kind);
RV_ITEM(CRvSITE_J11_01400, CRvJ11PrintedCode, 10882, (10881), RvJ11Code::Acquisition);
RV_ITEM(CRvSITE_J11_01490, CRvJ11PrintedCode, 10947, (10946), RvJ11Code::NotZero);
RV_ITEM(CRvSITE_J11_01500, CRvJ11PrintedCode, 10949, (10948), RvJ11Code::NotZero);

}  // namespace

// The acquisition code, the tax-rate choice, the special code and the
// further code start at 0.
RV_MAKE(10881, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(10941, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(10946, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(10948, CIDInputNumber, CCmxIsValueBCD("0"))
// The marks of the tax-rate choice; choice 4 marks 2 and 3 as well.
RV_MAKE(10943, CCmxIDCalcFlag, RV_ID(10941), CCmxIsValueBCD(1), 1)
RV_MAKE(10944, CCmxIDCalcFlag, RV_ID(10941), 1, {2, 4})
RV_MAKE(10945, CCmxIDCalcFlag, RV_ID(10941), 1, {3, 4})
RV_MAKE(11011, CCmxIDCalcFlag, RV_ID(10941), CCmxIsValueBCD(4), 1)

#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Cap.items.inc"
