// The amounts of the return being corrected on the request for correction:
// copies of the first page of return form B, presence marks and sums of some
// of them, the dependant count, the two lines that follow the third or the
// fourth page of the return, the refund amount and the refund account,
// which is filled only when there is something to refund.
//
// A copy keeps the source's null; a presence mark is TRUE while its source
// holds a value (0 counts) and FALSE otherwise, never null; a sum is null
// only when every operand is null. Every source is read at row 0.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

bool HasAmount(int id) { return !CIDObject::zGetBCDValue(id, 0).IsNull(); }

// Which pair of presence tests a mark makes of its two reads (a, b).
enum class RvKousPresence {
    FirstWithoutSecond,  // a holds a value and b is null
    Both,                // a and b both hold values
};

class CRvKousPresencePair : public CRvCalc<CIDCalcBOOL> {
public:
    CRvKousPresencePair(const CRvIdMap& map, int id, const int* reads, RvKousPresence test) : CRvCalc(map), m_Test(test)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const bool first = HasAmount(ReadAt(0));
        const bool second = HasAmount(ReadAt(1));
        m_Value = (m_Test == RvKousPresence::Both ? first && second : first && !second) ? 1 : 0;
        return 1;
    }

private:
    RvKousPresence m_Test;
};

// --- the dependant count ------------------------------------------------------------------------------

// Reads (9047, 333, 261, 288, 286, 280, 277, 279): null while 9047 is null;
// else the number of the relatives' rows that count as dependants on the
// form (null when none does): a named row that is not left off the return's
// second page (288 = 1), whose relation kind code is 0, that is not under 16
// (280) and that, when it lives abroad (277), has a category other than 0.
class CRvKOUS_010_00420 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 20260;
    static constexpr int kReads[] = {9047, 333, 261, 288, 286, 280, 277, 279, -1};
    explicit CRvKOUS_010_00420(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!HasAmount(9047))
            return 1;
        const int n = CIDObject::zGetArraySize(333);
        for (int i = 0; i < n; ++i)
            if (Counts(i))
                m_Value = m_Value + CCmxIsValueBCD(1);
        return 1;
    }

private:
    static bool Counts(int i)
    {
        const CCmxIsValueString name = CIDObject::zGetStringValue(261, i);
        if (name.IsNull() || name.IsEmpty())
            return false;
        if (CIDObject::zGetBCDValue(288, i) == CCmxIsValueBCD(1))
            return false;
        if (RvxGetFuyoShinzokuKubunValue(286, i) != 0)
            return false;
        if (CIDObject::zGetBOOLValue(280, i) == 1)
            return false;
        if (CIDObject::zGetBOOLValue(277, i) == 1 && CIDObject::zGetBCDValue(279, i) == CCmxIsValueBCD(0))
            return false;
        return true;
    }
};

// --- the lines that follow the third or the fourth page --------------------------------------------

// 1 when a row of table 1 holds a value in one of its columns (a text read
// as an amount holds one whenever it is not empty).
bool KousTable1RowHasValue(int row)
{
    for (const int id : {20326, 20327, 20328}) {
        const CCmxIsValueString text = CIDObject::zGetStringValue(id, row);
        if (!text.IsNull() && !text.IsEmpty())
            return true;
    }
    return false;
}

// 9761 on a return with a third page; on a loss return (fourth page) null;
// on any other return 9064. The value is cleared first, so that a loss
// return whose table 1 is empty leaves it null instead of keeping what an
// earlier calculation wrote.
class CRvKOUS_010_00510 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 20269;
    static constexpr int kReads[] = {375, 371, 20329, 20326, 20327, 20328, 9064, 9761, -1};
    explicit CRvKOUS_010_00510(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(50) == 1)
            m_Value = CIDObject::zGetBCDValue(9761, 0);
        else if (RvAxChkSinkokusyoKubun(60) != 1)
            m_Value = CIDObject::zGetBCDValue(9064, 0);
        // On a loss return the first row of table 1 that holds a value
        // clears the line, and a table without one leaves it cleared.
        return 1;
    }
};

