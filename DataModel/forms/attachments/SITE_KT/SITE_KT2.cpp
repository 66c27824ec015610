// Page 2 of the share transfer statement for specified rights: list 1 (the
// specified accounts, one row per account, with its four totals), list 2
// (the transfers outside specified accounts, each row marked general or
// listed shares, with its totals by class), the
// computation block (a product, which page 1 takes as the extra deduction of
// general column A, and a smaller-of) and the halved amounts of the half
// offset, which page 1's main columns take. Each
// main column is reduced by half of the smaller of its own result D and the
// result F of its halving column, rounded down to the yen: D - F / 2 while D
// is at least F, D / 2 while D is below F; both are empty while F is empty or
// not above 0.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- computation block ---------------------------------------------------------------------------------

// The product of the two factors, rounded down to the yen; an empty factor
// counts as 0 (empty only while both are).
class CRvSITE_KT2_20170 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12258;
    static constexpr int kReads[] = {12256, 12257, -1};
    explicit CRvSITE_KT2_20170(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CmxRoundBCD(Num(12256) * Num(12257), 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// The smaller of the two amounts, the first on a tie; an empty amount lies
// below every value, so either empty gives empty.
class CRvSITE_KT2_20210 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12261;
    static constexpr int kReads[] = {12259, 12260, -1};
    explicit CRvSITE_KT2_20210(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD first = Num(12259);
        const CCmxIsValueBCD second = Num(12260);
        m_Value = first > second ? second : first;
        return 1;
    }
};

// --- half offset ---------------------------------------------------------------------------------------

// The halved amount: D - F / 2 (above) or D / 2 (below), empty while F is
// empty or not above 0 or while D lies on the other side of F. An empty D
// counts as 0 and lies below F.
enum class RvHalf { Above, Below };
CCmxIsValueBCD Halved(const CCmxIsValueBCD& d, const CCmxIsValueBCD& f, RvHalf side)
{
    const CCmxIsValueBCD two(2);
    if (f.IsNull() || !(f > CCmxIsValueBCD(0)))
        return CCmxIsValueBCD();
    if (side == RvHalf::Above)
        return d >= f ? CmxRoundBCD(d - f / two, 0, CMX_ROUND_DOWN) : CCmxIsValueBCD();
    return d < f ? CmxRoundBCD(d / two, 0, CMX_ROUND_DOWN) : CCmxIsValueBCD();
}

class CRvSITE_KT2_20680 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12262;
    static constexpr int kReads[] = {12101, 12134, -1};
    explicit CRvSITE_KT2_20680(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12101), Num(12134), RvHalf::Above);
        return 1;
    }
};

class CRvSITE_KT2_20690 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12263;
    static constexpr int kReads[] = {12101, 12134, -1};
    explicit CRvSITE_KT2_20690(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12101), Num(12134), RvHalf::Below);
        return 1;
    }
};

class CRvSITE_KT2_20220 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12264;
    static constexpr int kReads[] = {12172, 12245, -1};
    explicit CRvSITE_KT2_20220(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12172), Num(12245), RvHalf::Above);
        return 1;
    }
};

class CRvSITE_KT2_20230 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12265;
    static constexpr int kReads[] = {12172, 12245, -1};
    explicit CRvSITE_KT2_20230(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12172), Num(12245), RvHalf::Below);
        return 1;
    }
};


// --- list 1: the specified accounts -------------------------------------------------------------------
//
// While the annual trading report of specified accounts (sheet kind 3091) is
// part of the return, list 1 mirrors it: every run of the take-over removes
// the list's rows and makes one per report row with revenue, its ten linked
// items in mode 2 holding the report's values, so that rows typed by hand do
// not survive. When the report is deselected the rows stay, and the mode
// control puts the linked items back into mode 1 at their initial values.
//
// The first two rows are printed apart: a bank counterparty is also marked
// "その他" with the text "銀行", a head office or a sub-branch also "その他"
// with "本店" or "出張所". Rows from 2 on lose such a text.

