// The Japanese tax payment schedule (FS_2400): the English schedule's four
// sections in Japanese, from the same items and switched by the English
// schedule's choices, with a partly different distribution of the texts
// over the lines (the whole amount on line 00320, one line per provisional
// payment). Two year items give the tax year and the year after it.
#include "DataModel/forms/foreign/FS/RvFSRules.h"

namespace {

using namespace RvFSRows;

// The tax bill's notice, the same under the whole amount and instalments.
constexpr const char kNotice[] = "今年度分住民税の税額決定通知書は、居住されている市区役所より6月初旬に送付されます。";
// The fiscal-year title: the income year first, the fiscal year second.
constexpr RvFSPiece kFiscalYear = T("%4d年分所得に対する%4d年度住民税額", 0, 1);

// The schedule's rows. The due dates stand in the texts; a new tax year's
// dates change here alone. Columns of the payment method: the whole amount
// at once (0), four instalments (1), withheld from salary (2).
constexpr RvFSScheduleRow kRows[] = {
    // the national tax of the tax year
    Line(25198, None, T("%4d年分所得に対する税額－"), RvFSTest::EitherNotEmpty, 25205, 25208),
    Line(25199, R, T("%4d年分所得税及び復興特別所得税の申告納税額"), RvFSTest::AtLeast0, 25205),
    Line(25199, R, T("%4d年分所得税及び復興特別所得税の還付金額"), RvFSTest::Below0, 25205),
    Line(25200, R, T("(納付書による納税期日%4d年3月17日) /", 1), RvFSTest::AtLeast0, 25205),
    Line(25201, R, T("(口座振替による納税期日%4d年4月23日)", 1), RvFSTest::Above0, 25205),
    Line(25205, R, C(25083)),
    Line(25206, R, U, RvFSTest::NotEmpty, 25205),
    Line(25207, R, U, RvFSTest::NotEmpty, 25205),
    Line(25202, N, T("%4d年分所得税及び復興特別所得税の申告納税額(準確定申告)")),
    Line(25203, N, T("(納付書による納税期日%4d年3月17日) /", 1)),
    Line(25204, N, T("(口座振替による納税期日%4d年4月23日)", 1)),
    Line(25208, N, C(25047)),
    Line(25209, N, U),
    Line(25210, N, U),
    // the local inhabitants tax of the following fiscal year
    ByMethod(25211, T(kNotice), T(kNotice), kFiscalYear),
    ByMethod(25212, T("口座振替の場合は、%4d年6月30日に振替口座を設定した口座より引き落とされます。", 1),
             T("住民税の納税スケジュール(4期分)は以下のとおりです："), E),
    ByMethod(25213, E, E, T("上記住民税額の納税スケジュール")),
    ByMethod(25214, kFiscalYear, T("第一期分住民税額 (納税期日%4d年6月30日)", 1),
             T("%4d年6月から%4d年5月の月額給与より納付", 1, 2)),
    ByMethod(25215, T("(全期分納税 納付書による納税期日%4d年6月30日)", 1), T("第二期分住民税額 (納税期日%4d年9月1日)", 1),
             T("%4d年6月", 1)),
    ByMethod(25216, E, T("第三期分住民税額 (納税期日%4d年10月31日)", 1), T("%4d年7月から%4d年5月", 1, 2)),
    ByMethod(25217, E, T("第四期分住民税額 (納税期日%4d年2月2日)", 2), E),
    ByMethod(25218, E, kFiscalYear, E),
    ByMethod(25219, E, T("上記住民税額は%4d年6月30日に全期分を一括納税することも可能となります。", 1), E),
    ByMethod(25220, E, T("東京を除く市区町村においては、一括納付に対し割戻される場合があります。"), E),
    ByMethod(25221, E, E, C(14596)),
    ByMethod(25222, E, E, C(14597)),
    ByMethod(25223, E, E, T("× 11")),
    ByMethod(25225, E, E, U),
    ByMethod(25226, E, E, C(14606)),
    ByMethod(25227, E, E, U),
    ByMethod(25228, E, E, U),
    ByMethod(25229, E, E, C(25226)),
    ByMethod(25230, E, E, U),
    ByMethod(25231, E, E, U),
    ByMethod(25232, C(14605), C(14592), E),
    ByMethod(25233, U, E, E),
    ByMethod(25234, U, E, E),
    ByMethod(25235, E, C(14593), E),
    ByMethod(25236, E, C(14594), E),
    ByMethod(25237, E, C(14595), E),
    ByMethod(25238, E, U, E),
    ByMethod(25239, E, C(14605), E),
    ByMethod(25240, E, U, E),
    ByMethod(25241, E, U, E),
    // the provisional tax of the following year
    Line(25242, P, T("%4d年分所得税及び復興特別所得税の予定納税", 1)),
    Line(25243, P, T("納税期日が%4d年7月31日となる第一期分予定納税額", 1)),
    Line(25244, P, T("納税期日が%4d年12月1日となる第二期分予定納税額", 1)),
    Line(25245, P, C(14588)),
    Line(25246, P, U),
    Line(25247, P, U),
    Line(25248, P, C(14589)),
    Line(25249, P, U),
    Line(25250, P, U),
    {},
};

// The English schedule's choices and the same sources.
constexpr RvFSSchedule kJapanese = {kRvFSScheduleSwitches, kRows};

// Reads (tax year): the tax year as a whole number plus `offset` (an empty
// year counts as 0), whatever the sections show.
class CRvFS24Year : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS24Year(const CRvIdMap& map, int id, const int* reads, int offset) : CRvCalc(map), m_Offset(offset)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(GetBCDValue(ReadAt(0), nullptr).GetInt() + m_Offset);
        return 1;
    }
    int m_Offset;
};

