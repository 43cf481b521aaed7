/*
 * Builds the settings popup and the language popup, both on the popup stack. The settings popup is
 * put together from top to bottom by one helper for each block: switches, booster side, player
 * name and links. Each helper makes its controls and stores them in the popup's fields, so the
 * popup component is added before the helpers run. The language popup is reached from a button in
 * the settings, which names it by its type and holds no reference to it.
 */
#include "lobby/screens/settings/LanguagesPopup.h"
#include "lobby/screens/settings/SettingsPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/popups/PopupButtons.h"

namespace LobbyScene {
namespace {

using namespace kit;

// In characters; the name field accepts no more than this.
constexpr int LongestName = 16;

// The two parts of a switch that the popup needs: what is pressed, and what covers it while the
// setting is off.
struct Switch {
    Button& button;
    Image& mark;
};

/// A round button over its caption. While it is off, a grey one with a slash covers it.
Switch AddSwitch(SceneObject& row, const std::string& name, const std::string& icon) {
    SceneObject& cell = Node(row, name + "Switch", Center({196, 220}));
    Button& button = WithClick(IconButton(cell, name, icon, Top(Vec2(156)), UIPalette::Green));
    Label(cell, "Caption", Term("Settings_" + name), Style::Line.Sized(38), BottomBand(56));

    // The cover is a child of the button and fills it, so showing or hiding this one object
    // changes the whole look. It repeats the icon in a paler white, since it hides the one
    // beneath.
    Image& off = Picture(button.Object(), "Off", ShapeSprite("round_button"), Fill(), UIPalette::Grey);
    SceneObject& face = Node(off.Object(), "Face", Center(Vec2(88), {0, 9}));
    Icon(face, icon).SetColor(UIPalette::White.WithAlpha(0.7f));
    Icon(face, "slash", Fill(-10));
    return {button, off};
}

void AddSwitches(SettingsPopup& popup, SceneObject& body) {
    // Four cells of 196 with gaps of 8 take 4 * 196 + 3 * 8 = 808 of the dialog's 940, so a fifth
    // switch would not fit at this size.
    SceneObject& row = Row(body, "Switches", TopBand(220, 30), 8).Object();
    // The name serves twice: "Sound" names the objects and also picks the caption's term,
    // Settings_Sound. A new switch therefore needs a term of that form.
    const auto add = [&](Ref<Button>& button, Ref<Image>& mark, const char* name, const char* icon) {
        const Switch made = AddSwitch(row, name, icon);
        button = made.button;
        mark = made.mark;
    };
    add(popup._sfxToggleButton, popup._sfxOffImage, "Sound", "sound");
    add(popup._musicToggleButton, popup._musicOffImage, "Music", "music");
    add(popup._minigameTutorialButton, popup._minigameTutorialOffImage, "Rules", "help");
    add(popup._menuTutorialButton, popup._menuTutorialOffImage, "Tips", "hand");
}

/// A track with its knob at one end, and the name of that side at the other.
Image& AddSideLook(SceneObject& parent, const std::string& side, float direction) {
    Image& track = Pill(parent, side, Fill(), UIPalette::Night);
    // For direction 1 the knob is centred at 118 and reaches 118 + 42 = 160, which is 8 short of
    // the end of a 336 wide track. The text is centred at -42 and ends at 53, clear of the knob,
    // which begins at 76. Direction -1 mirrors both.
    SceneObject& knob = Picture(track.Object(), "Knob", ShapeSprite("round_button"),
                                Center(Vec2(84), {118 * direction, 0}), UIPalette::Yellow)
                            .Object();
    Icon(knob, "bolt", Center(Vec2(52), {0, 5}));
    Label(track.Object(), "Side", Term("Settings_" + side), Style::Tag.Sized(42),
          Center({190, 70}, {-42 * direction, 0}));
    return track;
}

void AddBoosterSide(SettingsPopup& popup, SceneObject& body) {
    SceneObject& well = Well(body, "Boosters", TopBand(140, 280)).Object();
    Label(well, "Caption", Term("Settings_BoosterSide"), Style::Line.FlushLeft(), Fill({.left = 36, .right = 380}));
    Button& button = WithClick(TapArea(well, "BoosterSide", Right({336, 100}, {28, -2})));
    // Both looks fill the same button, and Left is added last, so it covers Right. Only Left is
    // given to the popup, as its off image: hiding it uncovers Right.
    AddSideLook(button.Object(), "Right", 1);
    popup._boosterOffImage = AddSideLook(button.Object(), "Left", -1);
    popup._boosterToggleButton = button;
}

// Both verdicts take the same band at the bottom of the name block, so they can be read only if
// one at most is shown at a time.
SceneObject& AddVerdict(SceneObject& parent, const std::string& name, const std::string& icon) {
    SceneObject& line = Node(parent, name, BottomBand(56));
    Icon(line, icon, Left(Vec2(52), {14, 0}));
    Label(line, "Text", Term("Settings_" + name), Style::Caption.FlushLeft(), Fill({.left = 78}));
    return line;
}

void AddNameChange(SettingsPopup& popup, SceneObject& body) {
    // The block is 262 high: the field and its button run from 72 to 192, and the verdicts fill
    // the last 56, from 206 on. It ends at 450 + 262 = 712, and the links start at 750.
    SceneObject& block = Node(body, "Name", TopBand(262, 450));
    Label(block, "Caption", Term("Settings_Name"), Style::Line.FlushLeft(), TopBand(66, 0, 14));
    InputField& field = TextBox(block, "NameField", Term("Settings_NameHint"), TopLeft({560, 120}, {0, 72}));
    field.characterLimit = LongestName;
    popup._requestedUsernameInputField = field;
    popup._updateUserNameButton = WithClick(
        TextButton(block, "SaveName", Term("Settings_NameSave"), TopRight({248, 120}, {0, 72}), UIPalette::Orange));
    popup._usernameChangeFail = AddVerdict(block, "NameInvalid", "info");
    popup._usernameChangeSuccess = AddVerdict(block, "NameChanged", "check");
}

void AddLinks(SettingsPopup& popup, SceneObject& body) {
    const Vec2 size{404, 130};
    Button& language = WithClick(
        TextButton(body, "Language", Term("Settings_Language"), TopLeft(size, {0, 750}), UIPalette::Blue, "globe"));
    auto& opener = language.Object().AddComponent<ShowPopupButton>();
    // The name is taken from the class itself, so renaming the class cannot leave a stale string
    // here.
    opener.popupTypeName = UIManager::NameOf(typeid(LanguagesPopup));
    language.onClick.AddListener(opener, &ShowPopupButton::OnShowOverlayClick);
    popup._tosButton =
        WithClick(TextButton(body, "Terms", Term("Settings_Terms"), TopRight(size, {0, 750}), UIPalette::Blue, "info"));
}

void BuildSettingsPopup(SceneObject& stack) {
    const PopupFrame frame =
        Dialog(stack, "SettingsPopup",
               {.size = {940, 1310}, .title = Term("Settings_Title"), .dim = false, .closeButton = true});
    auto& popup = frame.Add<SettingsPopup>();
    AddSwitches(popup, frame.body);
    AddBoosterSide(popup, frame.body);
    AddNameChange(popup, frame.body);
    AddLinks(popup, frame.body);
    // The dialog gives its close button as a pointer, which may be followed here because
    // closeButton was asked for above.
    popup._closeButton = WithClick(*frame.close);
    popup._closeBigDisplayButton =
        WithClick(TextButton(frame.body, "Done", Term("Settings_Done"), Bottom(ButtonSize::Medium, {0, 50})));
    // Starts empty, for the popup to fill, and sits 6 below the body's lower edge, under the Done
    // button.
    popup._buildVersionText = Label(frame.body, "Version", "", Style::Caption.Sized(32), BottomBand(44, -6));
}

void BuildLanguagesPopup(SceneObject& stack) {
    const PopupFrame frame =
        Dialog(stack, "LanguagesPopup",
               {.size = {780, 600}, .title = Term("Settings_Language"), .dim = false, .closeButton = true});
    auto& popup = frame.Add<LanguagesPopup>();
    // The scroll list's content is both the parent of the template button and the container given
    // to the popup, so languages added there scroll along with the list.
    SceneObject& list = ScrollList(frame.body, "Languages", Fill({.top = 20}), 36).content->Object();
    Button& button = WithClick(TextButton(list, "Template", "", Center({560, 150}), UIPalette::Blue));
    auto& language = button.Object().AddComponent<LanguageButton>();
    language._clickButton = button;
    // The button is made with an empty caption, and this is that caption's text, where the
    // language's name goes.
    language._languageNameText = LabelOf(button);
    popup._languageButtonTemplate = language;
    popup._languageContentContainer = list;
    popup._closeButton = WithClick(*frame.close);
}

}  // namespace

void BuildSettings(const Frame& frame) {
    BuildSettingsPopup(frame.popupStack);
    BuildLanguagesPopup(frame.popupStack);
}

}  // namespace LobbyScene
