/*
 * Shows halloween decorations by chance, by countdown and by animation call. One component rolls
 * at each enable whether its first child appears, another counts down in Update and switches on
 * the next object of its list, and the third does nothing until its hooks are called. Their sounds
 * share one helper that stays silent while no sound manager exists.
 */
#include "effects/GhostDecorate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "sound/SoundManager.h"

namespace inkleap {

namespace {

constexpr float PASS_BY_VOLUME = 0.7f;
constexpr float DECORATE3_PASS_BY_VOLUME = 0.4f;
constexpr float SURPRISE_VOLUME = 0.3f;
// Whole seconds between two decorations, the upper bound excluded.
constexpr int NEXT_MIN_SECONDS = 300;
constexpr int NEXT_MAX_SECONDS = 600;

void Play(SFX name, float volume) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, volume);
}

}  // namespace

void GhostDecorate::OnEnable() {
  GameObject* ghost = GetGameObject().Child(0);
  if (!ghost) return;
  if (GetRandom().Value() < SHOW_CHANCE) {
    ghost->SetActive(true);
    Play(SFX::ghostPassBy, PASS_BY_VOLUME);
  } else {
    // The child keeps its active state between enables, so a failed roll has to hide a ghost left
    // over from an earlier success.
    ghost->SetActive(false);
  }
}

void GhostDecorate::Deactive() { GetGameObject().SetActive(false); }

void GhostDecorate2::Update() {
  if (timer > 0.0f) timer -= GetTime().DeltaTime();
  if (timer > 0.0f) return;
  // Re-armed before the empty check, so an empty list costs one random draw per wait and not one
  // per frame.
  timer = static_cast<float>(GetRandom().Range(NEXT_MIN_SECONDS, NEXT_MAX_SECONDS));
  if (objs.empty()) return;
  if (index < 0 || index >= static_cast<int>(objs.size())) index = 0;
  if (GameObject* decoration = objs[static_cast<size_t>(index)]) decoration->SetActive(true);
  // Wraps at the end of the list: with three objects, index 2 gives (2 + 1) % 3 = 0.
  index = (index + 1) % static_cast<int>(objs.size());
}

void GhostDecorate3::PlaySFX() { Play(SFX::ghostPassBy, DECORATE3_PASS_BY_VOLUME); }

void GhostDecorate3::PlaySpriseSFX() { Play(SFX::suprise, SURPRISE_VOLUME); }

void GhostDecorate3::Deactive() { GetGameObject().SetActive(false); }

}  // namespace inkleap
