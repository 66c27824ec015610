// The white business statement, page 2, business income (statement kind
// 110): the sales and purchase rows with their registration numbers and
// totals, the six printed depreciation lines taken from the business
// depreciation rows and the totals of those rows, the rent rows with their
// marks, the interest rows and the text rows.
//
// Two forms repeat the page with moved IDs: the other-income copy KUSI_S
// (kind 120, over the other-income depreciation rows and separate sheet) and
// page 2 of the miscellaneous-business statement (KUSIZ, kind 145, over the
// miscellaneous-income depreciation rows). The equal-spreading test of each
// copy's depreciation lines follows from its rows' method choice.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

RV_OFFSET_COPY(KUSI_S_020, CRvKUSI_, CRvKUSI_S_,
               RV_SHIFT(4992, 5191, 1627) RV_SHIFT(525, 540, 18) RV_SHIFT(3590, 3625, 36) RV_SHIFT(6991, 6995, 43), , );
RV_OFFSET_COPY(KUSIZ_020, CRvKUSI_, CRvKUSIZ_,
               RV_SHIFT(5111, 5191, 626) RV_SHIFT(537, 540, 72) RV_SHIFT(3590, 3623, 144) RV_SHIFT(6991, 6995, 176), ,
               RV_INTO(KUSIZ));

