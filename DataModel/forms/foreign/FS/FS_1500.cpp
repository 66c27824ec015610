// The foreign tax credit calculation sheet (FS_1500): each income line of
// the return split into a domestic and a foreign-source part. The total of a
// line comes from return form A or B, the foreign-source part is entered
// (interest and dividends propose one), and the domestic part is the
// difference. The salary line is split by the share of foreign-source
// compensation on the compensation summary. Column totals, the total income
// without salary, a reconciliation with the return's total income and a flag
// for foreign-source income other than salary complete the sheet.
//
// The thirteen lines, each (domestic, foreign-source, total):
//   salary                                24627 24628 24629
//   business and agricultural             24630 24631 24632
//   real estate                           24633 24634 24635
//   interest                              24636 24637 24638
//   dividends                             24639 24640 24641
//   miscellaneous                         24642 24643 24644
//   comprehensive transfer and occasional 24645 24646 24647
//   separate taxation, land and buildings 24648 24649 24650
//   separate taxation, E01 and E06        24651 24652 24653
//   separate taxation, E07                24654 24655 24656
//   separate taxation, E03                24657 24658 24659
//   separate taxation, E04                24660 24661 24662
//   separate taxation, E05                24663 24664 24665
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include <cstring>

namespace {

// Reads (era text, era year, Western year): "令和5（2023）年", the first two
// characters (four bytes) of the era's text, then the two years as whole
// numbers (an empty one 0).
class CRvFS15YearLabel : public CRvCalc<CIDCalcString> {
protected:
    CRvFS15YearLabel(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueString eraText = GetStringValue(ReadAt(0), nullptr);
        char era[5] = {0, 0, 0, 0, 0};
        if (!eraText.IsNull())
            std::strncpy(era, static_cast<const char*>(eraText.GetString()), 4);
        char text[64];
        std::snprintf(text, sizeof text, "%s%d（%d）年", era, GetBCDValue(ReadAt(1), nullptr).GetInt(),
                      GetBCDValue(ReadAt(2), nullptr).GetInt());
        m_Value = CCmxIsValueString(CString(text));
        return 1;
    }
};

// Reads the line's total and its foreign-source part (at the positions
// given): null while the total is null, else the total less the
// foreign-source part (an empty part counts as 0). Nothing is floored.
class CRvFS15Domestic : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS15Domestic(const CRvIdMap& map, int id, const int* reads, int total = 0, int foreign = 1)
        : CRvCalc(map), m_Total(total), m_Foreign(foreign)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = GetBCDValue(ReadAt(m_Total), nullptr);
        if (!total.IsNull())
            m_Value = total - GetBCDValue(ReadAt(m_Foreign), nullptr);
        return 1;
    }
    int m_Total, m_Foreign;
};

// Reads (return kind, form kinds, selected flags, the five page-3 amounts,
// the five page-4 amounts): null on form A; on form B the page-3 sum while
// the separate-taxation page (kind 50) is selected, else the page-4 sum while
// the loss return (kind 60) is selected, else null.
class CRvFS15LandAndBuildings : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS15LandAndBuildings(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetSinkokuKubunSentaku(ReadAt(0), 0) == 0)
            return 1;
        int first = 0;
        if (RvAxChkSinkokusyoKubun(50) == 1)
            first = 3;
        else if (RvAxChkSinkokusyoKubun(60) == 1)
            first = 8;
        else
            return 1;
        CCmxIsValueBCD sum;
        for (int i = first; i < first + 5; ++i)
            sum = sum + GetBCDValue(ReadAt(i), nullptr);
        m_Value = sum;
        return 1;
    }
};

// Reads (override, grand total, total income of the return): the return's
// total income while the override holds a value; without it, null while the
// grand total equals the return's (two nulls are equal), else the return's.
class CRvFS15Reconciliation : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS15Reconciliation(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = GetBCDValue(ReadAt(2), nullptr);
        if (!GetBCDValue(ReadAt(0), nullptr).IsNull() || !(GetBCDValue(ReadAt(1), nullptr) == income))
            m_Value = income;
        return 1;
    }
};

