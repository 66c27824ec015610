// The power of attorney for tax representation ("税務代理権限証書", sheet kind
// 2110, model RvZEM011 of group "ZeimuDairi"): the reference number, the
// document date taken from the common date, the addressee, the kind of agent,
// the taxpayer's name, address and telephone (the heirs' rows on a deceased
// person's return), the return date, three blocks naming a tax item and its
// period, the notices the agent is to receive, the scope of delegation and
// the office-use fields, each printed field with its print copy under its
// option.
#include "DataModel/forms/attachments/ZEM/RvZEMRules.h"

namespace {

// --- heading ----------------------------------------------------------------------------------------

RV_ITEM(CRvZEM011_00010_Prn, CRvSourceGatedCopy<CIDCalcString>, 16599, (16598, 988));
RV_ITEM(CRvZEM011_00020_Gg, CRvZEMEraName, 16600, (2926));
RV_ITEM(CRvZEM011_00020, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 16601, (2927));
RV_ITEM(CRvZEM011_00030, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 16602, (2928));
RV_ITEM(CRvZEM011_00040, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 16603, (2929));
RV_ITEM(CRvZEM011_00050, CRvZEMAddressee, 16604, (16));

// --- the agent ----------------------------------------------------------------------------------------

RV_ITEM(CRvZEM011_D0160_Sentaku, CRvInput<CIDInputNumber>, 16615, (), "0");
RV_ITEM(CRvZEM011_D0160_List, CRvListText<CRvRows<CIDCalcString>>, 16616, (), RvxGetZeimuDairininString);
RV_ITEM(CRvZEM011_00200, CRvZEMAgentFlag, 16617, (16615), 2);  // tax accountant corporation
RV_ITEM(CRvZEM011_00210, CRvZEMAgentFlag, 16618, (16615), 1);  // tax accountant

// Reads (second agent choice): "税理士" for code 1, "税理士法人" for code 2,
// else nothing.
class CRvZEM011_01250 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16753;
    static constexpr int kReads[] = {16752, -1};
    explicit CRvZEM011_01250(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int code = RvxGetZeimuDairinin(Id(16752), 0);
        if (code == 1)
            m_Value = "税理士";
        else if (code == 2)
            m_Value = "税理士法人";
        return 1;
    }
};

// --- the taxpayer ---------------------------------------------------------------------------------------

RV_ITEM(CRvZEM011_00250, CRvZEMTaxpayerName, 16629, (375, 371, 11817, 4));
RV_ITEM(CRvZEM011_00250_Prn, CRvGatedCopy<CIDCalcString>, 16630, (989, 16629));
RV_ITEM(CRvZEM011_00260, CRvZEMTaxpayerPlace, 16631, (375, 371, 16629, 11880, 11825, 11821, 11822, 19, 29, 30, 51, 52));
RV_ITEM(CRvZEM011_00260_Prn, CRvGatedCopy<CIDCalcString>, 16632, (990, 16631));
RV_ITEM(CRvZEM011_00270, CRvZEMTaxpayerPlace, 16633, (375, 371, 16629, 11880, 11825, 11841, 19, 38, 54));
RV_ITEM(CRvZEM011_00270_Prn, CRvGatedCopy<CIDCalcString>, 16634, (991, 16633));
RV_ITEM(CRvZEM011_00280, CRvZEMTaxpayerPlace, 16635, (375, 371, 16629, 11880, 11825, 11842, 19, 39, 55));
RV_ITEM(CRvZEM011_00280_Prn, CRvGatedCopy<CIDCalcString>, 16636, (991, 16635));
RV_ITEM(CRvZEM011_00290, CRvZEMTaxpayerPlace, 16637, (375, 371, 16629, 11880, 11825, 11843, 19, 40, 56));
RV_ITEM(CRvZEM011_00290_Prn, CRvGatedCopy<CIDCalcString>, 16638, (991, 16637));

// The return date (item 10), which the user may type over.
class CRvZEM011_00970 : public CRvZEMReturnDate {
public:
    static constexpr int kId = 16640;
    static constexpr int kReads[] = {10, -1};
    explicit CRvZEM011_00970(const CRvIdMap& map = kRvSameIds)
        : CRvZEMReturnDate(map, kId, kReads, 16641, 16642, 16643, 16644)
    {
    }
};

// --- the three tax-item blocks ----------------------------------------------------------------------------

