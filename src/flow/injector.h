// The gameplay scene's composition root: when the scene is created it builds the plain objects
// of a run, wires them to one another and to the scene's components, fixes the random seed and
// starts the first level. Nothing of a run is wired anywhere else.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/not_cloned.h"

class AdManager;
class ConstMoveData;
class DynamicMoveData;
class PlayerElements;
class SpawnData;

namespace Halbrook::Player::Events {
class MoveEvents;
}
namespace Halbrook::Player::Presentation {
class ZoneLook;
}

namespace Halbrook::Score {
class ScoreCalculator;
class ScorePopup;
class ScoreUI;
}  // namespace Halbrook::Score

namespace Halbrook::ProcGen {
class ProcEvents;
}

namespace Halbrook::Flow {

class Crusher;
class DeathController;
class DeathUI;
class GameManager;
class IGameManagerUser;
class MusicDirector;
class PauseUI;
class ProcGenInjector;
class Tutorial;

class Injector : public ComponentOf<Injector> {
  public:
    static constexpr const char* kTypeName = "Injector";
    static constexpr const char* playAliveEvent = "Play_GameplayMusic";

    Injector();
    // Out of line, where the wiring's types are complete (clang destroys members in a copy
    // that throws where the copy is defined).
    Injector(const Injector& other);
    ~Injector() override;

    // Scene settings.
    ConstMoveData* constMoveData = nullptr;
    DynamicMoveData* dMoveData = nullptr;
    SpawnData* spawnData = nullptr;
    Score::ScoreUI* scoreUI = nullptr;
    // Optional: the course's look by score zone.
    Player::Presentation::ZoneLook* zoneLook = nullptr;
    // Optional: the "+45" of a coin.
    Score::ScorePopup* scorePopup = nullptr;
    DeathUI* deathUI = nullptr;
    PlayerElements* playerElements = nullptr;
    Crusher* crusher = nullptr;
    AdManager* adManager = nullptr;
    Tutorial* tutorial = nullptr;
    // The tuning overlay: given the game manager, which starts a fresh level after new values.
    IGameManagerUser* optionsController = nullptr;
    // The pause panel and its buttons; a scene without one has no pause.
    PauseUI* pauseUI = nullptr;
    // Optional: the run's music follows the score through it.
    MusicDirector* musicDirector = nullptr;
    // Empty: keep the generator's current seed (and note it here).
    std::string randomSeed;

    // Filled by BindAll; they live as long as the scene. A copy carries the scene settings only:
    // the wiring belongs to the scene it was made in.
    struct Wiring {
        // Made and destroyed where what it owns is complete, so a copy of the component made
        // anywhere needs no more than this header.
        Wiring();
        ~Wiring();
        std::unique_ptr<Player::Events::MoveEvents> moveEvents;
        std::unique_ptr<ProcGen::ProcEvents> procEvents;
        std::unique_ptr<Score::ScoreCalculator> scoreCalculator;
        // The game manager rewires the course with it after new tuning values.
        std::unique_ptr<ProcGenInjector> procGenInjector;
        std::unique_ptr<DeathController> deathController;
        std::unique_ptr<GameManager> gameManager;
    };
    NotCloned<Wiring> wiring;

    void BindAll();

    void Awake() override { BindAll(); }
    void Start() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::Flow
