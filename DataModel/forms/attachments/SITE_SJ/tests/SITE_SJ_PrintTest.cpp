// The print copy of the comprehensive-transfer breakdown: the pairs of one
// statement's print items, and the copy of the statement chosen, made
// through the kit's fixture. Expected values are worked out by hand.
#include "DataModel/forms/attachments/SITE_SJ/SITE_SJ_PrintPairs.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

#include <set>

using namespace kittest;

namespace {

std::vector<std::pair<int, int>> PairsOf(const RvPrintPairs* runs)
{
    std::vector<std::pair<int, int>> pairs;
    for (const RvPrintPairs* p = runs; p->target != -1; ++p)
        for (int k = 0; k <= p->last - p->target; ++k)
            pairs.push_back({p->target + k, p->source + k * p->step});
    return pairs;
}

// The header's 13 pairs take the return date's era and year and the header
// items in order; the statement's 263 fill 14233 to 14495 in order, each from
// a row item of the form that holds a value; no item is copied twice, and
// the items the copy leaves out are none of its sources.
TEST(TransferBreakdownPrintPairs, ThePairsFillTheTargetsInOrder)
{
    const auto header = PairsOf(kRvSJPrintHeader);
    const auto rows = PairsOf(kRvSJPrintStatement);
    ASSERT_EQ(header.size(), 13u);
    ASSERT_EQ(rows.size(), 263u);
    EXPECT_EQ(header[0], std::make_pair(14220, 11));
    EXPECT_EQ(header[1], std::make_pair(14221, 12));
    for (int k = 2; k < 13; ++k)
        EXPECT_EQ(header[k], std::make_pair(14220 + k, 13895 + k)) << "header pair " << k;
    std::set<int> sources;
    const CItemCatalogue& catalogue = InstalledCatalogue();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto [target, source] = rows[k];
        EXPECT_EQ(target, 14233 + static_cast<int>(k)) << "pair " << k;
        EXPECT_TRUE(sources.insert(source).second) << "source " << source << " copied twice";
        const CItemCatalogueEntry* line = catalogue.FindId(source);
        ASSERT_NE(line, nullptr) << "source " << source;
        EXPECT_TRUE(line->repeating) << "source " << source;
        EXPECT_NE(line->type, CatValueType::None) << "source " << source;
        EXPECT_NE(line->type, CatValueType::Date) << "source " << source;
    }
    for (int left : {13890, 13891, 13892, 13894, 14053, 14054, 14055, 14074, 14075, 14076, 14095, 14177, 14196,
                     14197, 14215, 13971, 13983, 13995, 14007})
        EXPECT_EQ(sources.count(left), 0u) << "item " << left << " is not copied";
    // The era texts stand where their dates' eras would.
    for (auto [target, source] : {std::pair{14286, 13975}, {14296, 13987}, {14306, 13999}, {14316, 14011}})
        EXPECT_EQ(rows[target - 14233].second, source) << "target " << target;
}

class TransferBreakdownPrint : public CRvKitTest {
protected:
    TransferBreakdownPrint() { m_StandInFirst = {182, 191, 192, 193}; }
    void MakeForm()
    {
        m_Factory->MakeFamilies({"SITE_SJ"});
        // The plain items and the print items, as the opening of a record
        // makes every item of the form's models; the return date's era and year.
        m_Factory->MakeModels({"RvSITE_SJ_Common", "RvSITE_SJX_Touroku", "RvSITE_SJ1_Kihon", "RvSITE_SJ1",
                               "RvSITE_SJ2", "RvSITE_SJ1_Print"});
        for (int id : {4, 11, 12})
            m_Factory->Make(id);
    }
};

