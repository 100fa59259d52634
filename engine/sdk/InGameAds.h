#pragma once
// The in-game ad service: ad surfaces inside the 3D world, drawn for the
// camera it is given, started with what the game knows of its player.
namespace engine {

class Camera;

enum class InGameAgeSegment { Unspecified, Under18, From18To24, From25To34, From35To44, From45To54, Over55 };
enum class InGameGender { Unspecified, Male, Female };

/// What the service is told about the player; the game leaves both unspecified.
struct InGameAdUser {
    InGameAgeSegment ageSegment = InGameAgeSegment::Unspecified;
    InGameGender gender = InGameGender::Unspecified;
};

class InGameAdService {
public:
    virtual ~InGameAdService() = default;
    /// The camera the placements are drawn for (may be null).
    virtual void SetMainCamera(Camera* camera) = 0;
    virtual void Initialize(const InGameAdUser& user) = 0;
};

/// Nothing behind it: the camera and the start-up are ignored.
class OfflineInGameAds : public InGameAdService {
public:
    void SetMainCamera(Camera*) override {}
    void Initialize(const InGameAdUser&) override {}
};

} // namespace engine
