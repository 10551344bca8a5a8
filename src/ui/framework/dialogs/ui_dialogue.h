#pragma once

#include <map>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/ui_behaviour.h"

namespace hx {

class DialogView;

/// Lets the characters of a view chat: after a pause, a group of lines from the dialogue table is spoken in bubbles,
/// and so on for ever, every group before any repeats. Each child of the body root that is named by a role's number is
/// that role's body.
class UIDialogue final : public UIBehaviour {
public:
    static constexpr int RANDOM_GROUP = -1;

    static constexpr int CalDialogId(int scene, int group, int index) {
        return scene * IDS_PER_SCENE + group * IDS_PER_GROUP + index;
    }

    void Describe(Fields& fields) override;

    /// Throws when two bodies have the same number.
    void Init(int sceneId, Vec2 offset);
    void OnShow() { StartTimer(); }
    void OnHide();
    void OnInterrupt() { OnHide(); }

    /// Plays until it is stopped. Does nothing while a play runs.
    Task<> StartTimer();
    void StopTimer();
    void ResetTimer();
    /// Cuts short the pause or the reading time in progress.
    void PlayNext();
    /// Drops the present group and closes its bubbles; the play goes on.
    void ResetGroup();

    /// Shows all lines of a group at once, in bubbles that stay.
    void ShowByGroup(int group);
    /// Makes the group the present one, and counts it as drawn.
    void PrepareGroup(int group);
    /// 0 when the scene has no groups.
    int GetRandomGroupId();
    /// Counts the group as drawn.
    void RemoveRandom(int num) { std::erase(_randomNumber, num); }
    int GetDialogNum(int group) const;
    int GetCurDialogNum() const { return GetDialogNum(_curGroup); }

    bool hasDialog = false;

protected:
    void OnDestroy() override { StopTimer(); }

private:
    static constexpr int IDS_PER_SCENE = 10000;
    static constexpr int IDS_PER_GROUP = 100;
    static constexpr int NONE = -1;

    void CollectBodies();
    bool HasLine(int dialogId) const;
    bool IsCurrent(int play) const { return _isTimerRunning && play == _play; }
    Task<> SkippableWait(float seconds);
    Task<Ref<DialogView>> ShowOne(int dialogId, Ref<RectTransform> parent, bool autoKill);
    Task<> PlayOne(int dialogId, int play);
    void CloseDialogView();

    Ref<RectTransform> bodyRoot;
    std::map<int, Ref<RectTransform>> _bodies;
    /// The bubble of the timed play's latest line.
    Ref<DialogView> _dialog;
    int _sceneId = 0;
    int _groupNum = 0;
    float _waitDuration = 0;
    Vec2 _offset{0, 0};
    std::vector<int> _dialogIds;
    /// The groups not drawn since the last refill.
    std::vector<int> _randomNumber;

    bool _isTimerRunning = false;
    /// Counts the plays, so that a stopped one ends even when another has begun.
    int _play = 0;
    Promise<> _wait;
    float _curStayTime = 0;
    int _curGroup = NONE;
    int _curDialog = NONE;
};

}  // namespace hx
