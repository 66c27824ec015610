// The return calculation's tests that give the amounts of the income-by-kind
// sheet by hand: the sheet's incomes by kind, the amounts the offset steps
// start from and the amounts after each step stand in as plain inputs, as
// they did before the sheet calculated them, so that a figure a test gives is
// the one the return calculation reads and the steps write.
#pragma once

#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

namespace sicmtest {

// The sheet's items these tests give or read as plain amounts.
inline constexpr int kSheetAmountsByHand[] = {
    7842, 7851, 7854, 7855, 7856, 7857, 7858, 7859, 7865, 7873, 7881, 7882, 7885, 7888, 7892, 7893, 7896, 7897,
    7900, 7903, 7904, 7907, 7912, 7914, 7915, 7919, 7921, 7922, 7923, 7924, 7925, 7926, 7928, 7929, 7930, 7931,
    7932, 7933, 7938, 7940, 7941, 7945, 7947, 7948, 7949, 7950, 7951, 7952, 7954, 7955, 7956, 7957, 7958, 7959,
    7969, 7971, 7972, 7973, 7974, 7975, 7976, 7977, 7978, 7979, 7980, 7981, 7982, 7987, 7988, 7989, 7990, 8001,
    8002, 8003, 8030, 8031, 8036, 8043, 8044, 8045, 8046, 8047, 8048, 8050, 8051, 8052, 8053, 8054, 8055, 8066,
    8067, 8072, 8079, 8080, 8081, 8082, 8083, 8084, 8086, 8087, 8088, 8089, 8090, 8091, 8102, 8103, 8108, 8115,
    8116, 8117, 8118, 8119, 8120, 8122, 8124, 8125, 8126, 8127};

class CSheetByHandTest : public kittest::CRvKitTest {
protected:
    // The scenarios over the return calculation's items (and every item of
    // the models), with the sheet's amounts standing in as plain inputs.
    void RunWithSheetByHand(const std::vector<std::string>& models, const std::vector<kittest::RvScenario>& scenarios)
    {
        m_StandInFirst.assign(std::begin(kSheetAmountsByHand), std::end(kSheetAmountsByHand));
        // Sections D and E too, whose amounts the tests give alike.
        for (int id = 8128; id <= 8349; ++id)
            m_StandInFirst.push_back(id);
        // And the income lines of page 1 of form A, which that page
        // calculates.
        for (int id : {8465, 8466, 8467})
            m_StandInFirst.push_back(id);
        // And the household workers' statement's amounts, which that
        // statement calculates from the statements and the income details.
        for (int id = 20629; id <= 20637; ++id)
            m_StandInFirst.push_back(id);
        // And those of page 1 of form B.
        for (int id : {9003, 9005, 9007, 9008, 9009, 9011, 9012, 9014, 9016, 9017, 9018, 9020})
            m_StandInFirst.push_back(id);
        // And those of page 4 (1) of the loss return.
        for (int id : {9935, 9937, 9994, 9998, 9999, 10051, 10052})
            m_StandInFirst.push_back(id);
        RunOn(
            [this, &models] {
                // The sheet's carried-forward rows bring in the carried-loss
                // statement; its four deduction controls stay out, for the
                // incomes after the deduction are given by hand.
                for (int id = 8410; id <= 8413; ++id)
                    m_Factory->MadeByTest(id);
                m_Factory->MakeFamilies({"SICM"});
                m_Factory->MakeModels(models);
            },
            scenarios);
    }
};

}  // namespace sicmtest
