/*
 * Lays out one full canvas of sample UI: four columns of panels on top, and the joystick, icons
 * and command buttons along the bottom. BuildUIGallery makes the canvas and hands its root to one
 * builder per panel. The builders share a few small helpers for images, texts and titles and place
 * things by fixed offsets, so changing one size can mean moving its neighbours. Order matters: the
 * backdrop comes first, and the window builder looks up the control panel by name. At the end a
 * director gets the floating text display and keeps it busy.
 */
#include "content/dev/UIGalleryScene.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "boot/TextPair.hpp"
#include "boot/TitleATTWindow.hpp"
#include "boot/TitleManager.hpp"
#include "content/dev/UIGalleryDirector.hpp"
#include "content/ui/Icons.hpp"
#include "content/ui/Theme.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "platform/ui/VirtualJoystick.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::TextAnchor;
using platform::Vec2;
using ui::Theme;

// Anchor x runs from left to right and y from bottom to top, so under this anchor a place further
// down has a more negative y.
constexpr Vec2 kTopLeft{0, 1};
constexpr int kScrollEntries = 31;
// Four columns of panels above the joystick and the icons.
constexpr float kColumnWidth = 455;
constexpr float kInner = kColumnWidth - 44;  // a panel's content width
// Columns start 475 apart: 20, 495, 970 and 1445 for 0 to 3, and the last one ends at 1900.
constexpr float ColumnX(int column) {
  return 20 + static_cast<float>(column) * (kColumnWidth + 20);
}

// The game's own texts, as the title and the HUD show them, both languages one above the other.
struct GameText {
  boot::TextPair text;
  int size;
};
constexpr std::array kGameTexts{
    GameText{boot::TitleManager::m_GameStart, 22},   GameText{{"タップして調べる", "Tap to check"}, 22},
    GameText{boot::TitleManager::m_offline_mes, 22}, GameText{boot::TitleManager::m_nothing_mes, 20},
    GameText{boot::TitleATTWindow::m_Main, 20},      GameText{boot::TitleATTWindow::m_Sub, 20},
};

// The HUD's command buttons with an icon beside each caption; the first is the active one.
struct Command {
  ui::Icon icon;
  boot::TextPair caption;
};
constexpr std::array kCommands{
    Command{ui::Icon::kSword, {"たたかう", "FIGHT"}}, Command{ui::Icon::kHammer, {"ハンマー", "Hammer"}},
    Command{ui::Icon::kAxe, {"アックス", "Axe"}},     Command{ui::Icon::kBow, {"ボウ", "Bow"}},
    Command{ui::Icon::kBag, {"アイテム", "ITEM"}},    Command{ui::Icon::kMenu, {"メニュー", "MENU"}},
};

// Pass a null sprite for a plain coloured box. Type, fill and pivot are left for the caller to set
// on the returned image.
platform::Image& AddImage(Scene& scene, const char* name, GameObject& parent, Vec2 anchor, Vec2 position,
                          Vec2 size, const platform::Sprite* sprite,
                          platform::Color color = platform::Color(1)) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.AddComponent<platform::RectTransform>().Place(anchor, position, size);
  auto& image = object.AddComponent<platform::Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

platform::Text& AddText(Scene& scene, GameObject& parent, Vec2 position, Vec2 size, const std::string& text,
                        int fontSize = Theme::kBodySize) {
  GameObject& object = scene.CreateObject("Text", &parent);
  object.AddComponent<platform::RectTransform>().Place(kTopLeft, position, size);
  auto& label = object.AddComponent<platform::Text>();
  label.SetText(text);
  label.fontSize = fontSize;
  return label;
}

void AddTitle(Scene& scene, GameObject& panel, const std::string& title) {
  platform::Text& text = AddText(scene, panel, Vec2(22, -16), Vec2(kInner, 60), title, 42);
  text.color = Theme::kGold;
  text.bold = true;
  text.outline.enabled = true;
  text.outline.color = platform::Color(0.25f, 0.12f, 0, 0.9f);
}

