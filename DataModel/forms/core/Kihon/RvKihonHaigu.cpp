// The spouse: the title for the deduction, the date of birth and age, the
// income, the disability, whether the spouse shares the livelihood, the
// income-amount adjustment grade, the 2024 fixed-amount reduction and whether
// the spouse shows on the return's second page. An empty name (item 79)
// means that there is no spouse. Relation kinds of item 98 (position = code):
// 0 dependant, 1 family employee, 2 excluded, 3 income-amount adjustment,
// 4 person of the housing special case.
//
// The maker table makes the spouse's generic inputs, among them the flags of
// the kinds in which the spouse works as a family employee (the items of the
// family-employee page read them).
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/tax/RvFuyouAge.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// Relation kinds and disability codes that the rules ask for.
constexpr int kDependant = 0;
constexpr int kFamilyEmployee = 1;
constexpr int kExcluded = 2;
constexpr int kAdjustment = 3;
constexpr int kHousingSpecialCase = 4;

bool HasName(const CCmxIsValueString& name) { return !name.IsNull() && !name.IsEmpty(); }

RV_ITEM(CRvKihon_HaiguSyotoku, CRvCopy<CIDInputCalcNumber>, 87, (258), RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED});
RV_ITEM(CRvKihon_HaiguSyogai_List, CRvListText<CRvRows<CIDCalcString>>, 88, (), RvxGetHaiguusyaSyougaisyaKubunString);
RV_ITEM(CRvKihon_HaiguSyogai_Sentaku, CRvInput<CIDInputNumber>, 89, (), RvxGetHaiguusyaSyougaisyaKubunInitValue);
RV_ITEM(CRvKihon_HaiguDoitsuseikei, CRvCopy<CIDCalcBOOL>, 92, (7588));
RV_ITEM(CRvKihon_HaiguTeigakuGenzei_List, CRvListText<CRvRows<CIDCalcString>>, 95, (),
        RvxGetHaigushaTeigakuGenzeiString);
RV_ITEM(CRvKihon_HaiguShinzoku_List, CRvListText<CRvRows<CIDCalcString>>, 97, (), RvxGetHaigushaShinzokuKubunString);

// Item 80: the spouse's title for the deduction, "妻" for a male taxpayer and
// "夫" for a female one (item 60); null without a spouse or a sex.
class CRvKihon_KoujyoHaigu : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 80;
    static constexpr int kReads[] = {79, 60, -1};
    explicit CRvKihon_KoujyoHaigu(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!HasName(Text(79)))
            return 1;
        switch (RvxGetSeibetuSentaku(Id(60), RowOf(60))) {
        case 1: m_Value = RvDxGetNamedText("D0010_03140_002", "妻"); break;
        case 2: m_Value = RvDxGetNamedText("D0010_03140_001", "夫"); break;
        default: break;
        }
        return 1;
    }
};

// Item 81: the spouse's date of birth over its parts 82 to 85.
class CRvKihon_HaiguSeinengappi : public CCmxIDGroupDate {
public:
    static constexpr int kId = 81;
    CRvKihon_HaiguSeinengappi() : CCmxIDGroupDate(-1)
    {
        IDEntry(kId, nullptr);
        DateGroupEntry(82, 83, 84, 85);
    }
};

class CRvKihon_HaiguSeinengappiGg : public CCmxIDInputGengo {
public:
    static constexpr int kId = 82;
    CRvKihon_HaiguSeinengappiGg() : CCmxIDInputGengo(-1, STRINGTYPE_KANJI) { IDEntry(kId, nullptr); }
};

class CRvKihon_HaiguSeinengappiYy : public CCmxIDInputNen {
public:
    static constexpr int kId = 83;
    CRvKihon_HaiguSeinengappiYy() : CCmxIDInputNen(-1) { IDEntry(kId, nullptr); }
};

class CRvKihon_HaiguSeinengappiMm : public CCmxIDInputTuki {
public:
    static constexpr int kId = 84;
    CRvKihon_HaiguSeinengappiMm() : CCmxIDInputTuki(-1) { IDEntry(kId, nullptr); }
};

class CRvKihon_HaiguSeinengappiDd : public CCmxIDInputHi {
public:
    static constexpr int kId = 85;
    CRvKihon_HaiguSeinengappiDd() : CCmxIDInputHi(-1) { IDEntry(kId, nullptr); }
};

