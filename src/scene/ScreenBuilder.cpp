#include "scene/ScreenBuilder.h"

#include "ads/NativeAdsManager.h"
#include "core/InstalledAddons.h"
#include "core/SoundsManager.h"
#include "platform/localization/AppLanguages.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "scene/BoxFitter.h"
#include "scene/ColumnStack.h"
#include "scene/Theme.h"
#include "scene/SameSizeFitter.h"
#include "scene/TitleFitter.h"
#include "ui/framework/AnimationAlphaElement.h"
#include "ui/framework/AnimationPositionElement.h"
#include "ui/screens/AddonFileScreen/AddonFileScreenController.h"
#include "ui/screens/AddonFileScreen/AddonFileScreenView.h"
#include "ui/screens/ConsentScreen/ConsentScreenController.h"
#include "ui/screens/ConsentScreen/ConsentScreenView.h"
#include "ui/screens/HelpScreen/HelpScreenController.h"
#include "ui/screens/HelpScreen/HelpScreenView.h"
#include "ui/screens/InstallScreen/InstallResultScreenView.h"
#include "ui/screens/InstallScreen/InstallScreenController.h"
#include "ui/screens/InstallScreen/InstallScreenResultController.h"
#include "ui/screens/InstallScreen/InstallScreenView.h"
#include "ui/screens/LoadingScreen/LoadingScreenController.h"
#include "ui/screens/LoadingScreen/LoadingScreenView.h"
#include "ui/screens/LoadingScreen/LoadingTextAnimator.h"
#include "ui/screens/MainMenu/MainMenuController.h"
#include "ui/screens/MainMenu/MainMenuView.h"
#include "ui/screens/ModSelection/AppDescriptionScreenController.h"
#include "ui/screens/ModSelection/AppDescriptionScreenView.h"
#include "ui/screens/ModSelection/ModSelectScrollViewItem.h"
#include "ui/screens/ModSelection/ModSelectionScreenController.h"
#include "ui/screens/PrivacyScreen/PrivacyScreenController.h"
#include "ui/screens/PrivacyScreen/PrivacyScreenView.h"
#include "ui/screens/SavingScreen/SavingScreenController.h"
#include "ui/screens/SavingScreen/SavingScreenView.h"
#include "ui/screens/SavingScreenResult/SavingScreenResultController.h"
#include "ui/screens/SavingScreenResult/SavingScreenResultView.h"
#include "ui/screens/TextLinks/MultipleLinkChecker.h"
#include "ui/screens/UniversalMessage/UniversalMessageController.h"
#include "ui/screens/UniversalMessage/UniversalMessageView.h"
#include "ui/screens/WorldChoice/WorldChoiceController.h"
#include "ui/screens/WorldChoice/WorldChoiceView.h"
#include "ui/screens/WatchAdScreen/WatchAdScreenController.h"
#include "ui/screens/WatchAdScreen/WatchAdScreenView.h"
#include "ui/windows/WindowsManager.h"

namespace LoomwingMods::SceneSetup {

using namespace Platform::UI;
namespace Screens = LoomwingMods::UI;
using Screens::LoadingScreen::LoadingTextAnimator;
using Screens::TextLinks::MultipleLinkChecker;

namespace {

// From each side of a bar to its title: past the back button on the left and, as far, on the
// right (past the language button, on the bars that have one).
constexpr float kHeaderTitleInset = 280.0f;
constexpr float kBackBarTitleInset = 24.0f + Theme::kTouchTarget + 16.0f;
constexpr float kScreenHeight = 1920.0f;
constexpr const char* kGoButton = "images/ui/button_green.png";

// Each language's own name, in the order of the app's languages.
constexpr const char* kEndonyms[] = {"Русский", "English", "Türkçe", "Português", "Español", "Bahasa Indonesia"};
static_assert(std::size(kEndonyms) == Platform::Localization::kAppLanguages.size());

// A language's flag picture.
std::string Flag(std::size_t language) {
  return "images/lang/" + std::string(Platform::Localization::kAppLanguages[language].code) + ".png";
}

std::string Code(std::size_t language) { return std::string(Platform::Localization::kAppLanguages[language].code); }

std::string Number(int id) { return std::to_string(id + 1); }

// A bold one-line bar title that shrinks to fit long words (Russian, Portuguese).
void FitTitle(RichTextLabel& title) {
  title.SetBold(true);
  title.SetWrapping(false);
  auto& fitter = title.Object().AddComponent<TitleFitter>();
  fitter.label = &title;
  fitter.fullSize = Theme::kTitleSize;
}

}  // namespace

ScreenBuilder::ScreenBuilder(Platform::Scene& scene, const SceneSettings& settings, Platform::SceneObject& screensRoot,
                             Core::InstalledAddons& installedAddons)
    : scene_(scene), settings_(settings), root_(screensRoot), installedAddons_(installedAddons), kit_(scene) {}

void ScreenBuilder::BuildAll(WindowsManager& windows) {
  // Tree order is drawing order: popups come after the screens they cover.
  BuildMainMenu(windows);
  BuildCatalogue(windows);
  for (int id = 0; id < static_cast<int>(settings_.catalogue.size()); ++id) BuildDescription(windows, id);
  BuildInstall(windows);
  BuildInstallResult(windows);
  BuildAddonFile(windows);
  BuildHelp(windows);
  BuildPrivacy(windows);
  BuildLoading();
  BuildConsent(windows);
  BuildWatchAd(windows);
  BuildSaving(windows);
  BuildWorldChoice(windows);
  BuildMessage(windows);
  BuildSavingResult();
  windows.addonFileScreenController->savingPopup = windows.savingScreenController;
}

ScreenBuilder::Screen ScreenBuilder::NewScreen(const std::string& name, bool withBanner, bool popup) {
  auto& object = kit_.Fill(name, root_).Object();
  object.AddComponent<CanvasGroup>();
  auto& page = object.AddComponent<Screens::UIPage>();
  page.hideIsByEscape = settings_.BackKeyStepsBack(name);
  Screen screen{&object, nullptr, nullptr};
  if (popup) {
    screen.backdrop = &kit_.Backdrop(object);
    screen.body = &kit_.Fill("Body", object);
  } else {
    kit_.Picture(kit_.Fill("Background", object), "images/ui/background.png", false);
    screen.body = &kit_.Fill("Body", object, {0, withBanner ? Theme::kBannerRoom : 0.0f, 0, Theme::kHeaderHeight});
  }
  return screen;
}

template <class View>
View& ScreenBuilder::AddView(Screen& screen, bool withBanner) {
  auto& view = screen.object->AddComponent<View>();
  view.withBanner = withBanner;
  Animate(view, screen, screen.backdrop != nullptr);
  return view;
}

void ScreenBuilder::Animate(Screens::BaseScreenView& view, Screen& screen, bool popup) {
  if (!settings_.withAnimation) return;
  view.withAnimation = true;
  auto& slide = screen.body->Object().AddComponent<AnimationPositionElement>();
  slide.target = screen.body;
  Vec2 rest = screen.body->AnchoredPosition();
  slide.animationElementModel = {AnimationMode::Append, settings_.animationDuration,
                                 {rest.x, rest.y - settings_.slideDistance, 0},
                                 {rest.x, rest.y, 0}};
  view.animationElements.emplace_back(&slide);
  if (popup && screen.backdrop) {
    auto& fade = screen.backdrop->Object().AddComponent<AnimationAlphaElement>();
    fade.target = screen.backdrop;
    fade.animationElementModel = {AnimationMode::Join, settings_.animationDuration, 0.0f, Theme::kDim.a};
    view.animationElements.emplace_back(&fade);
  }
}

void ScreenBuilder::Header(Screen& screen, Screens::BaseScreenViewWithHeader& view, const std::string& titlePhrase,
                           Button** closeButton) {
  auto& bar = kit_.Object("Header", *screen.object);
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({0, Theme::kHeaderHeight});
  kit_.Panel(bar, Theme::kHeader, 0).SetRaycastTarget(false);
  // The title is centred on the bar, clear of the back button and the language button alike.
  FitTitle(kit_.Label(kit_.Fill("Title", bar.Object(), {kHeaderTitleInset, 10, kHeaderTitleInset, 10}), titlePhrase,
                      Theme::kTitleSize));
  if (closeButton) *closeButton = &BackButton(bar, "Close");

  // The whole box takes the tap; the pill drawn in it is lower.
  auto& languageButton = kit_.Object("Language", bar.Object());
  languageButton.SetAnchors({1, 0.5f}, {1, 0.5f});
  languageButton.SetPivot({1, 0.5f});
  languageButton.SetAnchoredPosition({-24, 0});
  languageButton.SetSizeDelta({240, Theme::kTouchTarget});
  auto& pill = kit_.Fill("Pill", languageButton.Object(), {0, 16, 0, 16});
  auto& pillLook = kit_.Panel(pill, Theme::kPanelLight, 56);
  pillLook.SetRaycastTarget(false);
  view.languageBtn = &languageButton.Object().AddComponent<Button>();
  view.languageBtn->SetTargetGraphic(&pillLook);
  auto languages = view.Languages();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    auto& flag = kit_.Place("Indicator_" + Code(i), pill.Object(), {30, 24}, {96, 64});
    kit_.Picture(flag, Flag(i));
    languages[i].image = &flag.Object();
  }
  kit_.Picture(kit_.Place("Globe", pill.Object(), {150, 26}, {60, 60}), "images/icons/globe.png");

