/*
 * Collects debug messages and shows them as one text block. The static Write builds the canvas,
 * text and button on first use and stores the writer in instance; later calls append to the same
 * list. Each change to the list ends in refresh, which rebuilds the whole text.
 */
#include "game/ads/ScreenWriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/ui/Widgets.h"

namespace game {

static const eng::StaticField regInstance("ScreenWriter", "instance", ScreenWriter::instance);

namespace {
// Enough for a session of ad traffic; the oldest lines go first.
constexpr size_t kMaxMessages = 200;
}  // namespace

void ScreenWriter::Write(const std::string& message) {
  // Without a runtime there is no scene to build in, so the message is discarded.
  if (!eng::Runtime::exists()) return;
  if (!instance) {
    auto& scene = eng::Runtime::current().scenes().activeScene();
    auto holder = scene.CreateObject("DebugMessagesHolder");
    eng::GameObject::DontDestroyOnLoad(*holder);
    auto canvas = holder->AddComponent<eng::Canvas>();
    canvas->sortOrder = 1000;  // over every screen
    auto panel = holder->CreateChild("Messages");
    auto rect = panel->AddComponent<eng::RectTransform>();
    // With these anchors and a zero sizeDelta the panel covers exactly the left half of the canvas
    // at full height.
    rect->setAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    rect->sizeDelta = {0.0f, 0.0f};
    auto text = panel->AddComponent<eng::Text>();
    text->fontSize = 22.0f;
    text->alignment = eng::TextAlign::Left;
    auto clear = holder->CreateChild("Clear");
    auto crect = clear->AddComponent<eng::RectTransform>();
    crect->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    crect->pivot = {0.0f, 0.0f};
    crect->anchoredPosition = {20.0f, 20.0f};
    crect->sizeDelta = {160.0f, 60.0f};
    clear->AddComponent<eng::Image>()->raycastTarget = true;
    auto button = clear->AddComponent<eng::Button>();
    auto label = clear->CreateChild("Text");
    label->AddComponent<eng::Text>()->text = "Clear";
    auto writer = holder->AddComponent<ScreenWriter>();
    writer->text_ = text;
    // The button's listener holds the writer weakly, so it does not keep it alive.
    eng::Ref<ScreenWriter> weak = writer;
    button->addListener([weak] {
      if (auto w = weak.lock()) w->Clear();
    });
    instance = writer;
  }
  auto w = instance.lock();
  if (!w) return;
  w->messages.push_back(message);
  // One message is added per call, so removing one is enough: the 201st pushes out the first.
  if (w->messages.size() > kMaxMessages) w->messages.erase(w->messages.begin());
  w->refresh();
}

void ScreenWriter::Clear() {
  messages.clear();
  refresh();
}

void ScreenWriter::refresh() {
  auto t = text_.lock();
  if (!t) return;
  std::string all;
  for (auto& m : messages) {
    // The line break goes in front of every message except while the text is still empty, so none
    // trails at the end.
    if (!all.empty()) all += "\n";
    all += m;
  }
  t->text = all;
}

void ScreenWriter::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("messages", messages);
  r.op("Clear", [this] { Clear(); });
}

}  // namespace game
