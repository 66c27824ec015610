// The family-employee dialogs. D4920 (items 2438 to 2463) holds a block of
// items for each kind of business (business, other, real estate,
// agriculture: a flag, the months worked, two amounts, their total and a
// further number), sums the amounts and writes the months worked as a text.
// D4930 (items 2464 to 2479) works out the deduction limit of one family
// employee, as spouse (cap 860,000) and as another relative (cap 500,000),
// gives the limit that item 2464 picks to the first kind of business whose
// flag is set, less what the user typed for the later kinds, and writes the
// months text by the same rule.
#include "DataModel/forms/core/DLG/RvDlgRows.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// The months worked in the four kinds (the reads, in the order business,
// other, real estate, agriculture) as one text: each set number in its own
// words, with a full-width space before every part but the first. Null when
// none is set.
class CRvMonthsText : public CRvCalc<CIDInputCalcString> {
protected:
    explicit CRvMonthsText(const CRvIdMap& map) : CRvCalc(map) {}

    int Calc() override
    {
        static const char* const kFirst[] = {"営業：%d月", "その他：%d月", "不動産：%d月", "農業：%d月"};
        static const char* const kLater[] = {"　営業：%d月", "　その他：%d月", "　不動産：%d月", "　農業：%d月"};
        m_Value = CCmxIsValueString();
        CString text;
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            const CCmxIsValueBCD months = GetBCDValue(ReadAt(i));
            if (months.IsNull())
                continue;
            CString part;
            part.Format(any ? kLater[i] : kFirst[i], months.GetInt());
            text += part;
            any = true;
        }
        if (any)
            m_Value = text;
        return 1;
    }
};

// The deduction limit of one family employee: the income of the white
// statements shared among the taxpayer and the family employees of the
// spouse and the dependants, in whole yen rounded down, at most the cap.
// A limit of 0 is null; a loss gives a negative limit.
class CRvDeductionLimit : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvDeductionLimit(const CRvIdMap& map, const char* cap) : CRvCalc(map), m_Cap(cap) {}

    int Calc() override
    {
        int employees = 0;
        if (!TextAt(79, 0).IsNull() && RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0) == 1)
            ++employees;
        const int rows = RvDlgRowCount(Id(333));
        for (int i = 0; i < rows; ++i)
            if (!TextAt(261, i).IsNull() && RvxGetFuyoShinzokuKubunValue(Id(286), i) == 1)
                ++employees;
        const CCmxIsValueBCD income = NumAt(5055, 0) + NumAt(6682, 0) + NumAt(5228, 0) + NumAt(5466, 0);
        const CCmxIsValueBCD share = CmxRoundBCD(income / CCmxIsValueBCD(employees + 1), 0, CMX_ROUND_DOWN);
        const CCmxIsValueBCD cap(m_Cap);
        CCmxIsValueBCD limit = share < cap ? share : cap;
        if (limit == CCmxIsValueBCD("0"))
            limit = CCmxIsValueBCD();
        m_Value = limit;
        return 1;
    }

    const char* m_Cap;
};

// The amount of the limit that one kind of business (0 business, 1 other,
// 2 real estate, 3 agriculture) takes: only the first kind whose flag is set
// takes the limit picked by item 2464 (0 or empty the spouse's, otherwise
// the other relative's), less the amounts of the later kinds, which hold
// what the user typed over them. No result is raised to 0.
class CRvAllocation : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvAllocation(const CRvIdMap& map, int kind) : CRvCalc(map), m_Kind(kind) {}

    int Calc() override
    {
        static constexpr int kFlags[] = {2465, 2468, 2471, 2474};
        static constexpr int kAmounts[] = {2467, 2470, 2473, 2476};
        m_Value = CCmxIsValueBCD();
        for (int k = 0; k < m_Kind; ++k)
            if (IsTrue(kFlags[k]))
                return 1;
        if (!IsTrue(kFlags[m_Kind]))
            return 1;
        CCmxIsValueBCD amount = NumAt(2464, 0).GetInt() == 0 ? Num(2478) : Num(2479);
        for (int k = m_Kind + 1; k < 4; ++k)
            amount = amount - Num(kAmounts[k]);
        m_Value = amount;
        return 1;
    }

    int m_Kind;
};

// --- D4920 ----------------------------------------------------------------------------------------

