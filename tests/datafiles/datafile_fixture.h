// A scratch directory and a headless context for tests of the data files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/foundation/context.h"
#include "host/headless_backend.h"
#include "tests/support/installation.h"

namespace qdx::testing {

class DataFileTest : public ::testing::Test {
 protected:
  DataFileTest() { cx.host = &host; }
  ScratchDir dir;
  HeadlessHost host;
  Context cx;
};

// Bytes as a string, for building fixtures: bytes({0x02, 0x00}).
inline std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

}  // namespace qdx::testing
