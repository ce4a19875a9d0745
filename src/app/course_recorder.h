// The obstacle batches laid during a headless run, in order, for the run report: each batch's
// first row, the pieces rooted in it and its merged map of cells ("." free, "P" occupied but
// passable, "T" blocked at times, "B" blocked), as the obstacle mapper built it. It listens from
// the first scene load on, and to every wiring of the course after it.
#pragma once

#include <string>
#include <vector>

namespace Halbrook {
class Engine;
class Scene;
}  // namespace Halbrook

namespace Halbrook::ProcGen::Mappers {
class NodeMap;
}

namespace Halbrook::App {

class JsonWriter;

class CourseRecorder {
  public:
    struct Piece {
        std::string name;
        int column;
        int row;
    };
    struct Batch {
        int z;
        std::vector<Piece> pieces;
        // One string per row, row 0 first, one character per column, column 0 first.
        std::vector<std::string> cells;
    };

    explicit CourseRecorder(Engine& engine);
    CourseRecorder(const CourseRecorder&) = delete;
    CourseRecorder& operator=(const CourseRecorder&) = delete;

    void Record(int startZ, const ProcGen::Mappers::NodeMap& map);
    const std::vector<Batch>& Batches() const { return batches_; }
    // The list of batches as the value of the report's "course" key.
    void WriteJson(JsonWriter& json) const;

  private:
    void OnSceneLoaded(Scene& scene);

    std::vector<Batch> batches_;
};

}  // namespace Halbrook::App
