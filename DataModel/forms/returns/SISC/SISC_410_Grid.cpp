// Return page 4 (1) of the loss return, section 2: the offsetting grid.
//
// One row per kind of income, five columns: A the amount before offsetting,
// B, C and D the amount after the first, second and third offsetting, E the
// loss or income amount the page ends with, and the total of column E.
// Forestry income takes part from the second offsetting on and retirement
// income only in the third, so their rows lack the earlier columns; the
// comprehensive long-term transfer and occasional income share column E.
//
// Each column of B to D reads its slot, a plain input that the offsetting
// control of its step writes, and the column to its left: a kind that the
// step touched shows the slot (0 when its whole amount was used up), any
// other kind carries its amount over (a zero becomes empty).
//
// The second grid has the same shape and rules with its own IDs; only its
// ordinary-income row differs, leaving out the public-pension part, and its
// columns B to D are calculated only.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/engines/RvSonekiTuusan.h"

namespace {

bool HasValue(const CCmxIsValueBCD& v) { return !v.IsNull(); }
bool BelowZero(const CCmxIsValueBCD& v) { return !v.IsNull() && v < CCmxIsValueBCD(0); }
bool IsZero(const CCmxIsValueBCD& v) { return !v.IsNull() && v == CCmxIsValueBCD(0); }

// --- column A ---------------------------------------------------------------------------------------

// Reads (loss amount): the amount at row 0 while it is below 0, else null.
class CRvSISC410LossOnly : public CRvCalc<CCmxIDCalcZeroClearNumber> {
public:
    CRvSISC410LossOnly(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD loss = CIDObject::zGetBCDValue(ReadAt(0), 0);
        m_Value = BelowZero(loss) ? loss : CCmxIsValueBCD();
        return 1;
    }
};

// Reads two amounts: the one at position preferred while it has a value,
// else the other one (null included).
class CRvSISC410Either : public CRvCalc<CCmxIDCalcZeroClearNumber> {
public:
    CRvSISC410Either(const CRvIdMap& map, int id, const int* reads, int preferred)
        : CRvCalc(map), m_Preferred(preferred)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD first = GetBCDValue(ReadAt(m_Preferred));
        m_Value = HasValue(first) ? first : GetBCDValue(ReadAt(1 - m_Preferred));
        return 1;
    }

    int m_Preferred;
};

// The copy of the one read amount, empty while it is 0: forestry and
// retirement income enter the grid only with an amount.
CCmxIsValueBCD NonZero(const CCmxIsValueBCD& v) { return IsZero(v) ? CCmxIsValueBCD() : v; }

class CRvSISC410NonZeroIC : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISC410NonZeroIC(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = NonZero(GetBCDValue(ReadAt(0)));
        return 1;
    }
};

class CRvSISC410NonZero : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISC410NonZero(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = NonZero(GetBCDValue(ReadAt(0)));
        return 1;
    }
};

// Item 10003: the page-1 business, agriculture, real-estate, interest and
// dividend incomes, the two miscellaneous incomes other than public pensions
// (each raised to 0 when negative) and the salary income after the first
// income-adjustment deduction, all at row 0.
class CRvSISC_410_N_00780 : public CRvCalc<CCmxIDCalcZeroClearNumber> {
public:
    static constexpr int kId = 10003;
    static constexpr int kReads[] = {9003, 9005, 9007, 9008, 9009, 7907, 7900, 7540, -1};
    explicit CRvSISC_410_N_00780(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = NumAt(9003, 0) + NumAt(9005, 0) + NumAt(9007, 0) + NumAt(9008, 0) + NumAt(9009, 0) +
                  NumAt(7907, 0).MinusToZero() + NumAt(7900, 0).MinusToZero() + NumAt(7540, 0);
        return 1;
    }
};

// --- columns B to D ---------------------------------------------------------------------------------

// Which value of the left column a column carries over when its slot is
// empty: any but 0, or (the loss row's columns C and D) only a loss.
enum class RvCarry { NonZero, Loss };