// Rows are placed by hand, each starting below the end of the one before: the first runs from 82
// to 162 down, the next starts at 168, and the last ends at 734 of the panel's 760.
void BuildTextPanel(Scene& scene, GameObject& canvas) {
  GameObject& panel =
      Theme::Panel(scene, "TextPanel", canvas, kTopLeft, Vec2(ColumnX(0), -20), Vec2(kColumnWidth, 760));
  AddTitle(scene, panel, "テキスト Text");
  AddText(scene, panel, Vec2(22, -82), Vec2(kInner, 80),
          "<color=yellow>「ようこそ」</color>天空の街へ〜♪\nよろしくお願いします m(_ _)m", 28);
  AddText(scene, panel, Vec2(22, -168), Vec2(kInner, 80),
          "(´∀｀) <color=#66ccff>MP</color>が回復しました！\n<color=#ff6060ff>HP</color> 120 / 300", 28);
  AddText(scene, panel, Vec2(22, -252), Vec2(kInner, 70),
          "<color=orange>Not enough GOLD!</color> The <color=lime>Magic Hammer</color> breaks rocks.", 26);
  platform::Text& outlined = AddText(scene, panel, Vec2(22, -328), Vec2(kInner, 52), "縁取り Outline", 40);
  outlined.bold = true;
  outlined.outline.enabled = true;
  outlined.outline.color = platform::Color(0.6f, 0.1f, 0.1f, 1);
  platform::Text& shadowed = AddText(scene, panel, Vec2(22, -384), Vec2(kInner, 52), "影付き Shadow", 40);
  shadowed.shadow.enabled = true;
  shadowed.shadow.distance = Vec2(3, -3);
  AddImage(scene, "FitBox", panel, kTopLeft, Vec2(22, -444), Vec2(kInner, 56), nullptr, Theme::kPanelInner);
  platform::Text& fit = AddText(scene, panel, Vec2(22, -444), Vec2(kInner, 56),
                                "ベストフィット Best fit: 長い文章は枠に合わせて小さくなります。", 40);
  // With wrapping off the whole sentence has to fit on one line, so the size must drop from 40
  // toward the lower limit of 12.
  fit.bestFit = true;
  fit.minSize = 12;
  fit.maxSize = 40;
  fit.wrap = false;
  fit.alignment = TextAnchor::kMiddleLeft;
  // Broken markup as a test case: a made-up colour name, and a tag that is never closed.
  AddText(scene, panel, Vec2(22, -510), Vec2(kInner, 64), "<color=nosuch>bad</color> <color=red>kept", 24);
  AddText(scene, panel, Vec2(22, -578), Vec2(kInner, 40), "Unknown glyph: \xF0\x9F\x98\x80 \xE2\x86\x92 box",
          26);
  AddText(scene, panel, Vec2(22, -624), Vec2(kInner, 110),
          "English and 日本語 wrap together: 長い行は文字の間で折り返します。", 26);
}

void BuildAlignmentGrid(Scene& scene, GameObject& canvas) {
  GameObject& panel =
      Theme::Panel(scene, "AlignPanel", canvas, kTopLeft, Vec2(ColumnX(1), -20), Vec2(kColumnWidth, 300));
  AddTitle(scene, panel, "配置 Alignment");
  const std::array<const char*, 9> names{"左上 UL", "上 UC",   "右上 UR", "左 ML",  "中央",
                                         "右 MR",   "左下 LL", "下 LC",   "右下 LR"};
  // Fills three rows of three. For i = 5 the column is 2 and the row 1, which gives x = 22 + 278 =
  // 300 and y = -90 - 68 = -158. Cells are 6 smaller than the step both ways, and that is the gap
  // between them.
  for (int i = 0; i < 9; ++i) {
    const Vec2 at(22 + static_cast<float>(i % 3) * 139, -90 - static_cast<float>(i / 3) * 68);
    AddImage(scene, "Cell", panel, kTopLeft, at, Vec2(133, 62), nullptr, Theme::kPanelInner);
    platform::Text& text =
        AddText(scene, panel, at + Vec2(6, -4), Vec2(121, 54), names[static_cast<size_t>(i)], 24);
    // Relies on TextAnchor counting from upper left to lower right, row by row, in the same order
    // as names.
    text.alignment = static_cast<TextAnchor>(i);
  }
}

