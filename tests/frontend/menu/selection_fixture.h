// The home menu scene with its selection screen: the grids of both sides, the shop, and the
// previews, driven by fingers on interface objects.
#pragma once

#include <string>

#include "frontend/menu/menu_fixture.h"
#include "frontend/menu/menu_select.h"
#include "frontend/menu/unlockables.h"
#include "platform/store/save_game.h"

namespace menu_test {

class SelectionTest : public MenuTest {
  protected:
    // The menu of a one-against-one match (slot 0 human, slot 1 bot), with `coins`.
    void StartOneVsOne(int coins = 0) {
        eng::Preferences::SetInt("coin", coins);
        eng::Preferences::Save();
        Start();
        Mode("Player1Button");
        ms = menu->selectObject.get();
        shop = menu->unlocks.get();
        ASSERT_NE(ms, nullptr);
        ASSERT_NE(shop, nullptr);
    }
    // Item n of a side's grid (42: "annuler").
    eng::GameObject* Item(bool left, int n) const {
        eng::GameObject* tab = (left ? ms->tab1 : ms->tab2).get();
        return tab ? tab->transform().GetChild(n)->gameObject() : nullptr;
    }
    eng::Vec2 ScreenOf(eng::GameObject* o) const {
        auto* rt = o->GetComponent<eng::RectTransform>();
        return rt->LocalToScreen(rt->rect().center());
    }
    // Scrolls the grid that holds o so that o's row is at the top (a finger would scroll to it).
    void ScrollTo(eng::GameObject* o) {
        eng::Transform* content = o->transform().parent();
        eng::Transform* view = content ? content->parent() : nullptr;
        auto* sr = view ? view->gameObject()->GetComponent<eng::ScrollRect>() : nullptr;
        if (!sr || !sr->content) return;
        const float top = -o->GetComponent<eng::RectTransform>()->anchoredPosition().y - 10;
        sr->content->SetAnchoredPosition({sr->content->anchoredPosition().x, top});
        Run(0.04);
    }
    // A finger down on o, moved by `drag` screen pixels over a few frames, and up.
    void Touch(eng::GameObject* o, eng::Vec2 drag = {}, double after = 0.3) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name();
        if (drag.x == 0 && drag.y == 0) ScrollTo(o);
        const eng::Vec2 at = ScreenOf(o);
        const int f = ++finger;
        eng::Input::BeginFrame();
        eng::Input::FingerDown(f, at);
        world->Frame(0.02);
        for (int i = 1; i <= 4; ++i) {
            eng::Input::BeginFrame();
            eng::Input::FingerMove(f, at + drag * (static_cast<float>(i) / 4));
            world->Frame(0.02);
        }
        eng::Input::BeginFrame();
        eng::Input::FingerUp(f, at + drag);
        world->Frame(0.02);
        Run(after);
    }
    // Markers of a kind ("LockIcon", "randomIcon", "soonIcon") on a side's shown items.
    int Markers(bool left, const std::string& kind) const {
        int n = 0;
        eng::GameObject* tab = (left ? ms->tab1 : ms->tab2).get();
        for (eng::Transform* item : tab->transform().children())
            for (eng::Transform* c : item->children())
                n += c->gameObject()->name() == kind && !c->gameObject()->isDestroyed();
        return n;
    }

    game::MenuSelect* ms = nullptr;
    game::Unlockables* shop = nullptr;
    int finger = 100;
};

}  // namespace menu_test
