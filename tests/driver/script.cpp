/*
 * Plays a script line by line: RunScript wraps each line in Words, and the Interpreter looks up
 * the first word and hands the rest to that command's method. The method takes its arguments from
 * the left of the same Words, and whatever it leaves over is an error. One Interpreter serves the
 * whole script, so the random generator and a clutter watch carry on from line to line. The driver
 * delivers input with the next frame, so the commands that send input directly also run frames.
 * The first failure ends the script.
 */
#include "driver/script.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "driver/autopilot/autopilot.h"
#include "driver/clutter.h"
#include "driver/monkey.h"
#include "driver/outfit.h"
#include "driver/widgets.h"
#include "engine/core/field_reader.h"
#include "engine/core/text_utils.h"
#include "player/me.h"
#include "ui/framework/ui_element.h"

namespace hx {
namespace {

constexpr float DEFAULT_DRAG_SECONDS = 0.3f;

/// The words of one line, taken from the left. Double quotes hold a word with blanks together.
class Words {
public:
    explicit Words(std::string_view line) : _rest(Trim(line)) {}

    // A # that starts a word ends the line, so a note may follow a command. Inside a word, as in
    // a#b, or after an opening quote it is an ordinary character.
    bool IsEmpty() const { return _rest.empty() || _rest.starts_with('#'); }
    // Reads from a copy, so the word is still there to be taken.
    bool IsNumberNext() const { return !IsEmpty() && ParseFloat(Words(*this).Word()); }

    std::string Word() {
        if (IsEmpty()) throw Error("An argument is missing");
        // A quote counts only at the start of a word: an option with a blank in its file name has
        // to be quoted whole, as in "busiest=my shot.png".
        const bool isQuoted = _rest.starts_with('"');
        if (isQuoted) _rest.remove_prefix(1);
        // Without a closing quote or a further blank, find gives npos and the word runs to the end
        // of the line. From "Start game" 2 the opening quote is dropped, the closing one is then
        // found at 10, and the rest from 11 on is trimmed to 2.
        const size_t end = std::min(_rest.find(isQuoted ? '"' : ' '), _rest.size());
        std::string word(_rest.substr(0, end));
        _rest = Trim(_rest.substr(std::min(end + 1, _rest.size())));
        return word;
    }

    /// The remaining words as one text.
    std::string Rest() {
        // Needs at least one word and throws otherwise. Several blanks between words become one;
        // text that needs them has to be in quotes.
        std::vector<std::string> words{Word()};
        while (!IsEmpty()) words.push_back(Word());
        return Join(words, " ");
    }

    float Number() {
        const std::string word = Word();
        const std::optional<float> number = ParseFloat(word);
        if (!number) throw Error("\"{0}\" is not a number", word);
        return *number;
    }
    // The fallback stands in for a missing word only; a word that is no number still throws.
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }

private:
    // A view into the caller's line, which has to outlive this object and its copies. Copying is
    // therefore a cheap way to look ahead without taking anything.
    std::string_view _rest;
};

class Interpreter {
public:
    // Seeded from the platform, so the same script with the same seed gives the monkey the same
    // draws.
    explicit Interpreter(GameDriver& game) : _game(game), _random(game.GetPlatform().seed) {}
    // The watcher set by `clutter watch` holds a pointer to this object, and the driver outlives
    // it, so the watcher has to go first.
    ~Interpreter() { _game.Watch({}); }

    void Run(Words words) {
        static const std::map<std::string, void (Interpreter::*)(Words&)> COMMANDS{
            {"tap", &Interpreter::Tap},
            {"drag", &Interpreter::Drag},
            {"press", &Interpreter::Press},
            {"move", &Interpreter::Move},
            {"release", &Interpreter::Release},
            {"key", &Interpreter::HoldKey},
            {"type", &Interpreter::Type},
            {"wheel", &Interpreter::Wheel},
            {"wait", &Interpreter::Wait},
            {"wait-view", &Interpreter::WaitForView},
            {"wait-gone", &Interpreter::WaitUntilGone},
            {"expect-text", &Interpreter::ExpectText},
            {"shot", &Interpreter::Shot},
            {"tree", &Interpreter::Tree},
            {"restart", &Interpreter::Restart},
            {"monkey", &Interpreter::Monkey},
            {"autoplay", &Interpreter::Autoplay},
            {"outfit", &Interpreter::Dress},
            {"clutter", &Interpreter::MeasureCrowd},
            {"language", &Interpreter::ChooseLanguage},
        };
        if (words.IsEmpty()) return;
        const std::string name = words.Word();
        const auto command = COMMANDS.find(name);
        if (command == COMMANDS.end()) throw Error("There is no command \"{0}\"", name);
        (this->*command->second)(words);
        // Checked only after the command has run, so its effect has already happened when the
        // error is thrown. A new command has to take every word it accepts.
        if (!words.IsEmpty()) throw Error("\"{0}\" is too much", words.Rest());
    }

private:
    /// Two numbers, or a widget.
    Vec2 Place(Words& words) {
        // A word that reads as a number is taken as a coordinate, so a widget with such a name
        // cannot be given by that name alone.
        if (!words.IsNumberNext()) return _game.Reach(words.Word());
        // The braces matter: they fix the order of the two calls from left to right, so x is read
        // before y.
        return {words.Number(), words.Number()};
    }

