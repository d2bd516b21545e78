#pragma once

// A window of the program: it handles the messages delivered to it, paints itself when the
// platform asks, and shows what it painted on its surface. Program windows derive from it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/graphics.h"
#include "platform/messages.h"

namespace quivane::platform {

class Application;

// What a window says about a point of its client area when the pointer rests there, and the
// rectangle it holds for.
struct ToolTip {
  std::string text;
  Rect area;
  bool operator==(const ToolTip&) const = default;
};

class Window {
 public:
  Window(Application& app, Window* parent, std::string title);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hooks. SetupWindow runs once the window exists, before its children are created and before
  // its first WM_SIZE. Paint draws with the window's own context.
  virtual void SetupWindow() {}
  virtual void Paint(DeviceContext& dc) { (void)dc; }
  virtual long HandleMessage(const Message& message);
  virtual bool CanClose() { return true; }
  // A window whose children cover it has no picture of its own: it never paints.
  virtual bool HasSurface() const { return true; }
  // A window whose paint draws every pixel of a picture that keeps nothing of the last one: its
  // new picture is not made white first, nor erased, since the paint covers it all. It draws
  // only through its paint.
  virtual bool PaintsEveryPixel() const { return false; }
  // The tip of a point, in the language shown; none by default.
  virtual std::optional<ToolTip> ToolTipAt(Point at) {
    (void)at;
    return std::nullopt;
  }

  void Create();
  void Destroy();  // WM_DESTROY to the children first, then to this window
  bool IsCreated() const { return created_; }

  // Places the window in its parent's client coordinates (the screen for a top-level window);
  // a change of size resizes its surface and sends WM_SIZE.
  void MoveWindow(const Rect& bounds);
  const Rect& Bounds() const { return bounds_; }
  // For hosts: the native window was moved or resized by the user.
  void HostResized(const Rect& bounds);
  // Gives a window that is not yet created to a new parent.
  void SetParent(Window* parent);
  Rect ClientRect() const { return {0, 0, bounds_.Width(), bounds_.Height()}; }

  void Invalidate(bool erase);
  void Post(unsigned id, WParam wParam = 0, LParam lParam = 0);
  long Send(unsigned id, WParam wParam = 0, LParam lParam = 0);

  // The mouse pointer over this window: a cursor resource by name, or "" for the standard arrow.
  void SetCursor(std::string_view cursor);

  bool SetTimer(int id, int periodMs);
  void KillTimer(int id);
  // A quiet timer keeps its beat but neither fires nor wakes the program; woken again, it next
  // fires on its beat.
  void QuietTimer(int id, bool quiet);

  // Keyboard input goes to the focus window; a top-level window hands it to this child.
  bool WantsKeyboard() const { return wantsKeyboard_; }
  void SetWantsKeyboard(bool wants) { wantsKeyboard_ = wants; }

  // What the window shows: its picture, client-sized. The host may lend it from the window
  // system's own buffer, so draw on it only through a paint or DrawNow.
  Bitmap& Surface() { return surface_; }
  const Bitmap& Surface() const { return surface_; }
  // During a paint: whether the picture keeps nothing of the last one (erased, or new), so
  // that all of it must be drawn.
  bool RedrawingAll() const { return redrawingAll_; }
  // During a paint or a drawing: only `area` of the picture changed, so only that part of it
  // is shown again.
  void ChangedOnly(const Rect& area) { shownArea_ = Intersection(shownArea_, area); }
  // Draws on `area` of the picture outside a paint, and shows that part again. The drawing is
  // clipped to `area` and kept off the children.
  void DrawNow(const Rect& area, const std::function<void(DeviceContext&)>& draw);

  Application& App() { return app_; }
  Window* Parent() { return parent_; }
  const std::string& Title() const { return title_; }

  // The host's counterpart, opaque to everyone else.
  void* native = nullptr;

 private:
  friend class Application;
  // The children on screen, in this window's client coordinates.
  std::vector<Rect> ChildBounds() const;
  void DeliverPaint();
  void ResizeSurface();

  Application& app_;
  Window* parent_;
  std::string title_;
  std::vector<Window*> children_;
  Rect bounds_;
  Bitmap surface_{1, 1};
  bool created_ = false;
  bool invalid_ = false;
  bool erase_ = false;
  // As the host gave it: white, so an erase has nothing to do, or not yet drawn at all for a
  // window that paints every pixel.
  bool surfaceNew_ = false;
  bool redrawingAll_ = false;
  Rect shownArea_;  // of the drawing under way
  bool wantsKeyboard_ = false;
};

}  // namespace quivane::platform
