#include "platform/host/SampleScene.h"

#include <cstdint>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UIObject.h"

namespace Platform::Host {

using namespace Platform::UI;

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::White()); }

namespace {

RectTransform& Place(Platform::Scene& scene, const char* name, Rect rect, Platform::SceneObject& parent) {
  return PlaceUIObject(scene, name, parent, {0, 0}, {0, 0}, {rect.x, rect.y}, {rect.w, rect.h});
}

Image& Panel(Platform::SceneObject& object, const char* color, float radius) {
  auto& image = object.AddComponent<Image>();
  image.SetColor(Hex(color));
  image.SetCornerRadius(radius);
  return image;
}

RichTextLabel& Label(Platform::Scene& scene, Platform::SceneObject& parent, const std::string& text, float size,
                     Color color) {
  auto& transform = CreateUIObject(scene, "Text", &parent);
  transform.Stretch();
  return AddTextLabel(transform.Object(), text, size, color);
}

std::shared_ptr<const Texture> Checkerboard() {
  const int size = 64;
  std::vector<std::uint8_t> pixels(size * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      bool light = ((x / 16) + (y / 16)) % 2 == 0;
      std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
      p[0] = light ? 240 : 200;
      p[1] = light ? 90 : 40;
      p[2] = light ? 90 : 60;
      p[3] = 255;
    }
  }
  return Texture::FromPixels(size, size, std::move(pixels));
}

const char* kLongText =
    "<b>How installing works</b>\n"
    "Pick an add-on from the catalogue, read what it brings, then press Install. The add-on is copied "
    "into the game's folders and shows up the next time you open the game.\n\n"
    "Each add-on is checked before it is installed: its manifest must be valid and nothing in it may "
    "point outside the game's own folders.\n\n"
    "If something goes wrong, nothing is changed and you can simply try again. Your worlds are never "
    "touched by an install.\n\n"
    "Scroll down for more about packs, worlds and skins, and how to remove them again if you change "
    "your mind later on.";

}  // namespace

SampleScene::SampleScene(Platform::Scene& scene) {
  auto& root = CreateUIObject(scene, "Canvas");
  canvas = &root.Object().AddComponent<Canvas>();
  Platform::SceneObject& top = root.Object();

  auto& backdrop = CreateUIObject(scene, "Backdrop", &top);
  backdrop.Stretch();
  auto& backdropImage = backdrop.Object().AddComponent<Image>();
  backdropImage.SetGradient(Hex(kBackdropTop), Hex(kBackdropBottom));

  auto& headerRect = CreateUIObject(scene, "Header", &top);
  headerRect.SetAnchors({0, 1}, {1, 1});
  headerRect.SetPivot({0.5f, 1});
  headerRect.SetSizeDelta({0, 200});
  header = &Panel(headerRect.Object(), kHeader, 0);
  auto& title = Label(scene, headerRect.Object(), "Loomwing Mods", 64, Color::White());
  title.SetBold(true);
  title.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);

  auto& cardRect = Place(scene, "Card", {60, 1100, 960, 560}, top);
  card = &Panel(cardRect.Object(), kCard, 40);
  cardText = &Label(scene, cardRect.Object(),
                    "Welcome! Read our <link=\"policy\"><color=#2D6CDF><u>privacy policy</u></color></link> "
                    "before you start, or <link=\"email\"><color=#2D6CDF>write to us</color></link>.",
                    44, Hex("#1F2937"));
  cardText->Transform().SetOffsetMin({40, 40});
  cardText->Transform().SetOffsetMax({-300, -40});
  auto& pictureRect = Place(scene, "Picture", {700, 160, 220, 220}, cardRect.Object());
  picture = &pictureRect.Object().AddComponent<RawImage>();
  picture->SetTexture(Checkerboard());

  auto& buttonRect = Place(scene, "Install", {140, 860, 800, 160}, top);
  installImage = &Panel(buttonRect.Object(), kButton, 40);
  installButton = &buttonRect.Object().AddComponent<Button>();
  installLabel = &Label(scene, buttonRect.Object(), "Install", 56, Color::White());
  installLabel->SetBold(true);
  installLabel->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  installListener = installButton->OnClick().AddListener([this] {
    ++installClicks;
    installImage->SetColor(Hex(kButtonDone));
    installLabel->SetText("Installed");
  });

  auto& trackRect = Place(scene, "Track", {60, 780, 960, 40}, top);
  Panel(trackRect.Object(), kTrack, 20);
  auto& fillRect = CreateUIObject(scene, "Fill", &trackRect.Object());
  fillRect.Stretch();
  progress = &Panel(fillRect.Object(), kFill, 20);
  progress->SetType(Image::Type::Filled);
  progress->SetFillAmount(0.6f);

  auto& scrollRect = Place(scene, "Scroll", {60, 120, 960, 620}, top);
  Panel(scrollRect.Object(), kScrollBack, 24);
  scroll = &scrollRect.Object().AddComponent<ScrollView>();
  auto& content = CreateUIObject(scene, "Content", &scrollRect.Object());
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 2000});
  scroll->SetContent(content);
  scrollText = &Label(scene, content.Object(), kLongText, 40, Hex("#E5E7EB"));
  scrollText->Transform().SetOffsetMin({30, 0});
  scrollText->Transform().SetOffsetMax({-30, -30});
  scrollText->SetLineSpacing(1.15f);
  content.SetSizeDelta({0, scrollText->PreferredHeight() + 60});
}

}  // namespace Platform::Host
