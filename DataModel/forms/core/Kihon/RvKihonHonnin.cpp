// The return header and the taxpayer: which return form, blue or white, the
// return's year date (10, its era 11 and the parts 12 to 14) and year, the
// basis of the tax office's jurisdiction with the address block that forms
// print from it, the telephone numbers, the choice items of the taxpayer
// with their lists, the taxpayer's date of birth and age, the income-amount
// adjustment and the depreciation settings. The other items of the page
// (name, addresses, telephone parts, sex) are plain inputs of the kind map.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvFuyouAge.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// Sheet kinds of the form selection that the header follows.
constexpr int kAttachmentOfPage4 = 65;
constexpr int kSalaryStatement = 3011;
constexpr int kSocialInsuranceStatement = 3041;
constexpr int kAccountStatement = 3091;
constexpr int kDividendStatement = 3101;

CCmxIsValueBCD SinkokuSyubetu(int, int) { return CCmxIsValueBCD(static_cast<int>(RvAxGetSinkokuSyubetu())); }
CCmxIsValueBOOL Selected(int kind, int) { return CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(kind) ? 1 : 0); }
CCmxIsValueBOOL SalaryOrSocialInsuranceSelected(int, int)
{
    return CCmxIsValueBOOL(
        RvAxChkSinkokusyoKubun(kSalaryStatement) || RvAxChkSinkokusyoKubun(kSocialInsuranceStatement) ? 1 : 0);
}
CCmxIsValueBOOL AccountOrDividendSelected(int, int)
{
    return CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(kAccountStatement) || RvAxChkSinkokusyoKubun(kDividendStatement) ? 1
                                                                                                                   : 0);
}

RV_ITEM(CRvKihon_SinkokuKubun, CRvInput<CIDInputNumber>, 5, (), RvxGetSinkokuKubunInitValue);
RV_ITEM(CRvKihon_SinkokuJouhou, CRvHelper<CIDCalcNumber>, 7, (375, 371), SinkokuSyubetu, 0);
RV_ITEM(CRvKihon_SISC_4F10, CRvHelper<CIDCalcBOOL>, 8, (375, 371), Selected, kAttachmentOfPage4);
RV_ITEM(CRvKihon_AosiroKubun, CRvInput<CIDInputNumber>, 9, (), RvxGetAoSiroKubunInitValue);
RV_ITEM(CRvKihon_SinkokuDate_YYYY, CRvHelper<CIDCalcNumber>, 15, (10), RvxGetYYYYFromDate, RvItemArg(10));
RV_ITEM(CRvKihon_Kankatu_Sentaku, CRvInput<CIDInputNumber>, 19, (), "0");
RV_ITEM(CRvKihon_NenshiJyusyo1, CRvConst<CIDInputCalcString>, 34, (), "同上");
RV_ITEM(CRvKihon_TelKubun_List, CRvListText<CRvRows<CIDCalcString>>, 41, (), RvxGetDenwaKubunString);
RV_ITEM(CRvKihon_TelKubun_Sentaku, CRvInput<CIDInputNumber>, 42, (), RvxGetDenwaKubunInitValue);
RV_ITEM(CRvKihon_JigyousyoTelKubun_List, CRvListText<CRvRows<CIDCalcString>>, 57, (), RvxGetJigyousyoDenwaKubunString);
RV_ITEM(CRvKihon_JigyousyoTelKubun_Sentaku, CRvInput<CIDInputNumber>, 58, (), "0");
RV_ITEM(CRvKihon_Seibetu_List, CRvListText<CRvRows<CIDCalcString>>, 59, (), RvxGetSeibetuString);
RV_ITEM(CRvKihon_Syougaisya_List, CRvListText<CRvRows<CIDCalcString>>, 67, (), RvxGetSyougaisyaKubunString);
RV_ITEM(CRvKihon_Syougaisya_Sentaku, CRvInput<CIDInputNumber>, 68, (), RvxGetSyougaisyaKubunInitValue);
RV_ITEM(CRvKihon_HonninKafu, CRvInput<CIDInputBOOL>, 70, (), RvxGetKafuInitValue);
RV_ITEM(CRvKihon_KafuKubun_List, CRvListText<CRvRows<CIDCalcString>>, 71, (), RvxGetKafuKubunString);
RV_ITEM(CRvKihon_KafuKubun_Sentaku, CRvInput<CIDInputNumber>, 72, (), RvxGetKafuKubunInitValue);
RV_ITEM(CRvKihon_HonninKinrouGakusei, CRvInput<CIDInputBOOL>, 74, (), RvxGetKinrouGakuseiInitValue);
RV_ITEM(CRvKihon_GenSyokyaku_Sentaku, CRvInput<CIDInputNumber>, 167, (), RvxGetSetteiGenkaSyokyakuInitValue);
RV_ITEM(CRvKihon_GenZanzon_Sentaku, CRvInput<CIDInputNumber>, 168, (), RvxGetSetteiGenkaZanzonInitValue);
RV_ITEM(CRvKihon_KyuyoShaho_Sakusei, CRvHelper<CIDCalcBOOL>, 173, (375, 371), SalaryOrSocialInsuranceSelected, 0);
RV_ITEM(CRvKihon_KozaHaito_Sakusei, CRvHelper<CIDCalcBOOL>, 174, (375, 371), AccountOrDividendSelected, 0);

