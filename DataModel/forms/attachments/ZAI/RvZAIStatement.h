// The statement lines and the page mechanism of the two asset statements
// (assets and liabilities, foreign assets).
//
// The line builder lists the selected detail rows in row order, grouped by
// runs of one kind code: a row that is not selected leaves the run as it is,
// so a run continues across rows of other categories. Each row gives one
// line; a group of two or more rows is followed by a subtotal line. The
// lines are derived data: every run removes them all and writes them anew.
// The builder then writes the pages the lines need into the pages-needed
// item of the page control.
#pragma once

#include "DataModel/forms/attachments/ZAI/RvZAIRules.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/items/RvReferenceLookups.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "idlib/BrelIDHelper.h"
#include "values/util/BrelStringHelper.h"

#include <algorithm>
#include <vector>

// One statement's lines: its row group and first member, which rows it
// takes, and where its pages go.
struct RvZAILines {
    int group;         // the row group of the lines
    int kindText;      // its first member; the others follow in ID order
    bool foreign;      // category 2 (with the text 19739), else categories 1 and 3
    int pagesNeeded;   // the page control's pages-needed item
    int firstPage;     // detail-sheet kind of the first page's lines
    int furtherPages;  // detail-sheet kind of each further page's lines
};

// The pages that n lines need: one page for up to `first` lines, then one
// more for every `further` lines begun.
inline int RvZAIPagesNeeded(int lines, int first, int further)
{
    if (lines <= first || further <= 0)
        return 1;
    return 1 + (lines - first + further - 1) / further;
}

class CRvZAIStatementLines : public CRvCalc<CCmxIDCtrl> {
public:
    CRvZAIStatementLines(const CRvIdMap& map, int id, const int* reads, const RvZAILines& lines)
        : CRvCalc(map), m_Lines(lines)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const std::vector<Group> groups = FormGroups();
        int count = 0;
        for (const Group& g : groups)
            count += static_cast<int>(g.rows.size()) + (g.rows.size() >= 2 ? 1 : 0);

        CRvListBuilder list(Id(m_Lines.group));
        list.Size(count);
        int line = 0;
        for (const Group& g : groups)
            line = WriteGroup(list, g, line);

        const int pages = RvZAIPagesNeeded(count, RvxGetMeisaiNumberOfLinesOnPage(m_Lines.firstPage),
                                           RvxGetMeisaiNumberOfLinesOnPage(m_Lines.furtherPages));
        CIDObject::zSetBCDValue(Id(m_Lines.pagesNeeded), 0, CCmxIsValueBCD(pages));
        return 1;
    }

private:
    struct Group {
        int kind;
        std::vector<int> rows;
    };

    bool Selected(int row) const
    {
        const int category = CIDObject::zGetBCDValue(Id(rvzai::kCategory), row).GetInt();
        return m_Lines.foreign ? category == 2 : (category == 1 || category == 3);
    }

    std::vector<Group> FormGroups() const
    {
        std::vector<Group> groups;
        int previous = -1;
        const int rows = CIDObject::zGetArraySize(Id(rvzai::kRows));
        for (int r = 0; r < rows; ++r) {
            if (!Selected(r))
                continue;
            const int kind = CIDObject::zGetBCDValue(Id(rvzai::kKind), r).GetInt();
            if (kind == previous && !groups.empty())
                groups.back().rows.push_back(r);
            else
                groups.push_back({kind, {r}});
            previous = kind;
        }
        return groups;
    }

    // Writes the group's lines from `line` on; gives the next free line.
    int WriteGroup(CRvListBuilder& list, const Group& g, int line) const
    {
        const int m = Id(m_Lines.kindText);
        int kindText = 0;
        CCmxIsValueBCD total;
        CString text;
        for (int r : g.rows) {
            text = RvxGetZaisanSaimuKubunString(Id(rvzai::kKind), r);
            int c = 0;
            list.Text(m + c++, line, CCmxIsValueString(text));
            list.Copy(m + c++, line, Id(19737), r);
            list.Text(m + c++, line, RvxGetZSYotoStringFromValue(Id(19738), r));
            if (m_Lines.foreign)
                list.Copy(m + c++, line, Id(19739), r);
            for (int t = 19740; t <= 19743; ++t)
                list.Copy(m + c++, line, Id(t), r);
            list.Copy(m + c++, line, Id(19744), r);
            list.Copy(m + c++, line, Id(19745), r);
            list.Copy(m + c++, line, Id(19746), r);
            kindText = c;
            total += CIDObject::zGetBCDValue(Id(19745), r);
            ++line;
        }
        if (g.rows.size() < 2)
            return line;
        list.Text(m + kindText, line, CCmxIsValueString(CBrelStringHelper::Format("(%s計)", text.GetString())));
        list.Text(m + kindText + 1, line, CCmxIsValueString("(               )"));
        list.Amount(m + kindText + 2, line, total);
        return line + 1;
    }

    RvZAILines m_Lines;
};

