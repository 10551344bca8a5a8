#include "engine/navigation/sonar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace hx {
namespace {

constexpr int HEADINGS = 32;
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

/// The sonar at its plainest: every heading of the fan tested against every obstacle, one after another.
class PlainSonar {
public:
    PlainSonar(Vec2 forward, float fanDegrees) : _forward(forward), _right(forward.y, -forward.x) {
        const bool isWhole = !(fanDegrees < 360);
        const int perSide = isWhole ? HEADINGS : static_cast<int>(std::max(fanDegrees, 0.0f) / 2 / (360.0f / HEADINGS));
        for (int heading = 0; heading < HEADINGS; ++heading) {
            const double radians = 2 * std::numbers::pi * heading / HEADINGS;
            _along[heading] = static_cast<float>(std::cos(radians));
            _toRight[heading] = static_cast<float>(std::sin(radians));
            _open |= std::min(heading, HEADINGS - heading) <= perSide ? 1U << heading : 0;
        }
    }

    void AddObstacle(Vec2 offset, float clearance) {
        const float along = glm::dot(offset, _forward);
        const float right = glm::dot(offset, _right);
        const float tangentLength = std::sqrt(std::max(LengthSquared(offset) - clearance * clearance, 0.0f));
        for (int heading = 0; heading < HEADINGS; ++heading) {
            if (!(along * _along[heading] + right * _toRight[heading] > tangentLength)) continue;
            _open &= ~(1U << heading);
            if (heading == 0) _freeDistance = std::min(_freeDistance, std::max(Length(offset) - clearance, 0.0f));
        }
    }

    uint32_t OpenHeadings() const { return _open; }
    float FreeDistance() const { return _freeDistance; }

private:
    Vec2 _forward;
    Vec2 _right;
    float _along[HEADINGS];
    float _toRight[HEADINGS];
    uint32_t _open = 0;
    float _freeDistance = std::numeric_limits<float>::max();
};

struct Obstacle {
    Vec2 offset;
    float clearance;
};

/// Walkers' views of a crowd round them, with the odd obstacle that is on the walker's spot, straight ahead or
/// behind, inside its clearance, very far or no number at all.
std::vector<Obstacle> Obstacles(std::minstd_rand& random, int count) {
    std::uniform_real_distribution<float> near(-3, 3);
    std::uniform_real_distribution<float> clearance(0, 1.5f);
    std::vector<Obstacle> obstacles;
    for (int index = 0; index < count; ++index) {
        Obstacle obstacle{{near(random), near(random)}, clearance(random)};
        switch (random() % 16) {
            case 0: obstacle.offset = Vec2(0); break;
            case 1: obstacle.offset.y = 0; break;
            case 2: obstacle.offset.x = -0.0f; break;
            case 3: obstacle.clearance = 2 * Length(obstacle.offset); break;
            case 4: obstacle.offset *= 1e20f; break;
            case 5: obstacle.offset.x = random() % 2 ? INF : NOT_A_NUMBER; break;
            case 6: obstacle.clearance = 0; break;
            default: break;
        }
        obstacles.push_back(obstacle);
    }
    return obstacles;
}

TEST(SonarTest, StrikesOutWhatTestingEveryHeadingInTurnDoesForFansOfEveryWidth) {
    std::minstd_rand random(11);
    std::uniform_real_distribution<float> turn(0, 2 * std::numbers::pi_v<float>);
    const std::vector<float> fans = {-5,  0,   11.2f,  11.25f, 22.5f,  45,  90,  100,         180,
                                     230, 300, 337.5f, 350,    359.9f, 360, 400, NOT_A_NUMBER};
    int shut = 0;
    int sideways = 0;
    for (int walker = 0; walker < 3000; ++walker) {
        const float angle = turn(random);
        const Vec2 forward = walker % 7 == 0 ? Vec2(0, 1) : Vec2(std::cos(angle), std::sin(angle));
        const float fan = fans[walker % fans.size()];
        Sonar sonar(forward, fan);
        PlainSonar plain(forward, fan);
        ASSERT_EQ(sonar.OpenHeadings(), plain.OpenHeadings()) << fan;
        // Up to a crowd's worth, so that most fans are shut well before the last of them, in fours and fewer. The
        // lanes after the last hold one just ahead, which would shut the straight way and bring its free distance in.
        const std::vector<Obstacle> obstacles = Obstacles(random, 1 + walker % 24);
        for (size_t first = 0; first < obstacles.size();) {
            const auto count = static_cast<uint32_t>(std::min<size_t>(1 + random() % 4, obstacles.size() - first));
            Sonar::Lanes xs(forward.x / 2);
            Sonar::Lanes ys(forward.y / 2);
            Sonar::Lanes clearances(0.4f);
            for (uint32_t lane = 0; lane < count; ++lane, ++first) {
                const Obstacle& obstacle = obstacles[first];
                xs[lane] = obstacle.offset.x;
                ys[lane] = obstacle.offset.y;
                clearances[lane] = obstacle.clearance;
                plain.AddObstacle(obstacle.offset, obstacle.clearance);
            }
            sonar.AddObstacles(xs, ys, clearances, count);
            ASSERT_EQ(sonar.OpenHeadings(), plain.OpenHeadings()) << "fan " << fan << " walker " << walker;
            ASSERT_EQ(std::bit_cast<uint32_t>(sonar.FreeDistance()), std::bit_cast<uint32_t>(plain.FreeDistance()))
                << "fan " << fan << " walker " << walker;
        }
        shut += sonar.OpenHeadings() == 0;
        sideways += (sonar.OpenHeadings() & 1) == 0 && sonar.OpenHeadings() != 0;
    }
    // Both ends of a walk through a crowd came up often: shut in, and a way out to one side.
    EXPECT_GT(shut, 300);
    EXPECT_GT(sideways, 300);
}

}  // namespace
}  // namespace hx