  // Last child of the screen, so the open selector lies over the screen's content.
  constexpr float kRowStep = Theme::kTouchTarget + 12;
  auto& selector = kit_.Object("LanguageSelector", *screen.object);
  selector.SetAnchors({1, 1}, {1, 1});
  selector.SetPivot({1, 1});
  selector.SetAnchoredPosition({-24, -(Theme::kHeaderHeight + 8)});
  selector.SetSizeDelta({600, static_cast<float>(languages.size()) * kRowStep + 24});
  kit_.Panel(selector, Theme::kSelector, 28);
  for (std::size_t i = 0; i < languages.size(); ++i) {
    auto& row = kit_.Place("Choose_" + Code(i), selector.Object(),
                           {18, 18 + static_cast<float>(languages.size() - 1 - i) * kRowStep}, {564, Theme::kTouchTarget});
    kit_.Panel(row, Theme::kPanelLight, 24);
    languages[i].button = &row.Object().AddComponent<Button>();
    kit_.Picture(kit_.Place("Flag", row.Object(), {20, 40}, {96, 64}), Flag(i));
    auto& name = kit_.Text(kit_.Place("Name", row.Object(), {140, 22}, {330, 100}), kEndonyms[i], Theme::kBodySize,
                           HorizontalAlignment::Left);
    name.SetWrapping(false);
    auto& fitter = name.Object().AddComponent<TitleFitter>();
    fitter.label = &name;
    fitter.fullSize = Theme::kBodySize;
    auto& mark = kit_.Place("Current", row.Object(), {480, 38}, {68, 68});
    kit_.Picture(mark, "images/icons/check.png").SetColor(Theme::kAccent);
    languages[i].mark = &mark.Object();
  }
  view.languageSelector = &selector.Object();
  selector.Object().SetActive(false);
}

RectTransform& ScreenBuilder::PopupPanel(Screen& screen, float height) {
  auto& panel = kit_.Centered("Panel", screen.body->Object(), (kScreenHeight - height) / 2, {940, height});
  auto& image = kit_.Picture(panel, "images/ui/panel.png", false);
  image.SetType(Image::Type::Sliced);
  image.SetSliceBorder({16, 16, 16, 16});
  image.SetRaycastTarget(true);
  return panel;
}

void ScreenBuilder::SameSize(std::initializer_list<Button*> buttons) {
  if (buttons.size() == 0) return;
  auto& fitter = (*buttons.begin())->Object().AddComponent<SameSizeFitter>();
  fitter.fullSize = Theme::kButtonTextSize;
  for (Button* button : buttons) {
    auto* caption = button->GetComponentInChildren<TitleFitter>();
    if (!caption) continue;
    fitter.labels.emplace_back(caption->label.Get());
    caption->label = nullptr;  // the shared fitter sizes it now
  }
}

void ScreenBuilder::FailureMark(RectTransform& where) {
  const float size = where.SizeDelta().y;
  kit_.Panel(where, Theme::kFailure, size / 2).SetRaycastTarget(false);
  kit_.Text(kit_.Fill("Mark", where.Object()), "!", size * 0.7f).SetBold(true);
}

void ScreenBuilder::Backing(RectTransform& where) { kit_.Panel(where, Theme::kBacking, 28).SetRaycastTarget(false); }

void ScreenBuilder::LinkTable(RichTextLabel& label) {
  label.SetLinkColor(Theme::kLink);
  auto& links = label.Object().AddComponent<MultipleLinkChecker>();
  using Link = MultipleLinkChecker::LinkDescription;
  using Type = MultipleLinkChecker::Type;
  links.links = {Link{"policy", Type::Url, settings_.policyPage}, Link{"email", Type::Email, settings_.supportMail},
                 Link{"primary_policy", Type::Url, settings_.primaryNetworkPolicy},
                 Link{"secondary_policy", Type::Url, settings_.secondaryNetworkPolicy}};
}

