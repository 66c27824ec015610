// The payment form (NOUFU_010): the taxpayer's particulars copied from the
// basic information, the tax to pay by the return kind with four amounts
// typed in and their total, the asterisk texts, the check flags of the two
// choice numbers, and the two groups of print rows that are stored with the
// sheet and computed nowhere.
#include "DataModel/forms/kit/RvKit.h"

// The non-residents' payment form (FES_0200) is this form with every ID 12573
// higher; only its tax to pay has a source of its own, written in
// DataModel/forms/module/FES/FES_0200.cpp.
RV_OFFSET_COPY(FES_0200, CRvNOUFU_010_, CRvFES_0200_, RV_SHIFT(14497, 14581, 12573), ,
               RV_LEAVE_OUT(CRvNOUFU_010_00200) RV_INTO(FES));

namespace {

// A copy of the return date (item 10), null included; the user may type
// another date.
class CRvNoufuDateCopy : public CRvCalc<CCmxIDInputCalcGroupDate> {
public:
    static constexpr int kReads[] = {10, -1};

protected:
    CRvNoufuDateCopy(const CRvIdMap& map, int id, int era, int year, int month, int day) : CRvCalc(map)
    {
        Register(id, kReads);
        DateGroupEntry(Id(era), Id(year), Id(month), Id(day));
    }

    int Calc() override
    {
        m_Value = Date(10);
        return 1;
    }
};

class CRvNOUFU_010_00450 : public CRvNoufuDateCopy {
public:
    static constexpr int kId = 14497;
    explicit CRvNOUFU_010_00450(const CRvIdMap& map = kRvSameIds)
        : CRvNoufuDateCopy(map, kId, 14498, 14499, 14500, 14501)
    {
    }
};

RV_ITEM(CRvNOUFU_010_00030, CRvConst<CIDInputCalcString>, 14502, (), "320");
RV_ITEM(CRvNOUFU_010_00040, CRvCopy<CIDInputCalcString>, 14503, (16));

// The tax office number, read at row 0 of the basic information.
class CRvNOUFU_010_00050 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 14504;
    static constexpr int kReads[] = {17, -1};
    explicit CRvNOUFU_010_00050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = TextAt(17, 0);
        return 1;
    }
};

RV_ITEM(CRvNOUFU_010_00060, CRvCopy<CIDInputCalcString>, 14505, (20));
// The tax's name as the form prints it, kept without its last character.
RV_ITEM(CRvNOUFU_010_00070, CRvConst<CIDInputCalcString>, 14506, (), "申告所得税及復興特別所得");

// An asterisk text shown while the switch 14507, read as a whole number,
// holds 1; null otherwise.
class CRvNoufuAsterisk : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kReads[] = {14507, -1};

protected:
    CRvNoufuAsterisk(const CRvIdMap& map, int id, const char* text) : CRvCalc(map), m_Text(text)
    {
        Register(id, kReads);
    }

    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (Num(14507).GetInt() == 1)
            m_Value = m_Text;
        return 1;
    }

private:
    const char* m_Text;
};

class CRvNOUFU_010_00090 : public CRvNoufuAsterisk {
public:
    static constexpr int kId = 14508;
    explicit CRvNOUFU_010_00090(const CRvIdMap& map = kRvSameIds) : CRvNoufuAsterisk(map, kId, "＊＊＊") {}
};

class CRvNOUFU_010_00100 : public CRvNoufuAsterisk {
public:
    static constexpr int kId = 14509;
    explicit CRvNOUFU_010_00100(const CRvIdMap& map = kRvSameIds) : CRvNoufuAsterisk(map, kId, "＊　＊") {}
};

// The postal code from its two parts, joined by a full-width hyphen; a
// missing first part leaves the hyphen before the second, a missing second
// part leaves the first alone.
class CRvNOUFU_010_00120 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 14511;
    static constexpr int kReads[] = {197, 198, -1};
    explicit CRvNOUFU_010_00120(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString first = Text(197);
        const CCmxIsValueString second = Text(198);
        if (!first.IsNull() && second.IsNull()) {
            m_Value = first;
        } else if (first.IsNull() && !second.IsNull()) {
            m_Value = CString("－") + CString(second);
        } else if (!first.IsNull() && !second.IsNull()) {
            m_Value = CString(first) + CString("－") + CString(second);
        }
        return 1;
    }
};

