#include "menus/options_controller.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "flow/game_manager.h"
#include "obstacles/bullet_behaviour.h"
#include "obstacles/cannon_behaviour.h"
#include "obstacles/conveyor_behaviour.h"
#include "obstacles/robotic_arm_behaviour.h"
#include "obstacles/sand_behaviour.h"
#include "obstacles/train_behaviour.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/prefs_batch.h"
#include "platform/runtime/engine.h"
#include "platform/scene/field_range_finder.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "player/const_move_data.h"
#include "procgen/elements/grid_data.h"
#include "procgen/spawn_data.h"
#include "shared/required_reference.h"

using Halbrook::Button;
using Halbrook::GameObject;
using Halbrook::InputField;
using Halbrook::Log;
using Halbrook::RequiredReference;
using Halbrook::ProcGen::Elements::GridData;

namespace {

using Target = OptionsController::Target;

template <class Owner, class Field>
Target FieldOf(Owner* owner, Field Owner::*field) {
    if (owner == nullptr) return {};
    Field* target = &(owner->*field);
    return {target, Halbrook::DeclaredRange(*owner, target)};
}

Target WeightOf(GridData* data) {
    if (data == nullptr) return {};
    return {data, GridData::kWeightRange};
}

// Throws std::invalid_argument with the one line that names key, value and range.
void CheckInRange(const std::string& key, float value, std::optional<Halbrook::FieldRange> range) {
    if (range && !range->Contains(value)) throw std::invalid_argument(range->Refusal(key, value));
}

// A stored value outside its range (stored by an older game, or written into the file by hand)
// is left out with one line: its target keeps its value.
bool StoredInRange(const Halbrook::IPrefs& prefs, const std::string& key,
                   std::optional<Halbrook::FieldRange> range) {
    if (!prefs.HasKey(key)) return true;
    try {
        CheckInRange(key, prefs.GetFloat(key), range);
        return true;
    } catch (const std::invalid_argument& refusal) {
        Log::Error(std::string("Stored tuning value left out: ") + refusal.what());
        return false;
    }
}

}  // namespace

// Keeps only a pointer, so the manager has to outlive its use here. It is needed when a confirm
// succeeds, not during Start.
void OptionsController::SetGameManager(Halbrook::Flow::GameManager& manager) {
    menager = &manager;
}

void OptionsController::Start() {
    culture = ReadCulture();
    GameObject& overlay = RequiredReference(optionsOverlay, kTypeName, "optionsOverlay");
    for (InputField* field : overlay.GetComponentsInChildren<InputField>()) {
        field->keyboard = Halbrook::KeyboardType::NumbersAndPunctuation;
    }
    targets.trainBehaviour =
        GetBehaviour<Halbrook::ProcGen::Elements::Obstacle::TrainBehaviour>(FindTemplate(train2));
    targets.sandBehaviour = GetBehaviour<Halbrook::SandBehaviour>(FindTemplate(sand));
    targets.cannonBehaviour = GetBehaviour<Halbrook::CannonBehaviour>(FindTemplate(cannon));
    targets.conveyorBehaviour = GetBehaviour<Halbrook::ConveyorBehaviour>(FindTemplate(conveyor));
    targets.roboticArmBehaviour =
        GetBehaviour<Halbrook::RoboticArmBehaviour>(FindTemplate(roboticArm));
    if (targets.cannonBehaviour != nullptr) {
        targets.bulletBehaviour = targets.cannonBehaviour->bulletModel;
    }

    targets.smallWallData = GetGridData(FindTemplate(smallWall));
    targets.medWallData = GetGridData(FindTemplate(medWall));
    targets.largeWallData = GetGridData(FindTemplate(largeWall));
    targets.train2Data = GetGridData(FindTemplate(train2));
    targets.train4Data = GetGridData(FindTemplate(train4));
    targets.sandData = GetGridData(FindTemplate(sand));
    targets.conveyorData = GetGridData(FindTemplate(conveyor));
    targets.cannonData = GetGridData(FindTemplate(cannon));
    targets.roboticArmData = GetGridData(FindTemplate(roboticArm));
    targets.armSoloData = GetGridData(FindTemplate(armSoloData));
    targets.barrageData = GetGridData(FindTemplate(barrageData));
    targets.crossFireData = GetGridData(FindTemplate(crossFireData));
    targets.doubleCannonData = GetGridData(FindTemplate(doubleCannonData));
    targets.sandTunnelData = GetGridData(FindTemplate(sandTunnelData));
    targets.sandyArmData = GetGridData(FindTemplate(sandyArmData));
    targets.trainStationData = GetGridData(FindTemplate(trainStationData));

    menus.clear();
    for (std::size_t i = 0; i < optionsOverlay->ChildCount(); ++i) {
        menus.push_back(&optionsOverlay->Child(i));
    }
    SetOptionValues();
    AttachEvents();
    ReportPiecesWithoutWeightField();
}

