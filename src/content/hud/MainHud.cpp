#include "content/hud/MainHud.hpp"

#include <string>

#include "boot/TextPair.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/hud/LocalizedLabel.hpp"
#include "content/hud/MiniMap.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/WindowToggle.hpp"
#include "player/FixedFloatingJoystick.hpp"

namespace content {
using platform::Vec2;
using platform::Vec4;
using Pair = boot::TextPair;

namespace {

constexpr Pair kFight{"たたかう", "FIGHT"};
constexpr Pair kRun{"にげる", "RUN"};
constexpr Pair kMagic{"魔道具", "MAGIC"};
constexpr Pair kHammer{"ハンマー", "Hammer"};
constexpr Pair kAxe{"アックス", "Axe"};
constexpr Pair kBow{"ボウ", "Bow"};
constexpr Pair kItem{"アイテム", "ITEM"};
constexpr Pair kExamine{"タップして調べる", "Tap to check"};
constexpr Pair kMenu{"メニュー", "MENU"};

void Caption(platform::Scene& s, platform::GameObject& parent, const Pair& pair, int size, Vec4 color) {
  platform::Text& text = hud::Label(s, "Label", parent, "", size, color);
  text.rectTransform().Stretch();
  auto& label = parent.AddComponent<LocalizedLabel>();
  label.m_Text = pair;
  label.m_Label = &text;
}

void BuildStatus(platform::Scene& s, platform::GameObject& canvas, MainHudRefs& r) {
  platform::GameObject& panel =
      hud::Panel(s, "StatusPanel", canvas, Vec2(0, 1), Vec2(24, -20), Vec2(560, 210));
  hud::Text(s, "LVCaption", panel, "Lv", 34, hud::kGold, Vec2(0, 1), Vec2(24, -16), Vec2(60, 50));
  r.lvText = &hud::Text(s, "LVText", panel, "1", 44, hud::kWhite, Vec2(0, 1), Vec2(80, -10), Vec2(110, 56));
  r.hpGauge = &hud::Gauge(s, "HPGage", panel, Vec2(0, 1), Vec2(200, -24), Vec2(336, 34), hud::kHpColor);
  r.hpText = &hud::Text(s, "HPText", panel, "", 26, hud::kWhite, Vec2(0, 1), Vec2(200, -24), Vec2(336, 34));
  r.hpText->alignment = platform::TextAnchor::kMiddleCenter;
  r.mpGauge = &hud::Gauge(s, "MPGage", panel, Vec2(0, 1), Vec2(200, -70), Vec2(336, 30), hud::kMpColor);
  r.mpText = &hud::Text(s, "MPText", panel, "", 24, hud::kWhite, Vec2(0, 1), Vec2(200, -70), Vec2(336, 30));
  r.mpText->alignment = platform::TextAnchor::kMiddleCenter;
  hud::Text(s, "HPCaption", panel, "HP", 26, hud::kHpColor, Vec2(0, 1), Vec2(150, -24), Vec2(50, 34));
  hud::Text(s, "MPCaption", panel, "MP", 26, hud::kMpColor, Vec2(0, 1), Vec2(150, -70), Vec2(50, 30));
  platform::Image& expBack =
      hud::Box(s, "EXPBack", panel, Vec2(0, 1), Vec2(24, -118), Vec2(512, 14), hud::kDark);
  r.expGauge =
      &hud::Box(s, "EXPGage", expBack.gameObject(), Vec2(0, 1), Vec2(0, 0), Vec2(512, 14), hud::kExpColor);
  r.expGauge->type = platform::Image::Type::kFilled;
  r.expGauge->fillAmount = 0;
  hud::Text(s, "EXPCaption", panel, "EXP", 20, hud::kExpColor, Vec2(0, 1), Vec2(24, -136), Vec2(80, 26));
  hud::Text(s, "GoldCaption", panel, "G", 36, hud::kGold, Vec2(0, 1), Vec2(300, -146), Vec2(40, 50));
  r.goldText =
      &hud::Text(s, "GoldText", panel, "0", 36, hud::kWhite, Vec2(0, 1), Vec2(340, -146), Vec2(200, 50));
  r.goldText->alignment = platform::TextAnchor::kMiddleRight;
}

const Vec4 kStickShade{0.05f, 0.07f, 0.16f, 0.5f};

// A picture over the whole of its parent, less `inset` on every side, that lets presses through.
platform::Image& Overlay(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                         const platform::Sprite& sprite, Vec2 inset) {
  platform::Image& image = hud::Box(s, name, parent, Vec2(0.5f), Vec2(0), Vec2(0), hud::kWhite);
  image.rectTransform().Stretch(inset, inset);
  image.sprite = &sprite;
  image.raycastTarget = false;
  return image;
}

// A dark translucent disc `diameter` wide, centred on `anchor` of its parent.
platform::Image& ShadedDisc(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                            float diameter, Vec2 anchor) {
  auto& rect = s.CreateObject(name, &parent).AddComponent<platform::RectTransform>();
  rect.Place(Vec2(0.5f), Vec2(0), Vec2(diameter));
  rect.SetAnchor(anchor);
  auto& image = rect.gameObject().AddComponent<platform::Image>();
  image.sprite = &platform::UiSystem::Of(s.world()).sprites().circle();
  image.color = kStickShade;
  return image;
}

void BuildJoystick(platform::Scene& s, platform::GameObject& canvas, MainHudRefs& r) {
  const platform::ProceduralSprites& sprites = platform::UiSystem::Of(s.world()).sprites();
  // The touch area: the lower-left third of the screen.
  platform::GameObject& area = s.CreateObject("FixedFloatingJoystick", &canvas);
  auto& areaRect = area.AddComponent<platform::RectTransform>();
  areaRect.anchorMin = Vec2(0, 0);
  areaRect.anchorMax = Vec2(0.42f, 0.62f);
  areaRect.sizeDelta = Vec2(0);
  area.AddComponent<platform::Image>().color = Vec4(0, 0, 0, 0);

  // A dark translucent disc under a light rim reads on the white plaza and on dark ground alike.
  platform::RectTransform& backRect = ShadedDisc(s, "JoyBackground", area, 300, Vec2(0.42f)).rectTransform();
  platform::GameObject& back = backRect.gameObject();
  Overlay(s, "JoyRim", back, sprites.stickBase(), Vec2(0)).color = Vec4(1, 1, 1, 0.95f);
  // Lights at the four diagonals: upper left, lower left, lower right, upper right.
  const Vec2 corners[] = {{-118, 118}, {-118, -118}, {118, -118}, {118, 118}};
  for (size_t k = 0; k < r.directionLights.size(); ++k) {
    platform::Image& light =
        hud::Box(s, "JoyLight" + std::to_string(k), back, Vec2(0.5f), corners[k], Vec2(54, 54), hud::kGold);
    light.sprite = &sprites.circle();
    light.raycastTarget = false;
    r.directionLights[k] = &light.gameObject();
    light.gameObject().SetActive(k == 0);  // direction 0 is shown at the start
  }
  platform::Image& knob = ShadedDisc(s, "JoyHandle", back, 130, Vec2(0.5f));
  knob.raycastTarget = false;
  Overlay(s, "JoyKnob", knob.gameObject(), sprites.stickKnob(), Vec2(7));

  r.joystick = &area.AddComponent<player::FixedFloatingJoystick>();
  r.joystick->background = &backRect;
  r.joystick->handle = &knob.rectTransform();
}

platform::Button& StateButton(platform::Scene& s, platform::GameObject& canvas, const char* name,
                              const Pair& label, Vec2 position, platform::Image*& image) {
  platform::Button& button =
      hud::RoundButton(s, name, canvas, Vec2(1, 0), position, Vec2(190, 190), hud::kWhite);
  image = button.gameObject().GetComponent<platform::Image>();
  platform::Image& edge = hud::Box(s, "Edge", button.gameObject(), Vec2(0.5f), Vec2(0), Vec2(0), hud::kInk);
  edge.rectTransform().Stretch();
  edge.sprite = &platform::UiSystem::Of(s.world()).sprites().outline();
  edge.type = platform::Image::Type::kSliced;
  edge.raycastTarget = false;
  Caption(s, button.gameObject(), label, 40, hud::kInk);
  return button;
}

void BuildActions(platform::Scene& s, platform::GameObject& canvas, MainHudRefs& r) {
  r.attackButton = &StateButton(s, canvas, "AttackBtn", kFight, Vec2(-330, 330), r.attackImage);
  r.runButton = &StateButton(s, canvas, "RunBtn", kRun, Vec2(-150, 170), r.runImage);
  r.toolButton = &StateButton(s, canvas, "ToolBtn", kMagic, Vec2(-510, 170), r.toolImage);

  platform::GameObject& tools =
      hud::Panel(s, "ToolWindow", canvas, Vec2(1, 0), Vec2(-510, 290), Vec2(180, 420));
  tools.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f, 0);
  r.toolWindow = &tools.AddComponent<platform::WindowToggle>();
  r.toolWindow->windowName = "ToolWindow";
  const std::pair<const Pair*, platform::Button**> entries[] = {
      {&kHammer, &r.hammerButton}, {&kAxe, &r.axeButton}, {&kBow, &r.bowButton}};
  float y = 340;
  for (const auto& [pair, out] : entries) {
    platform::Button& b = hud::RoundButton(s, std::string((*pair)[1]) + "Btn", tools, Vec2(0.5f, 0),
                                           Vec2(0, y), Vec2(150, 110), hud::kPanelLight);
    Caption(s, b.gameObject(), *pair, 30, hud::kWhite);
    *out = &b;
    y -= 130;
  }

