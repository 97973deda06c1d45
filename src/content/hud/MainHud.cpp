/*
 * Builds the HUD as one tree of objects under a canvas and returns pointers into it. BuildMainHud
 * makes the canvas, then runs one step per area of the screen; each adds its objects and fills its
 * own fields of the shared MainHudRefs, which is complete only after the last step. Siblings are
 * drawn in the order they are created, so the order of the steps is also the layering. The steps
 * bind no clicks themselves: buttons go out through the refs for the caller to wire.
 */
#include "content/hud/MainHud.hpp"

#include <string>

#include "boot/TextPair.hpp"
#include "content/hud/HintLooks.hpp"
#include "content/hud/HudWidgets.hpp"
#include "content/hud/LocalizedLabel.hpp"
#include "content/hud/MiniMap.hpp"
#include "content/hud/StageClearBannerLook.hpp"
#include "content/ui/Icons.hpp"
#include "content/ui/Theme.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/FloatingTextDisplay.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/MapTargetArrow.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/FixedFloatingJoystick.hpp"

namespace content {
using platform::Vec2;
using platform::Vec4;
using Pair = boot::TextPair;

namespace {

constexpr Pair kFight{"たたかう", "FIGHT"};
constexpr Pair kRun{"にげる", "RUN"};
constexpr Pair kMagic{"魔道具", "MAGIC"};
constexpr Pair kItem{"アイテム", "ITEM"};
constexpr Pair kExamine{"タップして調べる", "Tap to check"};
constexpr Pair kMenu{"メニュー", "MENU"};
constexpr float kStateButton = 170;  // side of the three state buttons, reference units

// Positions run from the panel's top left corner, with y falling. The HP and MP texts use the same
// rectangle as their gauge and are made after it, so they are drawn on top; a gauge and its text
// have to be moved together. Both texts stay empty until a holder of the refs writes them.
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
  // The fill is a child of the track with the same 512 by 14 size, so (0, 0) covers it exactly. It
  // keeps that size and is cut by fillAmount, which starts at nothing.
  r.expGauge =
      &hud::Box(s, "EXPGage", expBack.gameObject(), Vec2(0, 1), Vec2(0, 0), Vec2(512, 14), hud::kExpColor);
  r.expGauge->type = platform::Image::Type::kFilled;
  r.expGauge->fillAmount = 0;
  hud::Text(s, "EXPCaption", panel, "EXP", 20, hud::kExpColor, Vec2(0, 1), Vec2(24, -136), Vec2(80, 26));
  // The amount ends at the unit, "99999999 G", with room for the largest purse on one line;
  // best fit is the guard for wider fonts.
  hud::Text(s, "GoldCaption", panel, "G", 36, hud::kGold, Vec2(0, 1), Vec2(500, -146), Vec2(40, 50));
  // The box spans 230 to 492, so the right-aligned digits end 8 units short of the "G" at 500.
  r.goldText =
      &hud::Text(s, "GoldText", panel, "0", 36, hud::kWhite, Vec2(0, 1), Vec2(230, -146), Vec2(262, 50));
  r.goldText->alignment = platform::TextAnchor::kMiddleRight;
  r.goldText->wrap = false;
  r.goldText->bestFit = true;
  r.goldText->minSize = 20;
  r.goldText->maxSize = 36;
}

// Dark enough to stand out from the sunlit plaza, light enough to let the ground show through.
const Vec4 kStickShade{0.05f, 0.07f, 0.16f, 0.72f};

// A picture over the whole of its parent, less `inset` on every side, that lets presses through.
platform::Image& Overlay(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                         const platform::Sprite& sprite, Vec2 inset) {
  platform::Image& image = hud::Box(s, name, parent, Vec2(0.5f), Vec2(0), Vec2(0), hud::kWhite);
  // Replaces the zero size given to Box; until then the picture covers nothing.
  image.rectTransform().Stretch(inset, inset);
  image.sprite = &sprite;
  image.raycastTarget = false;
  return image;
}

// A dark translucent disc `diameter` wide, centred on `anchor` of its parent.
platform::Image& ShadedDisc(platform::Scene& s, const std::string& name, platform::GameObject& parent,
                            float diameter, Vec2 anchor) {
  auto& rect = s.CreateObject(name, &parent).AddComponent<platform::RectTransform>();
  // Place would move the pivot along with the anchor, so the disc is first placed by its middle
  // and only then given its real anchor. With 0.45 passed straight to Place, a disc 300 wide would
  // sit 15 units off centre.
  rect.Place(Vec2(0.5f), Vec2(0), Vec2(diameter));
  rect.SetAnchor(anchor);
  auto& image = rect.gameObject().AddComponent<platform::Image>();
  image.sprite = &platform::UiSystem::Of(s.world()).sprites().circle();
  image.color = kStickShade;
  return image;
}

void BuildJoystick(platform::Scene& s, platform::GameObject& canvas, MainHudRefs& r, StickMaker makeStick) {
  const platform::ProceduralSprites& sprites = platform::UiSystem::Of(s.world()).sprites();
  // The touch area: the lower-left corner, clear of the examine button at the bottom centre.
  platform::GameObject& area = s.CreateObject("FixedFloatingJoystick", &canvas);
  auto& areaRect = area.AddComponent<platform::RectTransform>();
  areaRect.Place(Vec2(0), Vec2(0), Vec2(680, 680));
  // Fully transparent, yet it has to be there: the image is what gives the empty area something
  // for a touch to land on.
  area.AddComponent<platform::Image>().color = Vec4(0, 0, 0, 0);

  // A dark translucent disc under a light rim reads on the white plaza and on dark ground alike.
  platform::RectTransform& backRect = ShadedDisc(s, "JoyBackground", area, 300, Vec2(0.45f)).rectTransform();
  platform::GameObject& back = backRect.gameObject();
  Overlay(s, "JoyRim", back, sprites.stickBase(), Vec2(0)).color = Vec4(1, 1, 1, 0.95f);
  // Lights at the four diagonals: upper left, lower left, lower right, upper right.
  const Vec2 corners[] = {{-118, 118}, {-118, -118}, {118, -118}, {118, 118}};
  // A light's index is its direction number, so `corners` and directionLights must keep the same
  // order and length. Each light's centre is about 167 units from the disc's (118 times the root
  // of 2), and with a radius of 27 it reaches from 140 to 194, straddling the disc's edge at 150.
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
  // The inset leaves 7 units of the dark disc around the knob's picture, which is 116 wide on a
  // disc of 130.
  Overlay(s, "JoyKnob", knob.gameObject(), sprites.stickKnob(), Vec2(7));

  // A null maker means the default stick. The background and handle are assigned here in either
  // case, so a maker has to add its component to the area but need not know these parts.
  r.joystick = makeStick ? &makeStick(area) : &area.AddComponent<player::FixedFloatingJoystick>();
  r.joystick->background = &backRect;
  r.joystick->handle = &knob.rectTransform();
}

const platform::Sprite& IconOf(platform::Scene& s, ui::Icon icon) {
  return ui::Icons::Of(s.world()).Get(icon);
}

// A themed icon button centred on `position` from `anchor`, its caption in the stored language.
ui::Theme::IconButton CommandButton(platform::Scene& s, platform::GameObject& parent, const std::string& name,
                                    Vec2 anchor, Vec2 position, Vec2 size, ui::Icon icon, const Pair& caption,
                                    platform::Color face = ui::Theme::kButton) {
  // The caption is passed empty because the LocalizedLabel added below writes it when the button
  // becomes active.
  ui::Theme::IconButton b =
      ui::Theme::MakeIconButton(s, name, parent, anchor, position, size, IconOf(s, icon), "", face);
  b.button->gameObject().GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f);
  auto& label = b.button->gameObject().AddComponent<LocalizedLabel>();
  label.m_Text = caption;
  label.m_Label = b.caption;
  return b;
}

