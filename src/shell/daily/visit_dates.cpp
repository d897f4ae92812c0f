/*
 * Reads the local clock, turns stored time texts back into calendar days and classes the step
 * between two visits for a streak. Writing and parsing share one format, so a stored text can be
 * read back.
 */
#include "shell/daily/visit_dates.h"

#include <chrono>
#include <ctime>

namespace dawdle {
namespace {

constexpr const char* kTimeFormat = "%m/%d/%Y %H:%M:%S";

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

VisitDate DateOf(const std::tm& time) { return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday}; }

}  // namespace

VisitDate VisitDate::Today() { return DateOf(LocalNow()); }

std::optional<VisitDate> VisitDate::Parse(const std::string& text) {
  std::tm time{};
  if (!strptime(text.c_str(), kTimeFormat, &time)) return std::nullopt;
  const VisitDate date = DateOf(time);
  // strptime takes any day up to 31, so 02/30/2026 gets this far and is turned away here.
  return (std::chrono::year(date.year) / date.month / date.day).ok() ? std::optional(date) : std::nullopt;
}

std::string LocalTimeText() {
  const std::tm now = LocalNow();
  char text[32];
  return {text, std::strftime(text, sizeof text, kTimeFormat, &now)};
}

VisitGap GapBetween(VisitDate last, VisitDate today) {
  if (today.year <= last.year && today.month == last.month) {
    const int days = today.day - last.day;
    return days <= 0 ? VisitGap::None : days == 1 ? VisitGap::NextDay : VisitGap::Missed;
  }
  // Missing a leap day is forgiven.
  constexpr int kLastDay[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int lastDay = kLastDay[last.month - 1];
  // Counting in months carries the year: 12/2026 is 24324 and 1/2027 is 24325.
  const bool nextMonth = today.year * 12 + today.month == last.year * 12 + last.month + 1;
  // 28 and 29 February both pass the last test.
  if (!nextMonth || today.day != 1 || last.day < lastDay) return VisitGap::Broken;
  return lastDay == 30 ? VisitGap::NextDayAfterThirtyDayMonth : VisitGap::NextDay;
}

}  // namespace dawdle
