#pragma once

#include <vector>

#include <sigc++/connection.h>
#include <sigc++/signal.h>

namespace dunmarra {

/// The events that a component listens to only while it is enabled.
class Subscriptions {
 public:
  void add(sigc::signal<void()>& event, const sigc::slot<void()>& handler) {
    connections_.push_back(event.connect(handler));
  }
  void clear() {
    for (sigc::connection& connection : connections_) connection.disconnect();
    connections_.clear();
  }

 private:
  std::vector<sigc::connection> connections_;
};

}  // namespace dunmarra
