// A small streaming JSON writer for run reports: deterministic output, floats written in
// their shortest exact form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/vec3.h"

namespace Halbrook::App {

class JsonWriter {
  public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view value);
    void Number(double value);
    void Number(float value);
    void Integer(long long value);
    void Bool(bool value);
    void Vector(Vec3 value);

    const std::string& Text() const { return out_; }

  private:
    void BeforeValue();
    void AppendString(std::string_view value);

    std::string out_;
    // For each open container: whether it already holds an element.
    std::vector<bool> hasElement_;
    bool afterKey_ = false;
};

}  // namespace Halbrook::App
