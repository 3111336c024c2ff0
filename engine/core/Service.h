#pragma once

#include <cassert>

namespace engine {

/// Base of the objects of which a running program has exactly one. Whoever makes such an object
/// owns it as usual; while it lives, everybody else finds it through `current()`.
template <class T>
class Service {
 public:
  static T& current() {
    assert(current_);
    return static_cast<T&>(*current_);
  }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() {
    assert(!current_);
    current_ = this;
  }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace engine
