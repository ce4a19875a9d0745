// A small engine with one scene built by the test, for tests that drive real objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"

namespace Halbrook::Testing {

// A component that writes every callback it receives into a shared journal.
class JournalComponent : public ComponentOf<JournalComponent> {
  public:
    static constexpr const char* kTypeName = "JournalComponent";

    JournalComponent(std::vector<std::string>* journalToWrite, std::string name)
        : journal(journalToWrite), label(std::move(name)) {}

    std::vector<std::string>* journal = nullptr;
    std::string label;
    GameObject* target = nullptr;
    JournalComponent* peer = nullptr;
    std::function<void()> onStart;
    std::function<void()> onUpdate;

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override {
        Write("Start");
        if (onStart) onStart();
    }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override {
        Write("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void VisitFields(FieldVisitor& visitor) override {
        visitor.Field("label", label);
        visitor.Ref("target", target);
        visitor.Ref("peer", peer);
    }

  private:
    void Write(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

}  // namespace Halbrook::Testing
