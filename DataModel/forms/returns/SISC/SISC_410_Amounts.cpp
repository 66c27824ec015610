// Return page 4 (1) of the loss return, section 1: the loss or income amount
// of each kind of income, mostly copied from the income-by-kind sheet and
// from page 1 of form B.
//
// Where the sheet gives an amount beside the difference or income of its
// line, the page shows that amount only while the two differ, with brackets
// printed around the pair.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// Reads (..., X at position x, Y at position y, ...): X, cleared while X
// equals Y (two nulls are equal, so a pair of nulls gives null, and so does
// a null X beside a Y). The other reads only order the recalculation.
class CRvSISC410UnlessEqual : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISC410UnlessEqual(const CRvIdMap& map, int id, const int* reads, int x = 0, int y = 1)
        : CRvCalc(map), m_X(x), m_Y(y)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD x = GetBCDValue(ReadAt(m_X));
        m_Value = x == GetBCDValue(ReadAt(m_Y)) ? CCmxIsValueBCD() : x;
        return 1;
    }

    int m_X, m_Y;
};

// Reads (amount, its pair's second amount): the empty brackets while both
// have a value, that is while the amount differs from the second one; else
// null.
class CRvSISC410Brackets : public CRvCalc<CIDCalcString> {
public:
    CRvSISC410Brackets(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!GetBCDValue(ReadAt(0)).IsNull() && !GetBCDValue(ReadAt(1)).IsNull())
            m_Value = "(            )";
        return 1;
    }
};

// Reads (amount of a part of the retirement income, payer text): the payer
// while the part's amount has a value, else null.
class CRvSISC410Payer : public CRvCalc<CIDInputCalcString> {
public:
    CRvSISC410Payer(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!GetBCDValue(ReadAt(0)).IsNull())
            m_Value = GetStringValue(ReadAt(1));
        return 1;
    }
};

// --- ordinary incomes and the separate short-term transfers -----------------------------------

// Business, agriculture, real estate, interest, dividends, salary and
// miscellaneous income of page 1; null only while all seven are.
RV_ITEM(CRvSISC_410_00120, CRvChain<CCmxIDCalcZeroClearNumber>, 9881, (9003, 9005, 9007, 9008, 9009, 9011, 9017),
        "+++++++");
RV_ITEM(CRvSISC_410_00130, CRvCopy<CIDInputCalcString>, 9882, (8128));
RV_ITEM(CRvSISC_410_00140, CRvCopy<CIDInputCalcString>, 9883, (8130));
RV_ITEM(CRvSISC_410_00160, CRvCopy<CIDCalcNumber>, 9884, (8132));
RV_ITEM(CRvSISC_410_00170, CRvCopy<CIDCalcNumber>, 9885, (8133));
RV_ITEM(CRvSISC_410_00180, CRvSISC410UnlessEqual, 9886, (8134, 8135));
RV_ITEM(CRvSISC_410_00190, CRvCopy<CIDCalcNumber>, 9887, (8135));
RV_ITEM(CRvSISC_410_00195, CRvSISC410Brackets, 9888, (9886, 9887));
RV_ITEM(CRvSISC_410_00200, CRvCopy<CIDCalcNumber>, 9889, (8137));

// --- comprehensive short-term transfer ---------------------------------------------------------

RV_ITEM(CRvSISC_410_00210, CRvSISC410UnlessEqual, 9890, (7601, 8142, 8144), 1, 2);
RV_ITEM(CRvSISC_410_00220, CRvCopy<CIDCalcNumber>, 9891, (8144));
RV_ITEM(CRvSISC_410_00225, CRvSISC410Brackets, 9892, (9890, 9891));
RV_ITEM(CRvSISC_410_00230, CRvCopy<CIDCalcNumber>, 9893, (8147));
RV_ITEM(CRvSISC_410_00237, CRvSISC410UnlessEqual, 9894, (8148, 8151, 7615));
RV_ITEM(CRvSISC_410_00240, CRvCopy<CIDCalcNumber>, 9895, (8151));
RV_ITEM(CRvSISC_410_00243, CRvSISC410Brackets, 9896, (9894, 9895));

// --- separate long-term transfers --------------------------------------------------------------

RV_ITEM(CRvSISC_410_00250, CRvCopy<CIDInputCalcString>, 9897, (8156));
RV_ITEM(CRvSISC_410_00260, CRvCopy<CIDInputCalcString>, 9898, (8158));
RV_ITEM(CRvSISC_410_00280, CRvCopy<CIDCalcNumber>, 9899, (8160));
RV_ITEM(CRvSISC_410_00290, CRvCopy<CIDCalcNumber>, 9900, (8161));
RV_ITEM(CRvSISC_410_00300, CRvSISC410UnlessEqual, 9901, (8162, 8163));
RV_ITEM(CRvSISC_410_00310, CRvCopy<CIDCalcNumber>, 9902, (8163));
RV_ITEM(CRvSISC_410_00315, CRvSISC410Brackets, 9903, (9901, 9902));
// The amount 8165 is the second read here, the income 8166 the first.
RV_ITEM(CRvSISC_410_00317, CRvSISC410UnlessEqual, 9904, (8166, 8165), 1, 0);
RV_ITEM(CRvSISC_410_00320, CRvCopy<CIDCalcNumber>, 9905, (8166));
RV_ITEM(CRvSISC_410_00323, CRvSISC410Brackets, 9906, (9904, 9905));

