/*
 * Rounds amounts to cents, taking negatives through the same steps as positives.
 */
#include "common/screens/money.h"

#include <cmath>

namespace qdx {

double roundToCents(double amount) {
  if (amount < 0) return -roundToCents(-amount);
  // 12345.678 gives high 1 and low 234568, so 12345.68.
  double high = std::trunc(amount / 10000);
  double low = std::trunc((amount - high * 10000) * 100 + 0.5);
  return high * 10000 + low / 100;
}

}  // namespace qdx
