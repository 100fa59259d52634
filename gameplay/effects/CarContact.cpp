/*
 * Start calls Init, which subscribes to the two contact relays and to the vehicle controller's car
 * collisions. Track contacts are handed to the touched object together with this car's controller,
 * and boxes are added to the statistics on the way. Car collisions are judged in OnCarCollision. A
 * teleport of the player's car runs in two halves, DoTeleport and the delayed RestoreCamera, with
 * `DoTeleporting` blocking a second one in between.
 */
#include "gameplay/effects/CarContact.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/ActionList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenRunner.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/cameras/PlayerCameraController.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/ContactFeedback.h"
#include "gameplay/track/ContactObject.h"
#include "gameplay/traffic/AICityCar.h"

namespace game {

namespace {

engine::StateDrivenCamera* PlayerDrivenCamera() {
    PlayerCameraController* camera = GameplayCameraManager::playerCameraController();
    return camera ? camera->drivenCamera.get() : nullptr;
}

} // namespace

void CarContact::Start() { Init(); }

void CarContact::SetUp() {
    if (!body) body = GetComponentInChildren<engine::Collider>(true);
    engine::GameObject* carObject = gameObject();
    // The relays go on the object that owns the collider's rigidbody, or on this object when there
    // is none. Existing relays are kept, so a second call adds nothing.
    if (body && body->attachedRigidbody()) carObject = body->attachedRigidbody()->gameObject();
    if (!carObject->GetComponent<CollisionContactObjectFeedback>())
        carObject->AddComponent<CollisionContactObjectFeedback>();
    if (!carObject->GetComponent<TriggerContactObjectFeedback>())
        carObject->AddComponent<TriggerContactObjectFeedback>();
}

void CarContact::Init() {
    if (!controller) controller = GetComponent<PlayerControllerBase>();
    if (!triggerFeedback) triggerFeedback = GetComponent<TriggerContactObjectFeedback>();
    if (!collisionFeedback) collisionFeedback = GetComponent<CollisionContactObjectFeedback>();
    if (triggerFeedback) {
        triggerEnter_ = triggerFeedback->OnEnter.Subscribe(this, &CarContact::OnTriggerEnterObject);
        triggerExit_ = triggerFeedback->OnExit.Subscribe(this, &CarContact::OnTriggerExitObject);
    }
    if (collisionFeedback) collision_ = collisionFeedback->OnContact.Subscribe(this, &CarContact::OnCollision);
    DoTeleporting = false;
    // Needs the controller's vehicle controller to be set by now; Init does not try again later.
    if (controller && controller->carController)
        carCollision_ = controller->carController->onCarCollision.Subscribe(this, &CarContact::OnCarCollision);
}

// ---- track objects -----------------------------------------------------------------------

void CarContact::OnCollision(const engine::Collision* collision, ContactObject& object) {
    PlayerControllerBase* car = controller.get();
    if (!car) return;
    // Contact() may destroy the object, so this reference is checked again before the collision
    // record is written to it. The box count is added only if Contact() returns true.
    engine::Ref<ContactObject> touched(&object);
    if (object.Contact(*car) && touched) {
        if (collision)
            object.collision = *collision;
        else
            object.collision.reset();
        CarContactObject(object);
    }
    // Only the rotation flags: a frozen position stays frozen.
    if (engine::Rigidbody* rigid = car->carController ? car->carController->rigidbody() : nullptr)
        rigid->SetConstraints(rigid->constraints() & ~engine::RigidbodyConstraints::FreezeRotation);
}

void CarContact::OnTriggerEnterObject(ContactObject& object) {
    PlayerControllerBase* car = controller.get();
    if (!car) return;
    // Counted before Contact(), while the object is sure to exist. Contact's result is not used
    // here, so a trigger touch on a box counts whatever it returns.
    CarContactObject(object);
    object.Contact(*car);
}

void CarContact::OnTriggerExitObject(ContactObject& object) {
    if (PlayerControllerBase* car = controller.get()) object.ContactExit(*car);
}

void CarContact::CarContactObject(ContactObject& object) {
    if (object.id == ContactObjectID::Box && controller) controller->statistics->AddValue(StatisticsId::BOXCOUNT, 1);
}

// ---- other cars ----------------------------------------------------------------------------

void CarContact::OnCarCollision(engine::VehicleController& vehicle, const engine::Collision& collision) {
    PlayerControllerBase* car = controller.get();
    // Rams are decided from the player's side only; the same collision reported by another car's
    // component ends here.
    if (!car || !car->IsPlayer() || !collision.gameObject) return;
    engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(playerTag)) {
        AutoPilot* rammed = other.GetComponent<AutoPilot>();
        if (!rammed || rammed == car) return;
        // Full nitro is tested first, so the strong-hit rule covers hits with soft nitro or none.
        // With `strongHit` at 5000, an impulse of 6000 counts if this car has the greater
        // distance; exactly 5000, or equal distances, does nothing.
        if (vehicle.nitroActive() && !vehicle.softNitro()) {
            rammed->DoTakeDamage(kRamDamage, 1, kRamTeleportDelay, kRamSlowMotion);
        } else if (collision.impulse.magnitude() > strongHit &&
                   car->statistics->distance() > rammed->statistics->distance()) {
            rammed->DoStrongContact();
        }
    } else if (vehicle.nitroActive() && other.CompareTag(cityCar)) {
        // Soft nitro is enough for a traffic car, unlike the race-car ram above.
        if (AICityCar* traffic = other.GetComponent<AICityCar>()) traffic->Explosion(kTrafficExplosionForce, 0);
    }
}

