/*
 * Builds the stage-selection window: two tabs over a drawn map, with a list of stage cards for
 * each tab. StageCard returns the parts that change in a Card, and the list builders copy them
 * into the arrays of hub::MainGateWindow, where one index means the same stage throughout. Both
 * lists cover the same board and are left active here, so choosing between them falls to the
 * window, as does filling the empty texts. The emblems are drawn in code, once for a world, and
 * then shared from its sprite atlas.
 */
#include "content/hub/WorldMapWindow.hpp"

#include <array>
#include <string>
#include <vector>

#include "content/hud/HudWidgets.hpp"
#include "content/hud/MainWindows.hpp"
#include "content/ui/ButtonSounds.hpp"
#include "content/ui/Icons.hpp"
#include "content/ui/Theme.hpp"
#include "hub/MainGateWindow.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/SpriteAtlas.hpp"
#include "platform/ui/SpriteImage.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/WindowToggle.hpp"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::SpriteImage;
using platform::Vec2;
using platform::Vec4;
using ui::Theme;
using Clicks = ::effects::ClickOnSoundEffect;
using Shape = SpriteImage::Distance;

constexpr Vec2 kTopLeft{0, 1};
// Leaves the board a margin of 40 on either side: 40 + 1480 + 40 = 1560. The board's top sits 145
// down, below the title and tabs, and 145 + 750 leaves 35 at the bottom.
constexpr Vec2 kPanelSize{1560, 930};
constexpr Vec2 kBoardSize{1480, 750};
constexpr Vec2 kCardSize{420, 540};
// A card 540 high then reaches from 150 to 690 below that edge, inside the board's 750.
constexpr float kCardY = -420;  // card centres below the board's top edge
constexpr Color kParchment{0.94f, 0.87f, 0.68f, 1};
constexpr Color kCardFace{1, 0.97f, 0.9f, 1};
constexpr Color kRoad{0.55f, 0.38f, 0.2f, 0.8f};
constexpr Color kBrownInk{0.36f, 0.24f, 0.12f, 1};
constexpr Color kClosedVeil{0.1f, 0.1f, 0.14f, 0.55f};

// ---- the areas' emblems, painted once per world -----------------------------------------------

constexpr int kEmblemSize = 128;  // pixels
constexpr Vec4 kRim{0.08f, 0.07f, 0.12f, 1};

// These helpers return signed distances, below zero inside the shape, in emblem pixels with y
// upward. The captures are by value because the returned function outlives the call.
Shape Disc(Vec2 c, float r) {
  return [=](Vec2 p) { return SpriteImage::Circle(p, c, r); };
}
Shape Box(Vec2 c, Vec2 half, float radius = 2) {
  return [=](Vec2 p) { return SpriteImage::RoundedBox(p, c, half, radius); };
}
Shape Poly(std::vector<Vec2> points) {
  return [points = std::move(points)](Vec2 p) { return SpriteImage::Polygon(p, points); };
}
// A dark rim first, so the emblem reads on its coloured band.
void Paint(SpriteImage& im, const Shape& shape, Vec4 color, float rim = 3) {
  // Taking rim off the distance pushes the outline outward by that many pixels: a disc of radius
  // 20 is first filled dark at 23, then in colour at 20. Later shapes cover earlier ones, so the
  // order of Paint calls is the depth order.
  im.Fill([&](Vec2 p) { return shape(p) - rim; }, kRim);
  im.Fill(shape, color);
}

// Three pines on a green hill.
void Forest(SpriteImage& im) {
  // The centre lies below the picture, so just the cap of the disc shows, its top at y 38.
  Paint(im, Disc({64, -40}, 78), Vec4(0.35f, 0.65f, 0.25f, 1));
  const struct {
    float x, base, height, half;
  } pines[] = {{34, 30, 62, 22}, {94, 30, 58, 20}, {64, 26, 86, 28}};
  for (const auto& pine : pines) {
    Paint(im, Box({pine.x, pine.base - 6}, {5, 10}), Vec4(0.45f, 0.28f, 0.14f, 1));
    Paint(im,
          Poly({{pine.x - pine.half, pine.base},
                {pine.x + pine.half, pine.base},
                {pine.x, pine.base + pine.height}}),
          Vec4(0.13f, 0.5f, 0.2f, 1));
  }
}

