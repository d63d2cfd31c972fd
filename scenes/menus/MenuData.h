#pragma once
// The data behind the menu screens (assets/menus/menus.json): links and the splash's ending.
// The trucks have one record each in assets/trucks/trucks.json (ShowroomTrucks.h). Every field
// has a default, so a missing or broken file costs error lines, never the menus.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace scenes {

struct MenuData {
  std::string applicationId = "com.greenacre.farmtruck";
  std::string developerStoreName = "Green Acre Games";
  std::string privacyPolicyUrl = "https://greenacregames.example.com/privacy-policy";
  std::string rateLinkForm = "market://details?id=";
  std::string developerPageHost = "https://play.google.com";
  bool splashTapToContinue = true;
  double splashFillSeconds = 3.0;
};

// Reads and checks the file; error lines name the file and the field ("splash.fillSeconds").
MenuData loadMenuData(const std::string& path);
MenuData parseMenuData(const nlohmann::json& j, std::string_view source);
// The installed file: assets/menus/menus.json.
MenuData loadMenuData();

}  // namespace scenes
