// The white business statement, page 1 ("収支内訳書(一般用)"), business
// income (statement kind 110), with its other-income copy (kind 120) as the
// offset copy KUSI_S: the header and print items, the revenue, cost of sales
// and expenses, the income amount with the special measure for doctors, the
// wage breakdown and the family employees.
//
// The other-income copy is the same page with its own print options, the
// basic information of the spouse and dependants working in other income and
// the other-income doctors' attachment. The income amount of each copy reads
// the other copy's income, so that one rule serves both.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDFunctions.h"

RV_OFFSET_COPY(KUSI_S_010, CRvKUSI_, CRvKUSI_S_,
               RV_SHIFT(4992, 5191, 1627) RV_SHIFT(525, 540, 18) RV_SHIFT(129, 131, 3) RV_SHIFT(319, 321, 3),
               RV_MOVE(5008, 6636) RV_MOVE(5009, 6635) RV_MOVE(6682, 5055) RV_MOVE(6683, 5056) RV_MOVE(7354, 7494)
                   RV_MOVE(7339, 7479) RV_MOVE(7360, 7500), );

namespace {

// --- header, print items and the accounting period ----------------------------------------------

RV_ITEM(CRvKUSI_010_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 4992, (525, 12));
RV_ITEM(CRvKUSI_010_00010_PrnStr, CRvFormat<CIDCalcString>, 4993, (4992), "%02d");
RV_ITEM(CRvKUSI_010_00020, CRvCopy<CIDInputCalcString>, 4994, (29));
RV_ITEM(CRvKUSI_010_00030, CRvCopy<CIDInputCalcString>, 4995, (30));
RV_ITEM(CRvKUSI_010_00040, CRvCopy<CIDInputCalcString>, 4996, (51));
RV_ITEM(CRvKUSI_010_00050, CRvCopy<CIDInputCalcString>, 4997, (52));
RV_ITEM(CRvKUSI_010_00060, CRvCopy<CIDInputCalcString>, 4998, (44));
RV_ITEM(CRvKUSI_010_00080, CRvCopy<CIDInputCalcString>, 4999, (46));
RV_ITEM(CRvKUSI_010_00120, CRvCopy<CIDInputCalcString>, 5000, (3));
RV_ITEM(CRvKUSI_010_00120_Prn, CRvGatedCopy<CIDCalcString>, 5001, (526, 5000));
RV_ITEM(CRvKUSI_010_00130, CRvCopy<CIDInputCalcString>, 5002, (4));
RV_ITEM(CRvKUSI_010_00130_Prn, CRvGatedCopy<CIDCalcString>, 5003, (527, 5002));
RV_ITEM(CRvKUSI_010_00140, CRvCopy<CIDInputCalcString>, 5004, (37));
RV_ITEM(CRvKUSI_010_00150, CRvCopy<CIDInputCalcString>, 5005, (53));
RV_ITEM(CRvKUSI_010_00210, CRvCopy<CIDCalcString>, 5007, (182));
RV_ITEM(CRvKUSI_010_00220_Prn, CRvGatedCopy<CIDCalcString>, 5009, (528, 20));
RV_ITEM(CRvKUSI_010_00322, CRvConst<CIDInputCalcString>, 5010, (), "1");
RV_ITEM(CRvKUSI_010_00324, CRvConst<CIDInputCalcString>, 5011, (), "1");
RV_ITEM(CRvKUSI_010_00332, CRvConst<CIDInputCalcString>, 5012, (), "12");
RV_ITEM(CRvKUSI_010_00334, CRvConst<CIDInputCalcString>, 5013, (), "31");

// --- revenue, cost of sales and the difference ----------------------------------------------------

RV_ITEM(CRvKUSI_010_00340, CRvCopy<CIDInputCalcNumber>, 5015, (5113));
RV_ITEM(CRvKUSI_010_00370, CRvChain<CIDCalcNumber>, 5018, (5015, 5016, 5017), "+++");
RV_ITEM(CRvKUSI_010_00390, CRvCopy<CIDInputCalcNumber>, 5020, (5116));
RV_ITEM(CRvKUSI_010_00400, CRvChain<CIDCalcNumber>, 5021, (5019, 5020), "++");
RV_ITEM(CRvKUSI_010_00420, CRvChain<CIDCalcNumber>, 5023, (5021, 5022), "+-");
RV_ITEM(CRvKUSI_010_00430, CRvChain<CIDCalcNumber>, 5024, (5018, 5023), "+-");

// --- expenses ---------------------------------------------------------------------------------------

RV_ITEM(CRvKUSI_010_00440, CRvCopy<CIDInputCalcNumber>, 5025, (5074));
RV_ITEM(CRvKUSI_010_00460, CRvCopy<CIDInputCalcNumber>, 5027, (5121));
RV_ITEM(CRvKUSI_010_00480, CRvChain<CIDInputCalcNumber>, 5029, (5180), "S");
RV_ITEM(CRvKUSI_010_00490, CRvChain<CIDInputCalcNumber>, 5030, (5186), "S");
// The eleven fixed lines, the five free lines' amounts and sundry expenses.
RV_ITEM(CRvKUSI_010_00720, CRvChain<CIDCalcNumber>, 5053,
        (5031, 5032, 5033, 5034, 5035, 5036, 5037, 5038, 5039, 5040, 5041, 5043, 5045, 5047, 5049, 5051, 5052),
        "+++++++++++++++++");
RV_ITEM(CRvKUSI_010_00730, CRvChain<CIDCalcNumber>, 5054, (5025, 5026, 5027, 5028, 5029, 5030, 5053), "+++++++");
RV_ITEM(CRvKUSI_010_00740, CRvChain<CIDCalcNumber>, 5055, (5024, 5054), "+-");
// The family-employee deduction: the deductions of the gathered list.
RV_ITEM(CRvKUSI_010_00750, CRvChain<CIDInputCalcNumber>, 5056, (5102, 5104), "S.", RvChainPlain, kRvCalcFixed);

// --- the income amount and its boxes ----------------------------------------------------------------

RV_ITEM(CRvKUSI_010_01070, CRvByLabel<CIDCalcNumber>, 5058, (5062, 5063), RvLabel::WhenSet);
RV_ITEM(CRvKUSI_010_00760, CRvByLabel<CIDCalcNumber>, 5059, (5062, 5063), RvLabel::WhenEmpty);
RV_ITEM(CRvKUSI_010_01080, CRvCopy<CIDCalcString>, 5060, (5063));

// The special-measure difference of the doctors' attachment: null while the
// social-insurance fees are above 50,000,000 or the total revenue above
// 70,000,000 (either limit itself passes); else the difference, a negative
// one raised to 0.
class CRvKUSI_010_D6110_KingakuA : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 5061;
    static constexpr int kReads[] = {7354, 7339, 7360, -1};
    explicit CRvKUSI_010_D6110_KingakuA(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(7354) > CCmxIsValueBCD(50000000) || Num(7339) > CCmxIsValueBCD(70000000))
            return 1;
        const CCmxIsValueBCD difference = Num(7360);
        m_Value = !difference.IsNull() && difference < CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : difference;
        return 1;
    }
};