// Dunes under a low sun, a cactus on the crest.
void Desert(SpriteImage& im) {
  Paint(im, Disc({92, 90}, 20), Vec4(1, 0.75f, 0.25f, 1));
  // The cactus, a stem with two arms, is painted before the dunes so that the sand covers its
  // foot: the stem starts at y 32, and the first dune is about 36 high there.
  Paint(im, Box({52, 62}, {7, 30}, 7), Vec4(0.3f, 0.6f, 0.3f, 1));
  Paint(im, Box({38, 70}, {5, 12}, 5), Vec4(0.3f, 0.6f, 0.3f, 1));
  Paint(im, Box({66, 76}, {5, 10}, 5), Vec4(0.3f, 0.6f, 0.3f, 1));
  Paint(im, Disc({30, -30}, 70), Vec4(0.93f, 0.76f, 0.45f, 1));
  Paint(im, Disc({110, -50}, 80), Vec4(0.85f, 0.65f, 0.35f, 1));
}

// A ruined keep with battlements and a pennant.
void Castle(SpriteImage& im) {
  const Vec4 stone(0.62f, 0.64f, 0.7f, 1);
  Paint(im, Box({64, 48}, {40, 34}), stone);
  for (float x : {30.0f, 52.0f, 76.0f, 98.0f}) Paint(im, Box({x, 88}, {7, 8}), stone);
  Paint(im, Box({64, 30}, {12, 16}, 10), Vec4(0.25f, 0.2f, 0.2f, 1));
  Paint(im, Box({64, 104}, {2, 16}, 1), Vec4(0.4f, 0.3f, 0.2f, 1), 2);
  Paint(im, Poly({{66, 118}, {92, 110}, {66, 102}}), Vec4(0.85f, 0.2f, 0.25f, 1), 2);
}

// An altar of floating stones under a violet glow.
void Darkness(SpriteImage& im) {
  Paint(im, Disc({64, 84}, 22), Vec4(0.75f, 0.45f, 1, 1));
  im.Fill(Disc({58, 90}, 7), Vec4(1, 1, 1, 0.6f));
  Paint(im, Poly({{22, 44}, {106, 44}, {92, 28}, {36, 28}}), Vec4(0.35f, 0.25f, 0.5f, 1));
  Paint(im, Box({20, 62}, {10, 4}), Vec4(0.45f, 0.35f, 0.6f, 1));
  Paint(im, Box({108, 58}, {10, 4}), Vec4(0.45f, 0.35f, 0.6f, 1));
}

// A closed stage: a padlock.
void Padlock(SpriteImage& im) {
  // The shackle goes first, because the body drawn over it hides the lower part of the ring.
  Paint(
      im,
      [](Vec2 p) {
        return SpriteImage::Ring(p, {64, 78}, 24, 7);
      },
      Vec4(0.8f, 0.82f, 0.88f, 1));
  Paint(im, Box({64, 46}, {36, 28}, 8), Vec4(0.95f, 0.75f, 0.25f, 1));
  im.Fill(Disc({64, 50}, 7), kRim);
  im.Fill(Box({64, 38}, {3, 9}), kRim);
}

// The values index both the painter table and the sprite array, so a new emblem goes before
// kCount, with its painter at the same place.
enum class Emblem { kForest, kDesert, kCastle, kDarkness, kPadlock, kCount };

// One set of emblems for a world, kept as a service. It holds plain pointers to the sprites that
// the atlas handed back.
class WorldMapEmblems {
 public:
  // Looks for the service first, so the painting happens at the first request and later cards
  // reuse the result.
  static const WorldMapEmblems& Of(platform::World& world) {
    if (const auto* emblems = world.Service<WorldMapEmblems>()) return *emblems;
    return world.AddService<WorldMapEmblems>(world);
  }
  explicit WorldMapEmblems(platform::World& world) {
    using Painter = void (*)(SpriteImage&);
    constexpr Painter painters[] = {Forest, Desert, Castle, Darkness, Padlock};
    platform::SpriteAtlas& atlas = platform::UiSystem::Of(world).spriteAtlas();
    for (size_t i = 0; i < sprites_.size(); ++i) {
      SpriteImage image(kEmblemSize, kEmblemSize);
      painters[i](image);
      sprites_[i] = &atlas.Add(image);
    }
  }
  const platform::Sprite& Get(Emblem e) const { return *sprites_[static_cast<size_t>(e)]; }

