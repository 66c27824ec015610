// The relatives' rows: row group 333 holds one row per relative (dependants,
// family employees, other relatives), every member a repeating item whose row
// i belongs to person i; row group 338 follows its row count. An empty name
// (item 261 of the row) means that the row holds no person. The relation
// kind of item 286 (position = code): 0 dependant, 1 family employee,
// 2 excluded, 3 income-amount adjustment, 4 person of the housing special
// case. The family-employee members 294 to 332 are on the family-employee
// page; the maker table here makes the row's generic inputs, the flags of
// the kinds among them.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/tax/RvFuyouAge.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// Relation kinds that the rules ask for.
constexpr int kDependant = 0;
constexpr int kAdjustment = 3;

bool HasName(const CCmxIsValueString& name) { return !name.IsNull() && !name.IsEmpty(); }

// Item 333: the rows of the relatives. The date parts 264 to 267 and the lists
// are not members; the parts follow the rows of the date of birth (263). The
// spare text 290, stored with the rows, is one of the row's members.
RV_GROUP(CRvKihon_FuyouStruct, 333,
         (260, 261, 262, 263, 268, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 284, 286, 287, 288, 289, 292, 293,
          294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315,
          316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330, 331, 332, 334, 290));

// Item 338: a second row group over 335 to 337 with as many rows as 333.
class CRvKihon_FUYOU_UTIWAKE_Struct : public CRvGroup {
public:
    static constexpr int kId = 338;
    static constexpr int kMembers[] = {335, 336, 337, -1};
    explicit CRvKihon_FUYOU_UTIWAKE_Struct(const CRvIdMap& map = kRvSameIds) : CRvGroup(map, kId, kMembers)
    {
        ArraySizeCopyIDEntry(Id(333));
    }

private:
    CIDObject* CreateIDObject() override { return new CRvKihon_FUYOU_UTIWAKE_Struct(*m_Map); }
};

RV_ITEM(CRvKihon_FuyouKubun_List_01, CRvListText<CRvRows<CIDCalcString>>, 269, (), RvxGetFuyouKubunTokuteiString);
RV_ITEM(CRvKihon_FuyouKubun_List_02, CRvListText<CRvRows<CIDCalcString>>, 270, (), RvxGetFuyouKubunRounensyaString);
RV_ITEM(CRvKihon_FuyouKubun_List_03, CRvListText<CRvRows<CIDCalcString>>, 271, (), RvxGetFuyouKubunIppanString);
RV_ITEM(CRvKihon_FuyouKubun_List_04, CRvListText<CRvRows<CIDCalcString>>, 272, (), RvxGetFuyouKubunNensyouString);
RV_ITEM(CRvKihon_FuyouKubun_Sentaku, CRvInput<CRvRows<CIDInputNumber>>, 273, (), RvxGetFuyouKubunIppanInitValue);
RV_ITEM(CRvKihon_FuyoSyogai_Sentaku, CRvInput<CRvRows<CIDInputNumber>>, 275, (), RvxGetFuyouSyougaisyaKubunInitValue);
RV_ITEM(CRvKihon_FuyouTeigakuGenzei_List, CRvListText<CRvRows<CIDCalcString>>, 283, (), RvxGetFuyoTeigakuGenzeiString);
RV_ITEM(CRvKihon_FuyouShinzoku_List, CRvListText<CRvRows<CIDCalcString>>, 285, (), RvxGetHaigushaShinzokuKubunString);
RV_ITEM(CRvKihon_FuyouSheetView_List_2, CRvListText<CRvRows<CIDCalcString>>, 291, (), RvxGetFuyoSheetViewString);

// Item 263: a relative's date of birth over its parts 264 to 267, one per row.
class CRvKihon_FuyouSeinengappi : public CCmxIDGroupDate {
public:
    static constexpr int kId = 263;
    CRvKihon_FuyouSeinengappi() : CCmxIDGroupDate(-1)
    {
        IDEntry(kId, nullptr);
        DateGroupEntry(264, 265, 266, 267);
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRvKihon_FuyouSeinengappi; }
};

// The parts of the date of birth are no members of row group 333; each takes
// the row count of the date (263), so that every row's date reads the parts
// of its own row, and a removed row takes its parts with it.
class CRvKihon_FuyouSeinengappiGg : public CCmxIDInputGengo {
public:
    static constexpr int kId = 264;
    CRvKihon_FuyouSeinengappiGg() : CCmxIDInputGengo(-1, STRINGTYPE_KANJI)
    {
        IDEntry(kId, nullptr);
        ArraySizeCopyIDEntry(263);
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRvKihon_FuyouSeinengappiGg; }
};

class CRvKihon_FuyouSeinengappiYy : public CCmxIDInputNen {
public:
    static constexpr int kId = 265;
    CRvKihon_FuyouSeinengappiYy() : CCmxIDInputNen(-1)
    {
        IDEntry(kId, nullptr);
        ArraySizeCopyIDEntry(263);
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRvKihon_FuyouSeinengappiYy; }
};

