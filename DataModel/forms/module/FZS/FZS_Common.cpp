// The common data of the foreign module (RvFZS_Common), 25262 to 25268: two
// flags that only the module's record keeps, the controls that keep the rows
// referring to the two masters consistent with them, and the control that
// copies the basic data's company name and periods into the company rows of
// the compensation input sheet.
//
// A row of the module refers to a master row by the master row's internal
// code, never by its index. Each deletion control resets the codes that no
// master row holds any more; each consistency control, which reads its
// deletion control and so runs after it, copies the current fields of the
// named master row into every referring row, and resets the copies of a row
// whose code is empty or names no master row.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/module/FZS/RvFZSReferences.h"
#include "idlib/BrelIDHelper.h"

#include <unordered_map>

namespace {

// One master field and the referring row's item that keeps its copy.
struct RvFZSPair {
    int master;
    int copy;
};

// The items of the rows that refer to a master by its internal code, with the
// fields they copy, in the order the copies are made.
struct RvFZSReference {
    int code;
    const RvFZSPair* pairs;  // ended by master -1
};

constexpr int kKawaseCode = 25394;  // internal code of an exchange-rate master row
constexpr int kAmbunCode = 25422;   // internal code of an apportionment master row

constexpr RvFZSPair kKawase25988[] = {{25396, 25986}, {25395, 25989}, {25419, 25990}, {-1, -1}};
constexpr RvFZSPair kKawase26618[] = {{25419, 26619}, {25396, 26620}, {-1, -1}};
constexpr RvFZSPair kKawase26624[] = {{25419, 26625}, {25396, 26626}, {-1, -1}};
constexpr RvFZSPair kKawase26665[] = {{25419, 26666}, {25396, 26667}, {-1, -1}};
constexpr RvFZSPair kKawase26871[] = {{25396, 26872}, {25396, 26876}, {25395, 26877}, {25419, 26878}, {-1, -1}};
constexpr RvFZSReference kKawaseReferences[] = {
    {25988, kKawase25988}, {26618, kKawase26618}, {26624, kKawase26624},
    {26665, kKawase26665}, {26871, kKawase26871}, {-1, nullptr},
};

constexpr RvFZSPair kAmbun25991[] = {{25423, 25992}, {-1, -1}};
constexpr RvFZSPair kAmbun26002[] = {{25423, 26003}, {-1, -1}};
constexpr RvFZSReference kAmbunReferences[] = {{25991, kAmbun25991}, {26002, kAmbun26002}, {-1, nullptr}};

using RvFZSCodeMap = std::unordered_map<int, int>;

// Internal code to the first master row that holds it; empty codes are not
// entered. The row count is read again after every row.
void BuildCodeMap(int codeItem, RvFZSCodeMap& map)
{
    map.clear();
    for (int row = 0; row < CIDObject::zGetArraySize(codeItem); ++row) {
        const CCmxIsValueBCD code = CIDObject::zGetBCDValue(codeItem, row);
        if (!code.IsNull())
            map.emplace(code.GetInt(), row);  // a code already entered keeps its first row
    }
}

// Reads (master code): resets every referring code that names no master row.
class CRvFZSCodeDelete : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFZSCodeDelete(const CRvIdMap& map, int id, const int* reads, const RvFZSReference* references)
        : CRvCalc(map), m_References(references)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        RvFZSCodeMap codes;
        BuildCodeMap(ReadAt(0), codes);
        for (const RvFZSReference* r = m_References; r->code != -1; ++r)
            for (int row = 0; row < CIDObject::zGetArraySize(r->code); ++row) {
                const CCmxIsValueBCD code = CIDObject::zGetBCDValue(r->code, row);
                if (!code.IsNull() && !codes.count(code.GetInt()))
                    CIDObject::zInitializeValue(r->code, row);
            }
        return 1;
    }
    const RvFZSReference* m_References;
};

