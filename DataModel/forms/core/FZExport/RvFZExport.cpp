// The export-only items of the foreign module: figures of the return and of
// the module in the form the export writes them. No item of the system reads
// them; the export of the suite does. They are single items.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"

namespace {

// Item 16400: the account type in English. Only a refund to a bank account
// (refund choice 0) has one: "Ordinary" for the account type 0, "Checking"
// for any other.
class CRvFZExport_KozaType : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16400;
    static constexpr int kReads[] = {25377, 25382, -1};
    explicit CRvFZExport_KozaType(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (Num(25377).GetInt() == 0)
            m_Value = CCmxIsValueString(Num(25382).GetInt() == 0 ? "Ordinary" : "Checking");
        return 1;
    }
};

// 1 when the return is an amended one (item 6 holds 1).
bool Amended(const CCmxIsValueBCD& kind) { return kind.GetInt() == 1; }

// Item 16401: the tax payable: for an amended return the amount the return
// takes only then, otherwise the tax payable of the current return (null
// included).
class CRvFZExport_NofuZeigaku : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16401;
    static constexpr int kReads[] = {6, 18932, 18930, -1};
    explicit CRvFZExport_NofuZeigaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Amended(Num(6)) ? Num(18932) : Num(18930);
        return 1;
    }
};

// Item 16402: the tax payable by an amended return, empty for any other.
class CRvFZExport_ShuseiNofuZeigaku : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16402;
    static constexpr int kReads[] = {6, 18930, -1};
    explicit CRvFZExport_ShuseiNofuZeigaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Amended(Num(6)))
            m_Value = Num(18930);
        return 1;
    }
};

// The row count of an item, 0 for an item without rows or one not made.
int Rows(int id)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const int n = CIDObject::zGetArraySize(id);
    return n < 0 ? 0 : n;
}

// Items 16403 to 16405: the names of the second to fourth companies of the
// compensation input sheet's company rows (25941 at rows 1, 2 and 3), each
// empty while there are not more rows than its row number.
class CRvFZExport_Company2 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16403;
    static constexpr int kReads[] = {25941, -1};
    explicit CRvFZExport_Company2(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Rows(Id(25941)) > 1 ? TextAt(25941, 1) : CCmxIsValueString();
        return 1;
    }
};

class CRvFZExport_Company3 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16404;
    static constexpr int kReads[] = {25941, -1};
    explicit CRvFZExport_Company3(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Rows(Id(25941)) > 2 ? TextAt(25941, 2) : CCmxIsValueString();
        return 1;
    }
};

class CRvFZExport_Company4 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16405;
    static constexpr int kReads[] = {25941, -1};
    explicit CRvFZExport_Company4(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Rows(Id(25941)) > 3 ? TextAt(25941, 3) : CCmxIsValueString();
        return 1;
    }
};

// Items 16406 and 16407: the resident tax of the payment schedule (26943) by
// ordinary collection, as the first instalment when the collection choice
// 25376 is not 0, as the lump sum when it is 0; the other of the two stays
// empty.
class CRvFZExport_FutsuChoShuDai1 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16406;
    static constexpr int kReads[] = {25376, 26943, -1};
    explicit CRvFZExport_FutsuChoShuDai1(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = Num(25376).GetInt() != 0 ? Num(26943) : CCmxIsValueBCD();
        return 1;
    }
};

class CRvFZExport_FutsuChoShuIkkatsu : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16407;
    static constexpr int kReads[] = {25376, 26943, -1};
    explicit CRvFZExport_FutsuChoShuIkkatsu(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = Num(25376).GetInt() == 0 ? Num(26943) : CCmxIsValueBCD();
        return 1;
    }
};

// Item 16408: "○" when the spouse lives abroad (flag 90), unless the spouse's
// relation choice is 1 or 2.
class CRvFZExport_HaiguKokugaiIju : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 16408;
    static constexpr int kReads[] = {98, 90, -1};
    explicit CRvFZExport_HaiguKokugaiIju(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int relation = RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0);
        if (relation != 1 && relation != 2 && IsTrue(90))
            m_Value = CCmxIsValueString("○");
        return 1;
    }
};

// Item 16409: fills the ten dependant slots, five items each from 16410, from
// the first ten rows of the relatives' rows 333. A slot without a row is put
// back to empty, so that a deleted relative leaves nothing in the export.
class CRvFZExport_Fuyo_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 16409;
    static constexpr int kReads[] = {333, 261, 263, 268, 262, 277, 274, 279, -1};
    static constexpr int kSlots = 10;
    static constexpr int kFirstSlot = 16410;
    static constexpr int kSlotItems = 5;
    explicit CRvFZExport_Fuyo_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

    // The code text of the relative at the row: null unless the flag 277 is
    // set; "5" for the kind code 4; else "1" to "4" by the code 279, "5" for
    // any other code.
    CCmxIsValueString DependantCodeText(int row)
    {
        const CCmxIsValueBOOL abroad = FlagAt(277, row);
        if (abroad.IsNull() || !(abroad == 1))
            return CCmxIsValueString();
        if (NumAt(274, row).GetInt() == 4)
            return CCmxIsValueString("5");
        static const char* const kCodes[] = {"5", "1", "2", "3", "4"};
        const int code = NumAt(279, row).GetInt();
        return CCmxIsValueString(kCodes[code >= 1 && code <= 4 ? code : 0]);
    }

protected:
    int Calc() override
    {
        const int n = Rows(Id(333));
        for (int k = 0; k < kSlots; ++k) {
            const int slot = Id(kFirstSlot + kSlotItems * k);
            if (k >= n) {
                for (int i = 0; i < kSlotItems; ++i)
                    CBrelIDHelper::InitializeValue(slot + i, 0);
                continue;
            }
            CBrelIDHelper::Copy(slot, 0, Id(261), k, 1);
            CBrelIDHelper::Copy(slot + 1, 0, Id(263), k, 1);
            CIDObject::zSetBCDValue(slot + 2, 0, NumAt(268, k));
            CBrelIDHelper::Copy(slot + 3, 0, Id(262), k, 1);
            CIDObject::zSetStringValue(slot + 4, 0, DependantCodeText(k));
        }
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/FZExport/RvFZExport.items.inc"
