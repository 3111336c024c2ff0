/*
 * Holds observers in the order of subscription and calls those whose name matches a post. The
 * caller's `Subscription` owns a token that the entry only watches, so dropping the subscription
 * silences the observer without touching the list. Posts are recorded in the journal before
 * delivery.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Journal.h"

namespace engine {

Subscription NotificationCenter::subscribe(std::string_view name, Observer observer) {
  // Dead entries are cleared only here, so the list does not grow through repeated subscribing.
  std::erase_if(entries_, [](const Entry& entry) { return entry.listening.expired(); });
  Subscription subscription;
  subscription.listening_ = std::make_shared<Subscription::Listening>();
  entries_.push_back({std::string(name), std::move(observer), subscription.listening_});
  return subscription;
}

void NotificationCenter::post(std::string_view name) {
  journal().record(Event::Kind::post, name);
  deliver(name, {});
}

void NotificationCenter::post(std::string_view name, int number) {
  journal().record(Event::Kind::post, name, number);
  deliver(name, {.number = number});
}

void NotificationCenter::post(std::string_view name, std::string_view text) {
  journal().record(Event::Kind::post, name, std::string(text));
  deliver(name, {.text = text});
}

void NotificationCenter::deliver(std::string_view name, const Notice& notice) {
  // The observers may change the list, so they are called from a copy.
  std::vector<Entry> audience;
  for (const Entry& entry : entries_) {
    if (entry.name == name) audience.push_back(entry);
  }
  for (const Entry& entry : audience) {
    // Checked again for each call, since an earlier observer may have cancelled a later one during
    // this post. One that subscribes meanwhile is not in the copy and first hears the next post.
    if (!entry.listening.expired()) entry.observer(notice);
  }
}

}  // namespace engine
