// Page 3 of the blue general statement for business income: the printed
// depreciation table (7 lines) filled from the business depreciation rows by
// the entry-method choice, the page's depreciation totals, the e-filing texts
// of the table, the identification texts and totals of the sales and purchase
// lists, and the number text in the page head. The page of the other-income
// statement is the offset copy KUAI_S_030 at the end, over the other-income
// depreciation rows and separate sheet.
//
// Plain items (kind map): the text and number columns of the printed table,
// the amounts beside the lists 4087 and 4089, the lists' texts and amounts
// 4096 to 4098 and 4104 to 4106, and the interest rows 4147.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// --- the depreciation table -----------------------------------------------------------------------------

// The printed columns: printed item, detail item, kind, and on the
// "別紙合計" line the separate sheet's total it shows.
inline constexpr RvColumn kDeprColumns[] = {{4108, 3590, RvTextColumn},
                                            {4109, 3591, RvAmountColumn},
                                            {4111, 3592, RvTextColumn},
                                            {4112, 3593, RvAmountColumn},
                                            {4113, 3594, RvAmountColumn},
                                            {4114, 3595, RvAmountColumn},
                                            {4115, 3597, RvAmountColumn},
                                            {4116, 3598, RvAmountColumn},
                                            {4117, 3600, RvAmountColumn},
                                            {4119, 3604, RvAmountColumn},
                                            {4120, 3606, RvTextColumn},
                                            {4121, 3607, RvTextColumn},
                                            {4122, 3605, RvTextColumn},
                                            {4123, 3611, RvAmountColumn},
                                            {4124, 3614, RvAmountColumn},
                                            {4125, 3615, RvTextColumn},
                                            {4126, 3616, RvAmountColumn, 5853},
                                            {4127, 3617, RvAmountColumn, 5854},
                                            {4128, 3618, RvAmountColumn, 5855},
                                            {4129, 3619, RvAmountColumn},
                                            {4131, 3620, RvAmountColumn, 5856},
                                            {4132, 3621, RvAmountColumn, 5857},
                                            {4133, 3622, RvTextColumn},
                                            {4134, 3623, RvTextColumn},
                                            {-1, -1, 0}};

// The method text 4118 from the row's method choice 3601 and name 3602; a
// lump-sum row loses its month 4114, a row in the equal spreading of its last
// 5 % its method text, life and lower rate lines (the upper rate line 4120
// stays).
inline constexpr RvMethodColumn kDeprMethod = {3601, 3602, 4118, 4114, {4118, 4119, 4121, 4122, -1}};

// The print copies and e-filing items of the printed lines.
inline constexpr int kDeprLineItems[] = {4110, 4130, 4136, 4137, 4138, 4139, -1};

inline constexpr RvPageLines kDeprTable = {kDeprColumns, 7, 4091, 4108, 4135, &kDeprMethod, nullptr, kDeprLineItems};

inline constexpr int kCode2[] = {2, -1};
inline constexpr int kCodes1And2[] = {1, 2, -1};

RV_ITEM(CRvKUAI_030_D6030_Sentaku, CRvInput<CIDInputNumber>, 4091, (), RvxGetAoKisaiHouhouInitValue);
RV_ITEM(CRvKUAI_030_Genka_ViewCtrl, CRvPageLines<CCmxIDCtrl>, 4140,
        (3590, 3591, 3592, 3593, 3594, 3595, 3596, 3597, 3598, 3599, 3600, 3601, 3602, 3604, 3605, 3606, 3607, 3611,
         3614, 3615, 3616, 3617, 3618, 3619, 3620, 3621, 3622, 3623, 4091, 5853, 5854, 5855, 5856, 5857, 10, 168),
        kDeprTable);
RV_ITEM(CRvKUAI_030_Genka_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 4141, (4091), RvxGetAoKisaiHouhouSentaku, kCode2);
RV_ITEM(CRvKUAI_030_Genka_LastLock, CRvFlagOf<CIDCalcBOOL>, 4142, (4091), RvxGetAoKisaiHouhouSentaku, kCodes1And2);