constexpr int kReportKind = 3091;
constexpr int kList1 = 12301;
constexpr int kCounterpartyKind = 12283;
constexpr int kCounterpartyText = 12287;
constexpr int kBranchKind = 12289;
constexpr int kBranchText = 12294;

// A linked item of list 1: typed in (mode 1 or 2) or copied from the report;
// made calculating and started in mode 1; while it calculates it is empty.
// The choice positions start at 0.
class CRvSITE_KT2_LinkedNumber : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvSITE_KT2_LinkedNumber(const CRvIdMap& map, int id, const int* reads, const char* initial = nullptr)
        : CRvCalc(map, {IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
        if (initial)
            SetInitialValue(CCmxIsValueBCD(initial), IDC_IC_INPUT_FIXED);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        return 1;
    }
};

class CRvSITE_KT2_LinkedText : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    CRvSITE_KT2_LinkedText(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, {IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        return 1;
    }
};

// A mark of list 1: TRUE while the code of the read choice at the own row is
// n, or, in rows 0 and 1, one of the further codes (-1-ended); else null.
class CRvSITE_KT2_FirstRowsMark : public CRvCalc<CRvRows<CIDCalcBOOL>> {
public:
    CRvSITE_KT2_FirstRowsMark(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row), int n,
                              const int* firstRows)
        : CRvCalc(map), m_Code(code), m_N(n), m_FirstRows(firstRows)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL();
        const int row = GetIdx() < 0 ? 0 : GetIdx();
        const int code = m_Code(ReadAt(0), row);
        bool marked = code == m_N;
        for (const int* c = m_FirstRows; !marked && row < 2 && *c != -1; ++c)
            marked = code == *c;
        if (marked)
            m_Value = CCmxIsValueBOOL(1);
        return 1;
    }
    int (*m_Code)(int id, int row);
    int m_N;
    const int* m_FirstRows;
};

// The fixed text of a bank counterparty, a head office or a sub-branch at the
// row: in rows 0 and 1 the text; from row 2 on the text is cleared (only
// when clearLater). Other kinds leave the texts as they are.
void KindTexts(int counterpartyKind, int counterpartyText, int branchKind, int branchText, int row, bool clearLater)
{
    auto put = [row, clearLater](int id, const char* text) {
        if (row < 2)
            CIDObject::zSetStringValue(id, row, CCmxIsValueString(CString(text)));
        else if (clearLater)
            CIDObject::zClearValue(id, row);
    };
    if (RvxGetTorihikisakiKubunValue(counterpartyKind, row) == 2)
        put(counterpartyText, "銀行");
    const int branch = RvxGetTorihikisakiHonsitenKubunValue(branchKind, row);
    if (branch == 1)
        put(branchText, "本店");
    else if (branch == 3)
        put(branchText, "出張所");
}

// The take-over from the report; rows 0 and 1 then take the fixed texts of
// their kinds in place of the report's texts.
class CRvSITE_KT2_ReportRows : public CRvLinkedRows<CCmxIDCtrl> {
public:
    CRvSITE_KT2_ReportRows(const CRvIdMap& map, int id, const int* reads, const RvLinkedList& link)
        : CRvLinkedRows<CCmxIDCtrl>(map, id, reads, link)
    {
    }

protected:
    int Calc() override
    {
        CRvLinkedRows<CCmxIDCtrl>::Calc();
        if (RvAxChkSinkokusyoKubun(kReportKind) == 0)
            return 1;
        const int rows = zGetArraySize(Id(kList1));
        for (int r = 0; r < rows && r < 2; ++r)
            KindTexts(Id(kCounterpartyKind), Id(kCounterpartyText), Id(kBranchKind), Id(kBranchText), r, false);
        return 1;
    }
};

// The kind texts of list 1 while the report is not selected: rows 0 and 1
// take the fixed texts of their kinds, later rows of those kinds lose them.
class CRvSITE_KT2_Meisai1_Other_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 12305;
    static constexpr int kReads[] = {375, 371, 12301, 12283, 12289, -1};
    explicit CRvSITE_KT2_Meisai1_Other_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(kReportKind) != 0)
            return 1;
        const int rows = zGetArraySize(Id(kList1));
        for (int r = 0; r < rows; ++r)
            KindTexts(Id(kCounterpartyKind), Id(kCounterpartyText), Id(kBranchKind), Id(kBranchText), r, true);
        return 1;
    }
};

