#pragma once
// The properties every control shares, widget or drawn: name and index, place and size in twips,
// the visible and enabled flags, colour numbers, the font, tool tip, tag and mouse pointer. The
// values and the rules for taking them (a negative size, a colour number outside 0 to 16777215, a
// font size of 0 or below are refused) live here once; the control says what a set changes on
// screen through PropertySet().

#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <cstdint>

class QWidget;

namespace sundrel {

// A colour number from its parts: red + 256 * green + 65536 * blue.
constexpr qint32 RGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Mouse pointers by number.
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbIbeam = 3;
inline constexpr int vbSizePointer = 5;
inline constexpr int vbSizeNESW = 6;
inline constexpr int vbSizeNS = 7;
inline constexpr int vbSizeNWSE = 8;
inline constexpr int vbSizeWE = 9;
inline constexpr int vbUpArrow = 10;
inline constexpr int vbHourglass = 11;
inline constexpr int vbNoDrop = 12;
inline constexpr int vbArrowHourglass = 13;
inline constexpr int vbArrowQuestion = 14;
inline constexpr int vbSizeAll = 15;
inline constexpr int vbCustom = 99;  // the control's own mouse icon

// A control's font: face name, size in points (fractions such as 10.5 and 7.2 are kept), style.
struct FontSpec {
  QString name = QStringLiteral("宋体");
  float size = 9.0f;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool operator==(const FontSpec&) const = default;
};

class ControlProperties {
 public:
  virtual ~ControlProperties() = default;
  ControlProperties(const ControlProperties&) = delete;
  ControlProperties& operator=(const ControlProperties&) = delete;

  // The name as the program knows it and the array index (-1 outside an array).
  const QString& Name() const { return shared_->name; }
  int Index() const { return index_; }
  // The form or picture box that holds the control.
  virtual QWidget* Container() const = 0;

  // Place and size in twips inside the container, kept as set (single precision). A negative
  // width or height is refused.
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const {
    SettleSize();
    return width_;
  }
  float Height() const {
    SettleSize();
    return height_;
  }
  void SetLeft(float twips);
  void SetTop(float twips);
  void SetWidth(float twips);
  void SetHeight(float twips);
  void Move(float left, float top);
  void Move(float left, float top, float width, float height);

  // The control's own flag: a control inside a hidden panel keeps Visible true.
  virtual bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Colour numbers; a number outside 0 to 16777215 is refused and the colour stays.
  qint32 ForeColor() const { return foreColor_; }
  qint32 BackColor() const { return backColor_; }
  bool SetForeColor(qint64 number);
  bool SetBackColor(qint64 number);

  const FontSpec& Font() const { return shared_->font; }
  void SetFont(const FontSpec& font);  // a font of size 0 or below is refused
  const QString& FontName() const { return shared_->font.name; }
  float FontSize() const { return shared_->font.size; }
  bool FontBold() const { return shared_->font.bold; }
  bool FontItalic() const { return shared_->font.italic; }
  bool FontUnderline() const { return shared_->font.underline; }
  void SetFontName(const QString& name);
  void SetFontSize(float points);
  void SetFontBold(bool on);
  void SetFontItalic(bool on);
  void SetFontUnderline(bool on);

  const QString& ToolTipText() const { return shared_->toolTip; }
  void SetToolTipText(const QString& text);
  const QString& Tag() const { return shared_->tag; }
  void SetTag(const QString& tag);

  // The pointer number is part of the state: handlers test it (a word label shows vbCustom).
  int MousePointer() const { return shared_->mousePointer; }
  void SetMousePointer(int pointer);

  // 0 brings the control to the front of its layer, 1 sends it to the back.
  virtual void ZOrder(int position = 0) = 0;
  virtual void Refresh() = 0;