// Reads (salary income, foreign-source compensation, total compensation):
// salary × foreign-source ÷ total (the product first) while the total
// compensation is set and not 0, else null. The base cuts the quotient
// toward zero at units.
class CRvFS15ForeignSalary : public CRvCalc<CCmxIDCalcRoundNumber> {
protected:
    CRvFS15ForeignSalary(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        Init(0, 0);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = GetBCDValue(ReadAt(2), nullptr);
        if (!total.IsNull() && !(total == CCmxIsValueBCD(0)))
            m_Value = GetBCDValue(ReadAt(0), nullptr) * GetBCDValue(ReadAt(1), nullptr) / total;
        return 1;
    }
};

// Reads (the foreign-source parts of the lines other than salary): FALSE,
// then TRUE at the first of them that is not empty.
class CRvFS15ForeignExists : public CRvCalc<CIDCalcBOOL> {
protected:
    CRvFS15ForeignExists(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        for (int i = 0; i < ReadCount(); ++i)
            if (!CIDObject::zIsEmpty(ReadAt(i), 0)) {
                m_Value = CCmxIsValueBOOL(1);
                break;
            }
        return 1;
    }
};

RV_ITEM(CRvFS_1500_00010, CRvFS15YearLabel, 24626, (11, 12, 15));

// --- salary ----------------------------------------------------------------------------------------

RV_ITEM(CRvFS_1500_00030, CRvCopy<CIDCalcNumber>, 24627, (24677));
RV_ITEM(CRvFS_1500_00040, CRvCopy<CIDCalcNumber>, 24628, (24674));
RV_ITEM(CRvFS_1500_00050, CRvCopy<CIDCalcNumber>, 24629, (24671));

// --- the other lines: domestic part and total (by form A, form B) ----------------------------------

RV_ITEM(CRvFS_1500_00060, CRvFS15Domestic, 24630, (24632, 24631));
RV_ITEM(CRvFS_1500_00080, CRvByForm<CIDCalcNumber>, 24632, (5, 9003, 9005), nullptr, ".++");
RV_ITEM(CRvFS_1500_00090, CRvFS15Domestic, 24633, (24635, 24634));
RV_ITEM(CRvFS_1500_00110, CRvByForm<CIDCalcNumber>, 24635, (5, 9007), nullptr, ".+");
RV_ITEM(CRvFS_1500_00120, CRvFS15Domestic, 24636, (24638, 24637));
RV_ITEM(CRvFS_1500_00130, CRvByForm<CIDInputCalcNumber>, 24637, (9008, 5), nullptr, "+.");
RV_ITEM(CRvFS_1500_00140, CRvByForm<CIDCalcNumber>, 24638, (5, 9008), nullptr, ".+");
RV_ITEM(CRvFS_1500_00150, CRvFS15Domestic, 24639, (24641, 24640));
RV_ITEM(CRvFS_1500_00160, CRvCopy<CIDInputCalcNumber>, 24640, (7877));
RV_ITEM(CRvFS_1500_00170, CRvByForm<CIDCalcNumber>, 24641, (5, 8465, 9009), ".+", "..+");
RV_ITEM(CRvFS_1500_00180, CRvFS15Domestic, 24642, (24644, 24643));
RV_ITEM(CRvFS_1500_00200, CRvByForm<CIDCalcNumber>, 24644, (5, 8464, 9017), ".+", "..+");
RV_ITEM(CRvFS_1500_00210, CRvFS15Domestic, 24645, (24647, 24646));
RV_ITEM(CRvFS_1500_00230, CRvByForm<CIDCalcNumber>, 24647, (5, 8466, 7824), ".+", "..+");
RV_ITEM(CRvFS_1500_00240, CRvFS15Domestic, 24648, (24650, 24649));
RV_ITEM(CRvFS_1500_00260, CRvFS15LandAndBuildings, 24650,
        (5, 375, 371, 7989, 8003, 8031, 8067, 8103, 8201, 8211, 8222, 8237, 8252));
