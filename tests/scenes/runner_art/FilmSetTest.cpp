/*
 * Builds each film set and checks that its layouts use each prop at least once and keep them all
 * out of the goose's lane.
 */
#include "scenes/runner/sets/FilmSet.h"

#include "tests/support/EngineTest.h"

namespace Zavrik {
namespace {

TEST(FilmSetTest, EveryPropIsUsedAndNoneStandsInTheLane) {
    for (const auto build : {StudioSet, BackstageSet, CitySet, KitchenSet, SpaceSet}) {
        const FilmSet set = build();
        std::map<std::string, Bounds> boxes;
        for (const Prop& prop : set.props) boxes[prop.tag] = prop.model.Build()->bounds;

        std::set<std::string> used;
        for (const auto& layout : set.Layouts()) {
            for (const auto& [tag, position, rotation, scale] : layout) {
                const Bounds box = boxes.at(tag).Transformed(Compose(position, Euler(rotation), scale));
                // The placed box must lie wholly on one side. If the lane were 4 wide, a box from
                // 2.5 to 4 would pass and one from 1.5 to 4 would not.
                EXPECT_TRUE(box.max.x < -LaneWidth / 2 || box.min.x > LaneWidth / 2) << tag;
                used.insert(tag);
            }
        }
        EXPECT_EQ(used.size(), set.props.size());
    }
}

}  // namespace
}  // namespace Zavrik
