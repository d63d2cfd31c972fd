#pragma once
// The on-screen debug log of the ad side: made on first write as an object named
// "DebugMessagesHolder" that survives scene changes, each message on a new line over the
// screen, with a "Clear" button. Callers write only in the ad settings' debug mode.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class ScreenWriter : public eng::Behaviour {
 public:
  static inline eng::Ref<ScreenWriter> instance;

  static void Write(const std::string& message);

  std::vector<std::string> messages;
  void Clear();

  void reflect(eng::Reflector& r) override;

 private:
  void refresh();
  eng::Ref<eng::Text> text_;
};

}  // namespace game