// One statement's page mechanism. The pages are the larger of the pages the
// lines need and the last page whose page row holds input (the auto number
// not counted): row k of the page rows is page k + firstRowPage.
struct RvZAIPages {
    int pagesNeeded;
    int pageRows;       // the page row group
    int autoNumber;     // its auto-number member
    int firstRowPage;   // 2 on a continuation sheet, 1 on a statement of its own
    int total;          // the total pages of the page sheet
    int firstSheet;     // the first sheet's total pages, -1 without
    int pageNumbers;    // the page-number row item
};

// Continuation sheet: the page numbers 2 to n are written here, and one page
// leaves the continuation total and a single page-number row empty.
// Statement of its own: the total is written and the page-number item gets
// a row per page, which numbers itself.
class CRvZAIPageCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvZAIPageCtrl(const CRvIdMap& map, int id, const int* reads, const RvZAIPages& pages)
        : CRvCalc(map), m_Pages(pages)
    {
        Register(id, reads);
        PageCountIDEntry(Id(m_Pages.pagesNeeded), kRvMaxPages);
    }

protected:
    int Calc() override
    {
        const int needed = CIDObject::zGetBCDValue(Id(m_Pages.pagesNeeded), 0).GetInt();
        const int numbers = Id(m_Pages.pageNumbers);
        if (m_Pages.firstSheet < 0) {
            const int last = CBrelIDHelper::GetLastPage(1, Id(m_Pages.pageRows), {Id(m_Pages.autoNumber)});
            const int n = std::max(needed, last);
            CIDObject::zSetBCDValue(Id(m_Pages.total), 0, CCmxIsValueBCD(n));
            CIDObject::zSetArraySize(numbers, n);
            return 1;
        }
        const int last = CBrelIDHelper::GetLastRecord(Id(m_Pages.pageRows), {Id(m_Pages.autoNumber)}) +
                         m_Pages.firstRowPage;
        if (needed > 1 || last > 1) {
            const int n = std::max(needed, last);
            CIDObject::zSetBCDValue(Id(m_Pages.firstSheet), 0, CCmxIsValueBCD(n));
            CIDObject::zSetBCDValue(Id(m_Pages.total), 0, CCmxIsValueBCD(n));
            CIDObject::zSetArraySize(numbers, n - 1);
            for (int i = 0; i < n - 1; ++i)
                CIDObject::zSetBCDValue(numbers, i, CCmxIsValueBCD(i + 2));
            return 1;
        }
        CIDObject::zSetBCDValue(Id(m_Pages.firstSheet), 0, CCmxIsValueBCD(1));
        CIDObject::zInitializeValue(Id(m_Pages.total), 0);
        CIDObject::zSetArraySize(numbers, 1);
        CIDObject::zInitializeValue(numbers, 0);
        return 1;
    }

private:
    RvZAIPages m_Pages;
};

// A page-number row of a statement of its own: its row index + 1.
class CRvZAIPageNumber : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    CRvZAIPageNumber(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD((GetIdx() < 0 ? 0 : GetIdx()) + 1);
        return 1;
    }
};
