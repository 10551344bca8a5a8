/*
 * Drives the observable property and list through handlers that note what they hear in locals,
 * then compares those notes with the exact sequence expected. Handlers run inside the write that
 * caused them, so one that throws, disconnects another or edits the list does so in the middle of
 * a change. Each Connection is held in a local for as long as its handler is needed.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/core/observable_list.h"
#include "engine/core/observable_property.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Numbers = ObservableList<int>;

TEST(ObservableProperty, AnnouncesOnlyRealChangesUnlessForced) {
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    ObservableProperty<float> property(1);
    std::vector<std::string> seen;
    const Connection connection = property.ValueChanged.Connect([&] { seen.push_back(property.ToString()); });

    // The property starts at 1, so the first write is silent, as is the second 2. NaN differs even
    // from itself, yet its repeat is silent too: a plain inequality test would announce it twice.
    for (const float value : {1.f, 2.f, 2.f, NOT_A_NUMBER, NOT_A_NUMBER, 3.f}) property.SetValue(value);
    // The value is already 3, so this gives the second "3" in the list below. The 4 goes unheard
    // because its handlers were cleared.
    property.ForceValue(3);
    property.ClearEvent();
    property.SetValue(4);

    EXPECT_THAT(seen, ElementsAre("2", ToText(NOT_A_NUMBER), "3", "3"));
}

TEST(ObservableProperty, AFailingHandlerStopsTheWriteAfterStoringTheValue) {
    ObservableProperty<int> property;
    std::vector<std::string> heard;
    Connection later;
    const Connection first = property.ValueChanged.Connect([&] {
        heard.push_back(Format("first {0}", property.Value()));
        if (property.Value() == 1) throw Error("no room for it");
        if (property.Value() == 2) later.Disconnect();
    });
    later = property.ValueChanged.Connect([&] { heard.push_back(Format("later {0}", property.Value())); });

    // The error leaves through SetValue itself, after the 1 was stored and before the later
    // handler was reached.
    EXPECT_THAT([&] { property.SetValue(1); }, ThrowsMessage<Error>(HasSubstr("no room for it")));
    EXPECT_EQ(property.Value(), 1);
    property.SetValue(2);
    property.SetValue(3);
    // A handler let go of during a change still hears that change, and only that one.
    EXPECT_THAT(heard, ElementsAre("first 1", "first 2", "later 2", "first 3"));
}

TEST(ObservableList, DescribesEachChangeAfterItsPropertyChanges) {
    Numbers list({1, 2, 3});
    std::string heard;
    const Connection properties = list.PropertyChanged.Connect([&](std::string_view name) { heard += name; });
    const Connection changes = list.CollectionChanged.Connect([&](const Numbers::Change& change) {
        heard += Format(" {0} +{1}@{2} -{3}@{4}", change.Action, change.NewItems.size(), change.NewStartingIndex,
                        change.OldItems.size(), change.OldStartingIndex);
    });
    const auto take = [&] { return std::exchange(heard, {}); };

    // The list goes from 1, 2, 3 to 3, 1, 2.
    list.Move(2, 0);
    EXPECT_EQ(take(), "Item[] Move +1@0 -1@2");
    // Index 1 already holds 1: a list announces a replacement by an equal value, unlike a
    // property.
    list.Set(1, 1);
    EXPECT_EQ(take(), "Item[] Replace +1@1 -1@1");
    list.InsertRange(1, {7, 3});
    EXPECT_EQ(take(), "CountItem[] Add +2@1 -0@-1");
    // Of the two 3s in 3, 7, 3, 1, 2 the first one goes, hence index 0 in the text.
    EXPECT_TRUE(list.Remove(3));
    EXPECT_EQ(take(), "CountItem[] Remove +0@-1 -1@0");
    // With four items left, each of these is refused before anything is changed or announced.
    EXPECT_FALSE(list.Remove(9));
    EXPECT_THROW(list.Move(0, 4), Error);
    EXPECT_THROW(list.Insert(5, 0), Error);
    EXPECT_THROW(list.RemoveRange(3, 2), Error);
    EXPECT_EQ(take(), "");
    EXPECT_THAT(list.Items(), ElementsAre(7, 3, 1, 2));
    list.Clear();
    EXPECT_EQ(take(), "CountItem[] Reset +0@-1 -0@-1");
}

TEST(ObservableList, OnlyASoleHandlerMayChangeTheList) {
    Numbers list;
    int refusals = 0;
    const Connection echo = list.CollectionChanged.Connect([&](const Numbers::Change& change) {
        try {
            // The nested Add calls this handler again with a negative number, which stops the
            // recursion.
            if (change.NewItems[0] > 0) list.Add(-change.NewItems[0]);
        } catch (const Error&) {
            ++refusals;
        }
    });
    list.Add(1);
    const Connection second = list.CollectionChanged.Connect([](const Numbers::Change&) {});
    // With a second handler connected the nested Add throws, so 2 stays without its -2.
    list.Add(2);

    EXPECT_THAT(list.Items(), ElementsAre(1, -1, 2));
    EXPECT_EQ(refusals, 1);
}

TEST(ObservableList, AFailingHandlerLeavesTheChangeMadeAndTheListFreeToChange) {
    Numbers list;
    const Connection failing = list.CollectionChanged.Connect([](const Numbers::Change& change) {
        if (change.NewItems.at(0) < 0) throw Error("negative");
    });
    int heard = 0;
    const Connection counting = list.CollectionChanged.Connect([&](const Numbers::Change&) { ++heard; });

    EXPECT_THAT([&] { list.Add(-1); }, ThrowsMessage<Error>(HasSubstr("negative")));
    EXPECT_EQ(heard, 0);
    list.Add(2);
    EXPECT_THAT(list.Items(), ElementsAre(-1, 2));
    EXPECT_EQ(heard, 1);
}

TEST(ObservableList, AWalkFailsOnceTheListChanges) {
    static_assert(std::ranges::forward_range<Numbers>);
    Numbers list({1, 2});
    // Removing the 1 succeeds; it is the walk's next step that throws.
    EXPECT_THROW(for (const int item : list) list.Remove(item), Error);
}

}  // namespace
}  // namespace hx
