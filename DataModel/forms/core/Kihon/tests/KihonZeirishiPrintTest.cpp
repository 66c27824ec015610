// The tax accountant's items, which start from the product's settings, and
// the values kept for export and English print. The items of the return's
// pages and of the foreign-national sheets that the print values copy stand
// in as inputs.
#include "DataModel/helpers/records/RvUserSettings.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class KihonZeirishi : public CRvKitTest {};
// The date of entry 24128, calculated on the resident-status sheet from its
// parts, is given by hand here.
class KihonPrint : public CRvKitTest {
protected:
    KihonPrint() { m_StandInFirst = {24128}; }
};

// The product key, so that the settings can be written.
const char kProductKey[] = "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt\"\n";

CCmxIsValueString Text(const char* t)
{
    CCmxIsValueString s;
    s = t;
    return s;
}

TEST_F(KihonZeirishi, TheInputsStartFromTheSettings)
{
    helpertest::SettingsFolder folder;
    folder.Machine(kProductKey);
    RvxSetZeirishiJimusyoNameValue(Text("山田会計事務所"));
    RvxSetZeirishiNameValue(Text("山田太郎"));
    RvxSetZeirishiTel1Value(Text("03"));
    RvxSetZeirishiTel2Value(Text("1234"));
    RvxSetZeirishiTel3Value(Text("5678"));
    RvxSetZeirishiNoValue(Text("12345678"));
    Run({"Kihon"}, {
                       {__LINE__,
                        "a new return",
                        {},
                        {{175, 0, "山田会計事務所"},
                         {177, 0, "山田太郎"},
                         {184, 0, "03"},
                         {185, 0, "1234"},
                         {186, 0, "5678"},
                         {190, 0, "12345678"},
                         {169, 0, RV_NULL},
                         {176, 0, RV_NULL},
                         {178, 0, RV_NULL},
                         {181, 0, RV_NULL},
                         {187, 0, RV_NULL},
                         {188, 0, RV_NULL},
                         {189, 0, RV_NULL}}},
                       {__LINE__,
                        "the telephone number and its vertical form",
                        {},
                        {{182, 0, "03-1234-5678"}, {183, 0, "〇三─一二三四─五六七八"}}},
                       {__LINE__,
                        "without its middle part the blanks stay, in full width",
                        {{185, 0, RV_NULL}},
                        {{182, 0, "03-    -5678"}, {183, 0, "〇三─　　　　─五六七八"}}},
                       {__LINE__,
                        "a double-byte character is kept whole",
                        {{184, 0, "０３"}},
                        {{183, 0, "０３─一二三四─五六七八"}}},
                       {__LINE__,
                        "no telephone",
                        {{184, 0, RV_NULL}, {185, 0, RV_NULL}, {186, 0, RV_NULL}},
                        {{182, 0, RV_NULL}, {183, 0, RV_NULL}}},
                       {__LINE__,
                        "the preparer box with an office",
                        {},
                        {{191, 0, "山田会計事務所"}, {192, 0, RV_NULL}, {193, 0, "山田太郎"}}},
                       {__LINE__,
                        "the preparer box without one",
                        {{175, 0, RV_NULL}},
                        {{191, 0, RV_NULL}, {192, 0, "山田太郎"}, {193, 0, RV_NULL}},
                        {{{{175, 0, ""}}, {{191, 0, RV_NULL}, {192, 0, "山田太郎"}}}}},
                       {__LINE__,
                        "the values are the return's own",
                        {{177, 0, "鈴木一郎"}},
                        {{177, 0, "鈴木一郎"}, {193, 0, "鈴木一郎"}}},
                   });
}