RV_ITEM(CRvNOUFU_010_00130, CRvCopy<CIDInputCalcString>, 14512, (200));
RV_ITEM(CRvNOUFU_010_00140, CRvCopy<CIDInputCalcString>, 14513, (201));
RV_ITEM(CRvNOUFU_010_00150, CRvCopy<CIDInputCalcString>, 14514, (202));
RV_ITEM(CRvNOUFU_010_00160, CRvCopy<CIDInputCalcString>, 14515, (194));
RV_ITEM(CRvNOUFU_010_00170, CRvCopy<CIDInputCalcString>, 14516, (195));
RV_ITEM(CRvNOUFU_010_00180, CRvCopy<CIDInputCalcString>, 14517, (4));
RV_ITEM(CRvNOUFU_010_00190, CRvCopy<CIDInputCalcString>, 14518, (3));

// The tax to pay: that of the final return (9101) for return kind 0, that of
// the amended return (9108) for kind 1; null for any other kind or none.
class CRvNOUFU_010_00200 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14519;
    static constexpr int kReads[] = {6, 9101, 9108, -1};
    explicit CRvNOUFU_010_00200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD kind = Num(6);
        if (kind.IsNull())
            return 1;
        if (kind == CCmxIsValueBCD(0))
            m_Value = Num(9101);
        else if (kind == CCmxIsValueBCD(1))
            m_Value = Num(9108);
        return 1;
    }
};

RV_ITEM(CRvNOUFU_010_00230, CRvMark<CIDCalcBOOL>, 14522, (14521), 1);
RV_ITEM(CRvNOUFU_010_00240, CRvMark<CIDCalcBOOL>, 14523, (14521), 2);
RV_ITEM(CRvNOUFU_010_00250, CRvMark<CIDCalcBOOL>, 14524, (14521), 3);

// The amount paid: the tax to pay and the four amounts typed in, not rounded.
RV_ITEM(CRvNOUFU_010_00290, CRvChain<CIDInputCalcNumber>, 14528, (14519, 14520, 14525, 14526, 14527), "+++++");

class CRvNOUFU_010_00470 : public CRvNoufuDateCopy {
public:
    static constexpr int kId = 14529;
    explicit CRvNOUFU_010_00470(const CRvIdMap& map = kRvSameIds)
        : CRvNoufuDateCopy(map, kId, 14530, 14531, 14532, 14533)
    {
    }
};

RV_ITEM(CRvNOUFU_010_00370, CRvMark<CIDCalcBOOL>, 14535, (14534), 1);
RV_ITEM(CRvNOUFU_010_00380, CRvMark<CIDCalcBOOL>, 14536, (14534), 2);
RV_ITEM(CRvNOUFU_010_00390, CRvMark<CIDCalcBOOL>, 14537, (14534), 3);
RV_ITEM(CRvNOUFU_010_00400, CRvMark<CIDCalcBOOL>, 14538, (14534), 4);
RV_ITEM(CRvNOUFU_010_00410, CRvMark<CIDCalcBOOL>, 14539, (14534), 5);
RV_ITEM(CRvNOUFU_010_00420, CRvMark<CIDCalcBOOL>, 14540, (14534), 6);
RV_ITEM(CRvNOUFU_010_00430, CRvMark<CIDCalcBOOL>, 14541, (14534), 7);
RV_ITEM(CRvNOUFU_010_00440, CRvMark<CIDCalcBOOL>, 14542, (14534), 8);

// The two groups of print rows.
RV_GROUP(CRvNOUFU_010_Print1_Struct, 14576,
         (14545, 14546, 14547, 14548, 14549, 14550, 14551, 14552, 14553, 14554, 14555, 14556, 14557, 14558, 14559,
          14560, 14561, 14562, 14563, 14564, 14565, 14566, 14567, 14568, 14569, 14570, 14571, 14572, 14573, 14574,
          14575));
RV_GROUP(CRvNOUFU_010_Print2_Struct, 14581, (14577, 14578, 14579, 14580));

}  // namespace

// The eras of the two dates, the asterisk switch and the two choice numbers
// (0 until the user chooses).
RV_MAKE(14498, CCmxIDInputGengo, 0)
RV_MAKE(14507, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14521, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14530, CCmxIDInputGengo, 0)
RV_MAKE(14534, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/NOUFU/NOUFU_010.items.inc"
