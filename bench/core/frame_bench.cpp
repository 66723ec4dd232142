// The engine's own overhead: one frame (one physics step) of a scene of 200 objects with five
// components each, every component working in the physics step and the frame, some of them
// re-arming a delayed call by name.
#include <benchmark/benchmark.h>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

class Worker : public eng::Behaviour<Worker> {
  public:
    float acc = 0;
    bool rearm = false;
    void Tick() {
        acc += 1;
        Invoke("Tick", 0.1f);
    }
    bool CallMethod(std::string_view m) override { return eng::Dispatch(this, m, {{"Tick", &Worker::Tick}}); }

  protected:
    void Start() override {
        if (rearm) Invoke("Tick", 0.1f);
    }
    void FixedUpdate() override {
        auto p = transform().localPosition();
        p.x += 0.001f;
        transform().SetLocalPosition(p);
    }
    void Update() override { acc += 0.5f; }
};

void BM_Frame200x5(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    eng::World world;
    for (int i = 0; i < 200; ++i) {
        auto* o = world.CreateObject("obj" + std::to_string(i));
        for (int k = 0; k < 5; ++k) o->AddComponent<Worker>()->rearm = (k == 0);
    }
    world.RunFixedFrames(10);
    for (auto _ : state) world.Frame(0.02);
}
BENCHMARK(BM_Frame200x5);

}  // namespace

BENCHMARK_MAIN();
