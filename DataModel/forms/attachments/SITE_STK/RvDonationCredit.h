// The rules of the three donation credit statements (political parties
// SITE_STK, certified non-profit corporations SITE_NNK, public-interest
// corporations SITE_KSK). The statements run the same chain on their own
// items and differ only in the data their item lines give: the rate of the
// credit, the donations that come before their own kind under the income cap
// and the floor, and, for the certified non-profit statement, the part of the
// shared tax cap that the public-interest credit leaves.
//
// Each statement lists its donations in three detail lines (two name lines,
// a date, an amount). While the donation receipts (sheet kind 3071) are
// selected, the lines follow the receipts of the statement's kind; while they
// are not, the lines hold what the user typed.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"
#include "values/CmxStringEdit.h"

#include <vector>

namespace {

// The sheet kind of the donation receipts, whose rows the lines follow.
constexpr int kRvDonationReceipts = 3071;
// The detail lines every statement has, whatever it stores.
constexpr int kRvDonationLines = 3;
// The bytes of one name line: a longer name goes on to the second line, and
// what does not fit there is dropped.
constexpr int kRvDonationNameBytes = 24;

// The detail items of a statement: rows 0 to 2.
struct RvDonationDetail {
    int name1;
    int name2;
    int date;
    int era;
    int year;
    int month;
    int day;
    int amount;
    int rowNumber;
};

// The receipts of the statement's kind on the donation receipts document.
struct RvDonationReceipts {
    int choice;          // 0 income deduction, 1 tax credit
    int group;           // the row group of the receipts
    int date;            // the date of a receipt
    int name;            // the donee's name
    int amount;          // the amount given
    const int* counted;  // a row counts while one of these is not at its initial value (-1-ended)
};

struct RvDonationStatement {
    RvDonationDetail detail;
    RvDonationReceipts receipts;
};

// Gives every detail item of the statement (the date's parts and the row
// numbers included) the three rows of the lines when it has fewer, so that
// the take-over and the input-mode switch find rows 0 to 2. The parts go
// first, so that each row of the date finds its own parts.
inline void RvDonationLineRows(const RvDonationDetail& d, const CRvIdMap& map)
{
    const int ids[] = {d.era, d.year, d.month, d.day, d.date, d.name1, d.name2, d.amount, d.rowNumber};
    for (int id : ids) {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        const int rows = CIDObject::zGetArraySize(map(id));
        if (rows >= 0 && rows < kRvDonationLines)
            CIDObject::zSetArraySize(map(id), kRvDonationLines);
    }
}

// --- the detail lines ---------------------------------------------------------------------------

// The name lines and the amount of a detail line: made calculating, then given
// their initial mode 1 (input fixed). They are never calculated in practice
// (the lines stay in the modes 1 and 2); a calculation would empty them.
class CRvDonationLineText : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    CRvDonationLineText(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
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

class CRvDonationLineAmount : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvDonationLineAmount(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        return 1;
    }
};

// The date of a detail line over its era, year, month and day parts (given
// after the reads), kept in step with them while it is entered.
class CRvDonationLineDate : public CRvCalc<CRvRows<CCmxIDInputCalcGroupDate>> {
public:
    CRvDonationLineDate(const CRvIdMap& map, int id, const int* reads, int era, int year, int month, int day)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
        DateGroupEntry(Id(era), Id(year), Id(month), Id(day));
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate();
        return 1;
    }
};

// --- the credit chain ---------------------------------------------------------------------------

// Whether a rated amount below 0 is stored as 0.
enum class RvDonationFloor { None, AtZero };

// A rated amount, rounded by the round-number base to the digits given (0
// whole yen, 2 whole hundreds of yen, the rest cut off). Reads (amount,
// less...): null while the amount less the others is null (every read null);
// else that difference times the rate.
class CRvDonationRated : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvDonationRated(const CRvIdMap& map, int id, const int* reads, const char* rate, int digits,
                     RvDonationFloor floor = RvDonationFloor::None)
        : CRvCalc(map), m_Rate(rate), m_Floor(floor)
    {
        Register(id, reads);
        Init(digits, CMX_ROUND_DOWN);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        CCmxIsValueBCD base = CIDObject::zGetBCDValue(ReadAt(0), 0);
        for (int i = 1; i < ReadCount(); ++i)
            base = base - CIDObject::zGetBCDValue(ReadAt(i), 0);
        if (base.IsNull())
            return 1;
        m_Value = base * CCmxIsValueBCD(m_Rate);
        if (m_Floor == RvDonationFloor::AtZero && m_Value < CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD(0);
        return 1;
    }

private:
    const char* m_Rate;
    RvDonationFloor m_Floor;
};

