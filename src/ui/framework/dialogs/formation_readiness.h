#pragma once

namespace hx {

/// The battle's lineup as the cut scene reaches it: it takes no drags from the moment the covers begin to close until
/// they are open again. The battle scene hands it to the UI manager as it starts.
class FormationReadiness {
public:
    virtual ~FormationReadiness() = default;

    virtual void SetFormationReady(bool isReady) = 0;
};

}  // namespace hx
