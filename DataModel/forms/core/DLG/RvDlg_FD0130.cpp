// The foreign-national dialog FD0130: the filing instruction, the check
// flags, the taxpayer's name, the tax office of item 16 looked up in the
// tax-office list, and two dates of the dialog (their year, month and day,
// 2025, 3 and 17 while they calculate).
//
// The tax office: a name of Latin letters only (blanks aside; item 16) is the
// office's Latin name, and its row is found by the list's field 0; any other
// name is its Japanese name, found by field 1. Fields 2 to 10 of the row are
// the further fields of the dialog. Without the list, or without a row, the
// looked-up fields are empty.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/records/RvxToaList.h"
#include "DataModel/helpers/text/RvCodeFormat.h"

namespace {

// Field `field` of the office whose Latin name (lang 1) or Japanese name
// (otherwise) is `name`; null without the list or the office.
CCmxIsValueString OfficeField(const CCmxIsValueString& name, RvZeimuLangType lang, TOA_CODE field)
{
    CCmxIsValueString value;
    const CRvxToaList* list = CRvxToaList::GetInstance();
    if (!list)
        return value;
    if (lang == RV_ZEIMU_LANG_LATIN)
        list->GetTaxOfficeInfo(name.GetString(), field, value);
    else
        list->GetTaxOfficeInfoKeyJPN(name.GetString(), field, value);
    return value;
}

// The tax office's Latin name: the name itself when it is one, else looked up
// by the Japanese name.
class CRvDLG_FD0130_00070 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 3331;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00070(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueString name = TextAt(16, 0);
        const RvZeimuLangType lang = RvxGetZeimuLangType(name);
        m_Value = lang == RV_ZEIMU_LANG_LATIN ? name : OfficeField(name, lang, 0);
        return 1;
    }
};

// The tax office's Japanese name: looked up by the Latin name when the name
// is one, else the name itself.
class CRvDLG_FD0130_00100 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 3332;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueString name = TextAt(16, 0);
        const RvZeimuLangType lang = RvxGetZeimuLangType(name);
        m_Value = lang == RV_ZEIMU_LANG_LATIN ? OfficeField(name, lang, 1) : name;
        return 1;
    }
};

// A further field of the tax office's row, input or calculated.
class CRvOfficeField : public CRvCalc<CIDInputCalcString> {
protected:
    CRvOfficeField(const CRvIdMap& map, TOA_CODE field) : CRvCalc(map), m_Field(field) {}

    int Calc() override
    {
        const CCmxIsValueString name = TextAt(16, 0);
        m_Value = OfficeField(name, RvxGetZeimuLangType(name), m_Field);
        return 1;
    }

    TOA_CODE m_Field;
};

class CRvDLG_FD0130_00120 : public CRvOfficeField {
public:
    static constexpr int kId = 3334;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00120(const CRvIdMap& map = kRvSameIds) : CRvOfficeField(map, 2) { Register(kId, kReads); }
};
class CRvDLG_FD0130_00130 : public CRvOfficeField {
public:
    static constexpr int kId = 3335;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00130(const CRvIdMap& map = kRvSameIds) : CRvOfficeField(map, 3) { Register(kId, kReads); }
};
class CRvDLG_FD0130_00140 : public CRvOfficeField {
public:
    static constexpr int kId = 3336;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00140(const CRvIdMap& map = kRvSameIds) : CRvOfficeField(map, 4) { Register(kId, kReads); }
};
class CRvDLG_FD0130_00160 : public CRvOfficeField {
public:
    static constexpr int kId = 3338;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00160(const CRvIdMap& map = kRvSameIds) : CRvOfficeField(map, 5) { Register(kId, kReads); }
};
class CRvDLG_FD0130_00180 : public CRvOfficeField {
public:
    static constexpr int kId = 3340;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00180(const CRvIdMap& map = kRvSameIds) : CRvOfficeField(map, 6) { Register(kId, kReads); }
};
class CRvDLG_FD0130_00190 : public CRvOfficeField {
public:
    static constexpr int kId = 3341;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00190(const CRvIdMap& map = kRvSameIds) : CRvOfficeField(map, 7) { Register(kId, kReads); }
};
class CRvDLG_FD0130_00210 : public CRvOfficeField {
public:
    static constexpr int kId = 3343;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00210(const CRvIdMap& map = kRvSameIds) : CRvOfficeField(map, 8) { Register(kId, kReads); }
};
class CRvDLG_FD0130_00220 : public CRvOfficeField {
public:
    static constexpr int kId = 3344;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00220(const CRvIdMap& map = kRvSameIds) : CRvOfficeField(map, 9) { Register(kId, kReads); }
};
class CRvDLG_FD0130_00230 : public CRvOfficeField {
public:
    static constexpr int kId = 3345;
    static constexpr int kReads[] = {16, -1};
    explicit CRvDLG_FD0130_00230(const CRvIdMap& map = kRvSameIds) : CRvOfficeField(map, 10) { Register(kId, kReads); }
};

// --- the check flags, the filing instruction, the name and the dates ----------------------------------

RV_ITEM(CRvDLG_FD0130_00010, CRvInput<CIDInputBOOL>, 3323, (), RvInitial(false));
RV_ITEM(CRvDLG_FD0130_00020, CRvInput<CIDInputBOOL>, 3324, (), RvInitial(false));
RV_ITEM(CRvDLG_FD0130_00050, CRvInput<CIDInputBOOL>, 3329, (), RvInitial(false));
RV_ITEM(CRvDLG_FD0130_00110, CRvInput<CIDInputBOOL>, 3333, (), RvInitial(false));
RV_ITEM(CRvDLG_FD0130_00150, CRvInput<CIDInputBOOL>, 3337, (), RvInitial(false));
RV_ITEM(CRvDLG_FD0130_00170, CRvInput<CIDInputBOOL>, 3339, (), RvInitial(false));
RV_ITEM(CRvDLG_FD0130_00200, CRvInput<CIDInputBOOL>, 3342, (), RvInitial(false));
RV_ITEM(CRvDLG_FD0130_00275, CRvInput<CIDInputBOOL>, 3350, (), RvInitial(false));
RV_ITEM(CRvDLG_FD0130_00335, CRvInput<CIDInputBOOL>, 3354, (), RvInitial(false));

RV_ITEM(CRvDLG_FD0130_00040_Sentaku, CRvInput<CIDInputNumber>, 3325, (), RvxGetFilingInstructionInitValue);
RV_ITEM(CRvDLG_FD0130_00040_List, CRvListText<CIDCalcString>, 3326, (), RvxGetFilingInstructionString);
RV_ITEM(CRvDLG_FD0130_00060, CRvCopy<CIDInputCalcString>, 3330, (4));

RV_ITEM(CRvDLG_FD0130_00280, CRvConst<CIDInputCalcNumber>, 3351, (), "2025");
RV_ITEM(CRvDLG_FD0130_00290, CRvConst<CIDInputCalcNumber>, 3352, (), "3");
RV_ITEM(CRvDLG_FD0130_00300, CRvConst<CIDInputCalcNumber>, 3353, (), "17");
RV_ITEM(CRvDLG_FD0130_00340, CRvConst<CIDInputCalcNumber>, 3355, (), "2025");
RV_ITEM(CRvDLG_FD0130_00350, CRvConst<CIDInputCalcNumber>, 3356, (), "3");
RV_ITEM(CRvDLG_FD0130_00360, CRvConst<CIDInputCalcNumber>, 3357, (), "17");

}  // namespace

// Two further check flags of the dialog, FALSE at first.
RV_MAKE(3327, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(3328, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/core/DLG/RvDlg_FD0130.items.inc"