void CarContact::PushOtherCar(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    if (AutoPilot* other = collision.gameObject->GetComponent<AutoPilot>()) other->SkipDriveVerlocity(kPushHelperPause);
    // The blast is centred on this car, so the other body is pushed away from it.
    if (collision.rigidbody) collision.rigidbody->AddExplosionForce(kPushForce, transform()->position(), kPushRadius);
}

// ---- teleport --------------------------------------------------------------------------------

void CarContact::DoTeleport() {
    PlayerControllerBase* car = controller.get();
    if (DoTeleporting || !car) return;
    if (car->statistics->teleportCount() < 2) {
        DoTeleporting = false;
        GameplayController::LevelFailed();
        return;
    }
    DoTeleporting = true;
    if (!car->IsPlayer()) {
        // Cars other than the player's have no camera to wait for, so the whole teleport finishes
        // within this call.
        car->CheckAndTeleport(0, false);
        DoTeleporting = false;
        return;
    }
    engine::Ref<engine::Transform> follow, lookAt;
    if (engine::StateDrivenCamera* camera = PlayerDrivenCamera()) {
        // The targets are saved and then cleared, so the rig stops following the car during the
        // wait. They travel in the delayed call's captures, and RestoreCamera puts them back.
        follow = camera->follow;
        lookAt = camera->lookAt;
        camera->follow.reset();
        camera->lookAt.reset();
    }
    // A checked reference rather than a bare `this`, as the component may be gone when the delay
    // ends.
    engine::Ref<CarContact> self(this);
    engine::Tweens::DelayedCall(
        kTeleportCameraWait,
        [self, follow, lookAt] {
            if (self) self->RestoreCamera(follow, lookAt);
        },
        true)
        .SetTarget(gameObject());
}

void CarContact::RestoreCamera(engine::Ref<engine::Transform> follow, engine::Ref<engine::Transform> lookAt) {
    if (engine::StateDrivenCamera* camera = PlayerDrivenCamera()) {
        camera->follow = follow;
        camera->lookAt = lookAt;
    }
    if (controller) controller->CheckAndTeleport(0, false);
    // Cleared last, so a DoTeleport() raised from within CheckAndTeleport() is ignored.
    DoTeleporting = false;
}

int CarContact::ToLayer(std::int32_t mask) {
    if (mask <= 0) return -1;
    int layer = 0;
    // Each shift drops one bit until only the highest is left: 256 takes eight shifts and gives 8,
    // 1 takes none and gives 0, and 5 (bits 0 and 2) gives 2.
    for (std::uint32_t value = static_cast<std::uint32_t>(mask); value > 1; value >>= 1) ++layer;
    return layer;
}

void CarContact::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(body);
    map.Remap(triggerFeedback);
    map.Remap(collisionFeedback);
    map.Remap(controller);
}

} // namespace game
