// Return form B, page 2: the resident-tax and business-tax matters.
//
// Resident tax: the withheld amount of dialog D3850 with its addition, the
// dividend-tax and share-transfer-tax credits from the securities documents,
// the marks of the collection method and the four donation totals of the
// donation receipts. The credits and donation totals start as fixed inputs;
// the page's switches make them calculate while their documents are in the
// return, and on a deceased person's return (sheet kind 410) they are empty.
//
// Business tax: the real-estate figures of the return, the marks of a
// business started or abolished with its month and day, and the mark of
// offices in other prefectures.
#include "DataModel/forms/returns/SISB/RvSISBRules.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "idlib/CmxIDFunctions.h"
#include "values/util/BrelStringHelper.h"

namespace {

constexpr RvIC kStartsAsInput{IDC_IC_CALC, IDC_IC_INPUT_FIXED};
constexpr int kDeceased = 410;

// --- resident tax --------------------------------------------------------------------------------

RV_ITEM(CRvSISB_200_00820, CRvChain<CIDCalcNumber>, 9467, (9537, 9539), "++");

// Item 9468: the dividend-tax credit. With the annual reports of specified
// accounts (3091) the sum of their credit; with the dividend payment notices
// (3101) the sum of the credits of the rows of kind 1 or 2, and the sums of
// the two further credits. Empty while nothing is added.
class CRvSISB_200_00825 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9468;
    static constexpr int kReads[] = {375, 371, 18227, 18300, 18279, 18290, 18314, 18340, -1};
    explicit CRvSISB_200_00825(const CRvIdMap& map = kRvSameIds) : CRvCalc(map, kStartsAsInput)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(kDeceased))
            return 1;
        if (RvAxChkSinkokusyoKubun(3091))
            m_Value += CmxSum(Id(18227), 0, -1);
        if (RvAxChkSinkokusyoKubun(3101)) {
            CCmxIsValueBCD a;
            const int rows = CIDObject::zGetArraySize(Id(18300));
            for (int i = 0; i < rows; ++i) {
                const int kind = NumAt(18279, i).GetInt();
                if (kind == 1 || kind == 2)
                    a += NumAt(18290, i);
            }
            m_Value += a;
            m_Value += CmxSum(Id(18314), 0, -1);
            m_Value += CmxSum(Id(18340), 0, -1);
        }
        return 1;
    }
};

// A figure of the documents that a deceased person's return leaves empty:
// the last read's value at row 0, or the sum of all its rows.
enum class RvFigure { Value, RowSum };
class CRvSISBLivingOnly : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISBLivingOnly(const CRvIdMap& map, int id, const int* reads, RvFigure figure)
        : CRvCalc(map, kStartsAsInput), m_Figure(figure)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(kDeceased))
            return 1;
        const int source = ReadAt(ReadCount() - 1);
        m_Value = m_Figure == RvFigure::RowSum ? CmxSum(source, 0, -1) : CIDObject::zGetBCDValue(source, 0);
        return 1;
    }

    RvFigure m_Figure;
};

RV_ITEM(CRvSISB_200_00827, CRvSISBLivingOnly, 9469, (375, 371, 18179), RvFigure::RowSum);
RV_ITEM(CRvSISB_200_01000, CRvSISBLivingOnly, 9472, (375, 371, 18032), RvFigure::Value);
RV_ITEM(CRvSISB_200_01010, CRvSISBLivingOnly, 9473, (375, 371, 18033), RvFigure::Value);
RV_ITEM(CRvSISB_200_01020, CRvSISBLivingOnly, 9474, (375, 371, 18034), RvFigure::Value);
RV_ITEM(CRvSISB_200_01030, CRvSISBLivingOnly, 9475, (375, 371, 18035), RvFigure::Value);

// The collection method of dialog D3370: 1 from the salary, 2 paid oneself.
inline constexpr int kFromSalary[] = {1, -1};
inline constexpr int kPaidOneself[] = {2, -1};
RV_ITEM(CRvSISB_200_00750, CRvFlagOf<CIDCalcBOOL>, 9470, (3308), RvxGetJuuminzeiSentaku, kFromSalary);
RV_ITEM(CRvSISB_200_00760, CRvFlagOf<CIDCalcBOOL>, 9471, (3308), RvxGetJuuminzeiSentaku, kPaidOneself);

// --- business tax --------------------------------------------------------------------------------

RV_ITEM(CRvSISB_200_00850, CRvCopy<CIDInputCalcNumber>, 9496, (7538));

// Item 9497: the blue-return special deduction of the real-estate income, on
// a blue return only.
class CRvSISB_200_00870 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9497;
    static constexpr int kReads[] = {9, 2982, -1};
    explicit CRvSISB_200_00870(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxGetAosiroKubun() == RvAosiroKubunAoiro)
            m_Value = NumAt(2982, 0);
        return 1;
    }
};

// The start (1) or abolition (2) of the business, by dialog D3380.
inline constexpr int kStarted[] = {1, -1};
inline constexpr int kAbolished[] = {2, -1};
RV_ITEM(CRvSISB_200_00892, CRvFlagOf<CIDCalcBOOL>, 9499, (9527), RvxGetKaigyouSentaku, kStarted);
RV_ITEM(CRvSISB_200_00894, CRvFlagOf<CIDCalcBOOL>, 9500, (9527), RvxGetKaigyouSentaku, kAbolished);

// The month and day of the start or abolition as a text, each part in its
// format or blank without it; null with neither.
struct RvMonthDayFormats {
    const char* both;
    const char* monthOnly;
    const char* dayOnly;
};
inline constexpr RvMonthDayFormats kScreenMonthDay{"%02d月%02d日", "%02d月  日", "  月%02d日"};
inline constexpr RvMonthDayFormats kPrintMonthDay{"%2d月%2d日", "%2d月  日", "  月%2d日"};

class CRvSISBMonthDay : public CRvCalc<CIDCalcString> {
public:
    CRvSISBMonthDay(const CRvIdMap& map, int id, const int* reads, const RvMonthDayFormats& formats)
        : CRvCalc(map), m_Formats(&formats)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD m = NumAt(9501, 0);
        const CCmxIsValueBCD d = NumAt(9502, 0);
        if (!m.IsNull() && !d.IsNull())
            m_Value = CCmxIsValueString(CBrelStringHelper::Format(m_Formats->both, m.GetInt(), d.GetInt()));
        else if (!m.IsNull())
            m_Value = CCmxIsValueString(CBrelStringHelper::Format(m_Formats->monthOnly, m.GetInt()));
        else if (!d.IsNull())
            m_Value = CCmxIsValueString(CBrelStringHelper::Format(m_Formats->dayOnly, d.GetInt()));
        return 1;
    }

    const RvMonthDayFormats* m_Formats;
};

RV_ITEM(CRvSISB_200_00906, CRvSISBMonthDay, 9503, (9501, 9502), kScreenMonthDay);
RV_ITEM(CRvSISB_200_00906_Prn, CRvSISBMonthDay, 9504, (9501, 9502), kPrintMonthDay);

RV_ITEM(CRvSISB_200_00910, CRvInput<CIDInputBOOL>, 9505, (), RvxTaTodouhukenJimusyoInitValue);

}  // namespace

// The month and day of the start or abolition: two digits, blank for zero.
RV_MAKE(9501, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(9502, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
// Marks that start FALSE.
RV_MAKE(9508, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9517, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9518, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/returns/SISB/SISB_200_Resident.items.inc"
