/*
 * Keeps the scroll position in the content's `position`: `Measure` reads it as a clamped offset,
 * and drags, the wheel, flings, `Reveal` and `SetProgress` all write it through `SetOffset`. A
 * drag leaves a speed behind, which `OnFrame` decays and, once the drag has ended, turns into
 * further scrolling. The scrollbar measures the view anew whenever it draws or is dragged, and
 * moves it through `SetProgress`.
 */
#include "runtime/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/draw_list.h"
#include "runtime/scene/schema.h"
#include "runtime/scene/time.h"
#include "runtime/ui/place.h"

namespace vt {
namespace {

constexpr float kFlingDecay = 5;  ///< A second, exponential.
constexpr float kHeldDecay = 30;  ///< A finger that rests before it lets go flings nothing.
constexpr float kRestSpeed = 20;
constexpr float kShortestThumb = 36;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field<&ScrollView::_content>("content").Field<&ScrollView::horizontal>("horizontal");
  schema.Field<&ScrollView::wheelStep>("wheelStep").Method<&ScrollView::SetProgress>("SetProgress");
}

void ScrollView::SetContent(Ref<Rect> content) {
  _content = content;
  _speed = 0;
  if (content) content->confined = true;
}

ScrollView::Extent ScrollView::Measure() const {
  if (!_content) return {};
  const int axis = horizontal ? 0 : 1;
  Extent extent{.content = _content->ActualSize()[axis] + _content->margin.Total()[axis],
                .viewport = Place::Of(*_content->object().parent()).area.Size()[axis]};
  // The stored position may lie out of range, for instance after the content has shrunk.
  extent.offset = std::clamp(Forward(_content->position), 0.0f, extent.Range());
  return extent;
}

float ScrollView::Progress() const {
  const Extent extent = Measure();
  return extent.Range() > 0 ? extent.offset / extent.Range() : 0;
}

void ScrollView::SetProgress(float progress) {
  _speed = 0;
  SetOffset(std::clamp(progress, 0.0f, 1.0f) * Measure().Range());
}

void ScrollView::SetOffset(float offset) {
  // Scrolling forward moves the content left or up, hence the opposite signs.
  if (_content) _content->position = horizontal ? Vec2(-offset, 0) : Vec2(0, offset);
}

bool ScrollView::ScrollBy(float distance) {
  const Extent extent = Measure();
  const float offset = std::clamp(extent.offset + distance, 0.0f, extent.Range());
  SetOffset(offset);
  // False at either end, which tells `OnFrame` to stop a fling.
  return offset != extent.offset;
}

void ScrollView::Reveal(const Object& item) {
  if (!_content) return;
  const Place viewport = Place::Of(*_content->object().parent());
  const Area bounds = Place::Of(item).CanvasBounds();
  // With a viewport from 0 to 100 and an item from -30 to 20, `beyondMin` is 30 and `beyondMax` is
  // 0, so the content moves up by 30. An item already in view gives zero for both.
  const Vec2 beyondMin = glm::max(viewport.area.min - viewport.FromCanvas(bounds.min), Vec2(0));
  const Vec2 beyondMax = glm::min(viewport.area.max - viewport.FromCanvas(bounds.max), Vec2(0));
  _speed = 0;
  ScrollBy(Forward(beyondMin + beyondMax));
}

void ScrollView::OnFrame() {
  if (_speed == 0) return;
  const float seconds = Time::RealDelta();
  // Exponential, so the frame rate does not matter: after 0.1 seconds a fling keeps about 61% of
  // its speed, a held drag about 5%.
  _speed *= std::exp(-(_dragged ? kHeldDecay : kFlingDecay) * seconds);
  if (std::abs(_speed) < kRestSpeed || (!_dragged && !ScrollBy(_speed * seconds))) _speed = 0;
}

void ScrollView::OnPointerDown(PointerEvent& event) {
  _speed = 0;
  // A drag climbs from the pressed object on its own, so it can still arrive here after the press
  // is passed on.
  event.PassOn();
}

void ScrollView::OnDrag(PointerEvent& event) {
  // Only a drag's first event climbs, so this is the one chance to leave it to a scroll view
  // further out.
  if (event.dragBegins && Measure().Range() == 0) return event.PassOn();
  const Place place = Place::Of(object());
  // Converts both ends of the movement, so the distance is in the view's own units at any canvas
  // scale.
  const float distance = Forward(place.ToLocal(event.position) - place.ToLocal(event.position - event.delta));
  ScrollBy(distance);
  _dragged = true;
  if (Time::RealDelta() > 0) _speed = distance / Time::RealDelta();
}

void ScrollView::OnDragEnd(PointerEvent& /*event*/) { _dragged = false; }

void ScrollView::OnWheel(PointerEvent& event) {
  _speed = 0;
  if (Measure().Range() == 0) return event.PassOn();
  // Turning the wheel away from the player scrolls back towards the start.
  ScrollBy(-event.wheel * wheelStep);
}

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
  schema.Base<Graphic>()
      .Field<&Scrollbar::trackColor>("trackColor")
      .Field<&Scrollbar::thickness>("thickness");
}

// Gives start and length as fractions of the track. With a viewport of 200, content of 1000, a
// range of 800 and an offset of 400, the length is 0.2 and the start 0.8 * 400 / 800 = 0.4.
// Callers take a length of 1 or more to mean that there is nothing to scroll.
Scrollbar::Thumb Scrollbar::ThumbOn(const Area& area) const {
  const ScrollView* view = View();
  const ScrollView::Extent extent = view ? view->Measure() : ScrollView::Extent{};
  if (extent.Range() == 0 || area.Empty()) return {};
  const float shortest = std::min(0.5f, kShortestThumb / area.Size()[view->horizontal ? 0 : 1]);
  const float length = std::max(extent.viewport / extent.content, shortest);
  return {(1 - length) * extent.offset / extent.Range(), length};
}

void Scrollbar::Draw(DrawList& list, const Area& area) const {
  const auto [start, length] = ThumbOn(area);
  if (length >= 1) return;
  const bool horizontal = View()->horizontal;
  const Area track = Area::Around(
      area.Center(), horizontal ? Vec2(area.Size().x, thickness) : Vec2(thickness, area.Size().y));
  // Vertical fractions count from the top while y points up: start 0.1 and length 0.2 cover y from
  // 0.7 to 0.9.
  const Area thumb = horizontal ? Area{track.At({start, 0}), track.At({start + length, 1})}
                                : Area{track.At({0, 1 - start - length}), track.At({1, 1 - start})};
  PanelStyle style;
  style.corners = Vec4(thickness / 2);
  style.color = trackColor;
  list.Panel(track, style);
  style.color = color;
  list.Panel(thumb, style);
}

float Scrollbar::FractionAt(Vec2 pixel) const {
  const Vec2 fraction = Place::Of(object()).FractionAt(pixel);
  return View()->horizontal ? fraction.x : 1 - fraction.y;
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
  const Thumb thumb = ThumbOn(Place::Of(object()).area);
  if (thumb.length >= 1) return;
  _grip = FractionAt(event.position) - thumb.start;
  // A press beside the thumb brings its middle to the pointer.
  if (_grip < 0 || _grip > thumb.length) _grip = thumb.length / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
  const Thumb thumb = ThumbOn(Place::Of(object()).area);
  // Reverses `ThumbOn`: a pointer at 0.5 with a grip of 0.1 and a length of 0.2 gives 0.4 / 0.8 =
  // 0.5. The length check also prevents a division by zero.
  if (thumb.length < 1) View()->SetProgress((FractionAt(event.position) - _grip) / (1 - thumb.length));
}

}  // namespace vt