// The page totals: every detail row, whatever the entry method.
RV_ITEM(CRvKUAI_030_40500, CRvRowSum, 4082, (3613));
RV_ITEM(CRvKUAI_030_40510, CRvRowSum, 4083, (3617));
RV_ITEM(CRvKUAI_030_40520, CRvRowSum, 4084, (3618));
RV_ITEM(CRvKUAI_030_40530, CRvRowSum, 4085, (3620));
RV_ITEM(CRvKUAI_030_40540, CRvRowSum, 4086, (3621));

RV_ITEM(CRvKUAI_030_40330_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 4110, (4109));
RV_ITEM(CRvKUAI_030_40450_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 4130, (4129));
RV_ITEM(CRvKUAI_030_Genka_M01_I001_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 4136, (4108), RvETax::Trim);
RV_ITEM(CRvKUAI_030_Genka_M01_I001_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 4137, (4136));
RV_ITEM(CRvKUAI_030_Genka_M01_I002_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 4138, (4133, 4134), RvETax::Join);
RV_ITEM(CRvKUAI_030_Genka_M01_I002_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 4139, (4138));

// --- the page head ----------------------------------------------------------------------------------------

RV_ITEM(CRvKUAI_030_40830_Prn, CRvGatedCopy<CIDCalcString>, 4081, (405, 20));
RV_ITEM(CRvKUAI_03P_40830_Prn, CRvGatedCopy<CIDCalcString>, 4158, (408, 20));

// --- the sales and purchase lists ------------------------------------------------------------------------

// Reads (registered-number choice, registered number, name) of a list row:
// with the choice 0 "T" and the registered number (null without a number),
// otherwise (any other amount, or none) the name. The text has the rows of
// the choice.
class CRvKUAI_030_ListIdText : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvKUAI_030_ListIdText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        ArraySizeCopyIDEntry(ReadAt(0));
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD choice = GetBCDValue(ReadAt(0));
        if (choice.IsNull() || choice != CCmxIsValueBCD(0)) {
            m_Value = GetStringValue(ReadAt(2));
            return 1;
        }
        const CCmxIsValueString number = GetStringValue(ReadAt(1));
        if (!number.IsNull() && !number.IsEmpty())
            m_Value = "T" + number;
        return 1;
    }
};

RV_ITEM(CRvKUAI_030_40860, CRvKUAI_030_ListIdText, 4094, (4095, 4096, 4097));
RV_ITEM(CRvKUAI_030_40890, CRvChain<CIDCalcNumber>, 4088, (4098, 4087), "S+");
RV_ITEM(CRvKUAI_030_40930, CRvKUAI_030_ListIdText, 4102, (4103, 4104, 4105));
RV_ITEM(CRvKUAI_030_40960, CRvChain<CIDCalcNumber>, 4090, (4106, 4089), "S+");

}  // namespace

// --- the other-income statement's page 3 ----------------------------------------------------------------

RV_OFFSET_COPY(KUAI_S_030, CRvKUAI_, CRvKUAI_S_,
               RV_SHIFT(4081, 4158, 2348) RV_SHIFT(3590, 3625, 36) RV_SHIFT(5853, 5857, 1001) RV_SHIFT(405, 408, 36),
               , );

// --- formatted inputs ---------------------------------------------------------------------------------

RV_MAKE(4095, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))     // registered-number choice of a sales row
RV_MAKE(4103, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))     // registered-number choice of a purchase row
RV_MAKE(4109, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1, 0, 0)    // area or quantity
RV_MAKE(4112, CCmxIDGrowInputGengo, 1)                        // era of acquisition
RV_MAKE(4113, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)    // year of acquisition
RV_MAKE(4114, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)    // month of acquisition
RV_MAKE(4129, CCmxIDGrowInputZeroNum, 3, 1, 1, 0, 1, 0, 0)    // business-use ratio

// The row numbers of the sales, purchase, interest, tax and current-year rows.
RV_MAKE(4099, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4107, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4148, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4154, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4156, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUAI/KUAI_030.items.inc"
