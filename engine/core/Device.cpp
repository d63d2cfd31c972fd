/*
 * Reads the machine's memory size at construction and filters links before the installed handler
 * gets them. An accepted link is recorded and logged first, so it leaves a trace even with no
 * handler set.
 */
#include "engine/core/Device.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace {
int readMemoryMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long long kb = 0;
  while (in >> key >> kb) {
    // The figure is in kB: 8388608 becomes 8192.
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    std::string unit;
    in >> unit;
  }
  // Reached when the file can't be read or has no such entry.
  return 4096;
}
}  // namespace

Device::Device() : memoryMB_(readMemoryMB()) {}

bool Device::allowedURL(const std::string& url) {
  for (const char* scheme : {"market://", "http://", "https://"})
    if (url.rfind(scheme, 0) == 0) {
      // No control characters or spaces: the link goes to another program whole.
      for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;
      return url.size() > std::char_traits<char>::length(scheme);
    }
  return false;
}

bool Device::openURL(const std::string& url) {
  if (!allowedURL(url)) {
    Log::error("Refusing to open link '" + url + "': only market:, http: and https: links open");
    return false;
  }
  opened_.push_back(url);
  Log::info("Open URL: " + url);
  if (handler_) handler_(url);
  return true;
}

}  // namespace eng
