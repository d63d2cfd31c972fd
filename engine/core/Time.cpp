/*
 * Answers time queries from the current Runtime's TimeState, so a runtime must be current. While
 * inFixedStep is set, deltaTime and time read the fixed clock instead.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace eng {

namespace {
TimeState& t() { return Runtime::current().time(); }
}  // namespace

double Time::deltaTime() { return t().inFixedStep ? t().fixedDeltaTime : t().deltaTime; }
double Time::unscaledDeltaTime() { return t().unscaledDeltaTime; }
double Time::fixedDeltaTime() { return t().fixedDeltaTime; }
double Time::timeScale() { return t().timeScale; }
void Time::setTimeScale(double scale) { t().timeScale = scale < 0 ? 0 : scale; }
double Time::time() { return t().inFixedStep ? t().fixedTime : t().time; }
double Time::unscaledTime() { return t().unscaledTime; }
// Same stored value as unscaledTime, so it stands still within a frame.
double Time::realtimeSinceStartup() { return t().unscaledTime; }
long long Time::frameCount() { return t().frameCount; }

}  // namespace eng