void BuildControls(Scene& scene, GameObject& canvas) {
  const auto& sprites = platform::UiSystem::Of(scene.world()).sprites();
  GameObject& panel =
      Theme::Panel(scene, "ControlPanel", canvas, kTopLeft, Vec2(ColumnX(1), -340), Vec2(kColumnWidth, 440));
  AddTitle(scene, panel, "ボタン Buttons");
  // Buttons step by 105 from x = 22. Three of the four places are filled here; BuildWindow puts
  // its button in the last one, at 337.
  Theme::MakeButton(scene, "AttackButton", panel, kTopLeft, Vec2(22, -96), Vec2(96, 84), "攻撃")
      .targetGraphic->color = Theme::kActive;
  Theme::MakeButton(scene, "RunButton", panel, kTopLeft, Vec2(127, -96), Vec2(96, 84), "Run");
  Theme::MakeButton(scene, "DisabledButton", panel, kTopLeft, Vec2(232, -96), Vec2(96, 84), "無効")
      .SetInteractable(false);
  AddImage(scene, "Track", panel, kTopLeft, Vec2(22, -212), Vec2(kInner, 28), &sprites.roundedRect(),
           platform::Color(0.02f, 0.04f, 0.12f, 1))
      .type = platform::Image::Type::kSliced;
  platform::Image& hp = AddImage(scene, "HpFill", panel, kTopLeft, Vec2(22, -212), Vec2(kInner, 28), nullptr,
                                 platform::Color(0.3f, 0.9f, 0.35f, 1));
  hp.type = platform::Image::Type::kFilled;
  hp.fillAmount = 0.7f;
  GameObject& slider = scene.CreateObject("Slider", &panel);
  slider.AddComponent<platform::RectTransform>().Place(kTopLeft, Vec2(22, -272), Vec2(kInner, 40));
  AddImage(scene, "Back", slider, Vec2(0), Vec2(0, 12), Vec2(kInner, 16), &sprites.roundedRect(),
           Theme::kPanelInner)
      .type = platform::Image::Type::kSliced;
  platform::Image& fill = AddImage(scene, "Fill", slider, Vec2(0), Vec2(0, 12), Vec2(0, 16),
                                   &sprites.roundedRect(), Theme::kGold);
  fill.type = platform::Image::Type::kSliced;
  // The offsets centre the knob: x runs from -24 to 24 around its anchor, and y from -4 to 44,
  // whose middle of 20 is also that of the fill, 12 to 28. This holds only with the pivot in the
  // lower left corner, set below.
  platform::Image& knob =
      AddImage(scene, "Handle", slider, Vec2(0), Vec2(-24, -4), Vec2(48, 48), &sprites.circle());
  knob.rectTransform().pivot = Vec2(0, 0);
  auto& bar = slider.AddComponent<platform::Slider>();
  bar.fillRect = &fill.rectTransform();
  bar.fillRect->anchorMax.y = 0;
  bar.handleRect = &knob.rectTransform();
  bar.SetValueWithoutNotify(0.6f);
  const std::array<const platform::Sprite*, 5> shapes{&sprites.panel(), &sprites.circle(), &sprites.ring(),
                                                      &sprites.verticalGradient(), &sprites.roundedRect()};
  for (size_t i = 0; i < shapes.size(); ++i) {
    platform::Image& shape =
        AddImage(scene, "Sprite", panel, kTopLeft, Vec2(22 + static_cast<float>(i) * 70, -340), Vec2(62, 62),
                 shapes[i], i == 0 ? Theme::kPanelInner : Theme::kBorder);
    // Slicing keeps the corners of the panel and the rounded rectangle from being stretched. The
    // test goes by position in shapes, so reordering that list means changing 0 and 4 here.
    shape.type = i == 0 || i == 4 ? platform::Image::Type::kSliced : platform::Image::Type::kSimple;
  }
  platform::Image& radial = AddImage(scene, "Radial", panel, kTopLeft, Vec2(371, -340), Vec2(62, 62),
                                     &sprites.circle(), Theme::kGold);
  radial.type = platform::Image::Type::kFilled;
  radial.fillMethod = platform::Image::FillMethod::kRadial360;
  radial.fillAmount = 0.66f;
}

