#include "core/foundation/thread.h"

#include "core/foundation/mutex.h"

#include <gtest/gtest.h>

#include <future>

namespace TF50::Test {
namespace {

class Sleeper : public TThread {
public:
    ~Sleeper() override { StopAndWait(); }

    uint32_t serial = 0;
    bool sleptThrough = true;

private:
    void Run(std::stop_token stop) override
    {
        serial = GetCurrentThreadSerial();
        sleptThrough = SleepUnlessStopped(stop, 3'600'000);
    }
};

TEST(Thread, StopsInTheMiddleOfASleep)
{
    Sleeper thread;
    thread.Start(ThreadPriority::BelowNormal);
    thread.StopAndWait();
    EXPECT_FALSE(thread.sleptThrough);
    EXPECT_NE(thread.serial, 0u);
    EXPECT_EQ(GetCurrentThreadSerial(), 0u);
}

TEST(Mutex, AdmitsItsHolderAgainAndTimesOutForOthers)
{
    TMutex mutex;
    const TMutexLock lock(mutex);
    ASSERT_TRUE(mutex.Lock(0));
    mutex.Unlock();
    EXPECT_FALSE(std::async(std::launch::async, [&] { return mutex.Lock(5); }).get());
}

} // namespace
} // namespace TF50::Test
