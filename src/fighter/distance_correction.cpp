/*
 * Samples the object's pose on enable and again at start, then writes the latest sample back on
 * disable with z set to 0.
 */
#include "fighter/distance_correction.h"

namespace game {

void DistanceCorrection::Record() {
    InitPosition = transform().position();
    InitRotation = transform().rotation();
}

void DistanceCorrection::OnEnable() {
    Record();
}
void DistanceCorrection::Start() {
    Record();
}

void DistanceCorrection::OnDisable() {
    transform().SetPosition({InitPosition.x, InitPosition.y, 0});
    transform().SetRotation(InitRotation);
}

}  // namespace game
