// What the tests of the loss return's pages share: the pages' items and
// their copy sheets made through the item index, with every print option off,
// and the figures of other families that the pages read given by hand.
#pragma once

#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <vector>

namespace sisctest {

using namespace kittest;

class CSiscTest : public CRvKitTest {
protected:
    CSiscTest() { m_StandInFirst = OtherFamilies(); }

    // Calculated items of other families that the pages read: page 1 of form
    // B (return kind, tax-agent line, incomes), the income-by-kind sheet
    // (sections A, D and E), the return calculation's 7540 and the
    // income-detail amounts 3206 and 3207; for page 4 (2) and its annex also the return
    // calculation's losses 7762 to 7764, the casualty losses of page 2 of
    // form B, the futures loss of the dialog data and the figures of the
    // futures and share annexes. The scenarios give them their figures.
    static std::vector<RvStandIn> OtherFamilies()
    {
        std::vector<RvStandIn> ids = {8903,  8928,  9003,  9005,  9007,  9008,  9009,  9011,  9017,  7900,  7907,
                                      7540,  3206,  3207,  7762,  7763,  7764,  9418,  9419,  9420,  3223,  12605,
                                      12634, 12635, 12636, 12426, 12080, 12383, 12389, 12395, 12402, 12409, 12416,
                                      12059, 12065, 12072, 12079, 12425, 12078, 12422, 12423, 12424};
        for (int id = 8128; id <= 8349; ++id)
            ids.push_back(id);
        // Page 3 of the family reads besides: the land and building items of
        // the income by kind (section C), what the loss-offset test reads,
        // pages 1 and 2 of form B, the averaging statement, the carry-forward
        // annexes, the loss-offset statement, the futures dialog and the
        // return calculation's transfer taxes.
        for (int id = 7983; id < 8128; ++id)
            ids.push_back(id);
        // (12080, 12426, 12605, 12635, 12636 and 3223 are in the list above.)
        for (int id :
             {7915, 7941, 7977, 7619, 7620, 8913, 8915, 9020, 9063, 9290, 9292, 10844, 16567, 16571, 3220, 7626, 7721})
            ids.push_back(id);
        return ids;
    }

    // The return calculation's controls that three items of page 4 (1) name
    // only to follow them, and the loss-deduction controls that page 4 (2)'s
    // deducted parts name for the same reason (the scenarios give their
    // remainders by hand): none is made.
    void LeaveOutControls()
    {
        for (int id : {7601, 7613, 7615, 3423, 3424, 3425, 3426, 3456, 3457, 3458, 3459, 3489, 3490, 3491, 3492})
            m_Factory->MadeByTest(id);
        // The same for the disaster-loss annexes (2) and (3).
        for (int id : {3379, 3394, 3427, 3460, 3493})
            m_Factory->MadeByTest(id);
    }

    // Every item of the page and of its copy sheet, as an opened record has
    // them. The return calculation's controls that three items name only to
    // follow them are left out: they read nothing here.
    void Page(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                LeaveOutControls();
                m_Factory->MakeFamilies({"SISC"});
                m_Factory->MakeModels({"RvSISC_410", "RvSISC_41P"});
                CRvKitFactory::PrintOptionsOff();
            },
            scenarios);
    }
};

// Page 4 (2) of the loss return, its annex (1) and their copy sheets, with
// every print option off; page 4 (1)'s incomes that the total income reads
// are given by hand too.
class CSisc420Test : public CSiscTest {
protected:
    CSisc420Test()
    {
        for (int id : {9889, 9904, 9905, 9935, 9937, 9943, 9945, 9999})
            m_StandInFirst.push_back(id);
    }

    void Pages(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                LeaveOutControls();
                m_Factory->MakeFamilies({"SISC"});
                m_Factory->MakeModels(
                    {"RvSISC_420", "RvSISC_42P", "RvSISC_420_DisablePrint", "RvSISC_4F10", "RvSISC_4F1P"});
                CRvKitFactory::PrintOptionsOff();
            },
            scenarios);
    }
};

// The disaster-loss annexes (2) and (3), their copy sheets and the annexes'
// common sheet, with every print option off; page 4 (1)'s incomes that the
// income after carried losses reads are given by hand too.
class CSiscAnnexTest : public CSisc420Test {
protected:
    // The return year (15), which the basic information derives from item 10,
    // is given by hand: the scenarios set the year the annexes close by.
    CSiscAnnexTest() { m_StandInFirst.push_back(15); }

    void Annexes(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                LeaveOutControls();
                m_Factory->MakeFamilies({"SISC"});
                m_Factory->MakeModels(
                    {"RvSISC_4F20", "RvSISC_4F2P", "RvSISC_4F30", "RvSISC_4F3P", "RvSISC_4FX0_Common"});
                CRvKitFactory::PrintOptionsOff();
            },
            scenarios);
    }
};

}  // namespace sisctest
