// Sheet 1 of the housing-loan credit statement: the specified-renovation
// portion (the cost lines of the extension for the credit kinds 7 to 9, their
// total, the taxpayer's share and the part of the limited balance that the
// renovation carries), the credit amounts that the return takes over from
// sheet 2, the deduction-certificate choice with the printed e-filing wish,
// and the same-year acquisition items that only the tax-rate choice 4 opens.
#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Rules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// FALSE for the credit kinds 7, 8 and 9 (the specified renovations), TRUE
// for every other kind: the renovation lines are locked then.
class CRvSITE_J11_Tokutei_Disable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 11032;
    static constexpr int kReads[] = {11038, -1};
    explicit CRvSITE_J11_Tokutei_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int kind = Num(11038).GetInt();
        m_Value = CCmxIsValueBOOL(kind == 7 || kind == 8 || kind == 9 ? 0 : 1);
        return 1;
    }
};

// The cost total of the renovation: the lines (10), (12), (13) and (14) as
// presented, each only above 500,000; line (11) takes no part. Null while no
// line counts.
class CRvSITE_J11_00930_Disable : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 11002;
    static constexpr int kReads[] = {10991, 10995, 10997, 10999, -1};
    explicit CRvSITE_J11_00930_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD threshold("500000");
        const auto counted = [&](int id) {
            const CCmxIsValueBCD line = Num(id);
            return line.IsNull() || line <= threshold ? CCmxIsValueBCD() : line;
        };
        m_Value = ((counted(10991) + counted(10995)) + counted(10997)) + counted(10999);
        return 1;
    }
};

// The balance that the specified renovation carries: the smaller of the
// limited total 10990 and the share of the cost total 11003 (null when either
// is null), at most 2,500,000 for kind 9 or a tax-rate code other than 0 and
// 1 (an empty choice included), else at most 2,000,000; never below 0.
class CRvSITE_J11_00880_Disable : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 11006;
    static constexpr int kReads[] = {10990, 11003, 11038, 10941, -1};
    explicit CRvSITE_J11_00880_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = Num(10990);
        const CCmxIsValueBCD share = Num(11003);
        if (total.IsNull() || share.IsNull())
            return 1;
        m_Value = total >= share ? share : total;
        const int rate = RvxGetShohizeiRitsuSentaku(Id(10941), 0);
        const bool higher = Num(11038).GetInt() == 9 || (rate != 0 && rate != 1);
        const CCmxIsValueBCD cap(higher ? "2500000" : "2000000");
        if (m_Value > cap)
            m_Value = cap;
        if (m_Value < CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD(0);
        return 1;
    }
};

// The credit that the return takes over, in modes 3 and 4: the 28 result
// items of sheet 2 added (its controls fill only those of the chosen kind
// and case).
class CRvSITE_J11_00900 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 11008;
    static constexpr int kReads[] = {11119, 11121, 11123, 11125, 11127, 11130, 11133, 11135, 11137, 11140,
                                     11142, 11144, 11147, 11149, 11151, 11153, 11155, 11158, 11163, 11167,
                                     11172, 11176, 11181, 11184, 11186, 11188, 11190, 11193, -1};
    explicit CRvSITE_J11_00900(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        std::vector<int> ids;
        for (int i = 0; i < ReadCount(); ++i)
            ids.push_back(ReadAt(i));
        ids.push_back(-1);
        m_Value = CmxGetAddBCDValue(ids.data(), -1);
        return 1;
    }
};

// The e-filing wish for the deduction certificate, printed while the common
// data's option 2936 is set.
class CRvSITE_J11_01350 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 11019;
    static constexpr int kReads[] = {2936, -1};
    explicit CRvSITE_J11_01350(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (IsTrue(2936))
            m_Value = CCmxIsValueString("□ 控除証明書について、e-Taxによる交付を希望します。");
        return 1;
    }
};

