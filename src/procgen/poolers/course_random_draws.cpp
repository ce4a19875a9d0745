#include "procgen/poolers/course_random_draws.h"

#include <string>

namespace Halbrook::ProcGen::Poolers {

void CourseRandomDraws::Seed(std::int32_t courseSeed) {
    random.InitState(Random::HashSeed(std::to_string(courseSeed) + "/" + std::string(chainName)));
}

float CourseRandomDraws::Range(float a, float b) {
    return random.Range(a, b);
}

int CourseRandomDraws::Range(int a, int b) {
    return random.Range(a, b);
}

std::int64_t CourseRandomDraws::Below(std::int64_t bound) {
    return random.Below(bound);
}

}  // namespace Halbrook::ProcGen::Poolers
