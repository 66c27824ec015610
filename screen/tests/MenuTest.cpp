// The frame's owner-drawn menus: the picture store and the frame's menu
// entries, item sizes, drawing plans and the picture operations.

#include "screen/tests/ScreenKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A resource folder with bitmap files the scripted decoder reads: a file
// holding "bad" does not decode; any other gives a 16 by 16 picture of the
// colour written in it.
class CMenuResources {
public:
    CMenuResources()
        : m_dir(std::filesystem::temp_directory_path() / ("vanta-menus-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_dir);
        ViewSetResourceFolders({m_dir.string()});
        ViewSetPictureDecoder([](const std::string& path, ViewPicture& picture) {
            std::ifstream in(path);
            std::string word;
            in >> word;
            if (word == "bad")
                return false;
            picture.width = picture.height = 16;
            picture.pixels.assign(256, static_cast<std::uint32_t>(std::stoul(word, nullptr, 16)));
            return true;
        });
        CBrelMenuBitmap::Get().RemoveAllBitmaps();
    }
    ~CMenuResources()
    {
        CBrelMenuBitmap::Get().RemoveAllBitmaps();
        ViewSetPictureDecoder(nullptr);
        ViewSetResourceFolders({});
        std::filesystem::remove_all(m_dir);
    }
    void Write(const std::string& name, const char8_t* text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << reinterpret_cast<const char*>(text);
    }

private:
    std::filesystem::path m_dir;
};

CArray<TMenuData> Data(std::initializer_list<TMenuData> list)
{
    CArray<TMenuData> out;
    for (const TMenuData& d : list)
        out.Add(d);
    return out;
}

// Notes every item drawing it is handed.
class CRecordingPainter : public CViewMenuPainter {
public:
    void Paint(const ViewMenuPaint& p, const ViewPicture* picture, const CString& l, const CString& a) override
    {
        plan = p;
        shown = picture;
        label = l;
        accel = a;
        ++paints;
    }
    ViewMenuColors Colors() override { return colors; }
    ViewMenuColors colors;
    ViewMenuPaint plan;
    const ViewPicture* shown = nullptr;
    CString label, accel;
    int paints = 0;
};

}  // namespace

TEST(HvMenuPictures, SetMenuExAddsPicturesInOrderAndStopsAtTheFirstFailure)
{
    CMenuResources res;
    res.Write("bitmap-300.png", u8"FF0000");
    res.Write("bitmap-301.png", u8"00FF00");
    res.Write("bitmap-302.png", u8"0000FF");
    res.Write("bitmap-303.png", u8"bad");
    res.Write("bitmap-400.png", u8"123456");
    res.Write("bitmap-401.png", u8"654321");
    const struct {
        int line;
        std::vector<TMenuData> data;
        int answer;
        int kept;  // pictures kept afterwards
    } cases[] = {
        {__LINE__, {{0x8001, 300}, {0x8002, 301}, {0x8001, 302}}, 0, 2},
        {__LINE__, {{0x8001, 300}, {0x8002, 303}, {0x8003, 301}}, 0, 1},  // does not decode
        {__LINE__, {{0x8001, 300}, {0x8002, 999}, {0x8003, 301}}, 0, 1},  // no such file
        {__LINE__, {}, 0, 0},
        {__LINE__, {{0x8001, 300}, {0x8002, 301}}, 1, 2},
    };
    for (const auto& c : cases) {
        CTestApp app;
        CHvFrame frame("G", "P");
        CArray<TMenuData> data;
        for (const TMenuData& d : c.data)
            data.Add(d);
        EXPECT_EQ(c.answer, frame.SetMenuEx(1, nullptr, data, 0)) << c.line;
        EXPECT_EQ(c.kept, CBrelMenuBitmap::Get().GetBitmapCount()) << c.line;
        if (c.kept > 0) {
            ASSERT_NE(nullptr, CBrelMenuBitmap::Get().FindBitmap(0x8001)) << c.line;
            EXPECT_EQ(0xFF0000u, CBrelMenuBitmap::Get().FindBitmap(0x8001)->At(0, 0)) << c.line;
        }
        frame.RemoveMenuEx(nullptr);
        EXPECT_EQ(0, CBrelMenuBitmap::Get().GetBitmapCount()) << c.line;
    }
    // The check-mark bitmap is replaced by the next non-zero ID and stays
    // through RemoveMenuEx.
    CTestApp app;
    CHvFrame frame("G", "P");
    frame.SetMenuEx(1, nullptr, Data({{0x8001, 300}}), 400);
    ASSERT_NE(nullptr, CBrelMenuBitmap::Get().GetCheckBitmap());
    EXPECT_EQ(0x123456u, CBrelMenuBitmap::Get().GetCheckBitmap()->At(3, 3));
    frame.RemoveMenuEx(&frame);
    EXPECT_EQ(0, CBrelMenuBitmap::Get().GetBitmapCount());
    EXPECT_EQ(0x123456u, CBrelMenuBitmap::Get().GetCheckBitmap()->At(3, 3));
    frame.SetMenuEx(1, nullptr, Data({}), 0);  // 0 keeps it
    EXPECT_EQ(0x123456u, CBrelMenuBitmap::Get().GetCheckBitmap()->At(3, 3));
    frame.SetMenuEx(1, nullptr, Data({}), 401);
    EXPECT_EQ(0x654321u, CBrelMenuBitmap::Get().GetCheckBitmap()->At(3, 3));
}