// Every stored default a text of its own, so that an input that started from
// another one's setting would show.
TEST_F(KihonZeirishi, EachInputStartsFromItsOwnSetting)
{
    helpertest::SettingsFolder folder;
    folder.Machine(kProductKey);
    RvxSetZeirishiJimusyoFuriganaValue(Text("ヤマダカイケイ"));
    RvxSetZeirishiJimusyoNameValue(Text("山田会計"));
    RvxSetZeirishiFuriganaValue(Text("ヤマダタロウ"));
    RvxSetZeirishiNameValue(Text("山田太郎"));
    RvxSetZeirishiYuubinNo1Value(Text("100"));
    RvxSetZeirishiYuubinNo2Value(Text("0005"));
    RvxSetZeirishiAddress1Value(Text("千代田区丸の内"));
    RvxSetZeirishiAddress2Value(Text("一丁目一番"));
    RvxSetZeirishiTel1Value(Text("03"));
    RvxSetZeirishiTel2Value(Text("1111"));
    RvxSetZeirishiTel3Value(Text("2222"));
    RvxSetZeirishiSyozokuKaiValue(Text("東京税理士会"));
    RvxSetZeirishiSyozokuShibuValue(Text("麹町支部"));
    RvxSetZeirishiSyozokuNoValue(Text("98765"));
    RvxSetZeirishiNoValue(Text("13579"));
    Run({"Kihon"}, {
                       {__LINE__,
                        "a new return",
                        {},
                        {{169, 0, "ヤマダカイケイ"},
                         {175, 0, "山田会計"},
                         {176, 0, "ヤマダタロウ"},
                         {177, 0, "山田太郎"},
                         {178, 0, "100"},
                         {179, 0, "0005"},
                         {180, 0, "千代田区丸の内"},
                         {181, 0, "一丁目一番"},
                         {184, 0, "03"},
                         {185, 0, "1111"},
                         {186, 0, "2222"},
                         {187, 0, "東京税理士会"},
                         {188, 0, "麹町支部"},
                         {189, 0, "98765"},
                         {190, 0, "13579"},
                         {182, 0, "03-1111-2222"},
                         {191, 0, "山田会計"},
                         {193, 0, "山田太郎"}}},
                   });
}

TEST_F(KihonZeirishi, WithoutSettingsTheInputsAreNull)
{
    helpertest::SettingsFolder folder;
    Run({"Kihon"}, {
                       {__LINE__,
                        "nothing stored",
                        {},
                        {{169, 0, RV_NULL},
                         {175, 0, RV_NULL},
                         {177, 0, RV_NULL},
                         {180, 0, RV_NULL},
                         {184, 0, RV_NULL},
                         {190, 0, RV_NULL},
                         {182, 0, RV_NULL},
                         {191, 0, RV_NULL},
                         {192, 0, RV_NULL}}},
                   });
}

// The account particulars of a bank account.
const std::vector<RvCell> kAccount = {{146, 0, "0"},    {147, 0, "みずほ銀行"}, {148, 0, "1"},
                                      {149, 0, "本店"}, {150, 0, "2"},          {151, 0, "3"},
                                      {152, 0, "外貨"}, {153, 0, "記号"},       {154, 0, "1234567"}};

TEST_F(KihonPrint, TheAccountCopies)
{
    Run({"Kihon"},
        {
            {__LINE__,
             "a bank account",
             kAccount,
             {{155, 0, "0"},
              {156, 0, "みずほ銀行"},
              {157, 0, "1"},
              {158, 0, "本店"},
              {159, 0, "2"},
              {160, 0, "3"},
              {161, 0, "外貨"},
              {163, 0, "記号"},
              {162, 0, "1234567"},
              {164, 0, RV_NULL}}},
            {__LINE__,
             "the post office",
             Join(kAccount, {{146, 0, "1"}}),
             {{155, 0, "1"}, {162, 0, RV_NULL}, {164, 0, "1234567"}}},
            {__LINE__,
             "another kind of holder",
             Join(kAccount, {{146, 0, "2"}}),
             {{162, 0, RV_NULL}, {164, 0, RV_NULL}}},
            {__LINE__, "no kind", Join(kAccount, {{146, 0, RV_NULL}}), {{162, 0, RV_NULL}, {164, 0, RV_NULL}}},
            {__LINE__,
             "flag 166 empties every copy",
             Join(kAccount, {{166, 0, "TRUE"}}),
             {{155, 0, RV_NULL},
              {156, 0, RV_NULL},
              {157, 0, RV_NULL},
              {158, 0, RV_NULL},
              {159, 0, RV_NULL},
              {160, 0, RV_NULL},
              {161, 0, RV_NULL},
              {162, 0, RV_NULL},
              {163, 0, RV_NULL},
              {164, 0, RV_NULL}},
             {{{{166, 0, "FALSE"}}, {{156, 0, "みずほ銀行"}, {162, 0, "1234567"}}}}},
        });
}

