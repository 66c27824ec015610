// The attachment to the return of a deceased person ("死亡した者の確定申告書
// 付表", sheet kind 410): the deceased's address and date of death, the tax
// that the return makes payable (positive) or refundable (negative), and one
// row per heir with the heir's particulars, share of the tax and, for a
// refund, the account it is paid into.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"

namespace {

// --- the sheet --------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_DKF_Page_Disable, CRvDisableFlag<CIDCalcBOOL>, 11806, (11804));
RV_ITEM(CRvSITE_DKF_00580, CRvCopy<CIDInputCalcString>, 11807, (197));
RV_ITEM(CRvSITE_DKF_00590, CRvCopy<CIDInputCalcString>, 11808, (198));

// The deceased's address: the domicile's lines while the tax-office basis
// (item 19) is the domicile (code 0), the other address's lines for any
// other code, an unset basis included. Reads (19, domicile, other).
int BasisIsDomicile(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? 0 : 1; }
const RvPick kAddressPicks[] = {{0, 1}, {1, 2}, {-1, 0}};
RV_ITEM(CRvSITE_DKF_00020, CRvByCode<CIDInputCalcString>, 11809, (19, 29, 51), BasisIsDomicile, kAddressPicks);
RV_ITEM(CRvSITE_DKF_00030, CRvByCode<CIDInputCalcString>, 11810, (19, 30, 52), BasisIsDomicile, kAddressPicks);

// The tax payable (positive) or refundable (negative) of the return: on a
// return that is not amended (item 6 equal to 0) the tax payable of the
// form in use (A: 8535, B: 9101), or its refund negated when there is one
// (8537, 9104); on an amended return (item 6 anything else, null included)
// the amount payable of the amended return, 9108, whatever the form.
class CRvSITE_DKF_00090 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 11816;
    static constexpr int kReads[] = {6, 5, 8535, 8537, 9101, 9104, 9108, -1};
    explicit CRvSITE_DKF_00090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD amended = Num(6);
        if (amended.IsNull() || amended != CCmxIsValueBCD(0)) {
            m_Value = Num(9108);
            return 1;
        }
        const bool formA = RvxGetSinkokuKubunSentaku(Id(5), 0) == 0;
        const CCmxIsValueBCD refund = Num(formA ? 8537 : 9104);
        m_Value = refund.IsNull() ? Num(formA ? 8535 : 9101) : -refund;
        return 1;
    }
};

// The representative heir: the name of the first heir row; null while
// there is no row.
class CRvSITE_DKF_00100 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 11817;
    static constexpr int kReads[] = {11825, -1};
    explicit CRvSITE_DKF_00100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (CIDObject::zGetArraySize(Id(11825)) > 0)
            m_Value = TextAt(11825, 0);
        return 1;
    }
};

// The number of the sheets, "  1/  2".
class CRvSITE_DKF_90300 : public CRvCalc<CCmxIDCalcFormatString> {
public:
    static constexpr int kId = 11882;
    static constexpr int kReads[] = {11804, 11805, -1};
    explicit CRvSITE_DKF_90300(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%3D/%3D", kReads);
    }
};

// --- the heirs' rows --------------------------------------------------------------------------------

RV_ITEM(CRvSITE_DKF_00150_Prn, CRvGatedCopy<CRvRows<CIDCalcString>>, 11824, (950, 11823));
RV_ITEM(CRvSITE_DKF_00160_Prn, CRvGatedCopy<CRvRows<CIDCalcString>>, 11826, (951, 11825));
RV_ITEM(CRvSITE_DKF_00570_Prn, CRvGatedCopy<CRvRows<CIDCalcString>>, 11828, (949, 11827));

// The heir's date of birth; its era and parts are no members of the row
// group and follow the date's rows.
RV_ITEM(CRvSITE_DKF_Seinengappi_Date, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 11831, (), 11832, 11838, 11839, 11840);
RV_ITEM(CRvSITE_DKF_Seinengappi_Gg, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11832, (), 11831, 0);
RV_ITEM(CRvSITE_DKF_00240, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11838, (), 11831);
RV_ITEM(CRvSITE_DKF_00250, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11839, (), 11831);
RV_ITEM(CRvSITE_DKF_00260, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11840, (), 11831);

