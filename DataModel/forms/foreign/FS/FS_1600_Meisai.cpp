// The detail rows of page 1 of the foreign tax credit (FS_1600): the first
// rows list the foreign taxes of the year, the second rows the reductions of
// foreign tax in the year. One amount column of each table adds up into the
// totals A (24683) and B (24684) that the page compares. A choice per table
// tells how its rows are written: all on the sheet (code 0); the rows from
// the fourth on on a separate sheet, their total on the sheet (1); all on a
// separate sheet (2).
//
// Every own row item starts as an entry that cannot be switched (mode 1), so
// that what is typed stands; its rule applies only on a row that something
// switches to calculation, the row that carries the separate-sheet total.
// There the first text column shows the separate-sheet mark and the totalled
// amounts the separate-sheet total (code 1); every other column is cleared.
//
// Each totalled amount keeps a twin (24751, 24755, 24795) that holds the
// amount as written, row by row: a value stored into the amount goes into
// its twin first, whatever the amount's mode, and the totals add the twins.
// A value the rule computes does not reach the twin, so the separate-sheet
// total shown on its row is not added again.
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"

namespace {

// Made in calculation, starting as a fixed entry.
inline constexpr RvIC kFixedEntry = {IDC_IC_CALC, IDC_IC_INPUT_FIXED};

// A text or amount column of the detail rows: cleared while the row
// calculates.
class CRvFS16TextColumn : public CRvCalc<CRvRows<CIDInputCalcString>> {
protected:
    CRvFS16TextColumn(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map, kFixedEntry)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        return 1;
    }
};
class CRvFS16AmountColumn : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    CRvFS16AmountColumn(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map, kFixedEntry)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        return 1;
    }
};

// A date column, kept in step with its era, year, month and day parts.
class CRvFS16DateColumn : public CRvCalc<CRvRows<CCmxIDInputCalcGroupDate>> {
protected:
    CRvFS16DateColumn(const CRvIdMap& map, int id, const int* reads, RvFSDateGroup parts)
        : CRvCalc(map, kFixedEntry)
    {
        Register(id, reads);
        DateGroupEntry(Id(parts.era), Id(parts.year), Id(parts.month), Id(parts.day));
    }
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate();
        return 1;
    }
};

// Reads (choice): the separate-sheet mark, "別紙合計" for code 1 and
// "【別紙参照】" for code 2, else null.
class CRvFS16Mark : public CRvCalc<CRvRows<CIDInputCalcString>> {
protected:
    CRvFS16Mark(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map, kFixedEntry) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int code = RvxGetGaikokuKisaiHouhouSentaku(ReadAt(0), 0);
        if (code == 1)
            m_Value = CCmxIsValueString(CString("別紙合計"));
        else if (code == 2)
            m_Value = CCmxIsValueString(CString("【別紙参照】"));
        return 1;
    }
};

// Reads (choice, separate-sheet total): the total (row 0) for code 1, else
// null. A value stored into a row goes into the twin of that row first, then
// into the amount (which refuses it while the row calculates).
class CRvFS16Totalled : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    CRvFS16Totalled(const CRvIdMap& map, int id, const int* reads, int twin)
        : CRvCalc(map, kFixedEntry), m_Twin(twin)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetGaikokuKisaiHouhouSentaku(ReadAt(0), 0) == 1)
            m_Value = CIDObject::zGetBCDValue(ReadAt(1), 0);
        return 1;
    }
    int SetBCD(CCmxIsValueBCD value) override
    {
        const int row = GetIdx() < 0 ? 0 : GetIdx();
        CIDObject::zSetBCDValue(Id(m_Twin), row, value);
        return CRvCalc::SetBCD(value);
    }
    int m_Twin;
};

// Reads (column): the sum of its rows from the fourth (row index 3) to the
// last, the rows written on the separate sheet.
class CRvFS16SeparateSheetSum : public CRvItemBase<CCmxIDAutoSum> {
protected:
    CRvFS16SeparateSheetSum(const CRvIdMap& map, int id, const int* reads) : CRvItemBase(map)
    {
        Register(id, reads);
        SetOffset(3, -1);
    }
};

