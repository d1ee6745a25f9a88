// The item link record: unpackLinks on any bytes of any length, and
// packLinks of what it gives, against the layout: each half keeps its
// nonzero slots in order, moved to the front, and stays in its half.
#include "common/datafiles/open_items.h"
#include "fuzz/fuzz_support.h"

using namespace qdx;

namespace {

// Two space bytes are what a never-written slot holds; they read as 0.
constexpr int kBlankSlot = 0x2020;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LinkSlots slots = unpackLinks(fuzz::bytesOf(data, size));
  int highest = 0;
  for (int k = 1; k <= kLinkSlotCount; ++k) {
    fuzz::require(slots.slot[static_cast<std::size_t>(k)] >= -32768 && slots.slot[static_cast<std::size_t>(k)] <= 32767,
                  "a slot is a 16-bit integer");
    fuzz::require(slots.slot[static_cast<std::size_t>(k)] != kBlankSlot, "blank slots read as 0");
    if (slots.slot[static_cast<std::size_t>(k)] > 0) highest = k;
  }
  fuzz::require(slots.highestUsed == highest, "highestUsed is the highest slot above 0");

  std::string packed = packLinks(slots);
  fuzz::require(packed.size() == static_cast<std::size_t>(kItemLinkRecordLength), "a link record is 512 bytes");
  LinkSlots back = unpackLinks(packed);
  for (int half = 0; half < 2; ++half) {
    std::vector<int> kept;
    for (int k = 1; k <= kLinkHalfSlots; ++k)
      if (int v = slots.slot[static_cast<std::size_t>(half * kLinkHalfSlots + k)]) kept.push_back(v);
    for (int k = 1; k <= kLinkHalfSlots; ++k) {
      int expected = k <= static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(k - 1)] : 0;
      fuzz::require(back.slot[static_cast<std::size_t>(half * kLinkHalfSlots + k)] == expected,
                    "packLinks keeps each half's entries in order, at the front of the half");
    }
  }
  fuzz::require(packLinks(back) == packed, "packing a packed record again changes nothing");
  return 0;
}
