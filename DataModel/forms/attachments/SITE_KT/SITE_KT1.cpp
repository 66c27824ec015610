// Page 1 of the share transfer statement for the exercise of specified rights
// ("株式等に係る譲渡所得等の金額の計算明細書(特定権利行使用)", sheet kind 300):
// the taxpayer's address and telephone, four columns of general shares (A,
// B, C and the halving column H) and three of listed shares (A, B and H),
// each listed line with an upper amount and its brackets, the half offset of
// both main columns and the results after the deductions that the attachment
// on specified investment shares works out.
//
// No amount of the page is floored: a loss stays negative through the
// columns, the half offset and both results before the carried-forward
// losses; only those deductions and the final incomes wait for an income
// above 0.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvNamedText.h"

namespace {

// --- heading ----------------------------------------------------------------------------------------

// The note on the upper amounts: a named text.
class CRvSITE_KT1_Note : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 12084;
    static constexpr int kReads[] = {-1};
    explicit CRvSITE_KT1_Note(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString(
            RvDxGetNamedText("RvSITE_KT1_Note",
                             "ご注意：「上場株式等」の①から⑩までの上段は、相対取引などがある場合に、相対取引など"
                             "以外の金額を入力してください。"));
        return 1;
    }
};

// The address and telephone by the jurisdiction basis (item 19): the
// domicile's for "住所", those of the residence or business place for any
// other basis, an empty or unlisted one included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kByBasis[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

// --- the half offset and the results -------------------------------------------------------------------

// A main column after the half offset: its result D itself while D is a loss
// or 0, or while the halving column's result F is empty or not above 0;
// else the two halved amounts of page 2 (one of which is empty).
CCmxIsValueBCD AfterHalfOffset(const CCmxIsValueBCD& d, const CCmxIsValueBCD& f, const CCmxIsValueBCD& dAbove,
                               const CCmxIsValueBCD& dBelow)
{
    const CCmxIsValueBCD zero(0);
    if (!d.IsNull() && d <= zero)
        return d;
    if (f.IsNull() || f <= zero)
        return d;
    return dAbove + dBelow;
}

// The value while the income is above 0, else empty.
CCmxIsValueBCD WhileIncome(const CCmxIsValueBCD& income, const CCmxIsValueBCD& value)
{
    return income > CCmxIsValueBCD(0) ? value : CCmxIsValueBCD();
}

class CRvSITE_KT1_00950 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12102;
    static constexpr int kReads[] = {12101, 12134, 12262, 12263, -1};
    explicit CRvSITE_KT1_00950(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = AfterHalfOffset(Num(12101), Num(12134), Num(12262), Num(12263));
        return 1;
    }
};

class CRvSITE_KT1_00820 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12173;
    static constexpr int kReads[] = {12172, 12245, 12264, 12265, -1};
    explicit CRvSITE_KT1_00820(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = AfterHalfOffset(Num(12172), Num(12245), Num(12264), Num(12265));
        return 1;
    }
};

// The general result: the first-kind losses carried from the years before
// and deducted from pool A (attachment, page 2), and the income after them.
class CRvSITE_KT1_00830 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12104;
    static constexpr int kReads[] = {12103, 12422, -1};
    explicit CRvSITE_KT1_00830(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = WhileIncome(Num(12103), Num(12422));
        return 1;
    }
};

class CRvSITE_KT1_00850 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12105;
    static constexpr int kReads[] = {12103, 12104, -1};
    explicit CRvSITE_KT1_00850(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = WhileIncome(Num(12103), Num(12103) - Num(12104));
        return 1;
    }
};

// The listed result: the losses of both kinds carried from the years before
// and deducted from pool g (attachment, page 2), and the income after them.
class CRvSITE_KT1_00840 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12176;
    static constexpr int kReads[] = {12175, 12423, -1};
    explicit CRvSITE_KT1_00840(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = WhileIncome(Num(12175), Num(12423));
        return 1;
    }
};

class CRvSITE_KT1_01110 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12177;
    static constexpr int kReads[] = {12175, 12424, -1};
    explicit CRvSITE_KT1_01110(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = WhileIncome(Num(12175), Num(12424));
        return 1;
    }
};

class CRvSITE_KT1_00860 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12178;
    static constexpr int kReads[] = {12175, 12176, 12177, -1};
    explicit CRvSITE_KT1_00860(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = WhileIncome(Num(12175), Num(12175) - Num(12176) - Num(12177));
        return 1;
    }
};

