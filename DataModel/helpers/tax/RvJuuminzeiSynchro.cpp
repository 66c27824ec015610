#include "DataModel/helpers/tax/RvJuuminzeiSynchro.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "fields/IDObject.h"

namespace {

constexpr int kPayment = 3308;      // Juuminzei: 0 none, 1 from salary, 2 paid directly
constexpr int kSalary = 3309;       // JuuminzeiKyuuyo: 0 special, 1 ordinary, 2 partly special
constexpr int kCollection = 25193;  // CyousyuHou: 0 to 3

void Write(int id, int value) { CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(value)); }

}  // namespace

int RvDxJuuminzeiSynchroValue(FOREIGN_MAIN_MODE mode)
{
    int off = 1;
    if (RvDxGetForeignTaxValue(off) == 0)
        return 0;
    if (off == 1)
        return 1;
    const int j = RvxGetJuuminzeiSentaku(kPayment, 0);
    const int k = RvxGetJuuminzeiKyuuyoSentaku(kSalary, 0);
    const int c = RvxGetCyousyuHouSentaku(kCollection, 0);
    if (mode == 1) {
        if (k == 0) {
            if (c != 3)
                Write(kCollection, 2);
        } else if (c != 1 && c != 3) {
            Write(kCollection, 0);
        }
    } else if (c == 0 || c == 1) {
        if (k != 2)
            Write(kSalary, 1);
        if (j != 0)
            Write(kPayment, 2);
    } else if (c == 2) {
        Write(kSalary, 0);
        Write(kPayment, 1);
    } else {
        Write(kPayment, 0);
    }
    return 1;
}
