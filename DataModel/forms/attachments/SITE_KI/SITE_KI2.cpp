// Page 2 of the share transfer statement: list 1, one row per specified
// account ("申告する特定口座の株式等に係る譲渡所得等の金額の合計"), and list 2,
// one row per transfer outside specified accounts ("特定口座以外で譲渡した株式
// 等の明細"), each row of list 2 marked general or listed shares. The page
// totals both lists column by column; page 1 takes the totals.
//
// While the annual trading report of specified accounts (sheet kind 3091) is
// part of the return, list 1 mirrors it: every recalculation of the link
// control removes the list's rows and makes one per report row with revenue,
// its ten linked items in mode 2 holding the report's values, so that rows
// typed by hand do not survive. When the report is deselected the rows stay,
// and the mode control puts the linked items back into mode 1 at their
// initial values (positions 0, texts and amounts empty).
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- rule bases of the page ----------------------------------------------------------------------------

// A linked item of list 1: typed in (mode 1 or 2) or copied from the report;
// while it calculates it is empty. Positions start at 0.
class CRvSITE_KI2_LinkedNumber : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvSITE_KI2_LinkedNumber(const CRvIdMap& map, int id, const int* reads, const char* initial = nullptr)
        : CRvCalc(map, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED})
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

class CRvSITE_KI2_LinkedText : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    CRvSITE_KI2_LinkedText(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED})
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

// --- single items ------------------------------------------------------------------------------------------

// The row codes of list 1 and of list 2 (the row groups 11986 and 12023 read
// last), a member tested by its kind.
RV_ITEM(CRvSITE_KI2_Meisai1_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 11948,
        (11964, 11967, 11968, 11972, 11973, 11974, 11979, 11980, 11981, 11982, 11983, 11986), 11986, 11984, 11947,
        RvRowTest::ByKind);
RV_ITEM(CRvSITE_KI2_Meisai2_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 11950,
        (11992, 11997, 11998, 11999, 12000, 12001, 12002, 12003, 12004, 12005, 12006, 12007, 12012, 12013, 12018, 12019,
         12023),
        12023, 12021, 11949, RvRowTest::ByKind);

RV_ITEM(CRvSITE_KI2_D3780_Sentaku, CRvInput<CIDInputNumber>, 11951, (), "0");
// The texts of the choice lists, row r the text at position r.
RV_ITEM(CRvSITE_KI2_D3780_List, CRvListText<CRvRows<CIDCalcString>>, 11952, (), RvxBessiItiranSentakuString);
RV_ITEM(CRvSITE_KI2_D3780_List2, CRvListText<CRvRows<CIDCalcString>>, 11953, (), RvxBessiItiran2SentakuString);
CString ShareKindText(int position) { return RvxGetKabushikiKubunString(position); }
RV_ITEM(CRvSITE_KI2_D3770_List, CRvListText<CRvRows<CIDCalcString>>, 12020, (), ShareKindText);

// The totals of list 1 over every row.
RV_ITEM(CRvSITE_KI2_20590, CRvChain<CIDCalcNumber>, 11954, (11980), "S");
RV_ITEM(CRvSITE_KI2_20600, CRvChain<CIDCalcNumber>, 11955, (11981), "S");
RV_ITEM(CRvSITE_KI2_20610, CRvChain<CIDCalcNumber>, 11956, (11982), "S");
RV_ITEM(CRvSITE_KI2_20620, CRvChain<CIDCalcNumber>, 11957, (11983), "S");

// The totals of list 2 over the rows marked general (11990) and listed (11991).
RV_ITEM(CRvSITE_KI2_20650, CRvMarkTotal<CIDCalcNumber>, 11958, (12023, 11990, 12004));
RV_ITEM(CRvSITE_KI2_20660, CRvMarkTotal<CIDCalcNumber>, 11959, (12023, 11990, 12005));
RV_ITEM(CRvSITE_KI2_20670, CRvMarkTotal<CIDCalcNumber>, 11960, (12023, 11990, 12006));
RV_ITEM(CRvSITE_KI2_20680, CRvMarkTotal<CIDCalcNumber>, 11961, (12023, 11991, 12004));
RV_ITEM(CRvSITE_KI2_20690, CRvMarkTotal<CIDCalcNumber>, 11962, (12023, 11991, 12005));
RV_ITEM(CRvSITE_KI2_20700, CRvMarkTotal<CIDCalcNumber>, 11963, (12023, 11991, 12006));

