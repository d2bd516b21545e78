#pragma once

// Checks a cube model against its geometry alone: where each body actually stands and which
// body face actually lies on each sticker's place, worked out from the coordinates rather than
// from the model's own tables.

#include <optional>
#include <string>

#include "model/cube_model.h"

namespace quivane::testing {

// The position whose cell the body fills, or nothing if it is off the grid.
std::optional<int> CellOfBody(const CubeModel& cube, int body);

// Empty when the model is consistent; otherwise the first fault found, for the test's message.
// Checks: coordinates on the grid, BodyAt[p] fills cell p, each sticker equals the colour of the
// one body face lying on its place.
std::string CheckInvariants(const CubeModel& cube);

// The world point a turn sends p to (the coordinate map of a completed quarter turn).
Vertex TurnPoint(int code, const Vertex& p);

// Whether a position lies in the layer(s) a move turns, judged by its cell centre.
bool PositionTurnsWith(int code, int position);

}  // namespace quivane::testing
