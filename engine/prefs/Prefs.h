#pragma once
// The player's persistent key-value store: 32-bit integers and strings by key. Everything
// that must outlive a scene (progress, coins, owned trucks, sound switches) lives here.
//
// Reads of absent keys give 0 or "", and a key read as the other kind gives the same
// defaults, so a reader never has to test presence unless it means to.

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Prefs {
 public:
  virtual ~Prefs() = default;

  // 0 when the key is absent or holds a string.
  virtual int getInt(const std::string& key) const = 0;
  virtual void setInt(const std::string& key, int value) = 0;
  // "" when the key is absent or holds an integer.
  virtual std::string getString(const std::string& key) const = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual bool hasKey(const std::string& key) const = 0;

  // Runs `writes` as one transaction: after a crash or a kill the store holds either all of
  // their writes or none. A purchase, a completion and a reward each write several keys that
  // only make sense together. A batch inside a batch joins the outer one.
  virtual void batch(const std::function<void()>& writes) = 0;

  // Called by the runtime at scene changes and on pause: the moment where folding the
  // write-ahead log into the main file costs the player nothing.
  virtual void checkpoint() = 0;

  // Every stored key, sorted; for debugging and scenario checks.
  virtual std::vector<std::string> keys() const = 0;

 protected:
  // Copies only through a concrete store, never sliced through the interface.
  Prefs() = default;
  Prefs(const Prefs&) = default;
  Prefs(Prefs&&) = default;
  Prefs& operator=(const Prefs&) = default;
  Prefs& operator=(Prefs&&) = default;
};

}  // namespace eng