TEST(HvMenuPictures, TheMenuResourceBecomesTheWindowsMenu)
{
    CMenuResources res;
    res.Write("menu-1.menu", u8"# the demo's menu\n"
                             u8"popup \"ファイル(&F)\"\n"
                             u8"  item 0x8001 \"終了(&X)\\tCtrl+Q\"\n"
                             u8"  separator\n"
                             u8"  popup \"表示\"\n"
                             u8"    item 32784 \"拡大\"\n"
                             u8"  end\n"
                             u8"end\n");
    res.Write("menu-2.menu", u8"popup \"x\"\nitem 0x8001 \"a\"\n");  // no end
    res.Write("menu-3.menu", u8"item 0 \"a\"\n");                      // no command 0
    CTestApp app;
    CHvFrame frame("G", "P");
    CMenu before;
    before.AppendMenu(MF_STRING, 5, "old");
    frame.SetMenu(&before);
    frame.SetMenuEx(1, &frame, Data({}), 0);
    EXPECT_EQ(&frame.GetMenuEx(), frame.GetMenu());
    EXPECT_EQ(0u, before.GetMenuItemCount());  // the remembered menu is destroyed
    CBrelMenuEx& menu = frame.GetMenuEx();
    ASSERT_EQ(1u, menu.GetMenuItemCount());
    CString text;
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(CString("ファイル(&F)"), text);
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(nullptr, file);
    const struct {
        int line;
        int pos;
        UINT id;
        const char* text;
    } items[] = {
        {__LINE__, 0, 0x8001, "終了(&X)\tCtrl+Q"},
        {__LINE__, 1, 0, ""},
        {__LINE__, 2, static_cast<UINT>(-1), "表示"},
    };
    for (const auto& i : items) {
        EXPECT_EQ(i.id, file->GetMenuItemID(i.pos)) << i.line;
        file->GetMenuString(static_cast<UINT>(i.pos), text, MF_BYPOSITION);
        EXPECT_EQ(CString(i.text), text) << i.line;
    }
    EXPECT_EQ(0x8010u, file->GetSubMenu(2)->GetMenuItemID(0));
    // Malformed resources leave the menu empty.
    for (UINT id : {2u, 3u, 4u}) {
        EXPECT_EQ(0, menu.LoadMenu(id)) << id;
        EXPECT_EQ(0u, menu.GetMenuItemCount()) << id;
    }
    frame.SetMenuEx(1, &frame, Data({}), 0);
    frame.RemoveMenuEx(&frame);
    EXPECT_EQ(nullptr, frame.GetMenu());
    EXPECT_EQ(0u, menu.GetMenuItemCount());
}

