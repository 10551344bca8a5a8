#pragma once

#include <array>
#include <string_view>

#include "engine/render/renderer.h"

namespace hx {

/// The tables define its values; the first is the easiest.
enum class StageDifficulty;

/// The fixed names and numbers that several parts of the game share.
class GameDefine {
public:
    /// The sorting layers as scenes and templates name them.
    enum class SortingLayerType { Terrain, Default, Bullet, HPBar, DamageNumber };

    static constexpr bool IsOpenConsumables = false;
    static constexpr bool IsLineupOutRangePutDown = false;
    static constexpr float FORMATION_FIXED_HEIGHT = 0;

    static constexpr int DefaultStageEventDays = 1;
    static constexpr int DefaultStageId = 1;
    static constexpr StageDifficulty DefaultStageDifficulty{};
    static constexpr int STAGE_ID_FIRST_BATTLE = 101;

    static constexpr const char* ASSET_DIR_NAME = "Assets/";
    static constexpr const char* BUNDLE_DIR_NAME = "Assets/Package";
    /// Takes a folder, a name and an extension.
    static constexpr const char* BUNDLE_PATH_FORMAT = "Assets/Package/{0}/{1}.{2}";
    static constexpr const char* BUNDLE_NAME_MARKER = "Assets/Package/UI/Battle/Common/Marker.prefab";
    static constexpr const char* BUNDLE_NAME_LEVEL_UP = "Assets/Package/UI/Battle/Common/Levelup.prefab";
    static constexpr const char* BUNDLE_NAME_LEVEL_UP_ATTRIBUTE =
        "Assets/Package/UI/Battle/Common/LevelupAttribute.prefab";

    /// The share of the loading bar that the scene loader fills; the new scene's controller fills the rest.
    static constexpr float SCENE_PROGRESS_POINT = 0.3f;
    static constexpr const char* SCENE_DIR_NAME = "Assets/Scenes/";
    static constexpr const char* SCENE_FUNC_DIR_NAME = "Assets/Scenes/Function/";
    static constexpr const char* SCENE_BATTLE_DIR_NAME = "Assets/Scenes/Battle/";
    static constexpr const char* SCENE_NAME_BOOT = "Boot";
    static constexpr const char* SCENE_NAME_TEST_ENTER = "Test";
    static constexpr const char* SCENE_NAME_UI_MAKER = "Develop/UIMaker";
    static constexpr const char* SCENE_NAME_GRASS = "Grass";
    static constexpr const char* SCENE_NAME_GRASS_PORTRAIT = "GrassPortrait";
    static constexpr const char* SCENE_NAME_FOREST = "101_Forest3d";
    static constexpr const char* SCENE_NAME_FOREST_ECS = "Assets/Scenes/Battle/101_Forest3d_ECS";
    static constexpr const char* SCENE_NAME_MAIN = "Main";
    static constexpr const char* SCENE_NAME_LOGIN = "Assets/Scenes/Function/Login";
    static constexpr const char* SCENE_NAME_EVENT_STAGE = "Assets/Scenes/EventStage";

    static constexpr int LAYER_DEFAULT = 0;
    static constexpr int LAYER_TERRIAN = 1;
    static constexpr int LAYER_SCENE_ELEMENT_BASE_SORT_ORDER = 10000;
    static constexpr int LAYER_SCENE_POPUP_TEXT_BASE_SORT_ORDER = 20000;

    static constexpr SortingLayer SortingLayerTerrain = SortingLayer::Terrian;
    static constexpr SortingLayer SortingLayerDefault = SortingLayer::Default;
    static constexpr SortingLayer SortingLayerBullet = SortingLayer::Bullet;
    static constexpr SortingLayer SortingLayerHPBar = SortingLayer::HPBar;
    static constexpr SortingLayer SortingLayerDamageNumber = SortingLayer::DamageNumber;

    static constexpr int EFFECT_CFGID_POPTXT_PHYSICAL = 1002;
    static constexpr int EFFECT_CFGID_POPTXT_MAGIC = 1003;
    static constexpr int EFFECT_CFGID_POPTXT_CURE = 1004;
    static constexpr int EFFECT_CFGID_POPTXT_MISS_PHYSICS = 1005;
    static constexpr int EFFECT_CFGID_POPTXT_MISS_MAGIC = 1006;
    static constexpr int EFFECT_CFGID_POPTXT_STEAL_CURRENCY = 1010;

    static constexpr const char* AUDIO_BUTTON_COMMON = "Assets/Package/Audio/sound/UI/button_common.ogg";
    static constexpr const char* AUDIO_GROUP_LEVEL_UP = "Assets/Package/Audio/sound/other/group_level_up.ogg";
    static constexpr const char* AUDIO_LEVEL_UP = "Assets/Package/Audio/sound/battle/LevelUp.ogg";
    static constexpr const char* AUDIO_BATTL_WIN = "Assets/Package/Audio/sound/battle/battle_win.mp3";
    static constexpr const char* AUDIO_BATTL_LOSE = "Assets/Package/Audio/sound/battle/battle_lose.mp3";
    /// The music of the home screen and the day map.
    static constexpr const char* AUDIO_DAY_SELECT = "Assets/Package/Audio/bgm/BGM_DaySelect.mp3";
    static constexpr const char* AUDIO_REWARD_COIN = "Assets/Package/Audio/sound/UI/reward_coin.mp3";
    static constexpr const char* AUDIO_REWARD_ITEM = "Assets/Package/Audio/sound/UI/reward_item.mp3";
    static constexpr const char* AUDIO_REWARD_BOX = "Assets/Package/Audio/sound/UI/reward_box.mp3";

    /// The hero's skin by weapon sub type; with "act_" in front, the clip that shows the weapon off.
    static constexpr std::array WeaponTypeToSkinName{"default", "sword", "hammer",   "spear",
                                                     "master",  "bow",   "crossbow", "pastor"};
    /// By `StageDifficulty`.
    static constexpr std::array DifficultyColor{"#FFFFFF", "#A2B2D4", "#F8904B", "#FE9500", "#FF4442"};
    /// By job level, from 0.
    static constexpr std::array PartnerJobLevelColor{"#FFFFFF", "#08c40c", "#1d8ef7", "#7738d6", "#ff5c30"};

    /// The default layer for a value that names none.
    static constexpr SortingLayer GetSortingLayer(SortingLayerType sortingLayerType) {
        switch (sortingLayerType) {
            case SortingLayerType::Terrain: return SortingLayerTerrain;
            case SortingLayerType::Bullet: return SortingLayerBullet;
            case SortingLayerType::HPBar: return SortingLayerHPBar;
            case SortingLayerType::DamageNumber: return SortingLayerDamageNumber;
            default: return SortingLayerDefault;
        }
    }
};

}  // namespace hx