// Returns the button for its clicks and hands its face back through `image`, so that the caller
// can restyle the face later. Positions count from the lower right corner, hence the negative x
// values.
platform::Button& StateButton(platform::Scene& s, platform::GameObject& canvas, const char* name,
                              ui::Icon icon, const Pair& label, Vec2 position, platform::Image*& image) {
  const ui::Theme::IconButton b =
      CommandButton(s, canvas, name, Vec2(1, 0), position, Vec2(kStateButton), icon, label);
  image = b.face;
  return *b.button;
}

void BuildActions(platform::Scene& s, platform::GameObject& canvas, MainHudRefs& r) {
  // A diamond's lower half at the thumb: attack on top, run to the right, magic to the left.
  r.attackButton =
      &StateButton(s, canvas, "AttackBtn", ui::Icon::kSword, kFight, Vec2(-310, 320), r.attackImage);
  // The three buttons are 170 wide with centres 185 apart in both directions, which leaves gaps of
  // 15: attack spans -395 to -225 across and starts at 235, while run begins at -210 and ends at
  // 220. A larger kStateButton needs new centres as well.
  r.runButton = &StateButton(s, canvas, "RunBtn", ui::Icon::kBoot, kRun, Vec2(-125, 135), r.runImage);
  r.toolButton = &StateButton(s, canvas, "ToolBtn", ui::Icon::kBall, kMagic, Vec2(-495, 135), r.toolImage);

  // The tool window opens above the magic button, clear of the attack button beside it.
  r.tools = BuildToolList(s, canvas, Vec2(-495, 235), kStateButton);

  r.itemButton =
      CommandButton(s, canvas, "ItemBtn", Vec2(1, 0), Vec2(-705, 80), Vec2(170, 100), ui::Icon::kBag, kItem)
          .button;
  // On the 1920 wide reference this spans 730 to 1190, 50 clear of the stick's 680 wide touch
  // area. The item button starts at 1130 and so lies partly below it; only the heights, 130 for
  // its top and 145 for the bottom here, keep them apart.
  r.examine = CommandButton(s, canvas, "SerchBtn", Vec2(0.5f, 0), Vec2(0, 200), Vec2(460, 110),
                            ui::Icon::kStar, kExamine, hud::kGold)
                  .button;
  // The object is kept beside the button so that the whole thing can be shown and hidden. It
  // starts hidden, since there is nothing to examine yet.
  r.examineButton = &r.examine->gameObject();
  r.examineButton->SetActive(false);
}

