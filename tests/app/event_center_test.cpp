/*
 * Checks whom EventCenter delivers to, in what order, and what happens when the subscriptions
 * change during a delivery; the last test does the same for MessageManager and destroyed screens.
 * The handlers append a letter and the strength they received to `heard`, so one string shows both
 * the order and the values.
 */
#include "app/events/event_center.h"

#include "app/events/message_manager.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"

namespace hx {
namespace {

struct Knock {
    int strength = 0;
};
// Derives from Knock to show that a subscriber to the base type does not receive it.
struct LoudKnock : Knock {};

class EventCenterTest : public EngineTest {
protected:
    /// Notes the message under a name, and then tampers with it.
    std::function<void(Knock)> Note(char name) {
        // The strength is raised after it was written down. If subscribers shared one message, the
        // second would note 2 instead of 1.
        return [this, name](Knock knock) { heard += Format("{0}{1} ", name, knock.strength++); };
    }

    EventCenter bus;
    std::string heard;
    // Only the addresses of these two matter, as the identities of subscribers.
    int first = 0;
    int second = 0;
};

TEST_F(EventCenterTest, DeliversCopiesOfTheExactTypeInOrderUntilTheOwnerLeaves) {
    const Ref<GameObject> mortal = GameObject::Create("Mortal");
    bus.Subscribe<Knock>(&first, Note('a'));
    bus.Subscribe<Knock>(&second, Note('b'));
    bus.Subscribe<Knock>(&first, Note('c'));
    bus.Subscribe<Knock>(mortal.Get(), Note('d'));
    bus.Publish(Knock{1});
    bus.Publish(LoudKnock{{2}});

    // Removes both 'a' and 'c', and the destroyed object takes 'd' with it, so the last Knock
    // reaches 'b' alone.
    bus.UnSubscribe<Knock>(&first);
    mortal->DestroyImmediate();
    bus.Publish(Knock{3});
    EXPECT_EQ(heard, "a1 b1 c1 d1 b3 ");
}

TEST_F(EventCenterTest, AChangeDuringDeliveryEndsItWithAnError) {
    bus.Subscribe<Knock>(&first, [this, note = Note('a')](Knock knock) {
        bus.UnSubscribe<Knock>(&heard);  // holds nothing, so this changes nothing
        bus.Subscribe<LoudKnock>(&first, Note('x'));
        // With a strength of 2 the list of Knock changes while it is being delivered. This handler
        // still finishes and notes "a2", but the error comes before 'b' is called.
        if (knock.strength > 1) bus.UnSubscribe<Knock>(&first);
        note(knock);
    });
    bus.Subscribe<Knock>(&second, Note('b'));

    bus.Publish(Knock{1});
    EXPECT_THAT([this] { bus.Publish(Knock{2}); }, ThrowsError("modified"));
    EXPECT_EQ(heard, "a1 b1 a2 ");

    bus.Dispose();
    // Disposing twice is allowed; publishing afterwards is an error.
    bus.Dispose();
    EXPECT_THAT([this] { bus.Publish(Knock{}); }, ThrowsError("EventCenter"));
}

TEST_F(EventCenterTest, EquipmentMessagesSkipScreensThatAreGone) {
    MessageManager messages;
    const Ref<GameObject> closed = GameObject::Create("Closed");
    messages.Register("clickItem", closed, [this](auto) { heard += "closed"; });
    messages.Register("clickItem", GameObject::Create("Open"), [this](auto) { heard += "open"; });
    closed->DestroyImmediate();

    messages.Trigger("clickItem", nullptr);
    EXPECT_EQ(heard, "open");
    // A message that no one has registered for is an error that names it.
    EXPECT_THAT([&] { messages.Trigger("clickSale", nullptr); }, ThrowsError("clickSale"));
}

}  // namespace
}  // namespace hx