TEST_F(KihonPrint, TheEnglishPrintValues)
{
    // The prepayment base is calculated on the tax amount management table,
    // the note text on the non-resident return and the amounts on the
    // payment schedule.
    m_StandInFirst.push_back(14587);
    // The tax-agent line and the total of incomes of the return's first
    // page are calculated there.
    m_StandInFirst.push_back(8928);
    m_StandInFirst.push_back(9020);
    m_StandInFirst.push_back(25007);
    for (int id : {25141, 25144, 25167, 25170, 25171, 25172, 25175, 25185, 25188})
        m_StandInFirst.push_back(id);
    Run({"Kihon"},
        {
            {__LINE__,
             "each copy from its own item",
             {{25144, 0, "1"},
              {25185, 0, "2"},
              {25188, 0, "3"},
              {25170, 0, "4"},
              {25171, 0, "5"},
              {25175, 0, "6"},
              {25167, 0, "7"},
              {8928, 0, "a"},
              {25007, 0, "b"},
              {24127, 0, "c"},
              {9020, 0, "8"},
              {14587, 0, "9"},
              {24126, 0, "d"}},
             {{208, 0, "1"},
              {209, 0, "2"},
              {210, 0, "3"},
              {212, 0, "4"},
              {213, 0, "5"},
              {215, 0, "6"},
              {216, 0, "7"},
              {219, 0, "a"},
              {220, 0, "b"},
              {223, 0, "c"},
              {224, 0, "8"},
              {225, 0, "9"},
              {226, 0, "d"}}},
            {__LINE__, "0 is not negative", {{25141, 0, "0"}}, {{206, 0, "0"}, {207, 0, RV_NULL}}},
            {__LINE__, "a negative amount", {{25141, 0, "-5"}}, {{206, 0, RV_NULL}, {207, 0, "-5"}}},
            {__LINE__, "no amount", {}, {{206, 0, RV_NULL}, {207, 0, RV_NULL}}},
            {__LINE__,
             "collection method 0",
             {{25193, 0, "0"}, {25172, 0, "1000"}},
             {{211, 0, "1000"}, {214, 0, RV_NULL}}},
            {__LINE__,
             "collection method 1",
             {{25193, 0, "1"}, {25172, 0, "1000"}},
             {{211, 0, RV_NULL}, {214, 0, "1000"}}},
            {__LINE__,
             "collection method 2",
             {{25193, 0, "2"}, {25172, 0, "1000"}},
             {{211, 0, RV_NULL}, {214, 0, RV_NULL}}},
            {__LINE__,
             "the second address line alone",
             {{34, 0, RV_NULL, IDC_IC_INPUT}, {35, 0, "X", IDC_IC_INPUT}},
             {{217, 0, "X"}}},
            {__LINE__, "both lines", {{35, 0, "Y", IDC_IC_INPUT}}, {{217, 0, "同上 Y"}}},
            {__LINE__, "the first line alone (as calculated)", {}, {{217, 0, "同上"}}},
            {__LINE__, "no address", {{34, 0, "", IDC_IC_INPUT}}, {{217, 0, RV_NULL}}},
            {__LINE__,
             "an emptied first line adds no blank",
             {{34, 0, "", IDC_IC_INPUT}, {35, 0, "Z", IDC_IC_INPUT}},
             {{217, 0, "Z"}}},
            {__LINE__,
             "a designated city",
             {{36, 0, "TRUE"}},
             {{218, 0, "Yes"}},
             {{{{36, 0, "FALSE"}}, {{218, 0, "No"}}}}},
            {__LINE__, "no answer", {}, {{218, 0, "No"}}},
            {__LINE__,
             "dates in English",
             {{61, 0, "19800615"}, {24128, 0, "20240101"}},
             {{221, 0, "06/15/1980"}, {222, 0, "01/01/2024"}}},
            {__LINE__, "no dates", {}, {{221, 0, RV_NULL}, {222, 0, RV_NULL}}},
            {__LINE__, "female", {{60, 0, "1"}}, {{227, 0, "Female"}}, {{{{60, 0, "0"}}, {{227, 0, "Male"}}}}},
            {__LINE__, "no sex", {}, {{227, 0, RV_NULL}}},
            {__LINE__,
             "a period",
             {{24140, 0, "4"}, {24141, 0, "1"}, {24142, 0, "3"}, {24143, 0, "31"}},
             {{228, 0, "04/01 - 03/31"}, {229, 0, RV_NULL}}},
            {__LINE__, "only the first part", {{24144, 0, "4"}}, {{229, 0, "04/   -   /  "}}},
            {__LINE__,
             "the third period",
             {{24148, 0, "12"}, {24149, 0, "5"}, {24150, 0, "1"}, {24151, 0, "9"}},
             {{230, 0, "12/05 - 01/09"}}},
        });
}

}  // namespace
