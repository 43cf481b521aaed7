/*
 * Paints the moving pictures for the game tiles and keeps them. GamePictures pairs each game key
 * with the sequence that PaintSequence makes from the SVG of the same name. For each pose, Posed
 * turns the sway marks into plain transforms, and the result is drawn into one texture.
 */
#include "scenes/lobby/games/GamePictures.h"

#include <numbers>
#include <sstream>

#include "app/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Assets.h"

namespace LobbyScene {
namespace {

using Vex::ImageSequencer::ImageSequenceData;

constexpr std::array GameKeys{SceneNames::ZavrikSceneName,      SceneNames::CitySmashSceneName,
                              SceneNames::RollJumpSceneName,    SceneNames::TrayGameSceneName,
                              SceneNames::TrommelGameSceneName, SceneNames::TargetHitSceneName,
                              SceneNames::DropDownSceneName,    SceneNames::DunkMasterSceneName};
constexpr int PoseCount = 7;
constexpr int FrameRate = 12;
constexpr float PixelsPerUnit = 0.7f;
constexpr std::string_view SwayMark = "data-sway=\"";

/// `swing` runs from -1 to 1.
std::string Posed(std::string svg, float swing) {
    // The replacement no longer holds the mark, so the search can go on from the same place. The
    // closing quote stays in the text and ends the new attribute. With a swing of -1, the values
    // 10 2 4 50 60 become translate(-10.00 -2.00) rotate(-4.00 50 60).
    for (size_t at = svg.find(SwayMark); at != std::string::npos; at = svg.find(SwayMark, at)) {
        const size_t start = at + SwayMark.size();
        const size_t end = svg.find('"', start);
        float dx = 0, dy = 0, degrees = 0, cx = 0, cy = 0;
        std::istringstream(svg.substr(start, end - start)) >> dx >> dy >> degrees >> cx >> cy;
        svg.replace(at, end - at,
                    fmt::format("transform=\"translate({:.2f} {:.2f}) rotate({:.2f} {} {})", dx * swing, dy * swing,
                                degrees * swing, cx, cy));
    }
    return svg;
}

/// Null, with a warning, when the picture cannot be read: the tile then goes without one.
std::shared_ptr<const ImageSequenceData> PaintSequence(const std::string& key) {
    const std::string file = "ui/games/" + key + ".svg";
    std::string svg;
    try {
        svg = Assets::Read(file);
    } catch (const std::runtime_error& error) {
        Log::Warning("The picture {} is left out: {}", file, error.what());
        return nullptr;
    }
    auto sequence = std::make_shared<ImageSequenceData>();
    sequence->frameRate = FrameRate;
    for (int pose = 0; pose < PoseCount; ++pose) {
        // The cosine slows the swing towards its ends: pose 0 gives 1, pose 3 the middle and pose
        // 6 gives -1.
        const float swing = std::cos(std::numbers::pi_v<float> * static_cast<float>(pose) / (PoseCount - 1));
        sequence->textures.push_back(Texture::FromSvg(Posed(svg, swing), PixelsPerUnit));
    }
    // Poses 5 down to 1 once more, for the way back. The two ends are not doubled, so 7 + 5 = 12
    // textures fill one second at 12 frames a second.
    for (int pose = PoseCount - 2; pose > 0; --pose) sequence->textures.push_back(sequence->textures[pose]);
    return sequence;
}

}  // namespace

const std::vector<StartMinigameButton::ImageSequenceMap>& GamePictures() {
    static ClassWide<std::vector<StartMinigameButton::ImageSequenceMap>> pictures;
    if (pictures->empty()) {
        // A picture that could not be read keeps its key with a null sequence. The list is then no
        // longer empty, so later calls do not try it again.
        for (const char* key : GameKeys) pictures->push_back({key, PaintSequence(key)});
    }
    return *pictures;
}

}  // namespace LobbyScene