// The row codes of list 1 (the row group read last), a member tested by its
// kind; the counter of the codes given.
RV_ITEM(CRvSITE_KT2_Meisai1_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 12253,
        (12279, 12282, 12283, 12287, 12288, 12289, 12294, 12295, 12296, 12297, 12298, 12301), 12301, 12299, 12252,
        RvRowTest::ByKind);

// The totals of list 1 over every row.
RV_ITEM(CRvSITE_KT2_20560, CRvChain<CIDCalcNumber>, 12266, (12295), "S");
RV_ITEM(CRvSITE_KT2_20570, CRvChain<CIDCalcNumber>, 12267, (12296), "S");
RV_ITEM(CRvSITE_KT2_20580, CRvChain<CIDCalcNumber>, 12268, (12297), "S");
RV_ITEM(CRvSITE_KT2_20590, CRvChain<CIDCalcNumber>, 12269, (12298), "S");

// The separate-sheet choice and the texts of the two separate-sheet lists,
// row r the text at position r.
RV_ITEM(CRvSITE_KT2_D3780_Sentaku, CRvInput<CIDInputNumber>, 12276, (), "0");
RV_ITEM(CRvSITE_KT2_D3780_List, CRvListText<CRvRows<CIDCalcString>>, 12277, (), RvxBessiItiranSentakuString);
RV_ITEM(CRvSITE_KT2_D3780_List2, CRvListText<CRvRows<CIDCalcString>>, 12278, (), RvxBessiItiran2SentakuString);

// The linked items of list 1 and the report items they are copied from, in
// the order of the copy; a report row without revenue (18189) is not taken.
inline constexpr RvLinkPair kLinkedItems[] = {{12279, 18175}, {12282, 18240}, {12283, 18241}, {12287, 18242},
                                              {12288, 18244}, {12289, 18245}, {12294, 18246}, {12295, 18189},
                                              {12296, 18190}, {12298, 18178}, {-1, -1}};
inline constexpr RvLinkedList kReportList = {kReportKind, 12301, 18258, 18189, kLinkedItems};

RV_ITEM(CRvSITE_KT2_Meisai1_RendoCtrl, CRvSITE_KT2_ReportRows, 12302,
        (375, 371, 18175, 18240, 18241, 18242, 18244, 18245, 18246, 18189, 18190, 18178, 18258), kReportList);
RV_ITEM(CRvSITE_KT2_RendoLock, CRvSheetLock<CIDCalcBOOL>, 12303, (375, 371), kReportKind);
// The modes of the linked items: 2 while the report is selected (state 0),
// else 1 (state 1); a row put back into mode 1 goes back to its initial value.
int ReportState(const int*) { return RvAxChkSinkokusyoKubun(kReportKind) != 0 ? 0 : 1; }
constexpr RvModeTarget LinkedMode(int id) { return {id, {IDC_IC_INPUT, IDC_IC_INPUT_FIXED, 0}}; }
inline constexpr RvModeTarget kLinkedModes[] = {
    LinkedMode(12279), LinkedMode(12282), LinkedMode(12283), LinkedMode(12287), LinkedMode(12288), LinkedMode(12289),
    LinkedMode(12294), LinkedMode(12295), LinkedMode(12296), LinkedMode(12298), {-1, {0, 0, 0}}};
inline constexpr RvModeSwitch kLinkModes = {ReportState, kLinkedModes, RvModeRule::Force, RvOnInput::Initialize,
                                            RvModeRows::Every};
RV_ITEM(CRvSITE_KT2_Rendo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 12304, (375, 371), kLinkModes);

