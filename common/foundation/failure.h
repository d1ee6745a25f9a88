// Failure trapping: how a failing operation reaches the program's error
// handler and how the handler's decision is carried out.
//
// Every operation that can fail takes the location of the calling step (the
// caller's source line, through std::source_location) and, on failure, calls
// reportFailure. The installed handler returns one of four decisions:
//   ContinueNext  the operation returns as if done (results empty or zero) and
//                 the program goes on with the next step;
//   Retry         the operation is run again;
//   ResumeAt      the handler named a point of the program (resumePoint);
//                 reportFailure throws ResumeAt, which that point catches;
//   Stop          the program ends (ProgramEnd is thrown).
// With no handler installed, a failure stops the program after writing the
// error's description and location on the screen.
#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace qdx {

struct Context;

enum class Decision { ContinueNext, Retry, ResumeAt, Stop };

// A handler gets the error number and location; for ResumeAt it names the
// point in `resumePoint`.
using FailureHandler = std::function<Decision(Context& cx, int errorNumber, int errorLocation)>;

// Thrown for the ResumeAt decision; caught by the program at the named point.
struct ResumeAt {
  std::string point;
};

using Where = std::source_location;

// The location number of a step: its source line (at most five digits).
inline int locationOf(const Where& where) { return static_cast<int>(where.line() % 100000); }

void installFailureHandler(Context& cx, FailureHandler handler);
void removeFailureHandler(Context& cx);

// Reports failure `code` of the step at `where`. Returns true when the step
// is to be retried, false when the program continues with the next step.
// Throws ResumeAt or ProgramEnd for the other decisions.
[[nodiscard]] bool reportFailure(Context& cx, int code, const Where& where);

// Runs `step` (which returns 0 or an error code) until it succeeds or the
// handler decides to go on; returns the last code (0 on success).
template <typename Step>
int guarded(Context& cx, const Where& where, Step&& step) {
  for (;;) {
    int code = step();
    if (code == 0 || !reportFailure(cx, code, where)) return code;
  }
}

}  // namespace qdx
