/*
 * Builds the main menu's interface around a controller object that carries MainMenu. BuildMainMenu
 * creates that controller first, because the buttons take a reference to it and are named after
 * the method they call on it. The helpers add the coin offer and the panels, and leave in MainMenu
 * the references to the parts that change later. Panels are built hidden, while the title,
 * counters and buttons are handed to an entrance controller that is called shortly after the
 * screen shows.
 */
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/progression/GUIExitAnim.h"
#include "game/progression/GUISettingAnim.h"
#include "game/interface/BarMoves.h"
#include "game/interface/ExitUIAnimation.h"
#include "game/interface/OfferSlide.h"
#include "game/progression/MainMenu.h"
#include "game/scenes/InterfaceMotion.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/MenuScenes.h"

namespace game {

namespace {

using engine::AnimatorState;
using engine::GameObject;
using engine::World;

constexpr float kMenuBarsDelay = 0.1f;

// The settings panel: the music and the sound toggle, each holding its on and off icon.
void settings(World& w, MainMenu& menu, engine::ObjRef target) {
    // The first state listed is the one the animator starts in, so the opening has to come first.
    // The closing lasts 0.25 s, calls Panel_Out at its end and goes back to the opening state,
    // ready for the next showing.
    GameObject& panel = ui::Panel(w, "SettingPanel", {{"SettingPanel_IN", ui::kPanelSeconds, "", {}},
                                                      ui::Closing("SettingPanel_OUT", "Panel_Out", "SettingPanel_IN")});
    panel.AddComponent<GUISettingAnim>();
    // A rect is the centre followed by the size: this card spans x 360 to 920 and y 160 to 640.
    // Positions of the things on the card are screen positions too, not offsets from it, so moving
    // the card means moving them as well.
    constexpr engine::ScreenRect kCardAt{640, 400, 560, 480};
    GameObject& card = ui::TitledCard(w, "SettingCard", &panel, kCardAt);
    ui::Label(w, "SettingTitle", &card, ui::TitleOnBar(kCardAt, 480), "Settings", 40, ui::kLight);

    ui::Label(w, "MusicCaption", &card, {520, 330, 220, 60}, "Music", 34);
    // The button has no caption because the two icons placed on it serve as its face. They share
    // one centre, so one of the pair has to be inactive at any time.
    GameObject& music = ui::Action(w, "SettingMusicButton", &card, {740, 330, 120, 90}, target, "");
    menu.musicOn = ui::Picture(w, "musicOn", &music, {740, 330, 80, 80}, "music_on").ref();
    menu.musicOff = ui::Picture(w, "musicOff", &music, {740, 330, 80, 80}, "music_off").ref();
    ui::Label(w, "SoundCaption", &card, {520, 450, 220, 60}, "Sound", 34);
    GameObject& sound = ui::Action(w, "SettingSoundButton", &card, {740, 450, 120, 90}, target, "");
    menu.soundOn = ui::Picture(w, "soundOn", &sound, {740, 450, 80, 80}, "sound_on").ref();
    menu.soundOff = ui::Picture(w, "soundOff", &sound, {740, 450, 80, 80}, "sound_off").ref();
    // Both settings start out showing as on. Without these two lines the on and off icons would
    // lie on top of each other until something else switched them.
    menu.musicOff->SetActive(false);
    menu.soundOff->SetActive(false);

    // The button calls SettingPanel_Out on the controller, whereas Panel_Out is the event at the
    // end of the closing animation. Both are plain strings, so renaming a method means changing
    // its string here too.
    ui::Action(w, "SettingPanel_Out", &card, {640, 570, 240, 80}, target, "Close");
    menu.SettingPanel = panel.ref();
}

// The free-coin offer at the side of the menu: it bobs to draw the eye, slides away to a tab
// and back when asked, and offers a rewarded video for coins.
void freeCoinOffer(World& w, MainMenu& menu, engine::ObjRef target) {
    // Made with Picture rather than Panel, so it has no shade, leaves the rest of the menu usable
    // and is not hidden at the start.
    GameObject& offer = ui::Picture(w, "freeCoins", nullptr, {1110, 430, 300, 300}, "card", ui::kCard);
    auto& anim = offer.AddComponent<engine::Animator>();
    anim.unscaledTime = true;
    // Both slide states last kPanelSeconds and end with the same event, AdRemoverPanel_Out.
    // OfferSlide below gets the same duration, so the movement and the event finish together;
    // change one and the other has to follow.
    anim.states = {{"RemoveAd_Dancing", 0, "", {}},
                   ui::Closing("RemoveAd_IN", "AdRemoverPanel_Out", ""),
                   ui::Closing("RemoveAd_OUT", "AdRemoverPanel_Out", "")};
    anim.defaultState = "RemoveAd_Dancing";
    offer.AddComponent<GUISettingAnim>();
    // Put away, only the header shows, a tab at the bottom edge that brings it back.
    offer.AddComponent<OfferSlide>().slideSeconds = ui::kPanelSeconds;
    // The header covers x 980 to 1200 and the X button 1208 to 1248, which leaves 8 units between
    // them, so a press on one does not land on the other.
    ui::Action(w, "FreeCoinShow", &offer, {1090, 304, 220, 40}, target, "Free coins!", "label", {0.86f, 0.42f, 0.22f, 1});
    ui::Picture(w, "FreeCoinIcon", &offer, {1060, 410, 90, 90}, "coin");
    ui::Label(w, "FreeCoinAmount", &offer, {1160, 410, 120, 60}, "+100", 40);
    ui::Action(w, "FreeCoinVideoAd", &offer, {1110, 520, 240, 70}, target, "Watch a video");
    ui::Action(w, "FreeCoinHide", &offer, {1228, 304, 40, 36}, target, "X");
    menu.freeCoins = offer.ref();
}

// The exit dialog slides in in stages each time it opens, and everything on it slides out as it closes.
void exitDialog(World& w, MainMenu& menu, engine::ObjRef target) {
    engine::AnimatorState closing = ui::Closing("ExitPanel_OUT", "Panel_Out", "ExitPanel_IN");
    // Reset is due at time 0, as the closing starts, while Panel_Out, already in the list, is due
    // at 0.25 s. The list is therefore not in time order.
    closing.events.push_back({0, "Reset", {}});
    // callExitUi sits at time 0 of the opening state, so the staged entrance starts together with
    // the panel's own opening.
    GameObject& panel =
        ui::Panel(w, "ExitPanel", {{"ExitPanel_IN", ui::kPanelSeconds, "", {{0, "callExitUi", {}}}}, closing});
    panel.AddComponent<GUIExitAnim>();
    auto& stages = panel.AddComponent<ExitUIAnimation>();
    constexpr engine::ScreenRect kCardAt{640, 400, 560, 380};
    GameObject& card = ui::TitledCard(w, "ExitCard", &panel, kCardAt);
    stages.bg = ui::Arriving(card, {engine::MoveFrom::Top, 1, engine::Easing::EaseOut, 0.3f});
    // Label returns its text component, and Arriving wants the game object, hence the detour.
    // Picture and Action return the object itself.
    stages.title = ui::Arriving(
        *ui::Label(w, "ExitTitle", &card, ui::TitleOnBar(kCardAt, 480), "Leaving already?", 36, ui::kLight).gameObject(),
        {engine::MoveFrom::None, 0.1f, engine::Easing::Back, 0.3f});
    // The chef stands clear below the title bar.
    stages.image = ui::Arriving(ui::Picture(w, "ExitPicture", &card, {640, 322, 76, 76}, "guide_chef"),
                                {engine::MoveFrom::Left, 1, engine::Easing::EaseOut, 0.3f});
    stages.topgames = ui::Arriving(
        *ui::Label(w, "ExitQuestion", &card, {640, 400, 480, 50}, "Do you want to quit the game?", 30).gameObject(),
        {engine::MoveFrom::Right, 1, engine::Easing::EaseOut, 0.3f});
    // Shared by both buttons so that they rise as a pair. They cover x 420 to 620 and 660 to 860,
    // evenly placed about the card's centre at 640.
    constexpr engine::EntranceSettings kRise{engine::MoveFrom::Bottom, 1, engine::Easing::Back, 0.3f};
    stages.buttons = {ui::Arriving(ui::Action(w, "ExitYesButton", &card, {520, 490, 200, 80}, target, "Yes"), kRise),
                      ui::Arriving(ui::Action(w, "ExitNoButton", &card, {760, 490, 200, 80}, target, "No"), kRise)};
    menu.ExitPanel = panel.ref();
}

// The rewarded video's message box. It is given no states, so it gets no animator and no closing
// event: whoever shows or hides it does so at once.
void videoAdPanel(World& w, MainMenu& menu, engine::ObjRef target) {
    GameObject& video = ui::Panel(w, "videoAdPanel");
    constexpr engine::ScreenRect kCardAt{640, 400, 560, 360};
    GameObject& videoCard = ui::TitledCard(w, "videoAdCard", &video, kCardAt);
    ui::Label(w, "videoAdTitle", &videoCard, ui::TitleOnBar(kCardAt, 480), "Free coins", 36, ui::kLight);
    // Starts empty; the reference kept in the menu lets the message be written when there is one
    // to show.
    menu.videoAdStatus = ui::Label(w, "videoAdStatus", &videoCard, {640, 370, 500, 150}, "", 34);
    ui::Action(w, "OkAdPanel", &videoCard, {640, 500, 200, 80}, target, "OK");
    menu.videoAdPanel = video.ref();
}

}  // namespace

void BuildMainMenu(World& w) {
    ui::ScreenBasics(w, "MenuSound", "MainMenu", "menu_background", {0.99f, 0.86f, 0.62f, 1});
    GameObject& controller = w.CreateObject("MenuController");
    // This reference is used until the end of the function while many more objects are created, so
    // it relies on components keeping their address.
    MainMenu& menu = controller.AddComponent<MainMenu>();
    const engine::ObjRef target = controller.ref();

    // The chefs are children of the title, so the title's entrance below brings in all three as
    // one piece.
    GameObject& title =
        *ui::Label(w, "GameTitle", nullptr, {640, 170, 640, 110}, "Restaurant", 72, {0.75f, 0.25f, 0.1f, 1})
             .gameObject();
    ui::Picture(w, "TitleChefLeft", &title, {330, 170, 120, 120}, "menu_chef");
    ui::Picture(w, "TitleChefRight", &title, {950, 170, 120, 120}, "menu_chef");

    // Groups the two counters under one parent, so that a single entrance covers both. Each number
    // sits 35 units right of its picture's centre: 185 against 150, and 445 against 410.
    GameObject& counters = ui::Element(w, "MenuCounters", nullptr, {280, 50, 520, 80});
    ui::Picture(w, "CoinsCounter", &counters, {150, 50, 240, 64}, "coin_counter");
    menu.coinsText = ui::Label(w, "coinsText", &counters, {185, 50, 150, 50}, "0", 34, ui::kLight);
    ui::Picture(w, "GemsCounter", &counters, {410, 50, 240, 64}, "gem_counter");
    menu.gemsText = ui::Label(w, "gemsText", &counters, {445, 50, 150, 50}, "0", 34, ui::kLight);

    GameObject& play = ui::Action(w, "PlayButton", nullptr, {640, 400, 360, 130}, target, "Play");
    // Enlarges the caption, relying on it being the button's first child and having a Text
    // component. A change to how buttons are put together has to keep that order.
    play.transform.GetChild(0)->GetComponent<engine::Text>()->fontSize = 56;
    GameObject& buttonRow = ui::Element(w, "MenuButtonRow", nullptr, {640, 640, 980, 80});
    // Method name first, then caption. The first column must match what the controller answers to;
    // the second can be reworded freely.
    const char* const row[][2] = {{"SettingButton", "Settings"},
                                  {"RateUsButton", "Rate us"},
                                  {"shareText", "Share"},
                                  {"MoreGamesButton", "More games"},
                                  {"GameExitButton", "Exit"}};
    // Centres run from 240 to 1040 in steps of 200. With a width of 180 that leaves gaps of 20 and
    // fills the row exactly, from 150 to 1130. The bound 5 has to follow the number of rows in the
    // table.
    for (int i = 0; i < 5; ++i)
        ui::Action(w, row[i][0], &buttonRow, {240.0f + 200.0f * static_cast<float>(i), 640, 180, 80}, target,
                   row[i][1]);

    // The menu's bars come in with everything on them as the screen opens.
    GameObject& bars = w.CreateObject("MenuBars");
    bars.AddComponent<MainMenuAnimationController>().Menu_panels = {
        ui::Arriving(title, {engine::MoveFrom::Top, 1, engine::Easing::EaseOut, 0.5f}),
        ui::Arriving(counters, {engine::MoveFrom::Left, 1, engine::Easing::EaseOut, 0.45f}),
        ui::Arriving(play, {engine::MoveFrom::None, 0.1f, engine::Easing::Back, 0.55f}),
        ui::Arriving(buttonRow, {engine::MoveFrom::Bottom, 1, engine::Easing::Back, 0.6f})};
    // loadMenu_Bars is called 0.1 s after the bars object shows, by which time the list of panels
    // above has been filled.
    ui::CallAfterShowing(bars, "MenuBars_IN", "loadMenu_Bars", kMenuBarsDelay);

    freeCoinOffer(w, menu, target);
    settings(w, menu, target);
    exitDialog(w, menu, target);
    videoAdPanel(w, menu, target);
    // These last two parts come from the shared code, which knows nothing of MainMenu, so they
    // return their references instead of storing them.
    menu.giftPanel = ui::GiftPanel(w, "GiftPanel_OK", target);
    menu.loadingBar = ui::LoadingBar(w);
}

}  // namespace game
