// The compensation allocation engine of the foreign module (item 25811, model
// RvFZS_ShunyuKeisan of "FZS_0300Group"): on every recalculation it loads the
// module's compensation data into its records, allocates the NPR part and
// then the PR part, works out R0 to R6 and writes the seven results 25812 to
// 25818, which the return's salary revenue reads in custom mode 2. The
// summary, the workpapers and the final sheets are written only when their
// sheets are created. The engine keeps the compensation rows it had to leave
// out, with the reason, for the screen to show.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/module/FZS/RvFZSAllocationLoader.h"
#include "DataModel/forms/module/FZS/RvFZSSheetWriters.h"
#include "DataModel/helpers/sheets/RvOtherPartyDocs.h"

namespace {

class CRvFZS_ShunyuKeisan_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 25811;
    static constexpr int kReads[] = {
        375,   372,   25326, 25337, 25341, 25347, 25351, 25394, 25395, 25396, 25400, 25417, 25418, 25419, 25420, 25422,
        25423, 25424, 25425, 25426, 25427, 25428, 25430, 25911, 25912, 25913, 25917, 25921, 25923, 25924, 25925, 25926,
        25927, 25928, 25929, 25930, 25937, 25939, 25941, 25943, 25946, 25950, 25954, 25957, 25961, 25965, 25977, 25979,
        25980, 25981, 25982, 25983, 25984, 25987, 25988, 25989, 25990, 25991, 25995, 25996, 25997, 25998, 26000, 26002,
        26006, 26007, 26008, 26009, 26011, 26013, 25264, 25265, 25266, 25267, 25268, -1};
    explicit CRvFZS_ShunyuKeisan_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

    // The compensation rows in use that the last recalculation left out of
    // every figure, in row order, each with its reason.
    const std::vector<fzs::LeftOutRow>& LeftOutRows() const { return m_Store.LeftOut(); }
    const fzs::CRvFZSAllocationStore& Store() const { return m_Store; }

protected:
    int Calc() override
    {
        RvFZSLoadAllocationStore(m_Store);
        fzs::RvFZSAllocate(m_Store, RvFZSLoadResidencyPeriods(), RvFZSLoadRemitted());
        WriteResults();
        if (RvxIsKoumokuCreated(4080))
            WriteSummary();
        if (RvxIsKoumokuCreated(4090))
            WriteWorkpapers();
        if (RvxIsKoumokuCreated(4040))
            WriteFinalSheets();
        return 1;
    }

private:
    // The seven single results.
    void WriteResults()
    {
        const fzs::Figures& npr = m_Store.Section(fzs::kRvFZSNpr).figures;
        const fzs::Figures& pr = m_Store.Section(fzs::kRvFZSPr).figures;
        const fzs::Amount results[] = {
            npr.columnB, npr.columnC, pr.total, pr.columnA, pr.columnB, pr.columnC, m_Store.Remittance().r[6]};
        for (int i = 0; i < 7; ++i)
            CIDObject::zSetBCDValue(25812 + i, 0, results[i]);
    }
    // The summary sheet FZS_0400, the workpapers FZS_05X0 and FZS_06X0 and
    // the final sheets FZS_07X0 and FZS_08X0 (written with those sheets).
    void WriteSummary() { RvFZSWriteSummary(m_Store); }
    void WriteWorkpapers() { RvFZSWriteWorkpapers(m_Store, RvFZSLoadResidencyPeriods()); }
    void WriteFinalSheets() { RvFZSWriteFinalSheets(m_Store); }

    fzs::CRvFZSAllocationStore m_Store;
};

}  // namespace

std::vector<fzs::LeftOutRow> RvFZSGetLeftOutRows()
{
    const auto* engine = dynamic_cast<const CRvFZS_ShunyuKeisan_Ctrl*>(CIDObject::zGetIDObject(25811, 0));
    return engine ? engine->LeftOutRows() : std::vector<fzs::LeftOutRow>();
}

#include "DataModel/forms/module/FZS/FZS_ShunyuKeisan.items.inc"
