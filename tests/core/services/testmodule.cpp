#include "gamestatehandler.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

/// Keeps a list of the keys that it is told of, adds it to the answer for "keys", and consumes "secret".
class ListeningHandler final : public TGameStateHandler {
public:
    ~ListeningHandler() override
    {
        std::ofstream(m_userFolder + "farewell.txt", std::ios::app)
            << (m_finished ? "finished;" : "destroyed;");
    }

    bool SetState(const char* name, const char* value) override
    {
        const std::string_view key = name;
        m_keys.append(key).append(";");
        if (key == "userdatadir") {
            m_userFolder = value;
        }
        return key == "secret";
    }

    const char* GetState(const char* name, const char* current) override
    {
        const std::string_view key = name;
        m_answer = current;
        if (key == "keys") {
            m_answer += m_keys + "|";
        }
        return m_answer.c_str();
    }

    bool QueryJumpToMenu() override { return true; }

private:
    std::string m_userFolder;
    std::string m_keys;
    std::string m_answer;
};

} // namespace

TGameStateHandler* CreateHandler()
{
#ifdef DECLINING
    return nullptr;
#else
    return new ListeningHandler;
#endif
}

#ifndef INCOMPLETE
void DestroyHandler(TGameStateHandler* handler)
{
    delete handler;
}
#endif
