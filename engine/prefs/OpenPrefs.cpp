#include "engine/prefs/OpenPrefs.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

// SQLite keeps state beside the main file; moving one without the others would let a fresh
// store pick up, and then overwrite, a log that belongs to the damaged file.
constexpr std::array<const char*, 3> kSidecars = {"-wal", "-shm", "-journal"};

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

std::string homeDir() {
  if (auto home = env("HOME")) return *home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return ".";
}

bool existsAny(const std::string& base) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(base, ec))) return true;
  for (const char* suffix : kSidecars) {
    if (fs::exists(fs::symlink_status(base + suffix, ec))) return true;
  }
  return false;
}

std::string asideName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
  std::string base = path + ".corrupt-" + stamp.data();
  std::string name = base;
  for (int n = 2; existsAny(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Renames path and its sidecars to aside; an error text when any of them could not move.
[[nodiscard]] std::optional<std::string> moveAside(const std::string& path,
                                                   const std::string& aside) {
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) return "could not rename " + path + " to " + aside + ": " + ec.message();
  for (const char* suffix : kSidecars) {
    std::string from = path + suffix;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, aside + suffix, ec);
    if (ec) return "could not rename " + from + " to " + aside + suffix + ": " + ec.message();
  }
  return std::nullopt;
}

std::unique_ptr<Prefs> inMemory(const std::string& path, const std::string& why) {
  Log::error("prefs: cannot use " + path + " (" + why +
             "); keeping preferences in memory, progress of this run will not be saved");
  return std::make_unique<MemoryPrefs>();
}

// A store that can be read but not written (a read-only file, another instance holding it)
// still shows the player's progress; this run's changes stay in memory.
std::unique_ptr<Prefs> readOnly(const std::string& path, const std::string& why) {
  std::string unreadable;
  auto values = SqlitePrefs::readValues(path, unreadable);
  if (!values) return inMemory(path, why);
  Log::error("prefs: cannot write " + path + " (" + why +
             "); showing the saved progress, progress of this run will not be saved");
  return std::make_unique<MemoryPrefs>(std::move(*values));
}

}  // namespace

std::string resolvePrefsPath(std::optional<std::string> cliPath, const PrefsLocation& where) {
  if (cliPath && !cliPath->empty()) return *cliPath;
  if (auto p = env(where.envVar.c_str())) return *p;
  if (auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return (fs::path(*xdg) / where.app / "prefs.sqlite").string();
  }
  return (fs::path(homeDir()) / ".local" / "share" / where.app / "prefs.sqlite").string();
}

std::unique_ptr<Prefs> openPrefs(const std::string& path) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) return inMemory(path, "cannot create " + parent.string() + ": " + ec.message());
  }

  auto opened = SqlitePrefs::open(path);
  if (opened.status == SqlitePrefs::OpenStatus::Opened) return std::move(opened.prefs);
  if (opened.status == SqlitePrefs::OpenStatus::Unavailable ||
      opened.status == SqlitePrefs::OpenStatus::InUse) {
    return readOnly(path, opened.detail);
  }

  std::string aside = asideName(path);
  if (auto err = moveAside(path, aside)) {
    return inMemory(path, opened.detail + "; " + *err);
  }
  Log::error("prefs: " + path + " is not a usable preferences store (" + opened.detail +
             "); moved it to " + aside + " and started a fresh store");

  auto fresh = SqlitePrefs::open(path);
  if (fresh.status == SqlitePrefs::OpenStatus::Opened) return std::move(fresh.prefs);
  return inMemory(path, fresh.detail);  // nothing left to show: the old file was moved aside
}

}  // namespace eng