RV_ITEM(CRvFS_1500_00270, CRvFS15Domestic, 24651, (24653, 24652));
RV_ITEM(CRvFS_1500_00290, CRvByForm<CIDCalcNumber>, 24653, (5, 8266, 8330), nullptr, ".++");
// The read list names the foreign-source part first.
RV_ITEM(CRvFS_1500_00510, CRvFS15Domestic, 24654, (24655, 24656), 1, 0);
RV_ITEM(CRvFS_1500_00530, CRvByForm<CIDCalcNumber>, 24656, (5, 8345), nullptr, ".+");
RV_ITEM(CRvFS_1500_00300, CRvFS15Domestic, 24657, (24659, 24658));
RV_ITEM(CRvFS_1500_00320, CRvByForm<CIDCalcNumber>, 24659, (5, 8273), nullptr, ".+");
RV_ITEM(CRvFS_1500_00330, CRvFS15Domestic, 24660, (24662, 24661));
RV_ITEM(CRvFS_1500_00350, CRvByForm<CIDCalcNumber>, 24662, (5, 8286), nullptr, ".+");
RV_ITEM(CRvFS_1500_00360, CRvFS15Domestic, 24663, (24665, 24664));
RV_ITEM(CRvFS_1500_00380, CRvByForm<CIDCalcNumber>, 24665, (5, 8318), nullptr, ".+");

// --- column totals and the reconciliation ----------------------------------------------------------

RV_ITEM(CRvFS_1500_00390, CRvChain<CIDCalcNumber>, 24666,
        (24627, 24630, 24633, 24636, 24639, 24642, 24645, 24648, 24651, 24654, 24657, 24660, 24663), "+++++++++++++");
RV_ITEM(CRvFS_1500_00400, CRvChain<CIDCalcNumber>, 24667,
        (24628, 24631, 24634, 24637, 24640, 24643, 24646, 24649, 24652, 24655, 24658, 24661, 24664), "+++++++++++++");
RV_ITEM(CRvFS_1500_00420, CRvChain<CIDCalcNumber>, 24669,
        (24629, 24632, 24635, 24638, 24641, 24644, 24647, 24650, 24653, 24656, 24659, 24662, 24665), "+++++++++++++");
RV_ITEM(CRvFS_1500_00430, CRvFS15Reconciliation, 24670, (24668, 24669, 7625));

// --- the split of the salary -----------------------------------------------------------------------

RV_ITEM(CRvFS_1500_00440, CRvByForm<CIDCalcNumber>, 24671, (5, 8458, 9011), ".+", "..+");
RV_ITEM(CRvFS_1500_00450, CRvCopy<CIDCalcNumber>, 24672, (24398));
RV_ITEM(CRvFS_1500_00460, CRvCopy<CIDCalcNumber>, 24673, (24396));
RV_ITEM(CRvFS_1500_00470, CRvFS15ForeignSalary, 24674, (24671, 24672, 24673));
RV_ITEM(CRvFS_1500_00480, CRvCopy<CIDCalcNumber>, 24675, (24671));
RV_ITEM(CRvFS_1500_00490, CRvCopy<CIDCalcNumber>, 24676, (24674));
RV_ITEM(CRvFS_1500_00500, CRvChain<CIDCalcNumber>, 24677, (24675, 24676), "+-");

// --- the total without salary and the flag ---------------------------------------------------------

RV_ITEM(CRvFS_1500_TotalCurrent, CRvChain<CIDCalcNumber>, 24678,
        (24632, 24635, 24638, 24641, 24644, 24647, 24650, 24653, 24656, 24659, 24662, 24665), "++++++++++++");
RV_ITEM(CRvFS_1500_ForeignExist, CRvFS15ForeignExists, 24680,
        (24631, 24634, 24637, 24640, 24643, 24646, 24649, 24652, 24655, 24658, 24661, 24664));

}  // namespace

#include "DataModel/forms/foreign/FS/FS_1500.items.inc"