// The income amount. Without the special measure, the income after the
// family-employee deduction less the special-measure difference. With it,
// the special-measure income Y of the return: the whole of it while only one
// of the two statements is selected; with both, a copy without positive
// income keeps its own, and otherwise Y is split by the two positive incomes.
// The business copy rounds its share up while its income is at least the
// other's; the other-income copy rounds up only while its own is strictly
// larger, so that on equal incomes the two shares still add up to Y.
class CRvKUSI_010_D6110_Kingaku : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 5062;
    static constexpr int kReads[] = {5055, 5056, 6682, 6683, 20629, 20635, 20636, 5061, 375, 371, 7780, -1};
    explicit CRvKUSI_010_D6110_Kingaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        // This copy's income and the other copy's (the other-income copy
        // reads them the other way round).
        const CCmxIsValueBCD own = Num(5055) - Num(5056);
        if (!IsTrue(7780)) {
            m_Value = own - Num(5061);
            return 1;
        }
        const CCmxIsValueBCD measure = Num(20629) - Num(20635) - Num(20636);
        if (!RvAxChkSinkokusyoKubun(110) || !RvAxChkSinkokusyoKubun(120)) {
            m_Value = measure;
            return 1;
        }
        const CCmxIsValueBCD zero(0);
        if (own <= zero) {  // a null income counts as none
            m_Value = own;
            return 1;
        }
        const CCmxIsValueBCD other = Num(6682) - Num(6683);
        if (other <= zero) {
            m_Value = measure - other;
            return 1;
        }
        const bool businessCopy = Id(kId) == kId;
        const bool roundUp = businessCopy ? own >= other : own > other;
        m_Value = CmxRoundBCD(measure * own / (own + other), 0, roundUp ? CMX_ROUND_UP : CMX_ROUND_DOWN);
        return 1;
    }
};

// "(特)" while the special measure applies and the income amount has a value.
class CRvKUSI_010_01050 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 5057;
    static constexpr int kReads[] = {7780, 5062, -1};
    explicit CRvKUSI_010_01050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (IsTrue(7780) && !Num(5062).IsNull())
            m_Value = "(特)";
        return 1;
    }
};

