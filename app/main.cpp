#include <cstdio>

// The window tree comes with the platform layer; until then the program says so and stops.
int main() {
  std::puts("Quivane: the game window is not built yet; the cube core and its tests are.");
  return 0;
}
