// The offsetting of losses between income kinds, step by step in the order
// the tax rules prescribe. Each of the fourteen step controls is one line over
// the step control below with its constant tables: the offset rows (source,
// target and row kind), the passes and the keys of each pass. The engine
// (RvAxSonekiTuusanKoumoku) runs the passes, leaves out the rows whose kind
// does not fit the return type, and writes the targets; every target that no
// pass changed then shows its source. The chains 01 to 07, 04 to 08 to 10 and
// 01S to 04S are ordered by the read lists. The relay controls mark points of
// the chains for their readers; the loss total of the land and building
// categories and three copies close the group.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/engines/RvSonekiTuusan.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// An offset row: its key, the source and the target (row 0 each, no override
// item) and the row kind that decides for which return types it takes part.
constexpr TRvxSonekiKoumokuTbl Row(int key, int source, int target, int kind)
{
    return {key, source, 0, -1, 0, target, 0, kind};
}
constexpr TRvxSonekiKoumokuTbl kEndRows{-1, -1, 0, -1, 0, -1, 0, 0};

// A copy that a step makes after the offsetting while a form kind is
// selected (row 0 of `from` into row 0 of `to`).
struct RvSicmCopy {
    int from;
    int to;
};

// Everything one step passes to the engine, and its copies.
struct RvSicmStep {
    const TRvxSonekiSyoriTbl* passes;
    const TRvxSyoriKoumokuTbl* passItems;
    const TRvxSonekiKoumokuTbl* rows;
    RvSinkokusyoKubun copyWhen = 0;  // 0: no copies
    const RvSicmCopy* copies = nullptr;
};

// A step control: on return form A (form kind 10 or 20 selected) it does
// nothing and the targets keep their amounts; otherwise it offsets the rows
// by the step's tables, fills every target still empty with its source when
// the engine succeeds, and then makes the step's copies.
class CRvSicmStepCtrl : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvSicmStepCtrl(const CRvIdMap& map, int id, const int* reads, const RvSicmStep& step)
        : CRvCalc<CCmxIDCtrl>(map), m_Step(step)
    {
        Register(id, reads);
    }

    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(10) || RvAxChkSinkokusyoKubun(20))
            return 1;
        if (RvAxSonekiTuusanKoumoku(m_Step.passes, m_Step.passItems, m_Step.rows))
            RvAxSetSonekiGo(m_Step.rows);
        if (m_Step.copies && RvAxChkSinkokusyoKubun(m_Step.copyWhen))
            for (const RvSicmCopy* copy = m_Step.copies; copy->from != -1; ++copy)
                CIDObject::zSetBCDValue(copy->to, 0, CIDObject::zGetBCDValue(copy->from, 0));
        return 1;
    }

private:
    RvSicmStep m_Step;
};

// A relay: runs after the steps it reads, so that its readers run after them.
class CRvSicmRelay : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvSicmRelay(const CRvIdMap& map, int id, const int* reads) : CRvCalc<CCmxIDCtrl>(map) { Register(id, reads); }
    int Calc() override { return 1; }
};

constexpr int kMutual = 0;
constexpr int kFirst = RVX_SONEKI_MODE_FIRST;
constexpr int kGain = RVX_SONEKI_HOUKOU_GAIN;
constexpr int kLoss = RVX_SONEKI_HOUKOU_LOSS;

// --- steps 01 and 01S: the five land and building categories -------------------------------------
// The two short-term categories offset each other; a short-term loss goes
// against the long-term categories; the long-term categories offset each
// other; a short-term income absorbs long-term losses.

constexpr TRvxSonekiSyoriTbl kPasses01[] = {{1, kMutual, kGain}, {2, kFirst, kLoss}, {3, kFirst, kLoss},
                                            {4, kMutual, kGain}, {5, kFirst, kGain}, {6, kFirst, kGain},
                                            {-1, 0, 0}};
constexpr TRvxSyoriKoumokuTbl kPassItems01[] = {{1, 1}, {1, 2}, {2, 1}, {2, 3}, {2, 4}, {2, 5},  {3, 2}, {3, 3},
                                                {3, 4}, {3, 5}, {4, 3}, {4, 4}, {4, 5}, {5, 1},  {5, 3}, {5, 4},
                                                {5, 5}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {-1, -1}};
constexpr TRvxSonekiKoumokuTbl kRows01[] = {Row(1, 7989, 7988, 3), Row(2, 8003, 8002, 3), Row(3, 8031, 8030, 3),
                                            Row(4, 8067, 8066, 3), Row(5, 8103, 8102, 3), kEndRows};