    void Tap(Words& words) { _game.Tap(Place(words)); }

    void Drag(Words& words) {
        const Vec2 from = Place(words);
        // Both places are settled before the finger goes down. If they are widgets, the drag ends
        // where the second one stood at that moment, even if it moves along with the drag.
        const Vec2 to = Place(words);
        _game.Drag(from, to, words.NumberOr(DEFAULT_DRAG_SECONDS));
    }

    void Press(Words& words) {
        // The finger comes before the place, as in `press 1 btnStart`. It stays down over the
        // following lines until a `release` with the same number.
        const int finger = ToInt(words.Number());
        _game.Press(Place(words), finger);
        _game.RunFrames();
    }

    void Move(Words& words) {
        const int finger = ToInt(words.Number());
        _game.Move(Place(words), finger);
        _game.RunFrames();
    }

    void Release(Words& words) {
        _game.Release(ToInt(words.NumberOr(0)));
        _game.RunFrames();
    }

    void HoldKey(Words& words) {
        const std::string name = ToLower(words.Word());
        const auto keys = EnumEntries<Key>();
        const auto found = std::ranges::find(keys, name, [](const EnumEntry& key) { return ToLower(key.name); });
        // Count is an entry of the enum but no key, so its name is refused like an unknown one.
        if (found == keys.end() || static_cast<Key>(found->value) == Key::Count)
            throw Error("There is no key \"{0}\"", name);
        _game.SetKey(static_cast<Key>(found->value), true);
        // Gives the key at least one frame held down, even when no time is given and the wait is
        // zero.
        _game.RunFrames();
        _game.Wait(words.NumberOr(0));
        _game.SetKey(static_cast<Key>(found->value), false);
        _game.RunFrames();
    }

    void Type(Words& words) { Send({.type = InputEvent::Type::Text, .text = words.Rest()}); }
    void Wheel(Words& words) { Send({.type = InputEvent::Type::Wheel, .wheel = words.Number()}); }

    void Send(InputEvent event) {
        _game.GetPlatform().Send(std::move(event));
        _game.RunFrames();
    }

    void Wait(Words& words) { _game.Wait(words.Number()); }

    void WaitForView(Words& words) {
        const std::string view = words.Word();
        _game.WaitForView(view, words.NumberOr(GameDriver::WATCHDOG_SECONDS));
    }

    void WaitUntilGone(Words& words) {
        const std::string widget = words.Word();
        // Also true for a widget that was not there to begin with, so a misspelt name passes at
        // once.
        const auto isGone = [&] { return FindWidgets(widget).empty(); };
        _game.WaitUntil(widget + " to go", isGone, words.NumberOr(GameDriver::WATCHDOG_SECONDS));
    }

    void ExpectText(Words& words) {
        constexpr float PATIENCE_SECONDS = 2;
        const std::string name = words.Word();
        const std::string expected = words.Rest();
        // Part of the text is enough, and the texts of child objects count too: expecting 120 is
        // met by "Gold 1200".
        const auto readsSo = [&](const Ref<RectTransform>& widget) { return Contains(TextOf(*widget), expected); };
        const auto anyReadsSo = [&] { return std::ranges::any_of(FindWidgets(name), readsSo); };
        // Text may lag behind the input that changes it, so the check is repeated for up to two
        // seconds before it fails.
        _game.WaitUntil(Format("{0} to read \"{1}\"", name, expected), anyReadsSo, PATIENCE_SECONDS);
    }

