/*
 * Builds the bot's Glance of the world at two speeds. Reindex walks every object now and then and
 * sorts references into index_ by name, tag and component; Look runs over those references alone
 * and tests afresh what is shown, drawn or reachable. An object that appears between two rebuilds
 * therefore stays unnoticed until the next one, while one that is hidden drops out at once. Look
 * first collects things in the 3D scene, then the HUD, the goal, the player and the hints.
 */
#include "app/bot/Sight.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/bot/Fingers.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Ref;

// Drawn by this camera this frame: on, on a layer it shows, not wholly past its far plane.
bool Drawn(const engine::Renderer& r, const engine::Camera& camera, const glm::vec3& eye) {
    if (!r.visible() || !camera.IsLayerVisible(r.layer()))
        return false;
    const engine::Bounds b = r.worldBounds();
    // Measures to the near side of a sphere around the bounds: a centre 110 away with a diagonal
    // of 30 gives 95, which is drawn with a far plane of 100. Direction isn't tested, so something
    // behind the camera passes as well.
    return glm::distance(eye, b.center()) - glm::length(b.size()) * 0.5f <= camera.farClipPlane;
}

// The nearest object, from `go` up, that carries a tag: the thing a drawn part belongs to.
GameObject* OwnerOf(GameObject& go) {
    // The search starts at `go` itself and falls back to it when nothing up the chain is tagged,
    // so the result is never null.
    for (engine::Transform* t = go.transform(); t; t = t->parent())
        if (t->gameObject->tag != "Untagged" && !t->gameObject->tag.empty())
            return t->gameObject;
    return &go;
}

void Grow(engine::Bounds& b, const engine::Bounds& more) {
    b.min = glm::min(b.min, more.min);
    b.max = glm::max(b.max, more.max);
}

bool Shown(const Ref<GameObject>& ref) {
    const GameObject* go = ref.get();
    return go && go->activeInHierarchy();
}

// The first shown object of `candidates` that a tap would land on.
GameObject* Touchable(const std::vector<Ref<GameObject>>& candidates,
                      const engine::PointerRouter& router) {
    // Candidates are tried in index order, and null comes back when all are hidden or covered.
    for (const Ref<GameObject>& go : candidates)
        if (Shown(go) && router.IsReachable(go.get()))
            return go.get();
    return nullptr;
}

// The banner's text: the one of its Text components named `textName`, else its first.
engine::Text* BannerTextOf(GameObject& banner, const std::string& textName) {
    // The first text is taken as a fallback and then replaced by each one with the right name, so
    // the last of several namesakes wins.
    engine::Text* found = nullptr;
    for (engine::Text* t : banner.GetComponentsInChildren<engine::Text>(true))
        if (!found || t->gameObject->name == textName)
            found = t;
    return found;
}

}  // namespace

// At least 1, because Look takes a remainder by reindexEvery_ and zero would divide by zero.
Sight::Sight(SightNames names, int reindexEvery)
    : names_(std::move(names)), reindexEvery_(std::max(1, reindexEvery)) {}

// The tests run in order, so a tag listed under two kinds gets the earlier one. Other isn't
// dropped: such a thing still shows up in Look while it glows.
Kind Sight::KindOfTag(const std::string& tag) const {
    if (tag == names_.pickTag)
        return Kind::Pickable;
    if (tag == names_.receiveTag)
        return Kind::Receiver;
    if (std::find(names_.switchTags.begin(), names_.switchTags.end(), tag) !=
        names_.switchTags.end())
        return Kind::Switch;
    if (std::find(names_.storyTags.begin(), names_.storyTags.end(), tag) != names_.storyTags.end())
        return Kind::Usable;
    return Kind::Other;
}

// Only the last material is looked at, so the glow has to be the one on top of the list. The empty
// test must come first, since back() on an empty vector is undefined.
bool Sight::Glows(const engine::Renderer& r) const {
    // The glow is what is drawn with the glow's shader, whatever its material is called.
    return !r.materials.empty() && r.materials.back() &&
           (r.materials.back()->name == names_.glowMaterial ||
            r.materials.back()->shader == names_.glowMaterial);
}

