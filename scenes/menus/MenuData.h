#pragma once
// The data behind the menu screens (assets/menus/menus.json): links, the splash's ending,
// and per truck its price, its video requirement and the figures of its data sheet
// (speed, power, load). Every field has a default, so a missing or broken file costs error lines,
// never the menus.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace scenes {

struct TruckData {
  std::string name;
  int price = 0;    // coins
  int videos = 0;   // completed rewarded videos that unlock the truck
  int speed = 0;    // km/h
  int power = 0;    // hp
  double load = 0;  // tonnes
};

struct MenuData {
  std::string applicationId = "com.greenacre.farmtruck";
  std::string developerStoreName = "Green Acre Games";
  std::string privacyPolicyUrl = "https://greenacregames.example.com/privacy-policy";
  std::string rateLinkForm = "market://details?id=";
  std::string developerPageHost = "https://play.google.com";
  bool splashTapToContinue = true;
  double splashFillSeconds = 3.0;
  std::vector<TruckData> trucks = defaultTrucks();

  static std::vector<TruckData> defaultTrucks();
};

// Reads and checks the file; error lines name the file and the field ("trucks[2].price").
MenuData loadMenuData(const std::string& path);
MenuData parseMenuData(const nlohmann::json& j, std::string_view source);
// The installed file: assets/menus/menus.json.
MenuData loadMenuData();

}  // namespace scenes
