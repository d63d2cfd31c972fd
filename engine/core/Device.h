#pragma once
// Device services the game asks about: memory size, whether it runs on a phone, opening
// links. Links go through an allow-list of schemes and never through a shell.

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Device {
 public:
  Device();
  int memoryMB() const { return memoryMB_; }
  void setMemoryMB(int mb) { memoryMB_ = mb; }
  bool isMobile() const { return mobile_; }
  void setMobile(bool m) { mobile_ = m; }

  // Returns false (with an error line) for a scheme outside market:, http:, https:.
  bool openURL(const std::string& url);
  const std::vector<std::string>& openedURLs() const { return opened_; }
  // The app installs the real opener; headless runs only record and log.
  void setURLHandler(std::function<void(const std::string&)> h) { handler_ = std::move(h); }

  static bool allowedURL(const std::string& url);

 private:
  int memoryMB_;
  bool mobile_ = false;
  std::vector<std::string> opened_;
  std::function<void(const std::string&)> handler_;
};

}  // namespace eng