 private:
  std::array<const platform::Sprite*, static_cast<size_t>(Emblem::kCount)> sprites_{};
};

// ---- the window ---------------------------------------------------------------------------------

struct StageLook {
  const char* name;  // of the card's object
  Emblem emblem;
  Color band;  // the area's colour
};
// In the order of the window's stage indices and of the handlers in BuildMainList.
constexpr StageLook kMainLooks[] = {{"GreenWoodBtn", Emblem::kForest, {0.36f, 0.72f, 0.36f, 1}},
                                    {"CrystalBtn", Emblem::kDesert, {0.93f, 0.74f, 0.4f, 1}},
                                    {"CastleBtn", Emblem::kCastle, {0.55f, 0.58f, 0.66f, 1}}};
constexpr StageLook kEventLook{"EventBtn", Emblem::kDarkness, {0.42f, 0.28f, 0.62f, 1}};

platform::Image& Sliced(Scene& s, GameObject& o, Color color) {
  return Theme::SlicedImage(o, Theme::Sprites(s).roundedRect(), color);
}

platform::Image& Picture(Scene& s, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                         float side, const platform::Sprite& sprite) {
  platform::Image& im = hud::Box(s, name, parent, anchor, position, Vec2(side), hud::kWhite);
  im.sprite = &sprite;
  im.raycastTarget = false;
  return im;
}

// What a stage card hands to the window.
struct Card {
  platform::Button* button = nullptr;
  platform::Text* name = nullptr;
  platform::Text* level = nullptr;
  GameObject* star = nullptr;
  GameObject* closed = nullptr;
};

// A stage button: a card with its area's coloured band and emblem, name and level below; a wide
// card puts the band on the left. The star of a beaten boss sits on the corner; a closed stage is
// veiled with a padlock.
Card StageCard(Scene& s, GameObject& list, const StageLook& look, Vec2 centre, Vec2 size) {
  Card c;
  GameObject& card = hud::Box(s, look.name, list, Vec2(0.5f, 1), centre, size, kCardFace).gameObject();
  card.GetComponent<platform::RectTransform>()->pivot = Vec2(0.5f);
  platform::Image& face = *card.GetComponent<platform::Image>();
  face.sprite = &Theme::Sprites(s).roundedRect();
  face.type = platform::Image::Type::kSliced;
  c.button = &card.AddComponent<platform::Button>();
  c.button->tints.disabled = Vec4(1);  // the veil below dims a closed stage
  const bool wide = size.x > size.y;
  // A 420 by 540 card is upright: its band is 380 by 270, and the text starts 310 down with a
  // width of 380. A 1100 by 340 card is wide: its band is 300 by 300, and the text starts at x 350
  // with a width of 710, leaving 40 on the right.
  const Vec2 bandSize = wide ? Vec2(size.y - 40, size.y - 40) : Vec2(size.x - 40, size.y * 0.5f);
  GameObject& band = s.CreateObject("Band", &card);
  band.AddComponent<platform::RectTransform>().Place(kTopLeft, Vec2(20, -20), bandSize);
  Sliced(s, band, look.band).raycastTarget = false;
  Picture(s, "Emblem", band, Vec2(0.5f), Vec2(0), std::min(bandSize.x, bandSize.y) * 0.85f,
          WorldMapEmblems::Of(s.world()).Get(look.emblem));
  const Vec2 textAt = wide ? Vec2(bandSize.x + 50, -40) : Vec2(20, -bandSize.y - 40);
  const float textWidth = wide ? size.x - bandSize.x - 90 : size.x - 40;
  c.name = &hud::Text(s, "Name", card, "", 48, hud::kInk, kTopLeft, textAt, Vec2(textWidth, 90));
  c.level =
      &hud::Text(s, "Level", card, "", 38, kBrownInk, kTopLeft, textAt + Vec2(0, -100), Vec2(textWidth, 70));
  // The ceiling is the size each text was made with, 48 for the name and 38 for the level, so
  // neither grows beyond it.
  for (platform::Text* t : {c.name, c.level}) {
    t->alignment = wide ? platform::TextAnchor::kMiddleLeft : platform::TextAnchor::kMiddleCenter;
    t->bestFit = true;
    t->maxSize = t->fontSize;
    t->minSize = 20;
  }
  c.name->bold = true;
  c.name->wrap = false;  // one line, smaller if it must
  // Added after the band and texts so that it lies over them; the star follows later and stays
  // undimmed.
  platform::Image& veil = hud::Box(s, "Closed", card, Vec2(0.5f), Vec2(0), Vec2(0), kClosedVeil);
  veil.rectTransform().Stretch();
  veil.sprite = &Theme::Sprites(s).roundedRect();
  veil.type = platform::Image::Type::kSliced;
  veil.raycastTarget = false;
  // Over the emblem, clear of the name and level.
  const Vec2 bandCentre = Vec2(20, -20) + Vec2(bandSize.x, -bandSize.y) * 0.5f;
  // The step of (-75, 75) goes from the band's centre to the top-left corner of the 150-wide
  // padlock. On an upright card the centre is (210, -155) and the corner (135, -80).
  Picture(s, "Padlock", veil.gameObject(), kTopLeft, bandCentre + Vec2(-75, 75), 150,
          WorldMapEmblems::Of(s.world()).Get(Emblem::kPadlock));
  c.closed = &veil.gameObject();
  c.star =
      &Picture(s, "Star", card, Vec2(1, 1), Vec2(-14, -14), 96, ui::Icons::Of(s.world()).Get(ui::Icon::kStar))
           .gameObject();
  return c;
}