// The address block: the domicile's field while the jurisdiction (item 19)
// rests on the domicile (code 0), the place of business's field for any
// other code, an unset choice included. Reads (19, domicile, other).
int KankatuIsDomicile(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? 0 : 1; }
const RvPick kAddressPicks[] = {{0, 1}, {1, 2}, {-1, 0}};
RV_ITEM(CRvKihon_JyusyoJigyousyo_Jyusyo1, CRvByCode<CIDCalcString>, 194, (19, 29, 51), KankatuIsDomicile,
        kAddressPicks);
RV_ITEM(CRvKihon_JyusyoJigyousyo_Jyusyo2, CRvByCode<CIDCalcString>, 195, (19, 30, 52), KankatuIsDomicile,
        kAddressPicks);
RV_ITEM(CRvKihon_JyusyoJigyousyo_YuubinBangou1, CRvByCode<CIDCalcString>, 197, (19, 25, 47), KankatuIsDomicile,
        kAddressPicks);
RV_ITEM(CRvKihon_JyusyoJigyousyo_YuubinBangou2, CRvByCode<CIDCalcString>, 198, (19, 26, 48), KankatuIsDomicile,
        kAddressPicks);
RV_ITEM(CRvKihon_JyusyoJigyousyo_Tel, CRvByCode<CIDCalcString>, 199, (19, 37, 53), KankatuIsDomicile, kAddressPicks);
RV_ITEM(CRvKihon_JyusyoJigyousyo_Tel1, CRvByCode<CIDCalcString>, 200, (19, 38, 54), KankatuIsDomicile, kAddressPicks);
RV_ITEM(CRvKihon_JyusyoJigyousyo_Tel2, CRvByCode<CIDCalcString>, 201, (19, 39, 55), KankatuIsDomicile, kAddressPicks);
RV_ITEM(CRvKihon_JyusyoJigyousyo_Tel3, CRvByCode<CIDCalcString>, 202, (19, 40, 56), KankatuIsDomicile, kAddressPicks);

// Item 35: the second line of the address at the start of the year, null
// while it calculates (the first line says "同上").
class CRvKihon_NenshiJyusyo2 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 35;
    static constexpr int kReads[] = {-1};
    explicit CRvKihon_NenshiJyusyo2(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        return 1;
    }
};

// Items 37 and 53: the telephone number of the domicile and of the place of
// business joined from its three parts.
class CRvKihon_JyusyoTel : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 37;
    static constexpr int kReads[] = {38, 39, 40, -1};
    explicit CRvKihon_JyusyoTel(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetTelNoEditString(Text(38), Text(39), Text(40));
        return 1;
    }
};

class CRvKihon_JigyousyoTel : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 53;
    static constexpr int kReads[] = {54, 55, 56, -1};
    explicit CRvKihon_JigyousyoTel(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetTelNoEditString(Text(54), Text(55), Text(56));
        return 1;
    }
};

// Item 61: the taxpayer's date of birth, kept in step with its era, year,
// month and day (items 62 to 65).
class CRvKihon_HonninSeinengappi : public CCmxIDGroupDate {
public:
    static constexpr int kId = 61;
    CRvKihon_HonninSeinengappi() : CCmxIDGroupDate(-1)
    {
        IDEntry(kId, nullptr);
        DateGroupEntry(62, 63, 64, 65);
    }
};

