// Writes the solver's tables as one binary file, embedded in the library by the build.

#include <cstdio>

#include "shortest/tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  const auto tables = quivane::shortest::BuildTables();
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  const bool written = std::fwrite(tables.get(), sizeof(*tables), 1, out) == 1;
  return std::fclose(out) == 0 && written ? 0 : 1;
}
