#pragma once
// What the app sends with its ad traffic: the process-wide request configuration and the
// per-request extras (consent flags such as "npa" travel as extras).

#include <map>
#include <string>
#include <vector>

namespace adsdk {

// A yes/no answer the app may also leave open.
enum class Tag { Unspecified, True, False };

enum class MaxAdContentRating { Unspecified, G, PG, T, MA };

struct RequestConfiguration {
  Tag tagForChildDirectedTreatment = Tag::Unspecified;
  Tag tagForUnderAgeOfConsent = Tag::Unspecified;
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
  std::vector<std::string> testDeviceIds;

  bool operator==(const RequestConfiguration&) const = default;
  // "childDirected=true underAgeOfConsent=true maxAdContentRating=G", for the journal.
  std::string toString() const;
};

const char* toString(Tag tag);
const char* toString(MaxAdContentRating rating);

struct AdRequest {
  std::map<std::string, std::string> extras;
  std::vector<std::string> keywords;

  AdRequest& addExtra(std::string key, std::string value) {
    extras[std::move(key)] = std::move(value);
    return *this;
  }
};

}  // namespace adsdk