// 9795 on a return with a third page; on a loss return 0 once a row of
// table 1 holds a value, else null (cleared first, as 20269); on any other
// return 9066.
class CRvKOUS_010_00540 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 20270;
    static constexpr int kReads[] = {375, 371, 9795, 20329, 20326, 20327, 20328, 9066, -1};
    explicit CRvKOUS_010_00540(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(50) == 1) {
            m_Value = CIDObject::zGetBCDValue(9795, 0);
            return 1;
        }
        if (RvAxChkSinkokusyoKubun(60) != 1) {
            m_Value = CIDObject::zGetBCDValue(9066, 0);
            return 1;
        }
        const int n = CIDObject::zGetArraySize(20329);
        for (int row = 0; row < n; ++row) {
            if (KousTable1RowHasValue(row)) {
                m_Value = CCmxIsValueBCD(0);
                break;
            }
        }
        return 1;
    }
};

// --- the refund account ---------------------------------------------------------------------------

// 1 when the refund amount 20294 is at least 1 (a null amount is less).
bool KousRefunds()
{
    const CCmxIsValueBCD refund = CIDObject::zGetBCDValue(20294, 0);
    return !refund.IsNull() && refund >= CCmxIsValueBCD(1);
}

// What a text of the refund account shows.
enum class RvKousAccountText {
    Copy,         // reads (20294, 166, source): the source
    DepositKind,  // reads (20294, 166, 151, 152): the kind of deposit
    WhenBank,     // reads (20294, 166, 146, 154): 154 while 146 is 0
    WhenPost,     // reads (20294, 166, 146, 154): 154 while 146 is 1
};

// A text of the refund account: empty without a refund and while the
// public-funds account is used (166 TRUE), else as its kind says.
class CRvKousAccountText : public CRvCalc<CIDCalcString> {
public:
    CRvKousAccountText(const CRvIdMap& map, int id, const int* reads, RvKousAccountText what)
        : CRvCalc(map), m_What(what)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!KousRefunds() || IsTrue(ReadAt(1)))
            return 1;
        const CCmxIsValueBCD code = CIDObject::zGetBCDValue(ReadAt(2), 0);
        switch (m_What) {
        case RvKousAccountText::Copy: m_Value = CIDObject::zGetStringValue(ReadAt(2), 0); break;
        case RvKousAccountText::DepositKind: {
            static const char* const kKinds[] = {"普通", "当座", "納税準備", "貯蓄"};
            const int kind = code.IsNull() ? 0 : code.GetInt();
            if (kind >= 1 && kind <= 4)
                m_Value = CCmxIsValueString(kKinds[kind - 1]);
            else if (kind == 5)
                m_Value = CIDObject::zGetStringValue(ReadAt(3), 0);
            break;
        }
        case RvKousAccountText::WhenBank:
        case RvKousAccountText::WhenPost:
            if (code == CCmxIsValueBCD(m_What == RvKousAccountText::WhenBank ? 0 : 1))
                m_Value = CIDObject::zGetStringValue(ReadAt(3), 0);
            break;
        }
        return 1;
    }

private:
    RvKousAccountText m_What;
};

// A flag of the refund account: FALSE without a refund. With a refund,
// the public-funds flag itself (reads (20294, 166), null kept); every other
// flag FALSE while 166 is TRUE, else the registration flag 165 (reads
// (20294, 166, 165), null kept) or the mark of a code (reads (20294, 166,
// choice): TRUE while the choice equals the mark's code).
class CRvKousAccountFlag : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kCopy = 0;  // the code of a flag that copies its last read
    CRvKousAccountFlag(const CRvIdMap& map, int id, const int* reads, int code = kCopy) : CRvCalc(map), m_Code(code)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = 0;
        if (!KousRefunds())
            return 1;
        if (ReadCount() == 2) {
            m_Value = CIDObject::zGetBOOLValue(ReadAt(1), 0);
            return 1;
        }
        if (IsTrue(ReadAt(1)))
            return 1;
        if (m_Code == kCopy)
            m_Value = CIDObject::zGetBOOLValue(ReadAt(2), 0);
        else
            m_Value = CIDObject::zGetBCDValue(ReadAt(2), 0) == CCmxIsValueBCD(m_Code) ? 1 : 0;
        return 1;
    }

private:
    int m_Code;
};

// --- the first page of the return ---------------------------------------------------------------

