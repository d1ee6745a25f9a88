#include "common/foundation/print_mask.h"

#include "common/foundation/text_ops.h"

namespace qdx {
namespace {

struct MaskField {
  enum class Kind { Numeric, FixedText, AnyText } kind;
  int width = 0;
  int decimals = 0;
  bool hasPoint = false;
  bool dollars = false;
  bool commas = false;
};

// A mask part: a run of literal characters (a view of the mask, which
// outlives the parts) or one field. Report lines format a mask per item, so
// parsing must not allocate per character.
struct MaskPart {
  bool isField = false;
  std::string_view literal;
  MaskField field{MaskField::Kind::AnyText};
};

std::vector<MaskPart> parseMask(std::string_view mask) {
  std::vector<MaskPart> parts;
  parts.reserve(mask.size() / 2 + 1);  // at most a literal and a field alternating
  // Literal characters are consecutive in the mask, so a run only grows.
  auto addLiteral = [&parts, mask](std::size_t at) {
    if (parts.empty() || parts.back().isField)
      parts.push_back(MaskPart{false, mask.substr(at, 1)});
    else
      parts.back().literal = std::string_view(parts.back().literal.data(), parts.back().literal.size() + 1);
  };
  auto addField = [&parts](const MaskField& field) { parts.push_back(MaskPart{true, {}, field}); };

  const std::size_t n = mask.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = mask[i];
    if (c == '#' || (c == '$' && i + 1 < n && mask[i + 1] == '$')) {
      MaskField field{MaskField::Kind::Numeric};
      const std::size_t start = i;
      if (c == '$') {
        field.dollars = true;
        i += 2;
      }
      for (; i < n && (mask[i] == '#' || mask[i] == ','); ++i)
        if (mask[i] == ',') field.commas = true;
      if (i < n && mask[i] == '.') {
        field.hasPoint = true;
        for (++i; i < n && mask[i] == '#'; ++i) ++field.decimals;
      }
      field.width = static_cast<int>(i - start);
      addField(field);
    } else if (c == '\\') {
      std::size_t j = i + 1;
      while (j < n && mask[j] == ' ') ++j;
      if (j < n && mask[j] == '\\') {
        addField(MaskField{MaskField::Kind::FixedText, static_cast<int>(j - i + 1)});
        i = j + 1;
      } else {
        addLiteral(i);
        ++i;
      }
    } else if (c == '&') {
      addField(MaskField{MaskField::Kind::AnyText});
      ++i;
    } else {
      addLiteral(i);
      ++i;
    }
  }
  return parts;
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0)
    digits.insert(digits.begin(), '1');
  else
    ++digits[i - 1];
}

std::string numericOutput(const MaskField& field, Num number) {
  const DecimalValue d = decimalValue(number);
  if (!d.finite) return "%" + trimLeft(numberText(number));

  // The value rounded to the field's decimals, as the digits of a whole
  // number of 10^-decimals units.
  std::string units;
  const int keep = d.pointPosition + field.decimals;
  const int size = static_cast<int>(d.digits.size());
  if (keep >= size) {
    units = d.digits;
    units.append(static_cast<std::size_t>(keep - size), '0');
  } else if (keep >= 0) {
    units.assign(d.digits, 0, static_cast<std::size_t>(keep));
    if (d.digits[static_cast<std::size_t>(keep)] >= '5') incrementDigits(units);
  }
  const bool negative = d.negative && !units.empty();

  // Built in one text: sign, dollar, the integer part (grouped), the point
  // and the decimals.
  const auto decimals = static_cast<std::size_t>(field.decimals);
  const std::size_t integerDigits = units.size() > decimals ? units.size() - decimals : 0;
  const bool zeroBeforePoint = integerDigits == 0;
  std::string result;
  result.reserve(static_cast<std::size_t>(field.width) + units.size() / 3 + 8);
  if (negative) result += '-';
  if (field.dollars) result += '$';
  const std::size_t integerStart = result.size();
  if (zeroBeforePoint) {
    result += '0';
  } else {
    for (std::size_t i = 0; i < integerDigits; ++i) {
      if (field.commas && i > 0 && (integerDigits - i) % 3 == 0) result += ',';
      result += units[i];
    }
  }
  if (field.hasPoint) {
    result += '.';
    if (units.size() < decimals) result.append(decimals - units.size(), '0');
    result.append(units, integerDigits, std::string::npos);
  }
  const auto width = static_cast<std::size_t>(field.width);
  if (result.size() > width && zeroBeforePoint && field.hasPoint) {
    // The 0 before the point goes first when the field is too narrow.
    if (result.size() - 1 <= width) result.erase(integerStart, 1);
  }
  if (result.size() > width) return "%" + result;
  result.insert(0, width - result.size(), ' ');
  return result;
}

std::string fieldOutput(const MaskField& field, const MaskValue& value) {
  if (field.kind == MaskField::Kind::Numeric)
    return numericOutput(field, value.isText ? Num(valueOfText(value.text)) : value.number);
  std::string text = value.isText ? value.text : numberText(value.number);
  if (field.kind == MaskField::Kind::FixedText) text.resize(static_cast<std::size_t>(field.width), ' ');
  return text;
}

}  // namespace

std::vector<std::string> formatMaskChunks(std::string_view mask, std::span<const MaskValue> values) {
  const std::vector<MaskPart> parts = parseMask(mask);
  std::vector<std::string> chunks;
  bool hasField = false;
  for (const MaskPart& part : parts) hasField = hasField || part.isField;
  if (!hasField) {
    // Nothing would consume a value: the mask once.
    if (!mask.empty()) chunks.emplace_back(mask);
    return chunks;
  }

  std::string pending;  // literals written since the last field
  std::size_t next = 0;
  for (;;) {
    for (const MaskPart& part : parts) {
      if (!part.isField) {
        pending += part.literal;
        continue;
      }
      if (next == values.size()) {
        if (!pending.empty()) chunks.push_back(pending);
        return chunks;
      }
      pending += fieldOutput(part.field, values[next++]);
      chunks.push_back(std::move(pending));
      pending.clear();
    }
    if (next == values.size()) {
      if (!pending.empty()) chunks.push_back(pending);
      return chunks;
    }
  }
}

std::string formatMask(std::string_view mask, std::span<const MaskValue> values) {
  std::string out;
  for (const std::string& chunk : formatMaskChunks(mask, values)) out += chunk;
  return out;
}

std::string formatMask(std::string_view mask, std::initializer_list<MaskValue> values) {
  return formatMask(mask, std::span<const MaskValue>(values.begin(), values.size()));
}

}  // namespace qdx