// Reads (date): the era (part 0) or the era year (part 1) of the row's date,
// a date of 2019 before May taken as Reiwa 1; null for a null date.
class CRvFS16EraOf : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvFS16EraOf(const CRvIdMap& map, int id, const int* reads, int part) : CRvCalc(map), m_Part(part)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueFmDate date = GetDateValue(ReadAt(0), nullptr);
        if (date.IsNull())
            return 1;
        CmxGENGO era;
        int year = 0, month = 0, day = 0;
        if (RvxGetDate_H31toR01(date).GetWareki(era, year, month, day))
            m_Value = CCmxIsValueBCD(m_Part == 0 ? static_cast<int>(era) : year);
        return 1;
    }
    int m_Part;
};

// The era of the row's date, whose text is the era's two-kanji name (empty
// for a null era).
class CRvFS16EraName : public CRvFS16EraOf {
protected:
    using CRvFS16EraOf::CRvFS16EraOf;
    int GetString(CCmxIsValueString& value) override
    {
        value = m_Value.IsNull() ? CCmxIsValueString() : CCmxIsValueString(CmxGetGengoString(0, m_Value.GetInt()));
        return 1;
    }
};

inline constexpr int kCode1[] = {1, -1};
inline constexpr int kCode2[] = {2, -1};

// --- the first detail rows: the foreign taxes of the year -----------------------------------------

RV_ITEM(CRvFS_1600_00030, CRvFS16Mark, 24724, (24719));
RV_ITEM(CRvFS_1600_00040, CRvFS16TextColumn, 24725, ());
RV_ITEM(CRvFS_1600_00050, CRvFS16TextColumn, 24726, ());
RV_ITEM(CRvFS_1600_00700, CRvFS16DateColumn, 24727, (), RvFSDateGroup{24728, 24729, 24730, 24731});
RV_ITEM(CRvFS_1600_00710, CRvFS16DateColumn, 24732, (), RvFSDateGroup{24733, 24734, 24735, 24736});
RV_ITEM(CRvFS_1600_00120, CRvFS16TextColumn, 24737, ());
RV_ITEM(CRvFS_1600_00720, CRvFS16DateColumn, 24738, (), RvFSDateGroup{24739, 24740, 24741, 24742});
RV_ITEM(CRvFS_1600_00730, CRvFS16DateColumn, 24743, (), RvFSDateGroup{24744, 24745, 24746, 24747});
RV_ITEM(CRvFS_1600_00190, CRvFS16TextColumn, 24748, ());
RV_ITEM(CRvFS_1600_00200, CRvFS16AmountColumn, 24749, ());
RV_ITEM(CRvFS_1600_00210, CRvFS16Totalled, 24750, (24719, 24721), 24751);
RV_ITEM(CRvFS_1600_00220, CRvFS16TextColumn, 24752, ());
RV_ITEM(CRvFS_1600_00230, CRvFS16AmountColumn, 24753, ());
RV_ITEM(CRvFS_1600_00240, CRvFS16Totalled, 24754, (24719, 24722), 24755);
RV_GROUP(CRvFS_1600_Mei1_Struct, 24759,
         (24724, 24725, 24726, 24727, 24732, 24737, 24738, 24743, 24748, 24749, 24750, 24751, 24752, 24753, 24754,
          24755, 24760));

// --- the second detail rows: the reductions of foreign tax -----------------------------------------

