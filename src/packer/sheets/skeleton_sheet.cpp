/*
 * Turns skeletons of the package into labelled, posed cells and paints those as a grid in one
 * picture. A skeleton gives a cell for each of its skins when no clips are asked for, and
 * otherwise a row of poses for each clip that matches. Painting waits until the list of cells is
 * complete, because the common scale comes from the bounds of them all.
 */
#include "packer/sheets/skeleton_sheet.h"

#include <algorithm>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/assets/package.h"
#include "packer/importers/skeleton/skeleton_painter.h"

namespace hx {
namespace {

constexpr int COLUMNS = 8;
constexpr int CELL_WIDTH = 230;
constexpr int LABEL_HEIGHT = 26;
constexpr Color FOREST_FLOOR{0.55f, 0.69f, 0.42f, 1};

struct Cell {
    Skeleton pose;
    std::string label;
};

void AddSkins(std::vector<Cell>& cells, const AssetPtr<SkeletonData>& data) {
    for (const SkinData& skin : data->skins) {
        cells.push_back({Skeleton(data), skin.name == SkeletonData::DEFAULT_SKIN ? data->Name() : skin.name});
        cells.back().pose.SetSkin(skin.name);
    }
}

void AddPoses(std::vector<Cell>& cells, const Skeleton& skeleton, const SkeletonClip& clip) {
    for (int column = 0; column < COLUMNS; ++column) {
        // Dividing by one less than the columns puts the first pose at 0 and the last at the
        // clip's end: a clip of 1.4 seconds is sampled at 0, 0.2 and so on up to 1.4.
        const float time = clip.length * static_cast<float>(column) / (COLUMNS - 1);
        cells.push_back({skeleton, Format("{0} {1:F2}", clip.name, time)});
        cells.back().pose.Pose(clip, time);
    }
}

Image32 PaintCells(const std::vector<Cell>& cells) {
    Vec2 largest(0);
    float lowest = 0;
    for (const Cell& cell : cells) {
        const Rect bounds = cell.pose.Bounds();
        // The skeleton's origin stands in the middle of the cell, so the side that reaches further
        // counts twice: bounds from -30 to 50 need a width of 100.
        largest = {std::max({largest.x, 2 * bounds.Max().x, -2 * bounds.x}), std::max(largest.y, bounds.Max().y)};
        lowest = std::min(lowest, bounds.y);
    }
    // The 1 keeps the division sound when the bounds are empty.
    const float pixelsPerUnit = CELL_WIDTH / std::max({largest.x, largest.y - lowest, 1.f});
    const Int2 cellSize(CELL_WIDTH, CeilToInt((largest.y - lowest) * pixelsPerUnit) + LABEL_HEIGHT);
    const int count = static_cast<int>(cells.size());

    // The rows are rounded up: 9 cells make 8 columns and 2 rows.
    Image32 sheet(cellSize * Int2(std::min(count, COLUMNS), (count + COLUMNS - 1) / COLUMNS), FOREST_FLOOR);
    SkeletonPainter painter(sheet);
    for (int i = 0; i < count; ++i) {
        // The row's bottom edge less the label's height, so cell 9 stands in column 1 at x 345.
        const Vec2 foot(cellSize * Int2(i % COLUMNS, i / COLUMNS + 1) + Int2(CELL_WIDTH / 2, -LABEL_HEIGHT));
        painter.Paint(cells[i].pose, {0, lowest}, foot, pixelsPerUnit);
        painter.Label(cells[i].label, foot + Vec2(0, LABEL_HEIGHT / 2.f));
    }
    return sheet;
}

}  // namespace

Image32 DrawSkeletonSheet(const std::string& path, const std::vector<std::string>& clips, const std::string& skin) {
    Package& package = Package::Default();
    std::vector<Cell> cells;
    for (const std::string& location : package.Locations(std::string(PACKAGE_ROOT) + path)) {
        if (package.KindOf(location) != SkeletonData::KIND) continue;
        const AssetPtr<SkeletonData> data = package.Load<SkeletonData>(location);
        if (clips.empty()) AddSkins(cells, data);

        Skeleton skeleton(data);
        // A folder may hold skeletons without this skin; they keep the one they were made with.
        if (data->FindSkin(skin)) skeleton.SetSkin(skin);
        for (const SkeletonClip& clip : data->clips) {
            const auto begins = [&](const std::string& wanted) { return clip.name.starts_with(wanted); };
            // Without clips this matches nothing, so the skins stand alone.
            if (std::ranges::any_of(clips, begins)) AddPoses(cells, skeleton, clip);
        }
    }
    if (cells.empty()) throw Error("There is no such skeleton or clip at {0}", path);
    return PaintCells(cells);
}

}  // namespace hx
