// Money: amounts are doubles rounded to cents.
#pragma once

namespace qdx {

// Rounds to two decimals, halves away from zero; the split into
// ten-thousands keeps the cents exact for large amounts.
double roundToCents(double amount);

}  // namespace qdx