RV_ITEM(CRvFS_1600_00270, CRvFS16Mark, 24761, (24720));
RV_ITEM(CRvFS_1600_00280, CRvFS16TextColumn, 24762, ());
RV_ITEM(CRvFS_1600_00290, CRvFS16TextColumn, 24763, ());
RV_ITEM(CRvFS_1600_00740, CRvFS16DateColumn, 24764, (), RvFSDateGroup{24765, 24766, 24767, 24768});
RV_ITEM(CRvFS_1600_00330, CRvFS16TextColumn, 24769, ());
RV_ITEM(CRvFS_1600_00750, CRvFS16DateColumn, 24770, (), RvFSDateGroup{24771, 24772, 24773, 24774});
RV_ITEM(CRvFS_1600_00760, CRvFS16DateColumn, 24775, (), RvFSDateGroup{24776, 24777, 24778, 24779});
RV_ITEM(CRvFS_1600_00770, CRvFS16DateColumn, 24780, (), RvFSDateGroup{24781, 24782, 24783, 24784});
RV_ITEM(CRvFS_1600_00771_View, CRvFS16EraName, 24785, (24780), 0);
RV_ITEM(CRvFS_1600_00772_View, CRvFS16EraOf, 24786, (24780), 1);
RV_ITEM(CRvFS_1600_00780, CRvFS16DateColumn, 24787, (), RvFSDateGroup{24788, 24789, 24790, 24791});
RV_ITEM(CRvFS_1600_00440, CRvFS16TextColumn, 24792, ());
RV_ITEM(CRvFS_1600_00450, CRvFS16AmountColumn, 24793, ());
RV_ITEM(CRvFS_1600_00460, CRvFS16Totalled, 24794, (24720, 24723), 24795);
RV_GROUP(CRvFS_1600_Mei2_Struct, 24799,
         (24761, 24762, 24763, 24764, 24769, 24770, 24775, 24780, 24785, 24786, 24787, 24792, 24793, 24794, 24795,
          24800));

// --- the single items of the rows: the choices, the totals and the flags ---------------------------

RV_ITEM(CRvFS_1600_D1610_Sentaku1, CRvInput<CIDInputNumber>, 24719, (), RvxGetGaikokuKisaiHouhouInitValue);
RV_ITEM(CRvFS_1600_D1610_Sentaku2, CRvInput<CIDInputNumber>, 24720, (), RvxGetGaikokuKisaiHouhouInitValue);
RV_ITEM(CRvFS_1600_00210_BessiKei, CRvFS16SeparateSheetSum, 24721, (24751));
RV_ITEM(CRvFS_1600_00240_BessiKei, CRvFS16SeparateSheetSum, 24722, (24755));
RV_ITEM(CRvFS_1600_00460_BessiKei, CRvFS16SeparateSheetSum, 24723, (24795));
RV_ITEM(CRvFS_1600_00250, CRvRowSum, 24682, (24751));
RV_ITEM(CRvFS_1600_00260, CRvRowSum, 24683, (24755));
RV_ITEM(CRvFS_1600_00470, CRvRowSum, 24684, (24795));
RV_ITEM(CRvFS_1600_Mei1_Disable, CRvFlagOf<CIDCalcBOOL>, 24756, (24719), RvxGetGaikokuKisaiHouhouSentaku, kCode2);
RV_ITEM(CRvFS_1600_Mei1_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 24757, (24719), RvxGetGaikokuKisaiHouhouSentaku, kCode2);
RV_ITEM(CRvFS_1600_Mei1_LastLock, CRvFlagOf<CIDCalcBOOL>, 24758, (24719), RvxGetGaikokuKisaiHouhouSentaku, kCode1);
RV_ITEM(CRvFS_1600_Mei2_Disable, CRvFlagOf<CIDCalcBOOL>, 24796, (24720), RvxGetGaikokuKisaiHouhouSentaku, kCode2);
RV_ITEM(CRvFS_1600_Mei2_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 24797, (24720), RvxGetGaikokuKisaiHouhouSentaku, kCode2);
RV_ITEM(CRvFS_1600_Mei2_LastLock, CRvFlagOf<CIDCalcBOOL>, 24798, (24720), RvxGetGaikokuKisaiHouhouSentaku, kCode1);

// --- the parts of the row dates ------------------------------------------------------------------

