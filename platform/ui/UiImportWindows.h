#pragma once
// The windows of an import as the common code sees them: the import dialog
// (a list of choices with a comment, a function button and a support link),
// the progress window (a message, optionally a progress bar) and the
// file-open dialog, plus enabling and raising a parent window. The real
// windows plug in their own CUiImportWindows; until one is installed the
// windowless one answers: every dialog is cancelled, the progress window
// takes every call and shows nothing. Tests install CUiScriptedImportWindows,
// which records what was asked and answers from its script.
//
// Header only, so that every library that needs the interfaces has them
// without another link step. User-interface thread only.

#include "platform/mfc/CString.h"
#include "platform/ui/UiHost.h"

#include <memory>
#include <string>
#include <vector>

struct UiImpExpRow {
    CString name;
    CString comment;
    long helpId = 0;
};

class CUiImpExpDialog {
public:
    virtual ~CUiImpExpDialog() = default;
    virtual void AddRow(const UiImpExpRow& row) = 0;
    // A function button; pressing it calls the function with the argument.
    virtual void AddFunctionButton(int number, const char* caption) = 0;
    virtual void SetSupportLink(const char* text, const char* address) = 0;
    // Shows the dialog; non-zero and chosen set (0-based row) when the user
    // confirmed, 0 when cancelled.
    virtual int Open(int mode, int& chosen, int bitmapId, const char* a, const char* b) = 0;
};

class CUiProcessingMsg {
public:
    virtual ~CUiProcessingMsg() = default;
    virtual void SetCaption(const char* caption) = 0;
    // mode 1: a message only; 2: a message and a progress bar.
    virtual void Start(int mode, int a, int b) = 0;
    virtual void End() = 0;
    virtual void Pause(int pause) = 0;
    virtual void Refresh() = 0;
    virtual void SetMessage(const char* text) = 0;
    // The progress bar; false when the window has none.
    virtual bool HasBar() const = 0;
    virtual void SetRange(int low, int high) = 0;
    virtual void SetPos(int pos) = 0;
    virtual void Step(int delta) = 0;
    virtual int GetPos() const = 0;
};

struct UiFileOpenRequest {
    UiWindowId owner = 0;
    CString defaultExtension;
    unsigned flags = 0;
    CString filter;
    CString title;
    CString initialFolder;
};

class CUiImportWindows {
public:
    virtual ~CUiImportWindows() = default;
    virtual std::unique_ptr<CUiImpExpDialog> CreateImpExpDialog();
    virtual std::unique_ptr<CUiProcessingMsg> CreateProcessingMsg();
    // Shows the file-open dialog: 1 and path set when a file was chosen.
    virtual int OpenFileDialog(const UiFileOpenRequest& request, CString& path)
    {
        (void)request;
        (void)path;
        return 0;
    }
    virtual void EnableWindow(UiWindowId window, bool enable)
    {
        (void)window;
        (void)enable;
    }
    virtual void BringToFront(UiWindowId window) { (void)window; }
    // The wait cursor on (true) or off.
    virtual void WaitCursor(bool on) { (void)on; }
};

// A progress window that remembers its state and shows nothing.
class CUiQuietProcessingMsg : public CUiProcessingMsg {
public:
    void SetCaption(const char* caption) override { m_caption = caption ? caption : ""; }
    void Start(int mode, int, int) override
    {
        m_mode = mode;
        m_running = true;
    }
    void End() override { m_running = false; }
    void Pause(int pause) override
    {
        m_paused = pause == 1;
        ++m_pauses;
    }
    void Refresh() override {}
    void SetMessage(const char* text) override { m_message = text ? text : ""; }
    bool HasBar() const override { return m_running && m_mode == 2; }
    void SetRange(int low, int high) override
    {
        m_low = low;
        m_high = high;
    }
    void SetPos(int pos) override { m_pos = pos; }
    void Step(int delta) override { m_pos += delta; }
    int GetPos() const override { return m_pos; }

    CString m_caption, m_message;
    int m_mode = 0, m_low = 0, m_high = 0, m_pos = 0, m_pauses = 0;
    bool m_running = false, m_paused = false;
};

