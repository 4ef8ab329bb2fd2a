#pragma once
// Each timed part of a bench's iterations on its own clock, so that a bench reports, beside
// Google Benchmark's mean, the median and the largest of its iterations: the figures a limit is
// stated in. A reaction that is fast on average but now and then holds the window for several
// frames shows in median_ms and max_ms, where a mean hides it.
//
//   IterationTimes times;
//   for (auto _ : state) {
//     state.PauseTiming(); ...set-up...; state.ResumeTiming();
//     { IterationTimes::Span span(times); ...the timed part...; }
//   }
//   times.Report(state);

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "precision_helpers.h"

namespace sundrel::bench {

class IterationTimes {
 public:
  // Times from its making to its end, and adds the time to `times` (milliseconds).
  class Span {
   public:
    explicit Span(IterationTimes& times) : times_(times), start_(std::chrono::steady_clock::now()) {}
    ~Span() {
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start_;
      times_.Add(took.count());
    }
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;

   private:
    IterationTimes& times_;
    std::chrono::steady_clock::time_point start_;
  };

  void Add(double ms) { times_.push_back(ms); }
  bool Empty() const { return times_.empty(); }

  double Median() const { return bench::Median(times_); }
  double Largest() const { return times_.empty() ? 0 : *std::max_element(times_.begin(), times_.end()); }

  // median_ms and max_ms, and the limit the bench holds them to (limit_ms), when given.
  void Report(benchmark::State& state, double limitMs = 0) const {
    state.counters["median_ms"] = Median();
    state.counters["max_ms"] = Largest();
    if (limitMs > 0) state.counters["limit_ms"] = limitMs;
  }

 private:
  std::vector<double> times_;
};

// One frame at 60 Hz: what a reaction to the learner is to fit in.
inline constexpr double kFrameMs = 1000.0 / 60;

}  // namespace sundrel::bench
