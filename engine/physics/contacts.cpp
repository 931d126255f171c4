/*
 * Works out which colliders overlap or touch, compares that with what was known before, and tells
 * their objects what began, goes on or ended. findTriggers() and findContacts() each fill the
 * shared list found_, sorted and without duplicates; compare() matches it against the pairs kept
 * from the time before and queues reports, which report() later hands to the components. The kept
 * pairs hold bare pointers to volumes, so drop() has to run for a volume before it goes; queued
 * reports are checked by serial instead.
 */
#include "engine/physics/world.hpp"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// Solids closer than this touch: a resting body floats on a thin skin.
constexpr float Touching = 0.01f;

/// The solids that a trigger overlaps, and may report.
struct TriggerQuery : btCollisionWorld::ContactResultCallback {
    const World& world;
    Volume& trigger;
    std::vector<Volume*>& found;

    TriggerQuery(const World& owner, Volume& volume, std::vector<Volume*>& overlaps)
        : world(owner)
        , trigger(volume)
        , found(overlaps)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (World::isTrigger(other))
            return false;
        // A lone solid is told apart here, before the costly test of whether the two forms overlap.
        if (other.getUserIndex() == VolumeObject && !reportable(*static_cast<const Volume*>(other.getUserPointer())))
            return false;
        // Its own body's solids are all in the body's compound.
        const Body* body = World::bodyOf(other);
        // Both bodies may be null, and a lone solid must not then pass for part of the trigger's
        // own body, hence the test of `body` first.
        return !(body && body == trigger.body && &other == body->rigid.get()) && !World::isOwnLimb(body, trigger.body);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
        const btCollisionObjectWrapper* second, int, int secondIndex) override
    {
        const bool triggerFirst = first->getCollisionObject() == trigger.alone.get();
        const btCollisionObjectWrapper& other = triggerFirst ? *second : *first;
        Volume* solid = World::volumeOf(*other.getCollisionObject(), triggerFirst ? secondIndex : firstIndex);
        // Exact touching counts here. A compound was let through as a whole, so its parts are
        // checked for their layers only now. A solid with several contact points is added several
        // times, and findTriggers() thins them out.
        if (solid && point.getDistance() <= 0 && reportable(*solid))
            found.push_back(solid);
        return 0;
    }

    /// Whether an overlap with this solid would be reported: two that never move are not.
    bool reportable(const Volume& solid) const
    {
        return (solid.body || trigger.body || trigger.moved)
            && world.layersCollide(trigger.object().layer(), solid.object().layer());
    }
};

}

bool World::Pair::operator<(const Pair& other) const
{
    // compare() relies on both its lists being in this order: serials (3, 9) come before (3, 10),
    // and those before (4, 1).
    return a->serial != other.a->serial ? a->serial < other.a->serial : b->serial < other.b->serial;
}

void World::findTriggers()
{
    found_.clear();
    // Borrows the casts' scratch list, which each cast clears before use, so no cast may run
    // inside this loop.
    std::vector<Volume*>& overlaps = enclosing_;
    for (Volume* trigger : triggers_) {
        if (!trigger->alone)
            continue;
        overlaps.clear();
        TriggerQuery query(*this, *trigger, overlaps);
        dynamics().contactTest(trigger->alone.get(), query);
        for (Volume* solid : overlaps)
            found_.push_back({trigger, solid});
    }
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

    compare(triggerPairs_, false);
}

void World::findContacts()
{
    found_.clear();
    btCollisionDispatcher& manifolds = dispatcher();
    for (int i = 0; i < manifolds.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *manifolds.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            Volume* first = volumeOf(*manifold.getBody0(), point.m_index0);
            Volume* second = volumeOf(*manifold.getBody1(), point.m_index1);
            // Bullet keeps points in a manifold while the forms are still slightly apart: a gap of
            // 0.005 counts as touching, one of 0.02 does not.
            if (!first || !second || point.getDistance() > Touching)
                continue;
            const Vec3 onFirst = fromBullet(point.getPositionWorldOnA());
            const Vec3 onSecond = fromBullet(point.getPositionWorldOnB());
            const Vec3 normal = fromBullet(point.m_normalWorldOnB);
            // The lower serial becomes `a`, whichever order Bullet holds the two in; otherwise one
            // lasting contact could look like an Exit and an Enter. Swapping the two also swaps
            // the points and flips the normal, which thus points from b towards a either way.
            found_.push_back(first->serial < second->serial
                    ? Pair{first, second, onFirst, onSecond, normal, point.getDistance()}
                    : Pair{second, first, onSecond, onFirst, -normal, point.getDistance()});
        }
    }
    // The deepest point of each pair comes first, and stands for it.
    std::sort(found_.begin(), found_.end(),
        [](const Pair& x, const Pair& y) { return x < y || (x == y && x.depth < y.depth); });
    // Keeps the first of equal neighbours, so it depends on the sort: of depths -0.03 and 0.005,
    // the former stays.
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

    compare(contactPairs_, true);
}