void ScreenBuilder::BuildLoading() {
  Screen screen = NewScreen("Loading", true);
  screen.object->GetComponent<Screens::UIPage>()->deactivateIsStart = false;
  auto& body = screen.body->Object();
  kit_.Picture(kit_.FromTop("Logo", body, 120, {900, 300}), "images/logo.png");
  kit_.Label(kit_.FromTop("Title", body, 212, {640, 120}), "app_name", 58).SetBold(true);
  kit_.Label(kit_.FromTop("Welcome", body, 450, {920, 120}), "loading_title", Theme::kBodySize);
  auto& mascot = kit_.Centered("Mascot", body, 520, {200, 200});
  kit_.Picture(mascot, "images/mascot.png");
  auto& bar = kit_.Centered("Bar", body, 420, {900, 64});
  kit_.Picture(bar, "images/ui/bar_back.png", false);
  auto& fill = kit_.Picture(kit_.Fill("Fill", bar.Object()), "images/ui/bar_fill.png", false);
  fill.SetType(Image::Type::Filled);
  fill.SetFillAmount(0.0f);
  auto& percent = kit_.Text(kit_.Centered("Percent", body, 300, {400, 90}), "0%", 48);
  percent.SetBold(true);
  // Start comes up well clear of the bar above it.
  auto& start = kit_.Button(kit_.Centered("Start", body, 226, {640, Theme::kButtonHeight}), "start",
                            "images/ui/button_green.png", "images/icons/play.png");
  auto& hint = kit_.Label(kit_.Centered("Hint", body, 60, {920, 140}), "loading_hint", Theme::kSmallSize);
  hint.SetColor(Theme::kTextSoft);

  auto& view = AddView<Screens::LoadingScreen::LoadingScreenView>(screen, true);
  view.withAnimation = false;
  view.progressFill = &fill;
  view.loadingText = &percent;
  view.startButton = &start;
  view.loomwingImage = &mascot;
  view.loomwingEndPos = 820;
  view.hintText = hint.GetComponent<LocalizedRichText>();
  screen.object->AddComponent<Screens::LoadingScreen::LoadingScreenController>();
}

void ScreenBuilder::BuildConsent(WindowsManager& windows) {
  Screen screen = NewScreen("Consent", true, true);
  auto& panel = PopupPanel(screen, 1560);
  kit_.Label(kit_.FromTop("Title", panel.Object(), 36, {860, 100}), "consent_title", 56).SetBold(true);
  auto& settingsTitle = kit_.FromTop("SettingsTitle", panel.Object(), 140, {860, 80});
  kit_.Label(settingsTitle, "consent_settings_title", 44).SetColor(Theme::kAccent);

  auto& mainPage = kit_.Fill("MainText", panel.Object(), {44, 360, 44, 150});
  RichTextLabel* consentText = nullptr;
  kit_.ScrollText(mainPage, "consent_text", Theme::kBodySize, &consentText);
  LinkTable(*consentText);

  auto& settingsPage = kit_.Fill("SettingsPage", panel.Object(), {44, 360, 44, 240});
  auto toggleRow = [&](const char* name, float y, const char* phrase, bool on) -> Toggle& {
    auto& row = kit_.Place(name, settingsPage.Object(), {0, y}, {852, 170});
    kit_.Panel(row, Theme::kPanelLight, 24).SetRaycastTarget(false);
    kit_.Label(kit_.Fill("Label", row.Object(), {24, 8, 230, 8}), phrase, Theme::kSmallSize, HorizontalAlignment::Left);
    return kit_.Switch(kit_.Place("Switch", row.Object(), {660, 45}, {170, 80}), on);
  };
  auto& primaryToggle = toggleRow("PrimaryRow", 710, "consent_primary_toggle", settings_.primaryToggleOn);
  auto& secondaryToggle = toggleRow("SecondaryRow", 510, "consent_secondary_toggle", settings_.secondaryToggleOn);
  auto& primaryPolicy = kit_.Button(kit_.Place("PrimaryPolicy", settingsPage.Object(), {0, 220}, {852, 120}),
                                    "consent_primary_policy", "images/ui/button_grey.png", "images/icons/shield.png");
  auto& secondaryPolicy = kit_.Button(kit_.Place("SecondaryPolicy", settingsPage.Object(), {0, 70}, {852, 120}),
                                      "consent_secondary_policy", "images/ui/button_grey.png", "images/icons/shield.png");
  auto& settingsButton = kit_.Button(kit_.Place("SettingsButton", panel.Object(), {44, 226}, {852, 120}),
                                     "consent_settings", "images/ui/button_grey.png");
  // Declining is offered as plainly as accepting: the same size, look and place in the row.
  auto& decline = kit_.Button(kit_.Place("Decline", panel.Object(), {44, 60}, {410, 150}), "consent_decline",
                              "images/ui/button_blue.png");
  auto& accept = kit_.Button(kit_.Place("Accept", panel.Object(), {486, 60}, {410, 150}), "consent_accept",
                             "images/ui/button_blue.png");

  auto& view = AddView<Screens::ConsentScreen::ConsentScreenView>(screen, true);
  view.admobToggle = &primaryToggle;
  view.unityAdsToggle = &secondaryToggle;
  view.settingsButton = &settingsButton;
  view.acceptButton = &accept;
  view.declineButton = &decline;
  view.admobPolicyButton = &primaryPolicy;
  view.unityPolicyButton = &secondaryPolicy;
  view.mainSubPage = &mainPage.Object();
  view.settingsSubPage = &settingsPage.Object();
  view.settingsTextHeader = &settingsTitle.Object();
  view.settingsButtonText = settingsButton.Object().FindChild("Caption")->GetComponent<LocalizedRichText>();
  view.acceptButtonText = accept.Object().FindChild("Caption")->GetComponent<LocalizedRichText>();
  settingsPage.Object().SetActive(false);
  settingsTitle.Object().SetActive(false);
  auto& controller = screen.object->AddComponent<Screens::ConsentScreen::ConsentScreenController>();
  controller.admobPolicyUrl = settings_.primaryNetworkPolicy;
  controller.unityPolicyUrl = settings_.secondaryNetworkPolicy;
  windows.consentScreenController = &controller;
}