class CRvKihon_FuyouSeinengappiMm : public CCmxIDInputTuki {
public:
    static constexpr int kId = 266;
    CRvKihon_FuyouSeinengappiMm() : CCmxIDInputTuki(-1)
    {
        IDEntry(kId, nullptr);
        ArraySizeCopyIDEntry(263);
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRvKihon_FuyouSeinengappiMm; }
};

class CRvKihon_FuyouSeinengappiDd : public CCmxIDInputHi {
public:
    static constexpr int kId = 267;
    CRvKihon_FuyouSeinengappiDd() : CCmxIDInputHi(-1)
    {
        IDEntry(kId, nullptr);
        ArraySizeCopyIDEntry(263);
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRvKihon_FuyouSeinengappiDd; }
};

// Item 268: the relative's age by the rule of the taxpayer's age; null
// without a date of birth and for a negative age.
class CRvKihon_FuyouNenrei : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 268;
    static constexpr int kReads[] = {375, 371, 11811, 10, 263, -1};
    explicit CRvKihon_FuyouNenrei(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int age = RvxGetFuyoAge(Id(263), RowOf(263));
        m_Value = age < 0 ? CCmxIsValueBCD() : CCmxIsValueBCD(age);
        return 1;
    }
};

// Item 274: the dependant class code: the age (268) picks the age band's
// list, the stored position (273) its code.
class CRvKihon_FuyouKubun_Kubun : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    static constexpr int kId = 274;
    static constexpr int kReads[] = {268, 273, -1};
    explicit CRvKihon_FuyouKubun_Kubun(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(static_cast<int>(RvxGetFuyouKubun(Id(268), Id(273), RowOf(268))));
        return 1;
    }
};

// Item 280: the relative is under 16 (class code 4).
class CRvKihon_Fuyou16Miman : public CRvCalc<CRvRows<CIDCalcBOOL>> {
public:
    static constexpr int kId = 280;
    static constexpr int kReads[] = {268, 273, -1};
    explicit CRvKihon_Fuyou16Miman(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(RvxGetFuyouKubun(Id(268), Id(273), RowOf(268)) == RvFuyouKubunNensyou ? 1 : 0);
        return 1;
    }
};

// Item 282: the income-amount adjustment for the relative: with a salary
// revenue above 8,500,000 a named relative of relation kind 0 or 3 who is
// specially disabled (code 2 or 3) or younger than 23.
class CRvKihon_FuyouSyotokuChosei : public CRvCalc<CRvRows<CIDCalcBOOL>> {
public:
    static constexpr int kId = 282;
    static constexpr int kReads[] = {7881, 261, 286, 275, 268, -1};
    explicit CRvKihon_FuyouSyotokuChosei(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(Adjusted() ? 1 : 0);
        return 1;
    }

private:
    bool Adjusted()
    {
        if (!(Num(7881) > CCmxIsValueBCD("8500000")))
            return false;
        const int relation = RvxGetFuyoShinzokuKubunValue(Id(286), RowOf(286));
        if (!HasName(Text(261)) || (relation != kDependant && relation != kAdjustment))
            return false;
        const int disability = RvxGetFuyouSyougaisyaKubunSentaku(Id(275), RowOf(275));
        if (disability == 2 || disability == 3)
            return true;
        const CCmxIsValueBCD age = Num(268);
        return !age.IsNull() && age < CCmxIsValueBCD(23);
    }
};

// Item 284: the 2024 fixed-amount reduction for the relative: 1 in the return
// year 2024 with a total income (item 7625) of at most 18,050,000 for a named
// relative of relation kind 0 that flag 277 does not exclude; else 0.
class CRvKihon_FuyouTeigakuGenzei_Sentaku : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 284;
    static constexpr int kReads[] = {15, 261, 286, 277, 7625, -1};
    explicit CRvKihon_FuyouTeigakuGenzei_Sentaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(0);
        if (NumAt(15, 0) != CCmxIsValueBCD("2024") || NumAt(7625, 0) > CCmxIsValueBCD("18050000"))
            return 1;
        if (HasName(Text(261)) && RvxGetFuyoShinzokuKubunValue(Id(286), RowOf(286)) == kDependant && !IsTrue(277))
            m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

// Item 288: the relative's choice for the second page (289: 1 not shown,
// 2 shown) while flag 287 of the row is set; 0 otherwise.
class CRvKihon_FuyouSheetView : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    static constexpr int kId = 288;
    static constexpr int kReads[] = {287, 289, -1};
    explicit CRvKihon_FuyouSheetView(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(IsTrue(287) ? RvxGetFuyoSheetViewValue(Id(289), RowOf(289)) : 0);
        return 1;
    }
};

}  // namespace

// The row's generic inputs: the flags 277 (no fixed-amount reduction), 278,
// 281 and 287 (the second page's rule of item 288), the numbers 279, 286 (the
// relation kind, position 0) and 289 (the second page's choice, position 0),
// and the row number.
RV_MAKE(277, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(278, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(279, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(281, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(286, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(287, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(289, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(334, CCmxIDGrowAutoNumber, 0)
// The kinds in which the relative works as a family employee: blue business,
// other, real estate, agriculture (293 to 311), white (319 to 328).
RV_MAKE(293, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(299, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(305, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(311, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(319, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(322, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(325, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(328, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/core/Kihon/RvKihonFuyou.items.inc"
