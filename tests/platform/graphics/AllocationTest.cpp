// Drawing a warm frame allocates nothing: a scene of every renderer kind is drawn a few times, then
// the heap is watched through one more simulation step and world pass.

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "GraphicsTestKit.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation of the test binary. Kept out of line so the compiler never pairs a
// `new` expression with the `free` inside.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace inkleap {
namespace {

TEST(WorldPass, AllocatesNothingOnceWarm) {
  RenderRig rig;
  const std::vector<Sprite> sprites{Sprite::MakeCircle(), Sprite::MakeRoundedRect({1, 1}, 0.2f),
                                    Sprite::MakeStar(), Sprite::MakeIcon("star"), Sprite::MakeCapsule({2, 1}),
                                    Sprite::MakePolygon({{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.4f}, {0, 1}})};
  float x = -4.0f;
  for (const Sprite& s : sprites) {
    auto& r = rig.Object("Sprite", {x, 3}).AddComponent<SpriteRenderer>();
    r.sprite = s;
    x += 1.5f;
  }
  auto& line = rig.Object("Line").AddComponent<LineRenderer>();
  line.SetPositions(std::vector<Vec2>{{-4, 0}, {-2, 1}, {0, -1}, {2, 1}, {4, 0}});
  auto& dashed = rig.Object("Dashed").AddComponent<LineRenderer>();
  dashed.SetPositions(std::vector<Vec2>{{-4, -1}, {4, -1}});
  dashed.material.dashLength = 0.3f;
  dashed.material.gapLength = 0.2f;
  dashed.SetColor(Color::Black().WithAlpha(0.5f));
  auto& faint = rig.Object("Faint").AddComponent<LineRenderer>();
  faint.SetPositions(std::vector<Vec2>{{-4, -2}, {-1, -1.5f}, {1, -2.5f}, {4, -2}});
  faint.SetColor(Color::Black().WithAlpha(0.4f));
  faint.SetWidth(0.2f);
  auto& mesh = rig.Object("Mesh", {0, -3}).AddComponent<MeshRenderer>();
  mesh.SetOutline(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  mesh.drawOutline = true;
  auto& text = rig.Object("Text", {0, 4}).AddComponent<TextMesh>();
  text.text = "<b>+100</b>";
  auto& particles = rig.Object("Burst", {2, -2}).AddComponent<ParticleSystem>();
  particles.main.loop = true;
  particles.emission.rateOverTime = 100.0f;
  particles.look.shape = ParticleShape::Star;

  for (int i = 0; i < 5; ++i) {
    rig.scene.Tick(1.0 / 60.0);
    rig.Frame();
  }
  const long before = allocations.load();
  particles.Simulate(1.0f / 60.0f);
  rig.list.Clear();
  const WorldDrawStats stats = DrawWorld(rig.scene, *rig.camera, rig.context);
  const long during = allocations.load() - before;
  EXPECT_EQ(stats.drawn, static_cast<int>(sprites.size()) + 6);
  EXPECT_EQ(during, 0) << "allocations in a warm simulation step and world pass";
}

}  // namespace
}  // namespace inkleap
