// Values of the basic information that exist only to be output:
// - the account copies (155 to 164) repeat the account particulars of the
//   return's first page (146 to 154) for export, and are empty while flag
//   166 is set;
// - the English print values (206 to 230) prepare values of the basic
//   information, the return and the foreign-national sheets for a print
//   layout in English: dates "MM/DD/YYYY", "Male" or "Female", "Yes" or
//   "No", periods "MM/DD - MM/DD".
// The account kind 146 is 0 for a bank and 1 for the post office.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// An item without a text: null, or set to the empty text (as a field the user
// cleared may be).
bool NoText(int id) { return CIDObject::zIsEmpty(id, 0) || CIDObject::zGetStringValue(id, 0).IsEmpty(); }

// --- account copies -------------------------------------------------------------------------

RV_ITEM(CRvKihon_ProcExp_KinyuKikanShubetsu, CRvGatedCopy<CIDCalcNumber>, 155, (166, 146), RvGate::WhenNotTrue);
RV_ITEM(CRvKihon_ProcExp_KinyuKikanName, CRvGatedCopy<CIDCalcString>, 156, (166, 147), RvGate::WhenNotTrue);
RV_ITEM(CRvKihon_ProcExp_KinyuKikanKubun, CRvGatedCopy<CIDCalcNumber>, 157, (166, 148), RvGate::WhenNotTrue);
RV_ITEM(CRvKihon_ProcExp_HonshitenName, CRvGatedCopy<CIDCalcString>, 158, (166, 149), RvGate::WhenNotTrue);
RV_ITEM(CRvKihon_ProcExp_HonshitenKubun, CRvGatedCopy<CIDCalcNumber>, 159, (166, 150), RvGate::WhenNotTrue);
RV_ITEM(CRvKihon_ProcExp_YokinShurui, CRvGatedCopy<CIDCalcNumber>, 160, (166, 151), RvGate::WhenNotTrue);
RV_ITEM(CRvKihon_ProcExp_YokinOther, CRvGatedCopy<CIDCalcString>, 161, (166, 152), RvGate::WhenNotTrue);
RV_ITEM(CRvKihon_ProcExp_YubinName, CRvGatedCopy<CIDCalcString>, 163, (166, 153), RvGate::WhenNotTrue);

// The account number (item 154) for one kind of account (item 146): copied
// while flag 166 is not set and the kind is this one. Reads (166, 146, 154).
class CRvKihonAccountNumber : public CRvCalc<CIDCalcString> {
protected:
    CRvKihonAccountNumber(const CRvIdMap& map, int kind) : CRvCalc(map), m_Kind(kind) {}

    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD kind = Num(146);
        if (!IsTrue(166) && !kind.IsNull() && kind == CCmxIsValueBCD(m_Kind))
            m_Value = Text(154);
        return 1;
    }

private:
    int m_Kind;
};

class CRvKihon_ProcExp_KozaBango_Ginko : public CRvKihonAccountNumber {
public:
    static constexpr int kId = 162;
    static constexpr int kReads[] = {166, 146, 154, -1};
    explicit CRvKihon_ProcExp_KozaBango_Ginko(const CRvIdMap& map = kRvSameIds) : CRvKihonAccountNumber(map, 0)
    {
        Register(kId, kReads);
    }
};

class CRvKihon_ProcExp_KozaBango_Yubin : public CRvKihonAccountNumber {
public:
    static constexpr int kId = 164;
    static constexpr int kReads[] = {166, 146, 154, -1};
    explicit CRvKihon_ProcExp_KozaBango_Yubin(const CRvIdMap& map = kRvSameIds) : CRvKihonAccountNumber(map, 1)
    {
        Register(kId, kReads);
    }
};

// --- English print values -------------------------------------------------------------------

// Items 211 and 214: item 25172 by the collection method of item 25193.
const RvPick kMethod0[] = {{0, 1}, {-1, 0}};
const RvPick kMethod1[] = {{1, 1}, {-1, 0}};