    void Shot(Words& words) { _game.Shot(words.Rest()); }
    void Tree(Words& /*words*/) { std::fputs(DescribeWidgets().c_str(), stdout); }
    void Restart(Words& /*words*/) { _game.Restart(); }
    // Uses the interpreter's own generator, so a second `monkey` line goes on with new draws and
    // does not repeat the first.
    void Monkey(Words& words) { RunMonkey(_game, _random, ToInt(words.Number())); }

    void Autoplay(Words& words) {
        const std::string goal = words.Word();
        if (goal == "tutorial") return Autopilot(_game).PlayTutorial();
        if (goal == "fight") return Autopilot(_game).ReachFight();
        if (goal == "camp") return Autopilot(_game).ReachCamp(ToInt(words.NumberOr(1)));
        if (goal == "view") return Autopilot(_game).ReachView(words.Word());
        // Tested before the next word is read, so a misspelt goal is reported as such and not as a
        // bad difficulty.
        if (goal != "journey" && goal != "careless-journey") throw Error("The autopilot has no goal \"{0}\"", goal);

        std::optional<StageDifficulty> difficulty;
        if (!words.IsEmpty()) {
            // Wrapped as a scalar node so that the field reader can turn the word into the enum
            // value. With no word the difficulty stays empty, and the autopilot is given none.
            const DataNode word{.kind = DataNode::Kind::Scalar, .text = words.Word()};
            ReadFields(difficulty, word);
        }
        const Skill skill = goal == "journey" ? Skill::Sensible : Skill::Careless;
        const JourneyResult result = Autopilot(_game, skill).PlayJourney(difficulty);
        // A lost journey is a result and not an error: it is printed, and the script goes on.
        std::puts(Format("journey: {0} day={1}", result.isWon ? "won" : "lost", result.day).c_str());
    }

    /// Ids of equipment to wear, and `veteran` for the highest level of every group.
    void Dress(Words& words) {
        std::vector<int> pieces;
        bool isVeteran = false;
        // All words are read before anything is worn, so an unknown word leaves the player as it
        // was.
        while (!words.IsEmpty()) {
            if (words.IsNumberNext()) {
                pieces.push_back(ToInt(words.Number()));
            } else if (const std::string word = words.Word(); word == "veteran") {
                isVeteran = true;
            } else {
                throw Error("\"{0}\" is neither an id nor \"veteran\"", word);
            }
        }
        Outfit(pieces, isVeteran);
    }

    /// `clutter [LIMIT...]` measures this frame; `clutter watch SECONDS [log] [busiest=FILE.png] [failed=FILE.png]
    /// [LIMIT...]` samples every fight from now on, until `clutter stop`. `log` prints each sample, `busiest` keeps a
    /// screenshot of the sample with the most labels, and `failed` one of a sample that passes a limit. A LIMIT is
    /// `max-overlap=`, `max-outside=`, `max-covering=`, `max-hiding=`, `max-hero=`, `max-hero-covered=`,
    /// `max-band-covered=`, `max-numbers=`, `max-pins-bad=`, `max-pins-useless=`, `max-under-controls=`,
    /// `max-mean-spread=` (over each fight that a watch sees), `min-partners=` or `min-captives=` and a number.
    void MeasureCrowd(Words& words) {
        if (!words.IsEmpty() && !words.IsNumberNext()) {
            // The mode is read from a copy and taken from `words` only if it is `stop` or `watch`.
            // Any other word, such as max-overlap=0.1, is still there for ClutterLimitsFrom below.
            Words ahead = words;
            if (const std::string mode = ahead.Word(); mode == "stop") {
                words = ahead;
                if (!_clutterWatch) throw Error("No clutter is watched");
                std::puts(Format("clutter: {0}", _clutterWatch->Stop()).c_str());
                // The watcher uses _clutterWatch, so it is removed before the watch is destroyed.
                _game.Watch({});
                _clutterWatch.reset();
                return;
            } else if (mode == "watch") {
                words = ahead;
                // Turns seconds into a whole number of frames, at least one. With frames of 1/60
                // s, 0.5 gives 30, while 0.001 rounds to 0 and is raised to 1.
                const int everyFrames = std::max(1, RoundToInt(words.Number() / _game.GetPlatform().frameSeconds));
                bool isLogged = false;
                std::function<void()> onBusiest;
                std::function<void()> onFailure;
                // `words` catches up with the copy only after an option was recognised. The break
                // leaves it in front of the first other word, where the limits start, so the
                // options have to come before the limits.
                for (Words ahead = words; !ahead.IsEmpty(); words = ahead) {
                    const std::string option = ahead.Word();
                    const auto shot = [&] {
                        // Keeps its own copy of the file name, because `option` is gone by the
                        // time the screenshot is taken. In busiest=a.png the = is at 7, so the
                        // name starts at 8.
                        return [this, file = option.substr(option.find('=') + 1)] { _game.Shot(file); };
                    };
                    if (option == "log") {
                        isLogged = true;
                    } else if (option.starts_with("busiest=")) {
                        onBusiest = shot();
                    } else if (option.starts_with("failed=")) {
                        onFailure = shot();
                    } else {
                        break;
                    }
                }
                // The watch has to exist before the watcher below is set, which uses it without a
                // check. A second `clutter watch` replaces the one that is running.
                _clutterWatch.emplace(ClutterLimitsFrom(words), everyFrames, isLogged, std::move(onBusiest),
                                      std::move(onFailure));
                _game.Watch([this] { _clutterWatch->OnFrame(); });
                return;
            }
        }
        const ClutterLimits limits = ClutterLimitsFrom(words);
        const Clutter clutter = MeasureClutter();
        // Printed before the check, so the measured figures can be read even when a limit fails.
        std::puts(Format("clutter: {0}", clutter.Describe()).c_str());
        limits.Check(clutter);
    }

