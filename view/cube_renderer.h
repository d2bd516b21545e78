#pragma once

// Draws the cube in perspective, far stickers first: a fixed view rotation, a truncating
// projection, depth keys summed over each sticker's corners, and a fixed exchange sort.

#include <array>

#include "model/cube_model.h"
#include "platform/graphics.h"
#include "view/drawing_tools.h"

namespace quivane {

struct ViewParameters {
  int SpinAngle = 40;   // about y, degrees
  int TiltAngle = -30;  // about x, degrees
  int ScaleX = 0;
  int ScaleY = 0;
  int CentreX = 0;
  int CentreY = 0;
  int ViewDistance = 12000;
  int ShowBackground = 1;
  std::array<bool, 6> ColourShown{true, true, true, true, true, true};
};

class CubeRenderer {
 public:
  // Draws the whole cube as it stands; the turn phase has already turned the moving layer.
  // Gives a rectangle holding every pixel it drew.
  platform::Rect DrawCube(platform::DeviceContext& dc, const CubeModel& cube,
                          const ViewParameters& view, const DrawingTools& tools);

 private:
  struct FaceEntry {
    int depth;
    int body;
    int slot;
  };

  void Project(const CubeModel& cube, const ViewParameters& view);
  void SortFaces(const CubeModel& cube);

  std::array<std::array<float, kVertexCount>, kPositionCount> ViewDepth_{};  // z after the view
  std::array<std::array<platform::Point, kVertexCount>, kPositionCount> ScreenPoint_{};
  std::array<FaceEntry, 54> FaceList_{};
};

}  // namespace quivane
