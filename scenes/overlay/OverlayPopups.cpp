/*
 * Builds the rules, countdown and pause popups out of kit parts and fills in the fields of their
 * components, which run them later. Each function makes a frame, adds the popup's component to it,
 * then lays out the body and hands the component the labels, pictures and buttons it will use.
 * Looping clips liven up a part of each popup, and they run on the real clock.
 */
#include "scenes/overlay/OverlayPopups.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Mask.h"
#include "scenes/kit/Kit.h"

using namespace kit;

namespace {

constexpr float RuleHeight = 272;
constexpr float RuleGap = 18;
/// The ribbon, the best score and the play button.
constexpr float RulesFrameHeight = 540;
const Vec2 RulePictureSize{320, 240};

/// Popups move while the game stands still.
void AnimateInRealTime(SceneObject& object, const Clip& clip) { Animate(object, clip).clock = Clock::Real; }

// Appends one picture and one text to the popup. The two lists run in parallel, so entry n of both
// belongs to the same rule; `index` counts from 0, while the names and text keys count from 1.
void AddRule(GameRulesPopup& popup, SceneObject& body, const std::string& gameKey, int index) {
    // Rule 0 starts 18 below the top of the body, rule 1 at 308 and rule 2 at 598: each takes its
    // height of 272 and a gap of 18.
    const float inset = RuleGap + static_cast<float>(index) * (RuleHeight + RuleGap);
    SceneObject& row = Well(body, fmt::format("Rule{}", index + 1), TopBand(RuleHeight, inset)).Object();
    SceneObject& window = Picture(row, "Window", ShapeSprite("rounded"), Left(RulePictureSize, {16, 0})).Object();
    // The rounded shape only cuts the picture's corners and is not drawn itself.
    window.AddComponent<Mask>().showMaskGraphic = false;
    popup._tutorialImage.emplace_back(Picture(window, "Picture", nullptr));

    const Words words = Term(fmt::format("{}_Tutor{}", gameKey, index + 1));
    // The picture ends at 16 + 320 = 336 and the text starts at 368, which leaves 32 between them.
    const Place besidePicture = Fill({.left = RulePictureSize.x + 48, .right = 24, .top = 16, .bottom = 16});
    popup._tutorialText.emplace_back(Label(row, "Text", words, Style::Body.FlushLeft(), besidePicture));
}

void AddDisc(SceneObject& dial, std::string name, float margin, Color color) {
    // Corners that are too large shrink to meet, which makes a circle of any size.
    Pill(dial, std::move(name), Fill(margin), color).SetBorderScale(4);
}

Text& AddBestScore(SceneObject& body) {
    SceneObject& pill = Pill(body, "Best", Bottom({520, 96}, {0, 212}), UIPalette::Night).Object();
    Icon(pill, "trophy", Left(Vec2(116), {-14, 4}));
    Label(pill, "Caption", Term("Overlay_Best"), Style::Heading.Sized(48).FlushLeft(), Left({170, 80}, {120, 0}));
    return Label(pill, "Score", "0", Style::Heading.Colored(UIPalette::Yellow).FlushRight(), Right({190, 80}, {40, 0}));
}

}  // namespace

GameRulesPopup& AddRulesPopup(SceneObject& parent, const std::string& gameKey, int ruleCount) {
    // The height grows by 290 for each rule: three make 540 + 870 = 1410, and four make 1700 of
    // the canvas's 1920.
    const Vec2 size{960, RulesFrameHeight + static_cast<float>(ruleCount) * (RuleHeight + RuleGap)};
    const PopupFrame frame = Dialog(parent, "RulesPopup", {.size = size, .title = Term("MinigameName_" + gameKey)});
    auto& popup = frame.Add<GameRulesPopup>();
    for (int index = 0; index < ruleCount; ++index) AddRule(popup, frame.body, gameKey, index);
    popup._highScore = AddBestScore(frame.body);
    popup._playButton =
        TextButton(frame.body, "Play", Term("Overlay_Play"), Bottom(ButtonSize::Large), UIPalette::Green, "play");
    AnimateInRealTime(popup._playButton->Object(), Clip("Beckon", 1.2f).Loop().Pulse("", Vec3(0.025f)));
    return popup;
}

GameStartCountdownPopup& AddCountdownPopup(SceneObject& parent) {
    const PopupFrame frame = Sheet(parent, "CountdownPopup");
    auto& popup = frame.Add<GameStartCountdownPopup>();
    Label(frame.body, "Caption", Term("Overlay_GetReady"), Style::Title.Sized(104), Center({900, 140}, {0, 480}));

    // The discs are stacked from back to front, each with a wider margin, so what shows of the
    // lower ones are rings: 400 across for the rim, 376 for the band and 320 for the face.
    SceneObject& dial = Node(frame.body, "Dial", Center(Vec2(400), {0, 170}));
    AddDisc(dial, "Rim", 0, UIPalette::Ink);
    AddDisc(dial, "Band", 12, UIPalette::Yellow);
    AddDisc(dial, "Face", 40, UIPalette::Purple);
    // The beat below finds this label by its name, "Number", so the two must stay alike. The
    // number springs up from 0.4 of its size while the whole dial swells from 0.85.
    popup._countdownText = Label(dial, "Number", "3", Style::Huge.Sized(250));
    // One beat to the second, from the moment that the popup shows its first number.
    AnimateInRealTime(dial, Clip("Beat", 1)
                                .Loop()
                                .Stretch("", {{0, Vec3(0.85f)}, {0.25f, Vec3(1), Ease::OutBack}})
                                .Stretch("Number", {{0, Vec3(0.4f)}, {0.3f, Vec3(1), Ease::OutBack}}));
    return popup;
}

GamePausedPopup& AddPausePopup(SceneObject& parent) {
    const PopupFrame frame = Dialog(parent, "PausePopup", {.size = {820, 900}, .title = Term("Overlay_Paused")});
    auto& popup = frame.Add<GamePausedPopup>();
    SceneObject& goose = Icon(frame.body, "goose", Top(Vec2(290))).Object();
    AnimateInRealTime(goose, Clip("Wait", 2.4f).Loop().Swing("", {0, 0, 5}));

    SceneObject& buttons = Column(frame.body, "Buttons", BottomBand(380), 30).Object();
    Button& resume =
        TextButton(buttons, "Continue", Term("Overlay_Continue"), Center(ButtonSize::Large), UIPalette::Green, "play");
    resume.onClick.AddListener(popup, &GamePausedPopup::OnContinuePressed);
    resume.Object().AddComponent<BackKey>();
    TextButton(buttons, "Quit", Term("Button_Quit"), Center(ButtonSize::Medium), UIPalette::Red)
        .onClick.AddListener(popup, &GamePausedPopup::OnQuitPressed);
    return popup;
}
