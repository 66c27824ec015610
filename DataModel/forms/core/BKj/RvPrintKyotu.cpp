// The printed confirmation questions of the two checklists: the texts 3320
// (the return's particulars) and 3321 (insurance premiums, pensions, medical
// expenses), and the control 3322 that cuts them into the lines the sheets
// print, 15 lines of the first into 14892 and 10 lines of the second into
// 14937, 120 bytes a line.
#include "DataModel/forms/core/BKj/RvKakuninText.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/records/RvUserSettings.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "platform/text/Cp932.h"
#include "values/CmxStringEdit.h"

#include <string_view>

void SplitKakuninText(const CString& text, int maxLines, int width, CStringArray& lines)
{
    lines.RemoveAll();
    const int length = text.GetLength();
    int start = 0;
    while (lines.GetSize() < maxLines && start < length) {
        int end = text.Find("\r\n", start);
        const int next = end < 0 ? length : end + 2;
        if (end < 0)
            end = length;
        CString paragraph = text.Mid(start, end - start);
        while (!paragraph.IsEmpty()) {
            CString head = zCmxCutString(paragraph, width, 1);
            if (head.IsEmpty()) {
                // The width holds no whole character: the line takes one, so
                // that the cut always moves on.
                const std::string_view bytes(paragraph.GetString(), static_cast<std::size_t>(paragraph.GetLength()));
                head = paragraph.Left(static_cast<int>(Cp932CharLength(bytes, 0)));
            }
            lines.Add(head);
            paragraph = paragraph.Mid(head.GetLength());
        }
        start = next;
    }
}

namespace {

// The starting text of a question list: the wording the office stored in the
// settings (empty when it stored an empty text), or else the built-in text.
CCmxIsValueString StartingText(int (*stored)(CString&), CCmxIsValueString (*builtIn)())
{
    CString text;
    if (!stored(text))
        return builtIn();
    return text.IsEmpty() ? CCmxIsValueString() : CCmxIsValueString(text);
}

// Items 3320 and 3321: input texts that start, when they are made, from the
// settings or the built-in text. That text is their value, not their initial
// value, which stays empty: restoring the initial value empties them.
class CRvPrintKyotu_Kakunin_KUTE_SNK : public CRvCalc<CIDInputString> {
public:
    static constexpr int kId = 3320;
    explicit CRvPrintKyotu_Kakunin_KUTE_SNK(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, nullptr);
        m_Value = StartingText(RvxGetKakuninjikouSyotoku, RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_SNK);
    }
};

class CRvPrintKyotu_Kakunin_KUTE_HKN : public CRvCalc<CIDInputString> {
public:
    static constexpr int kId = 3321;
    explicit CRvPrintKyotu_Kakunin_KUTE_HKN(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, nullptr);
        m_Value = StartingText(RvxGetKakuninjikouHoken, RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_HKN);
    }
};

// Item 3322: every row of 14937 and 14892 back to its initial value, then the
// lines of 3321 (at most 10) into 14937 and those of 3320 (at most 15) into
// 14892, line k in row k. The rows are the sheets' own: a line without a row
// is dropped, and no row is added or removed.
class CRvPrintKyotu_Kakunin_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 3322;
    static constexpr int kReads[] = {3321, 3320, -1};
    explicit CRvPrintKyotu_Kakunin_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        Reset(Id(14937));
        Reset(Id(14892));
        Write(Id(14937), TextAt(3321, 0), 10);
        Write(Id(14892), TextAt(3320, 0), 15);
        return 1;
    }

private:
    static constexpr int kWidth = 120;

    static void Reset(int id)
    {
        for (int row = 0; row < CIDObject::zGetArraySize(id); ++row)
            CIDObject::zInitializeValue(id, row);
    }

    static void Write(int id, const CCmxIsValueString& text, int maxLines)
    {
        CStringArray lines;
        SplitKakuninText(text.IsNull() ? CString() : text.Text(), maxLines, kWidth, lines);
        for (int k = 0; k < lines.GetSize() && k < CIDObject::zGetArraySize(id); ++k)
            CIDObject::zSetStringValue(id, k, CCmxIsValueString(lines[k]));
    }
};

}  // namespace

#include "DataModel/forms/core/BKj/RvPrintKyotu.items.inc"