RV_ITEM(CRvKOUS_010_00270, CRvCopy<CIDCalcNumber>, 20247, (9020));
RV_ITEM(CRvKOUS_010_00300, CRvFlagOf<CIDCalcBOOL>, 20248, (9022), RvTest::NotEmpty);
RV_ITEM(CRvKOUS_010_00310, CRvFlagOf<CIDCalcBOOL>, 20249, (9024), RvTest::NotEmpty);
RV_ITEM(CRvKOUS_010_00320, CRvChain<CIDCalcNumber>, 20250, (9022, 9024), "++");
RV_ITEM(CRvKOUS_010_00330, CRvFlagOf<CIDCalcBOOL>, 20251, (9026), RvTest::NotEmpty);
RV_ITEM(CRvKOUS_010_00340, CRvFlagOf<CIDCalcBOOL>, 20252, (9028), RvTest::NotEmpty);
RV_ITEM(CRvKOUS_010_00350, CRvChain<CIDCalcNumber>, 20253, (9026, 9028), "++");
RV_ITEM(CRvKOUS_010_00360, CRvKousPresencePair, 20254, (9032, 9030), RvKousPresence::FirstWithoutSecond);
RV_ITEM(CRvKOUS_010_00370, CRvKousPresencePair, 20255, (9032, 9030), RvKousPresence::Both);
RV_ITEM(CRvKOUS_010_00380, CRvKousPresencePair, 20256, (9035, 9521), RvKousPresence::Both);
RV_ITEM(CRvKOUS_010_00390, CRvKousPresencePair, 20257, (9035, 9522), RvKousPresence::Both);
RV_ITEM(CRvKOUS_010_00400, CRvChain<CIDCalcNumber>, 20258, (9032, 9035), "++");
RV_ITEM(CRvKOUS_010_00410, CRvCopy<CIDCalcNumber>, 20259, (9042));
RV_ITEM(CRvKOUS_010_00430, CRvCopy<CIDCalcNumber>, 20261, (9047));
RV_ITEM(CRvKOUS_010_00440, CRvCopy<CIDCalcNumber>, 20262, (9050));
RV_ITEM(CRvKOUS_010_00450, CRvCopy<CIDCalcNumber>, 20263, (9054));
RV_ITEM(CRvKOUS_010_00460, CRvFlagOf<CIDCalcBOOL>, 20264, (9056), RvTest::NotEmpty);
RV_ITEM(CRvKOUS_010_00470, CRvFlagOf<CIDCalcBOOL>, 20265, (9061), RvTest::NotEmpty);
RV_ITEM(CRvKOUS_010_00480, CRvChain<CIDCalcNumber>, 20266, (9056, 9061), "++");
RV_ITEM(CRvKOUS_010_00490, CRvCopy<CIDCalcNumber>, 20267, (9062));
RV_ITEM(CRvKOUS_010_00500, CRvCopy<CIDCalcNumber>, 20268, (9063));
RV_ITEM(CRvKOUS_010_00570, CRvCopy<CIDCalcNumber>, 20271, (9066));
RV_ITEM(CRvKOUS_010_00580, CRvFlagOf<CIDCalcBOOL>, 20272, (9067), RvTest::NotEmpty);
RV_ITEM(CRvKOUS_010_00590, CRvFlagOf<CIDCalcBOOL>, 20273, (9070), RvTest::NotEmpty);
RV_ITEM(CRvKOUS_010_00600, CRvChain<CIDCalcNumber>, 20274, (9067, 9070), "++");
RV_ITEM(CRvKOUS_010_00610, CRvCopy<CIDCalcNumber>, 20275, (9073));
RV_ITEM(CRvKOUS_010_00620, CRvCopy<CIDCalcNumber>, 20276, (9075));
RV_ITEM(CRvKOUS_010_00630, CRvCopy<CIDCalcNumber>, 20277, (9081));
RV_ITEM(CRvKOUS_010_00650, CRvCopy<CIDCalcNumber>, 20278, (9085));
RV_ITEM(CRvKOUS_010_00660, CRvCopy<CIDCalcNumber>, 20279, (9086));
RV_ITEM(CRvKOUS_010_00670, CRvCopy<CIDCalcNumber>, 20280, (9087));
RV_ITEM(CRvKOUS_010_01040, CRvCopy<CIDCalcNumber>, 20281, (9088));
RV_ITEM(CRvKOUS_010_01050, CRvCopy<CIDCalcNumber>, 20282, (9089));
RV_ITEM(CRvKOUS_010_00640, CRvCopy<CIDCalcString>, 20283, (9091));
RV_ITEM(CRvKOUS_010_01060, CRvCopy<CIDCalcNumber>, 20284, (9092));
RV_ITEM(CRvKOUS_010_00680, CRvCopy<CIDCalcNumber>, 20285, (9093));
RV_ITEM(CRvKOUS_010_00690, CRvCopy<CIDCalcNumber>, 20286, (9094));
RV_ITEM(CRvKOUS_010_00700, CRvCopy<CIDCalcNumber>, 20287, (9096));
RV_ITEM(CRvKOUS_010_00710, CRvCopy<CIDCalcNumber>, 20288, (9097));
RV_ITEM(CRvKOUS_010_00720, CRvCopy<CIDCalcNumber>, 20289, (9098));
RV_ITEM(CRvKOUS_010_00730, CRvCopy<CIDCalcNumber>, 20290, (9099));
RV_ITEM(CRvKOUS_010_00740, CRvCopy<CIDCalcNumber>, 20291, (9101));
RV_ITEM(CRvKOUS_010_00750, CRvCopy<CIDCalcNumber>, 20292, (9104));
RV_ITEM(CRvKOUS_010_00760, CRvCopy<CIDCalcNumber>, 20293, (9106));
RV_ITEM(CRvKOUS_010_00770, CRvChain<CIDCalcNumber>, 20294, (9106, 9101, 9104), "+-+");