void OptionsController::SetOptionValues() {
    const auto tunables = Tunables();
    const Halbrook::IPrefs& prefs = GetEngine().Prefs();
    for (const auto& [key, target] : tunables) {
        if (float* const* value = std::get_if<float*>(&target.field)) {
            if (StoredInRange(prefs, key, target.range)) **value = prefs.GetFloat(key, **value);
        } else if (GridData* const* piece = std::get_if<GridData*>(&target.field)) {
            SetWeight(**piece, key, prefs);
        }
    }
    // An obstacle the table does not name (one added to the catalogue since) is tuned by the
    // key of its own weight field.
    if (spawnData == nullptr) return;
    for (GridData* piece : spawnData->templates->obstacles) {
        const std::string key = WeightKeyOf(piece->GetGameObject().Name());
        const bool named = std::any_of(tunables.begin(), tunables.end(),
                                       [&](const auto& tunable) { return key == tunable.first; });
        if (!named) SetWeight(*piece, key, prefs);
    }
}

std::array<std::pair<const char*, OptionsController::Target>, 40> OptionsController::Tunables()
    const {
    using Halbrook::BulletBehaviour;
    using Halbrook::CannonBehaviour;
    using Halbrook::ConveyorBehaviour;
    using Halbrook::RoboticArmBehaviour;
    using Halbrook::SandBehaviour;
    using Halbrook::ProcGen::Elements::Obstacle::TrainBehaviour;
    const Targets& t = targets;
    ConstMoveData* move = constMoveData;
    // In the order they are applied.
    return {{
        {"flingForceInp", FieldOf(move, &ConstMoveData::flingForce)},
        {"staminaConsumedInp", FieldOf(move, &ConstMoveData::staminaPerFling)},
        {"regenDelayInp", FieldOf(move, &ConstMoveData::staminaRegenDelay)},
        {"staminaPerSecInp", FieldOf(move, &ConstMoveData::staminaRegenPerSecond)},
        {"vectorStaminaCostInp", FieldOf(move, &ConstMoveData::vectorStaminaCost)},
        {"curveForceInp", FieldOf(move, &ConstMoveData::curveForce)},
        {"deadzoneInp", FieldOf(move, &ConstMoveData::accelerationDeadzone)},
        {"accModifierInp", FieldOf(move, &ConstMoveData::accelerationFunctionModifier)},
        {"minAccVelocityInp", FieldOf(move, &ConstMoveData::minVelocityForCurve)},
        {"smallWallWeightInp", WeightOf(t.smallWallData)},
        {"medWallWeightInp", WeightOf(t.medWallData)},
        {"largeWallWeightInp", WeightOf(t.largeWallData)},
        {"train2WeightInp", WeightOf(t.train2Data)},
        {"train4WeightInp", WeightOf(t.train4Data)},
        {"sandWeightInp", WeightOf(t.sandData)},
        {"roboticArmWeightInp", WeightOf(t.roboticArmData)},
        {"conveyorWeightInp", WeightOf(t.conveyorData)},
        {"cannonWeightInp", WeightOf(t.cannonData)},
        {"riskyCoinInp", FieldOf(spawnData, &SpawnData::coinSpawnRiskyChance)},
        {"dangerousCoinInp", FieldOf(spawnData, &SpawnData::coinSpawnDangerousChance)},
        {"criticalCoinInp", FieldOf(spawnData, &SpawnData::coinSpawnCriticalChance)},
        {"armSoloWeightInp", WeightOf(t.armSoloData)},
        {"barrageWeightInp", WeightOf(t.barrageData)},
        {"crossFireWeightInp", WeightOf(t.crossFireData)},
        {"doubleCannonWeightInp", WeightOf(t.doubleCannonData)},
        {"sandTunnelWeightInp", WeightOf(t.sandTunnelData)},
        {"sandyArmWeightInp", WeightOf(t.sandyArmData)},
        {"trainStationWeightInp", WeightOf(t.trainStationData)},
        {"bulletSpeedInp", FieldOf(t.bulletBehaviour, &BulletBehaviour::speed)},
        {"bulletLifetimeInp", FieldOf(t.bulletBehaviour, &BulletBehaviour::secondsActive)},
        {"explosionRadiusInp", FieldOf(t.bulletBehaviour, &BulletBehaviour::explosionRadius)},
        {"explosionForceInp", FieldOf(t.bulletBehaviour, &BulletBehaviour::explosionKnockback)},
        {"cannonFreqInp", FieldOf(t.cannonBehaviour, &CannonBehaviour::secondsBetweenShots)},
        {"conveyorForceInp", FieldOf(t.conveyorBehaviour, &ConveyorBehaviour::speed)},
        {"sandForceInp", FieldOf(t.sandBehaviour, &SandBehaviour::slowdownMultiplier)},
        {"roboticArmSpeedInp", FieldOf(t.roboticArmBehaviour, &RoboticArmBehaviour::speed)},
        {"roboticArmPauseTimeInp", FieldOf(t.roboticArmBehaviour, &RoboticArmBehaviour::pauseTime)},
        {"roboticArmAngleInp",
         FieldOf(t.roboticArmBehaviour, &RoboticArmBehaviour::angleAmountCheckpoint)},
        {"trainSpeedInp", FieldOf(t.trainBehaviour, &TrainBehaviour::trainSpeed)},
        {"trainStoppageInp", FieldOf(t.trainBehaviour, &TrainBehaviour::trainStoppageTime)},
    }};
}

