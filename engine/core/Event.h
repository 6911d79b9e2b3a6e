#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A handler's ticket, for taking it off again.
using HandlerId = uint64_t;

// A notification with handlers bound to owners: a handler runs only while its owner object lives, and is
// dropped once the owner has gone, so a late notification (an ad closed after its scene ended) reaches
// no dead controller.
template <class... Args>
class Event {
 public:
  // Adds a handler that runs while `owner` lives; the answer takes it off again through remove().
  HandlerId add(const Object& owner, std::function<void(Args...)> handler) {
    handlers_.push_back({owner.lifetime(), std::move(handler), nextId_});
    return nextId_++;
  }
  // Takes a handler off; it runs no more, also later in a notification that is under way.
  void remove(HandlerId id) {
    for (Entry& e : handlers_)
      if (e.id == id) e.owner.reset();
  }
  void raise(Args... args) {
    // Handlers may add handlers; those wait for the next notification.
    const size_t n = handlers_.size();
    for (size_t i = 0; i < n && i < handlers_.size(); ++i) {
      if (handlers_[i].owner.expired()) continue;
      auto h = handlers_[i].handler;  // a handler may clear the list
      h(args...);
    }
    prune();
  }
  size_t size() {
    prune();
    return handlers_.size();
  }
  void clear() { handlers_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<void> owner;
    std::function<void(Args...)> handler;
    HandlerId id;
  };
  void prune() {
    std::erase_if(handlers_, [](const Entry& e) { return e.owner.expired(); });
  }
  std::vector<Entry> handlers_;
  HandlerId nextId_ = 1;
};

}  // namespace engine
