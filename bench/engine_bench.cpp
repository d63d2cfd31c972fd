// Cost of one engine frame with many active behaviours.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

// Each callback does one trivial update, so the measured time is mostly the engine's own cost of
// reaching the behaviours.
class Spinner : public eng::Behaviour {
 public:
  void FixedUpdate() override { ++steps; }
  void Update() override { angle += static_cast<float>(eng::Time::deltaTime()); }
  void LateUpdate() override { ++late; }
  float angle = 0;
  int steps = 0, late = 0;
};

void BM_FrameWithBehaviours(benchmark::State& state) {
  eng::Log::setEcho(false);
  eng::Runtime rt;
  const int n = static_cast<int>(state.range(0));
  rt.scenes().setBuildList({{"bench", [n](eng::Scene& s) {
                               // Ten children per parent, each with one Spinner: n = 1000 makes
                               // 100 parents and 1000 behaviours. The division drops a remainder,
                               // so n should be a multiple of 10.
                               for (int i = 0; i < n / 10; ++i) {
                                 auto parent = s.CreateObject("P" + std::to_string(i));
                                 for (int k = 0; k < 10; ++k)
                                   parent->CreateChild("C")->AddComponent<Spinner>();
                               }
                             }}});
  rt.scenes().loadNow(0);
  // Runs one frame untimed, so that first-frame work stays out of the figure.
  rt.frame(1.0 / 60);
  for (auto _ : state) rt.frame(1.0 / 60);
  // The count comes from the loaded scene, not from n, so the label shows what really ran.
  state.SetLabel("behaviours=" + std::to_string(rt.scenes().activeScene().behaviourCount()));
}
BENCHMARK(BM_FrameWithBehaviours)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
