#pragma once
// Tests that make statement items through the kit's fixture and export them
// to a file as the link program does: a settings folder whose current folder
// holds a program folder with the program and its version file.

#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "link/CRvToKqExport.h"
#include "link/tests/LinkTestKit.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

class CExportFileTest : public kittest::CRvKitTest {
protected:
    void SetUp() override
    {
        CRvKitTest::SetUp();
        LinkInstallProgramFolder(m_settings);
    }

    // Makes the items, sets the inputs one by one, then answers the bytes of
    // the file the export writes.
    std::string ExportFile(const std::function<void()>& make, const std::vector<kittest::RvCell>& inputs)
    {
        RunOn(make, {{__LINE__, "the statements' inputs", inputs, {}}});
        const std::filesystem::path out = m_settings.Dir() / "out.XML";
        CRvToKqExport exporter;
        EXPECT_EQ(exporter.Export(out.c_str(), 3), 1);
        std::ifstream in(out, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    LinkSettingsFolder m_settings;
};

// Each tag is somewhere in the file.
inline void ExpectTags(const std::string& bytes, std::initializer_list<const char*> tags)
{
    for (const char* tag : tags)
        EXPECT_NE(bytes.find(tag), std::string::npos) << tag;
}
