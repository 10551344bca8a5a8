#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hx {

class Fields;
class SkeletonData;
class Sprite;

/// A square picture of a skeleton in its set-up pose, as large as fits.
struct Portrait {
    void Describe(Fields& fields);

    /// Throws for an unknown slot, or a size that no sprite can have.
    Sprite Paint(const std::shared_ptr<const SkeletonData>& data, const std::string& skin) const;

    /// In pixels.
    int size = 0;
    /// The slots to show; all when empty.
    std::vector<std::string> only;
    std::vector<std::string> without;
    /// Whether each further skin gets a picture too.
    bool perSkin = false;
};

}  // namespace hx
