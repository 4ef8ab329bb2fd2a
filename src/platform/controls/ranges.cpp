/*
 * Puts a value between two bounds on a Qt slider and a Qt progress bar. The slider leaves its
 * bounds, steps and value in the QSlider and turns Qt's signals into events: a step raises Scroll
 * and then Change, a drag raises Scroll as it moves and at most one Change when it is released.
 * The progress bar keeps its numbers as floats and hands the Qt bar only the share that is filled.
 */
#include "platform/controls/ranges.h"

#include <QProgressBar>
#include <QSlider>

namespace sundrel {

// ---- Slider -----------------------------------------------------------------------------------------

Slider::Slider(QWidget* container, const QString& name, int index)
    : Control(container, name, index), slider_(new QSlider(Qt::Horizontal, this)) {
  slider_->setRange(0, 10);
  slider_->setSingleStep(1);
  slider_->setPageStep(5);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(1);
  SetInputWidget(slider_);
  connect(slider_, &QSlider::actionTriggered, this, [this](int action) {
    // A step by key or by a click on the track: the value changes right after this signal.
    stepping_ = action != QAbstractSlider::SliderNoAction && action != QAbstractSlider::SliderMove;
  });
  connect(slider_, &QSlider::sliderMoved, this, [this] { emit Scroll(Index()); });
  connect(slider_, &QSlider::valueChanged, this, [this](int value) {
    // A Scroll handler may delete the slider, so nothing of it is touched after the emit until
    // this is checked.
    QPointer<Slider> alive(this);
    if (stepping_) {
      stepping_ = false;
      emit Scroll(Index());
      if (!alive) return;
    }
    // lastChange_ keeps the value from before the drag: dragged from 3 to 7 and back to 3, the
    // release raises no Change.
    if (slider_->isSliderDown()) return;  // Change follows at the end of the drag
    lastChange_ = value;
    emit Change(Index());
  });
  connect(slider_, &QSlider::sliderReleased, this, [this] {
    if (slider_->value() == lastChange_) return;
    lastChange_ = slider_->value();
    emit Change(Index());
  });
  Move(0, 0, 2400, 630);
}

int Slider::Min() const { return slider_->minimum(); }
int Slider::Max() const { return slider_->maximum(); }
int Slider::Value() const { return slider_->value(); }

void Slider::SetMin(int value) {
  // Qt moves a value below the new minimum up to it. In mid-drag the handler above returns before
  // recording that, so it is recorded here and the release does not report it.
  const bool within = slider_->value() >= value;
  slider_->setMinimum(value);
  if (!within) lastChange_ = slider_->value();
}

void Slider::SetMax(int value) {
  const bool within = slider_->value() <= value;
  slider_->setMaximum(value);
  if (!within) lastChange_ = slider_->value();
}

bool Slider::SetValue(int value) {
  if (value < Min() || value > Max()) return false;
  // A step at the end of the range changes no value and leaves the flag set; this set would then
  // raise Scroll.
  stepping_ = false;
  slider_->setValue(value);
  return true;
}

int Slider::SmallChange() const { return slider_->singleStep(); }
int Slider::LargeChange() const { return slider_->pageStep(); }
void Slider::SetSmallChange(int step) {
  if (step >= 0) slider_->setSingleStep(step);
}
void Slider::SetLargeChange(int step) {
  if (step >= 0) slider_->setPageStep(step);
}
int Slider::TickFrequency() const { return slider_->tickInterval(); }
void Slider::SetTickFrequency(int every) {
  if (every >= 0) slider_->setTickInterval(every);
}

void Slider::resizeEvent(QResizeEvent* event) {
  slider_->setGeometry(rect());
  Control::resizeEvent(event);
}

void Slider::CopyFrom(const Slider& source) {
  CopyControlFrom(source);
  // The range goes first: a value of 50 would stop at 10 in the old range 0 to 10.
  slider_->setRange(source.Min(), source.Max());
  slider_->setSingleStep(source.SmallChange());
  slider_->setPageStep(source.LargeChange());
  slider_->setTickInterval(source.TickFrequency());
  slider_->setValue(source.Value());
}

// ---- ProgressBar ------------------------------------------------------------------------------------

namespace {
constexpr int kSteps = 10000;  // the bar's resolution between Min and Max
}

ProgressBar::ProgressBar(QWidget* container, const QString& name, int index)
    : Control(container, name, index), bar_(new QProgressBar(this)) {
  bar_->setRange(0, kSteps);
  bar_->setTextVisible(false);
  SetInputWidget(bar_);
  Move(0, 0, 2400, 255);
  ShowValue();
}

bool ProgressBar::SetMin(float value) {
  // Written so that NaN is refused too, and an equal bound: ShowValue divides by max_ - min_.
  if (!(value < max_)) return false;
  min_ = value;
  if (value_ < min_) value_ = min_;
  ShowValue();
  return true;
}

bool ProgressBar::SetMax(float value) {
  if (!(value > min_)) return false;
  max_ = value;
  if (value_ > max_) value_ = max_;
  ShowValue();
  return true;
}

bool ProgressBar::SetValue(float value) {
  if (!(value >= min_ && value <= max_)) return false;
  value_ = value;
  ShowValue();
  return true;
}

// From 2 to 10, a value of 4 gives 2 / 8 * 10000 = 2500.
void ProgressBar::ShowValue() { bar_->setValue(static_cast<int>((value_ - min_) / (max_ - min_) * kSteps)); }

void ProgressBar::resizeEvent(QResizeEvent* event) {
  bar_->setGeometry(rect());
  Control::resizeEvent(event);
}

void ProgressBar::CopyFrom(const ProgressBar& source) {
  CopyControlFrom(source);
  // Assigned directly, as SetMin(200) would be refused while the old maximum is 100.
  min_ = source.min_;
  max_ = source.max_;
  value_ = source.value_;
  ShowValue();
}

}  // namespace sundrel
