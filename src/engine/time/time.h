#pragma once

// Game time, which the time scale slows or stops, and real (unscaled) time. The wall clock is DateTime::Now.
namespace engine::Time {

inline constexpr float kLongestFrame = 0.1f;
inline constexpr float kFixedStep = 0.02f;
// Sums of frames never meet a round number exactly: a moment this close counts as reached.
inline constexpr double kTolerance = 1e-4;

float Delta();
float UnscaledDelta();
double Now();  // seconds since the start
double UnscaledNow();
long FrameCount();

float Scale();
void SetScale(float scale);

// Starts a frame. Only the engine calls this.
void Advance(float realSeconds);

}  // namespace engine::Time