// The parchment under a strip of sky with drifting clouds.
GameObject& Board(Scene& s, GameObject& panel) {
  GameObject& board = s.CreateObject("MapBoard", &panel);
  board.AddComponent<platform::RectTransform>().Place(kTopLeft, Vec2(40, -145), kBoardSize);
  Sliced(s, board, kParchment);
  platform::Image& sky = hud::Box(s, "Sky", board, kTopLeft, Vec2(8, -8), Vec2(kBoardSize.x - 16, 150),
                                  Color(0.55f, 0.78f, 1, 1));
  sky.sprite = &Theme::Sprites(s).verticalGradient();
  sky.raycastTarget = false;
  // Each cloud three puffs on a flat base.
  const Vec2 clouds[] = {{200, -70}, {640, -55}, {1080, -75}, {1340, -50}};
  const struct {
    Vec2 offset;
    float side;
  } puffs[] = {{{-45, -8}, 46}, {{0, 6}, 66}, {{45, -8}, 46}};
  for (Vec2 at : clouds)
    for (const auto& puff : puffs) {
      platform::Image& p =
          hud::Box(s, "Cloud", board, kTopLeft, at + puff.offset, Vec2(puff.side), Color(1, 1, 1, 0.9f));
      p.rectTransform().pivot = Vec2(0.5f);
      p.sprite = &Theme::Sprites(s).circle();
      p.raycastTarget = false;
    }
  return board;
}

GameObject& List(Scene& s, GameObject& board, const char* name) {
  GameObject& list = s.CreateObject(name, &board);
  list.AddComponent<platform::RectTransform>().Stretch();
  return list;
}

// The dotted road from stage to stage, drawn under the cards.
void Road(Scene& s, GameObject& list, float fromX, float toX) {
  constexpr int kDots = 24;
  // Both ends count, which makes 25 dots. The height swings 60 to either side of kCardY over one
  // and a half waves, and the sine is back near zero at t = 1, so the road meets the first and
  // last cards at their centres.
  for (int i = 0; i <= kDots; ++i) {
    const float t = static_cast<float>(i) / kDots;
    const float x = fromX + (toX - fromX) * t;
    const float y = kCardY + 120 * std::sin(t * 6.2832f * 1.5f) * 0.5f;
    // Anchored at the board's left edge, so x counts from there, while the cards count theirs from
    // the middle.
    platform::Image& dot = hud::Box(s, "RoadDot", list, Vec2(0, 1), Vec2(x, y), Vec2(18), kRoad);
    dot.rectTransform().pivot = Vec2(0.5f);
    dot.sprite = &Theme::Sprites(s).circle();
    dot.raycastTarget = false;
  }
}

struct Tab {
  platform::Image* face = nullptr;
  platform::Text* caption = nullptr;
};