// --- the years -------------------------------------------------------------------------------------

RV_ITEM(CRvFS_2400_00005, CRvFS24Year, 25196, (15), 1);
RV_ITEM(CRvFS_2400_00015, CRvFS24Year, 25197, (15), 0);

// --- the national tax of the tax year --------------------------------------------------------------

RV_ITEM(CRvFS_2400_00020, CRvFSScheduleText, 25198, (25205, 25208, 15), kJapanese);
RV_ITEM(CRvFS_2400_00030, CRvFSScheduleText, 25199, (25191, 15, 25205), kJapanese);
RV_ITEM(CRvFS_2400_00470, CRvFSScheduleText, 25200, (25191, 15, 25205), kJapanese);
RV_ITEM(CRvFS_2400_00040, CRvFSScheduleText, 25201, (25191, 15, 25205), kJapanese);
RV_ITEM(CRvFS_2400_00050, CRvFSScheduleText, 25202, (25192, 15, 25038), kJapanese);
RV_ITEM(CRvFS_2400_00480, CRvFSScheduleText, 25203, (25192, 15, 25038), kJapanese);
RV_ITEM(CRvFS_2400_00060, CRvFSScheduleText, 25204, (25192, 15, 25038), kJapanese);
RV_ITEM(CRvFS_2400_00070, CRvFSScheduleAmount, 25205, (25191, 25083), kJapanese);
RV_ITEM(CRvFS_2400_00080, CRvFSScheduleText, 25206, (25191, 25205), kJapanese);
RV_ITEM(CRvFS_2400_00085, CRvFSScheduleText, 25207, (25191, 25205), kJapanese);
RV_ITEM(CRvFS_2400_00090, CRvFSScheduleAmount, 25208, (25192, 25047, 25038), kJapanese);
RV_ITEM(CRvFS_2400_00100, CRvFSScheduleText, 25209, (25192, 25038), kJapanese);
RV_ITEM(CRvFS_2400_00105, CRvFSScheduleText, 25210, (25192, 25038), kJapanese);

// --- the local inhabitants tax ---------------------------------------------------------------------

