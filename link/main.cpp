// Tavrix: the link program. Its arguments are joined with spaces back into the
// one command line that the calling program passed.
#include "link/CRvToKqApp.h"
#include "link/RvToKqParts.h"
#include "link/wx/RecordListView.h"
#include "platform/uiwx/WxApp.h"
#include "platform/uiwx/X11LinkedWindow.h"

#include <cstdio>
#include <string>

namespace {

// The installed program's parts with its windows.
class CWindowParts : public CRvToKqProgramParts {
public:
    std::unique_ptr<CRvRecordListDialog> CreateRecordList(int mode, std::uint64_t owner) override
    {
        return RvWxCreateRecordList(mode, owner);
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    if (!UiWxStart(argc, argv)) {
        // Without a display nothing can be shown, and a calling window could
        // not be told anything: a linked run ends silently, as with a calling
        // window that does not exist; a person starting the program is told.
        if (commandLine.empty())
            std::fprintf(stderr,
                         "Tavrix: no display. The link program shows windows; start it on an X display "
                         "(DISPLAY), for example under xvfb-run.\n");
        return commandLine.empty() ? 1 : 0;
    }
    std::unique_ptr<CLinkedWindowPort> port = UiX11CreateLinkedWindowPort();
    if (port)
        LinkedWindowSetPort(port.get());
    {
        CWindowParts parts;
        CRvToKqApp app(parts);
        app.Run(commandLine.c_str());
    }
    LinkedWindowSetPort(nullptr);
    UiWxStop();
    return 0;
}
