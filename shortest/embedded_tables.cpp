#include "shortest/tables.h"

// The generator's output, placed in read-only data: mapped with the program, read on first use.
asm(".section .rodata\n"
    ".balign 64\n"
    "quivane_shortest_tables:\n"
    ".incbin \"" QUIVANE_SHORTEST_TABLES
    "\"\n"
    "quivane_shortest_tables_end:\n"
    ".previous\n");

extern "C" const unsigned char quivane_shortest_tables[];
extern "C" const unsigned char quivane_shortest_tables_end[];

namespace quivane::shortest {

const Tables& EmbeddedTables() {
  static_assert(alignof(Tables) <= 64);
  return *reinterpret_cast<const Tables*>(quivane_shortest_tables);
}

}  // namespace quivane::shortest