TEST(HvMenuItems, MeasureWithTheMenuFont)
{
    // Scripted sizes: "L50" 50 by 12, "A30" 30 by 12, "H24" 50 by 24.
    ViewSetTextMeasure([](const CString& text, int) {
        if (text == "L50")
            return ViewTextSize{50, 12};
        if (text == "A30")
            return ViewTextSize{30, 12};
        if (text == "H24")
            return ViewTextSize{50, 24};
        return ViewTextSize{0, 0};
    });
    CTestApp app;
    CHvFrame frame("G", "P");
    CBrelMenuEx& menu = frame.GetMenuEx();
    menu.AppendMenu(MF_STRING, 0x8001, "L50");
    menu.AppendMenu(MF_STRING, 0x8002, "L50\tA30");
    menu.AppendMenu(MF_STRING, 0x8003, "H24");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 0x8004, "H24\tA30");
    const struct {
        int line;
        UINT id;
        UINT width, height;
    } cases[] = {
        {__LINE__, 0x8001, 90, 20},
        {__LINE__, 0x8002, 136, 20},
        {__LINE__, 0x8003, 90, 26},
        {__LINE__, 0, 26, 8},
        {__LINE__, 0x8004, 136, 26},
    };
    for (const auto& c : cases) {
        MEASUREITEMSTRUCT m;
        m.itemID = c.id;
        frame.OnMeasureItem(0, &m);
        EXPECT_EQ(c.width, m.itemWidth) << c.line;
        EXPECT_EQ(c.height, m.itemHeight) << c.line;
    }
    // Another control type is not the menu's.
    MEASUREITEMSTRUCT other;
    other.CtlType = 4;
    other.itemID = 0x8001;
    frame.OnMeasureItem(0, &other);
    EXPECT_EQ(0u, other.itemWidth);
    // Without the window layer a text measures 6 by 12 per byte; a text
    // longer than 255 bytes is cut: 255 * 6 + 40.
    ViewSetTextMeasure(nullptr);
    menu.AppendMenu(MF_STRING, 0x8005, std::string(300, 'x').c_str());
    MEASUREITEMSTRUCT m;
    m.itemID = 0x8005;
    frame.OnMeasureItem(0, &m);
    EXPECT_EQ(1570u, m.itemWidth);
    EXPECT_EQ(20u, m.itemHeight);
    CString label, accel;
    int tab = 0;
    ViewSplitMenuText(CString((std::string(254, 'x') + "\tCtrl").c_str()), label, accel, tab);
    EXPECT_EQ(254, label.GetLength());
    EXPECT_EQ(1, tab);
    EXPECT_EQ(CString(), accel);  // the tab is the 255th byte
}

