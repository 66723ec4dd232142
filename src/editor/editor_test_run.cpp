// EditorManag: the test run. The play button switches every tile to its play behaviour, puts the
// stick figure back on its rest pose and releases it limb by limb, hides the editing interface
// and lets the view follow the figure; the stop button puts the tiles back where they were
// edited, freezes the figure on its rest pose and brings the view back.
#include "editor/cam_map_edi.h"
#include "editor/editor_manag.h"
#include "editor/maps/tile.h"
#include "fighter/pied.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {
// The editor's view after a run.
constexpr eng::Vec3 kHomeView{3.87f, 4.31f, -10};
// The drag that holds the limbs still while they are released.
constexpr float kHoldDrag = 1000;
// The object of RemoveTest that a run puts away for good (the first-run hint).
constexpr std::size_t kGoneAfterRun = 8;

void ShowAll(const std::vector<eng::Ref<eng::GameObject>>& list, bool on) {
    for (const auto& o : list)
        if (o) o->SetActive(on);
}
}  // namespace

void EditorManag::RecordRestPose() {
    originPose.clear();
    for (const auto& b : bodyPart) {
        const eng::Vec3 p = b ? b->transform().position() : eng::Vec3{};
        originPose.push_back({p.x, p.y});
    }
}

void EditorManag::PutFigureAtRest(bool kinematic) {
    for (std::size_t i = 0; i < bodyPart.size() && i < originPose.size(); ++i) {
        eng::Rigidbody2D* b = bodyPart[i].get();
        if (!b) continue;
        b->SetPosition(originPose[i]);
        // Upright, as the rest pose stands: a figure that tumbled does not come back lying.
        b->SetRotation(0);
        b->SetVelocity({});
        b->SetAngularVelocity(0);
        b->SetDrag(kHoldDrag);
        if (kinematic) b->SetBodyType(eng::BodyType::Kinematic);
    }
}

void EditorManag::ReleaseStep() {
    if (charReset <= 0) return;
    --charReset;
    if (static_cast<std::size_t>(charReset) < bodyPart.size())
        if (eng::Rigidbody2D* b = bodyPart[static_cast<std::size_t>(charReset)].get())
            b->SetBodyType(eng::BodyType::Dynamic);
    for (const auto& b : bodyPart)
        if (b) b->SetVelocity({});
    if (charReset == 1)
        for (const auto& b : bodyPart)
            if (b) b->SetDrag(0);
}

void EditorManag::SetFigureControls(bool on) {
    for (const auto& c : figureControls)
        if (c) c->SetEnabled(on);
}

void EditorManag::testing() {
    eng::Log::Info("Testing function");
    test = !test;
    DeselectAll();
    if (SelectZone) SelectZone->SetActive(false);
    Play(button_test1);
    if (test)
        testingEx();
    else
        Simul();
    sele = false;
}

void EditorManag::testingEx() {
    eng::Log::Info("test");
    if (camEdit) camEdit->SetEnabled(true);
    DeselectAll();
    // The records take the edited placement first, so that the run ends where it began.
    for (Tile* t : world().FindObjectsOfType<Tile>()) {
        t->OnSave();
        t->Test();
    }
    PutFigureAtRest(false);
    ShowAll(RemoveTest, false);
    ShowAll(AddForTest, true);
    charReset = static_cast<int>(bodyPart.size());
    SetObject(kTesting);
    if (cursor) cursor->gameObject()->SetActive(false);
    for (const auto& p : pieds)
        if (p) p->haut = false;
    if (stopButton) stopButton->SetActive(true);
    if (playButton) playButton->SetActive(false);
    SetFigureControls(true);
}

void EditorManag::Simul() {
    eng::Log::Info("Simul");
    if (cam) cam->transform().SetPosition(kHomeView);
    if (camEdit) camEdit->SetEnabled(false);
    SetFigureControls(false);
    PutFigureAtRest(true);
    for (Tile* t : world().FindObjectsOfType<Tile>()) t->RemoveTest();
    for (std::size_t i = 0; i < RemoveTest.size(); ++i)
        if (RemoveTest[i] && i != kGoneAfterRun) RemoveTest[i]->SetActive(true);
    ShowAll(AddForTest, false);
    if (stopButton) stopButton->SetActive(false);
    if (playButton) playButton->SetActive(true);
    if (cursor) cursor->gameObject()->SetActive(true);
}

}  // namespace game
