// The import dialogs: D0120 lists the statements of the return that data can
// be taken into and keeps the choice among them; D0110 lists the incoming
// columns and items, each with a tick (TRUE in every new row) that says
// whether it is taken over.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- D0120 -----------------------------------------------------------------------------------

RV_ITEM(CRvDLG_D0120_00010_Sentaku, CRvInput<CIDInputNumber>, 1955, (), RvxGetImportCyouhyoInitValue);
RV_GROUP(CRvDLG_D0120_00010_Struct, 1956, (1953, 1954));

// The statements data can be imported into, in the list's order, with the
// captions of this list (not the form names).
struct RvImportStatement {
    const char* caption;
    RvSinkokusyoKubun kind;
};
inline constexpr RvImportStatement kImportStatements[] = {
    {"青色申告決算書 営業所得用(一般用)", 70}, {"青色申告決算書 その他所得用(一般用)", 80},
    {"青色申告決算書 不動産所得用", 90},       {"青色申告決算書 農業所得用", 100},
    {"収支内訳書 営業所得用(一般用)", 110},    {"収支内訳書 その他所得用(一般用)", 120},
    {"収支内訳書 不動産所得用", 130},          {"収支内訳書 農業所得用", 140},
};

// Item 1957: rebuilds the statement list 1956 (form kind 1953, caption 1954)
// from the statements selected in the return, and puts the choice 1955 back
// to its starting position.
class CRvDLG_D0120_00010_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 1957;
    static constexpr int kReads[] = {371, 375, 371, -1};
    explicit CRvDLG_D0120_00010_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CIDObject::zRemoveIDObject(Id(1956), -1);
        CIDObject::zInitializeValue(Id(1955), 0);
        for (const RvImportStatement& s : kImportStatements) {
            if (!RvAxChkSinkokusyoKubun(s.kind) || !CIDObject::zAddIDObject(Id(1956)))
                continue;
            const int row = CIDObject::zGetArraySize(Id(1956)) - 1;
            CCmxIsValueString caption;
            caption = s.caption;
            CIDObject::zSetBCDValue(Id(1953), row, CCmxIsValueBCD(s.kind));
            CIDObject::zSetStringValue(Id(1954), row, caption);
        }
        return 1;
    }
};

// --- D0110 -----------------------------------------------------------------------------------

RV_ITEM(CRvDLG_D0110_00010_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 1936, (), RvxGetImportTaisyouRanInitValue);
RV_GROUP(CRvDLG_D0110_00010_Struct, 1941, (1936, 1937, 1938, 1939, 1940));
RV_ITEM(CRvDLG_D0110_00020_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 1946, (), RvxGetImportTaisyouKoumokuInitValue);
RV_GROUP(CRvDLG_D0110_00020_Struct, 1952, (1946, 1947, 1948, 1949, 1950, 1951));
RV_GROUP(CRvDLG_D0110_00020_WkStruct, 1945, (1942, 1943, 1944));

}  // namespace

// Plain dialog values, made with their initial values.
RV_MAKE(1958, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/core/DLG/RvDlgD0110.items.inc"
