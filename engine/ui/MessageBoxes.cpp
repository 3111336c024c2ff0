/*
 * Queues messages and puts up the next one whenever no box is showing.
 */
#include "engine/ui/MessageBoxes.h"

#include "engine/core/Journal.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBox.h"

namespace engine {

void MessageBoxes::show(std::string_view text, std::string_view title) {
  journal().record(Event::Kind::box, title, std::string(text));
  waiting_.push_back({std::string(text), std::string(title)});
  showNext();
}

void MessageBoxes::dismiss() {
  // Left to the director, because the OK button calls this from a callback that belongs to the
  // very box being removed.
  director().dispatch([this] {
    box_.remove();
    showNext();
  });
}

void MessageBoxes::showNext() {
  if (showing() || waiting_.empty()) return;
  const Message& next = waiting_.front();
  box_ = director().overlay().add<MessageBox>({}, next.text, next.title, [this] { dismiss(); });
  // Popped last, since `next` refers into the queue.
  waiting_.pop_front();
}

}  // namespace engine