// --- list 1 and the annual trading report ------------------------------------------------------------------

// The linked items of list 1 and the report items they are copied from, in
// the order of the copy; a report row without revenue (18189) is not taken.
inline constexpr RvLinkPair kLinkedItems[] = {{11964, 18175}, {11967, 18240}, {11968, 18241}, {11972, 18242},
                                              {11973, 18244}, {11974, 18245}, {11979, 18246}, {11980, 18189},
                                              {11981, 18190}, {11983, 18178}, {-1, -1}};
inline constexpr RvLinkedList kReportList = {3091, 11986, 18258, 18189, kLinkedItems};

RV_ITEM(CRvSITE_KI2_Meisai1_RendoCtrl, CRvLinkedRows<CCmxIDCtrl>, 11987,
        (375, 371, 18175, 18240, 18241, 18242, 18244, 18245, 18246, 18189, 18190, 18178, 18258), kReportList);
RV_ITEM(CRvSITE_KI2_RendoLock, CRvSheetLock<CIDCalcBOOL>, 11988, (375, 371), 3091);
// The modes of the linked items: 2 while the report is selected (state 0),
// else 1 (state 1); a row put back into mode 1 goes back to its initial value.
int ReportState(const int*) { return RvAxChkSinkokusyoKubun(3091) != 0 ? 0 : 1; }
constexpr RvModeTarget LinkedMode(int id) { return {id, {IDC_IC_INPUT, IDC_IC_INPUT_FIXED, 0}}; }
inline constexpr RvModeTarget kLinkedModes[] = {
    LinkedMode(11964), LinkedMode(11967), LinkedMode(11968), LinkedMode(11972), LinkedMode(11973), LinkedMode(11974),
    LinkedMode(11979), LinkedMode(11980), LinkedMode(11981), LinkedMode(11983), {-1, {0, 0, 0}}};
inline constexpr RvModeSwitch kLinkModes = {ReportState, kLinkedModes, RvModeRule::Force, RvOnInput::Initialize,
                                            RvModeRows::Every};
RV_ITEM(CRvSITE_KI2_Rendo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 11989, (375, 371), kLinkModes);

// --- list 1: the rows of the specified accounts ----------------------------------------------------------------

RV_ITEM(CRvSITE_KI2_20400_Sentaku, CRvSITE_KI2_LinkedNumber, 11964, (), "0");
RV_ITEM(CRvSITE_KI2_20410, CRvMark<CRvRows<CIDCalcBOOL>>, 11965, (11964), RvxGetKouzaKubunValue, 1);
RV_ITEM(CRvSITE_KI2_20420, CRvMark<CRvRows<CIDCalcBOOL>>, 11966, (11964), RvxGetKouzaKubunValue, 2);
RV_ITEM(CRvSITE_KI2_20440, CRvSITE_KI2_LinkedText, 11967, ());
RV_ITEM(CRvSITE_KI2_20430_Torihiki_Sentaku, CRvSITE_KI2_LinkedNumber, 11968, (), "0");
RV_ITEM(CRvSITE_KI2_20450, CRvMark<CRvRows<CIDCalcBOOL>>, 11969, (11968), RvxGetTorihikisakiKubunValue, 1);
RV_ITEM(CRvSITE_KI2_20460, CRvMark<CRvRows<CIDCalcBOOL>>, 11970, (11968), RvxGetTorihikisakiKubunValue, 2);
RV_ITEM(CRvSITE_KI2_20470, CRvMark<CRvRows<CIDCalcBOOL>>, 11971, (11968), RvxGetTorihikisakiKubunValue, 3);
RV_ITEM(CRvSITE_KI2_20480, CRvSITE_KI2_LinkedText, 11972, ());
RV_ITEM(CRvSITE_KI2_20490, CRvSITE_KI2_LinkedText, 11973, ());
RV_ITEM(CRvSITE_KI2_20430_Honsiten_Sentaku, CRvSITE_KI2_LinkedNumber, 11974, (), "0");
RV_ITEM(CRvSITE_KI2_20500, CRvMark<CRvRows<CIDCalcBOOL>>, 11975, (11974), RvxGetTorihikisakiHonsitenKubunValue, 1);
RV_ITEM(CRvSITE_KI2_20510, CRvMark<CRvRows<CIDCalcBOOL>>, 11976, (11974), RvxGetTorihikisakiHonsitenKubunValue, 2);
RV_ITEM(CRvSITE_KI2_20520, CRvMark<CRvRows<CIDCalcBOOL>>, 11977, (11974), RvxGetTorihikisakiHonsitenKubunValue, 3);
RV_ITEM(CRvSITE_KI2_20530, CRvMark<CRvRows<CIDCalcBOOL>>, 11978, (11974), RvxGetTorihikisakiHonsitenKubunValue, 4);
RV_ITEM(CRvSITE_KI2_20540, CRvSITE_KI2_LinkedText, 11979, ());
RV_ITEM(CRvSITE_KI2_20550, CRvSITE_KI2_LinkedNumber, 11980, ());
RV_ITEM(CRvSITE_KI2_20560, CRvSITE_KI2_LinkedNumber, 11981, ());
RV_ITEM(CRvSITE_KI2_20570, CRvChain<CRvRows<CIDCalcNumber>>, 11982, (11980, 11981), "+-");
RV_ITEM(CRvSITE_KI2_20580, CRvSITE_KI2_LinkedNumber, 11983, ());