// The era, year, month and day of each row date are no members of the row
// groups; each follows the row count of its date, which follows the group,
// so that every row's date reads and writes the parts of its own row, also
// after a row is added.
RV_ITEM(CRvFS_1600_Meisai1_24728, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24728, (), 24727, 0);
RV_ITEM(CRvFS_1600_Meisai1_24729, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24729, (), 24727);
RV_ITEM(CRvFS_1600_Meisai1_24730, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24730, (), 24727);
RV_ITEM(CRvFS_1600_Meisai1_24731, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24731, (), 24727);
RV_ITEM(CRvFS_1600_Meisai1_24733, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24733, (), 24732, 0);
RV_ITEM(CRvFS_1600_Meisai1_24734, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24734, (), 24732);
RV_ITEM(CRvFS_1600_Meisai1_24735, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24735, (), 24732);
RV_ITEM(CRvFS_1600_Meisai1_24736, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24736, (), 24732);
RV_ITEM(CRvFS_1600_Meisai1_24739, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24739, (), 24738, 0);
RV_ITEM(CRvFS_1600_Meisai1_24740, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24740, (), 24738);
RV_ITEM(CRvFS_1600_Meisai1_24741, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24741, (), 24738);
RV_ITEM(CRvFS_1600_Meisai1_24742, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24742, (), 24738);
RV_ITEM(CRvFS_1600_Meisai1_24744, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24744, (), 24743, 0);
RV_ITEM(CRvFS_1600_Meisai1_24745, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24745, (), 24743);
RV_ITEM(CRvFS_1600_Meisai1_24746, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24746, (), 24743);
RV_ITEM(CRvFS_1600_Meisai1_24747, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24747, (), 24743);
RV_ITEM(CRvFS_1600_Meisai2_24765, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24765, (), 24764, 0);
RV_ITEM(CRvFS_1600_Meisai2_24766, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24766, (), 24764);
RV_ITEM(CRvFS_1600_Meisai2_24767, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24767, (), 24764);
RV_ITEM(CRvFS_1600_Meisai2_24768, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24768, (), 24764);
RV_ITEM(CRvFS_1600_Meisai2_24771, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24771, (), 24770, 0);
RV_ITEM(CRvFS_1600_Meisai2_24772, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24772, (), 24770);
RV_ITEM(CRvFS_1600_Meisai2_24773, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24773, (), 24770);
RV_ITEM(CRvFS_1600_Meisai2_24774, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24774, (), 24770);
RV_ITEM(CRvFS_1600_Meisai2_24776, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24776, (), 24775, 0);
RV_ITEM(CRvFS_1600_Meisai2_24777, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24777, (), 24775);
RV_ITEM(CRvFS_1600_Meisai2_24778, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24778, (), 24775);
RV_ITEM(CRvFS_1600_Meisai2_24779, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24779, (), 24775);
RV_ITEM(CRvFS_1600_Meisai2_24781, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24781, (), 24780, 0);
RV_ITEM(CRvFS_1600_Meisai2_24782, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24782, (), 24780);
RV_ITEM(CRvFS_1600_Meisai2_24783, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24783, (), 24780);
RV_ITEM(CRvFS_1600_Meisai2_24784, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24784, (), 24780);
RV_ITEM(CRvFS_1600_Meisai2_24788, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24788, (), 24787, 0);
RV_ITEM(CRvFS_1600_Meisai2_24789, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24789, (), 24787);
RV_ITEM(CRvFS_1600_Meisai2_24790, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24790, (), 24787);
RV_ITEM(CRvFS_1600_Meisai2_24791, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24791, (), 24787);

}  // namespace

// The twins of the totalled amounts.
RV_MAKE(24751, CCmxIDGrowValueNumber, RV_ID(24750))
RV_MAKE(24755, CCmxIDGrowValueNumber, RV_ID(24754))
RV_MAKE(24795, CCmxIDGrowValueNumber, RV_ID(24794))
// The row numbers.
RV_MAKE(24760, CCmxIDGrowAutoNumber, 0)
RV_MAKE(24800, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/foreign/FS/FS_1600_Meisai.items.inc"