 protected:
  // What a set changed. Width, Height and PlaceAndSize also move; Place is left and top alone.
  enum class Property { Place, Width, Height, PlaceAndSize, Visible, Enabled, Colors, Font, ToolTip, Pointer };
  static constexpr bool PlacesOrSizes(Property property) {
    return property == Property::Place || property == Property::Width || property == Property::Height ||
           property == Property::PlaceAndSize;
  }
  // Widget controls apply every set to their Qt widget; drawn controls act only on a change,
  // since a lesson sets the same values on thousands of them.
  enum class OnSet : std::uint8_t { ApplyAlways, ApplyChangesOnly };

  ControlProperties(const QString& name, int index, OnSet onSet);

  // Shows a set property on screen.
  virtual void PropertySet(Property property) = 0;
  // Whether the control has Left, Top, Width and Height (a line has its end points instead).
  virtual bool HasPlaceAndSize() const { return true; }

  bool VisibleFlag() const { return visible_; }
  // Whether a set leaves the control as it is: only a control that acts on changes alone skips a
  // value it already has.
  bool Skips(bool unchanged) const { return unchanged && onSet_ == OnSet::ApplyChangesOnly; }
  // Whether a set value is one the property takes; a refused value is logged with the control's
  // name, since the control then keeps its old value without a word to its caller.
  bool Accepts(bool ok, const char* property, double value) const { return ok || Refused(property, value); }
  // Whether `number` is a colour number (0 to 16777215), the refusal logged as Accepts does.
  bool AcceptsColor(qint64 number) const;
  // Sets width and height from pixel measures without the refusal checks; moves as Place.
  void SetSizeInPixels(int width, int height);
  // Takes place and size as they are on screen, without showing them again.
  void StorePlace(float left, float top, float width, float height);
  // A size that follows from other properties (an auto-sized caption) may be worked out only when
  // it is first needed: DeferSize() marks it due, and SettleSize() has SettleDeferredSize() work it
  // out before Width or Height is read or written, or the place and size are copied. The control
  // may settle it earlier itself (a label when it is shown). Until then Width and Height as stored
  // (StoredWidth(), StoredHeight()) are the size from before.
  void DeferSize() { sizeDeferred_ = true; }
  // The size due is not worked out: for a size that is about to be set whole.
  void DropDeferredSize() { sizeDeferred_ = false; }
  void SettleSize() const {
    if (!sizeDeferred_) return;
    sizeDeferred_ = false;
    // Only a control's own reads come here: no control is made const.
    const_cast<ControlProperties*>(this)->SettleDeferredSize();
  }
  virtual void SettleDeferredSize() {}
  float StoredWidth() const { return width_; }
  float StoredHeight() const { return height_; }
  // Copies what a new element of a control array takes over from its template: place, size,
  // enabled flag, colours, font, tool tip, tag and pointer. Nothing is shown again.
  void CopyPropertiesFrom(const ControlProperties& source);

 private:
  // Logs a refused value (Accepts); false.
  bool Refused(const char* property, double value) const;
  void SetMeasure(float& measure, float twips, Property property);
  bool SetColor(qint32& color, qint64 number);
  template <typename V>
  void SetFontPart(V FontSpec::*part, const V& value);

  // What a control seldom changes, kept apart and shared, copied on its first change, by the
  // controls that have it alike: the elements of an array take their template's. A lesson's page
  // has tens of thousands of elements, and what every layout and build reads of each (place,
  // size, flags, colours) then lies together in one cache line or two.
  struct Shared : QSharedData {
    QString name;
    FontSpec font;
    QString toolTip;
    QString tag;
    int mousePointer = vbDefault;
  };
  // The shared part for a change of it.
  Shared& Own() { return *shared_; }


 protected:
  // Left, Top, Width and Height as stored. A control without a place and size (HasPlaceAndSize()
  // false: a line) keeps its own four measures, a line's ends, in these fields instead: a layout
  // pass over thousands of elements then reads what it needs of each from one cache line.
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;

 private:
  qint32 foreColor_ = RGB(0, 0, 0);
  qint32 backColor_ = RGB(240, 240, 240);
  int index_ = -1;
  OnSet onSet_;
  mutable bool sizeDeferred_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  QSharedDataPointer<Shared> shared_;
};

}  // namespace sundrel