// The era boxes of the date of birth (eras 1 to 5).
RV_ITEM(CRvSITE_DKF_00200, CRvMark<CRvRows<CIDCalcBOOL>>, 11833, (11832), 1);
RV_ITEM(CRvSITE_DKF_00210, CRvMark<CRvRows<CIDCalcBOOL>>, 11834, (11832), 2);
RV_ITEM(CRvSITE_DKF_00220, CRvMark<CRvRows<CIDCalcBOOL>>, 11835, (11832), 3);
RV_ITEM(CRvSITE_DKF_00230, CRvMark<CRvRows<CIDCalcBOOL>>, 11836, (11832), 4);
RV_ITEM(CRvSITE_DKF_00630, CRvMark<CRvRows<CIDCalcBOOL>>, 11837, (11832), 5);

// The boxes of the kind of share: statutory (code 2), designated (code 3).
RV_ITEM(CRvSITE_DKF_00310, CRvMark<CRvRows<CIDCalcBOOL>>, 11845, (11844), RvxGetHoteiShiteiKubunSentaku, 2);
RV_ITEM(CRvSITE_DKF_00320, CRvMark<CRvRows<CIDCalcBOOL>>, 11846, (11844), RvxGetHoteiShiteiKubunSentaku, 3);

// The heir's share of the tax payable: P × N ÷ D rounded down to hundreds,
// the rounding of the return's tax payable. Empty on a refund (the refund
// shares are entered by hand), while the tax is empty, and while the
// denominator is empty or 0. Reads (11816, numerator, denominator).
class CRvSITE_DKF_00360 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 11850;
    static constexpr int kReads[] = {11816, 11847, 11848, -1};
    explicit CRvSITE_DKF_00360(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD tax = NumAt(11816, 0);
        const CCmxIsValueBCD denominator = Num(11848);
        if (tax.IsNull() || tax < zero || denominator.IsNull() || denominator == zero)
            return 1;
        m_Value = CmxRoundBCD(tax * Num(11847) / denominator, 2, CMX_ROUND_DOWN);
        return 1;
    }
};

// 1 while the return's tax (11816, row 0) is a refund: the refund account
// columns show only then.
template <class Item>
bool IsRefund(Item& item)
{
    const CCmxIsValueBCD tax = item.TaxOfTheReturn();
    return !tax.IsNull() && tax < CCmxIsValueBCD(0);
}

// Reads (11816, source): on a refund, the source's text of the own row;
// else empty.
class CRvDKFRefundText : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvDKFRefundText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    CCmxIsValueBCD TaxOfTheReturn() { return NumAt(ReadAt(0), 0); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (IsRefund(*this))
            m_Value = GetStringValue(ReadAt(1));
        return 1;
    }
};

// Reads (11816, choice): on a refund, TRUE while the code of the choice of
// the own row is n; else empty.
class CRvDKFRefundMark : public CRvCalc<CRvRows<CIDCalcBOOL>> {
public:
    CRvDKFRefundMark(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row), int n)
        : CRvCalc(map), m_Code(code), m_N(n)
    {
        Register(id, reads);
    }
    CCmxIsValueBCD TaxOfTheReturn() { return NumAt(ReadAt(0), 0); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (IsRefund(*this) && m_Code(ReadAt(1), RowOf(ReadAt(1))) == m_N)
            m_Value = CCmxIsValueBOOL(1);
        return 1;
    }
    int (*m_Code)(int id, int row);
    int m_N;
};

// The kind of deposit as text, on a refund: the text entered beside it for
// "その他" (code 7), the list's name for any other code; empty for code 0.
// Reads (11816, 11873, 11874).
class CRvSITE_DKF_00510 : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 11864;
    static constexpr int kReads[] = {11816, 11873, 11874, -1};
    explicit CRvSITE_DKF_00510(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }
    CCmxIsValueBCD TaxOfTheReturn() { return NumAt(11816, 0); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (!IsRefund(*this))
            return 1;
        const int code = RvxGetYokinShuruiKubunSentaku(Id(11873), RowOf(Id(11873)));
        if (code == 0)
            return 1;
        if (code == 7) {
            m_Value = Text(11874);
            return 1;
        }
        const CString name = RvxGetYokinShuruiKubunSentakuName(code);
        if (!name.IsEmpty())
            m_Value = CCmxIsValueString(name);
        return 1;
    }
};

