#pragma once

// The program's side of the solves' database: opened on first use, so that start-up never
// touches it; every ended solve recorded; the first problem met kept for the player to be told
// once a run; and what the statistics window shows: the list, a deletion, the figures, the CSV.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/solve_tracker.h"
#include "solves/figures.h"
#include "solves/solve_store.h"

namespace quivane {

class SolveHistory {
 public:
  explicit SolveHistory(std::filesystem::path file, SolveStore::Options options = {})
      : file_(std::move(file)), options_(options) {}

  // The store, opened now if it was not yet, or again when another copy held it last time.
  SolveStore& Store();
  bool Opened() const { return store_.has_value(); }

  // A solve that ended, started at `startedUnixMs` on the wall clock. One that could not be
  // written because another copy held the file is kept here and written with the next.
  bool Record(const SolveRecord& solve, std::int64_t startedUnixMs);
  std::size_t Unwritten() const { return unwritten_.size(); }
  std::vector<StoredSolve> NewestFirst();
  bool Delete(std::int64_t id);
  // Over every solve kept.
  Figures AllFigures();
  std::string Csv();

  // The text of the first problem the store met, once a run; empty when there is none to tell.
  std::string TakeProblemText();

 private:
  void Note();

  std::filesystem::path file_;
  SolveStore::Options options_;
  std::optional<SolveStore> store_;
  std::vector<StoredSolve> unwritten_;
  std::optional<StoreProblem> untold_;
  bool told_ = false;
};

}  // namespace quivane
