#include "core/foundation/assets/assetmanager.h"

#include "core/foundation/assets/loader.h"
#include "tests/support/mountedfolders.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace TF50::Test {
namespace {

/// An asset that counts its loads, and whose content is an asset of any name.
class Probe : public TAsset {
    TF50_CLASS(Probe, TAsset);

    explicit Probe(TString assetName = {}) : name(std::move(assetName)) {}

    bool Load() override
    {
        ++loads;
        threadSerial = GetCurrentThreadSerial();
        return work();
    }

    std::shared_ptr<TAsset> FindContainedAsset(const TString& contained) override
    {
        return std::make_shared<Probe>(name + " holds " + contained);
    }

    TString name;
    std::function<bool()> work = [] { return true; };
    std::atomic<int> loads = 0;
    uint32_t threadSerial = 0;
};

class Assets : public testing::Test, protected MountedFolders {
protected:
    /// Keeps the loader thread inside the load of the returned asset until the gate opens.
    std::shared_ptr<Probe> OccupyLoader()
    {
        auto asset = std::make_shared<Probe>();
        asset->work = [this] {
            m_entered.count_down();
            m_gate.wait();
            return true;
        };
        asset->RequestLoad(false);
        m_entered.wait();
        return asset;
    }

    std::latch m_entered{1};
    std::latch m_gate{1};
    TAssetManager m_manager;
};

TEST(AssetNames, CarryOptions)
{
    EXPECT_EQ(ParseAssetOptions("a.png", "slow,alpha"), "a.png?slow,alpha");
    EXPECT_EQ(ParseAssetOptions("a.png?mipmap", "slow"), "a.png?mipmap,slow");
    EXPECT_EQ(ParseAssetOptions("a.png", ""), "a.png");
    EXPECT_EQ(StripAssetOptions("é.png?slow?x"), "é.png");
}

TEST_F(Assets, AnswerToTheirShortFormsWhileTheyLive)
{
    const struct {
        const char* added;
        bool shortForms;
        const char* asked;
        bool found;
    } cases[] = {{"a/b.png?slow", false, "a/b.png?slow", true},
                 {"a/b.png?slow", false, "a/b.png", false},
                 {"a/b.png?slow", true, "a/b.png", true},
                 {"a/b.png?scale=0.5", true, "a/b", true},
                 {"a/b.xml[2]?slow", true, "a/b.xml[2]", true},
                 {"a/b.xml[2]?slow", true, "a/b", false},
                 {"v1.0/b", true, "v1", false}};
    for (const auto& [added, shortForms, asked, found] : cases) {
        auto asset = std::make_shared<Probe>();
        m_manager.AddAsset(added, asset, shortForms);
        EXPECT_EQ(m_manager.FindAsset(asked) == asset, found) << added << " as " << asked;
        asset.reset();
        EXPECT_EQ(m_manager.FindAsset(added), nullptr);
    }
}

TEST_F(Assets, AreMadeByTheCreatorOfTheirExtension)
{
    for (const char* extension : {".jpg", ".png", ".p3d"}) {
        m_manager.RegisterCreator(extension,
                                  [](const TString& name, bool) { return std::make_shared<Probe>(name); });
    }
    m_manager.RegisterCreator(".xml", [](const TString&, bool) { return nullptr; });
    for (const char* file : {"door.xml", "door.jpg", "door.png", "hero.p3d", "notes.txt"}) {
        PutAsset(file, "");
    }

    const struct {
        const char* asked;
        const char* made;
    } cases[] = {{"door.PNG", "door.PNG"},
                 {"door?slow", "door.jpg?slow"},
                 {"hero<arm>", "hero.p3d holds arm"},
                 {"hero.p3d?x<a.b>", "hero.p3d?x holds a.b"}};
    for (const auto& [asked, made] : cases) {
        const auto asset = AssetCast<Probe>(m_manager.LoadAsset(asked, false));
        ASSERT_TRUE(asset) << asked;
        EXPECT_EQ(asset->name, made);
        EXPECT_FALSE(asset->IsLoaded());
        EXPECT_EQ(m_manager.LoadAsset(asked, true), asset);
        EXPECT_TRUE(asset->IsLoaded());
    }
    for (const char* name : {"", "window.png", "notes.txt", "villain<arm>"}) {
        EXPECT_EQ(m_manager.LoadAsset(name), nullptr) << name;
    }
}

TEST_F(Assets, LoadOnceUntilAskedAgain)
{
    const auto asset = std::make_shared<Probe>();
    asset->work = [&] { return asset->EnsureLoaded(); };
    EXPECT_FALSE(asset->EnsureLoaded());
    EXPECT_FALSE(asset->EnsureLoaded());
    EXPECT_EQ(asset->GetLoadState(), LoadState::Failed);
    EXPECT_EQ(asset->loads, 1);

    asset->work = [] { return true; };
    asset->RequestLoad(true);
    EXPECT_TRUE(asset->IsLoaded());
}

TEST_F(Assets, WantedNowOvertakeTheQueueAndCancelledOnesLeaveIt)
{
    const auto slow = OccupyLoader();
    const auto urgent = std::make_shared<Probe>();
    const auto cancelled = std::make_shared<Probe>();
    const auto patient = std::make_shared<Probe>();
    auto unwanted = std::make_shared<Probe>();
    unwanted->work = [] {
        ADD_FAILURE() << "loaded an asset that nobody holds";
        return true;
    };
    for (Probe* asset : {urgent.get(), cancelled.get(), unwanted.get(), patient.get()}) {
        asset->RequestLoad(false);
    }
    unwanted.reset();
    m_manager.CancelLoad(*cancelled);
    urgent->RequestLoad(true);
    EXPECT_TRUE(urgent->IsLoaded());

    m_gate.count_down();
    m_manager.GetLoader().WaitUntilIdle();
    EXPECT_EQ(urgent->loads, 1);
    EXPECT_EQ(urgent->threadSerial, 0u);
    EXPECT_EQ(cancelled->loads, 0);
    EXPECT_TRUE(patient->IsLoaded());
    EXPECT_NE(patient->threadSerial, 0u);
}

TEST_F(Assets, WaitForTheLoadThatIsUnderWay)
{
    const auto asset = OccupyLoader();
    asset->SetLoadState(LoadState::Loaded);
    auto waiter = std::async(std::launch::async, [&] { return asset->EnsureLoaded(); });
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    m_gate.count_down();
    EXPECT_TRUE(waiter.get());
    EXPECT_EQ(asset->loads, 1);
}

TEST(AssetManager, ShutsDownInTheMiddleOfALongLoad)
{
    std::latch entered(1);
    const auto asset = std::make_shared<Probe>();
    asset->work = [&] {
        entered.count_down();
        while (!TLoader::ShouldAbort()) {
            std::this_thread::yield();
        }
        return false;
    };
    {
        const TAssetManager manager;
        asset->RequestLoad(false);
        entered.wait();
    }
    EXPECT_EQ(asset->GetLoadState(), LoadState::Failed);
    EXPECT_EQ(GetAssetManager(), nullptr);
}

} // namespace
} // namespace TF50::Test
