/*
 * Moves or colours the vertices that a brush sample has found, one symmetry copy after another.
 * The constructor reduces the stroke's parameters to signed and unsigned strengths; for each
 * sample, applySample builds a Copy per list through copyOf and runs vertex() on its entries, with
 * a second pass for automatic smoothing. vertex() weighs the entry by falloff, brush alpha and
 * mask, paints or applies the row chosen by the tool number, and writes back into the arrays of
 * p_. Long lists may be split over threads, except where a row reads neighbours that the same loop
 * changes.
 */
#include "sculpt/BrushKernel.h"

#include "platform/base/Mathf.h"
#include "platform/base/Vector2.h"
#include "sculpt/SculptArena.h"
#include "sculpt/SculptIndex.h"
#include "ui/CurveSnapshot.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <cmath>

namespace morvane {

namespace {

constexpr std::size_t kParallelList = 4096;  // list entries from which a list is split

bool dragKind(int t, bool drag_scale) { return t == 20 || t == 22 || drag_scale; }

// Without a curve the weight passes through unchanged, a linear falloff.
float evaluate(const std::shared_ptr<const CurveSnapshot>& curve, float t) { return curve ? curve->Eval(t) : t; }

}  // namespace

// What one symmetry copy of a sample has in common for all its vertices, worked out once by copyOf
// so that vertex() only reads it, even from several threads. Fields marked with a row are set for
// that tool only.
struct BrushKernel::Copy {
    int c = 0;
    float r = 0.0f;
    float a = 0.0f;
    float lenA = 0.0f;  // a as an offset, scaled with the radius
    float lenK = 0.0f;  // K as an offset, scaled with the radius
    float rho = 1.0f;   // radius / reference radius, at most 1
    Vector3 planeN;     // rows 5 and 6: the anchor's normal
    Vector3 n;
    Vector3 P;
    Vector3 B;
    float sigma = 1.0f;
    float alpha = 0.0f;  // radial angle of the copy, degrees
    Vector3 e;           // stroke direction
    float ee = 0.0f;     // |e|^2
    Vector3 eUnit;
    bool turnAlpha = false;
    Quaternion turn;
    Vector3 grab;    // row 3: the copy's drag times strength_real
    Vector3 nUnit;   // row 4
    float A = 0.0f;  // row 4
    float twist = 0.0f;  // row 9: sign times twist distance
    Vector3 snake;   // row 11: the copy's snake-hook move times strength_real
    Quaternion stampQ;
    Quaternion stampInverse;
};

BrushKernel::BrushKernel(const Sculpting_findverts::Params& params, Worker worker, bool parallel)
    : p_(params), worker_(worker), parallel_(parallel), t_(params.currentTool) {
    const Vector3 drag = params.inputPosition - params.firsthit_position;
    touchDistance_ = drag.magnitude();
    // A drag of 0.2 at a zoomscale2 of 1 gives 2, which doubles the radius.
    if (dragKind(t_, params.drag_scale)) D_ = 10.0f * touchDistance_ / params.zoomscale2;
    L_ = params.strength * params.strength_multiplier;
    if (t_ != 5 && t_ != 6 && t_ != 18 && t_ != 19) L_ *= D_;
    // Without isInvert the sign is negative: with L_ at 0.5, k_ is -0.05 and K_ is 0.05. The rows
    // in vertex() rely on this and take a below 0 as the tool's normal direction.
    s_ = params.isInvert ? 1.0f : -1.0f;
    k_ = s_ * L_ / 10.0f;
    K_ = std::fabs(k_);
    const Vector3 scale = params.hitTransformScale;
    scaled_ = !(scale.x == 1.0f && scale.y == 1.0f && scale.z == 1.0f);
    passes_ = !params.smoothing && params.auto_smooth > 0.0f ? 2 : 1;
    hasOld_ = params.oldverts.size() == params.vertices.size();
    beta_ = Sculpting_findverts::angle360(Vector3::up, drag, Vector3::right);
    falloff_ = params.bezier_falloff;
    profile_ = params.ac;
    if (t_ == 5 || t_ == 6) anchor_.assign(params.BrushSculptNormal.begin(), params.BrushSculptNormal.end());
}

float BrushKernel::radius(const Sculpter::stroke& sample) const {
    return dragKind(t_, p_.drag_scale) ? D_ * sample.br_size : sample.br_size;
}

// Copy 0 is the brush itself. With radial_count 4, copy 1 is turned by 90 degrees; in mirror mode,
// selectedSymmetry 0 turns (1,2,3) into (-1,2,3).
Vector3 BrushKernel::copyTransform(Vector3 v, int c) const {
    if (c == 0) return v;
    if (p_.is_radial) {
        const float alpha = 360.0f / float(p_.radial_count) * float(c);
        return Quaternion::Euler(p_.symetryDirs[p_.selectedSymmetry] * alpha) * v;
    }
    v[p_.selectedSymmetry] = -v[p_.selectedSymmetry];
    return v;
}

BrushKernel::Copy BrushKernel::copyOf(const Sculpter::stroke& sample, int c, Vector3 n) const {
    Copy copy;
    copy.c = c;
    copy.r = radius(sample);
    copy.a = k_ * sample.pressure;
    copy.n = n;
    copy.P = sample.brushPosition[c];
    // A brush of half the reference radius gives 0.5 and halves the offsets below; at or above the
    // reference radius they stay whole.
    copy.rho = std::min(copy.r / kReferenceRadius, 1.0f);
    copy.lenA = copy.a * copy.rho;
    copy.lenK = K_ * copy.rho;
    if (t_ == 5 || t_ == 6) {
        copy.B = p_.BrushSculptPosition[c];
        copy.planeN = std::size_t(c) < anchor_.size() && anchor_[c] != Vector3::zero ? anchor_[c] : n;
    }
    copy.sigma = c == 0 ? 1.0f : -1.0f;
    if (p_.is_radial) copy.alpha = 360.0f / float(p_.radial_count) * float(c);
    copy.e = sample.brush_dir[c];
    copy.ee = copy.e.sqrMagnitude();
    copy.eUnit = copy.e.normalized();
    // A mirrored copy turns the other way, a radial one adds its own place on the circle.
    const float turnAngle = p_.is_radial ? copy.alpha + beta_ : copy.sigma * beta_;
    copy.turnAlpha = t_ == 4 || t_ == 22 || p_.drag_scale;
    if (copy.turnAlpha) copy.turn = Quaternion::AngleAxis(turnAngle, Vector3::forward);
    if (t_ == 3) {
        const Vector3 g = (Quaternion::Inverse(p_.hitTransformRot) *
                           (p_.mainCamRot * (p_.inputPosition - p_.firsthit_position))) *
                          p_.zoomscale;
        copy.grab = copyTransform(g, c) * p_.strength_real;
    }
    if (t_ == 4) {
        copy.nUnit = n.normalized();
        copy.A = K_ * p_.zoomscale * touchDistance_ * 2.0f;
    }
    if (t_ == 9) {
        const Vector3 drag = p_.inputPosition - p_.firsthit_position;
        // A drag of (-3,4) has length 5, so copy 0 twists by -5 and its mirror image by 5.
        float tau = Vector2(drag.x, drag.y).magnitude();
        if (c > 0 && !p_.is_radial) tau = -tau;
        copy.twist = (drag.x >= 0.0f ? 1.0f : -1.0f) * tau;
    }
    if (t_ == 11) copy.snake = copyTransform(p_.screenPoint - p_.screenPoint_last, c) * p_.strength_real;
    if (t_ == 20) {
        copy.stampQ = Quaternion::FromToRotation(Vector3::up, -n) * Quaternion::AngleAxis(turnAngle, Vector3::up);
        copy.stampInverse = Quaternion::Inverse(copy.stampQ);
    }
    return copy;
}

// Each list belongs to one symmetry copy, and normals and the sample's positions must hold an
// entry for each. Lists are handled in order, so a vertex found by two copies is changed twice,
// the second time from the first result.
void BrushKernel::applySample(const Sculpter::stroke& sample, std::span<const std::vector<FoundVertex>> lists,
                              std::span<const Vector3> normals) {
    const bool neighbourRows = p_.smoothing || t_ == 17 || (!p_.masking && t_ == 27);
    if (t_ == 5 || t_ == 6) {
        // The first normal found at the stroke's anchor fixes the plane of each copy.
        if (anchor_.size() < lists.size()) anchor_.resize(lists.size(), Vector3::zero);
        for (std::size_t c = 0; c < lists.size(); ++c)
            if (anchor_[c] == Vector3::zero && normals[c] != Vector3::zero) {
                // Only a zero entry is filled, so later samples cannot tilt a plane that the
                // stroke has already fixed.
                anchor_[c] = normals[c];
                anchorMeasured_ = true;
            }
    }
    for (std::size_t c = 0; c < lists.size(); ++c) {
        const std::vector<FoundVertex>& list = lists[c];
        if (list.empty()) continue;
        const Copy copy = copyOf(sample, int(c), normals[c]);
        const bool rowKernel = !p_.painting && !p_.smoothing && t_ != 17 && !p_.masking;
        if (t_ == 11 && rowKernel) delta_ = p_.screenPoint - p_.screenPoint_last;
        for (int pass = 0; pass < passes_; ++pass) {
            // These rows read positions or colours of neighbours that the same loop changes. Split
            // over threads they would race, and the result would depend on timing; in list order
            // each vertex sees the finished work on the earlier ones.
            const bool ordered = !p_.painting && (pass == 1 || neighbourRows);
            if (!parallel_ || ordered || list.size() < kParallelList) {
                for (const FoundVertex& entry : list) vertex(copy, entry, pass);
                continue;
            }
            SculptArena::get().execute([&] {
                // Splitting requires that a list names each vertex once, as vertex() writes its
                // entry without a lock.
                tbb::parallel_for(tbb::blocked_range<std::size_t>(0, list.size(), 1024), [&](const auto& r) {
                    for (std::size_t j = r.begin(); j != r.end(); ++j) vertex(copy, list[j], pass);
                });
            });
        }
    }
}

template <class Visit>
void BrushKernel::forEachNeighbourCorner(std::uint32_t i, Visit&& visit) const {
    const std::span<const std::uint32_t> tris = p_.triangles;
    auto corners = [&](std::size_t start) {
        if (start + 2 >= tris.size()) return;  // an empty or stale entry
        for (std::size_t k = 0; k < 3; ++k)
            if (tris[start + k] != i) visit(tris[start + k]);
    };
    // Every triangle around the vertex, in triangle order. The neighbour table lists the first
    // six of them only, so a vertex of higher valence (common after a remesh or a reduction)
    // would drift toward the listed side and turn triangles over; the index lists them all.
    if (p_.index && i < p_.index->adjacency().vertexCount()) {
        for (const std::uint32_t f : p_.index->adjacency().faces(i)) corners(std::size_t(f) * 3);
        return;
    }
    const auto& nears = *p_.nears;
    const int incident = std::min(nears.count[i], ObjectsManager::Objects::VerticesNeighbors::kColumns);
    for (int j = 0; j < incident; ++j)
        if (nears.indexs[i][j] >= 0) corners(std::size_t(nears.indexs[i][j]));
}

// own is expected in the scaled frame, so neighbours are scaled to match. A neighbour counts once
// for each shared triangle: a closed ring of 6 triangles gives 12 visits plus the vertex itself,
// so the sum is divided by 13.
Vector3 BrushKernel::neighbourAverage(std::uint32_t i, Vector3 own) const {
    const std::size_t n = p_.vertices.size();
    Vector3 sum = own;
    int count = 1;
    forEachNeighbourCorner(i, [&](std::uint32_t w) {
        if (w >= n) return;
        const Vector3 q = p_.vertices[w];
        sum += scaled_ ? Vector3::Scale(q, p_.hitTransformScale) : q;
        ++count;
    });
    return sum / float(count);
}

void BrushKernel::blurColour(std::uint32_t i, float L) const {
    Color& own = p_.meshColors[i];
    // Fixed before the loop, because own.a is itself blended there.
    const float q = Mathf::Clamp01(L * own.a * 0.5f);
    forEachNeighbourCorner(i, [&](std::uint32_t w) {
        if (w >= p_.meshColors.size()) return;
        const Color nb = p_.meshColors[w];
        own.r += q * (nb.r - own.r);
        own.g += q * (nb.g - own.g);
        own.b += q * (nb.b - own.b);
        own.a += q * (nb.a - own.a);
    });
}

void BrushKernel::stamp(const Copy& copy, std::uint32_t i, float m, Vector3& v, Vector3& old) const {
    const DisplacementStampMap& map = *p_.selected_vdm_map;
    Vector3 l = copy.stampInverse * (old - copy.P);
    // The mirrored copy reads the map with x flipped and flips the offset back below, which gives
    // a mirror image. Radial copies also have sigma -1 but are only turned, so they skip both.
    if (!p_.is_radial) l.x *= copy.sigma;
    const DisplacementStampMap::Data sample = map.get_data(l, 1.0f, copy.n, copy.r, 0.0f);
    const float S = copy.r * 0.125f * 2.0f * map.measure();
    Vector3 o(S * sample.offset.x, S * sample.offset.y, S * sample.offset.z);
    if (!p_.is_radial) o.x *= copy.sigma;
    if (p_.isInvert) o.y = -o.y;
    const float weight = Mathf::Clamp01(m);
    Color& colour = p_.meshColors[i];
    // Multiplies the colours: from 0.8 with a sample of 0.5 the target is 0.4, and at weight 0.5
    // the result is 0.6.
    auto blend = [&] {
        colour.r += (sample.color.r * colour.r - colour.r) * weight;
        colour.g += (sample.color.g * colour.g - colour.g) * weight;
        colour.b += (sample.color.b * colour.b - colour.b) * weight;
    };
    if (worker_ == Worker::threaded) {
        blend();
    } else {
        if (map.has_colors() && p_.vdm_paint_color) {
            if (p_.blend_colors) {
                blend();
            } else {
                colour.r += (sample.color.r - colour.r) * weight;
                colour.g += (sample.color.g - colour.g) * weight;
                colour.b += (sample.color.b - colour.b) * weight;
            }
        }
        if (p_.paint_gloss_metal) {
            if (map.has_gloss() && p_.vdm_paint_gloss) {
                float& g = p_.glossiness[i];
                const float target = p_.blend_colors ? Mathf::Clamp01(g + sample.gloss) : sample.gloss;
                g += (target - g) * weight;
            }
            if (map.has_metal() && p_.vdm_paint_metal) {
                float& mt = p_.metalness[i];
                const float target = p_.blend_colors ? Mathf::Clamp01(mt + sample.metal) : sample.metal;
                mt += (target - mt) * weight;
            }
        }
    }
    v = old - (copy.stampQ * o) * m;
    old = v;
}

// May run on several threads at once, so it must write only to entry i of the arrays.
void BrushKernel::vertex(const Copy& copy, const FoundVertex& entry, int pass) const {
    const std::uint32_t i = std::uint32_t(entry.index);
    const float f0 = evaluate(falloff_, entry.w);
    float u = entry.u, v2 = entry.v;
    if (copy.turnAlpha) {
        // Turns around the middle of the alpha: (1, 0.5) at 90 degrees becomes (0.5, 1). Corners
        // can leave the square, hence the clamp.
        const Vector3 turned = copy.turn * Vector3(u - 0.5f, v2 - 0.5f, 0.0f);
        u = Mathf::Clamp01(turned.x + 0.5f);
        v2 = Mathf::Clamp01(turned.y + 0.5f);
    }
    const float f = p_.useAlpha ? f0 * p_.BrushesAlphas->getValue(u, v2) : f0;
    Color& colour = p_.meshColors[i];
    // The colour's alpha is the mask: 0 cancels the weights that include m, and 1 lets them act in
    // full.
    const float m = colour.a;

    // 1. Paint.
    if ((p_.painting || p_.sculpt_paint) && !p_.vdm_paint) {
        const float amount = Mathf::Clamp01(L_ * m * f);
        const bool rgb = !p_.paint_gloss_metal || p_.paint_color;
        if (p_.paint_gloss_metal && p_.paint_gloss) p_.glossiness[i] += amount * (p_.glossiness_value - p_.glossiness[i]);
        if (p_.paint_gloss_metal && p_.paint_metal) p_.metalness[i] += amount * (p_.metalness_value - p_.metalness[i]);
        if (rgb) {
            colour.r += (p_.paintColor.r - colour.r) * amount;
            colour.g += (p_.paintColor.g - colour.g) * amount;
            colour.b += (p_.paintColor.b - colour.b) * amount;
        }
        // Pure painting ends here; with sculpt_paint the vertex is shaped as well.
        if (p_.painting) return;
    }

    // 2. Into the scaled frame.
    const Vector3 scale = p_.hitTransformScale;
    Vector3 v = p_.vertices[i];
    // Rows 3, 4, 9, 20, 21 and 22 build on old, so they need oldverts as long as vertices.
    Vector3 old = hasOld_ ? p_.oldverts[i] : Vector3::zero;
    if (scaled_) {
        v = Vector3::Scale(v, scale);
        old = Vector3::Scale(old, scale);
    }

    // 3. Exactly one of automatic smoothing, smoothing, masking or the tool's row.
    const Vector3 n = copy.n;
    const Vector3 P = copy.P;
    const float a = copy.a;
    const float K = K_;
    // Signed height of x over the vertex along n; below 0 the vertex lies on the n side. Like
    // line(), it reads v by reference and so follows each change made before the call.
    auto height = [&](Vector3 x) { return Vector3::Dot(x - v, n); };
    // The nearest point to v on the stroke line through P; without a stroke direction this is P
    // itself.
    auto line = [&] {
        return copy.ee < Mathf::Epsilon ? P : P + copy.e * (Vector3::Dot(v - P, copy.e) / copy.ee);
    };
    if (pass == 1) {
        v += (neighbourAverage(i, v) - v) * Mathf::Clamp01(p_.auto_smooth * m);
    } else if (p_.smoothing || t_ == 17) {
        v += (neighbourAverage(i, v) - v) * std::min(Mathf::Clamp01(L_ * m * (t_ == 17 ? 100.0f : 1.0f)), kMaxSmoothStep);
    } else if (p_.masking) {
        // Without isInvert the sign is negative: L_ 0.3 and f 0.5 lower an alpha of 1 to 0.85.
        colour.a = Mathf::Clamp01(colour.a + Mathf::Sign(k_) * L_ * f);
    } else {
        switch (t_) {
            case 0: v += n * copy.lenA * f * m; break;
            // Pulls a vertex that stands out part of the way to the plane through P, then adds a
            // fixed step. With K 0.05, h -0.1 and full weight, the pull along n is -0.04.
            case 1: {
                const float h = height(P);
                if (a < 0.0f) {
                    if (h < 0.0f) v += n * (8.0f * K * h * f * m);
                    v -= n * (1.5f * copy.lenK * f * m);
                } else if (a > 0.0f) {
                    if (h > 0.0f) v += n * (8.0f * K * h * f * m);
                    v += n * (1.5f * copy.lenK * f * m);
                }
                break;
            }
            // Follows the vertex's own normal instead of the copy's shared n, so a curved area
            // swells evenly rather than shifting one way.
            case 2: v -= p_.normals[i] * copy.lenA * f * m; break;
            case 3:
                v = old + copy.grab * f * m * 0.5f * f0;
                old = v;
                break;
            case 4:
                v = old + copy.nUnit * (s_ * copy.A * f * m);
                old = v;
                break;
            case 5: {
                // Cuts down to the plane `depth` below the anchor's, within reach of it.
                const Vector3 pn = copy.planeN;
                const float depth = std::min(50.0f * copy.lenK, kMaxPlaneDepth * copy.r);
                // With 0.02 to the anchor plane and a depth of 0.03, above is 0.05, and a weight
                // of 0.5 moves the vertex by 0.025.
                const float above = Vector3::Dot(copy.B - v, pn) + depth;
                if (above > 0.0f && above <= copy.r) v += pn * (above * m * f);
                break;
            }
            case 6: {
                const Vector3 pn = copy.planeN;
                const float h = Vector3::Dot(copy.B - v, pn);
                if (std::fabs(h) <= copy.r) v += pn * (h * m * f);
                break;
            }
            case 8: {
                const float g = evaluate(profile_, f0);
                v -= n * (m * copy.lenA * g);
                // line() is read after the step along n, so the pull starts from the moved
                // position.
                v += (line() - v) * Mathf::Clamp01(10.0f * K * g);
                break;
            }
            case 9: {
                const float angle = copy.twist * m * f0;
                v = P + Quaternion::AngleAxis(angle, n) * (old - P);
                old = v;
                break;
            }
            case 11: v += copy.snake * f * m * f0; break;
            case 12: v -= copy.eUnit * (m * copy.lenA * f0); break;
            case 13: v += (line() - v) * Mathf::Clamp01(K * f0); break;
            case 14: v += (P - v) * (m * a * f0); break;
            // Unlike in row 1 the pull takes no strength: at full weight the vertex lands on the
            // plane and then steps lenK beyond it.
            case 16: {
                const float h = height(P);
                if (a < 0.0f) {
                    if (h <= 0.0f) v += n * (h * f * m);
                    v -= n * (copy.lenK * f * m);
                } else if (a > 0.0f) {
                    if (h >= 0.0f) v += n * (h * f * m);
                    v += n * (copy.lenK * f * m);
                }
                break;
            }
            case 18: {
                // K and lenK have no sign, so isInvert does not turn this row round.
                const float lifted = height(P) + std::min(8.0f * copy.lenK, kMaxPlaneDepth * copy.r);
                if (lifted > 0.0f) v += n * (16.0f * K * lifted * f * m);
                break;
            }
            case 19: {
                const float h = height(P);
                if (h < 0.0f) v += n * (20.0f * a * -h * f * m);
                break;
            }
            case 20: stamp(copy, i, m, v, old); break;
            case 21: {
                v += n * (s_ * f * m * copy.rho);
                // Caps the distance from old, which this row leaves unchanged, so repeated samples
                // build up to L_ * rho at the most.
                v = old + Vector3::ClampMagnitude(v - old, L_ * copy.rho);
                break;
            }
            case 22:
                v = old + n * (copy.lenA * f * m);
                old = v;
                break;
            case 27: blurColour(i, L_); break;
            default: break;
        }
    }

    // 4. Back out of the scaled frame.
    if (scaled_) {
        // Undoes the scaling component by component, so no component of the scale may be 0.
        v = v / scale;
        old = old / scale;
    }
    p_.vertices[i] = v;
    if (hasOld_) p_.oldverts[i] = old;
}

}  // namespace morvane
