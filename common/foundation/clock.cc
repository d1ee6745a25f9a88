/*
 * Formats the current date and time as fixed-width text, taking them from the host when there is
 * one and otherwise from the system's local time.
 */
#include "common/foundation/clock.h"

#include <cstdio>
#include <ctime>

namespace qdx {

namespace {
std::tm nowOf(Context& cx) {
  if (cx.host) return cx.host->now();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}
}  // namespace

std::string currentDate(Context& cx) {
  std::tm t = nowOf(cx);
  char buf[16];
  // tm_mon counts from 0 and tm_year from 1900, hence the additions. The remainders hold each part
  // to its width, so the text fits the buffer.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", (t.tm_mon + 1) % 100, t.tm_mday % 100, (t.tm_year + 1900) % 10000);
  return buf;
}

std::string currentTime(Context& cx) {
  std::tm t = nowOf(cx);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.tm_hour % 100, t.tm_min % 100, t.tm_sec % 100);
  return buf;
}

}  // namespace qdx