RV_ITEM(CRvZEM011_01050_Disable_Ctrl, CRvZEMBlockCtrl, 16678, (16679, 16682), 16680, 16683, 16688, 16693);
RV_ITEM(CRvZEM011_01060, CRvZEMTaxItemText, 16681, (16679, 16680));
RV_ITEM(CRvZEM011_01070, CRvZEMBlockEntered, 16694,
        (16679, 16680, 16682, 16683, 16684, 16685, 16686, 16687, 16688, 16689, 16690, 16691, 16692, 16693));
RV_ITEM(CRvZEM011_01080, CRvZEMPeriodText, 16695,
        (16684, 16685, 16686, 16687, 16689, 16690, 16691, 16692, 16682, 16679, 16693));

RV_ITEM(CRvZEM011_01090_Disable_Ctrl, CRvZEMBlockCtrl, 16696, (16697, 16700), 16698, 16701, 16706, 16711);
RV_ITEM(CRvZEM011_01100, CRvZEMTaxItemText, 16699, (16697, 16698));
RV_ITEM(CRvZEM011_01110, CRvZEMBlockEntered, 16712,
        (16697, 16698, 16700, 16701, 16702, 16703, 16704, 16705, 16706, 16707, 16708, 16709, 16710, 16711));
RV_ITEM(CRvZEM011_01120, CRvZEMPeriodText, 16713,
        (16702, 16703, 16704, 16705, 16707, 16708, 16709, 16710, 16700, 16697, 16711));

RV_ITEM(CRvZEM011_01130_Disable_Ctrl, CRvZEMBlockCtrl, 16714, (16715, 16718), 16716, 16719, 16724, 16729);
RV_ITEM(CRvZEM011_01140, CRvZEMTaxItemText, 16717, (16715, 16716));
RV_ITEM(CRvZEM011_01150, CRvZEMBlockEntered, 16730,
        (16715, 16716, 16718, 16719, 16720, 16721, 16722, 16723, 16724, 16725, 16726, 16727, 16728, 16729));
RV_ITEM(CRvZEM011_01160, CRvZEMPeriodText, 16731,
        (16720, 16721, 16722, 16723, 16725, 16726, 16727, 16728, 16718, 16715, 16729));

// --- notices, e-filing identification and scope ------------------------------------------------------------

// Reads (the five listed notices, the e-filing user identification number
// of the basic information): the identification line while one of the five
// is ticked; the three further notices do not count.
class CRvZEM011_01000 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16606;
    static constexpr int kReads[] = {16732, 16733, 16734, 16735, 16736, 190, -1};
    explicit CRvZEM011_01000(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        for (int notice = 16732; notice <= 16736; ++notice)
            if (IsTrue(notice)) {
                CString text;
                text.Format("利用者識別番号 %s", RvZEMText(Id(190)).GetString());
                m_Value = text;
                break;
            }
        return 1;
    }
};

// Reads (the eight notices, each with the name of the three further ones):
// the names of the ticked notices in the order of the form, joined by a
// comma.
class CRvZEM011_01180 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16743;
    static constexpr int kReads[] = {16732, 16733, 16734, 16735, 16736, 16737, 16738, 16739, 16740, 16741, 16742, -1};
    explicit CRvZEM011_01180(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        static const char* const kListed[] = {
            "更正の請求に係る更正通知・更正の請求に係る更正の理由がない旨の通知",
            "期限後申告書・修正申告書の提出、更正の請求に係る更正があった場合に課する加算税に係る賦課決定通知",
            "予定納税額の通知",
            "予定納税額の減額申請に係る承認又は却下の通知",
            "適格請求書発行事業者の登録通知",
        };
        m_Value = CCmxIsValueString();
        CString list;
        bool any = false;
        auto add = [&](const CString& name) {
            list.AppendFormat(any ? ",%s" : "%s", name.GetString());
            any = true;
        };
        for (int i = 0; i < 5; ++i)
            if (IsTrue(16732 + i))
                add(kListed[i]);
        for (int check = 16737; check <= 16741; check += 2)
            if (IsTrue(check))
                add(RvZEMText(Id(check + 1)));
        if (any)
            m_Value = list;
        return 1;
    }
};

// Reads (scope choice, other scope text): the scope of delegation.
class CRvZEM011_01270 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16756;
    static constexpr int kReads[] = {16754, 16755, -1};
    explicit CRvZEM011_01270(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int code = RvxGetIninNaiyoKubunSentaku(Id(16754), 0);
        if (code == 1)
            m_Value = "納税証明書の交付請求に記載した証明書における一切の権限";
        else if (code == 2)
            m_Value = Text(16755);
        return 1;
    }
};

