// The tuning overlay in the gameplay scene as content/ builds it: opened by a click on its
// options button, typed into by text events, confirmed by its confirm button, all fed in as the
// headless runner feeds a replay.
#include "menus/options_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/crusher.h"
#include "flow/game_manager.h"
#include "obstacles/bullet_behaviour.h"
#include "obstacles/robotic_arm_behaviour.h"
#include "obstacles/sand_behaviour.h"
#include "obstacles/train_behaviour.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "player/const_move_data.h"
#include "procgen/elements/grid_data.h"
#include "procgen/spawn_data.h"
#include "scenes/gameplay_scene_rig.h"

namespace Halbrook {
namespace {

using ProcGen::Elements::GridData;
using ProcGen::Elements::Obstacle::TrainBehaviour;

// Scripts for Play(), with one event on each line. Every line ends in a newline because the
// helpers below build theirs in the same form.
constexpr const char* kOpen = "0 click OptionsButton\n";
constexpr const char* kConfirm = "0 click ConfirmButton\n";
// A straight stroke: x stays at 540 while y rises from 500 to 1100. It starts a run and, repeated,
// keeps the skater moving.
constexpr const char* kSwipe =
    "0 touch began 540 500\n"
    "2 touch moved 540 900\n"
    "4 touch ended 540 1100\n";

// The rig supplies the engine, the store and the script player. The helpers look objects up again
// at each call, so they do not hold on to something a fresh level may have replaced.
class OptionsControllerTest : public Testing::GameplaySceneRig {
  protected:
    Scene& GetScene() const { return *engine.ActiveScene(); }
    GameObject& Overlay() const { return *GetScene().Find("UI/Options/Overlay"); }
    // The overlay's direct children are taken to be its pages, in order, and ChildCount() is used
    // as the page count. Any other child placed there would upset both.
    GameObject& Page(int index) const { return Overlay().Child(static_cast<std::size_t>(index)); }
    // A field's object name is also the key its value is stored under. Fields on hidden pages are
    // found too, which ShowPageOf() relies on, and an unknown key throws since there is no field
    // to return.
    InputField& Field(const std::string& key) const {
        for (InputField* field : GetScene().FindComponents<InputField>()) {
            if (field->GetGameObject().Name() == key) return *field;
        }
        throw std::logic_error("no input field " + key);
    }
    // The template itself and not a copy in the course: tuning changes templates, and pieces
    // cloned later take over the values.
    GameObject& Template(const std::string& name) const { return *GetScene().FindTemplate(name); }
    Flow::GameState State() const { return injector->wiring->gameManager->gameState; }
    float TimeScale() { return engine.GetTime().timeScale; }

