// What the tests of return page 3 (separate taxation) share: the family's
// items made through the item index with the page's row tables, every print
// option off, and the figures of other families that the page reads given
// by hand (the family's stand-ins, SiscTestKit.h).
#pragma once

#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

#include <string>
#include <vector>

namespace sisc3test {

using namespace kittest;

class CSisc300Test : public sisctest::CSiscTest {
protected:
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