RV_GROUP(CRvSITE_KI2_Mei1_Struct, 11986,
         (11964, 11965, 11966, 11967, 11968, 11969, 11970, 11971, 11972, 11973, 11974, 11975, 11976, 11977, 11978,
          11979, 11980, 11981, 11982, 11983, 11984, 11985));

// --- list 2: the transfers outside specified accounts ------------------------------------------------------------

// The marks of the share kind: general (code 1), listed (code 2).
int ShareKindCode(int id, int row) { return RvxGetKabushikiKubunValue(id, row); }
RV_ITEM(CRvSITE_KI2_20210, CRvMark<CRvRows<CIDCalcBOOL>>, 11990, (12019), ShareKindCode, 1);
RV_ITEM(CRvSITE_KI2_20220, CRvMark<CRvRows<CIDCalcBOOL>>, 11991, (12019), ShareKindCode, 2);

// The parts of the three dates are no members of the row group; each
// follows the row count of its date.
RV_ITEM(CRvSITE_KI2_11993, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11993, (), 11992, 0);
RV_ITEM(CRvSITE_KI2_11994, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11994, (), 11992);
RV_ITEM(CRvSITE_KI2_11995, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11995, (), 11992);
RV_ITEM(CRvSITE_KI2_11996, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11996, (), 11992);
RV_ITEM(CRvSITE_KI2_12008, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12008, (), 12007, 0);
RV_ITEM(CRvSITE_KI2_12009, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12009, (), 12007);
RV_ITEM(CRvSITE_KI2_12010, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12010, (), 12007);
RV_ITEM(CRvSITE_KI2_12011, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12011, (), 12007);
RV_ITEM(CRvSITE_KI2_12014, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12014, (), 12013, 0);
RV_ITEM(CRvSITE_KI2_12015, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12015, (), 12013);
RV_ITEM(CRvSITE_KI2_12016, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12016, (), 12013);
RV_ITEM(CRvSITE_KI2_12017, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12017, (), 12013);

// The era texts of the second and the third date.
RV_ITEM(CRvSITE_KI2_20740, CRvEraText<CRvRows<CIDInputCalcString>>, 12012, (12008));
RV_ITEM(CRvSITE_KI2_20760, CRvEraText<CRvRows<CIDInputCalcString>>, 12018, (12014));

RV_GROUP(CRvSITE_KI2_Mei2_Struct, 12023,
         (11990, 11991, 11992, 11997, 11998, 11999, 12000, 12001, 12002, 12003, 12004, 12005, 12006, 12007, 12012,
          12013, 12018, 12019, 12021, 12022));

}  // namespace

RV_MAKE(11947, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11949, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11985, CCmxIDGrowAutoNumber, 0)
RV_MAKE(11992, CCmxIDGrowGroupDate, RV_ID(11993), RV_ID(11994), RV_ID(11995), RV_ID(11996))
RV_MAKE(12007, CCmxIDGrowGroupDate, RV_ID(12008), RV_ID(12009), RV_ID(12010), RV_ID(12011))
RV_MAKE(12013, CCmxIDGrowGroupDate, RV_ID(12014), RV_ID(12015), RV_ID(12016), RV_ID(12017))
RV_MAKE(12019, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(12022, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_KI/SITE_KI2.items.inc"
