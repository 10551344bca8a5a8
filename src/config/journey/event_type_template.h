#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_single.h"
#include "config/journey/journey_enums.h"

namespace hx {

/// How a kind of fight or encounter is presented.
struct EventTypeTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "EventTypesConfig";

    /// The three kinds of fight, then the five kinds of encounter.
    int Id = 0;
    int EventTpye = 0;
    std::string Scenes;
    std::vector<std::string> ScenesChatss;
    std::string People;
    std::vector<std::string> PeopleChatss;
    std::string ModelPath;
    std::string BackgroundMusic;

    void Describe(Fields& fields) override;
};

class EventTypeTemplateManager : public ConfigSingleExtend<EventTypeTemplateManager, EventTypeTemplate> {
public:
    static constexpr std::string_view NAME = "EventTypeTemplateManager";
    static int GetId(const Row& row) { return row.Id; }

    Row* GetByBattleType(BattleEventType battleType) { return GetItemTemplate(static_cast<int>(battleType)); }
    Row* GetByShopType(ShopEventType shopType) { return GetItemTemplate(BATTLE_ROWS + static_cast<int>(shopType)); }

private:
    static constexpr int BATTLE_ROWS = 3;
};

}  // namespace hx
