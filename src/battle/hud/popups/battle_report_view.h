#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_panel.h"

namespace hx {

class BattleStatistics;
class Button;
class ListViewBindingAdapter;
class TweenAnimation;

/// Lists what each friend dealt, took and healed in the latest fight, by any of the three.
class BattleReportView final : public UIPanel {
public:
    static constexpr std::string_view LOCATION = "Assets/Package/UI/Battle/Settlement/BattleReport.prefab";

    enum class SortType { DamageOutput, DamageReceived, HealOutput };

    /// The ledger to report on. Each opening hands a new one in, so that a view taken from the pool lists afresh.
    struct ViewModel {
        std::shared_ptr<const BattleStatistics> statistics;
    };

    void Describe(Fields& fields) override;
    PanelType type() const override { return PanelType::Popup; }
    bool isQueue() const override { return false; }

    /// Does nothing for the present order.
    void OnClickSort(SortType sortType);

protected:
    void OnSetData() override { InitReportView(); }
    void OnInitStart() override;
    Task<> DoShow() override;
    Task<> DoHide() override;

private:
    void InitReportView();
    void OnClickDamageOutputSort() { OnClickSort(SortType::DamageOutput); }
    void OnClickDamageReceivedSort() { OnClickSort(SortType::DamageReceived); }
    void OnClickHealOutputSort() { OnClickSort(SortType::HealOutput); }
    void OnCloseClick() { Close(); }

    Ref<ListViewBindingAdapter> listView;
    Ref<Button> btnClose;
    Ref<Button> btnSortWithDamageOutput;
    Ref<Button> btnSortWithDamageReceived;
    Ref<Button> btnSortWithHealOutput;
    /// In the order of SortType; that of the present order shows.
    std::vector<Ref<GameObject>> _sortMarks;
    Ref<GameObject> textNoneRecord;
    Ref<TweenAnimation> anim;
    Ref<TweenAnimation> buttonAnim;

    SortType _sortType = SortType::DamageOutput;
};

}  // namespace hx