// The floor left: 2,000 yen less the donations that come before this kind,
// not below 0 (the plus-number base). Reads (other donations, donations of
// this kind): null while the donations of this kind are empty.
class CRvDonationFloorLeft : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvDonationFloorLeft(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (CIDObject::zIsEmpty(ReadAt(1), 0))
            return 1;
        m_Value = CCmxIsValueBCD(2000) - CIDObject::zGetBCDValue(ReadAt(0), 0);
        return 1;
    }
};

// --- the lines and the receipts -----------------------------------------------------------------

// The lock of the lines (_RendoLock) is the kit's CRvSheetLock over the
// receipts' sheet kind.

// The take-over of the receipts (_Meisai_RendoCtrl). Reads the form
// selection (375, 371), the choice, the counted items of a receipt row and
// the receipts' row group. While the receipts are selected it empties the
// three lines and, while the choice is 1 (tax credit), fills them from the
// first three receipt rows that count; with more than three, the third line
// sums up the rest (" 他%d件", the count less two, and the total of the
// amounts from the third counted receipt on). Nothing while the receipts are
// not selected: the lines keep what the user typed.
class CRvDonationTakeOver : public CRvCalc<CCmxIDCtrl> {
public:
    CRvDonationTakeOver(const CRvIdMap& map, int id, const int* reads, const RvDonationStatement& statement)
        : CRvCalc(map), m_Statement(&statement)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(kRvDonationReceipts) == 0)
            return 1;
        const RvDonationDetail& d = m_Statement->detail;
        const RvDonationReceipts& r = m_Statement->receipts;
        RvDonationLineRows(d, *m_Map);
        for (int line = 0; line < kRvDonationLines; ++line)
            for (int id : {d.name1, d.name2, d.date, d.amount})
                CIDObject::zClearValue(Id(id), line);
        if (!(NumAt(r.choice, 0) == CCmxIsValueBCD(1)))
            return 1;

        std::vector<int> counted;
        int rows = 0;
        {
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            rows = CIDObject::zGetArraySize(Id(r.group));
        }
        for (int row = 0; row < rows; ++row)
            if (Counts(row))
                counted.push_back(row);

        const int m = static_cast<int>(counted.size());
        for (int line = 0; line < kRvDonationLines && line < m; ++line) {
            if (line == kRvDonationLines - 1 && m > kRvDonationLines) {
                CString summary;
                summary.Format(" 他%d件", m - (kRvDonationLines - 1));
                CIDObject::zSetStringValue(Id(d.name1), line, CCmxIsValueString(summary));
                CIDObject::zSetBCDValue(Id(d.amount), line, CmxSum(Id(r.amount), counted[line], -1));
                break;
            }
            const int receipt = counted[line];
            const CCmxIsValueString name = TextAt(r.name, receipt);
            const CCmxIsValueString first = zCmxCutString(name, kRvDonationNameBytes, 1);
            const CCmxIsValueString second =
                zCmxCutString(zCmxCutString(name, kRvDonationNameBytes, 0), kRvDonationNameBytes, 1);
            if (!first.IsNull())
                CIDObject::zSetStringValue(Id(d.name1), line, first);
            if (!second.IsNull())
                CIDObject::zSetStringValue(Id(d.name2), line, second);
            CBrelIDHelper::Copy(Id(d.date), line, Id(r.date), receipt, 1);
            CBrelIDHelper::Copy(Id(d.amount), line, Id(r.amount), receipt, 1);
        }
        return 1;
    }

private:
    // 1 when one of the counted items of the receipt row is not at its
    // initial value.
    int Counts(int row) const
    {
        for (const int* id = m_Statement->receipts.counted; *id != -1; ++id)
            if (!CBrelIDHelper::IsInitialValue(Id(*id), row))
                return 1;
        return 0;
    }

    const RvDonationStatement* m_Statement;
};

// The state of the input-mode switch: 1 while the receipts are selected, else 0.
inline int RvDonationReceiptsState(const int* /*reads*/)
{
    return RvAxChkSinkokusyoKubun(kRvDonationReceipts) != 0 ? 1 : 0;
}

// The input-mode switch of the lines (_Rendo_CI_Ctrl): the kit's mode switch
// over the four detail items of each line (mode 2 while the receipts are
// selected, else mode 1, an item set back to mode 1 going back to its
// initial value), run after the lines have their three rows. Reads (375,
// 371).
class CRvDonationLineModes : public CRvModeSwitch<CCmxIDCtrl> {
public:
    CRvDonationLineModes(const CRvIdMap& map, int id, const int* reads, const RvModeSwitch& modes,
                         const RvDonationDetail& detail)
        : CRvModeSwitch(map, id, reads, modes), m_Detail(&detail)
    {
    }

protected:
    int Calc() override
    {
        RvDonationLineRows(*m_Detail, *m_Map);
        return CRvModeSwitch::Calc();
    }

private:
    const RvDonationDetail* m_Detail;
};

}  // namespace
