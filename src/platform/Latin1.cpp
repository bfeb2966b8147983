/*
 * Converts text between the two encodings in one pass each way, building a new string and never
 * failing as a whole.
 */
#include "platform/Latin1.h"

namespace platform {
namespace {

int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::string utf8ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = sequenceLength(lead);
    // A stray continuation byte, or a lead whose sequence would run past the end, is skipped
    // alone.
    if (length == 0 || i + length > utf8.size()) {
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: C3 A9 gives 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 =
    // 0xE9.
    unsigned codePoint = length == 1 ? lead : (lead & (0x7F >> length));
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Skips only the lead, so the byte that broke the sequence is tried as a lead itself.
    if (!valid) {
      ++i;
      continue;
    }
    out.push_back(codePoint <= 0xFF ? static_cast<char>(codePoint) : '?');
    i += length;
  }
  return out;
}

std::string latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() * 2);
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      // 0xE9 becomes C3 A9.
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return out;
}

}  // namespace platform