namespace {

RV_ITEM(CRvKUSI_020_21590_Prn, CRvGatedCopy<CIDCalcString>, 5111, (537, 20));

// --- sales and purchases ------------------------------------------------------------------------------

// The registration-number text of a sales or purchase row. Reads (number
// kind, registration number, other number text): with the kind at 0 (a null
// kind is not 0) "T" and the registration number, or nothing while that is
// empty; with any other kind the other text as it stands.
class CRvKUSI_020_RegistrationText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    explicit CRvKUSI_020_RegistrationText(const CRvIdMap& map) : CRvCalc(map) {}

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

class CRvKUSI_020_21600 : public CRvKUSI_020_RegistrationText {
public:
    static constexpr int kId = 5157;
    static constexpr int kReads[] = {5158, 5159, 5160, -1};
    explicit CRvKUSI_020_21600(const CRvIdMap& map = kRvSameIds) : CRvKUSI_020_RegistrationText(map)
    {
        Register(kId, kReads);
    }
};

class CRvKUSI_020_21610 : public CRvKUSI_020_RegistrationText {
public:
    static constexpr int kId = 5165;
    static constexpr int kReads[] = {5166, 5167, 5168, -1};
    explicit CRvKUSI_020_21610(const CRvIdMap& map = kRvSameIds) : CRvKUSI_020_RegistrationText(map)
    {
        Register(kId, kReads);
    }
};

RV_ITEM(CRvKUSI_020_21080, CRvChain<CIDCalcNumber>, 5113, (5161, 5112), "S+");
RV_ITEM(CRvKUSI_020_21130, CRvChain<CIDCalcNumber>, 5116, (5169, 5115), "S+");

// --- depreciation ---------------------------------------------------------------------------------------

// Totals over every depreciation row, printed or not.
RV_ITEM(CRvKUSI_020_21330, CRvRowSum, 5118, (3613));
RV_ITEM(CRvKUSI_020_21340, CRvRowSum, 5119, (3617));
RV_ITEM(CRvKUSI_020_21350, CRvRowSum, 5120, (3618));
RV_ITEM(CRvKUSI_020_21360, CRvRowSum, 5121, (3620));
RV_ITEM(CRvKUSI_020_21370, CRvRowSum, 5122, (3621));

RV_ITEM(CRvKUSI_020_D6030_Sentaku, CRvInput<CIDInputNumber>, 5123, (), RvxGetAoKisaiHouhouInitValue);

inline constexpr int kChoiceCode2[] = {2, -1};
inline constexpr int kChoiceCode1Or2[] = {1, 2, -1};
RV_ITEM(CRvKUSI_020_Genka_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 5153, (5123), RvxGetAoKisaiHouhouSentaku, kChoiceCode2);
RV_ITEM(CRvKUSI_020_Genka_LastLock, CRvFlagOf<CIDCalcBOOL>, 5154, (5123), RvxGetAoKisaiHouhouSentaku, kChoiceCode1Or2);

// The printed columns, each from its member of the depreciation rows; the
// "別紙合計" line takes the separate sheet's five totals.
inline constexpr RvColumn kDeprColumns[] = {{5124, 3590, RvTextColumn},
                                            {5125, 3591, RvAmountColumn},
                                            {5127, 3592, RvTextColumn},
                                            {5128, 3593, RvAmountColumn},
                                            {5129, 3594, RvAmountColumn},
                                            {5130, 3595, RvAmountColumn},
                                            {5131, 3597, RvAmountColumn},
                                            {5132, 3598, RvAmountColumn},
                                            {5133, 3600, RvAmountColumn},
                                            {5135, 3604, RvAmountColumn},
                                            {5136, 3606, RvTextColumn},
                                            {5137, 3607, RvTextColumn},
                                            {5138, 3605, RvTextColumn},
                                            {5139, 3611, RvAmountColumn},
                                            {5140, 3614, RvAmountColumn},
                                            {5141, 3615, RvTextColumn},
                                            {5142, 3616, RvAmountColumn, 6991},
                                            {5143, 3617, RvAmountColumn, 6992},
                                            {5144, 3618, RvAmountColumn, 6993},
                                            {5145, 3619, RvAmountColumn},
                                            {5147, 3620, RvAmountColumn, 6994},
                                            {5148, 3621, RvAmountColumn, 6995},
                                            {5149, 3622, RvTextColumn},
                                            {5150, 3623, RvTextColumn},
                                            {-1, -1, 0}};
// The method text from the row's method choice and name; a lump-sum row
// clears the month, a row in the equal spreading of its last 5 % the method
// text, the life and the two rate texts.
inline constexpr RvMethodColumn kDeprMethod = {3601, 3602, 5134, 5130, {5134, 5135, 5137, 5138, -1}};
// The print copies of the quantity and the business-use ratio get the lines'
// rows with the columns, so that a record that never stored the lines prints
// them too.
inline constexpr int kDeprLineItems[] = {5126, 5146, -1};
inline constexpr RvPageLines kDeprLines = {kDeprColumns, 6, 5123, 5124, 5151, &kDeprMethod, nullptr, kDeprLineItems};

RV_ITEM(CRvKUSI_020_Genka_ViewCtrl, CRvPageLines<CCmxIDCtrl>, 5152,
        (3590, 3591, 3592, 3593, 3594, 3595, 3597, 3598, 3599, 3600, 3601, 3602, 3604, 3606, 3607, 3605, 3611, 3614,
         3615, 3616, 3617, 3618, 3619, 3620, 3621, 3622, 3623, 5123, 6991, 6992, 6993, 6994, 6995, 3601, 3596, 10, 3599,
         3597, 168),
        kDeprLines);

// The printed copies of the quantity and the business-use ratio.
RV_ITEM(CRvKUSI_020_21160_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5126, (5125));
RV_ITEM(CRvKUSI_020_21280_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5146, (5145));

// --- rent -----------------------------------------------------------------------------------------------

RV_ITEM(CRvKUSI_020_21434, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 5175, (5177), RvTest::NotEmpty);
RV_ITEM(CRvKUSI_020_21436, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 5176, (5178), RvTest::NotEmpty);

// --- the submitted copy page ----------------------------------------------------------------------------

RV_ITEM(CRvKUSI_02P_21590_Prn, CRvGatedCopy<CIDCalcString>, 5191, (540, 20));

}  // namespace

// The number kinds of the sales and purchase rows start at 0; the inputs of
// the depreciation lines with their digits; the row numbers.
RV_MAKE(5158, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(5166, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(5125, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1, 0, 0)
RV_MAKE(5128, CCmxIDGrowInputGengo, 1)
RV_MAKE(5129, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(5130, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(5145, CCmxIDGrowInputZeroNum, 3, 1, 1, 0, 1, 0, 0)
RV_MAKE(5162, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5170, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5181, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5187, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5189, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUSI/KUSI_020.items.inc"
