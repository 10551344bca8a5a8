#pragma once

namespace hx {

/// The messages by which cells and detail views tell the equipment screen what the player chose. Each carries a piece.
namespace equipment_topic {

inline constexpr const char* EMPTY = "clickEmpty";
inline constexpr const char* ITEM = "clickItem";
inline constexpr const char* SALE = "clickSale";
inline constexpr const char* SET_UP = "clickSetUp";
inline constexpr const char* UNEQUIP = "clickUnequip";

}  // namespace equipment_topic

}  // namespace hx