void ScreenBuilder::BuildMainMenu(WindowsManager& windows) {
  Screen screen = NewScreen("MainMenu", true);
  auto& body = screen.body->Object();
  kit_.Picture(kit_.FromTop("Logo", body, 40, {860, 287}), "images/logo.png");
  kit_.Label(kit_.FromTop("Brand", body, 120, {620, 120}), "app_name", 54).SetBold(true);
  auto& mods = kit_.Button(kit_.Centered("Mods", body, 930, {880, 180}), "menu_mods", "images/ui/button_green.png",
                           "images/icons/mods.png");
  auto& instructions = kit_.Button(kit_.Centered("Instructions", body, 720, {880, 160}), "menu_instructions",
                                   "images/ui/button_blue.png", "images/icons/info.png");
  auto& policy = kit_.Button(kit_.Centered("Policy", body, 530, {880, 160}), "menu_policy",
                             "images/ui/button_grey.png", "images/icons/shield.png");
  auto& soundRow = kit_.Centered("SoundRow", body, 320, {880, 150});
  kit_.Panel(soundRow, Theme::kPanel, 30).SetRaycastTarget(false);
  kit_.Picture(kit_.Place("Icon", soundRow.Object(), {30, 35}, {80, 80}), "images/icons/sound_on.png");
  kit_.Label(kit_.Fill("Label", soundRow.Object(), {140, 10, 240, 10}), "menu_sound", Theme::kButtonTextSize,
             HorizontalAlignment::Left);
  // The menu sets the switch to the stored setting each time it shows.
  auto& sound =
      kit_.Switch(kit_.Place("Switch", soundRow.Object(), {680, 35}, {170, 80}), SoundsManager::kSoundOnByDefault);
  // Consent is changed here at any time, as on the privacy screen.
  auto& adSettings = kit_.Button(kit_.Centered("AdSettings", body, 150, {880, 130}), "privacy_ad_settings",
                                 "images/ui/button_grey.png", "images/icons/shield.png");

  auto& view = AddView<Screens::MainMenu::MainMenuView>(screen, true);
  view.soundBtn = &sound;
  view.toModsButton = &mods;
  view.instructionsButton = &instructions;
  view.policyButton = &policy;
  view.adSettingsButton = &adSettings;
  Header(screen, view, "menu_title", nullptr);
  windows.mainScreenController = &screen.object->AddComponent<Screens::MainMenu::MainMenuController>();
}

void ScreenBuilder::BuildCatalogue(WindowsManager& windows) {
  // No banner shows over the catalogue (every way to it hides the banner), so the list runs down
  // to the bottom of the screen.
  Screen screen = NewScreen("ModSelection", false);
  auto& list = kit_.Fill("List", screen.body->Object(), {24, 24, 24, 24});
  auto& viewport = kit_.Fill("Viewport", list.Object());
  viewport.Object().AddComponent<Platform::UI::RectMask>();
  auto& content = kit_.Object("Content", viewport.Object());
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  constexpr float kItemHeight = 250.0f;
  constexpr float kGap = 24.0f;
  int count = static_cast<int>(settings_.catalogue.size());
  content.SetSizeDelta({0, static_cast<float>(count) * (kItemHeight + kGap) + kGap});
  for (int id = 0; id < count; ++id) {
    auto& item = kit_.Object("Item" + Number(id), content.Object());
    item.SetAnchors({0, 1}, {1, 1});
    item.SetPivot({0.5f, 1});
    item.SetAnchoredPosition({0, -(kGap + static_cast<float>(id) * (kItemHeight + kGap))});
    item.SetSizeDelta({-16, kItemHeight});
    kit_.Panel(item, Theme::kPanel, 30);
    auto& button = item.Object().AddComponent<Button>();
    auto& entry = item.Object().AddComponent<Screens::ModSelectionScreen::ModSelectScrollViewItem>();
    entry.modId = id;
    entry.descriptionButton = &button;
    entry.installedAddons = &installedAddons_;
    kit_.Picture(kit_.Place("Thumb", item.Object(), {20, 20}, {210, 210}), settings_.catalogue[static_cast<std::size_t>(id)].thumbnail);
    kit_.Label(kit_.Place("Name", item.Object(), {260, 140}, {620, 100}), "mod_name_" + Number(id), 48,
               HorizontalAlignment::Left)
        .SetBold(true);
    auto& state = kit_.Label(kit_.Place("State", item.Object(), {260, 95}, {640, 50}), "", Theme::kSmallSize,
                             HorizontalAlignment::Left);
    state.SetColor(Theme::kAccent);
    state.SetBold(true);
    entry.stateText = state.GetComponent<LocalizedRichText>();
    kit_.Label(kit_.Place("Caption", item.Object(), {260, 10}, {640, 90}), "mod_caption_" + Number(id),
               Theme::kSmallSize, HorizontalAlignment::Left)
        .SetColor(Theme::kTextSoft);
    kit_.Picture(kit_.Place("Go", item.Object(), {910, 85}, {70, 80}), "images/icons/play.png");
  }
  auto& scroll = list.Object().AddComponent<ScrollView>();
  scroll.SetViewport(viewport);
  scroll.SetContent(content);

  auto& view = AddView<Screens::BaseScreenViewWithClose>(screen, false);
  Button* close = nullptr;
  Header(screen, view, "mods_title", &close);
  view.closeButton = close;
  auto& controller = screen.object->AddComponent<Screens::ModSelectionScreen::ModSelectionScreenController>();
  controller.installedAddons = &installedAddons_;
  windows.modSelectionScreemController = &controller;
}

void ScreenBuilder::BuildDescription(WindowsManager& windows, int id) {
  Screen screen = NewScreen("AppDescription" + Number(id), true);
  screen.object->GetComponent<Screens::UIPage>()->hideIsByEscape = settings_.BackKeyStepsBack("AppDescription");
  auto& body = screen.body->Object();
  auto& picture = kit_.FromTop("Picture", body, 24, {940, 529});
  kit_.Picture(picture, settings_.catalogue[static_cast<std::size_t>(id)].picture);
  kit_.Label(kit_.FromTop("Name", body, 566, {1000, 96}), "mod_name_" + Number(id), 58).SetColor(Theme::kAccent);
  // On a calm panel; the text ends on a whole line, and its bar shows when there is more.
  auto& panel = kit_.Fill("DescriptionPanel", body, {40, 440, 40, 676});
  Backing(panel);
  kit_.ScrollText(kit_.Fill("Description", panel.Object(), {14, 10, 14, 10}), "mod_description_" + Number(id),
                  Theme::kBodySize);
  auto& state = kit_.Label(kit_.Centered("State", body, 370, {1000, 60}), "", Theme::kBodySize);
  state.SetColor(Theme::kAccent);
  state.SetBold(true);
  // Turning the add-on on in a world has the longer caption and an icon: the wider button, and
  // one caption size for the two, so neither reads smaller than the other.
  auto& remove = kit_.Button(kit_.Place("RemoveButton", body, {50, 220}, {360, 130}), "remove_button",
                             "images/ui/button_grey.png");
  auto& world = kit_.Button(kit_.Place("WorldButton", body, {430, 220}, {600, 130}), "world_button",
                            "images/ui/button_grey.png", "images/icons/play.png");
  SameSize({&remove, &world});
  // Shown while the game folder's history keeps the version an update replaced; the panel and the
  // state line rise to make room for it.
  auto& back = kit_.Button(kit_.Centered("BackButton", body, 370, {640, 130}), Screens::ModSelectionScreen::AppDescriptionScreenController::kBackButton,
                           "images/ui/button_grey.png");
  back.Object().SetActive(false);
  auto& install = kit_.Button(kit_.Centered("InstallButton", body, 40, {780, 165}), "install", "images/ui/button_green.png",
                              "images/icons/download.png");

  // No banner on the add-on's own page (its layout still leaves the banner's room free).
  auto& view = AddView<Screens::ModSelectionScreen::AppDescriptionScreenView>(screen, false);
  view.modId = id;
  view.installButton = &install;
  view.installCaption = install.GetComponentInChildren<LocalizedRichText>();
  view.stateText = state.GetComponent<LocalizedRichText>();
  view.removeButton = &remove;
  view.worldButton = &world;
  view.backButton = &back;
  view.backCaption = back.GetComponentInChildren<LocalizedRichText>();
  view.descriptionPanel = &panel;
  view.stateLine = &RectTransform::Of(state.Object());
  view.roomForBack = 140;
  Button* close = nullptr;
  Header(screen, view, "description_title", &close);
  view.closeButton = close;
  auto& controller = screen.object->AddComponent<Screens::ModSelectionScreen::AppDescriptionScreenController>();
  controller.installedAddons = &installedAddons_;
  windows.appDescriptionScreens.emplace_back(&controller);
}

