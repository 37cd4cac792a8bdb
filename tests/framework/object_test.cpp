#include "framework/classregistry.h"
#include "framework/display/bitmap.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "framework/states/state.h"

#include <gtest/gtest.h>

namespace ZKT::Core {
namespace {

TEST(ObjectRef, ReadsAsNullOnceItsObjectIsGoneAndNeverFindsASuccessor)
{
    auto bitmap = std::make_unique<Bitmap>();
    const ObjectRef typed(*bitmap);
    const ObjectRef<DisplayObject> general = typed;
    EXPECT_EQ(general.Get(), bitmap.get());

    bitmap.reset();
    bitmap = std::make_unique<Bitmap>();
    EXPECT_FALSE(typed);
    EXPECT_FALSE(general);
    EXPECT_LT(typed, ObjectRef(*bitmap));
}

TEST(ObjectRef, DoesNotHandOutAHalfDestroyedObject)
{
    struct Panel : DisplayObjectContainer {
        TF50_CLASS(Panel, DisplayObjectContainer);
    };
    struct Watcher : Bitmap {
        Watcher(Panel& watched, bool& seen) : panel(watched), sawPanel(seen) {}
        ~Watcher() override { sawPanel = static_cast<bool>(panel); }
        ObjectRef<Panel> panel;
        bool& sawPanel;
    };

    bool sawPanel = true;
    auto panel = std::make_unique<Panel>();
    panel->EmplaceChild<Watcher>(*panel, sawPanel);
    panel.reset(); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the panel owns its child and deletes it
    EXPECT_FALSE(sawPanel);
}

TEST(ObjectCast, PassesOwnershipOnOnlyForTheRightKind)
{
    // The checker loses the object in the assertions' temporaries; each is deleted with its handle.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    EXPECT_TRUE(CreateFromCreator<DisplayObject>(Create<Bitmap>));
    EXPECT_FALSE(CreateFromCreator<InteractiveObject>(Create<Bitmap>));
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    EXPECT_FALSE(CreateDisplayObjectByName("NeverRegistered"));
}

TEST(ObjectKind, StatesAreAKindOfTheirOwnAndAreCountedAmongTheLiveObjects)
{
    struct Idle : State {
        TF50_CLASS(Idle, State);
        void Enter(Object&) override {}
        void Update(Object&) override {}
        void Exit(Object&) override {}
    };

    const size_t objects = Object::CountLive();
    const size_t states = Object::CountLive(State::ClassId());
    const auto idle = std::make_shared<Idle>();
    const Bitmap bitmap;
    EXPECT_TRUE(idle->IsKindOf(State::ClassId()));
    EXPECT_FALSE(idle->IsKindOf(Object::ClassId()));
    EXPECT_TRUE(bitmap.IsKindOf(Object::ClassId()));
    EXPECT_EQ(ObjectRef<State>(*idle).Get(), idle.get());
    EXPECT_EQ(Object::CountLive(), objects + 2);
    EXPECT_EQ(Object::CountLive(State::ClassId()), states + 1);
}

TEST(ObjectKind, TheVirtualKindTestAnswersForTheMostDerivedClassThroughTheRoot)
{
    struct Idle : State {
        TF50_CLASS(Idle, State);
        void Enter(Object&) override {}
        void Update(Object&) override {}
        void Exit(Object&) override {}
    };

    const Bitmap bitmap;
    const DisplayObjectContainer container;
    const auto idle = std::make_shared<Idle>();
    const struct {
        const Object& object;
        TClassId id;
        bool kind;
    } cases[] = {
        {bitmap, Bitmap::ClassId(), true},
        {bitmap, DisplayObject::ClassId(), true},
        {bitmap, InteractiveObject::ClassId(), false},
        {container, DisplayObjectContainer::ClassId(), true},
        {container, Bitmap::ClassId(), false},
        {*idle, Idle::ClassId(), true},
        {*idle, State::ClassId(), true},
        {*idle, Object::ClassId(), false},
    };
    for (const auto& [object, id, kind] : cases) {
        EXPECT_EQ(object.IsKindOfVirtual(id), kind) << object.GetClassName() << " asked about " << id->name;
        EXPECT_EQ(object.IsKindOf(id), kind) << object.GetClassName() << " asked about " << id->name;
    }
}

} // namespace
} // namespace ZKT::Core
