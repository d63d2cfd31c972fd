/*
 * Keeps a bounded list of entries beside tallies that are not bounded. add updates the tallies and
 * then trims the oldest entries, so counts and last extras still cover entries that have left the
 * list. clear empties both but leaves the limit as set.
 */
#include "adsdk/Journal.h"

namespace adsdk {

const char* toString(Action action) {
  switch (action) {
    case Action::Initialize:
      return "initialize";
    case Action::InitComplete:
      return "initComplete";
    case Action::Configure:
      return "configure";
    case Action::Load:
      return "load";
    case Action::Loaded:
      return "loaded";
    case Action::FailedToLoad:
      return "failedToLoad";
    case Action::Show:
      return "show";
    case Action::Presented:
      return "presented";
    case Action::FailedToShow:
      return "failedToShow";
    case Action::Impression:
      return "impression";
    case Action::Paid:
      return "paid";
    case Action::Reward:
      return "reward";
    case Action::Closed:
      return "closed";
    case Action::Hide:
      return "hide";
    case Action::Destroy:
      return "destroy";
    case Action::Pause:
      return "pause";
    case Action::Resume:
      return "resume";
    case Action::FocusLost:
      return "focusLost";
    case Action::FocusGained:
      return "focusGained";
  }
  return "?";
}

void Journal::add(JournalEntry entry) {
  ++counts_[{entry.action, entry.unit}];
  ++totals_[entry.action];
  // Must come before the move below, which empties entry. A load without extras overwrites the
  // earlier ones with an empty map.
  if (entry.action == Action::Load) lastExtras_[entry.unit] = entry.extras;
  entries_.push_back(std::move(entry));
  while (entries_.size() > limit_) entries_.pop_front();
}

void Journal::clear() {
  entries_.clear();
  counts_.clear();
  totals_.clear();
  lastExtras_.clear();
}

int Journal::count(Action action, const std::string& unit) const {
  // find, unlike operator[], works on a const map and adds no zero entry for an unknown pair.
  auto it = counts_.find({action, unit});
  return it == counts_.end() ? 0 : it->second;
}

int Journal::count(Action action) const {
  auto it = totals_.find(action);
  return it == totals_.end() ? 0 : it->second;
}

std::map<std::string, std::string> Journal::lastExtras(const std::string& unit) const {
  auto it = lastExtras_.find(unit);
  return it == lastExtras_.end() ? std::map<std::string, std::string>{} : it->second;
}

void Journal::setLimit(size_t maxEntries) {
  // A limit of 0 becomes 1, so the newest entry survives. Lowering the limit to 3 with five
  // entries drops the two oldest at once.
  limit_ = maxEntries == 0 ? 1 : maxEntries;
  while (entries_.size() > limit_) entries_.pop_front();
}

}  // namespace adsdk
