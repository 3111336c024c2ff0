#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

/// What a notification carries: nothing, an integer or a text. The text lasts as long as the post.
struct Notice {
  int number = 0;
  std::string_view text;
};

/// What to do about a notification: a function that takes the `Notice`, or one that takes nothing.
class Observer {
 public:
  template <std::invocable<const Notice&> Function>
  Observer(Function function) : function_(std::move(function)) {}

  template <std::invocable Function>
  Observer(Function function) : function_([function](const Notice&) mutable { function(); }) {}

  void operator()(const Notice& notice) const { function_(notice); }

 private:
  std::function<void(const Notice&)> function_;
};

/// Keeps an observer listening until it is cancelled, replaced or destroyed.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void cancel() { listening_.reset(); }

 private:
  friend class NotificationCenter;
  struct Listening {};
  std::shared_ptr<Listening> listening_;
};

/// Lets parts of the program talk by named notifications without knowing each other. A post runs
/// the observers at once, in the order in which they subscribed; they may post, subscribe and
/// cancel in turn.
class NotificationCenter : public Service<NotificationCenter> {
 public:
  [[nodiscard]] Subscription subscribe(std::string_view name, Observer observer);

  void post(std::string_view name);
  void post(std::string_view name, int number);
  void post(std::string_view name, std::string_view text);

 private:
  struct Entry {
    std::string name;
    Observer observer;
    std::weak_ptr<Subscription::Listening> listening;
  };

  void deliver(std::string_view name, const Notice& notice);

  std::vector<Entry> entries_;
};

inline NotificationCenter& notifications() { return NotificationCenter::current(); }

}  // namespace engine