RV_ITEM(CRvFS_2400_00110, CRvFSScheduleText, 25211, (25193, 15), kJapanese);
RV_ITEM(CRvFS_2400_00120, CRvFSScheduleText, 25212, (25193, 15), kJapanese);
RV_ITEM(CRvFS_2400_00130, CRvFSScheduleText, 25213, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00140, CRvFSScheduleText, 25214, (25193, 15), kJapanese);
RV_ITEM(CRvFS_2400_00150, CRvFSScheduleText, 25215, (25193, 15), kJapanese);
RV_ITEM(CRvFS_2400_00160, CRvFSScheduleText, 25216, (25193, 15), kJapanese);
RV_ITEM(CRvFS_2400_00170, CRvFSScheduleText, 25217, (25193, 15), kJapanese);
RV_ITEM(CRvFS_2400_00190, CRvFSScheduleText, 25218, (25193, 15), kJapanese);
RV_ITEM(CRvFS_2400_00200, CRvFSScheduleText, 25219, (25193, 15), kJapanese);
RV_ITEM(CRvFS_2400_00210, CRvFSScheduleText, 25220, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00230, CRvFSScheduleAmount, 25221, (25193, 14596), kJapanese);
RV_ITEM(CRvFS_2400_00240, CRvFSScheduleAmount, 25222, (25193, 14597), kJapanese);
RV_ITEM(CRvFS_2400_00250, CRvFSScheduleText, 25223, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00260, CRvFSJulyToMay, 25224, (25193, 14622));
RV_ITEM(CRvFS_2400_00270, CRvFSScheduleText, 25225, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00280, CRvFSScheduleAmount, 25226, (25193, 14606), kJapanese);
RV_ITEM(CRvFS_2400_00290, CRvFSScheduleText, 25227, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00295, CRvFSScheduleText, 25228, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00300, CRvFSScheduleAmount, 25229, (25193, 25226), kJapanese);
RV_ITEM(CRvFS_2400_00310, CRvFSScheduleText, 25230, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00315, CRvFSScheduleText, 25231, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00320, CRvFSScheduleAmount, 25232, (25193, 14605, 14592), kJapanese);
RV_ITEM(CRvFS_2400_00321, CRvFSScheduleText, 25233, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00322, CRvFSScheduleText, 25234, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00330, CRvFSScheduleAmount, 25235, (25193, 14593), kJapanese);
RV_ITEM(CRvFS_2400_00340, CRvFSScheduleAmount, 25236, (25193, 14594), kJapanese);
RV_ITEM(CRvFS_2400_00360, CRvFSScheduleAmount, 25237, (25193, 14595), kJapanese);
RV_ITEM(CRvFS_2400_00370, CRvFSScheduleText, 25238, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00380, CRvFSScheduleAmount, 25239, (25193, 14605), kJapanese);
RV_ITEM(CRvFS_2400_00390, CRvFSScheduleText, 25240, (25193), kJapanese);
RV_ITEM(CRvFS_2400_00395, CRvFSScheduleText, 25241, (25193), kJapanese);

// --- the provisional tax ---------------------------------------------------------------------------

RV_ITEM(CRvFS_2400_00400, CRvFSScheduleText, 25242, (25194, 15, 14587), kJapanese);
RV_ITEM(CRvFS_2400_00410, CRvFSScheduleText, 25243, (25194, 15, 14587), kJapanese);
RV_ITEM(CRvFS_2400_00490, CRvFSScheduleText, 25244, (25194, 15, 14587), kJapanese);
RV_ITEM(CRvFS_2400_00430, CRvFSScheduleAmount, 25245, (25194, 14588, 14587), kJapanese);
RV_ITEM(CRvFS_2400_00440, CRvFSScheduleText, 25246, (25194, 14587), kJapanese);
RV_ITEM(CRvFS_2400_00445, CRvFSScheduleText, 25247, (25194, 14587), kJapanese);
RV_ITEM(CRvFS_2400_00450, CRvFSScheduleAmount, 25248, (25194, 14589, 14587), kJapanese);
RV_ITEM(CRvFS_2400_00460, CRvFSScheduleText, 25249, (25194, 14587), kJapanese);
RV_ITEM(CRvFS_2400_00465, CRvFSScheduleText, 25250, (25194, 14587), kJapanese);

}  // namespace

#include "DataModel/forms/foreign/FS/FS_2400.items.inc"
