// Drawing of particles: each one a small anti-aliased shape, or a textured quad of an icon.

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/graphics/FringedFill_internal.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderContext.h"
#include "platform/graphics/Sprite.h"

namespace inkleap {

namespace {

// Star particles have at most this many points.
constexpr int MAX_STAR_POINTS = 16;
// StarTriangles clamps its count, so a larger star here would get triangles for fewer tips than
// its outline has.
static_assert(MAX_STAR_POINTS <= MAX_STAR_TIPS);

}  // namespace

// Draws live particles in storage order. Size, fade and turn are worked out from each particle's
// age and start values, and nothing is written back to the particle.
void ParticleSystem::Draw(RenderContext& context) {
  if (liveCount_ == 0) return;
  Mat23 toScreen = context.worldToScreen;
  float unitPixels = context.pixelsPerUnit;
  if (main.simulationSpace == SimulationSpace::Local) {
    const Transform& t = GetTransform();
    toScreen = toScreen * t.LocalToWorld();
    const Vec2 scale = t.LossyScale();
    unitPixels *= 0.5f * (scale.x + scale.y);
  }
  // Screen rotation of a particle: the simulation space's own turn, mirrored by the y flip.
  const float spaceDegrees = toScreen.RotationDegrees();
  // A negative determinant means the mapping mirrors, which reverses the sense in which a
  // particle's own rotation turns.
  const bool mirrored = toScreen.Determinant() < 0.0f;

  std::optional<TextureId> texture;
  if (look.shape == ParticleShape::Icon) {
    float largest = 0.0f;
    for (int i = 0; i < liveCount_; ++i) largest = std::max(largest, particles_[static_cast<size_t>(i)].startSize);
    // One texture serves all the particles, so it is requested for the largest at its largest. A
    // start size of 0.5 that doubles, at 100 pixels per unit, asks for 100 pixels.
    largest *= std::max(1.0f, look.endSizeFactor) * unitPixels;
    texture = IconTexture(context, look.icon, largest);
    if (!texture) return;
  }

  Tessellator& tess = context.tessellator;
  const int starPoints = std::clamp(look.starPoints, 2, MAX_STAR_POINTS);
  std::array<Vec2, 2 * MAX_STAR_POINTS> star{};
  for (int i = 0; i < liveCount_; ++i) {
    const Particle& p = particles_[static_cast<size_t>(i)];
    // EmitOne keeps lifetime above zero, so this division is defined.
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float sizePixels = p.startSize * Lerp(1.0f, look.endSizeFactor, life) * unitPixels;
    if (sizePixels <= 0.0f) continue;
    Color c = p.startColor * color;
    if (look.fadeOut && life > look.fadeStart) {
      // Alpha falls in a straight line from fadeStart to the end of life: with fadeStart 0.6, a
      // particle at 0.8 keeps half of it. The floor guards the division when fadeStart is close to
      // 1.
      c.a *= 1.0f - (life - look.fadeStart) / std::max(1e-4f, 1.0f - look.fadeStart);
    }
    if (c.a <= 0.0f) continue;
    const Vec2 center = toScreen.TransformPoint(p.position);
    const float half = 0.5f * sizePixels;
    if (look.shape == ParticleShape::Circle) {
      tess.FillCircle(center, half, c);
      continue;
    }
    const float degrees = mirrored ? spaceDegrees - p.rotation : spaceDegrees + p.rotation;
    // Two perpendicular vectors of half the size, so center ± ax ± ay are the corners of a turned
    // square with sides of sizePixels.
    const Vec2 ax = Rotate({half, 0.0f}, degrees), ay = Perp(ax);
    switch (look.shape) {
      case ParticleShape::Square: {
        const std::array<Vec2, 4> quad{center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
        tess.FillConvex(quad, c);
        break;
      }
      case ParticleShape::Star: {
        // First point up on screen when unrotated (screen y runs down).
        for (int k = 0; k < 2 * starPoints; ++k) {
          const float a = -0.5f * PI + PI * static_cast<float>(k) / static_cast<float>(starPoints);
          // Even points are the tips and odd ones the inner corners, the order StarTriangles
          // expects. The lower clamp keeps the inner corners from all meeting at the centre.
          const float r = (k % 2 == 0) ? 1.0f : std::clamp(look.starInnerRatio, 0.01f, 1.0f);
          star[static_cast<size_t>(k)] = center + (ax * std::cos(a) + ay * std::sin(a)) * r;
        }
        FillTriangulated(context.list, std::span<const Vec2>(star.data(), static_cast<size_t>(2 * starPoints)),
                         StarTriangles(starPoints), c, normals_);
        break;
      }
      case ParticleShape::Icon: {
        const std::array<Vec2, 4> quad{center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
        tess.ImageQuad(*texture, quad, Rect{0, 0, 1, 1}, c);
        break;
      }
      // Circles were drawn before the switch, as they need no rotation.
      case ParticleShape::Circle:
        break;
    }
  }
}

}  // namespace inkleap
