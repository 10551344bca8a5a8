#pragma once

#include "engine/core/ref.h"

namespace hx {

class ListItemView;
class Transform;
struct DropItemData;

/// Adds a copy of the cell, which shows the item and cannot be dragged.
Ref<ListItemView> AddGiftCell(const ListItemView& cellTemplate, Transform& parent, const DropItemData& gift);

/// The same, shrunk to nothing until `PopInGiftCell`.
void AddHiddenGiftCell(const ListItemView& cellTemplate, Transform& parent, const DropItemData& gift);
void PopInGiftCell(const Transform& cell);

}  // namespace hx
