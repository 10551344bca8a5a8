#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace hx {

/// How crowded the fight looks in this frame. Labels are the texts of the world, such as damage numbers and the calls
/// of captives; markers are the hints at the screen's edge and the bars over captives; controls are the HUD's.
struct Clutter {
    int labels = 0;
    /// Of the labels' area, the shares that another label covers too, and that lie off the screen.
    float overlappingText = 0;
    float textOffScreen = 0;
    int markersOnControls = 0;
    /// Hints that lie over the figure of another captive.
    int hintsOnCages = 0;
    /// The hero's distance from the middle of the screen, in shares of the screen's width and height.
    Vec2 heroFromCentre{0};
    int partners = 0;
    int captives = 0;
    /// In world units; 0 without partners.
    float partnerDistance = 0;
    /// The shares of the hero's figure, and the mean of the partners' figures, that labels and pins lie over.
    float heroCovered = 0;
    float bandCovered = 0;
    /// Floating numbers on the screen.
    int numbers = 0;
    /// Pins that lie over another pin or leave the screen, and pins for captives that cannot be freed: no scissor is
    /// left, or the lineup is full.
    int pinsBad = 0;
    int pinsUseless = 0;
    /// The hero, partners, captives and bosses whose figure a control lies over.
    int underControls = 0;
    /// What lies off the screen or over a control.
    std::vector<std::string> culprits;

    std::string Describe() const;
};

/// Nothing but zeros outside a fight.
Clutter MeasureClutter();

/// The most that a sample may show. A limit left out is not checked.
struct ClutterLimits {
    std::optional<float> overlap;
    std::optional<float> outside;
    std::optional<int> covering;
    std::optional<int> hiding;
    /// On either axis.
    std::optional<float> hero;
    std::optional<float> heroCovered;
    std::optional<float> bandCovered;
    std::optional<int> numbers;
    std::optional<int> pinsBad;
    std::optional<int> pinsUseless;
    std::optional<int> underControls;
    /// The partners' mean distance from the hero over one fight, checked as each fight ends; not by a single sample.
    std::optional<float> meanSpread;
    /// What a fight must hold to count as crowded.
    std::optional<int> leastPartners;
    std::optional<int> leastCaptives;

    /// Throws, naming the first limit that the sample passes.
    void Check(const Clutter& clutter) const;
};

/// Samples the clutter at intervals while a fight runs, checks every sample, and keeps the worst of each measure.
class ClutterWatch {
public:
    /// `onBusiest` runs after each sample with more labels than any before it, and `onFailure` before a sample that
    /// passes a limit fails the watch.
    ClutterWatch(ClutterLimits limits, int everyFrames, bool isLogged, std::function<void()> onBusiest = {},
                 std::function<void()> onFailure = {})
        : _limits(limits),
          _everyFrames(everyFrames),
          _isLogged(isLogged),
          _onBusiest(std::move(onBusiest)),
          _onFailure(std::move(onFailure)) {}

    void OnFrame();
    /// Ends the fight in progress, checking it, and sums up the watch.
    std::string Stop();

private:
    ClutterLimits _limits;
    int _everyFrames;
    bool _isLogged;
    std::function<void()> _onBusiest;
    std::function<void()> _onFailure;
    int _framesToSample = 0;
    int _samples = 0;
    Clutter _worst;
    float _spreads = 0;
    int _spreadSamples = 0;
    /// Of the fight in progress.
    float _fightSpreads = 0;
    int _fightSpreadSamples = 0;
    int _fights = 0;
    float _worstFightSpread = 0;

    /// Checks the partners' spread over the fight that has just ended.
    void EndFight();
};

}  // namespace hx