void OptionsController::SetWeight(GridData& piece, const std::string& key,
                                  const Halbrook::IPrefs& prefs) {
    // A typed weight takes over from the piece's curve until the weights go back to the curves.
    const auto authored = authoredCurves.try_emplace(&piece, piece.usesProgressiveWeight).first;
    if (prefs.HasKey(key) && StoredInRange(prefs, key, GridData::kWeightRange)) {
        piece.weight = static_cast<int>(prefs.GetFloat(key));
        piece.usesProgressiveWeight = false;
    } else {
        piece.usesProgressiveWeight = authored->second;
    }
}

void OptionsController::UseWeightCurves() {
    Halbrook::IPrefs& prefs = GetEngine().Prefs();
    const Halbrook::PrefsBatch batch(prefs);
    for (InputField* field : InputFields()) {
        const std::string& key = field->GetGameObject().Name();
        if (!IsWeightKey(key)) continue;
        prefs.DeleteKey(key);
        field->text = "0";
    }
    SetOptionValues();
}

bool OptionsController::IsWeightKey(const std::string& key) {
    static constexpr std::string_view kSuffix = "WeightInp";
    return key.size() > kSuffix.size() && key.ends_with(kSuffix);
}

void OptionsController::ReportPiecesWithoutWeightField() const {
    if (spawnData == nullptr) return;
    std::vector<std::string> keys;
    for (InputField* field : InputFields())
        keys.push_back(field->GetGameObject().Name());
    for (GridData* piece : spawnData->templates->obstacles) {
        const std::string key = WeightKeyOf(piece->GetGameObject().Name());
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            Log::Error("OptionsController: the obstacle " + piece->GetGameObject().Name() +
                       " has no weight field " + key + " in the tuning overlay");
    }
}

std::string OptionsController::WeightKeyOf(const std::string& pieceName) {
    return pieceName + "WeightInp";
}