RV_ITEM(CRvSITE_DKF_00390, CRvDKFRefundText, 11852, (11816, 11869));
RV_ITEM(CRvSITE_DKF_00400, CRvDKFRefundMark, 11853, (11816, 11870), RvxGetKinyuKubunSentaku, 1);
RV_ITEM(CRvSITE_DKF_00410, CRvDKFRefundMark, 11854, (11816, 11870), RvxGetKinyuKubunSentaku, 2);
RV_ITEM(CRvSITE_DKF_00420, CRvDKFRefundMark, 11855, (11816, 11870), RvxGetKinyuKubunSentaku, 3);
RV_ITEM(CRvSITE_DKF_00430, CRvDKFRefundMark, 11856, (11816, 11870), RvxGetKinyuKubunSentaku, 4);
RV_ITEM(CRvSITE_DKF_00440, CRvDKFRefundMark, 11857, (11816, 11870), RvxGetKinyuKubunSentaku, 5);
RV_ITEM(CRvSITE_DKF_00450, CRvDKFRefundText, 11858, (11816, 11871));
RV_ITEM(CRvSITE_DKF_00460, CRvDKFRefundMark, 11859, (11816, 11872), RvxGetHonsitenKubunSentaku, 1);
RV_ITEM(CRvSITE_DKF_00470, CRvDKFRefundMark, 11860, (11816, 11872), RvxGetHonsitenKubunSentaku, 2);
RV_ITEM(CRvSITE_DKF_00480, CRvDKFRefundMark, 11861, (11816, 11872), RvxGetHonsitenKubunSentaku, 3);
RV_ITEM(CRvSITE_DKF_00490, CRvDKFRefundMark, 11862, (11816, 11872), RvxGetHonsitenKubunSentaku, 4);
RV_ITEM(CRvSITE_DKF_00500, CRvDKFRefundMark, 11863, (11816, 11872), RvxGetHonsitenKubunSentaku, 5);
RV_ITEM(CRvSITE_DKF_00520, CRvDKFRefundText, 11865, (11816, 11875));
RV_ITEM(CRvSITE_DKF_00530, CRvDKFRefundText, 11866, (11816, 11876));
RV_ITEM(CRvSITE_DKF_00540, CRvDKFRefundText, 11867, (11816, 11877));
RV_ITEM(CRvSITE_DKF_00550, CRvDKFRefundText, 11868, (11816, 11878));

RV_GROUP(CRvSITE_DKF_Meisai_Struct, 11880,
         (11819, 11820, 11821, 11822, 11823, 11824, 11825, 11826, 11827, 11828, 11829, 11830, 11831, 11833, 11834,
          11835, 11836, 11837, 11841, 11842, 11843, 11844, 11845, 11846, 11847, 11848, 11849, 11850, 11851, 11852,
          11853, 11854, 11855, 11856, 11857, 11858, 11859, 11860, 11861, 11862, 11863, 11864, 11865, 11866, 11867,
          11868, 11869, 11870, 11871, 11872, 11873, 11874, 11875, 11876, 11877, 11878, 11879));

}  // namespace

// The date of death and its era.
RV_MAKE(11811, CCmxIDGroupDate, RV_ID(11812), RV_ID(11813), RV_ID(11814), RV_ID(11815))
RV_MAKE(11812, CCmxIDInputGengo, 0)
RV_MAKE(11818, CIDInputBOOL, CCmxIsValueBOOL(0))
// The heirs' choices (share kind, institution, office and deposit kinds) and
// the row number.
RV_MAKE(11844, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11870, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11872, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11873, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11879, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_DKF/SITE_DKF.items.inc"