// The rows: account kind, counterparty, branch and the four amounts.
inline constexpr int kBankInFirstRows[] = {2, -1};
inline constexpr int kOfficesInFirstRows[] = {1, 3, -1};
RV_ITEM(CRvSITE_KT2_20370_Sentaku, CRvSITE_KT2_LinkedNumber, 12279, (), "0");
RV_ITEM(CRvSITE_KT2_20380, CRvMark<CRvRows<CIDCalcBOOL>>, 12280, (12279), RvxGetKouzaKubunValue, 1);
RV_ITEM(CRvSITE_KT2_20390, CRvMark<CRvRows<CIDCalcBOOL>>, 12281, (12279), RvxGetKouzaKubunValue, 2);
RV_ITEM(CRvSITE_KT2_20410, CRvSITE_KT2_LinkedText, 12282, ());
RV_ITEM(CRvSITE_KT2_20400_Torihiki_Sentaku, CRvSITE_KT2_LinkedNumber, 12283, (), "0");
RV_ITEM(CRvSITE_KT2_20420, CRvMark<CRvRows<CIDCalcBOOL>>, 12284, (12283), RvxGetTorihikisakiKubunValue, 1);
RV_ITEM(CRvSITE_KT2_20430, CRvMark<CRvRows<CIDCalcBOOL>>, 12285, (12283), RvxGetTorihikisakiKubunValue, 2);
RV_ITEM(CRvSITE_KT2_20440, CRvSITE_KT2_FirstRowsMark, 12286, (12283), RvxGetTorihikisakiKubunValue, 3,
        kBankInFirstRows);
RV_ITEM(CRvSITE_KT2_20450, CRvSITE_KT2_LinkedText, 12287, ());
RV_ITEM(CRvSITE_KT2_20460, CRvSITE_KT2_LinkedText, 12288, ());
RV_ITEM(CRvSITE_KT2_20400_Honsiten_Sentaku, CRvSITE_KT2_LinkedNumber, 12289, (), "0");
RV_ITEM(CRvSITE_KT2_20470, CRvMark<CRvRows<CIDCalcBOOL>>, 12290, (12289), RvxGetTorihikisakiHonsitenKubunValue, 1);
RV_ITEM(CRvSITE_KT2_20480, CRvMark<CRvRows<CIDCalcBOOL>>, 12291, (12289), RvxGetTorihikisakiHonsitenKubunValue, 2);
RV_ITEM(CRvSITE_KT2_20490, CRvMark<CRvRows<CIDCalcBOOL>>, 12292, (12289), RvxGetTorihikisakiHonsitenKubunValue, 3);
RV_ITEM(CRvSITE_KT2_20500, CRvSITE_KT2_FirstRowsMark, 12293, (12289), RvxGetTorihikisakiHonsitenKubunValue, 4,
        kOfficesInFirstRows);
RV_ITEM(CRvSITE_KT2_20510, CRvSITE_KT2_LinkedText, 12294, ());
RV_ITEM(CRvSITE_KT2_20520, CRvSITE_KT2_LinkedNumber, 12295, ());
RV_ITEM(CRvSITE_KT2_20530, CRvSITE_KT2_LinkedNumber, 12296, ());
RV_ITEM(CRvSITE_KT2_20540, CRvChain<CRvRows<CIDCalcNumber>>, 12297, (12295, 12296), "+-");
RV_ITEM(CRvSITE_KT2_20550, CRvSITE_KT2_LinkedNumber, 12298, ());

RV_GROUP(CRvSITE_KT2_Mei1_Struct, 12301,
         (12279, 12280, 12281, 12282, 12283, 12284, 12285, 12286, 12287, 12288, 12289, 12290, 12291, 12292, 12293,
          12294, 12295, 12296, 12297, 12298, 12299, 12300));

// --- list 2: the transfers outside specified accounts ------------------------------------------------------

// The row codes of list 2 (the row group 12339 read last), a member tested by
// its kind; the counter of the codes given.
RV_ITEM(CRvSITE_KT2_Meisai2_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 12255,
        (12308, 12313, 12314, 12315, 12316, 12317, 12318, 12319, 12320, 12321, 12322, 12323, 12328, 12329, 12334, 12335,
         12339),
        12339, 12337, 12254, RvRowTest::ByKind);