// Reads (slot, left column): the slot while it has a value (0 included),
// else the left column as the carry allows, else null.
CCmxIsValueBCD Column(const CCmxIsValueBCD& slot, const CCmxIsValueBCD& left, RvCarry carry)
{
    if (HasValue(slot))
        return slot;
    const bool carried = carry == RvCarry::Loss ? BelowZero(left) : HasValue(left) && !IsZero(left);
    return carried ? left : CCmxIsValueBCD();
}

class CRvSISC410ColumnIC : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISC410ColumnIC(const CRvIdMap& map, int id, const int* reads, RvCarry carry = RvCarry::NonZero)
        : CRvCalc(map), m_Carry(carry)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = Column(GetBCDValue(ReadAt(0)), GetBCDValue(ReadAt(1)), m_Carry);
        return 1;
    }

    RvCarry m_Carry;
};

class CRvSISC410Column : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISC410Column(const CRvIdMap& map, int id, const int* reads, RvCarry carry = RvCarry::NonZero)
        : CRvCalc(map), m_Carry(carry)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = Column(GetBCDValue(ReadAt(0)), GetBCDValue(ReadAt(1)), m_Carry);
        return 1;
    }

    RvCarry m_Carry;
};

// --- column E -----------------------------------------------------------------------------------

