// The tuning overlay of the gameplay scene: pages of numeric input fields, each named after the
// preference key it is stored under and applied from (movement constants, spawn weights, coin
// chances, obstacle and bullet values). The options button opens it and stops the game's time;
// a confirm button stores the fields, applies the stored values to their targets and starts a
// fresh level so that the course is rebuilt with them.
//
// A weight typed into the overlay takes over from that piece's score-driven curve; a
// "CurveWeightsButton" in a page's "Buttons" group forgets every stored weight, and the pieces
// follow their curves again from the next Confirm. Every obstacle of the catalogue has its
// weight field, "<piece>WeightInp" (the sixteen the tunables table names, and those of pieces
// added since, which are applied by that key too); one the overlay lacks is reported in the
// log when the overlay is set up.
//
// The obstacle templates are named by the catalogue's piece names ("train2", "armSolo", ...):
// the catalogue loads them while the scene is wired, and they are looked up before the first
// frame. The bullet template is the one the cannon template fires.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "flow/i_game_manager_user.h"
#include "platform/scene/component.h"
#include "platform/scene/field_range.h"
#include "platform/ui/number_culture.h"

class ConstMoveData;
class SpawnData;

namespace Halbrook {
class IPrefs;
}

namespace Halbrook {
class Button;
class BulletBehaviour;
class CannonBehaviour;
class ConveyorBehaviour;
class InputField;
class RoboticArmBehaviour;
class SandBehaviour;
namespace ProcGen::Elements {
class GridData;
namespace Obstacle {
class TrainBehaviour;
}
}  // namespace ProcGen::Elements
}  // namespace Halbrook

class OptionsController : public Halbrook::ComponentOf<OptionsController>,
                          public Halbrook::Flow::IGameManagerUser {
  public:
    static constexpr const char* kTypeName = "OptionsController";
    inline static const std::string noBehaviourMessage = "Ne radi behaviour";
    inline static const std::string noGridMessage = "Ne radi grid";

    struct BtnWithIndex {
        BtnWithIndex(Halbrook::Button* btn, std::int32_t index) : btn(btn), index(index) {}
        Halbrook::Button* btn;
        std::int32_t index;
    };

    // Scene settings.
    Halbrook::Button* optionsButton = nullptr;
    Halbrook::GameObject* optionsOverlay = nullptr;
    ConstMoveData* constMoveData = nullptr;
    SpawnData* spawnData = nullptr;
    // Piece names of the templates whose weights (and, for five, behaviours) are tuned.
    std::string smallWall, medWall, largeWall, train2, train4, sand, cannon, conveyor, roboticArm;
    // Piece names of seven further pieces whose weights are tuned.
    std::string armSoloData, barrageData, crossFireData, doubleCannonData, sandTunnelData,
        sandyArmData, trainStationData;

    // How the fields write and read numbers: one character each, the invariant form unless the
    // scene sets a culture of its own (decimalSeparator: ",", groupSeparator: ".").
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    void SetGameManager(Halbrook::Flow::GameManager& manager) override;

    void Start() override;
    void VisitFields(Halbrook::FieldVisitor& visitor) override;

    // A tunable's target: a float taken as stored, or a piece whose spawn weight takes the
    // stored value truncated toward zero; none when its object is missing. With the range the
    // target's component declares for it.
    struct Target {
        std::variant<std::monostate, float*, Halbrook::ProcGen::Elements::GridData*> field;
        std::optional<Halbrook::FieldRange> range;
    };

  private:
    // Where each tunable goes; none where its template is missing.
    struct Targets {
        Halbrook::BulletBehaviour* bulletBehaviour = nullptr;
        Halbrook::ProcGen::Elements::GridData *smallWallData = nullptr, *medWallData = nullptr,
                                              *largeWallData = nullptr, *train2Data = nullptr,
                                              *train4Data = nullptr, *sandData = nullptr,
                                              *cannonData = nullptr, *conveyorData = nullptr,
                                              *roboticArmData = nullptr;
        Halbrook::ProcGen::Elements::GridData *armSoloData = nullptr, *barrageData = nullptr,
                                              *crossFireData = nullptr, *doubleCannonData = nullptr,
                                              *sandTunnelData = nullptr, *sandyArmData = nullptr,
                                              *trainStationData = nullptr;
        Halbrook::ProcGen::Elements::Obstacle::TrainBehaviour* trainBehaviour = nullptr;
        Halbrook::SandBehaviour* sandBehaviour = nullptr;
        Halbrook::CannonBehaviour* cannonBehaviour = nullptr;
        Halbrook::ConveyorBehaviour* conveyorBehaviour = nullptr;
        Halbrook::RoboticArmBehaviour* roboticArmBehaviour = nullptr;
    };

    // The forty tunables, key and target, in the order they are applied.
    std::array<std::pair<const char*, Target>, 40> Tunables() const;
    void AttachEvents();
    void SetOptionValues();
    void SetInputFieldValues();
    // False when a field's text is not a number, or a number outside its target's range (the
    // field then shows why): the fields before it are stored.
    bool SetStoredValues();
    // The stored weight under `key` (truncated) in place of the piece's curve, or the piece's
    // own choice of curve or fixed weight when none is stored.
    void SetWeight(Halbrook::ProcGen::Elements::GridData& piece, const std::string& key,
                   const Halbrook::IPrefs& prefs);
    // Forgets every stored weight: the fields show 0 and the pieces follow their curves.
    void UseWeightCurves();
    static bool IsWeightKey(const std::string& key);
    static std::string WeightKeyOf(const std::string& pieceName);
    void ReportPiecesWithoutWeightField() const;
    void AddButton(Halbrook::Button* button, std::int32_t index);
    void OpenOptions();
    void ConfirmOptions();
    void OpenNext(Halbrook::Button* button);
    void OpenPrevious(Halbrook::Button* button);
    // The template of the catalogue named `pieceName`; none when no such piece was loaded.
    Halbrook::GameObject* FindTemplate(const std::string& pieceName) const;
    template <class Behaviour>
    Behaviour* GetBehaviour(Halbrook::GameObject* obstacle) const;
    Halbrook::ProcGen::Elements::GridData* GetGridData(Halbrook::GameObject* obstacle) const;
    // Every input field of every page, shown or hidden, page by page and depth first.
    std::vector<Halbrook::InputField*> InputFields() const;

    // The culture the separators give; the invariant one, with an error, when they are not one
    // distinct character each.
    Halbrook::NumberCulture ReadCulture() const;

    Targets targets;
    // Whether each tuned piece followed its curve as authored, before any stored weight.
    std::map<const Halbrook::ProcGen::Elements::GridData*, bool> authoredCurves;
    Halbrook::NumberCulture culture;
    std::vector<Halbrook::GameObject*> menus;
    std::vector<BtnWithIndex> indexedBtns;
    Halbrook::Flow::GameManager* menager = nullptr;
};
