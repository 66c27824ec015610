// The tax accountant and the office: the particulars a return prepared by a
// tax accountant carries. A new return starts with the product's stored
// defaults (the values of the settings key "Environment"; null without them),
// and the user may change them per return. From them come the telephone
// number in one piece, its vertical form for vertical print, and the three
// lines of the preparer box.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/records/RvUserSettings.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "platform/text/Cp932.h"
#include "values/CmxStringEdit.h"

#include <string_view>

namespace {

// An item without a text: null, or set to the empty text (as a field the user
// cleared may be).
bool NoText(int id) { return CIDObject::zIsEmpty(id, 0) || CIDObject::zGetStringValue(id, 0).IsEmpty(); }

RV_ITEM(CRvKihon_ZeirishiJimusyoFurigana, CRvInput<CIDInputString>, 169, (), RvxGetZeirishiJimusyoFuriganaValue);
RV_ITEM(CRvKihon_ZeirishiJimusyoName, CRvInput<CIDInputString>, 175, (), RvxGetZeirishiJimusyoNameValue);
RV_ITEM(CRvKihon_ZeirisiFurigana, CRvInput<CIDInputString>, 176, (), RvxGetZeirishiFuriganaValue);
RV_ITEM(CRvKihon_ZeirisiSimei, CRvInput<CIDInputString>, 177, (), RvxGetZeirishiNameValue);
RV_ITEM(CRvKihon_JimusyoZipCode1, CRvInput<CIDInputString>, 178, (), RvxGetZeirishiYuubinNo1Value);
RV_ITEM(CRvKihon_JimusyoZipCode2, CRvInput<CIDInputString>, 179, (), RvxGetZeirishiYuubinNo2Value);
RV_ITEM(CRvKihon_JimusyoSyozaiti1, CRvInput<CIDInputString>, 180, (), RvxGetZeirishiAddress1Value);
RV_ITEM(CRvKihon_JimusyoSyozaiti2, CRvInput<CIDInputString>, 181, (), RvxGetZeirishiAddress2Value);
RV_ITEM(CRvKihon_IraiZeirisiTel1, CRvInput<CIDInputString>, 184, (), RvxGetZeirishiTel1Value);
RV_ITEM(CRvKihon_IraiZeirisiTel2, CRvInput<CIDInputString>, 185, (), RvxGetZeirishiTel2Value);
RV_ITEM(CRvKihon_IraiZeirisiTel3, CRvInput<CIDInputString>, 186, (), RvxGetZeirishiTel3Value);
RV_ITEM(CRvKihon_ZeirishiSyozokuKai, CRvInput<CIDInputString>, 187, (), RvxGetZeirishiSyozokuKaiValue);
RV_ITEM(CRvKihon_ZeirishiSyozokuShibu, CRvInput<CIDInputString>, 188, (), RvxGetZeirishiSyozokuShibuValue);
RV_ITEM(CRvKihon_ZeirishiSyozokuNo, CRvInput<CIDInputString>, 189, (), RvxGetZeirishiSyozokuNoValue);
RV_ITEM(CRvKihon_ZeirisiEtaxID, CRvInput<CIDInputString>, 190, (), RvxGetZeirishiNoValue);

// Item 182: the office's telephone number joined from its three parts.
class CRvKihon_IraiZeirisiTel : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 182;
    static constexpr int kReads[] = {184, 185, 186, -1};
    explicit CRvKihon_IraiZeirisiTel(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetTelNoEditString(Text(184), Text(185), Text(186));
        return 1;
    }
};

// Item 183: the telephone number for vertical print: every digit a kanji
// numeral, every hyphen "─", all in full width ("03-1234-5678" gives
// "〇三─一二三四─五六七八"). The text is walked by CP932 characters: a
// double-byte character is kept whole.
class CRvKihon_IraiZeirisiTel_Tate : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 183;
    static constexpr int kReads[] = {182, -1};
    explicit CRvKihon_IraiZeirisiTel_Tate(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString number = Text(182);
        if (number.IsNull())
            return 1;
        const std::string_view text(number.GetString(), static_cast<std::size_t>(number.GetLength()));
        CString vertical;
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t length = Cp932CharLength(text, pos);
            CString character(text.substr(pos, length).data(), static_cast<int>(length));
            pos += length;
            if (length == 1) {
                CmxNumToKanjiNum(character);
                if (character == "-")
                    character = "─";
            }
            vertical += character;
        }
        m_Value = CmxMapString(0x800000, vertical);
        return 1;
    }
};

// The preparer box: with an office (a text in item 175) its name on the first
// line and the accountant (item 177) on the third; without one the
// accountant alone on the middle line.
class CRvKihon_SakuseiZeirisi1 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 191;
    static constexpr int kReads[] = {175, -1};
    explicit CRvKihon_SakuseiZeirisi1(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = NoText(Id(175)) ? CCmxIsValueString() : Text(175);
        return 1;
    }
};

class CRvKihon_SakuseiZeirisi2 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 192;
    static constexpr int kReads[] = {175, 177, -1};
    explicit CRvKihon_SakuseiZeirisi2(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = NoText(Id(175)) ? Text(177) : CCmxIsValueString();
        return 1;
    }
};

class CRvKihon_SakuseiZeirisi3 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 193;
    static constexpr int kReads[] = {175, 177, -1};
    explicit CRvKihon_SakuseiZeirisi3(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = NoText(Id(175)) ? CCmxIsValueString() : Text(177);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/Kihon/RvKihonZeirishi.items.inc"