// Builds the index from nothing each time. The chosen look area and stick are dropped with it,
// which makes the next Look choose them again from the new lists.
void Sight::Reindex(const engine::World& world) {
    index_ = Index{};
    lookArea_ = nullptr;
    stick_ = nullptr;
    world.ForEachObject([&](GameObject& go) {
        if (go.IsDestroyed())
            return;
        // One chain, so an object lands in the first group whose name fits. Footprints match by
        // prefix and take any such name before the tests below them see it.
        if (go.name == names_.banner)
            index_.banners.push_back({&go, BannerTextOf(go, names_.bannerText)});
        else if (go.name == names_.storyBanner)
            index_.banners.push_back({&go, BannerTextOf(go, names_.storyBannerText)});
        else if (go.name == names_.narrationNext)
            index_.narrationNexts.emplace_back(&go);
        else if (go.name == names_.race)
            index_.races.emplace_back(&go);
        else if (go.name == names_.goalMarker)
            index_.goalMarkers.emplace_back(&go);
        else if (go.name.starts_with(names_.footprint))
            index_.footprints.emplace_back(&go);
        else if (go.name == names_.success)
            index_.successes.emplace_back(&go);
        else if (go.name == names_.consentAccept)
            index_.consentAccepts.emplace_back(&go);
        else if (go.name == names_.consentDecline)
            index_.consentDeclines.emplace_back(&go);
        else if (go.name == names_.adClose)
            index_.adCloses.emplace_back(&go);
        else if (go.name == names_.ratingLater)
            index_.ratingLaters.emplace_back(&go);
        else if (go.name == names_.lookArea)
            index_.lookAreas.emplace_back(&go);
        else if (go.name == names_.stick)
            index_.sticks.emplace_back(&go);
        else
            for (std::size_t k = 0; k < kOfferCount; ++k)
                if (go.name == names_.buttons[k])
                    index_.buttons[k].emplace_back(&go);
        // From here on the tests are independent of the chain and of each other: one object can be
        // a hint hand, a button, a receiver and a drawn part at once.
        if (std::find(names_.hintHands.begin(), names_.hintHands.end(), go.name) !=
            names_.hintHands.end())
            index_.hintHands.emplace_back(&go);
        if (go.GetComponent<engine::Button>())
            index_.allButtons.emplace_back(&go);
        if (go.tag == names_.receiveTag) {
            Receiver receiver{&go, {}};
            engine::Transform* station = go.transform()->parent();
            // The parent's renderers stand in only for a receiver that has none on itself or below
            // it; otherwise the station list stays empty.
            if (station && !go.GetComponentInChildren<engine::Renderer>(true))
                for (engine::Renderer* r :
                     station->gameObject->GetComponentsInChildren<engine::Renderer>(true))
                    receiver.station.emplace_back(r);
            index_.receivers.push_back(std::move(receiver));
        }
        if (engine::Renderer* r = go.GetComponent<engine::Renderer>()) {
            GameObject* owner = OwnerOf(go);
            // The kind is fixed here from the owner's tag at this moment; Look works it out again
            // for parts that glow.
            index_.parts.push_back(Part{r, owner, KindOfTag(owner->tag)});
            // Goes by the nearest tagged object, so something drawn under the player but carrying
            // its own tag isn't counted as part of the figure.
            if (owner->tag == names_.playerTag)
                index_.player.emplace_back(r);
        }
    });
    // Footprints are read nearest first, as their numbers run.
    auto number = [this](const Ref<GameObject>& go) {
        // Compares by value: with the prefix "Step", "Step9" comes before "Step10", which plain
        // text order would reverse. A name with no digits after the prefix counts as 0.
        return std::atoi(go.get()->name.c_str() + names_.footprint.size());
    };
    std::sort(
        index_.footprints.begin(), index_.footprints.end(),
        [&](const Ref<GameObject>& a, const Ref<GameObject>& b) { return number(a) < number(b); });
}