// Reads (its deletion control, master code, ...): the copies of every
// referring row follow the master row that its code names.
class CRvFZSReferenceCopy : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFZSReferenceCopy(const CRvIdMap& map, int id, const int* reads, const RvFZSReference* references)
        : CRvCalc(map), m_References(references)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        BuildCodeMap(ReadAt(1), m_Codes);
        for (const RvFZSReference* r = m_References; r->code != -1; ++r)
            CopyMasterFieldsByCode(r->code, r->pairs);
        return 1;
    }
    void CopyMasterFieldsByCode(int codeItem, const RvFZSPair* pairs)
    {
        for (int row = 0; row < CIDObject::zGetArraySize(codeItem); ++row) {
            const CCmxIsValueBCD code = CIDObject::zGetBCDValue(codeItem, row);
            const auto master = code.IsNull() ? m_Codes.end() : m_Codes.find(code.GetInt());
            for (const RvFZSPair* p = pairs; p->master != -1; ++p) {
                if (master == m_Codes.end())
                    CBrelIDHelper::InitializeValue(p->copy, row);
                else
                    CBrelIDHelper::Copy(p->copy, row, p->master, master->second, 1);
            }
        }
    }
    const RvFZSReference* m_References;
    RvFZSCodeMap m_Codes;
};

// The basic data's items that a company row without periods of its own takes,
// and where it takes them: the three period flags and the month, day and year
// of the six period dates.
constexpr RvFZSPair kCompanyPeriods[] = {
    {25336, 25944}, {25338, 25948}, {25339, 25949}, {25340, 25947}, {25342, 25952}, {25343, 25953},
    {25344, 25951}, {25346, 25955}, {25348, 25959}, {25349, 25960}, {25350, 25958}, {25352, 25963},
    {25353, 25964}, {25354, 25962}, {25356, 25966}, {25358, 25970}, {25359, 25971}, {25360, 25969},
    {25362, 25974}, {25363, 25975}, {25364, 25973}, {-1, -1},
};

// Reads (company name, the periods' items, company rows): the company name
// into the first company row, and the periods into every company row whose
// flag 25940 is not set. Without company rows nothing changes.
class CRvFZSCompanyCopy : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFZSCompanyCopy(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        constexpr int kRows = 25977, kOwnPeriods = 25940, kName = 25941;
        if (CIDObject::zGetArraySize(kRows) > 0)
            CBrelIDHelper::Copy(kName, 0, 25283, 0, 1);
        for (int row = 0; row < CIDObject::zGetArraySize(kRows); ++row) {
            if (RvIsTrue(kOwnPeriods, row))
                continue;
            for (const RvFZSPair* p = kCompanyPeriods; p->master != -1; ++p)
                CBrelIDHelper::Copy(p->copy, row, p->master, 0, 1);
        }
        return 1;
    }
};

RV_ITEM(CRvFZS_Common_Kawase_NaibuCodeDelete_Ctrl, CRvFZSCodeDelete, 25264, (25394), kKawaseReferences);
RV_ITEM(CRvFZS_Common_Kawase_SanshoSeigo_Ctrl, CRvFZSReferenceCopy, 25265,
        (25264, 25394, 25395, 25396, 25419, 25988, 26618, 26624, 26665, 26871), kKawaseReferences);
RV_ITEM(CRvFZS_Common_Ambun_NaibuCodeDelete_Ctrl, CRvFZSCodeDelete, 25266, (25422), kAmbunReferences);
RV_ITEM(CRvFZS_Common_Ambun_SanshoSeigo_Ctrl, CRvFZSReferenceCopy, 25267, (25266, 25422, 25423, 25991, 26002),
        kAmbunReferences);
RV_ITEM(CRvFZS_Common_Kihon_Kaisha_Seigo_Ctrl, CRvFZSCompanyCopy, 25268,
        (25283, 25336, 25338, 25339, 25340, 25342, 25343, 25344, 25346, 25348, 25349, 25350, 25352, 25353, 25354, 25356,
         25358, 25359, 25360, 25362, 25363, 25364, 25977));

}  // namespace

int RvFZSIsReferringCode(int masterCode, int id)
{
    const RvFZSReference* references = masterCode == kKawaseCode  ? kKawaseReferences
                                       : masterCode == kAmbunCode ? kAmbunReferences
                                                                  : nullptr;
    for (const RvFZSReference* r = references; r && r->code != -1; ++r)
        if (r->code == id)
            return 1;
    return 0;
}

// Two flags of the common data.
RV_MAKE(25262, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25263, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/module/FZS/FZS_Common.items.inc"