    // Turns the pages until the one holding the field `key` shows: a hidden field takes no
    // typing.
    void ShowPageOf(const std::string& key) {
        GameObject& field = Field(key).GetGameObject();
        const int pages = static_cast<int>(Overlay().ChildCount());
        for (int i = 0; i < pages && !Page(0).ActiveSelf(); ++i) {
            Play("0 click PreviousButton\n", 1);
        }
        for (int i = 0; i < pages && !field.ActiveInHierarchy(); ++i) {
            Play("0 click NextButton\n", 1);
        }
        ASSERT_TRUE(field.ActiveInHierarchy()) << key;
    }
    // Opens the overlay, types each (field, text) and confirms, a frame for each step.
    void Tune(const std::vector<std::pair<std::string, std::string>>& typed) {
        Play(kOpen, 1);
        for (const auto& [key, text] : typed) {
            ShowPageOf(key);
            Play("0 text " + key + " " + text + "\n", 1);
            // Typing replaces the text that was there: "12" typed over "0" must read "12", not
            // "012".
            EXPECT_EQ(Field(key).text, text);
        }
        Play(kConfirm, 1);
    }
    // Live means active in the hierarchy, and the name of the root object tells which piece a
    // train belongs to. A piece can hold several trains, hence the list.
    std::vector<TrainBehaviour*> LiveTrainsOf(const std::string& piece) const {
        std::vector<TrainBehaviour*> trains;
        for (TrainBehaviour* train : GetScene().FindComponents<TrainBehaviour>()) {
            GameObject& object = train->GetGameObject();
            if (object.ActiveInHierarchy() && object.Root()->Name() == piece) {
                trains.push_back(train);
            }
        }
        return trains;
    }
};

TEST_F(OptionsControllerTest, AFreshInstallShowsZeroEverywhereAndConfirmingOnlyStartsAFreshLevel) {
    Load(std::string("tuning"));
    const ConstMoveData before = *injector->constMoveData;
    const float trainSpeed =
        Template("train2").GetComponentInChildren<TrainBehaviour>()->trainSpeed;
    Play(kSwipe, 30);
    ASSERT_EQ(State(), Flow::GameState::Running);

    Play(kOpen, 1);
    EXPECT_TRUE(Overlay().ActiveSelf());
    int fields = 0;
    for (InputField* field : GetScene().FindComponents<InputField>()) {
        EXPECT_EQ(field->text, "0") << field->GetGameObject().Name();
        EXPECT_EQ(field->keyboard, KeyboardType::NumbersAndPunctuation);
        ++fields;
    }
    // The forty tunables and the weights of the edge wall and the two kinds of posts,
    // obstacles added since.
    EXPECT_EQ(fields, 43);

    Play(kConfirm, 1);
    EXPECT_FALSE(Overlay().ActiveSelf());
    EXPECT_EQ(State(), Flow::GameState::Start);
    for (InputField* field : GetScene().FindComponents<InputField>()) {
        EXPECT_FALSE(prefs.HasKey(field->GetGameObject().Name()));
    }
    EXPECT_EQ(injector->constMoveData->flingForce, before.flingForce);
    EXPECT_EQ(injector->constMoveData->curveForce, before.curveForce);
    EXPECT_EQ(Template("train2").GetComponentInChildren<TrainBehaviour>()->trainSpeed, trainSpeed);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(OptionsControllerTest, TwelveInTrainSpeedRunsTheFreshLevelsTwoCarTrainsAtTwelve) {
    Load(std::string("tuning"));
    // A heavy two-car train weight, so that the fresh level lays one within its first metres
    // whatever the first zone's walls.
    Tune({{"trainSpeedInp", "12"}, {"train2WeightInp", "50"}});
    EXPECT_EQ(prefs.GetFloat("trainSpeedInp"), 12.0f);
    EXPECT_EQ(Template("train2").GetComponentInChildren<TrainBehaviour>()->trainSpeed, 12.0f);

    // The fresh level's trains were cloned from the tuned template: the fastest step of each
    // carriage over a few seconds is 12 m/s.
    // Skate on until the course lays a two-car train.
    for (int swipe = 0; swipe < 40 && LiveTrainsOf("train2").empty(); ++swipe)
        Play(kSwipe, 30);
    const std::vector<TrainBehaviour*> trains = LiveTrainsOf("train2");
    ASSERT_FALSE(trains.empty());
    for (TrainBehaviour* train : trains) {
        EXPECT_EQ(train->trainSpeed, 12.0f);
        float fastest = 0.0f;
        float last = train->train->GetTransform().LocalPosition().x;
        Play("", 240, kFrame, [&] {
            const float now = train->train->GetTransform().LocalPosition().x;
            fastest = std::max(fastest, std::abs(now - last) / kFrame);
            last = now;
        });
        EXPECT_NEAR(fastest, 12.0f, 0.01f);
    }
    // The four-car train keeps its own speed.
    for (TrainBehaviour* train : LiveTrainsOf("train4"))
        EXPECT_NE(train->trainSpeed, 12.0f);

    Play(kOpen, 1);
    EXPECT_EQ(Field("trainSpeedInp").text, "12");
}

struct TypedCase {
    const char* name;
    std::string storedBefore;  // typed and confirmed first; empty: nothing
    std::string typed;
    float stored;
    // The marker also selects the field: with -999 the text goes into flingForceInp, otherwise
    // into train2WeightInp. A weight of -999 itself therefore cannot be a case.
    int weightApplied;  // train2's weight afterwards; -999: not a weight case
};

class TypedValueTest : public OptionsControllerTest,
                       public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedValueTest, StoresAndAppliesWhatWasTyped) {
    const TypedCase& c = GetParam();
    Load(std::string("tuning"));
    const std::string key = c.weightApplied == -999 ? "flingForceInp" : "train2WeightInp";
    // The earlier value goes through the overlay, as a user's would, so the second round starts
    // from a field that shows it.
    if (!c.storedBefore.empty()) Tune({{key, c.storedBefore}});
    Tune({{key, c.typed}});
    ASSERT_TRUE(prefs.HasKey(key));
    EXPECT_EQ(prefs.GetFloat(key), c.stored);
    if (c.weightApplied == -999) {
        EXPECT_EQ(injector->constMoveData->flingForce, c.stored);
    } else {
        EXPECT_EQ(Template("train2").GetComponent<GridData>()->weight, c.weightApplied);
    }
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedValueTest,
    ::testing::Values(TypedCase{"ZeroIsSkippedAndTheStoredValueStays", "3", "0", 3.0f, -999},
                      TypedCase{"ZeroPointZeroStoresZero", "3", "0.0", 0.0f, -999},
                      TypedCase{"DoubleZeroStoresZero", "3", "00", 0.0f, -999},
                      TypedCase{"AWeightIsTruncated", "", "2.9", 2.9f, 2},
                      TypedCase{"TheHighestWeightIsTaken", "", "1000", 1000.0f, 1000},
                      TypedCase{"GroupSeparatorsAndExponent", "", "1,250.5e-3", 1.2505f, -999}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsControllerTest, AFieldOutsideTheFortyKeysIsStoredButAppliedNowhere) {
    Load(std::string("tuning"));
    // Added under the first page, so the field shows and can be typed into like the others. Saving
    // picks it up from the scene, but no tunable belongs to its key.
    GameObject& stray = GetScene().CreateObject("strayInp", &Page(0));
    stray.AddComponent<InputField>();
    // Copied before tuning; the reference taken afterwards reads the same object's present values.
    const ConstMoveData move = *injector->constMoveData;
    Tune({{"strayInp", "7"}});
    EXPECT_EQ(prefs.GetFloat("strayInp"), 7.0f);
    const ConstMoveData& now = *injector->constMoveData;
    EXPECT_EQ(now.flingForce, move.flingForce);
    EXPECT_EQ(now.staminaPerFling, move.staminaPerFling);
    EXPECT_EQ(now.minVelocityForCurve, move.minVelocityForCurve);
    EXPECT_EQ(State(), Flow::GameState::Start);
}

TEST_F(OptionsControllerTest, PagesTurnOnlyWhereThereIsAPageToTurnTo) {
    Load(std::string("tuning"));
    const int pages = static_cast<int>(Overlay().ChildCount());
    // With three or more pages, the last but one is not the first, so reopening there cannot be
    // mistaken for a return to page 0.
    ASSERT_GE(pages, 3);
    // Lists the index of every active page, so comparing with a single index also proves that the
    // other pages are hidden.
    auto shown = [&] {
        std::vector<int> active;
        for (int i = 0; i < pages; ++i) {
            if (Page(i).ActiveSelf()) active.push_back(i);
        }
        return active;
    };
    Play(kOpen, 1);
    EXPECT_EQ(shown(), std::vector<int>{0});
    Play("0 click PreviousButton\n", 1);
    EXPECT_EQ(shown(), std::vector<int>{0});
    for (int i = 1; i < pages; ++i) {
        Play("0 click NextButton\n", 1);
        EXPECT_EQ(shown(), std::vector<int>{i});
    }
    // One more Next on the last page must leave it showing. With three pages the sequence is 0, 1,
    // 2, 2 and then 1 after Previous.
    Play("0 click NextButton\n", 1);
    EXPECT_EQ(shown(), std::vector<int>{pages - 1});
    Play("0 click PreviousButton\n", 1);
    EXPECT_EQ(shown(), std::vector<int>{pages - 2});
    // The overlay opens again on the page it was closed on.
    Play(kConfirm, 1);
    Play(kOpen, 1);
    EXPECT_EQ(shown(), std::vector<int>{pages - 2});
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(OptionsControllerTest, WhileOpenTheCourseAndTheCrusherStandStill) {
    Load(std::string("tuning"));
    // The argument carries only its type, so callers pass a null pointer to choose the component.
    // Inactive objects are left out.
    auto live = [&]<class T>(T*) {
        std::vector<T*> found;
        for (T* component : GetScene().template FindComponents<T>()) {
            if (component->GetGameObject().ActiveInHierarchy()) found.push_back(component);
        }
        return found;
    };
    // A train, an arm and a cannon of their own, set going beside the course.
    for (const char* piece : {"train2", "roboticArm", "cannon"}) {
        GetScene().Instantiate(Template(piece)).GetTransform().SetPosition({-30, 0, 10});
    }
    Play(kSwipe, 200);
    // Trains, bullets and the crusher are compared by position, arms by the rotation of their
    // hook. The lists also differ in length when a bullet appears or goes, which counts as a
    // change.
    auto snapshot = [&] {
        std::vector<Vec3> positions;
        std::vector<Quat> rotations;
        for (TrainBehaviour* train : live(static_cast<TrainBehaviour*>(nullptr)))
            positions.push_back(train->train->GetTransform().Position());
        for (BulletBehaviour* bullet : live(static_cast<BulletBehaviour*>(nullptr)))
            positions.push_back(bullet->GetGameObject().GetTransform().Position());
        for (RoboticArmBehaviour* arm : live(static_cast<RoboticArmBehaviour*>(nullptr)))
            rotations.push_back(arm->craneHook->GetTransform().Rotation());
        positions.push_back(injector->crusher->GetGameObject().GetTransform().Position());
        return std::pair{positions, rotations};
    };
    // Without these three checks a kind that is absent would leave its list empty, and the later
    // comparisons would say nothing about it.
    ASSERT_FALSE(live(static_cast<TrainBehaviour*>(nullptr)).empty());
    ASSERT_FALSE(live(static_cast<RoboticArmBehaviour*>(nullptr)).empty());
    ASSERT_FALSE(live(static_cast<BulletBehaviour*>(nullptr)).empty());
    // Left alone, they move: an arm stands a second at each stop.
    const auto before = snapshot();
    Wait(150);
    // Positions and rotations are checked apart, so moving trains cannot hide an arm that stands
    // still.
    EXPECT_NE(snapshot().first, before.first);
    EXPECT_NE(snapshot().second, before.second);

    Play(kOpen, 1);
    EXPECT_EQ(TimeScale(), 0.0f);
    const auto still = snapshot();
    Wait(300);
    // Exact equality is intended: with the time scale at 0 nothing may drift, even over 300
    // frames.
    EXPECT_EQ(snapshot(), still);
    Play(kConfirm, 1);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(OptionsControllerTest, TextThatIsNotANumberStopsTheSavingThere) {
    Load(std::string("tuning"));
    Play(kSwipe, 30);
    // flingForceInp comes before curveForceInp, which comes before trainSpeedInp.
    Tune({{"flingForceInp", "2"}, {"curveForceInp", "1.2.3"}, {"trainSpeedInp", "9"}});
    // Fields are saved one after another, and what was stored before the bad text is kept. The 2
    // stays in the store even though it is not applied in this run.
    EXPECT_EQ(prefs.GetFloat("flingForceInp"), 2.0f);
    EXPECT_FALSE(prefs.HasKey("curveForceInp"));
    EXPECT_FALSE(prefs.HasKey("trainSpeedInp"));
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("curveForceInp"), std::string::npos) << Log::Errors()[0];
    // Nothing was applied and the run goes on, the overlay closed.
    EXPECT_NE(injector->constMoveData->flingForce, 2.0f);
    EXPECT_EQ(State(), Flow::GameState::Running);
    EXPECT_FALSE(Overlay().ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0f);
}

// A typed value outside its field's declared range is refused as text that is not a number is:
// one line naming the key, the value and the range, shown on the field, and nothing from that
// field on is stored or reaches the game.
struct OutOfRangeCase {
    const char* name;
    const char* key;
    const char* typed;
    const char* line;
};

class OutOfRangeTest : public OptionsControllerTest,
                       public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(OutOfRangeTest, IsRefusedOnTheFieldWithItsRange) {
    const OutOfRangeCase& c = GetParam();
    Load(std::string("tuning"));
    const ConstMoveData move = *injector->constMoveData;
    const int weight = Template("train2").GetComponent<GridData>()->weight;
    Tune({{c.key, c.typed}});
    EXPECT_FALSE(prefs.HasKey(c.key));
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find(c.line), std::string::npos) << Log::Errors()[0];
    EXPECT_EQ(Field(c.key).problem, c.line);
    EXPECT_EQ(injector->constMoveData->flingForce, move.flingForce);
    EXPECT_EQ(injector->constMoveData->staminaPerFling, move.staminaPerFling);
    EXPECT_EQ(Template("train2").GetComponent<GridData>()->weight, weight);
    // The next edit of the field takes the problem away.
    Play(kOpen, 1);
    ShowPageOf(c.key);
    Play(std::string("0 text ") + c.key + " 1\n", 1);
    EXPECT_TRUE(Field(c.key).problem.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfRangeTest,
    ::testing::Values(OutOfRangeCase{"AHugeWeightWouldOverflowThePool", "train2WeightInp", "1e9",
                                     "train2WeightInp = 1e+09 is outside its range 0 to 1000"},
                      OutOfRangeCase{"AWeightBeyondAnInt", "train2WeightInp", "3e9",
                                     "train2WeightInp = 3e+09 is outside its range 0 to 1000"},
                      OutOfRangeCase{"ANegativeWeight", "train2WeightInp", "-1.5",
                                     "train2WeightInp = -1.5 is outside its range 0 to 1000"},
                      OutOfRangeCase{"AFlingThatThrowsTheSkaterAway", "flingForceInp", "1e30",
                                     "flingForceInp = 1e+30 is outside its range 0 to 3"},
                      OutOfRangeCase{"SandThatThrowsTheSkaterBack", "sandForceInp", "120",
                                     "sandForceInp = 120 is outside its range 0 to 20"},
                      OutOfRangeCase{"AnArmThatNeverStops", "roboticArmAngleInp", "-5",
                                     "roboticArmAngleInp = -5 is outside its range 1 to 360"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsControllerTest, AStoredValueOutsideItsRangeIsLeftOutAtSceneStart) {
    prefs.SetFloat("sandForceInp", 1e30f);
    prefs.SetFloat("flingForceInp", 1.5f);
    Load(std::string("tuning"));
    Wait(1);
    const float sand = Template("sand").GetComponentInChildren<SandBehaviour>()->slowdownMultiplier;
    EXPECT_LE(sand, 20.0f);
    EXPECT_EQ(injector->constMoveData->flingForce, 1.5f);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("sandForceInp = 1e+30 is outside its range 0 to 20"),
              std::string::npos)
        << Log::Errors()[0];
    Log::Clear();
}

TEST_F(OptionsControllerTest, StoredValuesOfMovementAndWeightsActAtSceneStart) {
    // Written before the load, since the test is about values that are there when the scene
    // starts; the overlay is never opened. The weight 4.7 is cut to 4, as it is when typed.
    prefs.SetFloat("flingForceInp", 1.5f);
    prefs.SetFloat("smallWallWeightInp", 4.7f);
    Load(std::string("tuning"));
    Wait(1);
    EXPECT_EQ(injector->constMoveData->flingForce, 1.5f);
    EXPECT_EQ(Template("smallWall").GetComponent<GridData>()->weight, 4);
}

TEST_F(OptionsControllerTest, AMissingTemplateIsLoggedAndItsTunablesSkipped) {
    Load(std::string("tuning"));
    // Changed between the load and the first frame, where the stored values are applied. The two
    // messages come from the two things looked up on the template: its behaviour and its grid
    // data.
    GetScene().FindComponent<OptionsController>()->train2 = "noSuchPiece";
    Wait(1);
    EXPECT_EQ(Log::Errors(), (std::vector<std::string>{"Ne radi behaviour", "Ne radi grid"}));
    Log::Clear();
    const float speed = Template("train2").GetComponentInChildren<TrainBehaviour>()->trainSpeed;
    Tune({{"trainSpeedInp", "12"}, {"train2WeightInp", "5"}, {"flingForceInp", "2"}});
    // Saving does not depend on the template, so the value is stored although it cannot be
    // applied. The real train2 keeps its own speed and weight, and tunables that do not need the
    // template still take effect.
    EXPECT_EQ(prefs.GetFloat("trainSpeedInp"), 12.0f);
    EXPECT_EQ(Template("train2").GetComponentInChildren<TrainBehaviour>()->trainSpeed, speed);
    EXPECT_NE(Template("train2").GetComponent<GridData>()->weight, 5);
    EXPECT_EQ(injector->constMoveData->flingForce, 2.0f);
}

TEST_F(OptionsControllerTest, AStoredWeightTakesOverFromTheCurveUntilTheCurvesComeBack) {
    prefs.SetFloat("smallWallWeightInp", 0.0f);
    Load(std::string("tuning"));
    Wait(1);
    GridData& smallWall = *Template("smallWall").GetComponent<GridData>();
    GridData& medWall = *Template("medWall").GetComponent<GridData>();
    EXPECT_FALSE(smallWall.usesProgressiveWeight);
    EXPECT_EQ(smallWall.GetWeight(), 0);
    EXPECT_TRUE(medWall.usesProgressiveWeight) << "a piece without a stored weight keeps its curve";

    Tune({{"medWallWeightInp", "7"}});
    EXPECT_FALSE(medWall.usesProgressiveWeight);
    EXPECT_EQ(medWall.GetWeight(), 7 * ProcGen::Elements::kSpawnWeightUnit);

    Play(kOpen, 1);
    ShowPageOf("smallWallWeightInp");
    Play("0 click CurveWeightsButton\n", 1);
    EXPECT_EQ(Field("smallWallWeightInp").text, "0");
    EXPECT_EQ(Field("medWallWeightInp").text, "0");
    Play(kConfirm, 1);
    EXPECT_FALSE(prefs.HasKey("smallWallWeightInp"));
    EXPECT_FALSE(prefs.HasKey("medWallWeightInp"));
    EXPECT_TRUE(smallWall.usesProgressiveWeight);
    EXPECT_TRUE(medWall.usesProgressiveWeight);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(OptionsControllerTest, AnObstacleOfTheCatalogueWithoutAWeightFieldIsReported) {
    Load(std::string("tuning"));
    // Every shipped obstacle has its field (the fresh install above logs nothing); one taken
    // away is named.
    Field("cannonWeightInp").GetGameObject().SetName("cannonWeight");
    Wait(1);
    EXPECT_EQ(Log::Errors(),
              std::vector<std::string>{"OptionsController: the obstacle cannon has no weight field "
                                       "cannonWeightInp in the tuning overlay"});
}

TEST_F(OptionsControllerTest, ConfirmingReleasesTheCourseItReplaces) {
    Load(std::string("tuning"));
    Play(kSwipe, 60);
    Play(kOpen, 1);
    Play(kConfirm, 2);
    const std::size_t roots = GetScene().RootCount();
    for (int i = 0; i < 5; ++i) {
        Play(kOpen, 1);
        Play(kConfirm, 2);
        Play(kSwipe, 60);
    }
    // Every piece copy, bullet and coin of the old wiring has left the scene.
    EXPECT_EQ(GetScene().RootCount(), roots);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(OptionsControllerTest, ADecimalCommaCultureReadsAndShowsCommas) {
    Load(std::string("tuning"));
    OptionsController& controller = *GetScene().FindComponent<OptionsController>();
    controller.decimalSeparator = ",";
    controller.groupSeparator = ".";
    Tune({{"explosionForceInp", "1.002,5"}, {"curveForceInp", "2.5"}});
    EXPECT_EQ(prefs.GetFloat("explosionForceInp"), 1002.5f);
    // The point groups digits in this culture.
    EXPECT_EQ(prefs.GetFloat("curveForceInp"), 25.0f);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    Play(kOpen, 1);
    EXPECT_EQ(Field("explosionForceInp").text, "1002,5");
}

}  // namespace
}  // namespace Halbrook
