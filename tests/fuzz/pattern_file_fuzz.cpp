// Any bytes at all as a pattern file: a grid read holds only the colours 0-5, and saving it then
// loading it gives it back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/pattern_file.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quivane;
  const std::optional<StickerGrid> grid =
      ReadPatternFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!grid) return 0;
  for (const auto& face : *grid)
    for (int colour : face) Check(colour >= 0 && colour < kFaceCount);
  Check(ReadPatternFile(WritePatternFile(*grid)) == grid);
  return 0;
}
