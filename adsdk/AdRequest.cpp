/*
 * Builds one line of text from the request configuration, turning each tag and the rating into a
 * fixed word.
 */
#include "adsdk/AdRequest.h"

namespace adsdk {

const char* toString(Tag tag) {
  switch (tag) {
    case Tag::True:
      return "true";
    case Tag::False:
      return "false";
    case Tag::Unspecified:
      // Leaves the switch so that a value outside the enum gets the same fallback text.
      break;
  }
  return "unspecified";
}

const char* toString(MaxAdContentRating rating) {
  switch (rating) {
    case MaxAdContentRating::G:
      return "G";
    case MaxAdContentRating::PG:
      return "PG";
    case MaxAdContentRating::T:
      return "T";
    case MaxAdContentRating::MA:
      return "MA";
    case MaxAdContentRating::Unspecified:
      break;
  }
  return "unspecified";
}

std::string RequestConfiguration::toString() const {
  // The adsdk:: qualifier is needed because the member toString hides the free overloads here.
  return std::string("childDirected=") + adsdk::toString(tagForChildDirectedTreatment) +
         " underAgeOfConsent=" + adsdk::toString(tagForUnderAgeOfConsent) +
         " maxAdContentRating=" + adsdk::toString(maxAdContentRating);
}

}  // namespace adsdk