RV_ITEM(CRvDLG_D4920_00050, CRvChain<CIDCalcNumber>, 2442, (2440, 2441), "++");
RV_ITEM(CRvDLG_D4920_00110, CRvChain<CIDCalcNumber>, 2448, (2446, 2447), "++");
RV_ITEM(CRvDLG_D4920_00170, CRvChain<CIDCalcNumber>, 2454, (2452, 2453), "++");
RV_ITEM(CRvDLG_D4920_00230, CRvChain<CIDCalcNumber>, 2460, (2458, 2459), "++");
RV_ITEM(CRvDLG_D4920_00270, CRvChain<CIDInputCalcNumber>, 2463, (2442, 2448, 2454, 2460), "++++");

class CRvDLG_D4920_00260 : public CRvMonthsText {
public:
    static constexpr int kId = 2462;
    static constexpr int kReads[] = {2439, 2445, 2451, 2457, -1};
    explicit CRvDLG_D4920_00260(const CRvIdMap& map = kRvSameIds) : CRvMonthsText(map) { Register(kId, kReads); }
};

// --- D4930 ----------------------------------------------------------------------------------------

class CRvDLG_D4930_00140 : public CRvMonthsText {
public:
    static constexpr int kId = 2477;
    static constexpr int kReads[] = {2466, 2469, 2472, 2475, -1};
    explicit CRvDLG_D4930_00140(const CRvIdMap& map = kRvSameIds) : CRvMonthsText(map) { Register(kId, kReads); }
};

class CRvDLG_D4930_00160_Haigu : public CRvDeductionLimit {
public:
    static constexpr int kId = 2478;
    static constexpr int kReads[] = {79, 98, 333, 261, 286, 5055, 6682, 5228, 5466, -1};
    explicit CRvDLG_D4930_00160_Haigu(const CRvIdMap& map = kRvSameIds) : CRvDeductionLimit(map, "860000")
    {
        Register(kId, kReads);
    }
};

class CRvDLG_D4930_00160_Fuyo : public CRvDeductionLimit {
public:
    static constexpr int kId = 2479;
    static constexpr int kReads[] = {79, 98, 261, 286, 333, 5055, 6682, 5228, 5466, -1};
    explicit CRvDLG_D4930_00160_Fuyo(const CRvIdMap& map = kRvSameIds) : CRvDeductionLimit(map, "500000")
    {
        Register(kId, kReads);
    }
};

class CRvDLG_D4930_00030 : public CRvAllocation {
public:
    static constexpr int kId = 2467;
    static constexpr int kReads[] = {2464, 2465, 2478, 2479, 2470, 2473, 2476, -1};
    explicit CRvDLG_D4930_00030(const CRvIdMap& map = kRvSameIds) : CRvAllocation(map, 0) { Register(kId, kReads); }
};

class CRvDLG_D4930_00060 : public CRvAllocation {
public:
    static constexpr int kId = 2470;
    static constexpr int kReads[] = {2464, 2465, 2468, 2478, 2479, 2473, 2476, -1};
    explicit CRvDLG_D4930_00060(const CRvIdMap& map = kRvSameIds) : CRvAllocation(map, 1) { Register(kId, kReads); }
};

class CRvDLG_D4930_00090 : public CRvAllocation {
public:
    static constexpr int kId = 2473;
    static constexpr int kReads[] = {2464, 2465, 2468, 2471, 2478, 2479, 2476, -1};
    explicit CRvDLG_D4930_00090(const CRvIdMap& map = kRvSameIds) : CRvAllocation(map, 2) { Register(kId, kReads); }
};

class CRvDLG_D4930_00120 : public CRvAllocation {
public:
    static constexpr int kId = 2476;
    static constexpr int kReads[] = {2464, 2465, 2468, 2471, 2474, 2478, 2479, -1};
    explicit CRvDLG_D4930_00120(const CRvIdMap& map = kRvSameIds) : CRvAllocation(map, 3) { Register(kId, kReads); }
};

}  // namespace

// The flags of the D4920 blocks and of the D4930 kinds start FALSE, the
// relation of the D4930 employee at 0 (spouse).
RV_MAKE(2438, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2444, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2450, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2456, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2464, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2465, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2468, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2471, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2474, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/core/DLG/RvDlg_D4920.items.inc"
