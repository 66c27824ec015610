// The casualty-loss receipts ("雑損控除に係る領収書等の記載事項", sheet kind
// 3060, and "雑損控除に係る領収書等", 3061): the losses (Songai), the
// disaster-related expenditures (Saigai, each naming its loss by the loss
// row's number) and the damage particulars (Higai) as rows; per loss the part
// of the net loss that is disaster-related expenditure, and the totals that
// the return's second page takes over.
#include "DataModel/forms/attachments/DAIS/RvDaisSheetLock.h"
#include "DataModel/forms/kit/RvKit.h"

#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// --- the row codes, the lock and the disable flags ----------------------------------------------------

// Sheet kind 3061 with the table numbers 1 (losses), 2 (expenditures) and 3
// (damage particulars).
RV_ITEM(CRvDAIS_060_Songai_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17948,
        (17963, 17966, 17967, 17972, 17973, 17974, 17978), 17978, 17976, 17947);
RV_ITEM(CRvDAIS_060_Saigai_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17950, (17979, 17980, 17985, 17986, 17987, 17990),
        17990, 17988, 17949);
RV_ITEM(CRvDAIS_060_Higai_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17952, (17991, 17996, 17997, 18000), 18000,
        17998, 17951);

RV_ITEM(CRvDAIS_060_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 17954, (17953));
RV_ITEM(CRvDAIS_060_DaisSheet_Lock, CRvDaisSheetLock, 17955, (375, 371), 3061, 3060);
RV_ITEM(CRvDAIS_061_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 18004, (18003));

// --- the loss rows ------------------------------------------------------------------------------------

RV_GROUP(CRvDAIS_060_Songai_Struct, 17978,
         (17962, 17963, 17964, 17965, 17966, 17967, 17972, 17973, 17974, 17975, 17976, 17977));

// The number by which the expenditure rows name a loss: the loss row's
// number as the sheet shows it, counted from 1 (the automatic row number
// itself, which counts from 1).
RV_ITEM(CRvDAIS_060_10030, CRvChain<CRvRows<CIDCalcNumber>>, 17962, (17977), "+");

// The printed marks of the cause code: 1 and 2.
RV_ITEM(CRvDAIS_060_10050, CRvMark<CRvRows<CIDCalcBOOL>>, 17964, (17963), 1);
RV_ITEM(CRvDAIS_060_10060, CRvMark<CRvRows<CIDCalcBOOL>>, 17965, (17963), 2);

// The parts of the loss date follow the rows of their date.
RV_ITEM(CRvDAIS_060_17968, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17968, (), 17967, 0);
RV_ITEM(CRvDAIS_060_17969, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17969, (), 17967);
RV_ITEM(CRvDAIS_060_17970, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17970, (), 17967);
RV_ITEM(CRvDAIS_060_17971, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17971, (), 17967);

// The part of the net loss (loss less the amount made good) that is
// disaster-related expenditure: 0 for a negative net loss, else the smaller
// of the net loss and the expenditures that name this loss; null while no
// expenditure names it.
class CRvDAIS_060_10160 : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    static constexpr int kId = 17975;
    static constexpr int kReads[] = {17987, 17962, 17973, 17974, 17979, 17990, -1};
    explicit CRvDAIS_060_10160(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD net = Num(17973) - Num(17974);
        const CCmxIsValueBCD number = Num(17962);
        CCmxIsValueBCD spent;
        const int rows = CIDObject::zGetArraySize(Id(17990));
        for (int row = 0; row < rows; ++row)
            if (!number.IsNull() && NumAt(17979, row) == number)
                spent += NumAt(17987, row);
        if (!net.IsNull() && net < CCmxIsValueBCD("0")) {
            m_Value = CCmxIsValueBCD("0");
            return 1;
        }
        m_Value = net < spent ? net : spent;
        return 1;
    }
};

// --- the expenditure and damage rows ------------------------------------------------------------------

RV_GROUP(CRvDAIS_060_Saigai_Struct, 17990, (17979, 17980, 17985, 17986, 17987, 17988, 17989));
RV_ITEM(CRvDAIS_060_17981, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17981, (), 17980, 0);
RV_ITEM(CRvDAIS_060_17982, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17982, (), 17980);
RV_ITEM(CRvDAIS_060_17983, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17983, (), 17980);
RV_ITEM(CRvDAIS_060_17984, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17984, (), 17980);

RV_GROUP(CRvDAIS_060_Higai_Struct, 18000, (17991, 17996, 17997, 17998, 17999));
RV_ITEM(CRvDAIS_060_17992, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 17992, (), 17991, 0);
RV_ITEM(CRvDAIS_060_17993, CRvDatePart<CRvRows<CCmxIDInputNen>>, 17993, (), 17991);
RV_ITEM(CRvDAIS_060_17994, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 17994, (), 17991);
RV_ITEM(CRvDAIS_060_17995, CRvDatePart<CRvRows<CCmxIDInputHi>>, 17995, (), 17991);

// --- the totals ---------------------------------------------------------------------------------------

// The disaster-related part of the losses of cause 1.
class CRvDAIS_060_10200 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 17960;
    static constexpr int kReads[] = {17978, 17963, 17975, -1};
    explicit CRvDAIS_060_10200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int rows = CIDObject::zGetArraySize(Id(17978));
        for (int row = 0; row < rows; ++row)
            if (NumAt(17963, row).GetInt() == 1)
                m_Value += NumAt(17975, row);
        return 1;
    }
};

}  // namespace

// The row-code counters, the column sums, the cause code, the dates and the
// row numbers.
RV_MAKE(17947, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17949, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17951, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17956, CCmxIDAutoSum, 0, -1, RV_ID(17987))
RV_MAKE(17957, CCmxIDAutoSum, 0, -1, RV_ID(17973))
RV_MAKE(17958, CCmxIDAutoSum, 0, -1, RV_ID(17974))
RV_MAKE(17959, CCmxIDAutoSum, 0, -1, RV_ID(17975))
RV_MAKE(17961, CCmxIDAutoSum, 0, -1, RV_ID(17987))
RV_MAKE(17963, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17967, CCmxIDGrowGroupDate, RV_ID(17968), RV_ID(17969), RV_ID(17970), RV_ID(17971))
RV_MAKE(17977, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17980, CCmxIDGrowGroupDate, RV_ID(17981), RV_ID(17982), RV_ID(17983), RV_ID(17984))
RV_MAKE(17989, CCmxIDGrowAutoNumber, 0)
RV_MAKE(17991, CCmxIDGrowGroupDate, RV_ID(17992), RV_ID(17993), RV_ID(17994), RV_ID(17995))
RV_MAKE(17999, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_060.items.inc"