void OptionsController::AttachEvents() {
    RequiredReference(optionsButton, kTypeName, "optionsButton").AddListener([this] {
        OpenOptions();
    });
    const auto pageCount = static_cast<std::int32_t>(menus.size());
    for (std::int32_t i = 0; i < pageCount; ++i) {
        GameObject& page = *menus[static_cast<std::size_t>(i)];
        for (std::size_t g = 0; g < page.ChildCount(); ++g) {
            GameObject& group = page.Child(g);
            if (group.Name() != "Buttons") continue;
            for (std::size_t k = 0; k < group.ChildCount(); ++k) {
                GameObject& child = group.Child(k);
                Button* button = child.GetComponent<Button>();
                if (button == nullptr) continue;
                if (child.Name() == "PreviousButton") {
                    if (i == 0) {
                        button->interactable = false;
                    } else {
                        AddButton(button, i);
                        button->AddListener([this, button] { OpenPrevious(button); });
                    }
                } else if (child.Name() == "NextButton") {
                    if (i + 1 == pageCount) {
                        button->interactable = false;
                    } else {
                        AddButton(button, i);
                        button->AddListener([this, button] { OpenNext(button); });
                    }
                } else if (child.Name() == "ConfirmButton") {
                    button->AddListener([this] { ConfirmOptions(); });
                } else if (child.Name() == "CurveWeightsButton") {
                    button->AddListener([this] { UseWeightCurves(); });
                }
            }
        }
    }
}

void OptionsController::AddButton(Button* button, std::int32_t index) {
    indexedBtns.emplace_back(button, index);
}

// Looks up the page the button sits on by comparing pointers, hides it and shows the one after: a
// button entered with index 1 hides page 1 and shows page 2. A button without an entry does
// nothing.
void OptionsController::OpenNext(Button* button) {
    for (const BtnWithIndex& entry : indexedBtns) {
        if (entry.btn != button) continue;
        menus[static_cast<std::size_t>(entry.index)]->SetActive(false);
        menus[static_cast<std::size_t>(entry.index + 1)]->SetActive(true);
    }
}

void OptionsController::OpenPrevious(Button* button) {
    for (const BtnWithIndex& entry : indexedBtns) {
        if (entry.btn != button) continue;
        menus[static_cast<std::size_t>(entry.index)]->SetActive(false);
        menus[static_cast<std::size_t>(entry.index - 1)]->SetActive(true);
    }
}

// Refills the fields before showing them, so texts left from an earlier opening are replaced. The
// active page is not reset, so the overlay comes back on the page it was last left on.
void OptionsController::OpenOptions() {
    GetEngine().GetTime().timeScale = 0.0f;
    SetInputFieldValues();
    optionsOverlay->SetActive(true);
}

// Shows what is stored, not what is in effect: a key without a stored value appears as zero even
// when its target holds another number.
void OptionsController::SetInputFieldValues() {
    const Halbrook::IPrefs& prefs = GetEngine().Prefs();
    for (InputField* field : InputFields()) {
        field->text =
            InputField::FormatDecimal(prefs.GetFloat(field->GetGameObject().Name(), 0.0f), culture);
    }
}

// Time resumes and the overlay closes before the fields are read, so both happen even when a text
// is not a number. In that case the targets and the running level stay as they are, and the values
// already stored wait for the next time stored values are applied.
void OptionsController::ConfirmOptions() {
    GetEngine().GetTime().timeScale = 1.0f;
    optionsOverlay->SetActive(false);
    if (!SetStoredValues()) return;
    // Has to come after the storing, since it reads the preferences, and before the reset, so that
    // the new level starts from the changed templates.
    SetOptionValues();
    RequiredReference(menager, kTypeName, "menager").OptionsReset();
}

bool OptionsController::SetStoredValues() {
    Halbrook::IPrefs& prefs = GetEngine().Prefs();
    const Halbrook::PrefsBatch batch(prefs);
    const auto tunables = Tunables();
    for (InputField* field : InputFields()) {
        if (field->text == "0") continue;
        const std::string& key = field->GetGameObject().Name();
        try {
            const float value = field->ReadDecimal(culture);
            if (IsWeightKey(key)) CheckInRange(key, value, GridData::kWeightRange);
            for (const auto& [name, target] : tunables) {
                if (key == name) CheckInRange(key, value, target.range);
            }
            prefs.SetFloat(key, value);
        } catch (const std::invalid_argument& error) {
            field->problem = error.what();
            Log::Error(std::string("Tuning values not saved from here on: ") + error.what());
            return false;
        }
    }
    return true;
}

