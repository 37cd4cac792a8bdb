#include "core/foundation/files/xmldocument.h"

#include "core/foundation/files/file.h"
#include "core/foundation/settings.h"
#include "core/foundation/settingsxml.h"
#include "tests/support/mountedfolders.h"
#include "tests/support/packwriter.h"

#include <gmock/gmock.h>

namespace TF50::Test {
namespace {

class Xml : public testing::Test, protected MountedFolders {};

TEST_F(Xml, LoadsPlainCompressedAndPrintedDocuments)
{
    const std::string text =
        "<r>" + std::string(50000, ' ') + "<a n='1'>  two\n words </a><b/><a n='2'/></r>";
    PutAsset("plain.xml", text);
    PutAsset("compressed.xml", MakeCompressedXml(text));

    TiXmlDocument document;
    document.LoadFile("plain.xml");
    EXPECT_TRUE(document.Print(*OpenFile("user:printed.xml", FileMode::Write)));

    for (const char* name : {"plain.xml", "compressed.xml", "user:printed.xml"}) {
        ASSERT_TRUE(document.LoadFile(name)) << name;
        const auto found = ChildElements(document.RootElement(), "a");
        ASSERT_EQ(found.size(), 2u);
        EXPECT_STREQ(found[0]->GetText(), "two words");
        EXPECT_EQ(found[1]->IntAttribute("n"), 2);
    }
}

TEST_F(Xml, LogsDamageAndStaysEmpty)
{
    const std::string sound = MakeCompressedXml("<root>text</root>");
    const std::string damaged[] = {
        "",
        "<root><open></root>",
        "<!-- no element -->",
        "ZXML",
        sound.substr(0, sound.size() - 1),
        std::string(sound).replace(4, 4, "\xff\xff\xff\xff"),
        std::string(sound).replace(8, 4, "\xff\xff\xff\xff"),
        std::string(sound).replace(8, 1, "\x01"),
        std::string(sound).replace(16, 3, "bad"),
    };
    for (const std::string& bytes : damaged) {
        PutAsset("a.xml", bytes);
        const size_t logSize = LogText().size();
        TiXmlDocument document;
        EXPECT_FALSE(document.LoadFile("a.xml")) << testing::PrintToString(bytes);
        EXPECT_EQ(document.FirstChild(), nullptr);
        EXPECT_THAT(LogText().substr(logSize), testing::HasSubstr("a.xml is damaged"));
    }
}

TEST_F(Xml, SettingsFileFillsTheSettings)
{
    SetSetting("nojit", "1");
    LoadSettingsXml();
    EXPECT_EQ(GetSetting("nojit"), "1");
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), Path("program")));

    PutAsset("settings.xml", "<settings><site>example.org</site><nojit/></settings>");
    LoadSettingsXml();
    EXPECT_EQ(GetSetting("site"), "example.org");
    EXPECT_EQ(GetSetting("nojit", "absent"), "");
}

} // namespace
} // namespace TF50::Test
