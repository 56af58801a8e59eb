/*
 * Keeps the pending notifications as one JSON array under a single preference key. Every operation
 * works on that text: Read parses, checks and sorts it, a change is made to the resulting list,
 * and Write stores the whole list again. Nothing is cached here, so each call sees what the store
 * holds at that moment. The list is kept earliest first, which Set and TakeDue rely on.
 */
#include "platform/notify/NotificationSchedule.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace inkleap {

namespace {

// Bounds of what the list may hold: a stored text from outside is never trusted to be small.
constexpr size_t MAX_ENTRIES = 64;
constexpr size_t MAX_TEXT = 512;
constexpr size_t MAX_STORED_TEXT = 64 * 1024;

std::string ColorText(Color c) {
  // Clamping keeps each channel to two hex digits, and adding 0.5 rounds to the nearest: 0.5 gives
  // 127.5 + 0.5 = 128, written 80.
  auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  // Room for '#', eight digits and the terminator.
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

nlohmann::json ToJson(const LocalNotification& n) {
  // The due time is written in whole seconds, so an entry read back can lack the fraction it was
  // set with.
  return {{"id", n.id},
          {"fire", n.fireUtc.ToUnixSeconds()},
          {"title", n.title},
          {"message", n.message},
          {"color", ColorText(n.iconColor)}};
}

// One stored entry, or nothing when it is not one.
std::optional<LocalNotification> FromJson(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto id = entry.find("id");
  const auto fire = entry.find("fire");
  const auto title = entry.find("title");
  const auto message = entry.find("message");
  // The types are checked first because the JSON library throws when a value is read as the wrong
  // type. Colour is left out: an entry without a usable one is still valid and turns white.
  if (id == entry.end() || !id->is_number_integer() || fire == entry.end() || !fire->is_number_integer() ||
      title == entry.end() || !title->is_string() || message == entry.end() || !message->is_string()) {
    return std::nullopt;
  }
  const int64_t seconds = fire->get<int64_t>();
  // Years 1..9999 only: a DateTime holds no others.
  constexpr int64_t EARLIEST = -62135596800;
  constexpr int64_t LATEST = 253402300799;
  if (seconds < EARLIEST || seconds > LATEST) return std::nullopt;
  LocalNotification n;
  n.id = id->get<int>();
  n.fireUtc = DateTime::FromUnixSeconds(seconds);
  n.title = title->get<std::string>().substr(0, MAX_TEXT);
  n.message = message->get<std::string>().substr(0, MAX_TEXT);
  if (const auto color = entry.find("color"); color != entry.end() && color->is_string()) {
    n.iconColor = Color::FromHex(color->get<std::string>()).value_or(Color::White());
  }
  return n;
}

bool Earlier(const LocalNotification& a, const LocalNotification& b) {
  // Strictly earlier, as sorting requires; entries with equal times count as equivalent and keep
  // their order.
  return a.fireUtc.ToUnixMilliseconds() < b.fireUtc.ToUnixMilliseconds();
}

}  // namespace

std::vector<LocalNotification> NotificationSchedule::Read() const {
  const std::string text = store_.GetString(KEY);
  if (text.empty()) return {};
  const nlohmann::json parsed = ParseJsonOrDiscarded(text, {.maxBytes = MAX_STORED_TEXT});
  if (!parsed.is_array()) {
    DebugLog("notifications: the stored schedule cannot be read; it is taken as empty");
    return {};
  }
  std::vector<LocalNotification> list;
  for (const nlohmann::json& entry : parsed) {
    // Counts accepted entries only, so broken ones do not use up the limit.
    if (list.size() == MAX_ENTRIES) break;
    // A broken entry is skipped alone and the rest of the schedule survives.
    if (std::optional<LocalNotification> n = FromJson(entry)) list.push_back(std::move(*n));
  }
  std::stable_sort(list.begin(), list.end(), Earlier);
  return list;
}

void NotificationSchedule::Write(const std::vector<LocalNotification>& list) {
  if (list.empty()) {
    // An empty schedule is stored as no key at all, the same state CancelAll leaves.
    store_.DeleteKey(KEY);
    return;
  }
  nlohmann::json array = nlohmann::json::array();
  for (const LocalNotification& n : list) array.push_back(ToJson(n));
  store_.SetString(KEY, array.dump());
}

std::vector<LocalNotification> NotificationSchedule::Pending() const { return Read(); }

void NotificationSchedule::Set(const LocalNotification& notification) {
  std::vector<LocalNotification> list = Read();
  // The old entry with this id goes first, so an id appears once and its new time decides its
  // place.
  std::erase_if(list, [&](const LocalNotification& n) { return n.id == notification.id; });
  // Needs the sorted list Read returns, and places the new entry behind those due at the same
  // time.
  list.insert(std::upper_bound(list.begin(), list.end(), notification, Earlier), notification);
  // Cuts from the end, so the entry due last is dropped; that can be the one just added.
  if (list.size() > MAX_ENTRIES) list.resize(MAX_ENTRIES);
  Write(list);
}

bool NotificationSchedule::Cancel(int id) {
  std::vector<LocalNotification> list = Read();
  const size_t removed = std::erase_if(list, [id](const LocalNotification& n) { return n.id == id; });
  // Nothing is written when the id was not pending.
  if (removed > 0) Write(list);
  return removed > 0;
}

void NotificationSchedule::CancelAll() { store_.DeleteKey(KEY); }

std::vector<LocalNotification> NotificationSchedule::TakeDue(const DateTime& utcNow) {
  std::vector<LocalNotification> due;
  // Reading, removing and writing back form one transaction, so the entries returned are the ones
  // taken out of the store.
  store_.Transaction([&] {
    std::vector<LocalNotification> list = Read();
    const auto firstLater = std::find_if(list.begin(), list.end(), [&](const LocalNotification& n) {
      // An entry due exactly now is taken: with times 10, 20 and 30 and now at 20, the first two
      // are returned and 30 stays.
      return n.fireUtc.ToUnixMilliseconds() > utcNow.ToUnixMilliseconds();
    });
    // Nothing is due, or the list is empty; the store is left unwritten and `due` stays empty.
    if (firstLater == list.begin()) return;
    due.assign(list.begin(), firstLater);
    list.erase(list.begin(), firstLater);
    Write(list);
  });
  return due;
}

}  // namespace inkleap