constexpr TRvxSonekiKoumokuTbl kRows01S[] = {Row(1, 8201, 8200, 4), Row(2, 8211, 8210, 4), Row(3, 8222, 8221, 4),
                                             Row(4, 8237, 8236, 4), Row(5, 8252, 8251, 4), kEndRows};

// --- steps 02 and 02S: the comprehensive short-term and long-term transfers ----------------------

constexpr TRvxSonekiSyoriTbl kPasses02[] = {{1, kMutual, kGain}, {-1, 0, 0}};
constexpr TRvxSyoriKoumokuTbl kPassItems02[] = {{1, 1}, {1, 2}, {-1, -1}};
constexpr TRvxSonekiKoumokuTbl kRows02[] = {Row(1, 7915, 7914, 2), Row(2, 7941, 7940, 2), kEndRows};
constexpr TRvxSonekiKoumokuTbl kRows02S[] = {Row(1, 8144, 8143, 4), Row(2, 8174, 8173, 4), kEndRows};

// --- steps 03 and 03S: each special residential-property loss against the transfers ---------------

constexpr TRvxSonekiSyoriTbl kPasses03[] = {{1, kFirst, kLoss}, {2, kFirst, kLoss}, {3, kFirst, kLoss}, {-1, 0, 0}};
constexpr TRvxSyoriKoumokuTbl kPassItems03[] = {{1, 1}, {1, 4}, {1, 5}, {2, 2}, {2, 4},
                                                {2, 5}, {3, 3}, {3, 4}, {3, 5}, {-1, -1}};
constexpr TRvxSonekiKoumokuTbl kRows03[] = {Row(1, 8052, 8051, 3), Row(2, 8088, 8087, 3), Row(3, 8124, 8123, 3),
                                            Row(4, 7914, 7912, 2), Row(5, 7940, 7938, 2), kEndRows};
constexpr RvSicmCopy kCopies03[] = {{7988, 7987}, {8002, 8001}, {-1, -1}};
constexpr TRvxSonekiKoumokuTbl kRows03S[] = {Row(1, 8230, 8229, 4), Row(2, 8245, 8244, 4), Row(3, 8260, 8259, 4),
                                             Row(4, 8143, 8142, 4), Row(5, 8173, 8172, 4), kEndRows};
constexpr RvSicmCopy kCopies03S[] = {{8200, 8199}, {8210, 8208}, {-1, -1}};

// --- steps 04 and 04S: the temporary income absorbs the transfer and property losses -------------

constexpr TRvxSonekiSyoriTbl kPasses04[] = {{1, kFirst, kGain}, {-1, 0, 0}};
constexpr TRvxSyoriKoumokuTbl kPassItems04[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {-1, -1}};
constexpr TRvxSonekiKoumokuTbl kRows04[] = {Row(1, 7977, 7975, 2),
                                            Row(2, 7928, 7925, 2),
                                            Row(3, 7954, 7951, 2),
                                            Row(4, 8050, 8049, 3),
                                            Row(5, 8086, 8085, 3),
                                            Row(6, 8122, 8121, 3),
                                            kEndRows};
constexpr TRvxSonekiKoumokuTbl kRows04S[] = {Row(1, 8194, 8193, 4),
                                             Row(2, 8151, 8149, 4),
                                             Row(3, 8181, 8179, 4),
                                             Row(4, 8228, 8227, 4),
                                             Row(5, 8243, 8242, 4),
                                             Row(6, 8258, 8257, 4),
                                             kEndRows};

// --- steps 05 to 10: the ordinary income group, forestry and retirement income -----------------
// One mutual pass over every row; 06 adds forestry income, 07 retirement
// income. Steps 08 to 10 repeat 05 to 07 from the total income other than
// public pensions.

constexpr TRvxSonekiSyoriTbl kPassesMutual[] = {{1, kMutual, kGain}, {-1, 0, 0}};
constexpr TRvxSyoriKoumokuTbl kPassItems7[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {-1, -1}};
constexpr TRvxSyoriKoumokuTbl kPassItems8[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4},  {1, 5},
                                               {1, 6}, {1, 7}, {1, 8}, {-1, -1}};
constexpr TRvxSyoriKoumokuTbl kPassItems9[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                                               {1, 6}, {1, 7}, {1, 8}, {1, 9}, {-1, -1}};
constexpr TRvxSonekiKoumokuTbl kRows05[] = {
    Row(1, 7831, 7825, 0), Row(2, 7926, 7921, 2), Row(3, 7952, 7947, 2), Row(4, 8048, 8047, 3),
    Row(5, 8084, 8083, 3), Row(6, 8120, 8119, 3), Row(7, 7976, 7971, 2), kEndRows};
