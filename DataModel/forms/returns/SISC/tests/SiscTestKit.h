// What the tests of page 4 (1) of the loss return share: the page's items and
// its copy sheet made through the item index, with every print option off,
// and the figures of other families that the page reads given by hand.
#pragma once

#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <vector>

namespace sisctest {

using namespace kittest;

class CSiscTest : public CRvKitTest {
protected:
    CSiscTest() { m_StandInFirst = OtherFamilies(); }

    // Calculated items of other families that the page reads: page 1 of form
    // B (return kind, tax-agent line, incomes), the income-by-kind sheet
    // (sections A, D and E), the return calculation's 7540 and the
    // income-detail amount 3207. The scenarios give them their figures.
    static std::vector<RvStandIn> OtherFamilies()
    {
        std::vector<RvStandIn> ids = {8903, 8928, 9003, 9005, 9007, 9008, 9009, 9011, 9017, 7900, 7907, 7540, 3207};
        for (int id = 8128; id <= 8349; ++id)
            ids.push_back(id);
        // Page 3 of the family reads besides: the land and building items of
        // the income by kind (section C), what the loss-offset test reads,
        // pages 1 and 2 of form B, the averaging statement, the carry-forward
        // annexes, the loss-offset statement, the futures dialog and the
        // return calculation's transfer taxes.
        for (int id = 7983; id < 8128; ++id)
            ids.push_back(id);
        for (int id : {7915,  7941,  7977,  7619,  7620,  8913,  8915,  9020, 9063, 9290, 9292, 10844,
                       12080, 12426, 12605, 12635, 12636, 16567, 16571, 3220, 3223, 7626, 7721})
            ids.push_back(id);
        return ids;
    }

    // Every item of the page and of its copy sheet, as an opened record has
    // them. The return calculation's controls that three items name only to
    // follow them are left out: they read nothing here.
    void Page(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                for (int id : {7601, 7613, 7615})
                    m_Factory->MadeByTest(id);
                m_Factory->MakeFamilies({"SISC"});
                m_Factory->MakeModels({"RvSISC_410", "RvSISC_41P"});
                CRvKitFactory::PrintOptionsOff();
            },
            scenarios);
    }
};

}  // namespace sisctest
