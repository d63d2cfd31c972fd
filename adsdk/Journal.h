#pragma once
// The sandbox's record of everything the app asked of it and everything it raised back:
// what the scenario runner checks and what tests read. Entries are bounded so a long
// headless run does not grow without end; the per-unit counts are kept whole.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "adsdk/AdTypes.h"

namespace adsdk {

enum class Action {
  Initialize,    // the app started the SDK
  InitComplete,  // the SDK reported its adapters
  Configure,     // a new request configuration
  Load,          // a load request (banner or full-screen)
  Loaded,        // a request filled
  FailedToLoad,  // a request failed (detail: error text)
  Show,          // the app asked to show
  Presented,     // the ad came on screen (banners: each time it becomes visible)
  FailedToShow,  // detail: error text
  Impression,
  Paid,     // detail: "USD 20000" (micros)
  Reward,   // detail: "Reward 1"
  Closed,   // a full-screen ad went away
  Hide,     // a banner was hidden
  Destroy,  // a banner was destroyed
  Pause,    // the app was told it is paused
  Resume,   // ... resumed
  FocusLost,
  FocusGained,
};

const char* toString(Action action);

struct JournalEntry {
  double time = 0;  // sandbox seconds
  Action action = Action::Load;
  AdKind kind = AdKind::None;
  std::string unit;
  std::string detail;
  std::map<std::string, std::string> extras;  // Load entries: the request's extras
};

class Journal {
 public:
  void add(JournalEntry entry);
  void clear();

  const std::deque<JournalEntry>& entries() const { return entries_; }
  int count(Action action, const std::string& unit) const;
  int count(Action action) const;  // over all units
  int loads(const std::string& unit) const { return count(Action::Load, unit); }
  int shows(const std::string& unit) const { return count(Action::Presented, unit); }
  // The extras of the unit's last load request; empty when it never loaded.
  std::map<std::string, std::string> lastExtras(const std::string& unit) const;

  void setLimit(size_t maxEntries);

 private:
  std::deque<JournalEntry> entries_;
  std::map<std::pair<Action, std::string>, int> counts_;
  std::map<Action, int> totals_;
  std::map<std::string, std::map<std::string, std::string>> lastExtras_;
  size_t limit_ = 50000;
};

}  // namespace adsdk
