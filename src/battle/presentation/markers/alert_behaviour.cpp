/*
 * Shapes a ground marker from a template row and fills it in step with an entity's AlertComponent.
 * One of the shape setters sizes _dirAlert, and SetRoundDirAlert also clones it into a ring,
 * collecting the clones' fills. Update then reads the alert's progress and hands it to
 * SetProgress, which scales the first fill and the collected ones alike.
 */
#include "battle/presentation/markers/alert_behaviour.h"

#include <cmath>

#include "battle/data/records/alert_component.h"
#include "config/battle/alert_template.h"
#include "engine/ecs/world.h"

namespace hx {

REGISTER_COMPONENT(AlertBehaviour);

void AlertBehaviour::Describe(Fields& fields) {
    fields("dirAlert", _dirAlert)("progressTransform", _progressTransform);
    fields("progressWithX", _progressWithX)("progressWithY", _progressWithY);
}

void AlertBehaviour::SetAlertDir(const AlertTemplateData& row, float scale) {
    const float length = row.AlertParam1 * scale;
    // The bar is centred on its position, so half its length puts the near end at the origin:
    // length 6 stands at z 3.
    _dirAlert->SetLocalPosition({0, 0, length / 2});
    _dirAlert->SetLocalScale({length, row.AlertParam0, 1});
}

void AlertBehaviour::SetRoundedAlert(const AlertTemplateData& row) { SetCircleAlert(2 * row.AlertParam0); }

void AlertBehaviour::SetCircleAlert(float radius) { _dirAlert->SetLocalScale({radius, radius, 1}); }

void AlertBehaviour::SetRoundDirAlert(const AlertTemplateData& row) {
    constexpr int FILL_CHILD = 1;
    constexpr float FULL_TURN = 360;
    _progressTransforms.clear();

    // Scaled before the cloning, so that the copies start with the same size.
    _dirAlert->SetLocalScale({row.AlertParam0, row.AlertParam1, 1});
    std::vector<Ref<Transform>> bars{_dirAlert};
    while (static_cast<float>(bars.size()) < row.AlertParam0) {
        bars.emplace_back(_dirAlert->GetObject().Clone(_dirAlert->Parent())->GetTransform());
        _progressTransforms.emplace_back(bars.back()->GetChild(FILL_CHILD));
    }

    // With a first parameter of 4 the step is 90, so the bars turn to 45, 135, 225 and 315
    // degrees, each 2 units from the middle.
    const float step = FULL_TURN / std::max(1.f, std::trunc(row.AlertParam0));
    for (size_t i = 0; i < bars.size(); ++i) {
        const Quat turn = AngleAxis(step / 2 + static_cast<float>(i) * step, VEC_FORWARD);
        bars[i]->SetLocalRotation(turn);
        bars[i]->SetLocalPosition(Rotate(turn, VEC_RIGHT) * (row.AlertParam0 / 2));
    }
}

void AlertBehaviour::SetProgress(float progress) {
    const Vec3 scale{_progressWithX ? progress : 1, _progressWithY ? progress : 1, 1};
    if (_progressTransform) _progressTransform->SetLocalScale(scale);
    for (const Ref<Transform>& fill : _progressTransforms) fill->SetLocalScale(scale);
}

void AlertBehaviour::Update() {
    const AlertComponent* alert = _world ? _world->TryGet<AlertComponent>(_entity) : nullptr;
    // NaN shows a full marker; without an alert the last fill stays.
    if (alert) SetProgress(std::isnan(alert->progress) ? 1 : Clamp01(alert->progress));
}

}  // namespace hx