TEST(HvMenuItems, DrawingPlans)
{
    ViewMenuColors colors;
    colors.menu = 0xE0E0E0;
    colors.highlight = 0x0000A0;
    colors.menuText = 0x102030;
    colors.grayText = 0x808080;
    colors.btnShadow = 0x404040;
    colors.btnHighlight = 0xF0F0F0;
    const ViewRect r{0, 40, 200, 20};
    enum { SEP = 1, SEL = 2, CHK = 4, GRAY = 8, PIC = 16, CMARK = 32, FOCUSONLY = 64 };
    const struct {
        int line;
        int flags;
        int highlight;
        ViewRect bar;
        std::uint32_t text;
        int picture;
        int disabled;
        int frame;
        std::uint32_t frameTopLeft;
        int emboss;
    } cases[] = {
        {__LINE__, 0, 0, {}, 0x102030, 0, 0, 0, 0, 0},
        {__LINE__, SEL, 1, {2, 40, 196, 20}, 0xEFDFCF, 0, 0, 0, 0, 0},
        {__LINE__, SEL | FOCUSONLY, 0, {}, 0x102030, 0, 0, 0, 0, 0},
        // Checked with neither picture nor check mark: nothing drawn, the
        // bar still from left + 22.
        {__LINE__, SEL | CHK, 1, {22, 40, 176, 20}, 0xEFDFCF, 0, 0, 0, 0, 0},
        {__LINE__, GRAY, 0, {}, 0x808080, 0, 0, 0, 0, 1},
        {__LINE__, GRAY | SEL, 1, {2, 40, 196, 20}, 0x808080, 0, 0, 0, 0, 0},
        {__LINE__, PIC, 0, {}, 0x102030, 1, 0, 0, 0, 0},
        {__LINE__, PIC | SEL, 1, {22, 40, 176, 20}, 0xEFDFCF, 1, 0, 2, 0xF0F0F0, 0},
        {__LINE__, PIC | CHK, 0, {}, 0x102030, 1, 0, 1, 0x404040, 0},
        {__LINE__, PIC | CHK | SEL | GRAY, 1, {22, 40, 176, 20}, 0x808080, 1, 1, 1, 0x404040, 0},
        {__LINE__, PIC | SEL | GRAY, 1, {22, 40, 176, 20}, 0x808080, 1, 1, 0, 0, 0},
        {__LINE__, CHK | CMARK, 0, {}, 0x102030, 2, 0, 0, 0, 0},
        {__LINE__, CHK | CMARK | GRAY, 0, {}, 0x808080, 2, 1, 0, 0, 1},
        {__LINE__, CMARK, 0, {}, 0x102030, 0, 0, 0, 0, 0},  // not checked
    };
    for (const auto& c : cases) {
        ViewMenuItemState s;
        s.selected = (c.flags & SEL) != 0;
        s.checked = (c.flags & CHK) != 0;
        s.grayed = (c.flags & GRAY) != 0;
        s.hasPicture = (c.flags & PIC) != 0;
        s.hasCheckBitmap = (c.flags & CMARK) != 0;
        s.action = (c.flags & FOCUSONLY) ? VIEW_ODA_FOCUS : VIEW_ODA_DRAWENTIRE;
        const ViewMenuPaint p = ViewPlanMenuItem(r, s, colors);
        EXPECT_EQ(r, p.fill) << c.line;
        EXPECT_EQ(0, p.separator) << c.line;
        EXPECT_EQ(c.highlight, p.highlight) << c.line;
        if (c.highlight) {
            EXPECT_EQ(c.bar, p.bar) << c.line;
        }
        EXPECT_EQ(c.text, p.textColor) << c.line;
        EXPECT_EQ(c.picture, p.picture) << c.line;
        if (c.picture) {
            EXPECT_EQ(c.disabled, p.pictureDisabled) << c.line;
            EXPECT_EQ(4, p.pictureX) << c.line;
            EXPECT_EQ(42, p.pictureY) << c.line;
        }
        EXPECT_EQ(c.frame, p.frame) << c.line;
        if (c.frame) {
            EXPECT_EQ((ViewRect{2, 40, 20, 20}), p.frameRect) << c.line;
            EXPECT_EQ(c.frameTopLeft, p.frameTopLeft) << c.line;
        }
        EXPECT_EQ((ViewRect{24, 40, 156, 20}), p.textRect) << c.line;
        EXPECT_EQ(c.emboss, p.emboss) << c.line;
        if (c.emboss) {
            EXPECT_EQ((ViewRect{25, 41, 156, 20}), p.embossRect) << c.line;
        }
    }
    ViewMenuItemState sep;
    sep.separator = 1;
    sep.selected = 1;
    const ViewMenuPaint p = ViewPlanMenuItem(r, sep, colors);
    EXPECT_EQ(1, p.separator);
    EXPECT_EQ((ViewRect{4, 44, 193, 1}), p.etched);
    EXPECT_EQ(0, p.highlight);
}

// The frame hands a menu item's plan, picture and texts to the painter.
TEST(HvMenuItems, TheFrameDrawsItsItems)
{
    CMenuResources res;
    res.Write("bitmap-300.png", u8"00FF00");
    res.Write("bitmap-301.png", u8"0000FF");
    CTestApp app;
    CHvFrame frame("G", "P");
    frame.SetMenuEx(1, nullptr, Data({{0x8001, 300}}), 301);
    CBrelMenuEx& menu = frame.GetMenuEx();
    menu.AppendMenu(MF_STRING, 0x8001, "終了\tCtrl+Q");
    menu.AppendMenu(MF_STRING, 0x8002, "拡大");
    CRecordingPainter painter;
    const struct {
        int line;
        UINT id;
        int checked;
        int picture;
        std::uint32_t pixel;  // of the picture handed over
        const char* label;
        const char* accel;
    } cases[] = {
        {__LINE__, 0x8001, 0, 1, 0x00FF00, "終了", "Ctrl+Q"},
        {__LINE__, 0x8002, 1, 2, 0x0000FF, "拡大", ""},
        {__LINE__, 0x8002, 0, 0, 0, "拡大", ""},
    };
    for (const auto& c : cases) {
        DRAWITEMSTRUCT d;
        d.itemID = c.id;
        d.checked = c.checked;
        d.rcItem = ViewRect{0, 0, 150, 20};
        d.painter = &painter;
        frame.OnDrawItem(0, &d);
        EXPECT_EQ(c.picture, painter.plan.picture) << c.line;
        if (c.picture) {
            ASSERT_NE(nullptr, painter.shown) << c.line;
            EXPECT_EQ(c.pixel, painter.shown->At(15, 15)) << c.line;
        } else {
            EXPECT_EQ(nullptr, painter.shown) << c.line;
        }
        EXPECT_EQ(CString(c.label), painter.label) << c.line;
        EXPECT_EQ(CString(c.accel), painter.accel) << c.line;
    }
    DRAWITEMSTRUCT button;
    button.CtlType = 4;
    button.painter = &painter;
    const int before = painter.paints;
    frame.OnDrawItem(0, &button);
    EXPECT_EQ(before, painter.paints);
}