    static ClutterLimits ClutterLimitsFrom(Words& words) {
        ClutterLimits limits;
        while (!words.IsEmpty()) {
            const std::string word = words.Word();
            const size_t equals = word.find('=');
            // In max-overlap=0.1 the = is at 11, which gives the name max-overlap and the value
            // 0.1. A word without = or with no number after it has no value and is refused. Limits
            // that are not named keep the defaults of ClutterLimits, and of a limit given twice
            // the last one counts.
            const std::optional<float> value =
                equals == std::string::npos ? std::nullopt : ParseFloat(word.substr(equals + 1));
            const std::string name = word.substr(0, equals);
            if (!value) throw Error("\"{0}\" is no limit such as max-overlap=0.1", word);
            if (name == "max-overlap") {
                limits.overlap = *value;
            } else if (name == "max-outside") {
                limits.outside = *value;
            } else if (name == "max-covering") {
                limits.covering = ToInt(*value);
            } else if (name == "max-hiding") {
                limits.hiding = ToInt(*value);
            } else if (name == "max-hero") {
                limits.hero = *value;
            } else if (name == "max-hero-covered") {
                limits.heroCovered = *value;
            } else if (name == "max-band-covered") {
                limits.bandCovered = *value;
            } else if (name == "max-numbers") {
                limits.numbers = ToInt(*value);
            } else if (name == "max-pins-bad") {
                limits.pinsBad = ToInt(*value);
            } else if (name == "max-pins-useless") {
                limits.pinsUseless = ToInt(*value);
            } else if (name == "max-under-controls") {
                limits.underControls = ToInt(*value);
            } else if (name == "max-mean-spread") {
                limits.meanSpread = *value;
            } else if (name == "min-partners") {
                limits.leastPartners = ToInt(*value);
            } else if (name == "min-captives") {
                limits.leastCaptives = ToInt(*value);
            } else {
                throw Error("There is no limit \"{0}\"", name);
            }
        }
        return limits;
    }

    /// As the settings would, but it shows from the next screen on, or after a `restart`.
    void ChooseLanguage(Words& words) {
        LanguageType language = LanguageType::None;
        ReadFields(language, DataNode{.kind = DataNode::Kind::Scalar, .text = words.Word()});
        // The language is kept in the player's save, which exists only once the game has logged in.
        if (Me::TryGetPlayer() == nullptr) throw Error("There is no player yet to keep a language: log in first");
        Me::Instance().SaveLanguage(language);
    }

    GameDriver& _game;
    RandomGenerator _random;
    std::optional<ClutterWatch> _clutterWatch;
};

}  // namespace

void RunScript(GameDriver& game, std::istream& script, const std::string& scriptName) {
    Interpreter interpreter(game);
    std::string line;
    // Blank lines and comments count too, so the number in an error is the one an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            interpreter.Run(Words(line));
        } catch (const std::exception& error) {
            // Puts the place in front of the message, as in camp.txt:3: There is no command "tpa".
            throw Error("{0}:{1}: {2}", scriptName, number, error.what());
        }
    }
}

}  // namespace hx