Tab MakeTab(Scene& s, GameObject& panel, const char* name, float x, Clicks& clicks,
            const hub::MainGateWindow& w, platform::UiEvent<>::Listener action) {
  platform::Button& b = hud::RoundButton(s, name, panel, kTopLeft, Vec2(x, -75), Vec2(230, 86), hud::kWhite);
  Tab t{b.gameObject().GetComponent<platform::Image>(),
        &hud::Label(s, "Caption", b.gameObject(), "", 42, hud::kInk)};
  t.caption->rectTransform().Stretch();
  t.caption->bold = true;
  ui::Bind(b, w, clicks, std::move(action));
  return t;
}

void BuildMainList(Scene& s, GameObject& board, hub::MainGateWindow& w, Clicks& clicks) {
  GameObject& list = List(s, board, "MainList");
  w.m_MainList = &list;
  const float step = kBoardSize.x / 3;
  // The road comes before the cards because later children are drawn on top. It runs between the
  // outer card centres, about 247 to 1233 from the left.
  Road(s, list, step * 0.5f, step * 2.5f);
  using Handler = void (hub::MainGateWindow::*)();
  constexpr Handler handlers[] = {&hub::MainGateWindow::BTN_01GreenWood, &hub::MainGateWindow::BTN_02Crystal,
                                  &hub::MainGateWindow::BTN_03Castle};
  for (size_t i = 0; i < hub::MainGateWindow::kMainNum; ++i) {
    // Subtracting half the board turns a distance from the left into one from the middle: the
    // centres are about -493, 0 and 493.
    const Vec2 centre(step * (static_cast<float>(i) + 0.5f) - kBoardSize.x / 2, kCardY);
    const Card c = StageCard(s, list, kMainLooks[i], centre, kCardSize);
    w.m_MainAreaBtn[i] = c.button;
    w.m_MainAreaText[i] = c.name;
    w.m_MainAreaLVText[i] = c.level;
    w.m_MainAreaStar[i] = c.star;
    w.m_MainAreaClosed[i] = c.closed;
    // The handler is copied into the function, since i and the table are gone by the time of a
    // click; w is a component and outlives this call.
    ui::Bind(*c.button, w, clicks, [&w, h = handlers[i]] { (w.*h)(); });
  }
}

void BuildEventList(Scene& s, GameObject& board, hub::MainGateWindow& w, Clicks& clicks) {
  GameObject& list = List(s, board, "EventList");
  w.m_EventList = &list;
  const Card c = StageCard(s, list, kEventLook, Vec2(0, kCardY), Vec2(1100, 340));
  w.m_EventAreaBtn[0] = c.button;
  w.m_EventAreaText[0] = c.name;
  w.m_EventAreaLVText[0] = c.level;
  w.m_EventAreaStar[0] = c.star;
  w.m_EventAreaClosed[0] = c.closed;
  ui::Bind(*c.button, w, clicks, [&w] { w.BTN_01Event(); });
}

}  // namespace

WorldMapRefs BuildWorldMapWindow(Scene& s, GameObject& canvas, Clicks& clicks) {
  WorldMapRefs r;
  // Fills r.toggle, which the next line needs.
  GameObject& panel = ModalWindow(s, canvas, clicks, "GateWindow", kPanelSize, r.toggle);
  auto& w = r.toggle->gameObject().AddComponent<hub::MainGateWindow>();
  r.window = &w;
  w.m_TitleText = &hud::Text(s, "Title", panel, "", 56, hud::kGold, kTopLeft, Vec2(50, -30), Vec2(560, 90));
  w.m_TitleText->bold = true;
  const Tab main = MakeTab(s, panel, "MainTab", 700, clicks, w, [&w] { w.BTN_MainTab(); });
  const Tab sub = MakeTab(s, panel, "EventTab", 950, clicks, w, [&w] { w.BTN_EventTab(); });
  w.m_MainTabImg = main.face;
  w.m_MainTabText = main.caption;
  w.m_EventTabImg = sub.face;
  w.m_EventTabText = sub.caption;
  GameObject& board = Board(s, panel);
  BuildMainList(s, board, w, clicks);
  BuildEventList(s, board, w, clicks);
  // Added once the fields and lists are in place, so PUB_Open finds them set however soon the
  // window is shown.
  r.toggle->onShown.AddListener(w, [&w] { w.PUB_Open(); });
  return r;
}

}  // namespace content
