// The computation sheet of the English workpapers, page 1 (RvFZS_0900),
// 26405 to 26469: the national income tax of the return year and the local
// inhabitants tax of the next year, taken over from the return form page 1
// (form A or form B by the return kind), from page 3, the averaging statement
// and page 2 of this sheet where they are selected, and from the tax amount
// calculation sheet. A subtracted amount is shown negated, so that each
// block adds up as a column.
//
// A line is one row below: its class, its ID, its reads and its rule. The
// return kind (item 5) and the sheet-selection rows (375, 371) come first in
// a read list that asks them; every local-tax line from 00430 on reads 25321
// first and is empty while it is TRUE (the local tax is not computed).
#include "DataModel/forms/module/FZS/RvFZSComputation.h"

// What the 2024 fixed-amount reduction of form A reads (RvReductionAmount of
// form A's deduction switch 8601, with the persons' reads that
// DataModel/helpers/tax/RvFixedReduction.h names).
#define RV_READS_REDUCTION_A                                                                                      \
    15, 7625, 8601, 96, 333, 284, 375, 371, 17593, 24140, 24141, 24142, 24143, 24144, 24145, 24146, 24147,   \
        24148, 24149, 24150, 24151

namespace {

// --- income tax: lines 00030 to 00410 -------------------------------------------------------------

RV_ITEM(CRvFZS_0900_00030, CRvByForm<CIDCalcNumber>, 26405, (5, 8448, 8973), ".+.", "..+");
RV_ITEM(CRvFZS_0900_00040, CRvChain<CIDCalcNumber>, 26406, (26407, 26405), "+-");
RV_ITEM(CRvFZS_0900_00050, CRvByForm<CIDCalcNumber>, 26407, (5, 8458, 9011), ".+.", "..+");
RV_ITEM(CRvFZS_0900_00060, CRvByForm<CIDCalcNumber>, 26408, (5, 9003, 9005), nullptr, ".++");
RV_ITEM(CRvFZS_0900_00070, CRvByForm<CIDCalcNumber>, 26409, (5, 9007), nullptr, ".+");
RV_ITEM(CRvFZS_0900_00080, CRvByForm<CIDCalcNumber>, 26410, (5, 9008), nullptr, ".+");
RV_ITEM(CRvFZS_0900_00090, CRvByForm<CIDCalcNumber>, 26411, (5, 8465, 9009), ".+.", "..+");
RV_ITEM(CRvFZS_0900_00100, CRvByForm<CIDCalcNumber>, 26412, (5, 8464, 9017), ".+.", "..+");
RV_ITEM(CRvFZS_0900_00110, CRvByForm<CIDCalcNumber>, 26413, (5, 8466, 9018), ".+.", "..+");
RV_ITEM(CRvFZS_0900_00120, CRvByForm<CIDCalcNumber>, 26414, (5, 8467, 9020), ".+.", "..+");
RV_ITEM(CRvFZS_0900_00140, CRvByForm<CIDCalcNumber>, 26415, (5, 8507, 9061), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00150, CRvByForm<CIDCalcNumber>, 26416, (5, 8469, 9022), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00160, CRvByForm<CIDCalcNumber>, 26417, (5, 8473, 9026), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00170, CRvByForm<CIDCalcNumber>, 26418, (5, 8475, 9028), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00180, CRvByForm<CIDCalcNumber>, 26419, (5, 8508, 9062), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00190, CRvByForm<CIDCalcNumber>, 26420, (5, 8489, 9042), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00210, CRvByForm<CIDCalcNumber>, 26421, (5, 8494, 9047), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00220, CRvByForm<CIDCalcNumber>, 26422, (5, 8497, 9050), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00230, CRvByForm<CIDCalcNumber>, 26423, (5, 8471, 8479, 8482, 8502, 9056, 9024, 9032, 9035),
        ".----....", ".....----");
RV_ITEM(CRvFZS_0900_00240, CRvByForm<CIDCalcNumber>, 26424, (5, 8509, 9063), ".-.", "..-");
// Comprehensive taxable income: form B takes page 3's when page 3 is selected.
RV_ITEM(CRvFZS_0900_00250, CRvFZSByCase, 26425, (5, 375, 371, 8510, 9761, 9064),
        {{kFZSFormA, "...+.."}, {kFZSFormB | kFZSPage3, "....+."}, {kFZSFormB, ".....+"}});
// Page 2's total of separately taxed income, on form B with page 3 or 4.
RV_ITEM(CRvFZS_0900_00260, CRvFZSByCase, 26426, (5, 375, 371, 26478), {{kFZSFormB | kFZSPage3Or4, "...+"}});
// The tax on the taxable income. Form B: page 3's, none with page 4, the
// averaging statement's, else the tax table on the taxable income of form B.
RV_ITEM(CRvFZS_0900_00270, CRvFZSByCase, 26427, (5, 375, 371, 8512, 9795, 10844, 9064),
        {{kFZSFormA, "...+..."},
         {kFZSFormB | kFZSPage3, "....+.."},
         {kFZSFormB | kFZSPage4, nullptr},
         {kFZSFormB | kFZSAveraging, ".....+."},
         {kFZSFormB, "......T"}});
// Page 2's total of the tax on separately taxed income, on form B with page 3 or 4.
RV_ITEM(CRvFZS_0900_00280, CRvFZSByCase, 26428, (5, 375, 371, 26486), {{kFZSFormB | kFZSPage3Or4, "...+"}});
RV_ITEM(CRvFZS_0900_00290, CRvChain<CIDCalcNumber>, 26429, (26427, 26428), "++");
RV_ITEM(CRvFZS_0900_00300, CRvByForm<CIDCalcNumber>, 26430, (5, 8516, 9073), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00310, CRvByForm<CIDCalcNumber>, 26431, (5, 8518, 9075), ".-.", "..-");
// The other credits and the reductions, negated; on form A the 2024
// fixed-amount reduction too, which form A's 8529 takes off within, as form
// B's line has its 9089.
RV_ITEM(CRvFZS_0900_00320, CRvByFormReduced, 26432,
        (5, 8513, 8523, 8528, 9067, 9070, 9081, 9086, 9089, RV_READS_REDUCTION_A), ".---.....", "....-----", '-');
RV_ITEM(CRvFZS_0900_00330, CRvChain<CIDCalcNumber>, 26433, (26430, 26431, 26432), "+++");
RV_ITEM(CRvFZS_0900_00340, CRvByForm<CIDCalcNumber>, 26434, (5, 8529, 9087), ".+.", "..+");
RV_ITEM(CRvFZS_0900_00350, CRvByForm<CIDCalcNumber>, 26435, (5, 8530, 9093), ".+.", "..+");
RV_ITEM(CRvFZS_0900_00360, CRvByForm<CIDCalcNumber>, 26436, (5, 8531, 9094), ".+.", "..+");
RV_ITEM(CRvFZS_0900_00370, CRvByForm<CIDCalcNumber>, 26437, (5, 8533, 9096), ".-.", "..-");
RV_ITEM(CRvFZS_0900_00380, CRvByForm<CIDCalcNumber>, 26438, (5, 8534, 9097), ".-.", "..-");
// Form A: its balance, or its refund negated; form B: the tax before the prepayment.
RV_ITEM(CRvFZS_0900_00390, CRvFZSBalance, 26439, (5, 8535, 8537, 9098), -1);
RV_ITEM(CRvFZS_0900_00400, CRvByForm<CIDCalcNumber>, 26440, (5, 9099), nullptr, ".-");
// The balance of the return, negative for a refund.
RV_ITEM(CRvFZS_0900_00410, CRvFZSBalance, 26441, (5, 8535, 8537, 9101, 9104), 4);

// --- local inhabitants tax: lines 00420 to 00700 ------------------------------------------------

RV_ITEM(CRvFZS_0900_00420, CRvFZSYear, 26442, (15), 1);
RV_ITEM(CRvFZS_0900_00430, CRvChain<CIDCalcNumber>, 26443, (25321, 14696), "G-");
RV_ITEM(CRvFZS_0900_00440, CRvChain<CIDCalcNumber>, 26444, (25321, 14683), "G-");
RV_ITEM(CRvFZS_0900_00450, CRvChain<CIDCalcNumber>, 26445, (25321, 14685), "G-");
RV_ITEM(CRvFZS_0900_00460, CRvChain<CIDCalcNumber>, 26446, (25321, 14686), "G-");
RV_ITEM(CRvFZS_0900_00470, CRvChain<CIDCalcNumber>, 26447, (25321, 14691, 14692), "G--");
RV_ITEM(CRvFZS_0900_00490, CRvChain<CIDCalcNumber>, 26448, (25321, 14693), "G-");
RV_ITEM(CRvFZS_0900_00500, CRvChain<CIDCalcNumber>, 26449, (25321, 14694), "G-");
RV_ITEM(CRvFZS_0900_00510, CRvChain<CIDCalcNumber>, 26450, (25321, 14695, 14684, 14687, 14688, 14689, 14690),
        "G------");
RV_ITEM(CRvFZS_0900_00520, CRvChain<CIDCalcNumber>, 26451, (25321, 14697), "G-");
RV_ITEM(CRvFZS_0900_00530, CRvChain<CIDCalcNumber>, 26452, (25321, 14698), "G+");
// Page 2's separately taxed local-tax base and its tax, on form B with page 3 or 4.
RV_ITEM(CRvFZS_0900_00540, CRvFZSByCase, 26453, (25321, 5, 375, 371, 26495),
        {{kFZSNoLocalTax, nullptr}, {kFZSFormB | kFZSPage3Or4, "....+"}});
RV_ITEM(CRvFZS_0900_00550, CRvChain<CIDCalcNumber>, 26454, (25321, 14771), "G+");
RV_ITEM(CRvFZS_0900_00560, CRvFZSByCase, 26455, (25321, 5, 375, 371, 26503),
        {{kFZSNoLocalTax, nullptr}, {kFZSFormB | kFZSPage3Or4, "....+"}});
RV_ITEM(CRvFZS_0900_00570, CRvChain<CIDCalcNumber>, 26456, (25321, 14779), "G+");
RV_ITEM(CRvFZS_0900_00580, CRvChain<CIDCalcNumber>, 26457, (25321, 14781), "G-");
RV_ITEM(CRvFZS_0900_00590, CRvChain<CIDCalcNumber>, 26458, (25321, 14783), "G-");
RV_ITEM(CRvFZS_0900_00600, CRvChain<CIDCalcNumber>, 26459, (25321, 14784), "G-");
RV_ITEM(CRvFZS_0900_00610, CRvChain<CIDCalcNumber>, 26460, (25321, 14782, 14786, 14787), "G---");
// Lines 00590 to 00610, already negative.
RV_ITEM(CRvFZS_0900_00620, CRvChain<CIDCalcNumber>, 26461, (25321, 26458, 26459, 26460), "G+++");
RV_ITEM(CRvFZS_0900_00630, CRvChain<CIDCalcNumber>, 26462, (25321, 14788, 14785), "G++");
RV_ITEM(CRvFZS_0900_00640, CRvChain<CIDCalcNumber>, 26463, (25321, 26462), "G+");
RV_ITEM(CRvFZS_0900_00650, CRvChain<CIDCalcNumber>, 26464, (25321, 14785), "G-");
RV_ITEM(CRvFZS_0900_00660, CRvChain<CIDCalcNumber>, 26465, (25321, 14789, 14790), "G--");
RV_ITEM(CRvFZS_0900_00670, CRvChain<CIDCalcNumber>, 26466, (25321, 14770), "G+");
// Line 00700 has the ID before lines 00680 and 00690.
RV_ITEM(CRvFZS_0900_00700, CRvChain<CIDCalcNumber>, 26467, (25321, 14792), "G+");
RV_ITEM(CRvFZS_0900_00680, CRvChain<CIDCalcNumber>, 26468, (25321, 14793), "G+");
RV_ITEM(CRvFZS_0900_00690, CRvChain<CIDCalcNumber>, 26469, (25321, 26468), "G+");

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0900.items.inc"
