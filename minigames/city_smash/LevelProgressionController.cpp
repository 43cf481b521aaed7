/*
 * Shows progress through a level's platforms with images, numbers and sliders. ResetProgression
 * returns all to the unreached look, ChangeColor marks one platform as reached, and the sliders
 * count up steps between platforms. The current platform index comes from the run controller.
 */
#include "minigames/city_smash/LevelProgressionController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/city_smash/GameManager.h"

namespace CitySmash {

void LevelProgressionController::ResetProgression() {
    for (const Ref<Image>& image : _images) {
        if (image) image->SetColor(Color::White);
    }
    for (const Ref<Slider>& slider : _sliders) {
        if (slider) slider->SetValue(0);
    }
    for (const Ref<Text>& number : _numbers) {
        if (number) number->SetColor(_color);
    }
}

void LevelProgressionController::ChangeColor(int imageIndex) {
    if (imageIndex < 0) return;
    const auto index = static_cast<std::size_t>(imageIndex);
    if (index < _images.size() && _images[index]) {
        // Image and number swap colours, the reverse of the reset look. Each list has its own
        // range check, as their lengths may differ.
        _images[index]->SetColor(_color);
        Tweens::PunchScale(_images[index]->Object(), Vec3(1.2f), 0.5f, 2, 1);
    }
    if (index < _numbers.size() && _numbers[index]) _numbers[index]->SetColor(Color::White);
}

void LevelProgressionController::AddSliderMaxValue(int platformIndex, int value) {
    // Slider 0 belongs to platform 1, and platform 0 has none.
    const int slider = platformIndex - 1;
    if (slider >= 0 && slider < static_cast<int>(_sliders.size()) && _sliders[slider])
        _sliders[slider]->SetMaxValue(static_cast<float>(value));
}

void LevelProgressionController::IncreaseProgression() {
    const Ref<GameManager> run = *GameManager::Instance;
    const int platform = run ? run->CurrentPlatformIndex() : 0;
    // With 3 sliders, platforms 1 to 3 advance sliders 0 to 2; others are ignored, as is a missing
    // run controller, which counts as platform 0.
    if (platform < 1 || static_cast<int>(_sliders.size()) < platform) return;
    if (const Ref<Slider>& slider = _sliders[platform - 1]) slider->SetValue(slider->Value() + 1);
}

}  // namespace CitySmash