// Reads (long-term transfer X, occasional income Y): a long-term loss is
// added to the occasional income in full (X + Y); otherwise the two are
// halved together, (X + Y) / 2 in whole yen with the fraction dropped; null
// while both are null.
class CRvSISC410Combined : public CRvCalc<CCmxIDCalcZeroClearNumber> {
public:
    CRvSISC410Combined(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD x = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD y = GetBCDValue(ReadAt(1));
        if (BelowZero(x))
            m_Value = x + y;
        else if (HasValue(x) || HasValue(y))
            m_Value = CmxRoundBCD((x + y) / CCmxIsValueBCD(2), 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// --- the offsetting controls --------------------------------------------------------------------

// A kind taking part in a step: its key, the column it offsets and the slot
// that gets the result, at row 0, with no preset amount and for every return
// type.
constexpr TRvxSonekiKoumokuTbl Kind(int key, int source, int slot) { return {key, source, 0, -1, 0, slot, 0, 0}; }
constexpr TRvxSonekiKoumokuTbl kEndKinds{-1, -1, 0, -1, 0, -1, 0, 0};
constexpr TRvxSyoriKoumokuTbl kEndKeys{-1, -1};

// The one step of a control: the main entry, the first key of the step,
// against the others. The first and second offsetting take the main entry as
// a loss or an income, the third only as an income.
constexpr TRvxSonekiSyoriTbl kEitherWay[] = {{1, RVX_SONEKI_MODE_FIRST, RVX_SONEKI_HOUKOU_BOTH}, {-1, 0, 0}};
constexpr TRvxSonekiSyoriTbl kIncomeOnly[] = {{1, RVX_SONEKI_MODE_FIRST, RVX_SONEKI_HOUKOU_GAIN}, {-1, 0, 0}};

// What a control hands to the engine. A control with a loss test first reads
// the loss row's column at row 0: while it holds 0 or more the loss row's
// slot is cleared and the step runs without the loss row (the `without`
// tables); otherwise (null or a loss) it runs with it.
struct RvSisc410Offset {
    const TRvxSonekiSyoriTbl* step;
    const TRvxSyoriKoumokuTbl* keys;
    const TRvxSonekiKoumokuTbl* kinds;
    int lossColumn = -1;  // -1: no loss test
    int lossSlot = -1;
    const TRvxSyoriKoumokuTbl* keysWithout = nullptr;
    const TRvxSonekiKoumokuTbl* kindsWithout = nullptr;
};

// The control writes the step's slots through the engine, which clears them
// first; its result is not needed, the control always returns 1. The read
// list also names the form selection and the control of the step before, so
// that the steps recalculate in order and when the selected forms change.
class CRvSISC410OffsetCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvSISC410OffsetCtrl(const CRvIdMap& map, int id, const int* reads, const RvSisc410Offset& offset)
        : CRvCalc(map), m_Offset(offset)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        if (m_Offset.lossColumn != -1) {
            const CCmxIsValueBCD loss = CIDObject::zGetBCDValue(m_Offset.lossColumn, 0);
            if (HasValue(loss) && !BelowZero(loss)) {
                CIDObject::zClearValue(m_Offset.lossSlot, 0);
                RvAxSonekiTuusanKoumoku(m_Offset.step, m_Offset.keysWithout, m_Offset.kindsWithout);
                return 1;
            }
        }
        RvAxSonekiTuusanKoumoku(m_Offset.step, m_Offset.keys, m_Offset.kinds);
        return 1;
    }

private:
    RvSisc410Offset m_Offset;
};

// First offsetting: the ordinary incomes of column A, loss or income,
// against the short-term transfer, the long-term transfer, the offsettable
// loss and the occasional income.
constexpr TRvxSyoriKoumokuTbl kKeys1[] = {{1, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, kEndKeys};
constexpr TRvxSonekiKoumokuTbl kKinds1[] = {Kind(1, 9949, 9951), Kind(3, 9957, 9959), Kind(4, 9974, 9976),
                                            Kind(5, 9965, 9968), Kind(6, 9982, 9984), kEndKinds};
constexpr RvSisc410Offset kOffset1{kEitherWay, kKeys1, kKinds1};

// Second offsetting: the forestry income against column B.
constexpr TRvxSyoriKoumokuTbl kKeys2[] = {{1, 7}, {1, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, kEndKeys};
constexpr TRvxSonekiKoumokuTbl kKinds2[] = {Kind(1, 9950, 9953),
                                            Kind(3, 9958, 9961),
                                            Kind(4, 9975, 9978),
                                            Kind(5, 9967, 9970),
                                            Kind(6, 9983, 9986),
                                            Kind(7, 9989, 9991),
                                            kEndKinds};
constexpr TRvxSyoriKoumokuTbl kKeys2Without[] = {{1, 7}, {1, 1}, {1, 3}, {1, 5}, {1, 6}, kEndKeys};
constexpr TRvxSonekiKoumokuTbl kKinds2Without[] = {Kind(1, 9950, 9953), Kind(3, 9958, 9961), Kind(5, 9975, 9978),
                                                   Kind(6, 9983, 9986), Kind(7, 9989, 9991), kEndKinds};
constexpr RvSisc410Offset kOffset2{kEitherWay, kKeys2, kKinds2, 9967, 9970, kKeys2Without, kKinds2Without};

// Third offsetting: the retirement income, only an income, against column C.
constexpr TRvxSyoriKoumokuTbl kKeys3[] = {{1, 8}, {1, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, kEndKeys};
constexpr TRvxSonekiKoumokuTbl kKinds3[] = {
    Kind(1, 9952, 9955), Kind(3, 9960, 9963), Kind(4, 9977, 9980), Kind(5, 9969, 9972),
    Kind(6, 9985, 9988), Kind(7, 9990, 9993), Kind(8, 9995, 9997), kEndKinds};
constexpr TRvxSyoriKoumokuTbl kKeys3Without[] = {{1, 8}, {1, 1}, {1, 3}, {1, 5}, {1, 6}, {1, 7}, kEndKeys};
constexpr TRvxSonekiKoumokuTbl kKinds3Without[] = {Kind(1, 9952, 9955),
                                                   Kind(3, 9960, 9963),
                                                   Kind(5, 9977, 9980),
                                                   Kind(6, 9985, 9988),
                                                   Kind(7, 9990, 9993),
                                                   Kind(8, 9995, 9997),
                                                   kEndKinds};
constexpr RvSisc410Offset kOffset3{kIncomeOnly, kKeys3, kKinds3, 9969, 9972, kKeys3Without, kKinds3Without};

// The same three steps over the second grid.
constexpr TRvxSonekiKoumokuTbl kKindsN1[] = {Kind(1, 10003, 10005), Kind(3, 10011, 10013), Kind(4, 10027, 10029),
                                             Kind(5, 10019, 10021), Kind(6, 10035, 10037), kEndKinds};
constexpr RvSisc410Offset kOffsetN1{kEitherWay, kKeys1, kKindsN1};

constexpr TRvxSonekiKoumokuTbl kKindsN2[] = {Kind(1, 10004, 10007),
                                             Kind(3, 10012, 10015),
                                             Kind(4, 10028, 10031),
                                             Kind(5, 10020, 10023),
                                             Kind(6, 10036, 10039),
                                             Kind(7, 10042, 10044),
                                             kEndKinds};
constexpr TRvxSonekiKoumokuTbl kKindsN2Without[] = {Kind(1, 10004, 10007), Kind(3, 10012, 10015), Kind(5, 10028, 10031),
                                                    Kind(6, 10036, 10039), Kind(7, 10042, 10044), kEndKinds};
constexpr RvSisc410Offset kOffsetN2{kEitherWay, kKeys2, kKindsN2, 10020, 10023, kKeys2Without, kKindsN2Without};

constexpr TRvxSonekiKoumokuTbl kKindsN3[] = {
    Kind(1, 10006, 10009), Kind(3, 10014, 10017), Kind(4, 10030, 10033), Kind(5, 10022, 10025),
    Kind(6, 10038, 10041), Kind(7, 10043, 10046), Kind(8, 10048, 10050), kEndKinds};
constexpr TRvxSonekiKoumokuTbl kKindsN3Without[] = {Kind(1, 10006, 10009),
                                                    Kind(3, 10014, 10017),
                                                    Kind(5, 10030, 10033),
                                                    Kind(6, 10038, 10041),
                                                    Kind(7, 10043, 10046),
                                                    Kind(8, 10048, 10050),
                                                    kEndKinds};
constexpr RvSisc410Offset kOffsetN3{kIncomeOnly, kKeys3, kKindsN3, 10022, 10025, kKeys3Without, kKindsN3Without};

// --- the page's grid ----------------------------------------------------------------------------

// Ordinary incomes.
RV_ITEM(CRvSISC_410_00780, CRvChain<CCmxIDCalcZeroClearNumber>, 9949, (9881), "+");
RV_ITEM(CRvSISC_410_00790, CRvSISC410ColumnIC, 9950, (9951, 9949));
RV_ITEM(CRvSISC_410_00800, CRvSISC410ColumnIC, 9952, (9953, 9950));
RV_ITEM(CRvSISC_410_00810, CRvSISC410ColumnIC, 9954, (9955, 9952));
RV_ITEM(CRvSISC_410_00820, CRvChain<CCmxIDCalcZeroClearNumber>, 9956, (9954), "+");
// Comprehensive short-term transfer: the amount unless equal to the income, else the income.
RV_ITEM(CRvSISC_410_00880, CRvSISC410Either, 9957, (9895, 9894), 1);
RV_ITEM(CRvSISC_410_00890, CRvSISC410ColumnIC, 9958, (9959, 9957));
RV_ITEM(CRvSISC_410_00900, CRvSISC410ColumnIC, 9960, (9961, 9958));
RV_ITEM(CRvSISC_410_00910, CRvSISC410ColumnIC, 9962, (9963, 9960));
RV_ITEM(CRvSISC_410_00920, CRvChain<CCmxIDCalcZeroClearNumber>, 9964, (9962), "+");
// Offsettable separate long-term loss, and its amount shown without the sign.
RV_ITEM(CRvSISC_410_00930, CRvSISC410LossOnly, 9965, (8153));
RV_ITEM(CRvSISC_410_00930_View, CRvChain<CIDCalcNumber>, 9966, (9965), "-");
RV_ITEM(CRvSISC_410_00940, CRvSISC410ColumnIC, 9967, (9968, 9965));
RV_ITEM(CRvSISC_410_00950, CRvSISC410ColumnIC, 9969, (9970, 9967), RvCarry::Loss);
RV_ITEM(CRvSISC_410_00960, CRvSISC410ColumnIC, 9971, (9972, 9969), RvCarry::Loss);
RV_ITEM(CRvSISC_410_00970, CRvChain<CCmxIDCalcZeroClearNumber>, 9973, (9971), "+");
// Comprehensive long-term transfer, with the occasional income in column E.
RV_ITEM(CRvSISC_410_00980, CRvSISC410Either, 9974, (9912, 9911), 1);
RV_ITEM(CRvSISC_410_00990, CRvSISC410ColumnIC, 9975, (9976, 9974));
RV_ITEM(CRvSISC_410_01000, CRvSISC410ColumnIC, 9977, (9978, 9975));
RV_ITEM(CRvSISC_410_01010, CRvSISC410ColumnIC, 9979, (9980, 9977));
RV_ITEM(CRvSISC_410_01020, CRvSISC410Combined, 9981, (9979, 9987));
// Occasional income.
RV_ITEM(CRvSISC_410_01030, CRvSISC410Either, 9982, (9916, 9917), 0);
RV_ITEM(CRvSISC_410_01040, CRvSISC410ColumnIC, 9983, (9984, 9982));
RV_ITEM(CRvSISC_410_01050, CRvSISC410ColumnIC, 9985, (9986, 9983));
RV_ITEM(CRvSISC_410_01060, CRvSISC410ColumnIC, 9987, (9988, 9985));
// Forestry income.
RV_ITEM(CRvSISC_410_01080, CRvSISC410NonZeroIC, 9989, (9920));
RV_ITEM(CRvSISC_410_01090, CRvSISC410ColumnIC, 9990, (9991, 9989));
RV_ITEM(CRvSISC_410_01100, CRvSISC410ColumnIC, 9992, (9993, 9990));
RV_ITEM(CRvSISC_410_01110, CRvChain<CCmxIDCalcZeroClearNumber>, 9994, (9992), "+");
// Retirement income.
RV_ITEM(CRvSISC_410_01120, CRvSISC410NonZeroIC, 9995, (9933));
RV_ITEM(CRvSISC_410_01130, CRvSISC410ColumnIC, 9996, (9997, 9995));
RV_ITEM(CRvSISC_410_01140, CRvChain<CCmxIDCalcZeroClearNumber>, 9998, (9996), "+");
// The total loss or income amount; null only while every column E is.
RV_ITEM(CRvSISC_410_01150, CRvChain<CIDCalcNumber>, 9999, (9956, 9964, 9973, 9981, 9994, 9998), "++++++");

RV_ITEM(CRvSISC_410_Soneki1_Ctrl, CRvSISC410OffsetCtrl, 10000, (9949, 9957, 9965, 9974, 9982, 375, 371), kOffset1);
RV_ITEM(CRvSISC_410_Soneki2_Ctrl, CRvSISC410OffsetCtrl, 10001, (9950, 9958, 9967, 9975, 9983, 9989, 375, 371, 10000),
        kOffset2);
RV_ITEM(CRvSISC_410_Soneki3_Ctrl, CRvSISC410OffsetCtrl, 10002,
        (9952, 9960, 9969, 9977, 9985, 9990, 9995, 375, 371, 10001), kOffset3);

// --- the second grid ----------------------------------------------------------------------------

RV_ITEM(CRvSISC_410_N_00790, CRvSISC410Column, 10004, (10005, 10003));
RV_ITEM(CRvSISC_410_N_00800, CRvSISC410Column, 10006, (10007, 10004));
RV_ITEM(CRvSISC_410_N_00810, CRvSISC410Column, 10008, (10009, 10006));
RV_ITEM(CRvSISC_410_N_00820, CRvChain<CCmxIDCalcZeroClearNumber>, 10010, (10008), "+");
RV_ITEM(CRvSISC_410_N_00880, CRvSISC410Either, 10011, (9895, 9894), 1);
RV_ITEM(CRvSISC_410_N_00890, CRvSISC410Column, 10012, (10013, 10011));
RV_ITEM(CRvSISC_410_N_00900, CRvSISC410Column, 10014, (10015, 10012));
RV_ITEM(CRvSISC_410_N_00910, CRvSISC410Column, 10016, (10017, 10014));
RV_ITEM(CRvSISC_410_N_00920, CRvChain<CCmxIDCalcZeroClearNumber>, 10018, (10016), "+");
RV_ITEM(CRvSISC_410_N_00930, CRvSISC410LossOnly, 10019, (8153));
RV_ITEM(CRvSISC_410_N_00940, CRvSISC410Column, 10020, (10021, 10019));
RV_ITEM(CRvSISC_410_N_00950, CRvSISC410Column, 10022, (10023, 10020), RvCarry::Loss);
RV_ITEM(CRvSISC_410_N_00960, CRvSISC410Column, 10024, (10025, 10022), RvCarry::Loss);
RV_ITEM(CRvSISC_410_N_00970, CRvChain<CCmxIDCalcZeroClearNumber>, 10026, (10024), "+");
RV_ITEM(CRvSISC_410_N_00980, CRvSISC410Either, 10027, (9912, 9911), 1);
RV_ITEM(CRvSISC_410_N_00990, CRvSISC410Column, 10028, (10029, 10027));
RV_ITEM(CRvSISC_410_N_01000, CRvSISC410Column, 10030, (10031, 10028));
RV_ITEM(CRvSISC_410_N_01010, CRvSISC410Column, 10032, (10033, 10030));
RV_ITEM(CRvSISC_410_N_01020, CRvSISC410Combined, 10034, (10032, 10040));
RV_ITEM(CRvSISC_410_N_01030, CRvSISC410Either, 10035, (9916, 9917), 0);
RV_ITEM(CRvSISC_410_N_01040, CRvSISC410Column, 10036, (10037, 10035));
RV_ITEM(CRvSISC_410_N_01050, CRvSISC410Column, 10038, (10039, 10036));
RV_ITEM(CRvSISC_410_N_01060, CRvSISC410Column, 10040, (10041, 10038));
RV_ITEM(CRvSISC_410_N_01080, CRvSISC410NonZero, 10042, (9920));
RV_ITEM(CRvSISC_410_N_01090, CRvSISC410Column, 10043, (10044, 10042));
RV_ITEM(CRvSISC_410_N_01100, CRvSISC410Column, 10045, (10046, 10043));
RV_ITEM(CRvSISC_410_N_01110, CRvChain<CCmxIDCalcZeroClearNumber>, 10047, (10045), "+");
RV_ITEM(CRvSISC_410_N_01120, CRvSISC410NonZero, 10048, (9933));
RV_ITEM(CRvSISC_410_N_01130, CRvSISC410Column, 10049, (10050, 10048));
RV_ITEM(CRvSISC_410_N_01140, CRvChain<CCmxIDCalcZeroClearNumber>, 10051, (10049), "+");
RV_ITEM(CRvSISC_410_N_01150, CRvChain<CIDCalcNumber>, 10052, (10010, 10018, 10026, 10034, 10047, 10051), "++++++");

RV_ITEM(CRvSISC_410_N_Soneki1_Ctrl, CRvSISC410OffsetCtrl, 10053, (10003, 10011, 10019, 10027, 10035, 375, 371),
        kOffsetN1);
RV_ITEM(CRvSISC_410_N_Soneki2_Ctrl, CRvSISC410OffsetCtrl, 10054,
        (10004, 10012, 10020, 10028, 10036, 10042, 375, 371, 10053), kOffsetN2);
RV_ITEM(CRvSISC_410_N_Soneki3_Ctrl, CRvSISC410OffsetCtrl, 10055,
        (10006, 10014, 10022, 10030, 10038, 10043, 10048, 375, 371, 10054), kOffsetN3);

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_410_Grid.items.inc"