void World::compare(std::vector<Pair>& known, bool contact)
{
    const auto toldOf = [](const Volume& volume) {
        return volume.body ? Ref<Object>(volume.body->object()) : Ref<Object>(volume.object());
    };
    const auto reportOf = [&](Report::Kind kind, const Pair& pair) {
        if (!contact)
            return Report{kind, false, pair.a->collider, pair.b->collider, pair.a->serial, pair.b->serial};
        return Report{kind, true, pair.a->collider, pair.b->collider, pair.a->serial, pair.b->serial, toldOf(*pair.a),
            toldOf(*pair.b), pair.onA, pair.onB, pair.normal};
    };
    // Both lists are in order, so one pass finds what began, what goes on and what ended.
    std::size_t old = 0;
    for (const Pair& pair : found_) {
        // With known pairs 1 and 3 and found pairs 2 and 3, pair 1 is an Exit, 2 an Enter and 3 a
        // Stay.
        for (; old < known.size() && known[old] < pair; ++old)
            reports_.push_back(reportOf(Report::Kind::Exit, known[old]));
        const bool staying = old < known.size() && known[old] == pair;
        old += staying ? 1 : 0;
        reports_.push_back(reportOf(staying ? Report::Kind::Stay : Report::Kind::Enter, pair));
    }
    for (; old < known.size(); ++old)
        reports_.push_back(reportOf(Report::Kind::Exit, known[old]));
    // The found pairs become the known ones for the next comparison, and the old buffer is left to
    // be refilled.
    std::swap(found_, known);
}

int World::overlapsOf(const Volume& volume) const
{
    return static_cast<int>(
        std::ranges::count_if(triggerPairs_, [&](const Pair& pair) { return pair.a == &volume || pair.b == &volume; }));
}

void World::drop(const Volume& volume)
{
    const auto involves = [&](const Pair& pair) { return pair.a == &volume || pair.b == &volume; };
    // Erasing keeps the rest in order, as compare() needs. No Exit is queued for the pairs that
    // go.
    std::erase_if(triggerPairs_, involves);
    std::erase_if(contactPairs_, involves);
}

void World::report()
{
    // Callbacks may add and remove colliders, and even step into casts; the list is theirs to grow.
    for (std::size_t i = 0; i < reports_.size(); ++i)
        tell(reports_[i]);
    reports_.clear();
}

void World::tell(const Report& report)
{
    // The serial tells a collider that was removed and added again, as setTrigger() does, from the
    // one that the report is about.
    const auto stillLive = [&] {
        return report.a && report.a->volume_ && report.a->volume_->serial == report.serialA && report.b
            && report.b->volume_ && report.b->volume_->serial == report.serialB;
    };
    if (!stillLive())
        return;
    // Neither can be freed before the end of the frame.
    Collider& a = *report.a;
    Collider& b = *report.b;
    if (!report.contact) {
        using Callback = void (Component::*)(Collider&);
        static constexpr std::array<std::pair<const char*, Callback>, 3> Callbacks{{
            {"onTriggerEnter", &Component::onTriggerEnter},
            {"onTriggerStay", &Component::onTriggerStay},
            {"onTriggerExit", &Component::onTriggerExit},
        }};
        // The kind is the index, so both tables must keep the order of Report::Kind.
        const auto [name, callback] = Callbacks[static_cast<std::size_t>(report.kind)];
        if (stillLive())
            a.object().dispatch(name, [&](Component& component) { (component.*callback)(b); });
        // Asked again, since the callbacks just run may have removed either collider.
        if (stillLive())
            b.object().dispatch(name, [&](Component& component) { (component.*callback)(a); });
        return;
    }
    using Callback = void (Component::*)(const Collision&);
    static constexpr std::array<std::pair<const char*, Callback>, 3> Callbacks{{
        {"onCollisionEnter", &Component::onCollisionEnter},
        {"onCollisionStay", &Component::onCollisionStay},
        {"onCollisionExit", &Component::onCollisionExit},
    }};
    const auto [name, callback] = Callbacks[static_cast<std::size_t>(report.kind)];
    if (stillLive() && report.toldA) {
        const Collision collision{a, b, report.onB, report.normal};
        report.toldA->dispatch(name, [&](Component& component) { (component.*callback)(collision); });
    }
    if (stillLive() && report.toldB) {
        // The same contact seen from the other side: if a rests on b with normal (0, 1, 0), b is
        // told (0, -1, 0).
        const Collision collision{b, a, report.onA, -report.normal};
        report.toldB->dispatch(name, [&](Component& component) { (component.*callback)(collision); });
    }
}

}