// Builds one row from its index alone. Index 9, for example, gives number 10 and count 1, since
// the count runs from 1 to 9 and starts over; index 8 gives 09, padded to two digits, and count 9.
void AddScrollEntry(Scene& scene, GameObject& content, int index) {
  const auto& icons = ui::Icons::Of(scene.world());
  GameObject& entry = scene.CreateObject("Entry" + std::to_string(index), &content);
  entry.AddComponent<platform::RectTransform>();
  // The rect gets no Place call: the entry asks for a height of 72 and leaves the rest to the
  // list's layout.
  entry.AddComponent<platform::LayoutElement>().preferredHeight = 72;
  auto& back = entry.AddComponent<platform::Image>();
  back.sprite = &platform::UiSystem::Of(scene.world()).sprites().roundedRect();
  back.type = platform::Image::Type::kSliced;
  back.color = Theme::kPanelInner;
  // The remainder keeps the cast inside the enum and starts the icons over when there are more
  // rows than icons.
  const auto icon = static_cast<ui::Icon>(index % static_cast<int>(ui::Icon::kCount));
  AddImage(scene, "Icon", entry, Vec2(0, 0.5f), Vec2(8, -30), Vec2(60, 60), &icons.Get(icon))
      .rectTransform()
      .pivot = Vec2(0, 0);
  const std::string number = (index + 1 < 10 ? "0" : "") + std::to_string(index + 1);
  platform::Text& name = Theme::Label(scene, "Name", entry, "No." + number + "  アイテム Item", 24,
                                      Theme::kText, TextAnchor::kMiddleLeft, 0);
  name.rectTransform().Stretch(Vec2(76, 0), Vec2(50, 0));
  platform::Text& count =
      Theme::Label(scene, "Count", entry, "<color=#ffd040>×" + std::to_string(index % 9 + 1) + "</color>", 30,
                   Theme::kText, TextAnchor::kMiddleRight, 0);
  count.rectTransform().Stretch(Vec2(0), Vec2(20, 0));
}

void BuildScrollList(Scene& scene, GameObject& canvas) {
  GameObject& panel =
      Theme::Panel(scene, "ListPanel", canvas, kTopLeft, Vec2(ColumnX(3), -20), Vec2(kColumnWidth, 760));
  // The 31 in the title is typed by hand and has to follow kScrollEntries.
  AddTitle(scene, panel, "リスト List (31)");
  const Theme::ScrollList list =
      Theme::MakeScrollList(scene, panel, Vec2(20, 24), Vec2(20, 100), platform::Color(0, 0, 0, 0.2f), 10, 8);
  for (int i = 0; i < kScrollEntries; ++i) AddScrollEntry(scene, *list.content, i);
}

void BuildIcons(Scene& scene, GameObject& canvas) {
  const auto& icons = ui::Icons::Of(scene.world());
  GameObject& panel = Theme::Panel(scene, "IconPanel", canvas, Vec2(0), Vec2(560, 20), Vec2(866, 250));
  constexpr int kColumns = 11;
  // Icons stand 76 apart, eleven to a row. i = 12 lands in column 1 of row 1, at x = 94 and y =
  // 30. A third row would start at y = -80, below the panel, so there is room for 22 icons.
  for (int i = 0; i < static_cast<int>(ui::Icon::kCount); ++i) {
    const Vec2 at(18 + static_cast<float>(i % kColumns) * 76, 140 - static_cast<float>(i / kColumns) * 110);
    AddImage(scene, "Icon", panel, Vec2(0), at, Vec2(72, 72), &icons.Get(static_cast<ui::Icon>(i)));
  }
}