RV_ITEM(CRvKihon_P_00003, CRvCopy<CIDCalcNumber>, 208, (25144));
RV_ITEM(CRvKihon_P_00004, CRvCopy<CIDCalcNumber>, 209, (25185));
RV_ITEM(CRvKihon_P_00005, CRvCopy<CIDCalcNumber>, 210, (25188));
RV_ITEM(CRvKihon_P_00006, CRvByCode<CIDCalcNumber>, 211, (25193, 25172), RvxGetCyousyuHouSentaku, kMethod0);
RV_ITEM(CRvKihon_P_00007, CRvCopy<CIDCalcNumber>, 212, (25170));
RV_ITEM(CRvKihon_P_00008, CRvCopy<CIDCalcNumber>, 213, (25171));
RV_ITEM(CRvKihon_P_00009, CRvByCode<CIDCalcNumber>, 214, (25193, 25172), RvxGetCyousyuHouSentaku, kMethod1);
RV_ITEM(CRvKihon_P_00010, CRvCopy<CIDCalcNumber>, 215, (25175));
RV_ITEM(CRvKihon_P_00011, CRvCopy<CIDCalcNumber>, 216, (25167));
RV_ITEM(CRvKihon_P_00013, CRvCopy<CIDCalcString>, 219, (8928));
RV_ITEM(CRvKihon_P_00014, CRvCopy<CIDCalcString>, 220, (25007));
RV_ITEM(CRvKihon_P_00017, CRvCopy<CIDCalcString>, 223, (24127));
RV_ITEM(CRvKihon_P_00018, CRvCopy<CIDCalcNumber>, 224, (9020));
RV_ITEM(CRvKihon_P_00019, CRvCopy<CIDCalcNumber>, 225, (14587));
RV_ITEM(CRvKihon_P_00020, CRvCopy<CIDCalcString>, 226, (24126));

// Items 206 and 207: item 25141 split by its sign, 0 counting as positive.
class CRvKihonSignedPart : public CRvCalc<CIDCalcNumber> {
protected:
    CRvKihonSignedPart(const CRvIdMap& map, bool negative) : CRvCalc(map), m_Negative(negative) {}

    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = Num(25141);
        if (!amount.IsNull() && (amount < CCmxIsValueBCD(0)) == m_Negative)
            m_Value = amount;
        return 1;
    }

private:
    bool m_Negative;
};

class CRvKihon_P_00001 : public CRvKihonSignedPart {
public:
    static constexpr int kId = 206;
    static constexpr int kReads[] = {25141, -1};
    explicit CRvKihon_P_00001(const CRvIdMap& map = kRvSameIds) : CRvKihonSignedPart(map, false)
    {
        Register(kId, kReads);
    }
};

class CRvKihon_P_00002 : public CRvKihonSignedPart {
public:
    static constexpr int kId = 207;
    static constexpr int kReads[] = {25141, -1};
    explicit CRvKihon_P_00002(const CRvIdMap& map = kRvSameIds) : CRvKihonSignedPart(map, true)
    {
        Register(kId, kReads);
    }
};

// Item 217: the two lines of the address at the start of the year, joined by
// a blank when both hold a text; null when nothing is left.
class CRvKihon_P_00012 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 217;
    static constexpr int kReads[] = {34, 35, -1};
    explicit CRvKihon_P_00012(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool both = !NoText(Id(34)) && !NoText(Id(35));
        const CString text = Text(34).Text() + (both ? " " : "") + Text(35).Text();
        m_Value = CCmxIsValueString();
        if (!text.IsEmpty())
            m_Value = text;
        return 1;
    }
};

// Item 218: "Yes" while flag 36 is TRUE, else "No".
class CRvKihon_P_00025 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 218;
    static constexpr int kReads[] = {36, -1};
    explicit CRvKihon_P_00025(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsTrue(36) ? "Yes" : "No";
        return 1;
    }
};

