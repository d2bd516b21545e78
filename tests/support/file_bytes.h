#pragma once

// Whole files as bytes, for tests that compare what was written byte for byte.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quivane::testing {

inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace quivane::testing