// While the tax-rate code is not 4, the same-year acquisition kind goes back
// to its initial value and its two amounts are emptied.
class CRvSITE_J11_D4620_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 11040;
    static constexpr int kReads[] = {10941, -1};
    explicit CRvSITE_J11_D4620_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        // Reset when the choice changes; at a whole recalculation what the
        // record holds stands (RvxIsWholeRecalc).
        if (RvxGetShohizeiRitsuSentaku(Id(10941), 0) == 4 || RvxIsWholeRecalc())
            return 1;
        CIDObject::zInitializeValue(Id(11010), 0);
        CIDObject::zClearValue(Id(11013), 0);
        CIDObject::zClearValue(Id(11014), 0);
        return 1;
    }
};

// The printed same-year acquisition kind: 1 for code 2, 2 for code 3, else
// empty.
class CRvSITE_J11_01310 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 11012;
    static constexpr int kReads[] = {11010, -1};
    explicit CRvSITE_J11_01310(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int code = RvxGet0810DouNenShutokuKubunValue(Id(11010), 0);
        if (code == 2)
            m_Value = CCmxIsValueBCD(1);
        else if (code == 3)
            m_Value = CCmxIsValueBCD(2);
        return 1;
    }
};

inline constexpr int kRvJ11NotRequired[] = {1, -1};
inline constexpr int kRvJ11RateFour[] = {4, -1};

RV_ITEM(CRvSITE_J11_00870_Disable, CRvJ11Share, 11004, (11001, 10937, 10936));
RV_ITEM(CRvSITE_J11_00990, CRvGatedCopy<CIDCalcNumber>, 11016, (11015, 11231));
RV_ITEM(CRvSITE_J11_D3570_Sentaku, CRvInput<CIDInputNumber>, 11037, (), RvxGetKoujoSyoumeiInitValue);
RV_ITEM(CRvSITE_J11_D3570_List, CRvListText<CIDCalcString>, 11036, (), RvxGetKoujoSyoumeiString);
RV_ITEM(CRvSITE_J11_00740, CRvFlagOf<CIDCalcBOOL>, 11018, (11037), RvxGetKoujoSyoumeiSentaku, kRvJ11NotRequired);
RV_ITEM(CRvSITE_J11_D4620_Disable, CRvFlagOf<CIDCalcBOOL>, 11039, (10941), RvxGetShohizeiRitsuSentaku, kRvJ11RateFour,
        true);

}  // namespace

// The renovation lines as presented, locked unless the kind is 7, 8 or 9.
RV_MAKE(10991, CCmxIDDisable, RV_ID(11032), RV_ID(10992), 1)
RV_MAKE(10993, CCmxIDDisable, RV_ID(11032), RV_ID(10994), 1)
RV_MAKE(10995, CCmxIDDisable, RV_ID(11032), RV_ID(10996), 1)
RV_MAKE(10997, CCmxIDDisable, RV_ID(11032), RV_ID(10998), 1)
RV_MAKE(10999, CCmxIDDisable, RV_ID(11032), RV_ID(11000), 1)
RV_MAKE(11001, CCmxIDICDisable, RV_ID(11032), RV_ID(11002), 1)
RV_MAKE(11003, CCmxIDICDisable, RV_ID(11032), RV_ID(11004), 1)
RV_MAKE(11005, CCmxIDICDisable, RV_ID(11032), RV_ID(11006), 1)
// The credit amounts in the masked form of the sheet (cut below 100).
RV_MAKE(11009, CCmxIDInputCalcAliasMaskNumber, RV_ID(11008), 2, 0, 0)
RV_MAKE(11017, CCmxIDAliasMaskNumber, RV_ID(11016), 2, 0, 0)
// The further case of sheet 2 and the same-year acquisition kind start at 0.
RV_MAKE(11041, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11015, CCmxIDCalcFlag, RV_ID(11041), CCmxIsValueBCD(1), 1)
RV_MAKE(11010, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Credits.items.inc"
