#pragma once

#include <cmath>

namespace morvane {

/// Scalar helpers with the engine's semantics (angles in degrees unless named otherwise).
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.401298e-45f;  // smallest positive subnormal float

    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    /// a + (b - a) * t with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    /// True when a and b differ by less than a relative tolerance (engine semantics).
    static bool Approximately(float a, float b);
    /// t wrapped into [0, length).
    static float Repeat(float t, float length);
    /// t bounced back and forth between 0 and length.
    static float PingPong(float t, float length);
    /// Shortest signed difference from angle a to b in degrees, in (-180, 180].
    static float DeltaAngle(float a, float b);
    /// Lerp between angles along the shortest way.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    /// Hermite ease between from and to, t clamped.
    static float SmoothStep(float from, float to, float t);
    /// 1 for v >= 0, else -1 (engine semantics: Sign(0) == 1).
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    /// Rounds halves to even, as the engine does.
    static int RoundToInt(float v);
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int NextPowerOfTwo(int v);
};

}  // namespace morvane