void ScreenBuilder::BuildWatchAd(WindowsManager& windows) {
  Screen screen = NewScreen("WatchAd", true, true);
  auto& panel = PopupPanel(screen, 820);
  kit_.Picture(kit_.FromTop("Icon", panel.Object(), 40, {130, 130}), "images/icons/play.png");
  kit_.Label(kit_.FromTop("Title", panel.Object(), 180, {860, 100}), "watch_ad_title", 54).SetBold(true);
  kit_.Label(kit_.FromTop("Text", panel.Object(), 290, {860, 260}), "watch_ad_text", Theme::kBodySize);
  auto& no = kit_.Button(kit_.Place("No", panel.Object(), {44, 50}, {410, 150}), "watch_ad_no",
                         "images/ui/button_grey.png");
  auto& yes = kit_.Button(kit_.Place("Yes", panel.Object(), {486, 50}, {410, 150}), "watch_ad_yes",
                          "images/ui/button_green.png", "images/icons/play.png");
  auto& view = AddView<Screens::WatchAdScreen::WatchAdScreenView>(screen, true);
  view.yesButton = &yes;
  view.noButton = &no;
  windows.watchAdScreenController = &screen.object->AddComponent<Screens::WatchAdScreen::WatchAdScreenController>();
}

Button& ScreenBuilder::BackButton(RectTransform& bar, const std::string& name) {
  constexpr float kInset = (Theme::kHeaderHeight - Theme::kTouchTarget) / 2;
  return kit_.IconButton(kit_.Place(name, bar.Object(), {24, kInset}, {Theme::kTouchTarget, Theme::kTouchTarget}),
                         "images/icons/back.png");
}

Button& ScreenBuilder::BackBar(Platform::SceneObject& screen, const std::string& titlePhrase,
                               LocalizedRichText** title) {
  auto& bar = kit_.Object("Header", screen);
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({0, Theme::kHeaderHeight});
  kit_.Panel(bar, Theme::kHeader, 0).SetRaycastTarget(false);
  // Centred on the bar, as on the bars with a language button.
  auto& label = kit_.Label(kit_.Fill("Title", bar.Object(), {kBackBarTitleInset, 10, kBackBarTitleInset, 10}),
                           titlePhrase, Theme::kTitleSize);
  FitTitle(label);
  if (title) *title = label.GetComponent<LocalizedRichText>();
  return BackButton(bar, "Back");
}

void ScreenBuilder::BuildInstall(WindowsManager& windows) {
  Screen screen = NewScreen("Install", true);
  auto& body = screen.body->Object();
  // The add-on this screen installs, by name.
  auto& name = kit_.Label(kit_.FromTop("Name", body, 16, {980, 84}), "mod_name_1", 50);
  name.SetBold(true);
  name.SetColor(Theme::kAccent);
  name.SetWrapping(false);
  auto& nameFitter = name.Object().AddComponent<TitleFitter>();
  nameFitter.label = &name;
  nameFitter.fullSize = 50;
  Backing(kit_.FromTop("VersionsPanel", body, 96, {1010, 178}));
  auto& versions = kit_.Text(kit_.FromTop("Versions", body, 100, {980, 170}), "", 34);
  versions.SetWrapping(true);
  // The facts come from the packs: a long list of versions or pieces is made smaller, not cut.
  auto& versionsFitter = versions.Object().AddComponent<BoxFitter>();
  versionsFitter.label = &versions;
  versionsFitter.fullSize = 34;
  versionsFitter.smallestSize = 24;
  // When the check found something, its warning ends the facts, and a tap on them shows what.
  auto& checkDetails = kit_.FromTop("CheckDetails", body, 96, {1010, 178}).Object().AddComponent<Button>();
  checkDetails.Object().SetActive(false);
  auto& automatic = kit_.Button(kit_.FromTop("Auto", body, 280, {900, 150}), "install_auto",
                                "images/ui/button_green.png", "images/icons/download.png");
  kit_.Label(kit_.FromTop("AutoHint", body, 436, {940, 90}), "install_auto_hint", Theme::kSmallSize)
      .SetColor(Theme::kTextSoft);
  auto& manual = kit_.Button(kit_.FromTop("Manual", body, 536, {900, 150}), "install_manual",
                             "images/ui/button_blue.png", "images/icons/hand.png");
  kit_.Label(kit_.FromTop("ManualHint", body, 692, {940, 90}), "install_manual_hint", Theme::kSmallSize)
      .SetColor(Theme::kTextSoft);
  // No rating asked for here: nothing is installed yet. Well below the app's own buttons: the
  // ad is set apart by a gap, its own frame and its badge.
  BuildNativeAdPanel(body, 16);

  auto& view = AddView<Screens::InstallScreen::InstallScreenView>(screen, true);
  view.versionsText = &versions;
  view.modNameText = name.GetComponent<LocalizedRichText>();
  view.checkDetailsButton = &checkDetails;
  view.installModButton = &automatic;
  view.installModManuallyButton = &manual;
  view.backButton = &BackBar(*screen.object, "install_title");
  auto& controller = screen.object->AddComponent<Screens::InstallScreen::InstallScreenController>();
  controller.installedAddons = &installedAddons_;
  windows.installModScreenController = &controller;
}

