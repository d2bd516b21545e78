#pragma once

namespace quivane {

// How an animated quarter turn is cut up: DegreesPerTick x TicksPerTurn = 90.
struct TurnResolution {
  int DegreesPerTick = 15;
  int TicksPerTurn = 6;
  bool operator==(const TurnResolution&) const = default;
};

}  // namespace quivane
