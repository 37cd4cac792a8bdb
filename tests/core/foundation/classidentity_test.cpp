#include "core/foundation/animtask.h"
#include "core/foundation/assets/asset.h"
#include "core/foundation/clock.h"
#include "core/foundation/thread.h"
#include "core/script/script.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windows/windowscript.h"
#include "core/sound/soundmanager.h"
#include "core/sound/soundthread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace TF50 {
namespace {

// Subclasses without an identity of their own, so they answer as their nearest engine class.
class PlainTask final : public TTask {
public:
    bool Run() override { return true; }
};

class PlainThread final : public TThread {
    void Run(std::stop_token /*stop*/) override {}
};

const std::vector<TClassId> kEveryId = {
    TTask::ClassId(),  TAnimTask::ClassId(), TScript::ClassId(),      TWindowScript::ClassId(),
    TClock::ClassId(), TThread::ClassId(),   TSoundThread::ClassId(), TAsset::ClassId(),
};

/// Asks through the root, so only virtual dispatch can answer for the object's own class.
template <class Root>
void ExpectIdentity(const Root& object, const char* name, const std::vector<TClassId>& kinds)
{
    EXPECT_STREQ(object.GetClassName(), name);
    EXPECT_EQ(kinds.front()->name, std::string_view(name));
    for (const TClassId id : kEveryId) {
        const bool expected = std::ranges::find(kinds, id) != kinds.end();
        EXPECT_EQ(object.IsKindOf(id), expected) << name << " asked about " << id->name;
        EXPECT_EQ(object.IsKindOfClass(id), expected) << name << " asked about " << id->name;
    }
}

TEST(ClassIdentity, TasksClocksAndThreadsAnswerForTheirClassAndEachAncestorOnly)
{
    TWindowManager windows;
    TSoundManager sound{TSoundManager::Output::Manual};
    const PlainTask task;
    const TAnimTask animTask;
    const TScript script;
    const TWindowScript windowScript(windows);
    const auto clock = TClock::Create();
    const PlainThread thread;
    const TSoundThread soundThread(sound);

    const struct {
        const TTask& object;
        const char* name;
        std::vector<TClassId> kinds;
    } tasks[] = {
        {task, "TTask", {TTask::ClassId()}},
        {animTask, "TAnimTask", {TAnimTask::ClassId(), TTask::ClassId()}},
        {script, "TScript", {TScript::ClassId(), TAnimTask::ClassId(), TTask::ClassId()}},
        {windowScript,
         "TWindowScript",
         {TWindowScript::ClassId(), TScript::ClassId(), TAnimTask::ClassId(), TTask::ClassId()}},
    };
    for (const auto& [object, name, kinds] : tasks) {
        ExpectIdentity(object, name, kinds);
    }
    const struct {
        const TThread& object;
        const char* name;
        std::vector<TClassId> kinds;
    } threads[] = {
        {thread, "TThread", {TThread::ClassId()}},
        {soundThread, "TSoundThread", {TSoundThread::ClassId(), TThread::ClassId()}},
    };
    for (const auto& [object, name, kinds] : threads) {
        ExpectIdentity(object, name, kinds);
    }
    ExpectIdentity<TClock>(*clock, "TClock", {TClock::ClassId()});
}

TEST(KindCast, ReachesTheDerivedClassThroughABaseAndRefusesAnotherKind)
{
    auto script = std::make_shared<TScript>();
    auto animTask = std::make_shared<TAnimTask>();
    const std::shared_ptr<TTask> scriptAsTask = script;
    const std::shared_ptr<TTask> animAsTask = animTask;

    EXPECT_EQ(KindCast<TScript>(scriptAsTask.get()), script.get());
    EXPECT_EQ(KindCast<TAnimTask>(scriptAsTask.get()), script.get());
    EXPECT_EQ(KindCast<TTask>(scriptAsTask.get()), scriptAsTask.get());
    EXPECT_EQ(KindCast<TScript>(animAsTask.get()), nullptr);
    EXPECT_EQ(KindCast<TScript>(static_cast<const TTask*>(nullptr)), nullptr);

    EXPECT_EQ(KindCast<TScript>(scriptAsTask), script);
    EXPECT_EQ(KindCast<TScript>(animAsTask), nullptr);
    EXPECT_EQ(KindCast<TAnimTask>(std::as_const(animAsTask)), animTask);
}

} // namespace
} // namespace TF50