// The texts of the share-class list, row r the text at position r.
CString ShareKindText(int position) { return RvxGetKabushikiKubunString(position); }
RV_ITEM(CRvSITE_KT2_D3770_List, CRvListText<CRvRows<CIDCalcString>>, 12336, (), ShareKindText);

// The totals of amounts 1 to 3 over the rows marked general (12306) and
// listed (12307); page 1 takes them.
RV_ITEM(CRvSITE_KT2_20620, CRvMarkTotal<CIDCalcNumber>, 12270, (12339, 12306, 12320));
RV_ITEM(CRvSITE_KT2_20630, CRvMarkTotal<CIDCalcNumber>, 12271, (12339, 12306, 12321));
RV_ITEM(CRvSITE_KT2_20640, CRvMarkTotal<CIDCalcNumber>, 12272, (12339, 12306, 12322));
RV_ITEM(CRvSITE_KT2_20650, CRvMarkTotal<CIDCalcNumber>, 12273, (12339, 12307, 12320));
RV_ITEM(CRvSITE_KT2_20660, CRvMarkTotal<CIDCalcNumber>, 12274, (12339, 12307, 12321));
RV_ITEM(CRvSITE_KT2_20670, CRvMarkTotal<CIDCalcNumber>, 12275, (12339, 12307, 12322));

// The marks of the share class: general (code 1), listed (code 2).
int ShareKindCode(int id, int row) { return RvxGetKabushikiKubunValue(id, row); }
RV_ITEM(CRvSITE_KT2_20240, CRvMark<CRvRows<CIDCalcBOOL>>, 12306, (12335), ShareKindCode, 1);
RV_ITEM(CRvSITE_KT2_20250, CRvMark<CRvRows<CIDCalcBOOL>>, 12307, (12335), ShareKindCode, 2);

// The parts of the three dates are no members of the row group; each
// follows the row count of its date.
RV_ITEM(CRvSITE_KT2_12309, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12309, (), 12308, 0);
RV_ITEM(CRvSITE_KT2_12310, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12310, (), 12308);
RV_ITEM(CRvSITE_KT2_12311, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12311, (), 12308);
RV_ITEM(CRvSITE_KT2_12312, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12312, (), 12308);
RV_ITEM(CRvSITE_KT2_12324, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12324, (), 12323, 0);
RV_ITEM(CRvSITE_KT2_12325, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12325, (), 12323);
RV_ITEM(CRvSITE_KT2_12326, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12326, (), 12323);
RV_ITEM(CRvSITE_KT2_12327, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12327, (), 12323);
RV_ITEM(CRvSITE_KT2_12330, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12330, (), 12329, 0);
RV_ITEM(CRvSITE_KT2_12331, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12331, (), 12329);
RV_ITEM(CRvSITE_KT2_12332, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12332, (), 12329);
RV_ITEM(CRvSITE_KT2_12333, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12333, (), 12329);

// The era texts of the second and the third date.
RV_ITEM(CRvSITE_KT2_20700, CRvEraText<CRvRows<CIDInputCalcString>>, 12328, (12324));
RV_ITEM(CRvSITE_KT2_20710, CRvEraText<CRvRows<CIDInputCalcString>>, 12334, (12330));

RV_GROUP(CRvSITE_KT2_Mei2_Struct, 12339,
         (12306, 12307, 12308, 12313, 12314, 12315, 12316, 12317, 12318, 12319, 12320, 12321, 12322, 12323, 12328,
          12329, 12334, 12335, 12337, 12338));

}  // namespace

RV_MAKE(12252, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(12254, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(12308, CCmxIDGrowGroupDate, RV_ID(12309), RV_ID(12310), RV_ID(12311), RV_ID(12312))
RV_MAKE(12323, CCmxIDGrowGroupDate, RV_ID(12324), RV_ID(12325), RV_ID(12326), RV_ID(12327))
RV_MAKE(12329, CCmxIDGrowGroupDate, RV_ID(12330), RV_ID(12331), RV_ID(12332), RV_ID(12333))
RV_MAKE(12335, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(12300, CCmxIDGrowAutoNumber, 0)
RV_MAKE(12338, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_KT/SITE_KT2.items.inc"
