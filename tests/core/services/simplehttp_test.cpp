#include "core/services/simplehttp.h"

#include "tests/core/services/loopbackserver.h"
#include "tests/support/mountedfolders.h"

#include <gmock/gmock.h>

namespace TF50::Test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SimpleHttp : public testing::Test {
protected:
    HttpStatus Perform(uint32_t options = HttpOption::kNoCache)
    {
        m_http.Start(options);
        WaitUntil([this] { return m_http.GetStatus() != HttpStatus::Running; });
        return m_http.GetStatus();
    }

    HttpStatus Download(const std::string& url, const TString& file = "user:reply.txt")
    {
        m_http.SetRequest(url, HttpMethod::Get, file);
        return Perform();
    }

    MountedFolders m_folders;
    TSimpleHttp m_http;
};

TEST(UrlEncode, ReplacesOnlyTheReservedPunctuation)
{
    EXPECT_EQ(UrlEncode(" \"#$%&=?+,/:;<>}@[\\]^`{|"),
              "%20%22%23%24%25%26%3D%3F%2B%2C%2F%3A%3B%3C%3E%7D%40%5B%5C%5D%5E%60%7B%7C");
    EXPECT_EQ(UrlEncode("aZ9-_.!~*'()\r\né"), "aZ9-_.!~*'()\r\né");
}

TEST_F(SimpleHttp, SendsFieldsInTheQueryOrTheBody)
{
    const LoopbackServer server;
    server.SetReply("thanks");
    for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Post}) {
        m_http.SetRequest("http://" + server.Site() + "/form", method);
        m_http.AddFormField("a", "1");
        m_http.AddFormField("b", "x y");
        EXPECT_EQ(Perform(), HttpStatus::Done);
        EXPECT_EQ(m_http.GetReply(), "thanks");
    }
    EXPECT_THAT(server.Requests(),
                ElementsAre("GET /form?a=1&b=x%20y\nUser-Agent: Corvane\n\n",
                            "POST /form\nUser-Agent: Corvane\n"
                            "Content-Type: application/x-www-form-urlencoded\n\na=1&b=x%20y"));
}

TEST_F(SimpleHttp, WritesAnyReplyWholeToTheOutputFile)
{
    const LoopbackServer server;
    const struct {
        std::string path, reply;
    } cases[] = {
        {"/", std::string(100'000, 'x')}, {"/missing", "an error page"}, {"/redirect?/", "moved"}, {"/", ""}};
    for (const auto& [path, reply] : cases) {
        server.SetReply(reply);
        EXPECT_EQ(Download("http://" + server.Site() + path), HttpStatus::Done) << path;
        EXPECT_TRUE(m_folders.Get("user/reply.txt") == reply) << path;
    }
    server.SetReply("text");
    EXPECT_EQ(Download("http://" + server.Site(), "::readonly.txt"), HttpStatus::CannotWrite);
}

TEST_F(SimpleHttp, SpeaksNothingButHttpAndKeepsTheOldFileOnFailure)
{
    const LoopbackServer server;
    m_folders.Put("desktop/private.txt", "private");
    m_folders.Put("user/reply.txt", "old");
    const std::string local = "file://" + m_folders.Path("desktop/private.txt").string();
    for (const std::string& url : {local, "http://" + server.Site() + "/redirect?" + local}) {
        EXPECT_EQ(Download(url), HttpStatus::Failed) << url;
        EXPECT_EQ(m_folders.Get("user/reply.txt"), "old");
    }
    EXPECT_THAT(m_folders.LogText(), HasSubstr("Error creating connection (InternetOpenUrl) "));
}

TEST_F(SimpleHttp, RefusesAnUntrustedCertificateWhateverTheOptions)
{
    const LoopbackServer server("secure");
    for (const uint32_t options : {0u, HttpOption::kAllowNameMismatch}) {
        m_http.SetRequest("https://" + server.Site(), HttpMethod::Post);
        EXPECT_EQ(Perform(options), HttpStatus::Failed);
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
    // 60 is libcurl's code for a certificate that fails verification.
    EXPECT_THAT(m_folders.LogText(),
                testing::MatchesRegex("(.*Error creating connection \\(HTTPS\\) 60\n){2}"));
}

TEST_F(SimpleHttp, AbandonsARunningRequestQuietly)
{
    const LoopbackServer server("silent");
    EXPECT_EQ(m_http.GetStatus(), HttpStatus::Failed);
    m_http.SetRequest("http://" + server.Site(), HttpMethod::Get);
    m_http.Start(0);
    EXPECT_EQ(m_http.GetStatus(), HttpStatus::Running);

    m_http.SetRequest("http://" + server.Site(), HttpMethod::Get);
    EXPECT_EQ(m_http.GetStatus(), HttpStatus::Failed);
    EXPECT_EQ(m_folders.LogText(), "");
}

} // namespace
} // namespace TF50::Test
