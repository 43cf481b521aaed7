/// A display of the platforms of a level: a picture and a number for each, with gauges between them.
#pragma once

#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Image;
class Slider;
class Text;

namespace CitySmash {

class LevelProgressionController : public Component {
public:
    static inline ClassWide<Ref<LevelProgressionController>> Instance;

    std::vector<Ref<Image>> _images;  ///< One for each platform.
    std::vector<Ref<Text>> _numbers;  ///< One for each picture.
    std::vector<Ref<Slider>> _sliders;
    Color _color;  ///< The highlight.

    void ResetProgression();
    void ChangeColor(int imageIndex);
    /// The gauge that leads to platform `platformIndex`.
    void AddSliderMaxValue(int platformIndex, int value);
    void IncreaseProgression();

    void OnCreate() override { Instance = this; }
};

}  // namespace CitySmash
