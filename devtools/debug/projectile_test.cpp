/*
 * Turns a press of Space into a launched copy of the template, with a flag that blocks further
 * presses until a delayed call clears it.
 */
#include "devtools/debug/projectile_test.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/rigid_body.hpp"

namespace Tarsel {
namespace {

constexpr float ShotInterval = 1; ///< seconds

}

void ProjectileTest::describe(engine::Type<ProjectileTest>& type)
{
    type.field("Force", &ProjectileTest::Force);
    type.field("Target", &ProjectileTest::Target);
    type.field("LauchPosition", &ProjectileTest::LauchPosition);
    type.field("ShootAdjustment", &ProjectileTest::ShootAdjustment);
    type.field("Projectile", &ProjectileTest::Projectile);
    type.readable("shoot", &ProjectileTest::shoot);
    type.method("stopShoot", &ProjectileTest::stopShoot);
}

void ProjectileTest::onFrame()
{
    if (!engine::input().keyPressed(engine::Key::Space) || shoot)
        return;
    // Set before firing, so a press that launches nothing starts the wait too.
    shoot = true;
    fire();
    // The text has to match the name under which describe registers the method.
    callLater("stopShoot", ShotInterval);
}

void ProjectileTest::fire()
{
    // Without a place to leave from there is no shot; without a target it flies the way the launcher faces.
    if (!LauchPosition)
        return;
    const engine::Ref<engine::Object> shot =
        engine::instantiate(Projectile, LauchPosition->position(), LauchPosition->rotation());
    if (!shot)
        return;
    if (Target)
        shot->lookAt(Target->position());
    // Aiming comes first, since it sets the facing that this turns; the velocity then follows the
    // adjusted facing.
    shot->rotate(ShootAdjustment);
    if (const auto body = shot->get<engine::RigidBody>())
        body->setVelocity(shot->forward() * Force);
}

}
