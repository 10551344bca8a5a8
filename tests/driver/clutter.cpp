/*
 * Measures how crowded a frame of the fight looks and throws when a measure passes its limit.
 * MeasureClutter walks the scenes once into a Seen, lists the pins once, and hands both to helpers
 * that fill the fields of one Clutter and name culprits. Things are compared as rectangles in the
 * pixels of the virtual screen. ClutterWatch::OnFrame takes such a sample at intervals, checks it
 * against its ClutterLimits and folds it into the worst values. EndFight judges the partners'
 * spread over one fight, and Stop closes the last fight and reports.
 */
#include "driver/clutter.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "battle/combat/loot/loot_ledger.h"
#include "battle/combat/rescue/rescue_component.h"
#include "battle/data/records/combat_component.h"
#include "battle/data/records/unit.h"
#include "battle/data/records/visibility_components.h"
#include "battle/hud/markers/refresh_monster_hint_arrow.h"
#include "battle/hud/party.h"
#include "battle/presentation/markers/hp_bar_rescue.h"
#include "battle/presentation/markers/keep_clear.h"
#include "battle/presentation/markers/number_prompt.h"
#include "battle/presentation/markers/rescue_header_ui.h"
#include "battle/presentation/markers/screen_footprint.h"
#include "battle/scene/ecs_scene.h"
#include "config/constant_template.h"
#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/core/error.h"
#include "engine/core/text_utils.h"
#include "engine/ecs/world.h"
#include "engine/platform/virtual_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "player/me.h"