// The special-measure difference as a text, "措置法差額　1,234円".
class CRvKUSI_010_01090 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 5064;
    static constexpr int kReads[] = {5061, -1};
    explicit CRvKUSI_010_01090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD difference = Num(5061);
        if (difference.IsNull())
            return 1;
        CString text;
        text.Format("措置法差額　%s円", difference.GetString(64, -1, -1, -1, 0).GetString());
        m_Value = text;
        return 1;
    }
};

// --- the wage breakdown ---------------------------------------------------------------------------

RV_ITEM(CRvKUSI_010_00880, CRvChain<CIDCalcNumber>, 5069, (5067, 5068), "++");
RV_ITEM(CRvKUSI_010_00820, CRvChain<CRvRows<CIDCalcNumber>>, 5084, (5082, 5083), "++");
RV_ITEM(CRvKUSI_010_00900, CRvChain<CIDCalcNumber>, 5071, (5081, 5066), "S+");
RV_ITEM(CRvKUSI_010_00910, CRvChain<CIDCalcNumber>, 5072, (5082, 5067), "S+");
RV_ITEM(CRvKUSI_010_00920, CRvChain<CIDCalcNumber>, 5073, (5083, 5068), "S+");
RV_ITEM(CRvKUSI_010_00930, CRvChain<CIDCalcNumber>, 5074, (5084, 5069), "S+");
RV_ITEM(CRvKUSI_010_00940, CRvChain<CIDCalcNumber>, 5075, (5085, 5070), "S+");

// --- the family employees ---------------------------------------------------------------------------

// The list gathered from the basic information: name, relation text, age,
// months worked in the business and the deduction of each family employee
// of this statement.
inline constexpr RvFamilySource kFamilySources[] = {{5098, 79, 261},  {5099, 80, 262},  {5100, 86, 268},
                                                    {5101, 130, 320}, {5102, 131, 321}, {-1, -1, -1}};
inline constexpr RvFamilyList kFamily = {5103, 79, 98, 129, 333, 261, 286, 319, kFamilySources};

RV_GROUP(CRvKUSI_010_SenjushaAll_Struct, 5103, (5098, 5099, 5100, 5101, 5102));
RV_ITEM(CRvKUSI_010_SenjushaAll_Ctrl, CRvFamilyList<CCmxIDCtrl>, 5104,
        (79, 80, 86, 98, 129, 130, 131, 261, 262, 268, 286, 319, 320, 321, 333), kFamily);

// The three printed lines: from the fourth person on, the last line's name
// reads "その他%d名" and its other columns stay empty.
RV_ITEM(CRvKUSI_010_00990, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 5093, (5098, 5104), 3, RvFamilyColumn::Others,
        kRvCalcFixed);
RV_ITEM(CRvKUSI_010_01000, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 5094, (5100, 5104), 3, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUSI_010_01010, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 5095, (5099, 5104), 3, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUSI_010_01020, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 5096, (5101, 5104), 3, RvFamilyColumn::Clear,
        kRvCalcFixed);

// TRUE while the entry switch holds 0 (or nothing).
RV_ITEM(CRvKUSI_010_SenjushaLock, CRvFlagOf<CIDCalcBOOL>, 5078, (5077), RvTest::IsZero);

// The total months: with the entry switch at 0 (or null) the months of every
// person of the list, those folded into "その他%d名" included; otherwise the
// sum of the printed months boxes.
class CRvKUSI_010_01030 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 5076;
    static constexpr int kReads[] = {5077, 5101, 5104, 5096, -1};
    explicit CRvKUSI_010_01030(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CmxSum(Id(Num(5077).GetInt() != 0 ? 5096 : 5101), 0, -1);
        return 1;
    }
};

// --- the submitted copy page ----------------------------------------------------------------------

RV_ITEM(CRvKUSI_01P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 5106, (531, 12));
RV_ITEM(CRvKUSI_01P_00010_PrnStr, CRvFormat<CIDCalcString>, 5107, (5106), "%02d");
RV_ITEM(CRvKUSI_01P_00120_Prn, CRvGatedCopy<CIDCalcString>, 5108, (532, 5000));
RV_ITEM(CRvKUSI_01P_00130_Prn, CRvGatedCopy<CIDCalcString>, 5109, (533, 5002));
RV_ITEM(CRvKUSI_01P_00220_Prn, CRvGatedCopy<CIDCalcString>, 5110, (534, 20));

}  // namespace

// The plain BOOL 5008 starts TRUE; the entry switch starts at 0; the row
// numbers of the wage rows, the second breakdown and the printed lines.
RV_MAKE(5008, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(5077, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(5086, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5092, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5097, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUSI/KUSI_010.items.inc"
