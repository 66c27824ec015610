// The white miscellaneous-business statement, page 2 (statement kind 145):
// the sales and purchase rows with their registration numbers and totals,
// the six printed depreciation lines taken from the miscellaneous-income
// depreciation rows and the totals of those rows, the rent rows with their
// marks, the interest rows and the text rows. The page carries the item codes
// and rules of the white business statement's second page; the equal-
// spreading test of its depreciation lines is that of the miscellaneous-
// income rows (kind 5), which their method choice names.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

RV_ITEM(CRvKUSIZ_020_21590_Prn, CRvGatedCopy<CIDCalcString>, 5737, (609, 20));

// --- sales and purchases ------------------------------------------------------------------------------

// The registration-number text of a sales or purchase row. Reads (number
// kind, registration number, other number text): with the kind at 0 (a null
// kind is not 0) "T" and the registration number, or nothing while that is
// empty; with any other kind the other text as it stands.
class CRvKUSIZ_020_RegistrationText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    explicit CRvKUSIZ_020_RegistrationText(const CRvIdMap& map) : CRvCalc(map) {}

    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD kind = GetBCDValue(ReadAt(0));
        if (kind.IsNull() || kind != CCmxIsValueBCD(0)) {
            m_Value = GetStringValue(ReadAt(2));
            return 1;
        }
        const CCmxIsValueString number = GetStringValue(ReadAt(1));
        if (!number.IsNull() && !number.IsEmpty())
            m_Value = CString("T") + number.GetString();
        return 1;
    }
};

class CRvKUSIZ_020_21600 : public CRvKUSIZ_020_RegistrationText {
public:
    static constexpr int kId = 5783;
    static constexpr int kReads[] = {5784, 5785, 5786, -1};
    explicit CRvKUSIZ_020_21600(const CRvIdMap& map = kRvSameIds) : CRvKUSIZ_020_RegistrationText(map)
    {
        Register(kId, kReads);
    }
};

class CRvKUSIZ_020_21610 : public CRvKUSIZ_020_RegistrationText {
public:
    static constexpr int kId = 5791;
    static constexpr int kReads[] = {5792, 5793, 5794, -1};
    explicit CRvKUSIZ_020_21610(const CRvIdMap& map = kRvSameIds) : CRvKUSIZ_020_RegistrationText(map)
    {
        Register(kId, kReads);
    }
};

RV_ITEM(CRvKUSIZ_020_21080, CRvChain<CIDCalcNumber>, 5739, (5787, 5738), "S+");
RV_ITEM(CRvKUSIZ_020_21130, CRvChain<CIDCalcNumber>, 5742, (5795, 5741), "S+");

// --- depreciation ---------------------------------------------------------------------------------------

// Totals over every depreciation row, printed or not.
RV_ITEM(CRvKUSIZ_020_21330, CRvRowSum, 5744, (3757));
RV_ITEM(CRvKUSIZ_020_21340, CRvRowSum, 5745, (3761));
RV_ITEM(CRvKUSIZ_020_21350, CRvRowSum, 5746, (3762));
RV_ITEM(CRvKUSIZ_020_21360, CRvRowSum, 5747, (3764));
RV_ITEM(CRvKUSIZ_020_21370, CRvRowSum, 5748, (3765));

RV_ITEM(CRvKUSIZ_020_D6030_Sentaku, CRvInput<CIDInputNumber>, 5749, (), RvxGetAoKisaiHouhouInitValue);

inline constexpr int kChoiceCode2[] = {2, -1};
inline constexpr int kChoiceCode1Or2[] = {1, 2, -1};
RV_ITEM(CRvKUSIZ_020_Genka_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 5779, (5749), RvxGetAoKisaiHouhouSentaku, kChoiceCode2);
RV_ITEM(CRvKUSIZ_020_Genka_LastLock, CRvFlagOf<CIDCalcBOOL>, 5780, (5749), RvxGetAoKisaiHouhouSentaku, kChoiceCode1Or2);

