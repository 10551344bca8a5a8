#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/config_single.h"

namespace hx {

/// One speech bubble of a conversation.
struct DialogueTemplate : IGeneratorObject {
    static constexpr std::string_view FILE_NAME = "dialoguesConfig";

    /// Scene * 10000 + group * 100 + line.
    int DialogueId = 0;
    /// The scene.
    int DialogueType = 0;
    int DialogueGroup = 0;
    int DialogueLevel = 0;
    /// The number of the speaker within the scene.
    int Role = 0;
    std::string Language;

    void Describe(Fields& fields) override;
};

struct DialogueTemplateExt : DialogueTemplate {
    std::string Dialog() const;
};

class DialogueTemplateManager : public ConfigSingleExtend<DialogueTemplateManager, DialogueTemplateExt> {
public:
    static constexpr std::string_view NAME = "DialogueTemplateManager";
    static int GetId(const Row& row) { return row.DialogueId; }

    /// The ids of a scene's lines in file order. The list lives as long as the manager.
    const std::vector<int>& GetDialogByScene(int scene) { return _dialogGroup[scene]; }

private:
    void OnInitFinish() override;

    std::unordered_map<int, std::vector<int>> _dialogGroup;
};

}  // namespace hx
