/*
 * Checks that a grid sorts points into cells whose stretches can be looked up by place. Rebuild
 * yields an order of point indices, and a stretch is a half-open range of places in that order,
 * not of the points themselves. One test mixes in outliers that must not coarsen the cells for the
 * rest; the other checks that each cell keeps its points in their input order.
 */
#include "engine/navigation/point_grid.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace hx {
namespace {

/// The indices of the points in the stretches that cover the square of half-width `reach` round `center`.
std::vector<uint32_t> Near(const PointGrid& grid, Vec2 center, float reach) {
    // Stretches are made of whole cells, so points somewhat outside the square may be among the
    // found.
    std::vector<uint32_t> found;
    grid.EachStretch(center, reach, [&](uint32_t begin, uint32_t end) {
        for (uint32_t at = begin; at < end; ++at) found.push_back(grid.Order()[at]);
    });
    std::ranges::sort(found);
    return found;
}

bool Holds(const std::vector<uint32_t>& found, uint32_t index) {
    return std::ranges::find(found, index) != found.end();
}

TEST(PointGridTest, PointsFarOffOrNoNumberStretchNoCellsWhereverTheyStand) {
    const std::vector<Vec2> places = {{0, 0}, {0.5f, 0}, {4, 4}, {2, 4}};
    const Vec2 outliers[] = {{1e6f, 0}, {0, -1e6f}, {std::nanf(""), 1}, {1, std::nanf("")}, {INFINITY, -INFINITY}};
    for (const Vec2& outlier : outliers) {
        // In every place among the others, the last one too, which is left over when they are taken in pairs.
        for (size_t at = 0; at <= places.size(); ++at) {
            std::vector<Vec2> points = places;
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), outlier);
            PointGrid grid;
            grid.Rebuild(points);
            // Gives a place's index once the outlier is in: with the outlier at 2, places 0 and 1
            // keep theirs, while 2 and 3 become 3 and 4.
            const auto index = [&](size_t place) { return static_cast<uint32_t>(place < at ? place : place + 1); };
            const std::vector<uint32_t> atOrigin = Near(grid, {0, 0}, 0.6f);
            EXPECT_TRUE(Holds(atOrigin, index(0)) && Holds(atOrigin, index(1))) << at;
            // Had the outlier stretched the cells, all four places would share one and turn up
            // here too.
            EXPECT_FALSE(Holds(atOrigin, index(2)) || Holds(atOrigin, index(3))) << at;
            const std::vector<uint32_t> atCorner = Near(grid, {4, 4}, 0.5f);
            EXPECT_TRUE(Holds(atCorner, index(2))) << at;
            EXPECT_FALSE(Holds(atCorner, index(0)) || Holds(atCorner, index(3))) << at;
            // Every point is in the order once.
            std::vector<uint32_t> order = grid.Order();
            std::ranges::sort(order);
            for (uint32_t point = 0; point < points.size(); ++point) EXPECT_EQ(order[point], point);
        }
    }
}

TEST(PointGridTest, EachPointLiesInItsCellsStretchAfterThePointsBeforeItThere) {
    std::minstd_rand random(11);
    std::uniform_real_distribution<float> spread(0, 6);
    for (const size_t count : {1, 2, 3, 5, 8, 63, 64, 1001}) {
        // Clumps of points on one spot, or scattered; some sorted by where they stand, as a crowd's second sort finds
        // them.
        for (const bool isSorted : {false, true}) {
            std::vector<Vec2> points;
            while (points.size() < count) {
                const Vec2 place(spread(random), spread(random));
                // Adds up to three copies of the spot. The point beside them is added without a
                // look at the count, so the list can end one too long and is cut below.
                for (size_t copy = random() % 4; copy-- > 0 && points.size() < count;) points.push_back(place);
                points.push_back(place + Vec2(0.3f, 0));
            }
            points.resize(count);
            if (isSorted)
                std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
            PointGrid grid;
            grid.Rebuild(points);
            // The inverse of the order: an order of {2, 0, 1} gives places {1, 2, 0}.
            std::vector<uint32_t> placeOf(count);
            for (uint32_t place = 0; place < count; ++place) placeOf[grid.Order()[place]] = place;
            for (uint32_t point = 0; point < count; ++point) {
                // With one point as both corners the box has no size, so the stretch is that of
                // the point's own cell.
                grid.GetCells().EachStretch(points[point], points[point], [&](uint32_t begin, uint32_t end) {
                    EXPECT_TRUE(placeOf[point] >= begin && placeOf[point] < end) << count << " " << point;
                    // A lower index just before each point means that the whole cell ascends,
                    // copies on one spot included. The first of a stretch is skipped, as what
                    // precedes it belongs to another cell or does not exist.
                    if (placeOf[point] > begin) EXPECT_LT(grid.Order()[placeOf[point] - 1], point) << count;
                });
            }
        }
    }
}

}  // namespace
}  // namespace hx