// The printed columns, each from its member of the depreciation rows; the
// "別紙合計" line takes the separate sheet's five totals.
inline constexpr RvColumn kDeprColumns[] = {{5750, 3734, RvTextColumn},
                                            {5751, 3735, RvAmountColumn},
                                            {5753, 3736, RvTextColumn},
                                            {5754, 3737, RvAmountColumn},
                                            {5755, 3738, RvAmountColumn},
                                            {5756, 3739, RvAmountColumn},
                                            {5757, 3741, RvAmountColumn},
                                            {5758, 3742, RvAmountColumn},
                                            {5759, 3744, RvAmountColumn},
                                            {5761, 3748, RvAmountColumn},
                                            {5762, 3750, RvTextColumn},
                                            {5763, 3751, RvTextColumn},
                                            {5764, 3749, RvTextColumn},
                                            {5765, 3755, RvAmountColumn},
                                            {5766, 3758, RvAmountColumn},
                                            {5767, 3759, RvTextColumn},
                                            {5768, 3760, RvAmountColumn, 7167},
                                            {5769, 3761, RvAmountColumn, 7168},
                                            {5770, 3762, RvAmountColumn, 7169},
                                            {5771, 3763, RvAmountColumn},
                                            {5773, 3764, RvAmountColumn, 7170},
                                            {5774, 3765, RvAmountColumn, 7171},
                                            {5775, 3766, RvTextColumn},
                                            {5776, 3767, RvTextColumn},
                                            {-1, -1, 0}};
// The method text from the row's method choice and name; a lump-sum row
// clears the month, a row in the equal spreading of its last 5 % the method
// text, the life and the two rate texts.
inline constexpr RvMethodColumn kDeprMethod = {3745, 3746, 5760, 5756, {5760, 5761, 5763, 5764, -1}};
// The print copies of the quantity and the business-use ratio get the lines'
// rows with the columns, so that a record that never stored the lines prints
// them too.
inline constexpr int kDeprLineItems[] = {5752, 5772, -1};
inline constexpr RvPageLines kDeprLines = {kDeprColumns, 6, 5749, 5750, 5777, &kDeprMethod, nullptr, kDeprLineItems};

RV_ITEM(CRvKUSIZ_020_Genka_ViewCtrl, CRvPageLines<CCmxIDCtrl>, 5778,
        (3734, 3735, 3736, 3737, 3738, 3739, 3741, 3742, 3743, 3744, 3745, 3746, 3748, 3750, 3751, 3749, 3755, 3758,
         3759, 3760, 3761, 3762, 3763, 3764, 3765, 3766, 3767, 5749, 7167, 7168, 7169, 7170, 7171, 3745, 3740, 10, 3743,
         3741, 168),
        kDeprLines);

// The printed copies of the quantity and the business-use ratio.
RV_ITEM(CRvKUSIZ_020_21160_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5752, (5751));
RV_ITEM(CRvKUSIZ_020_21280_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5772, (5771));

// --- rent -----------------------------------------------------------------------------------------------

RV_ITEM(CRvKUSIZ_020_21434, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 5801, (5803), RvTest::NotEmpty);
RV_ITEM(CRvKUSIZ_020_21436, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 5802, (5804), RvTest::NotEmpty);

// --- the submitted copy page ----------------------------------------------------------------------------

RV_ITEM(CRvKUSIZ_02P_21590_Prn, CRvGatedCopy<CIDCalcString>, 5817, (612, 20));

}  // namespace

// The number kinds of the sales and purchase rows start at 0; the inputs of
// the depreciation lines with their digits; the row numbers.
RV_MAKE(5784, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(5792, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(5751, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1, 0, 0)
RV_MAKE(5754, CCmxIDGrowInputGengo, 1)
RV_MAKE(5755, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(5756, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(5771, CCmxIDGrowInputZeroNum, 3, 1, 1, 0, 1, 0, 0)
RV_MAKE(5788, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5796, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5807, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5813, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5815, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/KUSIZ/KUSIZ_020.items.inc"
