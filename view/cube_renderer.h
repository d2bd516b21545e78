#pragma once

// Draws the cube in perspective, far stickers first: a fixed view rotation, a truncating
// projection, depth keys summed over each sticker's corners, and a fixed exchange sort.

#include <array>
#include <optional>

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

  // The same in two steps, for a picture that keeps the last one where nothing in it moved.
  // Lay places the faces and gives the area where their picture can differ from the last one
  // drawn, or nothing when it all may (the first picture, or another pen).
  std::optional<platform::Rect> Lay(const CubeModel& cube, const ViewParameters& view,
                                    const DrawingTools& tools);
  // Draws, in their order, the laid faces that reach into `within`; gives the area that all of
  // them reach.
  platform::Rect DrawLaid(platform::DeviceContext& dc, const platform::Rect& within);

  // A picture kept through a turn: MarkStill takes the laid faces that the last picture drew
  // alike as the still ones and gives the area they reach; DrawStill draws only them, in their
  // order.
  platform::Rect MarkStill();
  void DrawStill(platform::DeviceContext& dc);
  bool HasStill() const { return stillCount_ > 0; }
  void ForgetStill() { stillCount_ = 0; }
  enum class Still { Moved, Crossed, Apart };
  // Whether the still faces are all laid as they were drawn (else Moved), and whether the laid
  // picture is then the still one with the others drawn over it by DrawMoving (Apart).
  Still StillFaces();
  // Draws the laid faces that are not still and, over them, the still ones that lie over them,
  // in their order; gives the area that all the laid faces reach.
  platform::Rect DrawMoving(platform::DeviceContext& dc);

 private:
  // One sticker as the picture shows it. The faces of a picture are held in position order,
  // the order the sort keeps for equal depths, so that a face equal to the last picture's also
  // keeps its place among the others that did not change.
  struct Face {
    int depth = 0;
    int body = 0;
    int slot = 0;
    bool shown = true;
    platform::Colour fill;
    std::array<platform::Point, 4> polygon{};
    // A face that moves less than a pixel still moves: its corners' depths tell.
    std::array<float, 4> cornerDepths{};
    bool operator==(const Face&) const = default;
  };
  struct Picture {
    std::array<Face, 54> faces{};
    std::array<int, 54> order{};  // indices into faces, far first
    platform::Pen pen;
  };

  void Project(const CubeModel& cube, const ViewParameters& view);
  void SortFaces(const CubeModel& cube, const ViewParameters& view, const DrawingTools& tools);
  static platform::Rect Reach(const Face& face);

  std::array<std::array<float, kVertexCount>, kPositionCount> ViewDepth_{};  // z after the view
  std::array<std::array<platform::Point, kVertexCount>, kPositionCount> ScreenPoint_{};
  Picture laid_;
  platform::Pen afterPen_;  // what the context is left with
  Picture drawn_;
  bool drawnBefore_ = false;
  std::array<bool, 54> isStill_{};
  std::array<Face, 54> still_{};
  int stillCount_ = 0;
  std::array<bool, 54> over_{};  // still faces drawn again over the moving ones
  platform::Pen stillPen_;
};

}  // namespace quivane