  r.itemButton =
      &hud::RoundButton(s, "ItemBtn", canvas, Vec2(1, 0), Vec2(-720, 90), Vec2(150, 110), hud::kPanelLight);
  Caption(s, r.itemButton->gameObject(), kItem, 30, hud::kWhite);

  r.examine =
      &hud::RoundButton(s, "SerchBtn", canvas, Vec2(0.5f, 0), Vec2(0, 200), Vec2(460, 110), hud::kGold);
  Caption(s, r.examine->gameObject(), kExamine, 40, hud::kInk);
  r.examineButton = &r.examine->gameObject();
  r.examineButton->SetActive(false);
}

void BuildBanner(platform::Scene& s, platform::GameObject& canvas, MainHudRefs& r) {
  platform::GameObject& banner =
      hud::Panel(s, "StageName", canvas, Vec2(0.5f, 1), Vec2(0, -170), Vec2(820, 120));
  r.stageBanner = &banner.AddComponent<platform::CanvasGroup>();
  r.stageBanner->alpha = 0;
  r.stageBanner->blocksRaycasts = false;
  r.stageBannerText = &hud::Label(s, "StageNameText", banner, "", 64, hud::kGold);
  r.stageBannerText->rectTransform().Stretch();
  r.stageBannerText->alignment = platform::TextAnchor::kMiddleCenter;
  r.stageBannerText->outline.enabled = true;
}

void BuildMap(platform::Scene& s, platform::GameObject& canvas, MainHudRefs& r) {
  constexpr Vec2 kMapSize{340, 340};
  platform::GameObject& frame =
      hud::Panel(s, "MiniMapFrame", canvas, Vec2(1, 1), Vec2(-24, -20), kMapSize + Vec2(16));
  frame.GetComponent<platform::Image>()->color = Vec4(1, 1, 1, 0.15f);
  platform::Image& arrow =
      hud::Box(s, "MapArrow", frame, Vec2(0.5f), Vec2(0), Vec2(26, 190), Vec4(0, 0, 0, 0));
  arrow.raycastTarget = false;
  platform::Image& tip =
      hud::Box(s, "MapArrowTip", arrow.gameObject(), Vec2(0.5f, 1), Vec2(0), Vec2(30, 30), hud::kHpColor);
  tip.sprite = &platform::UiSystem::Of(s.world()).sprites().circle();

  platform::GameObject& cam = s.CreateObject("MiniMapCamera");
  auto& camera = cam.AddComponent<platform::Camera>();
  camera.depth = 1;
  // The camera's viewport sits under the frame: top right, as a fraction of the screen.
  const Vec2 ref = platform::Canvas::kReferenceResolution;
  camera.viewport = Vec4(1 - (32 + kMapSize.x) / ref.x, 1 - (28 + kMapSize.y) / ref.y, kMapSize.x / ref.x,
                         kMapSize.y / ref.y);
  camera.nearClipPlane = 1;
  camera.farClipPlane = 200;

  r.miniMap = &frame.AddComponent<MiniMap>();
  r.miniMap->m_MapCamera = &camera;
  r.miniMap->m_Arrow = &arrow.rectTransform();
  r.zoomIn =
      &hud::RoundButton(s, "MapZoomIn", canvas, Vec2(1, 1), Vec2(-300, -380), Vec2(80, 80), hud::kPanelLight);
  hud::Label(s, "Plus", r.zoomIn->gameObject(), "+", 54, hud::kWhite).rectTransform().Stretch();
  r.zoomOut = &hud::RoundButton(s, "MapZoomOut", canvas, Vec2(1, 1), Vec2(-200, -380), Vec2(80, 80),
                                hud::kPanelLight);
  hud::Label(s, "Minus", r.zoomOut->gameObject(), "-", 54, hud::kWhite).rectTransform().Stretch();
  r.menuButton =
      &hud::RoundButton(s, "MenuBtn", canvas, Vec2(1, 1), Vec2(-470, -70), Vec2(170, 90), hud::kPanelLight);
  Caption(s, r.menuButton->gameObject(), kMenu, 32, hud::kWhite);
}

}  // namespace

MainHudRefs BuildMainHud(platform::Scene& s) {
  MainHudRefs r;
  platform::GameObject& canvas = s.CreateObject("HUD");
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>();
  r.group = &canvas.AddComponent<platform::CanvasGroup>();
  r.root = &canvas;
  BuildStatus(s, canvas, r);
  BuildJoystick(s, canvas, r);
  BuildActions(s, canvas, r);
  BuildBanner(s, canvas, r);
  BuildMap(s, canvas, r);
  platform::GameObject& texts = s.CreateObject("FloatingTexts", &canvas);
  texts.AddComponent<platform::RectTransform>().Stretch();
  r.floatingTexts = &texts;
  return r;
}

}  // namespace content
