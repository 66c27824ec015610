// Return form A, page 1: the tax accountant's lines on the page and on the
// taxpayer's copy, the boxes of the tax accountant's documents, the e-Tax
// request text and the copy's individual-number line. Worked out by hand
// from the page's rules; the tax accountant's lines of the basic information
// stand in.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

#include <string>

using namespace sisatest;

namespace {

class SisaFoot : public CSisaTest {
protected:
    SisaFoot()
    {
        for (int id : {184, 185, 186, 191, 192, 193})
            m_StandInFirst.push_back(id);
    }
};

const std::vector<RvCell> kAccountant = {{191, 0, "山田会計事務所"}, {193, 0, "山田一郎"}, {184, 0, "03"},
                                         {185, 0, "1111"},           {186, 0, "2222"},     {24, 0, "123456789012"}};

TEST_F(SisaFoot, TheTaxAccountantsLinesUnderTheirOptions)
{
    // clang-format off
    Page({
        {__LINE__, "every option on", kAccountant,
         {{8604, 0, "山田会計事務所"}, {8605, 0, RV_NULL}, {8606, 0, "山田一郎"}, {8607, 0, "03"}, {8608, 0, "1111"},
          {8609, 0, "2222"}, {8662, 0, "山田会計事務所"}, {8663, 0, RV_NULL}, {8664, 0, "山田一郎"}, {8665, 0, "03"},
          {8666, 0, "1111"}, {8667, 0, "2222"}, {8625, 0, "123456789012"}},
         {{{{627, 0, "FALSE"}},
           {{8604, 0, RV_NULL}, {8606, 0, RV_NULL}, {8607, 0, "03"}, {8662, 0, "山田会計事務所"}, {8664, 0, "山田一郎"}}},
          {{{628, 0, "FALSE"}, {643, 0, "FALSE"}},
           {{8607, 0, RV_NULL}, {8609, 0, RV_NULL}, {8662, 0, RV_NULL}, {8664, 0, RV_NULL}, {8665, 0, "03"}}},
          {{{644, 0, "FALSE"}, {631, 0, "FALSE"}}, {{8665, 0, RV_NULL}, {8667, 0, RV_NULL}, {8625, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(SisaFoot, TheDocumentBoxesAreInputsThatStartOff)
{
    // clang-format off
    Page({
        {__LINE__, "both off at first", {}, {{8610, 0, "FALSE"}, {8611, 0, "FALSE"}},
         {{{{8610, 0, "TRUE"}}, {{8610, 0, "TRUE"}, {8611, 0, "FALSE"}}},
          {{{8611, 0, "TRUE"}}, {{8610, 0, "TRUE"}, {8611, 0, "TRUE"}}}}},
    });
    // clang-format on
}

TEST_F(SisaFoot, TheETaxRequestText)
{
    const char* request =
        "□ この申告書に対して加算税に係る通知等がある場合、電子情報処理組織(e-Tax)による交付を希望します。";
    // clang-format off
    Page({
        {__LINE__, "asked for", {{2933, 0, "TRUE"}}, {{8612, 0, request}},
         {{{{2933, 0, "FALSE"}}, {{8612, 0, RV_NULL}}}}},
        {__LINE__, "not asked", {}, {{8612, 0, RV_NULL}}},
    });
    // clang-format on
    // The text as bytes: the box (0x81 0xA0 in CP932) and one blank before
    // the sentence.
    Page({{__LINE__, "asked for", {{2933, 0, "TRUE"}}, {{8612, 0, request}}}});
    const std::string text = CIDObject::zGetStringValue(8612, 0).Text().GetString();
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 0x81);
    EXPECT_EQ(static_cast<unsigned char>(text[1]), 0xA0);
    EXPECT_EQ(text[2], ' ');
    EXPECT_NE(text[3], ' ');
}

}  // namespace
