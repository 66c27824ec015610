// Tavrix: the link program. Its arguments are joined with spaces back into the
// one command line that the calling program passed.
#include "link/CRvToKqApp.h"
#include "link/RvToKqParts.h"
#include "link/wx/FolderPicker.h"
#include "link/wx/WindowParts.h"
#include "platform/text/Locale.h"
#include "platform/uiwx/WxApp.h"
#include "platform/uiwx/WxUiHost.h"
#include "platform/uiwx/X11LinkedWindow.h"
#include "values/version/GrauderClass.h"
#include "values/version/VerlCommandLine.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kUsage[] =
    "usage: Tavrix [window,message,wParam,path]\n"
    "       Tavrix --check | --help | --version\n"
    "\n"
    "Writes the business, real-estate and agricultural figures of one return as\n"
    "an XML file for the consumption-tax application.\n"
    "  (no argument)               stand-alone: choose a record, then the file\n"
    "  window,message,wParam,path  linked: started by the calling program, whose\n"
    "                              window is told the result\n"
    "  --check    reads the item map of the data model, without a display\n"
    "  --help     shows this text\n"
    "  --version  shows the product version\n";

// The data model started on the program's item map and stopped again: the
// installed program finds its libraries and its data files.
int CheckItemMap()
{
    const CString map = RvGetDataFolder() + "Rv52Data.map";
    CRvToKqEntryPoints model;
    if (!model.ComponentInitialize(0, map)) {
        std::fprintf(stderr, "Tavrix: the item map %s cannot be read: %s\n", TextForUser(map.GetString()).c_str(),
                     TextForUser(CommCreateErrorInfo().message.GetString()).c_str());
        return 1;
    }
    model.ComponentUninitialize();
    std::printf("Tavrix: the item map %s is read\n", TextForUser(map.GetString()).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The user's language for the C library's reasons, and the character set
    // of the lines written to the error stream.
    TextUseUserLocale();
    // The program's own options; no command line of the calling program
    // starts with "--".
    const int answered = VerlAnswerStandardOption(argc, argv, "Tavrix", kUsage);
    if (answered >= 0)
        return answered;
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0)
        return CheckItemMap();
    // Any other option is one this program does not know, not a command
    // line of a calling program.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--", 2) == 0) {
            std::fprintf(stderr, "Tavrix: unknown option \"%s\"\n%s", argv[i], kUsage);
            return 2;
        }
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    // A command line that is refused ends the program before any window or
    // display is needed, with a word and a failure status.
    {
        CRvKqCmdParams params;
        int mode = 0;
        std::string why;
        if (!ParseCommandLine(commandLine.c_str(), params, mode, &why)) {
            std::fprintf(stderr, "Tavrix: %s\nusage: Tavrix [window,message,wParam,path]\n", TextForUser(why).c_str());
            return 2;
        }
    }
    if (!UiWxStart(argc, argv)) {
        // Without a display nothing can be shown, and a calling window could
        // not be told anything: the run ends with a word and a failure status.
        std::fprintf(stderr,
                     "Tavrix: no display. The link program shows windows; start it on an X display "
                     "(DISPLAY), for example under xvfb-run.\n");
        return 1;
    }
    std::unique_ptr<CLinkedWindowPort> port = UiX11CreateLinkedWindowPort();
    if (port)
        LinkedWindowSetPort(port.get());
    // Message boxes of the record check and the filter dialog.
    CUiWxHost host;
    UiSetHost(&host);
    // The data model's folder choice through the toolkit's directory dialog.
    CRvWxFolderPicker folderPicker;
    RvxSetFolderPicker(&folderPicker);
    int status = 0;
    {
        CRvWxProgramParts parts;
        CRvToKqApp app(parts);
        const int result = app.Run(commandLine.c_str());
        if (result == 2)
            status = 2;  // not written: whoever started the program learns it too
        if (result == -1) {
            // A command line (or calling window) that is refused: no window
            // and nothing posted, but a word and a failure status for whoever
            // started the program.
            std::fprintf(stderr, "Tavrix: %s\nusage: Tavrix [window,message,wParam,path]\n",
                         TextForUser(app.Refusal()).c_str());
            status = 2;
        }
    }
    RvxSetFolderPicker(nullptr);
    UiSetHost(nullptr);
    LinkedWindowSetPort(nullptr);
    UiWxStop();
    return status;
}
