// A soft dark blob on the ground under a shadow caster, for a light that casts no shadows: an
// ellipse over the caster's footprint, fully dark inside and fading out across a rim that
// widens the higher the caster stands, moved along the ground the way the light falls (so a
// wall's blob shows beside it, not only under it); the blob lightens with the caster's height
// and is gone at the light's fade height. Appended as blended overlay triangles.
#pragma once

#include <vector>

#include "platform/desktop/frame_data.h"
#include "platform/desktop/primitive_part.h"

namespace Halbrook::Desktop {

struct BlobStyle {
    Color color;  // alpha: the darkness under a caster on the ground
    float groundHeight = 0.0f;
    float fadeHeight = 3.0f;
    // How far along the ground the blob moves per metre of the caster's height.
    Vec3 lean;
};

// The lean of a light travelling in `direction`: as a shadow falls, but never more than
// `most` metres per metre (a low sun would throw the blob far from its caster).
Vec3 BlobLean(Vec3 direction, float most);

// Appends the part's blob to `out`; nothing for a part that is ground itself (its top at the
// ground or below), a plane, or one standing above the fade height.
void AppendBlobShadow(const PrimitivePart& part, const BlobStyle& style,
                      std::vector<OverlayVertex>& out);

}  // namespace Halbrook::Desktop
