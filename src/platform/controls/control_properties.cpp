/*
 * Takes new property values for a control, refuses those out of range with a log line, stores the
 * rest and reports them through PropertySet(), which the control turns into a change on screen.
 * Setters test first, store second and report last, so that PropertySet() reads the new state.
 * Controls made with ApplyChangesOnly skip many sets of a value they already have. A width and
 * height may be due but not yet worked out, so code that touches the size settles or drops it
 * first.
 */
#include "platform/controls/control_properties.h"

#include "platform/logging.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

ControlProperties::ControlProperties(const QString& name, int index, OnSet onSet)
    : index_(index), onSet_(onSet), shared_(new Shared) {
  shared_->name = name;
}

bool ControlProperties::Refused(const char* property, double value) const {
  qCDebug(lcPlatform) << "control" << Name() << index_ << "refused" << property << value;
  return false;
}

bool ControlProperties::AcceptsColor(qint64 number) const {
  return Accepts(IsColorNumber(number), "a colour", static_cast<double>(number));
}

// ---- Place and size ---------------------------------------------------------------------------------

void ControlProperties::SetMeasure(float& measure, float twips, Property property) {
  // A control without a place keeps measures of its own in these four fields, so the refusal comes
  // before the write; otherwise an end of a line would be overwritten.
  if (!Accepts(HasPlaceAndSize(), "a place or size (it has none)", twips) || Skips(measure == twips)) return;
  measure = twips;
  PropertySet(property);
}

void ControlProperties::SetLeft(float twips) { SetMeasure(left_, twips, Property::Place); }
void ControlProperties::SetTop(float twips) { SetMeasure(top_, twips, Property::Place); }

void ControlProperties::SetWidth(float twips) {
  // A size still due would be worked out at a later read and overwrite the width set here, so it
  // is settled first.
  SettleSize();
  if (Accepts(twips >= 0, "Width", twips)) SetMeasure(width_, twips, Property::Width);
}

void ControlProperties::SetHeight(float twips) {
  SettleSize();
  if (Accepts(twips >= 0, "Height", twips)) SetMeasure(height_, twips, Property::Height);
}

void ControlProperties::Move(float left, float top) {
  if (!Accepts(HasPlaceAndSize(), "a place (it has none)", left)) return;
  left_ = left;
  top_ = top;
  PropertySet(Property::Place);
}

void ControlProperties::Move(float left, float top, float width, float height) {
  if (!Accepts(HasPlaceAndSize(), "a place and size (it has none)", left)) return;
  SettleSize();
  // These two calls only log: a negative measure does not stop the move. Move(10, 20, -5, 300)
  // sets left 10, top 20 and height 300 and keeps the old width.
  Accepts(width >= 0, "Width", width);
  Accepts(height >= 0, "Height", height);
  left_ = left;
  top_ = top;
  if (width >= 0) width_ = width;
  if (height >= 0) height_ = height;
  PropertySet(Property::PlaceAndSize);
}

void ControlProperties::SetSizeInPixels(int width, int height) {
  sizeDeferred_ = false;
  width_ = static_cast<float>(PixelsToTwips(width));
  height_ = static_cast<float>(PixelsToTwips(height));
  // Reported as Place, since a drawn control answers PlaceAndSize with WidthChanged(); a size
  // fitted here does not set off that step.
  PropertySet(Property::Place);
}

void ControlProperties::StorePlace(float left, float top, float width, float height) {
  sizeDeferred_ = false;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

// ---- Flags, colours, font, the rest -----------------------------------------------------------------

void ControlProperties::SetVisible(bool visible) {
  if (Skips(visible_ == visible)) return;
  visible_ = visible;
  PropertySet(Property::Visible);
}

void ControlProperties::SetEnabled(bool enabled) {
  if (Skips(enabled_ == enabled)) return;
  enabled_ = enabled;
  PropertySet(Property::Enabled);
}

bool ControlProperties::SetColor(qint32& color, qint64 number) {
  // The range test runs on the 64-bit number, before the cast below could wrap a large one into a
  // valid colour.
  if (!AcceptsColor(number)) return false;
  // The same colour again changes nothing on screen, for a widget either: it is not drawn again.
  if (color == number) return true;
  color = static_cast<qint32>(number);
  PropertySet(Property::Colors);
  return true;
}

bool ControlProperties::SetForeColor(qint64 number) { return SetColor(foreColor_, number); }
bool ControlProperties::SetBackColor(qint64 number) { return SetColor(backColor_, number); }

void ControlProperties::SetFont(const FontSpec& font) {
  if (!Accepts(font.size > 0, "font size", font.size) || Skips(Font() == font)) return;
  // Own() first detaches from a part that others share, so the new font does not reach the other
  // elements of an array.
  Own().font = font;
  PropertySet(Property::Font);
}

template <typename V>
void ControlProperties::SetFontPart(V FontSpec::*part, const V& value) {
  // Most sets give a font part the value it has: those leave the shared part shared.
  if (onSet_ == OnSet::ApplyChangesOnly && Font().*part == value) return;
  FontSpec font = Font();
  font.*part = value;
  SetFont(font);
}

void ControlProperties::SetFontName(const QString& name) { SetFontPart(&FontSpec::name, name); }
void ControlProperties::SetFontSize(float points) { SetFontPart(&FontSpec::size, points); }
void ControlProperties::SetFontBold(bool on) { SetFontPart(&FontSpec::bold, on); }
void ControlProperties::SetFontItalic(bool on) { SetFontPart(&FontSpec::italic, on); }
void ControlProperties::SetFontUnderline(bool on) { SetFontPart(&FontSpec::underline, on); }

void ControlProperties::SetToolTipText(const QString& text) {
  // The comparison only spares a copy of the shared part; the same text again is still reported.
  if (ToolTipText() != text) Own().toolTip = text;
  PropertySet(Property::ToolTip);
}

void ControlProperties::SetTag(const QString& tag) {
  if (Tag() != tag) Own().tag = tag;
}

void ControlProperties::SetMousePointer(int pointer) {
  if (MousePointer() != pointer) Own().mousePointer = pointer;
  PropertySet(Property::Pointer);
}

void ControlProperties::CopyPropertiesFrom(const ControlProperties& source) {
  // Without this the copy would get the source's stored size from before its last refit. The
  // visible flag is not copied.
  source.SettleSize();
  StorePlace(source.left_, source.top_, source.width_, source.height_);
  enabled_ = source.enabled_;
  foreColor_ = source.foreColor_;
  backColor_ = source.backColor_;
  // The font, tool tip, tag and pointer: shared with the source when the two have the same name
  // (an array's element and its template); otherwise taken over, the name kept.
  if (Name() == source.Name()) {
    shared_ = source.shared_;
    return;
  }
  Shared& own = Own();
  own.font = source.Font();
  own.toolTip = source.ToolTipText();
  own.tag = source.Tag();
  own.mousePointer = source.MousePointer();
}

}  // namespace sundrel
