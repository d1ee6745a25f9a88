// The routines every report runs once per item or per column: the number
// codecs, the numeric value of a text, the print masks, the free number
// form and the unpacking of a link record. Each works on a table of
// varied inputs so that one input's fast path does not hide the rest.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/datafiles/open_items.h"
#include "common/foundation/number_codec.h"
#include "common/foundation/number_text.h"
#include "common/foundation/print_mask.h"
#include "common/foundation/text_ops.h"

namespace qdx {
namespace {

// Amounts, gallons and prices as the files hold them, from cents to the
// largest balances, both signs.
std::vector<double> sampleNumbers() {
  std::mt19937 random(1987);
  std::vector<double> v;
  for (int i = 0; i < 1024; ++i) {
    double magnitude = std::pow(10.0, static_cast<double>(random() % 7) - 2.0);
    double x = static_cast<double>(random() % 100000) / 100000.0 * magnitude;
    v.push_back(i % 5 == 0 ? -x : x);
  }
  return v;
}

template <typename Fn>
void overSamples(benchmark::State& state, const std::vector<double>& samples, Fn fn) {
  std::size_t i = 0;
  for (auto _ : state) {
    fn(samples[i]);
    i = (i + 1) & (samples.size() - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_EncodeMbfSingle(benchmark::State& state) {
  std::string out;
  overSamples(state, sampleNumbers(),
              [&](double x) { benchmark::DoNotOptimize(encodeMbfSingle(static_cast<float>(x), &out)); });
}
BENCHMARK(BM_EncodeMbfSingle);

void BM_DecodeMbfSingle(benchmark::State& state) {
  std::vector<std::string> bytes;
  for (double x : sampleNumbers()) {
    std::string b;
    encodeMbfSingle(static_cast<float>(x), &b);
    bytes.push_back(b);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(decodeMbfSingle(bytes[i]));
    i = (i + 1) & (bytes.size() - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeMbfSingle);

void BM_EncodeMbfDouble(benchmark::State& state) {
  std::string out;
  overSamples(state, sampleNumbers(), [&](double x) { benchmark::DoNotOptimize(encodeMbfDouble(x, &out)); });
}
BENCHMARK(BM_EncodeMbfDouble);

void BM_DecodeMbfDouble(benchmark::State& state) {
  std::vector<std::string> bytes;
  for (double x : sampleNumbers()) {
    std::string b;
    encodeMbfDouble(x, &b);
    bytes.push_back(b);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(decodeMbfDouble(bytes[i]));
    i = (i + 1) & (bytes.size() - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeMbfDouble);

void BM_Int16RoundTrip(benchmark::State& state) {
  std::int16_t v = -32768;
  for (auto _ : state) {
    benchmark::DoNotOptimize(decodeInt16(encodeInt16(v)));
    v = static_cast<std::int16_t>(v + 257);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Int16RoundTrip);

// Texts as the fields and the line prompt give them: blanks, signs,
// exponents, trailing garbage, the empty text.
void BM_ValueOfText(benchmark::State& state) {
  const std::vector<std::string> texts = {"  1234.56", "-7.25   ", "FILL",     "",       "1.5E+03",  "   ",
                                          "275",       "0.009",    "12/15/91", "-.5D-2", "99999999", "&H1F"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(valueOfText(texts[i]));
    i = (i + 1) % texts.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ValueOfText);

// The masks of the report lines: money with commas and a trailing sign,
// gallons, prices with three places, and a mask with several fields.
void BM_PrintMask(benchmark::State& state) {
  const std::vector<std::string> masks = {"######.##", "##,###.##-", "#####.#",
                                          "#.###",     "$$###.##",   "###### ####.# ##.### \\  \\"};
  const std::vector<double> numbers = sampleNumbers();
  std::size_t i = 0, m = 0;
  for (auto _ : state) {
    const double x = numbers[i];
    if (m == masks.size() - 1)
      benchmark::DoNotOptimize(formatMask(masks[m], {Num(x), Num(static_cast<float>(x / 3)), Num(1.099f), "OK"}));
    else
      benchmark::DoNotOptimize(formatMask(masks[m], {Num(x)}));
    i = (i + 1) & (numbers.size() - 1);
    m = (m + 1) % masks.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrintMask);

void BM_NumberTextSingle(benchmark::State& state) {
  overSamples(state, sampleNumbers(),
              [](double x) { benchmark::DoNotOptimize(numberText(Num(static_cast<float>(x)))); });
}
BENCHMARK(BM_NumberTextSingle);

void BM_NumberTextDouble(benchmark::State& state) {
  overSamples(state, sampleNumbers(), [](double x) { benchmark::DoNotOptimize(numberText(Num(x))); });
}
BENCHMARK(BM_NumberTextDouble);

void BM_NumberTextInteger(benchmark::State& state) {
  overSamples(state, sampleNumbers(),
              [](double x) { benchmark::DoNotOptimize(numberText(Num(static_cast<int>(x * 100)))); });
}
BENCHMARK(BM_NumberTextInteger);

// Link records from empty to full (256 slots), the halves packed as the
// posting programs leave them.
void BM_UnpackLinks(benchmark::State& state) {
  std::vector<std::string> records;
  for (int used : {0, 3, 40, 128, 200, 256}) {
    LinkSlots s;
    for (int k = 1; k <= used; ++k) s.slot[static_cast<std::size_t>(k)] = 2 + k * 97;
    records.push_back(packLinks(s));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(unpackLinks(records[i]));
    i = (i + 1) % records.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnpackLinks);

}  // namespace
}  // namespace qdx
