#pragma once
// The small values the SDK hands back: which kind of ad, where a response came from, what
// went wrong, what an impression earned and what a rewarded video grants.

#include <cstdint>
#include <map>
#include <string>

namespace adsdk {

enum class AdKind { None, Banner, Interstitial, Rewarded, AppOpen };

// "none", "banner", "interstitial", "rewarded", "appOpen": the words scenario checks use.
const char* toString(AdKind kind);

struct ResponseInfo {
  std::string responseId;        // empty until a request was answered
  std::string adapterClassName;  // empty when nothing filled
  std::string unitId;
  // A one-line JSON text, what the game writes to its debug log.
  std::string toString() const;
};

enum class ErrorCode : int {
  Internal = 0,
  InvalidRequest = 1,
  NetworkError = 2,
  NoFill = 3,
  AlreadyShown = 4,
  AnotherAdShowing = 5,
};

struct AdError {
  ErrorCode code = ErrorCode::Internal;
  std::string domain = "adsdk.sandbox";
  std::string message;
  std::string toString() const;  // "Code: 3, Domain: adsdk.sandbox, Message: No fill."
};

struct LoadAdError : AdError {
  ResponseInfo responseInfo;
};

struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
  Precision precision = Precision::Estimated;
  std::string currencyCode = "USD";
  std::int64_t valueMicros = 0;
};

struct Reward {
  std::string type = "Reward";
  int amount = 1;
};

struct AdapterStatus {
  enum class State { NotReady, Ready };
  State state = State::NotReady;
  std::string description;
  int latencyMillis = 0;
};

struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;  // by adapter class name
};

}  // namespace adsdk
