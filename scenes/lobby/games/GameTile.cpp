/*
 * Builds the template of a game's tile, with the looks for a challenge and for an arcade game laid
 * over each other in one view. GameTileTemplate makes the tap area and the StartMinigameButton,
 * then the helpers add their parts to the view and store them in the button's fields. Nothing here
 * picks a look; the button gets the parts of both. The order of the calls matters twice: the
 * grounds come first so that the rest lies over them, and the flag joins a list that the challenge
 * ground has begun.
 */
#include "scenes/lobby/games/GameTile.h"

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "minigames/framework/boosters/MinigameButtonBoosterView.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/games/GamePictures.h"

namespace LobbyScene {
namespace {

using namespace kit;

constexpr float TileHeight = 366;
/// Where the column of texts starts, beside the picture.
constexpr float ColumnLeft = 476;
constexpr Color ChallengeRim = Color::Hex(0x8A3A00);

// One line of text in the column, given by its top and height. The bottom inset is what remains of
// the tile: Line(24, 70) leaves 366 - 24 - 70 = 272 below. This holds only while the view is as
// high as the tile.
Place Line(float top, float height, float right = 28) {
    return Fill({.left = ColumnLeft, .right = right, .top = top, .bottom = TileHeight - top - height});
}

SceneObject& AddGround(SceneObject& view, const std::string& name, Color color) {
    SceneObject& card = Card(view, name, Fill(), color).Object();
    Picture(card, "Sheen", ShapeSprite("rounded"), TopBand(150, 12, 12), UIPalette::White.WithAlpha(0.2f));
    return card;
}

/// Looks like a button, though the whole tile takes the tap.
SceneObject& AddPrice(SceneObject& view, const std::string& action, const std::string& ticketIcon) {
    // `action` serves as the object's name and as the end of the term's key, so "Play" gives
    // Tile_Play. AddFocusLook finds the card by that name too. Both price cards take the same
    // corner, so they are meant to be shown one at a time.
    SceneObject& card = Card(view, action, BottomRight({228, 104}, {24, 32}), UIPalette::Green).Object();
    Icon(card, ticketIcon, Left(Vec2(86), {-10, 6}));
    Label(card, "Label", Term("Tile_" + action), Style::Heading.Sized(50),
          Fill({.left = 76, .right = 22, .bottom = 10}));
    return card;
}

void AddPicture(StartMinigameButton& tile, SceneObject& view) {
    SceneObject& rim =
        Picture(view, "Picture", ShapeSprite("rounded"), TopLeft(GamePictureSize + 12.0f, {22, 22}), UIPalette::Ink)
            .Object();
    // The rim is 12 larger than the picture, and 6 on each side is taken off again here, which
    // leaves the window at exactly GamePictureSize.
    Image& window = Picture(rim, "Window", ShapeSprite("rounded"), Fill(6));
    window.SetBorderScale(0.82f);
    // The window's shape only cuts the frames to rounded corners and is not drawn itself.
    window.Object().AddComponent<Mask>().showMaskGraphic = false;
    auto& frames = Node(window.Object(), "Frames").AddComponent<RawImage>();
    // The frames let the touch through to the tile, which takes the tap.
    frames.raycastTarget = false;
    tile._imageSequenceComponent = frames.Object().AddComponent<Vex::ImageSequencer::ImageSequenceComponent>();
    tile._imageSequenceComponent->_rawImage = frames;
    // The first tile template pays for painting the pictures of all games; later calls get the
    // kept list.
    tile._gameImageSequences = GamePictures();
}

void AddBoosters(StartMinigameButton& tile, SceneObject& view) {
    SceneObject& row = Row(view, "Boosters", BottomLeft({204, 100}, {ColumnLeft - 6, 30}), 2).Object();
    // A single cell, handed over as the prototype for the boosters in this row. Its icon and count
    // are set on its own view.
    SceneObject& cell = Node(row, "Booster", Center({64, 100}));
    auto& booster = cell.AddComponent<MinigameButtonBoosterView>();
    booster._icon = Icon(cell, "bolt", Top(Vec2(64)));
    booster._count = Label(cell, "Count", "0", Style::Tag.Sized(36), BottomBand(46));
    tile._boosterPrototype = cell;
}

void AddTexts(StartMinigameButton& tile, SceneObject& view) {
    const Lettering name = Style::Title.FlushLeft();
    tile._nameFirstLabel = Label(view, "FirstWord", "", name.Sized(62), Line(24, 70));
    tile._nameSecondLabel = Label(view, "SecondWord", "", name.Sized(92), Line(82, 104));
    tile._bestScoreLabel = Label(view, "BestScore", "", Style::Tag.Sized(36).FlushLeft(), Line(180, 48));
    // Three of the four texts share one rim; the challenge's score alone gets a brown one, to suit
    // the yellow ground.
    tile._fontMaterialLabelArcade = tile._fontMaterialScoreArcade = tile._fontMaterialLabelChallenge = Rim();
    tile._fontMaterialScoreChallenge = Rim(ChallengeRim);
}

/// A flag over the picture's corner with the day, and the time that is left of it.
void AddChallengeFlag(StartMinigameButton& tile, SceneObject& view) {
    SceneObject& flag = Node(view, "Flag", TopLeft({460, 66}, {8, -14}));
    // The clock begins at 120, beneath the day's pill, which is 196 wide and added later, so that
    // the two look joined. Its icon stands at 120 + 84 = 204, just clear of the day.
    SceneObject& clock = Pill(flag, "Clock", Fill({.left = 120, .top = 4, .bottom = 4}), UIPalette::Ink).Object();
    SceneObject& alarm = Pill(clock, "Alarm", Fill(5), UIPalette::Red).Object();
    // The empty path means the alarm's own object, so the blink fades the red pill and leaves the
    // clock's icon and text as they are.
    Animate(alarm, Clip("Blink", 0.8f).Loop().Fade("", {{0, 1}, {0.5f, 0.3f}, {1, 1}}));
    Icon(clock, "clock", Left(Vec2(50), {84, 0}));
    tile._challengeTimeText = Label(clock, "TimeLeft", "", Style::Tag, Fill({.left = 136, .right = 16}));
    tile._alarmObjects = {alarm};
    tile._fontMaterialAlarmChallenge = Rim(Color::Hex(0x7A0A1E));

    SceneObject& day = Pill(flag, "Day", Left({196, 66}), UIPalette::Ink).Object();
    Pill(day, "Face", Fill(5), UIPalette::Pink);
    tile._dateLabel = Label(day, "Date", "", Style::Tag.Sized(42), Fill({.left = 16, .right = 16}));
    // Added to the list rather than assigned, so that the flag is treated as part of the
    // challenge's background along with the yellow ground.
    tile._backgroundChallenges.emplace_back(flag);
}

Animator& AddFocusLook(SceneObject& object) {
    auto& animator = object.AddComponent<Animator>();
    animator.graph.State("Normal");
    // The paths start at the tile's button and must match the names "View", "Play" and "Train".
    // Both cards pulse, so the look fits whichever one is on show.
    animator.graph.State(Clip("Focused", 1.1f).Loop().Pulse("View/Play", Vec3(0.05f)).Pulse("View/Train", Vec3(0.05f)));
    animator.graph.Switch("Normal", "Focused", StartMinigameButton::FocusParameter);
    return animator;
}

}  // namespace

StartMinigameButton& GameTileTemplate(ScrollView& list, float width) {
    Button& button = TapArea(CreateTemplate("GameTile"), "Tile", Center({width, TileHeight}));
    button.pressedScale = 0.97f;
    auto& tile = button.Object().AddComponent<StartMinigameButton>();
    button.onClick.AddListener(tile, &StartMinigameButton::OnClick);
    tile._sFXOnClick = SoundsEnum::mainmenu_buttons_startMinigameButtonClick;
    tile._scrollRect = list;
    tile._minWidthPercent = 0.93f;
    tile._maxWidthPercent = 0.99f;

    SceneObject& view = Node(button.Object(), "View");
    tile._viewRect = LayoutTransform::Of(view);
    // Assigned here and extended in AddChallengeFlag. Were the flag added before this line, it
    // would be lost from the list.
    tile._backgroundChallenges = {AddGround(view, "Challenge", UIPalette::Yellow)};
    tile._backgroundArcades = {AddGround(view, "Arcade", UIPalette::Blue)};
    tile._ticketPrice = AddPrice(view, "Play", "ticket");
    tile._trainingTicketPrice = AddPrice(view, "Train", "training_ticket");
    AddPicture(tile, view);
    AddBoosters(tile, view);
    AddTexts(tile, view);
    AddChallengeFlag(tile, view);
    tile._buttonAnimator = AddFocusLook(button.Object());
    return tile;
}

}  // namespace LobbyScene
