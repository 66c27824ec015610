// The salary withholding slips ("給与所得の源泉徴収票", sheet kind 3011): one
// row per slip received, with the slip's row code, the sum of two amounts and
// its units of 30,000, and the printed texts of the two housing-loan
// category codes.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvHousingLoanUnits.h"

#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// --- the rows ---------------------------------------------------------------------------------------

// The row code of a slip is given when the slip first holds input in one of
// the input columns (the calculated columns, the date parts, the code and the
// row number do not count).
RV_ITEM(CRvDAIS_010_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17579,
        (17580, 17581, 17582, 17583, 17584, 17585, 17586, 17587, 17588, 17589, 17590, 17591, 17594, 17595, 17596,
         17597, 17598, 17599, 17604, 17606, 17607, 17612, 17614, 17615, 17616, 17617, 17618, 17619, 17622),
        17622, 17620, 17578);

RV_GROUP(CRvDAIS_010_Struct, 17622,
         (17580, 17581, 17582, 17583, 17584, 17585, 17586, 17587, 17588, 17589, 17590, 17591, 17592, 17593, 17594,
          17595, 17596, 17597, 17598, 17599, 17604, 17605, 17606, 17607, 17612, 17613, 17614, 17615, 17616, 17617,
          17618, 17619, 17620, 17621));

// The parts of the two housing-loan dates are no members of the row group;
// they follow the rows of their dates (the era by its two-kanji name).
RV_ITEM(CRvDAIS_010_17600, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17600, (), 17599, 0);
RV_ITEM(CRvDAIS_010_17601, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17601, (), 17599);
RV_ITEM(CRvDAIS_010_17602, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17602, (), 17599);
RV_ITEM(CRvDAIS_010_17603, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17603, (), 17599);
RV_ITEM(CRvDAIS_010_17608, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17608, (), 17607, 0);
RV_ITEM(CRvDAIS_010_17609, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17609, (), 17607);
RV_ITEM(CRvDAIS_010_17610, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17610, (), 17607);
RV_ITEM(CRvDAIS_010_17611, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17611, (), 17607);

// --- the sum and its units of 30,000 ----------------------------------------------------------------

RV_ITEM(CRvDAIS_010_D8220_00030, CRvChain<CRvRows<CIDCalcNumber>>, 17592, (17590, 17591), "++");

// The sum of the row in units of 30,000, cut to three decimals; shown with
// two integer and two decimal figures (the third decimal is kept).
class CRvDAIS_010_D8220_00040 : public CRvCalc<CRvRows<CCmxIDCalcZeroNum>> {
public:
    static constexpr int kId = 17593;
    static constexpr int kReads[] = {17592, -1};
    explicit CRvDAIS_010_D8220_00040(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetIntegerFigure(2);
        SetDecimalFigure(2);
        SetIntSuppressMode(1, 0);
        SetDecSuppressMode(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = RvxUnitsOf30000(Num(17592));
        return 1;
    }
};

// --- the housing-loan category texts ----------------------------------------------------------------

// The printed text of a housing-loan category code; null for any code the
// slip does not print (0 and 8 included).
const char* CategoryText(long code)
{
    switch (code) {
    case 1: return "住";
    case 2: return "認";
    case 3: return "増";
    case 4: return "震";
    case 5: return "住（特）";
    case 6: return "認（特）";
    case 7: return "増（特）";
    case 9: return "増";
    case 10: return "増";
    case 11: return "増（特）";
    case 12: return "住（特特）";
    case 13: return "認（特特）";
    case 14: return "震（特特）";
    case 15: return "住（特特特）";
    case 16: return "認（特特特）";
    case 17: return "震（特特特）";
    case 18: return "住（特家）";
    case 19: return "認（特家）";
    case 20: return "震（特家）";
    default: return nullptr;
    }
}

// Reads (code): the text of the code of the own row, read as a whole number.
class CRvDaisCategoryText : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvDaisCategoryText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD code = GetBCDValue(ReadAt(0));
        if (code.IsNull())
            return 1;
        if (const char* text = CategoryText(code.GetLong()))
            m_Value = text;
        return 1;
    }
};

RV_ITEM(CRvDAIS_010_00210, CRvDaisCategoryText, 17605, (17604));
RV_ITEM(CRvDAIS_010_00230, CRvDaisCategoryText, 17613, (17612));

}  // namespace

// The row-code counter of the slips, the two housing-loan dates, their
// category codes and the row number.
RV_MAKE(17578, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17599, CCmxIDGrowGroupDate, RV_ID(17600), RV_ID(17601), RV_ID(17602), RV_ID(17603))
RV_MAKE(17604, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17607, CCmxIDGrowGroupDate, RV_ID(17608), RV_ID(17609), RV_ID(17610), RV_ID(17611))
RV_MAKE(17612, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17621, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_010.items.inc"