void ScreenBuilder::BuildInstallResult(WindowsManager& windows) {
  Screen screen = NewScreen("InstallResult", true);
  auto& body = screen.body->Object();
  auto& done = kit_.FromTop("Done", body, 60, {240, 240});
  kit_.Picture(done, "images/icons/check.png").SetColor(Theme::kAccent);
  // A failure gets no check mark: a red disc with an exclamation mark instead.
  auto& failed = kit_.FromTop("Failed", body, 60, {240, 240});
  FailureMark(failed);
  // What became of it, on a calm panel rather than on the bricks.
  Backing(kit_.FromTop("MessagePanel", body, 316, {1010, 610}));
  auto& headline = kit_.Label(kit_.FromTop("Headline", body, 320, {960, 110}), "saving_result_error", 46);
  headline.SetBold(true);
  auto& text = kit_.Label(kit_.FromTop("Text", body, 430, {960, 300}), "result_text", Theme::kBodySize);
  // The installer's own words, in English, only for whoever opens them.
  auto& details =
      kit_.Button(kit_.FromTop("Details", body, 740, {500, 84}), "details_show", "images/ui/button_grey.png");
  auto& reason = kit_.Text(kit_.FromTop("Reason", body, 834, {960, 100}), "", 26);
  reason.SetRichText(false);  // the installer's words as they are
  reason.SetWrapping(true);
  reason.SetColor(Theme::kTextSoft);
  reason.Object().SetActive(false);
  // What follows the install, most wanted first; asking for a rating comes last, and only after
  // a success. Hidden ones leave no hole.
  auto& actions = kit_.FromTop("Actions", body, 940, {880, 680});
  actions.Object().AddComponent<ColumnStack>();
  auto& backToMods = kit_.Button(kit_.Object("BackToMods", actions.Object()), "back_to_mods",
                                 "images/ui/button_green.png", "images/icons/mods.png");
  // After an update: the replaced version back.
  auto& undo = kit_.Button(kit_.Object("UndoButton", actions.Object()), "undo_update", "images/ui/button_grey.png");
  auto& world = kit_.Button(kit_.Object("WorldButton", actions.Object()), "world_button", "images/ui/button_grey.png",
                            "images/icons/play.png");
  auto& rate = kit_.Button(kit_.Object("RateUs", actions.Object()), "rate_us", "images/ui/button_grey.png",
                           "images/icons/star.png");
  // In the world button's place: the two are never offered together.
  auto& manual = kit_.Button(kit_.Object("ManualButton", actions.Object()), "install_manual",
                             "images/ui/button_blue.png", "images/icons/hand.png");
  RectTransform::Of(backToMods.Object()).SetSizeDelta({880, 165});
  RectTransform::Of(world.Object()).SetSizeDelta({760, 130});
  RectTransform::Of(rate.Object()).SetSizeDelta({760, 130});
  RectTransform::Of(manual.Object()).SetSizeDelta({760, 130});
  RectTransform::Of(undo.Object()).SetSizeDelta({760, 130});
  undo.Object().SetActive(false);
  auto& view = AddView<Screens::InstallScreen::InstallResultScreenView>(screen, true);
  view.undoButton = &undo;
  view.backToModsButton = &backToMods;
  view.worldButton = &world;
  view.manualButton = &manual;
  view.rateUsButton = &rate;
  view.successIcon = &done.Object();
  view.failureIcon = &failed.Object();
  view.headlineText = headline.GetComponent<LocalizedRichText>();
  view.resultText = text.GetComponent<LocalizedRichText>();
  view.reasonText = &reason;
  view.detailsButton = &details;
  view.detailsCaption = details.GetComponentInChildren<LocalizedRichText>();
  LocalizedRichText* title = nullptr;
  view.backButton = &BackBar(*screen.object, "result_title", &title);
  view.titleText = title;
  auto& controller = screen.object->AddComponent<Screens::InstallScreen::InstallScreenResultController>();
  controller.installedAddons = &installedAddons_;
  windows.installModResultScreenController = &controller;
}

void ScreenBuilder::BuildAddonFile(WindowsManager& windows) {
  Screen screen = NewScreen("AddonFile", true);
  auto& body = screen.body->Object();
  auto& fileIcon = kit_.FromTop("Icon", body, 30, {150, 150});
  kit_.Picture(fileIcon, "images/icons/download.png").SetColor(Theme::kAccent);
  auto& doneIcon = kit_.FromTop("Done", body, 30, {150, 150});
  kit_.Picture(doneIcon, "images/icons/check.png").SetColor(Theme::kAccent);
  auto& failedIcon = kit_.FromTop("Failed", body, 30, {150, 150});
  FailureMark(failedIcon);
  doneIcon.Object().SetActive(false);
  failedIcon.Object().SetActive(false);
  // A long name takes two lines, broken at its joints (never inside its extension), and is
  // made smaller before it would take a third.
  auto& name = kit_.Text(kit_.FromTop("Name", body, 196, {980, 128}), "", Theme::kTitleSize);
  name.SetBold(true);
  name.SetWrapping(true);
  auto& nameFitter = name.Object().AddComponent<BoxFitter>();
  nameFitter.label = &name;
  nameFitter.fullSize = Theme::kTitleSize;
  nameFitter.smallestSize = 30;
  // The pieces from the top of their panel, what an install does (or did) at its bottom.
  auto& details = kit_.FromTop("Details", body, 340, {1000, 690});
  Backing(details);
  auto& pieces = kit_.Text(kit_.FromTop("Pieces", details.Object(), 36, {920, 370}), "", 36);
  pieces.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
  pieces.SetWrapping(true);
  auto& plan = kit_.Text(kit_.Centered("Plan", details.Object(), 36, {920, 240}), "", Theme::kBodySize);
  plan.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Bottom);
  plan.SetWrapping(true);
  plan.SetColor(Theme::kTextSoft);
  // When the check found something, its warning ends the plan, and a tap on the panel shows what.
  auto& checkDetails = kit_.Fill("CheckDetails", details.Object(), {0, 0, 0, 0}).Object().AddComponent<Button>();
  checkDetails.Object().SetActive(false);
  auto& actions = kit_.FromTop("Actions", body, 1060, {900, 490});
  actions.Object().AddComponent<ColumnStack>();
  auto& install = kit_.Button(kit_.Object("Install", actions.Object()), "install", "images/ui/button_green.png",
                              "images/icons/download.png");
  auto& world = kit_.Button(kit_.Object("WorldButton", actions.Object()), "world_button", "images/ui/button_grey.png",
                            "images/icons/play.png");
  // In Install's place, which a refusal never offers: the installer's own words.
  auto& detailsButton = kit_.Button(kit_.Object("DetailsButton", actions.Object()), "details_show",
                                    "images/ui/button_grey.png");
  auto& cancel = kit_.Button(kit_.Object("Cancel", actions.Object()), "cancel", "images/ui/button_grey.png");
  RectTransform::Of(install.Object()).SetSizeDelta({900, 160});
  RectTransform::Of(world.Object()).SetSizeDelta({760, 130});
  RectTransform::Of(detailsButton.Object()).SetSizeDelta({500, 100});
  RectTransform::Of(cancel.Object()).SetSizeDelta({620, 130});
  world.Object().SetActive(false);
  detailsButton.Object().SetActive(false);
  auto& view = AddView<Screens::AddonFileScreen::AddonFileScreenView>(screen, true);
  view.detailsButton = &detailsButton;
  view.detailsCaption = detailsButton.GetComponentInChildren<LocalizedRichText>();
  view.nameText = &name;
  view.piecesText = &pieces;
  view.planText = &plan;
  view.checkDetailsButton = &checkDetails;
  view.installButton = &install;
  view.worldButton = &world;
  view.cancelButton = &cancel;
  view.cancelCaption = cancel.GetComponentInChildren<LocalizedRichText>();
  view.fileIcon = &fileIcon.Object();
  view.doneIcon = &doneIcon.Object();
  view.failedIcon = &failedIcon.Object();
  view.backButton = &BackBar(*screen.object, "addon_file_title");
  windows.addonFileScreenController =
      &screen.object->AddComponent<Screens::AddonFileScreen::AddonFileScreenController>();
}