TEST_F(TransferBreakdownPrint, TheStatementChosenIsCopiedIntoThePrintItems)
{
    const std::vector<RvCell> two = {
        {13885, 1, RV_ROWS},    {4, 0, "山田太郎"},     {19, 0, "0"},          {12, 0, "6"},
        {13910, 0, "一"},       {13910, 1, "二"},       {13920, 1, "20240315"}, {13935, 1, "TRUE"},
        {13965, 0, "100"},      {13965, 1, "5000000"},  {13970, 1, "19890105"}, {13976, 1, "3000000"},
        {14016, 1, "abc"},      {14053, 1, "1"},        {14177, 1, "1"},        {14148, 1, "6000000"},
        {14196, 1, "1"},        {14197, 1, "0"},        {14102, 1, "p2 text"}};
    const std::vector<RvCell> secondCopied = {
        {14220, 0, "令和"},     {14221, 0, "6"},        {14223, 0, RV_NULL},    {14225, 0, "山田太郎"},
        {14233, 0, "二"},       {14243, 0, "5"},        {14244, 0, "6"},        {14245, 0, "3"},
        {14246, 0, "15"},       {14255, 0, "TRUE"},     {14256, 0, "FALSE"},    {14281, 0, "5000000"},
        {14286, 0, "昭和"},     {14287, 0, "64"},       {14290, 0, "3000000"},  {14321, 0, "3000000"},
        {14325, 0, "(                            )"},   {14326, 0, "3000000"},  {14365, 0, "5000000"},
        {14367, 0, RV_NULL},    {14369, 0, "3000000"},  {14371, 0, "2000000"},  {14383, 0, RV_NULL},
        {14396, 0, "p2 text"},  {14435, 0, "6000000"},  {14460, 0, "6000000"},  {14461, 0, "TRUE"},
        {14468, 0, "1000000"},  {14472, 0, "600000"},   {14479, 0, "TRUE"},     {14485, 0, "0"},
        {14487, 0, RV_NULL},    {14489, 0, "0"}};
    std::vector<RvCell> allCleared;
    for (int id = 14220; id <= 14495; ++id)
        allCleared.push_back({id, 0, RV_NULL});
    auto make = [this] { MakeForm(); };
    // clang-format off
    RunOn(make, {
        {__LINE__, "statement 2: the header at row 0, the statement at row 1",
         Join({two, {{13886, 0, "2"}}}), secondCopied},
        {__LINE__, "statement 1",
         Join({two, {{13886, 0, "1"}}}),
         {{14233, 0, "一"}, {14281, 0, "100"}, {14243, 0, RV_NULL}, {14255, 0, "FALSE"}, {14286, 0, RV_NULL}}},
        {__LINE__, "no number: every print item is cleared",
         Join({two, {{13886, 0, "2"}}}), secondCopied, {{{{13886, 0, RV_NULL}}, allCleared}}},
        {__LINE__, "number 0 clears", Join({two, {{13886, 0, "2"}}}), secondCopied,
         {{{{13886, 0, "0"}}, allCleared}}},
        {__LINE__, "a negative number clears", Join({two, {{13886, 0, "-1"}}}), allCleared},
        {__LINE__, "a number beyond the statements: the statement's items read null",
         Join({two, {{13886, 0, "5"}}}), {{14220, 0, "令和"}, {14233, 0, RV_NULL}, {14281, 0, RV_NULL}}},
    });
    // clang-format on
}

// The print items keep the copy of the last change of the number.
TEST_F(TransferBreakdownPrint, ThePrintItemsKeepTheirCopyUntilTheNumberChanges)
{
    Fresh();
    {
        CIDModeScope opening(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
        GivenByHand();
        MakeForm();
    }
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    std::string why;
    ASSERT_TRUE(SetValue({13885, 1, RV_ROWS}, why)) << why;
    ASSERT_TRUE(SetValue({13910, 1, "乙"}, why)) << why;
    ASSERT_TRUE(SetValue({13886, 0, "2"}, why)) << why;
    EXPECT_EQ(ValueText(14233, 0), "乙");
    ASSERT_TRUE(SetValue({13910, 1, "丙"}, why)) << why;
    EXPECT_EQ(ValueText(14233, 0), "乙");
    ASSERT_TRUE(SetValue({13886, 0, "1"}, why)) << why;
    ASSERT_TRUE(SetValue({13886, 0, "2"}, why)) << why;
    EXPECT_EQ(ValueText(14233, 0), "丙");
}

}  // namespace