// --- the refund account -----------------------------------------------------------------------------

RV_ITEM(CRvKOUS_010_00780, CRvKousAccountText, 20295, (20294, 166, 147), RvKousAccountText::Copy);
RV_ITEM(CRvKOUS_010_00790, CRvKousAccountFlag, 20296, (20294, 166, 148), 1);
RV_ITEM(CRvKOUS_010_00800, CRvKousAccountFlag, 20297, (20294, 166, 148), 2);
RV_ITEM(CRvKOUS_010_00810, CRvKousAccountFlag, 20298, (20294, 166, 148), 3);
RV_ITEM(CRvKOUS_010_00820, CRvKousAccountFlag, 20299, (20294, 166, 148), 4);
RV_ITEM(CRvKOUS_010_00830, CRvKousAccountFlag, 20300, (20294, 166, 148), 5);
RV_ITEM(CRvKOUS_010_00840, CRvKousAccountText, 20301, (20294, 166, 149), RvKousAccountText::Copy);
RV_ITEM(CRvKOUS_010_00850, CRvKousAccountFlag, 20302, (20294, 166, 150), 1);
RV_ITEM(CRvKOUS_010_00860, CRvKousAccountFlag, 20303, (20294, 166, 150), 2);
RV_ITEM(CRvKOUS_010_00870, CRvKousAccountFlag, 20304, (20294, 166, 150), 3);
RV_ITEM(CRvKOUS_010_00880, CRvKousAccountFlag, 20305, (20294, 166, 150), 4);
RV_ITEM(CRvKOUS_010_00890, CRvKousAccountFlag, 20306, (20294, 166, 150), 5);
RV_ITEM(CRvKOUS_010_00900, CRvKousAccountText, 20307, (20294, 166, 151, 152), RvKousAccountText::DepositKind);
RV_ITEM(CRvKOUS_010_00910, CRvKousAccountText, 20308, (20294, 166, 146, 154), RvKousAccountText::WhenBank);
RV_ITEM(CRvKOUS_010_00920, CRvKousAccountText, 20309, (20294, 166, 146, 154), RvKousAccountText::WhenPost);
RV_ITEM(CRvKOUS_010_00940, CRvKousAccountText, 20310, (20294, 166, 153), RvKousAccountText::Copy);
RV_ITEM(CRvKOUS_010_00950, CRvKousAccountFlag, 20311, (20294, 166, 165));
RV_ITEM(CRvKOUS_010_00960, CRvKousAccountFlag, 20312, (20294, 166));

}  // namespace

#include "DataModel/forms/attachments/KOUS/KOUS_010_Amounts.items.inc"