// Item 86: the spouse's age by the rule of the taxpayer's age, on date of
// birth 81.
class CRvKihon_HaiguNenrei : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 86;
    static constexpr int kReads[] = {81, 375, 371, 11811, 10, -1};
    explicit CRvKihon_HaiguNenrei(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int age = RvxGetFuyoAge(Id(81), 0);
        m_Value = age < 0 ? CCmxIsValueBCD() : CCmxIsValueBCD(age);
        return 1;
    }
};

// Item 94: the grade of the income-amount adjustment for the spouse. With a
// salary revenue above 8,500,000, a named spouse of relation kind 0 or 3 and
// a special disability (code 2 or 3 of item 89): 1 for a spouse of the same
// livelihood (item 92), else 2 when flag 99 is set and item 101 is at most
// 480,000; 0 otherwise.
class CRvKihon_HaiguSyotokuChosei : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 94;
    static constexpr int kReads[] = {89, 7881, 79, 98, 92, 99, 101, -1};
    explicit CRvKihon_HaiguSyotokuChosei(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(0);
        const int relation = RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0);
        const int disability = RvxGetHaiguusyaSyougaisyaKubunSentaku(Id(89), 0);
        if (!(Num(7881) > CCmxIsValueBCD("8500000")) || !HasName(Text(79)) ||
            (relation != kDependant && relation != kAdjustment) || (disability != 2 && disability != 3))
            return 1;
        if (RvxGetGaitoValue(Id(92), 0) == 1)
            m_Value = CCmxIsValueBCD(1);
        else if (IsTrue(99) && Num(101) <= CCmxIsValueBCD("480000"))
            m_Value = CCmxIsValueBCD(2);
        return 1;
    }
};

// Item 96: the 2024 fixed-amount reduction for the spouse: 1 in the return
// year 2024 with a total income (item 7625) of at most 18,050,000 for a
// spouse of the same livelihood of relation kind 0 that flag 90 does not
// exclude; else 0.
class CRvKihon_HaiguTeigakuGenzei_Sentaku : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 96;
    static constexpr int kReads[] = {15, 92, 98, 90, 7625, -1};
    explicit CRvKihon_HaiguTeigakuGenzei_Sentaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(0);
        if (Num(15) != CCmxIsValueBCD("2024") || Num(7625) > CCmxIsValueBCD("18050000"))
            return 1;
        if (IsTrue(92) && RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0) == kDependant && !IsTrue(90))
            m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

// Item 100: whether the spouse shows on the return's second page: 0 while
// flag 99 is not set, 2 (shown) by the conditions below, else 1 (not shown).
class CRvKihon_HaiguSheetView : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 100;
    static constexpr int kReads[] = {99, 79, 98, 9531, 92, 9523, 9524, 94, 96, 89, -1};
    explicit CRvKihon_HaiguSheetView(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(Shown());
        return 1;
    }

private:
    int Shown()
    {
        if (!IsTrue(99))
            return 0;
        const int relation = RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0);
        if (!HasName(Text(79)) || relation == kFamilyEmployee || relation == kExcluded)
            return 1;
        const CCmxIsValueBCD zero(0), one(1);
        const CCmxIsValueBCD deduction = NumAt(9523, 0);
        const CCmxIsValueBCD special = NumAt(9524, 0);
        const bool sameLivelihood = IsTrue(92) != 0;
        const bool noDeduction = sameLivelihood && deduction <= zero && special <= zero;
        const bool common = noDeduction || (relation == kAdjustment && Num(94) == one) ||
                            relation == kHousingSpecialCase || Num(96) == one;
        if (IsTrue(9531))
            return common ? 2 : 1;
        const bool deducted = deduction >= one || special >= one;
        const bool disabled = sameLivelihood && RvxGetHaiguusyaSyougaisyaKubunSentaku(Id(89), 0) != 0;
        return deducted || disabled || common ? 2 : 1;
    }
};

}  // namespace

// Plain inputs of the spouse that the factory makes with their initial values:
// the relation kind (position 0, "扶養"), the flag of no fixed-amount
// reduction (90) and the flag read by the second page's rule (99).
RV_MAKE(90, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(98, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(99, CIDInputBOOL, CCmxIsValueBOOL(0))
// The kinds in which the spouse works as a family employee: blue business,
// other, real estate, agriculture (103 to 121), white (129 to 138).
RV_MAKE(103, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(109, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(115, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(121, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(129, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(132, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(135, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(138, CIDInputBOOL, CCmxIsValueBOOL(0))

// The spouse flags of the year-end adjustment and of living apart, FALSE until set.
RV_MAKE(91, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(93, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/core/Kihon/RvKihonHaigu.items.inc"
