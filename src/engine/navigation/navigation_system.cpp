/*
 * Each update steps the crowd by scaled time, then rebuilds the partition from the grid that the
 * step left.
 */
#include "engine/navigation/navigation_system.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/spatial_partition.h"

namespace hx {

NavigationSystem::NavigationSystem() : _crowd(std::make_unique<Crowd>()) {}

// Defined here, where Crowd is complete, as unique_ptr's deleter needs.
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::OnCreate() { GetWorld().Add(SystemEntity(), SpatialPartition(GetWorld())); }

void NavigationSystem::OnUpdate() {
    const float seconds = GetWorld().DeltaTime() * _timeFactor;
    auto& partition = GetWorld().Get<SpatialPartition>(SystemEntity());
    // Negated so that a NaN, too, skips the step; the partition is rebuilt even then.
    if (!(seconds > 0)) return partition.Rebuild();
    _crowd->Step(GetWorld(), seconds);
    partition.Rebuild(_crowd->Agents(), _crowd->PlacesGrid(), _crowd->LargestRadius());
}

}  // namespace hx
