// Page 4 (1) of the loss return: the heading, its print copies and the copy
// sheet. Scenarios worked out by hand from the page's rules; the basic
// information and the print options are real, every option off unless the
// scenario turns it on.
#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

using namespace sisctest;

namespace {

class SiscHeader : public CSiscTest {};

constexpr const char* N = RV_NULL;

// The domicile (29, 30) and the other tax place (51, 52), different texts.
const std::vector<RvCell> kPlaces = {
    {29, 0, "東京都千代田区"}, {30, 0, "一番町1"}, {51, 0, "大阪市北区"}, {52, 0, "梅田2"}};

TEST_F(SiscHeader, TheJurisdictionChoosesTheAddress)
{
    // clang-format off
    Page({
        {__LINE__, "no choice: the other place's lines, both boxes FALSE", Join(kPlaces, {{19, 0, N}}),
         {{9869, 0, "大阪市北区"}, {9871, 0, "梅田2"}, {9873, 0, "FALSE"}, {9875, 0, "FALSE"}}},
        {__LINE__, "domicile", Join(kPlaces, {{19, 0, "0"}}),
         {{9869, 0, "東京都千代田区"}, {9871, 0, "一番町1"}, {9873, 0, "FALSE"}, {9875, 0, "FALSE"}}},
        {__LINE__, "residence", Join(kPlaces, {{19, 0, "1"}}),
         {{9869, 0, "大阪市北区"}, {9871, 0, "梅田2"}, {9873, 0, "TRUE"}, {9875, 0, "FALSE"}}},
        {__LINE__, "business place", Join(kPlaces, {{19, 0, "2"}}),
         {{9869, 0, "大阪市北区"}, {9871, 0, "梅田2"}, {9873, 0, "FALSE"}, {9875, 0, "TRUE"}}},
        {__LINE__, "domicile with an empty second line", {{19, 0, "0"}, {29, 0, "東京都"}, {52, 0, "梅田2"}},
         {{9869, 0, "東京都"}, {9871, 0, N}}},
    });
    // clang-format on
}

TEST_F(SiscHeader, CopiesOfPage1)
{
    Page({{__LINE__,
           "return kind and agent line",
           {{8903, 0, "修正"}, {8928, 0, "Tax Agent:Smith"}},
           {{9867, 0, "修正"}, {9878, 0, "Tax Agent:Smith"}}},
          {__LINE__, "both empty", {}, {{9867, 0, N}, {9878, 0, N}}}});
}

// Every particular of the heading set, the residence chosen.
const std::vector<RvCell> kParticulars = {{12, 0, "6"},          {8903, 0, "確定"}, {19, 0, "1"},
                                          {51, 0, "大阪市北区"}, {52, 0, "梅田2"},  {3, 0, "ヤマダ"},
                                          {4, 0, "山田太郎"},    {20, 0, "1234"}};

TEST_F(SiscHeader, PrintCopiesFollowTheirOwnOptions)
{
    // clang-format off
    Page({
        {__LINE__, "every option off: text copies empty, flag copies FALSE", kParticulars,
         {{9865, 0, N}, {9866, 0, N}, {9868, 0, N}, {9870, 0, N}, {9872, 0, N}, {9874, 0, "FALSE"},
          {9876, 0, "FALSE"}, {9877, 0, N}, {9879, 0, N}, {9880, 0, N},
          {10057, 0, N}, {10058, 0, N}, {10059, 0, N}, {10060, 0, N}, {10061, 0, N}, {10062, 0, "FALSE"},
          {10063, 0, "FALSE"}, {10064, 0, N}, {10065, 0, N}, {10066, 0, N}}},
        {__LINE__, "the page's options on: the page prints, the copy sheet does not",
         Join(kParticulars, {{766, 0, "TRUE"}, {767, 0, "TRUE"}, {768, 0, "TRUE"}, {769, 0, "TRUE"},
                             {770, 0, "TRUE"}, {771, 0, "TRUE"}}),
         {{9865, 0, "6"}, {9866, 0, "06"}, {9868, 0, "確定"}, {9870, 0, "大阪市北区"}, {9872, 0, "梅田2"},
          {9874, 0, "TRUE"}, {9876, 0, "FALSE"}, {9877, 0, "ヤマダ"}, {9879, 0, "山田太郎"}, {9880, 0, "1234"},
          {10057, 0, N}, {10058, 0, N}, {10060, 0, N}, {10062, 0, "FALSE"}}},
        {__LINE__, "the copy sheet's options on, the page's address option off",
         Join(kParticulars, {{774, 0, "TRUE"}, {775, 0, "TRUE"}, {776, 0, "TRUE"}, {777, 0, "TRUE"},
                             {778, 0, "TRUE"}, {779, 0, "TRUE"}}),
         {{9870, 0, N}, {9872, 0, N}, {9874, 0, "FALSE"}, {9876, 0, "FALSE"},
          {10057, 0, "6"}, {10058, 0, "06"}, {10059, 0, "確定"}, {10060, 0, "大阪市北区"}, {10061, 0, "梅田2"},
          {10062, 0, "TRUE"}, {10063, 0, "FALSE"}, {10064, 0, "ヤマダ"}, {10065, 0, "山田太郎"},
          {10066, 0, "1234"}}},
        {__LINE__, "options on, particulars empty: empty copies", {{766, 0, "TRUE"}, {768, 0, "TRUE"},
                                                                   {774, 0, "TRUE"}},
         {{9865, 0, N}, {9866, 0, N}, {9870, 0, N}, {9874, 0, "FALSE"}, {10057, 0, N}, {10058, 0, N}}},
    });
    // clang-format on
}

}  // namespace
