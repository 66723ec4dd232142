/*
 * Fills a pool of switched-off blocks at the start, then lets a repeating call to CreaBlocs place
 * the first free one at a random point. A block counts as free simply by being inactive, so
 * switching it off is what returns it to the pool.
 */
#include "arena/survival/createrrain.h"

#include "platform/core/random.h"
#include "platform/core/world.h"

namespace game {

void Createrrain::Start() {
    active = true;
    for (int i = 0; i < pooledAmount; ++i) {
        eng::GameObject* b = world().HasTemplate(bloc) ? world().Instantiate(bloc) : nullptr;
        // Without the template the pool stays empty and CreaBlocs finds nothing to drop.
        if (!b) break;
        b->SetActive(false);
        blocs.emplace_back(b);
    }
    InvokeRepeating("CreaBlocs", TimeDepartBloc, fireTime);
}

void Createrrain::CreaBlocs() {
    if (!active) return;
    ypos = eng::Random::Range(hauteurObjectmin, hauteurObjectmax);
    xpos = eng::Random::Range(MinPosition, MaxPosition);
    blocPoolPosition = {xpos, ypos};
    for (auto& ref : blocs) {
        eng::GameObject* b = ref.get();
        if (!b || b->activeSelf()) continue;
        b->transform().SetPosition({xpos, ypos, 0});
        b->transform().SetRotation(transform().rotation());
        b->SetActive(true);
        return;
    }
}

bool Createrrain::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"CreaBlocs", &Createrrain::CreaBlocs}});
}

}  // namespace game
