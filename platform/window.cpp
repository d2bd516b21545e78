/*
 * Carries a window from creation through sizing and painting to its end, with the application
 * delivering messages and the host owning the native side. Create, MoveWindow and HostResized lead
 * to ResizeSurface, which renews the picture and then sends WM_SIZE. Invalidate only notes that a
 * paint is due and wakes the pump; DeliverPaint later does it through DrawNow, the one path by
 * which drawings are clipped and presented. Parents and children point at each other without
 * owning, so both ends of the link are kept in step.
 */
#include "platform/window.h"

#include <algorithm>

#include "platform/application.h"

namespace quivane::platform {

void Host::SizeSurface(Window& window, Bitmap& surface) {
  OwnSurface(window, surface, 1);
}

void Host::OwnSurface(Window& window, Bitmap& surface, int ratio) {
  // A window of no area still gets a bitmap of one pixel by one.
  const int width = std::max(window.Bounds().Width(), 1);
  const int height = std::max(window.Bounds().Height(), 1);
  if (window.PaintsEveryPixel()) {
    surface = Bitmap();  // the old pixels go first, so that their memory can serve again
    surface = Bitmap::Unfilled(width, height, ratio);
  } else {
    surface.Resize(width, height, ratio);
  }
}

Window::Window(Application& app, Window* parent, std::string title)
    : app_(app), parent_(parent), title_(std::move(title)) {
  if (parent_) parent_->children_.push_back(this);
  app_.Register(*this);
}

// WM_DESTROY is not sent here: the derived part is already gone, so its handler could no longer be
// reached. Children outlive the link and lose their parent pointer, or they would later reach into
// a dead list.
Window::~Window() {
  if (created_) {
    app_.ForgetTimers(*this);
    app_.host().DestroyNative(*this);
  }
  if (parent_) std::erase(parent_->children_, this);
  for (Window* child : children_) child->parent_ = nullptr;
  app_.Unregister(*this);
}

long Window::HandleMessage(const Message&) {
  return 0;
}

void Window::Create() {
  if (created_) return;
  // Set before the hooks run, because Invalidate, SetTimer and DrawNow do nothing on a window not
  // yet created.
  created_ = true;
  app_.host().CreateNative(*this);
  SetupWindow();
  // The loop runs over a copy, as a child's setup may change children_. WM_SIZE follows it, so the
  // handler finds the children already created.
  for (Window* child : std::vector<Window*>(children_)) child->Create();
  ResizeSurface();
}

void Window::Destroy() {
  if (!created_) return;
  for (Window* child : std::vector<Window*>(children_)) child->Destroy();
  Send(WM_DESTROY);
  // Comes after WM_DESTROY, so a timer the handler starts is dropped too.
  app_.ForgetTimers(*this);
  app_.host().DestroyNative(*this);
  created_ = false;
  invalid_ = false;
}

// A child that moves or changes size uncovers part of its parent, which draws itself again.
void Window::MoveWindow(const Rect& bounds) {
  // Both comparisons need the old bounds. A 100 by 50 window shifted by 10 has moved but not
  // resized: it gets no WM_SIZE, yet its parent repaints.
  const bool resized = bounds.Width() != bounds_.Width() || bounds.Height() != bounds_.Height();
  const bool moved = bounds != bounds_;
  bounds_ = bounds;
  if (!created_) return;
  app_.host().PlaceNative(*this);
  if (resized) ResizeSurface();
  if (moved && parent_ != nullptr) parent_->Invalidate(true);
}

void Window::HostResized(const Rect& bounds) {
  const bool resized = bounds.Width() != bounds_.Width() || bounds.Height() != bounds_.Height();
  bounds_ = bounds;
  if (created_ && resized) ResizeSurface();
}

// The surface follows the size first, so that the WM_SIZE handler can already draw on it.
void Window::ResizeSurface() {
  if (HasSurface()) {
    app_.host().SizeSurface(*this, surface_);
    surfaceNew_ = true;
  }
  Send(WM_SIZE, SIZE_RESTORED, PackPoint(bounds_.Width(), bounds_.Height()));
}

void Window::SetParent(Window* parent) {
  if (created_ || parent == parent_) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

void Window::Invalidate(bool erase) {
  if (!created_) return;
  // Requests add up until the paint: Invalidate(true) followed by Invalidate(false) wakes the pump
  // once and still erases.
  erase_ = erase_ || erase;
  if (!invalid_) {
    invalid_ = true;
    app_.host().WakePump();
  }
}

void Window::Post(unsigned id, WParam wParam, LParam lParam) {
  app_.Post(*this, id, wParam, lParam);
}

long Window::Send(unsigned id, WParam wParam, LParam lParam) {
  return app_.Deliver(*this, {id, wParam, lParam});
}

void Window::SetCursor(std::string_view cursor) {
  if (created_) app_.host().SetNativeCursor(*this, cursor);
}

bool Window::SetTimer(int id, int periodMs) {
  return created_ && app_.SetTimer(*this, id, periodMs);
}
void Window::KillTimer(int id) {
  app_.KillTimer(*this, id);
}

void Window::QuietTimer(int id, bool quiet) {
  app_.QuietTimer(*this, id, quiet);
}

std::vector<Rect> Window::ChildBounds() const {
  std::vector<Rect> bounds;
  for (const Window* child : children_)
    if (child->created_) bounds.push_back(child->bounds_);
  return bounds;
}

// A window with no area still draws: its paint may move an animation on.
void Window::DrawNow(const Rect& area, const std::function<void(DeviceContext&)>& draw) {
  if (!created_ || !HasSurface()) return;
  const Rect shown = Intersection(area, ClientRect());
  app_.host().BeginDrawing(*this, shown);
  // A drawing of part of a picture not yet drawn shows white around it.
  if (surfaceNew_ && PaintsEveryPixel() && !redrawingAll_)
    surface_.Fill(Colour::Rgb(255, 255, 255));
  surfaceNew_ = false;
  // Starts as the whole drawn area; ChangedOnly may narrow it while draw runs, and what remains is
  // presented.
  shownArea_ = shown;
  {
    DeviceContext dc(surface_, shown, ChildBounds());
    draw(dc);
  }
  app_.host().PresentNative(*this, shownArea_);
}

void Window::DeliverPaint() {
  // Cleared before painting, so that an Invalidate made during Paint asks for another paint.
  invalid_ = false;
  if (!HasSurface()) {
    erase_ = false;
    return;
  }
  // Worked out before DrawNow clears surfaceNew_. A window that paints every pixel is never erased
  // here, but an erase request still sets redrawingAll_, telling its paint to draw everything.
  const bool erase = erase_ && !surfaceNew_ && !PaintsEveryPixel();
  redrawingAll_ = erase_ || surfaceNew_;
  erase_ = false;
  DrawNow(ClientRect(), [this, erase](DeviceContext& dc) {
    if (erase) dc.FillRect(ClientRect(), Brush{Colour::Rgb(255, 255, 255)});  // the background
    Paint(dc);
  });
  redrawingAll_ = false;
}

}  // namespace quivane::platform