void BuildBanner(platform::Scene& s, platform::GameObject& canvas, MainHudRefs& r) {
  platform::GameObject& banner =
      hud::Panel(s, "StageName", canvas, Vec2(0.5f, 1), Vec2(0, -250), Vec2(760, 120));
  r.stageBanner = &banner.AddComponent<platform::CanvasGroup>();
  // The banner is hidden by opacity and stays active, so fading the group is enough to show it.
  // Its panel would still take presses while invisible, which is why the group also stops blocking
  // them.
  r.stageBanner->alpha = 0;
  r.stageBanner->blocksRaycasts = false;
  r.stageBannerText = &hud::Label(s, "StageNameText", banner, "", 64, hud::kGold);
  r.stageBannerText->rectTransform().Stretch();
  r.stageBannerText->alignment = platform::TextAnchor::kMiddleCenter;
  r.stageBannerText->outline.enabled = true;
}

void BuildMap(platform::Scene& s, platform::GameObject& canvas, MainHudRefs& r) {
  constexpr Vec2 kMapSize{340, 340};
  constexpr float kRim = 8;
  // The map is drawn before the UI, so the frame is a rim alone and leaves the map's colours clean.
  platform::Image& rim =
      hud::Box(s, "MiniMapFrame", canvas, Vec2(1, 1), Vec2(-24, -20), kMapSize + Vec2(2 * kRim), hud::kWhite);
  rim.sprite = &platform::UiSystem::Of(s.world()).sprites().outline();
  rim.type = platform::Image::Type::kSliced;
  platform::GameObject& frame = rim.gameObject();
  platform::GameObject& view = s.CreateObject("MiniMapView", &frame);
  view.AddComponent<platform::RectTransform>().Stretch(Vec2(kRim), Vec2(kRim));
  platform::Image& marker = hud::Box(s, "MapHero", view, Vec2(0.5f), Vec2(0), Vec2(46, 46), hud::kWhite);
  marker.sprite = &ui::Icons::Of(s.world()).Get(ui::Icon::kHeroMarker);
  marker.raycastTarget = false;
  // The arrow itself is invisible and only carries the tip at its upper end. The tip's centre is
  // 80 units from the arrow's (half of 190, less the tip's radius of 15), so turning the arrow
  // about its middle swings the tip round the map on that radius.
  platform::Image& arrow =
      hud::Box(s, "MapArrow", frame, Vec2(0.5f), Vec2(0), Vec2(26, 190), Vec4(0, 0, 0, 0));
  arrow.raycastTarget = false;
  platform::Image& tip =
      hud::Box(s, "MapArrowTip", arrow.gameObject(), Vec2(0.5f, 1), Vec2(0), Vec2(30, 30), hud::kHpColor);
  tip.sprite = &platform::UiSystem::Of(s.world()).sprites().circle();

  // Made without a parent: the camera belongs to the world, not to the canvas. Whatever is nearer
  // than 1 unit or farther than 200 from it is missing from the map.
  platform::GameObject& cam = s.CreateObject("MiniMapCamera");
  auto& camera = cam.AddComponent<platform::Camera>();
  camera.depth = 1;
  camera.nearClipPlane = 1;
  camera.farClipPlane = 200;

  r.miniMap = &frame.AddComponent<MiniMap>();
  r.miniMap->m_MapCamera = &camera;
  r.miniMap->m_View = view.GetComponent<platform::RectTransform>();
  r.miniMap->m_HeroMarker = &marker.rectTransform();
  r.miniMap->m_Arrow = &arrow.rectTransform();
  // The MiniMap and the refs share this one component, so a target set through the refs is the one
  // the map works with.
  r.mapArrow = &frame.AddComponent<platform::MapTargetArrow>();
  r.miniMap->m_TargetArrow = r.mapArrow;
  // Below the frame, clear of its rim.
  const float zoomY = -20 - (kMapSize.y + 2 * kRim) - 56;
  // zoomY comes to -20 - 356 - 56 = -432. As that is the button's centre, its top is at -392, 16
  // units under the frame's lower edge at -376.
  r.zoomIn = &hud::RoundButton(s, "MapZoomIn", canvas, Vec2(1, 1), Vec2(-260, zoomY), Vec2(80, 80),
                               hud::kPanelLight);
  hud::Label(s, "Plus", r.zoomIn->gameObject(), "+", 54, hud::kWhite).rectTransform().Stretch();
  r.zoomOut = &hud::RoundButton(s, "MapZoomOut", canvas, Vec2(1, 1), Vec2(-160, zoomY), Vec2(80, 80),
                                hud::kPanelLight);
  hud::Label(s, "Minus", r.zoomOut->gameObject(), "-", 54, hud::kWhite).rectTransform().Stretch();
  // Centred at -490 and 200 wide, the button ends at -390, 10 units left of the map's frame.
  r.menuButton =
      CommandButton(s, canvas, "MenuBtn", Vec2(1, 1), Vec2(-490, -70), Vec2(200, 96), ui::Icon::kMenu, kMenu)
          .button;
}

}  // namespace

