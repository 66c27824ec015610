// What the disaster-loss annexes (2) and (3) of page 4 and their common sheet
// share: the return year from which the annexes are closed, the flag that
// closes them, the controls that reset their amounts and the two ways the
// annexes write the era year of a year heading.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"
#include "idlib/BrelIDHelper.h"
#include "values/CmxStringEdit.h"

// The first return year for which the carried-loss rows of annexes (2) and
// (3) are closed and the common dialog's amounts are kept. It holds for the
// annexes as they stand; another tax year's forms may move it.
inline constexpr int kRvSISCAnnexesClosedFrom = 2025;

// The return's year, item 15 at row 0, as an integer (null gives 0).
inline int RvSISCReturnYear() { return CIDObject::zGetBCDValue(15, 0).GetInt(); }

// The annex's closing flag. Reads (15): FALSE, TRUE from the closing year on.
class CRvSISCAnnexClosed : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISCAnnexClosed(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(RvSISCReturnYear() >= kRvSISCAnnexesClosedFrom ? 1 : 0);
        return 1;
    }
};

// When a reset control puts its items back to their initial values.
enum class RvSISCResetWhen {
    Closed,        // while the first read (the closing flag) holds TRUE
    BeforeClosed,  // while the return's year is before the closing year
};

// A control that puts each item of a -1-ended list (at row 0, in its order)
// back to its initial value (CBrelIDHelper::InitializeValue) while its
// condition holds, and does nothing otherwise.
class CRvSISCAnnexReset : public CRvCalc<CCmxIDCtrl> {
public:
    CRvSISCAnnexReset(const CRvIdMap& map, int id, const int* reads, const int* items, RvSISCResetWhen when)
        : CRvCalc(map), m_Items(items), m_When(when)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const bool reset =
            m_When == RvSISCResetWhen::Closed ? IsTrue(ReadAt(0)) == 1 : RvSISCReturnYear() < kRvSISCAnnexesClosedFrom;
        // Reset when the choice changes; at a whole recalculation what the
        // record holds stands (RvxIsWholeRecalc).
        if (!reset || RvxIsWholeRecalc())
            return 1;
        for (const int* item = m_Items; *item != -1; ++item)
            CBrelIDHelper::InitializeValue(Id(*item), 0);
        return 1;
    }

private:
    const int* m_Items;
    RvSISCResetWhen m_When;
};

// Annex (3)'s era year of a heading. Reads (era part, year part): the era
// part's text followed by the year: "元" for 1, the plain number from 10 on,
// the number in full-width digits below 10, nothing for no year.
class CRvSISCEraYearText : public CRvCalc<CIDCalcString> {
public:
    CRvSISCEraYearText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD year = GetBCDValue(ReadAt(1));
        CString text;
        if (!year.IsNull()) {
            const CString plain = year.GetString(264, -1, -1, -1, 0);
            if (year >= CCmxIsValueBCD(10))
                text = plain;
            else if (year == CCmxIsValueBCD(1))
                text = "元";
            else
                text = CmxMapString(0x800000, plain);
        }
        m_Value = GetStringValue(ReadAt(0)) + text;
        return 1;
    }
};

// Annex (2)'s era year of a heading. Reads (heading date, year part): the
// date written as "ＷＷYY" while the year part is 10 or more, else as
// "ＷＷＹ" (no year part included); an empty text for no date.
class CRvSISCEraYearFormat : public CRvCalc<CIDCalcString> {
public:
    CRvSISCEraYearFormat(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const CCmxIsValueFmDate date = CIDObject::zGetDateValue(ReadAt(0), 0);
        const CCmxIsValueBCD year = CIDObject::zGetBCDValue(ReadAt(1), 0);
        const bool twoDigits = !year.IsNull() && year >= CCmxIsValueBCD("10");
        m_Value = date.GetFormat(twoDigits ? "ＷＷYY" : "ＷＷＹ", 1, 0, 1);
        return 1;
    }
};