// Counts the line breaks in the text itself, so an empty text is one line, and lines made by
// wrapping are not seen.
int LineCount(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Returns the height taken.
float AddGameText(Scene& scene, GameObject& panel, const GameText& sample, float top) {
  constexpr float kLineHeight = 1.25f;
  constexpr float kPadding = 7;
  // Works out the room from lines and font size instead of measuring glyphs. One line at size 22
  // takes 22 * 1.25 = 27.5, so a cell with one line per language is 27.5 + 27.5 + 14 = 69 high.
  const auto height = [&](std::string_view text) {
    return static_cast<float>(LineCount(text) * sample.size) * kLineHeight;
  };
  const float japanese = height(sample.text[boot::JP]);
  const float english = height(sample.text[boot::EN]);
  const float cell = japanese + english + 2 * kPadding;
  AddImage(scene, "Cell", panel, kTopLeft, Vec2(22, top), Vec2(kInner, cell), nullptr, Theme::kPanelInner);
  AddText(scene, panel, Vec2(32, top - kPadding), Vec2(kInner - 20, japanese),
          std::string(sample.text[boot::JP]), sample.size);
  AddText(scene, panel, Vec2(32, top - kPadding - japanese), Vec2(kInner - 20, english),
          std::string(sample.text[boot::EN]), sample.size)
      .color = Theme::kTextDim;
  return cell;
}

void BuildGameTexts(Scene& scene, GameObject& canvas) {
  GameObject& panel =
      Theme::Panel(scene, "GameTextPanel", canvas, kTopLeft, Vec2(ColumnX(2), -20), Vec2(kColumnWidth, 760));
  AddTitle(scene, panel, "文章 Game texts");
  float top = -86;
  // top goes down by the cell's height plus a gap of 8: after a cell of 69 it moves from -86 to
  // -163.
  for (const GameText& sample : kGameTexts) top -= AddGameText(scene, panel, sample, top) + 8;
}

void AddCommand(Scene& scene, GameObject& panel, const Command& command, Vec2 at, platform::Color face) {
  const std::string caption =
      std::string(command.caption[boot::JP]) + "\n" + std::string(command.caption[boot::EN]);
  Theme::MakeIconButton(scene, "CommandButton", panel, Vec2(0), at, Vec2(136, 105),
                        ui::Icons::Of(scene.world()).Get(command.icon), caption, face)
      .caption->maxSize = 24;
}

void BuildCommands(Scene& scene, GameObject& canvas) {
  GameObject& panel = Theme::Panel(scene, "CommandPanel", canvas, Vec2(0), Vec2(1446, 20), Vec2(454, 250));
  for (size_t i = 0; i < kCommands.size(); ++i) {
    // For i = 4 the column is 1 and the row 1: x = 14 + 144 = 158 and y = 131 - 117 = 14. The
    // steps leave 8 between buttons sideways and 12 between the rows.
    const Vec2 at(14 + static_cast<float>(i % 3) * 144, 131 - static_cast<float>(i / 3) * 117);
    AddCommand(scene, panel, kCommands[i], at, i == 0 ? Theme::kActive : Theme::kButton);  // as on the HUD
  }
}

void BuildJoystick(Scene& scene, GameObject& canvas) {
  const auto& sprites = platform::UiSystem::Of(scene.world()).sprites();
  GameObject& area = scene.CreateObject("Joystick", &canvas);
  area.AddComponent<platform::RectTransform>().Place(Vec2(0), Vec2(0), Vec2(540, 290));
  // Fully transparent, but still an image, so the whole area can take touches; the two visible
  // parts below give up theirs for it.
  area.AddComponent<platform::Image>().color = platform::Color(0);
  platform::Image& background = AddImage(scene, "Background", area, Vec2(0), Vec2(270, 145), Vec2(250, 250),
                                         &sprites.stickBase(), platform::Color(0.8f, 0.9f, 1, 1));
  background.raycastTarget = false;
  platform::Image& knob = AddImage(scene, "Handle", background.gameObject(), Vec2(0.5f), Vec2(40, 30),
                                   Vec2(110, 110), &sprites.stickKnob());
  knob.raycastTarget = false;
  auto& stick = area.AddComponent<platform::VirtualJoystick>();
  stick.background = &background.rectTransform();
  // The position (270, 145) is the middle of the 540 by 290 area, so the pivot has to be the
  // centre for the base to sit there.
  stick.background->pivot = Vec2(0.5f);
  stick.handle = &knob.rectTransform();
}

void BuildWindow(Scene& scene, GameObject& canvas) {
  platform::WindowToggle& window =
      Theme::MakeWindow(scene, "GalleryWindow", "GalleryWindow", canvas, Vec2(900, 500), "ウィンドウ Window");
  // MakeWindow has to supply a child of this name, as the contents go under it.
  GameObject& body = *window.gameObject().FindChild("Body");
  Theme::Label(scene, "Message", body, "名前で開閉するウィンドウです。\nA window opened and closed by name.",
               Theme::kBodySize, Theme::kText);
  // The listeners reach the window by its name through the world, so they need no pointer to it,
  // but the world has to outlive the buttons.
  platform::World& world = scene.world();
  Theme::MakeButton(scene, "CloseButton", body, Vec2(0.5f, 0), Vec2(0, 0), Vec2(260, 84), "閉じる Close")
      .onClick.AddListener([&world] { platform::WindowToggle::ToggleAll(world, "GalleryWindow", false); });
  // Goes into the free place of the button row, so BuildControls must have run before.
  Theme::MakeButton(scene, "OpenWindow", *canvas.FindChild("ControlPanel"), kTopLeft, Vec2(337, -96),
                    Vec2(96, 84), "Window")
      .onClick.AddListener([&world] { platform::WindowToggle::ToggleAll(world, "GalleryWindow", true); });
}

}  // namespace