// A date as "MM/DD/YYYY"; null without a date. Reads the date.
class CRvKihonEnglishDate : public CRvCalc<CIDCalcString> {
protected:
    explicit CRvKihonEnglishDate(const CRvIdMap& map) : CRvCalc(map) {}

    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueFmDate date = GetDateValue(ReadAt(0));
        if (!date.IsNull())
            m_Value = date.GetFormat("MM/DD/YYYY", 0, 1, 0);
        return 1;
    }
};

class CRvKihon_P_00015 : public CRvKihonEnglishDate {
public:
    static constexpr int kId = 221;
    static constexpr int kReads[] = {61, -1};
    explicit CRvKihon_P_00015(const CRvIdMap& map = kRvSameIds) : CRvKihonEnglishDate(map) { Register(kId, kReads); }
};

class CRvKihon_P_00016 : public CRvKihonEnglishDate {
public:
    static constexpr int kId = 222;
    static constexpr int kReads[] = {24128, -1};
    explicit CRvKihon_P_00016(const CRvIdMap& map = kRvSameIds) : CRvKihonEnglishDate(map) { Register(kId, kReads); }
};

// Item 227: the taxpayer's sex in English (item 60: code 1 male, 2 female).
class CRvKihon_P_00021 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 227;
    static constexpr int kReads[] = {60, -1};
    explicit CRvKihon_P_00021(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        switch (RvxGetSeibetuSentaku(Id(60), RowOf(60))) {
        case 1: m_Value = "Male"; break;
        case 2: m_Value = "Female"; break;
        default: break;
        }
        return 1;
    }
};

// A period from month/day to month/day, "%02d/%02d - %02d/%02d" of the four
// reads (an empty part as blanks of its width); null when all four are empty.
class CRvKihonPeriodText : public CRvCalc<CIDCalcString> {
protected:
    explicit CRvKihonPeriodText(const CRvIdMap& map) : CRvCalc(map) {}

    int Calc() override
    {
        m_Value = CCmxIsValueString();
        bool any = false;
        for (int i = 0; i < 4; ++i)
            any = any || !CIDObject::zIsEmpty(ReadAt(i), 0);
        if (any)
            m_Value = CmxFormatString("%02d/%02d - %02d/%02d", ReadAt(0), 0, ReadAt(1), 0, ReadAt(2), 0, ReadAt(3), 0);
        return 1;
    }
};

class CRvKihon_P_00022 : public CRvKihonPeriodText {
public:
    static constexpr int kId = 228;
    static constexpr int kReads[] = {24140, 24141, 24142, 24143, -1};
    explicit CRvKihon_P_00022(const CRvIdMap& map = kRvSameIds) : CRvKihonPeriodText(map) { Register(kId, kReads); }
};

class CRvKihon_P_00023 : public CRvKihonPeriodText {
public:
    static constexpr int kId = 229;
    static constexpr int kReads[] = {24144, 24145, 24146, 24147, -1};
    explicit CRvKihon_P_00023(const CRvIdMap& map = kRvSameIds) : CRvKihonPeriodText(map) { Register(kId, kReads); }
};

class CRvKihon_P_00024 : public CRvKihonPeriodText {
public:
    static constexpr int kId = 230;
    static constexpr int kReads[] = {24148, 24149, 24150, 24151, -1};
    explicit CRvKihon_P_00024(const CRvIdMap& map = kRvSameIds) : CRvKihonPeriodText(map) { Register(kId, kReads); }
};

}  // namespace

// The account particulars that the factory makes with their initial values:
// the kinds of account holder, institution, branch and deposit (0), and the
// flag that empties the copies.
RV_MAKE(146, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(148, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(150, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(151, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(166, CIDInputBOOL, CCmxIsValueBOOL(0))

RV_MAKE(231, CIDInputNumber, CCmxIsValueBCD("2"))

#include "DataModel/forms/core/Kihon/RvKihonPrint.items.inc"
