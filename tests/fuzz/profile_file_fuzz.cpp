// Any bytes at all as a settings file: reading never fails, a value written is the value read
// back, and writing the same values again changes nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/profile_file.h"

namespace {

struct Key {
  std::string_view section;
  std::string_view key;
};

constexpr Key kKeys[] = {
    {"QUIVANE", "x"},     {"QUIVANE", "cx"},    {"QUIVANE", "pit"},   {"QUIVANE", "dialog"},
    {"COLORS", "face0r"}, {"COLORS", "face5b"}, {"colors", "FACE2G"}, {"Other", "my key"},
    {"QUIVANE", "back"},  {"QUIVANE", "y"},
};

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quivane::ProfileFile file(std::string(reinterpret_cast<const char*>(data), size));
  for (const Key& k : kKeys) (void)file.Value(k.section, k.key);

  int n = 0;
  for (const Key& k : kKeys) {
    const std::string value = std::to_string(-1000 * ++n);
    file.SetValue(k.section, k.key, value);
    const auto read = file.Value(k.section, k.key);
    Check(read.has_value() && *read == value);
  }
  const std::string written = file.Bytes();
  n = 0;
  for (const Key& k : kKeys) file.SetValue(k.section, k.key, std::to_string(-1000 * ++n));
  Check(file.Bytes() == written);
  return 0;
}
