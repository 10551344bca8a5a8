/*
 * Turns draws from the caller's RandomGenerator into input for a GameDriver. RunMonkey has one
 * Monkey act the given number of times; each act picks a deed by weight, and the deed takes its
 * positions from PickPoint or AnyPoint. Since the generator belongs to the caller, a later run
 * goes on from where the draws stopped.
 */
#include "driver/monkey.h"

#include <array>

#include "driver/widgets.h"
#include "engine/platform/virtual_screen.h"

namespace hx {
namespace {

constexpr float AIMED_SHARE = 0.8f;
constexpr float LONGEST_DRAG_SECONDS = 0.4f;
constexpr float LONGEST_WAIT_SECONDS = 1.5f;
constexpr int MOST_FRAMES_BETWEEN_TAPS = 12;
// Has to differ from finger 0, the default of Press, so that two fingers can be down together.
constexpr int SECOND_FINGER = 1;
/// The developer's button that throws on purpose, to try the crash report. The monkey would find nothing else there.
constexpr std::string_view CRASH_BUTTON = "btnCrash";

bool IsOnCrashButton(Vec2 point) {
    for (const Ref<RectTransform>& button : FindWidgets(CRASH_BUTTON)) {
        const Vec2 min = button->ScreenRect().Min(), max = button->ScreenRect().Max();
        if (point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y) return true;
    }
    return false;
}

class Monkey {
public:
    Monkey(GameDriver& game, RandomGenerator& random) : _game(game), _random(random) {}

    void Act() {
        struct Deed {
            void (Monkey::*perform)();
            int percent;
        };
        static constexpr std::array DEEDS{
            Deed{&Monkey::Tap, 48},         Deed{&Monkey::DoubleTap, 13},    Deed{&Monkey::Drag, 18},
            Deed{&Monkey::TapTwoAtOnce, 5}, Deed{&Monkey::DragAndMeddle, 4}, Deed{&Monkey::Wait, 12},
        };
        // The shares add up to 100, so a roll from 0 to 99 falls into one of them. A roll of 55
        // leaves 7 after Tap and -6 after DoubleTap, so DoubleTap is done.
        int roll = _random.Range(0, 100);
        for (const Deed& deed : DEEDS) {
            roll -= deed.percent;
            if (roll < 0) return (this->*deed.perform)();
        }
    }

private:
    Vec2 AnyPoint() {
        Vec2 point;
        do point = Vec2(_random.Value(), _random.Value()) * Vec2(VirtualScreen::Size());
        while (IsOnCrashButton(point));
        return point;
    }

    Vec2 PickPoint() {
        std::vector<Ref<RectTransform>> controls;
        // A pick that is not aimed leaves the list empty, skips the loop and takes any point.
        if (_random.Value() < AIMED_SHARE) controls = ControlWidgets();
        while (!controls.empty()) {
            const auto picked = controls.begin() + _random.Range(0, static_cast<int>(controls.size()));
            const std::optional<Vec2> point = FindTouchPoint(**picked);
            if (point && !IsOnCrashButton(*point)) return *point;
            // A control that is covered, or whose touch point lies on the crash button, is struck
            // out before the next draw, so the loop ends after at most one try for each control.
            controls.erase(picked);
        }
        return AnyPoint();
    }

    void Hesitate() { _game.RunFrames(_random.Range(0, MOST_FRAMES_BETWEEN_TAPS)); }

    void Tap() { _game.Tap(PickPoint()); }

    void DoubleTap() {
        const Vec2 point = PickPoint();
        _game.Tap(point);
        Hesitate();
        _game.Tap(point);
    }

    void Drag() {
        const Vec2 from = PickPoint();
        const Vec2 to = AnyPoint();
        _game.Drag(from, to, _random.Value() * LONGEST_DRAG_SECONDS);
    }

    /// The second finger lifts once the first one's tap has begun to change the screen.
    void TapTwoAtOnce() {
        // No frame is run here: the press waits for the first frame of the tap, so that both
        // fingers reach the game together.
        _game.Press(PickPoint(), SECOND_FINGER);
        Tap();
        _game.Release(SECOND_FINGER);
        _game.RunFrames();
    }

    /// Taps something while the other finger is in the middle of a drag.
    void DragAndMeddle() {
        _game.Press(PickPoint(), SECOND_FINGER);
        // Press, Move and Release take effect with the next frame. This frame puts the finger down
        // before the move, so the game sees a drag and not a press at the far point.
        _game.RunFrames();
        _game.Move(AnyPoint(), SECOND_FINGER);
        Hesitate();
        Tap();
        Hesitate();
        _game.Move(AnyPoint(), SECOND_FINGER);
        _game.RunFrames();
        _game.Release(SECOND_FINGER);
        _game.RunFrames();
    }

    void Wait() { _game.Wait(_random.Value() * LONGEST_WAIT_SECONDS); }

    GameDriver& _game;
    RandomGenerator& _random;
};

}  // namespace

void RunMonkey(GameDriver& game, RandomGenerator& random, int actionCount) {
    Monkey monkey(game, random);
    for (int action = 0; action < actionCount; ++action) monkey.Act();
}

}  // namespace hx
