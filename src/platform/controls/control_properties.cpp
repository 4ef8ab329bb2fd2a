#include "platform/controls/control_properties.h"

#include "platform/logging.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

bool ControlProperties::Accepts(bool ok, const char* property, double value) const {
  if (!ok) qCDebug(lcPlatform) << "control" << name_ << index_ << "refused" << property << value;
  return ok;
}

// ---- Place and size ---------------------------------------------------------------------------------

void ControlProperties::SetMeasure(float& measure, float twips, Property property) {
  if (!Accepts(HasPlaceAndSize(), "a place or size (it has none)", twips) || Skips(measure == twips)) return;
  measure = twips;
  PropertySet(property);
}

void ControlProperties::SetLeft(float twips) { SetMeasure(left_, twips, Property::Place); }
void ControlProperties::SetTop(float twips) { SetMeasure(top_, twips, Property::Place); }

void ControlProperties::SetWidth(float twips) {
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
  if (!Accepts(ColorFromNumber(number).has_value(), "a colour", static_cast<double>(number))) return false;
  // The same colour again changes nothing on screen, for a widget either: it is not drawn again.
  if (color == number) return true;
  color = static_cast<qint32>(number);
  PropertySet(Property::Colors);
  return true;
}

bool ControlProperties::SetForeColor(qint64 number) { return SetColor(foreColor_, number); }
bool ControlProperties::SetBackColor(qint64 number) { return SetColor(backColor_, number); }

void ControlProperties::SetFont(const FontSpec& font) {
  if (!Accepts(font.size > 0, "font size", font.size) || Skips(font_ == font)) return;
  font_ = font;
  PropertySet(Property::Font);
}

template <typename V>
void ControlProperties::SetFontPart(V FontSpec::*part, const V& value) {
  FontSpec font = font_;
  font.*part = value;
  SetFont(font);
}

void ControlProperties::SetFontName(const QString& name) { SetFontPart(&FontSpec::name, name); }
void ControlProperties::SetFontSize(float points) { SetFontPart(&FontSpec::size, points); }
void ControlProperties::SetFontBold(bool on) { SetFontPart(&FontSpec::bold, on); }
void ControlProperties::SetFontItalic(bool on) { SetFontPart(&FontSpec::italic, on); }
void ControlProperties::SetFontUnderline(bool on) { SetFontPart(&FontSpec::underline, on); }

void ControlProperties::SetToolTipText(const QString& text) {
  toolTip_ = text;
  PropertySet(Property::ToolTip);
}

void ControlProperties::SetMousePointer(int pointer) {
  mousePointer_ = pointer;
  PropertySet(Property::Pointer);
}

void ControlProperties::CopyPropertiesFrom(const ControlProperties& source) {
  source.SettleSize();
  StorePlace(source.left_, source.top_, source.width_, source.height_);
  enabled_ = source.enabled_;
  foreColor_ = source.foreColor_;
  backColor_ = source.backColor_;
  font_ = source.font_;
  toolTip_ = source.toolTip_;
  tag_ = source.tag_;
  mousePointer_ = source.mousePointer_;
}

}  // namespace sundrel
