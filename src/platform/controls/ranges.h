#pragma once
// A slider and a progress bar: a value between Min and Max. A value outside the range is refused and
// the control keeps its value. The slider raises Scroll while the user moves it and Change when its
// value has changed (at the end of a drag, after a key or a click on the track, or when the program
// sets it).

#include "platform/controls/control.h"

class QProgressBar;
class QSlider;

namespace sundrel {

class Slider : public Control {
  Q_OBJECT

 public:
  Slider(QWidget* container, const QString& name, int index = -1);

  int Min() const;
  int Max() const;
  int Value() const;
  void SetMin(int value);
  void SetMax(int value);
  bool SetValue(int value);
  int SmallChange() const;
  int LargeChange() const;
  void SetSmallChange(int step);
  void SetLargeChange(int step);
  int TickFrequency() const;
  void SetTickFrequency(int every);

  void CopyFrom(const Slider& source);

 signals:
  void Scroll(int index);

 protected:
  bool ClicksOnMouseRelease() const override { return false; }
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSlider* slider_;
  int lastChange_ = 0;
  bool stepping_ = false;
};

class ProgressBar : public Control {
  Q_OBJECT

 public:
  ProgressBar(QWidget* container, const QString& name, int index = -1);

  float Min() const { return min_; }
  float Max() const { return max_; }
  float Value() const { return value_; }
  bool SetMin(float value);
  bool SetMax(float value);
  bool SetValue(float value);

  void CopyFrom(const ProgressBar& source);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowValue();

  QProgressBar* bar_;
  float min_ = 0;
  float max_ = 100;
  float value_ = 0;
};

}  // namespace sundrel