constexpr TRvxSonekiKoumokuTbl kRows06[] = {Row(1, 7826, 7827, 0), Row(2, 7922, 7923, 2), Row(3, 7948, 7949, 2),
                                            Row(4, 8046, 8045, 3), Row(5, 8082, 8081, 3), Row(6, 8118, 8117, 3),
                                            Row(7, 7972, 7973, 2), Row(8, 8286, 8284, 5), kEndRows};
constexpr TRvxSonekiKoumokuTbl kRows07[] = {
    Row(1, 7828, 7829, 0), Row(2, 7924, 7919, 2), Row(3, 7950, 7945, 2), Row(4, 8044, 8043, 3), Row(5, 8080, 8079, 3),
    Row(6, 8116, 8115, 3), Row(7, 7974, 7969, 2), Row(8, 8285, 8282, 5), Row(9, 8318, 8313, 5), kEndRows};
constexpr TRvxSonekiKoumokuTbl kRows08[] = {
    Row(1, 7783, 7784, 0), Row(2, 7926, 7930, 2), Row(3, 7952, 7956, 2), Row(4, 8048, 8053, 3),
    Row(5, 8084, 8089, 3), Row(6, 8120, 8125, 3), Row(7, 7976, 7979, 2), kEndRows};
constexpr TRvxSonekiKoumokuTbl kRows09[] = {Row(1, 7784, 7785, 0), Row(2, 7930, 7931, 2), Row(3, 7956, 7957, 2),
                                            Row(4, 8053, 8054, 3), Row(5, 8089, 8090, 3), Row(6, 8125, 8126, 3),
                                            Row(7, 7979, 7980, 2), Row(8, 8286, 8288, 5), kEndRows};
constexpr TRvxSonekiKoumokuTbl kRows10[] = {
    Row(1, 7785, 7786, 0), Row(2, 7931, 7932, 2), Row(3, 7957, 7958, 2), Row(4, 8054, 8055, 3), Row(5, 8090, 8091, 3),
    Row(6, 8126, 8127, 3), Row(7, 7980, 7981, 2), Row(8, 8288, 8289, 5), Row(9, 8318, 8320, 5), kEndRows};

constexpr RvSicmStep kStep01{kPasses01, kPassItems01, kRows01};
constexpr RvSicmStep kStep01S{kPasses01, kPassItems01, kRows01S};
constexpr RvSicmStep kStep02{kPasses02, kPassItems02, kRows02};
constexpr RvSicmStep kStep02S{kPasses02, kPassItems02, kRows02S};
constexpr RvSicmStep kStep03{kPasses03, kPassItems03, kRows03, 50, kCopies03};
constexpr RvSicmStep kStep03S{kPasses03, kPassItems03, kRows03S, 60, kCopies03S};
constexpr RvSicmStep kStep04{kPasses04, kPassItems04, kRows04};
constexpr RvSicmStep kStep04S{kPasses04, kPassItems04, kRows04S};
constexpr RvSicmStep kStep05{kPassesMutual, kPassItems7, kRows05};
constexpr RvSicmStep kStep06{kPassesMutual, kPassItems8, kRows06};
constexpr RvSicmStep kStep07{kPassesMutual, kPassItems9, kRows07};
constexpr RvSicmStep kStep08{kPassesMutual, kPassItems7, kRows08};
constexpr RvSicmStep kStep09{kPassesMutual, kPassItems8, kRows09};
constexpr RvSicmStep kStep10{kPassesMutual, kPassItems9, kRows10};

// --- the step controls (375 and 371 for the form gate, twice as registered) ----------------------

RV_ITEM(CRvSICM_03010_01_Ctrl, CRvSicmStepCtrl, 7597, (7989, 8003, 8031, 8067, 8103, 375, 371, 375, 371), kStep01);
RV_ITEM(CRvSICM_03010_01S_Ctrl, CRvSicmStepCtrl, 7598, (8201, 8211, 8222, 8237, 8252, 375, 371, 375, 371), kStep01S);
RV_ITEM(CRvSICM_03010_02_Ctrl, CRvSicmStepCtrl, 7599, (7597, 7915, 7941, 375, 371, 375, 371), kStep02);
RV_ITEM(CRvSICM_03010_02S_Ctrl, CRvSicmStepCtrl, 7600, (7598, 8144, 8174, 375, 371, 375, 371), kStep02S);
RV_ITEM(CRvSICM_03010_03_Ctrl, CRvSicmStepCtrl, 7601,
        (7599, 8052, 8088, 8124, 7914, 7940, 7988, 8002, 375, 371, 375, 371), kStep03);