// --- the columns, in item order ---------------------------------------------------------------------------
// Each column: revenue total = revenue 1 + revenue 2; cost total = the three
// costs; difference = revenue total - cost total (- the extra deduction);
// result = difference (- the further deduction). Lines 1 and 2 of the costs
// and revenues of both main columns come from page 2 and may be typed in.
// The listed upper amounts are kept apart from the lower ones; each has its
// brackets, printed while it holds a value (0 included).

RV_ITEM(CRvSITE_KT1_00020, CRvByCode<CIDInputCalcString>, 12085, (19, 29, 51), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_KT1_00030, CRvByCode<CIDInputCalcString>, 12086, (19, 30, 52), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_KT1_00070, CRvByCode<CIDInputCalcString>, 12088, (19, 37, 53), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_KT1_00140, CRvCopy<CIDInputCalcNumber>, 12091, (12270));
RV_ITEM(CRvSITE_KT1_00260, CRvChain<CIDCalcNumber>, 12093, (12091, 12092), "++");
RV_ITEM(CRvSITE_KT1_00320, CRvCopy<CIDInputCalcNumber>, 12094, (12271));
RV_ITEM(CRvSITE_KT1_00380, CRvCopy<CIDInputCalcNumber>, 12095, (12272));
RV_ITEM(CRvSITE_KT1_00560, CRvChain<CIDCalcNumber>, 12097, (12094, 12095, 12096), "+++");
RV_ITEM(CRvSITE_KT1_00620, CRvCopy<CIDCalcNumber>, 12098, (12258));
RV_ITEM(CRvSITE_KT1_00640, CRvChain<CIDCalcNumber>, 12099, (12093, 12097, 12098), "+--");
RV_ITEM(CRvSITE_KT1_00760, CRvChain<CIDCalcNumber>, 12101, (12099, 12100), "+-");
RV_ITEM(CRvSITE_KT1_00960, CRvCopy<CIDCalcNumber>, 12103, (12102));
RV_ITEM(CRvSITE_KT1_00270, CRvChain<CIDCalcNumber>, 12108, (12106, 12107), "++");
RV_ITEM(CRvSITE_KT1_00570, CRvChain<CIDCalcNumber>, 12112, (12109, 12110, 12111), "+++");
RV_ITEM(CRvSITE_KT1_00660, CRvChain<CIDCalcNumber>, 12113, (12108, 12112), "+-");
RV_ITEM(CRvSITE_KT1_00770, CRvCopy<CIDCalcNumber>, 12114, (12113));
RV_ITEM(CRvSITE_KT1_00280, CRvChain<CIDCalcNumber>, 12117, (12115, 12116), "++");
RV_ITEM(CRvSITE_KT1_00580, CRvChain<CIDCalcNumber>, 12121, (12118, 12119, 12120), "+++");
RV_ITEM(CRvSITE_KT1_00670, CRvChain<CIDCalcNumber>, 12123, (12117, 12121, 12122), "+--");
RV_ITEM(CRvSITE_KT1_00780, CRvCopy<CIDCalcNumber>, 12124, (12123));
RV_ITEM(CRvSITE_KT1_01000, CRvChain<CIDCalcNumber>, 12127, (12125, 12126), "++");
RV_ITEM(CRvSITE_KT1_01040, CRvChain<CIDCalcNumber>, 12131, (12128, 12129, 12130), "+++");
RV_ITEM(CRvSITE_KT1_01050, CRvChain<CIDCalcNumber>, 12132, (12127, 12131), "+-");
RV_ITEM(CRvSITE_KT1_01070, CRvChain<CIDCalcNumber>, 12134, (12132, 12133), "+-");
RV_ITEM(CRvSITE_KT1_01140, CRvFixedText<CIDCalcString>, 12136, (12135), "(");
RV_ITEM(CRvSITE_KT1_01150, CRvFixedText<CIDCalcString>, 12137, (12135), ")");
RV_ITEM(CRvSITE_KT1_00170, CRvChain<CIDInputCalcNumber>, 12138, (12266, 12273), "++");
RV_ITEM(CRvSITE_KT1_01170, CRvFixedText<CIDCalcString>, 12140, (12139), "(");
RV_ITEM(CRvSITE_KT1_01180, CRvFixedText<CIDCalcString>, 12141, (12139), ")");
RV_ITEM(CRvSITE_KT1_01190, CRvChain<CIDCalcNumber>, 12143, (12135, 12139), "++");
RV_ITEM(CRvSITE_KT1_01200, CRvFixedText<CIDCalcString>, 12144, (12143), "(");
RV_ITEM(CRvSITE_KT1_01210, CRvFixedText<CIDCalcString>, 12145, (12143), ")");
RV_ITEM(CRvSITE_KT1_00290, CRvChain<CIDCalcNumber>, 12146, (12138, 12142), "++");
RV_ITEM(CRvSITE_KT1_01230, CRvFixedText<CIDCalcString>, 12148, (12147), "(");
RV_ITEM(CRvSITE_KT1_01240, CRvFixedText<CIDCalcString>, 12149, (12147), ")");
RV_ITEM(CRvSITE_KT1_00350, CRvChain<CIDInputCalcNumber>, 12150, (12267, 12274), "++");
RV_ITEM(CRvSITE_KT1_01260, CRvFixedText<CIDCalcString>, 12152, (12151), "(");
RV_ITEM(CRvSITE_KT1_01270, CRvFixedText<CIDCalcString>, 12153, (12151), ")");
RV_ITEM(CRvSITE_KT1_00410, CRvCopy<CIDInputCalcNumber>, 12154, (12275));
RV_ITEM(CRvSITE_KT1_01290, CRvFixedText<CIDCalcString>, 12156, (12155), "(");
RV_ITEM(CRvSITE_KT1_01300, CRvFixedText<CIDCalcString>, 12157, (12155), ")");
RV_ITEM(CRvSITE_KT1_01310, CRvChain<CIDCalcNumber>, 12159, (12147, 12151, 12155), "+++");
RV_ITEM(CRvSITE_KT1_01320, CRvFixedText<CIDCalcString>, 12160, (12159), "(");
RV_ITEM(CRvSITE_KT1_01330, CRvFixedText<CIDCalcString>, 12161, (12159), ")");
RV_ITEM(CRvSITE_KT1_00590, CRvChain<CIDCalcNumber>, 12162, (12150, 12154, 12158), "+++");
RV_ITEM(CRvSITE_KT1_01350, CRvFixedText<CIDCalcString>, 12164, (12163), "(");
RV_ITEM(CRvSITE_KT1_01360, CRvFixedText<CIDCalcString>, 12165, (12163), ")");
RV_ITEM(CRvSITE_KT1_01380, CRvFixedText<CIDCalcString>, 12168, (12167), "(");
RV_ITEM(CRvSITE_KT1_01390, CRvFixedText<CIDCalcString>, 12169, (12167), ")");
RV_ITEM(CRvSITE_KT1_00690, CRvChain<CIDCalcNumber>, 12170, (12146, 12162, 12166), "+--");
RV_ITEM(CRvSITE_KT1_00790, CRvChain<CIDCalcNumber>, 12172, (12170, 12171), "+-");
RV_ITEM(CRvSITE_KT1_01090, CRvCopy<CIDCalcNumber>, 12174, (12359));
RV_ITEM(CRvSITE_KT1_01100, CRvChain<CIDCalcNumber>, 12175, (12173, 12174), "+-");
RV_ITEM(CRvSITE_KT1_01410, CRvFixedText<CIDCalcString>, 12180, (12179), "(");
RV_ITEM(CRvSITE_KT1_01420, CRvFixedText<CIDCalcString>, 12181, (12179), ")");
RV_ITEM(CRvSITE_KT1_01440, CRvFixedText<CIDCalcString>, 12184, (12183), "(");
RV_ITEM(CRvSITE_KT1_01450, CRvFixedText<CIDCalcString>, 12185, (12183), ")");
RV_ITEM(CRvSITE_KT1_01460, CRvChain<CIDCalcNumber>, 12187, (12179, 12183), "++");
RV_ITEM(CRvSITE_KT1_01470, CRvFixedText<CIDCalcString>, 12188, (12187), "(");
RV_ITEM(CRvSITE_KT1_01480, CRvFixedText<CIDCalcString>, 12189, (12187), ")");
RV_ITEM(CRvSITE_KT1_00300, CRvChain<CIDCalcNumber>, 12190, (12182, 12186), "++");
RV_ITEM(CRvSITE_KT1_01500, CRvFixedText<CIDCalcString>, 12192, (12191), "(");
RV_ITEM(CRvSITE_KT1_01510, CRvFixedText<CIDCalcString>, 12193, (12191), ")");
RV_ITEM(CRvSITE_KT1_01530, CRvFixedText<CIDCalcString>, 12196, (12195), "(");
RV_ITEM(CRvSITE_KT1_01540, CRvFixedText<CIDCalcString>, 12197, (12195), ")");
RV_ITEM(CRvSITE_KT1_01560, CRvFixedText<CIDCalcString>, 12200, (12199), "(");
RV_ITEM(CRvSITE_KT1_01570, CRvFixedText<CIDCalcString>, 12201, (12199), ")");
RV_ITEM(CRvSITE_KT1_01580, CRvChain<CIDCalcNumber>, 12203, (12191, 12195, 12199), "+++");
RV_ITEM(CRvSITE_KT1_01590, CRvFixedText<CIDCalcString>, 12204, (12203), "(");
RV_ITEM(CRvSITE_KT1_01600, CRvFixedText<CIDCalcString>, 12205, (12203), ")");
RV_ITEM(CRvSITE_KT1_00600, CRvChain<CIDCalcNumber>, 12206, (12194, 12198, 12202), "+++");
RV_ITEM(CRvSITE_KT1_01620, CRvFixedText<CIDCalcString>, 12208, (12207), "(");
RV_ITEM(CRvSITE_KT1_01630, CRvFixedText<CIDCalcString>, 12209, (12207), ")");
RV_ITEM(CRvSITE_KT1_00710, CRvChain<CIDCalcNumber>, 12210, (12190, 12206), "+-");
RV_ITEM(CRvSITE_KT1_00800, CRvCopy<CIDCalcNumber>, 12211, (12210));
RV_ITEM(CRvSITE_KT1_01650, CRvFixedText<CIDCalcString>, 12213, (12212), "(");
RV_ITEM(CRvSITE_KT1_01660, CRvFixedText<CIDCalcString>, 12214, (12212), ")");
RV_ITEM(CRvSITE_KT1_01680, CRvFixedText<CIDCalcString>, 12217, (12216), "(");
RV_ITEM(CRvSITE_KT1_01690, CRvFixedText<CIDCalcString>, 12218, (12216), ")");
RV_ITEM(CRvSITE_KT1_01700, CRvChain<CIDCalcNumber>, 12220, (12212, 12216), "++");
RV_ITEM(CRvSITE_KT1_01710, CRvFixedText<CIDCalcString>, 12221, (12220), "(");
RV_ITEM(CRvSITE_KT1_01720, CRvFixedText<CIDCalcString>, 12222, (12220), ")");
RV_ITEM(CRvSITE_KT1_00310, CRvChain<CIDCalcNumber>, 12223, (12215, 12219), "++");
RV_ITEM(CRvSITE_KT1_01740, CRvFixedText<CIDCalcString>, 12225, (12224), "(");
RV_ITEM(CRvSITE_KT1_01750, CRvFixedText<CIDCalcString>, 12226, (12224), ")");
RV_ITEM(CRvSITE_KT1_01770, CRvFixedText<CIDCalcString>, 12229, (12228), "(");
RV_ITEM(CRvSITE_KT1_01780, CRvFixedText<CIDCalcString>, 12230, (12228), ")");
RV_ITEM(CRvSITE_KT1_01800, CRvFixedText<CIDCalcString>, 12233, (12232), "(");
RV_ITEM(CRvSITE_KT1_01810, CRvFixedText<CIDCalcString>, 12234, (12232), ")");
RV_ITEM(CRvSITE_KT1_01820, CRvChain<CIDCalcNumber>, 12236, (12224, 12228, 12232), "+++");
RV_ITEM(CRvSITE_KT1_01830, CRvFixedText<CIDCalcString>, 12237, (12236), "(");
RV_ITEM(CRvSITE_KT1_01840, CRvFixedText<CIDCalcString>, 12238, (12236), ")");
RV_ITEM(CRvSITE_KT1_00610, CRvChain<CIDCalcNumber>, 12239, (12227, 12231, 12235), "+++");
RV_ITEM(CRvSITE_KT1_01860, CRvFixedText<CIDCalcString>, 12241, (12240), "(");
RV_ITEM(CRvSITE_KT1_01870, CRvFixedText<CIDCalcString>, 12242, (12240), ")");
RV_ITEM(CRvSITE_KT1_00720, CRvChain<CIDCalcNumber>, 12243, (12223, 12239), "+-");
RV_ITEM(CRvSITE_KT1_00810, CRvChain<CIDCalcNumber>, 12245, (12243, 12244), "+-");

}  // namespace

#include "DataModel/forms/attachments/SITE_KT/SITE_KT1.items.inc"