class CRvKihon_HonninSeinengappiGg : public CCmxIDInputGengo {
public:
    static constexpr int kId = 62;
    CRvKihon_HonninSeinengappiGg() : CCmxIDInputGengo(-1, STRINGTYPE_KANJI) { IDEntry(kId, nullptr); }
};

class CRvKihon_HonninSeinengappiYy : public CCmxIDInputNen {
public:
    static constexpr int kId = 63;
    CRvKihon_HonninSeinengappiYy() : CCmxIDInputNen(-1) { IDEntry(kId, nullptr); }
};

class CRvKihon_HonninSeinengappiMm : public CCmxIDInputTuki {
public:
    static constexpr int kId = 64;
    CRvKihon_HonninSeinengappiMm() : CCmxIDInputTuki(-1) { IDEntry(kId, nullptr); }
};

class CRvKihon_HonninSeinengappiDd : public CCmxIDInputHi {
public:
    static constexpr int kId = 65;
    CRvKihon_HonninSeinengappiDd() : CCmxIDInputHi(-1) { IDEntry(kId, nullptr); }
};

// Item 66: the taxpayer's age. On the return of a deceased person (sheet kind
// 410 selected, date 11811 given) the full years on that date of a person
// born one day earlier, else the age of the return's year (date 10); null
// without a date of birth, and for a date of birth after that date.
class CRvKihon_HonninNenrei : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 66;
    static constexpr int kReads[] = {61, 375, 371, 11811, 10, -1};
    explicit CRvKihon_HonninNenrei(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int age = RvxGetFuyoAge(Id(61), 0);
        m_Value = age < 0 ? CCmxIsValueBCD() : CCmxIsValueBCD(age);
        return 1;
    }
};

// Item 69: the income-amount adjustment for the taxpayer: a salary revenue
// (item 7881) above 8,500,000 and a special disability (code 2 of item 68).
class CRvKihon_SyotokuChosei : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 69;
    static constexpr int kReads[] = {7881, 68, -1};
    explicit CRvKihon_SyotokuChosei(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool adjusted =
            Num(7881) > CCmxIsValueBCD("8500000") && RvxGetSyougaisyaKubunSentaku(Id(68), RowOf(68)) == 2;
        m_Value = CCmxIsValueBOOL(adjusted ? 1 : 0);
        return 1;
    }
};

// Item 196: the postal code of the address block, "first-second"; one part
// alone gives "first" or "-second", none the empty text.
class CRvKihon_JyusyoJigyousyo_YuubinBangou : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 196;
    static constexpr int kReads[] = {197, 198, -1};
    explicit CRvKihon_JyusyoJigyousyo_YuubinBangou(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueString first = Text(197);
        const CCmxIsValueString second = Text(198);
        CCmxIsValueString code;
        if (!first.IsNull() && !second.IsNull())
            code = first + "-" + second;
        else if (!first.IsNull())
            code = first;
        else if (!second.IsNull())
            code = "-" + second;
        else
            code = "";
        m_Value = code;
        return 1;
    }
};

}  // namespace

// The return's year date over its era (initially Reiwa), year, month and day.
RV_MAKE(10, CCmxIDGroupDate, RV_ID(11), RV_ID(12), RV_ID(13), RV_ID(14))
RV_MAKE(11, CCmxIDInputGengo, 0, CCmxIsValueBCD(5))
// One flag per basis of the jurisdiction (item 19): domicile, residence,
// place of business.
RV_MAKE(203, CCmxIDCalcFlag, RV_ID(19), CCmxIsValueBCD(0), 0)
RV_MAKE(204, CCmxIDCalcFlag, RV_ID(19), CCmxIsValueBCD(1), 0)
RV_MAKE(205, CCmxIDCalcFlag, RV_ID(19), CCmxIsValueBCD(2), 0)

// The return kind and the return flags: plain inputs with their initial values.
RV_MAKE(6, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(22, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(33, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(36, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(73, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(75, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(76, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(77, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(165, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(170, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(171, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(172, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/core/Kihon/RvKihonHonnin.items.inc"
