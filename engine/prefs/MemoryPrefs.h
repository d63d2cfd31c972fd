#pragma once
// A store that lives only as long as the process: for tests, and the fallback when the
// preferences file cannot be opened. It also serves as the read cache of SqlitePrefs.

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/Prefs.h"

namespace eng {

using PrefValue = std::variant<int, std::string>;

class MemoryPrefs final : public Prefs {
 public:
  int getInt(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;
  std::string getString(const std::string& key) const override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) const override;
  // Nothing outlives the process, so every batch is whole by itself.
  void batch(const std::function<void()>& writes) override { writes(); }
  void checkpoint() override {}
  std::vector<std::string> keys() const override;

  // Stores the value; false when the key already held exactly this value of this kind.
  bool put(const std::string& key, PrefValue value);
  // nullptr when absent.
  const PrefValue* find(const std::string& key) const;

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace eng
