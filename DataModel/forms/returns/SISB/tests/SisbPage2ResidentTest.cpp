// Return form B, page 2: the resident-tax and business-tax matters.
// Scenarios worked out by hand from the page's rules; the documents' figures
// that their own families calculate, the basic information's flag 174, the
// return's 7538 and the real-estate dialog's 2982 are given by hand.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbPage2Resident : public CSisbPage2ListsTest {
protected:
    SisbPage2Resident()
    {
        for (int id : {174, 7538, 2982, 18032, 18033, 18034, 18035})
            m_StandInFirst.push_back(id);
        m_StandInFirst.push_back({18300, {18279, 18290}});
    }
};

// The dividend payment notices: rows of kinds 1, 0 and 2 with their credits,
// and the credit of the open account.
const std::vector<RvCell> kNotices = {{174, 0, "TRUE"}, {18279, 0, "1"}, {18290, 0, "100"}, {18279, 1, "0"},
                                      {18290, 1, "200"}, {18279, 2, "2"}, {18290, 2, "300"}, {18314, 0, "50"}};

TEST_F(SisbPage2Resident, TheCreditsOfTheSecuritiesDocuments)
{
    // clang-format off
    Lists({
        {__LINE__, "dividend notices: the rows of kinds 1 and 2 and the open account",
         Join(Selected({"3101"}), kNotices), {{9468, 0, "450"}}},
        {__LINE__, "the annual reports added", Join(Selected({"3101", "3091"}), Join(kNotices, {{18227, 0, "1000"},
                                                                                             {18227, 1, "20"}})),
         {{9468, 0, "1470"}}},
        {__LINE__, "flag 174 without the documents: nothing added", {{174, 0, "TRUE"}}, {{9468, 0, RV_NULL}}},
        {__LINE__, "a deceased person's return: empty", Join(Selected({"3101", "410"}), kNotices),
         {{9468, 0, RV_NULL}}},
        {__LINE__, "share-transfer tax: the sum of the annual reports",
         Join(Selected({"3091"}), {{18179, 0, "3000"}, {18179, 1, "500"}}), {{9469, 0, "3500"}}},
        {__LINE__, "share-transfer tax of a deceased person", Join(Selected({"3091", "410"}), {{18179, 0, "3000"}}),
         {{9469, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Resident, TheDonationTotals)
{
    const std::vector<RvCell> totals = {{18032, 0, "10000"}, {18033, 0, "20000"}, {18034, 0, "30000"},
                                        {18035, 0, "0"}};
    // clang-format off
    Lists({
        {__LINE__, "with the receipts: their four totals", Join(Selected({"3071"}), totals),
         {{9472, 0, "10000"}, {9473, 0, "20000"}, {9474, 0, "30000"}, {9475, 0, "0"}}},
        {__LINE__, "a deceased person's return: empty", Join(Selected({"3071", "410"}), totals),
         {{9472, 0, RV_NULL}, {9473, 0, RV_NULL}, {9474, 0, RV_NULL}, {9475, 0, RV_NULL}}},
        {__LINE__, "without the receipts: fixed inputs that keep what is typed", {{9472, 0, "7000"}},
         {{9472, 0, "7000"}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Resident, TheMarksAndTheWithheldSum)
{
    // clang-format off
    Lists({
        {__LINE__, "nothing", {},
         {{9470, 0, "FALSE"}, {9471, 0, "FALSE"}, {9499, 0, "FALSE"}, {9500, 0, "FALSE"}, {9467, 0, RV_NULL}}},
        {__LINE__, "collected from the salary; business started", {{3308, 0, "1"}, {9527, 0, "1"}},
         {{9470, 0, "TRUE"}, {9471, 0, "FALSE"}, {9499, 0, "TRUE"}, {9500, 0, "FALSE"}}},
        {__LINE__, "paid oneself; business abolished", {{3308, 0, "2"}, {9527, 0, "2"}},
         {{9470, 0, "FALSE"}, {9471, 0, "TRUE"}, {9499, 0, "FALSE"}, {9500, 0, "TRUE"}}},
        {__LINE__, "the withheld amount of dialog D3850 with its addition",
         {{9537, 0, "1000"}, {9539, 0, "500"}}, {{9467, 0, "1500"}},
         {{{{9537, 0, RV_NULL}}, {{9467, 0, "500"}}}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Resident, TheBusinessTaxFigures)
{
    // clang-format off
    Lists({
        {__LINE__, "blue return: the real-estate special deduction; the return's 7538",
         {{9, 0, "1"}, {7538, 0, "120000"}, {2982, 0, "650000"}, {9, 0, "0"}},
         {{9496, 0, "120000"}, {9497, 0, "650000"}},
         {{{{9, 0, "1"}}, {{9497, 0, RV_NULL}, {9496, 0, "120000"}}}}},
        {__LINE__, "month alone", {{9501, 0, "1"}}, {{9503, 0, "01月  日"}, {9504, 0, " 1月  日"}}},
        {__LINE__, "month and day", {{9501, 0, "1"}, {9502, 0, "5"}},
         {{9503, 0, "01月05日"}, {9504, 0, " 1月 5日"}}},
        {__LINE__, "day alone", {{9502, 0, "12"}}, {{9503, 0, "  月12日"}, {9504, 0, "  月12日"}}},
        {__LINE__, "neither", {}, {{9503, 0, RV_NULL}, {9504, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