MainHudRefs BuildMainHud(platform::Scene& s, StickMaker makeStick) {
  MainHudRefs r;
  platform::GameObject& canvas = s.CreateObject("HUD");
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>();
  r.group = &canvas.AddComponent<platform::CanvasGroup>();
  r.root = &canvas;
  BuildStatus(s, canvas, r);
  BuildJoystick(s, canvas, r, makeStick);
  BuildActions(s, canvas, r);
  BuildBanner(s, canvas, r);
  BuildMap(s, canvas, r);
  r.hintBar = &BuildHintBar(s, canvas);
  r.stageClear = &BuildStageClearBanner(s, canvas);
  // Created after the controls so that the texts float over them, and stretched so that the layer
  // covers the whole canvas.
  platform::GameObject& texts = s.CreateObject("FloatingTexts", &canvas);
  texts.AddComponent<platform::RectTransform>().Stretch();
  r.floatingTexts = &texts;
  // The HUD's own lists open here: over its controls, under every window built after it.
  platform::GameObject& lists = s.CreateObject("HudLists", &canvas);
  lists.AddComponent<platform::RectTransform>().Stretch();
  r.lists = &lists;
  // The refs go out by value, but the scene owns everything they point to; they are of use only as
  // long as those objects live.
  return r;
}

}  // namespace content
