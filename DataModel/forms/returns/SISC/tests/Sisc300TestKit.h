// What the tests of return page 3 (separate taxation) share: the family's
// items made through the item index with the page's row tables, every print
// option off, and the figures of other families that the page reads given
// by hand.
#pragma once

#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

#include <string>
#include <vector>

namespace sisc3test {

using namespace kittest;

class CSisc300Test : public sisctest::CSiscTest {
protected:
    CSisc300Test()
    {
        // Besides what page 4 (1) reads: the land and building items of the
        // income by kind, what the loss-offset test reads, pages 1 and 2 of
        // form B, the averaging statement, the carry-forward annexes, the
        // loss-offset statement, the futures dialog and the return
        // calculation's transfer taxes.
        for (int id = 7983; id < 8128; ++id)
            m_StandInFirst.push_back(id);
        for (int id : {7915, 7941, 7977, 7619, 7620, 8913, 8915, 9020, 9063, 9290, 9292, 10844, 12080, 12426, 12605,
                       12635, 12636, 16567, 16571, 3220, 3223, 7626, 7721})
            m_StandInFirst.push_back(id);
    }

    // Every item of the family, the plain items of the page's tables
    // included, as an opened record has them.
    void Page3(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                for (int id : {7601, 7613, 7615})
                    m_Factory->MadeByTest(id);
                m_Factory->MakeFamilies({"SISC"});
                m_Factory->MakeModels({"RvSISC_300", "RvSISC_30P", "RvSISC_300_Bunri", "RvSISC_300_Tokurei"});
                CRvKitFactory::PrintOptionsOff();
            },
            scenarios);
    }
};

// The loss offset left to this return (RvAxSonekiSyoriUmuHantei gives 1): a
// positive aggregate amount, a loss and a negative specified loss, no
// separate short-term amounts, no forest or retirement income.
inline const std::vector<RvCell> kOffsetHere = {{7619, 0, "100"}, {7620, 0, "-50"}, {8016, 0, "-300000"}};

}  // namespace sisc3test
