/*
 * Runs a scene's chat as one coroutine loop: pause, draw a group, show its lines in turn, reset.
 * Each play holds a number and checks it after every wait, so a stopped loop ends by itself even
 * if a new one has started. The pause and the reading time share one promise, and both skipping
 * and stopping wake the loop by resolving it. Init has to come first, because it loads the line
 * ids, the group count and the bodies.
 */
#include "ui/framework/dialogs/ui_dialogue.h"

#include <algorithm>

#include "config/constant_template.h"
#include "config/journey/dialogue_template.h"
#include "engine/scene/random.h"
#include "engine/scene/waits.h"
#include "ui/framework/dialogs/dialog_view.h"
#include "ui/framework/ui_manager.h"

namespace hx {
namespace {

constexpr float SECONDS_BETWEEN_LINES = 0.8f;
constexpr int LEFT_ROLE = 1;

Task<> ResolveAfter(Promise<> promise, float seconds) {
    co_await WaitRealtime(seconds);
    promise.Resolve();
}

}  // namespace

REGISTER_COMPONENT(UIDialogue);

void UIDialogue::Describe(Fields& fields) { fields("bodyRoot", bodyRoot); }

void UIDialogue::Init(int sceneId, Vec2 offset) {
    _sceneId = sceneId;
    _offset = offset;
    _waitDuration = static_cast<float>(ConstantTemplateManager::Template().Dialogue_Wait_Time);
    _dialogIds = DialogueTemplateManager::Instance().GetDialogByScene(sceneId);
    // The last id gives the number of groups, so the ids must ascend and the groups count up from
    // 1. For example, 120304 % 10000 is 304, and 304 / 100 is group 3.
    _groupNum = _dialogIds.empty() ? 0 : _dialogIds.back() % IDS_PER_SCENE / IDS_PER_GROUP;
    hasDialog = _groupNum > 0;
    CollectBodies();
}

void UIDialogue::CollectBodies() {
    if (!bodyRoot) bodyRoot = GetRectTransform();
    _bodies.clear();
    for (int i = 0; i < bodyRoot->ChildCount(); ++i) {
        const GameObject& child = bodyRoot->GetChild(i).GetObject();
        const std::optional<int> role = ParseInt(child.name);
        // Children without a number for a name, or without a rectangle, are passed over.
        if (!role || !RectOf(child)) continue;
        if (!_bodies.emplace(*role, RectOf(child)).second) throw Error("Role {0} has two bodies", *role);
    }
}

void UIDialogue::OnHide() {
    StopTimer();
    ResetGroup();
}

void UIDialogue::ResetGroup() {
    _curGroup = _curDialog = NONE;
    CloseDialogView();
}

Task<> UIDialogue::StartTimer() {
    if (std::exchange(_isTimerRunning, true)) co_return;
    for (const int play = ++_play; IsCurrent(play);) {
        co_await SkippableWait(_waitDuration);
        if (IsCurrent(play)) PrepareGroup(RANDOM_GROUP);
        // Lines of a group have consecutive ids, so the first id missing from the scene ends the
        // group. ResetGroup sets the id to -1, which ends it early.
        while (IsCurrent(play) && HasLine(_curDialog)) {
            co_await PlayOne(_curDialog, play);
            if (IsCurrent(play)) co_await SkippableWait(_curStayTime + SECONDS_BETWEEN_LINES);
            if (IsCurrent(play)) ++_curDialog;
        }
        if (IsCurrent(play)) ResetGroup();
    }
}

void UIDialogue::StopTimer() {
    _isTimerRunning = false;
    // Comes after the flag is cleared, so that the loop wakes to find itself stopped instead of
    // sleeping out its time.
    _wait.Resolve();
}

void UIDialogue::ResetTimer() {
    StopTimer();
    StartTimer();
}

void UIDialogue::PlayNext() { _wait.Resolve(); }

Task<> UIDialogue::SkippableWait(float seconds) {
    // Each wait gets a promise of its own. The timer of a skipped wait still fires later, but it
    // resolves the old promise and cannot cut this wait short.
    _wait = {};
    ResolveAfter(_wait, seconds);
    return _wait.GetTask();
}

void UIDialogue::ShowByGroup(int group) {
    PrepareGroup(group);
    const int lineCount = GetCurDialogNum();
    // With no parent given, each bubble goes into its speaker's body. These bubbles are not kept
    // in _dialog, so CloseDialogView does not reach them.
    for (int line = 0; line < lineCount; ++line) ShowOne(_curDialog + line, nullptr, false);
}

void UIDialogue::PrepareGroup(int group) {
    ResetGroup();
    _curGroup = group == RANDOM_GROUP ? GetRandomGroupId() : group;
    RemoveRandom(_curGroup);
    _curDialog = CalDialogId(_sceneId, _curGroup, 1);
}

int UIDialogue::GetRandomGroupId() {
    if (_randomNumber.empty()) {
        for (int group = 1; group <= _groupNum; ++group) _randomNumber.push_back(group);
    }
    if (_randomNumber.empty()) return 0;
    const int group = At(_randomNumber, Random::Looks().Range(0, static_cast<int>(_randomNumber.size())));
    RemoveRandom(group);
    return group;
}

int UIDialogue::GetDialogNum(int group) const {
    int count = 0;
    while (HasLine(CalDialogId(_sceneId, group, count + 1))) ++count;
    return count;
}

bool UIDialogue::HasLine(int dialogId) const { return std::ranges::find(_dialogIds, dialogId) != _dialogIds.end(); }

Task<Ref<DialogView>> UIDialogue::ShowOne(int dialogId, Ref<RectTransform> parent, bool autoKill) {
    const DialogueTemplateExt& line = DialogueTemplateManager::Instance().Require(dialogId);
    const auto body = _bodies.find(line.Role);
    if (body == _bodies.end()) throw Error("[uiDialog] 场景{0}对话角色缺失", _sceneId);

    const DialogView::DialogData data{.Body = body->second,
                                      .Message = line.Dialog(),
                                      .Offset = _offset,
                                      .IsLeft = line.Role == LEFT_ROLE,
                                      .AutoKill = autoKill};
    // Set before the bubble is created, and read by StartTimer once PlayOne is done.
    _curStayTime = DialogView::ReadingTime(data.Message);
    co_return co_await UIManager::Instance().CreateAndShowPanelAsync<DialogView>(data, parent ? parent : data.Body);
}

/// The new bubble takes the place of the one before it.
Task<> UIDialogue::PlayOne(int dialogId, int play) {
    const Ref<DialogView> bubble = co_await ShowOne(dialogId, GetRectTransform(), true);
    if (!bubble) co_return;
    // The play may have ended while the bubble was being created. It is not in _dialog yet, so it
    // has to be closed here.
    if (!IsCurrent(play)) co_return co_await bubble->Close();
    CloseDialogView();
    _dialog = bubble;
}

void UIDialogue::CloseDialogView() {
    if (const Ref<DialogView> bubble = std::exchange(_dialog, nullptr)) bubble->Close();
}

}  // namespace hx