namespace hx {
namespace {

Rect Screen() {
    const Vec2 size(VirtualScreen::Size());
    return {0, 0, size.x, size.y};
}

/// The side of a square of the grid on which labels are laid to find where they overlap, in pixels.
constexpr int CELL = 4;

// What one walk of the scenes finds on the screen. It is filled by Collect and only read by the
// measuring functions after that.
struct Seen {
    struct Thing {
        Rect area;
        std::string name;
    };
    std::vector<Thing> labels;
    std::vector<Thing> markers;
    // Counts those of the labels that belong to a NumberPrompt, so it cannot exceed the number of
    // labels.
    int numbers = 0;
};

std::string Where(const Seen::Thing& thing) {
    return Format("{0} at ({1:F0}, {2:F0}) {3:F0}x{4:F0}", thing.name, thing.area.x, thing.area.y, thing.area.width,
                  thing.area.height);
}

// An active label may still draw nothing: its text can be empty, or its alpha overridden to zero.
// Without an override the alpha counts as 1.
bool IsShown(const WorldText& label) {
    return label.IsActiveAndEnabled() && !label.GetText().empty() &&
           label.Overrides().GetFloat(ShaderProperty::Alpha, 1) > 0;
}

// An empty first rectangle yields the second, so that a caller can start from a default Rect and
// add areas one by one. Otherwise that empty start would stretch the result to its own corner.
Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// The pictures and labels of a marker, taken as one.
Rect FootprintOf(const GameObject& marker, const Camera& camera) {
    // Stays empty if nothing is drawn, which is why the callers test the width before they use the
    // result.
    Rect area;
    for (const Ref<Image>& image : marker.GetComponentsInChildren<Image>()) {
        if (const Ref<RectTransform> rect = RectOf(image->GetObject())) area = Union(area, rect->ScreenRect());
    }
    for (const Ref<Renderer>& picture : marker.GetComponentsInChildren<Renderer>()) {
        // World texts are renderers too, but need their own test: a hidden text must not widen the
        // marker's area.
        if (const Ref<WorldText> label = picture.As<WorldText>()) {
            if (IsShown(*label)) area = Union(area, ScreenFootprint(*label, camera));
        } else if (const std::optional<Rect> footprint = ScreenFootprint(*picture, camera)) {
            area = Union(area, *footprint);
        }
    }
    return area;
}

bool IsMarker(const GameObject& object) {
    return object.GetComponent<RescueHeaderUI>() || object.GetComponent<RefreshMonsterHintArrow>() ||
           object.GetComponent<HpBarRescue>();
}

// Walks the tree from the object down. An inactive object ends its branch, and things wholly off
// the screen are left out, so later shares speak only of what is at least partly in view.
void Collect(const GameObject& object, const Camera& camera, Seen& seen) {
    if (!object.IsActiveInHierarchy()) return;
    if (IsMarker(object)) {
        const Rect area = FootprintOf(object, camera);
        if (area.width > 0 && Screen().Overlaps(area)) seen.markers.push_back({area, object.GetTransform().Name()});
    }
    // Not an alternative to the marker test above: a text inside a marker is recorded as a label
    // as well as being part of the marker's area.
    if (const Ref<WorldText> label = object.GetComponent<WorldText>(); label && IsShown(*label)) {
        const Rect area = ScreenFootprint(*label, camera);
        if (Screen().Overlaps(area)) {
            seen.labels.push_back({area, Format("\"{0}\"", label->GetText())});
            // Adds one if the prompt sits on the label's own object or on a parent, and still only
            // one if both hold.
            seen.numbers += object.GetComponent<NumberPrompt>() || object.GetComponentInParent<NumberPrompt>();
        }
    }
    for (const auto& child : object.GetTransform().ChildObjects()) Collect(*child, camera, seen);
}

// Clamps each side by itself; otherwise two negative sides, such as -3 and -2, would multiply to a
// positive 6.
float Area(const Rect& rect) { return std::max(0.f, rect.width) * std::max(0.f, rect.height); }

// The common part of both rectangles. Where they merely touch or lie apart, the corners would come
// out in the wrong order or without area, so an empty Rect is returned instead.
Rect Within(const Rect& rect, const Rect& frame) {
    const Vec2 low = glm::max(rect.Min(), frame.Min());
    const Vec2 high = glm::min(rect.Max(), frame.Max());
    return high.x > low.x && high.y > low.y ? Rect::FromCorners(low, high) : Rect{};
}

/// Each cell of the grid counts the labels on it; a cell with two or more counts for all of them.
float OverlappingShare(const std::vector<Seen::Thing>& labels) {
    // Rounds up, so that a last, partial cell has a place: a width of 1081 pixels gives (1081 + 3)
    // / 4 = 271 columns.
    const Int2 cells = (VirtualScreen::Size() + CELL - 1) / CELL;
    const int columns = cells.x;
    const int rows = cells.y;
    std::vector<uint8_t> counts(static_cast<size_t>(columns) * rows);
    for (const Seen::Thing& label : labels) {
        // Cutting the label to the screen first keeps the rows and columns below inside the
        // counts. Edges are rounded to the nearest cell, so a very thin label may cover none.
        const Rect seen = Within(label.area, Screen());
        for (int row = RoundToInt(seen.y / CELL); row < RoundToInt(seen.Max().y / CELL); ++row) {
            for (int column = RoundToInt(seen.x / CELL); column < RoundToInt(seen.Max().x / CELL); ++column)
                ++counts[static_cast<size_t>(row) * columns + column];
        }
    }
    int64_t covered = 0;
    int64_t shared = 0;
    // Two labels of 10 cells each that have 4 cells in common leave 12 cells with a count of 1 and
    // 4 with a count of 2. Covered is then 20 and shared is 8, a share of 0.4.
    for (const uint8_t count : counts) {
        covered += count;
        if (count > 1) shared += count;
    }
    return covered > 0 ? static_cast<float>(shared) / static_cast<float>(covered) : 0;
}

void MeasureLabels(const Seen& seen, Clutter& clutter) {
    float area = 0;
    float outside = 0;
    for (const Seen::Thing& label : seen.labels) {
        // Rounding leaves a sliver of a pixel off a label that lies wholly on the screen.
        const float off = std::max(0.f, Area(label.area) - Area(Within(label.area, Screen())) - 1);
        // The full area, with the part outside, is the base of the share. A label of 100x20 with
        // 10 pixels of its width off the screen has an area of 2000 and loses 200 - 1 = 199, which
        // gives about 0.1.
        area += Area(label.area);
        outside += off;
        if (off > 0) clutter.culprits.push_back("off the screen: " + Where(label));
    }
    clutter.labels = static_cast<int>(seen.labels.size());
    clutter.textOffScreen = area > 0 ? outside / area : 0;
    clutter.overlappingText = OverlappingShare(seen.labels);
    // Visits each pair once and compares exact rectangles, not cells. A slight overlap can
    // therefore be named as a culprit while the share from the grid is still zero.
    for (size_t first = 0; first < seen.labels.size(); ++first) {
        for (size_t second = first + 1; second < seen.labels.size(); ++second) {
            if (seen.labels[first].area.Overlaps(seen.labels[second].area))
                clutter.culprits.push_back(
                    Format("{0} over {1}", Where(seen.labels[first]), Where(seen.labels[second])));
        }
    }
}

void MeasureParty(const Camera& camera, Clutter& clutter) {
    const Entity hero = party::Hero(World::Default());
    if (!hero) return;
    const Vec3 heroPosition = party::PositionOf(World::Default(), hero);
    const Vec2 onScreen(camera.WorldToScreenPoint(heroPosition));
    // Each axis is divided by its own side of the screen. On a screen of 1000x2000, a hero at
    // (600, 700) is 100 and 300 pixels from the middle, which gives (0.1, 0.15).
    clutter.heroFromCentre = glm::abs(onScreen - Screen().Center()) / Screen().Size();
    float distances = 0;
    for (const Entity unit : party::Living(World::Default())) {
        if (unit == hero) continue;
        const Vec3 offset = party::PositionOf(World::Default(), unit) - heroPosition;
        // Measured on the ground: a difference in height does not count.
        distances += std::hypot(offset.x, offset.z);
        ++clutter.partners;
    }
    if (clutter.partners > 0) clutter.partnerDistance = distances / static_cast<float>(clutter.partners);
    // Captives already freed still carry the component, so they are told apart by their flag.
    World::Default().Each<RescueComponent>(
        [&](Entity, const RescueComponent& rescue) { clutter.captives += !rescue.isRescueSuccess; });
}

/// Counts the hints that lie over the figure of a captive other than their own. A figure's footprint is the bounds of
/// its skeleton, a little larger than what it draws.
void MeasureHints(const Camera& camera, Clutter& clutter) {
    // The cages are gathered first, since every hint has to be compared with every captive's
    // figure.
    const World& world = World::Default();
    struct Cage {
        Entity captive;
        Rect area;
    };
    std::vector<Cage> cages;
    world.Each<RescueComponent>([&](Entity captive, const RescueComponent&) {
        const Ref<SkeletonAnimation> figure = world.Attached<SkeletonAnimation>(captive);
        if (!figure || !figure->GetObject().IsActiveInHierarchy()) return;
        const Rect area = FootprintOf(figure->GetObject(), camera);
        // A captive out of view cannot be hidden by a hint, so only figures that reach the screen
        // are kept.
        if (area.width > 0 && Screen().Overlaps(area)) cages.push_back({captive, area});
    });
    world.Each<UnitPosHintComponent>([&](Entity entity, const UnitPosHintComponent& hint) {
        const Ref<RectTransform> arrow = world.Attached<RectTransform>(entity);
        if (!arrow || !arrow->GetObject().IsActiveInHierarchy()) return;
        const Rect area = FootprintOf(arrow->GetObject(), camera);
        for (const Cage& cage : cages) {
            // A hint may lie over the captive it points at. Over others it is counted once for
            // each figure, so one hint across two other captives adds 2.
            if (cage.captive == hint.targetEntity || !cage.area.Overlaps(area)) continue;
            ++clutter.hintsOnCages;
            clutter.culprits.push_back(Format("over a captive at ({0:F0}, {1:F0}): ", cage.area.x, cage.area.y) +
                                       Where({area, arrow->GetObject().name}));
        }
    });
}

/// Where a unit's figure stands on the screen, within it.
std::optional<Rect> FigureOf(const World& world, Entity unit, const Camera& camera) {
    const Ref<SkeletonAnimation> figure = world.Attached<SkeletonAnimation>(unit);
    if (!figure || !figure->GetObject().IsActiveInHierarchy()) return std::nullopt;
    // Clipped to the screen, so that callers judge just the part the player can see. A figure
    // wholly outside gives no value rather than an empty one, and so does a unit without an active
    // skeleton.
    const Rect seen = Within(BodyFootprint(figure->GetTransform(), camera), Screen());
    return seen.width > 0 && seen.height > 0 ? std::optional(seen) : std::nullopt;
}

/// The share of the figure's squares of the grid that any of the things lies over.
float CoveredShare(const Rect& figure, const std::vector<Rect>& things) {
    int squares = 0;
    int covered = 0;
    // Tests the centre of each square. A figure 10 pixels wide that starts at 0 has centres at 2
    // and 6, thus two columns; one no wider than 2 pixels has none, and its share is 0.
    for (float y = figure.y + CELL / 2.f; y < figure.Max().y; y += CELL) {
        for (float x = figure.x + CELL / 2.f; x < figure.Max().x; x += CELL) {
            ++squares;
            // A square under several things counts once, so the share never passes 1.
            covered += std::ranges::any_of(things, [&](const Rect& thing) { return thing.Contains(Vec2(x, y)); });
        }
    }
    return squares > 0 ? static_cast<float>(covered) / static_cast<float>(squares) : 0;
}

struct Pin {
    Rect area;
    std::string name;
    Entity hint;
    // Set by ShownPins when it builds the list; MeasurePins then only counts it.
    bool isUseless = false;
};

/// Partners in the lineup and captives freed in this fight, which will join it, against the most it takes.
bool IsLineupFull(const World& world) {
    int partners = 0;
    // Without a player there is no lineup to read, and only those freed in this fight are counted.
    if (Me::TryGetPlayer() != nullptr) {
        for (const LineupCardPtr& entry : *Me::Instance().GetCurrentLineup()->cards)
            partners += Me::GetCardType(entry->id) == CardInfo::TYPE_PARTNER;
    }
    world.Each<UnitUidComponent>([&](Entity, const UnitUidComponent& unit) { partners += unit.isNewRescue; });
    world.Each<RescueComponent>([&](Entity, const RescueComponent& rescue) { partners += rescue.isRescueSuccess; });
    return partners >= ConstantTemplateManager::Template().MaxBattlePartners;
}

/// The shown pins at the screen's edge, which point at units out of view.
std::vector<Pin> ShownPins(const Camera& camera) {
    const World& world = World::Default();
    // Worked out once before the walk, because scissors and lineup are the same for every pin.
    // Either reason alone is enough.
    const bool cannotFree = world.Singleton<LootLedger>().GetAvailableScissorCount() <= 0 || IsLineupFull(world);
    std::vector<Pin> pins;
    world.Each<UnitPosHintComponent>([&](Entity entity, const UnitPosHintComponent& hint) {
        const Ref<RectTransform> arrow = world.Attached<RectTransform>(entity);
        if (!arrow || !arrow->GetObject().IsActiveInHierarchy()) return;
        const Rect area = FootprintOf(arrow->GetObject(), camera);
        // An arrow that is active but draws nothing takes no room and is no pin.
        if (area.width <= 0) return;
        // Hints of other types are never useless, whatever the scissors and the lineup say.
        pins.push_back({area, arrow->GetObject().name, entity, hint.type == UnitPosHintType::Rescue && cannotFree});
    });
    return pins;
}

void MeasurePins(const std::vector<Pin>& pins, Clutter& clutter) {
    for (const Pin& pin : pins) {
        const Seen::Thing thing{pin.area, pin.name};
        // Allows one square pixel for rounding, as MeasureLabels does for labels.
        const bool isCut = Area(pin.area) - Area(Within(pin.area, Screen())) > 1;
        const bool isOverAnother = std::ranges::any_of(
            pins, [&](const Pin& other) { return &other != &pin && other.area.Overlaps(pin.area); });
        if (isCut) clutter.culprits.push_back("a pin cut by the screen: " + Where(thing));
        if (isOverAnother) clutter.culprits.push_back("a pin over another: " + Where(thing));
        if (pin.isUseless) clutter.culprits.push_back("a pin for a captive that cannot be freed: " + Where(thing));
        // A pin that is both cut and over another adds 1 here but two culprits. Two pins that
        // overlap each other add 2, one for each.
        clutter.pinsBad += isCut || isOverAnother;
        clutter.pinsUseless += pin.isUseless;
    }
}

/// How much of the hero's and the partners' figures the labels and pins hide.
void MeasureCover(const Camera& camera, const Seen& seen, const std::vector<Pin>& pins, Clutter& clutter) {
    const World& world = World::Default();
    // Labels and pins are pooled, so a place hidden by both is not counted twice.
    std::vector<Rect> things;
    for (const Seen::Thing& label : seen.labels) things.push_back(label.area);
    for (const Pin& pin : pins) things.push_back(pin.area);
    const Entity hero = party::Hero(world);
    // If no part of the hero's figure is in view, the share keeps its zero and no culprit is
    // named.
    if (const std::optional<Rect> figure = FigureOf(world, hero, camera)) {
        clutter.heroCovered = CoveredShare(*figure, things);
        for (const Seen::Thing& label : seen.labels) {
            if (label.area.Overlaps(*figure)) clutter.culprits.push_back("over the hero: " + Where(label));
        }
        for (const Pin& pin : pins) {
            if (pin.area.Overlaps(*figure)) clutter.culprits.push_back("over the hero: " + Where({pin.area, pin.name}));
        }
    }
    float shares = 0;
    int figures = 0;
    for (const Entity unit : party::Living(world)) {
        if (unit == hero) continue;
        const std::optional<Rect> figure = FigureOf(world, unit, camera);
        // Partners out of view are left out of the mean, so they don't lower it. With shares of
        // 0.2 and 0.4 and a third partner off the screen, the mean is 0.3, not 0.2.
        if (!figure) continue;
        shares += CoveredShare(*figure, things);
        ++figures;
    }
    if (figures > 0) clutter.bandCovered = shares / static_cast<float>(figures);
}

/// Counts the figures that a control lies over, of those that the player must see: the band, the captives and a boss.
void MeasureUnderControls(const Camera& camera, Clutter& clutter) {
    const World& world = World::Default();
    const std::vector<Rect> controls = KeepClear::Controls();
    // Adds a unit once, however many controls lie over its figure. Units without a visible figure
    // are passed over.
    const auto count = [&](Entity unit) {
        const std::optional<Rect> figure = FigureOf(world, unit, camera);
        if (!figure || std::ranges::none_of(controls, [&](const Rect& control) { return control.Overlaps(*figure); }))
            return;
        ++clutter.underControls;
        clutter.culprits.push_back(Format("under a control: a figure at ({0:F0}, {1:F0})", figure->x, figure->y));
    };
    for (const Entity unit : party::Living(world)) count(unit);
    // The boss is found among all units in combat, since the walk over the party's living covers
    // only the band.
    world.Each<CombatComponent>([&](Entity unit, const CombatComponent& combat) {
        if (combat.isBoss() && !combat.isDead()) count(unit);
    });
    world.Each<RescueComponent>([&](Entity captive, const RescueComponent& rescue) {
        if (!rescue.isRescueSuccess) count(captive);
    });
}

}  // namespace

// Puts the measures on one line, always in the same order, followed by the culprits if there are
// any. Both the log of samples and the errors of ClutterLimits::Check use it.
std::string Clutter::Describe() const {
    const std::string measures = Format(
        "labels={0} overlap={1:F3} outside={2:F3} covering={3} hiding={4} hero={5:F3},{6:F3} partners={7} "
        "spread={8:F2} captives={9} hero-covered={10:F3} band-covered={11:F3} numbers={12} pins-bad={13} "
        "pins-useless={14} under-controls={15}",
        labels, overlappingText, textOffScreen, markersOnControls, hintsOnCages, heroFromCentre.x, heroFromCentre.y,
        partners, partnerDistance, captives, heroCovered, bandCovered, numbers, pinsBad, pinsUseless, underControls);
    return culprits.empty() ? measures : measures + "; " + Join(culprits, "; ");
}

Clutter MeasureClutter() {
    Clutter clutter;
    const Ref<Camera> camera = Camera::Main();
    // The later steps use the camera without testing it again. Zeros from here look like a frame
    // without clutter, so OnFrame asks for the hero itself before it counts the sample.
    if (!camera || !party::Hero(World::Default())) return clutter;
    Seen seen;
    for (const auto& scene : SceneManager::Instance().Scenes()) Collect(scene->Root().GetObject(), *camera, seen);
    MeasureLabels(seen, clutter);
    clutter.numbers = seen.numbers;
    // One list serves both measures of pins, so they judge the same areas.
    const std::vector<Pin> pins = ShownPins(*camera);
    MeasurePins(pins, clutter);
    MeasureCover(*camera, seen, pins, clutter);
    const std::vector<Rect> controls = KeepClear::Controls();
    // A marker counts once, even if it lies over several controls.
    for (const Seen::Thing& marker : seen.markers) {
        if (!std::ranges::any_of(controls, [&](const Rect& control) { return control.Overlaps(marker.area); }))
            continue;
        ++clutter.markersOnControls;
        clutter.culprits.push_back("over a control: " + Where(marker));
    }
    MeasureHints(*camera, clutter);
    MeasureParty(*camera, clutter);
    MeasureUnderControls(*camera, clutter);
    return clutter;
}

// Limits are tested in a fixed order and the first one passed ends the check, though the message
// describes the whole sample. A value equal to its limit is allowed. The mean spread is left to
// ClutterWatch::EndFight.
void ClutterLimits::Check(const Clutter& clutter) const {
    const auto fail = [&](std::string_view measure, float value, float limit) {
        throw Error("The clutter's {0} is {1:F3}, over {2}: {3}", measure, value, limit, clutter.Describe());
    };
    if (overlap && clutter.overlappingText > *overlap) fail("overlap", clutter.overlappingText, *overlap);
    if (outside && clutter.textOffScreen > *outside) fail("share outside", clutter.textOffScreen, *outside);
    if (covering && clutter.markersOnControls > *covering)
        fail("count of covering markers", static_cast<float>(clutter.markersOnControls), static_cast<float>(*covering));
    if (hiding && clutter.hintsOnCages > *hiding)
        fail("count of hints over captives", static_cast<float>(clutter.hintsOnCages), static_cast<float>(*hiding));
    // The larger axis decides, so (0.1, 0.15) breaks a limit of 0.12 through its second value.
    const float heroOff = std::max(clutter.heroFromCentre.x, clutter.heroFromCentre.y);
    if (hero && heroOff > *hero) fail("hero's distance from the middle", heroOff, *hero);
    if (heroCovered && clutter.heroCovered > *heroCovered)
        fail("share of the hero covered", clutter.heroCovered, *heroCovered);
    if (bandCovered && clutter.bandCovered > *bandCovered)
        fail("share of the band covered", clutter.bandCovered, *bandCovered);
    const auto failCount = [&](std::string_view measure, int value, int limit) {
        if (value > limit) fail(measure, static_cast<float>(value), static_cast<float>(limit));
    };
    if (numbers) failCount("count of numbers", clutter.numbers, *numbers);
    if (pinsBad) failCount("count of pins over others or off the screen", clutter.pinsBad, *pinsBad);
    if (pinsUseless) failCount("count of pins for captives that cannot be freed", clutter.pinsUseless, *pinsUseless);
    if (underControls) failCount("count of figures under a control", clutter.underControls, *underControls);
    // The last two limits are lower bounds, so the comparison turns round and they have a message
    // of their own.
    if (leastPartners && clutter.partners < *leastPartners)
        throw Error("The band has {0} partners, fewer than {1}", clutter.partners, *leastPartners);
    if (leastCaptives && clutter.captives < *leastCaptives)
        throw Error("The fight holds {0} captives, fewer than {1}", clutter.captives, *leastCaptives);
}

void ClutterWatch::OnFrame() {
    // Runs on every frame outside the battle state, but after the first such call there are no
    // spread samples left and EndFight returns at once. The entrance of a boss does not end the
    // fight; it only pauses the sampling.
    if (ECSScene::StateType != BattleStateType::Battling) EndFight();
    // While a boss makes its entrance, the camera shows the boss.
    const bool isFighting = ECSScene::StateType == BattleStateType::Battling && !ECSScene::IsPlayingBossComing;
    // The countdown starts at 0, so the first frame of fighting is sampled at once. With an
    // interval of 30, the next 29 are skipped and the 30th is sampled. Frames outside the fighting
    // leave the count as it is, because the first test ends the condition.
    if (!isFighting || --_framesToSample > 0) return;
    _framesToSample = _everyFrames;
    const Clutter clutter = MeasureClutter();
    // Without a hero the sample is all zeros. It would trip a limit on the fewest partners or
    // captives, so it is dropped before it is counted.
    if (!party::Hero(World::Default())) return;
    ++_samples;
    if (_isLogged) std::puts(Format("clutter: {0}", clutter.Describe()).c_str());
    try {
        _limits.Check(clutter);
    } catch (const Error&) {
        // Called while the game still stands at the frame that failed, before the error leaves.
        // The failing sample does not reach the worst values.
        if (_onFailure) _onFailure();
        throw;
    }
    // Must be asked before the next line raises the maximum; after it, no sample could exceed the
    // count.
    const bool isBusiest = clutter.labels > _worst.labels;
    _worst.labels = std::max(_worst.labels, clutter.labels);
    _worst.overlappingText = std::max(_worst.overlappingText, clutter.overlappingText);
    _worst.textOffScreen = std::max(_worst.textOffScreen, clutter.textOffScreen);
    _worst.markersOnControls = std::max(_worst.markersOnControls, clutter.markersOnControls);
    _worst.hintsOnCages = std::max(_worst.hintsOnCages, clutter.hintsOnCages);
    // Taken for each axis apart. Like the other fields, the two values may come from different
    // samples, so the worst Clutter need not match any real frame.
    _worst.heroFromCentre = glm::max(_worst.heroFromCentre, clutter.heroFromCentre);
    _worst.partners = std::max(_worst.partners, clutter.partners);
    _worst.partnerDistance = std::max(_worst.partnerDistance, clutter.partnerDistance);
    _worst.captives = std::max(_worst.captives, clutter.captives);
    _worst.heroCovered = std::max(_worst.heroCovered, clutter.heroCovered);
    _worst.bandCovered = std::max(_worst.bandCovered, clutter.bandCovered);
    _worst.numbers = std::max(_worst.numbers, clutter.numbers);
    _worst.pinsBad = std::max(_worst.pinsBad, clutter.pinsBad);
    _worst.pinsUseless = std::max(_worst.pinsUseless, clutter.pinsUseless);
    _worst.underControls = std::max(_worst.underControls, clutter.underControls);
    _worst.culprits.clear();
    // A sample without partners has a distance of 0, which would pull the means down although
    // nobody stood close. The sums for the whole watch and for this fight are kept side by side.
    if (clutter.partners > 0) {
        _spreads += clutter.partnerDistance;
        ++_spreadSamples;
        _fightSpreads += clutter.partnerDistance;
        ++_fightSpreadSamples;
    }
    if (isBusiest && _onBusiest) _onBusiest();
}

void ClutterWatch::EndFight() {
    // Nothing was gathered since the last call, or the fight had no partners in any sample. Such a
    // fight is not counted.
    if (_fightSpreadSamples == 0) return;
    const float meanSpread = _fightSpreads / static_cast<float>(_fightSpreadSamples);
    // Cleared before the limit is tested, so that a throw below leaves no old sums for a later
    // call, such as the one from Stop, to judge again.
    _fightSpreads = 0;
    _fightSpreadSamples = 0;
    ++_fights;
    _worstFightSpread = std::max(_worstFightSpread, meanSpread);
    // Spreads of 3 and 5 have a mean of 4 and break a limit of 3.5, although the first sample
    // alone lies under it.
    if (_limits.meanSpread && meanSpread > *_limits.meanSpread) {
        if (_onFailure) _onFailure();
        throw Error("The partners' mean spread over fight {0} is {1:F2}, over {2}", _fights, meanSpread,
                    *_limits.meanSpread);
    }
}

// Throws instead of reporting if the fight in progress breaks the limit on spread. The overall
// mean weighs every sample alike, so long fights count for more in it; the worst fight's mean
// shows a short bad one.
std::string ClutterWatch::Stop() {
    EndFight();
    const float meanSpread = _spreadSamples > 0 ? _spreads / static_cast<float>(_spreadSamples) : 0;
    return Format("samples={0} worst: {1} mean spread={2:F2} fights={3} worst fight's mean spread={4:F2}", _samples,
                  _worst.Describe(), meanSpread, _fights, _worstFightSpread);
}

}  // namespace hx