void ScreenBuilder::BuildSaving(WindowsManager& windows) {
  Screen screen = NewScreen("Saving", true, true);
  auto& panel = PopupPanel(screen, 660);
  kit_.Picture(kit_.FromTop("Mascot", panel.Object(), 40, {190, 190}), "images/mascot.png");
  auto& label = kit_.Text(kit_.FromTop("Saving", panel.Object(), 250, {860, 110}), "", 56);
  label.SetBold(true);
  auto& animator = label.Object().AddComponent<LoadingTextAnimator>();
  animator.localizationKey = settings_.savingPhrase;
  animator.delay = settings_.savingDelay;
  kit_.Label(kit_.FromTop("Hint", panel.Object(), 380, {860, 140}), "saving_hint", Theme::kSmallSize)
      .SetColor(Theme::kTextSoft);
  auto& progress = kit_.FromTop("Progress", panel.Object(), 520, {800, 100});
  auto& bar = kit_.FromTop("Bar", progress.Object(), 0, {800, 40});
  kit_.Picture(bar, "images/ui/bar_back.png", false);
  auto& fill = kit_.Picture(kit_.Fill("Fill", bar.Object()), "images/ui/bar_fill.png", false);
  fill.SetType(Image::Type::Filled);
  fill.SetFillAmount(0.0f);
  auto& written = kit_.Text(kit_.FromTop("Written", progress.Object(), 45, {800, 55}), "", Theme::kSmallSize);
  written.SetColor(Theme::kTextSoft);
  progress.Object().SetActive(false);
  auto& view = AddView<Screens::SavingScreen::SavingScreenView>(screen, true);
  view.progressGroup = &progress.Object();
  view.progressFill = &fill;
  view.progressText = &written;
  windows.savingScreenController = &screen.object->AddComponent<Screens::SavingScreen::SavingScreenController>();
}

void ScreenBuilder::BuildHelp(WindowsManager& windows) {
  Screen screen = NewScreen("Help", true);
  auto& body = screen.body->Object();
  RichTextLabel* text = nullptr;
  auto& panel = kit_.Fill("TextPanel", body, {32, 210, 32, 24});
  Backing(panel);
  kit_.ScrollText(kit_.Fill("Text", panel.Object(), {12, 10, 12, 10}), "help_text", Theme::kBodySize, &text);
  LinkTable(*text);
  auto& policy = kit_.Button(kit_.Centered("Policy", body, 30, {760, 150}), "help_policy", "images/ui/button_grey.png",
                             "images/icons/shield.png");
  auto& view = AddView<Screens::HelpScreen::HelpScreenView>(screen, true);
  view.policyBtn = &policy;
  Button* close = nullptr;
  Header(screen, view, "help_title", &close);
  view.closeButton = close;
  windows.helpScreenController = &screen.object->AddComponent<Screens::HelpScreen::HelpScreenController>();
}

void ScreenBuilder::BuildPrivacy(WindowsManager& windows) {
  Screen screen = NewScreen("Privacy", true);
  auto& body = screen.body->Object();
  RichTextLabel* text = nullptr;
  auto& panel = kit_.Fill("TextPanel", body, {32, 210, 32, 24});
  Backing(panel);
  auto& scroll =
      kit_.ScrollText(kit_.Fill("Text", panel.Object(), {12, 10, 12, 10}), "privacy_text", Theme::kBodySize, &text);
  LinkTable(*text);
  auto& adSettings = kit_.Button(kit_.Place("AdSettings", body, {44, 30}, {480, 150}), "privacy_ad_settings",
                                 "images/ui/button_grey.png", "images/icons/shield.png");
  auto& accept = kit_.Button(kit_.Place("Accept", body, {556, 30}, {480, 150}), "privacy_accept",
                             "images/ui/button_green.png", "images/icons/check.png");
  auto& view = AddView<Screens::PrivacyScreen::PrivacyScreenView>(screen, true);
  view.descriptionScrollRect = &scroll;
  view.acceptButton = &accept;
  view.adSettingsButton = &adSettings;
  Button* close = nullptr;
  Header(screen, view, "privacy_title", &close);
  view.closeButton = close;
  windows.privacyPolicyScreenController =
      &screen.object->AddComponent<Screens::PrivacyScreen::PrivacyScreenController>();
}

void ScreenBuilder::BuildMessage(WindowsManager& windows) {
  Screen screen = NewScreen("Message", true, true);
  auto& panel = PopupPanel(screen, 720);
  auto& text = kit_.Text(kit_.FromTop("Text", panel.Object(), 50, {860, 430}), "", Theme::kBodySize);
  text.SetWrapping(true);
  auto& no = kit_.Button(kit_.Place("No", panel.Object(), {44, 50}, {410, 150}), "message_no",
                         "images/ui/button_grey.png");
  auto& ok = kit_.Button(kit_.Place("Ok", panel.Object(), {486, 50}, {410, 150}), "message_ok", kGoButton);
  auto& view = AddView<Screens::UniversalMessage::UniversalMessageView>(screen, true);
  view.messageText = &text;
  view.yesButton = &ok;
  view.yesBackground = ok.GetComponent<Platform::UI::Image>();
  view.goSprite = kGoButton;
  view.destructiveSprite = "images/ui/button_red.png";
  view.yesCaption = ok.GetComponentInChildren<LocalizedRichText>();
  view.noButton = &no;
  view.noCaption = no.GetComponentInChildren<LocalizedRichText>();
  windows.universalMessageController =
      &screen.object->AddComponent<Screens::UniversalMessage::UniversalMessageController>();
}

