// Any bytes at all as a function file: every slot read holds only playable move codes before
// its terminator and -1 after it, and saving the slots then loading them gives them back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/function_file.h"
#include "model/cube_model.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quivane;
  const std::optional<FunctionSlots> slots =
      ReadFunctionFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!slots) return 0;
  for (const MoveList& slot : *slots) {
    bool ended = false;
    for (int entry : slot) {
      ended = ended || entry == -1;
      Check(ended ? entry == -1 : entry >= 0 && entry < kMoveCount);
    }
    Check(ended);
  }
  MoveListSet lists = EmptyMoveLists();
  std::copy(slots->begin(), slots->end(), lists.begin());
  Check(ReadFunctionFile(WriteFunctionFile(lists)) == slots);
  return 0;
}