// One pass per frame. The order matters in places: receivers are completed only after the drawn
// parts are gathered, and the stick and look area are kept from one look to the next.
Glance Sight::Look(const engine::World& world, const engine::Camera& camera,
                   const engine::PointerRouter& router) {
    if (looks_++ % reindexEvery_ == 0)
        Reindex(world);
    Glance g;
    const glm::vec3 eye = camera.transform->position();

    // What glows, and what a target shows of itself.
    for (const Part& part : index_.parts) {
        const engine::Renderer* r = part.renderer.get();
        if (!r || !r->visible())
            continue;
        const bool glowing = Glows(*r);
        // Without a glow only receivers are of interest, so a pickable or a switch enters the
        // Glance just while it glows.
        if (!glowing && part.kind != Kind::Receiver)
            continue;
        GameObject* owner = part.owner.get();
        // A story item is tagged only while it is armed, so what a glow belongs to is read now.
        Kind kind = part.kind;
        if (glowing && r->gameObject) {
            owner = OwnerOf(*r->gameObject);
            kind = KindOfTag(owner->tag);
        }
        if (!owner || !Drawn(*r, camera, eye))
            continue;
        // Parts are merged by owner, so an object drawn in several pieces becomes one entry whose
        // box covers them all.
        auto it = std::find_if(g.things.begin(), g.things.end(),
                               [owner](const Seen& s) { return s.object.get() == owner; });
        if (it == g.things.end()) {
            g.things.push_back(Seen{owner, kind, glowing, 1, r->worldBounds()});
            continue;
        }
        // One glowing part makes the whole thing glow, whichever order the parts come in; the kind
        // stays that of the first part found.
        it->glowing = it->glowing || glowing;
        ++it->parts;
        Grow(it->bounds, r->worldBounds());
    }
    // A shown target with nothing drawn of its own looks like its station.
    for (const Receiver& entry : index_.receivers) {
        GameObject* receiver = entry.object.get();
        if (!receiver || !receiver->activeInHierarchy())
            continue;
        // A receiver that the loop above already entered keeps its own bounds and glow; adding it
        // again would list it twice.
        const bool seen = std::any_of(g.things.begin(), g.things.end(), [receiver](const Seen& s) {
            return s.object.get() == receiver;
        });
        if (seen)
            continue;
        Seen look{receiver, Kind::Receiver, false, 0, {}};
        for (const Ref<engine::Renderer>& ref : entry.station) {
            const engine::Renderer* r = ref.get();
            if (!r || !Drawn(*r, camera, eye))
                continue;
            // The first drawn part sets the box and later ones widen it. Growing from the start
            // would stretch the box to take in whatever a fresh Bounds holds.
            if (look.parts++ == 0)
                look.bounds = r->worldBounds();
            else
                Grow(look.bounds, r->worldBounds());
        }
        // A station with nothing drawn leaves its receiver out of the Glance.
        if (look.parts > 0)
            g.things.push_back(look);
    }

    // The HUD.
    for (std::size_t k = 0; k < kOfferCount; ++k)
        for (const Ref<GameObject>& button : index_.buttons[k])
            if (Shown(button)) {
                // The first shown button of each kind is reported even if something covers it;
                // unlike the single buttons below, it isn't tested for reach.
                g.buttons[k] = button.get();
                break;
            }
    // Once chosen, the stick is kept for as long as it is shown, even if something covers it for a
    // while. With none chosen the search repeats on every look.
    if (!Shown(stick_))
        stick_ = Touchable(index_.sticks, router);
    g.stick = stick_.get();
    if (!Shown(lookArea_)) {
        // One whose middle is free, else one with any free point (a search of its area).
        lookArea_ = Touchable(index_.lookAreas, router);
        // The tests run cheapest first: once an area is found the rest are skipped, and only a
        // shown one costs TouchPoint's search of up to 65 points (the centre and an 8 by 8 grid).
        for (const Ref<GameObject>& area : index_.lookAreas)
            if (!lookArea_ && Shown(area) && TouchPoint(router, area.get()))
                lookArea_ = area;
    }
    g.lookArea = lookArea_.get();
    // Being shown is enough here, as success is a sign to read, not something to tap.
    g.success = std::any_of(index_.successes.begin(), index_.successes.end(), Shown);
    // Each of these is null while its object is shown but covered, so a non-null pointer means a
    // tap would land.
    g.narrationNext = Touchable(index_.narrationNexts, router);
    g.race = Touchable(index_.races, router);
    g.consentAccept = Touchable(index_.consentAccepts, router);
    g.consentDecline = Touchable(index_.consentDeclines, router);
    g.adClose = Touchable(index_.adCloses, router);
    g.ratingLater = Touchable(index_.ratingLaters, router);
    for (const Ref<GameObject>& marker : index_.goalMarkers)
        if (Shown(marker)) {
            // The first shown marker decides; g.goal holds a marker's position only when goalShown
            // is set.
            g.goalShown = true;
            g.goal = marker.get()->transform()->position();
            break;
        }
    engine::Bounds figure;
    for (const Ref<engine::Renderer>& ref : index_.player) {
        const engine::Renderer* r = ref.get();
        if (!r || !Drawn(*r, camera, eye))
            continue;
        // playerShown doubles as the mark that `figure` has been set, so it must be tested before
        // it is raised below.
        if (!g.playerShown)
            figure = r->worldBounds();
        else
            Grow(figure, r->worldBounds());
        g.playerShown = true;
    }
    // The point under the figure's feet: the middle of the box across, its bottom in height. A box
    // from (1, 0, 3) to (2, 1.8, 4) gives (1.5, 0, 3.5).
    if (g.playerShown)
        g.player = {figure.center().x, figure.min.y, figure.center().z};
    // A shown hand's origin on a button that takes taps: that is the one to press.
    for (const Ref<GameObject>& hand : index_.hintHands) {
        // The first hand that finds a button settles it, and the others are passed over.
        if (!Shown(hand) || g.pointed)
            continue;
        auto* tip = hand.get()->GetComponent<engine::RectTransform>();
        if (!tip)
            continue;
        const glm::vec2 at = tip->screenPosition();
        // Where rectangles overlap, the first reachable button in index order is taken. A hand
        // over no such button leaves g.pointed for the next hand to fill.
        for (const Ref<GameObject>& button : index_.allButtons) {
            auto* rect =
                Shown(button) ? button.get()->GetComponent<engine::RectTransform>() : nullptr;
            if (rect && rect->Contains(at) && router.IsReachable(button.get())) {
                g.pointed = button.get();
                break;
            }
        }
    }
    // Hidden steps are left out, and the rest keep the number order that Reindex sorted them into.
    for (const Ref<GameObject>& step : index_.footprints)
        if (Shown(step))
            g.footprints.push_back(step.get()->transform()->position());
    // Both sorts of banner share one list, so the first shown one with a Text component gives the
    // objective, even when its text is empty.
    for (const Banner& banner : index_.banners)
        if (Shown(banner.object) && banner.text) {
            g.objective = banner.text->plainText();
            break;
        }
    return g;
}

}  // namespace app