void BuildUIGallery(Scene& scene) {
  GameObject& cameraObject = scene.CreateObject("DangeonCamera");
  cameraObject.AddComponent<platform::Camera>();
  platform::Canvas& canvas = Theme::MakeCanvas(scene, "Canvas");
  GameObject& root = canvas.gameObject();
  // Made first so that what is added to the canvas later comes in front of it, and no raycast
  // target, so it takes no touches.
  platform::Image& backdrop = AddImage(scene, "Backdrop", root, Vec2(0), Vec2(0), Vec2(0),
                                       &platform::UiSystem::Of(scene.world()).sprites().verticalGradient(),
                                       platform::Color(0.35f, 0.55f, 0.95f, 0.6f));
  backdrop.rectTransform().Stretch();
  backdrop.raycastTarget = false;
  BuildTextPanel(scene, root);
  BuildAlignmentGrid(scene, root);
  BuildControls(scene, root);
  BuildScrollList(scene, root);
  BuildIcons(scene, root);
  BuildGameTexts(scene, root);
  BuildCommands(scene, root);
  BuildJoystick(scene, root);
  BuildWindow(scene, root);
  GameObject& floating = scene.CreateObject("FloatingTextDisplay", &root);
  floating.AddComponent<platform::RectTransform>().Stretch();
  auto& display = floating.AddComponent<platform::FloatingTextDisplay>();
  // The samples stand at points in the world; the display needs this camera to find their place on
  // the screen.
  display.camera = cameraObject.GetComponent<platform::Camera>();
  scene.CreateObject("Director").AddComponent<UIGalleryDirector>().floatingTexts = &display;
}

}  // namespace content