// The windowless dialog: every Open is a cancel.
class CUiQuietImpExpDialog : public CUiImpExpDialog {
public:
    void AddRow(const UiImpExpRow&) override {}
    void AddFunctionButton(int, const char*) override {}
    void SetSupportLink(const char*, const char*) override {}
    int Open(int, int&, int, const char*, const char*) override { return 0; }
};

inline std::unique_ptr<CUiImpExpDialog> CUiImportWindows::CreateImpExpDialog()
{
    return std::make_unique<CUiQuietImpExpDialog>();
}
inline std::unique_ptr<CUiProcessingMsg> CUiImportWindows::CreateProcessingMsg()
{
    return std::make_unique<CUiQuietProcessingMsg>();
}

namespace uiimport_detail {
inline CUiImportWindows*& Installed()
{
    static CUiImportWindows* installed = nullptr;
    return installed;
}
}  // namespace uiimport_detail

// Installs the windows (not owned); null puts back the windowless ones.
inline void UiSetImportWindows(CUiImportWindows* windows) { uiimport_detail::Installed() = windows; }
inline CUiImportWindows& UiGetImportWindows()
{
    static CUiImportWindows windowless;
    CUiImportWindows* w = uiimport_detail::Installed();
    return w ? *w : windowless;
}

// Windows for tests: the import dialog records its rows, button and link and
// answers with the row set in chosen (-1 cancels); the file dialog answers
// with fileAnswer (empty cancels); enabling and raising are recorded.
class CUiScriptedImportWindows : public CUiImportWindows {
public:
    struct DialogLog {
        std::vector<UiImpExpRow> rows;
        std::vector<std::pair<int, std::string>> buttons;
        std::string linkText, linkAddress;
        int opened = 0;
    };
    int chosen = -1;
    CString fileAnswer;
    DialogLog dialog;
    std::vector<UiFileOpenRequest> fileRequests;
    std::vector<std::string> windowLog;             // "enable <id>", "disable <id>", "front <id>"
    // The state the last progress window was in when the import let it go.
    CUiQuietProcessingMsg lastProgress;
    bool noProgressWindow = false;

    std::unique_ptr<CUiImpExpDialog> CreateImpExpDialog() override
    {
        class Dialog : public CUiImpExpDialog {
        public:
            explicit Dialog(CUiScriptedImportWindows& o) : m_o(o) { m_o.dialog = DialogLog(); }
            void AddRow(const UiImpExpRow& row) override { m_o.dialog.rows.push_back(row); }
            void AddFunctionButton(int number, const char* caption) override
            {
                m_o.dialog.buttons.emplace_back(number, caption ? caption : "");
            }
            void SetSupportLink(const char* text, const char* address) override
            {
                m_o.dialog.linkText = text ? text : "";
                m_o.dialog.linkAddress = address ? address : "";
            }
            int Open(int, int& row, int, const char*, const char*) override
            {
                ++m_o.dialog.opened;
                if (m_o.chosen < 0 || m_o.chosen >= static_cast<int>(m_o.dialog.rows.size()))
                    return 0;
                row = m_o.chosen;
                return 1;
            }

        private:
            CUiScriptedImportWindows& m_o;
        };
        return std::make_unique<Dialog>(*this);
    }
    std::unique_ptr<CUiProcessingMsg> CreateProcessingMsg() override
    {
        if (noProgressWindow)
            return nullptr;
        // A window that leaves its state in lastProgress as it goes, so that a
        // test reads it after the import destroyed the window.
        class Progress : public CUiQuietProcessingMsg {
        public:
            explicit Progress(CUiQuietProcessingMsg& log) : m_log(log) {}
            ~Progress() override { m_log = *this; }

        private:
            CUiQuietProcessingMsg& m_log;
        };
        lastProgress = CUiQuietProcessingMsg();
        return std::make_unique<Progress>(lastProgress);
    }
    int OpenFileDialog(const UiFileOpenRequest& request, CString& path) override
    {
        fileRequests.push_back(request);
        if (fileAnswer.IsEmpty())
            return 0;
        path = fileAnswer;
        return 1;
    }
    void EnableWindow(UiWindowId window, bool enable) override
    {
        windowLog.push_back((enable ? "enable " : "disable ") + std::to_string(window));
    }
    void BringToFront(UiWindowId window) override { windowLog.push_back("front " + std::to_string(window)); }
};