RV_ITEM(CRvSICM_03010_03S_Ctrl, CRvSicmStepCtrl, 7602,
        (7600, 8230, 8245, 8260, 8143, 8173, 8200, 8210, 375, 371, 375, 371), kStep03S);
RV_ITEM(CRvSICM_03010_04_Ctrl, CRvSicmStepCtrl, 7603, (7601, 7977, 7928, 7954, 8050, 8086, 8122, 375, 371, 375, 371),
        kStep04);
RV_ITEM(CRvSICM_03010_04S_Ctrl, CRvSicmStepCtrl, 7604, (7602, 8194, 8151, 8181, 8228, 8243, 8258, 375, 371, 375, 371),
        kStep04S);
RV_ITEM(CRvSICM_03010_05_Ctrl, CRvSicmStepCtrl, 7605,
        (7603, 7831, 7926, 7952, 7976, 8048, 8084, 8120, 375, 371, 375, 371), kStep05);
RV_ITEM(CRvSICM_03010_06_Ctrl, CRvSicmStepCtrl, 7606,
        (7605, 7826, 7922, 7948, 7972, 8046, 8082, 8118, 8286, 375, 371, 375, 371), kStep06);
RV_ITEM(CRvSICM_03010_07_Ctrl, CRvSicmStepCtrl, 7607,
        (7606, 7828, 7924, 7950, 7974, 8044, 8080, 8116, 8285, 8318, 375, 371, 375, 371), kStep07);
RV_ITEM(CRvSICM_03010_08_Ctrl, CRvSicmStepCtrl, 7608,
        (7603, 7783, 7926, 7952, 7976, 8048, 8084, 8120, 375, 371, 375, 371), kStep08);
RV_ITEM(CRvSICM_03010_09_Ctrl, CRvSicmStepCtrl, 7609,
        (7608, 7784, 7930, 7956, 7979, 8053, 8089, 8125, 8286, 375, 371, 375, 371), kStep09);
RV_ITEM(CRvSICM_03010_10_Ctrl, CRvSicmStepCtrl, 7610,
        (7609, 7785, 7931, 7957, 7980, 8054, 8090, 8126, 8288, 8318, 375, 371, 375, 371), kStep10);

// --- the relays -----------------------------------------------------------------------------------

RV_ITEM(CRvSICM_0301_Ctrl01, CRvSicmRelay, 7611, (7597, 7599));
RV_ITEM(CRvSICM_0301_Ctrl02, CRvSicmRelay, 7612, (7601));
RV_ITEM(CRvSICM_0301_Ctrl03, CRvSicmRelay, 7613, (7598, 7600, 7602));
RV_ITEM(CRvSICM_0301_Ctrl04, CRvSicmRelay, 7614, (7603));
RV_ITEM(CRvSICM_0301_Ctrl05, CRvSicmRelay, 7615, (7604));
RV_ITEM(CRvSICM_0301_Ctrl06, CRvSicmRelay, 7616, (7605));
RV_ITEM(CRvSICM_0301_Ctrl07, CRvSicmRelay, 7617, (7606));
RV_ITEM(CRvSICM_0301_Ctrl08, CRvSicmRelay, 7618, (7607));

// --- totals and copies ----------------------------------------------------------------------------

// The income amounts of return form B page 1: business, agriculture, real
// estate, interest, dividends, salary, miscellaneous.
RV_ITEM(CRvSICM_0302B, CRvChain<CIDCalcNumber>, 7619, (9003, 9005, 9007, 9008, 9009, 9011, 9017), "+++++++");

// The total loss of the five land and building categories: the losses added
// up while no category shows an income; null as soon as one does.
class CRvSICM_0302C : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7620;
    static constexpr int kReads[] = {7989, 8003, 8031, 8067, 8103, -1};
    explicit CRvSICM_0302C(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD zero(0);
        for (const int* id = kReads; *id != -1; ++id) {
            const CCmxIsValueBCD amount = NumAt(*id, 0);
            if (amount.IsNull() || amount == zero)
                continue;
            if (amount > zero) {
                m_Value = CCmxIsValueBCD();
                break;
            }
            m_Value = m_Value + amount;
        }
        return 1;
    }
};

RV_ITEM(CRvSICM_03100, CRvCopy<CIDCalcNumber>, 7621, (7831));
RV_ITEM(CRvSICM_03101, CRvCopy<CIDCalcNumber>, 7622, (7829, 7618));
RV_ITEM(CRvSICM_03102, CRvCopy<CIDCalcNumber>, 7623, (7833));

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_Steps.items.inc"