// Gathered anew on each call from the pages found in Start. The order matters to SetStoredValues,
// where it decides which fields are stored before a bad one stops the loop.
std::vector<InputField*> OptionsController::InputFields() const {
    std::vector<InputField*> fields;
    for (GameObject* page : menus) {
        for (InputField* field : page->GetComponentsInChildren<InputField>()) {
            fields.push_back(field);
        }
    }
    return fields;
}

Halbrook::NumberCulture OptionsController::ReadCulture() const {
    // Size counts bytes, so a separator that takes several bytes in UTF-8 also falls back. ","
    // with "." passes; ",," or two equal separators do not.
    if (decimalSeparator.size() != 1 || groupSeparator.size() != 1 ||
        decimalSeparator == groupSeparator) {
        Log::Error("OptionsController: the separators '" + decimalSeparator + "' and '" +
                   groupSeparator +
                   "' are not one distinct character each; numbers are read "
                   "in the invariant form");
        return {};
    }
    return {decimalSeparator[0], groupSeparator[0]};
}

// Compares names exactly and returns the first match, so of two pieces with one name only the
// earlier is tuned.
GameObject* OptionsController::FindTemplate(const std::string& pieceName) const {
    if (spawnData == nullptr) return nullptr;
    for (GridData* piece : spawnData->templates->obstacles) {
        if (piece->GetGameObject().Name() == pieceName) return &piece->GetGameObject();
    }
    return nullptr;
}

// Finds the first obstacle behaviour of any kind on the template or below it, then casts it to the
// wanted type. The definition can stay in this source file as long as its callers are here too.
template <class Behaviour>
Behaviour* OptionsController::GetBehaviour(GameObject* obstacle) const {
    Halbrook::Component* found = nullptr;
    if (obstacle != nullptr) {
        found = obstacle->GetComponentInChildren<Halbrook::ProcGen::Elements::ObsBehaviour>();
    }
    if (found == nullptr) {
        Log::Error(noBehaviourMessage);
        return nullptr;
    }
    // A behaviour of another type gives null without a log entry, unlike a missing one; the
    // tunables that depend on it are then skipped.
    return dynamic_cast<Behaviour*>(found);
}

// Looks on the object itself, not below it as GetBehaviour does. FindTemplate reaches objects
// through their grid data, so a null here in practice means that no piece has the given name.
GridData* OptionsController::GetGridData(GameObject* obstacle) const {
    GridData* data = obstacle != nullptr ? obstacle->GetComponent<GridData>() : nullptr;
    if (data == nullptr) Log::Error(noGridMessage);
    return data;
}

// The quoted names are the keys used in scene data, so renaming one means changing the scenes too.
// The game manager is absent because it arrives through SetGameManager.
void OptionsController::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("optionsButton", optionsButton);
    visitor.Ref("optionsOverlay", optionsOverlay);
    visitor.Ref("constMoveData", constMoveData);
    visitor.Ref("spawnData", spawnData);
    visitor.Field("decimalSeparator", decimalSeparator);
    visitor.Field("groupSeparator", groupSeparator);
    visitor.Field("smallWall", smallWall);
    visitor.Field("medWall", medWall);
    visitor.Field("largeWall", largeWall);
    visitor.Field("train2", train2);
    visitor.Field("train4", train4);
    visitor.Field("sand", sand);
    visitor.Field("cannon", cannon);
    visitor.Field("conveyor", conveyor);
    visitor.Field("roboticArm", roboticArm);
    visitor.Field("armSoloData", armSoloData);
    visitor.Field("barrageData", barrageData);
    visitor.Field("crossFireData", crossFireData);
    visitor.Field("doubleCannonData", doubleCannonData);
    visitor.Field("sandTunnelData", sandTunnelData);
    visitor.Field("sandyArmData", sandyArmData);
    visitor.Field("trainStationData", trainStationData);
}