// --- client and office use -----------------------------------------------------------------------------------

RV_ITEM(CRvZEM011_01280_Prn, CRvGatedCopy<CIDCalcString>, 16758, (992, 16757));
RV_ITEM(CRvZEM011_00630_Prn, CRvGatedCopy<CIDCalcString>, 16760, (993, 16759));
RV_ITEM(CRvZEM011_00640_Prn, CRvGatedCopy<CIDCalcString>, 16762, (993, 16761));
RV_ITEM(CRvZEM011_00650_Prn, CRvGatedCopy<CIDCalcString>, 16764, (993, 16763));
RV_ITEM(CRvZEM011_00660_Prn, CRvGatedCopy<CIDCalcString>, 16766, (993, 16765));
RV_ITEM(CRvZEM011_00670_Prn, CRvGatedCopy<CIDCalcString>, 16768, (993, 16767));

}  // namespace

// --- generic items ---------------------------------------------------------------------------------------------

RV_MAKE(16619, CCmxIDGroupDate, RV_ID(16620), RV_ID(16621), RV_ID(16622), RV_ID(16623))
RV_MAKE(16620, CCmxIDInputGengo, 0)
RV_MAKE(16624, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16625, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16626, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16627, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16628, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16639, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(16641, CCmxIDInputGengo, 0)
RV_MAKE(16645, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16646, CCmxIDGroupDate, RV_ID(16647), RV_ID(16648), RV_ID(16649), RV_ID(16650))
RV_MAKE(16647, CCmxIDInputGengo, 0)
RV_MAKE(16651, CCmxIDGroupDate, RV_ID(16652), RV_ID(16653), RV_ID(16654), RV_ID(16655))
RV_MAKE(16652, CCmxIDInputGengo, 0)
RV_MAKE(16656, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16657, CCmxIDGroupDate, RV_ID(16658), RV_ID(16659), RV_ID(16660), RV_ID(16661))
RV_MAKE(16658, CCmxIDInputGengo, 0)
RV_MAKE(16662, CCmxIDGroupDate, RV_ID(16663), RV_ID(16664), RV_ID(16665), RV_ID(16666))
RV_MAKE(16663, CCmxIDInputGengo, 0)
RV_MAKE(16667, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16668, CCmxIDGroupDate, RV_ID(16669), RV_ID(16670), RV_ID(16671), RV_ID(16672))
RV_MAKE(16669, CCmxIDInputGengo, 0)
RV_MAKE(16673, CCmxIDGroupDate, RV_ID(16674), RV_ID(16675), RV_ID(16676), RV_ID(16677))
RV_MAKE(16674, CCmxIDInputGengo, 0)
// the tax-item blocks: tax item, designation, the from and to dates
RV_MAKE(16679, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16682, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16683, CCmxIDDisableInputGroupDate, RV_ID(16684), RV_ID(16685), RV_ID(16686), RV_ID(16687))
RV_MAKE(16684, CCmxIDInputGengo, 0)
RV_MAKE(16688, CCmxIDDisableInputGroupDate, RV_ID(16689), RV_ID(16690), RV_ID(16691), RV_ID(16692))
RV_MAKE(16689, CCmxIDInputGengo, 0)
RV_MAKE(16697, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16700, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16701, CCmxIDDisableInputGroupDate, RV_ID(16702), RV_ID(16703), RV_ID(16704), RV_ID(16705))
RV_MAKE(16702, CCmxIDInputGengo, 0)
RV_MAKE(16706, CCmxIDDisableInputGroupDate, RV_ID(16707), RV_ID(16708), RV_ID(16709), RV_ID(16710))
RV_MAKE(16707, CCmxIDInputGengo, 0)
RV_MAKE(16715, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16718, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16719, CCmxIDDisableInputGroupDate, RV_ID(16720), RV_ID(16721), RV_ID(16722), RV_ID(16723))
RV_MAKE(16720, CCmxIDInputGengo, 0)
RV_MAKE(16724, CCmxIDDisableInputGroupDate, RV_ID(16725), RV_ID(16726), RV_ID(16727), RV_ID(16728))
RV_MAKE(16725, CCmxIDInputGengo, 0)
// notices
RV_MAKE(16732, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16733, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16734, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16735, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16736, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16737, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16739, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16741, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16747, CCmxIDGroupDate, RV_ID(16748), RV_ID(16749), RV_ID(16750), RV_ID(16751))
RV_MAKE(16748, CCmxIDInputGengo, 0)
RV_MAKE(16752, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16754, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/ZEM/ZEM011.items.inc"
