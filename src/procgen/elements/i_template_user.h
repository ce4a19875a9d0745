// A component of a piece that names other templates by file name (content/templates/<name>.yaml)
// rather than by a path inside its own piece: a cannon's bullet, for one, which must not ride
// along in every copy of the piece. The piece loader loads each named template once per scene,
// as a dormant template, and hands it over before any copy of the piece is made.
#pragma once

#include <functional>
#include <string>

namespace Halbrook {
class GameObject;
}

namespace Halbrook::ProcGen::Elements {

class ITemplateUser {
  public:
    // Takes the field's name (for error messages) and the template's name; gives its root.
    using TemplateSource =
        std::function<GameObject&(const std::string& field, const std::string& name)>;

    virtual ~ITemplateUser() = default;
    // Asks `load` for each template named; throws std::invalid_argument, naming the field, when
    // a loaded template is not of the kind the field needs.
    virtual void ResolveTemplates(const TemplateSource& load) = 0;
    // How many copies of its templates it pools for each copy of its piece (a cannon's
    // bullets): they count toward the scene's budget of pooled copies.
    virtual int PooledCopies() const { return 0; }
};

}  // namespace Halbrook::ProcGen::Elements