// --- comprehensive long-term transfer ----------------------------------------------------------

RV_ITEM(CRvSISC_410_00330, CRvSISC410UnlessEqual, 9907, (8172, 8174, 7613));
RV_ITEM(CRvSISC_410_00340, CRvCopy<CIDCalcNumber>, 9908, (8174));
RV_ITEM(CRvSISC_410_00345, CRvSISC410Brackets, 9909, (9907, 9908));
RV_ITEM(CRvSISC_410_00350, CRvCopy<CIDCalcNumber>, 9910, (8177));
RV_ITEM(CRvSISC_410_00357, CRvSISC410UnlessEqual, 9911, (8178, 8181, 7615));
RV_ITEM(CRvSISC_410_00360, CRvCopy<CIDCalcNumber>, 9912, (8181));
RV_ITEM(CRvSISC_410_00363, CRvSISC410Brackets, 9913, (9911, 9912));

// --- occasional and forestry income ------------------------------------------------------------

RV_ITEM(CRvSISC_410_00370, CRvCopy<CIDCalcNumber>, 9914, (8189));
// A special deduction of 0 shows an empty box.
RV_ITEM(CRvSISC_410_00380, CRvChain<CCmxIDCalcZeroClearNumber>, 9915, (8191), "+");
RV_ITEM(CRvSISC_410_00390, CRvSISC410UnlessEqual, 9916, (8192, 8194, 7615));
RV_ITEM(CRvSISC_410_00395, CRvCopy<CIDCalcNumber>, 9917, (8194));
RV_ITEM(CRvSISC_410_00397, CRvSISC410Brackets, 9918, (9916, 9917));
RV_ITEM(CRvSISC_410_00430, CRvCopy<CIDCalcNumber>, 9919, (8278));
RV_ITEM(CRvSISC_410_00470, CRvCopy<CIDCalcNumber>, 9920, (8286));

// --- retirement income: the general, short-term and specified-officer parts --------------------

RV_ITEM(CRvSISC_410_00490, CRvSISC410Payer, 9921, (9924, 8295));
RV_ITEM(CRvSISC_410_01320, CRvSISC410Payer, 9922, (9925, 8295));
RV_ITEM(CRvSISC_410_01330, CRvSISC410Payer, 9923, (9926, 8295));
RV_ITEM(CRvSISC_410_01340, CRvCopy<CIDCalcNumber>, 9924, (8296));
RV_ITEM(CRvSISC_410_01350, CRvCopy<CIDCalcNumber>, 9925, (8297));
RV_ITEM(CRvSISC_410_01220, CRvCopy<CIDCalcNumber>, 9926, (8298));
RV_ITEM(CRvSISC_410_01360, CRvCopy<CIDCalcNumber>, 9927, (8300));
RV_ITEM(CRvSISC_410_01370, CRvCopy<CIDCalcNumber>, 9928, (8302));
RV_ITEM(CRvSISC_410_01240, CRvCopy<CIDCalcNumber>, 9929, (8304));
RV_ITEM(CRvSISC_410_01380, CRvCopy<CIDCalcNumber>, 9930, (8309));
RV_ITEM(CRvSISC_410_01390, CRvCopy<CIDCalcNumber>, 9931, (8310));
RV_ITEM(CRvSISC_410_01260, CRvCopy<CIDCalcNumber>, 9932, (8311));
RV_ITEM(CRvSISC_410_00540, CRvCopy<CIDCalcNumber>, 9933, (8318));

// --- separate-taxation rows of the income-by-kind sheet's section E ----------------------------

RV_ITEM(CRvSISC_410_00570, CRvCopy<CIDCalcNumber>, 9934, (8263));
RV_ITEM(CRvSISC_410_00610, CRvCopy<CIDCalcNumber>, 9935, (8266));
RV_ITEM(CRvSISC_410_00630, CRvCopy<CIDCalcNumber>, 9936, (8327));
RV_ITEM(CRvSISC_410_00670, CRvCopy<CIDCalcNumber>, 9937, (8330));
RV_ITEM(CRvSISC_410_01170, CRvCopy<CIDCalcString>, 9939, (8338));
RV_ITEM(CRvSISC_410_01180, CRvCopy<CIDCalcNumber>, 9940, (8339));
RV_ITEM(CRvSISC_410_01190, CRvCopy<CIDCalcNumber>, 9941, (8340));
RV_ITEM(CRvSISC_410_01200, CRvCopy<CIDCalcNumber>, 9942, (8343));
RV_ITEM(CRvSISC_410_01210, CRvCopy<CIDCalcNumber>, 9943, (8345));
RV_ITEM(CRvSISC_410_00730, CRvCopy<CIDCalcNumber>, 9944, (8271));
RV_ITEM(CRvSISC_410_00760, CRvCopy<CIDCalcNumber>, 9945, (8273));

// The special deductions of the five separate-transfer categories.
RV_ITEM(CRvSISC_410_01280, CRvChain<CIDCalcNumber>, 9946, (8202, 8213, 8224, 8239, 8254), "+++++");
// The tax withheld of the listed-share transfers (the dialog's column B).
RV_ITEM(CRvSISC_410_01290, CRvCopy<CIDCalcNumber>, 9947, (3206));

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_410_Amounts.items.inc"
