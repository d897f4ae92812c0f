#pragma once

#include <optional>
#include <string>

namespace dawdle {

/// A day of the local calendar; months and days count from 1.
struct VisitDate {
  int year = 0, month = 0, day = 0;

  static VisitDate Today();
  /// From a text that `LocalTimeText` made; nothing if it holds no real date.
  static std::optional<VisitDate> Parse(const std::string& text);
};

/// Now, as "12/31/2026 23:59:59".
std::string LocalTimeText();

enum class VisitGap {
  None,                        ///< The same day, or an earlier one of the month.
  NextDay,                     ///< The streak goes on.
  NextDayAfterThirtyDayMonth,  ///< So it does here.
  Missed,                      ///< A day or more was left out within the month.
  Broken,                      ///< Any other change of month or year.
};

VisitGap GapBetween(VisitDate last, VisitDate today);

}  // namespace dawdle