TEST(HvMenuItems, PictureOperations)
{
    // A 16 by 16 picture, transparent but for a red pixel at (1, 0) and a
    // white one at (15, 15).
    ViewPicture pic;
    pic.width = pic.height = 16;
    pic.pixels.assign(256, 0xFF00FF);
    pic.At(1, 0) = 0xFF0000;
    pic.At(15, 15) = 0xFFFFFF;
    const std::vector<std::uint8_t> mask = ViewPictureMask(pic, 0xFF00FF);
    EXPECT_EQ(1, mask[0]);
    EXPECT_EQ(0, mask[1]);
    EXPECT_EQ(0, mask[255]);
    const struct {
        int line;
        int disabled;
        int x, y;        // where the picture is laid
        int px, py;      // a pixel of the target
        std::uint32_t expected;
    } cases[] = {
        {__LINE__, 0, 2, 3, 2, 3, 0x123456},  // transparent: the background stays
        {__LINE__, 0, 2, 3, 3, 3, 0xFF0000},
        {__LINE__, 0, 2, 3, 17, 18, 0xFFFFFF},
        {__LINE__, 1, 2, 3, 2, 3, 0x123456},
        {__LINE__, 1, 2, 3, 3, 3, 0x7F7F7F},
        {__LINE__, 1, 2, 3, 17, 18, 0x7F7F7F},
        // Laid at the edge: what falls outside the target is left out.
        {__LINE__, 0, 18, -0, 19, 0, 0xFF0000},
        {__LINE__, 1, -1, -15, 0, 0, 0x123456},
        {__LINE__, 1, -1, -15, 14, 0, 0x7F7F7F},
    };
    for (const auto& c : cases) {
        ViewPicture target;
        target.width = target.height = 20;
        target.pixels.assign(400, 0x123456);
        if (c.disabled)
            CBrelMenuBitmap::Get().DrawDisabledBitmap(target, c.x, c.y, &pic);
        else
            CBrelMenuBitmap::Get().DrawBitmap(target, c.x, c.y, &pic);
        EXPECT_EQ(c.expected, target.At(c.px, c.py)) << c.line;
    }
}

// A popup opens: every item owner-drawn, and only the commands 0x8000 to
// 0xDFFF get their states from the maps.
TEST(HvMenuPopup, OwnerDrawAndStatesOfTheFramesCommands)
{
    CTestApp app;
    CHvFrame frame("G", "P");
    app.m_pMainWnd = &frame;
    CMenu sub;
    CMenu popup;
    popup.AppendMenu(MF_STRING, 0x7FFF, "a");
    popup.AppendMenu(MF_STRING, 0x8000, "b");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, 0xDFFF, "c");
    popup.AppendMenu(MF_STRING, 0xE000, "d");
    popup.AppendPopup(&sub, "e");
    frame.OnInitMenuPopup(&popup, 0, TRUE);  // the system menu: nothing
    EXPECT_TRUE(popup.GetViewCalls().empty());
    EXPECT_EQ(0, popup.IsOwnerDraw(0, MF_BYPOSITION));
    frame.OnInitMenuPopup(&popup, 0, FALSE);
    std::vector<long> enabled;
    for (const CViewCall& call : popup.GetViewCalls())
        if (call.name == "EnableMenuItem")
            enabled.push_back(call.args[0]);
    EXPECT_EQ((std::vector<long>{0x8000, 0xDFFF}), enabled);
    for (UINT pos = 0; pos < 6; ++pos)
        EXPECT_EQ(1, popup.IsOwnerDraw(pos, MF_BYPOSITION)) << pos;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&popup), popup.GetItemData(2, MF_BYPOSITION));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&popup), popup.GetItemData(5, MF_BYPOSITION));
    EXPECT_EQ(0u, popup.GetItemData(1, MF_BYPOSITION));
    app.m_pMainWnd = nullptr;
}
