// The salaried person's specific expenditure statement, third face: a page
// header per printed page ("三" on the first, "四" with the continuation
// title on the others), dated detail rows with a difference per row, the
// number of the last page the rows fill, and the fixed note printed where
// the receipts are pasted.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "idlib/BrelIDHelper.h"

namespace {

// The detail-sheet kind of the detail rows (39 lines a page).
inline constexpr int kZ00430DetailKind = 177;

// Header row r: null on the first page, the continuation title on the others.
class CRvSITE_Z00430_00010 : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 20491;
    static constexpr int kReads[] = {20493, -1};
    explicit CRvSITE_Z00430_00010(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (GetIdx() > 0)
            m_Value = CCmxIsValueString("（三面のつづき）");
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_Z00430_00010(*m_Map); }
};

// Header row r: the face number, "三" on the first page and "四" after it.
class CRvSITE_Z00430_00020 : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 20492;
    static constexpr int kReads[] = {20493, -1};
    explicit CRvSITE_Z00430_00020(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString(GetIdx() == 0 ? "三" : "四");
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_Z00430_00020(*m_Map); }
};

// Gives the header rows at least one row.
class CRvSITE_Z00430_Header_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 20494;
    static constexpr int kReads[] = {20493, -1};
    explicit CRvSITE_Z00430_Header_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (CIDObject::zGetArraySize(Id(20493)) <= 0)
            CIDObject::zSetArraySize(Id(20493), 1);
        return 1;
    }
};

// The last page that the detail rows fill (0 without a filled row); the row
// number is no content.
class CRvSITE_Z00430_LastPage : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 20495;
    static constexpr int kReads[] = {20510, 20498, 20499, 20500, 20501, 20506, 20507, 20508, -1};
    explicit CRvSITE_Z00430_LastPage(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int lines = RvxGetMeisaiNumberOfLinesOnPage(kZ00430DetailKind);
        m_Value = CCmxIsValueBCD(CBrelIDHelper::GetLastPage(lines, Id(20510), {Id(20509)}));
        return 1;
    }
};

// Writes the fixed note into the one note row. It reads nothing, so it runs
// when everything is recalculated.
class CRvSITE_Z00430_00030_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 20496;
    static constexpr int kReads[] = {-1};
    explicit CRvSITE_Z00430_00030_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CIDObject::zSetArraySize(Id(20497), 1);
        CIDObject::zSetStringValue(Id(20497), 0,
                                   CCmxIsValueString("搭乗・乗車・乗船に関する証明書、支出した金額を証する書類（領収書等）"
                                                     "の右端をここにはってください。"));
        return 1;
    }
};

RV_GROUP(CRvSITE_Z00430_Struct, 20493, (20491, 20492));

// detail rows
RV_ITEM(CRvSITE_Z00430_ShiharaiDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 20501, (), 20502, 20503, 20504, 20505);
// The date's parts are no members of the row group: each follows the row
// count of the date, which follows the group.
RV_ITEM(CRvSITE_Z00430_00140, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20502, (), 20501, 0);
RV_ITEM(CRvSITE_Z00430_00070, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20503, (), 20501);
RV_ITEM(CRvSITE_Z00430_00080, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20504, (), 20501);
RV_ITEM(CRvSITE_Z00430_00090, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20505, (), 20501);
RV_ITEM(CRvSITE_Z00430_00120, CRvChain<CRvRows<CIDInputCalcNumber>>, 20508, (20506, 20507), "+-");
RV_GROUP(CRvSITE_Z00430_Meisai_Struct, 20510, (20498, 20499, 20500, 20501, 20506, 20507, 20508, 20509));

}  // namespace

// The detail rows' row number.
RV_MAKE(20509, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z004/SITE_Z00430.items.inc"