void ScreenBuilder::BuildWorldChoice(WindowsManager& windows) {
  constexpr int kWorldButtons = 6;
  Screen screen = NewScreen("WorldChoice", true, true);
  auto& panel = PopupPanel(screen, 1500);
  kit_.Label(kit_.FromTop("Title", panel.Object(), 40, {860, 100}), "worlds_title", 54).SetBold(true);
  auto& hint = kit_.Label(kit_.FromTop("Hint", panel.Object(), 150, {860, 190}), "worlds_hint", Theme::kSmallSize);
  hint.SetColor(Theme::kTextSoft);
  auto& view = AddView<Screens::WorldChoice::WorldChoiceView>(screen, true);
  for (int i = 0; i < kWorldButtons; ++i) {
    auto& where = kit_.FromTop("World" + Number(i), panel.Object(), 360 + static_cast<float>(i) * 150.0f, {860, 130});
    kit_.Panel(where, Theme::kPanelLight, 24);
    auto& button = where.Object().AddComponent<Button>();
    auto& name = kit_.Text(kit_.Fill("Name", where.Object(), {30, 8, 30, 8}), "", Theme::kBodySize,
                           HorizontalAlignment::Left);
    view.worldButtons.push_back({&button, &name});
  }
  auto& close = kit_.Button(kit_.Centered("Close", panel.Object(), 40, {420, 150}), "worlds_close",
                            "images/ui/button_grey.png");
  view.hintText = hint.GetComponent<LocalizedRichText>();
  view.closeButton = &close;
  windows.worldChoiceController = &screen.object->AddComponent<Screens::WorldChoice::WorldChoiceController>();
}

void ScreenBuilder::BuildSavingResult() {
  Screen screen = NewScreen("SavingResult", true, true);
  auto& panel = PopupPanel(screen, 620);
  auto& text = kit_.Label(kit_.FromTop("Text", panel.Object(), 50, {860, 330}), "saving_result_success",
                          Theme::kBodySize);
  auto& ok = kit_.Button(kit_.Centered("Ok", panel.Object(), 50, {420, 150}), "ok");
  auto& view = AddView<Screens::SavingScreenResult::SavingScreenResultView>(screen, true);
  view.resultText = &text;
  view.okBtn = &ok;
  screen.object->AddComponent<Screens::SavingScreenResult::SavingScreenResultController>();
}

void ScreenBuilder::BuildNativeAdPanel(Platform::SceneObject& parent, float y) {
  auto& slot = kit_.Centered("NativeAdSlot", parent, y, {990, 420});
  auto& panel = kit_.Fill("NativeAdPanel", slot.Object());
  kit_.Panel(panel, Theme::kAdFrame, 28);
  kit_.Panel(kit_.Fill("Inside", panel.Object(), {4, 4, 4, 4}), Theme::kPanelLight, 24).SetRaycastTarget(false);
  auto& ad = panel.Object();
  auto& icon = kit_.Place("Icon", ad, {22, 290}, {110, 110}).Object().AddComponent<RawImage>();
  // One line each, made smaller to fit rather than clipped or run into the badge.
  auto fitLine = [&](RichTextLabel& label, float size) {
    label.SetWrapping(false);
    auto& fitter = label.Object().AddComponent<TitleFitter>();
    fitter.label = &label;
    fitter.fullSize = size;
    fitter.smallestSize = 20;
  };
  auto& headline = kit_.Text(kit_.Place("Headline", ad, {150, 335}, {818, 64}), "", 40, HorizontalAlignment::Left);
  headline.SetBold(true);
  fitLine(headline, 40);
  auto& store = kit_.Text(kit_.Place("Store", ad, {150, 285}, {300, 48}), "", 30, HorizontalAlignment::Left);
  store.SetColor(Theme::kTextSoft);
  fitLine(store, 30);
  auto& starsTrack = kit_.Place("StarsTrack", ad, {470, 289}, {200, 40});
  kit_.Picture(starsTrack, "images/ui/stars_empty.png", false).SetAlpha(0.35f);
  auto& stars = kit_.Fill("Stars", starsTrack.Object());
  auto& starsFill = kit_.Picture(stars, "images/ui/stars_full.png", false);
  starsFill.SetType(Image::Type::Filled);
  auto& bodyText = kit_.Text(kit_.Place("Body", ad, {22, 180}, {946, 96}), "", 30, HorizontalAlignment::Left);
  bodyText.SetWrapping(true);
  auto& bodyFitter = bodyText.Object().AddComponent<BoxFitter>();
  bodyFitter.label = &bodyText;
  bodyFitter.fullSize = 30;
  auto& bigImage = kit_.Place("Image", ad, {22, 22}, {280, 150}).Object().AddComponent<RawImage>();
  // The ad's call to action is the ad's own: a rounded pill in the ad's colour, never one of
  // the app's blocky buttons, with the "Ad" badge right beside it.
  auto& buttonBack = kit_.Place("Action", ad, {640, 40}, {328, 108});
  kit_.Panel(buttonBack, Theme::kAdAction, 54);
  auto& buttonText = kit_.Text(kit_.Fill("Text", buttonBack.Object(), {16, 8, 16, 8}), "", 36);
  buttonText.SetBold(true);
  buttonText.SetColor(Theme::kInk);
  fitLine(buttonText, 36);
  auto& badge = kit_.Place("Badge", ad, {474, 68}, {150, 52});
  kit_.Panel(badge, Theme::kAccent, 12).SetRaycastTarget(false);
  auto& badgeText = kit_.Label(kit_.Fill("Text", badge.Object(), {6, 2, 6, 2}), "install_ad_badge", 28);
  badgeText.SetBold(true);
  badgeText.SetColor(Theme::kInk);
  fitLine(badgeText, 28);

  auto& manager = slot.Object().AddComponent<Trellis_15::NativeAdsManager>();
  manager.startDelay = settings_.nativeStartDelay;
  manager.nativeAdPanel = &ad;
  manager.appIcon = &icon;
  manager.headlines = &headline;
  manager.store = &store;
  manager.starRating = &stars.Object();
  manager.bodyText = &bodyText;
  manager.bigImage = &bigImage;
  manager.buttonText = &buttonText;
  manager.buttonBack = &buttonBack.Object();
  ad.SetActive(false);
}

}  // namespace LoomwingMods::SceneSetup
