#include "core/foundation/stringtable.h"

#include "tests/support/mountedfolders.h"
#include "tests/support/packwriter.h"

#include <gmock/gmock.h>

namespace TF50::Test {
namespace {

std::string Row(const std::string& label, const std::string& text)
{
    return "<Row><Cell><Data>" + label + "</Data></Cell><Cell><Data>" + text + "</Data></Cell></Row>";
}

std::string Workbook(const std::string& rows)
{
    return "<Workbook><Styles/><Worksheet><Table><Column/>" + rows + "</Table></Worksheet></Workbook>";
}

class StringTable : public testing::Test, protected MountedFolders {
protected:
    TStringTable m_table;
};

TEST_F(StringTable, FillsPlaceholdersOnce)
{
    PutAsset("strings.xml", Workbook(Row("found", "%2 found %1, 100% &lt;b&gt;%5%6%")));
    m_table.Load();
    EXPECT_EQ(m_table.GetString("found", "a key", "Zoë %1"), "Zoë %1 found a key, 100% <b>%6%");

    EXPECT_EQ(m_table.Lookup("lost"), "#####");
    EXPECT_THAT(LogText(), testing::HasSubstr(" ##### : Missing string for label 'lost'"));
}

TEST_F(StringTable, ReadsWhatSpreadsheetProgramsWrite)
{
    PutAsset("strings.xml", Workbook(R"(
        <Row/>
        <Row><Cell><Data>rich</Data></Cell><Cell><ss:Data>un<B>even</B></ss:Data></Cell></Row>
        <Row><Cell><Data>blank</Data></Cell><Cell ss:Index="3"><Data>a remark</Data></Cell></Row>)"));
    m_table.Load();
    EXPECT_EQ(m_table.GetString("rich"), "uneven");
    EXPECT_EQ(m_table.GetString("blank"), "");
}

TEST_F(StringTable, DataFoldersOverrideTheGameTexts)
{
    PutAsset("strings.xml",
             MakeCompressedXml(Workbook(Row("a", "game") + Row("b", "game") + Row("c", "game"))));
    Put("common/strings_all.xml", Workbook(Row("b", "common") + Row("c", "common")));
    Put("user/Strings_mine.XML", Workbook(Row("c", "user")));
    Put("user/other.xml", Workbook(Row("a", "other")));
    Put("user/strings_torn.xml", "<Workbook>" + Row("a", "torn"));
    m_table.Load();
    EXPECT_EQ(m_table.GetString("a"), "game");
    EXPECT_EQ(m_table.GetString("b"), "common");
    EXPECT_EQ(m_table.GetString("c"), "user");
    EXPECT_THAT(LogText(), testing::HasSubstr("strings_torn.xml is damaged"));
}

} // namespace
} // namespace TF50::Test
